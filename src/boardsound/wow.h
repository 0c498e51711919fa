// Speech of Wizard of Wor and Gorf by samples: the phonemes the game sends
// are collected into a word, the word is looked up in the game's dictionary
// and the recorded sample of that word is played on samples channel 0.
#pragma once
#include <cstdint>

struct SoundSlot;

// The partial word, the last plural-capable word and its dictionary position
// + 1 (0: none); shared by both games, kept across games.
extern char astrocade_speech_word[256];
extern char astrocade_plural_word[256];
extern int32_t astrocade_plural_position;

// Test hook: the speech buffers back to empty.
void astrocade_speech_reset_for_test();

// The sample lists of the two games ("*gorf", "*wow" and the words' files).
extern const char* gorf_sample_names[];
extern const char* wow_sample_names[];

// One phoneme byte (code in bits 0-5, intonation in bits 6-7).
void gorf_speech_step(uint32_t data);
void wow_speech_step(uint32_t data);

int32_t gorf_sh_start(const SoundSlot* slot);
int32_t wow_sh_start(const SoundSlot* slot);
void gorf_sh_update();
void wow_sh_update();

uint32_t gorf_port_2_r(uint32_t offset);
uint32_t wow_port_2_r(uint32_t offset);
uint32_t gorf_speech_r(uint32_t offset);
uint32_t wow_speech_r(uint32_t offset);
