// Namco System 86 on synthetic programs: the gated vblank interrupts of the
// two M6809s and the MCU's, inputs read by the MCU reaching the main CPU,
// the main CPU banks, the dip-switch readers, the PCM voices, the video by
// pixel probes and a golden picture, the ROM checks and the refused entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/namcos86.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "core/samples.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/m6800_emitter.h"
#include "support/m6809_emitter.h"

namespace {

using namespace vt;

struct Poke {
    uint16_t address;
    uint8_t value;
};

// Colour i of the synthetic palette: red bits 0-3, green bits 4-6, blue full
// when bit 8 is set (256 distinct colours, so the 8-bit screen keeps them all).
uint32_t colour_rgb(int i) {
    auto level = [](int v) { return 14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1); };
    return static_cast<uint32_t>(level(i & 15) << 16 | level((i >> 4) & 7) << 8 | ((i >> 8) & 1 ? 255 : 0));
}
// Tile colour code a, pen p; sprite colour code c, pen p.
uint32_t tile_rgb(int a, int p) { return colour_rgb((a * 8 + p) & 0x7F); }
uint32_t sprite_rgb(int c, int p) { return colour_rgb(256 + ((c * 16 + p) & 0x7F)); }

struct Fill {
    uint16_t base;  // 0x0000, 0x1000 (video RAM 1), 0x2000, 0x3000 (video RAM 2)
    uint8_t code, attr;
    uint16_t length = 0x1000;
};

struct Scene {
    std::vector<Fill> fills;
    std::vector<Poke> pokes;        // after the fills
    std::vector<Poke> loop_pokes;   // every pass of the main loop
    bool sub_reenables = true;
    std::vector<uint8_t> voice_rom;  // empty: zeros
};

// Packs an unpacked tile image (planes at 0, S/2 and S) into the ROM form
// the game init unpacks.
std::vector<uint8_t> pack_tiles(const std::vector<uint8_t>& u) {
    const size_t s = u.size() * 2 / 3;
    std::vector<uint8_t> p(u.size());
    for (size_t i = 0; i < s / 2; i++) {
        p[2 * i] = static_cast<uint8_t>((u[s / 2 + i] & 0xF0) | (u[i] >> 4));
        p[2 * i + 1] = static_cast<uint8_t>(((u[s / 2 + i] & 0x0F) << 4) | (u[i] & 0x0F));
    }
    for (size_t i = s; i < u.size(); i++) p[i] = static_cast<uint8_t>(~u[i]);
    return p;
}

// Solid tile `code` of pen `pen` in an unpacked image.
void solid_tile(std::vector<uint8_t>& u, int code, int pen) {
    const size_t s = u.size() * 2 / 3;
    for (size_t r = 0; r < 8; r++) {
        const size_t at = static_cast<size_t>(code) * 8 + r;
        u[s + at] = pen & 4 ? 0xFF : 0;
        u[s / 2 + at] = pen & 2 ? 0xFF : 0;
        u[at] = pen & 1 ? 0xFF : 0;
    }
}

// Tiles of both sets: code n (n < 8) solid pen n; in set 0 code 2048 + 1
// solid pen 3 (the bank-1 twin of code 1) and 2048 + 7 transparent. Sprites of set 0: code 4 + k solid
// pen 1 + k.
const GameEntry* rthunder() { return game_list[find_game("rthunder")]; }

