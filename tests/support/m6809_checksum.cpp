/*
 * Builds a 6809 program that runs a list of operations over a table of operands and folds the
 * registers they leave into a checksum, along with the cycle counts of its blocks.
 * build_checksum_program gathers operations, table and pointers, then emits one unrolled loop body
 * in which emit_op puts each operation between the operand loads and a call to fold. Y points at
 * the current five-byte entry throughout, so an operation must leave Y, U and S as it found them.
 * The image holds code only; load_checksum_program places the table and pointers in memory beside
 * it.
 */
#include "m6809_checksum.h"

#include <cstring>

#include "m6809_emitter.h"

namespace vt {

namespace {

using I = M6809Indexed;
using R = M6809Index;

constexpr uint16_t PASS_COUNT = 0x0202;
// Only the low address byte, 0x40; it reaches the scratch byte because the program sets DP to 0x02
// at its start.
constexpr uint8_t SCRATCH_DP = uint8_t(CHECKSUM_SCRATCH & 0xFF);

// Edge cases first, then pseudo-random entries.
std::vector<ChecksumEntry> make_table() {
    std::vector<ChecksumEntry> t = {
        {0x00, 0x00, 0x0000, 0x00}, {0x7F, 0x01, 0x7FFF, 0x01}, {0x80, 0x80, 0x8000, 0x20}, {0xFF, 0x01, 0xFFFF, 0x21},
        {0x99, 0x01, 0x0001, 0x00}, {0x0F, 0x01, 0x8001, 0x01}, {0x80, 0x00, 0x0080, 0x0F}, {0x01, 0xFF, 0x7FFE, 0x2E},
        {0x09, 0x09, 0x1234, 0x20}, {0x50, 0x50, 0x55AA, 0x01}, {0x40, 0x40, 0xFF80, 0x02}, {0xFE, 0x7F, 0x0000, 0x2F},
    };
    // A fixed seed and wrapping 32-bit arithmetic give the same 20 entries after the 12 fixed ones
    // on every build, so the checksum is repeatable.
    uint32_t seed = 0x6809;
    while (t.size() < 32) {
        seed = seed * 1103515245u + 12345u;
        // The low 8 bits of this kind of generator repeat quickly, so they are dropped; 24 bits
        // remain, enough for A, B and CC.
        uint32_t r1 = seed >> 8;
        seed = seed * 1103515245u + 12345u;
        uint32_t r2 = seed >> 8;
        t.push_back({uint8_t(r1), uint8_t(r1 >> 8), uint16_t(r2), uint8_t((r1 >> 16) & 0x6F)});
    }
    return t;
}

// Walks the enum by value, so its members must stay contiguous, and a new operation must lie
// between ADDA and IND_ACC_B to be run.
std::vector<ChecksumOp> all_ops() {
    std::vector<ChecksumOp> ops;
    for (int k = int(ChecksumOp::ADDA); k <= int(ChecksumOp::IND_ACC_B); k++) ops.push_back(ChecksumOp(k));
    return ops;
}

// A memory read-modify-write on the scratch byte: A is stored there, the
// operation runs, A is read back with the operation's CC kept.
void scratch_op(M6809Emitter& e, uint16_t op, bool extended) {
    // STA changes N, Z and V but not C, so the rotates still see the entry's carry.
    e.direct(0x97, SCRATCH_DP);  // STA <scratch
    if (extended) e.extended(op, CHECKSUM_SCRATCH);
    else e.direct(op, SCRATCH_DP);
    // The LDA that fetches the result would overwrite N, Z and V, so CC waits on the stack
    // meanwhile.
    e.pshs(0x01);
    e.direct(0x96, SCRATCH_DP);  // LDA <scratch
    e.puls(0x01);
}

// Emits one operation. An entry lies in memory as A, B, X high, X low, CC, so 1,Y reads its B
// byte, 2,Y its X word and ,Y the A:B word as memory operands.
void emit_op(M6809Emitter& e, ChecksumOp op) {
    switch (op) {
    case ChecksumOp::ADDA: e.indexed(0xAB, I::off5(R::Y, 1)); break;
    case ChecksumOp::ADCA: e.indexed(0xA9, I::off5(R::Y, 1)); break;
    case ChecksumOp::SUBA: e.indexed(0xA0, I::off5(R::Y, 1)); break;
    case ChecksumOp::SBCA: e.indexed(0xA2, I::off5(R::Y, 1)); break;
    case ChecksumOp::CMPA: e.indexed(0xA1, I::off5(R::Y, 1)); break;
    case ChecksumOp::ANDA: e.indexed(0xA4, I::off5(R::Y, 1)); break;
    case ChecksumOp::BITA: e.indexed(0xA5, I::off5(R::Y, 1)); break;
    case ChecksumOp::EORA: e.indexed(0xA8, I::off5(R::Y, 1)); break;
    case ChecksumOp::ORA: e.indexed(0xAA, I::off5(R::Y, 1)); break;
    case ChecksumOp::ADDB_ZERO_Y: e.indexed(0xEB, I::zero(R::Y)); break;
    case ChecksumOp::SUBB_IMM: e.immediate8(0xC0, 0x5A); break;
    // A fixed address: every entry adds the high byte of the first entry's X, which is 0, so B
    // changes only by the incoming carry.
    case ChecksumOp::ADCB_EXT: e.extended(0xF9, uint16_t(CHECKSUM_TABLE + 2)); break;
    case ChecksumOp::ADDD: e.indexed(0xE3, I::off5(R::Y, 2)); break;
    case ChecksumOp::SUBD: e.indexed(0xA3, I::off5(R::Y, 2)); break;
    case ChecksumOp::CMPX: e.indexed(0xAC, I::zero(R::Y)); break;
    case ChecksumOp::CMPD: e.indexed(0x10A3, I::off5(R::Y, 2)); break;
    case ChecksumOp::CMPY_IMM: e.immediate16(0x108C, 0x3040); break;
    case ChecksumOp::INCA: e.inherent(0x4C); break;
    case ChecksumOp::DECA: e.inherent(0x4A); break;
    case ChecksumOp::NEGA: e.inherent(0x40); break;
    case ChecksumOp::COMA: e.inherent(0x43); break;
    case ChecksumOp::LSRA: e.inherent(0x44); break;
    case ChecksumOp::ASRA: e.inherent(0x47); break;
    case ChecksumOp::ASLA: e.inherent(0x48); break;
    case ChecksumOp::ROLA: e.inherent(0x49); break;
    case ChecksumOp::RORA: e.inherent(0x46); break;
    case ChecksumOp::TSTA: e.inherent(0x4D); break;
    case ChecksumOp::CLRA: e.inherent(0x4F); break;
    case ChecksumOp::INCB: e.inherent(0x5C); break;
    case ChecksumOp::DECB: e.inherent(0x5A); break;
    case ChecksumOp::NEGB: e.inherent(0x50); break;
    case ChecksumOp::COMB: e.inherent(0x53); break;
    case ChecksumOp::LSRB: e.inherent(0x54); break;
    case ChecksumOp::ASRB: e.inherent(0x57); break;
    case ChecksumOp::ASLB: e.inherent(0x58); break;
    case ChecksumOp::ROLB: e.inherent(0x59); break;
    case ChecksumOp::RORB: e.inherent(0x56); break;
    case ChecksumOp::TSTB: e.inherent(0x5D); break;
    case ChecksumOp::NEG_DIR: scratch_op(e, 0x00, false); break;
    case ChecksumOp::COM_DIR: scratch_op(e, 0x03, false); break;
    case ChecksumOp::LSR_DIR: scratch_op(e, 0x04, false); break;
    case ChecksumOp::ROR_DIR: scratch_op(e, 0x06, false); break;
    case ChecksumOp::ASR_DIR: scratch_op(e, 0x07, false); break;
    case ChecksumOp::ASL_DIR: scratch_op(e, 0x08, false); break;
    case ChecksumOp::ROL_EXT: scratch_op(e, 0x79, true); break;
    case ChecksumOp::DEC_EXT: scratch_op(e, 0x7A, true); break;
    case ChecksumOp::INC_EXT: scratch_op(e, 0x7C, true); break;
    case ChecksumOp::TST_DIR: scratch_op(e, 0x0D, false); break;
    case ChecksumOp::CLR_EXT: scratch_op(e, 0x7F, true); break;
    case ChecksumOp::ADDA_DAA: e.indexed(0xAB, I::off5(R::Y, 1)); e.inherent(0x19); break;
    case ChecksumOp::ADCA_DAA: e.indexed(0xA9, I::off5(R::Y, 1)); e.inherent(0x19); break;
    case ChecksumOp::MUL: e.inherent(0x3D); break;
    case ChecksumOp::SEX: e.inherent(0x1D); break;
    case ChecksumOp::ABX: e.inherent(0x3A); break;
    case ChecksumOp::LEAX_B: e.indexed(0x30, I::acc_b(R::X)); break;
    case ChecksumOp::LEAX_A: e.indexed(0x30, I::acc_a(R::X)); break;
    case ChecksumOp::LEAX_D: e.indexed(0x30, I::acc_d(R::X)); break;
    case ChecksumOp::LEAX_OFF5: e.indexed(0x30, I::off5(R::X, -5)); break;
    case ChecksumOp::LEAX_OFF8: e.indexed(0x30, I::off8(R::X, 100)); break;
    case ChecksumOp::LEAX_OFF16: e.indexed(0x30, I::off16(R::X, -1000)); break;
    case ChecksumOp::LEAX_INC2: e.indexed(0x30, I::inc2(R::X)); break;
    case ChecksumOp::LEAX_DEC2: e.indexed(0x30, I::dec2(R::X)); break;
    // B is a signed offset, so the read can leave the table: the third entry, at 0x300A with B =
    // 0x80, reads 0x2F8A, which the loader has zeroed.
    case ChecksumOp::LDA_B_Y: e.indexed(0xA6, I::acc_b(R::Y)); break;
    // Pushes A and B and pulls them as X, so X becomes A:B and U ends where it started.
    case ChecksumOp::PSHU_PULU: e.pshu(0x06); e.pulu(0x10); break;
    case ChecksumOp::EXG_AB: e.exg(M6809Reg::A, M6809Reg::B); break;
    case ChecksumOp::TFR_BA: e.tfr(M6809Reg::B, M6809Reg::A); break;
    case ChecksumOp::STD_LDX: e.direct(0xDD, SCRATCH_DP); e.direct(0x9E, SCRATCH_DP); break;
    // The indirect cases replace X with a pointer address first. Here A comes through pointer 0
    // and B through pointer 1, leaving X at 0x0304.
    case ChecksumOp::IND_INC2:
        e.ldx_imm(CHECKSUM_POINTERS);
        e.indexed(0xA6, I::inc2(R::X).indirect());
        e.indexed(0xE6, I::inc2(R::X).indirect());
        break;
    case ChecksumOp::IND_EXT: e.indexed(0xA6, I::extended_indirect(CHECKSUM_POINTERS + 4)); break;
    // X starts just past pointer 3 and steps back two, so D is loaded through the word at 0x0306.
    case ChecksumOp::IND_DEC2:
        e.ldx_imm(CHECKSUM_POINTERS + 8);
        e.indexed(0xEC, I::dec2(R::X).indirect());
        break;
    case ChecksumOp::IND_OFF8:
        e.ldx_imm(CHECKSUM_POINTERS);
        e.indexed(0xA6, I::off8(R::X, 8).indirect());
        break;
    case ChecksumOp::IND_ACC_B:
        // An offset of 10 bytes selects pointer 5, replacing the entry's B.
        e.ldx_imm(CHECKSUM_POINTERS);
        e.ldb_imm(10);
        e.indexed(0xA6, I::acc_b(R::X).indirect());
        break;
    }
}

}  // namespace

ChecksumProgram build_checksum_program(int passes) {
    ChecksumProgram p;
    p.passes = passes;
    p.ops = all_ops();
    p.table = make_table();
    // Steps of 7 across 5-byte entries make the pointers land on different fields: 0x3001 is a B,
    // 0x3008 the low byte of an X, 0x300F an A.
    for (int k = 0; k < CHECKSUM_POINTER_COUNT; k++) p.pointers[k] = uint16_t(CHECKSUM_TABLE + 7 * k + 1);

    M6809Emitter e(CHECKSUM_ORIGIN);
    e.lds_imm(0x0800);
    e.ldu_imm(0x0600);
    // DP has no load instruction of its own, so its value goes through A.
    e.lda_imm(uint8_t(CHECKSUM_ADDRESS >> 8));
    e.tfr(M6809Reg::A, M6809Reg::DP);
    e.ldd_imm(0);
    e.std_ext(CHECKSUM_ADDRESS);
    // The counter is one byte and is decremented before its test, so 1 to 255 passes run as given,
    // while a stored 0 runs 256.
    e.lda_imm(uint8_t(passes));
    e.sta_ext(PASS_COUNT);
    uint64_t c0 = e.cycles();
    e.label("outer");
    e.ldy_imm(CHECKSUM_TABLE);
    uint64_t c1 = e.cycles();
    e.label("loop");
    uint64_t fold_calls = 0;
    for (size_t k = 0; k < p.ops.size(); k++) {
        // The entry's operands: CC last, through the stack.
        e.indexed(0xE6, I::off5(R::Y, 4));  // LDB 4,Y
        e.pshs(0x04);
        e.indexed(0xEC, I::zero(R::Y));     // LDD ,Y
        e.indexed(0xAE, I::off5(R::Y, 2));  // LDX 2,Y
        // LDD and LDX change N, Z and V, so CC is pulled after them, right before the operation
        // that reads it.
        e.puls(0x01);
        emit_op(e, p.ops[k]);
        // Fold CC, A, B and X.
        e.pshs(0x17);
        // Alternates the two call forms, so both are exercised; their cycles differ, and each is
        // counted within the entry block.
        if (k & 1) e.relative16(0x17, "fold");  // LBSR
        else e.jsr("fold");
        e.indexed(0x32, I::off5(R::S, 5));  // LEAS 5,S
        fold_calls++;
    }
    e.indexed(0x31, I::off5(R::Y, 5));  // LEAY 5,Y
    // The end of 32 entries is 0x3000 + 160 = 0x30A0.
    e.immediate16(0x108C, uint16_t(CHECKSUM_TABLE + 5 * p.table.size()));
    e.beq("next");
    uint64_t c2 = e.cycles();
    // The loop body is far longer than a short branch can reach, so BEQ skips over an absolute
    // jump. Taking a separate count here lets the last entry leave the jump out.
    e.jmp("loop");
    uint64_t c3 = e.cycles();
    e.label("next");
    e.dec_ext(PASS_COUNT);
    e.beq("done");
    uint64_t c4 = e.cycles();
    e.jmp("outer");
    uint64_t c5 = e.cycles();
    e.label("done");
    e.bra("done");
    uint64_t c6 = e.cycles();
    // fold: checksum = rotl16(checksum + byte) for the five bytes at 2,S..6,S.
    e.label("fold");
    // Uses up A and B, which the next operation reloads, and leaves Y alone.
    e.ldd_ext(CHECKSUM_ADDRESS);
    for (int k = 2; k <= 6; k++) {
        e.indexed(0xEB, I::off5(R::S, k));  // ADDB k,S
        e.immediate8(0x89, 0);              // ADCA #0
        // ASLB moves the top bit of B into A through ROLA, and ADCB puts A's old top bit into bit
        // 0, which the shift left clear. With 0x8000 and a byte of 1, the sum 0x8001 becomes
        // 0x0003.
        e.inherent(0x58);                   // ASLB
        e.inherent(0x49);                   // ROLA
        e.immediate8(0xC9, 0);              // ADCB #0
    }
    e.std_ext(CHECKSUM_ADDRESS);
    e.rts();
    uint64_t c7 = e.cycles();

    p.image = e.image();
    p.done = e.address_of("done");
    // Each field is the difference of two readings taken around a block. The closing loop at done,
    // between c5 and c6, is left out.
    p.cycles = {c0, c1 - c0, c2 - c1, c3 - c2, c4 - c3, c5 - c4, c7 - c6, fold_calls};
    return p;
}

void load_checksum_program(const ChecksumProgram& p, uint8_t* memory) {
    // Clearing all 64 KiB also fixes what reads outside the table return.
    std::memset(memory, 0, 0x10000);
    std::memcpy(memory + CHECKSUM_ORIGIN, p.image.data(), p.image.size());
    for (size_t i = 0; i < p.table.size(); i++) {
        uint8_t* t = memory + CHECKSUM_TABLE + 5 * i;
        t[0] = p.table[i].a;
        t[1] = p.table[i].b;
        // Words go high byte first, as LDX 2,Y reads them.
        t[2] = uint8_t(p.table[i].x >> 8);
        t[3] = uint8_t(p.table[i].x);
        t[4] = p.table[i].cc;
    }
    for (int k = 0; k < CHECKSUM_POINTER_COUNT; k++) {
        memory[CHECKSUM_POINTERS + 2 * k] = uint8_t(p.pointers[k] >> 8);
        memory[CHECKSUM_POINTERS + 2 * k + 1] = uint8_t(p.pointers[k]);
    }
    memory[0xFFFE] = uint8_t(CHECKSUM_ORIGIN >> 8);
    memory[0xFFFF] = uint8_t(CHECKSUM_ORIGIN & 0xFF);
}

}  // namespace vt
