// Sprint 1 and Sprint 2 video: a 32 x 32 playfield of 8 x 8 characters in the
// generic video RAM, four 16 x 8 cars, the gear texts, and the collision test
// that compares each player's car with what lies under it.
#pragma once
#include <cstdint>

struct Bitmap;

// Collision bits of car 0 and car 1 (bit 6: a car or a black cell, bit 7: a
// white cell), set by the video update and cleared by the game.
extern int32_t sprint2_crash_bits0;
extern int32_t sprint2_crash_bits1;
// Gear positions 1-4 of the two players (read by the switch banks).
extern int32_t sprint2_shift_pos1;
extern int32_t sprint2_shift_pos2;
// Host pointers of RAM 0x0010-0x0013 (cars' horizontal positions) and
// 0x0018-0x001F (vertical position, then picture, per car).
extern uint8_t* sprint2_car_x_ram;
extern uint8_t* sprint2_car_y_ram;

void sprint2_build_palette(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t sprint2_video_open();
void sprint2_video_close();
void sprint1_video_refresh(Bitmap* bitmap, int32_t full_refresh);
void sprint2_video_refresh(Bitmap* bitmap, int32_t full_refresh);

// Test-only: the board's lifetime state (crash bits and gears) back to its
// initial values.
void sprint2_video_reset_for_tests();
