// A tiny M6800-family assembler for test programs and benchmarks: opcode
// bytes with their operands in each addressing mode, written at a chosen
// origin into a byte image, with labels for branches, jumps and data
// addresses (forward labels are fixed up when they are bound). Header-only,
// so that benchmarks can use it without the test support library.
#pragma once
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "emitter_labels.h"

namespace vt {

// Opcodes. The accumulator-and-memory group is given by its immediate form;
// add M6800Emitter's mode offsets (direct +0x10, indexed +0x20, extended
// +0x30). The read-modify-write group is given by its indexed form (extended
// +0x10; the A and B forms are 0x40 + n and 0x50 + n).
namespace m68 {
// Inherent.
constexpr uint8_t NOP = 0x01, LSRD = 0x04, ASLD = 0x05, TAP = 0x06, TPA = 0x07, INX = 0x08, DEX = 0x09,
                  CLV = 0x0A, SEV = 0x0B, CLC = 0x0C, SEC = 0x0D, CLI = 0x0E, SEI = 0x0F, SBA = 0x10,
                  CBA = 0x11, TAB = 0x16, TBA = 0x17, XGDX = 0x18, DAA = 0x19, SLP = 0x1A, ABA = 0x1B,
                  TSX = 0x30, INS = 0x31, PULA = 0x32, PULB = 0x33, DES = 0x34, TXS = 0x35, PSHA = 0x36,
                  PSHB = 0x37, PULX = 0x38, RTS = 0x39, ABX = 0x3A, RTI = 0x3B, PSHX = 0x3C, MUL = 0x3D,
                  WAI = 0x3E, SWI = 0x3F;
// Accumulator forms of the read-modify-write group.
constexpr uint8_t NEGA = 0x40, COMA = 0x43, LSRA = 0x44, RORA = 0x46, ASRA = 0x47, ASLA = 0x48, ROLA = 0x49,
                  DECA = 0x4A, INCA = 0x4C, TSTA = 0x4D, CLRA = 0x4F, NEGB = 0x50, COMB = 0x53, LSRB = 0x54,
                  RORB = 0x56, ASRB = 0x57, ASLB = 0x58, ROLB = 0x59, DECB = 0x5A, INCB = 0x5C, TSTB = 0x5D,
                  CLRB = 0x5F;
// Read-modify-write on memory, indexed forms.
constexpr uint8_t NEG = 0x60, AIM = 0x61, OIM = 0x62, COM = 0x63, LSR = 0x64, EIM = 0x65, ROR = 0x66,
                  ASR = 0x67, ASL = 0x68, ROL = 0x69, DEC = 0x6A, TIM = 0x6B, INC = 0x6C, TST = 0x6D,
                  JMP = 0x6E, CLR = 0x6F;
// Branches.
constexpr uint8_t BRA = 0x20, BRN = 0x21, BHI = 0x22, BLS = 0x23, BCC = 0x24, BCS = 0x25, BNE = 0x26,
                  BEQ = 0x27, BVC = 0x28, BVS = 0x29, BPL = 0x2A, BMI = 0x2B, BGE = 0x2C, BLT = 0x2D,
                  BGT = 0x2E, BLE = 0x2F, BSR = 0x8D;
// Accumulator and memory, immediate forms.
constexpr uint8_t SUBA = 0x80, CMPA = 0x81, SBCA = 0x82, SUBD = 0x83, ANDA = 0x84, BITA = 0x85, LDAA = 0x86,
                  STAA = 0x87, EORA = 0x88, ADCA = 0x89, ORAA = 0x8A, ADDA = 0x8B, CPX = 0x8C, JSR = 0x8D,
                  LDS = 0x8E, STS = 0x8F, SUBB = 0xC0, CMPB = 0xC1, SBCB = 0xC2, ADDD = 0xC3, ANDB = 0xC4,
                  BITB = 0xC5, LDAB = 0xC6, STAB = 0xC7, EORB = 0xC8, ADCB = 0xC9, ORAB = 0xCA, ADDB = 0xCB,
                  LDD = 0xCC, STD = 0xCD, LDX = 0xCE, STX = 0xCF;
}  // namespace m68

class M6800Emitter {
public:
    explicit M6800Emitter(uint16_t origin = 0) : org_(origin), pc_(origin) {}

