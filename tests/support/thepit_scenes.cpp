/*
 * Builds the main program, sound program, graphics and colour PROM for a group of related boards,
 * and gives the formulas a test needs to predict the picture. thepit_images turns a scene into a
 * main program through thepit_main_scene, which fills in default video, colours and scroll where
 * the scene has none. Characters and 16x16 elements share thepit_char_pen, so a sprite can be
 * checked as four characters.
 */
#include "thepit_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "drivers/thepit.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

namespace vt {

uint8_t thepit_char_pen(int code, int x, int y) {
    if (code >= 1 && code <= 3) return static_cast<uint8_t>(code);
    // A corner marker: 3 at the top left, 1 along the rest of the top row, 2 down the left column.
    // Both flips and a swap of the axes can be told apart by it.
    if (code == 4) return static_cast<uint8_t>(x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0);
    if (code >= 8 && code <= 11) return 2;
    if (code >= 12 && code <= 15) return 1;
    return 0;
}

uint8_t thepit_prom(int i) { return static_cast<uint8_t>(i * 37 + 5); }

// Colours 0 to 7 are fixed, one bit per gun; later ones come from the PROM, offset by 8. Colour 8
// reads byte 0, which is 5, so red is 33 + 151 = 184 and the result 0xB80000.
uint32_t thepit_rgb(int c) {
    if (c < 8) return (c & 4 ? 0xFF0000u : 0) | (c & 2 ? 0x00FF00u : 0) | (c & 1 ? 0x0000FFu : 0);
    const uint32_t v = thepit_prom(c - 8);
    auto bit = [v](int n) { return (v >> n) & 1; };
    return (33 * bit(0) + 71 * bit(1) + 151 * bit(2)) << 16 | (33 * bit(3) + 71 * bit(4) + 151 * bit(5)) << 8 |
           (71 * bit(6) + 151 * bit(7));
}

uint8_t thepit_cell_code(int j) { return static_cast<uint8_t>(1 + j % 3); }
// The two fields step at different rates, so neighbouring cells vary: cell 10 gives 0x80 | 2 << 4
// | 3 = 0xA3.
uint8_t thepit_cell_colour(int j) { return static_cast<uint8_t>(0x80 | ((j / 5) % 7) << 4 | (j / 3) % 8); }
int thepit_scroll(int col) { return 3 * col + 1; }

Z80BoardScene thepit_main_scene(const GameEntry* game, const ThepitScene& sc) {
    const bool pit_map = game->drv == &machine_thepit;
    Z80BoardScene s;
    s.ram = 0x8000;
    std::vector<uint8_t> v = sc.video, c = sc.colours, a = sc.attributes;
    // Video and colours go together: if either is missing, both are replaced by the default
    // pattern.
    if (v.empty() || c.empty()) {
        v.resize(0x400), c.resize(0x400);
        for (int j = 0; j < 0x400; j++) v[j] = thepit_cell_code(j), c[j] = thepit_cell_colour(j);
    }
    if (a.empty()) {
        a.resize(64);
        // Even bytes take the scroll, and odd ones stay 0.
        for (int col = 0; col < 32; col++) a[2 * col] = static_cast<uint8_t>(thepit_scroll(col));
    }
    std::vector<uint8_t> spr(32, 0);
    for (size_t n = 0; n < sc.sprites.size() && n < 8; n++)
        for (int k = 0; k < 4; k++) spr[4 * n + k] = sc.sprites[n][k];
    // Colour RAM is the one block whose address depends on the board.
    s.blocks = {{0x9000, v}, {static_cast<uint16_t>(pit_map ? 0x8800 : 0x9400), c}, {0x9800, a}, {0x9840, spr}};
    s.pokes = {{0xB006, sc.flip_x}, {0xB007, sc.flip_y}, {0xB003, sc.sound_enable}, {0xB800, sc.command}};
    if (!pit_map) s.pokes.push_back({0xB005, sc.bank});
    s.irq_enable = 0xB000;
    s.reads = {0xA000, 0xA800};
    return s;
}

std::vector<uint8_t> thepit_sound_program() {
    Z80Emitter z(0);
    auto ay = [&](uint8_t reg, uint8_t value) {
        z.ld_a_n(reg), z.out_n_a(0x8E), z.ld_a_n(value), z.out_n_a(0x8F);
    };
    z.di();
    z.ld_sp_nn(0x3B00);
    z.jp("main");
    z.org(0x38);
    // The routine touches no registers, so it has nothing to save.
    z.ei();
    z.reti();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ei();
    z.label("loop");
    z.ld_a_n(14), z.out_n_a(0x8E);
    z.byte(0xDB), z.byte(0x8F);  // IN A,(0x8F)
    z.ld_mem_a(THEPIT_SOUND_LATCH);
    // The command waits in B because selecting register 0 needs A. It then becomes the low byte of
    // tone A's period, so each command is heard as its own pitch.
    z.byte(0x47);  // LD B,A
    z.ld_a_n(0), z.out_n_a(0x8E), z.byte(0x78), z.out_n_a(0x8F);
    // Besides turning on tone A, 0x3E leaves bit 6 clear, which keeps port A an input for the next
    // read of the command.
    ay(1, 0), ay(7, 0x3E), ay(8, 0x0F);
    z.jr("loop");
    return z.image();
}

RegionImages thepit_images(const GameEntry* game, const ThepitScene& sc) {
    RegionImages im = blank_regions(game);
    build_scene_program(thepit_main_scene(game, sc), im[MEMREGION_CPU1]);
    const std::vector<uint8_t> snd = thepit_sound_program();
    std::vector<uint8_t>& rom = im[MEMREGION_CPU2];
    for (size_t i = 0; i < snd.size() && i < rom.size(); i++) rom[i] = snd[i];
    const bool no_blank = sc.no_blank;
    encode_gfx_set(im, game, 0, [no_blank](int code, int x, int y) {
        const uint8_t p = thepit_char_pen(code, x, y);
        // Setting bit 0 of the last pixel makes it non-zero, so no character is entirely pen 0.
        return no_blank && x == 7 && y == 7 ? static_cast<uint8_t>(p | 1) : p;
    });
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    if (list[1].start != 0) encode_gfx_set(im, game, 1, [](int code, int x, int y) {
        // Element n is made of characters 4n to 4n + 3, left to right and then down. Pixel (9, 2)
        // of element 3 lies in quarter 1, so it uses character 13 and pen 1.
        const int quarter = (y >= 8 ? 2 : 0) + (x >= 8 ? 1 : 0);
        return thepit_char_pen(4 * code + quarter, x & 7, y & 7);
    });
    // Entry 1 is tested first, so entry 2 is not looked at when the list has already ended.
    if (list[1].layout && list[2].layout)
        encode_gfx_set(im, game, 2, [](int code, int, int) { return static_cast<uint8_t>(code % 3 + 1); });
    std::vector<uint8_t>& prom = im[MEMREGION_PROMS];
    for (size_t i = 0; i < prom.size(); i++) prom[i] = thepit_prom(static_cast<int>(i));
    return im;
}

}  // namespace vt
