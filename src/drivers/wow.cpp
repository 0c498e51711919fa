// The Astrocade board: a Z80 at 1.789773 MHz whose vblank generator runs 256
// times a frame as the scan-line counter, drawing each visible line as it
// goes, with the Astrocade video, one or two Astrocade sound chips and, on
// Wizard of Wor and Gorf, speech by samples. Wizard of Wor, Robby Roto,
// Gorf and its first program, Space Zap, Sea Wolf II and Extra Bases. Game
// entries, machine descriptions, maps, machine inits, ROM lists and input
// ports. No checksums are known for these files; the loader checks names and
// lengths.
#include "drivers/wow.h"

#include <cstring>

#include "boardsound/wow.h"
#include "boardvideo/astrocde.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "soundchips/astrocde.h"
#include "video/generic.h"

// Runs one scan line of an Astrocade game per interrupt call: the generator advances the line,
// draws it while it is visible and raises the interrupt when the programmed line is reached. The
// port and memory handlers turn controls into the form each game reads, and the init functions lay
// them over port and address maps that are shared. A builder then joins maps, generator, init,
// video and sound into a machine, and each game entry pairs one with an input list and a ROM list.
// The line counter, control byte and paddle positions are globals shared with the video code.
uint8_t gorf_io_latch[2][8] = {};
// Holds the last byte written to the selection port, 0 to 255, without a range check on the way
// in; the reader does that check.
int32_t ebases_trackball_select = 0;
// Steps through 2, 1, 0 and round again, one step for each read made from the watched program
// address in gorf_status_r.
int32_t gorf_status_counter = 0;

// Clears the three variables above and then the line, paddle and speech state kept elsewhere, so
// that a test does not start with values from the one before it.
void wow_board_reset_for_test() {
    std::memset(gorf_io_latch, 0, sizeof gorf_io_latch);
    ebases_trackball_select = gorf_status_counter = 0;
    astrocade_reset_for_test();
    astrocade_speech_reset_for_test();
}

// Expects exactly 256 calls a frame, the count given in make_machine. With another count the line
// number would drift against the frame, and the programmed interrupt line would come at the wrong
// moment.
int32_t wow_interrupt() {
    if (++astrocade_current_line >= 256) {
        astrocade_current_line = 0;
        const uint32_t in0 = read_input_port(0), in1 = read_input_port(1);
        for (int p = 0; p < 2; p++) {
            const uint32_t in = p ? in1 : in0;
            // Bit 1 lowers the position and bit 0 raises it, by one step a frame, and the tests
            // hold it within 0 to 63. Crossing the full range thus takes 63 frames, about a
            // second. With both bits set the two steps cancel, except at 0, where the position
            // ends at 1.
            if ((in & 2) && astrocade_sw2_pos[p] > 0) astrocade_sw2_pos[p]--;
            if ((in & 1) && astrocade_sw2_pos[p] < 63) astrocade_sw2_pos[p]++;
        }
    }
    // Lines from ASTROCADE_LINES up to 255 are counted but not drawn. Drawing comes before the
    // interrupt is returned, so what the game's handler changes in answer to this interrupt comes
    // after this line is drawn.
    if (astrocade_current_line < ASTROCADE_LINES) astrocade_draw_line(astrocade_current_line, 4);
    // Bit 3 of the control byte enables the line interrupt. The test is for equality, so it fires
    // at most once in a frame as long as the programmed line stays the same.
    if ((astrocade_interrupt_control & 0x08) && astrocade_interrupt_line == astrocade_current_line)
        return interrupt_gen_irq();
    return interrupt_gen_none();
}

