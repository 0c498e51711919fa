// A tiny Z80 assembler for test programs: the few dozen instructions a
// synthetic board program needs, written at a chosen origin into a byte image,
// with forward labels fixed up when they are bound.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "emitter_labels.h"

namespace vt {

class Z80Emitter {
public:
    explicit Z80Emitter(uint16_t origin = 0) : org_(origin), pc_(origin) {}

    uint16_t pc() const { return pc_; }
    void org(uint16_t address) { pc_ = address; }
    // The bytes written so far, from the first origin to the highest address.
    const std::vector<uint8_t>& image() const { return image_; }
    uint16_t origin() const { return org_; }

    void byte(uint8_t b);
    void word(uint16_t w);
    void label(const std::string& name);
    uint16_t address_of(const std::string& name) const { return labels_.address_of(name); }

    // Loads and stores.
    void ld_a_n(uint8_t n) { byte(0x3E), byte(n); }
    void ld_a_mem(uint16_t a) { byte(0x3A), word(a); }
    void ld_mem_a(uint16_t a) { byte(0x32), word(a); }
    void ld_hl_nn(uint16_t v) { byte(0x21), word(v); }
    void ld_de_nn(uint16_t v) { byte(0x11), word(v); }
    void ld_bc_nn(uint16_t v) { byte(0x01), word(v); }
    void ld_sp_nn(uint16_t v) { byte(0x31), word(v); }
    void ld_hl_mem(uint16_t a) { byte(0x2A), word(a); }
    void ld_mem_hl(uint16_t a) { byte(0x22), word(a); }
    void ld_ihl_n(uint8_t n) { byte(0x36), byte(n); }
    void ld_ihl_a() { byte(0x77); }
    void and_ihl() { byte(0xA6); }
    void inc_hl() { byte(0x23); }
    // The 16-bit counter at an address, one up (through HL).
    void count_word(uint16_t a) { ld_hl_mem(a), inc_hl(), ld_mem_hl(a); }
    void ldir() { byte(0xED), byte(0xB0); }
    void out_n_a(uint8_t port) { byte(0xD3), byte(port); }
    void push_af() { byte(0xF5); }
    void pop_af() { byte(0xF1); }
    void push_hl() { byte(0xE5); }
    void pop_hl() { byte(0xE1); }
    // Control.
    void di() { byte(0xF3); }
    void ei() { byte(0xFB); }
    void im(int mode);
    void halt() { byte(0x76); }
    void nop() { byte(0x00); }
    void ret() { byte(0xC9); }
    void reti() { byte(0xED), byte(0x4D); }
    void jp(const std::string& target);
    // Conditional jumps: JP NZ / Z / NC / C.
    void jp_nz(const std::string& target) { jp_cond(0xC2, target); }
    void jp_z(const std::string& target) { jp_cond(0xCA, target); }
    void jp_nc(const std::string& target) { jp_cond(0xD2, target); }
    void jp_cond(uint8_t opcode, const std::string& target);
    void cp_n(uint8_t n) { byte(0xFE), byte(n); }
    void retn() { byte(0xED), byte(0x45); }
    void jr(const std::string& target);
    void call(const std::string& target);

private:
    void put(uint16_t address, uint8_t b);
    // A 16-bit jump or call target: the label's address, or a fix-up when it comes later.
    void absolute_target(const std::string& target);
    uint16_t org_;
    uint16_t pc_;
    std::vector<uint8_t> image_;
    EmitterLabels<uint16_t> labels_;
};

}  // namespace vt
