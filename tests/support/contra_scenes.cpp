/*
 * Builds the ROM regions for the Contra board from a ContraScene. Both CPUs run assembled 6809
 * scenes: the main one writes the palette before the scene's steps, and the sound one acts on
 * interrupts. contra_images places the two programs, encodes the two graphics sets and fills the
 * lookup PROMs. contra_tile_rgb and contra_sprite_rgb apply the same lookup rules as those PROMs,
 * so a change to one side must be made to the other.
 */
#include "contra_scenes.h"

#include <utility>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt {

namespace {

// Colour 100, for example, has red 4, green 23 and blue 19, which packs to 0x4EE4.
uint16_t contra_colour_word(int i) {
    // All 128 distinct: red holds bits 0-4, green's low bits 5-6.
    const int r = i & 31, g = (i >> 5) | ((i * 5) & 0x1C), b = (i * 11 + 7) & 31;
    return static_cast<uint16_t>(r | g << 5 | b << 10);
}

uint32_t contra_expand5(uint32_t v) { return (v << 3) | (v >> 2); }

}  // namespace

uint8_t contra_pen(int e, int x, int y) {
    if (e == 0) return 0;
    if (x < 2 && y < 2) return 15;
    if (x == 7) return 0;
    // The result stays within 1-13, so the filling cannot be mistaken for the blank column or the
    // corner mark: element 13 gives pen 1 and element 14 pen 2.
    return static_cast<uint8_t>(1 + e % 13);
}

uint32_t contra_colour_rgb(int i) {
    const uint16_t w = contra_colour_word(i);
    return contra_expand5(w & 31) << 16 | contra_expand5((w >> 5) & 31) << 8 | contra_expand5((w >> 10) & 31);
}

// Code 0x25 with pen 12 uses palette 2 and pen (12 + 5) & 15 = 1, so it shows colour 33.
uint32_t contra_tile_rgb(int q, int pen) { return contra_colour_rgb(16 * (q / 16) + ((pen + (q & 15)) & 15)); }

// The low nibble of q has no effect here, since the sprite lookup is the same in every row.
uint32_t contra_sprite_rgb(int q, int pen) {
    return contra_colour_rgb(pen == 0 || pen == 5 ? 0 : 16 * (q / 16) + pen);
}

// Column 3 of row 2 is cell 67 (0x43), so its code goes to cram + 0x443 and its attribute to cram
// + 0x043.
std::vector<M6809Step> contra_cell(uint16_t cram, int col, int row, uint8_t code, uint8_t attr) {
    const uint16_t i = static_cast<uint16_t>(row * 32 + col);
    return {step_write(static_cast<uint16_t>(cram + 0x400 + i), code), step_write(static_cast<uint16_t>(cram + i), attr)};
}

// The address moves on by one for each byte; an empty list gives no steps.
std::vector<M6809Step> contra_bytes(uint16_t at, std::vector<uint8_t> bytes) {
    std::vector<M6809Step> steps;
    for (uint8_t b : bytes) steps.push_back(step_write(at++, b));
    return steps;
}

M6809BoardScene contra_main_program(const ContraScene& s) {
    M6809BoardScene m;
    m.origin = 0x8000;
    m.ram = CONTRA_RAM;
    // Each colour is written low byte first. The palette precedes the scene's steps, so a scene
    // can still replace a colour.
    for (int i = 0; i < 128; i++) {
        const uint16_t w = contra_colour_word(i), at = static_cast<uint16_t>(0x0C00 + 2 * i);
        m.steps.push_back(step_write(at, static_cast<uint8_t>(w & 0xFF)));
        m.steps.push_back(step_write(static_cast<uint16_t>(at + 1), static_cast<uint8_t>(w >> 8)));
    }
    m.steps.insert(m.steps.end(), s.main_steps.begin(), s.main_steps.end());
    m.reads = {0x0010, 0x0011, 0x0012, 0x0014, 0x0015, 0x0016};
    m.late_steps = s.main_late;
    m.late_irq = s.late_irq;
    return m;
}

M6809BoardScene contra_sound_program(const ContraScene& s) {
    M6809BoardScene m;
    m.origin = 0x8000;
    m.ram = CONTRA_SOUND_RAM;
    m.reads = {0x0000};
    m.irq_steps = s.sound_irq_steps;
    return m;
}

RegionImages contra_images(const ContraScene& s, const char* name) {
    const GameEntry* game = game_list[find_game(name)];
    RegionImages images = blank_regions(game);
    const std::vector<uint8_t> a = build_m6809_scene(contra_main_program(s));
    const std::vector<uint8_t> b = build_m6809_scene(contra_sound_program(s));
    for (size_t i = 0; i < a.size(); i++) images[MEMREGION_CPU1][0x8000 + i] = a[i];
    for (size_t i = 0; i < b.size(); i++) images[MEMREGION_CPU2][0x8000 + i] = b[i];
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[0], contra_pen);
    encode_graphics_set(images[MEMREGION_GFX2], list[1], contra_pen);
    // The graphics files load byte-interleaved at the offset XOR 1, so the
    // images are kept pair-swapped for the harness's straight cut.
    for (uint32_t region : {MEMREGION_GFX1, MEMREGION_GFX2}) {
        // The swap must follow the encoding, which writes the bytes in straight order.
        std::vector<uint8_t>& g = images[region];
        for (size_t i = 0; i + 1 < g.size(); i += 2) std::swap(g[i], g[i + 1]);
    }
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (int t = 0; t < 4; t++)
        for (int j = 0; j < 256; j++) {
            // Odd tables serve the tiles and even ones the sprites. At address 0x3E an odd table
            // holds (14 + 3) & 15 = 1 and an even one holds 14.
            const int pen = j & 15, row = j >> 4;
            prom[static_cast<size_t>(t * 256 + j)] =
                static_cast<uint8_t>((t & 1) ? (pen + row) & 15 : (pen == 5 ? 0 : pen));
        }
    return images;
}

}  // namespace vt
