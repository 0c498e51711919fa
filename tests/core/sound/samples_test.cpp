// WAV files and the "Samples" sound type: what loads, what is refused, and
// how loaded samples play.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/mixer.h"
#include "core/samples.h"
#include "device/device_fs.h"
#include "sound_rig.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Builds WAV files byte by byte and checks what the loader makes of them. The put functions write
// little-endian fields, fmt_body and wav_file assemble them into whole files, and a chunk can be
// given a false size to make a broken one. The Wav tests hand these bytes straight to wav_parse.
// The Samples tests write them to device folders, load them by name and play them through the
// mixer, comparing the captured PCM. Their fixture must therefore write the files before a test
// starts the sound system.
void put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; i++) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Low byte first, as WAV requires: 0x1234 is stored as 34 12.
void put16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

// The body is written as it is whatever size is stated, so a header can claim more bytes than
// follow it.
struct Chunk {
    std::string id;
    Bytes body;
    int64_t stated = -1;  // the size the header claims; -1: the body's
};

// The fields come to 16 bytes; extra appends zero bytes for a longer chunk. The byte rate and
// block size are derived from the arguments: mono 16-bit at 22050 Hz gives 44100 and 2.
Bytes fmt_body(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, size_t extra = 0) {
    Bytes b;
    put16(b, tag);
    put16(b, channels);
    put32(b, rate);
    put32(b, rate * channels * bits / 8);
    put16(b, static_cast<uint16_t>(channels * bits / 8));
    put16(b, bits);
    b.resize(b.size() + extra, 0);
    return b;
}

// A RIFF file of the chunks; riff_length -1 states the true length.
Bytes wav_file(const std::vector<Chunk>& chunks, int64_t riff_length = -1) {
    Bytes body;
    for (const Chunk& c : chunks) {
        // Chunks are laid end to end, with no pad byte even after a body of odd length.
        body.insert(body.end(), c.id.begin(), c.id.end());
        put32(body, static_cast<uint32_t>(c.stated >= 0 ? c.stated : static_cast<int64_t>(c.body.size())));
        body.insert(body.end(), c.body.begin(), c.body.end());
    }
    Bytes f = {'R', 'I', 'F', 'F'};
    // The RIFF length leaves out its own 8-byte header but counts the four bytes of "WAVE". Three
    // bytes of 8-bit data make chunks of 24 + 11 = 35 bytes, so 39 is stated in a file of 47.
    put32(f, static_cast<uint32_t>(riff_length >= 0 ? riff_length : static_cast<int64_t>(body.size() + 4)));
    f.insert(f.end(), {'W', 'A', 'V', 'E'});
    f.insert(f.end(), body.begin(), body.end());
    return f;
}

Bytes mono8(const Bytes& data, uint32_t rate = 11025) { return wav_file({{"fmt ", fmt_body(1, 1, rate, 8)}, {"data", data}}); }

TEST(Wav, ReadsMono8And16BitPcm) {
    const Bytes f8 = mono8({0x80, 0xFF, 0x00}, 8000);
    // The caller owns the parsed sample, hence the unique_ptr here and the delete in the refusal
    // test.
    std::unique_ptr<Sample> s8(wav_parse(f8.data(), f8.size()));
    ASSERT_TRUE(s8);
    EXPECT_EQ(s8->resolution, 8);
    EXPECT_EQ(s8->frequency, 8000);
    EXPECT_EQ(s8->length, 3);  // an odd count of 8-bit samples is fine
    // WAV stores 8-bit samples unsigned around 0x80, and the loader makes them signed by taking
    // off 128: 0x80 becomes 0, 0xFF becomes 127 and 0x00 becomes -128.
    EXPECT_EQ(s8->data8()[0], 0);
    EXPECT_EQ(s8->data8()[1], 127);
    EXPECT_EQ(s8->data8()[2], -128);

    // Other chunks around the two that matter, and a longer format chunk.
    const Bytes f16 = wav_file({{"LIST", {'I', 'N', 'F', 'O'}},
                                {"fmt ", fmt_body(1, 1, 22050, 16, 2)},
                                {"fact", {4, 0, 0, 0}},
                                {"data", {0x34, 0x12, 0xFF, 0xFF}}});
    std::unique_ptr<Sample> s16(wav_parse(f16.data(), f16.size()));
    ASSERT_TRUE(s16);
    EXPECT_EQ(s16->resolution, 16);
    EXPECT_EQ(s16->frequency, 22050);
    // The length is in bytes: two 16-bit samples make 4.
    EXPECT_EQ(s16->length, 4);
    EXPECT_EQ(s16->data16()[0], 0x1234);
    EXPECT_EQ(s16->data16()[1], -1);
}

