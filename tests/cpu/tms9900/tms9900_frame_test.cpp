// The frame of the three builds: reset, the interrupt inputs and their
// acceptance, the TMS9980A's interrupt code and bus, the TMS9995's on-chip
// hardware, and the instructions whose behaviour depends on the frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/cpuintrf.h"
#include "tms9900_machine.h"

using namespace t99test;
using namespace vt;

namespace {
constexpr uint16_t JMP_NEXT = 0x1000;  // a jump to the next word

Tms9995Context ctx9995(const T99Machine& m) {
    Tms9995Context c{};
    m.cpu->get_context(&c);
    return c;
}
}  // namespace

TEST(Tms9900Frame, ResetSwitchesThroughVectorZeroOnEachBuild) {
    for (uint32_t type : {CPU_TMS9900, CPU_TMS9995}) {
        T99Machine m(type, 0x83E1, 0x0101);
        m.set(TMS9900_WP, 0x1234), m.set(TMS9900_PC, 0x5678), m.set(TMS9900_STATUS, 0);
        m.cpu->reset(nullptr);
        EXPECT_EQ(m.wp(), 0x83E0) << type;
        EXPECT_EQ(m.pc(), 0x0100) << type;
        EXPECT_EQ(m.st(), 0) << type;
        EXPECT_EQ(m.peek16(0x83FA), 0x1234) << type;
        EXPECT_EQ(m.peek16(0x83FC), 0x5678) << type;
        EXPECT_EQ(m.peek16(0x83FE), 0) << type;
    }
}

TEST(Tms9900Frame, LevelInputIsTakenWhenTheMaskAllows) {
    T99Machine m;
    m.poke16(0x000C, 0x8400), m.poke16(0x000E, 0x0200);
    auto e = m.at(0x0100);
    e.limi(2), e.word(JMP_NEXT), e.limi(3), e.word(JMP_NEXT);
    m.step();
    ack_value = 3;
    m.cpu->set_irq_line(0, 1);
    m.step();  // JMP with mask 2: nothing
    EXPECT_EQ(m.pc(), 0x0106);
    EXPECT_EQ(m.step(), 16 + 22);  // LIMI 3, then the switch
    EXPECT_EQ(m.pc(), 0x0200);
    EXPECT_EQ(m.wp(), 0x8400);
    EXPECT_EQ(m.st() & 15, 2);
    EXPECT_EQ(m.r(14), 0x010A);
}

TEST(Tms9900Frame, LevelZeroRepeatsAfterEveryInstruction) {
    T99Machine m;
    m.at(0x0100).word(JMP_NEXT);
    ack_value = 0;
    m.cpu->set_irq_line(0, 1);
    for (int i = 0; i < 3; i++) {
        m.step();
        EXPECT_EQ(m.pc(), 0x0100);
        EXPECT_EQ(m.r(14), 0x0102);
        EXPECT_EQ(m.st() & 15, 0);
    }
}

TEST(Tms9900Frame, InstructionAfterBlwpOrXopRunsBeforeAnInterruptButNotBeforeLoad) {
    for (bool xop : {false, true}) {
        for (bool load : {false, true}) {
            T99Machine m;
            m.poke16(0x0004, 0x8500), m.poke16(0x0006, 0x0500);  // level 1
            m.poke16(0xFFFC, 0x8600), m.poke16(0xFFFE, 0x0600);  // LOAD
            m.poke16(0x0300, 0x8400), m.poke16(0x0302, 0x0400);  // BLWP vector
            m.poke16(0x0040, 0x8400), m.poke16(0x0042, 0x0400);  // XOP 0
            auto e = m.at(0x0100);
            e.limi(2);
            if (xop) e.xop(R(1), 0);
            else e.blwp(SYM(0x0300));
            m.at(0x0400).word(JMP_NEXT);
            m.step();
            ack_value = 1;
            if (load) m.cpu->set_nmi_line(1);
            else m.cpu->set_irq_line(0, 1);
            m.step();
            EXPECT_EQ(m.pc(), load ? 0x0600 : 0x0400) << xop << load;
            if (load) continue;
            m.step();
            EXPECT_EQ(m.pc(), 0x0500) << xop;
            EXPECT_EQ(m.r(14), 0x0402) << xop;
        }
    }
}

