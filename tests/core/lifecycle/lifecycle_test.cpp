// One run of a game, headless: a test-only game whose CPU is a stub core put
// into a real row of the CPU-type table, whose ROM list is a single region and
// whose video update counts frames. The device's key script types the
// start-up screens' keys and presses the exit key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ceshell/platform.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/stub_game.h"
#include "device/device.h"
#include "device/device_headless.h"
#include "support/startup_keys.h"

namespace {

constexpr int VK_ESC = 27;
constexpr int STUB_ROW = CPU_Z80;

// ---------------------------------------------------------------------------
// The stub CPU: runs whatever it is given.

int32_t stub_cycles_run = 0;
int32_t stub_icount = 0;
int32_t stub_execute(int32_t cycles) {
    stub_cycles_run += cycles;
    return cycles;
}
CpuCoreOps stub_ops;

// ---------------------------------------------------------------------------
// What the board's entry points saw.

struct BoardLog {
    int vh_start = 0;
    int vh_stop = 0;
    int vh_update = 0;
    int eof = 0;
    int32_t vh_start_result = 0;
    std::vector<int64_t> update_frames;  // device frames shown when each update ran
    int bitmap_depth = 0;
    bool region_disposed_at_first_update = false;
    int32_t disposed_length_at_first_update = -1;
    int init_machine = 0;
};
BoardLog board;

int32_t test_vh_start() {
    board.vh_start++;
    return board.vh_start_result;
}
void test_vh_stop() { board.vh_stop++; }
void test_vh_update(Bitmap* bitmap, int32_t) {
    if (board.vh_update == 0) {
        board.bitmap_depth = bitmap ? bitmap->depth : 0;
        board.region_disposed_at_first_update = Machine->memory_region[1] == nullptr;
        board.disposed_length_at_first_update = Machine->memory_region_length[1];
    }
    board.update_frames.push_back(headless_frame_count());
    // A marker the captured frame must show: the update number in pixel (0, 0).
    if (bitmap) bitmap->line[0][0] = static_cast<uint8_t>(board.vh_update + 1);
    board.vh_update++;
}
void test_eof() { board.eof++; }
void test_init_machine() { board.init_machine++; }

const ReadRange test_read_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange test_write_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};

const RomModule test_roms[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_REGION(0x100, MEMREGION_USER1 | MEMREGION_DISPOSE),
    ROM_LIST_END(),
};

MachineDescription make_description() {
    MachineDescription d = stub_machine(STUB_ROW, test_read_map, test_write_map);
    d.cpu[0].vblank_interrupts_per_frame = 1;
    d.init_machine = test_init_machine;
    d.color_table_len = 0;
    d.vh_start = test_vh_start;
    d.vh_stop = test_vh_stop;
    d.vh_update = test_vh_update;
    d.vh_eof_callback = test_eof;
    return d;
}

MachineDescription test_machine;
GameEntry test_game;
const GameEntry* test_list[] = {&test_game, nullptr};

// The acknowledgement alone: O down at `first`, up, K down, up.
void script_acknowledgement(int64_t first) {
    headless_script_key(first, 'O', true);
    headless_script_key(first + 1, 'O', false);
    headless_script_key(first + 2, 'K', true);
    headless_script_key(first + 3, 'K', false);
}

// Every start-up screen of a first run passed; the game's first frame is
// shown after the returned count.
int64_t script_startup(bool warnings = false) { return vt::script_startup_keys(0, true, warnings); }

class Lifecycle : public ::testing::Test {
protected:
    const GameEntry* const* saved_list = nullptr;
    const CpuCoreOps* saved_row = nullptr;

    void SetUp() override {
        saved_row = cpu_type_table[STUB_ROW];
        saved_list = game_list;
        reset();
    }

    // Fresh game, options and device for one run.
    void reset() {
        board = BoardLog{};
        stub_cycles_run = 0;
        install_stub_core(stub_ops, STUB_ROW, stub_execute, &stub_icount);

        test_machine = make_description();
        test_game = stub_game_entry("lifecycle_test", "lifetest", "Lifecycle Test", &test_machine, test_roms);
        game_list = test_list;

        // A fresh device: new temporary root (settings files of an earlier run gone).
        device_close();
        headless_reset();
        *port_options_get() = PortOptions{};
        core_options = CoreOptions{};
        core_options.no_rom_prompt = 1;
    }

