// Namco System 1 board logic: the bank controller that gives the main and sub
// M6809 eight 8 KB windows each onto 1,024 chips, the sub-CPU reset control,
// the sound CPU's ROM bank and wait-loop speed-up, the MCU's ROM bank, guard
// byte and DACs, the special input readers and the non-volatile RAM.
#pragma once
#include <cstdint>

struct HostFile;

struct Namcos1Chip {
    uint32_t (*read)(uint32_t offset) = nullptr;
    void (*write)(uint32_t offset, uint32_t data) = nullptr;
    int32_t offset = 0;
    uint8_t* memory = nullptr;
};

constexpr int NAMCOS1_CHIPS = 1024;

// Chip table and the two CPUs' window slots (exposed for the board's tests).
extern Namcos1Chip namcos1_chips[NAMCOS1_CHIPS];
extern Namcos1Chip namcos1_slots[2][8];
extern int32_t namcos1_select_latch;
extern int32_t namcos1_sub_latch;
extern int32_t namcos1_reset_state;
extern int32_t namcos1_mcu_guard;
extern int32_t namcos1_sound_spin_pc;   // -1 when no wait loop was found
extern int32_t namcos1_dac_gain[2];
extern int32_t namcos1_dac_sample[2];
extern int32_t namcos1_input_strobe;
extern int32_t namcos1_input_select;
extern int32_t namcos1_pressure_phase;
extern int32_t namcos1_pressure_toggle;
extern int32_t namcos1_pressure_counter[5];
// MCU RAM 0xC800-0xCFFF, filled by the MCU's write map.
extern uint8_t* namcos1_nvram;
extern int32_t namcos1_nvram_size;
constexpr int32_t NAMCOS1_NVRAM_BYTES = 2048;

// Main and sub CPU windows: index = window 0..7.
extern uint32_t (*const namcos1_cpu0_bank_r[8])(uint32_t);
extern void (*const namcos1_cpu0_bank_w[7])(uint32_t, uint32_t);
extern uint32_t (*const namcos1_cpu1_bank_r[8])(uint32_t);
extern void (*const namcos1_cpu1_bank_w[7])(uint32_t, uint32_t);

// The zero-filled page a slot without memory fetches opcodes from.
const uint8_t* namcos1_zero_page();

uint32_t namcos1_unknown_chip_r(uint32_t offset);
void namcos1_unknown_chip_w(uint32_t offset, uint32_t data);
void namcos1_rom_w(uint32_t offset, uint32_t data);
void namcos1_bank_select_w(uint32_t offset, uint32_t data);
void namcos1_sub_bank_w(uint32_t offset, uint32_t data);
void namcos1_sub_reset_w(uint32_t offset, uint32_t data);
uint32_t namcos1_sound_window_r(uint32_t offset);
void namcos1_sound_window_w(uint32_t offset, uint32_t data);
void namcos1_sound_bank_w(uint32_t offset, uint32_t data);
uint32_t namcos1_sound_idle_r(uint32_t offset);
void namcos1_mcu_bank_w(uint32_t offset, uint32_t data);
void namcos1_mcu_c000_w(uint32_t offset, uint32_t data);
void namcos1_dac0_w(uint32_t offset, uint32_t data);
void namcos1_dac1_w(uint32_t offset, uint32_t data);
void namcos1_dac_levels_w(uint32_t offset, uint32_t data);
uint32_t namcos1_dsw_r(uint32_t offset);
uint32_t namcos1_dial_port0_r(uint32_t offset);
uint32_t namcos1_dial_port1_r(uint32_t offset);
uint32_t namcos1_four_player_port0_r(uint32_t offset);
uint32_t namcos1_four_player_port1_r(uint32_t offset);
uint32_t namcos1_pressure_buttons_r(uint32_t offset);
void namcos1_ym2151_irq(int32_t level);

uint32_t namcos1_cpu0_opcode_hook(uint32_t pc);
uint32_t namcos1_cpu1_opcode_hook(uint32_t pc);

void namcos1_build_chips();
void namcos1_machine_init();
void namcos1_common_init();
void namcos1_nvram_io(HostFile* file, int32_t read_or_write);
// The sound ROM bank's region offset for a bank value (wraps on short regions).
uint32_t namcos1_sound_bank_offset(uint32_t data, int32_t region_size);
