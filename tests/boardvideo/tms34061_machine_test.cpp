// The TMS34061's frame interrupt on a test-only machine of two Z80s: CPU 0
// sets the interrupt scanline (register 10) and, in one of the two runs, the
// enable bit (register 11 bit 10); the interface sends the interrupt to
// CPU 1. Both CPUs' interrupt routines count and read register 13. The
// interrupt kind callback notes the scanline it is asked at.
#include <gtest/gtest.h>

#include <vector>

#include "boardvideo/tms34061.h"
#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/stub_game.h"
#include "support/board_harness.h"
#include "support/z80_emitter.h"

namespace {

constexpr uint16_t TMS = 0xC000, COUNT = 0x8000, STATUS = 0x8002;
constexpr int LINE = 30;

std::vector<int> lines;

int32_t function_of(int32_t o) { return (o >> 8) & 3; }
int32_t row_of(int32_t o) { return (o >> 10) & 0x3F; }
int32_t column_of(int32_t o) { return o & 0xFF; }
int32_t pixel_read(int32_t, int32_t) { return 0; }
void pixel_write(int32_t, int32_t, int32_t) {}
int32_t irq_kind() {
    lines.push_back(current_scanline());
    return cpu_type_table[CPU_Z80]->irq_int_code;
}
const Tms34061Interface board = {function_of, row_of, column_of, pixel_read, pixel_write, 1, irq_kind};

int32_t vh_start() { return tms34061_open(&board); }
void vh_stop() { tms34061_close(); }
void vh_update(Bitmap*, int32_t) {}

const ReadRange read_map[] = {{0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x8FFF, MAP_RAM}, {TMS, TMS + 0x3FF, tms34061_access_r}, {}};
const WriteRange write_map[] = {{0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x8FFF, MAP_RAM}, {TMS, TMS + 0x3FF, tms34061_access_w}, {}};
const RomModule roms[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("main.bin", 0x0000, 0x8000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("sub.bin", 0x0000, 0x8000, 0),
    ROM_LIST_END(),
};

MachineDescription machine;
GameEntry game;

std::vector<uint8_t> program(bool configure, bool enable) {
    vt::Z80Emitter e(0);
    e.ld_sp_nn(0x9000);
    e.im(1);
    if (configure) {
        e.ld_a_n(LINE);
        e.ld_mem_a(TMS + (10 << 2));  // register 10, lower byte
    }
    if (configure && enable) {
        e.ld_a_n(0x74);
        e.ld_mem_a(TMS + (11 << 2 | 2));  // register 11, upper byte: 0x7400
    }
    e.ei();
    e.label("idle");
    e.jp("idle");
    e.org(0x0038);
    e.push_af();
    e.push_hl();
    e.ld_hl_nn(COUNT);
    e.byte(0x34);  // INC (HL)
    e.ld_a_mem(TMS + (13 << 2));  // status: read and cleared
    e.ld_hl_nn(STATUS);
    e.byte(0xB6);  // OR (HL)
    e.ld_ihl_a();
    e.pop_hl();
    e.pop_af();
    e.ei();
    e.reti();
    return e.image();
}

class Tms34061Machine : public ::testing::Test {
protected:
    StubGameList listed{&game};
    void SetUp() override {
        lines.clear();
        machine = stub_machine(CPU_Z80, read_map, write_map);
        machine.cpu[1] = machine.cpu[0];
        machine.vh_start = vh_start;
        machine.vh_stop = vh_stop;
        machine.vh_update = vh_update;
        game = stub_game_entry("tms34061_machine_test", "tmstest", "TMS34061 Test", &machine, roms);
    }

    vt::RunResult run(bool enable) {
        vt::RegionImages regions = vt::blank_regions(&game);
        std::vector<uint8_t> p = program(true, enable), q = program(false, false);
        std::copy(p.begin(), p.end(), regions[MEMREGION_CPU1].begin());
        std::copy(q.begin(), q.end(), regions[MEMREGION_CPU2].begin());
        vt::RunOptions o;
        o.frames = 20;
        o.sound = false;
        return vt::run_game("tmstest", regions, o);
    }
};

TEST_F(Tms34061Machine, InterruptsOncePerFrameAtTheScanlineWhileEnabled) {
    vt::RunResult r = run(true);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_GE(lines.size(), 15u);
    EXPECT_LE(lines.size(), static_cast<size_t>(r.frames_run) + 1);
    // The scanline count at the timer may round down to the line before.
    for (int l : lines) {
        EXPECT_NEAR(l, LINE, 1);
    }
    EXPECT_EQ(r.cpu_mem(1, COUNT), lines.size());  // the interface's CPU
    EXPECT_EQ(r.cpu_mem(1, STATUS), 1);  // bit 0 seen by the routine
    EXPECT_EQ(r.cpu_mem(0, COUNT), 0);
    EXPECT_EQ(tms34061_regs[13] & 0xFFFE, 0);
}

TEST_F(Tms34061Machine, NoInterruptWhileRegister11Bit10IsClear) {
    vt::RunResult r = run(false);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(r.cpu_mem(0, COUNT), 0);
    EXPECT_EQ(r.cpu_mem(1, COUNT), 0);
    EXPECT_EQ(tms34061_regs[13], 0);
}

}  // namespace
