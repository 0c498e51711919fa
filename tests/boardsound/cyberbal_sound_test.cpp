// Cyberball's sample player: the level table, the 6502's registers, frame
// decoding into the left or right output, pass counts, priorities, the
// chained volume ramp and records that point past the sound program.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "boardsound/cyberbal.h"
#include "core/romload.h"
#include "core/sound/sound_rig.h"

namespace {

constexpr int32_t REGION_SIZE = 0x40000;
// Effect records are reached through 16-bit pointers and so lie below 0x10000; frames placed from
// here up cannot overwrite them.
constexpr uint32_t SAMPLES = 0x10000;  // where the tests put their frames

// Fields follow the order of the record's words. end is exclusive: start + 26 plays exactly one
// frame.
struct Effect {
    uint32_t start, end;
    uint16_t passes;
    int16_t volume, step, target;
    uint8_t channel, priority, output, id, chained;
};

// Gives each test a zeroed sound program region and a started player. The region must exist before
// anything is defined or played, and teardown stops the player and the sound system before the
// region is freed.
class CyberbalSound : public SoundRig {
protected:
    void SetUp() override {
        SoundRig::SetUp();
        ASSERT_EQ(memory_region_create(MEMREGION_CPU4, REGION_SIZE), 0);
        std::memset(memory_region_base(MEMREGION_CPU4), 0, REGION_SIZE);
        cyberbal_sound_68k_reset_for_test();
        start();
        ASSERT_EQ(cyberbal_sound_68k_start(nullptr), 0);
    }
    void TearDown() override {
        cyberbal_sound_68k_stop();
        sound_system_stop();
        memory_region_free_all();
        SoundRig::TearDown();
    }

    // Stores the word in host byte order at a byte offset; memcpy avoids any alignment demand on
    // the region pointer.
    static void put(uint32_t offset, uint16_t word) { std::memcpy(memory_region_base(MEMREGION_CPU4) + offset, &word, 2); }

    // The effect record of `command`, placed after the effect table.
    static void define(uint8_t command, const Effect& e) {
        // Records sit 32 bytes apart and use 22 of them. Command 5 gets its record at 0x21A0 and
        // its pointer at 0x1E34.
        const uint32_t at = 0x2100 + 32u * command;
        put(0x1E2A + 2u * command, static_cast<uint16_t>(at));
        // Addresses go high word first, and paired bytes put the first one in the high half:
        // channel 2 with priority 1 becomes 0x0201.
        const uint16_t words[11] = {uint16_t(e.start >> 16), uint16_t(e.start), uint16_t(e.end >> 16), uint16_t(e.end),
                                    e.passes, uint16_t(e.volume), uint16_t(e.step), uint16_t(e.target),
                                    uint16_t(e.channel << 8 | e.priority), uint16_t(e.output << 8 | e.id),
                                    uint16_t(e.chained << 8)};
        for (uint32_t i = 0; i < 11; i++) put(at + 2 * i, words[i]);
    }

    // `count` frames from `at`, every code 7 and header 0 (row 0 at volume 0).
    static void frames(uint32_t at, int count) {
        // A frame is 26 bytes: one header word and 12 words of four 4-bit codes, giving 48
        // samples.
        for (int f = 0; f < count; f++) {
            put(at + 26u * f, 0);
            for (uint32_t w = 1; w < 13; w++) put(at + 26u * f + 2 * w, 0x7777);
        }
    }

    // Both buffers start filled with 1, so the update has to write silence itself; a sample it
    // skipped would be counted by nonzero().
    static void run(std::vector<int16_t>& left, std::vector<int16_t>& right, int32_t n) {
        left.assign(size_t(n), 1);
        right.assign(size_t(n), 1);
        cyberbal_sound_68k_update(left.data(), right.data(), n);
    }

    static int nonzero(const std::vector<int16_t>& v) {
        int n = 0;
        for (int16_t s : v) n += s != 0;
        return n;
    }

