// The 68000 against the staged single-step files of every instruction:
// registers, SR, the whole 32-bit PC, the listed RAM bytes and the cycle
// count of each test, one instruction per test.
//
// The files' conventions: every test starts at PC 0xC00 with SSP 0x800 in
// supervisor mode; `prefetch` holds the two words the chip had already
// fetched, which are written to RAM at the PC. `prefetch` is never compared.
//
// Skipped, by class: the address-error tests. The chip takes vector 3 for a
// word or long access at an odd address; the core splits such accesses, as
// the machines it serves do. Such a test's initial RAM holds the vector-3
// long (0x00000C-0x00000F) and its final PC equals it.
//
// Masked: the flags the manual leaves undefined, in the final SR and, when
// the test stacked an exception, in the SR word at the final SSP. ABCD,
// SBCD, NBCD: N and V. CHK: Z, V and C, and N too when it does not trap.
// DIVU, DIVS: N and Z on overflow (V set), N, Z and V on division by zero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cpu/m68000/m68000.h"
#include "support/sst_runner.h"

namespace {

const std::string data_dir = std::string(VORN_TESTDATA_DIR) + "/m68000/v1/";
const char* const D_NAMES[8] = {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7"};
const char* const A_NAMES[7] = {"a0", "a1", "a2", "a3", "a4", "a5", "a6"};

// The model the files run on: the 68000's row, or the 68010's (row 33).
uint32_t run_model = 1;

bool load(sst::Fixture& fx, const sst::Case& c, std::string&) {
    const sst::State& in = c.initial;
    uint32_t pc = in.reg("pc");
    for (int i = 0; i < 2; i++) {
        fx.poke(pc + 2 * i, uint8_t(in.prefetch[i] >> 8));
        fx.poke(pc + 2 * i + 1, uint8_t(in.prefetch[i]));
    }
    M68000Context ctx{};
    fx.cpu->get_context(&ctx);  // keeps the routines
    ctx.model = run_model;
    ctx.sr = in.reg("sr");
    ctx.pc = pc;
    for (int i = 0; i < 8; i++) ctx.d[i] = in.reg(D_NAMES[i]);
    for (int i = 0; i < 7; i++) ctx.a[i] = in.reg(A_NAMES[i]);
    ctx.usp = in.reg("usp");
    ctx.isp = in.reg("ssp");
    ctx.a[7] = (ctx.sr & 0x2000) ? ctx.isp : ctx.usp;
    ctx.msp = 0;
    ctx.stop_flag = ctx.halt_flag = ctx.pending_level = 0;
    ctx.irq_cycles = 0;
    fx.cpu->set_context(&ctx);
    return true;
}

int64_t step(sst::Fixture& fx, const sst::Case&) { return fx.cpu->execute(1); }

// The long at an address of the test's initial RAM (0 when not listed).
uint32_t initial_long(const sst::Case& c, uint32_t address) {
    uint32_t v = 0;
    for (const auto& [a, b] : c.initial.ram)
        if (a >= address && a < address + 4) v |= uint32_t(b) << (8 * (address + 3 - a));
    return v;
}

// The SR bits the manual leaves undefined in a test's result, and whether
// the test stacked an exception (so the SR word at the final SSP has them
// too).
uint32_t undefined_flags(const sst::Case& c, bool* stacked) {
    *stacked = false;
    size_t open = c.name.find('[');
    if (open == std::string::npos) return 0;
    std::string op = c.name.substr(open + 1, c.name.find_first_of(" ]", open) - open - 1);
    uint32_t pc = c.final.reg("pc");
    if (op == "ABCD" || op == "SBCD" || op == "NBCD") return 0x0A;
    if (op == "CHK") {
        *stacked = pc == initial_long(c, 6 * 4);
        return *stacked ? 0x07 : 0x0F;
    }
    if (op == "DIVU" || op == "DIVS") {
        if (pc == initial_long(c, 5 * 4)) {
            *stacked = true;
            return 0x0E;
        }
        return (c.final.reg("sr") & 2) ? 0x0C : 0;
    }
    return 0;
}

void read(sst::Fixture& fx, const sst::Case& c, sst::RegList& out) {
    M68000Context ctx{};
    fx.cpu->get_context(&ctx);
    bool stacked;
    if (uint32_t undefined = undefined_flags(c, &stacked)) {
        uint32_t want = c.final.reg("sr");
        ctx.sr = (ctx.sr & ~undefined) | (want & undefined);
        if (stacked) {
            // The stacked SR's low byte, as the test expects it.
            uint32_t ssp = c.final.reg("ssp");
            for (const auto& [a, v] : c.final.ram)
                if (a == ((ssp + 1) & 0xFFFFFF)) fx.poke(a, uint8_t((fx.peek(a) & ~undefined) | (v & undefined)));
        }
    }
    for (int i = 0; i < 8; i++) out.push_back({D_NAMES[i], ctx.d[i]});
    for (int i = 0; i < 7; i++) out.push_back({A_NAMES[i], ctx.a[i]});
    out.push_back({"usp", m68000_core_get_usp()});
    out.push_back({"ssp", m68000_core_get_isp()});
    out.push_back({"sr", ctx.sr});
    out.push_back({"pc", ctx.pc});
}

// The address-error class.
const char* skip(const sst::Case& c) {
    uint32_t vector3 = 0;
    int found = 0;
    for (const auto& [a, v] : c.initial.ram)
        if (a >= 0xC && a <= 0xF) {
            vector3 |= uint32_t(v) << (8 * (0xF - a));
            found++;
        }
    if (found == 4 && c.final.reg("pc") == vector3) return "address error: odd word or long access";
    return nullptr;
}

const sst::Adapter adapter = {"68000", CPU_M68000, load, step, read, nullptr, nullptr, skip, true, false};

// The 68010 stacks a format word under every exception frame and RTE reads
// one: the tests ending in an exception other than the address error (TRAP,
// a CHK or TRAPV that traps, a division by zero) and the RTE tests expect
// the 68000's frames.
const char* skip_010(const sst::Case& c) {
    if (const char* why = skip(c)) return why;
    size_t open = c.name.find('[');
    std::string op = open == std::string::npos ? "" : c.name.substr(open + 1, c.name.find_first_of(" ]", open) - open - 1);
    uint32_t pc = c.final.reg("pc");
    if (op == "TRAP" || (op == "CHK" && pc == initial_long(c, 6 * 4)) || (op == "TRAPV" && pc == initial_long(c, 7 * 4)) ||
        ((op == "DIVU" || op == "DIVS") && pc == initial_long(c, 5 * 4)))
        return "exception frame: the 68010 stacks a format word";
    if (op == "RTE") return "RTE: the 68010 pops a format word";
    return nullptr;
}

const sst::Adapter adapter_010 = {"68010", CPU_M68010, load, step, read, nullptr, nullptr, skip_010, false, false};

struct FileCount {
    const char* name;
    int skipped;  // address-error tests
};

class M68000Sst : public ::testing::TestWithParam<const char*> {};

TEST_P(M68000Sst, EveryTestOutsideTheAddressErrorClassPasses) {
    sst::Fixture fx;
    std::string error;
    ASSERT_TRUE(fx.start(CPU_M68000, error)) << error;
    sst::FileReport r = sst::run_file(fx, adapter, data_dir + GetParam() + ".json.gz", sst::Layout::M68000);
    EXPECT_TRUE(r.ok()) << sst::format(r);
    EXPECT_EQ(r.run + r.skipped, 400) << sst::format(r);
    RecordProperty("run", r.run);
    RecordProperty("skipped", r.skipped);
    std::printf("%s\n", sst::format(r).c_str());
}

const char* const files[] = {
    "MOVE.b", "MOVE.w", "MOVE.l", "MOVEA.w", "MOVEA.l", "MOVE.q", "LEA",    "PEA",    "EXG",    "SWAP",
    "EXT.w",  "EXT.l",  "CLR.b",  "CLR.w",   "CLR.l",   "NEG.b",  "NEG.w",  "NEG.l",  "NEGX.b", "NEGX.w",
    "NEGX.l", "NOT.b",  "NOT.w",  "NOT.l",   "TST.b",   "TST.w",  "TST.l",  "ADD.b",  "ADD.w",  "ADD.l",
    "SUB.b",  "SUB.w",  "SUB.l",  "ADDA.w",  "ADDA.l",  "SUBA.w", "SUBA.l", "CMPA.w", "CMPA.l", "ADDX.b",
    "ADDX.w", "ADDX.l", "SUBX.b", "SUBX.w",  "SUBX.l",  "CMP.b",  "CMP.w",  "CMP.l",  "AND.b",  "AND.w",
    "AND.l",  "OR.b",   "OR.w",   "OR.l",    "EOR.b",   "EOR.w",  "EOR.l",  "Bcc",    "BSR",    "DBcc",
    "Scc",    "JMP",    "JSR",    "RTS",     "NOP",
    // The rest of the instruction set.
    "ASL.b", "ASL.w", "ASL.l", "ASR.b", "ASR.w", "ASR.l", "LSL.b", "LSL.w", "LSL.l", "LSR.b", "LSR.w", "LSR.l",
    "ROL.b", "ROL.w", "ROL.l", "ROR.b", "ROR.w", "ROR.l", "ROXL.b", "ROXL.w", "ROXL.l", "ROXR.b", "ROXR.w",
    "ROXR.l", "BTST", "BCHG", "BCLR", "BSET", "ABCD", "SBCD", "NBCD", "MULU", "MULS", "DIVU", "DIVS", "MOVEM.w",
    "MOVEM.l", "MOVEP.w", "MOVEP.l", "CHK", "TAS", "TRAP", "TRAPV", "LINK", "UNLINK", "ANDItoCCR", "ANDItoSR",
    "EORItoCCR", "EORItoSR", "ORItoCCR", "ORItoSR", "MOVEfromSR", "MOVEtoSR", "MOVEtoCCR", "MOVEfromUSP",
    "MOVEtoUSP", "RTE", "RTR", "RESET",
};
static_assert(sizeof(files) / sizeof(files[0]) == 65 + 59);


INSTANTIATE_TEST_SUITE_P(Files, M68000Sst, ::testing::ValuesIn(files), sst::file_test_name<const char*>);

// The 68010's row on the same files, without the cycle counts (its timing
// tables differ).
TEST(M68010Sst, EveryTestOutsideTheSkipClassesPasses) {
    sst::Fixture fx;
    std::string error;
    ASSERT_TRUE(fx.start(CPU_M68010, error)) << error;
    run_model = 2;
    int run = 0, skipped = 0;
    for (const char* file : files) {
        sst::FileReport r = sst::run_file(fx, adapter_010, data_dir + file + ".json.gz", sst::Layout::M68000);
        EXPECT_TRUE(r.ok()) << sst::format(r);
        run += r.run;
        skipped += r.skipped;
    }
    run_model = 1;
    EXPECT_EQ(run, 39854);
    EXPECT_EQ(skipped, 8719 + 841 + 186);
    std::printf("68010: run %d, skipped %d\n", run, skipped);
}

// The skip classes of the 68010's row on cases made to fit them: a division
// by zero traps to the long at vector 5 (0x14), a division that does not
// ends elsewhere; an address error is skipped on both rows.
TEST(M68010Sst, SkipClassesOfExceptionFrames) {
    auto make = [](const char* name, uint32_t vector_address, uint32_t vector, uint32_t final_pc) {
        sst::Case c;
        c.name = name;
        for (int i = 0; i < 4; i++) c.initial.ram.push_back({vector_address + i, uint8_t(vector >> (24 - 8 * i))});
        c.final.regs.push_back({"pc", final_pc});
        return c;
    };
    const struct {
        sst::Case c;
        bool skipped_000, skipped_010;
    } cases[] = {
        {make("80fc [DIVU D0, D0] 1", 0x14, 0x1234, 0x1234), false, true},
        {make("81fc [DIVS D0, D0] 2", 0x14, 0x1234, 0x1234), false, true},
        {make("80fc [DIVU D0, D0] 3", 0x14, 0x1234, 0xC02), false, false},
        {make("4e40 [TRAP #0] 4", 0x80, 0x2000, 0x2000), false, true},
        {make("3010 [MOVE.w (A0), D0] 5", 0x0C, 0x3000, 0x3000), true, true},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(skip(k.c) != nullptr, k.skipped_000) << k.c.name;
        EXPECT_EQ(skip_010(k.c) != nullptr, k.skipped_010) << k.c.name;
    }
}

}  // namespace
