// The shared part of the 8086-file adapters (see support/x86_sst.h).
#include "support/x86_sst.h"

#include "cpu/nec/nec.h"

namespace x86sst {

namespace {

// Indexed by register number: load and read pair it with ctx.regs, and rm_operand looks up the r/m
// field in it, so the order is fixed.
const char* const WORD_NAMES[8] = {"ax", "cx", "dx", "bx", "sp", "bp", "si", "di"};
const char* const SEG_NAMES[4] = {"es", "cs", "ss", "ds"};

// A signed divide error stacks the flags the division left, which the
// manuals leave undefined as they do the flags of a division that succeeds:
// the file's mask applies to the stacked copy as well. (An unsigned divide
// error stacks the flags of its overflow test, AH or DW minus the divisor,
// as the core does; those are compared whole.)
void mask_stacked_flags(sst::Fixture& fx, const sst::Case& c) {
    Decoded d = decode(c);
    // Reg field 7 of F6 and F7 is IDIV; other instructions leave the fixture's memory alone.
    if ((d.op != 0xF6 && d.op != 0xF7) || d.modrm < 0 || ((d.modrm >> 3) & 7) != 7) return;
    uint32_t mask = 0xFFFF;
    sst::find_reg(c.masks, "flags", &mask);
    uint32_t sp = c.final.reg("sp");
    // An interrupt pushes flags, CS and IP, six bytes in all, and SP wraps at 16 bits: 0x0002 ends
    // at 0xFFFC.
    if (sp != ((c.initial.reg("sp") - 6) & 0xFFFF)) return;  // no interrupt entered
    for (const auto& [a, v] : c.final.ram) {
        for (uint32_t half = 0; half < 2; half++) {
            // The flags are pushed first, so they lie 4 above the final SP. With SP at 0xFFFC
            // their two halves are at offsets 0x0000 and 0x0001 of the same segment.
            uint32_t addr = (c.initial.reg("ss") * 16 + ((sp + 4 + half) & 0xFFFF)) & 0xFFFFF;
            if (a != addr) continue;
            uint8_t m = uint8_t(mask >> (8 * half));
            // Undefined bits take the file's expected value and the others keep what the core
            // wrote, so these bytes can differ only in defined bits.
            fx.poke(a, uint8_t((fx.peek(a) & m) | (v & ~m)));
        }
    }
}

}  // namespace

bool load(sst::Fixture& fx, const sst::Case& c, std::string&) {
    const sst::State& in = c.initial;
    NecContext ctx{};
    fx.cpu->get_context(&ctx);  // keeps the acknowledge callback
    for (int i = 0; i < 8; i++) ctx.regs[i] = uint16_t(in.reg(WORD_NAMES[i]));
    for (int i = 0; i < 4; i++) ctx.sreg[i] = uint16_t(in.reg(SEG_NAMES[i]));
    ctx.ip = in.reg("ip") & 0xFFFF;
    // State left by an earlier case is cleared here, so that it can't carry over into this one.
    ctx.pending = 0;
    ctx.halted = 0;
    ctx.irq_block = 0;
    ctx.prefix_flag = 0;
    fx.cpu->set_context(&ctx);  // the segment bases follow the selectors
    fx.cpu->set_reg(NEC_REG_FLAGS, in.reg("flags"));
    return true;
}

int64_t step(sst::Fixture& fx, const sst::Case&) { return fx.cpu->execute(1); }

void read(sst::Fixture& fx, const sst::Case& c, sst::RegList& out) {
    mask_stacked_flags(fx, c);
    NecContext ctx{};
    fx.cpu->get_context(&ctx);
    for (int i = 0; i < 8; i++) out.push_back({WORD_NAMES[i], ctx.regs[i]});
    for (int i = 0; i < 4; i++) out.push_back({SEG_NAMES[i], ctx.sreg[i]});
    out.push_back({"ip", ctx.ip});
    // Bits 12 to 15 are forced to 1, as an 8086 reads them. nec_compose_flags takes no context, so
    // it works from the core's live state and not from ctx.
    out.push_back({"flags", uint32_t(nec_compose_flags() | 0xF000)});
}

Decoded decode(const sst::Case& c) {
    Decoded d;
    size_t i = 0;
    while (i < c.bytes.size()) {
        uint8_t b = c.bytes[i];
        // 0x36 >> 3 is 6, and 6 & 3 is 2, SS. A later segment prefix replaces an earlier one; LOCK
        // (0xF0) is skipped without a record.
        if (b == 0xF2 || b == 0xF3) d.rep = true;
        else if (b == 0x26 || b == 0x2E || b == 0x36 || b == 0x3E) d.segment = (b >> 3) & 3;
        else if (b != 0xF0) break;
        i++;
    }
    if (i < c.bytes.size()) d.op = c.bytes[i];
    // Stored whatever the opcode is, so a caller must know that the opcode takes a ModRM byte. It
    // stays -1 when the bytes end here.
    if (i + 1 < c.bytes.size()) d.modrm = c.bytes[i + 1];
    d.modrm_at = i + 1;
    return d;
}

uint32_t rm_operand(const sst::Case& c, bool word) {
    const Decoded d = decode(c);
    if (d.modrm < 0) return 0;
    const int mod = d.modrm >> 6, rm = d.modrm & 7;
    const sst::State& in = c.initial;
    if (mod == 3) {
        if (word) return in.reg(WORD_NAMES[rm]) & 0xFFFF;
        // Byte registers 0-3 are low halves and 4-7 high halves of the first four words: rm 5 is
        // CH, or CX >> 8.
        return (in.reg(WORD_NAMES[rm & 3]) >> (rm & 4 ? 8 : 0)) & 0xFF;
    }
    auto byte_at = [&c](size_t i) -> uint32_t { return i < c.bytes.size() ? c.bytes[i] : 0; };
    const size_t at = d.modrm_at + 1;
    uint32_t offset = 0;
    // Sign-extended: 0xFE becomes 0xFFFFFFFE, which the 16-bit masks below turn into minus 2.
    if (mod == 1) offset = uint32_t(int32_t(int8_t(byte_at(at))));
    else if (mod == 2 || (mod == 0 && rm == 6)) offset = byte_at(at) | byte_at(at + 1) << 8;
    static const char* const BASES[8][2] = {{"bx", "si"}, {"bx", "di"}, {"bp", "si"}, {"bp", "di"},
                                            {"si", nullptr}, {"di", nullptr}, {"bp", nullptr}, {"bx", nullptr}};
    if (!(mod == 0 && rm == 6))
        for (const char* r : BASES[rm])
            if (r) offset += in.reg(r);
    const bool bp_based = rm == 2 || rm == 3 || (rm == 6 && mod != 0);
    const int segment = d.segment >= 0 ? d.segment : bp_based ? 2 : 3;
    const uint32_t base = in.reg(SEG_NAMES[segment]) * 16;
    auto ram = [&in](uint32_t address) -> uint32_t {
        for (const auto& [a, v] : in.ram)
            if (a == (address & 0xFFFFF)) return v;
        return 0;
    };
    uint32_t value = ram(base + (offset & 0xFFFF));
    // The offset wraps inside the segment: a word at 0xFFFF takes its high byte from offset 0.
    if (word) value |= ram(base + ((offset + 1) & 0xFFFF)) << 8;
    return value;
}

std::vector<std::string> run_files(const std::string& dir, std::span<const SkippedFile> skipped) {
    std::vector<std::string> out;
    for (const std::string& path : sst::list_files(dir)) {
        const std::string stem = sst::stem_of(path);
        bool skip = false;
        for (const SkippedFile& s : skipped) skip = skip || stem == s.stem;
        if (!skip) out.push_back(stem);
    }
    return out;
}

const sst::FlagMasks& masks(const std::string& dir) {
    // One object serves the latest folder, so a reference from an earlier call changes when
    // another folder is read. `dir` must end in a separator, as the file name is appended
    // directly.
    static sst::FlagMasks m;
    static std::string read_from;  // the folder `m` was read from
    if (read_from != dir) {
        std::string error;
        if (sst::read_flag_masks(dir + "metadata.json", m, error)) read_from = dir;
    }
    return m;
}

}  // namespace x86sst
