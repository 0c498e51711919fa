// A small game list for the shell's windows: two originals with ROMs, one
// without, clones with their own ROMs, with their parent's only, and with
// none; the game "runme" runs on a stub CPU and draws white. Events go
// through the headless device.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "ceshell/gamelistmodel.h"
#include "ceshell/mainwindow.h"
#include "ceshell/widgets.h"
#include "core/driver.h"
#include "device/device.h"

namespace windows_test {

enum Game { ZETA, ALPHA, MISSING, ZETA2, BETA, ORPHAN, RUNME, GAME_COUNT };

extern GameEntry games[GAME_COUNT];
extern int video_updates;

// Fresh device (new temporary root), options, events and message log; the
// test list in place; the ROMs of ZETA, ALPHA, ZETA2 and RUNME present.
void reset_world();
void restore_world();
void make_rom_folder(const char* name);

void key(int32_t k);
void key_down(int32_t k);
void key_up(int32_t k);
void tap(int x, int y);
void tap(Rect r);
// Handles every waiting event as the program's loop does (launching a
// pending game after the event that chose it), then draws.
void process();

// The keys that pass a game's start-up screens and then press the exit key
// at frame `exit_frame` (counted from now).
void script_game(int64_t exit_frame);

class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override { reset_world(); }
    void TearDown() override {
        main_window_destroy();
        restore_world();
    }
};

}  // namespace windows_test
