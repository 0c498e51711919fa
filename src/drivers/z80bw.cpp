// The Z80 black-and-white boards: Astro Invader and Kamikaze (one IRQ a
// frame, colour PROM by 8 x 8 cell, sample ports with the screen-red effect
// and the colour bank) and Space Intruder (video bytes laid out vertically,
// the coin taking the frame's interrupt as an NMI). The video is the 8080
// black-and-white boards'.
#include "drivers/z80bw.h"

#include "boardsound/8080bw.h"
#include "boardvideo/8080bw.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "video/generic.h"

// Builds two Z80 machines with one constexpr builder and hangs three game entries on them; Astro
// Invader and Kamikaze share a machine, an input list and an init function. Program writes to
// screen memory go through bw8080_videoram_w, while IN instructions reach the input lists by port
// number. A port's number is its place in the list, so the read maps and spaceint_interrupt depend
// on that order. The interrupt tests port 3 bit 0 and picks the NMI when it is set, the IRQ
// otherwise; spaceint_readport has no row for port 3, so no IN there shows the coin.
int32_t spaceint_interrupt() { return (read_input_port(3) & 1) ? interrupt_gen_nmi() : interrupt_gen_irq(); }

namespace {

// Reads take work RAM and screen memory as one RAM range; only writes need the split at 0x2400.
// The empty last row ends the table.
const ReadRange astinvad_readmem[] = {{0x0000, 0x1BFF, MAP_ROM}, {0x1C00, 0x3FFF, MAP_RAM}, {}};
// The screen range holds 0x1C00 bytes, which at one bit a pixel is 57344 pixels or 256 x 224, in
// step with the last visible line of 223.
const WriteRange astinvad_writemem[] = {{0x0000, 0x1BFF, MAP_ROM},
                                        {0x1C00, 0x23FF, MAP_RAM},
                                        {0x2400, 0x3FFF, bw8080_videoram_w, &videoram, &videoram_size},
                                        {}};
// Port numbers are shifted: IN 0x08 gives list port 1, 0x09 port 2 and 0x0A port 3. Port 0, the
// cabinet switch, has no row.
const PortReadRange astinvad_readport[] = {{0x08, 0x08, read_input_port_1_r},
                                           {0x09, 0x09, read_input_port_2_r},
                                           {0x0A, 0x0A, read_input_port_3_r},
                                           {}};
const PortWriteRange astinvad_writeport[] = {{0x04, 0x04, astinvad_sound_port_4_w},
                                             {0x05, 0x05, astinvad_sound_port_5_w},
                                             {}};

const ReadRange spaceint_readmem[] = {
    {0x0000, 0x17FF, MAP_ROM}, {0x2000, 0x23FF, MAP_RAM}, {0x4000, 0x5FFF, MAP_RAM}, {}};
// The 0x100 bytes below 0x4100 are plain RAM. The screen range that follows is 0x1F00 bytes, or 31
// runs of 256.
const WriteRange spaceint_writemem[] = {{0x0000, 0x17FF, MAP_ROM},
                                        {0x2000, 0x23FF, MAP_RAM},
                                        {0x4000, 0x40FF, MAP_RAM},
                                        {0x4100, 0x5FFF, bw8080_videoram_w, &videoram, &videoram_size},
                                        {}};
const PortReadRange spaceint_readport[] = {{0x00, 0x00, read_input_port_1_r}, {0x01, 0x01, read_input_port_2_r}, {}};

// Only the maps, the interrupt function and the last visible line differ between the boards; a
// value set in the body changes both machines.
constexpr MachineDescription make_z80bw(const ReadRange* readmem, const WriteRange* writemem,
                                        const PortReadRange* readport, const PortWriteRange* writeport,
                                        InterruptGenerator interrupt, int32_t last_line) {
    MachineDescription m;
    // The 1 after the interrupt function asks for one call a frame, which spaceint_interrupt needs
    // to stand in for the frame's single interrupt.
    m.cpu[0] = CpuSlot{CPU_Z80, 2000000, readmem, writemem, readport, writeport, interrupt, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Limits are inclusive, so a last_line of 223 shows 224 lines and 255 shows 256.
    m.visible_area = {0, 255, 0, last_line};
    m.total_colors = 8;
    m.color_table_len = 0;
    m.vh_init_palette = bw8080_palette_init_8color;
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = bw8080_vh_start;
    m.vh_stop = bw8080_vh_stop;
    m.vh_update = bw8080_vh_update;
    m.sound[0] = SoundSlot{SOUND_SAMPLES, &astinvad_samples_interface};
    return m;
}

}  // namespace

MachineDescription machine_astinvad = make_z80bw(astinvad_readmem, astinvad_writemem, astinvad_readport,
                                                 astinvad_writeport, interrupt_gen_irq, 223);
// The null write-port map means that this description gives OUT instructions no handler.
MachineDescription machine_spaceint =
    make_z80bw(spaceint_readmem, spaceint_writemem, spaceint_readport, nullptr, spaceint_interrupt, 255);

using namespace port_templates;

// Must stay first in a list, because its PORT_START makes it port 0 and pushes the game's own
// ports to 1 and up.
#define CABINET_PORT0                                                                                   \
    PORT_START, label(0x01, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x01, "Cocktail"),         \
        bit(0xFE, 0x00, IPT_UNUSED)
// The mask doubles as the value of "On", so it should be a single bit; the default is "Off".
#define DIP_UNKNOWN(mask) label(mask, 0x00, "Unknown"), choice(0x00, "Off"), choice(mask, "On")

// Coinage uses mask 0x88, bits 7 and 3, because bits 4 to 6 of the same port carry player 2's
// controls. A value of 0x80 there is 2 coins for 1 credit. In port 1, bit 7 rests at 1, so the
// port reads 0x80 with nothing pressed.
const InputPortTemplate input_ports_astinvad[] = {
    CABINET_PORT0,
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_START2), bit(0x04, 0x00, IPT_START1),
    bit(0x08, 0x00, IPT_UNKNOWN), bit(0x10, 0x00, IPT_BUTTON1), bit(0x20, 0x00, IPT_JOYSTICK_LEFT),
    bit(0x40, 0x00, IPT_JOYSTICK_RIGHT), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    label(0x01, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"),
    label(0x02, 0x00, "Bonus Life"), choice(0x00, "10000"), choice(0x02, "20000"),
    DIP_UNKNOWN(0x04),
    label(0x88, 0x00, "Coinage"), choice(0x88, "3 Coins/1 Credit"), choice(0x80, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"), choice(0x08, "1 Coin/2 Credits"),
    bit(0x10, 0x00, IPT_BUTTON1 | IPF_PLAYER2), bit(0x20, 0x00, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0x40, 0x00, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    PORT_START,
    label(0x01, 0x00, "Freeze"), choice(0x00, "Off"), choice(0x01, "On"),
    bit(0xFE, 0x00, IPT_UNKNOWN),
    LIST_END,
};

// The coin stands alone in port 3, where spaceint_interrupt looks for it. It is an impulse of
// length 1, so a key held down does not keep choosing the NMI frame after frame.
const InputPortTemplate input_ports_spaceint[] = {
    CABINET_PORT0,
    PORT_START,
    bit(0x01, 0x00, IPT_START1), bit(0x02, 0x00, IPT_START2), bit(0x04, 0x00, IPT_JOYSTICK_RIGHT),
    bit(0x08, 0x00, IPT_JOYSTICK_LEFT), bit(0x10, 0x00, IPT_BUTTON1),
    bit(0x20, 0x00, IPT_JOYSTICK_RIGHT | IPF_PLAYER2), bit(0x40, 0x00, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0x80, 0x00, IPT_BUTTON1 | IPF_PLAYER2),
    PORT_START,
    DIP_UNKNOWN(0x01),
    label(0x06, 0x00, "Lives"), choice(0x00, "3"), choice(0x04, "4"), choice(0x02, "5"),
    label(0x08, 0x00, "Coinage"), choice(0x00, "1 Coin/1 Credit"), choice(0x08, "1 Coin/2 Credits"),
    DIP_UNKNOWN(0x10), DIP_UNKNOWN(0x20), DIP_UNKNOWN(0x40), DIP_UNKNOWN(0x80),
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1 | IPF_IMPULSE | ipf_impulse_length(1)),
    LIST_END,
};

#undef CABINET_PORT0
#undef DIP_UNKNOWN

namespace {

// Seven 0x400-byte files end at 0x1BFF, just where the maps' ROM range ends.
const RomModule rom_astinvad[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("ai_cpu_1.rom", 0x0000, 0x0400, 0),
    ROM_LOAD("ai_cpu_2.rom", 0x0400, 0x0400, 0),
    ROM_LOAD("ai_cpu_3.rom", 0x0800, 0x0400, 0),
    ROM_LOAD("ai_cpu_4.rom", 0x0C00, 0x0400, 0),
    ROM_LOAD("ai_cpu_5.rom", 0x1000, 0x0400, 0),
    ROM_LOAD("ai_cpu_6.rom", 0x1400, 0x0400, 0),
    ROM_LOAD("ai_cpu_7.rom", 0x1800, 0x0400, 0),
    ROM_REGION(0x0400, MEMREGION_PROMS),
    ROM_LOAD("ai_vid_c.rom", 0x0000, 0x0400, 0),
    ROM_LIST_END(),
};
const RomModule rom_kamikaze[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("km01", 0x0000, 0x0800, 0),
    ROM_LOAD("km02", 0x0800, 0x0800, 0),
    ROM_LOAD("km03", 0x1000, 0x0800, 0),
    ROM_LOAD("km04", 0x1800, 0x0800, 0),
    ROM_REGION(0x0400, MEMREGION_PROMS),
    ROM_LOAD("ai_vid_c.rom", 0x0000, 0x0400, 0),
    ROM_LIST_END(),
};
// Six 0x400-byte files fill 0x0000-0x17FF, the board's ROM range; the PROM here is 0x100 bytes
// against 0x400 for the other board.
const RomModule rom_spaceint[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("1", 0x0000, 0x0400, 0),
    ROM_LOAD("2", 0x0400, 0x0400, 0),
    ROM_LOAD("3", 0x0800, 0x0400, 0),
    ROM_LOAD("4", 0x0C00, 0x0400, 0),
    ROM_LOAD("5", 0x1000, 0x0400, 0),
    ROM_LOAD("6", 0x1400, 0x0400, 0),
    ROM_REGION(0x0100, MEMREGION_PROMS),
    ROM_LOAD("clr", 0x0000, 0x0100, 0),
    ROM_LIST_END(),
};

}  // namespace

// A const at namespace scope is private to its source file unless marked extern, so the keyword is
// what lets other files link to the entry.
extern const GameEntry driver_astinvad = {"z80bw", &driver_root, "astinvad", "Astro Invader", "1980", "Stern",
                                          &machine_astinvad, input_ports_astinvad, init_astinvad, rom_astinvad, 0x6};
// Kamikaze names driver_astinvad as its parent and differs from it in ROM list, not in machine,
// inputs or init.
extern const GameEntry driver_kamikaze = {"z80bw", &driver_astinvad, "kamikaze", "Kamikaze", "1979",
                                          "Leijac Corporation", &machine_astinvad, input_ports_astinvad,
                                          init_astinvad, rom_kamikaze, 0x6};
extern const GameEntry driver_spaceint = {"z80bw", &driver_root, "spaceint", "Space Intruder", "1980", "Shoei",
                                          &machine_spaceint, input_ports_spaceint, init_spaceint, rom_spaceint,
                                          0x50};
