// WEC Le Mans 24 and Hot Chase board logic.
#include "boardlogic/wecleman.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/k007232.h"
#include "video/generic.h"
#include "video/word_ram.h"

// These three pointers start null and nothing in this source assigns them, so the memory map must
// set them before a handler runs. Accesses go through word_ram_get and word_ram_put with the
// block's byte size.
uint8_t* wecleman_blitter_regs = nullptr;
uint8_t* wecleman_shared_ram = nullptr;
uint8_t* wecleman_road_ram = nullptr;
uint16_t wecleman_input_select = 0;
uint16_t wecleman_irq_control = 0;
uint16_t wecleman_gear_latch = 0x00;
uint16_t hotchase_gear_latch = 0x20;
uint8_t wecleman_mult_regs[2] = {};
uint8_t hotchase_sound_regs[8] = {};

namespace {

constexpr uint32_t BLITTER_BYTES = 0x12, SHARED_BYTES = 0x4000, SPRITE_BYTES = 0x1000;

// Turns a register number into a byte offset: register 8 is at 0x10, the last word of the 0x12
// bytes.
uint16_t reg(int n) { return word_ram_get(wecleman_blitter_regs, BLITTER_BYTES, 2u * static_cast<uint32_t>(n)); }

// Every access goes through the main CPU's map, so the copy reaches RAM and
// handlers alike.
void run_blitter() {
    // The size is the low byte of register 8, counted in words, so a run moves at most 255 words
    // per block. Because the run starts on a write to the high byte, the low byte must already
    // hold the size.
    const uint32_t mode = reg(0) >> 8, count = reg(0) & 0xFF, size = reg(8) & 0xFF;
    // Each address is a high word and a low word with bit 0 cleared: 0x0002 and 0x0101 give
    // 0x020100.
    uint32_t source = static_cast<uint32_t>(reg(2)) << 16 | (reg(3) & 0xFFFEu);
    uint32_t list = static_cast<uint32_t>(reg(4)) << 16 | (reg(5) & 0xFFFEu);
    uint32_t dest = static_cast<uint32_t>(reg(6)) << 16 | (reg(7) & 0xFFFEu);
    // Modes other than 2 are one straight copy of size words; the count and the list address play
    // no part. A size of 0 copies nothing.
    if (mode != 2) {
        for (uint32_t i = 0; i < size; i++, source += 2, dest += 2) mem_write_word_a24be(dest, mem_read_word_a24be(source));
        return;
    }
    // Mode 2 gathers records: a list entry is 4 bytes, its second word an unsigned offset added to
    // source, and each record lands in its own 16-byte slot. A size above 8 words spills into the
    // next slot, which the next record then overwrites.
    for (uint32_t n = 0; n < count; n++, dest += 16, list += 4) {
        const uint32_t from = source + (mem_read_word_a24be(list + 2) & 0xFFFF);
        for (uint32_t i = 0; i < size; i++) mem_write_word_a24be(dest + 2 * i, mem_read_word_a24be(from + 2 * i));
    }
    // The end marker goes in the slot after the last record: with a count of 2, at the original
    // dest + 32. A count of 0 still writes it, at dest itself.
    mem_write_word_a24be(dest, 0xFFFF);
}

// Bits 2 and 3 of port 4 are the two gear buttons. One alone sets the latch; neither or both leave
// it as it was, so the gear holds after release. The latch moves only when an input handler calls
// this.
uint16_t gear(uint16_t& latch, uint16_t on_three, uint16_t on_four) {
    const uint32_t g = (read_input_port(4) >> 2) & 3;
    if (g == 1) latch = on_three;
    if (g == 2) latch = on_four;
    return latch;
}

// Only the starting offset is checked against the region's size; the caller gets no promise about
// how many bytes follow it.
const uint8_t* region_at(uint32_t region, uint32_t offset) {
    const uint8_t* base = memory_region_base(region);
    const int32_t size = memory_region_size(region);
    return base && offset < static_cast<uint32_t>(size) ? base + offset : nullptr;
}

// The region's base and length when it holds at least `need` bytes; a log
// line and null otherwise (the step using it is skipped).
uint8_t* region_for_step(uint32_t region, uint32_t need, const char* step, uint32_t& length) {
    uint8_t* base = memory_region_base(region);
    const int32_t size = memory_region_size(region);
    // A negative size has to be caught before the cast, which would turn it into a huge length
    // that passes the test. The length is written only on success.
    if (!base || size < 0 || static_cast<uint32_t>(size) < need) {
        logerror("wecleman: region %02X too small for %s, skipped\n", region, step);
        return nullptr;
    }
    length = static_cast<uint32_t>(size);
    return base;
}

// Pen 15 becomes pen 0 in both halves: 0xF3 gives 0 and 3, 0x7F gives 7 and 0.
inline uint8_t unpack_high(uint8_t b) { return b >= 0xF0 ? 0 : static_cast<uint8_t>(b >> 4); }
inline uint8_t unpack_low(uint8_t b) { return (b & 0x0F) == 0x0F ? 0 : static_cast<uint8_t>(b & 0x0F); }

// The XOR swaps the two registers of each pair, so offset 0 reaches register 1 and offset 1
// register 0. The read below does the same, and the two must stay matched.
void hotchase_k007232_w(int chip, uint32_t offset, uint32_t data) {
    K007232_register_w(static_cast<int32_t>((offset ^ 1) & 0x0F), static_cast<int32_t>(data & 0xFF), chip);
}
uint32_t hotchase_k007232_r(int chip, uint32_t offset) {
    return static_cast<uint32_t>(K007232_register_r(static_cast<int32_t>((offset ^ 1) & 0x0F), chip)) & 0xFF;
}

}  // namespace

