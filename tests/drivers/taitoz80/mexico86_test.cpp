// The Kick and Run boards end to end on synthetic programs: the 68705
// reading the inputs and interrupting the main CPU with its vector, the reset
// lines of the sub CPU and the 68705, the object list continued at
// 0xD980-0xD9BF, the ROM banks with the two empty ones, the sub CPU's YM2203,
// the golden picture and the ROM sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/mexico86.h"
#include "core/driver.h"
#include "drivers/mexico86.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/probes.h"
#include "support/taito_z80_scenes.h"
#include "ui/ui.h"

namespace mexico86_test {

namespace {

using namespace vt;

// Object at 0xD500 (column 1: tile 2, the marker, colour 3 + 8 from its
// attribute, flips `h_flip`) at x 40; one at 0xD800, which lies outside the
// list (column 2: tile 5) at x 120; one at 0xD980 (column 3: tile 6, colour
// 5) at x 180; all with their tops at 140.
BublboblMain scene(uint8_t f008 = 0x06, uint8_t bank = 0, uint8_t h_flip = 0) {
    Z80BoardScene s;
    s.ram = 0xF800;
    s.table_base = 0x4000;
    std::vector<uint8_t> video(0x1000, 0), objects(0x4C0, 0);
    video[140] = 2, video[141] = uint8_t(3 << 3 | h_flip);
    video[268] = 5, video[269] = 4 << 3;
    video[396] = 6, video[397] = 5 << 3;
    const uint8_t a[4] = {100, 1, 40, 2}, b[4] = {100, 2, 120, 0}, c[4] = {100, 3, 180, 0};
    for (int i = 0; i < 4; i++) objects[i] = a[i], objects[0x300 + i] = b[i], objects[0x480 + i] = c[i];
    s.blocks = {{0xE800, {0x20}}, {0xC000, video}, {0xD500, objects}};
    s.pokes = {{0xF008, f008}, {0xF000, bank}};
    return BublboblMain{s, true, 0x20, {0xE810, 0xE811, 0xE812, 0xE813, 0x8000}};
}

Z80BoardScene sub_scene() {
    Z80BoardScene s;
    s.ram = 0xA800;
    for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 0x0F}})
        s.pokes.push_back({0xC000, reg}), s.pokes.push_back({0xC001, value});
    return s;
}

class Mexico86 : public ::testing::Test {
protected:
    void SetUp() override {
        mexico86_reset_state();
        ui_frame_state_reset();
    }
    RunResult run(const char* game, const BublboblMain& m, int frames, RunOptions ro = {}) {
        ro.frames = frames;
        RunResult r = run_game(game, mexico86_images(game_list[find_game(game)], m, sub_scene()), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

TEST_F(Mexico86, The68705ReadsTheInputsAndInterruptsTheMainCpu) {
    RunOptions ro;
    ro.sound = false;
    ro.keys = {{2, VK_UP, true}};
    RunResult r = run("kicknrun", scene(), 12, ro);
    // Addresses 0x00, 0x01, 0xFE, 0xFF: ports 1 (P1 up), 2, 1, 2.
    const uint8_t want[4] = {0xFE, 0xFF, 0xFE, 0xFF};
    for (int k = 0; k < 4; k++) EXPECT_EQ(r.cpu_mem(0, 0xF810 + k), want[k]) << k;
    EXPECT_NEAR(cpu_word(r, 0, 0xF802), r.frames_run, 2);
    EXPECT_EQ(cpu_word(r, 0, 0xF804), 0);
}

TEST_F(Mexico86, F008HoldsTheSubCpuAndThe68705InReset) {
    struct Case {
        uint8_t f008;
        bool sub, mcu;
    };
    for (const Case& c : {Case{0x06, true, true}, Case{0x02, false, true}, Case{0x04, true, false}, Case{0x00, false, false}}) {
        RunOptions ro;
        ro.sound = false;
        RunResult r = run("kicknrun", scene(c.f008), 12, ro);
        const int sub_irqs = cpu_word(r, 1, 0xA802), mcu_irqs = r.cpu_mem(2, 0x30), main_irqs = cpu_word(r, 0, 0xF802);
        EXPECT_EQ(sub_irqs >= r.frames_run - 2, c.sub) << int(c.f008) << ": " << sub_irqs;
        EXPECT_EQ(mcu_irqs >= r.frames_run - 2, c.mcu) << int(c.f008) << ": " << mcu_irqs;
        if (!c.mcu) {
            EXPECT_LE(main_irqs, 1);
        }
    }
}

TEST_F(Mexico86, ObjectsAtD980AreDrawnAndTheRamBetweenIsNot) {
    for (uint8_t flip : {uint8_t(0), uint8_t(0x40)}) {
        RunOptions ro;
        ro.sound = false;
        RunResult r = run("kicknrun", scene(0x06, 0, flip), 3, ro);
        auto c = [](int code, int pen) { return mexico86_rgb(16 * code + 15 - pen); };
        const std::string what = "flip " + std::to_string(flip);
        // Colour 3 + 8 from attribute bit 1; the marker mirrored by H bit 6.
        expect_probes(r, {{41, 142, c(11, flip ? 2 : 1)}, {46, 142, c(11, flip ? 1 : 2)}}, what);
        expect_probes(r, {{122, 142, mexico86_rgb(15)}, {182, 142, c(5, 6)}}, what);
    }
}

TEST_F(Mexico86, BanksAndTheTwoEmptyOnes) {
    struct Case {
        uint8_t bank, marker;
        bool message;
    };
    for (const Case& c : {Case{2, 0x12, false}, Case{5, 0x15, false}, Case{6, 0xFF, true}, Case{7, 0xFF, true}}) {
        ui_frame_state_reset();
        RunOptions ro;
        ro.sound = false;
        int left = -1;
        ro.on_frame = [&] { left = ui_message_frames_left(); };
        RunResult r = run("kicknrun", scene(0x06, c.bank), 4, ro);
        EXPECT_EQ(r.cpu_mem(0, 0xF814), c.marker) << int(c.bank);
        EXPECT_EQ(left > 0, c.message) << int(c.bank);
    }
}

TEST_F(Mexico86, SubCpuYm2203Tone) {
    RunResult r = run("kicknrun", scene(), 20);
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 32.0 * 100 / 3000000.0, 0.5);
}

TEST_F(Mexico86, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\kicknrun.png";
    RunResult r = run("kicknrun", scene(0x06, 0, 0x40), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/kicknrun_golden.png"), "");
}

TEST_F(Mexico86, EverySetStartsAndAMissingFileIsReported) {
    RunOptions ro;
    ro.sound = false;
    RunResult k = run("kikikai", scene(), 3, ro);
    // KiKi KaiKai's layout: code L | (H AND 0x1F) << 8, colour H >> 5: tile 6
    // with H 0x28 is element 0x806 (pen 1 + 0x805 mod 15 = 14) in colour 1.
    EXPECT_EQ(k.rgb(182, 142), mexico86_rgb(16 * 1 + 15 - 14));
    RunResult m = run("mexico86", scene(), 2, ro);
    EXPECT_GT(m.frames_run, 0);
    ro.omit_files = {"kicknrun.83.0"};
    RunResult r = run("kicknrun", scene(), 2, ro);
    EXPECT_EQ(undumped_file_problem(r, "kicknrun.83.0"), "");
}

}  // namespace

}  // namespace mexico86_test
