// The 4-bit OKI ADPCM voice engine and its two sound types: "ADPCM", free
// voices a board starts on a sample by number or by address, and "OKI6295",
// the four-voice OKI MSM6295 with its command port and phrase table. Both
// types keep their voices in one store, so a machine uses one of them.
#pragma once
#include <cstdint>

struct SoundSlot;

constexpr int MAX_ADPCM = 8;
constexpr int MAX_OKIM6295 = 2;
constexpr int MAX_OKIM6295_VOICES = 4;

// The OKI ADPCM difference table, shared with the MSM5205: step(n) =
// floor(16 x 1.1^n) for n = 0..48; entry 16n + v is the signed change code v
// makes at step index n.
constexpr int OKI_ADPCM_STEPS = 49;
// The signed change a 4-bit code makes at a step size: bits 2-0 add the step,
// half and a quarter of it to an eighth of it; bit 3 is the sign.
inline int32_t adpcm_code_change(int32_t step, int32_t code) {
    const int32_t magnitude =
        ((code >> 2) & 1) * step + ((code >> 1) & 1) * (step / 2) + (code & 1) * (step / 4) + step / 8;
    return (code & 8) ? -magnitude : magnitude;
}
// Step size n (0..48): 16, 17, 19, 21 ... 1411, 1552.
int32_t oki_adpcm_step(int32_t n);
void oki_adpcm_build_table(int32_t diff[OKI_ADPCM_STEPS * 16]);
// Step-index change by (code AND 7).
extern const int32_t oki_adpcm_index_shift[8];
// Decodes one 4-bit code with a table built by oki_adpcm_build_table: the
// level moves by the code's change and is held to 12 bits, then the step
// index moves and is held to 0..48.
inline void oki_adpcm_decode(const int32_t* diff, int32_t code, int32_t& signal, int32_t& step) {
    signal += diff[step * 16 + code];
    if (signal > 2047) signal = 2047;
    if (signal < -2048) signal = -2048;
    step += oki_adpcm_index_shift[code & 7];
    if (step > OKI_ADPCM_STEPS - 1) step = OKI_ADPCM_STEPS - 1;
    if (step < 0) step = 0;
}

// One sample of a board's sample list.
struct ADPCMsample {
    int32_t num;     // the number ADPCM_trigger is given
    int32_t offset;  // byte offset into the sample region
    int32_t length;  // in 4-bit samples; the list ends at the first entry <= 0
};

struct ADPCMConfig {
    int32_t num;        // voices, 1 to 8
    int32_t frequency;  // sample rate of every voice in Hz
    int32_t region;     // memory region code of the sample data
    // Fills the sample list (`max` entries at most); null: no list.
    void (*init)(const ADPCMConfig* config, ADPCMsample* samples, int32_t max);
    int32_t level[MAX_ADPCM];  // mixer level word of each voice's stream
};

struct OKIM6295Config {
    int32_t num;  // chips, 1 or 2
    int32_t frequency[MAX_OKIM6295];
    int32_t region[MAX_OKIM6295];
    int32_t level[MAX_OKIM6295];  // mixer level word of each chip's four voices
};

// Sound-chip table operations.
int32_t ADPCM_start(const SoundSlot* slot);
void ADPCM_shutdown();
void ADPCM_update();
int32_t OKIM6295_start(const SoundSlot* slot);
void OKIM6295_stop();
void OKIM6295_update();

// ADPCM voices (voice number first).
void ADPCM_trigger(int32_t voice, int32_t number);
void ADPCM_play_range(int32_t voice, int32_t offset, int32_t length);
void ADPCM_stop(int32_t voice);
void ADPCM_setvol(int32_t voice, int32_t volume);
int32_t ADPCM_playing(int32_t voice);

// OKIM6295 (chip number first).
void OKIM6295_data_w(int32_t chip, int32_t data);
int32_t OKIM6295_status_r(int32_t chip);
void OKIM6295_set_voice_base(int32_t chip, int32_t voice, int32_t offset);
void OKIM6295_set_voice_rate(int32_t chip, int32_t voice, int32_t frequency);
void OKIM6295_data_0_w(uint32_t offset, uint32_t data);
void OKIM6295_data_1_w(uint32_t offset, uint32_t data);
uint32_t OKIM6295_status_0_r(uint32_t offset);
uint32_t OKIM6295_status_1_r(uint32_t offset);

// Stream callback: one voice (record 0-7) at the machine's rate.
void ADPCM_stream_update(int32_t voice, int16_t* buffer, int32_t length);
