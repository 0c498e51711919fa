// The entries of the Fast Freddie, Crazy Climber, Yamato, Swimmer, Wiping
// and Cop 01 families: parents, flags and ROM lists, and every input list
// (no bit used twice in a port, every dip default one of its settings).
#include <gtest/gtest.h>

#include <string>

#include "core/driver.h"
#include "core/inptport.h"
#include "drivers/cclimber.h"
#include "support/board_harness.h"

namespace {

using namespace vt;

// Problems found in a template list; also counts its ports.
std::string check_input_list(const InputPortTemplate* t, int& ports) {
    std::string problems;
    ports = 0;
    uint32_t used = 0;
    for (; (t->type & IPT_TYPE_MASK) != IPT_LIST_END; t++) {
        const uint32_t type = t->type & IPT_TYPE_MASK;
        if (type == IPT_NEW_PORT) {
            ports++;
            used = 0;
            continue;
        }
        if (type == IPT_DIP_CHOICE || type == IPT_KEYS_FOLLOW) continue;
        if (ports == 0) problems += "entry before the first port; ";
        if (used & t->mask) problems += "bits " + std::to_string(t->mask) + " used twice in port " +
                                        std::to_string(ports - 1) + "; ";
        used |= t->mask;
        if (type != IPT_DIP_LABEL) continue;
        bool default_found = false;
        int choices = 0;
        for (const InputPortTemplate* c = t + 1;; c++) {
            const uint32_t ct = c->type & IPT_TYPE_MASK;
            if (ct == IPT_KEYS_FOLLOW) continue;
            if (ct != IPT_DIP_CHOICE) break;
            choices++;
            if (c->default_value & ~t->mask) problems += std::string(c->name) + " outside its mask; ";
            if (c->default_value == t->default_value) default_found = true;
        }
        if (choices < 2) problems += std::string(t->name) + " has " + std::to_string(choices) + " settings; ";
        if (!default_found) problems += std::string(t->name) + ": default not among its settings; ";
    }
    return problems;
}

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
        int ports = 0;
        EXPECT_EQ(check_input_list(game_list[i]->input_ports, ports), "") << row.name;
        EXPECT_EQ(ports, row.ports) << row.name;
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
    EXPECT_EQ(check_input_list(input_ports_yamato, listed), "");
}

}  // namespace