// Two CPUs on the one core: the hold-off after a BLWP belongs to the CPU
// that ran it, not to an idle CPU swapped in next.
TEST(Tms9900Frame, IdleCpuSwappedInAfterAnotherCpusBlwpTakesItsInterrupt) {
    T99Machine m;
    m.poke16(0x0004, 0x8500), m.poke16(0x0006, 0x0500);  // level 1
    m.poke16(0x0300, 0x8400), m.poke16(0x0302, 0x0200);  // BLWP vector: back to the BLWP
    auto e = m.at(0x0100);
    e.limi(2), e.idle();
    m.at(0x0200).blwp(SYM(0x0300));
    m.at(0x0500).word(JMP_NEXT);
    m.step(), m.step();
    Tms9900Context idle_cpu{}, other{};
    m.cpu->get_context(&idle_cpu);
    m.cpu->reset(nullptr);
    m.set(TMS9900_PC, 0x0200);
    m.step();
    m.cpu->get_context(&other);
    m.cpu->set_context(&idle_cpu);
    ack_value = 1;
    m.cpu->set_irq_line(0, 1);
    m.step();
    EXPECT_EQ(m.pc(), 0x0500);
    EXPECT_EQ(m.wp(), 0x8500);
}

TEST(Tms9900Frame, MaskLoweredBehindTheCoresBackLogsAndDropsTheRequest) {
    T99Machine m;
    auto e = m.at(0x0100);
    e.limi(3), e.word(JMP_NEXT), e.limi(3), e.word(JMP_NEXT);
    m.step();
    ack_value = 3;
    m.cpu->set_irq_line(0, 1);
    m.set(TMS9900_STATUS, 0);
    m.step();
    EXPECT_EQ(m.pc(), 0x0106);  // not taken
    m.step();                   // LIMI 3 re-evaluates: taken now
    EXPECT_NE(m.pc(), 0x010A);
}

TEST(Tms9900Frame, DescribeFlagsAndNames) {
    T99Machine m;
    m.set(TMS9900_STATUS, 0xA00F);
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_FLAGS), "L.E.........IIII");
    EXPECT_STREQ(cpu_type_table[CPU_TMS9980]->describe(nullptr, CORE_TEXT_NAME), "TMS9980A/TMS9981");
    EXPECT_STREQ(cpu_type_table[CPU_TMS9995]->describe(nullptr, CORE_TEXT_FAMILY), "Texas Instruments 9900");
    EXPECT_EQ(m.cpu->get_context(nullptr), sizeof(Tms9900Context));
}

TEST(Tms9900Frame, RtwpWithOddPcFetchesTheEvenWord) {
    T99Machine m;
    m.at(0x0100).rtwp();
    m.set_r(13, 0x8300), m.set_r(14, 0x0201), m.set_r(15, 0);
    m.at(0x0200).li(1, 0x5555);
    m.step();
    EXPECT_EQ(m.pc(), 0x0201);
    m.step();
    EXPECT_EQ(m.r(1), 0x5555);
}

TEST(Tms9900Frame, SelfExecutingXEndsTheSliceOnBudget) {
    for (uint32_t type : {CPU_TMS9900, CPU_TMS9980, CPU_TMS9995}) {
        for (bool symbolic : {false, true}) {
            T99Machine m(type, 0x3E00, 0x0100);
            if (symbolic) m.at(0x0100).x(SYM(0x0200)), m.poke16(0x0200, 0x0480);  // X @0x0200 -> X R0
            else m.at(0x0100).x(R(0));
            m.set_r(0, 0x0480);  // X R0
            int32_t ran = m.run(500);
            EXPECT_GE(ran, 500) << type;
            EXPECT_EQ(m.pc(), 0x0100) << type << symbolic;
        }
    }
}

// TMS9980A.

TEST(Tms9980Frame, InterruptCodes) {
    T99Machine m(CPU_TMS9980, 0x3E00, 0x0100);
    m.poke16(0x0010, 0x3D00), m.poke16(0x0012, 0x0500);  // level 4
    m.poke16(0x3FFC, 0x3C00), m.poke16(0x3FFE, 0x0600);  // LOAD
    m.at(0x0100).limi(4);
    m.at(0x0500).word(JMP_NEXT);
    m.at(0x0600).word(JMP_NEXT);
    m.step();
    ack_value = 6;
    m.cpu->set_irq_line(0, 1);
    m.step();
    EXPECT_EQ(m.pc(), 0x0500);
    EXPECT_EQ(m.st() & 15, 3);

    ack_value = 2;
    m.cpu->set_irq_line(0, 1);
    for (int i = 0; i < 2; i++) {
        m.step();
        EXPECT_EQ(m.pc(), 0x0600);
    }
    EXPECT_EQ(m.r(14), 0x0602);
    m.cpu->set_irq_line(0, 0);
    m.step();
    EXPECT_EQ(m.pc(), 0x0602);

    ack_value = 0;
    m.cpu->set_irq_line(0, 1);  // reset inside the call
    EXPECT_EQ(m.pc(), 0x0100);
    EXPECT_EQ(m.wp(), 0x3E00);
}

