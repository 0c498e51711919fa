// The CPU-type table, its identity check and the CPU accessors.
#include <cstring>

#include "fixture.h"

namespace {

using CpuInterfaceTest = ClockworkTest;

// The fixture's fatal hook throws, so a row whose recorded type is wrong would surface here as an
// exception. A sample of rows is then compared value by value, and the last loop makes a lighter
// check over the whole table except the two stubbed types.
TEST_F(CpuInterfaceTest, EveryRowCarriesItsOwnTypeAndData) {
    // The real table (stub rows aside) passes the identity check.
    EXPECT_NO_THROW(cpu_interface_init());
    // Rows are filled by position, so a new field has to go in at the same place in each row
    // below. a1, a2 and amin are held against abits1, abits2 and abits_min.
    struct Row {
        uint32_t type;
        const char* name;
        int32_t bits;
        uint32_t mask;
        int32_t shift, big_endian, align, max_inst, irq_lines, vector, no_int, irq, nmi, a1, a2, amin;
    };
    // mask is as many one bits as bits says: 20 gives 0xFFFFF, 11 gives 0x7FF. a1 + a2 + amin
    // often equals bits too (68000: 15 + 8 + 1 = 24), but for M6805, PDP1 and ADSP2100 the sum is
    // 16 against 11, 18 and 14, so one can't be worked out from the other.
    const Row rows[] = {
        {CPU_DUMMY, "Dummy", 16, 0xFFFF, 0, 0, 1, 1, 1, 0, 0, -1, -1, 12, 4, 0},
        {CPU_Z80, "Z80", 16, 0xFFFF, 0, 0, 1, 4, 1, 255, -1, -1000, -2, 12, 4, 0},
        {CPU_8085A, "8085A", 16, 0xFFFF, 0, 0, 1, 3, 4, 255, 0, 255, 1, 12, 4, 0},
        {CPU_M6509, "M6509", 20, 0xFFFFF, 0, 0, 1, 3, 1, 0, 0, 1, 2, 12, 8, 0},
        {CPU_H6280, "HuC6280", 21, 0x1FFFFF, 0, 0, 1, 3, 3, 0, 0, -1, 1, 13, 8, 0},
        {CPU_V33, "V33", 20, 0xFFFFF, 0, 0, 1, 5, 1, 0, 0, -1000, 2, 12, 8, 0},
        {CPU_M6805, "M6805", 11, 0x7FF, 0, 1, 1, 3, 1, 0, 0, 1, -1, 12, 4, 0},
        {CPU_HD63705, "HD63705", 16, 0xFFFF, 0, 1, 1, 3, 8, 0, 0, 1, -1, 12, 4, 0},
        {CPU_M68000, "68000", 24, 0xFFFFFF, 0, 1, 2, 10, 8, -1, 0, -1, -1, 15, 8, 1},
        {CPU_T11, "T11", 16, 0xFFFF, 0, 0, 2, 6, 4, 0, -1, -1, -1, 12, 3, 1},
        {CPU_TMS34010, "TMS34010", 29, 0x1FFFFFFF, 3, 0, 2, 10, 2, 0, 0, 2, -1, 19, 8, 2},
        {CPU_TMS9980, "TMS9980A/TMS9981", 16, 0xFFFF, 0, 1, 1, 6, 1, 0, -1, -1, -1, 12, 4, 0},
        {CPU_Z8000, "Z8002", 16, 0xFFFF, 0, 1, 2, 6, 2, 0, 0, 2048, 8192, 12, 3, 1},
        {CPU_TMS320C10, "320C10", 16, 0xFFFF, -1, 1, 2, 4, 2, 0, -1, -1, -1, 12, 4, 0},
        {CPU_PDP1, "PDP1", 18, 0x3FFFF, 0, 0, 1, 3, 0, 0, 0, -1, -1, 12, 4, 0},
        {CPU_ADSP2100, "ADSP2100", 14, 0x3FFF, -1, 0, 2, 4, 4, 0, -1, -1, -1, 12, 3, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const CpuCoreOps* ops = cpu_type_table[r.type];
        EXPECT_EQ(ops->cpu_type, r.type);
        EXPECT_STREQ(name_of_cpu_type(r.type), r.name);
        EXPECT_EQ(cpu_type_address_bits(r.type), r.bits);
        EXPECT_EQ(cpu_type_address_mask(r.type), r.mask);
        EXPECT_EQ(cpu_type_address_shift(r.type), r.shift);
        EXPECT_EQ(cpu_type_endianness(r.type), r.big_endian);
        EXPECT_EQ(cpu_type_alignment(r.type), r.align);
        EXPECT_EQ(cpu_type_max_instruction_bytes(r.type), r.max_inst);
        EXPECT_EQ(ops->irq_line_count, static_cast<uint32_t>(r.irq_lines));
        EXPECT_EQ(ops->default_vector, r.vector);
        EXPECT_EQ(ops->no_int_code, r.no_int);
        EXPECT_EQ(ops->irq_int_code, r.irq);
        EXPECT_EQ(ops->nmi_int_code, r.nmi);
        EXPECT_EQ(ops->abits1, r.a1);
        EXPECT_EQ(ops->abits2, r.a2);
        EXPECT_EQ(ops->abits_min, r.amin);
        // Of the sampled rows only the V33 scales its clock, so the expected value is chosen here
        // and has no column in Row.
        EXPECT_EQ(ops->clock_scale, r.type == CPU_V33 ? 1.05 : 1.0);
    }
    for (int t = 0; t < CPU_TYPE_COUNT; t++) {
        // SetUp has put stub rows at these two types, so checking them would say nothing about the
        // real table.
        if (t == static_cast<int>(STUB_A_TYPE) || t == static_cast<int>(STUB_B_TYPE)) continue;
        EXPECT_NE(std::strlen(name_of_cpu_type(t)), 0u) << t;
        EXPECT_NE(cpu_type_table[t]->icount, nullptr) << t;
    }
}

TEST_F(CpuInterfaceTest, RowsOfOneCoreShareOneCycleCounterAndSourceFile) {
    // CPU_M6809 and CPU_M6800 are compared below and are the very types the fixture stubs, so the
    // guards have to go first. TearDown resets the same pointers again, which does nothing once
    // they are empty.
    guard_a.reset();
    guard_b.reset();
    // Gives the counter's address, not its value: equal pointers mean that two types count down in
    // one and the same variable.
    auto counter = [](uint32_t t) { return cpu_type_table[t]->icount; };
    EXPECT_EQ(counter(CPU_M6502), counter(CPU_M6510));
    EXPECT_EQ(counter(CPU_M6502), counter(CPU_N2A03));
    EXPECT_NE(counter(CPU_M6502), counter(CPU_M65CE02));
    EXPECT_EQ(counter(CPU_V20), counter(CPU_V33));
    EXPECT_EQ(counter(CPU_M6800), counter(CPU_HD63701));
    EXPECT_EQ(counter(CPU_HD6309), counter(CPU_M6809));
    EXPECT_NE(counter(CPU_M6809), counter(CPU_KONAMI));
    EXPECT_EQ(counter(CPU_M68000), counter(CPU_M68020));
    EXPECT_NE(counter(CPU_DUMMY), counter(CPU_Z80));
    EXPECT_STREQ(source_file_of_cpu_type(CPU_M6502), source_file_of_cpu_type(CPU_M6510));
    EXPECT_STRNE(source_file_of_cpu_type(CPU_M6502), source_file_of_cpu_type(CPU_M6809));
}

// 0x8001 and 0x4001 come down to type 1 once their flag bits are dropped. 0x10001 has the same low
// byte but a bit set higher up, and must get an empty name; a lookup that merely kept the low byte
// would answer Z80.
TEST_F(CpuInterfaceTest, TypeWordsOutsideTheTableGiveEmptyAnswers) {
    EXPECT_STREQ(name_of_cpu_type(0x8001), "Z80");   // flags ignored
    EXPECT_STREQ(name_of_cpu_type(0x4001), "Z80");
    EXPECT_STREQ(name_of_cpu_type(46), "");
    EXPECT_STREQ(name_of_cpu_type(0x10001), "");
    EXPECT_EQ(cpu_type_address_bits(46), 0);
    EXPECT_EQ(cpu_type_address_mask(255), 0u);
    // One default layout is expected both for a type past the table and for a CPU number the
    // machine doesn't have. The array starts with a zero byte, so it needs memcmp over its full
    // size; a string comparison would stop at once.
    const char expected[] = {0, 0, 80, 5, 0, 5, 24, 17, 25, 5, 55, 8, 25, 14, 55, 8, 0, 23, 80, 1};
    EXPECT_EQ(std::memcmp(window_layout_of_cpu_type(46), expected, sizeof expected), 0);
    EXPECT_EQ(std::memcmp(cpu_window_layout(3), expected, sizeof expected), 0);
    EXPECT_STREQ(family_of_cpu_type(CPU_DUMMY), "no CPU");
    EXPECT_STREQ(version_of_cpu_type(CPU_DUMMY), "0.0");
    EXPECT_STREQ(source_file_of_cpu_type(CPU_DUMMY), "cpuintrf");
}

TEST_F(CpuInterfaceTest, WrongRowIdentityIsAFatalStop) {
    // The row claims type 5 but goes in at index 4, and the message has to name both numbers. It
    // is declared before the guard, so it is still alive when the guard is destroyed.
    CpuCoreOps wrong = stub_row(0, CPU_M6502 + 1, false);
    TableRowGuard g(CPU_M6502, &wrong);
    try {
        cpu_interface_init();
        FAIL() << "no fatal stop";
    } catch (const FatalStop& stop) {
        EXPECT_EQ(stop.status, 1);
        EXPECT_NE(std::string(stop.what()).find("CPU #4 [StubA] wrong ID 5"), std::string::npos);
    }
    EXPECT_TRUE(logged("wrong ID 5: check enum CPU_... in src/driver!"));
}

TEST_F(CpuInterfaceTest, MachineCpusAreCountedUpToTheFirstEmptySlot) {
    add_cpu(STUB_A_TYPE | CPU_AUDIO_FLAG, 1000000);
    add_cpu(STUB_B_TYPE, 2000000);
    // Set by hand because add_cpu takes the first free slot, which would be 2 and leave no gap.
    desc.cpu[3].cpu_type = STUB_A_TYPE;  // after the empty slot 2: not counted
    cpu_interface_init();
    EXPECT_EQ(total_cpu_count(), 2);
    EXPECT_EQ(cpu_run_state[0].ops, &row_a);
    EXPECT_EQ(cpu_run_state[1].ops, &row_b);
    // Past the gap a slot is bound to the dummy core, even though its description names a stubbed
    // type.
    EXPECT_EQ(cpu_run_state[3].ops, &dummy_core_ops);
    EXPECT_STREQ(cpu_name(0), "StubA");
    EXPECT_STREQ(cpu_name(2), "");
    EXPECT_EQ(cpu_address_bits(5), 0);
    EXPECT_DOUBLE_EQ(cpu_cycles_per_second[1], 2000000.0);
    // Between slices the accessors see CPU 0 while the number says none.
    EXPECT_EQ(active_cpu, -1);
    EXPECT_EQ(active_cpu_num(), 0);
    // Name and disassembly don't fall back on CPU 0: with no active CPU they give an empty string
    // and a length of 0.
    EXPECT_STREQ(active_cpu_name(), "");
    EXPECT_EQ(active_cpu_disassemble(nullptr, 0), 0);
}

TEST_F(CpuInterfaceTest, ActiveCpuAccessorsUseTheActiveRow) {
    add_cpu(STUB_A_TYPE, 1000000);
    add_cpu(STUB_B_TYPE, 1000000);
    cpu_interface_init();
    stub_b.regs.pc = 0x1234;
    stub_b.regs.sp = 0xFF00;
    // With 100 cycles granted and 25 left, the slice has run 100 - 25 = 75, and the total is the
    // 1000 from before plus those 75, so 1075. The total therefore moves on within a slice, before
    // anything is added to total_cycles.
    stub_b.icount = 25;
    cycles_granted = 100;
    cpu_run_state[1].total_cycles = 1000;
    // CPU 1 is used rather than 0, so that an accessor wrongly reading CPU 0 would return other
    // values than those set above.
    active_cpu = 1;
    EXPECT_EQ(active_cpu_pc(), 0x1234u);
    EXPECT_EQ(active_cpu_sp(), 0xFF00u);
    EXPECT_EQ(read_active_cpu_register(REG_PREVIOUSPC), 0x1233u);
    EXPECT_EQ(cycles_run_this_slice(), 75);
    EXPECT_EQ(active_cpu_cycles_left(), 25);
    EXPECT_EQ(active_cpu_total_cycles(), 1075);
    EXPECT_STREQ(active_cpu_name(), "StubB");
    EXPECT_STREQ(active_cpu_flags_text(), "--");
    EXPECT_EQ(active_cpu_address_mask(), 0xFFFFu);
    write_active_cpu_register(3, 0x42);
    EXPECT_EQ(stub_b.regs.a, 0x42u);
    // active_cpu outlives the test, so it goes back to -1, the value between slices that other
    // tests start from.
    active_cpu = -1;
}

TEST_F(CpuInterfaceTest, StateDumpListsRegistersAndTheInstructionAtPc) {
    add_cpu(STUB_A_TYPE, 1000000);
    cpu_interface_init();
    stub_a.regs.pc = 0x1234;
    stub_a.regs.sp = 0xBEEF;
    stub_a.regs.a = 0x5A;
    active_cpu = 0;
    EXPECT_STREQ(active_cpu_dump_state(), "CPU #0 [StubA]\nPC:1234 SP:BEEF \nA:5A \n1234: NOP\n\n");
    active_cpu = -1;
    // Dumping by number must give the same text with no CPU active, and an empty string for a CPU
    // the machine lacks.
    EXPECT_STREQ(cpu_dump_state(0), "CPU #0 [StubA]\nPC:1234 SP:BEEF \nA:5A \n1234: NOP\n\n");
    EXPECT_STREQ(cpu_dump_state(1), "");
}

TEST_F(CpuInterfaceTest, StateDumpPcDigitsFollowTheAddressWidth) {
    CpuCoreOps wide = stub_row(0, STUB_A_TYPE, false);
    wide.address_bits = 24;
    // The guard has to be in place before cpu_interface_init, which binds each CPU to the row it
    // finds in the table. It ends with the test body, before TearDown releases the fixture's own
    // guard on the same type.
    TableRowGuard g(STUB_A_TYPE, &wide);
    add_cpu(STUB_A_TYPE, 1000000);
    cpu_interface_init();
    stub_a.regs.pc = 0x1234;
    // 24 address bits make 24 / 4 = 6 hex digits, so 0x1234 is padded to 001234. The leading
    // newline in the pattern pins the start of the number, so extra digits would fail as well.
    EXPECT_NE(std::string(cpu_dump_state(0)).find("\n001234: NOP"), std::string::npos);
}

}  // namespace
