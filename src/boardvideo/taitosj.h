// Video of the Taito SJ system: graphics decoded at run time from character
// RAM, three playfields with per-column scroll, 32 sprites, a PROM-driven
// layer order and the collision detector.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Memory the maps hand over: character RAM, playfields 2 and 3, the column
// scroll table, the scroll registers and the priority byte.
extern uint8_t* taitosj_characterram;
extern uint8_t* taitosj_videoram2;
extern uint8_t* taitosj_videoram3;
extern uint8_t* taitosj_colscrolly;
extern uint8_t* taitosj_scroll;
extern uint8_t* taitosj_video_priority;
extern uint8_t taitosj_videoenable;
extern uint8_t taitosj_colorbank[2];

void taitosj_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t taitosj_video_start();
void taitosj_video_stop();
void taitosj_draw_screen(Bitmap* bitmap, int32_t full_refresh);

void taitosj_characterram_w(uint32_t offset, uint32_t data);
void taitosj_videoram2_w(uint32_t offset, uint32_t data);
void taitosj_videoram3_w(uint32_t offset, uint32_t data);
void taitosj_colorbank_w(uint32_t offset, uint32_t data);
void taitosj_videoenable_w(uint32_t offset, uint32_t data);
void taitosj_palette_ram_w(uint32_t offset, uint32_t data);

// Elements decoded since the counter was last cleared (for tests).
extern int32_t taitosj_decoded_elements;
// Test hook: video enable, colour banks and the counter back to 0.
void taitosj_video_reset_for_test();
