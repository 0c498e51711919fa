// The Astro Fighter board: one 6502 at 662 kHz whose only interrupt is the
// coin's NMI, a 1-bit-per-pixel bitmap coloured from a latch and a colour
// PROM, and (Astro Fighter only) discrete sounds played as samples.
//
// No file names are known for these sets: every file is named
// "<game>.<region>.<n>" and has no known CRC; the loader checks lengths.
#include "drivers/astrof.h"

#include "boardsound/astrof.h"
#include "boardvideo/astrof.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "video/generic.h"

// Once a frame the interrupt callback samples input port 2 and raises an NMI while the coin bit is
// set; port 2 is absent from the read map, so the NMI is how a coin reaches the program.
// Everything else here is tables. make_machine joins the shared read map to one of two write maps,
// a colour count and a sample set. Program writes then flow through the write map into the video
// and sound handlers, and astrof_draw_screen shows the result. The game entries at the end bind a
// machine to its input list and ROM list.
int32_t astrof_interrupt() { return (read_input_port(2) & 1) ? interrupt_gen_nmi() : interrupt_gen_none(); }

namespace {

// Ranges include both ends, and the empty entry closes the table. ROM runs to the top of memory
// because the 6502 fetches its NMI, reset and IRQ vectors from 0xFFFA-0xFFFF.
const ReadRange astrof_readmem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x4000, 0x5FFF, MAP_RAM},
    {0xA000, 0xA000, read_input_port_0_r},
    {0xA001, 0xA001, read_input_port_1_r},
    {0xD000, 0xFFFF, MAP_ROM},
    {},
};
// Bitmap writes go through a handler although reads see plain RAM. The same entry publishes the
// base and size to the video code: 0x2000 bytes, or 65536 pixels at one bit each, which is the
// full 256 x 256 screen. The colour latch at 0x8003 has no handler: a write just stores the byte
// where astrof_colour_latch points.
const WriteRange astrof_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x4000, 0x5FFF, astrof_videoram_w, &videoram, &videoram_size},
    {0x8003, 0x8003, MAP_RAM, &astrof_colour_latch},
    {0x8004, 0x8004, astrof_video_control1_w},
    {0x8005, 0x8005, astrof_video_control2_w},
    {0x8006, 0x8006, astrof_sample1_w},
    {0x8007, 0x8007, astrof_sample2_w},
    {},
};
// Differs from astrof_writemem in its bitmap handler, its second video control and its sound
// ports. Writes to 0x8006 are dropped and writes to 0x8007 are merely stored, so nothing in this
// map triggers a sample.
const WriteRange tomahawk_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x4000, 0x5FFF, tomahawk_videoram_w, &videoram, &videoram_size},
    {0x8003, 0x8003, MAP_RAM, &astrof_colour_latch},
    {0x8004, 0x8004, astrof_video_control1_w},
    {0x8005, 0x8005, tomahawk_video_control2_w},
    {0x8006, 0x8006, MAP_NOP},
    {0x8007, 0x8007, MAP_RAM},
    {},
};

// The starred first entry names the sample set, not a sound, and nullptr ends the list. Keep the
// order: nothing here but its position ties a file to a sound.
const char* astrof_sample_names[] = {"*astrof",     "fire.wav",    "ekilled.wav", "wave1.wav",
                                     "wave2.wav",   "wave3.wav",   "wave4.wav",   "bossfire.wav",
                                     "fuel.wav",    "death.wav",   "bosshit.wav", "bosskill.wav",
                                     nullptr};
// A set name and the terminator, with no sound files between them.
const char* tomahawk_sample_names[] = {"*tomahawk", nullptr};
const SamplesConfig astrof_samples_interface = {4, 25, astrof_sample_names};
const SamplesConfig tomahawk_samples_interface = {1, 25, tomahawk_sample_names};