RegionImages rthunder_images(const Scene& sc) {
    RegionImages img = blank_regions(rthunder());
    for (uint32_t region : {MEMREGION_GFX1, MEMREGION_GFX2}) {
        std::vector<uint8_t> u(img[region].size());
        for (int n = 0; n < 8; n++) solid_tile(u, n, n);
        if (region == MEMREGION_GFX1) {
            solid_tile(u, 2048 + 1, 3);
            solid_tile(u, 2048 + 7, 7);
        }
        img[region] = pack_tiles(u);
    }
    std::vector<uint8_t>& spr = img[MEMREGION_GFX3];
    for (int k = 0; k < 4; k++)
        for (int b = 0; b < 128; b++) spr[static_cast<size_t>((4 + k) * 128 + b)] = static_cast<uint8_t>((1 + k) * 0x11);
    std::vector<uint8_t>& prom = img[MEMREGION_PROMS];
    for (int i = 0; i < 512; i++) {
        prom[static_cast<size_t>(i)] = static_cast<uint8_t>(i & 0x7F);
        prom[0x200 + static_cast<size_t>(i)] = i & 0x100 ? 0x0F : 0;
    }
    for (int k = 0; k < 0x800; k++) {
        prom[0x400 + static_cast<size_t>(k)] = static_cast<uint8_t>(k & 0x7F);
        prom[0xC00 + static_cast<size_t>(k)] = static_cast<uint8_t>(k & 0x7F);
    }
    // Bank markers: user region bank 5 and CPU 1 bank 1 at their first byte.
    img[MEMREGION_USER1][5 * 0x2000] = 0x5A;
    img[MEMREGION_CPU1][0x10000 + 0x2000] = 0xA5;
    if (!sc.voice_rom.empty()) img[MEMREGION_SOUND1] = sc.voice_rom;

    // Main CPU: fills, pokes, then a loop copying the MCU's reads (shared RAM
    // 0x4200-0x4201) and the bank window into sprite RAM 0x4402-0x4404; its
    // IRQs counted at 0x4400 (16 bits).
    M6809Emitter m(0x8000);
    m.lds_imm(0x5000);
    int n = 0;
    for (const Fill& f : sc.fills) {
        const std::string l = "fill" + std::to_string(n++);
        m.ldx_imm(f.base);
        m.ldd_imm(static_cast<uint16_t>(f.code << 8 | f.attr));
        m.label(l);
        m.indexed(0xED, M6809Indexed::inc2(M6809Index::X));  // STD ,X++
        m.immediate16(0x8C, static_cast<uint16_t>(f.base + f.length));  // CMPX
        m.bne(l);
    }
    for (const Poke& p : sc.pokes) {
        m.lda_imm(p.value);
        m.sta_ext(p.address);
    }
    m.andcc(0xEF);
    m.label("loop");
    for (const Poke& p : sc.loop_pokes) {
        m.lda_imm(p.value);
        m.sta_ext(p.address);
    }
    m.lda_ext(0x4200);
    m.sta_ext(0x4402);
    m.lda_ext(0x4201);
    m.sta_ext(0x4403);
    m.lda_ext(0x6000);
    m.sta_ext(0x4404);
    m.bra("loop");
    m.label("irq");
    m.ldd_ext(0x4400);
    m.immediate16(0xC3, 1);  // ADDD #1
    m.std_ext(0x4400);
    m.sta_ext(0x8400);
    m.rti();
    std::vector<uint8_t>& cpu1 = img[MEMREGION_CPU1];
    for (size_t i = 0; i < m.image().size(); i++) cpu1[0x8000 + i] = m.image()[i];
    cpu1[0xFFF8] = static_cast<uint8_t>(m.address_of("irq") >> 8);
    cpu1[0xFFF9] = static_cast<uint8_t>(m.address_of("irq"));
    cpu1[0xFFFE] = 0x80;
    cpu1[0xFFFF] = 0x00;

    // Sub CPU: IRQs counted at its own RAM 0x0010 (16 bits).
    M6809Emitter sub(0x8000);
    sub.lds_imm(0x0300);
    sub.andcc(0xEF);
    sub.label("loop");
    sub.bra("loop");
    sub.label("irq");
    sub.ldd_ext(0x0010);
    sub.immediate16(0xC3, 1);
    sub.std_ext(0x0010);
    if (sc.sub_reenables) sub.sta_ext(0x8800);
    sub.rti();
    std::vector<uint8_t>& cpu2 = img[MEMREGION_CPU2];
    for (size_t i = 0; i < sub.image().size(); i++) cpu2[0x8000 + i] = sub.image()[i];
    cpu2[0xFFF8] = static_cast<uint8_t>(sub.address_of("irq") >> 8);
    cpu2[0xFFF9] = static_cast<uint8_t>(sub.address_of("irq"));
    cpu2[0xFFFE] = 0x80;
    cpu2[0xFFFF] = 0x00;

    // MCU at 0xF000: input port 0 and dip read 0x30 into shared RAM, IRQs
    // counted at 0x1202 (the main CPU's 0x4202).
    M6800Emitter u(0xF000);
    u.imm16(m68::LDS, 0x00FF);
    u.ext(m68::CLR, 0x1202);
    u.inh(m68::CLI);
    u.label("loop");
    u.ext(m68::LDAA, 0x2020);
    u.ext(m68::STAA, 0x1200);
    u.ext(m68::LDAA, 0x2030);
    u.ext(m68::STAA, 0x1201);
    u.branch(m68::BRA, "loop");
    u.label("irq");
    u.ext(m68::INC, 0x1202);
    u.inh(m68::RTI);
    std::vector<uint8_t>& cpu3 = img[MEMREGION_CPU3];
    for (size_t i = 0; i < u.image().size(); i++) cpu3[0xF000 + i] = u.image()[i];
    cpu3[0xFFF8] = static_cast<uint8_t>(u.address_of("irq") >> 8);
    cpu3[0xFFF9] = static_cast<uint8_t>(u.address_of("irq"));
    cpu3[0xFFFE] = 0xF0;
    cpu3[0xFFFF] = 0x00;
    return img;
}

