// Flak Attack board: the main HD6309 at 3 MHz with 40 KB of fixed program
// ROM and three 8 KB banks at 0x4000, and a Z80 at 3.58 MHz playing a
// YM2151 and a K007232. The Z80 is not marked as a sound CPU, so it runs
// with sound off as well. A 74LS138 decodes 0x0400-0x041F into the inputs,
// the bank latch, the sound latch, the Z80's interrupt and the watchdog.
// No checksums are known for these files; the loader checks names and
// lengths.
#include "drivers/flkatck.h"

#include "boardvideo/flkatck.h"
#include "boardvideo/k007121.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/konami_coins.h"
#include "soundchips/k007232.h"
#include "soundchips/ym2151.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

// Joins two CPUs, the video and two sound chips into one machine that both game entries share.
// Main-CPU accesses at 0x0400-0x041F go through a read decoder and a write decoder to the input
// ports, ROM bank, sound latch, Z80 interrupt and watchdog. A sound command takes two writes, the
// latch first and then the interrupt, and the Z80 can fetch it at 0xA000. The read decoder's port
// numbers depend on the order of the input list.
uint32_t flkatck_ls138_r(uint32_t offset) {
    offset &= 0x1F;
    const uint32_t low = offset & 1;
    switch ((offset >> 2) & 7) {
    // Offsets 0 and 1 give ports 4 and 5, the two players; 2 and 3 give port 2, the third switch
    // group, and port 3, coins and starts.
    case 0: return read_input_port(static_cast<int32_t>((offset & 2) ? 2 + low : 4 + low));
    // The order is reversed here: offset 6 gives port 1 and offset 7 port 0, while 4 and 5 read 0.
    case 1: return (offset & 2) ? read_input_port(static_cast<int32_t>(1 - low)) : 0;
    default: return 0;
    }
}

void flkatck_bankswitch_w(uint32_t, uint32_t data) {
    // The meters are set before the bank test, so a value that selects bank 3 still reaches them.
    coin_meter_w(0, data & 0x08);
    coin_meter_w(1, data & 0x10);
    const uint32_t n = data & 3;
    if (n == 3) return;  // no bank: the latch keeps the last one
    uint8_t* m = memory_region_base(MEMREGION_CPU1);
    // Banks start just past the 64 KB address space: n = 2 gives 0x14000 and ends at 0x16000,
    // inside the 0x18000-byte region.
    const uint32_t at = 0x10000 + n * 0x2000;
    if (m && memory_region_size(MEMREGION_CPU1) >= static_cast<int32_t>(at + 0x2000)) set_memory_bank(1, m + at);
}

void flkatck_ls138_w(uint32_t offset, uint32_t data) {
    // Address bits 2-4 pick the device, so each answers at four offsets: 0x14-0x17 all load the
    // sound latch. Selections 0-3 do nothing.
    switch ((offset >> 2) & 7) {
    case 4: flkatck_bankswitch_w(0, data); break;
    case 5: write_sound_latch1_w(0, data); break;
    // The data byte is ignored. Loading the latch alone does not interrupt the Z80, so a command
    // needs this second write.
    case 6: raise_cpu_interrupt(1, -1000); break;  // the Z80's latched vector
    case 7: watchdog_kick_w(0, data); break;
    default: break;
    }
}

int32_t flkatck_interrupt() { return flkatck_irq_enabled ? 1 : interrupt_gen_none(); }

// Gives the K007232 the two 128 KB halves of the samples as separate banks. With a region under
// 0x40000 bytes neither is set, since the second would run past the end.
void flkatck_machine_init() {
    const uint8_t* s = memory_region_base(MEMREGION_SOUND1);
    if (s && memory_region_size(MEMREGION_SOUND1) >= 0x40000) K007232_set_sample_banks(0, s, s + 0x20000);
}

