// Nichibutsu Armed Formation board (Terra Force, Kodure Ookami, Armed
// Formation, Crazy Climber 2): the 68000's I/O handlers and the video, three
// tilemap layers (background, foreground, and a text layer whose columns are
// split between two RAM pages) over a palette in RAM, with 128 or 256
// sprites of per-sprite priority.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern uint16_t armedf_vreg;        // video control
extern uint16_t armedf_bg_scrollx;
extern uint16_t armedf_bg_scrolly;
extern uint16_t armedf_fg_reg6;
extern uint16_t armedf_fg_reg8a;
extern uint16_t armedf_fg_reg8b;
extern int32_t armedf_reg8_toggle;  // 0: the next offset-8 write goes to 8a
extern int32_t armedf_scroll_type;  // 0 Terra Force and Crazy Climber 2, 1 Armed Formation, 2 Kodure
extern uint8_t* armedf_text_ram;
extern int32_t armedf_text_ram_size;
extern uint8_t* armedf_fg_ram;
extern uint8_t* armedf_bg_ram;
extern Tilemap* armedf_text_tilemap;
extern Tilemap* armedf_fg_tilemap;
extern Tilemap* armedf_bg_tilemap;

int32_t armedf_interrupt();
int32_t cclimbr2_interrupt();
uint32_t armedf_input_r(uint32_t offset);
void armedf_io_w(uint32_t offset, uint32_t data);
void kodure_io_w(uint32_t offset, uint32_t data);
void kodure_fg_scroll_w(uint32_t offset, uint32_t data);
uint32_t armedf_sound_latch_clear_r(uint32_t offset);
uint32_t terraf_text_r(uint32_t offset);
void terraf_text_w(uint32_t offset, uint32_t data);
uint32_t armedf_text_r(uint32_t offset);
void armedf_text_w(uint32_t offset, uint32_t data);
uint32_t armedf_fg_r(uint32_t offset);
void armedf_fg_w(uint32_t offset, uint32_t data);
uint32_t armedf_bg_r(uint32_t offset);
void armedf_bg_w(uint32_t offset, uint32_t data);
int32_t terraf_video_start();
int32_t armedf_video_start();
int32_t kodure_video_start();
void armedf_video_stop();
void armedf_screen_refresh(Bitmap* bitmap, int32_t full_refresh);
void cclimbr2_screen_refresh(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its start values.
void armedf_reset_state();
