/*
 * Turns a scene into a program and ROM images, and gives the pens and colours a picture of it
 * should show. The palette writes and the expected RGB values come from one colour formula, so
 * they stay in step. The image builder copies the program into the CPU region, encodes the
 * graphics and fills the lookup PROM.
 */
#include "labyrunr_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt {

namespace {

uint16_t labyrunr_colour_word(int i) {
    // Bits 0-4 of i become red and bits 5-6 the low end of green, so all 128 colours differ. i =
    // 37 gives red 5, green 25 and blue 30.
    const int r = i & 31, g = (i >> 5) | ((i * 5) & 0x1C), b = (i * 11 + 7) & 31;
    return static_cast<uint16_t>(r | g << 5 | b << 10);
}

uint32_t labyrunr_expand5(uint32_t v) { return (v << 3) | (v >> 2); }

}  // namespace

uint8_t labyrunr_pen(int e, int x, int y) {
    if (e == 0) return 0;
    if (x < 2 && y < 2) return 15;
    if (x == 7) return 0;
    // The fill stays within pens 1 to 13, so 15 marks the corner alone. Element 17 gets pen 5,
    // which the sprite PROM turns into 0.
    return static_cast<uint8_t>(1 + e % 13);
}

uint32_t labyrunr_colour_rgb(int i) {
    const uint16_t w = labyrunr_colour_word(i);
    return labyrunr_expand5(w & 31) << 16 | labyrunr_expand5((w >> 5) & 31) << 8 | labyrunr_expand5((w >> 10) & 31);
}

std::vector<M6809Step> labyrunr_cell(uint16_t base, int col, int row, uint8_t code, uint8_t attr) {
    const uint16_t i = static_cast<uint16_t>(row * 32 + col);
    return {step_write(static_cast<uint16_t>(base + 0x400 + i), code), step_write(static_cast<uint16_t>(base + i), attr)};
}

M6809BoardScene labyrunr_main_program(const LabyrunrScene& s) {
    M6809BoardScene m;
    m.origin = 0x8000;
    m.ram = LABYRUNR_RAM;
    for (int i = 0; i < 128; i++) {
        const uint16_t w = labyrunr_colour_word(i), at = static_cast<uint16_t>(0x1000 + 2 * i);
        m.steps.push_back(step_write(at, static_cast<uint8_t>(w >> 8)));
        m.steps.push_back(step_write(static_cast<uint16_t>(at + 1), static_cast<uint8_t>(w & 0xFF)));
    }
    // The scene's own steps follow the palette writes, so they can replace a colour.
    m.steps.insert(m.steps.end(), s.main_steps.begin(), s.main_steps.end());
    m.late_steps = s.main_late;
    m.late_irq = s.late_irq;
    return m;
}

RegionImages labyrunr_images(const LabyrunrScene& s) {
    const GameEntry* game = game_list[find_game("labyrunr")];
    RegionImages images = blank_regions(game);
    const std::vector<uint8_t> a = build_m6809_scene(labyrunr_main_program(s));
    std::copy(a.begin(), a.end(), images[MEMREGION_CPU1].begin() + 0x8000);
    encode_graphics_set(images[MEMREGION_GFX1], game->drv->gfxdecodeinfo[0], labyrunr_pen);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (size_t j = 0; j < prom.size(); j++) prom[j] = static_cast<uint8_t>((j & 15) == 5 ? 0 : (j & 15));
    return images;
}

}  // namespace vt
