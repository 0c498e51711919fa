/*
 * Builds the ROM images of an Exerion scene and works out the colours it should show.
 * exerion_images adds the scene's characters, sprites and video register to a copy of its Z80
 * program, then encodes the pen functions and shuffles the result into packed ROM order.
 * exerion_rgb reads the same ex_proms bytes that go into the image, so both follow one palette.
 */
#include "exerion_scenes.h"

#include "core/driver.h"
#include "core/romload.h"

namespace vt {

namespace {

std::vector<uint8_t> ex_proms() {
    std::vector<uint8_t> p(0x420, 0);
    for (int i = 0; i < 32; i++) p[i] = uint8_t(i * 0x47 + 0x15);
    // Every run of 16 entries in each table holds each value 0-15 once, since the factors on k are
    // odd.
    for (int k = 0; k < 0x100; k++) {
        p[0x20 + k] = uint8_t((k + k / 16 * 5) & 15);
        p[0x120 + k] = uint8_t((k * 3 + k / 16) & 15);
        p[0x220 + k] = uint8_t(k & 15);
    }
    return p;
}

uint8_t ex_weigh(int b0, int b1, int b2) { return uint8_t(33 * b0 + 71 * b1 + 151 * b2); }

// The inverse of the init's tile regrouping: tile after tile back to 16
// tiles side by side.
void ex_pack_tiles(std::vector<uint8_t>& r) {
    // Reading from a copy keeps words not yet moved intact. Tile 17, row 3 goes from 278 to 256 +
    // 96 + 2 = 354. The size must be a multiple of 256.
    const std::vector<uint8_t> d = r;
    for (size_t at = 0; at + 1 < d.size(); at += 2) {
        const size_t tile = at / 16, row = (at % 16) / 2;
        const size_t s = 256 * (tile / 16) + 32 * row + 2 * (tile % 16);
        r[s] = d[at], r[s + 1] = d[at + 1];
    }
}

}  // namespace

uint8_t exerion_char_pen(int t, int x, int y) {
    if (t == 0) return 0;
    if (t == 5) return y >= 4 ? 3 : x >= 4 ? 2 : 1;
    return uint8_t(t % 3 + 1);
}
uint8_t exerion_sprite_pen(int t, int x, int y) {
    if (t == 0) return 0;
    if (t == 0xF0) return y >= 8 ? 3 : x >= 8 ? 2 : 1;
    return uint8_t(t % 3 + 1);
}
uint8_t exerion_big_pen(int t, int, int y) { return uint8_t(y < 16 ? t % 4 : (t / 4) % 4); }

uint32_t exerion_rgb(bool sprite, int code, int pen) {
    const std::vector<uint8_t> p = ex_proms();
    const int j = 4 * code + pen;
    // Code 5, pen 2 of the characters: j is 22, at is 5 + 32 = 37, the table gives 15, so colour
    // 31, whose byte 0xAE becomes 0xDEB897. Codes above 63 would run into the next table.
    const int at = (j & ~0x3F) + ((j >> 2) & 15) + (j & 3) * 16;
    const int colour = (p[(sprite ? 0x120 : 0x20) + at] & 15) | 0x10;
    const uint8_t b = p[colour];
    return uint32_t(ex_weigh(b & 1, (b >> 1) & 1, (b >> 2) & 1)) << 16 |
           uint32_t(ex_weigh((b >> 3) & 1, (b >> 4) & 1, (b >> 5) & 1)) << 8 | uint32_t(71 * ((b >> 6) & 1) + 151 * ((b >> 7) & 1));
}

RegionImages exerion_images(const char* game, const ExerionScene& s) {
    const GameEntry* g = game_list[find_game(game)];
    RegionImages im = blank_regions(g);
    Z80BoardScene m = s.main;
    std::vector<uint8_t> video(0x800, 0), sprites(0x80, 0);
    for (auto [cell, b] : s.chars) video[cell] = b;
    for (size_t i = 0; i < s.sprites.size() && i < sprites.size(); i++) sprites[i] = s.sprites[i];
    m.blocks.insert(m.blocks.begin(), {{0x8000, video}, {0x8800, sprites}});
    m.pokes.insert(m.pokes.begin(), {0xC000, s.videoreg});
    build_scene_program(m, im[MEMREGION_CPU1]);
    im[MEMREGION_PROMS] = ex_proms();

    encode_gfx_set(im, g, 0, exerion_char_pen);
    encode_gfx_set(im, g, 1, exerion_big_pen);
    encode_gfx_set(im, g, 2, exerion_sprite_pen);
    ex_pack_tiles(im[MEMREGION_GFX1]);
    {
        std::vector<uint8_t>& r = im[MEMREGION_GFX2];
        const std::vector<uint8_t> d = r;
        // Bits 3-4 of i move up to 11-12 and bits 5-12 down to 3-10: byte 0x28 comes from 0x808.
        for (size_t i = 0; i < d.size(); i++)
            r[i] = d[(i & 0x6000) | ((i & 0x1FE0) >> 2) | ((i & 0x18) << 8) | (i & 7)];
    }
    {
        std::vector<uint8_t>& r = im[MEMREGION_GFX3];
        const std::vector<uint8_t> d = r;
        // Splits each 64-byte element into halves 256 bytes apart: element 33 goes to 544 and 800.
        // ex_pack_tiles then works on this layout, so it comes last.
        for (size_t i = 0; i < 256; i++) {
            const size_t at = (i & 31) * 512 + (i & 0xE0);
            for (size_t k = 0; k < 32; k++) r[at + k] = d[64 * i + k], r[at + 256 + k] = d[64 * i + 32 + k];
        }
        ex_pack_tiles(r);
    }
    return im;
}

}  // namespace vt
