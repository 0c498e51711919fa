// The Bubble Bobble boards: main and sub Z80s sharing 6 KB of RAM, a sound
// Z80 with a YM2203 and a YM3526, and a 68705 that reads the inputs into a
// page shared with the main CPU and raises its interrupt. The bootlegs have
// no 68705 (the main CPU reads the inputs itself); the Tokio board has more
// ROM banks, an NMI from main to sub CPU and a YM2203 only. No names or
// checksums are known for the files: each is named <game>.<region>.<n> and
// checked by its length.
#include "drivers/bublbobl.h"

#include "boardlogic/bublbobl.h"
#include "boardvideo/bublbobl.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2203.h"
#include "soundchips/ym3812.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Gives an address a defined but empty effect: the maps below use it where a board accepts a write
// that needs no action, such as 0xFA80 on the bootlegs.
void write_nothing(uint32_t, uint32_t) {}
uint32_t read_zero(uint32_t) { return 0; }

// Rows that the three main CPU read maps share. The macro holds no closing {} row, so each map can
// append its own addresses and must then end the list itself. The five ranges run without a gap
// from 0x0000 to 0xF9FF.
#define BUBLBOBL_MAIN_READS                                                                                      \
    {0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0xBFFF, MAP_BANK1}, {0xC000, 0xDFFF, MAP_RAM},                         \
        {0xE000, 0xF7FF, bublbobl_sharedram_r}, {0xF800, 0xF9FF, read_palette_ram_r}
// These rows also carry the pointers through which the video code and the shared RAM handlers find
// their memory. The sub CPU's maps repeat the shared RAM handlers without a pointer, so the main
// CPU's map is the one that sets bublbobl_sharedram. Work RAM read as one block at 0xC000-0xDFFF
// is split here into 0x1D00 bytes of videoram and 0x300 bytes of object RAM.
#define BUBLBOBL_MAIN_WRITES                                                                                     \
    {0x0000, 0xBFFF, MAP_ROM}, {0xC000, 0xDCFF, MAP_RAM, &videoram, &videoram_size},                           \
        {0xDD00, 0xDFFF, MAP_RAM, &bublbobl_objectram, &bublbobl_objectram_size},                              \
        {0xE000, 0xF7FF, bublbobl_sharedram_w, &bublbobl_sharedram}, {0xF800, 0xF9FF, palette_ram_rgbx_be_w, &palette_ram}

// No input port appears in this map: on the boards with the 68705 the main CPU sees coins,
// switches and joysticks only through the 256-byte page at 0xFC00.
const ReadRange main_readmem_a[] = {
    BUBLBOBL_MAIN_READS,
    {0xFC00, 0xFCFF, bublbobl_mcu_sharedram_r},
    {},
};
const WriteRange main_writemem_a[] = {
    BUBLBOBL_MAIN_WRITES,
    {0xFA00, 0xFA00, bublbobl_sound_command_w},
    {0xFA80, 0xFA80, watchdog_kick_w},
    {0xFB40, 0xFB40, bublbobl_bankswitch_w},
    {0xFC00, 0xFCFF, bublbobl_mcu_sharedram_w, &bublbobl_mcu_sharedram},
    {},
};

// The port numbers are positions in BOOTLEG_PORTS: 0 and 1 are the two switch banks, 2 and 3 the
// players. Reordering that list would silently change what the game reads here. The page at 0xFC00
// stays mapped although no 68705 fills it.
const ReadRange main_readmem_b[] = {
    BUBLBOBL_MAIN_READS,
    {0xFC00, 0xFCFF, bublbobl_mcu_sharedram_r},
    {0xFF00, 0xFF00, read_input_port_0_r},
    {0xFF01, 0xFF01, read_input_port_1_r},
    {0xFF02, 0xFF02, read_input_port_2_r},
    {0xFF03, 0xFF03, read_input_port_3_r},
    {},
};
// Differs from the map above only at 0xFA80, where the write is dropped instead of kicking the
// watchdog.
const WriteRange main_writemem_b[] = {
    BUBLBOBL_MAIN_WRITES,
    {0xFA00, 0xFA00, bublbobl_sound_command_w},
    {0xFA80, 0xFA80, write_nothing},
    {0xFB40, 0xFB40, bublbobl_bankswitch_w},
    {0xFC00, 0xFCFF, bublbobl_mcu_sharedram_w, &bublbobl_mcu_sharedram},
    {},
};

