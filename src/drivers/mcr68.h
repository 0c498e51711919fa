// The 68000 MCR boards (Xenophobe, Spy Hunter 2, Blasted, Arch Rivals,
// Tri-Sports, Pigskin 621AD): a 68000 with the MC6840 timer and the per-frame
// signal of the MCR board logic, 16 x 16 background tiles of up to 12-bit
// codes (with a 2,047 mask, bit 7 of a cell's flags draws it again over
// low-priority sprites), 32 x 32 sprites with a priority bit, a pen that lets
// the background through and a horizontal clip, and one of the MCR or the
// Williams CVSD sound boards. Game inputs are read straight from 64 KB
// windows; sound commands go through a control word written to another.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/gfxtypes.h"

extern MachineDescription machine_xenophob;
extern MachineDescription machine_spyhunt2;
extern MachineDescription machine_archrivl;
extern MachineDescription machine_trisport;
extern MachineDescription machine_pigskin;

void xenophob_init();
void spyhunt2_init();
void blasted_init();
void archrivl_init();
void trisport_init();
void pigskin_init();

void xenophob_control_w(uint32_t offset, uint32_t data);
void blasted_control_w(uint32_t offset, uint32_t data);
void spyhunt2_control_w(uint32_t offset, uint32_t data);
void williams_control_w(uint32_t offset, uint32_t data);
uint32_t spyhunt2_port0_r(uint32_t offset);
uint32_t archrivl_port1_r(uint32_t offset);
uint32_t pigskin_port1_r(uint32_t offset);
uint32_t pigskin_port2_r(uint32_t offset);
uint32_t trisport_port1_r(uint32_t offset);
// The word the game last wrote at offset 0 of its control area.
uint16_t mcr68_control_word();

// Video (src/boardvideo/mcr68.cpp).
extern uint16_t mcr68_tile_code_mask;
extern uint16_t mcr68_sprite_code_mask;
extern int8_t mcr68_sprite_xoffset;
extern uint8_t mcr68_sprite_xclip;
void mcr68_palette_w(uint32_t offset, uint32_t data);
// Returns the old word.
uint32_t mcr68_videoram_w(uint32_t offset, uint32_t data);
// The same as a map write routine.
void mcr68_videoram_write(uint32_t offset, uint32_t data);
void mcr68_draw_background(Bitmap* bitmap, int overlay);
void mcr68_draw_sprites(Bitmap* bitmap, int priority);
void mcr68_video_update(Bitmap* bitmap, int32_t full_refresh);

// ---------------------------------------------------------------------------
// Zwackery: the board with three PIAs (inputs, watchdog, sound) and 68000 DAC
// board A.

extern MachineDescription machine_zwackery;
void zwackery_init();
// A timer read that costs the 68000 14 cycles more.
uint32_t zwackery_ptm_r(uint32_t offset);

// Video (src/boardvideo/zwackery.cpp).
void zwackery_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void zwackery_palette_w(uint32_t offset, uint32_t data);
uint32_t zwackery_palette_r(uint32_t offset);
// These two return the old word; the "_write" forms are the map routines.
uint32_t zwackery_videoram_w(uint32_t offset, uint32_t data);
uint32_t zwackery_spriteram_w(uint32_t offset, uint32_t data);
void zwackery_videoram_write(uint32_t offset, uint32_t data);
void zwackery_spriteram_write(uint32_t offset, uint32_t data);
void zwackery_draw_background(Bitmap* bitmap, int overlay);
void zwackery_draw_sprites(Bitmap* bitmap, int pass);
void zwackery_video_update(Bitmap* bitmap, int32_t full_refresh);
void zwackery_video_reset_file_state();

// State that outlives a game back to the values of a program start (for
// tests).
void mcr68_reset_file_state();
void mcr68_video_reset_file_state();
