/*
 * Builds the two CPU programs and the ROM images of a Rock 'n Rage test scene, and predicts the
 * colours it should show. A scene's steps pass through the program builders into rockrage_images,
 * which also encodes the graphics and fills the PROMs and speech ROM. The palette writes and the
 * predicted colours share one formula, but the tile prediction repeats the PROM formula, so those
 * two must change together.
 */
#include "rockrage_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt {

namespace {

// All 64 distinct.
uint16_t rockrage_colour_word(int i) {
    // Red holds bits 0-4 of i and green's bit 0 holds bit 5, which keeps the words distinct: 1 and
    // 33 share red 1 and blue 18 but get green 4 and 5.
    const int r = i & 31, g = (i >> 5) | ((i * 5) & 0x1C), b = (i * 11 + 7) & 31;
    return static_cast<uint16_t>(r | g << 5 | b << 10);
}

uint32_t rockrage_expand5(uint32_t v) { return (v << 3) | (v >> 2); }

}  // namespace

uint8_t rockrage_pen(int e, int x, int y) {
    if (e == 0) return 0;
    if (x < 2 && y < 2) return 15;
    if (x == 7) return 0;
    // Pens stop at 13, so pen 15 appears only in the corner; elements 13 apart look alike.
    return static_cast<uint8_t>(1 + e % 13);
}

uint32_t rockrage_colour_rgb(int i) {
    const uint16_t w = rockrage_colour_word(i);
    return rockrage_expand5(w & 31) << 16 | rockrage_expand5((w >> 5) & 31) << 8 | rockrage_expand5((w >> 10) & 31);
}

// The sum wraps within the layer's 16 colours: layer 1, c 3, pen 15 gives 16 + 2 = 18.
uint32_t rockrage_tile_rgb(int layer, int c, int pen) { return rockrage_colour_rgb(16 * layer + ((pen + c) & 15)); }

uint32_t rockrage_sprite_rgb(int pen) { return rockrage_colour_rgb(32 + pen); }

std::vector<M6809Step> rockrage_cell(int layer, int col, int row, uint8_t code, uint8_t colour) {
    // Columns 32-63 lie in a second block 0x400 on: layer 1, column 33, row 2 has its colour at
    // 0x1441 and its code at 0x1C41.
    const uint16_t cell = static_cast<uint16_t>(layer * 0x1000 + (col & 31) + 32 * row + (col >= 32 ? 0x400 : 0));
    return {step_write(static_cast<uint16_t>(cell + 0x800), code), step_write(cell, colour)};
}

std::vector<M6809Step> rockrage_sprite(int n, uint8_t b0, uint8_t code, uint8_t colour, uint8_t x, uint8_t attr,
                                       uint8_t zoom) {
    const uint16_t at = static_cast<uint16_t>(0x2000 + 8 * n);
    return {step_write(at, b0),
            step_write(static_cast<uint16_t>(at + 1), code),
            step_write(static_cast<uint16_t>(at + 2), colour),
            step_write(static_cast<uint16_t>(at + 3), x),
            step_write(static_cast<uint16_t>(at + 4), attr),
            step_write(static_cast<uint16_t>(at + 5), zoom)};
}

M6809BoardScene rockrage_main_program(const RockrageScene& s) {
    M6809BoardScene m;
    m.origin = 0x8000;
    m.ram = ROCKRAGE_RAM;
    for (int i = 0; i < 64; i++) {
        const uint16_t w = rockrage_colour_word(i), at = static_cast<uint16_t>(0x2400 + 2 * i);
        m.steps.push_back(step_write(at, static_cast<uint8_t>(w & 0xFF)));
        m.steps.push_back(step_write(static_cast<uint16_t>(at + 1), static_cast<uint8_t>(w >> 8)));
    }
    // These follow the palette writes, so a scene can replace colours.
    m.steps.insert(m.steps.end(), s.main_steps.begin(), s.main_steps.end());
    m.reads = {0x2E40, 0x2E03, 0x2E00, 0x2E01, 0x2E02};
    m.late_steps = s.main_late;
    m.late_irq = s.late_irq;
    return m;
}

M6809BoardScene rockrage_sound_program(const RockrageScene& s) {
    M6809BoardScene m;
    m.origin = 0x8000;
    m.ram = ROCKRAGE_SOUND_RAM;
    m.reads = {0x5000};
    m.irq_steps = s.sound_irq_steps;
    return m;
}

RegionImages rockrage_images(const RockrageScene& s, const char* name) {
    const GameEntry* game = game_list[find_game(name)];
    RegionImages images = blank_regions(game);
    const std::vector<uint8_t> a = build_m6809_scene(rockrage_main_program(s));
    const std::vector<uint8_t> b = build_m6809_scene(rockrage_sound_program(s));
    std::copy(a.begin(), a.end(), images[MEMREGION_CPU1].begin() + 0x8000);
    std::copy(b.begin(), b.end(), images[MEMREGION_CPU2].begin() + 0x8000);
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[0], rockrage_pen);
    encode_graphics_set(images[MEMREGION_GFX2], list[1], rockrage_pen);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    // Bit 8 of j is masked off, so both 256-byte halves hold the same table.
    for (int j = 0; j < 0x200; j++) prom[static_cast<size_t>(j)] = static_cast<uint8_t>(((j & 15) + ((j >> 4) & 15)) & 15);
    std::vector<uint8_t>& rom = images[MEMREGION_SOUND1];
    // The entry is high byte first and points at 0x0010, where the frames are copied.
    rom[2] = 0x00, rom[3] = 0x10;  // phrase 2 (the table is indexed by the phrase byte): four voiced frames
    const uint8_t frame[6] = {0x7A, 0x53, 0x9C, 0x21, 0x6E, 0x45};
    for (size_t f = 0; f < 4; f++) std::copy(frame, frame + 6, rom.begin() + static_cast<long>(0x10 + 6 * f));
    rom[0x10 + 24] = 0x03;
    return images;
}

}  // namespace vt
