// The two Data East sound boards of the 68000 and HuC6280 machines.
//
// M6502 board: an M6502 at 1.5 MHz taking the main CPU's command through
// sound latch 1 and an NMI, with a YM2203, a YM3812 (its interrupt on the
// M6502's IRQ) and an OKIM6295. Two map shapes exist: RAM 0x0000-0x05FF and
// ROM from 0x8000, or (Act-Fancer) RAM 0x0000-0x07FF and ROM from 0x4000.
//
// HuC6280 board: a HuC6280 at 4 MHz taking the command through sound latch
// 1 and its IRQ1, with a YM2203, a YM2151 (its interrupt on IRQ2), two
// OKIM6295s, 8 KB of RAM in bank 8 at 0x1F0000 and the CPU's own timer.
#pragma once
#include <cstdint>

#include "core/driver.h"

struct ReadRange;
struct WriteRange;

// The main CPU's command writers: the low byte to sound latch 1, then the
// M6502's NMI or the HuC6280's IRQ1 (CPU 1).
void deco_m6502_sound_w(uint32_t offset, uint32_t data);
void deco_h6280_sound_w(uint32_t offset, uint32_t data);

// Chip glue of the sound CPUs: offset 0 the chip's address port, offset 1
// its data port, other offsets ignored.
void deco_ym2203_w(uint32_t offset, uint32_t data);
void deco_ym3812_w(uint32_t offset, uint32_t data);
void deco_ym2151_w(uint32_t offset, uint32_t data);
// Chip interrupts: the YM3812 of the M6502 board on line 0, the YM2151 of
// the HuC6280 board on line 1 (IRQ2), of CPU 1.
void deco_ym3812_irq(int32_t state);
void deco_ym2151_irq(int32_t state);

extern const ReadRange deco_m6502_sound_readmem[];
extern const WriteRange deco_m6502_sound_writemem[];
extern const ReadRange actfancr_sound_readmem[];
extern const WriteRange actfancr_sound_writemem[];
extern const ReadRange deco_h6280_sound_readmem[];
extern const WriteRange deco_h6280_sound_writemem[];

// A board as CPU 1 and three sound slots of a machine.
struct DecoSoundBoard {
    CpuSlot cpu;
    SoundSlot sound[3];
};

// M6502 boards with the chip levels of each family.
extern const DecoSoundBoard deco_m6502_board_dec0;
extern const DecoSoundBoard deco_m6502_board_stadhero;
extern const DecoSoundBoard deco_m6502_board_actfancr;
// HuC6280 boards: the common clocks, and the Mad Motor ones.
extern const DecoSoundBoard deco_h6280_board;
extern const DecoSoundBoard deco_h6280_board_madmotor;

// Puts the board into CPU slot 1 and sound slots 0-2.
void deco_install_sound_board(MachineDescription& machine, const DecoSoundBoard& board);
