// The entries of the M6809 Namco boards: every input list (no bit used twice
// in a port, every dip default one of its settings), parents, flags and the
// size of every ROM list.
#include <gtest/gtest.h>

#include <string>

#include "core/driver.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "support/input_lists.h"

namespace {

using namespace vt;

// Expected values for one game; an empty parent means the game is not a clone.
struct Entry {
    const char* name;
    const char* parent;
    uint32_t flags;
    int ports;
    int files;
};
// Counts belong to each game and are not taken from its parent: galaga3 expects 4 ports although
// its parent gaplus expects 5.
const Entry ENTRIES[] = {
    {"superpac", "", 0x205, 4, 9},   {"superpcm", "superpac", 0x205, 4, 9}, {"pacnpal", "", 0x205, 4, 10},
    {"pacnchmp", "pacnpal", 0x205, 4, 10}, {"grobda", "", 5, 5, 11},     {"grobda2", "grobda", 5, 5, 11},
    {"grobda3", "grobda", 5, 5, 11}, {"mappy", "", 5, 6, 11},           {"mappyjp", "mappy", 5, 6, 11},
    {"digdug2", "", 5, 6, 10},        {"digdug2a", "digdug2", 5, 6, 10},  {"motos", "", 5, 5, 10},
    {"todruaga", "", 5, 7, 13},      {"todruagb", "todruaga", 5, 7, 13}, {"phozon", "", 0x205, 5, 16},
    {"gaplus", "", 0x205, 5, 19},    {"gaplusa", "gaplus", 0x205, 5, 19}, {"galaga3", "gaplus", 0x205, 4, 19},
    {"galaga3a", "gaplus", 0x205, 4, 19},
};

TEST(Namco6809Entries, InputListsParentsFlagsAndRomLists) {
    for (const Entry& e : ENTRIES) {
        const int i = find_game(e.name);
        // Must be an ASSERT, since a negative index would reach game_list below; a missing name
        // therefore ends the test before later entries are checked.
        ASSERT_GE(i, 0) << e.name;
        const GameEntry* g = game_list[i];
        EXPECT_EQ(input_list_problem(g->input_ports, 2), "") << e.name;
        EXPECT_EQ(input_list_ports(g->input_ports), e.ports) << e.name;
        // A null clone_of and a link to driver_root both count as no parent and compare as "".
        EXPECT_EQ(std::string(g->clone_of && g->clone_of != &driver_root ? g->clone_of->name : ""), e.parent) << e.name;
        EXPECT_EQ(g->flags, e.flags) << e.name;
        int files = 0;
        // The list ends only at a record whose name, offset, length and crc are all zero, so a
        // nameless record with any other field set is stepped over, not counted. Reload records
        // are recognised by pointer and left out too, so the total covers named files only.
        for (const RomModule* r = g->rom; r && (r->name || r->offset || r->length || r->crc); r++)
            if (r->name && r->name != ROM_RELOAD_NAME) files++;
        EXPECT_EQ(files, e.files) << e.name;
    }
}

}  // namespace
