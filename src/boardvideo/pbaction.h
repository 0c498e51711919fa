// Pinball Action board video: a character layer and an 8 x 8 tile
// background, each cached in a bitmap of its own, the whole picture scrolled
// horizontally with the sprites between the two layers.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* pbaction_bg_codes;
extern uint8_t* pbaction_bg_attrs;
extern int32_t pbaction_hscroll;
extern int32_t pbaction_flip;

void pbaction_bg_code_w(uint32_t offset, uint32_t data);
void pbaction_bg_attr_w(uint32_t offset, uint32_t data);
void pbaction_hscroll_w(uint32_t offset, uint32_t data);
void pbaction_flip_w(uint32_t offset, uint32_t data);
int32_t pbaction_video_start();
void pbaction_video_stop();
void pbaction_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its start values.
void pbaction_video_reset_state();
