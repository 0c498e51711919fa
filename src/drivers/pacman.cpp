// Pac-Man and Pengo boards: one Z80, a 36 x 28 character screen, eight
// 16 x 16 sprites, a colour PROM with a lookup PROM and the Namco 3-voice
// wavetable sound. Game entries, machine descriptions, memory and port maps,
// graphics layouts, ROM lists and input ports.
//
// Only pacman and pengo come with a ROM list. The other entries of the family
// are listed, but their start is refused with a message: their ROM lists are
// not known, and they must never load another game's files under their name.
// Pengo's own board init (its program decryption) is not described and is left
// out, so pengo is flagged as not working.
#include <cstdio>

#include "drivers/pacman.h"

#include "boardlogic/pacman.h"
#include "boardvideo/pacman.h"
#include "boardvideo/pacman_layouts.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/unknown_roms.h"
#include "soundchips/ay8910.h"
#include "soundchips/namco.h"
#include "soundchips/sn76496.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// ---------------------------------------------------------------------------
// Board handlers

void pacman_lamps_w(uint32_t offset, uint32_t data) { host_led_set(static_cast<int32_t>(offset), data & 1); }

// ---------------------------------------------------------------------------
// Pac-Man board maps

const ReadRange pacman_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},  // video and colour RAM
    {0x4C00, 0x4FFF, MAP_RAM},
    {0x5000, 0x503F, read_input_port_0_r},
    {0x5040, 0x507F, read_input_port_1_r},
    {0x5080, 0x50BF, read_input_port_2_r},
    {0x50C0, 0x50FF, read_input_port_3_r},
    {0x8000, 0xBFFF, MAP_ROM},
    {},
};

// Reads and writes at one address can mean different things: 0x50C0 reads input port 3 but kicks
// the watchdog when written. Handlers get an offset from the start of their row, so pacman_lamps_w
// sees 0 or 1 as the lamp number. The mirror rows therefore reach the same video and colour RAM
// and need no base pointers of their own. Sprites use two 16-byte blocks, two bytes from each for
// each of the eight sprites.
const WriteRange pacman_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x43FF, generic_videoram_w, &videoram, &videoram_size},
    {0x4400, 0x47FF, generic_colorram_w, &colorram},
    {0x4C00, 0x4FEF, MAP_RAM},
    {0x4FF0, 0x4FFF, MAP_RAM, &spriteram, &spriteram_size},
    {0x5000, 0x5000, irq_enable_latch_w},
    {0x5001, 0x5001, NAMCO_enable_by_data_w},
    {0x5002, 0x5002, MAP_NOP},
    {0x5003, 0x5003, pacman_flip_screen_w},
    {0x5004, 0x5005, pacman_lamps_w},
    {0x5007, 0x5007, coin_meter_w},
    {0x5040, 0x505F, NAMCO_pacman_registers_w, &namco_register_base},
    {0x5060, 0x506F, MAP_RAM, &spriteram2},
    {0x50C0, 0x50C0, watchdog_kick_w},
    {0x8000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC3FF, generic_videoram_w},  // mirror
    {0xC400, 0xC7EF, generic_colorram_w},  // mirror
    {0xFFFF, 0xFFFF, MAP_NOP},
    {},
};

// The program sets its interrupt vector here. This map goes together with pacman_vblank_irq: the
// machines below that replace the one also replace the other.
const PortWriteRange pacman_writeport[] = {
    {0x00, 0x00, irq_vector_latch_w},
    {},
};

// The Glob: the program is read through bank 1; nothing at 0x8000-0xBFFF.
const ReadRange theglob_readmem[] = {
    {0x0000, 0x3FFF, MAP_BANK1},
    {0x4000, 0x47FF, MAP_RAM},
    {0x4C00, 0x4FFF, MAP_RAM},
    {0x5000, 0x503F, read_input_port_0_r},
    {0x5040, 0x507F, read_input_port_1_r},
    {0x5080, 0x50BF, read_input_port_2_r},
    {0x50C0, 0x50FF, read_input_port_3_r},
    {},
};

// One row covers all 256 port numbers, so the handler receives the port number itself as its
// offset.
const PortReadRange theglob_readport[] = {
    {0x00, 0xFF, theglob_port_r},
    {},
};

// Dream Shopper: an AY-8910 on ports 6 and 7.
const PortWriteRange dremshpr_writeport[] = {
    {0x06, 0x06, AY8910_data_0_w},
    {0x07, 0x07, AY8910_address_0_w},
    {},
};

// Van Van Car: two SN76496 on ports 1 and 2.
const PortWriteRange vanvan_writeport[] = {
    {0x01, 0x01, SN76496_data_0_w},
    {0x02, 0x02, SN76496_data_1_w},
    {},
};

// Ali Baba: the two mystery reads replace port 3, and a smaller ROM and RAM
// layout above 0x8000.
const ReadRange alibaba_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},  // video and colour RAM
    {0x4C00, 0x4FFF, MAP_RAM},
    {0x5000, 0x503F, read_input_port_0_r},
    {0x5040, 0x507F, read_input_port_1_r},
    {0x5080, 0x50BF, read_input_port_2_r},
    {0x50C0, 0x50C0, alibaba_mystery_1_r},
    {0x50C1, 0x50C1, alibaba_mystery_2_r},
    {0x8000, 0x8FFF, MAP_ROM},
    {0x9000, 0x93FF, MAP_RAM},
    {0xA000, 0xA7FF, MAP_ROM},
    {},
};

// Several latches sit elsewhere than on the Pac-Man board: 0x5000 kicks the watchdog here but
// enables interrupts there, and 0x50C0 enables sound here but is the watchdog there. That is why
// the whole map is replaced rather than extended. The sprite row at 0x4EF0 lies inside the
// 0x4C00-0x4FFF row and stands before it so that it is matched first. spriteram2 starts 0x20 bytes
// into the block that alibaba_sound_w handles.
const WriteRange alibaba_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x43FF, generic_videoram_w, &videoram, &videoram_size},
    {0x4400, 0x47FF, generic_colorram_w, &colorram},
    {0x4EF0, 0x4EFF, MAP_RAM, &spriteram, &spriteram_size},
    {0x4C00, 0x4FFF, MAP_RAM},
    {0x5000, 0x5000, watchdog_kick_w},
    {0x5004, 0x5005, pacman_lamps_w},
    {0x5006, 0x5006, alibaba_coin_lock_w},
    {0x5007, 0x5007, coin_meter_w},
    {0x5040, 0x506F, alibaba_sound_w, &namco_register_base},
    {0x5060, 0x506F, MAP_RAM, &spriteram2},  // only its base: the row above takes the writes
    {0x50C0, 0x50C0, NAMCO_enable_by_data_w},
    {0x50C1, 0x50C1, pacman_flip_screen_w},
    {0x50C2, 0x50C2, irq_enable_latch_w},
    {0x8000, 0x8FFF, MAP_ROM},
    {0x9000, 0x93FF, MAP_RAM},
    {0xA000, 0xA7FF, MAP_ROM},
    {0xC000, 0xC3FF, generic_videoram_w},  // mirror
    {0xC400, 0xC7EF, generic_colorram_w},  // mirror
    {},
};

// ---------------------------------------------------------------------------
// Pengo board maps

const ReadRange pengo_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8FFF, MAP_RAM},
    {0x9000, 0x903F, read_input_port_3_r},
    {0x9040, 0x907F, read_input_port_2_r},
    {0x9080, 0x90BF, read_input_port_1_r},
    {0x90C0, 0x90FF, read_input_port_0_r},
    {},
};

