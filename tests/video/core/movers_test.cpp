// The fast block movers against the plain per-pixel rule of each mode, over
// every width up to a few groups, each source alignment, both reading
// directions and both row directions.
#include <vector>

#include "core/random.h"
#include "video_fixture.h"

namespace {

using Mover8 = void (*)(const uint8_t*, int, int, int, uint8_t*, int, const uint16_t*, uint32_t);
using Mover16 = void (*)(const uint8_t*, int, int, int, uint16_t*, int, const uint16_t*, uint32_t);

// Checks each block mover against a slow per-pixel model. The fixture fills the palette, raw
// colours, pen modes and remap tables from a seeded generator, and points the global remap tables
// at its own vectors until teardown. For each shape, check() builds a random source and
// destination, applies rule() to a copy of the destination, runs the mover on the other and
// compares the two whole buffers. The tests supply tables of movers with a mode number that
// selects the case in rule(), and small lambdas that adapt the differing argument lists.
uint32_t rnd32() { return (static_cast<uint32_t>(vorn_rand()) << 17) ^ (static_cast<uint32_t>(vorn_rand()) << 2) ^ vorn_rand(); }

class MoverTest : public VideoTest {
protected:
    std::vector<uint16_t> pal = std::vector<uint16_t>(256), raw = std::vector<uint16_t>(256);
    // One entry for each 16-bit destination value, so a remap can be looked up with any old pixel
    // without a range check.
    std::vector<uint16_t> remap_a = std::vector<uint16_t>(65536), remap_b = std::vector<uint16_t>(65536);

    void SetUp() override {
        VideoTest::SetUp();
        // Seeded before anything is filled, and after the base set-up, so tables and shapes repeat
        // from run to run.
        vorn_random_seed(1234);
        for (int i = 0; i < 256; i++) {
            pal[i] = static_cast<uint16_t>(rnd32());
            // With only 8 raw colours for 256 pens, a transparent colour of 0, 1 or 3 matches many
            // different pens, which a comparison of pen numbers would miss.
            raw[i] = static_cast<uint16_t>(vorn_rand() % 8);  // raw colours repeat
            pen_draw_mode_table[i] = static_cast<uint8_t>(vorn_rand() % 5);
        }
        for (int i = 0; i < 65536; i++) {
            remap_a[i] = static_cast<uint16_t>(rnd32());
            remap_b[i] = static_cast<uint16_t>(rnd32());
        }
        // The globals borrow the vectors' storage, so these must not be resized while a test runs.
        pen_remap_a = remap_a.data();
        pen_remap_b = remap_b.data();
        pen_remap_entries = 65536;
    }
    void TearDown() override {
        // The vectors die with the fixture, so the globals must let go of them here.
        pen_remap_a = pen_remap_b = nullptr;
        pen_remap_entries = 0;
        VideoTest::TearDown();
    }

    // The rule of each mode for one pixel: the new destination value.
    template <typename T>
    T rule(int mode, uint8_t p, T d, uint32_t value) const {
        // Narrows the palette entry to the destination's pixel: an 8-bit mover is expected to
        // store the low byte.
        auto P = [&] { return static_cast<T>(pal[p]); };
        switch (mode) {
            case 0: return P();
            case 1: return p != value ? P() : d;
            case 2: return raw[p] != value ? P() : d;
            // Here the destination decides, not the source: the pen is drawn only where the old
            // pixel equals value.
            case 3: return d == value ? P() : d;
            // A set bit makes its pen transparent. Only the low five bits of the pen select it, so
            // value 3 hides pens 0 and 1 and also 32 and 33.
            case 4: return ((value >> (p & 31)) & 1) ? d : P();
            default:
                // The transparent pen is tested before the mode table, so it leaves the pixel
                // alone whatever its mode. Modes 0 and 4 from the table also leave it alone.
                if (p == value) return d;
                switch (pen_draw_mode_table[p]) {
                    case 1: return P();
                    case 2: return static_cast<T>(remap_a[d]);
                    case 3: return static_cast<T>(remap_b[d]);
                    default: return d;
                }
        }
    }