// Tokio has five ports, in the order of input_ports_tokio: two switch banks, the coin port, then
// both players. The page at 0xFC00 is absent, and 0xFE00 is answered by a handler of its own.
const ReadRange main_readmem_c[] = {
    BUBLBOBL_MAIN_READS,
    {0xFA03, 0xFA03, read_input_port_0_r},
    {0xFA04, 0xFA04, read_input_port_1_r},
    {0xFA05, 0xFA05, read_input_port_2_r},
    {0xFA06, 0xFA06, read_input_port_3_r},
    {0xFA07, 0xFA07, read_input_port_4_r},
    {0xFE00, 0xFE00, tokio_fake_r},
    {},
};
// The same addresses mean different things here than on the Bubble Bobble boards: 0xFA80 selects
// the ROM bank rather than the watchdog, and the sound command moves from 0xFA00 to 0xFC00. Rows
// therefore can't be copied between the maps by address.
const WriteRange main_writemem_c[] = {
    BUBLBOBL_MAIN_WRITES,
    {0xFA00, 0xFA00, write_nothing},
    {0xFA80, 0xFA80, tokio_bankswitch_w},
    {0xFB00, 0xFB00, write_nothing},
    {0xFB80, 0xFB80, tokio_nmitrigger_w},
    {0xFC00, 0xFC00, bublbobl_sound_command_w},
    {0xFE00, 0xFE00, write_nothing},
    {},
};

#undef BUBLBOBL_MAIN_READS
#undef BUBLBOBL_MAIN_WRITES

// The shared 6 KB is the only RAM this CPU can reach, so its stack and variables live there too,
// in view of the main CPU.
const ReadRange sub_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xE000, 0xF7FF, bublbobl_sharedram_r},
    {},
};
const WriteRange sub_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xE000, 0xF7FF, bublbobl_sharedram_w},
    {},
};
// The same 0x1800 bytes appear at 0x8000 instead of 0xE000. The handlers work on the offset within
// the range, so the main CPU's 0xE123 and this CPU's 0x8123 are one byte.
const ReadRange tokio_sub_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x97FF, bublbobl_sharedram_r},
    {},
};
const WriteRange tokio_sub_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x97FF, bublbobl_sharedram_w},
    {},
};

