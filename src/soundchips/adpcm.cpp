// OKI ADPCM voices: the "ADPCM" and "OKI6295" sound types.
//
// Hardware: the OKI MSM6295 plays four voices of 4-bit ADPCM from a sample
// ROM whose first kilobyte is a table of 8-byte phrase entries (24-bit start
// and stop addresses); a two-byte command starts phrases on chosen voices at
// one of 16 volumes, a one-byte command stops voices, and the status read
// shows which voices play. Boards without such a chip drive the same decoder
// through the "ADPCM" type, starting free voices by sample number or address.
//
// Emulation: every voice decodes at the configured sample frequency into its
// own stream at the machine's rate through the 14-bit linear resampler. The
// decoder is integer-only: a 49 x 16 difference table is built at start.
//
// Sample data is outside input: a phrase entry or sample that lies past the
// sample region is not played, and a voice whose next code would lie past
// the region ends there. There is no reset: a machine reset lets voices run.
#include "soundchips/adpcm.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <new>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/streams.h"
#include "soundchips/resampler.h"

const int32_t oki_adpcm_index_shift[8] = {-1, -1, -1, -1, 2, 4, 6, 8};

int32_t oki_adpcm_step(int32_t n) {
    return static_cast<int32_t>(std::floor(16.0 * std::pow(1.1, static_cast<double>(n))));
}

void oki_adpcm_build_table(int32_t diff[OKI_ADPCM_STEPS * 16]) {
    for (int32_t n = 0; n < OKI_ADPCM_STEPS; n++) {
        const int32_t step = oki_adpcm_step(n);
        for (int32_t v = 0; v < 16; v++) diff[n * 16 + v] = adpcm_code_change(step, v);
    }
}

