// The four boards end to end on synthetic programs: the sub CPUs released by
// CPU 0, every CPU's interrupts counted in shared RAM, the chip's NMI stream
// while a command runs and none after 0x10 (nor after a reset until the
// program writes a command again), coins, starts and the joystick as each
// board's chip reports them.
#include <gtest/gtest.h>

#include <string>

#include "boardlogic/bosco.h"
#include "boardlogic/digdug.h"
#include "boardlogic/galaga.h"
#include "boardlogic/xevious.h"
#include "boardvideo/bosco.h"
#include "boardvideo/digdug.h"
#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "support/board_harness.h"
#include "support/namco3z80_scenes.h"

namespace {
void reset_boards();
}

namespace {

using namespace vt;

void reset_boards() {
    bosco_reset_kept_state();
    bosco_video_reset_kept_state();
    galaga_reset_kept_state();
    digdug_reset_kept_state();
    digdug_video_reset_kept_state();
    xevious_reset_kept_state();
}

// The chip set-up each board's program writes before its 0x71: credit mode
// and 1 coin / 1 credit on every slot.
std::vector<Poke> credit_mode_setup(const std::string& game) {
    if (game == "bosco") return {{0x7100, 0x91}};
    if (game == "galaga") return {{0x7100, 0xE1}, {0x7001, 1}, {0x7002, 1}, {0x7007, 0}};
    if (game == "digdug")
        return {{0x7100, 0xC1}, {0x7002, 1}, {0x7003, 1}, {0x7004, 1}, {0x7005, 1}, {0x7008, 0}};
    return {{0x7100, 0xA1}, {0x7000, 0}, {0x7001, 1}, {0x7002, 1}, {0x7003, 1},
            {0x7004, 1}, {0x7005, 1}, {0x7006, 1}, {0x7007, 0}};
}

struct BoardCase {
    const char* game;
    uint8_t joystick_reply;  // reply at offset 1 with the joystick pushed (VK_UP, or VK_RIGHT on Galaga)
    int joystick_key;
};

class BoardRun : public ::testing::TestWithParam<BoardCase> {
protected:
    void SetUp() override { reset_boards(); }
};

TEST_P(BoardRun, InterruptsStreamCoinsStartsAndJoystick) {
    const BoardCase& bc = GetParam();
    Namco3Scene s;
    s.game = bc.game;
    s.start_frame = 3;
    s.stop_frame = 40;
    s.chip_setup = credit_mode_setup(s.game);
    RunOptions ro;
    ro.frames = 60;
    // Two coins, then start 1; the joystick is held from frame 30 to the end.
    ro.keys = {{5, VK_COIN1, true},  {6, VK_COIN1, false}, {10, VK_COIN1, true}, {11, VK_COIN1, false},
               {20, VK_START1, true}, {21, VK_START1, false}, {30, bc.joystick_key, true}};
    RunResult r = run_game(bc.game, namco3_images(s), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    const Namco3Counters c = namco3_counters(s.game);

    EXPECT_EQ(mem16(r, c.cpu0_irqs()), 60);
    // One IRQ per frame shown (the core's own counter is one ahead when the
    // run stops at the final key).
    EXPECT_GE(r.frames_run, 60);
    // The sub CPUs run from CPU 0's release in the first frame.
    const int sub = mem16(r, c.cpu1_irqs());
    EXPECT_GE(sub, 59);
    EXPECT_LE(sub, 60);
    EXPECT_GE(mem16(r, c.cpu2_nmis()), 2 * sub - 1);
    EXPECT_LE(mem16(r, c.cpu2_nmis()), 2 * sub + 1);

    // No NMI before the command, 333 or 334 a frame while it runs, none after 0x10.
    for (int n = 1; n <= 3; n++) EXPECT_EQ(mem16(r, c.nmi_table(n)), 0) << n;
    for (int n = 5; n <= 40; n++) {
        const int d = mem16(r, c.nmi_table(n)) - mem16(r, c.nmi_table(n - 1));
        EXPECT_TRUE(d == 333 || d == 334) << bc.game << " frame " << n << ": " << d;
    }
    for (int n = 42; n <= 60; n++) EXPECT_EQ(mem16(r, c.nmi_table(n)), mem16(r, c.nmi_table(41))) << n;

    // Two coins give 2 credits, start 1 takes one.
    EXPECT_EQ(r.mem(c.credits()), 0x01) << bc.game;
    EXPECT_EQ(r.mem(c.reply1()), bc.joystick_reply) << bc.game;
}

// The three Z80s on copies of the core of their own, or all on one core
// (the chip's NMIs then reach the swapped-out CPU 0 made on its record, or
// by switching it in): every CPU's memory, the last frame and the sound come
// out the same all three ways.
RunResult run_with_z80_row(const char* game, const Namco3Scene& s, const RunOptions& ro, const CpuCoreOps* row) {
    reset_boards();
    const CpuCoreOps* const saved = cpu_type_table[CPU_Z80];
    if (row) cpu_type_table[CPU_Z80] = row;
    RunResult r = run_game(game, namco3_images(s), ro);
    cpu_type_table[CPU_Z80] = saved;
    return r;
}

TEST_P(BoardRun, CopiesOfTheCoreAndOneSharedCoreWithNmisOnTheRecordOrSwitchedInEndAlike) {
    const BoardCase& bc = GetParam();
    Namco3Scene s;
    s.game = bc.game;
    s.start_frame = 3;
    s.stop_frame = 0;
    RunOptions ro;
    ro.frames = 40;
    CpuCoreOps one_core = z80_core_ops;
    one_core.next_copy = nullptr;
    CpuCoreOps switched_in = one_core;
    switched_in.nmi_pulse_in_record = nullptr;

    RunResult copies = run_with_z80_row(bc.game, s, ro, nullptr);
    ASSERT_EQ(copies.result, 0) << copies.output;
    RunResult on_record = run_with_z80_row(bc.game, s, ro, &one_core);
    ASSERT_EQ(on_record.result, 0) << on_record.output;
    RunResult reference = run_with_z80_row(bc.game, s, ro, &switched_in);
    ASSERT_EQ(reference.result, 0) << reference.output;

    EXPECT_GT(mem16(copies, namco3_counters(s.game).nmi_table(30)), 8000) << "the stream ran";
    for (const RunResult* r : {&copies, &on_record}) {
        EXPECT_TRUE(r->cpu_memory == reference.cpu_memory);
        EXPECT_TRUE(r->pixels == reference.pixels);
        EXPECT_TRUE(r->pcm == reference.pcm);
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardRun,
                         ::testing::Values(BoardCase{"bosco", 0x30, VK_UP}, BoardCase{"galaga", 0xFD, VK_RIGHT},
                                           BoardCase{"digdug", 0xF0, VK_UP}, BoardCase{"xevious", 0xF2, VK_RIGHT}),
                         [](const auto& info) { return std::string(info.param.game); });

}  // namespace

namespace {

using namespace vt;

// A reset in the middle of a stream leaves no NMI source behind: the program
// starts again, sees no NMI until it writes its command, then exactly one
// stream, which 0x10 stops.
TEST(BoardReset, ResetInTheMiddleOfAStreamLeavesNoNmiSource) {
    for (const char* game : {"bosco", "galaga", "digdug", "xevious"}) {
        reset_boards();
        Namco3Scene s;
        s.game = game;
        s.start_frame = 3;
        s.stop_frame = 25;
        RunOptions ro;
        ro.frames = 60;
        bool reset_done = false;
        ro.on_frame = [&] {
            if (!reset_done && current_frame_number() >= 15) {
                reset_done = true;
                request_machine_reset();
            }
        };
        RunResult r = run_game(game, namco3_images(s), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        ASSERT_TRUE(reset_done);
        const Namco3Counters c = namco3_counters(game);
        EXPECT_EQ(r.mem(c.boots()), 2) << game;
        const int frames = mem16(r, c.cpu0_irqs());
        EXPECT_GT(frames, 40) << game;
        for (int n = 1; n <= 3; n++) EXPECT_EQ(mem16(r, c.nmi_table(n)), 0) << game << " frame " << n;
        for (int n = 5; n <= 25; n++) {
            const int d = mem16(r, c.nmi_table(n)) - mem16(r, c.nmi_table(n - 1));
            EXPECT_TRUE(d == 333 || d == 334) << game << " frame " << n << ": " << d;
        }
        for (int n = 27; n <= frames && n <= 64; n++)
            EXPECT_EQ(mem16(r, c.nmi_table(n)), mem16(r, c.nmi_table(26))) << game << " frame " << n;
    }
}

}  // namespace

namespace {

using namespace vt;

// CPU 1's idle loop: its write of 0 to 0x9B3D at PC 0x1DF1 suspends it until
// its next interrupt; the same write anywhere else does not.
TEST(DigdugIdleLoop, OnlyCpu1AtItsIdlePcIsSuspended) {
    for (uint16_t end : {0x1DF1, 0x1DF2}) {
        reset_boards();
        Namco3Scene s;
        s.game = "digdug";
        s.stop_frame = 0;
        s.cpu1_idle_write_end = end;
        RunOptions ro;
        ro.frames = 30;
        RunResult r = run_game("digdug", namco3_images(s), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        const Namco3Counters c = namco3_counters("digdug");
        const int loops = mem16(r, c.cpu1_loops()), irqs = mem16(r, c.cpu1_irqs());
        EXPECT_GE(irqs, 29);
        if (end == 0x1DF1) {
            EXPECT_GE(loops, irqs - 1);
            EXPECT_LE(loops, irqs + 1);
        } else {
            EXPECT_GT(loops, 100 * irqs);
        }
    }
}

}  // namespace

namespace {

using namespace vt;

// The reset latch: Bosconian's follows data bit 0, so 2 holds the sub CPUs
// again; Galaga's acts only on bit 0 set or a whole 0, so 2 leaves them running.
TEST(ResetLatch, ValueTwoHoldsBosconianSubCpusButNotGalagas) {
    for (const char* game : {"bosco", "galaga"}) {
        reset_boards();
        Namco3Scene s;
        s.game = game;
        s.stop_frame = 0;
        s.after_release = {{0x6823, 2}};
        RunOptions ro;
        ro.frames = 20;
        RunResult r = run_game(game, namco3_images(s), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        const Namco3Counters c = namco3_counters(game);
        if (std::string(game) == "bosco") {
            EXPECT_EQ(mem16(r, c.cpu1_irqs()), 0);
            EXPECT_EQ(mem16(r, c.cpu2_nmis()), 0);
        } else {
            EXPECT_GE(mem16(r, c.cpu1_irqs()), 19);
            EXPECT_GE(mem16(r, c.cpu2_nmis()), 38);
        }
    }
}

}  // namespace
