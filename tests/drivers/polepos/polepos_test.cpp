// Pole Position on synthetic programs: the Z80's scanline IRQs, the Z8002s'
// frame interrupts under their enables, the custom I/O reads, the video by
// pixel probes and a golden picture, the non-volatile RAM, the ROM checks,
// the refused entries and the input lists.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "boardlogic/polepos.h"
#include "boardsound/polepos.h"
#include "boardvideo/polepos.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/samples.h"
#include "core/timer.h"
#include "soundchips/namco.h"
#include "drivers/polepos.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/polepos_scenes.h"
#include "support/probes.h"
#include "support/temp_root.h"

namespace {

using namespace vt;
using namespace vt::polepos;

RunResult run_scene(const Scene& sc, int frames, RunOptions ro = {}) {
    ro.frames = frames;
    const GameEntry* game = game_list[find_game("polepos")];
    RunResult r = run_game("polepos", board_images(game, sc), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    if (!ro.settings_saved) {
        EXPECT_EQ(r.start_frame, start_frames_for(game));
    }
    return r;
}

int z80_word(const RunResult& r, uint16_t a) { return r.cpu_mem(0, a) | r.cpu_mem(0, a + 1u) << 8; }

// ---------------------------------------------------------------------------
// Board logic

TEST(PoleposBoard, InterruptsAndTheCustomIo) {
    Scene sc;
    RunResult r = run_scene(sc, 10);
    // IRQs at lines 0 and 128 of every frame.
    EXPECT_NEAR(z80_word(r, Z80_IRQS), 2 * r.frames_run, 2);
    // The NMI stream of the mode left running: one every 50 microseconds.
    EXPECT_GT(z80_word(r, Z80_NMIS), r.frames_run * 320);
    EXPECT_LT(z80_word(r, Z80_NMIS), (r.frames_run + 1) * 340);
    EXPECT_EQ(r.cpu_mem(0, Z80_READS), 0x80);      // steering's default
    EXPECT_EQ(r.cpu_mem(0, Z80_READS + 1), 0x00);  // pedals
    EXPECT_EQ(r.cpu_mem(0, Z80_READS + 2), 0x00);
    EXPECT_EQ(r.cpu_mem(0, Z80_READS + 3), 0xA0);  // no coinage: 100 credits
    // One NVI per frame on each Z8002.
    for (int n = 0; n < 2; n++)
        EXPECT_NEAR(polepos_sprite_ram[Z8002_COUNT_WORD + n], r.frames_run, 1) << n;
    EXPECT_EQ(polepos_last_speech().length, 65536);
    EXPECT_EQ(polepos_last_speech().frequency, 32000);
}

TEST(PoleposBoard, AZ8002EnableWrittenZeroStopsItsInterrupts) {
    Scene sc;
    sc.cpu[1].disable_after = 3;
    RunResult r = run_scene(sc, 10);
    EXPECT_EQ(polepos_sprite_ram[Z8002_COUNT_WORD + 1], 3);
    EXPECT_NEAR(polepos_sprite_ram[Z8002_COUNT_WORD], r.frames_run, 1);
}

// ---------------------------------------------------------------------------
// Video

Scene picture() {
    Scene sc;
    // CPU 1: background code 1 colour 2 everywhere, the marker at column 5
    // row 3, scroll 16; text transparent but two cells.
    sc.cpu[0].fills = {{0xA000, 1024, 0x0201}, {0x9800, 1024, 0x0000}};
    sc.cpu[0].pokes = {{uint16_t(0xA000 + 2 * (5 * 16 + 3)), 0x0205},
                       {0xC000, 16},
                       {uint16_t(0x9800 + 2 * (32 * 10 + 12)), 0x0103},
                       {uint16_t(0x9800 + 2 * (32 * 20 + 12)), 0x0102}};
    // CPU 2: road group 3 everywhere, h words: line 200 bit 9, line 210 h & 7
    // = 5, line 220 0x1F8; sprites full size, half size, small below 128.
    sc.cpu[1].fills = {{0x9000, 0x380, 0x0003}, {0x9700, 0x80, 0x0000}};
    sc.cpu[1].pokes = {{uint16_t(0x9000 + 2 * (0x380 + (200 & 0x7F))), 0x0200},
                       {uint16_t(0x9000 + 2 * (0x380 + (210 & 0x7F))), 0x0005},
                       {uint16_t(0x9000 + 2 * (0x380 + (220 & 0x7F))), 0x01F8}};
    for (auto& group : {sprite(0, true, 1, 2, 40, 40, 31, 31), sprite(1, true, 2, 4, 100, 40, 15, 15),
                        sprite(2, false, 3, 1, 150, 150, 31, 31)})
        sc.cpu[1].pokes.insert(sc.cpu[1].pokes.end(), group.begin(), group.end());
    // The other sprites off screen.
    for (int n = 3; n < 64; n++) {
        auto s = sprite(n, false, 0, 0, 300, 300, 0, 0);
        sc.cpu[1].pokes.insert(sc.cpu[1].pokes.end(), s.begin(), s.end());
    }
    return sc;
}

TEST(PoleposVideo, LayersByPixelProbes) {
    for (bool rotated : {false, true}) {
        SCOPED_TRACE(rotated ? "rotated" : "upright");
        RunOptions ro;
        ro.rotate_left = rotated;  // the road's own pixel writes follow the orientation
        RunResult r = run_scene(picture(), 4, ro);
        const uint32_t bg = colour_rgb(view_colour(2, 1));
        expect_probes(r,
                      {// background and its scroll: the marker's halves 16 pixels left
                       {10, 20, bg},
                       {25, 28, colour_rgb(view_colour(2, 1))},
                       {29, 28, colour_rgb(view_colour(2, 2))},
                       // the road: group 3, index 5; flat index 0 on the bit-9 line
                       {30, 150, colour_rgb(road_colour(3, 5))},
                       {30, 200, colour_rgb(road_colour(3, 0))},
                       {0, 210, colour_rgb(road_colour(3, 5))},
                       {4, 220, colour_rgb(road_colour(3, 5))},
                       {20, 220, colour_rgb(road_colour(3, 0))},
                       // sprites: 32 x 32 at full size, 16 x 16 at half, the
                       // small one below line 128 in the second colour half
                       {41, 41, colour_rgb(sprite_colour(2, 1, false))},
                       {71, 71, colour_rgb(sprite_colour(2, 1, false))},
                       {72, 72, bg},
                       {101, 41, colour_rgb(sprite_colour(4, 2, false))},
                       {115, 55, colour_rgb(sprite_colour(4, 2, false))},
                       {117, 57, bg},
                       {151, 151, colour_rgb(sprite_colour(1, 3, true))},
                       {165, 181, colour_rgb(sprite_colour(1, 3, true))},
                       // text, and the gear characters (low gear: 21 and 24)
                       {100, 84, colour_rgb(text_colour(1, 3, false))},
                       {100, 164, colour_rgb(text_colour(1, 2, true))},
                       {243, 236, colour_rgb(text_colour(0, 3, false))},
                       {251, 236, colour_rgb(text_colour(0, 1, false))}},
                      "polepos");
    }
}

TEST(PoleposScreen, GoldenPicture) {
    RunOptions ro;
    ro.png_device_path = "\\polepos.png";
    RunResult r = run_scene(picture(), 4, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/polepos_golden.png"), "");
}

// ---------------------------------------------------------------------------
// Entries

TEST(PoleposEntries, SetsWithoutRomListsRefuseWithAMessage) {
    for (const char* name : {"poleposa", "polepos1", "topracer", "polepos2", "poleps2a", "poleps2b", "poleps2c"})
        EXPECT_EQ(refusal_problem(name), "") << name;
}

TEST(PoleposEntries, InputListsAreConsistent) {
    EXPECT_EQ(input_list_problem(input_ports_polepos), "");
    EXPECT_EQ(input_list_problem(input_ports_polepos2), "");
    EXPECT_EQ(input_list_ports(input_ports_polepos), 6);
    EXPECT_EQ(input_list_ports(input_ports_polepos2), 6);
}

}  // namespace

namespace {

using namespace vt;
using namespace vt::polepos;

TEST(PoleposBoard, IrqsAtLinesZeroAndOneTwentyEight) {
    Scene sc;
    sc.z80_io = false;
    RunResult r = run_scene(sc, 8);
    const int all = z80_word(r, Z80_IRQS), lower = z80_word(r, Z80_LOWER_IRQS);
    EXPECT_NEAR(all, 2 * r.frames_run, 2);
    EXPECT_NEAR(lower, r.frames_run, 1);  // the one at line 128 reads 0xF5
}

TEST(PoleposBoard, ResetWritesHoldAndReleaseTheZ8002s) {
    Scene sc;
    sc.release[1] = false;
    RunResult r = run_scene(sc, 6);
    EXPECT_EQ(polepos_sprite_ram[Z8002_COUNT_WORD + 1], 0);
    EXPECT_NEAR(polepos_sprite_ram[Z8002_COUNT_WORD], r.frames_run, 1);
}

// ---------------------------------------------------------------------------
// Sound

std::vector<std::pair<int, int>> started;

// A set of two long silent samples, as if the samples option had loaded one.
void install_samples() {
    auto* set = new SampleSet;
    set->total = 2;
    for (int i = 0; i < 2; i++) {
        auto s = std::make_unique<Sample>();
        s->resolution = 8;
        s->frequency = 11025;
        s->length = 200000;
        s->samples8.reset(new int8_t[200000]());
        set->sample.push_back(std::move(s));
    }
    Machine->samples = set;
    sample_start_observer = [](int32_t ch, int32_t n) { started.push_back({ch, n}); };
}

TEST(PoleposSoundRun, SampleTriggersStartAndStopChannels) {
    started.clear();
    std::vector<int> playing;
    Scene sc;
    RunOptions ro;
    ro.on_frame = [&] {
        const int f = current_frame_number();
        if (f == 3) {
            install_samples();
            polepos_io_control_w(0, 0x88);
            polepos_io_data_w(0, 64);    // sample 0 on channel 0, once
            polepos_io_data_w(0, 0x73);  // sample 1 looping on channel 1
            polepos_io_data_w(0, 0x75);  // already playing: only the frequency
        }
        if (f == 5) polepos_io_data_w(0, 0x70);  // stops channel 1
        if (f >= 3) playing.push_back(sample_playing(1));
    };
    RunResult r = run_scene(sc, 8, ro);
    sample_start_observer = nullptr;
    EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}}));
    ASSERT_GE(playing.size(), 4u);
    EXPECT_EQ(playing[0], 1);
    EXPECT_EQ(playing[1], 1);
    EXPECT_EQ(playing[2], 0);
}

