// A test-side model of the TMS34010 graphics instructions, written from the
// chip's rules apart from the core and one pixel at a time: memory as a bit
// array, XY to linear conversion, the window clip, the raster operations
// and transparency per pixel, the directions of the block transfers as the
// order of rows and pixels. No words, masks or caches.
#pragma once
#include <cstdint>
#include <vector>

namespace vt {

struct Tms34010GfxModel {
    std::vector<uint8_t> ram;  // byte 0 is bit address 0
    uint32_t b[15] = {};       // B0-B14
    uint32_t control = 0, psize = 8, convdp = 0;
    bool v = false, p = false;

    enum { SADDR, SPTCH, DADDR, DPTCH, OFFSET, WSTART, WEND, DYDX, COLOR0, COLOR1, COUNT, INC1, INC2, PATTRN,
           TEMP };

    static int32_t x_of(uint32_t xy) { return int16_t(xy); }
    static int32_t y_of(uint32_t xy) { return int16_t(xy >> 16); }
    static uint32_t xy(int32_t x, int32_t y) { return (uint32_t(y) << 16) | (uint32_t(x) & 0xFFFF); }

    bool bit(uint32_t a) const { return (ram[(a >> 3) % ram.size()] >> (a & 7)) & 1; }
    void set_bit(uint32_t a, bool on) {
        uint8_t& byte = ram[(a >> 3) % ram.size()];
        byte = uint8_t(on ? byte | (1 << (a & 7)) : byte & ~(1 << (a & 7)));
    }
    uint32_t get(uint32_t a, uint32_t width) const {
        uint32_t r = 0;
        for (uint32_t i = 0; i < width; i++) r |= uint32_t(bit(a + i)) << i;
        return r;
    }
    void put(uint32_t a, uint32_t width, uint32_t value) {
        for (uint32_t i = 0; i < width; i++) set_bit(a + i, (value >> i) & 1);
    }

    uint32_t window_mode() const { return (control >> 6) & 3; }
    bool transparent() const { return control & 0x20; }
    uint32_t pp() const { return (control >> 10) & 31; }
    // The XY shifts: X by log2 of PSIZE (0 for sizes other than 1-16 powers),
    // Y by the pitch CONVDP stands for.
    uint32_t x_shift() const { return psize == 2 ? 1 : psize == 4 ? 2 : psize == 8 ? 3 : psize == 16 ? 4 : 0; }
    uint32_t y_shift() const { return ~convdp & 15; }
    uint32_t xytol(uint32_t a) const { return b[OFFSET] + (((a >> 16) << y_shift()) | ((a & 0xFFFF) << x_shift())); }
    // Pixel size of the single-pixel functions and of the block transfers.
    uint32_t pixel_bits() const { return psize == 2 || psize == 4 || psize == 8 || psize == 16 ? psize : 1; }
    uint32_t block_bits() const {
        const uint32_t n = psize & 31;
        return n < 2 ? 1 : n < 4 ? 2 : n < 8 ? 4 : n < 16 ? 8 : 16;
    }
    bool in_window(uint32_t a) const {
        return x_of(a) >= x_of(b[WSTART]) && x_of(a) <= x_of(b[WEND]) && y_of(a) >= y_of(b[WSTART]) &&
               y_of(a) <= y_of(b[WEND]);
    }

    // The raster operation on one pixel of `width` bits; the result is kept
    // to the pixel's bits by the caller.
    // `top` is the largest pixel value, the limit of the saturating add.
    static uint32_t rop(uint32_t op, uint32_t s, uint32_t d, int32_t top) {
        switch (op) {
            case 1: return s & d;
            case 2: return s & ~d;
            case 3: return 0;
            case 4: return s | ~d;
            case 5: return ~(s ^ d);
            case 6: return ~d;
            case 7: return ~(s | d);
            case 8: return s | d;
            case 9: return d;
            case 10: return s ^ d;
            case 11: return ~s & d;
            case 12: return 0xFFFFFFFF;
            case 13: return ~s | d;
            case 14: return ~(s & d);
            case 15: return ~s;
            case 16: return s + d;
            case 17: return int32_t(s + d) > top ? uint32_t(top) : s + d;
            case 18: return d - s;
            case 19: return int32_t(d - s) < 0 ? 0 : d - s;
            case 20: return int32_t(s) > int32_t(d) ? s : d;
            case 21: return int32_t(s) < int32_t(d) ? s : d;
            default: return s;
        }
    }

    // One pixel of the single-pixel instructions. 16-bit pixels take the
    // whole colour register into the operation and the transparency test.
    void write_pixel(uint32_t a, uint32_t colour) {
        const uint32_t w = pixel_bits();
        const uint32_t at = a & ~(w - 1);
        const uint32_t m = w == 16 ? 0xFFFF : (1u << w) - 1;
        const uint32_t s = w == 16 ? colour : colour & m;
        const uint32_t op = pp();
        const int32_t top = int32_t(0xFFFFFFFFu >> ((32 - psize) & 31));
        const uint32_t r = (op >= 1 && op <= 21) ? rop(op, s, get(at, w), top) : s;
        if (transparent() && (w == 16 ? r : r & m) == 0) return;
        put(at, w, r & m);
    }
    uint32_t read_pixel(uint32_t a) const {
        const uint32_t w = pixel_bits();
        return get(a & ~(w - 1), w);
    }