// The same kinds of latches as on the Pac-Man board, at other addresses, plus pengo_gfx_bank_w at
// 0x9047 for the second graphics set. Writes to 0x9000-0x902F reach the sound registers and the
// second sprite block, while reads there return input port 3.
const WriteRange pengo_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x83FF, generic_videoram_w, &videoram, &videoram_size},
    {0x8400, 0x87FF, generic_colorram_w, &colorram},
    {0x8800, 0x8FEF, MAP_RAM_ROM},
    {0x8FF0, 0x8FFF, MAP_RAM, &spriteram, &spriteram_size},
    {0x9000, 0x901F, NAMCO_pacman_registers_w, &namco_register_base},
    {0x9020, 0x902F, MAP_RAM, &spriteram2},
    {0x9040, 0x9040, irq_enable_latch_w},
    {0x9041, 0x9041, NAMCO_enable_by_data_w},
    {0x9042, 0x9042, MAP_NOP},
    {0x9043, 0x9043, pacman_flip_screen_w},
    {0x9044, 0x9046, MAP_NOP},
    {0x9047, 0x9047, pengo_gfx_bank_w},
    {0x9070, 0x9070, MAP_NOP},
    {},
};

// ---------------------------------------------------------------------------
// Graphics

constexpr GraphicsLayout pacman_charlayout = pacman_char_layout(256);
// The counts follow from the 0x1000 bytes given to each kind: 256 characters of 16 bytes, or 64
// sprites of 64 bytes.
constexpr GraphicsLayout pacman_spritelayout = pacman_sprite_layout(64);

// Characters and sprites share the same 32 colour codes. Each code has 4 pens, so together they
// use the 128 entries of the machine's colour table.
const GraphicsDecodeEntry pacman_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &pacman_charlayout, 0, 32},
    {MEMREGION_GFX2, 0, &pacman_spritelayout, 0, 32},
    {},
};

// Each 0x2000-byte region holds characters in its first half and sprites in its second. The first
// two rows keep the Pac-Man order, as both boards are drawn by pacman_draw_screen; the last two
// are the other bank. Their colours start at 128, right after the first bank's 32 x 4 entries, so
// the table needs 256 entries.
const GraphicsDecodeEntry pengo_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0x0000, &pacman_charlayout, 0, 32},
    {MEMREGION_GFX1, 0x1000, &pacman_spritelayout, 0, 32},
    {MEMREGION_GFX2, 0x0000, &pacman_charlayout, 128, 32},
    {MEMREGION_GFX2, 0x1000, &pacman_spritelayout, 128, 32},
    {},
};

// Three voices whose waveforms are read from the SOUND1 region, so each ROM list used with it must
// fill that region. Both the Pac-Man and the Pengo machine use this one object; changing it alters
// both.
const NamcoConfig pacman_namco_interface = {96000, 3, 100, static_cast<int32_t>(MEMREGION_SOUND1), 0};
// One chip at volume 50; the remaining settings are left empty. Its register and data ports are
// the two rows of dremshpr_writeport.
const AY8910Config dremshpr_ay8910_interface = {1, 1789750, {50}, {}, {}, {}, {}};
// Both chips have the same clock and volume. Chip 0 is written through port 1 and chip 1 through
// port 2.
const SN76496Config vanvan_sn76496_interface = {2, {1789750, 1789750}, {75, 75}};

// ---------------------------------------------------------------------------
// Machines

constexpr MachineDescription make_pacman_machine() {
    // The base that the machines for The Glob, Dream Shopper and Ali Baba copy, and Van Van Car
    // through Dream Shopper. A change here reaches all of them unless they overwrite the field.
    // Pengo is built separately and does not follow.
    MachineDescription m;
    // The null between the write map and the port write map is the port read map: this board reads
    // no ports. At 60 frames per second the clock gives 3072000 / 60 = 51200 cycles a frame, with
    // one interrupt.
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, pacman_readmem, pacman_writemem, nullptr, pacman_writeport,
                       pacman_vblank_irq, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = pacman_machine_start;
    m.screen_width = 36 * 8;
    m.screen_height = 28 * 8;
    // The bounds are inclusive, hence the - 1: the area runs from 0 to 287 across and from 0 to
    // 223 down, which is the whole bitmap.
    m.visible_area = {0 * 8, 36 * 8 - 1, 0 * 8, 28 * 8 - 1};
    m.gfxdecodeinfo = pacman_gfxdecodeinfo;
    m.total_colors = 16;
    // Four pens for each of 32 colour codes, 128 entries in all, each choosing one of the 16
    // colours. It must agree with the counts in pacman_gfxdecodeinfo.
    m.color_table_len = 4 * 32;
    m.vh_init_palette = pacman_palette_init;
    // The Glob clears this flag; the other machines copied from this one keep it.
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = pacman_video_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = pacman_draw_screen;
    m.sound[0] = SoundSlot{SOUND_NAMCO, &pacman_namco_interface};
    return m;
}

// Built from scratch rather than copied, since the maps, palette, graphics and interrupt all
// differ. What it shares with Pac-Man is the screen size, the drawing function and the sound
// configuration.
constexpr MachineDescription make_pengo_machine() {
    MachineDescription m;
    // Both port maps are null, so the program has no port through which to set an interrupt
    // vector, and the plain IRQ generator is used instead of pacman_vblank_irq.
    m.cpu[0] = CpuSlot{CPU_Z80, 3020000, pengo_readmem, pengo_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 36 * 8;
    m.screen_height = 28 * 8;
    m.visible_area = {0 * 8, 36 * 8 - 1, 0 * 8, 28 * 8 - 1};
    m.gfxdecodeinfo = pengo_gfxdecodeinfo;
    m.total_colors = 32;
    // Twice the Pac-Man table: two graphics banks of 32 codes with 4 pens each. The second bank's
    // entries begin at 128, as pengo_gfxdecodeinfo states.
    m.color_table_len = 4 * 64;
    m.vh_init_palette = pengo_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES;
    // Pengo has a start function of its own but is drawn by the shared pacman_draw_screen, so a
    // change to that function must suit both boards.
    m.vh_start = pengo_video_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = pacman_draw_screen;
    m.sound[0] = SoundSlot{SOUND_NAMCO, &pacman_namco_interface};
    return m;
}

// Machine G: program bank and port reads of its own, no dirty lines.
constexpr MachineDescription make_theglob_machine() {
    // Works on a copy, so the Pac-Man description is untouched. The write map, the vector port and
    // the vblank interrupt stay as they were copied.
    MachineDescription m = make_pacman_machine();
    // The new read map takes the program from bank 1 instead of fixed ROM, so it belongs with the
    // port handler and the start function set below. Replacing one without the others would leave
    // the banking incomplete.
    m.cpu[0].read_map = theglob_readmem;
    m.cpu[0].port_read_map = theglob_readport;
    m.init_machine = theglob_machine_start;
    m.video_attributes = 0;
    return m;
}

// Machine D: NMI per frame, an AY-8910 instead of the Namco sound.
constexpr MachineDescription make_dremshpr_machine() {
    MachineDescription m = make_pacman_machine();
    // This drops the Pac-Man vector port along with the old map. Nothing is lost by it, because a
    // Z80 NMI goes to the fixed address 0x0066 and uses no vector.
    m.cpu[0].port_write_map = dremshpr_writeport;
    m.cpu[0].vblank_interrupt = interrupt_gen_nmi;
    // Clears the copied pacman_machine_start; without this line Pac-Man's start function would
    // still run for this machine.
    m.init_machine = nullptr;
    // Takes the place of the Namco sound in slot 0, so that the machine has one sound entry rather
    // than two.
    m.sound[0] = SoundSlot{SOUND_AY8910, &dremshpr_ay8910_interface};
    return m;
}

// Machine V: as D with two SN76496.
constexpr MachineDescription make_vanvan_machine() {
    // Copying from Dream Shopper brings the NMI and the empty start function along; only the port
    // map and the sound chip are left to change.
    MachineDescription m = make_dremshpr_machine();
    m.cpu[0].port_write_map = vanvan_writeport;
    m.sound[0] = SoundSlot{SOUND_SN76496, &vanvan_sn76496_interface};
    return m;
}

// Machine A: plain IRQ per frame, no ports.
constexpr MachineDescription make_alibaba_machine() {
    // Keeps the Pac-Man clock, screen, palette, graphics and Namco sound. Both memory maps are
    // replaced because the latches, the RAM and ROM above 0x8000 and the reads at 0x50C0 differ.
    MachineDescription m = make_pacman_machine();
    m.cpu[0].read_map = alibaba_readmem;
    m.cpu[0].write_map = alibaba_writemem;
    // With no port map there is no vector latch to write, so the interrupt handler on the next
    // line has to be the plain one as well.
    m.cpu[0].port_write_map = nullptr;
    m.cpu[0].vblank_interrupt = interrupt_gen_irq;
    m.init_machine = nullptr;
    return m;
}

}  // namespace

