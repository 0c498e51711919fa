/*
 * Builds the ROM images for a scene run by two 68000s and a 6502. main_scene and extra_scene list
 * bus writes and copies as steps, build_m68k_scene turns each list into a program image, and
 * regions joins these with the sound program, the encoded graphics and, where the region is large
 * enough, an ADPCM phrase. The codes main_scene puts in RAM must match the pens regions draws:
 * playfield tile 5 and object codes 1 and 2 have non-zero pens, while code 4 of the right strip is
 * blank.
 */
#include "thunderj_scenes.h"

#include <algorithm>
#include <initializer_list>

#include "core/driver.h"
#include "atari_sound_program.h"
#include "m6502_emitter.h"
#include "z80_board_scene.h"

namespace vt::thunderj {

namespace {

constexpr uint32_t PALETTE = 0x3E0000, PF2 = 0x3F0000, PF = 0x3F2000, COLOURS = 0x3F4000, MO = 0x3F6000,
                   ALPHA = 0x3F8000, VIDEO_CONTROL = 0x3EFFC0, LATCH = 0x360010;

// Playfield maps run down the columns, 64 rows to each: column 5, row 5 is word 325, so PF gives
// 0x3F228A. The alphanumerics address in main_scene counts along rows instead, so it can't use
// this helper.
uint32_t cell(uint32_t base, int col, int row) { return base + 2u * uint32_t(col * 64 + row); }
uint32_t colour(int entry) { return PALETTE + 2u * uint32_t(entry); }

// One 8 x 8 object entry: code, priority, colour 1, strip bit, raw x, top y.
std::vector<uint16_t> object(uint16_t code, int priority, bool strip, int x, int y, uint16_t link) {
    // The field is the negated y less the 8-pixel height, in 9 bits: y 40 gives -48 & 0x1FF = 464.
    // x isn't masked, so it must stay within 0-511.
    const uint16_t yfield = uint16_t((-y - 8) & 0x1FF);
    return {link, code, uint16_t((x << 7) | (strip ? 0x40 : 0) | (priority << 4) | 1), uint16_t(yfield << 7)};
}

M68kBoardScene main_scene(const Scene& sc) {
    M68kBoardScene s;
    s.ram = RAM;
    auto& st = s.steps;
    // A 68000 byte write to an even address carries only the upper half of the word; sc.latch is
    // unused in this case.
    if (sc.latch_upper_only) st.push_back(m68k_write_b(LATCH, 0x00));
    else st.push_back(m68k_write_w(LATCH, sc.latch));
    st.push_back(m68k_copy_w(0x260012, PORT2_CPU0));
    st.push_back(m68k_write_w(colour(768 + 16 + 3), 0x7C00));         // first playfield colour 1: pen 3 red
    st.push_back(m68k_write_w(colour(768 + 16 + 9), 0x03E0));         // pen 9 green
    st.push_back(m68k_write_w(colour(256 + 16 + 1), 0x001F));         // object colour 1 pen 1 blue
    st.push_back(m68k_write_w(colour(256 + 1024 + 16 + 1), 0x7C1F));  // the same in bank 1: magenta
    st.push_back(m68k_write_w(colour(512 + 1024 + 16), 0x7FE0));      // second playfield colour 1 pen 0, bank 1
    st.push_back(m68k_write_w(colour(0), 0xFFFF));                    // alphanumerics colour 0 pen 0: white
    for (int row : {ROW_P0, ROW_P1, ROW_P3}) {
        st.push_back(m68k_write_w(cell(COLOURS, TILE_COL, row), 0x0021));  // colour 1, priority 2
        st.push_back(m68k_write_w(cell(PF, TILE_COL, row), 0x0005));
    }
    // One colour word serves both playfields: the low byte is the first's, as in the loop above,
    // and the high byte the second's.
    st.push_back(m68k_write_w(cell(COLOURS, PF2_COL, PF2_ROW), 0x0100));
    st.push_back(m68k_write_w(ALPHA + 2u * uint32_t(ALPHA_ROW * 64 + ALPHA_COL), 0x8000));
    // Objects linked 0 -> 1 -> 2 -> 3 -> 4 (4 links to itself).
    std::vector<uint16_t> objects;
    auto add = [&](const std::vector<uint16_t>& o) { objects.insert(objects.end(), o.begin(), o.end()); };
    add(object(1, 0, false, TILE_COL * 8, ROW_P0 * 8, 1));
    add(object(1, 1, false, TILE_COL * 8, ROW_P1 * 8, 2));
    add(object(1, 3, false, TILE_COL * 8, ROW_P3 * 8, 3));
    // Both halves link to 4 because their order can swap: the one stored at index 3 leads on to 4,
    // and the one at index 4 ends the chain.
    const std::vector<uint16_t> left = object(2, 0, true, STRIP_LEFT_RAW, STRIP_Y, 4);
    const std::vector<uint16_t> right = object(4, 0, true, STRIP_RIGHT, STRIP_Y, 4);
    add(sc.strip_right_first ? right : left);
    add(sc.strip_right_first ? left : right);
    st.push_back(m68k_block_w(MO, objects));
    if (sc.tile_bank) st.push_back(m68k_write_w(VIDEO_CONTROL + 20, 0x0000));  // bit 10 clear: bank 1
    (void)PF2;
    return s;
}

M68kBoardScene extra_scene() {
    M68kBoardScene s;
    s.ram = SHARED;
    s.steps = {m68k_copy_w(0x260012, PORT2_CPU1), m68k_copy_w(0x060000, ROM_060000_CPU1)};
    return s;
}

std::vector<uint8_t> sound_program(bool oki) {
    M6502Emitter e(0x4000);
    sound_program_start(e);
    if (oki) {
        for (uint8_t v : {uint8_t(0x81), uint8_t(0x10)}) {  // phrase 1 on voice 0
            e.lda_imm(v);
            e.sta_abs(0x2A00);
        }
    } else {
        ym2151_tone(e);
    }
    return sound_program_end(e, {.answer = false});
}

}  // namespace

RegionImages regions(const Scene& sc) {
    const int i = find_game("thunderj");
    const GameEntry* entry = i >= 0 ? game_list[i] : nullptr;
    RegionImages images = blank_regions(entry);
    std::vector<uint8_t> main = build_m68k_scene(main_scene(sc), 0xA0000);
    main[0x60000] = uint8_t(MARK_060000 >> 8), main[0x60001] = uint8_t(MARK_060000);
    images[0x81] = main;
    images[0x82] = build_m68k_scene(extra_scene(), 0x80000);
    images[0x83] = sound_program(sc.oki);
    // Playfield tile 5: left half pen 3, right half pen 9; objects 1 and 2 pen 1.
    encode_gfx_set(images, entry, 0, [](int code, int x, int) -> uint8_t { return code == 5 ? (x < 4 ? 3 : 9) : 0; });
    encode_gfx_set(images, entry, 1, [](int code, int, int) -> uint8_t { return code == 1 || code == 2 ? 1 : 0; });
    // This must follow both encode_gfx_set calls, or the pixels would stay uncomplemented.
    for (uint32_t r : {0x89u, 0x8Au})
        for (uint8_t& b : images[r]) b = uint8_t(~b);  // the board complements these ROMs
    // Phrase 1: 0x400-0xFFF of alternating nibbles.
    std::vector<uint8_t>& samples = images[0x92];
    if (samples.size() >= 0x1000) {
        // Table entries take 8 bytes, so phrase 1 is at offset 8: start 0x000400, end 0x000FFF,
        // high byte first.
        const uint8_t entry[6] = {0, 0x04, 0x00, 0, 0x0F, 0xFF};
        std::copy(entry, entry + 6, samples.begin() + 8);
        for (uint32_t a = 0x400; a <= 0xFFF; a++) samples[a] = (a & 8) ? 0x77 : 0xFF;
    }
    return images;
}

}  // namespace vt::thunderj
