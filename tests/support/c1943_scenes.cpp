/*
 * Builds the regions of one scene: a main Z80 program that copies the video data and makes the
 * control writes, a sound program, solid-pen graphics, two background maps and the PROMs. The PROM
 * contents agree with c1943_colour(), so a change to one side needs the same change to the other.
 */
#include "c1943_scenes.h"

#include "core/driver.h"
#include "core/romload.h"

namespace vt {

// The weights add up to 255 for a full nibble. Colour 17 has red 1, green 1 and blue (7 x 17) & 15
// = 7, which gives 0x0E0E70.
uint32_t c1943_colour(int i) {
    auto level = [](int v) { return 14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1); };
    return static_cast<uint32_t>(level(i & 15) << 16 | level((i >> 4) & 15) << 8 | level((7 * i) & 15));
}

std::vector<uint8_t> c1943_standard_map(int layer) {
    // Holds 0x800 columns of 8 rows, two bytes a cell, with the odd attribute bytes left at 0.
    // Column 20, row 3 lies at offset 326 and holds tile 23 % 15 + 1 = 9 in layer 1, or 26 % 15 +
    // 1 = 12 in layer 2.
    std::vector<uint8_t> map(0x8000);
    for (int k = 0; k < 0x800; k++)
        for (int m = 0; m < 8; m++) map[16 * k + 2 * m] = static_cast<uint8_t>((k + (layer == 1 ? m : 2 * m)) % 15 + 1);
    return map;
}

RegionImages c1943_images(const char* game, const C1943Scene& s) {
    const GameEntry* g = game_list[find_game(game)];
    RegionImages im = blank_regions(g);
    Z80BoardScene p;
    p.ram = C1943_RAM;
    // Character cells must be below 0x400, and there is room for 128 sprites, since each record
    // takes 32 of the 0x1000 bytes.
    std::vector<uint8_t> video(0x400, 0), colour(0x400, 0), sprites(0x1000, 0);
    for (auto [cell, code] : s.chars) video[cell] = code;
    for (size_t i = 0; i < s.sprites.size(); i++) {
        const C1943Sprite& sp = s.sprites[i];
        sprites[32 * i] = sp.code, sprites[32 * i + 1] = sp.attr, sprites[32 * i + 2] = sp.y,
                     sprites[32 * i + 3] = sp.x;
    }
    p.blocks = {{0xD000, video}, {0xD400, colour}, {0xF000, sprites}};
    p.pokes = {{0xD800, static_cast<uint8_t>(s.scroll_x)}, {0xD801, static_cast<uint8_t>(s.scroll_x >> 8)},
               {0xD802, s.scroll_y},
               {0xD803, static_cast<uint8_t>(s.bg2_scroll)}, {0xD804, static_cast<uint8_t>(s.bg2_scroll >> 8)},
               {0xC804, s.c804}, {0xD806, s.d806}, {0xC800, s.command}};
    // Appended last, so a scene's own poke can override a control byte set above.
    p.pokes.insert(p.pokes.end(), s.pokes.begin(), s.pokes.end());
    p.reads = s.reads;
    build_scene_program(p, im[MEMREGION_CPU1]);
    // Each ROM bank starts with its own number.
    for (int b = 0; b < 8; b++) im[MEMREGION_CPU1][0x10000 + 0x4000 * b] = static_cast<uint8_t>(0xB0 + b);

    SoundProgram sp;
    sp.ram = 0xC000;
    sp.command = 0xC800;
    sp.ay_address = 0xE000;
    sp.ay_data = 0xE001;
    build_sound_program(sp, im[MEMREGION_CPU2]);

    encode_gfx_set(im, g, 0,
                   [](int code, int, int) { return static_cast<uint8_t>(code >= 1 && code <= 3 ? code : 0); });
    const auto tile = [](int code, int, int) { return static_cast<uint8_t>(code % 16); };
    encode_gfx_set(im, g, 1, tile);
    encode_gfx_set(im, g, 2, tile);
    encode_gfx_set(im, g, 3, [](int code, int, int) { return static_cast<uint8_t>(code < 16 ? code : 0); });

    std::vector<uint8_t>& maps = im[MEMREGION_GFX5];
    const std::vector<uint8_t> m1 = s.map1.empty() ? c1943_standard_map(1) : s.map1;
    const std::vector<uint8_t> m2 = s.map2.empty() ? c1943_standard_map(2) : s.map2;
    // A map shorter than 0x8000 bytes leaves the rest of its half as blank_regions() made it.
    for (size_t i = 0; i < 0x8000 && i < m1.size(); i++) maps[i] = m1[i];
    for (size_t i = 0; i < 0x8000 && i < m2.size(); i++) maps[0x8000 + i] = m2[i];

    std::vector<uint8_t>& pr = im[MEMREGION_PROMS];
    for (int i = 0; i < 256; i++) {
        pr[i] = static_cast<uint8_t>(i & 15);
        pr[0x100 + i] = static_cast<uint8_t>(i >> 4);
        pr[0x200 + i] = static_cast<uint8_t>((7 * i) & 15);
        // The remainders stop at 14, so 15 is left to pen 0 alone. Entry 5, which is colour 1 pen
        // 1, holds 5 and so shows colour 69.
        pr[0x300 + i] = static_cast<uint8_t>(i % 4 == 0 ? 15 : i % 15);
        pr[0x400 + i] = static_cast<uint8_t>(i & 15);
        pr[0x500 + i] = 0;
        pr[0x600 + i] = static_cast<uint8_t>(i & 15);
        pr[0x700 + i] = 1;
        pr[0x800 + i] = static_cast<uint8_t>(i & 15);
        // Supplies the high part for the low nibble at 0x800: entry 0x35, colour 3 pen 5, holds 1
        // here and 5 there, so it shows colour 128 + 16 + 5 = 149.
        pr[0x900 + i] = static_cast<uint8_t>((i >> 4) & 1);
    }
    return im;
}

}  // namespace vt
