// The 68000 MCR board logic on test-only entries: a 68000 main CPU with the
// MC6840 on the upper byte lane and the per-frame signal (mcr68_machine_start),
// and one with the timer on the lower lane and the three PIAs
// (mcr68_pia_machine_start) driving 68000 DAC board A. The main program logs
// the interrupt levels it is taken at (each change once) and counts them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/6821pia.h"
#include "boardlogic/mcr.h"
#include "boardsound/mcr.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/stub_game.h"
#include "drivers/mcr.h"
#include "support/board_harness.h"
#include "support/m68000_emitter.h"
#include "support/mcr_scenes.h"

namespace {

using namespace vt;
using E = M68kEmitter;

constexpr int32_t CLOCK = 7723800;
constexpr uint32_t RAM = 0x060000;
constexpr uint32_t COUNTS = RAM;        // words: levels 1, 2, 5, 6
constexpr uint32_t LOG_INDEX = RAM + 8;
constexpr uint32_t LOG = RAM + 0x10;
constexpr uint32_t PTM = 0x0A0000;
constexpr uint32_t PIA2 = 0x0C0000, PIA3 = 0x0D0000, PIA4 = 0x0E0000;

const ReadRange upper_readmem[] = {
    {0x000000, 0x01FFFF, MAP_ROM},
    {0x060000, 0x060FFF, MAP_BANK2},
    {PTM, PTM + 0x0F, mcr68_ptm_upper_r},
    {},
};
const WriteRange upper_writemem[] = {
    {0x000000, 0x01FFFF, MAP_ROM},
    {0x060000, 0x060FFF, MAP_BANK2},
    {PTM, PTM + 0x0F, mcr68_ptm_upper_w},
    {},
};
const ReadRange lower_readmem[] = {
    {0x000000, 0x01FFFF, MAP_ROM},
    {0x060000, 0x060FFF, MAP_BANK2},
    {PTM, PTM + 0x0F, mcr68_ptm_lower_r},
    {PIA2, PIA2 + 7, PIA6821_chip2_r},
    {PIA3, PIA3 + 7, PIA6821_chip3_r},
    {PIA4, PIA4 + 7, PIA6821_chip4_r},
    {},
};
const WriteRange lower_writemem[] = {
    {0x000000, 0x01FFFF, MAP_ROM},
    {0x060000, 0x060FFF, MAP_BANK2},
    {PTM, PTM + 0x0F, mcr68_ptm_lower_w},
    {PIA2, PIA2 + 7, PIA6821_chip2_w},
    {PIA3, PIA3 + 7, PIA6821_chip3_w},
    {PIA4, PIA4 + 7, PIA6821_chip4_w},
    {},
};

const SoundSlot board_a_sound[] = {{SOUND_DAC, &mcr_one_dac_config}, {}};

MachineDescription mcr68_test_machine(bool pias) {
    MachineDescription m{};
    m.cpu[0] = CpuSlot{CPU_M68000, CLOCK, pias ? lower_readmem : upper_readmem, pias ? lower_writemem : upper_writemem,
                       nullptr, nullptr, mcr68_vblank_interrupt, 1};
    if (pias) {
        m.cpu[1] = mcr_dac68k_a_cpu_slot;
        m.sound[0] = board_a_sound[0];
    }
    m.frames_per_second = 30.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = pias ? mcr68_pia_machine_start : mcr68_machine_start;
    m.screen_width = 64;
    m.screen_height = 48;
    m.visible_area = {0, 63, 0, 47};
    m.total_colors = 2;
    m.vh_start = [] { return int32_t{0}; };
    m.vh_stop = [] {};
    m.vh_update = [](Bitmap*, int32_t) {};
    m.sound_attributes = SOUND_STEREO;
    return m;
}

MachineDescription m_upper, m_lower;

void init_mcr68() {
    mcr_config_defaults();
    mcr_sound_boards = 0;
    mcr_config.frame_signal_lead = 272.0 / (CLOCK / 10);
}
void init_mcr68_pia() {
    init_mcr68();
    mcr_sound_boards = MCR_SOUND_DAC68K_A;
}

const RomModule rom_upper[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1), ROM_LOAD("m_even", 0x0000, 0x8000 | LOADFLAG_ALTERNATE, 0),
    ROM_LOAD("m_odd", 0x0001, 0x8000 | LOADFLAG_ALTERNATE, 0), ROM_LIST_END(),
};
const RomModule rom_lower[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1), ROM_LOAD("m_even", 0x0000, 0x8000 | LOADFLAG_ALTERNATE, 0),
    ROM_LOAD("m_odd", 0x0001, 0x8000 | LOADFLAG_ALTERNATE, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("a_even", 0x0000, 0x4000 | LOADFLAG_ALTERNATE, 0),
    ROM_LOAD("a_odd", 0x0001, 0x4000 | LOADFLAG_ALTERNATE, 0), ROM_LIST_END(),
};

