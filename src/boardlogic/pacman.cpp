// Board logic of the Pac-Man family.
//
// The speed-up patch: two program bytes of the original ROMs (0x180B and
// 0x1FFD) may be rewritten every frame from a cheat switch. The machine start
// looks whether the ROM holds the original or the patched pair; a ROM holding
// neither is never touched. The vblank interrupt then writes the pair the
// switch asks for and raises the usual IRQ.
#include "boardlogic/pacman.h"

#include "core/cpuint.h"
#include "core/inptport.h"
#include "core/romload.h"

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
