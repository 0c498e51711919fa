// The Naughty Boy board family: a Z80 at 1.5 MHz whose only interrupt is an
// NMI raised by the coin, two character layers with a scrolling playfield
// and fixed borders, and the Pleiads-family discrete sound (Naughty Boy or
// Pop Flamer values) beside a TMS3615 organ chip.
//
// naughtyb and popflame come with ROM lists; the clones' lists are not known,
// so those entries are listed but refuse to start with a message.
#include "drivers/naughtyb.h"

#include <cstdio>

#include "boardsound/pleiads.h"
#include "boardvideo/naughtyb.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/unknown_roms.h"
#include "soundchips/tms36xx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// Describes the Naughty Boy board to the emulator core as constant tables. The game entries at the
// end each join a machine, the shared input list and a ROM list; the machine in turn names the
// memory maps, the graphics decoding and this interrupt generator. The generator is polled once a
// frame and reads the third input port, whose bit 0 is the coin. That port is in neither memory
// map, so a coin reaches the program only as an NMI. Pop Flamer's machine is a copy of Naughty
// Boy's with two fields replaced.
int32_t naughtyb_interrupt() { return (read_input_port(2) & 1) ? interrupt_gen_nmi() : interrupt_gen_none(); }

namespace {

// One RAM range covers the work RAM and both character layers, because only writes to the layers
// need handlers. The two input ports each answer across a whole 2K window, and the empty entry
// ends the table.
const ReadRange naughtyb_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x8FFF, MAP_RAM},
    {0xB000, 0xB7FF, read_input_port_0_r},
    {0xB800, 0xBFFF, read_input_port_1_r},
    {},
};

// The layers at 0x8000 and 0x8800 go through handlers, while the scroll register is plain RAM
// reached through naughtyb_scrollreg. Nothing from 0x9000 to 0x9FFF can be read back, as the read
// map has no range there.
const WriteRange naughtyb_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x7FFF, MAP_RAM},
    {0x8000, 0x87FF, generic_videoram_w, &videoram, &videoram_size},
    {0x8800, 0x8FFF, naughtyb_bgram_w, &naughtyb_bgram},
    {0x9000, 0x97FF, naughtyb_videoreg_w},
    {0x9800, 0x9FFF, MAP_RAM, &naughtyb_scrollreg},
    {0xA000, 0xA7FF, pleiads_sound_control_a_w},
    {0xA800, 0xAFFF, pleiads_sound_control_b_w},
    {},
};

// Differs from naughtyb_writemem only in the handler at 0x9000, so a change to any other range has
// to be made in both tables.
const WriteRange popflame_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x7FFF, MAP_RAM},
    {0x8000, 0x87FF, generic_videoram_w, &videoram, &videoram_size},
    {0x8800, 0x8FFF, naughtyb_bgram_w, &naughtyb_bgram},
    {0x9000, 0x97FF, popflame_videoreg_w},
    {0x9800, 0x9FFF, MAP_RAM, &naughtyb_scrollreg},
    {0xA000, 0xA7FF, pleiads_sound_control_a_w},
    {0xA800, 0xAFFF, pleiads_sound_control_b_w},
    {},
};

constexpr GraphicsLayout make_charlayout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 512;
    l.planes = 2;
    // One plane takes 512 * 8 * 8 = 32768 bits, or 0x1000 bytes, so the two planes are the two
    // halves of a 0x2000 byte graphics region.
    l.planeoffset[0] = 512 * 8 * 8;
    l.planeoffset[1] = 0;
    for (uint32_t i = 0; i < 8; i++) {
        // Pixel 0 comes from bit offset 7 and pixel 7 from offset 0, which mirrors each byte.
        l.xoffset[i] = 7 - i;
        l.yoffset[i] = 8 * i;
    }
    // Eight rows of one byte each. Character 3 starts at bit 192, so its row 2 is at bit 208 in
    // one plane and at 208 + 32768 = 32976 in the other.
    l.charincrement = 64;
    return l;
}

constexpr GraphicsLayout naughtyb_charlayout = make_charlayout();

// Two planes give 4 colours a code, so 32 codes use 128 table entries. The second set therefore
// starts at 128, and both together fill the 256 entries of color_table_len.
const GraphicsDecodeEntry naughtyb_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &naughtyb_charlayout, 0, 32},
    {static_cast<int>(MEMREGION_GFX2), 0, &naughtyb_charlayout, 128, 32},
    {},
};

