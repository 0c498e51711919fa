// Empire City: 1931 / Street Fight end to end on synthetic Z80 programs and
// ROM tile maps: the picture through the PROM colour tables, the window
// re-fetch on a 16-pixel scroll, the ADPCM player's commands, the sound
// command's new flag and the entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/stfight.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/stfight.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/stfight_scenes.h"
#include "support/z80_board_scene.h"

namespace {

class Stfight : public ::testing::Test {
protected:
    void SetUp() override { stfight_reset_state(); }
};

using vt::stfight_base_scene;
uint32_t rgb(uint8_t r, uint8_t g, uint8_t b) { return uint32_t(r * 17) << 16 | uint32_t(g * 17) << 8 | uint32_t(b * 17); }
vt::RegionImages images(const char* game, const vt::Z80BoardScene& s) { return vt::stfight_images(game, s); }

TEST_F(Stfight, PictureThroughThePromsAndInputs) {
    vt::RunOptions ro;
    ro.frames = 8;
    ro.sound = false;
    ro.png_device_path = "\\stfight.png";
    ro.keys = {{2, vt::VK_LEFT, true}};
    vt::RunResult r = vt::run_game("empcity", images("empcity", stfight_base_scene()), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.cpu_mem(0, vt::board_scene_copy(stfight_base_scene(), 0)), 0xFB);
    EXPECT_EQ(r.rgb(30, 30), rgb(15, 0, 0));
    EXPECT_EQ(r.rgb(70, 100), rgb(0, 15, 0));
    EXPECT_EQ(r.rgb(84, 164), rgb(15, 15, 0));
    EXPECT_EQ(r.rgb(86, 164 + 8), rgb(15, 0, 0));  // text pen 0 shows the background
    EXPECT_EQ(r.rgb(155, 125), rgb(0, 15, 15));
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/stfight_golden.png"), "");
}

// A background scroll of 16 pixels moves the window origin and re-fetches
// its tiles; 15 only moves the layer.
TEST_F(Stfight, SixteenPixelScrollRefetchesTheWindow) {
    for (const int scroll : {15, 16}) {
        stfight_reset_state();
        vt::Z80BoardScene s = stfight_base_scene();
        s.late_frame = 12;
        s.late_pokes = {{0xD804, uint8_t(scroll)}, {0xD805, 0}};
        int before = -1, after = -1, seen_scroll = -1;
        vt::RunOptions ro;
        ro.frames = 14;
        ro.sound = false;
        ro.on_frame = [&] {
            if (stfight_bg_scrollx == 0) before = stfight_tiles_fetched;
            else after = stfight_tiles_fetched, seen_scroll = stfight_bg_scrollx;
        };
        vt::RunResult r = vt::run_game("empcity", images("empcity", s), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        ASSERT_EQ(seen_scroll, scroll);
        // Fetching is lazy: the re-fetch reaches the 17 x 14 visible tiles;
        // a move within the tile fetches only the column it uncovers.
        if (scroll == 16) EXPECT_GE(after - before, 17 * 14 - 17) << scroll;
        else EXPECT_LE(after - before, 16) << scroll;
        EXPECT_EQ(stfight_bg_origin_x, scroll >> 4);
    }
}

// The ADPCM commands as the main CPU writes them, stepped once a frame with
// the sound on: 2 plays 0x2C00-0x3BFF two nibbles a byte at 8,000 Hz, 8
// only raises reset, 5 plays on past 32 KB, 6 and 7 end at once.
TEST_F(Stfight, AdpcmCommands) {
    struct Seen {
        int32_t address, end;
    };
    std::vector<Seen> seen;
    std::vector<std::pair<int32_t, int32_t>> nibble_steps;
    int step = 0, last = -1;
    vt::RunOptions ro;
    ro.frames = 28;
    ro.on_frame = [&] {
        const int frame = current_frame_number();
        if (frame < 4 || frame == last) return;
        last = frame;
        seen.push_back({stfight_adpcm_address, stfight_adpcm_end});
        switch (step++) {
            case 0: stfight_adpcm_control_w(0, 2); break;
            case 6: stfight_adpcm_control_w(0, 8); break;
            case 8: stfight_adpcm_control_w(0, 5), stfight_adpcm_address = 0x7FF0; break;
            case 11: stfight_adpcm_control_w(0, 6); break;
            case 13: stfight_adpcm_control_w(0, 7); break;
            case 16:
                // One byte is two clocks: the address moves on after the
                // second (low) nibble.
                stfight_adpcm_control_w(0, 2);
                stfight_adpcm_toggle = 0;
                stfight_adpcm_int(0);
                nibble_steps.push_back({stfight_adpcm_address, stfight_adpcm_toggle});
                stfight_adpcm_int(0);
                nibble_steps.push_back({stfight_adpcm_address, stfight_adpcm_toggle});
                break;
            default: break;
        }
    };
    vt::RunResult r = vt::run_game("empcity", images("empcity", stfight_base_scene()), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_GE(seen.size(), 16u);
    // Six frames of command 2: 8,000 nibbles a second, 4,000 bytes.
    EXPECT_GE(seen[1].address, 0x2C00);
    EXPECT_EQ(seen[1].end, 0x3C00);
    EXPECT_NEAR(seen[6].address - seen[1].address, 5 * 4000 / 60, 3);
    // 8 only raises reset: the sample's start and end stay.
    EXPECT_GE(seen[8].address, seen[7].address);
    EXPECT_EQ(seen[8].end, 0x3C00);
    // 5 from 0x7FF0 goes on past 0x8000 (reads wrap at 32 KB; the end is 0).
    EXPECT_EQ(seen[9].end, 0);
    EXPECT_GT(seen[11].address, 0x8000);
    // 6 and 7: start 0, end 0.
    EXPECT_EQ(seen[12].address, 0);
    EXPECT_EQ(seen[12].end, 0);
    EXPECT_EQ(seen[15].address, 0);
    EXPECT_EQ(seen[15].end, 0);
    EXPECT_GT(vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 8, r.pcm.size() / 3)), 50.0);
    ASSERT_EQ(nibble_steps.size(), 2u);
    EXPECT_EQ(nibble_steps[0], std::make_pair(int32_t(0x2C00), int32_t(1)));
    EXPECT_EQ(nibble_steps[1], std::make_pair(int32_t(0x2C01), int32_t(0)));
}

TEST_F(Stfight, SoundCommandIsNewOnceAndCoinWriteReadsBackOnce) {
    stfight_sound_command_w(0, 0x12);
    EXPECT_EQ(stfight_sound_command_r(0), 0x92u);
    EXPECT_EQ(stfight_sound_command_r(0), 0x12u);
    stfight_coin_w(0, 1);
    EXPECT_EQ(stfight_coin_r(0), 2u);
    EXPECT_EQ(stfight_coin_written, 0);
}

TEST(StfightEntries, InputListClonesAndMissingFile) {
    EXPECT_EQ(vt::input_list_problem(input_ports_stfight), "");
    EXPECT_EQ(vt::missing_file_problem("empcity", images("empcity", stfight_base_scene()), "sf04.bin"), "");
    for (const char* game : {"empcityj", "stfight"}) {
        vt::RunOptions ro;
        ro.frames = 4;
        ro.sound = false;
        vt::RunResult r = vt::run_game(game, images(game, stfight_base_scene()), ro);
        ASSERT_EQ(r.result, 0) << game << r.output;
        EXPECT_EQ(r.rgb(84, 164), rgb(15, 15, 0)) << game;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game;
    }
}

}  // namespace
