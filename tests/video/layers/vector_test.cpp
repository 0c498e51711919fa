// The vector engine: list rules, line drawing with and without antialiasing,
// beam width, merging and translucency, flicker, erasing and the marking of
// unchanged vectors.
#include "video/vector.h"

#include "core/errorlog.h"
#include "core/random.h"
#include "layers_fixture.h"

namespace vector_test {

namespace {

// Colours: 0 black, 1 red, 2 green, 3 yellow, 4-6 darker reds, 7 white.
const uint8_t PALETTE[] = {0, 0, 0, 255, 0, 0, 0, 255, 0, 255, 255, 0, 64, 0, 0, 128, 0, 0, 192, 0, 0, 255, 255, 255};
constexpr int COLORS = 8;

class VectorTest : public LayersTest {
protected:
    uint16_t pens[COLORS];
    void SetUp() override {
        LayersTest::SetUp();
        ASSERT_EQ(host_colors_allocate(COLORS, PALETTE, pens, 0), 0);
        Machine->pens = pens;
        drv.total_colors = COLORS;
        core_options = CoreOptions{};
        start_screen(256, 256);
        // A visible span of 256 makes generator units (16.16) equal pixels.
        drv.visible_area = ClipRect{0, 256, 0, 256};
        vector_set_fraction_bits(16);
        vector_set_gamma(1.0f);
        vector_set_intensity_correction(1.0f);
        errorlog_capture(true);
        errorlog_clear_captured();
    }
    void TearDown() override {
        vector_engine_stop();
        errorlog_capture(false);
        vector_set_gamma(1.2f);
        vector_set_intensity_correction(1.5f);
        Machine->pens = nullptr;
        LayersTest::TearDown();
    }
    void start() {
        ASSERT_EQ(vector_engine_start(), 0);
        fill_screen(pens[0]);
    }
    static void point(int x, int y, int color, int intensity) {
        vector_list_append_point(x << 16, y << 16, color, intensity);
    }
    // The colour index at a pixel (the pens are 255 - colour).
    int color_at(int x, int y) {
        const uint32_t p = pixel_read_current(screen, x, y);
        for (int i = 0; i < COLORS; i++)
            if (pens[i] == p) return i;
        return -1;
    }
    int lit_pixels() {
        int n = 0;
        for (int y = 0; y < 256; y++)
            for (int x = 0; x < 256; x++) n += color_at(x, y) != 0;
        return n;
    }
};

TEST_F(VectorTest, ListOverflowKeeps4999Entries) {
    start();
    vector_start_new_list();
    for (int i = 0; i < 4999; i++) point(1, 1, 1, 255);
    EXPECT_TRUE(errorlog_captured().empty());
    point(1, 1, 1, 255);
    int n = 0;
    vector_current_list(&n);
    EXPECT_EQ(n, 4999);
    ASSERT_FALSE(errorlog_captured().empty());
    EXPECT_NE(errorlog_captured().back().find("*** Warning! Vector list overflow!"), std::string::npos);
}

TEST_F(VectorTest, IntensityCorrectionAndSeededFlicker) {
    vector_set_intensity_correction(1.5f);
    start();
    vector_start_new_list();
    for (int i : {0, 10, 100, 170, 255}) point(0, 0, 1, i);
    const VectorPoint* l = vector_current_list(nullptr);
    const int want[] = {0, 15, 150, 255, 255};
    for (int i = 0; i < 5; i++) EXPECT_EQ(l[i].intensity, want[i]);

    // Flicker draws from the seeded generator: the same seed gives the same list.
    core_options.vector_flicker = 254;
    start();
    std::vector<int> runs[2];
    for (int run = 0; run < 2; run++) {
        vorn_random_seed(1234);
        vector_start_new_list();
        for (int i = 0; i < 50; i++) point(0, 0, 1, 100);
        l = vector_current_list(nullptr);
        for (int i = 0; i < 50; i++) runs[run].push_back(l[i].intensity);
    }
    EXPECT_EQ(runs[0], runs[1]);
    int varied = 0;
    for (int v : runs[0]) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 255);
        varied += v != 150;
    }
    EXPECT_GT(varied, 25);
}

TEST_F(VectorTest, PlainLinesMovesAndClips) {
    start();
    vector_start_new_list();
    point(0, 0, 1, 0);     // move only
    point(10, 0, 1, 255);  // 11 pixels
    point(20, 5, 2, 0);    // move
    point(20, 9, 2, 255);  // 5 pixels from the moved position
    vector_render_list(screen);
    EXPECT_EQ(lit_pixels(), 16);
    for (int x = 0; x <= 10; x++) EXPECT_EQ(color_at(x, 0), 1) << x;
    for (int y = 5; y <= 9; y++) EXPECT_EQ(color_at(20, y), 2);

    // A clip limits what follows; a bad clip selects the whole bitmap again.
    vector_start_new_list();
    vector_list_append_clip(5 << 16, 0, 8 << 16, 10 << 16);
    point(0, 3, 1, 0);
    point(20, 3, 1, 255);
    vector_list_append_clip(9 << 16, 0, 9 << 16, 10 << 16);
    point(0, 4, 1, 0);
    point(20, 4, 1, 255);
    vector_render_list(screen);
    // The previous frame's pixels were erased.
    EXPECT_EQ(color_at(0, 0), 0);
    EXPECT_EQ(color_at(20, 7), 0);
    int row3 = 0;
    for (int x = 0; x < 256; x++) row3 += color_at(x, 3) != 0;
    EXPECT_EQ(row3, 3);
    EXPECT_EQ(color_at(5, 3), 1);
    EXPECT_EQ(color_at(4, 3), 0);
    EXPECT_EQ(color_at(0, 4), 1);
    EXPECT_EQ(color_at(20, 4), 1);
    bool logged = false;
    for (const auto& line : errorlog_captured()) logged |= line.find("Error in clipping parameters.") != std::string::npos;
    EXPECT_TRUE(logged);
}

