// Return of the Invaders: main, sub and sound Z80s sharing video and work
// RAM, two SN76496, a tile background, doubled sprites and a text layer with
// its edge columns apart. The microcontroller is answered by a routine. No
// checksums are known for these files; the loader checks names and lengths.
#include "drivers/retofinv.h"

#include "boardvideo/retofinv.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/sn76496.h"
#include "video/gfxdecode.h"

namespace {

// Describes a machine whose main CPU steers the other two. Main and sub CPU use the same handlers
// for 0x8000-0xA7FF, so both see one copy of video and work RAM. The main CPU also holds the reset
// and halt controls, sends sound commands at 0xD800 and reads the reply at 0xF800, and exchanges
// bytes with the microcontroller routine at 0xE800 and 0xE000. make_machine joins the maps,
// graphics layouts and sound chips, and the game entries add inputs and ROM lists.
#define SHARED_READS                                                                                           \
    {0x8000, 0x83FF, retofinv_fg_videoram_r}, {0x8400, 0x87FF, retofinv_fg_colorram_r},                          \
        {0x8800, 0x9FFF, retofinv_shared_ram_r}, {0xA000, 0xA3FF, retofinv_bg_videoram_r},                       \
        {0xA400, 0xA7FF, retofinv_bg_colorram_r}

// The input ports are not in address order: 0xC000 and 0xC001 read the players (ports 1 and 2),
// 0xC004 reads port 0, and 0xC006 and 0xC007 read ports 5 and 4 in that swapped order. Keep this
// in step with input_ports_retofinv.
const ReadRange main_readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x7B00, 0x7B00, retofinv_zero_r},
    SHARED_READS,
    {0xC000, 0xC000, read_input_port_1_r},
    {0xC001, 0xC001, read_input_port_2_r},
    {0xC002, 0xC002, retofinv_zero_r},
    {0xC003, 0xC003, retofinv_mcu_status_r},
    {0xC004, 0xC004, read_input_port_0_r},
    {0xC005, 0xC005, read_input_port_3_r},
    {0xC006, 0xC006, read_input_port_5_r},
    {0xC007, 0xC007, read_input_port_4_r},
    {0xC800, 0xC800, MAP_NOP},
    {0xE000, 0xE000, retofinv_mcu_data_r},
    {0xF800, 0xF800, retofinv_sound_reply_r},
    {},
};

// This map supplies the video RAM pointers for both CPUs. The two bank registers at 0xB801 and
// 0xB802 are plain RAM seen through pointers, so no handler runs when a bank changes.
const WriteRange main_writemem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x7FFF, 0x7FFF, MAP_NOP},
    {0x8000, 0x83FF, retofinv_fg_videoram_w, &retofinv_fg_videoram},
    {0x8400, 0x87FF, retofinv_fg_colorram_w, &retofinv_fg_colorram},
    {0x8800, 0x9FFF, retofinv_shared_ram_w},
    {0xA000, 0xA3FF, retofinv_bg_videoram_w, &retofinv_bg_videoram},
    {0xA400, 0xA7FF, retofinv_bg_colorram_w, &retofinv_bg_colorram},
    {0xB800, 0xB800, retofinv_flip_w},
    {0xB801, 0xB801, MAP_RAM, &retofinv_fg_bank},
    {0xB802, 0xB802, MAP_RAM, &retofinv_bg_bank},
    {0xC800, 0xC800, MAP_NOP},
    {0xC801, 0xC801, retofinv_reset_sound_w},
    {0xC802, 0xC802, retofinv_reset_sub_w},
    {0xC803, 0xC804, MAP_NOP},
    {0xC805, 0xC805, retofinv_halt_sub_w},
    {0xD000, 0xD000, MAP_NOP},
    {0xD800, 0xD800, retofinv_sound_command_w},
    {0xE800, 0xE800, retofinv_mcu_w},
    {},
};

const ReadRange sub_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM}, SHARED_READS, {0xE000, 0xE000, retofinv_mcu_data_r}, {0xE800, 0xE800, MAP_NOP}, {},
};

// The same video handlers as in the main map but without pointers, which are set there. Flip,
// banks, sound commands and microcontroller writes belong to the main CPU alone.
const WriteRange sub_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x8000, 0x83FF, retofinv_fg_videoram_w},
    {0x8400, 0x87FF, retofinv_fg_colorram_w},
    {0x8800, 0x9FFF, retofinv_shared_ram_w},
    {0xA000, 0xA3FF, retofinv_bg_videoram_w},
    {0xA400, 0xA7FF, retofinv_bg_colorram_w},
    {0xC804, 0xC804, MAP_NOP},
    {},
};

#undef SHARED_READS

const ReadRange sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM}, {0x2000, 0x27FF, MAP_RAM}, {0x4000, 0x4000, read_sound_latch1_r},
    {0xE000, 0xE000, MAP_NOP}, {},
};

