// The Marvin's Maze board's input lists: no bit given twice, every default
// one of its settings except marvins' "2nd Bonus Life", whose board default
// names none.
#include <gtest/gtest.h>

#include "drivers/marvins.h"
#include "support/input_lists.h"

namespace {

TEST(MarvinsInputs, EveryTemplateIsSound) {
    EXPECT_EQ(vt::input_list_problem(input_ports_madcrash, 2), "");
    EXPECT_EQ(vt::input_list_problem(input_ports_vangrd2, 2), "");
    EXPECT_NE(vt::input_list_problem(input_ports_marvins, 2).find("2nd Bonus Life"), std::string::npos);
    for (const InputPortTemplate* list : {input_ports_marvins, input_ports_madcrash, input_ports_vangrd2})
        EXPECT_EQ(vt::input_list_ports(list), 5);
}

}  // namespace
