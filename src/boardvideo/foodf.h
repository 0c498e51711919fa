// Food Fight video: a 32 x 32 playfield of 8 x 8 tiles stored column by
// column (redrawn into a kept bitmap only where a word changed, or wholly
// after a palette change), 16 x 16 motion objects over it, each also drawn
// 256 pixels to the left, and a 256-colour RAM palette of 3-3-2 resistor
// weights.
#pragma once
#include <cstdint>

struct Bitmap;

extern uint8_t* foodf_playfield;         // 2 KB, host-order words
extern int32_t foodf_playfield_size;
extern uint8_t* foodf_mo_ram;            // 4 KB, two words an object
extern int32_t foodf_mo_ram_size;
extern uint8_t* foodf_palette_ram;       // 512 bytes

uint32_t foodf_playfield_r(uint32_t offset);
void foodf_playfield_w(uint32_t offset, uint32_t data);
void foodf_palette_w(uint32_t offset, uint32_t data);

void foodf_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t foodf_video_start();
void foodf_video_stop();
void foodf_video_update(Bitmap* bitmap, int32_t full_refresh);

// The dirty flag of playfield word n (tests); -1 past the playfield or
// before the start.
int foodf_playfield_dirty(int n);
