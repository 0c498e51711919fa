// Exidy's 6502 boards end to end: characters from character RAM (one and two
// bits), the sprites and their collision bits, Venture's extra interrupts,
// the colour latch, Fax's banks, the first NMI of the program's lifetime,
// the golden picture and the thirteen sets.
#include <gtest/gtest.h>

#include <string>

#include "boardsound/exidy.h"
#include "boardvideo/exidy.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/exidy.h"
#include "support/board_harness.h"
#include "support/exidy_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"

namespace exidy_test {

namespace {

using namespace vt;

// The frames argument overwrites whatever ro.frames held, so callers set the length through the
// parameter and use ro for the rest. With reset false the state left by the previous run stays in
// place, which the first-NMI test depends on.
RunResult run_scene(const ExidyScene& s, const char* name, int frames = 4, RunOptions ro = {}, bool reset = true) {
    // The comma operator keeps both resets under the one condition; splitting it into two
    // statements without braces would reset the sound board even when reset is false.
    if (reset) exidy_reset_for_test(), exidy_sound_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game(name, exidy_images(game_list[find_game(name)], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// The scene's IRQ routine keeps a 16-bit count, low byte first as the 6502 stores words, so counts
// above 255 are still read correctly.
uint16_t irq_count(const RunResult& r, const M6502BoardScene& p) {
    return static_cast<uint16_t>(r.mem(m6502_irq_count(p)) | r.mem(m6502_irq_count(p) + 1) << 8);
}

// Character 1 solid (one-bit character RAM at 0x4800) in cell (10, 10), at
// pixels 80-87 x 80-87.
void solid_char(ExidyScene& s) {
    // A character takes eight bytes, one per row, so character 1 starts at 0x4800 + 8. The screen
    // has 32 cells a row: row 10, column 10 is 0x4000 + 330 = 0x414A.
    for (uint16_t r = 0; r < 8; r++) s.main.steps.push_back(step_write(static_cast<uint16_t>(0x4808 + r), 0xFF));
    s.main.steps.push_back(step_write(0x4000 + 10 * 32 + 10, 1));
}

// Sprite 1 (image 0) at screen (x, y); sprite 2 (image 32) at (x2, y2) or off.
void sprites(ExidyScene& s, int x, int y, int x2 = -1, int y2 = 0) {
    // The position registers count backwards, 232 - x and 240 - y: x 80 is written as 152 and y 80
    // as 160. Both images are made solid so that each pixel of the overlap collides.
    exidy_solid_sprite(s, 0);
    exidy_solid_sprite(s, 32);
    s.main.steps.push_back(step_write(0x5000, static_cast<uint8_t>(232 - x)));
    s.main.steps.push_back(step_write(0x5040, static_cast<uint8_t>(240 - y)));
    s.main.steps.push_back(step_write(0x5080, static_cast<uint8_t>(232 - x2)));
    s.main.steps.push_back(step_write(0x50C0, static_cast<uint8_t>(240 - y2)));
    s.main.steps.push_back(step_write(0x5100, 0x00));
    // The two values differ only in bit 6, which takes sprite 2 off. The 233 written above for an
    // x2 of -1 therefore has no effect on the picture. A later write to 0x5101 replaces this one.
    s.main.steps.push_back(step_write(0x5101, x2 < 0 ? 0x50 : 0x10));
}

// Sprite 1 covers 80-95 in both directions. The character at 80-87 lies wholly under it, a second
// sprite at x 84 overlaps it, and one at x 120 is clear of it. The "both" case is the two single
// bits together: 0x04 | 0x10 = 0x14.
TEST(ExidyCollision, BitsShowOnTheFirstReadOnlyAndMaskZeroHidesThem) {
    struct Case {
        const char* what;
        const char* game;
        bool character;
        int x2;  // sprite 2's x, -1: off
        uint8_t first;
    } cases[] = {
        {"sprite 1 on a character", "mtrap", true, -1, 0x04},
        {"the sprites on each other", "mtrap", false, 84, 0x10},
        {"both", "mtrap", true, 84, 0x14},
        {"nothing under sprite 1", "mtrap", false, 120, 0x00},
        {"mask 0", "targ", true, 84, 0x00},
    };
    // The targ case sets up the same overlaps as "both" and still expects 0, so its result comes
    // from the mask and not from a scene without collisions.
    for (const Case& c : cases) {
        ExidyScene s;
        if (c.character) solid_char(s);
        sprites(s, 80, 80, c.x2, 84);
        // Two reads in a row within one interrupt: the first takes the bits and clears them, so
        // the second must find 0. Any other read of 0x5103 before these would take the bits away.
        s.main.irq_steps = {step_copy(0x5103, 0x0210), step_copy(0x5103, 0x0211)};
        RunResult r = run_scene(s, c.game);
        EXPECT_EQ(r.mem(0x0210), c.first) << c.what;
        EXPECT_EQ(r.mem(0x0211), 0x00) << c.what << ": read once";
    }
}

TEST(ExidyCollision, VentureRaisesAnIrqPerCollidingPixelInItsSpareSlots) {
    int irqs[2] = {};
    // The order matters: the run without a collision comes first, because its count is the base
    // for the final comparison. Both scenes draw the character and differ only in sprite 1's x,
    // where 160 is well clear of pixels 80-87.
    for (int colliding : {0, 1}) {
        ExidyScene s;
        solid_char(s);
        sprites(s, colliding ? 80 : 160, 80);
        RunResult r = run_scene(s, "venture", 6);
        irqs[colliding] = irq_count(r, s.main);
        if (!colliding) {
            EXPECT_LE(irqs[0], r.frames_run + 1) << "one a frame, from the vblank slot";
        }
    }
    // The factor of 5 is far below the possible 32 to 1, which leaves room for frames at the start
    // of the run before the scene has been set up.
    EXPECT_GE(irqs[1], 5 * irqs[0]) << "up to 31 more a frame while 256 pixels collide";
}

constexpr uint32_t BLUE = 0x0000FF, RED = 0xFF0000, GREEN = 0x00FF00, WHITE = 0xFFFFFF, CYAN = 0x00FFFF;

TEST(ExidyVideo, CharactersAndSpritesInTargsColours) {
    ExidyScene s;
    solid_char(s);
    // Sprite 1 at Y above 240 is drawn at line 0; sprite 2 there goes off the top.
    exidy_solid_sprite(s, 0);
    // The high half of 0x5100 holds 1, which gives sprite 2 image 33. With 32 images that wraps to
    // image 1, so image 1 has to be solid for the targ picture.
    exidy_solid_sprite(s, 1);
    s.main.steps.insert(s.main.steps.end(), {step_write(0x5000, 232 - 40), step_write(0x5040, 250),
                                             step_write(0x5080, 232 - 120), step_write(0x50C0, 250),
                                             step_write(0x5100, 0x10), step_write(0x5101, 0x10)});
    RunResult r = run_scene(s, "targ");
    expect_probes(r,
                  {{81, 81, RED}, {79, 81, BLUE},          // character pixel colour 4 on colour 0
                   {41, 0, GREEN}, {41, 15, GREEN}, {41, 16, BLUE},  // sprite 1 from line 0
                   {121, 2, WHITE}, {121, 8, BLUE}},       // sprite 2 (image 33 is image 1 here) clipped
                  "targ");
    // Mouse Trap has 64 images: image 33 is empty there.
    RunResult m = run_scene(s, "mtrap");
    // The same scene fills only images 0 and 1, so nothing is drawn for sprite 2 once 33 no longer
    // wraps.
    EXPECT_EQ(m.rgb(121, 2), 0u) << "image 33 of 64";
}

TEST(ExidyVideo, TwoBitCharactersAndTheColourLatch) {
    ExidyScene p;
    // Each row takes one byte from each plane. The plane at 0x6000 is set in all eight pixels and
    // the one at 0x6808 only in the right four, so pixel 80 has one bit set and pixel 85 has both,
    // and they show different colours.
    for (uint16_t row = 0; row < 8; row++) {
        p.main.steps.push_back(step_write(static_cast<uint16_t>(0x6008 + row), 0xFF));
        p.main.steps.push_back(step_write(static_cast<uint16_t>(0x6808 + row), 0x0F));
    }
    p.main.steps.push_back(step_write(0x4000 + 10 * 32 + 10, 1));
    expect_probes(run_scene(p, "pepper2"), {{80, 80, RED}, {85, 80, CYAN}, {70, 80, 0}}, "two-bit");

    ExidyScene m;
    solid_char(m);
    // Each of the three latch bytes holds one bit per colour number. Only bit 4 of the byte at
    // 0x5211 is set, so colour 4 becomes pure green and colour 0, the background at (79, 81),
    // turns black.
    m.main.steps.insert(m.main.steps.end(), {step_write(0x5210, 0x00), step_write(0x5211, 0x10), step_write(0x5212, 0x00)});
    expect_probes(run_scene(m, "mtrap"), {{81, 81, GREEN}, {79, 81, 0}}, "colour 4 made green by the latch");
}

// Character 1 changes once, then the program writes the same bytes again
// every frame: one decode only.
TEST(ExidyVideo, ARewriteOfTheSameCharacterByteDecodesNothing) {
    // The setup itself writes eight bytes of character 1, so a count of 1 also shows that a
    // changed character is decoded once and not once per byte written.
    ExidyScene s;
    solid_char(s);
    for (uint16_t r = 0; r < 8; r++) s.main.irq_steps.push_back(step_write(static_cast<uint16_t>(0x4808 + r), 0xFF));
    run_scene(s, "mtrap", 6);
    EXPECT_EQ(exidy.char_decodes, 1);
}

TEST(ExidyBoard, FaxBanksAndTheUnpopulatedOnes) {
    // Banks are 0x2000 bytes from 0x10000 up, so bank 3 starts at 0x10000 + 3 * 0x2000 = 0x16000.
    // A write to 0x2000 selects the bank, while reads from 0x2000 to 0x3FFF see its contents.
    ExidyScene s;
    s.cpu1_bytes = {{0x16000, 0x33}, {0x16100, 0x34}};
    s.main.steps = {step_write(0x2000, 3),  step_copy(0x2000, 0x0210), step_copy(0x2100, 0x0211),
                    step_write(0x2000, 24), step_copy(0x2000, 0x0212), step_write(0x2000, 31),
                    step_copy(0x3FFF, 0x0213)};
    RunResult r = run_scene(s, "fax", 2);
    EXPECT_EQ(r.mem(0x0210), 0x33);
    EXPECT_EQ(r.mem(0x0211), 0x34);
    EXPECT_EQ(r.mem(0x0212), 0xFF) << "bank 24";
    EXPECT_EQ(r.mem(0x0213), 0xFF) << "bank 31";
}

TEST(ExidyBoard, TheFirstNmiComesOncePerProgramLifetime) {
    ExidyScene s;
    RunResult first = run_scene(s, "targ", 4);
    EXPECT_EQ(first.mem(m6502_nmi_count(s.main)), 1);
    EXPECT_GE(irq_count(first, s.main), first.frames_run - 2);
    // The empty options are there only to reach the last argument. With reset false this run
    // follows the first as a second game in the same program would; a reset here would bring the
    // NMI back.
    RunResult again = run_scene(s, "targ", 4, {}, false);
    EXPECT_EQ(again.mem(m6502_nmi_count(s.main)), 0) << "a later game gets no first NMI";
}

TEST(ExidyVideo, GoldenPicture) {
    ExidyScene s;
    solid_char(s);
    // Character 0x42 starts at 0x4800 + 0x42 * 8 = 0x4A10. Its rows repeat 0x81, 0x40, 0x20, 0x10,
    // and 24 copies of it fill part of row 20.
    for (uint16_t r = 0; r < 8; r++) s.main.steps.push_back(step_write(static_cast<uint16_t>(0x4A10 + r), static_cast<uint8_t>(0x81 >> (r & 3))));
    for (int i = 0; i < 24; i++) s.main.steps.push_back(step_write(static_cast<uint16_t>(0x4000 + 20 * 32 + i), 0x42));
    sprites(s, 120, 60, 150, 100);
    // This follows sprites() on purpose: it replaces the 0x10 written there, and the last write is
    // the one the picture shows.
    s.main.steps.push_back(step_write(0x5101, 0x00));
    RunOptions ro;
    ro.png_device_path = "\\venture.png";
    RunResult r = run_scene(s, "venture", 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/venture_golden.png"), "");
}

TEST(ExidyFamily, ThirteenSetsStart) {
    const struct {
        const char* name;
        MachineDescription* machine;
        bool inexact;
    } sets[] = {
        {"sidetrac", &machine_exidy_targ, false},    {"targ", &machine_exidy_targ, false},
        {"spectar", &machine_exidy_targ, false},     {"spectar1", &machine_exidy_targ, false},
        {"mtrap", &machine_exidy_mtrap, true},       {"mtrap3", &machine_exidy_mtrap, true},
        {"mtrap4", &machine_exidy_mtrap, true},      {"venture", &machine_exidy_venture, true},
        {"venture2", &machine_exidy_venture, true},  {"venture4", &machine_exidy_venture, true},
        {"pepper2", &machine_exidy_pepper2, true},   {"hardhat", &machine_exidy_pepper2, true},
        {"fax", &machine_exidy_fax, true},
    };
    for (const auto& e : sets) {
        const int i = find_game(e.name);
        // This has to stop the test, since a negative index would be used on game_list in the next
        // lines.
        ASSERT_GE(i, 0) << e.name;
        EXPECT_EQ(game_list[i]->drv, e.machine) << e.name;
        // The whole flags word is compared, so a set that gains another flag fails here as well.
        EXPECT_EQ(game_list[i]->flags, e.inexact ? GAME_SOUND_INEXACT : 0u) << e.name;
        RunResult r = run_scene(ExidyScene{}, e.name, 2);
        EXPECT_GE(r.frames_run, 2) << e.name;
    }
    EXPECT_EQ(input_list_problem(input_ports_exidy, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_exidy), 5);
}

}  // namespace

}  // namespace exidy_test
