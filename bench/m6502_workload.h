// The 6502-family benchmarks' workload: a program of documented NMOS
// instructions, so that every row runs it unchanged. Each of PASSES passes
// fills a 1 KiB buffer from a linear congruential generator (x = 5x + 0x3B),
// copies it to a second buffer and runs a bitwise CRC-16 (polynomial 0x1021,
// start 0xFFFF, high bit first) over the copy, one subroutine call a byte;
// the CRC runs on across passes and ends at 0x0014 (low) and 0x0015 (high),
// where the benchmark compares it with the same sums done here. Then the
// program ends in a jump to itself. Every buffer access goes through (zp),Y,
// so that on the M6509 the buffers lie in the indirect bank.
//
// The program is assembled by the small emitter below (labels, with branches
// and absolute targets fixed up when the label is bound).
#pragma once
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace m6502bench {

constexpr uint16_t START = 0x0400;
constexpr uint16_t SOURCE = 0x2000, COPY = 0x3000;
constexpr int PAGES = 4, PASSES = 200;
// Zero page: the buffer pointers, the CRC, the generator, the pass count.
constexpr uint8_t SRC = 0x10, DST = 0x12, CRC_LO = 0x14, CRC_HI = 0x15, SEED = 0x16, PASS = 0x17;

class Emitter {
public:
    explicit Emitter(uint16_t origin) : origin_(origin) {}
    uint16_t pc() const { return uint16_t(origin_ + bytes_.size()); }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

    void op(uint8_t opcode) { bytes_.push_back(opcode); }
    void op8(uint8_t opcode, uint8_t operand) { op(opcode), op(operand); }
    void op16(uint8_t opcode, uint16_t operand) { op(opcode), op(uint8_t(operand)), op(uint8_t(operand >> 8)); }
    // A branch (by opcode), JMP or JSR to a label, bound before or after.
    void branch(uint8_t opcode, const std::string& target) {
        op8(opcode, 0);
        use(target, pc() - 1, true);
    }
    void jump(uint8_t opcode, const std::string& target) {
        op16(opcode, 0);
        use(target, pc() - 2, false);
    }
    void label(const std::string& name) {
        labels_[name] = pc();
        patch();
    }
    bool complete() const { return pending_.empty(); }

private:
    struct Use {
        std::string target;
        uint16_t at;
        bool relative;
    };
    void use(const std::string& target, int at, bool relative) {
        pending_.push_back({target, uint16_t(at), relative});
        patch();
    }
    void patch() {
        for (auto it = pending_.begin(); it != pending_.end();) {
            auto found = labels_.find(it->target);
            if (found == labels_.end()) {
                ++it;
                continue;
            }
            size_t i = size_t(it->at - origin_);
            if (it->relative) {
                int d = int(found->second) - int(it->at + 1);
                if (d < -128 || d > 127) throw std::out_of_range("branch out of range: " + it->target);
                bytes_[i] = uint8_t(d);
            } else {
                bytes_[i] = uint8_t(found->second), bytes_[i + 1] = uint8_t(found->second >> 8);
            }
            it = pending_.erase(it);
        }
    }
    uint16_t origin_;
    std::vector<uint8_t> bytes_;
    std::map<std::string, uint16_t> labels_;
    std::vector<Use> pending_;
};

// Opcodes used.
enum : uint8_t {
    LDA_IMM = 0xA9, LDA_ZP = 0xA5, LDA_IZY = 0xB1, LDX_IMM = 0xA2, LDY_IMM = 0xA0, STA_ZP = 0x85, STA_IZY = 0x91,
    ADC_ZP = 0x65, ADC_IMM = 0x69, EOR_ZP = 0x45, EOR_IMM = 0x49, ASL_A = 0x0A, ASL_ZP = 0x06, ROL_ZP = 0x26,
    INC_ZP = 0xE6, DEC_ZP = 0xC6, INY = 0xC8, DEX = 0xCA, TXA = 0x8A, TAX = 0xAA, TXS = 0x9A, PHA = 0x48,
    PLA = 0x68, CLC = 0x18, CLD = 0xD8, BNE = 0xD0, BCC = 0x90, JSR = 0x20, JMP = 0x4C, RTS = 0x60,
};

struct Workload {
    std::vector<uint8_t> image;  // at START
    uint16_t done = 0;           // the final jump to itself
};

inline Workload build_workload() {
    Emitter e(START);
    e.op8(LDX_IMM, 0xFF), e.op(TXS), e.op(CLD);
    e.op8(LDA_IMM, 0xFF), e.op8(STA_ZP, CRC_LO), e.op8(STA_ZP, CRC_HI);
    e.op8(LDA_IMM, 0x00), e.op8(STA_ZP, SEED);
    e.op8(LDA_IMM, PASSES), e.op8(STA_ZP, PASS);
    e.label("pass");
    e.jump(JSR, "fill");
    e.jump(JSR, "copy");
    e.jump(JSR, "crc");
    e.op8(DEC_ZP, PASS);
    e.branch(BNE, "pass");
    Workload w;
    w.done = e.pc();
    e.label("done");
    e.jump(JMP, "done");
    // fill: the source buffer from the generator.
    e.label("fill");
    e.op8(LDA_IMM, 0x00), e.op8(STA_ZP, SRC), e.op8(LDA_IMM, SOURCE >> 8), e.op8(STA_ZP, SRC + 1);
    e.op8(LDX_IMM, PAGES), e.op8(LDY_IMM, 0);
    e.label("fill_loop");
    e.op8(LDA_ZP, SEED), e.op(ASL_A), e.op(ASL_A), e.op(CLC), e.op8(ADC_ZP, SEED), e.op(CLC), e.op8(ADC_IMM, 0x3B);
    e.op8(STA_ZP, SEED), e.op8(STA_IZY, SRC);
    e.op(INY), e.branch(BNE, "fill_loop");
    e.op8(INC_ZP, SRC + 1), e.op(DEX), e.branch(BNE, "fill_loop");
    e.op(RTS);
    // copy: source to copy, page by page.
    e.label("copy");
    e.op8(LDA_IMM, 0x00), e.op8(STA_ZP, SRC), e.op8(STA_ZP, DST);
    e.op8(LDA_IMM, SOURCE >> 8), e.op8(STA_ZP, SRC + 1), e.op8(LDA_IMM, COPY >> 8), e.op8(STA_ZP, DST + 1);
    e.op8(LDX_IMM, PAGES), e.op8(LDY_IMM, 0);
    e.label("copy_loop");
    e.op8(LDA_IZY, SRC), e.op8(STA_IZY, DST), e.op(INY), e.branch(BNE, "copy_loop");
    e.op8(INC_ZP, SRC + 1), e.op8(INC_ZP, DST + 1), e.op(DEX), e.branch(BNE, "copy_loop");
    e.op(RTS);
    // crc: every byte of the copy through crc_byte.
    e.label("crc");
    e.op8(LDA_IMM, 0x00), e.op8(STA_ZP, DST), e.op8(LDA_IMM, COPY >> 8), e.op8(STA_ZP, DST + 1);
    e.op8(LDX_IMM, PAGES), e.op8(LDY_IMM, 0);
    e.label("crc_loop");
    e.op8(LDA_IZY, DST), e.jump(JSR, "crc_byte"), e.op(INY), e.branch(BNE, "crc_loop");
    e.op8(INC_ZP, DST + 1), e.op(DEX), e.branch(BNE, "crc_loop");
    e.op(RTS);
    // crc_byte: A into the CRC, eight shifts; X kept on the stack, Y untouched.
    e.label("crc_byte");
    e.op8(EOR_ZP, CRC_HI), e.op8(STA_ZP, CRC_HI);
    e.op(TXA), e.op(PHA), e.op8(LDX_IMM, 8);
    e.label("bit");
    e.op8(ASL_ZP, CRC_LO), e.op8(ROL_ZP, CRC_HI), e.branch(BCC, "no_xor");
    e.op8(LDA_ZP, CRC_HI), e.op8(EOR_IMM, 0x10), e.op8(STA_ZP, CRC_HI);
    e.op8(LDA_ZP, CRC_LO), e.op8(EOR_IMM, 0x21), e.op8(STA_ZP, CRC_LO);
    e.label("no_xor");
    e.op(DEX), e.branch(BNE, "bit");
    e.op(PLA), e.op(TAX), e.op(RTS);
    if (!e.complete()) throw std::logic_error("the workload has unbound labels");
    w.image = e.bytes();
    return w;
}

// The same sums on the host: the CRC the program leaves.
inline uint16_t expected_crc() {
    uint16_t crc = 0xFFFF;
    uint8_t seed = 0;
    std::vector<uint8_t> buffer(PAGES * 256);
    for (int pass = 0; pass < PASSES; pass++) {
        for (uint8_t& b : buffer) b = seed = uint8_t(seed * 5 + 0x3B);
        for (uint8_t b : buffer) {
            crc ^= uint16_t(b << 8);
            for (int i = 0; i < 8; i++) crc = uint16_t(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
        }
    }
    return crc;
}

}  // namespace m6502bench
