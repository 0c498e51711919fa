// The Wardner board: the Twin Cobra board's link, video and sound with a Z80
// main CPU at 6 MHz whose upper half is banked from its ROM. Wardner, Pyros
// and Wardna no Mori; the machine, maps and input lists live with Twin Cobra's.
#include "boardlogic/twincobr.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/twincobr.h"

extern const RomModule rom_wardner[], rom_pyros[], rom_wardnerj[];

#define VORN_GAME(parent, name, desc, maker, ports)                                                           \
    extern const GameEntry driver_##name = {"wardner", parent, #name, desc, "1987", maker, &machine_wardner, ports, \
                                            wardner_game_init, rom_##name, 0};

VORN_GAME(&driver_root, wardner, "Wardner (World)", "[Toaplan] Taito Corporation Japan", input_ports_wardner)
VORN_GAME(&driver_wardner, pyros, "Pyros (US)", "[Toaplan] Taito America Corporation", input_ports_pyros)
VORN_GAME(&driver_wardner, wardnerj, "Wardna no Mori (Japan)", "[Toaplan] Taito Corporation", input_ports_wardnerj)

#undef VORN_GAME
