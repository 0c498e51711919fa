// The Mutant Night board ("Mutant Night", "Ark Area"): a 6 MHz Z80 with a
// banked ROM window runs the game; a 4 MHz audio Z80 with two YM2203s takes
// two interrupts a frame.
#include "drivers/mnight.h"

#include "boardvideo/mnight.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2203.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Builds the machine description, input lists, ROM lists and game entries for two games that share
// one board. The main Z80 runs from fixed ROM plus a banked window, and writes sound commands to a
// latch that the audio Z80 reads and turns into writes to two YM2203s. Graphics files are cut up
// while loading so that each region falls into two halves, and the layouts then pick pixel pairs
// from both halves in turn, so ROM lists and layouts must change together. The game entries tie
// the shared machine to each game's own inputs and ROMs.
uint32_t zero_r(uint32_t) { return 0; }

// The number in a read_input_port handler is the position of a PORT_START block in the input
// lists, not the order of addresses: 0xF800 reads block 2 with coins and starts, 0xF801 and 0xF802
// read the two players. The empty entry ends the table.
const ReadRange main_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK1},
    {0xC000, 0xF7FF, MAP_RAM},
    {0xF800, 0xF800, read_input_port_2_r},
    {0xF801, 0xF801, read_input_port_0_r},
    {0xF802, 0xF802, read_input_port_1_r},
    {0xF803, 0xF803, read_input_port_3_r},
    {0xF804, 0xF804, read_input_port_4_r},
    {0xFA00, 0xFA01, MAP_RAM},
    {0xFA02, 0xFA02, mnight_bankselect_r},
    {0xFA03, 0xFA0C, MAP_RAM},
    {},
};
// Entries with a pointer also publish where that memory lives, and its size where a second pointer
// is given, so the video code can reach it. The palette range holds 0x600 bytes, two per colour,
// which gives the 768 colours the machine declares.
const WriteRange main_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xD9FF, MAP_RAM},
    {0xDA00, 0xDFFF, MAP_RAM, &spriteram, &spriteram_size},
    {0xE000, 0xE7FF, mnight_bgvideoram_w, &mnight_bgvideoram, &mnight_bgvideoram_size},
    {0xE800, 0xEFFF, mnight_fgvideoram_w, &mnight_fgvideoram, &mnight_fgvideoram_size},
    {0xF000, 0xF5FF, palette_ram_rgbx_be_w, &palette_ram},
    {0xF600, 0xF7FF, MAP_RAM},
    {0xFA00, 0xFA00, write_sound_latch1_w},
    {0xFA01, 0xFA01, MAP_RAM},
    {0xFA02, 0xFA02, mnight_bankselect_w},
    {0xFA03, 0xFA03, mnight_sprite_overdraw_w, &mnight_overdraw_ram},
    {0xFA08, 0xFA09, MAP_RAM, &mnight_scrollx_ram},
    {0xFA0A, 0xFA0B, MAP_RAM, &mnight_scrolly_ram},
    {0xFA0C, 0xFA0C, mnight_background_enable_w, &mnight_background_enable_ram},
    {},
};

// The latch at 0xE000 is the other end of the main CPU's write to 0xFA00. Address 0xEFEE reads as
// a constant 0 through zero_r, and writes to it are dropped.
const ReadRange sound_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xE000, 0xE000, read_sound_latch1_r},
    {0xEFEE, 0xEFEE, zero_r},
    {},
};
const WriteRange sound_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xEFEE, 0xEFEE, MAP_NOP},
    {0xEFF5, 0xEFF6, MAP_NOP},
    {},
};
// Each YM2203 takes a register number on the even port and then the value on the odd one; bit 7 of
// the port number picks the second chip.
const PortWriteRange sound_writeport[] = {
    {0x00, 0x00, YM2203_address_0_w},
    {0x01, 0x01, YM2203_data_0_w},
    {0x80, 0x80, YM2203_address_1_w},
    {0x81, 0x81, YM2203_data_1_w},
    {},
};

// 786432 bits are 0x18000 bytes, half of a 0x30000 region. MNIGHT_TILES splits its files at the
// same distance, so the two must agree.
constexpr uint32_t H = 786432;  // the second half of a tile region, in bits
// A byte holds two 4-bit pixels. Pixels 0 and 1 come from a byte in the first half, 2 and 3 from
// the same place in the second half, 4 and 5 from the next byte of the first half, and so on.
// Pixels 8 to 15 repeat this 128 bits, or 16 bytes, further on.
constexpr uint32_t tile_x[16] = {0, 4, H, H + 4, 8, 12, H + 8, H + 12, 128, 132, H + 128, H + 132, 136, 140, H + 136, H + 140};
// A row takes 16 bits in each half. Rows 0 to 7 end at bit 112; row 8 jumps to 256, because bits
// 128 to 255 hold the right-hand side of the upper rows. Row 15 lands on 368.
constexpr uint32_t tile_y(uint32_t i) { return i < 8 ? 16 * i : 256 + 16 * (i - 8); }