// Differs from wow_interrupt in three ways: it leaves the paddle positions alone, it has a second
// interrupt source for the light pen, and it drives the interrupt line itself. The mask by 0xFF
// gives the same wrap, 255 to 0.
int32_t gorf_interrupt() {
    astrocade_current_line = (astrocade_current_line + 1) & 0xFF;
    if (astrocade_current_line < ASTROCADE_LINES) astrocade_draw_line(astrocade_current_line, 0);
    int32_t result = interrupt_gen_none();
    if ((astrocade_interrupt_control & 0x08) && astrocade_interrupt_line == astrocade_current_line)
        result = interrupt_gen_irq();
    // Bit 4 enables the light pen interrupt. Its value is the normal one with the low four bits
    // cleared, so 0xCF would become 0xC0, which lets the game tell the two sources apart. When
    // both fall on the same line this assignment comes last and wins.
    if ((astrocade_interrupt_control & 0x10) && astrocade_light_pen_line == astrocade_current_line)
        result = interrupt_gen_irq() & 0xF0;
    // This runs on each call, also when no interrupt is due, and before the new result goes back
    // to the caller. Moving it or making it depend on the result would change when the line is
    // driven.
    drive_irq_line(0, 0, 0);
    return result;
}

namespace {

// Binary to Gray code, in which neighbouring positions differ in one bit: 5 gives 7 and 6 gives 5,
// while 31 gives 16 and 32 gives 48. Input from 0 to 63 stays within six bits, so the result can
// share a byte with flags in bits 6 and 7.
uint8_t gray(int32_t v) { return static_cast<uint8_t>(v ^ (v >> 1)); }

}  // namespace

// Keeps the fire button in bit 7 and the language switch in bit 6 and puts the coded position
// below them. The fields do not overlap, so the addition acts as an OR: button down at position 5
// reads 0x80 + 7 = 0x87.
uint32_t seawolf2_controller1_r(uint32_t) { return (read_input_port(0) & 0xC0) + gray(astrocade_sw2_pos[0]); }
// Here bit 6 is masked off as well, because the second player's input list has no switch there.
uint32_t seawolf2_controller2_r(uint32_t) { return (read_input_port(1) & 0x80) + gray(astrocade_sw2_pos[1]); }

// Stores the axis number for the next ebases_trackball_r, so the game has to write the selection
// before it reads.
void ebases_trackball_select_w(uint32_t, uint32_t data) { ebases_trackball_select = static_cast<int32_t>(data & 0xFF); }

// Selections 0 and 1 are player 2's X and Y axes, 2 and 3 are player 1's. The value depends on the
// last selection written, not on the offset passed in.
uint32_t ebases_trackball_r(uint32_t) {
    // Ports 3-6 are the four trackball axes; other selections read 0.
    if (ebases_trackball_select > 3) return 0;
    // The offset of 3 skips the button, coin and switch ports at the front of input_ports_ebases:
    // selection 2 reads input port 5. Inserting a port before the axes in that list would break
    // this sum.
    const uint32_t v = read_input_port(ebases_trackball_select + 3);
    logerror("Port %d = %d\n", ebases_trackball_select, static_cast<int>(v));
    return v;
}

// Stands in for one byte of work RAM at 0xD0A5. It takes the bytes straight from the CPU's region,
// because this handler covers the address and an ordinary read of it would lead back here.
uint32_t gorf_status_r(uint32_t) {
    const uint8_t* mem = memory_region_base(MEMREGION_CPU1);
    // The highest address used below is 0xD0A5, so a missing region or one under 64 KB gives 0
    // instead of an access outside the buffer.
    if (!mem || memory_region_size(MEMREGION_CPU1) < 0x10000) return 0;
    // Unless the screen RAM byte at 0x5A93 holds one of these two values, the game sees the true
    // content of the RAM byte.
    if (mem[0x5A93] != 0xA0 && mem[0x5A93] != 0x04) return mem[0xD0A5];
    // Only a read made by the instruction at this address moves the counter: from 0 it goes to 2,
    // then 1, then 0 again. Reads from elsewhere get the current value and leave it as it is.
    if (active_cpu_pc() == 0x3086) gorf_status_counter = gorf_status_counter == 0 ? 2 : gorf_status_counter - 1;
    return static_cast<uint32_t>(gorf_status_counter);
}

// A port read that works as an output. The Z80 puts B on the upper address lines during IN r,(C),
// and that byte carries the data: bits 1 to 3 choose the latch and bit 0 is its new state. With
// 0x5B, latch 5 is set to 1 and the read returns 0x0B.
uint32_t gorf_io_r(uint32_t offset) {
    const uint32_t b = (read_active_cpu_register(4) >> 8) & 0xFF;
    // The lowest offset bit gives each of the two ports its own row, and the masks keep both
    // indexes inside the 2 by 8 array for whatever value the game supplies.
    gorf_io_latch[offset & 1][(b >> 1) & 7] = static_cast<uint8_t>(b & 1);
    return b & 0x0F;
}

