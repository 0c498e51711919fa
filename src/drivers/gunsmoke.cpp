// The Gun.Smoke board: a Z80 at 4 MHz with a 16 KB window over four program
// banks, one IRQ a frame; a sound Z80 at 3 MHz, four interrupts a frame,
// with two YM2203s, fed through a latch. Four sets. No names or checksums are
// known for the files: each is named <game>.<region>.<n> and checked by its
// length.
#include "drivers/gunsmoke.h"

#include "boardvideo/gunsmoke.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/capcom_layouts.h"
#include "soundchips/ym2203.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Ties the board's address maps, graphics layouts, input lists and file lists into one machine
// description that four game entries share. The main CPU reads inputs and drives video through the
// two tables below. It reaches the sound CPU through a latch, written at 0xC800 and read at the
// same address on the other side. Tile and sprite data are unpacked by the layouts and coloured
// through the decode table. Order matters twice: the position of a port in the input list picks
// the handler that reads it, and the parent entry must come before its clones.
const ReadRange gunsmoke_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK1},
    {0xC000, 0xC000, read_input_port_0_r},
    {0xC001, 0xC001, read_input_port_1_r},
    {0xC002, 0xC002, read_input_port_2_r},
    {0xC003, 0xC003, read_input_port_3_r},
    {0xC004, 0xC004, read_input_port_4_r},
    {0xC4C9, 0xC4CB, gunsmoke_fixed_r},
    {0xD000, 0xD3FF, generic_videoram_r},
    {0xD400, 0xD7FF, generic_colorram_r},
    {0xE000, 0xFFFF, MAP_RAM},
    {},
};

// The pointer entries tell the video code where its RAM lies. Work RAM is one range for reads but
// split here, so that spriteram starts at 0xF000 with a size of 0x1000 bytes. The horizontal
// scroll takes two bytes, the vertical scroll one. Moving a range here moves what the video code
// sees, so the read table must follow.
const WriteRange gunsmoke_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC800, 0xC800, write_sound_latch1_w},
    {0xC804, 0xC804, gunsmoke_c804_w},
    {0xC806, 0xC806, MAP_NOP},
    {0xD000, 0xD3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xD400, 0xD7FF, generic_colorram_w, &colorram},
    {0xD800, 0xD801, MAP_RAM, &gunsmoke_scroll_x},
    {0xD802, 0xD802, MAP_RAM, &gunsmoke_scroll_y},
    {0xD806, 0xD806, gunsmoke_d806_w},
    {0xE000, 0xEFFF, MAP_RAM},
    {0xF000, 0xFFFF, MAP_RAM, &spriteram, &spriteram_size},
    {},
};

// The command latch sits directly above the 2 KB of work RAM.
const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xC800, 0xC800, read_sound_latch1_r},
    {},
};

// Each YM2203 has an address register followed by its data register. The read table has no entry
// at 0xE000, so the program cannot read the chips back.
const WriteRange sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xDFFF, MAP_RAM},
    {0xE000, 0xE000, YM2203_address_0_w},
    {0xE001, 0xE001, YM2203_data_0_w},
    {0xE002, 0xE002, YM2203_address_1_w},
    {0xE003, 0xE003, YM2203_data_1_w},
    {},
};

// 32 x 32 tiles: four planes, the upper two in the region's second half, four
// 16-byte column groups.
constexpr GraphicsLayout make_bigtile_layout() {
    GraphicsLayout l;
    l.width = 32;
    l.height = 32;
    l.total = 512;
    l.planes = 4;
    // The region is 0x40000 bytes, so its second half starts at bit 0x20000 * 8. Within a half
    // each byte holds four pixels of two planes, four bits apart.
    l.planeoffset[0] = 0x20000 * 8 + 4;
    l.planeoffset[1] = 0x20000 * 8;
    l.planeoffset[2] = 4;
    l.planeoffset[3] = 0;
    // Each group is a strip 8 pixels wide and 32 rows high, 512 bits long. For g = 1 and i = 2,
    // pixel 10 lies at bit 514 and pixel 14 at bit 522, one byte further on.
    for (uint32_t g = 0; g < 4; g++)
        for (uint32_t i = 0; i < 4; i++) l.xoffset[8 * g + i] = 512 * g + i, l.xoffset[8 * g + 4 + i] = 512 * g + 8 + i;
    for (uint32_t i = 0; i < 32; i++) l.yoffset[i] = 16 * i;
    // 2048 bits are 256 bytes a tile in each half; 512 tiles fill exactly 0x20000 bytes.
    l.charincrement = 2048;
    return l;
}

