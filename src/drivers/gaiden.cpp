// The Ninja Gaiden board: a 68000 at 8 MHz interrupted at level 5 every
// frame; a sound Z80 at 4 MHz with two YM2203s (the first drives its IRQ)
// and an OKIM6295, woken by the command's NMI; a 1,024-colour RAM palette;
// text, fore and back tile layers and 128 sprites cut from 64 x 64
// elements. Ninja Gaiden, Shadow Warriors, Tecmo Knight and Wild Fang. No
// file names or checksums are known: the files follow the
// <game>.<region>.<n> scheme and are checked by length.
#include "drivers/gaiden.h"

#include "boardvideo/gaiden.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2203.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Writes that land here are accepted and dropped; 0x07A800 and 0x07A806 of the 68000 and 0xFC00 of
// the sound CPU point at it.
void nop_w(uint32_t, uint32_t) {}
uint32_t nop_r(uint32_t) { return 0; }

// Reads and writes of 0x060000 and 0x078800 name the same banks in both 68000 maps, so a changed
// range must change in both or data won't read back. The palette range 0x078000-0x0787FF holds
// 0x400 words, one per colour of the 1,024. The scroll registers have no entry here and can't be
// read back.
const ReadRange gaiden_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x060000, 0x063FFF, MAP_BANK1},
    {0x070000, 0x070FFF, gaiden_text_ram_r},
    {0x072000, 0x073FFF, gaiden_fore_ram_r},
    {0x074000, 0x075FFF, gaiden_back_ram_r},
    {0x076000, 0x077FFF, gaiden_sprite_ram_r},
    {0x078000, 0x0787FF, read_palette_ram_word_r},
    {0x078800, 0x079FFF, MAP_BANK2},  // the rest of the palette RAM: kept, no pens
    {0x07A000, 0x07A005, gaiden_inputs_r},
    {},
};
// The scroll registers follow one pattern: 0x07A1xx text, 0x07A2xx fore, 0x07A3xx back, with y at
// +4 and x at +0xC. Entries with a fourth field pass the address of the pointer that belongs to
// that RAM.
const WriteRange gaiden_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x060000, 0x063FFF, MAP_BANK1},
    {0x070000, 0x070FFF, gaiden_text_ram_w, &gaiden_text_ram},
    {0x072000, 0x073FFF, gaiden_fore_ram_w, &gaiden_fore_ram},
    {0x074000, 0x075FFF, gaiden_back_ram_w, &gaiden_back_ram},
    {0x076000, 0x077FFF, gaiden_sprite_ram_w, &spriteram},
    {0x078000, 0x0787FF, palette_ram_xbgr_word_w, &palette_ram},
    {0x078800, 0x079FFF, MAP_BANK2},
    {0x07A104, 0x07A105, gaiden_text_yscroll_w},
    {0x07A10C, 0x07A10D, gaiden_text_xscroll_w},
    {0x07A204, 0x07A205, gaiden_fore_yscroll_w},
    {0x07A20C, 0x07A20D, gaiden_fore_xscroll_w},
    {0x07A304, 0x07A305, gaiden_back_yscroll_w},
    {0x07A30C, 0x07A30D, gaiden_back_xscroll_w},
    {0x07A800, 0x07A801, nop_w},
    {0x07A802, 0x07A803, gaiden_sound_cmd_w},
    {0x07A806, 0x07A807, nop_w},
    {},
};
// 0xFC20 is where the command written by gaiden_sound_cmd_w comes out of the latch. The YM2203s
// have no read entry, and 0xE000-0xFFFF of the 64 KB program file is not visible to the CPU.
const ReadRange sound_readmem[] = {
    {0x0000, 0xDFFF, MAP_ROM},
    {0xF000, 0xF7FF, MAP_RAM},
    {0xF800, 0xF800, OKIM6295_status_0_r},
    {0xFC00, 0xFC00, nop_r},
    {0xFC20, 0xFC20, read_sound_latch1_r},
    {},
};
// 0xF800 takes OKIM6295 commands on write and gives its status on read. Chip 0 of the YM2203 pair
// sits at 0xF810 and chip 1 at 0xF820, address port first.
const WriteRange sound_writemem[] = {
    {0x0000, 0xDFFF, MAP_ROM},
    {0xF000, 0xF7FF, MAP_RAM},
    {0xF800, 0xF800, OKIM6295_data_0_w},
    {0xF810, 0xF810, YM2203_address_0_w},
    {0xF811, 0xF811, YM2203_data_0_w},
    {0xF820, 0xF820, YM2203_address_1_w},
    {0xF821, 0xF821, YM2203_data_1_w},
    {0xFC00, 0xFC00, nop_w},
    {},
};

