// Cyberball boards.
//
// Two-screen board: CPU 0 and CPU 2 (68000s) share FF0000-FFFFFF, banks
// 1-7 of both CPUs' maps, held in CPU 2's memory; CPU 2 stays in reset until
// CPU 0 writes its release register. The display shows one screen, picked
// by the two screen-select inputs whenever an interrupt state changes.
//
// Tournament Cyberball's protection range (018000-01FFFF): the board reads
// the program ROM at those addresses and drops writes, as the plain ROM rows
// already do; the set is marked broken since the real chip's answers are
// unknown.
#include "drivers/cyberbal.h"

#include "boardlogic/atari_support.h"
#include "boardsound/atarijsa.h"
#include "boardsound/cyberbal.h"
#include "boardvideo/cyberbal.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2151.h"
#include "video/gfxdecode.h"

namespace {

// Sets up two boards that share video, EEPROM and interrupt support: a two-screen one with two
// 68000s and a one-screen one with a single 68000. Changes in the sound and video interrupt states
// end in an update function, which turns them into CPU interrupt levels. Commands and replies pass
// between main and sound CPU through latches whose pending flags are folded into the port reads,
// so each side can poll the other. Each game's init function supplies its EEPROM defaults and
// sound settings, and its machine init function resets the support units and installs the update
// function.
void cyberbal_update_interrupts(int32_t) {
    // The two interrupt sources go to different CPUs on this board: sound to CPU 0, video to CPU
    // 2, each at level 1.
    if (atari_sound_int_state) drive_irq_line(0, 1, LINE_ASSERT);
    else drive_irq_line(0, 7, LINE_CLEAR);
    if (atari_video_int_state) drive_irq_line(2, 1, LINE_ASSERT);
    else drive_irq_line(2, 7, LINE_CLEAR);
    // Port 2 is sampled here and has no row in the CPU maps. Bit 0 wins if both inputs are held,
    // and with neither held the current screen stays.
    const uint32_t select = read_input_port(2);
    if (select & 1) cyberbal_set_screen(0);
    else if (select & 2) cyberbal_set_screen(1);
}

void cyberb2p_update_interrupts(int32_t) {
    // One CPU takes both sources, so they need an order: sound at level 3 hides video at level 1.
    // A video interrupt still pending is raised by the next update, once the sound state has
    // cleared.
    if (atari_sound_int_state) drive_irq_line(0, 3, LINE_ASSERT);
    else if (atari_video_int_state) drive_irq_line(0, 1, LINE_ASSERT);
    else drive_irq_line(0, 7, LINE_CLEAR);
}

uint32_t cyberbal_port0_r(uint32_t) {
    uint32_t v = read_input_port(0) & 0xFFFF;
    // Bit 7 rests at 1 in the input list, so the flip makes it read 0 while the sound CPU has yet
    // to take a command.
    if (atari_main_to_sound_ready) v ^= 0x80;
    return v;
}

// Neither address nor data matters: a write in 0xFD6000-0xFD7FFF lets CPU 2 run, ending the reset
// that cyberbal_machine_init asserted.
void cyberbal_cpu2_release_w(uint32_t, uint32_t) { drive_reset_line(2, LINE_CLEAR); }

uint32_t cyberbal_sound_6502_stat_r(uint32_t) {
    // At rest port 3 gives 0x4F. Bit 7 turns to 1 when the service switch, active low in bit 15 of
    // port 0, is on; bit 6 drops to 0 while a command waits; bit 5 rises to 1 while a reply is
    // unread. Service on with a command waiting therefore reads 0x8F.
    uint32_t v = read_input_port(3) & 0xFF;
    if (!(read_input_port(0) & 0x8000)) v ^= 0x80;
    if (atari_main_to_sound_ready) v ^= 0x40;
    if (atari_sound_to_main_ready) v ^= 0x20;
    return v;
}

void cyberbal_sound_bank_select_w(uint32_t, uint32_t data) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU2);
    if (!rom || memory_region_size(MEMREGION_CPU2) < 0x14000) return;
    // The top two data bits choose one of four 4 KB banks for the window at 0x3000: 0xC0 gives
    // bank 3, at 0x13000. The size check above makes sure the last bank lies inside the region.
    set_memory_bank(8, rom + 0x10000 + ((data & 0xFF) >> 6) * 0x1000);
}

