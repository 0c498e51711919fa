// Star Wars and The Empire Strikes Back: a 6809 main CPU drawing with the
// colour analog vector generator (big-endian list words), a microcoded math
// processor, a divider, a random register, a two-axis stick converter and
// banked program ROM; a sound board with a second 6809, four POKEYs and a
// speech chip fed through an I/O-and-timer chip.
//
// The Empire Strikes Back's window at 0x8000-0x9FFF reads the program bytes
// its ROM list loads there and is never switched. On the real board a
// protection chip switches it through accesses not modelled here, so the
// game is marked as not working.
//
// No checksums are known for these files; the loader checks names and lengths.
#include "drivers/starwars.h"

#include "boardlogic/starwars.h"
#include "boardsound/starwars.h"
#include "boardvideo/avgdvg.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/pokey.h"
#include "soundchips/tms5220.h"

namespace {

// Builds the machine, input lists and ROM lists for two related vector games. The main 6809 writes
// a display list into vector RAM and starts the generator through a write handler, while maths,
// random numbers and stick readings come back through other handlers. Commands and replies pass
// between the main and the sound 6809 through handlers on each side. Macros hold what the two
// games share, and make_machine takes a flag for their different initialisation and for the NVRAM
// that only one of them has.
#define MAIN_READS_LOW                                                                                          \
    {0x0000, 0x2FFF, MAP_RAM}, {0x3000, 0x3FFF, MAP_ROM}, {0x4300, 0x431F, read_input_port_0_r},               \
        {0x4320, 0x433F, starwars_in1_r}, {0x4340, 0x435F, read_input_port_2_r},                               \
        {0x4360, 0x437F, read_input_port_3_r}, {0x4380, 0x439F, starwars_adc_r}, {0x4400, 0x4400, main_read_r}, \
        {0x4401, 0x4401, starwars_main_ready_r}, {0x4500, 0x45FF, MAP_RAM},                                    \
        {0x4700, 0x4700, starwars_quotient_hi_r}, {0x4701, 0x4701, starwars_quotient_lo_r},                    \
        {0x4703, 0x4703, starwars_prng_r}, {0x4800, 0x5FFF, MAP_RAM}, {0x6000, 0x7FFF, MAP_BANK1}

// The shared part ends with the 0x2000-byte window of bank 1, and each table adds its own upper
// ROM and the empty entry that closes the list. Star Wars reads everything from 0x8000 up as fixed
// ROM, whereas the other game also sends 0xA000-0xFFFF through bank 2.
const ReadRange starwars_readmem[] = {MAIN_READS_LOW, {0x8000, 0xFFFF, MAP_ROM}, {}};
const ReadRange esb_readmem[] = {MAIN_READS_LOW, {0x8000, 0x9FFF, MAP_ROM}, {0xA000, 0xFFFF, MAP_BANK2}, {}};

#undef MAIN_READS_LOW

// This part carries the closing empty entry itself, so it must come last in a table; a range
// placed after it would not be reached. The ROM ranges drop writes, even where reads go through a
// bank.
#define MAIN_WRITES_HIGH                                                                                        \
    {0x4600, 0x461F, avgdvg_run_list_w}, {0x4620, 0x463F, avgdvg_halt_w}, {0x4640, 0x467F, MAP_NOP},           \
        {0x4680, 0x4687, starwars_out_w}, {0x46A0, 0x46BF, MAP_NOP}, {0x46C0, 0x46C2, starwars_adc_select_w},   \
        {0x46E0, 0x46E0, starwars_sound_reset_w}, {0x4700, 0x4707, starwars_math_w},                           \
        {0x4800, 0x5FFF, MAP_RAM}, {0x6000, 0x7FFF, MAP_ROM}, {0x8000, 0xFFFF, MAP_ROM}, {}

// The extra pointers publish the base and size of a range to other code. Vector RAM and NVRAM are
// thereby the same bytes that the CPU writes, with no copy to keep in step.
const WriteRange starwars_writemem[] = {
    {0x0000, 0x2FFF, MAP_RAM, &vectorram, &vectorram_size},
    {0x3000, 0x3FFF, MAP_ROM},
    {0x4400, 0x4400, starwars_main_write_w},
    {0x4500, 0x45FF, MAP_RAM, &starwars_nvram, &starwars_nvram_size},
    MAIN_WRITES_HIGH};

// The RAM at 0x4500 is plain here and sets no NVRAM pointer, which matches the handler
// make_machine leaves out for this game.
const WriteRange esb_writemem[] = {
    {0x0000, 0x2FFF, MAP_RAM, &vectorram, &vectorram_size},
    {0x3000, 0x3FFF, MAP_ROM},
    {0x4400, 0x4400, starwars_main_write_w},
    {0x4500, 0x45FF, MAP_RAM},
    MAIN_WRITES_HIGH};

#undef MAIN_WRITES_HIGH

// Commands are read at 0x0800-0x0FFF, while replies are written in the separate range
// 0x0000-0x07FF, so the two directions do not share an address.
const ReadRange sound_readmem[] = {
    {0x0800, 0x0FFF, starwars_sound_command_r},
    {0x1000, 0x107F, MAP_RAM},
    {0x1080, 0x109F, starwars_riot_r},
    {0x2000, 0x27FF, MAP_RAM},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// The 64 addresses from 0x1800 serve four POKEYs with 16 registers each.
const WriteRange sound_writemem[] = {
    {0x0000, 0x07FF, starwars_sound_reply_w},
    {0x1000, 0x107F, MAP_RAM},
    {0x1080, 0x109F, starwars_riot_w},
    {0x1800, 0x183F, POKEY_quad_registers_w},
    {0x2000, 0x27FF, MAP_RAM},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

const POKEYConfig starwars_pokey_interface = {4, 1500000, {20, 20, 20, 20}, {}, {}, {}, {}, {}};
// The speech chip makes one sample per 80 clocks, so 640000 Hz gives 8000 samples a second.
const TMS5220Config starwars_tms5220_interface = {640000, 50, nullptr};

constexpr MachineDescription make_machine(const ReadRange* reads, const WriteRange* writes, bool esb) {
    MachineDescription m;
    // Six interrupts a frame at 30 frames a second come to 180 a second, or about 8333 CPU cycles
    // apart. Changing the frame rate therefore changes the pace of the game program too.
    m.cpu[0] = CpuSlot{CPU_M6809, 1500000, reads, writes, nullptr, nullptr, interrupt_gen_irq, 6, nullptr, 0, nullptr};
    // No periodic interrupt is set for the sound CPU, so its interrupts have to be raised by the
    // board's sound code.
    m.cpu[1] = CpuSlot{CPU_M6809 | CPU_AUDIO_FLAG, 1500000, sound_readmem, sound_writemem, nullptr, nullptr, nullptr, 0,
                       nullptr, 0, nullptr};
    m.frames_per_second = 30.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = esb ? esb_machine_init : starwars_machine_init;
    m.screen_width = 400;
    m.screen_height = 300;
    // Inclusive bounds, so the picture spans 251 by 281 units, apart from the 400 by 300 screen
    // size above.
    m.visible_area = {0, 250, 0, 280};
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = avgdvg_starwars_palette_setup;
    m.video_attributes = VIDEO_VECTOR_DISPLAY;
    // Only the start function is specific to this board; stop and update are the general ones for
    // this kind of generator and must stay paired with it.
    m.vh_start = avgdvg_video_start_starwars;
    m.vh_stop = avgdvg_video_stop_avg;
    m.vh_update = avgdvg_draw_screen_avg;
    m.sound[0] = SoundSlot{SOUND_POKEY, &starwars_pokey_interface};
    m.sound[1] = SoundSlot{SOUND_TMS5220, &starwars_tms5220_interface};
    // The handler is tied to the pointer set by starwars_writemem. esb_writemem does not set it,
    // so the handler must stay off for that game.
    if (!esb) m.nvram_handler = starwars_nvram_handler;
    return m;
}

MachineDescription machine_starwars = make_machine(starwars_readmem, starwars_writemem, false);
MachineDescription machine_esb = make_machine(esb_readmem, esb_writemem, true);

using namespace port_templates;

// Active low: the idle value equals the mask, so lo(0x80, ...) rests at 0x80 and reads 0 while
// pressed.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, mask, type, name);
}
// Active high, resting at 0. The lists here use it for unused bits, which therefore read as 0.
constexpr InputPortTemplate hi(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, 0, type, name);
}
// Must directly follow the analog bit it qualifies. In the stick ports both axes rest at 0x80,
// near the middle of 0x00-0xFF, with sensitivity 70 for Y and 50 for X.
constexpr InputPortTemplate analog_range(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t speed) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}

