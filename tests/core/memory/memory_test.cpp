// Memory maps, dispatch, banks, opcode base and ports, driven by a stub CPU
// through real maps.
#include <cstring>

#include "cpu/z80/z80.h"
#include "memtest_util.h"

namespace {

using S = StubCpu;

// Board routines that record what reached them.
std::vector<std::pair<uint32_t, uint32_t>> calls;
uint32_t rd_a(uint32_t offset) { calls.push_back({offset, 0}); return 0xA0 + offset; }
uint32_t rd_b(uint32_t offset) { return 0xB000 + offset; }
void wr_a(uint32_t offset, uint32_t data) { calls.push_back({offset, data}); }

// ---------------------------------------------------------------------------
// The 16-bit address, 8-bit data bus.

uint8_t* ram_base;
int32_t ram_size;

const ReadRange z80_reads[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},
    {0x4800, 0x4807, rd_a},       // part of a block: a second-level table
    {0x4000, 0x4FFF, MAP_NOP},    // overlapped by the rows above
    {0xA000, 0x83FF, rd_b},       // end below start: installs nothing
    {0x2000, 0x2FFF, rd_b},       // hidden by the first row
    {MAP_END},
};
const WriteRange z80_writes[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM, &ram_base, &ram_size},
    {0x4800, 0x4807, wr_a},
    {0x14000, 0x1BFFF, MAP_NOP},  // beyond 16 bits: lands on 0x4000-0xBFFF
    {MAP_END},
};

struct A16Maps : MachineFixture {
    uint8_t* region = nullptr;
    void SetUp() override {
        MachineFixture::SetUp();
        calls.clear();
        drv.cpu[0] = {CPU_Z80, 4000000, z80_reads, z80_writes};
        region = make_region(MEMREGION_CPU1, 0x10000);
        for (int i = 0; i < 0x10000; i++) region[i] = static_cast<uint8_t>(i * 7);
        ASSERT_EQ(memory_system_init(), 1);
    }
};

// What a map handed out goes with the memory behind it: the next game's map
// may not set the same pointer again.
TEST_F(A16Maps, WhatTheMapHandedOutIsTakenBack) {
    ASSERT_EQ(ram_base, region + 0x4000);
    memory_take_back_map_pointers(&drv);
    EXPECT_EQ(ram_base, nullptr);
    EXPECT_EQ(ram_size, 0);
}

TEST_F(A16Maps, RowsResolveToMemoryRoutinesAndNothing) {
    StubCpu cpu(CPU_Z80);
    cpu.activate(0);
    EXPECT_EQ(ram_base, region + 0x4000);
    EXPECT_EQ(ram_size, 0x800);

    auto reads = cpu.run({
        {S::READ, 0x0123},            // ROM
        {S::WRITE, 0x0123, 0x55},     // ROM write: ignored
        {S::READ, 0x0123},
        {S::WRITE, 0x4100, 0x99},     // RAM
        {S::READ, 0x4100},
        {S::READ, 0x4803},            // routine, offset from the row start
        {S::WRITE, 0x4805, 0x1234},
        {S::READ, 0x4808},            // no-op row: 0 whatever memory holds
        {S::READ, 0x2345},            // first row wins over the hidden one
        {S::READ, 0xA001},            // unmapped on a narrow machine: the region's byte
        {S::WRITE, 0xC000, 0x66},     // unmapped write: stored on a narrow machine
        {S::WRITE, 0x9000, 0x77},     // covered only by the wrapped no-op row
    });
    ASSERT_EQ(reads.size(), 7u);
    EXPECT_EQ(reads[0], static_cast<uint8_t>(0x123 * 7));
    EXPECT_EQ(reads[1], static_cast<uint8_t>(0x123 * 7));
    EXPECT_EQ(reads[2], 0x99u);
    EXPECT_EQ(reads[3], 0xA3u);
    EXPECT_EQ(reads[4], 0u);
    EXPECT_EQ(reads[5], static_cast<uint8_t>(0x2345 * 7));
    EXPECT_EQ(reads[6], static_cast<uint8_t>(0xA001 * 7));
    EXPECT_EQ(region[0x4100], 0x99);
    EXPECT_EQ(region[0xC000], 0x66);
    EXPECT_EQ(region[0x9000], static_cast<uint8_t>(0x9000 * 7));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], std::make_pair(5u, 0x1234u));
    EXPECT_TRUE(log_has("warning - write 55 to ROM address 0123"));
    EXPECT_TRUE(log_has("read 07 from unmapped memory address a001"));
    EXPECT_TRUE(log_has("write 66 to unmapped memory address c000"));
    EXPECT_FALSE(log_has("address 9000"));
}

