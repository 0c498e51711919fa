// The Video System boards: every entry starts and every machine runs its
// program (the sound-command handshake polled to its end, the Z80's bank
// switched by the command); the Aero Fighters picture (zoomed and wrapped
// sprites, the list's end marker, tile-code words bounded by their table,
// layer 2's transparency) by pixel probes and one golden picture; Power
// Spikes' raster rows and the private bitmap left alone by unchanged words
// and bank writes; Turbo Force's sprite lists and low-byte command; the
// YM2610's FM and ADPCM-A voices.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "boardlogic/aerofgt.h"
#include "boardvideo/aerofgt.h"
#include "core/driver.h"
#include "core/mixer.h"
#include "soundchips/ym2610.h"
#include "drivers/aerofgt.h"
#include "support/aerofgt_scenes.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"

extern const GameEntry driver_pspikes, driver_svolly91, driver_turbofrc, driver_aerofgt, driver_aerofgtb,
    driver_aerofgtc, driver_unkvsys;

namespace {

using namespace vt::aerofgt;

uint32_t rgb_of(uint16_t w) {
    auto gun = [](uint32_t v) { return (v << 3) | (v >> 2); };
    return gun((w >> 10) & 31) << 16 | gun((w >> 5) & 31) << 8 | gun(w & 31);
}

vt::RunResult run(const char* game, const vt::RegionImages& regions, int frames, bool png = false,
                  std::function<void()> on_frame = nullptr) {
    const Layout l = layout(game);
    vt::RunOptions ro;
    ro.frames = frames;
    ro.capture_ranges = {{0, l.ram, l.ram + 0x3FF}, {1, LATCH_COPY, LATCH_COPY + 1}};
    if (png) ro.png_device_path = "\\shot.png";
    ro.on_frame = std::move(on_frame);
    return vt::run_game(game, regions, ro);
}

// Each machine's program: no stray exception, one level-1 interrupt a
// frame, the inputs' defaults copied, the command handshake polled to its
// end with the latch read by the Z80 and its bank switched to command AND 3.
TEST(AerofgtBoard, EveryEntryStartsAndRunsItsProgram) {
    for (const GameEntry* g : {&driver_pspikes, &driver_svolly91, &driver_turbofrc, &driver_aerofgt,
                               &driver_aerofgtb, &driver_aerofgtc, &driver_unkvsys}) {
        SCOPED_TRACE(g->name);
        aerofgt_reset_for_test();
        const Layout l = layout(g->name);
        vt::M68kBoardScene main;
        main.ram = l.ram;
        const vt::RunResult r = run(g->name, regions(g->name), 3);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.word(0, vt::m68k_exception_count(main)), 0);
        const int level1 = r.word(0, vt::m68k_level_count(main, 1));
        EXPECT_TRUE(level1 == r.frames_run || level1 == r.frames_run - 1) << level1 << " of " << r.frames_run;
        EXPECT_EQ(r.word(0, l.passed), 1);
        EXPECT_GT(r.word(0, l.polls), 0) << "the flag was never seen set";
        EXPECT_EQ(aerofgt_pending_command, 0);
        const bool low_byte = std::string(g->name) == "turbofrc";
        EXPECT_EQ(r.ram(1, LATCH_COPY), low_byte ? 0 : COMMAND);
        EXPECT_EQ(r.ram(1, BANK_COPY), bank_marker(low_byte ? 0 : COMMAND & 3));
        // The first input word as its defaults set it: nothing pressed.
        EXPECT_EQ(r.word(0, vt::m68k_copy(main, 0)) & 0xFF, 0xFF);
    }
    for (const InputPortTemplate* list :
         {input_ports_pspikes, input_ports_turbofrc, input_ports_aerofgtb, input_ports_aerofgt})
        EXPECT_EQ(vt::input_list_problem(list, 2), "");
}

TEST(AerofgtBoard, MissingFileWithoutAGoodDumpIsReported) {
    vt::RunOptions ro;
    ro.frames = 1;
    EXPECT_EQ(vt::undumped_file_problem("turbofrc", vt::blank_regions(&driver_turbofrc), "turbofrc.92.0", ro), "");
}