// Port 0x12 is in the shared port map as a plain input read; the handler inserted here takes its
// place for CPU 0. Port 0x17 has no entry there at all.
void wow_init() {
    insert_port_read_handler(0, 0x12, 0x12, wow_port_2_r);
    insert_port_read_handler(0, 0x17, 0x17, wow_speech_r);
}

// The handler at 0xD0A5 covers reads alone. Writes still go to RAM through wow_writemem, which is
// how gorf_status_r can return the byte the game stored.
void gorf_init() {
    install_new_read_handler(0, 0xD0A5, 0xD0A5, gorf_status_r);
    insert_port_read_handler(0, 0x12, 0x12, gorf_port_2_r);
    insert_port_read_handler(0, 0x15, 0x16, gorf_io_r);
    insert_port_read_handler(0, 0x17, 0x17, gorf_speech_r);
}

// The pairing is crossed: port 0x10 gives the second controller and port 0x11 the first. Without
// these two handlers the game would see raw joystick bits in place of paddle positions.
void seawolf2_init() {
    insert_port_read_handler(0, 0x10, 0x10, seawolf2_controller2_r);
    insert_port_read_handler(0, 0x11, 0x11, seawolf2_controller1_r);
}

// Replaces the plain read of input port 3 at 0x13, which would give one fixed axis, and adds the
// write port that chooses among the four.
void ebases_init() {
    insert_port_read_handler(0, 0x13, 0x13, ebases_trackball_r);
    insert_port_write_handler(0, 0x28, 0x28, ebases_trackball_select_w);
}

namespace {

// ROM on both sides of the 16 KB screen, with 4 KB of work RAM above. The empty row ends the list,
// here and in the tables that follow.
const ReadRange wow_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM}, {0x4000, 0x7FFF, MAP_RAM}, {0x8000, 0xCFFF, MAP_ROM}, {0xD000, 0xDFFF, MAP_RAM}, {},
};
// Reads and writes differ below 0x4000: a read gives ROM, while a write goes to the magic RAM
// handler and so must not be treated as a stray write to ROM. The screen row also fills in
// videoram and its size.
const WriteRange wow_writemem[] = {
    {0x0000, 0x3FFF, astrocade_magicram_w},
    {0x4000, 0x7FFF, astrocade_screenram_w, &videoram, &videoram_size},
    {0x8000, 0xCFFF, MAP_ROM},
    {0xD000, 0xDFFF, MAP_RAM},
    {},
};
// The tenth ROM of this game sits at 0xD000, where the other map has its work RAM, so the RAM
// moves up to 0xE000 and is 8 KB long.
const ReadRange robby_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM}, {0x4000, 0x7FFF, MAP_RAM}, {0x8000, 0xDFFF, MAP_ROM}, {0xE000, 0xFFFF, MAP_RAM}, {},
};
const WriteRange robby_writemem[] = {
    {0x0000, 0x3FFF, astrocade_magicram_w},
    {0x4000, 0x7FFF, astrocade_screenram_w, &videoram, &videoram_size},
    {0x8000, 0xDFFF, MAP_ROM},
    {0xE000, 0xFFFF, MAP_RAM},
    {},
};
// The program is four 2 KB ROMs, 0x0000 to 0x1FFF, and work RAM is at 0xC000.
const ReadRange seawolf2_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM}, {0x4000, 0x7FFF, MAP_RAM}, {0xC000, 0xCFFF, MAP_RAM}, {},
};
const WriteRange seawolf2_writemem[] = {
    {0x0000, 0x3FFF, astrocade_magicram_w},
    {0x4000, 0x7FFF, astrocade_screenram_w, &videoram, &videoram_size},
    {0xC000, 0xCFFF, MAP_RAM},
    {},
};

