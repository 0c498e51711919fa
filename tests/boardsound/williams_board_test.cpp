// The Williams CVSD sound board in a machine run by the CPU loop: its 6809
// runs a small synthetic sound program from the banked ROM, the test plays
// the main board through the entry points, and looks at the PIA, the banks,
// the watched counter and the busy-loop cut.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "boardlogic/6821pia.h"
#include "boardsound/williams.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/timer.h"
#include "cpu/m6809/m6809.h"
#include "support/m6809_emitter.h"

namespace {

using vt::M6809Emitter;
using vt::M6809Index;
using vt::M6809Indexed;

constexpr int32_t REGION_SIZE = 0x70000;  // three chips of four 32 KB banks, from 0x10000
constexpr uint32_t BANK0 = 0x10000;       // chip 0, bank 0: CPU 0x8000-0xFFFF

void no_screen(Bitmap*, int32_t) {}
void init_board() {
    PIA6821_clear_config();
    williams_cvsd_board_setup(0, 0);
    PIA6821_reset_all();
}

// Work done at given emulated times, in order; the last one ends the run.
std::vector<std::function<void()>> steps;
void run_step(int32_t index) {
    steps[size_t(index)]();
    if (size_t(index) + 1 == steps.size()) quit_requested = 1;
}

// The sound program: YM2151 timer A at its fastest, then the busy loop that
// polls the counter (the 12-byte pattern, DP = 0x02, the value at 0x0214), Y
// counting the loops.
M6809Emitter sound_program(uint16_t origin) {
    M6809Emitter p(origin);
    p.lds_imm(0x0700);
    p.ldu_imm(0x0100);
    const uint8_t writes[][2] = {{0x10, 0xFF}, {0x11, 0x03}, {0x14, 0x15}};
    for (const auto& w : writes) {
        p.lda_imm(w[0]);
        p.sta_ext(0x2000);
        p.lda_imm(w[1]);
        p.sta_ext(0x2001);
    }
    p.lda_imm(0x02);
    p.immediate8(0x1F, 0x8B);  // TFR A,DP
    p.ldy_imm(0);
    p.label("poll");
    p.immediate8(0x1A, 0x50);                             // ORCC #$50
    p.direct(0x93, 0x14);                                 // SUBD <$14
    p.indexed(0xE3, M6809Indexed::off5(M6809Index::U, 12));  // ADDD 12,U
    p.direct(0x9E, 0x14);                                 // LDX <$14
    p.indexed(0xAF, M6809Indexed::off5(M6809Index::U, 12));  // STX 12,U
    p.immediate8(0x1C, 0xAF);                             // ANDCC #$AF
    p.indexed(0x31, M6809Indexed::off5(M6809Index::Y, 1));   // LEAY 1,Y
    p.bra("poll");
    return p;
}

class WilliamsCvsdBoard : public ::testing::Test {
protected:
    MachineDescription desc{};
    GameEntry game{};
    const MachineDescription* saved_drv = nullptr;
    const GameEntry* saved_game = nullptr;
    uint8_t* region = nullptr;