TEST_F(A16Maps, TablesUseSecondLevelOnlyForSharedBlocks) {
    switch_memory_context(0);
    // 0x4800-0x4807 shares its block with the no-op row.
    EXPECT_GE(active_read_table[0x480], ELEMENT_SUBTABLE_BASE);
    // Whole blocks are written at the first level only.
    EXPECT_EQ(active_read_table[0x000], ELEMENT_RAM);
    EXPECT_EQ(active_read_table[0x481], ELEMENT_NOP);
    // A row starting and ending inside blocks makes a table for each end and
    // keeps the block's old element outside the row.
    install_new_read_handler(0, 0x6008, 0x7007, rd_b);
    EXPECT_GE(active_read_table[0x600], ELEMENT_SUBTABLE_BASE);
    EXPECT_GE(active_read_table[0x700], ELEMENT_SUBTABLE_BASE);
    EXPECT_LT(active_read_table[0x601], ELEMENT_SUBTABLE_BASE);
    EXPECT_EQ(mem_read_byte_a16(0x6008), 0xB000u);
    EXPECT_EQ(mem_read_byte_a16(0x7007), 0xB000u + 0xFFF);
    EXPECT_EQ(mem_read_byte_a16(0x6007), static_cast<uint8_t>(0x6007 * 7));  // unmapped
    EXPECT_EQ(mem_read_byte_a16(0x7008), static_cast<uint8_t>(0x7008 * 7));
}

TEST_F(A16Maps, RunTimeHandlersTakeEffectAtOnceAndReuseSlots) {
    StubCpu cpu(CPU_Z80);
    cpu.activate(0);
    EXPECT_EQ(install_new_read_handler(0, 0x1000, 0x100F, rd_a), region + 0x1000);
    EXPECT_EQ(cpu.run({{S::READ, 0x1005}}), std::vector<uint32_t>{0xA5});
    // The same routine with the same start again (a machine init after a
    // reset): the slot is reused.
    errorlog_clear_captured();
    install_new_read_handler(0, 0x1000, 0x100F, rd_a);
    EXPECT_TRUE(log_has("handler match - use old one"));
    EXPECT_TRUE(log_has("functions 25/64"));  // three routines at init, this one, next free
    // Back to ROM, and a write range made ROM.
    install_new_read_handler(0, 0x1000, 0x100F, MAP_ROM);
    install_new_write_handler(0, 0x4000, 0x40FF, MAP_ROM);
    install_new_write_handler(0, 0x4100, 0x41FF, wr_a);
    cpu.run({{S::WRITE, 0x4000, 0x11}, {S::WRITE, 0x4101, 0x22}});
    EXPECT_EQ(cpu.run({{S::READ, 0x1005}}), std::vector<uint32_t>{static_cast<uint8_t>(0x1005 * 7)});
    EXPECT_NE(region[0x4000], 0x11);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), std::make_pair(1u, 0x22u));
}

TEST_F(A16Maps, ExhaustedSecondLevelPoolKeepsThePartialBlock) {
    // Each row shares a block with unmapped addresses; the pool has 64 tables
    // and the map used one already.
    for (uint32_t i = 0; i < 64; i++) install_new_read_handler(0, 0x8000 + i * 16 + 1, 0x8000 + i * 16 + 1, MAP_NOP);
    EXPECT_TRUE(log_has("memory element size over"));
    switch_memory_context(0);
    EXPECT_EQ(mem_read_byte_a16(0x8001), 0u);
    EXPECT_EQ(mem_read_byte_a16(0x8002), static_cast<uint8_t>(0x8002 * 7));
    EXPECT_EQ(mem_read_byte_a16(0x8000 + 63 * 16 + 1), static_cast<uint8_t>((0x8000 + 63 * 16 + 1) * 7));
}

TEST_F(A16Maps, FreedSystemReadsAsUnmapped) {
    memory_system_free();
    EXPECT_EQ(mem_read_byte_a16(0x0123), 0u);
    mem_write_byte_a16(0x4000, 1);
    EXPECT_EQ(region[0x4000], static_cast<uint8_t>(0x4000 * 7));
}

// ---------------------------------------------------------------------------
// A RAM row reaching past the region: the region's memory grows over it.

const ReadRange small_reads[] = {{0x0000, 0x3FFF, MAP_RAM}, {0x8000, 0xBFFF, MAP_BANK1}, {MAP_END}};
const WriteRange small_writes[] = {{0x0000, 0x3FFF, MAP_RAM}, {MAP_END}};

struct SmallRegion : MachineFixture {
    uint8_t* region = nullptr;
    void SetUp() override {
        MachineFixture::SetUp();
        drv.cpu[0] = {CPU_Z80, 4000000, small_reads, small_writes};
        std::memset(make_region(MEMREGION_CPU1, 0x2000), 0x3C, 0x2000);
        ASSERT_EQ(memory_system_init(), 1);
        region = memory_region_base(MEMREGION_CPU1);  // it may have moved
    }
};

TEST_F(SmallRegion, RowPastTheRegionIsBackedAndTheRegionKeepsItsBytesAndLength) {
    StubCpu cpu(CPU_Z80);
    cpu.activate(0);
    auto reads = cpu.run({{S::READ, 0x1FFF}, {S::WRITE, 0x2000, 0x5A}, {S::WRITE, 0x3FFF, 0x5B}, {S::READ, 0x2000},
                          {S::READ, 0x3FFF}});
    EXPECT_EQ(reads, (std::vector<uint32_t>{0x3C, 0x5A, 0x5B}));
    EXPECT_EQ(region[0x2000], 0x5A);
    EXPECT_EQ(region[0x3FFF], 0x5B);
    EXPECT_EQ(memory_region_size(MEMREGION_CPU1), 0x2000);
    EXPECT_FALSE(log_has("unmapped"));
}

