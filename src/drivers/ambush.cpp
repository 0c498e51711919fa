// Ambush: one Z80, two AY-3-8910s whose port A reads the controls, a
// character layer with column scrolls and two priorities, and sprites.
#include "drivers/ambush.h"

#include "boardvideo/ambush.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// The CPU's read map, closed by an empty entry. The range from 0xC000 to 0xC7FF reads back all the
// video memory that the write map splits into scroll, colour, sprite and character parts. Only the
// DIP switches are read here; buttons and joysticks come through the sound chips' I/O ports.
const ReadRange readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA000, 0xA000, watchdog_kick_r},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xC800, 0xC800, read_input_port_2_r},
    {},
};
// Ranges that name a variable tie that memory to the pointer the video code shares, and those with
// a size variable record their length too: 0x200 bytes of sprites, 0x400 of characters. The 0x20
// scroll bytes match the 32 character columns of a 256-pixel line.
const WriteRange writemem[] = {
    {0x8000, 0x87FF, MAP_RAM},
    {0xC080, 0xC09F, MAP_RAM, &ambush_scrollram},
    {0xC100, 0xC1FF, MAP_RAM, &ambush_colorram},
    {0xC200, 0xC3FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xC400, 0xC7FF, MAP_RAM, &videoram, &videoram_size},
    {0xCC00, 0xCC03, nullptr},
    {0xCC04, 0xCC04, MAP_RAM, &ambush_flip_screen},
    {0xCC05, 0xCC05, MAP_RAM, &ambush_colorbank},
    {0xCC07, 0xCC07, ambush_coin_counter_w},
    {},
};
// A read returns the register selected last. With 14, the AY-3-8910's port A, selected on the
// first chip, reading port 0x00 gives the buttons and coins; the second chip gives the joysticks
// at 0x80.
const PortReadRange readport[] = {
    {0x00, 0x00, AY8910_data_0_r},
    {0x80, 0x80, AY8910_data_1_r},
    {},
};
// The register number must go to the chip's even port before its data goes to the odd one.
const PortWriteRange writeport[] = {
    {0x00, 0x00, AY8910_address_0_w},
    {0x01, 0x01, AY8910_data_0_w},
    {0x80, 0x80, AY8910_address_1_w},
    {0x81, 0x81, AY8910_data_1_w},
    {},
};

// Each plane takes 1024 * 64 = 65536 bits, or 0x2000 bytes, so plane 1 starts exactly where the
// second graphics ROM is loaded. Row 3 of character 5 starts at bit 5 * 64 + 3 * 8 = 344, byte 43
// of each ROM.
constexpr GraphicsLayout make_chars() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 1024, l.planes = 2;
    l.planeoffset[0] = 0, l.planeoffset[1] = 65536;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}
constexpr GraphicsLayout make_sprites() {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 256, l.planes = 2;
    l.planeoffset[0] = 0, l.planeoffset[1] = 65536;
    // A sprite is four consecutive characters: top left, top right at bit 64, bottom left at 128
    // and bottom right at 192. Sprite 10 therefore uses the data of characters 40 to 43.
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i, l.xoffset[8 + i] = 64 + i;
        l.yoffset[i] = 8 * i, l.yoffset[8 + i] = 128 + 8 * i;
    }
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout charlayout = make_chars(), spritelayout = make_sprites();

// Both layouts decode the same ROM data. 128 colour sets of four pens need 512 table entries,
// which color_table_len must match.
const GraphicsDecodeEntry gfxdecode[] = {
    {0x89, 0, &charlayout, 0, 128},
    {0x89, 0, &spritelayout, 0, 128},
    {},
};

// Input ports 0 and 1 are hooked to port A of the first and second chip, in that order.
const AY8910Config ay8910_interface = {2, 1500000, {25, 25}, {read_input_port_0_r, read_input_port_1_r}, {}, {}, {}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    // One interrupt per frame; at 4 MHz and 60 frames a second that leaves about 66,667 cycles
    // between interrupts.
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, readmem, writemem, readport, writeport, interrupt_gen_irq, 1, nullptr, 0,
                       nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 237};
    m.gfxdecodeinfo = gfxdecode;
    m.total_colors = 512;
    m.color_table_len = 512;
    m.vh_init_palette = ambush_palette_init;
    m.video_attributes = 0;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = ambush_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    return m;
}

