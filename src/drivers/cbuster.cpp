// The Crude Buster board (Data East, 1990): a 68000 at 12 MHz (level 4 once
// a frame), two playfield controllers of two layers each with row and
// column scroll, the Data East sprite generator in two priority classes, a
// 2,048-colour split palette and the HuC6280 sound board. Game entries,
// machine, maps, graphics layouts, input ports, ROM lists and board logic.
//
// No file names are known for these sets: every file is named
// "<game>.<region>.<n>" and has no known CRC; the loader checks lengths.
#include "drivers/cbuster.h"

#include "boardsound/decosnd.h"
#include "boardvideo/cbuster.h"
#include "boardvideo/decospr.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

// The 68000 reaches the inputs, sprite buffering, sound commands and priority through one 16-byte
// register range, served by cbuster_controls_r and cbuster_control_w. Other ranges in its maps
// lead to the playfield and palette handlers and publish the RAM pointers that drawing needs. The
// sprite ROMs load with gaps, which cbuster_game_init fills by interleaving smaller files; this
// has to happen after loading and before decoding, since spritelayout expects the finished
// arrangement. The four game entries share the machine, the inputs and this init step, and differ
// in their ROM lists.
uint32_t cbuster_controls_r(uint32_t offset) {
    switch (offset & ~1u) {
        case 0: return (read_input_port(0) | read_input_port(1) << 8) & 0xFFFF;
        case 2: return (read_input_port(3) | read_input_port(4) << 8) & 0xFFFF;
        case 6: return read_input_port(2) & 0xFFFF;
        default: return 0xFFFF;
    }
}

void cbuster_control_w(uint32_t offset, uint32_t data) {
    // Clearing bit 0 makes both byte addresses of a word select the same register, so offsets 2
    // and 3 are both the sound command.
    switch (offset & ~1u) {
        // The value written does not matter; the write itself triggers the sprite buffering.
        case 0: cbuster_buffer_sprites(); return;
        case 2: deco_h6280_sound_w(0, data); return;
        // Accepted without effect, and returns so that it does not reach the log line.
        case 6: return;
        // The priority value is cut to 16 bits before it is passed on.
        case 4: cbuster_priority_set(static_cast<uint16_t>(data & 0xFFFF)); break;
        default: break;
    }
    // Reached by the cases that break instead of returning: the priority register and offsets with
    // no case of their own. The offset is logged as received, with bit 0 intact.
    logerror("Warning %04x- %02x written to control %02x\n", active_cpu_pc(), data & 0xFFFF, offset);
}

// Rebuilds the end of each sprite half from pairs of 64 KB files, one supplying the even bytes and
// the other the odd. The targets, 0x80000 to 0x9FFFF and 0x120000 to 0x13FFFF, are the gaps left
// by the two 512 KB files. Afterwards each half is 0xA0000 bytes without a break. All sources lie
// at 0x140000 or above, so no source byte is overwritten before it is read, and a second run would
// give the same result.
void cbuster_game_init() {
    uint8_t* rom = memory_region_base(MEMREGION_GFX4);
    // The highest byte read is 0x17FFFF, so a region shorter than 0x180000 bytes is left
    // untouched, as is one that does not exist.
    if (!rom || memory_region_size(MEMREGION_GFX4) < 0x180000) return;
    for (uint32_t i = 0; i < 0x10000; i++) {
        // For i = 1, the byte at 0x140001 goes to 0x80002 and the one at 0x150001 to 0x80003.
        rom[0x80000 + 2 * i] = rom[0x140000 + i];
        rom[0x80001 + 2 * i] = rom[0x150000 + i];
        rom[0x120000 + 2 * i] = rom[0x160000 + i];
        rom[0x120001 + 2 * i] = rom[0x170000 + i];
    }
}

namespace {

// The playfield control registers at 0x0B5000 and 0x0B6000 appear only in the write map. Sprite
// RAM and work RAM use the same banks in both maps, so the CPU reads back what it wrote.
const ReadRange cbuster_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x080000, 0x083FFF, MAP_BANK1},
    {0x0A0000, 0x0A1FFF, cbuster_pf1_data_r},
    {0x0A2000, 0x0A2FFF, cbuster_pf2_data_r},
    {0x0A4000, 0x0A47FF, cbuster_pf1_rowscroll_r},
    {0x0A6000, 0x0A67FF, cbuster_pf2_rowscroll_r},
    {0x0A8000, 0x0A8FFF, cbuster_pf3_data_r},
    {0x0AA000, 0x0AAFFF, cbuster_pf4_data_r},
    {0x0AC000, 0x0AC7FF, cbuster_pf3_rowscroll_r},
    {0x0AE000, 0x0AE7FF, cbuster_pf4_rowscroll_r},
    {0x0B0000, 0x0B07FF, MAP_BANK2},
    {0x0B8000, 0x0B8FFF, cbuster_palette_rg_r},
    {0x0B9000, 0x0B9FFF, cbuster_palette_b_r},
    {0x0BC000, 0x0BC00F, cbuster_controls_r},
    {},
};