uint32_t cyberb2p_port2_r(uint32_t) {
    uint32_t v = read_input_port(2) & 0xFFFF;
    // Bit 13 rests at 1 and reads 0 while a command is waiting, the same sense as bit 7 in
    // cyberbal_port0_r.
    if (atari_main_to_sound_ready) v ^= 0x2000;
    return v;
}

uint32_t cyberb2p_sound_status_r(uint32_t) { return atari_main_to_sound_ready ? 0 : 0xFFFF; }

// Resets the support units one by one, and along the way installs the interrupt update function
// and a scanline callback with a step of 8. The sound bank is set explicitly so that the 0x3000
// window points at ROM before the 6502 reads it.
void cyberbal_machine_init() {
    atari_eeprom_reset();
    atari_interrupt_reset(cyberbal_update_interrupts);
    atari_scanline_timer_reset(cyberbal_scanline_update, 8);
    atari_sound_io_reset(1);
    cyberbal_sound_bank_select_w(0, 0);
    cyberbal_sound_68k_reset();
    // CPU 2 is held here so that CPU 0 can prepare the shared memory first and then release it.
    drive_reset_line(2, LINE_ASSERT);
    cyberbal_set_screen(0);
}

// atarijsa_reset stands in for the separate sound steps of the other board, and there is no second
// 68000 to hold. Screen 0 stays selected, as cyberb2p_update_interrupts does not look at select
// inputs.
void cyberb2p_machine_init() {
    atari_eeprom_reset();
    atari_interrupt_reset(cyberb2p_update_interrupts);
    atari_scanline_timer_reset(cyberbal_scanline_update, 8);
    atarijsa_reset();
    cyberbal_set_screen(0);
}

// ---------------------------------------------------------------------------
// Two-screen board.

const ReadRange main_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0xFC0000, 0xFC03FF, atari_eeprom_r},
    {0xFC8000, 0xFCFFFF, atari_sound_upper_r},
    {0xFE0000, 0xFE0FFF, cyberbal_port0_r},
    {0xFE1000, 0xFE1FFF, read_input_port_1_r},
    {0xFE8000, 0xFE8FFF, cyberbal_screen1_palette_r},
    {0xFEC000, 0xFECFFF, cyberbal_screen0_palette_r},
    {0xFF0000, 0xFF1FFF, MAP_BANK1},
    {0xFF2000, 0xFF3FFF, MAP_BANK2},
    {0xFF4000, 0xFF5FFF, MAP_BANK3},
    {0xFF6000, 0xFF7FFF, MAP_BANK4},
    {0xFF8000, 0xFF9FFF, MAP_BANK5},
    {0xFFA000, 0xFFBFFF, MAP_BANK6},
    {0xFFC000, 0xFFFFFF, MAP_BANK7},
    {},
};

// Playfield writes go through handlers even though the same addresses are read as plain banks. CPU
// 0 can read 0xFFA000-0xFFBFFF, but its writes there are dropped; that block is written by CPU 2.
// The palette and EEPROM pointers are attached in this table.
const WriteRange main_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0xFC0000, 0xFC03FF, atari_eeprom_w, &atari_eeprom, &atari_eeprom_size},
    {0xFD0000, 0xFD1FFF, atari_eeprom_enable_w},
    {0xFD2000, 0xFD3FFF, atari_sound_reset_w},
    {0xFD4000, 0xFD5FFF, watchdog_kick_w},
    {0xFD6000, 0xFD7FFF, cyberbal_cpu2_release_w},
    {0xFD8000, 0xFD9FFF, atari_sound_upper_w},
    {0xFE8000, 0xFE8FFF, cyberbal_screen1_palette_w, &cyberbal_screen1_palette},
    {0xFEC000, 0xFECFFF, cyberbal_screen0_palette_w, &cyberbal_screen0_palette},
    {0xFF0000, 0xFF1FFF, cyberbal_screen1_pfram_w},
    {0xFF2000, 0xFF3FFF, MAP_BANK2},
    {0xFF4000, 0xFF5FFF, cyberbal_screen0_pfram_w},
    {0xFF6000, 0xFF7FFF, MAP_BANK4},
    {0xFF8000, 0xFF9FFF, MAP_BANK5},
    {0xFFA000, 0xFFBFFF, MAP_NOP},
    {0xFFC000, 0xFFFFFF, MAP_BANK7},
    {},
};

