// Sega G80 raster boards: the character layer (re-decoding after a RAM
// write, colours only while colour writes are enabled, flip), Monster Bash's
// tiles under the characters, the background ports, the interrupts and
// inputs, the sample ports and speech queue, Monster Bash's sound board
// with its N7751, Sindbad Mystery's sound Z80, the input lists, every entry,
// and a golden picture.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "boardlogic/segar.h"
#include "boardsound/segar.h"
#include "boardvideo/segar.h"
#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/samples.h"
#include "drivers/segar.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/mcs48_emitter.h"
#include "support/sega_scenes.h"
#include "support/z80_board_scene.h"
#include "support/z80_emitter.h"

namespace segar_test {

namespace {

using namespace vt;

std::vector<std::pair<int, int>> started;  // (channel, sample)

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

// Character 1 (and 0x11, the same shape in colour code 1): row 0 pen 1, row 1
// pen 2 in x 0-3, row 2 pen 3 at x 0, row 7 pen 1 at x 7.
void add_characters(SegaScene& s) {
    const std::vector<uint8_t> low = {0xFF, 0x00, 0x80, 0, 0, 0, 0, 0x01}, high = {0x00, 0xF0, 0x80, 0, 0, 0, 0, 0};
    s.blocks.push_back({0xE808, low});
    s.blocks.push_back({0xF808, high});
    s.blocks.push_back({0xE888, low});
    s.blocks.push_back({0xF888, high});
}

uint16_t cell(int column, int row) { return static_cast<uint16_t>(0xE000 + row * 32 + column); }

RunResult run(const char* name, const SegaScene& s, int frames = 6, const std::function<void(RegionImages&)>& more = {},
              RunOptions ro = {}) {
    segar_sound_reset();
    started.clear();
    ro.frames = frames;
    RegionImages images = sega_images(game(name), s);
    if (more) more(images);
    RunResult r = run_game(name, images, ro);
    sample_start_observer = nullptr;
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Calls `step` once, at frame 3, in a run of `name`.
void at_frame_3(const char* name, const std::function<void()>& step) {
    segar_sound_reset();
    started.clear();
    RunOptions ro;
    ro.frames = 5;
    bool done = false;
    ro.on_frame = [&] {
        if (done || current_frame_number() < 3) return;
        done = true;
        step();
    };
    RunResult r = run_game(name, sega_images(game(name), {}), ro);
    sample_start_observer = nullptr;
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_TRUE(done);
}

constexpr uint32_t RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF;

TEST(SegarVideo, CharactersColoursAndFlip) {
    for (bool flip : {false, true}) {
        SegaScene s;
        add_characters(s);
        s.blocks.push_back({cell(3, 2), {1}});
        s.blocks.push_back({cell(10, 4), {0x11}});
        s.blocks.push_back({0xF005, {0x07}});  // colour writes still disabled: no effect
        s.port_writes = {{0xBF, static_cast<uint8_t>(0x06 | flip)}};
        s.late_frame = 2;
        s.late_pokes = {{0xF000, 0x00}, {0xF001, 0x07}, {0xF002, 0x38}, {0xF003, 0xC0}};
        RunResult r = run("astrob", s);
        // Cell (3, 2) at (24, 16); flipped at (248 - 24, 216 - 16) with the character mirrored.
        auto at = [&](int cx, int cy) {
            return flip ? r.rgb(224 + 7 - cx, 200 + 7 - cy) : r.rgb(24 + cx, 16 + cy);
        };
        EXPECT_EQ(at(0, 0), RED) << flip;
        EXPECT_EQ(at(7, 0), RED) << flip;
        EXPECT_EQ(at(3, 1), GREEN) << flip;
        EXPECT_EQ(at(4, 1), 0u) << flip;  // pen 0 took colour 0
        EXPECT_EQ(at(0, 2), BLUE) << flip;
        EXPECT_EQ(at(7, 7), RED) << flip;
        // Colour code 1's pen 1 keeps its start colour 6 (0x00, 0x40, 0x40).
        EXPECT_EQ(flip ? r.rgb(168 + 7, 184 + 7) : r.rgb(80, 32), 0x004040u) << flip;
    }
}

TEST(SegarVideo, ChangedCharactersAreDecodedAgainOnlyWhenARefreshIsAsked) {
    for (uint8_t port : {uint8_t{0x06}, uint8_t{0x02}}) {
        SegaScene s;
        add_characters(s);
        s.blocks.push_back({cell(3, 2), {1}});
        s.port_writes = {{0xBF, 0x02}};
        s.late_frame = 3;
        s.late_pokes = {{0xE808, 0x0F}};
        s.late_port_writes = {{0xBF, port}};
        RunResult r = run("astrob", s);
        // Pen 1 of colour code 0 is colour 2 (0x00, 0x00, 0x40) from the start.
        EXPECT_EQ(r.rgb(24, 16), port & 0x04 ? 0u : 0x000040u) << int(port);
        EXPECT_EQ(r.rgb(28, 16), 0x000040u);
    }
}

// Monster Bash: a tile of pen 1 in colour code 2 under cells (5, 5) and
// (6, 5); character 1 on (6, 5); background colour 74 written red.
SegaScene monsterb_scene() {
    SegaScene s;
    add_characters(s);
    s.blocks.push_back({cell(6, 5), {1}});
    s.blocks.push_back({0xF049, {0x07}});
    s.port_writes = {{0xBC, 0x80}};
    return s;
}

void monsterb_tiles(RegionImages& images) {
    images[MEMREGION_USER1][5 * 32 + 5] = 0x21;
    images[MEMREGION_USER1][5 * 32 + 6] = 0x21;
    encode_gfx_set(images, game("monsterb"), 1, [](int code, int, int) { return code == 0x21 ? 1 : 0; });
}

TEST(SegarVideo, MonsterbTilesUnderTheCharacters) {
    RunResult r = run("monsterb", monsterb_scene(), 6, monsterb_tiles);
    EXPECT_EQ(r.rgb(40, 40), RED);
    EXPECT_EQ(r.rgb(47, 47), RED);
    EXPECT_EQ(r.rgb(48, 40), 0x000040u);  // character pen 1 over the tile
    EXPECT_EQ(r.rgb(52, 41), RED);        // character pen 0: the tile
    EXPECT_EQ(r.rgb(48, 41), 0x000080u);  // character pen 2 (colour 3)
    // Without the background the characters are opaque.
    SegaScene off = monsterb_scene();
    off.port_writes.clear();
    RunResult o = run("monsterb", off, 6, monsterb_tiles);
    EXPECT_EQ(o.rgb(40, 40), 0u);
    EXPECT_EQ(o.rgb(52, 41), 0u);
}

TEST(SegarVideo, GoldenPicture) {
    SegaScene s = monsterb_scene();
    std::vector<uint8_t> cells(0x380, 0);
    for (size_t i = 0; i < cells.size(); i++)
        if (i / 32 >= 14 && (i / 32) % 2 == 0 && (i % 32) > 1 && (i % 32) < 30) cells[i] = (i & 1) ? 0x01 : 0x11;
    s.blocks.push_back({0xE000, cells});
    std::vector<uint8_t> colours(64);
    for (int i = 0; i < 64; i++) colours[i] = static_cast<uint8_t>(i * 37 + 5);
    colours[0] = 0x00, colours[3] = 0x92;  // tile 0: black with grey borders
    s.blocks.push_back({0xF040, colours});
    s.port_writes = {{0xBF, 0x06}, {0xBC, 0x81}};
    s.late_frame = 2;
    s.late_pokes = {{0xF001, 0xC0}, {0xF002, 0x38}, {0xF003, 0x07}, {0xF005, 0x3F}, {0xF006, 0xC7}};
    RunOptions ro;
    ro.png_device_path = "\\segar_golden.png";
    RunResult r = run("monsterb", s, 6,
                      [](RegionImages& images) {
                          for (size_t i = 0; i < 12 * 32; i++) images[MEMREGION_USER1][i] = static_cast<uint8_t>(i * 7);
                          for (int set = 1; set <= 2; set++)
                              encode_gfx_set(images, game("monsterb"), set,
                                             [](int code, int x, int y) { return x == 0 || y == 0 ? 3 : code % 3; });
                      },
                      ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/segar_golden.png"), "");
}

TEST(SegarVideo, BackgroundPorts) {
    std::vector<SegarVideoState> got;
    at_frame_3("spaceod", [&] {
        for (int i = 0; i < 1023; i++) spaceod_scroll_step_w(0, 0);
        got.push_back(segar_video_state());
        spaceod_scroll_step_w(0, 0);
        spaceod_fill_w(0, 3);
        got.push_back(segar_video_state());
        spaceod_back_port_w(0, 0xC5);
        got.push_back(segar_video_state());
    });
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].scroll, 1023);
    EXPECT_EQ(got[1].scroll, 0);
    EXPECT_EQ(got[1].fill_enable, 1);
    EXPECT_EQ(got[1].fill_colour, 68);
    EXPECT_EQ(got[2].background_bank, 3);
    EXPECT_EQ(got[2].background_colour_set, 1);
    EXPECT_EQ(got[2].background_flip, 1);
    EXPECT_EQ(got[2].fill_enable, 0);

    // The fill port takes any byte; one past the palette's 129 colours is
    // drawn over the next frames without reading past the pens.
    at_frame_3("spaceod", [&] {
        spaceod_fill_w(0, 0x80);
        got.push_back(segar_video_state());
    });
    EXPECT_EQ(got.back().fill_colour, 0x80 + 65);

    got.clear();
    at_frame_3("pignewt", [&] {
        pignewt_back_color_w(0, 0xC7);  // latched AND 0x3F
        got.push_back(segar_video_state());
        pignewt_back_port_w(1, 0x82);  // 0xB9: enable, bank bits 0-1
        pignewt_back_port_w(3, 0x03);  // 0xBB: bank bits 2-3
        pignewt_back_port_w(4, 0x02);  // 0xBC: colour set
        got.push_back(segar_video_state());
        pignewt_back_port_w(1, 0x00);
        got.push_back(segar_video_state());
    });
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].background_colour_address, 0x07);
    EXPECT_EQ(got[1].background_enable, 1);
    EXPECT_EQ(got[1].background_bank, 0x0E);
    EXPECT_EQ(got[1].background_colour_set, 2);
    EXPECT_EQ(got[2].background_enable, 0);
    EXPECT_EQ(got[2].background_bank, 0x0C);
}