constexpr GraphicsLayout char_layout = capcom_layouts::char_layout(1024);
constexpr GraphicsLayout bigtile_layout = make_bigtile_layout();
// 2048 sprites over the 0x40000-byte region come to 128 bytes each, 64 from either half.
constexpr GraphicsLayout sprite_layout = capcom_layouts::sprite_layout(2048, 0x20000 * 8);

// The colour ranges follow one another: 32 sets of 4 end at 128, 16 sets of 16 end at 384, and 16
// more end at 640. That last figure must equal color_table_len.
const GraphicsDecodeEntry gunsmoke_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 32},
    {MEMREGION_GFX2, 0, &bigtile_layout, 128, 16},
    {MEMREGION_GFX3, 0, &sprite_layout, 384, 16},
    {},
};

const YM2203Config gunsmoke_ym2203_interface = {{2, 1500000, {0x000E0016, 0x000E0016}, {}, {}, {}, {}}, {}};

constexpr MachineDescription make_gunsmoke() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, gunsmoke_readmem, gunsmoke_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    // Four interrupts at 60 frames a second give the sound program a 240 Hz tick.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 4, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Both bounds are inclusive: rows 16 to 239 make 224 visible lines, hiding 16 at the top and
    // 16 at the bottom.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gunsmoke_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 640;
    m.vh_init_palette = gunsmoke_palette_from_prom;
    m.vh_start = gunsmoke_video_start;
    m.vh_stop = gunsmoke_video_stop;
    m.vh_update = gunsmoke_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2203, &gunsmoke_ym2203_interface};
    return m;
}

using namespace port_templates;

// Opens a port of its own, so each use adds one to the port count. A bit's default equals its
// mask, so a released control reads 1 and a pressed one 0. The argument is the player flag, merged
// into each control but not into the unknown bit.
#define GUNSMOKE_PLAYER(p)                                                                                    \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | p), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | p),              \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | p), bit(0x08, 0x08, IPT_JOYSTICK_UP | p),                          \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_BUTTON3 | p),  \
        bit(0x80, 0x80, IPT_UNKNOWN)

// Lists the eight values of a three-bit coin field moved up by the given shift. With a shift of 3,
// "1 Coin/2 Credits" is 0x06 << 3 = 0x30, inside the mask 0x38.
#define GUNSMOKE_COINS(s)                                                                                     \
    choice(0x00 << s, "4 Coins/1 Credit"), choice(0x01 << s, "3 Coins/1 Credit"),                              \
        choice(0x02 << s, "2 Coins/1 Credit"), choice(0x07 << s, "1 Coin/1 Credit"),                           \
        choice(0x06 << s, "1 Coin/2 Credits"), choice(0x05 << s, "1 Coin/3 Credits"),                          \
        choice(0x04 << s, "1 Coin/4 Credits"), choice(0x03 << s, "1 Coin/6 Credits")

}  // namespace

// Five ports, read in this order at 0xC000 to 0xC004; inserting one would shift the rest. The
// first switch port defaults to 0xF7, as Cabinet alone rests at 0, and the second to 0xFF.
const InputPortTemplate input_ports_gunsmoke[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_START1),
    bit(0x02, 0x02, IPT_START2),
    bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN),
    bit(0x10, 0x10, IPT_COIN3),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_COIN2),
    bit(0x80, 0x80, IPT_COIN1),
    GUNSMOKE_PLAYER(IPF_PLAYER1),
    GUNSMOKE_PLAYER(IPF_PLAYER2),

    PORT_START,
    label(0x03, 0x03, "Bonus Life"),
    choice(0x03, "30k, 100k & every 100k"),
    choice(0x02, "30k, 80k & every 80k"),
    choice(0x01, "30k & 100K only"),
    choice(0x00, "30k, 100k & every 150k"),
    label(0x04, 0x04, "Demonstration"),
    choice(0x00, "Off"),
    choice(0x04, "On"),
    label(0x08, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x08, "Cocktail"),
    label(0x30, 0x30, "Difficulty"),
    choice(0x20, "Easy"),
    choice(0x30, "Normal"),
    choice(0x10, "Difficult"),
    choice(0x00, "Very Difficult"),
    label(0x40, 0x40, "Freeze"),
    choice(0x40, "Off"),
    choice(0x00, "On"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    label(0x07, 0x07, "Coin B"),
    GUNSMOKE_COINS(0),
    label(0x38, 0x38, "Coin A"),
    GUNSMOKE_COINS(3),
    label(0x40, 0x40, "Allow Continue"),
    choice(0x00, "No"),
    choice(0x40, "Yes"),
    label(0x80, 0x80, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x80, "On"),
    LIST_END,
};

