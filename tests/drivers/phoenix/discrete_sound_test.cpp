// The Phoenix and Pleiads discrete sound circuits, rendered directly: golden
// PCM of scripted latch sequences, and the circuits' particular rules.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "boardsound/phoenix.h"
#include "boardsound/pleiads.h"
#include "core/mixer.h"
#include "core/sndintrf.h"
#include "core/sound/sound_rig.h"
#include "soundchips/tms36xx.h"

namespace {

// Compares PCM with a raw little-endian file in the fixtures; a missing file
// is written and reported.
void expect_golden_pcm(const std::vector<int16_t>& pcm, const std::string& name) {
    const std::string path = std::string(VORN_FIXTURE_DIR) + "/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2));
        ADD_FAILURE() << "golden PCM written: " << path;
        return;
    }
    // Room for one extra sample is requested so that a file longer than the PCM reads back one
    // sample too many and fails the size check. With a buffer of exactly pcm.size() the surplus
    // would go unread and the test would pass. gcount() is in bytes, hence the halving.
    std::vector<int16_t> want(pcm.size() + 1);
    in.read(reinterpret_cast<char*>(want.data()), static_cast<std::streamsize>(want.size() * 2));
    want.resize(static_cast<size_t>(in.gcount() / 2));
    ASSERT_EQ(want.size(), pcm.size());
    for (size_t i = 0; i < pcm.size(); i++) ASSERT_EQ(pcm[i], want[i]) << name << " sample " << i;
}

// Each captured log line counts once, however often the text occurs in it. A bare prefix such as
// "tune:" matches tunes of any number, which lets a test show that a repeated write logged nothing
// more.
int count_logged(const std::string& text) {
    int n = 0;
    for (const std::string& line : errorlog_captured())
        if (line.find(text) != std::string::npos) n++;
    return n;
}

// Starts one board's sound system and renders its custom circuit directly. The TMS36XX
// configuration is a member because drv.sound holds a pointer to it, so a local in the start
// helpers would be gone while still referred to. Both sound slots have to be filled before
// start(), and the circuit is reset after it.
class DiscreteSound : public SoundRig {
protected:
    TMS36XXConfig tms{};

    void start_phoenix() {
        tms = TMS36XXConfig{1, {50}, {21}, {372}, {{0.5, 0, 0, 1.05, 0, 0}}, {0.21}};
        drv.sound[0] = {SOUND_TMS36XX, &tms};
        drv.sound[1] = {SOUND_CUSTOM, &phoenix_custom_interface};
        start();
        phoenix_sound_reset_for_test();
    }
    void start_pleiads(const CustomConfig& board) {
        tms = TMS36XXConfig{1, {75}, {15}, {247}, {{0.33, 0.33, 0, 0.33, 0, 0.33}}, {0}};
        drv.sound[0] = {SOUND_TMS36XX, &tms};
        drv.sound[1] = {SOUND_CUSTOM, &board};
        start();
        pleiads_sound_reset_for_test();
    }
    // Calls the renderer itself instead of letting time pass, so exactly n samples are produced.
    // Circuit state carries over between calls, which lets a test settle a level with one call and
    // measure from there with the next.
    static std::vector<int16_t> phoenix(int32_t n) {
        std::vector<int16_t> out(static_cast<size_t>(n));
        phoenix_sound_render(0, out.data(), n);
        return out;
    }
    static std::vector<int16_t> pleiads(int32_t n) {
        std::vector<int16_t> out(static_cast<size_t>(n));
        pleiads_sound_render(0, out.data(), n);
        return out;
    }
};

struct LatchStep {
    int latch;  // 0 = A, 1 = B, 2 = C
    uint8_t data;
    int32_t samples;  // rendered after the write
};

TEST_F(DiscreteSound, PhoenixLatchSequenceMatchesGoldenPcm) {
    start_phoenix();
    const LatchStep script[] = {{0, 0x00, 2000}, {1, 0x00, 2000}, {0, 0x47, 3000}, {1, 0x15, 3000},
                                {0, 0x9A, 3000}, {1, 0x2C, 2000}, {0, 0xFF, 2000}, {1, 0x0F, 2000},
                                {0, 0x33, 3000}};
    // The nine parts join into 22,000 samples. Capacitor levels and counters carry over from step
    // to step, so a change to an early step can alter everything recorded after it.
    std::vector<int16_t> pcm;
    for (const LatchStep& s : script) {
        (s.latch == 0 ? phoenix_sound_control_a_w : phoenix_sound_control_b_w)(0, s.data);
        const std::vector<int16_t> part = phoenix(s.samples);
        pcm.insert(pcm.end(), part.begin(), part.end());
    }
    expect_golden_pcm(pcm, "phoenix_latches.pcm");
}

