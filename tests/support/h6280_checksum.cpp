/*
 * Generates an H6280 program that runs a fixed list of operations over a table of operands and
 * folds results and flags into a 16-bit checksum, along with the exact cycle and instruction
 * totals it should take. Asm emits code and counts it at the same time, so each instruction has to
 * go through it or be added by hand. Subroutines are emitted first, because a call needs their
 * finished counts. Straight-line stretches are measured once and then multiplied by the number of
 * entries and passes. The loader places code, table and reset vector into a flat 2 MB memory.
 */
#include "h6280_checksum.h"

#include <cstring>
#include <string>

#include "h6280_emitter.h"

namespace vt {

namespace {

constexpr uint16_t TBL = H6280_CHECKSUM_TABLE;
constexpr int ENTRY_BYTES = 5;
// X indexes the table in bytes, so ENTRIES x ENTRY_BYTES must fit in 8 bits; here it is 240.
constexpr int ENTRIES = 48;
constexpr uint16_t SUBROUTINES = 0x1800;
constexpr uint8_t SUM_LO = 0x00, SUM_HI = 0x01, TMP = 0x02, B_COPY = 0x04, SCRATCH = 0x05, T_TARGET = 0x06,
                  PASS_COUNT = 0x07;

// Valid for 0-99: 47 becomes 0x47.
uint8_t bcd(int v) { return uint8_t(((v / 10) << 4) | (v % 10)); }

// Edge cases first, then pseudo-random entries.
std::vector<H6280ChecksumEntry> make_table() {
    std::vector<H6280ChecksumEntry> t = {
        {0x00, 0x00, 0, 0x00, 0x00}, {0x7F, 0x01, 0, 0x99, 0x01}, {0x80, 0x80, 1, 0x00, 0x01}, {0xFF, 0x01, 1, 0x50, 0x50},
        {0x80, 0x01, 0, 0x09, 0x01}, {0x01, 0xFF, 1, 0x10, 0x01}, {0x40, 0xC0, 0, 0x58, 0x46}, {0xC3, 0x3C, 1, 0x99, 0x99},
        {0x0F, 0xF0, 0, 0x01, 0x99}, {0x55, 0xAA, 1, 0x45, 0x55}, {0xFE, 0x7F, 0, 0x00, 0x00}, {0x20, 0x18, 3, 0x20, 0x19},
    };
    // The fixed seed and wrapping 32-bit arithmetic give the same table on every run. The last two
    // bytes go through bcd because the decimal operations need valid digits.
    uint32_t seed = 0x6280;
    while (t.size() < ENTRIES) {
        seed = seed * 1103515245u + 12345u;
        uint32_t r = seed >> 8;
        seed = seed * 1103515245u + 12345u;
        uint32_t s = seed >> 8;
        t.push_back({uint8_t(r), uint8_t(r >> 8), uint8_t(r >> 16), bcd(int(s % 100)), bcd(int((s >> 8) % 100))});
    }
    return t;
}

// The emitter with each instruction's published cycle count added to a
// running total; a call adds its subroutine's whole count.
struct Asm {
    H6280Emitter e{H6280_CHECKSUM_ORIGIN};
    uint64_t cycles = 0, instructions = 0;

    // Only counts; the caller emits the instruction.
    void i(int c) { cycles += uint64_t(c), instructions++; }
    void lda_imm(uint8_t v) { e.lda_imm(v), i(2); }
    void lda_zp(uint8_t a) { e.lda_zp(a), i(4); }
    void lda_abs(uint16_t a) { e.lda_abs(a), i(5); }
    void lda_abx(uint16_t a) { e.op16(0xBD, a), i(5); }
    void sta_zp(uint8_t a) { e.sta_zp(a), i(4); }
    void sta_abs(uint16_t a) { e.sta_abs(a), i(5); }
    void ldx_imm(uint8_t v) { e.ldx_imm(v), i(2); }
    void op_imm(uint8_t op, uint8_t v) { e.op8(op, v), i(2); }
    void op_zp(uint8_t op, uint8_t a, int c = 4) { e.op8(op, a), i(c); }
    void op_abx(uint8_t op, uint16_t a, int c = 5) { e.op16(op, a), i(c); }
    void imp(uint8_t op, int c = 2) { e.op(op), i(c); }
    // SET and the T-mode instruction after it (3 more cycles).
    void set(uint8_t op, uint8_t operand, int c) { e.set(), i(2), e.op8(op, operand), i(c + 3); }
    void block(uint8_t op, uint16_t src, uint16_t dst, uint16_t n) { e.block(op, src, dst, n), i(17 + 6 * n); }

