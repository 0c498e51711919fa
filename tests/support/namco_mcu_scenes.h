// What the synthetic scenes of the Namco M6809 boards with an HD63701 MCU
// (Pac-Land, Sky Kid, Baraduke, System 86) build alike: the colour levels of
// their palettes, solid graphics elements, the common pieces of their CPUs'
// programs, and the MCU's wavetable test tone.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "board_harness.h"
#include "m6800_emitter.h"
#include "m6809_emitter.h"

namespace vt::namco_mcu {

using Poke = vt::Poke;

// A 4-bit colour value through the boards' resistor weights.
inline int colour_level(int v) {
    return 14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1);
}

// A solid 2-bit 8x8 element of 16 bytes: each byte holds four pixels of
// plane 0 in its high nibble, plane 1 in its low.
void solid_2bit(std::vector<uint8_t>& rom, int code, int pen);

// A solid 3-bit element of `bytes` bytes: planes 1-2 a byte pair at
// `pair_base`, plane 0 (the pen's high bit) one nibble at bit offset
// `plane0_bit`, the other nibble of those bytes kept.
void solid_3bit(std::vector<uint8_t>& rom, size_t pair_base, uint32_t plane0_bit, int bytes, int code, int pen);

// LDA #value, STA address for each poke, in order.
template <class Pokes>
void emit_pokes(M6809Emitter& m, const Pokes& pokes) {
    for (const auto& p : pokes) {
        m.lda_imm(p.value);
        m.sta_ext(p.address);
    }
}

// The MCU's form: LDAA #value, STAA address.
template <class Pokes>
void emit_pokes(M6800Emitter& u, const Pokes& pokes) {
    for (const auto& p : pokes) {
        u.imm(m68::LDAA, p.value);
        u.ext(m68::STAA, p.address);
    }
}

// [base, base + length) filled with `word` by STD ,X++, looping at `name`.
void emit_word_fill(M6809Emitter& m, const std::string& name, uint16_t base, uint16_t length, uint16_t word);

// The 16-bit counter at `at` incremented: LDD, ADDD #1, STD.
void emit_count16(M6809Emitter& m, uint16_t at);

// The MCU reading input selects 0-7 through port 1 (output to write the
// select, input to read) into `to` .. `to` + 7.
void emit_select_reads(M6800Emitter& u, uint16_t to);

// The MCU's IRQ handler, at label "irq": the byte at `counter` incremented.
void emit_irq_count(M6800Emitter& u, uint16_t counter);

// A program copied into `rom` at its origin, the IRQ vector (0xFFF8) set to
// its label "irq" and the reset vector (0xFFFE) to the origin.
template <class Emitter>
void install(std::vector<uint8_t>& rom, const Emitter& e, uint16_t origin) {
    for (size_t i = 0; i < e.image().size(); i++) rom[origin + i] = e.image()[i];
    const uint16_t irq = e.address_of("irq");
    rom[0xFFF8] = static_cast<uint8_t>(irq >> 8);
    rom[0xFFF9] = static_cast<uint8_t>(irq);
    rom[0xFFFE] = static_cast<uint8_t>(origin >> 8);
    rom[0xFFFF] = static_cast<uint8_t>(origin);
}

// The MCU's writes that play wavetable voice 0 on a square wave (8 samples
// 0xFF, 8 samples 0) in the wave RAM's first 16 bytes, at frequency 0x2AAA
// in 2^20ths of the sample rate: 250 Hz at 24,000 samples a second.
template <class P>
void add_square_voice(std::vector<P>& mcu_pokes) {
    for (uint16_t i = 0; i < 16; i++)
        mcu_pokes.push_back({static_cast<uint16_t>(0x1000 + i), i < 8 ? uint8_t(0xFF) : uint8_t(0)});
    mcu_pokes.insert(mcu_pokes.end(), {{0x1101, 0x00}, {0x1102, 0x2A}, {0x1103, 0xAA}, {0x1104, 0x0F}, {0x1100, 0x0F}});
}

// The pitch in Hz of the tone over captured samples 1,000-5,000; 0 when
// 5,000 samples or fewer were captured or no period was found.
double voice_pitch(const RunResult& r);

}  // namespace vt::namco_mcu
