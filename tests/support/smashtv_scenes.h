// Synthetic programs for the Midway TMS34010 boards: TMS34010 code placed
// in the program ROM with its vectors, a graphics region whose unpacked
// image memory holds a few known runs, and the board-register stores the
// programs are written with. Shared by the board tests and the benchmark.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "board_harness.h"
#include "tms34010_emitter.h"

struct GameEntry;

namespace vt {

// The program ROM appears at bit address 0xFF800000 (byte 0x1FF00000).
constexpr uint32_t WMS_ROM_BITS = 0xFF800000;
constexpr uint32_t wms_rom_bits(uint32_t region_offset) { return WMS_ROM_BITS + 8 * region_offset; }
constexpr uint32_t WMS_CODE = wms_rom_bits(0xC0000);
constexpr uint32_t wms_bits(uint32_t byte_address) { return byte_address << 3; }

// MOVI value,A0 then MOVE A0,@byte_address (16-bit field).
void wms_store(Tms34010Emitter& e, uint32_t byte_address, uint32_t value);
// MOVE @from,A1 then MOVE A1,@to.
void wms_copy_word(Tms34010Emitter& e, uint32_t from, uint32_t to);

struct WmsBlit {
    uint32_t command, source_byte, x, y, width, height, palette = 0, colour = 0;
    int16_t row_skip = 0;
};
// The first-generation blitter's registers at 0x340000, the command last.
void wms_blit(Tms34010Emitter& e, const WmsBlit& b);

// Region images of `game` with the emitters' code in the program ROM and
// the vectors (bit address of the vector, target) filled in. The graphics
// region (6-bit layout) gives image bytes 0-63 = 1, 64-127 = 2, 128-191 =
// 1, 1, 0, 0 repeated, and byte 256 = 0x3F.
RegionImages wms_images(const GameEntry* game, std::initializer_list<const Tms34010Emitter*> code,
                        std::initializer_list<std::pair<uint32_t, uint32_t>> vectors);

// A game's idle-loop read: MOVE @word,A1 placed so that the PC after it
// is the game's idle-loop PC, followed by a jump back to `resume`.
struct WmsIdle {
    uint32_t word;
    uint32_t pc;
};
constexpr WmsIdle WMS_SMASHTV_IDLE{0x210CEC, 0xFFE0A340};
constexpr WmsIdle WMS_NARC_IDLE{0x203662, 0xFFDE33E0};
constexpr WmsIdle WMS_MK_IDLE{0x20A66C, 0xFFCE2100};
Tms34010Emitter wms_idle_read(const WmsIdle& idle, uint32_t resume);

// A frame loop for the benchmark and the idle test: display timing with a
// display interrupt at line `int_line`, an interrupt routine counting frames
// in scratch word 0x200200, and a main loop (counting its passes in 0x200202) that draws `sprites` 16 x 16
// blits and a 64 x 64 fill each frame, then reads the idle word. The
// second generation's loop draws packed 8-bit blits through 0x350000.
struct WmsFrameLoop {
    Tms34010Emitter main{WMS_CODE};
    Tms34010Emitter idle{0};
};
// Vertical timing: total lines - 1, end and start of the blanking.
struct WmsTiming {
    uint32_t vtotal = 287, veblnk = 19, vsblnk = 275;
};
constexpr WmsTiming WMS_304_LINES{303, 26, 281};
WmsFrameLoop wms_frame_loop(int sprites, uint32_t int_line, const WmsIdle& idle = WMS_SMASHTV_IDLE,
                            bool second_generation = false, const WmsTiming& timing = WmsTiming{});
RegionImages wms_frame_loop_images(const GameEntry* game, const WmsFrameLoop& loop);

}  // namespace vt
