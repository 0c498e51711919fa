// Synthetic programs for the Scramble, Super Cobra, Frogger and Amidar
// boards. The game CPU runs the Galaxian-family scene program (see
// galaxian_scenes.h) with each board's addresses; the audio CPU runs a program
// that sets an AY-3-8910 tone, optionally writes the filter latch, reads the
// board timer eleven times exactly 512 cycles apart, then waits for
// interrupts, each of which is counted and stores the sound latch it reads.
#pragma once
#include <cstdint>
#include <vector>

#include "galaxian_scenes.h"

namespace vt {

// Game CPU maps (the Galaxian scene's fields).
extern const GalaxianMap scramble_map;  // SC, TE, FG, TP
extern const GalaxianMap scobra_map;    // SB, AR, CA, RS, MF
extern const GalaxianMap stratgyx_map;  // SX, DP
extern const GalaxianMap ckongs_map;    // CK
extern const GalaxianMap mars_map;      // MA, DF, NS
extern const GalaxianMap hotshock_map;  // HS
extern const GalaxianMap hustler_map;   // HU
extern const GalaxianMap hustlerb_map;  // HV
extern const GalaxianMap frogger_map;   // F (flip_x is the flip-screen latch)
extern const GalaxianMap froggrmc_map;  // M
extern const GalaxianMap amidar_map;

// Audio CPU: where its RAM is and the AY-3-8910 chip that reads the sound
// latch and the timer.
struct ScrambleSoundMap {
    uint16_t ram;
    uint8_t address_port, data_port;
    uint16_t filter;  // 0: no filter latch
};
extern const ScrambleSoundMap scramble_sound_map;  // SC, CK, MA, TE, SB (chip 1 there), Amidar, HV
extern const ScrambleSoundMap frogger_sound_map;   // F, FG (0x4000 RAM, data 0x40, address 0x80)
extern const ScrambleSoundMap hotshock_sound_map;  // HS
extern const ScrambleSoundMap hustler_sound_map;   // HU

struct ScrambleSound {
    const ScrambleSoundMap* map = &scramble_sound_map;
    uint16_t period = 0;        // tone A period; 0: silent
    int32_t filter_offset = -1;  // written to filter + offset before the timer reads
};

// Audio RAM the program fills.
struct ScrambleSoundRam {
    uint16_t irq_count, latch, timer;  // timer: 11 reads
};
ScrambleSoundRam scramble_sound_ram(const ScrambleSoundMap& m);

std::vector<uint8_t> build_scramble_sound_program(const ScrambleSound& s);

}  // namespace vt
