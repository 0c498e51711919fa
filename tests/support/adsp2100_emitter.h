// A tiny ADSP-2100 assembler for test programs and benchmarks: 24-bit
// instruction words into a 0x4000-word program image, with labels for the
// 14-bit address fields of jumps, calls and DO loops. Header-only, so that
// benchmarks can use it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "emitter_labels.h"

namespace vt {

namespace adsp {
// Register groups and numbers of moves and immediate loads.
constexpr uint32_t G0 = 0, G1 = 1, G2 = 2, G3 = 3;
constexpr uint32_t AX0 = 0, AX1 = 1, MX0 = 2, MX1 = 3, AY0 = 4, AY1 = 5, MY0 = 6, MY1 = 7, SI = 8, SE = 9,
                   AR = 10, MR0 = 11, MR1 = 12, MR2 = 13, SR0 = 14, SR1 = 15;
constexpr uint32_t ASTAT = 0, MSTAT = 1, SSTAT = 2, IMASK = 3, ICNTL = 4, CNTR = 5, SB = 6, PX = 7;
// Conditions.
constexpr uint32_t EQ = 0, NE = 1, GT = 2, LE = 3, LT = 4, GE = 5, AV = 6, NOT_AV = 7, AC = 8, NOT_AC = 9,
                   NEG = 10, POS = 11, MV = 12, NOT_MV = 13, CE = 14, ALWAYS = 15;
// ALU X operands (AX0, AX1, AR, MR0, MR1, MR2, SR0, SR1) and Y operands
// (AY0, AY1, AF, zero); multiplier X (MX0, MX1, AR, ...) and Y (MY0, MY1, MF,
// zero); shifter X (SI, SI, AR, ...).
constexpr uint32_t X0 = 0, X1 = 1, XAR = 2, XMR0 = 3, XMR1 = 4, XMR2 = 5, XSR0 = 6, XSR1 = 7;
constexpr uint32_t Y0 = 0, Y1 = 1, YF = 2, YZERO = 3;
}  // namespace adsp

class Adsp2100Emitter {
public:
    explicit Adsp2100Emitter(uint16_t origin = 4) : image_(0x4000, 0), pc_(origin) {}

    uint16_t here() const { return pc_; }
    Adsp2100Emitter& org(uint16_t at) {
        pc_ = at & 0x3FFF;
        return *this;
    }
    const std::vector<uint32_t>& image() const { return image_; }
    bool complete() const { return labels_.complete(); }

    Adsp2100Emitter& w(uint32_t v) {
        image_[pc_] = v & 0xFFFFFF;
        pc_ = (pc_ + 1) & 0x3FFF;
        return *this;
    }
    // An instruction with a 14-bit address field at bits 4-17, from a label.
    Adsp2100Emitter& wa(uint32_t v, const std::string& target) {
        const LabelUse use{pc_, target, false};
        const auto at = labels_.find_or_defer(target, use);
        return w(v | (uint32_t(at ? *at : 0) << 4));
    }
    Adsp2100Emitter& label(const std::string& name) {
        labels_.bind(name, pc_, [this](const LabelUse& u, uint16_t a) {
            image_[u.at] = (image_[u.at] & ~0x3FFF0u) | (uint32_t(a & 0x3FFF) << 4);
        });
        return *this;
    }
    uint16_t address_of(const std::string& name) const { return labels_.address_of(name); }

    // Program flow.
    Adsp2100Emitter& nop() { return w(0); }
    Adsp2100Emitter& idle() { return w(0x028000); }
    Adsp2100Emitter& jump(const std::string& l, uint32_t cond = adsp::ALWAYS) { return wa(0x180000 | cond, l); }
    Adsp2100Emitter& call(const std::string& l, uint32_t cond = adsp::ALWAYS) { return wa(0x1C0000 | cond, l); }
    Adsp2100Emitter& do_until(const std::string& l, uint32_t cond) { return wa(0x140000 | cond, l); }
    Adsp2100Emitter& rts(uint32_t cond = adsp::ALWAYS) { return w(0x0A0000 | cond); }
    Adsp2100Emitter& rti(uint32_t cond = adsp::ALWAYS) { return w(0x0A0010 | cond); }
    // Loads and moves.
    Adsp2100Emitter& ld(uint32_t g, uint32_t n, uint32_t v) {
        return w(0x300000 | (g << 18) | ((v & 0x3FFF) << 4) | n);
    }
    Adsp2100Emitter& ldd(uint32_t n, uint32_t v) { return w(0x400000 | ((v & 0xFFFF) << 4) | n); }
    Adsp2100Emitter& mv(uint32_t dg, uint32_t dn, uint32_t sg, uint32_t sn) {
        return w(0x0D0000 | (dg << 10) | (sg << 8) | (dn << 4) | sn);
    }
    Adsp2100Emitter& dm_rd(uint32_t g, uint32_t n, uint32_t a) {
        return w(0x800000 | (g << 18) | ((a & 0x3FFF) << 4) | n);
    }
    Adsp2100Emitter& dm_wr(uint32_t g, uint32_t n, uint32_t a) {
        return w(0x900000 | (g << 18) | ((a & 0x3FFF) << 4) | n);
    }
    // Computations: the operand and function fields (bits 8-16) and the unit.
    static constexpr uint32_t alu_f(uint32_t code, uint32_t x, uint32_t y) { return (code << 13) | (y << 11) | (x << 8); }
    Adsp2100Emitter& alu(uint32_t code, uint32_t x, uint32_t y, uint32_t cond = adsp::ALWAYS, bool to_af = false) {
        return w(0x220000 | (to_af ? 0x40000 : 0) | alu_f(code, x, y) | cond);
    }
    Adsp2100Emitter& mac(uint32_t code, uint32_t x, uint32_t y, uint32_t cond = adsp::ALWAYS, bool to_mf = false) {
        return w(0x200000 | (to_mf ? 0x40000 : 0) | alu_f(code, x, y) | cond);
    }
    Adsp2100Emitter& shift(uint32_t sf, uint32_t x, uint32_t cond = adsp::ALWAYS) {
        return w(0x0E0000 | (sf << 11) | (x << 8) | cond);
    }
    Adsp2100Emitter& shifti(uint32_t sf, uint32_t x, int count) {
        return w(0x0F0000 | (sf << 11) | (x << 8) | (uint32_t(count) & 0xFF));
    }
    // Mode control: (enable, value) pairs for MSTAT bits 0-3.
    Adsp2100Emitter& mode(uint32_t bit, bool on) { return w(0x0C0000 | (0x20u << (2 * bit)) | (uint32_t(on) << (4 + 2 * bit))); }

private:
    std::vector<uint32_t> image_;
    uint16_t pc_;
    EmitterLabels<uint16_t> labels_;
};

}  // namespace vt
