// A small T-11 assembler for tests: words written little-endian into a
// buffer at an origin, operands given as (mode, register) fields in the
// octal layout of the instruction set, branch targets as labels.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "emitter_labels.h"

namespace vt {

// A 6-bit operand field: mode in bits 5-3, register in bits 2-0.
constexpr uint16_t opd(int mode, int reg) { return uint16_t(((mode & 7) << 3) | (reg & 7)); }
constexpr int PC = 7, SP = 6;

class T11Emitter {
public:
    explicit T11Emitter(uint16_t origin) : origin_(origin) {}

    uint16_t here() const { return uint16_t(origin_ + bytes_.size()); }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

    T11Emitter& w(uint16_t v) {
        bytes_.push_back(uint8_t(v));
        bytes_.push_back(uint8_t(v >> 8));
        return *this;
    }
    // One-operand (op with the destination field clear) and two-operand forms.
    T11Emitter& one(uint16_t op, uint16_t dst) { return w(uint16_t(op | dst)); }
    T11Emitter& two(uint16_t op, uint16_t src, uint16_t dst) { return w(uint16_t(op | (src << 6) | dst)); }
    // A register-and-destination form (JSR, XOR).
    T11Emitter& rd(uint16_t op, int reg, uint16_t dst) { return w(uint16_t(op | ((reg & 7) << 6) | dst)); }

    void label(const std::string& name) {
        labels_.bind(name, here(), [this](const LabelUse& use, uint16_t at) { patch(use, at); });
    }
    // A branch (op with the offset byte clear) to a label.
    T11Emitter& br(uint16_t op, const std::string& target) {
        LabelUse use{here(), target, true};
        w(op);
        if (auto at = labels_.find_or_defer(target, use)) patch(use, *at);
        return *this;
    }
    // SOB reg back to a bound label.
    T11Emitter& sob(int reg, const std::string& target) {
        uint16_t back = uint16_t((here() + 2 - labels_.address_of(target)) / 2);
        return w(uint16_t(0077000 | ((reg & 7) << 6) | (back & 077)));
    }
    // A 16-bit word holding a label's address.
    T11Emitter& addr(const std::string& target) {
        LabelUse use{here(), target, false};
        w(0);
        if (auto at = labels_.find_or_defer(target, use)) patch(use, *at);
        return *this;
    }
    bool complete() const { return labels_.complete(); }

private:
    void patch(const LabelUse& use, uint16_t at) {
        size_t i = size_t(use.at - origin_);
        if (use.relative) {
            bytes_[i] = uint8_t((at - (use.at + 2)) / 2);
        } else {
            bytes_[i] = uint8_t(at);
            bytes_[i + 1] = uint8_t(at >> 8);
        }
    }
    uint16_t origin_;
    std::vector<uint8_t> bytes_;
    EmitterLabels<uint16_t> labels_;
};

}  // namespace vt
