// The Data East sound boards through test-only entries. M6502 board: a stand-in
// M6502 main CPU sends a command at its third vblank; the board's program
// answers with a YM2203 tone of that period and an OKIM6295 voice, and counts
// the YM3812 timer interrupts that reach its IRQ line. Both map shapes run
// (Act-Fancer's chip handlers per address, the others' chip glue).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardsound/decosnd.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/stub_game.h"
#include "cpu/h6280/h6280.h"
#include "support/board_harness.h"
#include "support/deco_scenes.h"
#include "support/m6502_emitter.h"

namespace decosnd_test {

namespace {

const ReadRange main_read[] = {{0x0000, 0x07FF, MAP_RAM}, {0x8000, 0xFFFF, MAP_ROM}, {}};
const WriteRange main_write[] = {
    {0x0000, 0x07FF, MAP_RAM}, {0x4000, 0x4000, deco_m6502_sound_w}, {0x8000, 0xFFFF, MAP_ROM}, {}};

const RomModule rom_decosnd[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("decosnd.81.0", 0x0000, 0x10000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("decosnd.82.0", 0x0000, 0x10000, 0),
    ROM_REGION(0x10000, MEMREGION_SOUND1), ROM_LOAD("decosnd.92.0", 0x0000, 0x10000, 0),
    ROM_LIST_END(),
};

// Counts its IRQs at 0x10 and sends 0x40 at the third.
std::vector<uint8_t> main_program() {
    vt::M6502Emitter e(0);
    e.org(0x8000);
    e.label("reset");
    e.ldx_imm(0xFF), e.txs(), e.cli();
    e.label("loop");
    e.jmp("loop");
    e.label("irq");
    e.pha();
    e.inc_abs(0x0010);
    e.lda_abs(0x0010);
    e.op8(0xC9, 3);  // CMP #3
    e.bne("done");
    e.lda_imm(0x40), e.sta_abs(0x4000);
    e.label("done");
    e.pla();
    e.rti();
    e.org(0xFFFA);
    e.word(e.address_of("irq")), e.word(e.address_of("reset")), e.word(e.address_of("irq"));
    std::vector<uint8_t> rom = e.image();
    rom.resize(0x10000, 0);
    return rom;
}

MachineDescription board_machine(const DecoSoundBoard& board) {
    MachineDescription m = stub_machine(CPU_M6502, main_read, main_write);
    m.cpu[0].vblank_interrupt = interrupt_gen_irq;
    m.cpu[0].vblank_interrupts_per_frame = 1;
    m.vh_update = [](Bitmap*, int32_t) {};
    deco_install_sound_board(m, board);
    return m;
}

TEST(DecoM6502SoundBoard, CommandGetsAToneAVoiceAndTimerInterrupts) {
    struct Case {
        const char* name;
        const DecoSoundBoard* board;
    };
    for (const Case& c : {Case{"actfancr", &deco_m6502_board_actfancr}, Case{"dec0", &deco_m6502_board_dec0}}) {
        MachineDescription drv = board_machine(*c.board);
        GameEntry game = stub_game_entry("decosnd", "decosnd", "Data East Sound Test", &drv, rom_decosnd);
        StubGameList listed(&game);
        vt::RegionImages regions;
        regions[MEMREGION_CPU1] = main_program();
        regions[MEMREGION_CPU2] = vt::deco_m6502_sound_program();
        regions[MEMREGION_SOUND1] = vt::deco_oki_samples();
        vt::RunOptions ro;
        ro.frames = 40;
        vt::RunResult r = vt::run_game("decosnd", regions, ro);
        ASSERT_EQ(r.result, 0) << c.name << ": " << r.output;

        EXPECT_EQ(r.cpu_mem(1, 0x0200), 0x40) << c.name;  // the command, once
        EXPECT_EQ(r.cpu_mem(1, 0x0201), 1) << c.name;
        EXPECT_EQ(r.cpu_mem(1, 0x0203) & 0x0F, 0x01) << c.name;  // voice 0 was seen playing
        // Timer 1 of 256 x 288 clocks of 3 MHz: 24.576 ms between interrupts.
        const double expected_irqs = r.frames_run / 60.0 / (256 * 288 / 3e6);
        EXPECT_NEAR(r.cpu_mem(1, 0x0204), expected_irqs, 3) << c.name;
        // SSG tone of period 0x40 from a 1.5 MHz YM2203: 750 kHz / (16 x 64).
        ASSERT_GT(r.pcm_rate, 0);
        const double want = r.pcm_rate / (750000.0 / (16 * 0x40));
        const size_t per_frame = static_cast<size_t>(r.pcm_rate / 60);
        EXPECT_NEAR(vt::centred_period(r.pcm, 25 * per_frame, r.pcm.size()), want, want * 0.02) << c.name;
    }
}

// The HuC6280 board through a test-only entry: a stand-in HuC6280 main CPU
// with its own timer sends two commands; the board's HuC6280 takes them on
// IRQ1, plays the YM2203 tone and both OKIM6295 voices, takes the YM2151's
// timer on IRQ2 and counts its own timer. Each CPU's timer count follows its
// own reload and clock, so the two contexts stay apart.
const ReadRange h6280_main_read[] = {{0x000000, 0x00FFFF, MAP_ROM}, {0x1F0000, 0x1F1FFF, MAP_RAM}, {}};
const WriteRange h6280_main_write[] = {
    {0x000000, 0x00FFFF, MAP_ROM},
    {0x1F0000, 0x1F1FFF, MAP_RAM},
    {0x1F2000, 0x1F2001, deco_h6280_sound_w},
    {0x1FEC00, 0x1FEC01, h6280_timer_control_w},
    {0x1FF402, 0x1FF403, h6280_irq_control_w},
    {},
};

const RomModule rom_decoh6280[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("decoh628.81.0", 0x0000, 0x10000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("decoh628.82.0", 0x0000, 0x10000, 0),
    ROM_REGION(0x10000, MEMREGION_SOUND1), ROM_LOAD("decoh628.92.0", 0x0000, 0x10000, 0),
    ROM_REGION(0x10000, MEMREGION_SOUND2), ROM_LOAD("decoh628.93.0", 0x0000, 0x10000, 0),
    ROM_LIST_END(),
};

int32_t irq1_every_frame() { return 3; }

TEST(DecoH6280SoundBoard, CommandsChipsAndTimersOfTwoHuC6280s) {
    MachineDescription drv = stub_machine(CPU_H6280, h6280_main_read, h6280_main_write);
    drv.cpu[0].clock = 7159066;
    drv.cpu[0].vblank_interrupt = irq1_every_frame;
    drv.cpu[0].vblank_interrupts_per_frame = 1;
    drv.vh_update = [](Bitmap*, int32_t) {};
    deco_install_sound_board(drv, deco_h6280_board);
    GameEntry game = stub_game_entry("decosnd", "decoh628", "Data East HuC6280 Sound Test", &drv, rom_decoh6280);
    StubGameList listed(&game);
    vt::RunOptions ro;
    ro.frames = 60;
    ro.capture_ranges = {{0, 0x1F0000, 0x1F001F}, {1, 0x1F0000, 0x1F001F}};
    vt::RunResult r = vt::run_game("decoh628", vt::deco_h6280_sound_images(0xC0, 0xA0), ro);
    ASSERT_EQ(r.result, 0) << r.output;

    const double seconds = r.frames_run / 60.0;
    auto word = [&](int cpu, uint32_t a) { return r.word(cpu, a); };
    EXPECT_NEAR(word(0, 0x1F0000), r.frames_run, 1);
    // Main: reload 0x7F, 131,072 cycles of 7,159,066 Hz; board: 0x3F,
    // 65,536 cycles of 4,027,500 Hz.
    EXPECT_NEAR(word(0, 0x1F0002), seconds * 7159066 / 131072, 2);
    EXPECT_NEAR(word(1, 0x1F0000), seconds * 4027500 / 65536, 2);
    EXPECT_EQ(r.ram(1, 0x1F0010), 0xA0);  // the second command
    EXPECT_EQ(r.ram(1, 0x1F0011), 2);
    // YM2151 timer A at 0: 64 x 1,024 clocks of 3.58 MHz.
    EXPECT_NEAR(r.ram(1, 0x1F0012), seconds * 3580000 / 65536, 3);
    EXPECT_EQ(r.ram(1, 0x1F0014) & 1, 1);
    EXPECT_EQ(r.ram(1, 0x1F0015) & 1, 1);
    // SSG tone of period 0xA0 from a 4,027,500 Hz YM2203.
    const double want = r.pcm_rate / (4027500.0 / 2 / (16 * 0xA0));
    const size_t per_frame = static_cast<size_t>(r.pcm_rate / 60);
    EXPECT_NEAR(vt::centred_period(r.pcm, 25 * per_frame, r.pcm.size()), want, want * 0.02);
}

}  // namespace

}  // namespace decosnd_test
