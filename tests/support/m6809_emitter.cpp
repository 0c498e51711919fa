/*
 * Assembles 6809 instructions into a byte image and adds up their cycles. An encoder calls opcode,
 * which writes the opcode and counts its base cycles, then writes the operand through byte or
 * word; both end in put, which stores at an address relative to the origin. A reference to a label
 * not yet bound is written as zeros and recorded, and label patches it later through put, moving
 * neither the program counter nor the cycle count.
 */
#include "m6809_emitter.h"

#include <stdexcept>

namespace vt {

// ---------------------------------------------------------------------------
// Indexed operands.

namespace {
// The register number sits in bits 5 and 6 of the postbyte: Y gives 0x20.
uint8_t reg_bits(M6809Index r) { return uint8_t(uint8_t(r) << 5); }
}  // namespace

M6809Indexed M6809Indexed::off5(M6809Index r, int offset) {
    if (offset < -16 || offset > 15) throw std::out_of_range("M6809Emitter: 5-bit offset out of range");
    // Bit 7 stays clear to mark this form, and the offset is five-bit two's complement: -5 from X
    // gives 0x1B.
    return {uint8_t(reg_bits(r) | (offset & 0x1F)), {}};
}
M6809Indexed M6809Indexed::off8(M6809Index r, int offset) {
    // The offset is cut to its low byte unchecked, so 200 would be encoded as -56.
    return {uint8_t(0x88 | reg_bits(r)), {uint8_t(offset)}};
}
M6809Indexed M6809Indexed::off16(M6809Index r, int offset) {
    return {uint8_t(0x89 | reg_bits(r)), {uint8_t(offset >> 8), uint8_t(offset)}};
}
M6809Indexed M6809Indexed::zero(M6809Index r) { return {uint8_t(0x84 | reg_bits(r)), {}}; }
M6809Indexed M6809Indexed::inc1(M6809Index r) { return {uint8_t(0x80 | reg_bits(r)), {}}; }
M6809Indexed M6809Indexed::inc2(M6809Index r) { return {uint8_t(0x81 | reg_bits(r)), {}}; }
M6809Indexed M6809Indexed::dec1(M6809Index r) { return {uint8_t(0x82 | reg_bits(r)), {}}; }
M6809Indexed M6809Indexed::dec2(M6809Index r) { return {uint8_t(0x83 | reg_bits(r)), {}}; }
M6809Indexed M6809Indexed::acc_b(M6809Index r) { return {uint8_t(0x85 | reg_bits(r)), {}}; }
M6809Indexed M6809Indexed::acc_a(M6809Index r) { return {uint8_t(0x86 | reg_bits(r)), {}}; }
M6809Indexed M6809Indexed::acc_d(M6809Index r) { return {uint8_t(0x8B | reg_bits(r)), {}}; }
M6809Indexed M6809Indexed::pcr8(int offset) { return {0x8C, {uint8_t(offset)}}; }
M6809Indexed M6809Indexed::pcr16(int offset) { return {0x8D, {uint8_t(offset >> 8), uint8_t(offset)}}; }
M6809Indexed M6809Indexed::extended_indirect(uint16_t address) {
    // 0x9F already includes the indirect bit.
    return {0x9F, {uint8_t(address >> 8), uint8_t(address)}};
}
M6809Indexed M6809Indexed::indirect() const {
    // Bit 4 marks indirection only when bit 7 is set; in the 5-bit form it is the offset's sign. A
    // small offset through memory needs off8 instead.
    if (!(postbyte & 0x80)) throw std::invalid_argument("M6809Emitter: a 5-bit offset has no indirect form");
    return {uint8_t(postbyte | 0x10), offset};
}

// ---------------------------------------------------------------------------
// Published cycles.

int M6809Emitter::indexed_cycles(uint8_t post) {
    if (!(post & 0x80)) return 1;
    bool ind = post & 0x10;
    // The low four bits name the form. For [8,X] the postbyte is 0x98, giving 4 extra cycles; with
    // LDA's base of 4 that makes 8.
    switch (post & 0x0F) {
    case 0x0: case 0x2: return ind ? 5 : 2;  // ,R+ ,-R (indirect forms not published)
    case 0x1: case 0x3: return ind ? 6 : 3;  // ,R++ ,--R
    case 0x4: return ind ? 3 : 0;            // ,R
    case 0x5: case 0x6: case 0x8: case 0xC: return ind ? 4 : 1;  // B,R A,R n8,R n8,PCR
    case 0x9: case 0xB: return ind ? 7 : 4;  // n16,R D,R
    case 0xD: return ind ? 8 : 5;            // n16,PCR
    case 0xF: return 5;                      // [n16]
    default: return 0;
    }
}

int M6809Emitter::base_cycles(uint16_t op) {
    if ((op >> 8) == 0x10) {
        uint8_t o = uint8_t(op);
        if (o >= 0x21 && o <= 0x2F) return 5;
        if (o == 0x3F) return 20;
        if (o < 0x80) return 0;
        int mode = (o >> 4) & 3;  // 0 immediate, 1 direct, 2 indexed, 3 extended
        // The mask drops the mode bits but keeps bit 6, which separates LDY (0x8E) from LDS
        // (0xCE). For 0x10A3 it leaves 0x03 with mode 2, so CMPD indexed costs 7.
        switch (o & 0x4F) {
        case 0x03: case 0x0C: return o < 0xC0 ? (mode == 0 ? 5 : mode == 3 ? 8 : 7) : 0;  // CMPD CMPY
        case 0x0E: case 0x4E: return mode == 0 ? 4 : mode == 3 ? 7 : 6;  // LDY LDS
        case 0x0F: case 0x4F: return mode == 0 ? 4 : mode == 3 ? 7 : 6;  // STY STS (immediate: not published)
        default: return 0;
        }
    }
    if ((op >> 8) == 0x11) {
        uint8_t o = uint8_t(op);
        if (o == 0x3F) return 20;
        // CMPU and CMPS, in their four addressing modes.
        if (o >= 0x80 && o < 0xC0 && ((o & 0x0F) == 0x03 || (o & 0x0F) == 0x0C)) {
            int mode = (o >> 4) & 3;
            return mode == 0 ? 5 : mode == 3 ? 8 : 7;
        }
        return 0;
    }
    uint8_t o = uint8_t(op);
    int hi = o >> 4, lo = o & 15;
    switch (hi) {
    case 0x0: case 0x6: case 0x7:
        if (lo == 0xE) return hi == 0x7 ? 4 : 3;  // JMP
        return hi == 0x7 ? 7 : 6;
    case 0x1: {
        static const int row[16] = {0, 0, 2, 4, 0, 0, 5, 9, 0, 2, 3, 0, 3, 2, 8, 6};
        return row[lo];
    }
    case 0x2: return 3;
    case 0x3: {
        // Entries 4 to 7 are the stack instructions without their registers, which register_list
        // adds. The 6 for RTI covers a short frame, with E clear.
        static const int row[16] = {4, 4, 4, 4, 5, 5, 5, 5, 0, 5, 3, 6, 20, 11, 0, 19};
        return row[lo];
    }
    case 0x4: case 0x5: return 2;
    default: break;
    }
    int mode = hi & 3;
    // Tested before the wide moves because the same low digit means LDD or STD from 0xC0 up.
    if (hi < 0xC && lo == 0xD) return mode == 0 ? 7 : mode == 3 ? 8 : 7;  // BSR, JSR
    bool wide_alu = lo == 0x3 || (hi < 0xC && lo == 0xC);                 // SUBD ADDD CMPX
    bool wide_move = lo >= 0xE || (hi >= 0xC && (lo == 0xC || lo == 0xD));  // LDX STX LDD STD LDU STU
    if (wide_alu) return mode == 0 ? 4 : mode == 3 ? 7 : 6;
    if (wide_move) return mode == 0 ? 3 : mode == 3 ? 6 : 5;
    return mode == 0 ? 2 : mode == 3 ? 5 : 4;
}

// ---------------------------------------------------------------------------
// Bytes and labels.

void M6809Emitter::put(uint16_t address, uint8_t b) {
    // Checked before the subtraction, whose negative result would turn into a huge index.
    if (address < org_) throw std::out_of_range("M6809Emitter: write below the origin");
    size_t i = address - org_;
    // Grows only, filling gaps with zeros: with origin 0x8000, a first byte at 0xFFF2 makes the
    // image 0x7FF3 bytes long.
    if (image_.size() <= i) image_.resize(i + 1, 0);
    image_[i] = b;
}

void M6809Emitter::byte(uint8_t b) { put(pc_++, b); }

void M6809Emitter::word(uint16_t w) {
    byte(uint8_t(w >> 8));
    byte(uint8_t(w));
}

void M6809Emitter::label(const std::string& name) {
    labels_.bind(name, pc_, [this](const Fixup& use, uint16_t address) {
        if (use.kind == 1) {
            // A displacement counts from the byte after the operand: an operand at 0x1001 and a
            // label at 0x1010 give 0x0E.
            int d = int(address) - int(use.at + 1);
            if (d < -128 || d > 127) throw std::out_of_range("M6809Emitter: short branch out of range");
            put(use.at, uint8_t(d));
        } else {
            // The 16-bit subtraction wraps, so a long branch reaches any address and needs no
            // range check.
            uint16_t v = use.kind == 2 ? uint16_t(address - (use.at + 2)) : address;
            put(use.at, uint8_t(v >> 8));
            put(uint16_t(use.at + 1), uint8_t(v));
        }
    });
}

uint16_t M6809Emitter::address_of(const std::string& name) const { return labels_.address_of(name); }

void M6809Emitter::opcode(uint16_t op) {
    // A prefixed opcode is written prefix first: 0x108E becomes 10 8E.
    if (op > 0xFF) byte(uint8_t(op >> 8));
    byte(uint8_t(op));
    cycles_ += uint64_t(base_cycles(op));
}

// Must follow opcode, since it takes pc_ as the address of the operand, both for the displacement
// and for the recorded fixup.
void M6809Emitter::target16(const std::string& target, bool relative) {
    if (auto address = labels_.find_or_defer(target, {pc_, target, relative ? 2 : 0}))
        word(relative ? uint16_t(*address - (pc_ + 2)) : *address);
    else
        word(0);
}

// ---------------------------------------------------------------------------
// Encoders.

void M6809Emitter::inherent(uint16_t op) { opcode(op); }

void M6809Emitter::immediate8(uint16_t op, uint8_t n) {
    opcode(op);
    byte(n);
}

void M6809Emitter::immediate16(uint16_t op, uint16_t n) {
    opcode(op);
    word(n);
}

void M6809Emitter::direct(uint16_t op, uint8_t address) {
    opcode(op);
    byte(address);
}

void M6809Emitter::extended(uint16_t op, uint16_t address) {
    opcode(op);
    word(address);
}

void M6809Emitter::extended(uint16_t op, const std::string& target) {
    opcode(op);
    target16(target, false);
}

void M6809Emitter::indexed(uint16_t op, const M6809Indexed& operand) {
    opcode(op);
    byte(operand.postbyte);
    for (uint8_t b : operand.offset) byte(b);
    // Adds the operand's share to the base from opcode: LDA [,X++] costs 4 + 6 = 10.
    cycles_ += uint64_t(indexed_cycles(operand.postbyte));
}

void M6809Emitter::relative8(uint16_t op, const std::string& target) {
    opcode(op);
    if (auto address = labels_.find_or_defer(target, {pc_, target, 1})) {
        // A branch to itself gives -2, since the displacement starts after its two bytes.
        int d = int(*address) - int(pc_ + 1);
        if (d < -128 || d > 127) throw std::out_of_range("M6809Emitter: short branch out of range");
        byte(uint8_t(d));
    } else {
        // The distance is still unknown, so a forward branch that is too long throws in label,
        // when the target is bound.
        byte(0);
    }
}

void M6809Emitter::relative16(uint16_t op, const std::string& target) {
    opcode(op);
    target16(target, true);
}

void M6809Emitter::register_list(uint16_t op, uint8_t list) {
    opcode(op);
    byte(list);
    // Bits 4 to 7 stand for 16-bit registers and cost 2 each, the lower four 1 each: PSHS with
    // 0x17 costs 5 + 3 + 2 = 10.
    for (int bit = 0; bit < 8; bit++)
        if (list & (1 << bit)) cycles_ += bit >= 4 ? 2 : 1;
}

// The source takes the high four bits: A to DP gives 0x8B.
void M6809Emitter::tfr(M6809Reg from, M6809Reg to) { immediate8(0x1F, uint8_t((uint8_t(from) << 4) | uint8_t(to))); }

void M6809Emitter::exg(M6809Reg r1, M6809Reg r2) { immediate8(0x1E, uint8_t((uint8_t(r1) << 4) | uint8_t(r2))); }

}  // namespace vt
