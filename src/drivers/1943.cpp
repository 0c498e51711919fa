// The 1943 board: a main Z80 at 6 MHz with a 16 KB ROM bank and an IRQ once
// a frame, a sound Z80 at 3 MHz interrupted four times a frame with two
// YM2203s, two ROM-mapped scrolling backgrounds, sprites and characters.
// Game entries, the machine, maps, graphics layouts, ROM lists and the input
// ports. No file names or checksums are known: the files follow the
// <game>.<region>.<n> scheme and are checked by length.
#include "drivers/1943.h"

#include "boardvideo/1943.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2203.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// The five input handlers match the five PORT_START entries of input_ports_1943 in order. Reads of
// 0xE000-0xFFFF need one entry, while the write map splits that range to single out sprite RAM.
const ReadRange c1943_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK1},
    {0xD000, 0xD7FF, MAP_RAM},
    {0xC000, 0xC000, read_input_port_0_r},
    {0xC001, 0xC001, read_input_port_1_r},
    {0xC002, 0xC002, read_input_port_2_r},
    {0xC003, 0xC003, read_input_port_3_r},
    {0xC004, 0xC004, read_input_port_4_r},
    {0xE000, 0xFFFF, MAP_RAM},
    {},
};

// Ranges with a pointer tell the video code where its data lies. The horizontal scroll takes two
// bytes at 0xD800, the vertical scroll one byte at 0xD802, and the second background's scroll two
// bytes at 0xD803. These registers can only be written: the read map has no entry for them. Writes
// to 0xC807 are dropped on purpose.
const WriteRange c1943_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC800, 0xC800, write_sound_latch1_w},
    {0xC804, 0xC804, c1943_c804_w},
    {0xC806, 0xC806, watchdog_kick_w},
    {0xC807, 0xC807, MAP_NOP},
    {0xD000, 0xD3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xD400, 0xD7FF, generic_colorram_w, &colorram},
    {0xD800, 0xD801, MAP_RAM, &c1943_scroll_x},
    {0xD802, 0xD802, MAP_RAM, &c1943_scroll_y},
    {0xD803, 0xD804, MAP_RAM, &c1943_bg2_scroll},
    {0xD806, 0xD806, c1943_d806_w},
    {0xE000, 0xEFFF, MAP_RAM},
    {0xF000, 0xFFFF, MAP_RAM, &spriteram, &spriteram_size},
    {},
};

// The byte read at 0xC800 is what the main CPU last put in the same latch through its own 0xC800.
const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xC800, 0xC800, read_sound_latch1_r},
    {},
};

// Two YM2203s in a row, each an address port followed by its data port.
const WriteRange sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xE000, 0xE000, YM2203_address_0_w},
    {0xE001, 0xE001, YM2203_data_0_w},
    {0xE002, 0xE002, YM2203_address_1_w},
    {0xE003, 0xE003, YM2203_data_1_w},
    {},
};