// CPU 2 sees the same controls, palettes and shared banks as CPU 0, but has no rows for the EEPROM
// or the sound latch, so those remain the business of CPU 0.
const ReadRange extra_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0xFE0000, 0xFE0FFF, cyberbal_port0_r},
    {0xFE1000, 0xFE1FFF, read_input_port_1_r},
    {0xFE8000, 0xFE8FFF, cyberbal_screen1_palette_r},
    {0xFEC000, 0xFECFFF, cyberbal_screen0_palette_r},
    {0xFF0000, 0xFF1FFF, MAP_BANK1},
    {0xFF2000, 0xFF3FFF, MAP_BANK2},
    {0xFF4000, 0xFF5FFF, MAP_BANK3},
    {0xFF6000, 0xFF7FFF, MAP_BANK4},
    {0xFF8000, 0xFF9FFF, MAP_BANK5},
    {0xFFA000, 0xFFBFFF, MAP_BANK6},
    {0xFFC000, 0xFFFFFF, MAP_BANK7},
    {},
};

// This mirrors the split in main_writemem: CPU 2 writes 0xFFA000-0xFFBFFF, while its writes to
// 0xFFC000-0xFFFFFF, CPU 0's block, are dropped. The playfield pointers are attached here because
// the shared RAM is held in this CPU's memory. A write in 0xFC0000-0xFDFFFF acknowledges the video
// interrupt.
const WriteRange extra_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0xFC0000, 0xFDFFFF, atari_video_int_ack_w},
    {0xFE8000, 0xFE8FFF, cyberbal_screen1_palette_w},
    {0xFEC000, 0xFECFFF, cyberbal_screen0_palette_w},
    {0xFF0000, 0xFF1FFF, cyberbal_screen1_pfram_w, &cyberbal_screen1_pf},
    {0xFF2000, 0xFF3FFF, MAP_BANK2},
    {0xFF4000, 0xFF5FFF, cyberbal_screen0_pfram_w, &cyberbal_screen0_pf},
    {0xFF6000, 0xFF7FFF, MAP_BANK4},
    {0xFF8000, 0xFF9FFF, MAP_BANK5},
    {0xFFA000, 0xFFBFFF, MAP_BANK6},
    {0xFFC000, 0xFFFFFF, MAP_NOP},
    {},
};

// The 6502 sits between two neighbours: 0x2C00 and 0x2C02 deal with the main CPU's latch and
// flags, 0x2C04 and 0x2C06 with the sound 68000.
const ReadRange sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x2000, 0x2001, YM2151_status_0_r},
    {0x2802, 0x2803, atari_6502_irq_ack_r},
    {0x2C00, 0x2C01, atari_6502_sound_r},
    {0x2C02, 0x2C03, cyberbal_sound_6502_stat_r},
    {0x2C04, 0x2C05, cyberbal_sound_68k_6502_r},
    {0x2C06, 0x2C07, cyberbal_sound_68k_stat_r},
    {0x3000, 0x3FFF, MAP_BANK8},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// Writes from 0x3000 up are dropped, including those in the banked window; the bank changes
// through 0x2806.
const WriteRange sound_writemem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x2000, 0x2000, YM2151_register_port_0_w},
    {0x2001, 0x2001, YM2151_data_port_0_w},
    {0x2800, 0x2801, cyberbal_sound_68k_w},
    {0x2802, 0x2803, atari_6502_irq_ack_w},
    {0x2804, 0x2805, atari_6502_sound_w},
    {0x2806, 0x2807, cyberbal_sound_bank_select_w},
    {0x3000, 0xFFFF, MAP_ROM},
    {},
};

// ---------------------------------------------------------------------------
// One-screen board.

