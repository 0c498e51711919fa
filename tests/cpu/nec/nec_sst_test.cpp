// The V30 against the staged single-step files of the 8086 wherever the two
// chips share an instruction: registers, the flags word (packed as PUSHF
// packs it, under the file's mask of undefined flags) and the listed RAM,
// one instruction with its prefixes per test. The bus-cycle counts and the
// prefetch queue of the files are not compared.
//
// Skipped, with their reasons: see `skipped_files` and `skip` below.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cpu/nec/nec.h"
#include "support/sst_runner.h"

namespace {

const std::string data_dir = std::string(VORN_TESTDATA_DIR) + "/i8086/v1/";
const char* const WORD_NAMES[8] = {"ax", "cx", "dx", "bx", "sp", "bp", "si", "di"};
const char* const SEG_NAMES[4] = {"es", "cs", "ss", "ds"};

bool load(sst::Fixture& fx, const sst::Case& c, std::string&) {
    const sst::State& in = c.initial;
    NecContext ctx{};
    fx.cpu->get_context(&ctx);  // keeps the acknowledge callback
    for (int i = 0; i < 8; i++) ctx.regs[i] = uint16_t(in.reg(WORD_NAMES[i]));
    for (int i = 0; i < 4; i++) ctx.sreg[i] = uint16_t(in.reg(SEG_NAMES[i]));
    ctx.ip = in.reg("ip") & 0xFFFF;
    ctx.pending = 0;
    ctx.halted = 0;
    ctx.irq_block = 0;
    ctx.prefix_flag = 0;
    fx.cpu->set_context(&ctx);  // the segment bases follow the selectors
    fx.cpu->set_reg(NEC_REG_FLAGS, in.reg("flags"));
    return true;
}

int64_t step(sst::Fixture& fx, const sst::Case&) { return fx.cpu->execute(1); }

struct Decoded;
Decoded decode(const sst::Case& c);
void mask_stacked_flags(sst::Fixture& fx, const sst::Case& c);

void read(sst::Fixture& fx, const sst::Case& c, sst::RegList& out) {
    mask_stacked_flags(fx, c);
    NecContext ctx{};
    fx.cpu->get_context(&ctx);
    for (int i = 0; i < 8; i++) out.push_back({WORD_NAMES[i], ctx.regs[i]});
    for (int i = 0; i < 4; i++) out.push_back({SEG_NAMES[i], ctx.sreg[i]});
    out.push_back({"ip", ctx.ip});
    out.push_back({"flags", uint32_t(nec_compose_flags() | 0xF000)});
}

// The opcode after the prefixes, the ModRM byte after it, and whether a
// repeat prefix came first.
struct Decoded {
    int op = -1;
    int modrm = -1;
    bool rep = false;
};
Decoded decode(const sst::Case& c) {
    Decoded d;
    size_t i = 0;
    while (i < c.bytes.size()) {
        uint8_t b = c.bytes[i];
        if (b == 0xF2 || b == 0xF3) d.rep = true;
        else if (b != 0x26 && b != 0x2E && b != 0x36 && b != 0x3E && b != 0xF0) break;
        i++;
    }
    if (i < c.bytes.size()) d.op = c.bytes[i];
    if (i + 1 < c.bytes.size()) d.modrm = c.bytes[i + 1];
    return d;
}

// A signed divide error stacks the flags the division left, which the
// manuals leave undefined as they do the flags of a division that succeeds:
// the file's mask applies to the stacked copy as well. (An unsigned divide
// error stacks the flags of its overflow test, AH or DW minus the divisor,
// as the core does; those are compared whole.)
void mask_stacked_flags(sst::Fixture& fx, const sst::Case& c) {
    Decoded d = decode(c);
    if ((d.op != 0xF6 && d.op != 0xF7) || d.modrm < 0 || ((d.modrm >> 3) & 7) != 7) return;
    uint32_t mask = 0xFFFF;
    sst::find_reg(c.masks, "flags", &mask);
    uint32_t sp = c.final.reg("sp");
    if (sp != ((c.initial.reg("sp") - 6) & 0xFFFF)) return;  // no interrupt entered
    for (const auto& [a, v] : c.final.ram) {
        for (uint32_t half = 0; half < 2; half++) {
            uint32_t addr = (c.initial.reg("ss") * 16 + ((sp + 4 + half) & 0xFFFF)) & 0xFFFFF;
            if (a != addr) continue;
            uint8_t m = uint8_t(mask >> (8 * half));
            fx.poke(a, uint8_t((fx.peek(a) & m) | (v & ~m)));
        }
    }
}

// Tests inside the files that the V30 does differently.
const char* skip(const sst::Case& c) {
    Decoded d = decode(c);
    int reg = d.modrm >= 0 ? (d.modrm >> 3) & 7 : 0;
    if ((d.op == 0x8C || d.op == 0x8E) && reg >= 4)
        return "segment register numbers 4-7: the 8086 aliases them to 0-3, the V30 has no such register";
    if ((d.op == 0xF6 || d.op == 0xF7) && reg == 7 && d.rep)
        return "IDIV after a repeat prefix: the 8086 negates the quotient, the V30 does not";
    return nullptr;
}

const sst::Adapter adapter = {"V30", CPU_V30, load, step, read, nullptr, nullptr, skip, false, false};

// Whole files not run, each with its reason.
struct SkippedFile {
    const char* stem;
    const char* reason;
};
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

std::string stem_of(const std::string& path) {
    std::string base = path.substr(path.find_last_of('/') + 1);
    return base.substr(0, base.size() - std::string(".json.gz").size());
}

bool file_skipped(const std::string& stem) {
    for (const SkippedFile& s : skipped_files)
        if (stem == s.stem) return true;
    return false;
}

std::vector<std::string> run_files() {
    std::vector<std::string> out;
    for (const std::string& path : sst::list_files(data_dir))
        if (!file_skipped(stem_of(path))) out.push_back(stem_of(path));
    return out;
}

const sst::FlagMasks& masks() {
    static sst::FlagMasks m;
    static bool loaded = false;
    if (!loaded) {
        std::string error;
        loaded = sst::read_flag_masks(data_dir + "metadata.json", m, error);
    }
    return m;
}

class V30SingleStep : public ::testing::TestWithParam<std::string> {};

TEST_P(V30SingleStep, EveryTestTheChipsShareMatches) {
    sst::Fixture fx;
    std::string error;
    ASSERT_TRUE(fx.start(CPU_V30, error)) << error;
    sst::FileReport r =
        sst::run_file(fx, adapter, data_dir + GetParam() + ".json.gz", sst::Layout::I8086, &masks(), {}, 8);
    EXPECT_TRUE(r.ok()) << sst::format(r);
    EXPECT_EQ(r.run + r.skipped, 200) << sst::format(r);
    RecordProperty("run", r.run);
    RecordProperty("skipped", r.skipped);
    std::printf("%s\n", sst::format(r).c_str());
}

std::string test_name(const ::testing::TestParamInfo<std::string>& info) {
    std::string s = info.param;
    for (char& ch : s)
        if (ch == '.') ch = '_';
    return s;
}

INSTANTIATE_TEST_SUITE_P(Files, V30SingleStep, ::testing::ValuesIn(run_files()), test_name);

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

}  // namespace
