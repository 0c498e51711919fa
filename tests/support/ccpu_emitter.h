// A tiny assembler for test programs and benchmarks of the Cinematronics
// vector processor: opcode bytes with their operands, written from a chosen
// origin into a byte image. Header-only, so that benchmarks can use it too.
#pragma once
#include <cstdint>
#include <vector>

namespace vt {

namespace cc {
// Opcode groups (low nibble: operand, RAM offset or bit number).
constexpr uint8_t LDI = 0x00, INP = 0x10, ADDB = 0x20, ADD = 0x20, SUBB = 0x30, SUB = 0x30, LDJ = 0x40,
                  ADDR = 0x60, SUBR = 0x70, LDP = 0x80, OUT = 0x90, LDA = 0xA0, CMPR = 0xB0, LDIR = 0xC0,
                  STA = 0xD0;
constexpr uint8_t JPP = 0x50, JMI = 0x51, JLT = 0x53, JEQ = 0x54, JNC = 0x55, JA0 = 0x56, NOPJ = 0x57, JMP = 0x58,
                  JMI2 = 0x59, NOP = 0x5A, JLT2 = 0x5B, JEQ2 = 0x5C, JNC2 = 0x5D, JA02 = 0x5E;
constexpr uint8_t VDR = 0xE0, LDJI = 0xE1, TAB = 0xE2, MUL = 0xE3, LLT = 0xE4, WAI = 0xE5, STAI = 0xE6,
                  ADDI = 0xE7, SUBI = 0xE8, ANDI = 0xE9, LDAI = 0xEA, LSR = 0xEB, LSL = 0xEC, ASR = 0xED,
                  ASRD = 0xEE, LSLD = 0xEF, VLD = 0xF0, LSL2 = 0xFF;
}  // namespace cc

class CcpuEmitter {
public:
    explicit CcpuEmitter(uint16_t origin = 0, uint32_t size = 0x8000) : image_(size, 0), pc_(origin) {}

    uint16_t here() const { return pc_; }
    void org(uint16_t at) { pc_ = at; }
    const std::vector<uint8_t>& image() const { return image_; }

    CcpuEmitter& byte(uint8_t b) {
        image_[pc_ % image_.size()] = b;
        pc_ = uint16_t(pc_ + 1);
        return *this;
    }
    CcpuEmitter& op(uint8_t group, uint8_t low = 0) { return byte(uint8_t(group | (low & 0x0F))); }
    // A := any 12-bit value (load immediate of the high nibble, add byte of
    // the rest); sets the latches as those instructions do.
    CcpuEmitter& load_a(uint16_t v) { return op(cc::LDI, uint8_t(v >> 8)).byte(cc::ADDB).byte(uint8_t(v)); }
    // J := a 12-bit jump offset.
    CcpuEmitter& load_j(uint16_t v) { return op(cc::LDJ, uint8_t(v)).byte(uint8_t((v & 0xF0) | ((v >> 8) & 0x0F))); }
    // B := a 12-bit value: each accumulator instruction works on B after a
    // first-row jump that does not jump (0x57).
    CcpuEmitter& load_b(uint16_t v) {
        return byte(cc::NOPJ).op(cc::LDI, uint8_t(v >> 8)).byte(cc::NOPJ).byte(cc::ADDB).byte(uint8_t(v));
    }

private:
    std::vector<uint8_t> image_;
    uint16_t pc_;
};

}  // namespace vt
