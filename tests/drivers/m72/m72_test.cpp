// Irem M72 board end to end on synthetic V30 and Z80 programs: the picture
// by probes (layers, priorities, sprites, palette), the raster interrupt and
// line-split scrolling, the sound board's vectors and samples, the control
// port, the sample triggers and the entries that start or refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "boardlogic/m72.h"
#include "boardsound/m72.h"
#include "boardvideo/m72.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/m72.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m72_scenes.h"

extern const GameEntry driver_hharry;

namespace {

using vt::M72Scene;

class M72 : public ::testing::Test {
protected:
    void SetUp() override {
        m72_video_reset_state();
        m72_sample_address = 0;
    }
};

void sprite(M72Scene& s, int index, int x, int y, int code, int colour, uint8_t flags) {
    const int sx = x + 256, sy = 512 - 16 * (1 << ((flags >> 4) & 3)) - y;
    s.sprites.push_back({index,
                         {uint8_t(sy), uint8_t(sy >> 8 & 1), uint8_t(code), uint8_t(code >> 8), uint8_t(colour),
                          flags, uint8_t(sx), uint8_t(sx >> 8 & 3)}});
}

// Layer 2 red (palette bytes 0x1F and 0x20), a marker tile on layer 1, a
// sprite under a priority-1 tile and over a priority-0 one, a 4-wide
// flipped sprite, and a sound command at vblank 3.
M72Scene picture_scene() {
    M72Scene s;
    s.colours.push_back({512 + 16 + 1, 0x1F, 0x20, 0x00});
    s.colours.push_back({512 + 32 + 1, 0x00, 0x1F, 0x00});
    s.colours.push_back({512 + 32 + 2, 0x00, 0x00, 0x1F});
    s.colours.push_back({512 + 32 + 3, 0x1F, 0x1F, 0x1F});
    s.colours.push_back({512 + 32 + 5, 0x1F, 0x00, 0x1F});
    for (int p = 1; p < 16; p++) s.colours.push_back({16 + p, uint8_t(2 * p), uint8_t(31 - p), uint8_t(p)});
    s.tiles.push_back({1, 12, 20, 16, 0, 2, 0});     // marker, colour 2
    s.tiles.push_back({1, 25, 25, 5, 0, 0x82, 0});   // priority 1, pen 5
    s.tiles.push_back({1, 26, 26, 5, 0, 0x02, 0});   // priority 0, pen 5
    sprite(s, 0, 200, 200, 1, 1, 0x00);
    sprite(s, 1, 100, 300, 1, 1, 0x88);  // width 4, flip x
    s.frame_ports = {{3, 0x00, 0x5A}};
    return s;
}

TEST_F(M72, RtypePictureInputsAndSoundCommand) {
    vt::RunOptions ro;
    ro.frames = 12;
    const uint32_t ram = vt::m72_work_ram("rtype");
    ro.capture_ranges = {{0, ram, ram + 0x1F}};
    ro.png_device_path = "\\rtype.png";
    ro.keys = {{8, vt::VK_START1, true}, {8, vt::VK_LEFT, true}};  // held to the end
    vt::RunResult r = vt::run_game("rtype", vt::m72_images("rtype", picture_scene()), ro);
    ASSERT_EQ(r.result, 0) << r.output;

    // The first frame or two pass before the program enables interrupts.
    EXPECT_NEAR(r.word(0, ram + vt::M72_VBLANKS), r.frames_run, 2);
    EXPECT_EQ(r.word(0, ram + vt::M72_RASTERS), 0);
    // Left and start 1 held; cabinet: upright 2 players.
    const uint8_t inputs[6] = {0xFD, 0xFF, 0xFE, 0xFF, 0xFF, 0xFD};
    for (int p = 0; p < 6; p++) EXPECT_EQ(r.ram(0, ram + vt::M72_INPUTS + p), inputs[p]) << p;

    const uint32_t red = vt::m72_rgb(0x1F, 0x20, 0);
    EXPECT_EQ(red, 0xFF0800u);
    EXPECT_EQ(r.rgb(300, 150), red);
    // Marker: (0, 0) pen 3, top row pen 1, left column pen 2, the rest clear.
    EXPECT_EQ(r.rgb(96, 160), vt::m72_rgb(0x1F, 0x1F, 0x1F));
    EXPECT_EQ(r.rgb(100, 160), vt::m72_rgb(0, 0x1F, 0));
    EXPECT_EQ(r.rgb(96, 164), vt::m72_rgb(0, 0, 0x1F));
    EXPECT_EQ(r.rgb(100, 164), red);
    // Sprite (pen 2) under the priority-1 tile, over the priority-0 one.
    const uint32_t magenta = vt::m72_rgb(0x1F, 0, 0x1F);
    auto sprite_colour = [](int pen) { return vt::m72_rgb(uint8_t(2 * pen), uint8_t(31 - pen), uint8_t(pen)); };
    EXPECT_EQ(r.rgb(202, 202), magenta);
    EXPECT_EQ(r.rgb(210, 210), sprite_colour(2));
    EXPECT_EQ(r.rgb(214, 202), sprite_colour(2));
    EXPECT_EQ(r.rgb(218, 218), red);
    // Width 4 flipped: codes 25, 17, 9, 1 from the left.
    const int pens[4] = {1 + 25 % 15, 1 + 17 % 15, 1 + 9 % 15, 1 + 1 % 15};
    for (int a = 0; a < 4; a++) EXPECT_EQ(r.rgb(104 + 16 * a, 304), sprite_colour(pens[a])) << a;

    // The uploaded Z80 program took the command at RST 18h; rtype's Z80 has
    // no NMI and its sound CPU was released with both coin counters still 0.
    EXPECT_EQ(r.cpu_mem(1, vt::M72Z_COMMAND), 0x5A);
    EXPECT_EQ(r.cpu_mem(1, vt::M72Z_COMMANDS), 1);
    EXPECT_EQ(r.cpu_mem(1, vt::M72Z_RST08), 0);
    EXPECT_EQ(r.cpu_mem(1, vt::M72Z_RST38), 0);
    EXPECT_EQ(r.cpu_mem(1, vt::M72Z_NMIS), 0);
    EXPECT_EQ(coin_count[0], 0u);
    EXPECT_EQ(coin_count[1], 0u);

    // The YM2151 note reaches both stereo halves.
    std::vector<int16_t> left, right;
    for (size_t i = r.pcm.size() / 2; i + 1 < r.pcm.size(); i += 2) left.push_back(r.pcm[i]), right.push_back(r.pcm[i + 1]);
    EXPECT_GT(vt::rms(vt::ac_part(left, 0)), 200.0);
    EXPECT_GT(vt::rms(vt::ac_part(right, 0)), 200.0);

    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/rtype_golden.png"), "");
}

}  // namespace

