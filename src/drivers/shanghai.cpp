// Shanghai: a V30 with a YM2203 and an HD63484 graphics controller (a
// partial model: the game is marked not working). Game entry, machine,
// input list and ROM list.
#include "drivers/shanghai.h"

#include "boardvideo/shanghai.h"
#include "core/cpuintrf.h"
#include "core/input.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2203.h"

namespace {

// Describes a V30 board to the emulator core, almost wholly in tables. The memory and port maps
// route CPU accesses to RAM, ROM, the graphics controller, the YM2203 and the input ports.
// make_shanghai gathers them with the screen and sound settings into machine_shanghai, and
// driver_shanghai ties that machine to its input and ROM lists. Input ports are known by their
// place in input_ports_shanghai, so that list, the port map and the sound chip's handlers must
// change together.
const ReadRange readmem[] = {{0x00000, 0x03FFF, MAP_RAM}, {0xA0000, 0xFFFFF, MAP_ROM}, {}};
const WriteRange writemem[] = {{0x00000, 0x03FFF, MAP_RAM}, {0xA0000, 0xFFFFF, MAP_ROM}, {}};

// Input ports 0 to 2 are read directly at 0x40, 0x44 and 0x48. Ports 3 and 4, the two switch
// banks, come in through the YM2203: the program writes a register number to 0x20 and reads 0x22.
const PortReadRange readport[] = {
    {0x00, 0x01, shanghai_hd63484_status_r}, {0x02, 0x03, shanghai_hd63484_data_r},
    {0x20, 0x20, YM2203_status_0_r},         {0x22, 0x22, YM2203_data_0_r},
    {0x40, 0x40, read_input_port_0_r},       {0x44, 0x44, read_input_port_1_r},
    {0x48, 0x48, read_input_port_2_r},       {},
};
const PortWriteRange writeport[] = {
    {0x00, 0x01, shanghai_hd63484_address_w}, {0x02, 0x03, shanghai_hd63484_data_w},
    {0x20, 0x20, YM2203_address_0_w},         {0x22, 0x22, YM2203_data_0_w},
    {0x4C, 0x4C, shanghai_coin_counter_w},    {},
};

// The chip's two I/O ports return input ports 3 and 4; without these handlers the game could not
// see its switches.
const YM2203Config ym2203_interface = {
    {1, 1500000, {0x0050000F}, {read_input_port_3_r}, {read_input_port_4_r}, {}, {}}, {nullptr}};

// Fields not set here keep the defaults of MachineDescription. There is no graphics decode table,
// since the picture comes from the controller and the ROM list holds program code only.
constexpr MachineDescription make_shanghai() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_V30, 16000000, readmem, writemem, readport, writeport, shanghai_interrupt, 1, nullptr, 0,
                       nullptr};
    m.frames_per_second = 30.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 384;
    m.screen_height = 280;
    m.visible_area = {0, 383, 0, 279};
    m.total_colors = 256;
    m.vh_init_palette = shanghai_palette_init;
    m.vh_start = shanghai_vh_start;
    m.vh_stop = shanghai_vh_stop;
    m.vh_update = shanghai_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2203, &ym2203_interface};
    return m;
}

}  // namespace

MachineDescription machine_shanghai = make_shanghai();

using namespace port_templates;

// The second argument of bit is the idle value. It equals the mask, so a released control reads 1
// and a pressed one 0. Player 1 passes 0, which adds no player flag.
#define PLAYER(pl)                                                                                               \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (pl)),              \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (pl)),                  \
        bit(0x10, 0x10, IPT_BUTTON1 | (pl)), bit(0x20, 0x20, IPT_BUTTON2 | (pl)), bit(0x40, 0x40, IPT_BUTTON3 | (pl)), \
        bit(0x80, 0x80, IPT_UNKNOWN)
// n0 to n7 are the switch values for prices from dearest to cheapest. For Coin B, n3 is 0x0C, 2
// coins for 1 credit; Coin A keeps the same code three bits higher, as 0x60.
#define COINAGE(mask, n0, n1, n2, n3, n4, n5, n6, n7)                                                           \
    choice(n0, "5 Coins/1 Credit"), choice(n1, "4 Coins/1 Credit"), choice(n2, "3 Coins/1 Credit"),            \
        choice(n3, "2 Coins/1 Credit"), choice(n4, "1 Coin/1 Credit"), choice(n5, "1 Coin/2 Credits"),         \
        choice(n6, "1 Coin/3 Credits"), choice(n7, "1 Coin/4 Credits")

const InputPortTemplate input_ports_shanghai[] = {
    PLAYER(0),
    PLAYER(IPF_PLAYER2),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3), bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    label(0x01, 0x01, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x02, "Allow Continue"), choice(0x00, "No"), choice(0x02, "Yes"),
    label(0x1C, 0x1C, "Coin B"), COINAGE(0x1C, 0x00, 0x04, 0x08, 0x0C, 0x1C, 0x18, 0x14, 0x10),
    label(0xE0, 0xE0, "Coin A"), COINAGE(0xE0, 0x00, 0x20, 0x40, 0x60, 0xE0, 0xC0, 0xA0, 0x80),
    PORT_START,
    label(0x01, 0x01, "Confirmation"), choice(0x01, "No"), choice(0x00, "Yes"),
    label(0x02, 0x02, "Help"), choice(0x00, "Off"), choice(0x02, "On"),
    label(0x0C, 0x0C, "2 Players Move Time"), choice(0x0C, "8"), choice(0x08, "10"), choice(0x04, "12"),
    choice(0x00, "14"),
    label(0x30, 0x30, "Bonus Time for Making Pair"), choice(0x30, "3"), choice(0x20, "4"), choice(0x10, "5"),
    choice(0x00, "6"),
    label(0xC0, 0xC0, "Start Time"), choice(0xC0, "30"), choice(0x80, "60"), choice(0x40, "90"), choice(0x00, "120"),
    LIST_END,
};

namespace {

constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// With ALT a file fills every second byte, so shg-22a.rom takes the odd addresses from 0xA0001 to
// 0xBFFFF and shg-21a.rom the even ones. The last pair has to reach 0xFFFFF, because a V30 starts
// executing at 0xFFFF0.
const RomModule rom_shanghai[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1),
    ROM_LOAD("shg-22a.rom", 0xA0001, 0x10000 | ALT, 0xE0A085BE),
    ROM_LOAD("shg-21a.rom", 0xA0000, 0x10000 | ALT, 0x4AB06D32),
    ROM_LOAD("shg-28a.rom", 0xC0001, 0x10000 | ALT, 0x983EC112),
    ROM_LOAD("shg-27a.rom", 0xC0000, 0x10000 | ALT, 0x41AF0945),
    ROM_LOAD("shg-37b.rom", 0xE0001, 0x10000 | ALT, 0x3F192DA0),
    ROM_LOAD("shg-36b.rom", 0xE0000, 0x10000 | ALT, 0xA1D6AF96),
    ROM_LIST_END(),
};

}  // namespace

// A const object at namespace scope is private to its file by default; extern lets other files
// refer to this entry.
extern const GameEntry driver_shanghai = {"shanghai",
                                          &driver_root,
                                          "shanghai",
                                          "Shanghai",
                                          "1988",
                                          "Sun Electronics (licensed from Activision)",
                                          &machine_shanghai,
                                          input_ports_shanghai,
                                          nullptr,
                                          rom_shanghai,
                                          GAME_BROKEN};
