/*
 * Writes bytes at a moving address into an image whose first byte stands for the origin, and
 * resolves label references on the way. A branch to a bound label gets its address at once;
 * otherwise it leaves a zero word and a fixup, which label() later patches and erases.
 */
#include "i8080_emitter.h"

#include <stdexcept>

namespace vt {

void I8080Emitter::put(uint16_t address, uint8_t b) {
    if (address < org_) throw std::out_of_range("I8080Emitter: write below the origin");
    const size_t i = address - org_;
    // Skipped addresses read as zero: a first write at origin + 5 makes a six-byte image.
    if (image_.size() <= i) image_.resize(i + 1, 0);
    image_[i] = b;
}

void I8080Emitter::byte(uint8_t b) { put(pc_++, b); }

void I8080Emitter::word(uint16_t w) {
    byte(static_cast<uint8_t>(w & 0xFF));
    byte(static_cast<uint8_t>(w >> 8));
}

void I8080Emitter::label(const std::string& name) {
    if (labels_.count(name)) throw std::logic_error("I8080Emitter: label bound twice: " + name);
    labels_[name] = pc_;
    for (auto it = fixups_.begin(); it != fixups_.end();) {
        if (it->target != name) {
            ++it;
            continue;
        }
        put(it->at, static_cast<uint8_t>(pc_ & 0xFF));
        put(static_cast<uint16_t>(it->at + 1), static_cast<uint8_t>(pc_ >> 8));
        it = fixups_.erase(it);
    }
}

uint16_t I8080Emitter::address_of(const std::string& name) const { return labels_.at(name); }

void I8080Emitter::branch(uint8_t opcode, const std::string& target) {
    byte(opcode);
    auto it = labels_.find(target);
    if (it != labels_.end()) {
        word(it->second);
    } else {
        // The fixup must be taken before word(0) moves pc_, so that it points at the operand's low
        // byte.
        fixups_.push_back({pc_, target});
        word(0);
    }
}

}  // namespace vt
