// The phoneme names of the speech chip several boards drive (the Astrocade
// board's speech by samples, the Gottlieb sound board's speech log), indexed
// by the 6-bit phoneme code.
#pragma once
#include <array>
#include <cstdint>

extern const std::array<const char*, 64> speech_phoneme_names;

// The name of a phoneme code; only the low 6 bits count.
inline const char* speech_phoneme_name(uint32_t code) { return speech_phoneme_names[code & 0x3F]; }
