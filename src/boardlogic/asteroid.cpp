// Asteroids, Asteroids Deluxe and Lunar Lander board logic.
//
// Inputs are read one bit per address: the selected bit lands in D7 with
// D0-D6 set, and the game tests it with the sign flag. Two computed bits ride
// on the first port: a 3 kHz clock (bit 8 of the CPU's cycle count) and the
// vector generator's state, read at the time of the access.
//
// The two players' RAM pages (0x0200-0x02FF and 0x0300-0x03FF) are exchanged
// by a latch bit. The swap bits are kept for the program's lifetime;
// Asteroids' is returned to 0 at every machine start, Asteroids Deluxe's
// never is.
#include "boardlogic/asteroid.h"

#include <algorithm>

#include "boardvideo/avgdvg.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/romload.h"

uint8_t* llander_zeropage = nullptr;

namespace {

int asteroid_swap = 0;
int astdelux_swap = 0;

void swap_pages() {
    uint8_t* ram = memory_region_base(MEMREGION_CPU1);
    if (!ram || memory_region_size(MEMREGION_CPU1) < 0x400) return;
    std::swap_ranges(ram + 0x200, ram + 0x300, ram + 0x300);
}

bool clock_3khz() { return (active_cpu_total_cycles() & 0x100) != 0; }

uint32_t bit_to_d7(uint32_t v, uint32_t offset) { return (v >> (offset & 7)) & 1 ? 0x80 : 0x7F; }

}  // namespace

uint32_t asteroid_in0_r(uint32_t offset) {
    uint32_t v = read_input_port(0);
    if (clock_3khz()) v |= 0x02;
    if (!avgdvg_idle_r(0)) v |= 0x04;
    return bit_to_d7(v, offset);
}

uint32_t asteroib_in0_r(uint32_t) {
    uint32_t v = read_input_port(0);
    if (!avgdvg_idle_r(0)) v |= 0x80;
    return v;
}

uint32_t asteroid_in1_r(uint32_t offset) { return bit_to_d7(read_input_port(1), offset); }

uint32_t asteroid_dsw1_r(uint32_t offset) { return ((read_input_port(2) >> (6 - 2 * (offset & 3))) & 3) | 0xFC; }

uint32_t llander_in0_r(uint32_t) {
    uint32_t v = read_input_port(0);
    if (avgdvg_idle_r(0)) v |= 0x01;
    if (clock_3khz()) v |= 0x40;
    return v;
}

void asteroid_bank_led_w(uint32_t, uint32_t data) {
    const int bit = (data & 4) ? 1 : 0;
    if (bit != asteroid_swap) {
        asteroid_swap = bit;
        swap_pages();
    }
    host_led_set(0, (~data >> 1) & 1);
    host_led_set(1, ~data & 1);
}

void astdelux_bank_w(uint32_t, uint32_t data) {
    const int bit = (data & 0x80) ? 1 : 0;
    if (bit != astdelux_swap) {
        astdelux_swap = bit;
        swap_pages();
    }
}

void asteroid_machine_init() { asteroid_bank_led_w(0, 0); }

int32_t asteroid_interrupt() {
    if (read_input_port(0) & 0x80) return interrupt_gen_none();
    return interrupt_gen_nmi();
}

int32_t llander_interrupt() {
    if (read_input_port(0) & 0x02) return interrupt_gen_nmi();
    return interrupt_gen_none();
}

uint32_t llander_zeropage_r(uint32_t offset) { return llander_zeropage ? llander_zeropage[offset & 0xFF] : 0xFF; }

void llander_zeropage_w(uint32_t offset, uint32_t data) {
    if (llander_zeropage) llander_zeropage[offset & 0xFF] = static_cast<uint8_t>(data);
}

int asteroid_page_swap_bit() { return asteroid_swap; }
int astdelux_page_swap_bit() { return astdelux_swap; }

void asteroid_board_reset_for_tests() {
    asteroid_swap = 0;
    astdelux_swap = 0;
}