TEST(AerofgtVideo, AeroFightersPicture) {
    aerofgt_video_reset_for_test();
    const vt::RunResult r = run("aerofgt", regions("aerofgt"), 3, true);
    ASSERT_EQ(r.result, 0) << r.output;
    const uint32_t l1 = rgb_of(LAYER1_PEN1), edge = rgb_of(SPRITE1_PEN2), body = rgb_of(SPRITE1_PEN1);
    struct Probe {
        int x, y;
        uint32_t rgb;
        const char* what;
    } probes[] = {
        {5, 82, rgb_of(LAYER1_PEN2), "layer 1's band of tile 4"},
        {40, 105, edge, "A: x zoom 15 puts column 0 at 40"},
        {48, 105, body, "... 9 pixels wide"},
        {49, 105, edge, "... column 1 at 49"},
        {58, 105, edge, "... column 2 at 58"},
        {66, 105, body, "... to 66"},
        {67, 105, l1, "... and no further"},
        {0, 155, rgb_of(SPRITE1_PEN3), "B: x field 0x1F8 starts at -8"},
        {7, 155, rgb_of(SPRITE1_PEN3), "... its first column to 7"},
        {8, 155, edge, "... its second at 8"},
        {24, 155, l1, "... and ends at 23"},
        {205, 65, rgb_of(SPRITE2_PEN5), "C: from set 2"},
        {105, 185, rgb_of(SPRITE2_PEN5), "D: its first column from the table's last word"},
        {121, 185, l1, "... the words past the table undrawn"},
        {265, 65, l1, "E, after the end marker, is not drawn"},
        {30, 160, rgb_of(LAYER2_PEN2), "layer 2's row over layer 1"},
        {31, 160, l1, "... pen 15 transparent"},
        {0, 160, rgb_of(LAYER2_PEN2), "layer 2 over a priority-0 sprite"},
        {1, 160, rgb_of(SPRITE1_PEN3), "... the sprite through pen 15"},
    };
    for (const Probe& p : probes) EXPECT_EQ(r.rgb(p.x, p.y), p.rgb) << p.what;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/aerofgt_golden.png"), "");
}

// Screen row i takes raster word i for bitmap row scroll y + i: raster
// word 10 (-16) moves screen row 10 right by 16 pixels.
TEST(AerofgtVideo, PowerSpikesRasterRows) {
    aerofgt_video_reset_for_test();
    const vt::RunResult r = run("pspikes", regions("pspikes"), 3);
    ASSERT_EQ(r.result, 0) << r.output;
    const uint32_t tile = rgb_of(LAYER1_PEN1);
    EXPECT_EQ(r.rgb(32, 20), tile);
    EXPECT_EQ(r.rgb(48, 20), 0u);
    EXPECT_EQ(r.rgb(32, 10), 0u);
    EXPECT_EQ(r.rgb(48, 10), tile);
    EXPECT_EQ(r.rgb(55, 10), tile);
    EXPECT_EQ(r.rgb(56, 10), 0u);
    EXPECT_EQ(r.rgb(205, 105), rgb_of(SPRITE1_PEN1)) << "list 0's sprite";
}

// A tile word written again unchanged, and the Power Spikes bank write,
// redraw nothing; a changed word redraws its tile with the new banks.
TEST(AerofgtVideo, PrivateBitmapRedrawnOnlyForChangedWords) {
    aerofgt_video_reset_for_test();
    uint8_t poked = 0;
    bool kept = false, redrawn = false;
    bool banks = false;
    auto pixel = [] { return aerofgt_bg1_bitmap ? aerofgt_bg1_bitmap->line[0][0] : uint8_t(0); };
    const vt::RunResult r = run("pspikes", regions("pspikes"), 5, false,
                                vt::at_frames({{2,
                                                [&] {
                                                    poked = uint8_t(pixel() ^ 0x55);
                                                    aerofgt_bg1_bitmap->line[0][0] = poked;
                                                    aerofgt_bg1_ram_w(0, 0x0000);
                                                    pspikes_gfxbank_w(0, 0x35);
                                                }},
                                               {3,
                                                [&] {
                                                    kept = pixel() == poked;
                                                    banks = aerofgt_gfxbank[0] == 6 && aerofgt_gfxbank[1] == 7 &&
                                                            aerofgt_gfxbank[2] == 10 && aerofgt_gfxbank[3] == 11;
                                                    aerofgt_bg1_ram_w(0, 0x0001);
                                                }},
                                               {4, [&] { redrawn = pixel() != poked; }}}));
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_EQ(r.depth, 8);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(banks);
    EXPECT_TRUE(redrawn);
}

