// The Phoenix board family: an 8080 at 3.072 MHz without interrupts (the
// program polls the vertical blank bit), the banked two-layer character
// video, and discrete sound beside a melody chip: the Phoenix circuit with an
// MM6221AA, or the Pleiads circuit with a TMS3615.
//
// phoenix and pleiads come with ROM lists; the clones' lists are not known,
// so those entries are listed but refuse to start with a message.
#include "drivers/phoenix.h"

#include <cstdio>

#include "boardsound/phoenix.h"
#include "boardsound/pleiads.h"
#include "boardvideo/phoenix.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/unknown_roms.h"
#include "soundchips/tms36xx.h"
#include "video/gfxdecode.h"

namespace {

// Constant tables and small builder functions describe one character-based board in two variants
// and turn them into game entries. make_phoenix gathers the memory maps, graphics decoding, video
// callbacks and sound settings into a machine description; make_pleiads copies it and replaces the
// write map and both sound slots. A game entry then ties a machine to an input list and a ROM
// list, and the running program reaches video, inputs and sound through the address ranges in the
// maps. The map, decode, input and ROM tables end in a terminator entry that has to stay last.
const ReadRange phoenix_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x4FFF, phoenix_videoram_r},
    {0x7000, 0x73FF, read_input_port_0_r},
    {0x7800, 0x7BFF, read_input_port_1_r},
    {},
};

// The register windows are 0x400 bytes wide, so writes to 0x5000 and 0x53FF both reach
// phoenix_videoreg_w. Reads of 0x4000-0x4FFF go through a handler as well, so the CPU sees the
// video RAM through the video code in both directions.
const WriteRange phoenix_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x4FFF, phoenix_videoram_w},
    {0x5000, 0x53FF, phoenix_videoreg_w},
    {0x5800, 0x5BFF, phoenix_scroll_w},
    {0x6000, 0x63FF, phoenix_sound_control_a_w},
    {0x6800, 0x6BFF, phoenix_sound_control_b_w},
    {},
};

// Must match phoenix_writemem except for the two sound windows at 0x6000 and 0x6800, because both
// machines share the read map and the video code.
const WriteRange pleiads_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x4FFF, phoenix_videoram_w},
    {0x5000, 0x53FF, phoenix_videoreg_w},
    {0x5800, 0x5BFF, phoenix_scroll_w},
    {0x6000, 0x63FF, pleiads_sound_control_a_w},
    {0x6800, 0x6BFF, pleiads_sound_control_b_w},
    {},
};

constexpr GraphicsLayout make_charlayout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 256;
    l.planes = 2;
    // The planes lie in separate halves of the region: 256 * 8 * 8 = 16384 bits = 0x800 bytes, so
    // plane 0 comes from the second 0x800-byte ROM and plane 1 from the first.
    l.planeoffset[0] = 256 * 8 * 8;
    l.planeoffset[1] = 0;
    for (uint32_t i = 0; i < 8; i++) {
        // The columns are taken in descending bit order: pixel 0 uses bit offset 7 and pixel 7
        // uses offset 0. Without the reversal the characters would be mirrored.
        l.xoffset[i] = 7 - i;
        l.yoffset[i] = 8 * i;
    }
    // A character takes 8 bytes in a plane, so character 3 starts at bit 192, which is byte 24.
    l.charincrement = 64;
    return l;
}

constexpr GraphicsLayout phoenix_charlayout = make_charlayout();

// Both character sets use the same layout but separate colour ranges. With 2 planes a colour code
// covers 4 entries, so 16 codes take 64: the first set has entries 0-63, the second 64-127.
const GraphicsDecodeEntry phoenix_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &phoenix_charlayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &phoenix_charlayout, 64, 16},
    {},
};

// One melody chip per machine. This chip occupies sound slot 0, beside the custom interface for
// the discrete circuit in slot 1.
const TMS36XXConfig phoenix_tms36xx = {1, {50}, {21}, {372}, {{0.5, 0, 0, 1.05, 0, 0}}, {0.21}};
const TMS36XXConfig pleiads_tms36xx = {1, {75}, {15}, {247}, {{0.33, 0.33, 0, 0.33, 0, 0.33}}, {0}};

