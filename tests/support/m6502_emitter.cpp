#include "m6502_emitter.h"

#include <stdexcept>

namespace vt {

namespace {
uint8_t relative_offset(uint16_t target, uint16_t offset_at) {
    int d = static_cast<int>(target) - static_cast<int>(offset_at + 1);
    if (d < -128 || d > 127) throw std::out_of_range("M6502Emitter: branch out of range");
    return static_cast<uint8_t>(d);
}
}  // namespace

void M6502Emitter::put(uint16_t address, uint8_t b) {
    if (address < org_) throw std::out_of_range("M6502Emitter: write below the origin");
    size_t i = address - org_;
    if (image_.size() <= i) image_.resize(i + 1, 0);
    image_[i] = b;
}

void M6502Emitter::byte(uint8_t b) { put(pc_++, b); }

void M6502Emitter::word(uint16_t w) {
    byte(static_cast<uint8_t>(w & 0xFF));
    byte(static_cast<uint8_t>(w >> 8));
}

void M6502Emitter::label(const std::string& name) {
    if (labels_.count(name)) throw std::invalid_argument("M6502Emitter: label bound twice: " + name);
    labels_[name] = pc_;
    for (auto it = fixups_.begin(); it != fixups_.end();) {
        if (it->target != name) {
            ++it;
            continue;
        }
        if (it->relative) {
            put(it->at, relative_offset(pc_, it->at));
        } else {
            put(it->at, static_cast<uint8_t>(pc_ & 0xFF));
            put(static_cast<uint16_t>(it->at + 1), static_cast<uint8_t>(pc_ >> 8));
        }
        it = fixups_.erase(it);
    }
}

uint16_t M6502Emitter::address_of(const std::string& name) const { return labels_.at(name); }

void M6502Emitter::absolute_target(const std::string& target) {
    auto it = labels_.find(target);
    if (it != labels_.end()) {
        word(it->second);
    } else {
        fixups_.push_back({pc_, target, false});
        word(0);
    }
}

void M6502Emitter::jmp(const std::string& target) {
    byte(0x4C);
    absolute_target(target);
}

void M6502Emitter::jsr(const std::string& target) {
    byte(0x20);
    absolute_target(target);
}

void M6502Emitter::branch(uint8_t opcode, const std::string& target) {
    byte(opcode);
    auto it = labels_.find(target);
    if (it != labels_.end()) {
        byte(relative_offset(it->second, pc_));
    } else {
        fixups_.push_back({pc_, target, true});
        byte(0);
    }
}

}  // namespace vt