// The pointer and size columns publish each RAM area to the video code, so a range and its size
// change together. Playfield 1 has 0x2000 bytes and the other three 0x1000 each. The palette is
// split over two areas of 0x1000 bytes, each holding 2048 words, one per colour.
const WriteRange cbuster_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x080000, 0x083FFF, MAP_BANK1},
    {0x0A0000, 0x0A1FFF, cbuster_pf1_data_w, &cbuster_pf1_data, &cbuster_pf1_data_size},
    {0x0A2000, 0x0A2FFF, cbuster_pf2_data_w, &cbuster_pf2_data, &cbuster_pf2_data_size},
    {0x0A4000, 0x0A47FF, cbuster_pf1_rowscroll_w, &cbuster_pf1_rowscroll, &cbuster_pf1_rowscroll_size},
    {0x0A6000, 0x0A67FF, cbuster_pf2_rowscroll_w, &cbuster_pf2_rowscroll, &cbuster_pf2_rowscroll_size},
    {0x0A8000, 0x0A8FFF, cbuster_pf3_data_w, &cbuster_pf3_data, &cbuster_pf3_data_size},
    {0x0AA000, 0x0AAFFF, cbuster_pf4_data_w, &cbuster_pf4_data, &cbuster_pf4_data_size},
    {0x0AC000, 0x0AC7FF, cbuster_pf3_rowscroll_w, &cbuster_pf3_rowscroll, &cbuster_pf3_rowscroll_size},
    {0x0AE000, 0x0AE7FF, cbuster_pf4_rowscroll_w, &cbuster_pf4_rowscroll, &cbuster_pf4_rowscroll_size},
    {0x0B0000, 0x0B07FF, MAP_BANK2, &spriteram, &spriteram_size},
    {0x0B4000, 0x0B4001, MAP_NOP},
    {0x0B5000, 0x0B500F, cbuster_control_0_w},
    {0x0B6000, 0x0B600F, cbuster_control_1_w},
    {0x0B8000, 0x0B8FFF, split_palette_rg_w, &palette_ram},
    {0x0B9000, 0x0B9FFF, split_palette_b_w, &palette_ram_upper},
    {0x0BC000, 0x0BC00F, cbuster_control_w},
    {},
};

constexpr GraphicsLayout make_chars() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 4096, l.planes = 4;
    // 0x80000 bits is 0x10000 bytes, half of the region. Each half stores two planes as alternate
    // bytes, so a row takes 16 bits and 4096 characters of 128 bits fill one half exactly.
    l.planeoffset[0] = 0x80008, l.planeoffset[1] = 8, l.planeoffset[2] = 0x80000, l.planeoffset[3] = 0;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 16 * i;
    l.charincrement = 128;
    return l;
}
// 16 x 16 elements with the left half `half` bits in.
constexpr GraphicsLayout make_16x16(uint32_t total, const uint32_t (&planes)[4], uint32_t half, uint32_t row,
                                    uint32_t increment) {
    // The three sizes depend on each other: half must be 16 * row, the space of one 8-pixel
    // column, and increment twice that. Tiles use 32, 512 and 1024; sprites use 16, 256 and 512.
    // The planes parameter is a reference to an array of four, so a list of another length does
    // not compile.
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = total, l.planes = 4;
    for (int p = 0; p < 4; p++) l.planeoffset[p] = planes[p];
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = half + i, l.xoffset[8 + i] = i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = row * i;
    l.charincrement = increment;
    return l;
}
// All four planes of a tile lie side by side, one byte each, which is why a tile row takes 32 bits
// where a sprite row takes 16.
constexpr uint32_t tile_planes[4] = {24, 16, 8, 0};
// 0x500000 bits is 0xA0000 bytes, the start of the second sprite half once cbuster_game_init has
// closed the gaps.
constexpr uint32_t sprite_planes[4] = {0x500008, 0x500000, 8, 0};
constexpr GraphicsLayout charlayout = make_chars();
constexpr GraphicsLayout tilelayout = make_16x16(4096, tile_planes, 512, 32, 1024);
// 10240 sprites of 64 bytes come to 0xA0000 bytes, exactly one half. Decoding thus stops at
// 0x13FFFF and does not touch the source files above it.
constexpr GraphicsLayout spritelayout = make_16x16(10240, sprite_planes, 256, 16, 512);

