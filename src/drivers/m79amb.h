// M79 Ambush: an 8080 with a 1-bit bitmapped screen written through a mask
// register, and two gun paddles read in Gray code. For src/drivers/m79amb.cpp and tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_m79amb;
extern const InputPortTemplate input_ports_m79amb[];

int32_t m79amb_interrupt();
uint32_t m79amb_gun_1_r(uint32_t offset);
uint32_t m79amb_gun_2_r(uint32_t offset);
void m79amb_mask_w(uint32_t offset, uint32_t data);
void m79amb_output_w(uint32_t offset, uint32_t data);
void m79amb_videoram_w(uint32_t offset, uint32_t data);
void m79amb_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);

// The mask outlives games; for tests, back to zero.
extern uint8_t m79amb_video_mask;
void m79amb_reset_for_test();
