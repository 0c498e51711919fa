// Synthetic programs for the Red Alert board.
//
// Main: a 6502 board scene at 0xF000 (kept in the file loaded at 0x8000 and
// reloaded there), counters from 0x0200. Audio: a scene at 0xF800 (the file
// at 0x7800), counters from 0x0080; its AY is reached through the latch
// (0x1001) and operation (0x1000) registers. Third CPU: an 8085A program
// that unmasks RST 7.5 and counts its entries at 0x8000, the command read
// kept at 0x8001 when one is given.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6502_board_scene.h"

namespace vt {

constexpr uint16_t REDALERT_RST75_COUNT = 0x8000;

struct RedalertScene {
    M6502BoardScene main;
    M6502BoardScene sound;
    RedalertScene() {
        main.origin = 0xF000;
        main.ram = 0x0200;
        sound.origin = 0xF800;
        sound.ram = 0x0080;
    }
    // An AY register written by the audio program's reset steps.
    void ay(uint8_t reg, uint8_t value) {
        for (auto s : {step_write(0x1001, reg), step_write(0x1000, 3), step_write(0x1001, value),
                       step_write(0x1000, 2)})
            sound.steps.push_back(s);
    }
};

RegionImages redalert_images(const GameEntry* game, const RedalertScene& s);

}  // namespace vt
