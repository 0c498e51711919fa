// VIC Dual boards: a Z80 at 1.93 MHz without interrupts, a character RAM
// screen with a colour PROM of four banks, sample-triggered sound ports and,
// on Carnival, an I8039 music CPU driving an AY-3-8910. Game entries,
// machines, maps, the graphics layout, ROM lists and input ports.
//
// Only depthch and carnival come with ROM lists (their program sizes are
// known); the other entries are listed and refuse to start with a message.
#include "drivers/vicdual.h"

#include <cstring>

#include "boardsound/vicdual.h"
#include "boardvideo/vicdual.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "drivers/unknown_roms.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// A 4 KB window holds video RAM, work RAM and character RAM, and the board repeats it eight times
// from 0x8000 to 0xFFFF. Window 3, for example, has them at 0xB000, 0xB400 and 0xB800. The Z80
// fills this RAM through handlers and vicdual_draw_screen builds the picture from it. Game init
// functions then add what differs between games: sound ports, sample names and the second view of
// the program ROM.
#define MIRROR_READ(n)                                                                                       \
    {0x8000 + (n) * 0x1000, 0x83FF + (n) * 0x1000, generic_videoram_r},                                      \
        {0x8400 + (n) * 0x1000, 0x87FF + (n) * 0x1000, vicdual_ram_r},                                       \
        {0x8800 + (n) * 0x1000, 0x8FFF + (n) * 0x1000, vicdual_characterram_r}
// Write side of the same window. It carries no base pointers, which is why window 0 is spelled out
// in the table instead of using this macro.
#define MIRROR_WRITE(n)                                                                                      \
    {0x8000 + (n) * 0x1000, 0x83FF + (n) * 0x1000, generic_videoram_w},                                      \
        {0x8400 + (n) * 0x1000, 0x87FF + (n) * 0x1000, vicdual_ram_w},                                       \
        {0x8800 + (n) * 0x1000, 0x8FFF + (n) * 0x1000, vicdual_characterram_w}
// Reads need no base pointers, so the macro can supply all eight windows, 0 included.
const ReadRange standard_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM}, MIRROR_READ(0), MIRROR_READ(1), MIRROR_READ(2), MIRROR_READ(3),
    MIRROR_READ(4),            MIRROR_READ(5), MIRROR_READ(6), MIRROR_READ(7), {},
};
// Window 0 sets the base pointers and the video RAM size; the seven copies reuse its handlers.
// Handlers work on offsets from the start of a row, so 0x8005 and 0x9005 both arrive as offset 5
// and touch the same byte.
const WriteRange standard_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x83FF, generic_videoram_w, &videoram, &videoram_size},
    {0x8400, 0x87FF, vicdual_ram_w, &vicdual_ram},
    {0x8800, 0x8FFF, vicdual_characterram_w, &vicdual_characterram},
    MIRROR_WRITE(1), MIRROR_WRITE(2), MIRROR_WRITE(3), MIRROR_WRITE(4), MIRROR_WRITE(5), MIRROR_WRITE(6),
    MIRROR_WRITE(7), {},
};
#undef MIRROR_READ
#undef MIRROR_WRITE
// Safari has 2 KB of separate RAM at 0x8000 and a single window at 0xE000. That is where window 6
// of the standard map lies, so character RAM is at 0xE800 in both maps and one graphics entry
// serves both.
const ReadRange safari_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},          {0x8000, 0x87FF, MAP_RAM},       {0xE000, 0xE3FF, generic_videoram_r},
    {0xE400, 0xE7FF, vicdual_ram_r},    {0xE800, 0xEFFF, vicdual_characterram_r}, {},
};
// With no mirrors on this board, these rows set the bases and are also the one place where the RAM
// can be written.
const WriteRange safari_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xE000, 0xE3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xE400, 0xE7FF, vicdual_ram_w, &vicdual_ram},
    {0xE800, 0xEFFF, vicdual_characterram_w, &vicdual_characterram},
    {},
};

// Port maps turn Z80 port numbers into positions in a game's input list, so the number of
// PORT_START entries in a list has to fit its map. This one takes two.
const PortReadRange a_readport[] = {{0x01, 0x01, read_input_port_0_r}, {0x08, 0x08, read_input_port_1_r}, {}};
// Same two inputs as the map above, but the first is read at port 0x03.
const PortReadRange safari_readport[] = {{0x03, 0x03, read_input_port_0_r}, {0x08, 0x08, read_input_port_1_r}, {}};
// Three inputs, at ports 1, 4 and 8. The numbers have gaps, while the input list counts straight
// on.
const PortReadRange b_readport[] = {
    {0x01, 0x01, read_input_port_0_r}, {0x04, 0x04, read_input_port_1_r}, {0x08, 0x08, read_input_port_2_r}, {},
};
// Four inputs at ports 0 to 3, for the lists built with C_PORT.
const PortReadRange c_readport[] = {
    {0x00, 0x00, read_input_port_0_r}, {0x01, 0x01, read_input_port_1_r},
    {0x02, 0x02, read_input_port_2_r}, {0x03, 0x03, read_input_port_3_r}, {},
};
// The palette bank is the one output common to these machines. Sound outputs differ from game to
// game and are added by the init functions.
const PortWriteRange writeport[] = {{0x40, 0x40, vicdual_palette_bank_w}, {}};

