/*
 * Decodes the main CPU's register window for two games and serves the ROM and shared RAM words
 * behind it. A register write is merged into the register RAM, offered to the layer decoder both
 * games share, and then handled by the game's own switch for lamps, sound and CPU reset lines.
 * Register reads come from input ports and the sound latch, with the stored word as the logged
 * fallback. The game inits set the data ROM pointer and its size together, and the bounds checks
 * of the ROM reads depend on that pair.
 */
#include "boardlogic/cischeat.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "boardvideo/megasys1.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"

uint8_t* cischeat_rom = nullptr;
uint8_t* cischeat_road_rom[2] = {};
uint8_t* cischeat_shared_ram_1 = nullptr;
uint8_t* cischeat_shared_ram_2 = nullptr;
int32_t cischeat_shared_ram_1_size = 0;
int32_t cischeat_shared_ram_2_size = 0;
// Last word written to register 0x0010; port 6 can be read there only while its low two bits are
// zero.
uint16_t cischeat_input_select = 0;
int cischeat_shift_latch = 0;

namespace {

uint32_t rom_size = 0;
uint32_t road_rom_size[2] = {};

// Words are stored low byte first. The sum is done in 64 bits so an offset near the 32-bit limit
// cannot wrap past the check; a null pointer or a word that does not fit whole reads as 0xFFFF.
uint16_t word_at(const uint8_t* ram, uint64_t bytes, uint32_t offset) {
    if (!ram || uint64_t(offset) + 1 >= bytes) return 0xFFFF;
    return static_cast<uint16_t>(ram[offset] | ram[offset + 1] << 8);
}

void shared_w(uint8_t* ram, int32_t bytes, uint32_t offset, uint32_t data) {
    if (!ram || bytes <= 0 || uint64_t(offset) + 1 >= uint64_t(bytes)) return;
    ram[offset] = static_cast<uint8_t>(data);
    ram[offset + 1] = static_cast<uint8_t>(data >> 8);
}

uint32_t port(int n) { return read_input_port(n) & 0xFFFF; }

void log_vreg(const char* text) { logerror("CPU #0 PC %06X : Warning, %s\n", active_cpu_pc(), text); }

void log_write(uint32_t offset, uint16_t data, bool no_memory) {
    char text[64];
    std::snprintf(text, sizeof text, no_memory ? "vreg %04X <- %04X NO MEMORY FOR SCREEN" : "vreg %04X <- %04X",
                  offset, data);
    log_vreg(text);
}

// Out of range gives 0 here, not 0xFFFF, so a masked store without register RAM merges into zero.
uint16_t vreg_word(uint32_t offset) {
    if (!megasys1_vreg_ram || uint64_t(offset) + 1 >= uint64_t(megasys1_vreg_ram_size)) return 0;
    return static_cast<uint16_t>(megasys1_vreg_ram[offset] | megasys1_vreg_ram[offset + 1] << 8);
}

uint32_t other_read(uint32_t offset) {
    char text[32];
    std::snprintf(text, sizeof text, "vreg %04X read!", offset);
    log_vreg(text);
    return vreg_word(offset);
}

// Masked store; gives the old and the new word.
void store_vreg(uint32_t offset, uint32_t data, uint16_t& old, uint16_t& now) {
    // The upper half of data marks the bits to keep. Old 0x1234 with data 0xFF000056 gives 0x1200
    // | 0x0056 = 0x1256. Both words are set before the range check, so the decoders still act on
    // the value when there is no RAM to store it in.
    old = vreg_word(offset);
    now = static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF));
    if (!megasys1_vreg_ram || uint64_t(offset) + 1 >= uint64_t(megasys1_vreg_ram_size)) return;
    megasys1_vreg_ram[offset] = static_cast<uint8_t>(now);
    megasys1_vreg_ram[offset + 1] = static_cast<uint8_t>(now >> 8);
}

// The layer registers shared by both games; false when the offset is not one.
bool layer_register(uint32_t offset, uint16_t v) {
    // Only meaningful for the offsets listed below; other offsets also get a number, but no case
    // uses it.
    const int layer = offset >= 0x2100 ? 2 : offset >= 0x2008 ? 1 : 0;
    switch (offset) {
        case 0x2000: case 0x2008: case 0x2100: megasys1_scroll_x[layer] = v; return true;
        case 0x2002: case 0x200A: case 0x2102: megasys1_scroll_y[layer] = v; return true;
        case 0x2004: case 0x200C: case 0x2104:
            megasys1_set_layer_mode(layer, v);
            // The mode is applied first; a layer without a map is only logged, and the register
            // still counts as handled.
            if (!megasys1_layer_map[layer]) log_write(offset, v, true);
            return true;
        // Claimed with no action beyond the store, which keeps these offsets out of the
        // unknown-register log.
        case 0x2108: case 0x2208: return true;
        default: return false;
    }
}

void reset_line(int cpu, bool held) { drive_reset_line(cpu, held ? LINE_ASSERT : LINE_CLEAR); }

