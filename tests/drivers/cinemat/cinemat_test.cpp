// Cinematronics vector boards end to end on synthetic vector-processor
// programs: the lines a frame draws reach the vector engine as move and draw
// points, the monochrome and colour beam codes, the output latch and its
// sound calls, the input words of Boxing Bugs and Speed Freak, every machine
// through a test entry, the input lists, and a golden picture of Star
// Castle with its overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <zlib.h>

#include "boardvideo/cinemat.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "cpu/ccpu/ccpu.h"
#include "device/device_fs.h"
#include "drivers/cinemat.h"
#include "support/artwork_files.h"
#include "support/board_harness.h"
#include "support/ccpu_emitter.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "video/vector.h"

namespace {

using namespace vt;
using namespace vt::cc;

// Region layouts: pairs of ROMs loaded on alternate bytes.
#define PAIRS(size)                                                                                          \
    ROM_REGION(size, MEMREGION_CPU1), ROM_LOAD("t_cin.a", 1, ((size) / 4) | LOADFLAG_ALTERNATE, 0),            \
        ROM_LOAD("t_cin.b", 0, ((size) / 4) | LOADFLAG_ALTERNATE, 0),                                         \
        ROM_LOAD("t_cin.c", (size) / 2 + 1, ((size) / 4) | LOADFLAG_ALTERNATE, 0),                            \
        ROM_LOAD("t_cin.d", (size) / 2, ((size) / 4) | LOADFLAG_ALTERNATE, 0), ROM_LIST_END()
const RomModule rom_4k[] = {PAIRS(0x1000)};
const RomModule rom_8k[] = {PAIRS(0x2000)};
const RomModule rom_16k[] = {PAIRS(0x4000)};
const RomModule rom_32k[] = {PAIRS(0x8000)};
#undef PAIRS

#define T_ENTRY(name, machine, ports, init, rom)                                                             \
    const GameEntry t_##name = {"cinemat", &driver_root, "t_" #name, "t_" #name, "2026", "test", &machine,    \
                                input_ports_##ports, init, rom, 0};
T_ENTRY(spacewar, machine_spacewar, spacewar, nullptr, rom_4k)
T_ENTRY(barrier, machine_barrier, barrier, barrier_init, rom_4k)
T_ENTRY(starhawk, machine_starhawk, starhawk, starhawk_init, rom_4k)
T_ENTRY(tailg, machine_tailg, tailg, tailg_init, rom_8k)
T_ENTRY(ripoff, machine_ripoff, ripoff, ripoff_init, rom_8k)
T_ENTRY(speedfrk, machine_speedfrk, speedfrk, speedfrk_init, rom_8k)
T_ENTRY(sundance, machine_sundance, sundance, sundance_init, rom_8k)
T_ENTRY(warrior, machine_warrior, warrior, warrior_init, rom_8k)
T_ENTRY(armora, machine_armora, armora, armora_init, rom_16k)
T_ENTRY(solarq, machine_solarq, solarq, solarq_init, rom_16k)
T_ENTRY(demon, machine_demon, demon, demon_init, rom_16k)
T_ENTRY(wotw, machine_wotw, wotw, wotw_init, rom_16k)
T_ENTRY(boxingb, machine_boxingb, boxingb, boxingb_init, rom_32k)
#undef T_ENTRY

struct Line {
    int32_t x0, y0, x1, y1, beam;
    bool operator==(const Line&) const = default;
};
std::vector<Line> recorded;
bool recording = false;
void record_draw(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t beam) {
    if (recording) recorded.push_back({x0, y0, x1, y1, beam});
    cinemat_vector_draw(x0, y0, x1, y1, beam);
}

class Cinemat : public ::testing::Test {
protected:
    void SetUp() override {
        static const std::vector<const GameEntry*> list =
            program_list_with({&t_spacewar, &t_barrier, &t_starhawk, &t_tailg, &t_ripoff, &t_speedfrk, &t_sundance,
                               &t_warrior, &t_armora, &t_solarq, &t_demon, &t_wotw, &t_boxingb});
        game_list = list.data();
        cinemat_board_reset_state();
        cinemat_video_reset_state();
        recorded.clear();
        recording = false;
    }
    void TearDown() override { game_list = program_game_list; }
};

const GameEntry* game(const char* name) { return game_list[find_game(name)]; }

// The frame program: draws `body`'s lines, waits, then counts a RAM word
// down so that the rest of the frame's slice passes (every instruction after
// the wait costs a hundred cycles more), and starts again at the next slice.
CcpuEmitter frame_program(uint32_t size, const std::function<void(CcpuEmitter&)>& body) {
    CcpuEmitter e(0, size);
    body(e);
    e.byte(WAI);
    e.op(LDP, 0).op(LDI, 2).op(STA, 0);  // word 0 := 0x200
    const uint16_t loop = e.here();
    e.op(LDA, 0).op(SUB, 1).op(STA, 0);
    e.load_j(0x000).byte(JEQ2);  // old count 1: back to the start
    e.load_j(loop).byte(JMP);
    return e;
}

// Region images of a program. The files are cut from the image at their
// offsets, and the loader swaps each alternate-byte file into the other byte
// of its pair: the image holds the program with each byte pair swapped.
RegionImages images(const GameEntry* g, const CcpuEmitter& e) {
    RegionImages r = blank_regions(g);
    std::vector<uint8_t>& rom = r[MEMREGION_CPU1];
    for (size_t i = 0; i < rom.size() && i < e.image().size(); ++i) rom[i ^ 1] = e.image()[i];
    return r;
}

// A start point, a beam code by the output instruction (A's bit 0), and lines
// to the given end points from it.
void lines_from(CcpuEmitter& e, uint16_t sx, uint16_t sy, uint16_t beam_a, const std::vector<std::pair<int, int>>& ends) {
    e.load_a(sx).load_b(sy).byte(VLD);
    e.load_a(beam_a).byte(0x96);
    for (auto [x, y] : ends) e.load_a(uint16_t(x)).load_b(uint16_t(y)).byte(VDR);
}

// Star Castle's test frame: rings of lines round the centre and a cross.
CcpuEmitter starcas_program() {
    return frame_program(0x2000, [](CcpuEmitter& e) {
        lines_from(e, 512, 384, 1, {{612, 384}, {512, 484}, {412, 384}, {512, 284}});
        lines_from(e, 100, 100, 0, {{900, 100}});
        lines_from(e, 900, 100, 1, {{900, 700}});
    });
}

// Runs a program under `name`, recording the lines drawn in the slice after
// frame `frame` (the program keeps in step with the slices from the start).
RunResult run_recorded(const char* name, const CcpuEmitter& e, RunOptions ro = {}, int frame = 2) {
    if (ro.frames < frame + 2) ro.frames = frame + 2;
    ro.on_frame = [frame] {
        const int f = current_frame_number();
        if (f == frame) ccpu_set_vector_drawer(record_draw);
        recording = f == frame;
    };
    RunResult r = run_game(name, images(game(name), e), ro);
    ccpu_set_vector_drawer(nullptr);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST_F(Cinemat, StarCastleFrameIsTheGoldenListAndPicture) {
    RunOptions ro;
    ro.frames = 5;
    ro.png_device_path = "\\starcas_golden.png";
    RunResult r = run_recorded("starcas", starcas_program(), ro);
    const std::vector<Line> golden = {
        {512, 384, 612, 384, 15}, {512, 384, 512, 484, 15}, {512, 384, 412, 384, 15}, {512, 384, 512, 284, 15},
        {100, 100, 900, 100, 7},  {900, 100, 900, 700, 15},
    };
    EXPECT_EQ(recorded, golden);
    // Pixel probes: the vector screen spans the bitmap; y counts down.
    // The overlay tints the unlit screen a dark blue.
    // (Lines are one pixel wide: the brightest pixel round the point.)
    const auto lit = [&](int x, int y) {
        uint32_t best = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const uint32_t c = r.rgb(x * r.width / 1025 + dx, (768 - y) * r.height / 769 + dy);
                best = std::max(best, ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF));
            }
        return best > 100;
    };
    EXPECT_TRUE(lit(700, 100)) << "the dim line";
    EXPECT_TRUE(lit(900, 400)) << "the bright line";
    EXPECT_FALSE(lit(700, 500));
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/starcas_golden.png"), "");
}

