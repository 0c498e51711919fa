/*
 * Builds 68000 scene steps, a sound Z80 program and graphics for boards chosen by game name.
 * base_steps clears video memory and, except on the early boards, loads the palette; character,
 * column and column_tile return steps to append after it, as showcase does. images then turns a
 * finished scene and its sound options into region contents. A name that the string tests don't
 * list takes the default addresses and graphics.
 */
#include "alpha68k_scenes.h"

#include <algorithm>
#include <cstring>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "z80_board_scene.h"
#include "z80_emitter.h"

namespace vt::alpha68k {

namespace {
bool sky(const char* game) {
    for (const char* g : {"skyadvnt", "gangwars", "gangwarb", "sbasebal"})
        if (!std::strcmp(g, game)) return true;
    return false;
}
bool early(const char* game) {
    for (const char* g : {"kyros", "sstingry", "paddlema"})
        if (!std::strcmp(g, game)) return true;
    return false;
}
}  // namespace

uint32_t ram_of(const char* game) {
    if (!std::strcmp(game, "kyros") || !std::strcmp(game, "sstingry")) return 0x020800;
    if (!std::strcmp(game, "paddlema")) return 0x080800;
    return 0x040800;
}

uint16_t colour_word(uint32_t c) {
    // Bits 11-8, 7-4 and 3-0 hold the guns, and bit 14 adds red's lowest bit: colour 0x123 gives
    // 0x4329. Blue's top bit is always set, so no colour is black. Bits of c above 10 are ignored,
    // so colours repeat every 2048.
    const uint32_t r = c & 15, g = (c >> 4) & 15, b = 8 | ((c >> 8) & 7);
    return static_cast<uint16_t>((c & 1) << 14 | r << 8 | g << 4 | b);
}

uint32_t colour_rgb(uint32_t c) {
    const uint16_t w = colour_word(c);
    auto gun = [](uint32_t four, uint32_t low) {
        // Four bits plus a low bit make five, then the top bits fill the low end so that 31
        // becomes 255. Word 0x4329 gives 7, 4 and 18, thus 0x392194.
        const uint32_t v = (four & 15) << 1 | (low & 1);
        return (v << 3) | (v >> 2);
    };
    return gun(w >> 8, w >> 14) << 16 | gun(w >> 4, w >> 13) << 8 | gun(w, w >> 12);
}

std::vector<M68kStep> base_steps(const char* game) {
    if (early(game)) {
        const uint32_t sprites = !std::strcmp(game, "paddlema") ? 0x100000 : 0x040000;
        return {m68k_fill_w(sprites, 0, !std::strcmp(game, "paddlema") ? 0x2000 : 0x1000)};
    }
    const uint32_t colours = sky(game) ? 4096 : 2048;
    std::vector<uint16_t> palette(colours);
    for (uint32_t c = 0; c < colours; c++) palette[c] = colour_word(c);
    return {m68k_block_w(0x400000, palette), m68k_fill_w(0x100000, 0, 0x800), m68k_fill_w(0x200000, 0, 0x2000)};
}

std::vector<M68kStep> character(int col, int row, uint16_t code, uint16_t colour) {
    // Cells run down each column of 32 rows, four bytes each: column 8, row 27 is at 0x10046C.
    const uint32_t at = 0x100000 + 4 * uint32_t(32 * col + row);
    return {m68k_write_w(at, code), m68k_write_w(at + 2, colour)};
}

std::vector<M68kStep> column(int group, int k, int x, int y) {
    const uint32_t at = 0x200000 + uint32_t(k) * 0x80 + 4 + 4 * uint32_t(group);
    // The x position is split: its upper bits go here, its lowest bit into bit 15 of the y word,
    // where y is stored negated modulo 512. At x 31, y 50 the words are 0x000F and 0x81CE.
    const uint16_t xw = static_cast<uint16_t>((x >> 1) & 0xFF);
    const uint16_t yw = static_cast<uint16_t>((x & 1) << 15 | (-y & 0x1FF));
    return {m68k_write_w(at, xw), m68k_write_w(at + 2, yw)};
}

std::vector<M68kStep> column_tile(int group, int k, int t, uint16_t colour, uint16_t code) {
    // Positions fill the first 0x1000 bytes, so the tiles of group 0 start at 0x201000. With 0x80
    // bytes per column, t must stay below 32 or it runs into the next column.
    const uint32_t at = 0x200000 + 0x1000 * uint32_t(group + 1) + uint32_t(k) * 0x80 + 4 * uint32_t(t);
    return {m68k_write_w(at, colour), m68k_write_w(at + 2, code)};
}

namespace {

// The emitted code clobbers HL, so the handlers push it first; the count wraps at 16 bits.
void count_word(Z80Emitter& z, uint16_t at) {
    z.ld_hl_mem(at);
    z.inc_hl();
    z.ld_mem_hl(at);
}

std::vector<uint8_t> sound_program(const SoundOptions& o, size_t size) {
    Z80Emitter z(0);
    auto opn = [&](uint8_t r, uint8_t v) {
        z.ld_a_n(r);
        z.out_n_a(0x0C);
        z.ld_a_n(v);
        z.out_n_a(0x0D);
    };
    auto opll = [&](uint8_t r, uint8_t v) {
        z.ld_a_n(r);
        z.out_n_a(0x0A);
        z.ld_a_n(v);
        z.out_n_a(0x0B);
    };
    z.di();
    z.ld_sp_nn(0x87F0);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    count_word(z, SOUND_IRQS);
    z.byte(0xDB), z.byte(0x00);  // IN A,(0)
    z.ld_mem_a(SOUND_COMMAND);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    count_word(z, SOUND_NMIS);
    z.byte(0xDB), z.byte(0x00);  // IN A,(0)
    z.ld_mem_a(SOUND_COMMAND);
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
    if (o.bank >= 0) {
        z.ld_a_n(static_cast<uint8_t>(o.bank));
        z.out_n_a(0x0E);
        z.ld_a_mem(0xC000);
        z.ld_mem_a(SOUND_WINDOW);
    }
    if (o.ssg_tone) {
        // Tone period 0x200 on channel A. Register 7 enables by zero bits, so 0x3E lets only that
        // tone through, at volume 15.
        opn(0, 0x00);
        opn(1, 0x02);
        opn(7, 0x3E);
        opn(8, 0x0F);
    }
    if (o.opll_tone) {
        // The user instrument: a plain sine (the modulator silent).
        const uint8_t user[8] = {0x21, 0x21, 0x3F, 0x00, 0xF0, 0xF0, 0x0F, 0x0F};
        for (uint8_t r = 0; r < 8; r++) opll(r, user[r]);
        opll(0x30, 0x00);  // instrument 0, loudest
        opll(0x10, 0x80);
        opll(0x20, 0x18);  // key on, block 4, F-number 0x080
    }
    if (o.dac >= 0) {
        z.ld_a_n(static_cast<uint8_t>(o.dac));
        z.out_n_a(0x08);
    }
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    std::vector<uint8_t> rom = z.image();
    rom.resize(size, 0);
    if (size > 0x1C000) rom[0x1C000] = BANK3_MARK;
    return rom;
}

void encode_first(RegionImages& im, const GameEntry* g, int set, uint32_t count, const PenFunction& pen) {
    const GraphicsDecodeEntry& e = g->drv->gfxdecodeinfo[set];
    // Works on copies so that the driver's shared layout keeps its total. cut points at the local
    // l, so it is only usable inside this call.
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
    // A scene with no RAM address gets the board's own; scene is passed by value, so the caller's
    // copy is unchanged.
    if (scene.ram == 0) scene.ram = ram_of(game);
    im[MEMREGION_CPU1] = build_m68k_scene(scene, im[MEMREGION_CPU1].size());
    im[MEMREGION_CPU2] = sound_program(sound, im[MEMREGION_CPU2].size());
    // Files loaded again as user region 1 must carry the same bytes there.
    if (!std::strcmp(game, "skysoldr")) im[MEMREGION_USER1] = im[MEMREGION_CPU1];
    // Has to follow the CPU 1 build, whose bytes 0x20000-0x2FFFF are repeated from offset 0.
    if (!std::strcmp(game, "goldmedb"))
        std::copy(im[MEMREGION_CPU1].begin() + 0x20000, im[MEMREGION_CPU1].begin() + 0x30000, im[MEMREGION_USER1].begin());
    if (!std::strcmp(game, "kyros")) {
        // Set 1 only: the list loads just part of the region.
        encode_first(im, g, 1, 64, [](int n, int, int y) {
            if (n == 5) return static_cast<uint8_t>(y < 4 ? 1 : 2);
            return static_cast<uint8_t>(1 + n % 7);
        });
    } else if (!early(game)) {
        encode_first(im, g, 0, 0x100, [](int n, int, int) { return static_cast<uint8_t>(n & 15); });
        encode_first(im, g, 1, 64, [](int n, int x, int y) {
            if (n == 2) return static_cast<uint8_t>(1 + (y >= 8 ? 1 : 0) + (x >= 8 ? 2 : 0));
            return static_cast<uint8_t>(n & 15);
        });
    }
    return im;
}

M68kBoardScene showcase(const char* game) {
    M68kBoardScene s;
    s.ram = ram_of(game);
    s.steps = base_steps(game);
    auto add = [&](const std::vector<M68kStep>& more) { s.steps.insert(s.steps.end(), more.begin(), more.end()); };
    for (int g = 0; g < 3; g++)
        for (int k = 0; k < 3; k++) {
            // Gives columns 0, 1, 18 for group 0, then 4, 5, 22 and 8, 9, 26.
            const int kk = g * 4 + k + (k == 2 ? 16 : 0);  // both halves
            add(column(g, kk, 30 + 72 * g + 18 * k, 50 + 14 * k));
            // Tile 1 of each column is the four-pen marker, with the top two code bits set in the
            // middle column.
            for (int t = 0; t < 5; t++)
                add(column_tile(g, kk, t, static_cast<uint16_t>(1 + g * 3 + k),
                                static_cast<uint16_t>(t == 1 ? (k == 1 ? 0xC002 : 2) : 1 + g + t)));
        }
    // Codes run 1 to 15 and then 1 again, so code 0, which is all pen 0, does not appear.
    for (int i = 0; i < 16; i++)
        add(character(8 + i, 27, static_cast<uint16_t>(1 + i % 15), static_cast<uint16_t>(i & 15)));
    return s;
}

}  // namespace vt::alpha68k
