// Synthetic scenes for the I, Robot board: the 6809 scene program (RAM
// counters from 0x0000; every IRQ acknowledged at 0x1100) in the ROM at
// 0x8000, math box microcode written by the test-side encoder, character 1
// solid pen 1 and a colour PROM of 0xFF bytes.
#pragma once
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"
#include "mathbox_encoder.h"

namespace vt {

// The byte steps that store a polygon-buffer word through window mode 2
// (the 6809 sees each word high byte first).
void irobot_poly_word(std::vector<M6809Step>& steps, int word, uint16_t value);
// A coordinate word: (v + 128) << 7 with the colour in bits 0-5.
constexpr uint16_t irobot_coord(int v, int colour = 0) { return uint16_t(((v + 128) << 7) | (colour & 0x3F)); }

RegionImages irobot_images(const M6809BoardScene& scene, const std::vector<MbOp>& microcode = {});

}  // namespace vt