// Describes 16 x 16 tiles stored as four 8 x 8 quarters: top left, top right, bottom left, bottom
// right.
constexpr GraphicsLayout make_tile_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    // 1536 tiles of 64 bytes fill exactly one 0x18000-byte half; the other half supplies the
    // remaining pixels of the same tiles.
    l.total = 1536;
    l.planes = 4;
    // The four planes are neighbouring bits of one nibble, so the offsets are simply 0 to 3.
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = tile_x[i], l.yoffset[i] = tile_y(i);
    l.charincrement = 512;
    return l;
}

// Joins four consecutive 16 x 16 tiles into one 32 x 32 sprite, reusing tile_x and tile_y. Sprite
// n covers tiles 4n to 4n + 3, so the 1536 tiles give 384 sprites.
constexpr GraphicsLayout make_big_sprite_layout() {
    GraphicsLayout l;
    l.width = 32;
    l.height = 32;
    l.total = 384;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 16; i++) {
        // The right-hand columns lie one tile on, 512 bits, and the lower rows two tiles on, 1024
        // bits. The quarters therefore run top left, top right, bottom left, bottom right.
        l.xoffset[i] = tile_x[i], l.xoffset[16 + i] = tile_x[i] + 512;
        l.yoffset[i] = tile_y(i), l.yoffset[16 + i] = tile_y(i) + 1024;
    }
    l.charincrement = 2048;
    return l;
}

// Uses the same pixel-pair scheme as the tiles for 8 x 8 characters, with a smaller region.
constexpr GraphicsLayout make_char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 1024;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // 131072 bits are 0x4000 bytes, half of the 0x8000-byte region that MNIGHT_CHARS fills. 1024
    // characters of 16 bytes fill one half.
    const uint32_t x[8] = {0, 4, 131072, 131076, 8, 12, 131080, 131084};
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = x[i], l.yoffset[i] = 16 * i;
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout tile_layout = make_tile_layout();
constexpr GraphicsLayout big_sprite_layout = make_big_sprite_layout();
constexpr GraphicsLayout char_layout = make_char_layout();

// Each entry owns 16 colour codes of 16 pens: 0 to 255, 256 to 511 and 512 to 767. The second
// graphics region is decoded twice, as small and as big sprites, and both views share the middle
// block of colours.
const GraphicsDecodeEntry mnight_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &tile_layout, 0, 16},
    {MEMREGION_GFX2, 0, &tile_layout, 256, 16},
    {MEMREGION_GFX2, 0, &big_sprite_layout, 256, 16},
    {MEMREGION_GFX3, 0, &char_layout, 512, 16},
    {},
};

// Two chips at 1.5 MHz. Each mixing level carries 25 in both its upper and lower 16 bits.
const YM2203Config mnight_ym2203 = {{2, 1500000, {(25 << 16) | 25, (25 << 16) | 25}, {}, {}, {}, {}},
                                    {nullptr, nullptr}};

// Fills in the one description both games use; fields not set here keep the defaults of
// MachineDescription.
MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 6000000, main_readmem, main_writemem, nullptr, nullptr, mnight_interrupt, 1, nullptr,
                       0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, sound_readmem, sound_writemem, nullptr, sound_writeport,
                       interrupt_gen_irq, 2, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 10000;
    // Ten slices a frame let the two CPUs alternate, so a latched sound command is noticed within
    // the frame. At 60 frames the main CPU has 100000 cycles a frame, about 10000 a slice.
    m.cpu_slices_per_frame = 10;
    m.init_machine = mnight_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    // Rows 32 to 223 leave a picture of 256 x 192.
    m.visible_area = {0, 255, 32, 223};
    m.gfxdecodeinfo = mnight_gfxdecodeinfo;
    m.total_colors = 768;
    m.color_table_len = 768;
    // The game rewrites colours through palette RAM while it runs, so the palette cannot be
    // treated as fixed.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = mnight_vh_start;
    m.vh_stop = mnight_vh_stop;
    m.vh_update = mnight_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2203, &mnight_ym2203};
    return m;
}

}  // namespace

MachineDescription machine_mnight = make_machine();

using namespace port_templates;

// Inputs are active low: the idle value of each bit equals its mask, so an untouched port reads
// 0xFF. The player argument is ORed into the input type; 0 means player 1.
#define MNIGHT_CONTROLS(player)                                                                           \
    bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | (player)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (player)),        \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (player)), bit(0x08, 0x08, IPT_JOYSTICK_UP | (player)),       \
        bit(0x10, 0x10, IPT_BUTTON1 | (player)), bit(0x20, 0x20, IPT_BUTTON2 | (player)),                 \
        bit(0xC0, 0xC0, IPT_UNKNOWN)

