// The vector generators: the digital and analog interpreters on small lists
// in a CPU region, their busy time and counts, the bounds of vector memory,
// the starts' failures, the palettes and the colour-RAM writers.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "boardvideo/avgdvg.h"
#include "core/errorlog.h"
#include "core/romload.h"
#include "core/timer.h"
#include "drivers/atarivec/vector_fixture.h"
#include "video/layers/layers_fixture.h"
#include "video/vector.h"

namespace {

// Each test writes a small list of words into vector memory inside a CPU region, starts one
// generator type, runs the list with go() and reads back the points, the busy time and the
// captured log. A run leaves the generator busy, so a test that runs a second list first calls
// avgdvg_clear_busy or halts it.
class Avgdvg : public LayersTest {
protected:
    uint16_t pens[256] = {};
    uint8_t palette[768] = {};
    uint8_t* mem = nullptr;

    void SetUp() override {
        LayersTest::SetUp();
        avgdvg_reset_for_tests();
        timer_system_init();
        core_options = CoreOptions{};
        vector_set_intensity_correction(1.0f);  // points keep the generator's intensities
        drv.total_colors = 256;
        drv.color_table_len = 256;
        // The palette has to be filled before host_colors_allocate reads it. This call also sets
        // the colour RAM, from which the tests expect their colour numbers.
        avgdvg_palette_setup(4, palette);
        ASSERT_EQ(host_colors_allocate(256, palette, pens, 0), 0);
        Machine->pens = pens;
        start_screen(400, 300);
        // The expected positions follow from this area: the centre is ((0 + 1040) / 2, (70 + 950)
        // / 2) = (520, 510), and a digital y is taken from the bottom edge, 950.
        set_visible(0, 1040, 70, 950);
        ASSERT_EQ(memory_region_create(MEMREGION_CPU1, 0x10000), 0);
        mem = memory_region_base(MEMREGION_CPU1);
        vectorram = mem + 0x4000;
        vectorram_size = 0x800;
        // Capturing starts last and from an empty store, so log_lines_with counts only what the
        // test itself causes.
        errorlog_capture(true);
        errorlog_clear_captured();
    }
    void TearDown() override {
        avgdvg_video_stop_avg();
        vector_set_intensity_correction(1.5f);
        errorlog_capture(false);
        // vectorram points into the CPU region, so it is cleared before the region is freed.
        vectorram = nullptr;
        vectorram_size = 0;
        memory_region_free_all();
        Machine->pens = nullptr;
        LayersTest::TearDown();
    }
    // The centre, the y flip and the clip edges are worked out from this area, so the tests set it
    // before they start a generator.
    void set_visible(int x0, int x1, int y0, int y1) { drv.visible_area = ClipRect{x0, x1, y0, y1}; }
    // Words from word address `at` of vector memory, low byte first (high
    // byte first when `high_first`).
    void words(int at, std::initializer_list<int> ws, bool high_first = false) {
        // Addresses count 16-bit words, not bytes: words(0x10, {0x9403}) puts 0x03 at byte 0x20
        // and 0x94 at byte 0x21. Nothing checks vectorram_size, so the caller must stay within the
        // region.
        for (int w : ws) {
            uint8_t* p = vectorram + 2 * at++;
            p[high_first ? 1 : 0] = static_cast<uint8_t>(w);
            p[high_first ? 0 : 1] = static_cast<uint8_t>(w >> 8);
        }
    }
    // Returns a copy, so a test can hold on to its points while it runs another list.
    static std::vector<VectorPoint> list() {
        int n = 0;
        const VectorPoint* l = vector_current_list(&n);
        return std::vector<VectorPoint>(l, l + n);
    }
    // Counts lines, not occurrences, since the log was last cleared: a line that holds the text
    // twice adds one.
    static int log_lines_with(const char* text) {
        int n = 0;
        for (const std::string& s : errorlog_captured()) n += s.find(text) != std::string::npos;
        return n;
    }
    // Does nothing while the generator is still busy from an earlier list.
    static void go() { avgdvg_run_list_w(0, 0); }
};

// One screen unit in the 16.16 fixed point of the points' coordinates.
constexpr int U = 1 << 16;

TEST_F(Avgdvg, StartsFailWithoutVectorRamOrWithAnUnknownType) {
    vectorram_size = 0;
    EXPECT_EQ(avgdvg_video_start_dvg(), 1);
    EXPECT_EQ(log_lines_with("Error: vectorram_size not initialized"), 1);
    vectorram_size = 0x800;
    EXPECT_EQ(avgdvg_start_common(9), 1);
    EXPECT_EQ(log_lines_with("Error: unknown Atari Vector Game Type"), 1);
    EXPECT_EQ(avgdvg_start_common(0), 1);
    // Type 6 needs a region of at least 0x20000 bytes for its banked ROM.
    EXPECT_EQ(avgdvg_video_start_mhavoc(), 1);
    // A good start after the failed ones shows that they leave nothing behind that blocks it.
    EXPECT_EQ(avgdvg_video_start_dvg(), 0);
}

TEST_F(Avgdvg, DvgAbsolutePositionVectorsAndScaleOverflow) {
    ASSERT_EQ(avgdvg_video_start_dvg(), 0);
    struct Case {
        int scale;
        int x;  // 16.16
        int run_length;
    };
    // labs 0x200, 0x200 with the scale in w2 bits 12-15, then vct9 dx 0x100.
    for (const Case c : {Case{0, 768 * U, 1 + 9}, Case{1, 512 * U + (0x100 * U >> 10), 1 - 1}}) {
        SCOPED_TRACE(c.scale);
        words(0, {0xA200, 0x0200 | c.scale << 12, 0x9000, 0x7100, 0xB000});
        avgdvg_clear_busy(0);
        go();
        const auto l = list();
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].x, c.x);
        EXPECT_EQ(l[0].y, 438 * U) << "ymax 950 less 512";
        EXPECT_EQ(l[0].col, 1) << "colour RAM entry 1 (the fixture's multi palette)";
        EXPECT_EQ(l[0].intensity, 7 * 16 + 15);
        // One count lasts 4.5 microseconds, so the scale 0 list is busy for 10 x 4.5 = 45
        // microseconds.
        EXPECT_DOUBLE_EQ(avgdvg_last_busy_time(), c.run_length * 4.5e-6);
    }
}

