// The Exidy 440 board end to end: the coin interrupt and latch, the I/O page,
// the bank window and battery RAM, the sound command latch, the beam latch
// and aim cross, the bitmap, palette banks and sprites, collision timers, Top
// Secret's scroll, the golden picture and the eleven sets.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "boardsound/exidy440.h"
#include "boardvideo/exidy440.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/exidy440.h"
#include "support/board_harness.h"
#include "support/exidy440_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/temp_root.h"

namespace exidy440_test {

namespace {

using namespace vt;

RunResult run_scene(const Exidy440Scene& s, int frames = 4, RunOptions ro = {}, const char* name = "crossbow") {
    exidy440_reset_for_test();
    exidy440_sound_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game(name, exidy440_images(game_list[find_game(name)], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// The 6809 stores words high byte first, the other way round from the 6502 scenes.
uint16_t word(const RunResult& r, uint16_t at) { return static_cast<uint16_t>(r.mem(at) << 8 | r.mem(at + 1)); }

TEST(Exidy440Board, AHeldCoinRaisesOneIrqAndTheLatchReturnsOnlyByTheWrite) {
    Exidy440Scene s;
    // The second read of 0xA0 comes after the one of 0x20 and still shows bit 0 clear, so neither
    // read gives the latch back. Bit 3 is the ack bit, which is why 0xF6 and 0xFE differ.
    s.main.irq_steps = {step_copy(0x2EA0, 0x3010), step_copy(0x2E20, 0x3011), step_copy(0x2EA0, 0x3012)};
    s.main.firq_steps.push_back(step_copy(0x2EA0, 0x3013));
    // The coin goes down at frame 3 and is never released, so the latch write must come well after
    // it. The FIRQ routine overwrites 0x3013 each time it runs, so the value left at the end dates
    // from after the write.
    s.main.late_firq = 10;
    s.main.late_steps = {step_write(0x2E40, 0)};
    RunOptions ro;
    ro.keys = {{3, VK_COIN1, true}};
    RunResult r = run_scene(s, 14, ro);
    EXPECT_EQ(word(r, exidy440_irqs(s.main)), 1) << "one IRQ while the coin is held";
    EXPECT_EQ(r.mem(0x3010), 0xF6) << "0xA0: latch bit 0 clear, ack reported inverted";
    EXPECT_EQ(r.mem(0x3011), 0xFE) << "0x20: the same with the ack's own sense";
    EXPECT_EQ(r.mem(0x3012), 0xF6) << "0xA0 left the IRQ alone (it was still pending)";
    EXPECT_EQ(r.mem(0x3013), 0xF7) << "after the write to 0x40 the latch is 3 again";
}

TEST(Exidy440Board, BankWindowWritesReachOnlyBank15sUpperHalf) {
    Exidy440Scene s;
    // Banks are 0x4000 bytes from 0x10000 up and fill 0x4000-0x7FFF. Bank 3 at 0x6000 is 0x10000 +
    // 3 * 0x4000 + 0x2000 = 0x1E000, and bank 15 there is 0x4E000, the address checked last.
    s.cpu1_bytes = {{0x1E000, 0x33}};  // bank 3, window 0x6000
    // The high half of 0x2B03 selects the bank: 0x30 is bank 3 and 0xF0 bank 15. The low half
    // holds the FIRQ and palette bits, which stay 0 here.
    s.main.steps = {step_write(0x2B03, 0x30), step_write(0x6000, 0x11), step_copy(0x6000, 0x3010),
                    step_write(0x2B03, 0xF0), step_write(0x6000, 0x5A), step_write(0x4000, 0x77),
                    step_copy(0x6000, 0x3011), step_copy(0x4000, 0x3012), step_write(0x2B03, 0x00)};
    RunResult r = run_scene(s, 2);
    EXPECT_EQ(r.mem(0x3010), 0x33) << "bank 3 is ROM";
    EXPECT_EQ(r.mem(0x3011), 0x5A) << "bank 15's upper half is the battery RAM";
    EXPECT_EQ(r.mem(0x3012), 0x00) << "its lower half is ROM";
    EXPECT_EQ(r.mem(0x4E000), 0x5A);
}

TEST(Exidy440Board, BatteryRamRoundTripsAndAFileOfAnotherLengthIsIgnored) {
    const vt::TempRoot root;
    Exidy440Scene s;
    // 0x7FFF is copied to 0x3011 before 0xA5 is written to it, so 0x3011 shows what was loaded at
    // the start and not this run's own value.
    s.main.steps = {step_copy(0x7FFF, 0x3010), step_write(0x2B03, 0xF0), step_copy(0x7FFF, 0x3011),
                    step_write(0x7FFF, 0xA5), step_write(0x6000, 0x3C), step_write(0x2B03, 0x00)};
    RunOptions ro;
    ro.root = root.string();
    ro.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\crossbow.nv";
    RunResult first = run_scene(s, 2, ro);
    EXPECT_EQ(first.mem(0x3011), 0x00) << "no file: zeroed";
    // The file is the 8 KB from 0x6000 to 0x7FFF, so its first byte is the 0x3C written at 0x6000
    // and its last the 0xA5 written at 0x7FFF.
    ASSERT_EQ(first.fetched.size(), 8192u);
    EXPECT_EQ(first.fetched[0], 0x3C);
    EXPECT_EQ(first.fetched[8191], 0xA5);
    ro.settings_saved = true;
    RunResult second = run_scene(s, 2, ro);
    EXPECT_EQ(second.mem(0x3011), 0xA5) << "read back";
    // The second run wrote 0xA5 again, so without the length check the third run could show it.
    // 100 bytes stand for any file that is not 8192 long.
    std::filesystem::resize_file(root.nvram_file("crossbow"), 100);
    RunResult third = run_scene(s, 2, ro);
    EXPECT_EQ(third.mem(0x3011), 0x00) << "a short file is ignored";
}

TEST(Exidy440Board, TheLastOfTwoCommandsAndTheAckUntilTheSoundCpuReads) {
    for (bool reads : {false, true}) {
        Exidy440Scene s;
        s.main.steps = {step_write(0x2E00, 0x11), step_write(0x2E00, 0x22)};
        s.main.reads = {0x2EA0, 0x2E00};
        // 0xEF clears only bit 4 of the 6809's condition codes, the IRQ mask. The FIRQ mask in bit
        // 6 stays set, so the command is never read and the ack stays 0.
        if (!reads) s.sound.unmask = 0xEF;  // the sound CPU never takes the command FIRQ
        RunResult r = run_scene(s, 4);
        EXPECT_EQ(exidy440_sound_command, 0x22);
        EXPECT_EQ(exidy440_sound_ack, reads ? 1 : 0);
        // Port 0xA0 reports the ack inverted in bit 3: an ack of 1 reads as 0xF7 and an ack of 0
        // as 0xFF.
        EXPECT_EQ(r.mem(exidy440_copy(s.main, 0)), reads ? 0xF7 : 0xFF) << "ack bit";
        EXPECT_EQ(r.mem(exidy440_copy(s.main, 1)), 0x22);
        if (reads) {
            EXPECT_EQ(r.cpu_mem(1, 0xA020), 0x22);
            // The count is stored high byte first, so its low byte is at + 1. Two commands written
            // back to back give one FIRQ, as the second replaces the first before it is read.
            EXPECT_EQ(r.cpu_mem(1, exidy440_firqs(s.sound) + 1), 1) << "one command FIRQ";
        }
    }
}

// The latch follows the aim's screen column: 0x80 * 320 >> 8 is 160, and 160 / 2 + 1 = 0x51; 0x40
// gives 80, and 80 / 2 + 1 = 0x29. In the control byte bit 3 turns the FIRQ on and bit 2 chooses
// the beam as its source.
TEST(Exidy440Video, BeamLatchAimCrossAndTheBeamFirq) {
    struct Case {
        const char* what;
        uint8_t aim_x, aim_y, control;
        uint8_t latch;
    } cases[] = {
        {"centre, beam FIRQ off", 0x80, 0x80, 0x00, 0x51},
        {"x 80, beam FIRQ on", 0x40, 0x40, 0x0C, 0x29},
    };
    for (const Case& c : cases) {
        Exidy440Scene s;
        s.main.steps = {step_write(0x2B03, c.control)};
        RunOptions ro;
        ro.dips = {{4, 0xFF, c.aim_x}, {5, 0xFF, c.aim_y}};
        RunResult r = run_scene(s, 6, ro);
        EXPECT_EQ(r.mem(0x3020), c.latch) << c.what;
        const int firqs = word(r, exidy440_firqs(s.main));
        if (c.control) {
            EXPECT_GT(firqs, 2 * r.frames_run) << c.what << ": beam FIRQs besides the vblank's";
        } else {
            EXPECT_LE(firqs, r.frames_run + 1) << c.what;
        }
        // The aim bytes are scaled to 320 by 240 with the multiplication first, since * binds
        // tighter than >>. The arms reach three pixels from the centre, so x + 4 must be black.
        const int x = c.aim_x * 320 >> 8, y = c.aim_y * 240 >> 8;
        expect_probes(r, {{x, y - 3, 0xFFFFFF}, {x + 3, y, 0xFFFFFF}, {x - 3, y, 0xFFFFFF}, {x + 4, y, 0}}, c.what);
    }
}

// Palette entry 1 red and entry 32 blue (with the collision bit when asked)
// in bank 0; line 100 pixels 0-31 value 1; image 1 solid nibble 2.
Exidy440Scene picture(bool collision = false) {
    Exidy440Scene s;
    // Entries are two bytes, high byte first, with five bits each of red, green and blue: 0x7C00
    // is red and 0x001F blue. The top bit marks a collision colour. Entry 32 is at 0x2C00 + 64,
    // and 0x2B02 selects the line that the window at 0x2A00 writes.
    s.main.steps = {step_write(0x2C02, 0x7C), step_write(0x2C03, 0x00), step_write(0x2C40, collision ? 0x80 : 0x00),
                    step_write(0x2C41, 0x1F), step_write(0x2B02, 100)};
    for (uint16_t i = 0; i < 16; i++) s.main.steps.push_back(step_write(static_cast<uint16_t>(0x2A00 + i), 0x11));
    // An image is 16 by 16 pixels at two per byte, 128 bytes, so image 1 starts at 0x0080.
    for (uint16_t i = 0; i < 128; i++) s.main.steps.push_back(step_write(static_cast<uint16_t>(0x0080 + i), 0x22));
    // Sprite bytes are stored inverted, so 0xFF names image 0, which has no pixels here. This
    // hides the sprites a test does not set; calls to sprite() must come after picture(), or this
    // fill would erase them.
    for (uint16_t i = 0; i < 160; i++) s.main.steps.push_back(step_write(static_cast<uint16_t>(0x2000 + i), 0xFF));
    return s;
}

// Sprite n: bottom line byte (stored inverted), x and image 1.
void sprite(Exidy440Scene& s, int n, uint8_t byte0, int x) {
    const uint16_t at = static_cast<uint16_t>(0x2000 + 4 * n);
    const uint16_t nx = static_cast<uint16_t>(~x & 0x1FF);
    s.main.steps.insert(s.main.steps.end(), {step_write(at, byte0), step_write(at + 1, static_cast<uint8_t>(nx >> 8)),
                                             step_write(at + 2, static_cast<uint8_t>(nx)), step_write(at + 3, 0xFE)});
}

constexpr uint32_t RED = 0xF80000, GREEN = 0x00F800, BLUE = 0x0000F8;

TEST(Exidy440Video, BitmapSpritesAndTheirPlaces) {
    Exidy440Scene s = picture();
    sprite(s, 0, 0x9C, 50);    // bottom line 100
    sprite(s, 1, 0xFF, 100);   // bottom line 1: lines 1 and 0 only
    sprite(s, 2, 0x00, 150);   // bottom line 256: nowhere
    sprite(s, 3, 0x9C, 500);   // x 500: 11 pixels left of column 0
    RunResult r = run_scene(s);
    expect_probes(r,
                  {{5, 100, RED},  {40, 100, 0},     {51, 95, BLUE}, {51, 85, BLUE}, {51, 84, 0}, {51, 101, 0},
                   {101, 0, BLUE}, {101, 1, BLUE},   {101, 2, 0},    {151, 239, 0},  {2, 90, BLUE}, {5, 90, 0}},
                  "sprites");
}

TEST(Exidy440Video, TheHiddenPaletteBankShowsOnlyOnceSelected) {
    for (bool show : {false, true}) {
        Exidy440Scene s = picture();
        // Bit 1 of 0x2B03 chooses the bank the CPU writes and bit 0 the one shown. With 0x02 the
        // green entry goes to bank 1 while bank 0 stays on screen; 0x03 then shows it.
        s.main.steps.insert(s.main.steps.end(), {step_write(0x2B03, 0x02), step_write(0x2C02, 0x03),
                                                 step_write(0x2C03, 0xE0)});  // bank 1 entry 1: green
        if (show) s.main.steps.push_back(step_write(0x2B03, 0x03));
        RunResult r = run_scene(s);
        EXPECT_EQ(r.rgb(5, 100), show ? GREEN : RED);
    }
}

TEST(Exidy440Video, AtMost128CollisionTimersAFrame) {
    for (bool collision : {false, true}) {
        Exidy440Scene s = picture(collision);
        // The sprite has twice as many colliding pixels as the limit, so exactly 128 timers must
        // result. The other run has the same pixels without the collision bit and must set none.
        sprite(s, 0, 0x9C, 50);  // 256 pixels, in a collision colour when asked
        s.main.steps.push_back(step_write(0x2B03, 0x08));  // FIRQ on, collision source
        RunResult r = run_scene(s, 5);
        EXPECT_EQ(exidy440.collision_timers, collision ? 128 : 0);
        const int firqs = word(r, exidy440_firqs(s.main));
        if (collision) {
            EXPECT_GT(firqs, 2 * r.frames_run) << "collision FIRQs";
        } else {
            EXPECT_LE(firqs, r.frames_run + 1);
        }
    }
}

TEST(Exidy440Video, TopSecretScrollRedrawsEveryLine) {
    for (uint8_t scroll : {0, 10}) {
        Exidy440Scene s = picture();
        s.main.late_firq = 2;
        s.main.late_steps = {step_write(0x2EC1, scroll)};
        RunResult r = run_scene(s, 5, {}, "topsecex");
        EXPECT_EQ(r.rgb(5, 100 - scroll), RED) << "scroll " << int(scroll);
        if (scroll) {
            EXPECT_EQ(r.rgb(5, 100), 0u);
        }
    }
}

TEST(Exidy440Video, GoldenPicture) {
    Exidy440Scene s = picture();
    sprite(s, 0, 0x9C, 50);
    sprite(s, 1, 0x40, 200);
    RunOptions ro;
    ro.png_device_path = "\\crossbow.png";
    RunResult r = run_scene(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/crossbow_golden.png"), "");
}

TEST(Exidy440Family, ElevenSetsStart) {
    const char* names[] = {"crossbow", "cheyenne", "combat",   "cracksht", "claypign", "chiller",
                           "topsecex", "hitnmiss", "hitnmis2", "whodunit", "showdown"};
    for (const char* name : names) {
        const int i = find_game(name);
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(game_list[i]->drv, &machine_exidy440);
        // The name is made a std::string because == on two char pointers would compare addresses
        // and not the text.
        EXPECT_EQ(game_list[i]->flags, std::string(name) == "showdown" ? GAME_BROKEN : 0u) << name;
        RunResult r = run_scene(Exidy440Scene{}, 2, {}, name);
        EXPECT_GE(r.frames_run, 2) << name;
    }
    EXPECT_STREQ(game_list[find_game("hitnmis2")]->clone_of->name, "hitnmiss");
    EXPECT_EQ(input_list_problem(input_ports_exidy440, 2), "");
    EXPECT_EQ(input_list_problem(input_ports_topsecex, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_exidy440), 6);
    // Top Secret's list has one port more than the shared one, so it needs its own count.
    EXPECT_EQ(input_list_ports(input_ports_topsecex), 7);
}

}  // namespace

}  // namespace exidy440_test
