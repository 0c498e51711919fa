// TMS36XX organ tone generators.
//
// Hardware: twelve square-wave voices, two banks of the six organ footages
// 16', 8', 5 1/3', 4', 2 2/3', 2'. A note sets a voice's pitch and lifts its
// volume to full, from where it decays linearly; successive steps go to the
// two banks in turn, so the previous step keeps decaying under the new one.
// The MM6221AA plays one of three stored tunes by itself, a step every
// `speed` seconds; the TMS3615/3617 sound one chord of a list of thirteen
// per note command, transposed by an octave.
//
// Emulation: integer counters at the output rate for the decays, the step
// timing and the square waves; the sample is the sum of the high voices'
// volumes over the number of enabled voices.
//
// Left out: the chips' own clock dividers and output filters; the pitches come
// from the base frequency and a table of equal-tempered note values.
#include "soundchips/tms36xx.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "core/streams.h"

namespace {

// Full volume and the largest 16-bit sample. It is also the number of ticks in one tune step, so
// decay and speed are both stored as VMAX divided by seconds.
constexpr int32_t VMAX = 32767;
// Fixed-point one for the note tables: 1024 means the base frequency itself, 2048 an octave above.
// The stream update divides it out again.
constexpr int32_t FSCALE = 1024;
// Every table has this length. Shorter tunes are padded with zero steps, which start no notes.
constexpr int32_t TUNE_STEPS = 96;

// 2^(k/12) to five decimals, times 100000.
constexpr int64_t semitone_factor[12] = {100000, 105946, 112246, 118921, 125992, 133484,
                                         141421, 149831, 158740, 168179, 178180, 188775};

// Example: s = 15 gives 1024 << 1 = 2048, times 118921 / 100000 = 2435. The product needs 64 bits
// in the high octaves, and s must not be negative because it indexes the factor table.
constexpr int32_t note_value(int32_t s) {
    return static_cast<int32_t>((static_cast<int64_t>(FSCALE) << (s / 12)) * semitone_factor[s % 12] / 100000);
}

using Step = std::array<int32_t, 6>;
using Tune = std::array<Step, TUNE_STEPS>;

// Upper chord n, n+12, n+24 in footages 0-2; lower chord in footages 3-5.
constexpr void upper(Step& s, int32_t n) {
    s[0] = note_value(n), s[1] = note_value(n + 12), s[2] = note_value(n + 24);
}
// Leaves footages 0-2 alone, so one step can carry an upper and a lower chord.
constexpr void lower(Step& s, int32_t n) {
    s[3] = note_value(n), s[4] = note_value(n + 12), s[5] = note_value(n + 24);
}

constexpr Tune make_tune1() {
    Tune t{};
    // Even steps get note 27 and odd steps 34, in the first footage only.
    for (int32_t i = 0; i < 32; i++) t[i][0] = note_value(i % 2 ? 34 : 27);
    t[0][3] = t[16][3] = note_value(15);
    t[8][3] = t[24][3] = note_value(39);
    return t;
}

constexpr Tune make_tune2() {
    // A negative entry, at step 44, selects a lower chord on 22 in place of an upper chord.
    constexpr int32_t notes[47] = {29, 28, 29, 28, 29, 24, 27, 25, 22, 5,  10, 13, 17, 22, 24, 5,
                                   12, 17, 21, 24, 25, 5,  10, 13, 29, 28, 29, 28, 29, 24, 27, 25,
                                   22, 5,  10, 13, 17, 22, 24, 5,  12, 17, 25, 24, -1, 5,  10};
    Tune t{};
    for (int32_t i = 0; i < 47; i++) {
        if (notes[i] < 0)
            lower(t[i], 22);
        else
            upper(t[i], notes[i]);
    }
    return t;
}

constexpr Tune make_tune3() {
    // Step, upper chord (0: none), lower chord (0: none).
    constexpr int32_t steps[][3] = {
        {0, 24, 5},   {2, 24, 0},   {4, 24, 0},   {6, 24, 12},  {8, 22, 0},   {10, 20, 0},  {12, 20, 8},
        {14, 19, 8},  {16, 17, 8},  {18, 17, 12}, {20, 20, 0},  {22, 24, 0},  {24, 29, 5},  {26, 0, 5},
        {27, 0, 8},   {28, 0, 12},  {30, 29, 5},  {32, 27, 0},  {34, 25, 0},  {36, 25, 13}, {38, 24, 0},
        {40, 22, 0},  {42, 22, 10}, {44, 24, 0},  {46, 25, 0},  {48, 24, 12}, {50, 25, 0},  {52, 24, 0},
        {54, 28, 12}, {56, 25, 0},  {58, 24, 0},  {60, 24, 8},  {62, 22, 0},  {64, 20, 0},  {66, 20, 5},
        {68, 19, 0},  {70, 17, 0},  {72, 19, 7},  {74, 19, 0},  {76, 19, 0},  {78, 19, 13}, {80, 20, 0},
        {82, 19, 8},  {84, 17, 5},  {86, 20, 12}, {88, 24, 8},  {90, 29, 5},
    };
    Tune t{};
    // Steps not listed stay zero, which stretches the chord before them.
    for (const auto& s : steps) {
        if (s[1]) upper(t[s[0]], s[1]);
        if (s[2]) lower(t[s[0]], s[2]);
    }
    // Three equal pitches, which lower() cannot produce since it spaces its notes by octaves.
    t[29][3] = t[29][4] = t[29][5] = note_value(17);
    return t;
}

constexpr Tune make_chords() {
    Tune t{};
    // Semitone offsets per footage. Row 0 is 2, 14, 18, 26, 30, 38 and each later row lies one
    // semitone higher, up to row 12.
    constexpr int32_t offsets[6] = {2, 14, 18, 26, 30, 38};
    for (int32_t r = 0; r < 13; r++)
        for (int32_t f = 0; f < 6; f++) t[r][f] = note_value(r + offsets[f]);
    return t;
}

constexpr Tune tune1 = make_tune1();
constexpr Tune tune2 = make_tune2();
constexpr Tune tune3 = make_tune3();
constexpr Tune chords = make_chords();
// Indexed by tune_num. Entry 0 means silence, and entry 4 is reached only through
// TMS36XX_octave_note_w, as TMS36XX_tune_w masks its argument to 0-3.
constexpr const Tune* tunes[5] = {nullptr, &tune1, &tune2, &tune3, &chords};

const char* const footage_names[6] = {" 16'", " 8'", " 5 1/3'", " 4'", " 2 2/3'", " 2'"};

std::unique_ptr<TMS36XX> chips[MAX_TMS36XX];

// Null for an index out of range or a chip not started; the callers test for it.
TMS36XX* chip_of(int32_t chip) { return chip >= 0 && chip < MAX_TMS36XX ? chips[chip].get() : nullptr; }

}  // namespace

