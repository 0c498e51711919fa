/*
 * Answers the CPUs' reads and writes for shared RAM, interrupt enables, the custom I/O chip and
 * the terrain map. The command byte held by the chip decides what its data registers mean: 0x71
 * and 0xB1 read inputs, 0xA1 sets mode and coinage, 0x68 starts samples. Coinage and credits
 * written through the chip feed the credit count that later input reads return. Map reads combine
 * two latched bytes with three ROM tables, whose pointers xevious_machine_start must set first.
 * xevios_init rewrites ROM bytes in place, so it may run once per ROM load.
 */
#include "boardlogic/xevious.h"

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "core/samples.h"

uint8_t* xevious_sharedram = nullptr;
NamcoIoChip xevious_chip;
int32_t xevious_chip_mode = 0;
int32_t xevious_credits = 0;
NamcoCoinSlot xevious_coin_slot[3];
uint8_t xevious_cpu0_irq_enabled = 0, xevious_cpu1_irq_enabled = 0, xevious_cpu2_nmi_enabled = 0;
uint8_t xevious_map_latch[2] = {0, 0};

namespace {
const uint8_t* map_rom[3] = {nullptr, nullptr, nullptr};

// Direction code indexed by the four active-low bits up, right, down, left.
constexpr uint8_t D[16] = {5, 5, 5, 5, 7, 6, 7, 6, 3, 3, 4, 4, 1, 2, 0, 8};

uint32_t credits_read() {
    const uint32_t port = read_input_port(4);
    // In switch mode the raw port goes out and no credit accounting takes place.
    if (xevious_chip_mode) return port;
    // The port is active low, so each line is inverted before the credit routine sees it.
    const bool coin[3] = {!(port & 0x10), !(port & 0x20), !(port & 0x40)};
    return namco_io_credits_read(xevious_credits, xevious_coin_slot, 3, coin, !(port & 0x04), !(port & 0x08));
}

bool registers_are(const uint8_t (&want)[7]) {
    for (int i = 0; i < 7; i++)
        if (xevious_chip.data[i] != want[i]) return false;
    return true;
}

uint8_t rebuild(uint8_t v, const int (&from)[8]) {
    uint8_t r = 0;
    // Result bit i is source bit from[i]: with sprite_order, 0x40 becomes 0x01 and 0x01 becomes
    // 0x08.
    for (int bit = 0; bit < 8; bit++) r = static_cast<uint8_t>(r | (((v >> from[bit]) & 1) << bit));
    return r;
}
}  // namespace

// Until the RAM pointer is set, reads give 0xFF and writes are dropped. The offset must already
// lie inside the RAM.
uint32_t xevious_shared_ram_r(uint32_t offset) { return xevious_sharedram ? xevious_sharedram[offset] : 0xFF; }
void xevious_shared_ram_w(uint32_t offset, uint32_t data) {
    if (xevious_sharedram) xevious_sharedram[offset] = static_cast<uint8_t>(data);
}

void xevious_cpu0_irq_enable_w(uint32_t, uint32_t data) { xevious_cpu0_irq_enabled = data & 1; }
void xevious_cpu1_irq_enable_w(uint32_t, uint32_t data) { xevious_cpu1_irq_enabled = data & 1; }
// Inverted sense: a 0 in bit 0 enables this NMI, where the two IRQ enables above take a 1.
void xevious_cpu2_nmi_enable_w(uint32_t, uint32_t data) { xevious_cpu2_nmi_enabled = !(data & 1); }

int32_t xevious_cpu0_interrupt() { return xevious_cpu0_irq_enabled ? interrupt_gen_irq() : interrupt_gen_none(); }
int32_t xevious_cpu1_interrupt() { return xevious_cpu1_irq_enabled ? interrupt_gen_irq() : interrupt_gen_none(); }
int32_t xevious_cpu2_interrupt() { return xevious_cpu2_nmi_enabled ? interrupt_gen_nmi() : interrupt_gen_none(); }