TEST_F(Avgdvg, DvgSignMagnitudeShortVectorsAndCalls) {
    ASSERT_EQ(avgdvg_video_start_dvg(), 0);
    // 0: jsrl 0x10; halt. 0x10: vct9 dy -3 (bit 10) dx -2; svec; rtsl.
    words(0, {0xC010, 0xB000});
    // Bit 10 is a sign and the bits below it the size, so 0x403 is -3 and not a two's complement
    // number. The top four bits of the second word, 0xF, are the brightness.
    words(0x10, {0x9403, 0xF402, 0xFFFF, 0xD000});
    go();
    const auto l = list();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].x, -2 * U);
    EXPECT_EQ(l[0].y, 3 * U) << "y grows downwards";
    // svec: dx = 3 x 256 negated, dy = 3 x 256 negated; s = 2 + 2 + 1 = 5: shift 4.
    EXPECT_EQ(l[1].x, -2 * U - (768 * U >> 4));
    // 768 >> 4 is 48, so the second point ends at (-2 - 48, 3 + 48) = (-50, 51).
    EXPECT_EQ(l[1].y, 3 * U + (768 * U >> 4));
    EXPECT_EQ(l[1].intensity, 15 * 16 + 15);
}

TEST_F(Avgdvg, BusyTimesAndGoWhileBusy) {
    ASSERT_EQ(avgdvg_video_start_dvg(), 0);
    words(0, {0xB000});
    // Reading the count clears it, which drops runs left from earlier.
    avgdvg_take_run_count();
    go();
    EXPECT_EQ(avgdvg_busy(), 1);
    EXPECT_EQ(avgdvg_idle_r(0), 0u);
    EXPECT_DOUBLE_EQ(avgdvg_last_busy_time(), 4.5e-6) << "a halt alone counts 1";
    // The new list would draw one point, so an empty list after the next go shows that the call
    // was ignored and not queued.
    words(0, {0xA200, 0x0200, 0x9000, 0x7100, 0xB000});
    go();  // ignored: still busy
    EXPECT_EQ(list().size(), 0u);
    EXPECT_EQ(avgdvg_take_run_count(), 1);
    avgdvg_halt_w(0, 0);
    EXPECT_EQ(avgdvg_idle_r(0), 1u);
    EXPECT_EQ(avgdvg_take_run_count(), 0) << "read and cleared";

    // The analog generator: a halt alone is idle at once and not a run.
    avgdvg_video_stop_dvg();
    ASSERT_EQ(avgdvg_video_start_avg(), 0);
    words(0, {0x2000, 0x2000});
    go();
    EXPECT_EQ(avgdvg_busy(), 0);
    EXPECT_EQ(avgdvg_take_run_count(), 0);
}

