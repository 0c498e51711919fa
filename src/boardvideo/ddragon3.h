// The Double Dragon 3 and Combatribes boards: the I/O registers (the video
// control word, the sound command with its NMI), the input reads of the
// three layouts, the scroll registers and background bank, the OKIM6295
// bank, and the video: an opaque background and a transparent foreground
// of 16 x 16 tiles and 256 sprite columns of one to eight tiles.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern uint8_t* ddragon3_bgvideoram;
extern uint8_t* ddragon3_fgvideoram;
extern uint16_t ddragon3_io_reg[8];
extern uint16_t ddragon3_vreg;
extern uint16_t ddragon3_fg_scrollx, ddragon3_fg_scrolly, ddragon3_bg_scrollx, ddragon3_bg_scrolly;
extern uint16_t ddragon3_bg_tilebase;
extern Tilemap* ddragon3_bg_tilemap;
extern Tilemap* ddragon3_fg_tilemap;

int32_t ddragon3_interrupt();
uint32_t ddragon3_io_r(uint32_t offset);
uint32_t ddrago3b_io_r(uint32_t offset);
uint32_t ctribe_io_r(uint32_t offset);
void ddragon3_io_w(uint32_t offset, uint32_t data);
void ddragon3_scroll_w(uint32_t offset, uint32_t data);
uint32_t ddragon3_bgvideoram_r(uint32_t offset);
void ddragon3_bgvideoram_w(uint32_t offset, uint32_t data);
uint32_t ddragon3_fgvideoram_r(uint32_t offset);
void ddragon3_fgvideoram_w(uint32_t offset, uint32_t data);
void ddragon3_oki_bank_w(uint32_t offset, uint32_t data);
void ddragon3_ym2151_irq(int32_t state);

int32_t ddragon3_vh_start();
void ddragon3_video_update(Bitmap* bitmap, int32_t full_refresh);
void ctribe_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the I/O registers, scrolls and bank back to their load values.
void ddragon3_reset_state();