// Splits a byte into two 4-bit levels and widens each to 0-255 by 0x11: v = 0xA5 gives channel 0
// level 0xAA and channel 1 level 0x55, each with zero in its other slot. The high nibble is not
// masked, so v must be 0-255.
void flkatck_volume_callback(int32_t v) {
    K007232_set_channel_levels(0, 0, (v >> 4) * 0x11, 0);
    K007232_set_channel_levels(0, 1, 0, (v & 0x0F) * 0x11);
}

namespace {

const ReadRange flkatck_readmem[] = {
    {0x0400, 0x041F, flkatck_ls138_r},
    {0x0800, 0x0BFF, MAP_RAM},
    {0x1000, 0x1FFF, MAP_RAM},
    {0x2000, 0x3FFF, MAP_RAM},
    {0x4000, 0x5FFF, MAP_BANK1},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

// Palette writes need a handler so that the colours follow the memory, while reads take it
// directly. The 0x400 bytes hold 512 colours of two bytes.
const WriteRange flkatck_writemem[] = {
    {0x0000, 0x0007, flkatck_video_control_w},
    {0x0400, 0x041F, flkatck_ls138_w},
    {0x0800, 0x0BFF, palette_ram_xbgr555_w, &palette_ram},
    {0x1000, 0x1FFF, MAP_RAM},
    {0x2000, 0x3FFF, flkatck_k007121_ram_w, &flkatck_k007121_ram},
    {0x4000, 0x5FFF, MAP_BANK1},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

const ReadRange flkatck_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x9000, 0x9001, MAP_RAM},
    {0x9004, 0x9004, MAP_RAM},
    {0xA000, 0xA000, read_sound_latch1_r},
    {0xB000, 0xB00D, K007232_registers_0_r},
    {0xC001, 0xC001, YM2151_status_0_r},
    {},
};

const WriteRange flkatck_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x9000, 0x9001, MAP_RAM},
    {0x9006, 0x9006, MAP_RAM},
    {0xB000, 0xB00D, K007232_registers_0_w},
    {0xC000, 0xC000, YM2151_register_port_0_w},
    {0xC001, 0xC001, YM2151_data_port_0_w},
    {},
};

constexpr GraphicsLayout make_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 16384;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // Bytes are swapped within each pair: pixels 0 and 1 come from bits 8-15, pixels 2 and 3 from
    // bits 0-7. Each row is 32 bits.
    constexpr uint32_t x[8] = {8, 12, 0, 4, 24, 28, 16, 20};
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = x[i];
        l.yoffset[i] = 32 * i;
    }
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout flkatck_layout = make_layout();

const GraphicsDecodeEntry flkatck_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &flkatck_layout, 0, 32},
    {},
};

// Each 16-bit half packs a volume of 100 and, above it, the pan; the left output sits in the low
// half.
const YM2151Config flkatck_ym2151_interface = {
    1, 3579545, {(100 | MIXER_PAN_LEFT << 8) | (100 | MIXER_PAN_RIGHT << 8) << 16}, {nullptr}, {nullptr}};
const K007232Config flkatck_k007232_interface = {1, {MEMREGION_SOUND1}, {50 | 50 << 16}, {flkatck_volume_callback}};

constexpr MachineDescription make_flkatck() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_HD6309, 3000000, flkatck_readmem, flkatck_writemem, nullptr, nullptr,
                       flkatck_interrupt, 1, nullptr, 0, nullptr};
    // No frame interrupt is asked for here: the Z80's comes from flkatck_ls138_w.
    m.cpu[1] = CpuSlot{CPU_Z80, 3579545, flkatck_sound_readmem, flkatck_sound_writemem, nullptr, nullptr,
                       interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // Ten slices a frame let the Z80 see a command soon after it is sent; at 60 frames a second
    // the main CPU runs about 5000 cycles a slice.
    m.cpu_slices_per_frame = 10;
    m.init_machine = flkatck_machine_init;
    m.screen_width = 37 * 8;
    m.screen_height = 32 * 8;
    m.visible_area = {0, 35 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.gfxdecodeinfo = flkatck_gfxdecodeinfo;
    m.total_colors = 512;
    m.color_table_len = 512;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = flkatck_video_start;
    m.vh_stop = flkatck_video_stop;
    m.vh_update = flkatck_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &flkatck_ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_K007232, &flkatck_k007232_interface};
    return m;
}

