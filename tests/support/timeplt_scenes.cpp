/*
 * Builds the main program, sound program, graphics and colour PROMs of a Time Pilot scene, and
 * computes the RGB values a correct picture should show. The PROM bytes and the expected colours
 * come from the same small functions, so a change to a formula moves both together.
 * timeplt_program describes the RAM contents, and timeplt_images assembles them with a sound
 * program passed in by the caller, which timeplt_sound_program can supply.
 */
#include "timeplt_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

namespace vt {

// Each row is shifted by 7, so cells next to each other differ both ways. Cell 33 gives k = 1 + 7
// = 8: pen 3 in colour code 2, which tile_lookup turns into 9, hence colour 25.
int tile_k(uint32_t offs) { return static_cast<int>(((offs & 31) + 7 * (offs / 32)) % 15); }

uint8_t timeplt_tile_pen(int code, int x, int y) {
    if (code >= 1 && code <= 3) return static_cast<uint8_t>(code);
    // The marker has a different pen on its corner, top row and left column, so a flip in either
    // direction shows.
    if (code == 4) return x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0;
    return 0;
}

uint8_t timeplt_sprite_pen(int code, int x, int y) {
    if (code == 1) return x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0;
    if (code == 2) return 2;
    if (code == 3) return 1;
    return 0;
}

namespace {

// P1 and P2 bytes of colour i: all 32 colours differ.
uint8_t p1_byte(int i) { return static_cast<uint8_t>(i * 37 + 11); }
uint8_t p2_byte(int i) { return static_cast<uint8_t>(i * 91 + 6); }
uint8_t tile_lookup(int code, int pen) { return static_cast<uint8_t>(pen == 0 ? 0 : 1 + (3 * code + pen - 1) % 15); }
// The sprite table runs 6 places ahead of the tile table: code 0, pen 1 gives 7 here and 1 there,
// so swapping the tables changes the colours.
uint8_t sprite_lookup(int code, int pen) { return static_cast<uint8_t>(pen == 0 ? 0 : 1 + (3 * code + pen + 5) % 15); }

}  // namespace

uint32_t timeplt_colour(int i) {
    const uint8_t a = p2_byte(i), b = p1_byte(i);
    // The weights add up to 255, so a gun with all five bits set is full on. Colour 0 has a = 6
    // and b = 11: red 25 + 36 = 61, green 53 + 64 = 117, blue 25, or 0x3D7519. Bit 0 of a is
    // unused.
    const int w[5] = {25, 36, 53, 64, 77};
    auto gun = [&](int b0, int b1, int b2, int b3, int b4) {
        return static_cast<uint32_t>(w[0] * b0 + w[1] * b1 + w[2] * b2 + w[3] * b3 + w[4] * b4);
    };
    auto A = [a](int n) { return (a >> n) & 1; };
    auto B = [b](int n) { return (b >> n) & 1; };
    return gun(A(1), A(2), A(3), A(4), A(5)) << 16 | gun(A(6), A(7), B(0), B(1), B(2)) << 8 |
           gun(B(3), B(4), B(5), B(6), B(7));
}

uint32_t timeplt_tile_rgb(int code, int pen) { return timeplt_colour(16 + tile_lookup(code, pen)); }
uint32_t timeplt_sprite_rgb(int code, int pen) { return timeplt_colour(sprite_lookup(code, pen)); }

Z80Scene timeplt_program(const TimepltScene& s) {
    Z80Scene z;
    z.stack = 0xB000;
    z.counter = TIMEPLT_COUNTER;
    z.watchdog = 0xC200;
    z.irq_enable = 0xC300;
    z.nmi = true;
    z.stop_after = s.stop_after;
    z.table_base = 0x1000;
    z.reads = {0xC300, 0xC320, 0xC340, 0xC360, 0xC200};
    std::vector<uint8_t> v = s.video, a = s.attr;
    // If either vector is empty, both are replaced, so a scene must give video and attr together.
    if (v.empty() || a.empty()) {
        v.assign(0x400, 0), a.assign(0x400, 0);
        for (uint32_t o = 0; o < 0x400; o++)
            v[o] = static_cast<uint8_t>(tile_k(o) % 3 + 1), a[o] = static_cast<uint8_t>(tile_k(o) / 3);
    }
    std::vector<uint8_t> s1(48), s2(48);
    for (size_t n = 0; n < 24; n++) {
        // Sprites past the 24th are ignored.
        const TimepltSprite sp = n < s.sprites.size() ? s.sprites[n] : TimepltSprite{0, 0, 0x80, 0xF8};
        s1[2 * n] = sp.x, s1[2 * n + 1] = sp.code, s2[2 * n] = sp.attr, s2[2 * n + 1] = sp.y;
    }
    z.blocks = {{0xA000, a}, {0xA400, v}, {0xB010, s1}, {0xB410, s2}};
    z.pokes = {{0xC302, static_cast<uint8_t>(s.flip ? 1 : 0)}};
    z.pokes.insert(z.pokes.end(), s.pokes.begin(), s.pokes.end());
    return z;
}

RegionImages timeplt_images(const GameEntry* game, const TimepltScene& s, const std::vector<uint8_t>& sound) {
    RegionImages images = blank_regions(game);
    build_z80_scene(timeplt_program(s), images[MEMREGION_CPU1]);
    // A sound program longer than the region is cut off, and an empty one leaves the region blank.
    for (size_t i = 0; i < sound.size() && i < images[MEMREGION_CPU2].size(); i++) images[MEMREGION_CPU2][i] = sound[i];
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[0], timeplt_tile_pen);
    encode_graphics_set(images[MEMREGION_GFX2], list[1], timeplt_sprite_pen);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (int i = 0; i < 32; i++) prom[static_cast<size_t>(i)] = p1_byte(i), prom[static_cast<size_t>(0x20 + i)] = p2_byte(i);
    for (int j = 0; j < 256; j++) prom[static_cast<size_t>(0x40 + j)] = sprite_lookup(j / 4, j % 4);
    for (int k = 0; k < 256; k++) prom[static_cast<size_t>(0x140 + k)] = tile_lookup(k / 4, k % 4);
    return images;
}

