/*
 * Builds the region images for one scene on either of two games, which differ here in the word
 * that holds an object's priority. regions looks the game up, assembles the 68000 program from
 * main_scene and the 6502 program from sound_program, then encodes tiles, run-length objects and
 * one sample. The programs and the data depend on each other: object numbers, colours and the
 * sample number must match what the regions hold.
 */
#include "hydra_scenes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/driver.h"
#include "atari_sound_program.h"
#include "m6502_emitter.h"
#include "m68000_board_scene.h"
#include "z80_board_scene.h"

namespace vt::hydra {
namespace {

constexpr uint32_t PALETTE = 0xFE8000, OBJECTS = 0xFF0000, PLAYFIELD = 0xFF4000, ALPHA = 0xFF6000;

// Returns null for an unknown name; the list ends in a null entry.
const GameEntry* find(const char* name) {
    for (int i = 0; game_list[i]; i++)
        if (std::string(game_list[i]->name) == name) return game_list[i];
    return nullptr;
}

M68kBoardScene main_scene(bool pitfight) {
    M68kBoardScene m;
    m.ram = RAM;
    auto& st = m.steps;
    st.push_back(m68k_write_w(PALETTE + 2 * (768 + 1), FIELD_RGB));
    // Index 17 is pen 1 with the fifth bit (16) added, the colour of the one marked pixel in tile
    // 1.
    st.push_back(m68k_write_w(PALETTE + 2 * (768 + 17), FIFTH_RGB));
    st.push_back(m68k_write_w(PALETTE + 2 * (768 + 2), BANK1_RGB));
    st.push_back(m68k_write_w(PALETTE + 2 * (512 + 0x10 + 1), RED_RGB));
    st.push_back(m68k_write_w(PALETTE + 2 * (512 + 0x10 + 2), BLUE_RGB));
    // Rows 10 to 13 are filled, eight tiles from column 10, on a map 64 tiles wide. The first word
    // is 10 * 64 + 10 = 650, at 0xFF4514.
    for (int row = BLOCK_Y / 8; row < (BLOCK_Y + BLOCK_H) / 8; row++)
        st.push_back(m68k_fill_w(PLAYFIELD + 2u * uint32_t(row * 64 + BLOCK_X / 8), 0x0001, BLOCK_W / 8));
    // Scanline 0's pair: scroll 0, bank 0 (the pairs after it are invalid).
    st.push_back(m68k_block_w(ALPHA + 2 * 48, {0x8000, 0x8000}));
    const int pw = pitfight ? 6 : 5;  // the priority word
    auto object = [&](int slot, uint16_t number, int x, int y, uint16_t scale, uint16_t priority) {
        std::vector<uint16_t> w(8, 0);
        w[0] = number;
        w[1] = 0x10;
        w[2] = uint16_t(x << 6);
        // Positions sit above six low bits: x 100 is stored as 0x1900.
        w[3] = uint16_t(y << 6);
        w[4] = scale;
        w[size_t(pw)] = priority;
        st.push_back(m68k_block_w(OBJECTS + 16u * uint32_t(slot), w));
    };
    // The pair covers x 100-115 and 108-123, so eight columns overlap at equal priority and show
    // which object wins.
    object(0, 0, PAIR_X, PAIR_Y, 0x1000, 1);
    object(1, 1, PAIR_X + 8, PAIR_Y, 0x1000, 1);
    object(2, 0, EDGE_X, EDGE_Y, 0x1000, 2);
    object(3, 0, 20, 20, 0x1000, 0);
    object(4, 0, 20, 40, 0, 3);
    // The EEPROM word is copied before the write below, so EEPROM_SEEN shows the content from
    // before this run's write.
    st.push_back(m68k_copy_w(0xFD8000, EEPROM_SEEN));
    st.push_back(m68k_write_w(0xF88000, 0));
    st.push_back(m68k_write_w(0xFD8000, EEPROM_VALUE));
    st.push_back(m68k_write_w(0xF90000, 0x4200));
    m.level_steps[1] = {m68k_write_w(0xFB0000, 0)};
    m.level_steps[2] = {m68k_copy_w(0xFD0000, ANSWER)};
    return m;
}
std::vector<uint8_t> sound_program(const Scene& s) {
    return jsa_sound_program([&](M6502Emitter& e) {
        if (s.oki) {
            // The OKIM6295 takes a command in two bytes: 0x81 selects sample 1, then 0x10 starts
            // it on the first voice at full volume.
            e.lda_imm(0x81);
            e.sta_abs(0x2A00);
            e.lda_imm(0x10);
            e.sta_abs(0x2A00);
        }
    });
}

}  // namespace

RegionImages regions(const char* name, const Scene& scene) {
    const GameEntry* game = find(name);
    RegionImages images = blank_regions(game);
    // A prefix test, so names that extend "pitfig" take the same layout.
    const bool pitfight = std::string(name).rfind("pitfig", 0) == 0;
    images[0x81] = build_m68k_scene(main_scene(pitfight), images[0x81].size());
    images[0x82] = sound_program(scene);
    encode_gfx_set(images, game, 0, [](int code, int, int) -> uint8_t { return code == 1 ? 1 : code == 0x1001 ? 2 : 0; });
    images[0x89][0x80000 + 8 * 1] = 0x80;  // tile 1, row 0: the leftmost pixel's fifth bit
    // Run-length objects: a header of two objects, then 16 rows of one run of
    // 16 (and one transparent pixel) each.
    std::vector<uint8_t>& rle = images[0x8B];
    auto put = [&](uint32_t word, uint16_t v) {
        rle[2 * word] = uint8_t(v >> 8);
        rle[2 * word + 1] = uint8_t(v);
    };
    for (uint32_t o = 0; o < 2; o++) {
        // The header takes 2 x 4 words and an object 16 x 2 words plus a closing zero, so the data
        // start at words 8 and 41.
        const uint32_t data = 8 + 33 * o;
        put(4 * o + 3, uint16_t(data));
        for (uint32_t row = 0; row < 16; row++) {
            put(data + 2 * row, 1);
            put(data + 2 * row + 1, uint16_t(0x00F1 + o));
        }
        put(data + 32, 0);
    }
    std::vector<uint8_t>& samples = images[0x92];
    const uint32_t start = 0x400, end = 0x13FF;
    const uint8_t entry[6] = {uint8_t(start >> 16), uint8_t(start >> 8), uint8_t(start),
                              uint8_t(end >> 16),   uint8_t(end >> 8),   uint8_t(end)};
    // Sample 1's entry is at byte 8, as entries are eight bytes long. The end address is
    // inclusive, which gives 0x1000 bytes of data.
    for (int i = 0; i < 6; i++) samples[8 + size_t(i)] = entry[i];
    for (uint32_t a = start; a <= end; a++) samples[a] = (a & 8) ? 0x77 : 0xFF;
    return images;
}

}  // namespace vt::hydra
