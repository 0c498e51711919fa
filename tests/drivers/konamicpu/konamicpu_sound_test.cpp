// The sound of the later Konami-CPU boards in the PCM: a YM2151 note at its
// pitch, the speech chips of The Main Event and '88 Games, and S.P.Y.'s
// YM3812 note.
#include <gtest/gtest.h>

#include "drivers/k88games.h"
#include "drivers/mainevt.h"
#include "drivers/spy.h"
#include "drivers/thunderx.h"
#include "konamicpu_test_util.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;
using namespace konamicpu_test;

using Writes = std::vector<std::pair<uint16_t, uint8_t>>;

// Key code 0x4A (A in octave 4) on one sine operator: 440 Hz.
Writes ym2151_a440(uint16_t at) {
    Writes w;
    // The chip takes a register number at one address and its data at the next, so each setting
    // becomes two writes in this order.
    auto put = [&](uint8_t reg, uint8_t data) {
        w.push_back({at, reg});
        w.push_back({static_cast<uint16_t>(at + 1), data});
    };
    // Both outputs on, no feedback, and connection 7, in which all four operators go straight to
    // the output. Three of them are then silenced, which leaves a plain sine.
    put(0x20, 0xC7);
    put(0x28, 0x4A);
    put(0x30, 0x00);
    // The four operators of channel 0 lie 8 registers apart. Level 0x7F is the quietest and 0 the
    // loudest, so only the one at 24 is heard; attack 0x1F is the fastest.
    for (uint8_t op : {0, 8, 16, 24}) {
        put(static_cast<uint8_t>(0x40 + op), 1);
        put(static_cast<uint8_t>(0x60 + op), op == 24 ? 0 : 0x7F);
        put(static_cast<uint8_t>(0x80 + op), 0x1F);
        put(static_cast<uint8_t>(0xE0 + op), 0x0F);
    }
    // Key on for all four operators of channel 0. It comes last so that the envelopes start with
    // the settings above.
    put(0x08, 0x78);
    return w;
}

TEST(KonamiCpuSound, Ym2151NoteAtItsPitch) {
    thunderx_reset_for_tests();
    mainevt_reset_for_tests();
    for (const char* game : {"thunderx", "devstors"}) {
        reset_chips();
        KonamiCpuScene s;
        s.sound_writes = ym2151_a440(0xC000);
        RunOptions ro;
        ro.frames = 6;
        const RunResult r =
            run_game(game, std::string(game) == "thunderx" ? thunderx_images(s, game) : mainevt_images(s, game), ro);
        ASSERT_GT(r.pcm.size(), 1000u) << game;
        EXPECT_GT(rms(ac_part(r.pcm, r.pcm.size() / 2)), 300.0) << game;
        // Compares periods in samples: at a rate of 22050 Hz, 440 Hz is about 50.1 samples, and
        // half a sample either way is about one percent.
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate / 440.0, 0.5) << game;
    }
}

TEST(KonamiCpuSound, SpeechChipsPlayTheirSampleIntoThePcm) {
    struct Case {
        const char* game;
        Writes writes;
        bool loud;
    };
    // Each game has a quiet twin that differs in one byte: a control byte without the start bit
    // for mainevt, a blocked speech number for 88games.
    const Case cases[] = {
        {"mainevt", {{0xF000, 0x00}, {0x9000, 0x00}, {0xE000, 0x03}}, true},
        {"mainevt", {{0xF000, 0x00}, {0x9000, 0x00}, {0xE000, 0x02}}, false},
        {"88games", {{0xE000, 0x06}, {0x9000, 0x00}, {0xE000, 0x07}}, true},
        {"88games", {{0xE000, 0x06}, {0x9000, 0x15}, {0xE000, 0x07}}, false},
    };
    for (const Case& c : cases) {
        mainevt_reset_for_tests();
        k88games_reset_for_tests();
        reset_chips();
        KonamiCpuScene s;
        s.sound_writes = c.writes;
        RunOptions ro;
        ro.frames = 5;
        const bool mainevt = std::string(c.game) == "mainevt";
        const RunResult r = run_game(c.game, mainevt ? mainevt_images(s) : k88games_images(s), ro);
        ASSERT_GT(r.pcm.size(), 600u);
        // Measured over the whole recording, since a speech sample plays once and does not hold
        // like a note.
        const double level = rms(ac_part(r.pcm, 0, r.pcm.size()));
        if (c.loud) EXPECT_GT(level, 50.0) << c.game;
        else EXPECT_LT(level, 5.0) << c.game;
    }
}

TEST(KonamiCpuSound, SpyYm3812NoteReachesThePcm) {
    for (const bool key_on : {true, false}) {
        spy_reset_for_tests();
        reset_chips();
        KonamiCpuScene s;
        // Level 0x3F mutes the first operator, so the second plays an unmodulated sine. The two
        // values for 0xB0 differ only in bit 5, the key-on bit, so the silent run shows that the
        // sound comes from the note. That register is written last, once the note is set up.
        for (auto [reg, v] : {std::pair{0x20, 0x01}, {0x23, 0x01}, {0x40, 0x3F}, {0x43, 0x00}, {0x60, 0xF0},
                              {0x63, 0xF0}, {0x80, 0x00}, {0x83, 0x00}, {0xA0, 0x44}, {0xB0, key_on ? 0x32 : 0x12}}) {
            s.sound_writes.push_back({0xC000, static_cast<uint8_t>(reg)});
            s.sound_writes.push_back({0xC001, static_cast<uint8_t>(v)});
        }
        RunOptions ro;
        ro.frames = 5;
        const RunResult r = run_game("spy", spy_images(s), ro);
        ASSERT_GT(r.pcm.size(), 600u);
        const double level = rms(ac_part(r.pcm, r.pcm.size() / 2));
        if (key_on) EXPECT_GT(level, 100.0);
        else EXPECT_LT(level, 5.0);
    }
}

}  // namespace
