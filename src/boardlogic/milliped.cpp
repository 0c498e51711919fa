// Millipede and Qwak board logic: see the header.
#include "boardlogic/milliped.h"

#include "core/host.h"
#include "core/inptport.h"

int32_t milliped_mux_switches = 0;

namespace {

uint32_t milliped_ball_prev_x = 0, milliped_ball_dir_x = 0;
uint32_t milliped_ball_prev_y = 0, milliped_ball_dir_y = 0;

// With the select latch set the switches come back with the last direction
// and the ball is not sampled; else the position counter with its direction
// (the sign of the last change, modulo 256).
uint32_t mux(int switch_port, int ball_port, uint32_t& prev, uint32_t& dir) {
    if (milliped_mux_switches) return (read_input_port(switch_port) | dir) & 0xFF;
    const uint32_t t = read_input_port(ball_port) & 0xFF;
    if (t != prev) {
        dir = (t - prev) & 0x80;
        prev = t;
    }
    return (read_input_port(switch_port) & 0x70) | (prev & 0x0F) | dir;
}

}  // namespace

uint32_t milliped_mux0_r(uint32_t) { return mux(0, 6, milliped_ball_prev_x, milliped_ball_dir_x); }
uint32_t milliped_mux1_r(uint32_t) { return mux(1, 7, milliped_ball_prev_y, milliped_ball_dir_y); }

void milliped_mux_select_w(uint32_t, uint32_t data) { milliped_mux_switches = data == 0 ? 1 : 0; }

void milliped_led_out_w(uint32_t offset, uint32_t data) {
    host_led_set(static_cast<int32_t>(offset & 1), !(data & 0x80));
}
void qwakprot_led_out_w(uint32_t offset, uint32_t data) {
    host_led_set(static_cast<int32_t>(offset & 1), !(data & 0x80));
}

uint32_t qwakprot_input_r(uint32_t offset) { return read_input_port(static_cast<int32_t>(offset & 7)); }

void milliped_board_reset_for_tests() {
    milliped_mux_switches = 0;
    milliped_ball_prev_x = milliped_ball_dir_x = 0;
    milliped_ball_prev_y = milliped_ball_dir_y = 0;
}
