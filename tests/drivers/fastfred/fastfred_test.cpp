// The Fast Freddie board end to end: 3-plane characters with their banks and
// column colours under both flips, sprites, the background colour, the
// sprite format after a Jump Coaster run, the audio CPU's NMIs and its AY
// tone, and the entries without ROM lists.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/fastfred.h"
#include "core/driver.h"
#include "core/cpuexec.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/probes.h"
#include "support/z80_board_scene.h"
#include "video/bitmap.h"
#include "video/generic.h"

namespace {

using namespace vt;

uint8_t gun(int v) { return static_cast<uint8_t>(14 * (v & 1) + 31 * (v >> 1 & 1) + 67 * (v >> 2 & 1) + 143 * (v >> 3 & 1)); }
// PROM bytes: red, green and blue of colour i.
int prom_r(int i) { return i & 15; }
int prom_g(int i) { return (i >> 4) & 15; }
int prom_b(int i) { return (i * 7 + 3) & 15; }
uint32_t colour(int i) { return static_cast<uint32_t>(gun(prom_r(i)) << 16 | gun(prom_g(i)) << 8 | gun(prom_b(i))); }

// Characters: codes 1-7 of bank b (code bits 8-9) are solid pens, shifted
// by 2b: bank 0 draws code n as pen n.
int bank_pen(int n, int bank) { return (n - 1 + 2 * bank) % 7 + 1; }
uint8_t char_pen(int code, int, int) {
    const int n = code & 0xFF;
    return n >= 1 && n <= 7 ? static_cast<uint8_t>(bank_pen(n, code >> 8)) : 0;
}
// Sprites: 1 marker (top row pen 1, left column pen 2, corner pen 3), 2 solid pen 7, 0x41 solid pen 3.
uint8_t sprite_pen(int code, int x, int y) {
    if (code == 1) return x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0;
    if (code == 2) return 7;
    if (code == 0x41) return 3;
    return 0;
}

int tile(int row) { return 1 + row % 7; }
int scroll(int col) { return 2 * col + 1; }

struct Scene {
    bool flip_x = false, flip_y = false;
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    std::vector<std::vector<uint8_t>> sprites;
    std::vector<uint8_t> video;
};

RegionImages images(const char* game_name, const Scene& sc, bool jumpcoas = false) {
    const GameEntry* game = game_list[find_game(game_name)];
    RegionImages im = blank_regions(game);
    Z80BoardScene s;
    const uint16_t video = jumpcoas ? 0xD800 : 0xD000, attr = jumpcoas ? 0xD000 : 0xD800;
    s.ram = 0xC000;
    std::vector<uint8_t> v = sc.video;
    if (v.empty())
        for (int o = 0; o < 0x400; o++) v.push_back(static_cast<uint8_t>(tile(o >> 5)));
    std::vector<uint8_t> a(64);
    for (int c = 0; c < 32; c++) a[2 * c] = static_cast<uint8_t>(scroll(c)), a[2 * c + 1] = static_cast<uint8_t>(c % 8);
    std::vector<uint8_t> spr(32, 0);
    for (size_t i = 0; i < sc.sprites.size(); i++)
        for (int k = 0; k < 4; k++) spr[4 * i + k] = sc.sprites[i][k];
    s.blocks = {{video, v}, {attr, a}, {static_cast<uint16_t>(attr + 0x40), spr}};
    s.pokes = {{0xF006, sc.flip_x}, {0xF007, sc.flip_y}};
    s.pokes.insert(s.pokes.end(), sc.pokes.begin(), sc.pokes.end());
    s.irq_enable = 0xF001;
    if (!jumpcoas) {
        s.pokes.push_back({0xF800, 0x40});  // the sound command: tone period 0x40
        s.reads = {0xF800};                 // the watchdog
    }
    build_scene_program(s, im[MEMREGION_CPU1]);
    if (!jumpcoas) {
        SoundProgram p;
        p.ram = 0x2000;
        p.command = 0x3000;
        p.ay_address = 0x5000;
        p.ay_data = 0x5001;
        build_sound_program(p, im[MEMREGION_CPU2]);
    }
    encode_gfx_set(im, game, 0, char_pen);
    encode_gfx_set(im, game, 1, sprite_pen);
    std::vector<uint8_t>& prom = im[MEMREGION_PROMS];
    for (int i = 0; i < 256; i++) {
        prom[i] = static_cast<uint8_t>(prom_r(i));
        prom[256 + i] = static_cast<uint8_t>(prom_g(i));
        prom[512 + i] = static_cast<uint8_t>(prom_b(i));
    }
    return im;
}

RunResult run(const char* name, const Scene& sc, int frames = 10, RunOptions ro = {}) {
    // The banks and flips are board state that no start clears.
    fastfred_charbank[0] = fastfred_charbank[1] = fastfred_colorbank[0] = fastfred_colorbank[1] = 0;
    fastfred_flip_x = fastfred_flip_y = 0;
    ro.frames = frames;
    RunResult r = run_game(name, images(name, sc, std::string(name) == "jumpcoas"), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// The colour the standard scene shows at a screen pixel with the given
// character bank and colour bank bits (colour code bits 3-4).
uint32_t expected(int x, int y, bool fx, bool fy, int colour_bits = 0, int char_bank = 0) {
    const int col = fx ? 31 - x / 8 : x / 8;
    const int s = scroll(col);
    const int ty = fy ? (y - s) & 255 : (y + s) & 255;
    const int row = fy ? 31 - ty / 8 : ty / 8;
    return colour(8 * (colour_bits | col % 8) + bank_pen(tile(row), char_bank));
}

TEST(FastfredScreen, ThreePlaneCharactersScrollAndTakeColumnColoursUnderBothFlips) {
    for (int flips = 0; flips < 3; flips++) {
        Scene sc;
        sc.flip_x = flips == 1;
        sc.flip_y = flips == 2;
        RunResult r = run("fastfred", sc);
        ASSERT_EQ(r.width * r.height, 256 * 256);
        const auto want = [&](int x, int y) { return expected(x, y, sc.flip_x, sc.flip_y); };
        EXPECT_EQ(picture_differences(r, {0, 256, 3, 16, 240, 3}, want, "flips " + std::to_string(flips)), 0);
    }
}

TEST(FastfredScreen, CharacterAndColourBanks) {
    struct Case {
        uint16_t address;
        int char_bank;
        int colour_bits;
    } cases[] = {{0xF002, 1, 0}, {0xF003, 2, 0}, {0xF004, 0, 8}, {0xF005, 0, 16}};
    for (const Case& c : cases) {
        Scene sc;
        sc.pokes = {{c.address, 1}};
        RunResult r = run("fastfred", sc);
        int wrong = 0;
        for (int y = 16; y < 240; y += 5)
            for (int x = 0; x < 256; x += 5)
                if (r.rgb(x, y) != expected(x, y, false, false, c.colour_bits, c.char_bank) && wrong++ < 3)
                    ADD_FAILURE() << std::hex << c.address << " at " << std::dec << x << "," << y;
        EXPECT_EQ(wrong, 0);
    }
}

// A bank write repaints every cell unless the byte equals the stored bit: 2
// stores 0 and repaints even when the bank was 0 already. The repaint shows
// as a scribble on the off-screen picture being drawn over.
TEST(FastfredScreen, BankWriteOfTwoStoresZeroAndRepaints) {
    struct Case {
        uint32_t data;
        bool repaint;
    } cases[] = {{2, true}, {0, false}, {1, true}};
    for (const Case& c : cases) {
        bool done = false;
        RunOptions ro;
        ro.on_frame = [&] {
            if (done || current_frame_number() < 6) return;
            done = true;
            bitmap_paint_rect(video_temp_bitmap, 0, nullptr);
            fastfred_charbank_w(0, c.data);
        };
        RunResult r = run("fastfred", Scene{}, 9, ro);
        EXPECT_EQ(fastfred_charbank[0], static_cast<int32_t>(c.data & 1));
        EXPECT_EQ(r.rgb(100, 100) == expected(100, 100, false, false, 0, c.data & 1), c.repaint) << c.data;
    }
}

TEST(FastfredScreen, BackgroundWriteSetsColourZeroAndRedrawsEveryCell) {
    Scene sc;
    sc.video.assign(0x400, 0);  // all pen 0
    bool done = false;
    RunOptions ro;
    ro.on_frame = [&] {
        if (done || current_frame_number() < 6) return;
        done = true;
        bitmap_paint_rect(video_temp_bitmap, 1, nullptr);
        fastfred_background_color_w(0, 0x5A);
    };
    RunResult r = run("fastfred", sc, 9, ro);
    for (int x : {0, 77, 255}) EXPECT_EQ(r.rgb(x, 120), colour(0x5A)) << x;
}

TEST(FastfredScreen, SpritesArePlacedFlippedAndClipped) {
    Scene sc;
    sc.video.assign(0x400, 0);
    // y, code (bit 7 clear: drawn upside up), colour, x
    sc.sprites = {{140, 0x81, 2, 99}, {140, 0x01, 2, 139}, {60, 0x82, 3, 10}};
    for (bool fx : {false, true}) {
        sc.flip_x = fx;
        RunResult r = run("fastfred", sc);
        const uint32_t p1 = colour(16 + 1), p2 = colour(16 + 2), p3 = colour(16 + 3), bg = colour(0);
        // Sprite 0 at (100, 100) as stored; sprite 1 upside down at (140, 100).
        auto X = [&](int x, int dx) { return fx ? 241 - x + 15 - dx : x + dx; };
        EXPECT_EQ(r.rgb(X(100, 0), 100), p3);
        EXPECT_EQ(r.rgb(X(100, 8), 100), p1);
        EXPECT_EQ(r.rgb(X(100, 0), 108), p2);
        EXPECT_EQ(r.rgb(X(100, 5), 105), bg);
        EXPECT_EQ(r.rgb(X(140, 0), 115), p3);
        EXPECT_EQ(r.rgb(X(140, 8), 115), p1);
        // Sprite 2 at x 11 (230 with flip x): the clip starts at 16 (ends at 239 with flip x).
        if (!fx) {
            EXPECT_EQ(r.rgb(15, 185), bg);
            EXPECT_EQ(r.rgb(16, 185), colour(24 + 7));
        } else {
            EXPECT_EQ(r.rgb(239, 185), colour(24 + 7));
            EXPECT_EQ(r.rgb(240, 185), bg);
        }
    }
}

// Jump Coaster's machine start selects its sprite format; a later Fast Freddie
// run in the same process draws 7-bit codes again.
TEST(FastfredScreen, SevenBitSpriteCodesAfterAJumpCoasterRun) {
    Scene sc;
    sc.video.assign(0x400, 0);
    sc.sprites = {{140, 0x41, 0, 99}};  // Jump Coaster: code 1, flip x clear (bit 6 set)
    RunResult j = run("jumpcoas", sc);
    EXPECT_EQ(fastfred_sprite_format, 1);
    EXPECT_EQ(j.rgb(100, 100), colour(3)) << "code 1";
    EXPECT_EQ(j.rgb(101, 100), colour(1));
    RunResult f = run("fastfred", sc);
    EXPECT_EQ(fastfred_sprite_format, 0);
    for (int dx : {0, 7, 15}) EXPECT_EQ(f.rgb(100 + dx, 108), colour(3)) << "code 0x41 solid";
}

TEST(FastfredBoard, AudioCpuTakesFourNmisAFrameAndPlaysTheCommandedTone) {
    RunResult r = run("fastfred", Scene{}, 60);
    EXPECT_NEAR(cpu_word(r, 0, 0xC000), 60, 2) << "game CPU NMIs";
    EXPECT_NEAR(cpu_word(r, 1, 0x2000), 240, 6) << "audio CPU NMIs";
    EXPECT_EQ(r.cpu_mem(1, 0x2004), 0x40) << "the command through the latch";
    const double want = r.pcm_rate * 16.0 * 0x40 / 1536000;
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), want, want * 0.02);
}

TEST(FastfredScreen, GoldenPicture) {
    Scene sc;
    sc.sprites = {{140, 0x81, 2, 99}, {80, 0x82, 5, 180}};
    sc.pokes = {{0xF004, 1}};
    RunOptions ro;
    ro.png_device_path = "\\fastfred.png";
    RunResult r = run("fastfred", sc, 10, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/fastfred_golden.png"), "");
}

TEST(FastfredFamily, EntriesAndRomLists) {
    for (const char* name : {"flyboy", "flyboyb"}) EXPECT_EQ(refusal_problem(name), "") << name;
    RunResult r = run("fastfred", Scene{}, 3);
    for (const char* file : {"fastfred.8a.0", "fastfred.91.2", "ffr.10"})
        EXPECT_NE(r.output.find(std::string(file) + " "), std::string::npos) << file << ": " << r.output;
    EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos);
}

}  // namespace
