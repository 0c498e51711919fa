// Sega G80 vector board: the multiplier, the switch ports and the spinner,
// the interrupt generator, the symbol-table walk into the vector list (and
// its bounds), the palette, the sample ports and the speech queue, the input
// lists, the ROM lists, and a golden picture of a synthetic symbol table.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "boardlogic/sega.h"
#include "boardsound/sega.h"
#include "boardvideo/sega.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/samples.h"
#include "drivers/sega.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/sega_scenes.h"
#include "video/vector.h"

namespace {

using namespace vt;

std::vector<std::pair<int, int>> started;  // (channel, sample)

// A set of `count` long silent samples, as if the samples option had loaded one.
void install_samples(int count) {
    auto* set = new SampleSet;
    set->total = count;
    for (int i = 0; i < count; i++) {
        auto s = std::make_unique<Sample>();
        s->resolution = 8;
        s->frequency = 11025;
        s->length = 40000;
        s->samples8.reset(new int8_t[40000]());
        set->sample.push_back(std::move(s));
    }
    Machine->samples = set;
    sample_start_observer = [](int32_t ch, int32_t n) { started.push_back({ch, n}); };
}

const GameEntry* game(const char* name) { return game_list[find_game(name)]; }

// Runs `name` on `scene` and calls `step` once, at frame 3.
RunResult at_frame_3(const char* name, const SegaScene& scene, const std::function<void()>& step,
                     RunOptions ro = {}) {
    sega_board_reset();
    started.clear();
    if (ro.frames < 5) ro.frames = 5;
    bool done = false;
    ro.on_frame = [&] {
        if (done || current_frame_number() < 3) return;
        done = true;
        step();
    };
    RunResult r = run_game(name, sega_images(game(name), scene), ro);
    sample_start_observer = nullptr;
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_TRUE(done);
    return r;
}

// The symbol table of the point and picture tests: a drawn symbol with four
// strokes, a skipped one, a drawn one rotated by a turn and a quarter, the
// last (not drawn) and one after it that must not be reached.
std::vector<std::pair<uint16_t, std::vector<uint8_t>>> symbol_table() {
    std::vector<uint8_t> ram(0x300, 0);
    auto put = [&](size_t at, const std::vector<uint8_t>& bytes) {
        for (size_t i = 0; i < bytes.size(); i++) ram[at + i] = bytes[i];
    };
    put(0, sega_symbol(0x01, 1024, 1000, 0x100, 0, 2));
    put(10, sega_symbol(0x00, 600, 900, 0x200, 0, 4));
    put(20, sega_symbol(0x01, 700, 800, 0x200, 1024 + 256, 1));
    put(30, sega_symbol(0x80, 900, 900, 0x200, 0, 4));
    put(40, sega_symbol(0x01, 900, 700, 0x200, 0, 4));
    put(0x100, sega_stroke(0x05, 40, 256));  // beam on, colour 4, right
    put(0x104, sega_stroke(0x04, 40, 0));    // beam off, up
    put(0x108, sega_stroke(0x01, 30, 512));  // beam on but colour 0, down
    put(0x10C, sega_stroke(0x8D, 50, 768));  // colour 0x0C, left, last
    put(0x200, sega_stroke(0xFF, 60, 0));    // colour 0x7E, last
    return {{0xE000, ram}};
}

struct Point {
    int x, y, col;
    bool lit;
    bool operator==(const Point&) const = default;
};

std::vector<Point> current_points() {
    int n = 0;
    const VectorPoint* list = vector_current_list(&n);
    std::vector<Point> out;
    for (int i = 0; i < n; i++) out.push_back({list[i].x, list[i].y, list[i].col, list[i].intensity > 0});
    return out;
}

TEST(SegaVector, MultiplierProductAndSwitchPortsThroughTheProgram) {
    SegaScene s;
    s.port_writes = {{0xBD, 0x12}, {0xBE, 0x34}};
    s.once_reads = {0xBE, 0xBE, 0xBE};
    s.frame_reads = {0xF9};
    RunOptions ro;
    ro.frames = 12;
    ro.keys = {{4, VK_START1, true}};  // held to the end
    RunResult r = at_frame_3("spacfury", s, [] {}, ro);
    EXPECT_EQ(r.mem(sega_once_copy(s, 0)), 0xA8);
    EXPECT_EQ(r.mem(sega_once_copy(s, 1)), 0x03);
    EXPECT_EQ(r.mem(sega_once_copy(s, 2)), 0x00);
    // Start 1 (port 1 bit 5, active low) reached the interrupt's copy;
    // Start 2 stays high and bits 6-7 are not wired.
    EXPECT_EQ(r.mem(sega_frame_copy(s, 0)) & 0xF0, 0x10);
    // One IRQ a frame at 40 a second and 40 frames a second; no NMI.
    const int irqs = r.mem(s.ram) | r.mem(s.ram + 1) << 8;
    EXPECT_NEAR(irqs, r.frames_run, 1);
    EXPECT_EQ(r.mem(s.ram + 2), 0);
}

TEST(SegaVector, SwitchPortSpinnerAndInterruptKind) {
    std::vector<uint32_t> got;
    int32_t irq = 0, nmi = 0, position = -1, direction = -1;
    at_frame_3("elim4", {}, [&] {
        input_port_set_value(3, 0xA5);
        input_port_set_value(6, 0x01);
        input_port_set_value(7, 0x10);
        got.push_back(sega_switch_port_r(3));
        got.push_back(sega_switch_port_r(0) & 0x0F);  // port 7 bits 3, 7; port 6 bits 3, 7: all clear
        sega_io_select_w(0, 0);
        input_port_set_value(8, 3);
        got.push_back(sega_spinner_r(0));
        input_port_set_value(8, 0x83);
        got.push_back(sega_spinner_r(0));
        position = sega_spinner_position(), direction = sega_spinner_direction();
        input_port_set_value(8, 0);
        got.push_back(sega_spinner_r(0));  // no delta: unchanged
        sega_io_select_w(0, 1);
        input_port_set_value(4, 0x5A);
        got.push_back(sega_spinner_r(0));  // the buttons instead
        input_port_set_value(5, 0);
        irq = sega_interrupt();
        input_port_set_value(5, 1);
        nmi = sega_interrupt();
    });
    EXPECT_EQ(got, (std::vector<uint32_t>{0xA6, 0x00, 0xF9, 0xFE, 0xFE, 0x5A}));
    EXPECT_EQ(position, 0);
    EXPECT_EQ(direction, 1);
    EXPECT_EQ(irq, interrupt_gen_irq());
    EXPECT_EQ(nmi, interrupt_gen_nmi());
}

TEST(SegaVector, Elim4PlayerPortFollowsTheSelect) {
    std::vector<uint32_t> got;
    at_frame_3("elim4", {}, [&] {
        input_port_set_value(4, 0x12);
        input_port_set_value(8, 0x0F);
        for (uint32_t sel : {0x1Eu, 0x1Fu, 0x00u}) {
            sega_io_select_w(0, sel);
            got.push_back(elim4_player_port_r(0));
        }
    });
    EXPECT_EQ(got, (std::vector<uint32_t>{0x12, 0x0F, 0x00}));
}

TEST(SegaVector, SymbolTableGivesThePointsAndThePicture) {
    SegaScene s;
    s.blocks = symbol_table();
    std::vector<Point> points;
    at_frame_3("spacfury", s, [&] { points = current_points(); });
    // Start at ((x - 512) << 15, (1464 - y) << 15); each stroke moves by
    // sine and cosine x 32768 x scale x length >> 7.
    const int x0 = (1024 - 512) << 15, y0 = (1464 - 1000) << 15;
    const int x1 = (700 - 512) << 15, y1 = (1464 - 800) << 15;
    const std::vector<Point> want = {
        {x0, y0, 0, false},
        {x0 + 20480, y0, 4, true},
        {x0 + 20480, y0 - 20480, 4, false},
        {x0 + 20480, y0 - 20480 + 15360, 0, false},
        {x0 + 20480 - 25600, y0 - 20480 + 15360, 0x0C, true},
        {x1, y1, 0, false},
        {x1 + 15360, y1, 0x7E, true},
    };
    EXPECT_EQ(points, want);
}

// A square in four colours, a rotated triangle, a skipped symbol and a
// dashed line (beam on and off in turn) ending the table.
TEST(SegaVector, GoldenPicture) {
    std::vector<uint8_t> ram(0x400, 0);
    auto put = [&](size_t at, const std::vector<uint8_t>& bytes) {
        for (size_t i = 0; i < bytes.size(); i++) ram[at + i] = bytes[i];
    };
    put(0, sega_symbol(0x01, 640, 1300, 0x100, 0, 160));
    put(10, sega_symbol(0x01, 1150, 1200, 0x200, 100, 120));
    put(20, sega_symbol(0x00, 900, 900, 0x100, 0, 255));
    put(30, sega_symbol(0x81, 560, 700, 0x300, 240, 100));
    const uint8_t square[4] = {0x07, 0x19, 0x61, 0x7F};
    for (int i = 0; i < 4; i++)
        put(0x100 + 4 * i, sega_stroke(static_cast<uint8_t>(square[i] | (i == 3 ? 0x80 : 0)), 200,
                                       static_cast<uint16_t>(256 + 256 * i)));
    for (int i = 0; i < 3; i++)
        put(0x200 + 4 * i, sega_stroke(static_cast<uint8_t>(0x7F | (i == 2 ? 0x80 : 0)), 220,
                                       static_cast<uint16_t>(341 * i)));
    for (int i = 0; i < 12; i++)
        put(0x300 + 4 * i, sega_stroke(static_cast<uint8_t>((i & 1 ? 0x30 : 0x31) | (i == 11 ? 0x80 : 0)), 60, 0));
    SegaScene s;
    s.blocks = {{0xE000, ram}};
    RunOptions ro;
    ro.frames = 6;
    ro.png_device_path = "\\spacfury_golden.png";
    RunResult r = at_frame_3("spacfury", s, [] {}, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/spacfury_golden.png"), "");
}

TEST(SegaVector, WalkStaysInsideVectorRam) {
    std::vector<Point> partial_symbol, partial_stroke;
    at_frame_3("spacfury", {}, [&] {
        ASSERT_EQ(sega_vectorram_size, 0x1000);
        uint8_t* ram = sega_vectorram;
        std::fill(ram, ram + 0x1000, 0);
        // The last whole record is at 4080; a stroke list at 0xFFE has no whole stroke.
        const std::vector<uint8_t> sym = sega_symbol(0x01, 512, 1464, 0xFFE, 0, 1);
        std::copy(sym.begin(), sym.end(), ram + 4080);
        ram[0xFFE] = 0x05, ram[0xFFF] = 10;
        ram[4090] = 0x01;  // a record that does not fit: never read
        sega_build_vector_list();
        partial_stroke = current_points();
        // A stroke list without a last bit runs to the end of the RAM: 3 strokes from 0xFF4.
        std::fill(ram, ram + 0x1000, 0);
        const std::vector<uint8_t> first = sega_symbol(0x01, 512, 1464, 0xFF4, 0, 1);
        std::copy(first.begin(), first.end(), ram);
        for (int i = 0; i < 3; i++) ram[0xFF4 + 4 * i] = 0x04, ram[0xFF5 + 4 * i] = 1;
        sega_build_vector_list();
        partial_symbol = current_points();
    });
    ASSERT_EQ(partial_stroke.size(), 1u);
    EXPECT_EQ(partial_stroke[0], (Point{0, 0, 0, false}));
    EXPECT_EQ(partial_symbol.size(), 4u);
}

// Full-scale strokes to the right through the whole RAM (random code leaves
// such tables) carry the beam past what an int holds: it wraps.
TEST(SegaVector, BeamWrapsOnAStrokeListOfFullScaleStrokes) {
    std::vector<Point> points;
    at_frame_3("spacfury", {}, [&] {
        uint8_t* ram = sega_vectorram;
        std::fill(ram, ram + 0x1000, 0);
        const std::vector<uint8_t> sym = sega_symbol(0x81, 512, 1464, 0x10, 0, 255);
        std::copy(sym.begin(), sym.end(), ram);
        for (int at = 0x10; at + 4 <= 0x1000; at += 4) {
            const std::vector<uint8_t> stroke = sega_stroke(0x00, 255, 256);
            std::copy(stroke.begin(), stroke.end(), ram + at);
        }
        sega_build_vector_list();
        points = current_points();
    });
    const int strokes = (0x1000 - 0x10) / 4;
    ASSERT_EQ(points.size(), static_cast<size_t>(strokes + 1));
    // Each stroke: 32768 x 255 x 255 >> 7.
    const uint32_t step = (32768u * 255u * 255u) >> 7;
    EXPECT_EQ(points.back().x, static_cast<int>(static_cast<uint32_t>(strokes) * step));
    EXPECT_EQ(points.back().y, 0);
}

TEST(SegaVector, PaletteFillsTheOddColoursAndGreys) {
    std::vector<uint8_t> pal(3 * 256, 0xEE);
    std::vector<uint16_t> table(256, 0xFFFF);
    sega_palette_init(pal.data(), table.data(), nullptr);
    auto rgb = [&](int n) { return pal[3 * n] << 16 | pal[3 * n + 1] << 8 | pal[3 * n + 2]; };
    EXPECT_EQ(rgb(2), 0x000055);
    EXPECT_EQ(rgb(126), 0xFFFFFF);   // levels 3, 3, 3
    EXPECT_EQ(rgb(1), 0x00002A);     // the first triple: blue level 1 of 6
    EXPECT_EQ(rgb(253), 0x959595);
    int written = 0;
    for (int i = 1; i < 252; i++) written += table[i] == i && (i & 1 || i > 128);
    EXPECT_EQ(written, 187);
    EXPECT_EQ(table[128], 0xFFFF);  // never written
}

TEST(SegaVector, SamplePortsStartTheirSamples) {
    struct Case {
        const char* game;
        void (*port)(uint32_t, uint32_t);
        uint32_t data;
        std::vector<std::pair<int, int>> want;
    };
    const std::vector<Case> cases = {
        {"spacfury", spacfury_sound_port1_w, 0x3E, {{1, 21}, {4, 29}, {4, 30}}},  // bits 1, 2 high: stops
        {"spacfury", spacfury_sound_port1_w, 0xF9, {{2, 22}, {3, 25}}},           // the loops
        {"spacfury", spacfury_sound_port2_w, 0xC0, {{5, 23}, {6, 24}, {7, 27}, {7, 27}, {7, 26}, {8, 28}}},
        {"zektor", zektor_sound_port1_w, 0x1D, {{0, 19}, {2, 20}, {3, 24}}},
        {"zektor", zektor_sound_port2_w, 0x7E, {{4, 25}, {7, 23}}},
        {"elim2", elim2_sound_port2_w, 0xEF, {{5, 2}}},
        {"startrek", startrek_sound_w, 42, {{1, 50}}},
        {"startrek", startrek_sound_w, 5, {}},
        {"tacscan", tacscan_sound_w, 98, {{4, 10}}},
    };
    for (const Case& c : cases) {
        at_frame_3(c.game, {}, [&] {
            install_samples(51);
            c.port(0, c.data);
        });
        EXPECT_EQ(started, c.want) << c.game << " " << c.data;
    }
}

TEST(SegaVector, TacscanShipHumLoopsUntilTheStopValue) {
    std::vector<int> playing;
    at_frame_3("tacscan", {}, [&] {
        install_samples(22);
        tacscan_sound_w(0, 64);
        sample_stop(5);
        tacscan_sound_update();  // the hum restarts (sample 1) on the idle channel
        playing.push_back(sample_playing(5));
        tacscan_sound_w(0, 16);
        sample_stop(5);
        tacscan_sound_update();
        playing.push_back(sample_playing(5));
    });
    EXPECT_EQ(playing, (std::vector<int>{1, 0}));
    EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{5, 0}, {5, 1}, {5, 2}}));
}

