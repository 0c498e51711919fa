// Bad Lands board: a 68000 at 7.16 MHz, a 6502 with a YM2151 and its own I/O
// decoder and 4 KB sound banks, an 8-bit EEPROM, two pedals counting down
// each frame while released, two steering dials, 336 x 240.
#include "drivers/badlands.h"

#include <cstring>

#include "boardlogic/atari_support.h"
#include "boardvideo/badlands.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2151.h"
#include "video/gfxdecode.h"

namespace {

// badlands_init must run first, as it finds the sound bank pointers that badlands_machine_init
// then uses to put bank 0 in place. Video and sound requests meet in badlands_update_interrupts,
// which turns them into one 68000 level, while badlands_scanline_update paces the motion objects
// and the 6502's IRQ. The two processors exchange bytes through the atari_support latches, whose
// ready flags both can poll. The pedals are stepped in the vblank handler and read by the 68000 as
// plain bytes.
int32_t irq_level = 0;
uint8_t pedal_value[2] = {0x80, 0x80};
// Both pointers are set together or both are null; when null, a bank switch does nothing.
uint8_t* bank_source = nullptr;  // region 0x82 + 0x10000
uint8_t* bank_window = nullptr;  // region 0x82 + 0x3000

// Asks for one level at a time, sound (2) before video (1). With both pending the level is 2; once
// the sound state is cleared, the next call gives 1. With none pending the line is cleared.
void badlands_update_interrupts(int32_t) {
    int32_t level = 0;
    if (atari_sound_int_state) level = 2;
    else if (atari_video_int_state) level = 1;
    irq_level = level;
    if (level) drive_irq_line(0, level, LINE_ASSERT);
    else drive_irq_line(0, 7, LINE_CLEAR);
}

// Steps the pedals before the video interrupt is requested. The level reaches the 68000 through
// badlands_update_interrupts, registered at machine init, so the return value asks for none.
int32_t badlands_vblank_interrupt() {
    badlands_pedal_step(pedal_value, read_input_port(4));
    atari_video_int_gen();
    return interrupt_gen_none();
}

// Bit 8 is the flag: 1 while a command waits for the 6502, 0 once it is taken. The other bits read
// 1.
uint32_t badlands_sound_busy_r(uint32_t) { return atari_main_to_sound_ready ? 0xFFFF : 0xFEFF; }
uint32_t badlands_pedal_1_r(uint32_t) { return pedal_value[1]; }

// Switches by copying, because the 6502 reads 3000-3FFF as plain ROM from its region. Bank 2
// copies region bytes 0x12000-0x12FFF. The bank is not checked here: callers must keep it in 0-3.
void copy_sound_bank(int32_t bank) {
    if (bank_source && bank_window) std::memcpy(bank_window, bank_source + bank * 0x1000, 0x1000);
}

void badlands_machine_init() {
    irq_level = 0;
    pedal_value[0] = pedal_value[1] = 0x80;
    atari_eeprom_reset();
    atari_interrupt_reset(badlands_update_interrupts);
    // The step of 8 lines must divide 32, or badlands_scanline_update would miss the lines where
    // it raises and releases the IRQ.
    atari_scanline_timer_reset(badlands_scanline_update, 8);
    atari_sound_io_reset(1);
    copy_sound_bank(0);
}

const ReadRange main_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0xFC0000, 0xFC1FFF, badlands_sound_busy_r},
    {0xFD0000, 0xFD1FFF, atari_eeprom_r},
    {0xFE4000, 0xFE5FFF, read_input_port_0_r},
    {0xFE6000, 0xFE6001, read_input_port_1_r},
    {0xFE6002, 0xFE6003, read_input_port_2_r},
    {0xFE6004, 0xFE6005, badlands_pedal_0_r},
    {0xFE6006, 0xFE6007, badlands_pedal_1_r},
    {0xFEA000, 0xFEBFFF, atari_sound_upper_r},
    {0xFFC000, 0xFFC3FF, MAP_BANK3},
    {0xFFE000, 0xFFEFFF, MAP_BANK1},
    {0xFFF000, 0xFFFFFF, MAP_BANK2},
    {},
};

const WriteRange main_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0xFC0000, 0xFC1FFF, atari_sound_reset_w},
    {0xFD0000, 0xFD1FFF, atari_eeprom_w, &atari_eeprom, &atari_eeprom_size},
    {0xFE0000, 0xFE1FFF, watchdog_kick_w},
    {0xFE2000, 0xFE3FFF, atari_video_int_ack_w},
    {0xFE8000, 0xFE9FFF, atari_sound_upper_w},
    {0xFEC000, 0xFEDFFF, badlands_tile_bank_w},
    {0xFEE000, 0xFEFFFF, atari_eeprom_enable_w},
    {0xFFC000, 0xFFC3FF, atari_rgb666_wide_palette_w, &atari_paletteram},
    {0xFFE000, 0xFFEFFF, badlands_pfram_w, &badlands_pf_ram},
    {0xFFF000, 0xFFFFFF, MAP_BANK2, &badlands_mo_ram},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x2000, 0x2001, YM2151_status_0_r},
    {0x2800, 0x2BFF, badlands_audio_io_r},
    {0x3000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange sound_writemem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x2000, 0x2000, YM2151_register_port_0_w},
    {0x2001, 0x2001, YM2151_data_port_0_w},
    {0x2800, 0x2BFF, badlands_audio_io_w},
    {0x3000, 0xFFFF, MAP_ROM},
    {},
};

