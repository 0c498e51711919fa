// The Donkey Kong board family. A Z80 main board with a character layer, 96
// sprites and a PROM palette; an I8035 sound board playing tunes from its own
// ROM through a DAC with a decay envelope, plus sampled effects; Donkey Kong
// 3 with two N2A03 sound CPUs instead; and two conversions that run a
// Signetics 2650 as main CPU on the same video and sound boards.
#include "drivers/dkong.h"

#include "boardsound/dkong.h"
#include "boardvideo/dkong.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "cpu/i8039/i8039.h"
#include "drivers/scramble.h"
#include "soundchips/n2a03snd.h"
#include "cpu/s2650/s2650.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// ---------------------------------------------------------------------------
// Board handlers

namespace {

// Builds the machines of the board family from one base: make_dkong fills in a Z80 board, and
// make_radarscp, make_dkong3 and make_conversion replace the parts that differ. Each machine
// combines address maps, port maps and graphics layouts, and the ROM lists have to load files at
// the offsets those maps and layouts expect. The conversions also need some state: data_port keeps
// the last byte written to the 2650 data port for hunchbkd_loopback_r, and the CPU's sense line is
// lowered by the frame callback and raised by a memory read. The game entries at the end join
// machine, ports and ROMs.
uint8_t data_port = 0;

}  // namespace

// Bit 0 releases both sound CPUs from reset when set and holds them there when clear; the other
// bits are ignored. For example 0x01 lets CPUs 1 and 2 run, while 0xFE stops them. The two lines
// move together, so neither CPU can be restarted alone.
void dkong3_audio_reset_w(uint32_t, uint32_t data) {
    const int32_t state = (data & 1) ? LINE_CLEAR : LINE_ASSERT;
    drive_reset_line(1, state);
    drive_reset_line(2, state);
}

// The read matters for its side effect: it raises the 2650 sense line, and the returned 0 carries
// no information. It undoes what herbiedk_vblank_sense does at each frame callback. It is mapped
// at 0x1507 for both conversions, because they share hunchbkd_readmem.
uint32_t dkong_sense_set_r(uint32_t) {
    s2650_drive_sense_line(1);
    return 0;
}

// Requests an interrupt by returning its code, 3, and leaves the sense line alone;
// herbiedk_vblank_sense works the other way round.
int32_t hunchbkd_vblank_irq() { return 3; }

// Signals the frame through the sense line instead of an interrupt. It pulls the line to 0 and
// returns the CPU type's own no_int_code, so that the core raises nothing. The line then stays low
// until a read of 0x1507 calls dkong_sense_set_r.
int32_t herbiedk_vblank_sense() {
    s2650_drive_sense_line(0);
    return cpu_type_table[CPU_S2650]->no_int_code;
}

// Keeps the low 8 bits, so 0x1FF would be stored as 0xFF. Both conversions write here, but
// hunchbkd alone has a read port that returns the byte.
void hunchbkd_data_port_w(uint32_t, uint32_t data) { data_port = static_cast<uint8_t>(data); }
uint32_t hunchbkd_loopback_r(uint32_t) { return data_port; }

// Lets callers outside the CPU core see the line that the two sense handlers drive.
int32_t dkong_sense_level() { return s2650_read_sense_line(); }

// Clears the loopback byte, which would otherwise carry over from one test to the next. The sense
// line is CPU state and is not touched here.
void dkong_board_reset_for_test() {
    data_port = 0;
}

namespace {

// ---------------------------------------------------------------------------
// Maps

#define IN(a, n) {a, a, read_input_port_##n##_r}

// Shared by the machines built straight from make_dkong. Port 2 goes through dkong_status_in2_r,
// while the other three ports are read directly. The ROM range at 0x8000 is needed by rom_dkjrbl,
// which loads a fourth program file there.
const ReadRange dkong_readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM}, {0x6000, 0x6FFF, MAP_RAM},          {0x7400, 0x77FF, MAP_RAM},
    IN(0x7C00, 0),             IN(0x7C80, 1),                      {0x7D00, 0x7D00, dkong_status_in2_r},
    IN(0x7D80, 3),             {0x8000, 0x9FFF, MAP_ROM},          {},
};

// Sprite RAM from 0x6900 to 0x6A7F is 0x180 = 384 bytes, which gives 4 bytes for each of the 96
// sprites. The work RAM is split around it so that spriteram and spriteram_size can be bound to
// exactly that block.
#define DK_VIDEO_WRITES                                                                             \
    {0x0000, 0x5FFF, MAP_ROM}, {0x6000, 0x68FF, MAP_RAM}, {0x6900, 0x6A7F, MAP_RAM, &spriteram, &spriteram_size}, \
        {0x6A80, 0x6FFF, MAP_RAM}

// Writes to 0x7400 go through generic_videoram_w rather than plain RAM, so the video code is told
// about them. The three effect addresses share one handler, which tells them apart by offset, as
// do the two palette select addresses.
const WriteRange dkong_writemem[] = {
    DK_VIDEO_WRITES,
    {0x7000, 0x73FF, MAP_RAM},
    {0x7400, 0x77FF, generic_videoram_w, &videoram, &videoram_size},
    {0x7800, 0x7803, MAP_RAM},
    {0x7808, 0x7808, MAP_RAM},
    {0x7C00, 0x7C00, dkong_tune_latch_w},
    {0x7D00, 0x7D02, dkong_effect_sample_w},
    {0x7D03, 0x7D03, dkong_snd_p2_bit5_w},
    {0x7D04, 0x7D04, dkong_snd_t1_w},
    {0x7D05, 0x7D05, dkong_snd_t0_w},
    {0x7D80, 0x7D80, dkong_sound_irq_w},
    {0x7D81, 0x7D81, MAP_RAM},
    {0x7D82, 0x7D82, dkong_flip_w},
    {0x7D83, 0x7D83, MAP_RAM},
    {0x7D84, 0x7D84, irq_enable_latch_w},
    {0x7D85, 0x7D85, MAP_RAM},
    {0x7D86, 0x7D87, dkong_palette_select_w},
    {},
};