// Not constexpr, unlike the layout builders, because the sound board is added by an ordinary
// function call.
MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 12000000, cbuster_readmem, cbuster_writemem, nullptr, nullptr,
                       interrupt_gen_level4, 1, nullptr, 0, nullptr};
    // The second CPU and the sound chips are not set in this function; the helper receives the
    // description and the HuC6280 board to install.
    deco_install_sound_board(m, deco_h6280_board);
    m.frames_per_second = 58.0f;
    m.vblank_duration = 529;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 8, 247};
    m.gfxdecodeinfo = cbuster_gfxdecodeinfo;
    m.total_colors = 2048;
    m.color_table_len = 2048;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = cbuster_video_start;
    m.vh_stop = cbuster_video_stop;
    m.vh_update = cbuster_draw_screen;
    return m;
}

}  // namespace

// The position in this table is the set number that drawing code uses, so the order must be kept.
// The GFX2 tiles are decoded twice to give the same shapes two colour ranges, 1024 to 1279 and 768
// to 1023. The characters use colours 0 to 255 and the GFX3 tiles 512 to 767. The last set has 80
// palettes of 16, colours 256 to 1535, and so overlaps all three tile ranges.
const GraphicsDecodeEntry cbuster_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout, 1024, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout, 768, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &tilelayout, 512, 16},
    {static_cast<int>(MEMREGION_GFX4), 0, &spritelayout, 256, 80},
    {},
};

// One description serves all four game entries, so a change to it affects every set.
MachineDescription machine_cbuster = make_machine();

// ---------------------------------------------------------------------------
// Input ports (active low unless marked)

using namespace port_templates;

// The start button fills bit 0x80 and is passed separately, because it has its own type per player
// instead of the player flag.
#define PLAYER_PORT(player, start)                                                                             \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (player)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (player)),  \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (player)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (player)),        \
        bit(0x10, 0x10, IPT_BUTTON1 | (player)), bit(0x20, 0x20, IPT_BUTTON2 | (player)),                    \
        bit(0x40, 0x40, IPT_BUTTON3 | (player)), bit(0x80, 0x80, (start))
// The factor s moves the 3-bit choices to the place of the mask. With mask 0x38 and s = 8, "1
// Coin/1 Credit" is 7 * 8 = 0x38, which equals the mask and so is the default; "2 Coins/1 Credit"
// is 0x08.
#define COINAGE(name, mask, s)                                                                                  \
    label(mask, mask, name), choice(0x00, "3 Coins/1 Credit"), choice(1 * (s), "2 Coins/1 Credit"),             \
        choice(7 * (s), "1 Coin/1 Credit"), choice(6 * (s), "1 Coin/2 Credits"),                                 \
        choice(5 * (s), "1 Coin/3 Credits"), choice(4 * (s), "1 Coin/4 Credits"),                                \
        choice(3 * (s), "1 Coin/5 Credits"), choice(2 * (s), "1 Coin/6 Credits")

