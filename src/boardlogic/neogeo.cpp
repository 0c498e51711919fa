// Neo-Geo board: the 68000 (12 MHz) runs the game and the system ROM, the Z80
// (4 MHz) the sound program with one YM2610. The 68000 sends a sound command
// by writing its high byte to the latch and raising the Z80's NMI (which the
// Z80 enables and disables through ports 0x08 and 0x18); the Z80 answers
// through port 0x0C and clears the latch with a write to port 0x00. The
// program ROM beyond its first megabyte is seen through a 1 MB window at
// 0x200000; the Z80 sees its 256 KB region through four windows, and its
// 2 KB RAM at 0xF800 lies apart from that region. Backup RAM can be
// write-protected; a memory card of 2,048 bytes sits in the low bytes of the
// words at 0x800000. From every reset the 68000 sees the system ROM's vector
// table at 0x000000-0x00007F until the program selects the cartridge's
// (0x3A0012; 0x3A0002 brings the system ROM's back), so it starts from the
// system ROM's vectors.
//
// Every 68000 region holds host-order 16-bit words: the word at an even
// address A is the host word at byte offset A.
#include "boardlogic/neogeo.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "boardlogic/pd4990a.h"
#include "boardvideo/neogeo.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/input.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/neogeo_services.h"
#include "core/nvram.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/timer.h"
#include "soundchips/ym2610.h"

uint8_t neogeo_work_ram[NEOGEO_WORK_RAM_SIZE];
uint8_t neogeo_sound_ram[0x800];
uint8_t* neogeo_sram = nullptr;
uint32_t neogeo_auto_animation_counter = 0;

YM2610Config neogeo_ym2610_interface = {
    1,
    8000000,
    {0x81E, 0},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {neogeo_sound_irq, nullptr},
    {int32_t(MEMREGION_SOUND2), 0},
    {int32_t(MEMREGION_SOUND1), 0},
    {0x02320132, 0},
};

namespace {

constexpr int MAIN_CPU = 0, SOUND_CPU = 1;
constexpr uint32_t PROGRAM_SLICE = 0x100000;
static_assert(PROGRAM_SLICE <= FF_PAGE_BYTES, "the 0xFF page covers the widest window");

// The first 0x80 bytes of the 68000's space (its vector table): the system
// ROM's from every reset until the program selects the cartridge's.
constexpr uint32_t VECTOR_TABLE_BYTES = 0x80;
constexpr int VECTOR_BANK = 9;
constexpr int SOUND_RAM_BANK = 2;

// The video's line counter: 264 lines from 0x0F8 to 0x1FF, the last 16
// (from 0x1F0) the bottom border, where the vblank interrupt comes.
constexpr int32_t NEOGEO_LINES = 264;
constexpr int32_t NEOGEO_FIRST_LINE = 0x0F8;
constexpr int32_t NEOGEO_BOTTOM_BORDER_START = 0x1F0;
constexpr int32_t NEOGEO_BOTTOM_BORDER_LINES = 0x200 - NEOGEO_BOTTOM_BORDER_START;
static_assert(NEOGEO_FIRST_LINE + NEOGEO_LINES == 0x200, "the counter ends at 0x1FF");

// The game's system ROM is the one its ROM list names: the patches and the
// machine init's words apply to that one alone (set by the driver init).
bool patched_bios = false;

// Board variables: set once when the program starts, kept from game to game.
int32_t alternate_bios = 0;
int32_t controller_select = 0;
int32_t pending_command = 0;
int32_t result_code = 0;
// The Z80's NMI on a sound command: enabled by a write to port 0x08 and by
// every reset, disabled by a write to port 0x18.
int32_t sound_nmi_enable = 1;
int32_t irq2_enable = 0, irq2_threshold = 16;
uint32_t irq2_position = 0;
int32_t irq2_line = 0, irq2_offset = 1000, irq2_start = 1000;
int32_t irq2_high_word = 0;
uint32_t animation_speed = 4;
uint32_t frame_steps = 0, raster_steps = 0;
int32_t raster_enable = 1;
int32_t sram_locked = 0;

uint16_t host_word(const uint8_t* base, uint32_t offset) {
    uint16_t w;
    std::memcpy(&w, base + (offset & ~1u), 2);
    return w;
}
void put_host_word(uint8_t* base, uint32_t offset, uint16_t w) { std::memcpy(base + (offset & ~1u), &w, 2); }
uint16_t masked(uint16_t old, uint32_t data) { return uint16_t((old & (data >> 16)) | (data & 0xFFFF)); }

// The region bytes at `offset` when `size` of them lie inside it, else the
// 0xFF page (one log line; every window is at most PROGRAM_SLICE bytes).
uint8_t* region_window(uint32_t region, uint32_t offset, uint32_t size, const char* what) {
    uint8_t* base = memory_region_base(region);
    const int64_t length = memory_region_size(region);
    if (base && int64_t(offset) + size <= length) return base + offset;
    logerror("%s: offset %06x is past its region, reads 0xFF\n", what, offset);
    return memory_ff_page(size);
}

// The CRC of the file the game's ROM list gives the system ROM region, when
// the region holds that file loaded whole and as it is; else 0.
uint32_t listed_system_rom_crc() {
    const RomModule* entry = Machine->gamedrv ? Machine->gamedrv->rom : nullptr;
    for (; entry && (entry->name || entry->offset || entry->length || entry->crc); entry++) {
        if (entry->name || (entry->crc & MEMREGION_CODE_MASK) != MEMREGION_USER1) continue;
        const RomModule& file = entry[1];
        if (!file.name) return 0;
        const uint32_t flags = file.length & LOADFLAG_MASK;
        const uint32_t length = file.length & ROM_LENGTH_MASK;
        const bool continued = !entry[2].name && entry[2].length != 0;
        const bool plain = (flags == 0 || flags == (LOADFLAG_WORD | LOADFLAG_NO_SWAP)) && !continued;
        const uint8_t* bios = memory_region_base(MEMREGION_USER1);
        if (!plain || file.crc == 0 || !bios || int64_t(file.offset) + length > memory_region_size(MEMREGION_USER1))
            return 0;
        return crc32(0, bios + file.offset, uInt(length)) == file.crc ? file.crc : 0;
    }
    return 0;
}

void auto_animation_step(uint32_t& steps) {
    if (steps >= animation_speed) {
        neogeo_auto_animation_counter++;
        steps = 0;
    }
    steps++;
}

uint32_t combination_masks(uint32_t value, uint32_t bits) {
    static constexpr uint32_t masks[4] = {0xCFFF, 0x3FFF, 0x8FFF, 0x0FFF};
    for (int i = 0; i < 4; i++)
        if (bits & (1u << i)) value &= masks[i];
    return value;
}

}  // namespace

