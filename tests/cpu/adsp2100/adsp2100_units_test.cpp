// The ADSP-2100's computational units: every ALU, multiplier and shifter
// code over a table of operands, with the flags, AR saturation and the AV
// latch.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "adsp2100_machine.h"

using namespace adsptest;
using namespace vt::adsp;
using E = vt::Adsp2100Emitter;

namespace {

// Runs single instructions, or short programs, on an emulated ADSP-2100 and compares the registers
// and ASTAT with hand-worked values. The ALU, multiplier, shifter and condition tests walk tables:
// a row presets the operands, old results, flags and mode bits, executes one instruction, then
// checks results and flags. Those rows get a fresh machine, so nothing leaks from one to the next.
// The division and counter tests instead run several instructions on one machine, because the
// state carried between the steps is what they check.
constexpr uint8_t AZ = ADSP_AZ, AN = ADSP_AN, AV_ = ADSP_AV, AC_ = ADSP_AC, AS = ADSP_AS, MV_ = ADSP_MV,
                  SS = ADSP_SS;

// An ALU operation to AR (AF when to_af) on AX0 and AY0 (or the zero Y, or AF).
struct AluCase {
    const char* name;
    // The code is the ALU function number, 0 to 15 across the table. The y field picks the second
    // operand, so ay0 has no effect in rows that use the zero Y or AF.
    uint32_t code, y;
    uint16_t ax0, ay0, af;
    // Both are loaded before the step. In mstat, 4 turns on the AV latch, 8 turns on AR
    // saturation, and 12 turns on both.
    uint8_t astat, mstat;
    bool to_af;
    uint16_t want;
    uint8_t want_astat;
};

TEST(Adsp2100Alu, EveryCodeAndItsFlags) {
    // Flags describe the raw sum, not the saturated one: 0x7FFF + 1 gives 0x8000, so AN and AV are
    // set although AR reads 0x7FFF. The carry shows which way to saturate: with AV and no AC the
    // result is 0x7FFF, with both (0x8000 + 0xFFFF) it is 0x8000. This is why 1 + 1 under a
    // latched AV also reads 0x7FFF. In the X - Y and Y - X rows AC means no borrow: 5 - 3 sets it,
    // 3 - 5 does not. The first row starts from ASTAT 0xFF to show that the upper four bits
    // survive while the lower four are rewritten.
    const AluCase cases[] = {
        {"Y passes and keeps AS..SS", 0, Y0, 0, 0x8000, 0, 0xFF, 0, false, 0x8000, 0xF0 | AN},
        {"Y + 1 of 0x7FFF overflows", 1, Y0, 0, 0x7FFF, 0, 0, 0, false, 0x8000, AN | AV_},
        {"Y + 1 of 0xFFFF carries", 1, Y0, 0, 0xFFFF, 0, 0, 0, false, 0, AZ | AC_},
        {"X + Y + C of 0xFFFF, 0xFFFF, 1", 2, Y0, 0xFFFF, 0xFFFF, 0, AC_, 0, false, 0xFFFF, AN | AC_},
        {"X + Y + C overflow", 2, Y0, 0x7FFF, 0, 0, AC_, 0, false, 0x8000, AN | AV_},
        {"X + Y 0x7FFF + 1", 3, Y0, 0x7FFF, 1, 0, 0, 0, false, 0x8000, AN | AV_},
        {"X + Y 0x7FFF + 1 saturates", 3, Y0, 0x7FFF, 1, 0, 0, 8, false, 0x7FFF, AN | AV_},
        {"X + Y negative overflow saturates low", 3, Y0, 0x8000, 0xFFFF, 0, 0, 8, false, 0x8000, AV_ | AC_},
        {"X + Y 0xFFFF + 1", 3, Y0, 0xFFFF, 1, 0, 0, 0, false, 0, AZ | AC_},
        {"X + 0", 3, YZERO, 0x1234, 0xFFFF, 0, 0, 0, false, 0x1234, 0},
        {"X + AF", 3, YF, 0x1000, 0, 0x0234, 0, 0, false, 0x1234, 0},
        {"X + Y to AF is not saturated", 3, Y0, 0x7FFF, 1, 0, 0, 8, true, 0x8000, AN | AV_},
        {"NOT Y", 4, Y0, 0, 0x00FF, 0, 0, 0, false, 0xFF00, AN},
        {"-Y of 0x8000", 5, Y0, 0, 0x8000, 0, 0, 0, false, 0x8000, AN | AV_},
        {"-Y of 0", 5, Y0, 0, 0, 0, 0, 0, false, 0, AZ | AC_},
        {"-Y of 1", 5, Y0, 0, 1, 0, 0, 0, false, 0xFFFF, AN},
        {"X - Y + C - 1 with C", 6, Y0, 5, 3, 0, AC_, 0, false, 2, AC_},
        {"X - Y + C - 1 without C", 6, Y0, 5, 3, 0, 0, 0, false, 1, AC_},
        {"X - Y + C - 1 borrow", 6, Y0, 0, 0, 0, 0, 0, false, 0xFFFF, AN},
        {"X - Y + C - 1 of 1, -1, 0 is no overflow", 6, Y0, 1, 0xFFFF, 0, 0, 0, false, 1, 0},
        {"X - Y + C - 1 overflow", 6, Y0, 0x8000, 1, 0, AC_, 0, false, 0x7FFF, AV_ | AC_},
        {"X - Y equal", 7, Y0, 5, 5, 0, 0, 0, false, 0, AZ | AC_},
        {"X - Y borrow", 7, Y0, 3, 5, 0, 0, 0, false, 0xFFFE, AN},
        {"X - Y overflow", 7, Y0, 0, 0x8000, 0, 0, 0, false, 0x8000, AN | AV_},
        {"Y - 1 of 0", 8, Y0, 0, 0, 0, 0, 0, false, 0xFFFF, AN | AC_},
        {"Y - 1 of 0x8000", 8, Y0, 0, 0x8000, 0, 0, 0, false, 0x7FFF, AV_},
        {"Y - X borrow", 9, Y0, 5, 3, 0, 0, 0, false, 0xFFFE, AN},
        {"Y - X", 9, Y0, 3, 5, 0, 0, 0, false, 2, AC_},
        {"Y - X + C - 1", 10, Y0, 3, 5, 0, 0, 0, false, 1, AC_},
        {"Y - X + C - 1 of -1, 1, 0 is no overflow", 10, Y0, 0xFFFF, 1, 0, 0, 0, false, 1, 0},
        {"NOT X", 11, Y0, 0x1234, 0, 0, 0, 0, false, 0xEDCB, AN},
        {"AND", 12, Y0, 0xF0F0, 0x0FF0, 0, AC_, 0, false, 0x00F0, 0},
        {"OR", 13, Y0, 0xF0F0, 0x0FF0, 0, 0, 0, false, 0xFFF0, AN},
        {"XOR of equal values", 14, Y0, 0x1234, 0x1234, 0, 0, 0, false, 0, AZ},
        {"ABS of 0x8000", 15, Y0, 0x8000, 0, 0, AZ | AC_, 0, false, 0x8000, AN | AV_ | AS},
        {"ABS of -5", 15, Y0, 0xFFFB, 0, 0, AN, 0, false, 5, AS},
        {"ABS of 0", 15, Y0, 0, 0, 0, AS, 0, false, 0, AZ},
        {"ABS of 7", 15, Y0, 7, 0, 0, 0, 0, false, 7, 0},
        {"AV latch keeps AV", 3, Y0, 1, 1, 0, AV_, 4, false, 2, AV_},
        {"AV latch with saturation saturates later results", 3, Y0, 1, 1, 0, AV_, 12, false, 0x7FFF, AV_},
    };
    for (const AluCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdspMachine m;
        E e;
        e.alu(c.code, X0, c.y, ALWAYS, c.to_af);
        m.load_image(e);
        m.set(ADSP2100_AX0, c.ax0);
        m.set(ADSP2100_AY0, c.ay0);
        m.set(ADSP2100_AF, c.af);
        m.set(ADSP2100_ASTAT, c.astat);
        m.set(ADSP2100_MSTAT, c.mstat);
        // A marker value: rows that write AF check that AR still holds it, which proves that the
        // result went to one destination only.
        m.set(ADSP2100_AR, 0x5555);
        EXPECT_EQ(m.step(), 1);
        EXPECT_EQ(m.reg(c.to_af ? ADSP2100_AF : ADSP2100_AR), c.want);
        if (c.to_af) {
            EXPECT_EQ(m.reg(ADSP2100_AR), 0x5555u);
        }
        EXPECT_EQ(m.reg(ADSP2100_ASTAT), c.want_astat);
    }
}

TEST(Adsp2100Alu, DivisionStepsGiveTheQuotient) {
    // DIVS then fifteen DIVQ divide the 1.31 fraction in AF:AY0 by the 1.15
    // fraction in AX0 and leave a 1.15 quotient in AY0: as integers, the
    // dividend over twice the divisor.
    AdspMachine m;
    E e;
    e.w(0x060000 | E::alu_f(0, X0, YF));  // DIVS AF, AX0
    // The first step settles the quotient's sign and the fifteen after it yield one bit apiece,
    // sixteen in all. The bits move into AY0 as the low half of the dividend moves out.
    for (int i = 0; i < 15; i++) e.w(0x070000 | E::alu_f(0, X0, 0));
    m.load_image(e);
    const struct {
        int32_t dividend;
        int16_t divisor;
    } cases[] = {{0x08000000, 0x4000}, {0x00123456, 0x1234}, {-0x00123456, 0x1234}, {0x00123456, -0x1234}};
    for (const auto& c : cases) {
        // One machine serves the whole table, so the PC goes back to the start of the sixteen
        // instructions for each pair. The registers must be reloaded as well, since a pass
        // consumes AF and AY0.
        m.cpu->set_pc(4);
        // The dividend is split over two registers: 0x00123456 becomes AF 0x0012 and AY0 0x3456,
        // and its negative 0xFFEDCBAA becomes 0xFFED and 0xCBAA.
        m.set(ADSP2100_AF, uint16_t(c.dividend >> 16));
        m.set(ADSP2100_AY0, uint16_t(c.dividend));
        m.set(ADSP2100_AX0, uint16_t(c.divisor));
        m.run(16);
        // The doubling comes from the fraction formats: 0x08000000 over 2 x 0x4000 is 0x1000, and
        // 0x00123456 over 2 x 0x1234 is 128. C++ division truncates toward zero, so the negative
        // pairs give -128 here.
        const int32_t q = c.dividend / (2 * c.divisor);
        // Without the sign correction a program adds, negative quotients
        // come out one below: within one of the exact quotient.
        const int32_t got = int16_t(m.reg(ADSP2100_AY0));
        EXPECT_LE(std::abs(got - q), 1) << c.dividend << " / " << c.divisor;
    }
}

// A multiplier operation on MX0 and MY0 (or MF) with MR preset.
struct MacCase {
    const char* name;
    uint32_t code;
    bool to_mf;
    uint16_t mx0, my0;
    // The presets are listed from the high part down, so a row reads like the 40-bit MR value.
    // They matter to the accumulating codes and to rows which must leave MR alone.
    uint16_t mr2, mr1, mr0;
    uint8_t astat;
    uint16_t want_mr2, want_mr1, want_mr0, want_mf;
    uint8_t want_astat;
};

TEST(Adsp2100Mac, EveryCode) {
    // Products are fractional, so they are shifted left by one: 2 x 3 adds 12, and MR 1 becomes
    // 13. Rounding adds 0x8000 and leaves the low word as it falls: 0x1234 x 0x5678 is 0x0C4C00C0
    // and reads 0x0C4C80C0. An exact half goes to the even neighbour: 0x4000 x 3 is 0x18000, which
    // becomes 0x20000, while 0x4000 x 1 is 0x8000, which becomes 0x10000 and then has bit 16
    // cleared, leaving 0. MV reports a result that no longer fits in 32 signed bits, as when
    // 0x80:00000001 less 2 gives 0x7F:FFFFFFFF.
    const MacCase cases[] = {
        {"SS 0x8000 squared", 4, false, 0x8000, 0x8000, 0, 0, 0, MV_, 0xFFFF, 0x8000, 0, 0, 0},
        {"RND of an exact half rounds to even (up)", 1, false, 0x4000, 3, 0, 0, 0, 0, 0, 2, 0, 0, 0},
        {"RND of an exact half rounds to even (down)", 1, false, 0x4000, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"RND below a half", 1, false, 0x1234, 0x5678, 0, 0, 0, 0, 0, 0x0C4C, 0x80C0, 0, 0},
        {"RND above a half", 1, false, 0x1234, 0x7FFF, 0, 0, 0, 0, 0, 0x1234, 0x5B98, 0, 0},
        // MR2 is eight bits, read sign-extended: bit 39 set reads as 0xFF80.
        {"MR + X x Y (RND) overflows into MR2", 2, false, 0x7FFF, 0x7FFF, 0x007F, 0xFFFF, 0, 0, 0xFF80, 0x7FFD,
         0x8002, 0, MV_},
        {"MR - X x Y leaves MR2 sign-extended", 12, false, 0x0001, 0x0001, 0xFF80, 0, 1, 0, 0x007F, 0xFFFF,
         0xFFFF, 0, MV_},
        {"MR - X x Y (RND)", 3, false, 0x4000, 0x4000, 0, 0x4000, 0, 0, 0, 0x2000, 0x8000, 0, 0},
        {"SU", 5, false, 0xFFFF, 0xFFFF, 0, 0, 0, 0, 0xFFFF, 0xFFFE, 0x0002, 0, 0},
        {"US", 6, false, 0xFFFF, 0xFFFF, 0, 0, 0, 0, 0xFFFF, 0xFFFE, 0x0002, 0, 0},
        {"UU sets MV", 7, false, 0xFFFF, 0xFFFF, 0, 0, 0, 0, 0, 0xFFFC, 0x0002, 0, MV_},
        {"MR + SS", 8, false, 0x0002, 0x0003, 0, 0, 1, 0, 0, 0, 13, 0, 0},
        {"MR + UU", 11, false, 2, 3, 0xFFFF, 0xFFFF, 0xFFFF, 0, 0, 0, 11, 0, 0},
        {"MR - SS goes negative", 12, false, 0x4000, 0x4000, 0, 0, 0, 0, 0xFFFF, 0xE000, 0, 0, 0},
        {"MR - SU", 13, false, 1, 0xFFFF, 0, 0, 0, 0, 0xFFFF, 0xFFFE, 0x0002, 0, 0},
        {"code 0 changes nothing, not even MV", 0, false, 0x7FFF, 0x7FFF, 1, 2, 3, MV_, 1, 2, 3, 0, MV_},
        {"to MF leaves MR and MV", 4, true, 0x4000, 0x4000, 1, 2, 3, MV_, 1, 2, 3, 0x2000, MV_},
    };
    for (const MacCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdspMachine m;
        E e;
        e.mac(c.code, X0, Y0, ALWAYS, c.to_mf);
        m.load_image(e);
        m.set(ADSP2100_MX0, c.mx0);
        m.set(ADSP2100_MY0, c.my0);
        m.set(ADSP2100_MR0, c.mr0);
        m.set(ADSP2100_MR1, c.mr1);
        // MR2 is written after MR1 because on this processor a load of MR1 sign-extends into MR2,
        // so the other order could lose the preset.
        m.set(ADSP2100_MR2, c.mr2);
        m.set(ADSP2100_ASTAT, c.astat);
        // Rows that target MR expect MF to stay 0, so a stray write to the feedback register shows
        // up.
        m.set(ADSP2100_MF, 0);
        m.step();
        EXPECT_EQ(m.reg(ADSP2100_MR2), c.want_mr2);
        EXPECT_EQ(m.reg(ADSP2100_MR1), c.want_mr1);
        EXPECT_EQ(m.reg(ADSP2100_MR0), c.want_mr0);
        EXPECT_EQ(m.reg(ADSP2100_MF), c.want_mf);
        EXPECT_EQ(m.reg(ADSP2100_ASTAT), c.want_astat);
    }
}

// Saturation acts only when MV is set, and bit 7 of MR2, the sign of the 40-bit value, picks the
// limit. 0x40 has it clear and gives 0x7FFFFFFF, 0x80 has it set and gives 0x80000000 with MR2 all
// ones. With MV clear the preset 0x40:12345678 comes back unchanged. MV itself is left as it was
// in all three rows.
TEST(Adsp2100Mac, SatMr) {
    const struct {
        uint16_t mr2;
        uint8_t astat;
        uint16_t want2, want1, want0;
    } cases[] = {{0x0040, MV_, 0, 0x7FFF, 0xFFFF}, {0x0080, MV_, 0xFFFF, 0x8000, 0}, {0x0040, 0, 0x0040, 0x1234, 0x5678}};
    for (const auto& c : cases) {
        AdspMachine m;
        m.words({0x050000});
        m.set(ADSP2100_MR0, 0x5678);
        m.set(ADSP2100_MR1, 0x1234);
        m.set(ADSP2100_MR2, c.mr2);
        m.set(ADSP2100_ASTAT, c.astat);
        m.step();
        EXPECT_EQ(m.reg(ADSP2100_MR2), c.want2);
        EXPECT_EQ(m.reg(ADSP2100_MR1), c.want1);
        EXPECT_EQ(m.reg(ADSP2100_MR0), c.want0);
        EXPECT_EQ(m.reg(ADSP2100_ASTAT), c.astat);
    }
}

// A shifter operation on SI with SE, SB and SR preset.
struct ShiftCase {
    const char* name;
    uint32_t word;
    uint16_t si, se, sb;
    // SR is given as one 32-bit value with SR1 in the upper half. The OR forms merge into it, the
    // plain shifts replace it, and the exponent codes must leave it alone.
    uint32_t sr;
    uint8_t astat;
    uint32_t want_sr;
    uint16_t want_se, want_sb;
    uint8_t want_astat;
};

TEST(Adsp2100Shifter, EveryCode) {
    auto sh = [](uint32_t sf) { return 0x0E000F | (sf << 11); };  // SI, always
    // The count is cut to the eight bits of its field, so -4 is stored as 0xFC. These forms take
    // the count from the instruction: one row presets SE to 7 and still shifts by -4.
    auto imm = [](uint32_t sf, int n) { return 0x0F0000 | (sf << 11) | (uint32_t(n) & 0xFF); };
    // HI places SI in the upper half of the field, LO in the lower. LSHIFT and ASHIFT go left for
    // positive counts: 0x12340000 by -4 is 0x01234000. NORM takes the opposite sign: -3 shifts
    // left to 0x91A00000, and 3 shifts right with AC filling the top, 0xE2468000. EXP (HI) gives
    // minus the number of redundant sign bits: 0x0100 has seven leading zeros, one of them the
    // sign, hence -6 or 0xFFFA. EXP (LO) goes on counting only from SE -15: 0x00FF adds eight
    // zeros, giving -23 or 0xFFE9.
    const ShiftCase cases[] = {
        // Counts that move the input out of the 32-bit field leave zeros (or
        // sign bits, or AC for NORM (HI)); they do not wrap round.
        {"LSHIFT (HI) by -32 is off-scale right", sh(0), 0x1234, 0xFFE0, 0, 0, 0, 0, 0xFFE0, 0, 0},
        {"LSHIFT (HI) by 40 is off-scale left", sh(0), 0x1234, 40, 0, 0, 0, 0, 40, 0, 0},
        {"LSHIFT (LO) by 32 is off-scale left", sh(2), 0x1234, 32, 0, 0, 0, 0, 32, 0, 0},
        {"ASHIFT (HI) by -40 fills with the sign", sh(4), 0x8000, 0xFFD8, 0, 0, 0, 0xFFFFFFFF, 0xFFD8, 0, 0},
        {"ASHIFT (LO) by 127 is off-scale left", sh(6), 0x0001, 0x7F, 0, 0, 0, 0, 0x7F, 0, 0},
        {"NORM (HI) by -32 is off-scale left", sh(8), 0x0001, 0xFFE0, 0, 0, 0, 0, 0xFFE0, 0, 0},
        {"NORM (HI) by 40 fills with AC", sh(8), 0x1234, 40, 0, 0, AC_, 0xFFFFFFFF, 40, 0, AC_},
        {"NORM (LO) by 32 is off-scale right", sh(10), 0xFFFF, 32, 0, 0, 0, 0, 32, 0, 0},
        {"LSHIFT (HI) by -4", sh(0), 0x1234, 0xFFFC, 0, 0, 0, 0x01234000, 0xFFFC, 0, 0},
        {"LSHIFT (HI, OR)", sh(1), 0x1234, 0, 0, 0x0000FFFF, 0, 0x1234FFFF, 0, 0, 0},
        {"LSHIFT (LO) by 4", sh(2), 0x8234, 4, 0, 0xFFFFFFFF, 0, 0x00082340, 4, 0, 0},
        {"LSHIFT (LO, OR)", sh(3), 0x0001, 0, 0, 0x00010000, 0, 0x00010001, 0, 0, 0},
        {"ASHIFT (HI) by -4 keeps the sign", sh(4), 0x8000, 0xFFFC, 0, 0, 0, 0xF8000000, 0xFFFC, 0, 0},
        {"ASHIFT (HI, OR)", sh(5), 0x0001, 0xFFFF, 0, 0x00000001, 0, 0x00008001, 0xFFFF, 0, 0},
        {"ASHIFT (LO) by -1 sign-extends", sh(6), 0x8000, 0xFFFF, 0, 0, 0, 0xFFFFC000, 0xFFFF, 0, 0},
        {"ASHIFT (LO) by 1", sh(6), 0x8000, 1, 0, 0, 0, 0xFFFF0000, 1, 0, 0},
        {"ASHIFT (LO, OR)", sh(7), 0x0001, 1, 0, 0x00010000, 0, 0x00010002, 1, 0, 0},
        {"NORM (HI) by 3 with AC", sh(8), 0x1234, 3, 0, 0, AC_, 0xE2468000, 3, 0, AC_},
        {"NORM (HI) by -3", sh(8), 0x1234, 0xFFFD, 0, 0, 0, 0x91A00000, 0xFFFD, 0, 0},
        {"NORM (HI, OR)", sh(9), 0x0001, 0, 0, 0x00000005, 0, 0x00010005, 0, 0, 0},
        {"NORM (LO) by -3", sh(10), 0x1234, 0xFFFD, 0, 0, 0, 0x000091A0, 0xFFFD, 0, 0},
        {"NORM (LO) by 2", sh(10), 0x1234, 2, 0, 0, 0, 0x0000048D, 2, 0, 0},
        {"NORM (LO, OR)", sh(11), 0x0001, 0, 0, 0x00010000, 0, 0x00010001, 0, 0, 0},
        {"EXP (HI) of 0x0100", sh(12), 0x0100, 0, 0, 7, SS, 7, 0xFFFA, 0, 0},
        {"EXP (HI) of 0", sh(12), 0x0000, 0, 0, 0, 0, 0, 0xFFF1, 0, 0},
        {"EXP (HI) of 0xFFFF", sh(12), 0xFFFF, 0, 0, 0, 0, 0, 0xFFF1, 0, SS},
        {"EXP (HI) of 0x8000", sh(12), 0x8000, 5, 0, 0, 0, 0, 0, 0, SS},
        {"EXP (HIX) with AV of a negative", sh(13), 0x8000, 0, 0, 0, AV_, 0, 1, 0, AV_},
        {"EXP (HIX) with AV of a positive", sh(13), 0x1234, 0, 0, 0, AV_, 0, 1, 0, AV_ | SS},
        {"EXP (HIX) without AV", sh(13), 0x0100, 0, 0, 0, 0, 0, 0xFFFA, 0, 0},
        {"EXP (LO) after an all-sign high word", sh(14), 0x0000, 0xFFF1, 0, 0, 0, 0, 0xFFE1, 0, 0},
        {"EXP (LO) of 0x00FF", sh(14), 0x00FF, 0xFFF1, 0, 0, 0, 0, 0xFFE9, 0, 0},
        {"EXP (LO) of ones with SS", sh(14), 0xFFF0, 0xFFF1, 0, 0, SS, 0, 0xFFE5, 0, SS},
        {"EXP (LO) with SE not -15", sh(14), 0x0000, 0xFFF0, 0, 0, 0, 0, 0xFFF0, 0, 0},
        {"EXPADJ with SB -3 and X 0x4000", sh(15), 0x4000, 0, 0xFFFD, 0, 0, 0, 0, 0, 0},
        {"EXPADJ with SB -3 and X 0x0100", sh(15), 0x0100, 0, 0xFFFD, 0, 0, 0, 0, 0xFFFD, 0},
        {"EXPADJ with SB 2", sh(15), 0x0100, 0, 2, 0, 0, 0, 0, 0xFFFA, 0},
        {"shift immediate LSHIFT (HI) by -4", imm(0, -4), 0x1234, 7, 0, 0, 0, 0x01234000, 7, 0, 0},
        {"shift immediate ASHIFT (LO, OR) by 4", imm(7, 4), 0xFFFF, 0, 0, 0x0000000F, 0, 0xFFFFFFFF, 0, 0, 0},
        {"shift immediate ASHIFT (LO) by -128", imm(6, -128), 0x8000, 0, 0, 0, 0, 0xFFFFFFFF, 0, 0, 0},
        {"shift immediate of a NORM code does nothing", imm(8, 3), 0x1234, 0, 0, 0x55, 0, 0x55, 0, 0, 0},
        {"conditional shift not taken", 0x0E0000 | (0 << 11), 0x1234, 0, 0, 0x55, 0, 0x55, 0, 0, 0},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdspMachine m;
        m.words({c.word});
        m.set(ADSP2100_SI, c.si);
        m.cpu->set_reg(ADSP2100_SE, c.se);  // the writer keeps 8 bits sign-extended
        m.set(ADSP2100_SB, c.sb);
        m.set(ADSP2100_SR0, c.sr & 0xFFFF);
        m.set(ADSP2100_SR1, c.sr >> 16);
        m.set(ADSP2100_ASTAT, c.astat);
        m.step();
        EXPECT_EQ(m.reg(ADSP2100_SR1) << 16 | m.reg(ADSP2100_SR0), c.want_sr);
        EXPECT_EQ(m.reg(ADSP2100_SE), c.want_se);
        EXPECT_EQ(m.reg(ADSP2100_SB), c.want_sb);
        EXPECT_EQ(m.reg(ADSP2100_ASTAT), c.want_astat);
    }
}

TEST(Adsp2100Conditions, NotCounterExpiredCountsDown) {
    // Code 14 in a conditional instruction is NOT CE. With CNTR 1 the count
    // expires: not taken, and CNTR comes back from the counter stack; with
    // CNTR 0 it does not: taken, and CNTR wraps.
    AdspMachine m;
    E e;
    // Loading 1 over 0x0123 pushes the older count on the counter stack, which is where the expiry
    // gets it back. The two conditional instructions are the same, AF = AF + 1, so AF tells which
    // of them was taken.
    e.ld(G3, CNTR, 0x0123).ld(G3, CNTR, 1).alu(1, X0, YF, CE, true).alu(1, X0, YF, CE, true);
    m.load_image(e);
    m.set(ADSP2100_AF, 0);
    // Runs the two loads and the first conditional instruction; the second is left for the step
    // after CNTR has been forced to 0.
    m.run(3);
    EXPECT_EQ(m.reg(ADSP2100_AF), 0u);
    EXPECT_EQ(m.reg(ADSP2100_CNTR), 0x0123u);
    m.set(ADSP2100_CNTR, 0);
    m.step();
    EXPECT_EQ(m.reg(ADSP2100_AF), 1u);
    EXPECT_EQ(m.reg(ADSP2100_CNTR), 0xFFFFu);
}

// The signed comparisons follow AN exclusive-or AV, so an overflow reverses the sign: LT is taken
// with AN or AV alone but not with both, and GT is taken with both. GT also needs AZ clear,
// whereas LE accepts AZ by itself. The NOT CE code is absent because testing it also changes CNTR.
TEST(Adsp2100Conditions, EveryCode) {
    // Each condition code as a conditional AF = AF + 1 under chosen flags.
    const struct {
        uint32_t cond;
        uint8_t astat;
        bool taken;
    } cases[] = {
        {EQ, AZ, true},        {EQ, 0, false},      {NE, 0, true},           {NE, AZ, false},
        {GT, 0, true},         {GT, AN, false},     {GT, AN | AV_, true},    {GT, AZ, false},
        {LE, AZ, true},        {LE, AN, true},      {LE, 0, false},          {LT, AN, true},
        {LT, AN | AV_, false}, {LT, AV_, true},     {GE, 0, true},           {GE, AN, false},
        {AV, AV_, true},       {AV, 0, false},      {NOT_AV, 0, true},       {AC, AC_, true},
        {NOT_AC, AC_, false},  {MV, MV_, true},
        // NEG and POS test the sign of the last ABS input (AS), not AN.
        {NEG, AS, true},       {NEG, AN, false},    {POS, AS, false},        {POS, AN, true},
        {NOT_MV, MV_, false},  {ALWAYS, 0, true},
    };
    for (const auto& c : cases) {
        // The flags are cast to int because a uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << "cond " << c.cond << " astat " << int(c.astat));
        AdspMachine m;
        E e;
        e.w(0x260000 | E::alu_f(1, X0, YF) | c.cond);  // AF = AF + 1 if cond
        m.load_image(e);
        // Starting from a non-zero value separates the outcomes: 0x11 means taken, 0x10 skipped,
        // and anything else means the wrong operand was used.
        m.set(ADSP2100_AF, 0x10);
        m.set(ADSP2100_ASTAT, c.astat);
        m.step();
        EXPECT_EQ(m.reg(ADSP2100_AF), c.taken ? 0x11u : 0x10u);
    }
}

}  // namespace
