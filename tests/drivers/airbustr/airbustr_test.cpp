// The Air Buster board end to end: the multiplier, the banks of the three
// CPUs, the interrupts and their vectors, the command latches and their
// status port, the scroll registers, both layers through the packed tile
// ROM, sprites with relative positions in either orientation, the YM2203
// and the OKIM6295, the input list and the entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/airbustr.h"
#include "core/driver.h"
#include "drivers/airbustr.h"
#include "support/airbustr_scenes.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

class Airbustr : public ::testing::Test {
protected:
    void SetUp() override { airbustr_reset_state(); }
    RunResult run(const AirbustrScene& s, int frames = 6, RunOptions ro = {}) {
        ro.frames = frames;
        airbustr_reset_state();
        RunResult r = run_game("airbustr", airbustr_images(s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

// 0x1234 x 2 read back low byte first; 0xFE0 reads 0 whatever is stored;
// bank 3 is the ROM's 0x10000, bank 7 its 0x20000, bank 2 (the reset
// value) 0x8000; CPU 1's port 2 is an NMI on CPU 2; the two main CPUs take
// two IRQs a frame, the sound CPU one.
TEST_F(Airbustr, MultiplierBanksAndInterrupts) {
    AirbustrScene s;
    s.main.pokes = {{0xEFF0, 0x34}, {0xEFF1, 0x12}, {0xEFF2, 0x02}, {0xEFF3, 0x00}, {0xEFE0, 0x99}};
    s.main.port_writes = {{0x00, 0x03}, {0x02, 0x00}};
    s.main.reads = {0xEFF2, 0xEFF3, 0xEFE0, 0xBFFF, 0xEFF0};
    s.sub_ports = {{0x00, 0x07}};
    s.sub_reads = {0xBFFF};
    RunResult r = run(s, 10);
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s.main, 0)), 0x68);
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s.main, 1)), 0x24);
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s.main, 2)), 0x00);
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s.main, 3)), 0xA3) << "bank 3";
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s.main, 4)), 0x34) << "other offsets read what was stored";
    EXPECT_EQ(r.cpu_mem(1, AIRBUSTR_SUB_RAM + 4), 0xA7) << "bank 7";
    EXPECT_EQ(cpu_word(r, 1, AIRBUSTR_SUB_RAM), 1) << "one NMI from CPU 1";
    EXPECT_NEAR(cpu_word(r, 0, scene_irq_count(s.main)), 2 * r.frames_run, 3);
    EXPECT_NEAR(cpu_word(r, 1, AIRBUSTR_SUB_RAM + 2), 2 * r.frames_run, 3);
    EXPECT_NEAR(cpu_word(r, 2, AIRBUSTR_SOUND_RAM + 2), r.frames_run, 2);
    EXPECT_EQ(cpu_word(r, 2, AIRBUSTR_SOUND_RAM), 0) << "no command, no NMI";

    AirbustrScene d;
    d.main.reads = {0xBFFF};
    RunResult rd = run(d, 3);
    EXPECT_EQ(rd.cpu_mem(0, board_scene_copy(d.main, 0)), 0xA2) << "the reset bank";
}

// The toggles are set at power-on only: CPU 1 starts with 0xFD, CPU 2 with
// 0xFF, each alternating.
TEST_F(Airbustr, VectorsAlternateFromPowerOn) {
    std::vector<int> main, sub;
    for (int i = 0; i < 3; i++) main.push_back(airbustr_interrupt()), sub.push_back(airbustr_sub_interrupt());
    EXPECT_EQ(main, (std::vector<int>{0xFD, 0xFF, 0xFD}));
    EXPECT_EQ(sub, (std::vector<int>{0xFF, 0xFD, 0xFF}));
}

// Idle 5; 7 right after a command; 4 once the sound CPU has taken it and
// answered; 5 again when CPU 2 has read the answer.
TEST_F(Airbustr, CommandLatchesAndStatus) {
    using P = AirbustrPortStep;
    AirbustrScene s;
    s.sub_steps = {{P::READ, 0x0E}, {P::WRITE, 0x02, 0x42}, {P::READ, 0x0E}, {P::WAIT_CLEAR, 0x0E, 0x01},
                   {P::READ, 0x0E}, {P::READ, 0x02},       {P::READ, 0x0E}};
    RunResult r = run(s, 4);
    std::vector<int> got;
    for (size_t i = 0; i < 5; i++) got.push_back(r.cpu_mem(1, airbustr_step_read(i)));
    EXPECT_EQ(got, (std::vector<int>{5, 7, 4, 0x43, 5}));
    EXPECT_EQ(r.cpu_mem(2, AIRBUSTR_SOUND_RAM + 4), 0x42);
    EXPECT_EQ(cpu_word(r, 2, AIRBUSTR_SOUND_RAM), 1) << "one NMI for the command";
}

