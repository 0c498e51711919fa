// Synthetic programs for the Berzerk and Frenzy boards: blocks copied into
// memory, then writes to memory and ports in the order given, the interrupt
// enables, and a halt loop. Every interrupt counts itself (NMIs and IRQs
// apart), bumps a running count and stores the port reads it is given into
// the slot of that count modulo 8, and copies chosen addresses.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct BerzerkStep {
    bool port = false;
    uint16_t address = 0;
    uint8_t value = 0;
};

struct BerzerkScene {
    bool frenzy = false;
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> blocks;
    std::vector<BerzerkStep> steps;  // after the blocks, in order
    bool nmi = true, irq = true;     // enabled at the end of the set-up
    std::vector<uint16_t> reads;     // memory copied by every interrupt
    std::vector<uint8_t> port_reads; // read by every interrupt into its slot
};

// The RAM the program keeps its counts in (inside the battery RAM on
// Berzerk, the work RAM at 0xF800 on Frenzy).
inline uint16_t berzerk_scene_ram(const BerzerkScene& s) { return s.frenzy ? 0xF980 : 0x0980; }
// NMI count (16 bits) at ram, IRQ count at ram + 2, running count at ram + 4,
// copies of reads[i] at ram + 8 + i, port read j of the interrupt whose
// running count is c at ram + 0x20 + 8 j + (c AND 7).
inline uint16_t berzerk_nmis(const BerzerkScene& s) { return berzerk_scene_ram(s); }
inline uint16_t berzerk_irqs(const BerzerkScene& s) { return static_cast<uint16_t>(berzerk_scene_ram(s) + 2); }
inline uint16_t berzerk_copy(const BerzerkScene& s, size_t i) {
    return static_cast<uint16_t>(berzerk_scene_ram(s) + 8 + i);
}
inline uint16_t berzerk_port_slot(const BerzerkScene& s, size_t j, int slot) {
    return static_cast<uint16_t>(berzerk_scene_ram(s) + 0x20 + 8 * j + (slot & 7));
}

// The region images of the game with the program in place.
RegionImages berzerk_images(const BerzerkScene& s);

}  // namespace vt