// Input ports 0 to 3 appear at 0x10 to 0x13, so the order of the PORT_START blocks in each input
// list matters. The init functions put their own handlers over some of these rows.
const PortReadRange astrocade_readport[] = {
    {0x08, 0x08, astrocade_intercept_r},
    {0x0E, 0x0E, astrocade_line_r},
    {0x10, 0x10, read_input_port_0_r},
    {0x11, 0x11, read_input_port_1_r},
    {0x12, 0x12, read_input_port_2_r},
    {0x13, 0x13, read_input_port_3_r},
    {},
};

// A port number can mean different things by direction: reading 0x0E gives the line, writing it
// sets the interrupt control byte. The control and line writes here steer the comparisons made in
// the interrupt generators.
#define ASTROCADE_VIDEO_PORTS                                                                                \
    {0x00, 0x07, astrocade_colour_register_w}, {0x08, 0x08, nullptr}, {0x09, 0x09, astrocade_colour_boundary_w}, \
        {0x0A, 0x0B, nullptr}, {0x0C, 0x0C, astrocade_magic_register_w}, {0x0D, 0x0D, irq_vector_latch_w},        \
        {0x0E, 0x0E, astrocade_interrupt_control_w}, {0x0F, 0x0F, astrocade_interrupt_line_w},                   \
        {0x19, 0x19, astrocade_expand_register_w}

// The second sound chip sits 0x40 above the first. Its rows stay in the map for Extra Bases too,
// although that machine is set up with one chip.
const PortWriteRange astrocade_writeport[] = {
    ASTROCADE_VIDEO_PORTS,
    {0x10, 0x18, astrocade_port_0_w},
    {0x50, 0x58, astrocade_port_1_w},
    {0x5B, 0x5B, nullptr},
    {0x78, 0x7E, astrocade_pattern_board_w},
    {},
};

// The same video ports without sound chips or pattern board, matching the missing sound argument
// of machine_seawolf2.
const PortWriteRange seawolf2_writeport[] = {
    ASTROCADE_VIDEO_PORTS,
    {},
};

#undef ASTROCADE_VIDEO_PORTS

// Number of chips, clock in Hz and a level for each chip. The clock is the same as the CPU's.
const AstrocadeConfig astrocade_2chips = {2, 1789773, {255, 255}};
const AstrocadeConfig astrocade_1chip = {1, 1789773, {255, 0}};
const SamplesConfig speech_samples = {8, 25, nullptr};
const CustomConfig wow_custom = {wow_sh_start, nullptr, wow_sh_update};
const CustomConfig gorf_custom = {gorf_sh_start, nullptr, gorf_sh_update};

// Chooses the memory maps in make_machine: W for the map shared by four machines, R for Robby
// Roto, S for Sea Wolf II, which also changes the port writes.
enum class Map { W, R, S };

// Builds the parts the six machines have in common; the arguments carry the differences. A null
// init, sound or speech is allowed and means the game goes without it. The two sizes at the end
// default to 204 lines, all visible.
constexpr MachineDescription make_machine(InterruptGenerator irq, void (*init)(), Map map, int32_t (*start)(),
                                          void (*update)(Bitmap*, int32_t), const AstrocadeConfig* sound,
                                          const CustomConfig* speech, int height = 204, int visible_bottom = 203) {
    MachineDescription m;
    // With 256 interrupts in each of 60 frames there are 15360 a second, which leaves the Z80
    // about 116 cycles for a scan line.
    m.cpu[0] = CpuSlot{CPU_Z80,
                       1789773,
                       map == Map::S ? seawolf2_readmem : map == Map::R ? robby_readmem : wow_readmem,
                       map == Map::S ? seawolf2_writemem : map == Map::R ? robby_writemem : wow_writemem,
                       astrocade_readport,
                       map == Map::S ? seawolf2_writeport : astrocade_writeport,
                       irq,
                       256,
                       nullptr,
                       0,
                       nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = init;
    m.screen_width = 320;
    m.screen_height = height;
    // Both limits are inclusive, so a bottom of 203 shows 204 lines.
    m.visible_area = {0, 319, 0, visible_bottom};
    m.total_colors = 256;
    m.color_table_len = 0;
    m.vh_init_palette = astrocade_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = update;
    if (sound) m.sound[0] = SoundSlot{SOUND_ASTROCADE, sound};
    // Speech needs the sample player and the custom driver that feeds it, so the two slots are
    // filled together or not at all.
    if (speech) {
        m.sound[1] = SoundSlot{SOUND_SAMPLES, &speech_samples};
        m.sound[2] = SoundSlot{SOUND_CUSTOM, speech};
    }
    return m;
}

using namespace port_templates;

// The default equals the mask, so the switch rests at Off with its bit set and reads 0 when on.
#define SERVICE(mask)                                                                                        \
    label(mask, mask, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(mask, "Off"), choice(0x00, "On")
// The opposite sense to the service switch: a clear bit is Off, and that is the default.
#define DIP_OFF_ON(mask, name) label(mask, 0x00, name), choice(0x00, "Off"), choice(mask, "On")
// The directions rest at 1 and read 0 when pushed. The player flag is merged into each of the four
// types.
#define STICK(p)                                                                                             \
    bit(0x01, 0x01, IPT_JOYSTICK_UP | p), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | p),                                 \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | p), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | p)