    // Runs a mover against the rule for many shapes; `call` draws one case.
    template <typename T, typename Call>
    void check(const char* name, int mode, bool back, Call call) {
        constexpr int PITCH = 64;
        std::vector<uint8_t> src(PITCH * 8);
        // About five bytes in six are pens 0 to 3, so the small transparent values below match
        // often; the rest may be any pen.
        for (auto& b : src) b = static_cast<uint8_t>(vorn_rand() % 6 == 0 ? vorn_rand() : vorn_rand() % 4);
        // Runs of one pen, so that whole transparent groups occur.
        for (int i = 0; i < 64; i++) src[100 + i] = 1;
        int failures = 0;
        // Width 0 must write nothing. After a width with a failure the loop stops, so the count
        // covers that width alone.
        for (int w = 0; w <= 37 && failures == 0; w++)
            for (int align = 0; align < 4; align++)
                for (int ydir : {1, -1})
                    for (int h : {1, 3}) {
                        // 0x1FF lies above every 8-bit pen, so in mode 1 nothing is transparent;
                        // as a mask in mode 4 it hides pens 0 to 8.
                        const uint32_t values[] = {0, 1, 3, 0x1FF, rnd32()};
                        for (uint32_t value : values) {
                            // Mode 3 compares with a destination pixel, so the value must fit one:
                            // for 8 bits, 0x1FF becomes 0xFF.
                            if (mode == 3) value = static_cast<T>(value);
                            // Reading upwards starts at the last row: with h = 3 the source rows
                            // are 3, 2, 1 instead of 1, 2, 3.
                            const int first_row = ydir > 0 ? 1 : 1 + h - 1;
                            // A backward mover gets the rightmost pixel and reads s[0], s[-1] and
                            // so on, down to column 4 + align + 1.
                            const uint8_t* s = src.data() + first_row * PITCH + 4 + align + (back ? w : 0);
                            std::vector<T> dst(PITCH * 4);
                            // About a third of the pixels hold value itself, so the through movers
                            // find places to draw.
                            for (auto& d : dst) d = static_cast<T>(vorn_rand() % 3 ? rnd32() : static_cast<T>(value));
                            std::vector<T> want = dst;
                            for (int r = 0; r < h; r++)
                                for (int i = 0; i < w; i++) {
                                    const uint8_t p = back ? s[r * ydir * PITCH - i] : s[r * ydir * PITCH + i];
                                    // The destination runs left to right and downwards in every
                                    // case; direction changes only how the source is read.
                                    T& d = want[r * PITCH + 2 + i];
                                    d = rule<T>(mode, p, d, value);
                                }
                            call(s, w, h, ydir * PITCH, dst.data() + 2, PITCH, value);
                            // Comparing the whole buffer also catches writes into the two columns
                            // on the left, past the width, or below the last row.
                            if (dst != want) failures++;
                        }
                    }
        EXPECT_EQ(failures, 0) << name;
    }
};

TEST_F(MoverTest, EveryDrawgfxMoverFollowsItsRule) {
    struct M8 {
        const char* name;
        int mode;
        bool back;
        Mover8 f;
    };
    // The mode numbers are the cases of rule(), and back must agree with the flipx movers, since
    // it also decides where the source pointer starts.
    const M8 m8[] = {
        {"8 opaque", 0, false, drawgfx8_opaque},       {"8 opaque flipx", 0, true, drawgfx8_opaque_flipx},
        {"8 one pen", 1, false, drawgfx8_one_pen},     {"8 one pen flipx", 1, true, drawgfx8_one_pen_flipx},
        {"8 through", 3, false, drawgfx8_through},     {"8 through flipx", 3, true, drawgfx8_through_flipx},
        {"8 pen mask", 4, false, drawgfx8_pen_mask},   {"8 pen mask flipx", 4, true, drawgfx8_pen_mask_flipx},
        {"8 pen modes", 5, false, drawgfx8_pen_modes}, {"8 pen modes flipx", 5, true, drawgfx8_pen_modes_flipx},
    };
    for (const M8& m : m8)
        check<uint8_t>(m.name, m.mode, m.back, [&](const uint8_t* s, int w, int h, int sm, uint8_t* d, int dm, uint32_t v) {
            m.f(s, w, h, sm, d, dm, pal.data(), v);
        });
    struct M16 {
        const char* name;
        int mode;
        bool back;
        Mover16 f;
    };
    const M16 m16[] = {
        {"16 opaque", 0, false, drawgfx16_opaque},       {"16 opaque flipx", 0, true, drawgfx16_opaque_flipx},
        {"16 one pen", 1, false, drawgfx16_one_pen},     {"16 one pen flipx", 1, true, drawgfx16_one_pen_flipx},
        {"16 through", 3, false, drawgfx16_through},     {"16 through flipx", 3, true, drawgfx16_through_flipx},
        {"16 pen mask", 4, false, drawgfx16_pen_mask},   {"16 pen mask flipx", 4, true, drawgfx16_pen_mask_flipx},
        {"16 pen modes", 5, false, drawgfx16_pen_modes}, {"16 pen modes flipx", 5, true, drawgfx16_pen_modes_flipx},
    };
    for (const M16& m : m16)
        check<uint16_t>(m.name, m.mode, m.back,
                        [&](const uint8_t* s, int w, int h, int sm, uint16_t* d, int dm, uint32_t v) {
                            m.f(s, w, h, sm, d, dm, pal.data(), v);
                        });
    // Mode 2 stands apart from the tables because its movers take the raw colours as an extra
    // argument.
    check<uint8_t>("8 one color", 2, false, [&](const uint8_t* s, int w, int h, int sm, uint8_t* d, int dm, uint32_t v) {
        drawgfx8_one_color(s, w, h, sm, d, dm, pal.data(), raw.data(), v);
    });
    check<uint8_t>("8 one color flipx", 2, true,
                   [&](const uint8_t* s, int w, int h, int sm, uint8_t* d, int dm, uint32_t v) {
                       drawgfx8_one_color_flipx(s, w, h, sm, d, dm, pal.data(), raw.data(), v);
                   });
    check<uint16_t>("16 one color", 2, false,
                    [&](const uint8_t* s, int w, int h, int sm, uint16_t* d, int dm, uint32_t v) {
                        drawgfx16_one_color(s, w, h, sm, d, dm, pal.data(), raw.data(), v);
                    });
    check<uint16_t>("16 one color flipx", 2, true,
                    [&](const uint8_t* s, int w, int h, int sm, uint16_t* d, int dm, uint32_t v) {
                        drawgfx16_one_color_flipx(s, w, h, sm, d, dm, pal.data(), raw.data(), v);
                    });
}

// The bitmap copy movers against their rules (the source holds pens, so the
// palette is the identity).
TEST_F(MoverTest, EveryBitmapCopyMoverFollowsItsRule) {
    // With pal[i] = i, rule() yields the pen itself, which is what a copy without a palette must
    // store.
    for (int i = 0; i < 256; i++) pal[i] = static_cast<uint16_t>(i);
    using B8 = void (*)(const uint8_t*, int, int, int, uint8_t*, int, uint32_t);
    struct C8 {
        const char* name;
        int mode;
        bool back;
        B8 f;
    };
    const C8 c8[] = {{"blit8 opaque flipx", 0, true, blit8_opaque_flipx}, {"blit8 one pen", 1, false, blit8_one_pen},
                     {"blit8 one pen flipx", 1, true, blit8_one_pen_flipx}, {"blit8 through", 3, false, blit8_through},
                     {"blit8 through flipx", 3, true, blit8_through_flipx}};
    for (const C8& c : c8)
        check<uint8_t>(c.name, c.mode, c.back, [&](const uint8_t* s, int w, int h, int sm, uint8_t* d, int dm, uint32_t v) {
            c.f(s, w, h, sm, d, dm, v);
        });
    // 16-bit copies move 16-bit pens: widen the bytes into a 16-bit source.
    using B16 = void (*)(const uint16_t*, int, int, int, uint16_t*, int, uint32_t);
    struct C16 {
        const char* name;
        int mode;
        bool back;
        B16 f;
    };
    const C16 c16[] = {{"blit16 opaque flipx", 0, true, blit16_opaque_flipx},
                       {"blit16 one pen", 1, false, blit16_one_pen},
                       {"blit16 one pen flipx", 1, true, blit16_one_pen_flipx},
                       {"blit16 through", 3, false, blit16_through},
                       {"blit16 through flipx", 3, true, blit16_through_flipx}};
    for (const C16& c : c16)
        check<uint16_t>(c.name, c.mode, c.back,
                        [&](const uint8_t* s, int w, int h, int sm, uint16_t* d, int dm, uint32_t v) {
                            // Rows of the widened copy keep the byte source's layout.
                            const int rows = h + 2;
                            const int span = std::abs(sm);
                            // base is row 0 at the column of s in both directions: with h = 3
                            // going up, s is in row 3 and base is s - 192. The row before the
                            // first one read leaves room for backward reads, which reach up to 36
                            // pixels left of their row's start.
                            const uint8_t* base = sm > 0 ? s - span : s - span * h;
                            std::vector<uint16_t> wide(static_cast<size_t>(span) * (rows + 1));
                            for (size_t i = 0; i < wide.size(); i++) wide[i] = base[i];
                            // s - base carries the start position over to the widened copy; the
                            // row step stays the same number because both count pixels.
                            c.f(wide.data() + (s - base), w, h, sm, d, dm, v);
                        });
}

}  // namespace
