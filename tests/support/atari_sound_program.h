// Sound-CPU code of the Atari board scenes: a steady YM2151 tone (chip at
// 0x2000-0x2001), a steady POKEY tone (at 0x2C00), and the sound program the
// Atari Games board scenes give their JSA 6502: the
// stack set, the volumes at full, the scene's sounds started, then
// interrupts on and an idle loop; every command (NMI) is answered with
// itself and the timed IRQ acknowledged. Built into the 0x14000-byte sound
// region (code at 0x4000) with its vectors.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "m6502_emitter.h"

namespace vt {

// A steady YM2151 tone: channel 0, algorithm 7 (every operator heard), both
// outputs; the chip's address and data registers at `address` and the next.
inline void ym2151_tone(M6502Emitter& e, uint16_t address = 0x2000) {
    const uint8_t regs[][2] = {{0x20, 0xC7}, {0x28, 0x4A}, {0x60, 0x00}, {0x68, 0x00}, {0x70, 0x00},
                               {0x78, 0x00}, {0x80, 0x1F}, {0x88, 0x1F}, {0x90, 0x1F}, {0x98, 0x1F},
                               {0x40, 0x01}, {0x48, 0x01}, {0x50, 0x01}, {0x58, 0x01}, {0xE0, 0x0F},
                               {0xE8, 0x0F}, {0xF0, 0x0F}, {0xF8, 0x0F}, {0x08, 0x78}};
    for (const auto& r : regs) {
        e.lda_imm(r[0]);
        e.sta_abs(address);
        e.lda_imm(r[1]);
        e.sta_abs(uint16_t(address + 1));
    }
}

// A steady POKEY tone on its first channel.
inline void pokey_tone(M6502Emitter& e) {
    const uint8_t regs[][2] = {{0x08, 0x00}, {0x0F, 0x03}, {0x00, 0x40}, {0x01, 0xAF}};
    for (const auto& r : regs) {
        e.lda_imm(r[1]);
        e.sta_abs(uint16_t(0x2C00 + r[0]));
    }
}

// The 0x14000-byte sound region of a program assembled at 0x4000, its NMI,
// reset and IRQ vectors taken from the labels "nmi", "reset" and "irq".
inline std::vector<uint8_t> sound_rom(const M6502Emitter& e) {
    std::vector<uint8_t> rom(0x14000, 0);
    std::copy(e.image().begin(), e.image().end(), rom.begin() + 0x4000);
    const uint16_t vectors[3] = {e.address_of("nmi"), e.address_of("reset"), e.address_of("irq")};
    for (int i = 0; i < 3; i++) {
        rom[0xFFFA + 2 * i] = uint8_t(vectors[i]);
        rom[0xFFFB + 2 * i] = uint8_t(vectors[i] >> 8);
    }
    return rom;
}

// The program's start: the reset label, interrupts off, the stack at 0x1FF.
inline void sound_program_start(M6502Emitter& e) {
    e.label("reset");
    e.sei();
    e.ldx_imm(0xFF);
    e.txs();
}

// How a program ends (see sound_program_end).
struct SoundProgramEnd {
    bool answer = true;         // the NMI writes the command back as the answer
    uint16_t idle_counter = 0;  // not 0: counted up by the idle loop
    uint16_t irq_counter = 0;   // not 0: counted up by the timed IRQ
};

// The program's end: interrupts on and the idle loop; the NMI reads the
// command, the timed IRQ is acknowledged; the sound region with its vectors.
inline std::vector<uint8_t> sound_program_end(M6502Emitter& e, const SoundProgramEnd& end = {}) {
    e.cli();
    e.label("idle");
    if (end.idle_counter) e.inc_abs(end.idle_counter);
    e.jmp("idle");
    e.label("nmi");
    e.pha();
    e.lda_abs(0x2802);
    if (end.answer) e.sta_abs(0x2A02);
    e.pla();
    e.rti();
    e.label("irq");
    e.pha();
    if (end.irq_counter) e.inc_abs(end.irq_counter);
    e.lda_abs(0x2806);
    e.pla();
    e.rti();
    return sound_rom(e);
}

// The JSA program: the volumes at full, then `sounds(e)`, what starts the
// scene's sounds.
template <class Sounds>
std::vector<uint8_t> jsa_sound_program(Sounds sounds) {
    M6502Emitter e(0x4000);
    sound_program_start(e);
    e.lda_imm(0xFF);
    e.sta_abs(0x2A06);
    sounds(e);
    return sound_program_end(e);
}

}  // namespace vt