#define COINS_A_B                                                                                            \
    label(0x01, 0x01, "Coin A"), choice(0x00, "2 Coins/1 Credit"), choice(0x01, "1 Coin/1 Credit"),               \
        label(0x06, 0x06, "Coin B"), choice(0x04, "2 Coins/1 Credit"), choice(0x06, "1 Coin/1 Credit"),           \
        choice(0x02, "1 Coin/3 Credits"), choice(0x00, "1 Coin/5 Credits")
#define LANGUAGE label(0x08, 0x08, "Language"), choice(0x08, "English"), choice(0x00, "Foreign (NEED ROM)")
#define FREE_PLAY_DEMO                                                                                       \
    label(0x40, 0x40, "Free Play"), choice(0x40, "Off"), choice(0x00, "On"), label(0x80, 0x80, "Demo Sounds"),   \
        choice(0x00, "Off"), choice(0x80, "On")

// An analog axis takes up two rows, this one and the settings row from analog_second, which has to
// come directly after it.
constexpr InputPortTemplate analog_axis(uint32_t type) { return {0xFF, 0x00, type | IPF_RECENTRE, IP_NAME_DEFAULT}; }
constexpr InputPortTemplate analog_second() {
    return {0x00, 0x00, IPT_KEYS_FOLLOW | ipf_sensitivity(50) | ipf_key_step(10), nullptr};
}

}  // namespace

// Most controls rest at 1, but button 2 has a default of 0 and reads 1 when pressed. Player 1's
// port therefore idles at 0x0F + 0x20 + 0x40 = 0x6F. Player 2 comes before player 1 in the port
// order.
const InputPortTemplate input_ports_wow[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3), SERVICE(0x08),
    bit(0x10, 0x10, IPT_TILT), bit(0x20, 0x20, IPT_START1), bit(0x40, 0x40, IPT_START2),
    label(0x80, 0x80, "Flip Screen"), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    STICK(IPF_PLAYER2), bit(0x10, 0x00, IPT_BUTTON2 | IPF_PLAYER2), bit(0x20, 0x20, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0xC0, 0xC0, IPT_UNKNOWN),
    PORT_START,
    STICK(IPF_PLAYER1), bit(0x10, 0x00, IPT_BUTTON2), bit(0x20, 0x20, IPT_BUTTON1), bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x00, IPT_UNKNOWN),
    PORT_START,
    COINS_A_B, LANGUAGE,
    label(0x10, 0x00, "Lives"), choice(0x10, "2 / 5"), choice(0x00, "3 / 7"),
    label(0x20, 0x20, "Bonus Life"), choice(0x20, "3rd Level"), choice(0x00, "4th Level"),
    FREE_PLAY_DEMO,
    LIST_END,
};