// cbuster_controls_r reads these ports by number: 0 and 1 are the players, 2 the coins and
// vertical blank, 3 and 4 the switches. Moving a group would feed the game the wrong byte. The
// vertical blank bit rests at 0, unlike the coin bits beside it. Switch values do not follow the
// order shown to the user: for lives, 0x03 means three and 0x02 means four.
const InputPortTemplate input_ports_cbuster[] = {
    PLAYER_PORT(0, IPT_START1),
    PLAYER_PORT(IPF_PLAYER2, IPT_START2),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x00, IPT_VBLANK), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    COINAGE("Coin A", 0x07, 0x01),
    COINAGE("Coin B", 0x38, 0x08),
    label(0x40, 0x40, "Flip Screen"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Unused"), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0x03, 0x03, "Lives"), choice(0x00, "1"), choice(0x01, "2"), choice(0x03, "3"), choice(0x02, "4"),
    label(0x0C, 0x0C, "Difficulty"), choice(0x0C, "Normal"), choice(0x08, "Easy"), choice(0x04, "Hard"),
    choice(0x00, "Hardest"),
    label(0x10, 0x10, "Unused"), choice(0x10, "Off"), choice(0x00, "On"),
    label(0x20, 0x20, "Unused"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x40, "Allow Continue"), choice(0x00, "No"), choice(0x40, "Yes"),
    label(0x80, 0x00, "Demo Sounds"), choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

#undef PLAYER_PORT
#undef COINAGE

// ---------------------------------------------------------------------------
// ROM lists

namespace {

// ORed into a file's length to load it into every second byte.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// Expands to a complete table, semicolon included, so its uses need none. The two program files
// start at bytes 0 and 1 and interleave into 0x80000 bytes of 16-bit code. In the GFX4 region the
// second large file starts at 0xA0000, not 0x80000, to leave room for the data that
// cbuster_game_init moves down from 0x140000 and above. These offsets, that function and
// sprite_planes must change together.
#define CBUSTER_ROMS(g)                                                                    \
    const RomModule rom_##g[] = {                                                          \
        ROM_REGION(0x80000, MEMREGION_CPU1),                                               \
        ROM_LOAD(#g ".81.0", 0x00000, 0x40000 | ALT, 0),                                   \
        ROM_LOAD(#g ".81.1", 0x00001, 0x40000 | ALT, 0),                                   \
        ROM_REGION(0x10000, MEMREGION_CPU2),                                               \
        ROM_LOAD(#g ".82.0", 0x00000, 0x10000, 0),                                         \
        ROM_REGION(0x20000, MEMREGION_GFX1 | DISPOSE),                                     \
        ROM_LOAD(#g ".89.0", 0x00000, 0x20000, 0),                                         \
        ROM_REGION(0x80000, MEMREGION_GFX2 | DISPOSE),                                     \
        ROM_LOAD(#g ".8a.0", 0x00000, 0x80000, 0),                                         \
        ROM_REGION(0x80000, MEMREGION_GFX3 | DISPOSE),                                     \
        ROM_LOAD(#g ".8b.0", 0x00000, 0x80000, 0),                                         \
        ROM_REGION(0x180000, MEMREGION_GFX4 | DISPOSE),                                    \
        ROM_LOAD(#g ".8c.0", 0x000000, 0x80000, 0),                                        \
        ROM_LOAD(#g ".8c.1", 0x0A0000, 0x80000, 0),                                        \
        ROM_LOAD(#g ".8c.2", 0x140000, 0x10000, 0),                                        \
        ROM_LOAD(#g ".8c.3", 0x150000, 0x10000, 0),                                        \
        ROM_LOAD(#g ".8c.4", 0x160000, 0x10000, 0),                                        \
        ROM_LOAD(#g ".8c.5", 0x170000, 0x10000, 0),                                        \
        ROM_REGION(0x20000, MEMREGION_SOUND1),                                             \
        ROM_LOAD(#g ".92.0", 0x00000, 0x20000, 0),                                         \
        ROM_REGION(0x20000, MEMREGION_SOUND2),                                             \
        ROM_LOAD(#g ".93.0", 0x00000, 0x20000, 0),                                         \
        ROM_LIST_END(),                                                                    \
    };

// The macro argument gives both the table name and the file prefix: cbuster yields rom_cbuster and
// "cbuster.81.0".
CBUSTER_ROMS(cbuster)
CBUSTER_ROMS(cbusterw)
CBUSTER_ROMS(cbusterj)
CBUSTER_ROMS(twocrude)
#undef CBUSTER_ROMS

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_cbuster = {"cbuster", &driver_root, "cbuster", "Crude Buster (World FX version)",
                                         "1990", "Data East Corporation", &machine_cbuster, input_ports_cbuster,
                                         cbuster_game_init, rom_cbuster, 0};
// This and the next two entries name driver_cbuster as parent, so its definition has to come
// first. Each still has a full ROM list of its own, and needs the same init step because its
// sprite files load at the same offsets.
extern const GameEntry driver_cbusterw = {"cbuster", &driver_cbuster, "cbusterw", "Crude Buster (World FU version)",
                                          "1990", "Data East Corporation", &machine_cbuster, input_ports_cbuster,
                                          cbuster_game_init, rom_cbusterw, 0};
extern const GameEntry driver_cbusterj = {"cbuster", &driver_cbuster, "cbusterj", "Crude Buster (Japan)", "1990",
                                          "Data East Corporation", &machine_cbuster, input_ports_cbuster,
                                          cbuster_game_init, rom_cbusterj, 0};
extern const GameEntry driver_twocrude = {"cbuster", &driver_cbuster, "twocrude", "Two Crude (US)", "1990",
                                          "Data East USA", &machine_cbuster, input_ports_cbuster, cbuster_game_init,
                                          rom_twocrude, 0};
