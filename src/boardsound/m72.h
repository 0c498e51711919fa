// The sound board of the Irem M72 family, also fitted to Vigilante and
// Shisensho: a Z80 (always the machine's CPU 1) with a YM2151 and an 8-bit
// DAC that the Z80 feeds, one byte at a time, from the sample ROM (region
// 0x92) through an auto-incrementing sample address.
//
// The YM2151's IRQ output and a pending command from the main CPU share the
// Z80's one IRQ line: each clears a bit of the vector byte the Z80 reads at
// acknowledge (bit 4 the YM2151, bit 5 the command), so a Z80 in interrupt
// mode 0 executes RST 38h, 28h, 18h or 08h. The line is asserted while the
// byte differs from 0xFF.
#pragma once
#include <cstdint>

#include "core/memory.h"

struct YM2151Config;

// Vector byte and sample address; zero at program start (the vector is set
// to 0xFF by every machine start, the sample address is never reset).
extern uint8_t m72_irq_vector;
extern uint32_t m72_sample_address;
// The sound CPU's 64 KB of RAM (recorded by its write row).
extern uint8_t* m72_sound_ram;

// The sound CPU's memory rows: 64 KB of RAM at 0x0000-0xFFFF.
extern const ReadRange m72_sound_readmem[];
extern const WriteRange m72_sound_writemem[];
// The YM2151 of the board: 3,579,545 Hz, left and right at level 100, the
// IRQ output through m72_ym2151_irq_handler.
extern const YM2151Config m72_ym2151_interface;

// Vector kinds: 0 reset, 1 YM2151 asserts, 2 YM2151 clears, 3 command
// pending, 4 command acknowledged. Stores the vector of the Z80's IRQ line 0
// and drives the line.
void m72_sound_vector_update(int32_t kind);

void m72_sound_init();
void m72_ym2151_irq_handler(int32_t irq);
void m72_sound_command_w(uint32_t offset, uint32_t data);
void m72_sound_irq_ack_w(uint32_t offset, uint32_t data);
void m72_set_sample_start(uint32_t address);
void vigilant_sample_addr_w(uint32_t offset, uint32_t data);
void shisen_sample_addr_w(uint32_t offset, uint32_t data);
void rtype2_sample_addr_w(uint32_t offset, uint32_t data);
uint32_t m72_sample_r(uint32_t offset);
void m72_sample_w(uint32_t offset, uint32_t data);
