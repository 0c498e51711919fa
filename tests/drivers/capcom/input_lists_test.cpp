// Every input template of the early Capcom boards: no bit given twice, every
// dip switch's default one of its settings.
#include <gtest/gtest.h>

#include "drivers/1942.h"
#include "drivers/commando.h"
#include "drivers/exedexes.h"
#include "drivers/gunsmoke.h"
#include "drivers/higemaru.h"
#include "drivers/sonson.h"
#include "drivers/vulgus.h"
#include "support/input_lists.h"

namespace {

TEST(CapcomInputs, EveryTemplateIsSound) {
    struct Case {
        const char* name;
        const InputPortTemplate* list;
    };
    for (const Case& c : {Case{"1942", input_ports_1942}, Case{"exedexes", input_ports_exedexes},
                          Case{"vulgus", input_ports_vulgus},
                          Case{"sonson", input_ports_sonson},
                          Case{"higemaru", input_ports_higemaru},
                          Case{"commando", input_ports_commando}, Case{"commandu", input_ports_commandu},
                          Case{"gunsmoke", input_ports_gunsmoke}}) {
        EXPECT_EQ(vt::input_list_problem(c.list, 2), "") << c.name;
        EXPECT_EQ(vt::input_list_ports(c.list), 5) << c.name;
    }
}

}  // namespace