// The music CPU's program space is 2 KB of ROM, with no RAM mapped; the I8039 keeps its variables
// in its internal RAM.
const ReadRange music_readmem[] = {{0x000, 0x7FF, MAP_ROM}, {}};
const WriteRange music_writemem[] = {{0x000, 0x7FF, MAP_ROM}, {}};
// Port numbers above 0xFF stand for the I8039's own pins instead of external addresses: 0x111 is
// the T1 input, and 0x101 and 0x102 below are its ports 1 and 2.
const PortReadRange music_readport[] = {{0x111, 0x111, carnival_music_t1_r}, {}};
const PortWriteRange music_writeport[] = {
    {0x101, 0x101, carnival_music_port1_w}, {0x102, 0x102, carnival_music_port2_w}, {},
};

// Characters from character RAM (decoded at run time), one plane.
constexpr GraphicsLayout make_char_layout() {
    // One bit per pixel and one byte per row make eight bytes a character. The 256 characters fill
    // the 0x800 bytes of character RAM exactly.
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 256;
    l.planes = 1;
    // Row 3 of character 5 is byte 5 * 8 + 3 = 43 of character RAM, which is address 0xE82B.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}
constexpr GraphicsLayout char_layout = make_char_layout();
// The source is character RAM at 0xE800, an address valid in the standard and Safari maps alike.
// 32 colour codes of two pens take up the 64 entries of the colour table.
const GraphicsDecodeEntry gfxdecodeinfo[] = {{0, 0xE800, &char_layout, 0, 32}, {}};

// Holds just the terminator, for games that play no samples.
const char* no_samples[] = {nullptr};
// Not const, because set_samples changes the name list for the game being started. The machines
// share this one object, so an init function that left it alone would keep the names of the game
// before.
SamplesConfig samples_interface = {12, 50, no_samples};
const AY8910Config ay8910_interface = {1, 1193181, {35}, {}, {}, {}, {}};

// Common base for the boards, which differ in memory maps and input ports. The rest is set here
// once, and make_carnival changes the result afterwards.
constexpr MachineDescription make_machine(const ReadRange* read, const WriteRange* write,
                                          const PortReadRange* port_read) {
    MachineDescription m;
    // No interrupt is generated, so a program can follow the frame only by polling, which is what
    // the vblank bits in the input lists are for.
    m.cpu[0] = CpuSlot{CPU_Z80, 1933560, read, write, port_read, writeport, interrupt_gen_none, 1, nullptr, 0,
                       nullptr};
    m.frames_per_second = 60.0f;
    // The blank must last a while: with a length of zero a polling program could miss the vblank
    // bit.
    m.vblank_duration = 5000;
    // One slice is enough while the Z80 is the only CPU.
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 0, 223};
    m.gfxdecodeinfo = gfxdecodeinfo;
    // 32 colour codes of two pens, matching gfxdecodeinfo. Change the three numbers together.
    m.total_colors = 64;
    m.color_table_len = 64;
    m.vh_init_palette = vicdual_palette_from_prom;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = vicdual_draw_screen;
    m.sound[0] = SoundSlot{SOUND_SAMPLES, &samples_interface};
    return m;
}
// Starts from the four-port machine and adds the music CPU and its AY chip.
constexpr MachineDescription make_carnival() {
    MachineDescription m = make_machine(standard_readmem, standard_writemem, c_readport);
    // The null generator and the 0 after it mean that the music CPU gets no interrupts.
    m.cpu[1] = CpuSlot{CPU_I8039 | CPU_AUDIO_FLAG, 238636, music_readmem, music_writemem, music_readport,
                       music_writeport, nullptr, 0, nullptr, 0, nullptr};
    // Two CPUs now exchange signals within a frame, so it is cut into ten slices of about 3222 Z80
    // cycles (1933560 / 60 / 10). A single slice would delay what one sends the other by up to a
    // frame.
    m.cpu_slices_per_frame = 10;
    // This overwrites the samples slot set by make_machine, so the samples are entered again in
    // slot 1.
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    m.sound[1] = SoundSlot{SOUND_SAMPLES, &samples_interface};
    return m;
}

// Stands in for the entries that have no ROM list, with the same screen size and visible area as
// the working machines.
MachineDescription machine_vicdual_unknown_roms = make_unknown_roms_machine(256, 256, {0, 255, 0, 223});

// The first 16 KB of the program seen again at 0x4000.
void mirror_rom() {
    // The region can be absent, as many entries have no ROM list, and the copy writes up to
    // 0x7FFF, so both the pointer and a size of at least 0x8000 are checked first.
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    // This is a real copy and not a mapping: whatever was loaded from 0x4000 to 0x7FFF is
    // overwritten. Carnival's sixteen 1 KB ROMs end exactly at 0x4000, so nothing is lost.
    if (rom && memory_region_size(MEMREGION_CPU1) >= 0x8000) std::memcpy(rom + 0x4000, rom, 0x4000);
}

// The starred first entry names the sample set and is not a sound itself; the null ends the list.
const char* depthch_samples[] = {"*depthch", "longex.wav", "shortex.wav", "spray.wav", "sonar.wav", "sonarena.wav",
                                 nullptr};
