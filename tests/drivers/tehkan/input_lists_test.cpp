// Every input template of the Tehkan and Tecmo Z80 boards: no bit given
// twice, every dip switch's default one of its settings.
#include <gtest/gtest.h>

#include "drivers/bombjack.h"
#include "drivers/pbaction.h"
#include "drivers/senjyo.h"
#include "drivers/solomon.h"
#include "drivers/tecmo.h"
#include "drivers/wc90.h"
#include "drivers/wc90b.h"
#include "drivers/tehkanwc.h"
#include "support/input_lists.h"

namespace {

// Checks one template after another against the port count in its row, using the same two helpers
// throughout. Games that share a board have rows of their own, such as senjyo, starforc and
// baluba, since their templates are separate lists and an error in one would not show in the
// others.
TEST(TehkanInputs, EveryTemplateIsSound) {
    struct Case {
        const char* name;
        const InputPortTemplate* list;
        int ports;
    };
    for (const Case& c : {Case{"senjyo", input_ports_senjyo, 5}, Case{"starforc", input_ports_starforc, 5},
                          Case{"baluba", input_ports_baluba, 5}, Case{"bombjack", input_ports_bombjack, 5},
                          Case{"pbaction", input_ports_pbaction, 5}, Case{"tehkanwc", input_ports_tehkanwc, 11},
                          Case{"gridiron", input_ports_gridiron, 11}, Case{"teedoff", input_ports_teedoff, 11},
                          Case{"solomon", input_ports_solomon, 5}, Case{"rygar", input_ports_rygar, 11},
                          Case{"silkworm", input_ports_silkworm, 11}, Case{"gemini", input_ports_gemini, 11},
                          Case{"wc90", input_ports_wc90, 5},
                          Case{"wc90b", input_ports_wc90b, 4}}) {
        EXPECT_EQ(vt::input_list_problem(c.list, 2), "") << c.name;
        // The count catches a port dropped or added by mistake, which leaves the remaining bits
        // valid: wc90 must have 5 ports and wc90b 4.
        EXPECT_EQ(vt::input_list_ports(c.list), c.ports) << c.name;
    }
}

}  // namespace
