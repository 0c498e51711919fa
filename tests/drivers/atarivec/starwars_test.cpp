// The Star Wars boards run whole on the headless device: the math
// processor's microcode, the divider, the random register, the banked ROM,
// IN1's computed bits, the stick converter, the non-volatile RAM file, the
// sound board's I/O chip, mailboxes and speech, the recorded point list and
// a golden picture, the input lists and every entry's start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/driver.h"
#include "drivers/starwars.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m6809_emitter.h"
#include "support/starwars_scenes.h"
#include "support/temp_root.h"
#include "vector_fixture.h"

namespace starwars_test {

namespace {

using vt::RunOptions;
using vt::RunResult;
using vt::step_copy;
using vt::step_write;

// Resets the board before each test; tests that start several games repeat the reset inside their
// loops. Results come back by two ways: bytes that the emitted 6809 programs store in the captured
// RAM, and the driver's own state through starwars_math_state() and starwars_sound_board().
class StarwarsBoard : public ::testing::Test {
protected:
    void SetUp() override { vec::reset_board_state(); }
};

// The windows are the main CPU's result bytes at 0x4800, the first 32 words of math RAM at 0x5000
// and the sound CPU's RAM at 0x2000. A MathCase can therefore only check words 0 to 31.
RunOptions memory_of(int frames) {
    RunOptions o;
    o.frames = frames;
    o.capture_ranges = {{0, 0x4800, 0x483F}, {0, 0x5000, 0x503F}, {1, 0x2000, 0x203F}};
    return o;
}

// A math RAM word, big-endian, as two steps.
void put_word(std::vector<vt::M6809Step>& steps, int n, uint16_t w) {
    // Word 5 with 0x1234 becomes 0x12 at 0x500A and 0x34 at 0x500B.
    steps.push_back(step_write(uint16_t(0x5000 + 2 * n), uint8_t(w >> 8)));
    steps.push_back(step_write(uint16_t(0x5001 + 2 * n), uint8_t(w)));
}

// One microprogram with the state it must leave. The fields from steps on are expected results,
// and acc is compared only when words is not empty, so the 0 in the last two cases is a filler.
struct MathCase {
    const char* name;
    // Each entry gives the step's address, its operation bits, the low address bits of its operand
    // and whether that address is direct (true) or built from BIC (false).
    std::vector<vt::StarwarsMicro> code;
    uint8_t bic, start;  // BIC low byte; the byte written to start (MPA = start << 2)
    // mpa_after is one past the last step run, with the wrap inside the page applied: a stop at
    // 0x203 leaves 0x204.
    int steps, mpa_after;
    std::vector<std::pair<int, uint16_t>> words;  // math RAM words after the run
    int16_t acc;
};

TEST_F(StarwarsBoard, MathProcessorMicrocode) {
    // In the product case BIC 1 and low bits 2 give word 1 * 4 + 2 = 6, and the store with BIC 2
    // goes to 2 * 4 + 3 = 11. Words 1 and 0 differ by 0x2000; times word 6, also 0x2000, and
    // shifted right by 14 that is 0x1000. The wrap case starts at 0xBF << 2 = 0x2FC, so it runs
    // four empty steps up to 0x2FF and the stop at 0x200, five in all. Without a stop, 100000 &
    // 0xFF = 0xA0 leaves 0x3A0.
    const MathCase cases[] = {
        // Load and store in one step leave the word as it was.
        {"load and store", {{0x100, 0x03, 5, true}, {0x101, 0x04, 0, true}}, 0, 0x40, 2, 0x102, {{5, 0x1234}}, 0x1234},
        // RA, RB, then bits 3, 4 and 5 together: the product term alone, at
        // the address BIC gave before its increment; the store uses BIC + 1.
        {"product and BIC",
         {{0x200, 0x40, 0, true}, {0x201, 0x80, 1, true}, {0x202, 0x38, 2, false}, {0x203, 0x06, 3, false}},
         1, 0x80, 4, 0x204, {{11, 0x1000}}, 0x1000},
        // From 0x2FF the next step is 0x200 of the same page.
        {"page wrap", {{0x200, 0x04, 0, true}}, 0, 0xBF, 5, 0x201, {}, 0},
        // No stop bit: 100,000 steps.
        {"no stop", {}, 0, 0xC0, 100000, 0x300 | (100000 & 0xFF), {}, 0},
    };
    for (const MathCase& c : cases) {
        SCOPED_TRACE(c.name);
        vec::reset_board_state();
        vt::M6809BoardScene s = vt::starwars_main_scene();
        // Words 0, 1, 5 and 6 are the operands the cases read; word 11, where the product is
        // stored, is left unwritten here.
        put_word(s.steps, 0, 0x1000);
        put_word(s.steps, 1, 0x3000);
        put_word(s.steps, 5, 0x1234);
        put_word(s.steps, 6, 0x2000);
        s.steps.push_back(step_write(0x4701, 0x00));
        s.steps.push_back(step_write(0x4702, c.bic));
        // This write starts the math processor, so the operands and both BIC bytes have to be in
        // place before it.
        s.steps.push_back(step_write(0x4700, c.start));
        StarwarsMath after{};
        RunOptions o = memory_of(2);
        // Keeps the state seen at the last frame, by which time the start has been written and the
        // program has run.
        o.on_frame = [&] { after = starwars_math_state(); };
        const RunResult r = vt::run_game("starwars", vt::starwars_images("starwars", s, vt::starwars_sound_scene(),
                                                                          vt::starwars_proms(c.code)), o);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(after.steps, c.steps);
        EXPECT_EQ(after.mpa, c.mpa_after);
        // The math RAM is big-endian: the even address holds the high byte.
        for (const auto& [n, w] : c.words) EXPECT_EQ(r.ram(0, 0x5000 + 2 * n) << 8 | r.ram(0, 0x5001 + 2 * n), w) << n;
        if (!c.words.empty()) {
            EXPECT_EQ(after.acc, c.acc);
        }
    }
}

TEST_F(StarwarsBoard, DividerAndRandomRegister) {
    vt::M6809BoardScene s = vt::starwars_main_scene();
    // The dividend goes to 0x4706 and 0x4707, the divisor to 0x4704 and 0x4705, and the write to
    // 0x4705 starts the division, so it comes last. The second division changes only the
    // dividend's high byte and writes 0x4705 again: 0x8000 / 0x4000 is 2.0, which 2.14 cannot hold
    // as a positive number, so the result is held at 0x7FFF.
    s.steps.insert(s.steps.end(), {step_write(0x4706, 0x40), step_write(0x4707, 0x00), step_write(0x4704, 0x40),
                                   step_write(0x4705, 0x00), step_copy(0x4700, 0x4820), step_copy(0x4701, 0x4821),
                                   step_write(0x4706, 0x80), step_write(0x4705, 0x00), step_copy(0x4700, 0x4822),
                                   step_copy(0x4701, 0x4823), step_copy(0x4703, 0x4824), step_write(0x4685, 0),
                                   step_copy(0x4703, 0x4825), step_copy(0x4703, 0x4826), step_copy(0x4703, 0x4827)});
    const RunResult r = vt::run_game("starwars", vt::starwars_images("starwars", s, vt::starwars_sound_scene()),
                                     memory_of(2));
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.ram(0, 0x4820) << 8 | r.ram(0, 0x4821), 0x4000) << "1.0 in 2.14";
    EXPECT_EQ(r.ram(0, 0x4822) << 8 | r.ram(0, 0x4823), 0x7FFF) << "twice the divisor";
    // The write to 0x4685 restarts the random register, so the three reads after it have fixed
    // values. The read into 0x4824 came before the restart and is not checked.
    EXPECT_EQ(r.ram(0, 0x4825), 0x66);
    EXPECT_EQ(r.ram(0, 0x4826), 0xC8);
    EXPECT_EQ(r.ram(0, 0x4827), 0x2E);
}

// Code at `at` in the region image: LDA #value; STA to; RTS.
void put_stub(vt::RegionImages& images, uint32_t at, uint8_t value, uint16_t to) {
    // The 6809 takes the STA address high byte first. The stub ends in RTS, so it can only be
    // reached by a JSR.
    const uint8_t code[] = {0x86, value, 0xB7, uint8_t(to >> 8), uint8_t(to), 0x39};
    std::copy(std::begin(code), std::end(code), images[0x81].begin() + at);
}

// Calls the same addresses with bank bit 7 clear and set. Each stub stores its own value at its
// own address, so a wrong half leaves an expected byte unwritten instead of hiding behind another
// result.
TEST_F(StarwarsBoard, BankBitSevenMapsTheHighHalvesAndTheCpuRunsFromThem) {
    for (const char* game : {"starwars", "esb"}) {
        SCOPED_TRACE(game);
        vec::reset_board_state();
        vt::M6809BoardScene s = vt::starwars_main_scene();
        const bool esb = std::string(game) == "esb";
        // These calls are emitted into the scene's own program. The bank goes back to 0 before the
        // rest of it runs.
        s.setup = [&](vt::M6809Emitter& e) {
            e.extended(0xBD, 0x6000);  // JSR $6000
            if (esb) e.extended(0xBD, 0xA000);
            e.lda_imm(0x80);
            e.sta_ext(0x4684);
            e.extended(0xBD, 0x6000);
            if (esb) e.extended(0xBD, 0xA000);
            e.lda_imm(0x00);
            e.sta_ext(0x4684);
            e.extended(0xBD, 0x6000);
        };
        vt::RegionImages images = vt::starwars_images(game, s, vt::starwars_sound_scene());
        // The low half of 0x6000 is the image at the same address; its high half comes from
        // 0x10000.
        put_stub(images, 0x6000, 0x11, 0x4820);
        put_stub(images, 0x10000, 0x22, 0x4821);
        if (esb) {
            put_stub(images, 0xA000, 0x33, 0x4823);
            // The program runs on in the high half of bank 2.
            std::copy(images[0x81].begin() + 0xE000, images[0x81].begin() + 0x10000, images[0x81].begin() + 0x20000);
            // In esb the window from 0xA000 up switches too, and the running program lies in it.
            // 0xE000 is 0x4000 past 0xA000, so its high half is at 0x1C000 + 0x4000 = 0x20000;
            // without the copy above, the instruction after the bank write would come from other
            // bytes.
            put_stub(images, 0x1C000, 0x44, 0x4824);
        }
        const RunResult r = vt::run_game(game, images, memory_of(2));
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.ram(0, 0x4820), 0x11);
        EXPECT_EQ(r.ram(0, 0x4821), 0x22) << "bank 1 from 0x10000";
        if (esb) {
            EXPECT_EQ(r.ram(0, 0x4823), 0x33);
            EXPECT_EQ(r.ram(0, 0x4824), 0x44) << "bank 2 from 0x1C000";
        }
    }
}

