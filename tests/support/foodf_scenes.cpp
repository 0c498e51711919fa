#include "foodf_scenes.h"

#include "core/driver.h"
#include "z80_board_scene.h"

namespace vt::foodf {

namespace {
uint32_t pen(int colour, int p) { return PALETTE + 2u * uint32_t(4 * colour + p); }
uint16_t object_y(int y) { return uint16_t((239 - y) & 0xFF); }
}  // namespace

M68kBoardScene scene() {
    M68kBoardScene s;
    s.ram = RAM;
    auto& st = s.steps;
    st.push_back(m68k_write_w(pen(1, 1), 0x07));  // red
    st.push_back(m68k_write_w(pen(1, 2), 0x38));  // green
    st.push_back(m68k_write_w(pen(3, 1), 0xFF));  // (255, 255, 222)
    st.push_back(m68k_write_w(pen(3, 2), 0xC0));  // blue 222
    for (int col = BLOCK_COL; col < BLOCK_COL + 4; col++)
        for (int row = BLOCK_ROW; row < BLOCK_ROW + 4; row++) st.push_back(m68k_write_w(word_at(col, row), 0x0101));
    st.push_back(m68k_write_w(word_at(HIGH_COL, HIGH_ROW), 0x8101));
    st.push_back(m68k_write_w(word_at(BIT14_COL, HIGH_ROW), 0xC101));
    st.push_back(m68k_block_w(MO_RAM, {0x0301, uint16_t(EDGE_OBJECT_X << 8 | object_y(EDGE_OBJECT_Y)),
                                       0x8301, uint16_t(FLIPPED_OBJECT_X << 8 | object_y(FLIPPED_OBJECT_Y))}));
    st.push_back(m68k_write_w(POKEY1 + 0x1E, 3));
    st.push_back(m68k_write_w(POKEY2 + 0x1E, 3));
    st.push_back(m68k_write_w(POKEY3 + 0x1E, 3));
    s.reads = {IN4, IN4 + 2};
    s.level_steps[2] = {m68k_copy_w(m68k_level_count(s, 1), LEVEL1_SEEN)};
    return s;
}

RegionImages regions(const M68kBoardScene& s) {
    const int i = find_game("foodf");
    const GameEntry* game = i >= 0 ? game_list[i] : nullptr;
    RegionImages images = blank_regions(game);
    images[0x81] = build_m68k_scene(s, 0x10000);
    // Tile 1 pen 1, tile 257 pen 2; object 1 pen 1 with a 4 x 4 pen-2 mark
    // in its top-left corner.
    encode_gfx_set(images, game, 0, [](int code, int, int) -> uint8_t { return code == 1 ? 1 : code == 257 ? 2 : 0; });
    encode_gfx_set(images, game, 1, [](int code, int x, int y) -> uint8_t {
        if (code != 1) return 0;
        return x < 4 && y < 4 ? 2 : 1;
    });
    return images;
}

}  // namespace vt::foodf
