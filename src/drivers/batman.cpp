// Batman board: one 68000 at 14.3 MHz, the video of boardvideo/batman, the
// JSA board with a YM2151 and an OKIM6295 whose four sample banks share one
// upper half, an EEPROM. A latch word holds the sound CPU in reset and picks
// the alphanumerics bank.
//
// No checksums are known for these files; the loader checks names and lengths.
#include "drivers/batman.h"

#include <cstring>
#include <initializer_list>

#include "boardlogic/atari_support.h"
#include "boardsound/atarijsa.h"
#include "boardvideo/batman.h"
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

// Runs a 68000 game whose video, EEPROM and sound board come from shared code, and adds the parts
// special to this board. At start, batman_init prepares the loaded graphics and samples, then each
// machine reset installs the interrupt callback and scanline timer. Writes by the 68000 reach the
// video RAM through the map, while the latch controls the sound CPU and one graphics bank. Sound
// and scanline events meet in batman_update_interrupts, which turns two flags into one interrupt
// level. latch_word points at the latch's storage and is filled in from its row in the write map.
uint8_t* latch_word = nullptr;

// Reads a 16-bit word in the host's byte order; memcpy avoids any alignment demand on the address.
// A null base gives 0xFFFF instead of a crash.
uint16_t load(const uint8_t* p, uint32_t at) {
    uint16_t v = 0xFFFF;
    if (p) std::memcpy(&v, p + at, 2);
    return v;
}

// Clearing bit 0 turns an odd offset into that of its word: 0xFFF reads the word at 0xFFE.
uint32_t palette_r(uint32_t offset) { return offset < 0x1000 ? load(atari_paletteram, offset & ~1u) : 0xFFFF; }

// Puts the sound handshake into input port 2. Bits 4 and 5 rest at 1 in the input list, so
// flipping them makes a pending message read as 0: bit 4 for sound to main, bit 5 for main to
// sound.
uint32_t batman_special_port2_r(uint32_t) {
    uint32_t v = read_input_port(2);
    if (atari_sound_to_main_ready) v ^= 0x10;
    if (atari_main_to_sound_ready) v ^= 0x20;
    return v;
}

}  // namespace

void batman_latch_w(uint32_t, uint32_t data) {
    // Without storage from the write map there is no old value to merge with, so the reset line
    // and the bank stay as they are.
    if (!latch_word) return;
    const uint16_t old = load(latch_word, 0);
    // The upper half of data marks the bits this write must leave alone, as in a byte write. With
    // old 0x3000 and data 0xFF000010, keep is 0xFF00 and the result is 0x3010.
    const uint16_t keep = uint16_t(data >> 16);
    const uint16_t now = uint16_t((old & keep) | (data & ~keep & 0xFFFFu));
    std::memcpy(latch_word, &now, 2);
    // Bit 4 is active low for reset: 0 holds the sound CPU, 1 lets it run. The line is driven on
    // every write, changed or not.
    drive_reset_line(1, (now & 0x10) ? LINE_CLEAR : LINE_ASSERT);
    // Bits 12 to 14 give a bank from 0 to 7, so 0x3010 selects bank 3. The video code is called
    // only when these bits change.
    if ((old ^ now) & 0x7000) batman_set_alpha_bank((now >> 12) & 7);
}

