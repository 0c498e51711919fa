// The Mario Bros. boards end to end: the palette PROM with the characters'
// colour table, the layer lifted 17 lines by the scroll register, the sound
// board's port 1, its level-held interrupt and its unscaled DAC, the sample
// triggers, and masao's edge-triggered sound interrupt and AY tone.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "boardsound/mario.h"
#include "boardvideo/mario.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/samples.h"
#include "drivers/mario.h"
#include "support/board_harness.h"
#include "support/dkong_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/mcs48_emitter.h"
#include "support/probes.h"
#include "support/z80_board_scene.h"
#include "support/z80_emitter.h"

namespace mario_test {

namespace {

using namespace vt;

int bit(uint8_t v, int n) { return (v >> n) & 1; }

uint32_t colour(int n) {
    const uint8_t p = dkong_prom_byte(n);
    const uint32_t r = 255 - (0x21 * bit(p, 5) + 0x47 * bit(p, 6) + 0x97 * bit(p, 7));
    const uint32_t g = 255 - (0x21 * bit(p, 2) + 0x47 * bit(p, 3) + 0x97 * bit(p, 4));
    const uint32_t b = 255 - (0x55 * bit(p, 0) + 0xAA * bit(p, 1));
    return r << 16 | g << 8 | b;
}
// Character colour code c, pen p: colours 64-127 and 192-255.
uint32_t char_rgb(int c, int p) { return colour((c < 8 ? 64 + 8 * c : 192 + 8 * (c - 8)) + p); }

// Characters: pens = code AND 3, solid. Sprites: code 5 solid pen 7.
uint8_t char_pen(int code, int, int) { return static_cast<uint8_t>(code & 3); }
uint8_t sprite_pen(int code, int, int) { return code == 5 ? 7 : 0; }

// Row r of the layer: code (r mod 3) + 1 in colour r mod 8.
uint8_t row_code(int r) { return static_cast<uint8_t>(r % 3 + 1 + 32 * (r % 8)); }

DkongScene mario_scene() {
    DkongScene sc;
    sc.video.resize(0x400);
    for (int cell = 0; cell < 0x400; cell++) sc.video[cell] = row_code(cell >> 5);
    sc.char_pen = char_pen;
    sc.sprite_pen = sprite_pen;
    return sc;
}

void fresh() {
    mario_video_reset_for_test();
    mario_sound_reset_for_test();
}

RunResult run(const char* game, const DkongScene& sc, const std::function<void(int)>& at_frame = {},
              int frames = 8, RunOptions ro = {}) {
    fresh();
    ro.frames = frames;
    if (at_frame) ro.on_frame = [&] {
        if (current_frame_number() >= 3) at_frame(current_frame_number());
    };
    RunResult r = run_game(game, dkong_images(game_list[find_game(game)], sc), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(MarioVideo, ScrollZeroLiftsTheLayer17LinesWithWrap) {
    for (int scroll : {0, 100}) {
        DkongScene sc = mario_scene();
        sc.pokes = {{0x7D00, static_cast<uint8_t>(scroll)}, {0x7E83, 1}};  // palette bank 1: colour codes 8-15
        sc.sprites = {{100, 3, 5, 60}};  // solid pen 7 in colour 16 + 3
        RunResult r = run("mario", sc);
        const auto want = [&](int x, int y) {
            if (x >= 52 && x < 68 && y >= 148 && y < 164) return colour(8 * 19 + 7);
            const int row = ((y + 17 + scroll) & 255) >> 3;
            return char_rgb(8 + row % 8, row % 3 + 1);
        };
        EXPECT_EQ(picture_differences(r, {0, 256, 5, 16, 240, 1}, want, "scroll " + std::to_string(scroll)), 0);
    }
}

// The sound program copies port 1 to the DAC (any external write) until
// T0 goes high, then writes 0x40.
std::vector<uint8_t> port1_to_dac() {
    Mcs48Emitter e;
    e.label("loop");
    e.jcc(mcs48::JT0, "half");
    e.in_p1();
    e.at(mcs48::MOVX_AT_A, 0);
    e.jmp("loop");
    e.label("half");
    e.mov_a(0x7A);
    e.at(mcs48::MOVX_AT_A, 1);
    e.jmp("loop");
    return e.program();
}

double mean(const std::vector<int16_t>& pcm, size_t first, size_t last) {
    double sum = 0;
    for (size_t i = first; i < last; i++) sum += pcm[i];
    return last > first ? sum / static_cast<double>(last - first) : 0.0;
}

// 5 at 0x7F03 ORs both its bits into port 1 (0xF0 -> 0xF5); the DAC value
// reaches the PCM unscaled: 0x7A gives half of 0xF4's level.
TEST(MarioSound, Port1BitsAndTheUnscaledDac) {
    DkongScene sc = mario_scene();
    sc.sound = port1_to_dac();
    sc.late_pokes = {{0x7F03, 5}};
    sc.late_frame = 2;
    std::vector<int32_t> irq;
    RunResult r = run("mario", sc, [&](int f) {
        if (f == 5) mario_sound_irq_w(0, 1);
        if (f == 6) irq.push_back(irq_line_state[1][0]);
        if (f == 6) mario_sound_irq_w(0, 0);
        if (f == 7) irq.push_back(irq_line_state[1][0]);
        if (f == 12) {
            mario_snd_p1_bit2_w(0, 0);  // 0xF1
            mario_snd_p1_bit0_w(0, 0);  // 0xF0
            mario_snd_p1_bit2_w(0, 1);  // 0xF4
        }
        if (f == 20) mario_snd_t0_w(0, 1);
    }, 28);
    EXPECT_EQ(mario_snd_p1_r(0), 0xF4u);
    EXPECT_EQ(irq, (std::vector<int32_t>{LINE_ASSERT, LINE_CLEAR}));
    ASSERT_GT(r.pcm_rate, 0);
    const size_t per_frame = static_cast<size_t>(r.pcm_rate / 60);
    const size_t start = r.pcm.size() - 28 * per_frame;  // the game's first frame
    const double f5 = mean(r.pcm, start + 8 * per_frame, start + 10 * per_frame);
    const double f4 = mean(r.pcm, start + 16 * per_frame, start + 18 * per_frame);
    const double half = mean(r.pcm, start + 24 * per_frame, start + 26 * per_frame);
    EXPECT_NEAR(f5 / f4, 245.0 / 244.0, 0.002);
    EXPECT_NEAR(half / f4, 122.0 / 244.0, 0.002);
}

std::vector<std::pair<int, int>> started;

void install_samples(int count) {
    auto* set = new SampleSet;
    set->total = count;
    for (int i = 0; i < count; i++) {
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

// A change to non-zero starts; run and luigirun wait while their channel
// plays, and remember the value all the same.
TEST(MarioSound, SampleTriggers) {
    started.clear();
    run("mario", mario_scene(), [&](int f) {
        if (f != 3) return;
        install_samples(5);
        mario_run_sample_w(0, 1);  // (0, run)
        mario_run_sample_w(0, 2);  // channel 0 still playing: nothing, 2 remembered
        mario_run_sample_w(0, 2);  // unchanged
        mario_luigirun_sample_w(0, 1);
        for (uint32_t offset : {0u, 1u, 2u, 3u, 6u, 7u}) mario_effect_sample_w(offset, 1);
        mario_effect_sample_w(2, 1);
    }, 4);
    sample_start_observer = nullptr;
    const std::vector<std::pair<int, int>> want = {{0, 3}, {1, 4}, {2, 0}, {2, 1}, {2, 2}};
    EXPECT_EQ(started, want);
}

// masao: the sound Z80 counts its interrupts at 0x2000 and, in a loop,
// reads the latch through AY port A and makes it tone A's period.
std::vector<uint8_t> masao_sound() {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x2400);
    z.jp("main");
    z.org(0x38);
    z.push_hl();
    z.ld_hl_mem(0x2000);
    z.inc_hl();
    z.ld_mem_hl(0x2000);
    z.pop_hl();
    z.ei();
    z.reti();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(0x2000);
    auto reg = [&](uint8_t r, uint8_t v) {
        z.ld_a_n(r);
        z.ld_mem_a(0x6000);
        z.ld_a_n(v);
        z.ld_mem_a(0x4000);
    };
    reg(7, 0x3E);
    reg(8, 0x0F);
    reg(1, 0);
    z.ei();
    z.label("loop");
    z.ld_a_n(14);
    z.ld_mem_a(0x6000);
    z.ld_a_mem(0x4000);  // port A: the latch
    z.byte(0x47);         // LD B,A
    z.ld_a_n(0);
    z.ld_mem_a(0x6000);
    z.byte(0x78);  // LD A,B
    z.ld_mem_a(0x4000);
    z.jp("loop");
    std::vector<uint8_t> code = z.image();
    return code;
}

TEST(MasaoSound, OneInterruptPerFallingCommandLineAndTheLatchTone) {
    DkongScene sc = mario_scene();
    sc.sound = masao_sound();
    sc.pokes = {{0x7E00, 0xF0}};
    std::vector<int> counts;
    RunResult r = run("masao", sc, [&](int f) {
        const uint8_t* ram = memory_region_base(MEMREGION_CPU2);
        counts.push_back(ram[0x2000]);
        const int writes[] = {1, 0, -1, 0, 1, -1, 1, 1, -1, 0};
        if (f - 3 < 10 && writes[f - 3] >= 0) masao_sound_irq_w(0, static_cast<uint32_t>(writes[f - 3]));
    }, 20);
    ASSERT_GE(counts.size(), 16u);
    EXPECT_EQ(counts[3], 1) << "1 then 0";
    EXPECT_EQ(counts[9], 1) << "0 then 1, and 1 then 1, raise none";
    EXPECT_EQ(counts[12], 2);
    // 2,386,333 / (16 x 240) = 621 Hz.
    const size_t from = r.pcm.size() / 2;
    EXPECT_NEAR(tone_period(r.pcm, from, r.pcm.size()), r.pcm_rate / 621.4, 0.3);
}

TEST(MarioEntries, ParentsInputListsAndTheFrameInterrupt) {
    struct Row {
        const char* name;
        const char* parent;
    } rows[] = {{"mario", ""}, {"mariojp", "mario"}, {"masao", "mario"}};
    for (const Row& row : rows) {
        const GameEntry* g = game_list[find_game(row.name)];
        ASSERT_NE(g, nullptr) << row.name;
        EXPECT_STREQ(g->clone_of->name ? g->clone_of->name : "", row.parent);
        EXPECT_EQ(g->flags, 3u);
        EXPECT_EQ(input_list_problem(g->input_ports, 2), "") << row.name;
        EXPECT_EQ(input_list_ports(g->input_ports), 3);
        fresh();
        RunOptions ro;
        ro.frames = 12;
        DkongScene sc = mario_scene();
        sc.reads = {0x7C00};
        ro.keys = {{3, VK_RIGHT, true}};
        RunResult r = run_game(row.name, dkong_images(g, sc), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        const Z80BoardScene s = dkong_board_scene(g, sc);
        EXPECT_NEAR(cpu_word(r, 0, scene_nmi_count(s)), r.frames_run, 1) << row.name;
        EXPECT_EQ(r.mem(board_scene_copy(s, 0)), 0x01) << row.name;
    }
}

TEST(MarioVideo, GoldenPicture) {
    DkongScene sc = mario_scene();
    sc.pokes = {{0x7D00, 40}};
    sc.sprites = {{100, 0x83, 5, 60}, {140, 0x41, 5, 200}};
    RunOptions ro;
    ro.png_device_path = "\\mario.png";
    RunResult r = run("mario", sc, {}, 8, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/mario_golden.png"), "");
}

}  // namespace

}  // namespace mario_test