// ---------------------------------------------------------------------------
// 68000 registers.

uint32_t neogeo_controller1_r(uint32_t) {
    if (alternate_bios)
        return ((read_input_port(controller_select ? 7 : 0) & 0xFF) << 8) + (read_input_port(3) & 0xFF);
    const uint32_t value = ((read_input_port(0) & 0xFF) << 8) + (read_input_port(3) & 0xFF);
    return combination_masks(value, read_input_port(7) & 0x0F);
}

uint32_t neogeo_test_inputs_r(uint32_t) { return read_input_port(6) & 0xFFFF; }

uint32_t neogeo_status_r(uint32_t) {
    uint32_t value = (read_input_port(4) & 0xFFFF) ^ (uint32_t(pd4990a_test_bit_r()) << 6) ^
                     (uint32_t(pd4990a_data_bit_r()) << 7);
    if (Machine->sample_rate == 0) return value | 0x0100;
    value |= uint32_t(result_code & 0xFF) << 8;
    if (pending_command) value &= 0x7FFF;
    return value;
}

uint32_t neogeo_controller2_r(uint32_t) {
    const uint32_t value = (read_input_port(1) & 0xFF) << 8;
    if (alternate_bios) return value;
    return combination_masks(value, (read_input_port(7) >> 4) & 0x0F);
}

uint32_t neogeo_start_select_r(uint32_t) {
    uint32_t value = (read_input_port(2) & 0xFF) << 8;
    if (neogeo_memory_card_inserted) value &= 0x8FFF;
    return value;
}

// The line counter in bits 15-7: 264 lines a frame, counted 0x0F8-0x1FF.
// The vblank interrupt comes as line 0x1F0 (the bottom border) begins, so
// the frame's time from that interrupt gives 0x1F0-0x1FF, then 0x0F8 (the
// sync lines), 0x100 (the top border), 0x110-0x1EF (the 224 shown lines).
// Both machines read the same counter. The interrupt can be taken before
// the frame's time starts again: time past the frame's end is the next
// frame's.
uint32_t neogeo_raster_counter_r(uint32_t) {
    const int64_t per_frame = cycles_per_frame();
    const int64_t since = std::max(cycles_since_frame_start(), 0);
    const int32_t line = per_frame > 0 ? int32_t(since * NEOGEO_LINES / per_frame % NEOGEO_LINES) : 0;
    const uint32_t counter = line < NEOGEO_BOTTOM_BORDER_LINES
                                 ? uint32_t(NEOGEO_BOTTOM_BORDER_START + line)
                                 : uint32_t(NEOGEO_FIRST_LINE + line - NEOGEO_BOTTOM_BORDER_LINES);
    return (counter << 7) | (neogeo_auto_animation_counter & 7);
}

void neogeo_video_control_w(uint32_t, uint32_t data) {
    const uint32_t v = data & 0xFFFF;
    if ((v & 0xF0FF) == 0 && (v & 0x0F00) != 0) animation_speed = (v >> 8) & 0x0F;
    if (v & 0x10) {
        irq2_enable = 1;
        if (v & 0x40) irq2_start = 1000;
        irq2_threshold = (v & 0xC0) ? 16 : 29;
    } else {
        irq2_enable = 0;
        irq2_start = 1000;
    }
}

void neogeo_irq2_position_w(uint32_t offset, uint32_t data) {
    const uint32_t v = data & 0xFFFF;
    const bool high = (offset & 2) == 0;
    if (high)
        irq2_position = (irq2_position & 0xFFFF) | (v << 16);
    else
        irq2_position = (irq2_position & 0xFFFF0000u) | v;
    if (high != (irq2_high_word != 0)) return;
    const int32_t line = int32_t(irq2_position) / 0x180 + 1;
    if (line > irq2_threshold)
        irq2_line = line + irq2_high_word;
    else
        irq2_offset = line;
}

