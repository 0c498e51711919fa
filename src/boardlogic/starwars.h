// Board logic of the Star Wars main board (Star Wars and The Empire Strikes
// Back): the microcoded math processor over the math RAM, the hardware
// divider, the pseudo-random register, the stick converter, the output
// latch with its ROM bank select, and the non-volatile RAM.
#pragma once
#include <cstdint>

struct HostFile;

void starwars_init();
void starwars_machine_init();
void esb_machine_init();

uint32_t starwars_in1_r(uint32_t offset);
void starwars_adc_select_w(uint32_t offset, uint32_t data);
uint32_t starwars_adc_r(uint32_t offset);
void starwars_out_w(uint32_t offset, uint32_t data);
uint32_t starwars_prng_r(uint32_t offset);
uint32_t starwars_quotient_hi_r(uint32_t offset);
uint32_t starwars_quotient_lo_r(uint32_t offset);
void starwars_math_w(uint32_t offset, uint32_t data);

// The 256 bytes at 0x4500 (the base and size outputs of their row).
extern uint8_t* starwars_nvram;
extern int32_t starwars_nvram_size;
void starwars_nvram_handler(HostFile* file, int32_t read_or_write);

// Tests: the processor's registers, and a reset of all the board keeps.
struct StarwarsMath {
    int32_t mpa, bic;
    int16_t acc, ra, rb;
    uint16_t quotient;
    int32_t steps;  // of the last run
};
StarwarsMath starwars_math_state();
void starwars_board_reset_for_tests();
