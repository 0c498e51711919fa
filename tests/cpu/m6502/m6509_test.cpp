// The M6509 (row 8): 20-bit addresses from the program and indirect banks,
// reset in bank 15, interrupts and BRK with their vectors in the program bank,
// the bank-register handlers, register access, the context swap and the
// "m6509" state section; a program of calls, BRK and interrupts from a bank,
// and one that copies a table between banks through the indirect bank.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/state.h"
#include "core/timer.h"
#include "cpu/m6502/m6509.h"
#include "support/cpu_machine.h"
#include "support/loop_machine.h"
#include "support/m6502_emitter.h"
#include "vector_program.h"

namespace m6509_test {

namespace {

// The bank registers at 0x10000 (PB) and 0x10001 (IB), in bank 1 only.
const ReadRange read_map[] = {{0x10000, 0x10000, m6509_pc_bank_r}, {0x10001, 0x10001, m6509_ind_bank_r},
                              {0x00000, 0xFFFFF, MAP_RAM}, {}};
const WriteRange write_map[] = {{0x10000, 0x10000, m6509_pc_bank_w}, {0x10001, 0x10001, m6509_ind_bank_w},
                                {0x00000, 0xFFFFF, MAP_RAM}, {}};

int32_t callback_line = -1;
int32_t record_callback(int32_t line) {
    callback_line = line;
    return 0;
}

// One M6509 on 1 MiB of RAM. The reset vector (0xFFFFC) points at 0x0400
// of bank 15; the machine then runs in `bank` (PB = IB = bank, bank half
// of PC included) from 0x0400.
struct M6509Machine : vt::CpuMachine {
    explicit M6509Machine(uint32_t bank = 1) {
        if (!create(CPU_M6509, 1000000, read_map, write_map, 0x100000)) return;
        poke16(0xFFFFC, 0x0400);
        start();
        cpu = cpu_type_table[CPU_M6509];
        for (int32_t r : {M6502_A, M6502_X, M6502_Y, M6502_EA, M6502_ZP}) cpu->set_reg(r, 0);
        cpu->set_irq_line(0, 0);
        cpu->set_irq_line(M6502_SET_OVERFLOW, 0);
        cpu->set_nmi_line(0);
        cpu->reset(nullptr);
        callback_line = -1;
        m6509_pc_bank_w(0, bank);
        m6509_ind_bank_w(0, bank);
        cpu->set_pc(0x0400);
    }
    void poke(uint32_t a, std::initializer_list<uint8_t> bytes) {
        for (uint8_t b : bytes) ram[a++ & 0xFFFFF] = b;
    }
    void poke16(uint32_t a, uint16_t v) { poke(a, {uint8_t(v), uint8_t(v >> 8)}); }
    M6509Context context() const {
        M6509Context c;
        cpu->get_context(&c);
        return c;
    }
};

TEST(M6509, ResetInBankFifteen) {
    M6509Machine m;
    m.poke16(0xFFFFC, 0x1234);
    m.set(M6502_P, 0xFF);
    m.cpu->reset(nullptr);
    EXPECT_EQ(m.reg(M6509_PB), 15u);
    EXPECT_EQ(m.reg(M6509_IB), 15u);
    EXPECT_EQ(m6509_pc_bank_r(0), 15u);
    EXPECT_EQ(m6509_ind_bank_r(0), 15u);
    EXPECT_EQ(m.cpu->get_pc(), 0xF1234u);
    EXPECT_STREQ(m.cpu->describe(nullptr, M6502_PC), "PC:1234");
    EXPECT_EQ(m.cpu->get_sp(), 0xFFu);
    EXPECT_EQ(m.reg(M6502_P), 0x26u);
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_FLAGS), "..R..IZ.");
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_NAME), "M6509");
    // A budget of 0 still runs an instruction (BRK from zeroed memory here).
    m.poke(0xF1234, {0xEA});
    EXPECT_GT(m.run(0), 0);
}

