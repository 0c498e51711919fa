// chipwav's cases for the sample and speech players: each keeps every voice
// or channel of its chip busy with one tone, encoded for the chip the way a
// board's data would be (ADPCM and CVSD codes chosen by a model of the
// decoder, PCM bytes of a sine), so the file can be listened to and its
// pitch measured. Included by chipwav_cases.h.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/romload.h"
#include "soundchips/adpcm.h"
#include "soundchips/hc55516.h"
#include "soundchips/k007232.h"
#include "soundchips/k051649.h"
#include "soundchips/msm5205.h"
#include "soundchips/upd7759.h"

namespace chipwav {


// Builds a table of test tones and hands it on as a list of cases. Each case's setup puts its
// configuration into the first sound slot, along with encoded sample data or fresh encoder state
// where it needs them. After the sound start, begin writes registers or arms a timer, and frame
// restarts voices that have run out. The ADPCM and CVSD encoders follow the decoder's state code
// by code, so codes must be played in the order they were made, from the same starting state.
// Cases with ROM data all create the same memory region, and the MSM5205 and CVSD cases keep their
// models in globals that setup resets.
inline constexpr double PI = 3.14159265358979323846;
inline constexpr float FPS = 60.0f;

// Every table entry has a setup, while begin and frame may both be null. hz is the pitch expected
// from the programmed registers, so it has to change together with the rate, pitch or code
// constants.
struct SampleCase {
    const char* name;
    const char* what;
    double seconds;
    double hz;                           // the tone's frequency
    void (*setup)(MachineDescription&);  // the sound slot and the sample ROMs
    void (*begin)();                     // after the sound start
    void (*frame)(int32_t f);            // at the start of every frame, or null
};

// ---- OKI ADPCM (ADPCM, OKIM6295, MSM5205) --------------------------------

struct OkiModel {
    // step is the row of diff in use, 16 entries to a row, and stays within 0 to 48.
    int32_t signal = 0, step = 0;
    int32_t diff[OKI_ADPCM_STEPS * 16];
    OkiModel() { oki_adpcm_build_table(diff); }
    // Gives the level that code v would lead to without changing the model, so encode can try all
    // 16 codes from one state. The result is held to the signed 12-bit range.
    int32_t after(int32_t v) const {
        int32_t s = signal + diff[step * 16 + v];
        return s > 2047 ? 2047 : s < -2048 ? -2048 : s;
    }
    // The level has to be worked out before step moves, because a code's difference comes from the
    // step in force when it arrives. Only the low three bits change the step; bit 3 has no part in
    // it.
    void apply(int32_t v) {
        signal = after(v);
        step += oki_adpcm_index_shift[v & 7];
        step = step > 48 ? 48 : step < 0 ? 0 : step;
    }
    // The code that comes closest to `target`, applied.
    int32_t encode(int32_t target) {
        int32_t best = 0, best_error = 1 << 30;
        for (int32_t v = 0; v < 16; v++) {
            const int32_t e = std::abs(after(v) - target);
            // The strict comparison keeps the lowest code on a tie.
            if (e < best_error) best = v, best_error = e;
        }
        apply(best);
        return best;
    }
};

// `codes` codes of a sine of `hz` at `rate` codes a second, two a byte.
inline std::vector<uint8_t> oki_sine(int32_t codes, double hz, int32_t rate, int32_t amplitude, int32_t first_signal) {
    OkiModel m;
    m.signal = first_signal;
    std::vector<uint8_t> bytes(static_cast<size_t>(codes / 2), 0);
    for (int32_t k = 0; k < codes; k++) {
        const int32_t v = m.encode(static_cast<int32_t>(amplitude * std::sin(2 * PI * hz * k / rate)));
        bytes[static_cast<size_t>(k / 2)] |= static_cast<uint8_t>((k & 1) ? v : v << 4);
    }
    return bytes;
}

inline constexpr int32_t ADPCM_RATE = 8000;
inline constexpr double ADPCM_HZ = 400.0;  // 20 codes a cycle
// Two seconds at 8,000 codes a second, or 8,000 bytes and 800 whole cycles of the tone.
inline constexpr int32_t ADPCM_CODES = 16000;

inline ADPCMConfig adpcm_config{8, ADPCM_RATE, static_cast<int32_t>(MEMREGION_SOUND1), nullptr,
                         {12, 12, 12, 12, 12, 12, 12, 12}};

inline void adpcm_setup(MachineDescription& drv) {
    const std::vector<uint8_t> data = oki_sine(ADPCM_CODES, ADPCM_HZ, ADPCM_RATE, 1500, -2);
    memory_region_create(MEMREGION_SOUND1, static_cast<int32_t>(data.size()));
    std::memcpy(memory_region_base(MEMREGION_SOUND1), data.data(), data.size());
    drv.sound[0] = {SOUND_ADPCM, &adpcm_config};
}

// No voice is playing at the first frame, so this both starts all eight and restarts each one that
// has ended.
inline void adpcm_frame(int32_t) {
    for (int32_t v = 0; v < 8; v++)
        if (!ADPCM_playing(v)) ADPCM_play_range(v, 0, ADPCM_CODES - 2);
}

inline OKIM6295Config oki_config{2, {ADPCM_RATE, ADPCM_RATE}, {static_cast<int32_t>(MEMREGION_SOUND1),
                                                       static_cast<int32_t>(MEMREGION_SOUND1)}, {12, 12}};

inline void oki_setup(MachineDescription& drv) {
    const std::vector<uint8_t> data = oki_sine(ADPCM_CODES, ADPCM_HZ, ADPCM_RATE, 1500, -2);
    // The data lies clear of the phrase table at the bottom of the ROM. With 8,000 bytes from
    // 0x400 the inclusive stop address is 0x233F, and the region is one byte longer than that
    // needs.
    const int32_t start = 0x400;
    const int32_t stop = start + static_cast<int32_t>(data.size()) - 1;
    memory_region_create(MEMREGION_SOUND1, stop + 2);
    uint8_t* rom = memory_region_base(MEMREGION_SOUND1);
    std::memcpy(rom + start, data.data(), data.size());
    // Start and stop are three-byte addresses, high byte first: 00 04 00 and 00 23 3F. The top
    // bytes can be a constant 0 only while the data ends below 0x10000.
    const uint8_t entry[8] = {0, static_cast<uint8_t>(start >> 8), static_cast<uint8_t>(start), 0,
                              static_cast<uint8_t>(stop >> 8), static_cast<uint8_t>(stop), 0, 0};
    std::memcpy(rom + 8, entry, sizeof entry);  // phrase 1
    drv.sound[0] = {SOUND_OKIM6295, &oki_config};
}

// The status has a bit set for each playing voice, so the inverted low nibble is the mask of idle
// ones. The command takes two writes in this order: 0x80 plus the phrase number, then the voice
// mask in the high nibble. With all four idle the second byte is 0xF0.
inline void oki_frame(int32_t) {
    for (int32_t chip = 0; chip < 2; chip++) {
        const int32_t idle = ~OKIM6295_status_r(chip) & 15;
        if (!idle) continue;
        OKIM6295_data_w(chip, 0x81);
        OKIM6295_data_w(chip, idle << 4);  // volume code 0
    }
}

// MSM5205: the board's callback encodes the next code of the tone for the
// chip, 8,000 a second.
inline OkiModel msm_models[MAX_MSM5205];
inline int32_t msm_clocks[MAX_MSM5205];

// Time is counted in codes fed to this chip, not read from a clock, so the tone stays in step with
// the chip's requests whatever order the chips call in. The 384,000 Hz clock divided by 48 gives
// the 8,000 calls a second that ADPCM_RATE assumes.
inline void msm_feed(int32_t chip) {
    const double t = static_cast<double>(msm_clocks[chip]++) / ADPCM_RATE;
    MSM5205_data_nibble_w(chip, msm_models[chip].encode(static_cast<int32_t>(1500 * std::sin(2 * PI * ADPCM_HZ * t))));
}

inline MSM5205Config msm_config{4, 384000, {msm_feed, msm_feed, msm_feed, msm_feed},
                         {MSM5205_S48_4B, MSM5205_S48_4B, MSM5205_S48_4B, MSM5205_S48_4B}, {20, 20, 20, 20}};

inline void msm_setup(MachineDescription& drv) {
    for (int32_t i = 0; i < MAX_MSM5205; i++) {
        msm_models[i] = OkiModel{};
        msm_clocks[i] = 0;
    }
    drv.sound[0] = {SOUND_MSM5205, &msm_config};
}

// ---- uPD7759 ---------------------------------------------------------------

struct UpdModel {
    int32_t signal = 0, step = 0;
    // Bits 2, 1 and 0 add s, s / 2 and s / 4 to a fixed s / 8, and bit 3 gives the sign. Each
    // division truncates on its own: for n = 0 and v = 5, s is 6 and the result is 6 + 0 + 1 + 0 =
    // 7; v = 13 gives -7.
    static int32_t diff(int32_t n, int32_t v) {
        const int32_t s = 6 * (n + 1) * (n + 1);
        const int32_t m = ((v >> 2) & 1) * s + ((v >> 1) & 1) * (s / 2) + (v & 1) * (s / 4) + s / 8;
        return (v & 8) ? -m : m;
    }
    // Step and level each lose about an eighth before the code acts: a level of 100 drops by 107 /
    // 8 = 13 to 87, then the difference is added. Unlike OkiModel, the difference uses the step
    // already updated by this code, so the step must come first.
    void next(int32_t v, int32_t& st, int32_t& sig) const {
        st = step - (step + 7) / 8 + UPD7759_STEP_ADJUST[v];
        st = st < 0 ? 0 : st > 32 ? 32 : st;
        sig = signal - (signal + 7) / 8 + diff(st, v);
        sig = sig > 32767 ? 32767 : sig < -32767 ? -32767 : sig;
    }
    int32_t encode(int32_t target) {
        int32_t best = 0, best_error = 1 << 30;
        for (int32_t v = 0; v < 16; v++) {
            int32_t st, sig;
            next(v, st, sig);
            if (std::abs(sig - target) < best_error) best = v, best_error = std::abs(sig - target);
        }
        // The outputs here are the model's own members. That works because next reads step and
        // signal for the last time in the very statements that first overwrite them; a later read
        // in next would see the new values.
        next(best, step, signal);
        return best;
    }
};

inline UPD7759Config upd_config{2, 640000, {25, 25}, {static_cast<int32_t>(MEMREGION_SOUND1),
                                              static_cast<int32_t>(MEMREGION_SOUND1)},
                         UPD7759_STANDARD_MODE, {nullptr, nullptr}};

inline void upd_setup(MachineDescription& drv) {
    // One sample at 0x10: a zero byte, the 8,000 Hz header, then the tone.
    const int32_t start = 0x10, bytes = 4000;
    memory_region_create(MEMREGION_SOUND1, start + bytes + 2);
    uint8_t* rom = memory_region_base(MEMREGION_SOUND1);
    // The last two bytes hold the sample's address halved, 8 for 0x10, so start must be even.
    const uint8_t table[] = {0, 0x5A, 0xA5, 0x69, 0x55, 0, start / 2};
    std::memcpy(rom, table, sizeof table);
    rom[start] = 0x00;
    rom[start + 1] = 0x53;
    UpdModel m;
    for (int32_t v : {0, 0, 5, 3}) {  // the header's codes move the level too
        int32_t st, sig;
        m.next(v, st, sig);
        m.step = st;
        m.signal = sig;
    }
    // Counting starts at 4 because the two header bytes already hold codes 0 to 3. The 8,000 codes
    // in all last one second at 8,000 Hz.
    for (int32_t k = 4; k < 2 * bytes; k++) {
        const int32_t v = m.encode(static_cast<int32_t>(12000 * std::sin(2 * PI * ADPCM_HZ * k / 8000)));
        rom[start + k / 2] |= static_cast<uint8_t>((k & 1) ? v : v << 4);
    }
    drv.sound[0] = {SOUND_UPD7759, &upd_config};
}

inline void upd_frame(int32_t) {
    for (int32_t chip = 0; chip < 2; chip++) {
        if (!upd7759_busy_line_r(chip)) continue;
        upd7759_message_w(chip, 0);
        upd7759_start_line_w(chip, 0);
    }
}

// ---- K007232 ---------------------------------------------------------------

inline K007232Config k7232_config{3, {static_cast<int32_t>(MEMREGION_SOUND1), static_cast<int32_t>(MEMREGION_SOUND1),
                               static_cast<int32_t>(MEMREGION_SOUND1)},
                           {15 | (15 << 16), 15 | (15 << 16), 15 | (15 << 16)}, {nullptr, nullptr, nullptr}};
inline constexpr int32_t K7232_CODE = 448;  // 7850 x 440 / 220 x 0.895 bytes a second, 32 a cycle

inline void k7232_setup(MachineDescription& drv) {
    // Eight cycles of 32 bytes, then the end byte; played looping.
    memory_region_create(MEMREGION_SOUND1, 257);
    uint8_t* rom = memory_region_base(MEMREGION_SOUND1);
    // The values run from 4 to 124, so bit 7 stays clear and only the closing 0x80 can mark the
    // end. Eight whole cycles let the loop join without a jump in phase.
    for (int32_t i = 0; i < 256; i++) rom[i] = static_cast<uint8_t>(64 + std::lround(60 * std::sin(2 * PI * i / 32)));
    rom[256] = 0x80;
    drv.sound[0] = {SOUND_K007232, &k7232_config};
}

// Channel 1's registers sit six above channel 0's. Code 448 is 0x1C0, written as 0xC0 then 0x01,
// and the start address is 0. Registers 5 and 11 start the channels, so they come after pitch,
// address and the loop bits in register 13.
inline void k7232_begin() {
    for (int32_t chip = 0; chip < 3; chip++) {
        for (int32_t ch = 0; ch < 2; ch++) {
            const int32_t r = 6 * ch;
            K007232_register_w(r + 0, K7232_CODE & 0xFF, chip);
            K007232_register_w(r + 1, K7232_CODE >> 8, chip);
            for (int32_t k = 2; k < 5; k++) K007232_register_w(r + k, 0, chip);
        }
        K007232_register_w(13, 3, chip);
        K007232_register_w(5, 0, chip);
        K007232_register_w(11, 0, chip);
    }
}

// ---- HC55516 ---------------------------------------------------------------

inline HC55516Config cvsd_config{4, {25, 25, 25, 25}};
inline CvsdDecoder cvsd_models[MAX_HC55516];
inline int32_t cvsd_clocks = 0;

// 16,000 bits a second to each chip, each the one that lands nearer the tone.
inline void cvsd_tick(int32_t) {
    const double t = static_cast<double>(++cvsd_clocks) / 16000.0;
    const int32_t target = static_cast<int32_t>(12000 * std::sin(2 * PI * ADPCM_HZ * t));
    for (uint32_t chip = 0; chip < MAX_HC55516; chip++) {
        CvsdDecoder one = cvsd_models[chip], zero = cvsd_models[chip];
        const int32_t up = hc55516_edge_step(one, 1), down = hc55516_edge_step(zero, 0);
        const int32_t bit = std::abs(up - target) <= std::abs(down - target) ? 1 : 0;
        cvsd_models[chip] = bit ? one : zero;
        HC55516_digit_clock_clear_w(chip, static_cast<uint32_t>(bit));
        HC55516_clock_set_w(chip, 0);
    }
}

inline void cvsd_setup(MachineDescription& drv) {
    for (CvsdDecoder& d : cvsd_models) d = CvsdDecoder{};
    cvsd_clocks = 0;
    drv.sound[0] = {SOUND_HC55516, &cvsd_config};
}

// The interval must match the 16,000 that cvsd_tick divides by; changing only one shifts the
// pitch.
inline void cvsd_begin() { timer_arm_repeating(1.0 / 16000.0, 0, cvsd_tick); }

// ---- K051649 ---------------------------------------------------------------

inline K051649Config scc_config{1789772, 100};
inline constexpr int32_t SCC_PITCH = 254;  // 1,789,772 / (16 x 254) = 440.4 Hz

inline void scc_setup(MachineDescription& drv) {
    K051649_clear_channels();
    drv.sound[0] = {SOUND_K051649, &scc_config};
}

inline void scc_begin() {
    for (uint32_t ch = 0; ch < 5; ch++) {
        // Samples are signed bytes: masking keeps the two's complement form, so -100 is stored as
        // 0x9C.
        for (uint32_t i = 0; i < 32; i++)
            K051649_wave_w(32 * ch + i, static_cast<uint32_t>(std::lround(100 * std::sin(2 * PI * i / 32))) & 0xFF);
        K051649_level_w(ch, 15);
    }
    // Each channel's pitch takes two registers, low byte first: 254 is written as 0xFE, 0x00.
    for (uint32_t ch = 0; ch < 5; ch++) {
        K051649_pitch_w(2 * ch, SCC_PITCH & 0xFF);
        K051649_pitch_w(2 * ch + 1, SCC_PITCH >> 8);
    }
    // Bits 0 to 4 key on the five channels together, once their waves, levels and pitches are in
    // place.
    K051649_key_w(0, 0x1F);
}

// In the K007232 row the inner division is an integer one, exact here at 28160 / 64 = 440, which
// leads to 439.1 Hz.
inline const SampleCase sample_case_table[] = {
    {"adpcm", "8 ADPCM voices, a 400 Hz tone at 8,000 codes a second", 1.0, ADPCM_HZ, adpcm_setup, nullptr,
     adpcm_frame},
    {"oki6295", "2 OKIM6295 chips, 4 voices each, a 400 Hz phrase at volume code 0", 1.0, ADPCM_HZ, oki_setup,
     nullptr, oki_frame},
    {"msm5205", "4 MSM5205 chips fed 8,000 codes a second by their callbacks, 400 Hz", 1.0, ADPCM_HZ, msm_setup,
     nullptr, nullptr},
    {"upd7759", "2 uPD7759 chips in standard mode, a 400 Hz sample at 8,000 Hz", 1.0, ADPCM_HZ, upd_setup, nullptr,
     upd_frame},
    {"k007232", "3 K007232 chips, both channels looping a sine, code 448 (439 Hz)", 1.0,
     7850.0 * (28160 / (512 - K7232_CODE)) / 220.0 * 0.895 / 32.0, k7232_setup, k7232_begin, nullptr},
    {"hc55516", "4 HC55516 chips clocked 16,000 times a second, 400 Hz", 1.0, ADPCM_HZ, cvsd_setup, cvsd_begin,
     nullptr},
    {"k051649", "5 K051649 channels, a sine at pitch 254 (440 Hz)", 1.0, 1789772.0 / (16.0 * SCC_PITCH), scc_setup,
     scc_begin, nullptr},
};


// The slot, port and script are left empty, since setup fills the machine's sound slot itself and
// the hooks do the register writes.
inline std::vector<Case> sample_cases() {
    std::vector<Case> cases;
    for (const SampleCase& c : sample_case_table) {
        Case k{c.name, c.what, SoundSlot{}, nullptr, {}, c.seconds};
        k.setup = c.setup;
        k.begin = c.begin;
        k.frame = c.frame;
        k.hz = c.hz;
        cases.push_back(std::move(k));
    }
    return cases;
}

}  // namespace chipwav
