// Sega G80 vector board: a Z80 at 3.87 MHz interrupted 40 times a second,
// a symbol table in vector RAM drawn through the vector engine, the
// multiplier, the dip switches read through ports 0xF8-0xFB, a spinner on
// some games, and sample sound with a speech queue. Space Fury, Zektor,
// Tac/Scan, Eliminator and Star Trek. No checksums are known for these
// files; the loader checks their names and lengths.
#include "drivers/sega.h"

#include "boardlogic/sega.h"
#include "boardsound/sega.h"
#include "boardvideo/sega.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"

namespace {

// Describes six vector machines that share one Z80 memory map and one board set-up, mostly through
// tables and macros. make_sega fills in what the machines have in common, and its callers supply
// the visible area, the port tables and the sound interfaces. The input lists are built from
// macros for the shared switches, and their order matters because a port's number is its position
// in the list. The VORN_GAME lines at the end join a machine, an input list and a program ROM list
// into one game entry, so revisions of a game can share a machine and inputs.
const ReadRange sega_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC800, 0xCFFF, MAP_RAM},
    {0xE000, 0xEFFF, MAP_RAM},
    {0xD000, 0xDFFF, MAP_RAM},
    {},
};

// Every write goes through sega_ram_w, which keeps only the RAM; the second
// row only fills the vector RAM's pointer and size.
const WriteRange sega_writemem[] = {
    {0x0000, 0xFFFF, sega_ram_w, &sega_mem},
    {0xE000, 0xEFFF, MAP_RAM, &sega_vectorram, &sega_vectorram_size},
    {},
};

// Port numbers are separate for reading and writing: 0x3F gives the speech status here but takes a
// sound byte in the write tables, and 0xBE returns the product of what was written through
// SEGA_MULTIPLY.
#define SEGA_COMMON_READS                                                                             \
    {0x3F, 0x3F, sega_speech_status_r}, {0xBE, 0xBE, sega_product_r}, {0xF8, 0xFB, sega_switch_port_r}

// The four read tables differ only at port 0xFC. This one leaves it unmapped, which suits Space
// Fury, whose input port 4 is empty.
const PortReadRange readport_r1[] = {SEGA_COMMON_READS, {}};
// For the games whose list ends with SEGA_DIAL: Zektor, Tac/Scan and Star Trek. Their port 4
// buttons have no direct mapping here, so at 0xFC everything goes through sega_spinner_r.
const PortReadRange readport_r2[] = {SEGA_COMMON_READS, {0xFC, 0xFC, sega_spinner_r}, {}};
// Two-player Eliminator has no dial, so 0xFC is simply input port 4, where most of player two's
// controls sit.
const PortReadRange readport_r3[] = {SEGA_COMMON_READS, {0xFC, 0xFC, read_input_port_4_r}, {}};
const PortReadRange readport_r4[] = {SEGA_COMMON_READS, {0xFC, 0xFC, elim4_player_port_r}, {}};

// The multiplier takes two writes, 0xBD and then 0xBE, and the handler on 0xBE is the one named
// for the multiplication.
#define SEGA_MULTIPLY {0xBD, 0xBD, sega_multiplier_w}, {0xBE, 0xBE, sega_multiply_w}

// The only write table without sega_io_select_w at 0xF8; its partner readport_r1 likewise has
// nothing at 0xFC.
const PortWriteRange writeport_w1[] = {
    {0x38, 0x38, sega_speech_w},          {0x3E, 0x3E, spacfury_sound_port1_w}, {0x3F, 0x3F, spacfury_sound_port2_w},
    SEGA_MULTIPLY,                        {0xF9, 0xF9, coin_meter_w},           {},
};
const PortWriteRange writeport_w2[] = {
    {0x38, 0x38, sega_speech_w}, {0x3E, 0x3E, zektor_sound_port1_w}, {0x3F, 0x3F, zektor_sound_port2_w},
    SEGA_MULTIPLY,               {0xF8, 0xF8, sega_io_select_w},     {0xF9, 0xF9, coin_meter_w},
    {},
};
// Tac/Scan has a single sound port and no speech port at 0x38, which matches its machine using
// tacscan_custom_interface instead of the speech one.
const PortWriteRange writeport_w3[] = {
    {0x3F, 0x3F, tacscan_sound_w}, SEGA_MULTIPLY, {0xF8, 0xF8, sega_io_select_w}, {0xF9, 0xF9, coin_meter_w}, {},
};
// Serves both the two-player and the four-player Eliminator machines, so a change here reaches
// both.
const PortWriteRange writeport_w4[] = {
    {0x3E, 0x3E, elim2_sound_port1_w}, {0x3F, 0x3F, elim2_sound_port2_w}, SEGA_MULTIPLY,
    {0xF8, 0xF8, sega_io_select_w},    {0xF9, 0xF9, coin_meter_w},       {},
};
const PortWriteRange writeport_w5[] = {
    {0x38, 0x38, sega_speech_w},    {0x3F, 0x3F, startrek_sound_w}, SEGA_MULTIPLY,
    {0xF8, 0xF8, sega_io_select_w}, {0xF9, 0xF9, coin_meter_w},     {},
};

