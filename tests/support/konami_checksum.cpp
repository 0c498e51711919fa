/*
 * Builds a self-contained Konami program and lays it out in memory with its data. The loop body is
 * unrolled: for each operation it loads the registers from the current table entry, runs the code
 * emit_op() gives, pushes the results and calls fold, which mixes them into the checksum. That
 * body runs over the table entries, and again for each pass. The emitter's cycle total is read
 * between sections, so the differences price each one. load_konami_check_program() then puts the
 * image, table, pointer words and reset vector where the emitted code expects them.
 */
#include "konami_checksum.h"

#include <cstring>

#include "konami_emitter.h"

namespace vt {

namespace {

using P = KonamiPost;
using K = KonamiIndex;
using Op = KonamiCheckOp;

constexpr uint16_t POINTER = 0x0202;
constexpr uint16_t PASS_COUNT = 0x0204;
// Direct operands carry just a low byte, so the table pointer, the scratch bytes and the direct
// pointer must all lie in page 0x02.
constexpr uint8_t DP = 0x02;
constexpr uint8_t SCRATCH = uint8_t(KCHECK_SCRATCH & 0xFF);

// Corners first, then pseudo-random entries.
std::vector<KonamiCheckEntry> make_table() {
    std::vector<KonamiCheckEntry> t = {
        {0x00, 0x00, 0x0000, 0x0000, 0x00, 0},  {0x7F, 0xFF, 0x7FFF, 0x8000, 0x01, 1},
        {0xFF, 0xFF, 0xFFFF, 0xFFFF, 0x21, 16}, {0x80, 0x00, 0x8000, 0x8000, 0x20, 17},
        {0x80, 0x01, 0x0001, 0x7FFF, 0x0F, 2},  {0x00, 0x01, 0x1234, 0x0010, 0x01, 3},
        {0x99, 0x01, 0x0100, 0x0002, 0x00, 15}, {0x0F, 0x10, 0xFF80, 0x0000, 0x2E, 7},
        {0x09, 0x09, 0x55AA, 0xAA55, 0x20, 31}, {0x40, 0x00, 0x0080, 0x0100, 0x02, 8},
        {0xFE, 0x7F, 0x00FF, 0x0FFF, 0x2F, 5},  {0x01, 0x80, 0x8001, 0x0003, 0x08, 4},
    };
    uint32_t seed = 0x5000;
    auto next = [&seed]() {
        // Unsigned 32-bit arithmetic wraps the same way on any host, so the fixed seed yields the
        // same table in every build. The shift leaves 24 bits.
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    while (t.size() < 32) {
        // The two draws run left to right, so their order is fixed. The first gives 0xF88240: A =
        // 0x40, B = 0x82 and CC = 0xF8 AND 0x2F = 0x28. The mask 0x2F keeps the interrupt mask
        // bits 0x10 and 0x40 out of CC.
        uint32_t r1 = next(), r2 = next();
        t.push_back({uint8_t(r1), uint8_t(r1 >> 8), uint16_t(r2), uint16_t(r2 >> 8), uint8_t((r1 >> 16) & 0x2F),
                     uint8_t((r2 >> 20) & 31)});
    }
    return t;
}

std::vector<Op> all_ops() {
    std::vector<Op> ops;
    // Relies on consecutive enumerators with ADDA first and FILLD last; an operation added after
    // FILLD would be left out.
    for (int k = int(Op::ADDA); k <= int(Op::FILLD); k++) ops.push_back(Op(k));
    return ops;
}

// A through the scratch byte: stored, the operation runs on memory, A read
// back with the operation's CC kept.
void scratch8(KonamiEmitter& e, uint8_t op, bool extended) {
    // Both addressing forms below reach the same byte, 0x0240, because DP is 0x02. The store
    // leaves carry alone, so the rotates still take in the entry's carry.
    e.post(0x3A, P::direct(SCRATCH));  // STA <scratch
    e.post(op, extended ? P::extended(KCHECK_SCRATCH) : P::direct(SCRATCH));
    // The load below changes N and Z, so the operation's flags wait on the stack meanwhile.
    e.pshs(0x01);
    e.post(0x12, P::direct(SCRATCH));  // LDA <scratch
    e.puls(0x01);
}

// D through the scratch word.
void scratch16(KonamiEmitter& e, uint8_t op, bool extended) {
    e.post(0x58, P::direct(SCRATCH));  // STD <scratch
    e.post(op, extended ? P::extended(KCHECK_SCRATCH) : P::direct(SCRATCH));
    e.pshs(0x01);
    e.post(0x41, P::direct(SCRATCH));  // LDD <scratch
    e.puls(0x01);
}

// Emits one operation; returns its PC-relative address where it has one.
uint16_t emit_op(KonamiEmitter& e, Op op) {
    // Read before a byte is emitted, so this is the opcode's address; a postbyte follows at + 1
    // and its offset at + 2.
    const uint16_t at = e.pc();
    switch (op) {
    case Op::ADDA: e.post(0x16, P::off8(K::U, 1)); break;
    case Op::ADCA: e.post(0x1A, P::off8(K::U, 1)); break;
    case Op::SUBA: e.post(0x1E, P::off8(K::U, 1)); break;
    case Op::SBCA: e.post(0x22, P::off8(K::U, 1)); break;
    case Op::CMPA: e.post(0x36, P::off8(K::U, 1)); break;
    case Op::ANDA: e.post(0x26, P::off8(K::U, 1)); break;
    case Op::BITA: e.post(0x2A, P::off8(K::U, 1)); break;
    case Op::EORA: e.post(0x2E, P::off8(K::U, 1)); break;
    case Op::ORA: e.post(0x32, P::off8(K::U, 1)); break;
    case Op::ADDB_A: e.post(0x17, P::zero(K::U)); break;
    case Op::SUBB_IMM: e.immediate8(0x1D, 0x5A); break;
    // The fixed address 0x3002 holds the high byte of entry 0's X, which is 0, so B gains just the
    // incoming carry.
    case Op::ADCB_EXT: e.post(0x1B, P::extended(KCHECK_TABLE + 2)); break;
    case Op::ADDD_X: e.post(0x55, P::off8(K::U, 2)); break;
    case Op::SUBD_Y: e.post(0x57, P::off8(K::U, 4)); break;
    case Op::CMPD_Y: e.post(0x4B, P::off8(K::U, 4)); break;
    case Op::CMPX_Y: e.post(0x4D, P::off8(K::U, 4)); break;
    case Op::CMPY_IMM: e.immediate16(0x4E, 0x3040); break;
    case Op::CMPU_IMM: e.immediate16(0x50, 0x3040); break;
    case Op::INCA: e.inherent(0x89); break;
    case Op::DECA: e.inherent(0x8C); break;
    case Op::NEGA: e.inherent(0x86); break;
    case Op::COMA: e.inherent(0x83); break;
    case Op::LSRA: e.inherent(0x93); break;
    case Op::ASRA: e.inherent(0x99); break;
    case Op::ASLA: e.inherent(0x9C); break;
    case Op::ROLA: e.inherent(0xA0); break;
    case Op::RORA: e.inherent(0x96); break;
    case Op::TSTA: e.inherent(0x90); break;
    case Op::CLRA: e.inherent(0x80); break;
    case Op::ABSA: e.inherent(0xCC); break;
    case Op::INCB: e.inherent(0x8A); break;
    case Op::DECB: e.inherent(0x8D); break;
    case Op::NEGB: e.inherent(0x87); break;
    case Op::COMB: e.inherent(0x84); break;
    case Op::LSRB: e.inherent(0x94); break;
    case Op::ASRB: e.inherent(0x9A); break;
    case Op::ASLB: e.inherent(0x9D); break;
    case Op::ROLB: e.inherent(0xA1); break;
    case Op::RORB: e.inherent(0x97); break;
    case Op::TSTB: e.inherent(0x91); break;
    case Op::ABSB: e.inherent(0xCD); break;
    case Op::NEG_DIR: scratch8(e, 0x88, false); break;
    case Op::COM_DIR: scratch8(e, 0x85, false); break;
    case Op::LSR_DIR: scratch8(e, 0x95, false); break;
    case Op::ROR_DIR: scratch8(e, 0x98, false); break;
    case Op::ASR_EXT: scratch8(e, 0x9B, true); break;
    case Op::ASL_EXT: scratch8(e, 0x9E, true); break;
    case Op::ROL_EXT: scratch8(e, 0xA2, true); break;
    case Op::DEC_DIR: scratch8(e, 0x8E, false); break;
    case Op::INC_EXT: scratch8(e, 0x8B, true); break;
    case Op::TST_DIR: scratch8(e, 0x92, false); break;
    case Op::CLR_EXT: scratch8(e, 0x82, true); break;
    case Op::LSR16: scratch16(e, 0xA3, false); break;
    case Op::ROR16: scratch16(e, 0xA4, false); break;
    case Op::ASR16: scratch16(e, 0xA5, false); break;
    case Op::ASL16: scratch16(e, 0xA6, false); break;
    case Op::ROL16: scratch16(e, 0xA7, false); break;
    case Op::NEG16: scratch16(e, 0xC5, true); break;
    case Op::INC16: scratch16(e, 0xC7, true); break;
    case Op::DEC16: scratch16(e, 0xC9, true); break;
    case Op::TST16: scratch16(e, 0xCB, true); break;
    case Op::CLR16: scratch16(e, 0xC3, true); break;
    case Op::NEGD: e.inherent(0xC4); break;
    case Op::ABSD: e.inherent(0xCE); break;
    case Op::INCD: e.inherent(0xC6); break;
    case Op::DECD: e.inherent(0xC8); break;
    case Op::TSTD: e.inherent(0xCA); break;
    case Op::CLRD: e.inherent(0xC2); break;
    case Op::SEX: e.inherent(0xB2); break;
    case Op::LSRD_0: e.immediate8(0xB8, 0); break;
    case Op::LSRD_1: e.immediate8(0xB8, 1); break;
    case Op::LSRD_16: e.immediate8(0xB8, 16); break;
    case Op::LSRD_17: e.immediate8(0xB8, 17); break;
    case Op::RORD_1: e.immediate8(0xBA, 1); break;
    case Op::RORD_17: e.immediate8(0xBA, 17); break;
    case Op::ASRD_1: e.immediate8(0xBC, 1); break;
    case Op::ASRD_16: e.immediate8(0xBC, 16); break;
    case Op::ASLD_1: e.immediate8(0xBE, 1); break;
    case Op::ASLD_17: e.immediate8(0xBE, 17); break;
    case Op::ROLD_1: e.immediate8(0xC0, 1); break;
    case Op::ROLD_16: e.immediate8(0xC0, 16); break;
    case Op::ROLD_17: e.immediate8(0xC0, 17); break;
    case Op::LSRD_MEM: e.post(0xB9, P::off8(K::U, 7)); break;
    case Op::ROLD_MEM: e.post(0xC1, P::off8(K::U, 7)); break;
    case Op::MULXY: e.inherent(0xB4); break;
    case Op::DIVXB: e.inherent(0xB5); break;
    case Op::MUL: e.inherent(0xB3); break;
    // DAA works from the carries ADDA leaves, so the two run as a pair. Entry 6 adds 0x99 and 0x01
    // to get 0x9A, which DAA turns into 0x00 with carry set.
    case Op::ADDA_DAA: e.post(0x16, P::off8(K::U, 1)); e.inherent(0xB1); break;
    case Op::ABX: e.inherent(0xB0); break;
    case Op::LEAX_A: e.post(0x08, P::acc_a(K::X)); break;
    case Op::LEAX_B: e.post(0x08, P::acc_b(K::X)); break;
    case Op::LEAX_D: e.post(0x08, P::acc_d(K::X)); break;
    case Op::LEAX_OFF8: e.post(0x08, P::off8(K::X, -100)); break;
    case Op::LEAX_OFF16: e.post(0x08, P::off16(K::X, -1000)); break;
    case Op::LEAX_INC2: e.post(0x08, P::inc2(K::X)); break;
    case Op::LEAX_DEC2: e.post(0x08, P::dec2(K::X)); break;
    case Op::LEAY_INC1: e.post(0x09, P::inc1(K::X)); break;
    // PC-relative offsets count from the offset's own address.
    case Op::LEAX_PCR8: e.post(0x08, P::off8(K::PC, 0x30)); return uint16_t(at + 2 + 0x30);
    case Op::LEAX_PCR16: e.post(0x08, P::off16(K::PC, -0x200)); return uint16_t(at + 2 - 0x200);
    // The load takes the 0x5C behind the postbyte as its data and steps PC past it, so execution
    // goes on after that byte.
    case Op::LDA_PCINC: e.post(0x12, KonamiPost{0x70, {0x5C}}); break;
    // Offset 1 reaches the byte after this three-byte instruction, so A receives the opcode of the
    // push that follows.
    case Op::LDA_PCR8: e.post(0x12, P::off8(K::PC, 1)); return uint16_t(at + 3);
    case Op::LDA_B_U: e.post(0x12, P::acc_b(K::U)); break;
    case Op::IND_INC2:
        // Steps through the first two pointers. 0x0300 holds 0x3001, so A gets entry 0's B, 0x00;
        // 0x0302 holds 0x300A, so B gets the high byte of entry 1's X, 0x7F. X ends at 0x0304.
        e.ldx_imm(KCHECK_POINTERS);
        e.post(0x12, P::inc2(K::X).indirect());
        e.post(0x13, P::inc2(K::X).indirect());
        break;
    case Op::IND_EXT: e.post(0x12, P::extended_indirect(KCHECK_POINTERS + 4)); break;
    case Op::IND_DEC2:
        // X drops to 0x0306 before the pointer is read. That word is 0x301C, so D gets entry 3's
        // Y, 0x8000.
        e.ldx_imm(KCHECK_POINTERS + 8);
        e.post(0x41, P::dec2(K::X).indirect());
        break;
    case Op::IND_OFF8:
        e.ldx_imm(KCHECK_POINTERS);
        e.post(0x12, P::off8(K::X, 8).indirect());
        break;
    case Op::IND_B:
        e.ldx_imm(KCHECK_POINTERS);
        // The offset counts bytes, not pointers: 10 selects pointer 5, 0x302E, which is the CC
        // byte of entry 5.
        e.ldb_imm(10);
        e.post(0x12, P::acc_b(K::X).indirect());
        break;
    case Op::IND_DIRECT: e.post(0x12, P::direct_indirect(uint8_t(KCHECK_DIRECT_POINTER & 0xFF))); break;
    case Op::EXG_AB: e.immediate8(0x3E, 0x01); break;
    case Op::TFR_BA: e.immediate8(0x3F, 0x01); break;
    // The low digit is the source and the high digit the destination, as in 0x35 for TFR U,Y
    // further down.
    case Op::TFR_XY: e.immediate8(0x3F, 0x32); break;
    case Op::TFR_INVALID: e.immediate8(0x3F, 0x87); break;  // source code 7
    case Op::EXG_XU: e.immediate8(0x3E, 0x25); break;
    // A and B lie on the stack as one word, high byte first, so X is pulled equal to D.
    case Op::PSHS_PULS: e.pshs(0x06); e.puls(0x10); break;
    case Op::BLKMOV:
        // The mask limits a move to 15 bytes, which ends below the fill area at 0x0510. A count of
        // 31 moves 15 bytes and a count of 16 moves none.
        e.post(0x13, P::off8(K::U, 7));  // LDB 7,U
        e.immediate8(0x25, 0x0F);        // ANDB #15
        e.inherent(0x80);                // CLRA
        // Y must take the entry's address as the source before the pull below replaces U with the
        // count.
        e.immediate8(0x3F, 0x35);        // TFR U,Y
        e.pshs(0x06);
        e.puls(0x40);                    // U = D
        e.ldx_imm(KCHECK_MOVE_TO);
        e.inherent(0xB6);
        // After a move of no bytes, D gets what an earlier entry left here, so the result depends
        // on the order of the table.
        e.post(0x41, P::extended(KCHECK_MOVE_TO));
        break;
    case Op::FILLD:
        e.ldx_imm(KCHECK_FILL_AT);
        e.post(0x13, P::off8(K::U, 7));  // LDB 7,U
        e.immediate8(0x25, 0x07);        // ANDB #7
        e.inherent(0x80);                // CLRA
        // D holds the count but is needed for the fill value, and loading that needs U still on
        // the entry. The count therefore waits on the stack until D is loaded.
        e.pshs(0x06);
        e.post(0x41, P::off8(K::U, 4));  // LDD 4,U
        e.puls(0x40);                    // U = count
        e.inherent(0xD0);
        e.post(0x41, P::extended(KCHECK_FILL_AT));
        break;
    }
    return 0;
}

}  // namespace

KonamiCheckProgram build_konami_check_program(int passes) {
    KonamiCheckProgram p;
    p.passes = passes;
    p.ops = all_ops();
    p.table = make_table();
    // Steps of 9 through 8-byte entries give each pointer a different offset within its entry:
    // 0x3001, 0x300A, 0x3013 and so on up to 0x3040.
    for (int k = 0; k < KCHECK_POINTER_COUNT; k++) p.pointers[k] = uint16_t(KCHECK_TABLE + 9 * k + 1);

    KonamiEmitter e(KCHECK_ORIGIN);
    e.lds_imm(0x0800);
    e.lda_imm(DP);
    // DP is loaded by way of the stack: A is pushed and pulled back as DP. This must precede the
    // direct operands below.
    e.pshs(0x02);
    e.puls(0x08);  // DP
    e.ldd_imm(0);
    e.post(0x58, P::extended(KCHECK_SUM));
    // Passes from 1 to 256 fit the byte counter: 256 is stored as 0, and the first DEC turns that
    // into 0xFF.
    e.lda_imm(uint8_t(passes));
    e.post(0x3A, P::extended(PASS_COUNT));
    uint64_t c0 = e.cycles();
    e.label("outer");
    e.ldd_imm(KCHECK_TABLE);
    e.post(0x58, P::extended(POINTER));
    uint64_t c1 = e.cycles();
    e.label("loop");
    uint64_t folds = 0;
    // U is reloaded from memory for each operation, because some of them, such as EXG_XU and
    // BLKMOV, leave it changed.
    for (Op op : p.ops) {
        // The entry's operands; CC last, through the stack.
        e.post(0x47, P::direct(uint8_t(POINTER & 0xFF)));  // LDU <pointer
        e.post(0x13, P::off8(K::U, 6));                    // LDB 6,U
        e.pshs(0x04);
        e.post(0x41, P::zero(K::U));                       // LDD ,U
        e.post(0x43, P::off8(K::U, 2));                    // LDX 2,U
        e.post(0x45, P::off8(K::U, 4));                    // LDY 4,U
        e.puls(0x01);
        // Pushes one value per operation, so pc_relative and ops share their indexes.
        p.pc_relative.push_back(emit_op(e, op));
        // Fold CC, A, B, X and Y.
        e.pshs(0x37);
        // The push leaves seven bytes with CC lowest, and JSR puts a two-byte return address below
        // them, hence the first byte at 2,S in fold.
        e.jsr("fold");
        e.post(0x0B, P::off8(K::S, 7));  // LEAS 7,S
        folds++;
    }
    e.post(0x41, P::direct(uint8_t(POINTER & 0xFF)));
    e.immediate16(0x54, KCHECK_ENTRY_SIZE);  // ADDD #8
    e.post(0x58, P::direct(uint8_t(POINTER & 0xFF)));
    // The end address is 0x3000 + 8 * 32 = 0x3100, one past the last entry.
    e.immediate16(0x4A, uint16_t(KCHECK_TABLE + KCHECK_ENTRY_SIZE * p.table.size()));
    e.beq("next");
    uint64_t c2 = e.cycles();
    // The unrolled body is much longer than a short branch can reach, so the loop closes with an
    // absolute jump that BEQ skips.
    e.jmp("loop");
    uint64_t c3 = e.cycles();
    e.label("next");
    e.post(0x8E, P::extended(PASS_COUNT));  // DEC
    e.beq("done");
    uint64_t c4 = e.cycles();
    e.jmp("outer");
    uint64_t c5 = e.cycles();
    e.label("done");
    e.bra("done");
    // Read after the closing branch, so that the endless branch counts in none of the figures.
    uint64_t c6 = e.cycles();
    // fold: checksum = rotl16(checksum + byte) for the seven bytes at 2,S..8,S.
    e.label("fold");
    e.post(0x41, P::extended(KCHECK_SUM));
    for (int k = 2; k <= 8; k++) {
        // With D = 0x80F0 and a byte of 0x20, ADDB and ADCA give 0x8110. ASLB and ROLA shift that
        // to 0x0220 with the top bit in carry, and ADCB puts it back as bit 0: 0x0221. A carry out
        // of the 16-bit sum is dropped.
        e.post(0x17, P::off8(K::S, k));  // ADDB k,S
        e.immediate8(0x18, 0);           // ADCA #0
        e.inherent(0x9D);                // ASLB
        e.inherent(0xA0);                // ROLA
        e.immediate8(0x19, 0);           // ADCB #0
    }
    e.post(0x58, P::extended(KCHECK_SUM));
    e.rts();
    uint64_t c7 = e.cycles();

    p.image = e.image();
    p.done = e.address_of("done");
    // A run up to done costs start + passes * (pass_head + 32 * (entry + folds_per_entry * fold) +
    // 31 * entry_jump + pass_tail) + (passes - 1) * pass_jump, plus the elements of block moves
    // and fills.
    p.cycles = {c0, c1 - c0, c2 - c1, c3 - c2, c4 - c3, c5 - c4, c7 - c6, folds};
    return p;
}

void load_konami_check_program(const KonamiCheckProgram& p, uint8_t* memory) {
    // The caller's buffer must hold the full 0x10000 bytes. Clearing comes first, as the emitted
    // code also reads places that nothing below fills.
    std::memset(memory, 0, 0x10000);
    std::memcpy(memory + KCHECK_ORIGIN, p.image.data(), p.image.size());
    for (size_t i = 0; i < p.table.size(); i++) {
        // The offsets must match those in the emitted code, such as CC at 6,U and the count at
        // 7,U. Words are split by hand, high byte first, whatever the host's byte order.
        uint8_t* t = memory + KCHECK_TABLE + KCHECK_ENTRY_SIZE * i;
        const KonamiCheckEntry& e = p.table[i];
        const uint8_t bytes[KCHECK_ENTRY_SIZE] = {e.a, e.b, uint8_t(e.x >> 8), uint8_t(e.x), uint8_t(e.y >> 8),
                                                  uint8_t(e.y), e.cc, e.count};
        std::memcpy(t, bytes, sizeof bytes);
    }
    for (int k = 0; k < KCHECK_POINTER_COUNT; k++) {
        memory[KCHECK_POINTERS + 2 * k] = uint8_t(p.pointers[k] >> 8);
        memory[KCHECK_POINTERS + 2 * k + 1] = uint8_t(p.pointers[k]);
    }
    // 0x3025 is the low byte of entry 4's Y, which IND_DIRECT loads.
    const uint16_t direct_target = KCHECK_TABLE + 0x25;
    memory[KCHECK_DIRECT_POINTER] = uint8_t(direct_target >> 8);
    memory[KCHECK_DIRECT_POINTER + 1] = uint8_t(direct_target);
    memory[0xFFFE] = uint8_t(KCHECK_ORIGIN >> 8);
    memory[0xFFFF] = uint8_t(KCHECK_ORIGIN & 0xFF);
}

}  // namespace vt
