// The 8080 black-and-white boards: Space Invaders and its relatives from many
// makers. An 8080 with a 1-bit bitmapped screen drawn at video RAM write
// time, the hardware shift register, two interrupts a frame (RST 1 and RST 2
// in turn), per-game input decoders and sample-triggered sound; Bandido,
// HeliFire and Space Fever add an I8035 sound board.
#include "drivers/8080bw.h"

#include "boardsound/8080bw.h"
#include "boardvideo/8080bw.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "cpu/i8039/i8039.h"
#include "soundchips/sn76477.h"
#include "video/generic.h"

// ---------------------------------------------------------------------------
// Board logic

int32_t bw8080_interrupt_count = 0;

namespace {

// Both outlive games: zero when the program starts.
uint8_t shift_previous = 0, shift_current = 0, shift_amount = 0;
// Holds either 0 or 0x08, because desertgu_controller_select_w masks the byte before storing it.
// desertgu_port_1_r only asks whether it is zero.
uint8_t controller_select = 0;

// Indexed by the top three bits of a gun paddle. Each entry lies within 0x70, the bits the two
// gunfight readers clear with 0x8F, so OR-ing an entry in cannot disturb the stick or the button.
// The last two entries are equal: the two highest paddle steps read the same.
constexpr uint8_t gun_table[8] = {0x00, 0x40, 0x60, 0x70, 0x30, 0x10, 0x50, 0x50};

// Converts a binary number to Gray code, in which neighbouring values differ in a single bit. For
// example 7 becomes 4 and 8 becomes 12, that is 0100 and 1100. The position decoders below use it
// so that an encoder value never changes in two bits at one step.
inline uint32_t gray(uint32_t v) { return v ^ (v >> 1); }

// Mirrors the low eight bits and drops any above them: bit i goes to bit 7 - i, so 0x01 becomes
// 0x80 and 0x0B becomes 0xD0.
inline uint32_t reverse_bits(uint32_t v) {
    uint32_t r = 0;
    for (int i = 0; i < 8; i++) r |= ((v >> i) & 1) << (7 - i);
    return r;
}

// The low six bits are a stick position, sent as inverted Gray code; the top two bits pass
// unchanged. For 0xDF the position 0x1F has Gray code 0x10, inverted 0x2F, and with 0xC0 added the
// result is 0xEF. The addition cannot carry, because the two parts share no bit.
uint32_t spcenctr_decode(uint32_t in) { return ((gray(in & 0x3F) ^ 0x3F) + (in & 0xC0)) & 0xFF; }

}  // namespace

// The order of the two assignments matters: the old byte must move to shift_previous before the
// new one replaces it. The register therefore holds the last two bytes written, the newest on top.
void bw8080_shift_data_w(uint32_t, uint32_t data) {
    shift_previous = shift_current;
    shift_current = static_cast<uint8_t>(data);
}

// Stores the full byte. The shift itself uses only the low three bits, but
// bw8080_shift_result_auto_r needs the higher ones to choose the bit order.
void bw8080_shift_amount_w(uint32_t, uint32_t data) { shift_amount = static_cast<uint8_t>(data); }

// Returns an eight-bit window into the two stored bytes and changes nothing, so a game may read it
// repeatedly or change the amount between reads.
uint32_t bw8080_shift_result_r(uint32_t) {
    const uint32_t word = static_cast<uint32_t>(shift_current) << 8 | shift_previous;
    // After writes of 0xAB and 0xCD with amount 4, the word is 0xCDAB. Shifted left by 4 it is
    // 0xCDAB0, and bits 8 to 15 give 0xDA. Amount 0 returns the newest byte, 0xCD. The final mask
    // removes what was shifted above bit 15.
    return ((word << (shift_amount & 7)) >> 8) & 0xFF;
}

// The same window mirrored, for drawing a shape flipped: 0xDA comes out as 0x5B.
uint32_t bw8080_shift_result_rev_r(uint32_t offset) { return reverse_bits(bw8080_shift_result_r(offset)); }

// The same window with each bit inverted: 0xDA comes out as 0x25.
uint32_t bw8080_shift_result_inv_r(uint32_t offset) { return bw8080_shift_result_r(offset) ^ 0xFF; }

// One port serves both directions: an amount of 16 or more selects the mirrored window. Amount
// 0x14 still shifts by 4, since 0x14 & 7 is 4, but returns 0x5B where amount 0x04 returns 0xDA.
uint32_t bw8080_shift_result_auto_r(uint32_t offset) {
    return shift_amount >= 16 ? bw8080_shift_result_rev_r(offset) : bw8080_shift_result_r(offset);
}

// Returns the opcode for the CPU to execute, 0xCF for RST 1 and 0xD7 for RST 2. The counter is
// raised before the test, so from zero the first call gives 0xCF and the second 0xD7. With two
// calls a frame each vector comes once a frame; another number of calls in the CpuSlot would break
// that pairing.
int32_t bw8080_interrupt() {
    bw8080_interrupt_count++;
    return (bw8080_interrupt_count & 1) ? 0xCF : 0xD7;
}

// Merges two input ports into one byte: stick and button from port 0, gun position from paddle
// port 3. 0x8F keeps bits 0-3 and 7 and frees bits 4-6 for the table entry. A paddle at 0x80 has
// index 4, which adds 0x30; with only the button bit 0x80 set the game reads 0xB0.
uint32_t gunfight_port_0_r(uint32_t) { return (read_input_port(0) & 0x8F) | gun_table[(read_input_port(3) >> 5) & 7]; }
// The other player's half, from port 1 and paddle port 4. The pairing relies on GUN_PADDLES
// listing the player 2 paddle first, as port 0 holds player 2's stick.
uint32_t gunfight_port_1_r(uint32_t) { return (read_input_port(1) & 0x8F) | gun_table[(read_input_port(4) >> 5) & 7]; }

// The low five bits are the paddle position and leave as Gray code; the upper three, the fire
// button and the time switches, pass unchanged. Input 0x27 has position 7, whose code is 4, so the
// result is 0x24. The data comes from input port 0, although the CPU reads it at its port 1.
uint32_t seawolf_port_1_r(uint32_t) {
    const uint32_t in = read_input_port(0);
    return (gray(in & 0x1F) + (in & 0xE0)) & 0xFF;
}

// The horizontal axis, with button and coin in the two bits that spcenctr_decode leaves alone.
uint32_t spcenctr_port_0_r(uint32_t) { return spcenctr_decode(read_input_port(0)); }
uint32_t spcenctr_port_1_r(uint32_t) { return spcenctr_decode(read_input_port(1)); }

// Two gun axes share one CPU port. A nonzero selection reads input port 1, the horizontal axis,
// and zero reads input port 2, the vertical one, so the game must write the selection before each
// read of the other axis.
uint32_t desertgu_port_1_r(uint32_t) { return read_input_port(controller_select ? 1 : 2); }
// Only bit 3 counts; the other bits of the byte are dropped.
void desertgu_controller_select_w(uint32_t, uint32_t data) { controller_select = static_cast<uint8_t>(data & 0x08); }

// Puts the static state back to its values at program start. Without it a test would inherit the
// shift bytes and the interrupt parity of the game before it, and the first opcode from
// bw8080_interrupt could be either one.
void bw8080_board_reset_for_test() {
    shift_previous = shift_current = shift_amount = 0;
    controller_select = 0;
    bw8080_interrupt_count = 0;
}

// ---------------------------------------------------------------------------
// Memory and port maps