RunResult run_scene(const Scene& sc, int frames, RunOptions ro = {}) {
    ro.frames = frames;
    RunResult r = run_game("rthunder", rthunder_images(sc), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

int mem16(const RunResult& r, size_t cpu, uint32_t a) { return r.cpu_mem(cpu, a) << 8 | r.cpu_mem(cpu, a + 1); }

// ---------------------------------------------------------------------------

TEST(Namcos86Board, InterruptsInputsAndBanks) {
    Scene sc;
    sc.pokes = {{0x6800, 5}, {0x9003, 1}};  // user region bank 5; 0x9003 ignored here
    RunOptions ro;
    ro.keys = {{20, VK_COIN1, true}};
    RunResult r = run_scene(sc, 30, ro);
    EXPECT_NEAR(mem16(r, 0, 0x4400), 30, 1);
    EXPECT_NEAR(mem16(r, 1, 0x0010), 30, 1);
    EXPECT_NEAR(r.cpu_mem(0, 0x4202), 30, 1);  // the MCU's, through the shared RAM
    // Coin 1 (port 0 bit 5, active low) read by the MCU.
    EXPECT_EQ(r.cpu_mem(0, 0x4402) & 0x20, 0);
    EXPECT_EQ(r.cpu_mem(0, 0x4402) & 0x40, 0x40);
    EXPECT_EQ(r.cpu_mem(0, 0x4404), 0x5A);
    // Default dips: A all off, B level select and timer on: dsw0 reads 0xFF.
    EXPECT_EQ(r.cpu_mem(0, 0x4403), 0xFF);
}

TEST(Namcos86Board, WithoutTheEnableWriteOneIrqAfterReset) {
    Scene sc;
    sc.sub_reenables = false;
    RunResult r = run_scene(sc, 12);
    EXPECT_EQ(mem16(r, 1, 0x0010), 1);
    EXPECT_NEAR(mem16(r, 0, 0x4400), 12, 1);
}

TEST(Namcos86Board, DipReadersInterleaveBothSwitches) {
    struct Case {
        uint16_t a, b;
        uint32_t dsw0, dsw1;
    };
    const Case cases[] = {
        {0x00, 0x00, 0xFF, 0xFF},
        {0x40, 0x00, 0x7F, 0xFF},  // dip A bit 6 clears bit 7 of the first read
        {0x80, 0x00, 0xFF, 0x7F},
        {0x01, 0x01, 0xEE, 0xFF},
        {0x00, 0x82, 0xFF, 0xF6},
    };
    for (const Case& c : cases) {
        input_port_set_value(2, c.a);
        input_port_set_value(3, c.b);
        EXPECT_EQ(namcos86_dsw0_r(0), c.dsw0) << c.a << " " << c.b;
        EXPECT_EQ(namcos86_dsw1_r(0), c.dsw1) << c.a << " " << c.b;
    }
}

// ---------------------------------------------------------------------------
// PCM voices

// A voice ROM of 0x40000 bytes: bank 0 with two samples, bank 1 with one.
std::vector<uint8_t> voice_rom() {
    std::vector<uint8_t> v(0x40000, 0);
    auto put16 = [&](size_t at, uint16_t w) {
        v[at] = static_cast<uint8_t>(w >> 8);
        v[at + 1] = static_cast<uint8_t>(w);
    };
    put16(0x0000, 4);  // two entries
    put16(0x0002, 0x10);
    const uint8_t s0[] = {0xC0, 0x00, 0x03, 0x40, 0xFF};  // 64, then 3 more 64s, -64
    for (size_t i = 0; i < sizeof s0; i++) v[0x10 + i] = s0[i];
    for (size_t i = 0; i < 3000; i++) v[0x20 + i] = i % 8 < 4 ? 0xF0 : 0x10;
    v[0x20 + 3000] = 0xFF;
    put16(0x10000, 2);  // one entry
    put16(0x10002, 0x100);
    for (size_t i = 0; i < 6000; i++) v[0x10100 + i] = i % 12 < 6 ? 0xE0 : 0x20;
    v[0x10100 + 6000] = 0xFF;
    return v;
}

TEST(Namcos86Voices, SelectAndPlayReachThePcm) {
    std::vector<std::pair<int, int>> started;
    sample_start_observer = nullptr;
    static std::vector<std::pair<int, int>>* seen = nullptr;
    seen = &started;
    sample_start_observer = [](int32_t ch, int32_t n) { seen->push_back({ch, n}); };
    Scene sc;
    sc.voice_rom = voice_rom();
    // Mode 0: 0x41 is group 1, number 1 + 2: the first sample of bank 1.
    sc.pokes = {{0x6200, 0x41}, {0x6000, 0}};
    RunResult r = run_scene(sc, 40);
    sample_start_observer = nullptr;
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(started[0], std::make_pair(0, 2));
    EXPECT_EQ(namcos86_pcm_mode(), 0);
    EXPECT_EQ(namcos86_bank_count(0), 2);
    EXPECT_EQ(namcos86_bank_count(1), 1);
    // The sample (a 12-sample square) is heard at 6,000 Hz.
    ASSERT_GT(r.pcm.size(), 4000u);
    const double period = mean_period(r.pcm, 200, 2000);
    ASSERT_GT(period, 0);
    EXPECT_NEAR(r.pcm_rate / period, 500.0, 25.0);
}

// ---------------------------------------------------------------------------
// Video

// Every layer filled with the transparent tile (code 7, pen 7).
std::vector<Fill> clear_layers() { return {{0x0000, 7, 0}, {0x1000, 7, 0}, {0x2000, 7, 0}, {0x3000, 7, 0}}; }

// A 16x16 sprite record at slot n: set 0, cell `cell`, colour, x byte,
// byte 4 flags, byte 8 (priority and size), y byte.
std::vector<Poke> sprite(int n, uint8_t b4, uint8_t cell, uint8_t colour, uint8_t x, uint8_t b8, uint8_t y) {
    const uint16_t at = static_cast<uint16_t>(0x5800 + 16 * n);
    return {{static_cast<uint16_t>(at + 4), b4}, {static_cast<uint16_t>(at + 5), cell},
            {static_cast<uint16_t>(at + 6), static_cast<uint8_t>(colour << 1)}, {static_cast<uint16_t>(at + 7), x},
            {static_cast<uint16_t>(at + 8), b8}, {static_cast<uint16_t>(at + 9), y}};
}

std::vector<Poke> operator+(std::vector<Poke> a, const std::vector<Poke>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Probe {
    int x, y;
    uint32_t rgb;
};

struct VideoCase {
    const char* name;
    std::vector<Fill> fills;
    std::vector<Poke> pokes;
    std::vector<Probe> probes;
};

// A short narrow sprite with cell 1 (code 4, pen 1) at x byte 167 and y
// byte 100 covers screen x 100-115, y 125-140.
std::vector<VideoCase> video_cases() {
    std::vector<VideoCase> v;
    v.push_back({"BackgroundIsPen7OfItsColour", clear_layers(), {{0xA000, 3}}, {{144, 112, tile_rgb(3, 7)}}});
    v.push_back({"EqualPrioritiesDrawLayer0Last",
                 {{0x3000, 1, 1}, {0x2000, 2, 1}, {0x1000, 3, 1}, {0x0000, 4, 1}}, {}, {{144, 112, tile_rgb(1, 4)}}});
    v.push_back({"Layer1UnderLayer0AboveLayers2And3",
                 {{0x3000, 1, 1}, {0x2000, 2, 1}, {0x1000, 3, 1}, {0x0000, 7, 1}}, {}, {{144, 112, tile_rgb(1, 3)}}});
    // Layer 0 at priority 7 (x high byte 0x0E): over a priority-6 sprite,
    // under a priority-7 one.
    {
        std::vector<Fill> f = clear_layers();
        f[0] = {0x0000, 1, 2};
        v.push_back({"Priority7LayerOverPriority6Sprites", f,
                     std::vector<Poke>{{0x9000, 0x0E}} + sprite(0, 0, 1, 3, 167, 6 << 5, 100) +
                         sprite(1, 0, 1, 3, 217, 7 << 5, 100),
                     {{108, 132, tile_rgb(2, 1)}, {158, 132, sprite_rgb(3, 1)}}});
    }
    v.push_back({"WideAndTallSpriteDrawsFourCodes", clear_layers(), sprite(0, 0x80, 1, 5, 167, 0x04, 100),
                 {{104, 113, sprite_rgb(5, 1)},
                  {120, 113, sprite_rgb(5, 2)},
                  {104, 129, sprite_rgb(5, 3)},
                  {120, 129, sprite_rgb(5, 4)}}});
    {
        std::vector<Fill> f = clear_layers();
        f[0] = {0x0000, 1, 1};
        v.push_back({"TileBankChangesLayer0", f, {{0x8C00, 0}}, {{144, 112, tile_rgb(1, 3)}}});
        f = clear_layers();
        f[2] = {0x2000, 1, 1};
        v.push_back({"TileBankLeavesLayer2", f, {{0x8C00, 0}}, {{144, 112, tile_rgb(1, 1)}}});
    }
    v.push_back({"ScreenFlipMovesSprites", clear_layers(),
                 std::vector<Poke>{{0xA000, 3}, {0x5FF6, 1}} + sprite(0, 0, 1, 3, 167, 0, 100),
                 {{268, 92, sprite_rgb(3, 1)}, {108, 132, tile_rgb(3, 7)}}});
    return v;
}

class Namcos86Video : public ::testing::TestWithParam<VideoCase> {};

TEST_P(Namcos86Video, Probes) {
    const VideoCase& c = GetParam();
    Scene sc;
    sc.fills = c.fills;
    sc.pokes = c.pokes;
    RunResult r = run_scene(sc, 8);
    for (const Probe& p : c.probes)
        EXPECT_EQ(r.rgb(p.x, p.y), p.rgb) << c.name << " at " << p.x << "," << p.y << std::hex << " got "
                                          << r.rgb(p.x, p.y) << " want " << p.rgb;
}

INSTANTIATE_TEST_SUITE_P(Cases, Namcos86Video, ::testing::ValuesIn(video_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Namcos86Screen, GoldenPicture) {
    Scene sc;
    sc.fills = {{0x3000, 2, 4}, {0x2000, 7, 0}, {0x1000, 7, 0}, {0x0000, 7, 0}, {0x0000, 5, 6, 0x800}};
    sc.pokes = std::vector<Poke>{{0x9001, 0x12}, {0x9002, 0x08}, {0x9405, 0x30}} +
               sprite(0, 0x80, 1, 5, 167, 0x04, 100) + sprite(1, 0x20, 1, 9, 60, 0, 180) +
               sprite(2, 0, 1, 12, 230, 0, 40);
    RunOptions ro;
    ro.png_device_path = "\\rthunder.png";
    RunResult r = run_scene(sc, 8, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/rthunder_golden.png"), "");
}

}  // namespace