TEST_F(Avgdvg, ListsThatRunAwayEndWithOneLogLine) {
    struct Case {
        const char* name;
        bool dvg;
        std::vector<std::pair<int, int>> words;  // (address, word)
        const char* log;
    };
    // The endless analog lists loop on word 1, not word 0, because an analog jump or call to
    // address 0 ends the list normally.
    const Case cases[] = {
        {"dvg jmpl to itself", true, {{0, 0xE000}}, "without halt"},
        {"dvg eighth nested call", true, {{0, 0xC000}}, "stack overflow"},
        {"dvg return without call", true, {{0, 0xD000}}, "stack underflow"},
        {"avg return without call", false, {{0, 0xC000}, {1, 0x2000}}, "stack underflow"},
        {"avg endless calls", false, {{0, 0x8000}, {1, 0xA001}}, "stack overflow"},
        {"avg word 0x2000", false, {{0, 0x8000}, {1, 0xFFFF}}, "past vector memory"},
        {"avg jmpl loop", false, {{0, 0x8000}, {1, 0xE001}}, "without halt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        avgdvg_video_stop_avg();
        // Clears 0x2000 words, all that a 13-bit word address can reach and more than
        // vectorram_size, so no word of the previous case is left.
        std::fill(vectorram, vectorram + 0x4000, 0);
        ASSERT_EQ(c.dvg ? avgdvg_video_start_dvg() : avgdvg_video_start_avg(), 0);
        for (auto [at, w] : c.words) words(at, {w});
        // The jump 0xFFFF goes to word 0x1FFF, where a zero opcode starts a two-word vctr.
        if (std::string(c.name) == "avg word 0x2000") words(0x1FFF, {0x0000});  // vctr needs the word past the end
        errorlog_clear_captured();
        go();
        EXPECT_EQ(log_lines_with(c.log), 1);
        avgdvg_clear_busy(0);
    }
}

TEST_F(Avgdvg, SevenNestedCallsRunAndTheEighthEndsTheList) {
    for (bool dvg : {true, false}) {
        for (int calls : {7, 8}) {
            SCOPED_TRACE(std::string(dvg ? "dvg " : "avg ") + std::to_string(calls));
            avgdvg_video_stop_avg();
            ASSERT_EQ(dvg ? avgdvg_video_start_dvg() : avgdvg_video_start_avg(), 0);
            // Word 0 a centring (the analog list may not start with zeros),
            // then each call to the next word, then a vector and halt.
            int at = 0;
            words(at++, {dvg ? 0xF000 : 0x8000});
            // Each call goes to the word right after it, so the calls nest and none returns. The
            // first one, at word 1, is 0xC002 for the digital and 0xA002 for the analog generator.
            for (int i = 0; i < calls; i++, at++) words(at, {(dvg ? 0xC000 : 0xA000) | (at + 1)});
            words(at, {dvg ? 0xF0F1 : 0x4011, dvg ? 0xB000 : 0x2000});
            errorlog_clear_captured();
            go();
            EXPECT_EQ(log_lines_with("stack overflow"), calls == 8 ? 1 : 0);
            // The opening word adds one point in both cases. The closing vector adds the second
            // only if the list survives the calls.
            EXPECT_EQ(list().size(), calls == 8 ? 1u : 2u) << "the vector after the calls";
            avgdvg_clear_busy(0);
        }
    }
}

TEST_F(Avgdvg, AWordOutsideTheCpuMemoryEndsTheList) {
    // Vector RAM at the region's last 8 KB: bank 1 lies past the region.
    vectorram = mem + 0xE000;
    ASSERT_EQ(avgdvg_video_start_avg(), 0);
    // The jump goes to word 0x1000, which is byte 0x2000 from vectorram: 0xE000 + 0x2000 =
    // 0x10000, the first byte past the region.
    words(0, {0xE000 | 0x1000, 0x2000});
    go();
    EXPECT_EQ(log_lines_with("outside the CPU memory"), 1);
}

TEST_F(Avgdvg, AvgJumpsToZeroEndAndVectorsBeforeScaleHaveNoLength) {
    ASSERT_EQ(avgdvg_video_start_avg(), 0);
    // vctr (10, 20) at scale 0, cntr, jmpl 0 (ends).
    words(0, {0x0014, 0xE00A, 0x8000, 0xE000, 0x0005, 0x0005});
    go();
    auto l = list();
    // The words after the jump form another vector, so a list that ran on past it would have a
    // third point.
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].x, 520 * U) << "the centre";
    EXPECT_EQ(l[0].y, 510 * U);
    // The top three bits of 0xE00A are 7, and doubled they give the brightness 0xE. The result is
    // 0xE0 | 0x1F = 255.
    EXPECT_EQ(l[0].intensity, (0xE << 4) | 0x1F);
    EXPECT_EQ(l[1].intensity, 0) << "cntr";
    // scal 0 (binary scale 0: 255 << 16 >> 8), stat colour 5 intensity 3,
    // vctr (-4, 2) with z = 2 taking the stat's intensity, then jsrl 0.
    avgdvg_clear_busy(0);
    words(0, {0x7000, 0x6035, 0x0002, 0x3FFC, 0xA000});
    go();
    l = list();
    ASSERT_EQ(l.size(), 1u);
    // One step at this scale is 255 << 8 = 65280, slightly less than U, so -4 moves the beam by
    // about 3.98 units.
    EXPECT_EQ(l[0].x, 520 * U + (-4) * (255 << 8));
    EXPECT_EQ(l[0].y, 510 * U - 2 * (255 << 8));
    EXPECT_EQ(l[0].col, 5);
    // 0x3FFC has 1 in its top three bits, which gives z = 2, the value that stands for the stat's
    // intensity: 0x30 | 0x1F = 63.
    EXPECT_EQ(l[0].intensity, (3 << 4) | 0x1F);
}

