// The Asteroids, Asteroids Deluxe and Lunar Lander boards run whole on the
// headless device: interrupts per frame and the service switch, the computed
// input bits, the page swap and the mirrored zero page, the EAROM file, the
// Lunar Lander panel, the sound in the PCM, the recorded point lists and a
// golden picture, the input lists and every entry's start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/driver.h"
#include "core/romload.h"
#include "drivers/asteroid.h"
#include "support/atari_vector_scenes.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m6502_emitter.h"
#include "support/temp_root.h"
#include "vector_fixture.h"

namespace {

using vt::RunOptions;
using vt::RunResult;

class AsteroidBoard : public ::testing::Test {
protected:
    void SetUp() override { vec::reset_board_state(); }
};

RunOptions memory_of(const char* game, int frames) {
    RunOptions o;
    o.frames = frames;
    const uint16_t ram = vt::atari_vector_board(game).ram;
    o.capture_ranges = {{0, ram, static_cast<uint32_t>(ram + 0x3F)}};
    return o;
}

TEST_F(AsteroidBoard, InterruptsPerFrameAndTheServiceSwitch) {
    struct Case {
        const char* game;
        std::vector<vt::DipSetting> dips;
        int per_frame;
    };
    const Case cases[] = {
        {"asteroid", {}, 4},
        {"asteroid", {{0, 0x80, 0x80}}, 0},  // service switch on: no NMI at all
        {"llander", {}, 6},
        {"llander", {{0, 0x02, 0x00}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + (c.dips.empty() ? "" : " service on"));
        vec::reset_board_state();
        RunOptions o = memory_of(c.game, 5);
        o.dips = c.dips;
        const RunResult r = vt::run_game(c.game, vt::atari_vector_default_images(c.game), o);
        ASSERT_EQ(r.result, 0) << r.output;
        const uint16_t ram = vt::atari_vector_board(c.game).ram;
        EXPECT_NEAR(r.ram(0, ram), c.per_frame * r.frames_run, c.per_frame) << "NMIs";
    }
}

TEST_F(AsteroidBoard, GeneratorStateInTheFirstPortRightAfterGoAndAtTheInterrupt) {
    struct Case {
        const char* game;
        uint16_t nmi_read;  // read by every NMI, the generator idle by then
        uint8_t busy_mask, busy_value, idle_value;
    };
    const Case cases[] = {
        {"asteroid", 0x2002, 0xFF, 0x80, 0x7F},  // bit 2 in D7
        {"astdelux", 0x2002, 0xFF, 0x80, 0x7F},
        {"asteroib", 0x2000, 0x80, 0x80, 0x00},  // bit 7 set while busy
        {"llander", 0x2000, 0x01, 0x00, 0x01},   // bit 0 set while idle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        vec::reset_board_state();
        vt::M6502BoardScene s = vt::atari_vector_scene(c.game);
        s.reads = {c.nmi_read};
        const RunResult r =
            vt::run_game(c.game, vt::atari_vector_images(c.game, s, vt::atari_vector_rom(c.game)), memory_of(c.game, 4));
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.ram(0, s.ram + 0x20) & c.busy_mask, c.busy_value) << "right after go";
        EXPECT_EQ(r.ram(0, vt::m6502_copy(s, 0)) & c.busy_mask, c.idle_value) << "at the interrupt";
    }
}

TEST_F(AsteroidBoard, BootlegReadsItsPortsWholeAndTheSwitchesByPair) {
    vt::M6502BoardScene s = vt::atari_vector_scene("asteroib");
    s.reads = {0x2003, 0x2800, 0x2803, 0x2400};
    RunOptions o = memory_of("asteroib", 3);
    o.dips = {{2, 0xFF, 0x9E}};  // switches 10 01 11 10
    const RunResult r = vt::run_game("asteroib", vt::atari_vector_images("asteroib", s), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.ram(0, vt::m6502_copy(s, 0)), 0x80) << "button 3 up (active low), bits 0-6 unused";
    EXPECT_EQ(r.ram(0, vt::m6502_copy(s, 1)), 0xFE) << "offset 0: switch bits 6-7";
    EXPECT_EQ(r.ram(0, vt::m6502_copy(s, 2)), 0xFE) << "offset 3: switch bits 0-1";
    EXPECT_EQ(r.ram(0, vt::m6502_copy(s, 3)), 0x7F) << "start 1 up: D7 clear, D0-D6 set";
}

// A diagnostic's loop: the vector generator started on every pass (a
// one-word list, so that it is busy for a few microseconds and each start
// arms its timer inside the CPU's slice), the 3 kHz bit sampled and its
// changes counted. The bit is bit 8 of the CPU's cycle count: at 1.5 MHz
// it changes every 256 cycles, 6250 / 256 times between two of the four
// NMIs of a frame, however often the generator starts.
TEST_F(AsteroidBoard, ThreeKilohertzBitKeepsItsRateWhileTheGeneratorRestarts) {
    constexpr uint16_t edges = 0x10, previous = 0x12, nmis = 0x13, starts = 0x14;
    vt::M6502Emitter e(0xF800);
    e.label("reset");
    e.sei();
    e.cld();
    e.ldx_imm(0xFF);
    e.txs();
    e.lda_imm(0);
    for (uint16_t a : {edges, uint16_t(edges + 1), previous, nmis, starts, uint16_t(starts + 1), uint16_t(0x4000)})
        e.sta_abs(a);
    e.lda_imm(0xB0);  // halt
    e.sta_abs(0x4001);
    e.label("loop");
    e.sta_abs(0x3000);  // go
    e.sta_abs(0x3400);  // watchdog
    e.inc_abs(starts);
    e.bne("sample");
    e.inc_abs(starts + 1);
    e.label("sample");
    e.lda_abs(0x2001);  // 3 kHz in D7
    e.op8(0x29, 0x80);  // AND #
    e.op16(0xCD, previous);  // CMP abs
    e.beq("loop");
    e.sta_abs(previous);
    e.inc_abs(edges);
    e.bne("loop");
    e.inc_abs(edges + 1);
    e.jmp("loop");
    e.label("nmi");
    e.inc_abs(nmis);
    e.rti();
    e.org(0xFFFA);
    for (const char* v : {"nmi", "reset", "reset"}) e.word(e.address_of(v));

    vt::RegionImages images = vt::blank_regions(game_list[vt::find_game("asteroid")]);
    std::vector<uint8_t>& rom = images[0x81];
    for (uint32_t at : {0xF800u, 0x7800u}) std::copy(e.image().begin(), e.image().end(), rom.begin() + at);
    RunOptions o;
    o.frames = 12;
    o.capture_ranges = {{0, 0x10, 0x1F}};
    const RunResult r = vt::run_game("asteroid", images, o);
    ASSERT_EQ(r.result, 0) << r.output;
    const int nmi_count = r.ram(0, nmis);
    const int edge_count = r.ram(0, edges) | r.ram(0, edges + 1) << 8;
    const int start_count = r.ram(0, starts) | r.ram(0, starts + 1) << 8;
    ASSERT_GT(nmi_count, 20);
    EXPECT_GT(start_count, 50 * nmi_count) << "the generator starts many times a frame";
    EXPECT_NEAR(edge_count, nmi_count * 6250.0 / 256, 30);
}

// The handlers on a bare CPU region: the page swap and the zero-page mirror.
TEST_F(AsteroidBoard, PageSwapAndZeroPageMirror) {
    ASSERT_EQ(memory_region_create(MEMREGION_CPU1, 0x10000), 0);
    uint8_t* ram = memory_region_base(MEMREGION_CPU1);
    ram[0x200] = 0xAA;
    ram[0x300] = 0xBB;
    asteroid_bank_led_w(0, 0x00);
    EXPECT_EQ(ram[0x200], 0xAA) << "an unchanged bit exchanges nothing";
    asteroid_bank_led_w(0, 0x04);
    EXPECT_EQ(ram[0x200], 0xBB);
    EXPECT_EQ(ram[0x300], 0xAA);
    astdelux_bank_w(0, 0x80);  // its own bit: another exchange
    EXPECT_EQ(ram[0x200], 0xAA);
    asteroid_bank_led_w(0, 0x00);
    astdelux_bank_w(0, 0x00);
    EXPECT_EQ(ram[0x200], 0xAA) << "two alternating writes each bring the pages back";
    EXPECT_EQ(asteroid_page_swap_bit(), 0);
    asteroid_bank_led_w(0, 0x04);
    asteroid_machine_init();
    EXPECT_EQ(asteroid_page_swap_bit(), 0) << "the machine start swaps back";
    EXPECT_EQ(ram[0x200], 0xAA);

    llander_zeropage = ram;
    llander_zeropage_w(0x1F0, 0x5C);
    EXPECT_EQ(ram[0xF0], 0x5C);
    EXPECT_EQ(llander_zeropage_r(0x0F0), 0x5Cu);
    llander_zeropage = nullptr;
    memory_region_free_all();
}

TEST_F(AsteroidBoard, DeluxeEaromKeepsWhatARunWroteAndIgnoresAFileOfAnotherLength) {
    const vt::TempRoot root;
    vt::M6502BoardScene s = vt::atari_vector_scene("astdelux");
    const uint16_t seen = static_cast<uint16_t>(s.ram + 0x30);
    // Read cell 5, keep it, then write 0x5A there.
    s.steps = {vt::step_write(0x3205, 0), vt::step_write(0x3A00, 0x01), vt::step_copy(0x2C40, seen),
               vt::step_write(0x3205, 0x5A), vt::step_write(0x3A00, 0x0C)};
    RunOptions o = memory_of("astdelux", 3);
    o.root = root.string();
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\astdelux.nv";
    const vt::RegionImages images = vt::atari_vector_images("astdelux", s, vt::atari_vector_rom("astdelux"));
    RunResult first = vt::run_game("astdelux", images, o);
    ASSERT_EQ(first.result, 0) << first.output;
    EXPECT_EQ(first.ram(0, seen), 0x00);
    ASSERT_EQ(first.fetched.size(), 64u);
    EXPECT_EQ(first.fetched[5], 0x5A);
    o.settings_saved = true;
    earom_reset_for_tests();
    RunResult second = vt::run_game("astdelux", images, o);
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_EQ(second.ram(0, seen), 0x5A);
    std::filesystem::resize_file(root.nvram_file("astdelux"), 63);
    RunResult third = vt::run_game("astdelux", images, o);
    ASSERT_EQ(third.result, 0) << third.output;
    EXPECT_EQ(third.ram(0, seen), 0x00) << "a 63-byte file is ignored";
}

TEST_F(AsteroidBoard, LanderPanelFromTwoPicturesElseTheWholeHeight) {
    const std::vector<uint8_t> unlit = vt::make_palette_png(80, 12, {{160, 0, 0}}, [](int, int) { return 0; });
    const std::vector<uint8_t> lit = vt::make_palette_png(80, 12, {{0, 160, 0}}, [](int, int) { return 0; });
    // A horizontal line 10 units above the picture's bottom (a blank vector
    // puts the beam at the absolute position), lamp 2 lit.
    vt::M6502BoardScene s = vt::atari_vector_scene("llander");
    s.blocks = {{0x4000, vt::vector_words({0xA00A, 0x0200, 0x9000, 0x0000, 0x9000, 0xF100, 0xB000})}};
    s.steps = {vt::step_write(0x3200, 0x04)};
    // The last run turns the screen with Rotate Screen Right: the vectors
    // still stay above the panel.
    for (const auto& [with, turned] : {std::pair{false, false}, std::pair{true, false}, std::pair{true, true}}) {
        SCOPED_TRACE(std::string(with ? "with" : "without") + (turned ? ", turned" : ""));
        vec::reset_board_state();
        vt::ArtworkRoot root("llander", with ? std::vector<std::pair<std::string, std::vector<uint8_t>>>{
                                                    {"llander.png", unlit}, {"llander1.png", lit}}
                                              : std::vector<std::pair<std::string, std::vector<uint8_t>>>{});
        RunOptions o;
        o.frames = 3;
        o.capture_memory = false;
        o.root = root.dir;
        o.rotate_right = turned;
        bool panel = false;
        o.on_frame = [&] { panel = llander_panel_loaded(); };
        const RunResult r = vt::run_game("llander", vt::atari_vector_images("llander", s), o);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(panel, with);
        EXPECT_EQ(llander_lamp(2), 1);
        // The line's row: the lowest row with a lit pixel at the screen's middle.
        int line_row = -1;
        for (int y = 0; y < r.height; y++)
            if ((r.rgb(r.width / 2, y) & 0xFFFFFF) > 0x404040u && (r.rgb(r.width / 2, y) & 0xFF) > 0x40) line_row = y;
        const int ph = int(r.width * 0.16);
        if (!with) {
            EXPECT_GE(line_row, r.height - 4) << "the whole height";
            continue;
        }
        EXPECT_LT(line_row, r.height - ph) << "above the panel";
        const float f = float(r.width) / 800.0f;
        const int y = r.height - ph / 2;
        EXPECT_EQ(r.rgb(int(f * 400), y), 0x00A000u) << "lamp 2 from the lit picture";
        EXPECT_EQ(r.rgb(int(f * 100), y), 0xA00000u) << "lamp 0 from the unlit one";
        EXPECT_EQ(r.rgb(int(f * 700), y), 0xA00000u);
    }
}

TEST_F(AsteroidBoard, DeluxeDrawsOverItsPictureWhenPresent) {
    const std::vector<uint8_t> png =
        vt::make_palette_png(40, 30, {{0, 0, 0}, {0, 0, 120}}, [](int x, int) { return x < 20 ? 1 : 0; });
    for (bool with : {false, true}) {
        SCOPED_TRACE(with);
        vec::reset_board_state();
        vt::ArtworkRoot root("astdelux", with ? std::vector<std::pair<std::string, std::vector<uint8_t>>>{
                                                     {"astdelux.png", png}}
                                               : std::vector<std::pair<std::string, std::vector<uint8_t>>>{});
        RunOptions o;
        o.frames = 3;
        o.capture_memory = false;
        o.root = root.dir;
        bool overlay = false;
        o.on_frame = [&] { overlay = avgdvg_overlay() != nullptr; };
        const RunResult r = vt::run_game("astdelux", vt::atari_vector_default_images("astdelux"), o);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(overlay, with);
        // The picture's left half blue behind the vectors; black without it.
        EXPECT_EQ((r.rgb(r.width / 8, r.height - 10) & 0xFF) > 0x40, with);
        EXPECT_EQ(r.rgb(r.width - 10, r.height - 10) & 0xFFFFFF, 0u);
    }
}

TEST_F(AsteroidBoard, SoundsReachThePcm) {
    // Asteroids: the thump at 0x10 toggles 111 times a second.
    vt::M6502BoardScene s = vt::atari_vector_scene("asteroid");
    s.steps = {vt::step_write(0x3A00, 0x10)};
    RunOptions o;
    o.frames = 30;
    o.capture_memory = false;
    RunResult r = vt::run_game("asteroid", vt::atari_vector_images("asteroid", s), o);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_GT(r.pcm_rate, 0);
    const size_t skip = size_t(r.pcm_rate) / 10;
    ASSERT_GT(r.pcm.size(), skip * 3);
    const double period = vt::mean_period(vt::ac_part(r.pcm, skip), 0, r.pcm.size() - skip);
    EXPECT_NEAR(r.pcm_rate / period, 55.5, 2.0);

    // Asteroids Deluxe: a POKEY tone with the explosion and thrust at full
    // volume, mixed without clipping.
    vec::reset_board_state();
    s = vt::atari_vector_scene("astdelux");
    s.steps = {vt::step_write(0x2C0F, 0x03), vt::step_write(0x2C00, 0x50), vt::step_write(0x2C01, 0xAF),
               vt::step_write(0x2405, 0x00), vt::step_write(0x3600, 0xBC)};
    r = vt::run_game("astdelux", vt::atari_vector_images("astdelux", s), o);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_GT(r.pcm.size(), skip * 3);
    const auto [lo, hi] = std::minmax_element(r.pcm.begin() + long(skip), r.pcm.end());
    EXPECT_GT(*hi - *lo, 4000) << "sound";
    EXPECT_LT(*hi, 32767);
    EXPECT_GT(*lo, -32768);
}

TEST_F(AsteroidBoard, PointListsAreGolden) {
    for (const char* game : {"asteroid", "astdelux", "llander"}) {
        SCOPED_TRACE(game);
        vec::reset_board_state();
        RunOptions o;
        o.frames = 3;
        o.capture_memory = false;
        std::string text;
        o.on_frame = [&] { text = vec::point_list_text(); };
        const RunResult r = vt::run_game(game, vt::atari_vector_default_images(game), o);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(vec::compare_text_with_golden(text, std::string(VORN_FIXTURE_DIR) + "/" + game + "_points.txt"), "");
    }
}

TEST_F(AsteroidBoard, GoldenPicture) {
    RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    o.png_device_path = "\\asteroid_golden.png";
    const RunResult r = vt::run_game("asteroid", vt::atari_vector_default_images("asteroid"), o);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/asteroid_golden.png"), "");
}

TEST_F(AsteroidBoard, InputListsEntriesAndAMissingFile) {
    for (const InputPortTemplate* list : {input_ports_asteroid, input_ports_asteroib, input_ports_astdelux,
                                          input_ports_llander, input_ports_llander1})
        EXPECT_EQ(vt::input_list_problem(list), "");
    for (const char* name : {"asteroid", "asteroi1", "asteroib", "astdelux", "astdelu1", "llander", "llander1"}) {
        SCOPED_TRACE(name);
        vec::reset_board_state();
        RunOptions o;
        o.frames = 2;
        o.capture_memory = false;
        const RunResult r = vt::run_game(name, vt::atari_vector_default_images(name), o);
        EXPECT_EQ(r.result, 0) << r.output;
        EXPECT_GE(r.frames_run, 2);
    }
    // A file without a known checksum is reported by name when missing.
    RunOptions o;
    o.frames = 1;
    EXPECT_EQ(vt::undumped_file_problem("asteroid", vt::atari_vector_default_images("asteroid"), "asteroid.81.2", o), "");
}

}  // namespace
