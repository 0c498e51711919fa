// The Konami CPU frame: reset, the NMI, FIRQ and IRQ entries and when they
// are taken, the interrupt-cycle account, register access, context swap, the
// information texts, the state section and SETLINES with a board's bank hook.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/state.h"
#include "konami_machine.h"
#include "support/host_stack_probe.h"

using namespace konamitest;

namespace {

constexpr uint16_t NMI_AT = 0x2000, FIRQ_AT = 0x2100, IRQ_AT = 0x2200;

// NOPs everywhere below 0x7000, the interrupt vectors set, S at 0x8000.
struct Rig : KonamiMachine {
    Rig() {
        std::memset(ram, 0xAE, 0x7000);
        poke16(0xFFFC, NMI_AT);
        poke16(0xFFF6, FIRQ_AT);
        poke16(0xFFF8, IRQ_AT);
        set(rS, 0x8000);
        cpu->set_pc(0x1000);
    }
    KonamiContext context() const {
        KonamiContext c{};
        cpu->get_context(&c);
        return c;
    }
};

// ---------------------------------------------------------------------------
// Reset.

TEST(KonamiFrame, ResetKeepsRegistersAndTheFirqLine) {
    Rig m;
    m.set(rA, 0x12);
    m.set(rX, 0x3456);
    m.set(rDP, 0x44);
    m.set(rCC, 0x0F);
    m.set(KONAMI_IRQ_STATE, 1);
    m.set(KONAMI_FIRQ_STATE, 1);
    m.set(KONAMI_NMI_STATE, 1);
    m.poke16(0xFFFE, 0x4321);
    m.cpu->reset(nullptr);
    EXPECT_EQ(m.reg(rPC), 0x4321u);
    EXPECT_EQ(m.reg(rDP), 0u);
    EXPECT_EQ(m.reg(rCC), 0x5Fu);
    EXPECT_EQ(m.reg(rA), 0x12u);
    EXPECT_EQ(m.reg(rX), 0x3456u);
    EXPECT_EQ(m.reg(KONAMI_NMI_STATE), 0u);
    EXPECT_EQ(m.reg(KONAMI_IRQ_STATE), 0u);
    EXPECT_EQ(m.reg(KONAMI_FIRQ_STATE), 1u);
}

// ---------------------------------------------------------------------------
// Interrupts.

TEST(KonamiInterrupts, NmiIgnoredUntilSIsLoaded) {
    Rig m;
    m.load(0x1000, {0x3F, 0x42, 0x48, 0x80, 0x00});  // TFR X,S; LDS #$8000
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.reg(rPC), 0x1000u);
    EXPECT_EQ(m.reg(KONAMI_NMI_STATE), 1u);
    m.step();
    m.cpu->set_nmi_line(0);
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.reg(rPC), 0x1002u) << "a transfer into S does not arm the NMI";
    m.step();
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.reg(rPC), 0x1005u) << "no edge: the state was already 1";
    m.cpu->set_nmi_line(0);
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.reg(rPC), NMI_AT);
    EXPECT_EQ(m.reg(rS), 0x7FF4u);
    EXPECT_EQ(m.ram[0x7FF4], 0xD8) << "entire state with E (N from LDS)";
    EXPECT_EQ(m.peek16(0x7FFE), 0x1005);
    EXPECT_EQ(m.reg(rCC) & 0xD0u, 0xD0u);
    EXPECT_TRUE(acknowledged.empty());
    EXPECT_EQ(m.run(1), 19 + 2) << "charged to the next slice";
    m.cpu->set_nmi_line(2);
    EXPECT_EQ(m.reg(rS), 0x7FE8u) << "1 to 2 is another edge";
    m.cpu->set_nmi_line(0);
    EXPECT_EQ(m.reg(rS), 0x7FE8u);
}

TEST(KonamiInterrupts, LeasArmsTheNmi) {
    Rig m;
    m.load(0x1000, {0x0B, 0x66});  // LEAS ,S
    m.step();
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.reg(rPC), NMI_AT);
}

TEST(KonamiInterrupts, IrqBetweenSlicesIsEnteredAtOnce) {
    Rig m;
    m.set(rCC, 0x00);
    m.cpu->set_irq_line(KONAMI_IRQ_LINE, 1);
    EXPECT_EQ(m.reg(rPC), IRQ_AT);
    EXPECT_EQ(m.reg(rS), 0x7FF4u);
    EXPECT_EQ(m.ram[0x7FF4], 0x80);
    EXPECT_EQ(m.reg(rCC), 0x90u);
    EXPECT_EQ(acknowledged, std::vector<int32_t>{0});
    EXPECT_EQ(m.context().extra_cycles, 19);
    EXPECT_EQ(m.run(10), 10 + 19 - 10 + 2) << "one NOP after the 19 cycles";
    EXPECT_EQ(m.context().extra_cycles, 0);
}