TEST(M6509, DataBanks) {
    M6509Machine m(1);
    m.set(M6509_IB, 2);
    m.poke(0x10040, {0x34, 0x12});  // the pointer, in the program bank's zero page
    m.poke(0x21244, {0x55});
    m.poke(0x11244, {0xAA});
    m.poke(0x10400, {0xB1, 0x40, 0x11, 0x40,  // LDA (40),Y; ORA (40),Y
                     0x91, 0x40,              // STA (40),Y into IB
                     0xAD, 0x44, 0x12,        // LDA 1244 from PB
                     0x8E, 0x00, 0x30});      // STX 3000 into PB
    m.set(M6502_Y, 0x10);
    m.set(M6502_X, 0x77);
    m.step();
    EXPECT_EQ(m.reg(M6502_A), 0x55u) << "LDA (zp),Y reads bank IB";
    m.step();
    EXPECT_EQ(m.reg(M6502_A), 0xFFu) << "ORA (zp),Y reads bank PB";
    m.set(M6502_A, 0x99);
    m.step();
    EXPECT_EQ(m.ram[0x21244], 0x99);
    EXPECT_EQ(m.ram[0x11244], 0xAA);
    m.step();
    EXPECT_EQ(m.reg(M6502_A), 0xAAu);
    EXPECT_EQ(m.step(), 4) << "STX abs";
    EXPECT_EQ(m.ram[0x13000], 0x77);
}

