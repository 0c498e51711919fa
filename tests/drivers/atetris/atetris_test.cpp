// The Tetris board run whole on the headless device: a 6502 program draws
// cells and colours, counts its IRQs, reads both POKEYs' all-pots registers
// and the program bank window, and keeps a byte in the battery RAM.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/driver.h"
#include "core/inptport.h"
#include "drivers/atetris.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/atetris_scenes.h"
#include "support/temp_root.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/generic.h"

namespace {

using vt::RunOptions;
using vt::RunResult;

constexpr uint16_t IRQ_COUNT = vt::ATETRIS_IRQ_COUNT;
constexpr uint16_t ALLPOT0 = vt::ATETRIS_ALLPOT0, ALLPOT1 = vt::ATETRIS_ALLPOT1;
constexpr uint16_t NVRAM_SEEN = vt::ATETRIS_NVRAM_SEEN, BANK_BYTE = vt::ATETRIS_BANK_BYTE;

const GameEntry* game(const char* name) {
    const int i = vt::find_game(name);
    return i < 0 ? nullptr : game_list[i];
}

vt::RegionImages tetris_regions(const char* name) { return vt::atetris_images(name); }

RunOptions with_memory(int frames) {
    RunOptions o;
    o.frames = frames;
    o.capture_ranges = {{0, 0x0000, 0x0FFF}};
    return o;
}

TEST(Tetris, DrawsVisibleColumnsCountsFourIrqsAFrameAndReadsInputsThroughThePokeys) {
    RunOptions o = with_memory(6);
    o.keys = {{2, vt::VK_COIN1, true}, {2, vt::VK_LEFT, true}};
    // Columns 42-63 are cleared too; the check runs after each drawn frame.
    int seen_dirty_hidden = -1;
    o.on_frame = [&] {
        if (video_dirty_cells) seen_dirty_hidden = video_dirty_cells[84] | video_dirty_cells[85];
    };
    RunResult r = vt::run_game("atetris", tetris_regions("atetris"), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(seen_dirty_hidden, 0);
    EXPECT_EQ(r.rgb(0, 0), r.rgb(7, 7));
    EXPECT_GE(r.rgb(0, 0) >> 16, 0xC0u) << "red";
    EXPECT_EQ(r.rgb(0, 0) & 0xFFFF, 0u);
    EXPECT_EQ(r.rgb(8, 0), 0u);
    // Cell (41,29): green with a blue marker at its top-left.
    EXPECT_EQ(r.rgb(328, 232) & 0xFFFF00, 0u);
    EXPECT_GT(r.rgb(328, 232) & 0xFF, 0u);
    EXPECT_GT((r.rgb(335, 239) >> 8) & 0xFF, 0u);
    const int irqs = r.ram(0, IRQ_COUNT) | r.ram(0, IRQ_COUNT + 1) << 8;
    EXPECT_NEAR(irqs, 4 * r.frames_run, 4);
    EXPECT_EQ(r.ram(0, ALLPOT0) & 0x02, 0x02) << "coin 1, active high";
    EXPECT_EQ(r.ram(0, ALLPOT1), 0x08) << "left";
    EXPECT_EQ(r.ram(0, BANK_BYTE), 0xB0) << "the first bank after reset";
}

// A byte changed from outside marks its cell alone; the next frame redraws
// it and clears the mark, and nothing draws it again: a pixel painted into
// the character bitmap afterwards stays on the screen. The same value
// written again marks nothing.
TEST(Tetris, SecondBankAndAChangedByteRedrawsItsCellOnce) {
    RunOptions o = with_memory(5);
    int64_t frame = 0;
    const int64_t switch_at = vt::start_frames_for(game("atetris")) + 2;
    std::vector<int> marked;
    uint32_t painted = 0;
    const auto count = [] {
        int n = 0;
        for (int i = 0; i < videoram_size; i++) n += video_dirty_cells[i] ? 1 : 0;
        return n;
    };
    o.on_frame = [&] {
        ++frame;
        if (!video_dirty_cells || !video_temp_bitmap) return;
        if (frame == switch_at) {
            atetris_select_bank(1);
            marked.push_back(count());
            // Cell (0,0)'s colour byte changes from outside: colour 0.
            generic_videoram_w(1, 0x00);
            marked.push_back(count());
            marked.push_back(video_dirty_cells[1]);
        } else if (frame == switch_at + 1) {
            marked.push_back(count());
            generic_videoram_w(1, 0x00);
            marked.push_back(count());
            painted = Machine->pens[0x1C];
            pixel_plot_current(video_temp_bitmap, 0, 0, painted);
        }
    };
    RunResult r = vt::run_game("atetris", tetris_regions("atetris"), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.ram(0, BANK_BYTE), 0xB1) << "the program's first 16 KB";
    EXPECT_EQ(marked, (std::vector<int>{0, 1, 1, 0, 0}));
    EXPECT_EQ(r.pen(0, 0), painted) << "not drawn again";
    EXPECT_EQ(r.rgb(1, 0) & 0xFF, r.rgb(1, 0)) << "code 1 in colour 0: pen 1 is blue";
    EXPECT_GT(r.rgb(1, 0), 0u);
}

TEST(Tetris, BatteryRamStartsAtFFAndKeepsWhatARunStored) {
    const vt::TempRoot root;
    RunOptions o = with_memory(3);
    o.root = root.string();
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\atetris.nv";
    RunResult first = vt::run_game("atetris", tetris_regions("atetris"), o);
    ASSERT_EQ(first.result, 0) << first.output;
    EXPECT_EQ(first.ram(0, NVRAM_SEEN), 0xFF);
    ASSERT_EQ(first.fetched.size(), 512u);
    EXPECT_EQ(first.fetched[0], 0x5A);
    o.settings_saved = true;
    RunResult second = vt::run_game("atetris", tetris_regions("atetris"), o);
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_EQ(second.ram(0, NVRAM_SEEN), 0x5A);
    // A file of another length is ignored: the RAM starts from 0xFF.
    std::filesystem::resize_file(root.nvram_file("atetris"), 100);
    RunResult third = vt::run_game("atetris", tetris_regions("atetris"), o);
    ASSERT_EQ(third.result, 0) << third.output;
    EXPECT_EQ(third.ram(0, NVRAM_SEEN), 0xFF);
}

TEST(Tetris, GoldenPicture) {
    RunOptions o;
    o.frames = 3;
    o.png_device_path = "\\atetris_golden.png";
    RunResult r = vt::run_game("atetris", tetris_regions("atetris"), o);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/atetris_golden.png"), "");
}

TEST(Tetris, InputListsAndTheFiveEntriesStart) {
    for (const InputPortTemplate* list : {input_ports_atetris, input_ports_atetcktl})
        EXPECT_EQ(vt::input_list_problem(list), "");
    EXPECT_EQ(vt::input_list_ports(input_ports_atetris), 2);
    for (const char* name : {"atetris", "atetrisa", "atetrisb", "atetcktl", "atetckt2"}) {
        ASSERT_NE(game(name), nullptr) << name;
        RunOptions o;
        o.frames = 2;
        o.capture_memory = false;
        RunResult r = vt::run_game(name, tetris_regions(name), o);
        EXPECT_EQ(r.result, 0) << name << r.output;
        EXPECT_GE(r.frames_run, 2) << name;
    }
}

}  // namespace
