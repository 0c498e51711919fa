// The Donkey Kong sound boards: the I8035's external interrupt, the latch
// and the ROM pages on its external-data reads, the status bit, the DAC's
// decay envelope, the sample triggers (with a test sample set, since this
// program never loads one), and Donkey Kong 3's N2A03 pair held in reset
// and playing the latch's tone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "boardsound/dkong.h"
#include "boardvideo/dkong.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/samples.h"
#include "drivers/dkong.h"
#include "support/board_harness.h"
#include "support/dkong_scenes.h"
#include "support/mcs48_emitter.h"
#include "support/z80_board_scene.h"

namespace sound_test {

namespace {

using namespace vt;
using namespace vt::mcs48;

std::vector<std::pair<int, int>> started;  // (channel, sample)

void fresh() {
    dkong_video_reset_for_test();
    dkong_sound_reset_for_test();
    started.clear();
}

// A set of `count` long silent samples, as if the samples option had loaded one.
void install_samples(int count) {
    auto* set = new SampleSet;
    set->total = count;
    for (int i = 0; i < count; i++) {
        auto s = std::make_unique<Sample>();
        s->resolution = 8;
        s->frequency = 11025;
        s->length = 20000;
        s->samples8.reset(new int8_t[20000]());
        set->sample.push_back(std::move(s));
    }
    Machine->samples = set;
    sample_start_observer = [](int32_t ch, int32_t n) { started.push_back({ch, n}); };
}

// Runs `game` with `sound` as the sound program; `at_frame` is called after
// every frame from frame 3 on with the frame number.
RunResult run(const char* game, DkongScene sc, const std::function<void(int)>& at_frame, int frames = 12,
              std::vector<uint8_t> rom_patch_b20 = {}) {
    fresh();
    RegionImages im = dkong_images(game_list[find_game(game)], sc);
    if (!rom_patch_b20.empty()) im[MEMREGION_CPU2][0xB20] = rom_patch_b20[0];
    RunOptions ro;
    ro.frames = frames;
    ro.on_frame = [&] {
        if (current_frame_number() >= 3) at_frame(current_frame_number());
    };
    RunResult r = run_game(game, im, ro);
    sample_start_observer = nullptr;
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Counts external interrupts in R7 and writes the count to the DAC.
std::vector<uint8_t> interrupt_counter() {
    Mcs48Emitter e;
    e.jmp("start");
    e.org(3);
    e.reg(INC_R, 7);
    e.reg(MOV_A_R, 7);
    e.outl_p1();
    e.op(RETR);
    e.org(0x10);
    e.label("start");
    e.op(EN_I);
    e.label("loop");
    e.jmp("loop");
    return e.program();
}

TEST(DkongSound, ZeroAtTheCommandPortRaisesNothingEachOtherWriteOneInterrupt) {
    std::vector<int> counts;
    DkongScene sc;
    sc.sound = interrupt_counter();
    sc.late_pokes = {{0x7D80, 0x05}};  // through the main CPU's map
    sc.late_frame = 12;
    run("dkong", sc, [&](int f) {
        counts.push_back(dkong_last_dac_value());
        if (f == 3) dkong_sound_irq_w(0, 0);
        if (f == 5) dkong_sound_irq_w(0, 1);
        if (f == 7) dkong_sound_irq_w(0, 0x80);
        if (f == 9) dkong_sound_irq_w(0, 0);
    }, 16);
    ASSERT_GE(counts.size(), 13u);
    EXPECT_EQ(counts[2], 0) << "frame 5: the 0 at frame 3 raised nothing";
    EXPECT_EQ(counts[4], 1);
    EXPECT_EQ(counts[6], 2);
    EXPECT_EQ(counts[8], 2);
    EXPECT_EQ(counts.back(), 3) << "the main CPU's write at 0x7D80";
}

// With page bit 6 set an external read of 0x20 gives the latch (stored XOR
// 0x0F); without it, ROM byte 0x820 + page x 256. T0 picks the branch; port-2
// bit 4 comes back inverted as bit 6 of 0x7D00.
TEST(DkongSound, ExternalReadsGiveTheLatchOrAPageOfTheSoundRom) {
    Mcs48Emitter e;
    e.label("loop");
    e.jcc(JT0, "rom");
    e.mov_a(0xD3);  // no decay, latch select, page 3, bit 4 set
    e.outl_p2();
    e.mov_r(0, 0x20);
    e.at(MOVX_A_AT, 0);
    e.outl_p1();
    e.jmp("loop");
    e.label("rom");
    e.mov_a(0x83);  // no decay, page 3, bit 4 clear
    e.outl_p2();
    e.mov_r(0, 0x20);
    e.at(MOVX_A_AT, 0);
    e.outl_p1();
    e.jmp("loop");
    DkongScene sc;
    sc.sound = e.program();
    sc.reads = {0x7D00};
    std::vector<std::pair<int, uint32_t>> seen;  // (DAC, 0x7D00 bit 6)
    RunResult r = run("dkong", sc, [&](int f) {
        seen.push_back({dkong_last_dac_value(), dkong_status_in2_r(0) & 0x40});
        if (f == 5) {
            dkong_tune_latch_w(0, 0x35);
            dkong_snd_t0_w(0, 1);  // T0 = NOT data bit 0
        }
    }, 10, {0x5A});
    ASSERT_GE(seen.size(), 7u);
    EXPECT_EQ(seen[1], std::make_pair(0x5A, 0x40u)) << "ROM byte 0xB20, status set";
    EXPECT_EQ(seen.back(), std::make_pair(0x3A, 0x00u)) << "the latch 0x35 XOR 0x0F, status clear";
    EXPECT_EQ(r.mem(board_scene_copy(dkong_board_scene(game_list[find_game("dkong")], sc), 0)) & 0x40, 0);
}

// The n-th sample written after a port-2 write with bit 7 clear is scaled by
// exp(-0.001 n), truncated; after a bit-7 write the next sample still
// carries the envelope and the one after it is full.
TEST(DkongSound, TheDacDecaysAfterAPort2WriteWithBit7Clear) {
    struct Row {
        int decayed, after;
        int want;
    } rows[] = {{1, 0, 200}, {500, 0, 121}, {300, 1, 148}, {300, 2, 200}};
    for (const Row& row : rows) {
        Mcs48Emitter e;
        auto writes = [&](int n, const std::string& tag) {
            // n = a x b writes of 200.
            int a = 1, b = n;
            while (b > 250) a *= 2, b /= 2;
            e.mov_r(3, static_cast<uint8_t>(a));
            e.label(tag + "o");
            e.mov_r(2, static_cast<uint8_t>(b));
            e.label(tag + "i");
            e.mov_a(200);
            e.outl_p1();
            e.djnz(2, tag + "i");
            e.djnz(3, tag + "o");
        };
        e.mov_a(0x03);
        e.outl_p2();
        writes(row.decayed, "d");
        if (row.after) {
            e.mov_a(0x83);
            e.outl_p2();
            writes(row.after, "a");
        }
        e.label("done");
        e.jmp("done");
        DkongScene sc;
        sc.sound = e.program();
        run("dkong", sc, [](int) {}, 6);
        EXPECT_EQ(dkong_last_dac_value(), row.want) << row.decayed << " + " << row.after;
    }
}

// The main CPU's writes reach the sound CPU's inputs through each map:
// port-2 bit 5 (dkong, radarscp) or 6 (dkongjr) and T0, T1, all inverted.
TEST(DkongSound, MainCpuWritesSetTheSoundCpuInputs) {
    struct Row {
        const char* game;
        uint16_t address;
        uint32_t p2, t0, t1;
    } rows[] = {{"dkong", 0x7D03, 0xDF, 1, 1},    {"radarscp", 0x7D03, 0xDF, 1, 1}, {"dkongjr", 0x7C81, 0xBF, 1, 1},
                {"dkongjr", 0x7D03, 0xFF, 1, 1},  {"dkong", 0x7D04, 0xFF, 1, 0},    {"dkongjr", 0x7D05, 0xFF, 0, 1}};
    for (const Row& row : rows) {
        DkongScene sc;
        sc.pokes = {{row.address, 1}};
        std::vector<uint32_t> seen;
        run(row.game, sc, [&](int f) {
            if (f == 4) seen = {dkong_snd_p2_r(0), dkong_snd_t0_r(0), dkong_snd_t1_r(0)};
        }, 5);
        EXPECT_EQ(seen, (std::vector<uint32_t>{row.p2, row.t0, row.t1})) << row.game << " " << std::hex << row.address;
    }
}

TEST(DkongSound, EffectTriggersStartOnAChangeToNonZero) {
    DkongScene sc;
    run("dkong", sc, [&](int f) {
        if (f != 3) return;
        install_samples(3);
        for (uint32_t v : {1u, 1u, 0u, 1u}) dkong_effect_sample_w(1, v);
        dkong_effect_sample_w(2, 7);
        dkong_effect_sample_w(0, 0);
    }, 4);
    EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{1, 1}, {1, 1}, {2, 2}}));
}