// A switch's setting labelled by its value.
#define V(x) choice(x, #x)

// Opens two ports, so whatever follows starts at port 2. At rest port 0 reads 0xDF, with only the
// unused bit 0x20 clear, and port 1 reads 0x34.
#define STARWARS_PORTS_0_1                                                                                     \
    PORT_START, lo(0x01, IPT_COIN2), lo(0x02, IPT_COIN1), lo(0x04, IPT_COIN3), lo(0x08, IPT_TILT),             \
        label(0x10, 0x10, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x10, "Off"),        \
        choice(0x00, "On"), hi(0x20, IPT_UNUSED), lo(0x40, IPT_BUTTON4), lo(0x80, IPT_BUTTON1), PORT_START,   \
        hi(0x0B, IPT_UNUSED), lo(0x04, IPT_SERVICE, "Diagnostic Step"), lo(0x10, IPT_BUTTON3),                \
        lo(0x20, IPT_BUTTON2), hi(0xC0, IPT_UNUSED)

// Only the bonus default differs between the games. With the coinage default of 0x02, the port
// rests at 0x02 for bonus 0x00 and at 0xE2 for bonus 0xE0.
#define STARWARS_PORT_3(bonus)                                                                                 \
    PORT_START, label(0x03, 0x02, "Coinage"), V(0x00), V(0x01), V(0x02), V(0x03), label(0x0C, 0x00, "Coin B"), \
        V(0x00), V(0x04), V(0x08), V(0x0C), label(0x10, 0x00, "Coin A"), V(0x00), V(0x10),                    \
        label(0xE0, bonus, "Bonus Coinage"), V(0x00), V(0x20), V(0x40), V(0x60), V(0x80), V(0xA0), V(0xC0),   \
        V(0xE0)

