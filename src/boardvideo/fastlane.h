// Fast Lane video: one K007121 controller with a row-scrolled 32 x 32 layer
// (colours 16-31), a fixed 40-pixel strip (colours 0-15) and the sprites
// (colour codes 0-15). The controller's register window at 0x0000-0x005F
// also holds the 32 row scroll bytes at 0x20-0x3F.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern uint8_t* fastlane_k007121_regs;
extern uint8_t *fastlane_videoram1, *fastlane_videoram2;
extern Tilemap *fastlane_layer0, *fastlane_layer1;

void fastlane_k007121_regs_w(uint32_t offset, uint32_t data);
void fastlane_vram1_w(uint32_t offset, uint32_t data);
void fastlane_vram2_w(uint32_t offset, uint32_t data);
int32_t fastlane_video_start();
void fastlane_video_update(Bitmap* bitmap, int32_t full_refresh);
