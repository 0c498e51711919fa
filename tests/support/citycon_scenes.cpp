/*
 * Turns a CityconScene into the ROM regions of a City Connection set. citycon_main lists the main
 * CPU's writes in order, and citycon_images has that list and the sound steps assembled and copies
 * each program to 0x8000 of its CPU region. The graphics sets and background maps then go into the
 * same regions. citycon_rgb repeats the palette formula, so a test can work out the colour it
 * expects.
 */
#include "citycon_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "z80_board_scene.h"

namespace vt {

uint32_t citycon_rgb(int i) {
    // Blue starts at 4, so no colour is black: colour 0 is 0x000044.
    const uint32_t r = i & 15, g = (i >> 4) & 15, b = ((i >> 8) & 3) + 4;
    return r * 0x11 << 16 | g * 0x11 << 8 | b * 0x11;
}

M6809BoardScene citycon_main(const CityconScene& s) {
    M6809BoardScene m;
    m.origin = 0x8000;
    m.ram = 0x0000;
    for (int i = 0; i < 640; i++) {
        // Red and green share the first byte and blue takes the high nibble of the second. Colour
        // 0x123 has red 3, green 2 and blue 5, so it is written as 0x32, 0x50.
        m.steps.push_back(step_write(uint16_t(0x3800 + 2 * i), uint8_t((i & 15) << 4 | ((i >> 4) & 15))));
        m.steps.push_back(step_write(uint16_t(0x3801 + 2 * i), uint8_t((((i >> 8) & 3) + 4) << 4)));
    }
    for (int l = 0; l < 256; l++) m.steps.push_back(step_write(uint16_t(0x2000 + l), s.line_colour));
    for (auto [cell, tile] : s.chars) m.steps.push_back(step_write(uint16_t(0x1000 + cell), tile));
    // This must come before the scene's own sprites, which overwrite the entries they use.
    for (int e = 0; e < 64; e++) m.steps.push_back(step_write(uint16_t(0x2800 + 4 * e), 0));  // y 239: off screen
    for (size_t e = 0; e < s.sprites.size(); e++)
        for (int k = 0; k < 4; k++) m.steps.push_back(step_write(uint16_t(0x2800 + 4 * e + k), s.sprites[e][k]));
    m.steps.push_back(step_write(0x3004, uint8_t(s.scroll >> 8)));
    m.steps.push_back(step_write(0x3005, uint8_t(s.scroll)));
    m.steps.push_back(step_write(0x3000, s.background));
    m.reads = s.reads;
    return m;
}

RegionImages citycon_images(const char* game, const CityconScene& s) {
    const GameEntry* g = game_list[find_game(game)];
    RegionImages im = blank_regions(g);
    const std::vector<uint8_t> main = build_m6809_scene(citycon_main(s));
    std::copy(main.begin(), main.end(), im[MEMREGION_CPU1].begin() + 0x8000);
    M6809BoardScene snd;
    snd.origin = 0x8000;
    snd.ram = 0x0000;
    snd.steps = s.sound_steps;
    const std::vector<uint8_t> sound = build_m6809_scene(snd);
    std::copy(sound.begin(), sound.end(), im[MEMREGION_CPU2].begin() + 0x8000);

    encode_gfx_set(im, g, 0, [](int t, int x, int) {
        return uint8_t(t == 0 ? 0 : t == 5 ? (x < 4 ? 1 : 2) : t % 3 + 1);
    });
    encode_gfx_set(im, g, 1, [](int t, int, int) { return uint8_t(t == 0 ? 0 : t % 15 + 1); });
    encode_gfx_set(im, g, 2, [](int t, int, int) { return uint8_t(t == 0 ? 0 : t % 15 + 1); });
    for (int set = 3; set < 15; set++) encode_gfx_set(im, g, set, [](int t, int, int) { return uint8_t(t % 16); });
    std::vector<uint8_t>& maps = im[MEMREGION_GFX4];
    // Images 0 and 1 get the same cell, because their maps lie 0x1000 apart.
    for (auto [cell, tile] : s.bg_cells) maps[cell] = tile, maps[0x1000 + cell] = tile;
    for (int n = 0; n < 12; n++)
        for (int t = 0; t < 256; t++) maps[0xC000 + 256 * n + t] = uint8_t(citycon_tile_code(n, t) | 0x30);
    return im;
}

}  // namespace vt