int32_t TMS36XX_note_value(int32_t semitone) { return semitone >= 0 && semitone < 96 ? note_value(semitone) : 0; }

// The pointer is borrowed and dies when the chip is stopped or started again.
const TMS36XX* TMS36XX_state(int32_t chip) { return chip_of(chip); }

void TMS36XX_stream_update(int32_t chip, int16_t* buffer, int32_t length) {
    TMS36XX* tms = chip_of(chip);
    if (!tms) return;
    // Also keeps the division by voices below from dividing by zero. Decay and step timing stand
    // still meanwhile.
    if (!tunes[tms->tune_num] || tms->voices == 0) {
        std::memset(buffer, 0, sizeof(int16_t) * static_cast<size_t>(length));
        return;
    }
    const int32_t r = tms->samplerate;
    const Tune& tune = *tunes[tms->tune_num];
    for (int32_t i = 0; i < length; i++) {
        for (int32_t v = 0; v < 12; v++) {
            if (tms->vol[v] > 0) {
                // Rate counter: with a decay of 65534 at 44100 Hz, the counter goes from 0 to
                // -65534, two refills bring it to 22666, and the volume drops by 2. Full volume
                // thus fades in half a second.
                tms->vol_counter[v] -= tms->decay[v];
                while (tms->vol_counter[v] < 1) {
                    tms->vol_counter[v] += r;
                    // Keeps the volume from going negative when several decrements fall in one
                    // sample.
                    if (tms->vol[v] == 0) {
                        tms->frequency[v] = 0;
                        break;
                    }
                    tms->vol[v]--;
                }
            }
        }

        tms->tune_counter -= tms->speed;
        if (tms->tune_counter <= 0) {
            // Whole ticks due in this sample, leaving the counter in 1 to r. At r = 44100 and a
            // counter of -65534, k is 2 and the counter becomes 22666.
            const int32_t k = -tms->tune_counter / r + 1;
            tms->tune_counter += k * r;
            tms->note_counter -= k;
            if (tms->note_counter <= 0) {
                // Adding rather than assigning carries the overshoot into the next step, so the
                // tempo does not drift.
                tms->note_counter += VMAX;
                // Past the last step nothing restarts; the sounding voices just decay.
                if (tms->tune_ofs < tms->tune_max) {
                    // Toggles between 0 and 6, the first voice of each bank, even when the step is
                    // empty.
                    tms->shift ^= 6;
                    const Step& step = tune[tms->tune_ofs];
                    for (int32_t f = 0; f < 6; f++) {
                        // A zero footage leaves that voice with its old pitch and decay.
                        if (!step[f]) continue;
                        const int32_t v = tms->shift + f;
                        tms->frequency[v] =
                            static_cast<int32_t>(static_cast<int64_t>(step[f]) * (tms->basefreq << tms->octave) / FSCALE);
                        tms->vol[v] = VMAX;
                    }
                    tms->tune_ofs++;
                }
            }
        }

        int32_t sum = 0;
        for (int32_t v = 0; v < 12; v++) {
            const int32_t bit = 1 << v;
            // The frequency counts output flips per second, so 880 gives a 440 Hz square wave.
            if ((tms->enable & bit) && tms->frequency[v]) {
                tms->counter[v] -= tms->frequency[v];
                while (tms->counter[v] < 1) {
                    tms->counter[v] += r;
                    tms->output ^= bit;
                }
            }
            if (tms->output & tms->enable & bit) sum += tms->vol[v];
        }
        // Each volume is at most VMAX and voices equals the number of enabled bits, so the mean
        // fits 16 bits.
        buffer[i] = static_cast<int16_t>(sum / tms->voices);
    }
}

