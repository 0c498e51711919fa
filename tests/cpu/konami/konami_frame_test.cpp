// The Konami CPU frame: reset, the NMI, FIRQ and IRQ entries and when they
// are taken, the interrupt-cycle account, register access, context swap, the
// information texts, the state section and SETLINES with a board's bank hook.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/state.h"
#include "konami_machine.h"

using namespace konamitest;

namespace {

// Drives one CPU from outside and checks what a scheduler, a board or a debugger would see of it.
// Each test builds a machine, puts opcode bytes, registers or line states in place, then runs
// single instructions or whole slices and reads back registers, stack bytes and cycle counts. The
// stack shows how much an interrupt entry saved, and the PC shows which vector it took. The
// machine's constructor empties the shared access and acknowledge lists and clears the SETLINES
// hook, so a test has to install its own hook or watch its own lists after building the machine.
constexpr uint16_t NMI_AT = 0x2000, FIRQ_AT = 0x2100, IRQ_AT = 0x2200;

// NOPs everywhere below 0x7000, the interrupt vectors set, S at 0x8000.
struct Rig : KonamiMachine {
    Rig() {
        // The fill stops just below the recorded window at 0x7000, so stray fetches under it run
        // as 2-cycle NOPs and the window bytes keep their values.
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
    // The vector is changed after construction, so PC can only become 0x4321 if this reset reads
    // it anew.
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
    // S already holds 0x8000 from the rig, but only through a register write, so this edge is
    // recorded and not taken. It is not remembered for later either.
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.reg(rPC), 0x1000u);
    EXPECT_EQ(m.reg(KONAMI_NMI_STATE), 1u);
    m.step();
    // Dropping and raising the line makes a real edge, so the unchanged PC below is due to the NMI
    // still being unarmed and not to a missing edge.
    m.cpu->set_nmi_line(0);
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.reg(rPC), 0x1002u) << "a transfer into S does not arm the NMI";
    m.step();
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.reg(rPC), 0x1005u) << "no edge: the state was already 1";
    m.cpu->set_nmi_line(0);
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.reg(rPC), NMI_AT);
    // Twelve bytes are stacked, CC, A, B, DP, X, Y, U and PC: 0x8000 - 12 = 0x7FF4. The CC byte is
    // 0x50 from reset, plus N 0x08 from the LDS, plus E 0x80, giving 0xD8.
    EXPECT_EQ(m.reg(rS), 0x7FF4u);
    EXPECT_EQ(m.ram[0x7FF4], 0xD8) << "entire state with E (N from LDS)";
    EXPECT_EQ(m.peek16(0x7FFE), 0x1005);
    EXPECT_EQ(m.reg(rCC) & 0xD0u, 0xD0u);
    // The acknowledge callback belongs to the IRQ and FIRQ lines; an NMI entry does not call it.
    EXPECT_TRUE(acknowledged.empty());
    EXPECT_EQ(m.run(1), 19 + 2) << "charged to the next slice";
    m.cpu->set_nmi_line(2);
    EXPECT_EQ(m.reg(rS), 0x7FE8u) << "1 to 2 is another edge";
    m.cpu->set_nmi_line(0);
    EXPECT_EQ(m.reg(rS), 0x7FE8u);
}

TEST(KonamiInterrupts, LeasArmsTheNmi) {
    Rig m;
    // S keeps its value 0x8000 here, so it is the execution of LEAS that arms the NMI, not a
    // change of S.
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
    // The 19 cycles owed take the budget from 10 to -9, one 2-cycle NOP still runs and leaves -11,
    // so the slice reports 21. The account is then emptied, so the next slice is not charged
    // again.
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
    // Clears both masks while both lines are up, and sets E so that the check of the stacked byte
    // proves the FIRQ entry clears it. Only CC and PC are saved: 0x8000 - 3 = 0x7FFD.
    m.set(rCC, 0x80);
    EXPECT_EQ(m.reg(rPC), FIRQ_AT);
    EXPECT_EQ(m.reg(rS), 0x7FFDu);
    EXPECT_EQ(m.ram[0x7FFD], 0x00) << "E clear in the stacked CC";
    EXPECT_EQ(m.peek16(0x7FFE), 0x1000);
    // The FIRQ entry sets both F and I, which is what keeps the waiting IRQ out of the handler.
    EXPECT_EQ(m.reg(rCC), 0x50u);
    EXPECT_EQ(acknowledged, std::vector<int32_t>{1});
    EXPECT_EQ(m.context().extra_cycles, 10);
    // The IRQ waits for a check with I clear: RTI back to I clear takes it.
    m.load(FIRQ_AT, {0x9F});
    // RTI pulls CC 0x00, which unmasks both lines, and the check made there finds the FIRQ first.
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
    // PULS costs 5 plus 1 for the byte pulled. The pulled 0x00 replaces CC 0x50 and lets in the
    // waiting IRQ, which adds 19.
    EXPECT_EQ(m.step(), 5 + 1 + 19);
    EXPECT_EQ(m.reg(rPC), IRQ_AT);
}