TEST_F(SmallRegion, OpcodeFetchesStayInsideMemoryForEveryPc) {
    StubCpu cpu(CPU_Z80);
    cpu.activate(0);
    // From the region, from unmapped space, and from a bank at the region's end:
    // every PC plus the longest instruction must be readable (the sanitizer
    // build checks the accesses).
    for (uint32_t start : {0x0000u, 0x5000u, 0x8000u}) {
        if (start == 0x8000) set_memory_bank(1, region + 0x1FF0);
        cpu.run({{S::JUMP, start}});
        uint32_t sum = 0;
        for (uint32_t pc = 0; pc < 0x10000 + 4; pc++) sum += cpu_opcode_base[pc] + cpu_operand_base[pc];
        EXPECT_GE(sum, 0u);
    }
    EXPECT_EQ(cpu_opcode_base[0x8000], 0x3C);
    EXPECT_EQ(cpu_opcode_base[0x8010], 0);
}

// ---------------------------------------------------------------------------
// Banks, the opcode base, the opcode copy and the hook.

const ReadRange bank_reads[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK1},
    {0xC000, 0xDFFF, MAP_BANK2},
    {0xE000, 0xE0FF, rd_b},
    {MAP_END},
};
const WriteRange bank_writes[] = {{0xC000, 0xDFFF, MAP_BANK2}, {MAP_END}};

uint32_t hook_calls = 0;
uint32_t hook_done(uint32_t) { hook_calls++; return OPBASE_HOOK_DONE; }
uint32_t hook_redirect(uint32_t) { return 0x8000; }

struct Banks : MachineFixture {
    uint8_t* region = nullptr;
    void SetUp() override {
        MachineFixture::SetUp();
        drv.cpu[0] = {CPU_Z80, 4000000, bank_reads, bank_writes};
        region = make_region(MEMREGION_CPU1, 0x20000);
        for (int i = 0; i < 0x20000; i++) region[i] = static_cast<uint8_t>(i ^ (i >> 8));
        ASSERT_EQ(memory_system_init(), 1);
    }
};

TEST_F(Banks, SwitchingTheBankBeingExecutedMovesTheOpcodeBase) {
    StubCpu cpu(CPU_Z80);
    cpu.activate(0);
    EXPECT_EQ(memory_bank_base[1], region + 0x8000);
    set_memory_bank(1, region + 0x10000);
    set_memory_bank(2, region + 0x18000);
    auto reads = cpu.run({{S::READ, 0x8005}, {S::WRITE, 0xC001, 0xEE}, {S::READ, 0xC001}, {S::JUMP, 0x8010}});
    EXPECT_EQ(reads, (std::vector<uint32_t>{region[0x10005], 0xEE}));
    EXPECT_EQ(region[0x18001], 0xEE);
    EXPECT_EQ(cached_opcode_element, 1);
    EXPECT_EQ(cpu_opcode_base[0x8010], region[0x10010]);

    set_memory_bank(1, region + 0x14000);  // running from bank 1: moves at once
    EXPECT_EQ(cpu_opcode_base[0x8010], region[0x14010]);
    EXPECT_EQ(cpu_operand_base[0x8011], region[0x14011]);
    uint8_t* before = cpu_opcode_base;
    set_memory_bank(2, region + 0x1C000);  // another bank: no update
    EXPECT_EQ(cpu_opcode_base, before);

    // Executing from a routine's range leaves both bases.
    cpu.run({{S::JUMP, 0xE000}});
    EXPECT_EQ(cpu_opcode_base, before);
    EXPECT_TRUE(log_has("warning - op-code execute on mapped i/o"));
}

TEST_F(Banks, OpcodeCopyKeepsItsDistanceAcrossBanks) {
    StubCpu cpu(CPU_Z80);
    std::vector<uint8_t> decrypted(0x20000 + 0x10000);
    for (size_t i = 0; i < decrypted.size(); i++) decrypted[i] = static_cast<uint8_t>(~i);
    set_cpu_opcode_rom(0, decrypted.data());
    cpu.activate(0);  // the copy reaches the bases at the context switch
    cpu.run({{S::JUMP, 0x0100}});
    EXPECT_EQ(cpu_opcode_base[0x100], decrypted[0x100]);
    EXPECT_EQ(cpu_operand_base[0x100], region[0x100]);
    set_memory_bank(1, region + 0x10000);
    cpu.run({{S::JUMP, 0x8000}});
    EXPECT_EQ(cpu_operand_base[0x8000], region[0x10000]);
    EXPECT_EQ(cpu_opcode_base[0x8000], decrypted[0x10000]);
}

// A copy in the region's second half stands for its first half only: a bank
// in the second half, or on the 0xFF page, has no opcodes there (the copy's
// distance from it would reach past the region) and they read as 0xFF.
TEST_F(Banks, OpcodeCopyInTheRegionCoversItsFirstHalfOnly) {
    StubCpu cpu(CPU_Z80);
    set_cpu_opcode_rom(0, region + 0x10000);
    cpu.activate(0);
    set_memory_bank(1, region + 0xC000);
    cpu.run({{S::JUMP, 0x8000}});
    EXPECT_EQ(cpu_opcode_base[0x8000], region[0x1C000]);
    EXPECT_EQ(element_opcode_bytes(1)[0x8000], region[0x1C000]);
    EXPECT_EQ(z80_opcode_byte_at(0x8001), region[0x1C001]);
    for (uint8_t* bank : {region + 0x18000, memory_ff_page(0x4000)}) {
        set_memory_bank(1, bank);
        cpu.run({{S::JUMP, 0x8000}});
        EXPECT_EQ(cpu_operand_base[0x8000], bank[0]);
        EXPECT_EQ(cpu_opcode_base[0x8000], 0xFF);
        EXPECT_EQ(cpu_opcode_base[0xFFFF], 0xFF);
        EXPECT_EQ(element_opcode_bytes(1), nullptr);
        EXPECT_EQ(z80_opcode_byte_at(0x8001), 0xFF);
    }
}

