// Asteroids, its bootleg on Lunar Lander hardware, Asteroids Deluxe and Lunar
// Lander: one 6502 at 1.5 MHz drawing with the digital vector generator,
// inputs read one bit per address, discrete sound circuits. Asteroids Deluxe
// adds a POKEY and the EAROM; Lunar Lander a thrust lever and a lamp panel
// under the picture.
//
// No checksums are known for these files; the loader checks names and lengths.
#include "drivers/asteroid.h"

#include "boardlogic/asteroid.h"
#include "boardlogic/earom.h"
#include "boardsound/asteroid.h"
#include "boardsound/llander.h"
#include "boardvideo/avgdvg.h"
#include "boardvideo/llander.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/pokey.h"

namespace {

// Sets up four related vector machines from address maps, input lists and ROM lists. The program
// builds a display list in the memory at 0x4000, which the maps share with the video code through
// vectorram, and a write to 0x3000 starts the generator on it. vector_machine supplies the common
// processor and display settings; the make functions add interrupt rate, sound and palette, and
// the game entries at the end combine the results. Port positions, map addresses and ROM offsets
// depend on each other and have to change together.
const ReadRange asteroid_readmem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x2000, 0x2007, asteroid_in0_r},
    {0x2400, 0x2407, asteroid_in1_r},
    {0x2800, 0x2803, asteroid_dsw1_r},
    {0x4000, 0x47FF, MAP_RAM},
    {0x5000, 0x57FF, MAP_ROM},
    {0x6800, 0x7FFF, MAP_ROM},
    {0xF800, 0xFFFF, MAP_ROM},
    {},
};

// Input port 0 is read as a single byte at 0x2000 instead of through eight addresses, and 0x2003
// delivers the extra fourth port of input_ports_asteroib. The remaining ranges equal those of
// asteroid_readmem, and writes use the same list as Asteroids.
const ReadRange asteroib_readmem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x2000, 0x2000, asteroib_in0_r},
    {0x2003, 0x2003, read_input_port_3_r},
    {0x2400, 0x2407, asteroid_in1_r},
    {0x2800, 0x2803, asteroid_dsw1_r},
    {0x4000, 0x47FF, MAP_RAM},
    {0x5000, 0x57FF, MAP_ROM},
    {0x6800, 0x7FFF, MAP_ROM},
    {0xF800, 0xFFFF, MAP_ROM},
    {},
};

// The range at 0x4000 records the base and size of vector RAM for the video code and must match
// the RAM range in the read lists. There is no entry for 0xF800, since that copy of the ROM is
// only needed for reading.
const WriteRange asteroid_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x3000, 0x3000, avgdvg_run_list_w},
    {0x3200, 0x3200, asteroid_bank_led_w},
    {0x3400, 0x3400, watchdog_kick_w},
    {0x3600, 0x3600, asteroid_explosion_w},
    {0x3A00, 0x3A00, asteroid_thump_w},
    {0x3C00, 0x3C05, asteroid_sound_latch_w},
    {0x4000, 0x47FF, MAP_RAM, &vectorram, &vectorram_size},
    {0x5000, 0x57FF, MAP_ROM},
    {0x6800, 0x7FFF, MAP_ROM},
    {},
};

// The POKEY occupies 16 addresses at 0x2C00 and the EAROM 64 at 0x2C40. ROM begins at 0x4800 and
// 0x6000, lower than in Asteroids, in line with the larger files of ASTDELUX_ROMS.
const ReadRange astdelux_readmem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x2000, 0x2007, asteroid_in0_r},
    {0x2400, 0x2407, asteroid_in1_r},
    {0x2800, 0x2803, asteroid_dsw1_r},
    {0x2C00, 0x2C0F, POKEY_registers_0_r},
    {0x2C40, 0x2C7F, earom_data_r},
    {0x4000, 0x47FF, MAP_RAM},
    {0x4800, 0x57FF, MAP_ROM},
    {0x6000, 0x7FFF, MAP_ROM},
    {0xF800, 0xFFFF, MAP_ROM},
    {},
};

