/*
 * Describes one fixed picture for the board, with an object over a block of playfield tiles, and
 * builds the images that show it. main_scene lists the 68000's writes and the steps of its
 * interrupt levels, sound_program wraps the JSA program, and regions encodes graphics whose pens
 * match the palette entries set there. Results are left at the RAM addresses that the header
 * names.
 */
#include "blstroid_scenes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/driver.h"
#include "atari_sound_program.h"
#include "m6502_emitter.h"
#include "m68000_board_scene.h"
#include "z80_board_scene.h"

namespace vt::blstroid {
namespace {

constexpr uint32_t PALETTE = 0xFFA000, PLAYFIELD = 0xFFC000, OBJECTS = 0xFFD000;

const GameEntry* find(const char* name) {
    for (int i = 0; game_list[i]; i++)
        if (std::string(game_list[i]->name) == name) return game_list[i];
    return nullptr;
}

// The playfield is 64 tiles wide with one word a tile, so column 5 of row 10 is at 0xFFC50A.
uint32_t tile_at(int col, int row) { return PLAYFIELD + 2u * uint32_t(row * 64 + col); }

M68kBoardScene main_scene(const Scene& s) {
    M68kBoardScene m;
    m.ram = RAM;
    auto& st = m.steps;
    // Palette indices are 16 x colour + pen, with the playfield's from 0x100: 0x112 is playfield
    // colour 1 pen 2, and 0x015 is object colour 1 pen 5.
    st.push_back(m68k_write_w(PALETTE + 2 * 0x102, FIELD));
    st.push_back(m68k_write_w(PALETTE + 2 * 0x112, COVER));
    st.push_back(m68k_write_w(PALETTE + 2 * 0x015, OBJECT));
    st.push_back(m68k_write_w(PALETTE + 2 * 0x016, OBJECT2));
    st.push_back(m68k_write_w(0xFF8800, 1));  // colour 0's mask, bit 0
    for (int row = 10; row < 14; row++) st.push_back(m68k_fill_w(tile_at(5, row), row == 11 ? 0x2002 : 0x0002, 2));
    st.push_back(m68k_write_w(tile_at(40, 3), 0x8000));
    st.push_back(m68k_write_w(tile_at(40, 10), 0x8000));
    // The object's height is stored less one, and its position counts backwards from its bottom
    // edge: -88 - 24 in nine bits is 400, so the first word is 0xC802.
    const uint16_t h = 3, yfield = uint16_t((-OBJECT_Y - 8 * h) & 0x1FF);
    // The position field counts in steps of two pixels, so an odd object_x loses its lowest bit.
    const uint16_t x = uint16_t(s.object_x / 2) & 0x1FF;
    st.push_back(m68k_block_w(OBJECTS, {uint16_t((yfield << 7) | (h - 1)), uint16_t(0x0001 | (s.vflip ? 0x4000 : 0)),
                                        0x0000, uint16_t((x << 7) | 1)}));
    st.push_back(m68k_write_w(0xFF8A00, SOUND_COMMAND));
    // Must come before the EEPROM write below, or it would record the new value.
    st.push_back(m68k_copy_w(0xFFB000, EEPROM_SEEN));
    st.push_back(m68k_write_w(0xFF8600, 0));
    st.push_back(m68k_write_w(0xFFB000, EEPROM_VALUE));
    m.level_steps[1] = {m68k_write_w(0xFF8200, 0)};
    m.level_steps[2] = {m68k_write_w(0xFF8400, 0), m68k_copy_w(0xFF9C00, STATUS)};
    m.level_steps[4] = {m68k_copy_w(0xFF9400, ANSWER)};
    return m;
}
std::vector<uint8_t> sound_program(const Scene& s) {
    return jsa_sound_program([&](M6502Emitter& e) {
        if (s.ym2151) ym2151_tone(e);
    });
}

}  // namespace

RegionImages regions(const char* name, const Scene& scene) {
    const GameEntry* game = find(name);
    RegionImages images = blank_regions(game);
    images[0x81] = build_m68k_scene(main_scene(scene), 0x40000);
    images[0x82] = sound_program(scene);
    encode_gfx_set(images, game, 0, [](int code, int, int) -> uint8_t { return code == 2 ? 2 : 0; });
    // The top tile has a pen of its own, so a vertical flip shows in the order of the colours.
    encode_gfx_set(images, game, 1, [](int code, int, int) -> uint8_t {
        return code == 1 ? 5 : (code == 2 || code == 3) ? 6 : 0;
    });
    return images;
}

}  // namespace vt::blstroid
