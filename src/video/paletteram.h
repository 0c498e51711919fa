// Palette RAM: memory write handlers, one per common colour layout, that
// store the written data in the palette RAM and pass the decoded colour to
// palette_change_color; and read handlers returning what was stored.
#pragma once
#include <cstdint>

// The main palette RAM and, for split layouts, the RAM holding each colour's
// high byte at the same offset.
extern uint8_t* palette_ram;
extern uint8_t* palette_ram_upper;

// Word decoders shared by layout: (colour, 16-bit word).
void palette_color_from_xrgb555(int color, uint32_t data);
void palette_color_from_xbgr555(int color, uint32_t data);
void palette_color_from_bgrx(int color, uint32_t data);
void palette_color_from_rgbx(int color, uint32_t data);
void palette_color_from_xrgb(int color, uint32_t data);
void palette_color_from_xrbg(int color, uint32_t data);
void palette_color_from_xbrg(int color, uint32_t data);
void palette_color_from_xbgr(int color, uint32_t data);

// Word writers (16-bit buses): data's low half is the new value, its high
// half a keep-mask for the stored halfword.
void palette_ram_rgbi_word_w(uint32_t offset, uint32_t data);
void palette_ram_irgb_word_w(uint32_t offset, uint32_t data);
void palette_ram_xrgb555_word_w(uint32_t offset, uint32_t data);
void palette_ram_xbgr555_word_w(uint32_t offset, uint32_t data);
void palette_ram_bgrx_word_w(uint32_t offset, uint32_t data);
void palette_ram_rgbx_word_w(uint32_t offset, uint32_t data);
void palette_ram_xrgb_word_w(uint32_t offset, uint32_t data);
void palette_ram_xbgr_word_w(uint32_t offset, uint32_t data);

// Byte writers.
void palette_ram_xrgb555_w(uint32_t offset, uint32_t data);
void palette_ram_xbgr555_be_w(uint32_t offset, uint32_t data);
void palette_ram_xbgr555_w(uint32_t offset, uint32_t data);
void palette_ram_bgrx_hi_w(uint32_t offset, uint32_t data);
void palette_ram_bgrx_lo_w(uint32_t offset, uint32_t data);
void palette_ram_bgrx_be_w(uint32_t offset, uint32_t data);
void palette_ram_rgbx_hi_w(uint32_t offset, uint32_t data);
void palette_ram_rgbx_lo_w(uint32_t offset, uint32_t data);
void palette_ram_rgbx_be_w(uint32_t offset, uint32_t data);
void palette_ram_xrgb_w(uint32_t offset, uint32_t data);
void palette_ram_xrbg_hi_w(uint32_t offset, uint32_t data);
void palette_ram_xrbg_lo_w(uint32_t offset, uint32_t data);
void palette_ram_xbrg_hi_w(uint32_t offset, uint32_t data);
void palette_ram_xbrg_lo_w(uint32_t offset, uint32_t data);
void palette_ram_xbrg_be_w(uint32_t offset, uint32_t data);
void palette_ram_xbrg_w(uint32_t offset, uint32_t data);
void palette_ram_xbgr_hi_w(uint32_t offset, uint32_t data);
void palette_ram_xbgr_lo_w(uint32_t offset, uint32_t data);
void palette_ram_xbgr_be_w(uint32_t offset, uint32_t data);
void palette_ram_xbgr_w(uint32_t offset, uint32_t data);
void palette_ram_bgri2222_w(uint32_t offset, uint32_t data);
void palette_ram_ibgr2222_w(uint32_t offset, uint32_t data);
void palette_ram_bgr233_w(uint32_t offset, uint32_t data);
void palette_ram_rgb332_w(uint32_t offset, uint32_t data);

// Readers.
uint32_t read_palette_ram_r(uint32_t offset);
uint32_t read_palette_ram_upper_r(uint32_t offset);
uint32_t read_palette_ram_word_r(uint32_t offset);
uint32_t read_palette_ram_upper_word_r(uint32_t offset);
