// The Gals Panic board's machine side. The OKIM6295 sees 256 KB of samples;
// its upper 64 KB (0x30000-0x3FFFF) is one of sixteen banks held further up
// the sample region, copied into place by a write to the bank latch.
#include "boardlogic/galpanic.h"

#include <cstring>

#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/romload.h"

uint16_t galpanic_bank_word = 0;

namespace {
constexpr uint32_t BANK_WINDOW = 0x30000, BANK_BASE = 0x40000, BANK_SIZE = 0x10000;
}  // namespace

// Twice a frame: level 5 first, then level 3.
int32_t galpanic_interrupt() { return interrupt_loop_index() ? 5 : 3; }

uint32_t galpanic_input_r(uint32_t offset) { return read_input_port(int32_t(offset / 2)) & 0xFFFF; }

void galpanic_6295_bankswitch_w(uint32_t, uint32_t data) {
    galpanic_bank_word = uint16_t((galpanic_bank_word & (data >> 16)) | (data & 0xFFFF));
    const uint32_t bank = (galpanic_bank_word >> 8) & 0xF;
    uint8_t* rom = memory_region_base(MEMREGION_SOUND1);
    const int32_t size = memory_region_size(MEMREGION_SOUND1);
    const uint32_t from = BANK_BASE + bank * BANK_SIZE;
    if (!rom || size < 0 || uint32_t(size) < from + BANK_SIZE) {
        logerror("galpanic: sample bank %u past the sample region\n", bank);
        return;
    }
    std::memmove(rom + BANK_WINDOW, rom + from, BANK_SIZE);
}

void galpanic_reset_for_test() { galpanic_bank_word = 0; }
