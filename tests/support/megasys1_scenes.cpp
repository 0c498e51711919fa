/*
 * Turns board scenes into ROM images for Mega System 1 games. The step builders (base_steps,
 * tile16, sprite, list_entry) only describe writes; build_m68k_scene later makes a program of
 * them. Order matters, since a later step overwrites an earlier one, so showcase starts from
 * base_steps. images() adds a sound program chosen by the second CPU's type, the samples, and
 * graphics drawn by the pen functions.
 */
#include "megasys1_scenes.h"

#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "z80_board_scene.h"
#include "z80_emitter.h"

namespace vt::megasys1 {

// The ten bits of c give 1024 distinct words: c = 0x123 has red 3, green 2 and blue 3 + 4 x 1 = 7,
// so the word is 0x3270.
uint16_t colour_word(uint32_t c) {
    const uint32_t r = c & 15, g = (c >> 4) & 15, b = 3 + 4 * ((c >> 8) & 3);
    return static_cast<uint16_t>(r << 12 | g << 8 | b << 4);
}

// Each nibble becomes the high half of its 8-bit channel, the low half staying 0: word 0x3270
// gives 0x302070.
uint32_t colour_rgb(uint32_t c) {
    const uint16_t w = colour_word(c);
    return uint32_t((w >> 12) & 15) << 20 | uint32_t((w >> 8) & 15) << 12 | uint32_t((w >> 4) & 15) << 4;
}

// Works in groups of four elements, which make up one 16x16 tile: elements 0-3 are the striped
// tile 0, 36-39 are tile 9 in pen 9, and 60-63 are the see-through tile 15.
uint8_t tile_pen(int code, int x, int) {
    if (code < 4) return static_cast<uint8_t>(x < 4 ? 1 : 2);
    return static_cast<uint8_t>((code >> 2) & 15);
}

// The odd pixel of element 1 moves to another corner when a sprite is flipped, so a flip shows in
// the picture.
uint8_t sprite_pen(int code, int x, int y) {
    if (code == 1) return static_cast<uint8_t>(x == 0 && y == 0 ? 2 : 1);
    return static_cast<uint8_t>(code & 15);
}

// Sprite record 0 is parked at x = y = 0x100 because list entries left at zero still name it.
std::vector<M68kStep> base_steps(const Board& b) {
    std::vector<uint16_t> palette(1024);
    for (uint32_t c = 0; c < 1024; c++) palette[c] = colour_word(c);
    std::vector<M68kStep> s = {m68k_block_w(b.palette, palette)};
    for (uint32_t t : b.tiles) s.push_back(m68k_fill_w(t, 0x000F, 0x100));
    s.push_back(m68k_block_w(b.sprite_table() + 8, {0x0000, 0x0100, 0x0100, 0x0000}));
    return s;
}

// Cells run down the columns of a page, and the word index is doubled for the byte address: column
// 17, row 3 is word 256 + 16 + 3 = 275, byte offset 0x226.
M68kStep tile16(const Board& b, int layer, int col, int row, uint16_t word) {
    const uint32_t w = uint32_t(col / 16) * 256 + uint32_t(col % 16) * 16 + uint32_t(row % 16) + uint32_t(row / 16) * 16 * 256;
    return m68k_write_w(b.tiles[layer] + 2 * w, word);
}

// A record is 16 bytes with its four used words in the second half, so record 10 is written at
// table + 0xA8. The 9-bit mask lets a negative position wrap: x = -8 becomes 0x1F8.
std::vector<M68kStep> sprite(const Board& b, int r, uint16_t attr, int x, int y, uint16_t tile) {
    return {m68k_block_w(b.sprite_table() + 16 * uint32_t(r) + 8,
                         {attr, static_cast<uint16_t>(x & 0x1FF), static_cast<uint16_t>(y & 0x1FF), tile})};
}

// Lists are 0x800 bytes apart and entries 8, so e must stay below 256 or the write lands in the
// next list.
M68kStep list_entry(const Board& b, int list, int e, uint16_t record) {
    return m68k_write_w(b.sprite_lists + 0x800 * uint32_t(list) + 8 * uint32_t(e), record);
}

M68kBoardScene sound_scene(const SoundScene& s) {
    M68kBoardScene m;
    m.ram = SOUND_RAM;
    m.reads = {0x040000};
    m.level_steps[4] = {m68k_copy_w(0x040000, 0x060000)};
    // The YM2151 takes the register number first and then its value, so the two writes must stay
    // together and in this order.
    auto ym = [&](uint8_t reg, uint8_t value) {
        m.steps.push_back(m68k_write_w(0x080000, reg));
        m.steps.push_back(m68k_write_w(0x080002, value));
    };
    if (s.tone) {
        // Connection 7 sends all four operators straight to the output, so one audible operator
        // gives a plain sine.
        ym(0x20, 0xC7), ym(0x28, 0x4A), ym(0x30, 0);
        for (uint8_t op = 0; op < 4; op++) {
            const uint8_t o = uint8_t(8 * op);
            // A channel's operators are 8 registers apart. Total level 0x7F silences the last
            // three, leaving only the first to be heard.
            ym(uint8_t(0x40 + o), 1), ym(uint8_t(0x60 + o), op == 0 ? 0 : 0x7F), ym(uint8_t(0x80 + o), 0x1F);
            ym(uint8_t(0xA0 + o), 0), ym(uint8_t(0xC0 + o), 0), ym(uint8_t(0xE0 + o), 0x0F);
        }
        // Key on for all four operators of channel 0, last so that the note starts with its
        // settings in place.
        ym(0x08, 0x78);
    }
    if (s.oki)
        for (uint32_t chip : {0x0A0000u, 0x0C0000u}) {
            m.steps.push_back(m68k_write_w(chip, 0x81));  // sample 1
            m.steps.push_back(m68k_write_w(chip, 0x10));  // on voice 0, full volume
        }
    return m;
}

namespace {

// Sample 1: 0x400-0x13FF, a square wave of large steps.
void write_samples(std::vector<uint8_t>& s) {
    // A region too short for the whole sample is left blank rather than written past its end.
    if (s.size() < 0x1400) return;
    // The sample table has 8 bytes per sample, so sample 1's entry is at 8: start 0x000400 and
    // inclusive end 0x0013FF, high byte first.
    const uint8_t entry[] = {0x00, 0x04, 0x00, 0x00, 0x13, 0xFF};
    for (int i = 0; i < 6; i++) s[8 + i] = entry[i];
    // Each byte holds two 4-bit steps, so the wave runs 32 steps down and then 32 up.
    for (uint32_t a = 0x400; a < 0x1400; a++) s[a] = ((a >> 4) & 1) ? 0x77 : 0xFF;
}

// Overwrites HL, so the interrupt routine saves it first; the count wraps after 0xFFFF.
void count_word(Z80Emitter& z, uint16_t at) {
    z.ld_hl_mem(at);
    z.inc_hl();
    z.ld_mem_hl(at);
}

// Legend of Makai's Z80: counts its interrupts (the YM2203's timer A and the
// commands) at C002, copies the command latch to C004 and, with `tone`,
// plays an SSG tone.
std::vector<uint8_t> lomakai_sound_program(bool tone, size_t size) {
    Z80Emitter z(0);
    auto reg = [&](uint8_t r, uint8_t v) {
        z.ld_a_n(r);
        z.out_n_a(0x00);
        z.ld_a_n(v);
        z.out_n_a(0x01);
    };
    z.di();
    z.ld_sp_nn(0xC7F0);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    count_word(z, 0xC002);
    reg(0x27, 0x15);  // timer A: reset its flag, keep it running with its interrupt
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x100);
    z.label("main");
    z.im(1);
    // The count is cleared before interrupts are enabled, so that no early one is lost.
    z.ld_hl_nn(0);
    z.ld_mem_hl(0xC002);
    // The 10-bit timer value is 0xE7 x 4 + 0 = 924, and the timer overflows at 1024, hence 100
    // counts.
    reg(0x24, 0xE7);  // timer A every 100 counts (6 ms)
    reg(0x25, 0);
    reg(0x27, 0x15);
    reg(0, 0x40);
    reg(1, 0);
    // A clear bit enables a source: 0x3E lets through only the tone of channel A, 0x3F nothing.
    reg(7, tone ? 0x3E : 0x3F);
    reg(8, tone ? 0x0F : 0x00);
    z.ei();
    z.label("loop");
    z.ld_a_mem(0xE000);
    z.ld_mem_a(0xC004);
    z.jr("loop");
    std::vector<uint8_t> rom = z.image();
    rom.resize(size, 0);
    return rom;
}

// Encodes the first 64 elements of a set (the tests use no others; the sets
// hold thousands).
void encode_first(RegionImages& im, const GameEntry* e, int set, uint8_t (*pen)(int, int, int)) {
    const GraphicsDecodeEntry& d = e->drv->gfxdecodeinfo[set];
    const GraphicsLayout& l = *d.layout;
    std::vector<uint8_t>& region = im[uint32_t(d.region)];
    std::vector<uint8_t> pens(size_t(l.width) * l.height);
    for (int c = 0; c < 64; c++) {
        for (int y = 0; y < l.height; y++)
            for (int x = 0; x < l.width; x++) pens[size_t(y) * l.width + size_t(x)] = pen(c, x, y);
        // Offsets are in bits: the set's start is in bytes, hence the 8, while charincrement is
        // already in bits.
        encode_element(region.data(), uint32_t(d.start) * 8 + uint32_t(c) * l.charincrement, l.width, l.height,
                       l.planes, l.planeoffset, l.xoffset, l.yoffset, pens.data());
    }
}

}  // namespace

