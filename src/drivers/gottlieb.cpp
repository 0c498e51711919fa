// Gottlieb boards: an 8086 at 5 MHz taking an NMI each frame, the Gottlieb
// video, and one of the two Gottlieb sound boards. Reactor, Mad Planets, the
// Q*bert games, Krull, M.A.C.H. 3, Us vs. Them, Three Stooges and Curve Ball.
// Game entries, machine descriptions, maps, graphics layouts, ROM lists and
// input ports. No checksums are known for these files; the loader checks
// their names and lengths.
#include "drivers/gottlieb.h"

#include "boardlogic/gottlieb.h"
#include "boardsound/gottlieb.h"
#include "boardvideo/gottlieb.h"
#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

// An init function takes effect through the init column of a game entry. Mad Planets, Krull and
// Curve Ball pass nullptr there, so no sample list is selected for them here although they use the
// same sound board as Reactor.
void init_reactor() { gottlieb_sound_select_samples(reactor_sample_names); }
// Shared by the three Q*bert versions and Q*bert's Qubes, so a change to the sample list reaches
// all four games.
void init_qbert() { gottlieb_sound_select_samples(qbert_sample_names); }
// M.A.C.H. 3 and Us vs. Them use this init as well. It belongs with machines built with
// SoundBoard::two; a new game on such a machine needs it in its entry, as these three have.
void init_stooges() { gottlieb_sound_board2_init(); }

namespace {

// ---------------------------------------------------------------------------
// Main CPU maps

const ReadRange reactor_readmem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x3000, 0x33FF, MAP_RAM},
    {0x4000, 0x4FFF, MAP_RAM},
    {0x7000, 0x7000, read_input_port_0_r},
    {0x7001, 0x7001, read_input_port_1_r},
    {0x7002, 0x7002, gottlieb_trackball_x_r},
    {0x7003, 0x7003, gottlieb_trackball_y_r},
    {0x7004, 0x7004, read_input_port_4_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Rows that end in two pointers name the variables for that range's memory and its size, which the
// video code shares. The row at 0x3400 uses the same handler as 0x3000 but has no pointers, so
// videoram stays the 0x400 bytes at 0x3000. Nothing here names gottlieb_nvram, which is why
// Reactor's machine is built without NVRAM.
const WriteRange reactor_writemem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x2000, 0x20FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x3000, 0x33FF, generic_videoram_w, &videoram, &videoram_size},
    {0x3400, 0x37FF, generic_videoram_w},
    {0x4000, 0x4FFF, gottlieb_charram_w, &gottlieb_charram, &gottlieb_charram_size},
    {0x6000, 0x601F, gottlieb_palette_w},
    {0x7000, 0x7000, watchdog_kick_w},
    {0x7001, 0x7001, gottlieb_trackball_latch_w},
    {0x7002, 0x7002, gottlieb_sound_command_w},
    {0x7003, 0x7003, reactor_lamps_video_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Serves five machines: Q*bert, Q*bert's Qubes, Krull, M.A.C.H. 3 and Us vs. Them. The laserdisc
// status row is therefore present for the games without a disc too. Sprite RAM, written at
// 0x3000-0x30FF, has no read row. A change to an address here must suit both qbert_writemem and
// mach3_writemem, which are paired with this map.
const ReadRange qbert_readmem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1000, 0x1FFF, MAP_RAM},
    {0x2000, 0x2FFF, MAP_RAM},
    {0x3800, 0x3BFF, MAP_RAM},
    {0x4000, 0x4FFF, MAP_RAM},
    {0x5800, 0x5800, read_input_port_0_r},
    {0x5801, 0x5801, read_input_port_1_r},
    {0x5802, 0x5802, gottlieb_trackball_x_r},
    {0x5803, 0x5803, gottlieb_trackball_y_r},
    {0x5804, 0x5804, read_input_port_4_r},
    {0x5805, 0x5807, gottlieb_disc_status_r},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

// The rows every Q-type write map shares, the video control apart; the
// control write and the laserdisc rows follow.
#define GOTTLIEB_Q_WRITES(work_ram)                                                                          \
    {0x0000, 0x0FFF, MAP_RAM, &gottlieb_nvram, &gottlieb_nvram_size}, work_ram,                               \
        {0x3000, 0x30FF, MAP_RAM, &spriteram, &spriteram_size},                                               \
        {0x3800, 0x3BFF, generic_videoram_w, &videoram, &videoram_size}, {0x3C00, 0x3FFF, generic_videoram_w}, \
        {0x4000, 0x4FFF, gottlieb_charram_w, &gottlieb_charram, &gottlieb_charram_size},                      \
        {0x5000, 0x501F, gottlieb_palette_w}, {0x5800, 0x5800, watchdog_kick_w},                              \
        {0x5801, 0x5801, gottlieb_trackball_latch_w}, {0x5802, 0x5802, gottlieb_sound_command_w}

