// ROM banks of the Capcom Z80 and 6809 boards: a bank window pointed into the
// main CPU's region, or, when the number reaches past the region, at a shared
// read-only page of 0xFF bytes whose writes are dropped.
#pragma once
#include <cstdint>

// Points bank `bank` at `offset` of region `region` when `size` bytes from
// there lie inside it; otherwise at the 0xFF page, with one error-log line.
// True when the bank points into the region.
bool capcom_rom_bank(int32_t bank, uint32_t region, int64_t offset, int64_t size);

// The core's 0xFF page for a 64 KB bank, for boards that map it by hand; its
// contents are put back before every use.
uint8_t* capcom_ff_page();