RegionImages images(const char* game, M68kBoardScene main, const SoundScene& sound) {
    const GameEntry* g = game_list[find_game(game)];
    RegionImages im = blank_regions(g);
    if (main.ram == 0) main.ram = 0xFF0000;
    im[MEMREGION_CPU1] = build_m68k_scene(main, im[MEMREGION_CPU1].size());
    // The low byte of cpu_type is the processor itself; the bits above it are flags and must not
    // affect the comparison.
    const bool z80_sound = (g->drv->cpu[1].cpu_type & 0xFF) == CPU_Z80;
    if (im.count(MEMREGION_CPU2))
        im[MEMREGION_CPU2] = z80_sound ? lomakai_sound_program(sound.tone, im[MEMREGION_CPU2].size())
                                       : build_m68k_scene(sound_scene(sound), im[MEMREGION_CPU2].size());
    for (uint32_t r : {MEMREGION_SOUND1, MEMREGION_SOUND2})
        if (im.count(r)) write_samples(im[r]);
    // Legend of Makai has two layers, then the sprites.
    const int sprite_set = z80_sound ? 2 : 3;
    for (int set = 0; set < sprite_set; set++) encode_first(im, g, set, tile_pen);
    encode_first(im, g, sprite_set, sprite_pen);
    return im;
}