namespace {

// The part common to most boards: ROM in two 8 KB windows around 8 KB of RAM. It is a bare list of
// entries with no end marker, so every table that uses it must close with an empty entry.
#define MAP_S_READ {0x0000, 0x1FFF, MAP_ROM}, {0x2000, 0x3FFF, MAP_RAM}, {0x4000, 0x5FFF, MAP_ROM}
// Splits the RAM that the read map treats as one block. The first 1 KB is plain work RAM; from
// 0x2400 each write goes through bw8080_videoram_w, which must see it because drawing happens at
// write time.
#define MAP_S_WRITE                                                                                      \
    {0x0000, 0x1FFF, MAP_ROM}, {0x2000, 0x23FF, MAP_RAM},                                                \
        {0x2400, 0x3FFF, bw8080_videoram_w, &videoram, &videoram_size}, {0x4000, 0x5FFF, MAP_ROM}

const ReadRange readmem_s[] = {MAP_S_READ, {}};
const WriteRange writemem_s[] = {MAP_S_WRITE, {}};
// Adds colour RAM at 0xA400-0xBFFF. That is the video RAM's 0x2400 plus 0x8000 and just as long,
// so each screen byte has one colour byte. A further RAM block lies at 0xE400.
const ReadRange readmem_r[] = {MAP_S_READ, {0xA400, 0xBFFF, MAP_RAM}, {0xE400, 0xFFFF, MAP_RAM}, {}};
// Colour RAM also needs a handler on writes; reads can take it as plain memory.
const WriteRange writemem_r[] = {
    MAP_S_WRITE, {0xA400, 0xBFFF, bw8080_colorram_w, &colorram}, {0xE400, 0xFFFF, MAP_RAM}, {}};
// Same idea as the map before, with colour RAM at 0xC400: the video RAM's address plus 0xA000.
const ReadRange readmem_k[] = {MAP_S_READ, {0xC400, 0xDFFF, MAP_RAM}, {}};
const WriteRange writemem_k[] = {MAP_S_WRITE, {0xC400, 0xDFFF, bw8080_colorram_w, &colorram}, {}};
// A different board: 10 KB of ROM from 0 and RAM from 0x4200. The ROM range matches the ten 1 KB
// files of rom_bandido.
const ReadRange readmem_b[] = {{0x0000, 0x27FF, MAP_ROM}, {0x4200, 0x7FFF, MAP_RAM}, {}};
// Video RAM comes first here and work RAM after it. 0x4200-0x5DFF is 0x1C00 bytes, the same screen
// size as on the other boards.
const WriteRange writemem_b[] = {{0x0000, 0x27FF, MAP_ROM},
                                 {0x4200, 0x5DFF, bw8080_videoram_w, &videoram, &videoram_size},
                                 {0x5E00, 0x7FFF, MAP_RAM},
                                 {}};
#undef MAP_S_READ
#undef MAP_S_WRITE

// Connects one CPU port to one input port, the second argument being pasted into the handler's
// name: IN(2, 1) becomes {2, 2, read_input_port_1_r}. The two numbers often differ, so check both
// when reading an input list.
#define IN(port, n) {port, port, read_input_port_##n##_r}
// A range of a single port with the given handler. It serves for read and write tables alike.
#define R(port, fn) {port, port, fn}

// The usual arrangement: input ports 0 to 2 at the same CPU ports, and the shift register's result
// at 3.
const PortReadRange readport_invaders[] = {IN(0, 0), IN(1, 1), IN(2, 2), R(3, bw8080_shift_result_r), {}};
// Shift writes sit between the sound writes. Port 3 has two roles: reading it gives the shift
// result, writing it triggers sounds.
const PortWriteRange writeport_invaders[] = {R(2, bw8080_shift_amount_w), R(3, invaders_sound_port_3_w),
                                             R(4, bw8080_shift_data_w), R(5, invaders_sound_port_5_w), {}};
// The digits in these table names are the CPU ports: "sa" goes with the shift amount and "sd" with
// the shift data, so here the amount is written at 1 and the data at 3. Swapping them would feed
// picture bytes to the amount.
const PortWriteRange writeport_sa1_sd3[] = {R(1, bw8080_shift_amount_w), R(3, bw8080_shift_data_w), {}};
const PortWriteRange writeport_sa1_sd2[] = {R(1, bw8080_shift_amount_w), R(2, bw8080_shift_data_w), {}};
const PortWriteRange writeport_sd3_sa4[] = {R(3, bw8080_shift_data_w), R(4, bw8080_shift_amount_w), {}};
const PortWriteRange writeport_sa2_sd4[] = {R(2, bw8080_shift_amount_w), R(4, bw8080_shift_data_w), {}};
// The invaders write ports plus two more sound ports, 1 and 7, for this board's extra triggers.
const PortWriteRange writeport_invad2ct[] = {R(1, invad2ct_sound_port_1_w), R(2, bw8080_shift_amount_w),
                                             R(3, invaders_sound_port_3_w), R(4, bw8080_shift_data_w),
                                             R(5, invaders_sound_port_5_w), R(7, invad2ct_sound_port_7_w),
                                             {}};
// Offers the shift result twice, mirrored at port 0 and straight at port 3. Port 1 already uses
// input port 0 through its decoder, so CPU port 2 reads input port 1.
const PortReadRange readport_seawolf[] = {R(0, bw8080_shift_result_rev_r), R(1, seawolf_port_1_r), IN(2, 1),
                                          R(3, bw8080_shift_result_r), {}};
// Ports 0 and 1 go through the gun decoders, which pull in input ports 3 and 4 themselves; these
// two therefore have no entry of their own.
const PortReadRange readport_gunfight[] = {R(0, gunfight_port_0_r), R(1, gunfight_port_1_r), IN(2, 2),
                                           R(3, bw8080_shift_result_auto_r), {}};
// Same shift ports as writeport_sa1_sd2, with this board's own sound triggers at 3 and 5.
const PortWriteRange writeport_boothill[] = {R(1, bw8080_shift_amount_w), R(2, bw8080_shift_data_w),
                                             R(3, boothill_sound_port_3_w), R(5, boothill_sound_port_5_w), {}};
// Like readport_invaders, except that port 3 mirrors its result when the shift amount is 16 or
// more.
const PortReadRange readport_m4[] = {IN(0, 0), IN(1, 1), IN(2, 2), R(3, bw8080_shift_result_auto_r), {}};
// Both sticks are decoded on the way in; the switches at port 2 are read directly.
const PortReadRange readport_spcenctr[] = {R(0, spcenctr_port_0_r), R(1, spcenctr_port_1_r), IN(2, 2), {}};
// Four plain input ports, one for each pair of players' sticks, then switches and start buttons,
// with no shift register.
const PortReadRange readport_checkmat[] = {IN(0, 0), IN(1, 1), IN(2, 2), IN(3, 3), {}};
// Contains just the end marker: a valid table that matches no port.
const PortWriteRange writeport_none[] = {{}};
// The shift result moves to port 1, so the inputs are spread over ports 2, 4, 5 and 6. The last
// two are the trackball axes.
const PortReadRange readport_shuffle[] = {R(1, bw8080_shift_result_r), IN(2, 0), IN(4, 1), IN(5, 2), IN(6, 3), {}};
// As for shuffle, but the shift result is inverted.
const PortReadRange readport_bowler[] = {R(1, bw8080_shift_result_inv_r), IN(2, 0), IN(4, 1), IN(5, 2), IN(6, 3),
                                         {}};
// The two inputs are crossed: CPU port 1 reads input port 1, the paddle, and CPU port 2 reads
// input port 0, the buttons and switches.
const PortReadRange readport_blueshrk[] = {R(0, bw8080_shift_result_rev_r), IN(1, 1), IN(2, 0),
                                           R(3, bw8080_shift_result_r), {}};
// Port 1 returns whichever gun axis was last selected through port 7.
const PortReadRange readport_desertgu[] = {R(0, bw8080_shift_result_rev_r), R(1, desertgu_port_1_r), IN(2, 0),
                                           R(3, bw8080_shift_result_r), {}};
// The usual shift ports plus the axis selection that desertgu_port_1_r depends on.
const PortWriteRange writeport_desertgu[] = {R(1, bw8080_shift_amount_w), R(2, bw8080_shift_data_w),
                                             R(7, desertgu_controller_select_w), {}};
// The switches, input port 3, appear at CPU port 4, because port 3 is taken by the shift result.
const PortReadRange readport_bandido[] = {IN(0, 0), IN(1, 1), IN(2, 2), R(3, bw8080_shift_result_r), IN(4, 3), {}};
// Ports 4 and 5 carry the main CPU's sound commands to the handlers of the sound board.
const PortWriteRange writeport_bandido[] = {R(2, bw8080_shift_amount_w), R(3, bw8080_shift_data_w),
                                            R(4, bandido_sound_port_4_w), R(5, bandido_sound_port_5_w), {}};

// The sound CPU of the two-CPU board.
const ReadRange bandido_sound_readmem[] = {{0x000, 0x3FF, MAP_ROM}, {}};
// The sound program is 1 KB of ROM, and no RAM is mapped.
const WriteRange bandido_sound_writemem[] = {{0x000, 0x3FF, MAP_ROM}, {}};
// The I8035 has no latch in its memory map: it sees the outside through its two port groups and
// the test pins T0 and T1, each with a handler.
const PortReadRange bandido_sound_readport[] = {R(I8039_P1, bandido_sound_p1_r), R(I8039_P2, bandido_sound_p2_r),
                                                R(I8039_T0, bandido_sound_t0_r), R(I8039_T1, bandido_sound_t1_r),
                                                {}};
// P2 works in both directions; the sound program reads it through the table above and writes it
// here.
const PortWriteRange bandido_sound_writeport[] = {R(I8039_P2, bandido_sound_p2_w), {}};
#undef IN
#undef R

// Chosen per machine in make_machine, where it sets both the number of colours and the palette
// function.
enum class Palette { bw, eight };
// Selects which sample set goes into the first sound slot; with none the slot is left as it was,
// free for the caller.
enum class Sound { none, invaders, boothill };

constexpr MachineDescription make_machine(const ReadRange* readmem, const WriteRange* writemem,
                                          const PortReadRange* readport, const PortWriteRange* writeport,
                                          Palette palette, Sound sound, int32_t clock = 2000000) {
    // Builds what the boards have in common, so that a machine below states only its maps, ports,
    // palette, sound and, if it is not 2 MHz, its clock.
    MachineDescription m;
    // The count of 2 belongs with bw8080_interrupt, whose result alternates from call to call. At
    // 60 frames a second the CPU is interrupted 120 times.
    m.cpu[0] = CpuSlot{CPU_8080, clock, readmem, writemem, readport, writeport, bw8080_interrupt, 2, nullptr, 0,
                       nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // 224 lines of 256 one-bit pixels take 32 * 224 = 7168 bytes, exactly the 0x1C00 bytes of
    // video RAM in the write maps.
    m.visible_area = {0, 255, 0, 223};
    // Must agree with the palette function chosen below: 8 colours go with the eight-colour
    // function, 256 with the other.
    m.total_colors = palette == Palette::bw ? 256 : 8;
    m.color_table_len = 0;
    m.vh_init_palette = palette == Palette::bw ? bw8080_palette_init_bw : bw8080_palette_init_8color;
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = bw8080_vh_start;
    m.vh_stop = bw8080_vh_stop;
    m.vh_update = bw8080_vh_update;
    // At most one of these two conditions holds, since both fill slot 0.
    if (sound == Sound::invaders) m.sound[0] = SoundSlot{SOUND_SAMPLES, &bw8080_samples_interface};
    if (sound == Sound::boothill) m.sound[0] = SoundSlot{SOUND_SAMPLES, &boothill_samples_interface};
    return m;
}

// Starts from the common machine and adds the sound board. Five games use the result, so a change
// here reaches all of them.
constexpr MachineDescription make_bandido() {
    // Sound::none keeps slot 0 empty for the DAC, and the clock replaces the default of 2 MHz.
    MachineDescription m = make_machine(readmem_b, writemem_b, readport_bandido, writeport_bandido, Palette::bw,
                                        Sound::none, 2520000);
    // Interrupts come from interrupt_gen_none, so the sound program is not driven by the frame
    // rate; it has to watch its ports and test pins.
    m.cpu[1] = CpuSlot{CPU_I8035 | CPU_AUDIO_FLAG, 400000, bandido_sound_readmem, bandido_sound_writemem,
                       bandido_sound_readport, bandido_sound_writeport, interrupt_gen_none, 1, nullptr, 0, nullptr};
    // Run when the machine starts, to set up the sound board's state before either CPU uses it.
    m.init_machine = bandido_sound_init;
    m.sound[0] = SoundSlot{SOUND_DAC, &bandido_dac_interface};
    m.sound[1] = SoundSlot{SOUND_SN76477, &bandido_sn76477_interface};
    return m;
}

}  // namespace

// The machine most of the entries below share. The games differ in their ROMs, input lists and
// init functions.
MachineDescription machine_invaders =
    make_machine(readmem_s, writemem_s, readport_invaders, writeport_invaders, Palette::bw, Sound::invaders);
// Differs from machine_invaders only in the palette. The games on it all load a PROM region and
// run init_invadpt2.
MachineDescription machine_invadpt2 =
    make_machine(readmem_s, writemem_s, readport_invaders, writeport_invaders, Palette::eight, Sound::invaders);
// Eight colours with colour RAM at 0xA400, so the program itself can colour the screen.
MachineDescription machine_rollingc =
    make_machine(readmem_r, writemem_r, readport_invaders, writeport_invaders, Palette::eight, Sound::invaders);
// As above, with the colour RAM at 0xC400.
MachineDescription machine_schaser =
    make_machine(readmem_k, writemem_k, readport_invaders, writeport_invaders, Palette::eight, Sound::invaders);
// Shift data moves to port 3, the port that triggers sounds on machine_invaders, hence a write
// table of its own and no samples.
MachineDescription machine_polaris =
    make_machine(readmem_s, writemem_s, readport_invaders, writeport_sa1_sd3, Palette::eight, Sound::none);
// Runs slightly below the usual 2 MHz and adds the two extra sound ports.
MachineDescription machine_invad2ct =
    make_machine(readmem_s, writemem_s, readport_invaders, writeport_invad2ct, Palette::bw, Sound::invaders, 1996800);
// Reads go through the Gray code decoder; shift data is written at 3 and the amount at 4.
MachineDescription machine_seawolf =
    make_machine(readmem_s, writemem_s, readport_seawolf, writeport_sd3_sa4, Palette::bw, Sound::invaders);
MachineDescription machine_gunfight =
    make_machine(readmem_s, writemem_s, readport_gunfight, writeport_sa2_sd4, Palette::bw, Sound::invaders);
// Same read ports as machine_gunfight, but shift writes at 1 and 2 and a separate set of samples.
MachineDescription machine_boothill =
    make_machine(readmem_s, writemem_s, readport_gunfight, writeport_boothill, Palette::bw, Sound::boothill);
// Shared by dplay, einnings and gmissile.
MachineDescription machine_dplay =
    make_machine(readmem_s, writemem_s, readport_gunfight, writeport_sa1_sd2, Palette::bw, Sound::invaders);
// Shared by m4 and phantom2. The game picks the bit order of the shift result through the amount
// it writes.
MachineDescription machine_m4 =
    make_machine(readmem_s, writemem_s, readport_m4, writeport_sa1_sd2, Palette::bw, Sound::invaders);
// The read side of machine_invaders with shift writes at ports 1 and 2.
MachineDescription machine_clowns =
    make_machine(readmem_s, writemem_s, readport_invaders, writeport_sa1_sd2, Palette::bw, Sound::invaders);
MachineDescription machine_spcenctr =
    make_machine(readmem_s, writemem_s, readport_spcenctr, writeport_sa1_sd2, Palette::bw, Sound::invaders);
// Has no shift register in either direction, so its write table is the empty one.
MachineDescription machine_checkmat =
    make_machine(readmem_s, writemem_s, readport_checkmat, writeport_none, Palette::bw, Sound::invaders);
// Shared by 280zzzap and lagunar, whose input lists are built from the same macro.
MachineDescription machine_280zzzap =
    make_machine(readmem_s, writemem_s, readport_invaders, writeport_sd3_sa4, Palette::bw, Sound::none);
MachineDescription machine_shuffle =
    make_machine(readmem_s, writemem_s, readport_shuffle, writeport_sa1_sd2, Palette::bw, Sound::none);
MachineDescription machine_bowler =
    make_machine(readmem_s, writemem_s, readport_bowler, writeport_sa1_sd2, Palette::bw, Sound::none);
// Port 0 gives the mirrored and port 3 the straight shift result, for shapes facing either way.
MachineDescription machine_blueshrk =
    make_machine(readmem_s, writemem_s, readport_blueshrk, writeport_sa1_sd2, Palette::bw, Sound::none);
// The only machine with the axis selection at port 7.
MachineDescription machine_desertgu =
    make_machine(readmem_s, writemem_s, readport_desertgu, writeport_desertgu, Palette::bw, Sound::none);
MachineDescription machine_bandido = make_bandido();

// ---------------------------------------------------------------------------
// Input ports

using namespace port_templates;

namespace {
// These are OR-ed into an input type, as in IPT_BUTTON1 | P2; a type without one belongs to player
// 1.
constexpr uint32_t P2 = IPF_PLAYER2, P3 = IPF_PLAYER3, P4 = IPF_PLAYER4;
// An active-high input: the default is 0, so the bit reads 1 only while the control is held.
constexpr InputPortTemplate hi(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, 0, type, name);
}
// An active-low input: the default equals the mask, so an idle control reads 1 and a press clears
// it. Choosing the wrong one of the two makes a control look permanently pressed.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, mask, type, name);
}
// Belongs directly after an analog entry and extends it. The first two fields, mask and default in
// a normal entry, carry the lowest and highest value the control may reach.
constexpr InputPortTemplate analog_range(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t speed) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}
// Two empty key sequences: the control gets no default keys.
constexpr InputPortTemplate no_key = keys(KEY_SEQ_END, KEY_SEQ_END);
// The key works as a switch: one press sets the bit, the next clears it.
constexpr uint32_t TOGGLE = IPF_TOGGLE_ON_PRESS;
constexpr uint32_t REVERSE = IPF_REVERSE_DIRECTION;
}  // namespace