TEST_F(Cinemat, VectorDrawAddsMovePointsAndBeamIntensities) {
    struct Beam {
        int32_t code;
        int col, intensity;
    };
    struct Case {
        const char* game;
        std::vector<Beam> beams;
    };
    const Case cases[] = {
        {"starcas", {{15, 7, 180}, {0, 7, 0}, {7, 7, 84}}},
        {"t_wotw", {{0x9, 1, 128}, {0x1, 1, 64}, {0xE, 6, 128}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        cinemat_video_reset_state();
        bool done = false;
        std::vector<std::vector<VectorPoint>> lists;
        RunOptions ro;
        ro.frames = 3;
        ro.capture_memory = false;
        // Checks run after the game: the run keeps what it prints.
        ro.on_frame = [&] {
            if (done) return;
            done = true;
            for (const Beam& b : c.beams) {
                vector_start_new_list();
                cinemat_vector_draw(10, 20, 30, 40, b.code);
                cinemat_vector_draw(30, 40, 50, 60, b.code);  // starts at the last end: no move point
                cinemat_vector_draw(0, 0, 5, 5, b.code);
                int n = 0;
                const VectorPoint* p = vector_current_list(&n);
                lists.emplace_back(p, p + n);
                cinemat_vector_draw(-1, -1, -1, -1, 0);  // away from (10, 20) for the next list
            }
            vector_start_new_list();
        };
        RunResult r = run_game(c.game, images(game(c.game), CcpuEmitter(0, 0x100)), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        ASSERT_EQ(lists.size(), c.beams.size());
        for (size_t i = 0; i < lists.size(); ++i) {
            const std::vector<VectorPoint>& points = lists[i];
            const Beam& b = c.beams[i];
            SCOPED_TRACE(b.code);
            ASSERT_EQ(points.size(), 5u);
            const int h = 768;
            EXPECT_EQ(points[0].x, 10 << 16);
            EXPECT_EQ(points[0].y, (h - 20) << 16);
            EXPECT_EQ(points[0].intensity, 0);
            EXPECT_EQ(points[1].x, 30 << 16);
            EXPECT_EQ(points[1].col, b.col);
            // The engine stores the intensity through its correction factor.
            const int corrected = std::min(255, int(b.intensity * vector_get_intensity_correction()));
            EXPECT_EQ(points[1].intensity, corrected);
            EXPECT_EQ(points[2].x, 50 << 16);
            EXPECT_EQ(points[3].intensity, 0);
            EXPECT_EQ(points[3].y, h << 16);
        }
    }
}

TEST_F(Cinemat, OutputLatchReadsBackAndCallsTheSoundRoutineOnChanges) {
    static std::vector<std::pair<uint32_t, uint32_t>> calls;
    calls.clear();
    EXPECT_EQ(cinemat_input_port_r(2), 0xFFu) << "the latch starts at 0xFF";
    cinemat_sound_routine = [](uint32_t bits, uint32_t changed) { calls.push_back({bits, changed}); };
    struct Step {
        uint32_t write;
        bool call;
        uint32_t bits, changed;
    };
    const Step steps[] = {
        {0x9F, false, 0, 0},      // only bits 5-6 change
        {0x1F, true, 0x1F, 0x80}, // bit 7
        {0x1E, true, 0x1E, 0x01},
        {0x7E, false, 0, 0},
        {0x7E, false, 0, 0},      // nothing changes
    };
    for (const Step& s : steps) {
        calls.clear();
        cinemat_output_port_w(2, s.write);
        EXPECT_EQ(cinemat_input_port_r(2), s.write);
        EXPECT_EQ(cinemat_output_latch(), s.write);
        ASSERT_EQ(calls.size(), s.call ? 1u : 0u) << std::hex << s.write;
        if (s.call) {
            EXPECT_EQ(calls[0], std::make_pair(s.bits, s.changed));
        }
    }
    cinemat_output_port_w(1, 0x00);  // other ports do nothing
    EXPECT_EQ(cinemat_output_latch(), 0x7Eu);
    cinemat_board_reset_state();
    EXPECT_EQ(cinemat_output_latch(), 0xFFu);
    EXPECT_EQ(cinemat_sound_routine, nullptr);
}

TEST_F(Cinemat, BoxingBugsDialNibbleFollowsLatchBitSeven) {
    bool done = false;
    std::vector<uint32_t> got;
    RunOptions ro;
    ro.frames = 3;
    ro.capture_memory = false;
    ro.on_frame = [&] {
        if (done) return;
        done = true;
        // Dial 0x80 at rest, port 2 all released (0xFF).
        cinemat_output_port_w(2, 0x80);
        got.push_back(boxingb_input_port_r(1));
        cinemat_output_port_w(2, 0x00);
        got.push_back(boxingb_input_port_r(1));
        got.push_back(boxingb_input_port_r(2));
        got.push_back(boxingb_input_port_r(3));
    };
    RunResult r = run_game("t_boxingb", images(game("t_boxingb"), CcpuEmitter(0, 0x100)), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(got, (std::vector<uint32_t>{0x00FF, 0x80FF, 0x00, 0x00}));
}

TEST_F(Cinemat, SpeedFreakWheelCodeFromTheDialsMovement) {
    for (int steps : {10, 2}) {
        SCOPED_TRACE(steps);
        cinemat_board_reset_state();
        std::vector<uint32_t> got;
        RunOptions ro;
        ro.frames = 4;
        ro.capture_memory = false;
        // The dial starts `steps` away from the last value seen (0).
        ro.dips = {{3, 0xFF, uint16_t(steps & 0xFF)}};
        ro.on_frame = [&] {
            if (!got.empty() || current_frame_number() < 1) return;
            got.push_back(speedfrk_wheel_r());
            got.push_back(speedfrk_wheel_r());
        };
        RunResult r = run_game("t_speedfrk", images(game("t_speedfrk"), CcpuEmitter(0, 0x100)), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[1], got[0]) << "a second read in the frame";
        const uint32_t code = steps == 2 ? 0x07 : 0x0F;
        EXPECT_EQ(got[0] & 0x0F, code);
        EXPECT_EQ(got[0] & 0x80, 0x80u) << "start 1 released";
        EXPECT_EQ(got[0] & 0x70, 0x60u) << "first gear";
    }
}

TEST_F(Cinemat, AnalogSignJumpReadsPortThreeOrFourByLatchBitSeven) {
    for (bool bit7 : {true, false}) {
        SCOPED_TRACE(bit7);
        CcpuEmitter e(0, 0x2000);
        e.load_a(bit7 ? 0 : 1).byte(0x97);  // output bit 7: the complement of A's bit 0
        e.load_a(0).load_b(0).byte(VLD);     // start-X 0
        e.load_j(0x080).byte(JMI2);          // jumps when the axis - start-X < 0x800
        e.load_a(0x111).op(LDP, 0).op(STA, 5);
        const uint16_t stay = e.here();
        e.load_j(stay).byte(JMP);
        e.org(0x080);
        e.load_a(0x222).op(LDP, 0).op(STA, 5);
        const uint16_t stay2 = e.here();
        e.load_j(stay2).byte(JMP);
        RunOptions ro;
        ro.frames = 2;
        ro.capture_memory = false;
        ro.dips = {{3, 0xFFF, 0x900}, {4, 0xFFF, 0x100}};
        RunResult r = run_game("t_tailg", images(game("t_tailg"), e), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(ccpu_ram[5], bit7 ? 0x111 : 0x222) << "port 3 (0x900) does not jump, port 4 (0x100) does";
    }
}

// ---------------------------------------------------------------------------
// Entries and input lists

TEST_F(Cinemat, EveryMachineBootsThroughItsEntry) {
    struct M {
        const char* name;
        int32_t colour;
        int32_t max_y;
    };
    const M machines[] = {
        {"t_spacewar", 0, 768}, {"t_barrier", 0, 768}, {"t_starhawk", 0, 768}, {"starcas", 0, 768},
        {"t_tailg", 0, 768},    {"t_ripoff", 0, 768},  {"t_speedfrk", 0, 768}, {"t_sundance", 0, 768},
        {"t_warrior", 0, 780},  {"t_armora", 0, 772},  {"t_solarq", 0, 768},   {"t_demon", 0, 800},
        {"t_wotw", 1, 768},     {"t_boxingb", 1, 768},
    };
    for (const M& m : machines) {
        SCOPED_TRACE(m.name);
        const GameEntry* g = game(m.name);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->drv->cpu[0].cpu_type, CPU_CCPU);
        EXPECT_EQ(g->drv->visible_area.max_y, m.max_y);
        EXPECT_EQ(input_list_problem(g->input_ports), "");
        // A program that draws one line a frame.
        CcpuEmitter e = frame_program(g->rom[0].offset, [](CcpuEmitter& p) {
            lines_from(p, 100, 100, 1, {{200, 200}});
        });
        RunOptions ro;
        ro.capture_memory = false;
        recorded.clear();
        RunResult r = run_recorded(m.name, e, ro, 1);
        EXPECT_EQ(cinemat_colour_mode(), m.colour);
        EXPECT_EQ(recorded, (std::vector<Line>{{100, 100, 200, 200, 15}}));
    }
}

TEST_F(Cinemat, InputListsAndRefusals) {
    int lists = 0;
    for (const InputPortTemplate* const* l = cinemat_input_lists; *l; l++, lists++)
        EXPECT_EQ(input_list_problem(*l), "") << lists;
    EXPECT_EQ(lists, 14);
    EXPECT_EQ(game_list[find_game("starcas1")]->input_ports, input_ports_starcas);
    for (const char* name : {"spacewar", "barrier", "starhawk", "starcas1", "tailg", "ripoff", "speedfrk",
                             "sundance", "warrior", "armora", "solarq", "demon", "wotw", "boxingb"})
        EXPECT_EQ(refusal_problem(name), "") << name;
    RunOptions ro;
    ro.frames = 3;
    ro.capture_memory = false;
    RunResult r = run_game("starcas", blank_regions(game("starcas")), ro);
    EXPECT_EQ(r.result, 0) << r.output;
}

// ---------------------------------------------------------------------------
// Artwork

TEST_F(Cinemat, WarriorDrawsOverItsBackdropWhenPresent) {
    const std::vector<uint8_t> png =
        vt::make_palette_png(40, 30, {{0, 0, 0}, {0, 120, 0}}, [](int x, int) { return x < 20 ? 1 : 0; });
    for (bool with : {true, false}) {
        SCOPED_TRACE(with);
        cinemat_video_reset_state();
        vt::ArtworkRoot root("t_warrior", with ? std::vector<std::pair<std::string, std::vector<uint8_t>>>{
                                                 {"t_warriorb.png", png}}
                                           : std::vector<std::pair<std::string, std::vector<uint8_t>>>{});
        RunOptions ro;
        ro.frames = 4;
        ro.capture_memory = false;
        ro.root = root.dir;
        bool backdrop = false;
        ro.on_frame = [&] { backdrop = cinemat_backdrop() != nullptr; };
        CcpuEmitter e = frame_program(0x2000, [](CcpuEmitter& p) { lines_from(p, 600, 100, 1, {{600, 700}}); });
        RunResult r = run_game("t_warrior", images(game("t_warrior"), e), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(backdrop, with);
        // Left half green under the backdrop, black without; the line lit.
        const uint32_t left = r.rgb(r.width / 8, r.height / 2);
        EXPECT_EQ(((left >> 8) & 0xFF) > 60, with) << std::hex << left;
        uint32_t best = 0;
        const int lx = 600 * r.width / 1025;
        for (int dx = -1; dx <= 1; ++dx) best = std::max(best, r.rgb(lx + dx, r.height / 2) & 0xFFFFFF);
        EXPECT_GT(best, 0x404040u) << "the line";
    }
}

TEST_F(Cinemat, SolarQuestOverlayFromItsPictureElseItsElements) {
    const std::vector<uint8_t> png =
        vt::make_palette_png(40, 30, {{255, 0, 0}, {0, 0, 255}}, [](int x, int) { return x < 20 ? 0 : 1; });
    for (bool with : {true, false}) {
        SCOPED_TRACE(with);
        cinemat_video_reset_state();
        vt::ArtworkRoot root("t_solarq", with ? std::vector<std::pair<std::string, std::vector<uint8_t>>>{
                                                {"t_solarqo.png", png}}
                                          : std::vector<std::pair<std::string, std::vector<uint8_t>>>{});
        RunOptions ro;
        ro.frames = 3;
        ro.capture_memory = false;
        ro.root = root.dir;
        int colours = -1;
        ro.on_frame = [&] {
            const Artwork* o = cinemat_overlay();
            colours = o ? o->num_colors : -1;
        };
        RunResult r = run_game("t_solarq", images(game("t_solarq"), CcpuEmitter(0, 0x100)), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        // The picture has two colours; the element list three.
        EXPECT_EQ(colours, with ? 2 : 3);
    }
}

TEST_F(Cinemat, SpaceWarsPanelShowsHeldOptionButtonsLit) {
    const std::vector<uint8_t> up = vt::make_palette_png(64, 10, {{160, 0, 0}}, [](int, int) { return 0; });
    const std::vector<uint8_t> down = vt::make_palette_png(64, 10, {{0, 160, 0}}, [](int, int) { return 0; });
    // A line down the screen, ending near its bottom.
    const CcpuEmitter e = frame_program(0x1000, [](CcpuEmitter& p) { lines_from(p, 300, 700, 1, {{300, 30}}); });
    struct Case {
        const char* name;
        bool first, second;
        bool turned = false;  // Rotate Screen Right
    };
    int upright_first_lit = -1;
    for (const Case c : {Case{"no pictures", false, false}, Case{"first only", true, false}, Case{"both", true, true},
                         Case{"both, turned", true, true, true}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
        if (c.first) files.push_back({"spacewr1.png", up});
        if (c.second) files.push_back({"spacewr2.png", down});
        vt::ArtworkRoot root("t_spacewar", files);
        RunOptions ro;
        ro.frames = 4;
        ro.capture_memory = false;
        ro.root = root.dir;
        ro.keys = {{1, 96 + 1, true}};  // Option 1 held from the first frame
        ro.rotate_right = c.turned;
        bool panel = false;
        ro.on_frame = [&] { panel = spacewar_panel_loaded(); };
        RunResult r = run_game("t_spacewar", images(game("t_spacewar"), e), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(panel, c.first && c.second);
        const int top = r.height - int(r.width * 0.16);
        const int lx = 300 * r.width / 1025;
        auto brightest = [&](int y) {
            uint32_t best = 0;
            for (int dx = -1; dx <= 1; ++dx) best = std::max(best, r.rgb(lx + dx, y) & 0xFFFFFF);
            return best;
        };
        if (!panel) {
            EXPECT_GT(brightest(r.height - 12), 0x404040u) << "the line reaches the screen's bottom";
            continue;
        }
        EXPECT_GT(brightest(top - 12), 0x404040u) << "the line ends above the panel";
        // Turned, the line stands where it stood upright (its end rounds to
        // the next row the other way up).
        int first_lit = 0;
        while (first_lit < top && brightest(first_lit) <= 0x404040u) first_lit++;
        if (!c.turned) upright_first_lit = first_lit;
        EXPECT_NEAR(first_lit, upright_first_lit, 1) << "the line's upper end";
        const float u = float(r.width) / 1024.0f;
        const int bx = int(u * 494), by = int(u * 48) + top;
        EXPECT_EQ(r.rgb(bx, by), 0x00A000u) << "Option 1 held: picture 2";
        EXPECT_EQ(r.rgb(int(u * 514), by), 0xA00000u) << "Option 2 up: picture 1";
        EXPECT_EQ(r.rgb(5, r.height - 2), 0xA00000u);
    }
}

}  // namespace
