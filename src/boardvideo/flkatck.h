// Flak Attack video: one K007121 controller with a scrolling 32 x 32 layer
// (A), a fixed 40-pixel strip on the left (layer B) and the sprites, all
// kept in one 8 KB RAM: layer A attributes and codes at 0x0000/0x0400,
// layer B's at 0x0800/0x0C00, the sprite list from 0x1000.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern uint8_t* flkatck_k007121_ram;
extern Tilemap *flkatck_layer_a, *flkatck_layer_b;
// Register 7 AND 2: the main CPU's interrupt gate.
extern int flkatck_irq_enabled;

void flkatck_video_control_w(uint32_t offset, uint32_t data);
void flkatck_k007121_ram_w(uint32_t offset, uint32_t data);
int32_t flkatck_video_start();
void flkatck_video_stop();
void flkatck_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test-only: the interrupt gate back to its power-on state.
void flkatck_reset_for_tests();
