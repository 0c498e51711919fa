// Sound board 1 in a test-only machine: a 6502 main CPU sends commands
// through the board's command handler; the board's 6502 reads them inverted
// in its IRQ routine and plays them on the DAC, and writes a phoneme at
// start-up, whose acknowledgement NMI it times by counting loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "boardsound/gottlieb.h"
#include "boardsound/speech_phonemes.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "core/stub_game.h"
#include "core/timer.h"
#include "gottlieb_rig.h"
#include "support/board_harness.h"
#include "support/m6502_emitter.h"

namespace gottlieb_board1_test {

namespace {

using namespace gottlieb_rig;
using vt::M6502Emitter;

// Board RAM (the sound CPU's zero page, kept in its region).
constexpr uint8_t IRQ_COUNT = 0x10, LAST_COMMAND = 0x11, NMI_LOOPS = 0x20, NMI_COUNT = 0x21;

const RomModule roms[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("main.bin", 0xE000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("snd.bin", 0xE000, 0x2000, 0),
    ROM_LIST_END(),
};

MachineDescription machine;
GameEntry game;

// About `frames` sixtieths of a second at 1 MHz.
void delay(M6502Emitter& e, const std::string& name, uint8_t frames) {
    e.ldy_imm(uint8_t(frames * 13));
    e.label(name + "_outer");
    e.ldx_imm(0);
    e.label(name + "_inner");
    e.dex();
    e.bne(name + "_inner");
    e.dey();
    e.bne(name + "_outer");
}

// Commands 0x2F and 0x3F are dropped; 0xC5 reaches the latch as 0x05.
M6502Emitter main_program() {
    M6502Emitter e(0xE000);
    e.ldx_imm(0xFF);
    e.txs();
    e.sei();
    const uint8_t commands[] = {0x2F, 0xC5, 0x3F};
    int i = 0;
    for (uint8_t c : commands) {
        delay(e, "d" + std::to_string(i++), 3);
        e.lda_imm(c);
        e.sta_abs(0x5802);
    }
    e.jmp_self();
    return e;
}

M6502Emitter sound_program() {
    M6502Emitter e(0xE000);
    e.ldx_imm(0xFF);
    e.txs();
    e.cli();
    e.lda_imm(0xC0);  // phoneme 0x3F, intonation 0
    e.sta_abs(0x2000);
    e.ldx_imm(0);
    e.label("count");  // 5 cycles a loop
    e.inx();
    e.jmp("count");
    e.org(0xE100);  // IRQ: the command, inverted, to the DAC
    e.pha();
    e.lda_abs(0x0200);
    e.sta_abs(0x1000);
    e.sta_zp(LAST_COMMAND);
    e.op8(0xE6, IRQ_COUNT);  // INC zp
    e.pla();
    e.rti();
    e.org(0xE200);  // NMI: the loops counted since the phoneme
    e.op8(0x86, NMI_LOOPS);  // STX zp
    e.op8(0xE6, NMI_COUNT);
    e.rti();
    return e;
}

class GottliebBoard1 : public ::testing::Test {
protected:
    StubGameList listed{&game};
    void SetUp() override {
        gottlieb_sound_reset_state();
        machine = stub_machine(CPU_M6502, main_read, main_write);
        machine.cpu[1] = gottlieb_sound_cpu;
        stub_sound_slots(machine, gottlieb_sound_sound);
        stub_blank_video(machine);
        game = stub_game_entry("gottlieb_board1_test", "gsnd1", "Sound Board 1", &machine, roms);
    }
};

TEST_F(GottliebBoard1, CommandsReachTheDacAndTheSpeechWriteIsAcknowledged) {
    vt::RegionImages regions = vt::blank_regions(&game);
    put(regions, MEMREGION_CPU1, main_program());
    put(regions, MEMREGION_CPU2, sound_program());
    vectors(regions, MEMREGION_CPU1, 0xE000, 0xE000, 0xE000);
    vectors(regions, MEMREGION_CPU2, 0xE200, 0xE000, 0xE100);
    vt::RunOptions o;
    o.frames = 20;
    vt::RunResult r = vt::run_game("gsnd1", regions, o);
    ASSERT_EQ(r.result, 0) << r.output;

    // One IRQ, for the one command not dropped, reading 0x05 inverted.
    EXPECT_EQ(r.cpu_mem(1, IRQ_COUNT), 1);
    EXPECT_EQ(r.cpu_mem(1, LAST_COMMAND), 0xFA);
    // The NMI came 50 us (about 45 cycles at 894,886 Hz) after the phoneme:
    // 2 cycles then 5 a loop.
    EXPECT_EQ(r.cpu_mem(1, NMI_COUNT), 1);
    EXPECT_GE(r.cpu_mem(1, NMI_LOOPS), 8);
    EXPECT_LE(r.cpu_mem(1, NMI_LOOPS), 9);

    // DAC 0 at level 50: 0xFA unipolar is 250 * 257 / 2 = 32125, halved.
    ASSERT_GT(r.pcm.size(), 100u);
    EXPECT_EQ(r.pcm[10], 0);
    EXPECT_NEAR(r.pcm.back(), 32125 / 2, 1);
}

// ---------------------------------------------------------------------------
// The handlers alone.

TEST(GottliebBoard1Handlers, IoRegistersAndRam) {
    gottlieb_sound_reset_state();
    struct Case {
        uint32_t write_offset, read_offset;
        uint8_t written, read;
    } cases[] = {
        {0x03, 0x03, 0x77, 0x77},   // a plain register
        {0x23, 0x03, 0x12, 0x12},   // registers repeat every 32 bytes
        {0x02, 0x02, 0x11, 0x40},   // 2 and 5 always read 0x40
        {0x05, 0x1E5, 0x99, 0x40},
        {0x1F, 0x3F, 0x5A, 0x5A},
    };
    for (const Case& c : cases) {
        gottlieb_sound_io_w(c.write_offset, c.written);
        EXPECT_EQ(gottlieb_sound_io_r(c.read_offset), c.read) << c.write_offset;
    }
    // The RAM repeats every 128 bytes.
    gottlieb_sound_ram_w(0x185, 0x3C);
    EXPECT_EQ(gottlieb_sound_ram_r(0x05), 0x3Cu);
    EXPECT_EQ(gottlieb_sound_ram_r(0x85), 0x3Cu);
}

TEST(GottliebBoard1Handlers, SpeechWriteLogsThePhoneme) {
    timer_system_init();
    errorlog_capture(true);
    errorlog_clear_captured();
    gottlieb_speech_w(0, 0x42);  // intonation 1 ^ 3, phoneme ~0x42 & 0x3F = 0x3D
    errorlog_capture(false);
    EXPECT_EQ(errorlog_captured(), std::vector<std::string>{"Votrax: intonation 2, phoneme 3d AW\n"});
    EXPECT_STREQ(speech_phoneme_name(0), "EH3");
    EXPECT_STREQ(speech_phoneme_name(63 + 64), "STOP");
}

// ---------------------------------------------------------------------------
// Samples chosen by the main CPU's commands.

class GottliebSamples : public ::testing::Test {
protected:
    MachineDescription desc{};
    GameEntry entry{};
    const MachineDescription* saved_drv = nullptr;
    const GameEntry* saved_game = nullptr;
    SampleSet set{};
    static std::vector<int32_t>& started() {
        static std::vector<int32_t> s;
        return s;
    }
    static void observe(int32_t channel, int32_t sample) {
        EXPECT_EQ(channel, 0);
        started().push_back(sample);
    }

    void SetUp() override {
        gottlieb_sound_reset_state();
        saved_drv = Machine->drv;
        saved_game = Machine->gamedrv;
        desc.frames_per_second = 60.0f;
        entry.drv = &desc;
        Machine->drv = &desc;
        Machine->gamedrv = &entry;
        cpu_interface_init();
        started().clear();
        sample_start_observer = observe;
    }
    void TearDown() override {
        sample_start_observer = nullptr;
        Machine->samples = nullptr;
        Machine->drv = saved_drv;
        Machine->gamedrv = saved_game;
    }
    // The game `name` starts: its init picks `names` (or none) and the set loads.
    void start_game(const char* name, const char** names) {
        entry.name = name;
        if (names) gottlieb_sound_select_samples(names);
        Machine->samples = &set;
    }
    std::vector<int32_t> play(std::initializer_list<uint32_t> commands) {
        started().clear();
        for (uint32_t c : commands) gottlieb_sound_command_w(0, c);
        return started();
    }
};

TEST_F(GottliebSamples, QbertGroupsShareOneCounter) {
    start_game("qbert", qbert_sample_names);
    EXPECT_EQ(play({46, 46, 46, 46, 46}), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    // The counter goes on in the other groups and wraps at 8.
    EXPECT_EQ(play({42, 43, 44, 45}), (std::vector<int32_t>{32 + 5, 24 + 6, 16 + 7, 8 + 0}));
    EXPECT_EQ(play({27, 35, 40, 41, 0xC0 | 27, 0x1F, 30}), (std::vector<int32_t>{43, 42, 41, 40, 43}));
    started().clear();
    gottlieb_knock();
    EXPECT_EQ(started(), (std::vector<int32_t>{44}));
}

TEST_F(GottliebSamples, ReactorCounterRunsOutUntilTheNextReset) {
    start_game("reactor", reactor_sample_names);
    std::vector<int32_t> want{7};
    for (int32_t s = 8; s <= 19; s++) want.push_back(s);
    EXPECT_EQ(play({32, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24}), want);
    EXPECT_EQ(play({32, 24}), (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(play({4, 7, 10, 3, 11}), (std::vector<int32_t>{6, 3, 0}));
    started().clear();
    gottlieb_knock();  // no knocker on Reactor
    EXPECT_TRUE(started().empty());
}

TEST_F(GottliebSamples, NothingPlaysWithoutASetOrForAGameThatPickedNoList) {
    start_game("qbert", qbert_sample_names);
    Machine->samples = nullptr;  // not loaded
    EXPECT_TRUE(play({46, 27}).empty());
    // Mad Planets shares Q*bert's machine but has no init: the list Q*bert
    // left in the configuration is not its own.
    GameEntry mplanets = entry;
    mplanets.name = "mplanets";
    Machine->gamedrv = &mplanets;
    Machine->samples = &set;
    EXPECT_TRUE(play({46, 27}).empty());
    gottlieb_knock();
    EXPECT_TRUE(started().empty());
}

}  // namespace

}  // namespace gottlieb_board1_test
