// Sega System 1 video: a scrolling background and a fixed foreground of 8 x 8
// tiles, 32 sprites drawn pixel by pixel from the sprite ROM with sprite and
// background collision detection, a palette RAM translated through a
// 256-entry colour table, and the blanking bit of the video mode register.
// Choplifter boards scroll the background per row; Wonder Boy in Monster
// Land boards page 16 KB of video RAM and show a 512 x 512 background.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* system1_backgroundram;
extern int32_t system1_backgroundram_size;
extern uint8_t* system1_foregroundram;
extern int32_t system1_foregroundram_size;
extern uint8_t* system1_scroll_y;
extern uint8_t* system1_scroll_x;
extern uint8_t* system1_background_collisionram;
extern uint8_t* system1_sprite_collisionram;
extern uint8_t* system1_palette_ram;
extern uint8_t* choplifter_scroll_x_ram;
extern uint8_t system1_video_mode;

void system1_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t system1_video_start();
void system1_video_stop();
void system1_palette_ram_w(uint32_t offset, uint32_t data);
void system1_backgroundram_w(uint32_t offset, uint32_t data);
void system1_foregroundram_w(uint32_t offset, uint32_t data);
void system1_background_collision_reset_w(uint32_t offset, uint32_t data);
void system1_sprite_collision_reset_w(uint32_t offset, uint32_t data);
void system1_videomode_w(uint32_t offset, uint32_t data);
uint32_t system1_videomode_r(uint32_t offset);
void choplifter_scroll_w(uint32_t offset, uint32_t data);
void wbml_bg_bankselect_w(uint32_t offset, uint32_t data);
uint32_t wbml_bg_bankselect_r(uint32_t offset);
uint32_t wbml_paged_videoram_r(uint32_t offset);
void wbml_paged_videoram_w(uint32_t offset, uint32_t data);
void system1_set_sprite_order(bool by_number);
void system1_set_bg_collision_off(bool off);
void system1_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void choplifter_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void wbml_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// The colour table entry of a palette RAM value, as 0xRRGGBB.
uint32_t system1_color_table_rgb(int value);
// The paged video RAM (16 KB) of Monster Land boards, for tests.
const uint8_t* wbml_paged_videoram();

// Test hook: the file-level state back to its start values.
void system1_video_reset_state();
