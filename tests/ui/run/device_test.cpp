// The interface on the device: with only the device's own keys (the pad's
// Left and Right, a button, Exit Game) the start-up screens, a message and a
// menu with its pop-up are passed and shown, and every pixel the interface
// draws in white reaches the 240 x 320 frame buffer, also when the bitmap is
// wider than the screen ("rotate left": 288 columns, 240 shown).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ceshell/display.h"
#include "core/machine.h"
#include "device/device_headless.h"
#include "support/ui_view.h"
#include "ui/ui.h"
#include "ui_games.h"

namespace {

class UiOnTheDevice : public uirun::UiGames {};

TEST_F(UiOnTheDevice, EveryUiPixelIsOnTheScreen) {
    enum Turn { none, left, right };
    for (Turn turn : {none, left, right}) {
        SCOPED_TRACE(turn == left ? "rotate left" : turn == right ? "rotate right" : "as the game is");
        vt::RunOptions o;
        o.rotate_left = turn == left;
        o.rotate_right = turn == right;
        o.script_startup = false;
        // Left then Right at the acknowledgement and at the warnings, a
        // button at the game information, Exit Game six frames into the game.
        for (int first : {1, 5}) {
            o.keys.push_back({first, vt::VK_LEFT, true});
            o.keys.push_back({first + 1, vt::VK_LEFT, false});
            o.keys.push_back({first + 2, vt::VK_RIGHT, true});
            o.keys.push_back({first + 3, vt::VK_RIGHT, false});
        }
        o.keys.push_back({8, vt::VK_START1, true});
        o.keys.push_back({9, vt::VK_START1, false});
        o.frames = 12 + 6;
        int frames = 0, mismatches = 0, lit = 0;
        o.on_frame = [&] {
            const vt::UiView v = vt::UiView::current();
            const uint16_t white = display_rgb565_table()[v.white];
            const std::vector<uint16_t>& shown = headless_frame_buffer();
            const int64_t in_bitmap = v.white_count();
            const int64_t on_screen = std::count(shown.begin(), shown.end(), white);
            frames++;
            if (in_bitmap != on_screen) mismatches++;
            if (in_bitmap > 0) lit++;
        };
        const vt::RunResult r = run("uim", o);
        EXPECT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.start_frame, 12);
        EXPECT_EQ(r.width, turn == none ? 224 : 288);
        EXPECT_EQ(mismatches, 0);
        // White on every frame but the cleared ones: three of the
        // acknowledgement, three of the warnings, one of game information,
        // six of the game.
        EXPECT_EQ(frames, 12 + 6);
        EXPECT_EQ(lit, 3 + 3 + 1 + 6);
        EXPECT_NE(ui_message_frames_left(), 0);  // the board's message showed
    }
}

}  // namespace
