// Synthetic Z80 programs and ROM images for the Karate Champ board. The main
// program copies its blocks, makes its pokes and port writes, then halts;
// its NMI routine counts itself (16-bit at KCHAMP_NMIS) and copies input
// ports 0 and 2 to KCHAMP_IN0 and KCHAMP_IN0 + 1. The sound program sets its
// AY-3-8910 registers and its NMI enable, counts its IRQs (keeping the
// command) and NMIs; each NMI writes the next byte of a ramp to the DAC
// (upright) or the ADPCM byte port (VS).
//
// Graphics: character 1 solid pen 1, character 2 four quadrants (pens 0-3,
// top left pen 0); sprite 5 of every set solid pen 2, sprite 6 the left
// half pen 3.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct KchampScene {
    bool vs = false;
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> blocks;
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    std::vector<std::pair<uint8_t, uint8_t>> port_writes;
    std::vector<std::pair<uint8_t, uint8_t>> ay;  // chip 0 registers
    bool sound_nmi = true;  // the sound program enables its NMIs
    // Written by every main NMI (port, value), when set.
    std::vector<std::pair<uint8_t, uint8_t>> nmi_port_writes;
};

constexpr uint16_t KCHAMP_NMIS = 0xC000, KCHAMP_IN0 = 0xC004;
// Sound RAM (upright 0xE000, VS 0x6000) + these.
constexpr uint16_t KCHAMP_SND_NMIS = 0, KCHAMP_SND_IRQS = 2, KCHAMP_SND_COMMAND = 4;
inline uint16_t kchamp_sound_ram(bool vs) { return vs ? 0x6000 : 0xE000; }

RegionImages kchamp_images(const GameEntry* game, const KchampScene& s);

}  // namespace vt
