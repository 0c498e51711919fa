// Sega G80 raster video: a 32 x 28 character layer decoded from character
// RAM, 64 character colours written at run time, and on the later boards a
// background of tiles from a map in ROM (Monster Bash, Pig Newton, Sindbad
// Mystery) or a pre-drawn scrolling background (Space Odyssey).
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* segar_characterram;   // 0xE800
extern uint8_t* segar_characterram2;  // 0xF800
extern uint8_t* segar_mem_colortable;
extern uint8_t* segar_mem_bcolortable;

void segar_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t segar_video_start();
int32_t monsterb_video_start();
int32_t spaceod_video_start();
void spaceod_video_stop();
void segar_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void monsterb_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void pignewt_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void spaceod_draw_screen(Bitmap* bitmap, int32_t full_refresh);

void segar_characterram_w(uint32_t offset, uint32_t data);
void segar_characterram2_w(uint32_t offset, uint32_t data);
void segar_video_port_w(uint32_t offset, uint32_t data);
void segar_colortable_w(uint32_t offset, uint32_t data);
void segar_bcolortable_w(uint32_t offset, uint32_t data);

void monsterb_back_port_w(uint32_t offset, uint32_t data);
void sindbadm_back_port_w(uint32_t offset, uint32_t data);
void pignewt_back_port_w(uint32_t offset, uint32_t data);
void pignewt_back_color_w(uint32_t offset, uint32_t data);
void spaceod_back_port_w(uint32_t offset, uint32_t data);
void spaceod_scroll_step_w(uint32_t offset, uint32_t data);
void spaceod_scroll_reset_w(uint32_t offset, uint32_t data);
void spaceod_fill_w(uint32_t offset, uint32_t data);
void spaceod_fill_off_w(uint32_t offset, uint32_t data);

// Board video state, for tests.
struct SegarVideoState {
    int flip, colour_write, background_enable, background_bank, background_colour_set, background_flip;
    int background_colour_address, scroll, fill_enable, fill_colour, full_refresh;
};
SegarVideoState segar_video_state();
