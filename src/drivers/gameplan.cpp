// The GamePlan board: a main and an audio 6502 at 894,750 Hz, each with one
// IRQ a frame, reaching their hardware through 6522 register blocks; the
// audio CPU drives an AY-3-8910. megatack's files have no known names or
// checksums: each is named <game>.<region>.<n> at the places of killcom's and
// checked by its length.
#include "drivers/gameplan.h"

#include "boardvideo/gameplan.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"

namespace {

// Describes four games on one two-CPU board almost wholly as constant tables. The memory maps
// route each CPU's accesses to RAM, ROM or a handler, and make_gameplan ties them to timing, video
// and sound in a single machine description that the four games share. What differs per game is an
// input port list and a ROM list, and the GameEntry records at the end join these to the shared
// machine. Order inside the lists matters: ports are numbered by their position, and ROM files go
// into the region opened before them.
const ReadRange gameplan_readmem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x2000, 0x200F, gameplan_video_r},
    {0x2801, 0x2801, gameplan_port_r},
    {0x3000, 0x300F, gameplan_sound_r},
    {0x9000, 0xFFFF, MAP_ROM},
    {},
};

// Each block is sixteen addresses wide, one for each register of a 6522. The input block is the
// uneven one: all of 0x2800-0x280F can be written, but the read table answers only at 0x2801.
const WriteRange gameplan_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x2000, 0x200F, gameplan_video_w},
    {0x2800, 0x280F, gameplan_input_via_w},
    {0x3000, 0x300F, gameplan_sound_w},
    {0x9000, 0xFFFF, MAP_ROM},
    {},
};

// The audio CPU has just 39 bytes of zero page and ten bytes at 0x01F6-0x01FF, the top of the 6502
// stack page. The stack grows down from there, so an IRQ (three bytes) on top of three nested
// calls (two bytes each) already takes nine of the ten.
const ReadRange gameplan_sound_readmem[] = {
    {0x0000, 0x0026, MAP_RAM},
    {0x01F6, 0x01FF, MAP_RAM},
    {0x0800, 0x080F, gameplan_via5_r},
    {0xA001, 0xA001, read_sound_latch1_r},
    {0xF800, 0xFFFF, MAP_ROM},
    {},
};

// The sound chip takes a register number at 0xA000 and then that register's data at 0xA002. The
// address between them, 0xA001, appears only in the read table, where it returns the sound latch.
const WriteRange gameplan_sound_writemem[] = {
    {0x0000, 0x0026, MAP_RAM},
    {0x01F6, 0x01FF, MAP_RAM},
    {0x0800, 0x080F, gameplan_via5_w},
    {0xA000, 0xA000, AY8910_address_0_w},
    {0xA002, 0xA002, AY8910_data_0_w},
    {0xF800, 0xFFFF, MAP_ROM},
    {},
};

// One chip clocked at 1.5 MHz, independent of the CPU clock, with volume 50. It needs static
// storage because the machine description keeps its address, not a copy.
const AY8910Config gameplan_ay8910_interface = {1, 1500000, {50}, {}, {}, {}, {}};

// Fills in only what this board needs; members not assigned here keep what a default-constructed
// MachineDescription holds.
constexpr MachineDescription make_gameplan() {
    MachineDescription m;
    // The 1 after the handler is the interrupt count per frame. At 894,750 Hz and 57 frames a
    // second, the CPU runs about 15,697 cycles between interrupts.
    m.cpu[0] = CpuSlot{CPU_M6502, 894750, gameplan_readmem, gameplan_writemem, nullptr, nullptr, gameplan_interrupt,
                       1, nullptr, 0, nullptr};
    // The audio flag is ORed into the CPU type, so the type field here is not a plain CPU_M6502.
    // Both slots name the same gameplan_interrupt, so a change to that handler affects both CPUs.
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, 894750, gameplan_sound_readmem, gameplan_sound_writemem, nullptr,
                       nullptr, gameplan_interrupt, 1, nullptr, 0, nullptr};
    m.frames_per_second = 57.0f;
    m.vblank_duration = 0;
    // The coarsest setting: code that passes values between the two CPUs can't count on this alone
    // to alternate them within a frame.
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Bounds are inclusive, so 0 to 255 covers the full 256 pixels each way.
    m.visible_area = {0, 255, 0, 255};
    // Eight colours are as many as three bits can select. With a colour table length of 0, there
    // is no lookup table between pixel values and the palette.
    m.total_colors = 8;
    m.color_table_len = 0;
    m.vh_init_palette = gameplan_palette_init;
    m.vh_start = gameplan_vh_start;
    m.vh_stop = generic_vh_shutdown_temp_bitmap;
    m.vh_update = generic_temp_bitmap_refresh;
    m.sound[0] = SoundSlot{SOUND_AY8910, &gameplan_ay8910_interface};
    return m;
}