void neogeo_program_bank_w(uint32_t, uint32_t data) {
    const int64_t length = memory_region_size(MEMREGION_CPU1);
    if (length <= int64_t(PROGRAM_SLICE)) {
        logerror("warning: bankswitch to %02x but no banks available\n", unsigned(data & 0xFFFF));
        return;
    }
    uint32_t target = (data & 7) * PROGRAM_SLICE + PROGRAM_SLICE;
    if (target >= length) {
        logerror("PC %06x: warning: bankswitch to empty bank %02x\n", unsigned(active_cpu_pc()), unsigned(data & 7));
        target = PROGRAM_SLICE;
    }
    set_memory_bank(4, region_window(MEMREGION_CPU1, target, PROGRAM_SLICE, "program bank"));
}

namespace {
void raise_sound_nmi() { raise_cpu_interrupt(SOUND_CPU, z80_core_ops.nmi_int_code); }
}  // namespace

void neogeo_sound_command_w(uint32_t, uint32_t data) {
    write_sound_latch1_w(0, (data >> 8) & 0xFF);
    pending_command = 1;
    if (sound_nmi_enable) raise_sound_nmi();
    suspend_active_cpu_for_time(TIME_IN_USEC(50));
}

void neogeo_controller_select_w(uint32_t, uint32_t data) { controller_select = data & 1; }

namespace {
void show_vector_table(bool system_rom) {
    set_memory_bank(VECTOR_BANK, system_rom ? region_window(MEMREGION_USER1, 0, VECTOR_TABLE_BYTES, "system rom")
                                            : region_window(MEMREGION_CPU1, 0, VECTOR_TABLE_BYTES, "program"));
}
}  // namespace

void neogeo_board_vectors_w(uint32_t, uint32_t) { show_vector_table(true); }
void neogeo_game_vectors_w(uint32_t, uint32_t) { show_vector_table(false); }

// ---------------------------------------------------------------------------
// Z80 ports.

uint32_t neogeo_z80_port_r(uint32_t port) {
    const uint32_t low = port & 0xFF, high = (port >> 8) & 0xFF;
    switch (low) {
        case 0x00:
            pending_command = 0;
            return read_sound_latch1_r(0);
        case 0x04: return YM2610_status_A_0_r(0);
        case 0x05: return YM2610_data_0_r(0);
        case 0x06: return YM2610_status_B_0_r(0);
        case 0x08: set_memory_bank(8, region_window(MEMREGION_CPU2, (high & 0x7F) << 11, 0x800, "z80 bank")); return 0;
        case 0x09: set_memory_bank(7, region_window(MEMREGION_CPU2, (high & 0x3F) << 12, 0x1000, "z80 bank")); return 0;
        case 0x0A: set_memory_bank(6, region_window(MEMREGION_CPU2, (high & 0x1F) << 13, 0x2000, "z80 bank")); return 0;
        case 0x0B: set_memory_bank(5, region_window(MEMREGION_CPU2, (high & 0x0F) << 14, 0x4000, "z80 bank")); return 0;
        default:
            logerror("CPU #1 PC %04x: read unmapped port %02x\n", unsigned(active_cpu_pc()), unsigned(low));
            return 0;
    }
}

void neogeo_z80_port_w(uint32_t port, uint32_t data) {
    const uint32_t low = port & 0xFF;
    data &= 0xFF;
    switch (low) {
        case 0x04: YM2610_address_A_0_w(0, data); break;
        case 0x05: YM2610_data_A_0_w(0, data); break;
        case 0x06: YM2610_address_B_0_w(0, data); break;
        case 0x07: YM2610_data_B_0_w(0, data); break;
        case 0x00: clear_sound_latch1_w(0, 0); break;
        case 0x08:
            // The NMI line follows a command still pending: enabling it then
            // interrupts the Z80 at once.
            if (!sound_nmi_enable && pending_command) raise_sound_nmi();
            sound_nmi_enable = 1;
            break;
        case 0x18: sound_nmi_enable = 0; break;
        case 0x0C: result_code = int32_t(data); break;
        default:
            logerror("CPU #1 PC %04x: write %02x to unmapped port %02x\n", unsigned(active_cpu_pc()), unsigned(data),
                     unsigned(low));
            break;
    }
}

void neogeo_sound_irq(int32_t state) { drive_irq_line(SOUND_CPU, 0, state ? 1 : 0); }

// ---------------------------------------------------------------------------
// Interrupts.

int32_t neogeo_frame_interrupt() {
    pd4990a_frame_tick();
    auto_animation_step(frame_steps);
    return 1;
}

