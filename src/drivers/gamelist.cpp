// The game list: every game entry of the program, in board-family order,
// ended by a null. The board families add their entries here.
#include "core/driver.h"

// Pac-Man family
extern const GameEntry driver_pacman;
extern const GameEntry driver_pacmanjp;
extern const GameEntry driver_pacmanm;
extern const GameEntry driver_npacmod;
extern const GameEntry driver_pacmod;
extern const GameEntry driver_hangly;
extern const GameEntry driver_hangly2;
extern const GameEntry driver_puckman;
extern const GameEntry driver_pacheart;
extern const GameEntry driver_piranha;
extern const GameEntry driver_pacplus;
extern const GameEntry driver_mspacman;
extern const GameEntry driver_mspacatk;
extern const GameEntry driver_pacgal;
extern const GameEntry driver_crush;
extern const GameEntry driver_crush2;
extern const GameEntry driver_crush3;
extern const GameEntry driver_maketrax;
extern const GameEntry driver_mbrush;
extern const GameEntry driver_paintrlr;
extern const GameEntry driver_ponpoko;
extern const GameEntry driver_ponpokov;
extern const GameEntry driver_eyes;
extern const GameEntry driver_eyes2;
extern const GameEntry driver_mrtnt;
extern const GameEntry driver_lizwiz;
extern const GameEntry driver_theglob;
extern const GameEntry driver_beastf;
extern const GameEntry driver_jumpshot;
extern const GameEntry driver_dremshpr;
extern const GameEntry driver_vanvan;
extern const GameEntry driver_vanvans;
extern const GameEntry driver_alibaba;
extern const GameEntry driver_pengo;
extern const GameEntry driver_pengo2;
extern const GameEntry driver_pengo2u;
extern const GameEntry driver_penta;
extern const GameEntry driver_jrpacman;

// Namco three-Z80 boards
extern const GameEntry driver_bosco;
extern const GameEntry driver_boscoo;
extern const GameEntry driver_boscomd;
extern const GameEntry driver_boscomdo;
extern const GameEntry driver_galaga;
extern const GameEntry driver_galagamw;
extern const GameEntry driver_galagads;
extern const GameEntry driver_gallag;
extern const GameEntry driver_galagab2;
extern const GameEntry driver_galaga84;
extern const GameEntry driver_nebulbee;
extern const GameEntry driver_digdug;
extern const GameEntry driver_digdugb;
extern const GameEntry driver_digdugat;
extern const GameEntry driver_dzigzag;
extern const GameEntry driver_xevious;
extern const GameEntry driver_xeviousa;
extern const GameEntry driver_xevios;
extern const GameEntry driver_sxevious;

const GameEntry* const program_game_list[] = {
    // Pac-Man family
    &driver_pacman,
    &driver_pacmanjp,
    &driver_pacmanm,
    &driver_npacmod,
    &driver_pacmod,
    &driver_hangly,
    &driver_hangly2,
    &driver_puckman,
    &driver_pacheart,
    &driver_piranha,
    &driver_pacplus,
    &driver_mspacman,
    &driver_mspacatk,
    &driver_pacgal,
    &driver_crush,
    &driver_crush2,
    &driver_crush3,
    &driver_maketrax,
    &driver_mbrush,
    &driver_paintrlr,
    &driver_ponpoko,
    &driver_ponpokov,
    &driver_eyes,
    &driver_eyes2,
    &driver_mrtnt,
    &driver_lizwiz,
    &driver_theglob,
    &driver_beastf,
    &driver_jumpshot,
    &driver_dremshpr,
    &driver_vanvan,
    &driver_vanvans,
    &driver_alibaba,
    &driver_pengo,
    &driver_pengo2,
    &driver_pengo2u,
    &driver_penta,
    &driver_jrpacman,
    // Namco three-Z80 boards
    &driver_bosco,
    &driver_boscoo,
    &driver_boscomd,
    &driver_boscomdo,
    &driver_galaga,
    &driver_galagamw,
    &driver_galagads,
    &driver_gallag,
    &driver_galagab2,
    &driver_galaga84,
    &driver_nebulbee,
    &driver_digdug,
    &driver_digdugb,
    &driver_digdugat,
    &driver_dzigzag,
    &driver_xevious,
    &driver_xeviousa,
    &driver_xevios,
    &driver_sxevious,
    nullptr,
};
