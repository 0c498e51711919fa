// Every input list of the Jack, The Pit, Bagman, Wiz, Marine Boy, Espial,
// Zodiack and Funky Bee boards is sound: entries inside their ports, no bit
// given twice except where a list shares one on purpose, every switch's
// settings inside its mask with its default among them.
#include <gtest/gtest.h>

#include <vector>

#include "core/inptport.h"
#include "drivers/bagman.h"
#include "drivers/espial.h"
#include "drivers/funkybee.h"
#include "drivers/jack.h"
#include "drivers/marineb.h"
#include "drivers/thepit.h"
#include "drivers/wiz.h"
#include "drivers/zodiack.h"
#include "support/input_lists.h"

namespace {

TEST(Single8BitBoards, EveryInputListIsSound) {
    struct Case {
        const char* name;
        const InputPortTemplate* list;
        std::vector<vt::SharedBits> shared;
    };
    const Case cases[] = {
        {"jack", input_ports_jack, {}},
        {"zzyzzyxx", input_ports_zzyzzyxx, {}},
        {"freeze", input_ports_freeze, {}},
        {"roundup", input_ports_roundup, {}},
        {"fitter", input_ports_fitter, {}},
        {"thepit", input_ports_thepit, {}},
        {"portman", input_ports_portman, {}},
        {"suprmous", input_ports_suprmous, {}},
        {"intrepid", input_ports_intrepid, {}},
        {"bagman", input_ports_bagman, {}},
        {"bagmans", input_ports_bagmans, {}},
        {"sbagman", input_ports_sbagman, {{0, 0x04}, {1, 0x04}}},  // button 2 on the start bits
        {"pickin", input_ports_pickin, {}},
        {"stinger", input_ports_stinger, {}},
        {"scion", input_ports_scion, {}},
        {"wiz", input_ports_wiz, {}},
        {"marineb", input_ports_marineb, {}},
        {"changes", input_ports_changes, {}},
        {"hoccer", input_ports_hoccer, {}},
        {"wanted", input_ports_wanted, {}},
        {"espial", input_ports_espial, {}},
        {"zodiack", input_ports_zodiack, {}},
        {"moguchan", input_ports_moguchan, {}},
        {"dogfight", input_ports_dogfight, {}},
        {"percuss", input_ports_percuss, {{2, 0x20}}},  // player 2's button 2 beside player 1's down
        {"funkybee", input_ports_funkybee, {}},
        {"skylancr", input_ports_skylancr, {}},
    };
    EXPECT_EQ(std::size(cases), 27u);
    for (const Case& c : cases) EXPECT_EQ(vt::input_list_problem(c.list, c.shared), "") << c.name;
}

}  // namespace
