// Board logic of the Asteroids, Asteroids Deluxe and Lunar Lander boards:
// the bit-per-address input ports, the player RAM page swap, the interrupt
// generators and Lunar Lander's mirrored zero page.
#pragma once
#include <cstdint>

uint32_t asteroid_in0_r(uint32_t offset);
uint32_t asteroib_in0_r(uint32_t offset);
uint32_t asteroid_in1_r(uint32_t offset);
uint32_t asteroid_dsw1_r(uint32_t offset);
uint32_t llander_in0_r(uint32_t offset);
void asteroid_bank_led_w(uint32_t offset, uint32_t data);
void astdelux_bank_w(uint32_t offset, uint32_t data);
void asteroid_machine_init();
int32_t asteroid_interrupt();
int32_t llander_interrupt();

// Lunar Lander's 256-byte zero page, mirrored over 0x0000-0x01FF (the base
// output of its write-map row).
extern uint8_t* llander_zeropage;
uint32_t llander_zeropage_r(uint32_t offset);
void llander_zeropage_w(uint32_t offset, uint32_t data);

// Tests: the two page-swap bits, and their reset.
int asteroid_page_swap_bit();
int astdelux_page_swap_bit();
void asteroid_board_reset_for_tests();
