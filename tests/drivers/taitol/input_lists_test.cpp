// Every input template of the Taito L system: no bit given twice, every dip
// switch's default one of its settings.
#include <gtest/gtest.h>

#include "drivers/taitol.h"
#include "support/input_lists.h"

namespace {

TEST(TaitolInputs, EveryTemplateIsSound) {
    struct Case {
        const char* name;
        const InputPortTemplate* list;
        int ports;
    };
    for (const Case& c : {Case{"fhawk", input_ports_fhawk, 5}, Case{"raimais", input_ports_raimais, 5},
                          Case{"champwr", input_ports_champwr, 5}, Case{"puzznic", input_ports_puzznic, 5},
                          Case{"plotting", input_ports_plotting, 4}, Case{"palamed", input_ports_palamed, 5},
                          Case{"horshoes", input_ports_horshoes, 8}}) {
        EXPECT_EQ(vt::input_list_problem(c.list, 2), "") << c.name;
        EXPECT_EQ(vt::input_list_ports(c.list), c.ports) << c.name;
    }
}

}  // namespace
