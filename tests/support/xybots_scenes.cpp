/*
 * Builds the Xybots region images from a scene. main_scene lists the 68000's writes, copies and
 * interrupt steps, which regions has assembled into a program before it adds the bank markers, the
 * sound program and three graphics sets. The tile codes, colours and pens in main_scene and in the
 * graphics encoders depend on each other and must be changed together.
 */
#include "xybots_scenes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/driver.h"
#include "atari_sound_program.h"
#include "m6502_emitter.h"
#include "m68000_board_scene.h"
#include "z80_board_scene.h"

namespace vt::xybots {
namespace {

constexpr uint32_t ALPHA_RAM = 0xFF8000, OBJECTS = 0xFFAE00, PLAYFIELD = 0xFFB000, PALETTE = 0xFFC000;

const GameEntry* find(const char* name) {
    for (int i = 0; game_list[i]; i++)
        if (std::string(game_list[i]->name) == name) return game_list[i];
    return nullptr;
}

uint32_t colour(int entry) { return PALETTE + 2u * uint32_t(entry); }
uint32_t tile_at(int col, int row) { return PLAYFIELD + 2u * uint32_t(row * 64 + col); }

M68kBoardScene main_scene(const Scene& s) {
    M68kBoardScene m;
    m.ram = RAM;
    m.tables = 0x10000;  // 008000-00FFFF is the window
    auto& st = m.steps;
    st.push_back(m68k_write_w(colour(0), 0xF00F));
    st.push_back(m68k_write_w(colour(1), 0xFFFF));
    st.push_back(m68k_write_w(colour(0x212), 0xF0F0));  // playfield colour 1 pen 2
    st.push_back(m68k_write_w(colour(0x252), 0xF0FF));  // playfield colour 5 pen 2
    st.push_back(m68k_write_w(colour(0x115), 0xFF0F));  // object colour 1 pen 5
    // The colour starts at bit 11: 0x0802 >> 11 is 1 and 0x2802 >> 11 is 5. With 16 entries to a
    // colour from 0x200, pen 2 falls on 0x212 and 0x252, set above.
    for (int row = 10; row < 12; row++) {
        st.push_back(m68k_write_w(tile_at(LOW_X / 8, row), 0x0802));
        st.push_back(m68k_write_w(tile_at(HIGH_X / 8, row), 0x2802));
    }
    // The vertical field counts backwards from the object's bottom edge: -80 - 16 is 0x1A0 in nine
    // bits, giving the word 0xD001. Priority is stored inverted, so 3 is written as 0xC.
    const uint16_t h = 2, yfield = uint16_t((-OBJECT_Y - 8 * h) & 0x1FF);
    const uint16_t x = uint16_t(s.object_x) & 0x1FF;
    st.push_back(m68k_block_w(OBJECTS, {0x0001, uint16_t(~s.priority & 0xF), uint16_t((yfield << 7) | (h - 1)),
                                        uint16_t((x << 7) | 1)}));
    st.push_back(m68k_write_w(ALPHA_RAM + 2 * (64 + 10), 0x0001));
    st.push_back(m68k_write_w(ALPHA_RAM + 2 * (64 + 12), 0x8000));
    st.push_back(m68k_copy_w(0x008000, WINDOW_0));
    st.push_back(m68k_copy_w(0x00A000, WINDOW_1));
    st.push_back(m68k_write_w(0xFFE900, SOUND_COMMAND));
    // This copy must come before the write to the same address two steps on, or it would not show
    // the earlier contents.
    st.push_back(m68k_copy_w(0xFFD000, EEPROM_SEEN));
    st.push_back(m68k_write_w(0xFFE800, 0));
    st.push_back(m68k_write_w(0xFFD000, EEPROM_VALUE));
    m.level_steps[1] = {m68k_write_w(0xFFEB00, 0), m68k_copy_w(0xFFE200, STATUS)};
    m.level_steps[2] = {m68k_copy_w(0xFFE000, ANSWER)};
    return m;
}
std::vector<uint8_t> sound_program(const Scene& s) {
    return jsa_sound_program([&](M6502Emitter& e) {
        if (s.ym2151) ym2151_tone(e);
    });
}

}  // namespace

RegionImages regions(const Scene& scene) {
    const GameEntry* game = find("xybots");
    RegionImages images = blank_regions(game);
    std::vector<uint8_t> program = build_m68k_scene(main_scene(scene), 0x90000);
    // Markers go in after assembly, high byte first, over whatever the image holds there: bank 2
    // puts 0xB0 and 0x02 at 0xC000.
    for (int bank = 0; bank < 4; bank++) {
        const uint16_t w = bank_marker(bank);
        program[size_t(0x8000 + bank * 0x2000)] = uint8_t(w >> 8);
        program[size_t(0x8001 + bank * 0x2000)] = uint8_t(w);
    }
    images[0x81] = program;
    images[0x82] = sound_program(scene);
    // Codes share bits 11-12 with the colour: 0x802 is tile 2 in colours 1 and 5.
    encode_gfx_set(images, game, 0, [](int code, int, int) -> uint8_t { return (code & 0x7FF) == 2 ? 2 : 0; });
    // The object is two tiles high from code 1, so codes 1 and 2 are both solid; pen 5 of its
    // colour 1 is entry 0x115.
    encode_gfx_set(images, game, 1, [](int code, int, int) -> uint8_t { return code == 1 || code == 2 ? 5 : 0; });
    encode_gfx_set(images, game, 2, [](int code, int, int) -> uint8_t { return code == 1 ? 1 : 0; });
    return images;
}

}  // namespace vt::xybots