TEST(Wav, RefusesFilesThatAreNotWhatTheySay) {
    // Capture has to be on before the first parse, since each refusal is recognised by its log
    // line.
    errorlog_capture(true);
    const Bytes good_fmt = fmt_body(1, 1, 11025, 8);
    struct Case {
        const char* what;
        Bytes file;
    };
    Bytes truncated = mono8({1, 2, 3});
    // Ten bytes end inside the 12-byte "RIFF", length, "WAVE" header.
    truncated.resize(10);
    Bytes rifx = mono8({1});
    rifx[3] = 'X';
    // Each file has one thing wrong, so the refusal can be put down to it. The 14-byte format
    // chunk lacks its bits field. The size 0xFFFFFFF0 would wrap to a small end offset if added in
    // 32 bits. A RIFF length of 20 covers "WAVE" and the 12-byte LIST chunk but only 4 bytes of
    // the next, although the whole file is there.
    const Case cases[] = {
        {"stereo", wav_file({{"fmt ", fmt_body(1, 2, 11025, 8)}, {"data", {1, 2}}})},
        {"not PCM", wav_file({{"fmt ", fmt_body(3, 1, 11025, 8)}, {"data", {1, 2}}})},
        {"12 bits", wav_file({{"fmt ", fmt_body(1, 1, 11025, 12)}, {"data", {1, 2}}})},
        {"rate 0", wav_file({{"fmt ", fmt_body(1, 1, 0, 8)}, {"data", {1, 2}}})},
        {"short format chunk", wav_file({{"fmt ", Bytes(good_fmt.begin(), good_fmt.begin() + 14)}, {"data", {1, 2}}})},
        {"format chunk past the end", wav_file({{"fmt ", good_fmt, 40}})},
        {"chunk past the end", wav_file({{"LIST", {1, 2, 3, 4}, 1000}, {"fmt ", good_fmt}, {"data", {1}}})},
        {"odd chunk size", wav_file({{"LIST", {1, 2, 3}}, {"fmt ", good_fmt}, {"data", {1}}})},
        {"data size lies", wav_file({{"fmt ", good_fmt}, {"data", {1, 2, 3, 4}, 100}})},
        {"huge data size", wav_file({{"fmt ", good_fmt}, {"data", {1, 2, 3, 4}, 0xFFFFFFF0}})},
        {"odd 16-bit data", wav_file({{"fmt ", fmt_body(1, 1, 11025, 16)}, {"data", {1, 2, 3}}})},
        {"no data chunk", wav_file({{"fmt ", good_fmt}})},
        {"no format chunk", wav_file({{"data", {1, 2}}})},
        {"chunks beyond the RIFF length", wav_file({{"LIST", {1, 2, 3, 4}}, {"fmt ", good_fmt}, {"data", {1}}}, 20)},
        {"truncated header", truncated},
        {"not RIFF", rifx},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        // Without this, the last log line could be an earlier case's refusal and hide a missing
        // one.
        errorlog_clear_captured();
        Sample* s = wav_parse(c.file.data(), c.file.size());
        EXPECT_EQ(s, nullptr) << c.what;
        delete s;
        // An ASSERT, because back() on an empty log would be undefined.
        ASSERT_FALSE(errorlog_captured().empty()) << c.what;
        EXPECT_NE(errorlog_captured().back().find("WAV refused"), std::string::npos) << c.what;
    }
}

class Samples : public SoundRig {
protected:
    void write_file(const std::string& device_folder, const char* name, const Bytes& bytes) {
        const std::filesystem::path folder = device_fs_host_path(device_folder);
        std::filesystem::create_directories(folder);
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before a loader can open it.
        std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                                static_cast<std::streamsize>(bytes.size()));
    }
    void SetUp() override {
        SoundRig::SetUp();
        core_options.samples_enabled = 1;
        // Signed 16, 32, 48, 64 at the output rate.
        write_file("\\My Documents\\samples\\sndtest", "a.wav", mono8({0x90, 0xA0, 0xB0, 0xC0}));
        // Written to the shared folder only, so it can be found only by falling back from the
        // game's own. Its bytes are the samples 100 and -100 (0xFF9C).
        write_file("\\My Documents\\samples\\shared", "b.wav",
                   wav_file({{"fmt ", fmt_body(1, 1, 11025, 16)}, {"data", {100, 0, 0x9C, 0xFF}}}));
        write_file("\\My Documents\\samples\\sndtest", "bad.wav",
                   wav_file({{"fmt ", fmt_body(1, 2, 11025, 8)}, {"data", {1, 2}}}));
    }
};

// The leading "*" entry names the shared set and takes no sample number: a.wav is sample 0 and
// bad.wav is sample 3. The null ends the list.
const char* sample_names[] = {"*shared", "a.wav", "b.wav", "missing.wav", "bad.wav", nullptr};

