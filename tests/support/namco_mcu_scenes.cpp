/*
 * Writes solid graphics elements into ROM images, emits short program pieces for the M6809 and the
 * MCU, and measures the pitch of captured sound. The emitters append code at the current position
 * and overwrite the accumulator, apart from the interrupt handler, which uses no register.
 */
#include "namco_mcu_scenes.h"

namespace vt::namco_mcu {

void solid_2bit(std::vector<uint8_t>& rom, int code, int pen) {
    for (int i = 0; i < 16; i++)
        rom[static_cast<size_t>(code * 16 + i)] = static_cast<uint8_t>((pen & 2 ? 0xF0 : 0) | (pen & 1 ? 0x0F : 0));
}

void solid_3bit(std::vector<uint8_t>& rom, size_t pair_base, uint32_t plane0_bit, int bytes, int code, int pen) {
    for (int i = 0; i < bytes; i++) {
        rom[pair_base + static_cast<size_t>(code * bytes + i)] =
            static_cast<uint8_t>((pen & 2 ? 0xF0 : 0) | (pen & 1 ? 0x0F : 0));
        const size_t p0 = plane0_bit / 8 + static_cast<size_t>(code * bytes + i);
        const uint8_t nibble = plane0_bit % 8 ? 0x0F : 0xF0;
        // The other nibble may belong to another element, so it is read back and kept. With
        // plane0_bit 65540 the byte is 8192 and the low nibble changes.
        rom[p0] = static_cast<uint8_t>(pen & 4 ? rom[p0] | nibble : rom[p0] & ~nibble);
    }
}

void emit_word_fill(M6809Emitter& m, const std::string& name, uint16_t base, uint16_t length, uint16_t word) {
    m.ldx_imm(base);
    m.ldd_imm(word);
    m.label(name);
    m.indexed(0xED, M6809Indexed::inc2(M6809Index::X));       // STD ,X++
    // The loop ends only when X equals the end address, after at least one store, so length must
    // be even and not 0.
    m.immediate16(0x8C, static_cast<uint16_t>(base + length));  // CMPX
    m.bne(name);
}

void emit_count16(M6809Emitter& m, uint16_t at) {
    m.ldd_ext(at);
    m.immediate16(0xC3, 1);  // ADDD #1
    m.std_ext(at);
}

void emit_select_reads(M6800Emitter& u, uint16_t to) {
    // Unrolled rather than looped, so it needs no label and no index register.
    for (uint16_t s = 0; s < 8; s++) {
        u.imm(m68::LDAA, 0xFF);
        u.ext(m68::STAA, 0x0000);  // DDR1: output
        u.imm(m68::LDAA, static_cast<uint8_t>(0x60 + s));
        u.ext(m68::STAA, 0x0002);
        u.inh(m68::CLRA);
        u.ext(m68::STAA, 0x0000);  // DDR1: input
        u.ext(m68::LDAA, 0x0002);
        u.ext(m68::STAA, static_cast<uint16_t>(to + s));
    }
}

void emit_irq_count(M6800Emitter& u, uint16_t counter) {
    u.label("irq");
    u.ext(m68::INC, counter);
    u.inh(m68::RTI);
}

double voice_pitch(const RunResult& r) {
    if (r.pcm.size() <= 5000) return 0;
    const double period = mean_period(r.pcm, 1000, 5000);
    // A period of 96 samples at 24,000 a second gives 250 Hz.
    return period > 0 ? r.pcm_rate / period : 0;
}

}  // namespace vt::namco_mcu
