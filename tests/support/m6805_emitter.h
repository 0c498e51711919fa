// A tiny M6805-family assembler for test programs, benchmarks and board
// tests: opcode bytes with their operands in each addressing mode, written
// into an image of the CPU's address space (2 KB for the M6805 and M68705),
// with labels for branches, jumps, bit tests and vector words (forward labels
// are fixed up when they are bound). Header-only, so that benchmarks can use
// it without the test support library.
#pragma once
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "emitter_labels.h"

namespace vt {

namespace m05 {
// Register and memory group by column; add a mode row below.
constexpr uint8_t SUB = 0x0, CMP = 0x1, SBC = 0x2, CPX = 0x3, AND = 0x4, BIT = 0x5, LDA = 0x6, STA = 0x7,
                  EOR = 0x8, ADC = 0x9, ORA = 0xA, ADD = 0xB, JMP = 0xC, JSR = 0xD, LDX = 0xE, STX = 0xF;
constexpr uint8_t IMM = 0xA0, DIR = 0xB0, EXT = 0xC0, IX2 = 0xD0, IX1 = 0xE0, IX = 0xF0;
// Read-modify-write group by column; add a mode row below.
constexpr uint8_t NEG = 0x0, COM = 0x3, LSR = 0x4, ROR = 0x6, ASR = 0x7, LSL = 0x8, ROL = 0x9, DEC = 0xA,
                  INC = 0xC, TST = 0xD, CLR = 0xF;
constexpr uint8_t RMW_DIR = 0x30, RMW_A = 0x40, RMW_X = 0x50, RMW_IX1 = 0x60, RMW_IX = 0x70;
// Branches (relative).
constexpr uint8_t BRA = 0x20, BRN = 0x21, BHI = 0x22, BLS = 0x23, BCC = 0x24, BCS = 0x25, BNE = 0x26,
                  BEQ = 0x27, BHCC = 0x28, BHCS = 0x29, BPL = 0x2A, BMI = 0x2B, BMC = 0x2C, BMS = 0x2D,
                  BIL = 0x2E, BIH = 0x2F, BSR = 0xAD;
// Inherent.
constexpr uint8_t RTI = 0x80, RTS = 0x81, SWI = 0x83, TAX = 0x97, CLC = 0x98, SEC = 0x99, CLI = 0x9A,
                  SEI = 0x9B, RSP = 0x9C, NOP = 0x9D, TXA = 0x9F;
}  // namespace m05

class M6805Emitter {
public:
    // `space`: the size of the address space the program must fit in.
    explicit M6805Emitter(uint16_t origin = 0x80, uint32_t space = 0x800)
        : pc_(origin), image_(space, 0), used_(space, false) {}

    uint16_t pc() const { return pc_; }
    void org(uint16_t address) { pc_ = address; }
    const std::vector<uint8_t>& image() const { return image_; }
    bool used(uint32_t address) const { return address < used_.size() && used_[address]; }
    // Copies every byte written into memory of at least the space's size.
    void copy_to(uint8_t* memory) const {
        for (size_t i = 0; i < image_.size(); i++)
            if (used_[i]) memory[i] = image_[i];
    }

    void byte(uint8_t b) { put(pc_++, b); }
    void word(uint16_t w) { byte(uint8_t(w >> 8)), byte(uint8_t(w)); }
    void label(const std::string& name) {
        if (labels_.bound(name)) throw std::invalid_argument("M6805Emitter: label bound twice: " + name);
        labels_.bind(name, pc_, [this](const LabelUse& use, uint16_t address) {
            if (use.relative) put_relative(use.at, address);
            else put_word(use.at, address);
        });
    }
    uint16_t address_of(const std::string& name) const { return labels_.address_of(name); }
    bool complete() const { return labels_.complete(); }

    // Register and memory group (m05::SUB ... m05::STX).
    void imm(uint8_t op, uint8_t v) { byte(uint8_t(m05::IMM | op)), byte(v); }
    void dir(uint8_t op, uint8_t a) { byte(uint8_t(m05::DIR | op)), byte(a); }
    void ext(uint8_t op, uint16_t a) { byte(uint8_t(m05::EXT | op)), word(a); }
    void ext(uint8_t op, const std::string& target) { byte(uint8_t(m05::EXT | op)), absolute(target); }
    void ix2(uint8_t op, uint16_t offset) { byte(uint8_t(m05::IX2 | op)), word(offset); }
    void ix2(uint8_t op, const std::string& base) { byte(uint8_t(m05::IX2 | op)), absolute(base); }
    void ix1(uint8_t op, uint8_t offset) { byte(uint8_t(m05::IX1 | op)), byte(offset); }
    void ix(uint8_t op) { byte(uint8_t(m05::IX | op)); }
    void jmp(const std::string& target) { ext(m05::JMP, target); }
    void jsr(const std::string& target) { ext(m05::JSR, target); }

    // Read-modify-write group (m05::NEG ... m05::CLR).
    void rmw_dir(uint8_t op, uint8_t a) { byte(uint8_t(m05::RMW_DIR | op)), byte(a); }
    void rmw_a(uint8_t op) { byte(uint8_t(m05::RMW_A | op)); }
    void rmw_x(uint8_t op) { byte(uint8_t(m05::RMW_X | op)); }
    void rmw_ix1(uint8_t op, uint8_t offset) { byte(uint8_t(m05::RMW_IX1 | op)), byte(offset); }
    void rmw_ix(uint8_t op) { byte(uint8_t(m05::RMW_IX | op)); }

    void inh(uint8_t op) { byte(op); }
    // Bit n of a direct address.
    void bset(int n, uint8_t a) { byte(uint8_t(0x10 + 2 * (n & 7))), byte(a); }
    void bclr(int n, uint8_t a) { byte(uint8_t(0x11 + 2 * (n & 7))), byte(a); }
    void brset(int n, uint8_t a, const std::string& target) { byte(uint8_t(0x00 + 2 * (n & 7))), byte(a), rel(target); }
    void brclr(int n, uint8_t a, const std::string& target) { byte(uint8_t(0x01 + 2 * (n & 7))), byte(a), rel(target); }
    // Branches and BSR.
    void branch(uint8_t op, const std::string& target) { byte(op), rel(target); }
    // A vector word at an address (the reset vector at 0x7FE, say).
    void vector(uint16_t at, const std::string& target) {
        uint16_t keep = pc_;
        pc_ = at;
        absolute(target);
        pc_ = keep;
    }

private:
    void put(uint32_t address, uint8_t b) {
        if (address >= image_.size()) throw std::out_of_range("M6805Emitter: write past the address space");
        image_[address] = b;
        used_[address] = true;
    }
    void put_word(uint16_t at, uint16_t v) { put(at, uint8_t(v >> 8)), put(uint32_t(at) + 1, uint8_t(v)); }
    void put_relative(uint16_t at, uint16_t target) {
        int d = int(target) - int(at + 1);
        if (d < -128 || d > 127) throw std::out_of_range("M6805Emitter: branch out of range");
        put(at, uint8_t(d));
    }
    void rel(const std::string& target) {
        if (auto address = labels_.find_or_defer(target, {pc_, target, true})) {
            put_relative(pc_, *address);
            pc_++;
        } else {
            byte(0);
        }
    }
    void absolute(const std::string& target) {
        word(labels_.find_or_defer(target, {pc_, target, false}).value_or(0));
    }
    uint16_t pc_;
    std::vector<uint8_t> image_;
    std::vector<bool> used_;
    EmitterLabels<uint16_t> labels_;
};

}  // namespace vt
