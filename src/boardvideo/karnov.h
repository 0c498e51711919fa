// The Karnov board: the 68000's control registers (inputs, sound command,
// sprite buffer, scroll, the coin reply), coins delivered as a level-6
// interrupt, the idle-loop readers of the game inits, the PROM palette and
// the video (a playfield cached in a 512 x 512 bitmap, one- or two-tile
// sprites, text on top).
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* karnov_ram;  // 16 KB work RAM, host words (memory map)
extern int32_t karnov_coins_released;
extern int32_t karnov_mcu_reply;
extern uint16_t karnov_scroll_x, karnov_scroll_y;
extern uint8_t* karnov_playfield;        // 4,096 bytes, host words
extern uint8_t* karnov_playfield_dirty;  // one flag per byte; the even ones are read
extern Bitmap* karnov_playfield_bitmap;

uint32_t karnov_control_r(uint32_t offset);
void karnov_control_w(uint32_t offset, uint32_t data);
void karnov_videoram_mirror_w(uint32_t offset, uint32_t data);
void karnov_playfield_w(uint32_t offset, uint32_t data);
int32_t karnov_interrupt();
void karnov_ym3526_irq(int32_t state);
void karnov_machine_init();
void karnov_game_init();
void wndrplnt_game_init();
void chelnov_game_init();
void chelnovj_game_init();
uint32_t karnov_speedup_r(uint32_t offset);
uint32_t karnovj_speedup_r(uint32_t offset);
uint32_t chelnov_speedup_r(uint32_t offset);
uint32_t chelnovj_speedup_r(uint32_t offset);
void karnov_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t karnov_video_start();
void karnov_video_stop();
void karnov_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void wndrplnt_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the released flag, the reply and the scroll back to their
// load values.
void karnov_reset_state();