int32_t neogeo_raster_interrupt() {
    const int32_t line = 261 - interrupt_loop_index();
    if (line == 261) {
        if (input_code_pressed_once(46)) raster_enable ^= 1;
        irq2_start = 1000;
        pd4990a_frame_tick();
        auto_animation_step(raster_steps);
        if (!host_frame_skip_check()) neogeo_draw_raster_band(Machine->scrbitmap, 239);
        return 1;
    }
    if (!irq2_enable) return 0;
    if (line == irq2_line || line == irq2_start + irq2_offset) {
        if (raster_enable && !host_frame_skip_check()) neogeo_draw_raster_band(Machine->scrbitmap, line - 22);
        irq2_start = line;
        return 2;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Inits.

namespace {

// The interleave in place: the middle quarters swapped, then each half
// interleaved the same way.
void interleave_in_place(uint8_t* bytes, uint32_t length) {
    if (length <= 2) return;
    if (length == 6) {
        const uint8_t b[6] = {bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5]};
        const uint8_t out[6] = {b[0], b[3], b[1], b[4], b[2], b[5]};
        std::memcpy(bytes, out, 6);
        return;
    }
    const uint32_t half = length / 2, quarter = half / 2;
    std::swap_ranges(bytes + quarter, bytes + half, bytes + half);
    interleave_in_place(bytes, half);
    interleave_in_place(bytes + half, half);
}

}  // namespace

void neogeo_interleave_halves(uint8_t* bytes, uint32_t length) {
    // Check every step first, so that a length that cannot be split leaves
    // the whole buffer as it was.
    for (uint32_t n = length; n > 2 && n != 6; n /= 2) {
        if (n % 4 != 0) {
            logerror("neogeo_interleave_halves: length %u cannot be interleaved\n", unsigned(length));
            return;
        }
    }
    if (length <= 2) return;
    // With room for a copy, one pass over it; without, the swaps in place.
    std::unique_ptr<uint8_t[]> copy(new (std::nothrow) uint8_t[length]);
    if (!copy) {
        interleave_in_place(bytes, length);
        return;
    }
    std::memcpy(copy.get(), bytes, length);
    const uint32_t half = length / 2;
    for (uint32_t i = 0; i < half; i++) {
        bytes[2 * i] = copy[i];
        bytes[2 * i + 1] = copy[half + i];
    }
}

void neogeo_driver_init() {
    const bool has_deltat = memory_region_base(MEMREGION_SOUND2) != nullptr;
    neogeo_ym2610_interface.deltat_region[0] = int32_t(has_deltat ? MEMREGION_SOUND2 : MEMREGION_SOUND1);
    logerror("using memory region %d for Delta T samples\n", has_deltat ? 147 : 146);

    set_memory_bank(1, neogeo_work_ram);
    show_vector_table(true);
    set_memory_bank(3, region_window(MEMREGION_USER1, 0, 0x20000, "system rom"));
    const int64_t program = memory_region_size(MEMREGION_CPU1);
    set_memory_bank(4, region_window(MEMREGION_CPU1, program > int64_t(PROGRAM_SLICE) ? PROGRAM_SLICE : 0,
                                     PROGRAM_SLICE, "program bank"));
    set_memory_bank(5, region_window(MEMREGION_CPU2, 0x8000, 0x4000, "z80 bank"));
    set_memory_bank(6, region_window(MEMREGION_CPU2, 0xC000, 0x2000, "z80 bank"));
    set_memory_bank(7, region_window(MEMREGION_CPU2, 0xE000, 0x1000, "z80 bank"));
    set_memory_bank(8, region_window(MEMREGION_CPU2, 0xF000, 0x800, "z80 bank"));
    std::memset(neogeo_sound_ram, 0, sizeof neogeo_sound_ram);
    set_memory_bank(SOUND_RAM_BANK, neogeo_sound_ram);

    std::memset(neogeo_memory_card_image, 0, sizeof neogeo_memory_card_image);
    neogeo_memory_card_inserted = 0;
    neogeo_memory_card_current = 0;

    // The system ROM's patches: its own memory-card code gives way to a jump
    // that the machine init points at the start or at the card manager. The
    // listed file's CRC tells its kind; any other system ROM is left as it
    // was loaded and reads the standard controls.
    uint8_t* bios = memory_region_base(MEMREGION_USER1);
    patched_bios = false;
    alternate_bios = 0;
    if (bios && memory_region_size(MEMREGION_USER1) >= 0x11C66) {
        const uint32_t crc = listed_system_rom_crc();
        patched_bios = crc != 0;
        alternate_bios = crc == NEOGEO_ALTERNATE_SYSTEM_ROM_CRC;
    }
    if (patched_bios) {
        if (!alternate_bios) {
            for (uint32_t a : {0x11B00u, 0x11B02u}) put_host_word(bios, a, 0x4E71);
            put_host_word(bios, 0x11B16, 0x4EF9);
            put_host_word(bios, 0x11B18, 0x00C1);
            put_host_word(bios, 0x11B1A, 0x1B6A);
            for (uint32_t a : {0x11C14u, 0x11C16u, 0x11C1Cu, 0x11C1Eu, 0x11C62u, 0x11C64u})
                put_host_word(bios, a, 0x4E71);
        } else {
            for (uint32_t a : {0x10C2Au, 0x10C2Cu}) put_host_word(bios, a, 0x4E71);
            put_host_word(bios, 0x10C40, 0x4EF9);
            put_host_word(bios, 0x10C42, 0x00C1);
            put_host_word(bios, 0x10C44, 0x0C94);
            for (uint32_t a : {0x10D3Eu, 0x10D40u, 0x10D46u, 0x10D48u, 0x10D8Cu, 0x10D8Eu})
                put_host_word(bios, a, 0x4E71);
        }
    }

    neogeo_install_speedups();
    pd4990a_start();

    const char* name = Machine->gamedrv ? Machine->gamedrv->name : "";
    irq2_high_word = name && (std::strcmp(name, "neocup98") == 0 || std::strcmp(name, "ssideki3") == 0 ||
                              std::strcmp(name, "ssideki4") == 0);
}

void neogeo_init_shuffled_sprites() {
    neogeo_driver_init();
    uint8_t* sprites = memory_region_base(MEMREGION_GFX2);
    const int32_t length = memory_region_size(MEMREGION_GFX2);
    if (!sprites || length <= 0) return;
    neogeo_interleave_halves(sprites, uint32_t(length));
    neogeo_interleave_halves(sprites, uint32_t(length));
}

void neogeo_machine_init() {
    std::memset(neogeo_work_ram, 0, sizeof neogeo_work_ram);
    // The 68000 starts from the system ROM's vectors, the fix layer on the
    // system fix ROM, the sound command's NMI enabled.
    show_vector_table(true);
    neogeo_board_fix_w(0, 0);
    sound_nmi_enable = 1;
    // The territory and mode, and where the patched jump goes.
    const bool card_manager = neogeo_memory_card_manager == 1;
    if (card_manager) neogeo_memory_card_manager = 0;
    uint8_t* bios = memory_region_base(MEMREGION_USER1);
    if (patched_bios && bios && memory_region_size(MEMREGION_USER1) >= 0x11B1C) {
        const uint32_t port5 = read_input_port(5);
        put_host_word(bios, 0x400, uint16_t((port5 & 3) | ((port5 & 4) ? 0x8000 : 0)));
        put_host_word(bios, 0x11B1A, card_manager ? 0x500A : 0x1B6A);
    }
    pd4990a_set_time({1, 1, 1, 1, 1, 0x00, 1});
}

// ---------------------------------------------------------------------------
// Backup RAM.

void neogeo_sram_lock_w(uint32_t, uint32_t) { sram_locked = 1; }
void neogeo_sram_unlock_w(uint32_t, uint32_t) { sram_locked = 0; }

uint32_t neogeo_sram_r(uint32_t offset) {
    if (!neogeo_sram || offset >= NEOGEO_SRAM_SIZE) return 0xFFFF;
    return host_word(neogeo_sram, offset);
}

void neogeo_sram_w(uint32_t offset, uint32_t data) {
    if (sram_locked) {
        logerror("PC %06x: warning: write %02x to SRAM %04x while it was protected\n", unsigned(active_cpu_pc()),
                 unsigned(data & 0xFFFF), unsigned(offset));
        return;
    }
    if (!neogeo_sram || offset >= NEOGEO_SRAM_SIZE) return;
    put_host_word(neogeo_sram, offset, masked(host_word(neogeo_sram, offset), data));
}

// ---------------------------------------------------------------------------
// Memory cards.

uint32_t neogeo_memory_card_r(uint32_t offset) {
    if (neogeo_memory_card_inserted != 1) return 0xFFFF;
    return 0xFF00 | neogeo_memory_card_image[(offset / 2) % NEOGEO_MEMORY_CARD_SIZE];
}

void neogeo_memory_card_w(uint32_t offset, uint32_t data) {
    if (neogeo_memory_card_inserted != 1) return;
    neogeo_memory_card_image[(offset / 2) % NEOGEO_MEMORY_CARD_SIZE] = uint8_t(data & 0xFF);
}

namespace {
constexpr int32_t CARD_FILE_TYPE = 9;
void card_name(char (&name)[32], int32_t number) { std::snprintf(name, sizeof name, "MEMCARD.%03d", int(number)); }
}  // namespace

int32_t neogeo_memory_card_load(int32_t number) {
    char name[32];
    card_name(name, number);
    HostFile* f = host_file_open(nullptr, name, CARD_FILE_TYPE, 0);
    if (!f) return 0;
    const int32_t size = host_file_size(f);
    if (size != NEOGEO_MEMORY_CARD_SIZE) {
        // Neither loaded nor written over: the user is told why the card is missing.
        char text[96];
        std::snprintf(text, sizeof text, "%s: %d bytes, %d expected; not used", name, int(size),
                      NEOGEO_MEMORY_CARD_SIZE);
        logerror("%s\n", text);
        host_warning(text);
        host_file_close(f);
        return 0;
    }
    uint8_t buffer[NEOGEO_MEMORY_CARD_SIZE];
    const int32_t got = host_file_read(f, buffer, NEOGEO_MEMORY_CARD_SIZE);
    host_file_close(f);
    if (got != NEOGEO_MEMORY_CARD_SIZE) {
        logerror("%s: could not be read; not loaded\n", name);
        return 0;
    }
    std::memcpy(neogeo_memory_card_image, buffer, sizeof buffer);
    return 1;
}

void neogeo_memory_card_save() {
    if (neogeo_memory_card_current == -1) return;
    char name[32];
    card_name(name, neogeo_memory_card_current);
    HostFile* f = host_file_open(nullptr, name, CARD_FILE_TYPE, 1);
    if (!f) return;
    host_file_write(f, neogeo_memory_card_image, NEOGEO_MEMORY_CARD_SIZE);
    host_file_close(f);
}

void neogeo_memory_card_eject() {
    if (neogeo_memory_card_current == -1) return;
    neogeo_memory_card_save();
    std::memset(neogeo_memory_card_image, 0, sizeof neogeo_memory_card_image);
    neogeo_memory_card_inserted = 0;
    neogeo_memory_card_current = -1;
}

int32_t neogeo_memory_card_create(int32_t number) {
    char name[32];
    card_name(name, number);
    if (HostFile* existing = host_file_open(nullptr, name, CARD_FILE_TYPE, 0)) {
        host_file_close(existing);
        return 0;
    }
    HostFile* f = host_file_open(nullptr, name, CARD_FILE_TYPE, 1);
    if (!f) return 0;
    static const uint8_t blank[NEOGEO_MEMORY_CARD_SIZE] = {};
    const int32_t wrote = host_file_write(f, blank, NEOGEO_MEMORY_CARD_SIZE);
    const int32_t closed = host_file_close(f);
    return wrote == NEOGEO_MEMORY_CARD_SIZE && closed ? 1 : 0;
}

void neogeo_nvram_handler(HostFile* file, int32_t read_or_write) {
    if (read_or_write) {
        if (neogeo_sram) host_file_write_swapped(file, neogeo_sram, NEOGEO_NVRAM_BYTES);
        neogeo_memory_card_save();
        return;
    }
    if (neogeo_sram) {
        bool loaded = false;
        if (file) {
            if (nvram_read_exact(file, neogeo_sram, NEOGEO_NVRAM_BYTES)) {
                // The file holds the 68000's byte order.
                for (int32_t i = 0; i + 1 < NEOGEO_NVRAM_BYTES; i += 2) std::swap(neogeo_sram[i], neogeo_sram[i + 1]);
                loaded = true;
            }
        }
        if (!loaded) std::memset(neogeo_sram, 0, NEOGEO_SRAM_SIZE);
    }
    // A card file that cannot be loaded at the start is not written over at
    // the end.
    if (!neogeo_memory_card_load(neogeo_memory_card_current)) {
        char name[32];
        card_name(name, neogeo_memory_card_current);
        HostFile* f = host_file_open(nullptr, name, CARD_FILE_TYPE, 0);
        if (f) {
            host_file_close(f);
            neogeo_memory_card_current = -1;
        }
    }
}

// ---------------------------------------------------------------------------
// Test views.

NeogeoBoardView neogeo_board_view() {
    return {alternate_bios, controller_select, pending_command, result_code,    sound_nmi_enable,
            irq2_enable,    irq2_threshold,    irq2_line,       irq2_offset,    irq2_start,
            irq2_high_word, irq2_position,     animation_speed, raster_enable,  sram_locked};
}

void neogeo_reset_persistent_state() {
    alternate_bios = 0;
    patched_bios = false;
    controller_select = 0;
    pending_command = 0;
    result_code = 0;
    sound_nmi_enable = 1;
    irq2_enable = 0;
    irq2_threshold = 16;
    irq2_position = 0;
    irq2_line = 0;
    irq2_offset = 1000;
    irq2_start = 1000;
    irq2_high_word = 0;
    animation_speed = 4;
    frame_steps = raster_steps = 0;
    neogeo_auto_animation_counter = 0;
    raster_enable = 1;
    sram_locked = 0;
    neogeo_memory_card_manager = 0;
    pd4990a_reset_persistent_state();
    neogeo_video_reset_persistent_state();
}

// ---------------------------------------------------------------------------
// Per-game speed-ups: a read handler on the word (or Z80 byte) a game polls
// in its idle loop. Read from the idle loop's PC, it suspends the CPU until
// its next interrupt and returns the game's value; from anywhere else it
// returns memory unchanged.

namespace {

enum class Value : uint8_t { Constant, Plus1, Minus1, Low15, DecrementStored, ConstantWhenZero };

struct SpeedupRow {
    const char* game;
    int cpu;
    uint32_t address;
    uint32_t pc, pc2;  // pc2 0: one PC only
    Value kind;
    uint32_t value;
};

constexpr Value C = Value::Constant;
constexpr Value P1 = Value::Plus1;

constexpr SpeedupRow speedup_rows[] = {
    {"bstars", 0, 0x10000A, 0x133C, 0, C, 0},
    {"cyberlip", 0, 0x107BB4, 0x2218, 0, C, 0xF0F},
    {"lbowling", 0, 0x100098, 0x37B0, 0, C, 0},
    {"superspy", 0, 0x10108C, 0x7CA, 0, C, 0xFFFF},
    {"alpham2", 0, 0x10E2FE, 0x76E, 0, C, 0xFFFF},
    {"eightman", 0, 0x10046E, 0x12FA, 0, C, 0xFFFF},
    {"roboarmy", 0, 0x104010, 0x8E8, 0, C, 0},
    {"fatfury1", 0, 0x104282, 0x133C, 0, C, 0},
    {"burningf", 0, 0x10000E, 0x736, 0, C, 0xFFFF},
    {"kotm", 0, 0x100020, 0x1284, 0, C, 0},
    {"gpilots", 0, 0x10A682, 0x474, 0, C, 0},
    {"lresort", 0, 0x104102, 0x256A, 0, C, 0},
    {"fbfrenzy", 0, 0x100020, 0x7DC, 0, C, 0},
    {"socbrawl", 0, 0x10B20C, 0xA8DC, 0, C, 0xFFFF},
    {"mutnat", 0, 0x101042, 0x1456, 0, C, 0},
    {"aof", 0, 0x108100, 0x6798, 0, C, 0},
    {"ncombat", 0, 0x100206, 0xCB3E, 0, C, 0},
    {"trally", 0, 0x100206, 0x1295C, 0, Value::Minus1, 0},
    {"sengoku", 0, 0x100088, 0x12F4, 0, C, 0},
    {"wh1", 0, 0x108206, 0xF62D4, 0, C, 0xFFFF},
    {"androdun", 0, 0x100080, 0x26D6, 0, C, 0xFFFF},
    {"bjourney", 0, 0x100206, 0xE8AA, 0, P1, 0},
    {"maglord", 0, 0x100206, 0xB16A, 0, P1, 0},
    {"pulstar", 0, 0x101000, 0x2052, 0, Value::ConstantWhenZero, 0xFFFF},
    {"blazstar", 0, 0x101000, 0x3B62, 0, Value::ConstantWhenZero, 0xFFFF},
    {"puzzledp", 0, 0x100000, 0x12F2, 0, C, 1},
    {"neodrift", 0, 0x100424, 0xB76, 0, C, 0xFFFF},
    {"karnovr", 0, 0x103466, 0x5B56, 0, C, 0},
    {"wjammers", 0, 0x10005A, 0x1362E, 0, Value::Low15, 0},
    {"sonicwi2", 0, 0x10E5B6, 0x1E6C8, 0, C, 0xFFFF},
    {"sonicwi3", 0, 0x10EA2E, 0x20BAC, 0, C, 0xFFFF},
    {"goalx3", 0, 0x100006, 0x5298, 0, P1, 0},
    {"kabukikl", 0, 0x10428A, 0x10B0, 0, C, 0},
    {"panicbom", 0, 0x10009C, 0x3EE6, 0, C, 0xFFFF},
    {"neobombe", 0, 0x10448C, 0x9F2, 0, C, 0xFFFF},
    {"wh2", 0, 0x108206, 0x2063FC, 0, P1, 0},
    {"wh2j", 0, 0x108206, 0x109F4, 0, P1, 0},
    {"aodk", 0, 0x108206, 0xEA62, 0, P1, 0},
    {"whp", 0, 0x108206, 0xEACE, 0, P1, 0},
    {"overtop", 0, 0x108202, 0x1736, 0, P1, 0},
    {"twinspri", 0, 0x108206, 0x492E, 0, P1, 0},
    {"stakwin", 0, 0x100B92, 0x596, 0, C, 0xFFFF},
    {"shocktro", 0, 0x108344, 0xDD28, 0, C, 0},
    {"tws96", 0, 0x10010E, 0x17F4, 0, C, 0xFFFF},
    {"galaxyfg", 0, 0x101858, 0x9EA, 0, P1, 0},
    {"wakuwak7", 0, 0x100BD4, 0x1A3C, 0, P1, 0},
    {"mahretsu", 0, 0x1013B2, 0x1580, 0xF3BA, C, 0},
    {"nam1975", 0, 0x1012E0, 0xA1C, 0, C, 0xFFFF},
    {"tpgolf", 0, 0x1000A4, 0x105C, 0, C, 0},
    {"legendos", 0, 0x100002, 0x1864, 0, C, 0xFFFF},
    {"fatfury2", 0, 0x10418C, 0x10EA, 0, C, 0},
    {"bstars2", 0, 0x10001C, 0x7E30, 0, C, 0xFFFF},
    {"ssideki", 0, 0x108C84, 0x20B0, 0, C, 0xFFFF},
    {"kotm2", 0, 0x101000, 0x45A, 0, C, 0},
    {"samsho", 0, 0x100A76, 0x3580, 0xF84, C, 0xFFFF},
    {"fatfursp", 0, 0x10418C, 0x10DA, 0, C, 0},
    {"fatfury3", 0, 0x10418C, 0x9C50, 0, C, 0},
    {"tophuntr", 0, 0x10008E, 0xCE0, 0, C, 0xFFFF},
    {"savagere", 0, 0x108404, 0x56E, 0, C, 0},
    {"aof2", 0, 0x108280, 0x8C74, 0, C, 0},
    {"samsho2", 0, 0x100A30, 0x1432, 0, C, 0xFFFF},
    {"samsho3", 0, 0x108408, 0x858, 0, C, 0},
    {"kof95", 0, 0x10A784, 0x39474, 0, C, 0xFFFF},
    {"rbff1", 0, 0x10418C, 0x80A2, 0, C, 0},
    {"ninjamas", 0, 0x108206, 0x2436, 0, P1, 0},
    {"kof96", 0, 0x10A782, 0x8FC4, 0, C, 0xFFFF},
    {"samsho4", 0, 0x10830C, 0xAFFC, 0, C, 0},
    {"rbffspec", 0, 0x10418C, 0x8704, 0, C, 0},
    {"kizuna", 0, 0x108808, 0x840, 0, C, 0},
    {"kof97", 0, 0x10A784, 0x9C54, 0, C, 0xFFFF},
    {"rbff2", 0, 0x10418C, 0xC5D0, 0, C, 0},
    {"ragnagrd", 0, 0x100042, 0xC6C0, 0, C, 0},
    {"lastblad", 0, 0x109D4E, 0x1868, 0, C, 0xFFFF},
    {"gururin", 0, 0x101002, 0x604, 0, C, 0xFFFF},
    {"kof98", 0, 0x10A784, 0xA146, 0, C, 0xFFF},
    {"marukodq", 0, 0x100210, 0x70E, 0, C, 0},
    {"minasan", 0, 0x1000CA, 0x17766, 0, Value::DecrementStored, 0},
    {"stakwin2", 0, 0x100002, 0xB8C, 0, C, 0},
    {"bakatono", 0, 0x1000FA, 0x197CC, 0, Value::DecrementStored, 0},
    {"quizkof", 0, 0x104464, 0x450, 0, C, 0},
    {"quizdais", 0, 0x1059F2, 0x730, 0, C, 0},
    {"quizdai2", 0, 0x100960, 0x1AFA, 0, C, 0xFFFF},
    {"popbounc", 0, 0x101008, 0x1196, 0, C, 0xFFFF},
    {"sdodgeb", 0, 0x101104, 0xC22E, 0, C, 0},
    {"shocktr2", 0, 0x108348, 0xF410, 0, C, 0},
    {"irrmaze", 0, 0x104B6E, 0x104E, 0, C, 0},
    // The value of 0x1000F0 plus one, on its own word.
    {"spinmast", 0, 0x1000F0, 0xF6, 0, P1, 0},
    {"puzzledp", 1, 0xFEB1, 0x137, 0, Value::Constant, 0x100},
    {"ssideki", 1, 0xFEF3, 0x15A, 0, Value::Constant, 0x100},
    {"aof", 1, 0xFEF3, 0x143, 0, Value::Constant, 0x100},
    {"pbobble", 1, 0xFEEF, 0x143, 0, Value::Constant, 0x100},
    {"goalx3", 1, 0xFEEF, 0x143, 0, Value::Constant, 0x100},
    {"fatfury1", 1, 0xFEEF, 0x143, 0, Value::Constant, 0x100},
    {"mutnat", 1, 0xFEEF, 0x143, 0, Value::Constant, 0x100},
    {"maglord", 1, 0xFB91, 0xD487, 0, Value::Constant, 0x100},
};

const SpeedupRow* main_row = nullptr;
const SpeedupRow* sound_row = nullptr;

bool at_idle_pc(const SpeedupRow& row) {
    const uint32_t pc = active_cpu_pc();
    return pc == row.pc || (row.pc2 != 0 && pc == row.pc2);
}

uint32_t work_ram_word(uint32_t address) { return host_word(neogeo_work_ram, (address - 0x100000) & 0xFFFF); }

uint32_t neogeo_speedup_main_r(uint32_t) {
    if (!main_row) return 0xFFFF;
    const SpeedupRow& row = *main_row;
    const uint32_t word = work_ram_word(row.address);
    if (!at_idle_pc(row)) return word;
    switch (row.kind) {
        case Value::ConstantWhenZero:
            if (word == 0) suspend_active_cpu_until_interrupt();
            return row.value;
        case Value::DecrementStored: {
            const uint16_t next = uint16_t(word - 1);
            put_host_word(neogeo_work_ram, (row.address - 0x100000) & 0xFFFF, next);
            suspend_active_cpu_until_interrupt();
            return next;
        }
        default: break;
    }
    suspend_active_cpu_until_interrupt();
    switch (row.kind) {
        case Value::Plus1: return (word + 1) & 0xFFFF;
        case Value::Minus1: return (word - 1) & 0xFFFF;
        case Value::Low15: return word & 0x7FFF;
        default: return row.value;
    }
}

uint32_t neogeo_speedup_sound_r(uint32_t) {
    if (!sound_row) return 0xFF;
    const uint32_t byte = neogeo_sound_ram[(sound_row->address - NEOGEO_SOUND_RAM_START) % sizeof neogeo_sound_ram];
    if (at_idle_pc(*sound_row)) suspend_active_cpu_until_interrupt();
    return byte;
}

uint32_t neogeo_popbounc_fix_r(uint32_t) {
    if (active_cpu_pc() == 0x6B10) return 0;
    return work_ram_word(0x104FBC);
}

}  // namespace

void neogeo_install_speedups() {
    main_row = sound_row = nullptr;
    const char* name = Machine->gamedrv ? Machine->gamedrv->name : nullptr;
    if (!name) return;
    for (const SpeedupRow& row : speedup_rows) {
        if (std::strcmp(row.game, name) != 0) continue;
        if (row.cpu == MAIN_CPU) {
            main_row = &row;
            install_new_read_handler(MAIN_CPU, row.address & ~1u, row.address | 1u, neogeo_speedup_main_r);
        } else {
            sound_row = &row;
            install_new_read_handler(SOUND_CPU, row.address, row.address, neogeo_speedup_sound_r);
        }
    }
    uint8_t* program = memory_region_base(MEMREGION_CPU1);
    const int64_t length = memory_region_size(MEMREGION_CPU1);
    if (std::strcmp(name, "gururin") == 0 && program && length >= 0x1330) {
        for (uint32_t a : {0x1328u, 0x132Au, 0x132Cu, 0x132Eu}) put_host_word(program, a, 0x4E71);
    }
    if (std::strcmp(name, "fatfury3") == 0 && program && length >= 2) put_host_word(program, 0, 0x0010);
    if (std::strcmp(name, "popbounc") == 0 && Machine->sample_rate == 0)
        install_new_read_handler(MAIN_CPU, 0x104FBC, 0x104FBD, neogeo_popbounc_fix_r);
}