    uint16_t pc() const { return pc_; }
    void org(uint16_t address) {
        if (address < org_) throw std::out_of_range("M6800Emitter: origin below the first one");
        pc_ = address;
    }
    // The bytes written so far, from the first origin to the highest address.
    const std::vector<uint8_t>& image() const { return image_; }
    uint16_t origin() const { return org_; }
    // Copies the image into 64 KiB of memory at its origin.
    void copy_to(uint8_t* memory) const {
        for (size_t i = 0; i < image_.size(); i++) memory[uint16_t(org_ + i)] = image_[i];
    }

    void byte(uint8_t b) { put(pc_++, b); }
    // Big-endian, as the CPU reads it.
    void word(uint16_t w) {
        byte(uint8_t(w >> 8));
        byte(uint8_t(w & 0xFF));
    }
    void label(const std::string& name) {
        if (labels_.bound(name)) throw std::invalid_argument("M6800Emitter: label bound twice: " + name);
        labels_.bind(name, pc_, [this](const LabelUse& use, uint16_t address) {
            if (use.relative) put_relative(use.at, address);
            else put_word(use.at, address);
        });
    }
    uint16_t address_of(const std::string& name) const { return labels_.address_of(name); }
    // True when every label used has been bound.
    bool complete() const { return labels_.complete(); }

    // One instruction in each addressing mode.
    void inh(uint8_t op) { byte(op); }
    void imm(uint8_t op, uint8_t v) { byte(op), byte(v); }
    void imm16(uint8_t op, uint16_t v) { byte(op), word(v); }
    void dir(uint8_t op, uint8_t a) { byte(uint8_t(op + 0x10)), byte(a); }
    void idx(uint8_t op, uint8_t offset) { byte(uint8_t(op + (op >= 0x80 ? 0x20 : 0))), byte(offset); }
    void ext(uint8_t op, uint16_t a) { byte(uint8_t(op + (op >= 0x80 ? 0x30 : 0x10))), word(a); }
    void ext(uint8_t op, const std::string& target) {
        byte(uint8_t(op + (op >= 0x80 ? 0x30 : 0x10)));
        absolute(target);
    }
    // A 16-bit immediate that is a label's address (LDX #table, say).
    void imm16(uint8_t op, const std::string& target) {
        byte(op);
        absolute(target);
    }
    // HD63701 memory-immediate operations (AIM, OIM, EIM, TIM).
    void mem_imm_idx(uint8_t op, uint8_t mask, uint8_t offset) { byte(op), byte(mask), byte(offset); }
    void mem_imm_dir(uint8_t op, uint8_t mask, uint8_t a) { byte(uint8_t(op + 0x10)), byte(mask), byte(a); }
    // Branches (and BSR) to a label.
    void branch(uint8_t op, const std::string& target) {
        byte(op);
        if (auto address = labels_.find_or_defer(target, {pc_, target, true})) {
            put_relative(pc_, *address);
            pc_++;
        } else {
            byte(0);
        }
    }
    void jmp(const std::string& target) { ext(m68::JMP, target); }
    void jsr(const std::string& target) { ext(m68::JSR, target); }

private:
    void put(uint16_t address, uint8_t b) {
        if (address < org_) throw std::out_of_range("M6800Emitter: write below the origin");
        size_t i = address - org_;
        if (image_.size() <= i) image_.resize(i + 1, 0);
        image_[i] = b;
    }
    void put_word(uint16_t at, uint16_t v) {
        put(at, uint8_t(v >> 8));
        put(uint16_t(at + 1), uint8_t(v & 0xFF));
    }
    void put_relative(uint16_t at, uint16_t target) {
        int d = int(target) - int(at + 1);
        if (d < -128 || d > 127) throw std::out_of_range("M6800Emitter: branch out of range");
        put(at, uint8_t(d));
    }
    void absolute(const std::string& target) {
        word(labels_.find_or_defer(target, {pc_, target, false}).value_or(0));
    }
    uint16_t org_;
    uint16_t pc_;
    std::vector<uint8_t> image_;
    EmitterLabels<uint16_t> labels_;
};

}  // namespace vt