TEST_F(Banks, SwitchingToTheContextInUseKeepsItsBasesButNotAStaleSetUp) {
    StubCpu cpu(CPU_Z80);
    cpu.activate(0);
    set_memory_bank(1, region + 0x10000);
    cpu.run({{S::JUMP, 0x8010}});
    uint8_t* const base = cpu_opcode_base;
    switch_memory_context(0);  // already in: the bases found for the PC stay
    EXPECT_EQ(cached_opcode_element, 1);
    EXPECT_EQ(cpu_opcode_base, base);

    std::vector<uint8_t> decrypted(0x20000 + 0x10000, 0x5A);
    set_cpu_opcode_rom(0, decrypted.data());
    switch_memory_context(0);  // the opcode copy changed: loaded again
    EXPECT_EQ(cached_opcode_element, 0);
    EXPECT_EQ(cpu_opcode_base, decrypted.data());
    EXPECT_EQ(cpu_operand_base, region);
}

TEST_F(Banks, HookRedirectsOrTakesOverTheUpdate) {
    hook_calls = 0;
    StubCpu cpu(CPU_Z80);
    cpu.activate(0);
    set_opcode_base_hook(0, hook_done);
    cached_opcode_element = 0x33;
    uint8_t* before = cpu_opcode_base;
    cpu.run({{S::JUMP, 0x8000}});
    EXPECT_EQ(hook_calls, 1u);
    EXPECT_EQ(cpu_opcode_base, before);
    EXPECT_EQ(cached_opcode_element, 0x33);
    set_opcode_base_hook(0, hook_redirect);
    cpu.run({{S::JUMP, 0x0010}});
    EXPECT_EQ(cached_opcode_element, 1);
    set_opcode_base_hook(0, nullptr);
    cpu.run({{S::JUMP, 0x0010}});
    EXPECT_EQ(cached_opcode_element, 0);
}

// Two CPUs: what a switch loads is each context's own, and changes made to a
// context while another is active reach it at its next switch.
struct TwoContexts : MachineFixture {
    uint8_t* region[2] = {};
    void SetUp() override {
        MachineFixture::SetUp();
        for (int n = 0; n < 2; n++) {
            drv.cpu[n] = {CPU_Z80, 4000000, bank_reads, bank_writes};
            region[n] = make_region(MEMREGION_CPU1 + n, 0x10000);
        }
        ASSERT_EQ(memory_system_init(), 1);
    }
};

TEST_F(TwoContexts, EachKeepsItsOwnStateAndChangesMadeMeanwhileReachIt) {
    switch_memory_context(0);
    uint8_t* const table0 = active_read_table;
    active_fetch_window = FetchWindow{0x100, 0x40};
    switch_memory_context(1);
    EXPECT_NE(active_read_table, table0);
    EXPECT_EQ(cpu_operand_base, region[1]);
    EXPECT_EQ(memory_bank_base[0], region[1]);
    EXPECT_EQ(active_fetch_window.len, 0u);
    active_fetch_window = FetchWindow{0x200, 0x10};

    // CPU 0's opcode copy and hook, set while CPU 1 runs, leave CPU 1 alone.
    std::vector<uint8_t> decrypted(0x20000 + 0x10000, 0xA5);
    set_cpu_opcode_rom(0, decrypted.data());
    set_opcode_base_hook(0, hook_done);
    EXPECT_EQ(cpu_opcode_base, region[1]);
    EXPECT_EQ(active_opcode_base_hook, nullptr);

    // The map changed, so no window survives; CPU 0 finds its own set-up.
    switch_memory_context(0);
    EXPECT_EQ(active_read_table, table0);
    EXPECT_EQ(cpu_opcode_base, decrypted.data());
    EXPECT_EQ(cpu_operand_base, region[0]);
    EXPECT_EQ(cached_opcode_element, 0);
    EXPECT_EQ(active_opcode_base_hook, hook_done);
    EXPECT_EQ(active_fetch_window.len, 0u);

    // Without a change of the map each context finds its window again.
    active_fetch_window = FetchWindow{0x300, 0x20};
    switch_memory_context(1);
    active_fetch_window = FetchWindow{0x400, 0x08};
    switch_memory_context(0);
    EXPECT_EQ(active_fetch_window.lo, 0x300u);
    EXPECT_EQ(active_fetch_window.len, 0x20u);
    switch_memory_context(1);
    EXPECT_EQ(active_fetch_window.lo, 0x400u);
    EXPECT_EQ(active_fetch_window.len, 0x08u);
    EXPECT_EQ(cpu_opcode_base, region[1]);

    // A context not set up is not switched to.
    switch_memory_context(5);
    EXPECT_EQ(memory_bank_base[0], region[1]);
}