using namespace port_templates;

// Port 0 (coins active high, or low on Challenger) and port 1.
#define GAMEPLAN_PORTS_0_1(coin_default)                                                                      \
    PORT_START, bit(0x01, 0x01, IPT_UNKNOWN), bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_TILT),         \
        bit(0x08, 0x08, IPT_UNUSED, "Do Tests"), keys(KEYCODE_F1), bit(0x10, 0x10, IPT_SERVICE, "Select Test"), \
        keys(KEYCODE_F2), bit(0x20, coin_default & 0x20, IPT_COIN3), bit(0x40, coin_default & 0x40, IPT_COIN2), \
        bit(0x80, coin_default & 0x80, IPT_COIN1), PORT_START, bit(0x01, 0x01, IPT_UNKNOWN),                   \
        bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_UNKNOWN), bit(0x08, 0x08, IPT_UNKNOWN),              \
        bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_START2), bit(0x40, 0x40, IPT_UNKNOWN),               \
        bit(0x80, 0x80, IPT_START1)

// The second argument is the level at rest. Passing the mask itself makes the bit read 1 when idle
// and 0 when active.
#define GAMEPLAN_UNK(mask) bit(mask, mask, IPT_UNKNOWN)
// The default is 0x00, so the switch starts at "On", unlike a label whose default equals its mask.
#define GAMEPLAN_ON_CLEAR(mask) label(mask, 0x00, "Unknown"), choice(mask, "Off"), choice(0x00, "On")

// Uses bits 0-1 only and defaults to 0x03. The games place their own switches in the higher bits
// of the same port, so this opens no port and must follow a PORT_START.
#define GAMEPLAN_COINAGE_P1P2                                                                                  \
    label(0x03, 0x03, "Coinage P1/P2"), choice(0x03, "1 Credit/2 Credits"), choice(0x02, "2 Credits/3 Credits"), \
        choice(0x01, "2 Credits/4 Credits"), choice(0x00, "Free Play")

// Takes bits 6-7. Both switches rest at 1, which means not flipped and upright.
#define GAMEPLAN_FLIP_CABINET                                                                                  \
    label(0x40, 0x40, "Flip Screen"), choice(0x40, "Off"), choice(0x00, "On"), label(0x80, 0x80, "Cabinet"),    \
        choice(0x80, "Upright"), choice(0x00, "Cocktail")

// Takes bits 4-5, so it can share a port with GAMEPLAN_FLIP_CABINET and a three-bit bonus switch:
// 0x07, 0x30 and 0xC0 do not overlap.
#define GAMEPLAN_MONITOR                                                                                       \
    label(0x10, 0x10, "Monitor View"), choice(0x10, "Direct"), choice(0x00, "Mirror"),                         \
        label(0x20, 0x20, "Monitor Orientation"), choice(0x20, "Horizontal"), choice(0x00, "Vertical")

#define GAMEPLAN_THREE_BUTTON_PLAYER(p, b0, n0, b1, n1, b3, n3)                                                \
    PORT_START, bit(0x01, 0x01, b0, n0), bit(0x02, 0x02, IPT_BUTTON1 | p, n1), bit(0x04, 0x04, IPT_UNKNOWN),   \
        bit(0x08, 0x08, b3, n3), bit(0x10, 0x10, IPT_JOYSTICK_LEFT | p), bit(0x20, 0x20, IPT_UNKNOWN),          \
        bit(0x40, 0x40, IPT_JOYSTICK_RIGHT | p), bit(0x80, 0x80, IPT_UNKNOWN)

}  // namespace