uint32_t wecleman_blitter_r(uint32_t offset) { return word_ram_get(wecleman_blitter_regs, BLITTER_BYTES, offset); }

void wecleman_blitter_w(uint32_t offset, uint32_t data) {
    // The store comes first, so a word or low-byte write to register 8 sets the size without
    // starting anything.
    word_ram_put(wecleman_blitter_regs, BLITTER_BYTES, offset, data);
    // Only a byte write of the high byte of register 8 starts a run.
    if ((offset & ~1u) == 0x10 && (data >> 16) == 0x00FF) run_blitter();
}

uint32_t wecleman_shared_ram_r(uint32_t offset) { return word_ram_get(wecleman_shared_ram, SHARED_BYTES, offset); }
void wecleman_shared_ram_w(uint32_t offset, uint32_t data) { word_ram_put(wecleman_shared_ram, SHARED_BYTES, offset, data); }
uint32_t wecleman_sprite_ram_r(uint32_t offset) { return word_ram_get(spriteram, SPRITE_BYTES, offset); }
void wecleman_sprite_ram_w(uint32_t offset, uint32_t data) { word_ram_put(spriteram, SPRITE_BYTES, offset, data); }

// The latch is ORed in at bit 5, so port 0 must read 0 there for a latch of 0x00 to show. Hot
// Chase passes the two values the other way round.
uint32_t wecleman_input_0_r(uint32_t) { return (read_input_port(0) & 0xFFFF) | gear(wecleman_gear_latch, 0x00, 0x20); }
uint32_t hotchase_input_0_r(uint32_t) { return (read_input_port(0) & 0xFFFF) | gear(hotchase_gear_latch, 0x20, 0x00); }

uint32_t wecleman_pedal_r(uint32_t) { return (read_input_port(4) & 1) ? 0x80 : 0; }

uint32_t wecleman_selected_input_r(uint32_t offset) {
    // The select value 0x00 gives the pedal, 0x40 gives port 5, and 0x20 or 0x60 reads as all
    // ones.
    switch ((wecleman_input_select >> 5) & 3) {
        case 0: return wecleman_pedal_r(offset);
        case 2: return read_input_port_5_r(offset);
        default: return 0xFFFF;
    }
}

void wecleman_sound_command_w(uint32_t, uint32_t data) {
    // The latch is filled before the interrupt is raised, so the sound CPU finds the new command
    // when it answers.
    write_sound_latch1_w(0, data & 0xFF);
    drive_irq_line(2, 0, LINE_HOLD);
}
void hotchase_sound_command_w(uint32_t offset, uint32_t data) { wecleman_sound_command_w(offset, data); }

void wecleman_input_select_w(uint32_t, uint32_t data) { wecleman_input_select = static_cast<uint16_t>(data); }

void wecleman_irq_control_w(uint32_t, uint32_t data) {
    // The sub CPU's level 4 interrupt fires on bit 0 going from 1 to 0, not on its level. That
    // needs the previous value, so the new one is stored last.
    if ((wecleman_irq_control & 1) && !(data & 1)) drive_irq_line(1, 4, LINE_HOLD);
    drive_reset_line(1, (data & 2) ? LINE_CLEAR : LINE_ASSERT);
    wecleman_irq_control = static_cast<uint16_t>(data);
}

