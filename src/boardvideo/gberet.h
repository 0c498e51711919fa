// Green Beret video: a 64 x 32 split tilemap with a scroll per tile row, the
// back half under the sprites and the front half over them, and the Konami
// board's or the bootleg's 16 x 16 sprites.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern uint8_t* gberet_code_ram;
extern uint8_t* gberet_attr_ram;
extern uint8_t* gberet_scroll_ram;
extern uint8_t* gberet_sprite_bank;
extern Tilemap* gberet_bg_tilemap;
extern uint8_t gberet_bootleg;
extern uint8_t gberet_nmi_enable;
extern uint8_t gberet_flip;

int32_t gberet_video_start();
void gberet_video_update(Bitmap* bitmap, int32_t full_refresh);
void gberet_code_ram_w(uint32_t offset, uint32_t data);
void gberet_attr_ram_w(uint32_t offset, uint32_t data);
void gberet_row_scroll_w(uint32_t offset, uint32_t data);
void gberetb_row_scroll_w(uint32_t offset, uint32_t data);
void gberet_video_control_w(uint32_t offset, uint32_t data);

// Tests only: the state the board keeps for the program's life back to 0.
void gberet_reset_state();