// Nibble-packed layouts (plane offsets 0-3 within each nibble).
constexpr GraphicsLayout tile_layout(uint16_t size, uint32_t total, uint32_t increment) {
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < size; i++) {
        // A 16 x 16 tile is four 8 x 8 blocks of 256 bits: right is +256, down is +512. Pixel (9,
        // 10) has x offset 256 + 4 = 260 and y offset 512 + 64 = 576, so its nibble starts at bit
        // 836. With size 8 both block terms stay 0.
        l.xoffset[i] = (i / 8) * 256 + 4 * (i % 8);
        l.yoffset[i] = (i / 8) * 512 + 32 * (i % 8);
    }
    // The increment must equal size x size x 4 bits, which is 256 for size 8 and 1024 for size 16,
    // or successive tiles would overlap or leave gaps.
    l.charincrement = increment;
    return l;
}

// Sprite elements: pixel pairs alternate between the region's halves (H bits
// apart); the 8 x 8 blocks lie in interleaved order.
constexpr uint32_t H = 0x400000;
constexpr GraphicsLayout sprite_layout() {
    GraphicsLayout l;
    l.width = 64;
    l.height = 64;
    // 512 elements of 8192 bits make 0x400000 bits, exactly H, so the elements fill one half of
    // the 0x100000-byte region and their partner pixels fill the other.
    l.total = 512;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    const uint32_t pixel[8] = {0, 4, H, H + 4, 8, 12, H + 8, H + 12};
    for (uint32_t i = 0; i < 64; i++) {
        const uint32_t b = i / 8;
        // The block number's bits interleave as x0, y0, x1, y1, x2, y2 with weights 128, 256, 512,
        // 1024, 2048 and 4096. For pixel (13, 20), x gives 128 + 12 = 140 and y gives 1024 + 64 =
        // 1088, so the nibble starts at bit 1228 of the element.
        l.xoffset[i] = (b & 1) * 128 + ((b >> 1) & 1) * 512 + ((b >> 2) & 1) * 2048 + pixel[i % 8];
        l.yoffset[i] = (b & 1) * 256 + ((b >> 1) & 1) * 1024 + ((b >> 2) & 1) * 4096 + 16 * (i % 8);
    }
    // An element holds 64 x 64 x 4 = 16384 bits, but half of them lie H bits further on, so the
    // step inside one half is 8192.
    l.charincrement = 8192;
    return l;
}

// 2048 characters of 256 bits use 0x10000 bytes and 4096 tiles of 1024 bits use 0x80000, the exact
// sizes of the regions in GAIDEN_ROMS.
constexpr GraphicsLayout textlayout = tile_layout(8, 2048, 256);
constexpr GraphicsLayout tilelayout = tile_layout(16, 4096, 1024);
constexpr GraphicsLayout spritelayout = sprite_layout();

// Each set has 16 colour codes of 16 pens, so it covers 256 pens: sprites 0-255, text 256-511,
// GFX3 512-767 and GFX2 768-1023. The ranges don't overlap and together use up the 1,024 colours.
const GraphicsDecodeEntry gaiden_gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &textlayout, 256, 16},
    {int(MEMREGION_GFX2), 0, &tilelayout, 768, 16},
    {int(MEMREGION_GFX3), 0, &tilelayout, 512, 16},
    {int(MEMREGION_GFX4), 0, &spritelayout, 0, 16},
    {},
};

const YM2203Config ym2203_interface = {{2, 4000000, {0x001E000F, 0x001E000F}, {}, {}, {}, {}},
                                       {gaiden_ym2203_irq, nullptr}};
// Samples are fetched from MEMREGION_SOUND1 while the game runs, which is why that region has no
// DISPOSE flag in the ROM list.
const OKIM6295Config okim6295_interface = {1, {8000}, {int32_t(MEMREGION_SOUND1)}, {20}};

