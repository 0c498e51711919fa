// Pole Position video: a scrolled background of 8x8 tiles in the top half, a
// road drawn line by line from PROM and ROM tables in the bottom half, 64
// scaled sprites and a text layer with the gear indicator, from four 16-bit
// memories the two Z8002s address as words and the Z80 as their low bytes.
#pragma once
#include <cstdint>

struct Bitmap;

// The memories: sprite (2,048 words), road (1,024), text (1,024) and
// background (2,048).
extern uint16_t polepos_sprite_ram[0x800];
extern uint16_t polepos_road_ram[0x400];
extern uint16_t polepos_text_ram[0x400];
extern uint16_t polepos_view_ram[0x800];

// Z8002 word handlers (offset in bytes from the row's start; data with the
// keep-mask in its upper 16 bits).
uint32_t polepos_sprite16_r(uint32_t offset);
void polepos_sprite16_w(uint32_t offset, uint32_t data);
uint32_t polepos_road16_r(uint32_t offset);
void polepos_road16_w(uint32_t offset, uint32_t data);
uint32_t polepos_text16_r(uint32_t offset);
void polepos_text16_w(uint32_t offset, uint32_t data);
uint32_t polepos_view16_r(uint32_t offset);
void polepos_view16_w(uint32_t offset, uint32_t data);
void polepos_view_hscroll_w(uint32_t offset, uint32_t data);
void polepos_road_vscroll_w(uint32_t offset, uint32_t data);

// Z80 byte handlers: the low byte of each word.
uint32_t polepos_sprite_r(uint32_t offset);
void polepos_sprite_w(uint32_t offset, uint32_t data);
uint32_t polepos_road_r(uint32_t offset);
void polepos_road_w(uint32_t offset, uint32_t data);
uint32_t polepos_text_r(uint32_t offset);
void polepos_text_w(uint32_t offset, uint32_t data);
uint32_t polepos_view_r(uint32_t offset);
void polepos_view_w(uint32_t offset, uint32_t data);

void polepos_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t polepos_video_start();
void polepos_video_stop();
void polepos_video_update(Bitmap* bitmap, int32_t full_refresh);
