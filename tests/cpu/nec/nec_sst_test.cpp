// The V30 against the staged single-step files of the 8086 wherever the two
// chips share an instruction: registers, the flags word (packed as PUSHF
// packs it, under the file's mask of undefined flags) and the listed RAM,
// one instruction with its prefixes per test. The bus-cycle counts and the
// prefetch queue of the files are not compared.
//
// Skipped, with their reasons: see `skipped_files` and `skip` below.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "cpu/nec/nec.h"
#include "support/sst_runner.h"
#include "support/x86_sst.h"

namespace {

const std::string data_dir = std::string(VORN_TESTDATA_DIR) + "/i8086/v1/";
using x86sst::Decoded;
using x86sst::decode;

// The quotient of a byte or word IDIV from the test's initial state (0 for
// a divisor of 0, which traps on both chips).
int64_t idiv_quotient(const sst::Case& c, bool word) {
    const uint32_t divisor = x86sst::rm_operand(c, word);
    const uint32_t ax = c.initial.reg("ax") & 0xFFFF, dx = c.initial.reg("dx") & 0xFFFF;
    const int64_t n = word ? int64_t(int32_t(dx << 16 | ax)) : int64_t(int16_t(ax));
    const int64_t m = word ? int64_t(int16_t(divisor)) : int64_t(int8_t(divisor));
    return m ? n / m : 0;
}

// Tests inside the files that the V30 does differently.
const char* skip(const sst::Case& c) {
    Decoded d = decode(c);
    int reg = d.modrm >= 0 ? (d.modrm >> 3) & 7 : 0;
    if ((d.op == 0x8C || d.op == 0x8E) && reg >= 4)
        return "segment register numbers 4-7: the 8086 aliases them to 0-3, the V30 has no such register";
    if ((d.op == 0xF6 || d.op == 0xF7) && reg == 7 && d.rep)
        return "IDIV after a repeat prefix: the 8086 negates the quotient, the V30 does not";
    if ((d.op == 0xF6 || d.op == 0xF7) && reg == 7 && idiv_quotient(c, d.op == 0xF7) == (d.op == 0xF7 ? -32768 : -128))
        return "IDIV with a quotient of -128 or -32768: the 8086 traps, the V30 stores it";
    return nullptr;
}

const sst::Adapter adapter = {"V30", CPU_V30, x86sst::load, x86sst::step, x86sst::read, nullptr, nullptr, skip, false, false};

// Whole files not run, each with its reason.
using x86sst::SkippedFile;
const SkippedFile skipped_files[] = {
    {"60", "80186-class PUSHA; the 8086 runs an alias of a conditional jump"},
    {"61", "80186-class POPA; the 8086 runs an alias of a conditional jump"},
    {"62", "80186-class BOUND; the 8086 runs an alias of a conditional jump"},
    {"63", "undefined on the V30; the 8086 runs an alias of a conditional jump"},
    {"64", "REPNC prefix; the 8086 runs an alias of a conditional jump"},
    {"65", "REPC prefix; the 8086 runs an alias of a conditional jump"},
    {"66", "undefined on the V30; the 8086 runs an alias of a conditional jump"},
    {"67", "undefined on the V30; the 8086 runs an alias of a conditional jump"},
    {"68", "80186-class PUSH immediate; the 8086 runs an alias of a conditional jump"},
    {"69", "80186-class IMUL immediate; the 8086 runs an alias of a conditional jump"},
    {"6A", "80186-class PUSH immediate; the 8086 runs an alias of a conditional jump"},
    {"6B", "80186-class IMUL immediate; the 8086 runs an alias of a conditional jump"},
    {"6C", "80186-class INSB; the 8086 runs an alias of a conditional jump"},
    {"6D", "80186-class INSW; the 8086 runs an alias of a conditional jump"},
    {"6E", "80186-class OUTSB; the 8086 runs an alias of a conditional jump"},
    {"6F", "80186-class OUTSW; the 8086 runs an alias of a conditional jump"},
    {"C0", "80186-class shift by an immediate; the 8086 runs an alias of RET"},
    {"C1", "80186-class shift by an immediate; the 8086 runs an alias of RET"},
    {"C8", "80186-class ENTER; the 8086 runs an alias of RETF"},
    {"C9", "80186-class LEAVE; the 8086 runs an alias of RETF"},
    {"D4", "AAM: every staged test uses a base other than 10, which the V30 ignores"},
    {"D5", "AAD: every staged test uses a base other than 10, which the V30 ignores"},
    {"D0.6", "undefined shift encoding the 8086 happens to execute"},
    {"D1.6", "undefined shift encoding the 8086 happens to execute"},
    {"D2.6", "undefined shift encoding the 8086 happens to execute"},
    {"D3.6", "undefined shift encoding the 8086 happens to execute"},
    {"FF.7", "undefined encoding the 8086 happens to execute"},
};

std::vector<std::string> run_files() { return x86sst::run_files(data_dir, skipped_files); }

class V30SingleStep : public ::testing::TestWithParam<std::string> {};

TEST_P(V30SingleStep, EveryTestTheChipsShareMatches) {
    sst::Fixture fx;
    std::string error;
    ASSERT_TRUE(fx.start(CPU_V30, error)) << error;
    sst::FileReport r = sst::run_file(fx, adapter, data_dir + GetParam() + ".json.gz", sst::Layout::I8086,
                                      &x86sst::masks(data_dir), {}, 8);
    EXPECT_TRUE(r.ok()) << sst::format(r);
    EXPECT_EQ(r.run + r.skipped, 200) << sst::format(r);
    RecordProperty("run", r.run);
    RecordProperty("skipped", r.skipped);
    std::printf("%s\n", sst::format(r).c_str());
}

INSTANTIATE_TEST_SUITE_P(Files, V30SingleStep, ::testing::ValuesIn(run_files()), sst::file_test_name<std::string>);

// The staged set and the skip list agree: 321 files, 27 skipped whole, and
// the metadata is readable.
TEST(V30SingleStepSet, SkipListMatchesTheStagedFiles) {
    std::string error;
    sst::FlagMasks m;
    ASSERT_TRUE(sst::read_flag_masks(data_dir + "metadata.json", m, error)) << error;
    EXPECT_EQ(sst::list_files(data_dir).size(), 321u);
    EXPECT_EQ(run_files().size(), 321u - 27u);
    for (const SkippedFile& s : skipped_files) EXPECT_TRUE(s.reason && *s.reason) << s.stem;
}

// IDIV's quotient is worked out from the operand where the instruction
// finds it; only the quotients the V30 stores and the 8086 traps on skip.
TEST(V30SingleStepSet, IdivQuotientsOfTheLowestValueAreSkipped) {
    auto make = [](std::vector<uint8_t> bytes, uint32_t ax, uint32_t dx, uint32_t cx) {
        sst::Case c;
        c.bytes = std::move(bytes);
        c.initial.regs = {{"ax", ax}, {"dx", dx}, {"cx", cx}, {"bx", 0x10}, {"si", 2}, {"bp", 0x20}, {"ds", 0x100},
                          {"ss", 0x200}, {"es", 0x300}};
        // Divisors in memory: DS:0x12 = 2, SS:0x22 = 0xFFFF, ES:0x12 = 3.
        c.initial.ram = {{0x1012, 2}, {0x1013, 0}, {0x2022, 0xFF}, {0x2023, 0xFF}, {0x3012, 3}, {0x3013, 0}};
        return c;
    };
    const struct {
        const char* what;
        sst::Case c;
        bool skipped;
    } cases[] = {
        {"byte, CL: -256 / 2", make({0xF6, 0xF9}, 0xFF00, 0, 2), true},
        {"byte, CL: -257 / 2 rounds to -128", make({0xF6, 0xF9}, 0xFEFF, 0, 2), true},
        {"byte, CL: -254 / 2", make({0xF6, 0xF9}, 0xFF02, 0, 2), false},
        {"byte, CH: 128 / -1", make({0xF6, 0xFD}, 0x0080, 0, 0xFF00), true},
        {"word, [BX+SI]: -65536 / 2", make({0xF7, 0x38}, 0x0000, 0xFFFF, 0), true},
        {"word, [BP+2]: 32768 / -1", make({0xF7, 0x7E, 0x02}, 0x8000, 0, 0), true},
        {"word, ES:[BX+SI]: -65536 / 3", make({0x26, 0xF7, 0x38}, 0x0000, 0xFFFF, 0), false},
        {"word, CX of 0", make({0xF7, 0xF9}, 0, 0, 0), false},
        {"after a repeat prefix", make({0xF3, 0xF6, 0xF9}, 0x1000, 0, 2), true},
    };
    for (const auto& k : cases) EXPECT_EQ(skip(k.c) != nullptr, k.skipped) << k.what;
}

}  // namespace
