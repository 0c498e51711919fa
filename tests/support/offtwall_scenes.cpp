/*
 * Builds the 68000 program, the 6502 sound program and the tile graphics of one scene. The scene
 * function lists writes and early readbacks as ordered steps, then has the setup hook call two
 * routines by absolute address. The regions function assembles that list and afterwards patches
 * the routines and marker words into the ROM at those fixed places.
 */
#include "offtwall_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "atari_sound_program.h"
#include "m6502_emitter.h"
#include "m68000_emitter.h"
#include "z80_board_scene.h"

namespace vt::offtwall {

namespace {

constexpr uint32_t PALETTE = 0x3E0000, PF_RAM = 0x3F4000, MO_RAM = 0x3FD000;
// The setup hook jumps to these addresses and put_words places the routines there, so both must
// use the same constants.
constexpr uint32_t READ_COUNT_AT = 0x99F8, READ_REPLY_AT = 0x37100;

// Stores words high byte first, the 68000's order, from `at` upwards. The ROM must already be long
// enough.
void put_words(std::vector<uint8_t>& rom, uint32_t at, std::initializer_list<uint16_t> words) {
    for (uint16_t w : words) {
        rom[at] = uint8_t(w >> 8), rom[at + 1] = uint8_t(w);
        at += 2;
    }
}

std::vector<uint8_t> sound_program(const Scene& s) {
    M6502Emitter e(0x4000);
    sound_program_start(e);
    if (s.ym2151) ym2151_tone(e);
    return sound_program_end(e, {.answer = false});
}

}  // namespace

M68kBoardScene scene(const Scene& sc) {
    M68kBoardScene s;
    s.ram = RAM;
    s.tables = 0x10000;
    auto& st = s.steps;
    // Colours are two bytes and a colour code has 16 pens. Playfield colours start at 512, so code
    // 1 pen 1 is entry 529, at 0x3E0422.
    st.push_back(m68k_write_w(PALETTE + 2 * (512 + 16 + 1), 0x7C00));  // playfield colour 1 pen 1: red
    st.push_back(m68k_write_w(PALETTE + 2 * (256 + 16 + 1), 0x001F));  // object colour 1 pen 1: blue
    st.push_back(m68k_write_w(PALETTE + 2 * (256 + 16 + 2), 0x7FFF));  // pen 2: white
    for (int col = BLOCK_COL; col < BLOCK_COL + 4; col++) {
        // Tiles are stored by column, 64 to a column, so each four-word fill runs downwards.
        // Column 4, row 4 is at byte offset 0x208.
        const uint32_t at = uint32_t(col * 64 + BLOCK_ROW) * 2;
        st.push_back(m68k_fill_w(PF_RAM + 0x2000 + at, 0x0100, 4));
        st.push_back(m68k_fill_w(PF_RAM + at, 0x0001, 4));
    }
    // The vertical position is negated and kept to nine bits: 150 gives -166, which becomes 346,
    // and the finished word is 0xAD11.
    const uint16_t yfield = uint16_t((-OBJECT_Y - 16) & 0x1FF);
    st.push_back(m68k_block_w(MO_RAM, {0x0000, 0x0001, uint16_t((OBJECT_X << 7) | 1), uint16_t((yfield << 7) | 0x11)}));
    st.push_back(m68k_write_l(REPLY_VALUE_AT, REPLY_VALUE));
    // Heights 1 to 8 are stored less one in bits 4-6 of the entry's second word, so 8 becomes 0x70
    // and 6 becomes 0x50.
    for (size_t i = 0; i < sc.heights.size(); i++)
        st.push_back(m68k_write_w(LIST + 8 * uint32_t(i) + 2, uint16_t(((sc.heights[i] - 1) & 7) << 4)));
    // The count sits in the high byte, with a fixed low byte below it: four entries give 0x045A.
    st.push_back(m68k_write_w(COUNT, uint16_t(sc.heights.size() << 8 | 0x5A)));
    st.push_back(m68k_copy_w(COUNT, COUNT_SEEN_EARLY));
    st.push_back(m68k_copy_w(STATUS, STATUS_SEEN_EARLY));
    // This window read has to come before the rotation is picked, and the two window reads after
    // it must follow that step.
    st.push_back(m68k_copy_w(0x03E000, WINDOW_EARLY));
    st.push_back(m68k_copy_w(0x037EC6, RAM + 0x120));  // rotation 2
    st.push_back(m68k_copy_w(0x038000, WINDOW_0));
    st.push_back(m68k_copy_w(0x03D000, WINDOW_5000));
    s.setup = [](M68kEmitter& e) {
        e.jsr(M68kEmitter::absl(READ_COUNT_AT));
        e.jsr(M68kEmitter::absl(READ_REPLY_AT));
    };
    return s;
}

RegionImages regions(const char* game, const Scene& sc) {
    const int i = find_game(game);
    const GameEntry* entry = i >= 0 ? game_list[i] : nullptr;
    RegionImages images = blank_regions(entry);
    std::vector<uint8_t> rom = build_m68k_scene(scene(sc), 0x40000);
    // move.w COUNT,d0 / move.w d0,COUNT_SEEN / move.w STATUS,d0 / move.w d0,STATUS_SEEN / rts
    put_words(rom, READ_COUNT_AT, {0x3039, 0x003F, 0xDE42, 0x33C0, uint16_t(COUNT_SEEN >> 16), uint16_t(COUNT_SEEN),
                                   0x3039, 0x003F, 0xDF1E, 0x33C0, uint16_t(STATUS_SEEN >> 16), uint16_t(STATUS_SEEN),
                                   0x4E75});
    // move.l 03E000,d0 / move.l d0,REPLY_SEEN / rts
    put_words(rom, READ_REPLY_AT, {0x2039, 0x0003, 0xE000, 0x23C0, uint16_t(REPLY_SEEN >> 16), uint16_t(REPLY_SEEN),
                                   0x4E75});
    // Three different words, so a value read through the window tells which ROM address it came
    // from. They go in after the program is built, as they are patched into its image.
    put_words(rom, 0x3C000, {MARK_3C000});
    put_words(rom, 0x39000, {MARK_39000});
    put_words(rom, 0x3E000, {MARK_3E000});
    images[0x81] = rom;
    images[0x82] = sound_program(sc);
    // Tiles 1-4 pen 1, tile 1 with a pen-2 mark in its top-left 2 x 2; the
    // board complements these ROMs.
    encode_gfx_set(images, entry, 0, [](int code, int x, int y) -> uint8_t {
        if (code < 1 || code > 4) return 0;
        return code == 1 && x < 2 && y < 2 ? 2 : 1;
    });
    // Encoding has to be finished first, because this inverts the whole region, blank tiles
    // included.
    for (uint8_t& b : images[0x89]) b = uint8_t(~b);
    return images;
}

}  // namespace vt::offtwall
