// Board logic of the Pac-Man family: the per-frame interrupt with the
// optional speed-up patch of the program ROM, shared by the Pac-Man and the
// Jr. Pac-Man boards.
#pragma once
#include <cstdint>

// 1 when the program ROM holds one of the two patchable byte pairs.
extern int32_t pacman_speedup_enabled;

void pacman_machine_start();
int32_t pacman_vblank_irq();
void jrpacman_machine_start();
int32_t jrpacman_vblank_irq();