    void SetUp() override {
        saved_drv = Machine->drv;
        saved_game = Machine->gamedrv;
        desc.frames_per_second = 60.0f;
        desc.cpu_slices_per_frame = 10;
        desc.screen_width = 256;
        desc.screen_height = 256;
        desc.visible_area = ClipRect{0, 255, 0, 255};
        desc.vh_update = no_screen;
        desc.cpu[0] = williams_cvsd_cpu;
        desc.init_machine = init_board;
        game.name = "wmscvsd";
        game.drv = &desc;
        Machine->drv = &desc;
        Machine->gamedrv = &game;
        Machine->sample_rate = 22050;
        steps.clear();
    }
    void TearDown() override {
        memory_system_free();
        memory_region_free_all();
        Machine->drv = saved_drv;
        Machine->gamedrv = saved_game;
    }
    // The program goes to bank 0 of chip 0, with the reset vector at its end.
    void load(uint16_t vector) {
        ASSERT_EQ(memory_region_create(0, REGION_SIZE), 0);
        Machine->memory_region_type[0] = MEMREGION_CPU1;
        region = memory_region_base(0);
        std::memset(region, 0, REGION_SIZE);
        const M6809Emitter p = sound_program(vector);
        std::memcpy(region + BANK0 + (vector - 0x8000), p.image().data(), p.image().size());
        region[BANK0 + 0x7FFE] = uint8_t(vector >> 8);
        region[BANK0 + 0x7FFF] = uint8_t(vector);
    }
    // Runs the machine with `at[i]` seconds as the time of steps[i].
    void run(const std::vector<double>& at) {
        cpu_interface_init();
        ASSERT_TRUE(memory_system_init());
        for (size_t i = 0; i < at.size(); i++) timer_arm_once(at[i], int32_t(i), run_step);
        run_cpu_loop();
    }
    uint16_t counter_value() const { return uint16_t(region[0x214] << 8 | region[0x215]); }
};

TEST_F(WilliamsCvsdBoard, CommandReachesThePiaOneSliceLater) {
    load(0x8045);
    const Pia6821State* pia = PIA6821_state(0);
    steps.push_back([&] {
        williams_cvsd_board_command_w(0, 0x1FF);
        EXPECT_EQ(pia->in_b, 0);  // not before the zero-delay timer fires
    });
    steps.push_back([&] {
        EXPECT_EQ(pia->in_b, 0xFF);
        EXPECT_EQ(pia->in_cb1, 1);
        EXPECT_EQ(pia->in_cb2, 0);
    });
    run({0.1, 0.1 + 1e-4});
}

TEST_F(WilliamsCvsdBoard, BankWritesSelectChipAndBank) {
    load(0x8045);
    struct Case {
        uint8_t data;
        uint32_t offset;  // region offset seen at CPU 0x8000
        uint8_t marker;
    } cases[] = {{0x0E, BANK0 + 2 * 0x20000 + 3 * 0x8000, 0xA1},  // chip 2, bank 3
                 {0x05, BANK0 + 0x20000 + 0x8000, 0xA2},          // chip 1, bank 1
                 {0x03, BANK0, 0xA0}};                            // chip 3 means chip 0
    for (const Case& c : cases) {
        region[c.offset] = c.marker;
        steps.push_back([c] {
            williams_cvsd_bank_w(0, c.data);
            EXPECT_EQ(mem_read_byte_a16(0x8000), c.marker) << int(c.data);
        });
    }
    run({0.05, 0.05 + 1e-6, 0.05 + 2e-6});
}

TEST_F(WilliamsCvsdBoard, CounterHoldsThreeSecondsThenCountsAndPollsAreCut) {
    load(0x8045);
    uint32_t loops_frozen = 0;
    uint16_t held = 0xFFFF;
    steps.push_back([&] {
        loops_frozen = read_cpu_register(0, M6809_Y);
        held = counter_value();
    });
    steps.push_back([&] {
        // One count per 256 periods of timer A (64 / 3,579,580 s) over the
        // second since the freeze ended.
        const double expected = 1.0 / (256 * 64 / 3579580.0);
        EXPECT_NEAR(double(counter_value()), expected, 3);
    });
    run({2.5, 4.0});
    EXPECT_EQ(held, 0);
    EXPECT_EQ(williams_accel_state().hotspot_start, 0x8045 + 45);
    // 38 cycles a loop plus 50 cut from the fifth unchanged poll on, at 2 MHz
    // (Y is read before it wraps).
    EXPECT_NEAR(double(loops_frozen), 2.5 * 2000000 / 88, 100);
}

TEST_F(WilliamsCvsdBoard, UnknownProgramGetsNoWatchesAndNoCut) {
    load(0x9000);
    uint32_t loops = 0;
    steps.push_back([&] { loops = read_cpu_register(0, M6809_Y); });
    run({1.0});
    const WilliamsAccelState& s = williams_accel_state();
    EXPECT_EQ(s.counter_value, nullptr);
    EXPECT_EQ(s.cvsd_state, nullptr);
    EXPECT_EQ(s.dac_state, nullptr);
    EXPECT_NEAR(double(loops), 2000000.0 / 38, 200);
    EXPECT_EQ(counter_value(), 0);
}

}  // namespace
