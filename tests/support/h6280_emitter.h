// The HuC6280's test assembler: the 6502 emitter with the 65C02 additions
// and the HuC6280's own instructions (MMU and block transfers, register
// swaps and clears, TST, SET, BSR, the port stores).
#pragma once
#include <cstdint>
#include <string>

#include "m6502_emitter.h"

namespace vt {

class H6280Emitter : public M6502Emitter {
public:
    using M6502Emitter::M6502Emitter;

    // 65C02 additions.
    void bra(const std::string& target) { branch(0x80, target); }
    void bra_self() { op8(0x80, 0xFE); }
    void stz_zp(uint8_t a) { op8(0x64, a); }
    void stz_abs(uint16_t a) { op16(0x9C, a); }
    void phx() { byte(0xDA); }
    void phy() { byte(0x5A); }
    void plx() { byte(0xFA); }
    void ply() { byte(0x7A); }
    void ina() { byte(0x1A); }
    void dea() { byte(0x3A); }
    void rmb(int bit, uint8_t zp) { op8(uint8_t(0x07 + 0x10 * bit), zp); }
    void smb(int bit, uint8_t zp) { op8(uint8_t(0x87 + 0x10 * bit), zp); }
    void bbr(int bit, uint8_t zp, const std::string& target) { op8(uint8_t(0x0F + 0x10 * bit), zp), rel(target); }
    void bbs(int bit, uint8_t zp, const std::string& target) { op8(uint8_t(0x8F + 0x10 * bit), zp), rel(target); }

    // The HuC6280's own.
    void tam(uint8_t pages) { op8(0x53, pages); }
    void tma(uint8_t pages) { op8(0x43, pages); }
    void sxy() { byte(0x02); }
    void sax() { byte(0x22); }
    void say() { byte(0x42); }
    void cla() { byte(0x62); }
    void clx() { byte(0x82); }
    void cly() { byte(0xC2); }
    void set() { byte(0xF4); }
    void csl() { byte(0x54); }
    void csh() { byte(0xD4); }
    void st0(uint8_t v) { op8(0x03, v); }
    void st1(uint8_t v) { op8(0x13, v); }
    void st2(uint8_t v) { op8(0x23, v); }
    void bsr(const std::string& target) { branch(0x44, target); }
    void tst_zp(uint8_t mask, uint8_t zp) { op8(0x83, mask), byte(zp); }
    void tst_abs(uint8_t mask, uint16_t a) { op8(0x93, mask), word(a); }
    // TII 0x73, TDD 0xC3, TIN 0xD3, TIA 0xE3, TAI 0xF3.
    void block(uint8_t opcode, uint16_t src, uint16_t dst, uint16_t length) {
        op16(opcode, src), word(dst), word(length);
    }
    void tii(uint16_t src, uint16_t dst, uint16_t length) { block(0x73, src, dst, length); }
};

}  // namespace vt
