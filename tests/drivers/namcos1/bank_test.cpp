// The System 1 bank controller without running CPUs: chip selection through
// the select latch, the sub CPU's own window 7, the reset control, the MCU's
// guard byte and ROM bank, the DAC gains, and the opcode bases of windows.
#include <gtest/gtest.h>

#include <vector>

#include "boardlogic/namcos1.h"
#include "core/cpuintrf.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "drivers/namcos1.h"
#include "soundchips/namco.h"

namespace {

class Namcos1Bank : public ::testing::Test {
protected:
    std::vector<uint8_t> sound_memory = std::vector<uint8_t>(0x2000, 0);

    void SetUp() override {
        Machine->drv = &machine_namcos1;
        ASSERT_EQ(memory_region_create(MEMREGION_USER1, 0x100000), 0);
        ASSERT_EQ(memory_region_create(MEMREGION_USER2, 0x14000), 0);
        ASSERT_EQ(memory_region_create(MEMREGION_CPU4, 0xD0000), 0);
        uint8_t* rom = memory_region_base(MEMREGION_USER1);
        // Each 8 KB page of the program ROM carries its page number.
        for (uint32_t i = 0; i < 0x100000; i++) rom[i] = static_cast<uint8_t>((i >> 13) ^ (i & 0xFF));
        std::fill_n(memory_region_base(MEMREGION_USER2), 0x14000, 0);
        namco_wave_ram_base = sound_memory.data();
        cpu_interface_init();
        namcos1_build_chips();
        namcos1_machine_init();
        set_active_cpu_num(0);
    }
    void TearDown() override {
        // The pointer is global while the vector dies with the fixture, so it must be dropped
        // here.
        namco_wave_ram_base = nullptr;
        memory_region_free_all();
    }