constexpr MachineDescription make_gaiden() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 8000000, gaiden_readmem, gaiden_writemem, nullptr, nullptr,
                       gaiden_vblank_interrupt, 1, nullptr, 0, nullptr};
    // No periodic interrupt is set for this CPU: its IRQ comes from gaiden_ym2203_irq and its NMI
    // from a sound command.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, sound_readmem, sound_writemem, nullptr, nullptr, nullptr, 0,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 240;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gaiden_gfxdecodeinfo;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    // The flag is needed because writes to 0x078000 change colours while the game runs; no
    // vh_init_palette is set.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = gaiden_video_start;
    m.vh_stop = gaiden_video_stop;
    m.vh_update = gaiden_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2203, &ym2203_interface};
    m.sound[1] = SoundSlot{SOUND_OKIM6295, &okim6295_interface};
    return m;
}

}  // namespace

MachineDescription machine_gaiden = make_gaiden();

// ---------------------------------------------------------------------------
// Input ports (active low)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// A pressed input reads 0, so the default of each bit equals its mask. The argument is 0 or P2 and
// is merged into the input type; bit 7 takes no player flag.
#define GAIDEN_PLAYER(f)                                                                                     \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | (f)), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | (f)),          \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (f)), bit(0x08, 0x08, IPT_JOYSTICK_UP | (f)),                     \
        bit(0x10, 0x10, IPT_BUTTON3 | (f)), bit(0x20, 0x20, IPT_BUTTON1 | (f)),                               \
        bit(0x40, 0x40, IPT_BUTTON2 | (f)), bit(0x80, 0x80, IPT_UNKNOWN)
// The factor n moves the whole table to higher bits: with n = 1 it covers bits 2-4, and n = 8
// would give mask 0xE0. The caller supplies PORT_START.
#define GAIDEN_COINS(name, n)                                                                                \
    label(0x1C * n, 0x1C * n, name), choice(0x00 * n, "5 Coins/1 Credit"), choice(0x10 * n, "4 Coins/1 Credit"), \
        choice(0x08 * n, "3 Coins/1 Credit"), choice(0x04 * n, "2 Coins/1 Credit"),                            \
        choice(0x1C * n, "1 Coin/1 Credit"), choice(0x0C * n, "1 Coin/2 Credits"),                             \
        choice(0x14 * n, "1 Coin/3 Credits"), choice(0x18 * n, "1 Coin/4 Credits")
// These are the values of GAIDEN_COINS times 8, moved to bits 5-7: 4 Coins/1 Credit is 0x10 there
// and 0x80 here.
#define COIN_A                                                                                               \
    label(0xE0, 0xE0, "Coin A"), choice(0x00, "5 Coins/1 Credit"), choice(0x80, "4 Coins/1 Credit"),          \
        choice(0x40, "3 Coins/1 Credit"), choice(0x20, "2 Coins/1 Credit"), choice(0xE0, "1 Coin/1 Credit"),  \
        choice(0x60, "1 Coin/2 Credits"), choice(0xA0, "1 Coin/3 Credits"), choice(0xC0, "1 Coin/4 Credits")
#define DEMO_SOUNDS label(0x01, 0x01, "Demo Sounds"), choice(0x00, "Off"), choice(0x01, "On")
#define FLIP_SCREEN label(0x02, 0x02, "Flip Screen"), choice(0x02, "Off"), choice(0x00, "On")
#define UNKNOWN_SWITCH(m) label(m, m, "Unknown"), choice(m, "Off"), choice(0x00, "On")
#define SYSTEM_PORT                                                                                          \
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_UNKNOWN),       \
        bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),             \
        bit(0x40, 0x40, IPT_COIN1), bit(0x80, 0x80, IPT_COIN2)

// The order of the PORT_STARTs sets the port numbers: player 1, player 2, two DIP ports, then
// coins and starts as port 4. Energy and Lives don't count upwards; Energy value 0x00 means 2
// while the default 0x30 means 3.
const InputPortTemplate input_ports_gaiden[] = {
    GAIDEN_PLAYER(0),
    GAIDEN_PLAYER(P2),
    PORT_START,
    DEMO_SOUNDS, FLIP_SCREEN, GAIDEN_COINS("Coin B", 1), COIN_A,
    PORT_START,
    UNKNOWN_SWITCH(0x01), UNKNOWN_SWITCH(0x02), UNKNOWN_SWITCH(0x04), UNKNOWN_SWITCH(0x08),
    label(0x30, 0x30, "Energy"), choice(0x00, "2"), choice(0x30, "3"), choice(0x10, "4"), choice(0x20, "5"),
    label(0xC0, 0xC0, "Lives"), choice(0x00, "1"), choice(0xC0, "2"), choice(0x40, "3"), choice(0x80, "4"),
    SYSTEM_PORT,
    LIST_END,
};

