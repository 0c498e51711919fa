// Zaxxon, Future Spy, Razzmatazz and Congo Bongo video and board handlers:
// a 16,384-tile isometric background rendered once from the ROM map into
// large bitmaps (skewed when the screen is rotated) and copied through a
// scrolling window every frame; 32 x 32 sprites in three record layouts;
// a character layer coloured by a PROM table or a colour RAM.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

enum class ZaxxonVariant : uint8_t { Zaxxon = 0, Congo = 1, Futspy = 2 };

extern ZaxxonVariant zaxxon_variant;
extern uint8_t* zaxxon_char_color_bank;     // character colour register
extern uint8_t* zaxxon_background_position;  // two bytes, low first
extern uint8_t* zaxxon_background_color;     // colour select
extern uint8_t* zaxxon_background_enable;

int32_t zaxxon_interrupt();
int32_t congo_interrupt();
void zaxxon_machine_init();
void congo_machine_init();
void futspy_machine_init();
uint32_t razmataz_dial_0_r(uint32_t offset);
uint32_t razmataz_dial_1_r(uint32_t offset);
// One dial step: counter n moves by the signed delta d; the read value.
uint8_t razmataz_dial_step(int n, uint8_t d);
uint32_t razmataz_random_r(uint32_t offset);
uint32_t razmataz_fixed_ff_r(uint32_t offset);

void zaxxon_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t zaxxon_video_start();
int32_t razmataz_video_start();
void zaxxon_video_stop();
void zaxxon_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void razmataz_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hooks: the file-level state back to its start values, and the dial
// counters.
void zaxxon_reset_state();
void razmataz_set_dial_counter(int n, uint8_t value);