TEST_F(Banks, BankElementsCanBeRebound) {
    StubCpu cpu(CPU_Z80);
    cpu.activate(0);
    set_bank_read_handler(1, MAP_NOP);
    set_bank_read_handler(2, rd_b);   // offset = the bank's start
    auto reads = cpu.run({{S::READ, 0x8000}, {S::READ, 0xC003}});
    EXPECT_EQ(reads, (std::vector<uint32_t>{0, 0xB003}));
    set_bank_read_handler(1, MAP_RAM);  // the region at the same address
    set_bank_read_handler(2, MAP_BANK1);
    set_memory_bank(1, region + 0x10000);
    reads = cpu.run({{S::READ, 0x8004}, {S::READ, 0xC004}});
    EXPECT_EQ(reads, (std::vector<uint32_t>{region[0x8004], region[0x10000 + 0x4004]}));
}

// ---------------------------------------------------------------------------
// Ports.

const PortReadRange z80_port_reads[] = {
    {0x30, 0x3F, rd_a},
    {0x1230, 0x123F, rd_b},
    {0x40, 0x40, nullptr},
    {MAP_END},
};
const PortWriteRange z80_port_writes[] = {{0x50, 0x5F, wr_a}, {0x60, 0x60, nullptr}, {MAP_END}};

struct Ports : MachineFixture {};

TEST_F(Ports, PortNumbersAreMaskedPerCpuType) {
    struct Case {
        uint32_t cpu_type;
        uint32_t expected;  // value read from port 0x1234
    };
    const Case cases[] = {
        {CPU_Z80, 0xA4},                         // 8-bit ports: 0x34
        {CPU_Z80 | CPU_16BIT_PORTS_FLAG, 0xB004},
        {CPU_8080, 0xB004},                      // every other CPU keeps 16 bits
    };
    for (const Case& c : cases) {
        SetUp();
        drv.cpu[0] = {c.cpu_type, 4000000, z80_reads, z80_writes, z80_port_reads, z80_port_writes};
        make_region(MEMREGION_CPU1, 0x10000);
        ASSERT_EQ(memory_system_init(), 1);
        EXPECT_EQ(io_port_read(0x1234), c.expected) << c.cpu_type;
        TearDown();
    }
}

TEST_F(Ports, RowsNullRoutinesInsertedRowsAndUnmappedPorts) {
    drv.cpu[0] = {CPU_Z80, 4000000, z80_reads, z80_writes, z80_port_reads, z80_port_writes};
    drv.cpu[1] = {CPU_8080, 2000000, z80_reads, z80_writes};  // no port maps
    make_region(MEMREGION_CPU1, 0x10000);
    make_region(MEMREGION_CPU2, 0x10000);
    ASSERT_EQ(memory_system_init(), 1);
    StubCpu cpu(CPU_Z80);
    cpu.activate(0);
    calls.clear();
    EXPECT_EQ(io_port_read(0x40), 0u);
    EXPECT_EQ(io_port_read(0x77), 0u);
    EXPECT_TRUE(log_has("warning - read unmapped I/O port 77"));
    io_port_write(0x52, 0x9);
    io_port_write(0x60, 0x9);
    io_port_write(0x61, 0x9);
    EXPECT_TRUE(log_has("warning - write 09 to unmapped I/O port 61"));
    EXPECT_EQ(calls, (std::vector<std::pair<uint32_t, uint32_t>>{{2, 9}}));
    // A row added at run time precedes the older rows.
    ASSERT_NE(insert_port_read_handler(0, 0x38, 0x38, rd_b), nullptr);
    EXPECT_EQ(io_port_read(0x38), 0xB000u);
    EXPECT_EQ(io_port_read(0x37), 0xA7u);
    // The second CPU has only the terminator.
    switch_memory_context(1);
    errorlog_clear_captured();
    EXPECT_EQ(io_port_read(0x30), 0u);
    EXPECT_TRUE(log_has("read unmapped I/O port 30"));
}

TEST_F(Ports, ListsTooLongForTheIndexAreSearchedInOrder) {
    drv.cpu[0] = {CPU_Z80, 4000000, z80_reads, z80_writes, z80_port_reads, z80_port_writes};
    make_region(MEMREGION_CPU1, 0x10000);
    ASSERT_EQ(memory_system_init(), 1);
    StubCpu cpu(CPU_Z80);
    cpu.activate(0);
    EXPECT_EQ(io_port_read(0x31), 0xA1u);  // the short lists go through the index
    // 300 rows in front of each list, more than a byte numbers, the newer
    // ones starting higher in 0xF0-0xF7: the newest row that takes a port
    // starts at it.
    for (uint32_t i = 0; i < 300; i++) {
        const uint32_t start = 0xF0 + (i * 7) / 299;
        ASSERT_NE(insert_port_read_handler(0, start, 0xF7, rd_b), nullptr);
        ASSERT_NE(insert_port_write_handler(0, start, 0xF7, wr_a), nullptr);
    }
    calls.clear();
    errorlog_clear_captured();
    EXPECT_EQ(io_port_read(0xF0), 0xB000u);
    EXPECT_EQ(io_port_read(0xF5), 0xB000u);
    EXPECT_EQ(io_port_read(0x35), 0xA5u);  // a map row past the 300th
    EXPECT_EQ(io_port_read(0x40), 0u);
    EXPECT_EQ(io_port_read(0x77), 0u);
    EXPECT_TRUE(log_has("warning - read unmapped I/O port 77"));
    io_port_write(0xF3, 3);
    io_port_write(0x52, 9);
    io_port_write(0x61, 9);
    EXPECT_TRUE(log_has("warning - write 09 to unmapped I/O port 61"));
    EXPECT_EQ(calls, (std::vector<std::pair<uint32_t, uint32_t>>{{5, 0}, {0, 3}, {2, 9}}));
}

