// Video of the Yie Ar Kung-Fu board: a 32 x 32 layer of characters of two
// video RAM bytes each and 24 sprites split across two sprite RAMs; also the
// board's control latch and frame-timed NMI, which share its one 6809.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern int32_t yiear_flip;
extern int32_t yiear_nmi_enable;  // control bit 1 (0 or 2)

void yiear_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void yiear_video_update(Bitmap* bitmap, int32_t full_refresh);
// 0x4000: flip, NMI enable, IRQ enable and the two coin counters.
void yiear_video_control_w(uint32_t offset, uint32_t data);
// The timed generator: the NMI while bit 1 of the control latch is set.
int32_t yiear_timed_interrupt();
// 0x0000: a byte of the runtime's seeded generator.
uint32_t yiear_speech_status_r(uint32_t offset);
// 0x4B00: pulses the speech chip's start line.
void yiear_speech_start_w(uint32_t offset, uint32_t data);

// Test hook: back to the program-start state.
void yiear_reset_state();