namespace {

constexpr int32_t SAMPLE_LIST_ENTRIES = 257;

struct Voice {
    int32_t channel = -1;
    uint8_t playing = 0;
    const uint8_t* region = nullptr;  // the sample region
    int64_t region_size = 0;
    int64_t base = 0;    // where the playing sample starts, from the region's start
    int32_t sample = 0;  // next 4-bit code, counted from base
    int32_t count = 0;   // last code that is played
    int32_t signal = -2;
    int32_t step = 0;
    int32_t volume = 255;
    SourceResampler resampler;
};

// The store both types share.
Voice voices[MAX_ADPCM];
int32_t diff_table[OKI_ADPCM_STEPS * 16];
int32_t owner = SOUND_DUMMY;  // the type whose start claimed the store
int32_t num_voices = 0;        // ADPCM voices, or 4 per OKIM6295 chip
int32_t num_chips = 0;         // OKIM6295 chips
std::unique_ptr<ADPCMsample[]> sample_list;

// OKIM6295 chips.
struct OkiChip {
    int32_t command = -1;  // phrase of a play command awaiting its second byte
    int32_t bank[MAX_OKIM6295_VOICES] = {};
};
OkiChip oki[MAX_OKIM6295];

// Volume multipliers of the OKIM6295's 16 attenuation codes: codes 0-8 at
// the chip's 0, -3.2, -6.0, -9.2, -12.0, -14.5, -18.0, -20.5 and -24.0 dB;
// the undocumented codes 9-15 go on in 2 dB steps from -18 dB.
constexpr double oki_attenuation_db[9] = {0.0, -3.2, -6.0, -9.2, -12.0, -14.5, -18.0, -20.5, -24.0};
int32_t oki_volume[16];

void build_tables() {
    oki_adpcm_build_table(diff_table);
    for (int32_t j = 0; j < 16; j++)
        oki_volume[j] = j < 9 ? static_cast<int32_t>(std::lround(256.0 * std::pow(10.0, oki_attenuation_db[j] / 20.0)))
                              : static_cast<int32_t>(256.0 / std::pow(1.258925412, j));
}

void catch_up(Voice& v) { stream_catch_up(v.channel, 0); }

// Starts a voice `offset` bytes into its region for count + 1 codes.
void start_voice(Voice& v, int64_t offset, int32_t count) {
    v.playing = 1;
    v.base = offset;
    v.sample = 0;
    v.count = count;
    v.signal = -2;
    v.step = 0;
}

// Decodes n samples of voice `param` into the buffer.
void decode(int32_t param, int16_t* buffer, int32_t n) {
    Voice& v = voices[param];
    int32_t i = 0;
    if (v.playing) {
        int32_t signal = v.signal, step = v.step, sample = v.sample;
        const int32_t count = v.count;
        const int64_t volume = v.volume;
        for (; i < n; i++) {
            const int64_t at = v.base + sample / 2;
            if (!v.region || at < 0 || at >= v.region_size) {
                // The next code lies outside the sample data: the voice ends.
                v.playing = 0;
                break;
            }
            const int32_t byte = v.region[at];
            const int32_t code = (sample & 1) ? (byte & 0x0F) : (byte >> 4);
            oki_adpcm_decode(diff_table, code, signal, step);
            buffer[i] = static_cast<int16_t>((signal * volume) >> 4);
            if (++sample > count) {
                v.playing = 0;
                i++;
                break;
            }
        }
        v.signal = signal;
        v.step = step;
        v.sample = sample;
    }
    for (; i < n; i++) buffer[i] = 0;
}

// Claims the shared store for `type`; refuses a second slot.
bool claim_store(int32_t type, const char* name) {
    if (owner != SOUND_DUMMY) {
        logerror("%s: the ADPCM and OKI6295 voices share one store; only one such sound slot per machine\n", name);
        return false;
    }
    owner = type;
    return true;
}

void reset_voices() {
    for (Voice& v : voices) v = Voice{};
}

// Opens voice i's stream; false when it cannot be opened.
bool open_voice(int32_t i, const char* name, int32_t level, uint32_t region, int32_t frequency) {
    Voice& v = voices[i];
    v.region = memory_region_base(region);
    v.region_size = v.region ? memory_region_size(region) : 0;
    v.volume = 255;
    v.signal = -2;
    if (Machine->sample_rate != 0) v.resampler.step = source_resample_step(frequency, Machine->sample_rate);
    v.channel = stream_init(name, level, Machine->sample_rate, i, ADPCM_stream_update);
    if (v.channel < 0) {
        logerror("%s: the stream cannot be opened\n", name);
        return false;
    }
    return true;
}

bool adpcm_ready(int32_t voice, const char* op) {
    if (Machine->sample_rate == 0 || owner != SOUND_ADPCM) return false;
    if (voice < 0 || voice >= num_voices) {
        logerror("error: %s() called with channel = %d, but only %d channels allocated\n", op, voice, num_voices);
        return false;
    }
    return true;
}

bool oki_chip_ok(int32_t chip, const char* op) {
    if (owner == SOUND_OKIM6295 && chip >= 0 && chip < num_chips) return true;
    logerror("error: %s() called with chip = %d, but only %d chips allocated\n", op, chip,
             owner == SOUND_OKIM6295 ? num_chips : 0);
    return false;
}

}  // namespace

void ADPCM_stream_update(int32_t voice, int16_t* buffer, int32_t length) {
    if (voice < 0 || voice >= MAX_ADPCM || length <= 0) return;
    source_resample(voices[voice].resampler, buffer, length, decode, voice);
}

int32_t ADPCM_start(const SoundSlot* slot) {
    const ADPCMConfig* cfg = slot ? static_cast<const ADPCMConfig*>(slot->sound_interface) : nullptr;
    if (!cfg) {
        logerror("ADPCM: no configuration\n");
        return 1;
    }
    if (cfg->num < 1 || cfg->num > MAX_ADPCM) {
        logerror("ADPCM: %d voices asked for, 1 to %d supported\n", cfg->num, MAX_ADPCM);
        return 1;
    }
    if (!claim_store(SOUND_ADPCM, "ADPCM")) return 1;
    build_tables();
    sample_list.reset();
    if (cfg->init) {
        sample_list.reset(new (std::nothrow) ADPCMsample[SAMPLE_LIST_ENTRIES]());
        if (!sample_list) {
            logerror("ADPCM: no memory for the sample list\n");
            owner = SOUND_DUMMY;
            return 1;
        }
        cfg->init(cfg, sample_list.get(), SAMPLE_LIST_ENTRIES - 1);
        sample_list[SAMPLE_LIST_ENTRIES - 1] = ADPCMsample{};  // the list always ends
    }
    reset_voices();
    num_voices = cfg->num;
    num_chips = 0;
    for (int32_t i = 0; i < cfg->num; i++) {
        char name[40];
        std::snprintf(name, sizeof name, "%s #%d", sound_slot_name(slot), i);
        if (!open_voice(i, name, cfg->level[i], static_cast<uint32_t>(cfg->region), cfg->frequency)) {
            ADPCM_shutdown();
            return 1;
        }
    }
    return 0;
}

