// A synthetic program for the 8080 black-and-white boards and M79 Ambush: it
// fills and copies blocks of bytes into the board's memory, makes memory and
// port writes, enables interrupts and loops. The RST 1 and RST 2 routines
// count every interrupt, log which vector came into a ring of 256 bytes, and
// copy chosen ports and addresses into RAM; the copies of the ports are also
// ANDed into sticky bytes and ORed into latched ones, so that a short press
// stays seen.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct Bw8080Scene {
    uint16_t ram = 0x2000;     // the count and the copies; the vector ring at ram + 0x100
    uint16_t stack = 0x2400;   // top of the stack
    uint16_t tables = 0x0800;  // where copied blocks lie in ROM
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> blocks;  // copied: (destination, bytes)
    struct Fill {
        uint16_t to, count;
        uint8_t value;
    };
    std::vector<Fill> fills;                                 // made first
    std::vector<std::pair<uint16_t, uint8_t>> pokes;         // then these
    std::vector<std::pair<uint8_t, uint8_t>> port_writes;    // then OUT port, value
    std::vector<uint8_t> port_reads;                         // copied by each interrupt
    std::vector<uint16_t> reads;                             // likewise
    // When non-zero, the main loop fills this range over and over, with a
    // value one higher each pass, instead of idling.
    uint16_t loop_fill_to = 0, loop_fill_count = 0;
};

// RAM the program fills: the 16-bit interrupt count at ram, then per port
// read its copy, its sticky AND and its latched OR, then one copy per read.
inline uint16_t bw_count(const Bw8080Scene& s) { return s.ram; }
inline uint16_t bw_port_copy(const Bw8080Scene& s, size_t i) { return static_cast<uint16_t>(s.ram + 2 + 3 * i); }
inline uint16_t bw_port_sticky(const Bw8080Scene& s, size_t i) { return static_cast<uint16_t>(s.ram + 3 + 3 * i); }
inline uint16_t bw_port_latched(const Bw8080Scene& s, size_t i) { return static_cast<uint16_t>(s.ram + 4 + 3 * i); }
inline uint16_t bw_read_copy(const Bw8080Scene& s, size_t i) {
    return static_cast<uint16_t>(s.ram + 2 + 3 * s.port_reads.size() + i);
}
// The vector (1 or 2) of interrupt n (counted from 1), kept modulo 256.
inline uint16_t bw_vector_log(const Bw8080Scene& s, uint32_t n) {
    return static_cast<uint16_t>(s.ram + 0x100 + (n & 0xFF));
}

// The program's bytes from address 0.
std::vector<uint8_t> build_bw8080_scene(const Bw8080Scene& s);

// Every region of the game zero-filled, the program at the start of CPU 1's.
RegionImages bw8080_images(const GameEntry* game, const Bw8080Scene& s);

}  // namespace vt