uint32_t xevious_io_command_r(uint32_t) { return static_cast<uint32_t>(xevious_chip.command); }

void xevious_io_command_w(uint32_t, uint32_t data) {
    data &= 0xFF;
    if (data != NAMCO_IO_STOP && data != 0x71) logerror("%04x: custom IO command %02x\n", namco_io_writer_pc(), data);
    namco_io_command_w(xevious_chip, data, 0);
}

uint32_t xevious_io_data_r(uint32_t offset) {
    offset &= 0x0F;
    const int32_t cmd = xevious_chip.command;
    if (cmd != 0x71) logerror("%04x: custom IO read offset %02x\n", namco_io_writer_pc(), offset);
    if (cmd == 0x71 || cmd == 0xB1) {
        if (offset == 0) return credits_read();
        if (offset == 1 || offset == 2) {
            const uint32_t port = read_input_port(offset == 1 ? 2 : 3);
            // Credit mode replaces the four direction bits by a code and keeps the upper nibble:
            // port 0xFE (up held) gives 0xF0, an idle 0xFF gives 0xF8.
            return xevious_chip_mode ? port : (port & 0xF0) | D[port & 0x0F];
        }
        return 0xFF;
    }
    if (cmd == 0x74) {
        if (offset != 3) return 0;
        const uint8_t r0 = xevious_chip.data[0];
        return (r0 == 0x80 || r0 == 0x10) ? 0x05 : 0x95;
    }
    return 0xFF;
}

void xevious_io_data_w(uint32_t offset, uint32_t data) {
    offset &= 0x0F;
    data &= 0xFF;
    logerror("%04x: custom IO offset %02x data %02x\n", namco_io_writer_pc(), offset, data);
    // Stored before the checks below, because they read whole groups of registers back out of the
    // chip.
    namco_io_data_store(xevious_chip, offset, data);
    if (xevious_chip.command == 0xA1) {
        if (offset == 0) {
            if (data == 5) {
                xevious_chip_mode = 1;
            } else {
                // Any value but 5 selects credit mode and also discards the credits counted so
                // far.
                xevious_credits = 0;
                xevious_chip_mode = 0;
            }
        } else if (offset == 7) {
            // A write to register 7 marks registers 1 to 6 as complete. Their pairs belong to
            // slots 2, 0 and 1, in that order.
            const uint8_t* d = xevious_chip.data;
            xevious_coin_slot[2].coins_per_credit = d[1];
            xevious_coin_slot[2].credits_per_coin = d[2];
            xevious_coin_slot[0].coins_per_credit = d[3];
            xevious_coin_slot[0].credits_per_coin = d[4];
            xevious_coin_slot[1].coins_per_credit = d[5];
            xevious_coin_slot[1].credits_per_coin = d[6];
        }
    } else if (xevious_chip.command == 0x68 && offset == 6) {
        // The write to register 6 completes a seven-byte pattern; a sample starts only when all
        // seven bytes match one of these.
        static constexpr uint8_t explo1[7] = {0x40, 0x40, 0x40, 0x01, 0xFF, 0x00, 0x20};
        static constexpr uint8_t explo2[7] = {0x30, 0x40, 0x00, 0x02, 0xDF, 0x00, 0x10};
        if (registers_are(explo1)) sample_start(0, 0, 0);
        else if (registers_are(explo2)) sample_start(0, 1, 0);
    }
}

void xevious_map_latch_w(uint32_t offset, uint32_t data) { xevious_map_latch[offset & 1] = static_cast<uint8_t>(data); }

