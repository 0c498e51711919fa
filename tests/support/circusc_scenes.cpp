/*
 * Builds the main 6809 program, an optional Z80 sound program, and the graphics and PROMs for one
 * scene. The screen contents travel as tables: circusc_images stores them in the program ROM at
 * CIRCUSC_TABLES, and the setup loop of circusc_program copies them to RAM, so both must agree on
 * the layout. The RGB helpers use the same lookup functions that fill the PROMs.
 */
#include "circusc_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "m6809_emitter.h"
#include "timeplt_scenes.h"
#include "tutankhm_scenes.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

namespace vt {

namespace {

uint8_t circusc_marker(int x, int y) { return static_cast<uint8_t>(x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0); }
// As 41 is odd, entries 0-30 all differ: entry 10 is 417 mod 256 = 0xA1. None of them equals the
// 0xFF of entry 31.
uint8_t circusc_colour_byte(int i) { return i == 31 ? 0xFF : static_cast<uint8_t>(i * 41 + 7); }
// Only pens 0 and 7 give colour 0, as the others land in 1-15: code 2, pen 3 gives 1 + 14 % 15 =
// 15, stored as 0xAF. The high nibble is filler that circusc_sprite_rgb masks off.
uint8_t circusc_sprite_lookup(int code, int pen) {
    return static_cast<uint8_t>(0xA0 | (pen == 0 || pen == 7 ? 0 : 1 + (3 * code + pen + 5) % 15));
}
uint8_t circusc_char_lookup(int code, int pen) { return static_cast<uint8_t>(0x50 | ((3 * code + pen) & 15)); }

// Attributes, codes, sprite bank 0 and bank 1: copied to 0x3000-0x39FF.
constexpr uint16_t CIRCUSC_TABLES = 0xC000;

}  // namespace

// Code 258 does not fit in a video RAM byte. If its ninth bit were lost, character 2 would appear,
// with pen 2 instead of 9.
uint8_t circusc_char_pen(int code, int x, int y) {
    if (code >= 1 && code <= 3) return static_cast<uint8_t>(code);
    if (code == 4) return circusc_marker(x, y);
    if (code == 258) return 9;
    return 0;
}

uint8_t circusc_sprite_pen(int code, int x, int y) {
    switch (code) {
        case 1: return circusc_marker(x, y);
        case 2: return 2;
        case 3: return 1;
        case 5: return 7;
        case 127: return 6;
        case 260: return 4;
        default: return 0;
    }
}

// Characters take their colours from PROM entries 16-31, sprites from 0-15.
uint32_t circusc_char_rgb(int code, int pen) { return konami_rgb(circusc_colour_byte(16 + (circusc_char_lookup(code, pen) & 15))); }
uint32_t circusc_sprite_rgb(int code, int pen) { return konami_rgb(circusc_colour_byte(circusc_sprite_lookup(code, pen) & 15)); }

M6809BoardScene circusc_program(const CircuscScene& s) {
    M6809BoardScene m;
    m.origin = 0x6000;
    m.ram = CIRCUSC_RAM;
    m.steps = {step_write(0x0001, 1), step_write(0x0000, s.flip ? 1 : 0), step_write(0x1C00, s.scroll),
               step_write(0x0005, s.bank)};
    m.reads = {0x1000, 0x1001, 0x1002, 0x1400, 0x1800};
    m.late_steps = s.late_steps;
    m.late_irq = s.late_irq;
    // The loop moves 0xA00 bytes: 0x400 attributes, 0x400 codes and two sprite banks of 0x100.
    m.setup = [](M6809Emitter& e) {
        e.ldx_imm(CIRCUSC_TABLES);
        e.ldy_imm(0x3000);
        e.label("copy");
        e.indexed(0xA6, M6809Indexed::inc1(M6809Index::X));  // LDA ,X+
        e.indexed(0xA7, M6809Indexed::inc1(M6809Index::Y));  // STA ,Y+
        e.immediate16(0x108C, 0x3A00);                        // CMPY
        e.bne("copy");
    };
    return m;
}

std::vector<uint8_t> circusc_sound_program(int chip, uint16_t period, uint8_t dac) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x4400);
    if (chip >= 0) {
        const uint16_t port = chip ? 0xA002 : 0xA001;
        // The first byte latches the low four bits of the period, so it must precede the one with
        // the upper six; 0x90 then sets zero attenuation. Period 0x123 is sent as 0x83, 0x12,
        // 0x90.
        for (uint8_t b : {static_cast<uint8_t>(0x80 | (period & 15)), static_cast<uint8_t>((period >> 4) & 0x3F),
                          static_cast<uint8_t>(0x90)}) {
            z.ld_a_n(b);
            z.ld_mem_a(port);
        }
    }
    z.ld_a_n(dac);
    z.ld_mem_a(0xA003);
    // The reads are unrolled to keep them evenly spaced: each load and store takes 13 cycles, and
    // a loop counter would add to that.
    for (int i = 0; i < 64; i++) {
        z.ld_a_mem(0x8000);
        z.ld_mem_a(static_cast<uint16_t>(CIRCUSC_TIMER_READS + i));
    }
    z.label("idle");
    z.jr("idle");
    return z.image();
}

