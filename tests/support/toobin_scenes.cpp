/*
 * Builds the ROM images of a test game from a Scene: a 68000 program as lists of steps, a sound
 * program and three graphics sets. regions() looks the game up, takes blank regions and fills them
 * in. The tile codes and palette entries that main_scene writes have to agree with the pens
 * regions() encodes, since together they give the colours named in the header. The optional parts
 * of a Scene only add steps or tones to the base picture.
 */
#include "toobin_scenes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/driver.h"
#include "atari_sound_program.h"
#include "m6502_emitter.h"
#include "m68000_board_scene.h"
#include "z80_board_scene.h"

namespace vt::toobin {
namespace {

constexpr uint32_t PALETTE = 0xC10000, PLAYFIELD = 0xC00000, ALPHA_RAM = 0xC08000, OBJECTS = 0xC09800;

uint32_t colour(int c) { return PALETTE + 2u * uint32_t(c); }
// A row is 128 cells of two words, attribute then code, so tile(10, 10) is 0xC00000 + 4 x 1290 =
// 0xC01428.
uint32_t tile(int row, int col) { return PLAYFIELD + 4u * uint32_t(row * 128 + col); }

const GameEntry* find(const char* name) {
    // The list ends with a null entry, which stops the search.
    for (int i = 0; game_list[i]; i++)
        if (std::string(game_list[i]->name) == name) return game_list[i];
    return nullptr;
}

M68kBoardScene main_scene(const Scene& s) {
    M68kBoardScene m;
    m.ram = RAM;
    auto& st = m.steps;
    st.push_back(m68k_write_w(colour(2), 0x83E0));          // playfield colour 0 pen 2: green
    st.push_back(m68k_write_w(colour(3), 0x7C00));          // pen 3: red without full intensity
    st.push_back(m68k_write_w(colour(16 + 9), 0xFFE0));     // colour 1 pen 9: yellow
    st.push_back(m68k_write_w(colour(16 + 2), 0x83FF));     // colour 1 pen 2: cyan
    st.push_back(m68k_write_w(colour(0x100 + 16 + 5), 0xFC1F));  // object colour 1 pen 5
    st.push_back(m68k_write_w(colour(0x201), 0xFFFF));      // alpha colour 0 pen 1
    st.push_back(m68k_write_w(colour(600), 0x7C00));        // past the colours the brightness recomputes
    st.push_back(m68k_block_w(tile(10, 10), {0x0000, 2}));
    st.push_back(m68k_block_w(tile(14, 2), {0x0000, 3}));
    // The attribute's low digit is the colour, here colour 1 with its pens 9 and 2 set above; the
    // 0x10 bit marks the priority tiles.
    st.push_back(m68k_block_w(tile(12, 12), {0x0011, 4}));
    st.push_back(m68k_block_w(tile(12, 0), {0x0011, 5}));
    // The vertical field counts upwards from the object's bottom edge: 512 - 96 - 16 = 400,
    // shifted above six low bits to 0x6400. The third word is the link: this object leads to
    // object 1, which names itself.
    st.push_back(m68k_block_w(OBJECTS, {uint16_t(((512 - OBJECT_Y - 16) & 0x3FF) << 6), 1, 1,
                                        uint16_t((s.object_x << 6) | 1)}));
    // Starting from 1024 instead of 512 also sets the word's top bit (808 << 6 = 0xCA00), the one
    // flag in which this object differs from object 0.
    st.push_back(m68k_block_w(OBJECTS + 8, {uint16_t(((1024 - FIXED_Y - 16) & 0x3FF) << 6), 1, 1,
                                            uint16_t((FIXED_X << 6) | 1)}));
    // The alpha layer has one word per cell and 64 cells per row, so this is row 1, column 10.
    st.push_back(m68k_write_w(ALPHA_RAM + 2 * (64 + 10), 0x0001));
    st.push_back(m68k_write_w(0xFF8600, uint16_t(s.scroll << 6)));
    st.push_back(m68k_write_w(0xFF8340, INT_LINE));
    st.push_back(m68k_write_w(0xFF8100, SOUND_COMMAND));
    // Has to stay ahead of the write to the same address below, or EEPROM_SEEN would hold
    // EEPROM_VALUE.
    st.push_back(m68k_copy_w(0xFFA000, EEPROM_SEEN));
    st.push_back(m68k_write_w(0xFF8500, 0));
    st.push_back(m68k_write_w(0xFFA000, EEPROM_VALUE));
    m.level_steps[1] = {m68k_write_w(0xFF83C0, 0), m68k_copy_w(0xFF9000, SPECIAL)};
    m.level_steps[2] = {m68k_copy_w(0xFF9800, ANSWER)};
    // Level 3 joins level 1's acknowledge and level 2's answer read; it leaves SPECIAL alone.
    m.level_steps[3] = {m68k_write_w(0xFF83C0, 0), m68k_copy_w(0xFF9800, ANSWER)};
    if (s.all_pens) {
        // Entries 32-47 get a different green per pen, so a pixel's colour tells its pen: pen 5 is
        // 0xFD40.
        for (int p = 0; p < 16; p++) st.push_back(m68k_write_w(colour(32 + p), all_pens_word(p)));
        st.push_back(m68k_block_w(tile(ALL_PENS_Y / 8, ALL_PENS_X / 8), {0x0012, 6}));
    }
    if (s.relink) {
        // Words a and b swap through t at an interrupt, then a goes to the link register. Starting
        // from 0 and 2, the first interrupt writes 2, the next 0. Levels 1 and 3 both need the
        // steps, as both serve the scanline interrupt.
        const uint32_t a = RAM + 0x110, b = RAM + 0x112, t = RAM + 0x114;
        // Linked to itself, so it is reached only when the link register starts the chain at 2.
        st.push_back(m68k_block_w(OBJECTS + 16, {uint16_t(((512 - OBJECT_Y - 16) & 0x3FF) << 6), 1, 2,
                                                 uint16_t((RELINK_X << 6) | 1)}));
        st.push_back(m68k_write_w(a, 0));
        st.push_back(m68k_write_w(b, 2));
        for (int level : {1, 3})
            for (const M68kStep& step : {m68k_copy_w(a, t), m68k_copy_w(b, a), m68k_copy_w(t, b), m68k_copy_w(a, 0xFF8380)})
                m.level_steps[size_t(level)].push_back(step);
    }
    return m;
}
std::vector<uint8_t> sound_program(const Scene& s) {
    return jsa_sound_program([&](M6502Emitter& e) {
        if (s.ym2151) ym2151_tone(e);
        if (s.pokey) pokey_tone(e);
    });
}

}  // namespace

RegionImages regions(const char* game_name, const Scene& scene) {
    const GameEntry* game = find(game_name);
    RegionImages images = blank_regions(game);
    images[0x81] = build_m68k_scene(main_scene(scene), 0x80000);
    images[0x82] = sound_program(scene);
    encode_gfx_set(images, game, 0, [](int code, int x, int y) -> uint8_t {
        switch (code) {
            case 2: return 2;
            case 3: return 3;
            case 4: return x < 4 ? 9 : 2;
            case 5: return 9;
            // Pixel (3, 1) gets pen 3 + 8 = 11; two neighbouring rows together show all 16 pens.
            case 6: return uint8_t(x + 8 * (y & 1));
            default: return 0;
        }
    });
    encode_gfx_set(images, game, 1, [](int code, int, int) -> uint8_t { return code == 1 ? 5 : 0; });
    encode_gfx_set(images, game, 2, [](int code, int, int) -> uint8_t { return code == 1 ? 1 : 0; });
    return images;
}

}  // namespace vt::toobin
