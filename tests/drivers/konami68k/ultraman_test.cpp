// The Ultraman board end to end: the control words' wraparound, code-bank,
// sound-command and NMI effects, the byte wrappers, the drawing order of the
// three zoom layers and the sprites, the sound chips and the golden picture.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/k051316.h"
#include "boardvideo/k051960.h"
#include "drivers/ultraman.h"
#include "support/golden.h"
#include "support/konami68k_scenes.h"
#include "support/z80_board_scene.h"

namespace ultraman_test {

namespace {

using namespace vt;

void add(std::vector<M68kStep>& to, const std::vector<M68kStep>& from) { to.insert(to.end(), from.begin(), from.end()); }

RunResult run_ultraman(const Konami68kScene& s, int frames = 3, RunOptions ro = {}) {
    K051316_reset_for_tests();
    K051960_reset_for_tests();
    ro.frames = frames;
    ro.capture_ranges.push_back({0, ULTRAMAN_RAM, ULTRAMAN_RAM + 0x3FF});
    ro.capture_ranges.push_back({0, 0x1C0000, 0x1C0031});
    RunResult r = run_game("ultraman", ultraman_images(s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Zoom colour codes: layer n's base (0, 64, 128) + attr >> 3; sprites 192 + (colour & 0x7E) >> 1.
constexpr int ZOOM_BASE[3] = {0, 64, 128};
constexpr uint32_t BACKGROUND = 0x000000;
// The middle of cell (col, row) of a zoom layer.
int cx(int col) { return 97 + 16 * col + 8; }
int cy(int row) { return 16 + 16 * row + 8; }

TEST(Ultraman, FramesInputsAndTheLayerOrder) {
    Konami68kScene s;
    // Row 4: col 4 zoom 2 under zoom 1; col 6 zoom 1 under a priority-0 sprite;
    // col 8 that sprite under zoom 0; col 10 zoom 0 under a priority-1 sprite.
    add(s.steps, ultraman_zoom_cell(2, 4, 4, 2, 0x08));
    add(s.steps, ultraman_zoom_cell(1, 4, 4, 3, 0x10));
    add(s.steps, ultraman_zoom_cell(1, 6, 4, 3, 0x10));
    add(s.steps, ultraman_zoom_cell(0, 8, 4, 4, 0x18));
    add(s.steps, ultraman_zoom_cell(0, 10, 4, 4, 0x18));
    // 2 x 1 cells (size 1) of colour 2 (priority 0) and 5 (priority 1), y 80-95.
    add(s.steps, ultraman_sprite(0, {0x80, 0x20, 10, 0x04, 0x00, 176, 0x00, 97 + 16 * 6}));
    add(s.steps, ultraman_sprite(1, {0x81, 0x20, 20, 0x8A, 0x00, 176, 0x01, static_cast<uint8_t>(97 + 16 * 10 - 256)}));
    RunOptions ro;
    ro.keys = {{1, VK_LEFT, true}};
    RunResult r = run_ultraman(s, 4, ro);
    const M68kBoardScene p = ultraman_program(s);
    EXPECT_EQ(r.word(0, m68k_level_count(p, 4)), r.frames_run);
    EXPECT_EQ(r.word(0, m68k_exception_count(p)), 0);
    EXPECT_EQ(r.word(0, m68k_copy(p, 0)), 0x00FF);
    EXPECT_EQ(r.word(0, m68k_copy(p, 1)), 0x00F7);  // P1 left held
    EXPECT_EQ(r.word(0, m68k_copy(p, 2)), 0x00FF);
    EXPECT_EQ(r.word(0, m68k_copy(p, 3)), 0x00FF);
    EXPECT_EQ(r.word(0, m68k_copy(p, 4)), 0x0077);  // the switches' defaults

    // The fill is colour 2,048, pen 0 of zoom layer 2's first code: marked
    // transparent each frame, it shows as the platform's transparent pen.
    EXPECT_EQ(r.rgb(300, 200), BACKGROUND);
    EXPECT_EQ(r.rgb(cx(4), cy(4)), k68k_body(ZOOM_BASE[1] + 2, 3));
    EXPECT_EQ(r.rgb(cx(4) - 6, cy(4) - 6), k68k_corner(ZOOM_BASE[1] + 2));
    EXPECT_EQ(r.rgb(cx(6), cy(4)), k68k_body(192 + 2, 10));
    EXPECT_EQ(r.rgb(cx(7), cy(4)), k68k_body(192 + 2, 11));
    EXPECT_EQ(r.rgb(cx(8), cy(4)), k68k_body(ZOOM_BASE[0] + 3, 4));
    EXPECT_EQ(r.rgb(cx(10), cy(4)), k68k_body(192 + 5, 20));
    EXPECT_EQ(r.rgb(cx(11), cy(4)), k68k_body(192 + 5, 21));
}

// Layer 0's cell 0 lies 16 pixels past the right edge of the 512-pixel map:
// only wraparound brings it on screen at x 128-143.
TEST(Ultraman, ZoomWraparoundFollowsTheLowByteWritten) {
    struct Case {
        std::vector<M68kStep> writes;
        bool wraps;
        uint16_t stored;
    };
    const Case cases[] = {
        {{m68k_write_b(0x1C0019, 0x01)}, true, 0x0001},
        {{m68k_write_b(0x1C0019, 0x01), m68k_write_b(0x1C0018, 0x15)}, false, 0x1501},
        {{m68k_write_w(0x1C0018, 0x0004)}, false, 0x0004},  // layer 1's bit only
    };
    for (const Case& c : cases) {
        Konami68kScene s;
        s.steps.push_back(m68k_write_w(0x207F80, 0x0F));  // start x 0x0F08: x 112 shows source x 496
        s.steps.push_back(m68k_write_w(0x207F82, 0x08));
        add(s.steps, ultraman_zoom_cell(0, 0, 0, 7, 0x00));
        add(s.steps, c.writes);
        RunResult r = run_ultraman(s);
        EXPECT_EQ(r.rgb(136, 24), c.wraps ? k68k_body(0, 7) : BACKGROUND) << c.stored;
        EXPECT_EQ(r.word(0, 0x1C0018), c.stored);
    }
}

TEST(Ultraman, ControlBit3BanksZoomLayerOneOnly) {
    Konami68kScene s;
    for (int layer = 0; layer < 3; layer++) add(s.steps, ultraman_zoom_cell(layer, 2 + 2 * layer, 3, 5, 0x00));
    s.steps.push_back(m68k_write_w(0x1C0018, 0x0008));
    RunResult r = run_ultraman(s);
    EXPECT_EQ(r.rgb(cx(2), cy(3)), k68k_body(ZOOM_BASE[0], 5));
    EXPECT_EQ(r.rgb(cx(4), cy(3)), k68k_body(ZOOM_BASE[1], 0x805));
    EXPECT_EQ(r.rgb(cx(6), cy(3)), k68k_body(ZOOM_BASE[2], 5));
}

// The wrappers: a high-byte write to a chip is dropped; reads give the byte.
TEST(Ultraman, ChipsTakeTheLowByteOnly) {
    Konami68kScene s;
    s.steps = {m68k_write_b(0x204010, 0x66), m68k_write_b(0x204011, 0x33), m68k_copy_w(0x204010, ULTRAMAN_RAM + 0x100),
               m68k_write_w(0x304810, 0x1234), m68k_copy_w(0x304810, ULTRAMAN_RAM + 0x102)};
    RunResult r = run_ultraman(s, 2);
    EXPECT_EQ(r.word(0, ULTRAMAN_RAM + 0x100), 0x0033);
    EXPECT_EQ(r.word(0, ULTRAMAN_RAM + 0x102), 0x0034);
}

// The Z80 is not an audio CPU: it runs with the sound off too.
TEST(Ultraman, SoundCommandAndOneNmiWhateverTheData) {
    for (const bool sound : {true, false}) {
        Konami68kScene s;
        s.steps = {m68k_write_w(0x1C0020, 0x1242), m68k_write_w(0x1C0028, 0x0000)};
        s.late_steps = {m68k_write_b(0x1C0029, 0x00)};
        RunOptions ro;
        ro.sound = sound;
        RunResult r = run_ultraman(s, 5, ro);
        EXPECT_EQ(r.cpu_mem(1, ULTRAMAN_SOUND_RAM + K68K_SOUND_NMIS), 2) << sound;
        EXPECT_EQ(r.cpu_mem(1, ULTRAMAN_SOUND_RAM + K68K_SOUND_COMMAND), 0x42) << sound;
        EXPECT_EQ(r.cpu_mem(1, ULTRAMAN_SOUND_RAM + K68K_SOUND_IRQS), 0) << sound;
    }
}

TEST(Ultraman, Ym2151NoteOnBothSidesAndTheOkiSample) {
    Konami68kScene s;
    s.sound_writes = k68k_ym2151_a440(0xF000);
    RunResult r = run_ultraman(s, 6);
    ASSERT_GT(r.pcm.size(), 1000u);
    // Key code 0x4A is 440 Hz at 3,579,545 Hz; this chip runs at 4 MHz.
    EXPECT_GT(rms(ac_part(r.pcm, r.pcm.size() / 2)), 300.0);
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate / (440.0 * 4000000 / 3579545), 0.5);

    Konami68kScene oki;
    oki.sound_writes = {{0xE000, 0x81}, {0xE000, 0x10}};  // sample 1 on voice 0
    RunResult o = run_ultraman(oki, 3);
    Konami68kScene quiet;
    RunResult q = run_ultraman(quiet, 3);
    ASSERT_EQ(o.pcm.size(), q.pcm.size());
    EXPECT_GT(rms(ac_part(o.pcm, 0)), 100.0);
    EXPECT_LT(rms(ac_part(q.pcm, 0)), 5.0);
}

TEST(Ultraman, GoldenPicture) {
    Konami68kScene s;
    for (int row = 0; row < 14; row += 2)
        for (int col = 1; col < 19; col += 2) {
            const int layer = (row / 2 + col) % 3;
            add(s.steps, ultraman_zoom_cell(layer, col, row, static_cast<uint8_t>(1 + (row * 5 + col) % 60),
                                            static_cast<uint8_t>(((row + col) % 8) << 3 | (col % 3 == 0 ? 0x08 : 0))));
        }
    for (int e = 0; e < 8; e++)
        add(s.steps, ultraman_sprite(e, {static_cast<uint8_t>(0x80 | e), static_cast<uint8_t>((e % 3) << 5),
                                         static_cast<uint8_t>(30 + e), static_cast<uint8_t>((e * 0x13) & 0xFF), 0x00,
                                         static_cast<uint8_t>(200 - 12 * e), 0x00, static_cast<uint8_t>(130 + 14 * e)}));
    RunOptions ro;
    ro.png_device_path = "\\ultraman.png";
    RunResult r = run_ultraman(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/ultraman_golden.png"), "");
}

}  // namespace

}  // namespace ultraman_test
