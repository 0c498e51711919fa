// The results and status bits a real chip of the family recorded for 41
// short routines over 16 operand pairs, run again on the TMS9900 build: the
// same loop, the same routines, compared record by record.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tms9900_machine.h"

using namespace t99test;
using namespace vt;

namespace {

// Assembles the routines and a driver into memory, runs the driver until it jumps to itself, and
// compares the results it stored with the capture file. The driver takes routine addresses from
// the table at ROUT and operand pairs from DATA, and stores four words per call: R1, R2, R3 and
// the status. Results are ordered by routine, then pair, then word, so the emitted order must stay
// that of the capture.
constexpr uint16_t DATA = 0x1000, DEND = DATA + 64, ROUT = 0x1100, RESULTS = 0x2000;
constexpr int ROUTINES = 41;

// Emits routine `i` at the emitter's address.
void routine(Tms9900Emitter& e, int i) {
    switch (i) {
    case 0: e.a(R(1), R(2)); break;
    case 1: e.s(R(1), R(2)); break;
    case 2: e.soc(R(1), R(2)); break;
    case 3: e.szc(R(1), R(2)); break;
    // DIV and MPY use R2 and R3 as a 32-bit pair: R3, cleared by the driver, is the low half of
    // the dividend and receives the remainder or the low half of the product.
    case 4: e.div(R(1), 2); break;
    case 5: e.mpy(R(1), 2); break;
    case 6: e.c(R(1), R(2)); break;
    case 7: e.neg(R(2)); break;
    case 8: e.srl(2, 1); break;
    case 9: e.andi(2, 0x8001); break;
    case 10: e.cb(R(1), R(2)); break;
    case 11: e.sb(R(1), R(2)); break;
    case 12: e.ab(R(1), R(2)); break;
    case 13: e.xor_(R(1), 2); break;
    case 14: e.inc(R(2)); break;
    case 15: e.dec(R(2)); break;
    case 16: e.sla(2, 1); break;
    case 17: e.sra(2, 1); break;
    case 18: e.src(2, 1); break;
    case 19: e.li(0, 3), e.src(2, 0); break;
    case 20: e.mov(R(1), R(2)); break;
    case 21: e.movb(R(1), R(2)); break;
    case 22: e.socb(R(1), R(2)); break;
    case 23: e.szcb(R(1), R(2)); break;
    case 24: e.abs(R(2)); break;
    case 25:
        // The jump skips the second LI when R1 is greater than zero as a signed number. X then
        // runs NEG R2 (0x0502), and otherwise INCT R2 (0x05C2).
        e.li(3, 0x0502), e.ci(1, 0), e.jump(0x1500, 2), e.li(3, 0x05C2), e.x(R(3));
        break;
    case 26: e.coc(R(1), 2); break;
    case 27: e.czc(R(1), 2); break;
    case 28: e.swpb(R(2)); break;
    // The second operation changes the status, so that of the first is kept in R3, cut to its six
    // top bits.
    case 29: e.ci(1, 0), e.stst(3), e.andi(3, 0xFC00), e.ori(2, 0); break;
    case 30: e.clr(R(1)), e.stst(3), e.andi(3, 0xFC00), e.seto(R(2)); break;
    case 31: e.inct(R(1)), e.stst(3), e.andi(3, 0xFC00), e.dect(R(2)); break;
    case 40: e.inv(R(2)); break;
    default: {
        // 32-39: STCR and LDCR of 3, 8, 16 and 1 bits.
        static const uint16_t counts[] = {3, 8, 0, 1};
        int k = (i - 32) / 2;
        if (i % 2 == 0) e.li(12, 6), e.stcr(R(2), counts[k]);
        else e.li(12, 0x24), e.ldcr(R(2), counts[k]);
        break;
    }
    }
    e.rt();
}

// STCR stores what the CRU inputs supply, which depends on the attached hardware, so these results
// are not compared.
bool is_stcr(int i) { return i >= 32 && i <= 38 && i % 2 == 0; }

std::vector<uint8_t> read_capture() {
    std::ifstream f(std::string(VORN_TESTDATA_DIR) + "/tms9900/tms99105-read.bin", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

TEST(Tms9900Capture, RoutinesMatchTheRealChip) {
    std::vector<uint8_t> capture = read_capture();
    ASSERT_EQ(capture.size(), 8192u) << "the capture file is missing";
    T99Machine m;
    static const uint16_t pairs[16][2] = {{1, 2},       {0x7FFF, 1},     {0x8000, 0x7FFF}, {0x7FFF, 0x8000},
                                          {0xFFFF, 0x8000}, {0x8000, 0xFFFF}, {0x8000, 0x8000}, {0, 0x8000},
                                          {200, 400},   {400, 200},      {0, 400},         {400, 0},
                                          {1000, 10},   {10, 1000},      {0x9000, 100},    {100, 0x9000}};
    for (int i = 0; i < 16; i++) m.poke16(uint16_t(DATA + 4 * i), pairs[i][0]), m.poke16(uint16_t(DATA + 4 * i + 2), pairs[i][1]);
    auto rt = m.at(0x1200);
    for (int i = 0; i < ROUTINES; i++) {
        // The address is recorded before the routine is emitted, while the emitter still points at
        // its start.
        m.poke16(uint16_t(ROUT + 2 * i), rt.pc());
        routine(rt, i);
    }
    const uint16_t ROUT_END = ROUT + 2 * ROUTINES;

    auto e = m.at(0x0100);
    e.li(5, RESULTS);
    e.li(7, ROUT);
    uint16_t run_test = e.pc();
    e.mov(INC(7), R(8));
    e.li(6, DATA);
    uint16_t loop = e.pc();
    // BL leaves the return address in R11 and the driver keeps its pointers in R5 to R8, so a
    // routine must leave these registers alone.
    e.mov(INC(6), R(1)), e.mov(INC(6), R(2)), e.clr(R(3)), e.bl(IND(8));
    e.mov(R(1), INC(5)), e.mov(R(2), INC(5)), e.mov(R(3), INC(5));
    // R3 is stored before STST overwrites it. The word MOVs have set the comparison bits by then,
    // so those describe R3, while carry, overflow and parity are still the routine's.
    e.stst(3), e.andi(3, 0xFC00), e.mov(R(3), INC(5));
    e.ci(6, DEND), e.jump_to(0x1600, loop);
    e.ci(7, ROUT_END), e.jump_to(0x1600, run_test);
    e.c(SYM(DATA), SYM(DATA + 2)), e.stst(3), e.andi(3, 0xFC00), e.mov(R(3), INC(5));
    e.cb(SYM(DATA + 8), SYM(DATA + 10)), e.stst(3), e.andi(3, 0xFC00), e.mov(R(3), INC(5));
    e.li(6, DATA);
    // The subtraction leaves 1 - 0x7FFF = 0x8002 in the second word. The status then replaces the
    // first word, and INCT steps over the difference to keep it.
    e.mov(SYM(DATA + 4), IDX(0, 5)), e.mov(SYM(DATA + 6), IDX(2, 5)), e.s(IDX(0, 5), IDX(2, 5));
    e.stst(3), e.andi(3, 0xFC00), e.mov(R(3), INC(5)), e.inct(R(5));
    e.li(3, 0x1234);
    for (int i = 0; i < 4; i++) e.mov(R(3), INC(5));
    uint16_t done = e.pc();
    e.jump(0x1000, -1);

    for (int slice = 0; slice < 1000 && m.pc() != done; slice++) m.run(10000);
    ASSERT_EQ(m.pc(), done);
    // The end marker shows the whole program ran.
    ASSERT_EQ(m.peek16(RESULTS + 0x1488), 0x1234);

    auto word = [](const uint8_t* p, int i) { return uint16_t((p[2 * i] << 8) | p[2 * i + 1]); };
    std::vector<uint8_t> got(8192);
    for (int i = 0; i < 8192; i++) got[i] = m.peek8(uint16_t(RESULTS + i));
    int mismatches = 0;
    for (int i = 0; i < ROUTINES; i++) {
        if (is_stcr(i)) continue;
        for (int p = 0; p < 16; p++) {
            int at = (i * 16 + p) * 4;
            for (int k = 0; k < 4; k++) {
                uint16_t want = word(capture.data(), at + k), have = word(got.data(), at + k);
                // Only the first 40 differences are reported.
                if (want != have && mismatches++ < 40)
                    ADD_FAILURE() << "routine " << i << " pair " << p << " word " << k << ": chip " << std::hex
                                  << want << " core " << have;
            }
        }
    }
    for (int k = ROUTINES * 16 * 4; k < ROUTINES * 16 * 4 + 8; k++)
        EXPECT_EQ(word(got.data(), k), word(capture.data(), k)) << "word " << k;
}
