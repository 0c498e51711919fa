// Board logic of the Pac-Man family.
//
// The speed-up patch: two program bytes of the original ROMs (0x180B and
// 0x1FFD) may be rewritten every frame from a cheat switch. The machine start
// looks whether the ROM holds the original or the patched pair; a ROM holding
// neither is never touched. The vblank interrupt then writes the pair the
// switch asks for and raises the usual IRQ.
#include "boardlogic/pacman.h"

#include <algorithm>

#include "core/cpuint.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "core/random.h"
#include "core/romload.h"
#include "soundchips/namco.h"
#include "video/generic.h"

int32_t pacman_speedup_enabled = 0;

namespace {
constexpr uint32_t PATCH_A = 0x180B;
constexpr uint32_t PATCH_B = 0x1FFD;

uint8_t* program_rom() {
    return memory_region_size(MEMREGION_CPU1) > static_cast<int32_t>(PATCH_B) ? memory_region_base(MEMREGION_CPU1)
                                                                               : nullptr;
}
}  // namespace

void pacman_machine_start() {
    const uint8_t* rom = program_rom();
    pacman_speedup_enabled = 0;
    if (!rom) return;
    if ((rom[PATCH_A] == 0xBE && rom[PATCH_B] == 0x00) || (rom[PATCH_A] == 0x01 && rom[PATCH_B] == 0xBD))
        pacman_speedup_enabled = 1;
}

int32_t pacman_vblank_irq() {
    if (pacman_speedup_enabled == 1) {
        if (uint8_t* rom = program_rom()) {
            if (read_input_port(4) & 1) {
                rom[PATCH_A] = 0x01;
                rom[PATCH_B] = 0xBD;
            } else {
                rom[PATCH_A] = 0xBE;
                rom[PATCH_B] = 0x00;
            }
        }
    }
    return interrupt_gen_irq();
}

void jrpacman_machine_start() {
    const uint8_t* rom = program_rom();
    pacman_speedup_enabled = 0;
    if (rom && (rom[PATCH_A] == 0xBE || rom[PATCH_A] == 0x01)) pacman_speedup_enabled = 1;
}

int32_t jrpacman_vblank_irq() {
    if (pacman_speedup_enabled == 1) {
        if (uint8_t* rom = program_rom()) rom[PATCH_A] = (read_input_port(3) & 1) ? 0x01 : 0xBE;
    }
    return interrupt_gen_irq();
}

// ---------------------------------------------------------------------------
// Ali Baba

namespace {
uint32_t alibaba_counter = 0;  // from program load on; no game resets it
}

uint32_t alibaba_mystery_1_r(uint32_t) { return static_cast<uint32_t>(vorn_rand()) & 0x0F; }

uint32_t alibaba_mystery_2_r(uint32_t) { return (++alibaba_counter >> 10) & 1; }

void alibaba_coin_lock_w(uint32_t, uint32_t data) { coin_slot_lock_all_w(0, ~data & 1); }

void alibaba_sound_w(uint32_t offset, uint32_t data) {
    offset &= 0x3F;
    if (offset < 16) {
        NAMCO_pacman_registers_w(offset, data);
    } else if (offset < 32) {
        if (spriteram2) spriteram2[offset - 16] = static_cast<uint8_t>(data);
    } else if (offset < 48) {
        NAMCO_pacman_registers_w(offset - 16, data);
    }
}

// ---------------------------------------------------------------------------
// The Glob

void theglob_machine_start() {
    // This board has no speed-up patch: a flag left by an earlier game must
    // not patch this one's program.
    pacman_speedup_enabled = 0;
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    if (rom && memory_region_size(MEMREGION_CPU1) >= 0x14000) set_memory_bank(1, rom + 0x10000);
}

uint32_t theglob_port_r(uint32_t) { return 0; }

// ---------------------------------------------------------------------------
// Ponpoko

void ponpoko_init() {
    // Characters: the two 8-byte halves of each 16 bytes trade places.
    if (uint8_t* gfx = memory_region_base(MEMREGION_GFX1)) {
        const int32_t size = memory_region_size(MEMREGION_GFX1);
        for (int32_t i = 0; i + 16 <= size; i += 16) std::swap_ranges(gfx + i, gfx + i + 8, gfx + i + 8);
    }
    // Sprites: quarters q0 q1 q2 q3 of each 32 bytes become q3 q0 q1 q2.
    if (uint8_t* gfx = memory_region_base(MEMREGION_GFX2)) {
        const int32_t size = memory_region_size(MEMREGION_GFX2);
        for (int32_t i = 0; i + 32 <= size; i += 32) std::rotate(gfx + i, gfx + i + 24, gfx + i + 32);
    }
}
