// Pole Position board logic (see polepos.h).
#include "boardlogic/polepos.h"

#include <cstring>

#include "boardlogic/namcoio.h"
#include "boardsound/polepos.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/nvram.h"
#include "core/samples.h"
#include "core/timer.h"

uint8_t* polepos_nvram = nullptr;
int32_t polepos_nvram_size = 0;

namespace {

constexpr uint8_t STATUS_IDLE = 0x10, STATUS_BUSY = 0xE0;

// State of the emulated I/O chip. The arrays are indexed by coin slot and filled by mode 0xA1
// writes; a coins_per_credit[0] of 0 turns coin counting off and holds the credits at 100.
struct IoState {
    bool enabled = false;
    uint8_t status = STATUS_IDLE;
    uint8_t mode = 0;
    int32_t coins_per_credit[2] = {};
    int32_t credits_per_coin[2] = {};
    int32_t coin_counter[2] = {};
    int32_t credits = 0;
    int32_t started = 0;  // 0 none, 1 counting coins, 2 game started
    uint32_t last_port0 = 0;
    uint32_t lamp = 0, last_lamp = 0;
};

IoState io;
TimerEntry* nmi_timer = nullptr;
TimerEntry* scanline_timer = nullptr;
uint32_t adc_select = 0;
bool z8002_enabled[2] = {};

// A handle is released only while it still carries this board's callback:
// the pool is rebuilt for every run, so an old handle may name another
// board's timer.
void release(TimerEntry*& t, TimerCallback cb) {
    if (t && t->callback == cb) timer_release(t);
    t = nullptr;
}

void reset_state() {
    io = IoState{};
    adc_select = 0;
    z8002_enabled[0] = z8002_enabled[1] = false;
}

// Tens in the high nibble: 100 reads 0xA0.
uint32_t bcd(int32_t v) { return uint32_t(((v / 10) << 4 | (v % 10)) & 0xFF); }

// A falling edge of a coin bit counts a coin in its slot.
void count_coin(int slot, uint32_t port0) {
    // last_port0 is 0 after a reset, so the first poll cannot count a coin. The caller stores the
    // new port value only after both slots have been checked against the old one.
    const uint32_t bit = slot ? 0x20 : 0x10;
    if (!(io.last_port0 & bit) || (port0 & bit)) return;
    if (io.credits >= 99) return;
    // With 2 coins per credit and 1 credit per coin, the first coin leaves the counter at 1; the
    // second brings it to 2, clears it and adds one credit.
    if (++io.coin_counter[slot] >= io.coins_per_credit[slot]) {
        io.coin_counter[slot] = 0;
        io.credits += io.credits_per_coin[slot];
    }
}

}  // namespace

// Old timers go first, so a reset does not leave two scanline chains running. CPUs 1 and 2 stay in
// reset until polepos_z8002_reset_w lets them go.
void polepos_machine_init() {
    release(nmi_timer, polepos_io_nmi);
    release(scanline_timer, polepos_scanline_timer);
    reset_state();
    drive_reset_line(1, LINE_ASSERT);
    drive_reset_line(2, LINE_ASSERT);
    scanline_timer = timer_arm_once(time_until_scanline(0), 0, polepos_scanline_timer);
}

void polepos_machine_stop() {
    release(nmi_timer, polepos_io_nmi);
    release(scanline_timer, polepos_scanline_timer);
}

// Re-arms itself every 64 lines: 0 asserts CPU 0's IRQ, 64 clears it, 128 asserts, 192 clears, and
// 256 wraps to 0.
void polepos_scanline_timer(int32_t scanline) {
    drive_irq_line(0, 0, (scanline & 0x40) ? LINE_CLEAR : LINE_ASSERT);
    scanline += 64;
    if (scanline > 255) scanline = 0;
    scanline_timer = timer_arm_once(time_until_scanline(scanline), scanline, polepos_scanline_timer);
}

void polepos_z80_irq_w(uint32_t, uint32_t data) {
    if (!(data & 1)) drive_irq_line(0, 0, LINE_CLEAR);
}

