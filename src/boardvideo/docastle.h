// Video of the Do! Castle boards: a 32 x 32 character layer drawn twice, as
// the background and as a foreground half of whose pens covers the sprites,
// and 128 sprites of 16 x 16 whose pen 15 cuts holes through which the
// background shows.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// The flip latch (0 at program start, kept across games) and the test hook
// that resets it.
extern int32_t docastle_flipscreen;
void docastle_reset_flip_for_test();

void docastle_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void dorunrun_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t docastle_video_start();
void docastle_video_stop();
void docastle_video_update(Bitmap* bitmap, int32_t full_refresh);

void docastle_set_flip(int32_t value);
uint32_t docastle_flip_off_r(uint32_t offset);
uint32_t docastle_flip_on_r(uint32_t offset);
void docastle_flip_off_w(uint32_t offset, uint32_t data);
void docastle_flip_on_w(uint32_t offset, uint32_t data);