// These six objects have external linkage so that other files can name them. Game entries keep
// only the address of a machine, so changing one at run time would show in all entries that use
// it.
MachineDescription machine_pacman = make_pacman_machine();
MachineDescription machine_pengo = make_pengo_machine();
MachineDescription machine_theglob = make_theglob_machine();
MachineDescription machine_dremshpr = make_dremshpr_machine();
MachineDescription machine_vanvan = make_vanvan_machine();
MachineDescription machine_alibaba = make_alibaba_machine();

namespace {

// Stands in for the real machine in all the entries made by VORN_GAME_NO_ROMS. It has the 288 x
// 224 screen of both boards in this family.
MachineDescription machine_unknown_roms = make_unknown_roms_machine(36 * 8, 28 * 8, {0, 36 * 8 - 1, 0, 28 * 8 - 1});

// ---------------------------------------------------------------------------
// Input ports

using namespace port_templates;

}  // namespace

// The input-port lists are the family's own; they are named in
// drivers/pacman.h for entries made elsewhere (the tests').

const InputPortTemplate input_ports_pacman[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_UP | WAY4),
    bit(0x02, 0x02, IPT_JOYSTICK_LEFT | WAY4),
    bit(0x04, 0x04, IPT_JOYSTICK_RIGHT | WAY4),
    bit(0x08, 0x08, IPT_JOYSTICK_DOWN | WAY4),
    label(0x10, 0x10, "Rack Test", IPF_CHEAT_ONLY),
    keys(KEYCODE_F1),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    bit(0x20, 0x20, IPT_COIN1),
    bit(0x40, 0x40, IPT_COIN2),
    bit(0x80, 0x80, IPT_COIN3),

    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_UP | WAY4 | IPF_PLAYER2),
    bit(0x02, 0x02, IPT_JOYSTICK_LEFT | WAY4 | IPF_PLAYER2),
    bit(0x04, 0x04, IPT_JOYSTICK_RIGHT | WAY4 | IPF_PLAYER2),
    bit(0x08, 0x08, IPT_JOYSTICK_DOWN | WAY4 | IPF_PLAYER2),
    label(0x10, 0x10, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    bit(0x20, 0x20, IPT_START1),
    bit(0x40, 0x40, IPT_START2),
    label(0x80, 0x80, "Cabinet"),
    choice(0x80, "Upright"),
    choice(0x00, "Cocktail"),

    PORT_START,
    label(0x03, 0x01, "Coinage"),
    choice(0x03, "2 Coins/1 Credit"),
    choice(0x01, "1 Coin/1 Credit"),
    choice(0x02, "1 Coin/2 Credits"),
    choice(0x00, "Free Play"),
    label(0x0C, 0x08, "Lives"),
    choice(0x00, "1"),
    choice(0x04, "2"),
    choice(0x08, "3"),
    choice(0x0C, "5"),
    label(0x30, 0x00, "Bonus Life"),
    choice(0x00, "10000"),
    choice(0x10, "15000"),
    choice(0x20, "20000"),
    choice(0x30, "None"),
    label(0x40, 0x40, "Difficulty"),
    choice(0x40, "Normal"),
    choice(0x00, "Hard"),
    label(0x80, 0x80, "Ghost Names"),
    choice(0x80, "Normal"),
    choice(0x00, "Alternate"),

    PORT_START,
    bit(0xFF, 0x00, IPT_UNUSED, nullptr),

    PORT_START,
    label(0x01, 0x00, "Speedup Cheat", IPF_CHEAT_ONLY),
    keys(KEYCODE_LCONTROL, KEYCODE_FIRST_JOYSTICK + 4),
    choice(0x00, "Off"),
    choice(0x01, "On"),
    LIST_END,
};

// The common rows of the Pac-Man board's lists.
#define PACMAN_P1_JOYSTICK                                                                   \
    bit(0x01, 0x01, IPT_JOYSTICK_UP | WAY4), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | WAY4),      \
        bit(0x04, 0x04, IPT_JOYSTICK_RIGHT | WAY4), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | WAY4)
// The same four bits as player 1's joystick, so the two macros belong in different ports. They
// fill 0x0F and leave 0x10 to 0x80 for each game's own switches.
#define PACMAN_P2_JOYSTICK                                                                                      \
    bit(0x01, 0x01, IPT_JOYSTICK_UP | WAY4 | IPF_PLAYER2), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | WAY4 | IPF_PLAYER2), \
        bit(0x04, 0x04, IPT_JOYSTICK_RIGHT | WAY4 | IPF_PLAYER2),                                                \
        bit(0x08, 0x08, IPT_JOYSTICK_DOWN | WAY4 | IPF_PLAYER2)
// Takes bit 0x10 of the port where it is used. The keys row belongs to the label just before it,
// so the order of the rows must be kept. The default 0x10 means off.
#define PACMAN_RACK_TEST \
    label(0x10, 0x10, "Rack Test", IPF_CHEAT_ONLY), keys(KEYCODE_F1), choice(0x10, "Off"), choice(0x00, "On")
// All four values of bits 0 and 1 are covered. The default 0x01 is one coin for one credit, and
// free play is 0x00.
#define PACMAN_COINAGE                                                                                  \
    label(0x03, 0x01, "Coinage"), choice(0x03, "2 Coins/1 Credit"), choice(0x01, "1 Coin/1 Credit"),    \
        choice(0x02, "1 Coin/2 Credits"), choice(0x00, "Free Play")
// Brings its own PORT_START, so it may only follow a finished port. In the Ms. Pac-Man list it
// becomes port 4, which none of the board's memory rows reads: they stop at port 3.
#define PACMAN_SPEEDUP_PORT                                                                         \
    PORT_START, label(0x01, 0x00, "Speedup Cheat", IPF_CHEAT_ONLY),                                \
        keys(KEYCODE_LCONTROL, KEYCODE_FIRST_JOYSTICK + 4), choice(0x00, "Off"), choice(0x01, "On")