// The two UNKNOWN macros differ only in the idle level, and that level matters even for a bit of
// unknown purpose, since the program may test it.
#define UNKNOWN_HI(mask) hi(mask, IPT_UNKNOWN)
#define UNKNOWN_LO(mask) lo(mask, IPT_UNKNOWN)
// The last argument is the default and must equal one of the two values before it, otherwise the
// setting starts on neither choice.
#define DIP_UNKNOWN(mask, off, on, def) label(mask, def, "Unknown"), choice(off, "Off"), choice(on, "On")
// Always starts in the off state, whichever level that is. Calls such as SERVICE(0x80, 0x00, 0x80)
// are active high and SERVICE(0x80, 0x80, 0x00) active low.
#define SERVICE(mask, off, on) \
    label(mask, off, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(off, "Off"), choice(on, "On")
// Opens a port by itself, so it must come after the last bit of the port before it.
#define CABINET_PORT3 \
    PORT_START, label(0x01, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x01, "Cocktail")
// Lives are the two-bit value plus 3.
#define LIVES_3456 \
    label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"), choice(0x03, "6")
// Port 1 of most Space Invaders boards: coin active low, the last bit unknown (active low).
#define INVADERS_PORT1                                                                                     \
    PORT_START, lo(0x01, IPT_COIN1), hi(0x02, IPT_START2), hi(0x04, IPT_START1), UNKNOWN_HI(0x08),         \
        hi(0x10, IPT_BUTTON1), hi(0x20, IPT_JOYSTICK_LEFT ), hi(0x40, IPT_JOYSTICK_RIGHT ),    \
        UNKNOWN_LO(0x80)
// The same with every bit active high.
#define INVADERS_PORT1_HIGH                                                                                \
    PORT_START, hi(0x01, IPT_COIN1), hi(0x02, IPT_START2), hi(0x04, IPT_START1), UNKNOWN_HI(0x08),         \
        hi(0x10, IPT_BUTTON1), hi(0x20, IPT_JOYSTICK_LEFT ), hi(0x40, IPT_JOYSTICK_RIGHT ),    \
        UNKNOWN_HI(0x80)
// Sits in the same port as the switches, at the same bits 4 to 6 that player 1 has in port 1.
#define P2_CONTROLS \
    hi(0x10, IPT_BUTTON1 | P2), hi(0x20, IPT_JOYSTICK_LEFT  | P2), hi(0x40, IPT_JOYSTICK_RIGHT  | P2)
#define PORT0_UNKNOWN PORT_START, UNKNOWN_HI(0xFF)
// Inverted sense: 0 means on, and that is the default.
#define COIN_INFO label(0x80, 0x00, "Coin Info"), choice(0x80, "Off"), choice(0x00, "On")


// The paddle takes five bits, the width seawolf_port_1_r converts. Its range ends at 0x1F so that
// it cannot run into the button at 0x20. The idle first port is 0x01 + 0xC0 = 0xC1.
const InputPortTemplate input_ports_seawolf[] = {
    PORT_START,
    bit(0x1F, 0x01, IPT_PADDLE), analog_range(0x00, 0x1F, 20, 5),
    hi(0x20, IPT_BUTTON1),
    label(0xC0, 0xC0, "Time"), choice(0x00, "61"), choice(0x40, "71"), choice(0x80, "81"), choice(0xC0, "91"),
    PORT_START,
    hi(0x01, IPT_COIN1), hi(0x02, IPT_START1),
    label(0x0C, 0x00, "Coinage"), choice(0x04, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x0C, "2 Coins/3 Credits"), choice(0x08, "1 Coin/2 Credits"),
    hi(0x10, IPT_TILT),
    label(0xE0, 0x20, "Extended Play"), choice(0x00, "None"), choice(0x20, "2000"), choice(0x40, "3000"),
    choice(0x60, "4000"), choice(0x80, "5000"), choice(0xA0, "6000"), choice(0xC0, "7000"),
    choice(0xE0, "Test Mode"),
    LIST_END,
};

// Two paddle ports, player 2 first, because gunfight_port_0_r combines player 2's stick with input
// port 3. The entries after each range set the keys: none for player 2, Z and A for player 1. They
// must stay the fourth and fifth port of a list.
#define GUN_PADDLES                                                                                        \
    PORT_START, bit(0xFF, 0x00, IPT_PADDLE | P2), analog_range(0x01, 0xFF, 50, 10), no_key, no_key,        \
        PORT_START, bit(0xFF, 0x00, IPT_PADDLE), analog_range(0x01, 0xFF, 50, 10), keys(KEYCODE_Z),        \
        keys(KEYCODE_A)

// Bits 4 to 6 of the first two ports are left out: the decoders clear them and put the gun
// position there. Port 0 belongs to player 2 and port 1 to player 1.
const InputPortTemplate input_ports_gunfight[] = {
    PORT_START,
    hi(0x01, IPT_JOYSTICK_UP | P2), hi(0x02, IPT_JOYSTICK_DOWN | P2), hi(0x04, IPT_JOYSTICK_LEFT | P2),
    hi(0x08, IPT_JOYSTICK_RIGHT | P2), hi(0x80, IPT_BUTTON1 | P2),
    PORT_START,
    hi(0x01, IPT_JOYSTICK_UP), hi(0x02, IPT_JOYSTICK_DOWN), hi(0x04, IPT_JOYSTICK_LEFT),
    hi(0x08, IPT_JOYSTICK_RIGHT), hi(0x80, IPT_BUTTON1),
    PORT_START,
    label(0x03, 0x00, "Coinage"), choice(0x00, "1 Coin"), choice(0x01, "2 Coins"), choice(0x02, "3 Coins"),
    choice(0x03, "4 Coins"),
    label(0x0C, 0x00, "Plays"), choice(0x00, "1"), choice(0x04, "2"), choice(0x08, "3"), choice(0x0C, "4"),
    label(0x30, 0x00, "Time"), choice(0x00, "60"), choice(0x10, "70"), choice(0x20, "80"), choice(0x30, "90"),
    hi(0x40, IPT_COIN1), hi(0x80, IPT_START1),
    GUN_PADDLES,
    LIST_END,
};

// The coinage field spans four bits, and each of its 16 values is listed. With the default 0x40
// and the two unknown bits high, the third port idles at 0x46.
const InputPortTemplate input_ports_tornbase[] = {
    PORT_START,
    hi(0x01, IPT_BUTTON3), hi(0x02, IPT_JOYSTICK_LEFT | P2), hi(0x04, IPT_JOYSTICK_RIGHT | P2),
    hi(0x08, IPT_JOYSTICK_DOWN | P2), hi(0x10, IPT_JOYSTICK_UP | P2), hi(0x20, IPT_BUTTON1 | P2),
    hi(0x40, IPT_BUTTON2 | P2), UNKNOWN_HI(0x80),
    PORT_START,
    hi(0x01, IPT_BUTTON3 | P2), hi(0x02, IPT_JOYSTICK_LEFT), hi(0x04, IPT_JOYSTICKLEFT_RIGHT),
    hi(0x08, IPT_JOYSTICKLEFT_DOWN), hi(0x10, IPT_JOYSTICKLEFT_UP), hi(0x20, IPT_BUTTON1), hi(0x40, IPT_BUTTON2),
    UNKNOWN_HI(0x80),
    PORT_START,
    hi(0x01, IPT_COIN1), UNKNOWN_LO(0x06),
    label(0x78, 0x40, "Coinage"), choice(0x18, "4 Coins/1 Inning 32/9"), choice(0x10, "3 Coins/1 Inning 24/9"),
    choice(0x38, "4 Coins/2 Innings 16/9"), choice(0x08, "2 Coins/1 Inning 16/9"),
    choice(0x30, "3 Coins/2 Innings 12/9"), choice(0x28, "2 Coins/2 Innings 8/9"),
    choice(0x00, "1 Coin/1 Inning 8/9"), choice(0x58, "4 Coins/4 Innings 8/9"),
    choice(0x50, "3 Coins/4 Innings 6/9"), choice(0x48, "2 Coins/4 Innings 4/9"),
    choice(0x20, "1 Coin/2 Innings 4/9"), choice(0x40, "1 Coin/4 Innings 2/9"), choice(0x78, "4 Coins/9 Innings"),
    choice(0x70, "3 Coins/9 Innings"), choice(0x68, "2 Coins/9 Innings"), choice(0x60, "1 Coin/9 Innings"),
    SERVICE(0x80, 0x00, 0x80),
    LIST_END,
};

// Ports 0 and 1 of both racing games. The argument is the button used as a gear switch at 0x10,
// which stays set until the next press. The wheel fills the second port, starts in the middle at
// 0x7F and stays between 0x01 and 0xFE.
#define ZZZAP_PORTS_0_1(button)                                                                            \
    PORT_START, UNKNOWN_HI(0x03), hi(0x04, IPT_BUTTON1), hi(0x08, IPT_BUTTON2), hi(0x10, (button) | TOGGLE), \
        UNKNOWN_HI(0x20), lo(0x40, IPT_COIN1), lo(0x80, IPT_START1),                                      \
        PORT_START, bit(0xFF, 0x7F, IPT_PADDLE | REVERSE), analog_range(0x01, 0xFE, 100, 10)

// Passes button 3 for the toggled bit. The two racing games give different meanings to the same
// coinage values, so this third port cannot be shared.
const InputPortTemplate input_ports_280zzzap[] = {
    ZZZAP_PORTS_0_1(IPT_BUTTON3),
    PORT_START,
    label(0x03, 0x00, "Coinage"), choice(0x01, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x03, "2 Coins/3 Credits"), choice(0x02, "1 Coin/3 Credits"),
    label(0x0C, 0x00, "Time"), choice(0x0C, "60"), choice(0x00, "80"), choice(0x08, "99"), choice(0x04, "Test Mode"),
    label(0x30, 0x00, "Extended Time"), choice(0x00, "Score >= 2.5"), choice(0x10, "Score >= 2"),
    choice(0x20, "None"),
    label(0xC0, 0x00, "Language"), choice(0x00, "English"), choice(0x40, "German"), choice(0x80, "French"),
    choice(0xC0, "Spanish"),
    LIST_END,
};

// Here 0x02 means two coins for one credit, where 280zzzap uses 0x01 for that. The time defaults
// to the longest choice, 0x0C.
const InputPortTemplate input_ports_lagunar[] = {
    ZZZAP_PORTS_0_1(IPT_BUTTON4),
    PORT_START,
    label(0x03, 0x00, "Coinage"), choice(0x02, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x03, "2 Coins/3 Credits"), choice(0x01, "1 Coin/2 Credits"),
    label(0x0C, 0x0C, "Time"), choice(0x00, "45"), choice(0x04, "60"), choice(0x08, "75"), choice(0x0C, "90"),
    label(0x30, 0x00, "Extended Time"), choice(0x00, "350"), choice(0x10, "400"), choice(0x20, "450"),
    choice(0x30, "500"),
    label(0xC0, 0x00, "Test Modes"), choice(0x00, "Play Mode"), choice(0x40, "RAM/ROM"), choice(0x80, "Steering"),
    choice(0xC0, "No Extended Play"),
    LIST_END,
};

// Both players' sticks share port 0, one in each half. All eight switches of the third port are of
// unknown purpose and default to off, which is 0 here.
const InputPortTemplate input_ports_maze[] = {
    PORT_START,
    hi(0x01, IPT_JOYSTICK_LEFT), hi(0x02, IPT_JOYSTICK_RIGHT), hi(0x04, IPT_JOYSTICK_DOWN), hi(0x08, IPT_JOYSTICK_UP),
    hi(0x10, IPT_JOYSTICK_LEFT | P2), hi(0x20, IPT_JOYSTICK_RIGHT | P2), hi(0x40, IPT_JOYSTICK_DOWN | P2),
    hi(0x80, IPT_JOYSTICK_UP | P2),
    PORT_START,
    hi(0x01, IPT_START1), hi(0x02, IPT_START2), UNKNOWN_HI(0x04), hi(0x08, IPT_COIN1), UNKNOWN_HI(0x70),
    SERVICE(0x80, 0x00, 0x80),
    PORT_START,
    DIP_UNKNOWN(0x01, 0x00, 0x01, 0x00), DIP_UNKNOWN(0x02, 0x00, 0x02, 0x00), DIP_UNKNOWN(0x04, 0x00, 0x04, 0x00),
    DIP_UNKNOWN(0x08, 0x00, 0x08, 0x00), DIP_UNKNOWN(0x10, 0x00, 0x10, 0x00), DIP_UNKNOWN(0x20, 0x00, 0x20, 0x00),
    DIP_UNKNOWN(0x40, 0x00, 0x40, 0x00), DIP_UNKNOWN(0x80, 0x00, 0x80, 0x00),
    LIST_END,
};

// Same layout as gunfight, but sticks, buttons, starts and coin are active low; an idle stick port
// reads 0x8F before the gun position is added. The paddles come last, as the decoders expect them
// at ports 3 and 4.
const InputPortTemplate input_ports_boothill[] = {
    PORT_START,
    lo(0x01, IPT_JOYSTICK_UP | P2), lo(0x02, IPT_JOYSTICK_DOWN | P2), lo(0x04, IPT_JOYSTICK_LEFT | P2),
    lo(0x08, IPT_JOYSTICK_RIGHT | P2), lo(0x80, IPT_BUTTON1 | P2),
    PORT_START,
    lo(0x01, IPT_JOYSTICK_UP), lo(0x02, IPT_JOYSTICK_DOWN), lo(0x04, IPT_JOYSTICK_LEFT),
    lo(0x08, IPT_JOYSTICK_RIGHT), lo(0x80, IPT_BUTTON1),
    PORT_START,
    label(0x03, 0x00, "Coinage"), choice(0x02, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x01, "1 Coin/2 Credits"),
    label(0x0C, 0x00, "Time"), choice(0x00, "64"), choice(0x04, "74"), choice(0x08, "84"), choice(0x0C, "94"),
    SERVICE(0x10, 0x00, 0x10),
    lo(0x20, IPT_START1), lo(0x40, IPT_COIN1), lo(0x80, IPT_START2),
    GUN_PADDLES,
    LIST_END,
};

// Four sticks in two ports, four bits for each player. For the two unknown switches off is the
// high level, and they default to 0, which is on.
const InputPortTemplate input_ports_checkmat[] = {
    PORT_START,
    hi(0x01, IPT_JOYSTICK_UP), hi(0x02, IPT_JOYSTICK_DOWN), hi(0x04, IPT_JOYSTICK_LEFT), hi(0x08, IPT_JOYSTICK_RIGHT),
    hi(0x10, IPT_JOYSTICK_UP | P2), hi(0x20, IPT_JOYSTICK_DOWN | P2), hi(0x40, IPT_JOYSTICK_LEFT | P2),
    hi(0x80, IPT_JOYSTICK_RIGHT | P2),
    PORT_START,
    hi(0x01, IPT_JOYSTICK_UP | P3), hi(0x02, IPT_JOYSTICK_DOWN | P3), hi(0x04, IPT_JOYSTICK_LEFT | P3),
    hi(0x08, IPT_JOYSTICK_RIGHT | P3), hi(0x10, IPT_JOYSTICK_UP | P4), hi(0x20, IPT_JOYSTICK_DOWN | P4),
    hi(0x40, IPT_JOYSTICK_LEFT | P4), hi(0x80, IPT_JOYSTICK_RIGHT | P4),
    PORT_START,
    label(0x01, 0x00, "Coinage"), choice(0x00, "1 Coin/1 or 2 Playera"), choice(0x01, "1 Coin/1 to 4 Players"),
    DIP_UNKNOWN(0x02, 0x02, 0x00, 0x00),
    label(0x0C, 0x00, "Rounds"), choice(0x00, "2"), choice(0x04, "3"), choice(0x08, "4"), choice(0x0C, "5"),
    DIP_UNKNOWN(0x10, 0x10, 0x00, 0x00),
    label(0x60, 0x00, "Language?"), choice(0x00, "English?"), choice(0x20, "German?"), choice(0x40, "French?"),
    choice(0x60, "Spanish?"),
    SERVICE(0x80, 0x00, 0x80),
    PORT_START,
    hi(0x01, IPT_START1), hi(0x02, IPT_START2), hi(0x04, IPT_START3), hi(0x08, IPT_START4), hi(0x70, IPT_UNUSED),
    hi(0x80, IPT_COIN1),
    LIST_END,
};

// The first port holds switches, coin and trigger and is read at CPU port 2. The two stick ports
// after it are never read together: controller_select decides which one appears at CPU port 1.
// Both start at 0x45 and stay within 0x0F-0x7F.
const InputPortTemplate input_ports_desertgu[] = {
    PORT_START,
    label(0x03, 0x00, "Time"), choice(0x00, "40"), choice(0x01, "50"), choice(0x02, "60"), choice(0x03, "70"),
    label(0x0C, 0x00, "Language"), choice(0x00, "English"), choice(0x04, "German"), choice(0x08, "French"),
    choice(0x0C, "Norwegian?"),
    label(0x30, 0x00, "Extended Play"), choice(0x00, "5000"), choice(0x10, "7000"), choice(0x20, "9000"),
    choice(0x30, "Test Mode"),
    lo(0x40, IPT_COIN1), lo(0x80, IPT_BUTTON1),
    PORT_START, bit(0x7F, 0x45, IPT_AD_STICK_X), analog_range(0x0F, 0x7F, 70, 10),
    PORT_START, bit(0x7F, 0x45, IPT_AD_STICK_Y), analog_range(0x0F, 0x7F, 70, 10),
    LIST_END,
};

// Double Play and Extra Innings.
const InputPortTemplate input_ports_einnings[] = {
    PORT_START,
    lo(0x01, IPT_BUTTON1), lo(0x02, IPT_JOYSTICKLEFT_LEFT), lo(0x04, IPT_JOYSTICKLEFT_RIGHT),
    lo(0x08, IPT_JOYSTICKRIGHT_LEFT), lo(0x10, IPT_JOYSTICKRIGHT_RIGHT), lo(0x20, IPT_JOYSTICKRIGHT_DOWN),
    lo(0x40, IPT_JOYSTICKRIGHT_UP), lo(0x80, IPT_START1),
    PORT_START,
    lo(0x01, IPT_BUTTON2), lo(0x02, IPT_JOYSTICKLEFT_LEFT), lo(0x04, IPT_JOYSTICKLEFT_RIGHT),
    lo(0x08, IPT_JOYSTICKRIGHT_LEFT), lo(0x10, IPT_JOYSTICKRIGHT_RIGHT), lo(0x20, IPT_JOYSTICKRIGHT_DOWN),
    lo(0x40, IPT_JOYSTICKRIGHT_UP), lo(0x80, IPT_START2),
    PORT_START,
    label(0x07, 0x00, "Coinage"), choice(0x02, "2C/1 In (1 or 2 Players)"),
    choice(0x03, "2C/1 In 4C/3 In (1 or 2 Pls)"), choice(0x00, "1 Coin/1 Inning (1 or 2 Pls)"),
    choice(0x01, "1C/1 In 2C/3 In (1 or 2 Pls)"), choice(0x04, "1C/1Pl 2C/2Pl 4C/3Inn"),
    choice(0x05, "2C/1Pl 4C/2Pl 8C/3Inn"),
    UNKNOWN_LO(0x30),
    SERVICE(0x40, 0x40, 0x00),
    lo(0x80, IPT_COIN1),
    LIST_END,
};

// All controls are active low, so the first two ports idle at 0xFF. The second player's stick is
// in port 1, but button 2 for port 0 is not marked as player 2.
const InputPortTemplate input_ports_gmissile[] = {
    PORT_START,
    UNKNOWN_LO(0x03), lo(0x04, IPT_JOYSTICK_LEFT), lo(0x08, IPT_JOYSTICK_RIGHT), UNKNOWN_LO(0x30),
    lo(0x40, IPT_START2), lo(0x80, IPT_BUTTON2),
    PORT_START,
    UNKNOWN_LO(0x01), lo(0x02, IPT_COIN1), lo(0x04, IPT_JOYSTICK_LEFT | P2), lo(0x08, IPT_JOYSTICK_RIGHT | P2),
    UNKNOWN_LO(0x30), lo(0x40, IPT_START1), lo(0x80, IPT_BUTTON1),
    PORT_START,
    label(0x03, 0x03, "Coinage"), choice(0x01, "2 Coins/1 Credit"), choice(0x03, "1 Coin/1 Credit"),
    choice(0x00, "2 Coins/3 Credits"), choice(0x02, "1 Coin/2 Credits"),
    label(0x0C, 0x0C, "Time"), choice(0x00, "60"), choice(0x08, "70"), choice(0x04, "80"), choice(0x0C, "90"),
    label(0x30, 0x00, "Extra Play"), choice(0x00, "500"), choice(0x20, "700"), choice(0x10, "1000"),
    choice(0x30, "None"),
    UNKNOWN_LO(0x40),
    SERVICE(0x80, 0x80, 0x00),
    LIST_END,
};

// The left stick moves in port 0 and the right stick in port 1, up and down only. Unused bits are
// listed as active low so that both ports idle at 0xFF.
const InputPortTemplate input_ports_m4[] = {
    PORT_START,
    lo(0x01, IPT_UNUSED), lo(0x02, IPT_JOYSTICKLEFT_UP), lo(0x04, IPT_UNUSED), lo(0x08, IPT_JOYSTICKLEFT_DOWN),
    lo(0x10, IPT_BUTTON1), lo(0x20, IPT_BUTTON2), lo(0xC0, IPT_UNUSED),
    PORT_START,
    lo(0x01, IPT_COIN1), lo(0x02, IPT_JOYSTICKRIGHT_UP | P2), lo(0x04, IPT_START1),
    lo(0x08, IPT_JOYSTICKRIGHT_DOWN | P2), lo(0x10, IPT_BUTTON3), lo(0x20, IPT_BUTTON4), lo(0x40, IPT_START2),
    lo(0x80, IPT_UNUSED),
    PORT_START,
    label(0x03, 0x00, "Coinage"), choice(0x02, "2 Coins/1 Credit"), choice(0x03, "2 Coins/2 Credits"),
    choice(0x00, "1 Coin/1 Credit"), choice(0x01, "1 Coin/2 Credits"),
    label(0x0C, 0x0C, "Time"), choice(0x00, "60"), choice(0x04, "70"), choice(0x08, "80"), choice(0x0C, "90"),
    SERVICE(0x10, 0x10, 0x00),
    UNKNOWN_LO(0xE0),
    LIST_END,
};

// The paddle takes the whole first port, from 0x01 to 0xFE with 0x7F as its start. The third port
// is switches only, all 0 by default.
const InputPortTemplate input_ports_clowns[] = {
    PORT_START, bit(0xFF, 0x7F, IPT_PADDLE), analog_range(0x01, 0xFE, 100, 10),
    PORT_START,
    UNKNOWN_LO(0x0F), lo(0x10, IPT_START2), lo(0x20, IPT_START1), lo(0x40, IPT_COIN1), UNKNOWN_LO(0x80),
    PORT_START,
    label(0x03, 0x00, "Coinage"), choice(0x03, "2 Coins/1 Credit"), choice(0x02, "2 Coins/2 Credits"),
    choice(0x00, "1 Coin/1 Credit"), choice(0x01, "1 Coin/2 Credits"),
    DIP_UNKNOWN(0x04, 0x00, 0x04, 0x00), DIP_UNKNOWN(0x08, 0x00, 0x08, 0x00),
    label(0x10, 0x00, "Balloon Resets"), choice(0x00, "Each row"), choice(0x10, "All rows"),
    label(0x20, 0x00, "Bonus Life"), choice(0x00, "3000"), choice(0x20, "4000"),
    label(0x40, 0x00, "Lives"), choice(0x00, "3"), choice(0x40, "4"),
    SERVICE(0x80, 0x00, 0x80),
    LIST_END,
};

// Read at CPU ports 2, 4, 5 and 6 in this order, so the trackball's vertical axis comes before the
// horizontal one. The switch port idles at 0x04 + 0x10 + 0x80 = 0x94.
const InputPortTemplate input_ports_shuffle[] = {
    PORT_START,
    label(0x03, 0x00, "Language"), choice(0x00, "English"), choice(0x01, "French"), choice(0x02, "German"),
    label(0x0C, 0x04, "Points to Win"), choice(0x00, "25"), choice(0x04, "35"), choice(0x08, "40"),
    choice(0x0C, "50"),
    label(0x30, 0x10, "Coinage"), choice(0x30, "2 Coins/1 Player  4 Coins/2 Players"),
    choice(0x20, "2 Coins/1 or 2 Players"), choice(0x10, "1 Coin/1 Player  2 Coins/2 Players"),
    choice(0x00, "1 Coin/1 or 2 Players"),
    DIP_UNKNOWN(0x40, 0x00, 0x40, 0x00),
    SERVICE(0x80, 0x80, 0x00),
    PORT_START,
    lo(0x01, IPT_COIN1), lo(0x02, IPT_START1), lo(0x04, IPT_START2), lo(0x08, IPT_BUTTON2, "Game Select"),
    lo(0xF0, IPT_UNUSED),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_Y), analog_range(0x00, 0x00, 10, 10),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_X | REVERSE), analog_range(0x00, 0x00, 10, 10),
    LIST_END,
};

