// The Kick and Run boards: main and sub Z80s sharing 10 KB of RAM, a 68705
// that reads the controls into a page shared with the main CPU and
// interrupts it, a YM2203 on the sub CPU, and the object-list video. No
// names or checksums are known for the files: each is named
// <game>.<region>.<n> and checked by its length.
#include "drivers/mexico86.h"

#include "boardlogic/mexico86.h"
#include "boardvideo/mexico86.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2203.h"
#include "video/gfxdecode.h"

namespace {

// Wires three CPUs, video and sound into two machines and lists the files of the three games that
// use them. The Z80s exchange data through mexico86_sharedram, which they see at different
// addresses, and the main CPU's map sets aside mexico86_protection_ram as a page of its own. Input
// is spread out: the 68705 reads port 0 directly, the YM2203 returns ports 3 and 4 to the sub CPU,
// and the main CPU reads port 5. write_nothing fills map entries whose writes are to be ignored.
void write_nothing(uint32_t, uint32_t) {}

// 0x8000-0xBFFF is a 0x4000-byte window on banked ROM. The 0x18000 bytes loaded at 0x10000 hold
// six such pages, and the bank switch is written at 0xF000.
const ReadRange main_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK1},
    {0xC000, 0xE7FF, mexico86_sharedram_r},
    {0xE800, 0xEFFF, MAP_RAM},
    {0xF010, 0xF010, read_input_port_5_r},
    {0xF800, 0xFFFF, MAP_RAM},
    {},
};
// 0xE800-0xEFFF is one range for reading but two for writing, so that its first 0x100 bytes get
// their own base pointer. A change to the range belongs in both tables.
const WriteRange main_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xE7FF, mexico86_sharedram_w, &mexico86_sharedram},
    {0xE800, 0xE8FF, MAP_RAM, &mexico86_protection_ram},
    {0xE900, 0xEFFF, MAP_RAM},
    {0xF000, 0xF000, mexico86_bankswitch_w},
    {0xF008, 0xF008, mexico86_reset_w},
    {0xF018, 0xF018, write_nothing},
    {0xF800, 0xFFFF, MAP_RAM},
    {},
};

// The shared block starts at 0x8000 here and at 0xC000 on the main CPU, so address 0x8123 here is
// 0xC123 there. The 0x1800 bytes from 0xA800 are outside it.
const ReadRange sub_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xA7FF, mexico86_sharedram_r},
    {0xA800, 0xBFFF, MAP_RAM},
    {0xC000, 0xC000, YM2203_status_0_r},
    {0xC001, 0xC001, YM2203_data_0_r},
    {},
};
const WriteRange sub_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xA7FF, mexico86_sharedram_w},
    {0xA800, 0xBFFF, MAP_RAM},
    {0xC000, 0xC000, YM2203_address_0_w},
    {0xC001, 0xC001, YM2203_data_0_w},
    {},
};

const ReadRange mcu_readmem[] = {
    {0x000, 0x000, mexico86_68705_portA_r},
    {0x001, 0x001, mexico86_68705_portB_r},
    {0x002, 0x002, read_input_port_0_r},
    {0x010, 0x07F, MAP_RAM},
    {0x080, 0x7FF, MAP_ROM},
    {},
};
// On a 68705 a direction register decides which port pins are driven, so port A's output depends
// on 0x000 together with 0x004, and port B's on 0x001 together with 0x005.
const WriteRange mcu_writemem[] = {
    {0x000, 0x000, mexico86_68705_portA_w},
    {0x001, 0x001, mexico86_68705_portB_w},
    {0x004, 0x004, mexico86_68705_ddrA_w},
    {0x005, 0x005, mexico86_68705_ddrB_w},
    {0x00A, 0x00A, write_nothing},
    {0x010, 0x07F, MAP_RAM},
    {0x080, 0x7FF, MAP_ROM},
    {},
};

// The lambda is called at once, so a loop can fill the layout and the result is still constexpr.
// Planes 0 and 1 lie 0x100000 bits, or 0x20000 bytes, into the region. A tile takes 16 bytes in
// each half, so 8192 tiles fill the 0x40000 bytes.
constexpr GraphicsLayout tile_layout = [] {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 8192;
    l.planes = 4;
    l.planeoffset[0] = 0x100000;
    l.planeoffset[1] = 0x100004;
    l.planeoffset[2] = 0;
    l.planeoffset[3] = 4;
    // Pixels are stored in reverse within each group of four, and the other four bits of the byte
    // belong to the second plane of the pair. Pixel x=5, y=2 is at 10 + 32 = 42, with its partner
    // at 46, both in byte 5.
    const uint32_t x[8] = {3, 2, 1, 0, 11, 10, 9, 8};
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = x[i], l.yoffset[i] = 16 * i;
    l.charincrement = 128;
    return l;
}();

const GraphicsDecodeEntry mexico86_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &tile_layout, 0, 16},
    {},
};