void f1gpstar_lamps(uint16_t v) {
    host_led_set(0, (v >> 2) & 1);
    host_led_set(1, (v >> 5) & 1);
    // Two bits share this lamp: either one lights it.
    host_led_set(2, ((v >> 3) | (v >> 4)) & 1);
}

}  // namespace

// Port 0 bits 2 and 3 act as set and clear: bit 2 alone latches 1, bit 3 alone latches 0, and
// neither or both keep the last gear. The latch is updated only when this is called, so reading a
// register that includes the gear has a side effect.
uint32_t cischeat_shift_r(uint32_t) {
    switch ((read_input_port(0) >> 2) & 3) {
        case 1: cischeat_shift_latch = 1; break;
        case 2: cischeat_shift_latch = 0; break;
        default: break;
    }
    return static_cast<uint32_t>(cischeat_shift_latch);
}

uint32_t f1gpstar_accel_r(uint32_t) { return (read_input_port(0) & 1) ? 0x00 : 0xFF; }

uint32_t cischeat_vregs_r(uint32_t offset) {
    switch (offset) {
        case 0x0000: return port(1);
        // The gear is added as bit 1 here, while f1gpstar_vregs_r adds it as bit 5.
        case 0x0002: return (port(2) + cischeat_shift_r(0) * 2) & 0xFFFF;
        case 0x0004: return port(3);
        case 0x0006: return port(4);
        case 0x0010: return (cischeat_input_select & 3) ? 0xFFFF : port(6);
        case 0x2200: return port(5);
        case 0x2300: return read_sound_latch2_r(0);
        default: return other_read(offset);
    }
}

uint32_t f1gpstar_vregs_r(uint32_t offset) {
    switch (offset) {
        // Bit 9 of port 1 chooses which of ports 6 and 7 is merged in.
        case 0x0000: return port(1) | ((port(1) & 0x200) ? port(6) : port(7));
        case 0x0004: return (port(2) + cischeat_shift_r(0) * 32) & 0xFFFF;
        case 0x0006: return port(3);
        case 0x0008: return read_sound_latch2_r(0);
        case 0x000C: return port(4);
        // Two 8-bit controls in one word: port 5 in the high byte, the accelerator in the low
        // byte.
        case 0x0010: return (port(5) & 0xFF) << 8 | f1gpstar_accel_r(0);
        default: return other_read(offset);
    }
}

void cischeat_vregs_w(uint32_t offset, uint32_t data) {
    uint16_t old = 0, v = 0;
    // Stored before decoding, so even an unknown register can be read back later. The switch works
    // on the merged word, not on the raw data.
    store_vreg(offset, data, old, v);
    if (layer_register(offset, v)) return;
    switch (offset) {
        case 0x0000:
            host_led_set(0, (v >> 4) & 1);
            host_led_set(1, (v >> 5) & 1);
            break;
        // Lit when the write changes the register, and put out when the same value is written
        // again.
        case 0x0004: host_led_set(2, v != old ? 1 : 0); break;
        case 0x0002: case 0x0006: case 0x0012: break;
        case 0x0010: cischeat_input_select = v; break;
        case 0x2300:
            // The latch is filled before the interrupt, so CPU 3 finds the new command when it
            // responds.
            write_sound_latch1_w(0, v);
            raise_cpu_interrupt(3, 4);
            break;
        case 0x2308:
            // Bit 1 holds CPUs 1 and 2 together and bit 0 holds CPU 3: 0x0002 stops the first two
            // and lets CPU 3 run.
            reset_line(1, (v >> 1) & 1);
            reset_line(2, (v >> 1) & 1);
            reset_line(3, v & 1);
            break;
        default: log_write(offset, v, false); break;
    }
}

void f1gpstar_vregs_w(uint32_t offset, uint32_t data) {
    uint16_t old = 0, v = 0;
    store_vreg(offset, data, old, v);
    if (layer_register(offset, v)) return;
    switch (offset) {
        case 0x0004: case 0x0014: f1gpstar_lamps(v); break;
        // Only latches the command; the interrupt to CPU 3 is a separate write to 0x0018.
        case 0x0008: write_sound_latch1_w(0, v); break;
        case 0x0010: break;
        case 0x0018: raise_cpu_interrupt(3, 4); break;
        case 0x2308:
            // Unlike the other game's 0x2308, each CPU has its own bit: 0x0005 holds CPUs 1 and 3
            // and releases CPU 2.
            reset_line(1, v & 1);
            reset_line(2, (v >> 1) & 1);
            reset_line(3, (v >> 2) & 1);
            break;
        default: log_write(offset, v, false); break;
    }
}