GameEntry entry(const char* name, MachineDescription* m, const RomModule* rom, void (*init)()) {
    GameEntry g = stub_game_entry("mcr68", name, name, m, rom);
    g.input_ports = input_ports_tapper;
    g.driver_init = init;
    return g;
}

const GameEntry t_upper = entry("t_mcr68u", &m_upper, rom_upper, init_mcr68);
const GameEntry t_lower = entry("t_mcr68l", &m_lower, rom_lower, init_mcr68_pia);

struct Program {
    bool lower = false;          // the timer on the lower lane, and the PIAs
    uint16_t timer_latch = 0;    // non-zero: counter 1 on the internal clock, interrupting
    bool sound_nibble = false;   // write nibble 5 to PIA 3 and strobe CA2 low
};

// Register r of the timer or of a PIA on the board's lane.
E::Ea ptm(const Program& p, int r) { return E::absl(PTM + 2 * static_cast<uint32_t>(r) + (p.lower ? 1 : 0)); }
E::Ea pia_upper(uint32_t base, int r) { return E::absl(base + 2 * static_cast<uint32_t>(r)); }
E::Ea pia_lower(uint32_t base, int r) { return E::absl(base + 2 * static_cast<uint32_t>(r) + 1); }

std::vector<uint8_t> main_program(const Program& p) {
    E e(0);
    e.long_word(RAM + 0x1000);
    e.long_word(0x400);
    const uint32_t handlers[][2] = {{25, 0x2000}, {26, 0x2100}, {29, 0x2200}, {30, 0x2300}};
    for (const auto& h : handlers) {
        e.org(h[0] * 4);
        e.long_word(h[1]);
    }
    e.org(0x400);
    e.lea(E::absl(RAM), 0);
    e.move(E::W, E::imm(0x120 / 4 - 1), E::d(0));
    e.label("clear");
    e.clr(E::L, E::postinc(0));
    e.dbra(0, "clear");
    if (p.timer_latch) {
        e.move(E::B, E::imm(0x42), ptm(p, 1));  // counter 1: internal clock, interrupt enabled
        e.move(E::B, E::imm(p.timer_latch >> 8), ptm(p, 4));
        e.move(E::B, E::imm(p.timer_latch & 0xFF), ptm(p, 5));
    }
    if (p.lower) {
        // PIA 2 (upper lane): CA1 rising edges interrupt. PIA 3 (lower lane):
        // port A out, CA2 an output held high.
        e.move(E::B, E::imm(0x07), pia_upper(PIA2, 1));
        e.move(E::B, E::imm(0xFF), pia_lower(PIA3, 0));
        e.move(E::B, E::imm(0x3C), pia_lower(PIA3, 1));
        if (p.sound_nibble) {
            e.move(E::B, E::imm(0x50), pia_lower(PIA3, 0));
            e.move(E::B, E::imm(0x34), pia_lower(PIA3, 1));  // CA2 low: the strobe
        }
    }
    e.move_to_sr(0x2000);
    e.label("loop");
    e.moveq(0, 0);
    e.bsr("log");
    e.bra("loop");

    // Appends d0 to the log when it differs from the last entry (at most 240).
    e.label("log");
    e.moveq(0, 1);
    e.move(E::B, E::absl(LOG_INDEX), E::d(1));
    e.cmpi(E::B, 240, E::d(1));
    e.bcc(E::CC, "log_done");
    e.lea(E::absl(LOG), 0);
    e.tst(E::B, E::d(1));
    e.bcc(E::EQ, "log_add");
    e.cmp(E::B, E::index(-1, 0, 1), 0);
    e.bcc(E::EQ, "log_done");
    e.label("log_add");
    e.move(E::B, E::d(0), E::index(0, 0, 1));
    e.addq(E::B, 1, E::absl(LOG_INDEX));
    e.label("log_done");
    e.rts();

    // The four handlers: count, log the level; the timer's acknowledge it and
    // load the latch again (an expired counter waits for that).
    auto handler = [&](uint32_t at, int level, int count, bool timer, bool pia) {
        e.org(at);
        e.movem_store(E::L, 0x0103, E::predec(7));  // d0, d1, a0
        const std::string skip = "skip" + std::to_string(level);
        if (timer) {
            // Counted once per expiry: the request stays until the
            // acknowledge reaches the CPU, so the routine may be entered again.
            e.move(E::B, ptm(p, 1), E::d(0));
            e.btst(1, E::d(0));
            e.bcc(E::EQ, skip);
        }
        e.addq(E::W, 1, E::absl(COUNTS + 2 * static_cast<uint32_t>(count)));
        e.label(skip);
        e.moveq(static_cast<int8_t>(level), 0);
        e.bsr("log");
        if (timer) {
            e.tst(E::B, ptm(p, 1));
            e.tst(E::B, ptm(p, 4));
            if (p.timer_latch) {
                e.move(E::B, E::imm(p.timer_latch >> 8), ptm(p, 4));
                e.move(E::B, E::imm(p.timer_latch & 0xFF), ptm(p, 5));
            }
        }
        if (pia) e.tst(E::B, pia_upper(PIA2, 0));
        e.movem_load(E::L, 0x0103, E::postinc(7));
        e.rte();
    };
    handler(0x2000, 1, 0, false, false);
    handler(0x2100, 2, 1, true, false);
    handler(0x2200, 5, 2, false, true);
    handler(0x2300, 6, 3, true, false);
    std::vector<uint8_t> rom = e.image();
    rom.resize(0x20000, 0);
    return rom;
}