// The sub CPU's map has no entry for the switches: it gets input ports 3 and 4 through the two I/O
// ports of the YM2203.
const YM2203Config mexico86_ym2203_interface = {
    {1, 3000000, {0x00280028}, {read_input_port_3_r}, {read_input_port_4_r}, {}, {}}, {}};

constexpr MachineDescription make_mexico86() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 6000000, main_readmem, main_writemem, nullptr, nullptr, nullptr, 0, nullptr, 0,
                       nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80, 6000000, sub_readmem, sub_writemem, nullptr, nullptr, interrupt_gen_irq, 1, nullptr, 0,
                       nullptr};
    m.cpu[2] = CpuSlot{CPU_M68705, 2000000, mcu_readmem, mcu_writemem, nullptr, nullptr, mexico86_mcu_interrupt, 2,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // A turn is 6000000 / 60 / 100 = 1000 Z80 cycles, which limits how stale shared data can get
    // while another CPU runs.
    m.cpu_slices_per_frame = 100;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = mexico86_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = mexico86_palette_from_prom;
    m.vh_update = mexico86_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2203, &mexico86_ym2203_interface};
    return m;
}

// Copies the base machine and swaps the drawing routine, so a change in make_mexico86 reaches both
// machines.
constexpr MachineDescription make_kikikai() {
    MachineDescription m = make_mexico86();
    m.vh_update = kikikai_draw_screen;
    return m;
}

using namespace port_templates;

#define LOW(m, type) bit(m, m, type)
#define COINS_PORT                                                                                                \
    PORT_START, LOW(0x01, IPT_COIN1), LOW(0x02, IPT_COIN2), LOW(0x04, IPT_UNKNOWN), LOW(0x08, IPT_UNKNOWN),      \
        LOW(0x10, IPT_UNKNOWN), LOW(0x20, IPT_UNKNOWN), LOW(0x40, IPT_UNKNOWN), LOW(0x80, IPT_UNKNOWN)
#define PLAYER(p, b10, b20, b40, b80)                                                                              \
    PORT_START, LOW(0x01, IPT_JOYSTICK_UP | p), LOW(0x02, IPT_JOYSTICK_DOWN | p), LOW(0x04, IPT_JOYSTICK_LEFT | p), \
        LOW(0x08, IPT_JOYSTICK_RIGHT | p), LOW(0x10, b10 | p), LOW(0x20, b20 | p), LOW(0x40, b40), LOW(0x80, b80)
// Shift 0 covers mask 0x30 as Coin A; shift 2 covers 0x30 << 2 = 0xC0 as Coin B, where 0x20 << 2 =
// 0x80 means one coin for two credits. The choice 0x00 needs no shift.
#define COIN_SWITCHES(shift)                                                                                      \
    label(0x30 << shift, 0x30 << shift, shift ? "Coin B" : "Coin A"), choice(0x10 << shift, "2 Coins/1 Credit"), \
        choice(0x30 << shift, "1 Coin/1 Credit"), choice(0x00, "2 Coins/3 Credits"),                              \
        choice(0x20 << shift, "1 Coin/2 Credits")
#define SERVICE_SWITCH                                                                                             \
    label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x04, "Off"), choice(0x00, "On")
#define UNKNOWN_SWITCH(m) label(m, m, "Unknown"), choice(m, "Off"), choice(0x00, "On")
#define SYSTEM_PORT(first)                                                                                          \
    PORT_START, first, LOW(0x02, IPT_UNKNOWN), LOW(0x04, IPT_TILT), LOW(0x08, IPT_START1),             \
        LOW(0x10, IPT_START2), LOW(0x20, IPT_UNKNOWN), LOW(0x40, IPT_UNKNOWN), LOW(0x80, IPT_UNKNOWN)

}  // namespace

// Ports are numbered by the order of PORT_START, which some macros contain: COINS_PORT is 0, the
// players 1 and 2, the switches 3 and 4, SYSTEM_PORT 5. The maps and the YM2203 settings rely on
// these numbers.
const InputPortTemplate input_ports_mexico86[] = {
    COINS_PORT,
    PLAYER(IPF_PLAYER1, IPT_BUTTON2, IPT_BUTTON1, IPT_UNKNOWN, IPT_SERVICE),
    PLAYER(IPF_PLAYER2, IPT_BUTTON2, IPT_BUTTON1, IPT_UNKNOWN, IPT_UNKNOWN),
    PORT_START,
    UNKNOWN_SWITCH(0x01),
    UNKNOWN_SWITCH(0x02),
    SERVICE_SWITCH,
    UNKNOWN_SWITCH(0x08),
    COIN_SWITCHES(0),
    COIN_SWITCHES(2),
    PORT_START,
    UNKNOWN_SWITCH(0x01),
    UNKNOWN_SWITCH(0x02),
    UNKNOWN_SWITCH(0x04),
    UNKNOWN_SWITCH(0x08),
    UNKNOWN_SWITCH(0x10),
    UNKNOWN_SWITCH(0x20),
    UNKNOWN_SWITCH(0x40),
    label(0x80, 0x80, "Max Players"),
    choice(0x80, "2"),
    choice(0x00, "4"),
    SYSTEM_PORT(bit(0x01, 0x01, IPT_SERVICE, "Advance")),
    LIST_END,
};

