// Every input template of the Taito multi-CPU Z80 boards: no bit given
// twice, every dip switch's default one of its settings.
#include <gtest/gtest.h>

#include "drivers/arkanoid.h"
#include "drivers/bublbobl.h"
#include "drivers/gladiatr.h"
#include "drivers/gsword.h"
#include "drivers/mexico86.h"
#include "drivers/minivadr.h"
#include "drivers/superqix.h"
#include "support/input_lists.h"

namespace {

// Walks a table that pairs a game's input template with the number of ports it must hold. The two
// checks cover different slips: bits and defaults can be sound in a list that has lost or gained a
// whole port, so the count is pinned apart from them, for example 5 for bublbobl but 4 for
// boblbobl.
TEST(TaitoZ80Inputs, EveryTemplateIsSound) {
    struct Case {
        const char* name;
        const InputPortTemplate* list;
        int ports;
    };
    for (const Case& c : {Case{"gsword", input_ports_gsword, 8}, Case{"gladiatr", input_ports_gladiatr, 8},
                          Case{"bublbobl", input_ports_bublbobl, 5}, Case{"boblbobl", input_ports_boblbobl, 4},
                          Case{"sboblbob", input_ports_sboblbob, 4}, Case{"tokio", input_ports_tokio, 5},
                          Case{"arkanoid", input_ports_arkanoid, 5}, Case{"arknoidj", input_ports_arknoidj, 5},
                          Case{"kicknrun", input_ports_mexico86, 6}, Case{"kikikai", input_ports_kikikai, 6},
                          Case{"superqix", input_ports_superqix, 5}, Case{"minivadr", input_ports_minivadr, 1}}) {
        // An empty string means no problem was found; EXPECT keeps the loop going, so one run
        // names all the failing sets.
        EXPECT_EQ(vt::input_list_problem(c.list, 2), "") << c.name;
        EXPECT_EQ(vt::input_list_ports(c.list), c.ports) << c.name;
    }
}

}  // namespace