const ReadRange b2p_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0xFC0000, 0xFC0003, read_input_port_0_r},
    {0xFC2000, 0xFC2003, read_input_port_1_r},
    {0xFC4000, 0xFC4003, cyberb2p_port2_r},
    {0xFC6000, 0xFC6003, atari_sound_upper_r},
    {0xFC8000, 0xFC8FFF, atari_eeprom_r},
    {0xFCA000, 0xFCAFFF, MAP_BANK1},
    {0xFE0000, 0xFE0003, cyberb2p_sound_status_r},
    {0xFF0000, 0xFF1FFF, MAP_BANK2},
    {0xFF2000, 0xFF2FFF, MAP_BANK3},
    {0xFF3000, 0xFF3FFF, MAP_BANK4},
    {0xFF4000, 0xFFFFFF, MAP_BANK5},
    {},
};

// The one-screen board has one playfield and one palette, so just the screen 0 playfield handler
// appears. The single 68000 acknowledges its own video interrupt at 0xFD6000.
const WriteRange b2p_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0xFC8000, 0xFC8FFF, atari_eeprom_w, &atari_eeprom, &atari_eeprom_size},
    {0xFCA000, 0xFCAFFF, atari_rgb666_palette_w, &atari_paletteram},
    {0xFD0000, 0xFD0003, atari_eeprom_enable_w},
    {0xFD2000, 0xFD2003, atari_sound_reset_w},
    {0xFD4000, 0xFD4003, watchdog_kick_w},
    {0xFD6000, 0xFD6003, atari_video_int_ack_w},
    {0xFD8000, 0xFD8003, atari_sound_upper_w},
    {0xFF0000, 0xFF1FFF, cyberbal_screen0_pfram_w, &cyberbal_screen0_pf},
    {0xFF2000, 0xFF2FFF, MAP_BANK3},
    {0xFF3000, 0xFF3FFF, MAP_BANK4},
    {0xFF4000, 0xFFFFFF, MAP_BANK5},
    {},
};

// ---------------------------------------------------------------------------
// Graphics: 16x8 tiles, every ROM nibble doubled across two pixels.

// Rows of two 16-bit halves: second half nibbles 0-1, first half 0-1,
// second 2-3, first 2-3.
constexpr GraphicsLayout make_halves_layout(uint32_t total, uint32_t half_bits) {
    GraphicsLayout l;
    l.width = 16;
    l.height = 8;
    l.total = total;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    const uint32_t nibbles[8] = {half_bits, half_bits + 4, 0, 4, half_bits + 8, half_bits + 12, 8, 12};
    // Each nibble serves two neighbouring pixels, which stretches 8 stored pixels to 16. In
    // pf_layout pixels 0 and 1 come from the start of the second half, and pixels 4 and 5 from bit
    // 0 of the first.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[2 * i] = l.xoffset[2 * i + 1] = nibbles[i];
    for (uint32_t y = 0; y < 8; y++) l.yoffset[y] = y * 16;
    // A tile takes 16 bytes in each half. For the playfield 8192 tiles fill 0x20000 bytes per
    // half, for the alpha tiles 4096 fill 0x10000, which is why those numbers are passed as
    // half_bits.
    l.charincrement = 128;
    return l;
}

// Rows of one 32-bit word, eight nibbles.
constexpr GraphicsLayout make_word_layout(uint32_t total) {
    GraphicsLayout l;
    l.width = 16;
    l.height = 8;
    l.total = total;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[2 * i] = l.xoffset[2 * i + 1] = 4 * i;
    for (uint32_t y = 0; y < 8; y++) l.yoffset[y] = y * 32;
    // A tile is 32 bytes in one piece, so 8192 tiles need 0x40000 bytes and 4096 need 0x20000.
    // These are the same region sizes as on the two-screen board, which lets CB_COMMON serve both.
    l.charincrement = 256;
    return l;
}

