// Video of the Gee Bee board family: one-bit characters on a 34-column grid,
// tinted by a colour overlay map of the screen, and a 4 x 4 ball. Warp Warp
// shares nothing of it but the ball's idea.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// The output latches the video reads (bit 0 of the last write).
extern int32_t geebee_bgw, geebee_ball_on, geebee_inv;
extern int32_t geebee_ball_h, geebee_ball_v;  // written byte XOR 0xFF
extern uint8_t* geebee_overlay;               // 272 x 256, values 0-4

void geebee_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void navalone_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t geebee_video_start();
int32_t navalone_video_start();
int32_t kaitei_video_start();
int32_t sos_video_start();
void geebee_video_stop();
void geebee_overlay_fill(int x1, int x2, int y1, int y2, int value);
void geebee_mark_dirty(int x, int y);
void geebee_screen_refresh(Bitmap* bitmap, int32_t full_refresh);
