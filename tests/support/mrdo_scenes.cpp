/*
 * Turns a scene of tile, sprite and single-write data into a Z80 program and ROM images, and
 * computes the colours those images should show. The PROM byte formulas feed both the image
 * builder and the colour functions, so the two agree by construction.
 */
#include "mrdo_scenes.h"

#include "core/driver.h"
#include "core/romload.h"

namespace vt {

// Code 257 differs from tile 1, its low byte, so a lost ninth code bit shows as solid pen 1
// instead of the checker.
uint8_t mrdo_tile_pen(int code, int x, int y) {
    if (code >= 1 && code <= 3) return static_cast<uint8_t>(code);
    if (code == 4) return x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0;
    if (code == 5) return x < 4 ? 0 : 2;
    if (code == 257) return (x + y) & 1 ? 3 : 1;
    return 0;
}

uint8_t mrdo_sprite_pen(int code, int x, int y) {
    if (code == 1) return x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0;
    if (code == 2) return 2;
    if (code == 3) return 1;
    return 0;
}

namespace {

uint8_t mrdo_q_byte(int i) { return static_cast<uint8_t>(i * 37 + 11); }
uint8_t mrdo_p_byte(int i) { return static_cast<uint8_t>(i * 91 + 6); }
// The sprite nibbles: entry j of the sprite colour table.
uint8_t mrdo_nibble(int j) { return static_cast<uint8_t>(j % 4 == 0 ? 0 : (j * 7 + 3) & 0x0F); }

}  // namespace

// Joins two PROM bytes, red from the lowest bit pair: i = 69 reads entry 5 of the first and entry
// 9 of the second. The four weights add up to 255.
uint32_t mrdo_colour(int i) {
    const int q = mrdo_q_byte(i & 0x1F), p = mrdo_p_byte(((i >> 3) & 0x1C) + (i & 3));
    uint32_t rgb = 0;
    for (int s = 0; s < 6; s += 2) {
        const uint32_t v = 0x37 * ((p >> s) & 1) + 0x2C * ((p >> (s + 1)) & 1) + 0x59 * ((q >> s) & 1) +
                           0x43 * ((q >> (s + 1)) & 1);
        rgb = rgb << 8 | v;
    }
    return rgb;
}

uint32_t mrdo_tile_rgb(int colour, int pen) { return mrdo_colour(4 * colour + pen); }

// Moving bits 2-3 of the nibble up to bits 5-6 makes both PROM lookups use the nibble itself: 6
// becomes colour 38, which reads entry 6 in each.
uint32_t mrdo_sprite_rgb(int colour, int pen) {
    const int a = mrdo_nibble(4 * colour + pen);
    return mrdo_colour(a + 8 * (a & 0x0C));
}

Z80BoardScene mrdo_program(const MrdoScene& s) {
    Z80BoardScene z;
    z.ram = 0xE000;
    z.reads = {0xA000, 0xA001, 0xA002, 0xA003};
    z.blocks = {{0x8000, s.bg}, {0x8800, s.fg}, {0x9000, s.sprites}};
    z.pokes = s.pokes;
    return z;
}

RegionImages mrdo_images(const GameEntry* game, const MrdoScene& s) {
    RegionImages images = blank_regions(game);
    build_scene_program(mrdo_program(s), images[MEMREGION_CPU1]);
    encode_gfx_set(images, game, 0, mrdo_tile_pen);
    encode_gfx_set(images, game, 1, mrdo_tile_pen);
    encode_gfx_set(images, game, 2, mrdo_sprite_pen);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (int i = 0; i < 32; i++) {
        prom[static_cast<size_t>(i)] = mrdo_q_byte(i);
        prom[static_cast<size_t>(0x20 + i)] = mrdo_p_byte(i);
        // Sprite colours 0-7 sit in the low nibbles and 8-15 in the high ones.
        prom[static_cast<size_t>(0x40 + i)] = static_cast<uint8_t>(mrdo_nibble(i) | mrdo_nibble(32 + i) << 4);
    }
    return images;
}

}  // namespace vt