// Keeps the port order of the list above, because both machines use the same maps. Switch defaults
// equal their masks, so both switch ports start at 0xFF: upright, demo sounds on, normal, three
// lives, number match off.
const InputPortTemplate input_ports_kikikai[] = {
    COINS_PORT,
    PLAYER(IPF_PLAYER1, IPT_BUTTON1, IPT_BUTTON2, IPT_UNKNOWN, IPT_UNKNOWN),
    PLAYER(IPF_PLAYER2, IPT_BUTTON2, IPT_BUTTON1, IPT_UNKNOWN, IPT_UNKNOWN),
    PORT_START,
    label(0x01, 0x01, "Cabinet"),
    choice(0x01, "Upright"),
    choice(0x00, "Cocktail"),
    UNKNOWN_SWITCH(0x02),
    SERVICE_SWITCH,
    label(0x08, 0x08, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x08, "On"),
    COIN_SWITCHES(0),
    COIN_SWITCHES(2),
    PORT_START,
    label(0x03, 0x03, "Difficulty"),
    choice(0x02, "Easy"),
    choice(0x03, "Normal"),
    choice(0x01, "Hard"),
    choice(0x00, "Hardest"),
    label(0x0C, 0x0C, "Bonus Life"),
    choice(0x00, "50000 100000"),
    choice(0x0C, "70000 150000"),
    choice(0x08, "70000 200000"),
    choice(0x04, "100000 300000"),
    label(0x30, 0x30, "Lives"),
    choice(0x00, "2"),
    choice(0x30, "3"),
    choice(0x20, "4"),
    choice(0x10, "5"),
    UNKNOWN_SWITCH(0x40),
    label(0x80, 0x80, "Number Match"),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    SYSTEM_PORT(LOW(0x01, IPT_COIN3)),
    LIST_END,
};

#undef LOW
#undef COINS_PORT
#undef PLAYER
#undef COIN_SWITCHES
#undef SERVICE_SWITCH
#undef UNKNOWN_SWITCH
#undef SYSTEM_PORT

MachineDescription machine_mexico86 = make_mexico86();
MachineDescription machine_kikikai = make_kikikai();

namespace {

// The argument must be a string literal, because the suffix is added by literal concatenation:
// "kicknrun" ".81.0" becomes "kicknrun.81.0". ROM_LIST_END is included, so the arrays add nothing
// after it.
#define MEXICO86_ROMS(name)                                                                                   \
    ROM_REGION(0x28000, MEMREGION_CPU1), ROM_LOAD(name ".81.0", 0x0000, 0x8000, 0),                          \
        ROM_LOAD(name ".81.1", 0x10000, 0x18000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                    \
        ROM_LOAD(name ".82.0", 0, 0x10000, 0), ROM_REGION(0x800, MEMREGION_CPU3),                            \
        ROM_LOAD(name ".83.0", 0, 0x800, 0), ROM_REGION(0x40000, MEMREGION_GFX1 | MEMREGION_DISPOSE),         \
        ROM_LOAD(name ".89.0", 0, 0x40000, 0), ROM_REGION(0x300, MEMREGION_PROMS),                           \
        ROM_LOAD(name ".91.0", 0x000, 0x100, 0), ROM_LOAD(name ".91.1", 0x100, 0x100, 0),                    \
        ROM_LOAD(name ".91.2", 0x200, 0x100, 0), ROM_LIST_END()

const RomModule rom_kicknrun[] = {MEXICO86_ROMS("kicknrun")};
const RomModule rom_mexico86[] = {MEXICO86_ROMS("mexico86")};
const RomModule rom_kikikai[] = {MEXICO86_ROMS("kikikai")};

#undef MEXICO86_ROMS

}  // namespace

extern const GameEntry driver_kicknrun = {"mexico86", &driver_root, "kicknrun", "Kick and Run", "1986",
                                          "Taito Corporation", &machine_mexico86, input_ports_mexico86, nullptr,
                                          rom_kicknrun, 0};
// The parent field takes the address of driver_kicknrun, so that entry has to stay above this one.
extern const GameEntry driver_mexico86 = {"mexico86", &driver_kicknrun, "mexico86", "Mexico 86", "1986", "bootleg",
                                          &machine_mexico86, input_ports_mexico86, nullptr, rom_mexico86, 0};
// This set has its own machine and inputs, and takes driver_root as parent rather than
// driver_kicknrun.
extern const GameEntry driver_kikikai = {"mexico86", &driver_root, "kikikai", "KiKi KaiKai", "1986",
                                         "Taito Corporation", &machine_kikikai, input_ports_kikikai, nullptr,
                                         rom_kikikai, 5 | GAME_BROKEN};
