/*
 * Produces 68000 steps, a sound Z80 program and ROM regions for two boards whose memory layouts
 * differ. Address helpers hide the layouts, so the cell, sprite and text steps work on either
 * board. A scene starts with the steps that fill the video memory and adds its own after them,
 * since a later write replaces an earlier one. The image builder then assembles both programs and
 * encodes the graphics, with expected colours coming from the same formula as the palette.
 */
#include "lastduel_scenes.h"

#include "core/driver.h"
#include "drivers/lastduel.h"
#include "core/romload.h"
#include "z80_board_scene.h"
#include "z80_emitter.h"

namespace vt::lastduel {

uint16_t colour_word(uint32_t c) {
    // Blue takes one of 3, 7, 11 or 15. c = 0x1A5 gives red 5, green 10 and blue 7, so the word is
    // 0x5A7F and its RGB 0x55AA77.
    const uint32_t r = c & 15, g = (c >> 4) & 15, b = 3 + 4 * ((c >> 8) & 3);
    return static_cast<uint16_t>(r << 12 | g << 8 | b << 4 | 0xF);
}

uint32_t colour_rgb(uint32_t c) {
    const uint16_t w = colour_word(c);
    return uint32_t((w >> 12) & 15) * 0x11 << 16 | uint32_t((w >> 8) & 15) * 0x11 << 8 | uint32_t((w >> 4) & 15) * 0x11;
}

uint8_t sprite_pen(int code, int, int y) {
    if (code == 0x234) return y < 5 ? 0 : y < 10 ? 1 : 9;
    return static_cast<uint8_t>(code & 15);
}

// Mad Gear counts down the columns, 32 rows each, with codes and attributes in separate blocks of
// 4096 bytes. Last Duel counts along rows of 64 cells, each a code word followed by its attribute
// word. Column 3, row 2 is thus at byte 196 on Mad Gear and 524 on Last Duel.
uint32_t Board::cell_code(bool foreground, int col, int row) const {
    const uint32_t base = foreground ? fg() : bg();
    if (madgear) return base + 2 * uint32_t(col * 32 + row);
    return base + 4 * uint32_t(row * 64 + col);
}

uint32_t Board::cell_attr(bool foreground, int col, int row) const {
    return madgear ? cell_code(foreground, col, row) + 4096 : cell_code(foreground, col, row) + 2;
}

std::vector<M68kStep> base_steps(const Board& b, uint16_t bg_code) {
    std::vector<uint16_t> palette(1024);
    for (uint32_t c = 0; c < 1024; c++) palette[c] = colour_word(c);
    std::vector<M68kStep> s = {m68k_block_w(b.palette(), palette), m68k_fill_w(b.text(), 0x0003, 4096)};
    if (b.madgear) {
        s.push_back(m68k_fill_w(b.fg(), 15, 2048));
        s.push_back(m68k_fill_w(b.fg() + 4096, 0, 2048));
        s.push_back(m68k_fill_w(b.bg(), bg_code, 2048));
        s.push_back(m68k_fill_w(b.bg() + 4096, bg_code & 15, 2048));
        // The fill covers 256 records of four words, so each record's x and y become 0x180.
        s.push_back(m68k_fill_w(b.sprites(), 0x0180, 1024));
    } else {
        // Code and attribute words alternate here, so the one value serves as both: 1 gives
        // element 1 with attribute 1.
        s.push_back(m68k_fill_w(b.bg(), bg_code, 8192));
    }
    return s;
}

std::vector<M68kStep> cell(const Board& b, bool foreground, int col, int row, uint16_t code, uint16_t attr) {
    return {m68k_write_w(b.cell_code(foreground, col, row), code), m68k_write_w(b.cell_attr(foreground, col, row), attr)};
}

std::vector<M68kStep> sprite(const Board& b, int index, uint16_t code, uint16_t attr, int x, int y) {
    // A record is 8 bytes, with y before x. The mask wraps negative positions into nine bits, so x
    // = -8 is stored as 0x1F8.
    return {m68k_block_w(b.sprites() + 8 * uint32_t(index),
                         {code, attr, static_cast<uint16_t>(y & 0x1FF), static_cast<uint16_t>(x & 0x1FF)})};
}

M68kStep text_cell(const Board& b, int col, int row, uint16_t word) {
    return m68k_write_w(b.text() + 2 * uint32_t(row * 64 + col), word);
}

namespace {

std::vector<uint8_t> sound_program(bool madgear, const SoundOptions& o, size_t size) {
    const uint16_t ram = sound_ram(madgear);
    const uint16_t ym0 = madgear ? 0xF000 : 0xE800, latch = madgear ? 0xF006 : 0xF800;
    Z80Emitter z(0);
    auto reg = [&](uint8_t r, uint8_t v) {
        z.ld_a_n(r);
        z.ld_mem_a(ym0);
        z.ld_a_n(v);
        z.ld_mem_a(static_cast<uint16_t>(ym0 + 1));
    };
    z.di();
    z.ld_sp_nn(static_cast<uint16_t>(ram + 0x400));
    z.jp("main");
    // In interrupt mode 1 the Z80 enters at 0x38. The timer flag must be cleared before EI, or the
    // chip's interrupt line would still be active and the routine would run again at once.
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.count_word(static_cast<uint16_t>(ram + 2));
    reg(0x27, 0x15);  // timer A: reset its flag, keep it running with its interrupt
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x100);
    z.label("main");
    z.im(1);
    // The count is cleared while interrupts are still off, so no timer interrupt is lost from it.
    z.ld_hl_nn(0);
    z.ld_mem_hl(static_cast<uint16_t>(ram + 2));
    if (madgear) {
        z.ld_a_n(1);
        z.ld_mem_a(0xF00A);
        z.ld_a_mem(0x8000);
        z.ld_mem_a(static_cast<uint16_t>(ram + 8));
        z.ld_a_mem(0xC000);
        z.ld_mem_a(static_cast<uint16_t>(ram + 9));
        z.ld_a_mem(0xCFFF);
        z.ld_mem_a(static_cast<uint16_t>(ram + 10));
        z.ld_a_n(0);
        z.ld_mem_a(0xF00A);
        z.ld_a_mem(0xC000);
        z.ld_mem_a(static_cast<uint16_t>(ram + 11));
        if (o.oki_sample) {
            z.ld_a_n(0x81);  // sample 1
            z.ld_mem_a(0xF004);
            z.ld_a_n(0x10);  // on voice 0, full volume
            z.ld_mem_a(0xF004);
        }
    }
    // Registers 0x24 and 0x25 hold timer A's value, where 0 is the longest period. They are set
    // before 0x27 starts the timer.
    reg(0x24, 0);
    reg(0x25, 0);
    reg(0x27, 0x15);
    // With the coarse period at 0, the tone period is just the command byte that the loop writes
    // to register 0.
    reg(1, 0);
    reg(7, o.tone ? 0x3E : 0x3F);
    reg(8, o.tone ? 0x0F : 0x00);
    z.ei();
    z.label("loop");
    z.ld_a_mem(latch);
    z.ld_mem_a(static_cast<uint16_t>(ram + 4));
    z.byte(0x47);  // LD B,A
    // Interrupts stay off between selecting register 0 and writing its value. Otherwise the timer
    // routine could select 0x27 in between, and the command would land there.
    z.di();
    z.ld_a_n(0);
    z.ld_mem_a(ym0);
    z.byte(0x78);  // LD A,B
    z.ld_mem_a(static_cast<uint16_t>(ym0 + 1));
    z.ei();
    z.jr("loop");
    std::vector<uint8_t> rom = z.image();
    // The result replaces the whole region, so it is padded to the region's full size.
    rom.resize(size, 0);
    return rom;
}

}  // namespace