// Planes (high to low) at the given bit offsets; x offsets in groups of
// four bits, two groups a byte pair, then `group_step` bits to the next pair
// of groups; rows 16 bits apart.
constexpr GraphicsLayout make_layout(uint16_t size, uint32_t total, uint16_t planes, uint32_t high_planes,
                                     uint32_t group_step) {
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = planes;
    // Two planes share each byte, one in each nibble, hence offsets 4 and 0. With four planes the
    // other two lie in the same nibble pattern, but high_planes bits further on in the region.
    if (planes == 2) {
        l.planeoffset[0] = 4;
        l.planeoffset[1] = 0;
    } else {
        l.planeoffset[0] = high_planes + 4;
        l.planeoffset[1] = high_planes;
        l.planeoffset[2] = 4;
        l.planeoffset[3] = 0;
    }
    for (uint32_t i = 0; i < size; i++) {
        // Four pixels come from one byte and the next four from the byte after it; then the offset
        // jumps by group_step to the next 8-pixel column. For pixel 13 of a sprite: 1 * 256 + 1 *
        // 8 + 1 = 265. So group_step must equal 16 bits times the number of rows: 256 for 16 rows,
        // 512 for 32.
        l.xoffset[i] = (i / 8) * group_step + ((i / 4) % 2) * 8 + i % 4;
        l.yoffset[i] = 16 * i;
    }
    // Counts one pair of planes only, since the second pair lies elsewhere. A 16 x 16 sprite takes
    // 16 * 16 * 2 = 512 bits, or 64 bytes, in each half of its region.
    l.charincrement = static_cast<uint32_t>(size) * size * 2;
    return l;
}
// The group step can be 0 because an 8-pixel row never reaches the second column. 2048 characters
// of 16 bytes fill the 0x8000 bytes of GFX1.
constexpr GraphicsLayout charlayout = make_layout(8, 2048, 2, 0, 0);
// 512 tiles of 256 bytes take 0x20000 bytes, which is 0x100000 bits: the second pair of planes
// starts exactly where the first ends, in the middle of GFX2.
constexpr GraphicsLayout bg1layout = make_layout(32, 512, 4, 0x100000, 512);
// Same tile format, but 128 tiles take only 0x8000 bytes, so the upper planes start at bit
// 0x40000.
constexpr GraphicsLayout bg2layout = make_layout(32, 128, 4, 0x40000, 512);
// 2048 sprites of 64 bytes again fill half of a 0x40000-byte region.
constexpr GraphicsLayout spritelayout = make_layout(16, 2048, 4, 0x100000, 256);

// The colour ranges join up: 32 * 4 pens end at 128, then three blocks of 16 * 16 pens end at 384,
// 640 and 896. The last figure is the color_table_len in make_1943, so a new range means raising
// it too.
const GraphicsDecodeEntry c1943_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 32},
    {static_cast<int>(MEMREGION_GFX2), 0, &bg1layout, 128, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &bg2layout, 384, 16},
    {static_cast<int>(MEMREGION_GFX4), 0, &spritelayout, 640, 16},
    {},
};

const YM2203Config ym2203_interface = {{2, 1500000, {0x000A000F, 0x000A000F}, {}, {}, {}, {}}, {nullptr, nullptr}};

constexpr MachineDescription make_1943() {
    MachineDescription m;
    // One interrupt a frame for the main CPU; the sound CPU below gets four, or 240 a second.
    m.cpu[0] = CpuSlot{CPU_Z80, 6000000, c1943_readmem, c1943_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 4, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = c1943_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 896;
    m.vh_init_palette = c1943_palette_from_prom;
    m.vh_start = c1943_video_start;
    m.vh_stop = c1943_video_stop;
    m.vh_update = c1943_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2203, &ym2203_interface};
    return m;
}

}  // namespace

MachineDescription machine_1943 = make_1943();

// ---------------------------------------------------------------------------
// Input ports (active low)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
// For a bit with no function that the input code is also told to ignore.
constexpr uint32_t NONE = IPT_UNUSED | IPF_IGNORED;
}  // namespace

// The argument is OR-ed into every type, so 0 stands for player 1 and P2 for player 2. Idle bits
// read 1.
#define C1943_PLAYER(f)                                                                                      \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | (f)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (f)),         \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (f)), bit(0x08, 0x08, IPT_JOYSTICK_UP | (f)),                    \
        bit(0x10, 0x10, IPT_BUTTON1 | (f)), bit(0x20, 0x20, IPT_BUTTON2 | (f)), bit(0x40, 0x40, IPT_UNKNOWN), \
        bit(0x80, 0x80, NONE)