namespace {

// Sound, at level 6, is tested last so that it overrides a scanline interrupt at level 4. When
// sound is acknowledged with a scanline still pending, the next call asserts 4; only with both
// flags clear is the line released.
void batman_update_interrupts(int32_t) {
    int32_t level = 0;
    if (atari_scanline_int_state) level = 4;
    if (atari_sound_int_state) level = 6;
    if (level) drive_irq_line(0, level, LINE_ASSERT);
    else drive_irq_line(0, 7, LINE_CLEAR);
}

// Registers the interrupt callback before the scanline timer and the sound board are reset, so
// that it is in place when either raises a flag.
void batman_machine_init() {
    atari_eeprom_reset();
    atari_video_control_reset();
    atari_interrupt_reset(batman_update_interrupts);
    atari_scanline_timer_reset(batman_scanline_update, 8);
    atarijsa_reset();
}

// The three playfield areas from 0x3F0000 to 0x3F5FFF are read through one bank, although the
// write map gives each its own handler. Input port 3 has no row, as it is handed to the sound
// board in batman_init.
const ReadRange main_readmem[] = {
    {0x000000, 0x0BFFFF, MAP_ROM},
    {0x100000, 0x10FFFF, MAP_BANK1},
    {0x120000, 0x120FFF, atari_eeprom_r},
    {0x260000, 0x260001, read_input_port_0_r},
    {0x260002, 0x260003, read_input_port_1_r},
    {0x260010, 0x260011, batman_special_port2_r},
    {0x260030, 0x260031, atari_sound_r},
    {0x3E0000, 0x3E0FFF, palette_r},
    {0x3EFFC0, 0x3EFFFF, video_control_r},
    {0x3F0000, 0x3F5FFF, MAP_BANK3},
    {0x3F6000, 0x3F7FFF, MAP_BANK4},
    {0x3F8000, 0x3F8FFF, MAP_BANK5},
    {0x3F9000, 0x3FFFFF, MAP_BANK6},
    {},
};

// Playfield writes go through handlers so the video code learns of changes. Motion objects and
// alphanumerics are plain bank writes, and the video code gets only their address and size.
const WriteRange main_writemem[] = {
    {0x000000, 0x0BFFFF, MAP_ROM},
    {0x100000, 0x10FFFF, MAP_BANK1},
    {0x120000, 0x120FFF, atari_eeprom_w, &atari_eeprom, &atari_eeprom_size},
    {0x260040, 0x260041, atari_sound_w},
    {0x260050, 0x260051, batman_latch_w, &latch_word},
    {0x260060, 0x260061, atari_eeprom_enable_w},
    {0x2A0000, 0x2A0001, watchdog_kick_w},
    {0x3E0000, 0x3E0FFF, atari_rgb666_palette_w, &atari_paletteram},
    {0x3EFFC0, 0x3EFFFF, video_control_w},
    {0x3F0000, 0x3F1FFF, batman_pf2ram_w, &batman_pf2_ram, &batman_pf2_ram_size},
    {0x3F2000, 0x3F3FFF, batman_pfram_w, &batman_pf_ram, &batman_pf_ram_size},
    {0x3F4000, 0x3F5FFF, batman_pf_colorram_w, &batman_colorram},
    {0x3F6000, 0x3F7FFF, MAP_BANK4, &batman_mo_ram, &batman_mo_ram_size},
    {0x3F8000, 0x3F8FFF, MAP_BANK5, &batman_alpha_ram, &batman_alpha_ram_size},
    {0x3F9000, 0x3FFFFF, MAP_BANK6},
    {},
};

constexpr GraphicsLayout make_tile_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 32768;
    l.planes = 4;
    l.planeoffset[0] = 0;
    // Plane offsets are in bits: 0x400000 is 0x80000 bytes, a quarter of the 0x200000-byte region.
    // One set of 32768 tiles takes 0x40000 bytes of each quarter, leaving room for a second set.
    l.planeoffset[1] = 0x400000;
    l.planeoffset[2] = 0x800000;
    l.planeoffset[3] = 0xC00000;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i;
        l.yoffset[i] = i * 8;
    }
    l.charincrement = 64;
    return l;
}

constexpr GraphicsLayout make_alpha_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 8192;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    for (uint32_t x = 0; x < 4; x++) {
        // A row is two bytes: pixels 0 to 3 come from the first and 4 to 7 from the second, hence
        // the jump from bit 3 to bit 8. Each byte holds both planes, four bits apart.
        l.xoffset[x] = x;
        l.xoffset[x + 4] = x + 8;
    }
    for (uint32_t y = 0; y < 8; y++) l.yoffset[y] = y * 16;
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout tile_layout = make_tile_layout();
constexpr GraphicsLayout alpha_layout = make_alpha_layout();

// The first tile entry starts 0x40000 bytes in and so takes the second half of every plane, the
// other the first half. Their colours overlap: 64 sets of 16 from 512 reach 1535, and from 256
// reach 1279. The alphanumerics use 0 to 255.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX2), 0x40000, &tile_layout, 512, 64},
    {int(MEMREGION_GFX2), 0, &tile_layout, 256, 64},
    {int(MEMREGION_GFX1), 0, &alpha_layout, 0, 64},
    {},
};