// Objects: four quarters; a row takes two nibbles from quarters 3, 2, 1, 0,
// then the next two from each.
constexpr GraphicsLayout make_object_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 8;
    l.total = 20480;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // One quarter of the object ROM, in bits. 20480 objects of 16 bytes per quarter make 0x50000
    // bytes, the size of each of the four files.
    constexpr uint32_t Q = 0x50000 * 8;
    // Unlike the tile layouts, nothing is doubled: the 16 pixels have 16 separate nibbles. Pixel 0
    // lies at 3 * Q, pixel 2 at 2 * Q, pixel 8 at 3 * Q + 8 and pixel 15 at 8 + 4 = 12 in quarter
    // 0.
    for (uint32_t pair = 0; pair < 2; pair++)
        for (uint32_t q = 0; q < 4; q++)
            for (uint32_t n = 0; n < 2; n++) l.xoffset[pair * 8 + q * 2 + n] = (3 - q) * Q + pair * 8 + n * 4;
    for (uint32_t y = 0; y < 8; y++) l.yoffset[y] = y * 16;
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout pf_layout = make_halves_layout(8192, 0x20000 * 8);
constexpr GraphicsLayout alpha_layout = make_halves_layout(4096, 0x10000 * 8);
constexpr GraphicsLayout pf_layout_b2p = make_word_layout(8192);
constexpr GraphicsLayout alpha_layout_b2p = make_word_layout(4096);
constexpr GraphicsLayout mo_layout = make_object_layout();

// With 16 pens per code, objects use colours 1536-1791 and alpha tiles 1920-2047. The playfield's
// 128 codes span the whole 2048-colour palette, so they overlap the other two ranges.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX2), 0, &pf_layout, 0, 128},
    {int(MEMREGION_GFX1), 0, &mo_layout, 1536, 16},
    {int(MEMREGION_GFX3), 0, &alpha_layout, 1920, 8},
    {},
};
const GraphicsDecodeEntry gfxdecodeinfo_b2p[] = {
    {int(MEMREGION_GFX2), 0, &pf_layout_b2p, 0, 128},
    {int(MEMREGION_GFX1), 0, &mo_layout, 1536, 16},
    {int(MEMREGION_GFX3), 0, &alpha_layout_b2p, 1920, 8},
    {},
};

// Packs two output levels into one word, the first in the low 16 bits: 30 and 30 give 0x001E001E.
// Pan bits sit above the level, at bit 8 of each half.
constexpr int32_t pair_levels(int32_t left, int32_t right) { return left | (right << 16); }
const YM2151Config ym2151_interface = {
    1, 3579545, {pair_levels(30 | (MIXER_PAN_LEFT << 8), 30 | (MIXER_PAN_RIGHT << 8))}, {atari_ym2151_irq_gen}, {}};
const YM2151Config ym2151_b2p = {1, 3579545, {pair_levels(30, 30)}, {atari_ym2151_irq_gen}, {}};
const OKIM6295Config okim6295_b2p = {1, {9039}, {int32_t(MEMREGION_SOUND1)}, {75}};

// Fills in what the boards have in common. The two make functions add the CPUs, maps, sound,
// graphics list and slice count, so a change here reaches both machines.
void common_machine(MachineDescription& m) {
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.screen_width = 672;
    m.screen_height = 240;
    m.visible_area = {0, 671, 0, 239};
    m.total_colors = 2048;
    m.color_table_len = 2048;
    m.video_attributes = VIDEO_MODIFIES_PALETTE | VIDEO_WIDE_UI_FONT;
    m.vh_start = cyberbal_video_start;
    m.vh_stop = cyberbal_video_stop;
    m.vh_update = cyberbal_video_update;
    m.nvram_handler = atari_nvram_handler;
}

MachineDescription make_machine() {
    MachineDescription m;
    // CPU 0 has no frame interrupt of its own here; the video interrupt generator is attached to
    // CPU 2, matching cyberbal_update_interrupts.
    m.cpu[0] = CpuSlot{CPU_M68000, 7159090, main_readmem, main_writemem, nullptr, nullptr,
                       interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, ATARIJSA_CPU_CLOCK, sound_readmem, sound_writemem, nullptr,
                       nullptr, nullptr, 0, atari_6502_irq_gen, ATARIJSA_IRQ_PERIOD_NS, nullptr};
    m.cpu[2] = CpuSlot{CPU_M68000, 7159090, extra_readmem, extra_writemem, nullptr, nullptr,
                       atari_video_int_gen, 1, nullptr, 0, nullptr};
    common_machine(m);
    // The two 68000s talk through shared RAM, so the frame is cut into 10 turns of about 11,900
    // cycles each. With a single slice one CPU would run a whole frame before the other saw its
    // writes.
    m.cpu_slices_per_frame = 10;
    m.init_machine = cyberbal_machine_init;
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_CUSTOM, &cyberbal_sound_68k_interface};
    return m;
}

