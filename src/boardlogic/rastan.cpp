// Rastan, Rainbow Islands and Jumping board logic.
#include "boardlogic/rastan.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "boardlogic/z80_bank_window.h"
#include "boardsound/rastan.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "core/romload.h"
#include "soundchips/adpcm.h"

// Supplies the handlers the memory maps of these boards call: interrupt levels, inputs, idle-loop
// detection, sound ROM banking, samples and the link to the sound side. Both bank handlers turn
// their data into a region offset and share one routine that maps it. The idle-loop reads return
// the real memory value and, at one known program address, also give up CPU time.
uint8_t* rastan_workram = nullptr;

namespace {

constexpr uint32_t SPEEDUP_PC = 0x3B088;
// The work RAM pointer corresponds to address 0x10C000, so this is byte 0x1C10 within it.
constexpr uint32_t SPEEDUP_OFFSET = 0x10DC10 - 0x10C000;
constexpr uint32_t SOUND_SPEEDUP_PC = 0x01C5;
constexpr uint32_t SOUND_SPEEDUP_BYTE = 0x8F27;
constexpr int32_t SOUND_BANK = 5;
constexpr uint32_t SOUND_BANK_ROW = 0x4000;

Z80BankArena sound_arena;

// Bank 5 at `offset` of the sound CPU's region; past the region it reads as
// a page of 0xFF with one log line.
void sound_bank(int32_t offset) {
    bool outside = false;
    uint8_t* base = z80_bank_window(sound_arena, memory_region_base(MEMREGION_CPU2),
                                    static_cast<int32_t>(memory_region_size(MEMREGION_CPU2)), offset, 0x4000,
                                    SOUND_BANK_ROW, outside);
    if (outside) logerror("sound bank at %x lies past the ROM region: it reads as 0xFF\n", offset);
    set_memory_bank(SOUND_BANK, base);
}

}  // namespace

int32_t rastan_interrupt() { return 5; }
int32_t rainbow_interrupt() { return 4; }

uint32_t rastan_speedup_r(uint32_t) {
    // The CPU sleeps only when the read comes from the idle loop's own address; reads from
    // elsewhere just get the word.
    if (active_cpu_pc() == SPEEDUP_PC) suspend_active_cpu_until_interrupt();
    if (!rastan_workram) return 0;
    uint16_t w;
    std::memcpy(&w, rastan_workram + SPEEDUP_OFFSET, 2);
    return w;
}

uint32_t rastan_input_r(uint32_t offset) {
    switch (offset) {
        case 0: return read_input_port(0);
        case 2: return read_input_port(1);
        case 6: return read_input_port(2);
        case 8: return read_input_port(3);
        case 10: return read_input_port(4);
        default: return 0;
    }
}

uint32_t rastan_sound_speedup_r(uint32_t) {
    const uint8_t* ram = memory_region_base(MEMREGION_CPU2);
    // The region must hold at least 0x8F28 bytes for the polled byte to exist.
    if (!ram || memory_region_size(MEMREGION_CPU2) <= static_cast<int32_t>(SOUND_SPEEDUP_BYTE)) return 0;
    const uint8_t v = ram[SOUND_SPEEDUP_BYTE];
    // A set bit 0 keeps the CPU running. Otherwise it gives up only its timeslice, not everything
    // up to the next interrupt as the main CPU does.
    if (active_cpu_pc() == SOUND_SPEEDUP_PC && !(v & 1)) suspend_active_cpu_for_timeslice();
    return v;
}

// The bit works inverted: 1 selects 0x10000 and 0 selects 0x14000.
void rastan_sound_bankswitch_w(uint32_t, uint32_t data) { sound_bank(0x10000 + ((data & 1) ? 0 : 0x4000)); }

void rainbow_sound_bankswitch_w(uint32_t, uint32_t data) {
    // Banks count from 1: data 1 gives 0x10000 and 2 gives 0x14000. Data 0 wraps to 3 and gives
    // 0x1C000, the same as data 4.
    sound_bank(0x10000 + static_cast<int32_t>((data - 1) & 3) * 0x4000);
}

void rastan_adpcm_init(const ADPCMConfig*, ADPCMsample* samples, int32_t max) {
    // The third value is twice the distance to the next start: 0x0200 + 0x0A00 / 2 = 0x0700. Keep
    // that relation when changing an entry.
    static const ADPCMsample list[] = {{0x00, 0x0000, 0x0400}, {0x02, 0x0200, 0x0A00}, {0x07, 0x0700, 0x4200},
                                       {0x28, 0x2800, 0x7600}, {0x63, 0x6300, 0x9C00}, {0xB1, 0xB100, 0x2C00}};
    // The caller's array may be shorter than the list, so the copy stops at `max`.
    const int32_t n = std::min<int32_t>(max, static_cast<int32_t>(std::size(list)));
    for (int32_t i = 0; i < n; i++) samples[i] = list[i];
}

void rastan_adpcm_trigger_w(uint32_t, uint32_t data) { ADPCM_trigger(0, static_cast<int32_t>(data & 0xFF)); }
void rastan_sound_c000_w(uint32_t, uint32_t) {}
void rastan_sound_d000_w(uint32_t, uint32_t) {}

void rainbow_sound_link_w(uint32_t offset, uint32_t data) {
    const uint32_t v = data & 0xFF;
    // Dropping bit 0 makes both bytes of a word reach the same register.
    switch (offset & ~1u) {
        case 0:
            // A mode value of 1 is swallowed here; the other values are passed on.
            if (v != 1) rastan_link_main_mode_w(0, v);
            break;
        case 2: rastan_link_main_data_w(0, v); break;
        default: break;
    }
}

void jumping_game_init() {
    uint8_t* gfx = memory_region_base(MEMREGION_GFX2);
    const uint32_t n = memory_region_size(MEMREGION_GFX2);
    // Inversion undoes itself, so this must run exactly once for each load of the graphics.
    for (uint32_t i = 0; gfx && i < n; i++) gfx[i] = static_cast<uint8_t>(~gfx[i]);
}
