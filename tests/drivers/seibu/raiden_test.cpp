// Seibu sound board and Raiden end to end on synthetic V30 and Z80
// programs: the sound CPU's vector, mailbox, bank and speed-up, its chips in
// the PCM; both V30s and their shared RAM, the picture, sprites hidden but
// counted, the coin path with the sound off, the speed-ups and the entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardsound/seibu.h"
#include "boardvideo/raiden.h"
#include "core/cpuint.h"
#include "core/cpuexec.h"
#include "core/memory.h"
#include "core/romload.h"
#include "drivers/raiden.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/seibu_scenes.h"
#include "video/palette.h"

namespace raiden_test {

namespace {

using vt::SeibuZ80Program;
using vt::V30Program;

class Raiden : public ::testing::Test {
protected:
    void SetUp() override {
        seibu_reset_state();
        raiden_reset_state();
    }
};

// Main CPU RAM capture: counters and copies.
vt::MemoryRange main_ram() { return {0, 0x0000, 0x007F}; }
vt::MemoryRange sub_ram() { return {1, 0x0000, 0x007F}; }

// A palette entry as its pair of bytes (xxxxBBBBGGGGRRRR, low byte first).
void colour(V30Program& sub, int c, uint8_t r, uint8_t g, uint8_t b) {
    sub.pokes.push_back({0x3000u + 2u * uint32_t(c), uint8_t(g << 4 | r)});
    sub.pokes.push_back({0x3001u + 2u * uint32_t(c), b});
}
uint32_t rgb(uint8_t r, uint8_t g, uint8_t b) { return uint32_t(r * 17) << 16 | uint32_t(g * 17) << 8 | uint32_t(b * 17); }

void sprite(V30Program& main, int index, std::initializer_list<uint8_t> bytes) {
    int i = 0;
    for (uint8_t b : bytes) main.pokes.push_back({0x7000u + 8u * uint32_t(index) + uint32_t(i++), b});
}

TEST_F(Raiden, CommandReplyBankAndFmToneThroughTheSoundBoard) {
    V30Program main, sub;
    main.frame_writes = {{4, 0x0D000, 0x33}, {4, 0x0D00C, 0x01}};
    main.copies = {{0x0D000}};
    SeibuZ80Program z;
    z.tone = true;
    z.bank_probe = true;
    vt::RunOptions ro;
    ro.frames = 10;
    ro.capture_ranges = {main_ram()};
    vt::RunResult r = vt::run_game("raiden", vt::seibu_images("raiden", main, sub, z), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.cpu_mem(2, vt::SZ_COMMAND), 0x33);
    EXPECT_EQ(r.cpu_mem(2, vt::SZ_COMMANDS), 1);
    // The reply lands in mailbox byte 0, read back by the main CPU.
    EXPECT_EQ(r.ram(0, vt::SB_COPIES), 0x34);
    // Bank data 1 shows region byte 0 (the program's first opcode), data 0 byte 0x10000.
    EXPECT_EQ(r.cpu_mem(2, vt::SZ_BANK), 0xC3);
    EXPECT_EQ(r.cpu_mem(2, vt::SZ_BANK + 1), 0x5A);
    EXPECT_GT(vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 2)), 100.0);
}

