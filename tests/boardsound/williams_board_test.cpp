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
#include "core/sndintrf.h"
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
    // A frame's screen update may clear the request in the same instant: ask
    // again until the loop sees it.
    if (size_t(index) + 1 == steps.size()) timer_arm_repeating(1e-4, 0, [](int32_t) { quit_requested = 1; });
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

// The ADPCM and two-CPU boards: programs in the fixed ROM, which the set-ups
// copy from the upper half of the last bank.
void init_adpcm() { williams_adpcm_board_setup(0); }
void init_narc() { williams_narc_board_setup(0); }

class WilliamsOtherBoards : public WilliamsCvsdBoard {
protected:
    uint8_t* regions[2] = {};
    // Places `p` (origin in 0xC000-0xFFFF) in CPU n's fixed-ROM source.
    void load_fixed(int n, int32_t size, uint32_t source, const M6809Emitter& p,
                    std::initializer_list<std::pair<uint16_t, uint16_t>> vectors) {
        ASSERT_EQ(memory_region_create(uint32_t(n), size), 0);
        Machine->memory_region_type[n] = MEMREGION_CPU1 + uint32_t(n);
        uint8_t* r = memory_region_base(uint32_t(n));
        regions[n] = r;
        std::memset(r, 0, size_t(size));
        std::memcpy(r + source + (p.origin() - 0xC000), p.image().data(), p.image().size());
        for (const auto& v : vectors) {
            r[source + v.first - 0xC000] = uint8_t(v.second >> 8);
            r[source + v.first - 0xC000 + 1] = uint8_t(v.second);
        }
    }
};

// Main loop: unmask both interrupts and count loops in Y. The handler at
// 0xE000 reads the command port into 0x0300 and counts itself at 0x0301.
M6809Emitter command_program(uint16_t origin, uint16_t command_port, uint8_t unmask) {
    M6809Emitter p(origin);
    p.lds_imm(0x1F00);
    p.immediate8(0x1C, unmask);  // ANDCC
    p.label("idle");
    p.indexed(0x31, M6809Indexed::off5(M6809Index::Y, 1));  // LEAY 1,Y
    p.bra("idle");
    p.org(0xE000);
    p.lda_ext(command_port);
    p.sta_ext(0x0300);
    p.extended(0x7C, 0x0301);  // INC $0301
    p.inherent(0x3B);          // RTI
    return p;
}

TEST_F(WilliamsOtherBoards, AdpcmCommandRaisesIrqUnlessBit9IsSet) {
    desc.cpu[0] = williams_adpcm_cpu;
    desc.init_machine = init_adpcm;
    load_fixed(0, 0x50000, 0x4C000, command_program(0xDD51, 0x3000, 0xEF), {{0xFFFE, 0xDD51}, {0xFFF8, 0xE000}});
    uint8_t* ram = regions[0];
    steps.push_back([] { williams_adpcm_board_command_w(0, 0x2AB); });
    steps.push_back([&] {
        EXPECT_EQ(ram[0x301], 0);
        EXPECT_EQ(read_sound_latch1_r(0), 0xABu);
        williams_adpcm_board_command_w(0, 0x0CD);
    });
    steps.push_back([&] {
        EXPECT_EQ(ram[0x301], 1);
        EXPECT_EQ(ram[0x300], 0xCD);
    });
    run({0.1, 0.2, 0.3});
    // The known program's locations are watched.
    EXPECT_EQ(williams_accel_state().counter_value, ram + 0x234);
    EXPECT_EQ(williams_accel_state().dac_state, ram + 0x23A);
}

TEST_F(WilliamsOtherBoards, NarcSlaveLatchBanksAndTheEnable) {
    desc.cpu[0] = williams_narc_master_cpu;
    desc.cpu[1] = williams_narc_slave_cpu;
    desc.init_machine = init_narc;
    // The master sends 0x5A to the slave; the slave takes it in its FIRQ handler.
    M6809Emitter master(0xC060);
    master.lds_imm(0x1F00);
    master.lda_imm(0x5A);
    master.sta_ext(0x2C00);
    master.label("idle");
    master.bra("idle");
    load_fixed(0, 0x30000, 0x2C000, master, {{0xFFFE, 0xC060}});
    load_fixed(1, 0x50000, 0x4C000, command_program(0xC000, 0x3400, 0xBF), {{0xFFFE, 0xC000}, {0xFFF6, 0xE000}});
    regions[0][0x10000] = 0xB0;  // master bank 0 at 0x4000
    regions[0][0x18000] = 0xB1;  // bank 1
    auto master_sees = [] {
        switch_memory_context(0);
        return mem_read_byte_a16(0x4000);
    };
    steps.push_back([&] {
        EXPECT_EQ(regions[1][0x301], 1);
        EXPECT_EQ(regions[1][0x300], 0x5A);
        williams_narc_master_bank_w(0, 3);  // bit 2 clear: bank 0
        EXPECT_EQ(master_sees(), 0xB0u);
        williams_narc_master_bank_w(0, 5);
        EXPECT_EQ(master_sees(), 0xB1u);
        williams_narc_master_bank_w(0, 0);
    });
    steps.push_back([&] { EXPECT_EQ(master_sees(), 0xB0u); });
    steps.push_back([&] { EXPECT_EQ(master_sees(), 0xB1u); });  // the enable selected bank 1
    run({0.1, 2.99, 3.01});
    EXPECT_EQ(williams_accel_state().counter_value, regions[0] + 0x246);
}

}  // namespace