#undef SEGA_COMMON_READS
#undef SEGA_MULTIPLY

// Builds a complete machine by value. The limits are in vector coordinates, not pixels, and the
// pointed-to tables must outlive the machine, which file-scope tables do.
constexpr MachineDescription make_sega(int min_x, int max_x, int min_y, int max_y, const PortReadRange* reads,
                                       const PortWriteRange* writes, const SamplesConfig* samples,
                                       const CustomConfig* custom) {
    MachineDescription m;
    // The interrupt rate is per second, not per frame: 3867120 / 40 leaves 96678 clock cycles
    // between interrupts.
    m.cpu[0] = CpuSlot{CPU_Z80, 3867120, sega_readmem, sega_writemem, reads, writes, nullptr, 0, sega_interrupt, 40,
                       nullptr};
    // Equal to the interrupt rate above, which gives one interrupt per frame. Changing one without
    // the other breaks that pairing.
    m.frames_per_second = 40.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 400;
    m.screen_height = 300;
    // Limits such as 512 to 1536 lie far outside the 400 by 300 screen because the picture is
    // scaled from vector coordinates to the screen.
    m.visible_area = {min_x, max_x, min_y, max_y};
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = sega_palette_init;
    m.video_attributes = VIDEO_VECTOR_DISPLAY;
    m.vh_start = sega_video_start;
    m.vh_stop = sega_video_stop;
    m.vh_update = sega_draw_screen;
    // Slot 0 plays the recorded effects and slot 1 runs the game's custom sound code, which is the
    // speech for all machines but Tac/Scan.
    m.sound[0] = SoundSlot{SOUND_SAMPLES, samples};
    m.sound[1] = SoundSlot{SOUND_CUSTOM, custom};
    return m;
}

using namespace port_templates;

// A coin is seen as a pulse of fixed length 3, so holding the key down does not look like a jammed
// coin switch.
constexpr uint32_t COIN = IPF_IMPULSE | ipf_impulse_length(3);
// The default equals the mask, so the bit rests at 1 and reads 0 while pressed.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type) { return bit(mask, mask, type); }
// The opposite sense: the bit rests at 0 and reads 1 while pressed. In these lists it is used in
// port 4 and in the last port of four-player Eliminator.
constexpr InputPortTemplate hi(uint16_t mask, uint32_t type) { return bit(mask, 0x00, type); }

// All sixteen values of a four-bit coinage code, moved up by s bits. With s = 4, code 0xC becomes
// 0xC0, one coin for one credit in the high half of the byte.
#define SEGA_COINS(s)                                                                                         \
    choice(0x0 << s, "4 Coins/1 Credit"), choice(0x8 << s, "3 Coins/1 Credit"),                                 \
        choice(0x9 << s, "2 Coins/1 Credit 5/3 6/4"), choice(0x5 << s, "2 Coins/1 Credit 4/3"),                 \
        choice(0x4 << s, "2 Coins/1 Credit"), choice(0xC << s, "1 Coin/1 Credit"),                              \
        choice(0xD << s, "1 Coin/1 Credit 5/6"), choice(0x3 << s, "1 Coin/1 Credit 4/5"),                       \
        choice(0xB << s, "1 Coin/1 Credit 2/3"), choice(0x2 << s, "1 Coin/2 Credits"),                          \
        choice(0xF << s, "1 Coin/2 Credits 4/9"), choice(0x7 << s, "1 Coin/2 Credits 5/11"),                    \
        choice(0xA << s, "1 Coin/3 Credits"), choice(0x6 << s, "1 Coin/4 Credits"),                             \
        choice(0xE << s, "1 Coin/5 Credits"), choice(0x1 << s, "1 Coin/6 Credits")