void polepos_z8002_irq_enable_w(uint32_t offset, uint32_t data) {
    // Offsets 0-1 select CPU 1 and offsets 2-3 CPU 2; a write counts only when it comes from the
    // CPU it selects.
    const int which = int(offset & 3) / 2;
    if (active_cpu_num() != which + 1) return;
    z8002_enabled[which] = data & 1;
    // Disabling also acknowledges, since z8002_interrupt asserts the line without a matching
    // clear.
    if (!z8002_enabled[which]) drive_irq_line(which + 1, 0, LINE_CLEAR);
}

namespace {
// Drives the line itself, then returns the "no interrupt" result so that the caller has nothing
// further to raise.
int32_t z8002_interrupt(int which) {
    if (z8002_enabled[which]) drive_irq_line(which + 1, 0, LINE_ASSERT);
    return interrupt_gen_none();
}
}  // namespace

int32_t polepos_z8002_1_interrupt() { return z8002_interrupt(0); }
int32_t polepos_z8002_2_interrupt() { return z8002_interrupt(1); }

void polepos_z8002_reset_w(uint32_t offset, uint32_t data) {
    drive_reset_line(int32_t(offset & 1) + 1, (data & 1) ? LINE_CLEAR : LINE_ASSERT);
}

void polepos_adc_select_w(uint32_t, uint32_t data) { adc_select = data; }
uint32_t polepos_adc_r(uint32_t) {
    switch (adc_select) {
        case 0: return read_input_port(3);
        case 1: return read_input_port(4);
        default: return 0;
    }
}
// The two values differ only in bit 1, which is set during the first 128 lines.
uint32_t polepos_scanline_r(uint32_t) { return current_scanline() < 128 ? 0xF7 : 0xF5; }

void polepos_io_enable_w(uint32_t, uint32_t data) {
    io.enabled = data & 1;
    // Only the NMIs stop here; mode and status are kept, though the status reads 0 while the chip
    // is disabled.
    if (!io.enabled) release(nmi_timer, polepos_io_nmi);
}

uint32_t polepos_io_status_r(uint32_t) { return io.enabled ? io.status : 0; }

void polepos_io_nmi(int32_t) { namco_io_raise_nmi(0); }

// Starts or ends a transfer. 0x10 returns to idle; another value becomes the mode that the data
// handlers switch on, and NMIs to CPU 0 repeat until 0x10 or a disable. The old timer is released
// first, so two transfers never pulse together.
void polepos_io_control_w(uint32_t, uint32_t data) {
    if (!io.enabled) return;
    release(nmi_timer, polepos_io_nmi);
    if ((data & 0xFF) == 0x10) {
        io.status = STATUS_IDLE;
        return;
    }
    io.mode = uint8_t(data);
    io.status = STATUS_BUSY;
    nmi_timer = timer_arm_repeating(NAMCO_IO_NMI_PERIOD, 0, polepos_io_nmi);
}

uint32_t polepos_io_data_r(uint32_t offset) {
    if (!io.enabled) return 0xFF;
    const uint32_t k = offset & 0xFF;
    switch (io.mode) {
        case 0x00:
        case 0x91:
            // Reading has side effects: it enters credit mode and discards the credits held so
            // far.
            io.started = 1;
            io.credits = io.coins_per_credit[0] < 1 ? 100 : 0;
            return bcd(io.credits);
        case 0x71:
            if (k == 0) {
                const uint32_t port0 = read_input_port(0);
                // In credit mode byte 0 is the credit count, and coin edges are sampled only by
                // this read; otherwise it gives the switches.
                if (io.started) {
                    if (io.coins_per_credit[0] >= 1) {
                        count_coin(0, port0);
                        count_coin(1, port0);
                    } else {
                        // Restored at each poll, which also undoes the credit that a game start
                        // took.
                        io.credits = 100;
                    }
                    io.last_port0 = port0;
                    return bcd(io.credits);
                }
                // Port 0 inverted, except that bit 2 is passed through uninverted while the lamp
                // is on: port 0xFF reads 0x00 with the lamp off and 0x04 with it on.
                return (~(io.lamp << 2) ^ port0) & 0xFF;
            }
            if (k == 1) return ~read_input_port(2) & 0xFF;
            // Port bit 1 moves to bit 5 and is inverted, the other bits reading 1: 0xDF when it is
            // set, 0xFF when clear.
            if (k == 2) return ~((read_input_port(0) & 2) << 4) & 0xFF;
            return 0xFF;
        case 0x72:
            if (k == 0) return read_input_port(5) & 0xFF;
            if (k == 4) return ~read_input_port(1) & 0xFF;
            return 0xFF;
        default:
            logerror("Unknwon MCU transfer mode: %02x\n", unsigned(io.mode));
            return 0xFF;
    }
}