// The voice's left and right volumes reach the chip's two streams (the
// device mixes them down, so the streams are rendered during the run).
TEST(PoleposSoundRun, WavetableVoiceOnBothSides) {
    auto sides = [](Scene sc) {
        std::vector<int16_t> left(1024), right(1024);
        RunOptions ro;
        ro.on_frame = [&] {
            if (current_frame_number() == 5) {
                int16_t* buffers[2] = {left.data(), right.data()};
                NAMCO_render_stereo(0, buffers, 1024);
            }
        };
        RunResult r = run_scene(sc, 8, ro);
        EXPECT_GT(rms(ac_part(r.pcm, r.pcm.size() / 2)), 200.0);  // heard
        return std::pair{rms(ac_part(left, 0)), rms(ac_part(right, 0))};
    };
    Scene both;
    both.z80_io = false;
    both.tone_left = both.tone_right = 15;
    auto [l, r] = sides(both);
    EXPECT_GT(l, 200.0);
    EXPECT_NEAR(r, l, 1.0);
    Scene left_only = both;
    left_only.tone_right = 0;
    auto [l2, r2] = sides(left_only);
    EXPECT_NEAR(l2, l, 1.0);
    EXPECT_EQ(r2, 0.0);
}

// Engine registers 0: the step (65 x 48,828 / 1024) x 4096 / rate through a
// bank whose square repeats every 32 bytes.
TEST(PoleposSoundRun, EngineRegistersZeroGiveTheirStepAsThePeriod) {
    Scene sc;
    sc.z80_io = false;
    sc.engine = true;
    RunResult r = run_scene(sc, 20);
    ASSERT_GT(r.pcm_rate, 0);
    const double step = double((65 * 48828 / 1024) * 4096 / r.pcm_rate);
    const std::vector<int16_t> ac = ac_part(r.pcm, r.pcm.size() / 4);
    EXPECT_NEAR(mean_period(ac, 0, ac.size()), 32.0 * 4096.0 / step, 0.5);
}