TEST(SegarBoard, InterruptsInputsAndUnmappedWrites) {
    SegaScene s;
    s.frame_reads = {0xF9, 0xFC};
    RunOptions ro;
    ro.keys = {{3, VK_START1, true}};
    RunResult r = run("astrob", s, 10, {}, ro);
    const int irqs = r.mem(s.ram) | r.mem(s.ram + 1) << 8;
    EXPECT_NEAR(irqs, r.frames_run, 1);
    EXPECT_EQ(r.mem(s.ram + 2), 0);
    // Start 1 held (bit 5 low); port 6 default 0 and port 7 0xCC give dip bits 0b0011 at 0xF9.
    EXPECT_EQ(r.mem(sega_frame_copy(s, 0)), 0xD3);
    EXPECT_EQ(r.mem(sega_frame_copy(s, 1)), 0x00);  // port 4

    std::vector<std::string> log;
    uint8_t kept = 1;
    at_frame_3("monsterb", [&] {
        errorlog_capture(true);
        errorlog_clear_captured();
        segar_write(0xD123, 0x5A);
        segar_write(0x0100, 0x5A);  // ROM: ignored
        log = errorlog_captured();
        errorlog_capture(false);
        kept = segar_mem[0x0100];
    });
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "unmapped write at D123:5A\n");
    EXPECT_EQ(kept, 0);
}

