/*
 * Builds the ROM regions of a Karnov test machine and the 68000 steps that draw on it. The step
 * helpers turn table indexes into bus addresses; their results are collected in a scene, which
 * images turns into the main program, adding a generated sound program, PROMs and patterned
 * graphics. colour_rgb uses the same PROM formulas as images, so expected colours follow a change
 * to them.
 */
#include "karnov_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "m6502_emitter.h"
#include "z80_board_scene.h"

namespace vt::karnov {

namespace {
uint32_t gun(uint32_t bits) { return 14 * (bits & 1) + 31 * ((bits >> 1) & 1) + 67 * ((bits >> 2) & 1) + 143 * ((bits >> 3) & 1); }
uint8_t prom_rg(uint32_t i) { return static_cast<uint8_t>(i & 0xFF); }
// Bits 8-9 of the index go in here, so the 1,024 colours all differ. Entry 0x2A5 has red 5 (81),
// green 10 (174) and blue 6 (98), together 0x51AE62.
uint8_t prom_b(uint32_t i) { return static_cast<uint8_t>(((i >> 8) & 3) | (i & 3) << 2); }
}  // namespace

uint32_t colour_rgb(uint32_t i) {
    return gun(prom_rg(i) & 15) << 16 | gun(prom_rg(i) >> 4) << 8 | gun(prom_b(i));
}

M68kStep playfield(uint32_t index, uint16_t word) { return m68k_write_w(0xA1000 + 2 * index, word); }
// The index must stay below 2,048, where the playfield's addresses begin.
M68kStep text(uint32_t index, uint16_t word) { return m68k_write_w(0xA0000 + 2 * index, word); }

std::vector<M68kStep> sprite(uint32_t index, uint16_t w0, uint16_t w1, uint16_t w2, uint16_t w3) {
    // The write to 0xC0004 follows the four words so that the buffer copy includes them.
    return {m68k_block_w(0x80000 + 8 * index, {w0, w1, w2, w3}), m68k_write_w(0xC0004, 0)};
}

M68kStep fill_playfield(uint16_t word) { return m68k_fill_w(0xA1000, word, 2048); }

namespace {

std::vector<uint8_t> sound_program(const SoundOptions& o) {
    M6502Emitter m(0x8000);
    auto ym2203 = [&](uint8_t r, uint8_t v) {
        m.lda_imm(r), m.sta_abs(0x1000), m.lda_imm(v), m.sta_abs(0x1001);
    };
    auto opl = [&](uint8_t r, uint8_t v) {
        m.lda_imm(r), m.sta_abs(0x1800), m.lda_imm(v), m.sta_abs(0x1801);
    };
    m.label("reset");
    m.sei();
    m.ldx_imm(0xFF);
    m.txs();
    m.cld();
    m.lda_imm(0);
    m.sta_abs(SOUND_COMMAND), m.sta_abs(SOUND_NMIS), m.sta_abs(SOUND_IRQS);
    ym2203(7, o.ssg_tone ? 0x3E : 0x3F);
    ym2203(8, o.ssg_tone ? 0x0F : 0x00);
    ym2203(0, 0x40);
    ym2203(1, 0);
    if (o.opl_tone) {
        // Register 0xB0 comes last: its bit 5 keys the note on, and by then the operators and the
        // low pitch byte are set.
        const uint8_t regs[][2] = {{0x20, 0x01}, {0x23, 0x01}, {0x40, 0x3F}, {0x43, 0x00}, {0x60, 0xF0},
                                   {0x63, 0xF0}, {0x80, 0x00}, {0x83, 0x00}, {0xC0, 0x00}, {0xA0, 0x41},
                                   {0xB0, 0x32}};
        for (const auto& r : regs) opl(r[0], r[1]);
    }
    opl(2, 0x00);  // timer 1: the longest period
    opl(4, 0x80);
    opl(4, 0x01);  // timer 1 running, its interrupt open
    m.cli();
    m.label("loop");
    m.jmp("loop");
    m.label("irq");
    m.pha();
    m.inc_abs(SOUND_IRQS);
    // 0x80 clears the timer flag; without it the interrupt line would stay active and RTI would
    // lead straight back here. 0x01 then sets timer 1 running again. Both handlers save A alone
    // because they change no other register.
    opl(4, 0x80);
    opl(4, 0x01);
    m.pla();
    m.rti();
    m.label("nmi");
    m.pha();
    m.lda_abs(0x0800);
    m.sta_abs(SOUND_COMMAND);
    m.inc_abs(SOUND_NMIS);
    m.pla();
    m.rti();
    m.org(0xFFFA);
    m.word(m.address_of("nmi"));
    m.word(m.address_of("reset"));
    m.word(m.address_of("irq"));
    // A full 64 KB image, so an offset in the region equals the CPU address.
    std::vector<uint8_t> rom(0x10000, 0);
    const std::vector<uint8_t>& image = m.image();
    for (size_t i = 0; i < image.size() && 0x8000 + i < rom.size(); i++) rom[0x8000 + i] = image[i];
    return rom;
}

}  // namespace

RegionImages images(const char* game, M68kBoardScene scene, const SoundOptions& sound) {
    const GameEntry* g = game_list[find_game(game)];
    RegionImages im = blank_regions(g);
    if (scene.ram == 0) scene.ram = RAM;
    im[MEMREGION_CPU1] = build_m68k_scene(scene, im[MEMREGION_CPU1].size());
    im[MEMREGION_CPU2] = sound_program(sound);
    std::vector<uint8_t>& prom = im[MEMREGION_PROMS];
    for (uint32_t i = 0; i < 1024; i++) {
        prom[i] = prom_rg(i);
        prom[1024 + i] = prom_b(i);
    }
    encode_gfx_set(im, g, 0, [](int code, int, int) { return static_cast<uint8_t>(code & 7); });
    encode_gfx_set(im, g, 1, [](int code, int x, int y) {
        // The low four bits of 0x10 are 0, so without this case the element would be solid pen 0.
        if (code == 0x10) return static_cast<uint8_t>(x < 8 && y < 8 ? 1 : 2);
        return static_cast<uint8_t>(code & 15);
    });
    encode_gfx_set(im, g, 2, [](int code, int, int) { return static_cast<uint8_t>(code & 15); });
    return im;
}

M68kBoardScene showcase() {
    M68kBoardScene s;
    s.ram = RAM;
    s.steps = {fill_playfield(0x1010)};
    // The top four bits are the colour: the last word, 0xF010, shows the two-pen element 0x10. The
    // fill has to stay ahead of these steps or it would wipe them.
    for (uint32_t i = 0; i < 16; i++) s.steps.push_back(playfield(1024 + 100 + 3 * i, static_cast<uint16_t>((i << 12) | (i + 1))));
    for (uint32_t i = 0; i < 12; i++) s.steps.push_back(text(20 * 32 + 8 + i, static_cast<uint16_t>((i & 3) << 14 | (i % 7 + 1))));
    for (uint32_t i = 0; i < 6; i++) {
        // For i = 0 the words are 0x803C, 0x04, 40, 0x1002; for i = 5 they are 0x80A0, 0x12, 190,
        // 0x6007.
        const auto more = sprite(i, static_cast<uint16_t>(0x8000 | (60 + 20 * i)), static_cast<uint16_t>(i & 1 ? 0x12 : 0x04),
                                 static_cast<uint16_t>(40 + 30 * i), static_cast<uint16_t>((i + 1) << 12 | (2 + i)));
        s.steps.insert(s.steps.end(), more.begin(), more.end());
    }
    s.steps.push_back(m68k_write_w(0xC0008, 12));
    s.steps.push_back(m68k_write_w(0xC000A, 20));
    return s;
}

}  // namespace vt::karnov