// The machine init releases the timers it armed before (the core keeps
// timers across a reset): 60 inits on each of five frames leave one
// scanline chain and no refused timer (each init's reset-line writes are
// short-lived timers too), and the Z80 still gets two IRQs a frame.
TEST(PoleposBoard, RepeatedMachineInitsKeepOneScanlineChain) {
    Scene sc;
    sc.z80_io = false;
    RunOptions ro;
    int32_t refused = -1;
    ro.on_frame = [&] {
        const int f = current_frame_number();
        if (f >= 3 && f <= 7)
            for (int i = 0; i < 60; i++) polepos_machine_init();
        if (f == 9) refused = timer_arm_failures();
    };
    RunResult r = run_scene(sc, 10, ro);
    EXPECT_EQ(refused, 0);
    EXPECT_NEAR(z80_word(r, Z80_IRQS), 2 * r.frames_run, 2);
}

// ---------------------------------------------------------------------------
// Non-volatile RAM: 0x3000-0x37FF in "nvram\polepos.nv"; the program counts
// its boots there. A file of another length is ignored with a log line.
TEST(PoleposMachine, NvramSurvivesASecondRunAndOnlyAWholeFileIsTakenBack) {
    const vt::TempRoot root;
    RunOptions o;
    o.root = root.string();
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\polepos.nv";
    Scene sc;
    sc.z80_io = false;
    RunResult first = run_scene(sc, 3, o);
    ASSERT_EQ(first.fetched.size(), 2048u);
    EXPECT_EQ(first.fetched[0], 1);
    o.settings_saved = true;
    RunResult second = run_scene(sc, 3, o);
    EXPECT_EQ(second.cpu_mem(0, Z80_BOOTS), 2);

    const std::filesystem::path file = root.nvram_file("polepos");
    ASSERT_TRUE(std::filesystem::exists(file));
    std::filesystem::resize_file(file, 2047);
    errorlog_capture(true);
    errorlog_clear_captured();
    testing::internal::CaptureStderr();
    RunResult third = run_scene(sc, 3, o);
    testing::internal::GetCapturedStderr();
    errorlog_capture(false);
    EXPECT_EQ(third.cpu_mem(0, Z80_BOOTS), 1);
    bool told = false;
    for (const std::string& line : errorlog_captured()) told = told || line.find("nvram: file ignored") != std::string::npos;
    EXPECT_TRUE(told);
}

