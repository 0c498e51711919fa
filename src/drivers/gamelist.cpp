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
// Scramble, Super Cobra, Frogger and Amidar families
extern const GameEntry driver_scramble;
extern const GameEntry driver_scrambls;
extern const GameEntry driver_atlantis;
extern const GameEntry driver_atlants2;
extern const GameEntry driver_theend;
extern const GameEntry driver_theends;
extern const GameEntry driver_froggers;
extern const GameEntry driver_amidars;
extern const GameEntry driver_triplep;
extern const GameEntry driver_knockout;
extern const GameEntry driver_mariner;
extern const GameEntry driver_ckongs;
extern const GameEntry driver_mars;
extern const GameEntry driver_devilfsh;
extern const GameEntry driver_newsin7;
extern const GameEntry driver_hotshock;
extern const GameEntry driver_hunchbks;
extern const GameEntry driver_scobra;
extern const GameEntry driver_scobras;
extern const GameEntry driver_scobrab;
extern const GameEntry driver_stratgyx;
extern const GameEntry driver_stratgys;
extern const GameEntry driver_armorcar;
extern const GameEntry driver_armorca2;
extern const GameEntry driver_moonwar2;
extern const GameEntry driver_monwar2a;
extern const GameEntry driver_spdcoin;
extern const GameEntry driver_darkplnt;
extern const GameEntry driver_tazmania;
extern const GameEntry driver_tazmani2;
extern const GameEntry driver_calipso;
extern const GameEntry driver_anteater;
extern const GameEntry driver_rescue;
extern const GameEntry driver_minefld;
extern const GameEntry driver_losttomb;
extern const GameEntry driver_losttmbh;
extern const GameEntry driver_superbon;
extern const GameEntry driver_hustler;
extern const GameEntry driver_billiard;
extern const GameEntry driver_hustlerb;
extern const GameEntry driver_frogger;
extern const GameEntry driver_frogseg1;
extern const GameEntry driver_frogseg2;
extern const GameEntry driver_froggrmc;
extern const GameEntry driver_amidar;
extern const GameEntry driver_amidaru;
extern const GameEntry driver_amidaro;
extern const GameEntry driver_amigo;
extern const GameEntry driver_turtles;
extern const GameEntry driver_turpin;
extern const GameEntry driver_600;
// Rally-X family
extern const GameEntry driver_rallyx;
extern const GameEntry driver_rallyxm;
extern const GameEntry driver_nrallyx;
// Loco-Motion family
extern const GameEntry driver_locomotn;
extern const GameEntry driver_gutangtn;
extern const GameEntry driver_cottong;
extern const GameEntry driver_jungler;
extern const GameEntry driver_junglers;
extern const GameEntry driver_commsega;
// Time Pilot family
extern const GameEntry driver_timeplt;
extern const GameEntry driver_timepltc;
extern const GameEntry driver_spaceplt;
extern const GameEntry driver_psurge;
// Konami boards III
extern const GameEntry driver_rocnrope;
extern const GameEntry driver_rocnropk;
extern const GameEntry driver_circusc;
extern const GameEntry driver_circusc2;
extern const GameEntry driver_circuscc;
extern const GameEntry driver_circusce;
extern const GameEntry driver_tp84;
extern const GameEntry driver_tp84a;
extern const GameEntry driver_mikie;
extern const GameEntry driver_mikiej;
extern const GameEntry driver_mikiehs;

// The Track & Field board and its relatives
extern const GameEntry driver_trackfld;
extern const GameEntry driver_trackflc;
extern const GameEntry driver_hyprolym;
extern const GameEntry driver_hyprolyb;
extern const GameEntry driver_hyperspt;
extern const GameEntry driver_hpolym84;
extern const GameEntry driver_roadf;
extern const GameEntry driver_roadf2;
extern const GameEntry driver_sbasketb;
extern const GameEntry driver_yiear;
extern const GameEntry driver_yiear2;
// Gottlieb family
extern const GameEntry driver_reactor;
extern const GameEntry driver_mplanets;
extern const GameEntry driver_qbert;
extern const GameEntry driver_qbertjp;
extern const GameEntry driver_sqbert;
extern const GameEntry driver_qbertqub;
extern const GameEntry driver_krull;
extern const GameEntry driver_mach3;
extern const GameEntry driver_usvsthem;
extern const GameEntry driver_3stooges;
extern const GameEntry driver_curvebal;
// Midway MCR boards
extern const GameEntry driver_solarfox;
extern const GameEntry driver_kick;
extern const GameEntry driver_kicka;
extern const GameEntry driver_shollow;
extern const GameEntry driver_shollow2;
extern const GameEntry driver_tron;
extern const GameEntry driver_tron2;
extern const GameEntry driver_kroozr;
extern const GameEntry driver_domino;
extern const GameEntry driver_wacko;
extern const GameEntry driver_twotiger;
extern const GameEntry driver_journey;
extern const GameEntry driver_tapper;
extern const GameEntry driver_tappera;
extern const GameEntry driver_sutapper;
extern const GameEntry driver_rbtapper;
extern const GameEntry driver_timber;
extern const GameEntry driver_destderb;
extern const GameEntry driver_destderm;
extern const GameEntry driver_sarge;
extern const GameEntry driver_rampage;
extern const GameEntry driver_rampage2;
extern const GameEntry driver_powerdrv;
extern const GameEntry driver_maxrpm;
extern const GameEntry driver_spyhunt;
extern const GameEntry driver_turbotag;
extern const GameEntry driver_crater;
extern const GameEntry driver_dotron;
extern const GameEntry driver_dotrone;
extern const GameEntry driver_xenophob;
extern const GameEntry driver_spyhunt2;
extern const GameEntry driver_blasted;
extern const GameEntry driver_archrivl;
extern const GameEntry driver_archriv2;
extern const GameEntry driver_trisport;
extern const GameEntry driver_pigskin;
extern const GameEntry driver_zwackery;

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
// Pac-Land
extern const GameEntry driver_pacland;
extern const GameEntry driver_pacland2;
extern const GameEntry driver_pacland3;
extern const GameEntry driver_paclandm;
// The Pole Position board
extern const GameEntry driver_polepos;
extern const GameEntry driver_poleposa;
extern const GameEntry driver_polepos1;
extern const GameEntry driver_topracer;
extern const GameEntry driver_polepos2;
extern const GameEntry driver_poleps2a;
extern const GameEntry driver_poleps2b;
extern const GameEntry driver_poleps2c;
// Namco System 86
extern const GameEntry driver_hopmappy;
extern const GameEntry driver_skykiddx;
extern const GameEntry driver_skykiddo;
extern const GameEntry driver_roishtar;
extern const GameEntry driver_genpeitd;
extern const GameEntry driver_rthunder;
extern const GameEntry driver_rthundro;
extern const GameEntry driver_wndrmomo;
// Namco M6809 boards
extern const GameEntry driver_superpac;
extern const GameEntry driver_superpcm;
extern const GameEntry driver_pacnpal;
extern const GameEntry driver_pacnchmp;
extern const GameEntry driver_grobda;
extern const GameEntry driver_grobda2;
extern const GameEntry driver_grobda3;
extern const GameEntry driver_mappy;
extern const GameEntry driver_mappyjp;
extern const GameEntry driver_digdug2;
extern const GameEntry driver_digdug2a;
extern const GameEntry driver_motos;
extern const GameEntry driver_todruaga;
extern const GameEntry driver_todruagb;
extern const GameEntry driver_phozon;
extern const GameEntry driver_gaplus;
extern const GameEntry driver_gaplusa;
extern const GameEntry driver_galaga3;
extern const GameEntry driver_galaga3a;
// Sky Kid and Baraduke boards
extern const GameEntry driver_skykid;
extern const GameEntry driver_drgnbstr;
extern const GameEntry driver_baraduke;
extern const GameEntry driver_metrocrs;
// Nichibutsu and Tehkan Z80 boards
extern const GameEntry driver_flyboy;
extern const GameEntry driver_flyboyb;
extern const GameEntry driver_fastfred;
extern const GameEntry driver_jumpcoas;
extern const GameEntry driver_cclimber;
extern const GameEntry driver_cclimbrj;
extern const GameEntry driver_ccboot;
extern const GameEntry driver_ccboot2;
extern const GameEntry driver_ckong;
extern const GameEntry driver_ckonga;
extern const GameEntry driver_ckongjeu;
extern const GameEntry driver_ckongo;
extern const GameEntry driver_ckongalc;
extern const GameEntry driver_monkeyd;
extern const GameEntry driver_rpatrolb;
extern const GameEntry driver_silvland;
extern const GameEntry driver_yamato;
extern const GameEntry driver_yamato2;
extern const GameEntry driver_swimmer;
extern const GameEntry driver_swimmera;
extern const GameEntry driver_guzzler;
extern const GameEntry driver_wiping;
extern const GameEntry driver_rugrats;
extern const GameEntry driver_cop01;
extern const GameEntry driver_cop01a;
// Taito 68000 boards with the Rastan link
extern const GameEntry driver_rastan;
extern const GameEntry driver_rastanu;
extern const GameEntry driver_rastanu2;
extern const GameEntry driver_rastsaga;
extern const GameEntry driver_rainbow;
extern const GameEntry driver_rainbowe;
extern const GameEntry driver_jumping;
extern const GameEntry driver_superman;
extern const GameEntry driver_ssi;
extern const GameEntry driver_majest12;
extern const GameEntry driver_liquidk;
extern const GameEntry driver_liquidku;
extern const GameEntry driver_mizubaku;
extern const GameEntry driver_growl;
extern const GameEntry driver_growlu;
extern const GameEntry driver_runark;
// Nichibutsu YM boards
extern const GameEntry driver_terracre;
extern const GameEntry driver_terracrb;
extern const GameEntry driver_terracra;
extern const GameEntry driver_galivan;
extern const GameEntry driver_galivan2;
extern const GameEntry driver_dangar;
extern const GameEntry driver_dangar2;
extern const GameEntry driver_dangarb;
extern const GameEntry driver_ninjemak;
extern const GameEntry driver_youma;
extern const GameEntry driver_twincobr;
extern const GameEntry driver_twincobu;
extern const GameEntry driver_ktiger;
extern const GameEntry driver_fshark;
extern const GameEntry driver_skyshark;
extern const GameEntry driver_hishouza;
extern const GameEntry driver_fsharkbt;
extern const GameEntry driver_wardner;
extern const GameEntry driver_pyros;
extern const GameEntry driver_wardnerj;
extern const GameEntry driver_terraf;
extern const GameEntry driver_terrafu;
extern const GameEntry driver_kodure;
extern const GameEntry driver_armedf;
extern const GameEntry driver_cclimbr2;

// Capcom boards II
extern const GameEntry driver_gng;
extern const GameEntry driver_gnga;
extern const GameEntry driver_gngt;
extern const GameEntry driver_makaimur;
extern const GameEntry driver_makaimuc;
extern const GameEntry driver_makaimug;
extern const GameEntry driver_diamond;
extern const GameEntry driver_lwings;
extern const GameEntry driver_lwings2;
extern const GameEntry driver_lwingsjp;
extern const GameEntry driver_sectionz;
extern const GameEntry driver_sctionza;
extern const GameEntry driver_trojan;
extern const GameEntry driver_trojanr;
extern const GameEntry driver_trojanj;
extern const GameEntry driver_avengers;
extern const GameEntry driver_avenger2;
extern const GameEntry driver_srumbler;
extern const GameEntry driver_srumblr2;
extern const GameEntry driver_rushcrsh;
extern const GameEntry driver_sidearms;
extern const GameEntry driver_sidearmr;
extern const GameEntry driver_sidearjp;
extern const GameEntry driver_turtship;
extern const GameEntry driver_dyger;

// Namco System 1
extern const GameEntry driver_shadowld;
extern const GameEntry driver_youkaidk;
extern const GameEntry driver_yokaidko;
extern const GameEntry driver_dspirit;
extern const GameEntry driver_dspirito;
extern const GameEntry driver_blazer;
extern const GameEntry driver_quester;
extern const GameEntry driver_pacmania;
extern const GameEntry driver_pacmanij;
extern const GameEntry driver_galaga88;
extern const GameEntry driver_galag88b;
extern const GameEntry driver_galag88j;
extern const GameEntry driver_ws;
extern const GameEntry driver_berabohm;
extern const GameEntry driver_mmaze;
extern const GameEntry driver_bakutotu;
extern const GameEntry driver_wldcourt;
extern const GameEntry driver_splatter;
extern const GameEntry driver_faceoff;
extern const GameEntry driver_rompers;
extern const GameEntry driver_romperso;
extern const GameEntry driver_blastoff;
extern const GameEntry driver_ws89;
extern const GameEntry driver_dangseed;
extern const GameEntry driver_ws90;
extern const GameEntry driver_pistoldm;
extern const GameEntry driver_soukobdx;
extern const GameEntry driver_puzlclub;
extern const GameEntry driver_tankfrce;
extern const GameEntry driver_tankfrcj;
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
// dec0 boards
extern const GameEntry driver_hbarrel;
extern const GameEntry driver_hbarrelw;
extern const GameEntry driver_baddudes;
extern const GameEntry driver_drgninja;
extern const GameEntry driver_robocop;
extern const GameEntry driver_robocopu;
extern const GameEntry driver_robocpu0;
extern const GameEntry driver_robocopb;
extern const GameEntry driver_hippodrm;
extern const GameEntry driver_ffantasy;
extern const GameEntry driver_slyspy;
extern const GameEntry driver_slyspy2;
extern const GameEntry driver_secretag;
extern const GameEntry driver_midres;
extern const GameEntry driver_midresu;
extern const GameEntry driver_midresj;
extern const GameEntry driver_bouldash;
// Stadium Hero
extern const GameEntry driver_stadhero;
// Mad Motor
extern const GameEntry driver_madmotor;
// Act-Fancer board
extern const GameEntry driver_actfancr;
extern const GameEntry driver_actfanc1;
extern const GameEntry driver_actfancj;
extern const GameEntry driver_triothep;
// Data East 68000 boards II
extern const GameEntry driver_vaportra;
extern const GameEntry driver_kuhga;
extern const GameEntry driver_cbuster;
extern const GameEntry driver_cbusterw;
extern const GameEntry driver_cbusterj;
extern const GameEntry driver_twocrude;
extern const GameEntry driver_darkseal;
extern const GameEntry driver_darksea1;
extern const GameEntry driver_darkseaj;
extern const GameEntry driver_gatedoom;
extern const GameEntry driver_gatedom1;
extern const GameEntry driver_supbtime;
extern const GameEntry driver_tumblep;
extern const GameEntry driver_tumblepj;
extern const GameEntry driver_tumblepb;
extern const GameEntry driver_tumblep2;
extern const GameEntry driver_cninja;
extern const GameEntry driver_cninja0;
extern const GameEntry driver_cninjau;
extern const GameEntry driver_joemac;
extern const GameEntry driver_stoneage;