// ---------------------------------------------------------------------------
// Word buses.

struct Keep {
    uint32_t offset, data;
    bool operator==(const Keep&) const = default;
};
std::vector<Keep> word_writes;
void wr_word(uint32_t offset, uint32_t data) { word_writes.push_back({offset, data}); }
uint32_t rd_word(uint32_t offset) { return 0x1100 + offset; }

const ReadRange w16_reads[] = {{0x0000, 0x7FFF, MAP_RAM}, {0x8000, 0x80FF, rd_word}, {MAP_END}};
const WriteRange w16_writes[] = {{0x0000, 0x7FFF, MAP_RAM}, {0x8000, 0x80FF, wr_word}, {MAP_END}};

struct WordBuses : MachineFixture {};

TEST_F(WordBuses, SixteenBitWordBusesKeepLanesAndMasks) {
    struct Case {
        uint32_t cpu_type;
        uint32_t (*read_byte)(uint32_t);
        uint32_t (*read_word)(uint32_t);
        void (*write_byte)(uint32_t, uint32_t);
        void (*write_word)(uint32_t, uint32_t);
        uint32_t byte100, byte101;   // after the word 0x1234 at 0x100
        Keep even, odd;              // byte 0x56 written to 0x8010 / 0x8011
        uint32_t handler_even, handler_odd;  // byte reads of 0x8010 / 0x8011
    };
    const Case cases[] = {
        {CPU_TMS9900, mem_read_byte_a16be, mem_read_word_a16be, mem_write_byte_a16be, mem_write_word_a16be, 0x12, 0x34,
         {0x10, 0x00FF5600}, {0x10, 0xFF000056}, 0x11, 0x10},
        {CPU_T11, mem_read_byte_a16le, mem_read_word_a16le, mem_write_byte_a16le, mem_write_word_a16le, 0x34, 0x12,
         {0x10, 0xFF000056}, {0x10, 0x00FF5600}, 0x10, 0x11},
    };
    for (const Case& c : cases) {
        SetUp();
        word_writes.clear();
        drv.cpu[0] = {c.cpu_type, 3000000, w16_reads, w16_writes};
        uint8_t* region = make_region(MEMREGION_CPU1, 0x8000);
        ASSERT_EQ(memory_system_init(), 1);
        c.write_word(0x100, 0x1234);
        EXPECT_EQ(c.read_byte(0x100), c.byte100);
        EXPECT_EQ(c.read_byte(0x101), c.byte101);
        EXPECT_EQ(c.read_word(0x100), 0x1234u);
        EXPECT_EQ(region[0x100], 0x34);  // words are held low byte first
        c.write_byte(0x8010, 0x56);
        c.write_byte(0x8011, 0x56);
        c.write_word(0x8012, 0xABCD);
        EXPECT_EQ(word_writes, (std::vector<Keep>{c.even, c.odd, {0x12, 0xABCD}}));
        EXPECT_EQ(c.read_byte(0x8010), c.handler_even);
        EXPECT_EQ(c.read_byte(0x8011), c.handler_odd);
        TearDown();
    }
}

// 68000 bus: ROM, RAM, a routine, and a high routine for the wrap of a long.
uint32_t rebinds = 0;
void wr_rebinding(uint32_t offset, uint32_t data) {
    word_writes.push_back({offset, data});
    if (rebinds++ == 0) install_new_write_handler(0, 0x200000, 0x2000FF, MAP_NOP);
}
const ReadRange m68k_reads[] = {
    {0x000000, 0x0FFFFF, MAP_ROM},
    {0x100000, 0x10FFFF, MAP_RAM},
    {0x200000, 0x2000FF, rd_word},
    {0xFF0000, 0xFFFFFF, rd_b},
    {0x300000, 0x30FFFF, MAP_BANK1},
    {MAP_END},
};
const WriteRange m68k_writes[] = {
    {0x100000, 0x10FFFF, MAP_RAM},
    {0x200000, 0x2000FF, wr_rebinding},
    {0x300000, 0x30FFFF, MAP_BANK1},
    {MAP_END},
};

struct Bus24 : MachineFixture {
    uint8_t* region = nullptr;
    void SetUp() override {
        MachineFixture::SetUp();
        word_writes.clear();
        rebinds = 0;
        drv.cpu[0] = {CPU_M68000, 8000000, m68k_reads, m68k_writes};
        drv.cpu[1] = {CPU_Z80, 4000000, z80_reads, z80_writes};
        region = make_region(MEMREGION_CPU1, 0x110000);
        uint8_t* z80 = make_region(MEMREGION_CPU2, 0x10000);
        std::memset(z80, 0x42, 0x10000);
        region[0] = 0x22;  // word at 0 is 0x1122 (held low byte first)
        region[1] = 0x11;
        ASSERT_EQ(memory_system_init(), 1);
        switch_memory_context(0);
    }
};