// Runs on machine_clowns, so the three ports are read at CPU ports 0 to 2. Two switch fields carry
// the same title: the bit at 0x10 sets the number of extra cans, the field at 0xC0 the points
// needed for them.
const InputPortTemplate input_ports_dogpatch[] = {
    PORT_START,
    lo(0x01, IPT_COIN1), lo(0x02, IPT_START1), lo(0x04, IPT_START2),
    bit(0x38, 0x1F, IPT_AD_STICK_X | P2), analog_range(0x05, 0x48, 25, 10),
    lo(0x40, IPT_COIN2), lo(0x80, IPT_BUTTON2),
    PORT_START,
    bit(0x3F, 0x1F, IPT_AD_STICK_X), analog_range(0x01, 0x3E, 25, 10),
    lo(0x40, IPT_BUTTON2), lo(0x80, IPT_BUTTON1),
    PORT_START,
    label(0x03, 0x00, "# Cans"), choice(0x03, "10"), choice(0x02, "15"), choice(0x01, "20"), choice(0x00, "25"),
    label(0x0C, 0x00, "Coinage"), choice(0x08, "2 Coins/1 Credit"), choice(0x0C, "2 Coins/2 Credits"),
    choice(0x00, "1 Coin/1 Credit"), choice(0x04, "1 Coin/2 Credits"),
    label(0x10, 0x00, "Extended Play"), choice(0x10, "3 extra cans"), choice(0x00, "5 extra cans"),
    SERVICE(0x20, 0x20, 0x00),
    label(0xC0, 0x00, "Extended Play"), choice(0xC0, "150 Pts"), choice(0x80, "175 Pts"), choice(0x40, "225 Pts"),
    choice(0x00, "275 Pts"),
    LIST_END,
};

// Each stick takes six bits, the part spcenctr_decode converts, and the top two bits hold
// active-low controls. With everything idle a port is 0xDF, and the program reads 0xEF.
const InputPortTemplate input_ports_spcenctr[] = {
    PORT_START,
    bit(0x3F, 0x1F, IPT_AD_STICK_X | REVERSE), analog_range(0x00, 0x3F, 25, 10),
    lo(0x40, IPT_BUTTON1), lo(0x80, IPT_COIN1),
    PORT_START,
    bit(0x3F, 0x1F, IPT_AD_STICK_Y), analog_range(0x00, 0x3F, 25, 10),
    lo(0x40, IPT_UNUSED), lo(0x80, IPT_COIN2),
    PORT_START,
    label(0x03, 0x00, "Bonus Life"), choice(0x00, "2000 4000 8000"), choice(0x01, "3000 6000 12000"),
    choice(0x02, "4000 8000 16000"), choice(0x03, "5000 10000 20000"),
    label(0x0C, 0x00, "Coinage"), choice(0x04, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x0C, "2 Coins/3 Credits"), choice(0x08, "1 Coin/3 Credits"),
    label(0x30, 0x00, "Bonus/Test Mode"), choice(0x00, "Bonus On"), choice(0x30, "Bonus Off"),
    choice(0x20, "Cross Hatch"), choice(0x10, "Test Mode"),
    label(0xC0, 0x00, "Time"), choice(0x00, "45"), choice(0x40, "60"), choice(0x80, "75"), choice(0xC0, "90"),
    LIST_END,
};

// Port 0 carries nothing for this game but must be present, because the order alone gives each
// port its number.
const InputPortTemplate input_ports_phantom2[] = {
    PORT_START, UNKNOWN_HI(0xFF),
    PORT_START,
    lo(0x01, IPT_JOYSTICK_UP), lo(0x02, IPT_JOYSTICK_DOWN), lo(0x04, IPT_JOYSTICK_LEFT), lo(0x08, IPT_JOYSTICK_RIGHT),
    lo(0x10, IPT_BUTTON1), lo(0x20, IPT_COIN1),
    PORT_START,
    label(0x01, 0x00, "Coinage"), choice(0x01, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    label(0x06, 0x06, "Time"), choice(0x00, "45sec 20sec 20"), choice(0x02, "60sec 25sec 25"),
    choice(0x04, "75sec 30sec 30"), choice(0x06, "90sec 35sec 35"),
    SERVICE(0x20, 0x20, 0x00),
    LIST_END,
};

// Similar to shuffle, but coin and buttons are active high, and it is the vertical trackball axis
// that is reversed here rather than the horizontal one.
const InputPortTemplate input_ports_bowler[] = {
    PORT_START,
    label(0x03, 0x00, "Language"), choice(0x00, "English"), choice(0x01, "French"), choice(0x02, "German"),
    DIP_UNKNOWN(0x04, 0x04, 0x00, 0x00), DIP_UNKNOWN(0x08, 0x08, 0x00, 0x00),
    label(0x10, 0x00, "Coinage"), choice(0x10, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    DIP_UNKNOWN(0x20, 0x20, 0x00, 0x00),
    UNKNOWN_HI(0x40),
    SERVICE(0x80, 0x00, 0x80),
    PORT_START,
    hi(0x01, IPT_COIN1), hi(0x02, IPT_BUTTON1), hi(0x04, IPT_START1), hi(0x08, IPT_BUTTON2), hi(0xF0, IPT_UNUSED),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_Y | REVERSE), analog_range(0x00, 0x00, 10, 10),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_X), analog_range(0x00, 0x00, 10, 10),
    LIST_END,
};

// Space Invaders, sicv, sisv, sisv2, invaderl.
const InputPortTemplate input_ports_invaders[] = {
    PORT0_UNKNOWN,
    INVADERS_PORT1,
    PORT_START,
    LIVES_3456, hi(0x04, IPT_TILT),
    label(0x08, 0x00, "Bonus Life"), choice(0x08, "1000"), choice(0x00, "1500"),
    P2_CONTROLS, COIN_INFO,
    CABINET_PORT3,
    LIST_END,
};

// Buttons, coin and switches come first although the CPU reads them at port 2; the paddle is
// second and read at port 1. See the crossed entries in readport_blueshrk.
const InputPortTemplate input_ports_blueshrk[] = {
    PORT_START,
    lo(0x01, IPT_BUTTON1), lo(0x02, IPT_COIN1), UNKNOWN_LO(0x04), lo(0x08, IPT_TILT), UNKNOWN_LO(0x10),
    label(0x60, 0x20, "Replay"), choice(0x20, "14000"), choice(0x40, "18000"), choice(0x60, "22000"),
    choice(0x00, "None"),
    SERVICE(0x80, 0x80, 0x00),
    PORT_START, bit(0x7F, 0x45, IPT_PADDLE), analog_range(0x0F, 0x7F, 100, 10),
    LIST_END,
};

// The unknown bits of port 0 have mixed idle levels, giving 0x01 + 0x04 + 0xF0 = 0xF5. Port 1 is
// written out because right and left are at 0x20 and 0x40, the reverse of INVADERS_PORT1.
const InputPortTemplate input_ports_invad2ct[] = {
    PORT_START,
    SERVICE(0x01, 0x01, 0x00), UNKNOWN_HI(0x02), UNKNOWN_LO(0x04), UNKNOWN_HI(0x08), UNKNOWN_LO(0xF0),
    PORT_START,
    lo(0x01, IPT_COIN1), hi(0x02, IPT_START2), hi(0x04, IPT_START1), UNKNOWN_HI(0x08), hi(0x10, IPT_BUTTON1),
    hi(0x20, IPT_JOYSTICK_RIGHT), hi(0x40, IPT_JOYSTICK_LEFT), UNKNOWN_LO(0x80),
    PORT_START,
    label(0x03, 0x00, "Coinage"), choice(0x02, "2 Coins/1 Credit"), choice(0x03, "2 Coins/2 Credits"),
    choice(0x00, "1 Coin/1 Credit"), choice(0x01, "1 Coin/2 Credits"),
    UNKNOWN_LO(0x04),
    DIP_UNKNOWN(0x08, 0x08, 0x00, 0x08),
    P2_CONTROLS,
    label(0x80, 0x80, "Bonus Life"), choice(0x80, "1500"), choice(0x00, "2000"),
    PORT_START, UNKNOWN_HI(0xFF),
    LIST_END,
};