// Only the low byte of the product is returned: 20 * 20 = 400 = 0x190 reads as 0x90.
uint32_t wecleman_multiply_r(uint32_t) { return (wecleman_mult_regs[0] * wecleman_mult_regs[1]) & 0xFF; }
void wecleman_multiply_w(uint32_t offset, uint32_t data) { wecleman_mult_regs[offset & 1] = static_cast<uint8_t>(data); }

void wecleman_sound_bank_w(uint32_t, uint32_t data) {
    const uint8_t* a = memory_region_base(MEMREGION_SOUND1);
    // With bit 0 set both sample banks come from the first region; with it clear the second bank
    // comes from the other. If a region is missing the banks stay as they are.
    const uint8_t* b = (data & 1) ? a : memory_region_base(MEMREGION_SOUND2);
    if (a && b) K007232_set_sample_banks(0, a, b);
}

uint32_t hotchase_K007232_0_r(uint32_t offset) { return hotchase_k007232_r(0, offset); }
uint32_t hotchase_K007232_1_r(uint32_t offset) { return hotchase_k007232_r(1, offset); }
uint32_t hotchase_K007232_2_r(uint32_t offset) { return hotchase_k007232_r(2, offset); }
void hotchase_K007232_0_w(uint32_t offset, uint32_t data) { hotchase_k007232_w(0, offset, data); }
void hotchase_K007232_1_w(uint32_t offset, uint32_t data) { hotchase_k007232_w(1, offset, data); }
void hotchase_K007232_2_w(uint32_t offset, uint32_t data) { hotchase_k007232_w(2, offset, data); }

void hotchase_sound_control_w(uint32_t offset, uint32_t data) {
    offset &= 7;
    hotchase_sound_regs[offset] = static_cast<uint8_t>(data);
    if (offset < 6) {
        const int chip = static_cast<int>(offset >> 1);
        // Registers 0-5 are one pair per chip, and the chip takes both sides at once, so a write
        // to either half is combined with the stored other half. High nibbles go to channel 0, low
        // ones to channel 1, and * 17 stretches 0-15 to 0-255. Writing 0xF8 to register 3 gives
        // chip 1 right levels of 255 and 136.
        const uint8_t l = hotchase_sound_regs[offset & 6], r = hotchase_sound_regs[offset | 1];
        K007232_set_channel_levels(chip, 0, (l >> 4) * 17, (r >> 4) * 17);
        K007232_set_channel_levels(chip, 1, (l & 0xF) * 17, (r & 0xF) * 17);
        return;
    }
    // Banks are 0x20000 bytes. Both must start inside the region or the chip keeps its old pair.
    auto banks = [](int chip, uint32_t region, uint32_t a, uint32_t b) {
        const uint8_t* pa = region_at(region, a * 0x20000);
        const uint8_t* pb = region_at(region, b * 0x20000);
        if (pa && pb) K007232_set_sample_banks(chip, pa, pb);
        else logerror("hotchase: sample bank past region %02X\n", region);
    };
    if (offset == 6) {
        banks(0, MEMREGION_SOUND1, (data >> 1) & 1, (data >> 3) & 1);
        banks(1, MEMREGION_SOUND2, (data >> 2) & 1, (data >> 4) & 1);
    } else {
        // Two 3-bit bank numbers: 0x1A selects banks 2 and 3, at 0x40000 and 0x60000.
        banks(2, MEMREGION_SOUND3, data & 7, (data >> 3) & 7);
    }
}

int32_t wecleman_interrupt() { return interrupt_loop_index() != 0 ? 5 : 4; }
int32_t hotchase_interrupt() { return 4; }
int32_t hotchase_sound_interrupt() { return 2; }

void wecleman_machine_init() {
    const uint8_t* a = memory_region_base(MEMREGION_SOUND1);
    const uint8_t* b = memory_region_base(MEMREGION_SOUND2);
    if (a && b) K007232_set_sample_banks(0, a, b);
}
void hotchase_machine_init() {}

void wecleman_permute_region(uint32_t region, const int (&p)[21]) {
    uint8_t* base = memory_region_base(region);
    const int32_t size = memory_region_size(region);
    if (!base || size <= 0) {
        logerror("wecleman: region %02X missing, permutation skipped\n", region);
        return;
    }
    const uint32_t length = static_cast<uint32_t>(size);
    // The permutation reads from a copy because in place it would pick up bytes already replaced.
    // If the allocation fails the region is left as it was.
    std::unique_ptr<uint8_t[]> old(new (std::nothrow) uint8_t[length]);
    if (!old) return;
    std::memcpy(old.get(), base, length);
    for (uint32_t i = 0; i < length; i++) {
        uint32_t s = 0;
        for (int n = 0; n < 21; n++) s |= ((i >> p[n]) & 1u) << n;
        // Source addresses past the end of a short region give 0 instead of reading outside the
        // copy.
        base[i] = s < length ? old[s] : 0;
    }
}