TEST_F(Bus24, WordsLongsAndOddAddresses) {
    mem_write_word_a24be(0x100100, 0x1234);
    EXPECT_EQ(mem_read_byte_a24be(0x100100), 0x12u);
    EXPECT_EQ(mem_read_byte_a24be(0x100101), 0x34u);
    mem_write_byte_a24be(0x100102, 0x56);
    EXPECT_EQ(mem_read_word_a24be(0x100101), 0x3456u);  // two byte reads
    mem_write_long_a24be(0x100201, 0xDEADBEEF);          // odd: byte, word, byte
    EXPECT_EQ(mem_read_long_a24be(0x100201), 0xDEADBEEFu);
    EXPECT_EQ(mem_read_byte_a24be(0x100201), 0xDEu);
    mem_write_long_a24be(0x100300, 0xCAFEF00D);
    EXPECT_EQ(mem_read_word_a24be(0x100300), 0xCAFEu);
    EXPECT_EQ(mem_read_long_a24be(0x100300), 0xCAFEF00Du);
    // The second word of a long at the top of the space comes from address 0.
    EXPECT_EQ(mem_read_long_a24be(0xFFFFFE), 0xAFFE1122u);  // rd_b gives 0x1AFFE
}

TEST_F(Bus24, LongsInsideAndAcrossBlocksAgreeWithTheirBytes) {
    // Inside one block of a bank, across two blocks of it, at either parity,
    // through RAM and a moved bank: the same bytes as four byte accesses.
    set_memory_bank(1, region + 0x10000);
    for (uint32_t a : {0x100400u, 0x100401u, 0x1005FDu, 0x1005FEu, 0x1005FFu, 0x300021u, 0x3001FFu}) {
        SCOPED_TRACE(a);
        mem_write_long_a24be(a, 0x8192A3B4);
        EXPECT_EQ(mem_read_byte_a24be(a), 0x81u);
        EXPECT_EQ(mem_read_byte_a24be(a + 1), 0x92u);
        EXPECT_EQ(mem_read_byte_a24be(a + 2), 0xA3u);
        EXPECT_EQ(mem_read_byte_a24be(a + 3), 0xB4u);
        EXPECT_EQ(mem_read_long_a24be(a), 0x8192A3B4u);
        EXPECT_EQ(mem_read_word_a24be(a + 1), 0x92A3u);
    }
    EXPECT_EQ(region[0x10021 ^ 1], 0x81);  // the bank's bytes, not element 0's
}

TEST_F(Bus24, LongWriteLooksUpBothHalvesFirst) {
    // The first half's routine rebinds the range; the second half still goes
    // to the routine found before.
    mem_write_long_a24be(0x200010, 0x11223344);
    EXPECT_EQ(word_writes, (std::vector<Keep>{{0x10, 0x1122}, {0x12, 0x3344}}));
    mem_write_word_a24be(0x200010, 0x5555);  // now no-op
    EXPECT_EQ(word_writes.size(), 2u);
}

TEST_F(Bus24, WideMachineReadsUnmappedAsZeroOnEveryCpu) {
    EXPECT_EQ(mem_read_byte_a24be(0x400000), 0u);
    EXPECT_TRUE(log_has("warning - read unmapped memory address 00400000"));
    switch_memory_context(1);
    EXPECT_EQ(mem_read_byte_a16(0xA000), 0u);  // the Z80's region holds 0x42 there
    mem_write_byte_a16(0xC000, 1);
    EXPECT_EQ(memory_region_base(MEMREGION_CPU2)[0xC000], 0x42);
}

TEST_F(Bus24, BanksAreServedInlineAndMoveTheOpcodeBase) {
    StubCpu cpu(CPU_M68000);
    cpu.activate(0);
    set_memory_bank(1, region + 0x10000);
    mem_write_word_a24be(0x300010, 0xBEEF);
    EXPECT_EQ(region[0x10010], 0xEF);
    EXPECT_EQ(mem_read_byte_a24be(0x300010), 0xBEu);
    StubCpu::pc = 0x300010;
    opcode_base_update_a24be(0x300010);
    EXPECT_EQ(cached_opcode_element, 1);
    EXPECT_EQ(cpu_operand_base + 0x300010, region + 0x10010);
    set_memory_bank(1, region + 0x20000);  // executing from bank 1: moves at once
    EXPECT_EQ(cpu_operand_base + 0x300010, region + 0x20010);
}

TEST_F(Bus24, OpcodeBaseCoversElementZeroAndIgnoresRoutines) {
    opcode_base_update_a24be(0x000100);
    EXPECT_EQ(cpu_opcode_base + 0x100, region + 0x100);
    opcode_base_update_a24be(0x200000);
    EXPECT_EQ(cpu_opcode_base + 0x100, region + 0x100);
    EXPECT_TRUE(log_has("op-code execute on mapped i/o"));
}

// TMS34010: byte addresses for memory, bit addresses for the opcode base.
const ReadRange gsp_reads[] = {{0x000000, 0x00FFFF, MAP_RAM}, {MAP_END}};
const WriteRange gsp_writes[] = {{0x000000, 0x00FFFF, MAP_RAM}, {0x010000, 0x0100FF, wr_word}, {MAP_END}};

