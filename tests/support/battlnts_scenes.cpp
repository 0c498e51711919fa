/*
 * Builds the full set of test ROM regions for one scene: two programs and two graphics sets.
 * battlnts_images drives it, passing the step list from battlnts_main_program to
 * build_m6809_scene, while the Z80 program is assembled here instruction by instruction. Colours
 * and pens come from formulas, so a test can get expected values from battlnts_colour_rgb and
 * battlnts_pen.
 */
#include "battlnts_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

namespace vt {

namespace {

// For i below 128, i >> 5 fits green's two low bits and the mask 0x1C fills the other three, so no
// field overflows. Red holds the low five bits of i and green the top two, so all 128 words
// differ. Entry 33 gives r 1, g 5, b 18: the word 0x48A1.
uint16_t battlnts_colour_word(int i) {
    const int r = i & 31, g = (i >> 5) | ((i * 5) & 0x1C), b = (i * 11 + 7) & 31;
    return static_cast<uint16_t>(r | g << 5 | b << 10);
}

// Repeating the top three bits at the bottom stretches 0-31 over 0-255: 18 becomes 148 and 31
// becomes 255.
uint32_t battlnts_expand5(uint32_t v) { return (v << 3) | (v >> 2); }

std::vector<uint8_t> battlnts_sound_program(const BattlntsScene& s) {
    Z80Emitter e(0);
    e.di();
    e.ld_sp_nn(0x8800);
    e.im(1);
    e.ei();
    e.label("idle");
    e.jr("idle");
    e.org(0x38);
    e.push_af();
    e.push_hl();
    e.ld_hl_mem(BATTLNTS_SOUND_COUNT);
    e.inc_hl();
    e.ld_mem_hl(BATTLNTS_SOUND_COUNT);
    e.ld_a_mem(0xE000);
    e.ld_mem_a(BATTLNTS_SOUND_LATCH_COPY);
    e.cp_n(1);
    // An absolute jump, because a long list of steps would exceed the 127 bytes a relative jump
    // can reach.
    e.jp_nz("done");
    for (const M6809Step& st : s.sound_on_1) {
        if (st.copy)
            e.ld_a_mem(st.from);
        else
            e.ld_a_n(st.value);
        e.ld_mem_a(st.to);
    }
    e.label("done");
    e.pop_hl();
    e.pop_af();
    // EI takes effect only after the next instruction, so RETI finishes before another interrupt
    // can nest.
    e.ei();
    e.reti();
    return e.image();
}

}  // namespace

uint8_t battlnts_pen(int e, int x, int y) {
    if (e == 0) return 0;
    if (x < 2 && y < 2) return 15;
    if (x == 7) return 0;
    // The result is 1-13, so the fill can't be mistaken for blank pen 0 or corner pen 15.
    return static_cast<uint8_t>(1 + e % 13);
}

uint32_t battlnts_colour_rgb(int i) {
    const uint16_t w = battlnts_colour_word(i);
    return battlnts_expand5(w & 31) << 16 | battlnts_expand5((w >> 5) & 31) << 8 | battlnts_expand5((w >> 10) & 31);
}

std::vector<M6809Step> battlnts_cell(int col, int row, uint8_t code, uint8_t colour) {
    // Columns 32-63 lie in a second 0x400-byte page: column 33, row 2 is cell 0x441, with its code
    // at 0xC41.
    const uint16_t cell = static_cast<uint16_t>((col & 31) + 32 * row + (col >= 32 ? 0x400 : 0));
    return {step_write(static_cast<uint16_t>(cell + 0x800), code), step_write(cell, colour)};
}

std::vector<M6809Step> battlnts_sprite(int n, uint8_t b0, uint8_t code, uint8_t colour, uint8_t x, uint8_t attr,
                                       uint8_t zoom) {
    const uint16_t at = static_cast<uint16_t>(0x2000 + 8 * n);
    return {step_write(at, b0),
            step_write(static_cast<uint16_t>(at + 1), code),
            step_write(static_cast<uint16_t>(at + 2), colour),
            step_write(static_cast<uint16_t>(at + 3), x),
            step_write(static_cast<uint16_t>(at + 4), attr),
            step_write(static_cast<uint16_t>(at + 5), zoom)};
}

M6809BoardScene battlnts_main_program(const BattlntsScene& s) {
    M6809BoardScene m;
    m.origin = 0x8000;
    m.ram = BATTLNTS_RAM;
    for (int i = 0; i < 128; i++) {
        // Big-endian pairs: the high byte first.
        const uint16_t w = battlnts_colour_word(i), at = static_cast<uint16_t>(0x2400 + 2 * i);
        m.steps.push_back(step_write(at, static_cast<uint8_t>(w >> 8)));
        m.steps.push_back(step_write(static_cast<uint16_t>(at + 1), static_cast<uint8_t>(w & 0xFF)));
    }
    // The scene's steps follow the palette, so they can replace a colour.
    m.steps.insert(m.steps.end(), s.main_steps.begin(), s.main_steps.end());
    m.reads = {0x2E00, 0x2E01, 0x2E02, 0x2E03, 0x2E04};
    m.late_steps = s.main_late;
    m.late_irq = s.late_irq;
    return m;
}

RegionImages battlnts_images(const BattlntsScene& s, const char* name) {
    // The name must be one find_game knows, since its result is used directly as the index.
    const GameEntry* game = game_list[find_game(name)];
    RegionImages images = blank_regions(game);
    const std::vector<uint8_t> a = build_m6809_scene(battlnts_main_program(s));
    std::copy(a.begin(), a.end(), images[MEMREGION_CPU1].begin() + 0x8000);
    const std::vector<uint8_t> b = battlnts_sound_program(s);
    std::copy(b.begin(), b.end(), images[MEMREGION_CPU2].begin());
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[0], battlnts_pen);
    encode_graphics_set(images[MEMREGION_GFX2], list[1], battlnts_pen);
    return images;
}

}  // namespace vt