MachineDescription make_machine() {
    MachineDescription m;
    // No interrupt comes from the frame itself; the 68000 is interrupted only through
    // batman_update_interrupts. The sound CPU below has a periodic generator instead.
    m.cpu[0] = CpuSlot{CPU_M68000, 14318180, main_readmem, main_writemem, nullptr, nullptr, interrupt_gen_none, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, ATARIJSA_CPU_CLOCK, atarijsa_readmem_banked_adpcm,
                       atarijsa_writemem_banked_adpcm, nullptr, nullptr, nullptr, 0, atari_6502_irq_gen,
                       ATARIJSA_IRQ_PERIOD_NS, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = batman_machine_init;
    m.screen_width = 336;
    m.screen_height = 240;
    m.visible_area = {0, 335, 0, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    // One colour per palette word: 0x1000 bytes of palette RAM hold 2048 words.
    m.total_colors = 2048;
    m.color_table_len = 2048;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = batman_video_start;
    m.vh_stop = batman_video_stop;
    m.vh_update = batman_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2151, &atarijsa_ym2151_mono};
    m.sound[1] = SoundSlot{SOUND_OKIM6295, &atarijsa_okim6295_mono};
    m.nvram_handler = atari_nvram_handler;
    return m;
}

using namespace port_templates;

// Active low: the default equals the mask, so the bit reads 1 at rest and 0 when pressed.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, mask, type, name);
}

// Start and button 1 share bit 0x0200, so the game sees either as the same press. The order of the
// ports is fixed by their users: 0 and 1 in the read map, 2 in batman_special_port2_r, 3 in
// batman_init.
const InputPortTemplate input_ports_batman[] = {
    PORT_START, lo(0x01FF, IPT_UNUSED), lo(0x0200, IPT_START1), lo(0x0200, IPT_BUTTON1), lo(0x0400, IPT_BUTTON2),
    lo(0x0800, IPT_UNUSED), lo(0x1000, IPT_JOYSTICK_RIGHT), lo(0x2000, IPT_JOYSTICK_LEFT),
    lo(0x4000, IPT_JOYSTICK_DOWN), lo(0x8000, IPT_JOYSTICK_UP),
    PORT_START, lo(0xFFFF, IPT_UNUSED),
    PORT_START, lo(0x003F, IPT_UNUSED), label(0x0040, 0x0040, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2), choice(0x0040, "Off"), choice(0x0000, "On"), bit(0x0080, 0x0080, IPT_VBLANK),
    lo(0xFF00, IPT_UNUSED),
    PORT_START, lo(0x0001, IPT_COIN2), lo(0x0002, IPT_COIN1), lo(0x0004, IPT_TILT), lo(0x0008, IPT_SERVICE),
    bit(0x00F0, 0x0000, IPT_UNUSED), lo(0xFF00, IPT_UNUSED),
    LIST_END};

const uint16_t default_eeprom[] = {
    0x0001,
    0x01F1, 0x0154, 0x01C5, 0x0100, 0x0113, 0x0300, 0x0173, 0x0700, 0x0154, 0x0200, 0x0107, 0x0100, 0x0120, 0x0300,
    0x0165, 0x0125, 0x0100, 0x0149, 0x019D, 0x016C, 0x018B,
    0x01F1, 0x0154, 0x01C5, 0x0100, 0x0113, 0x0300, 0x0173, 0x0700, 0x0154, 0x0200, 0x0107, 0x0100, 0x0120, 0x0300,
    0x0165, 0x0125, 0x0100, 0x0149, 0x019D, 0x016C, 0x018B,
    0x6800, 0x0134, 0x0113, 0x0148, 0x0100, 0x019A, 0x0105, 0x01DC, 0x01A2, 0x013A, 0x0139, 0x0100, 0x0105, 0x01AB,
    0x016A, 0x0149, 0x0100, 0x01ED, 0x0105, 0x0185, 0x01B2, 0x0134, 0x0100, 0x0105, 0x0160, 0x01AA, 0x0149, 0x0100,
    0x0105, 0x012A, 0x0152, 0x0110, 0x0100, 0x0168, 0x0105, 0x0113, 0x012E, 0x0150, 0x0218, 0x01D0, 0x0100, 0x01D0,
    0x0300, 0x01D0, 0x0600, 0x01D0, 0x02C8,
    0x0000};