TEST(KonamiInterrupts, AndccEntersAPendingIrqInsideTheInstruction) {
    Rig m;
    m.load(0x1000, {0x3C, 0xEF});
    m.cpu->set_irq_line(KONAMI_IRQ_LINE, 1);
    EXPECT_EQ(m.reg(rPC), 0x1000u) << "masked: only recorded";
    EXPECT_EQ(m.step(), 3 + 19);
    EXPECT_EQ(m.reg(rPC), IRQ_AT);
    EXPECT_EQ(m.peek16(0x7FFE), 0x1002) << "the address after the operand is stacked";
}

TEST(KonamiInterrupts, FirqBeforeIrq) {
    Rig m;
    m.set(KONAMI_IRQ_STATE, 1);
    m.set(KONAMI_FIRQ_STATE, 1);
    EXPECT_EQ(m.reg(rPC), 0x1000u) << "register writes take no interrupt";
    m.set(rCC, 0x80);
    EXPECT_EQ(m.reg(rPC), FIRQ_AT);
    EXPECT_EQ(m.reg(rS), 0x7FFDu);
    EXPECT_EQ(m.ram[0x7FFD], 0x00) << "E clear in the stacked CC";
    EXPECT_EQ(m.peek16(0x7FFE), 0x1000);
    EXPECT_EQ(m.reg(rCC), 0x50u);
    EXPECT_EQ(acknowledged, std::vector<int32_t>{1});
    EXPECT_EQ(m.context().extra_cycles, 10);
    // The IRQ waits for a check with I clear: RTI back to I clear takes it.
    m.load(FIRQ_AT, {0x9F});
    m.step();
    EXPECT_EQ(m.reg(rPC), FIRQ_AT) << "the FIRQ is still asserted and is taken again";
    m.set(KONAMI_FIRQ_STATE, 0);
    m.step();
    EXPECT_EQ(m.reg(rPC), IRQ_AT);
    EXPECT_EQ(acknowledged, (std::vector<int32_t>{1, 1, 0}));
}

TEST(KonamiInterrupts, PulledCcChecksTheLines) {
    Rig m;
    m.load(0x1000, {0x0E, 0x01});  // PULS CC
    m.ram[0x8000] = 0x00;
    m.cpu->set_irq_line(KONAMI_IRQ_LINE, 1);
    EXPECT_EQ(m.step(), 5 + 1 + 19);
    EXPECT_EQ(m.reg(rPC), IRQ_AT);
}

TEST(KonamiInterrupts, NullCallbackAndUnknownLines) {
    Rig m;
    m.cpu->set_irq_callback(nullptr);
    m.set(rCC, 0x00);
    m.cpu->set_irq_line(KONAMI_FIRQ_LINE, 1);
    EXPECT_EQ(m.reg(rPC), FIRQ_AT);
    KonamiContext before = m.context();
    m.cpu->set_irq_line(2, 1);
    m.cpu->set_irq_line(-1, 1);
    KonamiContext after = m.context();
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
}

// ---------------------------------------------------------------------------
// Registers, context, information.

TEST(KonamiFrame, RegisterAccess) {
    Rig m;
    m.poke(0x8000, {0x12, 0x34, 0x56, 0x78});
    EXPECT_EQ(m.reg(-2), 0x1234u);
    EXPECT_EQ(m.reg(-3), 0x5678u);
    m.set(-3, 0xABCD);
    EXPECT_EQ(m.peek16(0x8002), 0xABCD);
    m.set(rS, 0xFFFF);
    m.ram[0x0000] = 0x99;
    EXPECT_EQ(m.reg(-2), 0u);
    m.set(-2, 0x1111);
    EXPECT_EQ(m.ram[0xFFFF], 0x00) << "unchanged (reset vector low byte)";
    EXPECT_EQ(m.ram[0x0000], 0x99);
    m.step();
    EXPECT_EQ(m.reg(REG_PREVIOUSPC), 0x1000u);
    EXPECT_EQ(m.reg(0), 0u);
    EXPECT_EQ(m.reg(13), 0u);
    m.set(rPC, 0x12345);
    EXPECT_EQ(m.reg(rPC), 0x2345u);
    m.set(rDP, 0x1FF);
    EXPECT_EQ(m.reg(rDP), 0xFFu);
    m.cpu->set_sp(0x1ABCD);
    EXPECT_EQ(m.cpu->get_sp(), 0xABCDu);
}

