/*
 * Turns an IronhorsScene into ROM contents and predicts the colours those contents give.
 * ironhors_images assembles the main program, picks one of two sound programs, encodes the
 * graphics from ironhors_pen and fills the PROMs. The red, green and blue helpers feed both the
 * PROMs and the predictions, but the lookup formulas are written out in both places, so a change
 * to one must be matched in the other.
 */
#include "ironhors_scenes.h"

#include <cstring>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "video/prom_colours.h"
#include "z80_emitter.h"

namespace vt {

// The other pixels take pens 1-13, which never meet the corner's 15 or pen 0; element 15 gives 1 +
// 2 = 3.
uint8_t ironhors_pen(int e, int x, int y) {
    if (x < 2 && y < 2) return 15;
    return static_cast<uint8_t>(1 + e % 13);
}

namespace {
uint8_t red(int i) { return static_cast<uint8_t>(i & 15); }
uint8_t green(int i) { return static_cast<uint8_t>((i >> 4) & 15); }
// Red and green are the two nibbles of i, so they alone keep all 256 triples distinct; blue only
// adds variation, 2 giving 17 & 15 = 1.
uint8_t blue(int i) { return static_cast<uint8_t>((i * 7 + 3) & 15); }
uint32_t colour(int i) {
    return static_cast<uint32_t>(prom_level4(red(i))) << 16 | static_cast<uint32_t>(prom_level4(green(i))) << 8 |
           prom_level4(blue(i));
}
}  // namespace

// Lookup byte of (c, p): characters (p + c) & 15, sprites p ^ c (c the low 4 bits).
uint32_t ironhors_tile_rgb(int c, int p) { return colour(16 + 32 * (c >> 4) + ((p + (c & 15)) & 15)); }
// Sprites take the lower 16 entries of a 32-colour bank and characters the upper 16. With c = 0x12
// and p = 5 the index is 32 + (5 ^ 2) = 39.
uint32_t ironhors_sprite_rgb(int c, int p) { return colour(32 * (c >> 4) + ((p ^ (c & 15)) & 15)); }

std::vector<M6809Step> ironhors_cell(int col, int row, uint8_t code, uint8_t attr) {
    const uint16_t i = static_cast<uint16_t>(row * 32 + col);
    return {step_write(static_cast<uint16_t>(0x2400 + i), code), step_write(static_cast<uint16_t>(0x2000 + i), attr)};
}

std::vector<M6809Step> ironhors_sprite(uint16_t base, int n, uint8_t b0, uint8_t b1, uint8_t y, uint8_t x, uint8_t b4) {
    const uint16_t at = static_cast<uint16_t>(base + 5 * n);
    return {step_write(at, b0), step_write(at + 1, b1), step_write(at + 2, y), step_write(at + 3, x),
            step_write(at + 4, b4)};
}

M6809BoardScene ironhors_main_program(const IronhorsScene& s) {
    M6809BoardScene m;
    m.origin = 0xC000;
    m.ram = IRONHORS_RAM;
    m.steps = s.steps;
    m.steps.push_back(step_write(0x0004, s.int_enable));
    // The board has no IRQ: every NMI copies the input ports to ram + 8 on.
    const uint16_t ports[] = {0x0B03, 0x0B02, 0x0B01, 0x0A00, 0x0B00, 0x0900};
    for (size_t i = 0; i < 6; i++) m.nmi_steps.push_back(step_copy(ports[i], m6809_copy(m, i)));
    // The caller's steps follow the copies, so the copied port values are those read before any of
    // these steps ran.
    m.nmi_steps.insert(m.nmi_steps.end(), s.nmi_steps.begin(), s.nmi_steps.end());
    return m;
}

std::vector<uint8_t> ironhors_tone_program(bool farwest) {
    Z80Emitter e(0);
    e.di();
    e.ld_sp_nn(0x4400);
    // Each pair is a register number, selected first, and the value then written to it. In the
    // mixer, register 7, a set bit turns a source off, so 0x3E leaves only tone A on.
    for (const auto& [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 15}}) {
        e.ld_a_n(reg);
        if (farwest) e.ld_mem_a(0x8000);
        else e.out_n_a(0);
        e.ld_a_n(value);
        if (farwest) e.ld_mem_a(0x8001);
        else e.out_n_a(1);
    }
    e.label("idle");
    e.jp("idle");
    return e.image();
}

std::vector<uint8_t> ironhors_command_program() {
    Z80Emitter e(0);
    e.jp("start");
    e.org(0x38);
    e.push_af();
    e.ld_a_mem(0x4000);
    e.byte(0x3C);  // INC A
    e.ld_mem_a(0x4000);
    e.ld_a_mem(0x8000);
    e.ld_mem_a(0x4001);
    e.pop_af();
    // Taking the interrupt disabled further ones. EI acts only after the next instruction, so RETI
    // finishes before another can nest.
    e.ei();
    e.reti();
    e.label("start");
    e.ld_sp_nn(0x4400);
    e.im(1);
    e.ei();
    e.label("idle");
    e.jp("idle");
    return e.image();
}

RegionImages ironhors_images(const char* game_name, const IronhorsScene& s) {
    const GameEntry* game = game_list[find_game(game_name)];
    const bool farwest = std::strcmp(game_name, "farwest") == 0;
    RegionImages images = blank_regions(game);
    const std::vector<uint8_t> a = build_m6809_scene(ironhors_main_program(s));
    for (size_t i = 0; i < a.size(); i++) images[MEMREGION_CPU1][0xC000 + i] = a[i];
    const std::vector<uint8_t> sound = s.command_program ? ironhors_command_program() : ironhors_tone_program(farwest);
    for (size_t i = 0; i < sound.size(); i++) images[MEMREGION_CPU2][i] = sound[i];
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[0], ironhors_pen);
    // The 16 x 16 sprite elements hold the 8 x 8 ones: quarter q of element e is 4e + q.
    encode_graphics_set(images[MEMREGION_GFX2], list[1], [](int e, int x, int y) {
        // Element 3 at (9, 4) is in quarter 1, so it reads small element 13 at (1, 4), which is
        // pen 1.
        return ironhors_pen(4 * e + (x >= 8 ? 1 : 0) + (y >= 8 ? 2 : 0), x % 8, y % 8);
    });
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (int i = 0; i < 256; i++) {
        prom[static_cast<size_t>(i)] = red(i);
        prom[static_cast<size_t>(0x100 + i)] = green(i);
        prom[static_cast<size_t>(0x200 + i)] = blue(i);
        // Here i % 16 is the pen and i / 16 the low colour bits: entry 0x23 holds 3 + 2 = 5 for
        // characters and 3 ^ 2 = 1 for sprites.
        prom[static_cast<size_t>(0x300 + i)] = static_cast<uint8_t>(((i % 16) + (i / 16)) & 15);
        prom[static_cast<size_t>(0x400 + i)] = static_cast<uint8_t>(((i % 16) ^ (i / 16)) & 15);
    }
    return images;
}

}  // namespace vt