TEST(KonamiInterrupts, NullCallbackAndUnknownLines) {
    Rig m;
    m.cpu->set_irq_callback(nullptr);
    m.set(rCC, 0x00);
    m.cpu->set_irq_line(KONAMI_FIRQ_LINE, 1);
    EXPECT_EQ(m.reg(rPC), FIRQ_AT);
    // Snapshots of the whole context are compared, so a line number outside 0 and 1 must leave
    // even the cycle account and line states untouched.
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
    // Register numbers -2 and -3 address words on the stack: the word at S and the one at S + 2,
    // so the write through -3 lands at 0x8002.
    EXPECT_EQ(m.reg(-2), 0x1234u);
    EXPECT_EQ(m.reg(-3), 0x5678u);
    m.set(-3, 0xABCD);
    EXPECT_EQ(m.peek16(0x8002), 0xABCD);
    // A word at S = 0xFFFF would run past the end of memory. It reads as 0 and a write to it is
    // dropped, without wrapping to address 0.
    m.set(rS, 0xFFFF);
    m.ram[0x0000] = 0x99;
    EXPECT_EQ(m.reg(-2), 0u);
    m.set(-2, 0x1111);
    EXPECT_EQ(m.ram[0xFFFF], 0x00) << "unchanged (reset vector low byte)";
    EXPECT_EQ(m.ram[0x0000], 0x99);
    m.step();
    EXPECT_EQ(m.reg(REG_PREVIOUSPC), 0x1000u);
    // Numbers 0 and 13 lie just outside the register numbers 1 to 12 and read as 0.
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
    // The context arrives with a raised line and clear masks, so set_context itself enters the
    // interrupt, without waiting for an instruction.
    c.irq_state[KONAMI_IRQ_LINE] = 1;
    c.cc = 0x00;
    m.cpu->set_context(&c);
    EXPECT_EQ(m.reg(rPC), IRQ_AT);
    // Both masks go on before the FIRQ line is raised, so the entry can be pinned to the next CC
    // write, which clears F alone.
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
    // Fourteen further answers after the first make fifteen, so the ring of 16 has not yet come
    // round to it.
    for (int k = 0; k < 14; k++) m.cpu->describe(nullptr, 0);
    EXPECT_STREQ(first, "X:BEEF");
    char text[16];
    m.ram[0x1000] = 0xB4;
    // The text for 0xB4 is the plain byte in hex, with a length of 1.
    EXPECT_EQ(m.cpu->disassemble(text, 0x1000), 1);
    EXPECT_STREQ(text, "$B4");
}

TEST(KonamiFrame, RowFields) {
    const CpuCoreOps& row = *cpu_type_table[CPU_KONAMI];
    EXPECT_EQ(row.cpu_type, CPU_KONAMI);
    // The row must point at the very counter the core runs down, since callers reach the remaining
    // cycles through this pointer.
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
    // The text is copied into a string of its own before the file is closed, and the load below
    // reads from that copy.
    std::string text = state_memory_text(out);
    state_close(out);
    EXPECT_NE(text.find("[konami.0]"), std::string::npos);
    EXPECT_NE(text.find("PC=4321"), std::string::npos);

    // Moves the state away from what was saved, PC and DP by the reset and U, X and the FIRQ line
    // by hand, so that the load has to bring them back. A is kept by the reset, which is why it
    // still reads 0x77.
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
// Records the whole byte but selects the bank by bit 0 alone: 0x01 maps offset 0x2000 of the
// region and 0x80 maps offset 0.
void switch_bank(int32_t lines) {
    lines_seen.push_back(lines);
    set_memory_bank(1, bank_rom + 0x2000 * (lines & 1));
}

// The bank entry precedes the full-range RAM entry so that it wins for 0x6000-0x7FFF, and the
// empty entry ends the list.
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
    // The hook goes in after the machine is built because the constructor clears it.
    konami_setlines_callback = switch_bank;
    EXPECT_EQ(m.reg(rPC), 0x6000u);
    // The first step fetches 0x38 0x01 from bank 0 and the hook maps bank 1. The second step
    // fetches at 0x6002 and finds 0x10 0x22; bytes kept from the old bank would have loaded 0x11.
    m.step();
    m.step();
    EXPECT_EQ(m.reg(rA), 0x22u) << "the next fetch comes from the new bank";
    EXPECT_EQ(lines_seen, std::vector<int32_t>{1});
    // Through a postbyte: the byte read at the address goes to the hook.
    m.ram[0x4000] = 0x80;
    // Loading also moves PC, here from 0x6004 to 0x1000. The byte 0x80 maps bank 0 again, which
    // does not disturb this code because it runs from RAM.
    m.load(0x1000, {0x39, 0x07, 0x40, 0x00});
    m.step();
    EXPECT_EQ(lines_seen, (std::vector<int32_t>{1, 0x80}));
    // Exit drops the hook, so a board's function does not stay attached to the core.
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
    // The postbyte form reads its operand at X, the immediate form takes 0x55 from the code, so
    // the window sees a single read. Neither form touches the flags.
    EXPECT_EQ(accesses, (std::vector<Access>{{0x7003, 'r', 0x00}}));
    EXPECT_EQ(m.reg(rCC), 0x05u);
    EXPECT_EQ(m.reg(rPC), 0x1004u);
}

}  // namespace
