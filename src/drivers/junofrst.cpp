// Juno First board: the Tutankham main side (M6809, bitmap video, ROM bank
// window) with a blitter drawing 16 x 16 images from a 24 KB ROM, and a
// sound board of its own: a Z80 with one AY-3-8910 and an I8039 playing
// samples through a DAC. No checksums are known for these files; the loader
// checks their names and lengths.
//
// The blit reaches up to 1,927 bytes past its destination and 127 past its
// source: target bytes past the video RAM are dropped and source bytes past
// the ROM read 0xFF, as unmapped memory does, with one error-log line per
// such blit.
#include "drivers/junofrst.h"

#include "boardsound/junofrst.h"
#include "boardvideo/tutankhm.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/errorlog.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "cpu/i8039/i8039.h"
#include "drivers/konami_coins.h"
#include "drivers/tutankhm.h"
#include "video/generic.h"
#include "video/paletteram.h"

// Runs the board's image blitter and describes the rest of the hardware as tables. The main CPU
// fills four registers, and the write of the last one copies or erases an image in video RAM
// through the Tutankham write handler. Sound passes down a chain: the main CPU leaves a byte in
// latch 1 and triggers the Z80, which plays the AY-3-8910 and hands bytes through latch 2 to the
// I8039, whose port 1 drives the DAC. The machine record joins the three CPUs, their maps and the
// two sound devices.
uint8_t junofrst_blitter_regs[4] = {};

// Registers 0 and 1 hold the target address, high byte first, and 2 and 3 the source. Register 3
// has to come last, because its write starts the blit with whatever the other three hold. They
// keep their values afterwards. While videoram is null, registers are stored but nothing is drawn.
void junofrst_blitter_w(uint32_t offset, uint32_t data) {
    if (offset > 3) return;
    junofrst_blitter_regs[offset] = static_cast<uint8_t>(data);
    if (offset != 3 || !videoram) return;
    const uint8_t* r = junofrst_blitter_regs;
    // Addresses count four-bit pixels, so the shift by one gives byte offsets. Registers 10 01 02
    // 03 (hex) yield d = 0x1001 >> 1 = 0x0800 and s = 0x0203 >> 1 = 0x0101, masked to the even
    // 0x0100. The bit shifted out of the source is the copy flag, here 1.
    const uint32_t d = ((static_cast<uint32_t>(r[0]) << 8 | r[1]) >> 1) & 0x7FFF;
    const uint32_t s = ((static_cast<uint32_t>(r[2]) << 8 | r[3]) >> 1) & 0x7FFE;
    const bool copy = r[3] & 1;
    const uint8_t* rom = memory_region_base(MEMREGION_GFX1);
    const uint32_t rom_size = rom ? static_cast<uint32_t>(memory_region_size(MEMREGION_GFX1)) : 0;
    const uint32_t vram_size = static_cast<uint32_t>(videoram_size);
    bool outside = false;
    for (uint32_t row = 0; row < 16; row++)
        for (uint32_t x = 0; x < 8; x++) {
            // Source rows lie 8 bytes apart, target rows 128 bytes, which is a line of 256 pixels
            // at two per byte.
            const uint32_t from = s + 8 * row + x, t = d + 128 * row + x;
            uint8_t b = 0xFF;
            if (from < rom_size)
                b = rom[from];
            else
                outside = true;
            // A zero source byte draws nothing, so it does not count as outside even when its
            // target lies past the video RAM.
            if (t >= vram_size) {
                outside = outside || b != 0;
                continue;
            }
            if (copy) {
                // The nibbles are swapped on the way: 0x12 is stored as 0x21. Transparency works
                // per byte here: 0x00 is skipped, but 0x10 is stored as 0x01 and so overwrites the
                // neighbouring pixel with 0.
                if (b) tutankhm_videoram_w(t, static_cast<uint32_t>((b >> 4) | ((b & 0x0F) << 4)));
                continue;
            }
            // Erasing clears the target pixels under non-zero source pixels, in the same swapped
            // order: source 0x30 over target 0x57 leaves 0x50. The next line reads the target
            // again, so a byte with both pixels set ends as 0 instead of restoring the first one.
            if (b & 0xF0) tutankhm_videoram_w(t, videoram[t] & 0xF0u);
            if (b & 0x0F) tutankhm_videoram_w(t, videoram[t] & 0x0Fu);
        }
    if (outside) logerror("%04x: blit from %04x to %04x reaches past the ROM or the video RAM\n", active_cpu_pc(), s, d);
}