TEST(SegarSound, AstroBlasterPortsAndSpeechQueue) {
    std::vector<int> playing;
    int waiting_33 = -1, waiting_full = -1;
    std::vector<std::string> log;
    at_frame_3("astrob", [&] {
        astrob_speech_w(0, 5);  // no sample set: nothing
        waiting_33 = astrob_speech_waiting();
        install_samples(50);
        astrob_audio_ports_w(0, 0x5E);  // bits 0, 5, 7 clear: winvadr1 looped on channel 0
        playing.push_back(sample_playing(0));
        astrob_audio_ports_w(0, 0xDF);  // bit 0 inactive: stopped
        playing.push_back(sample_playing(0));
        astrob_audio_ports_w(1, 0xFE);  // pbullet on channel 6
        playing.push_back(sample_playing(6));
        astrob_audio_ports_w(0, 0xFF);  // bit 5 set: every channel stops
        playing.push_back(sample_playing(6));
        astrob_speech_w(0, 33);
        waiting_33 += astrob_speech_waiting();
        errorlog_capture(true);
        errorlog_clear_captured();
        for (int i = 1; i <= 11; i++) astrob_speech_w(0, static_cast<uint32_t>(i));
        log = errorlog_captured();
        errorlog_capture(false);
        waiting_full = astrob_speech_waiting();
        astrob_speech_update();
    });
    EXPECT_EQ(playing, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(waiting_33, 0);
    EXPECT_EQ(waiting_full, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"*** Speech queue overflow!\n"}));
    EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{0, 1}, {6, 10}, {11, 16}}));
}

