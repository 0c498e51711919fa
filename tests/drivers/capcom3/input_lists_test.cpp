// The ten input lists of the later Capcom 8-bit boards: each one sound (no
// bit given twice, settings inside their masks) with the ports its board
// reads.
#include <gtest/gtest.h>

#include "drivers/1943.h"
#include "drivers/blktiger.h"
#include "drivers/capbowl.h"
#include "drivers/cbasebal.h"
#include "drivers/mitchell.h"
#include "support/input_lists.h"

namespace {

TEST(CapcomInputLists, EveryTemplateIsSound) {
    const struct {
        const char* name;
        const InputPortTemplate* list;
        int ports;
    } lists[] = {
        {"1943", input_ports_1943, 5},          {"blktiger", input_ports_blktiger, 6},
        {"mgakuen", input_ports_mgakuen, 14},   {"mahjong2", input_ports_mahjong2, 12},
        {"pkladies", input_ports_pkladies, 12}, {"pang", input_ports_pang, 4},
        {"quiz", input_ports_quiz, 4},          {"block", input_ports_block, 6},
        {"cbasebal", input_ports_cbasebal, 3},  {"capbowl", input_ports_capbowl, 5},
    };
    for (const auto& l : lists) {
        EXPECT_EQ(vt::input_list_problem(l.list, 1), "") << l.name;
        EXPECT_EQ(vt::input_list_ports(l.list), l.ports) << l.name;
    }
}

}  // namespace