// With both timing counters at zero, the next rendered sample begins a step at once. Volumes and
// pitches are kept.
void TMS36XX_reset_counters(int32_t chip) {
    TMS36XX* tms = chip_of(chip);
    if (!tms) return;
    tms->tune_counter = 0;
    tms->note_counter = 0;
    for (int32_t v = 0; v < 12; v++) tms->vol_counter[v] = tms->counter[v] = 0;
}

void TMS36XX_tune_w(int32_t chip, int32_t tune) {
    TMS36XX* tms = chip_of(chip);
    if (!tms) return;
    tune &= 3;
    // Writing the current tune again must not restart it.
    if (tune == tms->tune_num) return;
    logerror("%s tune:%X\n", tms->name, tune);
    // Comes before the changes so that sound due up to now is made with the old settings.
    stream_catch_up(tms->channel, 0);
    tms->tune_num = tune;
    tms->tune_ofs = 0;
    tms->tune_max = TUNE_STEPS;
}

void TMS36XX_octave_note_w(int32_t chip, int32_t octave, int32_t note) {
    TMS36XX* tms = chip_of(chip);
    if (!tms) return;
    note &= 15;
    if (note > 12) return;
    logerror("%s octave:%X note:%X\n", tms->name, octave & 3, note);
    stream_catch_up(tms->channel, 0);
    TMS36XX_reset_counters(chip);
    tms->octave = octave & 3;
    tms->tune_num = 4;
    tms->tune_ofs = note;
    // Limits playback to one row: note 5 plays row 5, then the offset reaches 6 and stops.
    tms->tune_max = note + 1;
}