TEST_F(Avgdvg, ZeroedMemoryKeepsThePreviousList) {
    ASSERT_EQ(avgdvg_video_start_avg(), 0);
    words(0, {0x7000, 0x8000, 0x2000});
    go();
    ASSERT_EQ(list().size(), 1u);
    avgdvg_clear_busy(0);
    // Two zero words at the start count as memory not yet filled, so the run is refused before the
    // old point is dropped.
    words(0, {0, 0});
    go();
    EXPECT_EQ(list().size(), 1u);
    EXPECT_EQ(log_lines_with("VGO with zeroed vector memory"), 1);
}

TEST_F(Avgdvg, TypeVariants) {
    // Battle Zone: before any stat, vectors above y = 80 take entry 4, the
    // rest entry 2; a stat with colour 0 keeps entry 2 and clips from 80.
    set_visible(0, 580, 0, 400);
    ASSERT_EQ(avgdvg_video_start_bzone(), 0);
    // scal; vctr (0, 0) at the centre (y 200: below 80) then dy 150 upwards,
    // stat colour 0, vctr, halt.
    words(0, {0x7000, 0x0000, 0xE000, 0x1FFF & 500, 0xE000, 0x6000, 0x0000, 0xE000, 0x2000});
    go();
    auto l = list();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].col, 2) << "y 200";
    // The second vector has dy 500, about 498 units at this scale, so y goes from 200 to about
    // -298, well past the line at 80.
    EXPECT_EQ(l[1].col, 4) << "above y 80";
    EXPECT_EQ(l[2].status, VECTOR_CLIP);
    EXPECT_EQ(l[2].y, 80 * U);
    // The beam is still far above 80, but after the stat the height no longer chooses the colour.
    EXPECT_EQ(l[3].col, 2);
    avgdvg_video_stop_avg();

    // Star Wars: high byte first; stat intensity 255 with z = 14 caps at 255.
    ASSERT_EQ(avgdvg_video_start_starwars(), 0);
    // The stat word 0x66FF carries colour 6 and intensity 0xFF.
    words(0, {0x7000, 0x66FF, 0x0001, 0xE001, 0x2000}, true);
    avgdvg_clear_busy(0);
    go();
    l = list();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].intensity, 255);
    EXPECT_EQ(l[0].col, 6);
    avgdvg_video_stop_avg();

    // Quantum: 12-bit components, bit 12 ignored.
    ASSERT_EQ(avgdvg_video_start_quantum(), 0);
    // As a 13-bit number 0x1001 would be -4095. With bit 12 ignored it is 1, so the point is one
    // step right of and above the centre (290, 200).
    words(0, {0x7000, 0x1001, 0x1001, 0x2000});
    avgdvg_clear_busy(0);
    go();
    l = list();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].x, 290 * U + (255 << 8));
    EXPECT_EQ(l[0].y, 200 * U - (255 << 8));
}