// Differs from dkong_writemem in two places: 0x7C80 sets the radar pen, and 0x7D81 goes to the
// radar enable handler instead of plain RAM. A change to the common rows has to be made in both
// tables.
const WriteRange radarscp_writemem[] = {
    DK_VIDEO_WRITES,
    {0x7000, 0x73FF, MAP_RAM},
    {0x7400, 0x77FF, generic_videoram_w, &videoram, &videoram_size},
    {0x7800, 0x7803, MAP_RAM},
    {0x7808, 0x7808, MAP_RAM},
    {0x7C00, 0x7C00, dkong_tune_latch_w},
    {0x7C80, 0x7C80, radarscp_radar_pen_w},
    {0x7D00, 0x7D02, dkong_effect_sample_w},
    {0x7D03, 0x7D03, dkong_snd_p2_bit5_w},
    {0x7D04, 0x7D04, dkong_snd_t1_w},
    {0x7D05, 0x7D05, dkong_snd_t0_w},
    {0x7D80, 0x7D80, dkong_sound_irq_w},
    {0x7D81, 0x7D81, radarscp_radar_enable_w},
    {0x7D82, 0x7D82, dkong_flip_w},
    {0x7D83, 0x7D83, MAP_RAM},
    {0x7D84, 0x7D84, irq_enable_latch_w},
    {0x7D85, 0x7D85, MAP_RAM},
    {0x7D86, 0x7D87, dkong_palette_select_w},
    {},
};

// Several addresses change meaning here: 0x7C80 selects the character bank, the effects have a
// handler each, and 0x7D80 starts a sample instead of driving the sound CPU's interrupt. The bank
// is needed because a one-byte tile code reaches 256 of the 512 characters in dkongjr_charlayout.
const WriteRange dkongjr_writemem[] = {
    DK_VIDEO_WRITES,
    {0x7400, 0x77FF, generic_videoram_w, &videoram, &videoram_size},
    {0x7800, 0x7803, MAP_RAM},
    {0x7808, 0x7808, MAP_RAM},
    {0x7C00, 0x7C00, dkongjr_tune_latch_w},
    {0x7C80, 0x7C80, dkong_char_bank_w},
    {0x7C81, 0x7C81, dkongjr_snd_p2_bit6_w},
    {0x7D00, 0x7D00, dkongjr_climb_sample_w},
    {0x7D01, 0x7D01, dkongjr_jump_sample_w},
    {0x7D02, 0x7D02, dkongjr_land_sample_w},
    {0x7D03, 0x7D03, dkongjr_roar_sample_w},
    {0x7D04, 0x7D04, dkong_snd_t1_w},
    {0x7D05, 0x7D05, dkong_snd_t0_w},
    {0x7D06, 0x7D06, dkongjr_snapjaw_sample_w},
    {0x7D07, 0x7D07, dkongjr_walk_flag_w},
    {0x7D80, 0x7D80, dkongjr_death_sample_w},
    {0x7D81, 0x7D81, dkongjr_drop_sample_w},
    {0x7D82, 0x7D82, dkong_flip_w},
    {0x7D84, 0x7D84, irq_enable_latch_w},
    {0x7D86, 0x7D87, dkong_palette_select_w},
    {0x8000, 0x9FFF, MAP_ROM},
    {},
};
#undef DK_VIDEO_WRITES

// Unlike dkong_readmem, this reads port 2 directly at 0x7D00, with no status handler in between.
const ReadRange dkong3_readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM}, {0x6000, 0x6FFF, MAP_RAM}, {0x7400, 0x77FF, MAP_RAM}, IN(0x7C00, 0), IN(0x7C80, 1),
    IN(0x7D00, 2),             IN(0x7D80, 3),             {0x8000, 0x9FFF, MAP_ROM}, {},
};

// The control latches sit at 0x7E8x instead of 0x7D8x. Commands for the sound CPUs leave through
// three latches: the first sound CPU reads latches 1 and 2, the second reads latch 3.
const WriteRange dkong3_writemem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0x68FF, MAP_RAM},
    {0x6900, 0x6A7F, MAP_RAM, &spriteram, &spriteram_size},
    {0x6A80, 0x6FFF, MAP_RAM},
    {0x7400, 0x77FF, generic_videoram_w, &videoram, &videoram_size},
    {0x7C00, 0x7C00, write_sound_latch1_w},
    {0x7C80, 0x7C80, write_sound_latch2_w},
    {0x7D00, 0x7D00, write_sound_latch3_w},
    {0x7D80, 0x7D80, dkong3_audio_reset_w},
    {0x7E81, 0x7E81, dkong3_char_bank_w},
    {0x7E82, 0x7E82, dkong_flip_w},
    {0x7E84, 0x7E84, irq_enable_latch_w},
    {0x7E85, 0x7E85, MAP_NOP},
    {0x7E86, 0x7E87, dkong_palette_select_w},
    {0x8000, 0x9FFF, MAP_ROM},
    {},
};

// Swallows writes to Z80 port 0, which gives that port a mapped row with no effect.
void dkong3_port_nop_w(uint32_t, uint32_t) {}
const PortWriteRange dkong3_writeport[] = {{0x00, 0x00, dkong3_port_nop_w}, {}};

