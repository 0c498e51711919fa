// The JSA sound board's speech variant in a whole machine: a 68000 sends a
// command that the JSA 6502 answers through the link, and the YM2151 and
// POKEY tones it starts reach the PCM.
#include <gtest/gtest.h>

#include <vector>

#include "core/driver.h"
#include "support/atarijsa_scenes.h"
#include "support/board_harness.h"

namespace {

// Runs small sound programs on three test-only machines and judges them by the captured PCM and
// one result word in main CPU memory. The fixture swaps in a game list holding those machines, and
// run() switches the speech board's sound sources one at a time. A run with all of them off gives
// the noise floor for the others.
class JsaMachine : public ::testing::Test {
protected:
    std::vector<const GameEntry*> list = vt::program_list_with({&vt::t_jsaspch, &vt::t_jsaadpcm, &vt::t_jsadual});
    // The global points into the fixture's vector, so TearDown must restore it before that vector
    // is destroyed.
    void SetUp() override { game_list = list.data(); }
    void TearDown() override { game_list = program_game_list; }

    vt::RunResult run(bool ym, bool pokey, bool speech = false) {
        vt::RunOptions o;
        o.frames = 12;
        o.capture_ranges = {{0, vt::JSA_RESULT_WORD, vt::JSA_RESULT_WORD + 1}};
        vt::RunResult r = vt::run_game("t_jsaspch", vt::atarijsa_speech_images(ym, pokey, speech), o);
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

TEST_F(JsaMachine, TheCommandIsAnsweredAndEachChipReachesThePcm) {
    const vt::RunResult quiet = run(false, false);
    EXPECT_EQ(quiet.word(0, vt::JSA_RESULT_WORD), 0xFF00 | vt::JSA_COMMAND) << "the 6502's answer";
    // Each tone must exceed this level by 100, so a constant hum cannot pass as a working chip.
    const double silence = vt::rms(vt::ac_part(quiet.pcm, quiet.pcm.size() / 2));
    const vt::RunResult ym = run(true, false);
    const vt::RunResult pokey = run(false, true);
    EXPECT_GT(vt::rms(vt::ac_part(ym.pcm, ym.pcm.size() / 2)), silence + 100);
    EXPECT_GT(vt::rms(vt::ac_part(pokey.pcm, pokey.pcm.size() / 2)), silence + 100);
    const vt::RunResult speech = run(false, false, true);
    EXPECT_GT(vt::rms(vt::ac_part(speech.pcm, 0)), silence + 20);
}

TEST_F(JsaMachine, AdpcmVariantPlaysTheOkiSample) {
    vt::RunOptions o;
    o.frames = 8;
    vt::RunResult r = vt::run_game("t_jsaadpcm", vt::atarijsa_adpcm_images(), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_GT(vt::rms(vt::ac_part(r.pcm, 0)), 100.0);
}

TEST_F(JsaMachine, DualAdpcmVariantPlaysOnTheSecondOki) {
    vt::RunOptions o;
    o.frames = 8;
    vt::RunResult r = vt::run_game("t_jsadual", vt::atarijsa_adpcm_images(1), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_GT(vt::rms(vt::ac_part(r.pcm, 0)), 100.0);
}

}  // namespace
