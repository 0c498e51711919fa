// The mcr3 board variants with their own video: the scrolling board of Spy
// Hunter, Turbo Tag and Crater Raider (a 4,096 x 1,024 background, a
// character layer and dashboard lamps) and Discs of Tron (an 800 x 600
// screen over an optional lamp-lit backdrop, a trackball read as two aim
// buttons, speech).
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/gfxtypes.h"

extern MachineDescription machine_spyhunt;
extern MachineDescription machine_turbotag;
extern MachineDescription machine_crater;

void spyhunt_init();
void turbotag_init();
void crater_init();

uint32_t spyhunt_analog_r(uint32_t offset);
void spyhunt_output_w(uint32_t offset, uint32_t data);
uint32_t turbotag_checksum_r(uint32_t offset);
void spyhunt_fix_rom_order();

// Scrolling-board video (src/boardvideo/spyhunt.cpp).
extern int16_t spyhunt_scroll_xoffset;
extern uint8_t spyhunt_sprite_color_mask;
extern uint8_t spyhunt_lamps[8];
extern uint8_t spyhunt_show_lamps;
extern uint8_t spyhunt_last_output;
extern uint8_t* spyhunt_charram;
extern int32_t spyhunt_charram_size;
void spyhunt_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t spyhunt_video_start();
void spyhunt_video_stop();
void spyhunt_video_update(Bitmap* bitmap, int32_t full_refresh);

// State that outlives a game back to the values of a program start (for
// tests).
void spyhunt_reset_file_state();

// ---------------------------------------------------------------------------
// Discs of Tron

struct Artwork;

extern MachineDescription machine_dotron;
void dotron_init();
int32_t dotron_interrupt();
uint32_t dotron_aim_r(uint32_t offset);
void dotron_output_w(uint32_t offset, uint32_t data);

extern uint8_t dotron_lights;
extern int dotron_aim_mask;
extern int dotron_aim_hold;
extern int dotron_aim_sum;
extern uint8_t dotron_last_ball;

// Video (src/boardvideo/dotron.cpp): the backdrop, null without "dotron.png".
const Artwork* dotron_backdrop();
int32_t dotron_video_start();
void dotron_video_stop();
void dotron_video_update(Bitmap* bitmap, int32_t full_refresh);
void dotron_backdrop_light(int level);

void dotron_reset_file_state();