TEST(Tms9980Frame, CruWrapsAndExternalInstructionsReachTheirPorts) {
    T99Machine m(CPU_TMS9980, 0x3E00, 0x0100);
    auto e = m.at(0x0100);
    e.li(12, 0x1000), e.jump(0x1D00, 0), e.ckof(), e.idle();
    m.run(1);
    m.run(1);
    ASSERT_EQ(port_writes.size(), 1u);
    EXPECT_EQ(port_writes[0], std::make_pair(0u, 1u));  // bit 0x800 wraps to 0
    m.run(1);
    EXPECT_EQ(port_writes.back(), std::make_pair(0x1000u, 1u));
    port_writes.clear();
    m.run(20);  // IDLE (12 + 2 for the fetch), then idle steps of 2 cycles
    ASSERT_EQ(port_writes.size(), 4u);
    for (auto& w : port_writes) EXPECT_EQ(w, std::make_pair(0x1000u, 0u));
}

TEST(Tms9980Frame, DisassemblyChargesNothing) {
    T99Machine m(CPU_TMS9980, 0x3E00, 0x0100);
    m.at(0x0100).li(1, 2);
    tms9980a_icount = 100;
    char text[16];
    EXPECT_EQ(m.cpu->disassemble(text, 0x0100), 2);
    EXPECT_STREQ(text, "$0201");
    EXPECT_EQ(tms9980a_icount, 100);
}

TEST(Tms9980Frame, ByteWriteMovesTheWholeWordAndChargesTwoPerAccess) {
    T99Machine m(CPU_TMS9980, 0x3E00, 0x0100);
    m.at(0x0100).movb(R(1), SYM(0x0201));
    m.set_r(1, 0xAB00);
    m.poke16(0x0200, 0x1234);
    // MOV cost 14, symbolic 8; accesses: opcode, address word, R1, read D, write D.
    EXPECT_EQ(m.step(), 14 + 8 + 5 * 2);
    EXPECT_EQ(m.peek16(0x0200), 0x12AB);
}

// TMS9995.

TEST(Tms9995Frame, Int1LatchesOnceAndIsTakenAfterAFall) {
    T99Machine m(CPU_TMS9995);
    m.poke16(0x0004, 0x8400), m.poke16(0x0006, 0x0400);
    m.at(0x0100).limi(1);
    m.cpu->set_irq_line(0, 1);
    m.cpu->set_irq_line(0, 1);
    m.cpu->set_irq_line(0, 0);
    EXPECT_EQ(ctx9995(m).request_latch, 2);
    EXPECT_EQ(ctx9995(m).flag_register & 4, 4);
    m.step();
    EXPECT_EQ(m.pc(), 0x0400);
    EXPECT_EQ(acks, std::vector<int32_t>{0});
    EXPECT_EQ(ctx9995(m).flag_register & 4, 0);
    EXPECT_EQ(ctx9995(m).request_latch, 0);
}

TEST(Tms9995Frame, DecrementerLoadsAndCountsEvents) {
    T99Machine m(CPU_TMS9995);
    auto e = m.at(0x0100);
    e.li(1, 0x1200), e.movb(R(1), SYM(0xFFFB));
    e.li(2, 2), e.mov(R(2), SYM(0xFFFA));
    e.li(12, 0x1EE0), e.li(3, 0x0300), e.ldcr(R(3), 2);  // event mode, enabled (byte operand: high byte)
    for (int i = 0; i < 2; i++) m.step();
    EXPECT_EQ(ctx9995(m).dec_reload, 0x1212);
    for (int i = 0; i < 5; i++) m.step();
    EXPECT_EQ(ctx9995(m).flag_register & 3, 3);
    m.cpu->set_irq_line(1, 1), m.cpu->set_irq_line(1, 0);
    EXPECT_EQ(ctx9995(m).request_latch, 0);
    EXPECT_EQ(ctx9995(m).dec_count, 1);
    m.cpu->set_irq_line(1, 1);
    EXPECT_EQ(ctx9995(m).request_latch, 8);  // level 3, no INT4 latch
    EXPECT_EQ(ctx9995(m).dec_count, 2);
}

TEST(Tms9995Frame, OnChipRamEndsAt0xF0FB) {
    T99Machine m(CPU_TMS9995);
    auto e = m.at(0x0100);
    e.li(1, 0xBEEF), e.mov(R(1), SYM(0xF0FC)), e.mov(R(1), SYM(0xFFFE)), e.mov(R(1), SYM(0xF0FA));
    for (int i = 0; i < 4; i++) m.step();
    EXPECT_EQ(m.peek16(0xF0FC), 0xBEEF);
    EXPECT_EQ(m.peek16(0xFFFE), 0);
    EXPECT_EQ(m.peek16(0xF0FA), 0);
    auto c = ctx9995(m);
    EXPECT_EQ(c.onchip_ram[0xFE], 0xBE);
    EXPECT_EQ(c.onchip_ram[0xFB], 0xEF);
}