// Packed 4-bit pixels: the four planes are neighbouring bits, so a row takes width * 4 bits and a
// tile width * 32.
constexpr GraphicsLayout make_layout(uint32_t width, uint32_t total) {
    GraphicsLayout l;
    l.width = width;
    l.height = 8;
    l.total = total;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t x = 0; x < width; x++) l.xoffset[x] = x * 4;
    for (uint32_t y = 0; y < 8; y++) l.yoffset[y] = y * width * 4;
    l.charincrement = width * 32;
    return l;
}

// The totals fill the graphics regions exactly: 12288 tiles of 32 bytes are 0x60000, and 3072 of
// 64 bytes are 0x30000.
constexpr GraphicsLayout pf_layout = make_layout(8, 12288);
constexpr GraphicsLayout mo_layout = make_layout(16, 3072);

// Eight sets of 16 colours each: the playfield takes 0-127, the motion objects 128-255, which uses
// up the 256 colours of the machine.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &pf_layout, 0, 8},
    {int(MEMREGION_GFX2), 0, &mo_layout, 128, 8},
    {},
};

const YM2151Config badlands_ym2151 = {1, 3579545, {30 << 16 | 30}, {nullptr}, {nullptr}};

MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 7159090, main_readmem, main_writemem, nullptr, nullptr,
                       badlands_vblank_interrupt, 1, nullptr, 0, nullptr};
    // No interrupt comes from the frame here; the 6502's IRQ is raised and released by
    // badlands_scanline_update.
    m.cpu[1] = CpuSlot{CPU_M6502, 1789772, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = badlands_machine_init;
    m.screen_width = 336;
    m.screen_height = 240;
    m.visible_area = {0, 335, 0, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 256;
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = badlands_video_start;
    m.vh_stop = badlands_video_stop;
    m.vh_update = badlands_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2151, &badlands_ym2151};
    m.nvram_handler = atari_nvram_handler;
    return m;
}

using namespace port_templates;
constexpr uint32_t P2 = IPF_PLAYER2;

constexpr InputPortTemplate analog(uint32_t sensitivity, uint32_t step) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

// Port 3 is read by the 6502 through badlands_audio_io_r and port 4 by the vblank handler, so
// neither is in the 68000's map. Button 2 and start share a bit for each player, and either one
// pulls it to 0.
const InputPortTemplate input_ports_badlands[] = {
    PORT_START, bit(0x000F, 0x000F, IPT_UNUSED), bit(0x0010, 0x0010, IPT_BUTTON2), bit(0x0010, 0x0010, IPT_START1),
    bit(0x0020, 0x0020, IPT_BUTTON2 | P2), bit(0x0020, 0x0020, IPT_START2), bit(0x0040, 0x0000, IPT_VBLANK),
    label(0x0080, 0x0080, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x0080, "Off"),
    choice(0x0000, "On"), bit(0xFF00, 0xFF00, IPT_UNUSED),
    PORT_START, bit(0x00FF, 0x0000, IPT_DIAL), analog(50, 10), bit(0xFF00, 0xFF00, IPT_UNUSED),
    PORT_START, bit(0x00FF, 0x0000, IPT_DIAL | P2), analog(50, 10), bit(0xFF00, 0xFF00, IPT_UNUSED),
    PORT_START, bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_COIN2), bit(0x04, 0x00, IPT_COIN3),
    bit(0x38, 0x00, IPT_UNUSED), bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x00, IPT_UNUSED),
    PORT_START, bit(0x0001, 0x0000, IPT_BUTTON1), bit(0x0002, 0x0000, IPT_BUTTON1 | P2),
    bit(0xFFFC, 0x0000, IPT_UNUSED),
    LIST_END};

