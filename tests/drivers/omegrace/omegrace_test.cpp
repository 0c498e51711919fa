// The Omega Race board end to end: the vector generator's go and status
// ports, the dial's code table, the lamps, the non-volatile RAM file, the
// sound command, the golden vector list and the entry.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "boardlogic/omegrace.h"
#include "boardvideo/avgdvg.h"
#include "ceshell/platform.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "drivers/omegrace.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/omegrace_scenes.h"
#include "support/temp_root.h"
#include "video/vector.h"

namespace {

using namespace vt;

// Runs small synthetic programs on the emulated Omega Race board and checks the memory, vector
// list, lamps, saved file and picture they leave behind. Each run goes through run_scene, which
// resets the vector generator first so that no state leaks between tests, overwrites the frame
// count in the options and expects a zero result. Some tests call the board's handlers from an
// on_frame hook, while the machine is live; others examine the RunResult afterwards. The
// non-volatile RAM test needs its three runs in order, because they share one root directory.
RunResult run_scene(const OmegraceScene& s, int frames = 3, RunOptions ro = {}) {
    avgdvg_reset_for_tests();
    ro.frames = frames;
    RunResult r = run_game("omegrace", omegrace_images(game_list[find_game("omegrace")], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Writes one line per list entry, so a golden mismatch can be read as text. A null list gives an
// empty string.
std::string point_list_text() {
    int n = 0;
    const VectorPoint* l = vector_current_list(&n);
    std::ostringstream out;
    for (int i = 0; l && i < n; i++)
        out << l[i].x << ' ' << l[i].y << ' ' << l[i].col << ' ' << l[i].intensity << ' '
            << (l[i].status == VECTOR_CLIP ? "clip" : "point") << '\n';
    return out.str();
}

TEST(OmegraceVector, GoStartsTheListAndAGoWhileBusyStartsNothing) {
    std::vector<int> runs;
    RunOptions ro;
    bool done = false;
    ro.on_frame = [&] {
        // The hook fires on every frame, so the flag limits the sequence to one pass, taken once
        // the frame number reaches 2.
        if (done || current_frame_number() < 2) return;
        done = true;
        // Taking the count here discards the starts made by the scene's own program; the halt then
        // leaves the generator idle, so the first go is accepted. The final count of 1 therefore
        // belongs to the two go reads below.
        avgdvg_take_run_count();
        avgdvg_halt_w(0, 0);
        omegrace_vg_go_r(0);
        runs.push_back(static_cast<int>(omegrace_vg_status_r(0)));
        omegrace_vg_go_r(0);  // busy: ignored
        runs.push_back(avgdvg_take_run_count());
    };
    RunResult r = run_scene(OmegraceScene{}, 4, ro);
    EXPECT_EQ(runs, (std::vector<int>{0x80, 1}));
    EXPECT_EQ(r.mem(OMEGRACE_STATUS_AFTER), 0x80) << "busy right after go";
    EXPECT_GE(r.mem(OMEGRACE_IRQS), 15) << "250 IRQs a second";
}

TEST(OmegraceVector, ASmallProgramsListIsGolden) {
    std::string text;
    RunOptions ro;
    ro.capture_memory = false;
    // Each frame overwrites the text, so the last frame's list is the one compared.
    ro.on_frame = [&text] { text = point_list_text(); };
    run_scene(OmegraceScene{}, 3, ro);
    const std::string path = std::string(VORN_FIXTURE_DIR) + "/omegrace_points.txt";
    std::ifstream in(path);
    if (!in) {
        std::ofstream(path) << text;
        FAIL() << "golden file " << path << " was missing and has been written";
    }
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), text);
    // Without this, an empty golden file would match a run that drew nothing.
    EXPECT_FALSE(text.empty());
}

TEST(OmegraceInputs, TheDialReadsThroughItsCodeTable) {
    const struct {
        int dial;
        uint8_t want;
    } cases[] = {{0x00, 0x00}, {0x17, 0xF8}, {0x3F, 0x08}, {0x01, 0x04}};
    for (const auto& c : cases) EXPECT_EQ(omegrace_spinner_table[c.dial & 0x3F], c.want) << c.dial;
    RunOptions ro;
    ro.keys = {{1, VK_COIN1, true}};
    RunResult r = run_scene(OmegraceScene{}, 3, ro);
    EXPECT_EQ(r.mem(OMEGRACE_DIAL), 0x00) << "dial 0";
    EXPECT_EQ(r.mem(OMEGRACE_BUTTONS), 0xFE) << "coin 1 held, active low";
}

TEST(OmegraceLamps, LampZeroLightsOnlyWithDataBitTwoClear) {
    std::vector<int> lamps;
    RunOptions ro;
    bool done = false;
    ro.on_frame = [&] {
        if (done) return;
        done = true;
        for (uint8_t v : {0x00, 0x04, 0x08, 0x0C, 0xF3}) {
            omegrace_leds_w(0, v);
            // Lamp 0 is bit 0 of the sum and lamp 1 is bit 1. Writing 0x04 puts out lamp 0 alone
            // and gives 2; 0xF3 has bits 2 and 3 clear, so both light and give 3.
            lamps.push_back(platform_led_state(0) | platform_led_state(1) << 1);
        }
    };
    run_scene(OmegraceScene{}, 2, ro);
    EXPECT_EQ(lamps, (std::vector<int>{3, 2, 1, 0, 3}));
}

TEST(OmegraceNvram, ZerosWithoutAFileFoundOnASecondRunAndAShortFileIgnored) {
    const vt::TempRoot root;
    RunOptions o;
    o.root = root.string();
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\omegrace.nv";
    OmegraceScene writer;
    writer.pokes = {{0x5C00, 0x5A}, {0x5CFF, 0xA5}};
    RunResult first = run_scene(writer, 3, o);
    EXPECT_EQ(first.mem(0x5C10), 0x00) << "zeros without a file";
    // Stops the test on a wrong size, since the next lines index up to byte 0xFF.
    ASSERT_EQ(first.fetched.size(), 256u);
    EXPECT_EQ(first.fetched[0x00], 0x5A);
    EXPECT_EQ(first.fetched[0xFF], 0xA5);

    o.settings_saved = true;
    // This scene pokes nothing, so the two values can only come from the file.
    RunResult second = run_scene(OmegraceScene{}, 3, o);
    EXPECT_EQ(second.mem(0x5C00), 0x5A);
    EXPECT_EQ(second.mem(0x5CFF), 0xA5);

    const std::filesystem::path file = root.nvram_file("omegrace");
    // The cut removes only the last byte; 0x5A at offset 0 stays in the file, so reading zero
    // there shows that the whole file was rejected, not just its missing end.
    std::filesystem::resize_file(file, 255);
    RunResult third = run_scene(OmegraceScene{}, 3, o);
    EXPECT_EQ(third.mem(0x5C00), 0x00) << "a 255-byte file is ignored";
}

TEST(OmegraceFamily, GoldenPicture) {
    RunOptions ro;
    ro.capture_memory = false;
    ro.png_device_path = "\\omegrace.png";
    RunResult r = run_scene(OmegraceScene{}, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/omegrace_golden.png"), "");
}

TEST(OmegraceFamily, TheEntryStarts) {
    const int i = find_game("omegrace");
    // A negative index would read before the start of game_list, so the test ends here if the name
    // isn't found.
    ASSERT_GE(i, 0);
    EXPECT_EQ(game_list[i]->drv, &machine_omegrace);
    OmegraceScene s;
    s.port_writes = {{0x14, 0x42}};
    RunResult r = run_scene(s, 4);
    EXPECT_GE(r.frames_run, 4);
    EXPECT_EQ(input_list_problem(input_ports_omegrace, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_omegrace), 6);
}

}  // namespace