// A switch that is on when its bit is 0. ONE_BIT_DIP(0x10, 0x10, "Unknown") gives a label with
// mask and default 0x10, then 0x10 for "Off" and 0x00 for "On". A default of 0 would start it
// switched on.
#define ONE_BIT_DIP(mask, def, name) label(mask, def, name), choice(mask, "Off"), choice(0x00, "On")
// The default equals the mask, so the bit reads 1 and the switch starts as "Off".
#define UNKNOWN_DIP(mask) ONE_BIT_DIP(mask, mask, "Unknown")

// Differs from the Pac-Man list in bit 0x80 of port 2, which is unused here instead of choosing
// the ghost names. Piranha, Ms. Pac-Man Plus and Pac-Gal use this list as well.
const InputPortTemplate input_ports_mspacman[] = {
    PORT_START,
    PACMAN_P1_JOYSTICK,
    PACMAN_RACK_TEST,
    bit(0x20, 0x20, IPT_COIN1),
    bit(0x40, 0x40, IPT_COIN2),
    bit(0x80, 0x80, IPT_COIN3),

    PORT_START,
    PACMAN_P2_JOYSTICK,
    label(0x10, 0x10, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    bit(0x20, 0x20, IPT_START1),
    bit(0x40, 0x40, IPT_START2),
    label(0x80, 0x80, "Cabinet"),
    choice(0x80, "Upright"),
    choice(0x00, "Cocktail"),

    PORT_START,
    PACMAN_COINAGE,
    label(0x0C, 0x08, "Lives"),
    choice(0x00, "1"),
    choice(0x04, "2"),
    choice(0x08, "3"),
    choice(0x0C, "5"),
    label(0x30, 0x00, "Bonus Life"),
    choice(0x00, "10000"),
    choice(0x10, "15000"),
    choice(0x20, "20000"),
    choice(0x30, "None"),
    label(0x40, 0x40, "Difficulty"),
    choice(0x40, "Normal"),
    choice(0x00, "Hard"),
    bit(0x80, 0x80, IPT_UNUSED, nullptr),

    PORT_START,
    bit(0xFF, 0x00, IPT_UNUSED, nullptr),

    PACMAN_SPEEDUP_PORT,
    LIST_END,
};

// Crush Roller and its relatives: the lives and the two switches of bits 4
// and 5 differ between them.
#define CRUSH_PORTS_0_1                                                                                     \
    PORT_START, PACMAN_P1_JOYSTICK, label(0x10, 0x00, "Cabinet"), choice(0x00, "Upright"),                  \
        choice(0x10, "Cocktail"), bit(0x20, 0x20, IPT_COIN1), bit(0x40, 0x40, IPT_COIN2),                   \
        bit(0x80, 0x80, IPT_COIN3), PORT_START, PACMAN_P2_JOYSTICK, bit(0x10, 0x10, IPT_UNUSED, nullptr),    \
        bit(0x20, 0x20, IPT_START1), bit(0x40, 0x40, IPT_START2), bit(0x80, 0x80, IPT_UNUSED, nullptr)
// The value rises with the number of lives: 0x00 is 3 and 0x0C is 6. The default is 3.
#define CRUSH_LIVES_3_TO_6                                                                             \
    label(0x0C, 0x00, "Lives"), choice(0x00, "3"), choice(0x04, "4"), choice(0x08, "5"), choice(0x0C, "6")
// An empty port that reads as 0. It keeps a port at index 3, which the board's maps read at
// 0x50C0-0x50FF. The Eyes family and The Glob use it too, despite its name.
#define CRUSH_PORT_3 PORT_START, bit(0xFF, 0x00, IPT_UNUSED, nullptr)

// With nothing changed, the switch port reads 0x01 for coinage, 0x00 for lives, 0x10, 0x20 and the
// unused 0xC0, together 0xF1.
const InputPortTemplate input_ports_crush[] = {
    CRUSH_PORTS_0_1,
    PORT_START,
    PACMAN_COINAGE,
    CRUSH_LIVES_3_TO_6,
    label(0x10, 0x10, "First Pattern"),
    choice(0x10, "Easy"),
    choice(0x00, "Hard"),
    label(0x20, 0x20, "Teleport Holes"),
    choice(0x20, "Off"),
    choice(0x00, "On"),
    bit(0xC0, 0xC0, IPT_UNUSED, nullptr),
    CRUSH_PORT_3,
    LIST_END,
};

// Here the lives run from 1 to 4 and start at 0x08, which is 3. The same value in the Crush Roller
// list would mean 5, so the two lives tables cannot be exchanged. The default port value is 0xF9.
const InputPortTemplate input_ports_mbrush[] = {
    CRUSH_PORTS_0_1,
    PORT_START,
    PACMAN_COINAGE,
    label(0x0C, 0x08, "Lives"),
    choice(0x00, "1"),
    choice(0x04, "2"),
    choice(0x08, "3"),
    choice(0x0C, "4"),
    UNKNOWN_DIP(0x10),
    UNKNOWN_DIP(0x20),
    bit(0xC0, 0xC0, IPT_UNUSED, nullptr),
    CRUSH_PORT_3,
    LIST_END,
};

// Has the lives of Crush Roller but the unnamed switches of Magic Brush in bits 0x10 and 0x20, so
// neither of those lists fits it.
const InputPortTemplate input_ports_paintrlr[] = {
    CRUSH_PORTS_0_1,
    PORT_START,
    PACMAN_COINAGE,
    CRUSH_LIVES_3_TO_6,
    UNKNOWN_DIP(0x10),
    UNKNOWN_DIP(0x20),
    bit(0xC0, 0xC0, IPT_UNUSED, nullptr),
    CRUSH_PORT_3,
    LIST_END,
};

// Ponpoko: controls and buttons active high, coins active low.
const InputPortTemplate input_ports_ponpoko[] = {
    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_UP | WAY4),
    bit(0x02, 0x00, IPT_JOYSTICK_LEFT | WAY4),
    bit(0x04, 0x00, IPT_JOYSTICK_RIGHT | WAY4),
    bit(0x08, 0x00, IPT_JOYSTICK_DOWN | WAY4),
    bit(0x10, 0x00, IPT_BUTTON1),
    bit(0x20, 0x20, IPT_COIN1),
    bit(0x40, 0x40, IPT_COIN2),
    bit(0x80, 0x80, IPT_COIN3),

    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_UP | WAY4 | IPF_PLAYER2),
    bit(0x02, 0x00, IPT_JOYSTICK_LEFT | WAY4 | IPF_PLAYER2),
    bit(0x04, 0x00, IPT_JOYSTICK_RIGHT | WAY4 | IPF_PLAYER2),
    bit(0x08, 0x00, IPT_JOYSTICK_DOWN | WAY4 | IPF_PLAYER2),
    bit(0x10, 0x00, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x20, 0x00, IPT_START1),
    bit(0x40, 0x00, IPT_START2),
    bit(0x80, 0x00, IPT_UNUSED, nullptr),

    PORT_START,
    label(0x03, 0x01, "Bonus Life"),
    choice(0x01, "10000"),
    choice(0x02, "30000"),
    choice(0x03, "50000"),
    choice(0x00, "None"),
    label(0x0C, 0x00, "Unknown"),
    choice(0x00, "0"),
    choice(0x04, "1"),
    choice(0x08, "2"),
    choice(0x0C, "3"),
    label(0x30, 0x20, "Lives"),
    choice(0x00, "2"),
    choice(0x10, "3"),
    choice(0x20, "4"),
    choice(0x30, "5"),
    label(0x40, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x40, "Cocktail"),
    UNKNOWN_DIP(0x80),

    PORT_START,
    label(0x0F, 0x01, "Coinage"),
    choice(0x04, "A 3/1 B 3/1"),
    choice(0x0E, "A 3/1 B 1/2"),
    choice(0x0F, "A 3/1 B 1/4"),
    choice(0x02, "A 2/1 B 2/1"),
    choice(0x0D, "A 2/1 B 1/1"),
    choice(0x07, "A 2/1 B 1/3"),
    choice(0x0B, "A 2/1 B 1/5"),
    choice(0x0C, "A 2/1 B 1/6"),
    choice(0x01, "A 1/1 B 1/1"),
    choice(0x06, "A 1/1 B 4/5"),
    choice(0x05, "A 1/1 B 2/3"),
    choice(0x0A, "A 1/1 B 1/3"),
    choice(0x08, "A 1/1 B 1/5"),
    choice(0x09, "A 1/1 B 1/6"),
    choice(0x03, "A 1/2 B 1/2"),
    choice(0x00, "Free Play"),
    UNKNOWN_DIP(0x10),
    UNKNOWN_DIP(0x20),
    label(0x40, 0x00, "Demo Sounds"),
    choice(0x40, "Off"),
    choice(0x00, "On"),
    UNKNOWN_DIP(0x80),
    LIST_END,
};