// dkongjr: death starts on any change and stops channel 7 only on a change
// to non-zero; climb picks walk or climb by the walk flag.
TEST(DkongSound, JuniorDeathStartsTwiceAndStopsChannel7Once) {
    std::vector<int> playing7;
    DkongScene sc;
    run("dkongjr", sc, [&](int f) {
        if (f != 3) return;
        install_samples(8);
        dkongjr_roar_sample_w(0, 1);  // (7, roar)
        dkongjr_death_sample_w(0, 1);
        playing7.push_back(sample_playing(7));
        dkongjr_roar_sample_w(0, 0);
        dkongjr_roar_sample_w(0, 1);
        dkongjr_death_sample_w(0, 0);
        playing7.push_back(sample_playing(7));
        dkongjr_climb_sample_w(0, 1);
        dkongjr_walk_flag_w(0, 1);
        dkongjr_climb_sample_w(0, 0);
        dkongjr_climb_sample_w(0, 1);
        dkongjr_walk_flag_w(0, 2);
        dkongjr_climb_sample_w(0, 0);
        dkongjr_climb_sample_w(0, 1);
    }, 4);
    EXPECT_EQ(playing7, (std::vector<int>{0, 1}));
    const std::vector<std::pair<int, int>> want = {{7, 2}, {6, 4}, {7, 2}, {6, 4}, {3, 3}, {3, 6}};
    EXPECT_EQ(started, want);
}