namespace {

const ReadRange junofrst_readmem[] = {
    {0x0000, 0x7FFF, MAP_RAM},
    {0x8010, 0x8010, read_input_port_0_r},
    {0x801C, 0x801C, watchdog_kick_r},
    {0x8020, 0x8020, read_input_port_1_r},
    {0x8024, 0x8024, read_input_port_2_r},
    {0x8028, 0x8028, read_input_port_3_r},
    {0x802C, 0x802C, read_input_port_4_r},
    {0x8100, 0x8FFF, MAP_RAM},
    {0x9000, 0x9FFF, MAP_BANK1},
    {0xA000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange junofrst_writemem[] = {
    {0x0000, 0x7FFF, tutankhm_videoram_w, &videoram, &videoram_size},
    {0x8000, 0x800F, palette_ram_bgr233_w, &palette_ram},
    {0x8030, 0x8030, irq_enable_latch_w},
    {0x8031, 0x8032, coin_meter_w},
    {0x8033, 0x8033, MAP_RAM, &tutankhm_scroll},
    {0x8034, 0x8035, tutankhm_flipscreen_w},
    {0x8040, 0x8040, junofrst_sound_irq_trigger_w},
    {0x8050, 0x8050, write_sound_latch1_w},
    {0x8060, 0x8060, tutankhm_bankselect_w},
    {0x8070, 0x8073, junofrst_blitter_w},
    {0x8100, 0x8FFF, MAP_RAM},
    {0x9000, 0xFFFF, MAP_ROM},
    {},
};

const ReadRange junofrst_sound_readmem[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x2000, 0x23FF, MAP_RAM},
    {0x3000, 0x3000, read_sound_latch1_r},
    {0x4001, 0x4001, AY8910_data_0_r},
    {},
};

const WriteRange junofrst_sound_writemem[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x2000, 0x23FF, MAP_RAM},
    {0x4000, 0x4000, AY8910_address_0_w},
    {0x4002, 0x4002, AY8910_data_0_w},
    {0x5000, 0x5000, write_sound_latch2_w},
    {0x6000, 0x6000, junofrst_i8039_irq_w},
    {},
};

const ReadRange junofrst_i8039_readmem[] = {{0x0000, 0x0FFF, MAP_ROM}, {}};
const WriteRange junofrst_i8039_writemem[] = {{0x0000, 0x0FFF, MAP_ROM}, {}};

// An external read at any of the 256 addresses returns latch 2.
const PortReadRange junofrst_i8039_readport[] = {
    {0x00, 0xFF, read_sound_latch2_r},
    {I8039_T1, I8039_T1, nullptr},
    {},
};

const PortWriteRange junofrst_i8039_writeport[] = {
    {I8039_P1, I8039_P1, dac0_unipolar_w},
    {I8039_P2, I8039_P2, junofrst_i8039_port2_w},
    {},
};

const DACConfig junofrst_dac_interface = {1, {50}};

constexpr MachineDescription make_junofrst() {
    MachineDescription m;
    // This CPU gets one interrupt request a frame. The two sound CPUs use interrupt_gen_none and
    // depend on the trigger writes at 0x8040 and 0x6000 instead.
    m.cpu[0] = CpuSlot{CPU_M6809, 1500000, junofrst_readmem, junofrst_writemem, nullptr, nullptr, interrupt_gen_irq,
                       1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 1789750, junofrst_sound_readmem, junofrst_sound_writemem, nullptr,
                       nullptr, interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.cpu[2] = CpuSlot{CPU_I8039 | CPU_AUDIO_FLAG, 533333, junofrst_i8039_readmem, junofrst_i8039_writemem,
                       junofrst_i8039_readport, junofrst_i8039_writeport, interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 30.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.total_colors = 16;
    m.color_table_len = 0;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = tutankhm_video_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = tutankhm_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &junofrst_ay8910_interface};
    m.sound[1] = SoundSlot{SOUND_DAC, &junofrst_dac_interface};
    return m;
}

using namespace port_templates;

// One player's port as a list of array elements, which a macro can expand to and a function cannot
// return. Pressed inputs read 0.
#define JUNOFRST_PLAYER(p)                                                                                 \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),              \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x10, 0x10, IPT_BUTTON2 | p), bit(0x20, 0x20, IPT_BUTTON1 | p), bit(0x40, 0x40, IPT_BUTTON3 | p),  \
        bit(0x80, 0x80, IPT_UNKNOWN)

}  // namespace

// The five lists are read in this order at 0x8010, 0x8020, 0x8024, 0x8028 and 0x802C. The defaults
// of the first combine to 0x03 | 0x08 | 0x70 = 0x7B.
const InputPortTemplate input_ports_junofrst[] = {
    PORT_START,
    label(0x03, 0x03, "Lives"),
    choice(0x03, "3"),
    choice(0x02, "4"),
    choice(0x01, "5"),
    choice(0x00, "256", IPF_CHEAT_ONLY),
    label(0x04, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x04, "Cocktail"),
    label(0x08, 0x08, "Unknown"),
    choice(0x08, "Off"),
    choice(0x00, "On"),
    label(0x70, 0x70, "Difficulty"),
    choice(0x70, "1 (Easiest)"),
    choice(0x60, "2"),
    choice(0x50, "3"),
    choice(0x40, "4"),
    choice(0x30, "5"),
    choice(0x20, "6"),
    choice(0x10, "7"),
    choice(0x00, "8 (Hardest)"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    JUNOFRST_PLAYER(IPF_PLAYER1),
    JUNOFRST_PLAYER(IPF_PLAYER2),

    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COINS(4, "Disabled"),
    LIST_END,
};

#undef JUNOFRST_PLAYER

MachineDescription machine_junofrst = make_junofrst();

namespace {

// The first three files sit at their CPU addresses; the six from 0x10000 lie beyond the 16-bit
// range and are meant for the 4 KB window at 0x9000. The blitter ROMs end at 0x6000, although a
// source address can reach 0x7FFE.
const RomModule rom_junofrst[] = {
    ROM_REGION(0x38000, MEMREGION_CPU1),
    ROM_LOAD("jfa_b9.bin", 0x0A000, 0x2000, 0),
    ROM_LOAD("jfb_b10.bin", 0x0C000, 0x2000, 0),
    ROM_LOAD("jfc_a10.bin", 0x0E000, 0x2000, 0),
    ROM_LOAD("jfc1_a4.bin", 0x10000, 0x2000, 0),
    ROM_LOAD("jfc2_a5.bin", 0x12000, 0x2000, 0),
    ROM_LOAD("jfc3_a6.bin", 0x14000, 0x2000, 0),
    ROM_LOAD("jfc4_a7.bin", 0x16000, 0x2000, 0),
    ROM_LOAD("jfc5_a8.bin", 0x18000, 0x2000, 0),
    ROM_LOAD("jfc6_a9.bin", 0x1A000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("jfs1_j3.bin", 0x0000, 0x1000, 0),
    ROM_REGION(0x1000, MEMREGION_CPU3),
    ROM_LOAD("jfs2_p4.bin", 0x0000, 0x1000, 0),
    ROM_REGION(0x6000, MEMREGION_GFX1),
    ROM_LOAD("jfs3_c7.bin", 0x0000, 0x2000, 0),
    ROM_LOAD("jfs4_d7.bin", 0x2000, 0x2000, 0),
    ROM_LOAD("jfs5_e7.bin", 0x4000, 0x2000, 0),
    ROM_LIST_END(),
};

}  // namespace

extern const GameEntry driver_junofrst = {"junofrst", &driver_root, "junofrst", "Juno First", "1983", "Konami",
                                          &machine_junofrst, input_ports_junofrst, nullptr, rom_junofrst, 5};