TEST(SegarSound, SpaceOdysseyPortsStartOnlyTheirBits) {
    at_frame_3("spaceod", [&] {
        install_samples(11);
        spaceod_audio_ports_w(0, 0x7B);  // bits 2 and 7 clear
        spaceod_audio_ports_w(1, 0xBE);  // bits 0 and 6 clear
    });
    EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{1, 2}, {5, 3}, {6, 0}, {9, 5}}));
}

// Monster Bash's N7751: the interrupt routine raises the busy bit; the main
// loop reads speech ROM bytes 0 and 1 (bit 12 from expander port 7) into
// the DAC in turn, every 200 cycles.
std::vector<uint8_t> n7751_program(uint8_t port7, bool play) {
    using namespace mcs48;
    Mcs48Emitter e;
    e.jmp("start");
    e.org(3);
    e.jmp("isr");
    e.org(0x10);
    e.label("start");
    e.op(EN_I);
    e.mov_a(0);
    e.op(0x3D), e.op(0x3E);  // MOVD P5,A; MOVD P6,A
    e.mov_a(port7);
    e.op(0x3F);  // MOVD P7,A
    e.label("loop");
    if (play) {
        for (uint8_t a : {uint8_t{0}, uint8_t{1}}) {
            e.mov_a(a);
            e.op(0x3C);  // MOVD P4,A
            e.op(INS_A_BUS);
            e.outl_p1();
            e.mov_r(7, 95);
            e.label(a ? "wait1" : "wait0");
            e.djnz(7, a ? "wait1" : "wait0");
        }
    }
    e.jmp("loop");
    e.label("isr");
    e.mov_a(0x80);
    e.outl_p2();
    e.op(RETR);
    return e.image();
}

TEST(SegarSound, MonsterBashCommandInterruptsTheN7751OnlyWithBit3Clear) {
    SegaScene s;
    s.port_writes = {{0x0E, 0x08}};
    s.late_frame = 8;
    s.late_port_writes = {{0x0E, 0x00}};
    std::vector<uint32_t> busy;
    RunOptions ro;
    ro.on_frame = [&] {
        if (current_frame_number() == 7 || current_frame_number() == 11) busy.push_back(monsterb_audio_busy_r(0));
    };
    run("monsterb", s, 12, [](RegionImages& images) { images[MEMREGION_CPU2] = n7751_program(0x02, false); }, ro);
    EXPECT_EQ(busy, (std::vector<uint32_t>{0x00, 0x10}));
}

TEST(SegarSound, MonsterBashSpeechRomThroughTheDac) {
    double rms_low = 0, rms_high = 0, period = 0;
    uint32_t address = 0;
    for (uint8_t port7 : {uint8_t{0x02}, uint8_t{0x00}}) {
        RunOptions ro;
        ro.on_frame = [&] { address = monsterb_speech_address(); };
        RunResult r = run("monsterb", {}, 30,
                          [&](RegionImages& images) {
                              images[MEMREGION_CPU2] = n7751_program(port7, true);
                              images[MEMREGION_CPU2].resize(0x1000);
                              auto& rom = images[MEMREGION_SOUND1];
                              rom[0x0000] = 0xFF, rom[0x0001] = 0x00, rom[0x1000] = 0x80, rom[0x1001] = 0x80;
                          },
                          ro);
        const std::vector<int16_t> ac = ac_part(r.pcm, r.pcm.size() / 2);
        if (port7 == 0x02) {
            rms_low = rms(ac);
            period = mean_period(ac, 0, ac.size());
            EXPECT_EQ(address & 0x1000, 0u);
        } else {
            rms_high = rms(ac);
            EXPECT_EQ(address & 0x1000, 0x1000u);
        }
    }
    EXPECT_GT(rms_low, 1000.0);
    EXPECT_LT(rms_high, 50.0);
    // 402 cycles a period at 400,000 cycles a second.
    EXPECT_NEAR(period, 11025.0 / (400000.0 / 402), 0.5);
}

TEST(SegarSound, MonsterBashOrganNote) {
    double level[2] = {0, 0};
    for (int voices = 0; voices < 2; voices++) {
        SegaScene s;
        s.port_writes = {{0x0C, 0x19}};  // note 9, voices from PROM byte 1
        RunResult r = run("monsterb", s, 20, [&](RegionImages& images) {
            images[MEMREGION_CPU2] = n7751_program(0x02, false);
            images[MEMREGION_CPU2].resize(0x1000);
            images[MEMREGION_SOUND2][1] = voices ? 0xFC : 0x00;
        });
        level[voices] = rms(ac_part(r.pcm, r.pcm.size() / 4));
    }
    EXPECT_LT(level[0], 50.0);
    EXPECT_GT(level[1], 500.0);
}

