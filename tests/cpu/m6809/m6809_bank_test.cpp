// The M6809 running off the end of a bank that shows the core's 0xFF page:
// it fetches opcodes and operands at base + PC until the next jump, so it
// reads on past the bank's window without looking at the map again.
#include <gtest/gtest.h>

#include <cstring>

#include "support/cpu_machine.h"
#include "cpu/m6809/m6809.h"

namespace {

int32_t stores = 0;
int32_t stray_stores = 0;  // stores anywhere but STU $FFFF's two bytes
void store_w(uint32_t offset, uint32_t) {
    stores++;
    if (offset != 0xFFFF && offset != 0x0000) stray_stores++;
}

const ReadRange banked_read_map[] = {
    {0x0000, 0x3FFF, MAP_RAM}, {0x4000, 0x5FFF, MAP_BANK1}, {0x6000, 0xFFFF, MAP_RAM}, {}};
const WriteRange store_write_map[] = {{0x0000, 0xFFFF, store_w}, {}};

TEST(M6809Bank, RunningOffTheEndOfTheFfPageReadsOnlyFf) {
    // From the bank's last byte the CPU runs through the page's end, the rest
    // of the address space and the wrap to 0 back into the window. Every byte
    // it fetches is 0xFF (STU $FFFF), never the region's 0x12 (a NOP, and an
    // operand that would store to 0x1212), and never memory outside the page
    // (the sanitizer build sees that).
    vt::CpuMachine m;
    ASSERT_TRUE(m.create(CPU_M6809, 1500000, banked_read_map, store_write_map, 0x10000));
    std::memset(m.ram, 0x12, 0x10000);
    m.start();
    set_memory_bank(1, memory_ff_page(0x2000));
    m.cpu = cpu_type_table[CPU_M6809];
    m.cpu->reset(nullptr);
    stores = stray_stores = 0;
    m.cpu->set_pc(0x5FFF);
    m.run(6 * 0x6000);  // 0x6000 STUs of 3 bytes: more than the whole address space
    EXPECT_GE(stores, 2 * 0x6000);
    EXPECT_EQ(stray_stores, 0);
}

TEST(M6809Bank, FfPageIsRefilledWhenHandedOut) {
    // A stray write into the page or its tail leaves no mark on the next bank.
    uint8_t* page = memory_ff_page(0x2000);
    page[0] = 0;
    page[0x2000 + 31] = 0;
    EXPECT_EQ(memory_ff_page(0x2000), page);
    EXPECT_EQ(page[0], 0xFF);
    EXPECT_EQ(page[0x2000 + 31], 0xFF);
}

// A handler that gives more than a byte (a board's mistake) is read as its
// low byte: two of them make the address of an indirect operand, which stays
// inside the 16-bit space. LDA [$4000] reads its pointer from the handler
// (0x34, 0x34) and its operand from RAM at 0x3434.
uint32_t wide_r(uint32_t) { return 0x1234; }
const ReadRange wide_read_map[] = {{0x0000, 0x3FFF, MAP_RAM}, {0x4000, 0x4001, wide_r}, {0x4002, 0xFFFF, MAP_RAM}, {}};
const WriteRange ram_write_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};

TEST(M6809Bank, AWideHandlerValueIsReadAsItsLowByte) {
    vt::CpuMachine m;
    ASSERT_TRUE(m.create(CPU_M6809, 1500000, wide_read_map, ram_write_map, 0x10000));
    std::memset(m.ram, 0x12, 0x10000);
    const uint8_t program[] = {0xA6, 0x9F, 0x40, 0x00, 0x20, 0xFE};  // LDA [$4000]; BRA *
    std::memcpy(m.ram + 0x1000, program, sizeof program);
    m.ram[0x3434] = 0x77;
    m.start();
    m.cpu = cpu_type_table[CPU_M6809];
    m.cpu->reset(nullptr);
    m.cpu->set_pc(0x1000);
    m.run(40);
    EXPECT_EQ(m.cpu->get_reg(M6809_A), 0x77u);
}

}  // namespace
