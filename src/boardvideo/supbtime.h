// Super Burger Time and Tumble Pop video: two playfields kept in bitmaps of
// their own and redrawn cell by cell when their RAM changes, 256 sprites of
// 1 to 8 tiles and a 1,024-colour palette in RAM. Tumble Pop's playfield 1
// is either a layer of 8 x 8 characters over the sprites or a playfield of
// 16 x 16 tiles under them.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* supbtime_pf1_ram;  // write-map row bases
extern uint8_t* supbtime_pf2_ram;
extern uint8_t* supbtime_pf1_linescroll;
extern int32_t supbtime_pf1_linescroll_size;
extern uint8_t* tumblep_pf1_ram;
extern uint8_t* tumblep_pf2_ram;
extern uint16_t supbtime_pf_control[8];
extern uint16_t tumblep_pf_control[8];
extern uint8_t* supbtime_pf1_dirty;  // 8,192 flags, one per byte offset
extern uint8_t* supbtime_pf2_dirty;
extern uint8_t* tumblep_pf1_dirty;  // 4,096 flags
extern uint8_t* tumblep_pf2_dirty;
extern Bitmap* supbtime_pf1_bitmap;
extern Bitmap* supbtime_pf2_bitmap;
extern Bitmap* tumblep_pf1_char_bitmap;
extern Bitmap* tumblep_pf1_tile_bitmap;
extern Bitmap* tumblep_pf2_bitmap;
extern int tumblep_char_mode;
extern const int playfield_page_x[4];
extern const int playfield_page_y[4];

constexpr int32_t SUPBTIME_PF_BYTES = 0x2000;
constexpr int32_t TUMBLEP_PF_BYTES = 0x1000;

uint32_t supbtime_pf1_ram_r(uint32_t offset);
uint32_t supbtime_pf2_ram_r(uint32_t offset);
void supbtime_pf1_ram_w(uint32_t offset, uint32_t data);
void supbtime_pf2_ram_w(uint32_t offset, uint32_t data);
uint32_t tumblep_pf1_ram_r(uint32_t offset);
uint32_t tumblep_pf2_ram_r(uint32_t offset);
void tumblep_pf1_ram_w(uint32_t offset, uint32_t data);
void tumblep_pf2_ram_w(uint32_t offset, uint32_t data);
void supbtime_pf_control_w(uint32_t offset, uint32_t data);
void tumblep_pf_control_w(uint32_t offset, uint32_t data);

// The sprites of the table in sprite RAM with graphics set `set`.
void supbtime_draw_sprites(Bitmap* bitmap, int set);

int32_t supbtime_video_start();
void supbtime_video_stop();
void supbtime_draw_screen(Bitmap* bitmap, int32_t full_refresh);
int32_t tumblep_video_start();
void tumblep_video_stop();
void tumblep_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void tumblepb_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its start values (character mode
// included, which a video start keeps).
void supbtime_video_reset_state();
