// Exidy's early 6502 boards (Circus, Robot Bowl, Crash, Rip Cord): a
// character screen from ROM, one movable object, playfield lines drawn each
// frame, a one-bit DAC and, on Circus, a colour overlay.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Board variables: 0 at program start, kept across resets and games.
struct CircusState {
    int32_t object_x = 0, object_y = 0;
    int32_t object_image = 0;
    uint32_t circus_int = 0;  // reads of port 2, for the diagnostic line only
};
extern CircusState circus;
void circus_reset_for_test();

void circus_object_y_w(uint32_t offset, uint32_t data);
void circus_object_x_w(uint32_t offset, uint32_t data);
void circus_object_image_w(uint32_t offset, uint32_t data);
uint32_t circus_port2_r(uint32_t offset);
int32_t ripcord_interrupt();
void robotbwl_init();

void circus_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t circus_video_start();
void circus_video_stop();
void circus_video_update(Bitmap* bitmap, int32_t full_refresh);
void robotbwl_video_update(Bitmap* bitmap, int32_t full_refresh);
void crash_video_update(Bitmap* bitmap, int32_t full_refresh);
