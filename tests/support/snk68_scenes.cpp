/*
 * Produces everything a test of this board needs: step lists for the 68000, a sound program for
 * the Z80, encoded graphics and one speech sample. The step helpers compute addresses from a Map,
 * so the same scene code serves both memory layouts. Steps should begin with base_steps, which
 * loads the palette and clears the layers, as showcase does. Its scene then goes to images under
 * the same game name, which turns the steps into ROM.
 */
#include "snk68_scenes.h"

#include <algorithm>
#include <cstring>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "z80_board_scene.h"
#include "z80_emitter.h"

namespace vt::snk68 {

Map map_of(const char* game) {
    for (const char* pow : {"pow", "powj", "streetsm"})
        if (!std::strcmp(game, pow)) return POW_MAP;
    // Any name not listed above gets the SAR layout, unknown names included.
    return SAR_MAP;
}

uint16_t colour_word(uint32_t c) {
    // Blue has its top bit set, so no gun triple is fully black. For c = 0x123, red 3, green 2 and
    // blue 9 with red's extra bit at 14 give 0x4329.
    const uint32_t r = c & 15, g = (c >> 4) & 15, b = 8 | ((c >> 8) & 7);
    return static_cast<uint16_t>((c & 1) << 14 | r << 8 | g << 4 | b);
}

uint32_t colour_rgb(uint32_t c) {
    const uint16_t w = colour_word(c);
    auto gun = [](uint32_t four, uint32_t low) {
        // Four bits and a separate low bit make five, which are widened to eight by repeating the
        // top three. The word 0x4329 has red 3 with low bit 1, so 7 becomes 0x39; the whole colour
        // is 0x392194.
        const uint32_t v = (four & 15) << 1 | (low & 1);
        return (v << 3) | (v >> 2);
    };
    return gun(w >> 8, w >> 14) << 16 | gun(w >> 4, w >> 13) << 8 | gun(w, w >> 12);
}

uint8_t sprite_pen(int element, int x, int y) {
    if (element == 2) return static_cast<uint8_t>(1 + (y >= 8 ? 1 : 0) + (x >= 8 ? 2 : 0));
    return static_cast<uint8_t>(element & 15);
}

std::vector<M68kStep> base_steps(const Map& m) {
    std::vector<uint16_t> palette(2048);
    for (uint32_t c = 0; c < 2048; c++) palette[c] = colour_word(c);
    return {m68k_block_w(0x400000, palette), m68k_fill_w(m.video, 0, 0x800), m68k_fill_w(m.sprites, 0, 0x2000)};
}

std::vector<M68kStep> character(const Map& m, int col, int row, uint16_t w0, uint16_t w1) {
    // A column is 128 bytes, 32 rows of two words: column 8, row 26 is at offset 1024 + 104 =
    // 0x468.
    const uint32_t at = m.video + uint32_t(col) * 128 + uint32_t(row) * 4;
    return {m68k_write_w(at, w0), m68k_write_w(at + 2, w1)};
}

std::vector<M68kStep> column(const Map& m, int group, int k, int x, int y) {
    const uint32_t at = m.sprites + uint32_t(k) * 0x80 + 4 + 4 * uint32_t(group);
    const uint16_t xw = static_cast<uint16_t>((x >> 4) & 0x1F);
    // The low four bits of x share this word with y, which is stored negated in nine bits. At
    // (110, 52) the pair is 6 and 0xE1CC.
    const uint16_t yw = static_cast<uint16_t>((x & 15) << 12 | (-y & 0x1FF));
    return {m68k_write_w(at, xw), m68k_write_w(at + 2, yw)};
}

std::vector<M68kStep> column_tile(const Map& m, int group, int k, int t, uint16_t colour, uint16_t code) {
    // The first 0x1000 bytes hold the position pairs, so group 0's tiles start at 0x1000 and each
    // later group 0x1000 further on.
    const uint32_t at = m.sprites + 0x1000 * uint32_t(group + 1) + uint32_t(k) * 0x80 + uint32_t(t) * 4;
    return {m68k_write_w(at, colour), m68k_write_w(at + 2, code)};
}

namespace {

void count_word(Z80Emitter& z, uint16_t at) {
    // Goes through HL, which is why both interrupt handlers save it.
    z.ld_hl_mem(at);
    z.inc_hl();
    z.ld_mem_hl(at);
}

}  // namespace

std::vector<uint8_t> sound_program(const SoundOptions& o) {
    Z80Emitter z(0);
    auto opl = [&](uint8_t r, uint8_t v) {
        z.ld_a_n(r);
        z.out_n_a(0x00);
        z.ld_a_n(v);
        z.out_n_a(0x20);
    };
    z.di();
    z.ld_sp_nn(0xF7F0);
    z.jp("main");
    // Mode 1 interrupts enter at 0x38 and the NMI at 0x66, so this handler must fit in 46 bytes.
    z.org(0x38);
    z.push_af();
    z.push_hl();
    count_word(z, SOUND_IRQS);
    // The first write clears the timer flag and with it the interrupt request; the second starts
    // timer 1 again.
    opl(0x04, 0x80);
    opl(0x04, 0x01);
    z.pop_hl();
    z.pop_af();
    // EI takes effect after the following instruction, so RETI finishes before another interrupt
    // is accepted.
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.ld_a_mem(0xF800);
    z.ld_mem_a(SOUND_COMMAND);
    z.out_n_a(0x40);  // the command is the uPD7759's sample number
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
    z.ld_mem_hl(SOUND_COMMAND);
    if (o.tone) {
        const uint8_t regs[][2] = {{0x01, 0x20}, {0x20, 0x21}, {0x23, 0x21}, {0x40, 0x3F}, {0x43, 0x00},
                                   {0x60, 0xF0}, {0x63, 0xF0}, {0x80, 0x0F}, {0x83, 0x0F}, {0xC0, 0x01},
                                   {0xA0, 0x44}, {0xB0, 0x31}};
        // Order matters: register 0xB0 is last because it keys the channel on, after its operators
        // and frequency are set.
        for (const auto& r : regs) opl(r[0], r[1]);
    }
    // Timer 1 counts up from 0x80, so it overflows after 128 steps.
    opl(0x02, 0x80);
    opl(0x04, 0x01);
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    std::vector<uint8_t> rom = z.image();
    rom.resize(0x10000, 0);
    return rom;
}

void put_upd7759_sample(std::vector<uint8_t>& s) {
    // Number 0 at 0x200: a header byte then codes.
    const uint8_t head[] = {0x00, 0x5A, 0xA5, 0x69, 0x55, 0x01, 0x00};
    std::copy(std::begin(head), std::end(head), s.begin());
    s[0x200] = 0x53;
    // Fills up to 0x1FFF, so the sample ROM must hold at least 0x2000 bytes.
    for (uint32_t a = 0x201; a < 0x2000; a++) s[a] = ((a >> 3) & 1) ? 0x77 : 0xFF;
}

namespace {

// Encodes the first `count` elements of a set only (the rest stay blank).
void encode_first(RegionImages& im, const GameEntry* g, int set, uint32_t count, const PenFunction& pen) {
    const GraphicsDecodeEntry& e = g->drv->gfxdecodeinfo[set];
    // Works on copies of the layout and the entry, so the driver's own tables keep their full
    // element count.
    GraphicsLayout l = *e.layout;
    l.total = std::min(l.total, count);
    GraphicsDecodeEntry cut = e;
    cut.layout = &l;
    encode_graphics_set(im[uint32_t(e.region)], cut, pen);
}

}  // namespace

RegionImages images(const char* game, M68kBoardScene scene, const SoundOptions& sound) {
    const GameEntry* g = game_list[find_game(game)];
    RegionImages im = blank_regions(g);
    // A scene that leaves its RAM address at 0 gets the board's work RAM.
    if (scene.ram == 0) scene.ram = RAM;
    im[MEMREGION_CPU1] = build_m68k_scene(scene, im[MEMREGION_CPU1].size());
    im[MEMREGION_CPU2] = sound_program(sound);
    put_upd7759_sample(im[MEMREGION_SOUND1]);
    encode_first(im, g, 0, 64, [](int code, int, int) { return static_cast<uint8_t>(code & 15); });
    encode_first(im, g, 1, 64, sprite_pen);
    return im;
}

M68kBoardScene showcase(const char* game) {
    const Map m = map_of(game);
    const bool pow = m.video == POW_MAP.video;
    M68kBoardScene s;
    s.ram = RAM;
    s.steps = base_steps(m);
    auto add = [&](const std::vector<M68kStep>& more) { s.steps.insert(s.steps.end(), more.begin(), more.end()); };
    for (int g = 0; g < 3; g++)
        for (int k = 0; k < 4; k++) {
            // Group 1 uses columns 5, 6, 21 and 22; the largest number, 27, stays below the 32
            // columns of a group.
            const int kk = g * 5 + k + (k >= 2 ? 14 : 0);  // both halves
            add(column(m, g, kk, 24 + 70 * g + 16 * k, 40 + 12 * k));
            // Tile 2 is always the four-pen element, so orientation shows. The other codes reach
            // at most 8, well within the 64 elements encoded.
            for (int t = 0; t < 6; t++)
                add(column_tile(m, g, kk, t, static_cast<uint16_t>(1 + g * 3 + k),
                                static_cast<uint16_t>((t == 2 ? 2 : 1 + g + t) | (t == 2 && k == 1 ? 0x8000 : 0))));
        }
    for (int i = 0; i < 16; i++) {
        const uint16_t code = static_cast<uint16_t>(1 + i % 15), colour = static_cast<uint16_t>(i & 7);
        // The POW layout takes code and colour in separate words, the other packs both into the
        // first: code 10 in colour 1 is 0x100A.
        if (pow)
            add(character(m, 8 + i, 26, code, colour));
        else
            add(character(m, 8 + i, 26, static_cast<uint16_t>(colour << 12 | code), 0));
    }
    return s;
}

}  // namespace vt::snk68
