// Sound board 2 in a test-only machine (a 6502 main CPU, the DAC CPU, the
// PSG CPU): the PSG CPU programs a tone on AY chip 0 through the latch and
// the strobed control port, starts the NMI timer and interrupts the DAC CPU
// once; a command from the main CPU reaches both sound CPUs. Then the
// handlers alone: strobe decoding, timer periods and the YM2151 port choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boardsound/gottlieb.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sound/sound_rig.h"
#include "core/stub_game.h"
#include "gottlieb_rig.h"
#include "soundchips/ay8910.h"
#include "soundchips/ym2151.h"
#include "support/board_harness.h"
#include "support/m6502_emitter.h"

namespace gottlieb_board2_test {

namespace {

using namespace gottlieb_rig;
using vt::M6502Emitter;

// RAM of either sound CPU.
constexpr uint8_t NMI_LOW = 0x10, NMI_HIGH = 0x11, SPEECH_STATUS = 0x12, COMMAND = 0x30, IRQ_COUNT = 0x31;
constexpr uint8_t RELOAD = 0xF6;  // 976.5625 / 10 Hz

const RomModule roms[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("main.bin", 0xE000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("drom.bin", 0xE000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU3), ROM_LOAD("yrom.bin", 0xC000, 0x4000, 0),
    ROM_LIST_END(),
};

MachineDescription machine;
GameEntry game;

// IRQ routine: the command latch at `port` into COMMAND, counted.
void irq_routine(M6502Emitter& e, uint16_t port) {
    e.pha();
    e.lda_abs(port);
    e.sta_zp(COMMAND);
    e.op8(0xE6, IRQ_COUNT);  // INC zp
    e.pla();
    e.rti();
}

M6502Emitter main_program() {
    M6502Emitter e(0xE000);
    e.ldx_imm(0xFF);
    e.txs();
    e.sei();
    e.ldy_imm(40);  // about three frames at 1 MHz
    e.label("outer");
    e.ldx_imm(0);
    e.label("inner");
    e.dex();
    e.bne("inner");
    e.dey();
    e.bne("outer");
    e.lda_imm(0x47);  // reaches the latch as 0x07
    e.sta_abs(0x5802);
    e.jmp_self();
    return e;
}

M6502Emitter dac_program() {
    M6502Emitter e(0xE000);
    e.ldx_imm(0xFF);
    e.txs();
    e.cli();
    e.jmp_self();
    e.org(0xE100);
    irq_routine(e, 0x8000);
    e.org(0xE200);  // NMI
    e.op8(0xE6, NMI_LOW);
    e.rti();
    return e;
}

// One register write to AY chip 0: the number, then the value, each put in
// the latch and strobed by a falling bit 2 (bit 3 picks chip 0, bit 4 the
// register select).
void ay0_write(M6502Emitter& e, uint8_t reg, uint8_t value) {
    const uint8_t sequence[][2] = {{reg, 0x1C}, {reg, 0x18}, {value, 0x0C}, {value, 0x08}};
    for (const auto& s : sequence) {
        e.lda_imm(s[0]);
        e.sta_abs(0x8000);
        e.lda_imm(s[1]);
        e.sta_abs(0x4000);
    }
}

M6502Emitter psg_program() {
    M6502Emitter e(0xC000);
    e.ldx_imm(0xFF);
    e.txs();
    ay0_write(e, 0, 0x00);  // tone A period 0x100
    ay0_write(e, 1, 0x01);
    ay0_write(e, 7, 0x3E);  // tone A only
    ay0_write(e, 8, 0x0F);  // full volume
    e.lda_imm(RELOAD);
    e.sta_abs(0xA000);
    e.lda_imm(0x01);  // the NMI timer on
    e.sta_abs(0x4000);
    e.lda_abs(0x6000);
    e.sta_zp(SPEECH_STATUS);
    e.sta_abs(0xB000);  // one NMI to the DAC CPU
    e.cli();
    e.jmp_self();
    e.org(0xE100);
    irq_routine(e, 0xA800);
    e.org(0xE200);  // NMI: a 16-bit count
    e.op8(0xE6, NMI_LOW);
    e.bne("done");
    e.op8(0xE6, NMI_HIGH);
    e.label("done");
    e.rti();
    return e;
}

class GottliebBoard2 : public ::testing::Test {
protected:
    StubGameList listed{&game};
    void SetUp() override {
        gottlieb_sound_reset_state();
        machine = stub_machine(CPU_M6502, main_read, main_write);
        machine.cpu[1] = gottlieb_sound2_dac_cpu;
        machine.cpu[2] = gottlieb_sound2_psg_cpu;
        stub_sound_slots(machine, gottlieb_sound2_sound);
        stub_blank_video(machine);
        game = stub_game_entry("gottlieb_board2_test", "gsnd2", "Sound Board 2", &machine, roms);
    }
};

TEST_F(GottliebBoard2, ToneNmiTimerDacCpuNmiAndCommand) {
    vt::RegionImages regions = vt::blank_regions(&game);
    put(regions, MEMREGION_CPU1, main_program());
    put(regions, MEMREGION_CPU2, dac_program());
    put(regions, MEMREGION_CPU3, psg_program());
    vectors(regions, MEMREGION_CPU1, 0xE000, 0xE000, 0xE000);
    vectors(regions, MEMREGION_CPU2, 0xE200, 0xE000, 0xE100);
    vectors(regions, MEMREGION_CPU3, 0xE200, 0xC000, 0xE100);
    vt::RunOptions o;
    o.frames = 40;
    vt::RunResult r = vt::run_game("gsnd2", regions, o);
    ASSERT_EQ(r.result, 0) << r.output;

    // The command reached both CPUs once.
    for (int cpu : {1, 2}) {
        EXPECT_EQ(r.cpu_mem(size_t(cpu), IRQ_COUNT), 1) << cpu;
        EXPECT_EQ(r.cpu_mem(size_t(cpu), COMMAND), 0x07) << cpu;
    }
    EXPECT_EQ(r.cpu_mem(2, SPEECH_STATUS), 0xC0);
    EXPECT_EQ(r.cpu_mem(1, NMI_LOW), 1);  // the DAC CPU's one NMI

    // The NMI timer ticked at 97.65625 Hz from the start of the run.
    const double seconds = r.frames_run / 60.0;
    const int nmis = r.cpu_mem(2, NMI_LOW) | r.cpu_mem(2, NMI_HIGH) << 8;
    EXPECT_NEAR(nmis, seconds * 976.5625 / (256 - RELOAD), 2.0);

    // Tone A of chip 0 at 2,000,000 / (16 x 256) Hz.
    ASSERT_GT(r.pcm.size(), 2000u);
    std::vector<int16_t> ac(r.pcm.begin() + long(r.pcm.size() / 2), r.pcm.end());
    long sum = 0;
    for (int16_t v : ac) sum += v;
    for (int16_t& v : ac) v = int16_t(v - sum / long(ac.size()));
    EXPECT_NEAR(vt::mean_period(ac, 0, ac.size()), r.pcm_rate / (2000000.0 / (16 * 256)), 0.2);
}

// ---------------------------------------------------------------------------
// The handlers alone, with the board's sound chips started.

class GottliebBoard2Handlers : public SoundRig {
protected:
    void SetUp() override {
        SoundRig::SetUp();
        gottlieb_sound_reset_state();
    }
    // Every test here starts the chips; the next test starts them afresh.
    void TearDown() override {
        sound_system_stop();
        SoundRig::TearDown();
    }
};

TEST_F(GottliebBoard2Handlers, FallingStrobeWritesTheLatchToTheChipAndPort) {
    for (int i = 0; gottlieb_sound2_sound[i].sound_type; i++) drv.sound[i] = gottlieb_sound2_sound[i];
    start();
    struct Step {
        uint8_t latch;
        uint8_t control;
    };
    auto run = [](std::initializer_list<Step> steps) {
        for (const Step& s : steps) {
            gottlieb_psg_latch_w(0, s.latch);
            gottlieb_psg_control_w(0, s.control);
        }
    };
    // 0x1C then 0x18: register number, chip 0; 0x0C then 0x08: data, chip 0.
    run({{0x02, 0x1C}, {0x02, 0x18}, {0xA5, 0x0C}, {0xA5, 0x08}});
    EXPECT_EQ(AY8910_read_register(0, 2), 0xA5);
    EXPECT_EQ(AY8910_read_register(1, 2), 0x00);
    // 0x14 then 0x10 selects on chip 1; 0x04 then 0x00 writes the data there.
    run({{0x04, 0x14}, {0x04, 0x10}, {0x5A, 0x04}, {0x5A, 0x00}});
    EXPECT_EQ(AY8910_read_register(1, 4), 0x5A);
    EXPECT_EQ(AY8910_read_register(0, 4), 0x00);
    // No falling edge, no write: low to low, low to high, high to high.
    run({{0x77, 0x00}, {0x77, 0x04}, {0x77, 0x44}});
    EXPECT_EQ(AY8910_read_register(1, 4), 0x5A);
    EXPECT_EQ(gottlieb_sound_state().psg_control, 0x44);
    EXPECT_EQ(gottlieb_sound_state().psg_latch, 0x77);
}

TEST_F(GottliebBoard2Handlers, NmiTimerRateFollowsTheReload) {
    start();
    const GottliebSoundState& s = gottlieb_sound_state();
    struct Case {
        uint8_t reload;
        double hz;
    } cases[] = {{0, 3.8147}, {255, 976.5625}, {RELOAD, 97.65625}};
    for (const Case& c : cases) {
        gottlieb_nmi_timer_reload_w(0, c.reload);
        gottlieb_psg_control_w(0, 0x01);
        ASSERT_NE(s.nmi_timer, nullptr);
        EXPECT_NEAR(1.0 / s.nmi_timer->period, c.hz, 1e-4) << int(c.reload);
    }
    gottlieb_psg_control_w(0, 0x00);  // bit 0 clear: stopped
    EXPECT_EQ(s.nmi_timer, nullptr);
    // A timer left from an earlier game is forgotten, never released.
    gottlieb_nmi_timer_reload_w(0, 0);
    gottlieb_psg_control_w(0, 0x01);
    gottlieb_sound_board2_init();
    EXPECT_EQ(s.nmi_timer, nullptr);
}

TEST_F(GottliebBoard2Handlers, ExtermPortChoiceReachesTheYm2151) {
    static const YM2151Config ym = {1, 3579545, {0x00FF00FF}, {nullptr}, {nullptr}};
    drv.sound[0] = {SOUND_YM2151, &ym};
    start();
    // Select register 0x08 (key on) through the register port, then key on
    // channel 0's four operators through the data port.
    exterm_nmi_ym_select_w(0, 0x00);
    exterm_ym2151_w(0, 0x08);
    EXPECT_EQ(opm_operator_view(0, 0).key, 0);
    exterm_nmi_ym_select_w(0, 0x81);
    EXPECT_EQ(gottlieb_sound_state().ym_select, 0x80);
    EXPECT_NE(gottlieb_sound_state().nmi_timer, nullptr);  // bit 0 runs the NMI timer
    exterm_ym2151_w(0, 0x78);
    for (int op : {0, 8, 16, 24}) EXPECT_NE(opm_operator_view(0, op).key, 0) << op;  // channel 0's four
    EXPECT_EQ(gottlieb_dac_cpu_nmi_r(0), 0u);
}

}  // namespace

}  // namespace gottlieb_board2_test
