// Capcom Bowling board logic.
#include "boardlogic/capbowl.h"

#include <cstring>

#include "boardlogic/capbank.h"
#include "boardlogic/ticket.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/nvram.h"
#include "core/romload.h"
#include "core/sndintrf.h"

uint8_t* capbowl_nvram = nullptr;
int32_t capbowl_nvram_size = 0;

namespace {

constexpr int32_t NVRAM_BYTES = 0x800;

// Trackball counts taken at the last reset write; the two track reads report movement relative to
// them.
uint8_t latch_y = 0, latch_x = 0;
// The reader's address is held twice, as the three bytes the CPU writes and as the combined value.
// Writes go from bytes to address and stepping goes back from address to bytes, so both must
// change together.
uint8_t reader_bytes[3] = {0, 0, 0};  // high, middle, low
uint32_t reader_address = 0;

void reader_combine() {
    // Kept to the ROM's 18 bits at every write, so no read can leave it.
    reader_address = ((reader_bytes[0] << 16) | (reader_bytes[1] << 8) | reader_bytes[2]) & 0x3FFFF;
}

}  // namespace

// The low nibble is the distance moved since the latch, modulo 16, so a counter wrap does no harm:
// latch 0xFE and port 0x03 give 5. The high nibble passes port 0 through.
uint32_t capbowl_track_y_r(uint32_t) {
    return (read_input_port(0) & 0xF0) | ((read_input_port(2) - latch_y) & 0x0F);
}
uint32_t capbowl_track_x_r(uint32_t) {
    return (read_input_port(1) & 0xF0) | ((read_input_port(3) - latch_x) & 0x0F);
}
// Takes the current counts as the new origin of both axes. The same write also kicks the watchdog.
void capbowl_track_reset_w(uint32_t offset, uint32_t data) {
    latch_y = static_cast<uint8_t>(read_input_port(2));
    latch_x = static_cast<uint8_t>(read_input_port(3));
    watchdog_kick_w(offset, data);
}

void capbowl_sound_command_w(uint32_t offset, uint32_t data) {
    raise_cpu_interrupt(1, 1);
    write_sound_latch1_w(offset, data);
}

void capbowl_ym2203_irq(int32_t state) { drive_irq_line(1, 1, state ? LINE_ASSERT : LINE_CLEAR); }

int32_t capbowl_interrupt() { return (read_input_port(4) & 1) ? interrupt_gen_nmi() : interrupt_gen_none(); }

void capbowl_machine_init() {
    ticket_start(100, true, false);
    // Bank 1 starts at the first banked ROM (Bowl-O-Rama has none).
    if (memory_region_size(MEMREGION_CPU1) > 0x10000) capcom_rom_bank(1, MEMREGION_CPU1, 0x10000, 0x4000);
}

// Bits 2-3 choose a 32 KB block and bit 0 its 16 KB half; bit 1 is ignored. Data 0x05 gives
// 0x10000 + 0x8000 + 0x4000 = 0x1C000.
void capbowl_rom_bank_w(uint32_t, uint32_t data) {
    const int64_t at =
        0x10000 + 0x8000 * static_cast<int64_t>((data >> 2) & 3) + 0x4000 * static_cast<int64_t>(data & 1);
    capcom_rom_bank(1, MEMREGION_CPU1, at, 0x4000);
}

void bowlrama_blitter_w(uint32_t offset, uint32_t data) {
    switch (offset) {
        case 0x08: reader_bytes[0] = static_cast<uint8_t>(data); break;
        case 0x17: reader_bytes[1] = static_cast<uint8_t>(data); break;
        case 0x18: reader_bytes[2] = static_cast<uint8_t>(data); break;
        default:
            logerror("PC=%04X Write to unsupported Turbo address %02X Data=%02X\n", active_cpu_pc(), offset, data);
            break;
    }
    // Also runs after an unsupported offset, where the bytes are unchanged and the address stays
    // as it was.
    reader_combine();
}

uint32_t bowlrama_blitter_r(uint32_t offset) {
    const uint8_t* rom = memory_region_base(MEMREGION_GFX1);
    const int32_t size = memory_region_size(MEMREGION_GFX1);
    const uint8_t b = rom && static_cast<int64_t>(reader_address) < size ? rom[reader_address] : 0xFF;
    switch (offset) {
        // Builds a mask with 0xF for each zero nibble of the current byte, without stepping: 0x50
        // gives 0x0F.
        case 0: return ((b & 0xF0) == 0 ? 0xF0u : 0u) | ((b & 0x0F) == 0 ? 0x0Fu : 0u);
        case 4:
            // The byte was fetched above, so the step only affects the next read. The address
            // wraps from 0x3FFFF to 0 and is split back into its bytes, or the next single-byte
            // write would rebuild it from stale parts.
            reader_address = (reader_address + 1) & 0x3FFFF;
            reader_bytes[0] = static_cast<uint8_t>(reader_address >> 16);
            reader_bytes[1] = static_cast<uint8_t>(reader_address >> 8);
            reader_bytes[2] = static_cast<uint8_t>(reader_address);
            return b;
        default:
            logerror("PC=%04X Read from unsupported Turbo address %02X\n", active_cpu_pc(), offset);
            return 0;
    }
}

// The file is exactly the 2 KB at 0x5000; any other length is ignored.
void capbowl_nvram_io(HostFile* file, int32_t read_or_write) {
    if (!capbowl_nvram || capbowl_nvram_size < NVRAM_BYTES) return;
    if (read_or_write) {
        if (file) host_file_write(file, capbowl_nvram, NVRAM_BYTES);
        return;
    }
    // Filled first, so a file that is not loaded leaves 0x01 bytes rather than old contents.
    std::memset(capbowl_nvram, 0x01, NVRAM_BYTES);
    nvram_read_exact(file, capbowl_nvram, NVRAM_BYTES);
}

void capbowl_reset_state() {
    latch_x = latch_y = 0;
    std::memset(reader_bytes, 0, sizeof reader_bytes);
    reader_address = 0;
}