// Shared by the three Invinco games, which all reach it through invinco_port_init.
const char* invinco_samples[] = {"*invinco", "saucer.wav", "move1.wav", "move2.wav", "fire.wav", "invhit.wav",
                                 "shiphit.wav", "move3.wav", "move4.wav", nullptr};
// Serves the upright and the cocktail Carnival, which have the same init function.
const char* carnival_samples[] = {"*carnival", "bear.wav",    "bonus1.wav",  "bonus2.wav", "clang.wav", "duck1.wav",
                                  "duck2.wav", "duck3.wav",   "pipehit.wav", "ranking.wav", "rifle.wav", nullptr};
// The longest list, with twelve sounds after the set name, as many as samples_interface has
// channels.
const char* pulsar_samples[] = {"*pulsar",  "clang.wav", "key.wav",  "alienhit.wav", "phit.wav",  "ashoot.wav",
                                "pshoot.wav", "bonus.wav", "sizzle.wav", "gate.wav",   "birth.wav", "hbeat.wav",
                                "movmaze.wav", nullptr};

// Does more than its name says: it also mirrors the program ROM. Each init function ends here, so
// one that skipped this call would leave 0x4000 to 0x7FFF without the copy and keep the old sample
// names.
void set_samples(const char** names) {
    samples_interface.samplenames = names;
    mirror_rom();
}

}  // namespace

// These machines differ in the maps passed in. They are built once at start-up and are not const.
MachineDescription machine_vicdual_a = make_machine(standard_readmem, standard_writemem, a_readport);
MachineDescription machine_vicdual_b = make_machine(standard_readmem, standard_writemem, b_readport);
MachineDescription machine_vicdual_c = make_machine(standard_readmem, standard_writemem, c_readport);
// Passes its own memory maps as well as its own port map.
MachineDescription machine_safari = make_machine(safari_readmem, safari_writemem, safari_readport);
MachineDescription machine_carnival = make_carnival();

// Passing the empty list is not idle: it clears names left by an earlier game, and the call also
// mirrors the ROM.
void vicdual_game_init() { set_samples(no_samples); }
void depthch_game_init() {
    // Port 8 already reads input port 1 through the machine's map; the handler inserted here takes
    // over that address for this game.
    insert_port_read_handler(0, 0x08, 0x08, depthch_input_port_1_r);
    // Adds an output port that the common write map does not have.
    insert_port_write_handler(0, 0x04, 0x04, depthch_sound_w);
    set_samples(depthch_samples);
}
namespace {
// The port is passed twice because a handler covers a range, here of a single address. The games
// differ in where the sound port is, not in the handler or the samples.
void invinco_port_init(uint32_t port) {
    insert_port_write_handler(0, port, port, invinco_sound_w);
    set_samples(invinco_samples);
}
void invho2_game_init() { invinco_port_init(2); }
void invinco_game_init() { invinco_port_init(2); }
// Invinco / Deep Scan has the sound at port 1, where the other two use port 2.
void invds_game_init() { invinco_port_init(1); }
void samurai_game_init() { set_samples(no_samples); }
}  // namespace
// Ports 1 and 2 are also input ports in c_readport. Reads and writes have separate handlers, so
// adding outputs at these numbers leaves the inputs as they are.
void carnival_game_init() {
    insert_port_write_handler(0, 0x01, 0x01, carnival_sound_port1_w);
    insert_port_write_handler(0, 0x02, 0x02, carnival_sound_port2_w);
    set_samples(carnival_samples);
}
// Same two output ports as Carnival, with Pulsar's own handlers and samples.
void pulsar_game_init() {
    insert_port_write_handler(0, 0x01, 0x01, pulsar_sound_port1_w);
    insert_port_write_handler(0, 0x02, 0x02, pulsar_sound_port2_w);
    set_samples(pulsar_samples);
}

// ---------------------------------------------------------------------------
// Input ports (active low unless built with hi)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
constexpr uint32_t W4 = IPF_FOUR_WAY;
constexpr uint32_t UNK = IPT_UNKNOWN;
constexpr uint32_t UP = IPT_JOYSTICK_UP, DN = IPT_JOYSTICK_DOWN, LT = IPT_JOYSTICK_LEFT, RT = IPT_JOYSTICK_RIGHT;
constexpr uint32_t B1 = IPT_BUTTON1, B2 = IPT_BUTTON2, B3 = IPT_BUTTON3;
// The mask doubles as the default value, so the bit reads 1 at rest and 0 when pressed.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type) { return bit(mask, mask, type); }
// The opposite sense: the bit reads 0 at rest.
constexpr InputPortTemplate hi(uint16_t mask, uint32_t type) { return bit(mask, 0x00, type); }
// The bits read as 1 and are marked as ignored, so they are not offered as controls.
constexpr InputPortTemplate unused(uint16_t mask) { return bit(mask, mask, IPT_UNUSED | IPF_IGNORED); }
// The coin is sent as an impulse of fixed length, 30, instead of following the key for as long as
// it is held.
constexpr InputPortTemplate coin1(uint16_t mask) {
    return bit(mask, mask, IPT_COIN1 | IPF_IMPULSE | ipf_impulse_length(30));
}
constexpr InputPortTemplate vblank(uint16_t mask) { return bit(mask, mask, IPT_VBLANK); }
}  // namespace

