// Shark Attack: one Z80, two AY-3-8910s, inputs behind an 8255 and a
// one-bit bitmap coloured at write time.
#include "drivers/sharkatt.h"

#include "boardvideo/sharkatt.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"

namespace {

// Sets up a single-Z80 game whose picture is a bitmap in RAM. The program writes pixels from
// 0xC000 up and works the sound chips, the 8255 and the colour settings through I/O ports.
// make_machine gathers these maps with the screen and sound settings, and driver_sharkatt joins
// the result to the input and ROM lists.
const ReadRange readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x9FFF, MAP_RAM},
    {0xC000, 0xDFFF, MAP_RAM},
    {},
};
// At one bit a pixel, the 0x2000 bytes of video RAM give 65536 pixels, a full 256 by 256 screen.
// Writes pass through a handler, while reads come straight from the RAM.
const WriteRange writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x9FFF, MAP_RAM},
    {0xC000, 0xDFFF, sharkatt_videoram_w, &videoram, &videoram_size},
    {},
};
const PortReadRange readport[] = {
    {0x30, 0x3F, sharkatt_8255_r},
    {0x41, 0x41, AY8910_data_0_r},
    {0x43, 0x43, AY8910_data_1_r},
    {},
};
// Each AY-3-8910 takes a register number at its even port, then data at the odd port after it. As
// the bitmap is coloured when it is written, the colour ports have to be set before the pixels
// that use them.
const PortWriteRange writeport[] = {
    {0x00, 0x00, nullptr},  // written by the game, wired to nothing
    {0x30, 0x3F, sharkatt_8255_w},
    {0x40, 0x40, AY8910_address_0_w},
    {0x41, 0x41, AY8910_data_0_w},
    {0x42, 0x42, AY8910_address_1_w},
    {0x43, 0x43, AY8910_data_1_w},
    {0x50, 0x5F, sharkatt_color_plane_w},
    {0x60, 0x6F, nullptr},
    {0x70, 0x7F, sharkatt_color_map_w},
    {},
};

// The I/O port handlers stay empty because the inputs arrive through the 8255 instead.
const AY8910Config ay8910_interface = {2, 1000000, {25, 25}, {}, {}, {}, {}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, readmem, writemem, readport, writeport, sharkatt_interrupt, 1, nullptr, 0,
                       nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.total_colors = 16;
    m.color_table_len = 16;
    // No vh_init_palette is set for this machine; VIDEO_MODIFIES_PALETTE declares that its 16
    // colours can change while it runs.
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = sharkatt_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    return m;
}

using namespace port_templates;

}  // namespace

MachineDescription machine_sharkatt = make_machine();

// Idle levels differ by port. Self Test idles at 0 and reads 1 while held, but the controls, coin
// and tilt idle at 1 and read 0 when active. Lives offers 5 at both 0x02 and 0x03, and 0x03 is the
// default.
const InputPortTemplate input_ports_sharkatt[] = {
    PORT_START,
    label(0x01, 0x01, "Coinage"), choice(0x00, "2 Coins/1 Credit"), choice(0x01, "1 Coin/1 Credit"),
    bit(0xFE, 0x00, IPT_UNKNOWN),
    PORT_START,
    label(0x03, 0x03, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"), choice(0x03, "5"),
    bit(0x7C, 0x00, IPT_UNKNOWN), bit(0x80, 0x00, IPT_SERVICE, "Self Test"), keys(KEYCODE_F2),
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_DOWN), bit(0x02, 0x02, IPT_JOYSTICK_UP), bit(0x04, 0x04, IPT_JOYSTICK_LEFT),
    bit(0x08, 0x08, IPT_JOYSTICK_RIGHT), bit(0x10, 0x10, IPT_START1), bit(0x20, 0x20, IPT_START2),
    bit(0x40, 0x40, IPT_BUTTON1, "Munch"), bit(0x80, 0x80, IPT_BUTTON2, "Thrust"),
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_DOWN | IPF_PLAYER2), bit(0x02, 0x02, IPT_JOYSTICK_UP | IPF_PLAYER2),
    bit(0x04, 0x04, IPT_JOYSTICK_LEFT | IPF_PLAYER2), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x10, 0x10, IPT_TILT), bit(0x20, 0x20, IPT_COIN1), bit(0x40, 0x40, IPT_BUTTON1 | IPF_PLAYER2, "Munch"),
    bit(0x80, 0x80, IPT_BUTTON2 | IPF_PLAYER2, "Thrust"),
    LIST_END,
};

namespace {

// Thirteen files of 0x800 bytes fill 0x0000 to 0x67FF without a gap. sharkatt.0 has to sit at 0,
// where a Z80 starts executing.
const RomModule rom_sharkatt[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("sharkatt.0", 0x0000, 0x0800, 0xc71505e9), ROM_LOAD("sharkatt.1", 0x0800, 0x0800, 0x3e3abf70),
    ROM_LOAD("sharkatt.2", 0x1000, 0x0800, 0x96ded944), ROM_LOAD("sharkatt.3", 0x1800, 0x0800, 0x007283ae),
    ROM_LOAD("sharkatt.4a", 0x2000, 0x0800, 0x5cb114a7), ROM_LOAD("sharkatt.5", 0x2800, 0x0800, 0x1d88aaad),
    ROM_LOAD("sharkatt.6", 0x3000, 0x0800, 0xc164bad4), ROM_LOAD("sharkatt.7", 0x3800, 0x0800, 0xd78c4b8b),
    ROM_LOAD("sharkatt.8", 0x4000, 0x0800, 0x5958476a), ROM_LOAD("sharkatt.9", 0x4800, 0x0800, 0x4915eb37),
    ROM_LOAD("sharkatt.10", 0x5000, 0x0800, 0x9d07cb68), ROM_LOAD("sharkatt.11", 0x5800, 0x0800, 0x21edc962),
    ROM_LOAD("sharkatt.12a", 0x6000, 0x0800, 0x5dd8785a),
    ROM_LIST_END(),
};

}  // namespace

extern const GameEntry driver_sharkatt = {"sharkatt", &driver_root, "sharkatt", "Shark Attack", "1980",
                                          "Pacific Novelty", &machine_sharkatt, input_ports_sharkatt, nullptr,
                                          rom_sharkatt, 0x4};