// Donkey Kong 3: both N2A03s run until a 0 at 0x7D80 holds them in reset;
// bit 0 lets them start again from their reset vector. The first plays
// square 1 with the latch's byte as its period.
TEST(Dkong3Sound, TheN2A03sStopAtZeroRestartAtBit0AndPlayTheLatchTone) {
    DkongScene sc;
    sc.sound = n2a03_tone_program(0x4016);
    sc.sound2 = n2a03_tone_program(0x4016);
    sc.pokes = {{0x7C00, 0xFF}, {0x7D00, 0x00}};  // chip 1's period 0 keeps it silent
    std::vector<int> nmis;
    RunResult r = run("dkong3", sc, [&](int f) {
        const uint8_t* ram = memory_region_base(MEMREGION_CPU2);
        nmis.push_back(ram[0x10] | ram[0x11] << 8);
        if (f == 8) dkong3_audio_reset_w(0, 0);
        if (f == 16) dkong3_audio_reset_w(0, 1);
    }, 30);
    ASSERT_GE(nmis.size(), 27u);
    EXPECT_GT(nmis[5], nmis[2]) << "running";
    EXPECT_EQ(nmis[7], nmis[12]) << "held in reset";
    EXPECT_LT(nmis[16], nmis[7]) << "restarted from the reset vector";
    EXPECT_GT(nmis[26], nmis[16]);
    // 1,789,772 / (16 x 256) = 437 Hz.
    ASSERT_GT(r.pcm_rate, 0);
    const size_t from = r.pcm.size() * 3 / 4;
    EXPECT_NEAR(tone_period(r.pcm, from, r.pcm.size()), r.pcm_rate / 437.0, 0.5);
}

}  // namespace

}  // namespace sound_test
