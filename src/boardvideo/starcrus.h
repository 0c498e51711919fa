// Star Cruiser board: two ships and two projectiles placed through output
// ports, a collision register computed by drawing pairs of objects into
// small private bitmaps, and engine, launch and explosion samples.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Board state: 0 at program start, kept across resets and games.
struct StarcrusState {
    uint8_t s1_x = 0, s1_y = 0, s2_x = 0, s2_y = 0;
    uint8_t p1_x = 0, p1_y = 0, p2_x = 0, p2_y = 0;
    uint8_t ship_parm_1 = 0, ship_parm_2 = 0;  // 5 bits
    uint8_t proj_parm_1 = 0, proj_parm_2 = 0;  // 4 bits
    bool engine1 = false, engine2 = false;
    bool launch1 = false, launch2 = false;
    bool explode1 = false, explode2 = false;
    bool engine_playing = false, explode_playing = false;
    bool launch1_playing = false, launch2_playing = false;
    uint8_t collision_reg = 0;
};
extern StarcrusState starcrus;
void starcrus_reset_for_test();

void starcrus_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t starcrus_vh_start();
void starcrus_vh_stop();
void starcrus_video_update(Bitmap* bitmap, int32_t full_refresh);

void starcrus_s1_x_w(uint32_t offset, uint32_t data);
void starcrus_s1_y_w(uint32_t offset, uint32_t data);
void starcrus_s2_x_w(uint32_t offset, uint32_t data);
void starcrus_s2_y_w(uint32_t offset, uint32_t data);
void starcrus_p1_x_w(uint32_t offset, uint32_t data);
void starcrus_p1_y_w(uint32_t offset, uint32_t data);
void starcrus_p2_x_w(uint32_t offset, uint32_t data);
void starcrus_p2_y_w(uint32_t offset, uint32_t data);
void starcrus_ship_parm_1_w(uint32_t offset, uint32_t data);
void starcrus_ship_parm_2_w(uint32_t offset, uint32_t data);
void starcrus_proj_parm_1_w(uint32_t offset, uint32_t data);
void starcrus_proj_parm_2_w(uint32_t offset, uint32_t data);
uint32_t starcrus_coll_det_r(uint32_t offset);