TEST_F(DiscreteSound, PhoenixSameValueWritesCatchNothingUpAndSendNoTune) {
    start_phoenix();
    phoenix_sound_control_b_w(0, 0x40);
    EXPECT_EQ(count_logged("tune:1"), 1);
    // Half a frame has to pass first. Only then does a catch-up have samples to render, so that
    // the oscillator level still being 0 after the repeated writes shows that they returned early.
    advance_in_frame(0, 0.5);
    phoenix_sound_control_b_w(0, 0x40);
    phoenix_sound_control_a_w(0, 0x00);
    EXPECT_EQ(count_logged("tune:"), 1);
    EXPECT_EQ(phoenix_sound_state().osc_a_level, 0) << "nothing rendered";
    phoenix_sound_control_a_w(0, 0x01);
    EXPECT_GT(phoenix_sound_state().osc_a_level, 0) << "a new value brings the stream up to date";
}

TEST_F(DiscreteSound, PhoenixPreset15FreezesToneOne) {
    start_phoenix();
    phoenix_sound_control_a_w(0, 0x0E);
    phoenix(500);
    PhoenixSoundState& st = phoenix_sound_state();
    // Preset 14: the output toggles every second reload.
    const int32_t before = st.tone1_count;
    EXPECT_TRUE(before == 14 || before == 15);
    phoenix_sound_control_a_w(0, 0x0F);
    // st refers to the live state, so the values to compare with are copied out. They are taken
    // after the latch write, which leaves out anything the write itself may have rendered.
    const int32_t out = st.tone1_output, count = st.tone1_count;
    phoenix(5000);
    EXPECT_EQ(st.tone1_output, out);
    EXPECT_EQ(st.tone1_count, count);
    EXPECT_EQ(st.tone1_amplitude, 32767);
}

TEST_F(DiscreteSound, PhoenixSettledEnvelopesLeaveTheNoiseClockAt588) {
    start_phoenix();
    phoenix_sound_control_a_w(0, 0x0F);
    phoenix_sound_control_b_w(0, 0x0F);
    phoenix(3 * 11025);
    PhoenixSoundState& st = phoenix_sound_state();
    EXPECT_EQ(st.env1_level, 32767);  // e1 = 0
    EXPECT_EQ(st.env2_level, 0);
    const int32_t from = st.noise_position;
    // The mask takes the difference modulo 262,144, so a wrap between the two readings does no
    // harm: from 262,000 to 444 is still 588 steps.
    phoenix(11025);
    EXPECT_EQ((st.noise_position - from) & 0x3FFFF, 588);
}

TEST_F(DiscreteSound, NoiseTableIsTheShiftRegisterSequence) {
    start_phoenix();
    // Reference: the same register stepped bit by bit.
    uint32_t s = 0;
    for (int32_t k = 0; k < 5000; k++) {
        ASSERT_EQ(phoenix_noise_bit(k), static_cast<int32_t>(s & 1)) << k;
        // The feedback is 1 when bits 17 and 16 are equal, so the register can start from 0
        // without sticking there. Bit 0 reads 0 at k = 0, then 1 for k = 1 to 17. At k = 17 bit 16
        // is set and bit 17 is not, so a 0 is fed in and appears at k = 18.
        s = (s << 1) | (((s >> 17) & 1) == ((s >> 16) & 1) ? 1u : 0u);
    }
}

TEST_F(DiscreteSound, PleiadsVariantsMatchGoldenPcm) {
    struct Variant {
        const CustomConfig* board;
        const char* file;
    };
    const Variant variants[] = {{&pleiads_custom_interface, "pleiads_latches.pcm"},
                                {&naughtyb_custom_interface, "naughtyb_latches.pcm"},
                                {&popflame_custom_interface, "popflame_latches.pcm"}};
    const LatchStep script[] = {{0, 0x03, 1500}, {1, 0x31, 2000}, {2, 0x30, 2000}, {0, 0x75, 2000},
                                {1, 0x20, 2000}, {0, 0xD9, 2000}, {2, 0x10, 1500}, {0, 0x0F, 1500},
                                {2, 0x00, 1500}, {1, 0x00, 1500}};
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.file);
        start_pleiads(*v.board);
        std::vector<int16_t> pcm;
        // All three boards get the same latch writes, 17,500 samples in all, so differences
        // between the recordings come from the board's configuration and not from the script.
        for (const LatchStep& s : script) {
            (s.latch == 0   ? pleiads_sound_control_a_w
             : s.latch == 1 ? pleiads_sound_control_b_w
                            : pleiads_sound_control_c_w)(0, s.data);
            const std::vector<int16_t> part = pleiads(s.samples);
            pcm.insert(pcm.end(), part.begin(), part.end());
        }
        // A failed ASSERT inside the helper returns from the helper only. The sound system is
        // still stopped below, and the remaining variants are still compared.
        expect_golden_pcm(pcm, v.file);
        sound_system_stop();
    }
}