void wecleman_init() {
    uint32_t length = 0;
    if (uint8_t* gfx = region_for_step(MEMREGION_GFX1, 2, "the sprite ROM", length)) {
        // Rotates each byte right by three, so 0x01 becomes 0x20. These steps rewrite the region
        // in place, so the init must run once per ROM load.
        for (uint32_t i = 0; i < length; i++) gfx[i] = static_cast<uint8_t>((gfx[i] << 5) | (gfx[i] >> 3));
        // The lowest two address bits choose one of four 512 KB quarters: bytes 0, 1, 2 and 3 come
        // from 0, 0x100000, 0x80000 and 0x180000, and byte 4 from 1.
        static const int sprites[21] = {2, 3, 12, 5, 13, 11, 10, 15, 8, 7, 4, 6, 16, 9, 14, 17, 18, 19, 20, 1, 0};
        wecleman_permute_region(MEMREGION_GFX1, sprites);
        // Two pixels a byte in the first half, unpacked from the end down.
        for (uint32_t k = length / 2; k-- > 0;) {
            // Read before either write, since at k = 0 the first output is the byte itself. Going
            // down keeps the packed bytes below k intact.
            const uint8_t b = gfx[k];
            gfx[2 * k] = unpack_high(b);
            gfx[2 * k + 1] = unpack_low(b);
        }
    }
    static const int tiles[21] = {0, 1, 10, 3, 11, 9, 8, 13, 6, 5, 2, 4, 14, 7, 12, 15, 16, 17, 18, 19, 20};
    // Differs from the tile table only in bits 12 and 14, which tiles swap and the road keeps:
    // address 0x1000 reads 0x4000 there and 0x1000 here.
    static const int road[21] = {0, 1, 10, 3, 11, 9, 8, 13, 6, 5, 2, 4, 12, 7, 14, 15, 16, 17, 18, 19, 20};
    wecleman_permute_region(MEMREGION_GFX2, tiles);
    wecleman_permute_region(MEMREGION_GFX3, road);
}

void hotchase_init() {
    uint32_t length = 0;
    if (uint8_t* cpu = region_for_step(MEMREGION_CPU1, 0x195E, "the program patch", length)) {
        const uint16_t a = 0x0015, b = 0x601A;
        std::memcpy(cpu + 0x1140, &a, 2);
        std::memcpy(cpu + 0x195C, &b, 2);
    }
    // The whole 6 MB must exist because 3 MB of packed data expands to fill it.
    if (uint8_t* gfx = region_for_step(MEMREGION_GFX1, 0x600000, "the sprite ROM", length)) {
        for (uint32_t i = 0; i + 1 < length; i += 2) std::swap(gfx[i], gfx[i + 1]);
        std::unique_ptr<uint8_t[]> t(new (std::nothrow) uint8_t[0x100000]);
        if (t) {
            constexpr uint32_t h = 0x80000;
            // Bank c grows from 1 MB to 2 MB at twice its offset, so the last bank goes first:
            // expanding bank 0 first would overwrite bank 1. The copy in t is needed because bank
            // 0's output covers its own source.
            for (int c = 2; c >= 0; c--) {
                std::memcpy(t.get(), gfx + static_cast<uint32_t>(c) * 0x100000, 0x100000);
                uint8_t* out = gfx + static_cast<uint32_t>(2 * c) * 0x100000;
                for (uint32_t k = 0; k < h; k += 2) {
                    // Two bytes from the lower 512 KB, then two from the upper, make each run of
                    // eight pixels.
                    for (uint8_t b : {t[k], t[k + 1], t[h + k], t[h + k + 1]}) {
                        *out++ = unpack_high(b);
                        *out++ = unpack_low(b);
                    }
                }
            }
        }
    }
    if (uint8_t* road = region_for_step(MEMREGION_GFX3, 0x10000, "the tile copy", length))
        std::memcpy(road, road + 0x8000, 0x8000);
}

void wecleman_reset_state() {
    wecleman_input_select = 0;
    wecleman_irq_control = 0;
    wecleman_gear_latch = 0x00;
    // The two latches restart at different values, each the one its game gives for the bit 2
    // button.
    hotchase_gear_latch = 0x20;
    wecleman_mult_regs[0] = wecleman_mult_regs[1] = 0;
    std::memset(hotchase_sound_regs, 0, sizeof hotchase_sound_regs);
}
