// The Ajax board end to end: the address decoder's reads (the seeded random
// bytes, the input ports, the unknown selectors), its FIRQ to the video CPU
// gated by that CPU's latch, both CPUs' ROM banks with those past the region,
// the sprite priorities left undrawn by the layer-order flag, and the golden
// picture.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/k051316.h"
#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/romload.h"
#include "drivers/ajax.h"
#include "konamicpu_test_util.h"
#include "support/golden.h"

namespace {

using namespace vt;
using namespace konamicpu_test;

constexpr uint16_t R = AJAX_RAM, V = AJAX_VIDEO_RAM;
constexpr uint16_t SPRITES = 0xD000;  // + 0x3C00 wraps to the 051960's RAM at 0x0C00

RunResult run_ajax(const KonamiCpuScene& s, int frames = 3, RunOptions ro = {}) {
    ajax_reset_for_tests();
    reset_chips();
    K051316_reset_for_tests();
    ro.frames = frames;
    RunResult r = run_game("ajax", ajax_images(s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(Ajax, DecoderReadsRandomBytesPortsAndZeroForUnknownSelectors) {
    KonamiCpuScene s;
    const uint16_t reads[] = {0x0000, 0x0000, 0x003F, 0x0000, 0x01C0, 0x0100, 0x0180, 0x0181, 0x0182,
                              0x0183, 0x0040, 0x0080, 0x00C0, 0x0140};
    for (size_t i = 0; i < std::size(reads); i++)
        s.steps.push_back(konami_copy(reads[i], static_cast<uint16_t>(R + 0x20 + i)));
    RunOptions ro;
    // Distinct values on every port: switches 0-2, then the player ports.
    ro.dips = {{0, 0xFF, 0xF1}, {1, 0xFF, 0x92}, {2, 0x0F, 0x03}, {3, 0x01, 0x00}, {4, 0x02, 0x00}, {5, 0x04, 0x00}};
    errorlog_capture(true);
    errorlog_clear_captured();
    RunResult r = run_ajax(s, 2, ro);
    errorlog_capture(false);
    int told = 0;  // selectors 1, 2, 3 and 5, each read once
    for (const std::string& line : errorlog_captured()) told += line.find("read from an unknown address") != std::string::npos;
    EXPECT_EQ(told, 4);
    RunResult again = run_ajax(s, 2, ro);
    std::vector<int> random;
    for (int i = 0; i < 4; i++) random.push_back(r.cpu_mem(0, R + 0x20 + i));
    EXPECT_FALSE(random[0] == random[1] && random[1] == random[2] && random[2] == random[3]);
    for (int i = 0; i < 4; i++) EXPECT_EQ(again.cpu_mem(0, R + 0x20 + i), random[static_cast<size_t>(i)]);
    const int expected[] = {0xF3, 0xFB, 0xFE, 0xFD, 0xF1, 0x92, 0, 0, 0, 0};
    for (int i = 0; i < 10; i++) EXPECT_EQ(r.cpu_mem(0, R + 0x24 + i), expected[i]) << i;
}

TEST(Ajax, OffsetZeroFirqsTheVideoCpuOnlyWhileItsLatchBit4IsSet) {
    for (const uint8_t latch : {0x10, 0x00}) {
        KonamiCpuScene s;
        s.video_steps = {konami_write(0x1800, latch)};
        s.late = {konami_write(0x0000, 0x00), konami_write(0x0001, 0x00)};
        RunResult r = run_ajax(s, 5);
        ASSERT_GE(word(r, R), 3);
        EXPECT_EQ(r.cpu_mem(1, V + 2) << 8 | r.cpu_mem(1, V + 3), latch ? 1 : 0) << int(latch);
    }
}

TEST(Ajax, DecoderOffsets1To3FKickTheWatchdogAndOffset0DoesNot) {
    for (const auto& [offset, kicks] : {std::pair{0x0000, false}, {0x0001, true}, {0x003F, true}}) {
        KonamiCpuScene s;
        s.steps = {konami_write(static_cast<uint16_t>(offset), 0x00)};
        int counter = -1;
        RunOptions ro;
        ro.on_frame = [&] {
            if (current_frame_number() >= 1) counter = watchdog_counter;  // after the reset's -1
        };
        run_ajax(s, 2, ro);
        EXPECT_EQ(counter > 0, kicks) << offset << " " << counter;
    }
}

TEST(Ajax, BanksOfBothCpusAndThosePastTheRegion) {
    KonamiCpuScene s;
    s.steps = {konami_write(0x00C0, 0x80), konami_copy(0x6000, R + 0x20),   // 0x10000
               konami_write(0x00C0, 0x07), konami_copy(0x6000, R + 0x21),   // 0x26000
               konami_write(0x00C0, 0x00), konami_copy(0x6000, R + 0x22)};  // 0x18000
    s.video_steps = {konami_write(0x1800, 0x18), konami_copy(0x8000, V + 0x20),   // 0x20000
                     konami_write(0x1800, 0x19), konami_copy(0x8000, V + 0x21),   // past the region
                     konami_write(0x1800, 0x11), konami_copy(0x8000, V + 0x22)};
    RunResult r = run_ajax(s, 2);
    EXPECT_EQ(r.cpu_mem(0, R + 0x20), 0xB0);
    EXPECT_EQ(r.cpu_mem(0, R + 0x21), 0xBB);
    EXPECT_EQ(r.cpu_mem(0, R + 0x22), 0xB4);
    EXPECT_EQ(r.cpu_mem(1, V + 0x20), 0xB8);
    EXPECT_EQ(r.cpu_mem(1, V + 0x21), 0xFF);
    EXPECT_EQ(r.cpu_mem(1, V + 0x22), 0xB1);
}

TEST(Ajax, PriorityFlagHidesPriority1SpritesAndItsAbsencePriority5) {
    struct Case {
        bool flag;
        bool first_shows, second_shows;
    };
    for (const Case& c : {Case{false, true, false}, Case{true, false, true}}) {
        KonamiCpuScene s;
        add(s.steps, k051960_entry(SPRITES, 0, {0x80, 0x00, 9, 0x11, 0x00, 178, 0x00, 196}));   // priority 1
        add(s.steps, k051960_entry(SPRITES, 1, {0x81, 0x00, 10, 0x52, 0x00, 178, 0x00, 240}));  // priority 5
        if (c.flag) s.steps.push_back(konami_write(0x00C0, 0x88));
        RunResult r = run_ajax(s);
        const uint32_t back = konamicpu_colour_rgb(32 * 16);  // layer B's pen 0, drawn opaque
        EXPECT_EQ(r.rgb(204, 84), c.first_shows ? body(17, 9) : back) << c.flag;
        EXPECT_EQ(r.rgb(248, 84), c.second_shows ? body(18, 10) : back) << c.flag;
    }
}

// One source pixel a screen pixel from the map's origin: the source lies
// 89 columns right of and 16 rows below the screen's, in game coordinates,
// whatever the turned monitor does with them.
TEST(Ajax, ZoomLayerProbesLandWhereTheMappingPutsThemOnTheTurnedScreen) {
    KonamiCpuScene s;
    s.video_steps = {konami_write(0x0802, 0x08), konami_write(0x080A, 0x08),  // both increments 1.0
                     konami_write(0x0000 + 5 * 32 + 10, 5), konami_write(0x0400 + 5 * 32 + 10, 0x08),
                     konami_write(0x0000 + 12 * 32 + 3, 9)};
    RunResult r = run_ajax(s);
    ASSERT_EQ(r.orientation & 4u, 4u);  // stored turned
    const uint32_t back = konamicpu_colour_rgb(32 * 16);
    // Tile 5 of colour code 7 at source (160, 80): screen x 249-264, y 96-111.
    EXPECT_EQ(r.rgb(250, 97), konamicpu_colour_rgb(7 * 128 + 15));
    EXPECT_EQ(r.rgb(258, 104), konamicpu_colour_rgb(7 * 128 + 6));
    EXPECT_EQ(r.rgb(264, 111), konamicpu_colour_rgb(7 * 128 + 6));
    EXPECT_EQ(r.rgb(248, 104), back);
    EXPECT_EQ(r.rgb(265, 104), back);
    EXPECT_EQ(r.rgb(258, 95), back);
    // Tile 9 of colour code 6 at source (48, 192): screen x 137-152, y 208-223.
    EXPECT_EQ(r.rgb(145, 215), konamicpu_colour_rgb(6 * 128 + 10));
    EXPECT_EQ(r.rgb(136, 215), back);
}

TEST(Ajax, GoldenPicture) {
    KonamiCpuScene s;
    for (int row = 2; row < 30; row += 3)
        for (int col = 14; col < 50; col += 4)
            add(s.video_steps, k052109_cell(0x4000, (row + col) % 3, col, row,
                                            static_cast<uint8_t>(1 + (row * 7 + col) % 40),
                                            static_cast<uint8_t>(((row + col) % 4) << 4)));
    for (int e = 0; e < 8; e++)
        add(s.steps, k051960_entry(SPRITES, e, {static_cast<uint8_t>(0x80 | e), static_cast<uint8_t>((e % 3) << 5),
                                                static_cast<uint8_t>(20 + e), static_cast<uint8_t>((e * 0x13) & 0x4F),
                                                0x00, static_cast<uint8_t>(120 + 9 * e), 0x00,
                                                static_cast<uint8_t>(140 + 12 * e)}));
    RunOptions ro;
    ro.png_device_path = "\\ajax.png";
    RunResult r = run_ajax(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/ajax_golden.png"), "");
}

}  // namespace