RegionImages images(const char* game, M68kBoardScene scene, const SoundOptions& sound) {
    const GameEntry* g = game_list[find_game(game)];
    // The test is on the driver, not the name, so each game that uses this driver gets the Mad
    // Gear layout.
    const bool madgear = g->drv == &machine_madgear;
    RegionImages im = blank_regions(g);
    if (scene.ram == 0) scene.ram = madgear ? 0xFF0000 : 0xFE0000;
    im[MEMREGION_CPU1] = build_m68k_scene(scene, im[MEMREGION_CPU1].size());
    im[MEMREGION_CPU2] = sound_program(madgear, sound, im[MEMREGION_CPU2].size());
    if (madgear) {
        std::vector<uint8_t>& cpu2 = im[MEMREGION_CPU2];
        cpu2[0x10000 + 0x4000] = 0xB1;  // bank 1 at 0x8000; bank 0 at 0xC000
        std::vector<uint8_t>& s = im[MEMREGION_SOUND1];
        // Sample 1: 0x400-0x13FF, a square wave of large steps.
        const uint8_t entry[] = {0x00, 0x04, 0x00, 0x00, 0x13, 0xFF};
        // Table entries are 8 bytes apart, so sample 1 is at offset 8: three bytes of start
        // address, then three of end address.
        for (int i = 0; i < 6; i++) s[8 + i] = entry[i];
        // The value changes every 16 bytes, that is every 32 ADPCM steps: 0x77 holds the largest
        // steps up, 0xFF the largest steps down.
        for (uint32_t a = 0x400; a < 0x1400; a++) s[a] = ((a >> 4) & 1) ? 0x77 : 0xFF;
    }
    encode_gfx_set(im, g, 0, sprite_pen);
    encode_gfx_set(im, g, 1, [](int code, int, int) { return static_cast<uint8_t>(code & 3); });
    encode_gfx_set(im, g, 2, [](int code, int x, int y) {
        if (code == 0x10) return static_cast<uint8_t>(x < 8 && y < 8 ? 1 : 2);
        return static_cast<uint8_t>(code & 15);
    });
    encode_gfx_set(im, g, 3, [](int code, int x, int) { return static_cast<uint8_t>(code == 5 ? x : code & 15); });
    return im;
}

M68kBoardScene showcase(const Board& b) {
    M68kBoardScene s;
    s.ram = b.ram();
    s.steps = base_steps(b, 0x10);
    auto add = [&](const std::vector<M68kStep>& more) { s.steps.insert(s.steps.end(), more.begin(), more.end()); };
    // A row of foreground tiles in both groups and colours, flipped and not.
    for (int i = 0; i < 8; i++) add(cell(b, true, 6 + 2 * i, 6, 5, static_cast<uint16_t>(i | (i & 1 ? 0x20 : 0) | (b.madgear ? (i & 2) << 3 : (i & 2) << 6))));
    for (int i = 0; i < 6; i++) add(sprite(b, i, static_cast<uint16_t>(1 + i), static_cast<uint16_t>(i), 100 + 40 * i, 90 + 4 * i));
    // Every fourth cell holds element 3 and stays see-through; i = 2 writes 0x2002.
    for (int i = 0; i < 16; i++) s.steps.push_back(text_cell(b, 10 + i, 20, static_cast<uint16_t>((i & 3) << 12 | (i & 3))));
    add({m68k_write_w(b.scroll() + 6, 8), m68k_write_w(b.scroll() + 4, 4)});
    return s;
}

}  // namespace vt::lastduel
