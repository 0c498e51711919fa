/*
 * Splits a latch byte into 2-bit bank numbers that become sample-ROM pointers for two K007232s,
 * and a volume byte into channel levels.
 */
#include "drivers/konami_k007232_banks.h"

#include "core/errorlog.h"
#include "core/romload.h"
#include "soundchips/k007232.h"

namespace {

constexpr uint32_t BANK = 0x20000;

void set_banks(int32_t chip, uint32_t region, uint32_t bank_a, uint32_t bank_b) {
    const uint8_t* s = memory_region_base(region);
    const int64_t size = memory_region_size(region);
    // A chip gets both banks or neither; bank 3 needs a region of (3 + 1) * 0x20000 = 0x80000
    // bytes.
    if (!s || (bank_a + 1) * int64_t{BANK} > size || (bank_b + 1) * int64_t{BANK} > size) {
        logerror("K007232 #%d: banks %u and %u past the sample ROM, not set\n", chip, bank_a, bank_b);
        return;
    }
    K007232_set_sample_banks(chip, s + bank_a * BANK, s + bank_b * BANK);
}

}  // namespace

void konami_two_k007232_bank_w(uint32_t data) {
    // 0xE4 selects banks 0 and 1 here, 2 and 3 below.
    set_banks(0, MEMREGION_SOUND1, data & 3, (data >> 2) & 3);
    set_banks(1, MEMREGION_SOUND2, (data >> 4) & 3, (data >> 6) & 3);
}

void konami_k007232_volume(int32_t chip, int32_t v) {
    K007232_set_channel_levels(chip, 0, ((v >> 4) & 0x0F) * 0x11, 0);
    K007232_set_channel_levels(chip, 1, 0, (v & 0x0F) * 0x11);
}