// The default must equal one of the two values, or neither choice would match the starting
// setting.
#define DIP2(mask, def, name, a_val, a_name, b_val, b_name) \
    label(mask, def, name), choice(a_val, a_name), choice(b_val, b_name)
// Off is the set bit and On is 0, so a default of 0x00 means On. Carnival's Demo Sounds,
// OFF_ON(0x10, 0x00), therefore starts switched on.
#define OFF_ON(mask, def, name) DIP2(mask, def, name, mask, "Off", 0, "On")
// Tied to bits 4 and 5. Depthcharge places it in its first port and Safari in its second.
#define COINAGE                                                                                              \
    label(0x30, 0x30, "Coinage"), choice(0x00, "4 Coins/1 Credit"), choice(0x10, "3 Coins/1 Credit"),          \
        choice(0x20, "2 Coins/1 Credit"), choice(0x30, "1 Coin/1 Credit")
// Both bit numbers are inclusive. For (1, 6) the first term is 0x7F and the second removes 0x01,
// leaving 0x7E.
#define UNKNOWN_BITS(first, last) lo(((1 << ((last) + 1)) - 1) & ~((1 << (first)) - 1), UNK)
// Opens its own port, so it has to follow a finished one. Its masks 0x01, 0x7E and 0x80 cover the
// byte.
#define VBLANK_COIN_PORT PORT_START, vblank(0x01), UNKNOWN_BITS(1, 6), coin1(0x80)
// The argument is the mask of the lowest bit, not a bit number. JOY4(0x10) gives right 0x10, down
// 0x20, left 0x40 and up 0x80.
#define JOY4(first)                                                                                          \
    lo(first, RT | W4), lo((first) << 1, DN | W4), lo((first) << 2, LT | W4), lo((first) << 3, UP | W4)

namespace {
// Bit 0 of the second port rests at 0 and is not a vblank bit as in other lists;
// depthch_input_port_1_r answers for this port.
const InputPortTemplate input_ports_depthch[] = {
    PORT_START, lo(0x01, B2), lo(0x02, B1), lo(0x04, RT), lo(0x08, LT), COINAGE, UNKNOWN_BITS(6, 7),
    PORT_START, bit(0x01, 0x00, IPT_UNUSED | IPF_IGNORED), UNKNOWN_BITS(1, 6), coin1(0x80),
    LIST_END,
};
}  // namespace
// A keys entry applies to the control just before it, so the pairs must stay together: A and J for
// button 2, Z and K for button 3.
const InputPortTemplate input_ports_safari[] = {
    PORT_START, lo(0x01, UP), lo(0x02, DN), lo(0x04, RT), lo(0x08, LT), lo(0x10, B2), keys(KEYCODE_A, KEYCODE_J),
    lo(0x20, B3), keys(KEYCODE_Z, KEYCODE_K), lo(0x40, UNK), lo(0x80, B1),
    PORT_START, vblank(0x01), UNKNOWN_BITS(1, 3), COINAGE, lo(0x40, UNK), coin1(0x80),
    LIST_END,
};
namespace {
// Five of the first port's bits are controls or unrelated switches mixed together, and here Off
// and No are the 0 values, the reverse of OFF_ON.
const InputPortTemplate input_ports_frogs[] = {
    PORT_START, lo(0x01, RT), lo(0x02, B2), lo(0x04, LT), DIP2(0x08, 0x08, "Demo Sounds", 0x00, "Off", 0x08, "On"),
    DIP2(0x10, 0x10, "Allow Free Game", 0x00, "No", 0x10, "Yes"), DIP2(0x20, 0x20, "Time", 0x00, "60", 0x20, "90"),
    DIP2(0x40, 0x40, "Coinage", 0x00, "2 Coins/1 Credit", 0x40, "1 Coin/1 Credit"), lo(0x80, B1),
    VBLANK_COIN_PORT, LIST_END,
};
// Three ports, with both players' controls sharing the first. The Lives switch has three bits, but
// just four of its eight values are offered. The upright and cocktail entries both use this list.
const InputPortTemplate input_ports_sspaceat[] = {
    PORT_START, lo(0x01, RT), lo(0x02, B1), lo(0x04, IPT_START1), lo(0x08, IPT_START2), lo(0x10, B1 | P2),
    lo(0x20, RT | P2), lo(0x40, LT | P2), lo(0x80, LT),
    PORT_START, DIP2(0x01, 0x00, "Bonus Life After 1st Stage", 0x01, "No", 0x00, "Yes"),
    label(0x0E, 0x0E, "Lives"), choice(0x0E, "3"), choice(0x0C, "4"), choice(0x0A, "5"), choice(0x06, "6"),
    DIP2(0x10, 0x00, "Bonus Life", 0x00, "10000", 0x10, "15000"), UNKNOWN_BITS(5, 6),
    DIP2(0x80, 0x00, "Credits Display", 0x80, "Off", 0x00, "On"),
    VBLANK_COIN_PORT, LIST_END,
};
// The switches sit in the same port as the controls, so two ports are enough.
const InputPortTemplate input_ports_headon[] = {
    PORT_START, label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"), choice(0x03, "6"),
    DIP2(0x04, 0x00, "Demo Sounds", 0x04, "Off", 0x00, "On"), lo(0x08, B1), JOY4(0x10),
    VBLANK_COIN_PORT, LIST_END,
};
// Three ports. Demo Sounds is in the vblank port, so that port is written out here instead of
// using VBLANK_COIN_PORT.
const InputPortTemplate input_ports_headon2[] = {
    PORT_START, lo(0x01, IPT_START1), lo(0x02, IPT_START2), lo(0x04, UNK), lo(0x08, B1), JOY4(0x10),
    PORT_START, UNKNOWN_BITS(0, 2), label(0x18, 0x18, "Lives"), choice(0x18, "4"), choice(0x10, "5"), choice(0x00, "6"),
    UNKNOWN_BITS(5, 7),
    PORT_START, vblank(0x01), DIP2(0x02, 0x02, "Demo Sounds", 0x00, "Off", 0x02, "On"), UNKNOWN_BITS(2, 6), coin1(0x80),
    LIST_END,
};
}  // namespace

