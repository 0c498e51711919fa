// Star Cruiser (1977): an 8080 that places two ships and two projectiles
// through output ports, reads a collision register back and triggers
// engine, launch and explosion samples.
#include "drivers/starcrus.h"

#include "boardvideo/starcrus.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "video/gfxdecode.h"

namespace {

// Sets up a small 8080 machine that keeps only 4 KB of ROM and 256 bytes of RAM in memory and does
// the rest through I/O ports. The program writes positions and shape parameters to output ports,
// whose handlers belong to the video part, and reads collisions and controls back through input
// ports. The graphics table cuts three small ROM regions into sets for the moving objects.
// make_machine binds the maps, the graphics, the samples and the video callbacks, and the game
// entry refers to it along with the inputs and ROMs.
const ReadRange readmem[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x1000, 0x10FF, MAP_RAM},
    {},
};

const WriteRange writemem[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x1000, 0x10FF, MAP_RAM},
    {},
};

// I/O port numbers and input port numbers part ways after 1: port 2 is the collision register, so
// the switches and coins, input port 2, are read at I/O port 3.
const PortReadRange readport[] = {
    {0x00, 0x00, read_input_port_0_r},
    {0x01, 0x01, read_input_port_1_r},
    {0x02, 0x02, starcrus_coll_det_r},
    {0x03, 0x03, read_input_port_2_r},
    {},
};

// Reads and writes of one port number are unrelated: writing port 2 sets a ship's x position,
// while reading it returns the collision register.
const PortWriteRange writeport[] = {
    {0x00, 0x00, starcrus_s1_x_w},        {0x01, 0x01, starcrus_s1_y_w},
    {0x02, 0x02, starcrus_s2_x_w},        {0x03, 0x03, starcrus_s2_y_w},
    {0x04, 0x04, starcrus_p1_x_w},        {0x05, 0x05, starcrus_p1_y_w},
    {0x06, 0x06, starcrus_p2_x_w},        {0x07, 0x07, starcrus_p2_y_w},
    {0x08, 0x08, starcrus_ship_parm_1_w}, {0x09, 0x09, starcrus_ship_parm_2_w},
    {0x0A, 0x0A, starcrus_proj_parm_1_w}, {0x0B, 0x0B, starcrus_proj_parm_2_w},
    {},
};

// The four elements of a set are interleaved bit by bit; projectiles are
// 8 x 8 source pixels shown doubled.
constexpr GraphicsLayout projectile_layout = [] {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 4, l.planes = 1;
    // Halving i shows each source pixel twice in both directions. A source pixel takes one byte
    // and a row takes 8 bytes, so screen pixel (2, 1) of element 0 is bit 4 + 8 x 1 + 64 x 0 = 12.
    for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = 4 + 8 * (i / 2), l.yoffset[i] = 64 * (i / 2);
    // Elements lie one bit apart, not one picture apart: the same pixel of elements 0 to 3 is
    // found in bits 4 to 7 of a single byte. For the pixel at bit 12, element 3 reads bit 15.
    l.charincrement = 1;
    return l;
}();

constexpr GraphicsLayout ship_layout = [] {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 4, l.planes = 1;
    // Full resolution this time: 16 bytes a row and 256 bytes a set. Pixel (3, 2) of element 0 is
    // bit 4 + 24 + 256 = 284.
    for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = 4 + 8 * i, l.yoffset[i] = 128 * i;
    l.charincrement = 1;
    return l;
}();

// The start offsets follow the size of a set, 8 x 8 = 0x40 bytes for projectiles and 16 x 16 =
// 0x100 for ships. The position in the array is the set number: 0 to 3 and 4 to 7 are projectiles
// from two regions, 8 to 11 the ships. With four elements a set, this gives 16 pictures per
// projectile region and 16 for the ships.
const GraphicsDecodeEntry gfxdecode[] = {
    {0x89, 0x000, &projectile_layout, 0, 1}, {0x89, 0x040, &projectile_layout, 0, 1},
    {0x89, 0x080, &projectile_layout, 0, 1}, {0x89, 0x0C0, &projectile_layout, 0, 1},
    {0x8A, 0x000, &projectile_layout, 0, 1}, {0x8A, 0x040, &projectile_layout, 0, 1},
    {0x8A, 0x080, &projectile_layout, 0, 1}, {0x8A, 0x0C0, &projectile_layout, 0, 1},
    {0x8B, 0x000, &ship_layout, 0, 1},       {0x8B, 0x100, &ship_layout, 0, 1},
    {0x8B, 0x200, &ship_layout, 0, 1},       {0x8B, 0x300, &ship_layout, 0, 1},
    {},
};

