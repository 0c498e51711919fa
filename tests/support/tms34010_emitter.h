// A small TMS34010 assembler for tests: 16-bit words written little-endian
// at a bit-address origin (long operands low word first), registers named
// by file and number, jump and call targets as labels.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "emitter_labels.h"

namespace vt {

// A register: file 0 = A, 1 = B; number 15 is SP in both.
struct TReg {
    uint8_t n;
    uint8_t file;
};
constexpr TReg ra(int n) { return TReg{uint8_t(n & 15), 0}; }
constexpr TReg rb(int n) { return TReg{uint8_t(n & 15), 1}; }
constexpr TReg TSP = TReg{15, 0};

// Condition codes of the jumps.
enum : uint16_t {
    CC_UC, CC_P, CC_LS, CC_HI, CC_LT, CC_GE, CC_LE, CC_GT, CC_C, CC_NC, CC_EQ, CC_NE, CC_V, CC_NV, CC_N, CC_NN
};

// Kinds of label use: an 8-bit word displacement in the opcode (short
// jumps), a 16-bit word displacement word, a 32-bit address, and the 5-bit
// DSJS offset with its direction bit.
struct TmsLabelUse {
    uint32_t at;  // bit address of the word to patch
    std::string target;
    int kind;     // 0 short, 1 word displacement, 2 long address, 3 DSJS
    uint32_t after;  // bit address the displacement counts from
};

class Tms34010Emitter {
public:
    explicit Tms34010Emitter(uint32_t origin) : origin_(origin) {}

    uint32_t origin() const { return origin_; }
    uint32_t here() const { return origin_ + 16 * uint32_t(words_.size()); }
    const std::vector<uint16_t>& words() const { return words_; }
    bool complete() const { return labels_.complete(); }
    uint32_t address_of(const std::string& name) const { return labels_.address_of(name); }

    Tms34010Emitter& w(uint16_t v) {
        words_.push_back(v);
        return *this;
    }
    Tms34010Emitter& l(uint32_t v) { return w(uint16_t(v)).w(uint16_t(v >> 16)); }

    // Opcode forms: Rs,Rd (both of Rd's file), Rd alone, K,Rd.
    Tms34010Emitter& rr(uint16_t op, TReg s, TReg d) {
        return w(uint16_t(op | (s.n << 5) | (d.file << 4) | d.n));
    }
    Tms34010Emitter& r(uint16_t op, TReg d) { return w(uint16_t(op | (d.file << 4) | d.n)); }
    Tms34010Emitter& k(uint16_t op, uint32_t k5, TReg d) {
        return w(uint16_t(op | ((k5 & 31) << 5) | (d.file << 4) | d.n));
    }
    Tms34010Emitter& movi(uint32_t v, TReg d) {
        if (int32_t(v) >= -32768 && int32_t(v) <= 32767) return r(0x09C0, d).w(uint16_t(v));
        return r(0x09E0, d).l(v);
    }
    Tms34010Emitter& movk(uint32_t k5, TReg d) { return k(0x1800, k5, d); }
    Tms34010Emitter& move(TReg s, TReg d) {
        return s.file == d.file ? rr(0x4C00, s, d) : w(uint16_t(0x4E00 | (s.n << 5) | (s.file << 4) | d.n));
    }
    Tms34010Emitter& setf(uint32_t fs, bool fe, int f) {
        return w(uint16_t((f ? 0x0740 : 0x0540) | (fe ? 0x20 : 0) | (fs & 31)));
    }

    void label(const std::string& name) {
        labels_.bind(name, here(), [this](const TmsLabelUse& u, uint32_t at) { patch(u, at); });
    }
    // JRcc short.
    Tms34010Emitter& jrs(uint16_t cc, const std::string& t) { return use(uint16_t(0xC000 | (cc << 8)), t, 0, 0); }
    // JRcc long.
    Tms34010Emitter& jrl(uint16_t cc, const std::string& t) {
        w(uint16_t(0xC000 | (cc << 8)));
        return use_word(t, 1, 1);
    }
    // JAcc.
    Tms34010Emitter& ja(uint16_t cc, const std::string& t) {
        w(uint16_t(0xC080 | (cc << 8)));
        return use_word(t, 2, 2);
    }
    Tms34010Emitter& dsj(uint16_t op, TReg d, const std::string& t) {
        r(op, d);
        return use_word(t, 1, 1);
    }
    Tms34010Emitter& dsjs(TReg d, const std::string& t) { return use(uint16_t(0x3800 | (d.file << 4) | d.n), t, 3, 0); }
    Tms34010Emitter& callr(const std::string& t) {
        w(0x0D3F);
        return use_word(t, 1, 1);
    }
    Tms34010Emitter& calla(const std::string& t) {
        w(0x0D5F);
        return use_word(t, 2, 2);
    }
    // A 32-bit word holding a label's address.
    Tms34010Emitter& addr(const std::string& t) { return use_word(t, 2, 2); }

    // Copies the words into memory whose byte 0 is bit address 0.
    void copy_to(uint8_t* memory) const {
        uint32_t b = origin_ >> 3;
        for (uint16_t v : words_) {
            memory[b++] = uint8_t(v);
            memory[b++] = uint8_t(v >> 8);
        }
    }

private:
    Tms34010Emitter& use(uint16_t op, const std::string& t, int kind, int) {
        TmsLabelUse u{here(), t, kind, here() + 16};
        w(op);
        if (auto at = labels_.find_or_defer(t, u)) patch(u, *at);
        return *this;
    }
    Tms34010Emitter& use_word(const std::string& t, int kind, int words) {
        TmsLabelUse u{here(), t, kind, here() + 16 * uint32_t(words)};
        for (int i = 0; i < words; i++) w(0);
        if (auto at = labels_.find_or_defer(t, u)) patch(u, *at);
        return *this;
    }
    void patch(const TmsLabelUse& u, uint32_t at) {
        const size_t i = size_t((u.at - origin_) / 16);
        const int32_t d = (int32_t(at) - int32_t(u.after)) / 16;
        switch (u.kind) {
            case 0: words_[i] = uint16_t((words_[i] & 0xFF00) | (uint32_t(d) & 0xFF)); break;
            case 1: words_[i] = uint16_t(d); break;
            case 2:
                words_[i] = uint16_t(at);
                words_[i + 1] = uint16_t(at >> 16);
                break;
            default:
                words_[i] = uint16_t((words_[i] & ~0x07E0) | (d < 0 ? 0x0400 | ((-d & 31) << 5) : (d & 31) << 5));
                break;
        }
    }
    uint32_t origin_;
    std::vector<uint16_t> words_;
    EmitterLabels<uint32_t, TmsLabelUse> labels_;
};

}  // namespace vt
