// What the Orca boards share: the two-PROM palette conversion and the
// machine routines of the Espial board (interrupt gate written inverted,
// an IRQ then an NMI each frame, a sound command that interrupts the sound
// CPU). Used by the Marine Boy, Espial and Zodiack drivers.
#pragma once
#include <cstdint>

void espial_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
// The main CPU's interrupts off and its pending lines cleared.
void espial_machine_init();
// Writing 0 enables the main CPU's interrupts, 1 disables them and clears its pending lines.
void espial_interrupt_enable_w(uint32_t offset, uint32_t data);
// Twice a frame: the IRQ first, then the NMI.
int32_t espial_interrupt();
void espial_sound_command_w(uint32_t offset, uint32_t data);
