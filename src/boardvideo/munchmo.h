// The Joyful Road board: a Z80 game CPU and a Z80 playing two AY-3-8910s;
// a scrolling background of 32x32 blocks (four by four tiles from a block
// ROM) kept in a private bitmap, 512 sprite slots of doubled 32x32 pixels,
// four text columns at the screen's edges, and a register overlay shown
// while V is held.
#pragma once
#include <cstdint>

struct Bitmap;

extern uint8_t munchmo_vreg[13];
extern uint8_t* munchmo_sprite_xpos;
extern uint8_t* munchmo_sprite_tile;
extern uint8_t* munchmo_sprite_attr;
extern uint8_t* munchmo_status_ram;
extern int munchmo_nmi_enable;

int32_t munchmo_vblank_interrupt();
int32_t munchmo_sound_interrupt();
void munchmo_nmi_enable_w(uint32_t offset, uint32_t data);
// Registers 1-7 (0xBF01-0xBF07) and 8-12 (one row each).
void munchmo_vreg_w(uint32_t offset, uint32_t data);
void munchmo_vreg8_w(uint32_t offset, uint32_t data);
void munchmo_vreg9_w(uint32_t offset, uint32_t data);
void munchmo_vreg10_w(uint32_t offset, uint32_t data);
void munchmo_vreg11_w(uint32_t offset, uint32_t data);
void munchmo_vreg12_w(uint32_t offset, uint32_t data);
void munchmo_vreg0_w(uint32_t offset, uint32_t data);
uint32_t munchmo_sprite_xpos_r(uint32_t offset);
void munchmo_sprite_xpos_w(uint32_t offset, uint32_t data);
uint32_t munchmo_sprite_tile_r(uint32_t offset);
void munchmo_sprite_tile_w(uint32_t offset, uint32_t data);
uint32_t munchmo_sprite_attr_r(uint32_t offset);
void munchmo_sprite_attr_w(uint32_t offset, uint32_t data);
uint32_t munchmo_videoram_r(uint32_t offset);
void munchmo_videoram_w(uint32_t offset, uint32_t data);

// A palette from PROMs of at least 480 bytes (no machine uses it).
void munchmo_palette_from_proms(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t munchmo_video_start();
void munchmo_video_stop();
void munchmo_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test hooks: the program start's board state; the blocks the last update
// redrew.
void munchmo_reset_state();
int munchmo_blocks_redrawn();