// Several addresses serve other purposes than in asteroid_writemem: 0x3200 and 0x3A00 belong to
// the EAROM, and the bank switch has moved to 0x3C04. The latch range spans 64 addresses, as many
// as the read window at 0x2C40. A write to 0x2405 reaches the thrust sound, while a read there
// returns an input.
const WriteRange astdelux_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x2405, 0x2405, astdelux_thrust_w},
    {0x2C00, 0x2C0F, POKEY_registers_0_w},
    {0x3000, 0x3000, avgdvg_run_list_w},
    {0x3200, 0x323F, earom_latch_w},
    {0x3400, 0x3400, watchdog_kick_w},
    {0x3600, 0x3600, asteroid_explosion_w},
    {0x3A00, 0x3A00, earom_control_w},
    {0x3C00, 0x3C03, MAP_NOP},
    {0x3C04, 0x3C04, astdelux_bank_w},
    {0x3C05, 0x3C07, coin_meter_w},
    {0x4000, 0x47FF, MAP_RAM, &vectorram, &vectorram_size},
    {0x4800, 0x57FF, MAP_ROM},
    {0x6000, 0x7FFF, MAP_ROM},
    {},
};

// The first 512 bytes, which hold the zero page and the stack of the 6502, go through handlers
// instead of plain RAM. The matching write entry sets llander_zeropage, so the two ranges must
// stay the same size. The thrust lever arrives at 0x2C00 as port 3.
const ReadRange llander_readmem[] = {
    {0x0000, 0x01FF, llander_zeropage_r},
    {0x2000, 0x2000, llander_in0_r},
    {0x2400, 0x2407, asteroid_in1_r},
    {0x2800, 0x2803, asteroid_dsw1_r},
    {0x2C00, 0x2C00, read_input_port_3_r},
    {0x4000, 0x47FF, MAP_RAM},
    {0x4800, 0x5FFF, MAP_ROM},
    {0x6000, 0x7FFF, MAP_ROM},
    {0xF800, 0xFFFF, MAP_ROM},
    {},
};

// Lamps, sound and noise reset each have one address. ROM is entered as two ranges that join at
// 0x6000, just as the files are split in LLANDER_ROMS.
const WriteRange llander_writemem[] = {
    {0x0000, 0x01FF, llander_zeropage_w, &llander_zeropage},
    {0x3000, 0x3000, avgdvg_run_list_w},
    {0x3200, 0x3200, llander_lamps_w},
    {0x3400, 0x3400, watchdog_kick_w},
    {0x3C00, 0x3C00, llander_sound_w},
    {0x3E00, 0x3E00, llander_noise_reset_w},
    {0x4000, 0x47FF, MAP_RAM, &vectorram, &vectorram_size},
    {0x4800, 0x5FFF, MAP_ROM},
    {0x6000, 0x7FFF, MAP_ROM},
    {},
};

// One chip, clocked at the same 1.5 MHz as the processor. The second switch bank has no address in
// astdelux_readmem; it reaches the program through the handler given here, so it has to remain
// port 3 in the input list.
const POKEYConfig astdelux_pokey_interface = {1, 1500000, {100}, {}, {read_input_port_3_r}, {}, {}, {}};

// Holds what all the machines have in common. Callers give the maps and the interrupt rate and
// then overwrite fields, so defaults set here apply wherever a make function stays silent.
constexpr MachineDescription vector_machine(const ReadRange* reads, const WriteRange* writes,
                                            InterruptGenerator irq, int32_t per_frame, float fps) {
    MachineDescription m;
    // The interrupt count is per frame, so it must be chosen together with fps. 4 at 60 frames and
    // 6 at 40 frames both come to 240 a second, or 6250 processor cycles between interrupts.
    m.cpu[0] = CpuSlot{CPU_M6502, 1500000, reads, writes, nullptr, nullptr, irq, per_frame, nullptr, 0, nullptr};
    m.frames_per_second = fps;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 400;
    m.screen_height = 300;
    // These limits are in the coordinates of the vector generator, not in pixels, which is why
    // they exceed the 400 by 300 screen.
    m.visible_area = {0, 1040, 70, 950};
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = avgdvg_white_palette_setup;
    m.video_attributes = VIDEO_VECTOR_DISPLAY;
    m.vh_start = avgdvg_video_start_dvg;
    m.vh_stop = avgdvg_video_stop_dvg;
    m.vh_update = avgdvg_draw_screen_dvg;
    return m;
}