// Opens port 0. Four-player Eliminator writes its own port 0 instead, since it needs bit 0x10 for
// a button and has the coin bits in the reverse order.
#define SEGA_COIN_PORT                                                                                        \
    PORT_START, lo(0x20, IPT_COIN3 | COIN), lo(0x40, IPT_COIN2 | COIN), lo(0x80, IPT_COIN1 | COIN)

// F2 flips the setting at each press rather than working only while held. This is port 5 in every
// list, so the ports before it must be kept even when empty.
#define SEGA_SERVICE_PORT                                                                                     \
    PORT_START, label(0x01, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x00, "Off"), \
        choice(0x01, "On")

// Coin B takes the low half and Coin A the high half. Both default to one coin for one credit, so
// the byte starts as 0xCC.
#define SEGA_COINAGE_PORT                                                                                     \
    PORT_START, label(0x0F, 0x0C, "Coin B"), SEGA_COINS(0), label(0xF0, 0xC0, "Coin A"), SEGA_COINS(4)

// The argument changes only the wording, not the bits: nonzero gives Medium and Tournament. The
// choices run by difficulty, so 0x08 comes before 0x04.
#define SEGA_DIFFICULTY(hard)                                                                                 \
    label(0x0C, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x08, hard == 0 ? "Normal" : "Medium"),      \
        choice(0x04, "Hard"), choice(0x0C, hard == 0 ? "Very Hard" : "Tournament")

#define SEGA_CABINET label(0x80, 0x80, "Cabinet"), choice(0x80, "Upright"), choice(0x00, "Cocktail")

#define SEGA_BONUS_SPACFURY                                                                                   \
    label(0x03, 0x01, "Bonus Life"), choice(0x00, "10000"), choice(0x02, "20000"), choice(0x01, "30000"),     \
        choice(0x03, "40000")

// The two bits do not count upwards: 0x20 is three lives and 0x10 is four. The default 0x30 gives
// five.
#define SEGA_LIVES label(0x30, 0x30, "Lives"), choice(0x00, "2"), choice(0x20, "3"), choice(0x10, "4"), choice(0x30, "5")

// The second entry qualifies the dial entry, so the two must stay adjacent. keys_analog is defined
// further down, which works because the macro is expanded only inside the lists.
#define SEGA_DIAL PORT_START, bit(0xFF, 0x00, IPT_DIAL | IPF_RECENTRE), keys_analog(100, 10)

// Mask and default are zero, so this entry adds no bits of its own. It only carries the
// sensitivity and key step, packed into the type word.
constexpr InputPortTemplate keys_analog(uint32_t sensitivity, uint32_t step) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

// Same two bits as SEGA_BONUS_SPACFURY with other meanings: the default 0x01 is 20000 here but
// 30000 there.
#define ZEKTOR_BONUS                                                                                          \
    label(0x03, 0x01, "Bonus Life"), choice(0x03, "10000"), choice(0x01, "20000"), choice(0x02, "30000"),     \
        choice(0x00, "None")

// Ports 1 to 3 are opened and left empty only to keep the numbering, so that the buttons land in
// port 4 and the service switch in port 5.
#define ZEKTOR_PORTS_0_5                                                                                      \
    SEGA_COIN_PORT, PORT_START, PORT_START, PORT_START, PORT_START, hi(0x01, IPT_START1), hi(0x02, IPT_START2), \
        hi(0x04, IPT_BUTTON1), hi(0x08, IPT_BUTTON2), SEGA_SERVICE_PORT