// Indexing, pointers and the stack wrap inside the 16-bit part of the
// program bank.
TEST(M6509, AddressesWrapInsideTheProgramBank) {
    struct Case {
        const char* name;
        uint32_t bank;
        std::vector<uint8_t> code;
        std::vector<std::pair<uint32_t, uint8_t>> memory;
        uint8_t x, s;
        uint32_t pc_after;  // the whole PC word
        uint8_t a_after;
        int32_t cycles;
        std::vector<std::pair<uint32_t, uint8_t>> memory_after;
    };
    const Case cases[] = {
        {"LDA zp,X stays in page 0", 2, {0xB5, 0xF0}, {{0x20010, 0x5A}, {0x20110, 0x11}}, 0x20, 0xFF, 0x20402, 0x5A, 4, {}},
        {"LDA abs,X wraps in the bank", 4, {0xBD, 0xF0, 0xFF}, {{0x40010, 0x6B}, {0x50010, 0x11}}, 0x20, 0xFF, 0x40403, 0x6B, 5, {}},
        {"JMP (12FF) takes its high byte from 1200", 5, {0x6C, 0xFF, 0x12}, {{0x512FF, 0x34}, {0x51200, 0x06}, {0x51300, 0x99}}, 0, 0xFF, 0x50634, 0, 5, {}},
        {"PHA at S 00 writes 70100", 7, {0x48}, {}, 0, 0x00, 0x70401, 0, 3, {{0x70100, 0x00}}},
        {"ILL 9E costs 2 and runs the next byte", 1, {0x9E, 0xE8}, {}, 0, 0xFF, 0x10401, 0, 2, {}},
        {"SLO abs,Y leaves memory", 1, {0x1B, 0x00, 0x30}, {{0x13000, 0x81}}, 0, 0xFF, 0x10403, 0x02, 4, {{0x13000, 0x81}}},
        {"SLO abs,X rewrites it", 1, {0x1F, 0x00, 0x30}, {{0x13000, 0x81}}, 0, 0xFF, 0x10403, 0x02, 4, {{0x13000, 0x02}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        M6509Machine m(c.bank);
        for (size_t i = 0; i < c.code.size(); i++) m.ram[c.bank * 0x10000 + 0x0400 + i] = c.code[i];
        for (auto [a, v] : c.memory) m.ram[a] = v;
        m.set(M6502_X, c.x);
        m.cpu->set_sp(c.s);
        EXPECT_EQ(m.step(), c.cycles);
        EXPECT_EQ(m.cpu->get_pc(), c.pc_after);
        EXPECT_EQ(m.reg(M6502_A), c.a_after);
        for (auto [a, v] : c.memory_after) EXPECT_EQ(m.ram[a], v) << std::hex << a;
    }
}

TEST(M6509, JumpToItselfEndsTheSlice) {
    M6509Machine m(6);
    m.poke(0x60400, {0x4C, 0x00, 0x04});
    EXPECT_EQ(m.run(1000), 1000);
    EXPECT_EQ(m.cpu->get_pc(), 0x60400u);
}

TEST(M6509, StackJumpsAndBrk) {
    M6509Machine m(3);
    m.poke(0x31000, {0x20, 0x00, 0x20});  // JSR 2000
    m.poke(0x32000, {0x48, 0x68, 0x00, 0x00});  // PHA; PLA; BRK
    m.poke16(0x0FFFE, 0x5000);  // bank 0's vector: not BRK's
    m.poke16(0x3FFFE, 0x6000);  // the program bank's IRQ and BRK vector
    m.set(M6502_P, 0x2C);       // I and D set
    m.cpu->set_pc(0x1000);
    EXPECT_EQ(m.step(), 6);
    EXPECT_EQ(m.ram[0x301FF], 0x10);
    EXPECT_EQ(m.ram[0x301FE], 0x02);
    EXPECT_EQ(m.cpu->get_pc(), 0x32000u) << "JSR moves the bank half to PB";
    EXPECT_EQ(m.step(), 3) << "PHA";
    EXPECT_EQ(m.step(), 4) << "PLA";
    m.step();
    EXPECT_EQ(m.cpu->get_pc(), 0x36000u) << "BRK's vector from the program bank";
    EXPECT_EQ(m.ram[0x301FD], 0x20);
    EXPECT_EQ(m.ram[0x301FC], 0x04);
    EXPECT_EQ(m.ram[0x301FB], 0x3E) << "P (Z from PLA) with B and bit 5";
    EXPECT_EQ(m.reg(M6502_P) & 0x0C, 0x0Cu) << "I set, D left";
}

TEST(M6509, InterruptsInTheProgramBank) {
    M6509Machine m(3);
    m.cpu->set_irq_callback(record_callback);
    m.poke(0x30400, {0xEA, 0xEA});
    m.poke16(0x3FFFE, 0x6000);
    m.poke16(0x3FFFA, 0x7000);
    m.set(M6502_P, 0x28);  // D set, I clear
    m.cpu->set_irq_line(0, 1);
    m.step();
    EXPECT_EQ(m.ram[0x301FF], 0x04);
    EXPECT_EQ(m.ram[0x301FE], 0x01);
    EXPECT_EQ(m.ram[0x301FD], 0x28) << "P with B clear";
    EXPECT_EQ(m.cpu->get_pc() & 0xFFFF, 0x6000u);
    EXPECT_EQ(m.reg(M6509_PB), 3u);
    EXPECT_EQ(callback_line, 0);
    EXPECT_EQ(m.reg(M6502_P) & 0x0C, 0x0Cu) << "I set, D left as the M6510 leaves it";

    callback_line = -1;
    m.cpu->set_irq_line(0, 0);
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.cpu->get_pc() & 0xFFFF, 0x7000u) << "NMI even with I set";
    EXPECT_EQ(callback_line, -1);
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.cpu->get_sp(), 0xF9u) << "1 to 1 does nothing";
    m.cpu->set_nmi_line(2);
    EXPECT_EQ(m.cpu->get_sp(), 0xF6u) << "1 to 2 enters again";

    m.set(M6502_P, 0);
    m.cpu->set_irq_line(M6502_SET_OVERFLOW, 1);
    EXPECT_EQ(m.reg(M6502_P), 0u);
    m.cpu->set_irq_line(M6502_SET_OVERFLOW, 0);
    EXPECT_EQ(m.reg(M6502_P), 0x40u);
}

