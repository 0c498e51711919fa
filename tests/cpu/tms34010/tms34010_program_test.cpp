// The self-checking program against the test-side model: memory, every
// register, the status, the instruction count and the cycle total.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/tms34010_model.h"
#include "support/tms34010_program.h"
#include "tms34010_machine.h"

using namespace tmstest;
namespace prog = vt::tmsprog;

namespace {

// Builds one program image, gives the model a copy of the starting memory, and runs the model and
// then the core until each reaches the address `done`. The final states of the two runs are then
// compared. The copy must be taken after `fill` and `copy_to` and before the core runs, because
// the core changes `m.ram` in place.
TEST(Tms34010Program, MatchesTheModel) {
    TmsMachine m;
    ASSERT_NE(m.ram, nullptr);
    uint32_t done = 0;
    const vt::Tms34010Emitter e = prog::build(&done);
    ASSERT_TRUE(e.complete());
    prog::fill(m.ram);
    e.copy_to(m.ram);

    vt::Tms34010Model model;
    model.ram.assign(m.ram, m.ram + RAM_BYTES);
    model.page.assign(vector_page, vector_page + sizeof vector_page);
    model.top = TOP_PAGE;
    model.pc = prog::ORIGIN;
    model.a[15] = m.reg(TMS34010_SP);
    while (model.pc != done && model.instructions < 1000000)
        if (!model.step()) break;
    ASSERT_EQ(model.error, "");
    ASSERT_EQ(model.pc, done);

    m.cpu->set_pc(prog::ORIGIN);
    int64_t cycles = 0, steps = 0;
    // A budget of 1 is meant to run one instruction, which lets `steps` be compared with the
    // model's count; the cap ends a run that never reaches `done`.
    while (m.reg(TMS34010_PC) != done && steps < 1000000) {
        cycles += m.run(1);
        steps++;
    }
    EXPECT_EQ(uint64_t(steps), model.instructions);
    EXPECT_EQ(uint64_t(cycles), model.cycles);
    // Register 15 is the stack pointer, shared by both files, so it is compared once below.
    for (int i = 0; i < 15; i++) {
        EXPECT_EQ(m.a(i), model.a[i]) << "A" << i;
        EXPECT_EQ(m.b(i), model.b[i]) << "B" << i;
    }
    EXPECT_EQ(m.reg(TMS34010_SP), model.a[15]);
    EXPECT_EQ(m.st(), model.st());
    size_t first_difference = RAM_BYTES;
    for (size_t i = 0; i < RAM_BYTES; i++)
        if (m.ram[i] != model.ram[i]) {
            first_difference = i;
            break;
        }
    EXPECT_EQ(first_difference, size_t(RAM_BYTES)) << "byte address of the first difference";
    EXPECT_EQ(0, std::memcmp(vector_page, model.page.data(), sizeof vector_page));
    EXPECT_NE(m.long_at(prog::RESULT), 0u);
}

}  // namespace
