// The Rygar, Silkworm and Gemini Wing boards end to end on synthetic
// programs: the banked ROM window, the ADPCM ranges, the layers and sprite
// classes with their order, the interrupts, commands and inputs, the YM3812
// tone, the golden picture and the six sets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "boardvideo/tecmo.h"
#include "core/driver.h"
#include "drivers/tecmo.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/probes.h"
#include "support/tehkan_scenes.h"

namespace tecmo_test {

namespace {

using namespace vt;

class Tecmo : public ::testing::Test {
protected:
    void SetUp() override {
        tecmo_video_reset_state();
        tecmo_reset_state();
    }
    RunResult run(const char* name, const Z80BoardScene& s, int frames, RunOptions ro = {},
                  const TecmoSound& sound = {}) {
        ro.frames = frames;
        RunResult r = run_game(name, tecmo_images(game_list[find_game(name)], s, sound), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

// Bank 0x08 is the window at 0x10800 of the region, 0x07 the one at 0x10000;
// Rygar's 0x80 lies past its 0x18000 region and reads 0xFF.
TEST_F(Tecmo, BankWindows) {
    struct Case {
        const char* game;
        uint8_t bank, first, last;
    };
    for (const Case& c : {Case{"rygar", 0x08, 0x41, 0x81}, Case{"rygar", 0x07, 0x40, 0x80},
                          Case{"rygar", 0x80, 0xFF, 0xFF}, Case{"silkworm", 0x08, 0x41, 0x81},
                          Case{"gemini", 0x17, 0x42, 0x82}, Case{"silkworm", 0x80, 0x50, 0x90}}) {
        Z80BoardScene s = tecmo_scene(c.game);
        s.pokes = {{0xF808, c.bank}};
        s.reads = {0xF000, 0xF7FF};
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(c.game, s, 3, ro);
        EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 0)), c.first) << c.game << " " << int(c.bank);
        EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 1)), c.last) << c.game << " " << int(c.bank);
    }
}

// The span of samples whose level stands out: the first to the last loud one.
size_t loud_span(const std::vector<int16_t>& pcm) {
    size_t first = SIZE_MAX, last = 0;
    for (size_t i = 0; i < pcm.size(); i++)
        if (std::abs(pcm[i]) > 300) {
            if (first == SIZE_MAX) first = i;
            last = i;
        }
    return first == SIZE_MAX ? 0 : last - first + 1;
}

// Begin and last 0x12 with a volume play the 0x100 bytes at 0x1200 as 0x200
// samples; volume 0, a begin of 0x8000 and an end below the begin play
// nothing; Rygar's range reaching past its 0x4000 bytes is cut there.
TEST_F(Tecmo, AdpcmPlaysTheRangeWritten) {
    struct Case {
        const char* game;
        int begin, last, volume, samples;
    };
    for (const Case& c : {Case{"silkworm", 0x12, 0x12, 0x0F, 0x200}, Case{"silkworm", 0x12, 0x12, 0x00, 0},
                          Case{"silkworm", 0x80, 0x81, 0x0F, 0}, Case{"silkworm", 0x12, 0x10, 0x0F, 0},
                          Case{"rygar", 0x12, 0x12, 0x08, 0x200}, Case{"rygar", 0x3F, 0x45, 0x0F, 0x200}}) {
        TecmoSound snd;
        snd.adpcm_begin = c.begin, snd.adpcm_last = c.last, snd.adpcm_volume = c.volume;
        snd.sound1.assign(std::string(c.game) == "rygar" ? 0x4000 : 0x8000, 0);
        for (size_t i : {size_t(0x1200), size_t(0x3F00)})
            for (size_t k = 0; k < 0x100 && i + k < snd.sound1.size(); k++)
                snd.sound1[i + k] = uint8_t(k & 1 ? 0x19 : 0x99);  // swings of +/- the step
        RunResult r = run(c.game, tecmo_scene(c.game), 12, {}, snd);
        ASSERT_GT(r.pcm_rate, 0);
        const double want = c.samples * double(r.pcm_rate) / 8333.0;
        if (c.samples)
            EXPECT_NEAR(double(loud_span(r.pcm)), want, want * 0.1) << c.game << " " << c.begin;
        else
            EXPECT_EQ(loud_span(r.pcm), 0u) << c.game << " " << c.begin << " " << c.volume;
    }
}

uint32_t back_rgb(int colour, int code) { return tecmo_rgb(768 + 16 * colour + tehkan_pen(code, 16)); }
uint32_t sprite_rgb(int colour, int code8) { return tecmo_rgb(16 * colour + tehkan_pen(code8, 16)); }

void sprite(std::vector<uint8_t>& ram, int n, int code, int size, int colour, int cls, int x, int y) {
    uint8_t* e = &ram[static_cast<size_t>(8 * n)];
    e[0] = uint8_t(0x04 | (code >> 8) << 4), e[1] = uint8_t(code), e[2] = uint8_t(size);
    e[3] = uint8_t(colour | cls << 6), e[4] = uint8_t(y), e[5] = uint8_t(x);
}

