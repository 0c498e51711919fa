/*
 * Builds the Fast Lane images and gives the pens and colours expected from them.
 * fastlane_colour_word is the one source for both the palette the program writes and the RGB
 * values tests compare with. fastlane_images assembles the main program, encodes fastlane_pen as
 * the tiles and fills the two sample ROMs.
 */
#include "fastlane_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt {

namespace {

// Red and the low three bits of green together hold all of i, so colours 0-255 all differ. Colour
// 100 has r 4, g 19, b 19: word 0x4E64, or 0x219C9C once expanded.
uint16_t fastlane_colour_word(int i) {
    const int r = i & 31, g = (i >> 5) | ((i * 5) & 0x18), b = (i * 11 + 7) & 31;
    return static_cast<uint16_t>(r | g << 5 | b << 10);
}

uint32_t fastlane_expand5(uint32_t v) { return (v << 3) | (v >> 2); }

}  // namespace

// The corner is tested before the fill, whose pens stay within 1-13 and so never look like the
// marker or a blank.
uint8_t fastlane_pen(int e, int x, int y) {
    if (e == 0) return 0;
    if (x < 2 && y < 2) return 15;
    if (x == 7) return 0;
    return static_cast<uint8_t>(1 + e % 13);
}

uint32_t fastlane_colour_rgb(int i) {
    const uint16_t w = fastlane_colour_word(i);
    return fastlane_expand5(w & 31) << 16 | fastlane_expand5((w >> 5) & 31) << 8 | fastlane_expand5((w >> 10) & 31);
}

// Column 2, row 3 at base 0x2000 is cell 98: code at 0x2462, attribute at 0x2062.
std::vector<M6809Step> fastlane_cell(uint16_t base, int col, int row, uint8_t code, uint8_t attr) {
    const uint16_t i = static_cast<uint16_t>(row * 32 + col);
    return {step_write(static_cast<uint16_t>(base + 0x400 + i), code), step_write(static_cast<uint16_t>(base + i), attr)};
}

M6809Step fastlane_k007232(int chip, int reg, uint8_t value) {
    return step_write(static_cast<uint16_t>((chip ? 0x0E00 : 0x0D00) + (reg ^ 1)), value);
}

M6809BoardScene fastlane_main_program(const FastlaneScene& s) {
    M6809BoardScene m;
    m.origin = 0x8000;
    m.ram = FASTLANE_RAM;
    // Palette words go high byte first, ahead of the scene's steps, which can therefore change
    // colours.
    for (int i = 0; i < 256; i++) {
        const uint16_t w = fastlane_colour_word(i), at = static_cast<uint16_t>(0x1000 + 2 * i);
        m.steps.push_back(step_write(at, static_cast<uint8_t>(w >> 8)));
        m.steps.push_back(step_write(static_cast<uint16_t>(at + 1), static_cast<uint8_t>(w & 0xFF)));
    }
    m.steps.insert(m.steps.end(), s.main_steps.begin(), s.main_steps.end());
    m.late_steps = s.main_late;
    m.late_irq = s.late_irq;
    return m;
}

RegionImages fastlane_images(const FastlaneScene& s) {
    const GameEntry* game = game_list[find_game("fastlane")];
    RegionImages images = blank_regions(game);
    const std::vector<uint8_t> a = build_m6809_scene(fastlane_main_program(s));
    std::copy(a.begin(), a.end(), images[MEMREGION_CPU1].begin() + 0x8000);
    encode_graphics_set(images[MEMREGION_GFX1], game->drv->gfxdecodeinfo[0], fastlane_pen);
    std::vector<uint8_t>& one = images[MEMREGION_SOUND1];
    // Samples stay at or below 0x7F, so bit 7 is set only in the end marks, written after the
    // fill.
    for (size_t i = 0; i < one.size(); i++) one[i] = (i & 8) ? 0x7F : 0x00;
    one[0x1FFFF] = 0x80;
    std::vector<uint8_t>& two = images[MEMREGION_SOUND2];
    for (size_t i = 0; i < two.size(); i++) two[i] = i < 0x40000 ? 0x40 : ((i & 8) ? 0x7F : 0x00);
    two[0x3FFFF] = two[0x7FFFF] = 0x80;
    return images;
}

}  // namespace vt