// Builds the description shared by both games; the arguments are all that differs. The write map
// and sample set are kept as pointers, so they must live as long as the machine does, which the
// namespace-scope tables do.
MachineDescription make_machine(const WriteRange* write, int32_t colours, const SamplesConfig* samples) {
    MachineDescription m;
    // The 1 after astrof_interrupt asks for one call a frame. The coin bit is an impulse one frame
    // long, so the two match: one coin gives one NMI. Raising either number could make a single
    // coin count more than once.
    m.cpu[0] = CpuSlot{CPU_M6502, 662187, astrof_readmem, write, nullptr, nullptr, astrof_interrupt, 1, nullptr, 0,
                       nullptr};
    m.frames_per_second = 60.0f;
    // There is no vblank interrupt, so the program can follow the blanking period only by polling
    // bit 7 of port 1 at 0xA001.
    m.vblank_duration = 3400;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Both ends count, so 8 to 247 shows 240 of the 256 pixels each way and hides an 8-pixel
    // border.
    m.visible_area = {8, 247, 8, 247};
    m.total_colors = colours;
    m.color_table_len = 0;
    m.vh_init_palette = astrof_palette_init;
    // Declares that colours may still change after astrof_palette_init has set them up.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = astrof_video_start;
    m.vh_stop = astrof_video_stop;
    m.vh_update = astrof_draw_screen;
    m.sound[0] = SoundSlot{SOUND_SAMPLES, samples};
    return m;
}

}  // namespace

// Both games load a colour PROM of 0x20 bytes, but this one is given 16 colours and the next 32.
MachineDescription machine_astrof = make_machine(astrof_writemem, 16, &astrof_samples_interface);
MachineDescription machine_tomahawk = make_machine(tomahawk_writemem, 32, &tomahawk_samples_interface);

using namespace port_templates;

// Supplies ports 1 and 2, so it must directly follow port 0: the read map and astrof_interrupt
// find them by number. The arguments are the three bonus scores; with "3000" first, bits 0x30 at
// zero select 3000 and 0x30 selects none. Vblank rests at 1 and is active low, while the coin
// rests at 0 and is active high, as astrof_interrupt expects.
#define ASTROF_DIPS(b1, b2, b3)                                                                                \
    PORT_START, label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"),           \
        choice(0x03, "6"), label(0x0C, 0x00, "Coinage"), choice(0x08, "2 Coins/1 Credit"),                     \
        choice(0x00, "1 Coin/1 Credit"), choice(0x04, "1 Coin/2 Credits"), label(0x30, 0x00, "Bonus Life"),  \
        choice(0x00, b1), choice(0x10, b2), choice(0x20, b3), choice(0x30, "None"),                            \
        label(0x40, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x40, "Hard"),                           \
        bit(0x80, 0x80, IPT_VBLANK),                                                                           \
    PORT_START, bit(0x01, 0x00, IPT_COIN1 | IPF_IMPULSE | ipf_impulse_length(1)),                              \
        label(0x02, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x02, "Cocktail")

// Port 0 is active low: each default equals its mask, so a press clears the bit. Idle reads 0xFF,
// and player 1's button alone reads 0xEF.
const InputPortTemplate input_ports_astrof[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_START1),
    bit(0x02, 0x02, IPT_START2),
    bit(0x04, 0x04, IPT_JOYSTICK_RIGHT),
    bit(0x08, 0x08, IPT_JOYSTICK_LEFT),
    bit(0x10, 0x10, IPT_BUTTON1),
    bit(0x20, 0x20, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x40, 0x40, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0x80, 0x80, IPT_BUTTON1 | IPF_PLAYER2),
    ASTROF_DIPS("3000", "5000", "7000"),
    LIST_END,
};

// Also active low, but the bits are laid out differently: four directions come first and the start
// buttons move to bits 5 and 6, so start 1 alone reads 0xDF. No second player's controls are
// listed.
const InputPortTemplate input_ports_tomahawk[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_RIGHT),
    bit(0x02, 0x02, IPT_JOYSTICK_LEFT),
    bit(0x04, 0x04, IPT_JOYSTICK_DOWN),
    bit(0x08, 0x08, IPT_JOYSTICK_UP),
    bit(0x10, 0x10, IPT_BUTTON1),
    bit(0x20, 0x20, IPT_START1),
    bit(0x40, 0x40, IPT_START2),
    bit(0x80, 0x80, IPT_UNUSED),
    ASTROF_DIPS("5000", "7000", "10000"),
    LIST_END,
};

