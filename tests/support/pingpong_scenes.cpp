/*
 * Builds the program, graphics and PROMs for a scene, and predicts the colours from the same
 * formulas. A character or sprite pen goes through its lookup byte to a palette entry, then
 * through colour_byte to RGB. The PROM fill and the prediction share these helpers, so they stay
 * in step.
 */
#include "pingpong_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt {

namespace {

uint8_t char_pen(int code, int x, int y) { return code == 1 ? corner_marker_pen(x, y) : code == 2 ? 2 : 0; }
uint8_t sprite_pen(int code, int, int) { return code == 1 ? 1 : code == 2 ? 3 : 0; }
uint8_t char_lookup(int k) { return static_cast<uint8_t>(0x30 | ((3 * k + 1) & 15)); }
uint8_t colour_byte(int i) { return static_cast<uint8_t>(i * 37 + 11); }
int reversed4(int v) { return ((v & 1) << 3) | ((v & 2) << 1) | ((v & 4) >> 1) | ((v & 8) >> 3); }

}  // namespace

// The modulo and the + 1 keep the low four bits at 1 to 15 for pens other than 0; only pen 0 gets
// 0.
uint8_t pingpong_sprite_lookup(int c, int p) {
    return static_cast<uint8_t>(p == 0 ? 0xC0 : 0x40 | ((5 * c + p + 2) % 15 + 1));
}

uint32_t pingpong_colour(int i) {
    const uint8_t b = colour_byte(i);
    auto bit = [b](int n) { return static_cast<uint32_t>((b >> n) & 1); };
    return (33 * bit(0) + 71 * bit(1) + 151 * bit(2)) << 16 | (33 * bit(3) + 71 * bit(4) + 151 * bit(5)) << 8 |
           (71 * bit(6) + 151 * bit(7));
}
// Characters use palette entries 16 to 31: colour 2, pen 1 looks up 0x3C and so takes entry 28,
// which is red 255, green 71, blue 0.
uint32_t pingpong_char_rgb(int c, int p) { return pingpong_colour(16 + (char_lookup(4 * c + p) & 15)); }
// Sprites use entries 0 to 15 with the four lookup bits reversed: colour 0, pen 1 looks up 0x44,
// and 4 becomes entry 2.
uint32_t pingpong_sprite_rgb(int c, int p) { return pingpong_colour(reversed4(pingpong_sprite_lookup(c, p) & 15)); }

Z80BoardScene pingpong_program(const PingpongScene& s) {
    Z80BoardScene z;
    z.ram = 0x9100;
    std::vector<uint8_t> sp(0x50, 0);
    // All 20 slots are written, zeros filling the unused ones; sprites past the twentieth are
    // dropped.
    for (size_t n = 0; n < 20; n++) {
        const PingpongSprite p = n < s.sprites.size() ? s.sprites[n] : PingpongSprite{0, 0, 0, 0};
        sp[4 * n] = p.b0, sp[4 * n + 1] = p.b1, sp[4 * n + 2] = p.b2, sp[4 * n + 3] = p.b3;
    }
    z.blocks = {{0x8000, s.attr}, {0x8400, s.video}, {0x9003, sp}};
    z.pokes = s.pokes;
    z.reads = s.reads;
    return z;
}

RegionImages pingpong_images(const PingpongScene& s) {
    const GameEntry* game = game_list[find_game("pingpong")];
    RegionImages im = blank_regions(game);
    build_scene_program(pingpong_program(s), im[MEMREGION_CPU1]);
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(im[MEMREGION_GFX1], list[0], char_pen);
    encode_graphics_set(im[MEMREGION_GFX2], list[1], sprite_pen);
    std::vector<uint8_t>& prom = im[MEMREGION_PROMS];
    for (int i = 0; i < 32; i++) prom[static_cast<size_t>(i)] = colour_byte(i);
    // Four pens per colour code, the same 4 * c + p index that the character lookup uses.
    for (int j = 0; j < 256; j++) prom[static_cast<size_t>(0x20 + j)] = pingpong_sprite_lookup(j / 4, j % 4);
    for (int k = 0; k < 256; k++) prom[static_cast<size_t>(0x120 + k)] = char_lookup(k);
    return im;
}

}  // namespace vt