const InputPortTemplate input_ports_robby[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_UNKNOWN), SERVICE(0x08),
    bit(0x10, 0x10, IPT_TILT), bit(0x20, 0x20, IPT_START1), bit(0x40, 0x40, IPT_START2), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    STICK(IPF_PLAYER2), bit(0x20, 0x20, IPT_BUTTON1 | IPF_PLAYER2), bit(0xC0, 0xC0, IPT_UNKNOWN),
    PORT_START,
    STICK(IPF_PLAYER1), bit(0x20, 0x20, IPT_BUTTON1), bit(0xC0, 0xC0, IPT_UNKNOWN),
    PORT_START,
    DIP_OFF_ON(0x01, "Unknown"), DIP_OFF_ON(0x02, "Unknown"),
    label(0x04, 0x04, "Free Play"), choice(0x04, "Off"), choice(0x00, "On"),
    label(0x08, 0x08, "Cabinet"), choice(0x08, "Upright"), choice(0x00, "Cocktail"),
    DIP_OFF_ON(0x10, "Unknown"), DIP_OFF_ON(0x20, "Unknown"), DIP_OFF_ON(0x40, "Unknown"),
    label(0x80, 0x80, "Demo Sounds"), choice(0x00, "Off"), choice(0x80, "On"),
    LIST_END,
};

// The tilt, service and start bits are placed differently from Wizard of Wor, and the cabinet
// switch is in the coin port, so the lists cannot be exchanged.
const InputPortTemplate input_ports_gorf[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), SERVICE(0x04), bit(0x08, 0x08, IPT_TILT),
    bit(0x10, 0x10, IPT_START1), bit(0x20, 0x20, IPT_START2),
    label(0x40, 0x40, "Cabinet"), choice(0x40, "Upright"), choice(0x00, "Cocktail"), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    STICK(IPF_PLAYER2), bit(0x10, 0x10, IPT_BUTTON1 | IPF_PLAYER2), bit(0xE0, 0xE0, IPT_UNKNOWN),
    PORT_START,
    STICK(IPF_PLAYER1), bit(0x10, 0x10, IPT_BUTTON1), bit(0x60, 0x60, IPT_UNKNOWN), bit(0x80, 0x00, IPT_UNKNOWN),
    PORT_START,
    COINS_A_B, LANGUAGE,
    label(0x10, 0x00, "Lives per Credit"), choice(0x10, "2"), choice(0x00, "3"),
    label(0x20, 0x00, "Bonus Life"), choice(0x00, "Mission 5"), choice(0x20, "None"),
    FREE_PLAY_DEMO,
    LIST_END,
};

// The second port is left empty on purpose: it keeps player 1's stick at index 2, which is what
// port 0x12 reads.
const InputPortTemplate input_ports_spacezap[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_TILT), SERVICE(0x08),
    bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_START1), bit(0x40, 0x40, IPT_START2), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    PORT_START,
    STICK(IPF_PLAYER1), bit(0x10, 0x10, IPT_BUTTON1), bit(0xE0, 0xE0, IPT_UNKNOWN),
    PORT_START,
    COINS_A_B, DIP_OFF_ON(0x08, "Unknown"), DIP_OFF_ON(0x10, "Unknown"), DIP_OFF_ON(0x20, "Unknown"),
    DIP_OFF_ON(0x40, "Unknown"), DIP_OFF_ON(0x80, "Unknown"),
    LIST_END,
};

// The player controls rest at 0. Bits 0 and 1 of the first two ports move the paddle positions in
// wow_interrupt and are masked out of what the game reads. The language takes two switches in
// different ports; with the first at its default, the second decides.
const InputPortTemplate input_ports_seawolf2[] = {
    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_LEFT), bit(0x02, 0x00, IPT_JOYSTICK_RIGHT),
    label(0x40, 0x00, "Language 1"), choice(0x00, "Language 2"), choice(0x40, "French"), bit(0x80, 0x00, IPT_BUTTON1),
    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_LEFT | IPF_PLAYER2), bit(0x02, 0x00, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x40, 0x00, IPT_UNKNOWN), bit(0x80, 0x00, IPT_BUTTON1 | IPF_PLAYER2),
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_START1), bit(0x04, 0x00, IPT_START2),
    label(0x08, 0x00, "Language 2"), choice(0x00, "English"), choice(0x08, "German"), bit(0xF0, 0x00, IPT_UNKNOWN),
    PORT_START,
    label(0x01, 0x01, "Coinage"), choice(0x00, "2 Coins/1 Credit"), choice(0x01, "1 Coin/1 Credit"),
    label(0x06, 0x00, "Play Time"), choice(0x06, "40"), choice(0x04, "50"), choice(0x02, "60"), choice(0x00, "70"),
    label(0x08, 0x08, "2 Players Game"), choice(0x00, "1 Credit"), choice(0x08, "2 Credits"),
    label(0x30, 0x00, "Extended Play"), choice(0x10, "5000"), choice(0x20, "6000"), choice(0x30, "7000"),
    choice(0x00, "None"),
    label(0x40, 0x40, "Monitor"), choice(0x40, "Color"), choice(0x00, "B/W"),
    SERVICE(0x80),
    LIST_END,
};