#undef ASTROF_DIPS

namespace {
// Region offsets equal CPU addresses. Six 2 KB files make 0x3000 bytes and fill 0xD000-0xFFFF
// exactly, so the last one holds the CPU vectors.
const RomModule rom_astrof[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("astrof.81.0", 0xD000, 0x800, 0),
    ROM_LOAD("astrof.81.1", 0xD800, 0x800, 0),
    ROM_LOAD("astrof.81.2", 0xE000, 0x800, 0),
    ROM_LOAD("astrof.81.3", 0xE800, 0x800, 0),
    ROM_LOAD("astrof.81.4", 0xF000, 0x800, 0),
    ROM_LOAD("astrof.81.5", 0xF800, 0x800, 0),
    ROM_REGION(0x20, MEMREGION_PROMS),
    ROM_LOAD("astrof.91.0", 0x0000, 0x20, 0),
    ROM_LIST_END(),
};

// The same 0x3000 bytes as the first set, split into twelve 1 KB files.
const RomModule rom_astrof2[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("astrof2.81.0", 0xD000, 0x400, 0),
    ROM_LOAD("astrof2.81.1", 0xD400, 0x400, 0),
    ROM_LOAD("astrof2.81.2", 0xD800, 0x400, 0),
    ROM_LOAD("astrof2.81.3", 0xDC00, 0x400, 0),
    ROM_LOAD("astrof2.81.4", 0xE000, 0x400, 0),
    ROM_LOAD("astrof2.81.5", 0xE400, 0x400, 0),
    ROM_LOAD("astrof2.81.6", 0xE800, 0x400, 0),
    ROM_LOAD("astrof2.81.7", 0xEC00, 0x400, 0),
    ROM_LOAD("astrof2.81.8", 0xF000, 0x400, 0),
    ROM_LOAD("astrof2.81.9", 0xF400, 0x400, 0),
    ROM_LOAD("astrof2.81.10", 0xF800, 0x400, 0),
    ROM_LOAD("astrof2.81.11", 0xFC00, 0x400, 0),
    ROM_REGION(0x20, MEMREGION_PROMS),
    ROM_LOAD("astrof2.91.0", 0x0000, 0x20, 0),
    ROM_LIST_END(),
};

// Same layout as rom_astrof2; only the file names differ.
const RomModule rom_astrof3[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("astrof3.81.0", 0xD000, 0x400, 0),
    ROM_LOAD("astrof3.81.1", 0xD400, 0x400, 0),
    ROM_LOAD("astrof3.81.2", 0xD800, 0x400, 0),
    ROM_LOAD("astrof3.81.3", 0xDC00, 0x400, 0),
    ROM_LOAD("astrof3.81.4", 0xE000, 0x400, 0),
    ROM_LOAD("astrof3.81.5", 0xE400, 0x400, 0),
    ROM_LOAD("astrof3.81.6", 0xE800, 0x400, 0),
    ROM_LOAD("astrof3.81.7", 0xEC00, 0x400, 0),
    ROM_LOAD("astrof3.81.8", 0xF000, 0x400, 0),
    ROM_LOAD("astrof3.81.9", 0xF400, 0x400, 0),
    ROM_LOAD("astrof3.81.10", 0xF800, 0x400, 0),
    ROM_LOAD("astrof3.81.11", 0xFC00, 0x400, 0),
    ROM_REGION(0x20, MEMREGION_PROMS),
    ROM_LOAD("astrof3.91.0", 0x0000, 0x20, 0),
    ROM_LIST_END(),
};

// Nine 1 KB files cover 0xDC00-0xFFFF. The shared read map marks ROM from 0xD000, so no file fills
// 0xD000-0xDBFF for these sets.
const RomModule rom_tomahawk[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("tomahawk.81.0", 0xDC00, 0x400, 0),
    ROM_LOAD("tomahawk.81.1", 0xE000, 0x400, 0),
    ROM_LOAD("tomahawk.81.2", 0xE400, 0x400, 0),
    ROM_LOAD("tomahawk.81.3", 0xE800, 0x400, 0),
    ROM_LOAD("tomahawk.81.4", 0xEC00, 0x400, 0),
    ROM_LOAD("tomahawk.81.5", 0xF000, 0x400, 0),
    ROM_LOAD("tomahawk.81.6", 0xF400, 0x400, 0),
    ROM_LOAD("tomahawk.81.7", 0xF800, 0x400, 0),
    ROM_LOAD("tomahawk.81.8", 0xFC00, 0x400, 0),
    ROM_REGION(0x20, MEMREGION_PROMS),
    ROM_LOAD("tomahawk.91.0", 0x0000, 0x20, 0),
    ROM_LIST_END(),
};

// Same addresses and lengths as rom_tomahawk, under its own file names.
const RomModule rom_tomahaw5[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("tomahaw5.81.0", 0xDC00, 0x400, 0),
    ROM_LOAD("tomahaw5.81.1", 0xE000, 0x400, 0),
    ROM_LOAD("tomahaw5.81.2", 0xE400, 0x400, 0),
    ROM_LOAD("tomahaw5.81.3", 0xE800, 0x400, 0),
    ROM_LOAD("tomahaw5.81.4", 0xEC00, 0x400, 0),
    ROM_LOAD("tomahaw5.81.5", 0xF000, 0x400, 0),
    ROM_LOAD("tomahaw5.81.6", 0xF400, 0x400, 0),
    ROM_LOAD("tomahaw5.81.7", 0xF800, 0x400, 0),
    ROM_LOAD("tomahaw5.81.8", 0xFC00, 0x400, 0),
    ROM_REGION(0x20, MEMREGION_PROMS),
    ROM_LOAD("tomahaw5.91.0", 0x0000, 0x20, 0),
    ROM_LIST_END(),
};

}  // namespace