// The work RAM row is passed as WriteRange({...}) because the preprocessor would split a bare
// braced row at its commas; the parentheses keep it one macro argument. RAM up to 0x2FFF matters
// to Krull, whose ROM list loads files at 0x1000 and 0x2000 that the game may then overwrite.
const WriteRange qbert_writemem[] = {
    GOTTLIEB_Q_WRITES(WriteRange({0x1000, 0x2FFF, MAP_RAM})),
    {0x5803, 0x5803, gottlieb_video_control_w},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

// Differs from qbert_writemem in the video control handler and the two disc registers. Reads and
// writes at 0x5805 and 0x5806 mean different things: a read goes to gottlieb_disc_status_r through
// qbert_readmem, a write sends a command or a track.
const WriteRange mach3_writemem[] = {
    GOTTLIEB_Q_WRITES(WriteRange({0x1000, 0x2FFF, MAP_RAM})),
    {0x5803, 0x5803, usvsthem_video_control_w},
    {0x5805, 0x5805, gottlieb_disc_command_w},
    {0x5806, 0x5806, gottlieb_disc_track_w},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

// Two things set this apart from qbert_readmem: 0x2000-0x2FFF is ROM, filled by gv113ram.4, and
// 0x5804 goes to stooges_stick_r instead of straight to port 4, because the three sticks are
// spread over ports 4 and 5. There are no disc rows.
const ReadRange stooges_readmem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1000, 0x1FFF, MAP_RAM},
    {0x2000, 0x2FFF, MAP_ROM},
    {0x3800, 0x3BFF, MAP_RAM},
    {0x4000, 0x4FFF, MAP_RAM},
    {0x5800, 0x5800, read_input_port_0_r},
    {0x5801, 0x5801, read_input_port_1_r},
    {0x5802, 0x5802, gottlieb_trackball_x_r},
    {0x5803, 0x5803, gottlieb_trackball_y_r},
    {0x5804, 0x5804, stooges_stick_r},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

// Work RAM ends at 0x1FFF here, as the next 4 KB holds loaded program and is marked ROM in both
// maps. The write at 0x5803 goes to a handler of its own, the partner of stooges_stick_r, so these
// two maps should be used together.
const WriteRange stooges_writemem[] = {
    GOTTLIEB_Q_WRITES(WriteRange({0x1000, 0x1FFF, MAP_RAM})),
    {0x2000, 0x2FFF, MAP_ROM},
    {0x5803, 0x5803, stooges_stick_video_w},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

#undef GOTTLIEB_Q_WRITES

// ---------------------------------------------------------------------------
// Graphics

// 8 x 8 characters of packed 4-bit pixels, 32 bytes each.
constexpr GraphicsLayout char_layout(uint32_t total) {
    // The offsets below count bits, not bytes, and total counts characters. The same layout serves
    // ROM and RAM characters; only total differs.
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = total;
    l.planes = 4;
    // The four bits of a pixel lie side by side, so plane p is simply bit p of each 4-bit group.
    for (int p = 0; p < 4; p++) l.planeoffset[p] = static_cast<uint32_t>(p);
    // A pixel is 4 bits wide and a row 32 bits. Pixel 3 of row 5 thus starts at bit 5 * 32 + 3 * 4
    // = 172, which is in byte 21.
    for (int i = 0; i < 8; i++) l.xoffset[i] = 4u * i, l.yoffset[i] = 32u * i;
    // Eight rows of 32 bits make 256 bits, so character 2 starts at bit 512, byte 64.
    l.charincrement = 32 * 8;
    return l;
}

// 16 x 16 sprites with one plane in each quarter of the region.
constexpr GraphicsLayout sprite_layout(uint32_t total) {
    // Here total does more than limit the sprite count: it also sets where each plane begins, so
    // it must match the size of the loaded files.
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = total;
    l.planes = 4;
    // One plane of one sprite takes 32 bytes, so a plane of the whole set takes total * 32 bytes,
    // turned into bits by the 8. With 256 sprites the planes start at bytes 0x0000, 0x2000, 0x4000
    // and 0x6000, where SPRITES_8K puts its files; with 512 the step is 0x4000, as in SPRITES_16K.
    // A wrong total would mix planes from unrelated places.
    for (int p = 0; p < 4; p++) l.planeoffset[p] = static_cast<uint32_t>(p) * total * 32 * 8;
    // Within a plane a pixel is one bit and a row two bytes, so row 5 begins at bit 80, byte 10.
    for (int i = 0; i < 16; i++) l.xoffset[i] = static_cast<uint32_t>(i), l.yoffset[i] = 16u * i;
    // Sixteen rows of 16 bits give 256 bits. This is the step inside one plane; the other three
    // planes advance by the same amount from their own starts.
    l.charincrement = 32 * 8;
    return l;
}

// 256 characters of 32 bytes fill the 0x2000-byte region that CHARS loads.
constexpr GraphicsLayout rom_char_layout = char_layout(256);
// 128 characters of 32 bytes are 0x1000 bytes, exactly the character RAM window at 0x4000-0x4FFF.
constexpr GraphicsLayout ram_char_layout = char_layout(128);
// Needs a region of 256 * 32 * 4 = 0x8000 bytes.
constexpr GraphicsLayout sprites_256 = sprite_layout(256);
// Needs 512 * 32 * 4 = 0x10000 bytes, so it goes with ROM lists that use SPRITES_16K.
constexpr GraphicsLayout sprites_512 = sprite_layout(512);

// All three decode lists put characters first and sprites second, so the video code they share
// finds each set at the same index. Keep that order in a new list. Each entry uses color base 0
// and one color code, because four planes already reach all 16 colors of the machine. The empty
// row ends the list.
const GraphicsDecodeEntry rom_chars_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &rom_char_layout, 0, 1},
    {MEMREGION_GFX2, 0, &sprites_256, 0, 1},
    {},
};

// For Q*bert's Qubes and Us vs. Them, whose sprite files are 16 KB each. The characters are the
// same size as in the list above.
const GraphicsDecodeEntry rom_chars_512_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &rom_char_layout, 0, 1},
    {MEMREGION_GFX2, 0, &sprites_512, 0, 1},
    {},
};

// Character RAM is decoded from the 8086's own memory (region 0).
const GraphicsDecodeEntry ram_chars_gfxdecodeinfo[] = {
    {0, 0x4000, &ram_char_layout, 0, 1},
    {MEMREGION_GFX2, 0, &sprites_256, 0, 1},
    {},
};

// ---------------------------------------------------------------------------
// Machines

enum class SoundBoard { one, two };

