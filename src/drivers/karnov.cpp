// The Karnov board: a 68000 at 10 MHz with 16 KB of work RAM, interrupted at
// level 7 every frame and at level 6 by a coin; a 6502 at 1.5 MHz with a
// YM2203 and a YM3526, woken by the sound command's NMI; a PROM palette; a
// playfield of 16 x 16 tiles outside CPU memory, 256 buffered sprites and an
// 8 x 8 text layer. Karnov and Chelnov; Wonder Planet's entry is defined
// here but not listed. No file names or checksums are known: the files
// follow the <game>.<region>.<n> scheme and are checked by length.
#include "drivers/karnov.h"

#include "boardvideo/karnov.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2203.h"
#include "soundchips/ym3812.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// The three RAM windows go through banks that the write table names too, so a window moved or
// resized here must change there as well. Text RAM is 0x800 bytes, room for 1024 16-bit words, or
// one for each cell of a 32 x 32 grid. The playfield and the text mirror have no entry here: the
// 68000 has a mapped write for them but no mapped read.
const ReadRange karnov_readmem[] = {
    {0x00000, 0x5FFFF, MAP_ROM},
    {0x60000, 0x63FFF, MAP_BANK1},
    {0x80000, 0x80FFF, MAP_BANK2},
    {0xA0000, 0xA07FF, MAP_BANK3},
    {0xC0000, 0xC0007, karnov_control_r},
    {},
};
// The RAM entries also name the pointers, and for sprites and text the sizes, by which code
// outside the CPU finds the same memory. The mirror is as long as text RAM, 0x800 bytes. The
// control range is 16 bytes here against 8 in the read table, so 0xC0008-0xC000F can only be
// written.
const WriteRange karnov_writemem[] = {
    {0x00000, 0x5FFFF, MAP_ROM},
    {0x60000, 0x63FFF, MAP_BANK1, &karnov_ram},
    {0x80000, 0x80FFF, MAP_BANK2, &spriteram, &spriteram_size},
    {0xA0000, 0xA07FF, MAP_BANK3, &videoram, &videoram_size},
    {0xA0800, 0xA0FFF, karnov_videoram_mirror_w},
    {0xA1000, 0xA1FFF, karnov_playfield_w},
    {0xC0000, 0xC000F, karnov_control_w},
    {},
};
// The 6502 fixes its zero page and its stack (0x0100-0x01FF) in low memory, hence RAM from 0. It
// fetches the NMI, reset and IRQ vectors from 0xFFFA-0xFFFF, so the ROM has to reach the top; the
// sound file is 0x8000 bytes loaded at 0x8000 for that reason.
const ReadRange karnov_sound_readmem[] = {
    {0x0000, 0x05FF, MAP_RAM},
    {0x0800, 0x0800, read_sound_latch1_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};
// Each chip has its address register at the even location and its data register at the odd one.
// The second pair uses the YM3812 handlers although the machine below installs a YM3526; both
// chips belong to the same family and are configured with the same struct.
const WriteRange karnov_sound_writemem[] = {
    {0x0000, 0x05FF, MAP_RAM},
    {0x1000, 0x1000, YM2203_address_0_w},
    {0x1001, 0x1001, YM2203_data_0_w},
    {0x1800, 0x1800, YM3812_address_0_w},
    {0x1801, 0x1801, YM3812_data_0_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Layouts: planes listed from the pen's most significant bit.
constexpr GraphicsLayout make_layout(uint16_t size, uint32_t total, uint16_t planes, const uint32_t* planeoffset,
                                     uint32_t increment) {
    // The layouts built here are constexpr objects, which can't hold indeterminate values, so
    // GraphicsLayout's own initialisers must cover the offsets that an 8 x 8 or 3-plane layout
    // leaves unset.
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = planes;
    for (uint32_t p = 0; p < planes; p++) l.planeoffset[p] = planeoffset[p];
    for (uint32_t i = 0; i < size; i++) {
        // A 16-pixel row is stored as two separate 8-pixel columns, with the left half second.
        // Pixels 0-7 come from bits 128-135 and pixels 8-15 from bits 0-7. An 8-pixel row is read
        // straight through.
        l.xoffset[i] = size == 8 ? i : (i < 8 ? 128 + i : i - 8);
        // One byte per row in each half. With 16 rows the last starts at bit 120, so the first
        // half ends just below bit 128, where the other begins.
        l.yoffset[i] = 8 * i;
    }
    // Distance in bits between two characters within one plane: 8 rows of 8 bits give 64, and two
    // halves of 16 rows by 8 bits give 256.
    l.charincrement = increment;
    return l;
}
// Offsets are in bits: the planes start at bytes 0x6000, 0x4000 and 0x2000 of the region. A plane
// is 1024 characters of 8 bytes, or 0x2000 bytes, so the first quarter of the 0x8000-byte region
// isn't used by any plane.
constexpr uint32_t text_planes[] = {0x30000, 0x20000, 0x10000};
// In bytes these are 0x30000, 0, 0x10000 and 0x20000, the load addresses of tile files 3, 0, 1 and
// 2. File 3 thus supplies the top bit of the pen, and the order here must follow the load order in
// KARNOV_HEAD.
constexpr uint32_t tile_planes[] = {0x180000, 0, 0x80000, 0x100000};
// The same plane order as the tiles with twice the spacing: 4096 sprites of 32 bytes take 0x20000
// bytes per plane, and four planes fill the 0x80000-byte region.
constexpr uint32_t sprite_planes[] = {0x300000, 0, 0x100000, 0x200000};
constexpr GraphicsLayout textlayout = make_layout(8, 1024, 3, text_planes, 64);
constexpr GraphicsLayout tilelayout = make_layout(16, 2048, 4, tile_planes, 256);
constexpr GraphicsLayout spritelayout = make_layout(16, 4096, 4, sprite_planes, 256);

// The last two numbers are the first colour and the count of colour sets. Text takes 4 sets of 8
// pens, colours 0-31; sprites take 16 sets of 16 from 256 to 511, and tiles 512 to 767. Drawing
// code selects a set by its position in this list, so the order matters.
const GraphicsDecodeEntry karnov_gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &textlayout, 0, 4},
    {int(MEMREGION_GFX2), 0, &tilelayout, 512, 16},
    {int(MEMREGION_GFX3), 0, &spritelayout, 256, 16},
    {},
};

const YM2203Config ym2203_interface = {{1, 1500000, {0x00140014}, {}, {}, {}, {}}, {nullptr}};
// The interrupt callback sits on this chip alone; the YM2203 above is given a null one.
const YM3812Config ym3526_interface = {1, 3000000, {60}, {karnov_ym3526_irq}};

constexpr MachineDescription make_karnov() {
    MachineDescription m;
    // The null pair after the memory maps stands for I/O ports, which a 68000 doesn't have.
    // karnov_interrupt is called once per frame.
    m.cpu[0] = CpuSlot{CPU_M68000, 10000000, karnov_readmem, karnov_writemem, nullptr, nullptr, karnov_interrupt,
                       1, nullptr, 0, nullptr};
    // No periodic interrupt is set for the sound CPU, so its work is driven by the NMI and the
    // YM3526 callback.
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, 1500000, karnov_sound_readmem, karnov_sound_writemem, nullptr,
                       nullptr, nullptr, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 5000;
    m.cpu_slices_per_frame = 1;
    m.init_machine = karnov_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    // Rows 8 to 247 are shown, 240 of the 256, which hides the top and bottom rows of the text
    // layer.
    m.visible_area = {0, 255, 8, 247};
    m.gfxdecodeinfo = karnov_gfxdecodeinfo;
    // Matches the PROM region: two files of 0x400 bytes, each with one byte for each of the 1024
    // colours.
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.vh_init_palette = karnov_palette_from_prom;
    // Sprites are drawn from a copy of sprite RAM, so the CPU can rewrite the live RAM without
    // disturbing the list being drawn.
    m.video_attributes = VIDEO_BUFFERED_SPRITE_RAM;
    m.vh_start = karnov_video_start;
    m.vh_stop = karnov_video_stop;
    m.vh_update = karnov_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2203, &ym2203_interface};
    m.sound[1] = SoundSlot{SOUND_YM3526, &ym3526_interface};
    return m;
}