// For coinage values 0x01 to 0x0D, one coin buys 15 minus the value: 0x0D gives 2 credits, 0x01
// gives 14. The ends break the pattern (0x0F is one for one, 0x00 is two coins a credit), and 0x0E
// has no choice. Defaults combine by OR, so the first switch port starts at 0x0F + 0x10 + 0x20 +
// 0x80 = 0xBF and the second at 0x81.
const InputPortTemplate input_ports_kaos[] = {
    GAMEPLAN_PORTS_0_1(0x00),

    PORT_START,
    GAMEPLAN_UNK(0x01),
    bit(0x02, 0x02, IPT_BUTTON1, "P1 Jump"),
    bit(0x04, 0x04, IPT_JOYSTICK_RIGHT, "P1 Right"),
    bit(0x08, 0x08, IPT_JOYSTICK_LEFT, "P1 Left"),
    bit(0x10, 0x10, IPT_BUTTON2, "P1 Fire Up"),
    GAMEPLAN_UNK(0x20),
    bit(0x40, 0x40, IPT_BUTTON3, "P1 Fire Right"),
    GAMEPLAN_UNK(0x80),

    PORT_START,
    GAMEPLAN_UNK(0x01),
    bit(0x02, 0x02, IPT_BUTTON2 | IPF_PLAYER2, "P2 Fire Up"),
    bit(0x04, 0x04, IPT_BUTTON3 | IPF_PLAYER2, "P2 Fire Right"),
    bit(0x08, 0x08, IPT_BUTTON1 | IPF_PLAYER2, "P2 Fire Left"),
    bit(0x10, 0x10, IPT_JOYSTICK_LEFT | IPF_PLAYER2, "P2 Left"),
    GAMEPLAN_UNK(0x20),
    bit(0x40, 0x40, IPT_JOYSTICK_RIGHT | IPF_PLAYER2, "P2 Right"),
    GAMEPLAN_UNK(0x80),

    PORT_START,
    label(0x0F, 0x0F, "Coinage"),
    choice(0x00, "2 Coins/1 Credit"),
    choice(0x0F, "1 Coin/1 Credit"),
    choice(0x0D, "1 Coin/2 Credits"),
    choice(0x0C, "1 Coin/3 Credits"),
    choice(0x0B, "1 Coin/4 Credits"),
    choice(0x0A, "1 Coin/5 Credits"),
    choice(0x09, "1 Coin/6 Credits"),
    choice(0x08, "1 Coin/7 Credits"),
    choice(0x07, "1 Coin/8 Credits"),
    choice(0x06, "1 Coin/9 Credits"),
    choice(0x05, "1 Coin/10 Credits"),
    choice(0x04, "1 Coin/11 Credits"),
    choice(0x03, "1 Coin/12 Credits"),
    choice(0x02, "1 Coin/13 Credits"),
    choice(0x01, "1 Coin/14 Credits"),
    label(0x10, 0x10, "Unknown"),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    label(0x60, 0x20, "Unknown"),
    choice(0x60, "1"),
    choice(0x40, "2"),
    choice(0x20, "3"),
    choice(0x00, "4"),
    label(0x80, 0x80, "Free Play"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    label(0x01, 0x01, "Lives"),
    choice(0x01, "3"),
    choice(0x00, "4"),
    label(0x02, 0x00, "Unknown"),
    choice(0x02, "Off"),
    choice(0x00, "On"),
    label(0x0C, 0x00, "Unknown"),
    choice(0x0C, "1"),
    choice(0x08, "2"),
    choice(0x04, "3"),
    choice(0x00, "4"),
    GAMEPLAN_ON_CLEAR(0x10),
    GAMEPLAN_ON_CLEAR(0x20),
    GAMEPLAN_ON_CLEAR(0x40),
    label(0x80, 0x80, "Cabinet"),
    choice(0x80, "Upright"),
    choice(0x00, "Cocktail"),
    LIST_END,
};

// Opens its own port and uses all eight bits. The argument n must be a string literal, because it
// is joined to the control name by literal concatenation; p is ORed into the input type to mark
// the player.
#define KILLCOM_PLAYER(p, n)                                                                                 \
    PORT_START, bit(0x01, 0x01, IPT_BUTTON4 | p, n " Hyperspace"), bit(0x02, 0x02, IPT_BUTTON2 | p, n " Fire Up"), \
        bit(0x04, 0x04, IPT_BUTTON3 | p, n " Fire Right"), bit(0x08, 0x08, IPT_BUTTON1 | p, n " Fire Left"),  \
        bit(0x10, 0x10, IPT_JOYSTICK_LEFT | p, n " Left"), bit(0x20, 0x20, IPT_JOYSTICK_DOWN | p, n " Down"),  \
        bit(0x40, 0x40, IPT_JOYSTICK_RIGHT | p, n " Right"), bit(0x80, 0x80, IPT_JOYSTICK_UP | p, n " Up")

// A set Lives bit means five here and a clear one four. The first switch port defaults to 0x03 +
// 0x08 + 0xC0 = 0xCB.
const InputPortTemplate input_ports_killcom[] = {
    GAMEPLAN_PORTS_0_1(0x00),
    KILLCOM_PLAYER(IPF_PLAYER1, "P1"),
    KILLCOM_PLAYER(IPF_PLAYER2, "P2"),
    PORT_START,
    GAMEPLAN_COINAGE_P1P2,
    label(0x08, 0x08, "Lives"),
    choice(0x00, "4"),
    choice(0x08, "5"),
    label(0xC0, 0xC0, "Reaction"),
    choice(0xC0, "Slowest"),
    choice(0x80, "Slow"),
    choice(0x40, "Fast"),
    choice(0x00, "Fastest"),
    PORT_START,
    GAMEPLAN_FLIP_CABINET,
    LIST_END,
};

// Fire, left and right sit on bits 1, 4 and 6. The other five bits are still declared, so they
// idle at 1.
#define MEGATACK_PLAYER(p, n)                                                                                 \
    PORT_START, GAMEPLAN_UNK(0x01), bit(0x02, 0x02, IPT_BUTTON1 | p, n " Fire"), GAMEPLAN_UNK(0x04),             \
        GAMEPLAN_UNK(0x08), bit(0x10, 0x10, IPT_JOYSTICK_LEFT | p, n " Left"), GAMEPLAN_UNK(0x20),               \
        bit(0x40, 0x40, IPT_JOYSTICK_RIGHT | p, n " Right"), GAMEPLAN_UNK(0x80)

// Lives uses the same bit as in Killer Comet but with other meanings: set is three, clear is four.
// The bonus score is 20000 plus 10000 for each step below 0x07, so 0x04 gives 50000 and 0x00 gives
// 90000.
const InputPortTemplate input_ports_megatack[] = {
    GAMEPLAN_PORTS_0_1(0x00),
    MEGATACK_PLAYER(IPF_PLAYER1, "P1"),
    MEGATACK_PLAYER(IPF_PLAYER2, "P2"),
    PORT_START,
    GAMEPLAN_COINAGE_P1P2,
    label(0x08, 0x08, "Lives"),
    choice(0x08, "3"),
    choice(0x00, "4"),
    PORT_START,
    label(0x07, 0x07, "Bonus Life"),
    choice(0x07, "20000"),
    choice(0x06, "30000"),
    choice(0x05, "40000"),
    choice(0x04, "50000"),
    choice(0x03, "60000"),
    choice(0x02, "70000"),
    choice(0x01, "80000"),
    choice(0x00, "90000"),
    GAMEPLAN_MONITOR,
    GAMEPLAN_FLIP_CABINET,
    LIST_END,
};

// Keeps fire, left and right on the bits MEGATACK_PLAYER uses, and adds warp on bit 0 and bomb on
// bit 3.
#define CHALLENG_PLAYER(p, n)                                                                                 \
    PORT_START, bit(0x01, 0x01, IPT_BUTTON3 | p, n " Warp"), bit(0x02, 0x02, IPT_BUTTON1 | p, n " Fire"),        \
        GAMEPLAN_UNK(0x04), bit(0x08, 0x08, IPT_BUTTON2 | p, n " Bomb"),                                         \
        bit(0x10, 0x10, IPT_JOYSTICK_LEFT | p, n " Left"), GAMEPLAN_UNK(0x20),                                   \
        bit(0x40, 0x40, IPT_JOYSTICK_RIGHT | p, n " Right"), GAMEPLAN_UNK(0x80)

// The argument 0xE0 keeps all three coin bits after masking (0x20, 0x40, 0x80), so they idle at 1.
// The bonus scale is rotated: it starts with 20000 at 0x01, goes on to 30000 at 0x00, then wraps
// to 40000 at 0x07 and climbs to 90000 at 0x02. The default 0x07 therefore means 40000, not the
// lowest score.
const InputPortTemplate input_ports_challeng[] = {
    GAMEPLAN_PORTS_0_1(0xE0),
    CHALLENG_PLAYER(IPF_PLAYER1, "P1"),
    CHALLENG_PLAYER(IPF_PLAYER2, "P2"),
    PORT_START,
    GAMEPLAN_COINAGE_P1P2,
    label(0xC0, 0xC0, "Lives"),
    choice(0xC0, "3"),
    choice(0x80, "4"),
    choice(0x40, "5"),
    choice(0x00, "6"),
    PORT_START,
    label(0x07, 0x07, "Bonus Life"),
    choice(0x01, "20000"),
    choice(0x00, "30000"),
    choice(0x07, "40000"),
    choice(0x06, "50000"),
    choice(0x05, "60000"),
    choice(0x04, "70000"),
    choice(0x03, "80000"),
    choice(0x02, "90000"),
    GAMEPLAN_MONITOR,
    GAMEPLAN_FLIP_CABINET,
    LIST_END,
};

#undef KILLCOM_PLAYER
#undef MEGATACK_PLAYER
#undef CHALLENG_PLAYER
#undef GAMEPLAN_THREE_BUTTON_PLAYER
#undef GAMEPLAN_PORTS_0_1
#undef GAMEPLAN_UNK
#undef GAMEPLAN_ON_CLEAR
#undef GAMEPLAN_COINAGE_P1P2
#undef GAMEPLAN_FLIP_CABINET
#undef GAMEPLAN_MONITOR

// All four game entries point at this one object, so any change to it reaches every game here.
MachineDescription machine_gameplan = make_gameplan();

namespace {

// Splits one 0x1000-byte file over two places 0x4000 apart. ROM_CONTINUE carries on in the file
// named by the load before it, so the pair must stay together and in this order. For k = 5 the
// first half goes to 0xB800 and the second to 0xF800.
#define KAOS_HALVES(name, k, crc) ROM_LOAD(name, 0x9000 + 0x800 * (k), 0x800, crc), ROM_CONTINUE(0xD000 + 0x800 * (k), 0x800)

// The index, not the file name, sets the address. The six files fill 0x9000-0xBFFF and
// 0xD000-0xFFFF, leaving 0xC000-0xCFFF without file data. The 6502 vectors at 0xFFFA-0xFFFF come
// from the second half of kaosab.e1.
const RomModule rom_kaos[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    KAOS_HALVES("kaosab.g2", 0, 0xb23d858f),
    KAOS_HALVES("kaosab.j2", 1, 0x4861e5dc),
    KAOS_HALVES("kaosab.j1", 2, 0xe055db3f),
    KAOS_HALVES("kaosab.g1", 3, 0x35d7c467),
    KAOS_HALVES("kaosab.f1", 4, 0x995b9260),
    KAOS_HALVES("kaosab.e1", 5, 0x3da5202a),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("kaossnd.e1", 0xF800, 0x800, 0xab23d52a),
    ROM_LIST_END(),
};

// Files are given in rising address order, eight of 0x800 bytes filling 0xC000-0xFFFF, so the
// eighth must hold the main CPU's vectors. The last pair is the audio program, loaded at 0xF800 of
// its own region. The list terminator is included, so nothing may follow the macro in an array.
#define EIGHT_FILES(n0, c0, n1, c1, n2, c2, n3, c3, n4, c4, n5, c5, n6, c6, n7, c7, s, cs)                       \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(n0, 0xC000, 0x800, c0), ROM_LOAD(n1, 0xC800, 0x800, c1),      \
        ROM_LOAD(n2, 0xD000, 0x800, c2), ROM_LOAD(n3, 0xD800, 0x800, c3), ROM_LOAD(n4, 0xE000, 0x800, c4),      \
        ROM_LOAD(n5, 0xE800, 0x800, c5), ROM_LOAD(n6, 0xF000, 0x800, c6), ROM_LOAD(n7, 0xF800, 0x800, c7),      \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(s, 0xF800, 0x800, cs), ROM_LIST_END()

// Argument order sets the addresses: killcom.e2 starts at 0xC000, killcom.j1 at 0xE000 and
// killcom.e1 at 0xF800.
const RomModule rom_killcom[] = {EIGHT_FILES("killcom.e2", 0xa01cbb9a, "killcom.f2", 0xbb3b4a93, "killcom.g2",
                                             0x86ec68b2, "killcom.j2", 0x28d8c6a1, "killcom.j1", 0x33ef5ac5,
                                             "killcom.g1", 0x49cb13e2, "killcom.f1", 0xef652762, "killcom.e1",
                                             0xbc19dcb7, "killsnd.e1", 0x77d4890d)};
// Arguments follow load order, so megatack.81.5 goes to 0xE800, while megatack.82.0 is the audio
// program.
const RomModule rom_megatack[] = {EIGHT_FILES("megatack.81.0", 0, "megatack.81.1", 0, "megatack.81.2", 0,
                                              "megatack.81.3", 0, "megatack.81.4", 0, "megatack.81.5", 0,
                                              "megatack.81.6", 0, "megatack.81.7", 0, "megatack.82.0", 0)};

// File numbers run against the addresses: chall.6 is lowest at 0xA000 and chall.1, at 0xF000,
// holds the vectors. These files are 0x1000 bytes each and load whole, so neither macro above
// fits.
const RomModule rom_challeng[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("chall.6", 0xA000, 0x1000, 0xb30fe7f5),
    ROM_LOAD("chall.5", 0xB000, 0x1000, 0x34c6a88e),
    ROM_LOAD("chall.4", 0xC000, 0x1000, 0x0ddc18ef),
    ROM_LOAD("chall.3", 0xD000, 0x1000, 0x6ce03312),
    ROM_LOAD("chall.2", 0xE000, 0x1000, 0x948912ad),
    ROM_LOAD("chall.1", 0xF000, 0x1000, 0x7c71a9dc),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("chall.snd", 0xF800, 0x800, 0x1b2bffd2),
    ROM_LIST_END(),
};

#undef EIGHT_FILES
#undef KAOS_HALVES

}  // namespace

// A const object at namespace scope has internal linkage by default; the extern here lets other
// source files refer to the entry by name.
extern const GameEntry driver_kaos = {"gameplan", &driver_root, "kaos", "Kaos", "1981", "GamePlan",
                                      &machine_gameplan, input_ports_kaos, nullptr, rom_kaos, 6};
extern const GameEntry driver_killcom = {"gameplan", &driver_root, "killcom", "Killer Comet", "1980",
                                         "GamePlan (Centuri license)", &machine_gameplan, input_ports_killcom,
                                         nullptr, rom_killcom, 0};
extern const GameEntry driver_megatack = {"gameplan", &driver_root, "megatack", "MegaTack", "1980",
                                          "GamePlan (Centuri license)", &machine_gameplan, input_ports_megatack,
                                          nullptr, rom_megatack, 0};
extern const GameEntry driver_challeng = {"gameplan", &driver_root, "challeng", "Challenger", "1980",
                                          "GamePlan (Centuri license)", &machine_gameplan, input_ports_challeng,
                                          nullptr, rom_challeng, 0};