TEST(KonamiFrame, SetContextChecksTheLines) {
    Rig m;
    EXPECT_EQ(m.cpu->get_context(nullptr), sizeof(KonamiContext));
    KonamiContext c = m.context();
    c.irq_state[KONAMI_IRQ_LINE] = 1;
    c.cc = 0x00;
    m.cpu->set_context(&c);
    EXPECT_EQ(m.reg(rPC), IRQ_AT);
    m.set(rCC, 0x50);
    m.set(KONAMI_FIRQ_STATE, 1);
    m.set(rCC, 0x10);  // unmasks FIRQ: taken at once
    EXPECT_EQ(m.reg(rPC), FIRQ_AT);
    m.set(KONAMI_FIRQ_STATE, 0);
    m.cpu->set_context(nullptr);
    EXPECT_EQ(m.reg(rPC), FIRQ_AT);
}

TEST(KonamiFrame, InformationTexts) {
    Rig m;
    m.set(rCC, 0xA5);
    m.set(rA, 0x3C);
    auto info = [&](int32_t q) { return std::string(m.cpu->describe(nullptr, q)); };
    EXPECT_EQ(info(1), "PC:1000");
    EXPECT_EQ(info(3), "CC:A5");
    EXPECT_EQ(info(4), "A:3C");
    EXPECT_EQ(info(9), "DP:00");
    EXPECT_EQ(info(12), "FIRQ:0");
    EXPECT_EQ(info(64), "E.H..Z.C");
    EXPECT_EQ(info(65), "KONAMI");
    EXPECT_EQ(info(66), "KONAMI 5000x");
    EXPECT_EQ(info(68), "cpu/konami/konami");
    EXPECT_EQ(info(0), "");
    const char* layout = m.cpu->describe(nullptr, CORE_TEXT_REG_LAYOUT);
    const uint8_t want[] = {1, 2, 3, 4, 5, 7, 0xFF, 8, 6, 9, 10, 11, 12, 0};
    EXPECT_EQ(std::memcmp(layout, want, sizeof want), 0);
    // A saved context answers for itself; earlier answers stay valid until
    // the ring of 16 wraps.
    KonamiContext c = m.context();
    c.x = 0xBEEF;
    const char* first = m.cpu->describe(&c, 7);
    for (int k = 0; k < 14; k++) m.cpu->describe(nullptr, 0);
    EXPECT_STREQ(first, "X:BEEF");
    char text[16];
    m.ram[0x1000] = 0xB4;
    EXPECT_EQ(m.cpu->disassemble(text, 0x1000), 1);
    EXPECT_STREQ(text, "$B4");
}

TEST(KonamiFrame, RowFields) {
    const CpuCoreOps& row = *cpu_type_table[CPU_KONAMI];
    EXPECT_EQ(row.cpu_type, CPU_KONAMI);
    EXPECT_EQ(row.icount, &konami_cycles_left);
    EXPECT_EQ(row.irq_line_count, 2u);
    EXPECT_EQ(row.no_int_code, 0);
    EXPECT_EQ(row.irq_int_code, 1);
    EXPECT_EQ(row.nmi_int_code, 4);
    EXPECT_EQ(row.max_instruction_bytes, 4);
    EXPECT_EQ(row.endianness, 1);
    EXPECT_EQ(row.save_state, nullptr);
    EXPECT_EQ(row.burn, nullptr);
}

