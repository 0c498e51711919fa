/*
 * Turns scene options into 68000 steps, then into ROM regions. scene sets colours before painting
 * the bitmap and object, and writes the sample latch before playing. regions builds the program
 * from that result and adds tiles and a sample where the game has room for them.
 */
#include "arcadecl_scenes.h"

#include "core/driver.h"
#include "z80_board_scene.h"

namespace vt::arcadecl {

namespace {
// Colour c's two palette words (upper bytes: IRRRRRGG, then GGGBBBBB).
void colour(std::vector<M68kStep>& st, int c, uint16_t rgb) {
    // Each word carries one byte of the colour in its upper half: 0x03E0 becomes 0x0300, then
    // 0xE000.
    st.push_back(m68k_write_w(PALETTE + 4u * uint32_t(c), uint16_t(rgb & 0xFF00)));
    st.push_back(m68k_write_w(PALETTE + 4u * uint32_t(c) + 2, uint16_t(rgb << 8)));
}
// Two pixels share a word and a row is 512 bytes, so odd x rounds down: (100, 100) is 0x20C864.
uint32_t pixel_word(int x, int y) { return BITMAP + uint32_t(y) * 512 + uint32_t(x / 2) * 2; }
}  // namespace

M68kBoardScene scene(const Scene& sc) {
    M68kBoardScene s;
    s.ram = RAM;
    auto& st = s.steps;
    colour(st, 1, 0x7C00);             // red
    colour(st, 2, 0x03E0);             // green
    colour(st, 256 + 16 + 1, 0x001F);  // object colour 1 pen 1: blue
    colour(st, 256 + 16 + 2, 0x7FFF);  // pen 2: white
    for (int y = BLOCK_Y; y < BLOCK_Y + BLOCK_H; y++)
        st.push_back(m68k_fill_w(pixel_word(BLOCK_X, y), 0x0101, BLOCK_W / 2));
    st.push_back(m68k_write_w(pixel_word(PAIR_X, PAIR_Y), 0x0102));
    // Y is stored inverted: 150 gives 74 and the word 0x2511, while x 200 less 4 gives 0x6201.
    const uint16_t yfield = uint16_t(232 - OBJECT_Y - 8);
    st.push_back(m68k_block_w(MO_RAM, {0x0000, 0x0001, uint16_t(((OBJECT_X - 4) << 7) | 1),
                                       uint16_t((yfield << 7) | 0x11)}));
    st.push_back(m68k_write_w(LATCH, sc.latch));
    if (sc.play) {
        // The first byte selects phrase 1 and the second starts it on voice 0, so the order
        // matters.
        st.push_back(m68k_write_w(OKI, 0x8100));
        st.push_back(m68k_write_w(OKI, 0x1000));
    }
    s.level_steps[4] = {m68k_write_w(SCANLINE_ACK, 0)};
    return s;
}

RegionImages regions(const char* game, const M68kBoardScene& s) {
    const int i = find_game(game);
    const GameEntry* entry = i >= 0 ? game_list[i] : nullptr;
    RegionImages images = blank_regions(entry);
    images[0x81] = build_m68k_scene(s, 0x100000);
    if (images.count(0x89)) {
        // Tiles 1-4 pen 1, tile 1 with a pen-2 mark in its top-left 2 x 2;
        // the board complements this ROM.
        encode_gfx_set(images, entry, 0, [](int code, int x, int y) -> uint8_t {
            if (code < 1 || code > 4) return 0;
            return code == 1 && x < 2 && y < 2 ? 2 : 1;
        });
        for (uint8_t& b : images[0x89]) b = uint8_t(~b);
    }
    // Phrase 1 of the upper bank: 0x40400-0x40FFF of alternating nibbles.
    std::vector<uint8_t>& oki = images[0x92];
    // Looking up a missing region creates an empty one, which this size test skips. Table
    // addresses are relative to the bank, so 0x400 lies at 0x40400.
    if (oki.size() >= 0x80000) {
        const uint32_t start = 0x400, end = 0xFFF;
        uint8_t* t = &oki[0x40000 + 8];
        t[0] = uint8_t(start >> 16), t[1] = uint8_t(start >> 8), t[2] = uint8_t(start);
        t[3] = uint8_t(end >> 16), t[4] = uint8_t(end >> 8), t[5] = uint8_t(end);
        for (uint32_t a = start; a <= end; a++) oki[0x40000 + a] = (a & 8) ? 0x77 : 0xFF;
    }
    return images;
}

}  // namespace vt::arcadecl