// The YM3526 is read through the YM3812 handlers, which serve both chips. The sound latch at
// 0xB000 is where the main CPU's command arrives.
const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8FFF, MAP_RAM},
    {0x9000, 0x9000, YM2203_status_0_r},
    {0x9001, 0x9001, YM2203_data_0_r},
    {0xA000, 0xA000, YM3812_status_0_r},
    {0xB000, 0xB000, read_sound_latch1_r},
    {0xB001, 0xB001, read_zero},
    {0xE000, 0xEFFF, MAP_ROM},
    {},
};
// The NMI gate is a pair of addresses, 0xB001 to enable and 0xB002 to disable. A write to 0xB000,
// the address the latch is read from, has no effect.
const WriteRange sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8FFF, MAP_RAM},
    {0x9000, 0x9000, YM2203_address_0_w},
    {0x9001, 0x9001, YM2203_data_0_w},
    {0xA000, 0xA000, YM3812_address_0_w},
    {0xA001, 0xA001, YM3812_data_0_w},
    {0xB000, 0xB000, write_nothing},
    {0xB001, 0xB001, bublbobl_sh_nmi_enable_w},
    {0xB002, 0xB002, bublbobl_sh_nmi_disable_w},
    {0xE000, 0xEFFF, MAP_ROM},
    {},
};
// Compared with the other sound board, the latch and the YM2203 trade places: the latch is at
// 0x9000 and the chip at 0xB000.
const ReadRange tokio_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8FFF, MAP_RAM},
    {0x9000, 0x9000, read_sound_latch1_r},
    {0xB000, 0xB000, YM2203_status_0_r},
    {0xB001, 0xB001, YM2203_data_0_r},
    {0xE000, 0xEFFF, MAP_ROM},
    {},
};
// Here the lower address of the NMI pair disables and the higher one enables, the reverse of the
// order in sound_writemem.
const WriteRange tokio_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8FFF, MAP_RAM},
    {0xA000, 0xA000, bublbobl_sh_nmi_disable_w},
    {0xA800, 0xA800, bublbobl_sh_nmi_enable_w},
    {0xB000, 0xB000, YM2203_address_0_w},
    {0xB001, 0xB001, YM2203_data_0_w},
    {0xE000, 0xEFFF, MAP_ROM},
    {},
};

// The 68705 sees 2 KB in all. Its third port, at 0x002, reads input port 0 directly, which is why
// the coins and tilt must stay first in input_ports_bublbobl. RAM is the 112 bytes from 0x010 to
// 0x07F; the ROM file's bytes below 0x080 are hidden by ports and RAM.
const ReadRange mcu_readmem[] = {
    {0x000, 0x000, bublbobl_68705_portA_r},
    {0x001, 0x001, bublbobl_68705_portB_r},
    {0x002, 0x002, read_input_port_0_r},
    {0x010, 0x07F, MAP_RAM},
    {0x080, 0x7FF, MAP_ROM},
    {},
};
// Ports A and B each pair a data register with a direction register at 0x004 and 0x005. The third
// port is input only here, so it has neither a write row nor a direction row.
const WriteRange mcu_writemem[] = {
    {0x000, 0x000, bublbobl_68705_portA_w},
    {0x001, 0x001, bublbobl_68705_portB_w},
    {0x004, 0x004, bublbobl_68705_ddrA_w},
    {0x005, 0x005, bublbobl_68705_ddrB_w},
    {0x010, 0x07F, MAP_RAM},
    {0x080, 0x7FF, MAP_ROM},
    {},
};

// Offsets are in bits. A tile takes 128 bits, or 16 bytes, in each half of the region, and a row
// takes two bytes with four pixels in each. Planes 0 and 1 are the two nibbles of a byte in the
// first half; planes 2 and 3 lie in the second. Tile 5, row 2, pixel 4, plane 1 is thus bit 640 +
// 32 + 11 + 4 = 687.
constexpr GraphicsLayout tile_layout = [] {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 16384;
    l.planes = 4;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    // 16384 tiles of 128 bits fill 0x200000 bits, or 0x40000 bytes, so this is exactly the start
    // of the second half of the 0x80000-byte region. A change to the tile count or the region size
    // must change it too.
    l.planeoffset[2] = 0x200000;
    l.planeoffset[3] = 0x200004;
    // Within each nibble the leftmost pixel is the highest-numbered offset, hence 3 down to 0;
    // adding 8 moves on to the second byte of the row.
    const uint32_t x[8] = {3, 2, 1, 0, 11, 10, 9, 8};
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = x[i], l.yoffset[i] = 16 * i;
    l.charincrement = 128;
    return l;
}();

// Four planes give 16 pens, and 16 colour sets of 16 pens cover all 256 palette entries from 0.
const GraphicsDecodeEntry bublbobl_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &tile_layout, 0, 16},
    {},
};