TEST(KonamiFrame, StateSectionRoundTrip) {
    Rig m;
    m.set(rPC, 0x4321);
    m.set(rU, 0x1111);
    m.set(rX, 0x2222);
    m.set(rY, 0x3333);
    m.set(rDP, 0x44);
    m.set(rCC, 0x5A);
    m.set(KONAMI_FIRQ_STATE, 1);
    m.set(rA, 0x77);
    StateFile* out = state_create_memory();
    konami_cpu_state_save(out);
    std::string text = state_memory_text(out);
    state_close(out);
    EXPECT_NE(text.find("[konami.0]"), std::string::npos);
    EXPECT_NE(text.find("PC=4321"), std::string::npos);

    m.cpu->reset(nullptr);
    m.set(rU, 0);
    m.set(rX, 0);
    m.set(KONAMI_FIRQ_STATE, 0);
    StateFile* in = state_open_memory(text.data(), int32_t(text.size()));
    konami_cpu_state_load(in);
    state_close(in);
    EXPECT_EQ(m.reg(rPC), 0x4321u);
    EXPECT_EQ(m.reg(rU), 0x1111u);
    EXPECT_EQ(m.reg(rS), 0x8000u);
    EXPECT_EQ(m.reg(rX), 0x2222u);
    EXPECT_EQ(m.reg(rY), 0x3333u);
    EXPECT_EQ(m.reg(rDP), 0x44u);
    EXPECT_EQ(m.reg(rCC), 0x5Au);
    EXPECT_EQ(m.reg(KONAMI_FIRQ_STATE), 1u);
    EXPECT_EQ(m.reg(rA), 0x77u) << "A has no entry";
}

// ---------------------------------------------------------------------------
// SETLINES and a board's bank switch.

uint8_t* bank_rom = nullptr;
std::vector<int32_t> lines_seen;
void switch_bank(int32_t lines) {
    lines_seen.push_back(lines);
    set_memory_bank(1, bank_rom + 0x2000 * (lines & 1));
}