// Dividing the mask by 7 gives the weight of its lowest bit, so one list serves both fields: 0x07
// / 7 is 1 and 0x38 / 7 is 8. "1 Coin/2 Credits" is thus 0x06 in the first field and 0x30 in the
// second. The mask must be three adjacent bits.
#define COINAGE(mask, s)                                                                                       \
    label(mask, mask, "Coin " s), choice(0x00 * (mask / 7), "4 Coins/1 Credit"),                                \
        choice(0x01 * (mask / 7), "3 Coins/1 Credit"), choice(0x02 * (mask / 7), "2 Coins/1 Credit"),           \
        choice(0x07 * (mask / 7), "1 Coin/1 Credit"), choice(0x06 * (mask / 7), "1 Coin/2 Credits"),            \
        choice(0x05 * (mask / 7), "1 Coin/3 Credits"), choice(0x04 * (mask / 7), "1 Coin/4 Credits"),           \
        choice(0x03 * (mask / 7), "1 Coin/5 Credits")

// Order matters: these ports are read at 0xC000 to 0xC004. In the difficulty field the number
// shown is 16 minus the stored value, so 0x0F is 1 and 0x07 is 9. Both DIP banks default to 0xFF.
const InputPortTemplate input_ports_1943[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, NONE), bit(0x08, 0x08, IPT_UNKNOWN),
    bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_COIN1),
    bit(0x80, 0x80, IPT_COIN2),
    C1943_PLAYER(0),
    C1943_PLAYER(P2),
    PORT_START,
    label(0x0F, 0x0F, "Difficulty"), choice(0x0F, "1 (Easiest)"), choice(0x0E, "2"), choice(0x0D, "3"),
    choice(0x0C, "4"), choice(0x0B, "5"), choice(0x0A, "6"), choice(0x09, "7"), choice(0x08, "8"), choice(0x07, "9"),
    choice(0x06, "10"), choice(0x05, "11"), choice(0x04, "12"), choice(0x03, "13"), choice(0x02, "14"),
    choice(0x01, "15"), choice(0x00, "16 (Hardest)"),
    label(0x10, 0x10, "2 Players Game"), choice(0x00, "1 Credit"), choice(0x10, "2 Credits"),
    label(0x20, 0x20, "Flip Screen"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x40, "Freeze"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"),
    choice(0x00, "On"),
    PORT_START,
    COINAGE(0x07, "A"), COINAGE(0x38, "B"),
    label(0x40, 0x40, "Allow Continue"), choice(0x00, "No"), choice(0x40, "Yes"),
    label(0x80, 0x80, "Demo Sounds"), choice(0x00, "Off"), choice(0x80, "On"),
    LIST_END,
};

#undef C1943_PLAYER
#undef COINAGE

// ---------------------------------------------------------------------------
// ROM lists

