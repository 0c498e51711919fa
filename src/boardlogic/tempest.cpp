// Tempest board logic. The last value written to the coin register is kept
// for the program's lifetime; a repeated value counts nothing.
#include "boardlogic/tempest.h"

#include "boardvideo/avgdvg.h"
#include "core/cpuintrf.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/romload.h"

namespace {

int32_t last_coin = -1;

// A pot whose port bit is set reads 0 (done at once), else the full count.
uint32_t pot_of(int32_t port, uint32_t pot) { return (read_input_port(port) >> (pot & 7)) & 1 ? 0 : 228; }

}  // namespace

// Port 0 with bit 6 also set while the vector generator is idle and bit 7
// also set with bit 8 of the CPU's cycle count (the 3 kHz clock).
uint32_t tempest_in0_r(uint32_t) {
    uint32_t v = read_input_port(0);
    if (avgdvg_idle_r(0)) v |= 0x40;
    if (active_cpu_total_cycles() & 0x100) v |= 0x80;
    return v;
}

void tempest_coin_w(uint32_t, uint32_t data) {
    if (static_cast<int32_t>(data) == last_coin) return;
    coin_meter_w(0, data & 1);
    coin_meter_w(1, data & 2);
    coin_meter_w(2, data & 4);
    last_coin = static_cast<int32_t>(data);
}

void tempest_led_w(uint32_t, uint32_t data) {
    host_led_set(0, !(data >> 1));
    host_led_set(1, !data);
}

uint32_t tempest_pot0_r(uint32_t offset) { return pot_of(1, offset); }
uint32_t tempest_pot1_r(uint32_t offset) { return pot_of(2, offset); }

void tempest_board_reset_for_tests() { last_coin = -1; }