// Builds a complete description from the five things in which these boards differ; the rest is
// fixed below. It runs when the machine globals are initialized and copies the sound board's slots
// at that moment, so those tables must have their values before then, as constant-initialized data
// does. The caller has to choose gfx to fit the game's ROM list and board to fit its init
// function.
MachineDescription gottlieb_machine(const ReadRange* readmem, const WriteRange* writemem,
                                    const GraphicsDecodeEntry* gfx, SoundBoard board, bool nvram) {
    // Fields that are not assigned below keep what default construction gives them: cpu[2] on
    // board one, for instance, or nvram_handler when nvram is false.
    MachineDescription m;
    // The count of 1 after gottlieb_vblank_nmi asks for one interrupt per frame. The null pointers
    // leave the I/O port maps and the second, timed interrupt unused: the games' inputs and
    // controls are reached through the memory maps above.
    m.cpu[0] = CpuSlot{CPU_I86, 5000000, readmem, writemem, nullptr, nullptr, gottlieb_vblank_nmi, 1,
                       nullptr, 0, nullptr};
    // Left unset because both branches below assign it; a third board type would have to do so
    // too.
    const SoundSlot* sound;
    if (board == SoundBoard::one) {
        // The slot number ties a CPU to its ROM region: cpu[1] runs from MEMREGION_CPU2. Board one
        // has a single sound CPU, so ROM lists for its games stop at that region.
        m.cpu[1] = gottlieb_sound_cpu;
        sound = gottlieb_sound_sound;
    } else {
        // The order must follow the ROM lists, which load the "drom" files into MEMREGION_CPU2 for
        // the DAC processor and the "yrom" files into MEMREGION_CPU3 for the PSG processor.
        // Swapping these two slots would run each program on the wrong CPU.
        m.cpu[1] = gottlieb_sound2_dac_cpu;
        m.cpu[2] = gottlieb_sound2_psg_cpu;
        sound = gottlieb_sound2_sound;
    }
    // Copies slots until one with sound_type 0 or until the array is full. The index is tested
    // first, so a table that uses all MAX_SOUND slots needs no end marker, while a shorter one
    // must have it.
    for (int i = 0; i < MAX_SOUND && sound[i].sound_type != 0; i++) m.sound[i] = sound[i];
    // At 5 MHz this leaves the 8086 about 5,000,000 / 61 = 81,967 cycles from one NMI to the next.
    // Changing the rate changes the speed of the games, which are paced by that interrupt.
    m.frames_per_second = 61.0f;
    m.vblank_duration = 1018;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 0, 239};
    m.gfxdecodeinfo = gfx;
    // The palette window in the write maps is 0x20 bytes, two for each of these 16 colors.
    m.total_colors = 16;
    m.color_table_len = 16;
    // VIDEO_MODIFIES_PALETTE is needed because the games rewrite the colors while running, through
    // gottlieb_palette_w.
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = gottlieb_vh_start;
    m.vh_stop = gottlieb_vh_stop;
    m.vh_update = gottlieb_vh_update;
    // The handler works on gottlieb_nvram, which is set by the first row of the Q-type write maps.
    // Reactor's map lacks that row, so its machine passes false; a machine with such a map must
    // not pass true.
    if (nvram) m.nvram_handler = gottlieb_nvram_handler;
    return m;
}

}  // namespace

// The one machine with its own address layout: program from 0x8000, input and control registers at
// 0x7000 instead of 0x5800, and more work RAM at the bottom.
MachineDescription machine_reactor =
    gottlieb_machine(reactor_readmem, reactor_writemem, ram_chars_gfxdecodeinfo, SoundBoard::one, false);
// Used by Mad Planets, the three Q*bert versions and Curve Ball, so an adjustment meant for one of
// them changes all five.
MachineDescription machine_qbert =
    gottlieb_machine(qbert_readmem, qbert_writemem, rom_chars_gfxdecodeinfo, SoundBoard::one, true);
// Equal to machine_qbert except for the 512-sprite decode list.
MachineDescription machine_qbertqub =
    gottlieb_machine(qbert_readmem, qbert_writemem, rom_chars_512_gfxdecodeinfo, SoundBoard::one, true);
// Q*bert's maps with characters taken from RAM. Krull's ROM list accordingly has no
// MEMREGION_GFX1, and a decode list that names that region would find nothing to decode.
MachineDescription machine_krull =
    gottlieb_machine(qbert_readmem, qbert_writemem, ram_chars_gfxdecodeinfo, SoundBoard::one, true);
// The disc registers come from the write map and the second sound CPU from SoundBoard::two; the
// read map is plain Q*bert's.
MachineDescription machine_mach3 =
    gottlieb_machine(qbert_readmem, mach3_writemem, rom_chars_gfxdecodeinfo, SoundBoard::two, true);
// M.A.C.H. 3's machine with room for 512 sprites.
MachineDescription machine_usvsthem =
    gottlieb_machine(qbert_readmem, mach3_writemem, rom_chars_512_gfxdecodeinfo, SoundBoard::two, true);
// Combines RAM characters, as in Krull, with the two-processor sound board, and has no disc
// registers.
MachineDescription machine_stooges =
    gottlieb_machine(stooges_readmem, stooges_writemem, ram_chars_gfxdecodeinfo, SoundBoard::two, true);

// ---------------------------------------------------------------------------
// Input ports

namespace {

using namespace port_templates;

// The bit is set at rest: 1 means Off and 0 means On, so F2 toggles it low. The keys() entry
// applies to the label before it and has to stay directly behind it. Like the other macros here it
// expands to several rows without a final comma, which the user supplies.
#define SERVICE_MODE(mask) \
    label(mask, mask, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(mask, "Off"), choice(0x00, "On")
// Works the other way round from SERVICE_MODE: the bit rests at 0 and goes to 1 while F1 is held.
#define SERVICE_SELECT(mask) bit(mask, 0x00, IPT_SERVICE, "Select in Service Mode"), keys(KEYCODE_F1)
// Covers switches that are Off at 0, with Off as the default. Switches with the opposite sense,
// such as most "Demo Sounds" entries, are written out in full.
#define OFF_ON(mask, name) label(mask, 0x00, name), choice(0x00, "Off"), choice(mask, "On")
// Keeps an unused port's place. The maps pick ports by position, so dropping one would move the
// controls of port 4 to port 3, and read_input_port_4_r would miss them.
#define NOT_USED_PORT PORT_START, bit(0xFF, 0xFF, IPT_UNUSED)
// The mask covers two bits that are not neighbors, 0x04 and 0x10, so def must be 0x00, 0x04, 0x10
// or 0x14. The three users pass 0x00, one coin for one credit.
#define COINAGE_4(def)                                                                                     \
    label(0x14, def, "Coinage"), choice(0x04, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),           \
        choice(0x10, "1 Coin/2 Credits"), choice(0x14, "Free Play")
// Port 1 of the boards with a tilt switch.
#define TILT_PORT_1                                                                                         \
    PORT_START, SERVICE_MODE(0x01), SERVICE_SELECT(0x02), bit(0x04, 0x00, IPT_COIN1), bit(0x08, 0x00, IPT_COIN2), \
        bit(0x10, 0x00, IPT_UNKNOWN), bit(0x20, 0x20, IPT_TILT), bit(0x40, 0x00, IPT_START1),                    \
        bit(0x80, 0x00, IPT_START2)

// Continues the analog input in the row just before it, so it must come directly after that row.
// Its mask is 0 because it adds no bits to the port; the sensitivity and the step per key press
// travel in the flags instead.
constexpr InputPortTemplate analog_second(uint32_t sensitivity, uint32_t speed) {
    return {0x00, 0x00, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}

}  // namespace

// The order of the ports is fixed by reactor_readmem: 0x7000 to 0x7004 stand for ports 0 to 4,
// with the two trackball axes in 2 and 3. At the default settings port 0 reads 0xFF. Free Play has
// its sense reversed, so its set bit means Off. Bonus Life does not rise with the bits either:
// 0x80 is 20000 and 0xC0 is 15000.
const InputPortTemplate input_ports_reactor[] = {
    PORT_START,
    label(0x01, 0x01, "Sound with Logos"), choice(0x00, "Off"), choice(0x01, "On"),
    label(0x02, 0x02, "Bounce Chambers Points"), choice(0x00, "10"), choice(0x02, "15"),
    label(0x04, 0x04, "Free Play"), choice(0x04, "Off"), choice(0x00, "On"),
    label(0x08, 0x08, "Sound with Instructions"), choice(0x00, "Off"), choice(0x08, "On"),
    label(0x10, 0x10, "Cabinet"), choice(0x10, "Upright"), choice(0x00, "Cocktail"),
    label(0x20, 0x20, "Coinage"), choice(0x00, "2 Coins/1 Credit"), choice(0x20, "1 Coin/1 Credit"),
    label(0xC0, 0xC0, "Bonus Life"), choice(0x00, "10000"), choice(0x40, "12000"), choice(0xC0, "15000"),
    choice(0x80, "20000"),

    PORT_START, SERVICE_SELECT(0x01), SERVICE_MODE(0x02), bit(0xFC, 0x00, IPT_UNKNOWN),

    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_X), analog_second(15, 20),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_Y), analog_second(15, 20),