// A board's beam can be anywhere an int reaches (random code drives it): a
// line out to the ends of the range is drawn up to the screen's edge, with
// and without antialiasing.
TEST_F(VectorTest, LinesToTheEndsOfTheIntRangeReachTheEdge) {
    for (int antialias : {0, 1}) {
        SCOPED_TRACE(antialias);
        core_options.vector_antialias = antialias;
        start();
        vector_start_new_list();
        point(100, 40, 7, 0);
        vector_list_append_point(INT32_MAX, 40 << 16, 7, 255);
        point(100, 80, 7, 0);
        vector_list_append_point(INT32_MIN, 80 << 16, 7, 255);
        point(60, 100, 7, 0);
        vector_list_append_point(60 << 16, INT32_MAX, 7, 255);
        vector_render_list(screen);
        for (int x : {100, 200, 255}) EXPECT_EQ(color_at(x, 40), 7) << x;
        for (int x : {0, 50, 100}) EXPECT_EQ(color_at(x, 80), 7) << x;
        for (int y : {100, 200, 255}) EXPECT_EQ(color_at(60, y), 7) << y;
        vector_engine_stop();
    }
}

TEST_F(VectorTest, MergingBrightestOrTranslucent) {
    for (int translucent : {0, 1}) {
        core_options.vector_translucency = translucent;
        start();
        vector_start_new_list();
        point(0, 10, 4, 0);
        point(10, 10, 4, 255);  // red 64
        point(5, 5, 5, 0);
        point(5, 15, 5, 255);   // red 128 across it
        point(0, 20, 1, 0);
        point(10, 20, 1, 255);
        point(0, 20, 1, 255);   // red over red
        vector_render_list(screen);
        EXPECT_EQ(color_at(5, 10), translucent ? 6 : 5) << translucent;  // red 192, or the brighter red 128
        EXPECT_EQ(color_at(3, 20), 1);
        vector_engine_stop();
    }
}

TEST_F(VectorTest, AntialiasedBeamWidth) {
    core_options.vector_antialias = 1;
    start();
    vector_start_new_list();
    point(10, 40, 7, 0);
    point(60, 40, 7, 255);
    vector_render_list(screen);
    // A one-pixel beam on whole pixels: one full row, nothing above or below.
    EXPECT_EQ(color_at(30, 40), 7);
    EXPECT_EQ(color_at(30, 39), 0);
    EXPECT_EQ(color_at(30, 41), 0);
    vector_engine_stop();

    core_options.vector_beam = 0x20000;  // two pixels wide, centred on the line
    start();
    vector_start_new_list();
    point(10, 40, 7, 0);
    point(60, 40, 7, 255);
    point(60, 100, 7, 0);
    point(100, 140, 7, 255);  // a diagonal is wider by its slope
    vector_render_list(screen);
    for (int y = 30; y < 50; y++) EXPECT_EQ(color_at(30, y), (y == 39 || y == 40) ? 7 : 0) << y;
    int diag = 0;
    for (int y = 100; y < 140; y++) diag += color_at(80, y) != 0;
    EXPECT_GE(diag, 3);
}

TEST_F(VectorTest, IdenticalFramesOnlyTheFirstEntryIsChanged) {
    start();
    for (int frame = 0; frame < 2; frame++) {
        vector_start_new_list();
        point(0, 0, 1, 0);
        point(10, 0, 1, 255);
        point(10, 10, 1, 255);
        point(0, 10, 2, 255);
        vector_render_list(screen);
    }
    int n = 0;
    const VectorPoint* l = vector_current_list(&n);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(l[0].status, VECTOR_DIRTY);
    for (int i = 1; i < 4; i++) EXPECT_EQ(l[i].status, VECTOR_CLEAN) << i;
    // Unchanged vectors are still drawn.
    EXPECT_EQ(color_at(10, 5), 1);
    EXPECT_EQ(color_at(5, 10), 2);
}

TEST_F(VectorTest, OrientationMirrorsThePicture) {
    set_orientation(ORIENTATION_FLIP_X);
    start_screen(256, 256);
    drv.visible_area = ClipRect{0, 256, 0, 256};
    start();
    vector_start_new_list();
    point(3, 7, 1, 0);
    point(3, 12, 1, 255);
    vector_render_list(screen);
    // Game coordinates come out unchanged through the flipped screen.
    for (int y = 7; y <= 12; y++) EXPECT_EQ(color_at(3, y), 1) << y;
    EXPECT_EQ(lit_pixels(), 6);
}

}  // namespace

}  // namespace vector_test
