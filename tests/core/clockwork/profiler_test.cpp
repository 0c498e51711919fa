// The profiler's section accounting and its report, on a clock the test sets.
#include "core/profiler.h"

#include "fixture.h"

namespace {

uint32_t fake_now = 0;
uint32_t fake_clock() { return fake_now; }

void mark_at(uint32_t t, int32_t section) {
    fake_now = t;
    profiler_section_mark(section);
}

using ProfilerTest = ClockworkTest;

// One test: the profiler's history is state of the whole program, cleared
// at each game start.
TEST_F(ProfilerTest, ChargesTheInnermostSectionAndReportsSixFrameShares) {
    ProfilerClock saved = profiler_clock_set(fake_clock);
    profiler_reset();  // as a game start does

    // Off: marks and reports do nothing.
    mark_at(0, PROFILER_EXTRA);
    mark_at(500, PROFILER_END);
    profiler_draw_report();
    EXPECT_STREQ(profiler_last_report(), "");

    // The slice of CPU 4 interrupts the scheduler's section.
    profiler_enable();
    mark_at(0, PROFILER_EXTRA);
    mark_at(1000, PROFILER_CPU1 + 3);
    mark_at(2500, PROFILER_END);
    mark_at(3000, PROFILER_END);
    profiler_draw_report();
    EXPECT_STREQ(profiler_last_report(), "CPU 4 50% 50%\nExtra 50% 50%\nCPU switches   0\n");

    // An eleventh nested section is refused; the next leave ends the tenth.
    for (int32_t s = 0; s < 10; s++) mark_at(3000, s);
    mark_at(3000, PROFILER_SOUND);
    EXPECT_TRUE(logged("Profiler error: FILO buffer overflow"));
    mark_at(6000, PROFILER_END);  // charged to "Blit " (section 9)
    for (int i = 0; i < 9; i++) mark_at(6000, PROFILER_END);
    mark_at(6000, PROFILER_END);
    EXPECT_TRUE(logged("Profiler error: FILO buffer underflow"));
    profiler_draw_report();
    EXPECT_STREQ(profiler_last_report(),
                 "CPU 4 25% 25%\nBlit  50% 50%\nExtra 25% 25%\nCPU switches   1\n");

    // Time in the report itself counts in the total only.
    mark_at(6000, PROFILER_PROFILER);
    mark_at(12000, PROFILER_END);
    profiler_draw_report();
    EXPECT_STREQ(profiler_last_report(),
                 "CPU 4 13% 25%\nBlit  25% 50%\nExtra 13% 25%\nPrflr 50%\nCPU switches   1\n");
    profiler_disable();
    profiler_clock_set(saved);
}

}  // namespace