// 8080 black-and-white boards
extern const GameEntry driver_seawolf;
extern const GameEntry driver_gunfight;
extern const GameEntry driver_tornbase;
extern const GameEntry driver_280zzzap;
extern const GameEntry driver_maze;
extern const GameEntry driver_boothill;
extern const GameEntry driver_checkmat;
extern const GameEntry driver_desertgu;
extern const GameEntry driver_dplay;
extern const GameEntry driver_einnings;
extern const GameEntry driver_lagunar;
extern const GameEntry driver_gmissile;
extern const GameEntry driver_m4;
extern const GameEntry driver_clowns;
extern const GameEntry driver_shuffle;
extern const GameEntry driver_dogpatch;
extern const GameEntry driver_spcenctr;
extern const GameEntry driver_phantom2;
extern const GameEntry driver_bowler;
extern const GameEntry driver_invaders;
extern const GameEntry driver_blueshrk;
extern const GameEntry driver_invad2ct;
extern const GameEntry driver_invdpt2m;
extern const GameEntry driver_invadpt2;
extern const GameEntry driver_earthinv;
extern const GameEntry driver_spaceatt;
extern const GameEntry driver_sinvemag;
extern const GameEntry driver_alieninv;
extern const GameEntry driver_sitv;
extern const GameEntry driver_sicv;
extern const GameEntry driver_sisv;
extern const GameEntry driver_sisv2;
extern const GameEntry driver_spceking;
extern const GameEntry driver_spcewars;
extern const GameEntry driver_spacewr3;
extern const GameEntry driver_invaderl;
extern const GameEntry driver_jspecter;
extern const GameEntry driver_cosmicmo;
extern const GameEntry driver_invrvnge;
extern const GameEntry driver_invrvnga;
extern const GameEntry driver_spclaser;
extern const GameEntry driver_laser;
extern const GameEntry driver_spcewarl;
extern const GameEntry driver_galxwars;
extern const GameEntry driver_starw;
extern const GameEntry driver_lrescue;
extern const GameEntry driver_grescue;
extern const GameEntry driver_desterth;
extern const GameEntry driver_rollingc;
extern const GameEntry driver_schaser;
extern const GameEntry driver_lupin3;
extern const GameEntry driver_polaris;
extern const GameEntry driver_polarisa;
extern const GameEntry driver_ozmawars;
extern const GameEntry driver_solfight;
extern const GameEntry driver_spaceph;
extern const GameEntry driver_ballbomb;
extern const GameEntry driver_yosakdon;
extern const GameEntry driver_bandido;
extern const GameEntry driver_helifire;
extern const GameEntry driver_helifira;
extern const GameEntry driver_spacefev;
extern const GameEntry driver_sfeverbw;
// M79 Ambush
extern const GameEntry driver_m79amb;
// Z80 black-and-white boards
extern const GameEntry driver_astinvad;
extern const GameEntry driver_kamikaze;
extern const GameEntry driver_spaceint;
// Irem M62 family
extern const GameEntry driver_kungfum;
extern const GameEntry driver_kungfud;
extern const GameEntry driver_spartanx;
extern const GameEntry driver_kungfub;
extern const GameEntry driver_kungfub2;
extern const GameEntry driver_battroad;
extern const GameEntry driver_ldrun;
extern const GameEntry driver_ldruna;
extern const GameEntry driver_ldrun2;
extern const GameEntry driver_ldrun3;
extern const GameEntry driver_ldrun4;
extern const GameEntry driver_lotlot;
extern const GameEntry driver_kidniki;
extern const GameEntry driver_yanchamr;
extern const GameEntry driver_spelunkr;
extern const GameEntry driver_spelunk2;
extern const GameEntry driver_mpatrol;
extern const GameEntry driver_mpatrolw;
extern const GameEntry driver_mranger;
extern const GameEntry driver_yard;
extern const GameEntry driver_vsyard;
extern const GameEntry driver_vsyard2;
extern const GameEntry driver_troangel;
extern const GameEntry driver_travrusa;
extern const GameEntry driver_motorace;
// Mr. Do! family
extern const GameEntry driver_mrdo;
extern const GameEntry driver_mrdot;
extern const GameEntry driver_mrdofix;
extern const GameEntry driver_mrlo;
extern const GameEntry driver_mrdu;
extern const GameEntry driver_mrdoy;
extern const GameEntry driver_yankeedo;

// Lady Bug family
extern const GameEntry driver_ladybug;
extern const GameEntry driver_ladybugb;
extern const GameEntry driver_snapjack;
extern const GameEntry driver_cavenger;

// Do! Castle family
extern const GameEntry driver_docastle;
extern const GameEntry driver_docastl2;
extern const GameEntry driver_douni;
extern const GameEntry driver_dorunrun;
extern const GameEntry driver_dorunru2;
extern const GameEntry driver_dorunruc;
extern const GameEntry driver_spiero;
extern const GameEntry driver_dowild;
extern const GameEntry driver_jjack;
extern const GameEntry driver_kickridr;
extern const GameEntry driver_spaceskr;
extern const GameEntry driver_junglek;
extern const GameEntry driver_junglkj2;
extern const GameEntry driver_jungleh;
extern const GameEntry driver_alpine;
extern const GameEntry driver_alpinea;
extern const GameEntry driver_timetunl;
extern const GameEntry driver_wwestern;
extern const GameEntry driver_wwester1;
extern const GameEntry driver_frontlin;
extern const GameEntry driver_elevator;
extern const GameEntry driver_elevatob;
extern const GameEntry driver_tinstar;
extern const GameEntry driver_waterski;
extern const GameEntry driver_bioatack;
extern const GameEntry driver_sfposeid;
extern const GameEntry driver_hwrace;
extern const GameEntry driver_kikstart;
extern const GameEntry driver_bking2;
extern const GameEntry driver_lkage;
extern const GameEntry driver_lkageb;
extern const GameEntry driver_retofinv;
extern const GameEntry driver_retofin1;
extern const GameEntry driver_retofin2;
extern const GameEntry driver_tsamurai;
extern const GameEntry driver_tsamura2;
extern const GameEntry driver_nunchaku;
extern const GameEntry driver_yamagchi;
extern const GameEntry driver_crbaloon;
extern const GameEntry driver_crbalon2;

// Cheeky Mouse
extern const GameEntry driver_cheekyms;

// Cosmic boards
extern const GameEntry driver_cosmicg;
extern const GameEntry driver_cosmica;
extern const GameEntry driver_cosmica2;
extern const GameEntry driver_panic;
extern const GameEntry driver_panica;
extern const GameEntry driver_panicger;
extern const GameEntry driver_magspot2;
extern const GameEntry driver_devzone;
extern const GameEntry driver_nomnlnd;
extern const GameEntry driver_nomnlndg;

// Sky Chuter
extern const GameEntry driver_skychut;

// Astrocade board
extern const GameEntry driver_wow;
extern const GameEntry driver_robby;
extern const GameEntry driver_gorf;
extern const GameEntry driver_gorfpgm1;
extern const GameEntry driver_spacezap;
extern const GameEntry driver_seawolf2;
extern const GameEntry driver_ebases;
// Irem M72 family
extern const GameEntry driver_rtype;
extern const GameEntry driver_rtypeu;
extern const GameEntry driver_rtypeb;
extern const GameEntry driver_bchopper;
extern const GameEntry driver_mrheli;
extern const GameEntry driver_nspirit;
extern const GameEntry driver_nspiritj;
extern const GameEntry driver_imgfight;
extern const GameEntry driver_loht;
extern const GameEntry driver_xmultipl;
extern const GameEntry driver_dbreed;
extern const GameEntry driver_rtype2;
extern const GameEntry driver_rtype2j;
extern const GameEntry driver_majtitle;
extern const GameEntry driver_hharry;
extern const GameEntry driver_hharryu;
extern const GameEntry driver_dkgensan;
extern const GameEntry driver_gallop;
// Vigilante and Shisensho
extern const GameEntry driver_vigilant;
extern const GameEntry driver_vigilntu;
extern const GameEntry driver_vigilntj;
extern const GameEntry driver_kikcubic;
extern const GameEntry driver_sichuan2;
extern const GameEntry driver_sichuana;
extern const GameEntry driver_shisen;
// Irem M92 family
extern const GameEntry driver_bmaster;
extern const GameEntry driver_lethalth;
extern const GameEntry driver_thndblst;
extern const GameEntry driver_gunforce;
extern const GameEntry driver_gunforcu;
extern const GameEntry driver_hook;
extern const GameEntry driver_hooku;
extern const GameEntry driver_mysticri;
extern const GameEntry driver_gunhohki;
extern const GameEntry driver_uccops;
extern const GameEntry driver_uccopsj;
extern const GameEntry driver_rtypeleo;
extern const GameEntry driver_majtitl2;
extern const GameEntry driver_skingame;
extern const GameEntry driver_skingam2;
extern const GameEntry driver_inthunt;
extern const GameEntry driver_kaiteids;
extern const GameEntry driver_psoldier;
// Irem M107 family
extern const GameEntry driver_dsoccr94;

// Nintendo boards
extern const GameEntry driver_radarscp;
extern const GameEntry driver_dkong;
extern const GameEntry driver_dkongjp;
extern const GameEntry driver_dkongjpo;
extern const GameEntry driver_dkongjr;
extern const GameEntry driver_dkngjrjp;
extern const GameEntry driver_dkjrjp;
extern const GameEntry driver_dkjrbl;
extern const GameEntry driver_dkong3;
extern const GameEntry driver_dkong3j;
extern const GameEntry driver_hunchbkd;
extern const GameEntry driver_herbiedk;
extern const GameEntry driver_mario;
extern const GameEntry driver_mariojp;
extern const GameEntry driver_masao;
extern const GameEntry driver_popeye;
extern const GameEntry driver_popeye2;
extern const GameEntry driver_popeyebl;
extern const GameEntry driver_punchout;
extern const GameEntry driver_spnchout;
extern const GameEntry driver_spnchotj;
extern const GameEntry driver_armwrest;
// Early Capcom Z80 and 6809 boards
extern const GameEntry driver_senjyo;
extern const GameEntry driver_starforc;
extern const GameEntry driver_starfore;
extern const GameEntry driver_megaforc;
extern const GameEntry driver_baluba;
extern const GameEntry driver_bombjack;
extern const GameEntry driver_bombjac2;
extern const GameEntry driver_pbaction;
extern const GameEntry driver_pbactio2;
extern const GameEntry driver_tehkanwc;
extern const GameEntry driver_gridiron;
extern const GameEntry driver_teedoff;
extern const GameEntry driver_solomon;
// The Meadows and Lazer Command boards
extern const GameEntry driver_deadeye;
extern const GameEntry driver_gypsyjug;
extern const GameEntry driver_lazercmd;
extern const GameEntry driver_medlanes;
extern const GameEntry driver_rygar;
// Exterminator
extern const GameEntry driver_exterm;

// SNK three-Z80 boards
extern const GameEntry driver_marvins;
extern const GameEntry driver_madcrash;
extern const GameEntry driver_vangrd2;
extern const GameEntry driver_aso;
extern const GameEntry driver_hal21;
extern const GameEntry driver_hal21j;
// SNK 6502 boards
extern const GameEntry driver_sasuke;
extern const GameEntry driver_satansat;
extern const GameEntry driver_zarzon;
extern const GameEntry driver_vanguard;
extern const GameEntry driver_vangrdce;
extern const GameEntry driver_fantasy;
extern const GameEntry driver_fantasyj;
extern const GameEntry driver_pballoon;
extern const GameEntry driver_nibbler;
extern const GameEntry driver_nibblera;
extern const GameEntry driver_lasso;
extern const GameEntry driver_joyfulr;
extern const GameEntry driver_mnchmobl;
// The Midway TMS34010 boards
extern const GameEntry driver_narc;
extern const GameEntry driver_narc3;
extern const GameEntry driver_smashtv;
extern const GameEntry driver_smashtv6;
extern const GameEntry driver_smashtv5;
extern const GameEntry driver_smashtv4;
extern const GameEntry driver_totcarn;
extern const GameEntry driver_totcarnp;
extern const GameEntry driver_mk;
extern const GameEntry driver_mk2;
extern const GameEntry driver_mk2r32;
extern const GameEntry driver_mk2r14;
extern const GameEntry driver_hiimpact;
extern const GameEntry driver_shimpact;
extern const GameEntry driver_trog;
extern const GameEntry driver_trog3;
extern const GameEntry driver_trogp;
extern const GameEntry driver_strkforc;
extern const GameEntry driver_mkla1;
extern const GameEntry driver_mkla2;
extern const GameEntry driver_mkla3;
extern const GameEntry driver_mkla4;
extern const GameEntry driver_term2;
extern const GameEntry driver_nbajam;
extern const GameEntry driver_nbajamr2;
extern const GameEntry driver_nbajamte;
extern const GameEntry driver_rygar2;
extern const GameEntry driver_rygarj;
extern const GameEntry driver_gemini;
extern const GameEntry driver_silkworm;
extern const GameEntry driver_silkwrm2;
extern const GameEntry driver_wc90;
extern const GameEntry driver_wc90b;
// The Tetris board
extern const GameEntry driver_atetris;
extern const GameEntry driver_atetrisa;
extern const GameEntry driver_atetrisb;
extern const GameEntry driver_atetcktl;
extern const GameEntry driver_atetckt2;
extern const GameEntry driver_paperboy;
extern const GameEntry driver_720;
extern const GameEntry driver_720b;
extern const GameEntry driver_ssprint;
extern const GameEntry driver_csprint;
extern const GameEntry driver_apb;
extern const GameEntry driver_apb2;
// Atari System 1
extern const GameEntry driver_marble;
extern const GameEntry driver_marble2;
extern const GameEntry driver_marblea;
extern const GameEntry driver_peterpak;
extern const GameEntry driver_indytemp;
extern const GameEntry driver_indytem2;
extern const GameEntry driver_indytem3;
extern const GameEntry driver_indytem4;
extern const GameEntry driver_roadrunn;
extern const GameEntry driver_roadblst;
// The Gauntlet board
extern const GameEntry driver_gauntlet;
extern const GameEntry driver_gauntir1;
extern const GameEntry driver_gauntir2;
extern const GameEntry driver_gaunt2p;
extern const GameEntry driver_gaunt2;
extern const GameEntry driver_vindctr2;
// Toobin'
extern const GameEntry driver_toobin;
extern const GameEntry driver_toobin2;
extern const GameEntry driver_toobinp;
// Vindicators
extern const GameEntry driver_vindictr;
// Klax
extern const GameEntry driver_klax;
extern const GameEntry driver_klax2;
extern const GameEntry driver_klax3;
extern const GameEntry driver_klaxj;
// Blasteroids
extern const GameEntry driver_blstroid;
extern const GameEntry driver_blstroi2;
// Xybots
extern const GameEntry driver_xybots;
// Escape from the Planet of the Robot Monsters
extern const GameEntry driver_eprom;
extern const GameEntry driver_eprom2;
// Skull & Crossbones
extern const GameEntry driver_skullxbo;
extern const GameEntry driver_skullxb2;
// Bad Lands
extern const GameEntry driver_badlands;
extern const GameEntry driver_1942;
extern const GameEntry driver_1942a;
extern const GameEntry driver_1942b;
extern const GameEntry driver_exedexes;
extern const GameEntry driver_savgbees;
extern const GameEntry driver_vulgus;
extern const GameEntry driver_vulgus2;
extern const GameEntry driver_vulgusj;
extern const GameEntry driver_sonson;
extern const GameEntry driver_higemaru;
extern const GameEntry driver_commando;
extern const GameEntry driver_commandu;
extern const GameEntry driver_commandj;
extern const GameEntry driver_spaceinv;
extern const GameEntry driver_gunsmoke;
extern const GameEntry driver_gunsmrom;
extern const GameEntry driver_gunsmoka;
extern const GameEntry driver_gunsmokj;
// The NewZealand Story boards
extern const GameEntry driver_extrmatn;
extern const GameEntry driver_arkanoi2;
extern const GameEntry driver_ark2us;
extern const GameEntry driver_ark2jp;
extern const GameEntry driver_plumppop;
extern const GameEntry driver_drtoppel;
extern const GameEntry driver_chukatai;
extern const GameEntry driver_tnzs;
extern const GameEntry driver_tnzsb;
extern const GameEntry driver_tnzs2;
extern const GameEntry driver_insectx;
extern const GameEntry driver_kageki;
extern const GameEntry driver_kagekij;
// The Taito L system
extern const GameEntry driver_fhawk;
extern const GameEntry driver_raimais;
extern const GameEntry driver_champwr;
extern const GameEntry driver_champwru;
extern const GameEntry driver_champwrj;
extern const GameEntry driver_puzznic;
extern const GameEntry driver_plotting;
extern const GameEntry driver_palamed;
extern const GameEntry driver_horshoes;
extern const GameEntry driver_cachat;
// The Kyugo board
extern const GameEntry driver_gyrodine;
extern const GameEntry driver_sonofphx;
extern const GameEntry driver_repulse;
extern const GameEntry driver_99lstwar;
extern const GameEntry driver_99lstwra;
extern const GameEntry driver_flashgal;
extern const GameEntry driver_srdmissn;
extern const GameEntry driver_airwolf;
extern const GameEntry driver_skywolf;
extern const GameEntry driver_skywolf2;
// The Slap Fight and Tiger Heli boards
extern const GameEntry driver_tigerh;
extern const GameEntry driver_tigerh2;
extern const GameEntry driver_tigerhj;
extern const GameEntry driver_tigerhb1;
extern const GameEntry driver_tigerhb2;
extern const GameEntry driver_slapfigh;
extern const GameEntry driver_slapbtjp;
extern const GameEntry driver_slapbtuk;
extern const GameEntry driver_alcon;
extern const GameEntry driver_getstar;
extern const GameEntry driver_getstarj;
extern const GameEntry driver_getstarb;