// Makes ports 0, 1 and 2, in the order that main_readmem relies on. The lists that use it must add
// the two switch ports after it, as ports 3 and 4.
#define MNIGHT_COMMON_PORTS                                                                               \
    PORT_START, MNIGHT_CONTROLS(0), PORT_START, MNIGHT_CONTROLS(IPF_PLAYER2), PORT_START,                 \
        bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x0C, 0x0C, IPT_UNKNOWN),           \
        bit(0x10, 0x10, IPT_SERVICE), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_COIN1),           \
        bit(0x80, 0x80, IPT_COIN2)

#define MNIGHT_SERVICE                                                                                    \
    label(0x01, 0x01, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x01, "Off"), choice(0x00, "On")

// The mask serves as mask, default and "Off" value, so an unidentified switch starts with its bit
// set.
#define MNIGHT_UNKNOWN(mask) label(mask, mask, "Unknown"), choice(mask, "Off"), choice(0x00, "On")

// The second value of a label is its default and must match one of its choices. Port 3 starts at
// 0xEF: every bit is set except 0x10, where 0 means an upright cabinet. For lives, 0xC0 selects 3
// and 0x80 selects 2.
const InputPortTemplate input_ports_mnight[] = {
    MNIGHT_COMMON_PORTS,
    PORT_START,
    MNIGHT_UNKNOWN(0x01),
    label(0x02, 0x02, "Bonus Life"), choice(0x02, "30k and every 50k"), choice(0x00, "50k and every 80k"),
    label(0x04, 0x04, "Difficulty"), choice(0x04, "Normal"), choice(0x00, "Difficult"),
    label(0x08, 0x08, "Free Game"), choice(0x08, "Off"), choice(0x00, "On"),
    label(0x10, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x10, "Cocktail"),
    label(0x20, 0x20, "Demo Sounds"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0xC0, 0xC0, "Lives"), choice(0x80, "2"), choice(0xC0, "3"), choice(0x40, "4"), choice(0x00, "5"),
    PORT_START,
    MNIGHT_SERVICE,
    MNIGHT_UNKNOWN(0x02), MNIGHT_UNKNOWN(0x04), MNIGHT_UNKNOWN(0x08), MNIGHT_UNKNOWN(0x10),
    label(0xE0, 0xE0, "Coin A"), choice(0x00, "5 Coins/1 Credit"), choice(0x20, "4 Coins/1 Credit"),
    choice(0x40, "3 Coins/1 Credit"), choice(0x60, "2 Coins/1 Credit"), choice(0xE0, "1 Coin/1 Credit"),
    choice(0xC0, "1 Coin/2 Credits"), choice(0xA0, "1 Coin/3 Credits"), choice(0x80, "1 Coin/4 Credits"),
    LIST_END,
};

// Same port order as the other list, but the switches mean different things: bit 0x10 is the demo
// sound here, on when 0, and coinage sits in port 3.
const InputPortTemplate input_ports_arkarea[] = {
    MNIGHT_COMMON_PORTS,
    PORT_START,
    label(0x03, 0x03, "Coin A"), choice(0x00, "3 Coins/1 Credit"), choice(0x01, "2 Coins/1 Credit"),
    choice(0x03, "1 Coin/1 Credit"), choice(0x02, "1 Coin/2 Credits"),
    MNIGHT_UNKNOWN(0x04), MNIGHT_UNKNOWN(0x08),
    label(0x10, 0x00, "Demo Sounds"), choice(0x10, "Off"), choice(0x00, "On"),
    MNIGHT_UNKNOWN(0x20),
    label(0x40, 0x40, "Bonus Life"), choice(0x40, "50000 and every 50000"), choice(0x00, "100000 and every 100000"),
    label(0x80, 0x80, "Lives"), choice(0x80, "3"), choice(0x00, "4"),
    PORT_START,
    MNIGHT_SERVICE,
    MNIGHT_UNKNOWN(0x02), MNIGHT_UNKNOWN(0x04), MNIGHT_UNKNOWN(0x08), MNIGHT_UNKNOWN(0x10),
    MNIGHT_UNKNOWN(0x20), MNIGHT_UNKNOWN(0x40), MNIGHT_UNKNOWN(0x80),
    LIST_END,
};

#undef MNIGHT_UNKNOWN
#undef MNIGHT_SERVICE
#undef MNIGHT_COMMON_PORTS
#undef MNIGHT_CONTROLS