// Pole Position II's input list on polepos's board, through a test-only
// entry: its list is sound, it starts, and its Coin A dip reaches the
// custom I/O's switch read (port 1, inverted in mode 0x72 offset 4).
extern const GameEntry driver_polepos2_test = {"polepos", &driver_root, "pp2test", "Pole Position II (test)",
                                               "1983", "Namco", &machine_polepos, input_ports_polepos2, nullptr,
                                               rom_polepos, 0};

TEST(PoleposEntries, PolePositionTwoListOnTheBoard) {
    EXPECT_EQ(input_list_problem(driver_polepos2_test.input_ports), "");
    std::vector<const GameEntry*> list = program_list_with({&driver_polepos2_test});
    const GameEntry* const* saved = game_list;
    game_list = list.data();
    Scene sc;
    RunOptions ro;
    ro.frames = 3;
    ro.dips = {{1, 0xE0, 0x20}};  // Coin A "3 Coins/1 Credit"
    uint32_t switches = 0;
    ro.on_frame = [&] {
        if (current_frame_number() == 2) {
            polepos_io_control_w(0, 0x72);
            switches = polepos_io_data_r(4);
        }
    };
    RunResult r = run_game("pp2test", board_images(&driver_polepos2_test, sc), ro);
    game_list = saved;
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(switches, (~(0x20u | 0x04u)) & 0xFF);  // Coin A 0x20 and the default Speed Unit (MPH, 0x04)
}

}  // namespace
