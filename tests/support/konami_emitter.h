// A tiny assembler for Konami CPU test programs: instructions written at a
// chosen origin into a byte image, with forward labels fixed up when they are
// bound. It adds up the cycles of what it emits from the instruction set's
// cycle rules (base cycles, the postbyte's mode, a cycle per byte pushed or
// pulled; short branches cost 3 taken or not, long conditional branches are
// counted not taken; block moves and fills are counted for no elements), so a
// test can work out the cycles of a straight-line stretch of a program.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vt {

// Base registers of a postbyte (its high nibble for the offset forms).
enum class KonamiIndex : uint8_t { X = 0x20, Y = 0x30, U = 0x50, S = 0x60, PC = 0x70 };

// A postbyte operand: the postbyte and the bytes after it.
struct KonamiPost {
    uint8_t postbyte = 0;
    std::vector<uint8_t> bytes;

    static KonamiPost inc1(KonamiIndex r);                 // ,R+
    static KonamiPost inc2(KonamiIndex r);                 // ,R++
    static KonamiPost dec1(KonamiIndex r);                 // ,-R
    static KonamiPost dec2(KonamiIndex r);                 // ,--R
    static KonamiPost off8(KonamiIndex r, int offset);     // n,R
    static KonamiPost off16(KonamiIndex r, int offset);    // nn,R
    static KonamiPost zero(KonamiIndex r);                 // ,R
    static KonamiPost acc_a(KonamiIndex r);                // A,R
    static KonamiPost acc_b(KonamiIndex r);                // B,R
    static KonamiPost acc_d(KonamiIndex r);                // D,R
    static KonamiPost direct(uint8_t offset);              // DP x 256 + n (direct table)
    static KonamiPost extended(uint16_t address);          // nn (extended table)
    static KonamiPost extended_indirect(uint16_t address); // [nn]
    static KonamiPost direct_indirect(uint8_t offset);     // [n]
    // The same offset or accumulator form through memory: [form].
    KonamiPost indirect() const;
    // Cycles the mode adds to the instruction's base cycles.
    int cycles() const;
};

class KonamiEmitter {
public:
    explicit KonamiEmitter(uint16_t origin = 0) : org_(origin), pc_(origin) {}

    uint16_t pc() const { return pc_; }
    void org(uint16_t address) { pc_ = address; }
    // The bytes written so far, from the origin to the highest address.
    const std::vector<uint8_t>& image() const { return image_; }
    uint16_t origin() const { return org_; }
    uint64_t cycles() const { return cycles_; }

    void byte(uint8_t b);
    void word(uint16_t w);  // high byte first
    void label(const std::string& name);
    uint16_t address_of(const std::string& name) const;

    void inherent(uint8_t op);
    void immediate8(uint8_t op, uint8_t n);
    void immediate16(uint8_t op, uint16_t n);
    void post(uint8_t op, const KonamiPost& operand);
    void relative8(uint8_t op, const std::string& target);
    void relative16(uint8_t op, const std::string& target);
    void register_list(uint8_t op, uint8_t mask);  // PSHS, PSHU, PULS, PULU

    // Named forms programs use most.
    void lda_imm(uint8_t n) { immediate8(0x10, n); }
    void ldb_imm(uint8_t n) { immediate8(0x11, n); }
    void ldd_imm(uint16_t n) { immediate16(0x40, n); }
    void ldx_imm(uint16_t n) { immediate16(0x42, n); }
    void ldy_imm(uint16_t n) { immediate16(0x44, n); }
    void ldu_imm(uint16_t n) { immediate16(0x46, n); }
    void lds_imm(uint16_t n) { immediate16(0x48, n); }
    void jmp(const std::string& target);
    void jsr(const std::string& target);
    void bra(const std::string& target) { relative8(0x60, target); }
    void bne(const std::string& target) { relative8(0x63, target); }
    void beq(const std::string& target) { relative8(0x73, target); }
    void rts() { inherent(0x8F); }
    void pshs(uint8_t mask) { register_list(0x0C, mask); }
    void puls(uint8_t mask) { register_list(0x0E, mask); }

    // Base cycles of a main opcode.
    static int base_cycles(uint8_t op);

private:
    void put(uint16_t address, uint8_t b);
    uint16_t org_;
    uint16_t pc_;
    uint64_t cycles_ = 0;
    std::vector<uint8_t> image_;
    std::map<std::string, uint16_t> labels_;
    struct Fixup {
        uint16_t at;
        std::string target;
        int kind;  // 0 absolute word, 1 relative byte, 2 relative word
    };
    std::vector<Fixup> fixups_;
};

}  // namespace vt