// The four-port shape: bits 0-1, a dip at bit 2, bits 3-5, bits 6-7 unused.
#define C_PORT(...) PORT_START, __VA_ARGS__, unused(0xC0)
// Fills a bit of unknown purpose so that it reads 1 like a released control.
#define U(mask) lo(mask, UNK)
// Always bit 2, the switch position in the four-port shape.
#define UNUSED_DIP OFF_ON(0x04, 0x00, "Unused")
// Bit 3 carries vblank in one port and the coin, COIN3, in another, so the two must not appear in
// the same C_PORT.
#define VB3 vblank(0x08)
#define COIN3 coin1(0x08)
#define START1 lo(0x10, IPT_START1)
#define START2 lo(0x20, IPT_START2)

namespace {
// One number of lives is split over two switches in different ports, and the "+" values add up.
// The button on G toggles when pressed and holds its state.
const InputPortTemplate input_ports_invho2[] = {
    C_PORT(U(0x01), U(0x02), DIP2(0x04, 0x04, "Head On Lives (1/2)", 0x04, "+0", 0x00, "+1"),
           OFF_ON(0x08, 0x00, "Unused"), lo(0x10, DN | W4), lo(0x20, UP | W4)),
    C_PORT(U(0x01), U(0x02), DIP2(0x04, 0x00, "Head On Lives (2/2)", 0x04, "+0", 0x00, "+1"), VB3, lo(0x10, LT | W4),
           lo(0x20, RT | W4)),
    C_PORT(U(0x01), U(0x02), DIP2(0x04, 0x00, "Invinco Lives", 0x00, "5", 0x04, "6"), U(0x08), START1, lo(0x20, B1)),
    C_PORT(U(0x01), U(0x02), OFF_ON(0x04, 0x00, "Unused"), COIN3,
           lo(0x10, B2 | IPF_TOGGLE_ON_PRESS), keys(KEYCODE_G), START2),
    LIST_END,
};
// The cheat switch takes bit 3 of the first port. Vblank appears in both the second and the third
// port.
const InputPortTemplate input_ports_samurai[] = {
    C_PORT(U(0x01), U(0x02), DIP2(0x04, 0x04, "Lives", 0x04, "3", 0x00, "4"),
           label(0x08, 0x08, "Infinite Lives", IPF_CHEAT_ONLY), choice(0x08, "Off"), choice(0x00, "On"),
           lo(0x10, DN), lo(0x20, UP)),
    C_PORT(U(0x01), U(0x02), OFF_ON(0x04, 0x00, "Unknown"), VB3, lo(0x10, LT), lo(0x20, RT)),
    C_PORT(U(0x01), U(0x02), UNUSED_DIP, VB3, START1, lo(0x20, B1)),
    C_PORT(U(0x01), U(0x02), UNUSED_DIP, COIN3, U(0x10), START2),
    LIST_END,
};
// Two ports, with starts and controls in the first and the switches in the second.
const InputPortTemplate input_ports_invinco[] = {
    PORT_START, lo(0x01, IPT_START1), lo(0x02, IPT_START2), U(0x04), lo(0x08, B1), lo(0x10, RT), U(0x20), lo(0x40, LT),
    U(0x80),
    PORT_START, label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"), choice(0x03, "6"),
    OFF_ON(0x04, 0x00, "Unused"), OFF_ON(0x08, 0x00, "Unused"), OFF_ON(0x10, 0x00, "Unused"), UNKNOWN_BITS(5, 6),
    OFF_ON(0x80, 0x00, "Unused"),
    VBLANK_COIN_PORT, LIST_END,
};
// The paired switches add +1 and +2, which gives 0 to 3 extra lives. Their senses differ: 0x00 is
// "+0" in the first three but "+2" in the second Deep Scan switch, so at the defaults Deep Scan
// starts with two extra.
const InputPortTemplate input_ports_invds[] = {
    C_PORT(U(0x01), U(0x02), DIP2(0x04, 0x00, "Invinco Lives (1/2)", 0x00, "+0", 0x04, "+1"),
           OFF_ON(0x08, 0x00, "Unused"), U(0x10), lo(0x20, B1)),
    C_PORT(U(0x01), U(0x02), DIP2(0x04, 0x00, "Invinco Lives (2/2)", 0x00, "+0", 0x04, "+2"), VB3, lo(0x10, LT),
           lo(0x20, RT)),
    C_PORT(U(0x01), U(0x02), DIP2(0x04, 0x00, "Deep Scan Lives (1/2)", 0x00, "+0", 0x04, "+1"), U(0x08), START1,
           lo(0x20, B2)),
    C_PORT(U(0x01), U(0x02), DIP2(0x04, 0x00, "Deep Scan Lives (2/2)", 0x04, "+0", 0x00, "+2"), COIN3,
           lo(0x10, B3 | IPF_TOGGLE_ON_PRESS), keys(KEYCODE_G), START2),
    LIST_END,
};
// Player 2's stick is spread over bit 0 of the four ports, in the order up, right, down, left.
// Player 1 has bits 4 and 5 of the first two.
const InputPortTemplate input_ports_tranqgun[] = {
    C_PORT(lo(0x01, UP | P2 | W4), lo(0x02, B1 | P2), OFF_ON(0x04, 0x00, "Unknown"), OFF_ON(0x08, 0x00, "Unknown"),
           lo(0x10, DN | W4), lo(0x20, UP | W4)),
    C_PORT(lo(0x01, RT | P2 | W4), U(0x02), OFF_ON(0x04, 0x00, "Unknown"), VB3, lo(0x10, LT | W4), lo(0x20, RT | W4)),
    C_PORT(lo(0x01, DN | P2 | W4), U(0x02), OFF_ON(0x04, 0x00, "Unknown"), U(0x08), START1, lo(0x20, B1)),
    C_PORT(lo(0x01, LT | P2 | W4), U(0x02), OFF_ON(0x04, 0x00, "Unknown"), COIN3, U(0x10), START2),
    LIST_END,
};
// The six parameters are the bits that differ between the cabinets, named after port and bit: p1b
// is bit 1 of port 1. Bit 1 of the last two ports is active high and so rests at 0. LIST_END is
// included.
#define SPACETRK_PORTS(p0a, p0b, p1a, p1b, p2a, p3a)                                                         \
    C_PORT(p0a, p0b, DIP2(0x04, 0x04, "Lives", 0x04, "3", 0x00, "4"), OFF_ON(0x08, 0x00, "Unused"), lo(0x10, RT), \
           lo(0x20, LT)),                                                                                    \
        C_PORT(p1a, p1b, OFF_ON(0x04, 0x00, "Unknown"), VB3, lo(0x10, DN), lo(0x20, UP)),                   \
        C_PORT(p2a, hi(0x02, UNK), DIP2(0x04, 0x04, "Bonus Life", 0x00, "Off", 0x04, "On"), U(0x08), START1, \
               lo(0x20, B1)),                                                                                \
        C_PORT(p3a, hi(0x02, UNK), UNUSED_DIP, COIN3, lo(0x10, B2), START2), LIST_END
// The upright has no second set of controls, so the six bits are filled as unknown.
const InputPortTemplate input_ports_spacetrk[] = {SPACETRK_PORTS(U(0x01), U(0x02), U(0x01), U(0x02), U(0x01), U(0x01))};
// Here the six bits are player 2's left, fire, up, second button, right and down.
const InputPortTemplate input_ports_sptrekct[] = {SPACETRK_PORTS(lo(0x01, LT | P2), lo(0x02, B1 | P2),
                                                                 lo(0x01, UP | P2), lo(0x02, B2 | P2),
                                                                 lo(0x01, RT | P2), lo(0x01, DN | P2))};
#undef SPACETRK_PORTS
// Three parameters cover the cocktail differences: bit 1 of port 0 and bit 0 of ports 1 and 3. The
// macro ends the list itself.
#define CARNIVAL_PORTS(p0b, p1a, p3a)                                                                        \
    PORT_START, U(0x01), p0b, OFF_ON(0x04, 0x00, "Unused"), OFF_ON(0x08, 0x00, "Unused"),                     \
        OFF_ON(0x10, 0x00, "Demo Sounds"), U(0x20), unused(0xC0),                                            \
        C_PORT(p1a, U(0x02), UNUSED_DIP, VB3, lo(0x10, LT), lo(0x20, RT)),                                  \
        C_PORT(U(0x01), U(0x02), UNUSED_DIP, U(0x08), START1, lo(0x20, B1)),                                \
        C_PORT(p3a, U(0x02), UNUSED_DIP, COIN3, U(0x10), START2), LIST_END
}  // namespace
const InputPortTemplate input_ports_carnival[] = {CARNIVAL_PORTS(U(0x02), U(0x01), U(0x01))};
namespace {
// Player 2 gets fire, right and left, in that order of parameters.
const InputPortTemplate input_ports_carnvckt[] = {
    CARNIVAL_PORTS(lo(0x02, B1 | P2), lo(0x01, RT | P2), lo(0x01, LT | P2))};
}  // namespace
#undef CARNIVAL_PORTS
// Lives count down from 0x03 for 3 to 0x00 for 6, the reverse of Invinco's otherwise similar
// switch.
const InputPortTemplate input_ports_digger[] = {
    PORT_START, lo(0x01, IPT_START1), lo(0x02, IPT_START2), lo(0x04, B1), lo(0x08, B2), JOY4(0x10),
    PORT_START, label(0x03, 0x03, "Lives"), choice(0x03, "3"), choice(0x02, "4"), choice(0x01, "5"), choice(0x00, "6"),
    OFF_ON(0x04, 0x00, "Unused"), OFF_ON(0x08, 0x00, "Unused"), OFF_ON(0x10, 0x00, "Unused"), UNKNOWN_BITS(5, 6),
    OFF_ON(0x80, 0x00, "Unused"),
    VBLANK_COIN_PORT, LIST_END,
};
// The two Lives switches add +2 and +1, so 0 to 3 extra lives can be set; both start at "+0".
const InputPortTemplate input_ports_pulsar[] = {
    C_PORT(U(0x01), U(0x02), DIP2(0x04, 0x04, "Lives (1/2)", 0x04, "+0", 0x00, "+2"), OFF_ON(0x08, 0x00, "Unused"),
           lo(0x10, DN | W4), lo(0x20, UP | W4)),
    C_PORT(U(0x01), U(0x02), DIP2(0x04, 0x04, "Lives (2/2)", 0x04, "+0", 0x00, "+1"), VB3, lo(0x10, LT | W4),
           lo(0x20, RT | W4)),
    C_PORT(U(0x01), U(0x02), UNUSED_DIP, U(0x08), START1, lo(0x20, B1)),
    C_PORT(U(0x01), U(0x02), UNUSED_DIP, COIN3, U(0x10), START2),
    LIST_END,
};
namespace {
// Each port holds one direction for both players, player 2 on bit 0 and player 1 on bit 4, in the
// order up, right, down, left. The start buttons share the last port with the coin.
const InputPortTemplate input_ports_heiankyo[] = {
    C_PORT(lo(0x01, UP | P2 | W4), lo(0x02, B1 | P2), OFF_ON(0x04, 0x04, "Unknown"),
           DIP2(0x08, 0x00, "2 Players Mode", 0x08, "Alternating", 0x00, "Simultaneous"), lo(0x10, UP | W4),
           lo(0x20, B1)),
    C_PORT(lo(0x01, RT | P2 | W4), lo(0x02, B2 | P2), OFF_ON(0x04, 0x04, "Unknown"), VB3, lo(0x10, RT | W4),
           lo(0x20, B2)),
    C_PORT(lo(0x01, DN | P2 | W4), U(0x02), OFF_ON(0x04, 0x04, "Unknown"), U(0x08), lo(0x10, DN | W4), U(0x20)),
    C_PORT(lo(0x01, LT | P2 | W4), lo(0x02, IPT_START2), DIP2(0x04, 0x00, "Lives", 0x00, "3", 0x04, "5"), COIN3,
           lo(0x10, LT | W4), lo(0x20, IPT_START1)),
    LIST_END,
};
}  // namespace