// Sega System 1
extern const GameEntry driver_starjack;
extern const GameEntry driver_starjacs;
extern const GameEntry driver_regulus;
extern const GameEntry driver_regulusu;
extern const GameEntry driver_upndown;
extern const GameEntry driver_mrviking;
extern const GameEntry driver_mrvikinj;
extern const GameEntry driver_swat;
extern const GameEntry driver_flicky;
extern const GameEntry driver_flicky2;
extern const GameEntry driver_bullfgtj;
extern const GameEntry driver_pitfall2;
extern const GameEntry driver_pitfallu;
extern const GameEntry driver_seganinj;
extern const GameEntry driver_seganinu;
extern const GameEntry driver_nprinces;
extern const GameEntry driver_nprincsu;
extern const GameEntry driver_nprincsb;
extern const GameEntry driver_imsorry;
extern const GameEntry driver_imsorryj;
extern const GameEntry driver_teddybb;
extern const GameEntry driver_hvymetal;
extern const GameEntry driver_myhero;
extern const GameEntry driver_myheroj;
extern const GameEntry driver_myherok;
extern const GameEntry driver_shtngmst;
extern const GameEntry driver_chplft;
extern const GameEntry driver_chplftb;
extern const GameEntry driver_chplftbl;
extern const GameEntry driver_4dwarrio;
extern const GameEntry driver_brain;
extern const GameEntry driver_wboy;
extern const GameEntry driver_wboy2;
extern const GameEntry driver_wboy3;
extern const GameEntry driver_wboy4;
extern const GameEntry driver_wboyu;
extern const GameEntry driver_wboy4u;
extern const GameEntry driver_wbdeluxe;
extern const GameEntry driver_gardia;
extern const GameEntry driver_gardiab;
extern const GameEntry driver_blockgal;
extern const GameEntry driver_blckgalb;
extern const GameEntry driver_tokisens;
extern const GameEntry driver_wbml;
extern const GameEntry driver_wbmlj;
extern const GameEntry driver_wbmlj2;
extern const GameEntry driver_wbmlju;
extern const GameEntry driver_dakkochn;
extern const GameEntry driver_ufosensi;

// Zaxxon and Congo Bongo
extern const GameEntry driver_zaxxon;
extern const GameEntry driver_zaxxon2;
extern const GameEntry driver_zaxxonb;
extern const GameEntry driver_szaxxon;
extern const GameEntry driver_futspy;
extern const GameEntry driver_razmataz;
extern const GameEntry driver_congo;
extern const GameEntry driver_tiptop;

// VIC Dual
extern const GameEntry driver_depthch;
extern const GameEntry driver_safari;
extern const GameEntry driver_frogs;
extern const GameEntry driver_sspaceat;
extern const GameEntry driver_sspacatc;
extern const GameEntry driver_headon;
extern const GameEntry driver_headonb;
extern const GameEntry driver_headon2;
extern const GameEntry driver_invho2;
extern const GameEntry driver_samurai;
extern const GameEntry driver_invinco;
extern const GameEntry driver_invds;
extern const GameEntry driver_tranqgun;
extern const GameEntry driver_spacetrk;
extern const GameEntry driver_sptrekct;
extern const GameEntry driver_carnival;
extern const GameEntry driver_carnvckt;
extern const GameEntry driver_digger;
extern const GameEntry driver_pulsar;
extern const GameEntry driver_heiankyo;

// Blockade
extern const GameEntry driver_blockade;
extern const GameEntry driver_comotion;
extern const GameEntry driver_blasto;
extern const GameEntry driver_hustle;
// Capcom boards III
extern const GameEntry driver_1943;
extern const GameEntry driver_1943j;
extern const GameEntry driver_1943kai;
extern const GameEntry driver_blktiger;
extern const GameEntry driver_bktigerb;
extern const GameEntry driver_blkdrgon;
extern const GameEntry driver_blkdrgnb;
extern const GameEntry driver_mgakuen;
extern const GameEntry driver_mgakuen2;
extern const GameEntry driver_pkladies;
extern const GameEntry driver_dokaben;
extern const GameEntry driver_pang;
extern const GameEntry driver_pangb;
extern const GameEntry driver_bbros;
extern const GameEntry driver_pompingw;
extern const GameEntry driver_cworld;
extern const GameEntry driver_hatena;
extern const GameEntry driver_spang;
extern const GameEntry driver_sbbros;
extern const GameEntry driver_marukin;
extern const GameEntry driver_qtono1;
extern const GameEntry driver_qsangoku;
extern const GameEntry driver_block;
extern const GameEntry driver_blockj;
extern const GameEntry driver_blockbl;
extern const GameEntry driver_cbasebal;
extern const GameEntry driver_capbowl;
extern const GameEntry driver_capbowl2;
extern const GameEntry driver_clbowl;
extern const GameEntry driver_bowlrama;
// Sega G80 vector family
extern const GameEntry driver_spacfury;
extern const GameEntry driver_spacfura;
extern const GameEntry driver_zektor;
extern const GameEntry driver_tacscan;
extern const GameEntry driver_elim2;
extern const GameEntry driver_elim2a;
extern const GameEntry driver_elim4;
extern const GameEntry driver_startrek;
extern const GameEntry driver_spacewar;
extern const GameEntry driver_barrier;
extern const GameEntry driver_starhawk;
extern const GameEntry driver_starcas;
extern const GameEntry driver_starcas1;
extern const GameEntry driver_tailg;
extern const GameEntry driver_ripoff;
extern const GameEntry driver_speedfrk;
extern const GameEntry driver_sundance;
extern const GameEntry driver_warrior;
extern const GameEntry driver_armora;
extern const GameEntry driver_solarq;
extern const GameEntry driver_demon;
extern const GameEntry driver_wotw;
extern const GameEntry driver_boxingb;
// Sega G80 raster family
extern const GameEntry driver_astrob;
extern const GameEntry driver_astrob1;
extern const GameEntry driver_005;
extern const GameEntry driver_monsterb;
extern const GameEntry driver_spaceod;
extern const GameEntry driver_pignewt;
extern const GameEntry driver_pignewta;
extern const GameEntry driver_sindbadm;
// Turbo family
extern const GameEntry driver_turbo;
extern const GameEntry driver_turboa;
extern const GameEntry driver_turbob;
// Super Locomotive family
extern const GameEntry driver_suprloco;
// Champion Baseball family
extern const GameEntry driver_champbas;
extern const GameEntry driver_champbb2;
// Appoooh family
extern const GameEntry driver_appoooh;
// Bank Panic family
extern const GameEntry driver_bankp;
// Dottori Kun family
extern const GameEntry driver_dotrikun;
extern const GameEntry driver_dotriku2;
// Williams boards
extern const GameEntry driver_defender;
extern const GameEntry driver_defendg;
extern const GameEntry driver_defendw;
extern const GameEntry driver_defcmnd;
extern const GameEntry driver_defence;
extern const GameEntry driver_mayday;
extern const GameEntry driver_maydaya;
extern const GameEntry driver_colony7;
extern const GameEntry driver_colony7a;
extern const GameEntry driver_stargate;
extern const GameEntry driver_robotron;
extern const GameEntry driver_robotryo;
extern const GameEntry driver_joust;
extern const GameEntry driver_joustr;
extern const GameEntry driver_joustwr;
extern const GameEntry driver_bubbles;
extern const GameEntry driver_bubblesr;
extern const GameEntry driver_splat;
extern const GameEntry driver_sinistar;
extern const GameEntry driver_sinista1;
extern const GameEntry driver_sinista2;
extern const GameEntry driver_blaster;
extern const GameEntry driver_mysticm;
extern const GameEntry driver_tshoot;
extern const GameEntry driver_inferno;
extern const GameEntry driver_joust2;
// Qix boards
extern const GameEntry driver_qix;
extern const GameEntry driver_qixa;
extern const GameEntry driver_qixb;
extern const GameEntry driver_qix2;
extern const GameEntry driver_sdungeon;
extern const GameEntry driver_elecyoyo;
extern const GameEntry driver_elecyoy2;
extern const GameEntry driver_kram;
extern const GameEntry driver_kram2;
extern const GameEntry driver_zookeep;
extern const GameEntry driver_zookeep2;
extern const GameEntry driver_zookeep3;
// Burger Time family
extern const GameEntry driver_btime;
extern const GameEntry driver_btime2;
extern const GameEntry driver_btimem;
extern const GameEntry driver_cookrace;
extern const GameEntry driver_lnc;
extern const GameEntry driver_wtennis;
extern const GameEntry driver_mmonkey;
extern const GameEntry driver_brubber;
extern const GameEntry driver_bnj;
extern const GameEntry driver_caractn;
extern const GameEntry driver_zoar;
extern const GameEntry driver_disco;
extern const GameEntry driver_astrof;
extern const GameEntry driver_astrof2;
extern const GameEntry driver_astrof3;
extern const GameEntry driver_tomahawk;
extern const GameEntry driver_tomahaw5;
extern const GameEntry driver_kchamp;
extern const GameEntry driver_karatedo;
extern const GameEntry driver_kchampvs;
extern const GameEntry driver_karatevs;
extern const GameEntry driver_firetrap;
extern const GameEntry driver_firetpbl;
// Taito Z80 boards II
extern const GameEntry driver_gsword;
extern const GameEntry driver_gladiatr;
extern const GameEntry driver_ogonsiro;
extern const GameEntry driver_bublbobl;
extern const GameEntry driver_bublbobr;
extern const GameEntry driver_bubbobr1;
extern const GameEntry driver_boblbobl;
extern const GameEntry driver_sboblbob;
extern const GameEntry driver_tokio;
extern const GameEntry driver_tokiob;
extern const GameEntry driver_arkanoid;
extern const GameEntry driver_arknoidu;
extern const GameEntry driver_arknoidj;
extern const GameEntry driver_arkbl2;
extern const GameEntry driver_arkatayt;
extern const GameEntry driver_arkbloc2;
extern const GameEntry driver_arkangc;
extern const GameEntry driver_kicknrun;
extern const GameEntry driver_mexico86;
extern const GameEntry driver_kikikai;
extern const GameEntry driver_superqix;
extern const GameEntry driver_sqixbl;
extern const GameEntry driver_minivadr;
// Break Thru family
extern const GameEntry driver_brkthru;
extern const GameEntry driver_brkthruj;
extern const GameEntry driver_darwin;
// Shoot Out family
extern const GameEntry driver_shootout;
extern const GameEntry driver_shootouj;
extern const GameEntry driver_shootoub;
// Side Pocket family
extern const GameEntry driver_sidepckt;
extern const GameEntry driver_sidepctj;
extern const GameEntry driver_sidepctb;
// Express Raider family
extern const GameEntry driver_exprraid;
extern const GameEntry driver_wexpress;
extern const GameEntry driver_wexpresb;
// Pocket Gal family
extern const GameEntry driver_pcktgal;
extern const GameEntry driver_pcktgalb;
extern const GameEntry driver_pcktgal2;
extern const GameEntry driver_spool3;
extern const GameEntry driver_spool3i;
// Data East 8-bit boards
extern const GameEntry driver_cobracom;
extern const GameEntry driver_cobracmj;
extern const GameEntry driver_ghostb;
extern const GameEntry driver_ghostb3;
extern const GameEntry driver_meikyuh;
extern const GameEntry driver_srdarwin;
extern const GameEntry driver_gondo;
extern const GameEntry driver_makyosen;
extern const GameEntry driver_oscar;
extern const GameEntry driver_oscarj;
extern const GameEntry driver_lastmiss;
extern const GameEntry driver_lastmss2;
extern const GameEntry driver_shackled;
extern const GameEntry driver_breywood;
extern const GameEntry driver_csilver;
extern const GameEntry driver_garyoret;

