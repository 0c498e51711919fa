// The checksum program over every operation family on the register, memory
// and stack forms: its checksum and its cycle count against the model
// written from the manual.
#include <gtest/gtest.h>

#include "support/z8000_checksum.h"
#include "z8000_machine.h"

namespace {

TEST(Z8000Checksum, ProgramMatchesTheModel) {
    namespace cs = vt::z8ksum;
    z8ktest::Z8000Machine m;
    uint16_t done = 0;
    vt::Z8000Emitter e = cs::build(&done);
    ASSERT_TRUE(e.complete());
    m.load(e);
    for (int i = 0; i < cs::COUNT; i++) m.words(uint16_t(cs::TABLE + 4 * i), {cs::operands[i][0], cs::operands[i][1]});
    m.reset(0x4000, cs::ORIGIN);
    uint64_t cycles = 0;
    int guard = 0;
    while (m.reg(Z8000_PC) != done && guard++ < 1000000) cycles += uint64_t(m.step());
    cs::Expected want = cs::model_run();
    EXPECT_EQ(m.peek16(cs::RESULT), want.checksum);
    EXPECT_EQ(cycles, want.cycles);
}

}  // namespace

namespace {

// Each operation alone over every pair and both flag settings, so that a
// difference names its operation.
TEST(Z8000Checksum, EachOperationMatchesTheModel) {
    namespace cs = vt::z8ksum;
    z8ktest::Z8000Machine m;
    for (const cs::Op& op : cs::ops()) {
        for (const auto& pair : cs::operands) {
            for (uint16_t f : {cs::FLAGS_CLEAR, cs::FLAGS_SET}) {
                uint16_t a = cs::ORIGIN;
                for (uint16_t w : op.words) m.poke16(a, w), a = uint16_t(a + 2);
                m.reset(f, cs::ORIGIN);
                Z8000Context& s = z8000_state;
                s.regs[0] = pair[0];
                s.regs[1] = pair[1];
                s.regs[7] = cs::SCRATCH;
                s.regs[15] = 0xF000;
                m.poke16(cs::SCRATCH, pair[1]);
                int guard = 0;
                while (s.pc != a && guard++ < 4) m.step();
                cs::M want{pair[0], pair[1], f, pair[1], 0};
                op.run(want);
                SCOPED_TRACE(testing::Message() << std::hex << "op " << op.words[0] << " r0 " << pair[0] << " r1 "
                                                << pair[1] << " fcw " << f);
                EXPECT_EQ(s.regs[0], want.r0);
                EXPECT_EQ(s.regs[1], want.r1);
                EXPECT_EQ(s.fcw, want.fcw);
            }
        }
    }
}

}  // namespace
