// A tiny 2650 assembler for test programs and benchmarks: opcode bytes with
// their operands in each addressing form, written from a chosen origin into
// a byte image. Header-only, so that benchmarks can use it too.
#pragma once
#include <cstdint>
#include <vector>

namespace vt {

// Opcodes: data groups by their register form (add 4 for immediate, 8 for
// relative, 12 for absolute), branch groups by their relative form (add 4
// for absolute), and the single opcodes.
namespace s26 {
constexpr uint8_t LOD = 0x00, EOR = 0x20, AND = 0x40, IOR = 0x60, ADD = 0x80, SUB = 0xA0, STR = 0xC0, COM = 0xE0;
constexpr uint8_t BCT = 0x18, BST = 0x38, BRN = 0x58, BSN = 0x78, BCF = 0x98, BSF = 0xB8, BIR = 0xD8, BDR = 0xF8;
constexpr uint8_t RETC = 0x14, RETE = 0x34, REDC = 0x30, REDE = 0x54, REDD = 0x70, WRTC = 0xB0, WRTD = 0xF0,
                  WRTE = 0xD4, RRR = 0x50, RRL = 0xD0, DAR = 0x94, TMI = 0xF4;
constexpr uint8_t SPSU = 0x12, SPSL = 0x13, HALT = 0x40, CPSU = 0x74, CPSL = 0x75, PPSU = 0x76, PPSL = 0x77,
                  LPSU = 0x92, LPSL = 0x93, ZBRR = 0x9B, BXA = 0x9F, TPSU = 0xB4, TPSL = 0xB5, ZBSR = 0xBB,
                  BSXA = 0xBF, NOP = 0xC0;
constexpr uint8_t UN = 3;  // the always-true condition
// Index modes of an absolute data address.
constexpr uint8_t NO_INDEX = 0, INC_INDEX = 1, DEC_INDEX = 2, INDEX = 3;
}  // namespace s26

class S2650Emitter {
public:
    explicit S2650Emitter(uint16_t origin, uint32_t size = 0x8000) : image_(size, 0), pc_(origin) {}

    uint16_t here() const { return pc_; }
    void org(uint16_t at) { pc_ = at; }
    const std::vector<uint8_t>& image() const { return image_; }
    std::vector<uint8_t>& image() { return image_; }

    S2650Emitter& byte(uint8_t b) {
        image_[pc_ & 0x7FFF] = b;
        // Sequential bytes stay in the page, as the CPU fetches them.
        pc_ = uint16_t((pc_ & 0x6000) | ((pc_ + 1) & 0x1FFF));
        return *this;
    }
    S2650Emitter& op(uint8_t opcode, uint8_t r = 0) { return byte(uint8_t(opcode | r)); }
    // Register, immediate (data groups, and the one-byte-operand opcodes).
    S2650Emitter& z(uint8_t group, uint8_t r) { return op(group, r); }
    S2650Emitter& i(uint8_t group, uint8_t r, uint8_t v) { return op(uint8_t(group + 4), r).byte(v); }
    S2650Emitter& imm(uint8_t opcode, uint8_t v) { return byte(opcode).byte(v); }
    // Relative form of a data or branch group with a displacement -64..63.
    S2650Emitter& rel(uint8_t opcode, uint8_t r, int d, bool indirect = false) {
        const uint8_t base = (opcode & 0x0C) ? opcode : uint8_t(opcode + 8);
        return op(base, r).byte(uint8_t((d & 0x7F) | (indirect ? 0x80 : 0)));
    }
    // Relative form aimed at an address in the page of the instruction.
    S2650Emitter& rel_to(uint8_t opcode, uint8_t r, uint16_t target, bool indirect = false) {
        return rel(opcode, r, int(target & 0x1FFF) - int((pc_ + 2) & 0x1FFF), indirect);
    }
    // Absolute data address in the current page, with index mode and indirection.
    S2650Emitter& a(uint8_t group, uint8_t r, uint16_t addr, uint8_t mode = s26::NO_INDEX, bool indirect = false) {
        return op(uint8_t(group + 12), r)
            .byte(uint8_t(((addr >> 8) & 0x1F) | (mode << 5) | (indirect ? 0x80 : 0)))
            .byte(uint8_t(addr));
    }
    // Absolute branch (relative branch group given) to a 15-bit address.
    S2650Emitter& babs(uint8_t group, uint8_t r, uint16_t addr, bool indirect = false) {
        return op(uint8_t(group + 4), r).byte(uint8_t(((addr >> 8) & 0x7F) | (indirect ? 0x80 : 0))).byte(uint8_t(addr));
    }
    // BXA, BSXA: absolute target plus R3.
    S2650Emitter& bx(uint8_t opcode, uint16_t addr, bool indirect = false) {
        return byte(opcode).byte(uint8_t(((addr >> 8) & 0x7F) | (indirect ? 0x80 : 0))).byte(uint8_t(addr));
    }
    // A pointer (high byte first).
    S2650Emitter& word(uint16_t v) { return byte(uint8_t(v >> 8)).byte(uint8_t(v)); }

private:
    std::vector<uint8_t> image_;
    uint16_t pc_;
};

}  // namespace vt