void ADPCM_shutdown() {
    sample_list.reset();
    if (owner == SOUND_ADPCM) owner = SOUND_DUMMY;
    num_voices = 0;
}

void ADPCM_update() {}

void ADPCM_trigger(int32_t voice, int32_t number) {
    if (!adpcm_ready(voice, "ADPCM_trigger")) return;
    if (sample_list) {
        for (int32_t i = 0; i < SAMPLE_LIST_ENTRIES && sample_list[i].length > 0; i++) {
            const ADPCMsample& s = sample_list[i];
            if (s.num != number) continue;
            Voice& v = voices[voice];
            catch_up(v);
            start_voice(v, s.offset, s.length);
            return;
        }
    }
    logerror("warning: ADPCM_trigger() called with unknown trigger = %08x\n", static_cast<uint32_t>(number));
}

void ADPCM_play_range(int32_t voice, int32_t offset, int32_t length) {
    if (Machine->sample_rate == 0 || owner != SOUND_ADPCM || voice < 0 || voice >= num_voices) return;
    Voice& v = voices[voice];
    catch_up(v);
    start_voice(v, offset, length);
}

void ADPCM_stop(int32_t voice) {
    if (!adpcm_ready(voice, "ADPCM_stop")) return;
    catch_up(voices[voice]);
    voices[voice].playing = 0;
}

void ADPCM_setvol(int32_t voice, int32_t volume) {
    if (!adpcm_ready(voice, "ADPCM_setvol")) return;
    catch_up(voices[voice]);
    voices[voice].volume = volume;
}

int32_t ADPCM_playing(int32_t voice) {
    if (!adpcm_ready(voice, "ADPCM_playing")) return 0;
    catch_up(voices[voice]);
    return voices[voice].playing;
}

int32_t OKIM6295_start(const SoundSlot* slot) {
    const OKIM6295Config* cfg = slot ? static_cast<const OKIM6295Config*>(slot->sound_interface) : nullptr;
    if (!cfg) {
        logerror("OKIM6295: no configuration\n");
        return 1;
    }
    if (cfg->num < 1 || cfg->num > MAX_OKIM6295) {
        logerror("OKIM6295: %d chips asked for, 1 to %d supported\n", cfg->num, MAX_OKIM6295);
        return 1;
    }
    if (!claim_store(SOUND_OKIM6295, "OKIM6295")) return 1;
    build_tables();
    reset_voices();
    num_chips = cfg->num;
    num_voices = MAX_OKIM6295_VOICES * cfg->num;
    for (int32_t k = 0; k < cfg->num; k++) {
        oki[k] = OkiChip{};
        for (int32_t v = 0; v < MAX_OKIM6295_VOICES; v++) {
            char name[40];
            std::snprintf(name, sizeof name, "%s #%d (voice %d)", sound_slot_name(slot), k, v);
            if (!open_voice(MAX_OKIM6295_VOICES * k + v, name, cfg->level[k], static_cast<uint32_t>(cfg->region[k]),
                            cfg->frequency[k])) {
                OKIM6295_stop();
                return 1;
            }
        }
    }
    return 0;
}

void OKIM6295_stop() {
    if (owner == SOUND_OKIM6295) owner = SOUND_DUMMY;
    num_chips = 0;
    num_voices = 0;
}

void OKIM6295_update() {}