// Eyes, Mr. TNT and Lizard Wizard: a tilt switch and one button each; the
// bonus lives and the switch of bit 6 differ.
#define EYES_PORTS_0_1                                                                                       \
    PORT_START, PACMAN_P1_JOYSTICK, PACMAN_RACK_TEST, bit(0x20, 0x20, IPT_COIN1), bit(0x40, 0x40, IPT_TILT), \
        bit(0x80, 0x80, IPT_COIN2), PORT_START, PACMAN_P2_JOYSTICK, bit(0x10, 0x10, IPT_BUTTON1),            \
        bit(0x20, 0x20, IPT_START1), bit(0x40, 0x40, IPT_START2), bit(0x80, 0x80, IPT_BUTTON1 | IPF_PLAYER2)
// The coin values are not those of PACMAN_COINAGE: one coin for one credit is 0x03 here and 0x01
// there, and two coins for one credit the other way round. The lives fall as the value rises, 5
// minus value / 4: 0x08 gives 5 - 2 = 3, the default.
#define EYES_COINAGE_LIVES                                                                                 \
    label(0x03, 0x03, "Coinage"), choice(0x01, "2 Coins/1 Credit"), choice(0x03, "1 Coin/1 Credit"),       \
        choice(0x02, "1 Coin/2 Credits"), choice(0x00, "Free Play"), label(0x0C, 0x08, "Lives"),           \
        choice(0x0C, "2"), choice(0x08, "3"), choice(0x04, "4"), choice(0x00, "5")
// The arguments go from switch value 0x30 down to 0x00, so the first one is always the default.
// For Eyes that is 50000.
#define EYES_BONUS(a, b, c, d)                                                                            \
    label(0x30, 0x30, "Bonus Life"), choice(0x30, a), choice(0x20, b), choice(0x10, c), choice(0x00, d)
// The cabinet switch sits in port 2 here because bit 0x80 of port 1, where the Pac-Man list has
// it, is player 2's button in this family.
#define EYES_CABINET label(0x40, 0x40, "Cabinet"), choice(0x40, "Upright"), choice(0x00, "Cocktail")

// The default switch port is 0x03 + 0x08 + 0x30 + 0x40 + 0x80 = 0xFB: one coin per credit, three
// lives, a bonus at 50000 and an upright cabinet.
const InputPortTemplate input_ports_eyes[] = {
    EYES_PORTS_0_1,
    PORT_START,
    EYES_COINAGE_LIVES,
    EYES_BONUS("50000", "75000", "100000", "125000"),
    EYES_CABINET,
    UNKNOWN_DIP(0x80),
    CRUSH_PORT_3,
    LIST_END,
};

// Only the bonus scores differ from the Eyes list: each of the four is one step of 25000 higher.
const InputPortTemplate input_ports_mrtnt[] = {
    EYES_PORTS_0_1,
    PORT_START,
    EYES_COINAGE_LIVES,
    EYES_BONUS("75000", "100000", "125000", "150000"),
    EYES_CABINET,
    UNKNOWN_DIP(0x80),
    CRUSH_PORT_3,
    LIST_END,
};

// Has Mr. TNT's bonus scores, but bit 0x40 sets the difficulty, so this list offers no cabinet
// choice.
const InputPortTemplate input_ports_lizwiz[] = {
    EYES_PORTS_0_1,
    PORT_START,
    EYES_COINAGE_LIVES,
    EYES_BONUS("75000", "100000", "125000", "150000"),
    label(0x40, 0x40, "Difficulty"),
    choice(0x40, "Normal"),
    choice(0x00, "Hard"),
    UNKNOWN_DIP(0x80),
    CRUSH_PORT_3,
    LIST_END,
};

// The Glob: bits 5 and 6 of port 1 are both a start and a button.
const InputPortTemplate input_ports_theglob[] = {
    PORT_START,
    PACMAN_P1_JOYSTICK,
    bit(0x10, 0x10, IPT_UNKNOWN),
    bit(0x20, 0x20, IPT_COIN1),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_BUTTON2 | IPF_PLAYER2),

    PORT_START,
    PACMAN_P2_JOYSTICK,
    bit(0x10, 0x10, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x20, 0x20, IPT_START1),
    bit(0x20, 0x20, IPT_BUTTON1),
    bit(0x40, 0x40, IPT_START2),
    bit(0x40, 0x40, IPT_BUTTON2),
    label(0x80, 0x80, "Cabinet"),
    choice(0x80, "Upright"),
    choice(0x00, "Cocktail"),

    PORT_START,
    label(0x03, 0x03, "Lives"),
    choice(0x03, "3"),
    choice(0x02, "4"),
    choice(0x01, "5"),
    choice(0x00, "6"),
    label(0x1C, 0x1C, "Difficulty"),
    choice(0x1C, "Easiest"),
    choice(0x18, "Very Easy"),
    choice(0x14, "Easy"),
    choice(0x10, "Normal"),
    choice(0x0C, "Difficult"),
    choice(0x08, "Very Difficult"),
    choice(0x04, "Very Hard"),
    choice(0x00, "Hardest"),
    label(0x20, 0x00, "Demo Sounds"),
    choice(0x20, "Off"),
    choice(0x00, "On"),
    UNKNOWN_DIP(0x40),
    UNKNOWN_DIP(0x80),

    CRUSH_PORT_3,
    LIST_END,
};

// Dream Shopper and Van Van Car: one button each and a cabinet switch in
// port 2; their lives, bonus and coin switches differ.
#define SANRITSU_PORTS_0_1                                                                                 \
    PORT_START, PACMAN_P1_JOYSTICK, bit(0x10, 0x10, IPT_BUTTON1), bit(0x20, 0x20, IPT_COIN1),              \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_COIN2), PORT_START, PACMAN_P2_JOYSTICK,          \
        bit(0x10, 0x10, IPT_BUTTON1 | IPF_PLAYER2), bit(0x20, 0x20, IPT_START1), bit(0x40, 0x40, IPT_START2), \
        bit(0x80, 0x80, IPT_UNKNOWN)
