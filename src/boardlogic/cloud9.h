// Cloud 9 board logic: the 256 bytes of battery RAM kept as the machine's
// non-volatile RAM file, and the cabinet LEDs (not shown).
#pragma once
#include <cstdint>

struct HostFile;

constexpr int CLOUD9_NV_SIZE = 256;
extern uint8_t* cloud9_nv_ram;  // 0x5C00-0x5CFF

void cloud9_led_out_w(uint32_t offset, uint32_t data);
void cloud9_nvram_handler(HostFile* file, int32_t read_or_write);