// Starts from the finished Karnov machine, so any change made there reaches this one too; just the
// drawing function differs.
constexpr MachineDescription make_wndrplnt() {
    MachineDescription m = make_karnov();
    m.vh_update = wndrplnt_draw_screen;
    return m;
}

}  // namespace

// Two separate writable copies: changing one at run time leaves the other as it was.
MachineDescription machine_karnov = make_karnov();
MachineDescription machine_wndrplnt = make_wndrplnt();

// ---------------------------------------------------------------------------
// Input ports (active low, except vblank)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// Produces a whole port, PORT_START included. The argument is OR-ed into each input type, so 0
// leaves the first player's inputs and P2 marks the second's.
#define KARNOV_PLAYER(f)                                                                                     \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (f)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (f)),             \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (f)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (f)),                  \
        bit(0x10, 0x10, IPT_BUTTON1 | (f)), bit(0x20, 0x20, IPT_BUTTON2 | (f)),                               \
        bit(0x40, 0x40, IPT_BUTTON3 | (f)), bit(0x80, 0x80, IPT_UNUSED)
// Has no PORT_START, so it must come straight after one; it takes bits 0-3 and leaves 0x10-0x80 to
// the caller. Coin A repeats Coin B two bits higher: 2 Coins/1 Credit is 0x01 for B and 0x04 for
// A.
#define KARNOV_COINS                                                                                         \
    label(0x03, 0x03, "Coin B"), choice(0x00, "3 Coins/1 Credit"), choice(0x01, "2 Coins/1 Credit"),         \
        choice(0x03, "1 Coin/1 Credit"), choice(0x02, "1 Coin/2 Credits"), label(0x0C, 0x0C, "Coin A"),      \
        choice(0x00, "3 Coins/1 Credit"), choice(0x04, "2 Coins/1 Credit"), choice(0x0C, "1 Coin/1 Credit"),  \
        choice(0x08, "1 Coin/2 Credits")
