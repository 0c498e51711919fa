// Sound of the 8080 black-and-white boards: the sample triggers (with a test
// sample set, since this program never loads one), Boot Hill's whole-value
// decoder, and the two-CPU board: the sound CPU's interrupt from the
// command bits, the SN76477 gated by the one-shots, and the DAC on P2 bit 7.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "boardlogic/oneshot.h"
#include "boardsound/8080bw.h"
#include "boardvideo/8080bw.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/samples.h"
#include "drivers/8080bw.h"
#include "soundchips/sn76477.h"
#include "support/board_harness.h"
#include "support/bw8080_scenes.h"
#include "support/mcs48_emitter.h"

namespace sound_test {

namespace {

using namespace vt;

std::vector<std::pair<int, int>> started;  // (channel, sample)

void fresh_board() {
    bw8080_board_reset_for_test();
    bw8080_video_reset_for_test();
    bw8080_sound_reset_for_test();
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

// Runs `game` and calls `step` once, at frame 3.
void at_frame_3(const char* game, const std::function<void()>& step) {
    fresh_board();
    RunOptions ro;
    ro.frames = 5;
    bool done = false;
    ro.on_frame = [&] {
        if (done || current_frame_number() < 3) return;
        done = true;
        step();
    };
    RunResult r = run_game(game, bw8080_images(game_list[find_game(game)], Bw8080Scene{}), ro);
    sample_start_observer = nullptr;
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_TRUE(done);
}

TEST(Bw8080Sound, InvadersPortsStartOnRisingBitsOnly) {
    std::vector<int> playing;
    at_frame_3("invaders", [&] {
        install_samples(19);
        invaders_sound_port_3_w(0, 0x01);  // looping sample 0 on channel 0
        playing.push_back(sample_playing(0));
        invaders_sound_port_3_w(0, 0x01);  // unchanged: nothing starts
        invaders_sound_port_3_w(0, 0x00);  // falling: stops
        playing.push_back(sample_playing(0));
        invaders_sound_port_3_w(0, 0x12);  // bits 1 and 4: samples 1 and 9
        invaders_sound_port_5_w(0, 0x11);  // bits 0 and 4: samples 4 and 8
        invaders_sound_port_5_w(0, 0x13);  // bit 1 rises: sample 5
    });
    EXPECT_EQ(playing, (std::vector<int>{1, 0}));
    const std::vector<std::pair<int, int>> want = {{0, 0}, {1, 1}, {4, 9}, {5, 4}, {6, 8}, {5, 5}};
    EXPECT_EQ(started, want);

    at_frame_3("invad2ct", [&] {
        install_samples(19);
        invad2ct_sound_port_1_w(0, 0x1F);
        invad2ct_sound_port_7_w(0, 0x11);
    });
    const std::vector<std::pair<int, int>> cocktail = {{7, 10}, {8, 11}, {9, 12}, {10, 13}, {4, 9}, {11, 14}, {12, 18}};
    EXPECT_EQ(started, cocktail);
}

TEST(Bw8080Sound, BoothillDecodesWholeValues) {
    at_frame_3("boothill", [&] {
        install_samples(4);
        for (uint32_t v : {0x08u, 0x1Cu, 0x0Cu, 0x28u, 0x88u, 0x0Cu}) boothill_sound_port_3_w(0, v);
        boothill_sound_port_5_w(0, 0x3A);
        boothill_sound_port_5_w(0, 0x3B);
    });
    // A repeated value starts again: only the value counts, not a change.
    const std::vector<std::pair<int, int>> want = {{0, 0}, {1, 2}, {2, 3}, {0, 0}, {2, 1}};
    EXPECT_EQ(started, want);
}

// The two-CPU board. The sound program toggles P2 bit 7 every 8 + 2 x 96
// machine cycles: a 1,000 Hz square at 400,000 cycles a second.
RegionImages bandido_images(bool toggle) {
    Bw8080Scene s;
    s.ram = 0x6000, s.stack = 0x7000, s.tables = 0x0400;
    RegionImages images = bw8080_images(game_list[find_game("bandido")], s);
    Mcs48Emitter e;
    e.label("start");
    if (toggle) {
        e.mov_a(0);
        e.label("toggle");
        e.imm(mcs48::XRL_A_IMM, 0x80);
        e.outl_p2();
        e.mov_r(2, 96);
        e.label("wait");
        e.djnz(2, "wait");
        e.jmp("toggle");
    } else {
        e.jmp("start");
    }
    const std::vector<uint8_t> program = e.program();
    std::copy(program.begin(), program.end(), images[MEMREGION_CPU2].begin());
    return images;
}

TEST(Bw8080Sound, BandidoSoundCpuInterruptNeedsCommandBits4To6) {
    fresh_board();
    const struct {
        int port;
        uint32_t data;
        int32_t irq_after;
        uint8_t command;
    } steps[] = {
        {4, 0x0A, LINE_CLEAR, 0x30},   // port 4 bits 1 and 3: command bits 4 and 5
        {5, 0x10, LINE_ASSERT, 0x70},  // port 5 bit 4: bit 6; all three
        {5, 0x01, LINE_CLEAR, 0x38},   // bit 6 gone; port 5 bit 0 is command bit 3
        {5, 0x18, LINE_ASSERT, 0x71},  // bit 3 is command bit 0
        {4, 0x22, LINE_CLEAR, 0xD1},   // port 4 bit 5 is command bit 7; bit 5 gone
    };
    std::vector<int32_t> irq;
    std::vector<uint8_t> commands;
    size_t next = 0;
    RunOptions ro;
    ro.frames = 12;
    ro.on_frame = [&] {
        if (current_frame_number() < 3) return;
        if (next > 0 && irq.size() < next) irq.push_back(irq_line_state[1][0]);
        if (next < std::size(steps)) {
            (steps[next].port == 4 ? bandido_sound_port_4_w : bandido_sound_port_5_w)(0, steps[next].data);
            commands.push_back(bandido_sound_command());
            next++;
        }
    };
    RunResult r = run_game("bandido", bandido_images(false), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    ASSERT_EQ(irq.size(), std::size(steps));
    for (size_t i = 0; i < std::size(steps); i++) {
        EXPECT_EQ(irq[i], steps[i].irq_after) << i;
        EXPECT_EQ(commands[i], steps[i].command) << i;
    }
}

TEST(Bw8080Sound, BandidoPort4DrivesTheOneShots) {
    fresh_board();
    // After the reset both one-shots run their 0.74 s pulse. Port 4 bit 2 low
    // clears one-shot 1 at once; one-shot 0 runs on. Bit 2 rising then
    // retriggers one-shot 0 (input B) from that moment.
    std::vector<std::pair<int, int>> outputs;  // (one-shot 0, one-shot 1) per frame from 3
    RunOptions ro;
    ro.frames = 70;
    ro.on_frame = [&] {
        const int f = current_frame_number();
        if (f < 3) return;
        outputs.push_back({oneshot_output_r(0), oneshot_output_r(1)});
        if (f == 3) bandido_sound_port_4_w(0, 0x00);
        if (f == 30) bandido_sound_port_4_w(0, 0x04);
    };
    RunResult r = run_game("bandido", bandido_images(false), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    ASSERT_GE(outputs.size(), 67u);
    EXPECT_EQ(outputs[0], std::make_pair(1, 1));
    EXPECT_EQ(outputs[1], std::make_pair(1, 0)) << "cleared at the next timer slot";
    EXPECT_EQ(outputs[30], std::make_pair(1, 0)) << "one-shot 0 past its first 0.74 s, retriggered at frame 30";
    EXPECT_EQ(outputs[66], std::make_pair(1, 0));
}

TEST(Bw8080Sound, BandidoSn76477FallsSilentWhenBothOneShotsHaveFallenAndTheDacSquare) {
    fresh_board();
    std::vector<int32_t> enable(130, -1);
    RunOptions ro;
    ro.frames = 120;
    ro.on_frame = [&] {
        const int f = current_frame_number();
        if (f >= 0 && f < 130 && SN76477_state(0)) enable[static_cast<size_t>(f)] = SN76477_state(0)->enable;
    };
    RunResult r = run_game("bandido", bandido_images(true), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(enable[5], 0) << "sounding while the one-shots' pulses last";
    EXPECT_EQ(enable[40], 0);
    EXPECT_EQ(enable[50], 1) << "inhibited from 0.74 s on";
    EXPECT_EQ(enable[110], 1);
    ASSERT_EQ(r.pcm_rate, 11025);
    // After the SN76477 has stopped only the DAC's square is left.
    const size_t from = r.pcm.size() * 2 / 3;
    const std::vector<int16_t> square = ac_part(r.pcm, from);
    EXPECT_NEAR(mean_period(square, 0, square.size()), 11.025, 0.05);
    EXPECT_GT(rms(square), 1000.0);
}

}  // namespace

}  // namespace sound_test
