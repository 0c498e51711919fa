// The MCS-48 test assembler: its encodings run on the core, forward labels
// are patched (JMP and CALL across pages, page jumps and DJNZ), and a target
// a short jump cannot reach is refused.
#include <gtest/gtest.h>

#include <stdexcept>

#include "i8039_machine.h"
#include "support/mcs48_emitter.h"

namespace {

using i8039test::Machine8039;
using i8039test::writes;
using namespace vt::mcs48;

TEST(Mcs48Emitter, ProgramRunsAsAssembled) {
    vt::Mcs48Emitter e;
    e.jmp("start");  // forward, to another page
    e.org(0x0123);
    e.label("sub");  // P1 = A + 1
    e.op(INC_A);
    e.outl_p1();
    e.op(RET);
    e.org(0x0240);
    e.label("start");
    e.mov_r(3, 3);
    e.op(CLR_A);
    e.label("loop");
    e.call("sub");  // backward, to another page
    e.djnz(3, "loop");
    e.jcc(JZ, "never");  // forward in the page: A is 3
    e.mov_a(0x5A);
    e.outl_p2();
    e.label("never");
    e.label("halt");
    e.jmp("halt");
    ASSERT_TRUE(e.complete());
    EXPECT_EQ(e.image()[0], 0x44) << "JMP to page 2";
    EXPECT_EQ(e.image()[1], 0x40);

    Machine8039 m;
    for (size_t i = 0; i < e.program().size(); i++) m.ram[i] = e.program()[i];
    m.cpu->set_pc(0);
    m.steps(40);
    ASSERT_EQ(writes.size(), 4u);
    for (uint32_t i = 0; i < 3; i++) EXPECT_EQ(writes[i].data, i + 1) << i;
    EXPECT_EQ(writes[3].port, I8039_P2);
    EXPECT_EQ(writes[3].data, 0x5Au);
    EXPECT_EQ(m.reg(I8039_PC), e.address_of("halt"));
}

TEST(Mcs48Emitter, ShortJumpsStayInTheirPage) {
    vt::Mcs48Emitter e;
    e.org(0x00FE);
    e.jcc(JNZ, "next");  // the next instruction is at 0x100: page 1
    e.label("next");
    EXPECT_EQ(e.image()[0xFF], 0x00);
    vt::Mcs48Emitter far;
    far.jcc(JZ, "far");
    far.org(0x0180);
    EXPECT_THROW(far.label("far"), std::out_of_range);
}

}  // namespace
