// The SNK 6502 board end to end on synthetic programs: the coin NMI and the
// frame IRQ, character RAM decoded again only when it changes, the
// background colour bank, character bank and flip, the PROM colours, the
// tone channels and sample triggers, the golden picture, every set.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boardsound/rockola.h"
#include "boardvideo/mc6845.h"
#include "boardvideo/rockola.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/samples.h"
#include "drivers/rockola.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/rockola_scenes.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

class Rockola : public ::testing::Test {
protected:
    void SetUp() override {
        rockola_reset_state();
        rockola_sound_reset_state();
        MC6845_reset_for_test();
    }
    void TearDown() override { sample_start_observer = nullptr; }
    RunResult run(const char* name, const M6502BoardScene& s, int frames, RunOptions ro = {},
                  const std::vector<uint8_t>& tune = {}) {
        ro.frames = frames;
        RunResult r = run_game(name, rockola_images(game_list[find_game(name)], s, tune), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
    static RunOptions quiet() {
        RunOptions ro;
        ro.sound = false;
        return ro;
    }
};

int irqs(const RunResult& r, const M6502BoardScene& s) {
    return r.mem(m6502_irq_count(s)) | r.mem(uint16_t(m6502_irq_count(s) + 1)) << 8;
}

// A coin gives one NMI (the frame's first interrupt) and copies the inputs;
// the IRQ comes every frame. Satan of Saturn's control bit 1 clear turns
// the IRQ off. Every set starts.
TEST_F(Rockola, CoinNmiFrameIrqAndEverySet) {
    for (const char* game : {"sasuke", "satansat", "zarzon", "vanguard", "vangrdce", "fantasy", "fantasyj", "pballoon",
                             "nibbler", "nibblera"}) {
        rockola_reset_state();
        const RockolaMap m = rockola_map(game);
        M6502BoardScene s = rockola_scene(game);
        s.reads = {m.inputs, uint16_t(m.inputs + 1), uint16_t(m.inputs + 3)};
        RunOptions ro = quiet();
        ro.keys = {{2, VK_COIN1, true}, {2, VK_START1, true}, {5, VK_COIN1, false}};
        RunResult r = run(game, s, 8, ro);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game;
        EXPECT_EQ(r.mem(m6502_nmi_count(s)), 1) << game;
        EXPECT_NEAR(irqs(r, s), r.frames_run, 1) << game;
        // Start 1: port 0 bit 6 on Sasuke, port 1 bit 0 on Satan of Saturn, port 3 bit 7 on the others.
        const std::string g = game;
        const int port = g == "sasuke" ? 0 : m.origin == 0xF800 ? 1 : 2;
        const uint8_t bit = g == "sasuke" ? 0x40 : m.origin == 0xF800 ? 0x01 : 0x80;
        EXPECT_EQ(r.mem(m6502_copy(s, size_t(port))) & bit, bit) << game << ": start 1";
    }
    M6502BoardScene s = rockola_scene("satansat");
    s.steps = {step_write(0xB002, 0x00)};
    RunResult r = run("satansat", s, 6, quiet());
    EXPECT_EQ(irqs(r, s), 0) << "interrupts off";
}

// Vanguard's coin NMI comes at the frame's first interrupt (mid-frame), the
// IRQ at the second (at vblank, after the picture is made): the IRQ count at
// the NMI equals the count seen when that frame's picture is shown. Were the
// IRQ first, the NMI would come after the picture and the count seen with it
// one higher.
TEST_F(Rockola, CoinNmiComesBeforeTheFramesIrq) {
    M6502BoardScene s = rockola_scene("vanguard");
    s.late_nmi = 1;
    s.late_steps = {step_copy(m6502_irq_count(s), 0x0240)};
    int irqs_at_end_of_nmi_frame = -1;
    RunOptions ro = quiet();
    ro.keys = {{3, VK_COIN1, true}, {6, VK_COIN1, false}};
    ro.on_frame = [&] {
        const uint8_t* m = memory_region_base(MEMREGION_CPU1);
        if (m && irqs_at_end_of_nmi_frame < 0 && m[m6502_nmi_count(s)] == 1) irqs_at_end_of_nmi_frame = m[m6502_irq_count(s)];
    };
    RunResult r = run("vanguard", s, 8, ro);
    EXPECT_EQ(r.mem(m6502_nmi_count(s)), 1);
    ASSERT_GT(irqs_at_end_of_nmi_frame, 0);
    EXPECT_EQ(r.mem(0x0240), irqs_at_end_of_nmi_frame);
}

// Character 1, used by the foreground cell (3, 5): one byte of row 0 changed
// to pen 1 in colour code 0 (PROM byte 0xFF: 255, 255, 222). Character 2 is
// written with the bytes it holds: nothing is decoded again for it.
TEST_F(Rockola, CharacterRamDecodedAgainOnlyWhenChanged) {
    M6502BoardScene s = rockola_scene("vanguard");
    s.steps = {step_write(0x0400 + 5 * 32 + 3, 1), step_write(0x0400 + 5 * 32 + 4, 2),
               step_write(rockola_char_plane1(1, 0), 0xFF)};
    for (int row = 0; row < 8; row++) s.steps.push_back(step_write(rockola_char_plane1(2, row), 0x00));
    RunResult r = run("vanguard", s, 4, quiet());
    EXPECT_EQ(rockola_chars_redecoded(), 1);
    EXPECT_EQ(rockola_rgb(1), 0xFFFFDEu);
    expect_probes(r, {{26, 40, 0xFFFFDE}, {26, 41, rockola_rgb(32)}, {34, 40, rockola_rgb(32)}}, "character 1 row 0");
}

// The background cell (6, 4) holds element 3 (pens 0 | 1) in colour code 2,
// cell (7, 4) element 0. A bank written after the first frame redraws them:
// pen 0 takes colour 32 + 4 x bank, pen 1 stays 32 + 8 + 1.
TEST_F(Rockola, BackgroundBankChangesOnlyPenZero) {
    for (uint8_t bank : {uint8_t(0), uint8_t(2), uint8_t(5)}) {
        rockola_reset_state();
        M6502BoardScene s = rockola_scene("vanguard");
        s.steps = {step_write(0x0800 + 4 * 32 + 6, 3), step_write(0x0C00 + 4 * 32 + 6, 0x10),
                   step_write(0x0C00 + 4 * 32 + 7, 0x10)};
        s.irq_steps = {step_write(0x3103, uint8_t(0x08 | bank))};
        RunResult r = run("vanguard", s, 4, quiet());
        const uint32_t pen0 = rockola_rgb(32 + 4 * bank), pen1 = rockola_rgb(32 + 8 + 1);
        expect_probes(r, {{49, 34, pen0}, {53, 34, pen1}, {60, 34, pen0}}, "bank " + std::to_string(bank));
    }
}

// Video control bit 3 clear selects character bank 1 (Fantasy's element
// 257, pen 2), set bank 0 (element 1, pen 1); bit 7 flips the screen: cell
// (3, 5) moves to (28, 22) on a 224-line screen (drawn at row 26 of the
// background bitmap, whose copy moves up 32 lines).
TEST_F(Rockola, CharacterBankAndFlip) {
    for (uint8_t control : {uint8_t(0x00), uint8_t(0x08)}) {
        rockola_reset_state();
        M6502BoardScene s = rockola_scene("fantasy");
        s.steps = {step_write(0x0800 + 5 * 32 + 3, 1), step_write(0x2103, control)};
        RunResult r = run("fantasy", s, 3, quiet());
        expect_probes(r, {{28, 44, rockola_rgb(control ? 32 + 1 : 32 + 2)}}, "control " + std::to_string(control));
    }
    for (uint8_t control : {uint8_t(0x08), uint8_t(0x88)}) {
        rockola_reset_state();
        M6502BoardScene s = rockola_scene("vanguard");
        s.steps = {step_write(0x0800 + 5 * 32 + 3, 1), step_write(0x3103, control)};
        RunResult r = run("vanguard", s, 3, quiet());
        const bool flipped = control & 0x80;
        expect_probes(r, {{flipped ? 228 : 28, flipped ? 180 : 44, rockola_rgb(32 + 1)}},
                      flipped ? "flipped" : "upright");
    }
}

// Background pattern with scroll, foreground characters in three colours.
TEST_F(Rockola, GoldenPicture) {
    M6502BoardScene s = rockola_scene("vanguard");
    for (int i = 0; i < 0x400; i += 3) s.steps.push_back(step_write(uint16_t(0x0800 + i), uint8_t(1 + i % 3)));
    for (int i = 0; i < 0x400; i += 7) s.steps.push_back(step_write(uint16_t(0x0C00 + i), uint8_t((i % 8) << 3 | (i % 5))));
    for (int row = 0; row < 8; row++) {
        s.steps.push_back(step_write(rockola_char_plane0(1, row), uint8_t(0x81 | (1 << row))));
        s.steps.push_back(step_write(rockola_char_plane1(1, row), uint8_t(0xF0 >> (row & 3))));
    }
    for (int c = 0; c < 32; c += 5) s.steps.push_back(step_write(uint16_t(0x0400 + 10 * 32 + c), 1));
    s.steps.push_back(step_write(0x3200, 12));
    s.steps.push_back(step_write(0x3300, 20));
    s.steps.push_back(step_write(0x3103, 0x09));
    RunOptions ro = quiet();
    ro.png_device_path = "\\vanguard.png";
    RunResult r = run("vanguard", s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/vanguard_golden.png"), "");
}

// Note 0x80 on channel B: (32000 / 128) x 16 through the 32-step waveform:
// 125 Hz in the PCM.
TEST_F(Rockola, NoteEightyIsOneHundredTwentyFiveHertz) {
    M6502BoardScene s = rockola_scene("vanguard");
    s.steps = {step_write(0x3101, 0x08)};
    std::vector<uint8_t> tune(0x1000, 0xFF);
    for (int i = 0x800; i < 0x900; i++) tune[size_t(i)] = 0x80;
    RunResult r = run("vanguard", s, 20, {}, tune);
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate / 125.0, r.pcm_rate / 125.0 * 0.02);
}

// Calls `step` once at the third frame of a run of `game`.
void at_frame_3(const char* game, const std::vector<uint8_t>& tune, const std::function<void()>& step) {
    RunOptions ro;
    ro.frames = 5;
    ro.capture_memory = false;
    bool done = false;
    ro.on_frame = [&] {
        if (done || current_frame_number() < 3) return;
        done = true;
        step();
    };
    RunResult r = run_game(game, rockola_images(game_list[find_game(game)], rockola_scene(game), tune), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_TRUE(done);
}

// Notes step every second update; 0xFF rests while the position moves on.
// Satan of Saturn's channel A plays its 256 notes once; Vanguard's repeats.
TEST_F(Rockola, TuneStepping) {
    std::vector<uint8_t> tune(0x1000, 0x80);
    tune[1] = 0xFF;
    at_frame_3("satansat", tune, [] {
        satansat_sound_b_w(0, 0x01);  // channel A: base 0, plays once
        std::vector<int32_t> heard;
        for (int i = 0; i < 6; i++) {
            rockola_sound_update();
            heard.push_back(rockola_tone[0].frequency);
        }
        // One call in two steps; which one depends on the frames run so far.
        const int first = heard[0] == heard[1] ? 2 : 1;
        EXPECT_EQ(rockola_tone[0].position, 3u);
        EXPECT_TRUE(heard[size_t(first - 1)] == 4000 || heard[size_t(first)] == 4000);
        for (int i = 0; i < 512; i++) rockola_sound_update();
        EXPECT_EQ(rockola_tone[0].muted, 1) << "stopped after 256 notes";
        EXPECT_EQ(rockola_tone[0].position, 0u);
    });
    rockola_sound_reset_state();
    at_frame_3("vanguard", tune, [] {
        vanguard_sound_a_w(0, 0x10);  // channel A unmuted, repeating
        for (int i = 0; i < 520; i++) rockola_sound_update();
        EXPECT_EQ(rockola_tone[0].muted, 0);
        EXPECT_EQ(rockola_tone[0].frequency, 4000);
    });
}

// A note of 0xFF silences the step and the position still advances.
TEST_F(Rockola, RestSilencesItsStep) {
    at_frame_3("vanguard", std::vector<uint8_t>(0x1000, 0xFF), [] {
        vanguard_sound_b_w(0, 0x08);
        for (int i = 0; i < 8; i++) rockola_sound_update();
        EXPECT_EQ(rockola_tone[1].frequency, 0);
        EXPECT_EQ(rockola_tone[1].position, 4u);
    });
}

// Fantasy port A with bit 3 clear sets channel A's position to its base:
// after unmuting, the first note comes from base + base.
TEST_F(Rockola, FantasyFirstNoteFromBasePlusBase) {
    std::vector<uint8_t> tune(0x1800, 0xFF);
    tune[0x400] = 0xC0;  // base 0x200 + position 0x200
    tune[0x200] = 0x80;  // where a position of 0 would read
    at_frame_3("fantasy", tune, [] {
        fantasy_sound_a_w(0, 0x02);  // base 0x200, muted, position = base
        EXPECT_EQ(rockola_tone[0].position, 0x200u);
        fantasy_sound_a_w(0, 0x0A);  // unmuted
        rockola_sound_update();
        rockola_sound_update();
        EXPECT_EQ(rockola_tone[0].frequency, (32000 / 64) * 16);
    });
}

// With a sample set, port A bit 6 rising starts sample 1 on sample channel
// 0 and falling stops it; bit 7 rising starts sample 0 on channel 1.
// Without a set nothing starts.
TEST_F(Rockola, SampleTriggers) {
    static std::vector<std::pair<int, int>> started;
    for (bool with_set : {true, false}) {
        started.clear();
        rockola_sound_reset_state();
        std::vector<int> playing;
        at_frame_3("vanguard", {}, [&] {
            sample_set_free(Machine->samples);
            Machine->samples = nullptr;
            if (with_set) {
                auto* set = new SampleSet;
                set->total = 2;
                for (int i = 0; i < 2; i++) {
                    auto smp = std::make_unique<Sample>();
                    smp->resolution = 8, smp->frequency = 11025, smp->length = 20000;
                    smp->samples8.reset(new int8_t[20000]());
                    set->sample.push_back(std::move(smp));
                }
                Machine->samples = set;
            }
            sample_start_observer = [](int32_t ch, int32_t n) { started.push_back({ch, n}); };
            vanguard_sound_a_w(0, 0x40);
            playing.push_back(mixer_channel_is_playing(rockola_sample_channels));
            vanguard_sound_a_w(0, 0x00);
            playing.push_back(mixer_channel_is_playing(rockola_sample_channels));
            vanguard_sound_a_w(0, 0x80);
        });
        sample_start_observer = nullptr;
        if (with_set) {
            EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}}));
            EXPECT_EQ(playing, (std::vector<int>{1, 0}));
        } else {
            EXPECT_TRUE(started.empty());
        }
    }
}

TEST(RockolaInputs, EveryTemplateIsSound) {
    for (const InputPortTemplate* list : {input_ports_sasuke, input_ports_satansat, input_ports_vanguard,
                                          input_ports_fantasy, input_ports_pballoon, input_ports_nibbler}) {
        EXPECT_EQ(input_list_problem(list, 2), "");
        EXPECT_EQ(input_list_ports(list), 4);
    }
}

}  // namespace