    PORT_START,
    bit(0x01, 0x00, IPT_START1), bit(0x02, 0x00, IPT_START2), bit(0x04, 0x00, IPT_BUTTON2),
    bit(0x08, 0x00, IPT_BUTTON1), bit(0x10, 0x00, IPT_COIN1), bit(0x20, 0x00, IPT_COIN2),
    bit(0xC0, 0x00, IPT_UNKNOWN),
    LIST_END,
};

// The dial sits in port 3, the place of the trackball's Y axis, and so is read at 0x5803; port 2
// is filled only to hold the position. The two keys() entries give the dial its two directions on
// the keyboard. With nothing pressed, port 1 reads 0x80 from the service switch.
const InputPortTemplate input_ports_mplanets[] = {
    PORT_START,
    label(0x01, 0x00, "Demo Sounds"), choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x00, "Bonus Life"), choice(0x00, "10000"), choice(0x02, "12000"),
    label(0x08, 0x00, "Allow Round Select"), choice(0x00, "No"), choice(0x08, "Yes"),
    COINAGE_4(0x00),
    label(0x20, 0x00, "Lives"), choice(0x00, "3"), choice(0x20, "5"),
    label(0xC0, 0x00, "Difficulty"), choice(0x40, "Easy"), choice(0x00, "Medium"), choice(0x80, "Hard"),
    choice(0xC0, "Hardest"),

    PORT_START, bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_COIN2), bit(0x3C, 0x00, IPT_UNKNOWN),
    SERVICE_SELECT(0x40), SERVICE_MODE(0x80),

    NOT_USED_PORT,

    PORT_START, bit(0xFF, 0x00, IPT_DIAL), analog_second(5, 10), keys(KEYCODE_Z), keys(KEYCODE_X),

    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_UP), bit(0x02, 0x00, IPT_JOYSTICK_RIGHT), bit(0x04, 0x00, IPT_JOYSTICK_DOWN),
    bit(0x08, 0x00, IPT_JOYSTICK_LEFT), bit(0x10, 0x00, IPT_BUTTON1), bit(0x20, 0x00, IPT_START1),
    bit(0x40, 0x00, IPT_START2), bit(0x80, 0x00, IPT_BUTTON2),
    LIST_END,
};

// Used by all three Q*bert versions. Port 4 carries player 1's stick in the low four bits and
// player 2's in the high four, in the same order. Kicker is On by default, so port 0 reads 0x02
// when no switch is changed.
const InputPortTemplate input_ports_qbert[] = {
    PORT_START,
    label(0x01, 0x00, "Demo Sounds"), choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x02, "Kicker"), choice(0x00, "Off"), choice(0x02, "On"),
    label(0x04, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x04, "Cocktail"),
    OFF_ON(0x08, "Auto Round Advance"),
    OFF_ON(0x10, "Free Play"),
    OFF_ON(0x20, "SW5"),
    OFF_ON(0x40, "SW7"),
    OFF_ON(0x80, "SW8"),

    PORT_START, bit(0x01, 0x00, IPT_START1), bit(0x02, 0x00, IPT_START2), bit(0x04, 0x00, IPT_COIN1),
    bit(0x08, 0x00, IPT_COIN2), bit(0x30, 0x00, IPT_UNKNOWN), SERVICE_MODE(0x40), SERVICE_SELECT(0x80),

    NOT_USED_PORT,
    NOT_USED_PORT,

    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_RIGHT), bit(0x02, 0x00, IPT_JOYSTICK_LEFT), bit(0x04, 0x00, IPT_JOYSTICK_UP),
    bit(0x08, 0x00, IPT_JOYSTICK_DOWN), bit(0x10, 0x00, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x20, 0x00, IPT_JOYSTICK_LEFT | IPF_PLAYER2), bit(0x40, 0x00, IPT_JOYSTICK_UP | IPF_PLAYER2),
    bit(0x80, 0x00, IPT_JOYSTICK_DOWN | IPF_PLAYER2),
    LIST_END,
};