// Bit 7 of 0x4320 depends on where the reading instruction stands. The same load is run from
// 0xF975 and 0xF900, and only the first may see the bit set.
TEST_F(StarwarsBoard, In1BitSevenAtItsProgramCountersAndTheStickChannels) {
    vt::M6809BoardScene s = vt::starwars_main_scene();
    s.setup = [](vt::M6809Emitter& e) {
        e.extended(0xBD, 0xF975);
        e.extended(0xBD, 0xF900);
        for (uint16_t ch = 0; ch < 3; ch++) {
            // The address picks the channel and the write starts the conversion, so whatever is in
            // A will do. The result is then read at 0x4380.
            e.sta_ext(uint16_t(0x46C0 + ch));
            e.lda_ext(0x4380);
            e.sta_ext(uint16_t(0x4830 + ch));
        }
    };
    vt::RegionImages images = vt::starwars_images("starwars", s, vt::starwars_sound_scene());
    // LDA $4320; STA ...; RTS at the two places: the first read happens with
    // the program counter at 0xF978, past the instruction's bytes.
    for (const auto& [at, to] : {std::pair<uint32_t, uint16_t>{0xF975, 0x4828}, {0xF900, 0x4829}}) {
        // LDA extended is three bytes long, so the program counter is 0xF978 for the first stub
        // and 0xF903 for the second. Moving a stub changes what it reads.
        const uint8_t code[] = {0xB6, 0x43, 0x20, 0xB7, uint8_t(to >> 8), uint8_t(to), 0x39};
        std::copy(std::begin(code), std::end(code), images[0x81].begin() + at);
    }
    RunOptions o = memory_of(2);
    // Each entry is a port, a mask and a value. Ports 4 and 5 feed stick channels 0 and 1 with
    // different patterns, so swapped channels would show.
    o.dips = {{1, 0x30, 0x30}, {4, 0xFF, 0x3C}, {5, 0xFF, 0xC3}};
    const RunResult r = vt::run_game("starwars", images, o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.ram(0, 0x4828) & 0x80, 0x80) << "read at PC 0xF978";
    EXPECT_EQ(r.ram(0, 0x4829) & 0x80, 0x00);
    EXPECT_EQ(r.ram(0, 0x4830), 0x3C);
    EXPECT_EQ(r.ram(0, 0x4831), 0xC3);
    EXPECT_EQ(r.ram(0, 0x4832), 0x00) << "channel 2";
}