M68kBoardScene showcase(const Board& b) {
    M68kBoardScene s;
    s.ram = b.work_ram;
    s.steps = base_steps(b);
    auto add = [&](const std::vector<M68kStep>& more) { s.steps.insert(s.steps.end(), more.begin(), more.end()); };
    // Layer 0: the striped tile 0 in colours by column, with a band of tile 2.
    s.steps.push_back(m68k_fill_w(b.tiles[0], 0x0000, 0x100));
    // The colour goes in the top four bits of the word: column 5 gets 0x5002.
    for (int col = 0; col < 16; col++) s.steps.push_back(tile16(b, 0, col, 5, static_cast<uint16_t>((col & 15) << 12 | 2)));
    // Layer 1: a diagonal of solid tiles; layer 2: a block at the bottom.
    for (int i = 1; i < 14; i++) s.steps.push_back(tile16(b, 1, i, i, static_cast<uint16_t>(3 << 12 | (4 + i % 8))));
    for (int col = 4; col < 12; col++) s.steps.push_back(tile16(b, 2, col, 12, static_cast<uint16_t>(5 << 12 | 9)));
    // Sprites: a row of records through list 0, one flipped through list 3.
    for (int i = 1; i <= 6; i++) {
        // The row climbs to the right: sprite 1 is at (24, 120) with tile 2, sprite 6 at (204, 80)
        // with tile 7. Tile 1 is kept for the flipped sprite below.
        add(sprite(b, i, static_cast<uint16_t>(i), 36 * i - 12, 128 - 8 * i, static_cast<uint16_t>(1 + i)));
        s.steps.push_back(list_entry(b, 0, i, static_cast<uint16_t>(i)));
    }
    add(sprite(b, 10, 0xC2, 200, 40, 1));
    s.steps.push_back(list_entry(b, 3, 0, 10));
    // The register offsets depend on the layout: the first is 0x204 in layout 1 and 0x2004
    // otherwise.
    const uint32_t modes[3] = {b.layout1 ? 0x204u : 0x2004u, b.layout1 ? 0x20Cu : 0x200Cu, b.layout1 ? 0x00Cu : 0x2104u};
    for (uint32_t reg : modes) s.steps.push_back(m68k_write_w(b.vregs + reg, 0x0000));
    s.steps.push_back(m68k_write_w(b.vregs + (b.layout1 ? 0x000u : 0x2208u), 0x000F));
    return s;
}

}  // namespace vt::megasys1