#undef GUNSMOKE_PLAYER
#undef GUNSMOKE_COINS

MachineDescription machine_gunsmoke = make_gunsmoke();

namespace {

// Adjacent string literals join, so the argument must be a literal: "gunsmoke" gives
// "gunsmoke.81.0". The first program file fills the fixed 0x0000-0x7FFF; the other two start at
// 0x10000 and hold the four 16 KB banks, 0x10000 bytes in all. MEMREGION_GFX4 has no dispose flag
// and no decode entry, so its raw bytes stay loaded.
#define GUNSMOKE_SET(g)                                                                                       \
    ROM_REGION(0x20000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x8000, 0),                              \
        ROM_LOAD(g ".81.1", 0x10000, 0x8000, 0), ROM_LOAD(g ".81.2", 0x18000, 0x8000, 0),                      \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x0000, 0x8000, 0),                           \
        ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x4000, 0),        \
        ROM_REGION(0x40000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(g ".8a.0", 0x00000, 0x8000, 0),      \
        ROM_LOAD(g ".8a.1", 0x08000, 0x8000, 0), ROM_LOAD(g ".8a.2", 0x10000, 0x8000, 0),                      \
        ROM_LOAD(g ".8a.3", 0x18000, 0x8000, 0), ROM_LOAD(g ".8a.4", 0x20000, 0x8000, 0),                      \
        ROM_LOAD(g ".8a.5", 0x28000, 0x8000, 0), ROM_LOAD(g ".8a.6", 0x30000, 0x8000, 0),                      \
        ROM_LOAD(g ".8a.7", 0x38000, 0x8000, 0), ROM_REGION(0x40000, MEMREGION_GFX3 | MEMREGION_DISPOSE),      \
        ROM_LOAD(g ".8b.0", 0x00000, 0x8000, 0), ROM_LOAD(g ".8b.1", 0x08000, 0x8000, 0),                      \
        ROM_LOAD(g ".8b.2", 0x10000, 0x8000, 0), ROM_LOAD(g ".8b.3", 0x18000, 0x8000, 0),                      \
        ROM_LOAD(g ".8b.4", 0x20000, 0x8000, 0), ROM_LOAD(g ".8b.5", 0x28000, 0x8000, 0),                      \
        ROM_LOAD(g ".8b.6", 0x30000, 0x8000, 0), ROM_LOAD(g ".8b.7", 0x38000, 0x8000, 0),                      \
        ROM_REGION(0x8000, MEMREGION_GFX4), ROM_LOAD(g ".8c.0", 0x0000, 0x8000, 0),                            \
        ROM_REGION(0x0800, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0x0000, 0x0800, 0), ROM_LIST_END()

// The macro brings its own ROM_LIST_END, so no terminator is added here.
const RomModule rom_gunsmoke[] = {GUNSMOKE_SET("gunsmoke")};
const RomModule rom_gunsmrom[] = {GUNSMOKE_SET("gunsmrom")};
const RomModule rom_gunsmoka[] = {GUNSMOKE_SET("gunsmoka")};
const RomModule rom_gunsmokj[] = {GUNSMOKE_SET("gunsmokj")};

#undef GUNSMOKE_SET

}  // namespace

// The name argument makes the driver symbol, the short name string and the rom_ list it points to,
// so all three must agree. The extern is needed because a const object at namespace scope would
// otherwise be private to its source file.
#define VORN_GAME(parent, name, desc, year, maker)                                                            \
    extern const GameEntry driver_##name = {"gunsmoke",          parent,       #name, desc, year, maker,        \
                                            &machine_gunsmoke,   input_ports_gunsmoke, nullptr, rom_##name,     \
                                            6 | GAME_NO_COCKTAIL_FLIP};

// Comes first because the clones below take its address.
VORN_GAME(&driver_root, gunsmoke, "Gun.Smoke (World)", "1985", "Capcom")
VORN_GAME(&driver_gunsmoke, gunsmrom, "Gun.Smoke (US set 1)", "1985", "Capcom (Romstar license)")
VORN_GAME(&driver_gunsmoke, gunsmoka, "Gun.Smoke (US set 2)", "1986", "Capcom")
VORN_GAME(&driver_gunsmoke, gunsmokj, "Gun.Smoke (Japan)", "1985", "Capcom")

#undef VORN_GAME