// Gives access to the lists that are local to this file as well as the public ones. The null ends
// it, and a new list has to be added by hand.
const InputPortTemplate* const vicdual_input_lists[] = {
    input_ports_depthch, input_ports_safari,  input_ports_frogs,    input_ports_sspaceat, input_ports_headon,
    input_ports_headon2, input_ports_invho2,  input_ports_samurai,  input_ports_invinco,  input_ports_invds,
    input_ports_tranqgun, input_ports_spacetrk, input_ports_sptrekct, input_ports_carnival, input_ports_carnvckt,
    input_ports_digger,  input_ports_pulsar,  input_ports_heiankyo, nullptr,
};

#undef DIP2
#undef OFF_ON
#undef COINAGE
#undef UNKNOWN_BITS
#undef VBLANK_COIN_PORT
#undef JOY4
#undef C_PORT
#undef U
#undef UNUSED_DIP
#undef VB3
#undef COIN3
#undef START1
#undef START2

// ---------------------------------------------------------------------------
// ROM lists: the program's 1 KB ROMs from address 0, the colour PROM, and
// Carnival's music program.

#define K(name, n) ROM_LOAD(name ".81." #n, 0x400 * (n), 0x400, 0)
namespace {
// Six 1 KB ROMs fill 0x0000 to 0x17FF. There is no PROM region here, unlike Carnival's list, so a
// change to vicdual_palette_from_prom has to keep working without one.
const RomModule rom_depthch[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    K("depthch", 0), K("depthch", 1), K("depthch", 2), K("depthch", 3), K("depthch", 4), K("depthch", 5),
    ROM_LIST_END(),
};
// The name must be a string literal, since it is joined to the suffixes at compile time:
// "carnival" and 15 give "carnival.81.15", loaded at 0x3C00. The music file fills the lower half
// of its 2 KB region.
#define CARNIVAL_ROMS(name)                                                                                  \
    ROM_REGION(0x10000, MEMREGION_CPU1), K(name, 0), K(name, 1), K(name, 2), K(name, 3), K(name, 4), K(name, 5),   \
        K(name, 6), K(name, 7), K(name, 8), K(name, 9), K(name, 10), K(name, 11), K(name, 12), K(name, 13),  \
        K(name, 14), K(name, 15), ROM_REGION(0x20, MEMREGION_PROMS), ROM_LOAD(name ".91.0", 0, 0x20, 0),     \
        ROM_REGION(0x800, MEMREGION_CPU2), ROM_LOAD(name ".82.0", 0, 0x400, 0), ROM_LIST_END()
const RomModule rom_carnival[] = {CARNIVAL_ROMS("carnival")};
#undef CARNIVAL_ROMS
#undef K

// Swapping the axes and flipping one turns the picture by a quarter, for upright-mounted screens.
constexpr uint32_t LEFT = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y;
// Goes with the entries whose init function installs the empty sample list; those with samples of
// their own leave it out.
constexpr uint32_t SILENT = GAME_SILENT;
}  // namespace

