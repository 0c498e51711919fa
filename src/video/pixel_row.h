// Plotting a run of pixels along a game row through the current pixel
// access (pixel_plot_current) or straight into the bitmap, and copying a
// run of stored pixels with one transparent value.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/gfxtypes.h"

// A pen of pixel_plot_row that leaves its pixel as it is.
constexpr uint32_t PEN_SKIP = 0xFFFFFFFF;

// Plots pens[0..n-1] at (x, y), (x + 1, y), ... of game row y as
// pixel_plot_current would one by one (PEN_SKIP: not plotted), with the
// orientation worked out once for the row.
void pixel_plot_row(Bitmap* bitmap, int x, int y, const uint32_t* pens, int n);

// Where the pixels (x, y), (x + 1, y), ... of a game row are stored: the
// first one's address and the bytes from one to the next, for a bitmap of
// 8 or 16 bits a pixel.
struct PixelRowSpan {
    uint8_t* first = nullptr;
    std::ptrdiff_t step = 0;
    int depth = 8;
};

// The span of game row y from x, through `orientation`. The point must be
// inside the game's screen.
PixelRowSpan oriented_row_span(Bitmap* bitmap, uint32_t orientation, int x, int y);

// The same through the current pixel access; false (nothing set) when that
// is not one of the plain plotters (it marks dirty areas, say), whose
// pixels must go through pixel_plot_current.
bool current_row_span(Bitmap* bitmap, int x, int y, PixelRowSpan& span);

// Stores pen(0), pen(1), ... pen(n - 1) along a span.
template <typename Pen>
void pixel_row_store(const PixelRowSpan& s, int n, Pen pen) {
    if (s.depth == 16) {
        if (s.step == 2) {
            uint16_t* out = reinterpret_cast<uint16_t*>(s.first);
            for (int i = 0; i < n; i++) out[i] = static_cast<uint16_t>(pen(i));
        } else {
            uint8_t* at = s.first;
            for (int i = 0; i < n; i++, at += s.step) *reinterpret_cast<uint16_t*>(at) = static_cast<uint16_t>(pen(i));
        }
    } else if (s.step == 1) {
        for (int i = 0; i < n; i++) s.first[i] = static_cast<uint8_t>(pen(i));
    } else {
        uint8_t* at = s.first;
        for (int i = 0; i < n; i++, at += s.step) *at = static_cast<uint8_t>(pen(i));
    }
}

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
