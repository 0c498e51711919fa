/*
 * Turns a Scene into a full set of ROM regions: main_scene lists the 68000's writes, regions
 * assembles them into a program and adds graphics and an ADPCM ROM that fit them. The tile codes,
 * pens and palette entries in main_scene must match the pens encoded in regions, or the picture
 * loses its expected colours.
 */
#include "klax_scenes.h"

#include <string>
#include <vector>

#include "core/driver.h"
#include "m68000_board_scene.h"
#include "z80_board_scene.h"

namespace vt::klax {
namespace {

constexpr uint32_t PALETTE = 0x3E0000, PLAYFIELD = 0x3F0000, OBJECTS = 0x3F2000, OKI = 0x270000;

const GameEntry* find(const char* name) {
    for (int i = 0; game_list[i]; i++)
        if (std::string(game_list[i]->name) == name) return game_list[i];
    return nullptr;
}

// An entry takes two words, with one byte of the colour in the high half of each: entry 0x102 with
// 0x03E0 writes 0x0300 at 0x3E0408 and 0xE000 at 0x3E040A.
void colour(std::vector<M68kStep>& st, int entry, uint16_t word) {
    const uint32_t at = PALETTE + 4u * uint32_t(entry);
    st.push_back(m68k_write_w(at, uint16_t(word & 0xFF00)));
    st.push_back(m68k_write_w(at + 2, uint16_t(word << 8)));
}

// Tiles run down the columns, 32 to each: column 10, row 10 is word 330, at 0x3F0294.
uint32_t code_at(int col, int row) { return PLAYFIELD + 2u * uint32_t(col * 32 + row); }
uint32_t colour_at(int col, int row) { return code_at(col, row) + 0x1000; }

M68kBoardScene main_scene(const Scene& s) {
    M68kBoardScene m;
    m.ram = RAM;
    auto& st = m.steps;
    colour(st, 0x102, FIELD);
    colour(st, 0x1F0, COVER);
    colour(st, 0x1F2, COVER);
    colour(st, 0x015, OBJECT);
    for (int col = 10; col < 14; col++) st.push_back(m68k_fill_w(code_at(col, 10), 0x0002, 4));
    // After the fill, which would overwrite it. Code 3 is encoded as pen 0, so with colour 15 it
    // shows entry 0x1F0.
    st.push_back(m68k_write_w(code_at(13, 12), 0x0003));
    st.push_back(m68k_write_w(colour_at(13, 12), 0x0F00));
    // The y field counts up from the bottom: 512 - 16 - 88 = 408, making the last word 0xCC11.
    // Width and height are stored less one.
    const uint16_t h = 2, w = 2, yfield = uint16_t(512 - 8 * h - OBJECT_Y);
    st.push_back(m68k_block_w(OBJECTS, {0x0000, 0x0001, uint16_t((OBJECT_X << 7) | 1),
                                        uint16_t((yfield << 7) | ((w - 1) << 4) | (h - 1))}));
    // Copied before the write below, so that EEPROM_SEEN keeps the old contents.
    st.push_back(m68k_copy_w(0x0E0000, EEPROM_SEEN));
    st.push_back(m68k_write_w(0x1F0000, 0));
    st.push_back(m68k_write_w(0x0E0000, EEPROM_VALUE));
    if (s.oki == Oki::word) {
        st.push_back(m68k_write_w(OKI, 0x81));  // sample 1 on voice 1, full volume
        st.push_back(m68k_write_w(OKI, 0x10));
    } else if (s.oki == Oki::high_byte) {
        st.push_back(m68k_write_b(OKI, 0x81));
        st.push_back(m68k_write_b(OKI, 0x10));
    }
    m.level_steps[4] = {m68k_write_w(0x360000, 0), m68k_copy_w(0x260000, INPUTS)};
    return m;
}

// Sample 1: 0x400-0x1FFFF, nibbles climbing and falling in turn.
std::vector<uint8_t> samples() {
    std::vector<uint8_t> rom(0x20000, 0x80);
    const uint32_t start = 0x400, end = 0x1FFFF;
    const uint8_t entry[6] = {uint8_t(start >> 16), uint8_t(start >> 8), uint8_t(start),
                              uint8_t(end >> 16),   uint8_t(end >> 8),   uint8_t(end)};
    for (int i = 0; i < 8; i++) rom[i] = 0;
    for (int i = 0; i < 6; i++) rom[8 + i] = entry[i];
    // Runs of eight bytes, two nibbles each: 16 steps up (3), then 16 down (0xB, the sign bit
    // set).
    for (uint32_t a = start; a <= end; a++) rom[a] = ((a >> 3) & 1) ? 0xBB : 0x33;
    return rom;
}

}  // namespace

RegionImages regions(const char* name, const Scene& scene) {
    const GameEntry* game = find(name);
    RegionImages images = blank_regions(game);
    images[0x81] = build_m68k_scene(main_scene(scene), 0x40000);
    encode_gfx_set(images, game, 0, [](int code, int, int) -> uint8_t { return code == 2 ? 2 : 0; });
    encode_gfx_set(images, game, 1, [](int code, int, int) -> uint8_t { return code >= 1 && code <= 4 ? 5 : 0; });
    images[0x92] = samples();
    return images;
}

}  // namespace vt::klax