// Registers of a workspace that crosses the end of the on-chip RAM go on and
// off chip each on its own side; a handler that maps the workspace's RAM
// away in the middle of a slice sends the next register write to the new
// handler.
namespace {
std::vector<std::pair<uint32_t, uint32_t>> ws_writes;
void ws_w(uint32_t offset, uint32_t data) { ws_writes.push_back({offset, data}); }
void remap_w(uint32_t, uint32_t) { install_new_write_handler(0, 0x3E00, 0x3E1F, ws_w); }
}  // namespace

TEST(Tms9995Frame, WorkspaceRegistersFollowTheMemoryMap) {
    {
        T99Machine m(CPU_TMS9995, 0xF0F0);
        auto e = m.at(0x0100);
        e.li(5, 0x1111), e.li(6, 0x2222), e.a(R(5), R(6));
        for (int i = 0; i < 3; i++) m.step();
        auto c = ctx9995(m);
        EXPECT_EQ((c.onchip_ram[0xFA] << 8) | c.onchip_ram[0xFB], 0x1111);
        EXPECT_EQ(m.peek16(0xF0FC), 0x3333);
    }
    T99Machine m(CPU_TMS9995, 0x3E00);
    install_new_write_handler(0, 0x8000, 0x8001, remap_w);
    ws_writes.clear();
    auto e = m.at(0x0100);
    e.li(1, 0x1234), e.mov(R(1), SYM(0x8000)), e.li(2, 0x5678), e.idle();
    m.run(200);
    EXPECT_EQ(m.peek16(0x3E02), 0x1234);
    EXPECT_EQ(m.peek16(0x3E04), 0);
    const std::vector<std::pair<uint32_t, uint32_t>> expected = {{4, 0x56}, {5, 0x78}};
    EXPECT_EQ(ws_writes, expected);
}

TEST(Tms9995Frame, TrapSetsMidWhichStcrShowsInBit5) {
    T99Machine m(CPU_TMS9995);
    m.poke16(0x0008, 0x8400), m.poke16(0x000A, 0x0400);
    m.at(0x0100).word(0x0000);  // undefined: trap
    auto e = m.at(0x0400);
    e.li(12, 0x1FD0), e.stcr(R(1), 8);
    m.step();
    EXPECT_EQ(m.pc(), 0x0400);
    EXPECT_EQ(m.st() & 0x01FF, 1);
    m.step(), m.step();
    EXPECT_EQ(m.r(1), 0x2000);
}

// LST loads the whole status: its P bit is what STST and JOP see next, and a
// mask it raises lets in a request that was waiting for it.
TEST(Tms9995Frame, LstLoadsParityAndOpensTheMask) {
    {
        T99Machine m(CPU_TMS9995);
        auto e = m.at(0x0100);
        e.li(1, 0x0400), e.word(0x0081), e.stst(2), e.jump(0x1C00, 1);  // LST R1, STST R2, JOP +1
        for (int i = 0; i < 4; i++) m.step();
        EXPECT_EQ(m.r(2), 0x0400);
        EXPECT_EQ(m.pc(), 0x010C);  // JOP taken
    }
    T99Machine m(CPU_TMS9995);
    m.poke16(0x0004, 0x8400), m.poke16(0x0006, 0x0400);
    auto e = m.at(0x0100);
    e.li(1, 0x0001), e.word(0x0081), e.word(JMP_NEXT);
    m.cpu->set_irq_line(0, 1);  // INT1 latched under mask 0
    m.step();
    EXPECT_EQ(m.pc(), 0x0104);
    m.step();
    EXPECT_EQ(m.pc(), 0x0400);
    EXPECT_EQ(m.r(14), 0x0106);
}

TEST(Tms9995Frame, OverflowInterruptSwitchesThroughVector8) {
    T99Machine m(CPU_TMS9995);
    m.poke16(0x0008, 0x8400), m.poke16(0x000A, 0x0400);
    auto e = m.at(0x0100);
    e.li(1, 0x0022), e.word(0x0081), e.li(2, 0x7FFF), e.ai(2, 1);  // LST R1: enable, mask 2
    for (int i = 0; i < 4; i++) m.step();
    EXPECT_EQ(m.pc(), 0x0400);
    EXPECT_EQ(m.st() & 0x01FF, 1);
}
