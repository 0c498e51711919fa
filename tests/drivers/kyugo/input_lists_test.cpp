// Every input template of the Kyugo board: no bit given twice, every dip
// switch's default one of its settings.
#include <gtest/gtest.h>

#include "drivers/kyugo.h"
#include "support/input_lists.h"

namespace {

TEST(KyugoInputs, EveryTemplateIsSound) {
    for (const InputPortTemplate* list : {input_ports_gyrodine, input_ports_sonofphx, input_ports_flashgal}) {
        EXPECT_EQ(vt::input_list_problem(list, 2), "");
        EXPECT_EQ(vt::input_list_ports(list), 5);
    }
}

}  // namespace
