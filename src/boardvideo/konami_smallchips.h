// Three small register chips of the later Konami boards: the K053251
// priority mixer (layer priorities and five colour bases), the K054000
// box-collision tester and the K051733 divider and proximity tester. Their
// registers are static and keep their values from one run to the next.
#pragma once

void K053251_w(int reg, int data);
int K053251_get_priority(int reg);
int K053251_get_palette_index(int layer);

void K054000_w(int offset, int data);
int K054000_r(int offset);

void K051733_w(int offset, int data);
int K051733_r(int offset);

// Test-only: every register of the three chips back to 0.
void konami_smallchips_reset_for_tests();