// The byte written at 0x6000 is the reply the main CPU reads at 0xF800. Each SN76496 has a single
// write address, and chip numbers follow the order in sn76496_interface.
const WriteRange sound_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},           {0x2000, 0x27FF, MAP_RAM},         {0x6000, 0x6000, retofinv_sound_reply_w},
    {0x8000, 0x8000, SN76496_data_0_w}, {0xA000, 0xA000, SN76496_data_1_w}, {},
};

// The lambda is called on the spot so that the filled layout can be a constant. Rows are stored
// bottom first: row 0 is at bit 56 (byte 7) and row 7 at bit 0.
constexpr GraphicsLayout charlayout = [] {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 512, l.planes = 1;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 56 - 8 * i;
    l.charincrement = 64;
    return l;
}();

// Two planes lie in each half of the region, as 0x10000 bits are 0x2000 bytes. The left four
// pixels come from the second eight bytes: the top left pixel of plane 0 is at 67 + 56 = 123,
// which is byte 15, bit 3.
constexpr GraphicsLayout bglayout = [] {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 512, l.planes = 4;
    l.planeoffset[0] = 0, l.planeoffset[1] = 0x10004, l.planeoffset[2] = 0x10000, l.planeoffset[3] = 4;
    const uint32_t xs[8] = {67, 66, 65, 64, 3, 2, 1, 0};
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 56 - 8 * i;
    l.charincrement = 128;
    return l;
}();

// Columns run right to left and rows bottom to top, with the upper eight rows in the second 32
// bytes. The top left pixel is at 195 + 312 = 507 and the bottom right one at 0. With 4 added for
// the last plane the highest offset is 511, just inside the 512-bit step.
constexpr GraphicsLayout spritelayout = [] {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 256, l.planes = 4;
    l.planeoffset[0] = 0, l.planeoffset[1] = 0x20004, l.planeoffset[2] = 0x20000, l.planeoffset[3] = 4;
    const uint32_t groups[4] = {192, 128, 64, 0};
    for (uint32_t g = 0; g < 4; g++)
        for (uint32_t k = 0; k < 4; k++) l.xoffset[4 * g + k] = groups[g] + 3 - k;
    for (uint32_t i = 0; i < 8; i++) l.yoffset[i] = 312 - 8 * i, l.yoffset[8 + i] = 56 - 8 * i;
    l.charincrement = 512;
    return l;
}();

// The colour ranges follow on without gaps: 256 codes of 2 colours end at 512, 64 codes of 16 end
// at 1536, and 64 more end at 2560, which is color_table_len. Changing one count moves the starts
// after it.
const GraphicsDecodeEntry retofinv_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &charlayout, 0, 256},
    {MEMREGION_GFX2, 0, &bglayout, 512, 64},
    {MEMREGION_GFX3, 0, &spritelayout, 1536, 64},
    {},
};

const SN76496Config sn76496_interface = {2, {3072000, 3072000}, {80, 80}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, main_readmem, main_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80, 3072000, sub_readmem, sub_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.cpu[2] = CpuSlot{CPU_Z80, 3072000, sound_readmem, sound_writemem, nullptr, nullptr, interrupt_gen_nmi, 2,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // The CPUs wait on one another through shared RAM and latches, so they take turns in short
    // steps: 3072000 / 60 / 100 is 512 cycles a slice.
    m.cpu_slices_per_frame = 100;
    m.screen_width = 288;
    m.screen_height = 256;
    m.visible_area = {0, 287, 16, 239};
    m.gfxdecodeinfo = retofinv_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 2560;
    m.vh_init_palette = retofinv_palette_from_prom;
    m.vh_start = retofinv_video_start;
    m.vh_stop = retofinv_video_stop;
    m.vh_update = retofinv_draw_screen;
    m.sound[0] = SoundSlot{SOUND_SN76496, &sn76496_interface};
    return m;
}

using namespace port_templates;

// For bits without a control. They still need a row, which fixes the level the program reads.
constexpr uint32_t NO_INPUT = IPT_UNUSED | IPF_IGNORED;

// s is the shift of mask m, so the two must match. Values 8-15 mean value minus 6 coins for one
// credit; 0-7 mean one coin for value plus 1 credits. With s=4, 0x80 is two coins for one credit
// and 0x10 one coin for two credits.
#define COIN_FIELD(m, s, name)                                                                                  \
    label(m, 0x00, name), choice(15 << (s), "9 Coins/1 Credit"), choice(14 << (s), "8 Coins/1 Credit"),          \
        choice(13 << (s), "7 Coins/1 Credit"), choice(12 << (s), "6 Coins/1 Credit"),                           \
        choice(11 << (s), "5 Coins/1 Credit"), choice(10 << (s), "4 Coins/1 Credit"),                           \
        choice(9 << (s), "3 Coins/1 Credit"), choice(8 << (s), "2 Coins/1 Credit"), choice(0, "1 Coin/1 Credit"), \
        choice(1 << (s), "1 Coin/2 Credits"), choice(2 << (s), "1 Coin/3 Credits"),                             \
        choice(3 << (s), "1 Coin/4 Credits"), choice(4 << (s), "1 Coin/5 Credits"),                             \
        choice(5 << (s), "1 Coin/6 Credits"), choice(6 << (s), "1 Coin/7 Credits"),                             \
        choice(7 << (s), "1 Coin/8 Credits")
// Opens its own port, so a PORT_START before it would add an empty one and renumber the rest.
#define PLAYER(p)                                                                                               \
    PORT_START, bit(0x01, 0x01, NO_INPUT), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (p)), bit(0x04, 0x04, NO_INPUT), \
        bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (p)), bit(0x70, 0x70, NO_INPUT), bit(0x80, 0x80, IPT_BUTTON1 | (p))

}  // namespace

