// The entries of the M6809 Namco boards: every input list (no bit used twice
// in a port, every dip default one of its settings), parents, flags and the
// size of every ROM list.
#include <gtest/gtest.h>

#include <string>

#include "core/driver.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "support/board_harness.h"

namespace {

using namespace vt;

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
        if (used & t->mask)
            problems += "bits " + std::to_string(t->mask) + " used twice in port " + std::to_string(ports - 1) + "; ";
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

struct Entry {
    const char* name;
    const char* parent;
    uint32_t flags;
    int ports;
    int files;
};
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
        ASSERT_GE(i, 0) << e.name;
        const GameEntry* g = game_list[i];
        int ports = 0;
        EXPECT_EQ(check_input_list(g->input_ports, ports), "") << e.name;
        EXPECT_EQ(ports, e.ports) << e.name;
        EXPECT_EQ(std::string(g->clone_of && g->clone_of != &driver_root ? g->clone_of->name : ""), e.parent) << e.name;
        EXPECT_EQ(g->flags, e.flags) << e.name;
        int files = 0;
        for (const RomModule* r = g->rom; r && (r->name || r->offset || r->length || r->crc); r++)
            if (r->name && r->name != ROM_RELOAD_NAME) files++;
        EXPECT_EQ(files, e.files) << e.name;
    }
}

}  // namespace