// Lives has three choices, with none for 0x30. With 0x20 passed in, the byte starts as 0x02 + 0x20
// + 0x80 = 0xA2: 20000 bonus, easy, three lives, upright.
#define ELIM_PORT6(lives_default)                                                                             \
    PORT_START, label(0x03, 0x02, "Bonus Life"), choice(0x01, "10000"), choice(0x02, "20000"),                \
        choice(0x00, "30000"), choice(0x03, "None"), SEGA_DIFFICULTY(0), label(0x30, lives_default, "Lives"),  \
        choice(0x20, "3"), choice(0x10, "4"), choice(0x00, "5"), SEGA_CABINET

}  // namespace

// Port 4 is empty but must stay, or the service and dip switch ports would move down by one. The
// dip switches in port 6 start as 0x01 + 0x30 + 0x80 = 0xB1.
const InputPortTemplate input_ports_spacfury[] = {
    SEGA_COIN_PORT,
    PORT_START, lo(0x10, IPT_START2), lo(0x20, IPT_START1),
    PORT_START, lo(0x10, IPT_JOYSTICK_RIGHT), lo(0x20, IPT_JOYSTICK_LEFT),
    PORT_START, lo(0x10, IPT_BUTTON2), lo(0x20, IPT_BUTTON1),
    PORT_START,
    SEGA_SERVICE_PORT,
    PORT_START, SEGA_BONUS_SPACFURY, SEGA_DIFFICULTY(0), SEGA_LIVES,
    label(0x40, 0x00, "Demo Sounds"), choice(0x40, "Off"), choice(0x00, "On"), SEGA_CABINET,
    SEGA_COINAGE_PORT,
    LIST_END,
};

const InputPortTemplate input_ports_zektor[] = {
    ZEKTOR_PORTS_0_5,
    PORT_START, ZEKTOR_BONUS, SEGA_DIFFICULTY(0), SEGA_LIVES,
    label(0x40, 0x00, "Demo Sounds"), choice(0x40, "Off"), choice(0x00, "On"), SEGA_CABINET,
    SEGA_COINAGE_PORT,
    SEGA_DIAL,
    LIST_END,
};

// The ship count uses the same bits and default as SEGA_LIVES, but 0x30 means eight ships here
// instead of five lives.
const InputPortTemplate input_ports_tacscan[] = {
    ZEKTOR_PORTS_0_5,
    PORT_START, ZEKTOR_BONUS, SEGA_DIFFICULTY(0),
    label(0x30, 0x30, "Number of Ships"), choice(0x00, "2"), choice(0x20, "4"), choice(0x10, "6"), choice(0x30, "8"),
    label(0x40, 0x00, "Demo Sounds?"), choice(0x40, "Off"), choice(0x00, "On"), SEGA_CABINET,
    SEGA_COINAGE_PORT,
    SEGA_DIAL,
    LIST_END,
};