// ROM list: files named by region, no known CRC.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// The sound file is split: its first 0x4000 bytes go to 0x10000 as the four 4 KB banks, the rest
// to 0x4000-0xFFFF. That leaves 0x3000-0x3FFF free for the copied bank.
const RomModule rom_badlands[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD("badlands.81.0", 0x00000, 0x10000 | ALT, 0),
    ROM_LOAD("badlands.81.1", 0x00001, 0x10000 | ALT, 0), ROM_LOAD("badlands.81.2", 0x20000, 0x10000 | ALT, 0),
    ROM_LOAD("badlands.81.3", 0x20001, 0x10000 | ALT, 0), ROM_REGION(0x14000, MEMREGION_CPU2),
    ROM_LOAD("badlands.82.0", 0x10000, 0x4000, 0), ROM_CONTINUE(0x4000, 0xC000),
    ROM_REGION(0x60000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("badlands.89.0", 0x00000, 0x10000, 0),
    ROM_LOAD("badlands.89.1", 0x10000, 0x10000, 0), ROM_LOAD("badlands.89.2", 0x20000, 0x10000, 0),
    ROM_LOAD("badlands.89.3", 0x30000, 0x10000, 0), ROM_LOAD("badlands.89.4", 0x40000, 0x10000, 0),
    ROM_LOAD("badlands.89.5", 0x50000, 0x10000, 0), ROM_REGION(0x30000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("badlands.8a.0", 0x00000, 0x10000, 0), ROM_LOAD("badlands.8a.1", 0x10000, 0x10000, 0),
    ROM_LOAD("badlands.8a.2", 0x20000, 0x10000, 0), ROM_LIST_END()};

void badlands_init() {
    atari_eeprom_default = nullptr;
    uint8_t* sound = memory_region_base(MEMREGION_CPU2);
    // 0x14000 is 0x10000 plus four banks of 0x1000, so a region that passes holds banks 0 to 3 in
    // full.
    const bool banks_fit = sound && memory_region_size(MEMREGION_CPU2) >= 0x14000;
    bank_source = banks_fit ? sound + 0x10000 : nullptr;
    bank_window = banks_fit ? sound + 0x3000 : nullptr;
    atari_6502_speedup_init(1, 0x4155, 0x416D);
    atari_show_sound_warning();
    for (uint32_t region : {MEMREGION_GFX1, MEMREGION_GFX2}) {
        uint8_t* gfx = memory_region_base(region);
        const int32_t size = memory_region_size(region);
        // Inverts every graphics byte in place, 0xF0 becoming 0x0F, so running it twice would undo
        // it. A null region is skipped.
        for (int32_t i = 0; gfx && i < size; i++) gfx[i] = uint8_t(~gfx[i]);
    }
}

}  // namespace

// From 0x80, a pedal left alone reaches 0 after 128 calls and 0xFF on the next.
void badlands_pedal_step(uint8_t values[2], uint32_t port4) {
    for (int i = 0; i < 2; i++)
        if (!(port4 & (1u << i))) values[i] = uint8_t(values[i] - 1);
}

uint32_t badlands_pedal_0_r(uint32_t) { return pedal_value[0]; }

// The 6502's timed IRQ comes at lines 0, 64, 128 and 192 while the vblank
// input reads 0 and is released at 32, 96, 160 and 224.
void badlands_scanline_update(int32_t scanline) {
    // Comes before the early return, so the motion objects get every call and not just lines that
    // are multiples of 32.
    badlands_mo_scanline_update(scanline);
    if (scanline & 0x1F) return;
    if (scanline & 0x20) atari_6502_irq_ack_r(0);
    else if (!(read_input_port(0) & 0x40)) atari_6502_irq_gen();
}

// The mask keeps address bits 1, 2 and 9, so the registers repeat through the 1 KB range: 280A
// decodes as 0x002. Reading 0x006 releases the IRQ as a side effect.
uint32_t badlands_audio_io_r(uint32_t offset) {
    switch (offset & 0x206) {
        case 0x002:
            return atari_6502_sound_r(offset);
        case 0x004: {
            // Port 3 idles at 0x40, so with service off and no byte waiting the result is 0x50. A
            // waiting command clears bit 6 and a waiting reply sets bit 5. Service mode sets bit 7
            // and clears bit 4, as its 0x10 cancels the last flip: 0xC0.
            uint32_t v = read_input_port(3) & 0xFF;
            if (!(read_input_port(0) & 0x80)) v ^= 0x90;
            if (atari_main_to_sound_ready) v ^= 0x40;
            if (atari_sound_to_main_ready) v ^= 0x20;
            return v ^ 0x10;
        }
        case 0x006:
            atari_6502_irq_ack_r(offset);
            return 0xFF;
        default:
            logerror("audio_io_r: Unknown read at %04X\n", unsigned(offset & 0x206));
            return 0xFF;
    }
}

void badlands_audio_io_w(uint32_t offset, uint32_t data) {
    switch (offset & 0x206) {
        case 0x000:
        case 0x002:
        case 0x004:
            logerror("audio_io_w: Unknown write (%02X) at %04X\n", unsigned(data & 0xFF), unsigned(offset & 0x206));
            break;
        case 0x006:
            atari_6502_irq_ack_r(offset);
            break;
        case 0x202:
            atari_6502_sound_w(offset, data);
            break;
        case 0x204:
            // Bits 6-7 choose the bank, so 0x80 gives bank 2; the mask keeps the range
            // copy_sound_bank needs.
            copy_sound_bank(int32_t((data >> 6) & 3));
            break;
        default:
            break;
    }
}

int32_t badlands_irq_level() { return irq_level; }

MachineDescription machine_badlands = make_machine();
// The array itself has internal linkage, so this pointer is how other files reach it.
const InputPortTemplate* const badlands_input_list = input_ports_badlands;

extern const GameEntry driver_badlands = {"badlands", &driver_root, "badlands", "Bad Lands", "1989", "Atari Games",
                                          &machine_badlands, input_ports_badlands, badlands_init, rom_badlands, 0};