// Coinage uses the scattered bits 0x01, 0x04, 0x10 and 0x20, mask 0x35, so its values are sums of
// those: 0x24 is 0x20 + 0x04. Bit 0x02 lies between them but belongs to the first bonus life. The
// two coin inputs are swapped compared with Q*bert, and there is no second stick.
const InputPortTemplate input_ports_qbertqub[] = {
    PORT_START,
    label(0x08, 0x00, "Demo Sounds"), choice(0x08, "Off"), choice(0x00, "On"),
    label(0x35, 0x00, "Coinage"), choice(0x24, "A 2/1 B 2/1"), choice(0x14, "A 1/1 B 4/1"),
    choice(0x30, "A 1/1 B 3/1"), choice(0x10, "A 1/1 B 2/1"), choice(0x00, "A 1/1 B 1/1"),
    choice(0x11, "A 2/3 B 2/1"), choice(0x15, "A 1/2 B 3/1"), choice(0x20, "A 1/2 B 2/1"),
    choice(0x21, "A 1/2 B 1/1"), choice(0x31, "A 1/2 B 1/5"), choice(0x04, "A 1/3 B 2/1"),
    choice(0x05, "A 1/3 B 1/1"), choice(0x35, "Free Play"),
    label(0x02, 0x00, "1st Bonus Life"), choice(0x00, "10000"), choice(0x02, "15000"),
    label(0x40, 0x00, "Additional Bonus Life"), choice(0x00, "20000"), choice(0x40, "25000"),
    label(0x80, 0x00, "Difficulty"), choice(0x00, "Normal"), choice(0x80, "Hard"),

    PORT_START, bit(0x01, 0x00, IPT_START1), bit(0x02, 0x00, IPT_START2), bit(0x04, 0x00, IPT_COIN2),
    bit(0x08, 0x00, IPT_COIN1), bit(0x30, 0x00, IPT_UNKNOWN), SERVICE_MODE(0x40), SERVICE_SELECT(0x80),

    NOT_USED_PORT,
    NOT_USED_PORT,

    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_RIGHT), bit(0x02, 0x00, IPT_JOYSTICK_LEFT), bit(0x04, 0x00, IPT_JOYSTICK_UP),
    bit(0x08, 0x00, IPT_JOYSTICK_DOWN), bit(0xF0, 0x00, IPT_UNKNOWN),
    LIST_END,
};

// Two sticks share port 4, the right one in the low four bits and the left one in the high four,
// both in the order up, right, down, left. Q*bert uses another order, so stick rows cannot be
// copied between the two lists.
const InputPortTemplate input_ports_krull[] = {
    PORT_START,
    label(0x01, 0x00, "Demo Sounds"), choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x00, "Difficulty"), choice(0x00, "Normal"), choice(0x02, "Hard"),
    label(0x08, 0x00, "Lives"), choice(0x00, "3"), choice(0x08, "5"),
    COINAGE_4(0x00),
    label(0x20, 0x00, "Hexagon"), choice(0x00, "Roving"), choice(0x20, "Stationary"),
    label(0xC0, 0x00, "Bonus Life"), choice(0x40, "30000 30000"), choice(0x00, "30000 50000"),
    choice(0x80, "40000 50000"), choice(0xC0, "50000 75000"),

    PORT_START, SERVICE_MODE(0x01), SERVICE_SELECT(0x02), bit(0x04, 0x00, IPT_COIN1), bit(0x08, 0x00, IPT_COIN2),
    bit(0x30, 0x00, IPT_UNKNOWN), bit(0x40, 0x00, IPT_START1), bit(0x80, 0x00, IPT_START2),

    NOT_USED_PORT,
    NOT_USED_PORT,

    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICKRIGHT_UP), bit(0x02, 0x00, IPT_JOYSTICKRIGHT_RIGHT),
    bit(0x04, 0x00, IPT_JOYSTICKRIGHT_DOWN), bit(0x08, 0x00, IPT_JOYSTICKRIGHT_LEFT),
    bit(0x10, 0x00, IPT_JOYSTICKLEFT_UP), bit(0x20, 0x00, IPT_JOYSTICKLEFT_RIGHT),
    bit(0x40, 0x00, IPT_JOYSTICKLEFT_DOWN), bit(0x80, 0x00, IPT_JOYSTICKLEFT_LEFT),
    LIST_END,
};

// Coinage takes bits 0x01 and 0x08, and its default of 0x08 is two coins for one credit; all bits
// clear is Free Play. TILT_PORT_1 reads 0x21 at rest, because both the service switch and the tilt
// switch are active low.
const InputPortTemplate input_ports_mach3[] = {
    PORT_START,
    label(0x09, 0x08, "Coinage"), choice(0x09, "4 Coins/1 Credit"), choice(0x01, "3 Coins/1 Credit"),
    choice(0x08, "2 Coins/1 Credit"), choice(0x00, "Free Play"),
    label(0x02, 0x00, "Difficulty"), choice(0x00, "Normal"), choice(0x02, "Hard"),
    label(0x10, 0x00, "Lives"), choice(0x00, "3"), choice(0x10, "5"),
    label(0x24, 0x00, "Bonus Life"), choice(0x00, "10000 10000"), choice(0x04, "10000 20000"),
    choice(0x20, "10000 40000"), choice(0x24, "20000 60000"),
    label(0x40, 0x40, "Demo Sounds"), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x80, "Infinite Lives"), choice(0x00, "Off"), choice(0x80, "On"),

    TILT_PORT_1,
    NOT_USED_PORT,
    NOT_USED_PORT,

    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_UP), bit(0x02, 0x00, IPT_JOYSTICK_DOWN), bit(0x04, 0x00, IPT_JOYSTICK_LEFT),
    bit(0x08, 0x00, IPT_JOYSTICK_RIGHT), bit(0x10, 0x00, IPT_UNKNOWN), bit(0x20, 0x00, IPT_BUTTON1),
    bit(0x40, 0x00, IPT_BUTTON2), bit(0x80, 0x00, IPT_UNKNOWN),
    LIST_END,
};

// Close to M.A.C.H. 3 but not interchangeable: Free Play is 0x01 here and 0x00 is one coin for one
// credit. The stick has the same bits, while the buttons start one bit lower, at 0x10, to make
// room for a third.
const InputPortTemplate input_ports_usvsthem[] = {
    PORT_START,
    label(0x09, 0x00, "Coinage"), choice(0x08, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x01, "Free Play"),
    OFF_ON(0x02, "Unknown"),
    label(0x04, 0x00, "Difficulty"), choice(0x00, "Normal"), choice(0x04, "Hard"),
    OFF_ON(0x10, "Unknown"),
    OFF_ON(0x20, "Unknown"),
    OFF_ON(0x40, "Unknown"),
    OFF_ON(0x80, "Unknown"),

    TILT_PORT_1,
    NOT_USED_PORT,
    NOT_USED_PORT,

    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_UP), bit(0x02, 0x00, IPT_JOYSTICK_DOWN), bit(0x04, 0x00, IPT_JOYSTICK_LEFT),
    bit(0x08, 0x00, IPT_JOYSTICK_RIGHT), bit(0x10, 0x00, IPT_BUTTON1), bit(0x20, 0x00, IPT_BUTTON2),
    bit(0x40, 0x00, IPT_BUTTON3), bit(0x80, 0x00, IPT_UNKNOWN),
    LIST_END,
};