// The chip's interrupt line goes to bublbobl_sound_irq, the source of the sound CPU's interrupts,
// since that CPU has no per-frame interrupt in the machine descriptions.
const YM2203Config bublbobl_ym2203_interface = {{1, 3000000, {0x00190019}, {}, {}, {}, {}}, {bublbobl_sound_irq}};
// The YM3526 takes the YM3812's config type, matching the shared handlers in the sound maps. No
// interrupt callback is given, so only the YM2203 interrupts the sound CPU.
const YM3812Config bublbobl_ym3526_interface = {1, 3000000, {255}, {nullptr}};
const YM2203Config tokio_ym2203_interface = {{1, 3000000, {0x00640014}, {}, {}, {}, {}}, {bublbobl_sound_irq}};

// Holds what the boards have in common: timing, screen, tiles and palette. The CPU and sound slots
// are left for the builders below to fill.
constexpr MachineDescription make_common() {
    MachineDescription m;
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // The CPUs talk through shared RAM and latches, so they must take turns often. At 60 frames a
    // second this makes 6000 slices a second, about 1000 cycles each for a 6 MHz CPU; fewer slices
    // would let one CPU run further ahead of the others.
    m.cpu_slices_per_frame = 100;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = bublbobl_gfxdecodeinfo;
    // Matches the palette RAM: 0x200 bytes at 0xF800, two bytes to a colour.
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = bublbobl_palette_init;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = bublbobl_draw_screen;
    return m;
}

// The slot order must match the ROM regions, CPU1 to CPU4, that hold each processor's program.
constexpr MachineDescription make_bublbobl() {
    MachineDescription m = make_common();
    // The main CPU has no vblank interrupt because the 68705 raises its interrupt; adding one here
    // would give the game extra interrupts.
    m.cpu[0] = CpuSlot{CPU_Z80, 6000000, main_readmem_a, main_writemem_a, nullptr, nullptr, nullptr, 0, nullptr, 0,
                       nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80, 6000000, sub_readmem, sub_writemem, nullptr, nullptr, interrupt_gen_irq, 1, nullptr, 0,
                       nullptr};
    m.cpu[2] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, sound_readmem, sound_writemem, nullptr, nullptr, nullptr,
                       0, nullptr, 0, nullptr};
    // Two calls a frame, 120 a second, to bublbobl_mcu_interrupt.
    m.cpu[3] = CpuSlot{CPU_M68705, 2000000, mcu_readmem, mcu_writemem, nullptr, nullptr, bublbobl_mcu_interrupt, 2,
                       nullptr, 0, nullptr};
    m.sound[0] = SoundSlot{SOUND_YM2203, &bublbobl_ym2203_interface};
    m.sound[1] = SoundSlot{SOUND_YM3526, &bublbobl_ym3526_interface};
    return m;
}

// Starts from the full board and changes only what the absent 68705 affects, so sub CPU, sound and
// video edits in make_bublbobl reach the bootlegs as well.
constexpr MachineDescription make_boblbobl() {
    MachineDescription m = make_bublbobl();
    m.cpu[0].read_map = main_readmem_b;
    m.cpu[0].write_map = main_writemem_b;
    // Takes over the 68705's task of interrupting the main CPU, now once per frame at vblank.
    m.cpu[0].vblank_interrupt = interrupt_gen_irq;
    m.cpu[0].vblank_interrupts_per_frame = 1;
    // Must be cleared: the bootleg ROM lists have no region for a fourth CPU, so the inherited
    // slot would have no program to run.
    m.cpu[3] = CpuSlot{};
    return m;
}

// Built from the common part rather than from make_bublbobl, because clocks and every memory map
// differ. Main and sub CPU each get a vblank interrupt, apart from the NMI the main CPU can send
// through 0xFB80.
constexpr MachineDescription make_tokio() {
    MachineDescription m = make_common();
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, main_readmem_c, main_writemem_c, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80, 4000000, tokio_sub_readmem, tokio_sub_writemem, nullptr, nullptr, interrupt_gen_irq,
                       1, nullptr, 0, nullptr};
    m.cpu[2] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, tokio_sound_readmem, tokio_sound_writemem, nullptr, nullptr,
                       nullptr, 0, nullptr, 0, nullptr};
    m.sound[0] = SoundSlot{SOUND_YM2203, &tokio_ym2203_interface};
    return m;
}

