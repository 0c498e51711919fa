// Plotting a run of pixels along a game row through the current pixel
// access (pixel_plot_current), and copying a run of stored pixels with one
// transparent value.
#pragma once
#include <cstdint>
#include <cstring>

#include "core/gfxtypes.h"

// A pen of pixel_plot_row that leaves its pixel as it is.
constexpr uint32_t PEN_SKIP = 0xFFFFFFFF;

// Plots pens[0..n-1] at (x, y), (x + 1, y), ... of game row y as
// pixel_plot_current would one by one (PEN_SKIP: not plotted), with the
// orientation worked out once for the row.
void pixel_plot_row(Bitmap* bitmap, int x, int y, const uint32_t* pens, int n);

// Sixteen bytes of stored pixels as one of the compiler's vector types.
template <typename Pixel>
struct PixelVector;
template <>
struct PixelVector<uint8_t> {
    typedef uint8_t type __attribute__((vector_size(16)));
};
template <>
struct PixelVector<uint16_t> {
    typedef uint16_t type __attribute__((vector_size(16)));
};

// Copies in[0..n-1] to out[0..n-1] but the pixels equal to `skip`, sixteen
// bytes at a time; the two runs must not overlap.
template <typename Pixel>
inline void copy_row_skipping(Pixel* out, const Pixel* in, int n, Pixel skip) {
    using Vec = typename PixelVector<Pixel>::type;
    constexpr int LANES = static_cast<int>(16 / sizeof(Pixel));
    if (n < LANES) {
        for (int i = 0; i < n; i++)
            if (in[i] != skip) out[i] = in[i];
        return;
    }
    Vec hole;
    for (int k = 0; k < LANES; k++) hole[k] = skip;
    const auto blend = [&](int i) {
        Vec s, d;
        std::memcpy(&s, in + i, 16);
        std::memcpy(&d, out + i, 16);
        const Vec keep = reinterpret_cast<Vec>(s == hole);
        d = (d & keep) | (s & ~keep);
        std::memcpy(out + i, &d, 16);
    };
    for (int i = 0; i + LANES <= n; i += LANES) blend(i);
    // The last pixels as one more vector overlapping the one before:
    // copying a pixel a second time changes nothing.
    if (n % LANES) blend(n - LANES);
}

// Copies the pixels of in[0..n-1] whose mask pixel is all ones (the others'
// mask pixels are 0) to out, sixteen bytes at a time.
template <typename Pixel>
inline void copy_row_masked(Pixel* out, const Pixel* in, const Pixel* mask, int n) {
    using Vec = typename PixelVector<Pixel>::type;
    constexpr int LANES = static_cast<int>(16 / sizeof(Pixel));
    int i = 0;
    for (; i + LANES <= n; i += LANES) {
        Vec s, d, m;
        std::memcpy(&s, in + i, 16);
        std::memcpy(&d, out + i, 16);
        std::memcpy(&m, mask + i, 16);
        d = (d & ~m) | (s & m);
        std::memcpy(out + i, &d, 16);
    }
    for (; i < n; i++)
        if (mask[i]) out[i] = in[i];
}
