// Two Z80s of a test-only machine exchange eight-byte blocks through an
// 8741 master (CPU 0) and slave (CPU 1), twice; CPU 0 also reads a chip in
// port mode. Each CPU first synchronises with command 0x4A. The slave
// issues its transfer at once and waits for the master's block; the master
// waits a while before each of its transfers, so the slave's block is there.
#include <gtest/gtest.h>

#include "boardlogic/tait8741.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/stub_game.h"
#include "support/board_harness.h"
#include "support/z80_emitter.h"

namespace {

constexpr uint16_t MAIN_CHIP = 0xA000, PORT_CHIP = 0xA002, SUB_CHIP = 0xE000;
constexpr uint16_t SYNC = 0x8000, RX = 0x8010, PORT_READS = 0x8040;  // RX: 0x10 bytes per round

uint32_t calls = 0;
uint32_t master_ports(uint32_t port) { return 0xA0 + port; }
uint32_t slave_ports(uint32_t port) { return 0xB0 + port; }
uint32_t input_ports(uint32_t port) { return port << 4 | (calls++ & 0x0F); }

const Tait8741Interface config = {
    3, {TAIT8741_MASTER, TAIT8741_SLAVE, TAIT8741_PORT}, {1, 0, -1}, {master_ports, slave_ports, input_ports}};

void init_machine() { tait8741_start(&config); }

uint32_t chip2_r(uint32_t o) { return tait8741_2_r(o); }
void chip2_w(uint32_t o, uint32_t d) { tait8741_2_w(o, d); }

const ReadRange main_read[] = {{0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x8FFF, MAP_RAM},
                               {MAIN_CHIP, MAIN_CHIP + 1, tait8741_0_r}, {PORT_CHIP, PORT_CHIP + 1, chip2_r}, {}};
const WriteRange main_write[] = {{0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x8FFF, MAP_RAM},
                                 {MAIN_CHIP, MAIN_CHIP + 1, tait8741_0_w}, {PORT_CHIP, PORT_CHIP + 1, chip2_w}, {}};
const ReadRange sub_read[] = {{0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x8FFF, MAP_RAM}, {SUB_CHIP, SUB_CHIP + 1, tait8741_1_r}, {}};
const WriteRange sub_write[] = {{0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x8FFF, MAP_RAM}, {SUB_CHIP, SUB_CHIP + 1, tait8741_1_w}, {}};

const RomModule roms[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("main.bin", 0x0000, 0x8000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("sub.bin", 0x0000, 0x8000, 0),
    ROM_LIST_END(),
};

MachineDescription machine;
GameEntry game;

void store(vt::Z80Emitter& e, uint16_t address, uint8_t value) {
    e.ld_a_n(value);
    e.ld_mem_a(address);
}

// Loops until (address) AND mask is (non-)zero.
void poll(vt::Z80Emitter& e, const std::string& name, uint16_t address, uint8_t mask, bool until_set) {
    e.label(name);
    e.ld_a_mem(address);
    e.byte(0xE6), e.byte(mask);  // AND n
    if (until_set)
        e.jp_z(name);
    else
        e.jp_nz(name);
}

std::vector<uint8_t> program(bool master) {
    const uint16_t chip = master ? MAIN_CHIP : SUB_CHIP;
    vt::Z80Emitter e(0);
    e.ld_sp_nn(0x9000);
    store(e, chip + 1, 0x4A);
    poll(e, "sync", chip + 1, 0x01, true);
    e.ld_a_mem(chip);
    e.ld_mem_a(SYNC);
    for (int round = 0; round < 2; round++) {
        const std::string r = std::to_string(round);
        if (master) {
            e.ld_hl_nn(0);
            e.label("delay" + r);
            e.inc_hl();
            e.byte(0x7C);  // LD A,H
            e.cp_n(0x08);
            e.jp_nz("delay" + r);
        }
        for (int i = 1; i <= 7; i++) store(e, chip, static_cast<uint8_t>((master ? 0x10 : 0x50) + 0x10 * round + i));
        store(e, chip + 1, 0x08);
        poll(e, "xfer" + r, chip + 1, 0x04, false);
        for (int i = 1; i <= 7; i++) {
            store(e, chip + 1, static_cast<uint8_t>(i));
            e.ld_a_mem(chip);
            e.ld_mem_a(static_cast<uint16_t>(RX + 0x10 * round + i - 1));
        }
    }
    if (master) {
        store(e, PORT_CHIP, 3);
        for (int i = 0; i < 3; i++) {
            e.ld_a_mem(PORT_CHIP);
            e.ld_mem_a(static_cast<uint16_t>(PORT_READS + i));
        }
    }
    e.label("idle");
    e.jp("idle");
    return e.image();
}

class Tait8741Machine : public ::testing::Test {
protected:
    StubGameList listed{&game};
    void SetUp() override {
        calls = 0;
        machine = stub_machine(CPU_Z80, main_read, main_write);
        machine.cpu[1] = machine.cpu[0];
        machine.cpu[1].read_map = sub_read;
        machine.cpu[1].write_map = sub_write;
        machine.init_machine = init_machine;
        stub_blank_video(machine);
        game = stub_game_entry("tait8741_machine_test", "t8741", "8741 Test", &machine, roms);
    }
};

TEST_F(Tait8741Machine, MasterAndSlavePassBlocksBetweenTheCpus) {
    vt::RegionImages regions = vt::blank_regions(&game);
    std::vector<uint8_t> m = program(true), s = program(false);
    std::copy(m.begin(), m.end(), regions[MEMREGION_CPU1].begin());
    std::copy(s.begin(), s.end(), regions[MEMREGION_CPU2].begin());
    vt::RunOptions o;
    o.frames = 40;
    o.sound = false;
    vt::RunResult r = vt::run_game("t8741", regions, o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.cpu_mem(0, SYNC), 0x00);
    EXPECT_EQ(r.cpu_mem(1, SYNC), 0x00);
    for (int round = 0; round < 2; round++) {
        // Each block: the sender's port 0, then its first six host bytes
        // (index back to 1 after every transfer, so round 2 is full too).
        EXPECT_EQ(r.cpu_mem(1, RX + 0x10 * round), 0xA0) << round;
        EXPECT_EQ(r.cpu_mem(0, RX + 0x10 * round), 0xB0) << round;
        for (int i = 1; i < 7; i++) {
            EXPECT_EQ(r.cpu_mem(1, static_cast<uint32_t>(RX + 0x10 * round + i)), 0x10 + 0x10 * round + i) << round << i;
            EXPECT_EQ(r.cpu_mem(0, static_cast<uint32_t>(RX + 0x10 * round + i)), 0x50 + 0x10 * round + i) << round << i;
        }
    }
    // Port mode: the data write loads port 3; each read returns it and reloads.
    EXPECT_EQ(r.cpu_mem(0, PORT_READS), 0x30);
    EXPECT_EQ(r.cpu_mem(0, PORT_READS + 1), 0x31);
    EXPECT_EQ(r.cpu_mem(0, PORT_READS + 2), 0x32);
}

}  // namespace
