/*
 * Builds the ROM regions of a Relief Pitcher test. A list of 68000 steps sets colours, tiles,
 * three objects and the sound registers, and becomes the program region. The tile and object
 * graphics are then encoded for the codes those steps use, and the ADPCM region gets the table and
 * data of the phrase they start.
 */
#include "relief_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "z80_board_scene.h"

namespace vt::relief {

namespace {

constexpr uint32_t PALETTE = 0xFE0000, PF2 = 0xFF0000, COLOURS = 0xFF4000, MO = 0xFF6000;

// Cells run down the columns, 64 words to each: column 5, row 8 is word 328, so cell(PF2, 5, 8) is
// 0xFF0290.
uint32_t cell(uint32_t base, int col, int row) { return base + 2u * uint32_t(col * 64 + row); }
uint32_t colour(int entry) { return PALETTE + 2u * uint32_t(entry); }

std::vector<uint16_t> object(int x, int y, int colour_word, uint16_t link) {
    // The 9-bit vertical field holds the negated position less 8: y = 40 gives 0x1D0, and the last
    // word becomes 0xE810.
    const uint16_t yfield = uint16_t((-y - 8) & 0x1FF);
    return {link, 0x0001, uint16_t((x << 7) | colour_word), uint16_t((yfield << 7) | 0x10)};
}

M68kBoardScene scene() {
    M68kBoardScene s;
    s.ram = RAM;
    auto& st = s.steps;
    st.push_back(m68k_write_w(colour(3), 0x7C00));              // second playfield colour 0: pen 3 red
    st.push_back(m68k_write_w(colour(9), 0x03E0));              // pen 9 green
    st.push_back(m68k_write_w(colour(16 + 3), 0x7FE0));         // colour 1 pen 3 yellow
    st.push_back(m68k_write_w(colour(256 + 16 + 1), 0x001F));   // object colour 1 pen 1 blue
    st.push_back(m68k_write_w(colour(256 + 144 + 1), 0x7C1F));  // object colour 9 pen 1 magenta
    st.push_back(m68k_write_w(cell(COLOURS, TILE_COL, ROW_FLAGGED_COLOUR1), 0x0100));
    for (int row : {ROW_COVERED, ROW_FLAGGED, ROW_FLAGGED_COLOUR1}) st.push_back(m68k_write_w(cell(PF2, TILE_COL, row), 5));
    // The links run from object 0 to 1 to 2, and object 2 links to itself.
    std::vector<uint16_t> objects = object(OBJECT_X, ROW_COVERED * 8, 1, 1);
    for (const auto& o : {object(OBJECT_X, ROW_FLAGGED * 8, 9, 2), object(OBJECT_X, ROW_FLAGGED_COLOUR1 * 8, 9, 2)})
        objects.insert(objects.end(), o.begin(), o.end());
    st.push_back(m68k_block_w(MO, objects));
    st.push_back(m68k_copy_w(0x180000, EEPROM_SEEN));
    // YM2413: channel 0, instrument 1 at full volume, keyed on.
    for (auto [reg, value] : {std::pair<uint16_t, uint16_t>{0x10, 0xAB}, {0x30, 0x10}, {0x20, 0x1C}}) {
        // The register number goes first, then its value; register 0x20 comes last because its bit
        // 4 keys the note on, with the pitch and instrument already set.
        st.push_back(m68k_write_w(0x140000, reg));
        st.push_back(m68k_write_w(0x140002, value));
    }
    // OKIM6295: phrase 1 on voice 0.
    st.push_back(m68k_write_w(0x140010, 0x81));
    st.push_back(m68k_write_w(0x140010, 0x10));
    return s;
}

}  // namespace

RegionImages regions(const char* game) {
    const int i = find_game(game);
    const GameEntry* entry = i >= 0 ? game_list[i] : nullptr;
    RegionImages images = blank_regions(entry);
    images[0x81] = build_m68k_scene(scene(), 0x80000);
    encode_gfx_set(images, entry, 0, [](int code, int x, int) -> uint8_t { return code == 5 ? (x < 4 ? 3 : 9) : 0; });
    encode_gfx_set(images, entry, 1, [](int code, int, int) -> uint8_t { return code == 1 || code == 2 ? 1 : 0; });
    for (uint8_t& b : images[0x89]) b = uint8_t(~b);  // the board complements these ROMs
    // Sample file 0 (bank 0's lower half): phrase 1 and its data; file 1 its
    // own byte.
    std::vector<uint8_t>& oki = images[0x92];
    if (oki.size() >= 0x200000) {
        // Table entries take 8 bytes, so phrase 1 is at offset 8: start 0x000400, end 0x000FFF,
        // three bytes each, high byte first.
        uint8_t* t = &oki[0x100000 + 8];
        t[0] = 0, t[1] = 0x04, t[2] = 0x00, t[3] = 0, t[4] = 0x0F, t[5] = 0xFF;
        for (uint32_t a = 0x400; a <= 0xFFF; a++) oki[0x100000 + a] = (a & 8) ? 0x77 : 0xFF;
        std::fill_n(oki.begin() + 0x180000, 0x80000, uint8_t(0x5A));
    }
    return images;
}

}  // namespace vt::relief