    void TearDown() override {
        game_list = saved_list;
        cpu_type_table[STUB_ROW] = saved_row;
    }

    // Runs the game with stdout captured; returns the result.
    int32_t run(std::string* out) {
        testing::internal::CaptureStdout();
        int32_t r = emulate_game(0);
        *out = testing::internal::GetCapturedStdout();
        return r;
    }

    // Nothing of the run is left behind.
    void expect_unwound() {
        EXPECT_EQ(play_window_count(), 0);
        EXPECT_FALSE(headless_audio_is_open());
        EXPECT_EQ(Machine->scrbitmap, nullptr);
        EXPECT_EQ(Machine->input_ports, nullptr);
        for (int i = 0; i < MAX_MEMORY_REGIONS; i++) EXPECT_EQ(Machine->memory_region[i], nullptr) << i;
        for (int i = 0; i < MAX_GFX_ELEMENTS; i++) EXPECT_EQ(Machine->gfx[i], nullptr) << i;
        EXPECT_EQ(Machine->uifont, nullptr);
        EXPECT_EQ(quit_flag_get(), 0);
    }
};

TEST_F(Lifecycle, RunsFramesThroughTheStartupScreensUntilTheExitKey) {
    script_startup();
    constexpr int64_t exit_frame = 40;
    headless_script_key(exit_frame, VK_ESC, true);

    std::string out;
    EXPECT_EQ(run(&out), 0);
    EXPECT_EQ(out, "");

    EXPECT_EQ(board.vh_start, 1);
    EXPECT_EQ(board.vh_stop, 1);
    EXPECT_GE(board.init_machine, 1);
    EXPECT_GT(stub_cycles_run, 0);

    // One video update per shown frame: each update sees one more frame shown
    // than the one before, and the last update (the frame the exit key ended)
    // is neither shown nor followed by the end-of-frame callback.
    ASSERT_GE(board.vh_update, 10);
    for (size_t i = 1; i < board.update_frames.size(); i++)
        EXPECT_EQ(board.update_frames[i], board.update_frames[i - 1] + 1) << i;
    EXPECT_EQ(board.eof, board.vh_update - 1);
    EXPECT_EQ(board.update_frames.back(), exit_frame);

    // The captured frame is the last one shown: its marker is the update before the last.
    const HeadlessFrame& f = headless_last_frame();
    ASSERT_EQ(f.width, 64);
    ASSERT_EQ(f.height, 48);
    EXPECT_EQ(f.pixels[0], static_cast<uint8_t>(board.vh_update - 1));

    // Frame pacing moved the virtual clock one frame period per shown frame.
    EXPECT_NEAR(static_cast<double>(headless_clock()),
                static_cast<double>(headless_frame_count()) * HEADLESS_COUNTER_FREQUENCY / 60.0,
                static_cast<double>(headless_frame_count()));
    expect_unwound();
}

// With sound on, every screen update hands the platform one frame of samples
// at 11025 / 60 samples a frame.
TEST_F(Lifecycle, SoundOnRunQueuesOneFrameOfSamplesPerScreenUpdate) {
    port_options_get()->sound = 1;
    core_options.sample_rate = 11025;
    script_startup();
    headless_script_key(30, VK_ESC, true);
    std::string out;
    ASSERT_EQ(run(&out), 0);
    EXPECT_EQ(out, "");
    EXPECT_EQ(headless_audio_rate(), 11025);
    ASSERT_GT(board.vh_update, 10);
    EXPECT_NEAR(static_cast<double>(headless_audio().size()), board.vh_update * 11025.0 / 60.0, 1.0);
    expect_unwound();
}

TEST_F(Lifecycle, DisposableRegionIsFreedBeforeTheGameRunsButKeepsItsLength) {
    script_startup();
    headless_script_key(12, VK_ESC, true);
    std::string out;
    ASSERT_EQ(run(&out), 0);
    ASSERT_GE(board.vh_update, 1);
    EXPECT_TRUE(board.region_disposed_at_first_update);
    EXPECT_EQ(board.disposed_length_at_first_update, 0x100);
}