// A const at namespace scope has internal linkage by default; extern on the definition lets other
// sources refer to the entry. The two orientation flags together turn the picture by a quarter.
extern const GameEntry driver_astrof = {"astrof", &driver_root, "astrof", "Astro Fighter (set 1)", "1980", "Data East", &machine_astrof, input_ports_astrof, nullptr, rom_astrof, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X};
extern const GameEntry driver_astrof;
// A clone: it names driver_astrof as parent and reuses its machine and inputs, so only the ROM
// list separates the sets.
extern const GameEntry driver_astrof2 = {"astrof", &driver_astrof, "astrof2", "Astro Fighter (set 2)", "1980", "Data East", &machine_astrof, input_ports_astrof, nullptr, rom_astrof2, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X};
extern const GameEntry driver_astrof;
extern const GameEntry driver_astrof3 = {"astrof", &driver_astrof, "astrof3", "Astro Fighter (set 3)", "1980", "Data East", &machine_astrof, input_ports_astrof, nullptr, rom_astrof3, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X};
// Hangs from driver_root rather than driver_astrof, because it has its own machine and input list.
extern const GameEntry driver_tomahawk = {"astrof", &driver_root, "tomahawk", "Tomahawk 777 (Revision 1)", "1980", "Data East", &machine_tomahawk, input_ports_tomahawk, nullptr, rom_tomahawk, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X};
extern const GameEntry driver_tomahawk;
// Revision 5 shares everything with its parent except the ROM files.
extern const GameEntry driver_tomahaw5 = {"astrof", &driver_tomahawk, "tomahaw5", "Tomahawk 777 (Revision 5)", "1980", "Data East", &machine_tomahawk, input_ports_tomahawk, nullptr, rom_tomahaw5, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X};
