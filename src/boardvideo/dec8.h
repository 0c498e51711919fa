// Video and board logic of Data East's 8-bit boards: a playfield of 16 x 16
// tiles in 4 KB of board RAM drawn into a 512 x 512 bitmap and copied with
// scrolling (per row on ghostb), sprites from the buffered sprite RAM and
// an 8 x 8 text layer; banks, sound latches and interrupts of the boards.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* ghostb_row_scroll;
extern uint8_t* srdarwin_bgvideoram;

// Tests: the playfield registers back to their start values.
void dec8_reset_state();

void dec8_init_machine();
void ghostb_bank_w(uint32_t offset, uint32_t data);
void dec8_sound_w(uint32_t offset, uint32_t data);
void dec8_sound_irq(int32_t state);
void dec8_end_of_frame();
void ghostb_game_init();
void meikyuh_game_init();

uint32_t dec8_pf_r(uint32_t offset);
void dec8_pf_w(uint32_t offset, uint32_t data);
void dec8_pf2_control_log_w(uint32_t offset, uint32_t data);
void dec8_pf2_scroll_w(uint32_t offset, uint32_t data);

void dec8_pf1_control_w(uint32_t offset, uint32_t data);
void dec8_pf2_control_w(uint32_t offset, uint32_t data);
void dec8_pf2_scroll_x_w(uint32_t offset, uint32_t data);
void dec8_pf2_scroll_y_w(uint32_t offset, uint32_t data);
void gondo_scroll_w(uint32_t offset, uint32_t data);
void srdarwin_control_w(uint32_t offset, uint32_t data);
void lastmiss_control_w(uint32_t offset, uint32_t data);
void srdarwin_flip_w(uint32_t offset, uint32_t data);
uint32_t srdarwin_bg_r(uint32_t offset);
void srdarwin_bg_w(uint32_t offset, uint32_t data);

int32_t dec8_video_start();
void dec8_video_stop();
int32_t srdarwin_video_start();
void ghostb_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void cobracom_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void srdarwin_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void gondo_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void garyoret_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void oscar_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void lastmiss_draw_screen(Bitmap* bitmap, int32_t full_refresh);
