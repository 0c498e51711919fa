// The Williams sound boards that later game boards plug in whole (a 6809 at
// 2 MHz with a YM2151 and DACs, plus one of: an HC55516 and a 6821 PIA; an
// OKIM6295 and a sound latch; a second 6809 with the HC55516), and the
// speed-ups all three share: the YM2151 timers modelled instead of run, the
// sound program's timer counter computed on demand, two streams that play the
// program's DAC and CVSD samples straight from ROM, and the busy-loop cut.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "soundchips/hc55516.h"

struct TimerEntry;
struct CustomConfig;

enum WilliamsBoardKind : int32_t { WILLIAMS_CVSD = 0, WILLIAMS_ADPCM = 1, WILLIAMS_NARC = 2 };

// ---------------------------------------------------------------------------
// Accelerators.

struct WilliamsAccelState {
    // Which board and CPU; the sound CPU's region (the CPU's address space,
    // banks from 0x10000).
    int32_t kind;
    int32_t cpu;
    uint8_t* region;
    int32_t region_size;

    // Timer model.
    double timer_base;
    double timer_period[3];
    int32_t timer_value[2];
    uint8_t timer_active[2];
    uint8_t current_register;
    int32_t active_timer;  // 0 A, 1 B, 2 none

    // Counter watch (null: not watched).
    uint8_t* counter_down;
    uint8_t* counter_divisor;
    uint8_t* counter_value;  // high byte first
    int32_t adjusted_divisor;
    uint16_t last_hotspot_value;
    uint16_t hotspot_hits;
    uint16_t hotspot_start;
    uint16_t last_read_pc;
    double time_leftover;
    TimerEntry* reference_timer;
    TimerEntry* enable_timer;
    uint8_t frozen;

    // DAC player.
    uint8_t* dac_state;
    uint8_t* dac_address;  // null: the address is in the sound CPU's Y register
    uint8_t* dac_end;
    uint8_t* dac_volume;
    int32_t dac_bytes_per_tick;
    uint32_t dac_step;
    uint32_t dac_fraction;
    uint16_t dac_value;
    int32_t dac_stream;

    // CVSD player.
    uint8_t* cvsd_state;  // two bytes: bit position, data byte
    uint8_t* cvsd_address;
    uint8_t* cvsd_end;
    uint8_t* cvsd_bank;
    int32_t cvsd_bits_per_tick;
    uint32_t cvsd_step;
    uint32_t cvsd_fraction;
    int16_t cvsd_sample;
    int32_t cvsd_stream;
    CvsdDecoder cvsd;
};
WilliamsAccelState& williams_accel_state();

void williams_sound_state_reset(int32_t first);
void williams_ym2151_w(uint32_t offset, uint32_t data);
void williams_counter_update();
// Advances the watched counter by `ticks` timer periods.
void williams_counter_add_ticks(uint32_t ticks);
void williams_counter_down_w(uint32_t offset, uint32_t data);
uint32_t williams_counter_down_r(uint32_t offset);
void williams_counter_divisor_w(uint32_t offset, uint32_t data);
void williams_counter_value_w(uint32_t offset, uint32_t data);
uint32_t williams_counter_value_r(uint32_t offset);
void williams_dac_state_w(uint32_t offset, uint32_t data);
void williams_cvsd_state_w(uint32_t offset, uint32_t data);
// `mem` holds the CPU's addresses 0-0xFFFF. Returns 1 when the pattern was found.
int32_t williams_find_hotspot(const uint8_t* mem, uint32_t start);
void williams_dac_stream_update(int32_t param, int16_t* buffer, int32_t length);
void williams_cvsd_stream_update(int32_t param, int16_t* buffer, int32_t length);
int16_t williams_cvsd_decode_bit(int32_t bit);
void williams_counter_enable(int32_t param);
void williams_dac_step_update(int32_t param);
void williams_cvsd_step_update(int32_t param);

// ---------------------------------------------------------------------------
// Boards.

extern const ReadRange williams_cvsd_readmem[];
extern const WriteRange williams_cvsd_writemem[];
extern const ReadRange williams_adpcm_readmem[];
extern const WriteRange williams_adpcm_writemem[];
extern const ReadRange williams_narc_master_readmem[];
extern const WriteRange williams_narc_master_writemem[];
extern const ReadRange williams_narc_slave_readmem[];
extern const WriteRange williams_narc_slave_writemem[];

// What a machine description takes over: the sound CPU slot(s) and the sound
// slots (ended by an empty slot).
extern const CpuSlot williams_cvsd_cpu;
extern const CpuSlot williams_adpcm_cpu;
extern const CpuSlot williams_narc_master_cpu;
extern const CpuSlot williams_narc_slave_cpu;
extern const SoundSlot williams_cvsd_sound[];
extern const SoundSlot williams_adpcm_sound[];
extern const SoundSlot williams_narc_sound[];
extern const CustomConfig williams_custom_interface;

void williams_cvsd_board_setup(int32_t cpu, int32_t pia);
void williams_cvsd_board_command_w(uint32_t offset, uint32_t data);
void williams_cvsd_board_reset_w(int32_t state);
void williams_adpcm_board_setup(int32_t cpu);
void williams_adpcm_board_command_w(uint32_t offset, uint32_t data);
void williams_adpcm_board_reset_w(int32_t state);
void williams_narc_board_setup(int32_t cpu);
void williams_narc_board_command_w(uint32_t offset, uint32_t data);
void williams_narc_board_reset_w(int32_t state);

uint32_t williams_ym2151_status_r(uint32_t offset);
uint32_t williams_cvsd_pia_r(uint32_t offset);
void williams_cvsd_pia_w(uint32_t offset, uint32_t data);
void williams_cvsd_bank_w(uint32_t offset, uint32_t data);
void williams_adpcm_bank_w(uint32_t offset, uint32_t data);
void williams_narc_master_bank_w(uint32_t offset, uint32_t data);
void williams_narc_slave_bank_w(uint32_t offset, uint32_t data);
uint32_t williams_adpcm_command_r(uint32_t offset);
uint32_t williams_narc_master_command_r(uint32_t offset);
void williams_narc_slave_command_w(uint32_t offset, uint32_t data);
uint32_t williams_narc_slave_command_r(uint32_t offset);
void williams_dac0_w(uint32_t offset, uint32_t data);
void williams_dac1_w(uint32_t offset, uint32_t data);
void williams_adpcm_oki_bank_w(uint32_t offset, uint32_t data);
void williams_firq_w(int state);
void williams_nmi_w(int state);
void williams_cvsd_ym2151_irq(int32_t level);
void williams_ym2151_irq(int32_t level);
int32_t williams_sound_start(const SoundSlot* slot);
void williams_sound_stop();
void williams_sound_update();
