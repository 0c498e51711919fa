// A tiny MCS-48 assembler (I8035, I8039, I8048 and kin) for test programs,
// benchmarks and board tests: the instructions a synthetic sound program
// needs, written into a program-memory image (4 KB at most), with labels
// for JMP and CALL (11-bit targets in the instruction's 2 KB bank) and for
// the conditional jumps and DJNZ (a low byte in the page of the next
// instruction); forward labels are fixed up when they are bound.
// Header-only, so that benchmarks can use it without the test support library.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "emitter_labels.h"

namespace vt {

namespace mcs48 {
// Conditional jumps (two bytes: opcode, low byte of the target).
constexpr uint8_t JC = 0xF6, JNC = 0xE6, JZ = 0xC6, JNZ = 0x96, JT0 = 0x36, JNT0 = 0x26, JT1 = 0x56,
                  JNT1 = 0x46, JF0 = 0xB6, JF1 = 0x76, JTF = 0x16, JNI = 0x86;
// One-byte instructions.
constexpr uint8_t NOP = 0x00, CLR_A = 0x27, CPL_A = 0x37, INC_A = 0x17, DEC_A = 0x07, RL_A = 0xE7, RLC_A = 0xF7,
                  RR_A = 0x77, RRC_A = 0x67, SWAP_A = 0x47, DA_A = 0x57, RET = 0x83, RETR = 0x93,
                  EN_I = 0x05, DIS_I = 0x15, EN_TCNTI = 0x25, DIS_TCNTI = 0x35, STRT_T = 0x55, STRT_CNT = 0x45,
                  STOP_TCNT = 0x65, MOV_T_A = 0x62, MOV_A_T = 0x42, SEL_RB0 = 0xC5, SEL_RB1 = 0xD5,
                  SEL_MB0 = 0xE5, SEL_MB1 = 0xF5, CLR_C = 0x97, CPL_C = 0xA7, CLR_F0 = 0x85, CPL_F0 = 0x95,
                  CLR_F1 = 0xA5, CPL_F1 = 0xB5, MOV_A_PSW = 0xC7, MOV_PSW_A = 0xD7, MOVP_A = 0xA3,
                  MOVP3_A = 0xE3, JMPP_A = 0xB3, IN_A_P1 = 0x09, IN_A_P2 = 0x0A, OUTL_P1_A = 0x39,
                  OUTL_P2_A = 0x3A, OUTL_BUS_A = 0x02, INS_A_BUS = 0x08;
// Immediate forms (two bytes: opcode, data).
constexpr uint8_t MOV_A_IMM = 0x23, ADD_A_IMM = 0x03, ADDC_A_IMM = 0x13, ANL_A_IMM = 0x53, ORL_A_IMM = 0x43,
                  XRL_A_IMM = 0xD3, ANL_P1_IMM = 0x99, ANL_P2_IMM = 0x9A, ORL_P1_IMM = 0x89,
                  ORL_P2_IMM = 0x8A;
// Register forms: add the register number (0-7).
constexpr uint8_t MOV_A_R = 0xF8, MOV_R_A = 0xA8, MOV_R_IMM = 0xB8, INC_R = 0x18, DEC_R = 0xC8, ADD_A_R = 0x68,
                  ADDC_A_R = 0x78, ANL_A_R = 0x58, ORL_A_R = 0x48, XRL_A_R = 0xD8, XCH_A_R = 0x28;
// Indirect forms: add the pointer register number (0 or 1).
constexpr uint8_t MOV_A_AT = 0xF0, MOV_AT_A = 0xA0, MOV_AT_IMM = 0xB0, MOVX_A_AT = 0x80, MOVX_AT_A = 0x90,
                  INC_AT = 0x10;
}  // namespace mcs48

class Mcs48Emitter {
public:
    explicit Mcs48Emitter(uint16_t origin = 0, uint32_t space = 0x1000) : pc_(origin), image_(space, 0) {}