// The four axes must stay ports 3 to 6 in this order, as ebases_trackball_r finds them by number.
const InputPortTemplate input_ports_ebases[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON1 | IPF_PLAYER2), bit(0x02, 0x02, IPT_BUTTON1), bit(0x0C, 0x0C, IPT_UNKNOWN),
    bit(0x10, 0x10, IPT_START1), bit(0x20, 0x20, IPT_START2), bit(0xC0, 0xC0, IPT_UNKNOWN),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_TILT), DIP_OFF_ON(0x08, "Unknown"),
    label(0x10, 0x00, "Cabinet"), choice(0x10, "Upright"), choice(0x00, "Cocktail"), DIP_OFF_ON(0x20, "Unknown"),
    DIP_OFF_ON(0x40, "Unknown"), DIP_OFF_ON(0x80, "Unknown"),
    PORT_START,
    label(0x01, 0x00, "2 Players Game"), choice(0x00, "1 Credit"), choice(0x01, "2 Credits"),
    DIP_OFF_ON(0x02, "Unknown"), DIP_OFF_ON(0x04, "Unknown"), DIP_OFF_ON(0x08, "Unknown"), DIP_OFF_ON(0x10, "Unknown"),
    DIP_OFF_ON(0x20, "Unknown"), DIP_OFF_ON(0x40, "Unknown"), DIP_OFF_ON(0x80, "Unknown"),
    PORT_START, analog_axis(IPT_TRACKBALL_X | IPF_PLAYER2), analog_second(),
    PORT_START, analog_axis(IPT_TRACKBALL_Y | IPF_PLAYER2), analog_second(),
    PORT_START, analog_axis(IPT_TRACKBALL_X), analog_second(),
    PORT_START, analog_axis(IPT_TRACKBALL_Y), analog_second(),
    LIST_END,
};

#undef SERVICE
#undef DIP_OFF_ON
#undef STICK
#undef COINS_A_B
#undef LANGUAGE
#undef FREE_PLAY_DEMO

MachineDescription machine_wow =
    make_machine(wow_interrupt, wow_init, Map::W, astrocade_vh_start_stars, wow_vh_update, &astrocade_2chips, &wow_custom);
// No init function, so the port map is used exactly as listed.
MachineDescription machine_robby =
    make_machine(wow_interrupt, nullptr, Map::R, generic_vh_start, astrocade_vh_update, &astrocade_2chips, nullptr);
MachineDescription machine_gorf = make_machine(gorf_interrupt, gorf_init, Map::W, astrocade_vh_start_stars,
                                               gorf_vh_update, &astrocade_2chips, &gorf_custom);
MachineDescription machine_spacezap =
    make_machine(wow_interrupt, nullptr, Map::W, generic_vh_start, astrocade_vh_update, &astrocade_2chips, nullptr);
MachineDescription machine_seawolf2 =
    make_machine(wow_interrupt, seawolf2_init, Map::S, generic_vh_start, seawolf2_vh_update, nullptr, nullptr);
// The one machine with its own screen size: 210 lines high, of which 0 to 191 are shown.
MachineDescription machine_ebases = make_machine(wow_interrupt, ebases_init, Map::W, generic_vh_start,
                                                 astrocade_vh_update, &astrocade_1chip, nullptr, 210, 191);

