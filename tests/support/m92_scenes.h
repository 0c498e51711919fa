// Synthetic V33 programs for the Irem M92 and M107 boards: the program sets
// palette, video RAM, sprite RAM, ports and scroll registers, then idles on
// HLT (or runs an idle loop placed at a chosen address) while its interrupt
// routines count, copy the inputs into work RAM and write the ports a scene
// asks for. The raster routine alternates between two lists of port writes.
#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "m72_scenes.h"

namespace vt {

// Work-RAM offsets (work RAM at 0xE0000): counts of the vblank, raster,
// sprite and fourth interrupt, the idle-loop count, the eight input ports,
// and the bytes read back by `reads`.
constexpr uint16_t V33_VBLANKS = 0x2000;
constexpr uint16_t V33_RASTERS = 0x2002;
constexpr uint16_t V33_SPRITES = 0x2004;
constexpr uint16_t V33_FOURTH = 0x2006;
constexpr uint16_t V33_LOOPS = 0x2008;
constexpr uint16_t V33_INPUTS = 0x2010;
constexpr uint16_t V33_READS = 0x2020;

struct V33Scene {
    int vector_base = 128;
    // Tile fills first: `tiles` 4-byte tiles of (word0, word1) from a 20-bit address.
    struct Fill {
        uint32_t address;
        uint16_t tiles, word0, word1;
    };
    std::vector<Fill> fills;
    std::vector<std::pair<uint32_t, uint8_t>> pokes;  // 20-bit address, byte (program order)
    // Port writes and memory reads at start, in order: port < 0x100 writes
    // `value` to the port; port 0x1xxxxx reads the byte at 20-bit address
    // (port & 0xFFFFF) into V33_READS + the read's index.
    std::vector<std::pair<uint32_t, uint8_t>> start;
    std::vector<M72PortWrite> vblank_ports;
    std::vector<M72FrameWrite> frame_ports;
    std::vector<M72PortWrite> raster_ports_a, raster_ports_b;  // alternately
    // The idle loop: 0 idles on HLT; otherwise a loop whose read of work-RAM
    // byte `idle_read` ends at this linear address, counting its rounds.
    uint32_t idle_pc = 0;
    uint16_t idle_read = 0;
    // Program-region bytes (logical addresses).
    std::vector<std::pair<uint32_t, uint8_t>> rom_bytes;
};

// Region images of an M92 or M107 game: the program (pairs swapped as the
// loader lays them), graphics from `pen` (set, element, x, y), byte-pair
// graphics regions swapped likewise. A null `pen` leaves the graphics blank.
RegionImages v33_images(const char* game, const V33Scene& scene, const std::function<uint8_t(int, int, int, int)>& pen);

// A colour as the xBGR555 palette RAM holds it, and as the board shows it.
constexpr uint16_t xbgr555(int r, int g, int b) { return uint16_t(r | g << 5 | b << 10); }
constexpr uint32_t rgb555(int r, int g, int b) {
    return uint32_t((r << 3) | (r >> 2)) << 16 | uint32_t((g << 3) | (g >> 2)) << 8 | uint32_t((b << 3) | (b >> 2));
}

}  // namespace vt
