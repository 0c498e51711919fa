// TMS36XX: note values, the chord list on the Pleiads record, the Phoenix
// tunes on the MM6221AA, and the enable and tune-change rules.
#include <algorithm>
#include <vector>

#include "core/sound/sound_rig.h"
#include "soundchips/tms36xx.h"

namespace {

class Tms36xx : public SoundRig {
protected:
    TMS36XXConfig cfg{};

    void start_pleiads() {
        cfg = TMS36XXConfig{1, {75}, {15}, {247}, {{0.33, 0.33, 0, 0.33, 0, 0.33}}, {0}};
        drv.sound[0] = {SOUND_TMS36XX, &cfg};
        start();
    }
    void start_phoenix() {
        cfg = TMS36XXConfig{1, {50}, {21}, {372}, {{0.5, 0, 0, 1.05, 0, 0}}, {0.21}};
        drv.sound[0] = {SOUND_TMS36XX, &cfg};
        start();
    }
    std::vector<int16_t> render(int32_t n) {
        std::vector<int16_t> out(static_cast<size_t>(n));
        TMS36XX_stream_update(0, out.data(), n);
        return out;
    }
    static int32_t last_sound(const std::vector<int16_t>& s) {
        for (size_t i = s.size(); i-- > 0;)
            if (s[i]) return static_cast<int32_t>(i);
        return -1;
    }
};

TEST_F(Tms36xx, NoteValues) {
    const int32_t cases[][2] = {{0, 1024}, {2, 1149}, {15, 2435}, {27, 4871}, {53, 21870}};
    for (const auto& c : cases) EXPECT_EQ(TMS36XX_note_value(c[0]), c[1]) << c[0];
}

TEST_F(Tms36xx, PleiadsChordSoundsOnceAnOctaveUp) {
    start_pleiads();
    EXPECT_TRUE(logged("TMS3615 #0 enable voices 16' 8' 4' 2'"));
    EXPECT_EQ(render(100), std::vector<int16_t>(100, 0)) << "silent until told";

    TMS36XX_octave_note_w(0, 1, 12);
    EXPECT_TRUE(logged("TMS3615 #0 octave:1 note:C"));
    std::vector<int16_t> s = render(1);
    const TMS36XX* tms = TMS36XX_state(0);
    const int32_t expected[6] = {1108, 2217, 2794, 4435, 5588, 8871};
    for (int32_t f = 0; f < 6; f++) EXPECT_EQ(tms->frequency[6 + f], expected[f]) << "footage " << f;
    const std::vector<int16_t> rest = render(11024);
    s.insert(s.end(), rest.begin(), rest.end());
    // Four enabled footages, 32767 each at the start, over 8 voices; all
    // gone after the 0.33 s decay, and nothing more follows.
    int32_t peak = 0;
    for (int16_t v : s) peak = std::max<int32_t>(peak, v);
    EXPECT_GT(peak, 32767 / 8 * 2);
    EXPECT_LE(peak, 4 * 32767 / 8);
    EXPECT_NEAR(last_sound(s) / 11025.0, 0.33, 0.01);

    // Notes 13-15 are ignored; an octave of 5 acts as 1.
    TMS36XX_octave_note_w(0, 0, 13);
    EXPECT_EQ(render(1000), std::vector<int16_t>(1000, 0));
    TMS36XX_octave_note_w(0, 5, 0);
    render(1);
    EXPECT_EQ(tms->frequency[0], 1149 * (247 << 1) / 1024);
}

TEST_F(Tms36xx, PhoenixTunesEndAfterTheirLastSteps) {
    // The last step, and the step whose note ends last: tune 2's lower
    // chord at step 44 decays for 1.05 s, past the 0.5 s of step 46.
    struct Case {
        int32_t tune, last_step, longest_step;
        double decay;
    };
    const Case cases[] = {{1, 31, 31, 0.5}, {2, 46, 44, 1.05}, {3, 90, 90, 1.05}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tune);
        start_phoenix();
        TMS36XX_tune_w(0, c.tune);
        const std::vector<int16_t> s = render(11025 * 21);
        const double step = 32767.0 / static_cast<int32_t>(32767 / 0.21);
        EXPECT_NEAR(last_sound(s) / 11025.0, c.longest_step * step + c.decay, 0.01);
        // The last step's note is heard: a rise right after it.
        const size_t at = static_cast<size_t>(c.last_step * step * 11025) + 2;
        EXPECT_GT(*std::max_element(s.begin() + at, s.begin() + at + 200), s[at - 4]);
        EXPECT_EQ(TMS36XX_state(0)->tune_ofs, 96);
        sound_system_stop();
    }
}

TEST_F(Tms36xx, TuneZeroSilencesAndASameTuneDoesNotRestart) {
    start_phoenix();
    TMS36XX_tune_w(0, 3);
    render(11025);
    const int32_t at = TMS36XX_state(0)->tune_ofs;
    TMS36XX_tune_w(0, 7);  // 7 & 3: the same tune
    EXPECT_EQ(TMS36XX_state(0)->tune_ofs, at);
    TMS36XX_tune_w(0, 4);  // tune 0
    EXPECT_EQ(render(500), std::vector<int16_t>(500, 0));

    // A footage enabled by hand with no configured decay holds its volume.
    TMS36XX_enable_voices_w(0, 0x02);
    EXPECT_EQ(TMS36XX_state(0)->voices, 2);
    TMS36XX_octave_note_w(0, 0, 0);
    render(11025);
    EXPECT_EQ(TMS36XX_state(0)->vol[6 + 1], 32766);
    TMS36XX_enable_voices_w(0, 0);
    EXPECT_EQ(render(100), std::vector<int16_t>(100, 0));
}

}  // namespace
