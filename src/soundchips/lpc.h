// The ten-stage lattice filter of the LPC speech chips.
//
// u holds the forward values of stages 0-10 and x the backward values of
// stages 0-9; k are the reflection coefficients (1.15 fixed point). One call
// runs the filter one sample: products are taken in 64 bits, divided by 32768
// truncating toward zero and saturated to 32 bits. Returns the output u[0].
#pragma once
#include <cstdint>

inline int32_t lpc_saturate(int64_t v) {
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
}

inline int32_t lpc_lattice(int32_t u[11], int32_t x[10], const int32_t k[10], int32_t excitation) {
    u[10] = excitation;
    for (int32_t i = 9; i >= 0; i--)
        u[i] = lpc_saturate(static_cast<int64_t>(u[i + 1]) - static_cast<int64_t>(k[i]) * x[i] / 32768);
    for (int32_t i = 9; i >= 1; i--)
        x[i] = lpc_saturate(static_cast<int64_t>(x[i - 1]) + static_cast<int64_t>(k[i - 1]) * u[i - 1] / 32768);
    x[0] = u[0];
    return u[0];
}
