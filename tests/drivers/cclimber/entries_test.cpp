// The entries of the Fast Freddie, Crazy Climber, Yamato, Swimmer, Wiping
// and Cop 01 families: parents, flags and ROM lists, and every input list
// (no bit used twice in a port, every dip default one of its settings).
#include <gtest/gtest.h>

#include <string>

#include "core/driver.h"
#include "core/inptport.h"
#include "drivers/cclimber.h"
#include "support/board_harness.h"
#include "support/input_lists.h"

namespace {

using namespace vt;

TEST(NichibutsuTehkanEntries, InputListsUseEveryBitOnceAndDefaultToASetting) {
    struct Row {
        const char* name;
        int ports;
    } rows[] = {{"flyboy", 3},  {"fastfred", 3}, {"jumpcoas", 3}, {"cclimber", 4}, {"ckong", 4},
                {"rpatrolb", 4}, {"yamato", 5},  {"swimmer", 5},  {"guzzler", 5},  {"wiping", 8},
                {"rugrats", 8}, {"cop01", 5}};
    for (const Row& row : rows) {
        const int i = find_game(row.name);
        ASSERT_GE(i, 0) << row.name;
        EXPECT_EQ(input_list_problem(game_list[i]->input_ports, 2), "") << row.name;
        EXPECT_EQ(input_list_ports(game_list[i]->input_ports), row.ports) << row.name;
    }
}

TEST(NichibutsuTehkanEntries, ParentsFlagsAndRomLists) {
    struct Row {
        const char* name;
        const char* parent;
        uint32_t flags;
        bool roms;
    } rows[] = {
        {"flyboy", "", 0xD, false},           {"flyboyb", "flyboy", 5, false},
        {"fastfred", "flyboy", 5 | 8, true},  {"jumpcoas", "", 5 | 8, true},
        {"cclimber", "", 8, true},            {"cclimbrj", "cclimber", 8, false},
        {"ccboot2", "cclimber", 8, false},    {"ckong", "", 6, false},
        {"monkeyd", "ckong", 6, false},       {"rpatrolb", "", 0, false},
        {"silvland", "rpatrolb", 0, false},   {"yamato", "", 5 | 8, false},
        {"yamato2", "yamato", 5 | 8, false},  {"swimmer", "", 0, true},
        {"swimmera", "swimmer", 0, false},    {"guzzler", "", 5, false},
        {"wiping", "", 5, true},              {"rugrats", "wiping", 5, false},
        {"cop01", "", 0x20, true},            {"cop01a", "cop01", 0x20, true},
    };
    int listed = 0;
    for (const Row& row : rows) {
        const int i = find_game(row.name);
        ASSERT_GE(i, 0) << row.name;
        EXPECT_STREQ(game_list[i]->clone_of->name ? game_list[i]->clone_of->name : "", row.parent) << row.name;
        EXPECT_EQ(game_list[i]->flags, row.flags) << row.name;
        EXPECT_EQ(game_list[i]->rom != nullptr, row.roms) << row.name;
        listed++;
    }
    // The 25 entries follow each other in the list.
    const int first = find_game("flyboy");
    EXPECT_STREQ(game_list[first + 24]->name, "cop01a");
    EXPECT_EQ(listed, 20);
    EXPECT_EQ(input_list_problem(input_ports_yamato, 2), "");
}

}  // namespace
