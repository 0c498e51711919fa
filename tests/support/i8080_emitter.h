// A tiny 8080 assembler for test programs: the instructions a synthetic
// board program needs, written at a chosen origin into a byte image, with
// forward labels fixed up when they are bound.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vt {

class I8080Emitter {
public:
    explicit I8080Emitter(uint16_t origin = 0) : org_(origin), pc_(origin) {}

    uint16_t pc() const { return pc_; }
    void org(uint16_t address) { pc_ = address; }
    const std::vector<uint8_t>& image() const { return image_; }
    uint16_t origin() const { return org_; }

    void byte(uint8_t b);
    void word(uint16_t w);
    void label(const std::string& name);
    uint16_t address_of(const std::string& name) const;
    // Labels still waiting for their address (should be none at the end).
    size_t unresolved() const { return fixups_.size(); }

    // Registers by their 8080 codes: B C D E H L M A.
    enum Reg : uint8_t { B = 0, C = 1, D = 2, E = 3, H = 4, L = 5, M = 6, A = 7 };
    // Register pairs: BC, DE, HL, SP.
    enum Pair : uint8_t { BC = 0, DE = 1, HL = 2, SP = 3 };

    void mvi(Reg r, uint8_t n) { byte(static_cast<uint8_t>(0x06 | r << 3)), byte(n); }
    void mov(Reg dst, Reg src) { byte(static_cast<uint8_t>(0x40 | dst << 3 | src)); }
    void lxi(Pair p, uint16_t v) { byte(static_cast<uint8_t>(0x01 | p << 4)), word(v); }
    void lda(uint16_t a) { byte(0x3A), word(a); }
    void sta(uint16_t a) { byte(0x32), word(a); }
    void lhld(uint16_t a) { byte(0x2A), word(a); }
    void shld(uint16_t a) { byte(0x22), word(a); }
    void inx(Pair p) { byte(static_cast<uint8_t>(0x03 | p << 4)); }
    void dcx(Pair p) { byte(static_cast<uint8_t>(0x0B | p << 4)); }
    void inr(Reg r) { byte(static_cast<uint8_t>(0x04 | r << 3)); }
    void dcr(Reg r) { byte(static_cast<uint8_t>(0x05 | r << 3)); }
    void ani(uint8_t n) { byte(0xE6), byte(n); }
    void ori(uint8_t n) { byte(0xF6), byte(n); }
    void xri(uint8_t n) { byte(0xEE), byte(n); }
    void cpi(uint8_t n) { byte(0xFE), byte(n); }
    void ora(Reg r) { byte(static_cast<uint8_t>(0xB0 | r)); }
    void push(Pair p) { byte(static_cast<uint8_t>(0xC5 | (p == SP ? 3 : p) << 4)); }  // SP stands for PSW
    void pop(Pair p) { byte(static_cast<uint8_t>(0xC1 | (p == SP ? 3 : p) << 4)); }
    void out(uint8_t port) { byte(0xD3), byte(port); }
    void in(uint8_t port) { byte(0xDB), byte(port); }
    void di() { byte(0xF3); }
    void ei() { byte(0xFB); }
    void hlt() { byte(0x76); }
    void sim() { byte(0x30); }  // 8085A: set the interrupt masks from A
    void nop() { byte(0x00); }
    void ret() { byte(0xC9); }
    void xchg() { byte(0xEB); }
    void jmp(const std::string& target) { branch(0xC3, target); }
    void jz(const std::string& target) { branch(0xCA, target); }
    void jnz(const std::string& target) { branch(0xC2, target); }
    void jc(const std::string& target) { branch(0xDA, target); }
    void jnc(const std::string& target) { branch(0xD2, target); }
    void call(const std::string& target) { branch(0xCD, target); }

    // A store of a constant: MVI A,n; STA a.
    void poke(uint16_t a, uint8_t n) { mvi(A, n), sta(a); }

private:
    void put(uint16_t address, uint8_t b);
    void branch(uint8_t opcode, const std::string& target);
    uint16_t org_;
    uint16_t pc_;
    std::vector<uint8_t> image_;
    std::map<std::string, uint16_t> labels_;
    struct Fixup {
        uint16_t at;
        std::string target;
    };
    std::vector<Fixup> fixups_;
};

}  // namespace vt
