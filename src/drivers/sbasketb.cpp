// Super Basketball board: an M6809 at 1.4 MHz with a column-scrolled
// character layer and banked sprites, and a sound Z80 driving the Track &
// Field sound board's handlers on a map of its own. No checksums are known
// for these files; the loader checks their names and lengths.
#include "drivers/sbasketb.h"

#include "boardsound/trackfld.h"
#include "boardvideo/sbasketb.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/konami_coins.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

// Every write interrupts the sound CPU.
void sbasketb_sound_irq_trigger_w(uint32_t, uint32_t) { raise_cpu_interrupt(1, 0xFF); }

namespace {

// One RAM row covers reads that the write map splits into colour, character and sprite areas. The
// input blocks are read in list order, the two switch blocks at 0x3E80 and 0x3F00. ROM runs to the
// top of memory, where the M6809 fetches its reset and interrupt vectors.
const ReadRange sbasketb_readmem[] = {
    {0x2000, 0x3BFF, MAP_RAM},
    {0x3C10, 0x3C10, MAP_NOP},
    {0x3E00, 0x3E00, read_input_port_0_r},
    {0x3E01, 0x3E01, read_input_port_1_r},
    {0x3E02, 0x3E02, read_input_port_2_r},
    {0x3E03, 0x3E03, MAP_NOP},
    {0x3E80, 0x3E80, read_input_port_3_r},
    {0x3F00, 0x3F00, read_input_port_4_r},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

// No ROM row: writes there take the unmapped path.
const WriteRange sbasketb_writemem[] = {
    {0x2000, 0x2FFF, MAP_RAM},
    {0x3000, 0x33FF, generic_colorram_w, &colorram},
    {0x3400, 0x37FF, generic_videoram_w, &videoram, &videoram_size},
    {0x3800, 0x39FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x3A00, 0x3BFF, MAP_RAM},
    {0x3C00, 0x3C00, watchdog_kick_w},
    {0x3C20, 0x3C20, MAP_RAM, &sbasketb_palette_select},
    {0x3C80, 0x3C80, sbasketb_flipscreen_w},
    {0x3C81, 0x3C81, irq_enable_latch_w},
    {0x3C83, 0x3C84, coin_meter_w},
    {0x3C85, 0x3C85, MAP_RAM, &sbasketb_spriteram_select},
    {0x3D00, 0x3D00, write_sound_latch1_w},
    {0x3D80, 0x3D80, sbasketb_sound_irq_trigger_w},
    {0x3F80, 0x3F80, MAP_RAM, &sbasketb_scroll},
    {},
};

// The main CPU writes a command to 0x3D00, then writes to 0x3D80 to interrupt this CPU, which
// picks the command up at 0x6000. The latch has to be filled first, or the interrupt would find
// the previous command.
const ReadRange sbasketb_sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0x6000, 0x6000, read_sound_latch1_r},
    {0x8000, 0x8000, hyperspt_sound_timer_r},
    {},
};

// One handler takes the whole 8 KB from 0xC000. Handlers receive the offset as well as the value,
// so the address written to can carry meaning here and the range shouldn't be cut down to one
// byte.
const WriteRange sbasketb_sound_writemem[] = {
    {0x4000, 0x43FF, MAP_RAM},
    {0xA000, 0xA000, VLM5030_data_byte_w},
    {0xC000, 0xDFFF, hyperspt_speech_control_w},
    {0xE000, 0xE000, trackfld_dac_w},
    {0xE001, 0xE001, trackfld_sn76496_latch_w},
    {0xE002, 0xE002, trackfld_sn76496_write_w},
    {},
};

// Builds a square layout with four neighbouring bits to a dot and rows stored one after another.
// With size 8, a row takes 32 bits and a character 256 bits; with size 16, 64 and 1,024.
constexpr GraphicsLayout packed_layout(uint16_t size, uint32_t total) {
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = 4;
    for (int p = 0; p < 4; p++) l.planeoffset[p] = static_cast<uint32_t>(p);
    for (int i = 0; i < size; i++) l.xoffset[i] = 4u * i, l.yoffset[i] = 4u * size * i;
    l.charincrement = 4u * size * size;
    return l;
}

// The totals come from the ROM sizes: 512 characters of 32 bytes make 0x4000, and 384 sprites of
// 128 bytes make 0xC000.
constexpr GraphicsLayout sbasketb_charlayout = packed_layout(8, 512);
constexpr GraphicsLayout sbasketb_spritelayout = packed_layout(16, 384);

// Characters use colour table entries 0 to 255 and sprites the 4,096 after them. Dot value 3 of a
// sprite with code 17 is entry 256 + 17 * 16 + 3 = 531. The counts must add up to color_table_len.
const GraphicsDecodeEntry sbasketb_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &sbasketb_charlayout, 0, 16},
    {MEMREGION_GFX2, 0, &sbasketb_spritelayout, 16 * 16, 16 * 16},
    {},
};

// Names are numbered in hexadecimal by their place in the list, 52 in all, so one left out would
// shift those after it. The null pointer marks the end.
const char* sbasketb_sample_names[] = {
    "00.wav", "01.wav", "02.wav", "03.wav", "04.wav", "05.wav", "06.wav", "07.wav", "08.wav", "09.wav",
    "0a.wav", "0b.wav", "0c.wav", "0d.wav", "0e.wav", "0f.wav", "10.wav", "11.wav", "12.wav", "13.wav",
    "14.wav", "15.wav", "16.wav", "17.wav", "18.wav", "19.wav", "1a.wav", "1b.wav", "1c.wav", "1d.wav",
    "1e.wav", "1f.wav", "20.wav", "21.wav", "22.wav", "23.wav", "24.wav", "25.wav", "26.wav", "27.wav",
    "28.wav", "29.wav", "2a.wav", "2b.wav", "2c.wav", "2d.wav", "2e.wav", "2f.wav", "30.wav", "31.wav",
    "32.wav", "33.wav",
    nullptr,
};

