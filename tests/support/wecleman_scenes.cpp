/*
 * Builds complete region images for WEC Le Mans and Hot Chase scenes. wecleman_images chooses the
 * game from the hotchase flag, has the main and sub 68000 programs assembled from step lists, adds
 * a Z80 or M6809 sound program and fills the sample regions. Graphics are first drawn as plain
 * pixels and then scrambled into the stored layout of each game. The default sprite, the sprite
 * pixel pattern and the default road are laid out to fit together, so a change to one usually
 * needs a change to the others.
 */
#include "wecleman_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "drivers/wecleman.h"
#include "m6809_emitter.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

namespace vt {

namespace {

// Equals ROM address 0x100 in units of 8 pixels, the address8 of the default sprite.
constexpr uint32_t SPRITE_PIXEL = 0x800;

// Takes a pixel number, not a byte address, and returns 0 outside the 64 x 64 block. Pixel 0x847
// is column 7 of the second row and gives 9; 0x848 is column 8 and gives 5.
uint8_t sprite_pixel(uint32_t q) {
    if (q < SPRITE_PIXEL || q >= SPRITE_PIXEL + 64 * 64) return 0;
    return (q - SPRITE_PIXEL) % 64 < 8 ? 9 : 5;
}

// The stored form of an address-line permuted region: stored[s(i)] = wanted[i].
std::vector<uint8_t> unpermute(const std::vector<uint8_t>& wanted, const int (&p)[21], uint32_t count) {
    // Places that no index maps to stay 0, as do those whose index is at or past count.
    std::vector<uint8_t> stored(wanted.size(), 0);
    for (uint32_t i = 0; i < count && i < wanted.size(); i++) {
        uint32_t s = 0;
        // Bit n of the stored address is bit p[n] of the plain one. With p[2] = 10 and p[10] = 2,
        // as in the tile table, byte 0x400 is stored at 4 and byte 4 at 0x400.
        for (int n = 0; n < 21; n++) s |= ((i >> p[n]) & 1u) << n;
        if (s < stored.size()) stored[s] = wanted[i];
    }
    return stored;
}

// Cycles through pens 1 to 7 and so avoids pen 0: piece 6 gives 7 and piece 7 gives 1 again.
uint8_t road_pen(int n) { return static_cast<uint8_t>(n % 7 + 1); }

// A square wave with a period of 32 bytes, 16 low and 16 high. The byte at 256 is the one with bit
// 7 set, which the K007232 takes as the end of a sample.
std::vector<uint8_t> samples(size_t size) {
    std::vector<uint8_t> s(size, 0);
    for (size_t i = 0; i < 256 && i < size; i++) s[i] = (i & 16) ? 0x70 : 0x10;
    if (size > 256) s[256] = 0x80;
    return s;
}

// Interrupts stay masked until the multiplier results are stored and the channel is playing, so a
// command that arrives early waits for the EI. The jump to start skips the mode 1 handler, which
// has to sit at 0x38.
std::vector<uint8_t> z80_sound_program() {
    Z80Emitter e(0);
    e.di();
    e.ld_sp_nn(0x8400);
    e.im(1);
    e.jp("start");
    e.org(0x38);
    e.push_af();
    e.ld_a_mem(0xA000), e.ld_mem_a(0x8012);
    e.ld_a_mem(0x8013), e.byte(0x3C), e.ld_mem_a(0x8013);  // INC A
    e.pop_af();
    e.ei();
    e.reti();
    e.org(0x100);
    e.label("start");
    // 0x0C x 0x0B is 0x84 and fits in a byte, but 0x10 x 0x10 is 0x100 and does not, so the first
    // copy shows what the multiplier returns on overflow.
    const uint8_t mul[][2] = {{0x10, 0x10}, {0x0C, 0x0B}};
    for (int k = 0; k < 2; k++) {
        e.ld_a_n(mul[k][0]), e.ld_mem_a(0x9000), e.ld_a_n(mul[k][1]), e.ld_mem_a(0x9001);
        e.ld_a_mem(0x9000), e.ld_mem_a(static_cast<uint16_t>(0x8010 + k));
    }
    // K007232 channel A: code 0x100, from address 0, looping.
    const uint8_t play[][2] = {{13, 0x01}, {0, 0x00}, {1, 0x01}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    // Register 5 comes last because accessing it starts the channel with the loop mode, pitch and
    // address set before.
    for (const auto& r : play) e.ld_a_n(r[1]), e.ld_mem_a(static_cast<uint16_t>(0xB000 + r[0]));
    e.ei();
    e.label("idle");
    e.halt();
    e.jr("idle");
    std::vector<uint8_t> rom = e.image();
    rom.resize(0x10000, 0);
    return rom;
}

std::vector<uint8_t> m6809_sound_program() {
    M6809Emitter e(0x8000);
    e.label("reset");
    e.lds_imm(0x0400);
    e.lda_imm(0x5A), e.sta_ext(0x4000);
    e.lda_imm(0xF0), e.sta_ext(0x4001);
    e.lda_imm(0x00), e.sta_ext(0x4006);
    // Chip 0 channel A through the inverted address bit: register r at 0x1000 + (r ^ 1).
    const uint8_t play[][2] = {{13, 0x01}, {0, 0x00}, {1, 0x01}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    // The flip swaps neighbouring registers: 13 is written at 0x100C, 0 at 0x1001 and 5 at 0x1004.
    for (const auto& r : play) e.lda_imm(r[1]), e.sta_ext(static_cast<uint16_t>(0x1000 + (r[0] ^ 1)));
    e.andcc(0xAF);
    e.label("idle");
    e.sync();
    e.bra("idle");
    e.label("firq");
    // A FIRQ stacks just the condition codes and the return address, so A and B are saved by hand.
    // The IRQ handler below needs no such step, as an IRQ stacks the whole register set.
    e.pshs(0x06);
    e.ldd_ext(0x0100);
    e.immediate16(0xC3, 1);  // ADDD #1
    e.std_ext(0x0100);
    e.puls(0x06);
    e.rti();
    e.label("irq");
    e.lda_ext(0x6000), e.sta_ext(0x0102);
    e.inc_ext(0x0103);
    e.rti();
    e.org(0xFFF6);
    e.word(e.address_of("firq"));  // FIRQ
    e.word(e.address_of("irq"));   // IRQ
    e.word(e.address_of("irq"));   // SWI
    e.word(e.address_of("irq"));   // NMI
    e.word(e.address_of("reset"));
    std::vector<uint8_t> image = e.image();
    std::vector<uint8_t> rom(0x10000, 0);
    for (size_t i = 0; i < image.size() && 0x8000 + i < rom.size(); i++) rom[0x8000 + i] = image[i];
    return rom;
}

std::vector<uint16_t> default_road(bool hotchase) {
    std::vector<uint16_t> r;
    if (hotchase) {
        r.assign(512, 0);
        for (uint32_t y = 160; y < 256; y++) r[2 * y] = 0x0050, r[2 * y + 1] = 0x0001;
    } else {
        r.assign(768, 0);
        for (uint32_t y = 0; y < 256; y++) {
            r[y] = y >= 180 ? 0x0401 : 0;
            r[512 + y] = 5;
        }
    }
    return r;
}

}  // namespace

// Values are masked to their fields, so out-of-range ones wrap. The default sprite (48, 80, 100,
// 3, 8, 0x100) becomes 0x5030, 0x0124, 0x0308, 0x0100 and four zero words, x being 100 + 192 =
// 292.
std::vector<uint16_t> wecleman_sprite(int y0, int y1, int x, int colour, int width8, int address8, int zx, int zy,
                                      bool flipx, bool flipy) {
    return {static_cast<uint16_t>((y1 & 0xFF) << 8 | (y0 & 0xFF)),
            static_cast<uint16_t>((flipy ? 0x200 : 0) | ((x + 192) & 0x1FF)),
            static_cast<uint16_t>((colour & 0x7F) << 8 | (width8 & 0xFF)),
            static_cast<uint16_t>((flipx ? 0x8000 : 0) | (address8 & 0x7FFF)),
            static_cast<uint16_t>((zy & 0x3F) << 8 | (zx & 0x3F)),
            0,
            0,
            0};
}

M68kBoardScene wecleman_main_scene(const WeclemanScene& sc) {
    M68kBoardScene s;
    s.ram = WECLEMAN_SCENE_RAM;
    s.reads = sc.reads.empty() ? std::vector<uint32_t>{0x140010, 0x140012, 0x140014, 0x140016, 0x140020} : sc.reads;
    std::vector<uint16_t> palette(2048);
    for (uint16_t i = 0; i < 2048; i++) palette[i] = i;
    s.steps.push_back(m68k_block_w(0x110000, palette));
    if (sc.hotchase) {
        s.steps.push_back(m68k_fill_w(0x100000, 0x0001, 1024));
        s.steps.push_back(m68k_write_w(0x102000 + 2 * 34, 0x0002));
        s.steps.push_back(m68k_write_w(0x102000 + 2 * (0x400 + 34), 0x0001));
    } else {
        s.steps.push_back(m68k_fill_w(0x100000, 0x0001, 2048));
        s.steps.push_back(m68k_write_w(0x108EFC, 0x1111));
        s.steps.push_back(m68k_write_w(0x101000 + 2 * (4 * 64 + 30), 0x1002));
        s.steps.push_back(m68k_write_w(0x108000 + 2 * (10 * 64 + 30), 0x2002));
    }
    std::vector<uint16_t> sprites = sc.sprites.empty() ? wecleman_sprite(48, 80, 100, 3, 8, 0x100) : sc.sprites;
    // Closes the list right after the last entry, so sc.sprites should hold whole entries of 8
    // words and no end word of its own.
    sprites.push_back(0xFFFF);
    s.steps.push_back(m68k_block_w(0x130000, sprites));
    s.steps.push_back(m68k_write_w(0x140004, sc.control));
    // The scene's own steps follow the default layers, sprites and control write, so they can
    // override them; the sound command still goes out after them.
    s.steps.insert(s.steps.end(), sc.steps.begin(), sc.steps.end());
    s.steps.push_back(m68k_write_w(0x140000, sc.sound_command));
    // With the default control this writes 0x43 and then 0x42. A control value that already has
    // bit 0 set would make both writes equal and give no pulse.
    s.level_steps[4] = {m68k_write_w(0x140004, static_cast<uint16_t>(sc.control | 1)), m68k_write_w(0x140004, sc.control)};
    s.setup = sc.setup;
    return s;
}

M68kBoardScene wecleman_sub_scene(const WeclemanScene& sc) {
    M68kBoardScene s;
    // The WEC Le Mans counters lie 0xC00 bytes into the road RAM, so sc.road must stay within
    // 0x600 words there or it would overwrite them.
    s.ram = sc.hotchase ? 0x060000 : 0x060C00;
    s.steps.push_back(m68k_block_w(sc.hotchase ? 0x020000 : 0x060000, sc.road.empty() ? default_road(sc.hotchase) : sc.road));
    return s;
}

RegionImages wecleman_images(const WeclemanScene& sc) {
    const GameEntry* game = sc.hotchase ? &driver_hotchase : &driver_wecleman;
    RegionImages r = blank_regions(game);
    r[MEMREGION_CPU1] = build_m68k_scene(wecleman_main_scene(sc), r[MEMREGION_CPU1].size());
    r[MEMREGION_CPU2] = build_m68k_scene(wecleman_sub_scene(sc), r[MEMREGION_CPU2].size());
    r[MEMREGION_CPU3] = sc.hotchase ? m6809_sound_program() : z80_sound_program();
    // The count test keeps operator[] from adding a region that the game does not have.
    for (uint32_t region : {MEMREGION_SOUND1, MEMREGION_SOUND2, MEMREGION_SOUND3})
        if (r.count(region)) r[region] = samples(r[region].size());
    const GraphicsDecodeEntry* d = game->drv->gfxdecodeinfo;
    auto road = [](int n, int, int) -> uint8_t { return road_pen(n); };
    if (!sc.hotchase) {
        std::vector<uint8_t> tiles(r[MEMREGION_GFX2].size(), 0), pieces(r[MEMREGION_GFX3].size(), 0);
        encode_graphics_set(tiles, d[0], [](int n, int x, int y) -> uint8_t {
            return n == 1 ? 3 : n == 2 ? (x < 4 && y < 4 ? 1 : 6) : 0;
        });
        encode_graphics_set(pieces, d[1], road);
        static const int tp[21] = {0, 1, 10, 3, 11, 9, 8, 13, 6, 5, 2, 4, 14, 7, 12, 15, 16, 17, 18, 19, 20};
        // Differs from the tile table in entries 12 and 14, which here keep their own address
        // bits.
        static const int rp[21] = {0, 1, 10, 3, 11, 9, 8, 13, 6, 5, 2, 4, 12, 7, 14, 15, 16, 17, 18, 19, 20};
        r[MEMREGION_GFX2] = unpermute(tiles, tp, static_cast<uint32_t>(tiles.size()));
        r[MEMREGION_GFX3] = unpermute(pieces, rp, static_cast<uint32_t>(pieces.size()));
        // Sprites: two pixels a byte in the first half, permuted, rotated.
        std::vector<uint8_t> packed(r[MEMREGION_GFX1].size(), 0);
        const uint32_t half = static_cast<uint32_t>(packed.size() / 2);
        // Byte 0x400 holds pixels 0x800 and 0x801 and becomes 0x99; byte 0x404 becomes 0x55.
        for (uint32_t k = 0; k < half; k++)
            packed[k] = static_cast<uint8_t>(sprite_pixel(2 * k) << 4 | sprite_pixel(2 * k + 1));
        // Index bits 0 and 1 move to address bits 20 and 19, so packed bytes 0 to 3 go to 0,
        // 0x100000, 0x80000 and 0x180000, where the region reaches that far.
        static const int sp[21] = {2, 3, 12, 5, 13, 11, 10, 15, 8, 7, 4, 6, 16, 9, 14, 17, 18, 19, 20, 1, 0};
        std::vector<uint8_t> stored = unpermute(packed, sp, half);
        // Rotates each byte left by 3 bits: 0x55 becomes 0xAA and 0x99 becomes 0xCC.
        for (uint8_t& b : stored) b = static_cast<uint8_t>(b << 3 | b >> 5);
        r[MEMREGION_GFX1] = stored;
    } else {
        encode_graphics_set(r[MEMREGION_GFX2], d[0], [](int n, int, int) -> uint8_t { return n == 1 ? 4 : 0; });
        std::vector<uint8_t>& fg = r[MEMREGION_GFX3];
        encode_graphics_set(fg, d[1], [](int n, int x, int y) -> uint8_t {
            return n == 2 ? (x < 8 && y < 8 ? 1 : 7) : 0;
        });
        // Repeats the first 32 KiB of the encoded set in the next 32 KiB, as far as the region
        // goes.
        for (size_t i = 0; i < 0x8000 && 0x8000 + i < fg.size(); i++) fg[0x8000 + i] = fg[i];
        // Pieces 0-7 are see-through here, so road lines left at 0 show the background.
        encode_graphics_set(r[MEMREGION_GFX4], d[2], [](int n, int, int) -> uint8_t { return n < 8 ? 0 : road_pen(n); });
        // Sprites: per 1 MB chunk c, four bytes (k, k + 1, h + k, h + k + 1)
        // give eight pixels at 2c MB + 4k; then each byte pair swapped.
        std::vector<uint8_t>& g = r[MEMREGION_GFX1];
        constexpr uint32_t h = 0x80000;
        for (uint32_t c = 0; c < 3; c++) {
            uint8_t* t = g.data() + c * 0x100000;
            for (uint32_t k = 0; k < h; k += 2) {
                // Pixel 0x800 falls in chunk 0 at k = 0x200: its eight pixels go to 0x200, 0x201,
                // 0x80200 and 0x80201. The chunks need 3 MB of region.
                const uint32_t o = 2 * c * 0x100000 + 4 * k;
                auto two = [&](uint32_t q) { return static_cast<uint8_t>(sprite_pixel(q) << 4 | sprite_pixel(q + 1)); };
                t[k] = two(o), t[k + 1] = two(o + 2), t[h + k] = two(o + 4), t[h + k + 1] = two(o + 6);
            }
        }
        for (size_t i = 0; i + 1 < g.size(); i += 2) std::swap(g[i], g[i + 1]);
    }
    return r;
}

}  // namespace vt