// The name serves twice, as the suffix of the driver object and, quoted, as the game's short name;
// the ports argument is pasted onto input_ports_. A parent must be declared before its clone,
// because the clone takes its address.
#define VORN_GAME(parent, name, desc, year, maker, machine, ports, init, rom, flags)                              \
    extern const GameEntry driver_##name = {"vicdual", parent, #name, desc,    year, maker, &machine, \
                                            input_ports_##ports, init, rom, flags};
// Pairs with a null ROM list in the entries below. Giving a game its ROM list means replacing both
// arguments, with a machine whose port map fits the input list.
#define UNKNOWN_ROMS machine_vicdual_unknown_roms

// Depthcharge's list has two ports, as machine_vicdual_a expects, and its init function then
// replaces the second port's handler.
VORN_GAME(&driver_root, depthch, "Depthcharge", "1977", "Gremlin", machine_vicdual_a, depthch, depthch_game_init,
          rom_depthch, 0)
VORN_GAME(&driver_root, safari, "Safari", "1977", "Gremlin", UNKNOWN_ROMS, safari, vicdual_game_init, nullptr, SILENT)
VORN_GAME(&driver_root, frogs, "Frogs", "1978", "Gremlin", UNKNOWN_ROMS, frogs, vicdual_game_init, nullptr, SILENT)
VORN_GAME(&driver_root, sspaceat, "Space Attack (Upright)", "1979", "Sega", UNKNOWN_ROMS, sspaceat, vicdual_game_init,
          nullptr, LEFT | SILENT)
