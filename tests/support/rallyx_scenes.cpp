/*
 * Turns a RallyxScene into ROM images and predicts the colours they should give. rallyx_program
 * lays the scene out as memory blocks, pokes and reads for the Z80 scene builder; rallyx_images
 * assembles that program and encodes graphics and PROMs beside it. The PROM contents come from
 * prom_byte and lookup, the same two functions that rallyx_colour and rallyx_code_rgb use, so
 * image and expectation stay in step when either formula changes.
 */
#include "rallyx_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt {

// One cell right adds 1 and one row down adds 7, modulo 15, so neighbouring cells differ in
// colour. Offset 33 gives k = 1 + 7 = 8: tile 3 in colour code 2, which lookup maps to colour 9,
// or 1 + k.
int field_k(uint32_t offs) { return static_cast<int>(((offs & 31) + 7 * (offs / 32)) % 15); }
int panel_k(uint32_t offs) { return static_cast<int>(((offs & 31) + 3 * (offs / 32)) % 15); }

uint8_t rallyx_tile_pen(int code, int x, int y) {
    if (code >= 1 && code <= 3) return static_cast<uint8_t>(code);
    if (code == 4) return x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0;
    return 0;
}

uint8_t rallyx_sprite_pen(int code, int x, int y) {
    if (code == 32) return x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0;
    if (code == 2) return 3;
    if (code == 33) return 2;
    if (code == 34) return 1;
    return 0;
}

namespace {

// The multiplier is odd, so the products stay distinct modulo 256; entry 7 is 270 - 256 = 14.
// Entry 0 is forced to black.
uint8_t prom_byte(int i) { return i == 0 ? 0 : static_cast<uint8_t>(i * 37 + 11); }
// Pen 0 is colour 0 in each code. Codes 0-4 with pens 1-3 reach the colours 1-15 once each; from
// code 5 on they repeat.
uint8_t lookup(int code, int pen) { return pen == 0 ? 0 : static_cast<uint8_t>(1 + (3 * code + pen - 1) % 15); }

struct Map {
    uint16_t radar_attr, sprites, radarx;
};

Map board_map(RallyxBoard b) {
    switch (b) {
        case RallyxBoard::RallyX: return {0xA004, 0x14, 0x34};
        case RallyxBoard::Jungler: return {0xA034, 0x14, 0x34};
        default: return {0xA000, 0x00, 0x20};
    }
}

}  // namespace

uint32_t rallyx_colour(RallyxBoard board, int i) {
    const uint8_t b = prom_byte(i);
    // Each PROM bit adds a fixed weight to its gun, and three set bits add up to 0xFF. Entry 1
    // holds 48, bits 4 and 5, so green is 0x47 + 0x97 and the colour is 0x00DE00. Blue has two
    // bits, with weights that depend on the board.
    auto bit = [b](int n) { return static_cast<uint32_t>((b >> n) & 1); };
    const uint32_t r = 0x21 * bit(0) + 0x47 * bit(1) + 0x97 * bit(2);
    const uint32_t g = 0x21 * bit(3) + 0x47 * bit(4) + 0x97 * bit(5);
    const bool loco = board != RallyxBoard::RallyX;
    const uint32_t bl = (loco ? 0x50 : 0x47) * bit(6) + (loco ? 0xAB : 0x97) * bit(7);
    return r << 16 | g << 8 | bl;
}

uint32_t rallyx_code_rgb(RallyxBoard board, int code, int pen) { return rallyx_colour(board, lookup(code, pen)); }

