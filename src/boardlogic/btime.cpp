// Board logic of the Burger Time family: see the header.
#include "boardlogic/btime.h"

#include "boardvideo/btime.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "core/random.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/generic.h"

namespace {

int btime_coin_latch = 0;

void store(uint32_t address, uint32_t data) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    if (rom && address < 0x10000) rom[address] = static_cast<uint8_t>(data);
}

void warn(uint32_t address, uint32_t data) {
    logerror("CPU #%d PC %04x: warning - write %02x to unmapped memory address %04x\n", active_cpu_num(),
             active_cpu_pc(), data & 0xFF, address);
}

int32_t btime_coin_interrupt(InterruptGenerator generator, bool active_high) {
    uint32_t coins = read_input_port(2) & 0xC0;
    if (active_high) coins ^= 0xC0;
    if (coins == 0xC0) {
        btime_coin_latch = 0;
        return interrupt_gen_none();
    }
    if (btime_coin_latch) return interrupt_gen_none();
    btime_coin_latch = 1;
    return generator();
}

// Shared routing of lnc and mmonkey: true when the address was handled.
bool lnc_route(uint32_t a, uint32_t data) {
    if (a >= 0x3C00 && a <= 0x3FFF) return lnc_videoram_w(a - 0x3C00, data), true;
    if (a >= 0x7C00 && a <= 0x7FFF) return lnc_transposed_videoram_w(a - 0x7C00, data), true;
    if (a == 0x8001) return lnc_video_control_w(0, data), true;
    if (a == 0x9000) return true;
    if (a == 0x9002) return btime_sound_command_w(0, data), true;
    if (a <= 0x3BFF || a == 0x8003) return store(a, data), true;
    return false;
}

}  // namespace

void btime_reset_board_state() { btime_coin_latch = 0; }

void btime_mem_w(uint32_t a, uint32_t data) {
    if (a <= 0x07FF) store(a, data);
    else if (a >= 0x0C00 && a <= 0x0C0F) btime_palette_ram_w(a - 0x0C00, data);
    else if (a >= 0x1000 && a <= 0x13FF) generic_videoram_w(a - 0x1000, data);
    else if (a >= 0x1400 && a <= 0x17FF) generic_colorram_w(a - 0x1400, data);
    else if (a >= 0x1800 && a <= 0x1BFF) btime_transposed_videoram_w(a - 0x1800, data);
    else if (a >= 0x1C00 && a <= 0x1FFF) btime_transposed_colorram_w(a - 0x1C00, data);
    else if (a == 0x4002) btime_screen_control_w(0, data);
    else if (a == 0x4003) btime_sound_command_w(0, data);
    else if (a == 0x4004) btime_background_control_w(0, data);
    else warn(a, data);
}

void zoar_mem_w(uint32_t a, uint32_t data) {
    if (a <= 0x07FF) store(a, data);
    else if (a >= 0x8000 && a <= 0x83FF) generic_videoram_w(a - 0x8000, data);
    else if (a >= 0x8400 && a <= 0x87FF) generic_colorram_w(a - 0x8400, data);
    else if (a >= 0x8800 && a <= 0x8BFF) btime_transposed_videoram_w(a - 0x8800, data);
    else if (a >= 0x8C00 && a <= 0x8FFF) btime_transposed_colorram_w(a - 0x8C00, data);
    else if (a == 0x9000) zoar_video_control_w(0, data);
    else if (a >= 0x9800 && a <= 0x9803) store(a, data);
    else if (a == 0x9804) btime_background_scroll_w(0, data);
    else if (a == 0x9805) btime_background_control_w(0, data);
    else if (a == 0x9806) btime_sound_command_w(0, data);
    else warn(a, data);
}

void lnc_mem_w(uint32_t a, uint32_t data) {
    if (lnc_route(a, data)) return;
    if (a == 0x8000) return;
    if (a >= 0xB000 && a <= 0xB1FF) return store(a, data);
    warn(a, data);
    store(a, data);
}

void mmonkey_mem_w(uint32_t a, uint32_t data) {
    if (lnc_route(a, data)) return;
    if (a < 0xB000 || a >= 0xC000) {
        warn(a, data);
        store(a, data);
    }
}

void disco_mem_w(uint32_t a, uint32_t data) {
    if (a <= 0x04FF) store(a, data);
    else if (a >= 0x2000 && a <= 0x7FFF) btime_char_ram_w(a - 0x2000, data);
    else if (a >= 0x8000 && a <= 0x83FF) generic_videoram_w(a - 0x8000, data);
    else if (a >= 0x8400 && a <= 0x87FF) generic_colorram_w(a - 0x8400, data);
    else if (a >= 0x8800 && a <= 0x881F) store(a, data);
    else if (a == 0x9A00) btime_sound_command_w(0, data);
    else if (a == 0x9C00) disco_video_control_w(0, data);
    else warn(a, data);
}

void btime_sound_command_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, 1);  // the 6502's IRQ
}

int32_t btime_interrupt() { return btime_coin_interrupt(interrupt_gen_irq, true); }
int32_t btime_nmi_interrupt() { return btime_coin_interrupt(interrupt_gen_nmi, false); }
int32_t zoar_interrupt() { return btime_coin_interrupt(interrupt_gen_irq, false); }
int32_t lnc_sound_interrupt() { return lnc_sound_interrupt_enabled ? interrupt_gen_nmi() : interrupt_gen_none(); }

void lnc_machine_init() {
    if (lnc_colour_latch) *lnc_colour_latch = 1;
}

uint32_t wtennis_rom_patch_r(uint32_t) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    if (!rom) return 0xFF;
    rom[0xFC30] = 0;
    return rom[0xC15F];
}

void wtennis_game_init() { install_new_read_handler(0, 0xC15F, 0xC15F, wtennis_rom_patch_r); }

void zoar_game_init() {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    if (rom)
        for (uint32_t a = 0xD50A; a < 0xD512; a++) rom[a] = 0xEA;
}

uint32_t decocass_random_r(uint32_t) { return static_cast<uint32_t>(vorn_rand()) & 0xFF; }
