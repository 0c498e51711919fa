// Qix board logic. Writes to PIA 0 are deferred by a zero-time timer so that
// every CPU has caught up before the MCU sees them; a sound interrupt holds
// the writing CPU until the sound CPU reads its port A or 100 us pass.
#include "boardlogic/qix.h"

#include <cstring>

#include "boardlogic/6821pia.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/dac.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "core/nvram.h"
#include "core/romload.h"
#include "core/timer.h"

// Joins the CPUs through shared RAM, cross interrupts and six PIAs whose tables of callbacks
// decide where each port leads. PIAs 3 and 4 face each other: port A of one becomes the input of
// the other, and CA2 of one drives CA1 of the other. Machine init must install the tables before
// the PIAs are used, and picks other tables for PIAs 0 and 2 when an MCU is present. The MCU
// exchanges bytes with PIA 0 through the latches in `mcu`, which machine init leaves alone.
uint8_t* qix_sharedram = nullptr;
uint8_t* qix_nvram = nullptr;
int32_t qix_nvram_size = 0;

namespace {

// The hold, the early release and the timeout must all name this same trigger, or the held CPU
// would miss its wake-up.
constexpr int32_t SOUND_TRIGGER = 500;
constexpr int32_t NVRAM_BYTES = 1024;

// Index 0, 1 and 2 stand for ports A, B and C; a 1 in `ddr` makes that bit an output.
struct McuLatches {
    uint8_t out[3], in[3], ddr[3];
};
McuLatches mcu{};
uint8_t coinctrl = 0;
uint8_t sound_sync = 0;

int port(int n) { return static_cast<int>(read_input_port(n)); }
int port0(int) { return port(0); }
int port1(int) { return port(1); }
int port2(int) { return port(2); }
int port3(int) { return port(3); }
int port4(int) { return port(4); }
void pia4_porta_w(int, int data) { PIA6821_set_input_a(4, data); }
void pia4_ca1_w(int, int data) { PIA6821_set_input_ca1(4, data); }
void pia3_porta_w(int, int data) { PIA6821_set_input_a(3, data); }
void pia3_ca1_w(int, int data) { PIA6821_set_input_ca1(3, data); }
void dac_w(int, int data) { DAC_write_8bit_unipolar(0, data & 0xFF); }

int mcu_porta_out_r(int) { return mcu.out[0]; }
void mcu_porta_in_w(int, int data) { mcu.in[0] = static_cast<uint8_t>(data); }

void coinctrl_w(int, int data) {
    if (data & 0x04) {
        drive_irq_line(3, 0, LINE_ASSERT);
        suspend_active_cpu_for_time(50e-6);
    } else {
        drive_irq_line(3, 0, LINE_CLEAR);
    }
    coinctrl = static_cast<uint8_t>(data);
}

// Only the rising state matters. The scheduled trigger bounds the wait: if the sound CPU never
// reads the port, the writer still resumes after 100 us.
void sound_irq(int state) {
    if (!state) return;
    raise_cpu_interrupt(2, 1);
    hold_active_cpu_until(SOUND_TRIGGER);
    sound_sync = 1;
    schedule_trigger(100e-6, SOUND_TRIGGER);
}

// The first read after an interrupt wakes the held writer and pauses the sound CPU in its turn, so
// the writer can run on. Clearing the flag makes later reads plain ones until the next interrupt.
int sound_sync_r(int) {
    if (sound_sync) {
        timer_signal_trigger(SOUND_TRIGGER);
        hold_active_cpu_for_time(100e-6);
        sound_sync = 0;
    }
    return static_cast<int>(PIA6821_chip4_porta_in_r(0));
}

// `irq` fills both of the last two slots, so either one ends in the same handler; the slots given
// nullptr here are unconnected on all six chips.
constexpr Pia6821Interface pia(PiaReadCallback in_a, PiaReadCallback in_b, PiaWriteCallback out_a,
                               PiaWriteCallback out_b, PiaWriteCallback out_ca2, PiaIrqCallback irq) {
    return Pia6821Interface{in_a,  in_b,    nullptr, nullptr, nullptr, nullptr,
                            out_a, out_b,   out_ca2, nullptr, irq,     irq};
}

const Pia6821Interface pia0 = pia(port0, port1, nullptr, nullptr, nullptr, nullptr);
const Pia6821Interface pia0_mcu = pia(port0, mcu_porta_out_r, nullptr, mcu_porta_in_w, nullptr, nullptr);
const Pia6821Interface pia1 = pia(port2, port3, nullptr, nullptr, nullptr, nullptr);
const Pia6821Interface pia2 = pia(port4, nullptr, nullptr, nullptr, nullptr, nullptr);
const Pia6821Interface pia2_mcu = pia(port4, nullptr, nullptr, coinctrl_w, nullptr, nullptr);
const Pia6821Interface pia3 = pia(nullptr, nullptr, pia4_porta_w, nullptr, pia4_ca1_w, nullptr);
const Pia6821Interface pia4 = pia(sound_sync_r, nullptr, pia3_porta_w, dac_w, pia3_ca1_w, sound_irq);
const Pia6821Interface pia5 = pia(nullptr, nullptr, pia3_porta_w, dac_w, pia3_ca1_w, sound_irq);

// The old configuration goes first and the reset comes after the last table is in place. Clearing
// the two variables at the end discards whatever a callback may have left in them during the
// reset.
void init(bool with_mcu) {
    PIA6821_clear_config();
    PIA6821_configure(0, 0, with_mcu ? &pia0_mcu : &pia0);
    PIA6821_configure(1, 0, &pia1);
    PIA6821_configure(2, 0, with_mcu ? &pia2_mcu : &pia2);
    PIA6821_configure(3, 0, &pia3);
    PIA6821_configure(4, 0, &pia4);
    PIA6821_configure(5, 0, &pia5);
    PIA6821_reset_all();
    coinctrl = 0;
    sound_sync = 0;
}

void pia_0_w_deferred(int32_t param) { PIA6821_chip0_w(static_cast<uint32_t>(param >> 8), param & 0xFF); }

// Output bits come from the latch and input bits from the pins. With out 0xA5, ddr 0xF0 and input
// 0x3C the result is 0xA0 | 0x0C = 0xAC.
uint8_t mcu_port(int n, uint8_t input) {
    mcu.in[n] = input;
    return static_cast<uint8_t>((mcu.out[n] & mcu.ddr[n]) | (mcu.in[n] & ~mcu.ddr[n]));
}

}  // namespace