// Bit 0x02 of port 2. The normal picture is the set bit, so clearing it selects the flipped one.
#define SANRITSU_FLIP label(0x02, 0x02, "Flip Screen"), choice(0x02, "Off"), choice(0x00, "On")
// Lives fall as the value rises, 6 minus value / 16: 0x30 gives 6 - 3 = 3, which is the default.
#define SANRITSU_LIVES                                                                                  \
    label(0x30, 0x30, "Lives"), choice(0x30, "3"), choice(0x20, "4"), choice(0x10, "5"), choice(0x00, "6")
// One setting across both top bits. Dream Shopper and the Sanritsu set of Van Van Car use it; the
// other Van Van Car list splits the same bits into two coin slots.
#define SANRITSU_COINAGE                                                                                  \
    label(0xC0, 0xC0, "Coinage"), choice(0x00, "2 Coins/1 Credit"), choice(0xC0, "1 Coin/1 Credit"),      \
        choice(0x80, "1 Coin/2 Credits"), choice(0x40, "1 Coin/3 Credits")
// These switches are on when their bit is 1, the reverse of UNKNOWN_DIP, so that macro cannot be
// used for them. All eight defaults are 0 and the port reads 0x00 until something is changed. It
// includes its own PORT_START.
#define VANVAN_PORT_3                                                                                     \
    PORT_START, label(0x01, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x01, "On"),                    \
        label(0x02, 0x00, "Invulnerability", IPF_CHEAT_ONLY), keys(KEYCODE_F1), choice(0x00, "Off"),       \
        choice(0x02, "On"), label(0x04, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x04, "On"),        \
        label(0x08, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x08, "On"), label(0x10, 0x00, "Unknown"), \
        choice(0x00, "Off"), choice(0x10, "On"), label(0x20, 0x00, "Unknown"), choice(0x00, "Off"),         \
        choice(0x20, "On"), label(0x40, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x40, "On"),         \
        label(0x80, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x80, "On")

// All switches default to set bits, so port 2 reads 0xFF: upright, not flipped, no bonus life, 3
// lives and one coin per credit. "None" is 0x0C, the highest bonus value rather than 0.
const InputPortTemplate input_ports_dremshpr[] = {
    SANRITSU_PORTS_0_1,
    PORT_START,
    label(0x01, 0x01, "Cabinet"),
    choice(0x01, "Upright"),
    choice(0x00, "Cocktail"),
    SANRITSU_FLIP,
    label(0x0C, 0x0C, "Bonus Life"),
    choice(0x08, "30000"),
    choice(0x04, "50000"),
    choice(0x00, "70000"),
    choice(0x0C, "None"),
    SANRITSU_LIVES,
    SANRITSU_COINAGE,

    PORT_START,
    bit(0x01, 0x00, IPT_UNKNOWN),
    bit(0xFE, 0x00, IPT_UNUSED, nullptr),
    LIST_END,
};

// The cabinet bit is the reverse of Dream Shopper's: 0 is upright here, which makes the default
// switch port 0xFE. Coin A and Coin B have one bit each, so each slot offers just two settings.
const InputPortTemplate input_ports_vanvan[] = {
    SANRITSU_PORTS_0_1,
    PORT_START,
    label(0x01, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x01, "Cocktail"),
    SANRITSU_FLIP,
    UNKNOWN_DIP(0x04),
    UNKNOWN_DIP(0x08),
    SANRITSU_LIVES,
    label(0x40, 0x40, "Coin A"),
    choice(0x00, "2 Coins/1 Credit"),
    choice(0x40, "1 Coin/1 Credit"),
    label(0x80, 0x80, "Coin B"),
    choice(0x80, "1 Coin/2 Credits"),
    choice(0x00, "1 Coin/3 Credits"),
    VANVAN_PORT_3,
    LIST_END,
};

// Same as the list above except for bits 0x40 and 0x80, which form a single coinage setting with
// four choices. The default port value is still 0xFE, but it means one coin per credit for the
// whole setting.
const InputPortTemplate input_ports_vanvans[] = {
    SANRITSU_PORTS_0_1,
    PORT_START,
    label(0x01, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x01, "Cocktail"),
    SANRITSU_FLIP,
    UNKNOWN_DIP(0x04),
    UNKNOWN_DIP(0x08),
    SANRITSU_LIVES,
    SANRITSU_COINAGE,
    VANVAN_PORT_3,
    LIST_END,
};

// Ali Baba: no ports 3 and 4 (the mystery reads take port 3's place).
const InputPortTemplate input_ports_alibaba[] = {
    PORT_START,
    PACMAN_P1_JOYSTICK,
    PACMAN_RACK_TEST,
    bit(0x20, 0x20, IPT_COIN1),
    bit(0x40, 0x40, IPT_BUTTON1),
    bit(0x80, 0x80, IPT_COIN2),

    PORT_START,
    PACMAN_P2_JOYSTICK,
    bit(0x10, 0x10, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x20, 0x20, IPT_START1),
    bit(0x40, 0x40, IPT_START2),
    label(0x80, 0x80, "Cabinet"),
    choice(0x80, "Upright"),
    choice(0x00, "Cocktail"),

    PORT_START,
    PACMAN_COINAGE,
    label(0x0C, 0x08, "Lives"),
    choice(0x00, "1"),
    choice(0x04, "2"),
    choice(0x08, "3"),
    choice(0x0C, "5"),
    label(0x30, 0x00, "Bonus Life"),
    choice(0x00, "10000"),
    choice(0x10, "15000"),
    choice(0x20, "20000"),
    choice(0x30, "None"),
    label(0x40, 0x40, "Difficulty"),
    choice(0x40, "Normal"),
    choice(0x00, "Hard"),
    UNKNOWN_DIP(0x80),
    LIST_END,
};

#undef VANVAN_PORT_3
#undef SANRITSU_COINAGE
#undef SANRITSU_LIVES
#undef SANRITSU_FLIP
#undef SANRITSU_PORTS_0_1
#undef EYES_CABINET
#undef EYES_BONUS
#undef EYES_COINAGE_LIVES
#undef EYES_PORTS_0_1
#undef CRUSH_PORT_3
#undef CRUSH_LIVES_3_TO_6
#undef CRUSH_PORTS_0_1
#undef UNKNOWN_DIP
#undef ONE_BIT_DIP
#undef PACMAN_SPEEDUP_PORT
#undef PACMAN_COINAGE
#undef PACMAN_RACK_TEST
#undef PACMAN_P2_JOYSTICK
#undef PACMAN_P1_JOYSTICK

// Coin A and Coin B of the Pengo board: the same 16 settings, in bits 0-3 and 4-7.
#define PENGO_COIN_CHOICES(shift)                                                                     \
    choice(0x0 << shift, "4 Coins/1 Credit"), choice(0x8 << shift, "3 Coins/1 Credit"),                 \
        choice(0x4 << shift, "2 Coins/1 Credit"), choice(0x9 << shift, "2 Coins/1 Credit 5/3"),         \
        choice(0x5 << shift, "2 Coins/1 Credit 4/3"), choice(0xC << shift, "1 Coin/1 Credit"),          \
        choice(0xD << shift, "1 Coin/1 Credit 5/6"), choice(0x3 << shift, "1 Coin/1 Credit 4/5"),       \
        choice(0xB << shift, "1 Coin/1 Credit 2/3"), choice(0x2 << shift, "1 Coin/2 Credits"),          \
        choice(0x7 << shift, "1 Coin/2 Credits 5/11"), choice(0xF << shift, "1 Coin/2 Credits 4/9"),    \
        choice(0xA << shift, "1 Coin/3 Credits"), choice(0x6 << shift, "1 Coin/4 Credits"),             \
        choice(0xE << shift, "1 Coin/5 Credits"), choice(0x1 << shift, "1 Coin/6 Credits")

