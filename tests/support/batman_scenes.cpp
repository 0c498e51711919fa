#include "batman_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "atari_sound_program.h"
#include "m6502_emitter.h"
#include "z80_board_scene.h"

namespace vt::batman {

namespace {

constexpr uint32_t PALETTE = 0x3E0000, PF2 = 0x3F0000, PF = 0x3F2000, COLOURS = 0x3F4000, MO = 0x3F6000,
                   ALPHA = 0x3F8000, VIDEO_CONTROL = 0x3EFFC0, LATCH = 0x260050;

uint32_t cell(uint32_t base, int col, int row) { return base + 2u * uint32_t(col * 64 + row); }

std::vector<uint16_t> object(int x, int y, int w, int colour, int priority, uint16_t link) {
    const uint16_t yfield = uint16_t((-y - 8) & 0x1FF);
    return {link, 0x0001, uint16_t((x << 7) | (priority << 4) | colour), uint16_t((yfield << 7) | ((w - 1) << 4))};
}

std::vector<uint8_t> sound_program() {
    M6502Emitter e(0x4000);
    sound_program_start(e);
    ym2151_tone(e);
    return sound_program_end(e, {.answer = false, .idle_counter = SOUND_COUNTER});
}

}  // namespace

M68kBoardScene scene(const Scene& sc) {
    M68kBoardScene s;
    s.ram = RAM;
    auto& st = s.steps;
    st.push_back(m68k_write_w(LATCH, sc.latch));
    st.push_back(m68k_write_w(PALETTE + 2 * (512 + 16 * 17 + 3), 0x7C00));  // first playfield colour 1: pen 3 red
    st.push_back(m68k_write_w(PALETTE + 2 * (512 + 16 * 17 + 9), 0x03E0));  // pen 9 green
    st.push_back(m68k_write_w(PALETTE + 2 * (512 + 16 * 18 + 1), 0x7FE0));  // colour 2 pen 1 yellow
    st.push_back(m68k_write_w(PALETTE + 2 * (256 + 16 + 1), 0x001F));       // object colour 1 pen 1 blue
    // Colour words (bits 0-3 colour, 4-5 priority), then tile 5.
    st.push_back(m68k_write_w(cell(COLOURS, HIGH_COL, TILE_ROW), 0x0031));
    st.push_back(m68k_write_w(cell(COLOURS, LOW_COL, TILE_ROW), 0x0011));
    st.push_back(m68k_write_w(cell(COLOURS, HIGH_COL, COVER_ROW), 0x0031));
    for (int col : {HIGH_COL, LOW_COL}) st.push_back(m68k_write_w(cell(PF, col, TILE_ROW), 0x0005));
    st.push_back(m68k_write_w(cell(PF, HIGH_COL, COVER_ROW), 0x0005));
    // Entry 0 (priority 0, three tiles wide over the row) links to entry 1
    // (priority 3), which ends the list.
    std::vector<uint16_t> objects = object(HIGH_COL * 8, TILE_ROW * 8, 3, 1, 0, 1);
    const std::vector<uint16_t> second = object(HIGH_COL * 8, COVER_ROW * 8, 1, 1, 3, 1);
    objects.insert(objects.end(), second.begin(), second.end());
    st.push_back(m68k_block_w(MO, objects));
    if (sc.row_scroll) {
        st.push_back(m68k_fill_w(cell(COLOURS, COLUMN_X / 8, 0), 0x0002, 30));
        st.push_back(m68k_fill_w(cell(PF, COLUMN_X / 8, 0), 0x0001, 30));
        st.push_back(m68k_write_w(ALPHA + 2 * 48, 0x000B));  // row 0: scroll 0 again from line 1
        st.push_back(m68k_write_w(ALPHA + 2 * uint32_t(SCROLL_ROW * 64 + 48 + 2 * SCROLL_PAIR), (SCROLL << 7) | 11));
        st.push_back(m68k_write_w(VIDEO_CONTROL + 20, 0x2000));  // row scroll on
    }
    (void)PF2;
    return s;
}

RegionImages regions(const Scene& sc) {
    const int i = find_game("batman");
    const GameEntry* entry = i >= 0 ? game_list[i] : nullptr;
    RegionImages images = blank_regions(entry);
    images[0x81] = build_m68k_scene(scene(sc), 0xC0000);
    images[0x82] = sound_program();
    // Playfield tile 5: left half pen 3, right half pen 9; tile 1 pen 1.
    encode_gfx_set(images, entry, 0, [](int code, int x, int) -> uint8_t {
        return code == 5 ? (x < 4 ? 3 : 9) : code == 1 ? 1 : 0;
    });
    encode_gfx_set(images, entry, 1, [](int code, int, int) -> uint8_t { return code >= 1 && code <= 3 ? 1 : 0; });
    for (uint8_t& b : images[0x8A]) b = uint8_t(~b);  // the board complements these ROMs
    // The four sample files, each filled with its own byte.
    std::vector<uint8_t>& oki = images[0x92];
    if (oki.size() >= 0x100000)
        for (uint32_t f = 0; f < 4; f++) std::fill_n(oki.begin() + 0x80000 + 0x20000 * f, 0x20000, uint8_t(0x11 * (f + 1)));
    return images;
}

}  // namespace vt::batman
