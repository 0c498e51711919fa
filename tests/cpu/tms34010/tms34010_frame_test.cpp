// The frame: interrupts and their order, the NMI without a stack, the
// unassigned-opcode trap, reset and halt-on-reset, register access, the
// texts, and fetches from memory of every kind (a bank, the I/O registers,
// unmapped space).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/cpuexec.h"
#include "core/timer.h"
#include "support/loop_machine.h"
#include "tms34010_machine.h"

using namespace tmstest;

namespace {

// Raising the line with IE set and the source enabled takes the interrupt inside set_irq_line
// itself, before any instruction runs. The frame is 64 bits: the PC goes in at SP - 32 and the old
// status at SP - 64, so both are read against the SP saved before the call.
TEST(Tms34010Frame, IrqLine0JumpsThroughItsVectorAndStaysPendingWhenCleared) {
    TmsMachine m;
    m.vector(TMS34010_VECTOR_X1, 0x9000);
    m.put(0x9000, 0x0D60);  // EINT
    m.put(0x9010, SELF_LOOP);
    m.cpu->set_pc(ORIGIN);
    m.ctx().ioregs[TMS34010_INTENB] = TMS34010_INT_X1;
    tms34010_set_st(ST_IE | ST_C);
    const uint32_t sp = m.reg(TMS34010_SP);
    m.cpu->set_irq_line(0, 1);
    EXPECT_EQ(m.reg(TMS34010_PC), 0x9000u);
    EXPECT_EQ(acks, std::vector<int32_t>{0});
    EXPECT_EQ(m.reg(TMS34010_SP), sp - 64);
    EXPECT_EQ(m.long_at(sp - 32), ORIGIN);
    EXPECT_EQ(m.long_at(sp - 64), ST_IE | ST_C);
    // The handler starts with status 0x10, so IE and C are clear and the source, though still
    // pending, can't be taken again until IE is set.
    EXPECT_EQ(m.st(), 0x10u);
    m.cpu->set_irq_line(0, 0);
    EXPECT_EQ(m.ctx().ioregs[TMS34010_INTPEND], TMS34010_INT_X1);
    // EINT in the handler takes it again.
    EXPECT_EQ(m.run(1), 3);
    EXPECT_EQ(m.reg(TMS34010_PC), 0x9000u);
    EXPECT_EQ(m.reg(TMS34010_SP), sp - 128);
    // The second frame lies under the first: its PC is at sp - 64 - 32 and holds the address after
    // EINT, so the loop at 0x9010 has not run yet.
    EXPECT_EQ(m.long_at(sp - 96), 0x9010u);
    EXPECT_EQ(acks.size(), 2u);
}

// Loading a status with IE set is enough to take a pending, enabled source, so tms34010_set_st
// does here what EINT does in a program. Entering a handler clears IE, which is why it is set
// again before the next source.
TEST(Tms34010Frame, SourcesTakenInOrderAndOnlyWhenEnabled) {
    TmsMachine m;
    m.vector(TMS34010_VECTOR_HI, 0x9100);
    m.vector(TMS34010_VECTOR_X1, 0x9200);
    m.vector(TMS34010_VECTOR_X2, 0x9300);
    m.ctx().ioregs[TMS34010_INTENB] = TMS34010_INT_X1 | TMS34010_INT_HI;
    // IE clear: nothing is taken.
    m.cpu->internal_interrupt(TMS34010_INT_X1 | TMS34010_INT_HI | TMS34010_INT_X2);
    EXPECT_EQ(m.reg(TMS34010_PC), ORIGIN);
    tms34010_set_st(ST_IE);
    EXPECT_EQ(m.reg(TMS34010_PC), 0x9100u) << "HI before X1";
    // The acknowledge callback reports the external lines: HI adds nothing to the list, X1 adds 0
    // and X2 adds 1.
    EXPECT_TRUE(acks.empty());
    // X2 is pending but not enabled; X1 follows once HI is cleared.
    m.ctx().ioregs[TMS34010_INTPEND] &= uint16_t(~TMS34010_INT_HI);
    tms34010_set_st(ST_IE);
    EXPECT_EQ(m.reg(TMS34010_PC), 0x9200u);
    EXPECT_EQ(acks, std::vector<int32_t>{0});
    m.ctx().ioregs[TMS34010_INTPEND] = 0;
    m.ctx().ioregs[TMS34010_INTENB] = TMS34010_INT_X2;
    tms34010_set_st(ST_IE);
    m.cpu->set_irq_line(1, 1);
    EXPECT_EQ(m.reg(TMS34010_PC), 0x9300u);
    EXPECT_EQ(acks, (std::vector<int32_t>{0, 1}));
}

TEST(Tms34010Frame, NmiTakenWhateverIeWithOrWithoutTheStack) {
    TmsMachine m;
    m.vector(TMS34010_VECTOR_NMI, 0x9400);
    const uint32_t sp = m.reg(TMS34010_SP);
    m.ctx().ioregs[TMS34010_HSTCTLH] = 0x0200;
    m.cpu->internal_interrupt(TMS34010_INT_NMI);
    EXPECT_EQ(m.reg(TMS34010_PC), 0x9400u);
    EXPECT_EQ(m.reg(TMS34010_SP), sp) << "NMI mode pushes nothing";
    // Unlike X1, whose bit stays in INTPEND, the NMI has its pending bit cleared when it is taken.
    EXPECT_EQ(m.ctx().ioregs[TMS34010_INTPEND], 0);
    m.ctx().ioregs[TMS34010_HSTCTLH] = 0;
    m.cpu->internal_interrupt(TMS34010_INT_NMI);
    EXPECT_EQ(m.reg(TMS34010_SP), sp - 64);
    // The second NMI arrives while the PC is at 0x9400, so that is the return address in its
    // frame.
    EXPECT_EQ(m.long_at(sp - 32), 0x9400u);
}

TEST(Tms34010Frame, UnassignedOpcodeTrapsThroughItsVector) {
    TmsMachine m;
    m.vector(TMS34010_VECTOR_ILLEGAL, 0x9000);
    m.put(0x9000, 0x0300);
    const uint32_t sp = m.reg(TMS34010_SP);
    tms34010_set_st(ST_C | 0x05);
    for (uint16_t op : {0x0000, 0x0A00, 0x7123, 0xFE00, 0x0F10, 0xEA00}) {
        // A trap pushes 64 bits and loads a new status, so SP is put back before every opcode and
        // the status after it. The frames then all land at the same addresses, and the check after
        // the loop reads the last one.
        m.set(TMS34010_SP, sp);
        EXPECT_EQ(m.exec({op}), 16) << std::hex << op;
        EXPECT_EQ(m.reg(TMS34010_PC), 0x9000u);
        EXPECT_EQ(m.long_at(sp - 32), ORIGIN + 16);
        tms34010_set_st(ST_C | 0x05);
    }
    EXPECT_EQ(m.long_at(sp - 64), ST_C | 0x05);
}

TEST(Tms34010Frame, RegistersAfterResetAndStackEntries) {
    TmsMachine m;
    EXPECT_EQ(m.reg(TMS34010_ST), 0u) << "the copy, not the live status";
    EXPECT_EQ(m.st(), 0x10u);
    EXPECT_EQ(m.reg(TMS34010_PC), ORIGIN);
    m.set(TMS34010_ST, 0x1234);
    EXPECT_EQ(m.reg(TMS34010_ST), 0x1234u);
    EXPECT_EQ(m.st(), 0x10u);
    const uint32_t sp = m.reg(TMS34010_SP);
    m.put_long(sp, 0x11112222);
    m.put_long(sp + 32, 0x33334444);
    // Number -2 is the long at SP and -3 the one 32 bits above it; writes go to the same memory.
    // Numbers 0 and -1 read as 0.
    EXPECT_EQ(m.reg(-2), 0x11112222u);
    EXPECT_EQ(m.reg(-3), 0x33334444u);
    m.set(-3, 0x55);
    EXPECT_EQ(m.long_at(sp + 32), 0x55u);
    m.set_a(14, 7);
    m.set_b(14, 9);
    EXPECT_EQ(m.ctx().regs[tms34010_a(14)], 7);
    EXPECT_EQ(m.ctx().regs[tms34010_b(14)], 9);
    EXPECT_EQ(m.reg(0), 0u);
    EXPECT_EQ(m.reg(-1), 0u);
    // A15 and B15 are SP.
    m.set(TMS34010_SP, 0x1230);
    EXPECT_EQ(m.exec({0x4DE0}), 1);  // MOVE SP,A0
    EXPECT_EQ(m.a(0), 0x1230u);
    char text[16];
    EXPECT_EQ(m.cpu->disassemble(text, ORIGIN), 2);
    EXPECT_EQ(std::string(text), "$4DE0");
    EXPECT_EQ(m.cpu->disassemble(text, 0xC0000000), 2);
    EXPECT_EQ(std::string(text), "$0000") << "no handler is called";
    EXPECT_EQ(std::string(m.cpu->describe(nullptr, 14)), "A10:00000000");
    // In these text numbers A0 is 4 and B0 is 19, so A10 is 14 and B14 is 19 + 14.
    EXPECT_EQ(std::string(m.cpu->describe(nullptr, 19 + 14)), "B14:00000009");
    EXPECT_EQ(std::string(m.cpu->describe(nullptr, 4)), "A0 :00001230");
    TMS34010Context saved{};
    m.cpu->get_context(&saved);
    // A bit's column is 31 minus its number: bits 31, 29, 21, 11, 5, 2 and 0 are set here and give
    // the letters in columns 0, 2, 10, 20, 26, 29 and 31.
    saved.st = 0xA0200825;
    EXPECT_EQ(std::string(m.cpu->describe(&saved, CORE_TEXT_FLAGS)), "N.Z.......I.........E.....E..F.F");
    EXPECT_EQ(std::string(m.cpu->describe(nullptr, CORE_TEXT_NAME)), "TMS34010");
}

TEST(Tms34010Frame, HaltOnResetStartsAtTheVectorReadOnRelease) {
    TMS34010Config config{};
    config.halt_on_reset = 1;
    TmsMachine m(&config);
    EXPECT_EQ(m.ctx().ioregs[TMS34010_HSTCTLH], 0x8000);
    m.put(ORIGIN, 0x0300);
    EXPECT_EQ(m.run(100), 100) << "a halted CPU runs nothing";
    EXPECT_EQ(m.reg(TMS34010_PC), ORIGIN);
    // The vector changes while the CPU is halted. One NOP then ends at 0x9010; a start address
    // kept from the reset would end at ORIGIN + 16.
    m.vector(TMS34010_VECTOR_RESET, 0x9000);
    m.put(0x9000, 0x0300);
    tms34010_host_control_w(0, 3, 0x0000);
    EXPECT_EQ(m.run(1), 1);
    EXPECT_EQ(m.reg(TMS34010_PC), 0x9010u);
}

// Code in the vector page (a bank), then a jump into the I/O registers and
// one past every region: the words there run as whatever they read.
TEST(Tms34010Frame, FetchesFromBanksIoAndUnmappedSpace) {
    TmsMachine m;
    vt::Tms34010Emitter e(ORIGIN);
    e.movi(0x1234, vt::ra(1));
    e.w(0xC080).l(0xFFFFE000);  // JAUC
    vt::Tms34010Emitter bank(0xFFFFE000);
    bank.label("bank");
    bank.movi(0x77, vt::ra(2));
    bank.jrs(vt::CC_UC, "bank");
    e.copy_to(m.ram);
    // The bank code is written to the vector page directly.
    for (size_t i = 0; i < bank.words().size(); i++) {
        // Turns the bit address into an index in the page: 0xFFFFE000 >> 3 is byte 0x1FFFFC00,
        // less the page's first byte address. Words are stored low byte first.
        const uint32_t b = (0xFFFFE000u >> 3) - TOP_PAGE + uint32_t(2 * i);
        vector_page[b] = uint8_t(bank.words()[i]);
        vector_page[b + 1] = uint8_t(bank.words()[i] >> 8);
    }
    m.cpu->set_pc(ORIGIN);
    // MOVI takes 2 cycles, JAUC 3 and the MOVI in the bank 2, so the run stops before the jump
    // back, 32 bits into the bank.
    m.run(2 + 3 + 2);
    EXPECT_EQ(m.a(1), 0x1234u);
    EXPECT_EQ(m.a(2), 0x77u);
    EXPECT_EQ(m.reg(TMS34010_PC), 0xFFFFE020u);

    m.vector(TMS34010_VECTOR_ILLEGAL, 0x9000);
    m.put(0x9000, SELF_LOOP);
    // Nothing is asserted about the result; passing means that each run returns. Two of the
    // targets are not word-aligned, and 0xFFFFFFF8 is 8 bits short of the end of the address
    // space. Unassigned words end in the loop at 0x9000.
    for (uint32_t target : {0xC0000000u, 0xC0000008u, 0x40000000u, 0x00080000u, 0xFFFFFFF8u}) {
        m.cpu->set_pc(target);
        m.run(200);
        SUCCEED() << std::hex << target;
    }
}

// Through the run loop: a zero vector halts the CPU after one trap.
TEST(Tms34010Frame, UnassignedOpcodeWithZeroVectorHalts) {
    tms34010_forget_tables();
    vt::LoopMachine loop{"tmshalt"};
    loop.desc.cpu[0] = {CPU_TMS34010, 50000000, read_map, write_map};
    ASSERT_EQ(memory_region_create(0, RAM_BYTES), 0);
    Machine->memory_region_type[0] = MEMREGION_CPU1;
    uint8_t* ram = memory_region_base(0);
    std::memset(ram, 0, RAM_BYTES);
    // This makes the unassigned-opcode vector zero, the case wanted here, so the reset vector has
    // to be written after it.
    std::memset(vector_page, 0, sizeof vector_page);
    TmsMachine::vector(TMS34010_VECTOR_RESET, ORIGIN);
    // MOVI 0x38000,SP; SETC; then an unassigned opcode.
    const uint16_t code[] = {0x09EF, 0x8000, 0x0003, 0x0DE0, 0x0400};
    for (size_t i = 0; i < 5; i++) {
        ram[(ORIGIN >> 3) + 2 * i] = uint8_t(code[i]);
        ram[(ORIGIN >> 3) + 2 * i + 1] = uint8_t(code[i] >> 8);
    }
    cpu_interface_init();
    ASSERT_TRUE(memory_system_init());
    set_memory_bank(1, vector_page);
    // Nothing in the program ends the run loop, so a timer asks it to quit.
    timer_arm_once(2.5 / 60, 0, [](int32_t) { quit_requested = 1; });
    run_cpu_loop();
    EXPECT_TRUE(timer_cpu_is_suspended(0, SUSPEND_HALTED));
    const uint32_t sp = 0x38000;
    EXPECT_EQ(tms34010_cpu_get_sp(), sp - 64);
    auto long_at = [&](uint32_t bit) {
        const uint32_t b = bit >> 3;
        return uint32_t(ram[b] | (ram[b + 1] << 8) | (ram[b + 2] << 16) | (uint32_t(ram[b + 3]) << 24));
    };
    // MOVI is three words, SETC one and the unassigned opcode one, so the pushed PC is five words
    // on. SP lies just one frame below 0x38000, so the trap was taken once.
    EXPECT_EQ(long_at(sp - 32), ORIGIN + 5 * 16);
    EXPECT_EQ(long_at(sp - 64), ST_C | 0x10);
    EXPECT_EQ(tms34010_cpu_get_pc(), 0u);
}

}  // namespace