// The read map is the only difference between Asteroids and the bootleg, so it is the only
// parameter.
constexpr MachineDescription make_asteroid(const ReadRange* reads) {
    MachineDescription m = vector_machine(reads, asteroid_writemem, asteroid_interrupt, 4, 60.0f);
    m.init_machine = asteroid_machine_init;
    m.sound[0] = SoundSlot{SOUND_CUSTOM, &asteroid_custom_interface};
    return m;
}

// Replaces the white palette, adds the POKEY ahead of the discrete sounds, and installs the
// handler that keeps the EAROM contents between runs. Unlike make_asteroid it sets no
// init_machine.
constexpr MachineDescription make_astdelux() {
    MachineDescription m = vector_machine(astdelux_readmem, astdelux_writemem, asteroid_interrupt, 4, 60.0f);
    m.vh_init_palette = avgdvg_astdelux_palette_setup;
    m.sound[0] = SoundSlot{SOUND_POKEY, &astdelux_pokey_interface};
    m.sound[1] = SoundSlot{SOUND_CUSTOM, &astdelux_custom_interface};
    m.nvram_handler = earom_nvram_handler;
    return m;
}

// Runs at 40 frames a second, so anything counted per frame passes more slowly than in the other
// machines. The video functions are replaced as a set because start, stop and update have to agree
// on what they allocate and draw.
constexpr MachineDescription make_llander() {
    MachineDescription m = vector_machine(llander_readmem, llander_writemem, llander_interrupt, 6, 40.0f);
    m.visible_area = {0, 1050, 0, 900};
    m.vh_init_palette = llander_palette_setup;
    m.vh_start = llander_video_start;
    m.vh_stop = llander_video_stop;
    m.vh_update = llander_video_update;
    m.sound[0] = SoundSlot{SOUND_CUSTOM, &llander_custom_interface};
    return m;
}

// Built from constexpr functions, yet not const themselves, so these objects can still be modified
// at run time.
MachineDescription machine_asteroid = make_asteroid(asteroid_readmem);
MachineDescription machine_asteroib = make_asteroid(asteroib_readmem);
MachineDescription machine_astdelux = make_astdelux();
MachineDescription machine_llander = make_llander();

using namespace port_templates;

// Active low: the idle value equals the mask, so lo(0x04, ...) reads 0x04 at rest and 0 when
// pressed.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, mask, type, name);
}
// Active high: the idle value is 0, and the masked bit appears when the input is pressed.
constexpr InputPortTemplate hi(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, 0, type, name);
}

// A switch's setting labelled by its value.
#define V(x) choice(x, #x)
// Off and on values are passed separately because the polarity differs: Asteroids uses 0x80 for
// on, Lunar Lander uses 0 in bit 0x02. The off value is also the default, so a game never starts
// in service mode by itself.
#define SERVICE_MODE(mask, off, on)                                                               \
    label(mask, off, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(off, "Off"), \
        choice(on, "On")

// The masks 0x03, 0x04, 0x08, 0x10, 0x20 and 0xC0 cover the byte without overlap. Settings appear
// as raw values, and the defaults are 0x04 for lives and 0x80 for coinage.
#define ASTEROID_PORT2                                                                                    \
    PORT_START, label(0x03, 0x00, "Language"), V(0x00), V(0x01), V(0x02), V(0x03),                        \
        label(0x04, 0x04, "Lives"), V(0x00), V(0x04), label(0x08, 0x00, "Unknown"), V(0x00), V(0x08),    \
        label(0x10, 0x00, "Unknown"), V(0x00), V(0x10), label(0x20, 0x00, "Unknown"), V(0x00), V(0x20),   \
        label(0xC0, 0x80, "Coinage"), V(0x00), V(0x40), V(0x80), V(0xC0)

// Expands to two ports, so whatever follows it in a list becomes port 2. The eight bits of each
// port correspond to the eight addresses of its read range.
#define ASTEROID_PORTS_0_1                                                                                 \
    PORT_START, hi(0x07, IPT_UNKNOWN), hi(0x08, IPT_BUTTON3), hi(0x10, IPT_BUTTON1),                       \
        hi(0x20, IPT_SERVICE, "Diagnostic Step"), hi(0x40, IPT_TILT), SERVICE_MODE(0x80, 0x00, 0x80),      \
        PORT_START, hi(0x01, IPT_COIN1), hi(0x02, IPT_COIN2), hi(0x04, IPT_COIN3), hi(0x08, IPT_START1),    \
        hi(0x10, IPT_START2), hi(0x20, IPT_BUTTON2), hi(0x40, IPT_JOYSTICK_RIGHT), hi(0x80, IPT_JOYSTICK_LEFT)

}  // namespace