// Y comes before X, which makes them ports 4 and 5. Code that picks an axis by port number depends
// on this order.
#define STARWARS_STICK                                                                                         \
    PORT_START, bit(0xFF, 0x80, IPT_AD_STICK_Y), analog_range(0x00, 0xFF, 70, 30), PORT_START,                 \
        bit(0xFF, 0x80, IPT_AD_STICK_X), analog_range(0x00, 0xFF, 50, 30)

}  // namespace

// The defaults of port 2 add up to 0x80, since only Freeze rests at a nonzero value.
const InputPortTemplate input_ports_starwars[] = {
    STARWARS_PORTS_0_1,
    PORT_START, label(0x03, 0x00, "Starting Shields"), V(0x00), V(0x01), V(0x02), V(0x03),
    label(0x0C, 0x00, "Difficulty"), V(0x00), V(0x04), V(0x08), V(0x0C),
    label(0x30, 0x00, "Bonus Shields"), V(0x00), V(0x10), V(0x20), V(0x30),
    label(0x40, 0x00, "Demo Sounds"), V(0x00), V(0x40),
    label(0x80, 0x80, "Freeze"), V(0x00), V(0x80),
    STARWARS_PORT_3(0x00),
    STARWARS_STICK,
    LIST_END};

// Has the same port layout as the Star Wars list, but the port 2 defaults add up to 0xFF.
const InputPortTemplate input_ports_esb[] = {
    STARWARS_PORTS_0_1,
    PORT_START, label(0x03, 0x03, "Starting Shields"), V(0x00), V(0x01), V(0x02), V(0x03),
    label(0x0C, 0x0C, "Difficulty"), V(0x00), V(0x04), V(0x08), V(0x0C),
    label(0x30, 0x30, "Jedi-Letter Mode"), V(0x00), V(0x10), V(0x20), V(0x30),
    label(0x40, 0x40, "Demo Sounds"), V(0x00), V(0x40),
    label(0x80, 0x80, "Freeze"), V(0x00), V(0x80),
    STARWARS_PORT_3(0xE0),
    STARWARS_STICK,
    LIST_END};

#undef V
#undef STARWARS_PORTS_0_1
#undef STARWARS_PORT_3
#undef STARWARS_STICK

namespace {

// The four math PROMs at 0x0000-0x0FFF (under what becomes vector RAM),
// vector ROM, program, the banked halves from 0x10000; the sound program.
#define STARWARS_ROMS(n, region, banked)                                                                       \
    ROM_REGION(region, MEMREGION_CPU1), ROM_LOAD(n ".81.0", 0x0000, 0x400, 0),                                 \
        ROM_LOAD(n ".81.1", 0x0400, 0x400, 0), ROM_LOAD(n ".81.2", 0x0800, 0x400, 0),                         \
        ROM_LOAD(n ".81.3", 0x0C00, 0x400, 0), ROM_LOAD(n ".81.4", 0x3000, 0x1000, 0),                        \
        ROM_LOAD(n ".81.5", 0x6000, 0xA000, 0), ROM_LOAD(n ".81.6", 0x10000, banked, 0),                      \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(n ".82.0", 0x4000, 0xC000, 0), ROM_LIST_END()

// The region size has to be 0x10000 plus the banked length: 0x12000 leaves room for 0x2000 bytes,
// exactly one bank 1 window.
const RomModule rom_starwars[] = {STARWARS_ROMS("starwars", 0x12000, 0x2000)};
const RomModule rom_starwar1[] = {STARWARS_ROMS("starwar1", 0x12000, 0x2000)};
// The banked file is larger here, 0x12000 bytes, and ends at 0x22000, the end of the region.
const RomModule rom_esb[] = {STARWARS_ROMS("esb", 0x22000, 0x12000)};

#undef STARWARS_ROMS

}  // namespace

extern const GameEntry driver_starwars = {"starwars", &driver_root, "starwars", "Star Wars (rev 2)", "1983", "Atari",
                                          &machine_starwars, input_ports_starwars, starwars_init, rom_starwars, 0};
// Names driver_starwars as its parent and shares its machine, inputs and init function, so only
// the ROM files differ. A change to the shared machine affects both revisions.
extern const GameEntry driver_starwar1 = {"starwars", &driver_starwars, "starwar1", "Star Wars (rev 1)", "1983",
                                          "Atari", &machine_starwars, input_ports_starwars, starwars_init,
                                          rom_starwar1, 0};
extern const GameEntry driver_esb = {"starwars", &driver_root, "esb", "The Empire Strikes Back", "1985", "Atari Games",
                                     &machine_esb, input_ports_esb, starwars_init, rom_esb, GAME_BROKEN};