Z80Scene rallyx_program(const RallyxScene& s) {
    const Map m = board_map(s.board);
    const bool rallyx = s.board == RallyxBoard::RallyX;
    Z80Scene z;
    z.stack = 0xA000;
    z.counter = RALLYX_COUNTER;
    z.watchdog = 0xA080;
    z.irq_enable = 0xA181;
    z.nmi = !rallyx;
    z.stop_after = s.stop_after;
    z.table_base = 0x1000;
    z.reads = {0xA000, 0xA080, 0xA100};
    if (!rallyx) z.reads.push_back(0xA180);

    std::vector<uint8_t> fv = s.field_video, fa = s.field_attr, pv = s.panel_video, pa = s.panel_attr;
    // Attribute bit 6 set: no horizontal flip on Rally-X; on the Loco-Motion
    // boards it is tile code bit 7, so it stays clear there.
    const uint8_t no_flip = (rallyx || s.board == RallyxBoard::Jungler) ? 0x40 : 0x00;
    // Video and attribute pages are a pair: if one is empty, both are replaced by the pattern. A
    // supplied panel page needs at least 0x40 bytes, because the sprite and dot loops below index
    // up to there.
    if (fv.empty() || fa.empty()) {
        fv.assign(0x400, 0), fa.assign(0x400, 0);
        for (uint32_t o = 0; o < 0x400; o++)
            fv[o] = static_cast<uint8_t>(field_k(o) % 3 + 1), fa[o] = static_cast<uint8_t>(field_k(o) / 3 | no_flip);
    }
    if (pv.empty() || pa.empty()) {
        pv.assign(0x400, 0), pa.assign(0x400, 0);
        for (uint32_t o = 0; o < 0x400; o++)
            pv[o] = static_cast<uint8_t>(panel_k(o) % 3 + 1), pa[o] = static_cast<uint8_t>(panel_k(o) / 3 | no_flip);
    }
    // Sprites and dots live in rows 0-1 of the panel pages.
    for (size_t n = 0; n < 16; n++) {
        const size_t at = m.sprites + 2 * n;
        // From offset 0x14 this leaves room for six sprites, the last at 0x1E-0x1F; from offset 0
        // all sixteen fit. Slots the scene doesn't name are zeroed, or the background pattern
        // would be read as sprites.
        if (at + 1 >= static_cast<size_t>(m.sprites) + (m.sprites ? 12 : 32)) break;
        const RallyxSprite sp = n < s.sprites.size() ? s.sprites[n] : RallyxSprite{};
        pv[at] = sp.code, pv[at + 1] = sp.x, pa[at] = sp.y, pa[at + 1] = sp.colour;
    }
    const size_t dots = m.sprites ? 12 : 32;
    for (size_t i = 0; i < dots; i++) {
        // Unused dots get y 0xFF in place of the pattern bytes.
        const RallyxDot d = i < s.dots.size() ? s.dots[i] : RallyxDot{0, 0xFF};
        pv[m.radarx + i] = d.x, pa[m.radarx + i] = d.y;
    }
    z.blocks.push_back({0x8000, pv});
    z.blocks.push_back({0x8400, fv});
    z.blocks.push_back({0x8800, pa});
    z.blocks.push_back({0x8C00, fa});
    std::vector<uint8_t> attr(m.radar_attr == 0xA000 ? 16 : 12, 0);
    for (size_t i = 0; i < attr.size() && i < s.dot_attr.size(); i++) attr[i] = s.dot_attr[i];
    z.blocks.push_back({m.radar_attr, attr});
    z.pokes = {{0xA130, s.scrollx}, {0xA140, s.scrolly}, {0xA183, static_cast<uint8_t>(s.flip ? 1 : 0)}};
    // The scene's own pokes follow the set-up pokes in the list, so a scene can write scroll or
    // flip again.
    z.pokes.insert(z.pokes.end(), s.pokes.begin(), s.pokes.end());
    if (rallyx) z.port_writes = {{0x00, 0xFF}};
    return z;
}

RegionImages rallyx_images(const GameEntry* game, const RallyxScene& s, const std::vector<uint8_t>& sound) {
    RegionImages images = blank_regions(game);
    build_z80_scene(rallyx_program(s), images[MEMREGION_CPU1]);
    // The count test keeps operator[] from creating a region the game lacks.
    if (images.count(MEMREGION_CPU2))
        for (size_t i = 0; i < sound.size() && i < images[MEMREGION_CPU2].size(); i++) images[MEMREGION_CPU2][i] = sound[i];
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[0], rallyx_tile_pen);
    encode_graphics_set(images[MEMREGION_GFX1], list[1], rallyx_sprite_pen);
    encode_graphics_set(images[MEMREGION_GFX2], list[2], [](int e, int, int) -> uint8_t { return e == 7 ? 1 : 2; });
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (int i = 0; i < 32; i++) prom[static_cast<size_t>(i)] = prom_byte(i);
    // The lookup table follows the 32 palette bytes, four pens to a code: j = 9 is code 2, pen 1,
    // colour 7.
    for (int j = 0; j < 256; j++) prom[static_cast<size_t>(0x20 + j)] = lookup(j / 4, j % 4);
    if (images.count(MEMREGION_SOUND1)) {
        std::vector<uint8_t>& wave = images[MEMREGION_SOUND1];
        // Half the 32 samples high and half low make one square wave period.
        for (size_t i = 0; i < 32 && i < wave.size(); i++) wave[i] = i < 16 ? 0x0F : 0x00;
    }
    return images;
}

}  // namespace vt
