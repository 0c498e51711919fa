// Logic of the Berzerk and Frenzy boards: the eight interrupts of a frame
// (six NMIs, two IRQs), the interrupt enables, the LED, the magic RAM that
// shifts, mirrors and combines a byte with the video byte under it and
// latches collisions, and the 512-byte battery RAM of Berzerk.
#pragma once
#include <cstdint>

struct HostFile;

constexpr int32_t BERZERK_NVRAM_BYTES = 512;

extern uint8_t* berzerk_nvram;
extern int32_t berzerk_nvram_size;
extern uint8_t* berzerk_magicram;
extern uint8_t berzerk_magicram_control;
extern int32_t berzerk_last_shift_data;
extern int32_t berzerk_collision;
// Kept from run to run (Frenzy has no machine init that clears them).
extern int32_t berzerk_irq_enabled, berzerk_nmi_enabled, berzerk_int_count, berzerk_int_phase;

// Clears every value the boards keep for the program's life (tests).
void berzerk_reset_for_test();

void berzerk_machine_init();
int32_t berzerk_interrupt();
void berzerk_irq_enable_w(uint32_t offset, uint32_t data);
void berzerk_nmi_enable_w(uint32_t offset, uint32_t data);
void berzerk_nmi_disable_w(uint32_t offset, uint32_t data);
uint32_t berzerk_nmi_enable_r(uint32_t offset);
uint32_t berzerk_nmi_disable_r(uint32_t offset);
uint32_t berzerk_led_on_r(uint32_t offset);
uint32_t berzerk_led_off_r(uint32_t offset);
uint32_t berzerk_collision_r(uint32_t offset);
void berzerk_magicram_control_w(uint32_t offset, uint32_t data);
void berzerk_magicram_w(uint32_t offset, uint32_t data);
uint8_t berzerk_reverse_byte(uint8_t v);
void berzerk_nvram_handler(HostFile* file, int32_t read_or_write);