// Added to the input type of a coin row: the coin then registers as a pulse of length 2 rather
// than for as long as the key is held. In this file only the three Pengo coin rows use it.
constexpr uint32_t COIN_PULSE = IPF_IMPULSE | ipf_impulse_length(2);

// The joystick bits run up, down, left, right, not up, left, right, down as on the Pac-Man board,
// so those macros do not fit. The map reads the ports in reverse order, port 0 at 0x90C0 and port
// 3 at 0x9000. By default port 2 reads 0x10 + 0x20 + 0x80 = 0xB0, and port 3 reads 0xCC, one coin
// per credit in both slots.
const InputPortTemplate input_ports_pengo[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_UP | WAY4),
    bit(0x02, 0x02, IPT_JOYSTICK_DOWN | WAY4),
    bit(0x04, 0x04, IPT_JOYSTICK_LEFT | WAY4),
    bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | WAY4),
    bit(0x10, 0x10, IPT_COIN1 | COIN_PULSE),
    bit(0x20, 0x20, IPT_COIN2 | COIN_PULSE),
    bit(0x40, 0x40, IPT_COIN3 | COIN_PULSE),
    bit(0x80, 0x80, IPT_BUTTON1),

    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_UP | WAY4 | IPF_PLAYER2),
    bit(0x02, 0x02, IPT_JOYSTICK_DOWN | WAY4 | IPF_PLAYER2),
    bit(0x04, 0x04, IPT_JOYSTICK_LEFT | WAY4 | IPF_PLAYER2),
    bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | WAY4 | IPF_PLAYER2),
    bit(0x10, 0x10, IPT_SERVICE, "Service Mode"),
    keys(KEYCODE_F2),
    bit(0x20, 0x20, IPT_START1),
    bit(0x40, 0x40, IPT_START2),
    bit(0x80, 0x80, IPT_BUTTON1 | IPF_PLAYER2),

    PORT_START,
    label(0x01, 0x00, "Bonus Life"),
    choice(0x00, "30000"),
    choice(0x01, "50000"),
    label(0x02, 0x00, "Demo Sounds"),
    choice(0x02, "Off"),
    choice(0x00, "On"),
    label(0x04, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x04, "Cocktail"),
    label(0x18, 0x10, "Lives"),
    choice(0x18, "2"),
    choice(0x10, "3"),
    choice(0x08, "4"),
    choice(0x00, "5"),
    label(0x20, 0x20, "Rack Test", IPF_CHEAT_ONLY),
    keys(KEYCODE_F1),
    choice(0x20, "Off"),
    choice(0x00, "On"),
    label(0xC0, 0x80, "Difficulty"),
    choice(0xC0, "Easy"),
    choice(0x80, "Medium"),
    choice(0x40, "Hard"),
    choice(0x00, "Hardest"),

    PORT_START,
    label(0x0F, 0x0C, "Coin A"),
    PENGO_COIN_CHOICES(0),
    label(0xF0, 0xC0, "Coin B"),
    PENGO_COIN_CHOICES(4),
    LIST_END,
};

#undef PENGO_COIN_CHOICES

