// Graphics helpers for the Namco three-Z80 board tests: the boards' element
// formats for writing synthetic graphics ROMs, PROM colour decoding and the
// star tables worked out from the star generator's description.
#pragma once
#include <cstdint>
#include <vector>

namespace vt {

struct GfxFormat {
    int width, height, planes;
    uint32_t planeoffset[3];
    uint32_t xoffset[16];
    uint32_t yoffset[16];
    uint32_t increment;  // bits per element
    uint32_t start;      // byte offset of element 0 in the region
};

GfxFormat bosco_char_format();
GfxFormat bosco_sprite_format();
GfxFormat bosco_dot_format();
GfxFormat galaga_sprite_format();   // also Dig Dug's sprites
GfxFormat digdug_char_format();     // 1 plane, mirrored bits
GfxFormat xevious_char_format();    // 1 plane
GfxFormat xevious_tile_format();    // 2 planes 0x1000 bytes apart
GfxFormat xevious_sprite_format(int set);  // graphics set 2, 3 or 4

// Writes element `code` filled with one pen.
void encode_solid(std::vector<uint8_t>& rom, const GfxFormat& f, int code, int pen);
// Writes element `code` with the pens given row by row.
void encode_pens(std::vector<uint8_t>& rom, const GfxFormat& f, int code, const std::vector<uint8_t>& pens);
// Writes Galaga-format sprite pieces base to base + 3: solid pens 1, 2, 3
// and a split one (pen 1 over pen 2).
void encode_sprite_pieces(std::vector<uint8_t>& rom, int base);

// A colour PROM byte as 0xRRGGBB (red bits 0-2, green 3-5, blue 6-7).
uint32_t namco_prom_rgb(uint8_t byte);
// Star colour 32 + k (levels 0, 0x88, 0xCC, 0xFF).
uint32_t star_rgb(int k);

struct BoscoStar {
    int a, b;  // the two coordinates as recorded
    int colour;
    int set;
};
// Bosconian's star table (a from 255 down, b from 511 down).
std::vector<BoscoStar> bosco_stars();
// Galaga's star table (y from 0 up, x from 511 down): a = x, b = y.
std::vector<BoscoStar> galaga_stars();

}  // namespace vt