using namespace port_templates;

}  // namespace

MachineDescription machine_ambush = make_machine();

// The order of the PORT_START blocks sets the port numbers used by the read handlers. Controls
// idle at 1 and go to 0 when pressed. The switch defaults add up to 0x40 | 0x80 = 0xC0.
const InputPortTemplate input_ports_ambush[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON2), bit(0x02, 0x02, IPT_BUTTON1), bit(0x04, 0x04, IPT_BUTTON2 | IPF_PLAYER2),
    bit(0x08, 0x08, IPT_BUTTON1 | IPF_PLAYER2), bit(0x10, 0x10, IPT_START2), bit(0x20, 0x20, IPT_START1),
    bit(0x40, 0x40, IPT_COIN2), bit(0x80, 0x80, IPT_COIN1),
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_UP), bit(0x02, 0x02, IPT_JOYSTICK_DOWN), bit(0x04, 0x04, IPT_JOYSTICK_LEFT),
    bit(0x08, 0x08, IPT_JOYSTICK_RIGHT), bit(0x10, 0x10, IPT_JOYSTICK_UP | IPF_PLAYER2),
    bit(0x20, 0x20, IPT_JOYSTICK_DOWN | IPF_PLAYER2), bit(0x40, 0x40, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0x80, 0x80, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    PORT_START,
    label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"),
    label(0x1C, 0x00, "Coinage"), choice(0x14, "3 Coins/1 Credit"), choice(0x10, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"), choice(0x04, "1 Coin/2 Credits"), choice(0x18, "2 Coins/5 Credits"),
    choice(0x08, "1 Coin/3 Credits"), choice(0x0C, "1 Coin/4 Credits"), choice(0x1C, "Service Mode/Free Play"),
    label(0x20, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0x40, 0x40, "Bonus Life"), choice(0x40, "80000"), choice(0x00, "120000"),
    label(0x80, 0x80, "Cabinet"), choice(0x80, "Upright"), choice(0x00, "Cocktail"),
    LIST_END,
};

namespace {

// Four 0x2000 program ROMs fill the 0x0000 to 0x7FFF range of the read map. The graphics region
// holds one bit plane per ROM and is marked for disposal, as only the decoded form is needed
// later.
const RomModule rom_ambush[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("ambush.h7", 0x0000, 0x2000, 0xce306563), ROM_LOAD("ambush.g7", 0x2000, 0x2000, 0x90291409),
    ROM_LOAD("ambush.f7", 0x4000, 0x2000, 0xd023ca29), ROM_LOAD("ambush.e7", 0x6000, 0x2000, 0x6cc2d3ee),
    ROM_REGION(0x4000, 0x89 | MEMREGION_DISPOSE),
    ROM_LOAD("ambush.n4", 0x0000, 0x2000, 0xecc0dc85), ROM_LOAD("ambush.m4", 0x2000, 0x2000, 0xe86ca98a),
    ROM_REGION(0x400, MEMREGION_PROMS),
    ROM_LOAD("a.bpr", 0x000, 0x100, 0x5f27f511), ROM_LOAD("b.bpr", 0x100, 0x100, 0x1b03fd3b),
    ROM_LOAD("13.bpr", 0x200, 0x100, 0x547e970f), ROM_LOAD("14.bpr", 0x300, 0x100, 0x622a8ce7),
    ROM_LIST_END(),
};

}  // namespace

// A const object at namespace scope is local to its file by default, so extern is needed for the
// game list to link to it.
extern const GameEntry driver_ambush = {"ambush", &driver_root, "ambush", "Ambush", "1983", "Nippon Amuse Co-Ltd",
                                        &machine_ambush, input_ports_ambush, nullptr, rom_ambush, 0};