using namespace port_templates;

// Makes the service switch change state at each press of F2 instead of needing the key held.
constexpr uint32_t SERVICE = IPF_TOGGLE_ON_PRESS;

// The shift places the same two-bit switch in either half of the upper nibble: 0 gives mask 0x30
// for Coin A, 2 gives 0xC0 for Coin B. With shift 2, "2 Coins/1 Credit" is 0x10 << 2 = 0x40. The
// default has both bits set, one coin for one credit.
#define COIN_SWITCHES(shift)                                                                                      \
    label(0x30 << shift, 0x30 << shift, shift ? "Coin B" : "Coin A"), choice(0x10 << shift, "2 Coins/1 Credit"), \
        choice(0x30 << shift, "1 Coin/1 Credit"), choice(0x00, "2 Coins/3 Credits"),                              \
        choice(0x20 << shift, "1 Coin/2 Credits")
// Fills a whole eight-bit port. The first switch defaults to its 0x00 choice, first_off. The
// flip_default argument is the raw bit value, so 0x02 means Off and 0x00 means On.
#define SYSTEM_SWITCHES(first_label, first_on, first_off, flip_default)                                  \
    label(0x01, 0x00, first_label), choice(0x01, first_on), choice(0x00, first_off),                    \
        label(0x02, flip_default, "Flip Screen"), choice(0x02, "Off"), choice(0x00, "On"),              \
        label(0x04, 0x04, "Service Mode", SERVICE), keys(KEYCODE_F2), choice(0x04, "Off"),              \
        choice(0x00, "On"), label(0x08, 0x08, "Demo Sounds"), choice(0x00, "Off"), choice(0x08, "On"), \
        COIN_SWITCHES(0), COIN_SWITCHES(2)
// Covers only the low six bits; each user has to define bits 6 and 7 itself. The lives_5 argument
// is just the text shown for value 0x20, so it doesn't alter what the game reads.
#define GAME_SWITCHES(lives_5)                                                                                     \
    label(0x03, 0x03, "Difficulty"), choice(0x02, "Easy"), choice(0x03, "Medium"), choice(0x01, "Hard"),          \
        choice(0x00, "Hardest"), label(0x0C, 0x0C, "Bonus Life"), choice(0x08, "20000 80000"),                     \
        choice(0x0C, "30000 100000"), choice(0x04, "40000 200000"), choice(0x00, "50000 250000"),                  \
        label(0x30, 0x30, "Lives"), choice(0x10, "1"), choice(0x00, "2"), choice(0x30, "3"), choice(0x20, lives_5)
#define UNKNOWN_LOW(m) bit(m, m, IPT_UNKNOWN)
// Inputs are active low: the default equals the mask, so a released control reads 1 and a pressed
// one 0. Bits 2 and 3 are spare because coins and tilt have a port of their own on this board.
#define MCU_PLAYER(p, start)                                                                                       \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p), UNKNOWN_LOW(0x04), \
        UNKNOWN_LOW(0x08), bit(0x10, 0x10, IPT_BUTTON2 | p), bit(0x20, 0x20, IPT_BUTTON1 | p),                     \
        bit(0x40, 0x40, start), UNKNOWN_LOW(0x80)
// With no separate coin port, the bootlegs carry coins and tilt in bits 2 and 3 of the player
// ports, passed in as b2 and b3.
#define BOOTLEG_PLAYER(p, b2, b3, start)                                                                          \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p), bit(0x04, 0x04, b2), \
        bit(0x08, 0x08, b3), bit(0x10, 0x10, IPT_BUTTON2 | p), bit(0x20, 0x20, IPT_BUTTON1 | p),                  \
        bit(0x40, 0x40, start), UNKNOWN_LOW(0x80)

}  // namespace