TEST_F(Raiden, OkiSampleAndYmTimerInterrupts) {
    V30Program main, sub;
    SeibuZ80Program z;
    z.sample = true;
    z.ym_timer = true;
    vt::RunOptions ro;
    ro.frames = 8;
    vt::RunResult r = vt::run_game("raiden", vt::seibu_images("raiden", main, sub, z), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_GT(vt::rms(vt::ac_part(r.pcm, 0, r.pcm.size() / 4)), 50.0);
    // Timer 1 (80 us steps, 0x80 left) overflows every 10.24 ms: each
    // overflow reaches RST 10h.
    EXPECT_GT(r.cpu_mem(2, vt::SZ_YM_IRQS), 8);
}

// The vector and line the requests leave, stepped once a frame with the
// Z80's interrupts off so nothing acknowledges.
TEST_F(Raiden, RequestsMergeIntoOneVector) {
    V30Program main, sub;
    SeibuZ80Program z;
    z.interrupts = false;
    struct Seen {
        int vector, state, a;
    };
    std::vector<Seen> seen;
    int step = 0, last = -1;
    vt::RunOptions ro;
    ro.frames = 14;
    ro.on_frame = [&] {
        const int frame = current_frame_number();
        if (frame < 4 || frame == last || step > 5) return;
        last = frame;
        if (step > 0) seen.push_back({irq_line_vector[2][0], irq_line_state[2][0], seibu_vector_a});
        switch (step++) {
            case 0: seibu_sound_irq_update(1), seibu_sound_irq_update(3); break;
            case 1: seibu_sound_irq_update(2); break;
            case 2: seibu_sound_irq_update(4); break;
            case 3: seibu_main_w(0, 0), seibu_main_w(12 + 16, 1); break;  // byte 0 zero; offset taken AND 15
            case 4: seibu_main_w(0, 9), seibu_main_w(12, 1); break;
            default: break;
        }
    };
    vt::RunResult r = vt::run_game("raiden", vt::seibu_images("raiden", main, sub, z), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    const Seen want[] = {{0xD7, LINE_ASSERT, 0xDF},
                         {0xDF, LINE_ASSERT, 0xDF},
                         {0xFF, LINE_CLEAR, 0xFF},
                         {0xFF, LINE_CLEAR, 0xFF},
                         {0xDF, LINE_ASSERT, 0xDF}};
    ASSERT_EQ(seen.size(), 5u);
    for (size_t i = 0; i < 5; i++) {
        EXPECT_EQ(seen[i].vector, want[i].vector) << i;
        EXPECT_EQ(seen[i].state, want[i].state) << i;
        EXPECT_EQ(seen[i].a, want[i].a) << i;
    }
}

// Idle loops whose read ends at (or off) the speed-up's program counter: the
// Z80's at 0x129 reading 0x201C, the sub V30's at 0xFCDE6 (raidena 0xFCDE8)
// reading shared byte 8.
TEST_F(Raiden, SpeedUpsSuspendOnlyAtTheirProgramCounter) {
    struct Case {
        const char* game;
        uint16_t z80_pc;
        uint8_t byte_201c;
        uint32_t sub_pc;
        bool z80_suspends, sub_suspends;
    };
    const Case cases[] = {
        {"raiden", 0x129, 0, 0xFCDE6, true, true},
        {"raiden", 0x12B, 0, 0xFCDE8, false, false},
        {"raiden", 0x129, 1, 0xFCDE6, false, true},
        {"raidena", 0x129, 0, 0xFCDE8, true, true},
        {"raidena", 0x129, 0, 0xFCDE6, true, false},
    };
    for (const Case& c : cases) {
        seibu_reset_state();
        V30Program main, sub;
        sub.loop_read = 0x4008, sub.loop_pc = c.sub_pc;
        SeibuZ80Program z;
        z.interrupts = false;
        z.loop_pc = c.z80_pc, z.byte_201c = c.byte_201c;
        vt::RunOptions ro;
        ro.frames = 5;
        ro.capture_ranges = {sub_ram()};
        vt::RunResult r = vt::run_game(c.game, vt::seibu_images(c.game, main, sub, z), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        const int z80_loops = r.cpu_mem(2, vt::SZ_LOOPS) | r.cpu_mem(2, vt::SZ_LOOPS + 1) << 8;
        const int sub_loops = r.word(1, vt::SB_LOOPS);
        SCOPED_TRACE(std::string(c.game) + " " + std::to_string(c.z80_pc) + " " + std::to_string(c.sub_pc));
        if (c.z80_suspends) EXPECT_LE(z80_loops, 2);
        else EXPECT_GT(z80_loops, 5000);
        // Suspended for the rest of each slice: about one pass a slice
        // (70 or 60 a frame); running, thousands a frame (the count wraps).
        if (c.sub_suspends) EXPECT_LT(sub_loops, 80 * (r.frames_run + 2));
        else EXPECT_GT(sub_loops, 2000);
    }
}

// Main: text char, sprites, inputs and the shared byte the sub wrote; sub:
// palette, a background of tile 1, a foreground marker, a shared byte.
TEST_F(Raiden, TwoCpusSharedRamPictureAndSpriteColours) {
    V30Program main, sub;
    colour(sub, 2, 15, 0, 0);                       // background pen 2
    colour(sub, 256 + 16 + 1, 0, 15, 0);            // marker pens, colour 1
    colour(sub, 256 + 16 + 2, 0, 0, 15);
    colour(sub, 256 + 16 + 3, 15, 15, 15);
    colour(sub, 768 + 32 + 4, 15, 15, 0);           // text pen 4, colour 2
    colour(sub, 512 + 8, 0, 15, 15);                // sprite pens, colour 0
    colour(sub, 512 + 12, 15, 0, 15);
    sub.fills = {{0x02000, 1024, 0x0001}, {0x02800, 1024, 0x0000}};
    sub.pokes.push_back({0x02800u + 2u * (4 * 32 + 6), 0x05});
    sub.pokes.push_back({0x02801u + 2u * (4 * 32 + 6), 0x10});
    sub.frame_writes = {{3, 0x04010, 0x77}};
    sub.copies = {{0x04011}};
    main.fills = {{0x0C000, 1024, 0x0000}};
    main.pokes.push_back({0x0C000u + 2u * (10 * 32 + 20), 0x03});
    main.pokes.push_back({0x0C001u + 2u * (10 * 32 + 20), 0x02});
    main.pokes.push_back({0x0A011, 0x66});
    sprite(main, 0, {120, 0x00, 7, 0, 150, 0x40, 0, 0x0F});
    sprite(main, 1, {40, 0x03, 9, 0, 40, 0x40, 0, 0x0E});   // hidden, colour 3 pen 10
    sprite(main, 2, {200, 0x00, 11, 0, 0x10, 0x41, 0, 0x0F});  // x = -240
    sprite(main, 3, {200, 0x00, 11, 0, 0x10, 0x40, 0, 0x0F});  // x = 16
    main.copies = {{0x0B000}, {0x0B001}, {0x0B002}, {0x0B003}, {0x0A010}};
    uint8_t hidden_colour_used = 0, unused_colour = 0xFF;
    vt::RunOptions ro;
    ro.frames = 10;
    ro.sound = false;
    ro.capture_ranges = {main_ram(), sub_ram()};
    ro.png_device_path = "\\raiden.png";
    ro.keys = {{4, vt::VK_LEFT, true}};
    ro.on_frame = [&] {
        if (colors_in_use) hidden_colour_used = colors_in_use[512 + 48 + 10], unused_colour = colors_in_use[512 + 48 + 11];
    };
    vt::RunResult r = vt::run_game("raiden", vt::seibu_images("raiden", main, sub, {}), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_NEAR(r.word(0, vt::SB_VBLANKS), r.frames_run, 2);
    EXPECT_NEAR(r.word(1, vt::SB_VBLANKS), r.frames_run, 2);
    EXPECT_EQ(r.ram(0, vt::SB_COPIES + 0), 0xFB);
    EXPECT_EQ(r.ram(0, vt::SB_COPIES + 1), 0xFF);
    EXPECT_EQ(r.ram(0, vt::SB_COPIES + 2), 0xFF);
    EXPECT_EQ(r.ram(0, vt::SB_COPIES + 3), 0xFF);
    EXPECT_EQ(r.ram(0, vt::SB_COPIES + 4), 0x77);
    EXPECT_EQ(r.ram(1, vt::SB_COPIES), 0x66);

    EXPECT_EQ(r.rgb(30, 30), rgb(15, 0, 0));
    EXPECT_EQ(r.rgb(64, 96), rgb(15, 15, 15));   // marker (0, 0)
    EXPECT_EQ(r.rgb(70, 96), rgb(0, 15, 0));     // top row
    EXPECT_EQ(r.rgb(64, 100), rgb(0, 0, 15));    // left column
    EXPECT_EQ(r.rgb(70, 100), rgb(15, 0, 0));    // clear: the background
    EXPECT_EQ(r.rgb(84, 164), rgb(15, 15, 0));   // text
    EXPECT_EQ(r.rgb(155, 125), rgb(0, 15, 15));  // sprite 0
    EXPECT_EQ(r.rgb(45, 45), rgb(15, 0, 0));     // sprite 1 hidden
    EXPECT_EQ(r.rgb(20, 205), rgb(15, 0, 15));   // sprite 3 at 16
    for (int x = 0; x < 16; x++) EXPECT_EQ(r.rgb(x, 205), rgb(15, 0, 0)) << x;  // sprite 2 off screen
    EXPECT_EQ(hidden_colour_used, COLOR_USE_VISIBLE | COLOR_USE_CACHED);
    EXPECT_EQ(unused_colour & COLOR_USE_VISIBLE, 0);
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/raiden_golden.png"), "");
}

// With the sound off, the first offset-4 read after a coin gives the coin
// bits; later ones give the mailbox byte 6 until the coin is released.
TEST_F(Raiden, CoinReachesTheGameWithTheSoundOff) {
    V30Program main, sub;
    main.vblank_writes = {{0x0D006, 0x55}};
    main.copies = {{0x0D004}};
    main.history = true;
    vt::RunOptions ro;
    ro.frames = 30;
    ro.sound = false;
    ro.capture_ranges = {main_ram()};
    ro.keys = {{6, vt::VK_COIN1, true}, {12, vt::VK_COIN1, false}, {18, vt::VK_COIN1, true}, {22, vt::VK_COIN1, false}};
    vt::RunResult r = vt::run_game("raiden", vt::seibu_images("raiden", main, sub, {}), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    const int vblanks = r.word(0, vt::SB_VBLANKS);
    ASSERT_GT(vblanks, 24);
    std::vector<int> coin_frames;
    for (int f = 1; f <= vblanks && f < 64; f++) {
        const uint8_t v = r.ram(0, uint32_t(vt::SB_COPIES + f));
        if (v == 0x01) coin_frames.push_back(f);
        else EXPECT_EQ(v, 0x55) << f;
    }
    ASSERT_EQ(coin_frames.size(), 2u);
    EXPECT_GT(coin_frames[1] - coin_frames[0], 8);
}

TEST_F(Raiden, AlternateBoardsTextRowsAndInputs) {
    for (const char* game : {"raidena", "raidenk"}) {
        raiden_reset_state();
        V30Program main, sub;
        colour(sub, 2, 15, 0, 0);
        colour(sub, 768 + 32 + 4, 15, 15, 0);
        sub.fills = {{0x02000, 1024, 0x0001}, {0x02800, 1024, 0x0000}};
        // Row-major text: word row x 32 + column.
        main.fills = {{0x0C000, 1024, 0x0000}};
        main.pokes.push_back({0x0C000u + 2u * (20 * 32 + 10), 0x03});
        main.pokes.push_back({0x0C001u + 2u * (20 * 32 + 10), 0x02});
        main.copies = {{0x0E000}};
        vt::RunOptions ro;
        ro.frames = 6;
        ro.sound = false;
        ro.capture_ranges = {main_ram()};
        ro.keys = {{2, vt::VK_LEFT, true}};
        vt::RunResult r = vt::run_game(game, vt::seibu_images(game, main, sub, {}), ro);
        ASSERT_EQ(r.result, 0) << game << r.output;
        EXPECT_EQ(r.rgb(84, 164), rgb(15, 15, 0)) << game;
        EXPECT_EQ(r.ram(0, vt::SB_COPIES), 0xFB) << game;
    }
}

TEST(RaidenEntries, InputListAndMissingFile) {
    EXPECT_EQ(vt::input_list_problem(input_ports_raiden), "");
    const V30Program none;
    EXPECT_EQ(vt::missing_file_problem("raiden", vt::seibu_images("raiden", none, none, {}), "rai7.bin"), "");
    // A file without a known checksum: reported and warned of, the game starts.
    EXPECT_EQ(vt::undumped_file_problem("raidena", vt::seibu_images("raidena", none, none, {}), "raidena.83.0"), "");
}

}  // namespace

}  // namespace raiden_test
