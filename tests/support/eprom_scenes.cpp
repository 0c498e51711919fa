/*
 * Assembles the ROM images of a board with two 68000s and a 6502 sound processor. regions looks
 * the game up by name, builds one program per processor, and encodes graphics whose solid pens
 * match the palette entries main_scene writes. The two 68000 programs meet in shared RAM:
 * extra_scene writes a mark there, which main_scene copies out in its level 4 interrupt steps.
 */
#include "eprom_scenes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/driver.h"
#include "atari_sound_program.h"
#include "m6502_emitter.h"
#include "m68000_board_scene.h"
#include "z80_board_scene.h"

namespace vt::eprom {
namespace {

constexpr uint32_t PALETTE = 0x3E0000, PF_CODE = 0x3F0000, OBJECTS = 0x3F2000, ALPHA_RAM = 0x3F4000,
                   PF_COLOUR = 0x3F8000;

// Walks game_list up to its null end marker and returns null for an unknown name, so regions needs
// a name that is in the list.
const GameEntry* find(const char* name) {
    for (int i = 0; game_list[i]; i++)
        if (std::string(game_list[i]->name) == name) return game_list[i];
    return nullptr;
}

uint32_t colour(int entry) { return PALETTE + 2u * uint32_t(entry); }
// Playfield cells run down the columns, 64 rows to each and two bytes per cell: column 10, row 10
// is at 2 * (640 + 10) = 1300.
uint32_t tile(int col, int row) { return 2u * uint32_t(col * 64 + row); }

uint16_t word2(int x, int priority, int c) { return uint16_t((x << 7) | (priority << 4) | c); }
// The vertical field holds the negated bottom edge, modulo 512. For y 80, w 4, h 2: -96 & 0x1FF =
// 0x1A0, shifted to 0xD000, plus sizes less one, giving 0xD031.
uint16_t word3(int y, int w, int h) {
    return uint16_t((((-y - 8 * h) & 0x1FF) << 7) | ((w - 1) << 4) | (h - 1));
}

M68kBoardScene main_scene(const Scene& s) {
    M68kBoardScene m;
    m.ram = RAM;
    auto& st = m.steps;
    // Below the top nibble come red, green and blue, so 0xF0F0 is the header's F13, 0x00FF00.
    // Entries are a base plus 16 * colour + pen: 0x2D2 is 0x200 + 16 * 13 + 2.
    st.push_back(m68k_write_w(colour(0), 0xF00F));
    st.push_back(m68k_write_w(colour(1), 0xFFFF));
    st.push_back(m68k_write_w(colour(0x115), 0xFF0F));  // object colour 1 pen 5
    st.push_back(m68k_write_w(colour(0x125), 0xFFFF));  // object colour 2 pen 5
    st.push_back(m68k_write_w(colour(0x2D2), 0xF0F0));  // field 13 pen 2
    st.push_back(m68k_write_w(colour(0x2E2), 0xF0FF));  // field 14
    st.push_back(m68k_write_w(colour(0x2F2), 0xFFF0));  // field 15
    st.push_back(m68k_write_w(colour(0x202), 0xF00F));  // field 0
    const int fields[4] = {13, 14, 15, 0};
    for (int i = 0; i < 4; i++) {
        const int col = FIELD_X / 8 + i;
        st.push_back(m68k_fill_w(PF_CODE + tile(col, 10), 0x0100, 2));
        st.push_back(m68k_fill_w(PF_COLOUR + tile(col, 10), uint16_t(fields[i] << 8), 2));
    }
    st.push_back(m68k_block_w(OBJECTS, {0x0001, 0x0001, word2(OBJECT_X, s.priority, 1), word3(OBJECT_Y, 4, 2),
                                        0x0001, 0x0001, word2(SECOND_X, 3, 2), word3(SECOND_Y, 2, 1)}));
    st.push_back(m68k_write_w(ALPHA_RAM + 2 * (64 + 10), 0x0001));
    st.push_back(m68k_write_w(ALPHA_RAM + 2 * (64 + 12), 0x8000));
    st.push_back(m68k_write_w(0x360030, SOUND_COMMAND));
    // The copy has to precede the write of EEPROM_VALUE, or EEPROM_SEEN would show the new word
    // instead of the earlier contents.
    st.push_back(m68k_copy_w(0x0E0000, EEPROM_SEEN));
    st.push_back(m68k_write_w(0x1F0000, 0));
    st.push_back(m68k_write_w(0x0E0000, EEPROM_VALUE));
    m.level_steps[4] = {m68k_write_w(0x360000, 0), m68k_copy_w(EXTRA_MARK, MARK_SEEN)};
    m.level_steps[6] = {m68k_copy_w(0x260030, ANSWER)};
    return m;
}

M68kBoardScene extra_scene() {
    M68kBoardScene m;
    m.ram = EXTRA_RAM;
    // Interrupt mask 7 holds off levels 1 to 6, so this scene needs no level_steps.
    m.idle_sr = 0x2700;
    m.steps = {m68k_write_w(EXTRA_MARK, 0xC1C1), m68k_copy_w(EXTRA_FROM, EXTRA_TO)};
    return m;
}
std::vector<uint8_t> sound_program(const Scene& s) {
    return jsa_sound_program([&](M6502Emitter& e) {
        if (s.ym2151) ym2151_tone(e);
        if (s.speech) {
            const uint8_t bytes[] = {0x60, 0xA5, 0x5A, 0xC3, 0x3C, 0x96, 0x69, 0xA5, 0x5A,
                                     0xC3, 0x3C, 0x96, 0x69, 0xA5, 0x5A, 0x33};
            for (uint8_t b : bytes) {
                e.lda_imm(b);
                // With the data byte already in place, writing 0 and then 2 to 0x2A04 gives one
                // low-to-high pulse of bit 1 per byte.
                e.sta_abs(0x2A00);
                e.lda_imm(0x00);
                e.sta_abs(0x2A04);
                e.lda_imm(0x02);
                e.sta_abs(0x2A04);
            }
        }
    });
}

}  // namespace

RegionImages regions(const char* name, const Scene& scene) {
    const GameEntry* game = find(name);
    RegionImages images = blank_regions(game);
    images[0x81] = build_m68k_scene(main_scene(scene), 0xA0000);
    images[0x82] = build_m68k_scene(extra_scene(), 0x80000);
    images[0x83] = sound_program(scene);
    // Codes 1-8 share pen 5 because the larger object is 4 by 2 tiles; code 0x100 is the playfield
    // tile.
    encode_gfx_set(images, game, 0, [](int code, int, int) -> uint8_t {
        return code == 0x100 ? 2 : (code >= 1 && code <= 8) ? 5 : 0;
    });
    // Must stay after the encoding of set 0, which would otherwise overwrite the inverted bytes.
    for (uint8_t& b : images[0x89]) b = uint8_t(~b);  // the board complements these ROMs
    encode_gfx_set(images, game, 1, [](int code, int, int) -> uint8_t { return code == 1 ? 1 : 0; });
    return images;
}

}  // namespace vt::eprom