    static uint8_t rom_at(uint32_t offset) { return memory_region_base(MEMREGION_USER1)[offset]; }
    // Windows lie 0x200 apart in the select port. The even write supplies the chip's high bits and
    // the odd write its low byte, which completes the selection for the CPU made active here. That
    // CPU stays active afterwards.
    static void select(int cpu, int window, int chip) {
        set_active_cpu_num(cpu);
        namcos1_bank_select_w(static_cast<uint32_t>(window) * 0x200, static_cast<uint32_t>(chip >> 8));
        namcos1_bank_select_w(static_cast<uint32_t>(window) * 0x200 + 1, static_cast<uint32_t>(chip & 0xFF));
    }
};

TEST_F(Namcos1Bank, ResetShowsTheLastRomPageInWindow7AndNothingElsewhere) {
    for (uint32_t o : {0x0000u, 0x1234u, 0x1FFEu, 0x1FFFu})
        EXPECT_EQ(namcos1_cpu0_bank_r[7](o), rom_at(0x1E000 + o)) << o;
    for (int w = 0; w < 7; w++) {
        EXPECT_EQ(namcos1_cpu0_bank_r[w](0x100), 0u) << w;
        EXPECT_EQ(namcos1_cpu1_bank_r[w](0x100), 0u) << w;
        namcos1_cpu0_bank_w[w](0x100, 0x55);  // dropped
    }
    EXPECT_EQ(namcos1_cpu1_bank_r[7](0x1FFF), rom_at(0x1FFFF));
    EXPECT_EQ(namcos1_sub_latch, 0x3FF);
}

// From chip 0x200 up, each 64 chips cover one 128 KB block, its 16 pages showing four times. Chip
// 0x24F is 0x4F past 0x200: block 1 at 0xE0000 - 0x20000 = 0xC0000, page 15. Chips 0x3F5 and 0x3E5
// share block 7 and page 5, hence one offset.
TEST_F(Namcos1Bank, ProgramBlocksRepeatEvery16ChipsAndCountDownFromTheTop) {
    struct Case {
        int chip;
        uint32_t offset;
    };
    for (Case c : {Case{0x3F5, 0x0A000}, Case{0x3E5, 0x0A000}, Case{0x3C0, 0x00000}, Case{0x200, 0xE0000},
                   Case{0x24F, 0xC0000 + 15 * 0x2000}}) {
        select(0, 2, c.chip);
        EXPECT_EQ(namcos1_cpu0_bank_r[2](0x10), rom_at(c.offset + 0x10)) << std::hex << c.chip;
        EXPECT_EQ(namcos1_cpu0_bank_r[2](0x1ABC), rom_at(c.offset + 0x1ABC)) << std::hex << c.chip;
    }
    // A ROM chip drops writes.
    const uint8_t before = rom_at(0xC0000 + 15 * 0x2000 + 5);
    // Inverting the old byte guarantees a value that differs, so a write that got through could
    // not go unnoticed.
    namcos1_cpu0_bank_w[2](5, before ^ 0xFF);
    EXPECT_EQ(rom_at(0xC0000 + 15 * 0x2000 + 5), before);
}

TEST_F(Namcos1Bank, EvenThenOddWritesPutTheSoundWindowInWindow1) {
    namcos1_bank_select_w(0x200, 0x01);
    namcos1_bank_select_w(0x201, 0x7F);
    EXPECT_EQ(namcos1_select_latch, 0x17F);
    sound_memory[0x101] = 0x4C;  // sound register 1 lies at wave RAM + 0x100
    namco_register_base = sound_memory.data() + 0x100;
    EXPECT_EQ(namcos1_cpu0_bank_r[1](0x0101), 0x4Cu);
    // Past the registers the window shows the sound CPU's memory from 0x5000.
    namcos1_cpu0_bank_w[1](0x1000, 0x99);
    EXPECT_EQ(sound_memory[0x1000], 0x99);
    // TearDown resets the wave RAM pointer but not this one, which would otherwise be left
    // pointing into the destroyed vector.
    namco_register_base = nullptr;
    // The sub CPU's window 1 is untouched.
    EXPECT_EQ(namcos1_cpu1_bank_r[1](0x1000), 0u);
}

TEST_F(Namcos1Bank, TheLatchIsSharedSoAnEvenWriteByOneCpuCombinesWithAnOddWriteByTheOther) {
    set_active_cpu_num(0);
    namcos1_bank_select_w(0x000, 0x01);  // high bits 1
    set_active_cpu_num(1);
    namcos1_bank_select_w(0x001, 0x80);  // chip 0x180: work RAM
    namcos1_cpu1_bank_w[0](0x20, 0x77);
    EXPECT_EQ(memory_region_base(MEMREGION_USER2)[0xC020], 0x77);
    set_active_cpu_num(0);
    // The chip goes to the CPU that makes the odd write; CPU 0 supplied only high bits, so its
    // window 0 stays empty.
    EXPECT_EQ(namcos1_cpu0_bank_r[0](0x20), 0u);
}

TEST_F(Namcos1Bank, SubBankWriteGivesTheSubCpuItsOwnResetWindow) {
    // High bits of 0 in the latch prove that the sub bank write forces them to 3: keeping them
    // would give 0x022 instead of 0x322.
    select(0, 3, 0x0AB);  // leaves the latch at 0x0AB
    set_active_cpu_num(0);
    namcos1_sub_bank_w(0, 0x22);
    EXPECT_EQ(active_cpu_num(), 0);
    EXPECT_EQ(namcos1_select_latch, 0x322);
    // g = (0x322 - 0x200) / 64 = 4 and k = 0x322 & 15 = 2, so the block starts at 0x60000 and the
    // page at 0x64000.
    const uint32_t block = 0xE0000 - 4 * 0x20000;  // chip 0x322: g = 4, k = 2
    EXPECT_EQ(namcos1_cpu1_bank_r[7](0x40), rom_at(block + 2 * 0x2000 + 0x40));
    EXPECT_EQ(namcos1_cpu0_bank_r[7](0x40), rom_at(0x1E000 + 0x40));
}

TEST_F(Namcos1Bank, ResetControlReleasesOnceAndClearsTheGuardOnRelease) {
    namcos1_sub_reset_w(0, 1);
    EXPECT_EQ(namcos1_reset_state, 1);
    // Planted by hand as a detector: the guard turns to 0 only when a 0 to 1 change of the reset
    // bit is acted on.
    namcos1_mcu_guard = 0xA6;
    namcos1_sub_reset_w(0, 1);  // no change: no second release
    EXPECT_EQ(namcos1_mcu_guard, 0xA6);
    namcos1_sub_reset_w(0, 0);
    EXPECT_EQ(namcos1_reset_state, 0);
    EXPECT_EQ(namcos1_mcu_guard, 0xA6);
    namcos1_sub_reset_w(0, 3);  // bit 0 only
    EXPECT_EQ(namcos1_reset_state, 1);
    EXPECT_EQ(namcos1_mcu_guard, 0);
}

TEST_F(Namcos1Bank, McuGuardKeepsTheFirstA6) {
    // The 0x55 comes after 0xA6 and must change neither the guard nor the memory byte.
    for (uint32_t d : {0x12u, 0xA6u, 0x55u}) namcos1_mcu_c000_w(0, d);
    EXPECT_EQ(sound_memory[0x1000], 0xA6);
    EXPECT_EQ(namcos1_mcu_guard, 0xA6);
}

// In the first four cases a single clear bit among bits 2 to 7 picks a 128 KB block from 0x10000
// up, and bits 0 and 1 a 32 KB step in it. 0x7F clears bit 7: 0x10000 + 5 * 0x20000 + 3 * 0x8000 =
// 0xC8000. With all six clear (0x00) or none (0xFF) the bank falls back to 0x4000.
TEST_F(Namcos1Bank, McuBankPicksItsRegionOffsetOrFallsBack) {
    uint8_t* mcu = memory_region_base(MEMREGION_CPU4);
    struct Case {
        uint32_t value;
        uint32_t offset;
    };
    for (Case c : {Case{0xF9, 0x18000}, Case{0xF8, 0x10000}, Case{0x7F, 0xC8000}, Case{0xBE, 0xA0000},
                   Case{0x00, 0x4000}, Case{0xFF, 0x4000}}) {
        namcos1_mcu_bank_w(0, c.value);
        EXPECT_EQ(memory_bank_base[4], mcu + c.offset) << std::hex << c.value;
    }
}

// Gains move in steps of 32 from a floor of 32, so a port value of 0 does not mute. For gain 0,
// bit 0 adds 32 and bit 2 adds 64; bit 3 adds 32 to gain 1.
TEST_F(Namcos1Bank, DacGainPort) {
    struct Case {
        uint32_t value;
        int32_t gain0, gain1;
    };
    for (Case c : {Case{0x1F, 128, 128}, Case{0x04, 96, 32}, Case{0x00, 32, 32}, Case{0x01, 64, 32},
                   Case{0x08, 32, 64}}) {
        namcos1_dac_levels_w(0, c.value);
        EXPECT_EQ(namcos1_dac_gain[0], c.gain0) << c.value;
        EXPECT_EQ(namcos1_dac_gain[1], c.gain1) << c.value;
    }
}

// Opcode bases: a ROM window fetches its own bytes; a window without memory
// fetches zeros wherever the PC runs, never leaving allocated memory.
TEST_F(Namcos1Bank, OpcodeHookPointsAtTheWindowOrAtZeros) {
    EXPECT_EQ(namcos1_cpu0_opcode_hook(0xFFFE), OPBASE_HOOK_DONE);
    // The bases are indexed by the whole 16-bit PC, not by the offset in the window: 0xFFFE is
    // offset 0x1FFE of window 7, so ROM byte 0x1FFFE.
    EXPECT_EQ(cpu_opcode_base[0xFFFE], rom_at(0x1FFFE));
    EXPECT_EQ(cpu_operand_base[0xE000], rom_at(0x1E000));

    select(1, 2, 0x178);  // video RAM: handlers only
    EXPECT_EQ(namcos1_cpu1_opcode_hook(0x4123), OPBASE_HOOK_DONE);
    uint32_t sum = 0;
    // Summing over all 64 KB checks that a PC running out of the window still reads zeros; under a
    // memory sanitizer it would also expose a base whose range leaves its buffer.
    for (uint32_t pc = 0; pc <= 0xFFFF; pc++) sum += cpu_opcode_base[pc] + cpu_operand_base[pc];
    EXPECT_EQ(sum, 0u);
    select(0, 5, 0x001);  // unassigned
    namcos1_cpu0_opcode_hook(0xA000);
    sum = 0;
    for (uint32_t pc = 0; pc <= 0xFFFF; pc++) sum += cpu_opcode_base[pc];
    EXPECT_EQ(sum, 0u);
    // These globals are not reset by the fixture, so they are cleared to keep this test's pointers
    // from carrying over.
    cpu_opcode_base = cpu_operand_base = nullptr;
}

// Bits 4 to 6 give the bank, taken modulo the number of 16 KB banks after the first 0xC000 bytes.
// A region of 0x1C000 holds 4: data 0x50 is bank 5, wraps to 1 and gives 0xC000 + 0x4000 =
// 0x10000.
TEST(Namcos1SoundBank, BankNumberWrapsOverTheBanksTheRegionHolds) {
    struct Case {
        uint32_t data;
        int32_t size;
        uint32_t offset;
    };
    for (Case c : {Case{0x00, 0x2C000, 0xC000}, Case{0x70, 0x2C000, 0x28000}, Case{0x3F, 0x2C000, 0x18000},
                   Case{0x40, 0x1C000, 0xC000}, Case{0x70, 0x1C000, 0x18000}, Case{0x50, 0x1C000, 0x10000}}) {
        const uint32_t o = namcos1_sound_bank_offset(c.data, c.size);
        EXPECT_EQ(o, c.offset) << std::hex << c.data << " " << c.size;
        // The whole 16 KB bank must fit, not just its start; 0x18000 + 0x4000 ends exactly at
        // 0x1C000.
        EXPECT_LE(o + 0x4000, static_cast<uint32_t>(c.size));
    }
}

}  // namespace
