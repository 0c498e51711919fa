// The full 8080 instruction exerciser (about 2.9 billion instructions), whose
// CRCs were measured on a real 8080: all 25 groups pass on the 8080 row. On
// the 8085A row exactly the two ALU groups differ, since the 8085A's ANA and
// ANI always set AC.
#include <gtest/gtest.h>

#include <string>

#include "cpu/i8085/i8085_machine.h"

namespace {

std::string run_exerciser(uint32_t type) {
    auto r = i8085test::run_cpm(type, std::string(VORN_TESTDATA_DIR) + "/i8080/8080exm.com", 40000000000ull);
    EXPECT_TRUE(r.finished) << r.output;
    EXPECT_NE(r.output.find("Tests complete"), std::string::npos) << r.output;
    return r.output;
}

TEST(Long8080exm, All25GroupsPassOnThe8080) {
    std::string out = run_exerciser(CPU_8080);
    EXPECT_EQ(i8085test::count_of(out, "PASS!"), 25) << out;
    EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
}

TEST(Long8080exm, OnlyTheAluGroupsDifferOnThe8085A) {
    std::string out = run_exerciser(CPU_8085A);
    EXPECT_EQ(i8085test::count_of(out, "PASS!"), 23) << out;
    EXPECT_EQ(i8085test::count_of(out, "ERROR"), 2) << out;
    EXPECT_NE(out.find("aluop nn......................  ERROR"), std::string::npos) << out;
    EXPECT_NE(out.find("aluop <b,c,d,e,h,l,m,a>.......  ERROR"), std::string::npos) << out;
}

}  // namespace
