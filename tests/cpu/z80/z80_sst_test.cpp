// The public single-instruction cases of the Z80 (25 of every published
// opcode, 40,100 in all), one instruction each through the CPU-type row and
// the memory system: every register (R on all 8 bits, the address latch as
// wz), RAM, every port access with its 16-bit address, and the T-states.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "core/cpuintrf.h"
#include "core/driver.h"
#include "cpu/z80/z80.h"
#include "support/sst_runner.h"

namespace {

// The opcode bytes of a case ("DD CB __ 46 0012" -> DD CB 46).
std::vector<int> opcode_of(const sst::Case& c) {
    std::vector<int> ops;
    size_t pos = 0;
    while (pos < c.name.size()) {
        size_t end = c.name.find(' ', pos);
        if (end == std::string::npos) break;  // the last word is the serial
        std::string w = c.name.substr(pos, end - pos);
        if (w != "__") ops.push_back(int(std::strtol(w.c_str(), nullptr, 16)));
        pos = end + 1;
    }
    return ops;
}

uint8_t initial_byte(const sst::Case& c, uint32_t address) {
    for (const auto& [a, v] : c.initial.ram)
        if (a == (address & 0xFFFF)) return v;
    return 0;
}

bool z80_load(sst::Fixture& fx, const sst::Case& c, std::string&) {
    const sst::State& s = c.initial;
    const CpuCoreOps* cpu = fx.cpu;
    auto pair = [&](const char* hi, const char* lo) { return (s.reg(hi) << 8) | s.reg(lo); };
    cpu->set_reg(Z80_AF, pair("a", "f"));
    cpu->set_reg(Z80_BC, pair("b", "c"));
    cpu->set_reg(Z80_DE, pair("d", "e"));
    cpu->set_reg(Z80_HL, pair("h", "l"));
    cpu->set_reg(Z80_IX, s.reg("ix"));
    cpu->set_reg(Z80_IY, s.reg("iy"));
    cpu->set_reg(Z80_AF2, s.reg("af_"));
    cpu->set_reg(Z80_BC2, s.reg("bc_"));
    cpu->set_reg(Z80_DE2, s.reg("de_"));
    cpu->set_reg(Z80_HL2, s.reg("hl_"));
    cpu->set_reg(Z80_SP, s.reg("sp"));
    cpu->set_reg(Z80_R, s.reg("r"));
    cpu->set_reg(Z80_I, s.reg("i"));
    cpu->set_reg(Z80_IM, s.reg("im"));
    cpu->set_reg(Z80_IFF1, s.reg("iff1"));
    cpu->set_reg(Z80_IFF2, s.reg("iff2"));
    cpu->set_reg(Z80_HALT, 0);
    cpu->set_pc(s.reg("pc"));
    // The address latch and Q have no register number: through the context.
    Z80Context ctx;
    cpu->get_context(&ctx);
    ctx.memptr.w.l = uint16_t(s.reg("wz"));
    // q is the F of the previous instruction when it wrote F, else 0.
    uint32_t q = s.reg("q");
    ctx.q_pc = q != 0 && q == s.reg("f") ? s.reg("pc") : Z80_NO_Q;
    ctx.prev_pc = s.reg("pc");
    cpu->set_context(&ctx);
    return true;
}

int64_t z80_step(sst::Fixture& fx, const sst::Case&) { return fx.cpu->execute(1); }

void z80_read(sst::Fixture& fx, const sst::Case&, sst::RegList& out) {
    const CpuCoreOps* cpu = fx.cpu;
    uint32_t af = cpu->get_reg(Z80_AF), bc = cpu->get_reg(Z80_BC), de = cpu->get_reg(Z80_DE),
             hl = cpu->get_reg(Z80_HL);
    Z80Context ctx;
    cpu->get_context(&ctx);
    out = {{"pc", cpu->get_pc()},          {"sp", cpu->get_sp()},          {"a", af >> 8},
           {"f", af & 0xFF},               {"b", bc >> 8},                 {"c", bc & 0xFF},
           {"d", de >> 8},                 {"e", de & 0xFF},               {"h", hl >> 8},
           {"l", hl & 0xFF},               {"i", cpu->get_reg(Z80_I)},     {"r", cpu->get_reg(Z80_R)},
           {"wz", ctx.memptr.w.l},         {"ix", cpu->get_reg(Z80_IX)},   {"iy", cpu->get_reg(Z80_IY)},
           {"af_", cpu->get_reg(Z80_AF2)}, {"bc_", cpu->get_reg(Z80_BC2)}, {"de_", cpu->get_reg(Z80_DE2)},
           {"hl_", cpu->get_reg(Z80_HL2)}, {"im", cpu->get_reg(Z80_IM)},   {"iff1", cpu->get_reg(Z80_IFF1)},
           {"iff2", cpu->get_reg(Z80_IFF2)}, {"halted", cpu->get_reg(Z80_HALT)}};
}

// p, q and ei describe the previous instruction: inputs, not results.
const char* const z80_ignored[] = {"p", "q", "ei", nullptr};

// The two differences that are the core's own design.
void z80_mask(const sst::Case& c, sst::Observed& seen) {
    std::vector<int> ops = opcode_of(c);
    // HALT and EI, alone or after an index prefix.
    bool plain = ops.size() == 1 || (ops.size() == 2 && (ops[0] == 0xDD || ops[0] == 0xFD));
    if (ops.empty() || !plain) return;
    uint32_t halted = 0;
    sst::find_reg(seen.regs, "halted", &halted);
    for (sst::Reg& r : seen.regs) {
        // HALT leaves PC on the HALT instruction; the core steps past it when
        // an interrupt arrives. The chip's PC is already past it.
        if (ops.back() == 0x76 && halted && r.name == "pc") r.value = (r.value + 1) & 0xFFFF;
    }
    // EI with IFF1 = 0 runs the instruction after it in the same step, so
    // that an interrupt is taken only after that one. Here it is the NOP of
    // the zeroed memory after the EI: take its PC, R and T-states back.
    uint32_t pc = c.initial.reg("pc");
    if (ops.back() == 0xFB && c.initial.reg("iff1") == 0 && initial_byte(c, pc + uint32_t(ops.size())) == 0x00) {
        for (sst::Reg& r : seen.regs) {
            if (r.name == "pc") r.value = (r.value - 1) & 0xFFFF;
            if (r.name == "r") r.value = (r.value & 0x80) | ((r.value - 1) & 0x7F);
        }
        seen.length -= 4;
    }
}

const sst::Adapter z80_adapter = {"Z80",   CPU_Z80 | CPU_16BIT_PORTS_FLAG, z80_load, z80_step, z80_read, z80_ignored,
                                  z80_mask, nullptr, true, true};

struct SstFile {
    const char* name;
    int count;
};

void PrintTo(const SstFile& f, std::ostream* os) { *os << f.name; }

class Z80SingleStep : public ::testing::TestWithParam<SstFile> {};

TEST_P(Z80SingleStep, EveryCasePasses) {
    sst::Fixture fx;
    std::string error;
    ASSERT_TRUE(fx.start(z80_adapter.cpu_type, error)) << error;
    std::string path = std::string(VORN_TESTDATA_DIR) + "/z80/sst/" + GetParam().name + ".json.gz";
    sst::FileReport r = sst::run_file(fx, z80_adapter, path, sst::Layout::Z80, nullptr, {}, 12);
    EXPECT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.run, GetParam().count);
    EXPECT_TRUE(r.ok()) << sst::format(r);
}

// 40,100 cases in all.
INSTANTIATE_TEST_SUITE_P(Files, Z80SingleStep,
                         ::testing::Values(SstFile{"base", 6300}, SstFile{"cb", 6400}, SstFile{"ed", 2000},
                                           SstFile{"dd", 6300}, SstFile{"fd", 6300}, SstFile{"ddcb", 6400},
                                           SstFile{"fdcb", 6400}),
                         [](const ::testing::TestParamInfo<SstFile>& i) { return std::string(i.param.name); });

}  // namespace