// The speech data comes from the MEMREGION_SOUND1 region, which rom_sbasketb has to provide.
const VLM5030Config sbasketb_vlm5030_interface = {3580000, 255, static_cast<int32_t>(MEMREGION_SOUND1), 0, 0,
                                                  sbasketb_sample_names};

constexpr MachineDescription make_sbasketb() {
    MachineDescription m;
    // One interrupt is generated each frame; the game has a latch for enabling it at 0x3C81.
    m.cpu[0] = CpuSlot{CPU_M6809, 1400000, sbasketb_readmem, sbasketb_writemem, nullptr, nullptr, interrupt_gen_irq,
                       1, nullptr, 0, nullptr};
    // No interrupt is generated by time for this CPU. Its interrupts come from
    // sbasketb_sound_irq_trigger_w, when the main CPU asks for a sound.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579500, sbasketb_sound_readmem, sbasketb_sound_writemem, nullptr,
                       nullptr, interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    m.visible_area = {0, 32 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.gfxdecodeinfo = sbasketb_gfxdecodeinfo;
    m.total_colors = 256;
    // 256 entries for characters and 4,096 for sprites. This is far more than the 256 colours, so
    // many entries share a colour.
    m.color_table_len = 16 * 16 + 16 * 16 * 16;
    m.vh_init_palette = sbasketb_palette_setup;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = sbasketb_video_update;
    // The DAC and SN76496 settings belong to the Track & Field sound board, so a change to them
    // there changes this game as well. Only the speech chip's settings are its own.
    m.sound[0] = SoundSlot{SOUND_DAC, &trackfld_dac_interface};
    m.sound[1] = SoundSlot{SOUND_SN76496, &trackfld_sn76496_interface};
    m.sound[2] = SoundSlot{SOUND_VLM5030, &sbasketb_vlm5030_interface};
    return m;
}

using namespace port_templates;

// Includes its own PORT_START, so each use adds a whole input port. The resting value equals the
// mask, so a bit is 1 until its control is pressed. The argument is the player flag added to each
// control.
#define SBASKETB_PLAYER(p)                                                                                 \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),              \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_BUTTON3 | p),  \
        bit(0x80, 0x80, IPT_UNKNOWN)

}  // namespace

// The five blocks are numbered in order and match the read rows of sbasketb_readmem, so they can't
// be rearranged alone. Game Time doesn't follow its bit values: 0x01 is 40 and 0x02 is 50. By
// default the switch block reads 0x08 + 0x60 = 0x68. In the last block each coin slot has its own
// half of the byte.
const InputPortTemplate input_ports_sbasketb[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    SBASKETB_PLAYER(IPF_PLAYER1),
    SBASKETB_PLAYER(IPF_PLAYER2),

    PORT_START,
    label(0x03, 0x00, "Game Time"),
    choice(0x03, "30"),
    choice(0x01, "40"),
    choice(0x02, "50"),
    choice(0x00, "60"),
    label(0x04, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x04, "Cocktail"),
    label(0x08, 0x08, "Starting Score"),
    choice(0x08, "70-78"),
    choice(0x00, "100-115"),
    label(0x10, 0x00, "Ranking"),
    choice(0x00, "Data Remaining"),
    choice(0x10, "Data Initialized"),
    label(0x60, 0x60, "Difficulty"),
    choice(0x60, "Easy"),
    choice(0x40, "Medium"),
    choice(0x20, "Hard"),
    choice(0x00, "Hardest"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COINS(4, "Free Play"),
    LIST_END,
};

#undef SBASKETB_PLAYER

MachineDescription machine_sbasketb = make_sbasketb();

namespace {

// The three program files join without a gap: 0x6000 to 0x7FFF, 0x8000 to 0xBFFF and 0xC000 to
// 0xFFFF, the ROM range of the main map. The three sprite files must also stay in order, since
// sprites are numbered straight through them, 128 to a file.
const RomModule rom_sbasketb[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("sbb_j13.bin", 0x6000, 0x2000, 0),
    ROM_LOAD("sbb_j11.bin", 0x8000, 0x4000, 0),
    ROM_LOAD("sbb_j09.bin", 0xC000, 0x4000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("sbb_e13.bin", 0x0000, 0x2000, 0),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("sbb_e12.bin", 0x0000, 0x4000, 0),
    ROM_REGION(0xC000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("sbb_h06.bin", 0x0000, 0x4000, 0),
    ROM_LOAD("sbb_h08.bin", 0x4000, 0x4000, 0),
    ROM_LOAD("sbb_h10.bin", 0x8000, 0x4000, 0),
    ROM_REGION(0x0500, MEMREGION_PROMS),
    ROM_LOAD("405e17", 0x0000, 0x0100, 0),
    ROM_LOAD("405e16", 0x0100, 0x0100, 0),
    ROM_LOAD("405e18", 0x0200, 0x0100, 0),
    ROM_LOAD("405e20", 0x0300, 0x0100, 0),
    ROM_LOAD("405e19", 0x0400, 0x0100, 0),
    ROM_REGION(0x10000, MEMREGION_SOUND1),
    ROM_LOAD("sbb_e15.bin", 0x0000, 0x2000, 0),
    ROM_LIST_END(),
};

}  // namespace

// The null pointer stands where other games name a set-up function: this one has no step of its
// own to run.
extern const GameEntry driver_sbasketb = {"sbasketb", &driver_root, "sbasketb", "Super Basketball", "1984", "Konami",
                                          &machine_sbasketb, input_ports_sbasketb, nullptr, rom_sbasketb, 5};
