// The Missile Command board run whole on the headless device: a 6502
// program writes pixels through every path the dispatchers offer, reads
// them back, reads the trackballs and plays a POKEY tone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/missile.h"
#include "ceshell/platform.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "drivers/missile.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/missile_scenes.h"

namespace {

using vt::RunOptions;
using vt::RunResult;

RunOptions with_ram(int frames) {
    RunOptions o;
    o.frames = frames;
    o.capture_ranges = {{0, 0x0200, 0x0205}, {0, 0x0400, 0x0405}};
    return o;
}

TEST(Missile, DispatchersReachPixelsByOpcodeAndAddress) {
    errorlog_clear_captured();
    errorlog_capture(true);
    RunOptions o = with_ram(4);
    o.png_device_path = "\\missile_golden.png";
    const RunResult r = vt::run_game("missile", vt::missile_images("missile"), o);
    errorlog_capture(false);
    int unmapped = 0;
    for (const std::string& l : errorlog_captured()) unmapped += l == "possible unmapped read, offset: 2000\n";
    errorlog_clear_captured();
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.ram(0, vt::MISSILE_PLAIN_READ), 0x00) << "plain LDA of 0x2000";
    EXPECT_EQ(unmapped, 1);
    EXPECT_EQ(r.ram(0, vt::MISSILE_PIXEL_READ), 0xE0) << "LDA (zp,X): the pixel's colour bits";
    // STA (zp,X): the one pixel 0x2000 at line 7, colour 7 shown as 6 there.
    EXPECT_EQ(r.rgb(0, 7), vt::MISSILE_RED);
    EXPECT_EQ(r.rgb(1, 7), vt::MISSILE_BLACK);
    // Plain STA 0x2000: pixels 0x8000-0x8003 at line 103.
    for (int x = 0; x < 4; x++) EXPECT_EQ(r.rgb(x, 103), vt::MISSILE_RED) << x;
    EXPECT_EQ(r.rgb(4, 103), vt::MISSILE_BLACK);
    // Four pixels from 0xF800 took bit 5; third-bit byte 0 then set 0xF7FC
    // and 0xF803 and cleared 0xF7FD-0xF802.
    EXPECT_EQ(r.rgb(0xFC, 222), vt::MISSILE_GREEN);
    EXPECT_EQ(r.rgb(0xFD, 222), vt::MISSILE_BLACK);
    EXPECT_EQ(r.rgb(2, 223), vt::MISSILE_BLACK);
    EXPECT_EQ(r.rgb(3, 223), vt::MISSILE_GREEN);
    // STA (zp,X) to 0xF810 with bit 5: the pixel keeps its own bit 5, the
    // third-bit RAM takes it.
    EXPECT_EQ(r.rgb(0x10, 223), vt::MISSILE_RED);
    EXPECT_EQ(r.ram(0, vt::MISSILE_THIRD_BIT_BYTE), 0x01);
    EXPECT_EQ(r.ram(0, 0x0400), 0x81);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/missile_golden.png"), "");
}

// Until the control register is written the picture is upside down; the
// first write (two frames after the pixels were drawn) turns it upright and
// redraws every pixel.
TEST(Missile, UpsideDownUntilTheFirstControlWrite) {
    const struct {
        bool control;
        int red_line, black_line;
    } cases[] = {{true, 103, 127}, {false, 127, 103}};
    for (const auto& c : cases) {
        vt::MissileScene scene;
        scene.control = c.control;
        RunOptions o;
        o.frames = 4;
        o.capture_memory = false;
        const RunResult r = vt::run_game("missile", vt::missile_images("missile", scene), o);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(0, c.red_line), vt::MISSILE_RED) << c.control;
        EXPECT_EQ(r.rgb(0, c.black_line), vt::MISSILE_BLACK) << c.control;
    }
}

// With input select set, 0x4800 reads the trackball of the player facing
// the screen: vertical count in the high nibble, horizontal in the low.
// The control write also sets the LEDs from its bits 1 and 2.
TEST(Missile, TrackballNibblesOfThePlayerFacingTheScreen) {
    RunOptions o = with_ram(4);
    o.dips = {{0, 0xFF, 0x5A}, {4, 0x0F, 0x1}, {5, 0x0F, 0x2}, {6, 0x0F, 0x3}, {7, 0x0F, 0x4}};
    const RunResult r = vt::run_game("missile", vt::missile_images("missile"), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.ram(0, vt::MISSILE_BALL_P1), 0x21);
    EXPECT_EQ(r.ram(0, vt::MISSILE_BALL_P2), 0x43);
    EXPECT_EQ(r.ram(0, vt::MISSILE_SWITCHES), 0x5A);
    EXPECT_EQ(platform_led_state(0), 1);
    EXPECT_EQ(platform_led_state(1), 0);
}

TEST(Missile, PokeyToneAtItsPeriod) {
    RunOptions o;
    o.frames = 6;
    o.capture_memory = false;
    const RunResult r = vt::run_game("missile", vt::missile_images("missile"), o);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_GT(r.pcm_rate, 0);
    // 1.25 MHz / 28 counted down by AUDF1 + 1, one output flip per count.
    const double hz = 1250000.0 / 28.0 / (2.0 * (vt::MISSILE_TONE_DIVISOR + 1));
    const std::vector<int16_t> tone = vt::ac_part(r.pcm, r.pcm.size() / 3);
    const double period = vt::mean_period(tone, 0, tone.size());
    EXPECT_NEAR(period, r.pcm_rate / hz, 0.02 * r.pcm_rate / hz);
}

TEST(Missile, InputListAndTheThreeEntriesStart) {
    EXPECT_EQ(vt::input_list_problem(input_ports_missile), "");
    EXPECT_EQ(vt::input_list_ports(input_ports_missile), 8);
    for (const char* name : {"missile", "missile2", "suprmatk"}) {
        RunOptions o;
        o.frames = 4;
        o.capture_memory = false;
        const RunResult r = vt::run_game(name, vt::missile_images(name), o);
        EXPECT_EQ(r.result, 0) << name << r.output;
        EXPECT_EQ(r.rgb(0, 103), vt::MISSILE_RED) << name;
    }
}

}  // namespace
