// The MCR sound boards on synthetic programs: the two-AY board's latches,
// duty codes, mute bit and panning; the DAC boards' commands, interrupts and
// samples; the speech board; the Williams board; every board's restart at a
// machine reset. The boards no listed game carries run in test-only entries
// on an mcr3 machine.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "boardlogic/mcr.h"
#include "boardsound/mcr.h"
#include "boardlogic/6821pia.h"
#include "core/stub_game.h"
#include "boardsound/williams.h"
#include "boardvideo/mcr.h"
#include "core/dac.h"
#include "core/driver.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/mcr.h"
#include "soundchips/ay8910.h"
#include "soundchips/tms5220.h"
#include "support/board_harness.h"
#include "support/mcr_scenes.h"
#include "support/williams_machine.h"

namespace sound_test {

namespace {

using namespace vt;

// ---------------------------------------------------------------------------
// Test-only entries on the mcr3 machine.

void cvsd_command_w(uint32_t, uint32_t data) {
    // CB1 low, then high with the byte: the board's NMI.
    williams_cvsd_board_command_w(0, data & 0xFF);
    williams_cvsd_board_command_w(0, 0x100 | (data & 0xFF));
}

void test_init(uint8_t boards, mem_write_handler port4, mem_write_handler port5 = nullptr) {
    mcr_config_defaults();
    mcr_sound_boards = boards;
    mcr3_tile_code_mask = 1023;
    mcr3_sprite_code_mask = 255;
    mcr_config.output_handlers[0] = port4;
    if (port5) mcr_config.output_handlers[1] = port5;
}

const SoundSlot speech_sound[] = {{SOUND_AY8910, &mcr_two_ay_config}, {SOUND_TMS5220, &mcr_tms5220_config}, {}};
const SoundSlot one_dac_sound[] = {{SOUND_DAC, &mcr_one_dac_config}, {}};
const SoundSlot two_dac_sound[] = {{SOUND_DAC, &mcr_two_dac_config}, {}};

MachineDescription variant(std::initializer_list<CpuSlot> sound_cpus, const SoundSlot* sounds) {
    MachineDescription m = machine_mcr3;
    int n = 1;
    for (const CpuSlot& c : sound_cpus) m.cpu[n++] = c;
    for (int i = 0; i < MAX_SOUND; i++) m.sound[i] = SoundSlot{};
    for (int i = 0; i < MAX_SOUND && sounds[i].sound_type; i++) m.sound[i] = sounds[i];
    return m;
}

// Built when a test starts: machine_mcr3 is another file's static data.
MachineDescription m_board_a, m_speech, m_cvsd, m_two_dacs;
void build_machines() {
    m_board_a = variant({mcr_dac68k_a_cpu_slot}, one_dac_sound);
    m_speech = variant({mcr_two_ay_cpu_slot, mcr_speech_cpu_slot}, speech_sound);
    m_cvsd = variant({williams_cvsd_cpu}, williams_cvsd_sound);
    m_two_dacs = variant({mcr_dac6809_cpu_slot, mcr_dac68k_b_cpu_slot}, two_dac_sound);
}

#define TEST_GFX                                                                                        \
    ROM_REGION(0x8000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("bg", 0x0000, 0x8000, 0),           \
        ROM_REGION(0x40000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("fg", 0x00000, 0x40000, 0)
#define TEST_PROGRAM ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("prog", 0x0000, 0xE000, 0)

const RomModule rom_board_a[] = {
    TEST_PROGRAM,
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("a_even", 0x0000, 0x4000 | LOADFLAG_ALTERNATE, 0),
    ROM_LOAD("a_odd", 0x0001, 0x4000 | LOADFLAG_ALTERNATE, 0),
    TEST_GFX, ROM_LIST_END(),
};
const RomModule rom_speech[] = {
    TEST_PROGRAM,
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("ay", 0x0000, 0x4000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU3), ROM_LOAD("speech", 0xD000, 0x3000, 0),
    TEST_GFX, ROM_LIST_END(),
};
const RomModule rom_cvsd[] = {
    TEST_PROGRAM,
    ROM_REGION(0x70000, MEMREGION_CPU2), ROM_LOAD("cvsd0.bin", 0x10000, 0x20000, 0),
    TEST_GFX, ROM_LIST_END(),
};
const RomModule rom_two_dacs[] = {
    TEST_PROGRAM,
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("u4", 0xC000, 0x4000, 0),
    ROM_REGION(0x20000, MEMREGION_CPU3), ROM_LOAD("b_even", 0x0000, 0x4000 | LOADFLAG_ALTERNATE, 0),
    ROM_LOAD("b_odd", 0x0001, 0x4000 | LOADFLAG_ALTERNATE, 0),
    TEST_GFX, ROM_LIST_END(),
};

GameEntry entry(const char* name, MachineDescription* m, const RomModule* rom, void (*init)()) {
    GameEntry g = stub_game_entry("mcr3", name, name, m, rom);
    g.input_ports = input_ports_tapper;
    g.driver_init = init;
    return g;
}

const GameEntry t_board_a = entry("t_mcrdaca", &m_board_a, rom_board_a, [] { test_init(MCR_SOUND_DAC68K_A, mcr_dac68k_a_command_w); });
const GameEntry t_speech = entry("t_mcrspch", &m_speech, rom_speech, [] { test_init(MCR_SOUND_TWO_AY | MCR_SOUND_SPEECH, mcr_speech_command_w); });
const GameEntry t_cvsd = entry("t_mcrcvsd", &m_cvsd, rom_cvsd, [] { test_init(MCR_SOUND_WILLIAMS, cvsd_command_w); });
const GameEntry t_two_dacs = entry("t_mcr2dac", &m_two_dacs, rom_two_dacs,
                                   [] { test_init(MCR_SOUND_DAC6809 | MCR_SOUND_DAC68K_B, mcr_dac6809_command_w, mcr_dac68k_b_command_w); });

class McrSound : public ::testing::Test {
protected:
    void SetUp() override {
        build_machines();
        list_ = program_list_with({&t_board_a, &t_speech, &t_cvsd, &t_two_dacs});
        game_list = list_.data();
        mcr_board_reset_file_state();
        mcr_sound_reset_file_state();
    }
    void TearDown() override { game_list = program_game_list; }

    RunResult run(const char* game, const McrScene& s, int frames = 8, RunOptions o = {},
                  const std::function<void(RegionImages&)>& more = {}) {
        o.frames = frames;
        RegionImages images = mcr_images(game, s);
        if (more) more(images);
        RunResult r = run_game(game, images, o);
        EXPECT_EQ(r.result, 0) << game << ": " << r.output;
        return r;
    }
    std::vector<const GameEntry*> list_;
};

// The samples of emulated frames [first, last] (1 = the first), counted back
// from the end of the capture.
std::vector<int16_t> frames_pcm(const RunResult& r, int first, int last) {
    const size_t per_frame = static_cast<size_t>(r.pcm_rate / 30);
    const size_t end = r.pcm.size();
    const size_t total = per_frame * static_cast<size_t>(r.frames_run);
    const size_t base = end > total ? end - total : 0;
    const size_t a = base + per_frame * static_cast<size_t>(first - 1), b = base + per_frame * static_cast<size_t>(last);
    if (b > end || a >= b) return {};
    return std::vector<int16_t>(r.pcm.begin() + static_cast<long>(a), r.pcm.begin() + static_cast<long>(b));
}

double loudness(const RunResult& r, int first, int last) { return rms(ac_part(frames_pcm(r, first, last), 0)); }

// ---------------------------------------------------------------------------
// Two-AY board

// The latch is written between time slices: of two writes in one slice the
// sound CPU only ever sees the second. The board's status reads back on port 7.
TEST_F(McrSound, TwoAyLatchKeepsTheLastWriteOfASlice) {
    McrScene s;
    s.port_writes = {{0x1C, 0x11}, {0x1C, 0x22}, {0x1F, 0x33}};
    s.port_reads = {0x07};
    RunResult r = run("tapper", s, 6);
    EXPECT_EQ(r.cpu_mem(1, MCR_SOUND_LATCHES), 0x22);
    EXPECT_EQ(r.cpu_mem(1, MCR_SOUND_LATCHES + 3), 0x33);
    EXPECT_EQ(r.cpu_mem(1, MCR_SOUND_LATCH0_OR), 0x22);
    EXPECT_EQ(r.mem(mcr_copy(mcr_layout("tapper"), 0)), 0xA5);
    EXPECT_GT(r.cpu_mem(1, MCR_SOUND_IRQS) | r.cpu_mem(1, MCR_SOUND_IRQS + 1) << 8, 26 * 4);
}

// A tone on AY 0 channel A: duty code 15 from port A silences it, 0 gives it
// back; AY 1 port B with bit 7 set silences the whole output until bit 7
// clears.
TEST_F(McrSound, DutyCodesAndTheMuteBit) {
    McrScene s;
    s.ay_writes = {{0, 0, 0x40}, {0, 1, 0}, {0, 7, 0xFE}, {0, 8, 15}, {1, 7, 0xFE}, {1, 8, 0}};
    s.latch_to_ay = {{0, 0, 14}, {1, 1, 15}};
    s.frame_writes = {{6, true, 0x1C, 0xFF}, {12, true, 0x1C, 0x00}, {18, true, 0x1D, 0x80}, {24, true, 0x1D, 0x00}};
    RunResult r = run("tapper", s, 30);
    ASSERT_GT(r.pcm_rate, 0);
    const double full = loudness(r, 2, 5);
    EXPECT_GT(full, 500.0);
    EXPECT_LT(loudness(r, 7, 10), full / 50);
    EXPECT_NEAR(loudness(r, 13, 16), full, full / 10);
    EXPECT_EQ(rms(frames_pcm(r, 19, 22)), 0.0);
    EXPECT_NEAR(loudness(r, 25, 29), full, full / 10);
}

TEST_F(McrSound, TheTwoAyChipsArePannedLeftAndRight) {
    std::vector<std::string> names;
    RunOptions o;
    o.on_frame = [&names] {
        if (names.empty())
            for (int ch = 0; ch < 6; ch++) names.push_back(mixer_channel_name_get(ch) ? mixer_channel_name_get(ch) : "");
    };
    run("tapper", McrScene{}, 3, o);
    ASSERT_EQ(names.size(), 6u);
    for (int ch = 0; ch < 6; ch++)
        EXPECT_NE(names[static_cast<size_t>(ch)].find(ch < 3 ? "(Lt)" : "(Rt)"), std::string::npos) << names[static_cast<size_t>(ch)];
}

// ---------------------------------------------------------------------------
// DAC boards

struct CommandCase {
    const char* game;
    uint8_t port;
    uint8_t idle, strobe;  // the strobe's CA1 rises: an interrupt
    int cpu;               // the board's CPU number
    uint32_t count;        // where its program counts (the board's RAM)
    McrDacBoard board;
};

uint8_t board_count(const RunResult& r, const CommandCase& c) {
    // 68000 RAM is kept in host words: its byte at an even address is the high half.
    return c.count >= 0x10000 ? r.ram(c.cpu, c.count ^ 1) : r.cpu_mem(static_cast<size_t>(c.cpu), c.count);
}

// Board A takes bit 4 of a command for CA1 (1 when the bit is 0), boards B
// and the 6809 board bit 0; the other bits reach port B. The CA1 edge is the
// board CPU's interrupt (the 68000 boards at level 4). Port A 0x80 then port
// B 0xC0 assemble sample 0x203, sent as 0x80C0.
TEST_F(McrSound, CommandsReachTheDacBoards) {
    const CommandCase cases[] = {
        {"destderb", 0x04, 0x0B, 0x0A, 1, DAC6809_COUNT, MCR_DAC_6809},
        {"destderm", 0x06, 0x0B, 0x0A, 1, DAC6809_COUNT, MCR_DAC_6809},
        {"rampage", 0x06, 0x0B, 0x0A, 1, 0x070000, MCR_DAC_B},
        {"t_mcrdaca", 0x04, 0x15, 0x05, 1, 0x01C000, MCR_DAC_A},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.game);
        mcr_sound_reset_file_state();
        McrScene s;
        s.frame_writes = {{3, true, c.port, c.idle}, {5, true, c.port, c.strobe}};
        RunOptions o;
        o.capture_ranges = {{1, c.count & ~0xFFu, (c.count & ~0xFFu) + 0xFF}};
        RunResult r = run(c.game, s, 8, o);
        EXPECT_EQ(board_count(r, c), 1);
        const uint8_t nibble = c.board == MCR_DAC_A ? (c.strobe & 0x0F) : ((c.strobe >> 1) & 0x0F);
        const uint8_t port_b = c.count >= 0x10000 ? r.ram(c.cpu, (c.count + 2) ^ 1) : r.cpu_mem(1, c.count + 1);
        EXPECT_EQ(port_b & 0x0F, nibble);
        EXPECT_EQ(mcr_sound.dac_value[c.board], 0x203);

        // The other bit alone changes nothing.
        s.frame_writes = {{3, true, c.port, c.idle}, {5, true, c.port, static_cast<uint8_t>(c.idle ^ (c.board == MCR_DAC_A ? 0x01 : 0x10))}};
        EXPECT_EQ(board_count(run(c.game, s, 8, o), c), 0);
    }
    // Demolition Derby's port 4 is not the mono board's sound port.
    McrScene s;
    s.frame_writes = {{3, true, 0x04, 0x0B}, {5, true, 0x04, 0x0A}};
    EXPECT_EQ(run("destderm", s, 8).cpu_mem(1, DAC6809_COUNT), 0);
}

// With the 6809 board and board B in one game each keeps its own sample.
TEST_F(McrSound, TwoDacBoardsKeepTheirOwnSamples) {
    McrScene s;
    RunResult r = run("t_mcr2dac", s, 6, {}, [](RegionImages& images) {
        build_dac6809_program({}, images[MEMREGION_CPU2]);
        build_dac68k_program({}, 0x060000, 0x070000, images[MEMREGION_CPU3]);
    });
    EXPECT_EQ(mcr_sound.dac_value[MCR_DAC_6809], 0x203);
    EXPECT_EQ(mcr_sound.dac_value[MCR_DAC_B], 0x203);
    EXPECT_EQ(mcr_sound.dac6809_dac, 0);
    EXPECT_EQ(mcr_sound.dac_b_dac, 1);
    EXPECT_EQ(mcr_sound.dac6809_cpu, 1);
    EXPECT_EQ(mcr_sound.dac_b_cpu, 2);
}

// Rampage's board B plays what its program writes to the DAC: a square wave
// of 2 x (half period) loops.
TEST_F(McrSound, RampageBoardBPlaysItsSamples) {
    McrScene quiet;
    RunResult silent = run("rampage", quiet, 10);
    McrScene s;
    s.dac.tone = true;
    s.dac.half_period = 200;
    RunResult r = run("rampage", s, 10);
    ASSERT_GT(r.pcm_rate, 0);
    EXPECT_LT(loudness(silent, 3, 9), 10.0);
    EXPECT_GT(loudness(r, 3, 9), 1000.0);
    const std::vector<int16_t> tone = ac_part(frames_pcm(r, 3, 9), 0);
    EXPECT_GT(mean_period(tone, 0, tone.size()), 4.0);
}

// ---------------------------------------------------------------------------
// Speech board

std::vector<uint8_t> spoken_bytes() {
    // Speak External, then three voiced frames and a stop frame.
    std::vector<uint8_t> bytes{0x60};
    int bits = 0;
    auto field = [&](int value, int n) {
        for (int i = n - 1; i >= 0; i--) {
            if (bits % 8 == 0) bytes.push_back(0);
            if ((value >> i) & 1) bytes.back() |= static_cast<uint8_t>(1 << (bits % 8));
            bits++;
        }
    };
    const int widths[10] = {5, 5, 4, 4, 4, 4, 4, 3, 3, 3};
    for (int f = 0; f < 12; f++) {
        field(12, 4), field(0, 1), field(20, 6);
        for (int w : widths) field((1 << w) / 2, w);
    }
    field(15, 4);
    return bytes;
}

// The strobes: bit 1 falling writes the latched byte to the speech chip, so
// the board speaks; bit 0 falling alone puts the chip's status on port A.
TEST_F(McrSound, SpeechBoardStrobesReachTheSpeechChip) {
    McrScene s;
    const std::vector<uint8_t> bytes = spoken_bytes();
    RunResult silent = run("t_mcrspch", s, 12, {}, [](RegionImages& images) { build_speech_program({0x00}, images[MEMREGION_CPU3]); });
    RunResult r = run("t_mcrspch", s, 12, {}, [&bytes](RegionImages& images) { build_speech_program(bytes, images[MEMREGION_CPU3]); });
    EXPECT_LT(loudness(silent, 2, 11), 10.0);
    EXPECT_GT(loudness(r, 2, 11), 100.0);
    EXPECT_NE(r.cpu_mem(2, 0x0040), 0x00);  // the status: the chip is talking
}

// Both strobe bits falling at once only write the data byte; bit 0 falling
// alone puts the chip's status on PIA 1's port A instead.
TEST(McrSpeechStrobe, BothBitsFallingOnlyWriteTheByte) {
    TMS5220_reset_chip();
    mcr_sound_reset_file_state();
    PIA6821_clear_config();
    static const Pia6821Interface none{};
    PIA6821_configure(1, 0, &none);
    PIA6821_reset_all();
    TMS5220_data_byte_w(0, 0x60);  // Speak External: what follows goes to the FIFO
    PIA6821_set_input_a(1, 0x5A);
    mcr_sound.speech_strobes = 3;
    mcr_sound.speech_latch = 0xAB;
    const int32_t before = TMS5220_fifo_count();
    mcr_speech_strobe_w(0, 0);
    EXPECT_EQ(TMS5220_fifo_count(), before + 1);
    EXPECT_EQ(PIA6821_state(1)->in_a, 0x5A);
    mcr_speech_strobe_w(0, 3);
    mcr_speech_strobe_w(0, 2);
    EXPECT_EQ(TMS5220_fifo_count(), before + 1);
    EXPECT_EQ(PIA6821_state(1)->in_a, TMS5220_status_byte_r(0));
}

// ---------------------------------------------------------------------------
// The Williams board and machine resets

TEST_F(McrSound, TheWilliamsBoardTakesItsCommands) {
    McrScene s;
    s.frame_writes = {{4, true, 0x04, 0x5C}};
    RunResult r = run("t_mcrcvsd", s, 10, {}, [](RegionImages& images) {
        images[MEMREGION_CPU2] = williams_cvsd_images()[MEMREGION_CPU2];
    });
    EXPECT_EQ(r.cpu_mem(1, CVSD_LAST_COMMAND), 0x5C);
}

// The watchdog resets the machine some 30 frames after the last kick: the
// main program and every sound board start again, so a command sent five
// frames after each start has been taken once since the last.
TEST_F(McrSound, EveryBoardRestartsAtAMachineReset) {
    McrScene s;
    s.watchdog_frames = 3;
    const CommandCase boards[] = {{"destderb", 0x04, 0x0B, 0x0A, 1, DAC6809_COUNT, MCR_DAC_6809},
                                  {"rampage", 0x06, 0x0B, 0x0A, 1, 0x070000, MCR_DAC_B}};
    for (const CommandCase& c : boards) {
        SCOPED_TRACE(c.game);
        s.frame_writes = {{5, true, c.port, c.idle}, {6, true, c.port, c.strobe}};
        RunOptions o;
        if (c.count >= 0x10000) o.capture_ranges = {{1, c.count, c.count + 0xFF}};
        RunResult r = run(c.game, s, 46, o);
        ASSERT_LT(mcr_count(r, mcr_layout(c.game)), 46 - 20);  // it was reset
        EXPECT_EQ(board_count(r, c), 1);
    }

    s.frame_writes.clear();
    RunResult tap = run("tapper", s, 46);
    const int main_count = mcr_count(tap, mcr_layout("tapper"));
    ASSERT_LT(main_count, 46 - 20);
    const int sound_irqs = tap.cpu_mem(1, MCR_SOUND_IRQS) | tap.cpu_mem(1, MCR_SOUND_IRQS + 1) << 8;
    EXPECT_NEAR(sound_irqs, 26 * main_count, 60);
}

}  // namespace

}  // namespace sound_test
