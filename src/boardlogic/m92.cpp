// Irem M92 board logic.
#include "boardlogic/m92.h"

#include <cstring>
#include <initializer_list>

#include "boardvideo/m92.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"

uint8_t* m92_ram = nullptr;
int32_t m92_vector_base = 128;
int32_t m92_vblank_phase = 0;
int32_t m92_first_undrawn = 0;

namespace {

constexpr uint32_t BANK_SIZE = 0x20000;

// Compares whole names, so a variant set must be listed by itself, as uccopsj is beside uccops.
// With no running game it returns false and m92_init falls back to its defaults.
bool game_is(std::initializer_list<const char*> names) {
    const char* name = Machine && Machine->gamedrv ? Machine->gamedrv->name : nullptr;
    if (!name) return false;
    for (const char* n : names)
        if (std::strcmp(name, n) == 0) return true;
    return false;
}

// Low byte first, as the CPU stores words. There is no null check here: callers test m92_ram
// beforehand.
uint16_t ram_word(uint32_t offset) { return static_cast<uint16_t>(m92_ram[offset] | m92_ram[offset + 1] << 8); }
// The sum wraps at 16 bits: 0xFFFF plus 2 stores 1.
void add_ram_word(uint32_t offset, int add) {
    const uint16_t v = static_cast<uint16_t>(ram_word(offset) + add);
    m92_ram[offset] = static_cast<uint8_t>(v);
    m92_ram[offset + 1] = static_cast<uint8_t>(v >> 8);
}

// The speed-up reads: the work-RAM byte, after suspending the CPU until its
// next interrupt when the game sits in its idle loop.
uint32_t idle_read(uint32_t address, bool idle) {
    if (!m92_ram) return 0xFF;
    if (idle) suspend_active_cpu_until_interrupt();
    return m92_ram[address];
}

// The timed speed-ups: enough cycles left before the next interrupt, not in
// the last calls of the frame.
bool timed_window(int& cycles) {
    cycles = cycles_until_cpu_interrupt();
    // The floor of 160 cycles means a skip credits at least 2 at 80 cycles a count and at least 1
    // at 127. An index above 9 keeps the skip clear of index 8, where the raster generator begins
    // vblank.
    return cycles >= 160 && static_cast<uint32_t>(cycles) < 0xF0000000u && interrupt_loop_index() > 9;
}

uint32_t lethalth_speedup_r(uint32_t offset) {
    const uint32_t a = 0x1E + offset;
    // The handler covers two byte addresses, but only offset 0 can suspend, so a word read does
    // not suspend twice. The other speed-ups also pick one of their two bytes.
    return idle_read(a, offset == 0 && m92_ram && active_cpu_pc() == 0x1F4 && m92_ram[0x1E] == 2);
}
uint32_t gunforce_speedup_r(uint32_t offset) {
    const uint32_t a = 0x61D0 + offset;
    int cycles = 0;
    // timed_window stands last, so cycles is filled only once the loop itself has been recognised.
    const bool idle = offset == 1 && m92_ram && active_cpu_pc() == 0x40A && !(m92_ram[0x61D1] & 0x80) && timed_window(cycles);
    // Advances a RAM counter for the loop passes that suspension skips: 800 cycles left adds 10 to
    // the word at 0x6542. It must be done before idle_read suspends the CPU.
    if (idle) add_ram_word(0x6542, cycles / 80);
    return idle_read(a, idle);
}
uint32_t hook_speedup_r(uint32_t offset) {
    const uint32_t a = 0x12 + offset;
    return idle_read(a, offset == 0 && m92_ram && active_cpu_pc() == 0x55BA && m92_ram[0x12] == 0 && m92_ram[0x13] == 0);
}
uint32_t uccops_speedup_r(uint32_t offset) {
    const uint32_t a = 0x3A02 + offset;
    int cycles = 0;
    const uint32_t pc = active_cpu_pc();
    // Idle here means the words at 0x3A00 and 0x3A02 are equal, with the PC at either of two
    // places in the loop. 1270 cycles left would add 10 to the counter.
    const bool idle = offset == 1 && m92_ram && (pc == 0x900FF || pc == 0x90103) && ram_word(0x3A00) == ram_word(0x3A02) &&
                      timed_window(cycles);
    if (idle) add_ram_word(0x3F28, cycles / 127);
    return idle_read(a, idle);
}
uint32_t rtypeleo_speedup_r(uint32_t offset) {
    const uint32_t a = 0x32 + offset;
    return idle_read(a, offset == 0 && m92_ram && active_cpu_pc() == 0x307A3 && m92_ram[0x32] == 2 && m92_ram[0x33] == 0);
}
uint32_t inthunt_speedup_r(uint32_t offset) {
    const uint32_t a = 0x25E + offset;
    int cycles = 0;
    const bool idle = offset == 1 && m92_ram && active_cpu_pc() == 0x858 && m92_ram[0x25F] == 0 && timed_window(cycles);
    if (idle) add_ram_word(0xB892, cycles / 82);
    return idle_read(a, idle);
}
uint32_t psoldier_speedup_r(uint32_t offset) {
    const uint32_t a = 0x1AEC + offset;
    return idle_read(a, offset == 0 && m92_ram && active_cpu_pc() == 0x2DAE && ram_word(0x1AEC) != ram_word(0) &&
                            ram_word(0x1AEA) != ram_word(0));
}

// Hooks the two work-RAM bytes the game polls, then runs the common init, so a game with a
// speed-up needs no separate call to m92_init.
void speedup_init(uint32_t first, mem_read_handler handler) {
    install_new_read_handler(0, 0xE0000 + first, 0xE0000 + first + 1, handler);
    m92_init();
}

bool skipped() { return host_frame_skip_check() != 0; }

}  // namespace

