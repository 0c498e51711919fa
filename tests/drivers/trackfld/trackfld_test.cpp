// The Track & Field board end to end: the run cheat, the row scrolls with
// their ninth bit, sprites wrapping at the left edge, the flip, the records
// RAM with its "World Records" switch, interrupts and inputs, the golden
// picture and the ROM sets.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "boardlogic/trackfld.h"
#include "boardsound/trackfld.h"
#include "boardvideo/trackfld.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "drivers/trackfld.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/temp_root.h"
#include "support/trackfld_scenes.h"

namespace trackfld_test {

namespace {

using namespace vt;
using namespace vt::trackfld;

void reset_board() {
    trackfld_sound_reset_state();
    trackfld_video_reset_state();
    trackfld_logic_reset_state();
}

RunResult run(const Scene& s, int frames = 4, RunOptions ro = {}, const char* game = "trackfld") {
    reset_board();
    ro.frames = frames;
    RunResult r = run_game(game, regions(game, s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

uint16_t copy_at(const Scene& s, size_t i) { return m6809_copy(main_scene(s), i); }
int irq_count(const RunResult& r) { return r.mem(RAM) << 8 | r.mem(RAM + 1); }

TEST(TrackfldBoard, RunCheatStepsFourPatternsWhileHeldAndKeepsTheStepWhenReleased) {
    std::vector<uint32_t> got;
    RunOptions ro;
    ro.on_frame = [&got] {
        if (current_frame_number() != 2) return;
        input_port_set_value(1, 0x7F);  // the cheat button held, nothing else
        for (int i = 0; i < 5; i++) got.push_back(trackfld_input_port_1_r(0));
        input_port_set_value(1, 0xFF);
        got.push_back(trackfld_input_port_1_r(0));
        got.push_back(static_cast<uint32_t>(trackfld_run_cheat_step));
        input_port_set_value(1, 0x7E);  // with button 3 of player 1 pressed too
        got.push_back(trackfld_input_port_1_r(0));
    };
    run(Scene{}, 4, ro);
    const std::vector<uint32_t> want = {0x7F & 0xEE, 0x7F & 0xFF, 0x7F & 0xBB, 0x7F & 0xAA, 0x7F & 0xEE, 0xFF, 1,
                                        0x7F & 0xFF};
    EXPECT_EQ(got, want);
}

TEST(TrackfldScreen, RowScrollsWithTheirNinthBitAndTheFlip) {
    // Row 4: code 1 in column 0, code 2 in column 32, code 3 in column 33.
    for (bool flip : {false, true}) {
        struct Case {
            uint16_t scroll;
            int code;  // shown at screen x 0-7 of row 4
        };
        for (const Case& c : {Case{0, 1}, Case{0x100, 2}, Case{0x108, 3}}) {
            Scene s;
            s.flip = flip;
            const int row = flip ? 31 - 4 : 4;
            const auto cell = [&](int col) {
                return static_cast<uint16_t>(flip ? row * 64 + (63 - col) : row * 64 + col);
            };
            s.cells = {{cell(0), 1}, {cell(32), 2}, {cell(33), 3}};
            s.scroll.assign(32, 0);
            // Flipped, the layer's row 4 is RAM row 27 and scrolls by 256 - s:
            // s = 256 + the plain scroll gives the same picture.
            s.scroll[static_cast<size_t>(row)] = flip ? static_cast<uint16_t>((256 + c.scroll) & 0x1FF) : c.scroll;
            RunResult r = run(s);
            for (int x : {0, 7})
                EXPECT_EQ(r.rgb(x, 4 * 8 + 3), char_rgb(0, char_pen(c.code)))
                    << "flip " << flip << " scroll " << c.scroll << " x " << x;
        }
    }
}

TEST(TrackfldScreen, SpritesSitOnePixelLeftAndWrapAtTheLeftEdge) {
    Scene s;
    s.sprites = {{0x40 | 3, 241 - 100, 0, 1}, {0x40 | 5, 241 - 140, 250, 1}, {0x00 | 6, 241 - 180, 100, 1}};
    RunResult r = run(s);
    const uint32_t bg = char_rgb(0, 0);
    // x byte 0: at x -1, so screen column 0 shows sprite column 1.
    EXPECT_EQ(r.rgb(0, 100), sprite_rgb(3, 2));
    EXPECT_EQ(r.rgb(14, 100), sprite_rgb(3, 1));
    EXPECT_EQ(r.rgb(15, 100), bg);
    EXPECT_EQ(r.rgb(5, 99), bg);
    EXPECT_EQ(r.rgb(5, 115), sprite_rgb(3, 7));
    EXPECT_EQ(r.rgb(5, 116), bg);
    // x byte 250: at 249 and again at -7.
    EXPECT_EQ(r.rgb(249, 140), sprite_rgb(5, 1));
    EXPECT_EQ(r.rgb(255, 140), sprite_rgb(5, 7));
    EXPECT_EQ(r.rgb(0, 140), sprite_rgb(5, 8));
    EXPECT_EQ(r.rgb(8, 140), sprite_rgb(5, 1));
    EXPECT_EQ(r.rgb(9, 140), bg);
    // Attribute bit 6 clear mirrors the sprite: column 15 first.
    EXPECT_EQ(r.rgb(99, 180), sprite_rgb(6, 1));
    EXPECT_EQ(r.rgb(100, 180), sprite_rgb(6, 15));
    EXPECT_EQ(r.rgb(113, 180), sprite_rgb(6, 2));
    EXPECT_EQ(r.rgb(114, 180), sprite_rgb(6, 1));
}

TEST(TrackfldScreen, AttributeBitsPickCodeColourAndMirrors) {
    Scene s;
    // Code 5 + 256 x 2 = 517 in colour 9 at column 3 of row 6.
    s.cells = {{6 * 64 + 3, 5}};
    s.attrs = {{6 * 64 + 3, 0x80 | 9}};
    RunResult r = run(s);
    EXPECT_EQ(r.rgb(24, 48), char_rgb(9, char_pen(517)));
    EXPECT_EQ(r.rgb(31, 55), char_rgb(9, char_pen(517)));
}

TEST(TrackfldBoard, IrqsCountFramesUnder1087AndInputsReachRam) {
    Scene s;
    s.reads = {0x1280, 0x1283, 0x1200};
    RunOptions ro;
    ro.keys = {{5, VK_COIN1, true}};  // still held at the end
    RunResult r = run(s, 14, ro);
    EXPECT_EQ(r.mem(copy_at(s, 0)), 0xFF & ~0x01);
    EXPECT_GE(irq_count(r), r.frames_run - 2);
    EXPECT_LE(irq_count(r), r.frames_run);
    EXPECT_EQ(r.mem(copy_at(s, 1)), 0xFF);  // the coinage defaults

    Scene off;
    off.irq_enable = false;
    RunResult quiet = run(off, 6);
    EXPECT_EQ(irq_count(quiet), 0);
}

// The records RAM: without a file the "World Records" switch reads "Erase on
// Reset" for the run and is back at "Don't Erase" when the settings are
// saved; the RAM is kept whole, taken back by the next run, and a file of
// another length is ignored.
TEST(TrackfldBoard, RecordsRamAndTheWorldRecordsSwitch) {
    const vt::TempRoot root;
    RunOptions o;
    o.root = root.string();
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\trackfld.nv";
    Scene writer;
    writer.reads = {0x1200};
    writer.steps = {step_write(0x2C00, 0x5A), step_write(0x2FFF, 0xA5)};
    RunResult first = run(writer, 4, o);
    EXPECT_EQ(first.mem(copy_at(writer, 0)) & 0x10, 0);  // "Erase on Reset" during the run
    ASSERT_EQ(first.fetched.size(), 1024u);
    EXPECT_EQ(first.fetched[0], 0x5A);
    EXPECT_EQ(first.fetched[0x3FF], 0xA5);

    o.settings_saved = true;
    Scene reader;
    reader.reads = {0x1200, 0x2C00, 0x2FFF};
    RunResult second = run(reader, 4, o);
    EXPECT_EQ(second.mem(copy_at(reader, 0)) & 0x10, 0x10);  // saved as "Don't Erase"
    EXPECT_EQ(second.mem(copy_at(reader, 1)), 0x5A);
    EXPECT_EQ(second.mem(copy_at(reader, 2)), 0xA5);

    const std::filesystem::path file = root.nvram_file("trackfld");
    ASSERT_TRUE(std::filesystem::exists(file));
    std::filesystem::resize_file(file, 1023);
    errorlog_capture(true);
    errorlog_clear_captured();
    RunResult third = run(reader, 4, o);
    errorlog_capture(false);
    EXPECT_EQ(third.mem(copy_at(reader, 0)) & 0x10, 0);
    EXPECT_EQ(third.mem(copy_at(reader, 1)), 0);
    bool told = false;
    for (const std::string& line : errorlog_captured()) told = told || line.find("nvram: file ignored") != std::string::npos;
    EXPECT_TRUE(told);
    EXPECT_EQ(std::filesystem::file_size(file), 1024u);
}

TEST(TrackfldScreen, GoldenPicture) {
    Scene s;
    for (int row = 2; row < 30; row++)
        for (int col = 0; col < 64; col++) {
            const int k = (row * 7 + col * 3) % 23;
            if (k < 6) continue;
            const uint16_t cell = static_cast<uint16_t>(row * 64 + col);
            s.cells.push_back({cell, static_cast<uint8_t>(k)});
            s.attrs.push_back({cell, static_cast<uint8_t>((k % 16) | (row == 12 ? 0x40 : 0))});
        }
    s.scroll.assign(32, 0);
    for (int row = 0; row < 32; row++) s.scroll[static_cast<size_t>(row)] = static_cast<uint16_t>(row * 19 % 0x200);
    s.sprites = {{0x40 | 3, 241 - 60, 30, 1}, {0x80 | 4, 241 - 90, 120, 1}, {0x40 | 7, 241 - 150, 252, 2},
                 {0x40 | 12, 241 - 200, 200, 1}};
    RunOptions ro;
    ro.png_device_path = "\\trackfld.png";
    RunResult r = run(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/trackfld_golden.png"), "");
}

TEST(TrackfldFamily, SetsStartWithNoGoodDumpKnownAndTheInputListIsSound) {
    EXPECT_EQ(input_list_problem(input_ports_trackfld), "");
    for (const char* game : {"trackfld", "trackflc", "hyprolym", "hyprolyb"}) {
        RunResult r = run(Scene{}, 3, {}, game);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << ": " << r.output;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << ": " << r.output;
        EXPECT_GE(irq_count(r), 1) << game;
    }
}

}  // namespace

}  // namespace trackfld_test
