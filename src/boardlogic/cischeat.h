// Cisco Heat and F1 Grand Prix Star board logic: the register decoders of
// the main CPU (inputs, lamps, sound link, reset lines of the other three
// CPUs), the shared RAMs with the road CPUs, the data and road ROM reads,
// the gear-shift latch, the sample banks, interrupts and game inits.
#pragma once
#include <cstdint>

extern uint8_t* cischeat_rom;
extern uint8_t* cischeat_road_rom[2];
extern uint8_t* cischeat_shared_ram_1;  // main CPU and CPU 2
extern uint8_t* cischeat_shared_ram_2;  // main CPU and CPU 1
extern int32_t cischeat_shared_ram_1_size;
extern int32_t cischeat_shared_ram_2_size;
extern uint16_t cischeat_input_select;
extern int cischeat_shift_latch;

uint32_t cischeat_vregs_r(uint32_t offset);
uint32_t f1gpstar_vregs_r(uint32_t offset);
void cischeat_vregs_w(uint32_t offset, uint32_t data);
void f1gpstar_vregs_w(uint32_t offset, uint32_t data);
uint32_t cischeat_rom_r(uint32_t offset);
uint32_t cischeat_road_rom_0_r(uint32_t offset);
uint32_t cischeat_road_rom_1_r(uint32_t offset);
uint32_t cischeat_shared_ram_1_r(uint32_t offset);
uint32_t cischeat_shared_ram_2_r(uint32_t offset);
// The low half of the data word stored whole: a byte write clears the other byte.
void cischeat_shared_ram_1_w(uint32_t offset, uint32_t data);
void cischeat_shared_ram_2_w(uint32_t offset, uint32_t data);
void cischeat_oki_0_bank_w(uint32_t offset, uint32_t data);
void cischeat_oki_1_bank_w(uint32_t offset, uint32_t data);
uint32_t cischeat_shift_r(uint32_t offset);
uint32_t f1gpstar_accel_r(uint32_t offset);

int32_t cischeat_interrupt();
int32_t cischeat_road_cpu_interrupt();
int32_t cischeat_sound_interrupt();

void game_init_cischeat();
void game_init_f1gpstar();
// Interleaves the two 64-byte halves of every 128-byte block in 4-byte units.
void cischeat_untangle_sprites(uint32_t region);

// Test hook: the pointers, the wheel selector and the gear latch back to
// their load values.
void cischeat_logic_reset_state();
