// The Tiger Road board's video, drawn directly every frame: a background of
// 32 x 32 tiles whose map is a ROM, in two passes around the sprites (a
// tile's upper pens may lie over them), 16 x 16 sprites and 8 x 8
// characters; flip, background bank and scroll from the 68000's registers.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// The board's registers; they outlive a game, as its latches do.
extern int32_t tigeroad_flip;
extern int32_t tigeroad_bg_bank;
extern uint16_t tigeroad_scroll[2];  // x at FE8000, y at FE8002

void tigeroad_videoctrl_w(uint32_t offset, uint32_t data);
void tigeroad_scroll_w(uint32_t offset, uint32_t data);

void tigeroad_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void tigeroad_draw_background(Bitmap* bitmap, int pass);
// The sprites of the sprite RAM, from the last record down, inside `clip`.
void tigeroad_draw_sprites(Bitmap* bitmap, const ClipRect* clip);
void tigeroad_draw_text(Bitmap* bitmap);

// Tests: the registers back to their power-on values.
void tigeroad_video_reset_persistent_state();
