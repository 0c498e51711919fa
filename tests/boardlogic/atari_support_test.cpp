// The Atari Games board support, interrupt and sound half: the sound link
// with a real 6502 as the sound CPU run by the CPU loop (NMI edges, resets,
// results), the interrupt states with the per-frame scanline interrupt and
// the scanline timer across a machine reset, halting until horizontal blank,
// the idle detector, the warning box and the EEPROM with its default images.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "boardlogic/atari_support.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/timer.h"
#include "support/loop_machine.h"
#include "support/m6502_emitter.h"

namespace {

using vt::M6502Emitter;

constexpr uint16_t NMI_COUNT = 0x0300;
constexpr uint16_t RESET_COUNT = 0x0301;
constexpr uint16_t LOOP_COUNT = 0x0302;  // 16 bits

const ReadRange ram_read[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange ram_write[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};

void quit(int32_t) { quit_requested = 1; }

// What the update routine saw.
std::vector<int> scanline_irq_lines;  // current line at each scanline interrupt
std::vector<double> scanline_irq_times;
int updates = 0;
void update_routine(int32_t) {
    updates++;
    if (atari_scanline_int_state) {
        scanline_irq_lines.push_back(current_scanline());
        scanline_irq_times.push_back(timer_base_time() + timer_current_time());
        atari_scanline_int_ack_w(0, 0);
    }
}

// The scanline timer's calls: the scanlines seen, with the frame number.
std::vector<std::pair<double, int>> timer_calls;
void scanline_callback(int32_t scanline) {
    timer_calls.push_back({timer_base_time() + timer_current_time(), scanline});
}

int32_t scanline_irq_at = -1;
void machine_start() {
    atari_eeprom_reset();
    atari_interrupt_reset(update_routine);
    atari_scanline_timer_reset(scanline_callback, 8);
    atari_sound_io_reset(0);
    if (scanline_irq_at >= 0) atari_scanline_int_set(scanline_irq_at);
}

class AtariSupport : public ::testing::Test {
protected:
    vt::LoopMachine loop{"atarisup", 22050};
    MachineDescription& desc = loop.desc;
    uint8_t* ram = nullptr;

    void SetUp() override {
        scanline_irq_lines.clear();
        scanline_irq_times.clear();
        timer_calls.clear();
        updates = 0;
        scanline_irq_at = -1;
        desc.screen_width = 336;
        desc.screen_height = 240;
        desc.visible_area = ClipRect{0, 335, 0, 239};
        desc.init_machine = machine_start;
        errorlog_capture(true);
        errorlog_clear_captured();
    }
    void TearDown() override { errorlog_capture(false); }

    // The 6502 program: counts its resets and NMIs, then loops counting.
    void add_sound_cpu(const M6502Emitter* extra = nullptr) {
        M6502Emitter p(0x1000);
        p.label("reset");
        p.inc_abs(RESET_COUNT);
        p.ldx_imm(0xFF);
        p.txs();
        if (extra) p.op16(0x4C, extra->origin());
        p.label("loop");
        p.inc_abs(LOOP_COUNT);
        p.bne("loop");
        p.inc_abs(LOOP_COUNT + 1);
        p.jmp("loop");
        p.label("nmi");
        p.inc_abs(NMI_COUNT);
        p.rti();
        desc.cpu[0].cpu_type = CPU_M6502;
        desc.cpu[0].clock = 1789772;
        desc.cpu[0].read_map = ram_read;
        desc.cpu[0].write_map = ram_write;
        ASSERT_EQ(memory_region_create(0, 0x10000), 0);
        Machine->memory_region_type[0] = MEMREGION_CPU1;
        ram = memory_region_base(0);
        std::memset(ram, 0, 0x10000);
        std::memcpy(ram + p.origin(), p.image().data(), p.image().size());
        if (extra) std::memcpy(ram + extra->origin(), extra->image().data(), extra->image().size());
        const uint16_t reset = p.address_of("reset"), nmi = p.address_of("nmi");
        ram[0xFFFC] = uint8_t(reset), ram[0xFFFD] = uint8_t(reset >> 8);
        ram[0xFFFA] = uint8_t(nmi), ram[0xFFFB] = uint8_t(nmi >> 8);
        // The core keeps its line states across a reset: start from clear lines.
        const CpuCoreOps* ops = cpu_type_table[CPU_M6502];
        ops->set_nmi_line(0);
        ops->set_irq_line(0, 0);
        ops->set_irq_line(1, 0);
        // Timers are armed after this.
        cpu_interface_init();
        ASSERT_TRUE(memory_system_init());
    }
    void run_for(double seconds) {
        timer_arm_once(seconds, 0, quit);
        quit_requested = 0;
        run_cpu_loop();
    }
    uint16_t loops() const { return uint16_t(ram[LOOP_COUNT] | ram[LOOP_COUNT + 1] << 8); }
};

// --- sound link ----------------------------------------------------------

struct Snapshot {
    uint8_t nmis = 0;
    uint8_t command = 0;
};
Snapshot seen_after_three;
void send_three(int32_t) {
    atari_sound_w(0, 0x0012);                // a full word: sends 0x12
    atari_sound_w(0, 0xFF000034);            // the low byte alone: sends 0x34
    atari_sound_w(0, 0x00FF5600);            // the upper byte alone: nothing
    atari_sound_upper_w(0, 0x00FF5600);      // the upper byte through the upper sender: 0x56
    atari_sound_upper_w(0, 0xFF000078);      // the low byte through the upper sender: nothing
}
uint8_t* link_ram = nullptr;
void look(int32_t) { seen_after_three = {link_ram[NMI_COUNT], atari_command}; }
void sound_cpu_reads_and_main_sends(int32_t) {
    EXPECT_EQ(atari_6502_sound_r(0), 0x56u);
    EXPECT_EQ(atari_main_to_sound_ready, 0);
    atari_sound_w(0, 0x0078);
}

TEST_F(AtariSupport, CommandsRaiseOneNmiEdgeUntilTheSoundCpuReads) {
    add_sound_cpu();
    link_ram = ram;
    timer_arm_once(0.010, 0, send_three);
    timer_arm_once(0.015, 0, look);
    timer_arm_once(0.020, 0, sound_cpu_reads_and_main_sends);
    run_for(0.030);
    EXPECT_EQ(seen_after_three.nmis, 1) << "three commands, one rising edge";
    EXPECT_EQ(seen_after_three.command, 0x56) << "the last command overwrote the others";
    EXPECT_EQ(ram[NMI_COUNT], 2) << "after the read, the next command is a new edge";
    EXPECT_EQ(atari_command, 0x78);
    EXPECT_EQ(atari_main_to_sound_ready, 1);
    const auto& log = errorlog_captured();
    EXPECT_EQ(std::count(log.begin(), log.end(), std::string("Missed command from 68010\n")), 2);
}

// Results from the 6502 to the main CPU.
std::vector<uint32_t> result_reads;
int sound_int_seen = 0;
void six502_answers(int32_t) {
    atari_6502_sound_w(0, 0x9A);
    atari_6502_sound_w(0, 0x9B);  // before the main CPU read the first
}
void main_reads(int32_t) {
    sound_int_seen = atari_sound_int_state;
    result_reads.push_back(atari_sound_r(0));
    result_reads.push_back(atari_sound_int_state);
    result_reads.push_back(atari_sound_r(0));
    result_reads.push_back(atari_sound_upper_r(0));
    result_reads.push_back(atari_sound_to_main_ready);
}

TEST_F(AtariSupport, ResultsRaiseTheSoundInterruptAndAReadClearsIt) {
    add_sound_cpu();
    result_reads.clear();
    timer_arm_once(0.010, 0, six502_answers);
    timer_arm_once(0.011, 0, main_reads);
    run_for(0.015);
    EXPECT_EQ(sound_int_seen, 1);
    ASSERT_EQ(result_reads.size(), 5u);
    EXPECT_EQ(result_reads[0], 0xFF9Bu);
    EXPECT_EQ(result_reads[1], 0u) << "the read acknowledged the sound interrupt";
    EXPECT_EQ(result_reads[2], 0xFF9Bu) << "a second read returns the same byte";
    EXPECT_EQ(result_reads[3], 0x9BFFu);
    EXPECT_EQ(result_reads[4], 0u);
    const auto& log = errorlog_captured();
    EXPECT_NE(std::find(log.begin(), log.end(), std::string("Missed result from 6502\n")), log.end());
}

// The two resets.
uint16_t loops_at[4];
int resets_at[4];
uint8_t* reset_ram = nullptr;
void sample(int32_t i) {
    loops_at[i] = uint16_t(reset_ram[LOOP_COUNT] | reset_ram[LOOP_COUNT + 1] << 8);
    resets_at[i] = reset_ram[RESET_COUNT];
}
void halt_sound(int32_t) { drive_halt_line(0, LINE_ASSERT); }
void soft_reset(int32_t) {
    atari_6502_sound_w(0, 1);
    atari_sound_reset();
}
void hard_reset(int32_t) {
    atari_6502_sound_w(0, 2);
    atari_sound_reset_w(0, 0);
}

TEST_F(AtariSupport, SoundResetKeepsThe6502RunningAndTheResetWriteRestartsItFromAHalt) {
    add_sound_cpu();
    reset_ram = ram;
    timer_arm_once(0.0050, 0, soft_reset);
    timer_arm_once(0.0060, 0, sample);
    timer_arm_once(0.0070, 0, halt_sound);
    timer_arm_once(0.0080, 1, sample);
    timer_arm_once(0.0090, 2, sample);
    timer_arm_once(0.0095, 0, hard_reset);
    timer_arm_once(0.0110, 3, sample);
    run_for(0.012);
    EXPECT_EQ(resets_at[0], 1) << "atari_sound_reset does not reset the 6502";
    EXPECT_EQ(atari_sound_to_main_ready, 0);
    EXPECT_EQ(atari_sound_int_state, 0);
    EXPECT_EQ(loops_at[1], loops_at[2]) << "halted";
    EXPECT_EQ(resets_at[3], 2) << "the reset write restarts the 6502";
    EXPECT_NE(loops_at[3], loops_at[2]) << "and releases the halt";
}

// The 6502's IRQ: the timed source and the YM2151 share line 1.
int32_t irq_seen[3];
void irq_steps(int32_t step) {
    if (step == 0) {
        atari_6502_irq_gen();
        atari_ym2151_irq_gen(1);
    } else if (step == 1) {
        irq_seen[0] = irq_line_state[0][1];
        atari_6502_irq_ack_r(0);
    } else if (step == 2) {
        irq_seen[1] = irq_line_state[0][1];
        atari_ym2151_irq_gen(0);
    } else {
        irq_seen[2] = irq_line_state[0][1];
    }
}

TEST_F(AtariSupport, The6502IrqStaysAssertedWhileEitherSourceIsSet) {
    add_sound_cpu();
    for (int i = 0; i < 4; i++) timer_arm_once(0.001 * (i + 1), i, irq_steps);
    run_for(0.006);
    EXPECT_EQ(irq_seen[0], LINE_ASSERT);
    EXPECT_EQ(irq_seen[1], LINE_ASSERT) << "the YM2151 still holds it";
    EXPECT_EQ(irq_seen[2], LINE_CLEAR);
}

// --- interrupts and the scanline timer -----------------------------------

void reset_machine(int32_t) { request_machine_reset(); }

TEST_F(AtariSupport, ScanlineInterruptAndCallbackChainRecurOnceAFrameAcrossAReset) {
    add_sound_cpu();
    scanline_irq_at = 100;
    timer_arm_once(2.5 / 60, 0, reset_machine);
    run_for(5.0 / 60);
    // Three frames before the reset and three after it (the reset starts a
    // new frame): every one on line 100, a frame apart, none doubled.
    ASSERT_EQ(scanline_irq_lines.size(), 6u);
    for (int line : scanline_irq_lines) EXPECT_NEAR(line, 100, 1);
    for (size_t i = 4; i < scanline_irq_times.size(); i++)
        EXPECT_NEAR(scanline_irq_times[i] - scanline_irq_times[i - 1], 1.0 / 60, 1e-4);
    // The timer: every 8 lines from line 0 to 232; after the reset the
    // chain starts again once, so line 0 comes a frame apart with 30 calls
    // between.
    std::vector<size_t> zeros;
    for (size_t i = 0; i < timer_calls.size(); i++) {
        EXPECT_EQ(timer_calls[i].second % 8, 0);
        if (timer_calls[i].second == 0) zeros.push_back(i);
    }
    // Line 0 at the start of frames 2 and 3, and of frames 1 and 2 after the reset.
    ASSERT_EQ(zeros.size(), 4u);
    for (size_t k = 1; k < zeros.size(); k++) {
        EXPECT_GE(timer_calls[zeros[k]].first - timer_calls[zeros[k - 1]].first, 1.0 / 60 - 1e-4);
        EXPECT_LE(zeros[k] - zeros[k - 1], 30u);
    }
    EXPECT_NEAR(timer_calls[zeros[3]].first - timer_calls[zeros[2]].first, 1.0 / 60, 1e-4);
    EXPECT_EQ(zeros[3] - zeros[2], 30u) << "lines 0-232 of a 240-line frame, one chain";
}

// Halting until horizontal blank.
int halted_probe[2];
int32_t x_at_call = -1;
void probe_halt(int32_t i) { halted_probe[i] = timer_cpu_is_suspended(0, SUSPEND_HALTED); }
void halt_now(int32_t) {
    x_at_call = beam_x_position();
    atari_halt_until_hblank_w(0, 0);
}

TEST_F(AtariSupport, HaltUntilHblankAtNineTenthsWaitsAWholeLine) {
    add_sound_cpu();
    // 336 wide: hblank at x = 302; arrive in the middle of pixel 302 of line 10.
    const double line = 1.0 / 60 / 240;
    const double at = 10 * line + line * 302.5 / 336;
    timer_arm_once(at, 0, halt_now);
    timer_arm_once(at + line * 0.98, 0, probe_halt);
    timer_arm_once(at + line * 1.02, 1, probe_halt);
    run_for(at + 2 * line);
    ASSERT_EQ(x_at_call, 302);
    EXPECT_EQ(halted_probe[0], 1) << "still halted most of a line later";
    EXPECT_EQ(halted_probe[1], 0);
}

// --- the idle detector ---------------------------------------------------

int suspended_seen = -1;
void probe_waiting(int32_t) { suspended_seen = timer_cpu_is_suspended(0, SUSPEND_WAITING); }

TEST_F(AtariSupport, IdleDetectorSuspendsThePollingLoopOnlyWhereThePatternIs) {
    // The polling loop: LDA $0200 / CMP $0201 / BNE / LDA $0202 / CMP $0203 / BEQ.
    M6502Emitter poll(0x2000);
    poll.label("poll");
    poll.lda_abs(0x0200);
    poll.op16(0xCD, 0x0201);
    poll.bne("out");
    poll.label("second");
    poll.lda_abs(0x0202);
    poll.op16(0xCD, 0x0203);
    poll.beq("poll");
    poll.label("out");
    poll.jmp("poll");
    add_sound_cpu(&poll);
    timer_arm_once(0.002, 0, probe_waiting);
    const int32_t second = poll.address_of("second");
    atari_6502_speedup_init(0, 0x1FFF, second);  // 0x1FFF holds no pattern
    EXPECT_EQ(atari_6502_speedup_installed(), 0);
    const auto& log = errorlog_captured();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "Error: address 1FFF does not point to a speedup location!\n");
    atari_6502_speedup_init(0, 0xFFFC, second);  // runs past the region's end
    EXPECT_EQ(atari_6502_speedup_installed(), 0);

    atari_6502_speedup_init(0, 0x2000, second);
    EXPECT_EQ(atari_6502_speedup_installed(), 1);
    run_for(0.003);
    EXPECT_EQ(suspended_seen, 1) << "both pairs equal: the 6502 waits for an interrupt";
}

// --- warning box and EEPROM ----------------------------------------------

TEST_F(AtariSupport, SoundOffWarningCountsFifteenSecondsOfFrames) {
    Machine->sample_rate = 22050;
    atari_update_warnings(nullptr);
    atari_show_sound_warning();
    EXPECT_EQ(atari_warning_countdown(), 0) << "nothing with sound on";
    Machine->sample_rate = 0;
    atari_show_sound_warning();
    EXPECT_EQ(atari_warning_countdown(), 900);
    for (int i = 0; i < 899; i++) atari_update_warnings(nullptr);
    EXPECT_EQ(atari_warning_countdown(), 1);
    atari_update_warnings(nullptr);
    atari_update_warnings(nullptr);
    EXPECT_EQ(atari_warning_countdown(), 0);
    Machine->sample_rate = 22050;
}

TEST(AtariEeprom, OneWritePerEnableOnTheLowByte) {
    uint8_t mem[16];
    std::memset(mem, 0xFF, sizeof mem);
    atari_eeprom = mem;
    atari_eeprom_size = sizeof mem;
    atari_eeprom_reset();
    atari_eeprom_w(4, 0x0011);
    EXPECT_EQ(mem[4], 0xFF) << "locked";
    atari_eeprom_enable_w(0, 0);
    atari_eeprom_w(4, 0x0022);
    atari_eeprom_w(6, 0x0033);
    EXPECT_EQ(mem[4], 0x22);
    EXPECT_EQ(mem[6], 0xFF) << "the second write after one enable is dropped";
    EXPECT_EQ(atari_eeprom_r(4), 0xFF22u);
    EXPECT_EQ(atari_eeprom_upper_r(4), 0x0022u | 0x00FFu);
    atari_eeprom_enable_w(0, 0);
    atari_eeprom_w(16, 0x0044);  // past the end: dropped, and locks again
    atari_eeprom_w(6, 0x0055);
    EXPECT_EQ(mem[6], 0xFF);
    EXPECT_EQ(atari_eeprom_r(16), 0xFFFFu);
    atari_eeprom = nullptr;
    atari_eeprom_size = 0;
}

TEST(AtariEeprom, DefaultImagesUnpackAsBytesOrWordsAndStopAtTheSize) {
    struct Case {
        std::vector<uint16_t> image;
        std::vector<uint8_t> want;  // the first 8 bytes
    };
    const Case cases[] = {
        {{0, 0x0312, 0x0134, 0}, {0x12, 0x12, 0x12, 0x34, 0xFF, 0xFF, 0xFF, 0xFF}},
        {{1, 0x0256, 0x0107, 0}, {0x56, 0x56, 0x56, 0x56, 0x07, 0x07, 0xFF, 0xFF}},
        {{0, 0xFF01, 0xFF02, 0}, {1, 1, 1, 1, 1, 1, 1, 1}},  // longer than the memory
        {{1, 0}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        uint8_t mem[10];
        std::memset(mem, 0, sizeof mem);
        atari_eeprom_unpack(mem, 8, c.image.data());
        EXPECT_EQ(std::vector<uint8_t>(mem, mem + 8), c.want);
        EXPECT_EQ(mem[8], 0) << "nothing past the size";
    }
    uint8_t mem[4] = {};
    atari_eeprom_unpack(mem, 4, nullptr);
    EXPECT_EQ(mem[3], 0xFF);
}

}  // namespace
