// VLM5030: the start, reset and busy pins, phrase lookup, silent, voice and
// end frames and their durations, sound off, banked ROM windows and the
// refusals of the start.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/mixer.h"
#include "core/romload.h"
#include "core/sound/sound_rig.h"
#include "soundchips/vlm5030.h"

namespace {

// A 48-bit voice frame: fields at their bit positions, lowest bit first.
std::vector<uint8_t> voice_frame(int32_t pitch, int32_t energy) {
    uint64_t bits = 0;
    bits |= static_cast<uint64_t>(pitch & 31) << 1;
    bits |= static_cast<uint64_t>(energy & 31) << 6;
    bits |= static_cast<uint64_t>(0x08) << 41;  // k[0] a small positive value
    std::vector<uint8_t> out(6);
    for (int32_t i = 0; i < 6; i++) out[static_cast<size_t>(i)] = static_cast<uint8_t>(bits >> (8 * i));
    return out;
}

class Vlm : public SoundRig {
protected:
    VLM5030Config cfg{3579545, 100, static_cast<int32_t>(MEMREGION_SOUND1), 0, 0, nullptr};

    void TearDown() override {
        sound_system_stop();
        memory_region_free_all();
        SoundRig::TearDown();
    }
    // A ROM of `size` bytes; phrase 0 (byte 0) starts at 0x10 with `phrase`.
    void start_with(const std::vector<uint8_t>& phrase, int32_t size = 0x100) {
        ASSERT_EQ(memory_region_create(MEMREGION_SOUND1, size), 0);
        uint8_t* rom = memory_region_base(MEMREGION_SOUND1);
        rom[0] = 0x00;
        rom[1] = 0x10;
        std::memcpy(rom + 0x10, phrase.data(), phrase.size());
        drv.sound[0] = {SOUND_VLM5030, &cfg};
        start();
    }
    std::vector<int16_t> samples(int32_t n) {
        std::vector<int16_t> out(static_cast<size_t>(n));
        VLM5030_stream_update(0, out.data(), n);
        return out;
    }
    void speak(int32_t phrase) {
        VLM5030_data_byte_w(0, static_cast<uint32_t>(phrase));
        VLM5030_start_line_w(1);
        samples(1);  // setup
        VLM5030_start_line_w(0);
    }
    // Stream samples, one at a time, until BSY falls (at most `limit`).
    int32_t busy_samples(int32_t limit) {
        int32_t n = 0;
        while (VLM5030_busy_line_r() && n < limit) samples(1), n++;
        return n;
    }
};

TEST_F(Vlm, StartEdgeRaisesBusy) {
    start_with({0x03});
    EXPECT_EQ(VLM5030_busy_line_r(), 0);
    VLM5030_start_line_w(1);
    EXPECT_EQ(VLM5030_busy_line_r(), 1);
    VLM5030_start_line_w(1);  // the same level: nothing
    EXPECT_EQ(VLM5030_busy_line_r(), 1);
}

// Busy time from the falling ST: silent frames last ((byte >> 2) + 1) x 16
// steps of 20 samples, voice frames 8 steps; the end frame keeps BSY for
// 160 more samples.
TEST_F(Vlm, PhraseDurations) {
    const struct {
        const char* name;
        std::vector<uint8_t> phrase;
        int32_t samples;
    } cases[] = {
        {"end at once", {0x03}, 160},
        {"silent 0x05", {0x05, 0x03}, 32 * 20 + 160},
        {"silent 0x01, voice, end", [] {
             std::vector<uint8_t> p{0x01};
             const std::vector<uint8_t> v = voice_frame(10, 20);
             p.insert(p.end(), v.begin(), v.end());
             p.push_back(0x03);
             return p;
         }(), 16 * 20 + 8 * 20 + 160},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_with(c.phrase);
        speak(0);
        EXPECT_EQ(busy_samples(5000), c.samples);
        sound_system_stop();
        memory_region_free_all();
    }
}

TEST_F(Vlm, VoiceAfterSilenceStartsSilentThenSpeaks) {
    std::vector<uint8_t> p{0x01};
    for (int32_t i = 0; i < 3; i++) {
        const std::vector<uint8_t> v = voice_frame(10, 31);
        p.insert(p.end(), v.begin(), v.end());
    }
    p.push_back(0x03);
    start_with(p);
    speak(0);
    const std::vector<int16_t> out = samples(16 * 20 + 3 * 160);
    auto peak = [&out](size_t a, size_t b) {
        int32_t m = 0;
        for (size_t i = a; i < b; i++) m = std::max(m, std::abs(static_cast<int32_t>(out[i])));
        return m;
    };
    EXPECT_EQ(peak(0, 320), 0);    // the silent frame
    EXPECT_EQ(peak(320, 480), 0);  // first voice frame: its old frame was silent
    EXPECT_GT(peak(480, 800), 500);
}

TEST_F(Vlm, ResetWhileBusyAborts) {
    std::vector<uint8_t> p{0x05, 0x05, 0x03};
    start_with(p);
    speak(0);
    samples(100);
    VLM5030_reset_line_w(1);
    EXPECT_EQ(VLM5030_busy_line_r(), 0);
    const std::vector<int16_t> out = samples(100);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t s) { return s == 0; }));
    VLM5030_reset_line_w(0);
    speak(0);  // starts over
    EXPECT_EQ(busy_samples(5000), 64 * 20 + 160);
}