// The back layer 48 pixels left of its register; class-3 sprites only where
// the back layer shows pen 0; class 2 under the fore layer, class 1 over it
// and under the text, class 0 over everything; size 3 never drawn; a 16 x 16
// sprite's code counted in 8 x 8 units.
TEST_F(Tecmo, LayersAndSpriteClasses) {
    Z80BoardScene s = tecmo_scene("rygar");
    std::vector<uint8_t> back(0x200, 3), back_attr(0x200, 0x20), fore(0x200, 0), fore_attr(0x200, 0);
    std::vector<uint8_t> text(0x400, 0), text_attr(0x400, 0), sprites(0x800, 0);
    for (int c = 0; c < 32; c++) back[size_t(5 * 32 + c)] = 0;   // row 5 (y 80-95): pen 0
    back[8 * 32 + 3] = 5, back_attr[8 * 32 + 3] = 0x30;         // shown at (0, 128)
    fore[10 * 32 + 10] = 7, fore_attr[10 * 32 + 10] = 0x40;     // shown at (112, 160)
    text[25 * 32 + 25] = 9, text_attr[25 * 32 + 25] = 0x10;     // at (200, 200)
    sprite(sprites, 0, 11, 0, 5, 3, 100, 84);    // over the back layer's pen 0: seen
    sprite(sprites, 1, 11, 0, 5, 3, 100, 100);   // over its opaque tiles: hidden
    sprite(sprites, 2, 12, 0, 6, 2, 114, 162);   // under the fore tile
    sprite(sprites, 3, 13, 0, 7, 1, 120, 168);   // over it
    sprite(sprites, 4, 14, 3, 8, 0, 40, 40);     // size 3
    sprite(sprites, 5, 13, 0, 7, 1, 200, 200);   // under the text
    sprite(sprites, 6, 15, 0, 9, 0, 204, 204);   // over it
    sprite(sprites, 7, 0x40, 1, 10, 0, 40, 180);  // 16 x 16: elements 0x40-0x43
    s.blocks.insert(s.blocks.end(), {{0xDC00, back}, {0xDE00, back_attr}, {0xD800, fore}, {0xDA00, fore_attr},
                                     {0xD000, text}, {0xD400, text_attr}, {0xE000, sprites}});
    RunOptions ro;
    ro.sound = false;
    RunResult r = run("rygar", s, 3, ro);
    expect_probes(r,
                  {{4, 132, back_rgb(3, 5)},
                   {20, 132, back_rgb(2, 3)},
                   {60, 88, tecmo_rgb(256)},
                   {102, 86, sprite_rgb(5, 11)},
                   {102, 102, back_rgb(2, 3)},
                   {116, 164, tecmo_rgb(512 + 64 + tehkan_pen(7, 16))},
                   {122, 170, sprite_rgb(7, 13)},
                   {42, 42, back_rgb(2, 3)},
                   {202, 202, tecmo_rgb(256 + 16 + tehkan_pen(9, 16))},
                   {206, 206, sprite_rgb(9, 15)},
                   {42, 182, sprite_rgb(10, 0x40)},
                   {52, 192, sprite_rgb(10, 0x43)}},
                  "rygar layers");
}

// The three video types: Rygar and Silkworm take tile code bits 8-10 from
// the attribute's low bits and the colour from its high nibble, Gemini Wing
// the other way round; Rygar's sprite codes take byte 0 bits 4-7, the other
// two bits 3-7. Each board has its own addresses.
TEST_F(Tecmo, VideoTypesDifferInTileAndSpriteCodes) {
    struct Case {
        const char* game;
        uint16_t back, back_attr, sprites;
        uint8_t plain_attr;  // tile 3 in colour 2
        int tiles, marker_code, marker_colour, sprite_code;
    };
    for (const Case& c : {Case{"rygar", 0xDC00, 0xDE00, 0xE000, 0x20, 1024, 0x505, 3, 2},
                          Case{"silkworm", 0xC000, 0xC200, 0xE000, 0x20, 2048, 0x505, 3, 0x102},
                          Case{"gemini", 0xDC00, 0xDE00, 0xE800, 0x02, 2048, 0x305, 5, 0x102}}) {
        Z80BoardScene s = tecmo_scene(c.game);
        std::vector<uint8_t> back(0x200, 3), back_attr(0x200, c.plain_attr), sprites(0x800, 0);
        back[8 * 32 + 5] = 5, back_attr[8 * 32 + 5] = 0x35;  // shown at (32, 128)
        sprite(sprites, 0, 2, 0, 4, 0, 100, 60);
        sprites[0] |= 0x08;
        s.blocks.insert(s.blocks.end(), {{c.back, back}, {c.back_attr, back_attr}, {c.sprites, sprites}});
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(c.game, s, 3, ro);
        expect_probes(r,
                      {{20, 100, back_rgb(2, 3)},
                       {36, 132, back_rgb(c.marker_colour, c.marker_code % c.tiles)},
                       {102, 62, sprite_rgb(4, c.sprite_code)}},
                      c.game);
    }
}

