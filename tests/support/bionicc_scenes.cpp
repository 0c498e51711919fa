/*
 * Builds the ROM regions for one board scene: a 68000 program, a Z80 sound program and four
 * graphics sets. regions() puts them together, and main_scene supplies the list of writes that
 * build_m68k_scene turns into code. The pens in encode_graphics, the palette entries and the cells
 * in main_scene depend on each other, so a change to one usually needs a matching change in the
 * others and in the header's expected colours.
 */
#include "bionicc_scenes.h"

#include <vector>

#include "core/driver.h"
#include "m68000_board_scene.h"
#include "z80_board_scene.h"
#include "z80_emitter.h"

extern const GameEntry driver_bionicc;

namespace vt::bionicc {
namespace {

constexpr uint32_t PALETTE = 0xFF8000, TEXT_RAM = 0xFEC000, FG_RAM = 0xFF0000, BG_RAM = 0xFF4000;
constexpr uint32_t SPRITES = 0xFE0800;

uint32_t colour(int c) { return PALETTE + 2u * uint32_t(c); }
// A cell takes two words, code then attribute, so the step is 4 bytes: column 2, row 10 is cell
// 642, at FG_RAM + 0xA08.
uint32_t fg_cell(int col, int row) { return FG_RAM + 4u * uint32_t(64 * row + col); }
uint32_t text_cell(int col, int row) { return TEXT_RAM + 2u * uint32_t(32 * row + col); }

// Element pens: everything transparent but the few elements drawn.
void encode_graphics(RegionImages& images) {
    encode_gfx_set(images, &driver_bionicc, 0, [](int code, int, int) -> uint8_t {
        return code == 1 ? 1 : code == 2 ? 2 : 3;
    });
    // Element 257 needs a ninth code bit, so it appears only if the attribute's contribution to
    // the code is used; plain element 1 stays transparent here.
    encode_gfx_set(images, &driver_bionicc, 1, [](int code, int, int) -> uint8_t { return code == 257 ? 1 : 15; });
    encode_gfx_set(images, &driver_bionicc, 2, [](int code, int x, int) -> uint8_t {
        return code == 1 ? 2 : code == 2 ? (x < 8 ? 2 : 3) : 15;
    });
    // Element 0x7FF is solid although the scene uses that code for empty entries, so an entry
    // wrongly drawn would be visible.
    encode_gfx_set(images, &driver_bionicc, 3, [](int code, int, int) -> uint8_t {
        return code == 1 || code == 0x7FF ? 4 : 15;
    });
}

std::vector<uint8_t> sound_program() {
    Z80Emitter z(0);
    z.jp("start");
    z.org(0x66);
    z.push_af(), z.push_hl();
    z.ld_hl_mem(Z80_NMIS), z.inc_hl(), z.ld_mem_hl(Z80_NMIS);
    z.ld_a_mem(0xA000), z.ld_mem_a(Z80_LATCH);
    z.pop_hl(), z.pop_af(), z.retn();
    z.org(0x100);
    z.label("start");
    // Maskable interrupts stay off for good; NMIs still arrive and also wake the HALT in the idle
    // loop.
    z.di();
    z.ld_sp_nn(0xC7F0);
    auto ym = [&](uint8_t reg, uint8_t value) { z.ld_a_n(reg), z.ld_mem_a(0x8000), z.ld_a_n(value), z.ld_mem_a(0x8001); };
    // Register 0x20 selects both outputs and connection 7, where all four operators are heard
    // directly.
    ym(0x20, 0xC7), ym(0x28, 0x4A), ym(0x30, 0);
    for (uint8_t op = 0; op < 4; op++) {
        const uint8_t o = uint8_t(8 * op);
        // Operator registers of one channel lie 8 apart. Only operator 0 gets full level (0); the
        // others get 0x7F, the greatest attenuation, leaving a single plain tone.
        ym(uint8_t(0x40 + o), 1), ym(uint8_t(0x60 + o), op == 0 ? 0 : 0x7F), ym(uint8_t(0x80 + o), 0x1F);
        // Both decay rates are 0, so the note holds its level once keyed.
        ym(uint8_t(0xA0 + o), 0), ym(uint8_t(0xC0 + o), 0), ym(uint8_t(0xE0 + o), 0x0F);
    }
    // Key-on for all four operators of channel 0 comes last, once the pitch and envelopes are set.
    ym(0x08, 0x78);
    z.label("idle");
    z.halt();
    z.jr("idle");
    std::vector<uint8_t> rom = z.image();
    rom.resize(0x10000, 0);
    return rom;
}

M68kBoardScene main_scene(const Scene& s) {
    M68kBoardScene m;
    m.ram = RAM;
    auto& st = m.steps;
    // Palette: RRRRGGGGBBBBxIII, the intensity taken to bits 1-3.
    st.push_back(m68k_write_w(colour(0), 0x4443));
    // Layers have their own palette bases: background 0, foreground 256, sprites 512, text 768. A
    // nibble of 15 shows as 255 at intensity 7 (x 17) but as 135 at intensity 3 (x 9).
    st.push_back(m68k_write_w(colour(1), 0xF007));
    st.push_back(m68k_write_w(colour(256 + 2), 0x0F07));
    st.push_back(m68k_write_w(colour(256 + 3), 0x0FF7));
    st.push_back(m68k_write_w(colour(512 + 4), 0x00F7));
    st.push_back(m68k_write_w(colour(512 + 16 + 4), 0xF003));
    // Sprite colour 5, pen 4 is white, so the 0x7FF entry at (160, 160) would stand out if drawn.
    st.push_back(m68k_write_w(colour(512 + 80 + 4), 0xFFF7));
    st.push_back(m68k_write_w(colour(768 + 1), 0xFFF7));
    st.push_back(m68k_write_w(colour(768 + 2), 0xFFF7));
    st.push_back(m68k_write_b(colour(768 + 2) + 1, 0x07));  // clears the upper byte too
    st.push_back(m68k_write_w(0xFE4000, s.gfxctrl));
    // Background rows 2-15 (y 16-127): element 257 (code 1, attribute 1) everywhere.
    st.push_back(m68k_fill_w(BG_RAM + 256 * 2, 0x0001, 128 * 14));
    // Foreground cells (code word, attribute word).
    auto fg = [&](int col, int row, uint16_t code, uint16_t attr) {
        st.push_back(m68k_write_w(fg_cell(col, row), code));
        st.push_back(m68k_write_w(fg_cell(col, row) + 2, attr));
    };
    fg(2, 2, 1, 0x00);   // over the background
    fg(4, 2, 1, 0xC0);   // under it
    fg(4, 10, 2, 0xC0);  // under the (absent) background, flips ignored
    fg(6, 10, 1, 0x00);  // under the sprite at (96, 160)
    fg(8, 10, 1, 0x20);  // over the sprite at (128, 160)
    // Text: element 1 at column 2 row 25, element 2 at column 4 row 25.
    st.push_back(m68k_write_w(text_cell(2, 25), 1));
    st.push_back(m68k_write_w(text_cell(4, 25), 2));
    // Sprites: code, attribute (colour << 2), y, x; the rest empty.
    st.push_back(m68k_fill_w(SPRITES, 0x07FF, 0x500 / 2));
    st.push_back(m68k_block_w(SPRITES, {
        1, 0 << 2, 160, 96,
        1, 0 << 2, 160, 128,
        0x7FF, 5 << 2, 160, 160,
        1, 1 << 2, 160, 192,
        1, 0 << 2, 500, 200,
    }));
    st.push_back(m68k_write_w(0xFFFFF8, SOUND_COMMAND));
    m.late_level = 2;
    m.late_count = 3;
    // The order matters: the first copy has to run before the write to 0xFE801A, and the other two
    // after it.
    m.late_steps = {m68k_copy_w(0xFFFFFE, BEFORE_TRIGGER), m68k_write_w(0xFE801A, 0),
                    m68k_copy_w(0xFFFFFE, AFTER_TRIGGER), m68k_copy_w(0xFFFFFA, COINS_AFTER)};
    return m;
}

}  // namespace

RegionImages regions(const Scene& scene) {
    RegionImages images = blank_regions(&driver_bionicc);
    images[0x81] = build_m68k_scene(main_scene(scene), 0x40000);
    images[0x82] = sound_program();
    encode_graphics(images);
    return images;
}

}  // namespace vt::bionicc