namespace {

#define L4K(name, at) ROM_LOAD(name, at, 0x1000, 0)

// Nothing is loaded from 0x4000 to 0x7FFF, where the screen RAM lies. The region still spans the
// full 64 KB, and gorf_status_r counts on that size for the similar Gorf list.
const RomModule rom_wow[] = {ROM_REGION(0x10000, MEMREGION_CPU1), L4K("wow.x1", 0x0000), L4K("wow.x2", 0x1000),
                             L4K("wow.x3", 0x2000), L4K("wow.x4", 0x3000), L4K("wow.x5", 0x8000),
                             L4K("wow.x6", 0x9000), L4K("wow.x7", 0xA000), ROM_LIST_END()};
const RomModule rom_robby[] = {ROM_REGION(0x10000, MEMREGION_CPU1), L4K("rotox1.bin", 0x0000),
                               L4K("rotox2.bin", 0x1000), L4K("rotox3.bin", 0x2000), L4K("rotox4.bin", 0x3000),
                               L4K("rotox5.bin", 0x8000), L4K("rotox6.bin", 0x9000), L4K("rotox7.bin", 0xA000),
                               L4K("rotox8.bin", 0xB000), L4K("rotox9.bin", 0xC000), L4K("rotox10.bin", 0xD000),
                               ROM_LIST_END()};
const RomModule rom_gorf[] = {ROM_REGION(0x10000, MEMREGION_CPU1), L4K("gorf-a.bin", 0x0000),
                              L4K("gorf-b.bin", 0x1000), L4K("gorf-c.bin", 0x2000), L4K("gorf-d.bin", 0x3000),
                              L4K("gorf-e.bin", 0x8000), L4K("gorf-f.bin", 0x9000), L4K("gorf-g.bin", 0xA000),
                              L4K("gorf-h.bin", 0xB000), ROM_LIST_END()};
const RomModule rom_gorfpgm1[] = {ROM_REGION(0x10000, MEMREGION_CPU1), L4K("873a", 0x0000), L4K("873b", 0x1000),
                                  L4K("873c", 0x2000), L4K("873d", 0x3000), L4K("873e", 0x8000),
                                  L4K("873f", 0x9000), L4K("873g", 0xA000), L4K("873h", 0xB000), ROM_LIST_END()};
const RomModule rom_spacezap[] = {ROM_REGION(0x10000, MEMREGION_CPU1), L4K("0662.01", 0x0000),
                                  L4K("0663.xx", 0x1000), L4K("0664.xx", 0x2000), L4K("0665.xx", 0x3000),
                                  ROM_LIST_END()};
const RomModule rom_seawolf2[] = {ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("sw2x1.bin", 0x0000, 0x0800, 0),
                                  ROM_LOAD("sw2x2.bin", 0x0800, 0x0800, 0), ROM_LOAD("sw2x3.bin", 0x1000, 0x0800, 0),
                                  ROM_LOAD("sw2x4.bin", 0x1800, 0x0800, 0), ROM_LIST_END()};
const RomModule rom_ebases[] = {ROM_REGION(0x10000, MEMREGION_CPU1), L4K("m761a", 0x0000), L4K("m761b", 0x1000),
                                L4K("m761c", 0x2000), L4K("m761d", 0x3000), ROM_LIST_END()};

#undef L4K

}  // namespace

// One name gives the driver symbol, the short name and the ROM list, while machine and ports are
// passed separately so that a clone can share its parent's. The extern is needed because a const
// object at namespace scope is otherwise private to its file.
#define VORN_GAME(parent, name, desc, year, maker, machine, ports, flags)                                    \
    extern const GameEntry driver_##name = {"wow", parent, #name, desc, year, maker, &machine_##machine,          \
                                            input_ports_##ports, nullptr, rom_##name, flags};

VORN_GAME(&driver_root, wow, "Wizard of Wor", "1980", "Midway", wow, wow, 0x20)
VORN_GAME(&driver_root, robby, "Robby Roto", "1981", "Bally Midway", robby, robby, 0x20)
VORN_GAME(&driver_root, gorf, "Gorf", "1981", "Midway", gorf, gorf, 0x26)
VORN_GAME(&driver_gorf, gorfpgm1, "Gorf (Program 1)", "1981", "Midway", gorf, gorf, 0x26)
VORN_GAME(&driver_root, spacezap, "Space Zap", "1980", "Midway", spacezap, spacezap, 0x20)
VORN_GAME(&driver_root, seawolf2, "Sea Wolf II", "1978", "Midway", seawolf2, seawolf2, 0x20)
VORN_GAME(&driver_root, ebases, "Extra Bases", "1980", "Midway", ebases, ebases, 0x10)

#undef VORN_GAME