std::vector<uint8_t> timeplt_sound_program(uint16_t period, uint16_t filter_address) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x2400);
    z.im(1);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.ld_a_mem(SOUND_IRQ_COUNT);
    z.byte(0x3C);  // INC A
    z.ld_mem_a(SOUND_IRQ_COUNT);
    // Selecting register 14, port A, here changes the AY's current register. The main code
    // therefore keeps interrupts off until its timer reads and register writes are done, or they
    // would reach the wrong register.
    z.ld_a_n(14);
    z.ld_mem_a(0x5000);
    z.ld_a_mem(0x4000);
    z.ld_mem_a(SOUND_LATCH_COPY);
    z.pop_af();
    z.ei();
    z.reti();

    z.org(0x100);
    z.label("main");
    // Port B is selected once, since reading the data port leaves the selection alone.
    z.ld_a_n(15);  // port B
    z.ld_mem_a(0x5000);
    // 13 + 13 + 7 + (36 x 13 - 5) + 4 x 4 = 512 cycles per read.
    for (int k = 0; k < 20; k++) {
        z.ld_a_mem(0x4000);
        z.ld_mem_a(static_cast<uint16_t>(SOUND_TIMER_READS + k));
        z.byte(0x06), z.byte(36);  // LD B, 36
        // The offset -2 jumps back to the DJNZ itself; the last pass falls through in 8 cycles
        // instead of 13, hence the - 5 above.
        z.byte(0x10), z.byte(0xFE);  // DJNZ $
        for (int i = 0; i < 4; i++) z.nop();
    }
    // The period goes in low byte first; mixer value 0x3E clears only bit 0, which lets tone A
    // through alone.
    const std::pair<uint8_t, uint8_t> regs[] = {{0, static_cast<uint8_t>(period)},
                                                {1, static_cast<uint8_t>(period >> 8)},
                                                {7, 0x3E},
                                                {8, 15}};
    for (const auto& [reg, value] : regs) {
        z.ld_a_n(reg);
        z.ld_mem_a(0x5000);
        z.ld_a_n(value);
        z.ld_mem_a(0x4000);
    }
    // A still holds 15 from the volume write, so the caller chooses the address but not the data.
    z.ld_mem_a(filter_address);
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    return z.image();
}

}  // namespace vt