// The latch rows must precede the 0x4000 to 0x4017 row, which also contains 0x4016 and 0x4017;
// after it they would not be reached. RAM covers the zero page and the stack page of the 6502
// core, and the ROM at the top holds its vectors.
const ReadRange dkong3_sound1_readmem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0x4016, 0x4016, read_sound_latch1_r},
    {0x4017, 0x4017, read_sound_latch2_r},
    {0x4000, 0x4017, N2A03_sound_registers_0_r},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};
// Writes to 0x4016 and 0x4017 do go to the sound registers; the latches replace these addresses
// for reads alone.
const WriteRange dkong3_sound1_writemem[] = {
    {0x0000, 0x01FF, MAP_RAM}, {0x4000, 0x4017, N2A03_sound_registers_0_w}, {0xE000, 0xFFFF, MAP_ROM}, {}};
// The second sound CPU has one latch, at 0x4016, so a read of 0x4017 falls through to the chip's
// registers. It uses register set 1, matching the order of regions in dkong3_nes_interface.
const ReadRange dkong3_sound2_readmem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0x4016, 0x4016, read_sound_latch3_r},
    {0x4000, 0x4017, N2A03_sound_registers_1_r},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};
const WriteRange dkong3_sound2_writemem[] = {
    {0x0000, 0x01FF, MAP_RAM}, {0x4000, 0x4017, N2A03_sound_registers_1_w}, {0xE000, 0xFFFF, MAP_ROM}, {}};

// The 2650 conversions (first matching row wins).
#define CONVERSION_ROMS                                                                                    \
    {0x0000, 0x0FFF, MAP_ROM}, {0x2000, 0x2FFF, MAP_ROM}, {0x4000, 0x4FFF, MAP_ROM}, {0x6000, 0x6FFF, MAP_ROM}
// The 2650 sees 32 KB as four pages of 8 KB. Each page has program ROM in its lower half; the
// upper half of page 0 holds I/O and RAM, and those of the other three go to the mirror handlers.
// The read at 0x1507 is not part of port 2, which answers at 0x1500 alone.
const ReadRange hunchbkd_readmem[] = {
    CONVERSION_ROMS,
    IN(0x1400, 0),
    IN(0x1480, 1),
    IN(0x1500, 2),
    {0x1507, 0x1507, dkong_sense_set_r},
    IN(0x1580, 3),
    {0x1600, 0x1BFF, MAP_RAM},
    {0x1C00, 0x1FFF, MAP_RAM},
    {0x3000, 0x3FFF, hunchbks_mirror_1000_r},
    {0x5000, 0x5FFF, hunchbks_mirror_1000_r},
    {0x7000, 0x7FFF, hunchbks_mirror_1000_r},
    {},
};
// The sprite block is 0x200 bytes here against 0x180 on the Z80 boards, so code that walks the
// sprites cannot assume one spriteram_size. Character RAM starts right after it, at 0x1800.
const WriteRange hunchbkd_writemem[] = {
    CONVERSION_ROMS,
    {0x1400, 0x1400, dkong_tune_latch_w},
    {0x1480, 0x1480, dkong_char_bank_w},
    {0x1580, 0x1580, dkong_sound_irq_w},
    {0x1582, 0x1582, dkong_flip_w},
    {0x1584, 0x1585, MAP_RAM},
    {0x1586, 0x1587, dkong_palette_select_w},
    {0x1600, 0x17FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x1800, 0x1BFF, generic_videoram_w, &videoram, &videoram_size},
    {0x1C00, 0x1FFF, MAP_RAM},
    {0x3000, 0x3FFF, hunchbks_mirror_1000_w},
    {0x5000, 0x5FFF, hunchbks_mirror_1000_w},
    {0x7000, 0x7FFF, hunchbks_mirror_1000_w},
    {},
};
#undef CONVERSION_ROMS

// The extended I/O instructions of the 2650 carry an 8-bit port number, so 0x101 lies outside
// their range and cannot collide with one of those ports.
constexpr uint32_t S2650_DATA_PORT = 0x101;
// The byte goes out through the data port, 0x101, but comes back through extended port 0x01, so
// the two tables name different numbers.
const PortReadRange hunchbkd_readport[] = {{0x01, 0x01, hunchbkd_loopback_r}, {}};
const PortWriteRange conversion_writeport[] = {{S2650_DATA_PORT, S2650_DATA_PORT, hunchbkd_data_port_w}, {}};

// The I8035 sound board.
const ReadRange dkong_sound_readmem[] = {{0x0000, 0x0FFF, MAP_ROM}, {}};
const WriteRange dkong_sound_writemem[] = {{0x0000, 0x0FFF, MAP_ROM}, {}};
// These four rows are the pins that behave alike on both kinds of sound board; what differs is
// where bus data comes from.
#define SOUND_PORTS                                                                                  \
    {I8039_P1, I8039_P1, dkong_snd_p1_r}, {I8039_P2, I8039_P2, dkong_snd_p2_r},                      \
        {I8039_T0, I8039_T0, dkong_snd_t0_r}, {I8039_T1, I8039_T1, dkong_snd_t1_r}
// External reads from 0x00 to 0xFF all go to dkong_snd_rom_r. The pin rows follow it, so their
// port numbers must lie outside that range to be reached.
const PortReadRange dkong_sound_readport[] = {{0x00, 0xFF, dkong_snd_rom_r}, SOUND_PORTS, {}};
// On the conversions the bus delivers sound latch 1 instead of bytes from the tune ROM.
const PortReadRange conversion_sound_readport[] = {{I8039_BUS, I8039_BUS, read_sound_latch1_r}, SOUND_PORTS, {}};
#undef SOUND_PORTS
// Port 1 feeds the DAC and port 2 the control handler. T0 and T1 have no row because they are
// inputs.
const PortWriteRange dkong_sound_writeport[] = {
    {I8039_P1, I8039_P1, dkong_snd_dac_w}, {I8039_P2, I8039_P2, dkong_snd_control_w}, {}};
