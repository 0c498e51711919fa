// Tehkan World Cup board video: a background of 16 x 8 tiles cached in a
// double-width bitmap and scrolled, characters under or over the 16 x 16
// sprites, and Gridiron Fight's two seven-segment LED digits.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* tehkanwc_bg_ram;
extern int32_t tehkanwc_bg_ram_size;
extern uint8_t tehkanwc_xscroll[2];  // low, high
extern uint8_t tehkanwc_yscroll;
extern uint8_t tehkanwc_led[2];
extern int32_t tehkanwc_bg_cells_drawn;  // background cells redrawn since the start (for the tests)

// The seven-segment patterns of LED characters 192-201.
extern const uint8_t tehkanwc_led_digits[10];

void tehkanwc_bg_ram_w(uint32_t offset, uint32_t data);
uint32_t tehkanwc_bg_ram_r(uint32_t offset);
void tehkanwc_xscroll_w(uint32_t offset, uint32_t data);
uint32_t tehkanwc_xscroll_r(uint32_t offset);
void tehkanwc_yscroll_w(uint32_t offset, uint32_t data);
uint32_t tehkanwc_yscroll_r(uint32_t offset);
void tehkanwc_led_p1_w(uint32_t offset, uint32_t data);
void tehkanwc_led_p2_w(uint32_t offset, uint32_t data);

int32_t tehkanwc_video_start();
void tehkanwc_video_stop();
void tehkanwc_draw_screen(Bitmap* bitmap, int32_t full_refresh);
// The LED character drawn for a value: -1 for none (bit 7 clear or an unknown pattern).
int tehkanwc_led_character(uint8_t value);

// Test hook: the file-level state back to its start values.
void tehkanwc_video_reset_state();
