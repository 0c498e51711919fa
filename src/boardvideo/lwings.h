// Legendary Wings, Section Z, Trojan and Avengers boards: the main Z80's
// bank, counter, sound-command and interrupt handlers, and the video: a
// cached 512 x 512 background (Legendary Wings) or a far background drawn
// from a ROM tile map with a near background split around the sprites
// (Trojan, Avengers), sprites and characters over a palette in RAM.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct ADPCMConfig;
struct ADPCMsample;

extern uint8_t* lwings_bgvideoram;
extern uint8_t* lwings_bgcolorram;
extern int32_t lwings_bgvideoram_size;
extern uint8_t* lwings_scroll_x;
extern uint8_t* lwings_scroll_y;
extern uint8_t* trojan_scroll_x;
extern uint8_t* trojan_scroll_y;
extern uint8_t* trojan_bg2_scrollx;
extern uint8_t* trojan_bg2_image;
extern uint8_t lwings_bank_value;    // the last value written to F80E
extern uint8_t lwings_counter;       // the next F80D read, before masking
extern uint8_t avengers_test_sample;  // the sample the test key played last
extern uint8_t avengers_toggle;       // set: the next enabled interrupt is an NMI
extern int32_t trojan_far_redraws;   // far-background redraws since the program started

int32_t lwings_interrupt();           // RST 10h
int32_t lwings_vblank_interrupt();    // Legendary Wings, Trojan: RST 10h once a frame, and the NMI while F80E bit 3 is set
void lwings_machine_init();           // Legendary Wings, Trojan: the vblank NMI starts disabled
int32_t avengers_interrupt();
void lwings_bankswitch_w(uint32_t offset, uint32_t data);
uint32_t lwings_counter_r(uint32_t offset);
void trojan_ignored_w(uint32_t offset, uint32_t data);
void trojan_sound_cmd_w(uint32_t offset, uint32_t data);
void trojan_adpcm_init(const ADPCMConfig* config, ADPCMsample* samples, int32_t max);
void avengers_adpcm_init(const ADPCMConfig* config, ADPCMsample* samples, int32_t max);
void lwings_bgvideoram_w(uint32_t offset, uint32_t data);
void lwings_bgcolorram_w(uint32_t offset, uint32_t data);
int32_t lwings_video_start();
int32_t trojan_video_start();
int32_t avengers_video_start();
void lwings_video_stop();
void trojan_video_stop();
void lwings_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void trojan_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its start values.
void lwings_reset_state();
