/*
 * Builds the memory images of a two-CPU test board from one Scene. regions() starts from blank
 * regions, places the programs made from main_scene() and sound_scene() at 0x8000 of their CPU
 * regions, then adds bank markers, PROMs and graphics. Both scene functions return ordered lists
 * of writes plus the addresses to read. colour_of() repeats the PROM contents as RGB values, so it
 * must change together with the PROM loop in regions().
 */
#include "brkthru_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt::brkthru {

// Packs scroll bit 8 into bit 7, flip into bit 6, the colour into bits 3-5 and the bank into bits
// 0-2. With scroll 0x130, no flip, colour 0 and bank 3, 0x130 >> 1 is 0x98, of which bit 7 is
// kept, and the result is 0x83.
uint8_t ctrl_byte(const Scene& s, int bank) {
    return uint8_t((s.scroll >> 1 & 0x80) | (s.flip ? 0x40 : 0) | (s.colour & 7) << 3 | (bank & 7));
}

namespace {

M6809BoardScene main_scene(const Scene& s) {
    M6809BoardScene sc;
    sc.ram = s.map.ram;
    auto& st = sc.steps;
    // Background: tile 1 at column 20, row 5; attribute bit 2 on the cell below.
    st.push_back(step_write(uint16_t(s.map.bg + 2 * (20 * 16 + 5)), 1));
    // Cells run down the columns, 16 to a column and two bytes each: code, then attribute. Column
    // 20, row 6 is cell 326, so its attribute lies at bg + 653.
    st.push_back(step_write(uint16_t(s.map.bg + 2 * (20 * 16 + 6)), 1));
    st.push_back(step_write(uint16_t(s.map.bg + 2 * (20 * 16 + 6) + 1), 4));
    for (size_t i = 0; i < s.sprites.size(); i++) {
        const Sprite& p = s.sprites[i];
        uint16_t at = uint16_t(s.map.sprites + 4 * i);
        for (uint8_t v : {p.attr, p.code, p.y, p.x}) st.push_back(step_write(at++, v));
    }
    st.push_back(step_write(uint16_t(s.map.fg + 3 * 32 + 4), 1));  // a character at (32, 24)
    if (s.busy) {
        for (int i = 0; i < 0x400; i += 3) st.push_back(step_write(uint16_t(s.map.fg + i), 1));
        // Runs after the scene's own sprites, so the 64 records here replace them. At i = 63, y is
        // 219 and x is 209, so the values still fit in a byte.
        for (int i = 0; i < 64; i++) {
            uint16_t at = uint16_t(s.map.sprites + 4 * i);
            for (int v : {0x01 | (i & 7) << 5 | (i & 1) << 4, 1 + i % 3, 30 + 3 * i, 20 + 3 * i})
                st.push_back(step_write(at++, uint8_t(v)));
        }
    }
    st.push_back(step_write(s.map.ctrl, uint8_t(s.scroll)));
    // The ninth scroll bit travels in this second byte, together with bank 3, whose first byte
    // regions() sets to 0xB3.
    st.push_back(step_write(uint16_t(s.map.ctrl + 1), ctrl_byte(s, 3)));
    if (s.nmi_write >= 0) st.push_back(step_write(uint16_t(s.map.ctrl + 3), uint8_t(s.nmi_write)));
    sc.reads = {s.map.ctrl, uint16_t(s.map.ctrl + 2), uint16_t(s.map.ctrl + 3), 0x2000};
    sc.late_steps = s.late;
    return sc;
}

M6809BoardScene sound_scene(const Scene& s) {
    M6809BoardScene sc;
    sc.ram = 0x0000;
    auto ssg = [&](uint8_t r, uint8_t v) {
        sc.steps.push_back(step_write(0x6000, r));
        sc.steps.push_back(step_write(0x6001, v));
    };
    auto opl = [&](std::vector<M6809Step>& to, uint8_t r, uint8_t v) {
        to.push_back(step_write(0x2000, r));
        to.push_back(step_write(0x2001, v));
    };
    if (s.sound == 0) {
        ssg(0, 100), ssg(1, 0), ssg(7, 0x3E), ssg(8, 0x0F);
    } else if (s.sound == 1) {
        // Register 0xB0 holds the key-on bit, so that pair stays last and the note starts with its
        // operators set. 0x32 is key on, block 4 and the top two F-number bits, which with 0x41 in
        // 0xA0 make F-number 0x241.
        const uint8_t regs[][2] = {{0x20, 0x01}, {0x23, 0x01}, {0x40, 0x3F}, {0x43, 0x00}, {0x60, 0xF0},
                                   {0x63, 0xF0}, {0x80, 0x00}, {0x83, 0x00}, {0xC0, 0x01}, {0xA0, 0x41},
                                   {0xB0, 0x32}};
        for (const auto& r : regs) opl(sc.steps, r[0], r[1]);
    } else {
        opl(sc.steps, 0x02, 0x00);  // timer 1 runs out after 256 x 80 us
        opl(sc.steps, 0x04, 0x01);
        opl(sc.late_steps, 0x04, 0x80);  // the first IRQ clears the flag and stops the timer
        // A write with bit 7 set only resets the flags, so a second one with bit 0 clear is needed
        // to stop timer 1.
        opl(sc.late_steps, 0x04, 0x00);
        sc.late_irq = 1;
    }
    sc.reads = {0x4000};
    return sc;
}

}  // namespace

