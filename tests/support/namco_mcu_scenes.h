// What the synthetic scenes of the Namco M6809 boards with an HD63701 MCU
// (Pac-Land, Sky Kid, Baraduke, System 86) build alike: the colour levels of
// their palettes, solid graphics elements, and the common pieces of their
// CPUs' programs.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "m6800_emitter.h"
#include "m6809_emitter.h"

namespace vt::namco_mcu {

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

}  // namespace vt::namco_mcu
