/*
 * Encodes Konami CPU instructions into a growing byte image and adds up their cycles. A KonamiPost
 * describes an operand as a postbyte with its extra bytes. The instruction encoders go through
 * inherent(), which writes the opcode and adds its base cost, and post() adds the operand's. Bytes
 * reach the image through put(), which places them relative to the origin. A reference to a label
 * not yet defined leaves zero bytes and a fixup, which label() fills in when the name is defined.
 */
#include "konami_emitter.h"

#include <stdexcept>

namespace vt {

// ---------------------------------------------------------------------------
// Postbytes.

namespace {
KonamiPost form(KonamiIndex r, uint8_t low, std::vector<uint8_t> bytes = {}) {
    return {uint8_t(uint8_t(r) | low), std::move(bytes)};
}
// Accumulator forms use the base register's nibble with bit 7 set.
KonamiPost acc_form(KonamiIndex r, uint8_t low) { return {uint8_t(uint8_t(r) | 0x80 | low), {}}; }
}  // namespace

KonamiPost KonamiPost::inc1(KonamiIndex r) { return form(r, 0x0); }
KonamiPost KonamiPost::inc2(KonamiIndex r) { return form(r, 0x1); }
KonamiPost KonamiPost::dec1(KonamiIndex r) { return form(r, 0x2); }
KonamiPost KonamiPost::dec2(KonamiIndex r) { return form(r, 0x3); }
KonamiPost KonamiPost::off8(KonamiIndex r, int offset) {
    if (offset < -128 || offset > 127) throw std::out_of_range("KonamiPost: 8-bit offset out of range");
    // The offset is stored in two's complement, so -100 becomes 0x9C.
    return form(r, 0x4, {uint8_t(offset)});
}
KonamiPost KonamiPost::off16(KonamiIndex r, int offset) {
    // Taken modulo 0x10000 with no range check: -1000 becomes the bytes 0xFC and 0x18.
    return form(r, 0x5, {uint8_t(uint16_t(offset) >> 8), uint8_t(offset)});
}
KonamiPost KonamiPost::zero(KonamiIndex r) { return form(r, 0x6); }
KonamiPost KonamiPost::acc_a(KonamiIndex r) { return acc_form(r, 0x0); }
KonamiPost KonamiPost::acc_b(KonamiIndex r) { return acc_form(r, 0x1); }
KonamiPost KonamiPost::acc_d(KonamiIndex r) { return acc_form(r, 0x7); }
KonamiPost KonamiPost::direct(uint8_t offset) { return {0xC4, {offset}}; }
KonamiPost KonamiPost::extended(uint16_t address) { return {0x07, {uint8_t(address >> 8), uint8_t(address)}}; }
KonamiPost KonamiPost::extended_indirect(uint16_t address) {
    return {0x0F, {uint8_t(address >> 8), uint8_t(address)}};
}
KonamiPost KonamiPost::direct_indirect(uint8_t offset) { return {0xCC, {offset}}; }

KonamiPost KonamiPost::indirect() const {
    uint8_t low = postbyte & 0x0F;
    // Bit 3 marks indirection, so an operand that is already indirect has a low nibble of 8 or
    // more and is refused. Direct and extended operands are refused too; they have factories of
    // their own.
    bool has_indirect = (postbyte & 0x80) ? (low == 0x0 || low == 0x1 || low == 0x7) : (low <= 0x6);
    if (!has_indirect || postbyte < 0x20) throw std::invalid_argument("KonamiPost: no indirect form");
    return {uint8_t(postbyte | 0x08), bytes};
}

int KonamiPost::cycles() const {
    // The general rules below would price these four postbytes at 0, so they are matched first.
    switch (postbyte) {
    case 0x07: return 2;
    case 0xC4: return 1;
    case 0x0F: case 0xCC: return 4;
    default: break;
    }
    // Indexed by the low nibble, with the indirect forms in the upper half: inc2 costs 3 at index
    // 1 and 6 at index 9. This comes on top of the base cost, so LDA ,X+ takes 2 + 2 = 4.
    static const int offset_forms[16] = {2, 3, 2, 3, 2, 4, 0, 0, 5, 6, 5, 6, 4, 7, 3, 0};
    if (postbyte & 0x80) {
        switch (postbyte & 0x0F) {
        case 0x0: case 0x1: return 1;
        case 0x7: return 4;
        case 0x8: case 0x9: return 4;
        case 0xF: return 7;
        default: return 0;
        }
    }
    return offset_forms[postbyte & 0x0F];
}

// ---------------------------------------------------------------------------
// Base cycles of the main opcodes.

int KonamiEmitter::base_cycles(uint8_t op) {
    // The tests climb through the opcodes and each relies on the earlier ones having returned, so
    // their order matters.
    if (op <= 0x07) return 1;
    if (op <= 0x0B) return 4;   // LEA
    if (op <= 0x0F) return 5;   // PSHS PSHU PULS PULU
    if (op <= 0x3B) return 2;
    if (op <= 0x3D) return 3;   // ANDCC ORCC
    if (op == 0x3E) return 7;   // EXG
    if (op == 0x3F) return 6;   // TFR
    if (op <= 0x49) return 3;   // 16-bit loads
    if (op <= 0x57) return op == 0x4C || op == 0x4D ? 3 : 4;  // compares, ADDD, SUBD
    if (op <= 0x5C) return 3;   // 16-bit stores
    if (op <= 0x5F) return 1;
    if (op <= 0x7F) return (op & 0x08) ? 5 : 3;  // long and short branches
    // RTS and RTI lie inside the range that the test for 0xA2 prices at 2, so they must be caught
    // before it.
    if (op == 0x8F) return 5;   // RTS
    if (op == 0x9F) return 6;   // RTI
    if (op <= 0xA2) return 2;
    if (op <= 0xA7) return 4;   // 16-bit memory shifts
    switch (op) {
    case 0xAC: case 0xAD: case 0xB0: return 3;
    case 0xAF: return 1;
    case 0xB3: case 0xB5: return 11;
    case 0xB4: return 22;
    case 0xB7: return 4;
    default: break;
    }
    if (op <= 0xB6) return 2;
    if (op <= 0xCB) return 3;
    if (op == 0xCE) return 3;
    if (op <= 0xD0) return 2;
    return 1;
}

// ---------------------------------------------------------------------------
// Bytes and labels.

void KonamiEmitter::put(uint16_t address, uint8_t b) {
    if (address < org_) throw std::out_of_range("KonamiEmitter: write below the origin");
    size_t i = address - org_;
    // Gaps left by a move forward are filled with zeros, while an address already written is
    // overwritten in place, which fixups depend on.
    if (image_.size() <= i) image_.resize(i + 1, 0);
    image_[i] = b;
}

void KonamiEmitter::byte(uint8_t b) { put(pc_++, b); }

void KonamiEmitter::word(uint16_t w) {
    byte(uint8_t(w >> 8));
    byte(uint8_t(w));
}

void KonamiEmitter::label(const std::string& name) {
    labels_[name] = pc_;
    for (auto it = fixups_.begin(); it != fixups_.end();) {
        if (it->target != name) {
            ++it;
            continue;
        }
        if (it->kind == 1) {
            // The offset counts from the byte after itself. For a BEQ over a four-byte JMP, with
            // the offset byte at address n, the label is at n + 5 and d is 4.
            int d = int(pc_) - int(it->at + 1);
            if (d < -128 || d > 127) throw std::out_of_range("KonamiEmitter: short branch out of range");
            put(it->at, uint8_t(d));
        } else {
            // Kind 2 counts from the end of its two bytes and wraps at 16 bits; the other kind
            // stores the address itself.
            uint16_t v = it->kind == 2 ? uint16_t(pc_ - (it->at + 2)) : pc_;
            put(it->at, uint8_t(v >> 8));
            put(uint16_t(it->at + 1), uint8_t(v));
        }
        it = fixups_.erase(it);
    }
}

// A name without a label makes at() throw.
uint16_t KonamiEmitter::address_of(const std::string& name) const { return labels_.at(name); }

// ---------------------------------------------------------------------------
// Encoders.

void KonamiEmitter::inherent(uint8_t op) {
    byte(op);
    cycles_ += uint64_t(base_cycles(op));
}

void KonamiEmitter::immediate8(uint8_t op, uint8_t n) {
    inherent(op);
    byte(n);
}

void KonamiEmitter::immediate16(uint8_t op, uint16_t n) {
    inherent(op);
    word(n);
}

void KonamiEmitter::post(uint8_t op, const KonamiPost& operand) {
    inherent(op);
    byte(operand.postbyte);
    for (uint8_t b : operand.bytes) byte(b);
    cycles_ += uint64_t(operand.cycles());
}

void KonamiEmitter::relative8(uint8_t op, const std::string& target) {
    inherent(op);
    auto it = labels_.find(target);
    if (it != labels_.end()) {
        // The opcode is already out, so pc_ is the offset byte's address. A branch to itself gives
        // -2, stored as 0xFE.
        int d = int(it->second) - int(pc_ + 1);
        if (d < -128 || d > 127) throw std::out_of_range("KonamiEmitter: short branch out of range");
        byte(uint8_t(d));
    } else {
        // pc_ must be recorded before the placeholder advances it, since label() patches that
        // address.
        fixups_.push_back({pc_, target, 1});
        byte(0);
    }
}

void KonamiEmitter::relative16(uint8_t op, const std::string& target) {
    inherent(op);
    auto it = labels_.find(target);
    if (it != labels_.end()) {
        word(uint16_t(it->second - (pc_ + 2)));
    } else {
        fixups_.push_back({pc_, target, 2});
        word(0);
    }
}

void KonamiEmitter::register_list(uint8_t op, uint8_t mask) {
    immediate8(op, mask);
    // Bits 0 to 3 are one-byte registers and bits 4 to 7 two-byte ones. Mask 0x76 adds 1 + 1 + 2 +
    // 2 + 2 = 8 to the base cost.
    for (int bit = 0; bit < 8; bit++)
        if (mask & (1 << bit)) cycles_ += bit >= 4 ? 2 : 1;
}

// JMP and JSR through the extended table.
void KonamiEmitter::jmp(const std::string& target) {
    inherent(0xA8);
    byte(0x07);
    // The same 2 that KonamiPost::cycles() gives the extended form. post() isn't used because the
    // address may still need a fixup.
    cycles_ += 2;
    auto it = labels_.find(target);
    if (it != labels_.end()) {
        word(it->second);
    } else {
        fixups_.push_back({pc_, target, 0});
        word(0);
    }
}

void KonamiEmitter::jsr(const std::string& target) {
    inherent(0xA9);
    byte(0x07);
    // Covers the call alone, 2 + 2 = 4 cycles; the routine's own cycles are counted where it is
    // emitted.
    cycles_ += 2;
    auto it = labels_.find(target);
    if (it != labels_.end()) {
        word(it->second);
    } else {
        fixups_.push_back({pc_, target, 0});
        word(0);
    }
}

}  // namespace vt
