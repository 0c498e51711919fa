// The Galaxian sound board with its recorded samples loaded: a shot or death
// sample from an 8-bit or a 16-bit WAV file plays when its line is raised.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "boardsound/galaxian.h"
#include "core/mixer.h"
#include "core/samples.h"
#include "core/sound/sound_rig.h"
#include "device/device_fs.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Appends the low `bytes` bytes of v, least significant first, as RIFF stores its fields: put(f,
// 11025, 4) adds 11 2B 00 00.
void put(Bytes& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; i++) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A mono PCM WAV file of `frames` samples at 11025 Hz.
Bytes mono_wav(int bits, int frames) {
    // 2000 frames take 2000 bytes at 8 bits and 4000 at 16, where each sample reads 0x4040.
    Bytes data(static_cast<size_t>(frames * bits / 8), 0x40);
    Bytes f = {'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own eight-byte header: 4 for WAVE, 24 for the fmt chunk and 8
    // for the data header make 36.
    put(f, static_cast<uint32_t>(36 + data.size()), 4);
    f.insert(f.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(f, 16, 4);
    put(f, 1, 2);  // PCM
    put(f, 1, 2);  // mono
    put(f, 11025, 4);
    put(f, static_cast<uint32_t>(11025 * bits / 8), 4);
    put(f, static_cast<uint32_t>(bits / 8), 2);
    put(f, static_cast<uint32_t>(bits), 2);
    f.insert(f.end(), {'d', 'a', 't', 'a'});
    put(f, static_cast<uint32_t>(data.size()), 4);
    f.insert(f.end(), data.begin(), data.end());
    return f;
}

class GalaxianSamples : public SoundRig {
protected:
    void TearDown() override {
        // The options are global and outlive the fixture, so the flag is cleared for the tests
        // that follow.
        core_options.samples_enabled = 0;
        SoundRig::TearDown();
    }
};

TEST_F(GalaxianSamples, EightAndSixteenBitSamplesPlay) {
    for (int bits : {8, 16}) {
        SCOPED_TRACE(bits);
        const std::filesystem::path folder = device_fs_host_path("\\My Documents\\samples\\galaxian");
        std::filesystem::create_directories(folder);
        for (const char* name : {"shot.wav", "death.wav"}) {
            const Bytes wav = mono_wav(bits, 2000);
            // The stream is a temporary, closed at the end of this statement, so the file is
            // complete before start() runs.
            std::ofstream(folder / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        }
        core_options.samples_enabled = 1;
        drv.sound[0] = {SOUND_CUSTOM, &galaxian_custom_interface};
        start();
        // These assertions end the test before a null pointer is dereferenced below.
        ASSERT_TRUE(Machine->samples);
        ASSERT_TRUE(Machine->samples->sample[0] && Machine->samples->sample[1]);
        ASSERT_EQ(Machine->samples->sample[0]->resolution, bits);

        galaxian_shoot_w(0, 1);
        galaxian_noise_w(0, 1);
        EXPECT_EQ(mixer_channel_is_playing(galaxian_sound_channel(1)), 1);  // shoot
        EXPECT_EQ(mixer_channel_is_playing(galaxian_sound_channel(0)), 1);  // noise
        // At the file's own rate 2000 samples last about 0.18 s, well beyond one video frame.
        end_frame(0);
        EXPECT_EQ(mixer_channel_is_playing(galaxian_sound_channel(1)), 1);
        // The next pass overwrites both files and calls start() again.
        sound_system_stop();
    }
}

}  // namespace
