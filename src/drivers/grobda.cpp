// Grobda board: two M6809s, two shared RAM blocks, two register-8 I/O chips,
// a fixed 36 x 28 character screen, doubled sprites, the Namco 8-voice
// wavetable sound and a speech DAC. Game entries, machine description, maps,
// graphics, ROM lists and input ports.
#include "boardlogic/grobda.h"
#include "boardvideo/grobda.h"
#include "boardvideo/namco_layouts.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/namco.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

namespace {

const ReadRange grobda_readmem_cpu0[] = {
    {0x0000, 0x1FFF, MAP_RAM},  // video, colour and both shared blocks: CPU 0's own RAM
    {0x4040, 0x43FF, MAP_RAM},
    {0x4800, 0x480F, grobda_chip1_r},
    {0x4810, 0x481F, grobda_chip2_r},
    {0xA000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange grobda_writemem_cpu0[] = {
    {0x0000, 0x03FF, generic_videoram_w, &videoram, &videoram_size},
    {0x0400, 0x07FF, generic_colorram_w, &colorram},
    {0x0800, 0x1FFF, MAP_RAM, &grobda_sharedram1},
    {0x4040, 0x43FF, MAP_RAM, &grobda_sharedram2},
    {0x4800, 0x480F, MAP_RAM, &grobda_customio_1},
    {0x4810, 0x481F, MAP_RAM, &grobda_customio_2},
    {0x5002, 0x5003, grobda_cpu0_irq_enable_w},
    {0x500A, 0x500B, grobda_cpu1_halt_w},
    {0x8000, 0x8000, watchdog_kick_w},
    {0xA000, 0xFFFF, MAP_ROM},
    {},
};

const ReadRange grobda_readmem_cpu1[] = {
    {0x0000, 0x003F, MAP_RAM},
    {0x0040, 0x03FF, grobda_shared_ram2_r},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange grobda_writemem_cpu1[] = {
    {0x0002, 0x0002, grobda_dac_w},
    {0x0000, 0x003F, NAMCO_mappy_registers_w, &namco_register_base},
    {0x0040, 0x03FF, grobda_shared_ram2_w},
    {0x2000, 0x2001, grobda_cpu1_irq_enable_w},
    {0x2006, 0x2007, NAMCO_enable_by_address_w},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

constexpr GraphicsLayout grobda_charlayout =
    namco_layout(8, 8, 256, 2, NAMCO_PLANES_0_4, NAMCO_SPLIT_X8, NAMCO_ROWS8, 128);
constexpr GraphicsLayout grobda_spritelayout =
    namco_layout(16, 16, 256, 2, NAMCO_PLANES_0_4, NAMCO_SPRITE_X16, NAMCO_ROWS8, 512);

const GraphicsDecodeEntry grobda_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &grobda_charlayout, 0, 64},
    {MEMREGION_GFX2, 0, &grobda_spritelayout, 256, 64},
    {},
};

const NamcoConfig grobda_namco_interface = {23920, 8, 100, static_cast<int32_t>(MEMREGION_SOUND1), 0};
const DACConfig grobda_dac_interface = {1, {55}};

constexpr MachineDescription make_grobda_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, 1500000, grobda_readmem_cpu0, grobda_writemem_cpu0, nullptr, nullptr,
                       grobda_cpu0_interrupt, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6809, 1500000, grobda_readmem_cpu1, grobda_writemem_cpu1, nullptr, nullptr,
                       grobda_cpu1_interrupt, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 100;
    m.init_machine = grobda_machine_start;
    m.screen_width = 36 * 8;
    m.screen_height = 28 * 8;
    m.visible_area = {0, 36 * 8 - 1, 0, 28 * 8 - 1};
    m.gfxdecodeinfo = grobda_gfxdecodeinfo;
    m.total_colors = 32;
    m.color_table_len = 512;
    m.vh_init_palette = grobda_palette_init;
    m.vh_start = grobda_video_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = grobda_video_update;
    m.sound[0] = SoundSlot{SOUND_NAMCO, &grobda_namco_interface};
    m.sound[1] = SoundSlot{SOUND_DAC, &grobda_dac_interface};
    return m;
}

MachineDescription machine_grobda = make_grobda_machine();

using namespace port_templates;

constexpr uint32_t PULSE1 = IPF_IMPULSE | ipf_impulse_length(1);

#define JOY4(player)                                                                                   \
    bit(0x01, 0x00, IPT_JOYSTICK_UP | IPF_FOUR_WAY | (player)),                                        \
        bit(0x02, 0x00, IPT_JOYSTICK_RIGHT | IPF_FOUR_WAY | (player)),                                 \
        bit(0x04, 0x00, IPT_JOYSTICK_DOWN | IPF_FOUR_WAY | (player)),                                  \
        bit(0x08, 0x00, IPT_JOYSTICK_LEFT | IPF_FOUR_WAY | (player))

const InputPortTemplate input_ports_grobda[] = {
    PORT_START,
    label(0x07, 0x03, "Coin A"), choice(0x07, "4 Coins/1 Credit"), choice(0x06, "3 Coins/1 Credit"),
    choice(0x04, "2 Coins/1 Credit"), choice(0x03, "1 Coin/1 Credit"), choice(0x05, "2 Coins/3 Credits"),
    choice(0x02, "1 Coin/2 Credits"), choice(0x00, "1 Coin/3 Credits"), choice(0x01, "1 Coin/4 Credits"),
    label(0x18, 0x00, "Difficulty"), choice(0x00, "a"), choice(0x08, "b"), choice(0x10, "c"), choice(0x18, "d"),
    label(0xE0, 0x60, "Coin B"), choice(0xE0, "4 Coins/1 Credit"), choice(0xC0, "3 Coins/1 Credit"),
    choice(0x80, "2 Coins/1 Credit"), choice(0x60, "1 Coin/1 Credit"), choice(0xA0, "2 Coins/3 Credits"),
    choice(0x40, "1 Coin/2 Credits"), choice(0x00, "1 Coin/3 Credits"), choice(0x20, "1 Coin/4 Credits"),
    PORT_START,
    label(0x03, 0x00, "Lives"), choice(0x01, "1"), choice(0x02, "2"), choice(0x00, "3"), choice(0x03, "5"),
    label(0x04, 0x04, "Select Mode"), choice(0x04, "Off"), choice(0x00, "On"),
    label(0x08, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x00, "Off"), choice(0x08, "On"),
    bit(0x30, 0x00, IPT_UNUSED, nullptr),
    label(0xC0, 0xC0, "Bonus Life"), choice(0xC0, "10k 50k and every 50k"), choice(0x80, "10k 30k"),
    choice(0x00, "10k"), choice(0x40, "none"),
    PORT_START,
    bit(0x01, 0x00, IPT_START1 | PULSE1), bit(0x02, 0x00, IPT_START2 | PULSE1), bit(0x0C, 0x00, IPT_UNUSED, nullptr),
    bit(0x10, 0x00, IPT_COIN1 | PULSE1), bit(0x20, 0x00, IPT_COIN2 | PULSE1),
    label(0x40, 0x00, "Demo Sounds"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Cabinet"), choice(0x80, "Upright"), choice(0x00, "Cocktail"),
    PORT_START,
    JOY4(0),
    bit(0x10, 0x00, IPT_JOYSTICK_UP | IPF_FOUR_WAY | IPF_PLAYER2),
    bit(0x20, 0x00, IPT_JOYSTICK_RIGHT | IPF_FOUR_WAY | IPF_PLAYER2),
    bit(0x40, 0x00, IPT_JOYSTICK_DOWN | IPF_FOUR_WAY | IPF_PLAYER2),
    bit(0x80, 0x00, IPT_JOYSTICK_LEFT | IPF_FOUR_WAY | IPF_PLAYER2),
    PORT_START,
    bit(0x01, 0x00, IPT_BUTTON1 | PULSE1), bit(0x02, 0x00, IPT_BUTTON1, nullptr),
    keys(KEY_SEQ_USE_PREVIOUS, KEY_SEQ_USE_PREVIOUS),
    bit(0x04, 0x00, IPT_BUTTON1 | PULSE1 | IPF_PLAYER2), bit(0x08, 0x00, IPT_BUTTON1 | IPF_PLAYER2, nullptr),
    keys(KEY_SEQ_USE_PREVIOUS, KEY_SEQ_USE_PREVIOUS),
    bit(0x10, 0x00, IPT_BUTTON2 | PULSE1), bit(0x20, 0x00, IPT_BUTTON2, nullptr),
    keys(KEY_SEQ_USE_PREVIOUS, KEY_SEQ_USE_PREVIOUS),
    bit(0xC0, 0x00, IPT_UNUSED, nullptr),
    LIST_END,
};

#undef JOY4

#define GROBDA_CPU0(a, ca, b, cb, c, cc)                                                               \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(a, 0xA000, 0x2000, ca), ROM_LOAD(b, 0xC000, 0x2000, cb), \
        ROM_LOAD(c, 0xE000, 0x2000, cc)
#define GROBDA_REST                                                                                    \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("gr1-4.k1", 0xE000, 0x2000, 0x3FE78C08),              \
        ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("gr1-7.c3", 0x0000, 0x1000, 0x4EBFABFD), \
        ROM_REGION(0x4000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("gr1-5.f3", 0x0000, 0x2000, 0xEED43487), \
        ROM_LOAD("gr1-6.e3", 0x2000, 0x2000, 0xCEBB7362), ROM_REGION(0x0220, MEMREGION_PROMS),             \
        ROM_LOAD("82s123.4c", 0x0000, 0x0020, 0xC65EFA77), ROM_LOAD("mb7052.4e", 0x0020, 0x0100, 0xA0F66911), \
        ROM_LOAD("mb7052.3l", 0x0120, 0x0100, 0xF1F2C234), ROM_REGION(0x0100, MEMREGION_SOUND1),          \
        ROM_LOAD("mb7052.3m", 0x0000, 0x0100, 0x66EB1467), ROM_LIST_END()

const RomModule rom_grobda[] = {
    GROBDA_CPU0("gr1-3.d1", 0x4EF4A7C1, "gr1-2.c1", 0x7DCC6E8E, "gr1-1.b1", 0x32D42F22),
    GROBDA_REST,
};
const RomModule rom_grobda2[] = {
    GROBDA_CPU0("gr1-3.d1", 0x4EF4A7C1, "gr2-2.a", 0xF93E82AE, "gr1-1.b1", 0x32D42F22),
    GROBDA_REST,
};
const RomModule rom_grobda3[] = {
    GROBDA_CPU0("gr2-3", 0x8E3A23BE, "gr2-2", 0x19FFA83D, "gr2-1", 0x0089B13A),
    GROBDA_REST,
};

#undef GROBDA_CPU0
#undef GROBDA_REST

}  // namespace

#define VORN_GAME(parent, name, desc)                                                                  \
    extern const GameEntry driver_##name = {"grobda", parent, #name, desc, "1984", "Namco", &machine_grobda, \
                                            input_ports_grobda, nullptr, rom_##name, 5};

VORN_GAME(&driver_root, grobda, "Grobda (set 1)")
VORN_GAME(&driver_grobda, grobda2, "Grobda (set 2)")
VORN_GAME(&driver_grobda, grobda3, "Grobda (set 3)")

#undef VORN_GAME