TEST_F(StarwarsBoard, NonVolatileRamRoundTripsAndAShortFileIsIgnored) {
    // 256 is the full size and is loaded; a file one byte short is ignored and the RAM reads 0x00.
    for (const int length : {256, 255}) {
        SCOPED_TRACE(length);
        vec::reset_board_state();
        const vt::TempRoot root;
        const auto host = root.nvram_folder();
        std::filesystem::create_directories(host);
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the game starts.
        std::ofstream(host / "starwars.nv", std::ios::binary) << std::string(size_t(length), '\x5C');
        vt::M6809BoardScene s = vt::starwars_main_scene();
        s.steps.insert(s.steps.end(), {step_copy(0x4500, 0x4820), step_copy(0x45FF, 0x4821), step_write(0x4510, 0x99)});
        RunOptions o = memory_of(2);
        o.root = root.string();
        o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\starwars.nv";
        const RunResult r = vt::run_game("starwars", vt::starwars_images("starwars", s, vt::starwars_sound_scene()), o);
        ASSERT_EQ(r.result, 0) << r.output;
        const uint8_t want = length == 256 ? 0x5C : 0x00;
        EXPECT_EQ(r.ram(0, 0x4820), want);
        EXPECT_EQ(r.ram(0, 0x4821), want);
        // A full 256 bytes are saved even after the short file, with the new byte at 0x4510 -
        // 0x4500 = 0x10.
        ASSERT_EQ(r.fetched.size(), 256u);
        EXPECT_EQ(r.fetched[0x10], 0x99);
        EXPECT_EQ(r.fetched[0xFF], want);
    }
}