// An NMI entry made between slices costs its 7 cycles in the next slice;
// they travel with the context, and a reset drops them.
TEST(M6509, NmiEntryBetweenSlicesIsChargedToTheNextSlice) {
    M6509Machine m(1);
    m.poke16(0x1FFFA, 0x7000);
    m.poke(0x17000, {0xEA, 0xEA, 0xEA});
    m.poke(0xF0400, {0xEA});  // where a reset starts
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.step(), 7 + 2);
    EXPECT_EQ(m.step(), 2);
    m.cpu->set_nmi_line(0);
    m.cpu->set_nmi_line(1);
    const M6509Context saved = m.context();
    m.cpu->reset(nullptr);
    EXPECT_EQ(m.step(), 2) << "dropped by the reset";
    m.cpu->set_context(&saved);
    EXPECT_EQ(m.step(), 7 + 2);
    EXPECT_EQ(m.cpu->get_pc(), 0x17001u);
}

TEST(M6509, IrqWithISetIsDroppedAndCliDelaysIt) {
    M6509Machine m(1);
    m.poke(0x10400, {0xEA, 0x58, 0xEA, 0xEA});  // NOP; CLI; NOP; NOP
    m.poke16(0x1FFFE, 0x6000);
    m.set(M6502_P, 0x24);
    m.cpu->set_irq_line(0, 1);
    m.step();
    EXPECT_EQ(m.cpu->get_pc() & 0xFFFF, 0x0401u) << "dropped while I is set";
    EXPECT_EQ(m.context().pending_irq, 0);
    m.step();  // CLI
    EXPECT_EQ(m.cpu->get_pc() & 0xFFFF, 0x0402u);
    m.step();  // the NOP after it, then the entry
    EXPECT_EQ(m.cpu->get_pc() & 0xFFFF, 0x6000u);
    EXPECT_EQ(m.ram[0x101FE], 0x03);
}

TEST(M6509, SeiWithAnIrqDue) {
    M6509Machine m(1);
    m.poke(0x10400, {0x78, 0xEA});  // SEI; NOP
    m.poke(0x16000, {0x40});        // RTI
    m.poke16(0x1FFFE, 0x6000);
    m.set(M6502_P, 0x20);
    m.cpu->set_irq_line(0, 1);
    m.cpu->set_irq_line(0, 0);
    m.step();  // entered with 0x0401 stacked; SEI runs in the routine
    EXPECT_EQ(m.cpu->get_pc() & 0xFFFF, 0x6000u);
    EXPECT_EQ(m.ram[0x101FE], 0x01);
    m.step();  // RTI
    EXPECT_EQ(m.cpu->get_pc() & 0xFFFF, 0x0401u);
    EXPECT_EQ(m.reg(M6502_P) & 0x04, 0u);
}

TEST(M6509, BankRegistersAndWraps) {
    M6509Machine m(1);
    m6509_pc_bank_w(0, 0x37);
    EXPECT_EQ(m.reg(M6509_PB), 7u);
    EXPECT_EQ(m.cpu->get_pc(), 0x70400u);
    EXPECT_EQ(m6509_pc_bank_r(0), 7u);
    m6509_ind_bank_w(0, 0xF2);
    EXPECT_EQ(m.reg(M6509_IB), 2u);
    EXPECT_EQ(m.reg(M6509_PB), 7u);

    // Register 12: the next opcode from the new bank, the PC word's bank
    // half unchanged until a jump.
    m.poke(0xA0400, {0xA9, 0x5A, 0x4C, 0x00, 0x05});  // LDA #5A; JMP 0500
    m.poke(0x70400, {0xA9, 0x11});
    m.set(M6509_PB, 0x1A);
    EXPECT_EQ(m.reg(M6509_PB), 0x0Au);
    m.step();
    EXPECT_EQ(m.reg(M6502_A), 0x5Au);
    EXPECT_EQ(m.cpu->get_pc(), 0x70402u);
    m.step();
    EXPECT_EQ(m.cpu->get_pc(), 0xA0500u);

    // PC 0xFFFF in bank 5 steps to 0x0000 of bank 5.
    m6509_pc_bank_w(0, 5);
    m.poke(0x5FFFF, {0xEA});
    m.poke(0x50000, {0xE8});  // INX
    m.poke(0x60000, {0xCA});  // DEX
    m.cpu->set_pc(0xFFFF);
    m.step();
    EXPECT_EQ(m.cpu->get_pc(), 0x50000u);
    m.set(M6502_X, 0);
    m.step();
    EXPECT_EQ(m.reg(M6502_X), 1u);

    // Stack words come from page 0 of bank 0.
    m.cpu->set_sp(0xF0);
    m.poke16(0x000F0, 0xBEEF);
    m.poke16(0x000F2, 0x1234);
    EXPECT_EQ(m.reg(-2), 0xBEEFu);
    EXPECT_EQ(m.reg(-3), 0x1234u);

    // Missing buffers.
    m.set(M6502_A, 0x42);
    m.cpu->set_context(nullptr);
    EXPECT_EQ(m.reg(M6502_A), 0x42u);
    EXPECT_EQ(m.cpu->get_context(nullptr), sizeof(M6509Context));
}