    uint16_t pc() const { return pc_; }
    void org(uint16_t address) { pc_ = address; }
    const std::vector<uint8_t>& image() const { return image_; }
    // The image up to the highest byte written.
    std::vector<uint8_t> program() const { return {image_.begin(), image_.begin() + end_}; }

    void byte(uint8_t b) { put(pc_++, b); }
    void label(const std::string& name) {
        if (labels_.bound(name)) throw std::invalid_argument("Mcs48Emitter: label bound twice: " + name);
        labels_.bind(name, pc_, [this](const LabelUse& use, uint16_t address) { patch(use, address); });
    }
    uint16_t address_of(const std::string& name) const { return labels_.address_of(name); }
    bool complete() const { return labels_.complete(); }

    // One-byte instructions (mcs48::NOP ...), immediates (mcs48::MOV_A_IMM ...).
    void op(uint8_t opcode) { byte(opcode); }
    void imm(uint8_t opcode, uint8_t data) { byte(opcode), byte(data); }
    // Register and indirect forms.
    void reg(uint8_t opcode, int r) { byte(uint8_t(opcode + (r & 7))); }
    void reg_imm(uint8_t opcode, int r, uint8_t data) { reg(opcode, r), byte(data); }
    void at(uint8_t opcode, int r) { byte(uint8_t(opcode + (r & 1))); }

    // Shorthands for the commonest ones.
    void mov_a(uint8_t n) { imm(mcs48::MOV_A_IMM, n); }
    void mov_r(int r, uint8_t n) { reg_imm(mcs48::MOV_R_IMM, r, n); }
    void outl_p1() { op(mcs48::OUTL_P1_A); }
    void outl_p2() { op(mcs48::OUTL_P2_A); }
    void in_p1() { op(mcs48::IN_A_P1); }
    void in_p2() { op(mcs48::IN_A_P2); }

    // JMP and CALL: the target's bits 8-10 go into the opcode.
    void jmp(const std::string& target) { long_jump(0x04, target); }
    void call(const std::string& target) { long_jump(0x14, target); }
    // Conditional jumps (mcs48::JZ ...), JBb and DJNZ Rr: the target must lie
    // in the page of the next instruction.
    void jcc(uint8_t opcode, const std::string& target) { byte(opcode), short_target(target); }
    void jb(int bit, const std::string& target) { jcc(uint8_t(0x12 | (bit & 7) << 5), target); }
    void djnz(int r, const std::string& target) { reg(0xE8, r), short_target(target); }

private:
    void put(uint32_t address, uint8_t b) {
        if (address >= image_.size()) throw std::out_of_range("Mcs48Emitter: write past the program memory");
        image_[address] = b;
        if (address + 1 > end_) end_ = address + 1;
    }
    // LabelUse.relative marks a short (page) target; otherwise `at` is the
    // opcode of a JMP or CALL.
    void patch(const LabelUse& use, uint16_t address) {
        if (use.relative) {
            if ((address & 0xF00) != ((use.at + 1) & 0xF00))
                throw std::out_of_range("Mcs48Emitter: jump target outside the page: " + use.target);
            put(use.at, uint8_t(address));
        } else {
            if ((address & 0x800) != (use.at & 0x800))
                throw std::out_of_range("Mcs48Emitter: jump target in the other bank: " + use.target);
            put(use.at, uint8_t(image_[use.at] | ((address >> 8) & 7) << 5));
            put(use.at + 1u, uint8_t(address));
        }
    }
    void long_jump(uint8_t opcode, const std::string& target) {
        const uint16_t at = pc_;
        byte(opcode), byte(0);
        if (auto address = labels_.find_or_defer(target, {at, target, false})) patch({at, target, false}, *address);
    }
    void short_target(const std::string& target) {
        const uint16_t at = pc_;
        byte(0);
        if (auto address = labels_.find_or_defer(target, {at, target, true})) patch({at, target, true}, *address);
    }
    uint16_t pc_;
    std::vector<uint8_t> image_;
    uint32_t end_ = 0;
    EmitterLabels<uint16_t> labels_;
};

}  // namespace vt
