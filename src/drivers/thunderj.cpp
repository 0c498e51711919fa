// ThunderJaws board: two 68000s at 7.16 MHz sharing 64 KB of RAM and the
// input and sound ports, run in 100 slices a frame with the JSA 6502. The
// second CPU runs its own program plus a copy of the first one's
// 060000-07FFFF, and is held in reset by the latch's bit 0. Interrupts: the
// scanline interrupt (level 4) reaches both CPUs, the sound interrupt
// (level 6) only the first.
//
// No checksums are known for these files; the loader checks names and lengths.
#include "drivers/thunderj.h"

#include <cstring>
#include <initializer_list>

#include "boardlogic/atari_support.h"
#include "boardsound/atarijsa.h"
#include "boardvideo/thunderj.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/gfxdecode.h"

namespace {

// Filled in through the last column of main_writemem and null until then, which is why
// thunderj_init tests it.
uint8_t* return_word = nullptr;  // the word at 800000

// Reads a 16-bit word in the host's byte order, using memcpy so that alignment does not matter. A
// null buffer reads as 0xFFFF. The caller keeps the offset in range.
uint16_t load(const uint8_t* p, uint32_t at) {
    uint16_t v = 0xFFFF;
    if (p) std::memcpy(&v, p + at, 2);
    return v;
}

// Rounds the offset down to the containing word, so 0x123 reads the word at 0x122. The limit
// matches the 0x1000 bytes mapped at 3E0000.
uint32_t palette_r(uint32_t offset) { return offset < 0x1000 ? load(atari_paletteram, offset & ~1u) : 0xFFFF; }

// The flags are toggled and not set, so the result depends on the idle values in the input list.
// Bits 2 and 3 idle at 1 and drop to 0 while the matching sound flag is set. Bit 4 idles at 0 and
// is flipped on every read, so it reads as 1.
uint32_t thunderj_special_port2_r(uint32_t) {
    uint32_t v = read_input_port(2);
    if (atari_sound_to_main_ready) v ^= 0x04;
    if (atari_main_to_sound_ready) v ^= 0x08;
    return v ^ 0x10;
}

// Only a write reaching the low byte counts: bit 0 runs CPU 1, bits 2-4
// pick the alphanumerics bank.
void thunderj_latch_w(uint32_t, uint32_t data) {
    // The upper half of data marks the bytes that the access leaves untouched. A write to the high
    // byte alone arrives with 0x00FF0000 set and is dropped here.
    if (data & 0x00FF0000u) return;
    // For example, 0x0D has bit 0 set, so CPU 1 runs, and (0x0D >> 2) & 7 selects bank 3.
    drive_reset_line(1, (data & 1) ? LINE_CLEAR : LINE_ASSERT);
    thunderj_set_alpha_bank(int32_t((data >> 2) & 7));
}

// Turns the shared interrupt states into CPU lines. It is handed to the shared interrupt code in
// thunderj_machine_init and works out both CPUs afresh from the current states, ignoring its
// argument.
void thunderj_update_interrupts(int32_t) {
    if (atari_sound_int_state) drive_irq_line(0, 6, LINE_ASSERT);
    else if (atari_scanline_int_state) drive_irq_line(0, 4, LINE_ASSERT);
    else drive_irq_line(0, 7, LINE_CLEAR);
    if (atari_scanline_int_state) drive_irq_line(1, 4, LINE_ASSERT);
    else drive_irq_line(1, 7, LINE_CLEAR);
}

// Resets the shared modules and connects this board's callbacks to them. The interrupt reset
// receives thunderj_update_interrupts, the route by which those states reach the 68000s.
void thunderj_machine_init() {
    atari_eeprom_reset();
    atari_video_control_reset();
    atari_interrupt_reset(thunderj_update_interrupts);
    atari_scanline_timer_reset(thunderj_scanline_update, 8);
    atarijsa_reset();
}

// Shared RAM at 160000 uses bank 1 in both CPUs' maps, and that common bank number is what makes
// it the same memory. Video memory reads come straight from banks, though part of it is written
// through handlers.
const ReadRange main_readmem[] = {
    {0x000000, 0x09FFFF, MAP_ROM},
    {0x0E0000, 0x0E0FFF, atari_eeprom_r},
    {0x160000, 0x16FFFF, MAP_BANK1},
    {0x260000, 0x26000F, read_input_port_0_r},
    {0x260010, 0x260011, read_input_port_1_r},
    {0x260012, 0x260013, thunderj_special_port2_r},
    {0x260030, 0x260031, atari_sound_r},
    {0x3E0000, 0x3E0FFF, palette_r},
    {0x3EFFC0, 0x3EFFFF, video_control_r},
    {0x3F0000, 0x3F5FFF, MAP_BANK3},
    {0x3F6000, 0x3F7FFF, MAP_BANK4},
    {0x3F8000, 0x3F8FFF, MAP_BANK5},
    {0x3F9000, 0x3FFFFF, MAP_BANK6},
    {0x800000, 0x800001, MAP_BANK7},
    {},
};

// Playfield and colour RAM writes go through handlers, so the video code learns of changes, while
// motion object and alphanumerics RAM is written directly into its banks. The last columns publish
// the pointers used elsewhere, among them atari_paletteram for palette_r.
const WriteRange main_writemem[] = {
    {0x000000, 0x09FFFF, MAP_ROM},
    {0x0E0000, 0x0E0FFF, atari_eeprom_w, &atari_eeprom, &atari_eeprom_size},
    {0x160000, 0x16FFFF, MAP_BANK1},
    {0x1F0000, 0x1FFFFF, atari_eeprom_enable_w},
    {0x2E0000, 0x2E0001, watchdog_kick_w},
    {0x360010, 0x360011, thunderj_latch_w},
    {0x360020, 0x360021, atari_sound_reset_w},
    {0x360030, 0x360031, atari_sound_w},
    {0x3E0000, 0x3E0FFF, atari_rgb666_palette_w, &atari_paletteram},
    {0x3EFFC0, 0x3EFFFF, video_control_w},
    {0x3F0000, 0x3F1FFF, thunderj_pf2ram_w, &thunderj_pf2_ram, &thunderj_pf2_ram_size},
    {0x3F2000, 0x3F3FFF, thunderj_pfram_w, &thunderj_pf_ram, &thunderj_pf_ram_size},
    {0x3F4000, 0x3F5FFF, thunderj_pf_colorram_w, &thunderj_colorram},
    {0x3F6000, 0x3F7FFF, MAP_BANK4, &thunderj_mo_ram, &thunderj_mo_ram_size},
    {0x3F8000, 0x3F8FFF, MAP_BANK5, &thunderj_alpha_ram, &thunderj_alpha_ram_size},
    {0x3F9000, 0x3FFFFF, MAP_BANK6},
    {0x800000, 0x800001, MAP_BANK7, &return_word},
    {},
};

// The second CPU has no EEPROM, palette or video memory. Its window at 060000 holds the copy made
// by thunderj_init, so it is empty of program until that has run.
const ReadRange extra_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x060000, 0x07FFFF, MAP_ROM},
    {0x160000, 0x16FFFF, MAP_BANK1},
    {0x260000, 0x26000F, read_input_port_0_r},
    {0x260010, 0x260011, read_input_port_1_r},
    {0x260012, 0x260013, thunderj_special_port2_r},
    {0x260030, 0x260031, atari_sound_r},
    {},
};