TEST_F(WordBuses, BitAddressedBusIsLittleEndian) {
    word_writes.clear();
    drv.cpu[0] = {CPU_TMS34010, 40000000, gsp_reads, gsp_writes};
    uint8_t* region = make_region(MEMREGION_CPU1, 0x10000);
    ASSERT_EQ(memory_system_init(), 1);
    switch_memory_context(0);
    mem_write_long_a29le(0x100, 0x11223344);
    EXPECT_EQ(mem_read_word_a29le(0x100), 0x3344u);
    EXPECT_EQ(mem_read_word_a29le(0x102), 0x1122u);
    EXPECT_EQ(mem_read_byte_a29le(0x101), 0x33u);
    EXPECT_EQ(mem_read_long_a29le(0x101), 0x00112233u);  // odd: byte, word, byte
    mem_write_byte_a29le(0x010001, 0x56);
    EXPECT_EQ(word_writes, (std::vector<Keep>{{0, 0x00FF5600}}));
    EXPECT_EQ(mem_read_byte_a29le(0x020000), 0u);
    EXPECT_TRUE(log_has("read unmapped memory bit addr 00100000 (byte addr 00020000)"));
    opcode_base_update_a29le(0x100 << 3);
    EXPECT_EQ(cpu_operand_base + 0x100, region + 0x100);
}

// 20- and 21-bit byte buses.
const ReadRange a20_reads[] = {{0x00000, 0x0FFFF, MAP_RAM}, {0xF0000, 0xF00FF, rd_b}, {MAP_END}};
const WriteRange a20_writes[] = {{0x00000, 0x0FFFF, MAP_RAM}, {MAP_END}};

TEST_F(WordBuses, TwentyAndTwentyOneBitBytesBuses) {
    struct Case {
        uint32_t cpu_type;
        uint32_t (*read)(uint32_t);
        void (*write)(uint32_t, uint32_t);
        void (*update)(uint32_t);
    };
    const Case cases[] = {{CPU_V30, mem_read_byte_a20, mem_write_byte_a20, opcode_base_update_a20},
                          {CPU_H6280, mem_read_byte_a21, mem_write_byte_a21, opcode_base_update_a21}};
    for (const Case& c : cases) {
        SetUp();
        drv.cpu[0] = {c.cpu_type, 8000000, a20_reads, a20_writes};
        uint8_t* region = make_region(MEMREGION_CPU1, 0x10000);
        ASSERT_EQ(memory_system_init(), 1);
        switch_memory_context(0);
        c.write(0x1234, 0x77);
        EXPECT_EQ(region[0x1234], 0x77);
        EXPECT_EQ(c.read(0x1234), 0x77u);
        EXPECT_EQ(c.read(0xF0010), 0xB010u);
        c.update(0x1234);
        EXPECT_EQ(cpu_opcode_base[0x1234], 0x77);
        TearDown();
    }
}

// ---------------------------------------------------------------------------
// Extra memory blocks behind rows past the region.

uint8_t* video_base;
int32_t video_size;
const ReadRange extra_reads[] = {{0x0000, 0x7FFF, MAP_ROM}, {0xC000, 0xC3FF, MAP_RAM}, {MAP_END}};
const WriteRange extra_writes[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC3FF, MAP_RAM, &video_base, &video_size},
    {0xC400, 0xC7FF, MAP_BANK3},
    {MAP_END},
};

TEST_F(Ports, RowsPastTheRegionShareTheirBytesWithTheBoard) {
    drv.cpu[0] = {CPU_Z80, 4000000, extra_reads, extra_writes};
    make_region(MEMREGION_CPU1, 0x8000)[0x10] = 0x77;
    ASSERT_EQ(memory_system_init(), 1);
    // The region's memory grew over the RAM row; its bytes and length stay.
    uint8_t* region = memory_region_base(MEMREGION_CPU1);
    EXPECT_EQ(memory_region_size(MEMREGION_CPU1), 0x8000);
    EXPECT_EQ(region[0x10], 0x77);
    EXPECT_EQ(video_base, region + 0xC000);
    EXPECT_EQ(video_size, 0x400);
    EXPECT_EQ(cpu_address_host_pointer(0, 0x10), region + 0x10);
    // Past the grown region and every block: no host byte.
    EXPECT_EQ(cpu_address_host_pointer(0, 0xC400 + 0x400), nullptr);
    EXPECT_EQ(cpu_address_host_pointer(0, 0xFFFF), nullptr);
    // The bank row past it gets a zero-filled block of its own.
    uint32_t first = 0, last = 0;
    uint8_t* block = cpu_address_memory_area(0, 0xC410, &first, &last);
    EXPECT_EQ(first, 0xC400u);
    EXPECT_EQ(last, 0xC7FFu);
    EXPECT_EQ(memory_bank_base[3], block);
    block[0x3FF] = 1;  // the block is real memory
    // The CPU and the board reach the same bytes, both ways.
    switch_memory_context(0);
    mem_write_byte_a16(0xC000, 0x12);
    EXPECT_EQ(video_base[0], 0x12);
    video_base[0x3FF] = 0x34;
    EXPECT_EQ(mem_read_byte_a16(0xC3FF), 0x34u);
    EXPECT_EQ(mem_read_byte_a16(0x0010), 0x77u);
}

}  // namespace
