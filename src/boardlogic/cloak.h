// Cloak & Dagger board logic: the 2 KB both CPUs share, the cabinet LEDs and
// the 512 bytes of battery RAM kept as the machine's non-volatile RAM file.
#pragma once
#include <cstdint>

struct HostFile;

constexpr int CLOAK_NV_SIZE = 512;
extern uint8_t* cloak_common_ram;  // the main CPU's 0x0800-0x0FFF
extern uint8_t* cloak_nvram;       // the main CPU's 0x2800-0x29FF

uint32_t cloak_common_ram_r(uint32_t offset);
void cloak_common_ram_w(uint32_t offset, uint32_t data);
void cloak_led_out_w(uint32_t offset, uint32_t data);
void cloak_nvram_handler(HostFile* file, int32_t read_or_write);
