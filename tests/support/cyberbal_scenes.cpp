/*
 * Turns a scene's three switches into ROM regions for either the two-screen or the one-screen
 * board. regions() picks a table of addresses by game name, and main_scene() turns it into 68000
 * steps, so one step list serves both boards. The two-screen board also gets a program for its
 * second 68000, which reads back what the first wrote to shared memory. The 6502 program and the
 * sample data follow the same choice of board.
 */
#include "cyberbal_scenes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/driver.h"
#include "atari_sound_program.h"
#include "m6502_emitter.h"
#include "m68000_board_scene.h"
#include "z80_board_scene.h"

namespace vt::cyberbal {
namespace {

const GameEntry* find(const char* name) {
    for (int i = 0; game_list[i]; i++)
        if (std::string(game_list[i]->name) == name) return game_list[i];
    return nullptr;
}

// Filled by position in regions(), so the field order must match both initialisers there. A 0 in
// palette1, block1 or release means the board has no such part, and main_scene() then leaves the
// steps out.
struct Layout {
    uint32_t ram;
    uint32_t palette0, palette1;  // palette1 0: none
    uint32_t block0, block1;      // each screen's video block; block1 0: none
    uint32_t eeprom, eeprom_enable;
    uint32_t sound_write;
    uint32_t release;             // 0: none
    uint32_t sound_read;
    int sound_level;
};

// Addresses are in bytes and entries are words, hence the factor 2: colour 16 pen 1 is word 257,
// at palette + 0x202. The tile block covers map rows 10 to 13, four tiles from column 5, because
// tiles are 16 pixels wide and 8 high.
void screen_steps(std::vector<M68kStep>& st, uint32_t palette, uint32_t block, uint16_t rgb, bool objects) {
    st.push_back(m68k_write_w(palette + 2 * 1, rgb));                // colour 0 pen 1
    st.push_back(m68k_write_w(palette + 2 * (16 * 16 + 1), BANK1_RGB));  // colour 16 (bank 1) pen 1
    st.push_back(m68k_write_w(palette + 2 * (1536 + 1), 0xFC00));    // object colour 0 pen 1
    for (int row = BLOCK_Y / 8; row < (BLOCK_Y + BLOCK_H) / 8; row++)
        st.push_back(m68k_fill_w(block + 2u * uint32_t(row * 64 + BLOCK_X / 16), 0x0001, BLOCK_W / 16));
    // Control words: vertical scroll showing map row s + 8 at line s + 8,
    // horizontal scroll 0 from row 0 on (bit 0 set: kept).
    for (int row = 0; row < 32; row++) {
        const uint32_t at = block + 0x2000 + 2u * uint32_t(row * 64);
        // Words 51 and 52 of a 64-word row carry the scroll, with the value in bits 7-15. 508 is
        // -4 in nine bits and gives 0xFE00; the vertical word runs from 0x0400 in row 0 to 0x8000
        // in row 31.
        st.push_back(m68k_write_w(at + 2 * 51, row == 0 ? uint16_t(508 << 7) : uint16_t(1)));
        st.push_back(m68k_write_w(at + 2 * 52, uint16_t(((8 * row + 8) & 0x1FF) << 7)));
    }
    if (!objects) return;
    // Object 0 (code 2, chains the next one 16 pixels right), object 1 (code
    // 2, its own x far away).
    const uint16_t y_word = uint16_t(((-OBJECT_Y - 8) & 0x1FF) << 7);
    // For OBJECT_Y 160 the y field is -168 in nine bits, 344, so the word is 0xAC00. For OBJECT_X
    // 200 the x word is 204 << 6 with bit 4 set, 0x3310.
    st.push_back(m68k_block_w(block + 0x3000, {0x0002, y_word, uint16_t(1 << 3), uint16_t(((OBJECT_X + 4) << 6) | 0x10),
                                               0x0002, y_word, uint16_t(1 << 3), uint16_t((500 + 4) << 6)}));
}

M68kBoardScene main_scene(const Layout& l, const Scene& s) {
    M68kBoardScene m;
    m.ram = l.ram;
    auto& st = m.steps;
    screen_steps(st, l.palette0, l.block0, SCREEN0_RGB, true);
    if (l.block1) screen_steps(st, l.palette1, l.block1, SCREEN1_RGB, false);
    st.push_back(m68k_write_w(SHARED_WORD, SHARED_VALUE));
    st.push_back(m68k_write_w(DROPPED_WORD, DROPPED_VALUE));
    // The cell is copied before the write below, so EEPROM_SEEN holds the old contents and not
    // EEPROM_VALUE.
    st.push_back(m68k_copy_w(l.eeprom + 2 * 16, l.ram + EEPROM_SEEN));
    // Comes right before the EEPROM write that it enables.
    st.push_back(m68k_write_w(l.eeprom_enable, 0));
    st.push_back(m68k_write_w(l.eeprom + 2 * 16, EEPROM_VALUE));
    st.push_back(m68k_write_w(l.sound_write, 0x4200));
    // Last of the steps, so the shared words are already written when CPU 2 is let go to copy
    // them.
    if (l.release && s.release) st.push_back(m68k_write_w(l.release, 0));
    // The answer is fetched in the handler of the board's sound level, 1 with two screens and 3
    // with one. Level 1 is therefore free for the vblank acknowledgement on the one-screen board.
    m.level_steps[size_t(l.sound_level)] = {m68k_copy_w(l.sound_read, l.ram + ANSWER)};
    if (l.sound_level == 3) m.level_steps[1] = {m68k_write_w(0xFD6000, 0)};  // the one-screen board's vblank
    return m;
}

M68kBoardScene extra_scene() {
    M68kBoardScene m;
    m.ram = RAM2;
    m.steps = {m68k_copy_w(SHARED_WORD, SHARED_SEEN), m68k_copy_w(DROPPED_WORD, DROPPED_SEEN)};
    m.level_steps[1] = {m68k_write_w(0xFC0000, 0)};
    return m;
}

// Setup runs with IRQs masked, then the CPU idles and the handlers do the rest. The NMI handler
// sends the command byte back unchanged, so a command of 0x42 is answered with 0x42.
std::vector<uint8_t> sound_program(const Scene& s, bool two_screen) {
    M6502Emitter e(0x4000);
    e.label("reset");
    e.sei();
    e.ldx_imm(0xFF);
    e.txs();
    if (!two_screen) {
        e.lda_imm(0xFF);
        e.sta_abs(0x2A06);  // the JSA's volumes at full
    }
    if (s.ym2151) ym2151_tone(e);
    if (s.samples) {
        if (two_screen) {
            e.lda_imm(5);
            e.sta_abs(0x2800);  // the sample player's effect 5
        } else {
            e.lda_imm(0x81);
            e.sta_abs(0x2A00);  // OKIM6295 sample 1
            e.lda_imm(0x10);
            e.sta_abs(0x2A00);
        }
    }
    e.cli();
    e.label("idle");
    e.jmp("idle");
    e.label("nmi");
    // An NMI cannot be masked and may land between a load and its store in the setup code, so A
    // has to be kept.
    e.pha();
    e.lda_abs(two_screen ? 0x2C00 : 0x2802);
    e.sta_abs(two_screen ? 0x2804 : 0x2A02);
    e.pla();
    e.rti();
    e.label("irq");
    e.pha();
    // The PLA below drops the value read; the read matters only for its effect on the board.
    e.lda_abs(two_screen ? 0x2802 : 0x2806);
    e.pla();
    e.rti();
    return sound_rom(e);
}

void put_be(std::vector<uint8_t>& image, uint32_t at, uint16_t word) {
    image[at] = uint8_t(word >> 8);
    image[at + 1] = uint8_t(word);
}

}  // namespace

RegionImages regions(const char* name, const Scene& scene) {
    const GameEntry* game = find(name);
    RegionImages images = blank_regions(game);
    // A name other than cyberb2p is taken as a two-screen game.
    const bool two_screen = std::string(name) != "cyberb2p";
    const Layout l = two_screen
                         ? Layout{RAM0, 0xFEC000, 0xFE8000, 0xFF4000, 0xFF0000, 0xFC0000, 0xFD0000, 0xFD8000, 0xFD6000, 0xFC8000, 1}
                         : Layout{RAM_B2P, 0xFCA000, 0, 0xFF0000, 0, 0xFC8000, 0xFD0000, 0xFD8000, 0, 0xFC6000, 3};
    images[0x81] = build_m68k_scene(main_scene(l, scene), images[0x81].size());
    if (two_screen) images[0x83] = build_m68k_scene(extra_scene(), images[0x83].size());
    images[0x82] = sound_program(scene, two_screen);
    encode_gfx_set(images, game, 0, [](int code, int, int) -> uint8_t { return code == 1 ? 1 : 0; });
    encode_gfx_set(images, game, 1, [](int code, int, int) -> uint8_t { return code == 2 ? 1 : 0; });
    if (two_screen) {
        // Effect 5: three frames (codes 7 and 9 by turns) from 0x10000 to the
        // left output, passes 0 (65,536).
        std::vector<uint8_t>& sound = images[0x84];
        // The table has one word per effect, so entry 5 is at 0x1E34 and points to the record at
        // 0x2100.
        put_be(sound, 0x1E2A + 2 * 5, 0x2100);
        const uint16_t record[11] = {1, 0x0000, 1, 3 * 26, 0, 0, 0, 0, 0x0001, 0x1005, 0};
        for (uint32_t i = 0; i < 11; i++) put_be(sound, 0x2100 + 2 * i, record[i]);
        // A frame is 13 words, 26 bytes, so frame 1 starts at 0x1001A. Word 0 of a frame is not
        // written here; odd words get 0x7777 and even ones 0x9999.
        for (uint32_t f = 0; f < 3; f++)
            for (uint32_t w = 1; w < 13; w++) put_be(sound, 0x10000 + 26 * f + 2 * w, (w & 1) ? 0x7777 : 0x9999);
    } else {
        std::vector<uint8_t>& samples = images[0x92];
        const uint32_t start = 0x400, end = 0x13FF;
        // Sample 1's entry follows the eight bytes of entry 0: start 00 04 00, end 00 13 FF. The
        // end is inclusive, so the burst is 4,096 bytes long.
        const uint8_t entry[6] = {uint8_t(start >> 16), uint8_t(start >> 8), uint8_t(start),
                                  uint8_t(end >> 16),   uint8_t(end >> 8),   uint8_t(end)};
        for (int i = 0; i < 6; i++) samples[8 + size_t(i)] = entry[i];
        // Eight bytes of falling ADPCM steps (nibble F) alternate with eight of rising ones
        // (nibble 7), which makes an audible wave.
        for (uint32_t a = start; a <= end; a++) samples[a] = (a & 8) ? 0x77 : 0xFF;
    }
    return images;
}

}  // namespace vt::cyberbal