// Background colour 2 of tile 1 everywhere; fg markers at cells (2, 20) and
// (10, 20); port 0x0C's complement adds 256 to fg x only; sprites relative
// to the one before, the second bank walked on its own.
TEST_F(Airbustr, LayersScrollAndSprites) {
    struct Case {
        const char* what;
        std::vector<std::pair<uint8_t, uint8_t>> ports;
        int scroll[4];
        int marker_x;            // where the fg marker's left-top quarter starts (-1: none on screen)
        int s0x, s0y, s0_pen;    // sprite 0's corner and the pen seen there
        int s1x, s1y;            // the relative sprite's corner
    } cases[] = {
        {"plain", {}, {-148, -256, -148, -256}, 180, 100, 100, 1, 120, 100},
        {"fg x high", {{0x0C, 0xFE}}, {108, -256, -148, -256}, 52, 100, 100, 1, 120, 100},
        {"flipped", {{0x00, 0x10}}, {-106, -511, -106, -511}, -1, 140, 140, 4, 120, 140},
    };
    for (const Case& c : cases) {
        AirbustrScene s;
        s.fg = {{20 * 32 + 2, 5}, {20 * 32 + 10, 5}};
        s.fg_attr = 0x30;
        s.sub_ports = c.ports;
        airbustr_sprite(s, 0, 0x20, 100, 100, 5);
        airbustr_sprite(s, 1, 0x24, 20, 0, 7);
        airbustr_sprite(s, 256, 0x10, 30, 180, 2);
        RunResult r = run(s, 4);
        int sc[4];
        airbustr_scroll_values(sc);
        EXPECT_EQ(std::vector<int>(sc, sc + 4), std::vector<int>(c.scroll, c.scroll + 4)) << c.what;
        const uint32_t bg = airbustr_rgb(256 + 32 + 2);
        EXPECT_EQ(r.rgb(60, 200), bg) << c.what;
        if (c.marker_x >= 0) {
            EXPECT_EQ(r.rgb(c.marker_x + 2, 66), airbustr_rgb(48 + 1)) << c.what;
            EXPECT_EQ(r.rgb(c.marker_x + 10, 66), airbustr_rgb(48 + 2)) << c.what;
            EXPECT_EQ(r.rgb(c.marker_x + 2, 74), airbustr_rgb(48 + 3)) << c.what;
        }
        EXPECT_EQ(r.rgb(c.s0x + 2, c.s0y + 2), airbustr_rgb(512 + 32 + c.s0_pen)) << c.what;
        EXPECT_EQ(r.rgb(c.s1x + 2, c.s1y + 2), airbustr_rgb(512 + 32 + 8)) << c.what;
        if (c.marker_x >= 0) {
            EXPECT_EQ(r.rgb(32 + 2, 180 + 2), airbustr_rgb(512 + 16 + 3)) << c.what;
        }
    }
}

TEST_F(Airbustr, Ym2203ToneAndOkiSample) {
    {
        AirbustrScene s;
        s.sound_ports = {{0x02, 0}, {0x03, 100}, {0x02, 1}, {0x03, 0}, {0x02, 7}, {0x03, 0x3E}, {0x02, 8}, {0x03, 0x0F}};
        RunResult r = run(s, 20);
        ASSERT_GT(r.pcm.size(), 1000u);
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 32.0 * 100 / 3000000.0, 0.5);
    }
    AirbustrScene quiet, sample;
    sample.sound_ports = {{0x04, 0x81}, {0x04, 0x10}};
    RunResult q = run(quiet, 10), p = run(sample, 10);
    ASSERT_GT(p.pcm.size(), 1000u);
    EXPECT_LT(rms(ac_part(q.pcm, 0)), 20.0);
    EXPECT_GT(rms(ac_part(p.pcm, 0)), 200.0) << "sample 1 on voice 1";
}

TEST_F(Airbustr, InputListAndEntry) {
    EXPECT_EQ(input_list_problem(input_ports_airbustr, 1), "");
    EXPECT_EQ(input_list_ports(input_ports_airbustr), 5);
    const GameEntry* g = game_list[find_game("airbustr")];
    ASSERT_NE(g, nullptr);
    EXPECT_STREQ(g->description, "Air Buster (Japan)");
    EXPECT_EQ(missing_file_problem("airbustr", airbustr_images(AirbustrScene{}), "pr-02.bin"), "");
}

TEST_F(Airbustr, GoldenPicture) {
    AirbustrScene s;
    s.fg = {{20 * 32 + 2, 5}, {21 * 32 + 3, 9}, {25 * 32 + 5, 12}};
    for (int c = 0; c < 32; c++) s.bg.push_back({22 * 32 + c, static_cast<uint8_t>(c % 14 + 1)});
    airbustr_sprite(s, 0, 0x20, 100, 100, 5);
    airbustr_sprite(s, 1, 0x54, 20, 0, 7);
    airbustr_sprite(s, 2, 0x74, 20, 8, 5, 0x80);
    airbustr_sprite(s, 256, 0x10, 30, 180, 2);
    RunOptions ro;
    ro.png_device_path = "\\airbustr.png";
    RunResult r = run(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/airbustr_golden.png"), "");
}

}  // namespace
