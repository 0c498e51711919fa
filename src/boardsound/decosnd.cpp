// The Data East M6502 and HuC6280 sound boards.
#include "boardsound/decosnd.h"

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2151.h"
#include "soundchips/ym2203.h"
#include "soundchips/ym3812.h"

// Keeps the M6502 board as constant data, two memory map shapes plus chip and CPU records, and
// combines them into boards that deco_install_sound_board copies into a machine. At run time a
// command goes from the main CPU through a writer here into sound latch 1, and the interrupt on
// CPU 1 makes its program fetch the byte. The latch has to be filled before the interrupt is
// raised, or the program could read the previous command. The HuC6280 command writer and the
// YM2151 glue serve the other board's maps and records.
void deco_m6502_sound_w(uint32_t, uint32_t data) {
    write_sound_latch1_w(0, data & 0xFF);
    raise_cpu_interrupt(1, 2);  // the M6502's NMI
}

void deco_h6280_sound_w(uint32_t, uint32_t data) {
    write_sound_latch1_w(0, data & 0xFF);
    raise_cpu_interrupt(1, 3);  // IRQ line 0 (IRQ1) of the HuC6280
}

void deco_ym2203_w(uint32_t offset, uint32_t data) {
    if (offset == 0) YM2203_address_0_w(0, data);
    else if (offset == 1) YM2203_data_0_w(0, data);
}

void deco_ym3812_w(uint32_t offset, uint32_t data) {
    if (offset == 0) YM3812_address_0_w(0, data);
    else if (offset == 1) YM3812_data_0_w(0, data);
}

void deco_ym2151_w(uint32_t offset, uint32_t data) {
    if (offset == 0) YM2151_register_port_0_w(0, data);
    else if (offset == 1) YM2151_data_port_0_w(0, data);
}

void deco_ym3812_irq(int32_t state) { drive_irq_line(1, 0, state); }
void deco_ym2151_irq(int32_t state) { drive_irq_line(1, 1, state); }

// The empty last entry ends the table, since the extern declaration carries no length.
const ReadRange deco_m6502_sound_readmem[] = {
    {0x0000, 0x05FF, MAP_RAM},
    {0x3000, 0x3000, read_sound_latch1_r},
    {0x3800, 0x3800, OKIM6295_status_0_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};
const WriteRange deco_m6502_sound_writemem[] = {
    {0x0000, 0x05FF, MAP_RAM},
    {0x0800, 0x0801, deco_ym2203_w},
    {0x1000, 0x1001, deco_ym3812_w},
    {0x3800, 0x3800, OKIM6295_data_0_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Act-Fancer: more RAM, ROM from 0x4000, the chips' own handlers per address.
const ReadRange actfancr_sound_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x3000, 0x3000, read_sound_latch1_r},
    {0x3800, 0x3800, OKIM6295_status_0_r},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};
// The two-address glue can't be used on these one-address ranges: its offset would stay 0 and data
// bytes would go to the address port.
const WriteRange actfancr_sound_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x0800, 0x0800, YM2203_address_0_w},
    {0x0801, 0x0801, YM2203_data_0_w},
    {0x1000, 0x1000, YM3812_address_0_w},
    {0x1001, 0x1001, YM3812_data_0_w},
    {0x3800, 0x3800, OKIM6295_data_0_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

namespace {

// Packs two levels into one word, fm in the upper 16 bits and ssg in the lower: 35 and 90 give
// 0x0023005A.
constexpr int32_t ym2203_levels(int32_t fm, int32_t ssg) { return (fm << 16) | ssg; }

constexpr YM2203Config m6502_ym2203(int32_t fm, int32_t ssg) {
    return YM2203Config{{1, 1500000, {ym2203_levels(fm, ssg)}, {}, {}, {}, {}}, {nullptr}};
}
constexpr YM3812Config m6502_ym3812(int32_t level) { return YM3812Config{1, 3000000, {level}, {deco_ym3812_irq}}; }
constexpr OKIM6295Config m6502_oki(int32_t rate, int32_t level) {
    return OKIM6295Config{1, {rate}, {static_cast<int32_t>(MEMREGION_SOUND1)}, {level}};
}

// The boards below hold the addresses of these records, so they need static lifetime; locals would
// leave dangling pointers.
constexpr YM2203Config dec0_ym2203 = m6502_ym2203(35, 90);
constexpr YM3812Config dec0_ym3812 = m6502_ym3812(40);
constexpr OKIM6295Config dec0_oki = m6502_oki(7757, 80);
constexpr YM2203Config stadhero_ym2203 = m6502_ym2203(40, 95);
constexpr YM3812Config stadhero_ym3812 = m6502_ym3812(40);
constexpr OKIM6295Config stadhero_oki = m6502_oki(7757, 80);
constexpr YM2203Config actfancr_ym2203 = m6502_ym2203(50, 90);
constexpr YM3812Config actfancr_ym3812 = m6502_ym3812(45);
constexpr OKIM6295Config actfancr_oki = m6502_oki(7759, 85);

constexpr CpuSlot m6502_cpu(const ReadRange* read, const WriteRange* write) {
    return CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, 1500000, read, write, nullptr, nullptr, nullptr, 0, nullptr, 0,
                   nullptr};
}

}  // namespace

const DecoSoundBoard deco_m6502_board_dec0{
    m6502_cpu(deco_m6502_sound_readmem, deco_m6502_sound_writemem),
    {{SOUND_YM2203, &dec0_ym2203}, {SOUND_YM3812, &dec0_ym3812}, {SOUND_OKIM6295, &dec0_oki}}};
const DecoSoundBoard deco_m6502_board_stadhero{
    m6502_cpu(deco_m6502_sound_readmem, deco_m6502_sound_writemem),
    {{SOUND_YM2203, &stadhero_ym2203}, {SOUND_YM3812, &stadhero_ym3812}, {SOUND_OKIM6295, &stadhero_oki}}};
const DecoSoundBoard deco_m6502_board_actfancr{
    m6502_cpu(actfancr_sound_readmem, actfancr_sound_writemem),
    {{SOUND_YM2203, &actfancr_ym2203}, {SOUND_YM3812, &actfancr_ym3812}, {SOUND_OKIM6295, &actfancr_oki}}};

// Overwrites CPU slot 1 and the first three sound slots, leaving the machine's other slots as they
// were. The slot number can't change alone, because the command writers and chip interrupt
// functions address CPU 1 directly.
void deco_install_sound_board(MachineDescription& machine, const DecoSoundBoard& board) {
    machine.cpu[1] = board.cpu;
    for (int i = 0; i < 3; i++) machine.sound[i] = board.sound[i];
}
