// Mario Bros. board video: a single palette PROM, a 32 x 32 character layer
// redrawn where dirty and scrolled vertically as a whole, and 96 sprites of
// three bit-planes.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* mario_scroll;  // the scroll register (main-CPU 0x7D00)

void mario_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void mario_video_update(Bitmap* bitmap, int32_t full_refresh);
void mario_char_bank_w(uint32_t offset, uint32_t data);
void mario_palette_select_w(uint32_t offset, uint32_t data);

// For tests: both banks back at 0.
void mario_video_reset_for_test();
