// A test-only machine for the JSA sound board's speech variant: a 68000 main
// CPU sends one command through the board support's link and keeps reading
// the result; the JSA 6502 answers every command with the same byte and
// plays a YM2151 tone, a POKEY tone, or both. Shared by the tests and the
// benchmark.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"

struct GameEntry;

namespace vt {

extern const GameEntry t_jsaspch;

// The 68000 word where the main CPU keeps the last result it read.
constexpr uint32_t JSA_RESULT_WORD = 0xFF0000;
constexpr uint8_t JSA_COMMAND = 0x42;

RegionImages atarijsa_speech_images(bool ym2151_tone, bool pokey_tone);

}  // namespace vt