// The sound CPU never reads the command here, so its flag in bit 7 of port A stays up and shows
// whether port writes disturb it.
TEST_F(StarwarsBoard, SoundBoardPortAStrobeFlagsAndMailboxes) {
    vt::M6809BoardScene main = vt::starwars_main_scene(), sound = vt::starwars_sound_scene();
    // The command goes while the interrupt enable is still 0.
    main.steps.push_back(step_write(0x4400, 0x42));
    sound.enable_interrupts = true;
    // Bit 0 of port A is the speech strobe: 0, 1, 0 sends the 0x60 held in port B once. The later
    // 0xFE leaves bit 0 at 0, so it makes no new strobe, and its other bits lie outside the
    // direction mask.
    sound.steps = {step_write(0x1081, 0x01),  // port A direction: bit 0 only
                   step_write(0x1082, 0x60),  // port B
                   step_write(0x1080, 0x00), step_write(0x1080, 0x01), step_write(0x1080, 0x00),
                   step_write(0x1080, 0xFE),  // bits outside the direction are kept
                   step_copy(0x1080, 0x2020),
                   step_write(0x109F, 0x00)};  // a timer of 0: an IRQ at once
    // The results land at 0x2008 and 0x2009. The first read returns the timer flag 0x80 and clears
    // it, so the second returns 0.
    sound.reads = {0x1085, 0x1085};          // the flags, then again
    const RunResult r = vt::run_game("starwars", vt::starwars_images("starwars", main, sound), memory_of(3));
    ASSERT_EQ(r.result, 0) << r.output;
    const StarwarsSoundBoard b = starwars_sound_board();
    EXPECT_EQ(b.speech_bytes, 1) << "only the 1 -> 0 strobe sends";
    EXPECT_EQ(r.ram(1, 0x2020) & 0x14, 0x10) << "bit 4 always, bit 2 clear while the speech chip is ready";
    EXPECT_EQ(r.ram(1, 0x2020) & 0x80, 0x80) << "the command flag kept through the port write";
    EXPECT_EQ(b.command, 0x42);
    // The sound scene's IRQ count is big-endian, unlike the 6502 scenes'.
    EXPECT_EQ(r.ram(1, 0x2000) << 8 | r.ram(1, 0x2001), 1) << "one IRQ: the timer's, not the command's";
    EXPECT_EQ(r.ram(1, 0x2008), 0x80);
    EXPECT_EQ(r.ram(1, 0x2009), 0x00) << "the flag reads once";
}