// Konami boards I
extern const GameEntry driver_pooyan;
extern const GameEntry driver_pooyans;
extern const GameEntry driver_pootan;
extern const GameEntry driver_tutankhm;
extern const GameEntry driver_tutankst;
extern const GameEntry driver_junofrst;
extern const GameEntry driver_megazone;
extern const GameEntry driver_megaznik;
extern const GameEntry driver_pandoras;
extern const GameEntry driver_gyruss;
extern const GameEntry driver_gyrussce;
extern const GameEntry driver_venus;
// Konami boards IV
extern const GameEntry driver_gberet;
extern const GameEntry driver_rushatck;
extern const GameEntry driver_gberetb;
extern const GameEntry driver_mrgoemon;
extern const GameEntry driver_kicker;
extern const GameEntry driver_shaolins;
extern const GameEntry driver_pingpong;
extern const GameEntry driver_jailbrek;
// Konami boards V
extern const GameEntry driver_jackal;
extern const GameEntry driver_topgunr;
extern const GameEntry driver_jackalj;
extern const GameEntry driver_topgunbl;
extern const GameEntry driver_finalizr;
extern const GameEntry driver_finalizb;
extern const GameEntry driver_ironhors;
extern const GameEntry driver_dairesya;
extern const GameEntry driver_farwest;
extern const GameEntry driver_ddribble;
// Konami-CPU boards I
extern const GameEntry driver_blockhl;
extern const GameEntry driver_quarth;
extern const GameEntry driver_aliens;
extern const GameEntry driver_aliens2;
extern const GameEntry driver_aliensu;
extern const GameEntry driver_aliensj;
extern const GameEntry driver_surpratk;
// Konami-CPU boards II
extern const GameEntry driver_gbusters;
extern const GameEntry driver_crazycop;
extern const GameEntry driver_crimfght;
extern const GameEntry driver_crimfgt2;
extern const GameEntry driver_crimfgtj;
extern const GameEntry driver_scontra;
extern const GameEntry driver_scontraj;
extern const GameEntry driver_thunderx;
extern const GameEntry driver_thnderxj;
extern const GameEntry driver_spy;
extern const GameEntry driver_bottom9;
extern const GameEntry driver_bottom9n;
extern const GameEntry driver_mainevt;
extern const GameEntry driver_mainevt2;
extern const GameEntry driver_ringohja;
extern const GameEntry driver_devstors;
extern const GameEntry driver_devstor2;
extern const GameEntry driver_devstor3;
extern const GameEntry driver_garuka;
extern const GameEntry driver_88games;
extern const GameEntry driver_konami88;
extern const GameEntry driver_hypsptsp;
extern const GameEntry driver_ajax;
extern const GameEntry driver_ajaxj;
// Atari vector boards I
extern const GameEntry driver_asteroid;
extern const GameEntry driver_asteroi1;
extern const GameEntry driver_asteroib;
extern const GameEntry driver_astdelux;
extern const GameEntry driver_astdelu1;
extern const GameEntry driver_llander;
extern const GameEntry driver_llander1;
extern const GameEntry driver_bwidow;
extern const GameEntry driver_gravitar;
extern const GameEntry driver_gravitr2;
extern const GameEntry driver_spacduel;
// Atari vector boards II
extern const GameEntry driver_bzone;
extern const GameEntry driver_bzone2;
extern const GameEntry driver_redbaron;
extern const GameEntry driver_tempest;
extern const GameEntry driver_tempest1;
extern const GameEntry driver_tempest2;
extern const GameEntry driver_temptube;
extern const GameEntry driver_mhavoc;
extern const GameEntry driver_mhavoc2;
extern const GameEntry driver_mhavocrv;
extern const GameEntry driver_mhavocp;
extern const GameEntry driver_liberatr;
extern const GameEntry driver_liberat2;
extern const GameEntry driver_starwars;
extern const GameEntry driver_starwar1;
extern const GameEntry driver_esb;
// Technos and Stern boards
extern const GameEntry driver_berzerk;
extern const GameEntry driver_berzerk1;
extern const GameEntry driver_frenzy;
extern const GameEntry driver_renegade;
extern const GameEntry driver_kuniokun;
extern const GameEntry driver_kuniokub;
extern const GameEntry driver_xsleena;
extern const GameEntry driver_xsleenab;
extern const GameEntry driver_solarwar;
extern const GameEntry driver_matmania;
extern const GameEntry driver_excthour;
extern const GameEntry driver_maniach;
extern const GameEntry driver_maniach2;
extern const GameEntry driver_ninjakd2;
extern const GameEntry driver_ninjak2a;
extern const GameEntry driver_ninjak2b;
extern const GameEntry driver_rdaction;
extern const GameEntry driver_mnight;
extern const GameEntry driver_arkarea;
extern const GameEntry driver_ddragon;
extern const GameEntry driver_ddragonb;
extern const GameEntry driver_ddragon2;

// Seibu boards (Raiden, Dynamite Duke, Street Fight), Shanghai and I, Robot
extern const GameEntry driver_raiden;
extern const GameEntry driver_raidena;
extern const GameEntry driver_raidenk;
extern const GameEntry driver_dynduke;
extern const GameEntry driver_dbldyn;
extern const GameEntry driver_empcity;
extern const GameEntry driver_empcityj;
extern const GameEntry driver_stfight;
extern const GameEntry driver_shanghai;
extern const GameEntry driver_irobot;

// Konami K007121/K007342 boards I
extern const GameEntry driver_contra;
extern const GameEntry driver_contrab;
extern const GameEntry driver_contraj;
extern const GameEntry driver_contrajb;
extern const GameEntry driver_gryzor;
extern const GameEntry driver_rockrage;
extern const GameEntry driver_rockragj;
extern const GameEntry driver_combasc;
extern const GameEntry driver_combasct;
extern const GameEntry driver_combascj;
extern const GameEntry driver_bootcamp;
extern const GameEntry driver_combascb;
// Sun Electronics bitmap boards
extern const GameEntry driver_fnkyfish;
extern const GameEntry driver_kangaroo;
extern const GameEntry driver_kangaroa;
extern const GameEntry driver_kangarob;
extern const GameEntry driver_arabian;
extern const GameEntry driver_arabiana;
// Exidy Circus family
extern const GameEntry driver_circus;
extern const GameEntry driver_robotbwl;
extern const GameEntry driver_crash;
extern const GameEntry driver_ripcord;
// Star Fire board
extern const GameEntry driver_starfire;
extern const GameEntry driver_fireone;
// Exidy 440
extern const GameEntry driver_crossbow;
extern const GameEntry driver_cheyenne;
extern const GameEntry driver_combat;
extern const GameEntry driver_cracksht;
extern const GameEntry driver_claypign;
extern const GameEntry driver_chiller;
extern const GameEntry driver_topsecex;
extern const GameEntry driver_hitnmiss;
extern const GameEntry driver_hitnmis2;
extern const GameEntry driver_whodunit;
extern const GameEntry driver_showdown;
// Exidy 6502 boards
extern const GameEntry driver_sidetrac;
extern const GameEntry driver_targ;
extern const GameEntry driver_spectar;
extern const GameEntry driver_spectar1;
extern const GameEntry driver_mtrap;
extern const GameEntry driver_mtrap3;
extern const GameEntry driver_mtrap4;
extern const GameEntry driver_venture;
extern const GameEntry driver_venture2;
extern const GameEntry driver_venture4;
extern const GameEntry driver_pepper2;
extern const GameEntry driver_hardhat;
extern const GameEntry driver_fax;
// Small Atari raster boards
extern const GameEntry driver_missile;
extern const GameEntry driver_missile2;
extern const GameEntry driver_suprmatk;
extern const GameEntry driver_sprint1;
extern const GameEntry driver_sprint2;
extern const GameEntry driver_nitedrvr;
extern const GameEntry driver_sbrkout;
extern const GameEntry driver_dominos;
extern const GameEntry driver_canyon;
extern const GameEntry driver_canbprot;
extern const GameEntry driver_bsktball;
extern const GameEntry driver_atarifb;
extern const GameEntry driver_atarifb1;
extern const GameEntry driver_atarifb4;
extern const GameEntry driver_abaseb;
extern const GameEntry driver_abaseb2;
extern const GameEntry driver_soccer;
extern const GameEntry driver_copsnrob;
extern const GameEntry driver_avalnche;
extern const GameEntry driver_subs;
extern const GameEntry driver_skydiver;
extern const GameEntry driver_warlord;
// Atari 6502 raster boards
extern const GameEntry driver_centiped;
extern const GameEntry driver_centipd2;
extern const GameEntry driver_centipdb;
extern const GameEntry driver_centipb2;
extern const GameEntry driver_milliped;
extern const GameEntry driver_qwakprot;
extern const GameEntry driver_ccastles;
extern const GameEntry driver_ccastle2;
extern const GameEntry driver_cloak;
extern const GameEntry driver_cloud9;
extern const GameEntry driver_jedi;
// UPL Nova 2001 and Penguin-Kun Wars boards
extern const GameEntry driver_nova2001;
extern const GameEntry driver_nov2001u;
extern const GameEntry driver_pkunwar;
extern const GameEntry driver_pkunwarj;
// Technos Mysterious Stones and Bogey Manor boards
extern const GameEntry driver_mystston;
extern const GameEntry driver_bogeyman;
// Technos Tag Team and Syusse Oozumou boards
extern const GameEntry driver_bigprowr;
extern const GameEntry driver_tagteam;
extern const GameEntry driver_ssozumo;
// Technos Battle Lane board
extern const GameEntry driver_battlane;
extern const GameEntry driver_battlan2;
extern const GameEntry driver_battlan3;
// Route 16 and Stratovox boards
extern const GameEntry driver_route16;
extern const GameEntry driver_route16b;
extern const GameEntry driver_stratvox;
extern const GameEntry driver_stratvxb;
extern const GameEntry driver_speakres;
// Zaccaria board
extern const GameEntry driver_monymony;
extern const GameEntry driver_jackrabt;
extern const GameEntry driver_jackrab2;
extern const GameEntry driver_jackrabs;
// GamePlan board
extern const GameEntry driver_kaos;
extern const GameEntry driver_killcom;
extern const GameEntry driver_megatack;
extern const GameEntry driver_challeng;
// Jack the Giantkiller board
extern const GameEntry driver_jack;
extern const GameEntry driver_jack2;
extern const GameEntry driver_jack3;
extern const GameEntry driver_treahunt;
extern const GameEntry driver_zzyzzyxx;
extern const GameEntry driver_zzyzzyx2;
extern const GameEntry driver_brix;
extern const GameEntry driver_freeze;
extern const GameEntry driver_sucasino;
// The Pit board
extern const GameEntry driver_roundup;
extern const GameEntry driver_fitter;
extern const GameEntry driver_thepit;
extern const GameEntry driver_portman;
extern const GameEntry driver_suprmous;
extern const GameEntry driver_suprmou2;
extern const GameEntry driver_machomou;
extern const GameEntry driver_intrepid;
extern const GameEntry driver_intrepi2;
// Bagman board
extern const GameEntry driver_bagman;
extern const GameEntry driver_bagnard;
extern const GameEntry driver_bagmans;
extern const GameEntry driver_bagmans2;
extern const GameEntry driver_sbagman;
extern const GameEntry driver_sbagmans;
extern const GameEntry driver_pickin;
// Wiz and Stinger boards
extern const GameEntry driver_stinger;
extern const GameEntry driver_scion;
extern const GameEntry driver_scionc;
extern const GameEntry driver_wiz;
extern const GameEntry driver_wizt;
// Orca Marine Boy board
extern const GameEntry driver_marineb;
extern const GameEntry driver_changes;
extern const GameEntry driver_looper;
extern const GameEntry driver_springer;
extern const GameEntry driver_hoccer;
extern const GameEntry driver_hoccer2;
extern const GameEntry driver_wanted;
extern const GameEntry driver_hopprobo;
// Orca Espial board
extern const GameEntry driver_espial;
extern const GameEntry driver_espiale;
// Orca Funky Bee board
extern const GameEntry driver_funkybee;
extern const GameEntry driver_skylancr;
// Orca Zodiack board
extern const GameEntry driver_zodiack;
extern const GameEntry driver_dogfight;
extern const GameEntry driver_moguchan;
extern const GameEntry driver_percuss;
// Single 8-bit boards II
extern const GameEntry driver_airbustr;
extern const GameEntry driver_psychic5;
extern const GameEntry driver_exerion;
extern const GameEntry driver_exeriont;
extern const GameEntry driver_exerionb;
extern const GameEntry driver_formatz;
extern const GameEntry driver_aeroboto;
extern const GameEntry driver_citycon;
extern const GameEntry driver_citycona;
extern const GameEntry driver_cruisin;
extern const GameEntry driver_pinbo;
extern const GameEntry driver_pinbos;
extern const GameEntry driver_stactics;
extern const GameEntry driver_spiders;
extern const GameEntry driver_spiders2;


// Konami K007121/K007342 boards II
extern const GameEntry driver_mx5000;
extern const GameEntry driver_flkatck;
extern const GameEntry driver_battlnts;
extern const GameEntry driver_battlntj;
extern const GameEntry driver_thehustl;
extern const GameEntry driver_thehustj;
extern const GameEntry driver_bladestl;
extern const GameEntry driver_bladstle;
extern const GameEntry driver_fastlane;
extern const GameEntry driver_labyrunr;
extern const GameEntry driver_hcastle;
extern const GameEntry driver_hcastlea;
extern const GameEntry driver_hcastlej;
// Single 8-bit boards III
extern const GameEntry driver_leprechn;
extern const GameEntry driver_potogold;
extern const GameEntry driver_redalert;
extern const GameEntry driver_dday;
extern const GameEntry driver_ddayc;
extern const GameEntry driver_starcrus;
extern const GameEntry driver_vastar;
extern const GameEntry driver_vastar2;
extern const GameEntry driver_spacefb;
extern const GameEntry driver_spacefbg;
extern const GameEntry driver_spacebrd;
extern const GameEntry driver_spacefbb;
extern const GameEntry driver_spacedem;
extern const GameEntry driver_blueprnt;
extern const GameEntry driver_blueprnj;
extern const GameEntry driver_saturn;
extern const GameEntry driver_omegrace;
extern const GameEntry driver_gundealr;
extern const GameEntry driver_gundeala;
extern const GameEntry driver_yamyam;
extern const GameEntry driver_wiseguy;
extern const GameEntry driver_hexa;
// Capcom 68000 boards I
extern const GameEntry driver_bionicc;
extern const GameEntry driver_bionicc2;
extern const GameEntry driver_topsecrt;
extern const GameEntry driver_sf1;
extern const GameEntry driver_sf1us;
extern const GameEntry driver_sf1jp;
extern const GameEntry driver_tigeroad;
extern const GameEntry driver_toramich;
extern const GameEntry driver_f1dream;
extern const GameEntry driver_f1dreamb;

