// A tiny 8086 assembler for test programs: the instructions a synthetic board
// program needs, written at a chosen offset into a byte image (one 64 KB
// segment), with forward labels fixed up when they are bound. Memory operands
// are direct 16-bit offsets in DS, the form test programs use.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "emitter_labels.h"

namespace vt {

enum class I86Reg16 : uint8_t { AX, CX, DX, BX, SP, BP, SI, DI };
enum class I86Reg8 : uint8_t { AL, CL, DL, BL, AH, CH, DH, BH };
enum class I86Seg : uint8_t { ES, CS, SS, DS };

// Condition codes of Jcc (0x70 + cc).
enum class I86Cond : uint8_t { O, NO, B, AE, E, NE, BE, A, S, NS, P, NP, L, GE, LE, G };

class I86Emitter {
public:
    explicit I86Emitter(uint16_t origin = 0) : org_(origin), pc_(origin) {}

    uint16_t pc() const { return pc_; }
    void org(uint16_t offset) { pc_ = offset; }
    // The bytes written so far, from the first origin to the highest offset.
    const std::vector<uint8_t>& image() const { return image_; }
    uint16_t origin() const { return org_; }

    void byte(uint8_t b);
    void word(uint16_t w);  // low byte first
    void label(const std::string& name);
    uint16_t address_of(const std::string& name) const { return labels_.address_of(name); }
    // True when every label used has been bound.
    bool complete() const { return labels_.complete(); }

    // Encoders: an opcode with a register-direct ModR/M byte, and with a
    // direct-offset memory operand ([disp16]).
    void modrm_reg(uint8_t op, uint8_t reg, uint8_t rm);
    void modrm_mem(uint8_t op, uint8_t reg, uint16_t offset);

    // Moves.
    void mov(I86Reg16 r, uint16_t v) { byte(uint8_t(0xB8 + uint8_t(r))), word(v); }
    void mov(I86Reg8 r, uint8_t v) { byte(uint8_t(0xB0 + uint8_t(r))), byte(v); }
    void mov(I86Seg s, I86Reg16 r) { modrm_reg(0x8E, uint8_t(s), uint8_t(r)); }
    void mov_al_mem(uint16_t a) { byte(0xA0), word(a); }
    void mov_ax_mem(uint16_t a) { byte(0xA1), word(a); }
    void mov_mem_al(uint16_t a) { byte(0xA2), word(a); }
    void mov_mem_ax(uint16_t a) { byte(0xA3), word(a); }
    void mov_mem8(uint16_t a, uint8_t v) { modrm_mem(0xC6, 0, a), byte(v); }
    void mov_mem16(uint16_t a, uint16_t v) { modrm_mem(0xC7, 0, a), word(v); }
    // MOV [a], imm16 with the offset of a label.
    void mov_mem16(uint16_t a, const std::string& target);
    // Arithmetic on memory and AL.
    void inc_mem8(uint16_t a) { modrm_mem(0xFE, 0, a); }
    void inc_mem16(uint16_t a) { modrm_mem(0xFF, 0, a); }
    void and_mem_al(uint16_t a) { modrm_mem(0x20, uint8_t(I86Reg8::AL), a); }
    void cmp_al(uint8_t v) { byte(0x3C), byte(v); }
    void cmp_mem8(uint16_t a, uint8_t v) { modrm_mem(0x80, 7, a), byte(v); }
    void cmp_mem16(uint16_t a, uint16_t v) { modrm_mem(0x81, 7, a), word(v); }
    // Stack and flags.
    void push(I86Reg16 r) { byte(uint8_t(0x50 + uint8_t(r))); }
    void pop(I86Reg16 r) { byte(uint8_t(0x58 + uint8_t(r))); }
    void cli() { byte(0xFA); }
    void sti() { byte(0xFB); }
    void cld() { byte(0xFC); }
    // Strings: REP MOVSB copies CX bytes from DS:SI to ES:DI.
    void rep_movsb() { byte(0xF3), byte(0xA4); }
    // Control.
    void nop() { byte(0x90); }
    void hlt() { byte(0xF4); }
    void iret() { byte(0xCF); }
    void ret() { byte(0xC3); }
    void jmp(const std::string& target);        // E9 rel16
    void jmp_short(const std::string& target);  // EB rel8
    void jcc(I86Cond cc, const std::string& target);  // 7x rel8
    void call(const std::string& target);       // E8 rel16
    void jmp_far(uint16_t segment, uint16_t offset) { byte(0xEA), word(offset), word(segment); }

private:
    void put(uint16_t offset, uint8_t b);
    void target(const std::string& target, int kind);
    uint16_t org_;
    uint16_t pc_;
    std::vector<uint8_t> image_;
    struct Fixup {
        uint16_t at;
        std::string target;
        int kind;  // 0 absolute word, 1 relative byte, 2 relative word
    };
    EmitterLabels<uint16_t, Fixup> labels_;
};

}  // namespace vt
