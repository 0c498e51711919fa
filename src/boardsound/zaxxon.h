// Sample-triggered sound ports of Zaxxon and Congo Bongo. Without a loaded
// sample set (always so on this platform) they change only their own state.
#pragma once
#include <cstdint>

void zaxxon_sound_w(uint32_t offset, uint32_t data);
void congo_sound_w(uint32_t offset, uint32_t data);

// Test hook: every port entry back to inactive.
void zaxxon_sound_reset_state();
