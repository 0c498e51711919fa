// The Break Thru / Darwin 4078 board: a 6809 with a banked ROM, a 512 x 256
// background of 16 x 16 tiles kept in an off-screen bitmap and redrawn where
// video RAM changed, 64 single or double height sprites and an 8 x 8
// character layer; a 6809 audio CPU with a YM2203 and a YM3526 on its IRQ.
// Board state, handlers, interrupt generator and video.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* brkthru_fgvideoram;
extern int32_t brkthru_fgvideoram_size;
extern int32_t brkthru_nmi_enabled;
extern int32_t brkthru_flip_screen;
extern int32_t brkthru_bg_scroll;
extern int32_t brkthru_bg_colour;

// Tests: board state back to its start values.
void brkthru_reset_state();
// Tests: background cells redrawn since the last call.
int32_t brkthru_take_redraw_count();

int32_t brkthru_interrupt();
void brkthru_sound_command_w(uint32_t offset, uint32_t data);
void brkthru_nmi_enable_w(uint32_t offset, uint32_t data);
void darwin_0803_w(uint32_t offset, uint32_t data);
void brkthru_ym3526_irq(int32_t state);
void brkthru_1800_w(uint32_t offset, uint32_t data);
void brkthru_init_machine();

int32_t brkthru_video_start();
void brkthru_video_stop();
void brkthru_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void brkthru_draw_screen(Bitmap* bitmap, int32_t full_refresh);
