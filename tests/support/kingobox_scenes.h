// Synthetic programs and images for the King of Boxer and Ring King boards.
//
// The main, video and sprite CPUs run Z80 board scenes (RAM at 0xC000,
// 0x8000 and 0x8000): each counts its NMIs and IRQs. The sound program
// counts its NMIs (16-bit at 0xC000) and IRQs (0xC002), loops reading the
// command through AY port A into 0xC004 and setting tone A's period from
// it, and with `dac` set writes bit 1 of its NMI count to the DAC's bit 7
// (a square wave of four NMIs) and leaves the AY silent.
//
// Graphics: character 1 of set 0 and character 2 of set 1 solid pen 1;
// element 5 of set 2 solid pen 3, element 6 solid pen 5; element 7 of set 3
// solid pen 6; Ring King's background element 9 (set 4) solid pen 4.
// PROM bytes: i AND 0x7F, then (i >> 4) AND 7, then (i * 3) AND 15: 128
// colours, so that the characters' eight keep pens of their own.
#pragma once
#include <cstdint>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct KingoboxScene {
    bool ringking = false;
    Z80BoardScene main, video, sprite;
    bool dac = false;
    explicit KingoboxScene(bool rk = false) : ringking(rk) {
        main.ram = 0xC000;
        video.ram = 0x8000;
        sprite.ram = 0x8000;
    }
};

uint32_t kingofb_colour(int i);
uint32_t ringking_colour(int i);
RegionImages kingobox_images(const GameEntry* game, const KingoboxScene& s);

}  // namespace vt