    // LINE, run to its end: every pixel, the registers as the last
    // execution leaves them.
    void line(bool line1) {
        b[TEMP] = line1 ? 1 : 0;
        while (int32_t(b[COUNT]) > 0) {
            b[COUNT]--;
            if (window_mode() != 3 || in_window(b[DADDR])) write_pixel(xytol(b[DADDR]), b[COLOR1]);
            const int32_t a = x_of(b[DYDX]), bb = y_of(b[DYDX]);
            uint32_t inc;
            if (int32_t(b[SADDR]) >= int32_t(b[TEMP])) {
                b[SADDR] += uint32_t(2 * bb - 2 * a);
                inc = b[INC1];
            } else {
                b[SADDR] += uint32_t(2 * bb);
                inc = b[INC2];
            }
            b[DADDR] = xy(x_of(b[DADDR]) + x_of(inc), y_of(b[DADDR]) + y_of(inc));
        }
        p = false;
    }

    void clip(int32_t size, bool src_linear) {
        if (window_mode() == 0) return;
        int32_t sx = x_of(b[DADDR]), sy = y_of(b[DADDR]);
        int32_t ex = sx + x_of(b[DYDX]) - 1, ey = sy + y_of(b[DYDX]) - 1;
        v = false;
        if (x_of(b[WSTART]) > sx) {
            const int32_t n = x_of(b[WSTART]) - sx;
            sx += n;
            b[SADDR] = src_linear ? b[SADDR] + uint32_t(n * size) : xy(x_of(b[SADDR]) + n, y_of(b[SADDR]));
            v = true;
        }
        if (ex > x_of(b[WEND])) {
            ex = x_of(b[WEND]);
            v = true;
        }
        if (y_of(b[WSTART]) > sy) {
            const int32_t n = y_of(b[WSTART]) - sy;
            sy += n;
            b[SADDR] = src_linear ? b[SADDR] + uint32_t(n) * b[SPTCH] : xy(x_of(b[SADDR]), y_of(b[SADDR]) + n);
            v = true;
        }
        if (ey > y_of(b[WEND])) {
            ey = y_of(b[WEND]);
            v = true;
        }
        b[DADDR] = xy(sx, sy);
        b[DYDX] = xy(ex - sx + 1, ey - sy + 1);
    }

    // A block transfer. kind: 0 pixel source, 1 binary source (PIXBLT B),
    // 2 FILL.
    void block(int kind, bool src_linear, bool dst_linear) {
        const uint32_t s = block_bits();
        if (!dst_linear) clip(kind == 0 ? int32_t(s) : kind == 1 ? 1 : 0, kind == 0 ? src_linear : true);
        const int32_t dx = x_of(b[DYDX]), dy = y_of(b[DYDX]);
        if (dx <= 0 || dy <= 0) return;
        uint32_t saddr = kind == 0 && !src_linear ? xytol(b[SADDR]) : b[SADDR];
        uint32_t daddr = dst_linear ? b[DADDR] : xytol(b[DADDR]);
        if (kind == 0) saddr &= ~(s - 1);
        daddr &= ~(s - 1);
        const bool pbh = kind == 0 && (control & 0x100), pbv = kind == 0 && (control & 0x200);
        const bool both_linear = src_linear && dst_linear;
        const uint32_t m = s == 16 ? 0xFFFF : (1u << s) - 1;
        for (int32_t k = 0; k < dy; k++) {
            // Row start addresses and the pixel order of this row.
            int32_t row = pbv && !both_linear ? dy - 1 - k : k;
            uint32_t srow = saddr + uint32_t(row) * b[SPTCH], drow = daddr + uint32_t(row) * b[DPTCH];
            if (both_linear && pbv) {
                srow = saddr - uint32_t(k) * b[SPTCH];
                drow = daddr - uint32_t(k) * b[DPTCH];
            }
            for (int32_t j = 0; j < dx; j++) {
                uint32_t sa, da;
                if (pbh && both_linear) {
                    sa = srow - uint32_t(j + 1) * s;
                    da = drow - uint32_t(j + 1) * s;
                } else {
                    const int32_t i = pbh ? dx - 1 - j : j;
                    sa = srow + uint32_t(i) * s;
                    da = drow + uint32_t(i) * s;
                }
                uint32_t src;
                if (kind == 0) {
                    src = get(sa, s);
                } else {
                    const uint32_t colour = kind == 2 || bit(srow + uint32_t(j)) ? b[COLOR1] : b[COLOR0];
                    src = (colour >> (da & 15)) & m;
                }
                const uint32_t r = rop(pp(), src, get(da, s), int32_t(m)) & m;
                if (transparent() && r == 0) continue;
                put(da, s, r);
            }
        }
        p = false;
        if (kind == 0)
            b[SADDR] = src_linear ? b[SADDR] + uint32_t(dy) * b[SPTCH] + uint32_t(dx) * s
                                  : xy(x_of(b[SADDR]) + dx, y_of(b[SADDR]) + dy);
        else if (kind == 1)
            b[SADDR] += uint32_t(dy) * b[SPTCH] + uint32_t(dx);
        b[DADDR] = dst_linear ? b[DADDR] + uint32_t(dy) * b[DPTCH] + uint32_t(dx) * s
                              : xy(x_of(b[DADDR]) + dx, y_of(b[DADDR]) + dy);
    }
};

}  // namespace vt
