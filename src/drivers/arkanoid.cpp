// The Arkanoid boards: a 6 MHz Z80 with an AY-3-8910 and a 68705 that trades
// bytes with it through a two-way latch; the bootlegs leave the 68705 out and
// read the dial directly. No names or checksums are known for the files:
// each is named <game>.<region>.<n> and checked by its length.
#include "drivers/arkanoid.h"

#include "boardlogic/arkanoid.h"
#include "boardvideo/arkanoid.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Describes two boards that share most of their hardware: one whose Z80 trades bytes with a 68705
// and one that works without it. The version without the 68705 is built first, and the full board
// is a copy of it with other memory maps, a second CPU and finer time slicing. Each game entry
// then pairs a ROM list with the machine that fits it, so a list with a 68705 program belongs to
// machine_arkanoid and one without to machine_arkbl. The switches are not in the memory map but
// come in through a port of the AY-3-8910.
void write_nothing(uint32_t, uint32_t) {}

// This map and main_readmem_b differ only at 0xD00C and 0xD018, where this one goes through the
// 68705 code. A change to any other range belongs in both.
const ReadRange main_readmem_a[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCFFF, MAP_RAM},
    {0xD001, 0xD001, AY8910_data_0_r},
    {0xD00C, 0xD00C, arkanoid_68705_input_0_r},
    {0xD010, 0xD010, read_input_port_1_r},
    {0xD018, 0xD018, arkanoid_Z80_mcu_r},
    {0xE000, 0xEFFF, MAP_RAM},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};
// Some addresses do different things by direction: 0xD010 reads input port 1 but kicks the
// watchdog when written.
const WriteRange main_writemem_a[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCFFF, MAP_RAM},
    {0xD000, 0xD000, AY8910_address_0_w},
    {0xD001, 0xD001, AY8910_data_0_w},
    {0xD008, 0xD008, arkanoid_d008_w},
    {0xD010, 0xD010, watchdog_kick_w},
    {0xD018, 0xD018, arkanoid_Z80_mcu_w},
    {0xE000, 0xE7FF, generic_videoram_w, &videoram, &videoram_size},
    {0xE800, 0xE83F, MAP_RAM, &spriteram, &spriteram_size},
    {0xE840, 0xEFFF, MAP_RAM},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// Without a 68705, 0xD00C gives input port 0 as it is and 0xD018 gives the dial through
// arkanoid_input_2_r, the handler the 68705 itself uses on the other board.
const ReadRange main_readmem_b[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCFFF, MAP_RAM},
    {0xD001, 0xD001, AY8910_data_0_r},
    {0xD00C, 0xD00C, read_input_port_0_r},
    {0xD010, 0xD010, read_input_port_1_r},
    {0xD018, 0xD018, arkanoid_input_2_r},
    {0xE000, 0xEFFF, MAP_RAM},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};
// Writes to 0xD018 would be bytes for the 68705; here write_nothing accepts and drops them, so a
// program that still sends them runs on undisturbed.
const WriteRange main_writemem_b[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCFFF, MAP_RAM},
    {0xD000, 0xD000, AY8910_address_0_w},
    {0xD001, 0xD001, AY8910_data_0_w},
    {0xD008, 0xD008, arkanoid_d008_w},
    {0xD010, 0xD010, watchdog_kick_w},
    {0xD018, 0xD018, write_nothing},
    {0xE000, 0xE7FF, generic_videoram_w, &videoram, &videoram_size},
    {0xE800, 0xE83F, MAP_RAM, &spriteram, &spriteram_size},
    {0xE840, 0xEFFF, MAP_RAM},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// The dial reaches the 68705 at address 0x001, and the Z80 on this board sees it only through what
