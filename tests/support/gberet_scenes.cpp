/*
 * Turns a Green Beret scene into region images whose screen colours can be worked out in advance.
 * gberet_program lays the scene out as memory blocks and single writes for the board's Z80
 * program, and gberet_images adds graphics and PROMs. The PROM bytes and the expected RGB values
 * come from the same small formulas, so a change to a formula moves both together.
 */
#include "gberet_scenes.h"

#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt {

namespace {


uint8_t char_pen(int code, int x, int y) {
    switch (code) {
        case 1: return corner_marker_pen(x, y);
        case 2: return 5;
        case 4: return x < 4 ? 0 : 7;
        default: return 0;
    }
}
uint8_t sprite_pen(int code, int x, int y) {
    switch (code) {
        case 1: return 2;
        case 2: return 9;
        case 3: return 4;
        case 4: return corner_marker_pen(x, y);
        default: return 0;
    }
}

uint8_t colour_byte(int i) { return static_cast<uint8_t>(i * 37 + 11); }
// Pens 0 and 9 look up colour 0; the others land in 1-15 and never on 0. Code 1, pen 2 gives 1 +
// 10 % 15 = 11.
uint8_t sprite_lookup(int c, int p) { return static_cast<uint8_t>(p == 0 || p == 9 ? 0 : 1 + (3 * c + p + 5) % 15); }
uint8_t char_lookup(int c, int p) { return static_cast<uint8_t>((3 * c + p) & 15); }
// Bits 0-2 weigh red, 3-5 green and 6-7 blue. Colour 16 has byte 0x5B (603 modulo 256), which
// gives red 104, green 104, blue 71.
uint32_t colour(int i) {
    const uint8_t b = colour_byte(i);
    auto bit = [b](int n) { return static_cast<uint32_t>((b >> n) & 1); };
    return (33 * bit(0) + 71 * bit(1) + 151 * bit(2)) << 16 | (33 * bit(3) + 71 * bit(4) + 151 * bit(5)) << 8 |
           (71 * bit(6) + 151 * bit(7));
}

}  // namespace

// Characters use the upper 16 colours and sprites the lower 16: character code 2, pen 5 looks up
// 11 and so shows colour 27.
uint32_t gberet_char_rgb(int c, int p) { return colour(16 + char_lookup(c, p)); }
uint32_t gberet_sprite_rgb(int c, int p) { return colour(sprite_lookup(c, p)); }

Z80BoardScene gberet_program(const GberetScene& s, bool bootleg) {
    Z80BoardScene z;
    z.ram = 0xD200;
    // Entries past count are dropped and unused ones stay zero, so the block always overwrites the
    // full sprite RAM range. The bootleg has another byte order and stores 240 - y: y 100 becomes
    // 140.
    auto sprite_bytes = [&](const std::vector<GberetSprite>& list, size_t count) {
        std::vector<uint8_t> b(4 * count, 0);
        for (size_t n = 0; n < list.size() && n < count; n++) {
            const GberetSprite& sp = list[n];
            if (bootleg)
                b[4 * n] = sp.code, b[4 * n + 1] = static_cast<uint8_t>(240 - sp.y), b[4 * n + 2] = sp.x,
                b[4 * n + 3] = sp.attr;
            else
                b[4 * n] = sp.code, b[4 * n + 1] = sp.attr, b[4 * n + 2] = sp.x, b[4 * n + 3] = sp.y;
        }
        return b;
    };
    z.blocks = {{0xC000, s.attr}, {0xC800, s.code}};
    // The bootleg has one sprite list; sprites2 is ignored there.
    if (bootleg)
        z.blocks.push_back({0xE900, sprite_bytes(s.sprites, 64)});
    else
        z.blocks.push_back({0xD100, sprite_bytes(s.sprites, 48)}), z.blocks.push_back({0xD000, sprite_bytes(s.sprites2, 48)});
    z.pokes = s.pokes;
    z.pokes.push_back({0xE044, s.control});
    z.reads = s.reads;
    return z;
}

RegionImages gberet_images(const char* name, const GberetScene& s) {
    // The name must be one find_game knows, since its result indexes game_list directly.
    const GameEntry* game = game_list[find_game(name)];
    RegionImages im = blank_regions(game);
    build_scene_program(gberet_program(s, std::string(name) == "gberetb"), im[MEMREGION_CPU1]);
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(im[MEMREGION_GFX1], list[0], char_pen);
    encode_graphics_set(im[MEMREGION_GFX2], list[1], sprite_pen);
    std::vector<uint8_t>& prom = im[MEMREGION_PROMS];
    for (int i = 0; i < 32; i++) prom[static_cast<size_t>(i)] = colour_byte(i);
    // Both lookup tables are indexed by colour code x 16 + pen, so entry 0x12 is code 1, pen 2.
    for (int j = 0; j < 256; j++) prom[static_cast<size_t>(0x20 + j)] = sprite_lookup(j / 16, j % 16);
    for (int k = 0; k < 256; k++) prom[static_cast<size_t>(0x120 + k)] = char_lookup(k / 16, k % 16);
    return im;
}

}  // namespace vt