// Combined with the length to load a file into every other byte; a pair at 0x00000 and 0x00001
// makes up the 68000's 16-bit words.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// The sound program's first 0x4000 bytes go to 0x10000, beyond the 6502's 64 KB, and the remaining
// 0xC000 fill 0x4000 to 0xFFFF. The sample files load only into the upper half of their region,
// since build_sample_banks fills the rest.
const RomModule rom_batman[] = {
    ROM_REGION(0xC0000, MEMREGION_CPU1),
    ROM_LOAD("batman.81.0", 0x00000, 0x20000 | ALT, 0), ROM_LOAD("batman.81.1", 0x00001, 0x20000 | ALT, 0),
    ROM_LOAD("batman.81.2", 0x40000, 0x20000 | ALT, 0), ROM_LOAD("batman.81.3", 0x40001, 0x20000 | ALT, 0),
    ROM_LOAD("batman.81.4", 0x80000, 0x20000 | ALT, 0), ROM_LOAD("batman.81.5", 0x80001, 0x20000 | ALT, 0),
    ROM_REGION(0x14000, MEMREGION_CPU2), ROM_LOAD("batman.82.0", 0x10000, 0x4000, 0), ROM_CONTINUE(0x4000, 0xC000),
    ROM_REGION(0x20000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("batman.89.0", 0x00000, 0x20000, 0),
    ROM_REGION(0x200000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("batman.8a.0", 0x000000, 0x200000, 0),
    ROM_REGION(0x100000, MEMREGION_SOUND1), ROM_LOAD("batman.92.0", 0x80000, 0x20000, 0),
    ROM_LOAD("batman.92.1", 0xA0000, 0x20000, 0), ROM_LOAD("batman.92.2", 0xC0000, 0x20000, 0),
    ROM_LOAD("batman.92.3", 0xE0000, 0x20000, 0), ROM_LIST_END()};

// Four 256 KB banks, each a 128 KB lower half and the common upper half.
void build_sample_banks() {
    uint8_t* base = memory_region_base(MEMREGION_SOUND1);
    if (!base || memory_region_size(MEMREGION_SOUND1) < 0x100000) return;
    // The order of these copies matters, because sources are later overwritten. The file at
    // 0x80000 must reach banks 0 and 1 before the one at 0xA0000 replaces it, and 0xA0000 must be
    // read before it receives the common half.
    std::memcpy(base + 0x00000, base + 0x80000, 0x20000);
    std::memcpy(base + 0x40000, base + 0x80000, 0x20000);
    std::memcpy(base + 0x80000, base + 0xA0000, 0x20000);
    // Bank 3 needs no copy: its own half and the common one were loaded in place at 0xC0000 and
    // 0xE0000.
    for (uint32_t upper : {0x20000u, 0x60000u, 0xA0000u}) std::memcpy(base + upper, base + 0xE0000, 0x20000);
}

void batman_init() {
    atari_eeprom_default = default_eeprom;
    // Sound CPU 1, coin inputs on port 3, and the service switch as bit 0x0040 of port 2; these
    // must agree with the input list.
    atarijsa_init(1, 3, 2, 0x0040);
    atari_6502_speedup_init(1, 0x4163, 0x417B);
    atari_show_sound_warning();
    uint8_t* gfx = memory_region_base(MEMREGION_GFX2);
    const int32_t size = memory_region_size(MEMREGION_GFX2);
    // Inverts every byte of the tile data, so it must run exactly once, before decoding. The null
    // test in the loop condition skips a missing region.
    for (int32_t i = 0; gfx && i < size; i++) gfx[i] = uint8_t(~gfx[i]);
    build_sample_banks();
}

}  // namespace

MachineDescription machine_batman = make_machine();
// The list is in the unnamed namespace, where other files cannot name it; this pointer gives them
// access.
const InputPortTemplate* const batman_input_list = input_ports_batman;

extern const GameEntry driver_batman = {"batman", &driver_root, "batman", "Batman", "1991", "Atari Games",
                                        &machine_batman, input_ports_batman, batman_init, rom_batman, 0};