namespace {

// The program's first 32 KB are fixed; 0x8000-0xFFFF of the region stay free, and the 128 KB from
// 0x10000 hold eight 16 KB pages. GFX5 is in no decode entry and lacks MEMREGION_DISPOSE, so its
// bytes stay available while the game runs. The twelve PROMs of 0x100 bytes fill 0xC00 in the
// order of their numbers.
#define C1943_ROMS(g)                                                                                          \
    ROM_REGION(0x30000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x8000, 0),                             \
        ROM_LOAD(g ".81.1", 0x10000, 0x10000, 0), ROM_LOAD(g ".81.2", 0x20000, 0x10000, 0),                    \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x0000, 0x8000, 0),                          \
        ROM_REGION(0x8000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x8000, 0),       \
        ROM_REGION(0x40000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(g ".8a.0", 0x00000, 0x8000, 0),     \
        ROM_LOAD(g ".8a.1", 0x08000, 0x8000, 0), ROM_LOAD(g ".8a.2", 0x10000, 0x8000, 0),                      \
        ROM_LOAD(g ".8a.3", 0x18000, 0x8000, 0), ROM_LOAD(g ".8a.4", 0x20000, 0x8000, 0),                      \
        ROM_LOAD(g ".8a.5", 0x28000, 0x8000, 0), ROM_LOAD(g ".8a.6", 0x30000, 0x8000, 0),                      \
        ROM_LOAD(g ".8a.7", 0x38000, 0x8000, 0), ROM_REGION(0x10000, MEMREGION_GFX3 | MEMREGION_DISPOSE),       \
        ROM_LOAD(g ".8b.0", 0x0000, 0x8000, 0), ROM_LOAD(g ".8b.1", 0x8000, 0x8000, 0),                        \
        ROM_REGION(0x40000, MEMREGION_GFX4 | MEMREGION_DISPOSE), ROM_LOAD(g ".8c.0", 0x00000, 0x8000, 0),     \
        ROM_LOAD(g ".8c.1", 0x08000, 0x8000, 0), ROM_LOAD(g ".8c.2", 0x10000, 0x8000, 0),                      \
        ROM_LOAD(g ".8c.3", 0x18000, 0x8000, 0), ROM_LOAD(g ".8c.4", 0x20000, 0x8000, 0),                      \
        ROM_LOAD(g ".8c.5", 0x28000, 0x8000, 0), ROM_LOAD(g ".8c.6", 0x30000, 0x8000, 0),                      \
        ROM_LOAD(g ".8c.7", 0x38000, 0x8000, 0), ROM_REGION(0x10000, MEMREGION_GFX5),                          \
        ROM_LOAD(g ".8d.0", 0x0000, 0x8000, 0), ROM_LOAD(g ".8d.1", 0x8000, 0x8000, 0),                        \
        ROM_REGION(0x0C00, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0x000, 0x100, 0),                             \
        ROM_LOAD(g ".91.1", 0x100, 0x100, 0), ROM_LOAD(g ".91.2", 0x200, 0x100, 0),                            \
        ROM_LOAD(g ".91.3", 0x300, 0x100, 0), ROM_LOAD(g ".91.4", 0x400, 0x100, 0),                            \
        ROM_LOAD(g ".91.5", 0x500, 0x100, 0), ROM_LOAD(g ".91.6", 0x600, 0x100, 0),                            \
        ROM_LOAD(g ".91.7", 0x700, 0x100, 0), ROM_LOAD(g ".91.8", 0x800, 0x100, 0),                            \
        ROM_LOAD(g ".91.9", 0x900, 0x100, 0), ROM_LOAD(g ".91.10", 0xA00, 0x100, 0),                           \
        ROM_LOAD(g ".91.11", 0xB00, 0x100, 0), ROM_LIST_END()

// Adjacent literals join into names such as "1943.81.0".
const RomModule rom_1943[] = {C1943_ROMS("1943")};
const RomModule rom_1943j[] = {C1943_ROMS("1943j")};
const RomModule rom_1943kai[] = {C1943_ROMS("1943kai")};

#undef C1943_ROMS

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_1943;

constexpr uint32_t C1943_FLAGS = GAME_NO_COCKTAIL_FLIP | 6;  // turned left

extern const GameEntry driver_1943 = {"1943", &driver_root, "1943", "1943 - The Battle of Midway (US)", "1987",
                                      "Capcom", &machine_1943, input_ports_1943, nullptr, rom_1943, C1943_FLAGS};
// Names driver_1943 as parent, so this set is a clone; it differs from it in title and ROM files
// only.
extern const GameEntry driver_1943j = {"1943", &driver_1943, "1943j", "1943 - The Battle of Midway (Japan)",
                                       "1987", "Capcom", &machine_1943, input_ports_1943, nullptr, rom_1943j,
                                       C1943_FLAGS};
// Hangs directly under driver_root, so it counts as a game of its own though it shares machine and
// inputs.
extern const GameEntry driver_1943kai = {"1943", &driver_root, "1943kai", "1943 Kai", "1987", "Capcom",
                                         &machine_1943, input_ports_1943, nullptr, rom_1943kai, C1943_FLAGS};
