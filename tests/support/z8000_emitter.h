// A small Z8000 word emitter for test programs: big-endian words from an
// origin, labels, and label addresses as data words (program status entries,
// jump targets).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "emitter_labels.h"

namespace vt {

class Z8000Emitter {
public:
    explicit Z8000Emitter(uint16_t origin = 0) : origin_(origin) {}

    uint16_t here() const { return uint16_t(origin_ + 2 * words_.size()); }
    Z8000Emitter& word(uint16_t w) {
        words_.push_back(w);
        return *this;
    }
    Z8000Emitter& label(const std::string& name) {
        labels_.bind(name, here(), [this](const LabelUse& use, uint16_t address) {
            words_[(use.at - origin_) / 2] = address;
        });
        return *this;
    }
    // The address of a label as a data word.
    Z8000Emitter& address(const std::string& name) {
        auto a = labels_.find_or_defer(name, LabelUse{here(), name, false});
        return word(a ? *a : 0);
    }

    Z8000Emitter& nop() { return word(0x8D07); }
    Z8000Emitter& halt() { return word(0x7A00); }
    Z8000Emitter& iret() { return word(0x7B00); }

    bool complete() const { return labels_.complete(); }
    // The program as bytes, most significant byte of each word first.
    std::vector<uint8_t> bytes() const {
        std::vector<uint8_t> out;
        for (uint16_t w : words_) {
            out.push_back(uint8_t(w >> 8));
            out.push_back(uint8_t(w));
        }
        return out;
    }
    uint16_t origin() const { return origin_; }

private:
    uint16_t origin_;
    std::vector<uint16_t> words_;
    EmitterLabels<uint16_t> labels_;
};

}  // namespace vt