TEST(SegaVector, SpeechQueueTakesSixteenAndPlaysInTurn) {
    int waiting_full = 0, waiting_rejects = -1;
    uint32_t status_idle = 0, status_busy = 0;
    std::vector<std::string> log;
    at_frame_3("spacfury", {}, [&] {
        install_samples(31);
        sega_speech_start(nullptr);
        status_idle = sega_speech_status_r(0);
        for (uint32_t v : {0x01u, 0x80u, 0xA0u}) sega_speech_w(0, v);  // bit 7 clear, number 0, past the set
        waiting_rejects = sega_speech_waiting();
        errorlog_capture(true);
        errorlog_clear_captured();
        for (int i = 0; i < 17; i++) sega_speech_w(0, 0x81 + (i & 7));
        log = errorlog_captured();
        errorlog_capture(false);
        waiting_full = sega_speech_waiting();
        sega_speech_update();
        status_busy = sega_speech_status_r(0);
        sega_speech_update();  // channel 0 busy: waits
        sample_stop(0);
        sega_speech_update();
    });
    EXPECT_EQ(waiting_rejects, 0);
    EXPECT_EQ(waiting_full, 16);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "*** Queue overflow! queuePtr: 00\n");
    EXPECT_EQ(status_idle, 0x80u);
    EXPECT_EQ(status_busy, 0x81u);
    EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}}));
}

TEST(SegaVector, InputListsAreSound) {
    for (const InputPortTemplate* list : {input_ports_spacfury, input_ports_zektor, input_ports_tacscan,
                                          input_ports_elim2, input_ports_elim4, input_ports_startrek})
        EXPECT_EQ(input_list_problem(list), "");
}

TEST(SegaVector, EveryEntryStartsFromItsProgramFiles) {
    for (const char* name : {"spacfury", "spacfura", "zektor", "tacscan", "elim2", "elim2a", "elim4", "startrek"}) {
        SegaScene s;
        s.blocks = symbol_table();
        RunOptions ro;
        ro.frames = 3;
        RunResult r = run_game(name, sega_images(game(name), s), ro);
        EXPECT_EQ(r.result, 0) << name << r.output;
        EXPECT_GE(r.frames_run, 3) << name;
    }
    EXPECT_EQ(game("tacscan")->flags & ORIENTATION_MASK, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y);
}

}  // namespace