// List 0's first-entry word (200) is past its list: nothing of list 0;
// list 1 draws from set 2. The command written to the low byte latches 0.
TEST(AerofgtVideo, TurboForceListsAndLowByteCommand) {
    aerofgt_video_reset_for_test();
    aerofgt_reset_for_test();
    const vt::RunResult r = run("turbofrc", regions("turbofrc"), 3);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(155, 105), rgb_of(SPRITE2_PEN5));
    EXPECT_EQ(r.rgb(105, 65), rgb_of(LAYER1_PEN1));
    EXPECT_EQ(r.ram(1, LATCH_COPY), 0);
}

// The bank writes of the three layouts, without a machine: the bytes each
// sets (a masked write keeps the other byte).
TEST(AerofgtVideo, BankWrites) {
    aerofgt_video_reset_for_test();
    turbofrc_gfxbank_w(0, 0x4321);
    turbofrc_gfxbank_w(2, 0x00FF0A00);  // high byte only
    const uint8_t turbo[8] = {1, 2, 3, 4, 0, 0, 0xA, 0};
    for (int i = 0; i < 8; i++) EXPECT_EQ(aerofgt_gfxbank[i], turbo[i]) << i;
    aerofgt_video_reset_for_test();
    aerofgt_gfxbank_w(2, 0x0506);
    aerofgt_gfxbank_w(6, 0xFF000007);  // low byte only
    const uint8_t aero[8] = {0, 0, 5, 6, 0, 0, 0, 7};
    for (int i = 0; i < 8; i++) EXPECT_EQ(aerofgt_gfxbank[i], aero[i]) << i;
    pspikes_palette_bank_w(0, 0x1F);
    EXPECT_EQ(aerofgt_sprite_palette_bank, 3);
    EXPECT_EQ(aerofgt_char_palette_bank, 7);
    aerofgt_video_reset_for_test();
}

double rms(const std::vector<int16_t>& pcm) {
    double sum = 0;
    size_t n = 0;
    for (size_t i = pcm.size() / 2; i < pcm.size(); i++, n++) sum += double(pcm[i]) * pcm[i];
    return n ? std::sqrt(sum / double(n)) : 0.0;
}

// The FM tone and the ADPCM-A sample, each alone, are heard (the program
// pans both to the two sides; the device mixes them into one stream), and
// the chip's FM output is routed to the left and the right stream.
TEST(AerofgtSound, FmToneAndAdpcmASample) {
    for (int sounds : {0, 1, 2}) {
        SCOPED_TRACE(sounds);
        vt::RunOptions ro;
        ro.frames = 10;
        ro.capture_memory = false;
        const vt::RunResult r = vt::run_game("aerofgt", regions("aerofgt", aerofgt_main(false), sounds), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        ASSERT_GT(r.pcm.size(), 1000u);
        if (sounds)
            EXPECT_GT(rms(r.pcm), 300.0);
        else
            EXPECT_LT(rms(r.pcm), 30.0) << "a silent program is silent";
    }
    const auto* ym = static_cast<const YM2610Config*>(machine_aerofgt.sound[0].sound_interface);
    ASSERT_NE(ym, nullptr);
    EXPECT_EQ((ym->fm_level_pair[0] >> 8) & 0xFF, MIXER_PAN_LEFT);
    EXPECT_EQ((ym->fm_level_pair[0] >> 24) & 0xFF, MIXER_PAN_RIGHT);
    EXPECT_NE(machine_aerofgt.sound_attributes & SOUND_STEREO, 0u);
}

}  // namespace
