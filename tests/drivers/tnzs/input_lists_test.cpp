// Every input template of The NewZealand Story boards: no bit given twice,
// every dip switch's default one of its settings.
#include <gtest/gtest.h>

#include "drivers/tnzs.h"
#include "support/input_lists.h"

namespace {

TEST(TnzsInputs, EveryTemplateIsSound) {
    struct Case {
        const char* name;
        const InputPortTemplate* list;
        int ports;
    };
    for (const Case& c : {Case{"extrmatn", input_ports_extrmatn, 5}, Case{"arkanoi2", input_ports_arkanoi2, 7},
                          Case{"ark2us", input_ports_ark2us, 7}, Case{"plumppop", input_ports_plumppop, 7},
                          Case{"drtoppel", input_ports_drtoppel, 5}, Case{"chukatai", input_ports_chukatai, 5},
                          Case{"tnzs", input_ports_tnzs, 5}, Case{"tnzsb", input_ports_tnzsb, 5},
                          Case{"tnzs2", input_ports_tnzs2, 5}, Case{"insectx", input_ports_insectx, 5},
                          Case{"kageki", input_ports_kageki, 5}}) {
        EXPECT_EQ(vt::input_list_problem(c.list, 2), "") << c.name;
        EXPECT_EQ(vt::input_list_ports(c.list), c.ports) << c.name;
    }
}

}  // namespace
