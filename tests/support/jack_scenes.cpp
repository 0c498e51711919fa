#include "jack_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "z80_emitter.h"

namespace vt {

// Palette RAM byte written for colour i; the board stores its inverse.
uint8_t jack_written(int i) { return static_cast<uint8_t>(i == 31 ? 0xFF : 8 * i + 3); }
uint32_t jack_colour(int i) {
    const uint32_t v = ~jack_written(i) & 0xFFu;
    auto w3 = [](uint32_t b) { return (b & 1 ? 33u : 0u) + (b & 2 ? 71u : 0u) + (b & 4 ? 151u : 0u); };
    const uint32_t b = (v >> 6 & 1 ? 71u : 0u) + (v >> 7 & 1 ? 151u : 0u);
    return w3(v & 7) << 16 | w3(v >> 3 & 7) << 8 | b;
}

// Elements 1-3 of bank b (code bits 8-9) are solid pens, shifted by b; 4 is
// the marker in every bank (corner pen 3, top row 1, left column 2).
int jack_solid_pen(int n, int bank) { return (n - 1 + bank) % 3 + 1; }
uint8_t jack_char_pen(int code, int x, int y) {
    const int n = code & 0xFF;
    if (n >= 1 && n <= 3) return static_cast<uint8_t>(jack_solid_pen(n, code >> 8));
    if (n == 4) return static_cast<uint8_t>(x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0);
    return 0;
}

// The standard cells: code 1-3, colour 0-7, code bits 8-9 from colour RAM
// bits 3-4, and junk in bits 5-7 that must change nothing.
uint8_t jack_cell_code(int i) { return static_cast<uint8_t>(1 + i % 3); }
uint8_t jack_cell_colour(int i) { return static_cast<uint8_t>((i / 3) % 8 | ((i / 7) % 4) << 3 | (i % 5) << 5); }


// Sound program: each IRQ reads the latch through AY port A and sets tone A's
// period from it. At start, with interrupts off, port B is read twice 1280
// cycles apart.
std::vector<uint8_t> jack_sound_program() {
    Z80Emitter z(0);
    auto ay = [&](uint8_t reg, uint8_t value) {
        z.ld_a_n(reg), z.out_n_a(0x80), z.ld_a_n(value), z.out_n_a(0x40);
    };
    z.di();
    z.ld_sp_nn(JACK_SOUND_RAM + 0x300);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(JACK_SOUND_RAM + 2), z.inc_hl(), z.ld_mem_hl(JACK_SOUND_RAM + 2);
    z.ld_a_n(14), z.out_n_a(0x80);
    z.byte(0xDB), z.byte(0x40);  // IN A,(0x40)
    z.ld_mem_a(JACK_SOUND_LATCH);
    z.byte(0x47);  // LD B,A
    z.ld_a_n(0), z.out_n_a(0x80), z.byte(0x78), z.out_n_a(0x40);  // tone A fine = the command
    ay(1, 0), ay(7, 0x3E), ay(8, 0x0F);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0), z.ld_mem_hl(JACK_SOUND_RAM + 2);
    z.ld_a_n(15), z.out_n_a(0x80);
    // IN 11 + LD 13 + LD B 7 + DJNZ 94 times (13 x 93 + 8) + 8 NOPs = 1280 cycles.
    z.byte(0xDB), z.byte(0x40);
    z.ld_mem_a(JACK_TIMER0);
    z.byte(0x06), z.byte(94);  // LD B,94
    z.label("delay");
    z.byte(0x10), z.byte(0xFE);  // DJNZ delay
    for (int i = 0; i < 8; i++) z.nop();
    z.byte(0xDB), z.byte(0x40);
    z.ld_mem_a(JACK_TIMER1);
    z.ei();
    z.label("idle");
    z.jr("idle");
    return z.image();
}

Z80BoardScene jack_main_scene(const JackScene& sc) {
    Z80BoardScene s;
    s.ram = 0x4000;
    std::vector<uint8_t> v = sc.video, c = sc.colours;
    if (v.empty() || c.empty()) {
        v.resize(0x400), c.resize(0x400);
        for (int i = 0; i < 0x400; i++) v[i] = jack_cell_code(i), c[i] = jack_cell_colour(i);
    }
    std::vector<uint8_t> pal(32), spr(0x80, 0);
    for (int i = 0; i < 32; i++) pal[i] = jack_written(i);
    for (size_t n = 0; n < sc.sprites.size(); n++)
        for (int k = 0; k < 4; k++) spr[4 * n + k] = sc.sprites[n][k];
    s.blocks = {{0xB600, pal}, {0xB800, v}, {0xBC00, c}, {0xB000, spr}};
    s.pokes = {{0xB400, sc.command}};
    s.reads = {0xB502, 0xB503, 0xB504};
    if (sc.read_flip) s.reads.push_back(0xB507);
    return s;
}

RegionImages jack_images(const GameEntry* game, const JackScene& sc) {
    RegionImages im = blank_regions(game);
    build_scene_program(jack_main_scene(sc), im[MEMREGION_CPU1]);
    const std::vector<uint8_t> snd = jack_sound_program();
    std::vector<uint8_t>& rom = im[MEMREGION_CPU2];
    for (size_t i = 0; i < snd.size() && i < rom.size(); i++) rom[i] = snd[i];
    encode_gfx_set(im, game, 0, jack_char_pen);
    return im;
}

}  // namespace vt
