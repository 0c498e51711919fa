// Crazy Balloon board: the balloon's registers, the sound and flip ports,
// the inputs with the collision bits, and the video (a character screen and
// the balloon, whose overlap with character pixels the board detects).
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Board variables: 0 at program start, kept across resets and games.
struct CrbaloonState {
    uint8_t spritectrl[3] = {};
    uint8_t port06 = 0, port08 = 0, port0a = 0;
    int32_t flip = 0;
    int32_t collision = 0;  // 0 or -1
};
extern CrbaloonState crbaloon;
void crbaloon_reset_for_test();

uint32_t crbaloon_IN_r(uint32_t offset);
void crbaloon_spritectrl_w(uint32_t offset, uint32_t data);
void crbaloon_06_w(uint32_t offset, uint32_t data);
void crbaloon_08_w(uint32_t offset, uint32_t data);
void crbaloon_0a_w(uint32_t offset, uint32_t data);
void crbaloon_machine_init();

void crbaloon_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void crbaloon_draw_screen(Bitmap* bitmap, int32_t full_refresh);