TEST_F(DiscreteSound, PleiadsStreamNames) {
    const std::pair<const CustomConfig*, const char*> cases[] = {
        {&pleiads_custom_interface, "Custom (Pleiads)"},
        {&naughtyb_custom_interface, "Custom (Naughty Boy)"},
        {&popflame_custom_interface, "Custom (Pop Flamer)"}};
    for (const auto& [board, name] : cases) {
        // The loop starts a board several times within one test, so each start is paired with a
        // stop before the next board is set up.
        start_pleiads(*board);
        EXPECT_STREQ(mixer_channel_name_get(pleiads_sound_state().channel), name);
        sound_system_stop();
    }
}

TEST_F(DiscreteSound, PleiadsC5EmptiesIn53SamplesAndC4StaysAboveItsFloor) {
    start_pleiads(pleiads_custom_interface);
    PleiadsSoundState& st = pleiads_sound_state();
    EXPECT_EQ(st.c4.level, 4587);
    pleiads_sound_control_c_w(0, 0x20);
    pleiads(2000);
    // The count below only means something from a full capacitor, so the test ends here if bit 5
    // of latch C has not charged C5 completely.
    ASSERT_EQ(st.c5.level, 32767);
    pleiads_sound_control_c_w(0, 0x00);
    int samples = 0;
    // Rendering one sample at a time gives the exact length of the discharge. The limit of 1,000
    // ends the loop if the level never reaches 0.
    while (st.c5.level > 0 && samples < 1000) {
        pleiads(1);
        samples++;
    }
    EXPECT_EQ(samples, 53);

    // C4: charged, then discharged for a long time, never below 4,587.
    pleiads_sound_control_c_w(0, 0x10);
    pleiads(2 * 11025);
    EXPECT_EQ(st.c4.level, 32767);
    pleiads_sound_control_c_w(0, 0x00);
    // This discharges for 20,000 samples and looks at the level after every 100, so a dip below
    // the floor is noticed even if the level later returns to it.
    for (int i = 0; i < 200; i++) {
        pleiads(100);
        ASSERT_GE(st.c4.level, 4587);
    }
    EXPECT_EQ(st.c4.level, 4587);
    const int32_t counter = st.c4.counter;
    pleiads(100);
    EXPECT_EQ(st.c4.counter, counter) << "at the floor the discharge does nothing";
}

TEST_F(DiscreteSound, PleiadsLatchBPlaysNotesOctave3AsOctave2) {
    start_pleiads(pleiads_custom_interface);
    // 0xC5 has 3 in its top two bits and 5 in its low nibble: octave 3, played as 2, and note 5.
    // In the same way 0x47 below gives octave 1 and note 7, with no change to the octave.
    pleiads_sound_control_b_w(0, 0xC5);
    EXPECT_EQ(count_logged("octave:2 note:5"), 1);
    pleiads_sound_control_b_w(0, 0xC5);
    EXPECT_EQ(count_logged("octave:"), 1) << "the same value plays nothing";
    pleiads_sound_control_b_w(0, 0x47);
    EXPECT_EQ(count_logged("octave:1 note:7"), 1);
}

TEST_F(DiscreteSound, PleiadsToneTwoSilentWhileOffAndKeepsItsPhase) {
    start_pleiads(pleiads_custom_interface);
    PleiadsSoundState& st = pleiads_sound_state();
    pleiads_sound_control_a_w(0, 0x0F);  // tone 1 stopped
    pleiads_sound_control_b_w(0, 0x20);  // tone 2 on, B4 empty: v = 32,767, oscillators stand
    pleiads(10);
    pleiads_sound_control_b_w(0, 0x00);
    pleiads_sound_control_b_w(0, 0x20);
    pleiads(300);
    // Switching tone 2 off and on again and rendering 300 samples has not moved the counter,
    // because the oscillators stand while B4 is empty.
    const int32_t c1 = st.tone2_counter1;
    EXPECT_EQ(c1, 0);
    pleiads_sound_control_b_w(0, 0x30);  // B4 charges: v falls, they run
    pleiads(300);
    EXPECT_NE(st.tone2_counter1, c1);
    const int32_t o1 = st.tone2_output1, k1 = st.tone2_counter1, k2 = st.tone2_counter2;
    // Only bit 5 is dropped; bit 4 stays set as before. The oscillators were running under that
    // setting, so their standing still now is due to the tone being off and not to B4.
    pleiads_sound_control_b_w(0, 0x10);  // off
    pleiads(300);
    EXPECT_EQ(st.tone2_output1, o1);
    EXPECT_EQ(st.tone2_counter1, k1);
    EXPECT_EQ(st.tone2_counter2, k2);
}

TEST_F(DiscreteSound, PhoenixVideoLatchOnlyStoredWithoutAPleiadsCircuit) {
    start_phoenix();
    // start_phoenix resets the Phoenix circuit only. The Pleiads state is global and could still
    // hold levels from an earlier test, so it is cleared separately.
    pleiads_sound_reset_for_test();
    pleiads_sound_control_c_w(0, 0x30);
    EXPECT_EQ(pleiads_sound_state().latch_c, 0x30);
    EXPECT_EQ(pleiads_sound_state().c5.level, 0);
}

}  // namespace