// the 68705 passes on. The file is loaded from 0x000, but its first 0x80 bytes lie under the ports
// and RAM and are never read as ROM.
const ReadRange mcu_readmem[] = {
    {0x000, 0x000, arkanoid_68705_portA_r},
    {0x001, 0x001, arkanoid_input_2_r},
    {0x002, 0x002, arkanoid_68705_portC_r},
    {0x010, 0x07F, MAP_RAM},
    {0x080, 0x7FF, MAP_ROM},
    {},
};
// The entries at 0x004 and 0x006 set the direction of ports A and C. Port B at 0x001 has no write
// entry, being used for input only.
const WriteRange mcu_writemem[] = {
    {0x000, 0x000, arkanoid_68705_portA_w},
    {0x002, 0x002, arkanoid_68705_portC_w},
    {0x004, 0x004, arkanoid_68705_ddrA_w},
    {0x006, 0x006, arkanoid_68705_ddrC_w},
    {0x010, 0x07F, MAP_RAM},
    {0x080, 0x7FF, MAP_ROM},
    {},
};

// Offsets are in bits: the planes are 0x40000 bits, or 0x8000 bytes, apart, which is 4096
// characters of 8 bytes, and three of them fill the 0x18000-byte region. Pixel x 2, y 5 is bit 42
// of its character in each plane.
constexpr GraphicsLayout char_layout = [] {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 4096;
    l.planes = 3;
    l.planeoffset[0] = 0x80000;
    l.planeoffset[1] = 0x40000;
    l.planeoffset[2] = 0;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}();

// 64 colour codes of 8 pens cover all 512 table entries.
const GraphicsDecodeEntry arkanoid_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 64},
    {},
};

// The filled slot is the port B read handler. The program gets the switches, input port 4, by
// selecting that port's register at 0xD000 and reading 0xD001.
const AY8910Config arkanoid_ay8910_interface = {1, 1500000, {33}, {}, {read_input_port_4_r}, {}, {}};

// Also the base of make_arkanoid, so what is set here reaches both machines unless it is replaced
// there.
constexpr MachineDescription make_arkbl() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 6000000, main_readmem_b, main_writemem_b, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Shows 224 of the 256 lines, 16 cut off at the top and bottom.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = arkanoid_gfxdecodeinfo;
    m.total_colors = 512;
    m.color_table_len = 512;
    m.vh_init_palette = arkanoid_palette_from_prom;
    m.video_attributes = 0x2;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = arkanoid_draw_screen;
    m.sound[0] = SoundSlot{SOUND_AY8910, &arkanoid_ay8910_interface};
    return m;
}

constexpr MachineDescription make_arkanoid() {
    MachineDescription m = make_arkbl();
    m.cpu[0].read_map = main_readmem_a;
    m.cpu[0].write_map = main_writemem_a;
    // Slot 1 runs its program from MEMREGION_CPU2, so each ROM list used with this machine has to
    // include MCU_ROM.
    m.cpu[1] = CpuSlot{CPU_M68705, 500000, mcu_readmem, mcu_writemem, nullptr, nullptr, interrupt_gen_none, 1,
                       nullptr, 0, nullptr};
    // The two processors wait for each other's bytes, so they must take turns often. At 60 frames
    // a second a slice is 1000 Z80 cycles and about 83 of the 68705; with one slice a frame an
    // exchange could take whole frames.
    m.cpu_slices_per_frame = 100;
    m.init_machine = arkanoid_machine_init;
    return m;
}

using namespace port_templates;

// A settings entry for the dial entry just before it, not an input of its own, so it has to follow
// directly.
constexpr InputPortTemplate analog(uint32_t sensitivity, uint32_t step) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

// The resting levels are mixed: start buttons rest at 1 and the first two coins at 0, so port 0
// reads 0x4F when nothing is pressed. The four ports must come first, in this order, because the
// handlers and the switches' port 4 go by position.
#define ARKANOID_PORTS_0_TO_3                                                                                       \
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_COIN3),             \
        bit(0x08, 0x08, IPT_TILT), bit(0x10, 0x00, IPT_COIN1), bit(0x20, 0x00, IPT_COIN2),                        \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x00, IPT_UNKNOWN), PORT_START,                                   \
        bit(0x01, 0x01, IPT_BUTTON1 | IPF_PLAYER1), bit(0x02, 0x02, IPT_UNKNOWN),                                  \
        bit(0x04, 0x04, IPT_BUTTON1 | IPF_PLAYER2), bit(0xF8, 0xF8, IPT_UNKNOWN), PORT_START,                     \
        bit(0xFF, 0x00, IPT_DIAL | IPF_PLAYER1), analog(30, 15), PORT_START,                                       \
        bit(0xFF, 0x00, IPT_DIAL | IPF_PLAYER2), analog(30, 15)
