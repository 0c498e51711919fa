// Cops'n Robbers video: a mirrored 1-bit playfield in three colour bands,
// four 32 x 32 objects, one 16 x 32 object and line marks from a bit matrix.
#pragma once
#include <cstdint>

struct Bitmap;

extern uint8_t* copsnrob_centre_obj_y;  // RAM 0x0600
extern uint8_t* copsnrob_shot_ram;      // RAM 0x0800-0x08FF
extern uint8_t* copsnrob_obj_picture;   // RAM 0x0900-0x0903
extern uint8_t* copsnrob_obj_y;         // RAM 0x0A00-0x0A03

void copsnrob_build_palette(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void copsnrob_video_refresh(Bitmap* bitmap, int32_t full_refresh);