TEST_F(StarwarsBoard, CommandAndReplyThroughTheMailboxes) {
    vt::M6809BoardScene main = vt::starwars_main_scene(), sound = vt::starwars_sound_scene();
    // Enables the interrupt on a command. The IRQ steps then take the command from 0x0800 and
    // answer through 0x0000.
    sound.steps = {step_write(0x1087, 0x01)};  // commands interrupt
    sound.irq_steps = {step_copy(0x0800, 0x2020), step_write(0x0000, 0xA7)};
    // Wait for the sound CPU to start, command, wait for the reply, read it.
    main.setup = [](vt::M6809Emitter& e) {
        // Counts X down from 0x2000, which is 8192 passes. LEAX sets the zero flag on X, so the
        // BNE ends the loop at 0. Each wait has a label of its own for its branch.
        auto wait = [&](const char* name) {
            e.ldx_imm(0x2000);
            e.label(name);
            e.byte(0x30);  // LEAX -1,X
            e.byte(0x1F);
            e.bne(name);
        };
        wait("wait1");
        e.lda_imm(0x42);
        e.sta_ext(0x4400);
        wait("wait2");
        // The order matters: the flags are read while the reply waits, then the reply, which
        // clears its flag, then the flags again.
        for (const auto& [from, to] :
             {std::pair<uint16_t, uint16_t>{0x4401, 0x4820}, {0x4400, 0x4821}, {0x4401, 0x4822}}) {
            e.lda_ext(from);
            e.sta_ext(to);
        }
    };
    const RunResult r = vt::run_game("starwars", vt::starwars_images("starwars", main, sound), memory_of(4));
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.ram(1, 0x2020), 0x42);
    // The whole byte is compared, so bit 7 must be clear as well: the sound CPU has already taken
    // the command.
    EXPECT_EQ(r.ram(0, 0x4820), 0x40) << "a reply waits";
    EXPECT_EQ(r.ram(0, 0x4821), 0xA7);
    EXPECT_EQ(r.ram(0, 0x4822), 0x00) << "taken";
    EXPECT_EQ(starwars_sound_board().reply, 0x00);
    // Bits 7 and 6 of port A are the command and reply flags; both are down once each side has
    // read.
    EXPECT_EQ(starwars_sound_board().port_a & 0xC0, 0x00);
}

