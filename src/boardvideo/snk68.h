// The SNK 68000 board (P.O.W., SAR, Street Smart, Ikari III): the input
// handlers (plain and inverted control ports, rotary joysticks), the sound
// command, the Z80's uPD7759 port and YM3812 IRQ, and the video: a fixed
// 8 x 8 character layer over three groups of 32 stacked sprite columns.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern Tilemap* snk68_fg_tilemap;
extern int snk68_sprite_flip_axis;    // 0 or 4: bit 2 of the last 0x0C0000 write
extern uint8_t snk68_invert_controls;  // 0x00 or 0xFF

uint32_t snk68_controls_r(uint32_t offset);
uint32_t snk68_coins_r(uint32_t offset);
uint32_t snk68_dsw1_r(uint32_t offset);
uint32_t snk68_dsw2_r(uint32_t offset);
uint32_t snk68_inverted_controls_r(uint32_t offset);
void snk68_invert_controls_w(uint32_t offset, uint32_t data);
uint32_t snk68_rotary_p1_r(uint32_t offset);
uint32_t snk68_rotary_p2_r(uint32_t offset);
uint32_t snk68_rotary_low_r(uint32_t offset);
uint32_t snk68_status_r(uint32_t offset);
void snk68_sound_command_w(uint32_t offset, uint32_t data);
void snk68_upd7759_w(uint32_t offset, uint32_t data);
void snk68_ym3812_irq(int32_t state);

uint32_t snk68_videoram_r(uint32_t offset);
void snk68_videoram_w(uint32_t offset, uint32_t data);
uint32_t snk68_spriteram_r(uint32_t offset);
void snk68_spriteram_w(uint32_t offset, uint32_t data);
void snk68_palette_w(uint32_t offset, uint32_t data);
void snk68_sprite_flip_w(uint32_t offset, uint32_t data);

// The dial's position 0-11 for a port value 0-255.
int snk68_rotary_position(uint32_t value);

int32_t snk68_video_start();
void pow_video_update(Bitmap* bitmap, int32_t full_refresh);
void searchar_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the inversion latch and the flip axis back to their load values.
void snk68_reset_state();