TEST_F(Vlm, SoundOffClearsBusyOnTheFallingStart) {
    Machine->sample_rate = 0;
    start_with({0x05, 0x03});
    VLM5030_start_line_w(1);
    EXPECT_EQ(VLM5030_busy_line_r(), 1);
    VLM5030_start_line_w(0);
    EXPECT_EQ(VLM5030_busy_line_r(), 0);
}

TEST_F(Vlm, PhraseAddressesWrapInTheRom) {
    // Phrase byte 0xFF reads its address from bytes 0xFF and 0x100 (= 0):
    // 0x3F00 masked to the 256-byte ROM is 0x00, whose byte 0x00 is taken as
    // a voice frame; nothing is read outside the ROM.
    start_with({0x03});
    VLM5030_data_byte_w(0, 0xFF);
    memory_region_base(MEMREGION_SOUND1)[0xFF] = 0x3F;
    VLM5030_start_line_w(1);
    samples(1);
    VLM5030_start_line_w(0);
    EXPECT_TRUE(logged("VLM5030 FF start adr=0000"));
    samples(2000);
}

TEST_F(Vlm, RefusalsAndRomWindows) {
    ASSERT_EQ(memory_region_create(MEMREGION_SOUND1, 0x400), 0);
    cfg.rom_size = 0x800;
    drv.sound[0] = {SOUND_VLM5030, &cfg};
    EXPECT_EQ(sound_system_start(), 1);
    EXPECT_TRUE(logged("VLM5030: ROM size 2048 larger than its region (1024 bytes)"));
    cfg.rom_size = 0x200;
    drv.sound[1] = {SOUND_VLM5030, &cfg};
    EXPECT_EQ(sound_system_start(), 1);
    EXPECT_TRUE(logged("VLM5030: a second chip asked for, one is supported"));
    // No mixer channel left for the stream, or none for recorded phrases.
    static int32_t taken = 0;
    static CustomConfig hog{[](const SoundSlot*) {
                                const int32_t levels[16] = {};
                                return mixer_claim_channels(taken, levels) < 0 ? 1 : 0;
                            },
                            nullptr, nullptr};
    drv.sound[1] = drv.sound[0];
    drv.sound[0] = {SOUND_CUSTOM, &hog};
    for (int32_t t : {16, 15}) {
        taken = t;
        errorlog_clear_captured();
        EXPECT_EQ(sound_system_start(), 1) << t;
        EXPECT_EQ(logged("VLM5030: cannot open the stream"), t == 16);
    }
    drv.sound[0] = drv.sound[1];
    drv.sound[1] = SoundSlot{};
    start();
    const uint8_t* base = memory_region_base(MEMREGION_SOUND1);
    errorlog_clear_captured();
    VLM5030_set_rom(base + 0x200);  // the upper half: inside
    EXPECT_FALSE(logged("refused"));
    VLM5030_set_rom(base + 0x201);  // one byte past the region's end
    EXPECT_TRUE(logged("VLM5030: speech ROM window outside its region refused"));
    errorlog_clear_captured();
    VLM5030_set_rom(base - 1);
    EXPECT_TRUE(logged("refused"));
}

}  // namespace
