// Synthetic programs for the Sega G80 vector and raster boards: the program
// copies blocks (a symbol table into vector RAM, characters, colours and
// cells into video memory) and makes port writes, reads chosen ports once
// into RAM, then halts; every interrupt counts itself (IRQ or NMI) and
// copies chosen ports into RAM, and one chosen interrupt makes more writes.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct SegaScene {
    uint16_t ram = 0xC800;  // IRQ count (16 bits), NMI count at +2; stack below ram + 0x400
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> blocks;  // copied with LDIR
    std::vector<std::pair<uint8_t, uint8_t>> port_writes;           // OUT (port), value
    std::vector<uint8_t> once_reads;   // IN A,(port) after the writes, to ram + 0x20 + i
    std::vector<uint8_t> frame_reads;  // IN A,(port) by every interrupt, to ram + 4 + i
    std::vector<uint16_t> frame_loads;  // LD A,(address) by every interrupt, to ram + 0x10 + i
    // Made once, by the late_frame-th interrupt (the count is a byte at ram + 0x3F0).
    std::vector<std::pair<uint16_t, uint8_t>> late_pokes;
    std::vector<std::pair<uint8_t, uint8_t>> late_port_writes;
    uint8_t late_frame = 4;
};

inline uint16_t sega_once_copy(const SegaScene& s, size_t i) { return static_cast<uint16_t>(s.ram + 0x20 + i); }
inline uint16_t sega_frame_copy(const SegaScene& s, size_t i) { return static_cast<uint16_t>(s.ram + 4 + i); }
inline uint16_t sega_load_copy(const SegaScene& s, size_t i) { return static_cast<uint16_t>(s.ram + 0x10 + i); }

// Every file of the game's ROM list, the program in the first.
RegionImages sega_images(const GameEntry* game, const SegaScene& scene);

// A symbol record and a stroke, as vector RAM holds them.
std::vector<uint8_t> sega_symbol(uint8_t flags, uint16_t x, uint16_t y, uint16_t strokes, uint16_t rotation,
                                 uint8_t scale);
std::vector<uint8_t> sega_stroke(uint8_t flags, uint8_t length, uint16_t angle);

}  // namespace vt