// Palette: PROM byte i holds colour i's red (low nibble) and green (high), so
// every colour differs; blue is 0.
uint32_t colour_of(int index) {
    // The four weights add up to 255, so nibble 15 gives the full level. Index 0x21 has red nibble
    // 1 and green nibble 2, which gives 0x0E1F00.
    static const uint8_t w[4] = {14, 31, 67, 143};
    auto level = [](int v) {
        int s = 0;
        for (int b = 0; b < 4; b++)
            if (v >> b & 1) s += w[b];
        return s;
    };
    return uint32_t(level(index & 15)) << 16 | uint32_t(level(index >> 4 & 15)) << 8;
}
uint32_t bg_rgb(int colour, int pen) { return colour_of(128 + colour * 8 + pen); }
uint32_t sprite_rgb(int colour, int pen) { return colour_of(64 + colour * 8 + pen); }

RegionImages regions(const Scene& s) {
    const GameEntry* game = game_list[find_game(s.map.game)];
    RegionImages r = blank_regions(game);
    std::vector<uint8_t>& cpu1 = r[MEMREGION_CPU1];
    const std::vector<uint8_t> program = build_m6809_scene(main_scene(s));
    std::copy(program.begin(), program.end(), cpu1.begin() + 0x8000);
    for (int bank = 0; bank < 8; bank++) cpu1[0x10000 + 0x2000 * bank] = uint8_t(0xB0 + bank);
    std::vector<uint8_t>& cpu2 = r[MEMREGION_CPU2];
    const std::vector<uint8_t> sound = build_m6809_scene(sound_scene(s));
    std::copy(sound.begin(), sound.end(), cpu2.begin() + 0x8000);

    std::vector<uint8_t>& prom = r[MEMREGION_PROMS];
    for (int i = 0; i < 256; i++) prom[i] = uint8_t(i), prom[256 + i] = 0;

    const GraphicsDecodeEntry* d = game->drv->gfxdecodeinfo;
    // Character 1: pen 5. Tile 1 (set 1): pens 1 then 2 across. Sprite 1:
    // pens 1 then 2 across; sprites 2 and 3 solid pens 3 and 4.
    encode_graphics_set(r[MEMREGION_GFX1], d[0], [](int e, int, int) { return e == 1 ? 5 : 0; });
    encode_graphics_set(r[MEMREGION_GFX2], d[1], [](int e, int x, int) { return e == 1 ? (x < 8 ? 1 : 2) : 0; });
    encode_graphics_set(r[MEMREGION_GFX3], d[9], [](int e, int x, int) {
        return e == 1 ? (x < 8 ? 1 : 2) : e == 2 ? 3 : e == 3 ? 4 : 0;
    });
    return r;
}


}  // namespace vt::brkthru