const InputPortTemplate input_ports_asteroid[] = {ASTEROID_PORTS_0_1, ASTEROID_PORT2, LIST_END};

// This port 0 mixes polarities: bits 0x7F rest at 1 and bit 0x80 rests at 0. Buttons sit on other
// bits than in Asteroids, and button 3 has moved to bit 0x80 of port 3, the port that
// asteroib_readmem places at 0x2003.
const InputPortTemplate input_ports_asteroib[] = {
    PORT_START, lo(0x03, IPT_UNKNOWN), lo(0x04, IPT_TILT), lo(0x78, IPT_UNKNOWN), hi(0x80, IPT_UNKNOWN),
    PORT_START, hi(0x01, IPT_START1), lo(0x02, IPT_COIN1), hi(0x04, IPT_BUTTON2), lo(0x08, IPT_COIN2),
    hi(0x10, IPT_START2), hi(0x20, IPT_BUTTON1), hi(0x40, IPT_JOYSTICK_RIGHT), hi(0x80, IPT_JOYSTICK_LEFT),
    ASTEROID_PORT2,
    PORT_START, hi(0x7F, IPT_UNUSED), lo(0x80, IPT_BUTTON3),
    LIST_END};

// Port 2 comes through the switch addresses at 0x2800 and port 3 through the POKEY. Lives take two
// bits here instead of one, which is why ASTEROID_PORT2 is not reused.
const InputPortTemplate input_ports_astdelux[] = {
    ASTEROID_PORTS_0_1,
    PORT_START, label(0x03, 0x00, "Language"), V(0x00), V(0x01), V(0x02), V(0x03),
    label(0x0C, 0x04, "Lives"), V(0x00), V(0x04), V(0x08), V(0x0C),
    label(0x10, 0x00, "Minimum plays"), V(0x00), V(0x10),
    label(0x20, 0x00, "Difficulty"), V(0x00), V(0x20),
    label(0xC0, 0x00, "Bonus Life"), V(0x00), V(0x40), V(0x80), V(0xC0),
    PORT_START, label(0x03, 0x01, "Coinage"), V(0x00), V(0x01), V(0x02), V(0x03),
    label(0x0C, 0x0C, "Right Coin"), V(0x00), V(0x04), V(0x08), V(0x0C),
    label(0x10, 0x10, "Center Coin"), V(0x00), V(0x10),
    label(0xE0, 0x80, "Bonus Coins"), V(0x00), V(0x20), V(0x40), V(0x60), V(0x80), V(0xA0), V(0xC0), V(0xE0),
    LIST_END};