// On each machine one IRQ a frame on the main CPU, two on the sound CPU, an
// NMI with each command; the inputs read as the game's defaults, start 1
// held in its own port.
TEST_F(Tecmo, InterruptsCommandsAndInputs) {
    struct Case {
        const char* game;
        uint8_t want[5];  // 0xF804, 0xF805, 0xF807, 0xF809, 0xF80F
    };
    for (const Case& c : {Case{"rygar", {0x02, 0x00, 0x04, 0x08, 0x00}}, Case{"gemini", {0x00, 0x01, 0x00, 0x00, 0x00}},
                          Case{"silkworm", {0x00, 0x00, 0x08, 0x00, 0x01}}}) {
        Z80BoardScene s = tecmo_scene(c.game);
        s.late_pokes = {{0xF806, 0x3C}};
        s.reads = {0xF804, 0xF805, 0xF807, 0xF809, 0xF80F};
        RunOptions ro;
        ro.keys = {{2, VK_START1, true}};
        RunResult r = run(c.game, s, 12, ro);
        const uint16_t ram = tecmo_sound_ram(c.game);
        EXPECT_NEAR(cpu_word(r, 0, scene_irq_count(s)), r.frames_run, 1) << c.game;
        EXPECT_NEAR(cpu_word(r, 1, static_cast<uint16_t>(ram + 2)), 2 * r.frames_run, 2) << c.game;
        EXPECT_EQ(cpu_word(r, 1, ram), 1) << c.game;
        EXPECT_EQ(r.cpu_mem(1, ram + 4u), 0x3C) << c.game;
        for (size_t i = 0; i < 5; i++) EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, i)), c.want[i]) << c.game << " " << i;
    }
}

// A sustained YM3812 note: f-number 512, block 4 at 4 MHz is
// 4e6 / 72 x 512 / 2^16 = 434.0 Hz.
TEST_F(Tecmo, Ym3812Tone) {
    TecmoSound snd;
    snd.ym = {{0x20, 0x21}, {0x23, 0x21}, {0x40, 0x3F}, {0x43, 0x00}, {0x60, 0xF0}, {0x63, 0xF0},
              {0x80, 0x0F}, {0x83, 0x0F}, {0xA0, 0x00}, {0xB0, 0x32}};
    for (const char* game : {"rygar", "gemini"}) {
        RunResult r = run(game, tecmo_scene(game), 30, {}, snd);
        const std::vector<int16_t> tone = ac_part(r.pcm, r.pcm.size() / 2);
        const double want = r.pcm_rate / (4e6 / 72 * 512 / 65536);
        EXPECT_NEAR(mean_period(tone, 0, tone.size()), want, want * 0.03) << game;
    }
}

TEST_F(Tecmo, GoldenPicture) {
    Z80BoardScene s = tecmo_scene("rygar");
    std::vector<uint8_t> back(0x200), back_attr(0x200), fore(0x200), fore_attr(0x200), text(0x400), text_attr(0x400);
    std::vector<uint8_t> sprites(0x800, 0);
    for (size_t p = 0; p < back.size(); p++) {
        back[p] = uint8_t(1 + p % 23), back_attr[p] = uint8_t((p / 32 % 16) << 4);
        fore[p] = uint8_t(p % 5 == 0 ? 2 + p % 13 : 0), fore_attr[p] = uint8_t((p % 16) << 4);
    }
    for (size_t j = 0; j < text.size(); j++) text[j] = uint8_t(j % 11 == 0 ? 1 + j % 40 : 0), text_attr[j] = uint8_t(j % 16 << 4);
    for (int k = 0; k < 12; k++) sprite(sprites, k, 4 * (3 + k), k % 3, k % 16, k % 4, 20 + 18 * k, 30 + 15 * k);
    s.blocks.insert(s.blocks.end(), {{0xDC00, back}, {0xDE00, back_attr}, {0xD800, fore}, {0xDA00, fore_attr},
                                     {0xD000, text}, {0xD400, text_attr}, {0xE000, sprites}});
    s.pokes = {{0xF800, 20}, {0xF802, 8}, {0xF803, 0xF0}, {0xF804, 1}, {0xF805, 30}};
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\tecmo.png";
    RunResult r = run("rygar", s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/tecmo_golden.png"), "");
}

TEST_F(Tecmo, SetsStartWithoutChecksumsAndAMissingFileIsReported) {
    for (const char* name : {"rygar", "rygar2", "rygarj", "gemini", "silkworm", "silkwrm2"}) {
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(name, tecmo_scene(name), 2, ro);
        EXPECT_NE(r.output.find(std::string(name) + ".8c.3"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
        EXPECT_GT(r.frames_run, 0) << name;
    }
    RunOptions ro;
    ro.sound = false;
    ro.omit_files = {"gemini.81.1"};
    RunResult r = run("gemini", tecmo_scene("gemini"), 2, ro);
    EXPECT_EQ(undumped_file_problem(r, "gemini.81.1"), "");
}

}  // namespace

}  // namespace tecmo_test
