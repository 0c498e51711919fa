// The runtime's pseudo-random generator: seeded, our own, reseeded at every
// machine start so that runs repeat exactly. Emulated behaviour never reads the
// wall clock.
#pragma once
#include <cstdint>

void vorn_random_seed(uint32_t seed);
// 0..0x7FFF, like the C runtime's rand().
int32_t vorn_rand();
