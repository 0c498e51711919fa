// The 8086 row against the staged single-step files of the 8086, on a CPU
// reset with the full 20-bit address mask: registers, the flags word (packed
// as PUSHF packs it, under the file's mask of undefined flags) and the
// listed RAM, one instruction with its prefixes per test. The bus-cycle
// counts and the prefetch queue of the files are not compared.
//
// Skipped whole: the opcodes where the row runs the 80186 instructions and
// the 8086 itself runs aliases (see `skipped_files`).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cpu/i86/i86.h"
#include "support/sst_runner.h"
#include "support/x86_sst.h"

namespace {

const std::string data_dir = std::string(VORN_TESTDATA_DIR) + "/i8086/v1/";

const sst::Adapter adapter = {"I86",   CPU_I86, x86sst::load, x86sst::step, x86sst::read,
                              nullptr, nullptr, nullptr,      false,        false};

using x86sst::SkippedFile;
constexpr const char* ALIAS_JCC = "80186 instruction on this row; the 8086 runs an alias of a conditional jump";
constexpr const char* UNDEF_JCC = "undefined on this row; the 8086 runs an alias of a conditional jump";
const SkippedFile skipped_files[] = {
    {"60", ALIAS_JCC}, {"61", ALIAS_JCC}, {"62", ALIAS_JCC}, {"63", UNDEF_JCC}, {"64", UNDEF_JCC},
    {"65", UNDEF_JCC}, {"66", UNDEF_JCC}, {"67", UNDEF_JCC}, {"68", ALIAS_JCC}, {"69", ALIAS_JCC},
    {"6A", ALIAS_JCC}, {"6B", ALIAS_JCC}, {"6C", ALIAS_JCC}, {"6D", ALIAS_JCC}, {"6E", ALIAS_JCC},
    {"6F", ALIAS_JCC},
    {"C0", "80186 shift by an immediate on this row; the 8086 runs an alias of RET"},
    {"C1", "80186 shift by an immediate on this row; the 8086 runs an alias of RET"},
    {"C8", "80186 ENTER on this row; the 8086 runs an alias of RETF"},
    {"C9", "80186 LEAVE on this row; the 8086 runs an alias of RETF"},
};

std::vector<std::string> run_files() { return x86sst::run_files(data_dir, skipped_files); }

class I86SingleStep : public ::testing::TestWithParam<std::string> {};

TEST_P(I86SingleStep, EveryTestMatches) {
    sst::Fixture fx;
    std::string error;
    ASSERT_TRUE(fx.start(CPU_I86, error)) << error;
    const uint32_t mask = 0xFFFFF;
    fx.cpu->reset(&mask);
    sst::FileReport r = sst::run_file(fx, adapter, data_dir + GetParam() + ".json.gz", sst::Layout::I8086,
                                      &x86sst::masks(data_dir), {}, 8);
    EXPECT_TRUE(r.ok()) << sst::format(r);
    EXPECT_EQ(r.run, 200) << sst::format(r);
    RecordProperty("run", r.run);
    std::printf("%s\n", sst::format(r).c_str());
}

INSTANTIATE_TEST_SUITE_P(Files, I86SingleStep, ::testing::ValuesIn(run_files()), sst::file_test_name<std::string>);

// 321 staged files, 20 skipped whole.
TEST(I86SingleStepSet, SkipListMatchesTheStagedFiles) {
    EXPECT_EQ(sst::list_files(data_dir).size(), 321u);
    EXPECT_EQ(run_files().size(), 301u);
}

}  // namespace
