// Test-only game entries built from Pac-Man's (its machine, ROM list and
// input ports, so the synthetic Pac-Man program runs on each), with their own
// names, parents and warning flags, in a game list of their own that the
// fixture puts in place of the program's.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/driver.h"
#include "support/board_harness.h"
#include "support/ui_view.h"

namespace uirun {

// The test list, in order:
//   uip  "UI Parent"   works
//   uic1 "UI Clone 1"  clone of uip, does not work (sound imperfect as well)
//   uic2 "UI Clone 2"  clone of uip, works
//   uic3 "UI Clone 3"  clone of uip, does not work
//   uib  "UI Broken"   original without relatives, does not work
//   uiw  "UI Warned"   works, with colours imperfect, no sound, no cocktail flip
//   uim  "UI Menu"     works, sound imperfect; its video update draws only the interface's
//                      test menu (over the UI black pen) and, on its second
//                      frame, formats a message
class UiGames : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a test game with the synthetic Pac-Man program.
    vt::RunResult run(const char* name, const vt::RunOptions& options);
    GameEntry* entry(const char* name);
    MachineDescription machine;  // Pac-Man's, shared by every test entry
    MachineDescription menu_machine;

private:
    std::vector<GameEntry> entries_;
    std::vector<const GameEntry*> list_;
    const GameEntry* const* saved_list_ = nullptr;
};

// The non-empty lines of the text box on the screen now, joined by spaces.
std::string screen_text();

}  // namespace uirun