namespace {

constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// A 0x10000-byte graphics file in four pieces at a, b, c, d.
#define SPLIT4(name, crc, a, b, c, d)                                                                    \
    ROM_LOAD(name, a, 0x4000, crc), ROM_CONTINUE(b, 0x4000), ROM_CONTINUE(c, 0x4000), ROM_CONTINUE(d, 0x4000)

// Each 0x10000-byte file sends its first and third quarters to the lower half and its second and
// fourth to the upper. The first file fills 0x00000 to 0x07FFF and 0x18000 to 0x1FFFF, which is
// 512 whole tiles.
#define MNIGHT_TILES(region, n0, c0, n1, c1, n2, c2)                                                      \
    ROM_REGION(0x30000, region | DISPOSE), SPLIT4(n0, c0, 0x00000, 0x18000, 0x04000, 0x1C000),            \
        SPLIT4(n1, c1, 0x08000, 0x20000, 0x0C000, 0x24000), SPLIT4(n2, c2, 0x10000, 0x28000, 0x14000, 0x2C000)

// The same split for one 0x8000-byte file in 0x2000 pieces: pieces one and three go below 0x4000,
// two and four above it.
#define MNIGHT_CHARS(name, crc)                                                                           \
    ROM_REGION(0x8000, MEMREGION_GFX3 | DISPOSE), ROM_LOAD(name, 0x0000, 0x2000, crc),                    \
        ROM_CONTINUE(0x4000, 0x2000), ROM_CONTINUE(0x2000, 0x2000), ROM_CONTINUE(0x6000, 0x2000)

// The first file is the fixed code at 0x0000. The other four start at 0x10000, beyond the CPU's
// address space, and hold eight pieces the size of the 0x4000 window.
const RomModule rom_mnight[] = {
    ROM_REGION(0x30000, MEMREGION_CPU1),
    ROM_LOAD("mn6-j19.bin", 0x00000, 0x8000, 0x56678d14),
    ROM_LOAD("mn5-j17.bin", 0x10000, 0x8000, 0x2a73f88e),
    ROM_LOAD("mn4-j16.bin", 0x18000, 0x8000, 0xc5e42bb4),
    ROM_LOAD("mn3-j14.bin", 0x20000, 0x8000, 0xdf6a4f7a),
    ROM_LOAD("mn2-j12.bin", 0x28000, 0x8000, 0x9c391d1b),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("mn1-j7.bin", 0x00000, 0x10000, 0xa0782a31),
    MNIGHT_TILES(MEMREGION_GFX1, "mn11-b20.bin", 0x4d37e0f4, "mn12-b22.bin", 0xb22cbbd3, "mn13-b23.bin", 0x65714070),
    MNIGHT_TILES(MEMREGION_GFX2, "mn7-e11.bin", 0x4883059c, "mn8-e12.bin", 0x02b91445, "mn9-e14.bin", 0x9f08d160),
    MNIGHT_CHARS("mn10-b10.bin", 0x37b8221f),
    ROM_LIST_END(),
};

// Ark Area: the same layout, files named by the region scheme.
const RomModule rom_arkarea[] = {
    ROM_REGION(0x30000, MEMREGION_CPU1),
    ROM_LOAD("arkarea.81.0", 0x00000, 0x8000, 0),
    ROM_LOAD("arkarea.81.1", 0x10000, 0x8000, 0),
    ROM_LOAD("arkarea.81.2", 0x18000, 0x8000, 0),
    ROM_LOAD("arkarea.81.3", 0x20000, 0x8000, 0),
    ROM_LOAD("arkarea.81.4", 0x28000, 0x8000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("arkarea.82.0", 0x00000, 0x10000, 0),
    MNIGHT_TILES(MEMREGION_GFX1, "arkarea.89.0", 0, "arkarea.89.1", 0, "arkarea.89.2", 0),
    MNIGHT_TILES(MEMREGION_GFX2, "arkarea.8a.0", 0, "arkarea.8a.1", 0, "arkarea.8a.2", 0),
    MNIGHT_CHARS("arkarea.8b.0", 0),
    ROM_LIST_END(),
};

#undef MNIGHT_CHARS
#undef MNIGHT_TILES
#undef SPLIT4

}  // namespace

// The extern is needed: a const object at namespace scope is otherwise private to its source file.
extern const GameEntry driver_mnight = {"mnight", &driver_root, "mnight", "Mutant Night", "1987",
                                        "UPL (Kawakus license)", &machine_mnight, input_ports_mnight, nullptr,
                                        rom_mnight, 0};
extern const GameEntry driver_arkarea = {"mnight", &driver_root, "arkarea", "Ark Area", "1988?", "UPL",
                                         &machine_mnight, input_ports_arkarea, nullptr, rom_arkarea, 0};
