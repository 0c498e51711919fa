// The Phoenix and Pleiads boards end to end: the two layers, scroll, bank and
// palette bits, the vertical blank polling loop, inputs, sound through the
// machine, the ROM lists and the entries without one.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "boardsound/phoenix.h"
#include "boardsound/pleiads.h"
#include "boardvideo/phoenix.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/inptport_templates.h"
#include "drivers/phoenix.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/phoenix_scenes.h"
#include "support/probes.h"

namespace {

using namespace vt;

// The options are taken by value, so setting the frame count leaves the caller's copy alone; a
// count put into ro is overwritten. The result is checked with EXPECT because ASSERT cannot be
// used in a function that returns a value.
RunResult run_phoenix(const PhoenixScene& s, int frames = 12, RunOptions ro = {}, const char* game = "phoenix") {
    ro.frames = frames;
    RunResult r = run_game(game, phoenix_images(game_list[find_game(game)], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// What the standard pattern shows at (x, y) with nothing else in front.
uint32_t background(const std::vector<uint8_t>& page, int x, int y, int scroll, int palette = 0) {
    // The background wraps after 256 pixels. For x = 250, y = 20 and scroll 13, 263 & 255 gives 7:
    // column 0, pixel 7. Row 2 then puts the code at 0x800 + 64 = 0x840, and the pen is taken at
    // (7, 4) within the cell.
    const int sx = (x + scroll) & 255;
    const int code = page[static_cast<size_t>(0x800 + 32 * (y / 8) + sx / 8)];
    return phoenix_cell_rgb(0, palette, code, phoenix_char_pen(code, sx & 7, y & 7));
}

// Checks every third pixel of the visible area against `want`.
template <typename F>
int count_wrong(const RunResult& r, F want) {
    // The step of 3 shares no factor with the cell size of 8, so over the picture the samples fall
    // on every pixel column and row of a cell while only about a ninth of the pixels are compared.
    return picture_differences(r, {0, 248, 3, 0, 208, 3}, want, "picture");
}

TEST(PhoenixScreen, LayersScrollAndForegroundColumnZeroIsOpaque) {
    // 13 moves the background by a cell and a part of one, and 200 makes it wrap from x = 56 on.
    // The foreground tests below do not use the scroll: column 0 and the marker in column 5 have
    // to stay where they are.
    for (int scroll : {0, 13, 200}) {
        PhoenixScene s;
        s.scroll = static_cast<uint8_t>(scroll);
        RunResult r = run_phoenix(s);
        const std::vector<uint8_t> a = phoenix_standard_page(false);
        EXPECT_EQ(count_wrong(r,
                              [&](int x, int y) {
                                  if (x < 8) return phoenix_cell_rgb(1, 0, 0, 0);  // opaque pen 0
                                  if (x / 8 == 5) return phoenix_cell_rgb(1, 0, 0x62, 2);
                                  return background(a, x, y, scroll);
                              }),
                  0)
            << "scroll " << scroll;
    }
}

TEST(PhoenixScreen, BankAndPaletteBitsRepaintOnlyOnAChange) {
    // The program leaves bank 1 and palette bank 1 selected.
    PhoenixScene s;
    // Bit 0 selects the page and bit 1 the palette bank. The write of 0x02 in frame 14 therefore
    // changes the page alone, and the final picture is page A still in palette 1.
    s.videoreg = 0x03;
    std::vector<int> repainted(21, -1);  // by emulated frame
    RunOptions ro;
    ro.on_frame = [&] {
        const int frame = current_frame_number();
        if (frame < 1 || frame > 20) return;
        // The counter is read before either write below, so the effect of a write made in one
        // frame is found in the next frame's entry: 12 shows in 13, and 14 in 15.
        repainted[static_cast<size_t>(frame)] = phoenix_cells_repainted;
        // The program has set up by frame 10.
        if (frame == 12) phoenix_videoreg_w(0, 0x03);  // the same bits again
        if (frame == 14) phoenix_videoreg_w(0, 0x02);    // back to page A
    };
    RunResult r = run_phoenix(s, 20, ro);
    EXPECT_EQ(repainted[13], 0) << "same bank and palette bits";
    // 832 is 26 rows of 32 cells. The 0 in the following frame shows that the repaint happens once
    // and not for as long as the page stays selected.
    EXPECT_EQ(repainted[15], 832) << "bank flip repaints every background cell";
    EXPECT_EQ(repainted[16], 0);
    const std::vector<uint8_t> a = phoenix_standard_page(false);
    EXPECT_EQ(count_wrong(r, [&](int x, int y) {
                  if (x < 8) return phoenix_cell_rgb(1, 1, 0, 0);
                  if (x / 8 == 5) return phoenix_cell_rgb(1, 1, 0x62, 2);
                  return background(a, x, y, 0, 1);
              }),
              0);
    // If both palettes gave the same colour, the picture check above could pass with the wrong
    // palette bank selected.
    EXPECT_NE(phoenix_cell_rgb(0, 1, 0x21, 1), phoenix_cell_rgb(0, 0, 0x21, 1)) << "the palettes differ";

    PhoenixScene sb;
    sb.videoreg = 0x01;
    RunResult rb = run_phoenix(sb);
    const std::vector<uint8_t> b = phoenix_standard_page(true);
    EXPECT_EQ(count_wrong(rb, [&](int x, int y) {
                  if (x < 8) return phoenix_cell_rgb(1, 0, 0, 0);
                  if (x / 8 == 5) return phoenix_cell_rgb(1, 0, 0x62, 2);
                  return background(b, x, y, 0);
              }),
              0);
}

TEST(PhoenixScreen, UnshownOffsetsAreStoredButNeverDrawn) {
    PhoenixScene plain;
    PhoenixScene extra;
    extra.page_a = phoenix_standard_page(false);
    // The 832 shown foreground cells end at 0x33F and the background starts at 0x800, so these
    // bytes lie between them. The last one written is 0x344 + 7 * 173 = 0x7FF, so the two offsets
    // read back below are the first and the last of the series.
    for (size_t o = 0x344; o < 0x800; o += 7) extra.page_a[o] = 0x13;
    std::vector<uint8_t> back;
    RunOptions ro;
    ro.on_frame = [&] { back = {static_cast<uint8_t>(phoenix_videoram_r(0x344)), static_cast<uint8_t>(phoenix_videoram_r(0x7FF))}; };
    RunResult a = run_phoenix(plain);
    RunResult b = run_phoenix(extra, 12, ro);
    EXPECT_EQ(back, (std::vector<uint8_t>{0x13, extra.page_a[0x7FF]}));
    // The plain scene shows the standard page too, so the bytes added in the gap are the only
    // difference between the two runs.
    EXPECT_EQ(a.pixels, b.pixels);
}

TEST(PhoenixScreen, GoldenPictures) {
    for (const char* game : {"phoenix", "pleiads"}) {
        PhoenixScene s;
        s.scroll = 37;
        s.page_a = phoenix_standard_page(false);
        for (int i = 0; i < 832; i += 9) s.page_a[static_cast<size_t>(i)] = 0x10;          // foreground markers
        // The codes are the low byte of the cell index, so cell 260, at 0x904, gets code 4. With
        // the step of 13 the changed cells are spread over all rows and columns instead of forming
        // a stripe.
        for (int i = 0; i < 832; i += 13) s.page_a[static_cast<size_t>(0x800 + i)] = static_cast<uint8_t>(i);
        RunOptions ro;
        ro.png_device_path = "\\phoenix.png";
        RunResult r = run_phoenix(s, 14, ro, game);
        ASSERT_FALSE(r.png.empty()) << r.output;
        EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/" + game + "_golden.png"), "");
    }
}

TEST(PhoenixBoard, VblankPollsCountFramesAndInputsReachThePage) {
    PhoenixScene s;
    std::vector<int> counts(41, -1);  // by emulated frame
    int port0 = -1, pressed = -1;
    RunOptions ro;
    // The two presses do not overlap, so the combined value 0x41 expected at the end is only
    // possible if the program collects pressed bits over time instead of keeping the latest
    // reading.
    ro.keys = {{15, VK_COIN1, true}, {18, VK_COIN1, false}, {20, VK_LEFT, true}, {24, VK_LEFT, false}};
    ro.on_frame = [&] {
        const int frame = current_frame_number();
        if (frame < 1 || frame > 40) return;
        // The program counts in two bytes, low byte first. They are put together before the
        // comparison, as the low byte alone would appear to fall by 255 whenever it wraps.
        counts[static_cast<size_t>(frame)] = (static_cast<int>(phoenix_videoram_r(PHOENIX_COUNT) | phoenix_videoram_r(PHOENIX_COUNT + 1) << 8));
        port0 = static_cast<int>(phoenix_videoram_r(PHOENIX_PORT0));
        pressed = static_cast<int>(phoenix_videoram_r(PHOENIX_PRESSED));
    };
    RunResult r = run_phoenix(s, 40, ro);
    EXPECT_EQ(r.frames_run, 40);
    // Once the program has copied its pages, one count per frame.
    for (size_t f = 11; f < 40; f++) EXPECT_EQ(counts[f] - counts[f - 1], 1) << "frame " << f;
    // Active low: coin 1 (bit 0) and left (bit 6) were seen, all released now.
    EXPECT_EQ(pressed, 0x41);
    EXPECT_EQ(port0, 0xFF);
}

TEST(PhoenixBoard, SoundLatchesReachTheCircuitsAndPlay) {
    PhoenixScene s;
    s.sound_a = 0x04;  // tone 1 on, noise envelopes at rest
    s.sound_b = 0x06;
    RunResult r = run_phoenix(s, 20);
    EXPECT_EQ(phoenix_sound_state().control_a, 0x04);
    EXPECT_EQ(phoenix_sound_state().control_b, 0x06);
    ASSERT_GT(r.pcm.size(), 2000u);
    int changes = 0;
    // Counting samples that differ from the one before rules out silence and also a constant
    // level, which a check for nonzero samples would accept.
    for (size_t i = 1; i < r.pcm.size(); i++) changes += r.pcm[i] != r.pcm[i - 1];
    EXPECT_GT(changes, 200);

    PhoenixScene p;
    p.sound_a = 0x24;
    p.sound_b = 0x25;
    // On this board one write serves both picture and sound: the video register value also arrives
    // in latch C, which is checked below.
    p.videoreg = 0x20;  // latch C: C5 charges
    RunResult q = run_phoenix(p, 20, {}, "pleiads");
    EXPECT_EQ(pleiads_sound_state().latch_a, 0x24);
    EXPECT_EQ(pleiads_sound_state().latch_c, 0x20);
    changes = 0;
    for (size_t i = 1; i < q.pcm.size(); i++) changes += q.pcm[i] != q.pcm[i - 1];
    EXPECT_GT(changes, 200);
}

TEST(PhoenixFamily, RomListsAreCheckedAndAMissingFileRefusesTheStart) {
    PhoenixScene s;
    RunResult r = run_phoenix(s, 3);
    // The synthetic images cannot match the listed checksums, and run_phoenix still expects a
    // result of 0. A wrong checksum is thus only reported, whereas a missing file stops the start.
    EXPECT_NE(r.output.find("ic45         WRONG CRC (expected: 9f68086b found: "), std::string::npos) << r.output;
    EXPECT_EQ(missing_file_problem("pleiads", phoenix_images(game_list[find_game("pleiads")], s), "ic24.bin"), "");
}

TEST(PhoenixFamily, EntriesWithoutARomListRefuseToStart) {
    for (const char* name : {"phoenixa", "phoenixt", "phoenix3", "phoenixc", "pleiadbl", "pleiadce"})
        EXPECT_EQ(refusal_problem(name), "") << name;
}

TEST(PhoenixFamily, InputListsAreSound) {
    const InputPortTemplate* lists[] = {input_ports_phoenix, input_ports_phoenixa, input_ports_phoenixt,
                                        input_ports_phoenix3, input_ports_pleiads};
    for (const InputPortTemplate* l : lists) EXPECT_EQ(input_list_problem(l), "");
    // The checker finds a doubled bit and a default outside its settings.
    using namespace port_templates;
    // Masks 0x01 and 0x03 both claim bit 0 of the same port. In the second list the default is 2
    // while the choices are 0 and 1. Without these two cases a checker that accepted everything
    // would pass the loop above.
    const InputPortTemplate doubled[] = {PORT_START, bit(0x01, 0, IPT_COIN1), bit(0x03, 0, IPT_START1), LIST_END};
    const InputPortTemplate stray[] = {PORT_START, label(0x03, 0x02, "Lives"), choice(0, "3"), choice(1, "4"),
                                       LIST_END};
    EXPECT_NE(input_list_problem(doubled), "");
    EXPECT_NE(input_list_problem(stray), "");
}

}  // namespace