// Sindbad Mystery's sound program: NMIs counted at 0x8000 with the latch
// copied to 0x8002; SN76496 chip 0 set to tone 0 period 0x100 at full
// volume, each byte written bit-reversed.
std::vector<uint8_t> sindbadm_sound_program() {
    auto rev = [](uint8_t b) {
        uint8_t r = 0;
        for (int i = 0; i < 8; i++)
            if (b & (1 << i)) r |= static_cast<uint8_t>(0x80 >> i);
        return r;
    };
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x8800);
    z.jp("main");
    z.org(0x38);
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(0x8000);
    z.inc_hl();
    z.ld_mem_hl(0x8000);
    z.ld_a_mem(0xE000);
    z.ld_mem_a(0x8002);
    z.pop_hl();
    z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(0x8000);
    for (uint8_t b : {uint8_t{0x80}, uint8_t{0x10}, uint8_t{0x90}}) {
        z.ld_a_n(rev(b));
        z.ld_mem_a(0xA000);
    }
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    std::vector<uint8_t> rom = z.image();
    rom.resize(0x2000);
    return rom;
}

TEST(SegarSound, SindbadMysteryCommandNmiAndReversedTone) {
    SegaScene s;
    s.port_writes = {{0x80, 0x5A}};
    RunResult r = run("sindbadm", s, 20, [](RegionImages& images) { images[MEMREGION_CPU2] = sindbadm_sound_program(); });
    EXPECT_EQ(cpu_word(r, 1, 0x8000), 1);
    EXPECT_EQ(r.cpu_mem(1, 0x8002), 0x5A);
    // 4 MHz / (32 x 256) = 488 Hz.
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), 11025.0 / (4000000.0 / 32 / 256), 0.5);
}

// The main program counts in a loop from the command write to its first
// interrupt: the command costs it 50 microseconds (about 8.5 turns of 18 cycles).
TEST(SegarSound, SindbadMysteryCommandPausesTheMainCpu) {
    int counts[2] = {0, 0};
    for (int command = 0; command < 2; command++) {
        const GameEntry* g = game("sindbadm");
        RegionImages images = blank_regions(g);
        Z80Emitter z(0);
        z.di();
        z.ld_sp_nn(0xCC00);
        z.jp("main");
        z.org(0x38);
        z.ld_mem_hl(0xC900);
        z.di();
        z.label("stop");
        z.halt();
        z.jr("stop");
        z.org(0x100);
        z.label("main");
        z.im(1);
        z.ld_hl_nn(0);
        z.ei();
        z.ld_a_n(1);
        z.out_n_a(command ? 0x80 : 0x42);
        z.label("loop");
        z.inc_hl();
        z.jr("loop");
        const std::vector<uint8_t> code = z.image();
        std::copy(code.begin(), code.end(), images[MEMREGION_CPU1].begin());
        images[MEMREGION_CPU2] = sindbadm_sound_program();
        RunOptions ro;
        ro.frames = 4;
        RunResult r = run_game("sindbadm", images, ro);
        EXPECT_EQ(r.result, 0) << r.output;
        counts[command] = cpu_word(r, 0, 0xC900);
    }
    EXPECT_GT(counts[0], 2000);
    EXPECT_GE(counts[0] - counts[1], 7);
    EXPECT_LE(counts[0] - counts[1], 10);
}

TEST(SegarBoard, InputListsAreSound) {
    for (const InputPortTemplate* list : {input_ports_astrob, input_ports_astrob1, input_ports_005,
                                          input_ports_monsterb, input_ports_spaceod, input_ports_pignewt,
                                          input_ports_pignewta, input_ports_sindbadm})
        EXPECT_EQ(input_list_problem(list), "");
}

TEST(SegarBoard, EveryEntryStarts) {
    for (const char* name : {"astrob", "astrob1", "005", "monsterb", "spaceod", "pignewt", "pignewta", "sindbadm"}) {
        SegaScene s;
        add_characters(s);
        s.blocks.push_back({cell(3, 2), {1}});
        RunOptions ro;
        ro.frames = 3;
        RunResult r = run_game(name, sega_images(game(name), s), ro);
        EXPECT_EQ(r.result, 0) << name << r.output;
        EXPECT_GE(r.frames_run, 3) << name;
    }
    EXPECT_NE(game("astrob1")->flags & GAME_BROKEN, 0u);
    EXPECT_NE(game("pignewt")->flags & GAME_SILENT, 0u);
}

}  // namespace

}  // namespace segar_test
