// Major Havoc board logic. The link state and the gamma's interrupt timer
// are kept for the program's lifetime. Every game start empties the timer
// pool, so the timer kept from an earlier game may name a slot that now
// serves someone else: it is released only while its slot still carries our
// callback.
#include "boardlogic/mhavoc.h"

#include <cstring>

#include "boardvideo/avgdvg.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "core/nvram.h"
#include "core/romload.h"
#include "core/timer.h"

uint8_t* mhavoc_gamma_ram = nullptr;
uint8_t* mhavoc_nvram = nullptr;
int32_t mhavoc_nvram_size = 0;

namespace {

constexpr double GAMMA_IRQ_PERIOD = 0.0016;
constexpr int32_t ALPHA_REGION_SIZE = 0x21000;

uint8_t command = 0, reply = 0;
int32_t alpha_data = 0, gamma_read = 0, gamma_data = 0, alpha_read = 0, player2 = 0;
TimerEntry* gamma_timer = nullptr;

void gamma_irq(int32_t) { drive_irq_line(1, 0, LINE_HOLD); }

void no_callback(int32_t) {}

// Region 0x81 at `offset`; a page of 0xFF with a log line when the region
// is missing or too short. The RAM window takes writes, so it gets a page of
// its own; the ROM window gets the shared read-only one.
uint8_t* alpha_at(uint32_t offset, uint32_t length, bool ram) {
    static uint8_t ram_blank[0x2000];
    uint8_t* base = memory_region_base(MEMREGION_CPU1);
    const int32_t size = memory_region_size(MEMREGION_CPU1);
    if (!base || size < ALPHA_REGION_SIZE || offset + length > static_cast<uint32_t>(size)) {
        logerror("mhavoc: page at %05x lies past the alpha's region\n", offset);
        if (!ram) return memory_ff_page(length);
        std::memset(ram_blank, 0xFF, sizeof ram_blank);
        return ram_blank;
    }
    return base + offset;
}

}  // namespace

void mhavoc_ram_bank_w(uint32_t, uint32_t data) {
    logerror("Alpha RAM select: %02x\n", data);
    set_memory_bank(1, alpha_at((data & 1) ? 0x20800 : 0x20200, 0x600, true));
}

void mhavoc_rom_bank_w(uint32_t, uint32_t data) {
    logerror("Alpha ROM select: %02x\n", data);
    set_memory_bank(2, alpha_at(0x10000 + (data & 3) * 0x2000, 0x2000, false));
}

void mhavoc_alpha_write_w(uint32_t, uint32_t data) {
    gamma_read = 0;
    alpha_data = 1;
    command = static_cast<uint8_t>(data);
    raise_cpu_interrupt(1, m6502_core_ops.nmi_int_code);
    // A point where the scheduler switches to the gamma.
    timer_arm_once(TIME_IN_USEC(250), 0, no_callback);
    logerror("  writing to gamma processor: %02x (%d %d)\n", data, gamma_read, alpha_data);
}

uint32_t mhavoc_gamma_read_r(uint32_t) {
    gamma_read = 1;
    alpha_data = 0;
    logerror("\t\t\t\t\treading from alpha processor: %02x (%d %d)\n", command, gamma_read, alpha_data);
    return command;
}

void mhavoc_gamma_write_w(uint32_t, uint32_t data) {
    alpha_read = 0;
    gamma_data = 1;
    reply = static_cast<uint8_t>(data);
    logerror("\t\t\t\t\twriting to alpha processor: %02x %d %d\n", data, alpha_read, gamma_data);
}

uint32_t mhavoc_alpha_read_r(uint32_t) {
    alpha_read = 1;
    gamma_data = 0;
    logerror("  reading from gamma processor: %02x (%d %d)\n", reply, alpha_read, gamma_data);
    return reply;
}

uint32_t mhavoc_alpha_in0_r(uint32_t) {
    uint32_t v = read_input_port(0);
    if (player2) v = (v & 0x3F) | (read_input_port(5) & 0xC0);
    v &= ~0x0Fu;
    if (!(active_cpu_total_cycles() & 0x400)) v |= 0x02;
    if (avgdvg_idle_r(0)) v |= 0x01;
    if (gamma_read) v |= 0x08;
    if (gamma_data) v |= 0x04;
    return v;
}

uint32_t mhavoc_gamma_in1_r(uint32_t) {
    uint32_t v = read_input_port(1) & ~0x03u;
    if (alpha_read) v |= 0x02;
    if (alpha_data) v |= 0x01;
    return v;
}

void mhavoc_alpha_out_w(uint32_t, uint32_t data) {
    if (!(data & 0x08)) {
        logerror("\t\t\t\t*** resetting gamma processor. ***\n");
        drive_reset_line(1, LINE_PULSE);
        alpha_data = gamma_read = gamma_data = alpha_read = 0;
    }
    player2 = static_cast<int32_t>(data & 0x20);
    host_led_set(2, static_cast<int32_t>(data & 1));
}

void mhavoc_gamma_led_w(uint32_t, uint32_t data) {
    host_led_set(1, static_cast<int32_t>(data & 1));
    host_led_set(0, static_cast<int32_t>((data & 2) >> 1));
}

void mhavoc_gamma_irq_ack_w(uint32_t, uint32_t) {
    if (gamma_timer && gamma_timer->callback == gamma_irq) timer_rearm(gamma_timer, GAMMA_IRQ_PERIOD);
    drive_irq_line(1, 0, LINE_CLEAR);
}

void mhavoc_machine_init() {
    mhavoc_ram_bank_w(0, 0);
    mhavoc_rom_bank_w(0, 0);
    command = reply = 0;
    alpha_data = gamma_read = gamma_data = alpha_read = player2 = 0;
    if (gamma_timer && gamma_timer->callback == gamma_irq) timer_release(gamma_timer);
    gamma_timer = timer_arm_repeating(GAMMA_IRQ_PERIOD, 0, gamma_irq);
}

uint32_t mhavoc_gamma_ram_r(uint32_t offset) { return mhavoc_gamma_ram ? mhavoc_gamma_ram[offset & 0x7FF] : 0xFF; }

void mhavoc_gamma_ram_w(uint32_t offset, uint32_t data) {
    if (mhavoc_gamma_ram) mhavoc_gamma_ram[offset & 0x7FF] = static_cast<uint8_t>(data);
}

void mhavoc_nvram_handler(HostFile* file, int32_t read_or_write) {
    if (!mhavoc_nvram || mhavoc_nvram_size <= 0) return;
    const int32_t size = mhavoc_nvram_size;
    if (read_or_write) {
        if (file) host_file_write(file, mhavoc_nvram, size);
        return;
    }
    if (nvram_read_exact(file, mhavoc_nvram, size)) return;
    std::memset(mhavoc_nvram, 0xFF, static_cast<size_t>(size));
}

MhavocLink mhavoc_link() { return {command, reply, alpha_data, gamma_read, gamma_data, alpha_read, player2}; }

void mhavoc_board_reset_for_tests() {
    command = reply = 0;
    alpha_data = gamma_read = gamma_data = alpha_read = player2 = 0;
    gamma_timer = nullptr;
}