// The only list with six ports: three sticks and three buttons need 15 bits. Port 4 holds player
// 2's stick and all the buttons, port 5 player 3's stick in the low half and player 1's in the
// high half. The game reads them through the one address 0x5804, where stooges_stick_r stands. The
// tilt switch is bit 0x10 here, not 0x20 as in TILT_PORT_1.
const InputPortTemplate input_ports_3stooges[] = {
    PORT_START,
    label(0x01, 0x00, "Demo Sounds"), choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x00, "Difficulty"), choice(0x00, "Normal"), choice(0x02, "Hard"),
    label(0x08, 0x00, "Lives"), choice(0x00, "3"), choice(0x08, "5"),
    COINAGE_4(0x00),
    OFF_ON(0x20, "Unknown"),
    label(0x40, 0x00, "1st Bonus Life at"), choice(0x40, "10000"), choice(0x00, "20000"),
    label(0x80, 0x00, "And Bonus Life Every"), choice(0x80, "10000"), choice(0x00, "20000"),

    PORT_START, SERVICE_MODE(0x01), SERVICE_SELECT(0x02), bit(0x04, 0x00, IPT_COIN2), bit(0x08, 0x00, IPT_COIN1),
    bit(0x10, 0x10, IPT_TILT), bit(0xE0, 0x00, IPT_UNKNOWN),

    NOT_USED_PORT,
    NOT_USED_PORT,

    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_UP | IPF_PLAYER2), bit(0x02, 0x00, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x04, 0x00, IPT_JOYSTICK_DOWN | IPF_PLAYER2), bit(0x08, 0x00, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0x10, 0x00, IPT_BUTTON1 | IPF_PLAYER2), bit(0x20, 0x00, IPT_BUTTON1),
    bit(0x40, 0x00, IPT_BUTTON1 | IPF_PLAYER3), bit(0x80, 0x00, IPT_UNKNOWN),

    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_UP | IPF_PLAYER3), bit(0x02, 0x00, IPT_JOYSTICK_RIGHT | IPF_PLAYER3),
    bit(0x04, 0x00, IPT_JOYSTICK_DOWN | IPF_PLAYER3), bit(0x08, 0x00, IPT_JOYSTICK_LEFT | IPF_PLAYER3),
    bit(0x10, 0x00, IPT_JOYSTICK_UP), bit(0x20, 0x00, IPT_JOYSTICK_RIGHT), bit(0x40, 0x00, IPT_JOYSTICK_DOWN),
    bit(0x80, 0x00, IPT_JOYSTICK_LEFT),
    LIST_END,
};

// Difficulty is not in numeric order: 0x10 is Medium and 0x01 is Hard. Coinage uses bits 0x02,
// 0x40 and 0x80, and all eight combinations are listed. The buttons carry names of their own,
// since there is no stick and each button stands for a particular play.
const InputPortTemplate input_ports_curvebal[] = {
    PORT_START,
    label(0x08, 0x00, "2 Players Game"), choice(0x08, "1 Credit"), choice(0x00, "2 Credits"),
    label(0x11, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x10, "Medium"), choice(0x01, "Hard"),
    choice(0x11, "Hardest"),
    label(0x04, 0x04, "Demo Sounds"), choice(0x00, "Off"), choice(0x04, "On"),
    label(0x20, 0x00, "Coins"), choice(0x00, "Normal"), choice(0x20, "French"),
    label(0xC2, 0x00, "Coinage"), choice(0x42, "A 4/1 B 1/1"), choice(0x82, "A 3/1 B 1/1"),
    choice(0x02, "A 2/1 B 1/1"), choice(0xC0, "A 2/1 B 2/1"), choice(0x80, "A 2/1 B 1/2"),
    choice(0x40, "A 2/1 B 1/3"), choice(0x00, "A 1/1 B 1/1"), choice(0xC2, "Free Play"),

    PORT_START, SERVICE_MODE(0x01), SERVICE_SELECT(0x02), bit(0x04, 0x00, IPT_COIN1), bit(0x08, 0x00, IPT_COIN2),
    bit(0xF0, 0x00, IPT_UNKNOWN),

    NOT_USED_PORT,
    NOT_USED_PORT,

    PORT_START,
    bit(0x01, 0x00, IPT_UNKNOWN), bit(0x02, 0x00, IPT_BUTTON1, "Swing"), bit(0x04, 0x00, IPT_BUTTON2, "Pitch Left"),
    bit(0x08, 0x00, IPT_UNKNOWN), bit(0x10, 0x00, IPT_BUTTON3, "Pitch Right"), bit(0x20, 0x00, IPT_UNKNOWN),
    bit(0x40, 0x00, IPT_BUTTON4, "Bunt"), bit(0x80, 0x00, IPT_UNKNOWN),
    LIST_END,
};

#undef SERVICE_MODE
#undef SERVICE_SELECT
#undef OFF_ON
#undef NOT_USED_PORT
#undef COINAGE_4
#undef TILT_PORT_1

// ---------------------------------------------------------------------------
// ROM lists