namespace {

// Port 0 is mostly active low and port 1 mostly active high, so each bit states its own polarity.
// The second start button selects the game, and button 1 aborts.
#define LLANDER_PORTS_0_1                                                                                      \
    PORT_START, hi(0x01, IPT_UNKNOWN), SERVICE_MODE(0x02, 0x02, 0x00), lo(0x04, IPT_TILT), lo(0x78, IPT_UNKNOWN), \
        lo(0x80, IPT_SERVICE, "Diagnostic Step"), PORT_START, hi(0x01, IPT_START1), lo(0x02, IPT_COIN1),      \
        hi(0x04, IPT_COIN2), lo(0x08, IPT_COIN3), hi(0x10, IPT_START2, "Select Game"),                        \
        hi(0x20, IPT_BUTTON1, "Abort"), hi(0x40, IPT_JOYSTICK_RIGHT), hi(0x80, IPT_JOYSTICK_LEFT)

// Produces a companion entry in which the fields normally used for mask and default hold the
// minimum and maximum. It has no meaning alone and must come directly after the analog input it
// limits.
constexpr InputPortTemplate analog_range(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t speed) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}

// The lever uses the full byte from 0x00 to 0xFF and rests at 0. This block has to stay the fourth
// port, because llander_readmem fetches it with read_input_port_3_r.
#define LLANDER_PORT3 PORT_START, bit(0xFF, 0x00, IPT_PADDLE), analog_range(0x00, 0xFF, 100, 10)

}  // namespace

// The fuel setting is spread over the separate bits 0x10, 0x40 and 0x80, hence the mask 0xD0 and
// its eight values; bit 0x20 between them belongs to coinage.
const InputPortTemplate input_ports_llander[] = {
    LLANDER_PORTS_0_1,
    PORT_START, label(0x03, 0x01, "Right Coin"), V(0x00), V(0x01), V(0x02), V(0x03),
    label(0x0C, 0x00, "Language"), V(0x00), V(0x04), V(0x08), V(0x0C),
    label(0x20, 0x00, "Coinage"), V(0x00), V(0x20),
    label(0xD0, 0x80, "Fuel units"), V(0x00), V(0x10), V(0x40), V(0x50), V(0x80), V(0x90), V(0xC0), V(0xD0),
    LLANDER_PORT3,
    LIST_END};

// Coinage sits on bit 0x10 here and fuel has only the two top bits with four settings, so the two
// revisions cannot share a list.
const InputPortTemplate input_ports_llander1[] = {
    LLANDER_PORTS_0_1,
    PORT_START, label(0x03, 0x01, "Right Coin"), V(0x00), V(0x01), V(0x02), V(0x03),
    label(0x0C, 0x00, "Language"), V(0x00), V(0x04), V(0x08), V(0x0C),
    label(0x10, 0x00, "Coinage"), V(0x00), V(0x10),
    hi(0x20, IPT_UNUSED),
    label(0xC0, 0x80, "Fuel units"), V(0x00), V(0x40), V(0x80), V(0xC0),
    LLANDER_PORT3,
    LIST_END};

#undef V
#undef SERVICE_MODE
#undef ASTEROID_PORT2
#undef ASTEROID_PORTS_0_1
#undef LLANDER_PORTS_0_1
#undef LLANDER_PORT3

