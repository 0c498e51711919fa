// The Slap Fight and Tiger Heli boards: a main Z80 with a scrolling tile
// background, 512 sprites and a fixed text layer; a sub Z80 with two
// AY-3-8910s, held in reset until the main CPU releases it; 16 bytes of RAM
// shared between them.
#pragma once
#include <cstdint>

struct Bitmap;

extern uint8_t* slapfght_sharedram;
extern uint8_t* slapfght_textram;
extern uint8_t* slapfght_textcolorram;
extern uint8_t* slapfght_scroll_lo;
extern uint8_t* slapfght_scroll_hi;
extern uint8_t* slapfght_scroll_y;

void slapfght_machine_init();
void slapfght_reset_sub_w(uint32_t offset, uint32_t data);
void slapfght_release_sub_w(uint32_t offset, uint32_t data);
void slapfght_irq_disable_w(uint32_t offset, uint32_t data);
void slapfght_irq_enable_w(uint32_t offset, uint32_t data);
void slapfght_bank0_w(uint32_t offset, uint32_t data);
void slapfght_bank1_w(uint32_t offset, uint32_t data);
uint32_t slapfght_sharedram_r(uint32_t offset);
void slapfght_sharedram_w(uint32_t offset, uint32_t data);
void slapfght_sound_nmi_enable_w(uint32_t offset, uint32_t data);
int32_t slapfght_sound_interrupt();

void slapfght_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void slapfght_draw_screen(Bitmap* bitmap, int32_t full_refresh);
