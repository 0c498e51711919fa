#include "core/random.h"

namespace {
uint32_t state = 1;
}

void vorn_random_seed(uint32_t seed) { state = seed ? seed : 1; }

int32_t vorn_rand() {
    // xorshift32: small, fast and the same on every host.
    uint32_t x = state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state = x;
    return static_cast<int32_t>((x >> 16) & 0x7FFF);
}
