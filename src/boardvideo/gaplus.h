// Video of the Gaplus board: a floating-point starfield twice as wide as the
// screen, two character layers (kept between frames, cells redrawn when their
// RAM changes) and sprites from three graphics sets, doubled or stacked.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct GaplusStar {
    float x;  // 0 <= x < 576
    float y;  // 0 <= y < 224
    int pen;
    int set;  // 0-2
};
constexpr int GAPLUS_MAX_STARS = 250;
extern GaplusStar gaplus_stars[GAPLUS_MAX_STARS];
extern int gaplus_star_count;
extern uint8_t gaplus_starfield_control[4];
extern int32_t gaplus_flip;

// Builds the star table (colours k as pens through `pen_of`; null: k).
void gaplus_starfield_setup(const uint16_t* pen_of);
// One frame's movement (only while control byte 0 bit 0 is set).
void gaplus_starfield_advance();
// One star moved by a control value; wraps into the field.
void gaplus_star_move(GaplusStar& s, uint8_t control);

void gaplus_flip_w(uint32_t data);
void gaplus_starfield_control_w(uint32_t offset, uint32_t data);
void gaplus_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t gaplus_video_start();
void gaplus_video_stop();
void gaplus_video_update(Bitmap* bitmap, int32_t full_refresh);
void gaplus_video_reset_kept_state();