void OKIM6295_data_w(int32_t chip, int32_t data) {
    if (!oki_chip_ok(chip, "OKIM6295_data_w")) return;
    OkiChip& c = oki[chip];
    if (c.command == -1) {
        if (data & 0x80) {
            c.command = data & 0x7F;
            return;
        }
        for (int32_t i = 0; i < MAX_OKIM6295_VOICES; i++) {
            if (!(data & (0x08 << i))) continue;
            Voice& v = voices[MAX_OKIM6295_VOICES * chip + i];
            catch_up(v);
            v.playing = 0;
        }
        return;
    }
    for (int32_t i = 0; i < MAX_OKIM6295_VOICES; i++) {
        if (!(data & (0x10 << i))) continue;
        Voice& v = voices[MAX_OKIM6295_VOICES * chip + i];
        catch_up(v);
        const int64_t bank = c.bank[i];
        const int64_t entry = bank + 8 * static_cast<int64_t>(c.command);
        bool valid = v.region && entry >= 0 && entry + 8 <= v.region_size;
        int64_t start = 0, stop = 0;
        if (valid) {
            const uint8_t* e = v.region + entry;
            start = (e[0] << 16) | (e[1] << 8) | e[2];
            stop = (e[3] << 16) | (e[4] << 8) | e[5];
            valid = start <= 0x3FFFF && stop <= 0x3FFFF && bank + start >= 0 && bank + start < v.region_size &&
                    bank + stop < v.region_size;
        }
        if (!valid) {
            v.playing = 0;
            logerror("OKIM6295: requested to play invalid sample %02x\n", c.command);
            continue;
        }
        start_voice(v, bank + start, static_cast<int32_t>((stop - start) * 2 + 2));
        v.volume = oki_volume[data & 0x0F];
    }
    c.command = -1;
}

int32_t OKIM6295_status_r(int32_t chip) {
    if (!oki_chip_ok(chip, "OKIM6295_status_r")) return 15;
    int32_t result = 0;
    for (int32_t i = 0; i < MAX_OKIM6295_VOICES; i++) {
        Voice& v = voices[MAX_OKIM6295_VOICES * chip + i];
        // Programs poll the status in tight loops. A silent voice stays
        // silent until a command starts it (which brings its stream up to
        // date first) and adds only zeros meanwhile, so only the playing
        // voices need their streams brought up to now.
        if (!v.playing) continue;
        catch_up(v);
        if (v.playing) result |= 1 << i;
    }
    return result;
}

void OKIM6295_set_voice_base(int32_t chip, int32_t voice, int32_t offset) {
    if (!oki_chip_ok(chip, "OKIM6295_set_voice_base")) return;
    if (voice < -1 || voice >= MAX_OKIM6295_VOICES) return;
    for (int32_t i = 0; i < MAX_OKIM6295_VOICES; i++) {
        if (voice != -1 && voice != i) continue;
        catch_up(voices[MAX_OKIM6295_VOICES * chip + i]);
        oki[chip].bank[i] = offset;
    }
}

void OKIM6295_set_voice_rate(int32_t chip, int32_t voice, int32_t frequency) {
    if (!oki_chip_ok(chip, "OKIM6295_set_voice_rate")) return;
    if (voice < -1 || voice >= MAX_OKIM6295_VOICES) return;
    for (int32_t i = 0; i < MAX_OKIM6295_VOICES; i++) {
        if (voice != -1 && voice != i) continue;
        Voice& v = voices[MAX_OKIM6295_VOICES * chip + i];
        catch_up(v);
        if (Machine->sample_rate != 0) v.resampler.step = source_resample_step(frequency, Machine->sample_rate);
    }
}

void OKIM6295_data_0_w(uint32_t, uint32_t data) { OKIM6295_data_w(0, static_cast<int32_t>(data & 0xFF)); }
void OKIM6295_data_1_w(uint32_t, uint32_t data) { OKIM6295_data_w(1, static_cast<int32_t>(data & 0xFF)); }
uint32_t OKIM6295_status_0_r(uint32_t) { return static_cast<uint32_t>(OKIM6295_status_r(0)); }
uint32_t OKIM6295_status_1_r(uint32_t) { return static_cast<uint32_t>(OKIM6295_status_r(1)); }
