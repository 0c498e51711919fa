// Spiders board: a 6809 whose first 48 KB of RAM hold three 16 KB planes
// of a 3-bit bitmap sized and placed by an MC6845, three 6821 PIAs for the
// inputs, the interrupts, the flip and a sequencer reading the graphics ROM
// a byte at a time. No sound.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

void spiders_machine_init();
int32_t spiders_timed_irq();
void spiders_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t spiders_vh_start();
void spiders_vh_stop();
void spiders_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test hooks: flip, sequencer and the count below back to power-on values;
// the bytes redrawn since then.
void spiders_reset_state();
int spiders_bytes_drawn();
