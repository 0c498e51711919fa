// Synthetic programs for Exterminator's board: master TMS34010 code placed
// in the code region (which the board shows whole at byte 0x1FE00000), the
// host-interface stores that load and release the slave, and a frame loop
// for the benchmark.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "board_harness.h"
#include "tms34010_emitter.h"

namespace vt {

// The code region's byte 0 is bit address 0xFF000000; the program ROMs
// start at region offset 0x1E0000.
constexpr uint32_t EXTERM_REGION_BITS = 0xFF000000;
constexpr uint32_t EXTERM_CODE = EXTERM_REGION_BITS + 8 * 0x1E0000;

// MOVI value,A0 then MOVE A0,@byte_address (16-bit field).
void exterm_store(Tms34010Emitter& e, uint32_t byte_address, uint32_t value);
// Points the slave's host address at `bit_address` (auto-increment on
// writes, the slave kept halted) and writes `words` through 0x240000.
void exterm_host_words(Tms34010Emitter& e, uint32_t bit_address, std::initializer_list<uint16_t> words);
// Loads a slave program that spins on itself and releases the slave.
void exterm_start_slave(Tms34010Emitter& e);

// Region images of exterm with `code` in the code region and the master's
// reset vector on `entry`.
RegionImages exterm_images(std::initializer_list<const Tms34010Emitter*> code, uint32_t entry);

// A frame loop for the benchmark: the master enables its display and a
// display interrupt at line 100 (its routine counts frames in word
// 0x190000), puts the slave in its idle loop, then each frame writes `words`
// background words and 64 foreground words through the host port and idles
// at the board's idle-loop read until the display interrupt. Both sound CPUs
// sit in their idle loops.
struct ExtermFrameLoop {
    Tms34010Emitter main{EXTERM_CODE};
    Tms34010Emitter idle{0};
};
ExtermFrameLoop exterm_frame_loop(int words);
RegionImages exterm_frame_loop_images(const ExtermFrameLoop& loop);

}  // namespace vt
