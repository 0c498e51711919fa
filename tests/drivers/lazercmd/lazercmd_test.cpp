// The Lazer Command board end to end on synthetic sets: the game init's
// nibble merge and character variants, the marker, the colour codes of the
// overlay and invert switches and the redraw when either flips, the SENSE
// period, the sound bit of both games.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "boardvideo/lazercmd.h"
#include "core/cpuexec.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "cpu/s2650/s2650.h"
#include "drivers/lazercmd.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/meadows_scenes.h"

namespace {

using namespace vt;

using Scene = LazercmdScene;

// The reset comes before the run and not after it, so tests can still read
// lazercmd_marker_screen_y() and the other getters once the run has ended. The frames argument
// overwrites ro.frames, so a caller's own value there has no effect.
RunResult run(const Scene& s, int frames = 6, RunOptions ro = {}) {
    lazercmd_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game(s.game.c_str(), lazercmd_images(s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Entries 0-5 are reached through the pairs in table; entries 6-11 hold the expected marker colour
// for colour codes 0-5, so code 4 reads colours[10], 0xFFCC33.
constexpr uint32_t colours[12] = {0x000000, 0xB0B0B0, 0x20B020, 0x020B02, 0xB08020, 0x0B0802,
                                  0x33FF33, 0xFFCC33, 0xFFFFFF, 0x33FF33, 0xFFCC33, 0xFFFFFF};
// Indexed by colour code, then by pixel: [0] for a clear pixel, [1] for a set one. Rows 3-5 are
// rows 0-2 with each pair swapped, which is how invert shows.
constexpr int table[6][2] = {{2, 3}, {4, 5}, {1, 0}, {3, 2}, {5, 4}, {0, 1}};

TEST(LazercmdInit, NibblesMergedInvertedAndFourCharacterVariants) {
    Scene s;
    // The top two bits of a code pick the variant and the rest the character: 64 clears row 9, 128
    // clears bit 0, 192 does both. Each cell is 8 pixels wide, hence the offsets 8, 16, 24 and 32
    // below.
    s.video[0] = 2, s.video[1] = 64 + 2, s.video[2] = 128 + 1, s.video[3] = 192 + 1, s.video[4] = 3;
    RegionImages img = lazercmd_images(s);
    img[MEMREGION_CPU1][0x0BFF] = 0x12;
    img[MEMREGION_CPU1][0x1BFF] = 0x34;
    RunResult r = run_game("lazercmd", img, [] {
        RunOptions o;
        o.frames = 4;
        return o;
    }());
    ASSERT_EQ(r.result, 0) << r.output;
    // The low nibbles of the two bytes join and are inverted: 0x12 and 0x34 give 0x24, and its
    // complement is 0xDB.
    EXPECT_EQ(r.mem(0x0BFF), 0xDB);
    const uint32_t dark = r.rgb(3, 2);  // blank source rows
    EXPECT_NE(r.rgb(3, 9), dark) << "grid row 9 of a plain character";
    EXPECT_NE(r.rgb(7, 8), dark);
    EXPECT_EQ(r.rgb(8 + 3, 9), dark) << "row 9 cleared";
    EXPECT_NE(r.rgb(8 + 3, 8), dark);
    EXPECT_EQ(r.rgb(16 + 7, 3), dark) << "bit 0 cleared";
    EXPECT_NE(r.rgb(16 + 6, 3), dark);
    EXPECT_NE(r.rgb(16 + 3, 9), dark);
    EXPECT_EQ(r.rgb(24 + 7, 3), dark) << "both";
    EXPECT_EQ(r.rgb(24 + 3, 9), dark);
    EXPECT_NE(r.rgb(24 + 6, 8), dark);
    EXPECT_NE(r.rgb(32 + 3, 3), dark);
    EXPECT_EQ(r.rgb(32 + 4, 3), dark) << "left half";
}

TEST(LazercmdScreen, MarkerYOf0x0BPutsItsTopRowAt6) {
    struct Case {
        const char* game;
        int width;
    } cases[] = {{"lazercmd", 4}, {"medlanes", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        Scene s;
        s.game = c.game;
        s.pokes = {{0x1F01, 0x0B}, {0x1F02, 50}};
        RunResult r = run(s);
        // The marker's y of 16 appears on picture row 6, ten less. The marker covers rows 6 and 7,
        // and the four checks after the loop sample just outside each edge.
        EXPECT_EQ(lazercmd_marker_screen_y(), 16);
        // lazercmd: overlay and invert on, code 4 at the top left; medlanes:
        // both off, code 2.
        const uint32_t want = colours[(std::string(c.game) == "lazercmd" ? 4 : 2) + 6];
        for (int x = 49; x < 49 + c.width; x++) {
            EXPECT_EQ(r.rgb(x, 6), want) << x;
            EXPECT_EQ(r.rgb(x, 7), want) << x;
        }
        EXPECT_NE(r.rgb(49 + c.width, 6), want);
        EXPECT_NE(r.rgb(48, 6), want);
        EXPECT_NE(r.rgb(49, 5), want);
        EXPECT_NE(r.rgb(49, 8), want);
    }
}

// Columns alternate a solid character (1) and a blank one (2).
Scene striped() {
    Scene s;
    // The grid is 23 rows of 32 cells. As 32 is even, the parity of i is also the parity of the
    // column, so the stripes run straight down.
    for (int i = 0; i < 736; i++) s.video[size_t(i)] = (i & 1) ? 2 : 1;
    return s;
}

// Expects y as the top line of a character row, so callers round it down first: 224 becomes 220,
// which falls in the bottom band. With overlay and invert on, x = 240 and y = 50 give 1 + 3 = 4.
int expected_code(int x, int y, bool overlay, bool invert) {
    int code = 2;
    if (overlay) code = (y < 10 || y > 219) ? (x < 128 ? 1 : 0) : (x > 127 ? 1 : 0);
    return code + (invert ? 3 : 0);
}

TEST(LazercmdScreen, OverlayAndInvertColourCodes) {
    for (int overlay = 0; overlay < 2; overlay++)
        for (int invert = 0; invert < 2; invert++) {
            SCOPED_TRACE(::testing::Message() << "overlay " << overlay << " invert " << invert);
            RunOptions ro;
            ro.dips = {{2, 0xA0, uint16_t((overlay ? 0x80 : 0) | (invert ? 0x20 : 0))}};
            RunResult r = run(striped(), 4, ro);
            for (int y : {4, 54, 224})
                for (int col : {0, 30}) {
                    const int x = 8 * col;
                    const int code = expected_code(x, y / 10 * 10, overlay, invert);
                    // Even columns hold the solid character, so they show the second colour of the
                    // pair. With overlay alone at column 30, y = 54, the code is 1 and the colour
                    // is entry 5, while the blank neighbour shows entry 4.
                    EXPECT_EQ(r.rgb(x + 3, y), colours[table[code][1]]) << x << "," << y;
                    EXPECT_EQ(r.rgb(x + 8 + 3, y), colours[table[code][0]]) << x + 8 << "," << y;
                }
        }
}

// Flips a dip switch of the running game by its label.
void flip_dip(const char* label) {
    // The type test skips other entries, and the XOR turns over every bit under the label's mask,
    // so a second call would restore the old setting.
    for (InputPortEntry* e = Machine->input_ports; e && e->type != IPT_LIST_END; e++)
        if (e->type == IPT_DIP_LABEL && e->name && std::strcmp(e->name, label) == 0) e->default_value ^= e->mask;
}

TEST(LazercmdScreen, FlippingEitherSwitchRedrawsTheGridTheNextFrame) {
    for (const char* label : {"Color overlay", "Video Invert"}) {
        SCOPED_TRACE(label);
        RunOptions ro;
        bool flipped = false;
        ro.on_frame = [&] {
            // The flag keeps a repeated callback within frame 4 from flipping the switch back. It
            // shows only that the callback got this far; the getter checks below prove that the
            // label matched.
            if (current_frame_number() == 4 && !flipped) flip_dip(label), flipped = true;
        };
        RunResult r = run(striped(), 6, ro);
        ASSERT_TRUE(flipped);
        // Both switches start on, so only the flipped one is expected off.
        const bool overlay = std::string(label) != "Color overlay", invert = std::string(label) != "Video Invert";
        EXPECT_EQ(lazercmd_overlay_on(), overlay);
        EXPECT_EQ(lazercmd_invert_on(), invert);
        for (int y : {4, 54})
            for (int col : {0, 30}) {
                const int code = expected_code(8 * col, y / 10 * 10, overlay, invert);
                EXPECT_EQ(r.rgb(8 * col + 3, y), colours[table[code][1]]) << col << "," << y;
            }
    }
}

TEST(LazercmdScreen, GoldenPicture) {
    Scene s;
    // The variant moves on by one per column and once more per row, making diagonals, while the
    // character cycles through 1-3. Cell 33 gets 64 * 2 + 1 + 0 = 129.
    for (int i = 0; i < 736; i++) s.video[size_t(i)] = uint8_t(64 * ((i / 32 + i) % 4) + 1 + (i % 3));
    s.pokes = {{0x1F01, 0x5B}, {0x1F02, 120}};
    RunOptions ro;
    ro.png_device_path = "\\lazercmd.png";
    RunResult r = run(s, 4, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/lazercmd_golden.png"), "");
}

TEST(LazercmdBoard, SenseChangesEvery8192TimerCallsThat128AFrameMake64Frames) {
    lazercmd_reset_for_test();
    // Starts from a known level, since the test records changes and not levels.
    s2650_drive_sense_line(0);
    std::vector<int> changes;
    int last = s2650_read_sense_line();
    for (int call = 1; call <= 3 * 8192; call++) {
        lazercmd_timer();
        if (s2650_read_sense_line() != last) changes.push_back(call), last = s2650_read_sense_line();
    }
    // Comparing the whole list also catches extra or missing changes. At 128 calls a frame, 8192
    // calls take 64 frames.
    EXPECT_EQ(changes, (std::vector<int>{8192, 2 * 8192, 3 * 8192}));
    EXPECT_EQ(machine_lazercmd.cpu[0].vblank_interrupts_per_frame, 128);
    EXPECT_EQ(machine_medlanes.cpu[0].vblank_interrupts_per_frame, 128);
}

TEST(LazercmdBoard, SoundBitOfEachGame) {
    lazercmd_reset_for_test();
    // 0x30 gives 0 although it contains 0x10, so the result is not just that one bit. 0x40 is the
    // value that tells the games apart.
    const uint8_t data[3] = {0x30, 0x10, 0x40};
    const int lazercmd[3] = {0, 1, 1}, medlanes[3] = {0, 1, 0};
    for (int i = 0; i < 3; i++) {
        lazercmd_hardware_w(0, data[i]);
        // Both handlers set the same sound bit, so each result must be checked before the other
        // game's write.
        EXPECT_EQ(lazercmd_sound_bit(), lazercmd[i]) << i;
        medlanes_hardware_w(0, data[i]);
        EXPECT_EQ(lazercmd_sound_bit(), medlanes[i]) << i;
    }
}

TEST(LazercmdBoard, TheGameReadsItsPortsAndSendsTheBitToTheDac) {
    Scene s;
    s.pokes = {{0x1F00, 0x10}};
    s.reads = true;
    RunResult r = run(s, 6);
    EXPECT_EQ(lazercmd_sound_bit(), 1);
    // Control port 0; data port: port 2's low nibble (the dips' defaults);
    // 0x1F00-0x1F03: ports 0, 1, 4 and 3.
    const uint8_t want[6] = {0x00, 0x0B, 0xFF, 0xFF, 0xFF, 0x07};
    for (int k = 0; k < 6; k++) EXPECT_EQ(r.mem(uint32_t(LAZERCMD_READS + k)), want[k]) << k;
    double mean = 0;
    for (int16_t v : r.pcm) mean += v;
    // A bit held at 1 gives a steady level, so the mean sits well above zero where a silent run
    // would stay near it. The fallback divisor avoids dividing by zero when there are no samples.
    EXPECT_GT(mean / double(r.pcm.size() ? r.pcm.size() : 1), 1000);
    EXPECT_NE(r.output.find("lc.b8        NO GOOD DUMP KNOWN"), std::string::npos) << r.output;
}

}  // namespace