MachineDescription make_b2p_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 7159090, b2p_readmem, b2p_writemem, nullptr, nullptr,
                       atari_video_int_gen, 1, nullptr, 0, nullptr};
    // This board takes the 6502 maps from the shared sound board code instead of sound_readmem and
    // sound_writemem, which belong to the two-screen board.
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, ATARIJSA_CPU_CLOCK, atarijsa_readmem_adpcm,
                       atarijsa_writemem_adpcm, nullptr, nullptr, nullptr, 0, atari_6502_irq_gen,
                       ATARIJSA_IRQ_PERIOD_NS, nullptr};
    common_machine(m);
    m.cpu_slices_per_frame = 1;
    m.init_machine = cyberb2p_machine_init;
    m.gfxdecodeinfo = gfxdecodeinfo_b2p;
    m.sound[0] = SoundSlot{SOUND_YM2151, &ym2151_b2p};
    m.sound[1] = SoundSlot{SOUND_OKIM6295, &okim6295_b2p};
    return m;
}

using namespace port_templates;
constexpr uint32_t P1 = 0, P2 = IPF_PLAYER2, P3 = IPF_PLAYER3, P4 = IPF_PLAYER4;

// A player takes six bits, and shift is 0 or 8, so two players fit in a 16-bit port. Right comes
// before left, in bits 2 and 3.
#define CYBERBAL_PLAYER(player, shift)                                                                        \
    bit(0x01 << (shift), 0x01 << (shift), IPT_JOYSTICK_UP | (player)),                                        \
        bit(0x02 << (shift), 0x02 << (shift), IPT_JOYSTICK_DOWN | (player)),                                  \
        bit(0x04 << (shift), 0x04 << (shift), IPT_JOYSTICK_RIGHT | (player)),                                 \
        bit(0x08 << (shift), 0x08 << (shift), IPT_JOYSTICK_LEFT | (player)),                                  \
        bit(0x10 << (shift), 0x10 << (shift), IPT_UNUSED),                                                    \
        bit(0x20 << (shift), 0x20 << (shift), IPT_BUTTON1 | (player))
#define CYBERBAL_SERVICE(mask)                                                                                \
    label(mask, mask, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(mask, "Off"), choice(0, "On")

// Bit positions are relied on by code: bit 15 of port 0 is tested in cyberbal_sound_6502_stat_r,
// and port 2 holds the screen inputs for cyberbal_update_interrupts. Port 3 is the base of the
// 6502 status byte, so its defaults set the polarity of the flags mixed into it.
const InputPortTemplate input_ports_cyberbal[] = {
    PORT_START, CYBERBAL_PLAYER(P4, 0), bit(0x00C0, 0x00C0, IPT_UNUSED), CYBERBAL_PLAYER(P3, 8),
    bit(0x4000, 0x4000, IPT_UNUSED), CYBERBAL_SERVICE(0x8000),
    PORT_START, CYBERBAL_PLAYER(P2, 0), bit(0x00C0, 0x00C0, IPT_UNUSED), CYBERBAL_PLAYER(P1, 8),
    bit(0x4000, 0x4000, IPT_UNUSED), bit(0x8000, 0x8000, IPT_VBLANK),
    PORT_START, bit(0x0001, 0x0000, IPT_BUTTON2, "Select Left Screen"), keys(KEYCODE_9),
    bit(0x0002, 0x0000, IPT_BUTTON2, "Select Right Screen"), keys(KEYCODE_0), bit(0xFFFC, 0xFFFC, IPT_UNUSED),
    PORT_START, bit(0x01, 0x01, IPT_COIN2), bit(0x02, 0x02, IPT_COIN1), bit(0x04, 0x04, IPT_COIN4),
    bit(0x08, 0x08, IPT_COIN3), bit(0x30, 0x00, IPT_UNUSED), bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x00, IPT_UNUSED),
    LIST_END};