    static const CyberbalSoundChannel& channel(int n) { return cyberbal_sound_68k.channel[n]; }
};

TEST_F(CyberbalSound, TableRowsFallByAQuarterOctave) {
    const int16_t* t = cyberbal_sound_68k_table();
    ASSERT_NE(t, nullptr);
    // Codes are signed 4-bit values times 4,096 in row 0: 7 gives 28,672, and 8 stands for -8.
    // Four rows down everything is halved.
    EXPECT_EQ(t[0 * 16 + 7], 28672);
    EXPECT_EQ(t[0 * 16 + 8], -32768);
    EXPECT_EQ(t[4 * 16 + 7], 14336);
    EXPECT_EQ(t[4 * 16 + 8], -16384);
    EXPECT_EQ(t[1 * 16 + 1], 3444);  // 4,096 x 2^-1/4, truncated
    EXPECT_EQ(t[63 * 16 + 15], 0);   // truncated toward zero
}

TEST_F(CyberbalSound, CommandsAnswerThroughTheResponseAndStatus) {
    EXPECT_EQ(cyberbal_sound_68k_stat_r(0), 0xFFu);
    cyberbal_sound_68k_w(0, 1);
    // Bit 6 reads low while an answer waits; the 6502's read takes the answer and raises the bit
    // again.
    EXPECT_EQ(cyberbal_sound_68k_stat_r(0), 0xBFu);
    EXPECT_EQ(cyberbal_sound_68k_stat_r(0), 0xBFu);  // until the 6502 takes it
    EXPECT_EQ(cyberbal_sound_68k_6502_r(0), 0x40u);
    EXPECT_EQ(cyberbal_sound_68k_stat_r(0), 0xFFu);
    cyberbal_sound_68k_w(0, 2);
    EXPECT_EQ(cyberbal_sound_68k_stat_r(0), 0xBFu);
    EXPECT_EQ(cyberbal_sound_68k_6502_r(0), 0x00u);

    // Playback off: effects are dropped until command 4.
    define(5, {SAMPLES, SAMPLES + 26, 1, 0, 0, 0, 2, 1, 16, 5, 0});
    cyberbal_sound_68k_w(0, 3);
    cyberbal_sound_68k_w(0, 5);
    EXPECT_FALSE(channel(2).active);
    cyberbal_sound_68k_w(0, 4);
    cyberbal_sound_68k_w(0, 5);
    EXPECT_TRUE(channel(2).active);

    // The board's reset clears the link, not the channels.
    cyberbal_sound_68k_w(0, 1);
    cyberbal_sound_68k_reset();
    EXPECT_EQ(cyberbal_sound_68k_stat_r(0), 0xFFu);
    EXPECT_TRUE(channel(2).active);
}

TEST_F(CyberbalSound, AThreeFrameEffectOnOutput16Gives144LeftSamples) {
    frames(SAMPLES, 3);
    define(5, {SAMPLES, SAMPLES + 3 * 26, 1, 0, 0, 0, 0, 1, 16, 5, 0});
    cyberbal_sound_68k_w(0, 5);
    std::vector<int16_t> left, right;
    // 200 samples are asked for but three frames hold 3 x 48 = 144, so the channel ends inside
    // this update and the rest must be silent.
    run(left, right, 200);
    EXPECT_EQ(nonzero(left), 144);
    for (int i = 0; i < 144; i++) ASSERT_EQ(left[size_t(i)], 28672) << i;
    EXPECT_EQ(nonzero(right), 0);
    EXPECT_FALSE(channel(0).active);

    // Any other output goes right; output 0 is not mixed.
    define(6, {SAMPLES, SAMPLES + 26, 1, 0, 0, 0, 1, 1, 3, 6, 0});
    define(7, {SAMPLES, SAMPLES + 26, 1, 0, 0, 0, 2, 1, 0, 7, 0});
    cyberbal_sound_68k_w(0, 6);
    cyberbal_sound_68k_w(0, 7);
    run(left, right, 100);
    EXPECT_EQ(nonzero(left), 0);
    // Only command 6's single frame of 48 samples is heard; command 7 on output 0 reaches neither
    // side.
    EXPECT_EQ(nonzero(right), 48);
}

TEST_F(CyberbalSound, CodesRunLowNibbleFirstAndEachGroupTakesItsRowFromTheRotatedHeader) {
    // Header: bits 5-9 = 4, bits 10-14 = 8; volume bits 5-9 = 1: rows 5, 9, 1.
    put(SAMPLES, 0x2080);
    // Low nibble first, this word yields codes 1, 0, 0, 7 for samples 0 to 3.
    put(SAMPLES + 2, 0x7001);
    for (uint32_t w = 2; w < 13; w++) put(SAMPLES + 2 * w, 0x1111);
    define(5, {SAMPLES, SAMPLES + 26, 1, 0x20, 0, 0, 0, 1, 16, 5, 0});
    cyberbal_sound_68k_w(0, 5);
    std::vector<int16_t> left, right;
    run(left, right, 48);
    const int16_t* t = cyberbal_sound_68k_table();
    EXPECT_EQ(left[0], t[5 * 16 + 1]);
    EXPECT_EQ(left[1], 0);
    EXPECT_EQ(left[3], t[5 * 16 + 7]);
    EXPECT_EQ(left[15], t[5 * 16 + 1]);
    // The row changes every 16 samples. Header bits 0-4 are used last: they are 0 here, so samples
    // 32-47 use row 0 + 1 from the volume.
    EXPECT_EQ(left[16], t[9 * 16 + 1]);
    EXPECT_EQ(left[32], t[1 * 16 + 1]);
    EXPECT_EQ(left[47], t[1 * 16 + 1]);
}

TEST_F(CyberbalSound, PassCountsAndACountOfZeroWraps) {
    frames(SAMPLES, 1);
    struct Case {
        uint16_t passes;
        int heard;       // of 200 samples
        bool active;
        uint16_t loops;  // when still active
    };
    // With a count of 0, 200 samples finish four passes and start a fifth. The count drops before
    // it is tested, so it runs 65535, 65534, 65533, 65532 and the channel plays on.
    const Case cases[] = {{1, 48, false, 0}, {3, 144, false, 0}, {0, 200, true, 65532}};
    for (const Case& c : cases) {
        cyberbal_sound_68k_reset_for_test();
        cyberbal_sound_68k_w(0, 4);
        define(5, {SAMPLES, SAMPLES + 26, c.passes, 0, 0, 0, 0, 1, 16, 5, 0});
        cyberbal_sound_68k_w(0, 5);
        std::vector<int16_t> left, right;
        run(left, right, 200);
        EXPECT_EQ(nonzero(left), c.heard) << c.passes;
        EXPECT_EQ(bool(channel(0).active), c.active) << c.passes;
        if (c.active) {
            EXPECT_EQ(channel(0).loops, c.loops);
        }
    }
}

TEST_F(CyberbalSound, PriorityDecidesWhoTakesABusyChannel) {
    frames(SAMPLES, 1);
    struct Case {
        uint8_t old_priority, new_priority;
        bool replaced;
    };
    // A higher priority takes the channel and a lower one does not. Equal priorities depend on the
    // value: 5 replaces 5, but 4 does not replace 4.
    const Case cases[] = {{4, 4, false}, {5, 5, true}, {5, 4, false}, {4, 6, true}, {6, 5, false}};
    for (const Case& c : cases) {
        cyberbal_sound_68k_reset_for_test();
        cyberbal_sound_68k_w(0, 4);
        define(5, {SAMPLES, SAMPLES + 26, 9, 0, 0, 0, 3, c.old_priority, 16, 5, 0});
        define(6, {SAMPLES, SAMPLES + 26, 9, 0, 0, 0, 3, c.new_priority, 16, 6, 0});
        cyberbal_sound_68k_w(0, 5);
        std::vector<int16_t> left, right;
        run(left, right, 10);
        cyberbal_sound_68k_w(0, 6);
        EXPECT_EQ(channel(3).effect_id, c.replaced ? 6 : 5) << int(c.old_priority) << " then " << int(c.new_priority);
        // Ten of the 48 decoded samples were used, leaving 38. A replaced channel shows 0 because
        // its first frame is not decoded until the next update.
        EXPECT_EQ(channel(3).remaining, c.replaced ? 0 : 38);
    }
    // Channels 6 and up are ignored.
    define(7, {SAMPLES, SAMPLES + 26, 1, 0, 0, 0, 6, 1, 16, 7, 0});
    cyberbal_sound_68k_w(0, 7);
    for (int n = 0; n < CYBERBAL_SOUND_CHANNELS; n++) EXPECT_NE(channel(n).effect_id, 7);
}

TEST_F(CyberbalSound, AChainedChannelKeepsItsRampForTheSameEffect) {
    frames(SAMPLES, 8);
    // Ramp from 0x100 down by 0x20 a frame to 0: a chained effect, id 9.
    define(5, {SAMPLES, SAMPLES + 8 * 26, 1, 0x100, -0x20, 0, 1, 1, 16, 9, 1});
    cyberbal_sound_68k_w(0, 5);
    std::vector<int16_t> left, right;
    // The volume moves once per 48-sample frame: 0x100, 0xE0, 0xC0.
    run(left, right, 96);  // two frames: volume 0xC0
    ASSERT_EQ(channel(1).volume, 0xC0);
    cyberbal_sound_68k_w(0, 5);
    EXPECT_EQ(channel(1).volume, 0xC0);  // not the record's 0x100
    EXPECT_EQ(channel(1).volume_step, -0x20);
    EXPECT_EQ(channel(1).position, SAMPLES);  // but started again

    // Another id leaves the channel alone, whatever its priority.
    define(6, {SAMPLES, SAMPLES + 26, 1, 0x40, 0, 0, 1, 200, 16, 10, 1});
    // One more frame takes the kept ramp from 0xC0 to 0xA0, a value that differs from the 0x40 in
    // command 6's record.
    run(left, right, 48);
    cyberbal_sound_68k_w(0, 6);
    EXPECT_EQ(channel(1).effect_id, 9);
    EXPECT_EQ(channel(1).volume, 0xA0);

    // A ramp that has nowhere left to go stops: target 0x100 is above 0xA0.
    define(7, {SAMPLES, SAMPLES + 26, 1, 0x100, -0x20, 0x100, 1, 1, 16, 9, 1});
    cyberbal_sound_68k_w(0, 7);
    EXPECT_EQ(channel(1).volume, 0xA0);
    EXPECT_EQ(channel(1).volume_step, 0);
}

TEST_F(CyberbalSound, RecordsPastTheSoundProgramEndTheChannelWithOneLogLine) {
    // The frame starts 20 bytes before the region's end but needs 26, so it would run 6 bytes past
    // it.
    define(5, {REGION_SIZE - 20, REGION_SIZE + 60, 0, 0, 0, 0, 0, 1, 16, 5, 0});
    cyberbal_sound_68k_w(0, 5);
    std::vector<int16_t> left, right;
    run(left, right, 200);
    // The second update shows that the ended channel does not log again.
    run(left, right, 200);
    EXPECT_EQ(nonzero(left), 0);
    EXPECT_FALSE(channel(0).active);
    int lines = 0;
    for (const std::string& line : errorlog_captured()) lines += line.find("sample frame") != std::string::npos;
    EXPECT_EQ(lines, 1);

    // A start near the top of the address space ends the same way.
    define(6, {0xFFFFFFF0u, 0xFFFFFFFFu, 1, 0, 0, 0, 1, 1, 16, 6, 0});
    cyberbal_sound_68k_w(0, 6);
    run(left, right, 100);
    EXPECT_FALSE(channel(1).active);
}

TEST_F(CyberbalSound, TheStreamReachesTheMixer) {
    frames(SAMPLES, 1);
    // A pass count of 0 keeps the effect looping, so one frame of data lasts the whole video
    // frame.
    define(5, {SAMPLES, SAMPLES + 26, 0, 0, 0, 0, 0, 1, 16, 5, 0});
    cyberbal_sound_68k_w(0, 5);
    // Here the mixer pulls the samples through the stream, where the other tests call the update
    // directly.
    end_frame(0);
    int heard = 0;
    for (int16_t s : pcm()) heard += s != 0;
    EXPECT_GT(heard, 100);
}

}  // namespace
