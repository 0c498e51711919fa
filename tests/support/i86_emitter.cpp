/*
 * Encodes 8086 instructions into an image that starts at the origin, and leaves label operands to
 * a label table. Each operand has a kind (absolute word, relative byte or relative word), and
 * target() and label() must compute it the same way, the first for labels already bound and the
 * second when a forward label is bound.
 */
#include "i86_emitter.h"

#include <stdexcept>

namespace vt {

void I86Emitter::put(uint16_t offset, uint8_t b) {
    if (offset < org_) throw std::out_of_range("I86Emitter: write below the origin");
    size_t i = offset - org_;
    if (image_.size() <= i) image_.resize(i + 1, 0);
    image_[i] = b;
}

void I86Emitter::byte(uint8_t b) { put(pc_++, b); }

void I86Emitter::word(uint16_t w) {
    byte(uint8_t(w));
    byte(uint8_t(w >> 8));
}

// Relative operands always end their instruction, so the displacement counts
// from the byte after the operand.
void I86Emitter::label(const std::string& name) {
    labels_.bind(name, pc_, [this](const Fixup& use, uint16_t address) {
        if (use.kind == 1) {
            // An operand at 0x101 with its label at 0x110 gives 0x110 - 0x102 = 0x0E. A forward
            // short jump has its range checked only here, when the label is bound.
            int d = int(address) - int(use.at + 1);
            if (d < -128 || d > 127) throw std::out_of_range("I86Emitter: short jump out of range");
            put(use.at, uint8_t(d));
        } else {
            // The 16-bit subtraction wraps, so a backward jump gets its two's complement
            // displacement and needs no range check.
            uint16_t v = use.kind == 2 ? uint16_t(address - (use.at + 2)) : address;
            put(use.at, uint8_t(v));
            put(uint16_t(use.at + 1), uint8_t(v >> 8));
        }
    });
}

void I86Emitter::target(const std::string& name, int kind) {
    // Taken before any placeholder byte is written, so pc_ is still the operand's own address.
    auto address = labels_.find_or_defer(name, {pc_, name, kind});
    if (kind == 1) {
        if (!address) return byte(0);
        int d = int(*address) - int(pc_ + 1);
        if (d < -128 || d > 127) throw std::out_of_range("I86Emitter: short jump out of range");
        byte(uint8_t(d));
        return;
    }
    if (!address) return word(0);
    word(kind == 2 ? uint16_t(*address - (pc_ + 2)) : *address);
}

void I86Emitter::modrm_reg(uint8_t op, uint8_t reg, uint8_t rm) {
    byte(op);
    byte(uint8_t(0xC0 | (reg & 7) << 3 | (rm & 7)));
}

void I86Emitter::modrm_mem(uint8_t op, uint8_t reg, uint16_t offset) {
    byte(op);
    byte(uint8_t((reg & 7) << 3 | 6));  // mod 00, r/m 110: [disp16]
    word(offset);
}

void I86Emitter::mov_mem16(uint16_t a, const std::string& name) {
    // The immediate follows the two offset bytes, so target() must come after modrm_mem(); kind 0
    // stores the label's offset itself.
    modrm_mem(0xC7, 0, a);
    target(name, 0);
}

void I86Emitter::jmp(const std::string& name) {
    byte(0xE9);
    target(name, 2);
}

void I86Emitter::jmp_short(const std::string& name) {
    byte(0xEB);
    target(name, 1);
}

void I86Emitter::jcc(I86Cond cc, const std::string& name) {
    byte(uint8_t(0x70 + uint8_t(cc)));
    target(name, 1);
}

void I86Emitter::call(const std::string& name) {
    byte(0xE8);
    target(name, 2);
}

}  // namespace vt
