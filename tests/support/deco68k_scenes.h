// Synthetic scenes of the Data East 68000 boards of 1989-1991 for board
// tests and the benchmarks, written with the 68000 board-scene writer.
//
// Vapor Trail: the program copies a palette (colour i: red i & 0xFF, green
// 0x10 + 0x20 x (i >> 8), blue 0x80), fills playfield 4 with tile 1
// (pen 3, colour 0), puts tile 1 of playfield 2 (pen 4, colour 1) at column
// 2, row 3 and of playfield 3 (pen 5, colour 2) at column 4, row 3,
// character 8 (pen 6, colour 1) at text cell (1, 1), writes the sprite table
// and buffers it, sets the control and priority words, then waits in a loop
// at idle_at that reads 0xFFC006 into RAM + 0x30 and counts its passes at
// RAM + 0x32. Every level-6 interrupt copies 0x100000, 0x100002 and
// 0x100004 (inputs); the third sends the sound command. Sprite code 1 is pen
// 7 with pen 8 in its top-left quadrant.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt {

// The HuC6280 sound board's program (0x10000 bytes, code from 0xE000): on
// IRQ1 it keeps the command at 0x1F0010 (count at 0x1F0011), plays a YM2203
// SSG tone of that period on channel A and sample 1 on voice 0 of both
// OKIM6295s; its YM2151 timer-A interrupts (IRQ2) are counted at 0x1F0012
// and OR both OKIM6295 statuses into 0x1F0014 and 0x1F0015. Between
// interrupts it spins without touching the chips.
// With ct1 the YM2151's CT1 output is set at start (reg 0x1B = 0x40); with
// opm_tone the command keys on a 440 Hz YM2151 sine (channel 0, operator
// M1) instead of the YM2203 tone and the samples.
std::vector<uint8_t> deco68k_h6280_sound_program(bool ct1 = false, bool opm_tone = false);

// RGB of colour i of the scenes' split palettes.
uint32_t deco68k_colour_rgb(int i);

struct Deco68kSprite {
    uint16_t w0, w1, w2;
};

struct VaportraScene {
    uint16_t mode = 0;
    uint16_t split = 8;
    uint16_t control1_word0 = 0x0080;  // upright
    uint8_t sound_command = 0x40;
    uint32_t idle_at = 0x3DE4;  // the read ends at 0x3DEA
    uint16_t idle_word = 0;     // 0xFFC006 before the loop
    // Code 1, colour 4 at (64, 48) over the playfield 3 marker; code 1,
    // colour 9 at (128, 128).
    std::vector<Deco68kSprite> sprites = {{0x8000 | 192, 1, 0x4000 | 176}, {0x8000 | 112, 1, 0x9000 | 112}};
    std::vector<M68kStep> late_steps;  // after the sound command, at the third interrupt
};
constexpr uint32_t VAPORTRA_RAM = 0xFFC100;
M68kBoardScene vaportra_program(const VaportraScene& sc);
RegionImages vaportra_images(const VaportraScene& sc);

// Crude Buster: the same palette; playfield 4 filled with tile 1 (pen 3,
// colour 0), tile 1 of playfield 2 (pen 4, colour 1) at columns 2 and 4 of
// row 3, tile 2 of playfield 3 (pen 5, colour 2) at column 4, row 3 (under
// or over playfield 2's by the layer order), character 8 (pen 6, colour 1)
// at text cell (1, 1); control 0 word 0, the layer-order word at 0x0BC004,
// the extra steps, the sprite table and its buffer. Level-4 interrupts copy
// 0x0BC000, 0x0BC002 and 0x0BC006; the third sends the sound command.
// Sprite code 1 is pen 7 with pen 8 in its top-left quadrant; code 0x2000
// (pen 9) lies in the part of the graphics the game init interleaves.
struct CbusterScene {
    uint16_t control0_word0 = 0x0080;  // upright
    uint16_t layer_order = 0x0000;
    uint8_t sound_command = 0x40;
    std::vector<M68kStep> extra_steps;
    std::vector<Deco68kSprite> sprites = {
        {192, 1, 0x2A00 | 144},                // colour 69 at (96, 48), pass 1
        {0x8000 | 192, 1, 0x0600 | 176},       // colour 3 at (64, 48), pass 0: under the markers
        {144, 0x2000, 0x0200 | 80},            // colour 1 at (160, 96)
        {0x8000 | 112, 1, 0x0800 | 112},       // colour 4 at (128, 128), pass 0
    };
};
constexpr uint32_t CBUSTER_RAM = 0x080100;
RegionImages cbuster_images(const CbusterScene& sc);

// Dark Seal: the same palette; playfield 3 filled with tile 1 (pen 3,
// colour 0) through 0x202000, tile 1 of playfield 2 (pen 4, colour 1) at
// column 2, row 3 of page 0, character 8 (pen 6, colour 1) at text cell
// (1, 1), tile 2 (pen 5, colour 2) through 0x200000 (playfield 3's cell
// 2048: page 2 at (0, 512)), the control words, the extra steps, the sprite
// table and (when asked) its buffer write; 0x100006 holds idle_word. Then
// a loop at idle_at reads 0x100006 into RAM + 0x30 and counts its passes at
// RAM + 0x32. Level-6 interrupts copy 0x180000, 0x180002 and 0x180004; the
// third sends the sound command. Sprite code 1 is pen 7 with pen 8 in its
// top-left quadrant.
struct DarksealScene {
    uint16_t pf3_scroll_y = 0;
    bool buffer_sprites = true;
    uint16_t idle_word = 0xFFFF;
    uint32_t idle_at = 0x160A;
    uint8_t sound_command = 0x40;
    std::vector<M68kStep> extra_steps;
    std::vector<Deco68kSprite> sprites = {{192, 1, 0x3E00 | 176}};  // colour 31 at (64, 48)
};
constexpr uint32_t DARKSEAL_RAM = 0x100100;
constexpr uint32_t DARKSEAL_COUNTER = 0x100000 + 0x2E7E;
RegionImages darkseal_images(const DarksealScene& sc);

