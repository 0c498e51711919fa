// A tiny 6502 assembler for test programs: instructions by addressing mode,
// the common ones by name, written at a chosen origin into a byte image, with
// labels for jumps, calls and branches (forward labels are fixed up when they
// are bound).
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "emitter_labels.h"

namespace vt {

class M6502Emitter {
public:
    explicit M6502Emitter(uint16_t origin = 0) : org_(origin), pc_(origin) {}

    uint16_t pc() const { return pc_; }
    void org(uint16_t address) { pc_ = address; }
    // The bytes written so far, from the first origin to the highest address.
    const std::vector<uint8_t>& image() const { return image_; }
    uint16_t origin() const { return org_; }

    void byte(uint8_t b);
    void word(uint16_t w);
    void label(const std::string& name);
    uint16_t address_of(const std::string& name) const { return labels_.address_of(name); }

    // Any opcode with no operand, a one-byte operand or a two-byte operand.
    void op(uint8_t opcode) { byte(opcode); }
    void op8(uint8_t opcode, uint8_t operand) { byte(opcode), byte(operand); }
    void op16(uint8_t opcode, uint16_t operand) { byte(opcode), word(operand); }

    // Loads and stores.
    void lda_imm(uint8_t v) { op8(0xA9, v); }
    void ldx_imm(uint8_t v) { op8(0xA2, v); }
    void ldy_imm(uint8_t v) { op8(0xA0, v); }
    void lda_abs(uint16_t a) { op16(0xAD, a); }
    void sta_abs(uint16_t a) { op16(0x8D, a); }
    void stx_abs(uint16_t a) { op16(0x8E, a); }
    void sty_abs(uint16_t a) { op16(0x8C, a); }
    void lda_zp(uint8_t a) { op8(0xA5, a); }
    void sta_zp(uint8_t a) { op8(0x85, a); }
    void inc_abs(uint16_t a) { op16(0xEE, a); }
    void dec_abs(uint16_t a) { op16(0xCE, a); }
    // Registers, stack and flags.
    void inx() { byte(0xE8); }
    void iny() { byte(0xC8); }
    void dex() { byte(0xCA); }
    void dey() { byte(0x88); }
    void txs() { byte(0x9A); }
    void tsx() { byte(0xBA); }
    void tax() { byte(0xAA); }
    void tay() { byte(0xA8); }
    void txa() { byte(0x8A); }
    void tya() { byte(0x98); }
    void pha() { byte(0x48); }
    void pla() { byte(0x68); }
    void php() { byte(0x08); }
    void plp() { byte(0x28); }
    void clc() { byte(0x18); }
    void sec() { byte(0x38); }
    void cli() { byte(0x58); }
    void sei() { byte(0x78); }
    void cld() { byte(0xD8); }
    void sed() { byte(0xF8); }
    void nop() { byte(0xEA); }
    // Control.
    void brk() { byte(0x00), byte(0x00); }  // with its padding byte
    void rti() { byte(0x40); }
    void rts() { byte(0x60); }
    void jmp(const std::string& target);
    void jsr(const std::string& target);
    void jmp_self() { op16(0x4C, pc_); }
    // Branches by opcode (BPL 0x10, BMI 0x30, BVC 0x50, BVS 0x70, BCC 0x90,
    // BCS 0xB0, BNE 0xD0, BEQ 0xF0) and by name.
    void branch(uint8_t opcode, const std::string& target);
    void bne(const std::string& target) { branch(0xD0, target); }
    void beq(const std::string& target) { branch(0xF0, target); }
    void bcc(const std::string& target) { branch(0x90, target); }
    void bcs(const std::string& target) { branch(0xB0, target); }
    void bpl(const std::string& target) { branch(0x10, target); }
    void bmi(const std::string& target) { branch(0x30, target); }
    // A relative offset byte to `target` (counted from the byte after it),
    // for instructions whose offset comes after other operands.
    void rel(const std::string& target);

private:
    void put(uint16_t address, uint8_t b);
    // A 16-bit jump or call target: the label's address, or a fix-up when it comes later.
    void absolute_target(const std::string& target);
    uint16_t org_;
    uint16_t pc_;
    std::vector<uint8_t> image_;
    EmitterLabels<uint16_t> labels_;
};

}  // namespace vt
