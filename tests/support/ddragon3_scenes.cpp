/*
 * Supplies 68000 step lists for palette, layers and sprites, a sound program, and the graphics
 * they draw with. Callers start from base_steps(), which clears the layers, append cells and
 * sprites, and pass the scene to images(), which assembles the regions. The sound Z80 reports
 * through counters and bytes in its RAM, so its handlers and its main loop share those addresses
 * with the tests. showcase() is a ready-made scene that uses the same helpers.
 */
#include "ddragon3_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "z80_board_scene.h"
#include "z80_emitter.h"

namespace vt::ddragon3 {

// The 768 colours are all different: red follows the low five bits of c (3 is odd, so no two
// clash), green bits 3-7 and blue the rest. Blue starts at 8, so none is black. Colour 300 has red
// 4, green 5 and blue 10, which gives 0x28A4.
uint16_t colour_word(uint32_t c) {
    const uint32_t r = (c * 3) & 31, g = (c >> 3) & 31, b = 8 + (c >> 7);
    return static_cast<uint16_t>(b << 10 | g << 5 | r);
}

// Each five-bit part is widened to eight by repeating its top three bits below it, so 31 becomes
// 255. Colour 300 is 0x212952.
uint32_t colour_rgb(uint32_t c) {
    const uint16_t w = colour_word(c);
    auto e = [](uint32_t v) { return ((v & 31) << 3) | ((v & 31) >> 2); };
    return e(w) << 16 | e(w >> 5) << 8 | e(w >> 10);
}

// These steps have to run before any cell or sprite steps, since the fills overwrite both layers
// and the sprite RAM. Only the palette and sprite addresses differ for ctribe.
std::vector<M68kStep> base_steps(bool ctribe) {
    std::vector<uint16_t> palette(768);
    for (uint32_t c = 0; c < 768; c++) palette[c] = colour_word(c);
    return {m68k_block_w(ctribe ? 0x100000 : 0x140000, palette), m68k_fill_w(0x080000, 0, 0x800),
            m68k_fill_w(0x082000, 1, 0x400), m68k_fill_w(ctribe ? 0x081000 : 0x180000, 0, 0x800)};
}

// A cell is two words, attribute then code, in rows of 32: column 3 of row 9 is at 0x08048C.
std::vector<M68kStep> fg_cell(int col, int row, uint16_t attr, uint16_t code) {
    const uint32_t at = 0x080000 + 4 * uint32_t(col + 32 * row);
    return {m68k_write_w(at, attr), m68k_write_w(at + 2, code)};
}

std::vector<M68kStep> bg_cell(int col, int row, uint16_t word) {
    return {m68k_write_w(0x082000 + 2 * uint32_t(col + 32 * row), word)};
}

// An entry takes eight words. Positions keep only their low eight bits, and the code is split over
// two words: 0x123 goes out as 0x23 and 0x01.
std::vector<M68kStep> sprite(int index, int x, int y, uint16_t attr, uint16_t code, uint16_t colour, bool ctribe) {
    return {m68k_block_w((ctribe ? 0x081000 : 0x180000) + 16 * uint32_t(index),
                         {static_cast<uint16_t>(y & 0xFF), attr, static_cast<uint16_t>(code & 0xFF),
                          static_cast<uint16_t>(code >> 8), colour, static_cast<uint16_t>(x & 0xFF), 0, 0})};
}

namespace {

// Overwrites HL, so the interrupt handlers save it first.
void count_word(Z80Emitter& z, uint16_t at) {
    z.ld_hl_mem(at);
    z.inc_hl();
    z.ld_mem_hl(at);
}

std::vector<uint8_t> sound_program(const SoundOptions& o) {
    Z80Emitter z(0);
    // Writes the register number, then its value, and leaves A changed.
    auto opm = [&](uint8_t r, uint8_t v) {
        z.ld_a_n(r);
        z.ld_mem_a(0xC800);
        z.ld_a_n(v);
        z.ld_mem_a(0xC801);
    };
    z.di();
    z.ld_sp_nn(0xC7F0);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    count_word(z, SOUND_IRQS);
    // The timer flag has to be cleared before EI, or the same interrupt would be taken again on
    // return.
    opm(0x14, 0x15);  // reset and keep timer A running
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.ld_a_mem(0xE000);
    z.ld_mem_a(SOUND_COMMAND);
    count_word(z, SOUND_NMIS);
    z.pop_hl();
    z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(SOUND_NMIS);
    z.ld_mem_hl(SOUND_IRQS);
    // A 16-bit store, so it clears SOUND_COMMAND and the SOUND_STATUS byte after it.
    z.ld_mem_hl(SOUND_COMMAND);
    // Selected before the sample starts, so that the phrase is looked up in the chosen bank; -1
    // leaves the bank register untouched.
    if (o.oki_bank >= 0) {
        z.ld_a_n(static_cast<uint8_t>(o.oki_bank));
        z.ld_mem_a(0xE800);
    }
    if (o.sample) {
        // The first byte picks phrase 1 and the second starts it on the first voice at full
        // volume.
        z.ld_a_n(0x81);
        z.ld_mem_a(0xD800);
        z.ld_a_n(0x10);
        z.ld_mem_a(0xD800);
    }
    if (o.tone) {
        // Channel 0, all four slots summed; only M1 sounds: a sine at A4.
        opm(0x20, 0xC7);
        // The slots' registers lie 8 apart. Total level 0x00 is loudest and 0x7F silent, which
        // leaves only slot 0 to be heard.
        for (uint8_t slot = 0; slot < 32; slot += 8) {
            opm(static_cast<uint8_t>(0x40 + slot), 0x01);
            opm(static_cast<uint8_t>(0x60 + slot), slot == 0 ? 0x00 : 0x7F);
            opm(static_cast<uint8_t>(0x80 + slot), 0x1F);
            opm(static_cast<uint8_t>(0xA0 + slot), 0x00);
            opm(static_cast<uint8_t>(0xC0 + slot), 0x00);
            opm(static_cast<uint8_t>(0xE0 + slot), 0x0F);
        }
        opm(0x28, 0x4A);
        opm(0x30, 0x00);
        // The key-on comes last, once pitch and envelope are set; bit 3 keys M1 alone.
        opm(0x08, 0x08);
    }
    opm(0x10, 0x00);  // timer A period
    opm(0x11, 0x00);
    opm(0x14, 0x15);  // load, enable IRQ, reset
    z.ei();
    z.label("loop");
    z.halt();
    // HALT ends after each interrupt, and the status is then ORed into memory, so a voice bit seen
    // once stays set even after the sample has finished.
    z.ld_a_mem(0xD800);
    z.ld_hl_nn(SOUND_STATUS);
    z.byte(0xB6);  // OR (HL)
    z.ld_ihl_a();
    z.jr("loop");
    std::vector<uint8_t> rom = z.image();
    rom.resize(0x10000, 0);
    return rom;
}

// Encodes only the first count elements by giving a copy of the entry a shortened layout; the
// driver's own tables are not changed. The local layout must outlive the encoding call, because
// the copied entry points to it.
void encode_range(RegionImages& im, const GameEntry* g, int set, uint32_t count, const PenFunction& pen) {
    const GraphicsDecodeEntry& e = g->drv->gfxdecodeinfo[set];
    GraphicsLayout l = *e.layout;
    l.total = std::min(l.total, count);
    GraphicsDecodeEntry cut = e;
    cut.layout = &l;
    encode_graphics_set(im[uint32_t(e.region)], cut, pen);
}

// One OKIM6295 sample (number 1) in a bank at `base` (addresses count
// from the bank).
void put_oki_sample(std::vector<uint8_t>& s, uint32_t base) {
    // The table entry says 0x400 to 0x13FF, counted from the bank, so with base 0x40000 the data
    // lies at 0x40400 to 0x413FF.
    const uint8_t entry[] = {0x00, 0x04, 0x00, 0x00, 0x13, 0xFF};
    for (int i = 0; i < 6; i++) s[base + 8 + i] = entry[i];
    for (uint32_t a = base + 0x400; a < base + 0x1400; a++) s[a] = ((a >> 4) & 1) ? 0x77 : 0xFF;
}

}  // namespace

RegionImages images(const char* game, M68kBoardScene scene, const SoundOptions& sound) {
    const GameEntry* g = game_list[find_game(game)];
    RegionImages im = blank_regions(g);
    // A scene that leaves ram at 0 gets the board's default, set in the by-value copy.
    if (scene.ram == 0) scene.ram = RAM;
    im[MEMREGION_CPU1] = build_m68k_scene(scene, im[MEMREGION_CPU1].size());
    im[MEMREGION_CPU2] = sound_program(sound);
    std::vector<uint8_t>& s = im[MEMREGION_SOUND1];
    if (s.size() >= 0x80000) put_oki_sample(s, 0x40000);
    // Elements 64 to 4095 stay at pen 0 between the two patterned groups; element 4096 is pen 15
    // and element 5 is pen 5.
    encode_range(im, g, 0, 4096 + 64, [](int n, int, int) {
        if (n >= 4096) return static_cast<uint8_t>(15 - (n & 15));
        return static_cast<uint8_t>(n < 64 ? n & 15 : 0);
    });
    encode_range(im, g, 1, 64, [](int n, int x, int y) {
        if (n == 2) return static_cast<uint8_t>(1 + (y >= 8 ? 1 : 0) + (x >= 8 ? 2 : 0));
        return static_cast<uint8_t>(n & 15);
    });
    return im;
}

M68kBoardScene showcase() {
    M68kBoardScene s;
    s.ram = RAM;
    s.steps = base_steps();
    auto add = [&](const std::vector<M68kStep>& more) { s.steps.insert(s.steps.end(), more.begin(), more.end()); };
    // Fills 20 by 15 cells with elements 1 to 6 on diagonals, with the top four bits changing
    // every five columns: column 7 of row 3 gets 0x1005.
    for (int c = 0; c < 20; c++)
        for (int r = 0; r < 15; r++) add(bg_cell(c, r, static_cast<uint16_t>((1 + (c + r) % 6) | ((c / 5) & 15) << 12)));
    for (int i = 0; i < 8; i++) add(fg_cell(3 + 2 * i, 9, static_cast<uint16_t>(i | (i & 1) << 6), static_cast<uint16_t>(8 + i)));
    // Sprite 2 alone has bit 4 of its attribute set and uses the four-quadrant code 2; sprite 3
    // has attribute 0x61 and code 6.
    for (int i = 0; i < 6; i++)
        add(sprite(i, 40 + 45 * i, 40 + 10 * i, static_cast<uint16_t>(1 | (i % 4) << 5 | (i == 2 ? 0x10 : 0)),
                   static_cast<uint16_t>(i == 2 ? 2 : 3 + i), static_cast<uint16_t>(i + 1)));
    add({m68k_write_w(0x0C0004, 4), m68k_write_w(0x0C0006, 2)});
    return s;
}

}  // namespace vt::ddragon3