// Takes bits 0-5 and leaves 0x40 and 0x80 to the list that uses it. The argument is only the text
// shown for the second bonus setting. The caller writes the PORT_START.
#define ARKANOID_COMMON_SWITCHES(bonus_none)                                                                       \
    label(0x01, 0x00, "Allow Continue"), choice(0x01, "No"), choice(0x00, "Yes"), label(0x02, 0x02, "Flip Screen"), \
        choice(0x02, "Off"), choice(0x00, "On"), label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS),            \
        keys(KEYCODE_F2), choice(0x04, "Off"), choice(0x00, "On"), label(0x08, 0x08, "Difficulty"),                 \
        choice(0x08, "Easy"), choice(0x00, "Hard"), label(0x10, 0x10, "Bonus Life"), choice(0x10, "20000 60000"),   \
        choice(0x00, bonus_none), label(0x20, 0x20, "Lives"), choice(0x20, "3"), choice(0x00, "5")

}  // namespace

// Here the two top bits form one coinage setting with four choices. With the defaults the switches
// read 0xFE, as only "Allow Continue" rests at 0.
const InputPortTemplate input_ports_arkanoid[] = {
    ARKANOID_PORTS_0_TO_3,
    PORT_START,
    ARKANOID_COMMON_SWITCHES("20000"),
    label(0xC0, 0xC0, "Coinage"),
    choice(0x40, "2 Coins/1 Credit"),
    choice(0xC0, "1 Coin/1 Credit"),
    choice(0x80, "1 Coin/2 Credits"),
    choice(0x00, "1 Coin/6 Credits"),
    LIST_END,
};

// Splits the top bits into a two-way coinage and the cabinet type, so the switches read 0x7E by
// default. The bootleg entries use this list too.
const InputPortTemplate input_ports_arknoidj[] = {
    ARKANOID_PORTS_0_TO_3,
    PORT_START,
    ARKANOID_COMMON_SWITCHES("20000?"),
    label(0x40, 0x40, "Coinage"),
    choice(0x40, "1 Coin/1 Credit"),
    choice(0x00, "1 Coin/2 Credits"),
    label(0x80, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x80, "Cocktail"),
    LIST_END,
};

#undef ARKANOID_PORTS_0_TO_3
#undef ARKANOID_COMMON_SWITCHES

// Several entries point to each of these two objects, so a change made to one at run time would
// show in all games that use it.
MachineDescription machine_arkanoid = make_arkanoid();
MachineDescription machine_arkbl = make_arkbl();

namespace {

// The argument must be a string literal, since it is joined to the suffix at compile time:
// "arkanoid" gives "arkanoid.81.0". The second program file goes to 0xF000, leaving the gap at
// 0xC000-0xEFFF for RAM and devices. The three colour files hold 0x200 bytes each, one for each of
// the 512 colours.
#define ARKANOID_ROMS(name)                                                                                    \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(name ".81.0", 0x0000, 0xC000, 0),                           \
        ROM_LOAD(name ".81.1", 0xF000, 0x1000, 0), ROM_REGION(0x18000, MEMREGION_GFX1 | MEMREGION_DISPOSE),    \
        ROM_LOAD(name ".89.0", 0, 0x18000, 0), ROM_REGION(0x600, MEMREGION_PROMS),                             \
        ROM_LOAD(name ".91.0", 0x000, 0x200, 0), ROM_LOAD(name ".91.1", 0x200, 0x200, 0),                      \
        ROM_LOAD(name ".91.2", 0x400, 0x200, 0)
// Kept apart from ARKANOID_ROMS so that sets without a 68705 can leave it out.
#define MCU_ROM(name) ROM_REGION(0x800, MEMREGION_CPU2), ROM_LOAD(name ".82.0", 0, 0x800, 0)

const RomModule rom_arkanoid[] = {ARKANOID_ROMS("arkanoid"), MCU_ROM("arkanoid"), ROM_LIST_END()};
const RomModule rom_arknoidu[] = {ARKANOID_ROMS("arknoidu"), MCU_ROM("arknoidu"), ROM_LIST_END()};
const RomModule rom_arknoidj[] = {ARKANOID_ROMS("arknoidj"), MCU_ROM("arknoidj"), ROM_LIST_END()};
// Listed as a bootleg, yet it has a 68705 program, so its entry uses machine_arkanoid.
const RomModule rom_arkbl2[] = {ARKANOID_ROMS("arkbl2"), MCU_ROM("arkbl2"), ROM_LIST_END()};
// From here on the lists have no region for a second CPU and go with machine_arkbl.
const RomModule rom_arkbl3[] = {ARKANOID_ROMS("arkbl3"), ROM_LIST_END()};
const RomModule rom_arkatayt[] = {ARKANOID_ROMS("arkatayt"), ROM_LIST_END()};
const RomModule rom_arkblock[] = {ARKANOID_ROMS("arkblock"), ROM_LIST_END()};
const RomModule rom_arkbloc2[] = {ARKANOID_ROMS("arkbloc2"), ROM_LIST_END()};
const RomModule rom_arkangc[] = {ARKANOID_ROMS("arkangc"), ROM_LIST_END()};

#undef ARKANOID_ROMS
#undef MCU_ROM

constexpr uint32_t ROT = 5;

}  // namespace

