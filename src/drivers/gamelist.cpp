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
// Galaxian family
extern const GameEntry driver_galaxian;
extern const GameEntry driver_galmidw;
extern const GameEntry driver_superg;
extern const GameEntry driver_galaxb;
extern const GameEntry driver_galapx;
extern const GameEntry driver_galap1;
extern const GameEntry driver_galap4;
extern const GameEntry driver_galturbo;
extern const GameEntry driver_swarm;
extern const GameEntry driver_pisces;
extern const GameEntry driver_uniwars;
extern const GameEntry driver_gteikoku;
extern const GameEntry driver_spacbatt;
extern const GameEntry driver_warofbug;
extern const GameEntry driver_redufo;
extern const GameEntry driver_pacmanbl;
extern const GameEntry driver_devilfsg;
extern const GameEntry driver_zigzag;
extern const GameEntry driver_zigzag2;
extern const GameEntry driver_scramblb;
extern const GameEntry driver_jumpbug;
extern const GameEntry driver_jumpbugb;
extern const GameEntry driver_levers;
extern const GameEntry driver_azurian;
extern const GameEntry driver_orbitron;
extern const GameEntry driver_checkman;
extern const GameEntry driver_checkmaj;
extern const GameEntry driver_streakng;
extern const GameEntry driver_blkhole;
extern const GameEntry driver_mooncrst;
extern const GameEntry driver_mooncrsg;
extern const GameEntry driver_smooncrs;
extern const GameEntry driver_mooncrsb;
extern const GameEntry driver_mooncrs2;
extern const GameEntry driver_fantazia;
extern const GameEntry driver_eagle;
extern const GameEntry driver_eagle2;
extern const GameEntry driver_mooncrgx;
extern const GameEntry driver_moonqsr;
extern const GameEntry driver_moonal2;
extern const GameEntry driver_moonal2b;
extern const GameEntry driver_kingball;
extern const GameEntry driver_kingbalj;
// Phoenix family
extern const GameEntry driver_phoenix;
extern const GameEntry driver_phoenixa;
extern const GameEntry driver_phoenixt;
extern const GameEntry driver_phoenix3;
extern const GameEntry driver_phoenixc;
extern const GameEntry driver_pleiads;
extern const GameEntry driver_pleiadbl;
extern const GameEntry driver_pleiadce;
// Naughty Boy family
extern const GameEntry driver_naughtyb;
extern const GameEntry driver_naughtya;
extern const GameEntry driver_naughtyc;
extern const GameEntry driver_popflame;
extern const GameEntry driver_popflama;
extern const GameEntry driver_popflamb;
// Gee Bee family
extern const GameEntry driver_geebee;
extern const GameEntry driver_geebeeg;
extern const GameEntry driver_navalone;
extern const GameEntry driver_kaitei;
extern const GameEntry driver_kaitein;
extern const GameEntry driver_sos;
// Warp Warp family
extern const GameEntry driver_bombbee;
extern const GameEntry driver_cutieq;
extern const GameEntry driver_warpwarp;
extern const GameEntry driver_warpwarr;
extern const GameEntry driver_warpwar2;
// Tank Battalion
extern const GameEntry driver_tankbatt;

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
    // Galaxian family
    &driver_galaxian,
    &driver_galmidw,
    &driver_superg,
    &driver_galaxb,
    &driver_galapx,
    &driver_galap1,
    &driver_galap4,
    &driver_galturbo,
    &driver_swarm,
    &driver_pisces,
    &driver_uniwars,
    &driver_gteikoku,
    &driver_spacbatt,
    &driver_warofbug,
    &driver_redufo,
    &driver_pacmanbl,
    &driver_devilfsg,
    &driver_zigzag,
    &driver_zigzag2,
    &driver_scramblb,
    &driver_jumpbug,
    &driver_jumpbugb,
    &driver_levers,
    &driver_azurian,
    &driver_orbitron,
    &driver_checkman,
    &driver_checkmaj,
    &driver_streakng,
    &driver_blkhole,
    &driver_mooncrst,
    &driver_mooncrsg,
    &driver_smooncrs,
    &driver_mooncrsb,
    &driver_mooncrs2,
    &driver_fantazia,
    &driver_eagle,
    &driver_eagle2,
    &driver_mooncrgx,
    &driver_moonqsr,
    &driver_moonal2,
    &driver_moonal2b,
    &driver_kingball,
    &driver_kingbalj,
    // Phoenix family
    &driver_phoenix,
    &driver_phoenixa,
    &driver_phoenixt,
    &driver_phoenix3,
    &driver_phoenixc,
    &driver_pleiads,
    &driver_pleiadbl,
    &driver_pleiadce,
    // Naughty Boy family
    &driver_naughtyb,
    &driver_naughtya,
    &driver_naughtyc,
    &driver_popflame,
    &driver_popflama,
    &driver_popflamb,
    // Gee Bee family
    &driver_geebee,
    &driver_geebeeg,
    &driver_navalone,
    &driver_kaitei,
    &driver_kaitein,
    &driver_sos,
    // Warp Warp family
    &driver_bombbee,
    &driver_cutieq,
    &driver_warpwarp,
    &driver_warpwarr,
    &driver_warpwar2,
    // Tank Battalion
    &driver_tankbatt,
    nullptr,
};