const TMS36XXConfig naughtyb_tms36xx = {1, {60}, {15}, {247}, {{0.33, 0.33, 0, 0.33, 0, 0.33}}, {0}};

constexpr MachineDescription make_naughtyb() {
    MachineDescription m;
    // The null pair stands where port maps would go, since inputs and sound are memory mapped
    // here. At 60 frames a second the CPU gets 1500000 / 60 = 25000 cycles between two polls of
    // the coin.
    m.cpu[0] = CpuSlot{CPU_Z80, 1500000, naughtyb_readmem, naughtyb_writemem, nullptr, nullptr,
                       naughtyb_interrupt, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 288;
    m.screen_height = 224;
    m.visible_area = {0, 287, 0, 223};
    m.gfxdecodeinfo = naughtyb_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = naughtyb_palette_init;
    m.video_attributes = 0;
    m.vh_start = naughtyb_video_start;
    m.vh_stop = naughtyb_video_stop;
    m.vh_update = naughtyb_screen_refresh;
    m.sound[0] = SoundSlot{SOUND_TMS36XX, &naughtyb_tms36xx};
    m.sound[1] = SoundSlot{SOUND_CUSTOM, &naughtyb_custom_interface};
    return m;
}

constexpr MachineDescription make_popflame() {
    MachineDescription m = make_naughtyb();
    // Only the write map is replaced after the copy, so clock, read map and interrupt stay those
    // of make_naughtyb and follow any change made there.
    m.cpu[0].write_map = popflame_writemem;
    // Slot 0 keeps the TMS36XX with the same configuration; only the discrete sound in slot 1
    // changes.
    m.sound[1] = SoundSlot{SOUND_CUSTOM, &popflame_custom_interface};
    return m;
}

MachineDescription machine_naughtyb_unknown_roms = make_unknown_roms_machine(288, 224, {0, 287, 0, 223});

}  // namespace

MachineDescription machine_naughtyb = make_naughtyb();
MachineDescription machine_popflame = make_popflame();

using namespace port_templates;

// The order of the ports is fixed by their users: 0 and 1 by the read map, 2 by
// naughtyb_interrupt. Buttons and joystick idle at 1, but the coin idles at 0, which is why the
// interrupt tests for a set bit.
const InputPortTemplate input_ports_naughtyb[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_BUTTON1), bit(0x10, 0x10, IPT_JOYSTICK_UP | WAY4),
    bit(0x20, 0x20, IPT_JOYSTICK_DOWN | WAY4), bit(0x40, 0x40, IPT_JOYSTICK_RIGHT | WAY4),
    bit(0x80, 0x80, IPT_JOYSTICK_LEFT | WAY4),
    PORT_START,
    label(0x03, 0x01, "Lives"), choice(0x00, "2"), choice(0x01, "3"), choice(0x02, "4"), choice(0x03, "5"),
    label(0x0C, 0x04, "Bonus Life"), choice(0x00, "10000"), choice(0x04, "30000"), choice(0x08, "50000"),
    choice(0x0C, "70000"),
    label(0x30, 0x10, "Coinage"), choice(0x00, "2 Coins/1 Credit"), choice(0x10, "1 Coin/1 Credit"),
    choice(0x20, "1 Coin/2 Credits"), choice(0x30, "1 Coin/3 Credits"),
    label(0x40, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x40, "Hard"),
    bit(0x80, 0x80, IPT_VBLANK),
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1 | IPF_IMPULSE | ipf_impulse_length(1)),
    LIST_END,
};

