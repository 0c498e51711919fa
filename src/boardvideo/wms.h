// The Midway TMS34010 boards' video: a video RAM of 16-bit pixels, 512 a row
// (low byte the colour index, high byte the palette byte), the CPU's window
// onto either byte of each pixel, the palette RAM installers and the line by
// line conversion of video RAM into the screen bitmap that follows the
// TMS34010's display start.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint16_t* wms_videoram;    // wms_videoram_size bytes, zeroed at start
extern uint8_t* wms_cmos;         // 0x8000 or 0x10000 bytes
extern int32_t wms_next_line;     // next screen line not yet converted this frame
extern uint8_t wms_draw_state;    // 0 lines are not converted, 1 they are, 2 the update ran

uint32_t wms_cmos_size();  // bytes of wms_cmos (0 when none)
int32_t wms_video_start();
int32_t wms_video_start2();
void wms_video_stop();
void wms_video_update(Bitmap* bitmap, int32_t full_refresh);
void wms_end_of_frame();
void wms_render_to_line(int32_t last);

// The CPU window: offsets are byte addresses, which count pixels.
uint32_t wms_bitmap_r(uint32_t offset);
void wms_bitmap_w(uint32_t offset, uint32_t data);
uint32_t wms_colormap_r(uint32_t offset);
void wms_colormap_w(uint32_t offset, uint32_t data);

void wms_set_pen(uint32_t index, uint32_t colour);
void wms_palette_64k_w(uint32_t offset, uint32_t data);
void wms_palette_8k_w(uint32_t offset, uint32_t data);
void wms_palette_4k_w(uint32_t offset, uint32_t data);
void wms_palette_256_w(uint32_t offset, uint32_t data);
void wms_install_palette_64k();
void wms_install_palette_8k();
void wms_install_palette_4k();
void wms_install_palette_256();

// TMS34010 callbacks.
void wms_display_interrupt(int32_t scanline);
void wms_display_addr_changed(uint32_t address, int32_t row_step, int32_t scanline);
void wms_to_shiftreg(uint32_t bit_address, uint16_t* buffer);
void wms_from_shiftreg(uint32_t bit_address, uint16_t* buffer);
