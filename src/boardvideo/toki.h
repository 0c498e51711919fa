// Toki: a 68000 with the bootleg's sound board (a Z80, a YM3812 and an
// MSM5205 fed a byte per two samples), a text layer and two backgrounds kept
// in bitmaps of their own (a tile redrawn only when its word changes), a
// per-scanline offset table for the second background written during the
// frame, and sprites. A text RAM word chooses which background is in front.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* toki_background1_ram;
extern uint8_t* toki_background2_ram;
extern uint8_t* toki_text_ram;
extern int32_t toki_background1_size, toki_background2_size, toki_text_size;
extern uint8_t* toki_scroll_ram;  // r0-r3
// The line table (256 signed bytes), the current line value and the next
// line to fill; the ADPCM byte and half toggle.
extern int8_t toki_line_table[256];
extern uint8_t toki_line_value;
extern int32_t toki_next_line;
extern int32_t toki_adpcm_byte, toki_adpcm_toggle;

uint32_t toki_input_r(uint32_t offset);
uint32_t toki_ffff_r(uint32_t offset);
void toki_sound_command_w(uint32_t offset, uint32_t data);
void toki_adpcm_control_w(uint32_t offset, uint32_t data);
void toki_adpcm_data_w(uint32_t offset, uint32_t data);
void toki_adpcm_int(int32_t chip);
uint32_t toki_background1_r(uint32_t offset);
uint32_t toki_background2_r(uint32_t offset);
uint32_t toki_text_r(uint32_t offset);
void toki_background1_w(uint32_t offset, uint32_t data);
void toki_background2_w(uint32_t offset, uint32_t data);
void toki_text_w(uint32_t offset, uint32_t data);
void toki_linescroll_w(uint32_t offset, uint32_t data);
int32_t toki_interrupt();
void tokib_init();

int32_t toki_video_start();
void toki_video_stop();
void toki_video_update(Bitmap* bitmap, int32_t full_refresh);

// Tests: tiles drawn since the start; the line table, its fill state and
// the ADPCM toggle as at program start.
extern uint32_t toki_tiles_drawn;
void toki_reset_state();
