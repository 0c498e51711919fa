// The Last Duel and Mad Gear boards: inputs, sound command, flip and coin
// lock, scroll slots, the three tile layers (an opaque background, a
// foreground split into halves behind and in front of the sprites in two
// priority classes, a text layer), buffered sprites, the interrupts of both
// machines and Mad Gear's sound ROM bank.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern uint8_t* lastduel_txvideoram;  // host words, filled by the memory maps
extern uint8_t* lastduel_fgvideoram;
extern uint8_t* lastduel_bgvideoram;
extern uint32_t lastduel_scroll[8];
extern int32_t lastduel_flip;
extern int32_t lastduel_applied_flip;
extern Tilemap* lastduel_bg_tilemap;
extern Tilemap* lastduel_fg_tilemap;
extern Tilemap* lastduel_tx_tilemap;

int32_t lastduel_interrupt();
int32_t madgear_interrupt();
uint32_t lastduel_inputs_r(uint32_t offset);
uint32_t madgear_inputs_r(uint32_t offset);
void lastduel_soundcmd_w(uint32_t offset, uint32_t data);
void lastduel_flip_w(uint32_t offset, uint32_t data);
void lastduel_scroll_w(uint32_t offset, uint32_t data);
void lastduel_txvideoram_w(uint32_t offset, uint32_t data);
void lastduel_bgvideoram_w(uint32_t offset, uint32_t data);
void lastduel_fgvideoram_w(uint32_t offset, uint32_t data);
void madgear_bgvideoram_w(uint32_t offset, uint32_t data);
void madgear_fgvideoram_w(uint32_t offset, uint32_t data);
uint32_t lastduel_txvideoram_r(uint32_t offset);
uint32_t lastduel_fgvideoram_r(uint32_t offset);
uint32_t lastduel_bgvideoram_r(uint32_t offset);
void lastduel_ym2203_irq(int32_t level);
void madgear_sound_bank_w(uint32_t offset, uint32_t data);
// Mad Gear's reset: the sound bank latch starts at bank 0.
void madgear_machine_init();
// The last 4 KB of bank 3 (C000-CFFF): with bank 1 they lie past the
// region and read 0xFF.
uint32_t madgear_bank3_high_r(uint32_t offset);
void lastduel_end_of_frame();
int32_t lastduel_video_start();
int32_t madgear_video_start();
void lastduel_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void madgear_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hook, between machines: the scroll slots, flips and sound bank back
// to their load values, the freed tilemaps forgotten.
void lastduel_reset_state();
