// YM2413 (OPLL) on the OPL: its register writes are translated into writes
// of YM3812 chip 0. Selecting an instrument loads a fixed table of OPL
// operator settings into the channel; frequency and key registers are
// converted bit by bit; the rhythm register is passed on.
#pragma once
#include <cstdint>

struct SoundSlot;

// Sound-chip table operations. The slot's record is a YM3812Config.
int32_t YM2413_start(const SoundSlot* slot);
void YM2413_stop();

// Memory handlers; the offset selects the state record (0 or 1).
void YM2413_address_0_w(uint32_t offset, uint32_t data);
void YM2413_data_0_w(uint32_t offset, uint32_t data);
uint32_t YM2413_status_0_r(uint32_t offset);
