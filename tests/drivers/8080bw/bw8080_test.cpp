// The 8080 black-and-white boards: the shift register and the input
// decoders as unit tables; the screens by pixel probes (overlay, colour RAM,
// colour PROM halves, screen red, the cocktail flip, the cross-hair); the two
// alternating interrupts; inputs reaching RAM; every machine booted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardsound/8080bw.h"
#include "boardvideo/8080bw.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "drivers/8080bw.h"
#include "support/board_harness.h"
#include "support/bw8080_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "video/bitmap.h"

namespace {

using namespace vt;

constexpr uint32_t BLACK = 0x000000, WHITE = 0xFFFFFF, RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF;
constexpr uint32_t OVERLAY_GREEN = 0x20FF20, OVERLAY_RED = 0xFF2020;
constexpr uint16_t VIDEO = 0x2400;

// The state that outlives games back at its start, so no test depends on another.
void fresh_board() {
    bw8080_board_reset_for_test();
    bw8080_video_reset_for_test();
    bw8080_sound_reset_for_test();
}

uint16_t video_at(int x, int y) { return static_cast<uint16_t>(VIDEO + y * 32 + x / 8); }

RunResult run(const char* game, const Bw8080Scene& s, int frames = 6, RunOptions ro = {},
              const RegionImages* images = nullptr) {
    fresh_board();
    ro.frames = frames;
    RunResult r = run_game(game, images ? *images : bw8080_images(game_list[find_game(game)], s), ro);
    EXPECT_EQ(r.result, 0) << game << "\n" << r.output;
    return r;
}

// A copy of a game's entry whose input list has one dip default changed.
struct DipVariant {
    std::vector<InputPortTemplate> ports;
    GameEntry entry;
    DipVariant(const char* game, const char* dip, uint16_t value) {
        const GameEntry* g = game_list[find_game(game)];
        for (const InputPortTemplate* e = g->input_ports; (e->type & IPT_TYPE_MASK) != IPT_LIST_END; e++) {
            ports.push_back(*e);
            if ((e->type & IPT_TYPE_MASK) == IPT_DIP_LABEL && std::string(e->name) == dip) ports.back().default_value = value;
        }
        ports.push_back(g->input_ports[0]);
        ports.back().type = IPT_LIST_END;
        entry = *g;
        entry.name = "variant";
        entry.clone_of = &driver_root;
        entry.input_ports = ports.data();
    }
    RunResult run(const RegionImages& images, int frames) {
        const GameEntry* const list[] = {&entry, nullptr};
        game_list = list;
        fresh_board();
        RunOptions ro;
        ro.frames = frames;
        RunResult r = run_game("variant", images, ro);
        game_list = program_game_list;
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

TEST(Bw8080Board, ShiftRegisterReads) {
    fresh_board();
    bw8080_shift_data_w(0, 0x12);
    bw8080_shift_data_w(0, 0x34);
    const struct {
        uint8_t amount;
        uint32_t plain, reversed, inverted, automatic;
    } cases[] = {
        {3, 0xA0, 0x05, 0x5F, 0xA0},
        // Word 0x3412 = 0011 0100 0001 0010: the 8 bits ending 4-7 below the top.
        {4, 0x41, 0x82, 0xBE, 0x41},
        {5, 0x82, 0x41, 0x7D, 0x82},
        {6, 0x04, 0x20, 0xFB, 0x04},
        {7, 0x09, 0x90, 0xF6, 0x09},
        {11, 0xA0, 0x05, 0x5F, 0xA0},  // amounts 8-15 shift like 0-7 and are not reversed
        {0, 0x34, 0x2C, 0xCB, 0x34},
        {16, 0x34, 0x2C, 0xCB, 0x2C},  // only 16 and up reverse
        {19, 0xA0, 0x05, 0x5F, 0x05},
    };
    for (const auto& c : cases) {
        bw8080_shift_amount_w(0, c.amount);
        EXPECT_EQ(bw8080_shift_result_r(0), c.plain) << int(c.amount);
        EXPECT_EQ(bw8080_shift_result_rev_r(0), c.reversed) << int(c.amount);
        EXPECT_EQ(bw8080_shift_result_inv_r(0), c.inverted) << int(c.amount);
        EXPECT_EQ(bw8080_shift_result_auto_r(0), c.automatic) << int(c.amount);
    }
}

TEST(Bw8080Board, InputDecoders) {
    fresh_board();
    // The gun table: the paddle's top three bits into bits 4-6, the rest of IN0 masked by 0x8F.
    const uint8_t guns[8] = {0x00, 0x40, 0x60, 0x70, 0x30, 0x10, 0x50, 0x50};
    input_port_set_value(0, 0xFF);
    input_port_set_value(1, 0x70);
    for (uint32_t step = 0; step < 8; step++) {
        input_port_set_value(3, static_cast<uint16_t>(step << 5 | 0x1F));
        input_port_set_value(4, static_cast<uint16_t>(step << 5));
        EXPECT_EQ(gunfight_port_0_r(0), 0x8Fu | guns[step]) << step;
        EXPECT_EQ(gunfight_port_1_r(0), guns[step]) << step;
    }
    // Gray codes: seawolf's periscope (5 bits) and spcenctr's stick (6 bits, inverted).
    input_port_set_value(0, 0xB3);  // 0x13 -> 0x1A
    EXPECT_EQ(seawolf_port_1_r(0), 0xA0u + 0x1A);
    input_port_set_value(0, 0xA5);  // 0x25 -> 0x37, inverted 0x08
    input_port_set_value(1, 0x3F);  // 0x3F -> 0x20, inverted 0x1F
    EXPECT_EQ(spcenctr_port_0_r(0), 0x88u);
    EXPECT_EQ(spcenctr_port_1_r(0), 0x1Fu);
    // desertgu reads the stick its last port-7 write chose (bit 3).
    input_port_set_value(1, 0x11);
    input_port_set_value(2, 0x22);
    desertgu_controller_select_w(0, 0x08);
    EXPECT_EQ(desertgu_port_1_r(0), 0x11u);
    desertgu_controller_select_w(0, 0xF7);
    EXPECT_EQ(desertgu_port_1_r(0), 0x22u);
}

TEST(Bw8080Board, InterruptsAlternateRst1AndRst2TwoAFrameAcrossGames) {
    fresh_board();
    EXPECT_EQ(bw8080_interrupt(), 0xCF) << "the first of the program's life is RST 1";
    EXPECT_EQ(bw8080_interrupt(), 0xD7);
    bw8080_board_reset_for_test();
    Bw8080Scene s;
    RunOptions ro;
    ro.frames = 10;
    RunResult r = run_game("invaders", bw8080_images(game_list[find_game("invaders")], s), ro);
    const uint32_t count = r.mem(bw_count(s)) | r.mem(bw_count(s) + 1) << 8;
    EXPECT_GE(count, 2u * 9);
    EXPECT_LE(count, 2u * 11);
    for (uint32_t n = 1; n <= count; n++) EXPECT_EQ(r.mem(bw_vector_log(s, n)), (n & 1) ? 1 : 2) << n;
    // The next game goes on where this one stopped.
    const int32_t after = bw8080_interrupt_count;
    ro.frames = 2;
    RunResult next = run_game("invaders", bw8080_images(game_list[find_game("invaders")], s), ro);
    EXPECT_EQ(next.mem(bw_vector_log(s, 1)), (after & 1) ? 2 : 1);
}

TEST(Bw8080Board, JoystickCoinAndPaddleReachRam) {
    Bw8080Scene s;
    s.port_reads = {1};
    RunOptions ro;
    ro.keys = {{4, VK_COIN1, true}, {6, VK_COIN1, false}, {8, VK_LEFT, true}, {10, VK_LEFT, false}};
    RunResult r = run("invaders", s, 14, ro);
    EXPECT_EQ(r.mem(bw_port_sticky(s, 0)) & 0x01, 0) << "coin 1 is active low";
    EXPECT_EQ(r.mem(bw_port_latched(s, 0)) & 0x20, 0x20) << "P1 Left";
    EXPECT_EQ(r.mem(bw_port_copy(s, 0)) & 0x21, 0x01) << "both released";

    // seawolf's periscope paddle through its Gray decoder on port 1.
    Bw8080Scene p;
    p.port_reads = {1};
    RunOptions po;
    po.keys = {{4, VK_RIGHT, true}, {8, VK_RIGHT, false}};
    uint32_t in0 = 0;
    po.on_frame = [&] { in0 = read_input_port(0); };
    RunResult w = run("seawolf", p, 12, po);
    EXPECT_NE(in0 & 0x1F, 0x01u) << "the paddle moved";
    const uint32_t v = in0 & 0x1F;
    EXPECT_EQ(w.mem(bw_port_copy(p, 0)) & 0x1F, (v ^ (v >> 1)) & 0x1F);
}

// ---------------------------------------------------------------------------
// Screens

TEST(Bw8080Screen, BitZeroLeftmostUnderOverlayOne) {
    Bw8080Scene s;
    // Lines 10 and 140: every byte 0x01, so each 8-pixel group lights its leftmost pixel.
    s.fills = {{video_at(0, 10), 32, 0x01}, {video_at(0, 140), 32, 0x01}};
    RunResult r = run("invaders", s);
    const struct {
        int x, y;
        uint32_t want;
    } probes[] = {
        {0, 10, WHITE},          {1, 10, BLACK},           {7, 10, BLACK},
        {8, 10, WHITE},          {16, 10, OVERLAY_GREEN},  {64, 10, OVERLAY_GREEN},
        {72, 10, WHITE},         {192, 10, OVERLAY_RED},   {216, 10, OVERLAY_RED},
        {224, 10, WHITE},        {8, 140, WHITE},          {0, 11, BLACK},
    };
    for (const auto& p : probes) EXPECT_EQ(r.rgb(p.x, p.y), p.want) << p.x << "," << p.y;
    // The green corner 0-15 x 16-133.
    Bw8080Scene c;
    c.fills = {{video_at(0, 20), 2, 0xFF}};
    EXPECT_EQ(run("invaders", c).rgb(8, 20), OVERLAY_GREEN);
}

TEST(Bw8080Screen, GoldenInvaders) {
    Bw8080Scene s;
    for (int y = 0; y < 224; y += 9) s.fills.push_back({video_at(0, y), 32, static_cast<uint8_t>(0x11 << (y % 4))});
    s.fills.push_back({video_at(0, 100), 32 * 8, 0x3C});
    RunOptions ro;
    ro.png_device_path = "\\invaders.png";
    RunResult r = run("invaders", s, 6, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/invaders_golden.png"), "");
}

TEST(Bw8080Screen, SchaserBlueBackgroundAndColourRamRedrawsItsCell) {
    Bw8080Scene s;
    for (int j = 0; j < 8; j++) s.pokes.push_back({static_cast<uint16_t>(VIDEO + 0x105 + 32 * j), 0x0F});
    s.pokes.push_back({0xC400 + 0x125, 0x04});  // stored at 0x0105; the cell turns green
    RunResult r = run("schaser", s);
    EXPECT_EQ(r.mem(0xC400 + 0x105), 0x04);
    EXPECT_EQ(r.mem(0xC400 + 0x125), 0x00);
    for (int y = 8; y < 16; y++) {
        EXPECT_EQ(r.rgb(40, y), GREEN) << y;
        EXPECT_EQ(r.rgb(43, y), GREEN) << y;
        EXPECT_EQ(r.rgb(44, y), BLUE) << y;
    }
    EXPECT_EQ(r.rgb(100, 100), BLUE) << "clear bits show the blue background";
    // rollingc: the same colour RAM, a black background.
    Bw8080Scene rc;
    rc.pokes = {{static_cast<uint16_t>(VIDEO + 0x105), 0x0F}, {0xA400 + 0x105, 0x02}};
    RunResult rr = run("rollingc", rc);
    EXPECT_EQ(rr.rgb(40, 8), BLUE);
    EXPECT_EQ(rr.rgb(44, 8), BLACK);
}

// A PROM game: bank 0 green, bank 1 (0x400 up) blue; line 40 lit across.
RegionImages prom_images(const char* game, const Bw8080Scene& s) {
    RegionImages images = bw8080_images(game_list[find_game(game)], s);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (size_t i = 0; i < prom.size(); i++) prom[i] = i < 0x400 ? 0xF4 : 0xF2;
    return images;
}

TEST(Bw8080Screen, PromHalvesScreenRedAndTheCocktailFlip) {
    Bw8080Scene s;
    s.fills = {{video_at(0, 40), 1, 0x01}};
    const struct {
        const char* game;
        std::vector<std::pair<uint8_t, uint8_t>> ports;
        uint32_t at_0_40, at_255_183;
    } cases[] = {
        {"invadpt2", {}, GREEN, BLACK},
        {"invadpt2", {{5, 0x20}}, BLUE, BLACK},       // the other PROM half, never flipped upright
        {"invadpt2", {{3, 0x04}}, RED, BLACK},        // screen red: every lit pixel red
        {"invaders", {{3, 0x04}}, OVERLAY_GREEN, BLACK},  // no screen red without the PROM writer
        {"lrescue", {{5, 0x20}}, GREEN, BLACK},       // one PROM loaded into both halves
    };
    for (const auto& c : cases) {
        Bw8080Scene t = s;
        t.port_writes = c.ports;
        RegionImages images = prom_images(c.game, t);
        if (std::string(c.game) == "lrescue") {
            std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
            for (size_t i = 0; i < 0x400; i++) prom[i] = 0x04;
        }
        RunResult r = run(c.game, t, 6, {}, &images);
        EXPECT_EQ(r.rgb(0, 40), c.at_0_40) << c.game;
        EXPECT_EQ(r.rgb(255, 183), c.at_255_183) << c.game;
    }
    // "Cocktail": the same write also flips (x to 255 - x, y to 223 - y).
    Bw8080Scene t = s;
    t.port_writes = {{5, 0x20}};
    DipVariant cocktail("invadpt2", "Cabinet", 0x01);
    RunResult f = cocktail.run(prom_images("invadpt2", t), 6);
    EXPECT_EQ(f.rgb(255, 183), BLUE);
    EXPECT_EQ(f.rgb(0, 40), BLACK);
}

TEST(Bw8080Screen, SeawolfCrossHairFollowsThePeriscopeWithoutATrail) {
    Bw8080Scene s;
    RunOptions ro;
    ro.keys = {{8, VK_RIGHT, true}, {14, VK_RIGHT, false}};
    uint32_t in0 = 0;
    ro.on_frame = [&] { in0 = read_input_port(0); };
    RunResult r = run("seawolf", s, 20, ro);
    const int x = static_cast<int>(in0 & 0x1F) * 8 + 4;
    ASSERT_NE(x, 12) << "the periscope moved from its default";
    for (int dy = -10; dy <= 10; dy++) EXPECT_EQ(r.rgb(x, 31 + dy), WHITE) << dy;
    for (int dx = -20; dx <= 20; dx++) EXPECT_EQ(r.rgb(x + dx, 31), WHITE) << dx;
    EXPECT_EQ(r.rgb(x + 21, 31), BLACK);
    EXPECT_EQ(r.rgb(x, 42), BLACK);
    // The start position (x 12) is gone, and video RAM never held the cross.
    for (int dy = -10; dy <= -1; dy++) EXPECT_EQ(r.rgb(12, 31 + dy), BLACK) << dy;
    for (int y = 21; y <= 41; y++)
        for (int c = 0; c < 32; c++) ASSERT_EQ(r.mem(static_cast<uint16_t>(VIDEO + y * 32 + c)), 0) << y;
}

TEST(Bw8080Screen, CrossHairsAtTheirInputsAndClampedAtTheEdge) {
    // The controls at their defaults: seawolf 0x01, blueshrk and desertgu 0x45.
    const struct {
        const char* game;
        int x, y;
    } cases[] = {{"seawolf", 12, 31}, {"blueshrk", 0x45 * 2 - 12, 31}, {"desertgu", 0x45 * 2 - 30, 0x45 * 2 - 30}};
    for (const auto& c : cases) {
        RunResult r = run(c.game, Bw8080Scene{});
        EXPECT_EQ(r.rgb(c.x, c.y - 10), WHITE) << c.game;
        EXPECT_EQ(r.rgb(c.x + 20, c.y), WHITE) << c.game;
        EXPECT_EQ(r.rgb(c.x, c.y - 11), BLACK) << c.game;
    }
    // At x 0 the vertical arm is drawn at column 2, the horizontal one from column 0.
    std::vector<uint32_t> column, row;
    RunOptions ro;
    ro.on_frame = [&] {
        if (!column.empty()) return;
        bw8080_draw_crosshair(Machine->scrbitmap, 0, 100);
        for (int x = 0; x < 4; x++) column.push_back(pixel_read_current(Machine->scrbitmap, x, 95));
        for (int x = 20; x < 24; x++) row.push_back(pixel_read_current(Machine->scrbitmap, x, 100));
    };
    run("invaders", Bw8080Scene{}, 3, ro);
    const uint32_t pen0 = column[0], pen1 = column[2];
    EXPECT_NE(pen0, pen1);
    EXPECT_EQ(column, (std::vector<uint32_t>{pen0, pen0, pen1, pen0}));
    EXPECT_EQ(row, (std::vector<uint32_t>{pen1, pen1, pen1, pen0})) << "columns -18 .. 22 from x 2";
}

// ---------------------------------------------------------------------------
// Every machine and input list

TEST(Bw8080Family, EveryMachineBootsWithItsPortsWriterAndPalette) {
    // The program writes 0x12, 0x34 to the shift data port and 3 to the
    // amount port, reads the result port into RAM, and lights pixel (0, 0).
    const struct {
        const char* game;
        int sa, sd, result;
        uint32_t expected, pixel;
    } machines[] = {
        {"invaders", 2, 4, 3, 0xA0, WHITE},  {"invadpt2", 2, 4, 3, 0xA0, BLACK},
        {"rollingc", 2, 4, 3, 0xA0, BLACK},  {"schaser", 2, 4, 3, 0xA0, BLACK},
        {"polaris", 1, 3, 3, 0xA0, BLACK},   {"invad2ct", 2, 4, 3, 0xA0, 0xFFFF20},
        {"seawolf", 4, 3, 0, 0x05, WHITE},   {"gunfight", 2, 4, 3, 0xA0, WHITE},
        {"boothill", 1, 2, 3, 0xA0, WHITE},  {"dplay", 1, 2, 3, 0xA0, WHITE},
        {"m4", 1, 2, 3, 0xA0, WHITE},        {"clowns", 1, 2, 3, 0xA0, WHITE},
        {"spcenctr", 1, 2, -1, 0, WHITE},    {"checkmat", -1, -1, -1, 0, WHITE},
        {"280zzzap", 4, 3, 3, 0xA0, WHITE},  {"shuffle", 1, 2, 1, 0xA0, WHITE},
        {"bowler", 1, 2, 1, 0x5F, WHITE},    {"blueshrk", 1, 2, 0, 0x05, WHITE},
        {"desertgu", 1, 2, 3, 0xA0, WHITE},  {"bandido", 2, 3, 3, 0xA0, WHITE},
    };
    for (const auto& m : machines) {
        const GameEntry* g = game_list[find_game(m.game)];
        Bw8080Scene s;
        const bool bandido = g->drv == &machine_bandido;
        if (bandido) s.ram = 0x6000, s.stack = 0x7000, s.tables = 0x0400;
        if (m.sd >= 0) s.port_writes = {{uint8_t(m.sd), 0x12}, {uint8_t(m.sd), 0x34}, {uint8_t(m.sa), 3}};
        if (m.result >= 0) s.port_reads = {uint8_t(m.result)};
        s.pokes = {{bandido ? uint16_t(0x4200) : VIDEO, 0x01}};
        RunResult r = run(m.game, s, 4);
        EXPECT_GE(r.frames_run, 4) << m.game;
        const uint32_t count = r.mem(bw_count(s)) | r.mem(bw_count(s) + 1) << 8;
        EXPECT_GE(count, 6u) << m.game << ": two interrupts a frame";
        if (m.result >= 0) {
            EXPECT_EQ(r.mem(bw_port_copy(s, 0)), m.expected) << m.game;
        }
        EXPECT_EQ(r.rgb(0, 0), m.pixel) << m.game;
        EXPECT_EQ(r.rgb(1, 0), m.game == std::string("schaser") ? BLUE : BLACK) << m.game;
    }
}

TEST(Bw8080Family, InputListsAndRomLists) {
    const InputPortTemplate* lists[] = {
        input_ports_seawolf,  input_ports_gunfight, input_ports_tornbase, input_ports_280zzzap,
        input_ports_maze,     input_ports_boothill, input_ports_checkmat, input_ports_desertgu,
        input_ports_einnings, input_ports_lagunar,  input_ports_gmissile, input_ports_m4,
        input_ports_clowns,   input_ports_shuffle,  input_ports_dogpatch, input_ports_spcenctr,
        input_ports_phantom2, input_ports_bowler,   input_ports_invaders, input_ports_blueshrk,
        input_ports_invad2ct, input_ports_invadpt2, input_ports_earthinv, input_ports_spaceatt,
        input_ports_sinvemag, input_ports_sitv,     input_ports_spceking, input_ports_spacewr3,
        input_ports_jspecter, input_ports_cosmicmo, input_ports_invrvnge, input_ports_spclaser,
        input_ports_galxwars, input_ports_lrescue,  input_ports_rollingc, input_ports_schaser,
        input_ports_lupin3,   input_ports_polaris,  input_ports_ozmawars, input_ports_spaceph,
        input_ports_ballbomb, input_ports_bandido,  input_ports_helifire, input_ports_spacefev,
    };
    for (const InputPortTemplate* l : lists) EXPECT_EQ(input_list_problem(l, 2), "") << (l - lists[0]);

    // Every entry of the family starts from files of its list's names and
    // lengths, no CRC being known.
    int family = 0;
    for (int i = 0; game_list[i]; i++) {
        const GameEntry* g = game_list[i];
        if (std::string(g->source_file) != "8080bw") continue;
        family++;
        Bw8080Scene s;
        if (g->drv == &machine_bandido) s.ram = 0x6000, s.stack = 0x7000, s.tables = 0x0400;
        RunResult r = run(g->name, s, 2);
        EXPECT_GE(r.frames_run, 2) << g->name;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << g->name;
        EXPECT_EQ(r.output.find("WRONG LENGTH"), std::string::npos) << g->name;
    }
    EXPECT_EQ(family, 63);
}

}  // namespace
