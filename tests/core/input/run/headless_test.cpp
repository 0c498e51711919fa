// Whole runs on the headless device: the device's key script drives the
// port bits frame by frame, the settings survive between runs, and a game
// that sets up a score table in its RAM gets it saved and restored.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ceshell/fileio.h"
#include "ceshell/platform.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/hiscore.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/stub_game.h"
#include "device/device.h"
#include "device/device_fs.h"
#include "device/device_headless.h"
#include "support/startup_keys.h"

namespace {

constexpr int VK_ESC = 27;
constexpr int STUB_ROW = CPU_Z80;
constexpr uint32_t PORT_ADDRESS = 0xA000;
constexpr uint32_t TABLE = 0xC000;

// Device frames the start-up screens of the current run take: frame numbers
// in the tests count from the game's first frame.
int64_t start = 0;
void key_at(int64_t frame, int key, bool down) { headless_script_key(start + frame, key, down); }

// The stub CPU: each slice reads port 0 through its memory map; once the
// game has run a few frames it sets up its score table in RAM, once.
struct Board {
    std::vector<std::pair<int64_t, uint32_t>> port_reads;  // (frames shown, port 0 as read)
    std::vector<std::pair<int64_t, uint32_t>> analog_reads;  // (frames shown, port 1), every slice
    uint8_t score = 0;           // what the game's own table holds
    bool table_written = false;
    std::vector<uint8_t> table_at_end;
};
Board board;

int32_t stub_icount = 0;
int32_t stub_execute(int32_t cycles) {
    uint32_t v = mem_read_byte_a16(PORT_ADDRESS);
    if (board.port_reads.empty() || board.port_reads.back().first != headless_frame_count())
        board.port_reads.push_back({headless_frame_count(), v});
    board.analog_reads.push_back({headless_frame_count(), mem_read_byte_a16(PORT_ADDRESS + 1)});
    if (!board.table_written && headless_frame_count() >= start + 10) {
        mem_write_byte_a16(TABLE, 0x5A);
        mem_write_byte_a16(TABLE + 1, board.score);
        mem_write_byte_a16(TABLE + 2, board.score);
        mem_write_byte_a16(TABLE + 3, 0xA5);
        board.table_written = true;
    }
    return cycles;
}
CpuCoreOps stub_ops;

void test_vh_update(Bitmap*, int32_t) {
    board.table_at_end.assign(Machine->memory_region[0] + TABLE, Machine->memory_region[0] + TABLE + 4);
}

const ReadRange read_map[] = {{PORT_ADDRESS, PORT_ADDRESS, read_input_port_0_r},
                              {PORT_ADDRESS + 1, PORT_ADDRESS + 1, read_input_port_1_r},
                              {0x0000, 0xFFFF, MAP_RAM},
                              {}};
const WriteRange write_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const RomModule roms[] = {ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LIST_END()};

const InputPortTemplate ports[] = {
    {0, 0, IPT_NEW_PORT, nullptr},
    {0x01, 0x01, IPT_BUTTON1, IP_NAME_DEFAULT},
    {KEYCODE_Q, KEY_SEQ_END, IPT_KEYS_FOLLOW, nullptr},
    {0x02, 0x00, IPT_COIN1 | IPF_IMPULSE | ipf_impulse_length(2), IP_NAME_DEFAULT},
    {KEYCODE_W, KEY_SEQ_END, IPT_KEYS_FOLLOW, nullptr},
    {0x04, 0x00, IPT_JOYSTICK_UP | IPF_FOUR_WAY, nullptr},
    {KEYCODE_I, KEY_SEQ_END, IPT_KEYS_FOLLOW, nullptr},
    {0x08, 0x00, IPT_JOYSTICK_RIGHT | IPF_FOUR_WAY, nullptr},
    {KEYCODE_L, KEY_SEQ_END, IPT_KEYS_FOLLOW, nullptr},
    {0, 0, IPT_NEW_PORT, nullptr},
    {0xFF, 0x80, IPT_PADDLE, IP_NAME_DEFAULT},
    {0x00, 0xFF, IPT_KEYS_FOLLOW | ipf_sensitivity(100) | ipf_key_step(16), nullptr},
    {KEYCODE_N, KEY_SEQ_END, IPT_KEYS_FOLLOW, nullptr},
    {KEYCODE_M, KEY_SEQ_END, IPT_KEYS_FOLLOW, nullptr},
    {0, 0, IPT_LIST_END, nullptr},
};

class Headless : public ::testing::Test {
protected:
    MachineDescription drv;
    GameEntry game{};
    const GameEntry* list[2] = {&game, nullptr};
    const GameEntry* const* saved_list = nullptr;
    const CpuCoreOps* saved_row = nullptr;
    std::filesystem::path root;
    InputTypeDefault saved_defaults[INPUT_TYPE_DEFAULT_ROWS + 1];

