// The Z80's repeating block instructions over long runs: a program of
// LDIR, LDDR, CPIR, CPDR, INIR, INDR, OTIR and OTDR over thousands of bytes,
// each followed by its registers pushed, run one step at a time (every
// repetition's flags and T-states against a model) and in slices of several
// sizes, which cut the repeats at any point (the memory, the pushed
// registers, the port traffic, R and the total T-states must come out the
// same). The single-instruction cases check one repetition at a time; this
// checks what runs across them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "z80_machine.h"

using z80test::Z80Machine;

namespace {

constexpr uint8_t SF = 0x80, ZF = 0x40, YF = 0x20, HF = 0x10, XF = 0x08, PF = 0x04, NF = 0x02, CF = 0x01;

constexpr uint16_t ORG = 0x2800;  // bits 5 and 3 of the high byte set: a repeat shows them
constexpr uint16_t STACK = 0xF000;
constexpr uint8_t NEEDLE = 0xE7;  // appears once in the source data, at NEEDLE_AT
constexpr uint16_t NEEDLE_AT = 0x4A00;

struct Block {
    const char* name;
    uint8_t op;  // the second byte after ED
    uint16_t af, bc, de, hl;
};

const Block blocks[] = {
    {"LDIR 3072 bytes", 0xB0, 0x5AC1, 0x0C00, 0x8000, 0x4000},
    {"LDDR moving 1024 bytes 3 up", 0xB8, 0x3300, 0x0400, 0x4402, 0x43FF},
    {"LDIR spreading one byte", 0xB0, 0xC640, 0x03FF, 0x5001, 0x5000},
    {"CPIR finding the needle", 0xB1, uint16_t(NEEDLE << 8 | 0x01), 0x0C00, 0x0000, 0x8000},
    {"CPIR to the end", 0xB1, uint16_t(NEEDLE << 8 | 0x00), 0x0500, 0x0000, 0x4B00},
    {"CPDR finding the needle", 0xB9, uint16_t(NEEDLE << 8 | 0x80), 0x0C00, 0x0000, 0x8BFF},
    {"INIR 256 bytes", 0xB2, 0x0000, 0x0034, 0x0000, 0xA000},
    {"INDR 128 bytes", 0xBA, 0x8001, 0x8035, 0x0000, 0xA2FF},
    {"OTIR 256 bytes", 0xB3, 0x0000, 0x0012, 0x0000, 0x4000},
    {"OTDR 200 bytes", 0xBB, 0xFF01, 0xC813, 0x0000, 0x80FF},
};

// The program: per block, AF through the stack, then BC, DE, HL, the block
// instruction, and AF, BC, DE, HL pushed. Then a HALT at `end`. Counts the
// T-states and instruction fetches (R) of everything but the block
// instructions.
struct Program {
    std::vector<uint8_t> bytes;
    std::vector<uint16_t> block_at;
    uint16_t end = 0;
    int64_t cycles = 0;
    int fetches = 0;

    void op(std::initializer_list<uint8_t> b, int t, int m1 = 1) {
        bytes.insert(bytes.end(), b);
        cycles += t;
        fetches += m1;
    }
    void ld16(uint8_t opcode, uint16_t v) { op({opcode, uint8_t(v), uint8_t(v >> 8)}, 10); }
};

Program build_program() {
    Program p;
    p.ld16(0x31, STACK);  // LD SP,nn
    for (const Block& b : blocks) {
        p.ld16(0x01, b.af);   // LD BC,af
        p.op({0xC5}, 11);     // PUSH BC
        p.op({0xF1}, 10);     // POP AF
        p.ld16(0x01, b.bc);
        p.ld16(0x11, b.de);
        p.ld16(0x21, b.hl);
        p.block_at.push_back(uint16_t(ORG + p.bytes.size()));
        p.bytes.insert(p.bytes.end(), {0xED, b.op});
        for (uint8_t push : {0xF5, 0xC5, 0xD5, 0xE5}) p.op({push}, 11);
    }
    p.end = uint16_t(ORG + p.bytes.size());
    p.bytes.push_back(0x76);
    return p;
}

// The source data: pseudo-random bytes without the needle, the needle once.
void fill_data(uint8_t* mem) {
    uint32_t seed = 0x1234567;
    for (uint32_t a = 0x4000; a < 0x5000; a++) {
        seed = seed * 1103515245u + 12345u;
        uint8_t v = uint8_t(seed >> 16);
        mem[a] = v == NEEDLE ? uint8_t(v + 1) : v;
    }
    mem[NEEDLE_AT] = NEEDLE;
}

// Port reads give a sequence of their own; every access is recorded with its
// 16-bit address.
struct Ports {
    std::vector<std::pair<uint32_t, uint8_t>> reads, writes;
    uint8_t next() const { return uint8_t(reads.size() * 29 + 0x47); }
};
Ports ports;
uint32_t port_r(uint32_t port) {
    uint8_t v = ports.next();
    ports.reads.push_back({port, v});
    return v;
}
void port_w(uint32_t port, uint32_t v) { ports.writes.push_back({port, uint8_t(v)}); }
const PortReadRange block_port_reads[] = {{0x0000, 0xFFFF, port_r}, {}};
const PortWriteRange block_port_writes[] = {{0x0000, 0xFFFF, port_w}, {}};

// ---------------------------------------------------------------------------
// The model: the chip's block instructions one repetition at a time.

bool even_parity(unsigned v) { return __builtin_popcount(v & 0xFF) % 2 == 0; }

struct Model {
    std::vector<uint8_t> mem = std::vector<uint8_t>(0x10000, 0);
    Ports io;
    uint8_t a = 0, f = 0;
    uint16_t bc = 0, de = 0, hl = 0;