TEST_F(Avgdvg, MajorHavocClipToggleAndGuardWord) {
    // The fixture's region of 0x10000 bytes is too small for this type. Replacing it leaves mem
    // and vectorram dangling, so both are set again before the start.
    memory_region_free_all();
    ASSERT_EQ(memory_region_create(MEMREGION_CPU1, 0x21000), 0);
    mem = memory_region_base(MEMREGION_CPU1);
    vectorram = mem + 0x4000;
    set_visible(0, 300, 0, 260);
    ASSERT_EQ(avgdvg_video_start_mhavoc(), 0);
    // Each scal here has bit 11 set, which switches between the full clip and the one from y 72,
    // so three of them give 0, 72 and 0.
    words(0, {0x7800, 0x7800, 0x7800, 0x2000});
    go();
    auto l = list();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].y, 0) << "the full clip first";
    EXPECT_EQ(l[1].y, 72 * U);
    EXPECT_EQ(l[2].y, 0);
    avgdvg_clear_busy(0);
    words(0, {0xAFE2, 0x2000});
    go();
    // The first word 0xAFE2 stops the run before it begins, so the three clip entries of the last
    // run remain.
    EXPECT_EQ(list().size(), 3u) << "no new list";
}

TEST_F(Avgdvg, PalettesAndColourRam) {
    struct Case {
        int type, pen, r, g, b;
    };
    for (const Case c : {Case{1, 72, 127, 127, 127}, Case{2, 8, 0, 1, 1}, Case{4, 195, 111, 55, 0},
                         Case{4, 254, 0, 255, 127}, Case{6, 136, 0, 254, 254}, Case{4, 5, 255, 0, 255}}) {
        SCOPED_TRACE(c.pen);
        uint8_t pal[768] = {};
        avgdvg_palette_setup(c.type, pal);
        EXPECT_EQ(pal[3 * c.pen], c.r);
        EXPECT_EQ(pal[3 * c.pen + 1], c.g);
        EXPECT_EQ(pal[3 * c.pen + 2], c.b);
    }
    uint8_t pal[768] = {};
    avgdvg_palette_setup(1, pal);
    EXPECT_EQ(avgdvg_colorram(1), 7);
    avgdvg_palette_setup(6, pal);
    EXPECT_EQ(avgdvg_colorram(1), 3) << "without the overlay picture";
    errorlog_clear_captured();
    avgdvg_palette_setup(7, pal);
    EXPECT_EQ(log_lines_with("Wrong palette type in avgdvg.c"), 1);
    EXPECT_EQ(avgdvg_colorram(9), 1) << "entries AND 7";

    tempest_colorram_w(3, 0x14);  // 4 -> 6
    EXPECT_EQ(avgdvg_colorram(3), 6);
    mhavoc_colorram_w(16 + 2, 0x0B);  // offsets 16-31 reach entries 0-15
    EXPECT_EQ(avgdvg_colorram(2), 0);
    // Each entry takes two offsets here, so offset 11 is the second one of entry 5.
    quantum_colorram_w(2 * 5 + 1, 0x03);
    EXPECT_EQ(avgdvg_colorram(5), 1);
}