// Super Burger Time and Tumble Pop: palette RAM of xBGR words, colour i
// with red i & 15, green (i >> 4) & 15, blue i >> 8 (x 17).
uint32_t deco68k_xbgr_rgb(int i);

// Super Burger Time: playfield 2 filled with tile 1 (pen 3, colour 0), tile
// 2 (pen 4 left half, pen 5 right half; colour 1) at column 2, row 3 of
// page 0; character 16 (pen 6, colour 1) at playfield 1 cell (1, 1);
// control words 1-6, row-scroll word 4, the first command (0: none), the
// sprites; then a loop at idle_at reading 0x100000 into RAM + 0x30 and
// counting passes at RAM + 0x32. Level-6 interrupts copy 0x180000,
// 0x180002, 0x180008 and 0x120000; the late_count-th sends the sound
// command and copies the pass count to RAM + 0x40. Sprite code 1 is pen 7
// with pen 8 in its top-left quadrant, codes 0x1230-0x1237 solid pens 1-8,
// code 0 solid pen 9.
struct SupbtimeScene {
    uint16_t control[8] = {};
    uint16_t linescroll4 = 0;
    uint16_t first_command = 0;
    uint8_t sound_command = 0x40;
    uint32_t idle_at = 0x7DC;  // the read ends at 0x7E2
    uint16_t idle_word = 0;
    int late_count = 3;
    std::vector<Deco68kSprite> sprites = {
        {192, 1, 0x0400 | 240},          // colour 2 at (64, 48)
        {0x0600 | 8, 0x1235, 0x0600 | 104},  // 8 tiles, colour 3, at (200, 120..247)
        {180, 0xC000, 0x0200 | 154},     // code 0: no sprite, at (150, 60)
    };
};
constexpr uint32_t SUPBTIME_RAM = 0x100100;
RegionImages supbtime_images(const SupbtimeScene& sc);

// Tumble Pop: playfield 2 as Super Burger Time's; playfield 1 holds tile
// 300 (pen 6 left half, pen 7 right half; colour 2) at column 4, row 3 and
// character 16 (pen 6, colour 1) at cell 65 (character (1, 1)); control
// word 6 selects the mode; the graphics come with the halves of 32-byte
// groups 1-255 of each quarter exchanged, as the boards' ROMs hold them.
// The bootleg sends its sample (0x81, 0x10) to 0x100000 at the third
// interrupt instead of the command. Interrupts copy 0x180000, 0x180002 and
// 0x180008.
struct TumblepScene {
    bool bootleg = false;
    uint16_t control6 = 0;
    uint8_t sound_command = 0x40;
    std::vector<Deco68kSprite> sprites = {{192, 1, 0x0400 | 240}};  // colour 2 at (64, 48)
};
constexpr uint32_t TUMBLEP_RAM = 0x120100;
RegionImages tumblep_images(const TumblepScene& sc);

// Caveman Ninja: palette of (blue, red | green << 8) word pairs with the
// colours of deco68k_colour_rgb; playfield 4 filled with tile 1 (set 1: pen
// 3; set 2: pen 10; colour 0 + 48); tile 2 of set 2 (pen 5, colour 2) on
// playfield 3 at column 4, row 3; tile 1 of playfield 2 (pens 3 left, 12
// right; colour 1) at column 6, row 3; character 8 (pen 6, colour 1) at
// text cell (1, 1); the control words, the extra steps, the sprites and
// their buffer write. Level-5 interrupts copy 0x1BC036, 0x1BC1C8 and
// 0x1BC22C; the third sends the sound command. Compare-and-branch words
// for the ROM patch sit at CNINJA_PATCH_AT. Stoneage's Z80 program keeps
// the command at 0x8010 (count 0x8011), starts sample 1 and keys on a
// 440 Hz YM2151 sine; its YM2151 timer-A interrupts count at 0x8012 and OR
// the OKIM6295 status into 0x8014. Sprite code 1 is pen 7 with pen 8 in its
// top-left quadrant, codes 2 and 3 solid pens 9 and 11.
struct CninjaScene {
    bool stoneage = false;
    bool oki_bank_1 = false;  // the HuC6280 program sets the YM2151's CT1
    bool opm_tone = false;    // ... and plays the YM2151 tone on the command
    uint16_t pf12_word0 = 0;
    uint16_t pf34_word7 = 0x0100;
    uint8_t sound_command = 0x40;
    std::vector<M68kStep> extra_steps;
    std::vector<Deco68kSprite> sprites = {
        {192, 1, 0x4000 | 0x0400 | 144},  // priority, colour 2, at (96, 48) over playfield 2's tile
        {112, 1, 0x0600 | 112},           // colour 3 at (128, 128)
    };
};
constexpr uint32_t CNINJA_RAM = 0x184100;
constexpr uint32_t CNINJA_PATCH_AT = 0x20000;
RegionImages cninja_images(const CninjaScene& sc);
std::vector<uint8_t> stoneage_sound_program();

}  // namespace vt
