// The per-frame interface on a running test game: UI Cancel ends the game,
// also from the pause; Shift with Pause advances one frame; a message waits
// out a pause and carries into the next game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/driver.h"
#include "core/machine.h"
#include "device/device_headless.h"
#include "support/ui_view.h"
#include "ui/ui.h"
#include "ui_games.h"

namespace {

using vt::KeyEvent;
using vt::RunOptions;
using vt::RunResult;

constexpr int VK_ESCAPE = 27;
constexpr int VK_PAUSE_KEY = 'P';  // "Pause" reads the P key
constexpr int VK_LEFT_SHIFT = 160;

class UiFrame : public uirun::UiGames {};

TEST_F(UiFrame, UiCancelEndsTheGameAlsoWhilePaused) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        RunOptions o;
        o.frames = 100;
        if (paused) o.keys = {{5, VK_PAUSE_KEY, true}, {6, VK_PAUSE_KEY, false}};
        o.keys.push_back({20, VK_ESCAPE, true});
        const RunResult r = run("uip", o);
        EXPECT_EQ(r.result, 0) << r.output;
        // Paused in the sixth frame, the game completes no frame more.
        EXPECT_EQ(r.frames_run, paused ? 5 : 20);
    }
}

// A run asked for a number of frames completes that many, whether the
// vertical blank takes time or none. (Drawn at the end of the blank, the
// frame whose update ends the run completes with it: one more.)
TEST_F(UiFrame, ARunCompletesTheFramesAskedWhateverTheVblank) {
    const int32_t duration = machine.vblank_duration;
    const uint32_t attributes = machine.video_attributes;
    for (int32_t d : {duration, 0})
        for (bool at_end : {false, true}) {
            SCOPED_TRACE(std::to_string(d) + (at_end ? " us, drawn at its end" : " us, drawn at its start"));
            machine.vblank_duration = d;
            machine.video_attributes = at_end ? attributes | VIDEO_DRAW_AT_VBLANK_END : attributes & ~VIDEO_DRAW_AT_VBLANK_END;
            RunOptions o;
            o.frames = 4;
            const RunResult r = run("uip", o);
            EXPECT_EQ(r.result, 0) << r.output;
            EXPECT_EQ(r.frames_run, at_end ? 5 : 4);
        }
}

// Three runs paused at the sixth frame: left paused, released with Shift
// held, released without it. Shift gives exactly one frame and the pause
// again; without it the game goes on.
TEST_F(UiFrame, ShiftWithPauseAdvancesOneFrame) {
    auto frames_with = [&](bool release, bool shift) {
        RunOptions o;
        o.frames = 30;
        o.keys = {{5, VK_PAUSE_KEY, true}, {6, VK_PAUSE_KEY, false}};
        if (release) {
            if (shift) o.keys.push_back({10, VK_LEFT_SHIFT, true});
            o.keys.push_back({10, VK_PAUSE_KEY, true});
            o.keys.push_back({11, VK_PAUSE_KEY, false});
            if (shift) o.keys.push_back({12, VK_LEFT_SHIFT, false});
        }
        const RunResult r = run("uip", o);
        EXPECT_EQ(r.result, 0) << r.output;
        return r.frames_run;
    };
    const int paused = frames_with(false, false);
    EXPECT_EQ(frames_with(true, true), paused + 1);
    EXPECT_GT(frames_with(true, false), paused + 10);
}

// A message formatted while the game is paused keeps its two seconds until
// the pause ends; one still counting when a game ends goes on in the next.
TEST_F(UiFrame, MessagesWaitOutThePauseAndCarryIntoTheNextGame) {
    RunOptions o;
    o.frames = 40;
    o.keys = {{5, VK_PAUSE_KEY, true}, {6, VK_PAUSE_KEY, false}, {20, VK_PAUSE_KEY, true}, {21, VK_PAUSE_KEY, false}};
    const int64_t start = 9;
    std::vector<int32_t> left;  // frames left at device frames start + 10, + 19, + 30
    std::string shown;
    o.on_frame = [&] {
        const int64_t f = headless_frame_count() - start;
        if (f == 8) ui_message_printf("paused %d", 1);
        if (f == 10 || f == 19 || f == 30) left.push_back(ui_message_frames_left());
        if (f == 19) shown = vt::UiView::current().text_at((Machine->uiwidth - 8 * 6) / 2, Machine->uiheight - 20, 8);
    };
    RunResult r = run("uip", o);
    EXPECT_EQ(r.result, 0) << r.output;
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0], 120);
    EXPECT_EQ(left[1], 120);
    EXPECT_EQ(shown, "paused 1");
    EXPECT_EQ(left[2], 120 - 10);  // resumed at device frame start + 20
    const int32_t at_end = ui_message_frames_left();
    EXPECT_GT(at_end, 0);

    // The next game shows it from its first frame for the frames left.
    RunOptions next;
    next.frames = 3;
    int32_t first_left = -1;
    std::string first_shown;
    next.on_frame = [&] {
        if (headless_frame_count() == start + 1) {
            first_left = ui_message_frames_left();
            first_shown = vt::UiView::current().text_at((Machine->uiwidth - 8 * 6) / 2, Machine->uiheight - 20, 8);
        }
    };
    r = run("uic2", next);
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(first_left, at_end - 1);
    EXPECT_EQ(first_shown, "paused 1");
}

}  // namespace
