/*
 * Writes instruction bytes into an image indexed from the first origin and resolves labels. A jump
 * or branch to a label not yet bound emits a zero placeholder and records its place; binding the
 * label then overwrites it through put.
 */
#include "m6502_emitter.h"

#include <stdexcept>

namespace vt {

namespace {
// The CPU adds the offset to the address after the offset byte: with that byte at 0x8001, a branch
// to 0x8000 needs -2, stored as 0xFE.
uint8_t relative_offset(uint16_t target, uint16_t offset_at) {
    int d = static_cast<int>(target) - static_cast<int>(offset_at + 1);
    if (d < -128 || d > 127) throw std::out_of_range("M6502Emitter: branch out of range");
    return static_cast<uint8_t>(d);
}
}  // namespace

void M6502Emitter::put(uint16_t address, uint8_t b) {
    if (address < org_) throw std::out_of_range("M6502Emitter: write below the origin");
    size_t i = address - org_;
    // Gaps left by org read as 0. An address already written is simply overwritten, which the
    // fix-ups rely on.
    if (image_.size() <= i) image_.resize(i + 1, 0);
    image_[i] = b;
}

void M6502Emitter::byte(uint8_t b) { put(pc_++, b); }

void M6502Emitter::word(uint16_t w) {
    byte(static_cast<uint8_t>(w & 0xFF));
    byte(static_cast<uint8_t>(w >> 8));
}

void M6502Emitter::label(const std::string& name) {
    if (labels_.bound(name)) throw std::invalid_argument("M6502Emitter: label bound twice: " + name);
    labels_.bind(name, pc_, [this](const LabelUse& use, uint16_t address) {
        if (use.relative) {
            put(use.at, relative_offset(address, use.at));
        } else {
            put(use.at, static_cast<uint8_t>(address & 0xFF));
            put(static_cast<uint16_t>(use.at + 1), static_cast<uint8_t>(address >> 8));
        }
    });
}

void M6502Emitter::absolute_target(const std::string& target) {
    // pc_ must be recorded before word moves it on, since the fix-up patches the two bytes at that
    // address.
    word(labels_.find_or_defer(target, {pc_, target, false}).value_or(0));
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
    rel(target);
}

void M6502Emitter::rel(const std::string& target) {
    if (auto address = labels_.find_or_defer(target, {pc_, target, true})) byte(relative_offset(*address, pc_));
    else byte(0);
}

}  // namespace vt
