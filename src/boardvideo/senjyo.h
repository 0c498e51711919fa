// Senjyo and Star Force board video: a character foreground with a y scroll
// per column, three scrolling 16 x 16 backgrounds, 32 sprites in four
// priority classes between them, a backdrop of sixteen colour stripes and
// (in Senjyo) a radar of single pixels over everything.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

// RAM bases the main CPU's write map fills.
extern uint8_t* senjyo_fg_codes;
extern uint8_t* senjyo_fg_attrs;
extern uint8_t* senjyo_fg_colscroll;
extern uint8_t* senjyo_bg1_codes;
extern uint8_t* senjyo_bg2_codes;
extern uint8_t* senjyo_bg3_codes;
extern uint8_t* senjyo_bg1_xscroll;
extern uint8_t* senjyo_bg1_yscroll;
extern uint8_t* senjyo_bg2_xscroll;
extern uint8_t* senjyo_bg2_yscroll;
extern uint8_t* senjyo_bg3_xscroll;
extern uint8_t* senjyo_bg3_yscroll;
extern uint8_t* senjyo_radar_ram;
extern uint8_t* senjyo_stripes_ram;  // the register's RAM byte, read back by the program

// Board state: which game's layouts apply (set by the game inits), the flip
// bit, the stripes register and whether the stripes bitmap must be redrawn.
extern int32_t senjyo_is_senjyo;
extern int32_t senjyo_bg2_follows_bg1;
extern int32_t senjyo_flip;
extern uint8_t senjyo_stripes;
extern int32_t senjyo_stripes_dirty;
// How many times the stripes bitmap has been redrawn (for the tests).
extern int32_t senjyo_stripes_redraws;

extern Tilemap* senjyo_fg_tilemap;
extern Tilemap* senjyo_bg1_tilemap;
extern Tilemap* senjyo_bg2_tilemap;
extern Tilemap* senjyo_bg3_tilemap;

void senjyo_fg_code_w(uint32_t offset, uint32_t data);
void senjyo_fg_attr_w(uint32_t offset, uint32_t data);
void senjyo_bg1_code_w(uint32_t offset, uint32_t data);
void senjyo_bg2_code_w(uint32_t offset, uint32_t data);
void senjyo_bg3_code_w(uint32_t offset, uint32_t data);
void senjyo_stripes_w(uint32_t offset, uint32_t data);
void senjyo_flip_w(uint32_t offset, uint32_t data);

int32_t senjyo_video_start();
void senjyo_video_stop();
void senjyo_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// The stripes bitmap (null before the video start), for the tests.
const Bitmap* senjyo_stripes_bitmap_get();

// Test hook: the file-level state back to its start values.
void senjyo_video_reset_state();
