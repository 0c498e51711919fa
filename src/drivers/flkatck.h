// The Flak Attack board: an HD6309 with one K007121 controller, a Z80 with
// a YM2151 and a K007232 (stereo).
#pragma once
#include <cstdint>

#include "core/driver.h"

extern MachineDescription machine_flkatck;
extern const InputPortTemplate input_ports_flkatck[];

uint32_t flkatck_ls138_r(uint32_t offset);
void flkatck_ls138_w(uint32_t offset, uint32_t data);
void flkatck_bankswitch_w(uint32_t offset, uint32_t data);
int32_t flkatck_interrupt();
void flkatck_machine_init();
void flkatck_volume_callback(int32_t v);
