/*
 * Builds a Z80 test program, solid or marked graphics and colour PROMs from a CheekymsScene. The
 * main code clears its counters, carries out the scene's writes, then enables interrupts and halts
 * in a loop, leaving the rest to the IRQ and NMI handlers. Expected colours are computed from the
 * same function that fills the PROM region, so the two cannot drift apart.
 */
#include "cheekyms_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"
#include "z80_scene.h"

namespace vt {

namespace {

uint8_t cheekyms_marker(int x, int y) { return x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0; }

// Low nibbles (bits 0-2: red, green, blue) of the three PROMs' bytes: the
// characters' four colours in palette 0 and 16, then the sprites' colours 1
// and 2 (entries 4-11 of the third PROM).
uint8_t cheekyms_prom(int i) {
    static const uint8_t chars0[4] = {0, 1, 2, 4}, chars16[4] = {0, 3, 5, 6};
    static const uint8_t sprites[8] = {0, 7, 3, 6, 0, 5, 1, 2};
    if (i < 4) return chars0[i];
    if (i >= 0x20 && i < 0x24) return chars16[i - 0x20];
    if (i >= 0x44 && i < 0x4C) return sprites[i - 0x44];
    return 0;
}

}  // namespace

uint8_t cheekyms_char_pen(int code, int x, int y) {
    return code >= 1 && code <= 3 ? static_cast<uint8_t>(code) : code == 4 ? cheekyms_marker(x, y) : 0;
}

uint8_t cheekyms_sprite_pen(int code, int x, int y) {
    switch (code) {
        case 4: case 32: return 1;
        case 5: case 33: return 2;
        case 36: return 3;
        case 37: return cheekyms_marker(x, y);
        default: return 0;
    }
}

// Every 64 colours use one 32-byte PROM, the first 32 its low nibbles and the next 32 its high
// ones. Colour 133 reads byte 64 + 5 = 0x45, which is 7, so white; colour 165 takes the high
// nibble of the same byte, 0, so black.
uint32_t cheekyms_colour(int i) {
    const int b = cheekyms_prom(32 * (i / 64) + i % 32) >> (i % 64 >= 32 ? 4 : 0);
    return ((b & 1) ? 0xFF0000u : 0) | ((b & 2) ? 0xFF00u : 0) | ((b & 4) ? 0xFFu : 0);
}

std::vector<uint8_t> cheekyms_program(const CheekymsScene& s) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x3400);
    z.im(1);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(CHEEKYMS_IRQS);
    z.jp("irq");
    // The NMI handler must end before 0x80, where the rest of the IRQ handler is placed.
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(CHEEKYMS_NMIS);
    z.inc_hl();
    z.ld_mem_hl(CHEEKYMS_NMIS);
    z.call("common");
    z.pop_hl();
    z.pop_af();
    z.retn();
    z.org(0x80);
    z.label("irq");
    z.inc_hl();
    z.ld_mem_hl(CHEEKYMS_IRQS);
    z.call("common");
    z.pop_hl();
    z.pop_af();
    // EI takes effect only after the next instruction, so RETI has left the handler before another
    // IRQ can enter it.
    z.ei();
    z.reti();
    // Both handlers call this, so 0x3004 advances on an IRQ as well as on an NMI. It overwrites A
    // and the flags, which the callers have saved.
    z.label("common");
    z.ld_a_mem(0x3004);
    z.byte(0x3C);  // INC A
    z.ld_mem_a(0x3004);
    z.cp_n(s.late_frame);
    // The jump of 4 spans the two 2-byte instructions that follow; adding code there means
    // changing it.
    z.byte(0x20), z.byte(4);  // JR NZ over the late write
    z.ld_a_n(s.late_control);
    z.out_n_a(0x80);
    z.byte(0xDB), z.byte(0x00);  // IN A,(0)
    z.ld_mem_a(CHEEKYMS_IN0);
    z.byte(0xDB), z.byte(0x01);  // IN A,(1)
    z.ld_mem_a(CHEEKYMS_IN1);
    z.ret();

    z.org(0x100);
    z.label("main");
    z.ld_hl_nn(0);
    z.ld_mem_hl(CHEEKYMS_IRQS);
    z.ld_mem_hl(CHEEKYMS_NMIS);
    z.ld_a_n(0);
    z.ld_mem_a(0x3004);
    std::vector<std::pair<uint8_t, uint8_t>> outs = s.outs;
    outs.push_back({0x80, s.control});
    const std::vector<std::pair<uint16_t, std::vector<uint8_t>>> blocks = {{0x3800, s.video}};
    const SceneTables tables = emit_scene_writes(z, 0x1000, blocks, {}, outs);
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    std::vector<uint8_t> rom = z.image();
    // The tables start at 0x1000, so the image gets its full size before they are placed.
    rom.resize(0x2000, 0);
    place_scene_tables(tables, rom);
    return rom;
}

RegionImages cheekyms_images(const GameEntry* game, const CheekymsScene& s) {
    RegionImages images = blank_regions(game);
    const std::vector<uint8_t> rom = cheekyms_program(s);
    std::copy(rom.begin(), rom.end(), images[MEMREGION_CPU1].begin());
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[0], cheekyms_char_pen);
    encode_graphics_set(images[MEMREGION_GFX2], list[1], cheekyms_sprite_pen);
    for (int i = 0; i < 0x60; i++) images[MEMREGION_PROMS][static_cast<size_t>(i)] = cheekyms_prom(i);
    return images;
}

}  // namespace vt