class Mcr68 : public ::testing::Test {
protected:
    void SetUp() override {
        m_upper = mcr68_test_machine(false);
        m_lower = mcr68_test_machine(true);
        list_ = program_list_with({&t_upper, &t_lower});
        game_list = list_.data();
        mcr_board_reset_file_state();
        mcr_sound_reset_file_state();
    }
    void TearDown() override { game_list = program_game_list; }

    RunResult run(const Program& p, int frames, RunOptions o = {}) {
        const char* game = p.lower ? "t_mcr68l" : "t_mcr68u";
        RegionImages images;
        images[MEMREGION_CPU1] = main_program(p);
        if (p.lower) {
            images[MEMREGION_CPU2] = std::vector<uint8_t>(0x10000, 0);
            build_dac68k_program({}, 0x018000, 0x01C000, images[MEMREGION_CPU2]);
        }
        o.frames = frames;
        o.capture_ranges = {{0, RAM, RAM + 0x1FF}, {1, 0x01C000, 0x01C0FF}};
        RunResult r = run_game(game, images, o);
        EXPECT_EQ(r.result, 0) << game << ": " << r.output;
        return r;
    }
    std::vector<const GameEntry*> list_;
};

int count(const RunResult& r, int i) { return r.word(0, COUNTS + 2 * static_cast<uint32_t>(i)); }