constexpr MachineDescription make_phoenix() {
    MachineDescription m;
    // No interrupt generator does any work here; the program keeps time by polling bit 0x80 of the
    // second input port.
    m.cpu[0] = CpuSlot{CPU_8080, 3072000, phoenix_readmem, phoenix_writemem, nullptr, nullptr,
                       interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    // Has to stay above zero, since the polled blank bit needs a period in which it is active.
    m.vblank_duration = 2500;
    // One slice per frame is enough, as there is no second CPU to keep in step.
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // The bounds are inclusive and ordered x then y: 248 x 208 pixels, or 31 x 26 characters of
    // the 256 x 256 bitmap.
    m.visible_area = {0, 247, 0, 207};
    m.gfxdecodeinfo = phoenix_gfxdecodeinfo;
    m.total_colors = 256;
    // Two character sets of 16 codes with 4 colours give 2 * 16 * 4 = 128. Change it together with
    // the decode table.
    m.color_table_len = 128;
    m.vh_init_palette = phoenix_palette_init;
    m.video_attributes = 0;
    m.vh_start = phoenix_video_start;
    m.vh_stop = phoenix_video_stop;
    m.vh_update = phoenix_screen_refresh;
    m.sound[0] = SoundSlot{SOUND_TMS36XX, &phoenix_tms36xx};
    m.sound[1] = SoundSlot{SOUND_CUSTOM, &phoenix_custom_interface};
    return m;
}

constexpr MachineDescription make_pleiads() {
    // Starts from a full copy, so a change to the clock, screen or video callbacks in make_phoenix
    // also applies to Pleiads.
    MachineDescription m = make_phoenix();
    m.cpu[0].write_map = pleiads_writemem;
    m.sound[0] = SoundSlot{SOUND_TMS36XX, &pleiads_tms36xx};
    m.sound[1] = SoundSlot{SOUND_CUSTOM, &pleiads_custom_interface};
    return m;
}

// Stands in for entries without a ROM list. It is given the same bitmap size and visible area as
// the real machines.
MachineDescription machine_phoenix_unknown_roms = make_unknown_roms_machine(256, 256, {0, 247, 0, 207});

}  // namespace

// The two machines sit outside the unnamed namespace because the header declares them for use in
// other source files.
MachineDescription machine_phoenix = make_phoenix();
MachineDescription machine_pleiads = make_pleiads();

// ---------------------------------------------------------------------------
// Input ports (active low)

using namespace port_templates;

// A two-way switch that defaults to "Off". The mask doubles as the "On" value, so
// DIP_UNKNOWN(0x20) yields 0x00 or 0x20.
#define DIP_UNKNOWN(mask) label(mask, 0, "Unknown"), choice(0, "Off"), choice(mask, "On")
// The default of each input bit equals its mask, so an idle port reads 0xFF and a press clears its
// bit. Bit 0x08 is a parameter because the sets declare it differently.
#define PHOENIX_IN0(bit3)                                                                                      \
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_START1), bit(0x04, 0x04, IPT_START2), bit3,     \
        bit(0x10, 0x10, IPT_BUTTON1), bit(0x20, 0x20, IPT_JOYSTICK_RIGHT),                        \
        bit(0x40, 0x40, IPT_JOYSTICK_LEFT), bit(0x80, 0x80, IPT_BUTTON2)
#define PHOENIX_IN0_UNUSED3 PHOENIX_IN0(bit(0x08, 0x08, IPT_UNUSED | IPF_IGNORED))
#define PHOENIX_IN0_UNKNOWN3 PHOENIX_IN0(bit(0x08, 0x08, IPT_UNKNOWN))
// Uses the low four bits of the second port. The zero defaults select 3 lives and a bonus at 3000;
// a value of 0x06, for example, means 5 lives and a bonus at 4000.
#define PHOENIX_LIVES_BONUS                                                                                    \
    label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"), choice(0x03, "6"),    \
        label(0x0C, 0x00, "Bonus Life"), choice(0x00, "3000"), choice(0x04, "4000"), choice(0x08, "5000"),     \
        choice(0x0C, "6000")