uint32_t cischeat_rom_r(uint32_t offset) { return word_at(cischeat_rom, rom_size, offset); }
uint32_t cischeat_road_rom_0_r(uint32_t offset) { return word_at(cischeat_road_rom[0], road_rom_size[0], offset); }
uint32_t cischeat_road_rom_1_r(uint32_t offset) { return word_at(cischeat_road_rom[1], road_rom_size[1], offset); }
uint32_t cischeat_shared_ram_1_r(uint32_t offset) {
    // Clamped because a negative size would turn into a huge unsigned one and defeat the bounds
    // check.
    return word_at(cischeat_shared_ram_1, uint64_t(std::max(cischeat_shared_ram_1_size, 0)), offset);
}
uint32_t cischeat_shared_ram_2_r(uint32_t offset) {
    return word_at(cischeat_shared_ram_2, uint64_t(std::max(cischeat_shared_ram_2_size, 0)), offset);
}
void cischeat_shared_ram_1_w(uint32_t offset, uint32_t data) {
    shared_w(cischeat_shared_ram_1, cischeat_shared_ram_1_size, offset, data);
}
void cischeat_shared_ram_2_w(uint32_t offset, uint32_t data) {
    shared_w(cischeat_shared_ram_2, cischeat_shared_ram_2_size, offset, data);
}

void cischeat_oki_0_bank_w(uint32_t, uint32_t data) {
    // Bit 0 moves all four voices together, to base 0 or 0x40000.
    for (int voice = 0; voice < 4; voice++) OKIM6295_set_voice_base(0, voice, static_cast<int32_t>((data & 1) << 18));
}
void cischeat_oki_1_bank_w(uint32_t, uint32_t data) {
    for (int voice = 0; voice < 4; voice++) OKIM6295_set_voice_base(1, voice, static_cast<int32_t>((data & 1) << 18));
}

int32_t cischeat_interrupt() {
    switch (interrupt_loop_index()) {
        case 2: return 1;
        case 1: return 2;
        default: return 4;
    }
}
int32_t cischeat_road_cpu_interrupt() { return 4; }
int32_t cischeat_sound_interrupt() { return 4; }

// Unit i of the first half goes to 8 * i and unit i of the second half to 8 * i + 4, so for i = 1
// bytes 4-7 land at 8 and bytes 68-71 at 12. A second pass would shuffle the data again instead of
// restoring it, so run it once per load. A tail shorter than 128 bytes is left alone.
void cischeat_untangle_sprites(uint32_t region) {
    uint8_t* base = memory_region_base(region);
    const int32_t size = memory_region_size(region);
    if (!base || size <= 0) return;
    // A copy is needed because the output overlaps input that has not been read yet.
    uint8_t block[128];
    for (int32_t at = 0; at + 128 <= size; at += 128) {
        for (int i = 0; i < 16; i++) {
            std::memcpy(block + 8 * i, base + at + 4 * i, 4);
            std::memcpy(block + 8 * i + 4, base + at + 64 + 4 * i, 4);
        }
        std::memcpy(base + at, block, 128);
    }
}

namespace {
void set_data_rom() {
    cischeat_rom = memory_region_base(MEMREGION_USER1);
    rom_size = cischeat_rom ? uint32_t(std::max(memory_region_size(MEMREGION_USER1), 0)) : 0;
}

// Moves the road CPU's data half (0x40000 bytes at 0x40000 of its region)
// into the data ROM at `to`, clearing the source.
void move_road_data(uint32_t cpu_region, uint32_t to, int road) {
    uint8_t* src = memory_region_base(cpu_region);
    const uint64_t src_size = src ? uint64_t(std::max(memory_region_size(cpu_region), 0)) : 0;
    // Cleared before the checks, so a failed move leaves the road reads at 0xFFFF instead of on an
    // old pointer.
    cischeat_road_rom[road] = nullptr;
    road_rom_size[road] = 0;
    if (!src || !cischeat_rom || src_size < 0x80000 || uint64_t(to) + 0x40000 > rom_size) {
        logerror("game_init_cischeat: road data %d does not fit\n", road);
        return;
    }
    std::memcpy(cischeat_rom + to, src + 0x40000, 0x40000);
    std::memset(src + 0x40000, 0, 0x40000);
    cischeat_road_rom[road] = cischeat_rom + to;
    // The readable span runs to the end of the data ROM, not just over the moved 0x40000 bytes.
    road_rom_size[road] = rom_size - to;
}
}  // namespace

void game_init_cischeat() {
    // Must come first: move_road_data copies into cischeat_rom and checks against rom_size.
    set_data_rom();
    move_road_data(MEMREGION_CPU2, 0x80000, 0);
    move_road_data(MEMREGION_CPU3, 0xC0000, 1);
    cischeat_untangle_sprites(MEMREGION_GFX5);
}

void game_init_f1gpstar() {
    set_data_rom();
    cischeat_untangle_sprites(MEMREGION_GFX6);
}

void cischeat_logic_reset_state() {
    cischeat_rom = nullptr;
    cischeat_road_rom[0] = cischeat_road_rom[1] = nullptr;
    // Sizes are cleared along with their pointers, since the bounds checks rely on both.
    rom_size = road_rom_size[0] = road_rom_size[1] = 0;
    cischeat_shared_ram_1 = cischeat_shared_ram_2 = nullptr;
    cischeat_shared_ram_1_size = cischeat_shared_ram_2_size = 0;
    cischeat_input_select = 0;
    cischeat_shift_latch = 0;
}
