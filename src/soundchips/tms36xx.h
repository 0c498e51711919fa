// TMS36XX organ tone generators (TMS3615, TMS3617 and the MM6221AA): twelve
// square-wave voices in two banks of six organ footages, each note starting
// at full volume and decaying linearly. The chip plays one of three stored
// tunes by itself, or one chord of a stored list per note command. Up to four
// chips, one mono stream each.
#pragma once
#include <cstdint>

struct SoundSlot;

constexpr int MAX_TMS36XX = 4;

// The configuration record a sound slot of type "TMS36XX" names.
struct TMS36XXConfig {
    int32_t num;                     // chips, 1 to 4
    int32_t level[MAX_TMS36XX];      // mixer level word of each chip
    int32_t subtype[MAX_TMS36XX];    // 21 = MM6221AA, else 15, 17: TMS3615, TMS3617 (the name only)
    int32_t basefreq[MAX_TMS36XX];   // Hz that the note value 1024 stands for
    double decay[MAX_TMS36XX][6];    // seconds per footage 16', 8', 5 1/3', 4', 2 2/3', 2'; > 0 enables it
    double speed[MAX_TMS36XX];       // seconds per tune step; <= 0 means 1
};

// One chip's state.
struct TMS36XX {
    char name[32];
    int32_t channel;
    int32_t samplerate;
    int32_t basefreq;
    int32_t octave;
    int32_t speed;
    int32_t tune_counter;
    int32_t note_counter;
    int32_t voices;
    int32_t shift;
    int32_t vol[12];
    int32_t vol_counter[12];
    int32_t decay[12];
    int32_t counter[12];
    int32_t frequency[12];
    int32_t output;
    int32_t enable;
    int32_t tune_num;
    int32_t tune_ofs;
    int32_t tune_max;
};

// Sound-chip table operations.
int32_t TMS36XX_start(const SoundSlot* slot);
void TMS36XX_stop();
void TMS36XX_update();

// Chip operations (chip number first).
void TMS36XX_tune_w(int32_t chip, int32_t tune);
void TMS36XX_octave_note_w(int32_t chip, int32_t octave, int32_t note);
void TMS36XX_enable_voices_w(int32_t chip, int32_t mask);
void TMS36XX_reset_counters(int32_t chip);
void TMS36XX_stream_update(int32_t chip, int16_t* buffer, int32_t length);

// The chip's state, or null; for tests.
const TMS36XX* TMS36XX_state(int32_t chip);
// Note value of a semitone number (0 = the A that 1024 stands for).
int32_t TMS36XX_note_value(int32_t semitone);
