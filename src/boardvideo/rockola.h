// The SNK and Rock-ola 6502 board (Sasuke vs. Commander to Nibbler): a 6502
// drawing two 32x32 layers of 8x8 characters, a background from ROM kept in
// a private bitmap (optionally scrolled) and a foreground whose characters
// the program defines in character RAM, decoded again when they change; a
// 6845 on the bus; PROM colours with a switchable pen 0 for the background.
#pragma once
#include <cstdint>

struct Bitmap;

extern uint8_t* rockola_fg_videoram;
extern uint8_t* rockola_char_ram;
extern uint8_t* rockola_scroll_x;
extern uint8_t* rockola_scroll_y;
extern int rockola_flip;
extern int rockola_bg_color_bank;
extern int rockola_char_bank;

int32_t sasuke_vblank_irq();
int32_t vanguard_vblank_irq();

void rockola_char_ram_w(uint32_t offset, uint32_t data);
void satansat_control_w(uint32_t offset, uint32_t data);
void satansat_bgcolor_w(uint32_t offset, uint32_t data);
void rockola_video_control_w(uint32_t offset, uint32_t data);

void vanguard_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void satansat_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void vanguard_video_update(Bitmap* bitmap, int32_t full_refresh);
void satansat_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test hooks: the program start's board state; how many characters the
// video updates decoded again since the start of the game.
void rockola_reset_state();
int rockola_chars_redecoded();
