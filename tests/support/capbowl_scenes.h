// Synthetic programs and ROM images for the Capcom Bowling board. The main
// 6809 program optionally fills every visible row of the video memory (the
// same 32 palette bytes and 180 pixel bytes in each), makes direct TMS34061
// pixel writes from a table, enables the vertical interrupt and unblanks the
// display, makes single writes, and then copies chosen addresses in a loop;
// its FIRQ (the TMS34061's) and NMI (service) routines count. The sound
// program counts its IRQs (commands) and FIRQs (YM2203 timer A, kept
// running), and either sets the SSG tone A period from the command or ramps
// the DAC.
#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct CapbowlScene {
    bool fill = false;
    std::vector<std::array<uint8_t, 3>> writes;  // row, column, value
    bool vertical_interrupt = true;
    bool unblank = true;
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    std::vector<uint16_t> reads;  // copied to CAPBOWL_COPIES + i
    bool dac = false;
};

constexpr uint16_t CAPBOWL_FIRQS = 0x5700;  // byte counters of the main CPU
constexpr uint16_t CAPBOWL_NMIS = 0x5701;
constexpr uint16_t CAPBOWL_COPIES = 0x5780;
constexpr uint16_t CAPBOWL_SOUND_IRQS = 0x0002;  // byte counters of the sound CPU
constexpr uint16_t CAPBOWL_SOUND_FIRQS = 0x0003;
constexpr uint16_t CAPBOWL_SOUND_COMMAND = 0x0004;

// The fill's palette bytes and pixel bytes, and the colour of a filled
// pixel at screen (x, y).
uint8_t capbowl_fill_byte(int column);
uint32_t capbowl_fill_rgb(int x);

RegionImages capbowl_images(const char* game, const CapbowlScene& s);

}  // namespace vt
