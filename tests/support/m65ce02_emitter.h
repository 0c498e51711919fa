// The 65CE02's test assembler: the 6502 emitter with the 65CE02's own
// instructions (Z and B, the base-page word instructions, the stack modes,
// 16-bit branches counted from their last byte, BSR, RTN, PHW and MAP).
// Long branches and BSR to labels bound later are patched by `finish`.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "m6502_emitter.h"

namespace vt {

class M65CE02Emitter : public M6502Emitter {
public:
    using M6502Emitter::M6502Emitter;

    void cle() { byte(0x02); }
    void see() { byte(0x03); }
    void tab() { byte(0x5B); }
    void tba() { byte(0x7B); }
    void taz() { byte(0x4B); }
    void tza() { byte(0x6B); }
    void tys() { byte(0x2B); }
    void tsy() { byte(0x0B); }
    void inz() { byte(0x1B); }
    void dez() { byte(0x3B); }
    void ldz_imm(uint8_t v) { op8(0xA3, v); }
    void phz() { byte(0xDB); }
    void plz() { byte(0xFB); }
    void neg() { byte(0x42); }
    void asr_a() { byte(0x43); }
    void inw(uint8_t zp) { op8(0xE3, zp); }
    void dew(uint8_t zp) { op8(0xC3, zp); }
    void asw(uint16_t a) { op16(0xCB, a); }
    void row(uint16_t a) { op16(0xEB, a); }
    void phw_imm(uint16_t v) { op16(0xF4, v); }
    void phw_abs(uint16_t a) { op16(0xFC, a); }
    void rtn(uint8_t n) { op8(0x62, n); }
    void map() { byte(0x5C); }
    void lda_izz(uint8_t zp) { op8(0xB2, zp); }
    void sta_izz(uint8_t zp) { op8(0x92, zp); }
    void lda_isy(uint8_t d) { op8(0xE2, d); }
    void lda_imm16_to_zp(uint8_t zp, uint16_t v) { lda_imm(uint8_t(v)), sta_zp(zp), lda_imm(uint8_t(v >> 8)), sta_zp(uint8_t(zp + 1)); }

    // 16-bit branches by opcode (BPL 0x13 ... BEQ 0xF3, BRA 0x83) and BSR.
    void long_branch(uint8_t opcode, const std::string& target) {
        byte(opcode);
        displacement(target);
    }
    void bra16(const std::string& target) { long_branch(0x83, target); }
    void bsr(const std::string& target) { long_branch(0x63, target); }

    // Patches the displacements to labels bound after their use.
    void finish() {
        const uint16_t end = pc();
        for (auto& [at, target] : pending_) {
            org(at);
            word(uint16_t(address_of(target) - (at + 1)));
        }
        pending_.clear();
        org(end);
    }

private:
    // The displacement counts from the instruction's last byte.
    void displacement(const std::string& target) {
        const uint16_t at = pc();
        try {
            word(uint16_t(address_of(target) - (at + 1)));
        } catch (const std::out_of_range&) {
            pending_.emplace_back(at, target);
            word(0);
        }
    }
    std::vector<std::pair<uint16_t, std::string>> pending_;
};

}  // namespace vt