// Shares the second port with the switches, so the lists must leave bit 0x80 free.
#define PHOENIX_VBLANK bit(0x80, 0x80, IPT_VBLANK)

const InputPortTemplate input_ports_phoenix[] = {
    PHOENIX_IN0_UNUSED3,
    PORT_START,
    PHOENIX_LIVES_BONUS,
    label(0x10, 0x00, "Coinage"), choice(0x10, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    DIP_UNKNOWN(0x20), DIP_UNKNOWN(0x40),
    PHOENIX_VBLANK,
    LIST_END,
};

// The coinage switch has the opposite sense to input_ports_phoenix: 0x10 means one coin per credit
// here. The default is therefore 0x10, which keeps the same starting price.
const InputPortTemplate input_ports_phoenixa[] = {
    PHOENIX_IN0_UNUSED3,
    PORT_START,
    PHOENIX_LIVES_BONUS,
    label(0x10, 0x10, "Coinage"), choice(0x00, "2 Coins/1 Credit"), choice(0x10, "1 Coin/1 Credit"),
    DIP_UNKNOWN(0x20), DIP_UNKNOWN(0x40),
    PHOENIX_VBLANK,
    LIST_END,
};

// Has no coinage choice, so bit 0x10 becomes another unknown switch. The phoenixc entry uses this
// list too.
const InputPortTemplate input_ports_phoenixt[] = {
    PHOENIX_IN0_UNKNOWN3,
    PORT_START,
    PHOENIX_LIVES_BONUS,
    DIP_UNKNOWN(0x10), DIP_UNKNOWN(0x20), DIP_UNKNOWN(0x40),
    PHOENIX_VBLANK,
    LIST_END,
};

// Coinage sits on bit 0x40 instead of 0x10, with the same sense as in input_ports_phoenix.
const InputPortTemplate input_ports_phoenix3[] = {
    PHOENIX_IN0_UNKNOWN3,
    PORT_START,
    PHOENIX_LIVES_BONUS,
    DIP_UNKNOWN(0x10), DIP_UNKNOWN(0x20),
    label(0x40, 0x00, "Coinage"), choice(0x40, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    PHOENIX_VBLANK,
    LIST_END,
};

const InputPortTemplate input_ports_pleiads[] = {
    PHOENIX_IN0_UNKNOWN3,
    PORT_START,
    PHOENIX_LIVES_BONUS,
    label(0x10, 0x00, "Coinage"), choice(0x10, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    DIP_UNKNOWN(0x20), DIP_UNKNOWN(0x40),
    PHOENIX_VBLANK,
    LIST_END,
};

#undef DIP_UNKNOWN
#undef PHOENIX_IN0
#undef PHOENIX_IN0_UNUSED3
#undef PHOENIX_IN0_UNKNOWN3
#undef PHOENIX_LIVES_BONUS
#undef PHOENIX_VBLANK

// ---------------------------------------------------------------------------
// ROM lists

namespace {

// The eight program ROMs fill 0x0000-0x3FFF, exactly the MAP_ROM range. Within a graphics region
// the load order matters, since the offset decides which plane a ROM supplies.
const RomModule rom_phoenix[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("ic45", 0x0000, 0x0800, 0x9F68086B),
    ROM_LOAD("ic46", 0x0800, 0x0800, 0x273A4A82),
    ROM_LOAD("ic47", 0x1000, 0x0800, 0x3D4284B9),
    ROM_LOAD("ic48", 0x1800, 0x0800, 0xCB5D9915),
    ROM_LOAD("ic49", 0x2000, 0x0800, 0xA105E4E7),
    ROM_LOAD("ic50", 0x2800, 0x0800, 0xAC5E9EC1),
    ROM_LOAD("ic51", 0x3000, 0x0800, 0x2EAB35B4),
    ROM_LOAD("ic52", 0x3800, 0x0800, 0xAFF8E9C5),
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("ic23", 0x0000, 0x0800, 0x3C7E623F),
    ROM_LOAD("ic24", 0x0800, 0x0800, 0x59916D3B),
    ROM_REGION(0x1000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("ic39", 0x0000, 0x0800, 0x53413E8F),
    ROM_LOAD("ic40", 0x0800, 0x0800, 0x0BE2BA91),
    ROM_REGION(0x0200, MEMREGION_PROMS),
    ROM_LOAD("ic40_b.bin", 0x0000, 0x0100, 0x79350B25),
    ROM_LOAD("ic41_a.bin", 0x0100, 0x0100, 0xE176B768),
    ROM_LIST_END(),
};

// File names do not follow load order: ic47 and ic48 occur twice with different suffixes. Go by
// the offsets when changing this list.
const RomModule rom_pleiads[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("ic47.r1", 0x0000, 0x0800, 0x960212C8),
    ROM_LOAD("ic48.r2", 0x0800, 0x0800, 0xB254217C),
    ROM_LOAD("ic47.bin", 0x1000, 0x0800, 0x87E700BB),
    ROM_LOAD("ic48.bin", 0x1800, 0x0800, 0x2D5198D0),
    ROM_LOAD("ic51.r5", 0x2000, 0x0800, 0x49C629BC),
    ROM_LOAD("ic50.bin", 0x2800, 0x0800, 0xF1A8A00D),
    ROM_LOAD("ic53.r7", 0x3000, 0x0800, 0xB5F07FBC),
    ROM_LOAD("ic52.bin", 0x3800, 0x0800, 0xB1B5A8A6),
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("ic23.bin", 0x0000, 0x0800, 0x4E30F9E7),
    ROM_LOAD("ic24.bin", 0x0800, 0x0800, 0x5188FC29),
    ROM_REGION(0x1000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("ic39.bin", 0x0000, 0x0800, 0x85866607),
    ROM_LOAD("ic40.bin", 0x0800, 0x0800, 0xA841D511),
    ROM_REGION(0x0200, MEMREGION_PROMS),
    ROM_LOAD("7611-5.26", 0x0000, 0x0100, 0x7A1BCB1E),
    ROM_LOAD("7611-5.33", 0x0100, 0x0100, 0xE38EEB83),
    ROM_LIST_END(),
};

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

#define VORN_GAME(parent, name, desc, year, maker, machine, ports, rom)                                      \
    extern const GameEntry driver_##name = {"phoenix", parent, #name, desc, year, maker, &machine, ports, nullptr, \
                                            rom, 0x205};
// Passes a null ROM list together with the placeholder machine. The two belong together, as the
// real machines need ROM data.
#define VORN_GAME_NO_ROMS(parent, name, desc, year, maker, ports) \
    VORN_GAME(parent, name, desc, year, maker, machine_phoenix_unknown_roms, ports, nullptr)

// A parent must stand above its clones, because their entries take the address of the parent's
// driver object.
VORN_GAME(&driver_root, phoenix, "Phoenix (Amstar)", "1980", "Amstar", machine_phoenix, input_ports_phoenix,
          rom_phoenix)
VORN_GAME_NO_ROMS(&driver_phoenix, phoenixa, "Phoenix (Centuri)", "1980", "Amstar (Centuri license)",
                  input_ports_phoenixa)
VORN_GAME_NO_ROMS(&driver_phoenix, phoenixt, "Phoenix (Taito)", "1980", "Taito", input_ports_phoenixt)
VORN_GAME_NO_ROMS(&driver_phoenix, phoenix3, "Phoenix (T.P.N.)", "1980", "bootleg", input_ports_phoenix3)
VORN_GAME_NO_ROMS(&driver_phoenix, phoenixc, "Phoenix (IRECSA, G.G.I Corp)", "1981", "bootleg?",
                  input_ports_phoenixt)
VORN_GAME(&driver_root, pleiads, "Pleiads (Tehkan)", "1981", "Tehkan", machine_pleiads, input_ports_pleiads,
          rom_pleiads)
VORN_GAME_NO_ROMS(&driver_pleiads, pleiadbl, "Pleiads (bootleg)", "1981", "bootleg", input_ports_pleiads)
VORN_GAME_NO_ROMS(&driver_pleiads, pleiadce, "Pleiads (Centuri)", "1981", "Tehkan (Centuri license)",
                  input_ports_pleiads)

#undef VORN_GAME_NO_ROMS
#undef VORN_GAME