// Capcom 68000 boards II (Last Duel, Mad Gear), Karnov, Ninja Gaiden
extern const GameEntry driver_lastduel;
extern const GameEntry driver_lstduela;
extern const GameEntry driver_lstduelb;
extern const GameEntry driver_madgear;
extern const GameEntry driver_madgearj;
extern const GameEntry driver_ledstorm;
extern const GameEntry driver_karnov;
extern const GameEntry driver_karnovj;
extern const GameEntry driver_chelnov;
extern const GameEntry driver_chelnovj;
extern const GameEntry driver_gaiden;
extern const GameEntry driver_shadoww;
extern const GameEntry driver_tknight;
extern const GameEntry driver_wildfang;
// Single 8-bit boards IV
extern const GameEntry driver_exctsccr, driver_exctscca, driver_exctsccb, driver_exctscc2;
extern const GameEntry driver_kingofb, driver_ringking, driver_ringkin2, driver_ringkin3;
extern const GameEntry driver_speedbal;
extern const GameEntry driver_sauro;
extern const GameEntry driver_ambush;
extern const GameEntry driver_goindol, driver_homo;
extern const GameEntry driver_meteor;
extern const GameEntry driver_sharkatt;
extern const GameEntry driver_mole;
extern const GameEntry driver_gotya;
// Toaplan 1
extern const GameEntry driver_rallybik;
extern const GameEntry driver_truxton;
extern const GameEntry driver_hellfire;
extern const GameEntry driver_zerowing;
extern const GameEntry driver_demonwld;
extern const GameEntry driver_fireshrk;
extern const GameEntry driver_samesame;
extern const GameEntry driver_outzone;
extern const GameEntry driver_outzonep;
extern const GameEntry driver_vimana;
extern const GameEntry driver_vimana2;
extern const GameEntry driver_vimanan;
// Snow Bros
extern const GameEntry driver_snowbros;
extern const GameEntry driver_snowbroa;
extern const GameEntry driver_snowbrob;
extern const GameEntry driver_snowbroj;
// Toaplan 2
extern const GameEntry driver_tekipaki;
extern const GameEntry driver_ghox;
extern const GameEntry driver_dogyuun;
extern const GameEntry driver_kbash;
extern const GameEntry driver_pipibibs;
extern const GameEntry driver_whoopee;
extern const GameEntry driver_vfive;
extern const GameEntry driver_batsugun;
extern const GameEntry driver_snowbro2;
// Konami 68000 boards I
extern const GameEntry driver_ultraman;
extern const GameEntry driver_gradius3;
extern const GameEntry driver_grdius3a;
extern const GameEntry driver_xmen;
extern const GameEntry driver_xmen6p;
extern const GameEntry driver_xmen2pj;
// Konami 68000 boards II
extern const GameEntry driver_wecleman;
extern const GameEntry driver_hotchase;
extern const GameEntry driver_devilw;
extern const GameEntry driver_majuu;
extern const GameEntry driver_darkadv;
extern const GameEntry driver_vulcan;
extern const GameEntry driver_gradius2;
extern const GameEntry driver_grdius2a;
extern const GameEntry driver_grdius2b;
extern const GameEntry driver_cuebrick;
extern const GameEntry driver_fround;
extern const GameEntry driver_hpuncher;
extern const GameEntry driver_miaj;
// Seibu, Tad and other 68000 boards
extern const GameEntry driver_dcon;
extern const GameEntry driver_bloodbro;
extern const GameEntry driver_weststry;
extern const GameEntry driver_cchasm;
extern const GameEntry driver_cchasm1;
extern const GameEntry driver_cabal;
extern const GameEntry driver_cabal2;
extern const GameEntry driver_cabalbl;
extern const GameEntry driver_toki;
extern const GameEntry driver_toki2;
extern const GameEntry driver_toki3;
extern const GameEntry driver_tokiu;
extern const GameEntry driver_tokib;
extern const GameEntry driver_splash;
extern const GameEntry driver_bjtwin;
extern const GameEntry driver_zerozone;
extern const GameEntry driver_aztarac;

// Cyberball
extern const GameEntry driver_cyberbal;
extern const GameEntry driver_cyberbt;
extern const GameEntry driver_cyberb2p;
// Rampart and Arcade Classics
extern const GameEntry driver_rampart;
extern const GameEntry driver_ramprt2p;
extern const GameEntry driver_rampartj;
extern const GameEntry driver_arcadecr;
// Shuuz
extern const GameEntry driver_shuuz;
extern const GameEntry driver_shuuz2;
// Hydra and Pit Fighter
extern const GameEntry driver_hydra;
extern const GameEntry driver_hydrap;
extern const GameEntry driver_pitfight;
extern const GameEntry driver_pitfigh3;
// Atari Games 68000 boards IV
extern const GameEntry driver_quantum, driver_quantum1, driver_quantump;
extern const GameEntry driver_foodf;
extern const GameEntry driver_arcadecl, driver_sparkz;
extern const GameEntry driver_offtwall, driver_offtwalc;
extern const GameEntry driver_batman;
extern const GameEntry driver_thunderj;
extern const GameEntry driver_relief, driver_relief2;

// Neo-Geo
extern const GameEntry driver_nam1975, driver_bstars, driver_tpgolf, driver_mahretsu, driver_maglord, driver_maglordh,
    driver_ridhero, driver_alpham2, driver_ncombat, driver_cyberlip, driver_superspy, driver_mutnat, driver_kotm,
    driver_sengoku, driver_sengokh, driver_burningf, driver_burningh, driver_lbowling, driver_gpilots, driver_joyjoy,
    driver_bjourney, driver_quizdais, driver_lresort, driver_eightman, driver_minasan, driver_legendos, driver_2020bb,
    driver_2020bbh, driver_socbrawl, driver_roboarmy, driver_fatfury1, driver_fbfrenzy, driver_bakatono,
    driver_crsword, driver_trally, driver_kotm2, driver_sengoku2, driver_bstars2, driver_quizdai2, driver_3countb,
    driver_aof, driver_samsho, driver_tophuntr, driver_fatfury2, driver_janshin, driver_androdun, driver_ncommand,
    driver_viewpoin, driver_ssideki, driver_wh1, driver_kof94, driver_aof2, driver_wh2, driver_fatfursp,
    driver_savagere, driver_fightfev, driver_ssideki2, driver_spinmast, driver_samsho2, driver_wh2j, driver_wjammers,
    driver_karnovr, driver_gururin, driver_pspikes2, driver_fatfury3, driver_panicbom, driver_aodk, driver_sonicwi2,
    driver_zedblade, driver_galaxyfg, driver_strhoop, driver_quizkof, driver_ssideki3, driver_doubledr,
    driver_pbobble, driver_kof95, driver_tws96, driver_samsho3, driver_stakwin, driver_pulstar, driver_whp,
    driver_kabukikl, driver_neobombe, driver_gowcaizr, driver_rbff1, driver_aof3, driver_sonicwi3, driver_turfmast,
    driver_mslug, driver_puzzledp, driver_mosyougi, driver_marukodq, driver_neomrdo, driver_sdodgeb, driver_goalx3,
    driver_overtop, driver_neodrift, driver_kof96, driver_ssideki4, driver_kizuna, driver_ninjamas, driver_ragnagrd,
    driver_pgoal, driver_magdrop2, driver_samsho4, driver_rbffspec, driver_twinspri, driver_wakuwak7, driver_stakwin2,
    driver_breakers, driver_miexchng, driver_kof97, driver_magdrop3, driver_lastblad, driver_puzzldpr, driver_irrmaze,
    driver_popbounc, driver_shocktro, driver_blazstar, driver_rbff2, driver_mslug2, driver_kof98, driver_lastbld2,
    driver_neocup98, driver_breakrev, driver_shocktr2, driver_flipshot;
