// Centipede video: sixteen 4-bit palette registers, the playfield drawn
// straight into the screen bitmap from the generic video RAM (one dirty flag
// per cell) and 16 motion objects over it. The playfield's pens come in four
// banks, one per quarter of the screen rows, each refilled from registers 4-7
// at one of the frame's four interrupts.
#pragma once
#include <cstdint>

struct Bitmap;

extern uint8_t* color_register_ram;  // the 16 registers (published by the write map)
extern int32_t centiped_flip;        // 0 or 0x80

// Register byte to colour of a pen (all bits active low).
void centiped_register_to_rgb(int pen, uint8_t data);
void centiped_color_register_w(uint32_t offset, uint32_t data);
// Bit 7 flips the screen; a change repaints the whole playfield.
void centiped_flip_w(uint32_t offset, uint32_t data);
// Copies registers 4-7 into playfield pen bank `bank` (0-3).
void centiped_refill_pen_bank(int bank);
void centiped_video_refresh(Bitmap* bitmap, int32_t full_refresh);

void centiped_video_reset_for_tests();
