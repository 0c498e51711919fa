/*
 * Builds the ROM regions for one scene: a main and a sound program, two graphics sets and the
 * sprite lookup PROM. bladestl_images combines them, and both programs are step lists that
 * build_m6809_scene turns into code. Tests can compute expected colours with bladestl_colour_rgb
 * for direct palette entries and bladestl_sprite_rgb for pens that pass through the PROM.
 */
#include "bladestl_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt {

namespace {

uint16_t bladestl_colour_word(int i) {
    // For the 48 entries used, i >> 5 is 0 or 1 and stays clear of the green bits kept by 0x1C.
    // Entry 40 gives r 8, g 9, b 31: the word 0x7D28, shown as 0x424AFF.
    const int r = i & 31, g = (i >> 5) | ((i * 5) & 0x1C), b = (i * 11 + 7) & 31;
    return static_cast<uint16_t>(r | g << 5 | b << 10);
}

uint32_t bladestl_expand5(uint32_t v) { return (v << 3) | (v >> 2); }

}  // namespace

uint8_t bladestl_pen(int e, int x, int y) {
    if (e == 0) return 0;
    if (x < 2 && y < 2) return 15;
    if (x == 7) return 0;
    // The fill runs from 1 to 13 and then repeats, so elements 1 and 14 differ from neighbours but
    // both use pen 2.
    return static_cast<uint8_t>(1 + e % 13);
}

uint32_t bladestl_colour_rgb(int i) {
    const uint16_t w = bladestl_colour_word(i);
    return bladestl_expand5(w & 31) << 16 | bladestl_expand5((w >> 5) & 31) << 8 | bladestl_expand5((w >> 10) & 31);
}

// Sprites use palette entries 32-47. This sum must match the PROM contents written in
// bladestl_images: code 3, pen 15 wraps to 2, which is entry 34.
uint32_t bladestl_sprite_rgb(int c, int pen) { return bladestl_colour_rgb(32 + ((pen + c) & 15)); }

std::vector<M6809Step> bladestl_cell(int layer, int col, int row, uint8_t code, uint8_t colour) {
    // Each layer spans 0x1000 bytes, and columns from 32 up use a second 0x400-byte page. Layer 1,
    // column 40, row 3 is 0x1468, with its code at 0x1C68.
    const uint16_t cell = static_cast<uint16_t>(layer * 0x1000 + (col & 31) + 32 * row + (col >= 32 ? 0x400 : 0));
    return {step_write(static_cast<uint16_t>(cell + 0x800), code), step_write(cell, colour)};
}

std::vector<M6809Step> bladestl_sprite(int n, uint8_t b0, uint8_t code, uint8_t colour, uint8_t x, uint8_t attr,
                                       uint8_t zoom) {
    // Entries are 8 bytes apart, but only the first six are written; bytes 6 and 7 keep their
    // contents.
    const uint16_t at = static_cast<uint16_t>(0x2000 + 8 * n);
    return {step_write(at, b0),
            step_write(static_cast<uint16_t>(at + 1), code),
            step_write(static_cast<uint16_t>(at + 2), colour),
            step_write(static_cast<uint16_t>(at + 3), x),
            step_write(static_cast<uint16_t>(at + 4), attr),
            step_write(static_cast<uint16_t>(at + 5), zoom)};
}

M6809BoardScene bladestl_main_program(const BladestlScene& s) {
    M6809BoardScene m;
    m.origin = 0x8000;
    m.ram = BLADESTL_RAM;
    for (int i = 0; i < 48; i++) {
        // Big-endian pairs: the high byte first.
        const uint16_t w = bladestl_colour_word(i), at = static_cast<uint16_t>(0x2400 + 2 * i);
        m.steps.push_back(step_write(at, static_cast<uint8_t>(w >> 8)));
        m.steps.push_back(step_write(static_cast<uint16_t>(at + 1), static_cast<uint8_t>(w & 0xFF)));
    }
    // These come after the palette writes, so a scene can override a colour.
    m.steps.insert(m.steps.end(), s.main_steps.begin(), s.main_steps.end());
    m.nmi_steps = s.main_nmi;
    return m;
}

M6809BoardScene bladestl_sound_program(const BladestlScene& s) {
    M6809BoardScene m;
    m.origin = 0x8000;
    m.ram = BLADESTL_SOUND_RAM;
    m.reads = {0x6000};
    m.irq_steps = s.sound_irq_steps;
    return m;
}

RegionImages bladestl_images(const BladestlScene& s, const char* name) {
    const GameEntry* game = game_list[find_game(name)];
    RegionImages images = blank_regions(game);
    const std::vector<uint8_t> a = build_m6809_scene(bladestl_main_program(s));
    const std::vector<uint8_t> b = build_m6809_scene(bladestl_sound_program(s));
    // Both programs are built for origin 0x8000, so they are copied to that same offset in their
    // regions.
    std::copy(a.begin(), a.end(), images[MEMREGION_CPU1].begin() + 0x8000);
    std::copy(b.begin(), b.end(), images[MEMREGION_CPU2].begin() + 0x8000);
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[0], bladestl_pen);
    // Both sets share one region, so each relies on its own decode entry to place its elements.
    encode_graphics_set(images[MEMREGION_GFX1], list[1], bladestl_pen);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    // The PROM index is the colour code times 16 plus the pen: 0x3F, code 3 and pen 15, holds 2.
    for (size_t j = 0; j < prom.size(); j++) prom[j] = static_cast<uint8_t>(((j & 15) + (j >> 4)) & 15);
    return images;
}

}  // namespace vt
