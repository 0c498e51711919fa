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

}  // namespace