// Player two is split: left is an active-low bit in port 3, while right and both buttons are
// active-high bits in port 4, read at 0xFC.
const InputPortTemplate input_ports_elim2[] = {
    SEGA_COIN_PORT,
    PORT_START, lo(0x10, IPT_START2), lo(0x20, IPT_START1),
    PORT_START, lo(0x10, IPT_BUTTON2), lo(0x20, IPT_JOYSTICK_RIGHT),
    lo(0x40, IPT_JOYSTICK_LEFT),
    PORT_START, lo(0x10, IPT_JOYSTICK_LEFT | IPF_PLAYER2), lo(0x20, IPT_BUTTON1),
    PORT_START, hi(0x01, IPT_BUTTON1 | IPF_PLAYER2), hi(0x02, IPT_BUTTON2 | IPF_PLAYER2),
    hi(0x04, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    SEGA_SERVICE_PORT,
    ELIM_PORT6(0x20),
    SEGA_COINAGE_PORT,
    LIST_END,
};

// Players one and two use active-low bits in ports 0 to 3. Port 4 holds player three in its low
// half and player four in its high half, so player four's first button alone reads 0x10. Port 7
// has no coinage switches and rests at 0xFF; the coin inputs appear again, active high and with a
// fourth, in port 8.
const InputPortTemplate input_ports_elim4[] = {
    PORT_START, lo(0x10, IPT_BUTTON1), lo(0x20, IPT_COIN1 | COIN), lo(0x40, IPT_COIN2 | COIN),
    lo(0x80, IPT_COIN3 | COIN),
    PORT_START, lo(0x10, IPT_BUTTON2), lo(0x20, IPT_BUTTON2 | IPF_PLAYER2),
    PORT_START, lo(0x10, IPT_JOYSTICK_RIGHT), lo(0x20, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    lo(0x40, IPT_BUTTON1 | IPF_PLAYER2),
    PORT_START, lo(0x10, IPT_JOYSTICK_LEFT), lo(0x20, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    PORT_START, hi(0x01, IPT_BUTTON1 | IPF_PLAYER3), hi(0x02, IPT_BUTTON2 | IPF_PLAYER3),
    hi(0x04, IPT_JOYSTICK_LEFT | IPF_PLAYER3), hi(0x08, IPT_JOYSTICK_RIGHT | IPF_PLAYER3),
    hi(0x10, IPT_BUTTON1 | IPF_PLAYER4), hi(0x20, IPT_BUTTON2 | IPF_PLAYER4),
    hi(0x40, IPT_JOYSTICK_LEFT | IPF_PLAYER4), hi(0x80, IPT_JOYSTICK_RIGHT | IPF_PLAYER4),
    SEGA_SERVICE_PORT,
    ELIM_PORT6(0x20),
    PORT_START, bit(0xFF, 0xFF, IPT_UNKNOWN),
    PORT_START, hi(0x01, IPT_COIN1 | COIN), hi(0x02, IPT_COIN2 | COIN), hi(0x04, IPT_COIN3 | COIN),
    hi(0x08, IPT_COIN4 | COIN),
    LIST_END,
};

// ZEKTOR_PORTS_0_5 does not fit here, because buttons 1 and 2 trade places (0x08 and 0x04) and two
// more buttons follow in port 4.
const InputPortTemplate input_ports_startrek[] = {
    SEGA_COIN_PORT,
    PORT_START, PORT_START, PORT_START,
    PORT_START, hi(0x01, IPT_START1), hi(0x02, IPT_START2), hi(0x04, IPT_BUTTON2), hi(0x08, IPT_BUTTON1),
    hi(0x10, IPT_BUTTON3), hi(0x20, IPT_BUTTON4),
    SEGA_SERVICE_PORT,
    PORT_START, SEGA_BONUS_SPACFURY, SEGA_DIFFICULTY(1),
    label(0x30, 0x30, "Photon Torpedoes"), choice(0x00, "1"), choice(0x20, "2"), choice(0x10, "3"),
    choice(0x30, "4"),
    label(0x40, 0x00, "Demo Sounds?"), choice(0x40, "Off"), choice(0x00, "On"), SEGA_CABINET,
    SEGA_COINAGE_PORT,
    SEGA_DIAL,
    LIST_END,
};

#undef SEGA_COINS
#undef SEGA_COIN_PORT
#undef SEGA_SERVICE_PORT
#undef SEGA_COINAGE_PORT
#undef SEGA_DIFFICULTY
#undef SEGA_CABINET
#undef SEGA_BONUS_SPACFURY
#undef SEGA_LIVES
#undef SEGA_DIAL
#undef ZEKTOR_BONUS
#undef ZEKTOR_PORTS_0_5
#undef ELIM_PORT6

MachineDescription machine_spacfury =
    make_sega(512, 1536, 552, 1464, readport_r1, writeport_w1, &spacfury_samples_interface, &sega_speech_interface);
MachineDescription machine_zektor =
    make_sega(512, 1536, 624, 1432, readport_r2, writeport_w2, &zektor_samples_interface, &sega_speech_interface);
// The widest picture, 1056 units against 1024 for the others, yet still centred on 1024
// horizontally like them.
MachineDescription machine_tacscan =
    make_sega(496, 1552, 592, 1456, readport_r2, writeport_w3, &tacscan_samples_interface, &tacscan_custom_interface);
MachineDescription machine_elim2 =
    make_sega(512, 1536, 600, 1440, readport_r3, writeport_w4, &elim2_samples_interface, &sega_speech_interface);
// Differs from the two-player machine only in its read table, where 0xFC goes to
// elim4_player_port_r.
MachineDescription machine_elim4 =
    make_sega(512, 1536, 600, 1440, readport_r4, writeport_w4, &elim2_samples_interface, &sega_speech_interface);
MachineDescription machine_startrek =
    make_sega(512, 1536, 616, 1464, readport_r2, writeport_w5, &startrek_samples_interface, &sega_speech_interface);

namespace {

// The program as 24 files of 2 KB from address 0 to 0xBFFF.
#define G80_ROM(n, g) ROM_LOAD(#g ".81." #n, (n) * 0x800, 0x800, 0)
// The region spans the Z80's whole 64 KB, though files fill only the first 48 KB: number 23 loads
// at 23 * 0x800 = 0xB800. File names join the set name and the decimal number, as in
// spacfury.81.0.
#define G80_PROGRAM(g)                                                                                       \
    ROM_REGION(0x10000, MEMREGION_CPU1), G80_ROM(0, g), G80_ROM(1, g), G80_ROM(2, g), G80_ROM(3, g),             \
        G80_ROM(4, g), G80_ROM(5, g), G80_ROM(6, g), G80_ROM(7, g), G80_ROM(8, g), G80_ROM(9, g), G80_ROM(10, g), \
        G80_ROM(11, g), G80_ROM(12, g), G80_ROM(13, g), G80_ROM(14, g), G80_ROM(15, g), G80_ROM(16, g),          \
        G80_ROM(17, g), G80_ROM(18, g), G80_ROM(19, g), G80_ROM(20, g), G80_ROM(21, g), G80_ROM(22, g),          \
        G80_ROM(23, g), ROM_LIST_END()

// The name after rom_ must match the game's short name, since VORN_GAME builds the reference from
// it.
const RomModule rom_spacfury[] = {G80_PROGRAM(spacfury)};
const RomModule rom_spacfura[] = {G80_PROGRAM(spacfura)};
const RomModule rom_zektor[] = {G80_PROGRAM(zektor)};
const RomModule rom_tacscan[] = {G80_PROGRAM(tacscan)};
const RomModule rom_elim2[] = {G80_PROGRAM(elim2)};
const RomModule rom_elim2a[] = {G80_PROGRAM(elim2a)};
const RomModule rom_elim4[] = {G80_PROGRAM(elim4)};
const RomModule rom_startrek[] = {G80_PROGRAM(startrek)};

#undef G80_ROM
#undef G80_PROGRAM

}  // namespace

extern const GameEntry driver_spacfury;
extern const GameEntry driver_elim2;

// The short name yields the entry, its string and its ROM list, while machine and ports are named
// apart. So spacfura uses rom_spacfura with machine_spacfury and input_ports_spacfury. The extern
// is needed because a const object at file scope is otherwise private to this file.
#define VORN_GAME(parent, name, desc, year, maker, machine, ports, flags)                                     \
    extern const GameEntry driver_##name = {"sega", parent, #name, desc, year, maker, &machine_##machine,       \
                                            input_ports_##ports, nullptr, rom_##name, flags};

// The first argument is the parent entry: driver_root for a main set, or the main set for its
// variants. Four-player Eliminator is a variant of elim2 even though it has its own machine and
// inputs.
VORN_GAME(&driver_root, spacfury, "Space Fury (revision C)", "1981", "Sega", spacfury, spacfury, 0x0)
VORN_GAME(&driver_spacfury, spacfura, "Space Fury (revision A)", "1981", "Sega", spacfury, spacfury, 0x0)
VORN_GAME(&driver_root, zektor, "Zektor", "1982", "Sega", zektor, zektor, 0x0)
VORN_GAME(&driver_root, tacscan, "Tac/Scan", "1982", "Sega", tacscan, tacscan, 0x6)
VORN_GAME(&driver_root, elim2, "Eliminator (2 Players, set 1)", "1981", "Gremlin", elim2, elim2, 0x0)
VORN_GAME(&driver_elim2, elim2a, "Eliminator (2 Players, set 2)", "1981", "Gremlin", elim2, elim2, 0x0)
VORN_GAME(&driver_elim2, elim4, "Eliminator (4 Players)", "1981", "Gremlin", elim4, elim4, 0x0)
VORN_GAME(&driver_root, startrek, "Star Trek", "1982", "Sega", startrek, startrek, 0x0)

#undef VORN_GAME
