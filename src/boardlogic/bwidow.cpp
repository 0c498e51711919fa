// Black Widow, Gravitar and Space Duel board logic. The last value written
// to the LED/coin register is kept for the program's lifetime; a repeated
// value changes nothing.
#include "boardlogic/bwidow.h"

#include "boardvideo/avgdvg.h"
#include "core/cpuintrf.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/romload.h"

namespace {

int32_t last_led_coin = -1;

uint32_t bit(uint32_t v, int n) { return (v >> n) & 1; }

}  // namespace

// Port 0 with bit 7 the 3 kHz clock (bit 8 of the CPU's cycle count) and
// bit 6 set while the vector generator is idle, whatever the port holds.
uint32_t bwidow_in0_r(uint32_t) {
    uint32_t v = read_input_port(0) & 0x3F;
    if (active_cpu_total_cycles() & 0x100) v |= 0x80;
    if (avgdvg_idle_r(0)) v |= 0x40;
    return v;
}

void bwidow_led_coin_w(uint32_t, uint32_t data) {
    if (static_cast<int32_t>(data) == last_led_coin) return;
    host_led_set(0, !((data & 0x10) >> 4));
    host_led_set(1, !((data & 0x20) >> 5));
    coin_meter_w(0, data & 1);
    coin_meter_w(1, data & 2);
    last_led_coin = static_cast<int32_t>(data);
}

// Two bits of the panels per address, in D7 and D6.
uint32_t spacduel_in3_r(uint32_t offset) {
    const uint32_t p3 = read_input_port(3), p4 = read_input_port(4);
    auto pack = [](uint32_t d7, uint32_t d6) { return d7 << 7 | d6 << 6; };
    switch (offset & 7) {
        case 0: return pack(bit(p3, 3), bit(p3, 2));
        case 1: return pack(bit(p4, 3), bit(p4, 2));
        case 2: return pack(bit(p3, 0), bit(p3, 1));
        case 3: return pack(bit(p4, 0), bit(p4, 1));
        case 4: return pack(bit(p3, 4), bit(p3, 5));
        case 5: return pack(bit(p4, 4), 0);
        case 6: return pack(bit(p3, 6), 0);
        default: return 0;
    }
}

void bwidow_board_reset_for_tests() { last_led_coin = -1; }