    uint8_t b() const { return uint8_t(bc >> 8); }
    uint8_t c() const { return uint8_t(bc); }
    // S, Z and bits 5 and 3 from a byte.
    static uint8_t sz53(uint8_t v) { return uint8_t((v & (SF | YF | XF)) | (v == 0 ? ZF : 0)); }

    // Runs the block instruction at `pc` to its end; returns the F left by
    // each repetition.
    std::vector<uint8_t> run(uint8_t op, uint16_t pc) {
        const int d = (op & 0x08) ? -1 : 1;
        std::vector<uint8_t> flags;
        for (;;) {
            bool done = false;
            uint8_t t = 0;
            switch (op & 0x03) {
            case 0: {  // LDI, LDD: bit 5 from bit 1 and bit 3 from bit 3 of A + the byte
                t = mem[hl];
                mem[de] = t;
                hl = uint16_t(hl + d), de = uint16_t(de + d), bc = uint16_t(bc - 1);
                uint8_t n = uint8_t(a + t);
                f = uint8_t((f & (SF | ZF | CF)) | ((n & 0x02) << 4) | (n & XF) | (bc ? PF : 0));
                done = bc == 0;
                break;
            }
            case 1: {  // CPI, CPD: as CP, carry kept; bits 5 and 3 from A - byte - H
                t = mem[hl];
                hl = uint16_t(hl + d), bc = uint16_t(bc - 1);
                uint8_t r = uint8_t(a - t);
                bool h = (a & 0x0F) < (t & 0x0F);
                uint8_t n = uint8_t(r - (h ? 1 : 0));
                f = uint8_t((f & CF) | NF | (r & SF) | (r == 0 ? ZF : 0) | (h ? HF : 0) | ((n & 0x02) << 4) |
                            (n & XF) | (bc ? PF : 0));
                done = bc == 0 || r == 0;
                break;
            }
            case 2:
            case 3: {  // INI, IND, OUTI, OUTD
                unsigned k;
                if ((op & 0x03) == 2) {
                    t = io.next();
                    io.reads.push_back({bc, t});
                    bc = uint16_t(bc - 0x100);
                    mem[hl] = t;
                    hl = uint16_t(hl + d);
                    k = t + uint8_t(c() + d);
                } else {
                    t = mem[hl];
                    bc = uint16_t(bc - 0x100);  // B counts down before the output
                    io.writes.push_back({bc, t});
                    hl = uint16_t(hl + d);
                    k = t + uint8_t(hl);
                }
                // S, Z, 5, 3 from B; N bit 7 of the byte; H and C the carry
                // of k; P the parity of (k & 7) ^ B.
                f = uint8_t(sz53(b()) | ((t >> 6) & NF) | (k > 0xFF ? HF | CF : 0) |
                            (even_parity((k & 7) ^ b()) ? PF : 0));
                done = b() == 0;
                break;
            }
            }
            if (!done) {
                // The repeat step: bits 5 and 3 from the instruction's
                // address; the I/O forms also change P and H there.
                f = uint8_t((f & ~(YF | XF)) | ((pc >> 8) & (YF | XF)));
                if ((op & 0x02) != 0) {
                    unsigned parity_of = b();
                    bool h = false;
                    if (f & CF) {
                        parity_of = (t & 0x80) ? b() - 1 : b() + 1;
                        h = (t & 0x80) ? (b() & 0x0F) == 0x00 : (b() & 0x0F) == 0x0F;
                    }
                    f = uint8_t((f & ~HF) | (h ? HF : 0));
                    if (!even_parity(parity_of & 7)) f ^= PF;
                }
            }
            flags.push_back(f);
            if (done) return flags;
        }
    }
};

struct Expected {
    std::vector<uint8_t> mem;
    Ports io;
    std::vector<std::vector<uint8_t>> flags;  // per block, per repetition
    int64_t cycles = 0;
    uint8_t r = 0;
};

Expected model_run(const Program& p) {
    Model m;
    std::copy(p.bytes.begin(), p.bytes.end(), m.mem.begin() + ORG);
    fill_data(m.mem.data());
    Expected e;
    e.cycles = p.cycles;
    int fetches = p.fetches;
    uint16_t sp = STACK;
    auto push = [&](uint16_t v) {
        m.mem[--sp] = uint8_t(v >> 8);
        m.mem[--sp] = uint8_t(v);
    };
    for (size_t i = 0; i < std::size(blocks); i++) {
        const Block& b = blocks[i];
        push(b.af);  // PUSH BC; POP AF leaves the word under the stack
        sp += 2;
        m.a = uint8_t(b.af >> 8), m.f = uint8_t(b.af), m.bc = b.bc, m.de = b.de, m.hl = b.hl;
        e.flags.push_back(m.run(b.op, p.block_at[i]));
        const int64_t n = int64_t(e.flags.back().size());
        e.cycles += 21 * n - 5;
        fetches += 2 * int(n);
        push(uint16_t(m.a << 8 | m.f)), push(m.bc), push(m.de), push(m.hl);
    }
    e.mem = std::move(m.mem);
    e.io = std::move(m.io);
    e.r = uint8_t(fetches & 0x7F);
    return e;
}

struct BlockMachine : Z80Machine {
    BlockMachine() : Z80Machine(nullptr, CPU_Z80 | CPU_16BIT_PORTS_FLAG) {
        drv.cpu[0].port_read_map = block_port_reads;
        drv.cpu[0].port_write_map = block_port_writes;
        memory_system_init();
        switch_memory_context(0);
        ports = {};
    }
    void load(const Program& p) {
        std::memcpy(ram + ORG, p.bytes.data(), p.bytes.size());
        fill_data(ram);
        cpu->set_pc(ORG);
    }
};

void expect_same_accesses(const char* what, const std::vector<std::pair<uint32_t, uint8_t>>& seen,
                          const std::vector<std::pair<uint32_t, uint8_t>>& model) {
    EXPECT_EQ(seen.size(), model.size()) << what << "s";
    for (size_t i = 0; i < std::min(seen.size(), model.size()); i++) {
        if (seen[i] != model[i]) {
            ADD_FAILURE() << what << " " << i << ": port " << seen[i].first << " data " << int(seen[i].second)
                          << ", model port " << model[i].first << " data " << int(model[i].second);
            break;
        }
    }
}

void expect_end_state(const BlockMachine& m, const Expected& e, uint16_t end) {
    EXPECT_EQ(m.reg(Z80_PC), end);
    EXPECT_EQ(m.reg(Z80_R) & 0x7F, e.r);
    expect_same_accesses("port read", ports.reads, e.io.reads);
    expect_same_accesses("port write", ports.writes, e.io.writes);
    for (uint32_t a = 0; a < 0x10000; a++) {
        if (m.ram[a] != e.mem[a]) {
            ADD_FAILURE() << "first differing byte at " << a << ": " << int(m.ram[a]) << ", model " << int(e.mem[a]);
            break;
        }
    }
}

TEST(Z80BlockRepeats, EveryRepetitionsFlagsAndTStatesOverLongRuns) {
    const Program p = build_program();
    const Expected e = model_run(p);
    BlockMachine m;
    m.load(p);
    int64_t cycles = 0;
    size_t block = 0, rep = 0;
    while (m.reg(Z80_PC) != p.end && cycles <= e.cycles) {
        const bool in_block = block < std::size(blocks) && m.reg(Z80_PC) == p.block_at[block];
        const int32_t t = m.step();
        cycles += t;
        if (!in_block) continue;
        SCOPED_TRACE(std::string(blocks[block].name) + ", repetition " + std::to_string(rep));
        const std::vector<uint8_t>& flags = e.flags[block];
        ASSERT_LT(rep, flags.size());
        const bool last = rep + 1 == flags.size();
        ASSERT_EQ(t, last ? 16 : 21);
        ASSERT_EQ(m.f(), flags[rep]);
        if (last) block++, rep = 0;
        else rep++;
    }
    EXPECT_EQ(block, std::size(blocks));
    EXPECT_EQ(cycles, e.cycles);
    expect_end_state(m, e, p.end);
}

TEST(Z80BlockRepeats, AnySliceSizeGivesTheSameRun) {
    const Program p = build_program();
    const Expected e = model_run(p);
    for (int32_t slice : {5, 10, 17, 21, 100, 4321, 1 << 24}) {
        SCOPED_TRACE("slices of " + std::to_string(slice));
        BlockMachine m;
        m.load(p);
        // Each slice asks for no more than the program has left: the last
        // one ends exactly on the HALT when every T-state was counted right.
        int64_t cycles = 0;
        while (cycles < e.cycles) cycles += m.run(int32_t(std::min<int64_t>(slice, e.cycles - cycles)));
        EXPECT_EQ(cycles, e.cycles);
        expect_end_state(m, e, p.end);
    }
}

}  // namespace
