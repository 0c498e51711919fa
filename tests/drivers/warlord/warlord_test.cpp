// Warlords run whole on the headless device: the quadrant colours in both
// cabinets, the characters' flip, the PROM palette and the paddles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "drivers/warlord.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "soundchips/pokey.h"
#include "support/warlord_scenes.h"

namespace {

using vt::RunOptions;
using vt::RunResult;

constexpr uint32_t MAGENTA = 0xFF00FF, GREY = 0x696969;

RunResult run(const vt::WarlordScene& scene, bool upright, int frames = 2, const char* png = nullptr) {
    RunOptions o;
    o.frames = frames;
    if (upright) o.dips = {{0, 0x80, 0x80}};
    o.capture_ranges = {{0, vt::WARLORD_POTS, vt::WARLORD_POTS + 3}};
    if (png) o.png_device_path = png;
    return vt::run_game("warlord", vt::warlord_images(scene), o);
}

// Row 20, column 3: colour 2 in the cocktail cabinet (colours 32-35: PROM
// byte 35 = 0x05, magenta); upright, column 28 and colour 7 (colour 115:
// grey 77 + 28).
TEST(Warlord, QuadrantColoursInBothCabinets) {
    vt::WarlordScene scene;
    scene.pokes = {{0x0400 + 20 * 32 + 3, 0x41}};
    const RunResult cocktail = run(scene, false);
    ASSERT_EQ(cocktail.result, 0) << cocktail.output;
    EXPECT_EQ(cocktail.rgb(3 * 8 + 2, 20 * 8 + 2), MAGENTA);
    const RunResult upright = run(scene, true);
    ASSERT_EQ(upright.result, 0) << upright.output;
    EXPECT_EQ(upright.rgb(28 * 8 + 2, 20 * 8 + 2), GREY);
    EXPECT_NE(upright.rgb(3 * 8 + 2, 20 * 8 + 2), GREY);
}

// Character 2 lights its leftmost stored column: with bit 6 clear it is
// mirrored in the cocktail cabinet (right column) and not upright.
TEST(Warlord, CharacterFlipFollowsTheCabinet) {
    vt::WarlordScene scene;
    scene.pokes = {{0x0400 + 2 * 32 + 2, 0x02}};
    for (bool upright : {false, true}) {
        const RunResult r = run(scene, upright);
        ASSERT_EQ(r.result, 0) << r.output;
        const int x0 = upright ? 29 * 8 : 2 * 8;
        const uint32_t background = r.rgb(x0 + 3, 18);
        EXPECT_EQ(r.rgb(x0 + 7, 18) != background, !upright) << upright;
        EXPECT_EQ(r.rgb(x0, 18) != background, upright) << upright;
    }
}

// The cabinet switch turned to upright during a run: a character drawn
// before keeps its cocktail place and colour until it is repainted, while
// the objects move to the mirrored place at once.
TEST(Warlord, CabinetSwitchMovesObjectsAtOnceAndCharactersWhenRepainted) {
    vt::WarlordScene scene;
    scene.pokes = {{0x0400 + 20 * 32 + 3, 0x41}, {0x07C0, 0x41}, {0x07D0, 248 - 60}, {0x07E0, 200}};
    RunOptions o;
    o.frames = 4;
    o.on_frame = [] {
        if (current_frame_number() != 2) return;
        for (InputPortEntry* e = Machine->input_ports; e && e->type != IPT_LIST_END; ++e)
            if ((e->type & IPT_TYPE_MASK) == IPT_DIP_LABEL && e->name && std::string(e->name) == "Cabinet")
                e->default_value = 0x80;
    };
    vt::RegionImages images = vt::warlord_images(scene);
    images[0x91][76] = 0x07;  // pen 3 of upright objects of colour 4: white (grey 255)
    const RunResult r = vt::run_game("warlord", images, o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(3 * 8 + 2, 20 * 8 + 2), MAGENTA) << "the character is not repainted";
    EXPECT_NE(r.rgb(28 * 8 + 2, 20 * 8 + 2), GREY);
    const uint32_t background = r.rgb(120, 62);
    EXPECT_EQ(r.rgb(202, 62), background) << "the object left its cocktail place";
    EXPECT_EQ(r.rgb(48 + 2, 62), 0xFFFFFFu) << "object 0 at 248 - 200, in the monochrome half";
}

// The four pots read the paddles (ports 4-7): paddles put at known places
// and a pot scan started at once latch them; the program reads the pots.
TEST(Warlord, PaddlesReachThePots) {
    RunOptions o;
    o.frames = 4;
    o.capture_ranges = {{0, vt::WARLORD_POTS, vt::WARLORD_POTS + 3}};
    o.on_frame = [] {
        if (current_frame_number() != 1) return;
        for (int k = 0; k < 4; k++) input_port_set_analog(4 + k, 8 * (k + 1));
        POKEY_registers_0_w(0x0B, 0);
    };
    vt::WarlordScene scene;
    scene.potgo = false;
    const RunResult r = vt::run_game("warlord", vt::warlord_images(scene), o);
    ASSERT_EQ(r.result, 0) << r.output;
    for (uint32_t k = 0; k < 4; k++) EXPECT_EQ(r.ram(0, vt::WARLORD_POTS + k), 8 * (k + 1)) << k;
}

TEST(Warlord, GoldenPicture) {
    vt::WarlordScene scene;
    for (uint16_t r = 0; r < 30; r += 3)
        for (uint16_t c = 0; c < 32; c += 3) scene.pokes.push_back({uint16_t(0x0400 + r * 32 + c), 0x41});
    scene.pokes.insert(scene.pokes.end(), {{0x07C0, 0x41}, {0x07D0, 248 - 60}, {0x07E0, 200}});
    const RunResult r = run(scene, false, 2, "\\warlord_golden.png");
    EXPECT_EQ(r.rgb(202, 62), 0x00FFFFu) << "object 0 at (200, 60): colour 1, pen 3 is colour 28";
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/warlord_golden.png"), "");
}

TEST(Warlord, InputListAndTheEntryStarts) {
    EXPECT_EQ(vt::input_list_problem(input_ports_warlord), "");
    EXPECT_EQ(vt::input_list_ports(input_ports_warlord), 8);
    const RunResult r = run({}, false);
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_GE(r.frames_run, 2);
}

}  // namespace