void TMS36XX_enable_voices_w(int32_t chip, int32_t mask) {
    TMS36XX* tms = chip_of(chip);
    if (!tms) return;
    // 65 is 64 + 1, which copies bits 0-5 into bits 6-11 for the second bank: mask 0x05 becomes
    // 0x145.
    const int32_t enable = (mask & 0x3F) * 65;
    if (enable == tms->enable) return;
    stream_catch_up(tms->channel, 0);
    char names[64] = "";
    int32_t voices = 0;
    for (int32_t f = 0; f < 6; f++) {
        if (!(enable & (1 << f))) continue;
        std::strncat(names, footage_names[f], sizeof names - std::strlen(names) - 1);
        // Each footage has a voice in both banks.
        voices += 2;
    }
    logerror("%s enable voices%s\n", tms->name, voices ? names : " none");
    tms->voices = voices;
    tms->enable = enable;
}

int32_t TMS36XX_start(const SoundSlot* slot) {
    const TMS36XXConfig* cfg = slot ? static_cast<const TMS36XXConfig*>(slot->sound_interface) : nullptr;
    if (!cfg) {
        logerror("TMS36XX: no configuration\n");
        return 1;
    }
    if (cfg->num < 1 || cfg->num > MAX_TMS36XX) {
        logerror("TMS36XX: %d chips asked for, 1 to %d supported\n", cfg->num, MAX_TMS36XX);
        return 1;
    }
    const int32_t rate = Machine->sample_rate;
    for (int32_t i = 0; i < cfg->num; i++) {
        char name[32];
        if (cfg->subtype[i] == 21)
            std::snprintf(name, sizeof name, "MM6221AA #%d", i);
        else
            std::snprintf(name, sizeof name, "TMS36%02d #%d", cfg->subtype[i], i);
        // Value initialisation zeroes the counters, tune number and enable mask. The chip must be
        // in the array before the calls below, which look it up by index.
        chips[i].reset(new (std::nothrow) TMS36XX{});
        TMS36XX* tms = chips[i].get();
        if (!tms) {
            logerror("%s failed to malloc struct TMS36XX\n", name);
            TMS36XX_stop();
            return 1;
        }
        std::memcpy(tms->name, name, sizeof name);
        tms->channel = stream_init(tms->name, cfg->level[i], rate, i, TMS36XX_stream_update);
        if (tms->channel == -1) {
            logerror("%s stream_init failed\n", tms->name);
            TMS36XX_stop();
            return 1;
        }
        // A rate of 0 would divide by zero and keep the refill loops from ending.
        tms->samplerate = rate ? rate : 1;
        tms->basefreq = cfg->basefreq[i];
        int32_t mask = 0;
        for (int32_t f = 0; f < 6; f++) {
            const double d = cfg->decay[i][f];
            if (d > 0) {
                // A decay of 2.0 seconds gives 16383 volume units per second. Footages with zero
                // or less stay disabled.
                tms->decay[f] = tms->decay[f + 6] = static_cast<int32_t>(VMAX / d);
                mask |= 1 << f;
            }
        }
        // Without a positive speed, a step lasts one second.
        tms->speed = cfg->speed[i] > 0 ? static_cast<int32_t>(VMAX / cfg->speed[i]) : VMAX;
        // Needs the stream channel set above, since it catches the stream up.
        TMS36XX_enable_voices_w(i, mask);
        logerror("%s samplerate    %d\n", tms->name, tms->samplerate);
        logerror("%s basefreq      %d\n", tms->name, tms->basefreq);
        logerror("%s decay         %d,%d,%d,%d,%d,%d\n", tms->name, tms->decay[0], tms->decay[1], tms->decay[2],
                 tms->decay[3], tms->decay[4], tms->decay[5]);
        logerror("%s speed         %d\n", tms->name, tms->speed);
    }
    return 0;
}

// Also cleans up after a partial start; empty entries are harmless.
void TMS36XX_stop() {
    for (auto& c : chips) c.reset();
}

void TMS36XX_update() {
    for (auto& c : chips)
        if (c) stream_catch_up(c->channel, 0);
}
