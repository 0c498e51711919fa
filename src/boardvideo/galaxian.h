// Video of the Galaxian board and the boards built on it (Moon Cresta, King &
// Balloon, Jump Bug, Scramble, Super Cobra and their kin): a 32 x 32 character
// layer whose columns scroll one by one and take their colour from the
// attributes RAM, 16 x 16 sprites, bullets drawn as short lines, a starfield
// and on some boards a colour gradient behind the characters.
//
// Everything the boards built on this video need is public here: the state,
// the palettes, the video starts, the register handlers and the interrupt
// generators that also clock the starfield.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Shared video memory (set by the write maps).
extern uint8_t* galaxian_attributesram;  // 64 bytes: per column the scroll, then the colour
extern uint8_t* galaxian_bulletsram;     // 8 bullets of 4 bytes: byte 1 y, byte 3 x
extern int32_t galaxian_bulletsram_size;

// Video state.
extern int32_t galaxian_flip_x;
extern int32_t galaxian_flip_y;
extern int32_t galaxian_color_mask;        // 7 for 2-plane characters, 3 for 3-plane
extern int32_t galaxian_gradient_enable;   // non-zero: the gradient is drawn under the characters
extern uint8_t galaxian_gradient_table[256];  // gradient pen per screen x
extern int32_t galaxian_stars_on;
extern int32_t galaxian_star_type;          // -1 none, 0 scrolling, 1 blinking, 2 blinking left half, 3 windows
extern int32_t galaxian_stars_scrollpos;
extern int32_t galaxian_stars_blink_state;  // 0-3
extern int32_t galaxian_blink_timer;        // 0-44
extern int32_t galaxian_gfx_extend;         // Moon Cresta: 3 extend bits
extern int32_t galaxian_pisces_gfx_bank;    // kept across video starts
extern uint8_t galaxian_jumpbug_gfx_bank[5];  // kept across video starts

constexpr int GALAXIAN_MAX_STARS = 250;
struct GalaxianStar {
    int32_t x;      // 0-511
    int32_t y;      // 0-255
    int32_t color;  // 1-63
};
extern GalaxianStar galaxian_stars[GALAXIAN_MAX_STARS];
extern int32_t galaxian_total_stars;

// Code hooks: a character hook gets the code and the video RAM offset, a
// sprite hook the code, the flips and the sprite RAM offset.
using GalaxianCharHook = void (*)(uint32_t* code, uint32_t offset);
using GalaxianSpriteHook = void (*)(uint32_t* code, int* flipx, int* flipy, uint32_t offset);
extern GalaxianCharHook galaxian_char_hook;
extern GalaxianSpriteHook galaxian_sprite_hook;

// Sprite clips, normal and with flip x.
extern ClipRect galaxian_sprite_clip;
extern ClipRect galaxian_sprite_clip_flipped;

// Palettes.
void galaxian_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void mariner_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void stratgyx_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void rescue_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void minefld_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);

// Video starts (0 ok, 1 failure).
int32_t galaxian_video_start();
int32_t zigzag_video_start();
int32_t jumpbug_video_start();
int32_t pisces_video_start();
int32_t mooncrst_video_start();
int32_t mooncrgx_video_start();
int32_t moonqsr_video_start();
int32_t scramble_video_start();
int32_t calipso_video_start();
int32_t ckongs_video_start();
int32_t rescue_video_start();
int32_t minefld_video_start();
int32_t stratgyx_video_start();
int32_t mariner_video_start();

void galaxian_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Handlers.
void galaxian_column_attr_w(uint32_t offset, uint32_t data);
// The same store into any 64-byte column attributes RAM: per column the
// scroll, then the colour; a changed colour redraws the column's cells.
void galaxian_column_attr_store(uint8_t* ram, uint32_t offset, uint32_t data);
void galaxian_flip_x_w(uint32_t offset, uint32_t data);
void galaxian_flip_y_w(uint32_t offset, uint32_t data);
void galaxian_flip_xy_w(uint32_t offset, uint32_t data);
void galaxian_stars_w(uint32_t offset, uint32_t data);
void galaxian_gradient_enable_w(uint32_t offset, uint32_t data);
void mooncrst_gfx_extend_w(uint32_t offset, uint32_t data);
void mooncrgx_gfx_extend_w(uint32_t offset, uint32_t data);
void pisces_gfx_bank_w(uint32_t offset, uint32_t data);
void jumpbug_gfx_bank_w(uint32_t offset, uint32_t data);

// Interrupt generators.
int32_t galaxian_vblank_nmi();
int32_t devilfsg_vblank_irq();
int32_t mariner_vblank_nmi();
int32_t scramble_vblank_nmi();
int32_t hunchbks_vblank_irq();

// Builds the star list (the common video start does it); public for tests.
void galaxian_init_stars();
// Test hook: clears the Pisces and Jump Bug banks, which no start resets.
void galaxian_reset_gfx_banks();
