// The other M62 machines: sprites behind the background on The Battle-Road
// and Lode Runner unless they have priority, the text layers, the ROM banks
// (The Battle-Road's past the region, Lode Runner II's delayed switch,
// Spelunker II's two windows), the scroll and graphics ports, the flip
// switch, and the entries: the sets that start and the clones refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardsound/irem.h"
#include "boardvideo/m62.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "drivers/m62.h"
#include "support/board_harness.h"
#include "support/input_lists.h"
#include "support/m62_scenes.h"
#include "video/generic.h"

namespace {

using namespace vt;

// Shared by the tests below: a scene describes memory blocks and scripted bus steps, run() plays
// it on the named game, and the test then checks pixels, the values the scripted reads stored in
// RAM, or the driver's globals.
class M62 : public ::testing::Test {
protected:
    // The video and sound state are globals that outlive a run, and some tests read them
    // afterwards, so a test must not start with what the one before it left.
    void SetUp() override {
        m62_reset_state();
        irem_sound_reset_state();
    }
    // Pass images to patch ROM bytes first, as the bank tests do; otherwise they are built from
    // the scene. A failed run is reported but does not stop the test, so later games in a loop
    // still get their turn.
    RunResult run(const char* game, const IremScene& s, int frames = 5, RegionImages* images = nullptr) {
        RunOptions ro;
        ro.frames = frames;
        RunResult r = run_game(game, images ? *images : m62_images(game, s), ro);
        EXPECT_EQ(r.result, 0) << game << ": " << r.output;
        return r;
    }
};

void add(std::vector<uint8_t>& to, const std::vector<uint8_t>& bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

// Two tiles and two sprites are set up so that three probes tell the cases apart: plain sprite
// over a tile, plain sprite over colour 0, and priority sprite over a tile.
TEST_F(M62, SpritesWithoutPriorityHideBehindTheBackgroundOnBattroadAndLdrun) {
    for (const char* game : {"battroad", "ldrun"}) {
        for (bool flip : {false, true}) {
            // Solid tiles of colour code 2 at cells (20, 10) and (30, 10).
            std::vector<uint8_t> video(0x1000, 0);
            for (int col : {20, 30}) {
                // The map is 64 by 32 cells, so under flip cell (20, 10) has to be stored at (43,
                // 21) to appear in the same place.
                const int c = flip ? 63 - col : col, row = flip ? 21 : 10;
                // These games interleave the map, code byte first and colour byte second, unlike
                // the two separate halves in the Kung Fu Master test.
                video[2 * (row * 64 + c)] = 1, video[2 * (row * 64 + c) + 1] = 2;
            }
            // A plain sprite over the first tile's corner, a priority one over
            // the second's (both at tile x - 4, y 76).
            std::vector<uint8_t> sprites;
            auto at = [&](int x) { return flip ? 496 - x : x; };
            // Raw y runs against screen y: 369 - 76 = 293 shows at 76. Flip turns y into 242 - y,
            // so raw 203 gives 166 and then 76 again. In x, 496 - 156 = 340 comes back to 156 in
            // the same way.
            const int raw = flip ? 369 - (242 - 76) : 369 - 76;
            // The two sprites differ in bit 0x10 of the first argument, the priority. Both are
            // expected in colour code 3, so that bit takes no part in the colour.
            add(sprites, m62_sprite(0x03, raw, 2, false, false, at(156)));
            add(sprites, m62_sprite(0x13, raw, 2, false, false, at(236)));
            sprites.resize(0x100, 0);
            IremScene s = m62_scene();
            s.blocks = {{0xD000, video}, {0xC000, sprites}};
            s.steps = {{IremStep::PORT_WRITE, 0x01, static_cast<uint8_t>(flip)}};
            RunResult r = run(game, s);
            const std::string what = std::string(game) + (flip ? " flipped" : "");
            const uint32_t tile = m62_colour(game, 8 * 2 + 1), sprite = m62_colour(game, 256 + 8 * 3 + 2);
            // The flipped scene places everything back where the plain one has it.
            auto px = [&](int x, int y) { return r.rgb(x, y); };
            // The first tile covers x 160-167 and y 80-87, the sprite starts at (156, 76): (162,
            // 82) lies in both, (158, 78) in the sprite alone.
            EXPECT_EQ(px(162, 82), tile) << what;    // the plain sprite is behind the tile
            EXPECT_EQ(px(158, 78), sprite) << what;  // and shows where the background is colour 0
            EXPECT_EQ(px(242, 82), sprite) << what;  // the priority sprite stays in front
        }
    }
}

// One game's text layer: where its RAM is, the cell size in pixels, the screen position of cell
// (0, 0), the first colour it uses and the port writes it needs before it can be probed.
struct TextCase {
    const char* game;
    uint16_t text_ram, video_ram;
    int cell_w, cell_h, x0, y0;
    int colour_base;
    std::vector<IremStep> steps;
};

TEST_F(M62, TextLayersDrawTheirCellsOverTheBackgroundInBothFlips) {
    const std::vector<TextCase> cases = {
        {"battroad", 0xC800, 0xD000, 8, 8, 128, 0, 512, {}},
        {"lotlot", 0xA000, 0xD000, 12, 10, 64, -32, 512, {}},
        {"kidniki", 0xD000, 0xA000, 12, 8, 64, 0, 0, {{IremStep::PORT_WRITE, 0x82, 0x80}, {IremStep::PORT_WRITE, 0x83, 1}}},
        {"spelunkr", 0xC800, 0xA000, 12, 8, 64, 0, 0, {}},
        {"spelunk2", 0xC800, 0xA000, 12, 8, 64, 0, 0, {}},
    };
    for (const TextCase& c : cases)
        for (bool flip : {false, true}) {
            // A cell away from the centre, so a missing flip shows: (4, 6) moves to (27, 25). For
            // lotlot that is pixel (112, 28) plain and (388, 218) flipped.
            const int sx = 4, sy = 6, n = sy * 32 + sx;
            std::vector<uint8_t> text(0x100 * 4, 0);
            text[2 * n] = 1, text[2 * n + 1] = 3;  // solid pen 1 in colour code 3
            text[2 * (n + 1)] = 2, text[2 * (n + 1) + 1] = 3;  // the marker, one cell right
            IremScene s = m62_scene();
            s.blocks = {{c.text_ram, text}};
            s.steps = c.steps;
            s.steps.push_back({IremStep::PORT_WRITE, 0x01, static_cast<uint8_t>(flip)});
            if (std::string(c.game) == "spelunkr" || std::string(c.game) == "spelunk2")
                s.steps.push_back({IremStep::MEM_WRITE, 0xD000, 0x80});  // scroll y = 0x80 puts map row 0 on top
            RunResult r = run(c.game, s);
            // Battle-Road's text colour codes are 4 colours apart, the others' 8. Code 3, pen 1 is
            // thus colour 512 + 12 + 1 = 525 there and 512 + 24 + 1 = 537 on lotlot.
            const int step = c.colour_base == 512 && std::string(c.game) == "battroad" ? 4 : 8;
            const uint32_t solid = m62_colour(c.game, c.colour_base + step * 3 + 1);
            const uint32_t marker = m62_colour(c.game, c.colour_base + step * 3 + 3);
            const int x = (flip ? 31 - sx : sx) * c.cell_w + c.x0, y = (flip ? 31 - sy : sy) * c.cell_h + c.y0;
            const std::string what = std::string(c.game) + (flip ? " flipped" : "");
            EXPECT_EQ(r.rgb(x + 3, y + 3), solid) << what;
            // The marker's top-left pixel (bottom-right when flipped).
            const int mx = (flip ? 31 - sx - 1 : sx + 1) * c.cell_w + c.x0, my = y;
            // Flip also mirrors the pixels within a cell, so the marker's corner moves to the far
            // end. On Battle-Road it goes from (168, 48) to (343, 207).
            if (flip) EXPECT_EQ(r.rgb(mx + c.cell_w - 1, my + c.cell_h - 1), marker) << what;
            else EXPECT_EQ(r.rgb(mx, my), marker) << what;
            // Fixes the left edge of the solid cell: one pixel further left is outside it, and
            // when flipped belongs to the marker.
            EXPECT_NE(r.rgb(x - 1, y + 3), solid) << what;
        }
}

// Banks are 0x2000 bytes from 0x10000, so bank 6 starts at 0x1C000. Bank 7 is probed at both ends
// of the window, 0xA000 and 0xBFFF.
TEST_F(M62, BattroadBanksPastTheRegionReadFFAndItsScrollPortsSplitTheBytes) {
    IremScene s = m62_scene();
    s.steps = {{IremStep::PORT_WRITE, 0x83, 6}, {IremStep::MEM_READ, 0xA000},
               {IremStep::PORT_WRITE, 0x83, 7}, {IremStep::MEM_READ, 0xA000},
               {IremStep::MEM_READ, 0xBFFF},    {IremStep::PORT_WRITE, 0x83, 0x16},
               {IremStep::MEM_READ, 0xA001},    {IremStep::PORT_WRITE, 0x81, 0x01},
               {IremStep::PORT_WRITE, 0x82, 0x10}, {IremStep::PORT_WRITE, 0x80, 0x20}};
    RegionImages images = m62_images("battroad", s);
    images[MEMREGION_CPU1][0x1C000] = 0x5A;
    images[MEMREGION_CPU1][0x1C001] = 0x66;
    RunResult r = run("battroad", s, 3, &images);
    EXPECT_EQ(r.mem(irem_read(s, 0)), 0x5A);
    EXPECT_EQ(r.mem(irem_read(s, 1)), 0xFF);
    EXPECT_EQ(r.mem(irem_read(s, 2)), 0xFF);
    EXPECT_EQ(r.mem(irem_read(s, 3)), 0x66);  // 0x16: the bank number is its low four bits
    // Port 0x81 supplies the high byte and port 0x82 the low one: 0x01 and 0x10 make 0x110. Port
    // 0x80 is the y scroll.
    EXPECT_EQ(m62_scroll_x, 0x110);
    EXPECT_EQ(m62_scroll_y, 0x20);
}

// The bank must not move at the 0x0D write itself but two reads of port 0x80 later, so a memory
// read follows each port read to catch a switch that comes early or late.
TEST_F(M62, Ldrun2SwitchesToItsSecondBankOnTheSecondReadAfter01Then0D) {
    IremScene s = m62_scene();
    s.steps = {{IremStep::PORT_WRITE, 0x80, 0x06}, {IremStep::MEM_READ, 0x8000},  // second bank
               {IremStep::PORT_WRITE, 0x80, 0x01}, {IremStep::MEM_READ, 0x8000},  // first
               {IremStep::PORT_WRITE, 0x80, 0x00}, {IremStep::PORT_WRITE, 0x80, 0x1F},
               {IremStep::MEM_READ, 0x8000},                                       // kept
               {IremStep::PORT_WRITE, 0x80, 0x01}, {IremStep::PORT_WRITE, 0x81, 0x0D},
               {IremStep::PORT_READ, 0x80},        {IremStep::MEM_READ, 0x8000},  // not yet
               {IremStep::PORT_READ, 0x80},        {IremStep::MEM_READ, 0x8000},  // now + 0x12000
               {IremStep::PORT_READ, 0x80},        {IremStep::MEM_READ, 0x8000}};
    RegionImages images = m62_images("ldrun2", s);
    images[MEMREGION_CPU1][0x10000] = 0x11;
    images[MEMREGION_CPU1][0x12000] = 0x22;
    RunResult r = run("ldrun2", s, 3, &images);
    // Port reads are recorded along with memory reads, in step order. Entries 3, 5 and 7 are the
    // port reads, which return 0; the others show the bank, 0x11 for the first and 0x22 for the
    // second.
    const int want[] = {0x22, 0x11, 0x11, 0x00, 0x11, 0x00, 0x22, 0x00, 0x22};
    for (int k = 0; k < 9; k++) EXPECT_EQ(r.mem(irem_read(s, k)), want[k]) << k;
    // The countdown has run out, and the third port read did not start it again.
    EXPECT_EQ(ldrun2_bankswap, 0);
}

// One write to 0xD002 feeds three settings: 0x0B adds 0x100 to both scrolls, giving 0x156 and
// 0x134, and selects palette bank 2. In 0xD003, 0x84 sets both windows: 0x80 gives 2 for the one
// at 0x8000, 0x04 the one at 0x9000.
TEST_F(M62, Spelunk2GraphicsPortAndBanks) {
    IremScene s = m62_scene();
    s.steps = {{IremStep::MEM_WRITE, 0xD000, 0x34}, {IremStep::MEM_WRITE, 0xD001, 0x56},
               {IremStep::MEM_WRITE, 0xD002, 0x0B}, {IremStep::MEM_WRITE, 0xD003, 0x84},
               {IremStep::MEM_READ, 0x8000},        {IremStep::MEM_READ, 0x9000}};
    RegionImages images = m62_images("spelunk2", s);
    images[MEMREGION_CPU1][0x22000] = 0x77;  // bank 1: + 0x20000 + 2 x 0x1000
    images[MEMREGION_CPU1][0x11000] = 0x88;  // bank 2: + 0x10000 + 4 x 0x400
    RunResult r = run("spelunk2", s, 3, &images);
    EXPECT_EQ(m62_scroll_x, 0x156);
    EXPECT_EQ(m62_scroll_y, 0x134);
    EXPECT_EQ(spelunkr_palette_bank, 2);
    EXPECT_EQ(r.mem(irem_read(s, 0)), 0x77);
    EXPECT_EQ(r.mem(irem_read(s, 1)), 0x88);
}

// Calls the handler directly with no game running, so the test itself supplies the dirty array and
// the switch port. A real change of flip must mark all 16 cells, since the whole map has to be
// redrawn.
TEST_F(M62, FlipSwitchOnInvertsTheWriteAndARepeatMarksNothing) {
    uint8_t flags[16] = {};
    videoram_size = 16;
    video_dirty_cells = flags;
    input_port_set_value(4, 0xFC);  // "Flip Screen" "On"
    // Counts the marks and clears them, so a check sees only what was marked since the previous
    // one.
    auto marked = [&] {
        int n = 0;
        for (uint8_t& f : flags) n += f, f = 0;
        return n;
    };
    m62_flipscreen_w(0, 0);
    EXPECT_EQ(m62_flip_screen, 1);
    EXPECT_EQ(marked(), 16);
    m62_flipscreen_w(0, 0);
    EXPECT_EQ(marked(), 0);
    m62_flipscreen_w(0, 1);
    EXPECT_EQ(m62_flip_screen, 0);
    EXPECT_EQ(marked(), 16);
    input_port_set_value(4, 0xFD);  // "Off": the write is taken as it is
    m62_flipscreen_w(0, 1);
    EXPECT_EQ(m62_flip_screen, 1);
    // The pointer refers to a local array and must be dropped before the test returns, or later
    // video code would write to a dead stack frame.
    video_dirty_cells = nullptr;
    videoram_size = 0;
}

// The weights are not proportional to the value: 5 of 15 would be 85 on a straight scale, but bits
// 0 and 2 add up to 81.
TEST_F(M62, PaletteWeights) {
    EXPECT_EQ(m62_weight4(0x0F), 255);
    EXPECT_EQ(m62_weight4(0x05), 81);
}

// Uses no fixture, so the video state is reset by hand for each game in the loop. The notice about
// a ROM without a known good dump must appear and still not keep the set from starting.
TEST(M62Entries, SetsStartUnderTheirNamesCloneSetsAreRefusedAndInputListsAreSound) {
    for (const char* game : {"kungfum", "battroad", "ldrun", "ldrun2", "ldrun3", "ldrun4", "lotlot", "kidniki",
                             "spelunkr", "spelunk2"}) {
        m62_reset_state();
        RunOptions ro;
        ro.frames = 3;
        RunResult r = run_game(game, m62_images(game, m62_scene()), ro);
        EXPECT_EQ(r.result, 0) << game << ": " << r.output;
        EXPECT_EQ(r.frames_run, 3) << game;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << ": " << r.output;
        const GameEntry* g = game_list[find_game(game)];
        EXPECT_EQ(input_list_problem(g->input_ports, 2), "") << game;
        EXPECT_EQ(input_list_ports(g->input_ports), 5) << game;
    }
    for (const char* game : {"kungfud", "spartanx", "kungfub", "kungfub2", "ldruna", "yanchamr"})
        EXPECT_EQ(refusal_problem(game), "") << game;
}

}  // namespace