uint32_t xevious_map_read(const uint8_t* map1, const uint8_t* map2, const uint8_t* map3, uint8_t l0, uint8_t l1,
                          uint32_t offset) {
    // Bit 0 of each latch is left out of the cell address and used further down. With l0 0x05 and
    // l1 0x02, A is 0x82, so map 1 is read at 0x41, low nibble.
    const uint32_t A = ((l1 & 0x7Eu) << 6) | ((l0 & 0xFEu) >> 1);  // 0-0x1FFF
    const uint8_t m1 = map1[(A >> 1) & 0xFFF];
    const uint32_t nibble = (A & 1) ? (m1 >> 4) : (m1 & 0x0F);
    const uint32_t V = (nibble << 8) | map2[A & 0x1FFF];
    // Nine bits of V pick a group of four bytes and an odd offset moves to the upper half of map
    // 3, so K never exceeds 0xFFF.
    uint32_t K = (V & 0x1FF) * 4 + ((offset & 1) ? 0x800 : 0);
    // The low latch bits pick one of the four bytes; V bits 10 and 9 reverse that choice
    // horizontally and vertically.
    if ((l0 & 1) != ((V >> 10) & 1)) K |= 1;
    if ((l1 & 1) != ((V >> 9) & 1)) K |= 2;
    const uint8_t m3 = map3[K & 0xFFF];
    if (offset & 1) return m3;
    // Bits 6 and 7 trade places and are then toggled by the same two V bits: m3 0x40 gives 0x80,
    // or 0xC0 when V bit 10 is set.
    uint32_t d = (m3 & 0x3F) | ((m3 & 0x40) << 1) | ((m3 & 0x80) >> 1);
    if (V & 0x400) d ^= 0x40;
    if (V & 0x200) d ^= 0x80;
    return d;
}

uint32_t xevious_map_r(uint32_t offset) {
    if (!map_rom[0] || !map_rom[1] || !map_rom[2]) return 0xFF;
    return xevious_map_read(map_rom[0], map_rom[1], map_rom[2], xevious_map_latch[0], xevious_map_latch[1], offset);
}

void xevios_init() {
    static constexpr int sprite_order[8] = {6, 4, 2, 0, 7, 5, 3, 1};
    static constexpr int map_order[8] = {0, 4, 6, 2, 1, 5, 7, 3};
    uint8_t* sprites = memory_region_base(MEMREGION_GFX3);
    if (sprites && memory_region_size(MEMREGION_GFX3) >= 0x4000)
        for (int i = 0x2000; i < 0x4000; i++) sprites[i] = rebuild(sprites[i], sprite_order);
    uint8_t* maps = memory_region_base(MEMREGION_GFX4);
    if (maps && memory_region_size(MEMREGION_GFX4) >= 0x1000)
        for (int i = 0; i < 0x1000; i++) maps[i] = rebuild(maps[i], map_order);
}

void xevious_machine_start() {
    const uint8_t* maps = memory_region_base(MEMREGION_GFX4);
    const bool ok = maps && memory_region_size(MEMREGION_GFX4) >= 0x4000;
    // The three maps lie back to back: 0x1000, 0x2000 and 0x1000 bytes. A region under 0x4000
    // leaves all pointers null, and map reads then return 0xFF.
    map_rom[0] = ok ? maps : nullptr;
    map_rom[1] = ok ? maps + 0x1000 : nullptr;
    map_rom[2] = ok ? maps + 0x3000 : nullptr;
    namco_io_machine_start(xevious_chip);
    namco3z80_sub_cpus_reset_w(0, 0);
}

void xevious_reset_kept_state() {
    // Clears what a machine start does not assign itself. The shared RAM and map ROM pointers are
    // left alone.
    xevious_cpu0_irq_enabled = xevious_cpu1_irq_enabled = xevious_cpu2_nmi_enabled = 0;
    xevious_chip_mode = 0;
    xevious_credits = 0;
    for (NamcoCoinSlot& s : xevious_coin_slot) s = NamcoCoinSlot{};
    xevious_map_latch[0] = xevious_map_latch[1] = 0;
    xevious_chip = NamcoIoChip{};
}
