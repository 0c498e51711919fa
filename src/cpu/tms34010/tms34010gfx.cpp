// The TMS34010 graphics instructions: pixel access through the one-word
// write-back cache, the single-pixel raster operations, XY arithmetic, PIXT,
// DRAV and LINE, and the block transfers (PIXBLT in its six forms and FILL).
//
// A block transfer draws its whole rectangle in the instruction's first
// execution and then pays its cycles out of PATTRN (B13) over as many slices
// as it takes, stepping the PC back to itself while P is set; other CPUs and
// the video see the rectangle at once. Each transfer is one of 80 functions
// fixed at compile time by pixel size, kind (replace, replace with
// transparency, operation, operation with transparency) and direction.
// Every pixel and word goes through the 29-bit bus or the board's
// shift-register callbacks.
#include <array>
#include <cstdint>

#include "core/errorlog.h"
#include "core/memory.h"
#include "cpu/tms34010/tms34010.h"

namespace {

// Runs the graphics opcodes against one shared CPU context and one shared cycle counter, taking
// operands from the opcode's register fields or from fixed B registers. The single-pixel handlers
// go through S.pixel_write and S.pixel_read and end with pixel_finish, which must come last
// because it flushes the cached word. A block transfer starts in blt_handler, which sets the
// current operation and its cost, then goes through a table entry to a variant that draws and
// hands over to blt_complete. LINE and the transfers keep their progress in B registers and S.P,
// so a later execution can pick them up.
TMS34010Context& S = tms34010_context;
int32_t& icount = tms34010_icount;

// Cannot match a real cache address: pixel_write forms addresses as a bit address shifted right by
// 3, so they stay at or below 0x1FFFFFFE.
constexpr uint32_t EMPTY_CACHE = 0xFFFFFFE0;
// The N and V flags are kept in bit 31 of their fields, so handlers store SIGN or 0 there, while C
// gets 0 or 1.
constexpr uint32_t SIGN = 0x80000000u;

// Register numbers in the B file, to be passed to breg; their order is the hardware numbering, so
// SADDR is B0 and PATTRN B13.
enum : uint32_t { SADDR = 0, SPTCH, DADDR, DPTCH, OFFSET, WSTART, WEND, DYDX, COLOR0, COLOR1, COUNT, INC1, INC2,
                  PATTRN, TEMP };

// The B file takes every sixteenth slot of S.regs, so B2 is regs[32]. The unsigned view of the
// same storage lets address arithmetic wrap without signed overflow.
inline uint32_t& breg(uint32_t n) { return reinterpret_cast<uint32_t&>(S.regs[n << 4]); }
// R picks the file: nonzero for B, 0 for A, which lies in regs[225] to regs[240]. Register 15 of
// both files lands on slot 240 (15 << 4 and 225 + 15), so they share one stack pointer; the other
// A slots fall between the multiples of 16 that B uses.
template <int R>
inline uint32_t& ureg(uint32_t n) {
    return reinterpret_cast<uint32_t&>(S.regs[R ? (n << 4) : 225 + n]);
}
inline uint32_t rd() { return S.op & 15; }
inline uint32_t rs() { return (S.op >> 5) & 15; }

// The casts sign-extend each half, so 0xFFFF reads as -1 and window tests and sums work on signed
// coordinates.
inline int32_t xpart(uint32_t v) { return int16_t(v); }
inline int32_t ypart(uint32_t v) { return int16_t(v >> 16); }
// X is masked so that a negative value does not spill into the Y half: x = -1, y = 2 gives
// 0x0002FFFF.
inline uint32_t make_xy(int32_t x, int32_t y) { return (uint32_t(y) << 16) | (uint32_t(x) & 0xFFFF); }

// XY to a linear bit address: the shifted halves are ORed, as the boards'
// power-of-two pitches need.
inline uint32_t xytol(uint32_t xy) {
    // Both halves are taken as unsigned here. With xy_y_shift 12 and pixel_size_shift 2, (x 5, y
    // 2) gives 0x2000 | 0x14 = 0x2014 plus OFFSET. The OR equals a sum only while the shifted X
    // stays below one row, here 0x1000.
    return breg(OFFSET) + (((xy >> 16) << S.xy_y_shift) | ((xy & 0xFFFF) << S.pixel_size_shift));
}

inline bool in_window(uint32_t xy) {
    // Both corners belong to the window, and the comparison is signed, so a window may start at
    // negative coordinates.
    const uint32_t ws = breg(WSTART), we = breg(WEND);
    const int32_t x = xpart(xy), y = ypart(xy);
    return x >= xpart(ws) && x <= xpart(we) && y >= ypart(ws) && y <= ypart(we);
}

// Writes back the cached word, empties the cache and clears P.
inline void pixel_finish() {
    // The dirty flag is not consulted: a word that no pixel changed goes back with the value it
    // was read with. After 16-bit writes the cache is still empty, since those bypass it, and just
    // P is cleared.
    if (S.pixel_cache_address != EMPTY_CACHE) {
        mem_write_word_a29le(S.pixel_cache_address, S.pixel_cache_word & 0xFFFF);
        S.pixel_cache_address = EMPTY_CACHE;
    }
    S.P = 0;
}

// ---------------------------------------------------------------------------
// Pixel access. MODE: 0 replace, 1 raster operation, 2 transparent, 3 both.

template <int MODE, int SIZE>
int32_t pixel_write(uint32_t b, uint32_t colour) {
    // b is a bit address and a the byte address of the 16-bit word holding it. For SIZE 4 and b =
    // 0x1236, a is 0x246 and the pixel occupies bits 4 to 7, because p rounds 6 down to 4.
    const uint32_t a = (b & ~15u) >> 3;
    if constexpr (SIZE == 16) {
        if constexpr (MODE == 0) {
            mem_write_word_a29le(a, colour & 0xFFFF);
        } else if constexpr (MODE == 1) {
            // S.raster_op is called without a null test, so modes 1 and 3 may be selected only
            // while an operation is set.
            mem_write_word_a29le(a, S.raster_op(colour, mem_read_word_a29le(a)) & 0xFFFF);
        } else if constexpr (MODE == 2) {
            if (colour) mem_write_word_a29le(a, colour & 0xFFFF);
        } else {
            const uint32_t r = S.raster_op(colour, mem_read_word_a29le(a));
            if (r) mem_write_word_a29le(a, r & 0xFFFF);
        }
        // The return value counts words pushed out to memory: 1 for each 16-bit call, and for
        // smaller sizes 1 when another word had to leave the cache.
        return 1;
    } else {
        constexpr uint32_t m = (1u << SIZE) - 1;
        const uint32_t p = b & 15 & ~uint32_t(SIZE - 1);
        int32_t result = 0;
        // A run of pixels in the same word costs one read and one write, as the old word leaves
        // when a pixel falls in a different one. The last word stays cached until pixel_finish.
        if (S.pixel_cache_address != a) {
            if (S.pixel_cache_address != EMPTY_CACHE) {
                // Modes 0 and 1 change the word on each call and so do not keep the dirty flag;
                // the transparent modes may leave it untouched and then skip the write.
                if (MODE < 2 || S.pixel_cache_dirty) mem_write_word_a29le(S.pixel_cache_address, S.pixel_cache_word & 0xFFFF);
                result = 1;
            }
            S.pixel_cache_word = mem_read_word_a29le(a) & 0xFFFF;
            S.pixel_cache_address = a;
            if (MODE >= 2) S.pixel_cache_dirty = 0;
        }
        uint32_t& w = S.pixel_cache_word;
        const uint32_t v = colour & m;
        if constexpr (MODE == 0) {
            w = (w & ~(m << p)) | (v << p);
        } else if constexpr (MODE == 1) {
            // The operation sees both pixels shifted down to bit 0. Its result is masked again
            // because inversions and sums set bits above the pixel.
            const uint32_t r = S.raster_op(v, (w >> p) & m) & m;
            w = (w & ~(m << p)) | (r << p);
        } else if constexpr (MODE == 2) {
            if (v) {
                w = (w & ~(m << p)) | (v << p);
                S.pixel_cache_dirty = 1;
            }
        } else {
            // Transparency tests the result of the operation, not the source: XOR of two equal
            // pixels gives 0 and leaves the destination as it was.
            const uint32_t r = S.raster_op(v, (w >> p) & m) & m;
            if (r) {
                w = (w & ~(m << p)) | (r << p);
                S.pixel_cache_dirty = 1;
            }
        }
        return result;
    }
}

template <int SIZE>
uint32_t pixel_read(uint32_t b) {
    // Reads memory directly and not the pixel cache, so pixels still waiting there are not seen.
    // The PIXT handlers therefore read before they write.
    const uint32_t w = mem_read_word_a29le((b & ~15u) >> 3) & 0xFFFF;
    if constexpr (SIZE == 16) return w;
    else return (w >> (b & 15 & ~uint32_t(SIZE - 1))) & ((1u << SIZE) - 1);
}

// The single-pixel raster operations (S the new pixel, D the one in memory).
uint32_t rop_and(uint32_t s, uint32_t d) { return s & d; }
// The operations may return bits above the pixel; pixel_write cuts them off, so none of the
// logical ones needs to know the pixel size.
uint32_t rop_and_not_d(uint32_t s, uint32_t d) { return s & ~d; }
uint32_t rop_zero(uint32_t, uint32_t) { return 0; }
uint32_t rop_or_not_d(uint32_t s, uint32_t d) { return s | ~d; }
uint32_t rop_xnor(uint32_t s, uint32_t d) { return ~(s ^ d); }
uint32_t rop_not_d(uint32_t, uint32_t d) { return ~d; }
uint32_t rop_nor(uint32_t s, uint32_t d) { return ~(s | d); }
uint32_t rop_or(uint32_t s, uint32_t d) { return s | d; }
uint32_t rop_keep(uint32_t, uint32_t d) { return d; }
uint32_t rop_xor(uint32_t s, uint32_t d) { return s ^ d; }
uint32_t rop_not_s_and(uint32_t s, uint32_t d) { return ~s & d; }
uint32_t rop_ones(uint32_t, uint32_t) { return 0xFFFF; }
uint32_t rop_not_s_or(uint32_t s, uint32_t d) { return ~s | d; }
uint32_t rop_nand(uint32_t s, uint32_t d) { return ~(s & d); }
uint32_t rop_not_s(uint32_t s, uint32_t) { return ~s; }
uint32_t rop_add(uint32_t s, uint32_t d) { return s + d; }
uint32_t rop_adds(uint32_t s, uint32_t d) {
    // The largest pixel value for the current PSIZE: for 8 the shift is 24 and top is 255, so 200
    // + 100 saturates to 255.
    const int32_t top = int32_t(0xFFFFFFFFu >> ((32 - S.ioregs[TMS34010_PSIZE]) & 31));
    const int32_t r = int32_t(s + d);
    return uint32_t(r > top ? top : r);
}
uint32_t rop_sub(uint32_t s, uint32_t d) { return d - s; }
uint32_t rop_subs(uint32_t s, uint32_t d) {
    // The signed view turns a borrow into a negative number, which clamps to 0: d = 3, s = 5 gives
    // -2 and so 0.
    const int32_t r = int32_t(d - s);
    return r < 0 ? 0 : uint32_t(r);
}
uint32_t rop_max(uint32_t s, uint32_t d) { return int32_t(s) > int32_t(d) ? s : d; }
uint32_t rop_min(uint32_t s, uint32_t d) { return int32_t(s) < int32_t(d) ? s : d; }

// ---------------------------------------------------------------------------
// XY arithmetic.

template <int R>
void addxy() {
    uint32_t& d = ureg<R>(rd());
    const uint32_t s = ureg<R>(rs());
    // Each half wraps by itself and no carry passes from X to Y: 0x7FFF + 1 in X gives -32768 and
    // leaves Y alone.
    const int32_t x = int16_t(xpart(d) + xpart(s)), y = int16_t(ypart(d) + ypart(s));
    d = make_xy(x, y);
    // XY instructions reuse the flags: N tells that X is zero, V is the sign of X, C the sign of
    // Y. S.Z is stored inverted, 0 meaning that the Z flag is set, here for a zero Y.
    S.N = x == 0 ? SIGN : 0;
    S.C = y < 0;
    S.Z = y != 0;
    S.V = x < 0 ? SIGN : 0;
    icount -= 1;
}
template <int R>
void subxy() {
    uint32_t& d = ureg<R>(rd());
    const uint32_t s = ureg<R>(rs());
    const int32_t dx = xpart(d), dy = ypart(d), sx = xpart(s), sy = ypart(s);
    // The flags come from comparing the operands before d is overwritten, as signed values, so
    // they hold even when the 16-bit difference wraps.
    S.N = dx == sx ? SIGN : 0;
    S.C = dy < sy;
    S.Z = dy != sy;
    S.V = dx < sx ? SIGN : 0;
    d = make_xy(dx - sx, dy - sy);
    icount -= 1;
}
template <int R>
void cmpxy() {
    const uint32_t d = ureg<R>(rd()), s = ureg<R>(rs());
    const int32_t dx = xpart(d), dy = ypart(d), sx = xpart(s), sy = ypart(s);
    S.N = dx == sx ? SIGN : 0;
    // Unlike subxy, the sign is taken from bit 15 of the difference. For dy = 0x7FFF and sy = -1
    // the difference is 0x8000, so C is set here, while subxy's comparison leaves it clear.
    S.C = ((dy - sy) & 0x8000) != 0;
    S.Z = dy != sy;
    S.V = ((dx - sx) & 0x8000) ? SIGN : 0;
    icount -= 1;
}
template <int R>
void cpw() {
    // Builds an outcode with one bit per window side crossed; 0 means inside. For a window
    // (0,0)-(319,239) the point (320,-1) gives 0x40 | 0x80 = 0xC0. A line whose two end codes
    // share a bit lies wholly outside.
    const uint32_t q = ureg<R>(rs()), ws = breg(WSTART), we = breg(WEND);
    uint32_t code = 0;
    if (xpart(q) < xpart(ws)) code |= 0x20;
    if (xpart(q) > xpart(we)) code |= 0x40;
    if (ypart(q) < ypart(ws)) code |= 0x80;
    if (ypart(q) > ypart(we)) code |= 0x100;
    ureg<R>(rd()) = code;
    S.V = code ? SIGN : 0;
    icount -= 1;
}
template <int R>
void cvxyl() {
    // Uses the same conversion as the XY forms of PIXT and the transfers, so the result addresses
    // the pixel they would touch.
    ureg<R>(rd()) = xytol(ureg<R>(rs()));
    icount -= 3;
}
template <int R>
void movx() {
    uint32_t& d = ureg<R>(rd());
    // Only the X half is replaced; the Y half of the destination survives. movy does the reverse.
    d = (d & 0xFFFF0000u) | (ureg<R>(rs()) & 0xFFFF);
    icount -= 1;
}
template <int R>
void movy() {
    uint32_t& d = ureg<R>(rd());
    d = (ureg<R>(rs()) & 0xFFFF0000u) | (d & 0xFFFF);
    icount -= 1;
}

// ---------------------------------------------------------------------------
// PIXT, DRAV and LINE.

template <int R>
void pixt_r_ixy() {
    const uint32_t xy = ureg<R>(rd());
    const uint32_t w = S.window_checking;
    if (w == 1 || w == 2) logerror("PIXT R,XY  %08X - Window Checking Mode %d not supported\n", S.pc, w);
    // Window mode 3 drops a pixel outside the window; in the other modes it is drawn wherever it
    // lies. Either way pixel_finish runs and the same 4 cycles are charged.
    if (w != 3 || in_window(xy)) S.pixel_write(xytol(xy), ureg<R>(rs()));
    pixel_finish();
    icount -= 4;
}
template <int R>
void pixt_ixy_r() {
    const uint32_t v = S.pixel_read(xytol(ureg<R>(rs())));
    ureg<R>(rd()) = v;
    // V reports a nonzero pixel, so a program can branch on it without a separate compare.
    S.V = v ? SIGN : 0;
    pixel_finish();
    icount -= 6;
}
template <int R>
void pixt_ixy_ixy() {
    // The read is an argument of the write, so it is complete before the destination word enters
    // the cache, even if both pixels share a word.
    S.pixel_write(xytol(ureg<R>(rd())), S.pixel_read(xytol(ureg<R>(rs()))));
    pixel_finish();
    icount -= 7;
}
template <int R>
void drav() {
    uint32_t& d = ureg<R>(rd());
    if (S.window_checking) logerror("DRAV  %08X - Window Checking Mode %d not supported\n", S.pc, S.window_checking);
    // The pixel goes to the position before the move. pixel_write uses the low bits of COLOR1,
    // whatever the pixel's place in its word.
    S.pixel_write(xytol(d), breg(COLOR1));
    const uint32_t s = ureg<R>(rs());
    // The halves are added separately, so an X overflow does not disturb Y. s is read before d
    // changes, which matters when both fields name the same register.
    d = make_xy(xpart(d) + xpart(s), ypart(d) + ypart(s));
    pixel_finish();
    icount -= 4;
}
template <int R>
void pixt_r_i() {
    // Here the destination register already holds a linear bit address, so neither the XY
    // conversion nor the window applies.
    S.pixel_write(ureg<R>(rd()), ureg<R>(rs()));
    pixel_finish();
    icount -= 2;
}
template <int R>
void pixt_i_r() {
    const uint32_t v = S.pixel_read(ureg<R>(rs()));
    ureg<R>(rd()) = v;
    S.V = v ? SIGN : 0;
    pixel_finish();
    icount -= 4;
}
template <int R>
void pixt_i_i() {
    S.pixel_write(ureg<R>(rd()), S.pixel_read(ureg<R>(rs())));
    pixel_finish();
    icount -= 4;
}

// One pixel of a line per execution; P marks a line in progress.
void line() {
    const uint32_t w = S.window_checking;
    if (!S.P) {
        if (w == 1 || w == 2) logerror("LINE XY  %08X - Window Checking Mode %d not supported\n", S.pc, w);
        S.P = 1;
        // Bit 7 of the opcode decides a tie: with TEMP 0 a decision value of exactly 0 steps by
        // INC1, with TEMP 1 it steps by INC2. It is stored because it must outlast this execution.
        breg(TEMP) = (S.op & 0x80) ? 1 : 0;
        const uint32_t at = breg(DADDR), size = breg(DYDX);
        logerror("%08X:LINE (%d,%d)-(%d,%d)\n", S.pc, xpart(at), ypart(at), xpart(at) + xpart(size),
                 ypart(at) + ypart(size));
    }
    int32_t& count = S.regs[COUNT << 4];
    // Reached after the last pixel, or at once for a zero or negative COUNT. This is where the
    // cached word is flushed and P cleared; until then consecutive pixels may share a cached word.
    if (count <= 0) {
        pixel_finish();
        return;
    }
    count--;
    uint32_t& daddr = breg(DADDR);
    // A pixel outside the window is skipped, but COUNT, the decision value and the position below
    // still advance, so the line re-enters at the right place.
    if (w != 3 || in_window(daddr)) S.pixel_write(xytol(daddr), breg(COLOR1));
    int32_t& d = S.regs[SADDR << 4];
    const uint32_t dydx = breg(DYDX);
    uint32_t inc;
    // Bresenham's step, with the decision value in SADDR. For DYDX of x 8, y 3 and d = -2, d
    // becomes 4 and INC2 is added; next, 4 is not below TEMP, so d becomes 4 + 6 - 16 = -6 and
    // INC1 is added. Unsigned sums avoid signed overflow.
    if (d >= S.regs[TEMP << 4]) {
        d = int32_t(uint32_t(d) + 2u * uint32_t(ypart(dydx)) - 2u * uint32_t(xpart(dydx)));
        inc = breg(INC1);
    } else {
        d = int32_t(uint32_t(d) + 2u * uint32_t(ypart(dydx)));
        inc = breg(INC2);
    }
    daddr = make_xy(xpart(daddr) + xpart(inc), ypart(daddr) + ypart(inc));
    icount -= 2;
    // The PC counts bits, so 16 steps back over the one-word opcode and the dispatcher runs it
    // again. All progress lives in registers, which lets the line be split between slices.
    S.pc -= 16;
}

// ---------------------------------------------------------------------------
// Block transfers.

// The operation of a block transfer on one pixel: D the destination word,
// M the pixel's mask in it, S the source pixel at that position.
using BltOp = uint32_t (*)(uint32_t d, uint32_t m, uint32_t s);

// These work on a pixel in place within its word, unlike the single-pixel set, which gets it at
// bit 0. s must have no bits outside m; the callers shift and mask it that way.
uint32_t blt_replace(uint32_t, uint32_t, uint32_t s) { return s; }
uint32_t blt_and(uint32_t d, uint32_t, uint32_t s) { return s & d; }
uint32_t blt_and_not_d(uint32_t d, uint32_t, uint32_t s) { return s & ~d & 0xFFFF; }
uint32_t blt_zero(uint32_t, uint32_t, uint32_t) { return 0; }
// d is the whole destination word, so an operation that inverts it or passes it through must mask
// with m, or neighbouring pixels would leak into the result.
uint32_t blt_or_not_d(uint32_t d, uint32_t m, uint32_t s) { return (s | ~d) & m; }
uint32_t blt_xnor(uint32_t d, uint32_t m, uint32_t s) { return ~(s ^ d) & m; }
uint32_t blt_not_d(uint32_t d, uint32_t m, uint32_t) { return ~d & m; }
uint32_t blt_nor(uint32_t d, uint32_t m, uint32_t s) { return ~(s | d) & m; }
uint32_t blt_or(uint32_t d, uint32_t m, uint32_t s) { return (s | d) & m; }
uint32_t blt_keep(uint32_t d, uint32_t m, uint32_t) { return d & m; }
uint32_t blt_xor(uint32_t d, uint32_t m, uint32_t s) { return (s ^ d) & m; }
uint32_t blt_not_s_and(uint32_t d, uint32_t m, uint32_t s) { return ~s & d & m; }
uint32_t blt_ones(uint32_t, uint32_t m, uint32_t) { return m; }
uint32_t blt_not_s_or(uint32_t d, uint32_t m, uint32_t s) { return (~s | d) & m; }
uint32_t blt_nand(uint32_t d, uint32_t m, uint32_t s) { return ~(s & d) & m; }
uint32_t blt_not_s(uint32_t, uint32_t m, uint32_t s) { return s ^ m; }
// s has no bits below the pixel, so neither carry nor borrow comes in from lower neighbours; the
// mask drops the carry out at the top.
uint32_t blt_add(uint32_t d, uint32_t m, uint32_t s) { return (s + d) & m; }
// Comparing with m saturates in place: for m = 0xF0, s = 0x90 and d = 0x80 the sum 0x110 exceeds
// 0xF0, so the pixel becomes 0xF0, that is 9 + 8 held at 15.
uint32_t blt_adds(uint32_t d, uint32_t m, uint32_t s) {
    const int32_t t = int32_t(s + (d & m));
    return t > int32_t(m) ? m : uint32_t(t);
}
uint32_t blt_sub(uint32_t d, uint32_t m, uint32_t s) { return (d - s) & m; }
// d must be masked before the subtraction here, since higher neighbours would otherwise hide a
// negative result.
uint32_t blt_subs(uint32_t d, uint32_t m, uint32_t s) {
    const int32_t t = int32_t((d & m) - s);
    return t < 0 ? 0 : uint32_t(t);
}
uint32_t blt_max(uint32_t d, uint32_t m, uint32_t s) {
    const uint32_t e = d & m;
    return int32_t(e) < int32_t(s) ? s : e;
}
uint32_t blt_min(uint32_t d, uint32_t m, uint32_t s) {
    const uint32_t e = d & m;
    return int32_t(s) < int32_t(e) ? s : e;
}

// Indexed by the five-bit operation code from CONTROL, in the same order as
// tms34010_raster_op_table. Codes 22 to 31 act as replace, so the pointer is never null.
constexpr BltOp tms34010_blt_raster_ops[32] = {
    blt_replace, blt_and, blt_and_not_d, blt_zero, blt_or_not_d, blt_xnor, blt_not_d, blt_nor,
    blt_or, blt_keep, blt_xor, blt_not_s_and, blt_ones, blt_not_s_or, blt_nand, blt_not_s,
    blt_add, blt_adds, blt_sub, blt_subs, blt_max, blt_min, blt_replace, blt_replace,
    blt_replace, blt_replace, blt_replace, blt_replace, blt_replace, blt_replace, blt_replace, blt_replace};
// Cycles per destination word for the same index; keep it in step with the operations above.
// cost_value adds 2 when transparency is on as well.
constexpr int32_t tms34010_blt_raster_op_cycles[32] = {2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                                       4, 5, 5, 6, 5, 5, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
// Rounds a pixel size down to a power of two and gives its exponent: 4 to 7 give 2, so size 4; 16
// and above give 4.
constexpr uint8_t tms34010_blt_size_index[32] = {0, 0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3,
                                        4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};

// Set by blt_handler before it calls a variant, and read by merge and cost_value for kinds 2 and
// 3. The variants are compiled per kind, not per operation, so this is how they learn which one to
// apply.
BltOp tms34010_current_blt_op = blt_replace;
int32_t tms34010_current_blt_op_cycles = 2;

using WordRead = uint32_t (*)(uint32_t);
using WordWrite = void (*)(uint32_t, uint32_t);

// Clips the destination rectangle to the window; returns the extra cycles.
int32_t tms34010_window_clip(int32_t size, bool src_linear) {
    const uint32_t w = S.window_checking;
    if (w == 0) return 0;
    // Any other nonzero mode is logged and then clipped just like mode 3.
    if (w != 3) logerror("Window mode %d not supported!\n", w);
    uint32_t& daddr = breg(DADDR);
    uint32_t& saddr = breg(SADDR);
    uint32_t& dydx = breg(DYDX);
    const int32_t sx0 = xpart(daddr), sy0 = ypart(daddr), dx0 = xpart(dydx), dy0 = ypart(dydx);
    int32_t sx = sx0, sy = sy0, ex = sx0 + dx0 - 1, ey = sy0 + dy0 - 1;
    const uint32_t ws = breg(WSTART), we = breg(WEND);
    // V ends up telling whether any side was clipped; with window checking off the function has
    // already returned and V is left alone.
    S.V = 0;
    int32_t diff = xpart(ws) - sx;
    if (diff > 0) {
        sx += diff;
        // The source must skip the pixels cut off on the left, or the picture would shift. size is
        // the source bits per pixel: the pixel size for PIXBLT, 1 for PIXBLT B, and 0 for FILL,
        // which has no source to skip.
        if (src_linear) saddr += uint32_t(diff * size);
        else saddr = make_xy(xpart(saddr) + diff, ypart(saddr));
        S.V = SIGN;
    }
    diff = ex - xpart(we);
    if (diff > 0) {
        // Cuts on the right and at the bottom shorten the rectangle but leave its start, so the
        // source address stays.
        ex -= diff;
        S.V = SIGN;
    }
    diff = ypart(ws) - sy;
    if (diff > 0) {
        sy += diff;
        if (src_linear) saddr += uint32_t(diff) * breg(SPTCH);
        else saddr = make_xy(xpart(saddr), ypart(saddr) + diff);
        S.V = SIGN;
    }
    diff = ey - ypart(we);
    if (diff > 0) {
        ey -= diff;
        S.V = SIGN;
    }
    // For DADDR (-10,5), 50 by 20, and a window (0,0)-(319,239), sx becomes 0 and ex stays 39, so
    // 40 columns remain and the result is 14 cycles. A rectangle wholly outside comes out with a
    // width or height of 0 or less, which the callers test.
    const int32_t ndx = ex - sx + 1, ndy = ey - sy + 1;
    const bool size_changed = ndx != dx0 || ndy != dy0, start_moved = sx != sx0 || sy != sy0;
    // The clipped rectangle replaces the program's registers. blt_complete depends on this, as it
    // reads DYDX again, perhaps in a later slice, to advance the addresses.
    daddr = make_xy(sx, sy);
    dydx = make_xy(ndx, ndy);
    return size_changed ? (start_moved ? 14 : 6) : (start_moved ? 10 : 3);
}

// Destination words touched by one row; a partial word costs as much as a whole one.
inline int32_t words_of(int32_t left, int32_t right, int32_t full) { return full + (left ? 1 : 0) + (right ? 1 : 0); }
int32_t tms34010_pixblt_cycles(int32_t left, int32_t right, int32_t full, int32_t rows, int32_t c) {
    // With one partial and two whole words, 10 rows and c = 2, this is 10 * (3 * 4 + 2 * 3) + 2 =
    // 182.
    const int32_t words = words_of(left, right, full);
    return rows * (words * (c + 2) + 2 * words) + 2;
}
int32_t tms34010_pixblt_b_cycles(int32_t left, int32_t right, int32_t full, int32_t rows, int32_t c, int32_t bpp) {
    // The source share is an integer division: 3 words at 4 bits per pixel add 12 / 16 = 0, so 10
    // rows with c = 2 cost 10 * 12 + 2 = 122.
    const int32_t words = words_of(left, right, full);
    return rows * (words * (c + 2) + 2 * ((words * bpp) / 16)) + 2;
}
int32_t tms34010_fill_cycles(int32_t left, int32_t right, int32_t full, int32_t rows, int32_t c) {
    // There is no source share, as FILL reads no source words.
    return rows * (words_of(left, right, full) * (c + 2)) + 2;
}

// Pays what the slice allows; on completion moves the address registers.
// src: 0 none (FILL), 1 pixels of the transfer's size, 2 one bit per pixel.
void blt_complete(int32_t s, bool src_linear, bool dst_linear, int src) {
    uint32_t& pattrn = breg(PATTRN);
    // PATTRN holds the cycles still owed. With 500 owed and 200 left in the slice, 300 remain, the
    // PC steps back and P stays set, so the next execution skips the drawing and returns here.
    // With 1000 cycles then, it finishes and leaves 700.
    if (icount < int32_t(pattrn)) {
        pattrn -= uint32_t(icount);
        S.pc -= 16;
        icount = 0;
        return;
    }
    S.P = 0;
    icount -= int32_t(pattrn);
    const uint32_t dydx = breg(DYDX);
    const int32_t dx = xpart(dydx), dy = ypart(dydx);
    if (src) {
        uint32_t& saddr = breg(SADDR);
        // An XY address moves by the size in both halves; a linear one by dy pitches plus the
        // width in bits, which is dx alone for a one-bit source. The size is the one left by the
        // window clip.
        if (!src_linear) saddr = make_xy(xpart(saddr) + dx, ypart(saddr) + dy);
        else saddr += uint32_t(dy) * breg(SPTCH) + uint32_t(src == 2 ? dx : dx * s);
    }
    uint32_t& daddr = breg(DADDR);
    if (!dst_linear) daddr = make_xy(xpart(daddr) + dx, ypart(daddr) + dy);
    else daddr += uint32_t(dy) * breg(DPTCH) + uint32_t(dx * s);
}

// The split of a row into a partial word, whole words and a partial word.
// Left to right from the row's first pixel; right to left from its end.
template <int SZ, bool RTL>
inline void row_split(uint32_t daddr, int32_t dx, int32_t& left, int32_t& right, int32_t& full) {
    // daddr must be aligned to the pixel size. For SZ 4, a start at bit 8 and dx 9, left is 2, the
    // row ends at bit 44, so right is 3, and the remaining 4 pixels make one whole word.
    constexpr int32_t ppw = 16 / SZ;
    if (RTL) {
        left = int32_t((16 - ((daddr - uint32_t(dx * SZ)) & 15)) & 15) / SZ;
        right = int32_t(daddr & 15) / SZ;
    } else {
        left = int32_t((16 - (daddr & 15)) & 15) / SZ;
        right = int32_t((daddr + uint32_t(dx * SZ)) & 15) / SZ;
    }
    full = dx - left - right;
    // Negative when the row starts and ends inside one word: SZ 4, start at bit 4, dx 2 gives left
    // 3, right 3, full -4. All pixels then go to the partial word that this direction draws first,
    // whose mask starts at daddr.
    if (full < 0) {
        if (RTL) {
            right = dx;
            left = 0;
        } else {
            left = dx;
            right = 0;
        }
        full = 0;
    } else {
        full /= ppw;
    }
}

inline void choose_access(WordRead& rd_fn, WordWrite& wr_fn, WordRead shift_read) {
    // This DPYCTL bit turns each word access of the transfer into a shift-register callback. The
    // choice is made once, before the first row, and holds for the whole rectangle.
    if (S.ioregs[TMS34010_DPYCTL] & 0x0800) {
        rd_fn = shift_read;
        wr_fn = tms34010_shiftreg_word_w;
    } else {
        rd_fn = mem_read_word_a29le;
        wr_fn = mem_write_word_a29le;
    }
}

// Merges one pixel into the destination word by kind.
template <int KIND>
inline void merge(uint32_t& dword, uint32_t dmask, uint32_t s) {
    // Expects s already moved to dmask's position with nothing outside it, because it is ORed in
    // without masking.
    if constexpr (KIND == 0) {
        dword = (dword & ~dmask) | s;
    } else if constexpr (KIND == 1) {
        if (s) dword = (dword & ~dmask) | s;
    } else {
        const uint32_t r = tms34010_current_blt_op(dword, dmask, s) & 0xFFFF;
        // Kind 3 drops a zero result of the operation, not a zero source; kind 2 writes zeros too.
        if (KIND == 2 || r) dword = (dword & ~dmask) | r;
    }
}

template <int KIND>
inline int32_t cost_value() {
    // For kinds 2 and 3 the cost follows the current operation, so blt_handler must have set it
    // first.
    return KIND == 0 ? 2 : KIND == 1 ? 4 : KIND == 2 ? tms34010_current_blt_op_cycles : tms34010_current_blt_op_cycles + 2;
}

// PIXBLT with a pixel source: SIZE index 0-4, KIND 0-3, RTL rows right to left.
template <int SIZEI, int KIND, bool RTL>
void tms34010_pixblt_variant(int src_linear_arg, int dst_linear_arg) {
    constexpr int32_t SZ = 1 << SIZEI;
    constexpr uint32_t pm = SZ == 16 ? 0xFFFF : (1u << SZ) - 1;
    constexpr int32_t ppw = 16 / SZ;
    const bool src_linear = src_linear_arg != 0, dst_linear = dst_linear_arg != 0;
    // With P set the rectangle is already in memory, and just the payment at the end is left to
    // do.
    if (!S.P) {
        WordRead rdw;
        WordWrite wrw;
        choose_access(rdw, wrw, tms34010_shiftreg_word_r);
        uint32_t& pattrn = breg(PATTRN);
        // From here on PATTRN is the cycle debt: a fixed setup part first, then the clip and the
        // row costs on top.
        pattrn = src_linear ? 7 : 9;
        // Must come before the addresses and the size are read below, since the clip rewrites
        // SADDR, DADDR and DYDX.
        if (!dst_linear) pattrn += uint32_t(tms34010_window_clip(SZ, src_linear) + 2 + (src_linear ? 0 : 1));
        uint32_t saddr = src_linear ? breg(SADDR) : xytol(breg(SADDR));
        uint32_t daddr = dst_linear ? breg(DADDR) : xytol(breg(DADDR));
        // Drops the bits below a pixel, because the masks and row_split assume pixel boundaries.
        saddr &= ~uint32_t(SZ - 1);
        daddr &= ~uint32_t(SZ - 1);
        const uint32_t dydx = breg(DYDX);
        const int32_t dx = xpart(dydx), dy = ypart(dydx);
        // An empty rectangle leaves with P clear: nothing is drawn, no cycles are taken from
        // icount and blt_complete does not move the addresses.
        if (dx <= 0 || dy <= 0) return;
        const bool pbv = (S.ioregs[TMS34010_CONTROL] & 0x0200) != 0;
        const uint32_t sptch = breg(SPTCH), dptch = breg(DPTCH);
        // With an XY address on either side the registers name the top left corner, so the start
        // is moved to the last row and the row's right end as the directions ask. With both linear
        // the addresses are used as given, as the corner where drawing begins.
        if (!(src_linear && dst_linear)) {
            if (pbv) {
                saddr += uint32_t(dy - 1) * sptch;
                daddr += uint32_t(dy - 1) * dptch;
            }
            if (RTL) {
                saddr += uint32_t(dx * SZ);
                daddr += uint32_t(dx * SZ);
            }
        }
        int32_t left, right, full;
        row_split<SZ, RTL>(daddr, dx, left, right, full);
        // The first row's split stands for all rows in the cost, while the drawing splits each row
        // afresh, as a pitch that is not a multiple of 16 shifts the word boundaries.
        pattrn += uint32_t(tms34010_pixblt_cycles(left, right, full, dy, cost_value<KIND>()));
        S.P = 1;
        for (int32_t row = 0; row < dy; row++) {
            row_split<SZ, RTL>(daddr, dx, left, right, full);
            // Distance between the source and destination pixel within their words. For SZ 4 with
            // the source at bit 4 and the destination at bit 0, shl is 12 and shr 4.
            const uint32_t shl = (daddr - saddr) & 15, shr = (16 - shl) & 15;
            uint32_t sword, smask, dword, dmask;
            auto pixel = [&]() {
                uint32_t s = sword & smask;
                // The masks tell which way to shift: a pixel at bits 4 to 7 bound for 0 to 3 goes
                // right by 4, and a later one at bits 0 to 3 bound for 12 to 15 goes left by 12.
                // Equal masks mean that both shifts are 0.
                s = (smask < dmask ? s << shl : s >> shr) & 0xFFFF;
                merge<KIND>(dword, dmask, s);
            };
            if (!RTL) {
                uint32_t sw = saddr >> 4;
                // sw counts 16-bit words while the bus takes byte addresses, hence the doubling.
                // From here on sw names the next word to fetch.
                sword = rdw(2 * sw);
                sw++;
                smask = pm << (saddr & 15);
                uint32_t dw = daddr >> 4;
                // Moves both masks on by one pixel. The next source word is fetched as soon as the
                // current one is used up, even after the row's last pixel, so the whole-word path
                // can rely on sword being ready.
                auto advance = [&]() {
                    smask = (smask << SZ) & 0xFFFF;
                    if (!smask) {
                        sword = rdw(2 * sw);
                        sw++;
                        smask = pm;
                    }
                    dmask = (dmask << SZ) & 0xFFFF;
                };
                if (left > 0) {
                    // The partial word is read first so that the pixels outside the row keep their
                    // values.
                    dword = rdw(2 * dw);
                    dmask = pm << (daddr & 15);
                    for (int32_t i = 0; i < left; i++) {
                        pixel();
                        advance();
                    }
                    wrw(2 * dw, dword);
                    dw++;
                }
                for (int32_t n = 0; n < full; n++) {
                    if (KIND == 0 && shl == 0) {
                        // Source and destination in step: the whole word moves.
                        wrw(2 * dw, sword & 0xFFFF);
                        sword = rdw(2 * sw);
                        sw++;
                        dw++;
                        continue;
                    }
                    // Plain replacement overwrites all bits of a whole word, so the destination
                    // read is skipped; the other kinds need the old pixels.
                    dword = KIND == 0 ? 0 : rdw(2 * dw);
                    dmask = pm;
                    for (int32_t i = 0; i < ppw; i++) {
                        pixel();
                        advance();
                    }
                    wrw(2 * dw, dword);
                    dw++;
                }
                if (right > 0) {
                    dword = rdw(2 * dw);
                    dmask = pm;
                    for (int32_t i = 0; i < right; i++) {
                        pixel();
                        advance();
                    }
                    wrw(2 * dw, dword);
                }
            } else {
                // Right to left, each new word begins at its highest pixel and the masks move
                // down.
                constexpr uint32_t top = pm << (16 - SZ);
                // saddr is the row's end, one bit past the last pixel, so the first word is the
                // one holding the bit below it: 0x20 gives word 1, 0x24 gives word 2.
                uint32_t sw = ((saddr + 15) >> 4) - 1;
                sword = rdw(2 * sw);
                smask = pm << ((saddr - SZ) & 15);
                // One past the first word to be written; each of the three parts below therefore
                // decrements dw before using it.
                uint32_t dw = (daddr + 15) >> 4;
                auto advance = [&]() {
                    smask >>= SZ;
                    if (!smask) {
                        sw--;
                        sword = rdw(2 * sw);
                        smask = top;
                    }
                    dmask >>= SZ;
                };
                if (right > 0) {
                    dw--;
                    dword = rdw(2 * dw);
                    dmask = pm << ((daddr - SZ) & 15);
                    for (int32_t i = 0; i < right; i++) {
                        pixel();
                        advance();
                    }
                    wrw(2 * dw, dword);
                }
                for (int32_t n = 0; n < full; n++) {
                    dw--;
                    // In step, sword already holds the word that belongs here; the next lower one
                    // is fetched for what follows, and smask is still at the top pixel.
                    if (KIND == 0 && shl == 0) {
                        wrw(2 * dw, sword & 0xFFFF);
                        sw--;
                        sword = rdw(2 * sw);
                        continue;
                    }
                    dword = KIND == 0 ? 0 : rdw(2 * dw);
                    dmask = top;
                    for (int32_t i = 0; i < ppw; i++) {
                        pixel();
                        advance();
                    }
                    wrw(2 * dw, dword);
                }
                if (left > 0) {
                    dw--;
                    dword = rdw(2 * dw);
                    dmask = top;
                    for (int32_t i = 0; i < left; i++) {
                        pixel();
                        advance();
                    }
                    wrw(2 * dw, dword);
                }
            }
            // Going bottom to top lets an overlapping copy to a lower position read its source
            // rows before they are overwritten.
            if (pbv) {
                saddr -= sptch;
                daddr -= dptch;
            } else {
                saddr += sptch;
                daddr += dptch;
            }
        }
    }
    blt_complete(SZ, src_linear, dst_linear, 1);
}

// PIXBLT B (FILL false) and FILL (FILL true): rows left to right, the
// colour from COLOR1, or from COLOR1 or COLOR0 by each source bit.
template <int SIZEI, int KIND, bool FILL>
void expand(int, int dst_linear_arg) {
    constexpr int32_t SZ = 1 << SIZEI;
    constexpr uint32_t pm = SZ == 16 ? 0xFFFF : (1u << SZ) - 1;
    constexpr int32_t ppw = 16 / SZ;
    const bool dst_linear = dst_linear_arg != 0;
    if (!S.P) {
        WordRead rdw;
        WordWrite wrw;
        // FILL takes the peek callback for its destination reads in shift-register mode, where
        // PIXBLT B takes the ordinary one.
        choose_access(rdw, wrw, FILL ? tms34010_shiftreg_peek_r : tms34010_shiftreg_word_r);
        uint32_t& pattrn = breg(PATTRN);
        pattrn = 4;
        // The source is passed as linear. The clip has to precede the register reads below, as in
        // the pixel transfers.
        if (!dst_linear) pattrn += uint32_t(tms34010_window_clip(FILL ? 0 : 1, true) + 2);
        uint32_t saddr = breg(SADDR);
        uint32_t daddr = dst_linear ? breg(DADDR) : xytol(breg(DADDR));
        const uint32_t dydx = breg(DYDX);
        const int32_t dx = xpart(dydx), dy = ypart(dydx);
        // Leaves before P is set, so an empty rectangle draws nothing and charges nothing.
        if (dx <= 0 || dy <= 0) return;
        daddr &= ~uint32_t(SZ - 1);
        int32_t left, right, full;
        row_split<SZ, false>(daddr, dx, left, right, full);
        if (FILL) pattrn += uint32_t(tms34010_fill_cycles(left, right, full, dy, cost_value<KIND>()));
        else pattrn += uint32_t(tms34010_pixblt_b_cycles(left, right, full, dy, cost_value<KIND>(), SZ));
        S.P = 1;
        const uint32_t sptch = breg(SPTCH), dptch = breg(DPTCH);
        const uint32_t c0 = breg(COLOR0), c1 = breg(COLOR1);
        for (int32_t row = 0; row < dy; row++) {
            row_split<SZ, false>(daddr, dx, left, right, full);
            uint32_t sw = 0, sword = 0, smask = 0, dword, dmask;
            if (!FILL) {
                // The source has one bit per pixel, lowest bit first, so its address needs no
                // alignment to SZ. Each row starts again from its own bit address, and SPTCH may
                // be any number of bits.
                sw = saddr >> 4;
                sword = rdw(2 * sw);
                sw++;
                smask = 1u << (saddr & 15);
            }
            auto pixel = [&]() {
                uint32_t colour = c1;
                if (!FILL) {
                    if (!(sword & smask)) colour = c0;
                    smask = (smask << 1) & 0xFFFF;
                    if (!smask) {
                        sword = rdw(2 * sw);
                        sw++;
                        smask = 1;
                    }
                }
                // The colour bits are taken at the pixel's own position, not from bit 0. COLOR1 =
                // 0x7777 gives 7 in each 4-bit pixel, while 0x1234 gives 4, 3, 2, 1 from the
                // lowest pixel up.
                merge<KIND>(dword, dmask, colour & dmask);
                dmask = (dmask << SZ) & 0xFFFF;
            };
            uint32_t dw = daddr >> 4;
            if (left > 0) {
                dword = rdw(2 * dw);
                dmask = pm << (daddr & 15);
                for (int32_t i = 0; i < left; i++) pixel();
                wrw(2 * dw, dword);
                dw++;
            }
            for (int32_t n = 0; n < full; n++) {
                if (FILL && KIND == 0) {
                    wrw(2 * dw, c1 & 0xFFFF);  // every pixel of the word takes COLOR1's bits
                    dw++;
                    continue;
                }
                // The read is needed unless the kind is plain replacement, which fills the whole
                // word from zero.
                dword = KIND == 0 ? 0 : rdw(2 * dw);
                dmask = pm;
                for (int32_t i = 0; i < ppw; i++) pixel();
                wrw(2 * dw, dword);
                dw++;
            }
            if (right > 0) {
                dword = rdw(2 * dw);
                dmask = pm;
                for (int32_t i = 0; i < right; i++) pixel();
                wrw(2 * dw, dword);
            }
            saddr += sptch;
            daddr += dptch;
        }
    }
    // FILL passes 0, so completion leaves SADDR alone; PIXBLT B passes 2 and advances it by one
    // bit per pixel.
    blt_complete(SZ, true, dst_linear, FILL ? 0 : 2);
}

// Gives expand the table's signature; the source argument is ignored, since this source is linear.
template <int SIZEI, int KIND>
void tms34010_pixblt_b_variant(int, int dst_is_linear) {
    expand<SIZEI, KIND, false>(0, dst_is_linear);
}
template <int SIZEI, int KIND>
void tms34010_fill_variant(int, int dst_is_linear) {
    expand<SIZEI, KIND, true>(0, dst_is_linear);
}

using BltVariant = void (*)(int src_linear, int dst_linear);

// Blocks 0 and 1 are the pixel transfers left to right and right to left, 2 is PIXBLT B and 3 is
// FILL. blt_handler computes the same numbers.
template <int BLOCK, int SIZEI, int KIND>
constexpr BltVariant variant_of() {
    if constexpr (BLOCK == 0) return tms34010_pixblt_variant<SIZEI, KIND, false>;
    else if constexpr (BLOCK == 1) return tms34010_pixblt_variant<SIZEI, KIND, true>;
    else if constexpr (BLOCK == 2) return tms34010_pixblt_b_variant<SIZEI, KIND>;
    else return tms34010_fill_variant<SIZEI, KIND>;
}

// The layout is block * 320 + size * 64 + operation * 2 + transparency, and 4 blocks of 5 sizes of
// 64 entries make 1280. A change here must be matched in blt_handler's index.
template <int BLOCK, int SIZEI>
constexpr void fill_group(std::array<BltVariant, 1280>& t) {
    const size_t g = size_t(BLOCK * 320 + SIZEI * 64);
    t[g] = variant_of<BLOCK, SIZEI, 0>();
    t[g + 1] = variant_of<BLOCK, SIZEI, 1>();
    // Operation 0 has its own kinds without an operation call. The 31 other codes share two
    // functions, which tell them apart through the current operation.
    for (size_t pp = 1; pp < 32; pp++) {
        t[g + 2 * pp] = variant_of<BLOCK, SIZEI, 2>();
        t[g + 2 * pp + 1] = variant_of<BLOCK, SIZEI, 3>();
    }
}
template <int BLOCK>
constexpr void fill_block(std::array<BltVariant, 1280>& t) {
    fill_group<BLOCK, 0>(t);
    fill_group<BLOCK, 1>(t);
    fill_group<BLOCK, 2>(t);
    fill_group<BLOCK, 3>(t);
    fill_group<BLOCK, 4>(t);
}
constexpr std::array<BltVariant, 1280> make_variants() {
    std::array<BltVariant, 1280> t{};
    fill_block<0>(t);
    fill_block<1>(t);
    fill_block<2>(t);
    fill_block<3>(t);
    return t;
}

}  // namespace

const std::array<void (*)(int, int), 1280> tms34010_blt_variants = make_variants();

namespace {

// The eight block-transfer handlers: FORM 0-3 PIXBLT L,L / L,XY / XY,L /
// XY,XY, 4-5 PIXBLT B,L / B,XY, 6-7 FILL L / FILL XY.
template <int FORM>
void blt_handler() {
    static const char* const names[8] = {"PIXBLT L,L", "PIXBLT L,XY", "PIXBLT XY,L", "PIXBLT XY,XY",
                                         "PIXBLT B,L", "PIXBLT B,XY", "FILL L",      "FILL XY"};
    // CONTROL supplies the operation in bits 10 to 14 and transparency in bit 5.
    const uint32_t control = S.ioregs[TMS34010_CONTROL];
    const uint32_t pp = (control >> 10) & 31, t = (control >> 5) & 1;
    // Logs once per transfer, not again for each slice in which it is still paying.
    if (!S.P) {
        const uint32_t dydx = breg(DYDX);
        logerror("%08X:%s (%dx%d)\n", S.pc, names[FORM], xpart(dydx), ypart(dydx));
    }
    tms34010_current_blt_op = tms34010_blt_raster_ops[pp];
    tms34010_current_blt_op_cycles = tms34010_blt_raster_op_cycles[pp];
    // The right-to-left bit of CONTROL matters just for the pixel sources; B and FILL run left to
    // right whatever it says.
    const uint32_t block = FORM < 4 ? ((control & 0x0100) ? 1 : 0) : FORM < 6 ? 2 : 3;
    // For XOR (code 10) at 8 bits per pixel without transparency, left to right, this is 0 + 3 *
    // 64 + 20 = 212; right to left it is 532.
    const uint32_t index = block * 320 + tms34010_blt_size_index[S.ioregs[TMS34010_PSIZE] & 31] * 64u + pp * 2 + t;
    // Bit 1 of FORM marks an XY source and bit 0 an XY destination, so the arguments, which ask
    // for linear, are their inverses.
    if (FORM < 4) tms34010_blt_variants[index]((FORM & 2) ? 0 : 1, (FORM & 1) ? 0 : 1);
    else tms34010_blt_variants[index](1, (FORM & 1) ? 0 : 1);
}

}  // namespace

// ---------------------------------------------------------------------------
// Tables.

const std::array<Tms34010PixelFunction, 25> tms34010_pixel_function_table = {{
    {pixel_write<0, 1>, nullptr}, {pixel_write<0, 2>, nullptr}, {pixel_write<0, 4>, nullptr},
    {pixel_write<0, 8>, nullptr}, {pixel_write<0, 16>, nullptr},
    {pixel_write<1, 1>, nullptr}, {pixel_write<1, 2>, nullptr}, {pixel_write<1, 4>, nullptr},
    {pixel_write<1, 8>, nullptr}, {pixel_write<1, 16>, nullptr},
    {pixel_write<2, 1>, nullptr}, {pixel_write<2, 2>, nullptr}, {pixel_write<2, 4>, nullptr},
    {pixel_write<2, 8>, nullptr}, {pixel_write<2, 16>, nullptr},
    {pixel_write<3, 1>, nullptr}, {pixel_write<3, 2>, nullptr}, {pixel_write<3, 4>, nullptr},
    {pixel_write<3, 8>, nullptr}, {pixel_write<3, 16>, nullptr},
    {nullptr, pixel_read<1>}, {nullptr, pixel_read<2>}, {nullptr, pixel_read<4>},
    {nullptr, pixel_read<8>}, {nullptr, pixel_read<16>},
}};

// Null marks codes without an operation: 0, which is plain replacement, and 22 to 31. These must
// go with pixel_write modes 0 or 2, which do not call through the pointer.
const std::array<Tms34010RasterOp, 32> tms34010_raster_op_table = {
    nullptr,      rop_and,   rop_and_not_d, rop_zero,      rop_or_not_d, rop_xnor, rop_not_d, rop_nor,
    rop_or,       rop_keep,  rop_xor,       rop_not_s_and, rop_ones,     rop_not_s_or, rop_nand, rop_not_s,
    rop_add,      rop_adds,  rop_sub,       rop_subs,      rop_max,      rop_min,  nullptr,   nullptr,
    nullptr,      nullptr,   nullptr,       nullptr,       nullptr,      nullptr,  nullptr,   nullptr};

// The handlers' instances for the dispatch table.
template <int R> void tms34010_op_addxy() { addxy<R>(); }
template <int R> void tms34010_op_subxy() { subxy<R>(); }
template <int R> void tms34010_op_cmpxy() { cmpxy<R>(); }
template <int R> void tms34010_op_cpw() { cpw<R>(); }
template <int R> void tms34010_op_cvxyl() { cvxyl<R>(); }
template <int R> void tms34010_op_movx() { movx<R>(); }
template <int R> void tms34010_op_movy() { movy<R>(); }
template <int R> void tms34010_op_pixt_r_ixy() { pixt_r_ixy<R>(); }
template <int R> void tms34010_op_pixt_ixy_r() { pixt_ixy_r<R>(); }
template <int R> void tms34010_op_pixt_ixy_ixy() { pixt_ixy_ixy<R>(); }
template <int R> void tms34010_op_drav() { drav<R>(); }
template <int R> void tms34010_op_pixt_r_i() { pixt_r_i<R>(); }
template <int R> void tms34010_op_pixt_i_r() { pixt_i_r<R>(); }
template <int R> void tms34010_op_pixt_i_i() { pixt_i_i<R>(); }
// Needs no register file parameter, as LINE takes its operands from fixed B registers.
void tms34010_op_line() { line(); }
// The template argument is the FORM number, whose low two bits select the addressing, so the order
// of these eight must stay as it is.
void tms34010_pixblt_l_l() { blt_handler<0>(); }
void tms34010_pixblt_l_xy() { blt_handler<1>(); }
void tms34010_pixblt_xy_l() { blt_handler<2>(); }
void tms34010_pixblt_xy_xy() { blt_handler<3>(); }
void tms34010_pixblt_b_l() { blt_handler<4>(); }
void tms34010_pixblt_b_xy() { blt_handler<5>(); }
void tms34010_fill_l() { blt_handler<6>(); }
void tms34010_fill_xy() { blt_handler<7>(); }

// The template bodies are in this source file, so both register files are instantiated explicitly;
// without this, a dispatch table elsewhere would fail to link.
#define TMS34010_BOTH_FILES(name) template void name<0>(); template void name<1>();
TMS34010_BOTH_FILES(tms34010_op_addxy)
TMS34010_BOTH_FILES(tms34010_op_subxy)
TMS34010_BOTH_FILES(tms34010_op_cmpxy)
TMS34010_BOTH_FILES(tms34010_op_cpw)
TMS34010_BOTH_FILES(tms34010_op_cvxyl)
TMS34010_BOTH_FILES(tms34010_op_movx)
TMS34010_BOTH_FILES(tms34010_op_movy)
TMS34010_BOTH_FILES(tms34010_op_pixt_r_ixy)
TMS34010_BOTH_FILES(tms34010_op_pixt_ixy_r)
TMS34010_BOTH_FILES(tms34010_op_pixt_ixy_ixy)
TMS34010_BOTH_FILES(tms34010_op_drav)
TMS34010_BOTH_FILES(tms34010_op_pixt_r_i)
TMS34010_BOTH_FILES(tms34010_op_pixt_i_r)
TMS34010_BOTH_FILES(tms34010_op_pixt_i_i)
#undef TMS34010_BOTH_FILES
