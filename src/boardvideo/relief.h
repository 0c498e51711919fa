// Relief Pitcher video: two scrolling playfields of 8 x 8 tiles in
// column-major RAM with a shared colour RAM, and motion objects in
// rectangles of up to 8 x 8 tiles that the second playfield covers. The
// alphanumerics RAM carries only the control words applied at the top of the
// frame and the objects' band-link table.
#pragma once
#include <cstdint>

struct Bitmap;

extern uint8_t* relief_pf_ram;      // first playfield (FF2000)
extern int32_t relief_pf_ram_size;
extern uint8_t* relief_pf2_ram;     // second playfield (FF0000)
extern int32_t relief_pf2_ram_size;
extern uint8_t* relief_colorram;    // FF4000
extern uint8_t* relief_mo_ram;      // FF6000
extern int32_t relief_mo_ram_size;
extern uint8_t* relief_alpha_ram;   // FF8000
extern int32_t relief_alpha_ram_size;

void relief_pf_colorram_w(uint32_t offset, uint32_t data);
void relief_pfram_w(uint32_t offset, uint32_t data);
void relief_pf2ram_w(uint32_t offset, uint32_t data);
void relief_scanline_update(int32_t scanline);
int32_t relief_video_start();
void relief_video_stop();
void relief_video_update(Bitmap* bitmap, int32_t full_refresh);