namespace {

// Board 1's sound program: two 2 KB files, each also seen 32 KB lower.
#define SOUND1_2K(s1, s2)                                                                                  \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(s1, 0xF000, 0x0800, 0), ROM_RELOAD(0x7000, 0x0800),       \
        ROM_LOAD(s2, 0xF800, 0x0800, 0), ROM_RELOAD(0x7800, 0x0800)
// Two 4 KB files give the 0x2000 bytes that rom_char_layout reads. Lists for machines with RAM
// characters leave this out.
#define CHARS(b0, b1) \
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(b0, 0x0000, 0x1000, 0), ROM_LOAD(b1, 0x1000, 0x1000, 0)
// The arguments run from fg3 down to fg0, so fg3 becomes plane 0 and fg0 plane 3. Reversing them
// would reverse the bits of each pixel's color number.
#define SPRITES_8K(f3, f2, f1, f0)                                                                         \
    ROM_REGION(0x8000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(f3, 0x0000, 0x2000, 0),                \
        ROM_LOAD(f2, 0x2000, 0x2000, 0), ROM_LOAD(f1, 0x4000, 0x2000, 0), ROM_LOAD(f0, 0x6000, 0x2000, 0)
// The same plane order with files twice as long; it has to be paired with a machine that decodes
// sprites_512.
#define SPRITES_16K(f3, f2, f1, f0)                                                                        \
    ROM_REGION(0x10000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(f3, 0x0000, 0x4000, 0),               \
        ROM_LOAD(f2, 0x4000, 0x4000, 0), ROM_LOAD(f1, 0x8000, 0x4000, 0), ROM_LOAD(f0, 0xC000, 0x4000, 0)
// Takes just the program files, from the lowest address up, since the versions of Q*bert share
// sound and graphics. It already contains ROM_LIST_END, so nothing may follow it in the array.
#define QBERT_SET(r2, r1, r0)                                                                              \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(r2, 0xA000, 0x2000, 0), ROM_LOAD(r1, 0xC000, 0x2000, 0),  \
        ROM_LOAD(r0, 0xE000, 0x2000, 0), SOUND1_2K("qb-snd1.bin", "qb-snd2.bin"),                           \
        CHARS("qb-bg0.bin", "qb-bg1.bin"), SPRITES_8K("qb-fg3.bin", "qb-fg2.bin", "qb-fg1.bin", "qb-fg0.bin"), \
        ROM_LIST_END()

// Sprite files are placed differently here. Each is 4 KB and goes into the upper half of its 8 KB
// plane, so it supplies sprites 128 to 255 (0x1000 / 32 = 128). They also run upwards, with fg0 as
// plane 0, the reverse of SPRITES_8K, so that macro cannot replace these rows. Characters have no
// region because the game writes them to RAM.
const RomModule rom_reactor[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("rom7", 0x8000, 0x1000, 0),
    ROM_LOAD("rom6", 0x9000, 0x1000, 0),
    ROM_LOAD("rom5", 0xA000, 0x1000, 0),
    ROM_LOAD("rom4", 0xB000, 0x1000, 0),
    ROM_LOAD("rom3", 0xC000, 0x1000, 0),
    ROM_LOAD("rom2", 0xD000, 0x1000, 0),
    ROM_LOAD("rom1", 0xE000, 0x1000, 0),
    ROM_LOAD("rom0", 0xF000, 0x1000, 0),
    SOUND1_2K("snd1", "snd2"),
    ROM_REGION(0x8000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("fg0", 0x1000, 0x1000, 0),
    ROM_LOAD("fg1", 0x3000, 0x1000, 0),
    ROM_LOAD("fg2", 0x5000, 0x1000, 0),
    ROM_LOAD("fg3", 0x7000, 0x1000, 0),
    ROM_LIST_END(),
};

// Five 8 KB files fill the whole program range 0x6000-0xFFFF, numbered downwards so that rom0
// holds the top of memory.
const RomModule rom_mplanets[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("rom4", 0x6000, 0x2000, 0),
    ROM_LOAD("rom3", 0x8000, 0x2000, 0),
    ROM_LOAD("rom2", 0xA000, 0x2000, 0),
    ROM_LOAD("rom1", 0xC000, 0x2000, 0),
    ROM_LOAD("rom0", 0xE000, 0x2000, 0),
    SOUND1_2K("snd1", "snd2"),
    CHARS("bg0", "bg1"),
    SPRITES_8K("fg3", "fg2", "fg1", "fg0"),
    ROM_LIST_END(),
};

// The program begins at 0xA000, although the map marks ROM from 0x6000.
const RomModule rom_qbert[] = {QBERT_SET("qb-rom2.bin", "qb-rom1.bin", "qb-rom0.bin")};
// Only the three program files differ from the US version.
const RomModule rom_qbertjp[] = {QBERT_SET("qbj-rom2.bin", "qbj-rom1.bin", "qbj-rom0.bin")};
// Names the same files with the same lengths as rom_qbert, so the list alone cannot tell the two
// games' files apart.
const RomModule rom_sqbert[] = {QBERT_SET("qb-rom2.bin", "qb-rom1.bin", "qb-rom0.bin")};

// Reuses Q*bert's sound files but has its own graphics. The 16 KB sprite files are the reason for
// machine_qbertqub.
const RomModule rom_qbertqub[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("qq-rom3.bin", 0x8000, 0x2000, 0),
    ROM_LOAD("qq-rom2.bin", 0xA000, 0x2000, 0),
    ROM_LOAD("qq-rom1.bin", 0xC000, 0x2000, 0),
    ROM_LOAD("qq-rom0.bin", 0xE000, 0x2000, 0),
    SOUND1_2K("qb-snd1.bin", "qb-snd2.bin"),
    CHARS("qq-bg0.bin", "qq-bg1.bin"),
    SPRITES_16K("qq-fg3.bin", "qq-fg2.bin", "qq-fg1.bin", "qq-fg0.bin"),
    ROM_LIST_END(),
};

// The first two files go to addresses that the maps treat as RAM, so they are starting contents
// rather than fixed program. The sound files are 4 KB, twice what SOUND1_2K expects, so the rows
// are written out; each is still repeated 32 KB lower.
const RomModule rom_krull[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("ram2.bin", 0x1000, 0x1000, 0),
    ROM_LOAD("ram4.bin", 0x2000, 0x1000, 0),
    ROM_LOAD("rom4.bin", 0x6000, 0x2000, 0),
    ROM_LOAD("rom3.bin", 0x8000, 0x2000, 0),
    ROM_LOAD("rom2.bin", 0xA000, 0x2000, 0),
    ROM_LOAD("rom1.bin", 0xC000, 0x2000, 0),
    ROM_LOAD("rom0.bin", 0xE000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("snd1.bin", 0xE000, 0x1000, 0),
    ROM_RELOAD(0x6000, 0x1000),
    ROM_LOAD("snd2.bin", 0xF000, 0x1000, 0),
    ROM_RELOAD(0x7000, 0x1000),
    SPRITES_8K("fg3.bin", "fg2.bin", "fg1.bin", "fg0.bin"),
    ROM_LIST_END(),
};

// Each sound processor gets its own 64 KB region with a 4 KB program at the very top, ending at
// 0xFFFF.
const RomModule rom_mach3[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("m3rom4.bin", 0x6000, 0x2000, 0),
    ROM_LOAD("m3rom3.bin", 0x8000, 0x2000, 0),
    ROM_LOAD("m3rom2.bin", 0xA000, 0x2000, 0),
    ROM_LOAD("m3rom1.bin", 0xC000, 0x2000, 0),
    ROM_LOAD("m3rom0.bin", 0xE000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("m3drom1.bin", 0xF000, 0x1000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU3),
    ROM_LOAD("m3yrom1.bin", 0xF000, 0x1000, 0),
    CHARS("mach3bg0.bin", "mach3bg1.bin"),
    SPRITES_8K("mach3fg3.bin", "mach3fg2.bin", "mach3fg1.bin", "mach3fg0.bin"),
    ROM_LIST_END(),
};

// The sound programs are 8 KB, so they load at 0xE000 to end at 0xFFFF as well.
const RomModule rom_usvsthem[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("usvs.rm4", 0x6000, 0x2000, 0),
    ROM_LOAD("usvs.rm3", 0x8000, 0x2000, 0),
    ROM_LOAD("usvs.rm2", 0xA000, 0x2000, 0),
    ROM_LOAD("usvs.rm1", 0xC000, 0x2000, 0),
    ROM_LOAD("usvs.rm0", 0xE000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("usvsdrom.1", 0xE000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU3),
    ROM_LOAD("usvsyrom.1", 0xE000, 0x2000, 0),
    CHARS("usvs.bg0", "usvs.bg1"),
    SPRITES_16K("usvs.fg3", "usvs.fg2", "usvs.fg1", "usvs.fg0"),
    ROM_LIST_END(),
};

// The file at 0x2000 lands in the range that both Stooges maps mark as ROM. The PSG processor has
// two files that together fill 0xC000-0xFFFF. There is no character region, in keeping with
// ram_chars_gfxdecodeinfo.
const RomModule rom_3stooges[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("gv113ram.4", 0x2000, 0x1000, 0),
    ROM_LOAD("gv113rom.4", 0x6000, 0x2000, 0),
    ROM_LOAD("gv113rom.3", 0x8000, 0x2000, 0),
    ROM_LOAD("gv113rom.2", 0xA000, 0x2000, 0),
    ROM_LOAD("gv113rom.1", 0xC000, 0x2000, 0),
    ROM_LOAD("gv113rom.0", 0xE000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("drom1", 0xE000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU3),
    ROM_LOAD("yrom2", 0xC000, 0x2000, 0),
    ROM_LOAD("yrom1", 0xE000, 0x2000, 0),
    SPRITES_8K("gv113fg3", "gv113fg2", "gv113fg1", "gv113fg0"),
    ROM_LIST_END(),
};

// Despite the names "yrom" and "drom", both sound files belong to one processor: this game runs on
// the board with a single sound CPU, so they sit one after the other in MEMREGION_CPU2.
const RomModule rom_curvebal[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("cb-rom-3.chp", 0x8000, 0x2000, 0),
    ROM_LOAD("cb-rom-2.chp", 0xA000, 0x2000, 0),
    ROM_LOAD("cb-rom-1.chp", 0xC000, 0x2000, 0),
    ROM_LOAD("cb-rom-0.chp", 0xE000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("yrom.sbd", 0xE000, 0x1000, 0),
    ROM_LOAD("drom.sbd", 0xF000, 0x1000, 0),
    CHARS("cb-bg-0.chp", "cb-bg-1.chp"),
    SPRITES_8K("cb-fg-3.chp", "cb-fg-2.chp", "cb-fg-1.chp", "cb-fg-0.chp"),
    ROM_LIST_END(),
};

#undef SOUND1_2K
#undef CHARS
#undef SPRITES_8K
#undef SPRITES_16K
#undef QBERT_SET

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

#define VORN_GAME(id, parent, name, desc, year, maker, machine, ports, init, rom, flags)                  \
    extern const GameEntry driver_##id = {"gottlieb", parent, name, desc, year, maker, &machine, ports, init, \
                                          rom, flags};

// Each use defines a global driver_<id>; the explicit extern gives the const object external
// linkage. Pasting onto "driver_" also lets an id start with a digit, as 3stooges does. A parent
// must come before its clone, as qbert does before qbertjp, because the clone takes its address.
// Machines are passed by address too, so games naming the same one share a single object.
VORN_GAME(reactor, &driver_root, "reactor", "Reactor", "1982", "Gottlieb", machine_reactor, input_ports_reactor,
          init_reactor, rom_reactor, 0x0)
VORN_GAME(mplanets, &driver_root, "mplanets", "Mad Planets", "1983", "Gottlieb", machine_qbert,
          input_ports_mplanets, nullptr, rom_mplanets, 0x6)
VORN_GAME(qbert, &driver_root, "qbert", "Q*bert (US)", "1982", "Gottlieb", machine_qbert, input_ports_qbert,
          init_qbert, rom_qbert, 0x6)
VORN_GAME(qbertjp, &driver_qbert, "qbertjp", "Q*bert (Japan)", "1982", "Gottlieb (Konami license)", machine_qbert,
          input_ports_qbert, init_qbert, rom_qbertjp, 0x6)
VORN_GAME(sqbert, &driver_root, "sqbert", "Faster, Harder, More Challenging Q*bert", "1983", "Mylstar",
          machine_qbert, input_ports_qbert, init_qbert, rom_sqbert, 0x6)
VORN_GAME(qbertqub, &driver_root, "qbertqub", "Q*bert's Qubes", "1983", "Mylstar", machine_qbertqub,
          input_ports_qbertqub, init_qbert, rom_qbertqub, 0x6)
VORN_GAME(krull, &driver_root, "krull", "Krull", "1983", "Gottlieb", machine_krull, input_ports_krull, nullptr,
          rom_krull, 0x6)
VORN_GAME(mach3, &driver_root, "mach3", "M.A.C.H. 3", "1983", "Mylstar", machine_mach3, input_ports_mach3,
          init_stooges, rom_mach3, 0x8)
VORN_GAME(usvsthem, &driver_root, "usvsthem", "Us vs. Them", "????", "Mylstar", machine_usvsthem,
          input_ports_usvsthem, init_stooges, rom_usvsthem, 0x8)
VORN_GAME(3stooges, &driver_root, "3stooges", "Three Stooges", "1984", "Mylstar", machine_stooges,
          input_ports_3stooges, init_stooges, rom_3stooges, 0x80)
VORN_GAME(curvebal, &driver_root, "curvebal", "Curve Ball", "1984", "Mylstar", machine_qbert,
          input_ports_curvebal, nullptr, rom_curvebal, 0x6)

#undef VORN_GAME