// The order is part of the interface, since the handlers pick ports by position: coins, two switch
// banks, player 1, player 2. Only port 0 is named in a memory map of this board.
const InputPortTemplate input_ports_bublbobl[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_TILT),
    bit(0x02, 0x02, IPT_COIN3),
    bit(0x04, 0x04, IPT_COIN1),
    bit(0x08, 0x08, IPT_COIN2),
    bit(0xF0, 0xF0, IPT_UNUSED | IPF_IGNORED),

    PORT_START,
    SYSTEM_SWITCHES("Language", "Japanese", "English", 0x02),

    PORT_START,
    GAME_SWITCHES("5"),
    label(0xC0, 0xC0, "Spare"),
    choice(0x00, "A"),
    choice(0x40, "B"),
    choice(0x80, "C"),
    choice(0xC0, "D"),

    MCU_PLAYER(IPF_PLAYER1, IPT_START1),
    MCU_PLAYER(IPF_PLAYER2, IPT_START2),
    LIST_END,
};

// Expands to a complete list of four ports including LIST_END, so nothing may follow it in an
// array. The top two bits of the second bank, spare on the original, choose the monster speed.
#define BOOTLEG_PORTS(first_label, first_on, first_off, flip_default, lives_5)                                 \
    PORT_START, SYSTEM_SWITCHES(first_label, first_on, first_off, flip_default), PORT_START,                  \
        GAME_SWITCHES(lives_5), label(0xC0, 0x00, "Monster Speed"), choice(0x00, "Normal"),                   \
        choice(0x40, "Medium"), choice(0x80, "High"), choice(0xC0, "Very High"),                              \
        BOOTLEG_PLAYER(IPF_PLAYER1, IPT_COIN2, IPT_COIN1, IPT_START1),                                        \
        BOOTLEG_PLAYER(IPF_PLAYER2, IPT_TILT, IPT_COIN3, IPT_START2), LIST_END

const InputPortTemplate input_ports_boblbobl[] = {BOOTLEG_PORTS("Language", "Japanese", "English", 0x00, "5")};
// Same bits as the other bootleg with new labels: bit 0 picks the game rather than the language,
// and lives value 0x20 is shown as "100".
const InputPortTemplate input_ports_sboblbob[] = {
    BOOTLEG_PORTS("Game", "Bobble Bobble", "Super Bobble Bobble", 0x02, "100")};

// Bits 2 and 3 are down and up here, as this game needs a four-way stick; coins therefore go to a
// port of their own.
#define TOKIO_PLAYER(p, start)                                                                                     \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),                   \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | p), bit(0x08, 0x08, IPT_JOYSTICK_UP | p),                              \
        bit(0x10, 0x10, IPT_BUTTON2 | p), bit(0x20, 0x20, IPT_BUTTON1 | p), bit(0x40, 0x40, start),              \
        UNKNOWN_LOW(0x80)

