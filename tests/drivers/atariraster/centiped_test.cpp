// The Centipede boards run whole on the headless device: the trackball's
// direction bits, the palette registers and the pen banks refilled one
// quarter frame at a time, the ten silent interrupts after a start, the
// cells beneath motion objects, the flipped playfield, the EAROM file, the
// bootlegs' AY-3-8910 and random port, a golden picture and every entry.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "boardlogic/centiped.h"
#include "boardlogic/earom.h"
#include "boardvideo/centiped.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "drivers/centiped.h"
#include "support/atari_raster_scenes.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/temp_root.h"
#include "video/generic.h"
#include "video/palette.h"

namespace {

using vt::RunOptions;
using vt::RunResult;

// Trackball, flip and EAROM state live in globals of three modules, which are reset before each
// test. Tests that run a game more than once reset the module concerned again between runs,
// because its state would otherwise carry over.
class CentipedBoard : public ::testing::Test {
protected:
    void SetUp() override {
        centiped_board_reset_for_tests();
        centiped_video_reset_for_tests();
        earom_reset_for_tests();
    }
};

// Only bytes 0x0200 to 0x023F of CPU 0 are captured. A scene has to copy its results into that
// range for r.ram to find them.
RunOptions ram_run(int frames) {
    RunOptions o;
    o.frames = frames;
    o.capture_ranges = {{0, 0x0200, 0x023F}};
    return o;
}

using Rgb = std::array<uint8_t, 3>;
// The palette is a flat array with three bytes per pen, red first. It belongs to the running game,
// so the tests call this from the frame callback and keep the copies. The pen number is not
// checked.
Rgb palette_colour(int pen) {
    return {palette_rgb[3 * pen], palette_rgb[3 * pen + 1], palette_rgb[3 * pen + 2]};
}

// The handlers are called directly, without a running game. Each read compares the position with
// that of the read before, so the order of the reads is part of the test, and a read too many
// would change the next direction.
TEST_F(CentipedBoard, TrackballKeepsTheDirectionOfTheLastMove) {
    input_port_set_value(0, 0x70);
    input_port_set_value(6, 0x05);
    EXPECT_EQ(centiped_trackball_x_r(0), 0x70u | 0x05u) << "+5 from rest: direction 0";
    input_port_set_value(6, 0xFE);
    // The difference is taken as a signed byte: 0xFE - 0x05 = 0xF9, or -7, so bit 7 is set. The
    // low nibble of the position, 0xE, goes out with it, and 0x70 comes from the switches on port
    // 0.
    EXPECT_EQ(centiped_trackball_x_r(0), 0x70u | 0x80u | 0x0Eu) << "0x05 to 0xFE is a move back";
    EXPECT_EQ(centiped_trackball_x_r(0), 0x70u | 0x80u | 0x0Eu) << "at rest the direction stays";
    input_port_set_value(6, 0x7D);
    // 0x7D - 0xFE wraps to 0x7F, the largest move that still counts as forward; one more would
    // turn the sign.
    EXPECT_EQ(centiped_trackball_x_r(0) & 0x80u, 0u) << "0xFE to 0x7D is +127: forward";

    input_port_set_value(2, 0x10);
    EXPECT_EQ(centiped_trackball_y_r(0), 0x00u);
    input_port_set_value(2, 0x0F);
    // 0x10 to 0x0F is -1, which gives the direction bit 0x80 with the low nibble 0xF.
    EXPECT_EQ(centiped_trackball_y_r(0), 0x8Fu);
    EXPECT_EQ(centiped_trackball_y_r(0), 0x8Fu);
}

TEST_F(CentipedBoard, RegisterValuesGiveTheirColours) {
    struct Case {
        uint16_t reg;
        uint8_t value;
        int pen;
        Rgb rgb;
    };
    // Bits 0, 1 and 2 switch red, green and blue off when set. With bit 3 clear, blue drops to 192
    // if it is lit, otherwise green does: 0x00 gives 255, 255, 192 and 0x05 leaves green alone at
    // 192. 0x0B has bit 3 set, so its blue stays at 255.
    const Case cases[] = {
        {0x140C, 0x07, 0, {0, 0, 0}},       {0x140D, 0x08, 1, {255, 255, 255}}, {0x140E, 0x00, 2, {255, 255, 192}},
        {0x140F, 0x0B, 3, {0, 0, 255}},     {0x1404, 0x03, 4, {0, 0, 192}},     {0x1405, 0x05, 5, {0, 192, 0}},
        {0x1406, 0x0B, 18, {0, 0, 255}},  // register 6 reaches the last bank's third pen too
    };
    vt::M6502BoardScene s = vt::atari_raster_scene("centiped");
    // The writes are added behind the scene's own steps, so they replace whatever colours those
    // stored in the same registers.
    for (const Case& c : cases) s.steps.push_back(vt::step_write(c.reg, c.value));
    RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    std::vector<Rgb> pens(20);
    // Each frame overwrites the copy, so the last one counts. By then the pen banks, which are
    // refilled a quarter frame at a time, have all taken up the new values.
    o.on_frame = [&] {
        for (int p = 0; p < 20; p++) pens[size_t(p)] = palette_colour(p);
    };
    const RunResult r = vt::run_game("centiped", vt::atari_raster_images("centiped", s), o);
    ASSERT_EQ(r.result, 0) << r.output;
    for (const Case& c : cases) EXPECT_EQ(pens[size_t(c.pen)], c.rgb) << "register value " << int(c.value);
}

TEST_F(CentipedBoard, TenSilentInterruptsThenOneBankRefilledPerInterrupt) {
    // Register 5 takes the IRQ count after every IRQ: each bank keeps the
    // value of the interrupt that refilled it, so the banks' second pens
    // (5, 9, 13, 17) alternate in bit 0 (red off when set).
    vt::M6502BoardScene s = vt::atari_raster_scene("centiped");
    // The program's loop copies the count again and again, so the register follows it between
    // interrupts. A bank that is refilled takes the count of that moment and keeps it until its
    // next turn.
    s.loop_steps = {vt::step_copy(vt::m6502_irq_count(s), 0x1405)};
    RunOptions o = ram_run(6);
    std::vector<std::array<bool, 4>> red_per_frame;
    std::vector<int> irqs_per_frame;
    o.on_frame = [&] {
        const uint8_t* ram = memory_region_base(MEMREGION_CPU1);
        // An entry is pushed even when there is no memory yet, as -1, so that the index in the
        // list stays equal to the number of the callback.
        irqs_per_frame.push_back(ram ? ram[vt::m6502_irq_count(s)] : -1);
        std::array<bool, 4> red{};
        for (int k = 0; k < 4; k++) red[size_t(k)] = palette_colour(5 + 4 * k)[0] == 255;
        red_per_frame.push_back(red);
    };
    const RunResult r = vt::run_game("centiped", vt::atari_raster_images("centiped", s), o);
    ASSERT_EQ(r.result, 0) << r.output;
    // Snapshots after each game frame, taken before its last interrupt:
    // 4f - 1 interrupts by frame f, so the eleventh is frame 3's one IRQ.
    const size_t first = size_t(r.start_frame);
    // Index first belongs to game frame 1. With 4f - 1 interrupts, frame 2 has seen 7, all silent;
    // frame 3 has seen 11, one of them an IRQ; frame 4 has seen 15, so 15 - 10 = 5.
    ASSERT_GE(irqs_per_frame.size(), first + 4);
    EXPECT_EQ(irqs_per_frame[first + 1], 0);
    EXPECT_EQ(irqs_per_frame[first + 2], 1) << "the eleventh interrupt is the first IRQ";
    EXPECT_EQ(irqs_per_frame[first + 3], 5);
    ASSERT_FALSE(red_per_frame.empty());
    const std::array<bool, 4> last = red_per_frame.back();
    // Neighbouring banks were refilled one interrupt apart, so their counts differ by one and bit
    // 0 alternates. If one interrupt refilled all the banks, the four values would be equal.
    EXPECT_NE(last[0], last[1]);
    EXPECT_NE(last[1], last[2]);
    EXPECT_NE(last[2], last[3]);
}

TEST_F(CentipedBoard, ObjectsMarkTheCellsBeneathThemAndAreDrawnOverThePlayfield) {
    vt::M6502BoardScene s = vt::atari_raster_scene("centiped");
    s.loop_steps = {vt::step_write(0x2000, 0)};
    // Object 0 at y 16 (rows 2-3), x 64 (column 8 only); object 1 at y 8
    // (rows 1-3), x 100 (columns 12-13).
    s.blocks[0].bytes[0x3C0 + 16] = 224;
    s.blocks[0].bytes[0x3C0 + 32] = 64;
    // The vertical byte counts from the other end: 240 - 232 = 8, as 240 - 224 = 16 for object 0.
    // The horizontal byte, 16 further on, is the x position itself.
    s.blocks[0].bytes[0x3C0 + 17] = 232;
    s.blocks[0].bytes[0x3C0 + 33] = 100;
    RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    std::vector<uint8_t> dirty;
    o.on_frame = [&] {
        // The flags are copied while the game runs, one byte for each of 30 rows of 32 cells. Each
        // callback replaces the copy, so the checks see the last frame.
        if (video_dirty_cells) dirty.assign(video_dirty_cells, video_dirty_cells + 960);
    };
    const RunResult r = vt::run_game("centiped", vt::atari_raster_images("centiped", s), o);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_EQ(dirty.size(), 960u);
    auto at = [&](int row, int column) { return int(dirty[size_t(row * 32 + column)]); };
    // A marked cell holds 1, so a sum of 2 means that both cells are marked, and a sum of 0
    // further down that none is.
    EXPECT_EQ(at(2, 8) + at(3, 8), 2);
    EXPECT_EQ(at(1, 8) + at(4, 8) + at(2, 9) + at(2, 7), 0) << "y a multiple of 16: two rows, one column";
    // Whether y is a multiple of 16 decides between two rows and three. An object at x 100 covers
    // pixels 100 to 107, which cross from column 12 into column 13 at 104.
    for (int row = 1; row <= 3; row++) EXPECT_EQ(at(row, 12) + at(row, 13), 2) << row;
    EXPECT_EQ(at(0, 12) + at(4, 12) + at(2, 14) + at(2, 11), 0) << "y = 8: three rows, two columns";
    // Object 0 (code 1, pens 3/2/1 from pens 1/2/3): column 0 green, rows
    // 0-7 white, rows 8-15 blue, column 7 shows the playfield.
    EXPECT_EQ(r.rgb(64, 16), 0x00FF00u);
    EXPECT_EQ(r.rgb(66, 17), 0xFFFFFFu);
    EXPECT_EQ(r.rgb(66, 27), 0x0000FFu);
    // x 71 is the object's last column and x 72 lies just outside it; equal colours mean that the
    // playfield shows through.
    EXPECT_EQ(r.rgb(71, 17), r.rgb(72, 17)) << "transparent pen 0";
}

TEST_F(CentipedBoard, FlippingRepaintsThePlayfieldMirroredInPlace) {
    RunOptions o;
    o.frames = 4;
    o.capture_memory = false;
    int frame = 0;
    o.on_frame = [&] {
        // The flip comes at the second callback, from outside the program, into a playfield that
        // the program does not rewrite for it. The mirrored cells therefore appear only if the
        // flip itself causes the repaint.
        if (++frame == 2) centiped_flip_w(0, 0x80);
    };
    const vt::RegionImages images = vt::atari_raster_default_images("centiped");
    RunResult r = vt::run_game("centiped", images, o);
    ASSERT_EQ(r.result, 0) << r.output;
    // The marker (cell 0) has pen 3 (magenta) at its top left, pen 1
    // (yellow) elsewhere; flipped both ways it stays in cell 0.
    EXPECT_EQ(r.rgb(7, 7), 0xFF00FFu);
    EXPECT_EQ(r.rgb(0, 0), 0xFFFF00u);
    // The flip set during the first run is still in the video module. Both the reset and the
    // removal of the callback are needed for the second run to show the unflipped picture.
    centiped_video_reset_for_tests();
    o.on_frame = nullptr;
    r = vt::run_game("centiped", images, o);
    EXPECT_EQ(r.rgb(0, 0), 0xFF00FFu) << "unflipped";
    EXPECT_EQ(r.rgb(7, 7), 0xFFFF00u);
}

TEST_F(CentipedBoard, EaromKeepsWhatARunWrote) {
    const vt::TempRoot root;
    vt::M6502BoardScene s = vt::atari_raster_scene("centiped");
    // The read stands before the write, so this byte reports what the run inherited. A write to
    // 0x1609 carries both the cell number, 9, and the data; the value sent to 0x1680 then selects
    // the read (0x01) or the write (0x0C), and 0x1700 returns what was read.
    const uint16_t seen = 0x0230;
    // Read cell 9, keep it, then write 0xA5 there.
    s.steps = {vt::step_write(0x1609, 0), vt::step_write(0x1680, 0x01), vt::step_copy(0x1700, seen),
               vt::step_write(0x1609, 0xA5), vt::step_write(0x1680, 0x0C)};
    RunOptions o = ram_run(3);
    o.root = root.string();
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\centiped.nv";
    const vt::RegionImages images = vt::atari_raster_images("centiped", s);
    RunResult first = vt::run_game("centiped", images, o);
    ASSERT_EQ(first.result, 0) << first.output;
    EXPECT_EQ(first.ram(0, seen), 0x00);
    ASSERT_EQ(first.fetched.size(), 64u);
    EXPECT_EQ(first.fetched[9], 0xA5);
    o.settings_saved = true;
    // This clears what the first run left in the module, so the 0xA5 seen by the second run has to
    // come from the file.
    earom_reset_for_tests();
    RunResult second = vt::run_game("centiped", images, o);
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_EQ(second.ram(0, seen), 0xA5);
}

TEST_F(CentipedBoard, BootlegsReadTheirAyAndARandomPortThatRepeats) {
    struct Case {
        const char* game;
        std::vector<vt::M6809Step> steps;
    };
    // Tone B fine (register 2) written and read back; port A as input read
    // through register 14; bootleg 1's random port.
    const Case cases[] = {
        {"centipdb",
         {vt::step_write(0x1002, 0x5A), vt::step_copy(0x1002, 0x0230), vt::step_copy(0x1780, 0x0231),
          vt::step_copy(0x1780, 0x0232), vt::step_copy(0x1780, 0x0233)}},
        {"centipb2",
         {vt::step_write(0x1001, 2), vt::step_write(0x1000, 0x5A), vt::step_write(0x1001, 2),
          vt::step_copy(0x1001, 0x0230), vt::step_write(0x1001, 7), vt::step_write(0x1000, 0x3F),
          vt::step_write(0x1001, 14), vt::step_copy(0x1001, 0x0231), vt::step_copy(0x1001, 0x0232),
          vt::step_copy(0x1001, 0x0233)}},
    };
    // The first board has the sound registers side by side from 0x1000. The second selects a
    // register through 0x1001, writes it through 0x1000 and reads it back at 0x1001. There 0x3F in
    // register 7 leaves bit 6 clear, which makes port A an input.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        vt::M6502BoardScene s = vt::atari_raster_scene(c.game);
        s.steps = c.steps;
        const vt::RegionImages images = vt::atari_raster_images(c.game, s);
        std::vector<uint8_t> randoms[2];
        for (auto& out : randoms) {
            // The reset puts the random numbers back to their start. Without it the second pass
            // would carry on where the first stopped, and the two lists would differ.
            centiped_board_reset_for_tests();
            const RunResult r = vt::run_game(c.game, images, ram_run(2));
            ASSERT_EQ(r.result, 0) << r.output;
            EXPECT_EQ(r.ram(0, 0x0230), 0x5A);
            for (uint16_t a = 0x0231; a <= 0x0233; a++) {
                // The random port yields 0 to 254, so 255 is not a valid answer.
                EXPECT_LT(r.ram(0, a), 255);
                out.push_back(r.ram(0, a));
            }
        }
        EXPECT_EQ(randoms[0], randoms[1]) << "the same numbers on every run";
        // Two equal numbers in a row are allowed; only three equal ones count as a constant.
        EXPECT_FALSE(randoms[0][0] == randoms[0][1] && randoms[0][1] == randoms[0][2]) << "not a constant";
    }
}

TEST_F(CentipedBoard, GoldenPicture) {
    RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    o.png_device_path = "\\centiped_golden.png";
    const RunResult r = vt::run_game("centiped", vt::atari_raster_default_images("centiped"), o);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/centiped_golden.png"), "");
}

TEST_F(CentipedBoard, InputListAndEveryEntryStarts) {
    EXPECT_EQ(vt::input_list_problem(input_ports_centiped), "");
    for (const char* name : {"centiped", "centipd2", "centipdb", "centipb2"}) {
        SCOPED_TRACE(name);
        // The entries run one after another in one test, so each gets its own reset and none
        // starts with the trackball state of the one before.
        centiped_board_reset_for_tests();
        RunOptions o;
        o.frames = 2;
        o.capture_memory = false;
        const RunResult r = vt::run_game(name, vt::atari_raster_default_images(name), o);
        EXPECT_EQ(r.result, 0) << r.output;
        EXPECT_GE(r.frames_run, 2);
    }
}

}  // namespace
