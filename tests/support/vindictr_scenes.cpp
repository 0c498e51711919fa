/*
 * Turns a Scene into region images for the board: a 68010 program, a JSA sound program and two
 * encoded graphics sets. main_scene lists the writes the program makes once, in order, and the
 * steps its level 4 and level 6 interrupts run. regions puts everything into blank regions, and
 * the tile codes used in main_scene match the pens chosen there.
 */
#include "vindictr_scenes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/driver.h"
#include "atari_sound_program.h"
#include "m6502_emitter.h"
#include "m68000_board_scene.h"
#include "z80_board_scene.h"

namespace vt::vindictr {
namespace {

constexpr uint32_t PALETTE = 0x3E0000, PLAYFIELD = 0x3F0000, OBJECTS = 0x3F2000, ALPHA_RAM = 0x3F4000;

uint32_t colour(int c) { return PALETTE + 2u * uint32_t(c); }

const GameEntry* find(const char* name) {
    for (int i = 0; game_list[i]; i++)
        if (std::string(game_list[i]->name) == name) return game_list[i];
    return nullptr;
}

M68kBoardScene main_scene(const Scene& s) {
    M68kBoardScene m;
    m.ram = RAM;
    auto& st = m.steps;
    st.push_back(m68k_write_w(colour(0), 0xF00F));
    st.push_back(m68k_write_w(colour(1), 0xFFFF));
    st.push_back(m68k_write_w(colour(0x202), 0xF0F0));  // colour 16 pen 2
    st.push_back(m68k_write_w(colour(0x212), 0xF0FF));  // colour 17 pen 2
    st.push_back(m68k_write_w(colour(0x100 + 16 * s.object_colour + 5), 0xFF0F));
    // Playfield words run down the columns, 64 to a column, so this fills columns and rows 10 to
    // 13, pixels 80 to 111 each way. The object at (88, 88) starts inside that block.
    for (int col = 10; col < 14; col++)
        st.push_back(m68k_fill_w(PLAYFIELD + 2u * uint32_t(col * 64 + 10), 0x0002, 4));
    st.push_back(m68k_fill_w(PLAYFIELD + 2u * uint32_t((COLUMN_X / 8) * 64), 0x0002, 30));
    // Y is stored negated, less 8, in nine bits: 88 gives -96 & 0x1FF = 0x1A0, and shifted by 7 it
    // is 0xD000.
    st.push_back(m68k_block_w(OBJECTS, {0x0003, uint16_t((OBJECT_X << 7) | s.object_colour),
                                        uint16_t(((-OBJECT_Y - 8) & 0x1FF) << 7), 0}));
    st.push_back(m68k_write_w(ALPHA_RAM + 2 * (64 + 10), 0x0001));
    st.push_back(m68k_write_w(ALPHA_RAM + 2 * (64 + 12), 0x8000));
    if (s.scroll_command) {
        st.push_back(m68k_write_w(ALPHA_RAM + 2 * 42, 0x7600));  // row 0: scroll 0 again from line 8
        st.push_back(m68k_write_w(ALPHA_RAM + 2 * (5 * 64 + 42), 0x7600 | COMMAND_SCROLL));
    }
    st.push_back(m68k_write_w(0x360030, SOUND_COMMAND));
    // The old word is copied before the write below replaces it.
    st.push_back(m68k_copy_w(0x0E0000, EEPROM_SEEN));
    st.push_back(m68k_write_w(0x1F0000, 0));
    st.push_back(m68k_write_w(0x0E0000, EEPROM_VALUE));
    m.level_steps[4] = {m68k_write_w(0x360000, 0), m68k_copy_w(0x260010, INPUTS)};
    m.level_steps[6] = {m68k_copy_w(0x260030, ANSWER)};
    return m;
}
std::vector<uint8_t> sound_program(const Scene& s) {
    return jsa_sound_program([&](M6502Emitter& e) {
        if (s.ym2151) ym2151_tone(e);
        if (s.pokey) pokey_tone(e);
    });
}

}  // namespace

RegionImages regions(const Scene& scene) {
    const GameEntry* game = find("vindictr");
    RegionImages images = blank_regions(game);
    images[0x81] = build_m68k_scene(main_scene(scene), 0x60000);
    images[0x82] = sound_program(scene);
    encode_gfx_set(images, game, 0, [](int code, int x, int) -> uint8_t {
        return code == 2 ? 2 : code == 3 ? (x < 4 ? 5 : 1) : 0;
    });
    for (uint8_t& b : images[0x89]) b = uint8_t(~b);  // the board complements these ROMs
    // Encoded after the loop above, so the inversion cannot touch this set.
    encode_gfx_set(images, game, 1, [](int code, int, int) -> uint8_t { return code == 1 ? 1 : 0; });
    return images;
}

}  // namespace vt::vindictr