// The shared GAME_SWITCHES can't be used because the codes differ: difficulty 0x03 is "Easy" here
// but "Medium" on Bubble Bobble, and lives 0x20 is "4".
const InputPortTemplate input_ports_tokio[] = {
    PORT_START,
    label(0x01, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x01, "Cocktail"),
    label(0x02, 0x02, "Flip Screen"),
    choice(0x02, "Off"),
    choice(0x00, "On"),
    label(0x04, 0x04, "Service Mode", SERVICE),
    keys(KEYCODE_F2),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    label(0x08, 0x08, "Demo Sounds?"),
    choice(0x00, "Off"),
    choice(0x08, "On"),
    COIN_SWITCHES(0),
    COIN_SWITCHES(2),

    PORT_START,
    label(0x03, 0x02, "Difficulty"),
    choice(0x03, "Easy"),
    choice(0x02, "Medium"),
    choice(0x01, "Hard"),
    choice(0x00, "Hardest"),
    label(0x0C, 0x08, "Bonus Life"),
    choice(0x0C, "100000 400000"),
    choice(0x08, "200000 400000"),
    choice(0x04, "300000 400000"),
    choice(0x00, "400000 400000"),
    label(0x30, 0x30, "Lives"),
    choice(0x30, "3"),
    choice(0x20, "4"),
    choice(0x10, "5"),
    choice(0x00, "99"),
    label(0x40, 0x40, "Unknown"),
    choice(0x40, "Off"),
    choice(0x00, "On"),
    label(0x80, 0x00, "Language"),
    choice(0x00, "English"),
    choice(0x80, "Japanese"),

    PORT_START,
    bit(0x01, 0x01, IPT_TILT),
    bit(0x02, 0x02, IPT_COIN3),
    bit(0x04, 0x04, IPT_COIN1),
    bit(0x08, 0x08, IPT_COIN2),
    UNKNOWN_LOW(0x10),
    UNKNOWN_LOW(0x20),
    UNKNOWN_LOW(0x40),
    UNKNOWN_LOW(0x80),

    TOKIO_PLAYER(IPF_PLAYER1, IPT_START1),
    TOKIO_PLAYER(IPF_PLAYER2, IPT_START2),
    LIST_END,
};

#undef COIN_SWITCHES
#undef SYSTEM_SWITCHES
#undef GAME_SWITCHES
#undef UNKNOWN_LOW
#undef MCU_PLAYER
#undef BOOTLEG_PLAYER
#undef BOOTLEG_PORTS
#undef TOKIO_PLAYER

// One description serves several sets: this one the three with a 68705, the next both bootlegs,
// the last both Tokio sets. An edit to any of them affects all its users.
MachineDescription machine_bublbobl = make_bublbobl();
MachineDescription machine_boblbobl = make_boblbobl();
MachineDescription machine_tokio = make_tokio();

