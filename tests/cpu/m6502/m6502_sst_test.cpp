// The staged single-instruction sets of the NMOS 6502 and the WDC 65C02, one
// instruction a test through each 6502-family row and the memory system: A,
// X, Y, S, P, PC, the listed RAM and (where the row keeps the chip's counts)
// the cycles. The NMOS set runs whole on the M6502, the WDC set whole on the
// M65C02; every other pairing runs the opcodes the row shares with the set's
// chip, and skips the rest by groups, one line a group with its reason
// (`rows` below).
//
// P bit 4 is no register on the chips: the data shows it clear after PLP and
// RTI, where the core keeps the pulled bit, and the 65CE02 reads it as 1
// always; the comparison leaves it out there.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "cpu/m6502/m6502.h"
#include "cpu/m6502/m6509.h"
#include "cpu/m6502/m65ce02.h"
#include "support/sst_runner.h"

namespace m6502_sst_test {

namespace {

const std::string data_dir = std::string(VORN_TESTDATA_DIR) + "/m6502/sst/";

int opcode_of(const sst::Case& c) { return int(std::strtol(c.name.substr(0, 2).c_str(), nullptr, 16)); }
bool decimal(const sst::Case& c) { return c.initial.reg("p") & M6502_D; }

// ---------------------------------------------------------------------------
// Skip lists.

enum class When { Always, Decimal };  // every test of the opcodes, or those starting with D set

struct SkipGroup {
    const char* opcodes;  // hex, space-separated
    When when;
    const char* reason;
    bool covers(const sst::Case& c) const {
        const int op = opcode_of(c);
        for (const char* s = opcodes; *s;) {
            char* end;
            long v = std::strtol(s, &end, 16);
            if (end == s) break;
            if (v == op) return when == When::Always || decimal(c);
            s = end;
        }
        return false;
    }
};

constexpr const char* ADC_SBC = "61 65 69 6D 71 72 75 79 7D E1 E5 E9 ED F1 F2 F5 F9 FD";
constexpr const char* CMOS_ONLY =
    "04 0C 12 14 1A 1C 32 34 3A 3C 52 5A 64 72 74 7A 7C 80 89 92 9C 9E B2 D2 DA F2 FA "
    "07 17 27 37 47 57 67 77 87 97 A7 B7 C7 D7 E7 F7 "
    "02 22 42 62 82 C2 E2 44 54 D4 F4 DC FC "
    "03 13 23 33 43 53 63 73 83 93 A3 B3 C3 D3 E3 F3 0B 1B 2B 3B 4B 5B 6B 7B 8B 9B AB BB EB FB";

// The WDC set's tests of the opcodes the NMOS rows share with it.
const std::vector<SkipGroup> wdc_on_nmos = {
    {CMOS_ONLY, When::Always, "the 65C02's own instructions and no-ops: undocumented opcodes on the NMOS chip"},
    {"00", When::Decimal, "BRK with D set: the CMOS chip clears D, the NMOS chip keeps it"},
    {"6C", When::Always, "JMP (abs): the CMOS chip takes 6 cycles and reads the pointer across a page"},
    {"1E 3E 5E 7E", When::Always, "shifts through abs,X: the CMOS chip takes 6 cycles, 7 across a page; the NMOS 7"},
    {ADC_SBC, When::Decimal, "decimal ADC: the CMOS chip sets N and Z from the decimal result, one cycle more"},
};

// The NMOS set's tests of the opcodes the CMOS rows share with it.
const std::vector<SkipGroup> nmos_on_cmos = {
    {"00", When::Decimal, "BRK with D set: the CMOS chip clears D, the NMOS chip keeps it"},
    {"6C", When::Always, "JMP (abs): the NMOS chip takes 5 cycles and wraps the pointer inside its page"},
    {"1E 3E 5E 7E", When::Always, "shifts through abs,X: the NMOS chip takes 7 cycles; the CMOS 6, 7 across a page"},
    {ADC_SBC, When::Decimal,
     "decimal ADC and SBC: the NMOS chip sets N, V and Z from binary sums and its own SBC correction, "
     "the CMOS chip N and Z from the decimal result, one cycle more"},
};

// ---------------------------------------------------------------------------
// Loading and reading a row.

// The register numbers of a row and what it needs set besides.
struct Family {
    int32_t a, x, y, p;
    bool m6509, m65ce02;
};
const Family m6502_family = {M6502_A, M6502_X, M6502_Y, M6502_P, false, false};
const Family m6509_family = {M6502_A, M6502_X, M6502_Y, M6502_P, true, false};
const Family m65ce02_family = {M65CE02_A, M65CE02_X, M65CE02_Y, M65CE02_P, false, true};

struct Row {
    const char* name;
    uint32_t cpu_type;
    const char* set;  // file stem
    const Family* family;
    bool compare_cycles;
    const std::vector<SkipGroup>* skips;
};

const std::vector<SkipGroup> none;

const std::vector<SkipGroup> nmos_on_n2a03 = {
    {ADC_SBC, When::Decimal, "no decimal mode on the N2A03: ADC and SBC stay binary with D set"},
};

const std::vector<SkipGroup> wdc_on_m65sc02 = {
    {"63", When::Always, "BSR on this row, a no-op on the 65C02"},
};

// The 65CE02 keeps its own cycle counts (not compared); Z and the base page
// are 0, so that its (zp),Z and STZ slots act as the 65C02's, and E (P bit
// 5) is set as the data has it, for the byte stack in page 1.
const std::vector<SkipGroup> nmos_on_m65ce02 = {
    {"00", When::Decimal, "BRK with D set: the 65CE02 clears D, the NMOS chip keeps it"},
    {ADC_SBC, When::Decimal, "decimal ADC and SBC: the 65CE02 sets N and Z from the decimal result"},
};
const std::vector<SkipGroup> wdc_on_m65ce02 = {
    {"02 22 42 62 82 C2 E2 44 54 D4 F4 DC FC", When::Always, "the 65CE02's own instructions, no-ops on the 65C02"},
    {"03 13 23 33 43 53 63 73 83 93 A3 B3 C3 D3 E3 F3 0B 1B 2B 3B 4B 5B 6B 7B 8B 9B AB BB EB FB", When::Always,
     "the 65CE02's own instructions, one-byte no-ops on the 65C02"},
    {"89", When::Always, "BIT #imm: the 65CE02 sets N and V from the operand, the 65C02 only Z"},
};

const Row rows[] = {
    {"M6502", CPU_M6502, "nmos6502", &m6502_family, true, &none},
    {"M65C02", CPU_M65C02, "wdc65c02", &m6502_family, true, &none},
    {"M65C02", CPU_M65C02, "nmos6502", &m6502_family, true, &nmos_on_cmos},
    {"M65SC02", CPU_M65SC02, "wdc65c02", &m6502_family, true, &wdc_on_m65sc02},
    {"M65SC02", CPU_M65SC02, "nmos6502", &m6502_family, true, &nmos_on_cmos},
    {"M6510", CPU_M6510, "nmos6502", &m6502_family, true, &none},
    {"M6510", CPU_M6510, "wdc65c02", &m6502_family, true, &wdc_on_nmos},
    {"N2A03", CPU_N2A03, "nmos6502", &m6502_family, true, &nmos_on_n2a03},
    {"M6509", CPU_M6509, "nmos6502", &m6509_family, true, &none},
    {"M6509", CPU_M6509, "wdc65c02", &m6509_family, true, &wdc_on_nmos},
    {"M65CE02", CPU_M65CE02, "nmos6502", &m65ce02_family, false, &nmos_on_m65ce02},
    {"M65CE02", CPU_M65CE02, "wdc65c02", &m65ce02_family, false, &wdc_on_m65ce02},
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name << " " << r.set; }

// The row under test (one at a time).
const Row* row = nullptr;

bool load(sst::Fixture& fx, const sst::Case& c, std::string&) {
    const sst::State& s = c.initial;
    const CpuCoreOps* cpu = fx.cpu;
    const Family& f = *row->family;
    cpu->set_reg(f.a, s.reg("a"));
    cpu->set_reg(f.x, s.reg("x"));
    cpu->set_reg(f.y, s.reg("y"));
    cpu->set_reg(f.p, s.reg("p"));
    if (f.m65ce02) {
        cpu->set_reg(M65CE02_S, 0x100 | s.reg("s"));
        cpu->set_reg(M65CE02_Z, 0);
        cpu->set_reg(M65CE02_B, 0);
        cpu->set_reg(M65CE02_ZP, 0);
    } else {
        cpu->set_reg(M6502_S, s.reg("s"));
        cpu->set_reg(M6502_ZP, 0);
    }
    if (f.m6509) {
        cpu->set_reg(M6509_PB, 0);
        cpu->set_reg(M6509_IB, 0);
    }
    cpu->set_pc(s.reg("pc"));
    return true;
}

int64_t step(sst::Fixture& fx, const sst::Case&) { return fx.cpu->execute(1); }

void read(sst::Fixture& fx, const sst::Case&, sst::RegList& out) {
    const CpuCoreOps* cpu = fx.cpu;
    const Family& f = *row->family;
    out = {{"pc", cpu->get_pc() & 0xFFFF}, {"s", cpu->get_sp() & 0xFF}, {"a", cpu->get_reg(f.a)},
           {"x", cpu->get_reg(f.x)},       {"y", cpu->get_reg(f.y)},     {"p", cpu->get_reg(f.p)}};
}

void mask(const sst::Case& c, sst::Observed& seen) {
    const int op = opcode_of(c);
    if (!row->family->m65ce02 && op != 0x28 && op != 0x40) return;
    for (sst::Reg& r : seen.regs)
        if (r.name == "p") r.value &= ~uint32_t(M6502_B);
}

const char* skip(const sst::Case& c) {
    for (const SkipGroup& g : *row->skips)
        if (g.covers(c)) return g.reason;
    return nullptr;
}

// The staged files, read once a process.
const std::vector<sst::Case>& cases_of(const std::string& set, std::string& error) {
    static std::map<std::string, std::vector<sst::Case>> files;
    auto it = files.find(set);
    if (it != files.end()) return it->second;
    std::vector<sst::Case> cases;
    sst::read_file(data_dir + set + ".json.gz", sst::Layout::M6502, nullptr, cases, error);
    return files[set] = std::move(cases);
}

size_t set_size(const std::string& set) { return set == "nmos6502" ? 3775 : 5925; }

std::string row_test_name(const ::testing::TestParamInfo<Row>& info) {
    return std::string(info.param.name) + "_" + info.param.set;
}

class M6502SingleStep : public ::testing::TestWithParam<Row> {};

TEST_P(M6502SingleStep, EveryTestTheRowSharesMatches) {
    row = &GetParam();
    std::string error;
    const std::vector<sst::Case>& cases = cases_of(row->set, error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_EQ(cases.size(), set_size(row->set));

    // Every group of the skip list skips something, and nothing else is skipped.
    std::vector<int> per_group(row->skips->size());
    for (const sst::Case& c : cases)
        for (size_t g = 0; g < row->skips->size(); g++)
            if ((*row->skips)[g].covers(c)) {
                per_group[g]++;
                break;
            }
    for (size_t g = 0; g < row->skips->size(); g++) {
        EXPECT_GT(per_group[g], 0) << "a skip line that skips nothing: " << (*row->skips)[g].opcodes;
        std::printf("skip %4d  %s\n", per_group[g], (*row->skips)[g].reason);
    }

    const sst::Adapter adapter = {row->name, row->cpu_type, load, step, read, nullptr, mask, skip,
                                  row->compare_cycles, false};
    sst::Fixture fx;
    ASSERT_TRUE(fx.start(row->cpu_type, error)) << error;
    sst::FileReport r = sst::run_cases(fx, adapter, row->set, cases, {}, 10);
    std::printf("%s\n", sst::format(r).c_str());
    EXPECT_TRUE(r.ok()) << sst::format(r);
    int skipped = 0;
    for (int n : per_group) skipped += n;
    EXPECT_EQ(r.skipped, skipped);
    EXPECT_EQ(size_t(r.run + r.skipped), cases.size());
    row = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Rows, M6502SingleStep, ::testing::ValuesIn(rows), row_test_name);

}  // namespace

}  // namespace m6502_sst_test
