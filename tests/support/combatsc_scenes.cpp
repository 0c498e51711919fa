/*
 * Builds the ROM regions for the Combat School boards from a CombatscScene. combatsc_main_program
 * produces steps that are assembled for the main CPU, while combatsc_sound_program emits Z80 code
 * directly. combatsc_images places both, encodes every graphics set with combatsc_pen, and then
 * rearranges the graphics bytes and fills the PROMs to suit either the Konami board or the
 * bootleg. The colour functions work out the expected screen colours from the same palette formula
 * the main program writes.
 */
#include "combatsc_scenes.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

namespace vt {

namespace {

// For the 128 colours, red holds bits 0-4 of i and green's two low bits hold bits 5-6, so no two
// words are equal. Colour 37 has red 5, green 25 and blue 30, giving 0x7B25.
uint16_t combatsc_colour_word(int i) {
    const int r = i & 31, g = (i >> 5) | ((i * 5) & 0x1C), b = (i * 11 + 7) & 31;
    return static_cast<uint16_t>(r | g << 5 | b << 10);
}

// The top three bits are repeated at the bottom, so 0 stays 0 and 31 becomes 255.
uint32_t combatsc_expand5(uint32_t v) { return (v << 3) | (v >> 2); }

// Every step passes through A, so a command held there is lost; the caller must reload it.
void combatsc_z80_steps(Z80Emitter& e, const std::vector<M6809Step>& steps) {
    for (const M6809Step& s : steps) {
        if (s.copy)
            e.ld_a_mem(s.from);
        else
            e.ld_a_n(s.value);
        e.ld_mem_a(s.to);
    }
}

}  // namespace

uint8_t combatsc_pen(int e, int x, int y) {
    if (e == 0) return 0;
    if (x < 2 && y < 2) return 15;
    if (x == 7) return 0;
    return static_cast<uint8_t>(1 + e % 13);
}

uint32_t combatsc_colour_rgb(int i) {
    const uint16_t w = combatsc_colour_word(i);
    return combatsc_expand5(w & 31) << 16 | combatsc_expand5((w >> 5) & 31) << 8 | combatsc_expand5((w >> 10) & 31);
}

// The high nibble of q picks the palette and the low nibble rotates the pen. In an even palette a
// result of 0 shows colour 0: q 0x23 with pen 13 gives colour 0, while q 0x33 with pen 13 gives
// colour 48.
uint32_t combasc_rgb(int q, int pen) {
    const int p = q / 16, v = (pen + (q & 15)) & 15;
    return combatsc_colour_rgb(!(p & 1) && v == 0 ? 0 : 16 * p + v);
}

uint32_t combascb_rgb(int p, int pen) { return combatsc_colour_rgb(16 * p + pen); }

M6809BoardScene combatsc_main_program(const CombatscScene& s) {
    M6809BoardScene m;
    m.origin = 0x8000;
    m.ram = COMBATSC_RAM;
    for (int i = 0; i < 128; i++) {
        const uint16_t w = combatsc_colour_word(i), at = static_cast<uint16_t>(0x0600 + 2 * i);
        m.steps.push_back(step_write(at, static_cast<uint8_t>(w & 0xFF)));
        m.steps.push_back(step_write(static_cast<uint16_t>(at + 1), static_cast<uint8_t>(w >> 8)));
    }
    m.steps.insert(m.steps.end(), s.main_steps.begin(), s.main_steps.end());
    m.reads = {0x0400, 0x0401, 0x0402, 0x0403, 0x0404};
    m.late_steps = s.main_late;
    m.late_irq = s.late_irq;
    return m;
}

std::vector<uint8_t> combatsc_sound_program(const CombatscScene& s) {
    Z80Emitter e(0);
    e.di();
    e.ld_sp_nn(0x8800);
    e.im(1);
    e.ei();
    e.label("idle");
    e.jr("idle");
    // Interrupt mode 1 enters here. The handler uses only A and the flags, so saving AF is enough.
    e.org(0x38);
    e.push_af();
    e.ld_a_mem(0xD000);
    // The command is kept in RAM because the steps for command 1 overwrite A before the test for
    // command 2.
    e.ld_mem_a(COMBATSC_SOUND_RAM);
    e.cp_n(1);
    e.jp_nz("not1");
    combatsc_z80_steps(e, s.sound_on_1);
    e.label("not1");
    e.ld_a_mem(COMBATSC_SOUND_RAM);
    e.cp_n(2);
    e.jp_nz("done");
    combatsc_z80_steps(e, s.sound_on_2);
    e.label("done");
    e.pop_af();
    // EI takes effect only after the following instruction, so RETI finishes before another
    // interrupt can be taken.
    e.ei();
    e.reti();
    return e.image();
}

RegionImages combatsc_images(const CombatscScene& s, const char* name) {
    const GameEntry* game = game_list[find_game(name)];
    const bool bootleg = std::strcmp(name, "combascb") == 0;
    RegionImages images = blank_regions(game);
    const std::vector<uint8_t> a = build_m6809_scene(combatsc_main_program(s));
    std::copy(a.begin(), a.end(), images[MEMREGION_CPU1].begin() + 0x8000);
    const std::vector<uint8_t> b = combatsc_sound_program(s);
    std::copy(b.begin(), b.end(), images[MEMREGION_CPU2].begin());
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    for (int set = 0; list[set].layout; set++)
        encode_graphics_set(images[static_cast<uint32_t>(list[set].region)], list[set], combatsc_pen);
    // This runs after the encoding, as it changes how the bytes are stored and not which pens they
    // describe.
    for (uint32_t region : {MEMREGION_GFX1, MEMREGION_GFX2}) {
        std::vector<uint8_t>& g = images[region];
        if (bootleg) {
            for (uint8_t& v : g) v = static_cast<uint8_t>(~v);  // the game's init inverts them back
        } else {
            // Byte-interleaved files load at the offset XOR 1: kept pair-swapped
            // for the harness's straight cut.
            for (size_t i = 0; i + 1 < g.size(); i += 2) std::swap(g[i], g[i + 1]);
        }
    }
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    // The low nibble of the address is the pen and the high nibble the row. Entry 0x2E is (14 + 2)
    // & 15 = 0 on the Konami board; the bootleg ignores the row and stores 14 ^ 15 = 1.
    for (size_t j = 0; j < prom.size(); j++)
        prom[j] = static_cast<uint8_t>(bootleg ? (j & 15) ^ 15 : ((j & 15) + ((j >> 4) & 15)) & 15);
    std::vector<uint8_t>& rom = images[MEMREGION_SOUND1];
    rom[0] = 1;  // sample 0 from 0x100, running to the end mark (sample 1) at 0x8100
    const uint8_t signature[] = {0x5A, 0xA5, 0x69, 0x55};
    std::copy(std::begin(signature), std::end(signature), rom.begin() + 1);
    // Each sample address is stored high byte first in units of two bytes: 0x0080 is byte 0x100
    // and 0x4080 is byte 0x8100.
    rom[5] = 0x00, rom[6] = 0x80;
    rom[7] = 0x40, rom[8] = 0x80;
    rom[0x100] = 0x00, rom[0x101] = 0x53;  // 8,000 codes a second
    for (size_t i = 0x102; i < 0x8100; i++) rom[i] = (i & 1) ? 0x7F : 0xF7;
    return images;
}

}  // namespace vt