void polepos_io_data_w(uint32_t offset, uint32_t data) {
    if (!io.enabled) return;
    const uint32_t k = offset & 0xFF, v = data & 0xFF;
    switch (io.mode) {
        case 0xA1:
            if (k == 1) io.coins_per_credit[0] = int32_t(v);
            else if (k == 2) io.credits_per_coin[0] = int32_t(v);
            else if (k == 3) io.coins_per_credit[1] = int32_t(v);
            else if (k == 4) io.credits_per_coin[1] = int32_t(v);
            break;
        case 0xC1: io.started = 0; break;
        case 0x81: io.started = 1; break;
        case 0x84:
            if (k != 0) break;
            if (v == 1) polepos_speech_play(0);
            else if (v == 2) polepos_speech_play(1);
            else if (v == 4) polepos_speech_play(2);
            else logerror("Unknown sample triggered (%d)\n", int(v));
            break;
        case 0x88:
            if (k != 0) break;
            if (v == 64) {
                sample_start(0, 0, 0);
            } else if ((v & 0xF0) == 0x70) {
                const int32_t n = int32_t(v & 0x0F);
                if (n) {
                    // The sample is started only when silent, so later writes change its pitch
                    // without restarting it. For example, 0x75 gives n = 5 and 22050 Hz, while
                    // 0x70 stops it.
                    if (!sample_playing(1)) sample_start(1, 1, 1);
                    sample_adjust_frequency(1, int32_t(4410.0 * n));
                } else if (sample_playing(1)) {
                    sample_stop(1);
                }
            }
            break;
        default: break;
    }
}

void polepos_start_lamp_w(uint32_t, uint32_t data) {
    io.lamp = data & 1;
    // The lamp going from on to off with a credit in hand marks the game start and takes one
    // credit: 3 credits become 2. State 2 keeps further blinks from charging again until a mode
    // command changes it.
    if (io.started != 2 && io.last_lamp && !io.lamp && io.credits > 0) {
        io.started = 2;
        io.credits--;
    }
    io.last_lamp = io.lamp;
}

void polepos_nvram_io(HostFile* file, int32_t read_or_write) {
    // Both directions move exactly POLEPOS_NVRAM_BYTES, so a smaller or unset buffer is left
    // alone.
    if (!polepos_nvram || polepos_nvram_size < int32_t(POLEPOS_NVRAM_BYTES)) return;
    if (read_or_write) {
        if (file) host_file_write(file, polepos_nvram, int32_t(POLEPOS_NVRAM_BYTES));
        return;
    }
    nvram_read_exact(file, polepos_nvram, POLEPOS_NVRAM_BYTES);
}

PoleposIoView polepos_io_view() {
    return {io.enabled,
            io.status,
            io.mode,
            io.credits,
            io.started,
            {io.coins_per_credit[0], io.coins_per_credit[1]},
            {io.credits_per_coin[0], io.credits_per_coin[1]},
            {z8002_enabled[0], z8002_enabled[1]}};
}

// Clears the I/O, ADC and interrupt-enable state, but unlike polepos_machine_init leaves the
// timers and CPU lines as they are.
void polepos_test_reset() {
    reset_state();
    polepos_engine_reset();
}
