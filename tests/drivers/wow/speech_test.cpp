// Speech by samples on Gorf and Wizard of Wor, driven by the game program's
// phoneme reads of port 0x17: the word built from phoneme names, the
// dictionary entry it plays, the plural "S", "PA0" and "STOP", the word
// buffer's limit, and the status bit of port 0x12.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "boardsound/speech_phonemes.h"
#include "boardsound/wow.h"
#include "core/driver.h"
#include "core/samples.h"
#include "drivers/wow.h"
#include "support/astrocade_scenes.h"
#include "support/board_harness.h"

namespace {

using namespace vt;

std::vector<std::pair<int, int>>* started = nullptr;

uint8_t code_of(const char* name) {
    for (uint8_t c = 0; c < 64; c++)
        if (std::strcmp(speech_phoneme_names[c], name) == 0) return c;
    ADD_FAILURE() << "no phoneme " << name;
    return 0;
}

// Runs `game` with a program that sends the phonemes, then reads port 0x12;
// returns the (channel, sample) pairs started.
std::vector<std::pair<int, int>> speak(const char* game, const std::vector<const char*>& phonemes,
                                       RunResult* run = nullptr) {
    std::vector<std::pair<int, int>> seen;
    started = &seen;
    sample_start_observer = [](int32_t channel, int32_t sample) { started->push_back({channel, sample}); };
    wow_board_reset_for_test();
    AstrocadeScene s;
    for (const char* p : phonemes) s.steps.push_back({AstrocadeStep::PHONEME, 0x17, code_of(p)});
    s.steps.push_back({AstrocadeStep::IN, 0x12, 0});
    RunOptions ro;
    ro.frames = 3;
    RunResult r = run_game(game, astrocade_images(game_list[find_game(game)], s), ro);
    sample_start_observer = nullptr;
    started = nullptr;
    EXPECT_EQ(r.result, 0) << r.output;
    if (run) *run = r;
    return seen;
}

using Starts = std::vector<std::pair<int, int>>;

TEST(AstrocadeSpeech, AWordPlaysItsEntryWhenItsLastPhonemeArrives) {
    EXPECT_EQ(speak("gorf", {"A2", "AY"}), Starts{});
    EXPECT_EQ(speak("gorf", {"A2", "AY", "Y1"}), (Starts{{0, 0}}));
    EXPECT_EQ(speak("gorfpgm1", {"A2", "AY", "Y1"}), (Starts{{0, 0}}));
    // On wow "PA0" first drops the partial word, then matches entry 104.
    EXPECT_EQ(speak("wow", {"A2", "PA0"}), (Starts{{0, 104}}));
    // "STOP" drops the partial word: "A2" "AY" then "Y1" no longer spells one.
    EXPECT_EQ(speak("gorf", {"A2", "AY", "STOP", "Y1"}), Starts{});
}

TEST(AstrocadeSpeech, ALoneSAfterAPluralCapableWordPlaysThePlural) {
    const std::vector<const char*> gorphian = {"G", "DT", "O1", "R", "F", "Y", "A2", "N"};
    std::vector<const char*> plural = gorphian;
    plural.push_back("S");
    EXPECT_EQ(speak("gorf", plural), (Starts{{0, 40}, {0, 117}}));
    // Wizard of Wor's dictionary spells none of its plural-capable words.
    EXPECT_EQ(speak("wow", plural), Starts{});
    // Another phoneme first clears the plural position.
    std::vector<const char*> other = gorphian;
    other.push_back("PA0");
    other.push_back("S");
    EXPECT_EQ(speak("gorf", other), (Starts{{0, 40}, {0, 79}}));
    EXPECT_EQ(astrocade_plural_position, 0);
}

TEST(AstrocadeSpeech, UnmatchedPhonemesKeepTheWordUnder256Characters) {
    const std::vector<const char*> many(300, "EH3");
    EXPECT_EQ(speak("gorf", many), Starts{});
    EXPECT_LT(std::strlen(astrocade_speech_word), 256u);
    EXPECT_GT(std::strlen(astrocade_speech_word), 0u);
}

TEST(AstrocadeSpeech, Port12Bit7ReadsOneWithoutASampleSet) {
    // Port 2's other bits are its defaults (wow's button 2, bit 4, is active high).
    for (auto [game, rest] : {std::pair<const char*, int>{"gorf", 0x7F}, {"wow", 0x6F}}) {
        RunResult r;
        speak(game, {"PA1"}, &r);
        EXPECT_EQ(r.mem(0xD300), 0x80 | rest) << game;
    }
}

}  // namespace
