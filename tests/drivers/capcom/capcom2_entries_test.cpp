// Every entry of the Capcom 6809 and Z80 YM2203 boards starts from a
// synthetic set under the <game>.<region>.<n> names, and every input list
// passes the shared checks.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "core/driver.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "drivers/gng.h"
#include "drivers/lwings.h"
#include "drivers/sidearms.h"
#include "drivers/srumbler.h"
#include "support/board_harness.h"
#include "support/input_lists.h"

namespace {

// Each name serves twice: to look the game up and as the prefix its ROM file names must carry, so
// the spelling has to match both.
const char* const entries[] = {"gng",      "gnga",     "gngt",    "makaimur", "makaimuc", "makaimug", "diamond",
                               "lwings",   "lwings2",  "lwingsjp", "sectionz", "sctionza", "trojan",   "trojanr",
                               "trojanj",  "avengers", "avenger2", "srumbler", "srumblr2", "rushcrsh", "sidearms",
                               "sidearmr", "sidearjp", "turtship", "dyger"};

TEST(Capcom2Entries, EveryEntryStartsFromItsSyntheticSet) {
    for (const char* name : entries) {
        const int i = vt::find_game(name);
        // A negative index would read before the start of game_list, so this ends the whole test
        // and the names after it are not tried.
        ASSERT_GE(i, 0) << name;
        const GameEntry* game = game_list[i];
        ASSERT_NE(game->rom, nullptr) << name;
        // Only a record with name, offset and length all zero ends the list; a null name with
        // either of the others set is still part of it.
        for (const RomModule* r = game->rom; r->name || r->offset || r->length; r++) {
            if (r->name && r->name != ROM_RELOAD_NAME) {
                // With position 0, rfind matches only at the start: for gng, "gng.x" gives 0 but
                // "gnga.x" gives npos, because the dot is part of the prefix.
                EXPECT_EQ(std::string(r->name).rfind(std::string(name) + ".", 0), 0u) << r->name;
            }
        }
        vt::RunOptions ro;
        ro.frames = 3;
        ro.sound = false;
        ro.capture_memory = false;
        const vt::RunResult r = vt::run_game(name, vt::blank_regions(game), ro);
        EXPECT_EQ(r.result, 0) << name << r.output;
        EXPECT_GE(r.frames_run, 3) << name;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
    }
}

TEST(Capcom2Entries, InputListsPassTheChecks) {
    const InputPortTemplate* const lists[] = {input_ports_gng,    input_ports_makaimur, input_ports_diamond,
                                              input_ports_lwings, input_ports_sectionz, input_ports_trojan,
                                              input_ports_trojanls, input_ports_avengers, input_ports_srumbler,
                                              input_ports_sidearms, input_ports_turtship, input_ports_dyger};
    for (size_t i = 0; i < std::size(lists); i++) {
        EXPECT_EQ(vt::input_list_problem(lists[i], 2), "") << i;
        // The lists are told apart by pointer; a failure prints the index, so 9 means
        // input_ports_sidearms, the one list expected to have six ports.
        EXPECT_EQ(vt::input_list_ports(lists[i]), lists[i] == input_ports_sidearms ? 6 : 5) << i;
    }
}

}  // namespace
