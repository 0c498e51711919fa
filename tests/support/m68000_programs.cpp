// The two synthetic checksum programs (m68000_boot.h), apart from the boot
// program so that the benchmark can build them without the test runner.
#include "m68000_boot.h"

namespace vt {

using E = M68kEmitter;

uint8_t checksum_source_byte(uint32_t offset) { return uint8_t(offset & 1 ? (offset - 1) * 7 : offset); }

void emit_integer_program(E& e, const M68kChecksumAreas& a, const std::string& p) {
    // Block copy: 64 longs from src to dst.
    e.movea(E::L, E::imm(a.src), 0);
    e.movea(E::L, E::imm(a.dst), 1);
    e.moveq(63, 7);
    e.label(p + "copy");
    e.move(E::L, E::postinc(0), E::postinc(1));
    e.dbra(7, p + "copy");
    // Checksum of the 128 words copied.
    e.movea(E::L, E::imm(a.dst), 0);
    e.moveq(0, 0);
    e.move(E::W, E::imm(127), E::d(7));
    e.label(p + "sum");
    e.add(E::W, E::postinc(0), 0);
    e.eor(E::W, 7, E::d(0));
    e.dbra(7, p + "sum");
    e.move(E::W, E::d(0), E::absl(a.out));
    // Search for a word that is not there.
    e.movea(E::L, E::imm(a.src), 0);
    e.move(E::W, E::imm(0xFFFF), E::d(1));
    e.moveq(63, 7);
    e.label(p + "find");
    e.cmp(E::W, E::postinc(0), 1);
    e.bcc(E::EQ, p + "found");
    e.dbra(7, p + "find");
    e.label(p + "found");
    // A chain of three calls.
    e.jsr(E::absl(p + "f1"));
}

void emit_integer_subroutines(E& e, const std::string& p) {
    e.label(p + "f1");
    e.addq(E::L, 1, E::d(2));
    e.jsr(E::absl(p + "f2"));
    e.rts();
    e.label(p + "f2");
    e.addq(E::L, 1, E::d(3));
    e.jsr(E::absl(p + "f3"));
    e.rts();
    e.label(p + "f3");
    e.addq(E::W, 1, E::d(4));
    e.rts();
}

void emit_rest_program(E& e, const M68kChecksumAreas& a, const std::string& p) {
    // Shift-and-add: D3 = D1 * D2 over the 16 bits of D2.
    e.move(E::L, E::imm(0x1234), E::d(1));
    e.move(E::W, E::imm(0x5679), E::d(2));
    e.moveq(0, 3);
    e.moveq(15, 7);
    e.label(p + "mul");
    e.lsr(E::W, 1, 2);
    e.bcc(E::CC, p + "zero");
    e.add(E::L, E::d(1), 3);
    e.label(p + "zero");
    e.lsl(E::L, 1, 1);
    e.dbra(7, p + "mul");
    // The same product by MULU, then a quotient and remainder by DIVU.
    e.move(E::W, E::imm(0x1234), E::d(0));
    e.mulu(E::imm(0x5679), 0);
    e.divu(E::imm(1000), 0);
    // A flag byte: test each bit, set those that are clear.
    e.lea(E::absl(a.out), 0);
    e.clr(E::B, E::ind(0));
    e.moveq(7, 7);
    e.label(p + "bits");
    e.bit_reg(E::BTST, 7, E::ind(0));
    e.bcc(E::NE, p + "next");
    e.bit_reg(E::BSET, 7, E::ind(0));
    e.label(p + "next");
    e.dbra(7, p + "bits");
    e.btst(7, E::ind(0));
    // A BCD counter.
    e.moveq(1, 5);
    e.andi_ccr(0xEF);
    e.abcd(5, 6);
    // MOVEM around a chain of calls.
    e.jsr(E::absl(p + "f1"));
}

void emit_rest_subroutines(E& e, const std::string& p) {
    e.label(p + "f1");
    e.movem_store(E::L, 0x030F, E::predec(7));  // D0-D3, A0, A1
    e.moveq(3, 0);
    e.jsr(E::absl(p + "f2"));
    e.movem_load(E::L, 0x030F, E::postinc(7));
    e.rts();
    e.label(p + "f2");
    e.movem_store(E::L, 0x0003, E::predec(7));  // D0, D1
    e.asl(E::L, 2, 0);
    e.movem_load(E::L, 0x0003, E::postinc(7));
    e.rts();
}

}  // namespace vt