// The colour depth follows the options and the game's preference, and the
// screen bitmap the game draws into has that depth.
TEST_F(Lifecycle, ColourDepthFollowsTheOptionsAndTheGamesPreference) {
    struct Case {
        uint32_t flags;
        int32_t wanted;
        int32_t depth;
    };
    const Case cases[] = {
        {GAME_PREFERS_16BIT, 0, 16}, {0, 0, 8}, {GAME_PREFERS_16BIT, 8, 8}, {0, 16, 16}, {GAME_PREFERS_16BIT, 16, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << " wanted " << c.wanted);
        reset();
        test_game.flags = c.flags;
        core_options.color_depth_wanted = c.wanted;
        script_startup();
        headless_script_key(10, VK_ESC, true);
        std::string out;
        ASSERT_EQ(run(&out), 0);
        EXPECT_EQ(Machine->color_depth, c.depth);
        EXPECT_EQ(board.bitmap_depth, c.depth);
    }
}

// The start-up screens: each needs its own acknowledgement; UI Cancel at
// either ends the run normally before the game starts.
TEST_F(Lifecycle, StartupScreensWaitForTheirKeysAndMayBeDeclined) {
    struct Case {
        const char* what;
        uint32_t flags;
        int acknowledgements;  // typed before the exit key
        bool game_runs;
    };
    const Case cases[] = {
        {"disclaimer declined", 0, 0, false},
        {"no warnings: one acknowledgement", 0, 1, true},
        {"warnings declined", GAME_BROKEN, 1, false},
        {"warnings acknowledged", GAME_BROKEN | GAME_SOUND_INEXACT, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        test_game.flags = c.flags;
        // Escape at the screen that declines, or a few frames into the game.
        int64_t exit_frame = 5;
        if (c.game_runs) {
            exit_frame = script_startup(c.acknowledgements == 2) + 4;
        } else if (c.acknowledgements == 1) {
            script_acknowledgement(1);
            exit_frame = 10;
        }
        headless_script_key(exit_frame, VK_ESC, true);
        std::string out;
        EXPECT_EQ(run(&out), 0);
        EXPECT_EQ(out, "");
        EXPECT_EQ(board.vh_update > 0, c.game_runs);
        // The board's video is stopped either way; it was started.
        EXPECT_EQ(board.vh_start, 1);
        EXPECT_EQ(board.vh_stop, 1);
        expect_unwound();
    }
}

TEST_F(Lifecycle, QuitMessageEndsTheGameThroughTheExitKey) {
    script_startup();
    headless_script_quit(20);
    std::string out;
    EXPECT_EQ(run(&out), 0);
    EXPECT_GT(board.vh_update, 0);
    EXPECT_EQ(board.update_frames.back(), 20);
    expect_unwound();
}

// A game whose settings file exists skips the disclaimer: the first run saves
// the file, the second goes straight to the game information.
TEST_F(Lifecycle, SavedSettingsSkipTheDisclaimer) {
    static const InputPortTemplate ports[] = {
        {0, 0, IPT_NEW_PORT, nullptr},
        {0x01, 0x01, IPT_COIN1, IP_NAME_DEFAULT},
        {0, 0, IPT_LIST_END, nullptr},
    };
    test_game.input_ports = ports;
    script_startup();
    headless_script_key(12, VK_ESC, true);
    std::string out;
    ASSERT_EQ(run(&out), 0);
    ASSERT_GT(board.vh_update, 0);
    EXPECT_EQ(settings_loaded, 0);

    board = BoardLog{};
    headless_reset();  // same device root: the settings file stays
    const int64_t start = vt::script_startup_keys(0, false, false);
    headless_script_key(start + 2, VK_ESC, true);
    ASSERT_EQ(run(&out), 0);
    EXPECT_EQ(settings_loaded, 1);
    EXPECT_GT(board.vh_update, 0);
    EXPECT_EQ(board.update_frames.front(), start);
}

// Each start-up failure prints exactly its one message and unwinds.
TEST_F(Lifecycle, PlatformStartFailurePrintsOneMessage) {
    port_options_get()->sound = 1;
    core_options.sample_rate = 11025;
    headless_audio_fail_open(true);
    std::string out;
    EXPECT_EQ(run(&out), 1);
    EXPECT_EQ(out, "Unable to initialize system\n");
    EXPECT_EQ(board.vh_start, 0);
    expect_unwound();
}

TEST_F(Lifecycle, VideoStartFailurePrintsOnlyItsMessage) {
    board.vh_start_result = 1;
    std::string out;
    EXPECT_EQ(run(&out), 1);
    EXPECT_EQ(out, "Unable to start video emulation\n");
    EXPECT_EQ(board.vh_start, 1);
    EXPECT_EQ(board.vh_stop, 0);  // neither video stop nor sound stop follows a failed start
    EXPECT_EQ(board.vh_update, 0);
    expect_unwound();
}

int32_t failing_sound_start(const SoundSlot*) { return 1; }
const CustomConfig failing_custom = {failing_sound_start, nullptr, nullptr};

TEST_F(Lifecycle, SoundStartFailurePrintsOnlyItsMessage) {
    test_machine.sound[0] = {SOUND_CUSTOM, &failing_custom};
    std::string out;
    EXPECT_EQ(run(&out), 1);
    EXPECT_EQ(out, "Unable to start audio emulation\n");
    EXPECT_EQ(board.vh_start, 1);
    EXPECT_EQ(board.vh_stop, 0);
    expect_unwound();
}

TEST_F(Lifecycle, DisplayFailurePrintsOnlyItsMessage) {
    // A screen the display cannot create.
    test_machine.screen_width = 0;
    test_machine.screen_height = 0;
    std::string out;
    EXPECT_EQ(run(&out), 1);
    EXPECT_EQ(out, "Unable to initialize display\n");
    EXPECT_EQ(board.vh_start, 0);
    expect_unwound();
}

// The ROM loader prints its own report; the run adds no message of its own
// and still shuts the platform down.
TEST_F(Lifecycle, MissingRomPrintsOnlyTheLoadersReport) {
    static const RomModule missing_roms[] = {
        ROM_REGION(0x10000, MEMREGION_CPU1),
        ROM_LOAD("missing.bin", 0x0000, 0x1000, 0x12345678),
        ROM_LIST_END(),
    };
    test_game.rom = missing_roms;
    std::string out;
    EXPECT_EQ(run(&out), 1);
    EXPECT_NE(out, "");
    EXPECT_EQ(out.find("Unable to"), std::string::npos) << out;
    EXPECT_EQ(board.vh_start, 0);
    expect_unwound();
}

TEST_F(Lifecycle, MachineWithoutVideoUpdateIsRefused) {
    test_machine.vh_update = nullptr;
    std::string out;
    EXPECT_EQ(run(&out), 1);
    EXPECT_EQ(out, "Unable to initialize machine emulation\n");
    expect_unwound();
}

// Orientation from the game's flags and the rotation options; the UI
// orientation turns with the options but ignores the game. The platform start
// is made to fail so that the run stops right after the machine state is set.
TEST_F(Lifecycle, OrientationFollowsFlagsAndOptions) {
    struct Case {
        uint32_t game;
        int no_rotation, turn_right, turn_left, flip_x, flip_y;
        uint32_t orientation, ui_orientation;
    };
    const Case cases[] = {
        {5, 0, 1, 0, 0, 0, 3, 5},  // turned right, turned right again: upside down
        {0, 0, 1, 0, 0, 0, 5, 5},
        {0, 0, 0, 1, 0, 0, 6, 6},
        {6, 1, 0, 0, 0, 0, 0, 0},  // no rotation leaves the UI orientation 0
        {6, 1, 0, 0, 1, 1, 3, 3},  // the launcher's "rotate right"
        {1, 0, 0, 0, 0, 1, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        reset();
        test_game.flags = c.game;
        core_options.no_rotation = c.no_rotation;
        core_options.turn_right = c.turn_right;
        core_options.turn_left = c.turn_left;
        core_options.flip_x = c.flip_x;
        core_options.flip_y = c.flip_y;
        port_options_get()->sound = 1;
        headless_audio_fail_open(true);
        std::string out;
        EXPECT_EQ(run(&out), 1);
        EXPECT_EQ(Machine->orientation, c.orientation);
        EXPECT_EQ(Machine->ui_orientation, c.ui_orientation);
    }
}

}  // namespace