// invdpt2m, invadpt2, spcewars.
const InputPortTemplate input_ports_invadpt2[] = {
    PORT0_UNKNOWN,
    INVADERS_PORT1,
    PORT_START,
    label(0x01, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"),
    DIP_UNKNOWN(0x02, 0x00, 0x02, 0x00),
    hi(0x04, IPT_TILT),
    label(0x08, 0x00, "Preset Mode"), choice(0x00, "Off"), choice(0x08, "On"),
    P2_CONTROLS, COIN_INFO,
    CABINET_PORT3,
    LIST_END,
};

// earthinv, alieninv.
const InputPortTemplate input_ports_earthinv[] = {
    PORT0_UNKNOWN,
    INVADERS_PORT1,
    PORT_START,
    label(0x01, 0x01, "Lives"), choice(0x00, "2"), choice(0x01, "3"),
    label(0x02, 0x02, "Pence Coinage"), choice(0x02, "Off"), choice(0x00, "On"),
    hi(0x04, IPT_COIN2),
    DIP_UNKNOWN(0x08, 0x00, 0x08, 0x08),
    P2_CONTROLS,
    label(0x80, 0x80, "Coinage"), choice(0x00, "2C/1C 50p/3C (+ Bonus Life)"), choice(0x80, "1C/1C 50p/5C"),
    CABINET_PORT3,
    LIST_END,
};

// Uses the active-high port 1, so the coin bit rests at 0. Bits 4 to 6 of the third port are
// switches here, not a second player's controls.
const InputPortTemplate input_ports_spaceatt[] = {
    PORT0_UNKNOWN,
    INVADERS_PORT1_HIGH,
    PORT_START,
    LIVES_3456, hi(0x04, IPT_TILT),
    label(0x08, 0x00, "Bonus Life"), choice(0x08, "1000"), choice(0x00, "1500"),
    DIP_UNKNOWN(0x10, 0x10, 0x00, 0x00), DIP_UNKNOWN(0x20, 0x20, 0x00, 0x00), DIP_UNKNOWN(0x40, 0x40, 0x00, 0x00),
    label(0x80, 0x00, "Coinage"), choice(0x80, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    PORT_START, UNKNOWN_HI(0xFF),
    LIST_END,
};

// Like the invaders list, with a switch at 0x04 in place of the tilt input.
const InputPortTemplate input_ports_sinvemag[] = {
    PORT0_UNKNOWN,
    INVADERS_PORT1,
    PORT_START,
    LIVES_3456,
    DIP_UNKNOWN(0x04, 0x04, 0x00, 0x00),
    label(0x08, 0x00, "Bonus Life"), choice(0x08, "1000"), choice(0x00, "1500"),
    P2_CONTROLS, COIN_INFO,
    CABINET_PORT3,
    LIST_END,
};

// Like the invaders list, except that port 0 has a purpose: its lowest bit is the service switch,
// 1 when off.
const InputPortTemplate input_ports_sitv[] = {
    PORT_START,
    SERVICE(0x01, 0x01, 0x00), UNKNOWN_HI(0xFE),
    INVADERS_PORT1,
    PORT_START,
    LIVES_3456, hi(0x04, IPT_TILT),
    label(0x08, 0x00, "Bonus Life"), choice(0x08, "1000"), choice(0x00, "1500"),
    P2_CONTROLS, COIN_INFO,
    CABINET_PORT3,
    LIST_END,
};

// The switch at 0x08 turns on a preset mode where the related lists choose the bonus life.
const InputPortTemplate input_ports_spceking[] = {
    PORT0_UNKNOWN,
    INVADERS_PORT1,
    PORT_START,
    LIVES_3456,
    DIP_UNKNOWN(0x04, 0x04, 0x00, 0x00),
    label(0x08, 0x00, "Preset Mode"), choice(0x00, "Off"), choice(0x08, "On"),
    P2_CONTROLS, COIN_INFO,
    CABINET_PORT3,
    LIST_END,
};

// Lives take one bit only, and 0x02 is a plain unknown input instead of the field's upper half.
const InputPortTemplate input_ports_spacewr3[] = {
    PORT0_UNKNOWN,
    INVADERS_PORT1,
    PORT_START,
    label(0x01, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"),
    UNKNOWN_HI(0x02),
    DIP_UNKNOWN(0x04, 0x04, 0x00, 0x00),
    label(0x08, 0x00, "Bonus Life"), choice(0x08, "1000"), choice(0x00, "1500"),
    P2_CONTROLS, COIN_INFO,
    CABINET_PORT3,
    LIST_END,
};

// Port 1 cannot use the shared macro, because its top bit is the difficulty switch. That switch
// defaults to 0, which is hard.
const InputPortTemplate input_ports_jspecter[] = {
    PORT0_UNKNOWN,
    PORT_START,
    lo(0x01, IPT_COIN1), hi(0x02, IPT_START2), hi(0x04, IPT_START1), UNKNOWN_HI(0x08), hi(0x10, IPT_BUTTON1),
    hi(0x20, IPT_JOYSTICK_LEFT), hi(0x40, IPT_JOYSTICK_RIGHT),
    label(0x80, 0x00, "Difficulty"), choice(0x80, "Easy"), choice(0x00, "Hard"),
    PORT_START,
    LIVES_3456,
    DIP_UNKNOWN(0x04, 0x04, 0x00, 0x00),
    label(0x08, 0x00, "Bonus Life"), choice(0x08, "1000"), choice(0x00, "1500"),
    P2_CONTROLS, COIN_INFO,
    CABINET_PORT3,
    LIST_END,
};

// Lives are the field's value plus 2 here, not plus 3, so the default of three lives is 0x01. The
// top bit sets the coinage.
const InputPortTemplate input_ports_cosmicmo[] = {
    PORT0_UNKNOWN,
    INVADERS_PORT1,
    PORT_START,
    label(0x03, 0x01, "Lives"), choice(0x00, "2"), choice(0x01, "3"), choice(0x02, "4"), choice(0x03, "5"),
    DIP_UNKNOWN(0x04, 0x04, 0x00, 0x00), DIP_UNKNOWN(0x08, 0x08, 0x00, 0x00),
    P2_CONTROLS,
    label(0x80, 0x00, "Coinage"), choice(0x00, "1 Coin/1 Credit"), choice(0x80, "1 Coin/2 Credits"),
    CABINET_PORT3,
    LIST_END,
};

// invrvnge, invrvnga, desterth.
const InputPortTemplate input_ports_invrvnge[] = {
    PORT0_UNKNOWN,
    INVADERS_PORT1,
    PORT_START,
    LIVES_3456, hi(0x04, IPT_TILT),
    DIP_UNKNOWN(0x08, 0x08, 0x00, 0x00),
    P2_CONTROLS,
    label(0x80, 0x00, "Coinage"), choice(0x80, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    CABINET_PORT3,
    LIST_END,
};

// spclaser, laser, spcewarl.
const InputPortTemplate input_ports_spclaser[] = {
    PORT0_UNKNOWN,
    INVADERS_PORT1_HIGH,
    PORT_START,
    label(0x01, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"),
    DIP_UNKNOWN(0x02, 0x00, 0x02, 0x00), DIP_UNKNOWN(0x04, 0x04, 0x00, 0x00),
    label(0x08, 0x00, "Preset Mode"), choice(0x00, "Off"), choice(0x08, "On"),
    P2_CONTROLS,
    DIP_UNKNOWN(0x80, 0x80, 0x00, 0x00),
    PORT_START, UNKNOWN_HI(0xFF),
    LIST_END,
};

// galxwars, starw.
const InputPortTemplate input_ports_galxwars[] = {
    PORT0_UNKNOWN,
    INVADERS_PORT1,
    PORT_START,
    label(0x03, 0x01, "Lives"), choice(0x00, "2"), choice(0x01, "3"), choice(0x02, "4"), choice(0x03, "5"),
    DIP_UNKNOWN(0x04, 0x04, 0x00, 0x00),
    label(0x08, 0x00, "Bonus Life"), choice(0x00, "3000"), choice(0x08, "5000"),
    P2_CONTROLS,
    label(0x80, 0x00, "Coinage"), choice(0x80, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    CABINET_PORT3,
    LIST_END,
};

// lrescue, grescue, yosakdon.
const InputPortTemplate input_ports_lrescue[] = {
    PORT0_UNKNOWN,
    INVADERS_PORT1,
    PORT_START,
    LIVES_3456, hi(0x04, IPT_TILT),
    DIP_UNKNOWN(0x08, 0x08, 0x00, 0x00),
    P2_CONTROLS,
    DIP_UNKNOWN(0x80, 0x80, 0x00, 0x00),
    CABINET_PORT3,
    LIST_END,
};

// Port 0 holds a second pair of direction inputs for player 2, active low among active-high bits,
// so it idles at 0x06. The usual player 2 controls are in the third port as well.
const InputPortTemplate input_ports_rollingc[] = {
    PORT_START,
    UNKNOWN_HI(0x01), lo(0x02, IPT_JOYSTICK_RIGHT | P2), lo(0x04, IPT_JOYSTICK_LEFT | P2), UNKNOWN_HI(0xF8),
    INVADERS_PORT1_HIGH,
    PORT_START,
    LIVES_3456, hi(0x04, IPT_TILT),
    DIP_UNKNOWN(0x08, 0x08, 0x00, 0x00),
    P2_CONTROLS, COIN_INFO,
    CABINET_PORT3,
    LIST_END,
};

// Four directions need more room, so port 1 is laid out anew: the coin moves to 0x80 and is active
// high.
const InputPortTemplate input_ports_schaser[] = {
    PORT0_UNKNOWN,
    PORT_START,
    hi(0x01, IPT_JOYSTICK_UP), hi(0x02, IPT_JOYSTICK_LEFT), hi(0x04, IPT_JOYSTICK_DOWN),
    hi(0x08, IPT_JOYSTICK_RIGHT), hi(0x10, IPT_BUTTON1), hi(0x20, IPT_START2), hi(0x40, IPT_START1),
    hi(0x80, IPT_COIN1),
    PORT_START,
    LIVES_3456,
    DIP_UNKNOWN(0x04, 0x00, 0x04, 0x00),
    label(0x08, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x08, "Hard"),
    DIP_UNKNOWN(0x10, 0x00, 0x10, 0x00),
    UNKNOWN_HI(0x20),
    DIP_UNKNOWN(0x40, 0x00, 0x40, 0x00), DIP_UNKNOWN(0x80, 0x00, 0x80, 0x00),
    LIST_END,
};

// Both players have four-way sticks in the upper halves of ports 0 and 1. Button 1 is in port 1
// and button 2 in port 0, and the cabinet switch is part of the third port, so no fourth port
// follows.
const InputPortTemplate input_ports_lupin3[] = {
    PORT_START,
    hi(0x03, IPT_UNUSED), hi(0x04, IPT_TILT), hi(0x08, IPT_BUTTON2), hi(0x10, IPT_JOYSTICKLEFT_RIGHT),
    hi(0x20, IPT_JOYSTICKLEFT_DOWN), hi(0x40, IPT_JOYSTICKLEFT_LEFT), hi(0x80, IPT_JOYSTICKLEFT_UP),
    PORT_START,
    hi(0x01, IPT_COIN1), hi(0x02, IPT_START2), hi(0x04, IPT_START1), hi(0x08, IPT_BUTTON1),
    hi(0x10, IPT_JOYSTICKRIGHT_RIGHT | P2), hi(0x20, IPT_JOYSTICKRIGHT_DOWN | P2),
    hi(0x40, IPT_JOYSTICKRIGHT_LEFT | P2), hi(0x80, IPT_JOYSTICKRIGHT_UP | P2),
    PORT_START,
    LIVES_3456,
    label(0x04, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x04, "Cocktail"),
    label(0x08, 0x00, "Check"), choice(0x00, "8"), choice(0x08, "2"),
    label(0x10, 0x00, "Language"), choice(0x00, "English"), choice(0x10, "Japan"),
    hi(0x60, IPT_UNUSED),
    label(0x80, 0x00, "Invulnerability"), choice(0x00, "Off"), choice(0x80, "On"),
    LIST_END,
};

// polaris, polarisa.
const InputPortTemplate input_ports_polaris[] = {
    PORT0_UNKNOWN,
    PORT_START,
    lo(0x01, IPT_COIN1), hi(0x02, IPT_START2), hi(0x04, IPT_START1), hi(0x08, IPT_BUTTON1),
    hi(0x10, IPT_JOYSTICK_RIGHT), hi(0x20, IPT_JOYSTICK_DOWN), hi(0x40, IPT_JOYSTICK_LEFT),
    hi(0x80, IPT_JOYSTICK_UP),
    PORT_START,
    LIVES_3456,
    DIP_UNKNOWN(0x04, 0x04, 0x00, 0x00),
    label(0x08, 0x00, "Bonus Life"), choice(0x08, "1000"), choice(0x00, "1500"),
    hi(0x10, IPT_BUTTON1), hi(0x20, IPT_JOYSTICK_LEFT), hi(0x40, IPT_JOYSTICK_RIGHT),
    label(0x80, 0x00, "Preset Mode"), choice(0x00, "Off"), choice(0x80, "On"),
    LIST_END,
};

// ozmawars, solfight.
const InputPortTemplate input_ports_ozmawars[] = {
    PORT0_UNKNOWN,
    INVADERS_PORT1_HIGH,
    PORT_START,
    label(0x03, 0x00, "Energy"), choice(0x00, "15000"), choice(0x01, "20000"), choice(0x02, "25000"),
    choice(0x03, "35000"),
    DIP_UNKNOWN(0x04, 0x04, 0x00, 0x00),
    label(0x08, 0x00, "Preset Mode?"), choice(0x00, "Off"), choice(0x08, "On"),
    P2_CONTROLS,
    label(0x80, 0x00, "Coinage"), choice(0x00, "1 Coin/1 Credit"), choice(0x80, "1 Coin/2 Credits"),
    CABINET_PORT3,
    LIST_END,
};

// The coin is active high while the unknown top bit is active low, a mix neither port 1 macro
// offers. Idle, the port reads 0x80.
const InputPortTemplate input_ports_spaceph[] = {
    PORT0_UNKNOWN,
    PORT_START,
    hi(0x01, IPT_COIN1), hi(0x02, IPT_START2), hi(0x04, IPT_START1), UNKNOWN_HI(0x08), hi(0x10, IPT_BUTTON1),
    hi(0x20, IPT_JOYSTICK_LEFT), hi(0x40, IPT_JOYSTICK_RIGHT), UNKNOWN_LO(0x80),
    PORT_START,
    label(0x03, 0x00, "Fuel"), choice(0x03, "35000"), choice(0x02, "25000"), choice(0x01, "20000"),
    choice(0x00, "15000"),
    DIP_UNKNOWN(0x04, 0x04, 0x00, 0x00),
    label(0x08, 0x00, "Bonus Fuel"), choice(0x08, "10000"), choice(0x00, "15000"),
    UNKNOWN_HI(0x70),
    label(0x80, 0x00, "Coinage"), choice(0x00, "1 Coin/1 Credit"), choice(0x80, "1 Coin/2 Credits"),
    LIST_END,
};

// Only the number of lives can be set, besides the cabinet type; the other bits of the third port
// are inputs.
const InputPortTemplate input_ports_ballbomb[] = {
    PORT0_UNKNOWN,
    INVADERS_PORT1_HIGH,
    PORT_START,
    LIVES_3456, hi(0x04, IPT_TILT), UNKNOWN_HI(0x08),
    P2_CONTROLS,
    UNKNOWN_HI(0x80),
    CABINET_PORT3,
    LIST_END,
};

// One player's two sticks fill a port, left stick in the low half and right stick in the high
// half, both in the order right, left, up, down.
#define BANDIDO_STICKS(player)                                                                           \
    PORT_START, hi(0x01, IPT_JOYSTICKLEFT_RIGHT | (player)), hi(0x02, IPT_JOYSTICKLEFT_LEFT | (player)),  \
        hi(0x04, IPT_JOYSTICKLEFT_UP | (player)), hi(0x08, IPT_JOYSTICKLEFT_DOWN | (player)),             \
        hi(0x10, IPT_JOYSTICKRIGHT_RIGHT | (player)), hi(0x20, IPT_JOYSTICKRIGHT_LEFT | (player)),        \
        hi(0x40, IPT_JOYSTICKRIGHT_UP | (player)), hi(0x80, IPT_JOYSTICKRIGHT_DOWN | (player))

// The four ports are read at CPU ports 0, 1, 2 and 4. The cabinet switch is reversed compared with
// CABINET_PORT3: 0x80 means upright here, so the last port idles at 0x80.
const InputPortTemplate input_ports_bandido[] = {
    BANDIDO_STICKS(0),
    BANDIDO_STICKS(P2),
    PORT_START,
    hi(0x01, IPT_BUTTON1), hi(0x02, IPT_BUTTON1 | P2), hi(0x04, IPT_START1), hi(0x08, IPT_START2),
    UNKNOWN_HI(0x70), hi(0x80, IPT_COIN1),
    PORT_START,
    LIVES_3456,
    label(0x04, 0x00, "Coinage"), choice(0x04, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    DIP_UNKNOWN(0x08, 0x08, 0x00, 0x00), DIP_UNKNOWN(0x10, 0x10, 0x00, 0x00), DIP_UNKNOWN(0x20, 0x20, 0x00, 0x00),
    DIP_UNKNOWN(0x40, 0x40, 0x00, 0x00),
    label(0x80, 0x80, "Cabinet"), choice(0x80, "Upright"), choice(0x00, "Cocktail"),
    LIST_END,
};

// helifire, helifira.
const InputPortTemplate input_ports_helifire[] = {
    PORT_START,
    hi(0x01, IPT_JOYSTICK_RIGHT), hi(0x02, IPT_JOYSTICK_LEFT), hi(0x04, IPT_JOYSTICK_UP), hi(0x08, IPT_JOYSTICK_DOWN),
    hi(0x10, IPT_BUTTON1), hi(0xE0, IPT_UNUSED),
    PORT_START,
    hi(0x01, IPT_JOYSTICK_RIGHT | P2), hi(0x02, IPT_JOYSTICK_LEFT | P2), hi(0x04, IPT_JOYSTICK_UP | P2),
    hi(0x08, IPT_JOYSTICK_DOWN | P2), hi(0x10, IPT_BUTTON1 | P2), hi(0xE0, IPT_UNUSED),
    PORT_START,
    hi(0x03, IPT_UNUSED), hi(0x04, IPT_START1), hi(0x08, IPT_START2), hi(0x70, IPT_UNUSED), hi(0x80, IPT_COIN1),
    PORT_START,
    LIVES_3456,
    label(0x0C, 0x00, "Bonus Life"), choice(0x0C, "5000"), choice(0x04, "6000"), choice(0x08, "8000"),
    choice(0x00, "10000"),
    label(0x10, 0x00, "Coinage"), choice(0x10, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    label(0x80, 0x80, "Cabinet"), choice(0x80, "Upright"), choice(0x00, "Cocktail"),
    LIST_END,
};

// spacefev, sfeverbw.
const InputPortTemplate input_ports_spacefev[] = {
    PORT_START,
    hi(0x01, IPT_BUTTON1), hi(0x02, IPT_JOYSTICK_LEFT), hi(0x04, IPT_JOYSTICK_RIGHT), hi(0x08, IPT_START1),
    hi(0x10, IPT_START2), UNKNOWN_HI(0x60), hi(0x80, IPT_COIN1),
    PORT_START,
    hi(0x01, IPT_BUTTON1), hi(0x02, IPT_JOYSTICK_LEFT | P2), hi(0x04, IPT_JOYSTICK_RIGHT | P2),
    hi(0x08, IPT_START3, "Start Game A"), keys(KEYCODE_Q), hi(0x10, IPT_START4, "Start Game B"), keys(KEYCODE_W),
    hi(0x20, IPT_SERVICE1, "Start Game C"), keys(KEYCODE_E), hi(0xC0, IPT_UNUSED),
    PORT_START,
    LIVES_3456,
    LIST_END,
};

#undef UNKNOWN_HI
#undef UNKNOWN_LO
#undef DIP_UNKNOWN
#undef SERVICE
#undef CABINET_PORT3
#undef LIVES_3456
#undef INVADERS_PORT1
#undef INVADERS_PORT1_HIGH
#undef P2_CONTROLS
#undef PORT0_UNKNOWN
#undef COIN_INFO
#undef GUN_PADDLES
#undef ZZZAP_PORTS_0_1
#undef BANDIDO_STICKS

// ---------------------------------------------------------------------------
// ROM lists (no CRCs are known: every file is checked by name and length)
// and entries

namespace {

// The region covers the 8080's whole 64 KB address space, as in every list below, and a file's
// offset is the address where the program sees it. Offsets must lie in a range the machine maps as
// ROM. These four files fill 0x0000-0x0FFF.
const RomModule rom_seawolf[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("sw0041.h", 0x0, 0x400, 0),
    ROM_LOAD("sw0042.g", 0x400, 0x400, 0),
    ROM_LOAD("sw0043.f", 0x800, 0x400, 0),
    ROM_LOAD("sw0044.e", 0xC00, 0x400, 0),
    ROM_LIST_END(),
};
const RomModule rom_gunfight[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("7609h.bin", 0x0, 0x400, 0),
    ROM_LOAD("7609g.bin", 0x400, 0x400, 0),
    ROM_LOAD("7609f.bin", 0x800, 0x400, 0),
    ROM_LOAD("7609e.bin", 0xC00, 0x400, 0),
    ROM_LIST_END(),
};
// Three 2 KB files, ending at 0x17FF; the rest of the lower ROM window stays without a file.
const RomModule rom_tornbase[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("tb.h", 0x0, 0x800, 0),
    ROM_LOAD("tb.g", 0x800, 0x800, 0),
    ROM_LOAD("tb.f", 0x1000, 0x800, 0),
    ROM_LIST_END(),
};
const RomModule rom_280zzzap[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("zzzaph", 0x0, 0x400, 0),
    ROM_LOAD("zzzapg", 0x400, 0x400, 0),
    ROM_LOAD("zzzapf", 0x800, 0x400, 0),
    ROM_LOAD("zzzape", 0xC00, 0x400, 0),
    ROM_LOAD("zzzapd", 0x1000, 0x400, 0),
    ROM_LOAD("zzzapc", 0x1400, 0x400, 0),
    ROM_LIST_END(),
};
// Uses file names that rom_invaders has too. A name is only meaningful within its set, so these
// are not necessarily the same data.
const RomModule rom_maze[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("invaders.h", 0x0, 0x800, 0),
    ROM_LOAD("invaders.g", 0x800, 0x800, 0),
    ROM_LIST_END(),
};
const RomModule rom_boothill[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("romh.cpu", 0x0, 0x800, 0),
    ROM_LOAD("romg.cpu", 0x800, 0x800, 0),
    ROM_LOAD("romf.cpu", 0x1000, 0x800, 0),
    ROM_LOAD("rome.cpu", 0x1800, 0x800, 0),
    ROM_LIST_END(),
};
const RomModule rom_checkmat[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("checkmat.h", 0x0, 0x400, 0),
    ROM_LOAD("checkmat.g", 0x400, 0x400, 0),
    ROM_LOAD("checkmat.f", 0x800, 0x400, 0),
    ROM_LOAD("checkmat.e", 0xC00, 0x400, 0),
    ROM_LIST_END(),
};
const RomModule rom_desertgu[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("desertgu.h", 0x0, 0x800, 0),
    ROM_LOAD("desertgu.g", 0x800, 0x800, 0),
    ROM_LOAD("desertgu.f", 0x1000, 0x800, 0),
    ROM_LOAD("desertgu.e", 0x1800, 0x800, 0),
    ROM_LIST_END(),
};
const RomModule rom_dplay[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("dplay619.h", 0x0, 0x800, 0),
    ROM_LOAD("dplay619.g", 0x800, 0x800, 0),
    ROM_LOAD("dplay619.f", 0x1000, 0x800, 0),
    ROM_LOAD("dplay619.e", 0x1800, 0x800, 0),
    ROM_LIST_END(),
};
// The fifth file goes to 0x5000, in the upper ROM window of MAP_S_READ; nothing is loaded at
// 0x4000-0x4FFF.
const RomModule rom_einnings[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("ei.h", 0x0, 0x800, 0),
    ROM_LOAD("ei.g", 0x800, 0x800, 0),
    ROM_LOAD("ei.f", 0x1000, 0x800, 0),
    ROM_LOAD("ei.e", 0x1800, 0x800, 0),
    ROM_LOAD("ei.b", 0x5000, 0x800, 0),
    ROM_LIST_END(),
};
// 8 KB of program, against 6 KB for 280zzzap on the same machine.
const RomModule rom_lagunar[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("lagunar.h", 0x0, 0x800, 0),
    ROM_LOAD("lagunar.g", 0x800, 0x800, 0),
    ROM_LOAD("lagunar.f", 0x1000, 0x800, 0),
    ROM_LOAD("lagunar.e", 0x1800, 0x800, 0),
    ROM_LIST_END(),
};
const RomModule rom_gmissile[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("gm_623.h", 0x0, 0x800, 0),
    ROM_LOAD("gm_623.g", 0x800, 0x800, 0),
    ROM_LOAD("gm_623.f", 0x1000, 0x800, 0),
    ROM_LOAD("gm_623.e", 0x1800, 0x800, 0),
    ROM_LIST_END(),
};
const RomModule rom_m4[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("m4.h", 0x0, 0x800, 0),
    ROM_LOAD("m4.g", 0x800, 0x800, 0),
    ROM_LOAD("m4.f", 0x1000, 0x800, 0),
    ROM_LOAD("m4.e", 0x1800, 0x800, 0),
    ROM_LIST_END(),
};
const RomModule rom_clowns[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("h2.cpu", 0x0, 0x400, 0),
    ROM_LOAD("g2.cpu", 0x400, 0x400, 0),
    ROM_LOAD("f2.cpu", 0x800, 0x400, 0),
    ROM_LOAD("e2.cpu", 0xC00, 0x400, 0),
    ROM_LOAD("d2.cpu", 0x1000, 0x400, 0),
    ROM_LOAD("c2.cpu", 0x1400, 0x400, 0),
    ROM_LIST_END(),
};
const RomModule rom_shuffle[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("shuffle.h", 0x0, 0x800, 0),
    ROM_LOAD("shuffle.g", 0x800, 0x800, 0),
    ROM_LOAD("shuffle.f", 0x1000, 0x800, 0),
    ROM_LOAD("shuffle.e", 0x1800, 0x800, 0),
    ROM_LIST_END(),
};
const RomModule rom_dogpatch[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("dogpatch.h", 0x0, 0x800, 0),
    ROM_LOAD("dogpatch.g", 0x800, 0x800, 0),
    ROM_LOAD("dogpatch.f", 0x1000, 0x800, 0),
    ROM_LOAD("dogpatch.e", 0x1800, 0x800, 0),
    ROM_LIST_END(),
};
// Eight files fill both ROM windows, 16 KB in all. The numbers in the names go down as the
// addresses go up.
const RomModule rom_spcenctr[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("4m33.cpu", 0x0, 0x800, 0),
    ROM_LOAD("4m32.cpu", 0x800, 0x800, 0),
    ROM_LOAD("4m31.cpu", 0x1000, 0x800, 0),
    ROM_LOAD("4m30.cpu", 0x1800, 0x800, 0),
    ROM_LOAD("4m29.cpu", 0x4000, 0x800, 0),
    ROM_LOAD("4m28.cpu", 0x4800, 0x800, 0),
    ROM_LOAD("4m27.cpu", 0x5000, 0x800, 0),
    ROM_LOAD("4m26.cpu", 0x5800, 0x800, 0),
    ROM_LIST_END(),
};
const RomModule rom_phantom2[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("phantom2.h", 0x0, 0x800, 0),
    ROM_LOAD("phantom2.g", 0x800, 0x800, 0),
    ROM_LOAD("phantom2.f", 0x1000, 0x800, 0),
    ROM_LOAD("phantom2.e", 0x1800, 0x800, 0),
    ROM_LIST_END(),
};
// Fills the lower window and continues at 0x4000, past the RAM.
const RomModule rom_bowler[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("h.cpu", 0x0, 0x800, 0),
    ROM_LOAD("g.cpu", 0x800, 0x800, 0),
    ROM_LOAD("f.cpu", 0x1000, 0x800, 0),
    ROM_LOAD("e.cpu", 0x1800, 0x800, 0),
    ROM_LOAD("d.cpu", 0x4000, 0x800, 0),
    ROM_LIST_END(),
};
// The parent set of many clones below; four files fill 0x0000-0x1FFF.
const RomModule rom_invaders[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("invaders.h", 0x0, 0x800, 0),
    ROM_LOAD("invaders.g", 0x800, 0x800, 0),
    ROM_LOAD("invaders.f", 0x1000, 0x800, 0),
    ROM_LOAD("invaders.e", 0x1800, 0x800, 0),
    ROM_LIST_END(),
};
const RomModule rom_blueshrk[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("blueshrk.h", 0x0, 0x800, 0),
    ROM_LOAD("blueshrk.g", 0x800, 0x800, 0),
    ROM_LOAD("blueshrk.f", 0x1000, 0x800, 0),
    ROM_LIST_END(),
};
// The upper files belong at 0x5000 and 0x5800. Moving them down to 0x4000 to close the gap would
// break every address in them.
const RomModule rom_invad2ct[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("invad2ct.h", 0x0, 0x800, 0),
    ROM_LOAD("invad2ct.g", 0x800, 0x800, 0),
    ROM_LOAD("invad2ct.f", 0x1000, 0x800, 0),
    ROM_LOAD("invad2ct.e", 0x1800, 0x800, 0),
    ROM_LOAD("invad2ct.b", 0x5000, 0x800, 0),
    ROM_LOAD("invad2ct.a", 0x5800, 0x800, 0),
    ROM_LIST_END(),
};
const RomModule rom_invdpt2m[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("invdelux.h", 0x0, 0x800, 0),
    ROM_LOAD("invdelux.g", 0x800, 0x800, 0),
    ROM_LOAD("invdelux.f", 0x1000, 0x800, 0),
    ROM_LOAD("invdelux.e", 0x1800, 0x800, 0),
    ROM_LOAD("invdelux.d", 0x4000, 0x800, 0),
    ROM_LIST_END(),
};
// The PROM region holds two 1 KB halves. Each set with such a region uses init_invadpt2, and a set
// without one must not.
const RomModule rom_invadpt2[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("pv.01", 0x0, 0x800, 0),
    ROM_LOAD("pv.02", 0x800, 0x800, 0),
    ROM_LOAD("pv.03", 0x1000, 0x800, 0),
    ROM_LOAD("pv.04", 0x1800, 0x800, 0),
    ROM_LOAD("pv.05", 0x4000, 0x800, 0),
    ROM_REGION(0x800, MEMREGION_PROMS),
    ROM_LOAD("pv06_1.bin", 0x0, 0x400, 0),
    ROM_LOAD("pv07_2.bin", 0x400, 0x400, 0),
    ROM_LIST_END(),
};
const RomModule rom_earthinv[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("earthinv.h", 0x0, 0x800, 0),
    ROM_LOAD("earthinv.g", 0x800, 0x800, 0),
    ROM_LOAD("earthinv.f", 0x1000, 0x800, 0),
    ROM_LOAD("earthinv.e", 0x1800, 0x800, 0),
    ROM_LIST_END(),
};
const RomModule rom_spaceatt[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("spaceatt.h", 0x0, 0x800, 0),
    ROM_LOAD("spaceatt.g", 0x800, 0x800, 0),
    ROM_LOAD("spaceatt.f", 0x1000, 0x800, 0),
    ROM_LOAD("spaceatt.e", 0x1800, 0x800, 0),
    ROM_LIST_END(),
};
// There is a gap at 0xC00-0x13FF: three 1 KB files lie below it and three above, up to 0x1FFF. The
// first file has the same name as in rom_sisv.
const RomModule rom_sinvemag[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("sv0h.bin", 0x0, 0x400, 0),
    ROM_LOAD("emag_si.b", 0x400, 0x400, 0),
    ROM_LOAD("emag_si.c", 0x800, 0x400, 0),
    ROM_LOAD("emag_si.d", 0x1400, 0x400, 0),
    ROM_LOAD("emag_si.e", 0x1800, 0x400, 0),
    ROM_LOAD("emag_si.f", 0x1C00, 0x400, 0),
    ROM_LIST_END(),
};
const RomModule rom_alieninv[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("1h.bin", 0x0, 0x800, 0),
    ROM_LOAD("1g.bin", 0x800, 0x800, 0),
    ROM_LOAD("1f.bin", 0x1000, 0x800, 0),
    ROM_LOAD("1e.bin", 0x1800, 0x800, 0),
    ROM_LIST_END(),
};
// Not in address order, which does no harm: every file carries its own offset and none overlap.
const RomModule rom_sitv[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("tv0h.s1", 0x0, 0x800, 0),
    ROM_LOAD("tv04.m1", 0x1800, 0x800, 0),
    ROM_LOAD("tv03.n1", 0x1000, 0x800, 0),
    ROM_LOAD("tv02.rp1", 0x800, 0x800, 0),
    ROM_LIST_END(),
};
const RomModule rom_sicv[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("cv17.bin", 0x0, 0x800, 0),
    ROM_LOAD("cv18.bin", 0x800, 0x800, 0),
    ROM_LOAD("cv19.bin", 0x1000, 0x800, 0),
    ROM_LOAD("cv20.bin", 0x1800, 0x800, 0),
    ROM_REGION(0x800, MEMREGION_PROMS),
    ROM_LOAD("cv01_1.bin", 0x0, 0x400, 0),
    ROM_LOAD("cv02_2.bin", 0x400, 0x400, 0),
    ROM_LIST_END(),
};
// The program has the same gap as rom_sinvemag, and the PROM files have the same names as in
// rom_sicv.
const RomModule rom_sisv[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("sv0h.bin", 0x0, 0x400, 0),
    ROM_LOAD("sv02.bin", 0x400, 0x400, 0),
    ROM_LOAD("sv10.bin", 0x800, 0x400, 0),
    ROM_LOAD("sv04.bin", 0x1400, 0x400, 0),
    ROM_LOAD("sv09.bin", 0x1800, 0x400, 0),
    ROM_LOAD("sv06.bin", 0x1C00, 0x400, 0),
    ROM_REGION(0x800, MEMREGION_PROMS),
    ROM_LOAD("cv01_1.bin", 0x0, 0x400, 0),
    ROM_LOAD("cv02_2.bin", 0x400, 0x400, 0),
    ROM_LIST_END(),
};
// Combines file names from rom_sisv and rom_sinvemag with three of its own.
const RomModule rom_sisv2[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("sv0h.bin", 0x0, 0x400, 0),
    ROM_LOAD("emag_si.b", 0x400, 0x400, 0),
    ROM_LOAD("sv12", 0x800, 0x400, 0),
    ROM_LOAD("sv04.bin", 0x1400, 0x400, 0),
    ROM_LOAD("sv13", 0x1800, 0x400, 0),
    ROM_LOAD("sv14", 0x1C00, 0x400, 0),
    ROM_REGION(0x800, MEMREGION_PROMS),
    ROM_LOAD("cv01_1.bin", 0x0, 0x400, 0),
    ROM_LOAD("cv02_2.bin", 0x400, 0x400, 0),
    ROM_LIST_END(),
};
// The first file has the parent's name, invaders.h; only the other three are specific to this set.
const RomModule rom_spceking[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("invaders.h", 0x0, 0x800, 0),
    ROM_LOAD("spcekng2", 0x800, 0x800, 0),
    ROM_LOAD("spcekng3", 0x1000, 0x800, 0),
    ROM_LOAD("spcekng4", 0x1800, 0x800, 0),
    ROM_LIST_END(),
};
// Eight 1 KB files fill the lower window and a ninth goes to 0x4000.
const RomModule rom_spcewars[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("sanritsu.1", 0x0, 0x400, 0),
    ROM_LOAD("sanritsu.2", 0x400, 0x400, 0),
    ROM_LOAD("sanritsu.3", 0x800, 0x400, 0),
    ROM_LOAD("sanritsu.4", 0xC00, 0x400, 0),
    ROM_LOAD("sanritsu.5", 0x1000, 0x400, 0),
    ROM_LOAD("sanritsu.6", 0x1400, 0x400, 0),
    ROM_LOAD("sanritsu.7", 0x1800, 0x400, 0),
    ROM_LOAD("sanritsu.8", 0x1C00, 0x400, 0),
    ROM_LOAD("sanritsu.9", 0x4000, 0x400, 0),
    ROM_LIST_END(),
};
const RomModule rom_spacewr3[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("ic36.bin", 0x0, 0x800, 0),
    ROM_LOAD("ic35.bin", 0x800, 0x800, 0),
    ROM_LOAD("ic34.bin", 0x1000, 0x800, 0),
    ROM_LOAD("ic33.bin", 0x1800, 0x800, 0),
    ROM_LOAD("ic32.bin", 0x4000, 0x800, 0),
    ROM_LIST_END(),
};
// The last file, c07, belongs at 0x1000, in the middle of the program. Only 0xC00-0xFFF has no
// file.
const RomModule rom_invaderl[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("c01", 0x0, 0x400, 0),
    ROM_LOAD("c02", 0x400, 0x400, 0),
    ROM_LOAD("c03", 0x800, 0x400, 0),
    ROM_LOAD("c04", 0x1400, 0x400, 0),
    ROM_LOAD("c05", 0x1800, 0x400, 0),
    ROM_LOAD("sv06.bin", 0x1C00, 0x400, 0),
    ROM_LOAD("c07", 0x1000, 0x400, 0),
    ROM_LIST_END(),
};
const RomModule rom_jspecter[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("3305.u6", 0x0, 0x1000, 0),
    ROM_LOAD("3306.u7", 0x1400, 0x1000, 0),
    ROM_LIST_END(),
};
// Four files from 0 and three from 0x4000; 0x1000-0x1FFF stays without one.
const RomModule rom_cosmicmo[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("cosmicmo.1", 0x0, 0x400, 0),
    ROM_LOAD("cosmicmo.2", 0x400, 0x400, 0),
    ROM_LOAD("cosmicmo.3", 0x800, 0x400, 0),
    ROM_LOAD("cosmicmo.4", 0xC00, 0x400, 0),
    ROM_LOAD("cosmicmo.5", 0x4000, 0x400, 0),
    ROM_LOAD("cosmicmo.6", 0x4400, 0x400, 0),
    ROM_LOAD("cosmicmo.7", 0x4800, 0x400, 0),
    ROM_LIST_END(),
};
const RomModule rom_invrvnge[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("invrvnge.h", 0x0, 0x800, 0),
    ROM_LOAD("invrvnge.g", 0x800, 0x800, 0),
    ROM_LOAD("invrvnge.f", 0x1000, 0x800, 0),
    ROM_LOAD("invrvnge.e", 0x1800, 0x800, 0),
    ROM_LIST_END(),
};
const RomModule rom_invrvnga[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("5m.bin", 0x0, 0x800, 0),
    ROM_LOAD("5n.bin", 0x800, 0x800, 0),
    ROM_LOAD("5p.bin", 0x1000, 0x800, 0),
    ROM_LOAD("5r.bin", 0x1800, 0x800, 0),
    ROM_LIST_END(),
};
// The second file is named spcewarl.2 and also appears in rom_spcewarl, a clone of this set.
const RomModule rom_spclaser[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("la01", 0x0, 0x800, 0),
    ROM_LOAD("spcewarl.2", 0x800, 0x800, 0),
    ROM_LOAD("la03", 0x1000, 0x800, 0),
    ROM_LOAD("la04", 0x1800, 0x800, 0),
    ROM_LIST_END(),
};
const RomModule rom_laser[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("1.u36", 0x0, 0x800, 0),
    ROM_LOAD("2.u35", 0x800, 0x800, 0),
    ROM_LOAD("3.u34", 0x1000, 0x800, 0),
    ROM_LOAD("4.u33", 0x1800, 0x800, 0),
    ROM_LIST_END(),
};
const RomModule rom_spcewarl[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("spcewarl.1", 0x0, 0x800, 0),
    ROM_LOAD("spcewarl.2", 0x800, 0x800, 0),
    ROM_LOAD("spcewarl.3", 0x1000, 0x800, 0),
    ROM_LOAD("spcewarl.4", 0x1800, 0x800, 0),
    ROM_LIST_END(),
};
// 4 KB from address 0 and 2 KB from 0x4000, unlike its clone starw, which keeps all of its files
// below 0x2000.
const RomModule rom_galxwars[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("galxwars.0", 0x0, 0x400, 0),
    ROM_LOAD("galxwars.1", 0x400, 0x400, 0),
    ROM_LOAD("galxwars.2", 0x800, 0x400, 0),
    ROM_LOAD("galxwars.3", 0xC00, 0x400, 0),
    ROM_LOAD("galxwars.4", 0x4000, 0x400, 0),
    ROM_LOAD("galxwars.5", 0x4400, 0x400, 0),
    ROM_LIST_END(),
};
const RomModule rom_starw[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("roma", 0x0, 0x400, 0),
    ROM_LOAD("romb", 0x400, 0x400, 0),
    ROM_LOAD("romc", 0x800, 0x400, 0),
    ROM_LOAD("romd", 0x1400, 0x400, 0),
    ROM_LOAD("rome", 0x1800, 0x400, 0),
    ROM_LOAD("romf", 0x1C00, 0x400, 0),
    ROM_LIST_END(),
};
// The colour PROM is a single 1 KB file, but the region has two halves. ROM_RELOAD places the same
// file again at 0x400, so both halves hold equal data.
const RomModule rom_lrescue[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("lrescue.1", 0x0, 0x800, 0),
    ROM_LOAD("lrescue.2", 0x800, 0x800, 0),
    ROM_LOAD("lrescue.3", 0x1000, 0x800, 0),
    ROM_LOAD("lrescue.4", 0x1800, 0x800, 0),
    ROM_LOAD("lrescue.5", 0x4000, 0x800, 0),
    ROM_LOAD("lrescue.6", 0x4800, 0x800, 0),
    ROM_REGION(0x800, MEMREGION_PROMS),
    ROM_LOAD("7643-1.cpu", 0x0, 0x400, 0),
    ROM_RELOAD(0x400, 0x400),
    ROM_LIST_END(),
};
// Replaces the fourth and fifth program files of rom_lrescue and takes the others, and the PROM,
// under the same names.
const RomModule rom_grescue[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("lrescue.1", 0x0, 0x800, 0),
    ROM_LOAD("lrescue.2", 0x800, 0x800, 0),
    ROM_LOAD("lrescue.3", 0x1000, 0x800, 0),
    ROM_LOAD("grescue.4", 0x1800, 0x800, 0),
    ROM_LOAD("grescue.5", 0x4000, 0x800, 0),
    ROM_LOAD("lrescue.6", 0x4800, 0x800, 0),
    ROM_REGION(0x800, MEMREGION_PROMS),
    ROM_LOAD("7643-1.cpu", 0x0, 0x400, 0),
    ROM_RELOAD(0x400, 0x400),
    ROM_LIST_END(),
};
// Seven 2 KB files, ending at 0x57FF. The PROM is the one named in rom_lrescue, again loaded into
// both halves.
const RomModule rom_desterth[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("36_h.bin", 0x0, 0x800, 0),
    ROM_LOAD("35_g.bin", 0x800, 0x800, 0),
    ROM_LOAD("34_f.bin", 0x1000, 0x800, 0),
    ROM_LOAD("33_e.bin", 0x1800, 0x800, 0),
    ROM_LOAD("32_d.bin", 0x4000, 0x800, 0),
    ROM_LOAD("31_c.bin", 0x4800, 0x800, 0),
    ROM_LOAD("42_b.bin", 0x5000, 0x800, 0),
    ROM_REGION(0x800, MEMREGION_PROMS),
    ROM_LOAD("7643-1.cpu", 0x0, 0x400, 0),
    ROM_RELOAD(0x400, 0x400),
    ROM_LIST_END(),
};
// Eight 1 KB files fill the lower window and four 2 KB files the upper one. There is no PROM
// region, since this machine takes its colours from colour RAM.
const RomModule rom_rollingc[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("rc01.bin", 0x0, 0x400, 0),
    ROM_LOAD("rc02.bin", 0x400, 0x400, 0),
    ROM_LOAD("rc03.bin", 0x800, 0x400, 0),
    ROM_LOAD("rc04.bin", 0xC00, 0x400, 0),
    ROM_LOAD("rc05.bin", 0x1000, 0x400, 0),
    ROM_LOAD("rc06.bin", 0x1400, 0x400, 0),
    ROM_LOAD("rc07.bin", 0x1800, 0x400, 0),
    ROM_LOAD("rc08.bin", 0x1C00, 0x400, 0),
    ROM_LOAD("rc09.bin", 0x4000, 0x800, 0),
    ROM_LOAD("rc10.bin", 0x4800, 0x800, 0),
    ROM_LOAD("rc11.bin", 0x5000, 0x800, 0),
    ROM_LOAD("rc12.bin", 0x5800, 0x800, 0),
    ROM_LIST_END(),
};
// Ten 1 KB files. Colours come from RAM here too, through the map with colour RAM at 0xC400.
const RomModule rom_schaser[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("rt13.bin", 0x0, 0x400, 0),
    ROM_LOAD("rt14.bin", 0x400, 0x400, 0),
    ROM_LOAD("rt15.bin", 0x800, 0x400, 0),
    ROM_LOAD("rt16.bin", 0xC00, 0x400, 0),
    ROM_LOAD("rt17.bin", 0x1000, 0x400, 0),
    ROM_LOAD("rt18.bin", 0x1400, 0x400, 0),
    ROM_LOAD("rt19.bin", 0x1800, 0x400, 0),
    ROM_LOAD("rt20.bin", 0x1C00, 0x400, 0),
    ROM_LOAD("rt21.bin", 0x4000, 0x400, 0),
    ROM_LOAD("rt22.bin", 0x4400, 0x400, 0),
    ROM_LIST_END(),
};
const RomModule rom_lupin3[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("lp12.bin", 0x0, 0x800, 0),
    ROM_LOAD("lp13.bin", 0x800, 0x800, 0),
    ROM_LOAD("lp14.bin", 0x1000, 0x800, 0),
    ROM_LOAD("lp15.bin", 0x1800, 0x800, 0),
    ROM_LOAD("lp16.bin", 0x4000, 0x800, 0),
    ROM_LOAD("lp17.bin", 0x4800, 0x800, 0),
    ROM_LOAD("lp18.bin", 0x5000, 0x800, 0),
    ROM_LIST_END(),
};
// The numbers in the file names do not follow the addresses: ps-09 goes to 0x800 and ps-08 to
// 0x1000. A third region holds a 0x100-byte PROM outside the 8080's address space.
const RomModule rom_polaris[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("ps-01", 0x0, 0x800, 0),
    ROM_LOAD("ps-09", 0x800, 0x800, 0),
    ROM_LOAD("ps-08", 0x1000, 0x800, 0),
    ROM_LOAD("ps-04", 0x1800, 0x800, 0),
    ROM_LOAD("ps-05", 0x4000, 0x800, 0),
    ROM_LOAD("ps-10", 0x4800, 0x800, 0),
    ROM_REGION(0x800, MEMREGION_PROMS),
    ROM_LOAD("ps07", 0x0, 0x400, 0),
    ROM_RELOAD(0x400, 0x400),
    ROM_REGION(0x100, MEMREGION_USER1),
    ROM_LOAD("mb7052.2c", 0x0, 0x100, 0),
    ROM_LIST_END(),
};
// One file more than rom_polaris, ps26 at 0x5000; the PROM and user regions are the same.
const RomModule rom_polarisa[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("ps01-1", 0x0, 0x800, 0),
    ROM_LOAD("ps-09", 0x800, 0x800, 0),
    ROM_LOAD("ps03-1", 0x1000, 0x800, 0),
    ROM_LOAD("ps-04", 0x1800, 0x800, 0),
    ROM_LOAD("ps-05", 0x4000, 0x800, 0),
    ROM_LOAD("ps-10", 0x4800, 0x800, 0),
    ROM_LOAD("ps26", 0x5000, 0x800, 0),
    ROM_REGION(0x800, MEMREGION_PROMS),
    ROM_LOAD("ps07", 0x0, 0x400, 0),
    ROM_RELOAD(0x400, 0x400),
    ROM_REGION(0x100, MEMREGION_USER1),
    ROM_LOAD("mb7052.2c", 0x0, 0x100, 0),
    ROM_LIST_END(),
};
const RomModule rom_ozmawars[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("mw01", 0x0, 0x800, 0),
    ROM_LOAD("mw02", 0x800, 0x800, 0),
    ROM_LOAD("mw03", 0x1000, 0x800, 0),
    ROM_LOAD("mw04", 0x1800, 0x800, 0),
    ROM_LOAD("mw05", 0x4000, 0x800, 0),
    ROM_LOAD("mw06", 0x4800, 0x800, 0),
    ROM_LIST_END(),
};
// Shares only mw05 with its parent, rom_ozmawars.
const RomModule rom_solfight[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("solfight.m", 0x0, 0x800, 0),
    ROM_LOAD("solfight.n", 0x800, 0x800, 0),
    ROM_LOAD("solfight.p", 0x1000, 0x800, 0),
    ROM_LOAD("solfight.r", 0x1800, 0x800, 0),
    ROM_LOAD("mw05", 0x4000, 0x800, 0),
    ROM_LOAD("solfight.t", 0x4800, 0x800, 0),
    ROM_LIST_END(),
};
// Several names, such as sv04.bin, also occur in rom_sisv, but at other offsets: 0xC00 here and
// 0x1400 there.
const RomModule rom_spaceph[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("sv01.bin", 0x0, 0x400, 0),
    ROM_LOAD("sv02.bin", 0x400, 0x400, 0),
    ROM_LOAD("sv03.bin", 0x800, 0x400, 0),
    ROM_LOAD("sv04.bin", 0xC00, 0x400, 0),
    ROM_LOAD("sv05.bin", 0x1000, 0x400, 0),
    ROM_LOAD("sv06.bin", 0x1400, 0x400, 0),
    ROM_LOAD("sv07.bin", 0x1800, 0x400, 0),
    ROM_LOAD("sv08.bin", 0x1C00, 0x400, 0),
    ROM_LOAD("sv09.bin", 0x4000, 0x400, 0),
    ROM_LOAD("sv10.bin", 0x4400, 0x400, 0),
    ROM_LOAD("sv11.bin", 0x4800, 0x400, 0),
    ROM_LOAD("sv12.bin", 0x4C00, 0x400, 0),
    ROM_LIST_END(),
};
// Two different files for the two PROM halves, so no ROM_RELOAD is needed.
const RomModule rom_ballbomb[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("tn01", 0x0, 0x800, 0),
    ROM_LOAD("tn02", 0x800, 0x800, 0),
    ROM_LOAD("tn03", 0x1000, 0x800, 0),
    ROM_LOAD("tn04", 0x1800, 0x800, 0),
    ROM_LOAD("tn05-1", 0x4000, 0x800, 0),
    ROM_REGION(0x800, MEMREGION_PROMS),
    ROM_LOAD("tn06", 0x0, 0x400, 0),
    ROM_LOAD("tn07", 0x400, 0x400, 0),
    ROM_LIST_END(),
};
// Seven 1 KB files with a gap at 0x1000-0x13FF.
const RomModule rom_yosakdon[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("yd1.bin", 0x0, 0x400, 0),
    ROM_LOAD("yd2.bin", 0x400, 0x400, 0),
    ROM_LOAD("yd3.bin", 0x800, 0x400, 0),
    ROM_LOAD("yd4.bin", 0xC00, 0x400, 0),
    ROM_LOAD("yd5.bin", 0x1400, 0x400, 0),
    ROM_LOAD("yd6.bin", 0x1800, 0x400, 0),
    ROM_LOAD("yd7.bin", 0x1C00, 0x400, 0),
    ROM_LIST_END(),
};
// The ten files end at 0x27FF, the end of ROM in readmem_b. The second region is the sound CPU's;
// its 1 KB file matches the 0x000-0x3FF range in the sound map.
const RomModule rom_bandido[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("baf1-3", 0x0, 0x400, 0),
    ROM_LOAD("baf2-1", 0x400, 0x400, 0),
    ROM_LOAD("bag1-1", 0x800, 0x400, 0),
    ROM_LOAD("bag2-1", 0xC00, 0x400, 0),
    ROM_LOAD("bah1-1", 0x1000, 0x400, 0),
    ROM_LOAD("bah2-1", 0x1400, 0x400, 0),
    ROM_LOAD("bai1-1", 0x1800, 0x400, 0),
    ROM_LOAD("bai2-1", 0x1C00, 0x400, 0),
    ROM_LOAD("baj1-1", 0x2000, 0x400, 0),
    ROM_LOAD("baj2-2", 0x2400, 0x400, 0),
    ROM_REGION(0x1000, MEMREGION_CPU2),
    ROM_LOAD("basnd.u2", 0x0, 0x400, 0),
    ROM_LIST_END(),
};
const RomModule rom_helifire[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("tub.f1b", 0x0, 0x400, 0),
    ROM_LOAD("tub.f2b", 0x400, 0x400, 0),
    ROM_LOAD("tub.g1b", 0x800, 0x400, 0),
    ROM_LOAD("tub.g2b", 0xC00, 0x400, 0),
    ROM_LOAD("tub.h1b", 0x1000, 0x400, 0),
    ROM_LOAD("tub.h2b", 0x1400, 0x400, 0),
    ROM_LOAD("tub.i1b", 0x1800, 0x400, 0),
    ROM_LOAD("tub.i2b", 0x1C00, 0x400, 0),
    ROM_LOAD("tub.j1b", 0x2000, 0x400, 0),
    ROM_LOAD("tub.j2b", 0x2400, 0x400, 0),
    ROM_REGION(0x1000, MEMREGION_CPU2),
    ROM_LOAD("tub.snd", 0x0, 0x400, 0),
    ROM_LIST_END(),
};
// Half of the ten program files are those of rom_helifire, mixed in address order with five of its
// own; the sound program is the same file.
const RomModule rom_helifira[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("f1a.bin", 0x0, 0x400, 0),
    ROM_LOAD("f2a.bin", 0x400, 0x400, 0),
    ROM_LOAD("tub.g1b", 0x800, 0x400, 0),
    ROM_LOAD("g2a.bin", 0xC00, 0x400, 0),
    ROM_LOAD("h1a.bin", 0x1000, 0x400, 0),
    ROM_LOAD("tub.h2b", 0x1400, 0x400, 0),
    ROM_LOAD("tub.i1b", 0x1800, 0x400, 0),
    ROM_LOAD("i2a.bin", 0x1C00, 0x400, 0),
    ROM_LOAD("tub.j1b", 0x2000, 0x400, 0),
    ROM_LOAD("tub.j2b", 0x2400, 0x400, 0),
    ROM_REGION(0x1000, MEMREGION_CPU2),
    ROM_LOAD("tub.snd", 0x0, 0x400, 0),
    ROM_LIST_END(),
};
// Seven program files, ending at 0x1BFF. The sound file has the same name as in rom_bandido.
const RomModule rom_spacefev[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("tsf.f1", 0x0, 0x400, 0),
    ROM_LOAD("tsf.f2", 0x400, 0x400, 0),
    ROM_LOAD("tsf.g1", 0x800, 0x400, 0),
    ROM_LOAD("tsf.g2", 0xC00, 0x400, 0),
    ROM_LOAD("tsf.h1", 0x1000, 0x400, 0),
    ROM_LOAD("tsf.h2", 0x1400, 0x400, 0),
    ROM_LOAD("tsf.i1", 0x1800, 0x400, 0),
    ROM_REGION(0x1000, MEMREGION_CPU2),
    ROM_LOAD("basnd.u2", 0x0, 0x400, 0),
    ROM_LIST_END(),
};
// Has an eighth program file, up to 0x1FFF, where rom_spacefev stops at seven.
const RomModule rom_sfeverbw[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("spacefev.f1", 0x0, 0x400, 0),
    ROM_LOAD("spacefev.f2", 0x400, 0x400, 0),
    ROM_LOAD("spacefev.g1", 0x800, 0x400, 0),
    ROM_LOAD("spacefev.g2", 0xC00, 0x400, 0),
    ROM_LOAD("spacefev.h1", 0x1000, 0x400, 0),
    ROM_LOAD("spacefev.h2", 0x1400, 0x400, 0),
    ROM_LOAD("spacefev.i1", 0x1800, 0x400, 0),
    ROM_LOAD("spacefev.i2", 0x1C00, 0x400, 0),
    ROM_REGION(0x1000, MEMREGION_CPU2),
    ROM_LOAD("basnd.u2", 0x0, 0x400, 0),
    ROM_LIST_END(),
};

}  // namespace

// Declared ahead because dplay names it as parent before its own entry is defined.
extern const GameEntry driver_einnings;
// Needed for the same reason: the clone invdpt2m comes before its parent in the list.
extern const GameEntry driver_invadpt2;
extern const GameEntry driver_invaders;
extern const GameEntry driver_invrvnge;
extern const GameEntry driver_spclaser;
extern const GameEntry driver_galxwars;
extern const GameEntry driver_lrescue;
extern const GameEntry driver_polaris;
extern const GameEntry driver_ozmawars;
extern const GameEntry driver_helifire;

// One short name yields three things: the text for the entry, the variable driver_<name> and the
// list rom_<name>, so a new game needs a ROM list named to match. Pasting also makes 280zzzap
// usable: it cannot be an identifier alone, but driver_280zzzap can. The extern gives the const
// object external linkage, so that other source files can refer to it.
#define VORN_GAME(parent, name, desc, year, maker, machine, ports, init, flags)                               \
    extern const GameEntry driver_##name = {"8080bw", parent, #name, desc, year, maker, &machine, ports, init, \
                                            rom_##name, flags};

// An entry's parts have to fit together: the input list must supply the ports that the machine's
// read table asks for, in that order, and the init function must suit the machine's palette and
// the regions in the ROM list. A clone names its parent's entry, a game of its own names
// driver_root.
VORN_GAME(&driver_root, seawolf, "Sea Wolf", "1976", "Midway", machine_seawolf, input_ports_seawolf, init_seawolf, 0x0)
VORN_GAME(&driver_root, gunfight, "Gun Fight", "1975", "Midway", machine_gunfight, input_ports_gunfight, init_8080bw, 0x0)
VORN_GAME(&driver_root, tornbase, "Tornado Baseball", "1976", "Midway", machine_invaders, input_ports_tornbase, init_8080bw, 0x0)
VORN_GAME(&driver_root, 280zzzap, "Datsun 280 Zzzap", "1976", "Midway", machine_280zzzap, input_ports_280zzzap, init_8080bw, 0x0)
VORN_GAME(&driver_root, maze, "Amazing Maze", "1976", "Midway", machine_invaders, input_ports_maze, init_8080bw, 0x0)
VORN_GAME(&driver_root, boothill, "Boot Hill", "1977", "Midway", machine_boothill, input_ports_boothill, init_8080bw, 0x0)
VORN_GAME(&driver_root, checkmat, "Checkmate", "1977", "Midway", machine_checkmat, input_ports_checkmat, init_8080bw, 0x0)
VORN_GAME(&driver_root, desertgu, "Desert Gun", "1977", "Midway", machine_desertgu, input_ports_desertgu, init_desertgu, 0x0)
VORN_GAME(&driver_einnings, dplay, "Double Play", "1977", "Midway", machine_dplay, input_ports_einnings, init_8080bw, 0x0)
VORN_GAME(&driver_root, einnings, "Extra Innings", "1978", "Midway", machine_dplay, input_ports_einnings, init_8080bw, 0x0)
VORN_GAME(&driver_root, lagunar, "Laguna Racer", "1977", "Midway", machine_280zzzap, input_ports_lagunar, init_8080bw, 0x5)
VORN_GAME(&driver_root, gmissile, "Guided Missile", "1977", "Midway", machine_dplay, input_ports_gmissile, init_8080bw, 0x0)
VORN_GAME(&driver_root, m4, "M-4", "1977", "Midway", machine_m4, input_ports_m4, init_8080bw, 0x0)
VORN_GAME(&driver_root, clowns, "Clowns", "1978", "Midway", machine_clowns, input_ports_clowns, init_8080bw, 0x0)
VORN_GAME(&driver_root, shuffle, "Shuffleboard", "1978", "Midway", machine_shuffle, input_ports_shuffle, init_8080bw, 0x5)
VORN_GAME(&driver_root, dogpatch, "Dog Patch", "1977", "Midway", machine_clowns, input_ports_dogpatch, init_8080bw, 0x0)
VORN_GAME(&driver_root, spcenctr, "Space Encounters", "1980", "Midway", machine_spcenctr, input_ports_spcenctr, init_8080bw, 0x0)
VORN_GAME(&driver_root, phantom2, "Phantom II", "1979", "Midway", machine_m4, input_ports_phantom2, init_8080bw, 0x0)
VORN_GAME(&driver_root, bowler, "4 Player Bowling", "1978", "Midway", machine_bowler, input_ports_bowler, init_8080bw, 0x5)
VORN_GAME(&driver_root, invaders, "Space Invaders", "1978", "Midway", machine_invaders, input_ports_invaders, init_invaders, 0x6)
VORN_GAME(&driver_root, blueshrk, "Blue Shark", "1978", "Midway", machine_blueshrk, input_ports_blueshrk, init_blueshrk, 0x0)
VORN_GAME(&driver_root, invad2ct, "Space Invaders II (Midway, cocktail)", "1980", "Midway", machine_invad2ct, input_ports_invad2ct, init_invad2ct, 0x5)
VORN_GAME(&driver_invadpt2, invdpt2m, "Space Invaders Part II (Midway)", "1980", "Midway", machine_invaders, input_ports_invadpt2, init_invdpt2m, 0x6)
VORN_GAME(&driver_root, invadpt2, "Space Invaders Part II (Taito)", "1980", "Taito", machine_invadpt2, input_ports_invadpt2, init_invadpt2, 0x6)
VORN_GAME(&driver_invaders, earthinv, "Super Earth Invasion", "1980", "bootleg", machine_invaders, input_ports_earthinv, init_invaders, 0x6)
VORN_GAME(&driver_invaders, spaceatt, "Space Attack II", "1980", "Zenitone Microsec", machine_invaders, input_ports_spaceatt, init_invaders, 0x6)
VORN_GAME(&driver_invaders, sinvemag, "Super Invaders", "????", "bootleg", machine_invaders, input_ports_sinvemag, init_invaders, 0x6)
VORN_GAME(&driver_invaders, alieninv, "Alien Invasion Part II", "????", "bootleg", machine_invaders, input_ports_earthinv, init_invaders, 0x6)
VORN_GAME(&driver_invaders, sitv, "Space Invaders (TV Version)", "1978", "Taito", machine_invaders, input_ports_sitv, init_invaders, 0x6)
VORN_GAME(&driver_invaders, sicv, "Space Invaders (CV Version)", "1979", "Taito", machine_invadpt2, input_ports_invaders, init_invadpt2, 0x6)
VORN_GAME(&driver_invaders, sisv, "Space Invaders (SV Version)", "1978", "Taito", machine_invadpt2, input_ports_invaders, init_invadpt2, 0x6)
VORN_GAME(&driver_invaders, sisv2, "Space Invaders (SV Version 2)", "1978", "Taito", machine_invadpt2, input_ports_invaders, init_invadpt2, 0x6)
VORN_GAME(&driver_invaders, spceking, "Space King", "1978", "Leijac (Konami)", machine_invaders, input_ports_spceking, init_8080bw, 0x6)
VORN_GAME(&driver_invaders, spcewars, "Space War (Sanritsu)", "1978", "Sanritsu", machine_invaders, input_ports_invadpt2, init_8080bw, 0x6)
VORN_GAME(&driver_invaders, spacewr3, "Space War Part 3", "1978", "bootleg", machine_invaders, input_ports_spacewr3, init_invaders, 0x6)
VORN_GAME(&driver_invaders, invaderl, "Space Invaders (Logitec)", "1978", "bootleg", machine_invaders, input_ports_invaders, init_invaders, 0x6)
VORN_GAME(&driver_invaders, jspecter, "Jatre Specter", "1979", "Jatre", machine_invaders, input_ports_jspecter, init_invaders, 0x6)
VORN_GAME(&driver_invaders, cosmicmo, "Cosmic Monsters", "1979", "Universal", machine_invaders, input_ports_cosmicmo, init_invaders, 0x6)
VORN_GAME(&driver_root, invrvnge, "Invader's Revenge", "????", "Zenitone Microsec", machine_invaders, input_ports_invrvnge, init_invrvnge, 0x6)
VORN_GAME(&driver_invrvnge, invrvnga, "Invader's Revenge (Dutchford)", "????", "Zenitone Microsec (Dutchford license)", machine_invaders, input_ports_invrvnge, init_invrvnge, 0x6)
VORN_GAME(&driver_root, spclaser, "Space Laser", "1980", "Game Plan, Inc. (Taito)", machine_invaders, input_ports_spclaser, init_invdpt2m, 0x6)
VORN_GAME(&driver_spclaser, laser, "Laser", "1980", "<unknown>", machine_invaders, input_ports_spclaser, init_invdpt2m, 0x6)
VORN_GAME(&driver_spclaser, spcewarl, "Space War (Leijac)", "1979", "Leijac (Konami)", machine_invaders, input_ports_spclaser, init_invdpt2m, 0x6)
VORN_GAME(&driver_root, galxwars, "Galaxy Wars", "1979", "Taito", machine_invaders, input_ports_galxwars, init_invaders, 0x6)
VORN_GAME(&driver_galxwars, starw, "Star Wars", "1979", "bootleg", machine_invaders, input_ports_galxwars, init_invaders, 0x6)
VORN_GAME(&driver_root, lrescue, "Lunar Rescue", "1979", "Taito", machine_invadpt2, input_ports_lrescue, init_invadpt2, 0x6)
VORN_GAME(&driver_lrescue, grescue, "Galaxy Rescue", "1979", "Taito (Universal license?)", machine_invadpt2, input_ports_lrescue, init_invadpt2, 0x6)
VORN_GAME(&driver_lrescue, desterth, "Destination Earth", "1979", "bootleg", machine_invadpt2, input_ports_invrvnge, init_invadpt2, 0x6)
VORN_GAME(&driver_root, rollingc, "Rolling Crash / Moon Base", "1979", "Nichibutsu", machine_rollingc, input_ports_rollingc, init_rollingc, 0x6)
VORN_GAME(&driver_root, schaser, "Space Chaser", "1980", "Taito", machine_schaser, input_ports_schaser, init_schaser, 0x6)
VORN_GAME(&driver_root, lupin3, "Lupin III", "1980", "Taito", machine_invaders, input_ports_lupin3, init_8080bw, 0x6)
VORN_GAME(&driver_root, polaris, "Polaris (set 1)", "1980", "Taito", machine_polaris, input_ports_polaris, init_invadpt2, 0x6)
VORN_GAME(&driver_polaris, polarisa, "Polaris (set 2)", "1980", "Taito", machine_polaris, input_ports_polaris, init_invadpt2, 0x6)
VORN_GAME(&driver_root, ozmawars, "Ozma Wars", "1979", "SNK", machine_invaders, input_ports_ozmawars, init_8080bw, 0x6)
VORN_GAME(&driver_ozmawars, solfight, "Solar Fight", "1979", "bootleg", machine_invaders, input_ports_ozmawars, init_8080bw, 0x6)
VORN_GAME(&driver_ozmawars, spaceph, "Space Phantoms", "1979", "Zilec Games", machine_invaders, input_ports_spaceph, init_8080bw, 0x6)
VORN_GAME(&driver_root, ballbomb, "Balloon Bomber", "1980", "Taito", machine_invadpt2, input_ports_ballbomb, init_invadpt2, 0x6)
VORN_GAME(&driver_root, yosakdon, "Yosaku To Donbee (bootleg)", "1979", "bootleg", machine_invaders, input_ports_lrescue, init_8080bw, 0x6)
VORN_GAME(&driver_root, bandido, "Bandido", "1980", "Exidy", machine_bandido, input_ports_bandido, init_8080bw, 0x86)
VORN_GAME(&driver_root, helifire, "HeliFire (revision B)", "1980", "Nintendo", machine_bandido, input_ports_helifire, init_8080bw, 0x6)
VORN_GAME(&driver_helifire, helifira, "HeliFire (revision A)", "1980", "Nintendo", machine_bandido, input_ports_helifire, init_8080bw, 0x6)
VORN_GAME(&driver_root, spacefev, "Space Fever (color)", "1980", "Nintendo", machine_bandido, input_ports_spacefev, init_8080bw, 0x6)
VORN_GAME(&driver_root, sfeverbw, "Space Fever (black and white)", "1980", "Nintendo", machine_bandido, input_ports_spacefev, init_8080bw, 0x6)

#undef VORN_GAME