#undef IN

// ---------------------------------------------------------------------------
// Graphics

constexpr GraphicsLayout char_layout(uint32_t total, uint32_t plane) {
    // Offsets count bits. The two planes lie in separate files: plane is where the second file
    // starts, and it supplies planeoffset[0]. A character is 8 consecutive bytes per plane, hence
    // the step of 64 bits.
    GraphicsLayout l;
    l.width = l.height = 8;
    l.total = total;
    l.planes = 2;
    l.planeoffset[0] = plane;
    l.planeoffset[1] = 0;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}

// Builds a 16-pixel row from two 8-pixel halves that lie right_half bits apart, so a sprite draws
// on four files: two planes times two halves. Within one file a sprite half is 16 consecutive
// bytes, which gives the step of 128 bits.
constexpr GraphicsLayout sprite_layout(uint32_t total, uint32_t plane, uint32_t right_half) {
    GraphicsLayout l;
    l.width = l.height = 16;
    l.total = total;
    l.planes = 2;
    l.planeoffset[0] = plane;
    l.planeoffset[1] = 0;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.xoffset[8 + i] = right_half + i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 128;
    return l;
}

// The plane distance is the size of one file in bits: 256 characters x 64 bits = 16384, or 0x800
// bytes, the offset of the second file in DK_CHARS.
constexpr GraphicsLayout dkong_charlayout = char_layout(256, 16384);
// 512 x 64 = 32768 bits, or 0x1000 bytes, matching the second character file in DKJR_REST and
// DK3_SET.
constexpr GraphicsLayout dkongjr_charlayout = char_layout(512, 32768);
// 128 sprites x 128 bits = 16384 bits, one 0x800 file. Pixel 8 of the first plane starts at 32768
// + 16384 = 49152 bits, byte 0x1800, which is the fourth file of DK_SPRITES.
constexpr GraphicsLayout dkong_spritelayout = sprite_layout(128, 32768, 16384);
// Files are twice as large here, 256 x 128 = 32768 bits or 0x1000 bytes, so both distances double
// as well.
constexpr GraphicsLayout dkong3_spritelayout = sprite_layout(256, 65536, 32768);

// Characters and sprites both start at colour entry 0 and share the table: 64 codes of 4 entries
// make the 256 set as color_table_len in make_dkong.
const GraphicsDecodeEntry dkong_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &dkong_charlayout, 0, 64},
    {static_cast<int>(MEMREGION_GFX2), 0, &dkong_spritelayout, 0, 64},
    {},
};
const GraphicsDecodeEntry dkongjr_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &dkongjr_charlayout, 0, 64},
    {static_cast<int>(MEMREGION_GFX2), 0, &dkong_spritelayout, 0, 64},
    {},
};
const GraphicsDecodeEntry dkong3_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &dkongjr_charlayout, 0, 64},
    {static_cast<int>(MEMREGION_GFX2), 0, &dkong3_spritelayout, 0, 64},
    {},
};

// ---------------------------------------------------------------------------
// Machines

const NintendoSoundConfig dkong3_nes_interface = {2, {static_cast<int32_t>(MEMREGION_CPU2),
                                                      static_cast<int32_t>(MEMREGION_CPU3)}, {50, 50}};

// Base for the whole family: a Z80 with one NMI per frame and the I8035 sound board with a DAC.
// The read map is fixed to dkong_readmem, so a board with another layout must replace cpu[0]
// afterwards. samples may be null, which leaves the second sound slot at its default.
constexpr MachineDescription make_dkong(const WriteRange* writemem, const GraphicsDecodeEntry* gfx,
                                        const SamplesConfig* samples) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, dkong_readmem, writemem, nullptr, nullptr, interrupt_gen_nmi, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_I8035 | CPU_AUDIO_FLAG, 400000, dkong_sound_readmem, dkong_sound_writemem,
                       dkong_sound_readport, dkong_sound_writeport, interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // One slice per frame means the Z80 runs its 3072000 / 60 = 51200 cycles in one stretch before
    // the sound CPU catches up.
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Bounds are inclusive, so 224 of the 256 lines are shown; 16 are cut at the top and 16 at the
    // bottom.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfx;
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = dkong_palette_from_proms;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = dkong_video_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = dkong_video_update;
    m.sound[0] = SoundSlot{SOUND_DAC, &dkong_dac_interface};
    if (samples) m.sound[1] = SoundSlot{SOUND_SAMPLES, samples};
    return m;
}

// Needs two colours beyond the 256 of the base. The colour table stays at 256 entries, so its
// codes cannot select the extra two. The palette flag announces that colours change while the game
// runs.
constexpr MachineDescription make_radarscp() {
    MachineDescription m = make_dkong(radarscp_writemem, dkong_gfxdecodeinfo, &dkong_samples_interface);
    m.total_colors = 258;
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_update = radarscp_video_update;
    return m;
}

// Passes null samples and then overwrites sound[0], so the DAC of the base does not remain. cpu[0]
// is replaced as a whole for its own read map, clock and write port, and cpu[1] turns from the
// I8035 into the first N2A03.
constexpr MachineDescription make_dkong3() {
    MachineDescription m = make_dkong(dkong3_writemem, dkong3_gfxdecodeinfo, nullptr);
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, dkong3_readmem, dkong3_writemem, nullptr, dkong3_writeport,
                       interrupt_gen_nmi, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_N2A03 | CPU_AUDIO_FLAG, 1789772, dkong3_sound1_readmem, dkong3_sound1_writemem,
                       nullptr, nullptr, interrupt_gen_nmi, 1, nullptr, 0, nullptr};
    m.cpu[2] = CpuSlot{CPU_N2A03 | CPU_AUDIO_FLAG, 1789772, dkong3_sound2_readmem, dkong3_sound2_writemem,
                       nullptr, nullptr, interrupt_gen_nmi, 1, nullptr, 0, nullptr};
    m.vh_init_palette = dkong3_palette_from_proms;
    m.sound[0] = SoundSlot{SOUND_NES, &dkong3_nes_interface};
    return m;
}