// The order gives the port numbers used in main_readmem: system, two players, two switch banks,
// coinage. Coins 1 and 2 idle at 0 and go high, while coin 3, tilt and the start buttons idle at
// 1.
const InputPortTemplate input_ports_retofinv[] = {
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_TILT),
    bit(0x08, 0x08, IPT_COIN3), bit(0x10, 0x00, IPT_COIN1), bit(0x20, 0x00, IPT_COIN2), bit(0xC0, 0xC0, NO_INPUT),
    PLAYER(0),
    PLAYER(IPF_PLAYER2),
    PORT_START, label(0x03, 0x03, "Bonus Life"), choice(0x03, "30k, 80k & every 80k"), choice(0x02, "30k, 80k"),
    choice(0x01, "30k"), choice(0x00, "None"), label(0x04, 0x04, "Free Play"), choice(0x04, "No"),
    choice(0x00, "Yes"), label(0x18, 0x08, "Lives"), choice(0x18, "1"), choice(0x10, "2"), choice(0x08, "3"),
    choice(0x00, "4"), label(0x20, 0x20, "Unknown"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x40, "Flip Screen"), choice(0x40, "Off"), choice(0x00, "On"), label(0x80, 0x00, "Cabinet"),
    choice(0x00, "Upright"), choice(0x80, "Cocktail"),
    PORT_START, label(0x01, 0x01, "Push Start to Skip Stage", IPF_CHEAT_ONLY), choice(0x01, "Off"),
    choice(0x00, "On"), label(0x02, 0x02, "Unknown"), choice(0x02, "Off"), choice(0x00, "On"),
    label(0x04, 0x04, "Unknown"), choice(0x04, "Off"), choice(0x00, "On"), label(0x08, 0x08, "Unknown"),
    choice(0x08, "Off"), choice(0x00, "On"), label(0x10, 0x10, "Coin Per Play Display"), choice(0x00, "No"),
    choice(0x10, "Yes"), label(0x20, 0x20, "Year Display"), choice(0x00, "No"), choice(0x20, "Yes"),
    label(0x40, 0x40, "Invulnerability", IPF_CHEAT_ONLY), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Coinage"), choice(0x80, "A and B"), choice(0x00, "A only"),
    PORT_START, COIN_FIELD(0x0F, 0, "Coin A"), COIN_FIELD(0xF0, 4, "Coin B"),
    LIST_END,
};

#undef COIN_FIELD
#undef PLAYER

MachineDescription machine_retofinv = make_machine();

namespace {

// One file fills each region completely. The CPU files are 64 KB, but the maps show the programs
// just the first 0x6000 bytes (main) or 0x2000 bytes (sub and sound) as ROM.
#define RETOFINV_ROMS(g)                                                                                        \
    const RomModule rom_##g[] = {                                                                               \
        ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(#g ".81.0", 0x0000, 0x10000, 0),                            \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(#g ".82.0", 0x0000, 0x10000, 0),                            \
        ROM_REGION(0x10000, MEMREGION_CPU3), ROM_LOAD(#g ".83.0", 0x0000, 0x10000, 0),                            \
        ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(#g ".89.0", 0x0000, 0x2000, 0),          \
        ROM_REGION(0x4000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(#g ".8a.0", 0x0000, 0x4000, 0),          \
        ROM_REGION(0x8000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD(#g ".8b.0", 0x0000, 0x8000, 0),          \
        ROM_REGION(0xB00, MEMREGION_PROMS), ROM_LOAD(#g ".91.0", 0x000, 0xB00, 0), ROM_LIST_END()};

RETOFINV_ROMS(retofinv)
RETOFINV_ROMS(retofin1)
RETOFINV_ROMS(retofin2)

#undef RETOFINV_ROMS

}  // namespace

// The name builds both driver_ and rom_ identifiers, so RETOFINV_ROMS must have been expanded for
// it. A parent has to be listed before its clones, which take its address.
#define VORN_GAME(parent, name, desc, maker)                                                                    \
    extern const GameEntry driver_##name = {"retofinv", parent, #name, desc, "1985", maker, &machine_retofinv,   \
                                            input_ports_retofinv, nullptr, rom_##name, 6};

VORN_GAME(&driver_root, retofinv, "Return of the Invaders", "Taito Corporation")
VORN_GAME(&driver_retofinv, retofin1, "Return of the Invaders (bootleg set 1)", "bootleg")
VORN_GAME(&driver_retofinv, retofin2, "Return of the Invaders (bootleg set 2)", "bootleg")

#undef VORN_GAME
