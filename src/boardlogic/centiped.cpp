// Centipede board logic: see the header.
#include "boardlogic/centiped.h"

#include "boardvideo/centiped.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/random.h"
#include "soundchips/ay8910.h"

// Interrupts still to be withheld; each quarter-frame call that finds it above zero takes one off.
int32_t centiped_irq_holdoff = 0;

namespace {

// The last sampled position of each axis, and its direction as 0x80 or 0, ready to be merged into
// bit 7.
uint32_t centiped_ball_prev_x = 0, centiped_ball_dir_x = 0;
uint32_t centiped_ball_prev_y = 0, centiped_ball_dir_y = 0;

// The direction is the sign of the last change, modulo 256; it stays while
// the ball rests.
void sample(uint32_t t, uint32_t& prev, uint32_t& dir) {
    if (t == prev) return;
    // Going from 0xFE to 0x02 is +4, so bit 7 is clear; from 0x02 to 0xFE is -4, or 0xFC, which
    // sets it.
    dir = (t - prev) & 0x80;
    prev = t;
}

}  // namespace

uint32_t centiped_trackball_x_r(uint32_t) {
    sample(read_input_port(6) & 0xFF, centiped_ball_prev_x, centiped_ball_dir_x);
    return (read_input_port(0) & 0x70) | (centiped_ball_prev_x & 0x0F) | centiped_ball_dir_x;
}

uint32_t centiped_trackball_y_r(uint32_t) {
    const uint32_t t = read_input_port(2) & 0xFF;
    sample(t, centiped_ball_prev_y, centiped_ball_dir_y);
    return centiped_ball_dir_y | (t & 0x0F);
}

int32_t centiped_quarter_interrupt() {
    // Index 3 refills bank 0 and index 0 refills bank 3; an index outside 0-3 falls back to bank
    // 0. The refill comes before the hold-off test, so colours update even while interrupts are
    // withheld.
    int k = 3 - interrupt_loop_index();
    if (k < 0 || k > 3) k = 0;
    centiped_refill_pen_bank(k);
    if (centiped_irq_holdoff == 0) return interrupt_gen_irq();
    centiped_irq_holdoff--;
    return interrupt_gen_none();
}

void centiped_machine_reset() { centiped_irq_holdoff = 10; }

void centiped_led_out_w(uint32_t offset, uint32_t data) {
    host_led_set(static_cast<int32_t>(offset & 1), !(data & 0x80));
}

uint32_t centipdb_psg_r(uint32_t offset) {
    AY8910_address_0_w(0, offset);
    return AY8910_data_0_r(0);
}

void centipdb_psg_w(uint32_t offset, uint32_t data) {
    // The address write selects the register, so it must come before the data access.
    AY8910_address_0_w(0, offset);
    AY8910_data_0_w(0, data);
}

// The remainder runs from 0 to 254, so 255 is never returned.
uint32_t centipdb_random_r(uint32_t) { return static_cast<uint32_t>(vorn_rand()) % 255; }

void centiped_board_reset_for_tests() {
    centiped_irq_holdoff = 0;
    centiped_ball_prev_x = centiped_ball_dir_x = 0;
    centiped_ball_prev_y = centiped_ball_dir_y = 0;
}
