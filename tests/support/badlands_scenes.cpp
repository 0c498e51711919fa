/*
 * Builds the ROM regions of one playfield, object and sound scene. The step list from main_scene()
 * becomes the 68000 image, sound_program() gives the 6502 image, and regions() paints tiles in the
 * pens whose palette entries those steps set. Cell codes, palette entries and pen functions
 * therefore have to change together.
 */
#include "badlands_scenes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/driver.h"
#include "atari_sound_program.h"
#include "m6502_emitter.h"
#include "m68000_board_scene.h"
#include "z80_board_scene.h"

namespace vt::badlands {
namespace {

constexpr uint32_t PALETTE = 0xFFC000, PLAYFIELD = 0xFFE000, OBJECTS = 0xFFF000;

const GameEntry* find(const char* name) {
    for (int i = 0; game_list[i]; i++)
        if (std::string(game_list[i]->name) == name) return game_list[i];
    return nullptr;
}

// An entry spans two words with one colour byte in the upper half of each: 0x7FE0 goes out as
// 0x7F00, then 0xE000.
void colour(std::vector<M68kStep>& st, int entry, uint16_t word) {
    const uint32_t at = PALETTE + 4u * uint32_t(entry);
    st.push_back(m68k_write_w(at, uint16_t(word & 0xFF00)));
    st.push_back(m68k_write_w(at + 2, uint16_t(word << 8)));
}

uint32_t tile_at(int col, int row) { return PLAYFIELD + 2u * uint32_t(row * 64 + col); }

M68kBoardScene main_scene(const Scene& s) {
    M68kBoardScene m;
    m.ram = RAM;
    auto& st = m.steps;
    colour(st, 2, FIELD_LOW);
    colour(st, 10, FIELD_HIGH);
    colour(st, 3, BANK1);
    colour(st, 128 + 16 + 5, OBJECT);
    if (s.bank1) st.push_back(m68k_write_w(0xFEC000, 1));
    // The object spans x 84-99, so it covers the right half of the high-pen tile (80-87) and all
    // of the low-pen one (88-95); one priority value is seen against both.
    for (int row = 10; row < 12; row++) {
        st.push_back(m68k_write_w(tile_at(HIGH_X / 8, row), 0x0100));
        st.push_back(m68k_write_w(tile_at(LOW_X / 8, row), 0x0101));
    }
    // The cells hold 0x1002 whichever bank is chosen; the bank shows in the pen, 2 for tile 0x1002
    // and 3 for tile 0x2002.
    for (int row = 0; row < 30; row++) st.push_back(m68k_write_w(tile_at(BANK_X / 8, row), 0x1002));
    const int h = 2;
    st.push_back(m68k_write_w(OBJECTS, 0x0001));
    // The y field counts up from the object's bottom edge, modulo 512: -80 - 16 gives 0x1A0, and
    // with h - 1 in the low bits the word is 0xD001.
    st.push_back(m68k_write_w(OBJECTS + 128, uint16_t((((-OBJECT_Y - 8 * h) & 0x1FF) << 7) | (h - 1))));
    st.push_back(m68k_write_w(OBJECTS + 384, uint16_t((OBJECT_X << 7) | (s.priority << 3) | 1)));
    st.push_back(m68k_write_w(0xFE8000, uint16_t(SOUND_COMMAND << 8)));
    // Copied before the store below, so EEPROM_SEEN keeps what the program found rather than the
    // 0x5A it writes.
    st.push_back(m68k_copy_w(0xFD0000, EEPROM_SEEN));
    st.push_back(m68k_write_w(0xFEE000, 0));
    st.push_back(m68k_write_w(0xFD0000, EEPROM_VALUE));
    m.level_steps[1] = {m68k_write_w(0xFE2000, 0)};
    m.level_steps[2] = {m68k_copy_w(0xFEA000, ANSWER)};
    return m;
}

std::vector<uint8_t> sound_program(const Scene& s) {
    M6502Emitter e(0x4000);
    sound_program_start(e);
    if (s.ym2151) ym2151_tone(e);
    SoundProgramEnd end;
    end.irq_counter = IRQ_COUNT;
    std::vector<uint8_t> rom = sound_program_end(e, end);
    for (int bank = 0; bank < 4; bank++) rom[size_t(0x10000 + bank * 0x1000)] = bank_marker(bank);
    return rom;
}

}  // namespace

RegionImages regions(const Scene& scene) {
    const GameEntry* game = find("badlands");
    RegionImages images = blank_regions(game);
    images[0x81] = build_m68k_scene(main_scene(scene), 0x40000);
    images[0x82] = sound_program(scene);
    encode_gfx_set(images, game, 0, [](int code, int, int) -> uint8_t {
        return code == 0x100 ? 10 : code == 0x101 || code == 0x1002 ? 2 : code == 0x2002 ? 3 : 0;
    });
    for (uint8_t& b : images[0x89]) b = uint8_t(~b);  // the board complements these ROMs
    encode_gfx_set(images, game, 1, [](int code, int, int) -> uint8_t { return code == 1 || code == 2 ? 5 : 0; });
    for (uint8_t& b : images[0x8A]) b = uint8_t(~b);
    return images;
}

}  // namespace vt::badlands
