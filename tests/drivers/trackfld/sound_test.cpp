// The Track & Field sound board through the Track & Field and Hyper Olympic
// bootleg machines: the trigger's edges, the timer, the speech lines hung on
// address lines, the busy reads, the SN76496 latch pair, the bootleg's ADPCM
// table, and the DAC at 0xE000 of every sound map that has one.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "boardlogic/trackfld.h"
#include "boardsound/trackfld.h"
#include "boardvideo/trackfld.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "support/board_harness.h"
#include "support/hyperspt_scenes.h"
#include "support/sbasketb_scenes.h"
#include "support/trackfld_scenes.h"
#include "ui/cheat.h"

namespace sound_test {

namespace {

using namespace vt;
using namespace vt::trackfld;


RunResult run(int frames, RunOptions ro = {}, const char* game = "trackfld", RegionImages* images = nullptr) {
    trackfld_sound_reset_state();
    trackfld_video_reset_state();
    trackfld_logic_reset_state();
    ro.frames = frames;
    RunResult r = run_game(game, images ? *images : regions(game, Scene{}), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(TrackfldSound, OnlyAChangeFromZeroInterruptsAndTheCommandArrives) {
    RunOptions ro;
    ro.on_frame = at_frames({{2, [] { write_sound_latch1_w(0, 0x6B); trackfld_sound_irq_trigger_w(0, 5); }},
                             {3, [] { trackfld_sound_irq_trigger_w(0, 7); }},
                             {4, [] { trackfld_sound_irq_trigger_w(0, 0); }},
                             {5, [] { trackfld_sound_irq_trigger_w(0, 0x80); }}});
    RunResult r = run(8, ro);
    EXPECT_EQ(r.cpu_mem(1, SOUND_IRQ_COUNT), 2);
    EXPECT_EQ(r.cpu_mem(1, SOUND_LATCH_COPY), 0x6B);
}

TEST(TrackfldSound, TimerCounts0To15At1024CyclesAStep) {
    for (const char* game : {"trackfld", "hyprolyb"}) {
        RunResult r = run(3, {}, game);
        bool wrapped = false;
        for (uint32_t k = 0; k < 20; k++) {
            const int v = r.cpu_mem(1, SOUND_TIMER_READS + k);
            EXPECT_LE(v, 15) << game << k;
            if (k > 0) {
                const int prev = r.cpu_mem(1, SOUND_TIMER_READS + k - 1);
                EXPECT_EQ(v, (prev + 1) & 15) << game << " read " << k;
                wrapped = wrapped || v < prev;
            }
        }
        EXPECT_TRUE(wrapped) << game;
    }
}

// The speech lines, seen through the chip's busy pin: the start line's
// rising edge makes the chip busy, the reset line's rising edge idles it.
// Only changes against the remembered offset reach the chip.
TEST(TrackfldSound, SpeechLinesFollowChangesOfTheAddressLines) {
    struct Case {
        const char* what;
        std::vector<uint32_t> offsets;  // variant 1, or variant 3 when `v3`
        bool v3;
        bool chip_idled_between;  // after the first write the test idles the chip itself
        int busy;
    };
    const Case cases[] = {
        {"start", {0x103}, false, false, 1},
        {"bits 0-2 not 3: no line", {0x100}, false, false, 0},
        {"bits 0-2 not 3: remembered", {0x100, 0x103}, false, false, 0},
        {"start then reset", {0x103, 0x303}, false, false, 0},
        {"same offset twice", {0x103, 0x103}, false, true, 0},
        {"variant 3 start", {0x10}, true, false, 1},
        {"variant 3 reset", {0x10, 0x30}, true, false, 0},
        {"variant 3 same offset twice", {0x10, 0x10}, true, true, 0},
    };
    for (const Case& c : cases) {
        int busy = -1, busy_read = -1;
        RunOptions ro;
        ro.on_frame = at_frames({{2, [&] {
                                      for (size_t i = 0; i < c.offsets.size(); i++) {
                                          if (c.v3)
                                              hyperspt_speech_control_w(c.offsets[i], 0);
                                          else
                                              trackfld_speech_control_w(c.offsets[i], 0);
                                          if (i == 0 && c.chip_idled_between) {
                                              VLM5030_start_line_w(0);
                                              VLM5030_reset_line_w(1);
                                              VLM5030_reset_line_w(0);
                                          }
                                      }
                                      busy = VLM5030_busy_line_r();
                                      busy_read = static_cast<int>(trackfld_speech_busy_r(0));
                                  }}});
        run(4, ro);
        EXPECT_EQ(busy, c.busy) << c.what;
        EXPECT_EQ(busy_read, c.busy ? 0x10 : 0) << c.what;
        EXPECT_EQ(trackfld_speech_last, static_cast<int32_t>(c.offsets.back())) << c.what;
    }
}

TEST(TrackfldSound, SpeechFromTheRomStaysBusyThenEndsAndTheVariant3TimerShowsIt) {
    std::vector<int> busy;
    std::vector<uint32_t> timer;
    RunOptions ro;
    ro.on_frame = [&] {
        const int f = current_frame_number();
        if (f == 2) {
            VLM5030_data_byte_w(0, 0);
            trackfld_speech_control_w(0x103, 0);
            trackfld_speech_control_w(0x003, 0);
        }
        if (f >= 2 && f < 20) {
            busy.push_back(VLM5030_busy_line_r());
            timer.push_back(hyperspt_sound_timer_r(0));
        }
    };
    RunResult r = run(22, ro);
    ASSERT_EQ(busy.size(), 18u);
    EXPECT_EQ(busy.front(), 1);
    EXPECT_EQ(busy.back(), 0);
    for (size_t i = 0; i < busy.size(); i++) EXPECT_EQ((timer[i] & 4) != 0, busy[i] != 0) << i;
    for (uint32_t t : timer) EXPECT_LE(t & 3, 3u);
}

TEST(TrackfldSound, LatchedByteReachesTheSn76496AtEachWriteWithItsPeriod) {
    RunOptions ro;
    ro.on_frame = at_frames({{2, [] {
        // Tone 0 period 0x100, then volume 0 (loudest) on tone 0; each latch
        // written twice to show the second write sends it again harmlessly.
        for (uint8_t b : {0x80, 0x10, 0x90}) {
            trackfld_sn76496_latch_w(0, b);
            trackfld_sn76496_write_w(0, 0x55);
            trackfld_sn76496_write_w(0, 0xAA);
        }
    }}});
    RunResult r = run(30, ro);
    ASSERT_GT(r.pcm_rate, 0);
    const std::vector<int16_t> ac = ac_part(r.pcm, r.pcm.size() / 2);
    const double want = r.pcm_rate * 32.0 * 0x100 / 1789772.0;
    EXPECT_NEAR(mean_period(ac, 0, ac.size()), want, want * 0.02);
}

// The bootleg's sample table: entries with end <= start and entries whose
// pointer lies past 0xFFFC play nothing; a good one plays (end - start) x 2
// samples at 4 kHz.
TEST(TrackfldSound, BootlegAdpcmTableEntries) {
    RegionImages images = regions("hyprolyb", Scene{});
    std::vector<uint8_t>& r3 = images[MEMREGION_CPU3];
    const auto put16 = [&](size_t a, int v) { r3[a] = static_cast<uint8_t>(v >> 8), r3[a + 1] = static_cast<uint8_t>(v); };
    put16(0xFE00, 0x9000), put16(0x9000, 0xA000), put16(0x9002, 0xA000 + 400);  // 800 samples: 0.2 s
    put16(0xFE02, 0x9010), put16(0x9010, 0xA100), put16(0x9012, 0xA100);        // end = start
    put16(0xFE04, 0xFFFE);                                                        // past the region
    put16(0xFE06, 0x9020), put16(0x9020, 0xA200), put16(0x9022, 0xA1F0);        // end < start
    for (size_t a = 0xA000; a < 0xA200; a++) r3[a] = static_cast<uint8_t>(a * 29);
    std::map<std::string, int> seen;
    RunOptions ro;
    ro.on_frame = at_frames({{2, [&] {
                                  for (int n : {2, 4, 6}) {
                                      hyprolyb_adpcm_w(0, static_cast<uint32_t>(n));
                                      seen["bad " + std::to_string(n)] = static_cast<int>(hyprolyb_adpcm_busy_r(0));
                                  }
                                  hyprolyb_adpcm_w(0, 0);
                                  seen["good"] = static_cast<int>(hyprolyb_adpcm_busy_r(0));
                              }},
                             {12, [&] { seen["at 10 frames"] = static_cast<int>(hyprolyb_adpcm_busy_r(0)); }},
                             {16, [&] { seen["at 14 frames"] = static_cast<int>(hyprolyb_adpcm_busy_r(0)); }}});
    errorlog_capture(true);
    errorlog_clear_captured();
    run(18, ro, "hyprolyb", &images);
    errorlog_capture(false);
    const std::map<std::string, int> want = {{"bad 2", 0}, {"bad 4", 0}, {"bad 6", 0}, {"good", 0x10},
                                             {"at 10 frames", 0x10}, {"at 14 frames", 0}};
    EXPECT_EQ(seen, want);
    int lines = 0;
    for (const std::string& line : errorlog_captured()) lines += line.find("lies past the region") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// The sound Z80's byte at 0xE000 sets the 8-bit DAC, whose level grows in
// step with the whole byte, bit 7 included: from silence, 0x40, 0x80 and 0xFF
// give levels in the ratio 64 : 128 : 255, and 0x00 is silent again. The
// bytes go through the sound CPU's map of each board (variants 1, 2 and 3
// and Super Basketball's own map); the Z80 itself idles, so nothing else
// sounds.
TEST(TrackfldSound, TheByteAt0xE000SetsTheDacLevelWithAllEightBits) {
    const std::vector<uint8_t> idle = {0xF3, 0x18, 0xFE};  // DI; JR $
    for (const char* game : {"trackfld", "hyprolyb", "hyperspt", "sbasketb"}) {
        trackfld_sound_reset_state();
        trackfld_video_reset_state();
        trackfld_logic_reset_state();
        RegionImages images = game_is(game, {"hyperspt"})   ? hyperspt::regions(game, hyperspt::Scene{})
                              : game_is(game, {"sbasketb"}) ? sbasketb::regions(sbasketb::Scene{})
                                                            : regions(game, Scene{});
        std::copy(idle.begin(), idle.end(), images[MEMREGION_CPU2].begin());
        RunOptions ro;
        ro.frames = 16;
        std::map<int, std::function<void()>> writes;
        const std::pair<int, uint8_t> bytes[] = {{3, 0x40}, {6, 0x80}, {9, 0xFF}, {12, 0x00}};
        for (const auto& [frame, byte] : bytes) writes[frame] = [b = byte] { cheat_memory_write(1, 0xE000, b); };
        ro.on_frame = at_frames(writes);
        const RunResult r = run_game(game, images, ro);
        ASSERT_EQ(r.result, 0) << game << r.output;
        ASSERT_GT(r.pcm_rate, 0) << game;
        const size_t per_frame = static_cast<size_t>(r.pcm_rate / 60);
        ASSERT_GT(r.pcm.size(), per_frame * 16) << game;
        // The level held from the start of frame `from` to the end of frame
        // `to` - 1, after the write of the frame before has settled.
        auto level = [&](size_t from, size_t to) {
            const int16_t v = r.pcm[per_frame * from];
            for (size_t i = per_frame * from; i < per_frame * to; i++)
                if (r.pcm[i] != v) {
                    ADD_FAILURE() << game << ": sample " << i << " is " << r.pcm[i] << ", not " << v;
                    break;
                }
            return static_cast<double>(v);
        };
        EXPECT_EQ(level(0, 3), 0) << game;
        const double l40 = level(5, 7), l80 = level(8, 10), lff = level(11, 13);
        EXPECT_GT(l40, 100) << game;
        EXPECT_NEAR(l80, 2.0 * l40, 2) << game;
        EXPECT_NEAR(lff, 255.0 / 64.0 * l40, 3) << game;
        EXPECT_EQ(level(14, 16), 0) << game;
    }
}

}  // namespace

}  // namespace sound_test