uint32_t qix_sharedram_r(uint32_t offset) { return qix_sharedram ? qix_sharedram[offset & 0x3FF] : 0xFF; }
void qix_sharedram_w(uint32_t offset, uint32_t data) {
    if (qix_sharedram) qix_sharedram[offset & 0x3FF] = static_cast<uint8_t>(data);
}

void qix_video_firq_w(uint32_t, uint32_t) { raise_cpu_interrupt(1, 2); }
void qix_data_firq_w(uint32_t, uint32_t) { raise_cpu_interrupt(0, 2); }

// Register 0 carries its data too (a DDR A write would be lost otherwise).
void qix_pia_0_w(uint32_t offset, uint32_t data) {
    // Register and data travel in one integer: register 2 with data 0x5A becomes 0x25A, which the
    // callback splits again.
    timer_arm_once(0.0, static_cast<int32_t>(((offset & 3) << 8) | (data & 0xFF)), pia_0_w_deferred);
}

// The count starts at 0x50 and wraps within the frame: a scaled progress of 0xB0 gives 0x100,
// which reads as 0.
uint32_t qix_scanline_r(uint32_t) { return static_cast<uint32_t>(scale_by_frame_progress(256) + 0x50) & 0xFF; }

void zookeep_bankswitch_w(uint32_t, uint32_t data) {
    uint8_t* r = memory_region_base(MEMREGION_CPU2);
    const int32_t size = memory_region_size(MEMREGION_CPU2);
    // Either bank needs 0x6000 bytes, so the upper one requires a region of at least 0x16000. On
    // failure the previous bank stays mapped.
    const int32_t at = (data & 4) ? 0x10000 : 0xA000;
    // The CPU fetches through the bank's base up to 0xFFFF until its next
    // jump: the region must reach that far (it is sized for it).
    if (!r || at + 0x6000 > size) {
        logerror("zookeep: video bank past its region\n");
        return;
    }
    set_memory_bank(1, r + at);
}

// Exactly 1,024 bytes load; another length is ignored and the RAM stays zero.
void qix_nvram_io(HostFile* file, int32_t read_or_write) {
    if (!qix_nvram || qix_nvram_size < NVRAM_BYTES) return;
    if (read_or_write) {
        if (file) host_file_write(file, qix_nvram, NVRAM_BYTES);
        return;
    }
    // Clearing first means a load that brings nothing leaves zeros, not the last game's contents.
    std::memset(qix_nvram, 0, NVRAM_BYTES);
    nvram_read_exact(file, qix_nvram, NVRAM_BYTES);
}

void qix_machine_init() { init(false); }
void qix_mcu_machine_init() { init(true); }
void zookeep_machine_init() {
    qix_mcu_machine_init();
    // Selects the bank at 0xA000, so a bank is set before the game writes the register itself.
    zookeep_bankswitch_w(0, 0);
}

// Passing the latch back to itself keeps the byte that PIA 0's port B last wrote.
uint32_t qix_mcu_porta_r(uint32_t) { return mcu_port(0, mcu.in[0]); }
uint32_t qix_mcu_portb_r(uint32_t) {
    const uint32_t p = read_input_port(1);
    // Bits 0-3 pass straight through and bit 7 moves to bit 4: 0x85 reads as 0x15.
    return mcu_port(1, static_cast<uint8_t>((p & 0x0F) | ((p & 0x80) >> 3)));
}
uint32_t qix_mcu_portc_r(uint32_t) {
    // Bit 3 is the inverse of coin control bit 3, and bits 0-2 are bits 4-6 of input port 1.
    return mcu_port(2, static_cast<uint8_t>((~coinctrl & 0x08) | ((read_input_port(1) >> 4) & 0x07)));
}
void qix_mcu_porta_w(uint32_t, uint32_t data) { mcu.out[0] = static_cast<uint8_t>(data); }
void qix_mcu_portb_w(uint32_t, uint32_t data) { mcu.out[1] = static_cast<uint8_t>(data); }
void qix_mcu_portc_w(uint32_t, uint32_t data) { mcu.out[2] = static_cast<uint8_t>(data); }
void qix_mcu_ddra_w(uint32_t, uint32_t data) { mcu.ddr[0] = static_cast<uint8_t>(data); }
void qix_mcu_ddrb_w(uint32_t, uint32_t data) { mcu.ddr[1] = static_cast<uint8_t>(data); }
void qix_mcu_ddrc_w(uint32_t, uint32_t data) { mcu.ddr[2] = static_cast<uint8_t>(data); }

void qix_reset_mcu_latches() { mcu = McuLatches{}; }