// Runs the same board with and without a phrase. The silent run is the control that ties the sound
// in the first one to the speech chip.
TEST_F(StarwarsBoard, SpeechReachesThePcmBesideFourIdlePokeys) {
    for (const bool speak : {true, false}) {
        SCOPED_TRACE(speak);
        vec::reset_board_state();
        vt::M6809BoardScene sound = vt::starwars_sound_scene();
        sound.steps = {step_write(0x1081, 0x01)};
        if (speak) {
            const uint8_t bytes[] = {0x60, 0xA5, 0x5A, 0xC3, 0x3C, 0x96, 0x69, 0xA5,
                                     0x5A, 0xC3, 0x3C, 0x96, 0x69, 0xA5, 0x5A, 0x33};
            // Each byte has to be in port B before the strobe goes 1 then 0, because the falling
            // edge sends it.
            for (uint8_t b : bytes)
                sound.steps.insert(sound.steps.end(),
                                   {step_write(0x1082, b), step_write(0x1080, 0x01), step_write(0x1080, 0x00)});
        }
        sound.steps.push_back(step_copy(0x1080, 0x2020));  // port A right after the phrase
        RunOptions o = memory_of(8);
        const RunResult r =
            vt::run_game("starwars", vt::starwars_images("starwars", vt::starwars_main_scene(), sound), o);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.ram(1, 0x2020) & 0x04, speak ? 0x04 : 0x00) << "bit 2 while the speech chip is busy";
        // Also guards the next line: on an empty buffer minmax_element returns end iterators,
        // which must not be dereferenced.
        ASSERT_FALSE(r.pcm.empty());
        const auto [lo, hi] = std::minmax_element(r.pcm.begin(), r.pcm.end());
        if (speak)
            EXPECT_GT(*hi - *lo, 500);
        else
            EXPECT_EQ(*hi - *lo, 0) << "idle POKEYs add nothing";
    }
}

TEST_F(StarwarsBoard, PointListIsGolden) {
    RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    std::string text;
    // Overwritten at each frame, so the golden file is compared with the last frame's list.
    o.on_frame = [&] { text = vec::point_list_text(); };
    const RunResult r = vt::run_game("starwars", vt::starwars_default_images("starwars"), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(vec::compare_text_with_golden(text, std::string(VORN_FIXTURE_DIR) + "/starwars_points.txt"), "");
}

TEST_F(StarwarsBoard, GoldenPicture) {
    RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    o.png_device_path = "\\starwars_golden.png";
    const RunResult r = vt::run_game("starwars", vt::starwars_default_images("starwars"), o);
    // A run without a picture stops here with its output, before the compare.
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/starwars_golden.png"), "");
}

TEST_F(StarwarsBoard, InputListsAndEveryEntryStarts) {
    EXPECT_EQ(vt::input_list_problem(input_ports_starwars), "");
    EXPECT_EQ(vt::input_list_problem(input_ports_esb), "");
    // The board is reset for each name, so no entry starts on the state the one before it left.
    for (const char* name : {"starwars", "starwar1", "esb"}) {
        SCOPED_TRACE(name);
        vec::reset_board_state();
        RunOptions o;
        o.frames = 2;
        o.capture_memory = false;
        const RunResult r = vt::run_game(name, vt::starwars_default_images(name), o);
        EXPECT_EQ(r.result, 0) << r.output;
        EXPECT_GE(r.frames_run, 2);
    }
}

}  // namespace

}  // namespace starwars_test