VORN_GAME(&driver_sspaceat, sspacatc, "Space Attack (Cocktail)", "1979", "Sega", UNKNOWN_ROMS, sspaceat,
          vicdual_game_init, nullptr, LEFT | SILENT)
VORN_GAME(&driver_root, headon, "Head On (2 players)", "1979", "Gremlin", UNKNOWN_ROMS, headon, vicdual_game_init,
          nullptr, SILENT)
VORN_GAME(&driver_headon, headonb, "Head On (1 player)", "1979", "Gremlin", UNKNOWN_ROMS, headon, vicdual_game_init,
          nullptr, SILENT)
VORN_GAME(&driver_root, headon2, "Head On 2", "1979", "Sega", UNKNOWN_ROMS, headon2, vicdual_game_init, nullptr,
          SILENT)
VORN_GAME(&driver_root, invho2, "Invinco / Head On 2", "1979", "Sega", UNKNOWN_ROMS, invho2, invho2_game_init, nullptr,
          LEFT)
VORN_GAME(&driver_root, samurai, "Samurai (Sega)", "1980", "Sega", UNKNOWN_ROMS, samurai, samurai_game_init, nullptr,
          LEFT | SILENT)
VORN_GAME(&driver_root, invinco, "Invinco", "1979", "Sega", UNKNOWN_ROMS, invinco, invinco_game_init, nullptr, LEFT)
VORN_GAME(&driver_root, invds, "Invinco / Deep Scan", "1979", "Sega", UNKNOWN_ROMS, invds, invds_game_init, nullptr,
          LEFT)
VORN_GAME(&driver_root, tranqgun, "Tranquilizer Gun", "1980", "Sega", UNKNOWN_ROMS, tranqgun, vicdual_game_init,
          nullptr, LEFT | SILENT)
VORN_GAME(&driver_root, spacetrk, "Space Trek (Upright)", "1980", "Sega", UNKNOWN_ROMS, spacetrk, vicdual_game_init,
          nullptr, LEFT | SILENT)
VORN_GAME(&driver_spacetrk, sptrekct, "Space Trek (Cocktail)", "1980", "Sega", UNKNOWN_ROMS, sptrekct,
          vicdual_game_init, nullptr, LEFT | SILENT)
VORN_GAME(&driver_root, carnival, "Carnival (Upright)", "1980", "Sega", machine_carnival, carnival, carnival_game_init,
          rom_carnival, LEFT)
VORN_GAME(&driver_carnival, carnvckt, "Carnival (Cocktail)", "1980", "Sega", UNKNOWN_ROMS, carnvckt,
          carnival_game_init, nullptr, LEFT)
VORN_GAME(&driver_root, digger, "Digger", "1980", "Sega", UNKNOWN_ROMS, digger, vicdual_game_init, nullptr,
          LEFT | SILENT)
VORN_GAME(&driver_root, pulsar, "Pulsar", "1981", "Sega", UNKNOWN_ROMS, pulsar, pulsar_game_init, nullptr, LEFT)
VORN_GAME(&driver_root, heiankyo, "Heiankyo Alien", "1979", "Denki Onkyo", UNKNOWN_ROMS, heiankyo, vicdual_game_init,
          nullptr, LEFT | SILENT)

#undef VORN_GAME
#undef UNKNOWN_ROMS