namespace {

// A green stripe down column 20 of layer 2; the vblank routine sets layer
// 2's x scroll to 0 for the frame, the raster routine to 8 from its line.
M72Scene raster_scene(int line) {
    M72Scene s;
    s.play_note = false;
    s.colours.push_back({512 + 16 + 1, 0x1F, 0, 0});
    s.colours.push_back({512 + 16 + 2, 0, 0x1F, 0});
    for (int row = 0; row < 64; row++) s.tiles.push_back({2, 20, row, 2, 0, 1, 0});
    s.start_ports = {{0x06, uint8_t(line)}, {0x07, uint8_t(line >> 8)}};
    s.vblank_ports = {{0x86, 0}, {0x87, 0}};
    s.raster_ports = {{0x86, 8}};
    return s;
}

TEST_F(M72, RasterInterruptSplitsTheLayerAfterItsLine) {
    struct Case {
        int line;
        bool interrupts;
    };
    const uint32_t ram = vt::m72_work_ram("rtype");
    const uint32_t green = vt::m72_rgb(0, 0x1F, 0);
    for (const Case c : {Case{128, true}, Case{300, true}, Case{382, true}, Case{127, false}, Case{383, false}}) {
        m72_video_reset_state();
        vt::RunOptions ro;
        ro.frames = 6;
        ro.sound = false;
        ro.capture_ranges = {{0, ram, ram + 0x1F}};
        vt::RunResult r = vt::run_game("rtype", vt::m72_images("rtype", raster_scene(c.line)), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        const int rasters = r.word(0, ram + vt::M72_RASTERS), vblanks = r.word(0, ram + vt::M72_VBLANKS);
        if (!c.interrupts) {
            EXPECT_EQ(rasters, 0) << c.line;
            for (int y : {128, 255, 383}) EXPECT_EQ(r.rgb(160, y), green) << c.line << " " << y;
            continue;
        }
        EXPECT_NEAR(rasters, vblanks, 1) << c.line;
        // Lines up to the raster line keep the stripe at 160-167; the ones
        // after it are scrolled 8 pixels left, the last visible one included.
        EXPECT_EQ(r.rgb(160, c.line), green) << c.line;
        EXPECT_EQ(r.rgb(160, 128), green) << c.line;
        EXPECT_NE(r.rgb(160, c.line + 1), green) << c.line;
        EXPECT_EQ(r.rgb(152, c.line + 1), green) << c.line;
        EXPECT_EQ(r.rgb(152, 383), green) << c.line;
        EXPECT_NE(r.rgb(152, c.line), green) << c.line;
    }
}

}  // namespace

namespace {

// The vector byte and the Z80's IRQ line as the board's entry points drive
// them, one step a frame (the Z80 program keeps interrupts disabled, so
// nothing acknowledges on its own).
TEST_F(M72, SoundVectorMergesTheYmInterruptAndTheCommand) {
    M72Scene s;
    s.play_note = false;
    s.z80_interrupts = false;
    struct Seen {
        int vector, line_vector, line_state;
    };
    std::vector<Seen> seen;
    int step = 0, last_frame = -1;
    uint32_t sample = 0, address_after_write = 1;
    vt::RunOptions ro;
    ro.frames = 16;
    ro.on_frame = [&] {
        const int frame = current_frame_number();
        if (frame < 6 || frame == last_frame || step > 5) return;
        last_frame = frame;
        if (step > 0) seen.push_back({m72_irq_vector, irq_line_vector[1][0], irq_line_state[1][0]});
        switch (step++) {
            case 0:
                m72_ym2151_irq_handler(1);
                m72_sound_command_w(0, 0x11);
                m72_sound_command_w(1, 0x99);  // offset 1 does nothing
                sample = m72_sample_r(0);
                m72_sample_w(0, 0x40);
                address_after_write = m72_sample_address;
                break;
            case 1: m72_sound_irq_ack_w(0, 0); break;
            case 2: m72_ym2151_irq_handler(0); break;
            case 3: m72_sound_command_w(0, 0x22), m72_sound_command_w(0, 0x33); break;
            case 4: m72_sound_irq_ack_w(0, 0); break;
            default: break;
        }
    };
    vt::RunResult r = vt::run_game("rtype", vt::m72_images("rtype", s), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    const Seen want[] = {{0xCF, 0xCF, LINE_ASSERT},
                         {0xEF, 0xEF, LINE_ASSERT},
                         {0xFF, 0xFF, LINE_CLEAR},
                         {0xDF, 0xDF, LINE_ASSERT},
                         {0xFF, 0xFF, LINE_CLEAR}};
    ASSERT_EQ(seen.size(), 5u);
    for (size_t i = 0; i < 5; i++) {
        EXPECT_EQ(seen[i].vector, want[i].vector) << i;
        EXPECT_EQ(seen[i].line_vector, want[i].line_vector) << i;
        EXPECT_EQ(seen[i].line_state, want[i].line_state) << i;
    }
    // rtype has no sample ROM: reads give the DAC's mid level, the address stays 0.
    EXPECT_EQ(sample, 0x80u);
    EXPECT_EQ(address_after_write, 0u);
}

TEST(M72SampleAddress, UnitWritesKeepSixteenBitsOfTheirUnit) {
    struct Case {
        void (*write)(uint32_t, uint32_t);
        uint32_t before, offset, data, after;
    };
    const Case cases[] = {
        {shisen_sample_addr_w, 0x4000, 0, 0x12, 0x4048},
        {shisen_sample_addr_w, 0x4048, 1, 0xFF, 0x3FC48},
        {rtype2_sample_addr_w, 0x0000, 1, 0xFF, 0x1FE000},
        {rtype2_sample_addr_w, 0x1FE000, 0, 0x03, 0x1FE060},
        {vigilant_sample_addr_w, 0x1234, 1, 0xAB, 0xAB34},
        {vigilant_sample_addr_w, 0xAB34, 0, 0x1CD, 0xABCD},
    };
    for (const Case& c : cases) {
        m72_sample_address = c.before;
        c.write(c.offset, c.data);
        EXPECT_EQ(m72_sample_address, c.after) << std::hex << c.before << " " << c.data;
    }
}

}  // namespace

namespace {

// gallop with the Z80's playback on ports nothing answers, so only the
// triggers move the sample address.
TEST_F(M72, GallopTriggersControlPortAndSampleWrap) {
    M72Scene s;
    s.play_note = false;
    s.sample_port = 0x90, s.dac_port = 0x90;
    s.frame_ports = {{4, 0xC0, 26}, {5, 0x00, 0x21}, {7, 0x02, 0x03}, {9, 0x00, 0x44}};
    std::vector<uint32_t> after;
    uint32_t triggered = 0, wrapped = 1;
    vt::RunOptions ro;
    ro.frames = 14;
    ro.on_frame = [&] {
        if (current_frame_number() == 7 && triggered == 0) {
            triggered = m72_sample_address;
            for (uint32_t v : {27u, 28u, 29u, 30u, 31u, 200u}) {
                m72_sample_address = 5;
                gallop_sample_trigger_w(0, v);
                after.push_back(m72_sample_address);
            }
            m72_set_sample_start(0x1FFFF);
            m72_sample_w(0, 0x80);
            wrapped = m72_sample_address;
        }
    };
    vt::RunResult r = vt::run_game("gallop", vt::m72_images("gallop", s), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(triggered, 0x1E320u);
    EXPECT_EQ(after, (std::vector<uint32_t>{0, 0, 0, 0, 5, 5}));
    EXPECT_EQ(wrapped, 0u);
    // Port 0x02 data 0x03 counts both coins and holds the sound CPU, so the
    // second command is never taken.
    EXPECT_EQ(coin_count[0], 1u);
    EXPECT_EQ(coin_count[1], 1u);
    EXPECT_EQ(r.cpu_mem(1, vt::M72Z_COMMAND), 0x21);
    EXPECT_EQ(r.cpu_mem(1, vt::M72Z_COMMANDS), 1);
    // 128 NMIs a frame until the hold (at vblank 7).
    const int nmis = r.cpu_mem(1, vt::M72Z_NMIS) | r.cpu_mem(1, vt::M72Z_NMIS + 1) << 8;
    EXPECT_GT(nmis, 128 * 4);
    EXPECT_LT(nmis, 128 * 10);
}

TEST_F(M72, DacSamplesReachThePcm) {
    M72Scene s;
    s.play_note = false;
    vt::RunOptions ro;
    ro.frames = 10;
    vt::RunResult r = vt::run_game("nspirit", vt::m72_images("nspirit", s), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    std::vector<int16_t> left;
    for (size_t i = r.pcm.size() / 2; i + 1 < r.pcm.size(); i += 2) left.push_back(r.pcm[i]);
    EXPECT_GT(vt::rms(vt::ac_part(left, 0)), 100.0);
}

}  // namespace

namespace {

const GameEntry t_hharryu = {"m72", &driver_root, "t_hharryu", "hharryu machine (test)", "1990", "Irem",
                             &machine_m72_hharryu, input_ports_hharry, nullptr, nullptr, GAME_NO_COCKTAIL_FLIP};

// Every entry with a ROM list runs the marker scene through its own maps:
// its vectors, its work RAM, its palette and video RAM addresses, its sound
// program (uploaded or in region 0x82) and its sound ports.
TEST_F(M72, EveryEntryWithARomListRunsItsMaps) {
    GameEntry hharryu = t_hharryu;
    hharryu.rom = driver_hharry.rom;
    std::vector<const GameEntry*> list = vt::program_list_with({&driver_kengo, &driver_poundfor, &hharryu});
    game_list = list.data();
    const char* games[] = {"rtype", "rtypeu", "rtypeb", "bchopper", "nspirit", "imgfight", "loht", "xmultipl",
                           "dbreed", "rtype2", "majtitle", "hharry", "kengo", "gallop", "poundfor", "t_hharryu"};
    for (const char* game : games) {
        m72_video_reset_state();
        M72Scene s;
        s.play_note = false;
        s.colours = {{512 + 17, 0x1F, 0, 0}, {512 + 33, 0, 0x1F, 0}, {512 + 35, 0x1F, 0x1F, 0x1F}};
        s.tiles.push_back({1, 12, 20, 16, 0, 2, 0});
        s.frame_ports = {{3, 0x00, 0x5A}};
        const std::string g = game;
        if (g == "rtype2" || g == "majtitle" || g == "hharry" || g == "kengo" || g == "t_hharryu")
            s.latch_port = 0x80, s.ack_port = 0x83;
        if (g == "poundfor") s.ym_port = 0x40, s.latch_port = 0x42, s.ack_port = 0x42, s.sample_port = s.dac_port = 0x90;
        vt::RunOptions ro;
        ro.frames = 8;
        const uint32_t ram = vt::m72_work_ram(game);
        ro.capture_ranges = {{0, ram, ram + 0x1F}};
        vt::RunResult r = vt::run_game(game, vt::m72_images(game, s), ro);
        ASSERT_EQ(r.result, 0) << game << r.output;
        EXPECT_GE(r.word(0, ram + vt::M72_VBLANKS), 5) << game;
        EXPECT_EQ(r.rgb(300, 150), vt::m72_rgb(0x1F, 0, 0)) << game;
        // majtitle's layer 1 scrolls 4 pixels more (x adjustment -4) as do rtype2's and hharry's.
        const bool adjusted = g == "rtype2" || g == "majtitle" || g == "hharry" || g == "kengo" || g == "poundfor" ||
                              g == "t_hharryu";
        EXPECT_EQ(r.rgb(adjusted ? 100 : 96, 160), vt::m72_rgb(0x1F, 0x1F, 0x1F)) << game;
        EXPECT_EQ(r.cpu_mem(1, vt::M72Z_COMMAND), 0x5A) << game;
        EXPECT_EQ(r.cpu_mem(1, vt::M72Z_COMMANDS), 1) << game;
    }
    game_list = program_game_list;
}

TEST(M72Entries, EntriesWithoutRomListRefuseAndInputListsAreSound) {
    for (const char* name : {"mrheli", "nspiritj", "rtype2j", "hharryu", "dkgensan"})
        EXPECT_EQ(vt::refusal_problem(name), "") << name;
    const InputPortTemplate* lists[] = {input_ports_rtype,   input_ports_rtypeu,  input_ports_bchopper,
                                        input_ports_nspirit, input_ports_imgfight, input_ports_loht,
                                        input_ports_xmultipl, input_ports_dbreed, input_ports_rtype2,
                                        input_ports_hharry,  input_ports_gallop,  input_ports_poundfor};
    for (const InputPortTemplate* l : lists) {
        EXPECT_EQ(vt::input_list_problem(l), "");
        EXPECT_EQ(vt::input_list_ports(l), 6);
    }
}

}  // namespace

namespace {

// majtitle's video RAM 2 rows hold 256 tiles of which columns 0-127 are the
// layer: column 173 is stored but never lands on column 45, which shows
// through the row scroll (0 + 256 - 4).
TEST_F(M72, MajtitleColumnsPast127AreNeverShown) {
    M72Scene s;
    s.play_note = false;
    s.colours = {{512 + 17, 0x1F, 0, 0}, {512 + 18, 0, 0x1F, 0}, {512 + 19, 0, 0, 0x1F}};
    s.tiles.push_back({2, 45, 20, 2, 0, 1, 0});
    s.tiles.push_back({2, 173, 20, 3, 0, 1, 0});
    vt::RunOptions ro;
    ro.frames = 6;
    ro.sound = false;
    vt::RunResult r = vt::run_game("majtitle", vt::m72_images("majtitle", s), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(8 * 45 - 252, 160), vt::m72_rgb(0, 0x1F, 0));
    EXPECT_EQ(r.rgb(8 * 45 - 252 + 7, 167), vt::m72_rgb(0, 0x1F, 0));
    for (int x = 64; x < 448; x += 4)
        for (int y = 128; y < 384; y += 4) ASSERT_NE(r.rgb(x, y), vt::m72_rgb(0, 0, 0x1F)) << x << "," << y;
}

}  // namespace