// Replaces the main CPU but keeps the I8035 board of the base, changing just its port read map.
// The vblank callback decides how a frame is signalled, and readport may be null for a game
// without mapped input ports. Unlike the other machines, these get a vblank that lasts a non-zero
// time.
constexpr MachineDescription make_conversion(InterruptGenerator vblank, const PortReadRange* readport) {
    MachineDescription m = make_dkong(hunchbkd_writemem, dkong_gfxdecodeinfo, nullptr);
    m.cpu[0] = CpuSlot{CPU_S2650, 3072000, hunchbkd_readmem, hunchbkd_writemem, readport, conversion_writeport,
                       vblank, 1, nullptr, 0, nullptr};
    m.cpu[1].port_read_map = conversion_sound_readport;
    m.vblank_duration = 2500;
    return m;
}

}  // namespace

MachineDescription machine_radarscp = make_radarscp();
// Used by the three Donkey Kong sets and by herocast, so a change here affects all four.
MachineDescription machine_dkong = make_dkong(dkong_writemem, dkong_gfxdecodeinfo, &dkong_samples_interface);
MachineDescription machine_dkongjr = make_dkong(dkongjr_writemem, dkongjr_gfxdecodeinfo, &dkongjr_samples_interface);
MachineDescription machine_dkong3 = make_dkong3();
// hunchbkd is interrupted each frame and reads back the data port, while herbiedk polls the sense
// line and has no read ports. The rest of the two machines is the same.
MachineDescription machine_hunchbkd = make_conversion(hunchbkd_vblank_irq, hunchbkd_readport);
MachineDescription machine_herbiedk = make_conversion(herbiedk_vblank_sense, nullptr);

// ---------------------------------------------------------------------------
// Input ports

