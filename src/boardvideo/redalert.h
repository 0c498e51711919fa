// Red Alert video: a one-bit bitmap of 32 x 32 cells, each cell with its
// own colour, under or over a character layer whose 256 characters are
// defined in RAM (128 of one bit, 128 of two). Characters 192-255 lie
// behind the bitmap, the others in front. A cell is redrawn only when its
// bitmap bytes, its colour or its character's definition changed.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* redalert_backram;        // 8 KB: cell n is bytes 8n to 8n + 7
extern uint8_t* redalert_characterram;   // characters 128-255, plane 0
extern uint8_t* redalert_characterram2;  // characters 128-255, plane 1
extern uint8_t* redalert_spriteram1;     // characters 0-127

// Board state: 0 at program start, kept across resets and games.
struct RedalertVideoState {
    uint8_t color_register = 0;
    uint8_t backcolor[1024] = {};
    uint8_t backdirty[1024] = {};  // 0 clean, 1 changed, 2 decoded this frame
    uint8_t chardirty[256] = {};
    uint32_t char_decodes = 0;     // character decodes made, for tests
};
extern RedalertVideoState redalert_video;
void redalert_video_reset_for_test();

extern const uint8_t redalert_char_color[256];

void redalert_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void redalert_video_update(Bitmap* bitmap, int32_t full_refresh);

void redalert_c040_w(uint32_t offset, uint32_t data);
void redalert_backram_w(uint32_t offset, uint32_t data);
void redalert_characterram_w(uint32_t offset, uint32_t data);
void redalert_characterram2_w(uint32_t offset, uint32_t data);
void redalert_spriteram1_w(uint32_t offset, uint32_t data);
