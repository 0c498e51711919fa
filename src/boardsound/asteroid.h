// The discrete sound circuits of the Asteroids and Asteroids Deluxe boards,
// simulated sample by sample as "Custom" sounds: explosion noise, thrust,
// thump, saucer, saucer fire, ship fire and extra life on Asteroids;
// explosion and thrust on Asteroids Deluxe (its other sounds are a POKEY's).
#pragma once
#include <cstdint>

struct SoundSlot;
struct CustomConfig;

extern const CustomConfig asteroid_custom_interface;
extern const CustomConfig astdelux_custom_interface;

void asteroid_explosion_w(uint32_t offset, uint32_t data);
void asteroid_thump_w(uint32_t offset, uint32_t data);
void asteroid_sound_latch_w(uint32_t offset, uint32_t data);  // offsets 0-5
void astdelux_thrust_w(uint32_t offset, uint32_t data);

int32_t asteroid_sound_start(const SoundSlot* slot);
void asteroid_sound_stop();
void asteroid_sound_update();
int32_t astdelux_sound_start(const SoundSlot* slot);
void astdelux_sound_stop();
void astdelux_sound_update();

// Tests: the thump rate of the current latch, the explosion volume table,
// and a reset of the latches and the generators.
int32_t asteroid_thump_frequency();
int16_t asteroid_explosion_volume(int index);
void asteroid_sound_reset_for_tests();