namespace {
using namespace port_templates;
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// Rests at 0, like the other inputs of these boards: they read 1 while active.
#define SPARE(mask) bit(mask, 0, IPT_UNKNOWN)
// Starts a new port and fills bits 0x01 to 0x10. The caller must supply 0x20, 0x40 and 0x80 right
// after it.
#define DK_STICK(p)                                                                                            \
    PORT_START, bit(0x01, 0, IPT_JOYSTICK_RIGHT | p), bit(0x02, 0, IPT_JOYSTICK_LEFT | p),                    \
        bit(0x04, 0, IPT_JOYSTICK_UP | p), bit(0x08, 0, IPT_JOYSTICK_DOWN | p), bit(0x10, 0, IPT_BUTTON1 | p)
#define SERVICE(mask, off, on) \
    label(mask, off, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(off, "Off"), choice(on, "On")
#define DIP_UNKNOWN(mask) label(mask, 0, "Unknown"), choice(0, "Off"), choice(mask, "On")
// Completes port 2 from bit 0x02 upwards; bit 0x01 has to come first from the caller, as it is a
// service switch on one board and unknown on others.
#define DK_PORT2_REST                                                                                          \
    SPARE(0x02), bit(0x04, 0, IPT_START1), bit(0x08, 0, IPT_START2), SPARE(0x10), SPARE(0x20), SPARE(0x40),    \
        bit(0x80, 0, IPT_COIN1)
// Bit 0x10 picks the side that varies. When it is set, the value counts coins for one credit: 0x10
// is 2 coins and 0x70 is 5. When clear, it counts credits for one coin: 0x00 is 1 and 0x60 is 4.
// The cabinet default of 0x80 is what makes the bank start non-zero.
#define DK_COINAGE_CABINET                                                                                     \
    label(0x70, 0x00, "Coinage"), choice(0x70, "5 Coins/1 Credit"), choice(0x50, "4 Coins/1 Credit"),         \
        choice(0x30, "3 Coins/1 Credit"), choice(0x10, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),   \
        choice(0x20, "1 Coin/2 Credits"), choice(0x40, "1 Coin/3 Credits"), choice(0x60, "1 Coin/4 Credits"),  \
        label(0x80, 0x80, "Cabinet"), choice(0x80, "Upright"), choice(0x00, "Cocktail")
#define DK_LIVES \
    label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"), choice(0x03, "6")

// The four ports answer to the numbers used in dkong_readmem: player 1, player 2, system, DIP
// switches. The DIP bank defaults to 0x80: 3 lives, bonus at 7000, 1 coin/1 credit, upright.
const InputPortTemplate input_ports_dkong[] = {
    DK_STICK(0), SPARE(0x20), SPARE(0x40), SPARE(0x80),
    DK_STICK(P2), SPARE(0x20), SPARE(0x40), SPARE(0x80),
    PORT_START, SERVICE(0x01, 0x00, 0x01), DK_PORT2_REST,
    PORT_START, DK_LIVES,
    label(0x0C, 0x00, "Bonus Life"), choice(0x00, "7000"), choice(0x04, "10000"), choice(0x08, "15000"),
    choice(0x0C, "20000"),
    DK_COINAGE_CABINET,
    LIST_END,
};

namespace {
// An impulse of length 1 makes a coin register as one short pulse, however long the key is held
// down.
constexpr uint32_t PULSE1 = IPF_IMPULSE | ipf_impulse_length(1);
}  // namespace

// Starts and the third coin share the player 1 port, and coins 1 and 2 share the player 2 port,
// which leaves ports 2 and 3 for DIP switches. The cabinet bit is the reverse of
// DK_COINAGE_CABINET: 0x80 means cocktail here, so both banks default to 0.
const InputPortTemplate input_ports_dkong3[] = {
    DK_STICK(0), bit(0x20, 0, IPT_START1), bit(0x40, 0, IPT_START2), bit(0x80, 0, IPT_COIN3),
    DK_STICK(P2), bit(0x20, 0, IPT_COIN1 | PULSE1), bit(0x40, 0, IPT_COIN2 | PULSE1), SPARE(0x80),
    PORT_START,
    label(0x07, 0x00, "Coinage"), choice(0x02, "3 Coins/1 Credit"), choice(0x04, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"), choice(0x06, "1 Coin/2 Credits"), choice(0x01, "1 Coin/3 Credits"),
    choice(0x03, "1 Coin/4 Credits"), choice(0x05, "1 Coin/5 Credits"), choice(0x07, "1 Coin/6 Credits"),
    DIP_UNKNOWN(0x08), DIP_UNKNOWN(0x10), DIP_UNKNOWN(0x20), SERVICE(0x40, 0x00, 0x40),
    label(0x80, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x80, "Cocktail"),
    PORT_START, DK_LIVES,
    label(0x0C, 0x00, "Bonus Life"), choice(0x00, "30000"), choice(0x04, "40000"), choice(0x08, "50000"),
    choice(0x0C, "None"),
    label(0x30, 0x00, "Additional Bonus"), choice(0x00, "30000"), choice(0x10, "40000"), choice(0x20, "50000"),
    choice(0x30, "None"),
    label(0xC0, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x40, "Medium"), choice(0x80, "Hard"),
    choice(0xC0, "Hardest"),
    LIST_END,
};

// Lives take just bit 0x02 here, so DK_LIVES with its two-bit field does not fit.
const InputPortTemplate input_ports_hunchbkd[] = {
    DK_STICK(0), SPARE(0x20), SPARE(0x40), SPARE(0x80),
    DK_STICK(P2), SPARE(0x20), SPARE(0x40), SPARE(0x80),
    PORT_START, DIP_UNKNOWN(0x01), DK_PORT2_REST,
    PORT_START, DIP_UNKNOWN(0x01),
    label(0x02, 0x00, "Lives"), choice(0x00, "3"), choice(0x02, "5"),
    label(0x0C, 0x00, "Bonus Life"), choice(0x00, "10000"), choice(0x04, "20000"), choice(0x08, "40000"),
    choice(0x0C, "80000"),
    DK_COINAGE_CABINET,
    LIST_END,
};

const InputPortTemplate input_ports_herbiedk[] = {
    DK_STICK(0), SPARE(0x20), SPARE(0x40), SPARE(0x80),
    DK_STICK(P2), SPARE(0x20), SPARE(0x40), SPARE(0x80),
    PORT_START, DIP_UNKNOWN(0x01), DK_PORT2_REST,
    PORT_START, DIP_UNKNOWN(0x01), DIP_UNKNOWN(0x02), DIP_UNKNOWN(0x04), DIP_UNKNOWN(0x08),
    DK_COINAGE_CABINET,
    LIST_END,
};

#undef DK_LIVES
#undef DK_COINAGE_CABINET
#undef DK_PORT2_REST
#undef DIP_UNKNOWN
#undef SERVICE
#undef DK_STICK
#undef SPARE

// ---------------------------------------------------------------------------
// ROM lists

namespace {

// Fills 0x0000 to 0x3FFF of the region, although the Z80 map allows ROM up to 0x5FFF.
#define DK_CPU4(a, b, c, d)                                                                          \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(a, 0x0000, 0x1000, 0), ROM_LOAD(b, 0x1000, 0x1000, 0), \
        ROM_LOAD(c, 0x2000, 0x1000, 0), ROM_LOAD(d, 0x3000, 0x1000, 0)
// One 0x800 file in a region of 0x1000; sets with a second sound file use DK_SOUND2 to fill the
// upper half.
#define DK_SOUND(a)                                                                                  \
    ROM_REGION(0x1000, MEMREGION_CPU2), ROM_LOAD(a, 0x0000, 0x0800, 0)
#define DK_CHARS(a, b)                                                                               \
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(a, 0x0000, 0x0800, 0),          \
        ROM_LOAD(b, 0x0800, 0x0800, 0)
// In terms of sprite_layout, a and b are the left and right halves of the plane at offset 0, and c
// and d those of the plane at 0x1000. Swapping arguments would mix halves or colours.
#define DK_SPRITES(a, b, c, d)                                                                       \
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(a, 0x0000, 0x0800, 0),          \
        ROM_LOAD(b, 0x0800, 0x0800, 0), ROM_LOAD(c, 0x1000, 0x0800, 0), ROM_LOAD(d, 0x1800, 0x0800, 0)
#define DK_PROMS(a, b, c)                                                                            \
    ROM_REGION(0x0300, MEMREGION_PROMS), ROM_LOAD(a, 0x0000, 0x0100, 0), ROM_LOAD(b, 0x0100, 0x0100, 0), \
        ROM_LOAD(c, 0x0200, 0x0100, 0)

// The extra 0x800 region GFX3 is not decoded as graphics and is not flagged for disposal.
const RomModule rom_radarscp[] = {
    DK_CPU4("trs2c5fc", "trs2c5gc", "trs2c5hc", "trs2c5kc"),
    DK_SOUND("trs2s3i"),
    DK_CHARS("trs2v3gc", "trs2v3hc"),
    DK_SPRITES("trs2v3dc", "trs2v3cc", "trs2v3bc", "trs2v3ac"),
    ROM_REGION(0x0800, MEMREGION_GFX3),
    ROM_LOAD("trs2v3ec", 0x0000, 0x0800, 0),
    DK_PROMS("rs2-x.xxx", "rs2-c.xxx", "rs2-v.1hc"),
    ROM_LIST_END(),
};

#define DK_SOUND2(a, b) ROM_REGION(0x1000, MEMREGION_CPU2), ROM_LOAD(a, 0x0000, 0x0800, 0), ROM_LOAD(b, 0x0800, 0x0800, 0)
// Fixes the sprite and PROM files, so sets differ in program, sound and character files. It ends
// the list itself, so nothing may follow it.
#define DK_SET(c1, c2, c3, c4, s1, s2, g1, g2)                                                                  \
    DK_CPU4(c1, c2, c3, c4), DK_SOUND2(s1, s2), DK_CHARS(g1, g2), DK_SPRITES("dk.7c", "dk.7d", "dk.7e", "dk.7f"), \
        DK_PROMS("dkong.2k", "dkong.2j", "dkong.5f"), ROM_LIST_END()

const RomModule rom_dkong[] = {DK_SET("dk.5e", "dk.5c", "dk.5b", "dk.5a", "dk.3h", "dk.3f", "dk.3n", "dk.3p")};
const RomModule rom_dkongjp[] = {
    DK_SET("5f.cpu", "5g.cpu", "5h.cpu", "5k.cpu", "dk.3h", "dk.3f", "dk.3n", "5k.vid")};
const RomModule rom_dkongjpo[] = {
    DK_SET("5f.cpu", "5g.cpu", "5h.bin", "5k.bin", "dk.3h", "dk.3f", "dk.3n", "5k.vid")};
#undef DK_SET
#undef DK_SOUND2

// Three program files, each spread over the 24 KB in continuations.
#define DKJR_CPU(b, c, e)                                                                                   \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(b, 0x0000, 0x1000, 0), ROM_CONTINUE(0x3000, 0x1000),     \
        ROM_LOAD(c, 0x2000, 0x0800, 0), ROM_CONTINUE(0x4800, 0x0800), ROM_CONTINUE(0x1000, 0x0800),        \
        ROM_CONTINUE(0x5800, 0x0800), ROM_LOAD(e, 0x4000, 0x0800, 0), ROM_CONTINUE(0x2800, 0x0800),        \
        ROM_CONTINUE(0x5000, 0x0800), ROM_CONTINUE(0x1800, 0x0800)
// Each character file is 0x1000 bytes, twice that of DK_CHARS, to suit the 512-character layout.
// The sound program comes as a single file.
#define DKJR_REST(g1, g2)                                                                                   \
    ROM_REGION(0x1000, MEMREGION_CPU2), ROM_LOAD("dkj.3h", 0x0000, 0x1000, 0),                               \
        ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g1, 0x0000, 0x1000, 0),             \
        ROM_LOAD(g2, 0x1000, 0x1000, 0), DK_SPRITES("dkj.7c", "dkj.7d", "dkj.7e", "dkj.7f"),                \
        DK_PROMS("dkjrprom.2e", "dkjrprom.2f", "dkjrprom.2n"), ROM_LIST_END()

// Each ROM_CONTINUE takes the next bytes of the same file, so their order is part of the data. For
// the second file, the first 0x800 bytes go to 0x2000, the next to 0x4800, then 0x1000 and 0x5800.
// Together the three files cover 0x0000 to 0x5FFF without a gap.
const RomModule rom_dkongjr[] = {DKJR_CPU("dkj.5b", "dkj.5c", "dkj.5e"), DKJR_REST("dkj.3n", "dkj.3p")};
const RomModule rom_dkngjrjp[] = {DKJR_CPU("dkjr1", "dkjr2", "dkjr3"), DKJR_REST("dkjr9", "dkjr10")};
const RomModule rom_dkjrjp[] = {DKJR_CPU("dkjp.5b", "dkjp.5c", "dkjp.5e"), DKJR_REST("dkj.3n", "dkj.3p")};
// The extra file must stand between the two macros: a load goes into the region opened last, and
// DKJR_REST opens the sound region.
const RomModule rom_dkjrbl[] = {DKJR_CPU("djr1-c.5b", "djr1-c.5c", "djr1-c.5e"),
                                ROM_LOAD("djr1-c.5a", 0x8000, 0x1000, 0), DKJR_REST("dkj.3n", "dkj.3p")};
#undef DKJR_CPU
#undef DKJR_REST

// The program skips 0x6000 to 0x7FFF, where RAM and I/O live. The colour PROM loads overlap on
// purpose of order: the first fills 0x000 to 0x1FF, the second overwrites from 0x100 and the third
// from 0x200. What remains is the first 0x100 bytes of each, so the three lines must not be
// reordered.
#define DK3_SET(e)                                                                                                 \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("dk3c.7b", 0x0000, 0x2000, 0), ROM_LOAD("dk3c.7c", 0x2000, 0x2000, 0), \
        ROM_LOAD("dk3c.7d", 0x4000, 0x2000, 0), ROM_LOAD(e, 0x8000, 0x2000, 0),                                   \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("dk3c.5l", 0xE000, 0x2000, 0),                               \
        ROM_REGION(0x10000, MEMREGION_CPU3), ROM_LOAD("dk3c.6h", 0xE000, 0x2000, 0),                               \
        ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("dk3v.3n", 0x0000, 0x1000, 0),            \
        ROM_LOAD("dk3v.3p", 0x1000, 0x1000, 0), ROM_REGION(0x4000, MEMREGION_GFX2 | MEMREGION_DISPOSE),            \
        ROM_LOAD("dk3v.7c", 0x0000, 0x1000, 0), ROM_LOAD("dk3v.7d", 0x1000, 0x1000, 0),                            \
        ROM_LOAD("dk3v.7e", 0x2000, 0x1000, 0), ROM_LOAD("dk3v.7f", 0x3000, 0x1000, 0),                            \
        ROM_REGION(0x0300, MEMREGION_PROMS), ROM_LOAD("dkc1-c.1d", 0x0000, 0x0200, 0),                             \
        ROM_LOAD("dkc1-c.1c", 0x0100, 0x0200, 0), ROM_LOAD("dkc1-v.2n", 0x0200, 0x0100, 0), ROM_LIST_END()
// The two sets differ in the file loaded at 0x8000.
const RomModule rom_dkong3[] = {DK3_SET("dk3c.7e")};
const RomModule rom_dkong3j[] = {DK3_SET("dk3cj.7e")};
#undef DK3_SET

// The files go to the lower half of each 8 KB page, the same four ranges that CONVERSION_ROMS
// maps; the region is the full 32 KB space of the 2650.
#define CONVERSION_CPU(a, b, c, d)                                                                        \
    ROM_REGION(0x8000, MEMREGION_CPU1), ROM_LOAD(a, 0x0000, 0x1000, 0), ROM_LOAD(b, 0x2000, 0x1000, 0),   \
        ROM_LOAD(c, 0x4000, 0x1000, 0), ROM_LOAD(d, 0x6000, 0x1000, 0)
const RomModule rom_hunchbkd[] = {
    CONVERSION_CPU("hb.5e", "hbsc-1.5c", "hb.5b", "hb.5a"),
    DK_SOUND("hb.3h"),
    DK_CHARS("hb.3n", "hb.3p"),
    DK_SPRITES("hb.7c", "hb.7d", "hb.7e", "hb.7f"),
    DK_PROMS("hbprom.2e", "hbprom.2f", "hbprom.2n"),
    ROM_LIST_END(),
};
// The program file names are the same as in rom_dkongjp, but here they load at 2650 addresses, so
// a file name alone does not identify a set.
const RomModule rom_herbiedk[] = {
    CONVERSION_CPU("5f.cpu", "5g.cpu", "5h.cpu", "5k.cpu"),
    DK_SOUND("3i.snd"),
    DK_CHARS("5h.vid", "5k.vid"),
    DK_SPRITES("7c.clk", "7d.clk", "7e.clk", "7f.clk"),
    DK_PROMS("74s287.2k", "74s287.2j", "74s287.vid"),
    ROM_LIST_END(),
};
#undef CONVERSION_CPU

// Two files of 0x2000 and one of 0x1000 cover 0x0000 to 0x4FFF; sound, characters and sprites
// follow the Donkey Kong layout because the entry uses machine_dkong.
const RomModule rom_herocast[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("red-dot.rgt", 0x0000, 0x2000, 0),
    ROM_LOAD("wht-dot.lft", 0x2000, 0x2000, 0),
    ROM_LOAD("2532.3f", 0x4000, 0x1000, 0),
    DK_SOUND("silver.3h"),
    DK_CHARS("pnk.3n", "blk.3p"),
    DK_SPRITES("gold.7c", "orange.7d", "yellow.7e", "violet.7f"),
    DK_PROMS("82s126.2e", "82s126.2f", "82s126.2n"),
    ROM_LIST_END(),
};

#undef DK_CPU4
#undef DK_SOUND
#undef DK_CHARS
#undef DK_SPRITES
#undef DK_PROMS

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

#define VORN_GAME(parent, name, desc, year, maker, machine, ports, flags)                                     \
    extern const GameEntry driver_##name = {"dkong", parent, #name, desc, year, maker, &machine_##machine,    \
                                            input_ports_##ports, nullptr, rom_##name, flags};

// Parents stand before their clones, since a clone's entry takes the address of its parent's.
// Radar Scope has its own machine but borrows the Donkey Kong input ports.
VORN_GAME(&driver_root, radarscp, "Radar Scope", "1980", "Nintendo", radarscp, dkong, 5 | GAME_SOUND_INEXACT)
VORN_GAME(&driver_root, dkong, "Donkey Kong (US)", "1981", "Nintendo of America", dkong, dkong, 5)
VORN_GAME(&driver_dkong, dkongjp, "Donkey Kong (Japan set 1)", "1981", "Nintendo", dkong, dkong, 5)
VORN_GAME(&driver_dkong, dkongjpo, "Donkey Kong (Japan set 2)", "1981", "Nintendo", dkong, dkong, 5)
VORN_GAME(&driver_root, dkongjr, "Donkey Kong Junior (US)", "1982", "Nintendo of America", dkongjr, dkong, 5)
VORN_GAME(&driver_dkongjr, dkngjrjp, "Donkey Kong Jr. (Original Japanese)", "1982", "bootleg?", dkongjr, dkong, 5)
VORN_GAME(&driver_dkongjr, dkjrjp, "Donkey Kong Junior (Japan)", "1982", "Nintendo", dkongjr, dkong, 5)
VORN_GAME(&driver_dkongjr, dkjrbl, "Donkey Kong Junior (bootleg?)", "1982", "Nintendo of America", dkongjr, dkong, 5)
VORN_GAME(&driver_root, dkong3, "Donkey Kong 3 (US)", "1983", "Nintendo of America", dkong3, dkong3, 5)
VORN_GAME(&driver_dkong3, dkong3j, "Donkey Kong 3 (Japan)", "1983", "Nintendo", dkong3, dkong3, 5)
VORN_GAME(&driver_root, hunchbkd, "Hunchback (Donkey Kong conversion)", "1983", "Century", hunchbkd, hunchbkd,
          5 | GAME_COLOURS_WRONG)
VORN_GAME(&driver_root, herbiedk, "Herbie at the Olympics (DK conversion)", "1984", "CVS", herbiedk, herbiedk,
          5 | GAME_COLOURS_WRONG)
VORN_GAME(&driver_root, herocast, "herocast", "1984", "Seatongrove (Crown license)", dkong, dkong, 5 | GAME_BROKEN)

#undef VORN_GAME
