// The full instruction exercisers (about 5.8 billion instructions each): all
// 67 groups must report OK, documented flags (zexdoc) and all flag bits
// (zexall).
#include <gtest/gtest.h>

#include <string>

#include "cpu/z80/z80_machine.h"

namespace {

void run_exerciser(const char* name) {
    auto r = z80test::run_cpm(std::string(VORN_TESTDATA_DIR) + "/z80/" + name, 60000000000ull);
    ASSERT_TRUE(r.finished) << r.output;
    EXPECT_NE(r.output.find("Tests complete"), std::string::npos) << r.output;
    EXPECT_EQ(z80test::count_lines_ending(r.output, "  OK"), 67) << r.output;
    EXPECT_EQ(r.output.find("ERROR"), std::string::npos) << r.output;
}

TEST(LongZexdoc, All67GroupsPass) { run_exerciser("zexdoc.com"); }
TEST(LongZexall, All67GroupsPass) { run_exerciser("zexall.com"); }

}  // namespace