using namespace port_templates;

#define FLKATCK_PLAYER(p)                                                                                    \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),              \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_UNKNOWN),      \
        bit(0x80, 0x80, IPT_UNKNOWN)

}  // namespace

// Position sets the port number, and flkatck_ls138_r relies on it: the three switch groups are
// 0-2, coins 3, players 4 and 5. Inserting a port would shift those after it.
const InputPortTemplate input_ports_flkatck[] = {
    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COIN_LIST(4),

    PORT_START,
    label(0x03, 0x01, "Lives"),
    choice(0x03, "1"),
    choice(0x02, "2"),
    choice(0x01, "3"),
    choice(0x00, "5"),
    label(0x04, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x04, "Cocktail"),
    label(0x18, 0x10, "Bonus Life"),
    choice(0x18, "30000 70000"),
    choice(0x10, "40000 80000"),
    choice(0x08, "30000"),
    choice(0x00, "40000"),
    label(0x60, 0x40, "Difficulty"),
    choice(0x60, "Easy"),
    choice(0x40, "Normal"),
    choice(0x20, "Difficult"),
    choice(0x00, "Very difficult"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    label(0x01, 0x01, "Flip Screen"),
    choice(0x01, "Off"),
    choice(0x00, "On"),
    label(0x02, 0x02, "Upright Controls"),
    choice(0x02, "Single"),
    choice(0x00, "Dual"),
    label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    label(0x08, 0x08, "Unknown"),
    choice(0x08, "Off"),
    choice(0x00, "On"),
    bit(0x10, 0x10, IPT_UNKNOWN),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),

    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),

    FLKATCK_PLAYER(IPF_PLAYER1),
    FLKATCK_PLAYER(IPF_PLAYER2),
    LIST_END,
};

#undef FLKATCK_PLAYER

MachineDescription machine_flkatck = make_flkatck();

namespace {

// The program file holds the banks first: its first 0x6000 bytes go to 0x10000 for
// flkatck_bankswitch_w, and the other 0xA000 to the fixed area at 0x6000. The graphics region can
// be dropped after decoding, but the samples must stay, as the K007232 plays from them.
#define FLKATCK_SET(prog)                                                                                    \
    ROM_REGION(0x18000, MEMREGION_CPU1), ROM_LOAD(prog, 0x10000, 0x6000, 0), ROM_CONTINUE(0x6000, 0xA000),    \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("m02.bin", 0x0000, 0x8000, 0),                          \
        ROM_REGION(0x80000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("mask4m.bin", 0x0, 0x80000, 0),       \
        ROM_REGION(0x40000, MEMREGION_SOUND1), ROM_LOAD("mask2m.bin", 0x0, 0x40000, 0), ROM_LIST_END()

const RomModule rom_mx5000[] = {FLKATCK_SET("r01")};
const RomModule rom_flkatck[] = {FLKATCK_SET("gx669_p1.16c")};

#undef FLKATCK_SET

// Orientation 5: x and y swapped, then x flipped.
constexpr uint32_t FLKATCK_FLAGS = 5;

}  // namespace

extern const GameEntry driver_mx5000 = {"flkatck", &driver_root, "mx5000", "MX5000", "1987", "Konami",
                                        &machine_flkatck, input_ports_flkatck, nullptr, rom_mx5000, FLKATCK_FLAGS};
extern const GameEntry driver_flkatck = {"flkatck", &driver_mx5000, "flkatck", "Flak Attack (Japan)", "1987",
                                         "Konami", &machine_flkatck, input_ports_flkatck, nullptr, rom_flkatck,
                                         FLKATCK_FLAGS};
