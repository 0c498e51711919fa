// Synthetic programs for the Leprechaun board.
//
// The main program is a 6502 board scene at 0x8000 (counters from 0x0200):
// its steps drive the graphics command port (0x2000 command, 0x2001 data),
// the input select (0x2800) and the sound command (0x3001); reads are made
// with copy steps. The audio program is a scene at 0xF000 (counters from
// 0x0080) whose IRQ steps copy the sound latch and program the AY.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6502_board_scene.h"

namespace vt {

struct LeprechnScene {
    M6502BoardScene main;
    M6502BoardScene sound;
    LeprechnScene() {
        main.origin = 0x8000;
        main.ram = 0x0200;
        sound.origin = 0xF000;
        sound.ram = 0x0080;
    }
    // One graphics command and its data byte.
    void command(uint8_t command, uint8_t data) {
        main.steps.push_back(step_write(0x2000, command));
        main.steps.push_back(step_write(0x2001, data));
    }
    // An AY register written by the audio program's reset steps.
    void ay(uint8_t reg, uint8_t value) {
        sound.steps.push_back(step_write(0xA000, reg));
        sound.steps.push_back(step_write(0xA002, value));
    }
};

RegionImages leprechn_images(const GameEntry* game, const LeprechnScene& s);

}  // namespace vt
