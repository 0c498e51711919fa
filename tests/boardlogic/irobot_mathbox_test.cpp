// I, Robot math box on microcode written by a test-side encoder: decoding,
// the ALU and its destinations, the multiply-step source rule, memory
// routing by RAM select and latch, the sequencer's call and return, and the
// runs that end at once or never.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "boardlogic/irobot_mathbox.h"
#include "support/mathbox_encoder.h"

namespace {

using vt::MbOp;

constexpr uint8_t READ = 0x80, HOLD = 0x08, OFF = 0x04, PLAIN = 0x40, END = 0x30, MULTIPLY = 0x01;

struct Box {
    std::vector<uint8_t> region = std::vector<uint8_t>(0x10000, 0);
    std::array<uint16_t, 2048> polygon{};
    MathboxMemory memory() { return {region.data(), int32_t(region.size()), polygon.data()}; }
    uint16_t ram(int w) const { return uint16_t(region[0xC000 + 2 * w] | region[0xC001 + 2 * w] << 8); }
    void set_ram(int w, uint16_t v) { region[0xC000 + 2 * w] = uint8_t(v), region[0xC001 + 2 * w] = uint8_t(v >> 8); }
    // Decodes the ops, then stores the RAM words (RAM overlays the PROM image).
    uint32_t run(const std::vector<MbOp>& ops, std::initializer_list<std::pair<int, uint16_t>> ram_words = {}) {
        for (size_t i = 0; i < ops.size(); i++) vt::mb_encode(region, int(i), ops[i]);
        irobot_mathbox_decode(region.data(), int32_t(region.size()));
        for (auto [w, v] : ram_words) set_ram(w, v);
        return irobot_mathbox_execute(memory());
    }
};

class Mathbox : public ::testing::Test {
protected:
    void SetUp() override {
        irobot_mathbox_init(nullptr, 0);
        for (uint16_t& s : irobot_mathbox_stack) s = 0;
    }
};

TEST_F(Mathbox, DecodeFieldsAndMasksByRamSelect) {
    Box box;
    MbOp op;
    op.a = 9, op.b = 6, op.source = 5, op.function = 2, op.destination = 4, op.linkage = 1, op.condition = 6;
    op.next = 0x2A5, op.direct = 0xB7, op.cycle_code = 3, op.flags = 0xFD, op.ram_select = 1;
    vt::mb_encode(box.region, 7, op);
    op.ram_select = 0, op.cycle_code = 1;
    vt::mb_encode(box.region, 8, op);
    irobot_mathbox_decode(box.region.data(), int32_t(box.region.size()));
    const MathboxOp& d = irobot_mathbox_ops[7];
    EXPECT_EQ(d.a_reg, 9);
    EXPECT_EQ(d.b_reg, 6);
    EXPECT_EQ(d.function, (5 | 2 << 3 | 4 << 6 | 1 << 9 | 6 << 10) ^ 0x0A);
    EXPECT_EQ(d.next, 0x2A5);
    EXPECT_EQ(d.cycles, 2);
    EXPECT_EQ(d.flags, 0xFF);  // bit 1 follows the linkage
    EXPECT_FALSE(d.direct_enable);
    EXPECT_EQ(d.direct, 0xB7 & 0x03);
    EXPECT_EQ(d.latch_mask, 0x3FFC);
    const MathboxOp& e = irobot_mathbox_ops[8];
    EXPECT_EQ(e.cycles, 4);
    EXPECT_TRUE(e.direct_enable);
    EXPECT_EQ(e.direct, 0xB7);
    EXPECT_EQ(e.latch_mask, 0x3000);
}

// R1 = RAM 5, R2 = RAM 6, R2 = RAM 7 = R1 + R2 + 1 with a carry out, and
// RAM 8 = R1 - R2 (S minus R, B - A, with that carry in): the last op ends
// the run after it runs.
TEST_F(Mathbox, LoadsAddsAndStoresThroughRam) {
    Box box;
    MbOp load1, load2, add, sub;
    load1.source = 7, load1.function = 3, load1.destination = 3, load1.b = 1, load1.direct = 5;
    load1.flags = PLAIN | READ | HOLD;
    load2 = load1, load2.b = 2, load2.direct = 6;
    add.source = 1, add.a = 1, add.b = 2, add.function = 0, add.direct = 7, add.flags = PLAIN | HOLD | 0x20;
    add.destination = 3;
    sub.source = 1, sub.a = 2, sub.b = 1, sub.function = 1, sub.destination = 1, sub.direct = 8;
    sub.flags = PLAIN | HOLD | END;
    const uint32_t cycles = box.run({load1, load2, add, sub}, {{5, 0xF000}, {6, 0x2345}});
    EXPECT_EQ(irobot_mathbox_regs[1], 0xF000);
    // Carry in forced to 1 by flags bit 5: 0xF000 + 0x2345 + 1.
    EXPECT_EQ(box.ram(7), 0x1346);
    EXPECT_EQ(irobot_mathbox_regs[2], 0x1346);
    // B - A with the add's carry out (flags bit 4): 0xF000 + ~0x1346 + 1.
    EXPECT_EQ(box.ram(8), 0xF000 - 0x1346);
    EXPECT_EQ(cycles, 4u * 3u);
}

// After a multiply step (flags bit 0) with Q bit 0 = 0, source 1 (A, B)
// acts as 3 (0, B); with Q bit 0 = 1, or after a plain step, it adds A.
TEST_F(Mathbox, MultiplyStepReplacesTheAOperandWhileQBitZeroIsClear) {
    struct Case {
        uint8_t first_flags;
        uint16_t q;
        uint16_t want;
    };
    for (const Case c : {Case{PLAIN | MULTIPLY, 0, 5}, Case{PLAIN | MULTIPLY, 1, 15}, Case{PLAIN, 0, 15}}) {
        irobot_mathbox_init(nullptr, 0);
        irobot_mathbox_regs[1] = 10, irobot_mathbox_regs[2] = 5, irobot_mathbox_regs[3] = c.q;
        Box box;
        MbOp setq, step, add;
        setq.source = 4, setq.a = 3, setq.function = 3, setq.destination = 0;  // Q = R3
        setq.flags = PLAIN | OFF | HOLD;
        step.flags = uint8_t(c.first_flags | OFF | HOLD);
        add.source = 1, add.a = 1, add.b = 2, add.function = 0, add.destination = 3;
        add.flags = PLAIN | OFF | HOLD | END;  // carry in: the previous step's (0)
        box.run({setq, step, add});
        EXPECT_EQ(irobot_mathbox_regs[2], c.want) << int(c.first_flags) << " q " << c.q;
    }
}

// RAM select 3 writes the polygon buffer at the latch and RAM; a latch with
// bit 13 sends reads to ROM low and drops writes; bit 14 reads ROM high.
TEST_F(Mathbox, RamSelectAndLatchRouteTheMemory) {
    struct Case {
        uint16_t latch;
        bool to_rom;
        int rom_word_offset;
    };
    for (const Case c : {Case{0x0123, false, 0}, Case{0x2005, true, 2 * 5}, Case{0x4005, true, 0x4000 + 2 * 5}}) {
        irobot_mathbox_init(nullptr, 0);
        irobot_mathbox_regs[1] = c.latch, irobot_mathbox_regs[2] = 0xBEEF;
        Box box;
        box.region[size_t(c.rom_word_offset)] = 0x34, box.region[size_t(c.rom_word_offset + 1)] = 0x12;
        MbOp latch, poly, read;
        latch.source = 4, latch.a = 1, latch.function = 3, latch.flags = PLAIN | OFF;  // latch = R1
        poly.source = 4, poly.a = 2, poly.function = 3, poly.ram_select = 3, poly.flags = PLAIN | HOLD;
        read.source = 7, read.function = 3, read.destination = 3, read.b = 4, read.ram_select = 2;
        read.flags = PLAIN | READ | HOLD | END;
        box.run({latch, poly, read}, {{c.latch & 0xFFF, 0x5555}});
        SCOPED_TRACE(c.latch);
        EXPECT_EQ(box.polygon[c.latch & 0x7FF], 0xBEEF);
        EXPECT_EQ(box.ram(c.latch & 0xFFF), c.to_rom ? 0x5555 : 0xBEEF);
        EXPECT_EQ(irobot_mathbox_regs[4], c.to_rom ? 0x1234 : 0xBEEF);
    }
}

// Op 0 calls op 10, which copies R1 into R5 and returns to op 1, the end.
TEST_F(Mathbox, CallAndReturn) {
    irobot_mathbox_regs[1] = 0x7777;
    Box box;
    std::vector<MbOp> ops(11);
    for (MbOp& op : ops) op.flags = PLAIN | OFF | HOLD;
    ops[0].condition = 6, ops[0].next = 10;
    ops[1].flags = PLAIN | OFF | HOLD | END;
    ops[10].source = 4, ops[10].a = 1, ops[10].function = 3, ops[10].destination = 3, ops[10].b = 5;
    ops[10].condition = 7;
    ops[2].source = 4, ops[2].a = 1, ops[2].function = 3, ops[2].destination = 3, ops[2].b = 6;  // skipped
    box.run(ops);
    EXPECT_EQ(irobot_mathbox_regs[5], 0x7777);
    EXPECT_EQ(irobot_mathbox_regs[6], 0);
    EXPECT_EQ(irobot_mathbox_stack[0], 1);
}

// An op 0 that ends the run runs nothing; a jump to itself stops at the
// step limit.
TEST_F(Mathbox, RunsThatEndAtOnceOrNever) {
    Box box;
    MbOp end;
    end.source = 4, end.a = 1, end.function = 3, end.destination = 3, end.b = 2, end.flags = PLAIN | OFF | HOLD | END;
    irobot_mathbox_regs[1] = 9;
    EXPECT_EQ(box.run({end}), 0u);
    EXPECT_EQ(irobot_mathbox_regs[2], 0);
    MbOp loop;
    loop.condition = 5, loop.next = 0, loop.cycle_code = 3, loop.flags = PLAIN | OFF | HOLD;
    EXPECT_EQ(box.run({loop}), 2u * MATHBOX_STEP_LIMIT);
}

}  // namespace