// The acknowledge address 360000 appears in this map and not in the first CPU's. The latch is in
// both.
const WriteRange extra_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x060000, 0x07FFFF, MAP_ROM},
    {0x160000, 0x16FFFF, MAP_BANK1},
    {0x360000, 0x360001, atari_video_int_ack_w},
    {0x360010, 0x360011, thunderj_latch_w},
    {0x360020, 0x360021, atari_sound_reset_w},
    {0x360030, 0x360031, atari_sound_w},
    {},
};

// Four planes in separate quarters of the region. A plane is 32768 tiles x 8 bytes = 0x40000
// bytes, or 0x200000 bits, and four of them fill the 0x100000-byte region. Plane 0 is taken from
// the last quarter.
constexpr GraphicsLayout make_tile_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 32768;
    l.planes = 4;
    l.planeoffset[0] = 0x600000;
    l.planeoffset[1] = 0x400000;
    l.planeoffset[2] = 0x200000;
    l.planeoffset[3] = 0;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i;
        l.yoffset[i] = i * 8;
    }
    l.charincrement = 64;
    return l;
}

// Pixels are packed four to a byte, one plane in each nibble, with the right half of a row in the
// next byte. Pixel x 5 has offset 9, so its two bits are 9 and 13, both in byte 1. A tile is 16
// bytes, and 4096 of them fill 0x10000 bytes.
constexpr GraphicsLayout make_alpha_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 4096;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    for (uint32_t x = 0; x < 4; x++) {
        l.xoffset[x] = x;
        l.xoffset[x + 4] = x + 8;
    }
    for (uint32_t y = 0; y < 8; y++) l.yoffset[y] = y * 16;
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout tile_layout = make_tile_layout();
constexpr GraphicsLayout alpha_layout = make_alpha_layout();