TEST(M6509, TwoCpusKeepTheirRegistersThroughTheContextSwap) {
    M6509Machine m(3);
    std::vector<uint8_t> a(m.cpu->get_context(nullptr)), b(a.size());
    m.set(M6502_A, 0x11);
    m.cpu->get_context(a.data());
    m.set(M6502_A, 0x22);
    m.set(M6509_PB, 6);
    m.set(M6509_IB, 9);
    m.cpu->get_context(b.data());
    m.cpu->set_context(a.data());
    EXPECT_EQ(m.reg(M6502_A), 0x11u);
    EXPECT_EQ(m.reg(M6509_PB), 3u);
    EXPECT_EQ(m.reg(M6509_IB), 3u);
    m.cpu->set_context(b.data());
    EXPECT_EQ(m.reg(M6502_A), 0x22u);
    EXPECT_EQ(m.reg(M6509_PB), 6u);
    EXPECT_EQ(m.reg(M6509_IB), 9u);
}

TEST(M6509, StateSectionRoundTrips) {
    M6509Machine m(4);
    m.set(M6509_IB, 0xB);
    m.set(M6502_A, 0x12);
    m.cpu->set_sp(0xE7);
    m.cpu->set_pc(0x4321);
    StateFile* out = state_create_memory();
    m6509_cpu_state_save(out);
    std::string text = state_memory_text(out);
    state_close(out);
    EXPECT_NE(text.find("[m6509.0]"), std::string::npos) << text;

    M6509Machine fresh(1);
    StateFile* in = state_open_memory(text.data(), int32_t(text.size()));
    m6509_cpu_state_load(in);
    state_close(in);
    EXPECT_EQ(fresh.cpu->get_pc(), 0x44321u);
    EXPECT_EQ(fresh.reg(M6509_PB), 4u);
    EXPECT_EQ(fresh.reg(M6509_IB), 0xBu);
    EXPECT_EQ(fresh.reg(M6502_A), 0x12u);
    EXPECT_EQ(fresh.context().sp.d, 0x1E7u);
}

// A table of 64 bytes from bank 2 to bank 5: LDA (zp),Y with IB 2, then STA
// (zp),Y with IB 5, IB switched through its register at 0x0001 of the
// program bank (1).
TEST(M6509, CopiesATableBetweenBanks) {
    M6509Machine m(1);
    vt::M6502Emitter e(0x0400);
    e.lda_imm(0x00);
    e.sta_zp(0x40);
    e.lda_imm(0x30);
    e.sta_zp(0x41);  // the pointer: 0x3000
    e.ldy_imm(0x00);
    e.label("loop");
    e.lda_imm(2);
    e.sta_abs(0x0001);
    e.op8(0xB1, 0x40);  // LDA (40),Y
    e.op(0xAA);  // TAX
    e.lda_imm(5);
    e.sta_abs(0x0001);
    e.op(0x8A);  // TXA
    e.op8(0x91, 0x40);  // STA (40),Y
    e.iny();
    e.op8(0xC0, 64);  // CPY #64
    e.bne("loop");
    e.jmp_self();
    for (size_t i = 0; i < e.image().size(); i++) m.ram[0x10400 + i] = e.image()[i];
    for (int i = 0; i < 64; i++) m.ram[0x23000 + i] = uint8_t(i * 7 + 3);
    // Run before the first check: the previous PC may be left from another test.
    for (int i = 0; i < 100; i++) {
        m.run(1000);
        if (m.reg(REG_PREVIOUSPC) == (m.cpu->get_pc() & 0xFFFF)) break;
    }
    EXPECT_EQ(std::memcmp(m.ram + 0x53000, m.ram + 0x23000, 64), 0);
    EXPECT_EQ(m.ram[0x13000], 0) << "nothing in the program bank";
    EXPECT_EQ(m.reg(M6509_IB), 5u);
}

