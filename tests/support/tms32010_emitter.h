// A tiny TMS320C10 assembler for test programs and benchmarks: instruction
// words written big-endian from a chosen word origin into a byte image, with
// labels for the two-word branches. Header-only, so that benchmarks can use it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "emitter_labels.h"

namespace vt {

namespace c10 {
// Memory-reference opcodes (high byte; shift or register in the low bits).
constexpr uint16_t ADD = 0x0000, SUB = 0x1000, LAC = 0x2000, SAR = 0x3000, LAR = 0x3800, IN = 0x4000,
                   OUT = 0x4800, SACL = 0x5000, SACH = 0x5800, ADDH = 0x6000, ADDS = 0x6100, SUBH = 0x6200,
                   SUBS = 0x6300, SUBC = 0x6400, ZALH = 0x6500, ZALS = 0x6600, TBLR = 0x6700, MAR = 0x6800,
                   DMOV = 0x6900, LT = 0x6A00, LTD = 0x6B00, LTA = 0x6C00, MPY = 0x6D00, LDPK = 0x6E00,
                   LDP = 0x6F00, LARK = 0x7000, XOR = 0x7800, AND = 0x7900, OR = 0x7A00, LST = 0x7B00,
                   SST = 0x7C00, TBLW = 0x7D00, LACK = 0x7E00, MPYK = 0x8000;
// Branches (followed by the target word).
constexpr uint16_t BANZ = 0xF400, BV = 0xF500, BIOZ = 0xF600, CALL = 0xF800, B = 0xF900, BLZ = 0xFA00,
                   BLEZ = 0xFB00, BGZ = 0xFC00, BGEZ = 0xFD00, BNZ = 0xFE00, BZ = 0xFF00;
// The 0x7F group.
constexpr uint16_t NOP = 0x7F80, DINT = 0x7F81, EINT = 0x7F82, ABS = 0x7F88, ZAC = 0x7F89, ROVM = 0x7F8A,
                   SOVM = 0x7F8B, CALA = 0x7F8C, RET = 0x7F8D, PAC = 0x7F8E, APAC = 0x7F8F, SPAC = 0x7F90,
                   PUSH = 0x7F9C, POP = 0x7F9D;
// Indirect operand fields: *, *+, *-, each optionally loading ARP (next_arp 0 or 1).
constexpr uint8_t IND = 0x88, INC = 0xA8, DEC = 0x98;
constexpr uint8_t ind(uint8_t mode, int next_arp) { return uint8_t((mode & ~0x08) | (next_arp & 1)); }
}  // namespace c10

class Tms32010Emitter {
public:
    explicit Tms32010Emitter(uint16_t origin = 0, uint32_t size = 0x2000) : image_(size, 0), pc_(origin) {}

    uint16_t here() const { return pc_; }
    void org(uint16_t at) { pc_ = at; }
    const std::vector<uint8_t>& image() const { return image_; }
    bool complete() const { return labels_.complete(); }

    Tms32010Emitter& w(uint16_t v) {
        const uint32_t a = (uint32_t(pc_) << 1) % image_.size();
        image_[a] = uint8_t(v >> 8);
        image_[a + 1] = uint8_t(v);
        pc_++;
        return *this;
    }
    // Memory reference: opcode with shift (or port, register) and an operand
    // byte (direct address 0-0x7F, or an indirect field).
    Tms32010Emitter& m(uint16_t op, uint8_t operand, int shift = 0) {
        return w(uint16_t(op | (shift << 8) | operand));
    }
    Tms32010Emitter& k(uint16_t op, uint16_t constant) { return w(uint16_t(op | constant)); }
    // A two-word branch to a label or a word address.
    Tms32010Emitter& br(uint16_t op, const std::string& target) {
        w(op);
        const LabelUse use{pc_, target, false};
        const auto at = labels_.find_or_defer(target, use);
        return w(at ? *at : 0);
    }
    Tms32010Emitter& br(uint16_t op, uint16_t target) { return w(op).w(target); }
    Tms32010Emitter& label(const std::string& name) {
        labels_.bind(name, pc_, [this](const LabelUse& u, uint16_t a) {
            const uint32_t at = (uint32_t(u.at) << 1) % image_.size();
            image_[at] = uint8_t(a >> 8);
            image_[at + 1] = uint8_t(a);
        });
        return *this;
    }
    uint16_t address_of(const std::string& name) const { return labels_.address_of(name); }

private:
    std::vector<uint8_t> image_;
    uint16_t pc_;
    EmitterLabels<uint16_t> labels_;
};

}  // namespace vt
