// Synthetic programs and ROM images for the Williams boards. The main 6809
// program (at 0xE000 in every set) sets up the PIAs (inputs, the sound
// command port, the video edges as interrupts when asked), optionally fills
// the video RAM with its column number, makes single writes, sends a sound
// command, enables interrupts and then copies chosen addresses in a loop; its
// IRQ routine counts each PIA edge it finds and its FIRQ routine counts. The
// 6808 sound program writes a fixed level to its DAC, keeps the last command
// and, for speech, clocks alternating bits into the HC55516.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

enum class WilliamsGen { defender, williams, second };

struct WilliamsScene {
    bool fill = false;  // video RAM byte = its column (address >> 8)
    int tile_byte = -1;  // second generation: every byte of the tile map
    bool counter_marks = false;  // the loop sets WMS_COUNTER_SEEN + each video counter value read
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    std::vector<uint16_t> reads;  // copied to WMS_COPIES + i every loop
    bool irqs = true;             // the video edges interrupt the main CPU
    int command = -1;             // sent to the sound board after the pokes
    uint8_t dac = 0xC0;           // the sound CPU's DAC level
    bool speech = false;          // HC55516 bits on CA2, clock on CB2
    std::vector<std::pair<uint32_t, uint8_t>> region_bytes;  // CPU 1 region patches
};

// Byte counters of the main CPU (RAM).
constexpr uint16_t WMS_EDGE_B = 0xB100;   // first generation: PIA 1 CB1; second: PIA 1 CA1
constexpr uint16_t WMS_EDGE_A = 0xB101;   // first generation: PIA 1 CA1; second: PIA 0 CB1
constexpr uint16_t WMS_FIRQS = 0xB102;
constexpr uint16_t WMS_COPIES = 0xB000;
constexpr uint16_t WMS_COUNTER_SEEN = 0xA000;  // 256 bytes
// The sound CPU's counters (RAM).
constexpr uint16_t WMS_SOUND_IRQS = 0x0010;
constexpr uint16_t WMS_SOUND_COMMAND = 0x0011;

WilliamsGen williams_gen(const char* game);
RegionImages williams_images(const char* game, const WilliamsScene& s);

}  // namespace vt
