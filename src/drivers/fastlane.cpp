// Fast Lane board: one HD6309 at 3 MHz with 32 KB of fixed program ROM and
// four 16 KB banks at 0x4000. It drives two K007232s itself, through an
// address bus whose low bit is inverted on the way to the chips; the bank
// latch also picks which half of the second sample ROM chip 1 plays. The
// game is marked as not working. No checksums are known for these files
// (nor for the four colour PROMs, which no code reads); the loader checks
// names and lengths.
#include "drivers/fastlane.h"

#include "boardvideo/fastlane.h"
#include "boardvideo/k007121.h"
#include "boardvideo/konami_smallchips.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/konami_coins.h"
#include "soundchips/k007232.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/paletteram.h"

// Splits one latch byte: bits 0 and 1 go to the coin meters, bits 2 and 3 select the program bank,
// and bit 4 selects the sample half. Every write sets all of these together, so the game must
// repeat the fields it wants to keep.
void fastlane_bankswitch_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 1);
    coin_meter_w(1, data & 2);
    uint8_t* m = memory_region_base(MEMREGION_CPU1);
    // Banks start after the 64 KB CPU address space in the region. A value of 0x0C gives bank 3,
    // at 0x10000 + 0xC000 = 0x1C000. If the region is absent or too short for the whole bank, the
    // mapping is left as it was.
    const uint32_t at = 0x10000 + ((data >> 2) & 3) * 0x4000;
    if (m && memory_region_size(MEMREGION_CPU1) >= static_cast<int32_t>(at + 0x4000)) set_memory_bank(1, m + at);
    const uint8_t* s = memory_region_base(MEMREGION_SOUND2);
    const uint32_t half = (data & 0x10) ? 0x40000 : 0;
    // Both channels of chip 1 get the same half. The test only asks that the half starts inside
    // the region; with the 0x80000-byte ROM, both halves of 0x40000 bytes do.
    if (s && memory_region_size(MEMREGION_SOUND2) > static_cast<int32_t>(half)) K007232_set_sample_banks(1, s + half, s + half);
}

// The low address bit is inverted between the CPU and the chips.
uint32_t fastlane_k007232_0_r(uint32_t offset) { return K007232_registers_0_r(offset ^ 1); }
// The XOR swaps each even register with the odd one after it, so offset 0 reaches register 1 and
// 0x0D reaches 0x0C. The mapped range of 0x0E registers has an even length, so the result stays
// within it.
void fastlane_k007232_0_w(uint32_t offset, uint32_t data) { K007232_registers_0_w(offset ^ 1, data); }
uint32_t fastlane_k007232_1_r(uint32_t offset) { return K007232_registers_1_r(offset ^ 1); }
void fastlane_k007232_1_w(uint32_t offset, uint32_t data) { K007232_registers_1_w(offset ^ 1, data); }

// Sixteen calls a frame (loop index 15 first, 0 last): the odd ones give
// NMIs while register 7 bit 0 is set, the last the IRQ while bit 1 is.
int32_t fastlane_interrupt() {
    // The index runs from 15 to 0 only because the machine asks for 16 calls a frame; another
    // count would change the number of NMIs. With bit 0 set, indexes 15, 13 and so on down to 1
    // give eight. Register 7 is read afresh on each call, so a change takes effect within the
    // frame.
    const int i = interrupt_loop_index();
    const uint8_t r7 = K007121_registers[0][7];
    if (i == 0) return (r7 & 2) ? 1 : interrupt_gen_none();
    if ((i & 1) && (r7 & 1)) return interrupt_gen_nmi();
    return interrupt_gen_none();
}

// One byte carries two volumes: the high nibble sets the first level of channel 0, the low nibble
// the second level of channel 1, and the other levels are zero. Multiplying by 0x11 stretches 0 to
// 15 over 0 to 255, so 0xA5 becomes 0xAA and 0x55. The high part is not masked, so the value has
// to fit in a byte.
void fastlane_volume_callback_0(int32_t v) {
    K007232_set_channel_levels(0, 0, (v >> 4) * 0x11, 0);
    K007232_set_channel_levels(0, 1, 0, (v & 0x0F) * 0x11);
}