// The port order is the same as for input_ports_gaiden. In the second DIP port bits 4 and 5 are
// plain switches instead of Energy, and Lives lists three of its four values.
const InputPortTemplate input_ports_tknight[] = {
    GAIDEN_PLAYER(0),
    GAIDEN_PLAYER(P2),
    PORT_START,
    COIN_A, GAIDEN_COINS("Coin B", 1), FLIP_SCREEN, DEMO_SOUNDS,
    PORT_START,
    UNKNOWN_SWITCH(0x01), UNKNOWN_SWITCH(0x02), UNKNOWN_SWITCH(0x04), UNKNOWN_SWITCH(0x08), UNKNOWN_SWITCH(0x10),
    UNKNOWN_SWITCH(0x20),
    label(0xC0, 0xC0, "Lives"), choice(0x80, "1"), choice(0xC0, "2"), choice(0x40, "3"),
    SYSTEM_PORT,
    LIST_END,
};

#undef GAIDEN_PLAYER
#undef GAIDEN_COINS
#undef COIN_A
#undef DEMO_SOUNDS
#undef FLIP_SCREEN
#undef UNKNOWN_SWITCH
#undef SYSTEM_PORT

// ---------------------------------------------------------------------------
// ROM lists

namespace {
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// The number n names the file and places it: n = 3 loads the file ending in .3 at 0x60000.
#define FILE_128K(g, r, n) ROM_LOAD(g "." r "." #n, 0x20000 * n, 0x20000, 0)
// The two 68000 files are interleaved: .81.0 fills the even bytes from 0 and .81.1 the odd bytes
// from 1, together the 0x40000 bytes mapped as ROM.
#define GAIDEN_ROMS(g)                                                                                        \
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x20000 | ALT, 0),                      \
        ROM_LOAD(g ".81.1", 0x00001, 0x20000 | ALT, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                   \
        ROM_LOAD(g ".82.0", 0x00000, 0x10000, 0), ROM_REGION(0x10000, MEMREGION_GFX1 | DISPOSE),               \
        ROM_LOAD(g ".89.0", 0x00000, 0x10000, 0), ROM_REGION(0x80000, MEMREGION_GFX2 | DISPOSE),               \
        FILE_128K(g, "8a", 0), FILE_128K(g, "8a", 1), FILE_128K(g, "8a", 2), FILE_128K(g, "8a", 3),           \
        ROM_REGION(0x80000, MEMREGION_GFX3 | DISPOSE), FILE_128K(g, "8b", 0), FILE_128K(g, "8b", 1),          \
        FILE_128K(g, "8b", 2), FILE_128K(g, "8b", 3), ROM_REGION(0x100000, MEMREGION_GFX4 | DISPOSE),         \
        FILE_128K(g, "8c", 0), FILE_128K(g, "8c", 1), FILE_128K(g, "8c", 2), FILE_128K(g, "8c", 3),           \
        FILE_128K(g, "8c", 4), FILE_128K(g, "8c", 5), FILE_128K(g, "8c", 6), FILE_128K(g, "8c", 7),           \
        ROM_REGION(0x20000, MEMREGION_SOUND1), ROM_LOAD(g ".92.0", 0x00000, 0x20000, 0), ROM_LIST_END()

const RomModule rom_gaiden[] = {GAIDEN_ROMS("gaiden")};
const RomModule rom_shadoww[] = {GAIDEN_ROMS("shadoww")};
const RomModule rom_tknight[] = {GAIDEN_ROMS("tknight")};
const RomModule rom_wildfang[] = {GAIDEN_ROMS("wildfang")};

#undef FILE_128K
#undef GAIDEN_ROMS
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_gaiden, driver_tknight;

// The name is pasted into driver_, rom_ and the short game name, so a matching ROM list must
// exist. The word extern gives the const entry external linkage.
#define VORN_GAME(parent, name, desc, year, ports)                                                            \
    extern const GameEntry driver_##name = {"gaiden", parent, #name, desc, year, "Tecmo", &machine_gaiden,     \
                                            input_ports_##ports, nullptr, rom_##name, 0};

VORN_GAME(&driver_root, gaiden, "Ninja Gaiden", "1988", gaiden)
VORN_GAME(&driver_gaiden, shadoww, "Shadow Warriors", "1988", gaiden)
VORN_GAME(&driver_root, tknight, "Tecmo Knight", "1989", tknight)
VORN_GAME(&driver_tknight, wildfang, "Wild Fang", "1989", tknight)

#undef VORN_GAME