RegionImages circusc_images(const GameEntry* game, const CircuscScene& s, const std::vector<uint8_t>& sound) {
    RegionImages images = blank_regions(game);
    std::vector<uint8_t>& cpu = images[MEMREGION_CPU1];
    const std::vector<uint8_t> program = build_m6809_scene(circusc_program(s));
    for (size_t i = 0; i < program.size(); i++) cpu[0x6000 + i] = program[i];
    std::vector<uint8_t> v = s.video, a = s.attr;
    // Unless both tables have exactly 0x400 bytes, both are replaced, so a scene that gives only
    // one of them loses it.
    if (v.size() != 0x400 || a.size() != 0x400) {
        v.assign(0x400, 0), a.assign(0x400, 0);
        for (uint32_t o = 0; o < 0x400; o++)
            v[o] = static_cast<uint8_t>(tile_k(o) % 3 + 1), a[o] = static_cast<uint8_t>(tile_k(o) / 3);
    }
    for (size_t i = 0; i < 0x400; i++) cpu[CIRCUSC_TABLES + i] = a[i], cpu[CIRCUSC_TABLES + 0x400 + i] = v[i];
    for (int b = 0; b < 2; b++) {
        const std::vector<CircuscSprite>& list = b ? s.sprites1 : s.sprites0;
        // All 64 records of each bank are written, the missing ones with the default y of 0xF8.
        // Record 3 of bank 1 is stored at 0xC90C and ends up at 0x390C.
        for (size_t n = 0; n < 64; n++) {
            const CircuscSprite sp = n < list.size() ? list[n] : CircuscSprite{};
            const size_t at = CIRCUSC_TABLES + 0x800 + 0x100 * b + 4 * n;
            cpu[at] = sp.code, cpu[at + 1] = sp.attr, cpu[at + 2] = sp.x, cpu[at + 3] = sp.y;
        }
    }
    for (size_t i = 0; i < sound.size() && i < images[MEMREGION_CPU2].size(); i++) images[MEMREGION_CPU2][i] = sound[i];
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[0], circusc_char_pen);
    encode_graphics_set(images[MEMREGION_GFX2], list[1], circusc_sprite_pen);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (int i = 0; i < 32; i++) prom[static_cast<size_t>(i)] = circusc_colour_byte(i);
    for (int j = 0; j < 256; j++) prom[static_cast<size_t>(0x20 + j)] = circusc_sprite_lookup(j / 16, j % 16);
    for (int k = 0; k < 256; k++) prom[static_cast<size_t>(0x120 + k)] = circusc_char_lookup(k / 16, k % 16);
    return images;
}

}  // namespace vt
