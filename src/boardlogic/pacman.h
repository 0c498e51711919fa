// Board logic of the Pac-Man family: the per-frame interrupt with the
// optional speed-up patch of the program ROM, shared by the Pac-Man and the
// Jr. Pac-Man boards; the Ali Baba board's handlers; The Glob's program bank;
// the Ponpoko graphics reordering.
#pragma once
#include <cstdint>

// 1 when the program ROM holds one of the two patchable byte pairs.
extern int32_t pacman_speedup_enabled;

void pacman_machine_start();
int32_t pacman_vblank_irq();
void jrpacman_machine_start();
int32_t jrpacman_vblank_irq();

// Ali Baba: a random value 0-15; bit 10 of a read counter that only ever
// counts up; coin lock-out by data bit 0 = 0; the sound block whose middle
// 16 bytes are the sprite positions.
uint32_t alibaba_mystery_1_r(uint32_t offset);
uint32_t alibaba_mystery_2_r(uint32_t offset);
void alibaba_coin_lock_w(uint32_t offset, uint32_t data);
void alibaba_sound_w(uint32_t offset, uint32_t data);

// The Glob: the CPU reads its program (0x0000-0x3FFF) through bank 1, placed
// at the second 64 KiB of its region; its port reads give 0.
void theglob_machine_start();
uint32_t theglob_port_r(uint32_t offset);

// Ponpoko's game init: the graphics ROMs are reordered into the board's
// layout (the halves of each character swapped, each sprite's quarters turned).
void ponpoko_init();