#define KARNOV_LIVES \
    label(0x03, 0x03, "Lives"), choice(0x01, "1"), choice(0x03, "3"), choice(0x02, "5"), choice(0x00, "Infinite")

// Ports are numbered by their order here, so don't reorder them. The vblank bit defaults to 0
// because it is active high. The switch defaults add up to 0xAF for the first bank (Unused and
// Cabinet are 0) and 0xFF for the second.
const InputPortTemplate input_ports_karnov[] = {
    KARNOV_PLAYER(0),
    KARNOV_PLAYER(P2),
    PORT_START,
    bit(0x01, 0x01, IPT_UNUSED), bit(0x02, 0x02, IPT_UNUSED), bit(0x04, 0x04, IPT_START1),
    bit(0x08, 0x08, IPT_START2), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x00, IPT_VBLANK),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN3), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN1),
    bit(0x08, 0x08, IPT_UNUSED), bit(0x10, 0x10, IPT_UNUSED), bit(0x20, 0x20, IPT_UNUSED),
    bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x80, IPT_UNUSED),
    PORT_START,
    KARNOV_COINS,
    label(0x10, 0x00, "Unused"), choice(0x00, "Off"), choice(0x10, "On"),
    label(0x20, 0x20, "Flip Screen"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x40, "Cocktail"),
    label(0x80, 0x80, "Unknown"), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    KARNOV_LIVES,
    label(0x0C, 0x0C, "K needed for Bonus Life"), choice(0x0C, "50"), choice(0x08, "70"), choice(0x04, "90"),
    choice(0x00, "100"),
    label(0x30, 0x30, "Difficulty"), choice(0x30, "Easy"), choice(0x10, "Normal"), choice(0x20, "Hard"),
    choice(0x00, "Very Hard"),
    label(0x40, 0x40, "Demo Sounds"), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x80, "Timer Speed"), choice(0x80, "Normal"), choice(0x00, "Fast"),
    LIST_END,
};

