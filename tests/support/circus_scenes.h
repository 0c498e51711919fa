// Synthetic programs and ROM images for the Circus family.
//
// The program is a 6502 board scene (RAM from 0x80, the stack in page 1)
// whose steps write the character cells and the object registers; each IRQ
// counts and copies the addresses of `reads` (a later step list may move
// the object). It goes into the pieces at 0x1000 with its vectors in the
// last piece, which the set reloads at 0xFE00 (Robot Bowl: at 0xF000-0xFFFF).
//
// Graphics: character 1 solid, character 2 its left half lit; object images
// 1-15 solid, image 0 empty. Robot Bowl's ball is stored inverted, so its
// zero bytes give a solid ball.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6502_board_scene.h"

namespace vt {

struct CircusScene {
    M6502BoardScene program;
    std::vector<uint16_t> reads;  // copied by every IRQ
    CircusScene() { program.ram = 0x0080; }
    // A cell of the character screen.
    void cell(int col, int row, uint8_t code) {
        program.steps.push_back(step_write(static_cast<uint16_t>(0x4000 + row * 32 + col), code));
    }
};

inline uint16_t circus_irq_count(const CircusScene& s) { return m6502_irq_count(s.program); }
inline uint16_t circus_copy(const CircusScene& s, size_t i) { return m6502_copy(s.program, i); }

RegionImages circus_images(const GameEntry* game, const CircusScene& s);

}  // namespace vt
