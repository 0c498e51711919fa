// Synthetic programs and ROM images for the Block Hole, Aliens and Surprise
// Attack boards. Each main program (vt::KonamiBoardScene) writes the whole
// palette through the board's window from a block table, enables the frame
// interrupt on the board's chip and then runs the scene's steps; the Z80
// sound program (Block Hole, Aliens) makes its writes, then counts its
// interrupts and keeps the last sound command. Tile and sprite elements are
// written pre-shuffled, so the game init's join puts them in place.
#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "konami_board_scene.h"

namespace vt {

struct KonamiCpuScene {
    std::vector<KonamiStep> steps, late, firq_steps;
    uint8_t late_irq = 3;
    bool irq = true;    // the board chip's frame interrupt enabled
    bool firq = false;  // the CPU's FIRQ mask cleared
    std::vector<std::pair<uint16_t, uint8_t>> sound_writes;  // the Z80's writes at its start
    std::vector<KonamiStep> video_steps;  // Ajax: the video M6809's writes and copies at its start
};

constexpr uint16_t BLOCKHL_RAM = 0x4000;
constexpr uint16_t ALIENS_RAM = 0x1000;
constexpr uint16_t SURPRATK_RAM = 0x1000;
constexpr uint16_t GBUSTERS_RAM = 0x4000;
constexpr uint16_t CRIMFGHT_RAM = 0x1000;
constexpr uint16_t THUNDERX_RAM = 0x4000;
constexpr uint16_t SPY_RAM = 0x1000;
constexpr uint16_t BOTTOM9_RAM = 0x4000;
constexpr uint16_t MAINEVT_RAM = 0x4000;
constexpr uint16_t K88GAMES_RAM = 0x2000;
constexpr uint16_t AJAX_RAM = 0x4000;
constexpr uint16_t AJAX_VIDEO_RAM = 0x3000;  // the video CPU's counters, in the shared RAM
// The Z80 sound program's interrupt count and copy of the command.
constexpr uint16_t KONAMI_SOUND_IRQS = 0x8000;
constexpr uint16_t KONAMI_SOUND_COMMAND = 0x8001;
constexpr uint16_t KONAMI_SOUND_NMIS = 0x8002;  // counted by the NMI routine

// Palette entry i (xBBBBBGGGGGRRRRR) and its colour as 0xRRGGBB.
uint16_t konamicpu_colour_word(int i);
uint32_t konamicpu_colour_rgb(int i);

// Pens of tile code c (8 x 8) and sprite cell c (16 x 16); code 0 is blank,
// others show pen 15 in their top-left corner (2 x 2, 4 x 4) and pen
// 1 + c % 14 elsewhere.
uint8_t konamicpu_tile_pen(int code, int x, int y);
uint8_t konamicpu_cell_pen(int code, int x, int y);

// Encodes codes [first, last] into a graphics region in the chip's layout.
void encode_k052109_tiles(std::vector<uint8_t>& region, int first, int last);
void encode_k051960_cells(std::vector<uint8_t>& region, int first, int last);
void encode_k053245_cells(std::vector<uint8_t>& region, int first, int last);
// The inverse of one join pass: what a region must hold for the join to
// give `region`.
void konami_unjoin_2(std::vector<uint8_t>& region);

// A cell of 052109 layer 0-2 through the chip's window at `base`.
std::vector<KonamiStep> k052109_cell(uint16_t base, int layer, int col, int row, uint8_t code, uint8_t attr);
// The eight bytes of a 051960 entry through the window at `base` (sprite RAM at base + 0x3C00).
std::vector<KonamiStep> k051960_entry(uint16_t base, int entry, const std::array<uint8_t, 8>& bytes);
// The eight words of a 053245 entry written through a byte window at `base`.
std::vector<KonamiStep> k053245_entry(uint16_t base, int entry, const std::array<uint16_t, 8>& words);

// A Z80 sound program: the writes, then interrupts on (mode 1), the command
// at `latch` copied by each interrupt.
std::vector<uint8_t> build_konami_sound_z80(uint16_t latch, const std::vector<std::pair<uint16_t, uint8_t>>& writes);

KonamiBoardScene blockhl_program(const KonamiCpuScene& s);
KonamiBoardScene aliens_program(const KonamiCpuScene& s);
KonamiBoardScene surpratk_program(const KonamiCpuScene& s);
// Every region of the game's ROM list: the programs, tiles 1-255, sprite
// cells 1-255 (Aliens also 0x2001-0x20FF), each 8 KB ROM bank's first byte
// 0xB0 + its number from the region's 0x10000 (Aliens 0x10000 and 0x18000
// count on from there), a sample ROM whose first half holds a looping square
// wave and second half silence.
RegionImages blockhl_images(const KonamiCpuScene& s, const char* game = "blockhl");
RegionImages aliens_images(const KonamiCpuScene& s, const char* game = "aliens");
RegionImages surpratk_images(const KonamiCpuScene& s);
// Gang Busters (palette at 0x5800, chips at 0x0000) and Crime Fighters
// (palette at 0x0000 through the set-lines window, chips at 0x2000): images
// as Aliens', with cells 1-255 only.
KonamiBoardScene gbusters_program(const KonamiCpuScene& s);
KonamiBoardScene crimfght_program(const KonamiCpuScene& s);
RegionImages gbusters_images(const KonamiCpuScene& s, const char* game = "gbusters");
RegionImages crimfght_images(const KonamiCpuScene& s, const char* game = "crimfght");
// Super Contra and Thunder Cross (palette at 0x5800, chips at 0x0000; the
// graphics files load every other byte). The Thunder Cross sets are those
// whose names begin "th".
KonamiBoardScene thunderx_program(const KonamiCpuScene& s, bool thunder);
RegionImages thunderx_images(const KonamiCpuScene& s, const char* game);
// S.P.Y. (HD6309; palette at 0x0000 by 0x3F90 bit 4, chips at 0x2000) and
// Bottom of the Ninth (M6809; 0x1F90 bit 5 set: the chips at 0x0000, clear:
// the palette at 0x2000 and the 051316 at 0x0000; zoom tiles 1-255 as the
// sprite cells): the 6809 board-scene program runs the scene's writes and
// copies; the Konami-only steps are refused. The program leaves Bottom of the
// Ninth's chips selected.
RegionImages spy_images(const KonamiCpuScene& s);
RegionImages bottom9_images(const KonamiCpuScene& s, const char* game = "bottom9");
// The Main Event and Devastators (HD6309; palette at 0x5E00, chips at 0x0000).
// The Main Event's speech ROM holds one short sample in bank 0; banks 1-3 are
// filled with 0x11, 0x22 and 0x33.
RegionImages mainevt_images(const KonamiCpuScene& s, const char* game = "mainevt");
// '88 Games (palette at 0x1000 by set-lines bit 3, chips at 0x4000): each ROM
// bank's second half starts 0xC0 + its number; both speech ROMs hold one
// short sample 0; zoom tiles as Bottom of the Ninth's.
KonamiBoardScene k88games_program(const KonamiCpuScene& s);
RegionImages k88games_images(const KonamiCpuScene& s, const char* game = "88games");
// Ajax: the Konami CPU's program (palette at 0x1000, sprites at 0x0C00, the
// 051937's interrupt enabled), the M6809's (video_steps; its counters at
// AJAX_VIDEO_RAM, interrupts unmasked) and the Z80's; the M6809's ROM banks
// start 0xB0 + their number from 0x10000; zoom tiles 1-255 of 7 bits a pixel.
RegionImages ajax_images(const KonamiCpuScene& s, const char* game = "ajax");

}  // namespace vt
