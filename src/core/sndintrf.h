// The sound framework: the sound-chip table through which the core starts,
// updates, resets and stops the chips of a machine's sound slots, the frame
// timing that tells chips and streams how far into the current frame the
// emulation has got, the "Custom" sound type that hands the calls to board
// code, and the four sound latches between a main CPU and a sound CPU.
#pragma once
#include <cstdint>

struct SoundSlot;

// Sound types: the row of the sound-chip table a slot names.
enum SoundType : int32_t {
    SOUND_DUMMY = 0,
    SOUND_CUSTOM = 1,
    SOUND_SAMPLES = 2,
    SOUND_DAC = 3,
    SOUND_AY8910 = 4,
    SOUND_YM2203 = 5,
    SOUND_YM2151 = 6,
    SOUND_YM2608 = 7,
    SOUND_YM2610 = 8,
    SOUND_YM2610B = 9,
    SOUND_YM2612 = 10,
    SOUND_YM2413 = 11,
    SOUND_YM3812 = 12,
    SOUND_YM3526 = 13,
    SOUND_SN76477 = 14,
    SOUND_SN76496 = 15,
    SOUND_POKEY = 16,
    SOUND_TIA = 17,
    SOUND_NES = 18,
    SOUND_ASTROCADE = 19,
    SOUND_NAMCO = 20,
    SOUND_TMS36XX = 21,
    SOUND_TMS5220 = 22,
    SOUND_VLM5030 = 23,
    SOUND_ADPCM = 24,
    SOUND_OKIM6295 = 25,
    SOUND_MSM5205 = 26,
    SOUND_UPD7759 = 27,
    SOUND_HC55516 = 28,
    SOUND_K007232 = 29,
    SOUND_K051649 = 30,
    SOUND_COUNT = 31
};

// One row of the sound-chip table. Any operation may be null.
struct SoundChipOps {
    int32_t sound_type;                           // the row's own index
    const char* name;                             // display name
    int32_t (*chip_count)(const SoundSlot* slot);  // chips the slot's record describes
    int32_t (*chip_clock)(const SoundSlot* slot);  // their clock in Hz
    int32_t (*start)(const SoundSlot* slot);       // 0 success, non-zero failure
    void (*stop)();
    void (*update)();  // once per frame, before the streams and the mixer
    void (*reset)();   // at every machine reset
};

// The table, indexed by sound type. Declared here, defined beside the chips
// (src/soundchips/soundtable.cpp).
extern const SoundChipOps sound_chip_table[SOUND_COUNT];

// Word k (32-bit, at byte offset 4k) of a slot's configuration record; 0 for
// a slot without a record. The chip-count and chip-clock operations of the
// table read the count and the clock this way.
int32_t sound_config_word(const SoundSlot* slot, int32_t k);

// The configuration record of the "Custom" type.
struct CustomConfig {
    int32_t (*start)(const SoundSlot* slot);  // 0 success; may be null
    void (*stop)();
    void (*update)();
};

int32_t sound_system_start();
void sound_system_stop();
void sound_system_update();
void sound_system_reset();

const char* sound_slot_name(const SoundSlot* slot);
int32_t sound_slot_chip_count(const SoundSlot* slot);
int32_t sound_slot_clock(const SoundSlot* slot);

// n scaled by the share of the frame elapsed since the last sound update,
// never past n.
int32_t scale_by_sound_frame_progress(int32_t n);

int32_t custom_sound_start(const SoundSlot* slot);
void custom_sound_stop();
void custom_sound_update();

// Sound latches: a write reaches the latch at the next point between CPU time
// slices; a read marks the latch read.
void write_sound_latch1_w(uint32_t offset, uint32_t data);
void write_sound_latch2_w(uint32_t offset, uint32_t data);
void write_sound_latch3_w(uint32_t offset, uint32_t data);
void write_sound_latch4_w(uint32_t offset, uint32_t data);
uint32_t read_sound_latch1_r(uint32_t offset);
uint32_t read_sound_latch2_r(uint32_t offset);
uint32_t read_sound_latch3_r(uint32_t offset);
uint32_t read_sound_latch4_r(uint32_t offset);
void clear_sound_latch1_w(uint32_t offset, uint32_t data);
void clear_sound_latch2_w(uint32_t offset, uint32_t data);
void clear_sound_latch3_w(uint32_t offset, uint32_t data);
void clear_sound_latch4_w(uint32_t offset, uint32_t data);
void set_sound_latch_clear_value(int32_t value);