// SNK, Alpha and Technos 68000 boards
extern const GameEntry driver_pow;
extern const GameEntry driver_powj;
extern const GameEntry driver_searchar;
extern const GameEntry driver_sercharu;
extern const GameEntry driver_streetsm;
extern const GameEntry driver_streets1;
extern const GameEntry driver_streetsj;
extern const GameEntry driver_ikari3;
extern const GameEntry driver_prehisle;
extern const GameEntry driver_prehislu;
extern const GameEntry driver_gensitou;
extern const GameEntry driver_kyros;
extern const GameEntry driver_sstingry;
extern const GameEntry driver_paddlema;
extern const GameEntry driver_timesold;
extern const GameEntry driver_timesol1;
extern const GameEntry driver_btlfield;
extern const GameEntry driver_skysoldr;
extern const GameEntry driver_goldmedl;
extern const GameEntry driver_goldmedb;
extern const GameEntry driver_skyadvnt;
extern const GameEntry driver_gangwars;
extern const GameEntry driver_gangwarb;
extern const GameEntry driver_sbasebal;
extern const GameEntry driver_ddragon3;
extern const GameEntry driver_ddrago3b;
extern const GameEntry driver_ctribe;
extern const GameEntry driver_ctribeb;
extern const GameEntry driver_blockout;
extern const GameEntry driver_blckout2;
// Gals Panic
extern const GameEntry driver_galpanic;
// Kaneko 16-bit
extern const GameEntry driver_berlwall;
extern const GameEntry driver_berlwalt;
extern const GameEntry driver_shogwarr;
extern const GameEntry driver_gtmr;
extern const GameEntry driver_gtmre;
extern const GameEntry driver_gtmr2;
// Mega System 1
extern const GameEntry driver_64street;
extern const GameEntry driver_64streej;
extern const GameEntry driver_astyanax;
extern const GameEntry driver_lordofk;
extern const GameEntry driver_avspirit;
extern const GameEntry driver_phantasm;
extern const GameEntry driver_bigstrik;
extern const GameEntry driver_chimerab;
extern const GameEntry driver_cybattlr;
extern const GameEntry driver_edf;
extern const GameEntry driver_hachoo;
extern const GameEntry driver_iganinju;
extern const GameEntry driver_kickoff;
extern const GameEntry driver_lomakai;
extern const GameEntry driver_makaiden;
extern const GameEntry driver_p47;
extern const GameEntry driver_p47j;
extern const GameEntry driver_peekaboo;
extern const GameEntry driver_plusalph;
extern const GameEntry driver_rodland;
extern const GameEntry driver_rodlandj;
extern const GameEntry driver_stdragon;
extern const GameEntry driver_soldamj;
extern const GameEntry driver_tshingen;
extern const GameEntry driver_cischeat;
extern const GameEntry driver_f1gpstar;
// Video System
extern const GameEntry driver_pspikes;
extern const GameEntry driver_svolly91;
extern const GameEntry driver_turbofrc;
extern const GameEntry driver_aerofgt;
extern const GameEntry driver_aerofgtb;
extern const GameEntry driver_aerofgtc;
extern const GameEntry driver_unkvsys;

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
    // Scramble, Super Cobra, Frogger and Amidar families
    &driver_scramble,
    &driver_scrambls,
    &driver_atlantis,
    &driver_atlants2,
    &driver_theend,
    &driver_theends,
    &driver_froggers,
    &driver_amidars,
    &driver_triplep,
    &driver_knockout,
    &driver_mariner,
    &driver_ckongs,
    &driver_mars,
    &driver_devilfsh,
    &driver_newsin7,
    &driver_hotshock,
    &driver_hunchbks,
    &driver_scobra,
    &driver_scobras,
    &driver_scobrab,
    &driver_stratgyx,
    &driver_stratgys,
    &driver_armorcar,
    &driver_armorca2,
    &driver_moonwar2,
    &driver_monwar2a,
    &driver_spdcoin,
    &driver_darkplnt,
    &driver_tazmania,
    &driver_tazmani2,
    &driver_calipso,
    &driver_anteater,
    &driver_rescue,
    &driver_minefld,
    &driver_losttomb,
    &driver_losttmbh,
    &driver_superbon,
    &driver_hustler,
    &driver_billiard,
    &driver_hustlerb,
    &driver_frogger,
    &driver_frogseg1,
    &driver_frogseg2,
    &driver_froggrmc,
    &driver_amidar,
    &driver_amidaru,
    &driver_amidaro,
    &driver_amigo,
    &driver_turtles,
    &driver_turpin,
    &driver_600,
    // Rally-X family
    &driver_rallyx,
    &driver_rallyxm,
    &driver_nrallyx,
    // Loco-Motion family
    &driver_locomotn,
    &driver_gutangtn,
    &driver_cottong,
    &driver_jungler,
    &driver_junglers,
    &driver_commsega,
    // Time Pilot family
    &driver_timeplt,
    &driver_timepltc,
    &driver_spaceplt,
    &driver_psurge,
    // Gottlieb family
    &driver_reactor,
    &driver_mplanets,
    &driver_qbert,
    &driver_qbertjp,
    &driver_sqbert,
    &driver_qbertqub,
    &driver_krull,
    &driver_mach3,
    &driver_usvsthem,
    &driver_3stooges,
    &driver_curvebal,
    // Midway MCR boards
    &driver_solarfox,
    &driver_kick,
    &driver_kicka,
    &driver_shollow,
    &driver_shollow2,
    &driver_tron,
    &driver_tron2,
    &driver_kroozr,
    &driver_domino,
    &driver_wacko,
    &driver_twotiger,
    &driver_journey,
    &driver_tapper,
    &driver_tappera,
    &driver_sutapper,
    &driver_rbtapper,
    &driver_timber,
    &driver_destderb,
    &driver_destderm,
    &driver_sarge,
    &driver_rampage,
    &driver_rampage2,
    &driver_powerdrv,
    &driver_maxrpm,
    &driver_spyhunt,
    &driver_turbotag,
    &driver_crater,
    &driver_dotron,
    &driver_dotrone,
    &driver_xenophob,
    &driver_spyhunt2,
    &driver_blasted,
    &driver_archrivl,
    &driver_archriv2,
    &driver_trisport,
    &driver_pigskin,
    &driver_zwackery,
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
    // Pac-Land
    &driver_pacland,
    &driver_pacland2,
    &driver_pacland3,
    &driver_paclandm,
    // The Pole Position board
    &driver_polepos,
    &driver_poleposa,
    &driver_polepos1,
    &driver_topracer,
    &driver_polepos2,
    &driver_poleps2a,
    &driver_poleps2b,
    &driver_poleps2c,
    // Namco System 86
    &driver_hopmappy,
    &driver_skykiddx,
    &driver_skykiddo,
    &driver_roishtar,
    &driver_genpeitd,
    &driver_rthunder,
    &driver_rthundro,
    &driver_wndrmomo,
    // Namco M6809 boards
    &driver_superpac,
    &driver_superpcm,
    &driver_pacnpal,
    &driver_pacnchmp,
    &driver_grobda,
    &driver_grobda2,
    &driver_grobda3,
    &driver_mappy,
    &driver_mappyjp,
    &driver_digdug2,
    &driver_digdug2a,
    &driver_motos,
    &driver_todruaga,
    &driver_todruagb,
    &driver_phozon,
    &driver_gaplus,
    &driver_gaplusa,
    &driver_galaga3,
    &driver_galaga3a,
    // Sky Kid and Baraduke boards
    &driver_skykid,
    &driver_drgnbstr,
    &driver_baraduke,
    &driver_metrocrs,
    // Nichibutsu and Tehkan Z80 boards
    &driver_flyboy,
    &driver_flyboyb,
    &driver_fastfred,
    &driver_jumpcoas,
    &driver_cclimber,
    &driver_cclimbrj,
    &driver_ccboot,
    &driver_ccboot2,
    &driver_ckong,
    &driver_ckonga,
    &driver_ckongjeu,
    &driver_ckongo,
    &driver_ckongalc,
    &driver_monkeyd,
    &driver_rpatrolb,
    &driver_silvland,
    &driver_yamato,
    &driver_yamato2,
    &driver_swimmer,
    &driver_swimmera,
    &driver_guzzler,
    &driver_wiping,
    &driver_rugrats,
    &driver_cop01,
    &driver_cop01a,
    // Taito 68000 boards with the Rastan link
    &driver_rastan,
    &driver_rastanu,
    &driver_rastanu2,
    &driver_rastsaga,
    &driver_rainbow,
    &driver_rainbowe,
    &driver_jumping,
    &driver_superman,
    &driver_ssi,
    &driver_majest12,
    &driver_liquidk,
    &driver_liquidku,
    &driver_mizubaku,
    &driver_growl,
    &driver_growlu,
    &driver_runark,
    // Nichibutsu YM boards
    &driver_terracre,
    &driver_terracrb,
    &driver_terracra,
    &driver_galivan,
    &driver_galivan2,
    &driver_dangar,
    &driver_dangar2,
    &driver_dangarb,
    &driver_ninjemak,
    &driver_youma,
    &driver_twincobr,
    &driver_twincobu,
    &driver_ktiger,
    &driver_fshark,
    &driver_skyshark,
    &driver_hishouza,
    &driver_fsharkbt,
    &driver_wardner,
    &driver_pyros,
    &driver_wardnerj,
    &driver_terraf,
    &driver_terrafu,
    &driver_kodure,
    &driver_armedf,
    &driver_cclimbr2,
    &driver_shadowld,
    &driver_youkaidk,
    &driver_yokaidko,
    &driver_dspirit,
    &driver_dspirito,
    &driver_blazer,
    &driver_quester,
    &driver_pacmania,
    &driver_pacmanij,
    &driver_galaga88,
    &driver_galag88b,
    &driver_galag88j,
    &driver_ws,
    &driver_berabohm,
    &driver_mmaze,
    &driver_bakutotu,
    &driver_wldcourt,
    &driver_splatter,
    &driver_faceoff,
    &driver_rompers,
    &driver_romperso,
    &driver_blastoff,
    &driver_ws89,
    &driver_dangseed,
    &driver_ws90,
    &driver_pistoldm,
    &driver_soukobdx,
    &driver_puzlclub,
    &driver_tankfrce,
    &driver_tankfrcj,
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
    // dec0 boards
    &driver_hbarrel,
    &driver_hbarrelw,
    &driver_baddudes,
    &driver_drgninja,
    &driver_robocop,
    &driver_robocopu,
    &driver_robocpu0,
    &driver_robocopb,
    &driver_hippodrm,
    &driver_ffantasy,
    &driver_slyspy,
    &driver_slyspy2,
    &driver_secretag,
    &driver_midres,
    &driver_midresu,
    &driver_midresj,
    &driver_bouldash,
    // Stadium Hero
    &driver_stadhero,
    // Mad Motor
    &driver_madmotor,
    // Act-Fancer board
    &driver_actfancr,
    &driver_actfanc1,
    &driver_actfancj,
    &driver_triothep,
    // Data East 68000 boards II
    &driver_vaportra,
    &driver_kuhga,
    &driver_cbuster,
    &driver_cbusterw,
    &driver_cbusterj,
    &driver_twocrude,
    &driver_darkseal,
    &driver_darksea1,
    &driver_darkseaj,
    &driver_gatedoom,
    &driver_gatedom1,
    &driver_supbtime,
    &driver_tumblep,
    &driver_tumblepj,
    &driver_tumblepb,
    &driver_tumblep2,
    &driver_cninja,
    &driver_cninja0,
    &driver_cninjau,
    &driver_joemac,
    &driver_stoneage,
    // 8080 black-and-white boards
    &driver_seawolf,
    &driver_gunfight,
    &driver_tornbase,
    &driver_280zzzap,
    &driver_maze,
    &driver_boothill,
    &driver_checkmat,
    &driver_desertgu,
    &driver_dplay,
    &driver_einnings,
    &driver_lagunar,
    &driver_gmissile,
    &driver_m4,
    &driver_clowns,
    &driver_shuffle,
    &driver_dogpatch,
    &driver_spcenctr,
    &driver_phantom2,
    &driver_bowler,
    &driver_invaders,
    &driver_blueshrk,
    &driver_invad2ct,
    &driver_invdpt2m,
    &driver_invadpt2,
    &driver_earthinv,
    &driver_spaceatt,
    &driver_sinvemag,
    &driver_alieninv,
    &driver_sitv,
    &driver_sicv,
    &driver_sisv,
    &driver_sisv2,
    &driver_spceking,
    &driver_spcewars,
    &driver_spacewr3,
    &driver_invaderl,
    &driver_jspecter,
    &driver_cosmicmo,
    &driver_invrvnge,
    &driver_invrvnga,
    &driver_spclaser,
    &driver_laser,
    &driver_spcewarl,
    &driver_galxwars,
    &driver_starw,
    &driver_lrescue,
    &driver_grescue,
    &driver_desterth,
    &driver_rollingc,
    &driver_schaser,
    &driver_lupin3,
    &driver_polaris,
    &driver_polarisa,
    &driver_ozmawars,
    &driver_solfight,
    &driver_spaceph,
    &driver_ballbomb,
    &driver_yosakdon,
    &driver_bandido,
    &driver_helifire,
    &driver_helifira,
    &driver_spacefev,
    &driver_sfeverbw,
    // M79 Ambush
    &driver_m79amb,
    // Z80 black-and-white boards
    &driver_astinvad,
    &driver_kamikaze,
    &driver_spaceint,
    // Irem M62 family
    &driver_kungfum,
    &driver_kungfud,
    &driver_spartanx,
    &driver_kungfub,
    &driver_kungfub2,
    &driver_battroad,
    &driver_ldrun,
    &driver_ldruna,
    &driver_ldrun2,
    &driver_ldrun3,
    &driver_ldrun4,
    &driver_lotlot,
    &driver_kidniki,
    &driver_yanchamr,
    &driver_spelunkr,
    &driver_spelunk2,
    &driver_mpatrol,
    &driver_mpatrolw,
    &driver_mranger,
    &driver_yard,
    &driver_vsyard,
    &driver_vsyard2,
    &driver_troangel,
    &driver_travrusa,
    &driver_motorace,
    // Mr. Do! family
    &driver_mrdo,
    &driver_mrdot,
    &driver_mrdofix,
    &driver_mrlo,
    &driver_mrdu,
    &driver_mrdoy,
    &driver_yankeedo,
    // Lady Bug family
    &driver_ladybug,
    &driver_ladybugb,
    &driver_snapjack,
    &driver_cavenger,
    // Do! Castle family
    &driver_docastle,
    &driver_docastl2,
    &driver_douni,
    &driver_dorunrun,
    &driver_dorunru2,
    &driver_dorunruc,
    &driver_spiero,
    &driver_dowild,
    &driver_jjack,
    &driver_kickridr,
    // Taito SJ family
    &driver_spaceskr,
    &driver_junglek,
    &driver_junglkj2,
    &driver_jungleh,
    &driver_alpine,
    &driver_alpinea,
    &driver_timetunl,
    &driver_wwestern,
    &driver_wwester1,
    &driver_frontlin,
    &driver_elevator,
    &driver_elevatob,
    &driver_tinstar,
    &driver_waterski,
    &driver_bioatack,
    &driver_sfposeid,
    &driver_hwrace,
    &driver_kikstart,
    // Birdie King 2
    &driver_bking2,
    // The Legend of Kage
    &driver_lkage,
    &driver_lkageb,
    // Return of the Invaders
    &driver_retofinv,
    &driver_retofin1,
    &driver_retofin2,
    // Samurai Nihon-ichi
    &driver_tsamurai,
    &driver_tsamura2,
    &driver_nunchaku,
    &driver_yamagchi,
    // Crazy Balloon
    &driver_crbaloon,
    &driver_crbalon2,
    // Cheeky Mouse
    &driver_cheekyms,
    // Cosmic boards
    &driver_cosmicg,
    &driver_cosmica,
    &driver_cosmica2,
    &driver_panic,
    &driver_panica,
    &driver_panicger,
    &driver_magspot2,
    &driver_devzone,
    &driver_nomnlnd,
    &driver_nomnlndg,
    // Sky Chuter
    &driver_skychut,
    // Astrocade board
    &driver_wow,
    &driver_robby,
    &driver_gorf,
    &driver_gorfpgm1,
    &driver_spacezap,
    &driver_seawolf2,
    &driver_ebases,
    // Irem M72 family
    &driver_rtype,
    &driver_rtypeu,
    &driver_rtypeb,
    &driver_bchopper,
    &driver_mrheli,
    &driver_nspirit,
    &driver_nspiritj,
    &driver_imgfight,
    &driver_loht,
    &driver_xmultipl,
    &driver_dbreed,
    &driver_rtype2,
    &driver_rtype2j,
    &driver_majtitle,
    &driver_hharry,
    &driver_hharryu,
    &driver_dkgensan,
    &driver_gallop,
    // Vigilante and Shisensho
    &driver_vigilant,
    &driver_vigilntu,
    &driver_vigilntj,
    &driver_kikcubic,
    &driver_sichuan2,
    &driver_sichuana,
    &driver_shisen,
    // Irem M92 family
    &driver_bmaster,
    &driver_lethalth,
    &driver_thndblst,
    &driver_gunforce,
    &driver_gunforcu,
    &driver_hook,
    &driver_hooku,
    &driver_mysticri,
    &driver_gunhohki,
    &driver_uccops,
    &driver_uccopsj,
    &driver_rtypeleo,
    &driver_majtitl2,
    &driver_skingame,
    &driver_skingam2,
    &driver_inthunt,
    &driver_kaiteids,
    &driver_psoldier,
    // Irem M107 family
    &driver_dsoccr94,
    // Nintendo boards
    &driver_radarscp,
    &driver_dkong,
    &driver_dkongjp,
    &driver_dkongjpo,
    &driver_dkongjr,
    &driver_dkngjrjp,
    &driver_dkjrjp,
    &driver_dkjrbl,
    &driver_dkong3,
    &driver_dkong3j,
    &driver_hunchbkd,
    &driver_herbiedk,
    &driver_mario,
    &driver_mariojp,
    &driver_masao,
    &driver_popeye,
    &driver_popeye2,
    &driver_popeyebl,
    &driver_punchout,
    &driver_spnchout,
    &driver_spnchotj,
    &driver_armwrest,
    // Early Capcom Z80 and 6809 boards
    &driver_1942,
    &driver_1942a,
    &driver_1942b,
    &driver_exedexes,
    &driver_savgbees,
    &driver_vulgus,
    &driver_vulgus2,
    &driver_vulgusj,
    &driver_sonson,
    &driver_higemaru,
    &driver_commando,
    &driver_commandu,
    &driver_commandj,
    &driver_spaceinv,
    &driver_gunsmoke,
    &driver_gunsmrom,
    &driver_gunsmoka,
    &driver_gunsmokj,
    // Sega System 1
    &driver_starjack,
    &driver_starjacs,
    &driver_regulus,
    &driver_regulusu,
    &driver_upndown,
    &driver_mrviking,
    &driver_mrvikinj,
    &driver_swat,
    &driver_flicky,
    &driver_flicky2,
    &driver_bullfgtj,
    &driver_pitfall2,
    &driver_pitfallu,
    &driver_seganinj,
    &driver_seganinu,
    &driver_nprinces,
    &driver_nprincsu,
    &driver_nprincsb,
    &driver_imsorry,
    &driver_imsorryj,
    &driver_teddybb,
    &driver_hvymetal,
    &driver_myhero,
    &driver_myheroj,
    &driver_myherok,
    &driver_shtngmst,
    &driver_chplft,
    &driver_chplftb,
    &driver_chplftbl,
    &driver_4dwarrio,
    &driver_brain,
    &driver_wboy,
    &driver_wboy2,
    &driver_wboy3,
    &driver_wboy4,
    &driver_wboyu,
    &driver_wboy4u,
    &driver_wbdeluxe,
    &driver_gardia,
    &driver_gardiab,
    &driver_blockgal,
    &driver_blckgalb,
    &driver_tokisens,
    &driver_wbml,
    &driver_wbmlj,
    &driver_wbmlj2,
    &driver_wbmlju,
    &driver_dakkochn,
    &driver_ufosensi,
    // Zaxxon and Congo Bongo
    &driver_zaxxon,
    &driver_zaxxon2,
    &driver_zaxxonb,
    &driver_szaxxon,
    &driver_futspy,
    &driver_razmataz,
    &driver_congo,
    &driver_tiptop,
    // VIC Dual
    &driver_depthch,
    &driver_safari,
    &driver_frogs,
    &driver_sspaceat,
    &driver_sspacatc,
    &driver_headon,
    &driver_headonb,
    &driver_headon2,
    &driver_invho2,
    &driver_samurai,
    &driver_invinco,
    &driver_invds,
    &driver_tranqgun,
    &driver_spacetrk,
    &driver_sptrekct,
    &driver_carnival,
    &driver_carnvckt,
    &driver_digger,
    &driver_pulsar,
    &driver_heiankyo,
    // Blockade
    &driver_blockade,
    &driver_comotion,
    &driver_blasto,
    &driver_hustle,
    // Capcom boards III: 1943
    &driver_1943,
    &driver_1943j,
    &driver_1943kai,
    // Capcom boards III: Black Tiger
    &driver_blktiger,
    &driver_bktigerb,
    &driver_blkdrgon,
    &driver_blkdrgnb,
    // Capcom boards III: Pang family
    &driver_mgakuen,
    &driver_mgakuen2,
    &driver_pkladies,
    &driver_dokaben,
    &driver_pang,
    &driver_pangb,
    &driver_bbros,
    &driver_pompingw,
    &driver_cworld,
    &driver_hatena,
    &driver_spang,
    &driver_sbbros,
    &driver_marukin,
    &driver_qtono1,
    &driver_qsangoku,
    &driver_block,
    &driver_blockj,
    &driver_blockbl,
    // Capcom boards III: Capcom Baseball
    &driver_cbasebal,
    // Capcom boards III: Capcom Bowling
    &driver_capbowl,
    &driver_capbowl2,
    &driver_clbowl,
    &driver_bowlrama,
    // Capcom boards II
    &driver_gng,
    &driver_gnga,
    &driver_gngt,
    &driver_makaimur,
    &driver_makaimuc,
    &driver_makaimug,
    &driver_diamond,
    &driver_lwings,
    &driver_lwings2,
    &driver_lwingsjp,
    &driver_sectionz,
    &driver_sctionza,
    &driver_trojan,
    &driver_trojanr,
    &driver_trojanj,
    &driver_avengers,
    &driver_avenger2,
    &driver_srumbler,
    &driver_srumblr2,
    &driver_rushcrsh,
    &driver_sidearms,
    &driver_sidearmr,
    &driver_sidearjp,
    &driver_turtship,
    &driver_dyger,
    // Sega G80 vector family
    &driver_spacfury,
    &driver_spacfura,
    &driver_zektor,
    &driver_tacscan,
    &driver_elim2,
    &driver_elim2a,
    &driver_elim4,
    &driver_startrek,
    &driver_spacewar,
    &driver_barrier,
    &driver_starhawk,
    &driver_starcas,
    &driver_starcas1,
    &driver_tailg,
    &driver_ripoff,
    &driver_speedfrk,
    &driver_sundance,
    &driver_warrior,
    &driver_armora,
    &driver_solarq,
    &driver_demon,
    &driver_wotw,
    &driver_boxingb,
    // Sega G80 raster family
    &driver_astrob,
    &driver_astrob1,
    &driver_005,
    &driver_monsterb,
    &driver_spaceod,
    &driver_pignewt,
    &driver_pignewta,
    &driver_sindbadm,
    // Turbo family
    &driver_turbo,
    &driver_turboa,
    &driver_turbob,
    // Super Locomotive family
    &driver_suprloco,
    // Champion Baseball family
    &driver_champbas,
    &driver_champbb2,
    // Appoooh family
    &driver_appoooh,
    // Bank Panic family
    &driver_bankp,
    // Dottori Kun family
    &driver_dotrikun,
    &driver_dotriku2,
    // The NewZealand Story boards
    &driver_extrmatn,
    &driver_arkanoi2,
    &driver_ark2us,
    &driver_ark2jp,
    &driver_plumppop,
    &driver_drtoppel,
    &driver_chukatai,
    &driver_tnzs,
    &driver_tnzsb,
    &driver_tnzs2,
    &driver_insectx,
    &driver_kageki,
    &driver_kagekij,
    // The Taito L system
    &driver_fhawk,
    &driver_raimais,
    &driver_champwr,
    &driver_champwru,
    &driver_champwrj,
    &driver_puzznic,
    &driver_plotting,
    &driver_palamed,
    &driver_horshoes,
    &driver_cachat,
    // The Kyugo board
    &driver_gyrodine,
    &driver_sonofphx,
    &driver_repulse,
    &driver_99lstwar,
    &driver_99lstwra,
    &driver_flashgal,
    &driver_srdmissn,
    &driver_airwolf,
    &driver_skywolf,
    &driver_skywolf2,
    // The Slap Fight and Tiger Heli boards
    &driver_tigerh,
    &driver_tigerh2,
    &driver_tigerhj,
    &driver_tigerhb1,
    &driver_tigerhb2,
    &driver_slapfigh,
    &driver_slapbtjp,
    &driver_slapbtuk,
    &driver_alcon,
    &driver_getstar,
    &driver_getstarj,
    &driver_getstarb,
    // Williams boards
    &driver_defender,
    &driver_defendg,
    &driver_defendw,
    &driver_defcmnd,
    &driver_defence,
    &driver_mayday,
    &driver_maydaya,
    &driver_colony7,
    &driver_colony7a,
    &driver_stargate,
    &driver_robotron,
    &driver_robotryo,
    &driver_joust,
    &driver_joustr,
    &driver_joustwr,
    &driver_bubbles,
    &driver_bubblesr,
    &driver_splat,
    &driver_sinistar,
    &driver_sinista1,
    &driver_sinista2,
    &driver_blaster,
    &driver_mysticm,
    &driver_tshoot,
    &driver_inferno,
    &driver_joust2,
    // Qix boards
    &driver_qix,
    &driver_qixa,
    &driver_qixb,
    &driver_qix2,
    &driver_sdungeon,
    &driver_elecyoyo,
    &driver_elecyoy2,
    &driver_kram,
    &driver_kram2,
    &driver_zookeep,
    &driver_zookeep2,
    &driver_zookeep3,
    // Burger Time family
    &driver_btime,
    &driver_btime2,
    &driver_btimem,
    &driver_cookrace,
    &driver_lnc,
    &driver_wtennis,
    &driver_mmonkey,
    &driver_brubber,
    &driver_bnj,
    &driver_caractn,
    &driver_zoar,
    &driver_disco,
    // Astro Fighter board
    &driver_astrof,
    &driver_astrof2,
    &driver_astrof3,
    &driver_tomahawk,
    &driver_tomahaw5,
    // Karate Champ board
    &driver_kchamp,
    &driver_karatedo,
    &driver_kchampvs,
    &driver_karatevs,
    // Fire Trap board
    &driver_firetrap,
    &driver_firetpbl,
    // Taito Z80 boards II
    &driver_gsword,
    &driver_gladiatr,
    &driver_ogonsiro,
    &driver_bublbobl,
    &driver_bublbobr,
    &driver_bubbobr1,
    &driver_boblbobl,
    &driver_sboblbob,
    &driver_tokio,
    &driver_tokiob,
    &driver_arkanoid,
    &driver_arknoidu,
    &driver_arknoidj,
    &driver_arkbl2,
    &driver_arkatayt,
    &driver_arkbloc2,
    &driver_arkangc,
    &driver_kicknrun,
    &driver_mexico86,
    &driver_kikikai,
    &driver_superqix,
    &driver_sqixbl,
    &driver_minivadr,
    // Break Thru family
    &driver_brkthru,
    &driver_brkthruj,
    &driver_darwin,
    // Shoot Out family
    &driver_shootout,
    &driver_shootouj,
    &driver_shootoub,
    // Side Pocket family
    &driver_sidepckt,
    &driver_sidepctj,
    &driver_sidepctb,
    // Express Raider family
    &driver_exprraid,
    &driver_wexpress,
    &driver_wexpresb,
    // Pocket Gal family
    &driver_pcktgal,
    &driver_pcktgalb,
    &driver_pcktgal2,
    &driver_spool3,
    &driver_spool3i,
    // Data East 8-bit boards
    &driver_cobracom,
    &driver_cobracmj,
    &driver_ghostb,
    &driver_ghostb3,
    &driver_meikyuh,
    &driver_srdarwin,
    &driver_gondo,
    &driver_makyosen,
    &driver_oscar,
    &driver_oscarj,
    &driver_lastmiss,
    &driver_lastmss2,
    &driver_shackled,
    &driver_breywood,
    &driver_csilver,
    &driver_garyoret,
    // The Senjyo and Star Force board
    &driver_senjyo,
    &driver_starforc,
    &driver_starfore,
    &driver_megaforc,
    &driver_baluba,
    // The Bomb Jack and Pinball Action boards
    &driver_bombjack,
    &driver_bombjac2,
    &driver_pbaction,
    &driver_pbactio2,
    // The Tehkan World Cup board
    &driver_tehkanwc,
    &driver_gridiron,
    &driver_teedoff,
    // The Solomon's Key board
    &driver_solomon,
    // The Meadows and Lazer Command boards
    &driver_deadeye,
    &driver_gypsyjug,
    &driver_lazercmd,
    &driver_medlanes,
    // The Rygar, Silkworm and Gemini Wing boards
    &driver_rygar,
    &driver_rygar2,
    &driver_rygarj,
    &driver_gemini,
    &driver_silkworm,
    &driver_silkwrm2,
    // The World Cup 90 board and its bootleg
    &driver_wc90,
    &driver_wc90b,
    // Konami boards I
    &driver_pooyan,
    &driver_pooyans,
    &driver_pootan,
    &driver_tutankhm,
    &driver_tutankst,
    &driver_junofrst,
    &driver_megazone,
    &driver_megaznik,
    &driver_pandoras,
    &driver_gyruss,
    &driver_gyrussce,
    &driver_venus,
    // The Track & Field board and its relatives
    &driver_trackfld,
    &driver_trackflc,
    &driver_hyprolym,
    &driver_hyprolyb,
    &driver_hyperspt,
    &driver_hpolym84,
    &driver_roadf,
    &driver_roadf2,
    &driver_sbasketb,
    &driver_yiear,
    &driver_yiear2,
    // The Tetris board
    &driver_atetris,
    &driver_atetrisa,
    &driver_atetrisb,
    &driver_atetcktl,
    &driver_atetckt2,
    // Atari System 2
    &driver_paperboy,
    &driver_720,
    &driver_720b,
    &driver_ssprint,
    &driver_csprint,
    &driver_apb,
    &driver_apb2,
    // Atari System 1
    &driver_marble,
    &driver_marble2,
    &driver_marblea,
    &driver_peterpak,
    &driver_indytemp,
    &driver_indytem2,
    &driver_indytem3,
    &driver_indytem4,
    &driver_roadrunn,
    &driver_roadblst,
    // The Gauntlet board
    &driver_gauntlet,
    &driver_gauntir1,
    &driver_gauntir2,
    &driver_gaunt2p,
    &driver_gaunt2,
    &driver_vindctr2,
    // Toobin'
    &driver_toobin,
    &driver_toobin2,
    &driver_toobinp,
    // Vindicators
    &driver_vindictr,
    // Klax
    &driver_klax,
    &driver_klax2,
    &driver_klax3,
    &driver_klaxj,
    // Blasteroids
    &driver_blstroid,
    &driver_blstroi2,
    // Xybots
    &driver_xybots,
    // Escape from the Planet of the Robot Monsters
    &driver_eprom,
    &driver_eprom2,
    // Skull & Crossbones
    &driver_skullxbo,
    &driver_skullxb2,
    // Bad Lands
    &driver_badlands,
    // The Midway TMS34010 boards
    &driver_narc,
    &driver_narc3,
    &driver_smashtv,
    &driver_smashtv6,
    &driver_smashtv5,
    &driver_smashtv4,
    &driver_totcarn,
    &driver_totcarnp,
    &driver_mk,
    &driver_mk2,
    &driver_mk2r32,
    &driver_mk2r14,
    &driver_hiimpact,
    &driver_shimpact,
    &driver_trog,
    &driver_trog3,
    &driver_trogp,
    &driver_strkforc,
    &driver_mkla1,
    &driver_mkla2,
    &driver_mkla3,
    &driver_mkla4,
    &driver_term2,
    &driver_nbajam,
    &driver_nbajamr2,
    &driver_nbajamte,
    // Konami boards III
    &driver_rocnrope,
    &driver_rocnropk,
    &driver_circusc,
    &driver_circusc2,
    &driver_circuscc,
    &driver_circusce,
    &driver_tp84,
    &driver_tp84a,
    &driver_mikie,
    &driver_mikiej,
    &driver_mikiehs,
    // Konami boards IV
    &driver_gberet,
    &driver_rushatck,
    &driver_gberetb,
    &driver_mrgoemon,
    &driver_kicker,
    &driver_shaolins,
    &driver_pingpong,
    &driver_jailbrek,
    // Konami boards V
    &driver_jackal,
    &driver_topgunr,
    &driver_jackalj,
    &driver_topgunbl,
    &driver_finalizr,
    &driver_finalizb,
    &driver_ironhors,
    &driver_dairesya,
    &driver_farwest,
    &driver_ddribble,
    // Konami-CPU boards I
    &driver_blockhl,
    &driver_quarth,
    &driver_aliens,
    &driver_aliens2,
    &driver_aliensu,
    &driver_aliensj,
    &driver_surpratk,
    // Konami-CPU boards II
    &driver_gbusters,
    &driver_crazycop,
    &driver_crimfght,
    &driver_crimfgt2,
    &driver_crimfgtj,
    &driver_scontra,
    &driver_scontraj,
    &driver_thunderx,
    &driver_thnderxj,
    &driver_spy,
    &driver_bottom9,
    &driver_bottom9n,
    &driver_mainevt,
    &driver_mainevt2,
    &driver_ringohja,
    &driver_devstors,
    &driver_devstor2,
    &driver_devstor3,
    &driver_garuka,
    &driver_88games,
    &driver_konami88,
    &driver_hypsptsp,
    &driver_ajax,
    &driver_ajaxj,
    // Exterminator
    &driver_exterm,
    // Atari vector boards I
    &driver_asteroid,
    &driver_asteroi1,
    &driver_asteroib,
    &driver_astdelux,
    &driver_astdelu1,
    &driver_llander,
    &driver_llander1,
    &driver_bwidow,
    &driver_gravitar,
    &driver_gravitr2,
    &driver_spacduel,
    // Konami K007121/K007342 boards I
    &driver_contra,
    &driver_contrab,
    &driver_contraj,
    &driver_contrajb,
    &driver_gryzor,
    &driver_rockrage,
    &driver_rockragj,
    &driver_combasc,
    &driver_combasct,
    &driver_combascj,
    &driver_bootcamp,
    &driver_combascb,
    // Sun Electronics bitmap boards
    &driver_fnkyfish,
    &driver_kangaroo,
    &driver_kangaroa,
    &driver_kangarob,
    &driver_arabian,
    &driver_arabiana,
    // Exidy Circus family
    &driver_circus,
    &driver_robotbwl,
    &driver_crash,
    &driver_ripcord,
    // Star Fire board
    &driver_starfire,
    &driver_fireone,
    // Exidy 440
    &driver_crossbow,
    &driver_cheyenne,
    &driver_combat,
    &driver_cracksht,
    &driver_claypign,
    &driver_chiller,
    &driver_topsecex,
    &driver_hitnmiss,
    &driver_hitnmis2,
    &driver_whodunit,
    &driver_showdown,
    // Exidy 6502 boards
    &driver_sidetrac,
    &driver_targ,
    &driver_spectar,
    &driver_spectar1,
    &driver_mtrap,
    &driver_mtrap3,
    &driver_mtrap4,
    &driver_venture,
    &driver_venture2,
    &driver_venture4,
    &driver_pepper2,
    &driver_hardhat,
    &driver_fax,
    // Atari vector boards II
    &driver_bzone,
    &driver_bzone2,
    &driver_redbaron,
    &driver_tempest,
    &driver_tempest1,
    &driver_tempest2,
    &driver_temptube,
    &driver_mhavoc,
    &driver_mhavoc2,
    &driver_mhavocrv,
    &driver_mhavocp,
    &driver_liberatr,
    &driver_liberat2,
    &driver_starwars,
    &driver_starwar1,
    &driver_esb,
    // Small Atari raster boards
    &driver_missile,
    &driver_missile2,
    &driver_suprmatk,
    &driver_sprint1,
    &driver_sprint2,
    &driver_nitedrvr,
    &driver_sbrkout,
    &driver_dominos,
    &driver_canyon,
    &driver_canbprot,
    &driver_bsktball,
    &driver_atarifb,
    &driver_atarifb1,
    &driver_atarifb4,
    &driver_abaseb,
    &driver_abaseb2,
    &driver_soccer,
    &driver_copsnrob,
    &driver_avalnche,
    &driver_subs,
    &driver_skydiver,
    &driver_warlord,
    // Atari 6502 raster boards
    &driver_centiped,
    &driver_centipd2,
    &driver_centipdb,
    &driver_centipb2,
    &driver_milliped,
    &driver_qwakprot,
    &driver_ccastles,
    &driver_ccastle2,
    &driver_cloak,
    &driver_cloud9,
    &driver_jedi,
    // SNK three-Z80 boards
    &driver_marvins,
    &driver_madcrash,
    &driver_vangrd2,
    &driver_aso,
    &driver_hal21,
    &driver_hal21j,
    // SNK 6502 boards
    &driver_sasuke,
    &driver_satansat,
    &driver_zarzon,
    &driver_vanguard,
    &driver_vangrdce,
    &driver_fantasy,
    &driver_fantasyj,
    &driver_pballoon,
    &driver_nibbler,
    &driver_nibblera,
    &driver_lasso,
    &driver_joyfulr,
    &driver_mnchmobl,
    // Konami K007121/K007342 boards II
    &driver_mx5000,
    &driver_flkatck,
    &driver_battlnts,
    &driver_battlntj,
    &driver_thehustl,
    &driver_thehustj,
    &driver_bladestl,
    &driver_bladstle,
    &driver_fastlane,
    &driver_labyrunr,
    &driver_hcastle,
    &driver_hcastlea,
    &driver_hcastlej,
    // Technos and Stern boards
    &driver_berzerk,
    &driver_berzerk1,
    &driver_frenzy,
    &driver_renegade,
    &driver_kuniokun,
    &driver_kuniokub,
    &driver_xsleena,
    &driver_xsleenab,
    &driver_solarwar,
    &driver_matmania,
    &driver_excthour,
    &driver_maniach,
    &driver_maniach2,
    &driver_ninjakd2,
    &driver_ninjak2a,
    &driver_ninjak2b,
    &driver_rdaction,
    &driver_mnight,
    &driver_arkarea,
    &driver_ddragon,
    &driver_ddragonb,
    &driver_ddragon2,
    // UPL Nova 2001 and Penguin-Kun Wars boards
    &driver_nova2001,
    &driver_nov2001u,
    &driver_pkunwar,
    &driver_pkunwarj,
    // Technos Mysterious Stones and Bogey Manor boards
    &driver_mystston,
    &driver_bogeyman,
    // Technos Tag Team and Syusse Oozumou boards
    &driver_bigprowr,
    &driver_tagteam,
    &driver_ssozumo,
    // Technos Battle Lane board
    &driver_battlane,
    &driver_battlan2,
    &driver_battlan3,
    // Route 16 and Stratovox boards
    &driver_route16,
    &driver_route16b,
    &driver_stratvox,
    &driver_stratvxb,
    &driver_speakres,
    // Zaccaria board
    &driver_monymony,
    &driver_jackrabt,
    &driver_jackrab2,
    &driver_jackrabs,
    // GamePlan board
    &driver_kaos,
    &driver_killcom,
    &driver_megatack,
    &driver_challeng,
    // Jack the Giantkiller board
    &driver_jack,
    &driver_jack2,
    &driver_jack3,
    &driver_treahunt,
    &driver_zzyzzyxx,
    &driver_zzyzzyx2,
    &driver_brix,
    &driver_freeze,
    &driver_sucasino,
    // The Pit board
    &driver_roundup,
    &driver_fitter,
    &driver_thepit,
    &driver_portman,
    &driver_suprmous,
    &driver_suprmou2,
    &driver_machomou,
    &driver_intrepid,
    &driver_intrepi2,
    // Bagman board
    &driver_bagman,
    &driver_bagnard,
    &driver_bagmans,
    &driver_bagmans2,
    &driver_sbagman,
    &driver_sbagmans,
    &driver_pickin,
    // Wiz and Stinger boards
    &driver_stinger,
    &driver_scion,
    &driver_scionc,
    &driver_wiz,
    &driver_wizt,
    // Orca Marine Boy board
    &driver_marineb,
    &driver_changes,
    &driver_looper,
    &driver_springer,
    &driver_hoccer,
    &driver_hoccer2,
    &driver_wanted,
    &driver_hopprobo,
    // Orca Espial board
    &driver_espial,
    &driver_espiale,
    // Orca Funky Bee board
    &driver_funkybee,
    &driver_skylancr,
    // Orca Zodiack board
    &driver_zodiack,
    &driver_dogfight,
    &driver_moguchan,
    &driver_percuss,
    // Single 8-bit boards II
    &driver_airbustr,
    &driver_psychic5,
    &driver_exerion,
    &driver_exeriont,
    &driver_exerionb,
    &driver_formatz,
    &driver_aeroboto,
    &driver_citycon,
    &driver_citycona,
    &driver_cruisin,
    &driver_pinbo,
    &driver_pinbos,
    &driver_stactics,
    &driver_spiders,
    &driver_spiders2,
    // Seibu boards (Raiden, Dynamite Duke, Street Fight), Shanghai and I, Robot
    &driver_raiden,
    &driver_raidena,
    &driver_raidenk,
    &driver_dynduke,
    &driver_dbldyn,
    &driver_empcity,
    &driver_empcityj,
    &driver_stfight,
    &driver_shanghai,
    &driver_irobot,
    // Single 8-bit boards III
    &driver_leprechn,
    &driver_potogold,
    &driver_redalert,
    &driver_dday,
    &driver_ddayc,
    &driver_starcrus,
    &driver_vastar,
    &driver_vastar2,
    &driver_spacefb,
    &driver_spacefbg,
    &driver_spacebrd,
    &driver_spacefbb,
    &driver_spacedem,
    &driver_blueprnt,
    &driver_blueprnj,
    &driver_saturn,
    &driver_omegrace,
    &driver_gundealr,
    &driver_gundeala,
    &driver_yamyam,
    &driver_wiseguy,
    &driver_hexa,
    // Capcom 68000 boards I
    &driver_bionicc,
    &driver_bionicc2,
    &driver_topsecrt,
    &driver_sf1,
    &driver_sf1us,
    &driver_sf1jp,
    &driver_tigeroad,
    &driver_toramich,
    &driver_f1dream,
    &driver_f1dreamb,
    // Capcom 68000 boards II
    &driver_lastduel,
    &driver_lstduela,
    &driver_lstduelb,
    &driver_madgear,
    &driver_madgearj,
    &driver_ledstorm,
    &driver_karnov,
    &driver_karnovj,
    &driver_chelnov,
    &driver_chelnovj,
    &driver_gaiden,
    &driver_shadoww,
    &driver_tknight,
    &driver_wildfang,
    // Single 8-bit boards IV
    &driver_exctsccr,
    &driver_exctscca,
    &driver_exctsccb,
    &driver_exctscc2,
    &driver_kingofb,
    &driver_ringking,
    &driver_ringkin2,
    &driver_ringkin3,
    &driver_speedbal,
    &driver_sauro,
    &driver_ambush,
    &driver_goindol,
    &driver_homo,
    &driver_meteor,
    &driver_sharkatt,
    &driver_mole,
    &driver_gotya,
    &driver_rallybik,
    &driver_truxton,
    &driver_hellfire,
    &driver_zerowing,
    &driver_demonwld,
    &driver_fireshrk,
    &driver_samesame,
    &driver_outzone,
    &driver_outzonep,
    &driver_vimana,
    &driver_vimana2,
    &driver_vimanan,
    &driver_snowbros,
    &driver_snowbroa,
    &driver_snowbrob,
    &driver_snowbroj,
    &driver_tekipaki,
    &driver_ghox,
    &driver_dogyuun,
    &driver_kbash,
    &driver_pipibibs,
    &driver_whoopee,
    &driver_vfive,
    &driver_batsugun,
    &driver_snowbro2,
    // Konami 68000 boards I
    &driver_ultraman,
    &driver_gradius3,
    &driver_grdius3a,
    &driver_xmen,
    &driver_xmen6p,
    &driver_xmen2pj,
    // Konami 68000 boards II
    &driver_wecleman,
    &driver_hotchase,
    &driver_devilw,
    &driver_majuu,
    &driver_darkadv,
    &driver_vulcan,
    &driver_gradius2,
    &driver_grdius2a,
    &driver_grdius2b,
    &driver_cuebrick,
    &driver_fround,
    &driver_hpuncher,
    &driver_miaj,
    // SNK, Alpha and Technos 68000 boards
    &driver_pow,
    &driver_powj,
    &driver_searchar,
    &driver_sercharu,
    &driver_streetsm,
    &driver_streets1,
    &driver_streetsj,
    &driver_ikari3,
    &driver_prehisle,
    &driver_prehislu,
    &driver_gensitou,
    &driver_kyros,
    &driver_sstingry,
    &driver_paddlema,
    &driver_timesold,
    &driver_timesol1,
    &driver_btlfield,
    &driver_skysoldr,
    &driver_goldmedl,
    &driver_goldmedb,
    &driver_skyadvnt,
    &driver_gangwars,
    &driver_gangwarb,
    &driver_sbasebal,
    &driver_ddragon3,
    &driver_ddrago3b,
    &driver_ctribe,
    &driver_ctribeb,
    &driver_blockout,
    &driver_blckout2,
    &driver_galpanic,
    &driver_berlwall,
    &driver_berlwalt,
    &driver_shogwarr,
    &driver_gtmr,
    &driver_gtmre,
    &driver_gtmr2,
    // Mega System 1
    &driver_64street,
    &driver_64streej,
    &driver_astyanax,
    &driver_lordofk,
    &driver_avspirit,
    &driver_phantasm,
    &driver_bigstrik,
    &driver_chimerab,
    &driver_cybattlr,
    &driver_edf,
    &driver_hachoo,
    &driver_iganinju,
    &driver_kickoff,
    &driver_lomakai,
    &driver_makaiden,
    &driver_p47,
    &driver_p47j,
    &driver_peekaboo,
    &driver_plusalph,
    &driver_rodland,
    &driver_rodlandj,
    &driver_stdragon,
    &driver_soldamj,
    &driver_tshingen,
    &driver_cischeat,
    &driver_f1gpstar,
    &driver_pspikes,
    &driver_svolly91,
    &driver_turbofrc,
    &driver_aerofgt,
    &driver_aerofgtb,
    &driver_aerofgtc,
    &driver_unkvsys,
    // Cyberball
    &driver_cyberbal,
    &driver_cyberbt,
    &driver_cyberb2p,
    // Rampart and Arcade Classics
    &driver_rampart,
    &driver_ramprt2p,
    &driver_rampartj,
    &driver_arcadecr,
    // Shuuz
    &driver_shuuz,
    &driver_shuuz2,
    // Hydra and Pit Fighter
    &driver_hydra,
    &driver_hydrap,
    &driver_pitfight,
    &driver_pitfigh3,
    // Atari Games 68000 boards IV
    &driver_quantum,
    &driver_quantum1,
    &driver_quantump,
    &driver_foodf,
    &driver_arcadecl,
    &driver_sparkz,
    &driver_offtwall,
    &driver_offtwalc,
    &driver_batman,
    &driver_thunderj,
    &driver_relief,
    &driver_relief2,
    // Seibu, Tad and other 68000 boards
    &driver_dcon,
    &driver_bloodbro,
    &driver_weststry,
    &driver_cchasm,
    &driver_cchasm1,
    &driver_cabal,
    &driver_cabal2,
    &driver_cabalbl,
    &driver_toki,
    &driver_toki2,
    &driver_toki3,
    &driver_tokiu,
    &driver_tokib,
    &driver_splash,
    &driver_bjtwin,
    &driver_zerozone,
    &driver_aztarac,
    // Neo-Geo
    &driver_nam1975,
    &driver_bstars,
    &driver_tpgolf,
    &driver_mahretsu,
    &driver_maglord,
    &driver_maglordh,
    &driver_ridhero,
    &driver_alpham2,
    &driver_ncombat,
    &driver_cyberlip,
    &driver_superspy,
    &driver_mutnat,
    &driver_kotm,
    &driver_sengoku,
    &driver_sengokh,
    &driver_burningf,
    &driver_burningh,
    &driver_lbowling,
    &driver_gpilots,
    &driver_joyjoy,
    &driver_bjourney,
    &driver_quizdais,
    &driver_lresort,
    &driver_eightman,
    &driver_minasan,
    &driver_legendos,
    &driver_2020bb,
    &driver_2020bbh,
    &driver_socbrawl,
    &driver_roboarmy,
    &driver_fatfury1,
    &driver_fbfrenzy,
    &driver_bakatono,
    &driver_crsword,
    &driver_trally,
    &driver_kotm2,
    &driver_sengoku2,
    &driver_bstars2,
    &driver_quizdai2,
    &driver_3countb,
    &driver_aof,
    &driver_samsho,
    &driver_tophuntr,
    &driver_fatfury2,
    &driver_janshin,
    &driver_androdun,
    &driver_ncommand,
    &driver_viewpoin,
    &driver_ssideki,
    &driver_wh1,
    &driver_kof94,
    &driver_aof2,
    &driver_wh2,
    &driver_fatfursp,
    &driver_savagere,
    &driver_fightfev,
    &driver_ssideki2,
    &driver_spinmast,
    &driver_samsho2,
    &driver_wh2j,
    &driver_wjammers,
    &driver_karnovr,
    &driver_gururin,
    &driver_pspikes2,
    &driver_fatfury3,
    &driver_panicbom,
    &driver_aodk,
    &driver_sonicwi2,
    &driver_zedblade,
    &driver_galaxyfg,
    &driver_strhoop,
    &driver_quizkof,
    &driver_ssideki3,
    &driver_doubledr,
    &driver_pbobble,
    &driver_kof95,
    &driver_tws96,
    &driver_samsho3,
    &driver_stakwin,
    &driver_pulstar,
    &driver_whp,
    &driver_kabukikl,
    &driver_neobombe,
    &driver_gowcaizr,
    &driver_rbff1,
    &driver_aof3,
    &driver_sonicwi3,
    &driver_turfmast,
    &driver_mslug,
    &driver_puzzledp,
    &driver_mosyougi,
    &driver_marukodq,
    &driver_neomrdo,
    &driver_sdodgeb,
    &driver_goalx3,
    &driver_overtop,
    &driver_neodrift,
    &driver_kof96,
    &driver_ssideki4,
    &driver_kizuna,
    &driver_ninjamas,
    &driver_ragnagrd,
    &driver_pgoal,
    &driver_magdrop2,
    &driver_samsho4,
    &driver_rbffspec,
    &driver_twinspri,
    &driver_wakuwak7,
    &driver_stakwin2,
    &driver_breakers,
    &driver_miexchng,
    &driver_kof97,
    &driver_magdrop3,
    &driver_lastblad,
    &driver_puzzldpr,
    &driver_irrmaze,
    &driver_popbounc,
    &driver_shocktro,
    &driver_blazstar,
    &driver_rbff2,
    &driver_mslug2,
    &driver_kof98,
    &driver_lastbld2,
    &driver_neocup98,
    &driver_breakrev,
    &driver_shocktr2,
    &driver_flipshot,
    nullptr,
};