namespace {

// The name must be a string literal, since the file names are formed by literal concatenation. The
// second program file holds 0x14000 bytes, five banks of the 16 KB window at 0x8000-0xBFFF. There
// is no list end, so that MCU_ROM can follow; each array closes itself.
#define BUBLBOBL_ROMS(name)                                                                                  \
    ROM_REGION(0x1C000, MEMREGION_CPU1), ROM_LOAD(name ".81.0", 0x0000, 0x8000, 0),                         \
        ROM_LOAD(name ".81.1", 0x8000, 0x14000, 0), ROM_REGION(0x80000, MEMREGION_GFX1 | MEMREGION_DISPOSE), \
        ROM_LOAD(name ".89.0", 0, 0x80000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                         \
        ROM_LOAD(name ".82.0", 0, 0x10000, 0), ROM_REGION(0x10000, MEMREGION_CPU3),                         \
        ROM_LOAD(name ".83.0", 0, 0x10000, 0)
#define MCU_ROM(name) ROM_REGION(0x800, MEMREGION_CPU4), ROM_LOAD(name ".84.0", 0, 0x800, 0)
// Unlike the macro above, this one ends the list itself. The banked file starts at 0x10000 rather
// than 0x8000 and holds 0x20000 bytes, eight 16 KB banks, which is what tokio_bankswitch_w has to
// choose from.
#define TOKIO_ROMS(name)                                                                                      \
    ROM_REGION(0x30000, MEMREGION_CPU1), ROM_LOAD(name ".81.0", 0x0000, 0x8000, 0),                          \
        ROM_LOAD(name ".81.1", 0x10000, 0x20000, 0), ROM_REGION(0x80000, MEMREGION_GFX1 | MEMREGION_DISPOSE), \
        ROM_LOAD(name ".89.0", 0, 0x80000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                          \
        ROM_LOAD(name ".82.0", 0, 0x10000, 0), ROM_REGION(0x10000, MEMREGION_CPU3),                          \
        ROM_LOAD(name ".83.0", 0, 0x10000, 0), ROM_LIST_END()

const RomModule rom_bublbobl[] = {BUBLBOBL_ROMS("bublbobl"), MCU_ROM("bublbobl"), ROM_LIST_END()};
const RomModule rom_bublbobr[] = {BUBLBOBL_ROMS("bublbobr"), MCU_ROM("bublbobr"), ROM_LIST_END()};
const RomModule rom_bubbobr1[] = {BUBLBOBL_ROMS("bubbobr1"), MCU_ROM("bubbobr1"), ROM_LIST_END()};
// Leaves out MCU_ROM, in step with the fourth CPU slot cleared in make_boblbobl.
const RomModule rom_boblbobl[] = {BUBLBOBL_ROMS("boblbobl"), ROM_LIST_END()};
const RomModule rom_sboblbob[] = {BUBLBOBL_ROMS("sboblbob"), ROM_LIST_END()};
const RomModule rom_tokio[] = {TOKIO_ROMS("tokio")};
const RomModule rom_tokiob[] = {TOKIO_ROMS("tokiob")};

#undef BUBLBOBL_ROMS
#undef MCU_ROM
#undef TOKIO_ROMS

constexpr uint32_t NO_FLIP = GAME_NO_COCKTAIL_FLIP;

}  // namespace

// The extern is needed: a const object at namespace scope is otherwise local to its file, and the
// game list couldn't link to it. The second field is the parent set; the clones below point back
// to this entry.
extern const GameEntry driver_bublbobl = {"bublbobl", &driver_root, "bublbobl", "Bubble Bobble", "1986",
                                          "Taito Corporation", &machine_bublbobl, input_ports_bublbobl, nullptr,
                                          rom_bublbobl, NO_FLIP};
extern const GameEntry driver_bublbobr = {"bublbobl", &driver_bublbobl, "bublbobr", "Bubble Bobble (US set 1)", "1986",
                                          "Taito America Corporation (Romstar license)", &machine_bublbobl,
                                          input_ports_bublbobl, nullptr, rom_bublbobr, NO_FLIP};
extern const GameEntry driver_bubbobr1 = {"bublbobl", &driver_bublbobl, "bubbobr1", "Bubble Bobble (US set 2)", "1986",
                                          "Taito America Corporation (Romstar license)", &machine_bublbobl,
                                          input_ports_bublbobl, nullptr, rom_bubbobr1, NO_FLIP};
// The only entry with an init function. The other bootleg shares this machine but passes nullptr,
// so work specific to this set belongs in boblbobl_game_init, not in the machine.
extern const GameEntry driver_boblbobl = {"bublbobl", &driver_bublbobl, "boblbobl", "Bobble Bobble", "1986", "bootleg",
                                          &machine_boblbobl, input_ports_boblbobl, boblbobl_game_init, rom_boblbobl,
                                          NO_FLIP};
extern const GameEntry driver_sboblbob = {"bublbobl", &driver_bublbobl, "sboblbob", "Super Bobble Bobble", "1986",
                                          "bootleg", &machine_boblbobl, input_ports_sboblbob, nullptr, rom_sboblbob,
                                          NO_FLIP};
// Only this set carries GAME_BROKEN; its clone below uses the same machine and inputs without the
// flag.
extern const GameEntry driver_tokio = {"bublbobl", &driver_root, "tokio", "Tokio / Scramble Formation", "1986",
                                       "Taito", &machine_tokio, input_ports_tokio, nullptr, rom_tokio,
                                       5 | GAME_BROKEN | NO_FLIP};
extern const GameEntry driver_tokiob = {"bublbobl", &driver_tokio, "tokiob", "Tokio / Scramble Formation (bootleg)",
                                        "1986", "bootleg", &machine_tokio, input_ports_tokio, nullptr, rom_tokiob,
                                        5 | NO_FLIP};
