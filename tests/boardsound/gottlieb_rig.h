// What the two Gottlieb sound board tests share: the test-only 6502 main
// CPU's maps (RAM, ROM and the board's command port at 0x5802), and the
// 6502 programs and vectors put into the region images.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "boardsound/gottlieb.h"
#include "core/memory.h"
#include "support/board_harness.h"
#include "support/m6502_emitter.h"

namespace gottlieb_rig {

inline const ReadRange main_read[] = {{0x0000, 0x0FFF, MAP_RAM}, {0xE000, 0xFFFF, MAP_ROM}, {}};
inline const WriteRange main_write[] = {{0x0000, 0x0FFF, MAP_RAM}, {0x5802, 0x5802, gottlieb_sound_command_w},
                                        {0xE000, 0xFFFF, MAP_ROM}, {}};

// An emitter's image into the region at the emitter's origin.
inline void put(vt::RegionImages& regions, uint32_t region, const vt::M6502Emitter& e) {
    std::copy(e.image().begin(), e.image().end(), regions[region].begin() + e.origin());
}

// The NMI, reset and IRQ vectors of a region's CPU.
inline void vectors(vt::RegionImages& regions, uint32_t region, uint16_t nmi, uint16_t reset, uint16_t irq) {
    std::vector<uint8_t>& r = regions[region];
    const uint16_t v[3] = {nmi, reset, irq};
    for (int i = 0; i < 3; i++) {
        r[0xFFFA + 2 * i] = uint8_t(v[i]);
        r[0xFFFB + 2 * i] = uint8_t(v[i] >> 8);
    }
}

}  // namespace gottlieb_rig