void irem_v33_set_bank(int bank, uint32_t offset) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const int32_t size = memory_region_size(MEMREGION_CPU1);
    // The sum is taken in 64 bits so a large offset cannot wrap round and pass. The negative size
    // is rejected first because the cast would turn it into a huge one.
    if (!rom || size < 0 || static_cast<uint64_t>(offset) + BANK_SIZE > static_cast<uint64_t>(size)) {
        logerror("bank %d at %06x past the program region\n", bank, offset);
        set_memory_bank(bank, memory_ff_page(BANK_SIZE));
        return;
    }
    set_memory_bank(bank, rom + offset);
}

void irem_v33_copy_reset_area() {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    if (rom && memory_region_size(MEMREGION_CPU1) >= 0x100000) std::memcpy(rom + 0xFFFF0, rom + 0x7FFF0, 16);
}

uint32_t m92_status_r(uint32_t) {
    const uint32_t v = read_input_port(4) & 0xFF;
    // Bit 7 is forced high outside the vblank phase; during it the port's own bit 7 shows through.
    return m92_vblank_phase ? v : v | 0x80;
}

uint32_t m92_sound_status_r(uint32_t) {
    // The read has a side effect for kludge 1: it sets work-RAM byte 0x53.
    if (m92_game_kludge == 1 && m92_ram) m92_ram[0x53] = 1;
    return 0xFF;
}

void m92_soundlatch_w(uint32_t offset, uint32_t data) {
    if (offset == 0) write_sound_latch1_w(0, data);
}

void m92_coincounter_w(uint32_t offset, uint32_t data) {
    if (offset != 0) return;
    coin_meter_w(0, data & 1);
    coin_meter_w(1, data & 2);
    if (m92_game_kludge == 2) {
        uint8_t* rom = memory_region_base(MEMREGION_CPU1);
        // Overwrites program bytes in place on every counter write; repeats store the same values.
        // The size test covers the highest index used, 0x1841.
        if (rom && memory_region_size(MEMREGION_CPU1) > 0x1841)
            rom[0x830] = rom[0x831] = rom[0x1840] = rom[0x1841] = 0x90;
    }
}

void m92_bankswitch_w(uint32_t offset, uint32_t data) {
    // Banks step by 0x10000 but the window is 0x20000 long, so neighbouring values overlap by
    // half: 3 shows 0x130000 to 0x14FFFF and 4 starts at 0x140000.
    if (offset == 0) irem_v33_set_bank(1, 0x100000 + (data & 7) * 0x10000);
}

// One EEPROM byte per 16-bit word of the window; boards without region
// 0x9A read 0xFF and drop writes.
uint32_t m92_eeprom_r(uint32_t offset) {
    const uint8_t* e = memory_region_base(MEMREGION_USER1);
    const uint32_t i = offset / 2;
    return e && i < static_cast<uint32_t>(memory_region_size(MEMREGION_USER1)) ? e[i] : 0xFF;
}
void m92_eeprom_w(uint32_t offset, uint32_t data) {
    uint8_t* e = memory_region_base(MEMREGION_USER1);
    const uint32_t i = offset / 2;
    if (e && i < static_cast<uint32_t>(memory_region_size(MEMREGION_USER1))) e[i] = static_cast<uint8_t>(data);
}

