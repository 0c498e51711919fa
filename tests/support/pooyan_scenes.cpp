/*
 * Builds ROM images whose pixels can be worked out in advance, so a test can compare a Pooyan
 * picture with computed colours. pooyan_images encodes the character and sprite pens, writes the
 * PROM bytes and assembles the program that pooyan_program describes. The expected-colour
 * functions read the same byte functions that fill the PROMs: a pen goes through its lookup, then
 * the colour byte, then the weights.
 */
#include "pooyan_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "timeplt_scenes.h"
#include "video/gfxdecode.h"

namespace vt {

namespace {


}  // namespace

uint8_t pooyan_char_pen(int code, int x, int y) {
    if (code >= 1 && code <= 3) return static_cast<uint8_t>(code);
    if (code == 4) return corner_marker_pen(x, y);
    return 0;
}

uint8_t pooyan_sprite_pen(int code, int x, int y) {
    switch (code) {
        case 1: return corner_marker_pen(x, y);
        case 2: return 2;
        case 3: return 1;
        case 5: return 7;
        default: return 0;
    }
}

// Multiplying by the odd 37 keeps the 32 bytes distinct. Colour 31 is forced to 0xFF, which shows
// as 0xFFFFDE because blue has only two bits and tops out at 222.
uint8_t pooyan_colour_byte(int i) { return i == 31 ? 0xFF : static_cast<uint8_t>(i * 37 + 11); }
// Pens 0 and 7 give colour 0 and the others land on 1-15: code 2 pen 1 gives 1 + 12 % 15 = 13,
// byte 0xAD.
uint8_t pooyan_sprite_lookup(int code, int pen) {
    // The high nibble is not part of the lookup.
    return static_cast<uint8_t>(0xA0 | (pen == 0 || pen == 7 ? 0 : 1 + (3 * code + pen + 5) % 15));
}
uint8_t pooyan_char_lookup(int code, int pen) { return static_cast<uint8_t>(0x50 | ((3 * code + pen) & 15)); }

uint32_t pooyan_colour(int i) {
    const uint8_t b = pooyan_colour_byte(i);
    auto bit = [b](int n) { return static_cast<uint32_t>((b >> n) & 1); };
    const uint32_t r = 33 * bit(0) + 71 * bit(1) + 151 * bit(2);
    const uint32_t g = 33 * bit(3) + 71 * bit(4) + 151 * bit(5);
    const uint32_t bl = 71 * bit(6) + 151 * bit(7);
    return r << 16 | g << 8 | bl;
}

// Characters use the upper 16 colours and sprites the lower 16: code 2 pen 1 looks up 7, so colour
// 23.
uint32_t pooyan_char_rgb(int code, int pen) { return pooyan_colour(16 + (pooyan_char_lookup(code, pen) & 15)); }
uint32_t pooyan_sprite_rgb(int code, int pen) { return pooyan_colour(pooyan_sprite_lookup(code, pen) & 15); }

Z80Scene pooyan_program(const PooyanScene& s) {
    Z80Scene z;
    z.stack = 0x9000;
    z.counter = POOYAN_COUNTER;
    z.irq_enable = 0xA180;
    z.nmi = true;
    z.stop_after = s.stop_after;
    z.table_base = 0x1000;
    z.reads = {0xA080, 0xA0A0, 0xA0C0, 0xA0E0, 0xA000};
    std::vector<uint8_t> v = s.video, a = s.attr;
    // If either vector is empty both are replaced, so a scene must give the two together.
    if (v.empty() || a.empty()) {
        v.assign(0x400, 0), a.assign(0x400, 0);
        for (uint32_t o = 0; o < 0x400; o++)
            v[o] = static_cast<uint8_t>(tile_k(o) % 3 + 1), a[o] = static_cast<uint8_t>(tile_k(o) / 3);
    }
    std::vector<uint8_t> s1(48), s2(48);
    for (size_t n = 0; n < 24; n++) {
        // Sprite n takes bytes 2n and 2n+1 of both RAMs; entries past the 24th are ignored.
        const PooyanSprite sp = n < s.sprites.size() ? s.sprites[n] : PooyanSprite{0, 0, 0x80, 0xF8};
        s1[2 * n] = sp.x, s1[2 * n + 1] = sp.code, s2[2 * n] = sp.attr, s2[2 * n + 1] = sp.y;
    }
    z.blocks = {{0x8000, a}, {0x8400, v}, {0x9010, s1}, {0x9410, s2}};
    z.pokes = {{0xA187, static_cast<uint8_t>(s.flip ? 1 : 0)}};
    // The scene's pokes follow the flip write in the list, so they may include another write to
    // 0xA187.
    z.pokes.insert(z.pokes.end(), s.pokes.begin(), s.pokes.end());
    return z;
}

RegionImages pooyan_images(const GameEntry* game, const PooyanScene& s, const std::vector<uint8_t>& sound) {
    RegionImages images = blank_regions(game);
    build_z80_scene(pooyan_program(s), images[MEMREGION_CPU1]);
    for (size_t i = 0; i < sound.size() && i < images[MEMREGION_CPU2].size(); i++) images[MEMREGION_CPU2][i] = sound[i];
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[0], pooyan_char_pen);
    encode_graphics_set(images[MEMREGION_GFX2], list[1], pooyan_sprite_pen);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (int i = 0; i < 32; i++) prom[static_cast<size_t>(i)] = pooyan_colour_byte(i);
    // The two lookups follow the 32 colour bytes, 256 bytes each, so the region must hold at least
    // 0x220 bytes.
    for (int j = 0; j < 256; j++) prom[static_cast<size_t>(0x20 + j)] = pooyan_sprite_lookup(j / 16, j % 16);
    for (int k = 0; k < 256; k++) prom[static_cast<size_t>(0x120 + k)] = pooyan_char_lookup(k / 16, k % 16);
    return images;
}

}  // namespace vt
