// Exciting Soccer video: a 32 x 32 character layer cached in the generic
// offscreen bitmap and two groups of eight 16 x 16 sprites; the video start
// also arms the sound CPU's 75 Hz interrupt.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct TimerEntry;

extern uint8_t* exctsccr_sprite_pos;  // 0xA040-0xA06F of the main CPU
extern TimerEntry* exctsccr_sound_timer;
extern uint32_t exctsccr_sprites_drawn;  // for tests: sprite draws of the last frame

void exctsccr_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t exctsccr_vh_start();
void exctsccr_vh_stop();
void exctsccr_video_update(Bitmap* bitmap, int32_t full_refresh);