// The same split for chip 1; each chip needs its own function because the callback is passed only
// the value, not the chip number.
void fastlane_volume_callback_1(int32_t v) {
    K007232_set_channel_levels(1, 0, (v >> 4) * 0x11, 0);
    K007232_set_channel_levels(1, 1, 0, (v & 0x0F) * 0x11);
}

namespace {

// These two adapt the int-based chip functions to the handler signatures of the maps, and keep the
// offset within 32 registers and the written data within 8 bits.
uint32_t k051733_r(uint32_t offset) { return static_cast<uint32_t>(K051733_r(static_cast<int>(offset & 0x1F))); }
void k051733_w(uint32_t offset, uint32_t data) { K051733_w(static_cast<int>(offset & 0x1F), static_cast<int>(data & 0xFF)); }

// The input ports do not follow address order: 0x0801 is port 5 (player 2), 0x0802 port 4 (player
// 1) and 0x0803 port 3 (coins and starts). The first 0x60 bytes read back as plain memory, though
// writes there pass through a handler.
const ReadRange fastlane_readmem[] = {
    {0x0000, 0x005F, MAP_RAM},
    {0x0800, 0x0800, read_input_port_2_r},
    {0x0801, 0x0801, read_input_port_5_r},
    {0x0802, 0x0802, read_input_port_4_r},
    {0x0803, 0x0803, read_input_port_3_r},
    {0x0900, 0x0900, read_input_port_0_r},
    {0x0901, 0x0901, read_input_port_1_r},
    {0x0D00, 0x0D0D, fastlane_k007232_0_r},
    {0x0E00, 0x0E0D, fastlane_k007232_1_r},
    {0x0F00, 0x0F1F, k051733_r},
    {0x1000, 0x3FFF, MAP_RAM},
    {0x4000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The palette range of 0x800 bytes holds 1024 two-byte colours, the same number as total_colors.
// The two video RAMs have separate handlers and base pointers. Writes to the banked window at
// 0x4000 are treated as ROM writes.
const WriteRange fastlane_writemem[] = {
    {0x0000, 0x005F, fastlane_k007121_regs_w, &fastlane_k007121_regs},
    {0x0B00, 0x0B00, watchdog_kick_w},
    {0x0C00, 0x0C00, fastlane_bankswitch_w},
    {0x0D00, 0x0D0D, fastlane_k007232_0_w},
    {0x0E00, 0x0E0D, fastlane_k007232_1_w},
    {0x0F00, 0x0F1F, k051733_w},
    {0x1000, 0x17FF, palette_ram_xbgr555_be_w, &palette_ram},
    {0x1800, 0x1FFF, MAP_RAM},
    {0x2000, 0x27FF, fastlane_vram1_w, &fastlane_videoram1},
    {0x2800, 0x2FFF, fastlane_vram2_w, &fastlane_videoram2},
    {0x3000, 0x3FFF, MAP_RAM, &spriteram},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// The four planes are adjacent bits, so a pixel is one nibble and a tile takes 32 bytes; 16384
// tiles fill the 0x80000-byte region exactly.
constexpr GraphicsLayout make_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 16384;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // The bytes of each 16-bit pair are swapped: the leftmost two pixels come from the second byte
    // (bits 8 and 12), the next two from the first. Pixel x=3, y=2 starts at 4 + 64 = 68, the
    // second nibble of byte 8.
    constexpr uint32_t x[8] = {8, 12, 0, 4, 24, 28, 16, 20};
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = x[i];
        l.yoffset[i] = 32 * i;
    }
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout fastlane_layout = make_layout();

// 64 colour codes of 16 pens cover all 1024 colours.
const GraphicsDecodeEntry fastlane_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &fastlane_layout, 0, 64},
    {},
};

// Each chip's mixing word packs channel 0 in the low 16 bits and channel 1 in the high 16. Both
// chips mix at 50, but chip 1 adds pan bits that put its first channel left and its second right.
const K007232Config fastlane_k007232_interface = {
    2,
    {MEMREGION_SOUND1, MEMREGION_SOUND2},
    {50 | 50 << 16, (50 | MIXER_PAN_LEFT << 8) | (50 | MIXER_PAN_RIGHT << 8) << 16},
    {fastlane_volume_callback_0, fastlane_volume_callback_1}};

constexpr MachineDescription make_fastlane() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_HD6309, 3000000, fastlane_readmem, fastlane_writemem, nullptr, nullptr,
                       fastlane_interrupt, 16, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 37 * 8;
    m.screen_height = 32 * 8;
    m.visible_area = {0, 35 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.gfxdecodeinfo = fastlane_gfxdecodeinfo;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = fastlane_video_start;
    m.vh_update = fastlane_video_update;
    m.sound[0] = SoundSlot{SOUND_K007232, &fastlane_k007232_interface};
    return m;
}

using namespace port_templates;

// The default of each bit equals its mask, so an idle input reads 1 and a pressed one 0. The
// player flag is combined into each joystick and button type.
#define FASTLANE_PLAYER(p)                                                                                   \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),              \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_UNKNOWN),      \
        bit(0x80, 0x80, IPT_UNKNOWN)

}  // namespace

