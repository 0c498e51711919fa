// Dynamite Duke board: two V30s sharing 4 KB, a 5-bit background split into
// back and front parts, a foreground, an 8x8 text layer and 512 sprites at
// four priorities over a 3072-colour palette RAM whose first 512 colours
// also feed the background's 32-pen colours. The Seibu mailbox is there but
// no sound CPU: the games are silent.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* dynduke_shared_ram;
extern uint8_t* dynduke_back_data;
extern uint8_t* dynduke_fore_data;
extern uint8_t* dynduke_text_ram;
extern uint8_t* dynduke_scroll_ram;   // 256 bytes
extern uint8_t* dynduke_control_ram;  // 8 bytes
// Kept for the program's life: enables, colour offset, banks and flip.
extern int32_t dynduke_back_enable, dynduke_fore_enable, dynduke_sprite_enable;
extern int32_t dynduke_back_palbase;
extern int32_t dynduke_back_bank, dynduke_fore_bank;
extern int32_t dynduke_flip;

int32_t dynduke_interrupt();
uint32_t dynduke_shared_r(uint32_t offset);
void dynduke_shared_w(uint32_t offset, uint32_t data);
uint32_t dynduke_sound_r(uint32_t offset);
void dynduke_sound_w(uint32_t offset, uint32_t data);
void dynduke_palette_w(uint32_t offset, uint32_t data);
uint32_t dynduke_bg_r(uint32_t offset);
uint32_t dynduke_fg_r(uint32_t offset);
void dynduke_bg_w(uint32_t offset, uint32_t data);
void dynduke_fg_w(uint32_t offset, uint32_t data);
void dynduke_text_w(uint32_t offset, uint32_t data);
void dynduke_gfxbank_w(uint32_t offset, uint32_t data);
void dynduke_control_w(uint32_t offset, uint32_t data);

void dynduke_eof();
int32_t dynduke_video_start();
void dynduke_video_update(Bitmap* bitmap, int32_t full_refresh);

// Tests: the state kept for the program's life back to its start values.
void dynduke_reset_state();
