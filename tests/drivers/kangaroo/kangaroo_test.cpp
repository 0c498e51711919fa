// The Kangaroo board end to end: writes through the plane mask, the blitter's
// two passes and widened mask, the layer order and colour register, the flip
// redraw, the sound CPU's AY, the golden picture and the four sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/kangaroo.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/kangaroo.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/kangaroo_scenes.h"
#include "support/probes.h"

namespace {

using namespace vt;

// Holds a finished run together with a copy of the board's own pixel bytes, so tests can look at
// single planes as well as at the colours on the screen.
struct BoardRun {
    RunResult r;
    std::vector<uint8_t> pixels;  // the pixel buffer at the last frame
};

BoardRun run_scene(const KangarooScene& s, int frames = 4, RunOptions ro = {}, const char* name = "kangaroo") {
    kangaroo_reset_for_test();
    BoardRun run;
    ro.frames = frames;
    // Each frame overwrites the copy, so the last frame's pixels remain once the run is over. This
    // replaces a frame hook set by the caller, so tests that go through here cannot use their own.
    ro.on_frame = [&run] {
        if (kangaroo_pixels) run.pixels.assign(kangaroo_pixels, kangaroo_pixels + 0x10000);
    };
    // The index from the search is used unchecked, so the name must be in the game list; the
    // family test asserts that before it calls.
    run.r = run_game(name, kangaroo_images(game_list[find_game(name)], s), ro);
    EXPECT_EQ(run.r.result, 0) << run.r.output;
    EXPECT_EQ(run.pixels.size(), 0x10000u);
    return run;
}

// A missing or short buffer gives 0 instead of a read past its end; run_scene has already reported
// the wrong size by then.
uint8_t px(const BoardRun& run, int x, int y) { return run.pixels.size() == 0x10000 ? run.pixels[y * 256 + x] : 0; }

uint16_t vram(int x, int y) { return static_cast<uint16_t>(0x8000 + (x / 4) * 256 + y); }

// The blocks are written in the order they are added, so the mask has to be pushed before the data
// it should govern, and it holds until the next one.
void set_mask(KangarooScene& s, uint8_t mask) { s.main.blocks.push_back({0xE808, {mask}}); }

// Lines y0.. (count of them) of the four pixels at x, every pixel the 2-bit
// value v.
void fill(KangarooScene& s, int x, int y0, int count, int v) {
    // Each nibble carries one bit for each of the four pixels: the high nibble the upper bit of
    // their values, the low nibble the lower. Value 2 gives 0xF0 and value 1 gives 0x0F.
    const uint8_t data = static_cast<uint8_t>(((v & 2) ? 0xF0 : 0) | ((v & 1) ? 0x0F : 0));
    s.main.blocks.push_back({vram(x, y0), std::vector<uint8_t>(static_cast<size_t>(count), data)});
}

TEST(KangarooVideo, CpuWritesReachOnlyThePlanesOfTheMask) {
    struct Case {
        const char* what;
        // The data 0x21 lights one bit in each nibble. On plane 0 the low nibble's bit 0 gives
        // pixel 0 the value 0x04, and the high nibble's bit 1 gives pixel 1 the value 0x08.
        std::vector<std::pair<uint8_t, uint8_t>> writes;  // (mask, data)
        uint8_t pixel[4];
    } cases[] = {
        {"all planes", {{0x0F, 0xFF}}, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"mask 0 changes nothing", {{0x0F, 0xFF}, {0x00, 0x00}}, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"plane 0: bits 2-3", {{0x01, 0x21}}, {0x04, 0x08, 0, 0}},
        {"plane 1: bits 0-1", {{0x02, 0x21}}, {0x01, 0x02, 0, 0}},
        {"plane 2: bits 6-7", {{0x04, 0x21}}, {0x40, 0x80, 0, 0}},
        {"plane 3: bits 4-5", {{0x08, 0x21}}, {0x10, 0x20, 0, 0}},
        {"other planes kept", {{0x0F, 0xFF}, {0x01, 0x00}}, {0xF3, 0xF3, 0xF3, 0xF3}},
    };
    KangarooScene s;
    for (size_t i = 0; i < std::size(cases); i++)
        for (const auto& [mask, data] : cases[i].writes) {
            set_mask(s, mask);
            s.main.blocks.push_back({vram(4 * static_cast<int>(i), 0x40), {data}});
        }
    BoardRun run = run_scene(s, 2);
    for (size_t i = 0; i < std::size(cases); i++)
        for (int k = 0; k < 4; k++)
            EXPECT_EQ(px(run, 4 * static_cast<int>(i) + k, 0x40), cases[i].pixel[k]) << cases[i].what << " pixel " << k;
}

// Blit A: mask 0x01 (widened to 0x03), one byte a pass from 0xC000. Blit B:
// mask 0x0C, 2 x 2 bytes from 0xC010.
TEST(KangarooBlitter, TwoPassesBankAThenBankBThroughTheWidenedMask) {
    KangarooScene s;
    s.bank_a = std::vector<uint8_t>(0x20, 0);
    s.bank_b = std::vector<uint8_t>(0x20, 0);
    // Through the widened mask bank A's byte fills plane 0 and gives 0x04 to each pixel, and bank
    // B's fills plane 1 and gives 0x02; together they make the 0x06 expected below.
    s.bank_a[0] = 0x0F, s.bank_b[0] = 0xF0;
    // Source byte i lights pixel i alone, so the place where a lit pixel turns up tells which
    // source byte was written there.
    for (int i = 0; i < 4; i++) s.bank_a[0x10 + i] = static_cast<uint8_t>(1 << i), s.bank_b[0x10 + i] = static_cast<uint8_t>(0x10 << i);
    // The last write of each blit, to 0xE805, starts it, so source, destination and the other size
    // must be in place first. Sizes are one less than the count: 0 and 0 move one byte, 1 and 1
    // move 2 x 2.
    s.main.pokes = {{0xE808, 0x01}, {0xE800, 0x00}, {0xE801, 0xC0}, {0xE802, 0x20}, {0xE803, 0x84},
                    {0xE804, 0x00}, {0xE805, 0x00}, {0xE808, 0x0C}, {0xE800, 0x10}, {0xE801, 0xC0},
                    {0xE802, 0x30}, {0xE803, 0x88}, {0xE804, 0x01}, {0xE805, 0x01}};
    BoardRun run = run_scene(s, 2);
    // Blit A at x 16-19, line 0x20: plane 0 from bank A (1), plane 1 from bank B (2).
    for (int k = 0; k < 4; k++) EXPECT_EQ(px(run, 16 + k, 0x20), 0x06) << "pixel " << k;
    EXPECT_EQ(px(run, 16, 0x21), 0) << "one byte only";
    EXPECT_EQ(px(run, 20, 0x20), 0) << "one byte only";
    // Blit B: source bytes go down the lines, then on to the next 4-pixel column.
    const struct {
        int x, y;
        uint8_t value;
    } b[] = {{32, 0x30, 0x60}, {33, 0x31, 0x60}, {38, 0x30, 0x60}, {39, 0x31, 0x60},
             {33, 0x30, 0}, {32, 0x31, 0}, {32, 0x32, 0}, {42, 0x30, 0}};
    for (const auto& p : b) EXPECT_EQ(px(run, p.x, p.y), p.value) << p.x << "," << p.y;
    // The widening must apply to the passes only; if it stayed in the register, later CPU writes
    // would reach planes the program had not chosen.
    EXPECT_EQ(kangaroo.plane_mask, 0x0C) << "the register is given back after the passes";
}

// A blit onto the start register stores the byte there and starts nothing
// (this one would start itself again without end); the next blit runs.
TEST(KangarooBlitter, BlitOntoItsOwnStartRegisterStartsNothing) {
    KangarooScene s;
    s.bank_a = std::vector<uint8_t>(0x20, 0);
    s.bank_b = std::vector<uint8_t>(0x20, 0);
    s.bank_a[0] = 0x0F, s.bank_b[0] = 0xF0;
    // The first blit's destination is 0xE805 itself. The second sets every address and size again
    // but not the mask, which is still 0x01.
    s.main.pokes = {{0xE808, 0x01}, {0xE800, 0x00}, {0xE801, 0xC0}, {0xE802, 0x05}, {0xE803, 0xE8},
                    {0xE804, 0x00}, {0xE805, 0x00}, {0xE800, 0x00}, {0xE801, 0xC0}, {0xE802, 0x20},
                    {0xE803, 0x84}, {0xE804, 0x00}, {0xE805, 0x00}};
    BoardRun run = run_scene(s, 2);
    for (int k = 0; k < 4; k++) EXPECT_EQ(px(run, 16 + k, 0x20), 0x06) << "pixel " << k;
}

constexpr uint32_t MAGENTA = 0xFF00FF, GREEN = 0x00FF00, BLACK = 0;

// Column 40: layer A colour 5 over layer B colour 2; column 44: layer B only;
// column 48: layer A only.
KangarooScene layers(uint8_t final_mask) {
    KangarooScene s;
    // Mask 0x03 opens the two planes of layer A and 0x0C those of layer B, so the same columns can
    // be filled twice without one layer wiping out the other.
    set_mask(s, 0x03);
    fill(s, 40, 50, 50, 1);
    fill(s, 48, 50, 50, 1);
    set_mask(s, 0x0C);
    fill(s, 40, 50, 50, 2);
    fill(s, 44, 50, 50, 2);
    // Bit 0 of the mask also decides which layer is in front, so the value left here at the end
    // shapes the picture.
    set_mask(s, final_mask);
    return s;
}

TEST(KangarooVideo, LayerOrderByMaskBitZeroAndTheColourRegister) {
    struct Case {
        const char* what;
        uint8_t mask;
        int colour;  // -1: not written
        uint32_t both, b_only, a_only;
    } cases[] = {
        {"bit 0 set: A over B", 0x01, -1, MAGENTA, GREEN, MAGENTA},
        {"bit 0 clear: B over A", 0x04, -1, GREEN, GREEN, MAGENTA},
        {"dim layer A colours", 0x01, 0x07, 0x7F007F, GREEN, 0x7F007F},
    };
    for (const Case& c : cases) {
        KangarooScene s = layers(c.mask);
        if (c.colour >= 0) s.main.pokes.push_back({0xE80A, static_cast<uint8_t>(c.colour)});
        BoardRun run = run_scene(s);
        // Each probe is the second pixel of its column; x 60 lies in a column that was never
        // filled and must be black.
        expect_probes(run.r, {{41, 60, c.both}, {45, 60, c.b_only}, {49, 60, c.a_only}, {60, 60, BLACK}}, c.what);
    }
}

TEST(KangarooVideo, FlipBitsRedrawTheirLayerTurnedBitThreeDoesNot) {
    KangarooScene s = layers(0x01);
    // The flip is written after the picture has been drawn, so the pixels already there have to be
    // moved, not just new ones.
    s.main.late_pokes = {{0xE809, 0x20}};
    BoardRun run = run_scene(s, 6);
    // A turned pixel goes to 255 minus each coordinate, so 49, 60 moves to 206, 195. Its old place
    // turns black, and layer B's column at x 45 stays where it was.
    expect_probes(run.r, {{255 - 49, 255 - 60, MAGENTA}, {49, 60, BLACK}, {45, 60, GREEN}}, "layer A turned");

    // The rest calls the register handler directly, without a machine, so the state left by the
    // run above must be cleared first.
    kangaroo_reset_for_test();
    kangaroo_video_control_w(0, 0x08);
    EXPECT_FALSE(kangaroo.full_redraw);
    // Compared with the 0x08 before, only bit 4 is new, so this flip bit alone must ask for the
    // redraw.
    kangaroo_video_control_w(0, 0x18);
    EXPECT_TRUE(kangaroo.full_redraw);
}

TEST(KangarooVideo, GoldenPicture) {
    KangarooScene s = layers(0x01);
    s.bank_a = {0x0F, 0x3C, 0xF0, 0xFF}, s.bank_b = {0xF0, 0x0F, 0x55, 0xAA};
    s.main.pokes = {{0xE808, 0x0F}, {0xE800, 0x00}, {0xE801, 0xC0}, {0xE802, 0x80}, {0xE803, 0x98},
                    {0xE804, 0x03}, {0xE805, 0x07}, {0xE808, 0x01}};
    RunOptions ro;
    ro.png_device_path = "\\kangaroo.png";
    BoardRun run = run_scene(s, 4, ro);
    ASSERT_FALSE(run.r.png.empty()) << run.r.output;
    EXPECT_EQ(compare_with_golden(run.r.png, std::string(VORN_FIXTURE_DIR) + "/kangaroo_golden.png"), "");
}

TEST(KangarooSound, TheLatchReachesTheSoundCpuWhoseAyPlaysTheTone) {
    KangarooScene s;
    s.main.pokes = {{0xEC00, 0x40}};
    BoardRun run = run_scene(s, 20);
    EXPECT_EQ(run.r.cpu_mem(1, KANGAROO_SOUND_COMMAND), 0x40);
    // The sound CPU is a Z80, which stores words low byte first, the reverse of the 6809 counters.
    const int irqs = run.r.cpu_mem(1, KANGAROO_SOUND_IRQS) | run.r.cpu_mem(1, KANGAROO_SOUND_IRQS + 1) << 8;
    EXPECT_GE(irqs, run.r.frames_run - 1);
    // The expected period below is worked out from this rate, so a run without sound has to stop
    // here.
    ASSERT_GT(run.r.pcm_rate, 0);
    // Period 0x40: 1,250,000 / (16 x 64) Hz.
    const double want = run.r.pcm_rate / (1250000.0 / (16 * 64));
    EXPECT_NEAR(tone_period(run.r.pcm, run.r.pcm.size() / 2, run.r.pcm.size()), want, want * 0.05);
}

TEST(KangarooFamily, FourSetsStartWithTheNmiAndTheEf00Stub) {
    for (const char* name : {"fnkyfish", "kangaroo", "kangaroa", "kangarob"}) {
        const int i = find_game(name);
        // A name that is not found gives a negative index, which must not be used on the list in
        // the next lines.
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(game_list[i]->drv, &machine_kangaroo);
        EXPECT_EQ(game_list[i]->flags, 5u | GAME_BROKEN) << name;
        KangarooScene s;
        s.main.reads = {0xEF00};
        // The value written to 0xEF10 must not turn up in the read of 0xEF00, which is expected to
        // give 0.
        s.main.pokes = {{0xEF10, 0x55}};
        BoardRun run = run_scene(s, 3, {}, name);
        EXPECT_GE(run.r.frames_run, 3) << name;
        // Exactly one NMI is expected however many frames run, unlike the IRQs, which go on
        // counting.
        EXPECT_EQ(run.r.mem(kangaroo_start_nmi(s)), 1) << name << ": the NMI of the machine start";
        EXPECT_GE(run.r.mem(scene_irq_count(s.main)), 2) << name;
        EXPECT_EQ(run.r.mem(board_scene_copy(s.main, 0)), 0) << name;
    }
    // The parent is compared by its name string, so the check does not depend on where the entry
    // is stored.
    EXPECT_STREQ(game_list[find_game("kangarob")]->clone_of->name, "kangaroo");
    EXPECT_EQ(input_list_problem(input_ports_kangaroo, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_kangaroo), 4);
}

}  // namespace
