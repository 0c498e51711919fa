// The Irem sound board of the M62 line (Moon Patrol, 10-Yard Fight, Tropical
// Angel, Traverse USA and the M62 games): an M6803 at 1.5 MHz driving two
// AY-3-8910s through its two on-chip ports and two MSM5205 ADPCM decoders
// through memory. The main CPU sends 7-bit commands through sound latch 1 and
// raises the sound CPU's IRQ with bit 7; the first MSM5205's sample clock
// pulses the NMI. A machine takes `irem_sound_cpu` as CPU 2 and the two sound
// slots `irem_ay8910_interface` and `irem_msm5205_interface` unchanged, and
// maps `irem_sound_cmd_w` in its main CPU.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "soundchips/msm5205.h"

struct ReadRange;
struct WriteRange;
struct PortReadRange;
struct PortWriteRange;

extern const ReadRange irem_sound_readmem[];
extern const WriteRange irem_sound_writemem[];
extern const PortReadRange irem_sound_readport[];
extern const PortWriteRange irem_sound_writeport[];
extern const CpuSlot irem_sound_cpu;
extern const AY8910Config irem_ay8910_interface;
extern const MSM5205Config irem_msm5205_interface;

// The sound slots every user machine takes, in this order.
constexpr SoundSlot irem_sound_slot_ay() { return SoundSlot{SOUND_AY8910, &irem_ay8910_interface}; }
constexpr SoundSlot irem_sound_slot_msm() { return SoundSlot{SOUND_MSM5205, &irem_msm5205_interface}; }

// Main-CPU write: bit 7 set holds the sound CPU's IRQ until it is taken,
// otherwise the low 7 bits go to sound latch 1.
void irem_sound_cmd_w(uint32_t offset, uint32_t data);

// M6803 port 1: the AY data bus (read back from the chip port 2 selects).
uint32_t irem_port1_r(uint32_t offset);
void irem_port1_w(uint32_t offset, uint32_t data);
// M6803 port 2: bit 0 the bus strobe (acts on its falling edge), bit 2
// address / data, bit 3 chip 0, bit 4 chip 1.
void irem_port2_w(uint32_t offset, uint32_t data);
// AY chip 1's port B: the MSM5205s' reset inputs (bit 0 chip 0, bit 1 chip 1).
void irem_msm5205_reset_w(uint32_t offset, uint32_t data);
// Sound CPU 0x0801-0x0802: the next ADPCM code of chip 0 or 1.
void irem_msm5205_data_w(uint32_t offset, uint32_t data);
// MSM5205 chip 0's sample clock: an NMI pulse on the sound CPU.
void irem_adpcm_int(int32_t chip);

// Board state: 0 at program start, kept across resets and games.
extern uint8_t irem_port1_latch;
extern uint8_t irem_port2_latch;

// Test hook: back to the program-start state.
void irem_sound_reset_state();
