// The sound link between two Z80s of a test-only machine: CPU 0 stands for
// the main CPU. It sends the command 0xA5, polls the status until the sound
// CPU's reply is waiting, reads the reply, then holds the sound CPU in reset
// for a while and releases it with a second data write.
// The sound CPU counts its start-ups, polls the status in a loop and, in its
// NMI routine, reads the command and sends the reply 0x3C.
#include <gtest/gtest.h>

#include "boardsound/rastan.h"
#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/stub_game.h"
#include "support/board_harness.h"
#include "support/z80_emitter.h"

namespace {

constexpr uint16_t MAIN_MODE = 0xA000, MAIN_DATA = 0xA001;
constexpr uint16_t SOUND_MODE = 0xE000, SOUND_DATA = 0xE001;
// RAM of either CPU.
constexpr uint16_t NMI_COUNT = 0x8000, LOW = 0x8002, HIGH = 0x8003, DONE = 0x8004, STATUS_SEEN = 0x8010,
                   BOOTS = 0x8030, IRQ_COUNT = 0x8032;

const ReadRange main_read[] = {{0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x8FFF, MAP_RAM}, {MAIN_DATA, MAIN_DATA, rastan_link_main_data_r}, {}};
const WriteRange main_write[] = {{0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x8FFF, MAP_RAM},
                                 {MAIN_MODE, MAIN_MODE, rastan_link_main_mode_w},
                                 {MAIN_DATA, MAIN_DATA, rastan_link_main_data_w}, {}};
const ReadRange sound_read[] = {{0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x8FFF, MAP_RAM}, {SOUND_DATA, SOUND_DATA, rastan_link_slave_data_r}, {}};
const WriteRange sound_write[] = {{0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x8FFF, MAP_RAM},
                                  {SOUND_MODE, SOUND_MODE, rastan_link_slave_mode_w},
                                  {SOUND_DATA, SOUND_DATA, rastan_link_slave_data_w}, {}};

const RomModule roms[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("main.bin", 0x0000, 0x8000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("sound.bin", 0x0000, 0x8000, 0),
    ROM_LIST_END(),
};

MachineDescription machine;
GameEntry game;

void store(vt::Z80Emitter& e, uint16_t address, uint8_t value) {
    e.ld_a_n(value);
    e.ld_mem_a(address);
}

std::vector<uint8_t> main_program() {
    vt::Z80Emitter e(0);
    e.ld_sp_nn(0x9000);
    store(e, MAIN_MODE, 0xF8);  // data mode (bits above bit 2 ignored)
    store(e, MAIN_DATA, 0x35);  // low nibble 5
    store(e, MAIN_DATA, 0xFA);  // high nibble A
    e.label("poll");
    store(e, MAIN_MODE, 0x04);
    e.ld_a_mem(MAIN_DATA);
    e.ld_mem_a(STATUS_SEEN);
    e.cp_n(0x04);  // the reply waits, the command has been taken
    e.jp_nz("poll");
    store(e, MAIN_MODE, 0x00);
    e.ld_a_mem(MAIN_DATA);
    e.ld_mem_a(LOW);
    e.ld_a_mem(MAIN_DATA);
    e.ld_mem_a(HIGH);
    store(e, MAIN_MODE, 0x04);
    store(e, MAIN_DATA, 0x01);  // hold the sound CPU in reset
    e.ld_hl_nn(0);
    e.label("wait");  // about 0.3 s at 1 MHz
    e.inc_hl();
    e.ld_a_mem(0x0000);  // filler
    e.byte(0x7C);        // LD A,H
    e.cp_n(0x10);
    e.jp_nz("wait");
    store(e, MAIN_DATA, 0x00);  // released by a data write alone
    store(e, DONE, 1);
    e.label("idle");
    e.jp("idle");
    return e.image();
}

std::vector<uint8_t> sound_program() {
    vt::Z80Emitter e(0);
    e.ld_sp_nn(0x9000);
    e.ld_hl_nn(BOOTS);
    e.byte(0x34);  // INC (HL)
    e.im(1);
    e.ei();
    store(e, SOUND_MODE, 0x06);  // status mode, NMI enabled
    e.label("loop");
    e.ld_a_mem(SOUND_DATA);
    e.ld_mem_a(STATUS_SEEN);
    store(e, SOUND_MODE, 0x06);
    e.jp("loop");
    e.org(0x0038);
    e.push_af();
    e.push_hl();
    e.ld_hl_nn(IRQ_COUNT);
    e.byte(0x34);
    e.pop_hl();
    e.pop_af();
    e.ei();
    e.reti();
    e.org(0x0066);
    e.push_af();
    e.ld_hl_nn(NMI_COUNT);
    e.byte(0x34);
    store(e, SOUND_MODE, 0x02);  // data mode, NMI stays enabled
    e.ld_a_mem(SOUND_DATA);
    e.ld_mem_a(LOW);
    e.ld_a_mem(SOUND_DATA);
    e.ld_mem_a(HIGH);
    store(e, SOUND_MODE, 0x02);
    store(e, SOUND_DATA, 0x0C);
    store(e, SOUND_DATA, 0x03);
    store(e, SOUND_MODE, 0x06);
    e.pop_af();
    e.retn();
    return e.image();
}

class RastanMachine : public ::testing::Test {
protected:
    StubGameList listed{&game};
    void SetUp() override {
        rastan_link_reset_for_test();
        machine = stub_machine(CPU_Z80, main_read, main_write);
        machine.cpu[1] = machine.cpu[0];
        machine.cpu[1].read_map = sound_read;
        machine.cpu[1].write_map = sound_write;
        stub_blank_video(machine);
        game = stub_game_entry("rastan_machine_test", "rastlink", "Link Test", &machine, roms);
    }
};

TEST_F(RastanMachine, CommandReplyStatusPollsAndResetHold) {
    vt::RegionImages regions = vt::blank_regions(&game);
    std::vector<uint8_t> m = main_program(), s = sound_program();
    std::copy(m.begin(), m.end(), regions[MEMREGION_CPU1].begin());
    std::copy(s.begin(), s.end(), regions[MEMREGION_CPU2].begin());
    vt::RunOptions o;
    o.frames = 40;
    o.sound = false;
    // The YM2151's interrupt line, held for two frames late in the run.
    o.on_frame = [] {
        const int f = current_frame_number();
        if (f == 30) rastan_link_ym_irq(1);
        if (f == 32) rastan_link_ym_irq(0);
    };
    vt::RunResult r = vt::run_game("rastlink", regions, o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.cpu_mem(1, NMI_COUNT), 1);  // one NMI, not two
    EXPECT_EQ(r.cpu_mem(1, LOW), 0x05);
    EXPECT_EQ(r.cpu_mem(1, HIGH), 0x0A);
    EXPECT_EQ(r.cpu_mem(0, STATUS_SEEN), 0x04);
    EXPECT_EQ(r.cpu_mem(0, LOW), 0x0C);
    EXPECT_EQ(r.cpu_mem(0, HIGH), 0x03);
    EXPECT_EQ(r.cpu_mem(0, DONE), 1);
    EXPECT_EQ(r.cpu_mem(1, BOOTS), 2);  // started again after the reset was released
    EXPECT_EQ(r.cpu_mem(1, STATUS_SEEN), 0x00);  // nothing waits for either side
    // While the YM2151 holds its line every data-port access raises the IRQ.
    EXPECT_GE(r.cpu_mem(1, IRQ_COUNT), 2);
}

}  // namespace