TEST_F(Samples, SetLoadsFromTheGameThenTheSharedSet) {
    std::unique_ptr<SampleSet> set(load_game_samples(sample_names, "sndtest"));
    ASSERT_TRUE(set);
    ASSERT_EQ(set->total, 4);
    ASSERT_TRUE(set->sample[0]);
    EXPECT_EQ(set->sample[0]->resolution, 8);
    ASSERT_TRUE(set->sample[1]);  // only in the shared set
    EXPECT_EQ(set->sample[1]->resolution, 16);
    // A file that fails to load leaves a null in its place, so the samples after it keep their
    // numbers.
    EXPECT_FALSE(set->sample[2]);  // missing
    EXPECT_FALSE(set->sample[3]);  // stereo: refused
    EXPECT_TRUE(logged("WAV refused: not mono"));

    // A list holding only the shared set's name has no samples to load and gives no set at all.
    const char* no_names[] = {"*shared", nullptr};
    EXPECT_EQ(load_game_samples(no_names, "sndtest"), nullptr);
    EXPECT_EQ(load_game_samples(nullptr, "sndtest"), nullptr);
    core_options.samples_enabled = 0;
    EXPECT_EQ(load_game_samples(sample_names, "sndtest"), nullptr);
}

TEST_F(Samples, LoadedSamplesPlayOnTheSlotsChannels) {
    const SamplesConfig cfg{2, 100, sample_names};
    drv.sound[0] = {SOUND_SAMPLES, &cfg};
    start();
    ASSERT_TRUE(Machine->samples);
    EXPECT_STREQ(mixer_channel_name_get(1), "Sample #1");

    sample_start(0, 0, 0);
    // Channel 1 loops its two 16-bit samples for the whole frame, while channel 0 plays its four
    // once.
    sample_start(1, 1, 1);
    end_frame(0);
    ASSERT_EQ(pcm().size(), 183u);
    const int a[4] = {16 * 256, 32 * 256, 48 * 256, 64 * 256};
    for (size_t i = 0; i < pcm().size(); i++) {
        // Looping 100, -100 gives 100 on even outputs and -100 on odd ones. Sample a adds to the
        // first four only, so output 0 is 4096 + 100 = 4196.
        const int b = i % 2 ? -100 : 100;
        ASSERT_EQ(pcm()[i], (i < 4 ? a[i] : 0) + b) << i;
    }
    EXPECT_EQ(sample_playing(0), 0);
    EXPECT_EQ(sample_playing(1), 1);
    sample_stop(1);
    EXPECT_EQ(sample_playing(1), 0);

    // Out of range: logged and ignored.
    sample_start(0, 4, 0);
    EXPECT_TRUE(logged("error: sample_start() called with samplenum = 4, but only 4 samples available"));
    // Two channels are numbered 0 and 1, so 2 is the first number out of range.
    sample_start(2, 0, 0);
    EXPECT_TRUE(logged("error: sample_start() called with channel = 2, but only 2 channels allocated"));
    EXPECT_EQ(sample_playing(-1), 0);
    EXPECT_TRUE(logged("error: sample_playing() called with channel = -1, but only 2 channels allocated"));
    sample_adjust_volume(5, 255);
    EXPECT_TRUE(logged("error: sample_adjust() called with channel = 5, but only 2 channels allocated"));
    sample_start(0, 2, 0);  // a missing sample: nothing
    EXPECT_EQ(sample_playing(0), 0);

    // Volume 0-255 becomes 0-100; frequency bends the step.
    sample_start(0, 0, 0);
    sample_adjust_volume(0, 128);
    // 128 x 100 / 255 is 50 when cut down, so the level is half. At twice the output rate every
    // second sample is taken: 16 and 48 are heard, as 2048 and 6144, and then the sample is over.
    sample_adjust_frequency(0, 22050);
    end_frame(1);
    // The second frame starts after the first one's 183 samples. Channel 1 was stopped above, so
    // only channel 0 is heard in it.
    const size_t f1 = 183;
    EXPECT_EQ(pcm()[f1 + 0], 16 * 256 * 50 / 100);
    EXPECT_EQ(pcm()[f1 + 1], 48 * 256 * 50 / 100);
    EXPECT_EQ(pcm()[f1 + 2], 0);
    sound_system_stop();
    EXPECT_EQ(Machine->samples, nullptr);
}

TEST_F(Samples, WithTheOptionOffNothingPlaysButChannelsAreClaimed) {
    core_options.samples_enabled = 0;
    const SamplesConfig cfg{2, 100, sample_names};
    drv.sound[0] = {SOUND_SAMPLES, &cfg};
    start();
    EXPECT_EQ(Machine->samples, nullptr);
    EXPECT_STREQ(mixer_channel_name_get(0), "Sample #0");
    // There is no sample set behind this call, so it must do nothing, while the channel names
    // above show that the slot still claimed its channels.
    sample_start(0, 0, 0);
    EXPECT_EQ(sample_playing(0), 0);
    EXPECT_EQ(sample_playing(1), 0);
    end_frame(0);
    for (int16_t s : pcm()) ASSERT_EQ(s, 0);
}

}  // namespace
