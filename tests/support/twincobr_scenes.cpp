// Synthetic programs and graphics for the Twin Cobra and Wardner boards.
#include "twincobr_scenes.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "core/driver.h"
#include "drivers/twincobr.h"
#include "m68000_emitter.h"
#include "video/gfxdecode.h"

extern const GameEntry driver_twincobr, driver_wardner;

namespace vt::twincobr {

namespace {

using E = vt::M68kEmitter;

// Graphics: background tile 1 solid pen 1, foreground tile 2 a pen-1
// checker of 4-pixel squares and tile 5 solid pen 1, character 3 a pen-1 frame, sprite 4 solid pen 1.
void encode_graphics(RegionImages& r, const MachineDescription& m) {
    const GraphicsDecodeEntry* g = m.gfxdecodeinfo;
    encode_graphics_set(r[uint32_t(g[0].region)], g[0], [](int code, int x, int y) {
        return uint8_t(code == 3 && (x == 0 || y == 0 || x == 7 || y == 7) ? 1 : 0);
    });
    encode_graphics_set(r[uint32_t(g[1].region)], g[1], [](int code, int x, int y) {
        return uint8_t((code == 2 && ((x / 4 + y / 4) & 1)) || code == 5 ? 1 : 0);
    });
    encode_graphics_set(r[uint32_t(g[2].region)], g[2], [](int code, int, int) { return uint8_t(code == 1 ? 1 : 0); });
    encode_graphics_set(r[uint32_t(g[3].region)], g[3], [](int code, int, int) { return uint8_t(code == 4 ? 1 : 0); });
}

// The sound Z80's program: the YM3812 set up for one tone on channel 0 and
// its timer 1 running; each timer interrupt counts at `counter`, resets the
// flag and starts the timer again.
std::vector<uint8_t> sound_program(uint16_t stack, uint16_t counter) {
    std::vector<uint8_t> p(0x8000, 0);
    size_t at = 0;
    auto b = [&](std::initializer_list<uint8_t> bytes) {
        for (uint8_t x : bytes) p[at++] = x;
    };
    auto opl = [&](uint8_t reg, uint8_t value) { b({0x3E, reg, 0xD3, 0x00, 0x3E, value, 0xD3, 0x01}); };
    b({0xC3, 0x00, 0x01});  // JP 0x0100, past the interrupt routine
    at = 0x100;
    b({0xF3, 0x31, uint8_t(stack), uint8_t(stack >> 8), 0xED, 0x56});  // DI; LD SP; IM 1
    const std::pair<uint8_t, uint8_t> regs[] = {
        {0x01, 0x20}, {0x20, 0x21}, {0x23, 0x21}, {0x40, 0x3F}, {0x43, 0x00}, {0x60, 0xF0}, {0x63, 0xF0},
        {0x80, 0x0F}, {0x83, 0x0F}, {0xE0, 0x00}, {0xE3, 0x00}, {0xC0, 0x01}, {0xA0, 0x44}, {0xB0, 0x31},
        {0x02, 0x80}, {0x04, 0x01},
    };
    for (const auto& [reg, value] : regs) opl(reg, value);
    b({0xFB, 0x18, 0xFE});  // EI; JR $
    at = 0x38;
    b({0xF5, 0x3A, uint8_t(counter), uint8_t(counter >> 8), 0x3C, 0x32, uint8_t(counter), uint8_t(counter >> 8)});
    opl(0x04, 0x80);
    opl(0x04, 0x01);
    b({0xF1, 0xFB, 0xED, 0x4D});  // POP AF; EI; RETI
    return p;
}

std::vector<uint8_t> main_68k(const Scene& s) {
    E e(0);
    e.long_word(0x034000);
    e.long_word(0x400);
    e.org(0x70);  // level 4 autovector
    e.long_word(0x600);
    e.org(0x400);
    e.move(E::W, E::imm(1), E::absl(0x07800A));  // DSP off until wanted
    e.move(E::W, E::imm(15), E::absl(0x07800C));
    if (s.flip) e.move(E::W, E::imm(7), E::absl(0x07800C));
    // Palette.
    const std::pair<uint32_t, uint16_t> colours[] = {
        {1024 + 1, BG_COLOUR}, {1280 + 16 + 1, FG_COLOUR}, {1536 + 1, TEXT_COLOUR}, {32 + 1, SPRITE_COLOUR}};
    for (const auto& [c, w] : colours) e.move(E::W, E::imm(w), E::absl(0x050000 + 2 * c));
    if (s.bg_bank1) e.move(E::W, E::imm(BG1_COLOUR), E::absl(0x050000 + 2 * (1024 + 16 + 1)));
    // Background: every cell tile 1, colour 0.
    e.moveq(0, 0);
    e.label("bg");
    e.move(E::W, E::d(0), E::absl(0x072004));
    e.move(E::W, E::imm(0x0001), E::absl(0x07E002));
    e.addq(E::W, 1, E::d(0));
    e.cmpi(E::W, 4096, E::d(0));
    e.bcc(E::NE, "bg");
    // Foreground: rows 8-23, tile 2 colour 1 (or the one cell).
    if (s.one_fg_cell) {
        e.move(E::W, E::imm(3 * 64 + 6), E::absl(0x074004));
        e.move(E::W, E::imm(0x1005), E::absl(0x07E004));
    } else {
        e.move(E::W, E::imm(8 * 64), E::d(0));
        e.label("fg");
        e.move(E::W, E::d(0), E::absl(0x074004));
        e.move(E::W, E::imm(0x1002), E::absl(0x07E004));
        e.addq(E::W, 1, E::d(0));
        e.cmpi(E::W, 24 * 64, E::d(0));
        e.bcc(E::NE, "fg");
    }
    // Text: rows 4-5 (or the one cell), character 3, colour 0.
    e.move(E::W, E::imm(s.text_scroll_x), E::absl(0x070000));
    e.move(E::W, E::imm(4 * 64), E::d(0));
    e.label("tx");
    e.move(E::W, E::d(0), E::absl(0x070004));
    e.move(E::W, E::imm(0x0003), E::absl(0x07E000));
    e.addq(E::W, 1, E::d(0));
    e.cmpi(E::W, s.one_text_cell ? 4 * 64 + 1 : 6 * 64, E::d(0));
    e.bcc(E::NE, "tx");
    // Sprite record 0: code 4, colour 2 at (100, 100); the rest hidden.
    e.move(E::W, E::imm(4), E::absl(0x040000));
    e.move(E::W, E::imm(uint16_t(s.sprite_priority << 10 | 2)), E::absl(0x040002));
    e.move(E::W, E::imm((100 + 32) << 7), E::absl(0x040004));
    e.move(E::W, E::imm(s.sprite_y_word), E::absl(0x040006));
    e.lea(E::absl(0x04000E), 0);
    e.move(E::W, E::imm(510), E::d(1));
    e.label("hide");
    e.move(E::W, E::imm(0x8000), E::ind(0));
    e.lea(E::disp(8, 0), 0);
    e.dbra(1, "hide");
    e.move(E::W, E::imm(5), E::absl(0x07800C));
    e.move_to_sr(0x2000);
    if (s.bg_bank1) {
        // Bank 0 has been on the screen for a frame by now.
        e.label("wait");
        e.cmpi(E::W, 2, E::absl(FRAME_COUNTER));
        e.bcc(E::LT, "wait");
        e.move(E::W, E::imm(9), E::absl(0x07800C));
        e.move(E::W, E::imm(20 * 64), E::d(0));
        e.label("bg1");
        e.move(E::W, E::d(0), E::absl(0x072004));
        e.move(E::W, E::imm(0x1001), E::absl(0x07E002));
        e.addq(E::W, 1, E::d(0));
        e.cmpi(E::W, 32 * 64, E::d(0));
        e.bcc(E::NE, "bg1");
    }
    e.label("idle");
    e.bra_s("idle");
    e.org(0x600);
    e.addq(E::W, 1, E::absl(FRAME_COUNTER));
    e.move(E::W, E::imm(5), E::absl(0x07800C));
    e.rte();
    std::vector<uint8_t> rom = e.image();
    rom.resize(0x30000, 0);
    return rom;
}

// Wardner's main Z80: the same picture through its byte ports.
std::vector<uint8_t> main_z80(bool record352, bool sprite_fix) {
    std::vector<uint8_t> p(0x48000, 0);
    size_t at = 0;
    auto b = [&](std::initializer_list<uint8_t> bytes) {
        for (uint8_t x : bytes) p[at++] = x;
    };
    auto out = [&](uint8_t port, uint8_t v) { b({0x3E, v, 0xD3, port}); };
    b({0xC3, 0x00, 0x01});  // JP 0x0100, past the interrupt routine
    at = 0x100;
    b({0xF3, 0x31, 0x00, 0xAF, 0xED, 0x56});  // DI; LD SP,0xAF00; IM 1
    out(0x5A, 1);  // DSP off until wanted
    out(0x5C, 15);
    const std::pair<uint16_t, uint16_t> colours[] = {
        {1024 + 1, BG_COLOUR}, {1280 + 16 + 1, FG_COLOUR}, {1536 + 1, TEXT_COLOUR}, {32 + 1, SPRITE_COLOUR}};
    for (const auto& [c, w] : colours) {
        const uint16_t a = uint16_t(0xA000 + 2 * c);
        b({0x3E, uint8_t(w), 0x32, uint8_t(a), uint8_t(a >> 8)});
        b({0x3E, uint8_t(w >> 8), 0x32, uint8_t(a + 1), uint8_t((a + 1) >> 8)});
    }
    // A layer's cells first..last (BC counts) with the word `value`: offset
    // ports lo/hi, data ports lo/hi.
    auto fill = [&](uint8_t layer_port, uint8_t data_port, uint16_t first, uint16_t count, uint16_t value) {
        b({0x21, uint8_t(first), uint8_t(first >> 8)});      // LD HL,first
        b({0x01, uint8_t(count), uint8_t(count >> 8)});      // LD BC,count
        const size_t loop = at;
        b({0x7D, 0xD3, layer_port, 0x7C, 0xD3, uint8_t(layer_port + 1)});  // offset = HL
        out(data_port, uint8_t(value));
        out(uint8_t(data_port + 1), uint8_t(value >> 8));
        b({0x23, 0x0B, 0x78, 0xB1});                         // INC HL; DEC BC; LD A,B; OR C
        b({0xC2, uint8_t(loop), uint8_t(loop >> 8)});        // JP NZ,loop
    };
    fill(0x24, 0x62, 0, 4096, 0x0001);
    fill(0x34, 0x64, 8 * 64, 16 * 64, 0x1002);
    fill(0x14, 0x60, 4 * 64, 2 * 64, 0x0003);
    // Sprite record 0, then the rest hidden.
    const uint8_t rec[] = {4, 0, 2, 3 << 2, uint8_t((132 << 7) & 0xFF), uint8_t(132 >> 1), 0, uint8_t(116 >> 1)};
    for (int i = 0; i < 8; i++) b({0x3E, rec[i], 0x32, uint8_t(i), 0x80});
    b({0x21, 0x0F, 0x80, 0x11, 0x08, 0x00, 0x06, 0xFF});   // LD HL,0x800F; LD DE,8; LD B,255
    b({0x36, 0x80, 0x19, 0x10, uint8_t(-5)});  // LD (HL),0x80; ADD HL,DE; DJNZ back
    if (record352) {
        // Record 352 at (200, 0) with priority 2 and the foreground X scroll
        // at 0x1C9; control 13 turns the fix on.
        const uint8_t r352[] = {4, 0, 2, 2 << 2, 0, uint8_t(232 >> 1), 0, uint8_t(16 >> 1)};
        for (int i = 0; i < 8; i++) b({0x3E, r352[i], 0x32, uint8_t(0x00 + i), 0x8B});
        out(0x5C, sprite_fix ? 13 : 12);
        out(0x30, 0xC9);
        out(0x31, 0x01);
    }
    out(0x5C, 5);
    b({0xFB, 0x18, 0xFE});
    at = 0x38;
    const uint16_t c = WARDNER_FRAME_COUNTER;
    b({0xF5, 0x3A, uint8_t(c), uint8_t(c >> 8), 0x3C, 0x32, uint8_t(c), uint8_t(c >> 8)});
    out(0x5C, 5);
    b({0xF1, 0xFB, 0xED, 0x4D});
    return p;
}

}  // namespace

RegionImages twincobr_regions(const Scene& scene) {
    RegionImages r = blank_regions(&driver_twincobr);
    r[0x81] = main_68k(scene);
    std::vector<uint8_t> snd = sound_program(0x87F0, TIMER_COUNTER);
    snd.resize(0x10000, 0);
    r[0x82] = snd;
    encode_graphics(r, machine_twincobr);
    return r;
}

RegionImages wardner_regions(bool record352, bool sprite_fix) {
    RegionImages r = blank_regions(&driver_wardner);
    r[0x81] = main_z80(record352, sprite_fix);
    std::vector<uint8_t> snd = sound_program(0x807F, WARDNER_TIMER_COUNTER);
    snd.resize(0x10000, 0);
    r[0x82] = snd;
    encode_graphics(r, machine_wardner);
    return r;
}

}  // namespace vt::twincobr
