// The Z80 black-and-white boards: Astro Invader's PROM colours, screen red,
// colour bank and flip (behind its "Freeze" switch), Space Intruder's
// vertical video bytes and its coin NMI, the entries and input lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardsound/8080bw.h"
#include "boardvideo/8080bw.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "drivers/z80bw.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/z80_board_scene.h"

namespace z80bw_test {

namespace {

using namespace vt;

// The bits are not in RGB order: bit 0 is red, bit 1 blue and bit 2 green, so 3 gives 0xFF00FF and
// 4 gives 0x00FF00.
uint32_t colour(uint32_t k) { return ((k & 1) ? 0xFF0000u : 0) | ((k & 4) ? 0x00FF00u : 0) | ((k & 2) ? 0x0000FFu : 0); }

// Runs share one process, and the port tests depend on bits rising or falling from a known state,
// so each run has to start from reset boards.
void fresh_board() {
    bw8080_video_reset_for_test();
    bw8080_sound_reset_for_test();
}

// The PROM: low nibble (upright) 1 + (index & 3) ... so each cell row differs;
// high nibble (flipped) 4.
RegionImages images(const char* game, const Z80BoardScene& s) {
    const GameEntry* g = game_list[find_game(game)];
    RegionImages im = blank_regions(g);
    build_scene_program(s, im[MEMREGION_CPU1]);
    std::vector<uint8_t>& prom = im[MEMREGION_PROMS];
    for (size_t i = 0; i < prom.size(); i++) prom[i] = static_cast<uint8_t>(0x40 | (1 + (i & 3)));
    return im;
}

// With a variant, the images still come from the entry called game, while the machine runs under
// the variant's own name.
RunResult run(const char* game, const Z80BoardScene& s, int frames = 6, RunOptions ro = {},
              const GameEntry* variant = nullptr) {
    fresh_board();
    ro.frames = frames;
    // The images must be built before game_list is swapped, because images() looks the game up in
    // that list and the one-entry list holds only the variant.
    const RegionImages im = images(game, s);
    const GameEntry* const list[] = {variant, nullptr};
    if (variant) game_list = list;
    RunResult r = run_game(variant ? variant->name : game, im, ro);
    // The list array is local to this function, so game_list must stop pointing at it before the
    // return. Later lookups by name also need the full list.
    game_list = program_game_list;
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

Z80BoardScene astinvad_scene() {
    Z80BoardScene s;
    s.ram = 0x1C00;
    // Line 40, byte 1 (x 8-15) lit: PROM[0x3FF - 5 x 32 - 1] = 0x3DE.
    s.pokes = {{0x2400 + 40 * 32 + 1, 0x01}};
    return s;
}

TEST(Z80bw, AstinvadPromColoursScreenRedAndTheFreezeSwitchFlip) {
    // The PROM fill repeats every four entries, so low index bits of 2 give nibble 3, 0xFF00FF.
    // That differs from the plain red 0xFF0000 expected when the screen is turned red.
    const uint32_t upright = colour(1 + (0x3DE & 3));
    struct Case {
        std::vector<std::pair<uint8_t, uint8_t>> ports;
        uint32_t at_8_40;
    } cases[] = {
        {{}, upright},
        {{{0x04, 0x04}}, colour(1)},              // bit 2 rising: red
        {{{0x04, 0x04}, {0x04, 0x00}}, upright},  // falling: back
        {{{0x05, 0x20}}, upright},                // the bank alone: no flip with "Freeze" off
    };
    for (const Case& c : cases) {
        Z80BoardScene s = astinvad_scene();
        s.port_writes = c.ports;
        RunResult r = run("astinvad", s);
        EXPECT_EQ(r.rgb(8, 40), c.at_8_40) << c.ports.size();
        EXPECT_EQ(r.rgb(9, 40), 0u);
    }
    // "Freeze" on: port 5 bit 5 flips, and the flipped writer takes the high nibble.
    std::vector<InputPortTemplate> ports(input_ports_astinvad,
                                         input_ports_astinvad + input_template_count(input_ports_astinvad));
    // The type is tested first because an entry's name can be null, as in the end marker below,
    // and a string must not be built from null.
    for (InputPortTemplate& e : ports)
        if ((e.type & IPT_TYPE_MASK) == IPT_DIP_LABEL && std::string(e.name) == "Freeze") e.default_value = 1;
    ports.back() = {0, 0, IPT_LIST_END, nullptr};
    GameEntry frozen = *game_list[find_game("astinvad")];
    frozen.name = "frozen";
    // The entry points into the vector's storage, so ports must not be resized or destroyed until
    // the run is over.
    frozen.input_ports = ports.data();
    Z80BoardScene s = astinvad_scene();
    s.port_writes = {{0x05, 0x20}};
    RunResult f = run("astinvad", s, 6, {}, &frozen);
    // The flip mirrors both axes, so the pixel lit at (8, 40) moves to (247, 183). The old
    // position must then be black.
    EXPECT_EQ(f.rgb(255 - 8, 223 - 40), colour(4));
    EXPECT_EQ(f.rgb(8, 40), 0u);
}

TEST(Z80bw, AstinvadOneIrqAFrameAndGolden) {
    Z80BoardScene s;
    s.ram = 0x1C00;
    std::vector<uint8_t> pattern(0x400);
    for (size_t i = 0; i < pattern.size(); i++) pattern[i] = static_cast<uint8_t>(0x0F << (i % 5));
    s.blocks = {{0x2400 + 32 * 64, pattern}};
    RunOptions ro;
    ro.png_device_path = "\\astinvad.png";
    RunResult r = run("astinvad", s, 10, ro);
    const uint32_t irqs = r.mem(scene_irq_count(s)) | r.mem(scene_irq_count(s) + 1) << 8;
    EXPECT_GE(irqs, 9u);
    EXPECT_LE(irqs, 11u);
    EXPECT_EQ(r.mem(scene_nmi_count(s)), 0);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/astinvad_golden.png"), "");
}

TEST(Z80bw, SpaceintVerticalBytesAndTheCoinNmi) {
    Z80BoardScene s;
    s.ram = 0x2000;
    // Offset 0 (0x4100): x 0, lines 0-7; offset 0x0203: x 3, lines 16-23.
    s.pokes = {{0x4100, 0xFF}, {0x4100 + 0x0203, 0x81}};
    RunOptions ro;
    // The coin is held for several frames, yet a single NMI is expected: the press counts, not the
    // time held.
    ro.keys = {{5, VK_COIN1, true}, {8, VK_COIN1, false}};
    const GameEntry* g = game_list[find_game("spaceint")];
    fresh_board();
    RegionImages im = blank_regions(g);
    build_scene_program(s, im[MEMREGION_CPU1]);
    // This board uses the whole PROM byte, so the test fills it itself instead of calling
    // images(). Values run from 1 to 7, never 0, so a lit pixel cannot be mistaken for black.
    for (size_t i = 0; i < im[MEMREGION_PROMS].size(); i++) im[MEMREGION_PROMS][i] = static_cast<uint8_t>(1 + i % 7);
    ro.frames = 12;
    RunResult r = run_game("spaceint", im, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    // Set bits take PROM[(line >> 4) + ((x + 16) >> 5) x 16], the whole byte.
    for (int y = 0; y < 8; y++) EXPECT_EQ(r.rgb(0, y), colour(1)) << y;
    EXPECT_EQ(r.rgb(0, 8), 0u);
    EXPECT_EQ(r.rgb(1, 0), 0u);
    EXPECT_EQ(r.rgb(3, 16), colour(2));
    EXPECT_EQ(r.rgb(3, 23), colour(2));
    EXPECT_EQ(r.rgb(3, 17), 0u);
    // Twelve frames cannot overflow the low byte of either counter, so the high bytes are not
    // read.
    const uint32_t nmis = r.mem(scene_nmi_count(s)), irqs = r.mem(scene_irq_count(s));
    EXPECT_EQ(nmis, 1u) << "the coin's frame";
    // The two counts are summed so that the check holds even if the NMI took the place of that
    // frame's ordinary interrupt.
    EXPECT_GE(irqs + nmis, 11u);
}

TEST(Z80bw, EntriesAndInputLists) {
    for (const char* game : {"astinvad", "kamikaze", "spaceint"}) {
        Z80BoardScene s;
        s.ram = std::string(game) == "spaceint" ? 0x2000 : 0x1C00;
        RunResult r = run(game, s, 2);
        EXPECT_GE(r.frames_run, 2) << game;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game;
    }
    EXPECT_EQ(input_list_problem(input_ports_astinvad, 2), "");
    EXPECT_EQ(input_list_problem(input_ports_spaceint, 2), "");
}

}  // namespace

}  // namespace z80bw_test
