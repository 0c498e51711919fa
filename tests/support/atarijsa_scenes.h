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
// The same with the ADPCM variant: a YM2151 and an OKIM6295.
extern const GameEntry t_jsaadpcm;
// The dual-ADPCM variant: a YM2151 and two OKIM6295s, one a side.
extern const GameEntry t_jsadual;

// The 68000 word where the main CPU keeps the last result it read.
constexpr uint32_t JSA_RESULT_WORD = 0xFF0000;
constexpr uint8_t JSA_COMMAND = 0x42;

// With `speech`, the 6502 also feeds the TMS5220 a Speak External command
// and fifteen bytes of speech data through the latch and control register.
RegionImages atarijsa_speech_images(bool ym2151_tone, bool pokey_tone, bool speech = false);

// The ADPCM machine's images: the 6502 starts sample 1 on the OKIM6295.
// chip 1: the dual-ADPCM machine (t_jsadual), the sample started on its
// second OKIM6295 alone.
RegionImages atarijsa_adpcm_images(int chip = 0);

}  // namespace vt
