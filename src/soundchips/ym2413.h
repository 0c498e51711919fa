// YM2413 (OPLL) on the OPL: its register writes are translated into writes
// of YM3812 chip 0. Selecting an instrument loads a fixed table of OPL
// operator settings into the channel; the nine-bit F-number is written one
// bit up into the OPL's ten, which runs at the chip's clock (the chip's pitch
// and rates); the rhythm register is passed on.
#pragma once
#include <cstdint>

#include "core/memory.h"

struct SoundSlot;

// Sound-chip table operations. The slot's record is a YM3812Config whose
// clock is the YM2413's own.
int32_t YM2413_start(const SoundSlot* slot);
void YM2413_stop();

// Memory handlers; the offset selects the state record (0 or 1).
void YM2413_address_0_w(uint32_t offset, uint32_t data);
void YM2413_data_0_w(uint32_t offset, uint32_t data);
uint32_t YM2413_status_0_r(uint32_t offset);

// Where the translated writes go: YM3812 chip 0's address and data handlers,
// unless a test or tool routes them elsewhere (null restores them).
void YM2413_set_opl_handlers(mem_write_handler address, mem_write_handler data);
