// Every input template of the Slap Fight and Tiger Heli boards: no bit given
// twice, every dip switch's default one of its settings.
#include <gtest/gtest.h>

#include "drivers/slapfght.h"
#include "support/input_lists.h"

namespace {

TEST(SlapfghtInputs, EveryTemplateIsSound) {
    for (const InputPortTemplate* list : {input_ports_tigerh, input_ports_slapfigh, input_ports_getstar}) {
        EXPECT_EQ(vt::input_list_problem(list, 2), "");
        EXPECT_EQ(vt::input_list_ports(list), 4);
    }
}

}  // namespace