// The stack and vector program from bank 3, PB = IB = 3: its vectors come
// from bank 3, bank 0 being empty, and BRK and the interrupts leave D alone.
TEST(M6509, CallsBrkAndInterruptsFromABank) {
    M6509Machine m(3);
    m6502test::expect_vector_program(m, 0x30000, false);
    EXPECT_EQ(m.reg(M6509_PB), 3u);
}

}  // namespace

namespace {

void quit(int32_t) { quit_requested = 1; }

// Two M6509s under the run loop, each in bank 15 of its own memory after
// reset: a main loop counting at 0xF0010 on the CPU's own stack, and a
// vblank IRQ routine counting at 0xF0020 and storing S at 0xF0030.
TEST(M6509, TwoCpusUnderTheRunLoopKeepTheirRegisters) {
    vt::LoopMachine loop("m6509pair");
    const int32_t clocks[2] = {1000000, 1500000};
    const uint8_t stacks[2] = {0xEF, 0x7F};
    const ReadRange reads[] = {{0x00000, 0xFFFFF, MAP_RAM}, {}};
    const WriteRange writes[] = {{0x00000, 0xFFFFF, MAP_RAM}, {}};
    uint8_t* ram[2];
    for (int c = 0; c < 2; c++) {
        loop.desc.cpu[c].cpu_type = CPU_M6509;
        loop.desc.cpu[c].clock = clocks[c];
        loop.desc.cpu[c].read_map = reads;
        loop.desc.cpu[c].write_map = writes;
        loop.desc.cpu[c].vblank_interrupt = interrupt_gen_irq;
        loop.desc.cpu[c].vblank_interrupts_per_frame = 1;
        ASSERT_EQ(memory_region_create(c, 0x100000), 0);
        Machine->memory_region_type[c] = c == 0 ? MEMREGION_CPU1 : MEMREGION_CPU2;
        ram[c] = memory_region_base(c);
        vt::M6502Emitter e(0x0400);
        e.ldx_imm(stacks[c]);
        e.txs();
        e.cli();
        e.label("loop");
        e.op8(0xE6, 0x10);  // INC $10
        e.bne("loop");
        e.op8(0xE6, 0x11);  // INC $11
        e.jmp("loop");
        std::memcpy(ram[c] + 0xF0400, e.image().data(), e.image().size());
        vt::M6502Emitter irq(0x6000);
        irq.op8(0xE6, 0x20);  // INC $20
        irq.op(0xBA);         // TSX
        irq.op8(0x86, 0x30);  // STX $30
        irq.rti();
        std::memcpy(ram[c] + 0xF6000, irq.image().data(), irq.image().size());
        ram[c][0xFFFFC] = 0x00, ram[c][0xFFFFD] = 0x04;
        ram[c][0xFFFFE] = 0x00, ram[c][0xFFFFF] = 0x60;
    }
    ASSERT_NE(memory_system_init(), 0);
    cpu_interface_init();
    timer_arm_once(10.5 / 60, 0, quit);
    run_cpu_loop();
    for (int c = 0; c < 2; c++) {
        SCOPED_TRACE(c);
        EXPECT_EQ(ram[c][0xF0020], 10) << "one IRQ a frame";
        EXPECT_EQ(ram[c][0xF0030], uint8_t(stacks[c] - 3)) << "on the CPU's own stack";
        EXPECT_GT(ram[c][0xF0010] + 256 * ram[c][0xF0011], 1000) << "the main loop ran";
    }
}

}  // namespace

}  // namespace m6509_test
