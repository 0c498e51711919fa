/*
 * Writes Z80 opcodes at a moving address into a byte image that begins at the origin. A jump to a
 * label already bound gets its operand at once; otherwise a zero operand holds the place and the
 * use is recorded until label() patches it.
 */
#include "z80_emitter.h"

#include <stdexcept>

namespace vt {

void Z80Emitter::put(uint16_t address, uint8_t b) {
    if (address < org_) throw std::out_of_range("Z80Emitter: write below the origin");
    size_t i = address - org_;
    // Gaps left by org() are filled with zeros, and writing an address again replaces its byte.
    if (image_.size() <= i) image_.resize(i + 1, 0);
    image_[i] = b;
}

void Z80Emitter::byte(uint8_t b) { put(pc_++, b); }

void Z80Emitter::word(uint16_t w) {
    byte(static_cast<uint8_t>(w & 0xFF));
    byte(static_cast<uint8_t>(w >> 8));
}

void Z80Emitter::label(const std::string& name) {
    labels_.bind(name, pc_, [this](const LabelUse& use, uint16_t address) {
        if (use.relative) {
            // The CPU counts from the byte after the displacement: an operand at 0x212 aiming at
            // 0x210 gives 0x210 - 0x213 = -3, stored as 0xFD.
            int d = static_cast<int>(address) - static_cast<int>(use.at + 1);
            if (d < -128 || d > 127) throw std::out_of_range("Z80Emitter: relative jump out of range");
            put(use.at, static_cast<uint8_t>(d));
        } else {
            put(use.at, static_cast<uint8_t>(address & 0xFF));
            put(static_cast<uint16_t>(use.at + 1), static_cast<uint8_t>(address >> 8));
        }
    });
}

void Z80Emitter::im(int mode) {
    byte(0xED);
    byte(mode == 0 ? 0x46 : mode == 1 ? 0x56 : 0x5E);
}

void Z80Emitter::absolute_target(const std::string& target) {
    // The use is recorded before word() moves pc_, so it points at the operand's low byte.
    word(labels_.find_or_defer(target, {pc_, target, false}).value_or(0));
}

void Z80Emitter::jp(const std::string& target) {
    byte(0xC3);
    absolute_target(target);
}

void Z80Emitter::jp_cond(uint8_t opcode, const std::string& target) {
    byte(opcode);
    absolute_target(target);
}

void Z80Emitter::call(const std::string& target) {
    byte(0xCD);
    absolute_target(target);
}

void Z80Emitter::jr(const std::string& target) {
    byte(0x18);
    if (auto address = labels_.find_or_defer(target, {pc_, target, true})) {
        int d = static_cast<int>(*address) - static_cast<int>(pc_ + 1);
        if (d < -128 || d > 127) throw std::out_of_range("Z80Emitter: relative jump out of range");
        byte(static_cast<uint8_t>(d));
    } else {
        byte(0);
    }
}

}  // namespace vt