// The entry with the asterisk is not a sound file; the four files follow it, and the null pointer
// marks the end of the list, so it must stay last.
const char* sample_names[] = {"*starcrus", "engine.wav", "explos1.wav", "explos2.wav", "launch.wav", nullptr};
const SamplesConfig samples_interface = {4, 100, sample_names};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    // Both I/O maps are passed here, as the program reaches inputs and video only through them. It
    // gets one plain IRQ a frame.
    m.cpu[0] = CpuSlot{CPU_8080, 1083333, readmem, writemem, readport, writeport, interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.frames_per_second = 57.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 0, 255};
    m.gfxdecodeinfo = gfxdecode;
    // One bit plane and one colour code need just two entries, one for clear pixels and one for
    // set ones.
    m.total_colors = 2;
    m.color_table_len = 2;
    m.vh_init_palette = starcrus_palette_init;
    m.video_attributes = 0;
    m.vh_start = starcrus_vh_start;
    m.vh_stop = starcrus_vh_stop;
    m.vh_update = starcrus_video_update;
    m.sound[0] = SoundSlot{SOUND_SAMPLES, &samples_interface};
    return m;
}

using namespace port_templates;

// The argument is OR-ed into the control types only. PLAYER(0) adds no flag, which leaves the
// first player's controls, and the unknown bits stay the same for both players.
#define PLAYER(p)                                                                                               \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | (p)), bit(0x02, 0x02, IPT_BUTTON2 | (p)),                  \
        bit(0x04, 0x04, IPT_JOYSTICK_RIGHT | (p)), bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_BUTTON3 | (p)), \
        bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_BUTTON1 | (p)), bit(0x80, 0x80, IPT_UNKNOWN)

}  // namespace

// make_machine is constexpr and just stores constants and addresses, so this object can be ready
// before any start-up code runs.
MachineDescription machine_starcrus = make_machine();

// Active low. Ports 0 and 1 the players' controls, port 2 the switches and
// the coins.
const InputPortTemplate input_ports_starcrus[] = {
    PLAYER(0),
    PLAYER(IPF_PLAYER2),
    PORT_START,
    label(0x03, 0x02, "Game Time"), choice(0x03, "60 secs"), choice(0x02, "90 secs"), choice(0x01, "120 secs"),
    choice(0x00, "150 secs"),
    label(0x04, 0x00, "Coinage"), choice(0x04, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    bit(0x08, 0x08, IPT_COIN2), bit(0x10, 0x10, IPT_COIN1),
    label(0x20, 0x20, "Mode"), choice(0x20, "Standard"), choice(0x00, "Alternate"),
    bit(0xC0, 0xC0, IPT_UNKNOWN),
    LIST_END,
};

#undef PLAYER

namespace {

// Eight files of 0x200 bytes fill the program's 0x0000 to 0x0FFF. The region numbers 0x89 to 0x8B
// must match those in the graphics table. The two projectile files have the same checksum, so both
// regions hold the same pictures. Each ship file covers two of the four ship sets.
const RomModule rom_starcrus[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("starcrus.j1", 0x0000, 0x0200, 0x0ee60a50), ROM_LOAD("starcrus.k1", 0x0200, 0x0200, 0xa7bc3bc4),
    ROM_LOAD("starcrus.l1", 0x0400, 0x0200, 0x10d233ec), ROM_LOAD("starcrus.m1", 0x0600, 0x0200, 0x2facbfee),
    ROM_LOAD("starcrus.n1", 0x0800, 0x0200, 0x42083247), ROM_LOAD("starcrus.p1", 0x0A00, 0x0200, 0x61dfe581),
    ROM_LOAD("starcrus.r1", 0x0C00, 0x0200, 0x010cdcfe), ROM_LOAD("starcrus.s1", 0x0E00, 0x0200, 0xda4e276b),
    ROM_REGION(0x0200, 0x89 | MEMREGION_DISPOSE),
    ROM_LOAD("starcrus.e6", 0x0000, 0x0200, 0x54887a25),
    ROM_REGION(0x0200, 0x8A | MEMREGION_DISPOSE),
    ROM_LOAD("starcrus.l2", 0x0000, 0x0200, 0x54887a25),
    ROM_REGION(0x0400, 0x8B | MEMREGION_DISPOSE),
    ROM_LOAD("starcrus.j4", 0x0000, 0x0200, 0x25f15ae1), ROM_LOAD("starcrus.g5", 0x0200, 0x0200, 0x73b27f6e),
    ROM_LIST_END(),
};

}  // namespace

// The extern keyword gives this const object external linkage, which it would otherwise lack.
extern const GameEntry driver_starcrus = {"starcrus", &driver_root, "starcrus", "Star Cruiser", "1977", "Ramtek",
                                          &machine_starcrus, input_ports_starcrus, nullptr, rom_starcrus, 0};
