/*
 * Turns a Scene into 6809 write steps, assembles them into the main ROM, and fills the graphics
 * and PROM regions. The PROM contents come from small formulas at the top, and colour_of, char_rgb
 * and sprite_rgb evaluate the same formulas, so a test can predict a pixel without reading the
 * PROMs. A change to a formula therefore reaches both sides at once.
 */
#include "sbasketb_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt::sbasketb {

namespace {

int red(int i) { return i & 15; }
int green(int i) { return i >> 4; }
// Scrambles the index so that blue does not simply follow red or green: entry 0x12 gives 18 * 7 =
// 126, whose low nibble is 14.
int blue(int i) { return (i * 7) & 15; }
int char_lookup(int c, int p) { return (c + p) & 15; }
int sprite_lookup(int c, int p) { return (c * 3 + p) & 15; }
uint32_t gun(int v) {
    return static_cast<uint32_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1));
}

}  // namespace

uint32_t colour_of(int i) { return gun(red(i)) << 16 | gun(green(i)) << 8 | gun(blue(i)); }
// Characters use only the last 16 palette entries. Colour 2, pen 3 looks up 5 and so shows entry
// 0xF5: red 5, green 15, blue 3.
uint32_t char_rgb(int colour, int pen) { return colour_of(0xF0 | char_lookup(colour, pen)); }
uint32_t sprite_rgb(int bank, int colour, int pen) { return colour_of(bank << 4 | sprite_lookup(colour, pen)); }

M6809BoardScene main_scene(const Scene& s) {
    M6809BoardScene m;
    m.origin = 0x6000;
    m.ram = RAM;
    for (const auto& [cell, code] : s.cells) m.steps.push_back(step_write(static_cast<uint16_t>(0x3400 + cell), code));
    for (const auto& [cell, a] : s.attrs) m.steps.push_back(step_write(static_cast<uint16_t>(0x3000 + cell), a));
    // Only bit 0 of half picks the sprite list, 0x3800 or 0x3900; the same field is written to
    // 0x3C85 below, so the list filled is the one selected.
    const uint16_t base = static_cast<uint16_t>(0x3800 + (s.half & 1) * 0x100);
    // 64 sprites of four bytes fill the 0x100 bytes of one half exactly; further ones are dropped
    // rather than spill past it.
    for (size_t n = 0; n < s.sprites.size() && n < 64; n++) {
        const Sprite& sp = s.sprites[n];
        const uint16_t o = static_cast<uint16_t>(base + 4 * n);
        m.steps.push_back(step_write(o, sp.code));
        m.steps.push_back(step_write(static_cast<uint16_t>(o + 1), sp.attr));
        m.steps.push_back(step_write(static_cast<uint16_t>(o + 2), sp.x));
        m.steps.push_back(step_write(static_cast<uint16_t>(o + 3), sp.y));
    }
    m.steps.push_back(step_write(0x3F80, s.scroll));
    m.steps.push_back(step_write(0x3C20, s.bank));
    m.steps.push_back(step_write(0x3C85, s.half));
    if (s.flip) m.steps.push_back(step_write(0x3C80, s.flip));
    // The caller's steps go last, so they can overwrite what the scene fields set up.
    m.steps.insert(m.steps.end(), s.steps.begin(), s.steps.end());
    m.reads = s.reads;
    m.irq_steps = {step_write(0x3C00, 0)};
    return m;
}

RegionImages regions(const Scene& s) {
    const GameEntry* game = game_list[find_game("sbasketb")];
    RegionImages r = blank_regions(game);
    const std::vector<uint8_t> program = build_m6809_scene(main_scene(s));
    // The offset must equal the origin set in main_scene, or the program's absolute addresses
    // would not match its place in the ROM.
    std::copy(program.begin(), program.end(), r[MEMREGION_CPU1].begin() + 0x6000);
    const GraphicsDecodeEntry* d = game->drv->gfxdecodeinfo;
    encode_graphics_set(r[MEMREGION_GFX1], d[0], [](int e, int, int) { return static_cast<uint8_t>(char_pen(e)); });
    encode_graphics_set(r[MEMREGION_GFX2], d[1], [](int e, int x, int) {
        return static_cast<uint8_t>(e == 1 ? 1 + x % 15 : e == 2 ? 2 : 0);
    });
    std::vector<uint8_t>& prom = r[MEMREGION_PROMS];
    for (int i = 0; i < 256; i++) {
        prom[static_cast<size_t>(i)] = static_cast<uint8_t>(red(i));
        prom[static_cast<size_t>(0x100 + i)] = static_cast<uint8_t>(green(i));
        prom[static_cast<size_t>(0x200 + i)] = static_cast<uint8_t>(blue(i));
        // The high nibble of the index is the colour and the low nibble the pen, the same order of
        // arguments as in char_rgb and sprite_rgb.
        prom[static_cast<size_t>(0x300 + i)] = static_cast<uint8_t>(char_lookup(i / 16, i % 16));
        prom[static_cast<size_t>(0x400 + i)] = static_cast<uint8_t>(sprite_lookup(i / 16, i % 16));
    }
    return r;
}

}  // namespace vt::sbasketb
