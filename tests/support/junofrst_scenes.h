// Synthetic programs and ROM images for the Juno First board. The main
// program is vt::tutankhm_program with Juno First's addresses; blits are
// register writes among its steps. The blitter ROM holds test images; the
// sound Z80 and the I8039 run the programs below.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"
#include "tutankhm_scenes.h"

namespace vt {

// Blitter ROM images (16 rows of 8 bytes, left pixel in the high nibble),
// at source offset 128 x n: 0 all zero; 1 all 0xFF; 2 a frame (0x93 along
// the top and bottom rows, 0x90 down the left byte column, 0x03 down the
// right one, zero bytes inside); 3 byte (row, x) = row x 16 + 2x + 1. The
// last 64 bytes of the 24 KB ROM hold 0x5A.
uint8_t junofrst_image_byte(int image, int row, int x);
constexpr int JUNOFRST_IMAGES = 4;

// The four register writes of a blit from source offset s to video RAM
// offset d (copy or erase); extra sets register 1 bit 0 and register 3
// bit 1, which take no part in the addresses.
std::vector<M6809Step> junofrst_blit(uint32_t d, uint32_t s, bool copy, bool extra = false);

// Sound Z80: waits about a frame, reads AY port A 20 times 512 cycles
// apart into 0x2000-0x2013, then writes 0x6000 every 1,000 cycles or so.
// Its interrupt routine counts into 0x2100 and copies the command to 0x2101.
std::vector<uint8_t> junofrst_sound_program();
constexpr uint16_t JUNO_PORT_A_READS = 0x2000;
constexpr uint16_t JUNO_IRQ_COUNT = 0x2100;
constexpr uint16_t JUNO_LATCH_COPY = 0x2101;

// I8039: writes port 2 (the interrupt enable when `enable`, status 1), then
// plays a square wave on the DAC, 0xFF for `half` loop passes and 0x00 for
// as many (a period of 14 + 4 x half machine cycles); its interrupt routine
// writes port 2 with status 7 (and the enable).
std::vector<uint8_t> junofrst_i8039_program(bool enable, uint8_t half);

// Sound Z80: sets the AY's port B (the filter bits) to `filters`, then
// plays a tone of `period` at full volume on its channel `channel` alone.
std::vector<uint8_t> junofrst_filter_program(int channel, uint16_t period, uint8_t filters);

RegionImages junofrst_images(const TutankhmScene& s, const std::vector<uint8_t>& sound = {},
                             const std::vector<uint8_t>& samples = {});

}  // namespace vt
