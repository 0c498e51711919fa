// The Konami 68000 entries: every set starts on blank ROMs with its files
// reported as having no known dump, a missing file is named with a warning,
// the input lists are sound, and the flags are as listed.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "boardvideo/k051316.h"
#include "boardvideo/k051960.h"
#include "core/driver.h"
#include "boardvideo/k052109.h"
#include "drivers/gradius3.h"
#include "boardvideo/k053247.h"
#include "boardvideo/konami_smallchips.h"
#include "drivers/ultraman.h"
#include "drivers/xmen.h"
#include "support/board_harness.h"
#include "support/input_lists.h"

namespace {

using namespace vt;

// Drives each set by name through run_game with blank ROM images, then judges it by the result
// code, the text of the output and its game_list entry. The chips and drivers keep state that
// outlives a run, so the two tests that run games call reset_chips before each one. The name
// column of the load report is 13 characters wide, and padded rebuilds it for the search: the 12
// characters of 065jaa05.10f get one space, the 11 of 910-a13.l18 get two.
std::string padded(const std::string& file) { return file + std::string(file.size() < 13 ? 13 - file.size() : 1, ' '); }

void reset_chips() {
    K051316_reset_for_tests();
    K051960_reset_for_tests();
    K052109_reset_for_tests();
    gradius3_reset_for_tests();
    K053247_reset_for_tests();
    konami_smallchips_reset_for_tests();
    xmen_reset_for_tests();
}

TEST(Konami68kEntries, EverySetStartsWithNoGoodDumpKnown) {
    for (const char* game : {"ultraman", "gradius3", "grdius3a", "xmen", "xmen6p", "xmen2pj"}) {
        reset_chips();
        const int i = find_game(game);
        // find_game gives a negative index for an unknown name, so the test stops here before
        // indexing game_list with it.
        ASSERT_GE(i, 0) << game;
        RunOptions ro;
        ro.frames = 2;
        RunResult r = run_game(game, blank_regions(game_list[i]), ro);
        EXPECT_EQ(r.result, 0) << game << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << r.output;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << r.output;
    }
}

TEST(Konami68kEntries, AMissingFileIsNamedWithAWarningAndTheListsAreSound) {
    for (const auto& [game, file] : {std::pair{"ultraman", "910-a13.l18"}, std::pair{"grdius3a", "g3_e15.rom"},
                                    std::pair{"gradius3", "g3_h8.rom"}, std::pair{"xmen2pj", "065jaa05.10f"},
                                    std::pair{"xmen6p", "xmen22l.bin"}}) {
        reset_chips();
        RunOptions ro;
        ro.frames = 1;
        ro.omit_files = {file};
        RunResult r = run_game(game, blank_regions(game_list[find_game(game)]), ro);
        EXPECT_EQ(r.result, 0) << game << r.output;
        // The padded name ties the message to the omitted file; the bare text could have come from
        // another file of the set.
        EXPECT_NE(r.output.find(padded(file) + "NOT FOUND (NO GOOD DUMP KNOWN)"), std::string::npos)
            << game << r.output;
        EXPECT_NE(r.output.find("WARNING"), std::string::npos) << game << r.output;
    }
    EXPECT_EQ(input_list_problem(input_ports_ultraman), "");
    EXPECT_EQ(input_list_problem(input_ports_gradius3), "");
    EXPECT_EQ(input_list_problem(input_ports_xmen), "");
    EXPECT_EQ(input_list_problem(input_ports_xmen2pj), "");
}

TEST(Konami68kEntries, XmenSetsAreSoundImperfectAndTheSixPlayerSetNotWorking) {
    for (const auto& [game, flags] : {std::pair{"xmen", GAME_SOUND_INEXACT}, std::pair{"xmen2pj", GAME_SOUND_INEXACT},
                                      std::pair{"xmen6p", GAME_SOUND_INEXACT | GAME_BROKEN},
                                      std::pair{"ultraman", 0u}, std::pair{"gradius3", 0u}}) {
        const int i = find_game(game);
        ASSERT_GE(i, 0) << game;
        // The masked flags must match exactly, so an extra warning bit fails as surely as a
        // lacking one, while bits outside GAME_WARNING_MASK are ignored.
        EXPECT_EQ(game_list[i]->flags & GAME_WARNING_MASK, flags) << game;
    }
}

}  // namespace
