// Samples and the WAV reader. A WAV file is outside input: every chunk size is
// checked against the file before it is used, and a file whose sizes do not
// hold is refused with a log line; the other samples of the set still load.
#include "core/samples.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/mixer.h"

namespace {

// Larger WAV files than this are not samples of any game.
constexpr int32_t WAV_MAX_FILE = 64 * 1024 * 1024;

// Both stay 0 until samples_sound_start has claimed its channels. Board code counts sample
// channels from 0; the mixer channel is samples_first_channel plus that number, so with a first
// channel of 3, sample channel 2 plays on mixer channel 5.
int32_t samples_channels = 0;
int32_t samples_first_channel = 0;

uint32_t le32(const uint8_t* p) {
    // Each byte is widened to unsigned before its shift; shifting a promoted int by 24 could reach
    // the sign bit. Bytes 10 00 00 00 (hex) give 16.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// The null result lets a parser log and leave in one return statement.
Sample* refuse(const char* why) {
    logerror("WAV refused: %s\n", why);
    return nullptr;
}

// Skips chunks until the one with the given id; on success offset is at its
// body and length holds its size. riff_length bounds the search.
bool find_chunk(const uint8_t* bytes, size_t size, size_t& offset, uint32_t riff_length, const char* id,
                uint32_t& length) {
    for (;;) {
        // The subtraction is unsigned, so offset must never exceed size or it would wrap to a huge
        // value. Callers guarantee that on entry, and the check before each skip keeps it true
        // here.
        if (size - offset < 8) {
            logerror("WAV refused: no \"%s\" chunk before the end of the file\n", id);
            return false;
        }
        const uint8_t* head = bytes + offset;
        length = le32(head + 4);
        offset += 8;
        // The match is taken before the size tests below, so the length of the wanted chunk comes
        // back unchecked: the caller has to compare it with the bytes left before reading the
        // body.
        if (std::memcmp(head, id, 4) == 0) return true;
        if (length > size - offset) {
            logerror("WAV refused: a chunk's size runs past the end of the file\n");
            return false;
        }
        // RIFF pads odd-sized chunks to an even boundary. The skip below adds no pad byte, so an
        // odd size is refused here, as the next header would otherwise be read one byte too early.
        if (length & 1) {
            logerror("WAV refused: odd chunk size %u\n", length);
            return false;
        }
        offset += length;
        if (offset >= riff_length) {
            logerror("WAV refused: no \"%s\" chunk within the RIFF length\n", id);
            return false;
        }
    }
}

bool channel_ok(int32_t channel, const char* what) {
    // With samples_channels at 0, as before a successful start, every channel number fails here
    // and is logged.
    if (channel >= 0 && channel < samples_channels) return true;
    logerror("error: %s() called with channel = %d, but only %d channels allocated\n", what, channel,
             samples_channels);
    return false;
}

}  // namespace

// Walks the file in order, format chunk first and data chunk after it, skipping others between
// them. The caller owns the returned sample; null means the file was refused and the reason
// logged.
Sample* wav_parse(const uint8_t* bytes, size_t size) {
    if (!bytes || size < 12) return refuse("shorter than a RIFF header");
    if (std::memcmp(bytes, "RIFF", 4) != 0) return refuse("not a RIFF file");
    const uint32_t riff_length = le32(bytes + 4);
    if (std::memcmp(bytes + 8, "WAVE", 4) != 0) return refuse("not a WAVE file");
    // The first chunk header follows the 12 bytes of "RIFF", length and "WAVE".
    size_t offset = 12;

    uint32_t fmt_length = 0;
    if (!find_chunk(bytes, size, offset, riff_length, "fmt ", fmt_length)) return nullptr;
    if (fmt_length < 16) return refuse("format chunk shorter than 16 bytes");
    // Together with the minimum of 16 above, this makes the fixed-offset reads below, the last of
    // which ends at byte 15, stay inside the file.
    if (fmt_length > size - offset) return refuse("format chunk runs past the end of the file");
    if (fmt_length & 1) return refuse("odd format chunk size");
    const uint8_t* fmt = bytes + offset;
    if (le16(fmt) != 1) return refuse("not PCM");
    if (le16(fmt + 2) != 1) return refuse("not mono");
    const uint32_t rate = le32(fmt + 4);
    const uint16_t bits = le16(fmt + 14);
    if (bits != 8 && bits != 16) return refuse("not 8 or 16 bits per sample");
    if (rate == 0 || rate > INT32_MAX) return refuse("bad sample rate");
    // Skips the chunk by its stated size, so format chunks longer than 16 bytes work too.
    offset += fmt_length;

    uint32_t data_length = 0;
    if (!find_chunk(bytes, size, offset, riff_length, "data", data_length)) return nullptr;
    if (data_length > size - offset) return refuse("data size runs past the end of the file");
    if (bits == 16 && (data_length & 1)) return refuse("odd data size for 16-bit samples");
    if (data_length > INT32_MAX) return refuse("data too large");

    auto sample = std::make_unique<Sample>();
    // The length is in bytes for both resolutions: 1000 bytes of 16-bit data store length 1000 but
    // 500 values.
    sample->length = static_cast<int32_t>(data_length);
    sample->frequency = static_cast<int32_t>(rate);
    sample->resolution = bits;
    const uint8_t* src = bytes + offset;
    if (bits == 8) {
        // At least one element is allocated, so an empty data chunk still yields a valid buffer
        // with length 0.
        sample->samples8.reset(new (std::nothrow) int8_t[data_length ? data_length : 1]());
        if (!sample->samples8) return refuse("no memory");
        // Unsigned WAV bytes become signed values.
        for (uint32_t i = 0; i < data_length; i++) sample->samples8[i] = static_cast<int8_t>(src[i] ^ 0x80);
    } else {
        const uint32_t count = data_length / 2;
        sample->samples16.reset(new (std::nothrow) int16_t[count ? count : 1]());
        if (!sample->samples16) return refuse("no memory");
        for (uint32_t i = 0; i < count; i++) sample->samples16[i] = static_cast<int16_t>(le16(src + 2 * i));
    }
    return sample.release();
}

// Leaves the file open; closing it is the caller's job.
Sample* wav_read(HostFile* file) {
    if (!file) return nullptr;
    // The whole file, read piece by piece (the file layer knows the size of
    // some files only), up to a bound no sample comes near.
    std::vector<uint8_t> bytes;
    constexpr int32_t PIECE = 65536;
    for (;;) {
        const size_t had = bytes.size();
        // Tested before each piece, so a file of exactly 64 MB is refused after 1024 full reads,
        // while one a byte shorter ends on a short read and passes.
        if (had >= static_cast<size_t>(WAV_MAX_FILE)) return refuse("file too large");
        bytes.resize(had + PIECE);
        const int32_t got = host_file_read(file, bytes.data() + had, PIECE);
        // Trims the buffer to what was really read; a negative result counts as nothing.
        bytes.resize(had + static_cast<size_t>(got > 0 ? got : 0));
        // A short read is taken as the end. A file whose size is an exact multiple of the piece
        // needs one more read, which returns nothing.
        if (got < PIECE) break;
    }
    return wav_parse(bytes.data(), bytes.size());
}

// The name list ends with a null pointer. The caller owns the set, and null means there is nothing
// to play.
SampleSet* load_game_samples(const char** names, const char* gamename) {
    if (!core_options.samples_enabled || !names || !names[0]) return nullptr;
    const char* shared = nullptr;
    const char** first = names;
    // A leading entry such as "*abc" names a second place, "abc", to look in and is not a sample
    // itself: sample 0 is then names[1].
    if (names[0][0] == '*') {
        shared = names[0] + 1;
        first = names + 1;
    }
    int32_t total = 0;
    while (first[total]) total++;
    if (total == 0) return nullptr;

    auto set = std::make_unique<SampleSet>();
    set->total = total;
    set->sample.resize(static_cast<size_t>(total));
    for (int32_t i = 0; i < total; i++) {
        const char* name = first[i];
        // An empty name, a missing file or a refused one leaves its slot null, so later samples
        // keep their numbers.
        if (!name[0]) continue;
        HostFile* f = host_file_open(gamename, name, HOST_FILETYPE_SAMPLE, 0);
        if (!f && shared) f = host_file_open(shared, name, HOST_FILETYPE_SAMPLE, 0);
        if (!f) continue;
        set->sample[i].reset(wav_read(f));
        host_file_close(f);
        if (!set->sample[i]) logerror("Sample %s of %s was not loaded\n", name, gamename ? gamename : "");
    }
    return set.release();
}

int32_t samples_sound_start(const SoundSlot* slot) {
    const SamplesConfig* cfg = slot ? static_cast<const SamplesConfig*>(slot->sound_interface) : nullptr;
    // Cleared first, so an early return leaves no channels from a previous start usable.
    samples_channels = 0;
    samples_first_channel = 0;
    if (!cfg) return 0;
    const char* game = Machine->gamedrv ? Machine->gamedrv->name : nullptr;
    // Loading comes before the channel count is examined, so a configuration with no channels
    // still gets its sample set.
    Machine->samples = load_game_samples(cfg->samplenames, game);
    if (cfg->channels <= 0) return 0;
    // Must precede the loop below, which fills a fixed array of MIXER_MAX_CHANNELS entries.
    if (cfg->channels > MIXER_MAX_CHANNELS) {
        logerror("Too many mixer channels (requested %d, available %d)\n", cfg->channels, MIXER_MAX_CHANNELS);
        return 1;
    }
    int32_t levels[MIXER_MAX_CHANNELS];
    for (int32_t i = 0; i < cfg->channels; i++) levels[i] = cfg->level_word;
    const int32_t first = mixer_claim_channels(cfg->channels, levels);
    if (first < 0) return 1;
    samples_first_channel = first;
    samples_channels = cfg->channels;
    for (int32_t i = 0; i < samples_channels; i++) {
        char name[40];
        std::snprintf(name, sizeof name, "Sample #%d", i);
        mixer_channel_name_set(first + i, name);
    }
    return 0;
}

void (*sample_start_observer)(int32_t channel, int32_t samplenum) = nullptr;

void sample_start(int32_t channel, int32_t samplenum, int32_t loop) {
    // The observer runs ahead of every check, so it also sees requests that are then dropped, with
    // sound off or numbers out of range.
    if (sample_start_observer) sample_start_observer(channel, samplenum);
    if (Machine->sample_rate == 0) return;
    const SampleSet* set = Machine->samples;
    if (!set) return;
    if (samplenum < 0 || samplenum >= set->total) {
        logerror("error: sample_start() called with samplenum = %d, but only %d samples available\n", samplenum,
                 set->total);
        return;
    }
    if (channel < 0 || channel >= samples_channels) {
        logerror("error: sample_start() called with channel = %d, but only %d channels allocated\n", channel,
                 samples_channels);
        return;
    }
    const Sample* s = set->sample[static_cast<size_t>(samplenum)].get();
    // The slot of a sample that did not load: the request is ignored without a log line.
    if (!s) return;
    logerror("play %d bit sample %d, channel %d\n", s->resolution == 8 ? 8 : 16, samplenum, channel);
    sample_play_on_mixer_channel(samples_first_channel + channel, *s, loop);
}

// Takes a mixer channel directly and does not add samples_first_channel or check the range;
// sample_start does both beforehand.
void sample_play_on_mixer_channel(int32_t mixer_channel, const Sample& s, int32_t loop) {
    if (s.resolution == 8)
        mixer_channel_play_8bit(mixer_channel, s.data8(), s.length, s.frequency, loop);
    else
        mixer_channel_play_16bit(mixer_channel, s.data16(), s.length, s.frequency, loop);
}

void sample_adjust_frequency(int32_t channel, int32_t frequency) {
    if (Machine->sample_rate == 0 || !Machine->samples) return;
    if (channel_ok(channel, "sample_adjust")) mixer_channel_frequency_set(samples_first_channel + channel, frequency);
}

// Scales 0-255 to a percentage with integer division: 255 gives 100, and 128 gives 12800 / 255 =
// 50.
void sample_adjust_volume(int32_t channel, int32_t volume) {
    if (Machine->sample_rate == 0 || !Machine->samples) return;
    if (channel_ok(channel, "sample_adjust"))
        mixer_channel_volume_set(samples_first_channel + channel, volume * 100 / 255);
}

// Unlike the adjust functions, this does not require a loaded sample set, only sound output and a
// claimed channel.
void sample_stop(int32_t channel) {
    if (Machine->sample_rate == 0) return;
    if (channel_ok(channel, "sample_stop")) mixer_channel_stop(samples_first_channel + channel);
}

int32_t sample_playing(int32_t channel) {
    if (Machine->sample_rate == 0) return 0;
    // A bad channel is logged and reported as not playing, so a caller waiting for the end of a
    // sample does not hang on it.
    if (!channel_ok(channel, "sample_playing")) return 0;
    return mixer_channel_is_playing(samples_first_channel + channel);
}
