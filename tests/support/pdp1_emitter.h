// A tiny PDP-1 assembler for test programs and benchmarks: 18-bit words into
// a 4,096-word image, with labels for the 12-bit address fields. Header-only,
// so that benchmarks can use it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "emitter_labels.h"

namespace vt {

namespace pdp1 {
// Memory-reference instructions (octal opcode in bits 17-13).
constexpr uint32_t AND = 0020000, IOR = 0040000, XOR = 0060000, XCT = 0100000, CAL = 0160000, JDA = 0170000,
                   LAC = 0200000, LIO = 0220000, DAC = 0240000, DAP = 0260000, DIP = 0300000, DIO = 0320000,
                   DZM = 0340000, ADD = 0400000, SUB = 0420000, IDX = 0440000, ISP = 0460000, SAD = 0500000,
                   SAS = 0520000, MUS = 0540000, DIS = 0560000, JMP = 0600000, JSP = 0620000;
constexpr uint32_t I = 0010000;  // the indirect bit
// Skip group.
constexpr uint32_t SKP = 0640000, SZA = 0640100, SPA = 0640200, SMA = 0640400, SZO = 0641000, SPI = 0642000;
// Shift group: kind prefix; the count is a number of 1 bits in bits 8-0.
constexpr uint32_t RAL = 0661000, RIL = 0662000, RCL = 0663000, SAL = 0665000, SIL = 0666000, SCL = 0667000,
                   RAR = 0671000, RIR = 0672000, RCR = 0673000, SAR = 0675000, SIR = 0676000, SCR = 0677000;
constexpr uint32_t shift(uint32_t kind, int n) { return kind | ((1u << n) - 1); }
// LAW, IOT, operate group.
constexpr uint32_t LAW = 0700000, IOT = 0720000, OPR = 0760000, CLA = 0760200, CLI = 0764000, CMA = 0761000,
                   HLT = 0760400, LAP = 0760100, NOP = 0760000;
}  // namespace pdp1

class Pdp1Emitter {
public:
    explicit Pdp1Emitter(uint16_t origin = 4) : image_(4096, 0), pc_(origin) {}

    uint16_t here() const { return pc_; }
    Pdp1Emitter& org(uint16_t at) {
        pc_ = at & 0xFFF;
        return *this;
    }
    const std::vector<uint32_t>& image() const { return image_; }
    bool complete() const { return labels_.complete(); }

    Pdp1Emitter& w(uint32_t v) {
        image_[pc_] = v & 0x3FFFF;
        pc_ = (pc_ + 1) & 0xFFF;
        return *this;
    }
    // An instruction with a numeric address.
    Pdp1Emitter& op(uint32_t o, uint32_t address = 0) { return w(o | (address & 0xFFF)); }
    // An instruction whose address is a label.
    Pdp1Emitter& op(uint32_t o, const std::string& target) {
        const LabelUse use{pc_, target, false};
        const auto at = labels_.find_or_defer(target, use);
        return w(o | (at ? *at : 0));
    }
    Pdp1Emitter& label(const std::string& name) {
        labels_.bind(name, pc_, [this](const LabelUse& u, uint16_t a) {
            image_[u.at] = (image_[u.at] & ~0xFFFu) | (a & 0xFFF);
        });
        return *this;
    }
    uint16_t address_of(const std::string& name) const { return labels_.address_of(name); }

private:
    std::vector<uint32_t> image_;
    uint16_t pc_;
    EmitterLabels<uint16_t> labels_;
};

}  // namespace vt