TEST_F(Avgdvg, OverlayPalettesWithAndWithoutTheirPictures) {
    core_options.artwork_enabled = 1;
    // The left half is red and the right half blue, so the picture needs two pens, in that order.
    const std::vector<uint8_t> png =
        vt::make_palette_png(40, 30, {{255, 0, 0}, {0, 0, 255}}, [](int x, int) { return x < 20 ? 0 : 1; });
    struct Case {
        int type;
        const char* game;
        const char* file;
        int first_pen;
    };
    for (const Case c : {Case{6, "astdelux", "astdelux.png", 32}, Case{3, "bzone", "bzone.png", 48}}) {
        for (bool with : {false, true}) {
            SCOPED_TRACE(std::string(c.game) + (with ? " with" : " without"));
            vt::ArtworkRoot root(c.game, with ? std::vector<std::pair<std::string, std::vector<uint8_t>>>{{c.file, png}}
                                               : std::vector<std::pair<std::string, std::vector<uint8_t>>>{});
            game.name = c.game;
            uint8_t pal[768] = {};
            avgdvg_palette_setup(c.type, pal);
            ASSERT_EQ(avgdvg_overlay() != nullptr, with);
            const uint8_t* first = pal + 3 * c.first_pen;
            EXPECT_EQ(first[0], with ? 255 : 0) << "the picture's red from its first pen";
            // Index 5 is 3 + 2, the blue of the pen after the first.
            EXPECT_EQ(first[5], with ? 255 : (c.type == 6 ? 50 : 0)) << "its blue next";
            if (c.type == 6) {
                EXPECT_EQ(avgdvg_colorram(1), 3);
                EXPECT_EQ(pal[3 * 24], with ? 80 : 0) << "red of pens 24-31 with the picture";
                EXPECT_EQ(pal[3 * 136 + 1], with ? 0 : 254) << "the plain ramp without";
            }
            if (with) {
                // The picture is loaded by the palette set-up, and the start must succeed before
                // the stop can be seen to release it.
                ASSERT_EQ(c.type == 6 ? avgdvg_video_start_dvg() : avgdvg_video_start_bzone(), 0);
                avgdvg_video_stop_dvg();
                EXPECT_EQ(avgdvg_overlay(), nullptr) << "released at stop";
            }
        }
    }
    game.name = nullptr;
}

}  // namespace
