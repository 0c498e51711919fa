/*
 * Assembles the ROM regions for one scene as two programs and the artwork they need. main_scene
 * lists the 68000 writes, sound_program emits the 6502 code, and regions places both before
 * encoding three graphics sets and a sample. The tile codes and palette entries in main_scene rely
 * on the pens that regions encodes, so the two must change together.
 */
#include "skullxbo_scenes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/driver.h"
#include "atari_sound_program.h"
#include "m6502_emitter.h"
#include "m68000_board_scene.h"
#include "z80_board_scene.h"

namespace vt::skullxbo {
namespace {

constexpr uint32_t PALETTE = 0xFF2000, PLAYFIELD = 0xFF8000, ALPHA_RAM = 0xFFC000, OBJECTS = 0xFFD000;

// The list ends at a null pointer; an unknown name returns null.
const GameEntry* find(const char* name) {
    for (int i = 0; game_list[i]; i++)
        if (std::string(game_list[i]->name) == name) return game_list[i];
    return nullptr;
}

M68kBoardScene main_scene(const Scene& s) {
    M68kBoardScene m;
    m.ram = RAM;
    auto& st = m.steps;
    const std::pair<int, uint16_t> colours[] = {
        {0x2CA, PF_HIGH12}, {0x2C2, PF_LOW12}, {0x24A, PF_HIGH4}, {0x025, OBJECT}, {0x301, ALPHA}};
    for (auto [entry, word] : colours) st.push_back(m68k_write_w(PALETTE + 2u * uint32_t(entry), word));
    const struct {
        int x, colour;
        uint16_t code;
    } columns[] = {{HIGH12_X, 12, 0x100}, {LOW12_X, 12, 0x101}, {HIGH4_X, 4, 0x100}};
    for (const auto& c : columns) {
        // The colour is latched first, as the tile words that follow carry just the code. Cells
        // run down columns of 64 words: x 80, row 10 is word 5 * 64 + 10 = 330, address 0xFF8294.
        st.push_back(m68k_write_w(0xFF1C00, uint16_t(c.colour)));
        for (int row = 10; row < 12; row++)
            st.push_back(m68k_write_w(PLAYFIELD + 2u * uint32_t((c.x / 16) * 64 + row), c.code));
    }
    const int w = 3, h = 2;
    // The vertical field is the negated bottom edge in nine bits: -80 - 16 = -96 becomes 416. With
    // width 3 and height 2 stored less one, the last word is 0xD021.
    st.push_back(m68k_block_w(OBJECTS, {0x0000, 0x0001, uint16_t(((OBJECT_X / 2) << 7) | (s.priority << 4) | 1),
                                        uint16_t((((-OBJECT_Y - 8 * h) & 0x1FF) << 7) | ((w - 1) << 4) | (h - 1))}));
    st.push_back(m68k_write_w(ALPHA_RAM + 2 * (64 + 5), 0x0401));
    st.push_back(m68k_write_w(ALPHA_RAM + 2 * (64 + 7), 0x8400));
    st.push_back(m68k_write_w(ALPHA_RAM + 2 * (12 * 64 + 42), 0x8000));
    st.push_back(m68k_write_w(0xFF1400, SOUND_COMMAND));
    // The copy precedes the write below, so EEPROM_SEEN keeps what the EEPROM held before this
    // run.
    st.push_back(m68k_copy_w(0xFF6000, EEPROM_SEEN));
    st.push_back(m68k_write_w(0xFF0C00, 0));
    st.push_back(m68k_write_w(0xFF6000, EEPROM_VALUE));
    m.level_steps[1] = {m68k_write_w(0xFF1D00, 0)};
    m.level_steps[2] = {m68k_write_w(0xFF1000, 0)};
    m.level_steps[4] = {m68k_copy_w(0xFF5000, ANSWER)};
    return m;
}

std::vector<uint8_t> sound_program(const Scene& s) {
    M6502Emitter e(0x4000);
    sound_program_start(e);
    if (s.oki) {
        const std::pair<uint16_t, uint8_t> writes[] = {{0x2A06, 0x0F}, {0x2A04, 0x08}, {0x2A00, 0x81}, {0x2A00, 0x10}};
        for (auto [address, value] : writes) {
            e.lda_imm(value);
            e.sta_abs(address);
        }
    }
    return sound_program_end(e);
}

}  // namespace

RegionImages regions(const char* name, const Scene& scene) {
    const GameEntry* game = find(name);
    RegionImages images = blank_regions(game);
    images[0x81] = build_m68k_scene(main_scene(scene), 0x80000);
    images[0x82] = sound_program(scene);
    // The object starts at code 1 and is 3 x 2 tiles, so codes 1 to 6 are solid.
    encode_gfx_set(images, game, 0, [](int code, int, int) -> uint8_t { return code >= 1 && code <= 6 ? 5 : 0; });
    encode_gfx_set(images, game, 1, [](int code, int, int) -> uint8_t {
        return code == 0x100 ? 10 : code == 0x101 ? 2 : 0;
    });
    for (uint8_t& b : images[0x8A]) b = uint8_t(~b);  // the board complements these ROMs
    encode_gfx_set(images, game, 2, [](int code, int, int) -> uint8_t { return code == 1 ? 1 : 0; });
    std::vector<uint8_t>& samples = images[0x92];
    const uint8_t entry[] = {0x00, 0x04, 0x00, 0x03, 0xFF, 0xFF};
    std::copy(entry, entry + 6, samples.begin() + 8);
    // Phrase 1 spans 0x400 to 0x3FFFF, alternating eight bytes of 0xFF with eight of 0x77.
    for (size_t i = 0x400; i < 0x40000; i++) samples[i] = (i & 8) ? 0x77 : 0xFF;
    return images;
}

}  // namespace vt::skullxbo