// Vertical blank and service sit in port 2 on this board, and vertical blank rests at 0 instead of
// 1. Bit 13 has to stay at 1 because cyberb2p_port2_r flips it.
const InputPortTemplate input_ports_cyberb2p[] = {
    PORT_START, CYBERBAL_PLAYER(P1, 0), bit(0xFFC0, 0xFFC0, IPT_UNUSED),
    PORT_START, CYBERBAL_PLAYER(P2, 0), bit(0xFFC0, 0xFFC0, IPT_UNUSED),
    PORT_START, bit(0x3FFF, 0x3FFF, IPT_UNUSED), bit(0x4000, 0x0000, IPT_VBLANK), CYBERBAL_SERVICE(0x8000),
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),
    bit(0x38, 0x00, IPT_UNUSED), bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x00, IPT_UNUSED),
    LIST_END};

#undef CYBERBAL_PLAYER
#undef CYBERBAL_SERVICE

// ROM lists: files named by region, no known CRC.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// Two 0x10000-byte files are interleaved into 0x20000 bytes. The first file gives the even
// addresses, which are the high bytes of the big-endian 68000's words, and the second the odd
// ones.
#define CB_PAIR(game, n, m, at)                                                                               \
    ROM_LOAD(game "." #n, (at), 0x10000 | ALT, 0), ROM_LOAD(game "." #m, (at) + 1, 0x10000 | ALT, 0)
// The first 0x4000 bytes of the sound file go to 0x10000 as the four switchable banks; the
// remaining 0xC000 follow at 0x4000, the fixed ROM of the 6502's map.
#define CB_COMMON(game)                                                                                       \
    ROM_REGION(0x14000, MEMREGION_CPU2), ROM_LOAD(game ".82.0", 0x10000, 0x4000, 0), ROM_CONTINUE(0x4000, 0xC000), \
        ROM_REGION(0x140000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(game ".89.0", 0x00000, 0x50000, 0),  \
        ROM_LOAD(game ".89.1", 0x50000, 0x50000, 0), ROM_LOAD(game ".89.2", 0xA0000, 0x50000, 0),               \
        ROM_LOAD(game ".89.3", 0xF0000, 0x50000, 0),                                                          \
        ROM_REGION(0x40000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(game ".8a.0", 0x00000, 0x40000, 0),  \
        ROM_REGION(0x20000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD(game ".8b.0", 0x00000, 0x20000, 0)
// MEMREGION_CPU3 is the program of cpu[2], as region numbers start at 1. MEMREGION_CPU4 has no
// slot in make_machine.
#define CB_TWO_SCREEN_TAIL(game)                                                                              \
    ROM_REGION(0x40000, MEMREGION_CPU3), CB_PAIR(game, 83.0, 83.1, 0x00000), CB_PAIR(game, 83.2, 83.3, 0x20000), \
        ROM_REGION(0x40000, MEMREGION_CPU4), CB_PAIR(game, 84.0, 84.1, 0x00000),                              \
        CB_PAIR(game, 84.2, 84.3, 0x20000), CB_COMMON(game), ROM_LIST_END()

// One pair fills the lower 0x20000 bytes of the program region; the tournament set adds a second
// pair for the upper half.
const RomModule rom_cyberbal[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1), CB_PAIR("cyberbal", 81.0, 81.1, 0x00000), CB_TWO_SCREEN_TAIL("cyberbal")};
const RomModule rom_cyberbt[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1), CB_PAIR("cyberbt", 81.0, 81.1, 0x00000),
    CB_PAIR("cyberbt", 81.2, 81.3, 0x20000), CB_TWO_SCREEN_TAIL("cyberbt")};
const RomModule rom_cyberb2p[] = {
    ROM_REGION(0x80000, MEMREGION_CPU1), CB_PAIR("cyberb2p", 81.0, 81.1, 0x00000),
    CB_PAIR("cyberb2p", 81.2, 81.3, 0x20000), CB_PAIR("cyberb2p", 81.4, 81.5, 0x40000),
    CB_PAIR("cyberb2p", 81.6, 81.7, 0x60000), CB_COMMON("cyberb2p"),
    ROM_REGION(0x40000, MEMREGION_SOUND1), ROM_LOAD("cyberb2p.92.0", 0x00000, 0x40000, 0), ROM_LIST_END()};

#undef CB_PAIR
#undef CB_COMMON
#undef CB_TWO_SCREEN_TAIL

// The factory EEPROM image: 16-bit cells, runs of (count << 8 | value).
#define CB_ZEROS_AFTER_FF 0x01FF, 0x0E00
// The high byte is the run length: 0x01FF, 0x0E00 stands for one cell of 0xFF and fourteen of
// 0x00, and 0xB5FF for 181 cells of 0xFF. The leading 0x0001 and the closing 0x0000 have a zero
// count, so they add no cells as runs.
const uint16_t default_eeprom[] = {
    0x0001,
    0x01FF, 0x0F00, 0x011A, 0x014A, 0x0100, 0x01A1, 0x0200, 0x010E, 0x01AF, 0x0300, 0x01FF, 0x0114, 0x0144,
    0x01FF, 0x0F00, 0x011A, 0x014A, 0x0100, 0x01A1, 0x0200, 0x010E, 0x01AF, 0x0300, 0x01FF, 0x0114, 0x0144,
    CB_ZEROS_AFTER_FF, CB_ZEROS_AFTER_FF, CB_ZEROS_AFTER_FF, CB_ZEROS_AFTER_FF, CB_ZEROS_AFTER_FF, CB_ZEROS_AFTER_FF,
    CB_ZEROS_AFTER_FF,
    0x01A8, 0x0131, 0x010B, 0x0100, 0x014C, 0x0A00,
    CB_ZEROS_AFTER_FF, CB_ZEROS_AFTER_FF, CB_ZEROS_AFTER_FF,
    0xB5FF, 0x0E00,
    CB_ZEROS_AFTER_FF, CB_ZEROS_AFTER_FF, CB_ZEROS_AFTER_FF, CB_ZEROS_AFTER_FF, CB_ZEROS_AFTER_FF, CB_ZEROS_AFTER_FF,
    0x0000};
#undef CB_ZEROS_AFTER_FF

void cyberbal_init() {
    atari_eeprom_default = default_eeprom;
    atari_show_sound_warning();
    // Both addresses lie in the 6502's fixed ROM and depend on the sound program, so a set with
    // different sound code needs its own pair, as cyberb2p_init has.
    atari_6502_speedup_init(1, 0x4191, 0x41A9);
}

void cyberb2p_init() {
    atari_eeprom_default = default_eeprom;
    // The arguments agree with the tables here: CPU 1 is the 6502, port 3 holds the coins, and
    // port 2 has the service switch under mask 0x8000. Moving those inputs means changing this
    // call as well.
    atarijsa_init(1, 3, 2, 0x8000);
    atari_show_sound_warning();
    atari_6502_speedup_init(1, 0x4159, 0x4171);
}

}  // namespace

// The make functions here are not constexpr, but the game entries store just the addresses of
// these objects, so they do not depend on when the contents are filled in.
MachineDescription machine_cyberbal = make_machine();
MachineDescription machine_cyberb2p = make_b2p_machine();
// The lists themselves sit in an unnamed namespace; these pointers are the handles by which other
// source files can reach them.
const InputPortTemplate* const cyberbal_input_list = input_ports_cyberbal;
const InputPortTemplate* const cyberb2p_input_list = input_ports_cyberb2p;

extern const GameEntry driver_cyberbal = {"cyberbal", &driver_root, "cyberbal", "Cyberball", "1988", "Atari Games",
                                          &machine_cyberbal, input_ports_cyberbal, cyberbal_init, rom_cyberbal,
                                          GAME_PREFERS_16BIT};
// The tournament set uses the same machine, inputs and init function as its parent, including the
// 6502 addresses in cyberbal_init; its ROM list and the GAME_BROKEN flag set it apart.
extern const GameEntry driver_cyberbt = {"cyberbal", &driver_cyberbal, "cyberbt", "Tournament Cyberball 2072",
                                         "1989", "Atari Games", &machine_cyberbal, input_ports_cyberbal,
                                         cyberbal_init, rom_cyberbt, GAME_PREFERS_16BIT | GAME_BROKEN};
extern const GameEntry driver_cyberb2p = {"cyberbal", &driver_cyberbal, "cyberb2p", "Cyberball 2072 (2 player)",
                                          "1989", "Atari Games", &machine_cyberb2p, input_ports_cyberb2p,
                                          cyberb2p_init, rom_cyberb2p, GAME_PREFERS_16BIT};
