// The Tehkan World Cup machine, its input lists, the trackballs read against
// an origin the game sets, the sub CPU's reset line and the ADPCM feed.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_tehkanwc;
extern const InputPortTemplate input_ports_tehkanwc[];
extern const InputPortTemplate input_ports_gridiron[];
extern const InputPortTemplate input_ports_teedoff[];

extern uint8_t* tehkanwc_shared_ram;
extern int32_t tehkanwc_trackball_origin[4];
extern int32_t tehkanwc_adpcm_address;
extern int32_t tehkanwc_adpcm_low_nibble;

uint32_t tehkanwc_p1_trackball_r(uint32_t offset);
uint32_t tehkanwc_p2_trackball_r(uint32_t offset);
void tehkanwc_p1_trackball_origin_w(uint32_t offset, uint32_t data);
void tehkanwc_p2_trackball_origin_w(uint32_t offset, uint32_t data);
// One MSM5205 clock: the next nibble of the sample ROM, high nibble first.
void tehkanwc_adpcm_vclk(int32_t chip);
// Test hook: told each nibble fed to the MSM5205 (null: nobody).
extern void (*tehkanwc_nibble_observer)(int32_t nibble);

// Test hook: the trackball origins and the ADPCM address back to 0.
void tehkanwc_reset_state();
