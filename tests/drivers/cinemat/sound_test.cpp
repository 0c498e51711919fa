// Cinematronics sample sound: the latch routines of Space Wars, Star Castle,
// Rip Off and Solar Quest, seen through the samples they start.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "boardsound/cinemat.h"
#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/samples.h"
#include "drivers/cinemat.h"
#include "support/board_harness.h"

namespace {

using namespace vt;

std::vector<std::pair<int, int>> started;  // (channel, sample)

class CinematSound : public ::testing::Test {
protected:
    void SetUp() override {
        cinemat_sound_reset_state();
        started.clear();
        sample_start_observer = [](int32_t ch, int32_t n) { started.push_back({ch, n}); };
        saved_frame = current_frame;
    }
    void TearDown() override {
        sample_start_observer = nullptr;
        current_frame = saved_frame;
    }
    int32_t saved_frame = 0;
};

// Shifts a word in through a routine, high bit first: data bit `data`, the
// clock falling on `clock` (the clock bit is otherwise high).
void shift_word(void (*routine)(uint32_t, uint32_t), uint32_t value, int bits, uint32_t data, uint32_t clock) {
    for (int i = bits - 1; i >= 0; --i) routine(((value >> i) & 1) ? data : 0, clock);
}

TEST_F(CinematSound, StarCastleDroneStepsOnceAFrameOnAStrobeWithUnchangedBits) {
    current_frame = 5;
    // After init the register holds 0xFFFF: the strobe sees word 0xFF, as last time.
    starcas_sound_w(0x00, 0x01);
    EXPECT_TRUE(started.empty());
    const uint32_t target = 15 * 4096 + 0x10000;
    EXPECT_EQ(cinemat_sound_state().drone_frequency, 0x20000u - 300);
    starcas_sound_w(0x00, 0x01);
    EXPECT_EQ(cinemat_sound_state().drone_frequency, 0x20000u - 300) << "once a frame";
    current_frame = 6;
    starcas_sound_w(0x00, 0x01);
    EXPECT_EQ(cinemat_sound_state().drone_frequency, 0x20000u - 600);
    EXPECT_GT(cinemat_sound_state().drone_frequency, target);
    EXPECT_TRUE(started.empty());
    // A word with bits 1 and 4 clear: the shield one-shot and the drone loop.
    shift_word(starcas_sound_w, 0xED, 8, 0x80, 0x10);
    starcas_sound_w(0x00, 0x01);
    EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{5, 5}, {4, 4}}));
    started.clear();
    // The direct one-shots on bits 3, 2 and 1 falling.
    starcas_sound_w(0x00, 0x0E);
    EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{3, 3}, {1, 1}, {0, 0}}));
}

TEST_F(CinematSound, RipOffNewBackgroundRestartsChannelFive) {
    shift_word(ripoff_sound_w, 0x01, 8, 0x01, 0x02);
    ripoff_sound_w(0x00, 0x04);  // strobe: background 4, word bit 3 clear
    EXPECT_EQ(cinemat_sound_state().ripoff_background, 4);
    started.clear();
    shift_word(ripoff_sound_w, 0x02, 8, 0x01, 0x02);
    ripoff_sound_w(0x00, 0x04);  // background 2; bit 3 of the word unchanged
    EXPECT_EQ(cinemat_sound_state().ripoff_background, 2);
    EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{5, 5 + 2}}));
    started.clear();
    ripoff_sound_w(0x00, 0x98);  // bits 3, 4 and 7 fall
    EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{4, 4}, {0, 0}, {3, 3}}));
}

TEST_F(CinematSound, SolarQuestFirstWordSelectsAOneShot) {
    errorlog_capture(true);
    errorlog_clear_captured();
    shift_word(solarq_sound_w, 0x0000, 16, 0x80, 0x10);
    solarq_sound_w(0x00, 0x01);  // bit 0 clear: remembered only
    EXPECT_TRUE(started.empty());
    shift_word(solarq_sound_w, 0x0101, 16, 0x80, 0x10);
    solarq_sound_w(0x00, 0x01);
    EXPECT_TRUE(started.empty()) << "an unknown word starts nothing";
    EXPECT_EQ(cinemat_sound_state().solarq_last & 0xFFFF, 0x0101u);
    ASSERT_EQ(errorlog_captured().size(), 1u);
    EXPECT_EQ(errorlog_captured()[0], "Unknown sound starting with: 101\n");
    shift_word(solarq_sound_w, 0x0000, 16, 0x80, 0x10);
    solarq_sound_w(0x00, 0x01);
    shift_word(solarq_sound_w, 0x13F3, 16, 0x80, 0x10);
    solarq_sound_w(0x00, 0x01);
    EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{7, 8}}));
    errorlog_capture(false);
}

// A set of long silent samples, as if the samples option had loaded it.
void install_samples(int count) {
    auto* set = new SampleSet;
    set->total = count;
    for (int i = 0; i < count; i++) {
        auto s = std::make_unique<Sample>();
        s->resolution = 8;
        s->frequency = 11025;
        s->length = 40000;
        s->samples8.reset(new int8_t[40000]());
        set->sample.push_back(std::move(s));
    }
    Machine->samples = set;
}

TEST_F(CinematSound, SpaceWarsBitFourRisingSilencesBeforeTheOneShot) {
    static const GameEntry* spacewar = nullptr;
    const RomModule rom[] = {ROM_REGION(0x1000, MEMREGION_CPU1), ROM_LOAD("t_sw.bin", 0, 0x1000, 0),
                             ROM_LIST_END()};
    const GameEntry entry = {"cinemat", &driver_root, "t_sw", "t_sw", "2026", "test", &machine_spacewar,
                             input_ports_spacewar, nullptr, rom, 0};
    spacewar = &entry;
    const std::vector<const GameEntry*> list = program_list_with({spacewar});
    game_list = list.data();
    std::vector<int> before, after;
    bool done = false;
    RunOptions ro;
    ro.frames = 3;
    ro.capture_memory = false;
    ro.on_frame = [&] {
        if (done) return;
        done = true;
        install_samples(8);
        spacewar_sound_w(0x01, 0x01);  // bit 0 rises: a shot on channel 0
        spacewar_sound_w(0x01, 0x0C);  // bits 2 and 3 fall: the thrust loops
        for (int ch : {0, 1, 2, 3, 4}) before.push_back(sample_playing(ch));
        started.clear();
        spacewar_sound_w(0x11, 0x10);
        for (int ch : {0, 1, 2, 3, 4}) after.push_back(sample_playing(ch));
    };
    RunResult r = run_game("t_sw", blank_regions(spacewar), ro);
    game_list = program_game_list;
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(before, (std::vector<int>{1, 0, 0, 1, 1}));
    EXPECT_EQ(after, (std::vector<int>{0, 0, 1, 0, 0}));
    EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{2, 5}}));
}

}  // namespace