// The six blocks are numbered 0 to 5 in this order, and the read map picks them by number, so a
// new block may only go at the end. Switches work the same way round as the controls, with "On" as
// 0.
const InputPortTemplate input_ports_fastlane[] = {
    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COIN_LIST(4),

    PORT_START,
    label(0x03, 0x02, "Lives"),
    choice(0x03, "2"),
    choice(0x02, "3"),
    choice(0x01, "4"),
    choice(0x00, "7"),
    label(0x04, 0x04, "Unknown"),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    label(0x18, 0x18, "Bonus Life"),
    choice(0x18, "20000 100000"),
    choice(0x10, "30000 150000"),
    choice(0x08, "20000"),
    choice(0x00, "30000"),
    label(0x20, 0x20, "Unknown"),
    choice(0x20, "Off"),
    choice(0x00, "On"),
    label(0x40, 0x40, "Unknown"),
    choice(0x40, "Off"),
    choice(0x00, "On"),
    label(0x80, 0x80, "Unknown"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    label(0x01, 0x01, "Flip Screen"),
    choice(0x01, "Off"),
    choice(0x00, "On"),
    label(0x02, 0x02, "Unknown"),
    choice(0x02, "Off"),
    choice(0x00, "On"),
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

    FASTLANE_PLAYER(IPF_PLAYER1),
    FASTLANE_PLAYER(IPF_PLAYER2),
    LIST_END,
};

#undef FASTLANE_PLAYER

MachineDescription machine_fastlane = make_fastlane();

namespace {

// The first file fills the fixed area at 0x8000; the second supplies the four banks from 0x10000
// to 0x1FFFF that fastlane_bankswitch_w selects.
const RomModule rom_fastlane[] = {
    ROM_REGION(0x21000, MEMREGION_CPU1),
    ROM_LOAD("fl_e05.rom", 0x08000, 0x08000, 0),
    ROM_LOAD("fl_e04.rom", 0x10000, 0x10000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("fl_m02.rom", 0x00000, 0x80000, 0),
    ROM_REGION(0x0400, MEMREGION_PROMS),
    ROM_LOAD("prom1", 0x0000, 0x0100, 0),
    ROM_LOAD("prom2", 0x0100, 0x0100, 0),
    ROM_LOAD("prom3", 0x0200, 0x0100, 0),
    ROM_LOAD("prom4", 0x0300, 0x0100, 0),
    ROM_REGION(0x20000, MEMREGION_SOUND1),
    ROM_LOAD("fl_m01.rom", 0x00000, 0x20000, 0),
    ROM_REGION(0x80000, MEMREGION_SOUND2),
    ROM_LOAD("fl_m03.rom", 0x00000, 0x80000, 0),
    ROM_LIST_END(),
};

// Orientation 5 (x and y swapped, then x flipped); not working, colours
// inexact.
constexpr uint32_t FASTLANE_FLAGS = 5 | GAME_BROKEN | GAME_COLOURS_INEXACT;

}  // namespace

// A const object at namespace scope is local to its file by default; the extern here gives the
// entry external linkage so that other files can refer to it.
extern const GameEntry driver_fastlane = {"fastlane", &driver_root, "fastlane", "Fast Lane", "1987", "Konami",
                                          &machine_fastlane, input_ports_fastlane, nullptr, rom_fastlane,
                                          FASTLANE_FLAGS};
