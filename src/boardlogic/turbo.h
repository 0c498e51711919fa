// Turbo board logic: four 8255 PPIs carrying the road generator's
// parameters, the background colours, the palette banks, the sound
// triggers and the switches; the 8279 display controller holding the
// dashboard digits; the sprite/road collision register; the engine sound.
#pragma once
#include <cstdint>

// What the PPIs and the 8279 feed the video.
struct TurboRegisters {
    uint8_t road_offset;   // PPI 0 port A
    uint8_t road_split;    // PPI 0 port B
    uint8_t road_bank;     // PPI 0 port C: bank and line inversion
    uint8_t left_select;   // PPI 1 port A
    uint8_t right_select;  // PPI 1 port B
    uint8_t back_colours;  // PPI 1 port C
    uint8_t tachometer;    // PPI 2 port C bits 7-4
    uint8_t palette_a;     // PPI 3 port C bits 3-0
    uint8_t palette_b;     // PPI 3 port C bits 6-4
    uint8_t collision;     // 4 bits
    uint8_t display[32];   // 8279 display RAM, one nibble each
    uint8_t address;       // 8279 display address, 0-15
    uint8_t auto_increment;
    uint8_t accelerator;   // 0-3
    uint8_t speed;         // 0-63
};
extern TurboRegisters turbo_regs;

void turbo_game_init();
void turboa_game_init();
void turbo_machine_init();

int32_t turbo_ppi_porta_r(int32_t chip);
int32_t turbo_ppi_portb_r(int32_t chip);
void turbo_ppi_porta_w(int32_t chip, int32_t data);
void turbo_ppi_portb_w(int32_t chip, int32_t data);
void turbo_ppi_portc_w(int32_t chip, int32_t data);
void turbo_update_engine_sound();
// The engine channel's last frequency set (0 before any), for tests.
int32_t turbo_engine_frequency();

uint32_t turbo_8279_r(uint32_t offset);
void turbo_8279_w(uint32_t offset, uint32_t data);
uint32_t turbo_collision_r(uint32_t offset);
void turbo_collision_clear_w(uint32_t offset, uint32_t data);
void turbo_coin_and_lamp_w(uint32_t offset, uint32_t data);