// Each entry's colours end exactly at the palette's 2048: 512 + 96 x 16, 256 + 112 x 16, and 512 x
// 4. Raising a start or a count would run past it.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &tile_layout, 512, 96},
    {int(MEMREGION_GFX2), 0, &tile_layout, 256, 112},
    {int(MEMREGION_GFX3), 0, &alpha_layout, 0, 512},
    {},
};

MachineDescription make_machine() {
    MachineDescription m;
    // The 68000s have no per-frame interrupt generator, because their interrupts come from
    // thunderj_update_interrupts.
    m.cpu[0] = CpuSlot{CPU_M68000, 7159090, main_readmem, main_writemem, nullptr, nullptr, interrupt_gen_none, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M68000, 7159090, extra_readmem, extra_writemem, nullptr, nullptr, interrupt_gen_none, 1,
                       nullptr, 0, nullptr};
    // The 6502 takes its periodic interrupt from a timed generator with its own period,
    // independent of the frame.
    m.cpu[2] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, ATARIJSA_CPU_CLOCK, atarijsa_readmem_adpcm,
                       atarijsa_writemem_adpcm, nullptr, nullptr, nullptr, 0, atari_6502_irq_gen,
                       ATARIJSA_IRQ_PERIOD_NS, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // At 60 frames a second a slice is 1/6000 second, about 1193 cycles of a 68000. The CPUs
    // exchange data through shared RAM and latches, so coarser slices would delay each one's view
    // of the others.
    m.cpu_slices_per_frame = 100;
    m.init_machine = thunderj_machine_init;
    m.screen_width = 336;
    m.screen_height = 240;
    m.visible_area = {0, 335, 0, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 2048;
    m.color_table_len = 2048;
    // Needed because the program rewrites palette RAM while running.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = thunderj_video_start;
    m.vh_stop = thunderj_video_stop;
    m.vh_update = thunderj_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2151, &atarijsa_ym2151_mono};
    m.sound[1] = SoundSlot{SOUND_OKIM6295, &atarijsa_okim6295_mono};
    m.nvram_handler = atari_nvram_handler;
    return m;
}

using namespace port_templates;
constexpr uint32_t P2 = IPF_PLAYER2;

// An active-low input: the default equals the mask, so idle bits read 1 and a pressed one reads 0.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, mask, type, name);
}

// A player's upper byte: bit 8 the start and button 1, bit 9 button 2, bits
// 12-15 right, left, down, up.
#define PLAYER(start, player)                                                                                 \
    lo(0x0100, start), lo(0x0100, IPT_BUTTON1 | (player)), lo(0x0200, IPT_BUTTON2 | (player)),                \
        lo(0x0C00, IPT_UNUSED), lo(0x1000, IPT_JOYSTICK_RIGHT | (player)), lo(0x2000, IPT_JOYSTICK_LEFT | (player)), \
        lo(0x4000, IPT_JOYSTICK_DOWN | (player)), lo(0x8000, IPT_JOYSTICK_UP | (player))

// The order of PORT_START gives the port numbers used by the read maps. Port 3, the coins, is in
// neither 68000 map. In port 2, the idle values of bits 2 to 4 are what thunderj_special_port2_r
// toggles, so change the two together.
const InputPortTemplate input_ports_thunderj[] = {
    PORT_START, lo(0xFFFF, IPT_UNUSED),
    PORT_START, lo(0x00FF, IPT_UNUSED), PLAYER(IPT_START1, 0),
    PORT_START, bit(0x0001, 0x0001, IPT_VBLANK), label(0x0002, 0x0002, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2), choice(0x0002, "Off"), choice(0x0000, "On"), lo(0x000C, IPT_UNUSED),
    bit(0x0010, 0x0000, IPT_UNUSED), lo(0x00E0, IPT_UNUSED), PLAYER(IPT_START2, P2),
    PORT_START, lo(0x0001, IPT_COIN1), lo(0x0002, IPT_COIN2), lo(0x0004, IPT_COIN3), bit(0x0038, 0x0000, IPT_UNUSED),
    lo(0x0040, IPT_UNUSED), bit(0xFF80, 0x0000, IPT_UNUSED),
    LIST_END};

#undef PLAYER

constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// ALT loads a file into every second byte, so a pair such as .0 at 0x00000 and .1 at 0x00001
// interleaves into 0x20000 bytes of 16-bit words. CPU 2's region is larger than its files to leave
// room for the copy at 0x60000. The sound file is split: its first 0x4000 bytes go to 0x10000, the
// remaining 0xC000 to 0x4000.
const RomModule rom_thunderj[] = {
    ROM_REGION(0xA0000, MEMREGION_CPU1),
    ROM_LOAD("thunderj.81.0", 0x00000, 0x10000 | ALT, 0), ROM_LOAD("thunderj.81.1", 0x00001, 0x10000 | ALT, 0),
    ROM_LOAD("thunderj.81.2", 0x20000, 0x10000 | ALT, 0), ROM_LOAD("thunderj.81.3", 0x20001, 0x10000 | ALT, 0),
    ROM_LOAD("thunderj.81.4", 0x40000, 0x10000 | ALT, 0), ROM_LOAD("thunderj.81.5", 0x40001, 0x10000 | ALT, 0),
    ROM_LOAD("thunderj.81.6", 0x60000, 0x10000 | ALT, 0), ROM_LOAD("thunderj.81.7", 0x60001, 0x10000 | ALT, 0),
    ROM_LOAD("thunderj.81.8", 0x80000, 0x10000 | ALT, 0), ROM_LOAD("thunderj.81.9", 0x80001, 0x10000 | ALT, 0),
    ROM_REGION(0x80000, MEMREGION_CPU2),
    ROM_LOAD("thunderj.82.0", 0x00000, 0x10000 | ALT, 0), ROM_LOAD("thunderj.82.1", 0x00001, 0x10000 | ALT, 0),
    ROM_REGION(0x14000, MEMREGION_CPU3), ROM_LOAD("thunderj.83.0", 0x10000, 0x4000, 0), ROM_CONTINUE(0x4000, 0xC000),
    ROM_REGION(0x100000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("thunderj.89.0", 0x00000, 0x100000, 0),
    ROM_REGION(0x100000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("thunderj.8a.0", 0x00000, 0x100000, 0),
    ROM_REGION(0x10000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD("thunderj.8b.0", 0x00000, 0x10000, 0),
    ROM_REGION(0x40000, MEMREGION_SOUND1), ROM_LOAD("thunderj.92.0", 0x00000, 0x40000, 0),
    ROM_LIST_END()};

void thunderj_init() {
    atari_eeprom_default = nullptr;
    // The arguments agree with this driver's layout: the 6502 in CPU slot 2, coins on port 3, and
    // the service switch on port 2 as bit 0x0002. Moving any of these means changing them here
    // too.
    atarijsa_init(2, 3, 2, 0x0002);
    atari_6502_speedup_init(2, 0x4159, 0x4171);
    // 0x4E75 is the 68000's RTS instruction, so a call to 800000 returns at once.
    if (return_word) {
        const uint16_t rts = 0x4E75;
        std::memcpy(return_word, &rts, 2);
    }
    atari_show_sound_warning();
    // Inverts every byte of the two tile regions, which must happen before they are decoded. The
    // alphanumerics in MEMREGION_GFX3 are left as loaded. A region without memory is skipped.
    for (uint32_t region : {MEMREGION_GFX1, MEMREGION_GFX2}) {
        uint8_t* gfx = memory_region_base(region);
        const int32_t size = memory_region_size(region);
        for (int32_t i = 0; gfx && i < size; i++) gfx[i] = uint8_t(~gfx[i]);
    }
    // CPU 1 sees CPU 0's 060000-07FFFF.
    uint8_t* main = memory_region_base(MEMREGION_CPU1);
    uint8_t* extra = memory_region_base(MEMREGION_CPU2);
    // Both regions must reach 0x80000, the end of the copied range 0x60000 + 0x20000. Otherwise
    // the copy is skipped.
    if (main && extra && memory_region_size(MEMREGION_CPU1) >= 0x80000 && memory_region_size(MEMREGION_CPU2) >= 0x80000)
        std::memcpy(extra + 0x60000, main + 0x60000, 0x20000);
}

}  // namespace

MachineDescription machine_thunderj = make_machine();
// The list itself is private to this source file, so this pointer gives other code access to it.
const InputPortTemplate* const thunderj_input_list = input_ports_thunderj;

extern const GameEntry driver_thunderj = {"thunderj", &driver_root, "thunderj", "ThunderJaws", "1990", "Atari Games",
                                          &machine_thunderj, input_ports_thunderj, thunderj_init, rom_thunderj, 0};
