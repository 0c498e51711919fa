// Region interleave passes (see konami_romjoin.h).
#include "boardvideo/konami_romjoin.h"

#include <algorithm>

#include "core/errorlog.h"
#include "core/romload.h"

namespace {

bool usable_count(uint32_t n) { return n >= 2 && (n & (n - 1)) == 0; }

// Second and third quarters change places, then each half is shuffled.
void shuffle(uint16_t* w, uint32_t n) {
    if (n <= 2) return;
    const uint32_t h = n / 2;
    std::swap_ranges(w + h / 2, w + h, w + h);
    shuffle(w, h);
    shuffle(w + h, h);
}

bool join(int region, int passes) {
    uint8_t* base = memory_region_base(static_cast<uint32_t>(region));
    const int32_t length = memory_region_size(static_cast<uint32_t>(region));
    if (!base || length <= 0 || (length & 1) || !usable_count(static_cast<uint32_t>(length) / 2)) {
        logerror("ROM join: region %d is missing or not a power of two of 16-bit words long\n", region);
        return false;
    }
    // Words are moved as byte pairs, so the host's byte order does not matter.
    const uint32_t n = static_cast<uint32_t>(length) / 2;
    auto* words = reinterpret_cast<uint16_t*>(base);
    for (int p = 0; p < passes; p++) shuffle(words, n);
    return true;
}

}  // namespace

bool rom_shuffle_halves(uint16_t* words, uint32_t n) {
    if (!words || !usable_count(n)) return false;
    shuffle(words, n);
    return true;
}

bool rom_region_join_2(int region) { return join(region, 1); }
bool rom_region_join_4(int region) { return join(region, 2); }