namespace {

// ---------------------------------------------------------------------------
// ROM lists

const RomModule rom_pacman[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("namcopac.6e", 0x0000, 0x1000, 0xFEE263B3),
    ROM_LOAD("namcopac.6f", 0x1000, 0x1000, 0x39D1FC83),
    ROM_LOAD("namcopac.6h", 0x2000, 0x1000, 0x02083B03),
    ROM_LOAD("namcopac.6j", 0x3000, 0x1000, 0x7A36FE55),
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("pacman.5e", 0x0000, 0x1000, 0x0C944964),
    ROM_REGION(0x1000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("pacman.5f", 0x0000, 0x1000, 0x958FEDF9),
    ROM_REGION(0x0120, MEMREGION_PROMS),
    ROM_LOAD("82s123.7f", 0x0000, 0x0020, 0x2FC650BD),
    ROM_LOAD("82s126.4a", 0x0020, 0x0100, 0x3EB3A8E4),
    ROM_REGION(0x0200, MEMREGION_SOUND1),
    ROM_LOAD("82s126.1m", 0x0000, 0x0100, 0xA9CC86BF),
    ROM_LOAD("82s126.3m", 0x0100, 0x0100, 0x77245B66),
    ROM_LIST_END(),
};

// No checksums are known for these files (a CRC of 0 reports "no good dump
// known" instead of refusing a file).
const RomModule rom_pengo[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("ic8", 0x0000, 0x1000, 0),
    ROM_LOAD("ic7", 0x1000, 0x1000, 0),
    ROM_LOAD("ic15", 0x2000, 0x1000, 0),
    ROM_LOAD("ic14", 0x3000, 0x1000, 0),
    ROM_LOAD("ic21", 0x4000, 0x1000, 0),
    ROM_LOAD("ic20", 0x5000, 0x1000, 0),
    ROM_LOAD("ic32", 0x6000, 0x1000, 0),
    ROM_LOAD("ic31", 0x7000, 0x1000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("ic92", 0x0000, 0x2000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("ic105", 0x0000, 0x2000, 0),
    ROM_REGION(0x0420, MEMREGION_PROMS),
    ROM_LOAD("pr1633.078", 0x0000, 0x0020, 0),
    ROM_LOAD("pr1634.088", 0x0020, 0x0400, 0),
    ROM_REGION(0x0200, MEMREGION_SOUND1),
    ROM_LOAD("pr1635.051", 0x0000, 0x0100, 0),
    ROM_LOAD("pr1636.070", 0x0100, 0x0100, 0),
    ROM_LIST_END(),
};

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

#define VORN_GAME(src, parent, name, desc, year, maker, machine, ports, rom, flags) \
    extern const GameEntry driver_##name = {src, parent, #name, desc, year, maker, &machine, ports, nullptr, rom, flags};
// An entry whose ROM list is not known: listed, refused at start. It names
// the machine and the game init it will run with once its ROM list is known
// (then it becomes a VORN_GAME with that machine, init and list).
#define VORN_GAME_NO_ROMS(src, parent, name, desc, year, maker, machine, ports, init, flags) \
    VORN_GAME(src, parent, name, desc, year, maker, machine_unknown_roms, ports, nullptr, flags)

// A parent's entry stands above the entries that take its address, and the same order holds below
// for Ms. Pac-Man, Crush Roller, Ponpoko, Eyes, The Glob, Van Van Car and Pengo. For the entries
// without ROMs, the machine and init arguments are dropped by the macro, so an error in them has
// no effect until the entry becomes a VORN_GAME.
VORN_GAME("pacman", &driver_root, pacman, "PuckMan (Japan set 1)", "1980", "Namco", machine_pacman,
          input_ports_pacman, rom_pacman, 5)
VORN_GAME_NO_ROMS("pacman", &driver_pacman, pacmanjp, "PuckMan (Japan set 2)", "1980", "Namco", machine_pacman, input_ports_pacman, nullptr, 5)
VORN_GAME_NO_ROMS("pacman", &driver_pacman, pacmanm, "Pac-Man (Midway)", "1980", "[Namco] (Midway license)", machine_pacman, input_ports_pacman, nullptr, 5)
VORN_GAME_NO_ROMS("pacman", &driver_pacman, npacmod, "PuckMan (harder?)", "1981", "Namco", machine_pacman, input_ports_pacman, nullptr, 5)
VORN_GAME_NO_ROMS("pacman", &driver_pacman, pacmod, "Pac-Man (Midway, harder)", "1981", "[Namco] (Midway license)", machine_pacman, input_ports_pacman, nullptr, 5)
VORN_GAME_NO_ROMS("pacman", &driver_pacman, hangly, "Hangly-Man (set 1)", "1981", "hack", machine_pacman, input_ports_pacman, nullptr, 5)
VORN_GAME_NO_ROMS("pacman", &driver_pacman, hangly2, "Hangly-Man (set 2)", "1981", "hack", machine_pacman, input_ports_pacman, nullptr, 5)
VORN_GAME_NO_ROMS("pacman", &driver_pacman, puckman, "New Puck-X", "1980", "hack", machine_pacman, input_ports_pacman, nullptr, 5)
VORN_GAME_NO_ROMS("pacman", &driver_pacman, pacheart, "Pac-Man (Hearts)", "1981", "hack", machine_pacman, input_ports_pacman, nullptr, 5)
VORN_GAME_NO_ROMS("pacman", &driver_pacman, piranha, "Piranha", "1981", "hack", machine_pacman, input_ports_mspacman, nullptr, 5)
VORN_GAME_NO_ROMS("pacman", &driver_root, pacplus, "Pac-Man Plus", "1982", "[Namco] (Midway license)", machine_pacman, input_ports_pacman, nullptr, 5 | GAME_BROKEN)
VORN_GAME_NO_ROMS("pacman", &driver_root, mspacman, "Ms. Pac-Man", "1981", "bootleg", machine_pacman, input_ports_mspacman, nullptr, 5)
VORN_GAME_NO_ROMS("pacman", &driver_mspacman, mspacatk, "Ms. Pac-Man Plus", "1981", "hack", machine_pacman, input_ports_mspacman, nullptr, 5)
VORN_GAME_NO_ROMS("pacman", &driver_mspacman, pacgal, "Pac-Gal", "1981", "hack", machine_pacman, input_ports_mspacman, nullptr, 5)
VORN_GAME_NO_ROMS("pacman", &driver_root, crush, "Crush Roller (Kural Samno)", "1981", "Kural Samno Electric", machine_pacman, input_ports_crush, nullptr, 5 | GAME_BROKEN)
VORN_GAME_NO_ROMS("pacman", &driver_crush, crush2, "Crush Roller (Kural Esco - bootleg?)", "1981", "Kural Esco Electric", machine_pacman, input_ports_crush, nullptr, 5)
VORN_GAME_NO_ROMS("pacman", &driver_crush, crush3, "Crush Roller (Kural - bootleg?)", "1981", "Kural Electric", machine_pacman, input_ports_crush, nullptr, 5 | GAME_BROKEN)
VORN_GAME_NO_ROMS("pacman", &driver_crush, maketrax, "Make Trax", "1981", "[Kural] (Williams license)", machine_pacman, input_ports_crush, nullptr, 6 | GAME_BROKEN)
VORN_GAME_NO_ROMS("pacman", &driver_crush, mbrush, "Magic Brush", "1981", "bootleg", machine_pacman, input_ports_mbrush, nullptr, 5)
VORN_GAME_NO_ROMS("pacman", &driver_crush, paintrlr, "Paint Roller", "1981", "bootleg", machine_pacman, input_ports_paintrlr, nullptr, 5)
VORN_GAME_NO_ROMS("pacman", &driver_root, ponpoko, "Ponpoko", "1982", "Sigma Ent. Inc.", machine_pacman, input_ports_ponpoko, ponpoko_init, 0)
VORN_GAME_NO_ROMS("pacman", &driver_ponpoko, ponpokov, "Ponpoko (Venture Line)", "1982", "Sigma Ent. Inc. (Venture Line license)", machine_pacman, input_ports_ponpoko, ponpoko_init, 0)
VORN_GAME_NO_ROMS("pacman", &driver_root, eyes, "Eyes (Digitrex Techstar)", "1982", "Digitrex Techstar (Rock-ola license)", machine_pacman, input_ports_eyes, nullptr, 5 | GAME_BROKEN)
VORN_GAME_NO_ROMS("pacman", &driver_eyes, eyes2, "Eyes (Techstar Inc.)", "1982", "Techstar Inc. (Rock-ola license)", machine_pacman, input_ports_eyes, nullptr, 5 | GAME_BROKEN)
VORN_GAME_NO_ROMS("pacman", &driver_root, mrtnt, "Mr. TNT", "1983", "Telko", machine_pacman, input_ports_mrtnt, nullptr, 5 | GAME_BROKEN)
VORN_GAME_NO_ROMS("pacman", &driver_root, lizwiz, "Lizard Wizard", "1985", "Techstar (Sunn license)", machine_pacman, input_ports_lizwiz, nullptr, 5)
VORN_GAME_NO_ROMS("pacman", &driver_root, theglob, "The Glob", "1983", "Epos Corporation", machine_theglob, input_ports_theglob, nullptr, 5 | GAME_BROKEN)
VORN_GAME_NO_ROMS("pacman", &driver_theglob, beastf, "Beastie Feastie", "1984", "Epos Corporation", machine_theglob, input_ports_theglob, nullptr, 5 | GAME_BROKEN)
VORN_GAME_NO_ROMS("pacman", &driver_root, jumpshot, "Jump Shot", "????", "<unknown>", machine_pacman, input_ports_pacman, nullptr, 0xD)
VORN_GAME_NO_ROMS("pacman", &driver_root, dremshpr, "Dream Shopper", "1982", "Sanritsu", machine_dremshpr, input_ports_dremshpr, nullptr, 6)
VORN_GAME_NO_ROMS("pacman", &driver_root, vanvan, "Van Van Car", "1983", "Karateco", machine_vanvan, input_ports_vanvan, nullptr, 6)
VORN_GAME_NO_ROMS("pacman", &driver_vanvan, vanvans, "Van Van Car (Sanritsu)", "1983", "Sanritsu", machine_vanvan, input_ports_vanvans, nullptr, 6)
VORN_GAME_NO_ROMS("pacman", &driver_root, alibaba, "Ali Baba and 40 Thieves", "1982", "Sega", machine_alibaba, input_ports_alibaba, nullptr, 5)

VORN_GAME("pengo", &driver_root, pengo, "Pengo (set 1)", "1982", "Sega", machine_pengo, input_ports_pengo, rom_pengo,
          5 | GAME_BROKEN)
VORN_GAME_NO_ROMS("pengo", &driver_pengo, pengo2, "Pengo (set 2)", "1982", "Sega", machine_pengo, input_ports_pengo, nullptr, 5 | GAME_BROKEN)
VORN_GAME_NO_ROMS("pengo", &driver_pengo, pengo2u, "Pengo (set 2 not encrypted)", "1982", "Sega", machine_pengo, input_ports_pengo, nullptr, 5)
VORN_GAME_NO_ROMS("pengo", &driver_pengo, penta, "Penta", "1982", "bootleg", machine_pengo, input_ports_pengo, nullptr, 5 | GAME_BROKEN)

#undef VORN_GAME_NO_ROMS
#undef VORN_GAME