// Same port order as Karnov, but the coins sit in bits 0x20, 0x40 and 0x80 instead of 0x04, 0x02
// and 0x01, and the switches have other meanings. The first bank defaults to 0x7F, as Cabinet
// alone is 0.
const InputPortTemplate input_ports_chelnov[] = {
    KARNOV_PLAYER(0),
    KARNOV_PLAYER(P2),
    PORT_START,
    bit(0x01, 0x01, IPT_UNUSED), bit(0x02, 0x02, IPT_UNUSED), bit(0x04, 0x04, IPT_START1),
    bit(0x08, 0x08, IPT_START2), bit(0x10, 0x10, IPT_UNUSED), bit(0x20, 0x20, IPT_UNUSED),
    bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x00, IPT_VBLANK),
    PORT_START,
    bit(0x01, 0x01, IPT_UNUSED), bit(0x02, 0x02, IPT_UNUSED), bit(0x04, 0x04, IPT_UNUSED),
    bit(0x08, 0x08, IPT_UNUSED), bit(0x10, 0x10, IPT_UNUSED), bit(0x20, 0x20, IPT_COIN1),
    bit(0x40, 0x40, IPT_COIN2), bit(0x80, 0x80, IPT_COIN3),
    PORT_START,
    KARNOV_COINS,
    label(0x10, 0x10, "Unknown"), choice(0x00, "Off"), choice(0x10, "On"),
    label(0x20, 0x20, "Demo Sounds"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0x40, 0x40, "Flip Screen"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x80, "Cocktail"),
    PORT_START,
    KARNOV_LIVES,
    label(0x0C, 0x0C, "Difficulty"), choice(0x04, "Easy"), choice(0x0C, "Normal"), choice(0x08, "Hard"),
    choice(0x00, "Hardest"),
    label(0x10, 0x10, "Allow Continue"), choice(0x00, "No"), choice(0x10, "Yes"),
    label(0x20, 0x20, "Unknown"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0x40, 0x40, "Freeze"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Unused"), choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

#undef KARNOV_PLAYER
#undef KARNOV_COINS
#undef KARNOV_LIVES

// ---------------------------------------------------------------------------
// ROM lists

namespace {
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// Adjacent string literals are joined and #n turns the number into text, so ROM_FILE("karnov",
// "81", 0, ...) names "karnov.81.0". Both g and r must therefore be literals, not variables.
#define ROM_FILE(g, r, n, at, len) ROM_LOAD(g "." r "." #n, at, len, 0)

// The 68000 files load in pairs, one on even and one on odd addresses: 0x10000 bytes each, every
// second byte, so a pair covers 0x20000 and three pairs fill 0x60000. The macro ends by opening
// the sprite region without files, so what follows it must be the game's sprite files.
#define KARNOV_HEAD(g)                                                                                        \
    ROM_REGION(0x60000, MEMREGION_CPU1), ROM_FILE(g, "81", 0, 0x00000, 0x10000 | ALT),                         \
        ROM_FILE(g, "81", 1, 0x00001, 0x10000 | ALT), ROM_FILE(g, "81", 2, 0x20000, 0x10000 | ALT),           \
        ROM_FILE(g, "81", 3, 0x20001, 0x10000 | ALT), ROM_FILE(g, "81", 4, 0x40000, 0x10000 | ALT),           \
        ROM_FILE(g, "81", 5, 0x40001, 0x10000 | ALT), ROM_REGION(0x10000, MEMREGION_CPU2),                     \
        ROM_FILE(g, "82", 0, 0x8000, 0x8000), ROM_REGION(0x8000, MEMREGION_GFX1 | DISPOSE),                    \
        ROM_FILE(g, "89", 0, 0x0000, 0x8000), ROM_REGION(0x40000, MEMREGION_GFX2 | DISPOSE),                   \
        ROM_FILE(g, "8a", 0, 0x00000, 0x10000), ROM_FILE(g, "8a", 1, 0x10000, 0x10000),                        \
        ROM_FILE(g, "8a", 2, 0x20000, 0x10000), ROM_FILE(g, "8a", 3, 0x30000, 0x10000),                        \
        ROM_REGION(0x80000, MEMREGION_GFX3 | DISPOSE)
// Ends the list, so it has to come last in each set.
#define KARNOV_PROMS(g)                                                                                       \
    ROM_REGION(0x800, MEMREGION_PROMS), ROM_FILE(g, "91", 0, 0x000, 0x400), ROM_FILE(g, "91", 1, 0x400, 0x400), \
        ROM_LIST_END()

// Each 0x20000-byte sprite plane gets 0x10000 + 0x8000 bytes, enough for sprites 0-3071; the last
// 0x8000 bytes of each plane receive no file.
#define KARNOV_ROMS(g)                                                                                        \
    KARNOV_HEAD(g), ROM_FILE(g, "8b", 0, 0x00000, 0x10000), ROM_FILE(g, "8b", 1, 0x10000, 0x8000),            \
        ROM_FILE(g, "8b", 2, 0x20000, 0x10000), ROM_FILE(g, "8b", 3, 0x30000, 0x8000),                         \
        ROM_FILE(g, "8b", 4, 0x40000, 0x10000), ROM_FILE(g, "8b", 5, 0x50000, 0x8000),                         \
        ROM_FILE(g, "8b", 6, 0x60000, 0x10000), ROM_FILE(g, "8b", 7, 0x70000, 0x8000), KARNOV_PROMS(g)
// One file per plane covers sprites 0-2047 of the 4096 in the layout.
#define CHELNOV_ROMS(g)                                                                                       \
    KARNOV_HEAD(g), ROM_FILE(g, "8b", 0, 0x00000, 0x10000), ROM_FILE(g, "8b", 1, 0x20000, 0x10000),           \
        ROM_FILE(g, "8b", 2, 0x40000, 0x10000), ROM_FILE(g, "8b", 3, 0x60000, 0x10000), KARNOV_PROMS(g)
#define WNDRPLNT_ROMS(g)                                                                                      \
    KARNOV_HEAD(g), ROM_FILE(g, "8b", 0, 0x00000, 0x10000), ROM_FILE(g, "8b", 1, 0x10000, 0x10000),           \
        ROM_FILE(g, "8b", 2, 0x20000, 0x10000), ROM_FILE(g, "8b", 3, 0x30000, 0x10000),                        \
        ROM_FILE(g, "8b", 4, 0x40000, 0x10000), ROM_FILE(g, "8b", 5, 0x50000, 0x10000),                        \
        ROM_FILE(g, "8b", 6, 0x60000, 0x10000), ROM_FILE(g, "8b", 7, 0x70000, 0x10000), KARNOV_PROMS(g)

const RomModule rom_karnov[] = {KARNOV_ROMS("karnov")};
const RomModule rom_karnovj[] = {KARNOV_ROMS("karnovj")};
const RomModule rom_chelnov[] = {CHELNOV_ROMS("chelnov")};
const RomModule rom_chelnovj[] = {CHELNOV_ROMS("chelnovj")};
const RomModule rom_wndrplnt[] = {WNDRPLNT_ROMS("wndrplnt")};

#undef ROM_FILE
#undef KARNOV_HEAD
#undef KARNOV_PROMS
#undef KARNOV_ROMS
#undef CHELNOV_ROMS
#undef WNDRPLNT_ROMS

constexpr uint32_t FLAGS = GAME_NO_COCKTAIL_FLIP;
}  // namespace

// ---------------------------------------------------------------------------
// Game entries. Wonder Planet (turned left, not working) is defined but not
// in the game list.

extern const GameEntry driver_karnov, driver_chelnov;

// A const object at namespace scope is private to its file by default; extern gives these entries
// external linkage so that a game list elsewhere can refer to them.
extern const GameEntry driver_karnov = {"karnov", &driver_root, "karnov", "Karnov (US)", "1987", "Data East USA",
                                        &machine_karnov, input_ports_karnov, karnov_game_init, rom_karnov, FLAGS};
extern const GameEntry driver_karnovj = {"karnov", &driver_karnov, "karnovj", "Karnov (Japan)", "1987",
                                         "Data East Corporation", &machine_karnov, input_ports_karnov,
                                         karnov_game_init, rom_karnovj, FLAGS};
extern const GameEntry driver_chelnov = {"karnov", &driver_root, "chelnov", "Chelnov - Atomic Runner (US)", "1988",
                                         "Data East USA", &machine_karnov, input_ports_chelnov, chelnov_game_init,
                                         rom_chelnov, FLAGS};
// Shares its parent's machine and inputs but has its own init function, unlike the Japanese Karnov
// set, which uses its parent's.
extern const GameEntry driver_chelnovj = {"karnov", &driver_chelnov, "chelnovj", "Chelnov - Atomic Runner (Japan)",
                                          "1988", "Data East Corporation", &machine_karnov, input_ports_chelnov,
                                          chelnovj_game_init, rom_chelnovj, FLAGS};
extern const GameEntry driver_wndrplnt = {"karnov", &driver_root, "wndrplnt", "Wonder Planet (Japan)", "1987",
                                          "Data East Corporation", &machine_wndrplnt, input_ports_karnov,
                                          wndrplnt_game_init, rom_wndrplnt,
                                          GAME_BROKEN | FLAGS | ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y};
