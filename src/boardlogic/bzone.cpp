// Battle Zone and Red Baron board logic. Red Baron's stick select is kept
// for the program's lifetime, as the sound latch that sets it is.
#include "boardlogic/bzone.h"

#include "core/cpuint.h"
#include "core/inptport.h"

namespace {

int32_t stick_x = 0;

// The one-stick control (up, down, left, right, fire) as the two treads;
// any index with fire held adds nothing.
constexpr uint8_t one_stick[32] = {0, 10, 5, 0, 6, 2, 1, 0, 9, 8, 4};

}  // namespace

// NMIs only while the service switch is off (port 0 bit 4 set).
int32_t bzone_interrupt() {
    if (read_input_port(0) & 0x10) return interrupt_gen_nmi();
    return interrupt_gen_none();
}

uint32_t bzone_in3_r(uint32_t) { return read_input_port(3) | one_stick[read_input_port(4) & 0x1F]; }

uint32_t redbaron_joy_r(uint32_t) { return read_input_port(stick_x ? 5 : 6); }

void redbaron_stick_select(int32_t x_axis) { stick_x = x_axis ? 1 : 0; }

int32_t redbaron_stick_selected() { return stick_x; }

void bzone_board_reset_for_tests() { stick_x = 0; }