    void SetUp() override {
        std::memcpy(saved_defaults, input_type_defaults, sizeof saved_defaults);
        char dir[] = "/tmp/vorn-inputrun-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        root = dir;
        // The device opens once per process and keeps its root: open it on
        // this folder, or move an open one here.
        ASSERT_TRUE(device_open(root.c_str()));
        ASSERT_TRUE(device_fs_set_root(root.string()));

        saved_row = cpu_type_table[STUB_ROW];
        saved_list = game_list;
        install_stub_core(stub_ops, STUB_ROW, stub_execute, &stub_icount);

        drv = stub_machine(STUB_ROW, read_map, write_map);
        drv.vh_update = test_vh_update;
        game = stub_game_entry("headless_test", "hitest", "Input Test", &drv, roms);
        game.input_ports = ports;
        game_list = list;
    }
    void TearDown() override {
        game_list = saved_list;
        cpu_type_table[STUB_ROW] = saved_row;
        std::memcpy(input_type_defaults, saved_defaults, sizeof saved_defaults);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // One run; the first run of a game needs "OK" typed at its disclaimer.
    // The exit key goes down `exit_frame` frames into the game.
    void run(bool first, int64_t exit_frame, void (*script)() = nullptr) {
        board.port_reads.clear();
        board.analog_reads.clear();
        board.table_written = false;
        board.table_at_end.clear();
        headless_reset();
        *port_options_get() = PortOptions{};
        core_options = CoreOptions{};
        core_options.no_rom_prompt = 1;
        start = vt::script_startup_keys(0, first, false);
        if (script) script();
        key_at(exit_frame, VK_ESC, true);
        testing::internal::CaptureStdout();
        int32_t r = emulate_game(0);
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(r, 0);
    }

    uint32_t port_at(int64_t frame) {
        for (auto& [f, v] : board.port_reads)
            if (f == start + frame) return v;
        ADD_FAILURE() << "no read at frame " << frame;
        return 0xFFFF;
    }
};

TEST_F(Headless, ScriptedKeysDrivePortBitsFrameByFrame) {
    // Settings saved by a first run skip the disclaimer in the second.
    run(true, 8);
    run(false, 40, [] {
        key_at(10, 'Q', true);  // button: active low
        key_at(13, 'Q', false);
        key_at(20, 'W', true);  // coin: a two-frame pulse however long it is held
        key_at(26, 'W', false);
        key_at(30, 'I', true);  // 4-way stick: up, then right as well
        key_at(32, 'L', true);
        key_at(34, 'L', false);
    });
    struct Expect {
        int64_t frame;
        uint32_t bits;
    };
    const Expect expected[] = {
        {9, 0x01},  {10, 0x00}, {12, 0x00}, {13, 0x01}, {19, 0x01}, {20, 0x03}, {21, 0x03}, {22, 0x01},
        {25, 0x01}, {30, 0x05}, {31, 0x05}, {32, 0x09}, {33, 0x09}, {34, 0x05}, {36, 0x05},
    };
    for (const Expect& e : expected) EXPECT_EQ(port_at(e.frame), e.bits) << "frame " << e.frame;
}

// A paddle moving 16 units a frame, read at every slice (four a frame): each
// read lies on the way from the frame's start value to its end value.
TEST_F(Headless, AnalogReadsFollowTheFrame) {
    drv.cpu_slices_per_frame = 4;
    run(true, 8);
    run(false, 30, [] {
        key_at(10, 'M', true);
        key_at(20, 'M', false);
    });
    std::vector<uint32_t> in_frame;
    for (auto& [f, v] : board.analog_reads)
        if (f == start + 14) in_frame.push_back(v);
    ASSERT_GE(in_frame.size(), 4u);
    bool between = false;
    for (size_t i = 0; i < in_frame.size(); ++i) {
        if (i > 0) {
            EXPECT_GE(in_frame[i], in_frame[i - 1]);
        }
        EXPECT_GE(in_frame[i], in_frame[0]);
        EXPECT_LE(in_frame[i], in_frame[0] + 16);
        if (in_frame[i] > in_frame[0] && in_frame[i] < in_frame[0] + 16) between = true;
    }
    EXPECT_TRUE(between);
    // Before the key and long after it: still.
    for (auto& [f, v] : board.analog_reads) {
        if (f < start + 10) {
            EXPECT_EQ(v, 0x80u) << f;
        } else if (f > start + 25) {
            EXPECT_EQ(v, 0xFFu) << f;  // held for ten frames: stopped at the maximum
        }
    }
}

TEST_F(Headless, ScoreTableIsSavedAndRestoredOnTheNextRun) {
    device_fs_make_folder("\\Program Files\\VornCE");
    std::ofstream(device_fs_host_path(HISCORE_DESCRIPTION_PATH)) << "; test games\nhitest:\n0:c000:4:5a:a5\n";
    if (HostFile* f = host_file_open_path(HISCORE_DESCRIPTION_PATH, 0))
        host_file_close(f);
    else
        GTEST_SKIP() << "the file layer does not open device paths yet";

    std::string hi = device_fs_host_path(file_highscore_folder() + "\\hitest.hi");
    board.score = 0x42;
    run(true, 20);
    std::ifstream in(hi, std::ios::binary);
    std::string saved((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(saved, std::string("\x5a\x42\x42\xa5", 4));

    // The next run's game sets up its start-up table; the saved one replaces it.
    board.score = 0x00;
    run(false, 20);
    EXPECT_EQ(board.table_at_end, (std::vector<uint8_t>{0x5A, 0x42, 0x42, 0xA5}));
}

}  // namespace
