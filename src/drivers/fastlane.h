// The Fast Lane board: one HD6309 with a K007121 controller, a K051733 and
// two K007232s, and no sound CPU.
#pragma once
#include <cstdint>

#include "core/driver.h"

extern MachineDescription machine_fastlane;
extern const InputPortTemplate input_ports_fastlane[];

void fastlane_bankswitch_w(uint32_t offset, uint32_t data);
uint32_t fastlane_k007232_0_r(uint32_t offset);
void fastlane_k007232_0_w(uint32_t offset, uint32_t data);
uint32_t fastlane_k007232_1_r(uint32_t offset);
void fastlane_k007232_1_w(uint32_t offset, uint32_t data);
int32_t fastlane_interrupt();
void fastlane_volume_callback_0(int32_t v);
void fastlane_volume_callback_1(int32_t v);