// The base is a byte address in the vector table and each vector takes 4 bytes, hence the
// division: base 128 gives vector 35 here, base 32 gives 11.
void m92_sprite_interrupt() { raise_cpu_interrupt(0, (m92_vector_base + 12) / 4); }

// The generator without raster splits: it draws all the lines in one band. A skipped frame omits
// the drawing but still raises the interrupt, so game timing does not change.
int32_t m92_vblank_interrupt() {
    m92_raster_machine = 0;
    m92_vblank_phase = 0;
    if (!skipped()) m92_draw_lines(Machine->scrbitmap, 0, 248);
    return m92_vector_base / 4;
}

int32_t m92_raster_interrupt() {
    const int i = interrupt_loop_index();
    const int line = 256 - i;
    m92_raster_machine = 1;
    if (m92_raster_enable && line == m92_raster_irq_position) {
        // Draws the pending lines before the interrupt is returned, so they use the registers as
        // they stood before the game's handler changes them. With position 100, this draws from 0
        // to 100, and the band at index 8 starts from 101.
        if (!skipped()) m92_draw_lines(Machine->scrbitmap, m92_first_undrawn, line);
        m92_first_undrawn = line + 1;
        return (m92_vector_base + 8) / 4;
    }
    if (i == 8) {
        if (!skipped()) m92_draw_lines(Machine->scrbitmap, m92_first_undrawn, 248);
        m92_first_undrawn = 248;
        m92_vblank_phase = 1;
        return m92_vector_base / 4;
    }
    if (i == 1) {
        m92_first_undrawn = 0;
        m92_vblank_phase = 0;
        return interrupt_gen_none();
    }
    // Kludge 2 games get one more interrupt two slices after vblank, vector 33 with base 128.
    if (m92_game_kludge == 2 && i == 6) return (m92_vector_base + 4) / 4;
    return interrupt_gen_none();
}

void m92_init() {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    irem_v33_copy_reset_area();
    // Bank 1 starts at 0xA0000 until the game writes the bank switch.
    irem_v33_set_bank(1, 0xA0000);
    if (rom && memory_region_size(MEMREGION_CPU1) >= 0xD0000) {
        // Copies the first 64 KB of the program up to 0xC0000 and points bank 2 at the copy.
        std::memcpy(rom + 0xC0000, rom, 0x10000);
        set_memory_bank(2, rom + 0xC0000);
    }
    // The sound program's reset area stays inside its own region: the main
    // CPU's reset area keeps the program's copy.
    uint8_t* sound = memory_region_base(MEMREGION_CPU2);
    if (sound && memory_region_size(MEMREGION_CPU2) >= 0x100000) std::memcpy(sound + 0xFFFF0, sound + 0x1FFF0, 16);
    // These per-game settings steer the handlers and generators above, so they must be set before
    // the game runs.
    m92_vector_base = game_is({"rtypeleo", "psoldier", "lethalth", "thndblst"}) ? 32 : 128;
    m92_raster_enable = game_is({"lethalth", "thndblst"}) ? 0 : 1;
    m92_sprite_buffer_mode = game_is({"rtypeleo", "psoldier", "lethalth", "thndblst", "uccops", "uccopsj", "nbbatman",
                                      "leaguemn", "mysticri", "gunhohki"})
                                 ? 1
                                 : 0;
    m92_game_kludge = game_is({"nbbatman", "leaguemn"}) ? 2 : game_is({"rtypeleo"}) ? 1 : 0;
    m92_is_rtypeleo = game_is({"rtypeleo"}) ? 1 : 0;
    m92_first_undrawn = 0;
    m92_vblank_phase = 0;
}

void lethalth_init() { speedup_init(0x1E, lethalth_speedup_r); }
void gunforce_init() { speedup_init(0x61D0, gunforce_speedup_r); }
void hook_init() { speedup_init(0x12, hook_speedup_r); }
void uccops_init() { speedup_init(0x3A02, uccops_speedup_r); }
void rtypeleo_init() { speedup_init(0x32, rtypeleo_speedup_r); }
void inthunt_init() { speedup_init(0x25E, inthunt_speedup_r); }
void psoldier_init() { speedup_init(0x1AEC, psoldier_speedup_r); }
