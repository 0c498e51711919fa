// The Astrocade board's video chip and its neighbours: a 320 x 204 screen of
// 2-bit pixels in 16 KB of screen RAM, shown through eight colour registers
// line by line as the scan-line interrupt generator reaches each line; the
// "magic" write path (expand, flop, shift, OR, XOR, collision intercept); the
// scan-line and light-pen interrupts; the pattern-transfer board; the stars
// of Wizard of Wor and Gorf; Gorf's force field and Sea Wolf II's periscopes.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

constexpr int ASTROCADE_LINES = 204;
constexpr int ASTROCADE_BYTES_PER_LINE = 80;
constexpr int ASTROCADE_MAX_STARS = 750;

// Board state, kept across resets and games. Colour registers 4-7 start at
// 199, 243, 124 and 81 when the program starts; the rest at zero.
extern uint8_t astrocade_colour_register[8];
extern uint8_t astrocade_magic_register;
extern uint8_t astrocade_expand_register;
extern int32_t astrocade_expand_toggle;
extern uint8_t astrocade_intercept;
extern uint8_t astrocade_interrupt_control;
extern int32_t astrocade_interrupt_line;
extern int32_t astrocade_light_pen_line;
extern int32_t astrocade_current_line;
extern uint16_t astrocade_pattern_source;
extern int32_t astrocade_pattern_dest;
extern uint8_t astrocade_pattern_mode;
extern uint8_t astrocade_pattern_skip;
extern uint8_t astrocade_pattern_width;
extern uint8_t astrocade_pattern_height;
extern int32_t astrocade_sw2_pos[2];  // Sea Wolf II periscopes, 0-63
extern int32_t astrocade_star_count;

// Test hook: every register and cache back to its program-start value.
void astrocade_reset_for_test();

void astrocade_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t astrocade_vh_start_stars();
void astrocade_vh_update(Bitmap* bitmap, int32_t full_refresh);
void wow_vh_update(Bitmap* bitmap, int32_t full_refresh);
void gorf_vh_update(Bitmap* bitmap, int32_t full_refresh);
void seawolf2_vh_update(Bitmap* bitmap, int32_t full_refresh);

// Draws line y into the temporary bitmap with colour registers set..set+3
// (set 4 on Wizard of Wor's timing, 0 on Gorf's), unless neither its RAM nor
// the registers changed since it was last drawn.
void astrocade_draw_line(int y, int set);

void astrocade_colour_register_w(uint32_t offset, uint32_t data);
void astrocade_colour_boundary_w(uint32_t offset, uint32_t data);
void astrocade_screenram_w(uint32_t offset, uint32_t data);
void astrocade_magicram_w(uint32_t offset, uint32_t data);
void astrocade_magic_register_w(uint32_t offset, uint32_t data);
void astrocade_expand_register_w(uint32_t offset, uint32_t data);
void astrocade_interrupt_control_w(uint32_t offset, uint32_t data);
void astrocade_interrupt_line_w(uint32_t offset, uint32_t data);
void astrocade_pattern_board_w(uint32_t offset, uint32_t data);
uint32_t astrocade_intercept_r(uint32_t offset);
uint32_t astrocade_line_r(uint32_t offset);
