// The graphics instructions: pixel access and its cache, the raster
// operations, XY arithmetic, PIXT, DRAV, LINE, and the block transfers
// against the per-pixel model (tms34010_gfx_model.h), with their cycle
// counts, slicing and shift-register mode.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/tms34010_gfx_model.h"
#include "tms34010_machine.h"

using namespace tmstest;
using Model = vt::Tms34010GfxModel;

namespace {

// Numbers in the B file, for m.b() and m.set_b(). The order is the register numbering: SADDR is
// B0, DYDX B7, COUNT B10 and TEMP B14.
enum : int { SADDR, SPTCH, DADDR, DPTCH, OFFSET, WSTART, WEND, DYDX, COLOR0, COLOR1, COUNT, INC1, INC2, PATTRN,
             TEMP };

// Packs Y into the upper half and X into the lower. X is masked so that a negative one doesn't
// spill into Y: xy(-1, 2) is 0x0002FFFF.
constexpr uint32_t xy(int32_t x, int32_t y) { return (uint32_t(y) << 16) | (uint32_t(x) & 0xFFFF); }
// The source number goes in at bit 5 and the destination at bit 0; rrb also sets bit 4, which
// selects the B file. So rrb(0xE600, 1, 3) is 0xE633.
constexpr uint16_t rr(uint16_t op, int s, int d) { return uint16_t(op | (s << 5) | d); }
constexpr uint16_t rrb(uint16_t op, int s, int d) { return uint16_t(op | (s << 5) | 0x10 | d); }

// Goes through the register write handler, which takes a byte offset, hence 2 * n. The handler
// also picks the pixel functions for the new PSIZE, CONTROL or DPYCTL; storing into ioregs
// directly would skip that.
void ioreg(uint32_t n, uint32_t v) { tms34010_ioreg_w(2 * n, v); }

struct Gfx : ::testing::Test {
    TmsMachine m;
    void SetUp() override { ASSERT_NE(m.ram, nullptr); }
    // Puts the words at ORIGIN with a loop on itself after them.
    void code(std::initializer_list<uint16_t> words) {
        // Words are 16 bit addresses apart. The loop after them uses up the rest of a slice, so a
        // run that is longer than the instruction doesn't wander into old memory.
        uint32_t a = ORIGIN;
        for (uint16_t w : words) {
            m.put(a, w);
            a += 16;
        }
        m.put(a, SELF_LOOP);
        m.cpu->set_pc(ORIGIN);
    }
    // Runs one instruction to its end (a block transfer or line through all
    // its executions).
    void run_one(uint16_t op) {
        code({op});
        // A transfer or line leaves the PC on its own opcode until it is finished, so a PC that
        // has moved means the end. The limit keeps an instruction that never finishes from hanging
        // the test.
        for (int i = 0; i < 100000 && (m.reg(TMS34010_PC) == ORIGIN); i++) m.run(16);
    }
    // Collects the bits one by one, the lowest address as bit 0, so it works for a pixel at any
    // position: bit address 0x23 is bit 3 of byte 4.
    uint32_t pixel_at(uint32_t bit, uint32_t width) const {
        uint32_t r = 0;
        for (uint32_t i = 0; i < width; i++) r |= uint32_t((m.ram[(bit + i) >> 3] >> ((bit + i) & 7)) & 1) << i;
        return r;
    }
    // P is set while a transfer or line still has work or cycles outstanding.
    bool flag_p() const { return (m.st() & 0x02000000) != 0; }
    bool flag_v() const { return (m.st() & ST_V) != 0; }
};

// ---------------------------------------------------------------------------
// Pixel access.

TEST_F(Gfx, PixelWritesShareOneCachedWord) {
    // The first write loads 0x1111 into the cache and makes it 0x111A; the second makes it 0x11BA
    // without touching memory. The write at 0x110 belongs to another word, so the old one goes out
    // first, over the 0x3333 put there meanwhile, and the call returns 1.
    ioreg(TMS34010_PSIZE, 4);
    ioreg(TMS34010_CONTROL, 0);
    TMS34010Context& c = m.ctx();
    m.put(0x100, 0x1111);
    m.put(0x110, 0x2222);
    EXPECT_EQ(c.pixel_write(0x100, 0xA), 0);
    m.put(0x100, 0x3333);  // a second read of the word would see this
    EXPECT_EQ(c.pixel_write(0x104, 0xB), 0);
    EXPECT_EQ(m.word(0x100), 0x3333) << "not written before the word changes";
    EXPECT_EQ(c.pixel_write(0x110, 0xC), 1);
    EXPECT_EQ(m.word(0x100), 0x11BA) << "read once, written once";
    // The cache address is in bytes: 0x110 >> 3 is 0x22. The new word, 0x2222, already holds the
    // pixel C in its low four bits.
    EXPECT_EQ(c.pixel_cache_address, 0x22u);
    EXPECT_EQ(c.pixel_cache_word, 0x222Cu);

    // PIXT *A0,*A1 ends with the flush.
    m.set_a(0, 0x100);
    m.set_a(1, 0x11C);
    run_one(rr(0xFC00, 0, 1));
    // The source pixel is the A in 0x11BA and goes into the top four bits of 0x222C. The flush
    // leaves 0xFFFFFFE0 as the address, which marks the cache as empty.
    EXPECT_EQ(m.word(0x110), 0xA22C);
    EXPECT_EQ(c.pixel_cache_address, 0xFFFFFFE0u);
}

TEST_F(Gfx, PixelWriteModesAndSizes) {
    struct Case {
        const char* name;
        uint16_t psize, control;
        uint32_t bit, colour;
        uint16_t before, after;
    };
    // CONTROL holds the operation from bit 10 and transparency in 0x20. At 8 bits 0x20 + 0xF0 =
    // 0x110 saturates to 0xFF for op 17, while op 18 at 4 bits gives 3 - 5 = 0xE. Transparency
    // looks at the 8-bit pixel, so 0x100 counts as zero, but at 16 bits it looks at the whole
    // 32-bit value: 0x10000 is not zero, and its low half, 0, is written.
    const Case cases[] = {
        {"2-bit at 0x23 lands in bits 2-3 of byte 4", 2, 0, 0x23, 3, 0x0000, 0x000C},
        {"1-bit", 1, 0, 0x0F, 1, 0x0000, 0x8000},
        {"PSIZE 3 writes 1-bit pixels", 3, 0, 0x05, 3, 0x0000, 0x0020},
        {"transparent 8-bit 0x100 keeps", 8, 0x20, 0x08, 0x100, 0x1234, 0x1234},
        {"transparent 8-bit 0x1FF writes 0xFF", 8, 0x20, 0x08, 0x1FF, 0x1234, 0xFF34},
        {"transparent 16-bit 0x10000 writes 0", 16, 0x20, 0, 0x10000, 0x1234, 0x0000},
        {"op 12 on 4 bits writes 15", 4, 12 << 10, 4, 0, 0x0000, 0x00F0},
        {"op 17 at 8 bits saturates", 8, 17 << 10, 0, 0xF0, 0x0020, 0x00FF},
        {"op 19 D 3 S 5 gives 0", 8, 19 << 10, 0, 5, 0x0003, 0x0000},
        {"op 18 wraps in the pixel", 4, 18 << 10, 0, 5, 0x0003, 0x000E},
        {"op 21 min", 8, 21 << 10, 8, 0x40, 0x7000, 0x4000},
        {"op 10 with T and a zero result keeps", 8, (10 << 10) | 0x20, 0, 0x55, 0x1255, 0x1255},
        {"op 15 16-bit NOT of 0xFFFF with T writes 0", 16, (15 << 10) | 0x20, 0, 0xFFFF, 0x1234, 0x0000},
        {"op 25 acts as replace", 8, 25 << 10, 0, 0x42, 0x1299, 0x1242},
        {"op 16 16-bit keeps the low half", 16, 16 << 10, 0, 0x18000, 0x9000, 0x1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ioreg(TMS34010_PSIZE, c.psize);
        ioreg(TMS34010_CONTROL, c.control);
        // The word that holds the pixel. The address needn't be a multiple of the pixel size:
        // 0x223 with 2-bit pixels is taken as 0x222, bits 2-3 of the word at 0x220.
        const uint32_t word = (0x200 + c.bit) & ~15u;
        m.put(word, c.before);
        m.set_a(0, 0x200 + c.bit);
        m.set_a(1, c.colour);
        run_one(rr(0xF800, 1, 0));  // PIXT A1,*A0
        EXPECT_EQ(m.word(word), c.after);
    }
}

TEST_F(Gfx, TransparentRunsWriteOnlyChangedWords) {
    ioreg(TMS34010_PSIZE, 4);
    ioreg(TMS34010_CONTROL, 0x20);
    TMS34010Context& c = m.ctx();
    m.put(0x300, 0x5555);
    c.pixel_write(0x300, 0);
    c.pixel_write(0x304, 0);
    m.put(0x300, 0x7777);  // what a write-back would overwrite
    c.pixel_write(0x310, 0);
    EXPECT_EQ(m.word(0x300), 0x7777) << "a clean word is not written back";
    c.pixel_write(0x314, 9);
    // Moving on to the word at 0x320 pushes out the one at 0x310, which the 9 has made dirty. The
    // check masks the other pixels, as that word was not set up.
    c.pixel_write(0x320, 0);
    EXPECT_EQ(m.word(0x310) & 0x00F0, 0x0090);
}

TEST_F(Gfx, PixelReadsAndShiftRegisterMode) {
    ioreg(TMS34010_PSIZE, 4);
    m.put(0x400, 0xABCD);
    // 0x408 is the third 4-bit pixel of the word: B in 0xABCD, then 0 in 0xA0CD. V tells whether
    // the pixel read was nonzero.
    m.set_a(0, 0x408);
    run_one(rr(0xFA00, 0, 1));  // PIXT *A0,A1
    EXPECT_EQ(m.a(1), 0xBu);
    EXPECT_TRUE(flag_v());
    m.put(0x400, 0xA0CD);
    run_one(rr(0xFA00, 0, 1));
    EXPECT_EQ(m.a(1), 0u);
    EXPECT_FALSE(flag_v());

    ioreg(TMS34010_DPYCTL, 0x0800);
    EXPECT_EQ(m.ctx().pixel_write, tms34010_write_pixel_shiftreg);
    EXPECT_EQ(m.ctx().pixel_read, tms34010_read_pixel_shiftreg);
    ioreg(TMS34010_DPYCTL, 0);
    // The table indexes fit row x 5 + size column, and 4-bit pixels are column 2. So 2 is row 0
    // (replace), 17 = 3 x 5 + 2 is an operation with transparency, and a PSIZE of 32 falls back to
    // column 0, with 20 = 4 x 5 + 0 for its read.
    EXPECT_EQ(m.ctx().pixel_write, tms34010_pixel_function_table[2].write);
    ioreg(TMS34010_CONTROL, (5 << 10) | 0x20);
    EXPECT_EQ(m.ctx().pixel_write, tms34010_pixel_function_table[17].write) << "op and T: mode 3";
    ioreg(TMS34010_CONTROL, 22 << 10);
    EXPECT_EQ(m.ctx().pixel_write, tms34010_pixel_function_table[2].write) << "op 22: replace";
    ioreg(TMS34010_PSIZE, 32);
    EXPECT_EQ(m.ctx().pixel_read, tms34010_pixel_function_table[20].read);
}

TEST_F(Gfx, ContextRestoreChoosesThePixelFunctions) {
    // A host wrote PSIZE and CONTROL while the context was out.
    ioreg(TMS34010_PSIZE, 8);
    TMS34010Context saved;
    m.cpu->get_context(&saved);
    tms34010_write_ioreg_of(0, &saved, 2 * TMS34010_PSIZE, 4);
    tms34010_write_ioreg_of(0, &saved, 2 * TMS34010_CONTROL, 0x20);
    // set_context has to choose the functions from the registers in the saved copy. Here that
    // gives 12 = 2 x 5 + 2, replace with transparency at 4 bits, and not the functions for the
    // PSIZE of 8 that was live before.
    m.cpu->set_context(&saved);
    EXPECT_EQ(m.ctx().pixel_write, tms34010_pixel_function_table[12].write);
    EXPECT_EQ(m.ctx().pixel_read, tms34010_pixel_function_table[22].read);
}

// ---------------------------------------------------------------------------
// XY arithmetic, conversion and window codes.

TEST_F(Gfx, XyArithmetic) {
    struct Case {
        const char* name;
        uint16_t op;
        uint32_t a0, a1, out, flags;
    };
    const uint32_t N = ST_N, C = ST_C, Z = ST_Z, V = ST_V;
    // The halves are worked out apart: 0xFFFF + 1 gives X = 0 with no carry into Y. N means X is
    // zero or equal, Z the same for Y; V belongs to X and C to Y. For ADDXY and CMPXY they are the
    // sign of the 16-bit result, for SUBXY a signed comparison. So 0x7000 - 0x9000 = 0xE000 sets V
    // in CMPXY but not in SUBXY, where 0x9000 is negative and thus the smaller.
    const Case cases[] = {
        {"ADDXY no carry between halves", 0xE000, 0x0001FFFF, 1, 0x00010000, N},
        {"ADDXY negative halves", 0xE000, xy(-5, -1), xy(1, 0), xy(-4, -1), C | V},
        {"ADDXY Y zero", 0xE000, xy(3, -2), xy(1, 2), xy(4, 0), Z},
        {"SUBXY X 0x7000 - 0x9000 clears V", 0xE200, xy(0x7000, 5), xy(0x9000, 5), xy(0xE000, 0), Z},
        {"SUBXY borrows by signed compare", 0xE200, xy(1, 1), xy(2, 3), xy(-1, -2), C | V},
        {"SUBXY equal X", 0xE200, xy(7, 9), xy(7, 1), xy(0, 8), N},
        {"CMPXY X 0x7000 - 0x9000 sets V", 0xE400, xy(0x7000, 5), xy(0x9000, 5), xy(0x7000, 5), Z | V},
        {"CMPXY Y sign", 0xE400, xy(1, 1), xy(1, 2), xy(1, 1), N | C},
        {"CMPXY Y 0x7000 - 0x9000 sets C", 0xE400, xy(3, 0x7000), xy(2, 0x9000), xy(3, 0x7000), C},
        {"SUBXY Y 0x7000 - 0x9000 clears C", 0xE200, xy(3, 0x7000), xy(2, 0x9000), xy(1, 0xE000), C & 0},
        {"MOVX", 0xEC00, 0x12345678, 0xAAAABBBB, 0x1234BBBB, 0},
        {"MOVY", 0xEE00, 0x12345678, 0xAAAABBBB, 0xAAAA5678, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m.set_a(0, c.a0);
        m.set_a(1, c.a1);
        // MOVX and MOVY must leave the flags alone, so they start with a mix of set and clear ones
        // in which a change either way would show. The others start from all clear.
        tms34010_set_st(c.op >= 0xEC00 ? (ST_FLAGS & ~ST_Z) : 0);
        EXPECT_EQ(m.exec({rr(c.op, 1, 0)}), 1);
        EXPECT_EQ(m.a(0), c.out);
        EXPECT_EQ(m.st() & ST_FLAGS, c.op >= 0xEC00 ? (ST_FLAGS & ~ST_Z) : c.flags);
    }
}

TEST_F(Gfx, WindowCodesAndConversion) {
    m.set_b(WSTART, xy(10, 20));
    m.set_b(WEND, xy(100, 200));
    struct Case {
        uint32_t point, code;
    };
    // The code is a sum of sides: 0x20 left, 0x40 right, 0x80 above, 0x100 below. (5, 201) is left
    // and below, 0x120. The corners themselves are inside, and coordinates are signed, so X = -1
    // is left of the window.
    for (const Case& c : {Case{xy(5, 201), 0x120}, Case{xy(10, 20), 0}, Case{xy(100, 200), 0},
                          Case{xy(101, 19), 0xC0}, Case{xy(-1, 300), 0x120}}) {
        m.set_b(1, c.point);
        // V starts as the opposite of what is expected, so an instruction that left it alone would
        // fail.
        tms34010_set_st(c.code ? 0 : ST_V);
        EXPECT_EQ(m.exec({rrb(0xE600, 1, 3)}), 1);
        EXPECT_EQ(m.b(3), c.code) << std::hex << c.point;
        EXPECT_EQ(flag_v(), c.code != 0);
    }
    // PSIZE 8, pitch 512: (64, 0) and (64, 1) meet at OFFSET + 512.
    ioreg(TMS34010_PSIZE, 8);
    ioreg(TMS34010_CONVDP, 31 - 9);
    m.set_b(OFFSET, 0x1000);
    // CONVDP is 31 less the log2 of the pitch. The two parts are joined by OR, not added: for (64,
    // 1), 1 << 9 and 64 << 3 are both 512, and the result is still 512.
    for (uint32_t p : {xy(64, 0), xy(64, 1)}) {
        m.set_b(1, p);
        EXPECT_EQ(m.exec({rrb(0xE800, 1, 3)}), 3);
        EXPECT_EQ(m.b(3), 0x1000u + 512);
    }
    // X is used here as an unsigned 16-bit number, so -1 becomes 0xFFFF << 3 and does not step
    // back from the row. Its bits also cover those of Y.
    m.set_b(1, xy(-1, 2));
    m.exec({rrb(0xE800, 1, 3)});
    EXPECT_EQ(m.b(3), 0x1000u + ((2u << 9) | (0xFFFFu << 3)));
}

// ---------------------------------------------------------------------------
// PIXT XY, DRAV and LINE against the model.

struct Scene {
    // Carries the model through one comparison. load() copies memory and registers once they are
    // set up and before the core runs; the model then works on its own copy, and expect() compares
    // the two.
    Model model;
    void load(TmsMachine& m) {
        model.ram.assign(m.ram, m.ram + RAM_BYTES);
        // Stops at B14, since B15 is the stack pointer.
        for (int i = 0; i < 15; i++) model.b[i] = m.b(i);
        model.control = m.ctx().ioregs[TMS34010_CONTROL];
        model.psize = m.ctx().ioregs[TMS34010_PSIZE];
        model.convdp = m.ctx().ioregs[TMS34010_CONVDP];
        model.v = (m.st() & ST_V) != 0;
    }
    // Call this once the instruction has finished, as P must be clear. PATTRN is left out of the
    // comparison because the core keeps its cycle count there.
    void expect(const TmsMachine& m) const {
        expect_memory(m);
        for (int i : {SADDR, DADDR, DYDX, COUNT, TEMP})
            EXPECT_EQ(m.b(i), model.b[i]) << "B" << i;
        EXPECT_EQ((m.st() & ST_V) != 0, model.v);
        EXPECT_FALSE(m.st() & 0x02000000) << "P";
    }
    void expect_memory(const TmsMachine& m) const {
        // The 64 bytes at ORIGIN are skipped: the instruction is put there after load() has taken
        // the model's copy.
        size_t first = RAM_BYTES;
        for (size_t i = 0; i < RAM_BYTES; i++)
            if (m.ram[i] != model.ram[i] && (i < ORIGIN / 8 || i >= ORIGIN / 8 + 64)) {
                first = i;
                break;
            }
        if (first < RAM_BYTES)
            for (size_t i = first & ~size_t(7); i < (first & ~size_t(7)) + 16; i++)
                ADD_FAILURE() << std::hex << "byte " << i << " core " << int(m.ram[i]) << " model "
                              << int(model.ram[i]);
        EXPECT_EQ(first, size_t(RAM_BYTES)) << "first different byte";
    }
};

// A xorshift generator, so the same seed gives the same bytes and a failure repeats. The state
// must not be zero, or it would stay zero, hence the | 1; it also makes an even seed and the next
// odd one fill alike. The bounds are byte indexes.
void fill_random(uint8_t* ram, uint32_t from, uint32_t to, uint32_t seed) {
    uint32_t x = seed | 1;
    for (uint32_t i = from; i < to; i++) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        ram[i] = uint8_t(x);
    }
}

TEST_F(Gfx, PixtXyWindowAndDrav) {
    fill_random(m.ram, 0x8000, 0x9000, 7);
    ioreg(TMS34010_PSIZE, 8);
    ioreg(TMS34010_CONVDP, 31 - 10);
    m.set_b(OFFSET, 0x40000);
    m.set_b(WSTART, xy(4, 4));
    m.set_b(WEND, xy(20, 10));
    ioreg(TMS34010_CONTROL, 3 << 6);
    struct Case {
        uint32_t at;
        bool drawn;
    };
    for (const Case& c : {Case{xy(20, 10), true}, Case{xy(21, 10), false}, Case{xy(20, 11), false},
                          Case{xy(4, 4), true}, Case{xy(3, 4), false}}) {
        // The pixel's address worked out by hand from OFFSET, the 1024-bit pitch and 8-bit pixels:
        // (20, 10) is 0x40000 + 0x2800 + 0xA0 = 0x428A0.
        const uint32_t bit = 0x40000 + ((uint32_t(c.at >> 16) << 10) | ((c.at & 0xFFFF) << 3));
        m.set_a(1, 0x5A);
        m.set_a(0, c.at);
        const uint32_t before = pixel_at(bit, 8);
        tms34010_set_st(ST_V);
        EXPECT_EQ(m.exec({rr(0xF000, 1, 0)}), 4);
        EXPECT_EQ(pixel_at(bit, 8), c.drawn ? 0x5Au : before) << std::hex << c.at;
        EXPECT_TRUE(flag_v()) << "V unchanged";
    }
    // DRAV draws COLOR1 without the window and steps; op 10 on 8 bits.
    ioreg(TMS34010_CONTROL, (3 << 6) | (10 << 10));
    m.set_b(COLOR1, 0x0F0F0F0F);
    Scene s;
    m.set_b(0, xy(1, 1));  // step, B file
    // DRAV starts at (2, 2), so its first two points lie outside the window that begins at (4, 4)
    // and must be drawn all the same.
    m.set_b(3, xy(2, 2));
    s.load(m);
    for (int i = 0; i < 4; i++) {
        // The model is driven pixel by pixel here, and the test makes the step itself, adding to X
        // and Y apart.
        s.model.write_pixel(s.model.xytol(s.model.b[3]), s.model.b[COLOR1]);
        s.model.b[3] = xy(Model::x_of(s.model.b[3]) + 1, Model::y_of(s.model.b[3]) + 1);
        EXPECT_EQ(m.exec({rrb(0xF600, 0, 3)}), 4);
    }
    EXPECT_EQ(m.b(3), xy(6, 6));
    s.model.b[3] = m.b(3);
    s.expect(m);

    // PIXT *XY,*XY copies without the window.
    m.set_b(5, xy(0, 0));
    m.set_b(6, xy(30, 30));
    s.load(m);
    // CONTROL still selects op 10, so the pixel from (0, 0) is combined with the one at (30, 30)
    // and does not simply replace it.
    s.model.write_pixel(s.model.xytol(xy(30, 30)), s.model.read_pixel(s.model.xytol(xy(0, 0))));
    EXPECT_EQ(m.exec({rrb(0xF400, 5, 6)}), 7);
    s.expect(m);
}

TEST_F(Gfx, LineAgainstTheModel) {
    struct Case {
        const char* name;
        uint16_t op, psize, control;
        int32_t dx, dy, count, d;
        uint32_t inc1, inc2;
    };
    const Case cases[] = {
        {"LINE 0 shallow, 8-bit", 0xDF1A, 8, 0, 20, 7, 21, 2 * 7 - 20, xy(1, 1), xy(1, 0)},
        {"LINE 1 steep, 4-bit xor", 0xDF9A, 4, 10 << 10, 9, 4, 10, 2 * 4 - 9, xy(1, 1), xy(0, 1)},
        {"LINE 0 through a W = 3 window", 0xDF1A, 2, 3 << 6, 30, 30, 31, 0, xy(1, 1), xy(0, 1)},
        {"LINE 1 transparent add, 16-bit", 0xDF9A, 16, 0x20 | (16 << 10), 12, 5, 13, -2, xy(-1, 1), xy(-1, 0)},
        {"LINE W = 1 draws all", 0xDF1F, 1, 1 << 6, 15, 15, 16, 0, xy(1, -1), xy(1, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill_random(m.ram, 0x8000, 0x10000, uint32_t(c.dx * 77 + c.dy));
        ioreg(TMS34010_PSIZE, c.psize);
        ioreg(TMS34010_CONVDP, 31 - 10);
        ioreg(TMS34010_CONTROL, c.control);
        m.set_b(OFFSET, 0x40000);
        // In the W = 3 case the line runs diagonally from (5, 5), so just (12, 12) to (18, 18)
        // fall inside this window. The pixels left out still cost 2 cycles.
        m.set_b(WSTART, xy(12, 8));
        m.set_b(WEND, xy(24, 18));
        // A line that steps backwards in X or Y starts at 40 on that axis, so that its coordinates
        // stay positive: with (1, -1) it runs from (5, 40) to (20, 25).
        m.set_b(DADDR, xy(c.inc1 & 0x8000 ? 40 : 5, c.inc1 >> 31 ? 40 : 5));
        m.set_b(DYDX, xy(c.dx, c.dy));
        m.set_b(SADDR, uint32_t(c.d));
        m.set_b(COUNT, uint32_t(c.count));
        m.set_b(INC1, c.inc1);
        m.set_b(INC2, c.inc2);
        m.set_b(COLOR1, 0xA5C3A5C3);
        Scene s;
        s.load(m);
        s.model.line(c.op & 0x80);
        code({c.op});
        EXPECT_EQ(m.run(2 * c.count), 2 * c.count) << "2 a pixel";
        // All pixels are drawn and COUNT is 0, but the PC and P show the line as unfinished. It
        // takes one more execution to see the zero count, clear P and move on.
        EXPECT_EQ(m.reg(TMS34010_PC), ORIGIN);
        EXPECT_EQ(m.b(COUNT), 0u);
        EXPECT_TRUE(flag_p());
        EXPECT_EQ(m.run(1), 2) << "the last execution is free: the loop after it runs";
        s.expect(m);
    }
}

TEST_F(Gfx, LineEdges) {
    ioreg(TMS34010_PSIZE, 8);
    ioreg(TMS34010_CONVDP, 31 - 10);
    m.set_b(OFFSET, 0x40000);
    m.set_b(DADDR, xy(0, 0));
    m.set_b(COLOR1, 0xFF);
    m.set_b(COUNT, 0);
    tms34010_set_st(0x10);
    EXPECT_EQ(m.exec({0xDF9A}), 2) << "COUNT 0: nothing charged; 2 are the loop's after it";
    EXPECT_FALSE(flag_p());
    EXPECT_EQ(m.b(TEMP), 1u);
    EXPECT_EQ(m.word(0x40000), 0);

    // d = 0: LINE 0 steps diagonally, LINE 1 straight.
    for (uint16_t op : {uint16_t(0xDF1A), uint16_t(0xDF9A)}) {
        m.set_b(DADDR, xy(0, 0));
        m.set_b(DYDX, xy(4, 2));
        m.set_b(SADDR, 0);
        m.set_b(COUNT, 1);
        m.set_b(INC1, xy(1, 1));
        m.set_b(INC2, xy(1, 0));
        tms34010_set_st(0x10);
        m.exec({op});
        // COUNT was 1, so this execution drew the last pixel, and P stays set until another one
        // finds the count at 0.
        EXPECT_TRUE(flag_p());
        EXPECT_EQ(m.reg(TMS34010_PC), ORIGIN) << "runs again";
        EXPECT_EQ(m.b(DADDR), op == 0xDF1A ? xy(1, 1) : xy(1, 0)) << std::hex << op;
        EXPECT_EQ(m.b(SADDR), op == 0xDF1A ? uint32_t(4 - 8) : 4u);
        EXPECT_EQ(m.b(TEMP), op == 0xDF1A ? 0u : 1u);
    }
}

// ---------------------------------------------------------------------------
// Block transfers against the model.

enum Form { LL, LXY, XYL, XYXY, BL, BXY, FL, FXY };
// Indexed by Form, so the two orders must agree. check() and the loops also rely on the order,
// with tests such as f < BL and f < FL.
constexpr uint16_t form_op[] = {0x0F00, 0x0F20, 0x0F40, 0x0F60, 0x0F80, 0x0FA0, 0x0FC0, 0x0FE0};

// Register values for one transfer. saddr and daddr are bit addresses or packed XY pairs,
// depending on the form. The window may be left at zero in cases with W = 0.
struct BltCase {
    Form form;
    uint16_t psize, control;
    int32_t dx, dy;
    uint32_t saddr, sptch, daddr, dptch;
    uint32_t wstart = 0, wend = 0;
};

struct Blt : Gfx {
    void setup(const BltCase& c, uint32_t seed) {
        // The fill begins at byte 0x1800, bit address 0xC000, which covers the sources and
        // destinations used below and leaves the handlers at 0x9000 alone.
        fill_random(m.ram, 0x1800, 0x10000, seed);
        ioreg(TMS34010_PSIZE, c.psize);
        ioreg(TMS34010_CONVDP, 31 - 10);  // XY pitch 1024 bits
        ioreg(TMS34010_CONTROL, c.control);
        m.set_b(SADDR, c.saddr);
        m.set_b(SPTCH, c.sptch);
        m.set_b(DADDR, c.daddr);
        m.set_b(DPTCH, c.dptch);
        m.set_b(OFFSET, 0x40000);
        m.set_b(WSTART, c.wstart);
        m.set_b(WEND, c.wend);
        m.set_b(DYDX, xy(c.dx, c.dy));
        m.set_b(COLOR0, 0x3C96A5F0 ^ seed);
        m.set_b(COLOR1, 0xC3695A0F + seed);
        // Clears P along with the flags. With P set the transfer would count as one under way and
        // go on paying instead of drawing.
        tms34010_set_st(0x10);
    }
    // Order matters: load() must see the memory as setup() left it, and the model has to work
    // before s.expect compares it with what the core did.
    void check(const BltCase& c, uint32_t seed) {
        setup(c, seed);
        Scene s;
        s.load(m);
        const Form f = c.form;
        // The arguments are the kind (0 pixels, 1 bitmap, 2 fill), then whether the source and the
        // destination are linear. Bitmap sources and fills count as linear.
        s.model.block(f < BL ? 0 : f < FL ? 1 : 2, f == LL || f == LXY || f >= BL, f == LL || f == XYL || f == BL || f == FL);
        run_one(form_op[f]);
        s.expect(m);
    }
};

TEST_F(Blt, EveryFormSizeAndDirectionMatchesTheModel) {
    // Sources: linear at 0x10000-0x2FFFF (bits), XY rows 0-15 of the XY
    // area; destinations: XY rows 20-60, linear at 0x58000 on.
    const uint16_t sizes[] = {1, 2, 4, 8, 16, 3};
    const uint16_t ops[] = {0, 1, 3, 5, 10, 12, 15, 16, 17, 18, 19, 20, 21, 26};
    uint32_t seed = 1;
    int n = 0;
    for (int f = LL; f <= FXY; f++)
        for (uint16_t ps : sizes)
            for (int variant = 0; variant < 6; variant++, seed += 0x9E3779B9u) {
                const uint32_t s = ps < 2 ? 1 : ps < 4 ? 2 : ps < 8 ? 4 : ps < 16 ? 8 : 16;
                const uint32_t per_row = 1024 / (ps == 3 ? 2 : ps);  // XY positions a row
                const uint16_t op = ops[(seed >> 8) % 14];
                const bool t = (seed >> 3) & 1;
                // W = 3 on variant 4, W = 1 (clips as 3) on variant 5.
                const uint16_t wbits = variant == 4 ? 0xC0 : variant == 5 ? 0x40 : 0;
                // The low two bits of the variant become PBH and PBV, for the pixel forms alone.
                const uint16_t dirs = f < BL ? uint16_t((variant & 3) << 8) : 0;
                // The width is at most 40 and leaves room in a row: at 16 bits a row has 64
                // positions, so dx goes up to 64 / 2 - 3 = 29. The height is 1 to 12.
                BltCase c{Form(f), ps, uint16_t(dirs | (t ? 0x20 : 0) | wbits | (op << 10)),
                          int32_t(1 + (seed >> 12) % std::min<uint32_t>(per_row / 2 - 3, 40)),
                          int32_t(1 + (seed >> 20) % 12), 0, 0, 0, 0};
                const bool src_xy = f == XYL || f == XYXY, dst_xy = f == LXY || f == XYXY || f == BXY || f == FXY;
                const int32_t sx = int32_t((seed >> 5) % (per_row - uint32_t(c.dx) - 1));
                // XY sources start in rows 0-3 and are at most 12 high, so they end by row 14,
                // clear of destinations from row 24. With PBV a linear transfer walks down in
                // address, and its base is moved up to leave room.
                c.saddr = src_xy ? xy(sx, int32_t((seed >> 7) & 3))
                                 : 0x10000 + ((seed >> 9) & 0xFFF) + (((variant & 2) && f == LL) ? 0x10000 : 0);
                // A bitmap source has one bit a pixel whatever PSIZE is, so its pitch is counted
                // from dx and not from dx times the pixel size.
                c.sptch = f >= BL ? uint32_t(c.dx) + ((seed >> 13) & 63) : uint32_t(c.dx) * s + ((seed >> 14) & 0x7F);
                if (src_xy) c.sptch = 1024;
                const int32_t dxs = int32_t((seed >> 17) % (per_row - uint32_t(c.dx) - 1));
                const int32_t dys = 24 + int32_t((seed >> 4) & 7);
                c.daddr = dst_xy ? xy(dxs, dys) : 0x58000 + ((seed >> 10) & 0x7FF) + (((variant & 2) && f == LL) ? 0x10000 : 0);
                // Odd variants get a pitch of 1032 bits for pixels of up to 8 bits, which is no
                // multiple of 16, so rows begin at different places in a word.
                if (dst_xy) c.dptch = 1024;
                else c.dptch = (variant & 1) ? 1024 + std::max<uint32_t>(s, 8) : uint32_t(c.dx) * s + ((seed >> 21) & 0xFF);
                // Pitches hold whole pixels, so that every row starts on a pixel.
                c.dptch &= ~(s - 1);
                if (f < BL) c.sptch &= ~(s - 1);
                if (f == LL && (variant & 1)) {  // PBH: the addresses are row ends
                    // The ends are exclusive: for 3 pixels of 8 bits both addresses move up by 24,
                    // one pixel past the last.
                    c.saddr += uint32_t(c.dx) * s;
                    c.daddr += uint32_t(c.dx) * s;
                }
                // A window around the rectangle, cutting into it on some sides.
                const int32_t cut = int32_t((seed >> 24) & 7) - 3;
                c.wstart = xy(dxs + cut, dys + ((seed >> 27) & 3) - 1);
                c.wend = xy(dxs + c.dx - 1 - cut, dys + c.dy - 1 - int32_t((seed >> 29) & 3));
                SCOPED_TRACE(testing::Message() << "form " << f << " psize " << ps << " control " << std::hex
                                                << c.control << std::dec << " " << c.dx << "x" << c.dy
                                                << " saddr " << std::hex << c.saddr << " daddr " << c.daddr
                                                << " sptch " << std::dec << c.sptch << " dptch " << c.dptch);
                check(c, seed);
                n++;
                if (HasFailure()) return;
            }
    // Makes sure that no form, size or variant was skipped.
    EXPECT_EQ(n, 8 * 6 * 6);
}

TEST_F(Blt, EveryRasterOperationWithAndWithoutTransparency) {
    for (uint16_t pp = 0; pp < 32; pp++)
        for (uint16_t t = 0; t < 2; t++) {
            // The operation numbers run past the defined ones, which act as replace. As
            // fill_random sets the lowest seed bit, T = 0 and T = 1 of an operation work on the
            // same memory, though with different colours.
            const uint16_t control = uint16_t((pp << 10) | (t << 5));
            SCOPED_TRACE(testing::Message() << "PP " << pp << " T " << t);
            check(BltCase{LL, 4, control, 11, 3, 0x10006, 64, 0x58004, 128}, pp * 2u + t);
            check(BltCase{FXY, 8, control, 7, 2, 0, 0, xy(3, 24), 1024}, pp * 2u + t + 100);
            check(BltCase{BXY, 16, control, 5, 3, 0x10003, 13, xy(1, 30), 1024}, pp * 2u + t + 200);
            check(BltCase{XYL, 2, control, 9, 2, xy(5, 1), 1024, 0x58002, 160}, pp * 2u + t + 300);
            if (HasFailure()) return;
        }
}

TEST_F(Blt, InStepReplaceCopiesInEveryDirection) {
    // Source and destination at the same bit of their words: whole words move.
    for (uint16_t ps : {uint16_t(1), uint16_t(4), uint16_t(8), uint16_t(16)})
        for (uint16_t dirs = 0; dirs < 4; dirs++) {
            const uint16_t control = uint16_t(dirs << 8);
            const int32_t dx = 48 / (ps == 16 ? 2 : 1) + 1;
            SCOPED_TRACE(testing::Message() << "PSIZE " << ps << " PBH/PBV " << dirs);
            // With PBH both addresses move to the row ends by the same amount, so they stay in
            // step even when the amount is no whole word, as with 49 one-bit pixels. The pitch of
            // 2048 keeps the later rows in step as well.
            const uint32_t shift = (dirs & 1) ? uint32_t(dx) * ps : 0;
            check(BltCase{LL, ps, control, dx, 4, 0x10010 + shift, 2048, 0x58010 + shift, 2048}, 400u + ps + dirs);
            check(BltCase{XYXY, ps, control, dx / (ps == 1 ? 1 : 2), 5, xy(16 / ps + 1, 1), 1024,
                          xy(48 / ps + 1, 30), 1024},
                  500u + ps + dirs);
            check(BltCase{FL, ps, 0, dx, 3, 0, 0, 0x58004, 1024}, 600u + ps);
            if (HasFailure()) return;
        }
}

TEST_F(Blt, UnalignedPitchDrawsEveryRowAtItsOwnPosition) {
    // 129 8-bit pixels a row: each row starts 8 bits further into a word.
    for (Form f : {FL, LL, BL}) {
        for (uint16_t control : {uint16_t(0), uint16_t(0x20 | (10 << 10))}) {
            SCOPED_TRACE(testing::Message() << "form " << f << " control " << control);
            // The destination starts at bit 8 of a word and 1032 adds another 8, so rows alternate
            // between bits 8 and 0. The source pitch, 144 bits, is nine whole words, so the shift
            // between source and destination changes from row to row.
            check(BltCase{f, 8, control, 13, 9, 0x10008, 13 * 8 + 40, 0x58008, 1032}, 99);
        }
    }
}

TEST_F(Blt, CycleCountsAndSlices) {
    // 16 x 16 8-bit PIXBLT XY,XY, word-aligned, replace, W = 0: 782 cycles.
    BltCase c{XYXY, 8, 0, 16, 16, xy(0, 0), 1024, xy(16, 20), 1024};
    setup(c, 5);
    Scene s;
    s.load(m);
    s.model.block(0, false, false);
    // The transfer, then 18 NOPs and the loop.
    for (uint32_t i = 1; i <= 18; i++) m.put(ORIGIN + 16 * i, 0x0300);
    m.put(ORIGIN + 16 * 19, SELF_LOOP);
    m.put(ORIGIN, 0x0F60);
    m.cpu->set_pc(ORIGIN);
    EXPECT_EQ(m.run(100), 100);
    // PATTRN holds the cycles still owed: 782 - 100 = 682. The whole block is drawn in the first
    // slice, which is why memory already matches; the later slices just pay, and P tells them not
    // to draw again.
    EXPECT_EQ(m.b(PATTRN), 682u);
    EXPECT_TRUE(flag_p());
    EXPECT_EQ(m.reg(TMS34010_PC), ORIGIN);
    s.expect_memory(m);
    for (int i = 0; i < 6; i++) m.run(100);
    EXPECT_EQ(m.b(PATTRN), 82u);
    EXPECT_EQ(m.b(DADDR), xy(16, 20)) << "not moved before completion";
    // The eighth slice: 82 for the transfer, 18 for the NOPs after it.
    EXPECT_EQ(m.run(100), 100);
    EXPECT_FALSE(flag_p());
    EXPECT_EQ(m.reg(TMS34010_PC), ORIGIN + 16 * 19);
    EXPECT_EQ(m.b(PATTRN), 82u) << "keeps the last amount paid";
    s.expect(m);
    // On completion both XY addresses have moved by the full 16 columns and 16 rows.
    EXPECT_EQ(m.b(DADDR), xy(32, 36));
    EXPECT_EQ(m.b(SADDR), xy(16, 16));

    // PIXBLT B,L 16 x 16 8-bit: 646; a 500-cycle slice leaves 146.
    setup(BltCase{BL, 8, 0, 16, 16, 0x10000, 64, 0x58000, 2048}, 6);
    code({0x0F80});
    EXPECT_EQ(m.run(500), 500);
    EXPECT_EQ(m.b(PATTRN), 146u);
    EXPECT_EQ(m.reg(TMS34010_PC), ORIGIN);
    // This puts back the same opcode and sets the PC to it. P is still set, so the transfer
    // resumes, and 146 cycles are exactly what it owes.
    code({0x0F80});
    m.run(146);
    EXPECT_FALSE(flag_p());
    // The source ends 16 rows and 16 bits on, one bit a pixel; the destination ends 16 rows and 16
    // x 8 = 128 bits on.
    EXPECT_EQ(m.b(SADDR), 0x10000u + 16 * 64 + 16);
    EXPECT_EQ(m.b(DADDR), 0x58000u + 16 * 2048 + 128);

    // FILL XY, 1-bit, width 40 at bit 8, 2 rows, W = 0: 32 cycles.
    setup(BltCase{FXY, 1, 0, 40, 2, 0, 0, xy(8, 0), 1024}, 7);
    code({0x0FE0});
    // A one-cycle run pays 1, so PATTRN + 1 is the full cost. The checks below read it the same
    // way.
    m.run(1);
    EXPECT_EQ(m.b(PATTRN) + 1, 32u);

    // 2-bit, 3 pixels in one word, both directions: rows x 6 + 2 on the base.
    for (uint16_t pbh : {uint16_t(0), uint16_t(0x100)}) {
        setup(BltCase{LL, 2, pbh, 3, 4, 0x10004, 64, 0x58004 + (pbh ? 6u : 0u), 64}, 8);
        Scene t;
        t.load(m);
        t.model.block(0, true, true);
        code({0x0F00});
        m.run(1);
        EXPECT_EQ(m.b(PATTRN) + 1, 7u + 4 * 6 + 2) << pbh;
        // P is still set from the short run, so this pays the rest and the pixels are not drawn
        // twice.
        run_one(0x0F00);
        t.expect(m);
    }
}

TEST_F(Blt, ClipEdges) {
    // Wholly left of a W = 3 window: nothing drawn, V set, DX at 0 or below.
    BltCase c{XYXY, 8, 0xC0, 8, 4, xy(0, 0), 1024, xy(0, 30), 1024, xy(20, 0), xy(60, 60)};
    setup(c, 11);
    Scene s;
    s.load(m);
    s.model.block(0, false, false);
    run_one(0x0F60);
    s.expect(m);
    EXPECT_TRUE(flag_v());
    // The cast reads the lower half, DX, as a signed number: 20 columns are cut from a width of 8.
    EXPECT_LE(int16_t(m.b(DYDX)), 0);
    EXPECT_EQ(m.b(DADDR), xy(20, 30));
    EXPECT_EQ(m.b(SADDR), xy(20, 0)) << "the left clip moved the source";

    // FILL XY: a top clip moves SADDR by rows x SPTCH, a left clip not at all.
    setup(BltCase{FXY, 4, 0xC0, 10, 10, 0x1000, 300, xy(5, 30), 1024, xy(8, 33), xy(60, 60)}, 12);
    run_one(0x0FE0);
    // The block starts at row 30 and the window at row 33, so three rows are cut. Three columns
    // are cut as well, and they leave no trace in SADDR.
    EXPECT_EQ(m.b(SADDR), 0x1000u + 3 * 300);
    EXPECT_TRUE(flag_v());
    // W = 0 keeps V; DX = 0 draws nothing and charges nothing.
    setup(BltCase{LL, 8, 0, 0, 5, 0x10000, 64, 0x58000, 64}, 13);
    tms34010_set_st(ST_V | 0x10);
    code({0x0F00, 0x0300});
    EXPECT_EQ(m.run(1), 1);
    EXPECT_EQ(m.reg(TMS34010_PC), ORIGIN + 32) << "moved on to the NOP";
    EXPECT_TRUE(flag_v());
    EXPECT_FALSE(flag_p());
    EXPECT_EQ(m.b(DADDR), 0x58000u);
}

// The P bit in the pushed status and the cycles left in PATTRN are what let a transfer survive an
// interrupt. The handler here is a bare RETI, so PATTRN is still intact when it returns.
TEST_F(Blt, InterruptBetweenPaymentsResumes) {
    setup(BltCase{FL, 16, 0, 8, 8, 0, 0, 0x58000, 256}, 14);
    m.vector(TMS34010_VECTOR_X1, 0x9000);
    m.put(0x9000, 0x0940);  // RETI
    code({0x0FC0});
    m.run(5);
    const uint32_t left = m.b(PATTRN);
    EXPECT_TRUE(flag_p());
    ioreg(TMS34010_INTENB, TMS34010_INT_X1);
    tms34010_set_st(m.st() | ST_IE);
    m.cpu->set_irq_line(0, 1);
    EXPECT_EQ(m.reg(TMS34010_PC), 0x9000u);
    // A transfer inside a handler would otherwise be taken for the interrupted one and go on
    // paying for it.
    EXPECT_FALSE(flag_p()) << "the handler starts with P clear";
    // The source stays pending after it is taken. Without this, RETI would bring back IE and the
    // interrupt would be entered again.
    m.ctx().ioregs[TMS34010_INTPEND] = 0;
    m.run(11);  // RETI
    EXPECT_TRUE(flag_p());
    EXPECT_EQ(m.reg(TMS34010_PC), ORIGIN);
    EXPECT_EQ(m.run(int32_t(left)), int32_t(left));
    EXPECT_FALSE(flag_p());
    EXPECT_EQ(m.b(DADDR), 0x58000u + 8 * 256 + 128);
}

// Both callbacks log to one list, so the order of reads and writes shows. Reads are marked by
// setting bit 0, which is clear in a word address. The list is global and has to be cleared before
// each part.
std::vector<uint32_t> shift_calls;
void from_shiftreg(uint32_t bit_address, uint16_t*) { shift_calls.push_back(bit_address); }
void to_shiftreg(uint32_t bit_address, uint16_t* buffer) {
    shift_calls.push_back(bit_address | 1);
    buffer[0] = 0xFFFF;
}

TEST(Tms34010Blt, ShiftRegisterFillCallsOncePerWordInRowOrder) {
    static const TMS34010Config config{0, nullptr, to_shiftreg, from_shiftreg, nullptr, nullptr};
    TmsMachine m(&config);
    ASSERT_NE(m.ram, nullptr);
    ioreg(TMS34010_PSIZE, 8);
    ioreg(TMS34010_DPYCTL, 0x0800);
    m.set_b(DADDR, 0x58008);
    m.set_b(DPTCH, 0x1000);
    m.set_b(DYDX, xy(4, 2));
    m.set_b(COLOR1, 0x1234);
    m.put(0x58000, 0x5555);
    shift_calls.clear();
    m.put(ORIGIN, 0x0FC0);
    m.put(ORIGIN + 16, SELF_LOOP);
    m.cpu->set_pc(ORIGIN);
    m.run(1000);
    // Four 8-bit pixels from bit 8 cover bits 8 to 39, which touch three words. The second row
    // follows one pitch, 0x1000, later.
    const std::vector<uint32_t> want = {0x58000, 0x58010, 0x58020, 0x59000, 0x59010, 0x59020};
    EXPECT_EQ(shift_calls, want);
    EXPECT_EQ(m.word(0x58000), 0x5555) << "memory untouched";
    // PIXBLT B reads its source and destination words through the other callback.
    shift_calls.clear();
    m.set_b(SADDR, 0x20000);
    m.set_b(SPTCH, 16);
    m.set_b(DADDR, 0x58000);
    m.set_b(DYDX, xy(2, 1));
    ioreg(TMS34010_CONTROL, 0x20);  // transparent: the whole word is read
    m.put(ORIGIN, 0x0F80);
    m.cpu->set_pc(ORIGIN);
    m.run(1000);
    // The source word is read, then the destination word is read and written.
    const std::vector<uint32_t> want_b = {0x20001, 0x58001, 0x58000};
    EXPECT_EQ(shift_calls, want_b);
    // PIXT: the pixel hooks take the bit address as it is; no cache is used.
    shift_calls.clear();
    m.set_a(0, 0x58123);
    m.set_a(1, 0x58200);
    m.put(ORIGIN, rr(0xFC00, 0, 1));  // PIXT *A0,*A1
    m.cpu->set_pc(ORIGIN);
    m.run(1);
    // 0x58123 is odd already, so the read mark changes nothing here; the order tells the read from
    // the write.
    const std::vector<uint32_t> want_pixt = {0x58123 | 1, 0x58200};
    EXPECT_EQ(shift_calls, want_pixt);
    EXPECT_EQ(m.ctx().pixel_cache_address, 0xFFFFFFE0u);
    EXPECT_EQ(m.word(0x58200), 0) << "memory untouched";
}

}  // namespace
