/*
 * Builds a full ROM set for a board with four processors from one scene description. Two functions
 * turn the scene into step lists for CPU A and CPU B, and a third emits Z80 code for the sound
 * CPU. pandoras_images assembles both step lists into their regions, encodes the graphics and
 * fills the PROM. It does not add the Z80 program itself: a caller that wants it passes the result
 * of pandoras_sound_program as the sound argument.
 */
#include "pandoras_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "m6809_emitter.h"
#include "pooyan_scenes.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

namespace vt {

// Both bytes share one offset: column 3, row 2 gives 2 * 32 + 3 = 0x43, so the code goes to 0x1443
// and the attribute to 0x1043.
std::vector<M6809Step> pandoras_cell(int col, int row, uint8_t code, uint8_t attr) {
    const uint16_t i = static_cast<uint16_t>(row * 32 + col);
    return {step_write(static_cast<uint16_t>(0x1400 + i), code), step_write(static_cast<uint16_t>(0x1000 + i), attr)};
}

M6809BoardScene pandoras_program_a(const PandorasScene& s) {
    M6809BoardScene m;
    m.origin = 0x8000;
    m.ram = PANDORAS_RAM_A;
    m.steps = {step_write(0x1A00, s.scroll)};
    for (size_t n = 0; n < 64; n++) {
        // All 64 records are written whatever the list's length. Missing ones take the default y
        // of 0xF8, and entries past 63 are ignored.
        const PandorasSprite sp = n < s.sprites.size() ? s.sprites[n] : PandorasSprite{};
        const uint16_t at = static_cast<uint16_t>(0x0800 + 4 * n);
        for (const M6809Step& st : {step_write(at, sp.y), step_write(at + 1, sp.x), step_write(at + 2, sp.code),
                                    step_write(at + 3, sp.attr)})
            m.steps.push_back(st);
    }
    m.steps.insert(m.steps.end(), s.a_steps.begin(), s.a_steps.end());
    // This follows a_steps, so the scene's own writes are done before CPU A's IRQ is enabled.
    m.steps.push_back(step_write(0x1800, 1));
    m.late_steps = s.a_late;
    m.late_irq = s.late_irq;
    m.irq_steps = {step_write(0x2001, 0)};
    if (s.a_masked_frames)
        m.setup = [](M6809Emitter& e) {
            // About 100,000 cycles: two frames at 3 MHz and 60 frames a second.
            e.ldy_imm(12500);
            // LEAY sets the Z flag, so BNE falls through when Y reaches 0, after 12,500 passes of
            // 8 cycles.
            e.label("masked");
            e.indexed(0x31, M6809Indexed::off5(M6809Index::Y, -1));  // LEAY -1,Y (5 cycles)
            e.bne("masked");                                          // 3 cycles
        };
    return m;
}

M6809BoardScene pandoras_program_b(const PandorasScene& s) {
    M6809BoardScene m;
    m.origin = 0xE000;
    m.ram = PANDORAS_RAM_B;
    m.steps = s.b_steps;
    m.steps.push_back(step_write(0x1806, 1));
    m.reads = {0x1800, 0x1C00, 0x1A03, 0x1A00, 0x1A01, 0x1A02, 0x1E00};
    m.late_steps = s.b_late;
    m.late_irq = s.late_irq;
    m.irq_steps = {step_write(0x8000, 0)};
    return m;
}

std::vector<uint8_t> pandoras_sound_program() {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x2400);
    // Register 15 is AY port B. It is selected once, as reading the data does not change the
    // selected register.
    z.ld_a_n(15);
    z.ld_mem_a(0x6000);
    // 13 + 13 + 7 + (76 x 13 - 5) + 2 x 4 = 1,024 cycles per read.
    for (int k = 0; k < 20; k++) {
        z.ld_a_mem(0x6001);
        z.ld_mem_a(static_cast<uint16_t>(0x2000 + k));
        // LD B,76, then a DJNZ that jumps to itself: 75 passes of 13 cycles and a last one of 8.
        z.byte(0x06), z.byte(76);
        z.byte(0x10), z.byte(0xFE);
        z.nop(), z.nop();
    }
    z.label("end");
    z.halt();
    z.jr("end");
    return z.image();
}

RegionImages pandoras_images(const PandorasScene& s, const std::vector<uint8_t>& sound,
                             const std::vector<uint8_t>& i8039) {
    const GameEntry* game = game_list[find_game("pandoras")];
    RegionImages images = blank_regions(game);
    const std::vector<uint8_t> a = build_m6809_scene(pandoras_program_a(s));
    const std::vector<uint8_t> b = build_m6809_scene(pandoras_program_b(s));
    for (size_t i = 0; i < a.size(); i++) images[MEMREGION_CPU1][0x8000 + i] = a[i];
    for (size_t i = 0; i < b.size(); i++) images[MEMREGION_CPU2][0xE000 + i] = b[i];
    for (size_t i = 0; i < sound.size() && i < images[MEMREGION_CPU3].size(); i++) images[MEMREGION_CPU3][i] = sound[i];
    for (size_t i = 0; i < i8039.size() && i < images[MEMREGION_CPU4].size(); i++) images[MEMREGION_CPU4][i] = i8039[i];
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[0], pooyan_char_pen);
    encode_graphics_set(images[MEMREGION_GFX2], list[1], pooyan_sprite_pen);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (int i = 0; i < 32; i++) prom[static_cast<size_t>(i)] = pooyan_colour_byte(i);
    // The high four bits of the index are the colour code and the low four the pen: colour 3, pen
    // 5 is byte 0x20 + 0x35 = 0x55.
    for (int j = 0; j < 256; j++) prom[static_cast<size_t>(0x20 + j)] = pooyan_sprite_lookup(j / 16, j % 16);
    for (int k = 0; k < 256; k++) prom[static_cast<size_t>(0x120 + k)] = pooyan_char_lookup(k / 16, k % 16);
    return images;
}

}  // namespace vt