    struct Sub {
        std::string name;
        uint64_t cycles = 0, instructions = 0;
    };
    // Emits a subroutine at the current address; `body` emits everything
    // but the RTS. Its count includes the JSR and the RTS.
    template <class Body>
    Sub sub(const std::string& name, Body body) {
        // The counters are put back at the end, since emitting a subroutine does not run it;
        // call() adds its cost at each use. The body of fold takes 46 cycles in 12 instructions,
        // so with RTS and JSR, 7 each, it counts as 60 cycles and 14 instructions.
        uint64_t c0 = cycles, i0 = instructions;
        e.label(name);
        body();
        e.rts(), i(7);
        Sub s{name, cycles - c0 + 7, instructions - i0 + 1};
        cycles = c0, instructions = i0;
        return s;
    }
    // Any Sub called from another body is already counted in full, so nested calls such as fold
    // inside fold_ap add up correctly.
    void call(const Sub& s) { e.jsr(s.name), cycles += s.cycles, instructions += s.instructions; }
};

}  // namespace

H6280ChecksumProgram build_h6280_checksum_program(int passes) {
    H6280ChecksumProgram p;
    p.passes = passes < 1 ? 1 : passes;
    p.table = make_table();
    // This relies on the enumerators being contiguous from ADC_BIN to BLOCK, and each one needs a
    // case in the switch below.
    for (int k = int(H6280ChecksumOp::ADC_BIN); k <= int(H6280ChecksumOp::BLOCK); k++) p.ops.push_back(H6280ChecksumOp(k));

    Asm a;
    // Subroutines. fold: checksum = rotate-left(checksum) + A (binary: the
    // callers have D clear).
    a.e.org(SUBROUTINES);
    Asm::Sub fold = a.sub("fold", [&] {
        // A is saved first because the rotation needs it. With checksum 0x8001 and A = 0x10, bit
        // 15 goes through C into bit 0 and gives 0x0003, and the sum is 0x0013. The low byte is
        // rotated and added first, so its carry reaches the high byte.
        a.sta_zp(TMP);
        a.lda_zp(SUM_HI);
        a.imp(0x0A);                 // ASL A: C = bit 15
        a.op_zp(0x26, SUM_LO, 6);    // ROL
        a.op_zp(0x26, SUM_HI, 6);
        a.imp(0x18);                 // CLC
        a.lda_zp(SUM_LO);
        a.op_zp(0x65, TMP);          // ADC
        a.sta_zp(SUM_LO);
        a.lda_zp(SUM_HI);
        a.op_imm(0x69, 0x00);        // ADC #0
        a.sta_zp(SUM_HI);
    });
    // fold_ap: A, then the P the last operation left.
    Asm::Sub fold_ap = a.sub("fold_ap", [&] {
        // The flags are pushed before the first fold, which destroys them, and pulled again before
        // RTS needs the return address beneath.
        a.imp(0x08, 3);  // PHP
        a.call(fold);
        a.imp(0x68, 4);  // PLA
        a.call(fold);
    });
    // The same for the decimal operations: D cleared for the folds, V left
    // out of the folded P.
    Asm::Sub fold_ap_nov = a.sub("fold_ap_nov", [&] {
        a.imp(0x08, 3);
        // PHP has already saved the flags, so the folded P still shows D set.
        a.imp(0xD8);     // CLD
        a.call(fold);
        a.imp(0x68, 4);
        a.op_imm(0x29, 0xBF);  // AND #~V
        a.call(fold);
    });

    a.e.org(H6280_CHECKSUM_ORIGIN);
    // This overwrites A, so it has to come before load_a; the LDA that follows leaves C alone.
    auto set_carry = [&] { a.lda_abx(TBL + 2), a.imp(0x4A); };  // LSR A: C = bit 0 of c
    auto load_a = [&] { a.lda_abx(TBL); };
    // After SET, an instruction works on the zero-page byte that X points to in place of A. X
    // holds the table offset, so it is kept on the stack meanwhile; neither instruction touches C.
    auto enter_t = [&] { a.imp(0xDA, 3), a.ldx_imm(T_TARGET); };                  // PHX; LDX #target
    // P is copied into A before PLX, which would change N and Z. Afterwards A holds the flags and
    // X the table offset again.
    auto leave_t = [&] { a.imp(0x08, 3), a.imp(0x68, 4), a.imp(0xFA, 4); };      // PHP; PLA; PLX

    uint64_t c0 = a.cycles, i0 = a.instructions;
    a.ldx_imm(0xFF);
    a.imp(0x9A);                 // TXS
    a.lda_imm(H6280_CHECKSUM_TABLE_BANK);
    a.e.tam(0x08), a.i(5);       // page 3: the table
    a.op_zp(0x64, SUM_LO);       // STZ
    a.op_zp(0x64, SUM_HI);
    a.lda_imm(uint8_t(p.passes));
    a.sta_zp(PASS_COUNT);
    uint64_t start_c = a.cycles - c0, start_i = a.instructions - i0;

    c0 = a.cycles, i0 = a.instructions;
    a.e.label("pass");
    a.ldx_imm(0);
    uint64_t head_c = a.cycles - c0, head_i = a.instructions - i0;

    c0 = a.cycles, i0 = a.instructions;
    a.e.label("entry");
    a.lda_abx(TBL + 1);
    // b is kept in zero page for the operations that have no indexed form here; none of them may
    // change it.
    a.sta_zp(B_COPY);
    for (H6280ChecksumOp op : p.ops) {
        switch (op) {
        // With a = 0x7F, b = 0x01 and C clear, A becomes 0x80 with N and V set, and both A and P
        // are folded.
        case H6280ChecksumOp::ADC_BIN: a.imp(0xD8), set_carry(), load_a(), a.op_zp(0x65, B_COPY), a.call(fold_ap); break;
        case H6280ChecksumOp::SBC_BIN: a.imp(0xD8), set_carry(), load_a(), a.op_zp(0xE5, B_COPY), a.call(fold_ap); break;
        case H6280ChecksumOp::ADC_DEC:
            // With 0x99 + 0x01 and C clear, A becomes 0x00 with C set.
            a.imp(0xF8), set_carry(), a.lda_abx(TBL + 3), a.op_abx(0x7D, TBL + 4, 6), a.call(fold_ap_nov);  // decimal: 1 more
            a.imp(0xD8), a.imp(0xB8);  // CLD, CLV
            break;
        case H6280ChecksumOp::SBC_DEC:
            a.imp(0xF8), set_carry(), a.lda_abx(TBL + 3), a.op_abx(0xFD, TBL + 4, 6), a.call(fold_ap_nov);
            a.imp(0xD8), a.imp(0xB8);
            break;
        case H6280ChecksumOp::AND_ZP: load_a(), a.op_zp(0x25, B_COPY), a.call(fold_ap); break;
        case H6280ChecksumOp::ORA_ABX: load_a(), a.op_abx(0x1D, TBL + 1), a.call(fold_ap); break;
        case H6280ChecksumOp::EOR_IMM: load_a(), a.op_imm(0x49, 0x5A), a.call(fold_ap); break;
        case H6280ChecksumOp::ASL_A: load_a(), a.imp(0x0A), a.call(fold_ap); break;
        case H6280ChecksumOp::LSR_A: load_a(), a.imp(0x4A), a.call(fold_ap); break;
        case H6280ChecksumOp::ROL_A: set_carry(), load_a(), a.imp(0x2A), a.call(fold_ap); break;
        case H6280ChecksumOp::ROR_A: set_carry(), load_a(), a.imp(0x6A), a.call(fold_ap); break;
        case H6280ChecksumOp::DEC_A: load_a(), a.imp(0x3A), a.call(fold_ap); break;
        case H6280ChecksumOp::CMP_ZP: load_a(), a.op_zp(0xC5, B_COPY), a.call(fold_ap); break;
        case H6280ChecksumOp::BIT_ZP: load_a(), a.op_zp(0x24, B_COPY), a.call(fold_ap); break;
        case H6280ChecksumOp::TST_ZP: load_a(), a.e.tst_zp(0xC3, B_COPY), a.i(7), a.call(fold_ap); break;
        case H6280ChecksumOp::TRB_ZP:
            // TRB changes memory, so it works on a copy of b, and the changed byte is folded as
            // well as A and P.
            a.lda_abx(TBL + 1), a.sta_zp(SCRATCH), load_a(), a.op_zp(0x14, SCRATCH, 6), a.call(fold_ap);
            a.lda_zp(SCRATCH), a.call(fold);
            break;
        case H6280ChecksumOp::T_ADC:
            // The target is stored before set_carry, which overwrites A. The sum ends up in
            // T_TARGET, so the flags are folded first and the target loaded after them.
            load_a(), a.sta_zp(T_TARGET), set_carry(), enter_t();
            a.set(0x65, B_COPY, 4);
            leave_t(), a.call(fold), a.lda_zp(T_TARGET), a.call(fold);
            break;
        case H6280ChecksumOp::T_ADC_DEC:
            a.lda_abx(TBL + 3), a.sta_zp(T_TARGET), a.lda_abx(TBL + 4), a.sta_zp(SCRATCH), set_carry(), enter_t();
            a.imp(0xF8);
            a.set(0x65, SCRATCH, 5);  // ADC zp in decimal mode: 4 + 1
            // leave_t written out with the V mask added. D is cleared on the next line, before any
            // fold.
            a.imp(0x08, 3), a.imp(0x68, 4), a.op_imm(0x29, 0xBF), a.imp(0xFA, 4);  // PHP; PLA; AND #~V; PLX
            a.imp(0xD8), a.imp(0xB8), a.call(fold), a.lda_zp(T_TARGET), a.call(fold);
            break;
        case H6280ChecksumOp::T_LOGIC:
            load_a(), a.sta_zp(T_TARGET), enter_t();
            // SET covers one instruction only and is therefore repeated. With a = 0x0F and b =
            // 0xF0 the target goes 0xAA, 0xA0, 0xB8, and the flags come from the last step.
            a.set(0x49, 0xA5, 2), a.set(0x25, B_COPY, 4), a.set(0x09, 0x18, 2);
            leave_t(), a.call(fold), a.lda_zp(T_TARGET), a.call(fold);
            break;
        case H6280ChecksumOp::TAM_TMA:
            // The bank is forced into 0x20-0x2F: a = 0xC3 gives 0x23. A byte written through page
            // 4 must then read back at the same offset through page 5.
            load_a(), a.op_imm(0x29, 0x0F), a.op_imm(0x09, 0x20);
            a.e.tam(0x30), a.i(5);  // pages 4 and 5 on one bank
            a.lda_abx(TBL + 1), a.sta_abs(0x8123), a.lda_abs(0xA123), a.call(fold);
            a.e.tma(0x30), a.i(4), a.call(fold);
            break;
        case H6280ChecksumOp::BLOCK:
            load_a(), a.sta_abs(0x0300), a.lda_abx(TBL + 1), a.sta_abs(0x0301);
            // The alternating source makes 0x0310-0x0313 a, b, a, b. TII copies a, b, a to 0x0320,
            // and TDD copies these downwards to 0x0331-0x0333. TIA alternates its destination,
            // leaving a at 0x0340 and b at 0x0341. The folded bytes are therefore a, a and b.
            a.block(0xF3, 0x0300, 0x0310, 4);  // TAI
            a.block(0x73, 0x0310, 0x0320, 3);  // TII
            a.block(0xC3, 0x0322, 0x0333, 3);  // TDD
            a.block(0xE3, 0x0310, 0x0340, 4);  // TIA
            a.lda_abs(0x0331), a.call(fold), a.lda_abs(0x0333), a.call(fold), a.lda_abs(0x0341), a.call(fold);
            break;
        }
    }
    // Each operation must leave X as it found it, or this step would miss the next entry.
    for (int k = 0; k < ENTRY_BYTES; k++) a.imp(0xE8);  // INX
    a.op_imm(0xE0, uint8_t(ENTRIES * ENTRY_BYTES));     // CPX
    uint64_t entry_c = a.cycles - c0, entry_i = a.instructions - i0;
    // The loop body is longer than a relative branch can reach, so BEQ skips over a JMP. These
    // instructions are emitted without counting and are added in the formulas below.
    a.e.beq("next_pass");
    a.e.jmp("entry");
    a.e.label("next_pass");
    a.e.dec_abs(PASS_COUNT);  // absolute form: 7 cycles
    a.e.beq("done");
    a.e.jmp("pass");
    a.e.label("done");
    // Address of the closing self-branch, which the totals leave out.
    p.done = a.e.pc();
    a.e.bra_self();

    // Branches: 2 not taken, 4 taken; JMP 4; DEC abs 7.
    uint64_t n = ENTRIES, passes_n = uint64_t(p.passes);
    // For 48 entries, 47 take BEQ not taken plus JMP, 6 cycles each, and the last takes the branch
    // for 4; DEC adds 7. That is 293 cycles and 96 instructions of loop overhead per pass.
    uint64_t pass_c = head_c + n * entry_c + (n - 1) * (2 + 4) + 4 + 7;
    uint64_t pass_i = head_i + n * entry_i + (n - 1) * 2 + 1 + 1;
    // The pass loop follows the same pattern: every pass but the last costs 6 cycles more, the
    // last 4.
    p.cycles = start_c + passes_n * pass_c + (passes_n - 1) * (2 + 4) + 4;
    p.instructions = start_i + passes_n * pass_i + (passes_n - 1) * 2 + 1;
    p.image = a.e.image();
    return p;
}

void load_h6280_checksum_program(const H6280ChecksumProgram& program, uint8_t* memory) {
    // The caller's buffer must hold the full 2 MB; clearing it keeps earlier contents out of the
    // run.
    std::memset(memory, 0, 0x200000);
    std::memcpy(memory + H6280_CHECKSUM_ORIGIN, program.image.data(), program.image.size());
    // A bank is 8 KB, so its number shifted left by 13 is its physical address.
    uint8_t* table = memory + (uint32_t(H6280_CHECKSUM_TABLE_BANK) << 13);
    for (size_t k = 0; k < program.table.size(); k++) {
        const H6280ChecksumEntry& t = program.table[k];
        uint8_t bytes[ENTRY_BYTES] = {t.a, t.b, t.c, t.da, t.db};
        std::memcpy(table + k * ENTRY_BYTES, bytes, ENTRY_BYTES);
    }
    // At reset the CPU maps bank 0 to its top page, so the vector at 0xFFFE is read from physical
    // 0x1FFE, low byte first.
    memory[0x1FFE] = uint8_t(H6280_CHECKSUM_ORIGIN);
    memory[0x1FFF] = uint8_t(H6280_CHECKSUM_ORIGIN >> 8);
}

}  // namespace vt
