// A tiny M6809 assembler for test programs: instructions written at a chosen
// origin into a byte image, with forward labels fixed up when they are bound.
// It also adds up the cycles of what it emits from the maker's published
// cycle table (indexed postbytes and stack lists included; short branches
// cost 3 taken or not, long conditional branches are counted not taken), so a
// test can work out the cycles of a straight-line stretch of a program.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "emitter_labels.h"

namespace vt {

// Index registers of an indexed postbyte.
enum class M6809Index : uint8_t { X = 0, Y = 1, U = 2, S = 3 };

// An indexed operand: the postbyte and the offset bytes after it.
struct M6809Indexed {
    uint8_t postbyte = 0;
    std::vector<uint8_t> offset;

    static M6809Indexed off5(M6809Index r, int offset);      // n,R with -16 <= n <= 15
    static M6809Indexed off8(M6809Index r, int offset);      // n8,R
    static M6809Indexed off16(M6809Index r, int offset);     // n16,R
    static M6809Indexed zero(M6809Index r);                  // ,R
    static M6809Indexed inc1(M6809Index r);                  // ,R+
    static M6809Indexed inc2(M6809Index r);                  // ,R++
    static M6809Indexed dec1(M6809Index r);                  // ,-R
    static M6809Indexed dec2(M6809Index r);                  // ,--R
    static M6809Indexed acc_a(M6809Index r);                 // A,R
    static M6809Indexed acc_b(M6809Index r);                 // B,R
    static M6809Indexed acc_d(M6809Index r);                 // D,R
    static M6809Indexed pcr8(int offset);                    // n8,PCR
    static M6809Indexed pcr16(int offset);                   // n16,PCR
    static M6809Indexed extended_indirect(uint16_t address); // [n16]
    // The same form through memory: [form].
    M6809Indexed indirect() const;
};

// Registers of TFR and EXG.
enum class M6809Reg : uint8_t { D = 0, X = 1, Y = 2, U = 3, S = 4, PC = 5, A = 8, B = 9, CC = 10, DP = 11 };

class M6809Emitter {
public:
    explicit M6809Emitter(uint16_t origin = 0) : org_(origin), pc_(origin) {}

    uint16_t pc() const { return pc_; }
    void org(uint16_t address) { pc_ = address; }
    // The bytes written so far, from the first origin to the highest address.
    const std::vector<uint8_t>& image() const { return image_; }
    uint16_t origin() const { return org_; }
    // Published cycles of every instruction emitted so far.
    uint64_t cycles() const { return cycles_; }

    void byte(uint8_t b);
    void word(uint16_t w);  // high byte first
    void label(const std::string& name);
    uint16_t address_of(const std::string& name) const;

    // Encoders by addressing mode. An opcode above 0xFF is a prefixed one
    // (0x10nn, 0x11nn).
    void inherent(uint16_t op);
    void immediate8(uint16_t op, uint8_t n);
    void immediate16(uint16_t op, uint16_t n);
    void direct(uint16_t op, uint8_t address);
    void extended(uint16_t op, uint16_t address);
    void extended(uint16_t op, const std::string& target);
    void indexed(uint16_t op, const M6809Indexed& operand);
    void relative8(uint16_t op, const std::string& target);
    void relative16(uint16_t op, const std::string& target);
    void register_list(uint16_t op, uint8_t list);  // PSHS, PULS, PSHU, PULU

    // Named forms programs use most.
    void lda_imm(uint8_t n) { immediate8(0x86, n); }
    void ldb_imm(uint8_t n) { immediate8(0xC6, n); }
    void ldd_imm(uint16_t n) { immediate16(0xCC, n); }
    void ldx_imm(uint16_t n) { immediate16(0x8E, n); }
    void ldy_imm(uint16_t n) { immediate16(0x108E, n); }
    void ldu_imm(uint16_t n) { immediate16(0xCE, n); }
    void lds_imm(uint16_t n) { immediate16(0x10CE, n); }
    void lda_ext(uint16_t a) { extended(0xB6, a); }
    void ldb_ext(uint16_t a) { extended(0xF6, a); }
    void ldd_ext(uint16_t a) { extended(0xFC, a); }
    void sta_ext(uint16_t a) { extended(0xB7, a); }
    void stb_ext(uint16_t a) { extended(0xF7, a); }
    void std_ext(uint16_t a) { extended(0xFD, a); }
    void clr_ext(uint16_t a) { extended(0x7F, a); }
    void inc_ext(uint16_t a) { extended(0x7C, a); }
    void dec_ext(uint16_t a) { extended(0x7A, a); }
    void jmp(const std::string& target) { extended(0x7E, target); }
    void jsr(const std::string& target) { extended(0xBD, target); }
    void bsr(const std::string& target) { relative8(0x8D, target); }
    void bra(const std::string& target) { relative8(0x20, target); }
    void bne(const std::string& target) { relative8(0x26, target); }
    void beq(const std::string& target) { relative8(0x27, target); }
    void lbra(const std::string& target) { relative16(0x16, target); }
    void rts() { inherent(0x39); }
    void rti() { inherent(0x3B); }
    void nop() { inherent(0x12); }
    void swi() { inherent(0x3F); }
    void sync() { inherent(0x13); }
    void cwai(uint8_t mask) { immediate8(0x3C, mask); }
    void orcc(uint8_t n) { immediate8(0x1A, n); }
    void andcc(uint8_t n) { immediate8(0x1C, n); }
    void pshs(uint8_t list) { register_list(0x34, list); }
    void puls(uint8_t list) { register_list(0x35, list); }
    void pshu(uint8_t list) { register_list(0x36, list); }
    void pulu(uint8_t list) { register_list(0x37, list); }
    void tfr(M6809Reg from, M6809Reg to);
    void exg(M6809Reg r1, M6809Reg r2);

    // The published base cycles of an opcode (0 for an undefined one).
    static int base_cycles(uint16_t op);
    // The extra cycles of an indexed postbyte.
    static int indexed_cycles(uint8_t postbyte);

private:
    void put(uint16_t address, uint8_t b);
    void opcode(uint16_t op);
    void target16(const std::string& target, bool relative);
    uint16_t org_;
    uint16_t pc_;
    uint64_t cycles_ = 0;
    std::vector<uint8_t> image_;
    struct Fixup {
        uint16_t at;
        std::string target;
        int kind;  // 0 absolute word, 1 relative byte, 2 relative word
    };
    EmitterLabels<uint16_t, Fixup> labels_;
};

}  // namespace vt