namespace {

// Eight 0x800 byte files fill 0x0000 to 0x3FFF, exactly the ROM range of the maps. In each
// graphics region the first two files form one plane and the last two the other.
const RomModule rom_naughtyb[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("1.30", 0x0000, 0x0800, 0xF6E1178E),
    ROM_LOAD("2.29", 0x0800, 0x0800, 0xB803EB8C),
    ROM_LOAD("3.28", 0x1000, 0x0800, 0x004D0BA7),
    ROM_LOAD("4.27", 0x1800, 0x0800, 0x3C7BCAC6),
    ROM_LOAD("5.26", 0x2000, 0x0800, 0xEA80F39B),
    ROM_LOAD("6.25", 0x2800, 0x0800, 0x66D9F942),
    ROM_LOAD("7.24", 0x3000, 0x0800, 0x00CAF9BE),
    ROM_LOAD("8.23", 0x3800, 0x0800, 0x17C3B6FB),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("15.44", 0x0000, 0x0800, 0xD692F9C7),
    ROM_LOAD("16.43", 0x0800, 0x0800, 0xD3BA8B27),
    ROM_LOAD("13.46", 0x1000, 0x0800, 0xC1669CD5),
    ROM_LOAD("14.45", 0x1800, 0x0800, 0xEEF2C8E5),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("11.48", 0x0000, 0x0800, 0x75EC9710),
    ROM_LOAD("12.47", 0x0800, 0x0800, 0xEF0706C3),
    ROM_LOAD("9.50", 0x1000, 0x0800, 0x8C8DB764),
    ROM_LOAD("10.49", 0x1800, 0x0800, 0xC97C97B9),
    ROM_REGION(0x0200, MEMREGION_PROMS),
    ROM_LOAD("6301-1.63", 0x0000, 0x0100, 0x98AD89A1),
    ROM_LOAD("6301-1.64", 0x0100, 0x0100, 0x909107D4),
    ROM_LIST_END(),
};

// The files are larger but the regions have the same sizes and arrangement, so the character
// layout serves both games. Here each graphics file holds one whole plane.
const RomModule rom_popflame[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("ic86.pop", 0x0000, 0x1000, 0x5E32BBDF),
    ROM_LOAD("ic80.pop", 0x1000, 0x1000, 0xB77ABF3D),
    ROM_LOAD("ic94.pop", 0x2000, 0x1000, 0x945A3C0F),
    ROM_LOAD("ic100.pop", 0x3000, 0x1000, 0xF9F2343B),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("ic13.pop", 0x0000, 0x1000, 0x2367131E),
    ROM_LOAD("ic3.pop", 0x1000, 0x1000, 0xDEED0A8B),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("ic29.pop", 0x0000, 0x1000, 0x7B54F60F),
    ROM_LOAD("ic38.pop", 0x1000, 0x1000, 0xDD2D9601),
    ROM_REGION(0x0200, MEMREGION_PROMS),
    ROM_LOAD("ic53", 0x0000, 0x0100, 0x6E66057F),
    ROM_LOAD("ic54", 0x0100, 0x0100, 0x236BC771),
    ROM_LIST_END(),
};

}  // namespace

// The name argument yields both the short name string and the driver_ identifier. The extern
// keyword is needed because a const object at namespace scope is otherwise local to its source
// file.
#define VORN_GAME(parent, name, desc, year, maker, machine, rom)                                                  \
    extern const GameEntry driver_##name = {"naughtyb", parent, #name, desc, year, maker, &machine,                 \
                                            input_ports_naughtyb, nullptr, rom, 0x205};
#define VORN_GAME_NO_ROMS(parent, name, desc, year, maker) \
    VORN_GAME(parent, name, desc, year, maker, machine_naughtyb_unknown_roms, nullptr)

// Each parent has to come before its clones, since a clone's entry takes the address of the
// parent's.
VORN_GAME(&driver_root, naughtyb, "Naughty Boy", "1982", "Jaleco", machine_naughtyb, rom_naughtyb)
VORN_GAME_NO_ROMS(&driver_naughtyb, naughtya, "Naughty Boy (bootleg)", "1982", "bootleg")
VORN_GAME_NO_ROMS(&driver_naughtyb, naughtyc, "Naughty Boy (Cinematronics)", "1982", "Jaleco (Cinematronics license)")
VORN_GAME(&driver_root, popflame, "Pop Flamer (set 1)", "1982", "Jaleco", machine_popflame, rom_popflame)
VORN_GAME_NO_ROMS(&driver_popflame, popflama, "Pop Flamer (set 2)", "1982", "Jaleco")
VORN_GAME_NO_ROMS(&driver_popflame, popflamb, "Pop Flamer (set 3)", "1982", "Jaleco (Stern License)")

#undef VORN_GAME_NO_ROMS
#undef VORN_GAME