// The parent of all the other sets in this family; each of them names this entry in its second
// field.
extern const GameEntry driver_arkanoid = {"arkanoid", &driver_root, "arkanoid", "Arkanoid (World)", "1986",
                                          "Taito Corporation Japan", &machine_arkanoid, input_ports_arkanoid, nullptr,
                                          rom_arkanoid, ROT};
extern const GameEntry driver_arknoidu = {"arkanoid", &driver_arkanoid, "arknoidu", "Arkanoid (US)", "1986",
                                          "Taito America Corporation (Romstar license)", &machine_arkanoid,
                                          input_ports_arkanoid, nullptr, rom_arknoidu, ROT};
extern const GameEntry driver_arknoidj = {"arkanoid", &driver_arkanoid, "arknoidj", "Arkanoid (Japan)", "1986",
                                          "Taito Corporation", &machine_arkanoid, input_ports_arknoidj, nullptr,
                                          rom_arknoidj, ROT};
// GAME_BROKEN is ORed with the shared value, so a set keeps its other flags when it is marked or
// unmarked.
extern const GameEntry driver_arkbl2 = {"arkanoid", &driver_arkanoid, "arkbl2", "Arkanoid (Japanese bootleg Set 2)",
                                        "1986", "bootleg", &machine_arkanoid, input_ports_arknoidj, nullptr,
                                        rom_arkbl2, ROT | GAME_BROKEN};
extern const GameEntry driver_arkbl3 = {"arkanoid", &driver_arkanoid, "arkbl3", "Arkanoid (Japanese bootleg Set 3)",
                                        "1986", "bootleg", &machine_arkbl, input_ports_arknoidj, nullptr, rom_arkbl3,
                                        ROT | GAME_BROKEN};
extern const GameEntry driver_arkatayt = {"arkanoid", &driver_arkanoid, "arkatayt",
                                          "Arkanoid (Tayto bootleg, Japanese)", "1986", "bootleg", &machine_arkbl,
                                          input_ports_arknoidj, nullptr, rom_arkatayt, ROT};
extern const GameEntry driver_arkblock = {"arkanoid", &driver_arkanoid, "arkblock", "Block (bootleg, Japanese)",
                                          "1986", "bootleg", &machine_arkbl, input_ports_arknoidj, nullptr,
                                          rom_arkblock, ROT | GAME_BROKEN};
extern const GameEntry driver_arkbloc2 = {"arkanoid", &driver_arkanoid, "arkbloc2", "Block (Game Corporation bootleg)",
                                          "1986", "bootleg", &machine_arkbl, input_ports_arknoidj, nullptr,
                                          rom_arkbloc2, ROT};
extern const GameEntry driver_arkangc = {"arkanoid", &driver_arkanoid, "arkangc",
                                         "Arkanoid (Game Corporation bootleg)", "1986", "bootleg", &machine_arkbl,
                                         input_ports_arknoidj, nullptr, rom_arkangc, ROT};
