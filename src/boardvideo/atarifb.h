// Atari Football, Baseball and Soccer video: a scrolling 1-bit playfield,
// two narrow character panels at the screen's edges, 16 motion objects and
// (football and baseball) the two sides' plays as text in the top row.
#pragma once
#include <cstdint>

struct Bitmap;

extern int32_t atarifb_board_type;  // 1 football, 2 four-player football, 3 baseball, 4 soccer
extern int32_t atarifb_play_right, atarifb_play_left;
extern int32_t atarifb_scroll_pos;
extern uint8_t* atarifb_panel1_ram;
extern uint8_t* atarifb_panel2_ram;
extern int32_t atarifb_panel1_size, atarifb_panel2_size;
// One flag a panel byte (null outside a run).
extern uint8_t* atarifb_panel1_dirty;
extern uint8_t* atarifb_panel2_dirty;

void atarifb_build_palette(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t atarifb_video_open();
void atarifb_video_close();
void atarifb_video_refresh(Bitmap* bitmap, int32_t full_refresh);

void atarifb_scroll_reg_w(uint32_t offset, uint32_t data);
void atarifb_panel1_w(uint32_t offset, uint32_t data);
void atarifb_panel2_w(uint32_t offset, uint32_t data);

// The 20-character text of a play code on the current board ("" on soccer).
const char* atarifb_play_text(int32_t code);
