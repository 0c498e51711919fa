// Crystal Castles board logic: the program ROM bank, the cabinet LEDs and
// coin counters, and the 256 bytes of battery RAM kept as the machine's
// non-volatile RAM file.
#pragma once
#include <cstdint>

struct HostFile;

constexpr int CCASTLES_NV_SIZE = 256;
extern uint8_t* ccastles_nv_ram;  // 0x9000-0x90FF

void ccastles_rom_page_w(uint32_t offset, uint32_t data);
void ccastles_led_out_w(uint32_t offset, uint32_t data);
void ccastles_coin_meter_out_w(uint32_t offset, uint32_t data);
void ccastles_nvram_handler(HostFile* file, int32_t read_or_write);