const ReadRange banked_read[] = {{0x6000, 0x7FFF, MAP_BANK1}, {0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange banked_write[] = {{0x6000, 0x7FFF, MAP_ROM}, {0x0000, 0xFFFF, MAP_RAM}, {}};

TEST(KonamiSetlines, HookSwitchesTheBankForTheNextFetch) {
    KonamiMachine m(0x6000, banked_read, banked_write);
    cpu_interface_init();  // the bank switch asks the CPU interface for CPU 0's PC
    ASSERT_EQ(memory_region_create(1, 0x4000), 0);
    bank_rom = memory_region_base(1);
    // Both banks: SETLINES #n at 0x6000, then LDA # with the bank's own value.
    const uint8_t bank0[] = {0x38, 0x01, 0x10, 0x11, 0x60, 0xFE};
    const uint8_t bank1[] = {0x38, 0x00, 0x10, 0x22, 0x60, 0xFE};
    std::memcpy(bank_rom, bank0, sizeof bank0);
    std::memcpy(bank_rom + 0x2000, bank1, sizeof bank1);
    set_memory_bank(1, bank_rom);
    m.cpu->reset(nullptr);
    lines_seen.clear();
    konami_setlines_callback = switch_bank;
    EXPECT_EQ(m.reg(rPC), 0x6000u);
    m.step();
    m.step();
    EXPECT_EQ(m.reg(rA), 0x22u) << "the next fetch comes from the new bank";
    EXPECT_EQ(lines_seen, std::vector<int32_t>{1});
    // Through a postbyte: the byte read at the address goes to the hook.
    m.ram[0x4000] = 0x80;
    m.load(0x1000, {0x39, 0x07, 0x40, 0x00});
    m.step();
    EXPECT_EQ(lines_seen, (std::vector<int32_t>{1, 0x80}));
    m.cpu->exit();
    EXPECT_EQ(konami_setlines_callback, nullptr);
}

TEST(KonamiSetlines, WithoutHookTheByteIsReadOnceAndDropped) {
    KonamiMachine m;
    m.load(0x1000, {0x39, 0x26, 0x38, 0x55});
    m.set(rX, 0x7003);
    m.set(rCC, 0x05);
    m.step();
    m.step();
    EXPECT_EQ(accesses, (std::vector<Access>{{0x7003, 'r', 0x00}}));
    EXPECT_EQ(m.reg(rCC), 0x05u);
    EXPECT_EQ(m.reg(rPC), 0x1004u);
}

// ---------------------------------------------------------------------------
// The execute loop.

// Every main opcode (those that take a postbyte with an indexed one) run in
// a loop within one long slice: the host stack is as deep at the end of
// each pass as at the end of the first, so going from one instruction to
// the next keeps nothing on it, whatever the instruction.
using vt::probe_write_map;
const ReadRange plain_read_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};

constexpr uint16_t RTS_AT = 0x0F00;

std::vector<uint8_t> every_opcode_loop(uint16_t org) {
    std::vector<uint8_t> code;
    auto put = [&code](std::initializer_list<uint8_t> bytes) { code.insert(code.end(), bytes); };
    auto word = [&code](uint32_t w) {
        code.push_back(uint8_t(w >> 8));
        code.push_back(uint8_t(w));
    };
    auto next = [&code, org](int more) { return uint32_t(org + code.size() + more); };
    auto one_of = [](int op, std::initializer_list<int> ops) {
        for (int o : ops)
            if (o == op) return true;
        return false;
    };
    for (int op = 0; op < 256; op++) {
        // S, U, Y and X at stacks and scratch memory, IRQ and FIRQ masked:
        // each instruction starts alike on every pass.
        put({0x48, 0x80, 0x00, 0x46, 0x04, 0x00, 0x44, 0x05, 0x00, 0x42, 0x06, 0x00, 0x3D, 0x50});
        const int hi = op >> 4;
        if (konami_main_table[op] == konami_illegal) {
            put({uint8_t(op)});
        } else if (op >= 0x08 && op <= 0x0B) {
            static const uint8_t lea_self[4] = {0x26, 0x36, 0x56, 0x66};  // ,X ,Y ,U ,S
            put({uint8_t(op), lea_self[op - 0x08]});
        } else if (op == 0xA8) {
            put({0xA8, 0x74, 0x01});  // JMP to the next instruction (PC-relative)
        } else if (op == 0xA9) {
            put({0xA9, 0x07});  // JSR to an RTS
            word(RTS_AT);
        } else if (konami_main_table[op] == konami_postbyte_dispatch) {
            put({uint8_t(op), 0x36});  // ,Y
        } else if (op == 0x0C || op == 0x0E) {
            put({uint8_t(op), uint8_t(op == 0x0C ? 0x7F : 0x7E)});  // PULS leaves CC and PC alone
        } else if (op == 0x0D || op == 0x0F) {
            put({uint8_t(op), 0x3E});
        } else if (op == 0x3C || op == 0x3D) {
            put({uint8_t(op), uint8_t(op == 0x3D ? 0x50 : 0xFF)});  // the masks stay set
        } else if (op == 0x3E || op == 0x3F) {
            put({uint8_t(op), 0x01});  // EXG/TFR with A and B
        } else if (op == 0x46) {
            put({0x46, 0x04, 0x00});  // LDU # keeps U a stack
        } else if (op == 0xAA || op == 0xAB) {
            // BSR and LBSR to an RTS that a BRA then skips.
            if (op == 0xAA) put({0xAA, 0x02});
            else put({0xAB, 0x00, 0x02});
            put({0x60, 0x01, 0x8F});
        } else if (op == 0x8F) {
            put({0x42});  // LDX #after; PSHS X; RTS
            word(next(5));
            put({0x0C, 0x10, 0x8F});
        } else if (op == 0x9F) {
            put({0x42});  // LDX #after; PSHS X; ANDCC #$7F; PSHS CC; RTI
            word(next(9));
            put({0x0C, 0x10, 0x3C, 0x7F, 0x0C, 0x01, 0x9F});
        } else if (op == 0xB6 || op == 0xCF || op == 0xD0) {
            put({0x46, 0x00, 0x04, uint8_t(op)});  // block instructions over four elements
        } else if ((op >= 0x10 && op <= 0x38 && (op & 2) == 0) || hi == 0x6 || hi == 0x7 ||
                   one_of(op, {0xAC, 0xAD, 0xB8, 0xBA, 0xBC, 0xBE, 0xC0})) {
            // 8-bit immediates; branches to the next instruction, taken or not.
            const bool wide = (op & 0x08) && (hi == 0x6 || hi == 0x7);
            put({uint8_t(op), 0x00});
            if (wide) code.push_back(0x00);
        } else if (op >= 0x40 && op <= 0x56) {
            put({uint8_t(op), 0x00, 0x00});  // 16-bit immediates
        } else {
            put({uint8_t(op)});  // inherent
        }
    }
    put({0x3A, 0x07, 0x70, 0x00, 0xA8, 0x07});  // STA $7000 (the probe); JMP to the start
    word(org);
    return code;
}

TEST(KonamiLoop, GoingFromInstructionToInstructionKeepsNothingOnTheHostStack) {
    KonamiMachine m(0x1000, plain_read_map, probe_write_map);
    m.poke(RTS_AT, {0x8F});
    const std::vector<uint8_t> code = every_opcode_loop(0x1000);
    ASSERT_LT(code.size(), 0x6000u);
    std::memcpy(m.ram + 0x1000, code.data(), code.size());
    m.cpu->set_pc(0x1000);
    vt::expect_every_opcode_then_a_flat_host_stack(m, rPC, rS, 0x8000);
}

}  // namespace
