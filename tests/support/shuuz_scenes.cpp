/*
 * Builds a scene's ROM regions: a 68000 program that sets up the palette, playfield, one object
 * and the EEPROM, with graphics and sample data to match. The palette writes and the tile
 * encodings must agree: playfield tile 1 is solid pen 2 and the object tiles use pens 15 and 5,
 * the entries main_scene colours.
 */
#include "shuuz_scenes.h"

#include <string>
#include <vector>

#include "core/driver.h"
#include "m68000_board_scene.h"
#include "z80_board_scene.h"

namespace vt::shuuz {
namespace {

constexpr uint32_t PALETTE = 0x3E0000, PLAYFIELD = 0x3F4000, OBJECTS = 0x3FD000, CONTROL = 0x3EFFC0;

const GameEntry* find(const char* name) {
    for (int i = 0; game_list[i]; i++)
        if (std::string(game_list[i]->name) == name) return game_list[i];
    return nullptr;
}

M68kBoardScene main_scene(const Scene& s) {
    M68kBoardScene m;
    m.ram = RAM;
    auto& st = m.steps;
    const int mc = s.object_colour;
    st.push_back(m68k_write_w(PALETTE + 2 * (256 + 2), FIELD0_RGB));
    st.push_back(m68k_write_w(PALETTE + 2 * (256 + 16 * 12 + 2), FIELD12_RGB));
    st.push_back(m68k_write_w(PALETTE + 2u * uint32_t(16 * mc + 5), OBJECT_RGB));
    st.push_back(m68k_write_w(PALETTE + 2u * uint32_t(16 * mc + 15), PEN15_RGB));
    // Playfield RAM runs down columns of 64 words, so a fill of 4 covers four rows. Attributes lie
    // 0x2000 bytes higher, where 0x0C00 selects colour 12 for the two right-hand columns.
    for (int col = BLOCK_X / 8; col < BLOCK_X / 8 + 4; col++) {
        const uint32_t at = PLAYFIELD + 2u * uint32_t(col * 64 + BLOCK_Y / 8);
        st.push_back(m68k_fill_w(at, 0x0001, 4));
        st.push_back(m68k_fill_w(at + 0x2000, col >= BLOCK_X / 8 + 2 ? 0x0C00 : 0x0000, 4));
    }
    // Object 0: tiles 1-4 in one row; y counts up from the bottom.
    st.push_back(m68k_block_w(OBJECTS, {0x0000, 0x0001, uint16_t((OBJECT_X << 7) | mc),
                                        uint16_t((((-OBJECT_Y - 8) & 0x1FF) << 7) | 0x30)}));
    st.push_back(m68k_write_w(CONTROL + 6, 100));
    // Copied before the write below, so EEPROM_SEEN keeps the word found at start and not
    // EEPROM_VALUE.
    st.push_back(m68k_copy_w(0x100000, EEPROM_SEEN));
    st.push_back(m68k_write_w(0x101000, 0));
    st.push_back(m68k_write_w(0x100000, EEPROM_VALUE));
    if (s.oki) {
        st.push_back(m68k_write_w(0x106000, 0x0081));  // sample 1
        st.push_back(m68k_write_w(0x106000, 0x0010));  // voice 0, full volume
    }
    m.level_steps[4] = {m68k_write_w(CONTROL + 60, 0)};
    return m;
}

}  // namespace

RegionImages regions(const Scene& scene, const char* name) {
    const GameEntry* game = find(name);
    RegionImages images = blank_regions(game);
    images[0x81] = build_m68k_scene(main_scene(scene), images[0x81].size());
    encode_gfx_set(images, game, 0, [](int code, int, int) -> uint8_t { return code == 1 ? 2 : 0; });
    encode_gfx_set(images, game, 1, [](int code, int x, int) -> uint8_t {
        return code >= 1 && code <= 4 ? (x < 4 ? 15 : 5) : 0;
    });
    // Has to follow both encodings, which write plain pens.
    for (uint32_t r : {0x89u, 0x8Au})
        for (uint8_t& b : images[r]) b = uint8_t(~b);  // the board complements these ROMs
    std::vector<uint8_t>& samples = images[0x92];
    const uint32_t start = 0x400, end = 0x13FF;
    // Phrase 1's table entry, at byte 8: 24-bit start and inclusive end, high byte first (00 04 00
    // 00 13 FF), spanning 0x1000 bytes.
    const uint8_t entry[6] = {uint8_t(start >> 16), uint8_t(start >> 8), uint8_t(start),
                              uint8_t(end >> 16),   uint8_t(end >> 8),   uint8_t(end)};
    for (int i = 0; i < 6; i++) samples[8 + size_t(i)] = entry[i];
    // Eight bytes of the largest negative ADPCM steps alternate with eight of the largest positive
    // ones, so the wave repeats every 32 samples.
    for (uint32_t a = start; a <= end; a++) samples[a] = (a & 8) ? 0x77 : 0xFF;
    return images;
}

}  // namespace vt::shuuz