namespace {

// Program files of 2 KB from `first` to 0x7FFF, the last again at 0xF800.
#define PROGRAM_2K_FROM_6800(n)                                                                                \
    ROM_LOAD(n ".81.1", 0x6800, 0x800, 0), ROM_LOAD(n ".81.2", 0x7000, 0x800, 0),                             \
        ROM_LOAD(n ".81.3", 0x7800, 0x800, 0), ROM_RELOAD(0xF800, 0x800)
// The reload repeats the file just before it, so it must directly follow the load of the last
// program file. It puts the bytes of 0x7800 to 0x7FFF at 0xF800 as well, where the 6502 fetches
// its reset and interrupt vectors from 0xFFFA to 0xFFFF. The argument must be a string literal,
// because the file name is formed by joining literals.
#define PROGRAM_2K_FROM_6000(n)                                                                                \
    ROM_LOAD(n ".81.1", 0x6000, 0x800, 0), ROM_LOAD(n ".81.2", 0x6800, 0x800, 0),                             \
        ROM_LOAD(n ".81.3", 0x7000, 0x800, 0), ROM_LOAD(n ".81.4", 0x7800, 0x800, 0), ROM_RELOAD(0xF800, 0x800)

// The region spans the whole 64 KB address space, so load offsets are the same as processor
// addresses. The first file is 2 KB at 0x5000, as in the read map.
#define ASTEROID_ROMS(n) \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(n ".81.0", 0x5000, 0x800, 0), PROGRAM_2K_FROM_6800(n), ROM_LIST_END()
// The first file is 4 KB and ends at 0x57FF, leaving a gap before the program at 0x6000.
#define ASTDELUX_ROMS(n) \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(n ".81.0", 0x4800, 0x1000, 0), PROGRAM_2K_FROM_6000(n), ROM_LIST_END()
// The first file is 6 KB and ends at 0x5FFF, so it joins the program files without a gap.
#define LLANDER_ROMS(n) \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(n ".81.0", 0x4800, 0x1800, 0), PROGRAM_2K_FROM_6000(n), ROM_LIST_END()

// Expands to the names asteroid.81.0 to asteroid.81.3. The other sets follow the same pattern,
// each with its own prefix.
const RomModule rom_asteroid[] = {ASTEROID_ROMS("asteroid")};
const RomModule rom_asteroi1[] = {ASTEROID_ROMS("asteroi1")};
const RomModule rom_asteroib[] = {ASTEROID_ROMS("asteroib")};
const RomModule rom_astdelux[] = {ASTDELUX_ROMS("astdelux")};
const RomModule rom_astdelu1[] = {ASTDELUX_ROMS("astdelu1")};
const RomModule rom_llander[] = {LLANDER_ROMS("llander")};
const RomModule rom_llander1[] = {LLANDER_ROMS("llander1")};

#undef PROGRAM_2K_FROM_6800
#undef PROGRAM_2K_FROM_6000
#undef ASTEROID_ROMS
#undef ASTDELUX_ROMS
#undef LLANDER_ROMS

}  // namespace

// The extern is needed because a const object at namespace scope would otherwise be visible only
// in this source file.
extern const GameEntry driver_asteroid = {"asteroid", &driver_root, "asteroid", "Asteroids (rev 2)", "1979", "Atari",
                                          &machine_asteroid, input_ports_asteroid, nullptr, rom_asteroid, 0};
// A revision shares machine and inputs with its parent and differs in the ROM list alone.
extern const GameEntry driver_asteroi1 = {"asteroid", &driver_asteroid, "asteroi1", "Asteroids (rev 1)", "1979",
                                          "Atari", &machine_asteroid, input_ports_asteroid, nullptr, rom_asteroi1, 0};
// A clone of Asteroids in the game list, but with its own machine and inputs because the controls
// are wired differently.
extern const GameEntry driver_asteroib = {"asteroid",
                                          &driver_asteroid,
                                          "asteroib",
                                          "Asteroids (bootleg on Lunar Lander hardware)",
                                          "1979",
                                          "bootleg",
                                          &machine_asteroib,
                                          input_ports_asteroib,
                                          nullptr,
                                          rom_asteroib,
                                          0};
extern const GameEntry driver_astdelux = {"asteroid", &driver_root, "astdelux", "Asteroids Deluxe (rev 2)", "1980",
                                          "Atari", &machine_astdelux, input_ports_astdelux, nullptr, rom_astdelux, 0};
extern const GameEntry driver_astdelu1 = {"asteroid", &driver_astdelux, "astdelu1", "Asteroids Deluxe (rev 1)", "1980",
                                          "Atari", &machine_astdelux, input_ports_astdelux, nullptr, rom_astdelu1, 0};
extern const GameEntry driver_llander = {"asteroid", &driver_root, "llander", "Lunar Lander (rev 2)", "1979", "Atari",
                                         &machine_llander, input_ports_llander, nullptr, rom_llander, 0};
// Shares the machine of the newer revision but needs its own input list for the changed switches.
extern const GameEntry driver_llander1 = {"asteroid", &driver_llander, "llander1", "Lunar Lander (rev 1)", "1979",
                                          "Atari", &machine_llander, input_ports_llander1, nullptr, rom_llander1, 0};