// The 68000 keeps its RAM in host words: the byte at an even address is the
// high half of its word.
std::vector<int> log_of(const RunResult& r) {
    std::vector<int> log;
    const int n = r.ram(0, LOG_INDEX ^ 1);
    for (int i = 0; i < n; i++) log.push_back(r.ram(0, (LOG + static_cast<uint32_t>(i)) ^ 1));
    return log;
}

// The frame signal asks for level 1 for one scanline each frame: a few
// entries of the level-1 routine a frame, with the main loop (level 0) in
// between; nothing else interrupts.
TEST_F(Mcr68, FrameSignalGivesLevelOneForAScanline) {
    RunResult r = run(Program{}, 20);
    const int frames = r.frames_run;
    EXPECT_GE(count(r, 0), frames - 2);
    EXPECT_LE(count(r, 0), 30 * frames);
    EXPECT_EQ(count(r, 1), 0);
    const std::vector<int> log = log_of(r);
    ASSERT_GE(log.size(), 20u);
    for (size_t i = 0; i < log.size(); i++) EXPECT_EQ(log[i], i % 2 ? 1 : 0) << i;
}

// Counter 1 on the internal clock (CPU clock / 10) with latch 0x3FFF runs
// out every 16,384 clocks: about 1.57 times a frame, each a level-2 request.
TEST_F(Mcr68, TheTimerInterruptsAtLevelTwo) {
    Program p;
    p.timer_latch = 0x3FFF;
    RunResult r = run(p, 30);
    const double expected = r.frames_run * (1.0 / 30.0) / (16384.0 * 10.0 / CLOCK);
    EXPECT_NEAR(count(r, 1), expected, 3.0);
    const std::vector<int> log = log_of(r);
    EXPECT_NE(std::find(log.begin(), log.end(), 2), log.end());
}

// With the frame signal and the timer both pending the timer's level is
// taken; once it is acknowledged level 1 follows, then level 0 when the
// frame signal drops.
TEST_F(Mcr68, BothPendingGiveTwoThenOneThenZero) {
    RunOptions o;
    int frame = 0;
    const int64_t inject = start_frames_for(&t_upper) + 6;
    o.on_frame = [&frame, inject] {
        if (++frame != inject) return;
        mcr_ptm.frame_irq = 1;
        mcr_ptm.ptm_irq = 1;
        mcr68_update_cpu_irq();
    };
    RunResult r = run(Program{}, 14, o);
    const std::vector<int> log = log_of(r);
    const auto two = std::find(log.begin(), log.end(), 2);
    ASSERT_NE(two, log.end());
    ASSERT_GE(log.end() - two, 3);
    EXPECT_EQ(two[1], 1);
    EXPECT_EQ(two[2], 0);
}

// With PIAs the frame signal pulses PIA 2's CA1, whose interrupt comes at
// level 5; the timer (on the lower lane) at level 6. PIA 3's nibble and
// its CA2 strobe reach board A as command 0x05: CA1 rises, so the board is
// interrupted and reads 5 from port B.
TEST_F(Mcr68, PiaBoardLevelsAndTheSoundNibble) {
    Program p;
    p.lower = true;
    p.timer_latch = 0x3FFF;
    p.sound_nibble = true;
    RunResult r = run(p, 20);
    EXPECT_GE(count(r, 2), r.frames_run - 2);
    EXPECT_GT(count(r, 3), r.frames_run);
    EXPECT_EQ(count(r, 0), 0);
    EXPECT_EQ(count(r, 1), 0);
    EXPECT_EQ(r.ram(1, 0x01C000 ^ 1), 1);
    EXPECT_EQ(r.ram(1, 0x01C002 ^ 1) & 0x0F, 5);
    EXPECT_EQ(mcr_sound.dac_value[MCR_DAC_A], 0x203);
}

}  // namespace
