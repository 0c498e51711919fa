// Tempest: one 6502 at 1.512 MHz drawing with the colour analog vector
// generator through its colour RAM, the math box, the EAROM, and two POKEYs
// whose pot inputs carry the spinner and the buttons a bit per pot.
//
// No checksums are known for these files; the loader checks names and lengths.
#include "drivers/tempest.h"

#include "boardlogic/earom.h"
#include "boardlogic/mathbox.h"
#include "boardlogic/tempest.h"
#include "boardvideo/avgdvg.h"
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

// Describes the machine to the core as tables. The address maps route CPU accesses to RAM, ROM or
// device handlers, make_machine ties the maps, the POKEY settings and the vector drawing calls
// into one description, and the four game entries share that description and one input list while
// differing in ROM list and listing details. Input ports are numbered from 0 by their PORT_START
// entries, and 0x0D00 and 0x0E00 read ports 3 and 4 directly, so a port inserted ahead of them
// would change what the game sees there. The empty entry closing each map must stay last.
const ReadRange tempest_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x0C00, 0x0C00, tempest_in0_r},
    {0x0D00, 0x0D00, read_input_port_3_r},
    {0x0E00, 0x0E00, read_input_port_4_r},
    {0x2000, 0x2FFF, MAP_RAM},
    {0x3000, 0x3FFF, MAP_ROM},
    {0x6040, 0x6040, mathbox_status_r},
    {0x6050, 0x6050, earom_data_r},
    {0x6060, 0x6060, mathbox_result_lo_r},
    {0x6070, 0x6070, mathbox_result_hi_r},
    {0x60C0, 0x60CF, POKEY_registers_0_r},
    {0x60D0, 0x60DF, POKEY_registers_1_r},
    {0x9000, 0xDFFF, MAP_ROM},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// An address can reach different devices by direction: reading 0x6040 gives the math box status,
// while writing it goes to the EAROM control. The 0x2000 entry also names vectorram and
// vectorram_size, which tie the range to the video side, so its bounds have to agree with the read
// map.
const WriteRange tempest_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x0800, 0x080F, tempest_colorram_w},
    {0x2000, 0x2FFF, MAP_RAM, &vectorram, &vectorram_size},
    {0x3000, 0x3FFF, MAP_ROM},
    {0x4000, 0x4000, tempest_coin_w},
    {0x4800, 0x4800, avgdvg_run_list_w},
    {0x5000, 0x5000, watchdog_kick_w},
    {0x5800, 0x5800, avgdvg_halt_w},
    {0x6000, 0x603F, earom_latch_w},
    {0x6040, 0x6040, earom_control_w},
    {0x6080, 0x609F, mathbox_command_w},
    {0x60C0, 0x60CF, POKEY_registers_0_w},
    {0x60D0, 0x60DF, POKEY_registers_1_w},
    {0x60E0, 0x60E0, tempest_led_w},
    {0x9000, 0xDFFF, MAP_ROM},
    {},
};

// One pair per pot number, the first handler for chip 0 and the second for chip 1. All eight pots
// of a chip share a handler, which is how one input port can be spread over them bit by bit.
#define POTS {tempest_pot0_r, tempest_pot1_r}
const POKEYConfig tempest_pokey_interface = {
    2, 1512000, {50, 50}, {POTS, POTS, POTS, POTS, POTS, POTS, POTS, POTS}, {}, {}, {}, {}};
#undef POTS

// Fields not assigned here keep the defaults of MachineDescription, such as the unused CPU and
// sound slots.
constexpr MachineDescription make_machine() {
    MachineDescription m;
    // Four IRQs a frame at 60 frames a second make 240 a second, one for every 6300 CPU cycles
    // (1512000 / 240). Changing the frame rate therefore changes the interrupt rate too.
    m.cpu[0] = CpuSlot{CPU_M6502, 1512000, tempest_readmem, tempest_writemem, nullptr, nullptr, interrupt_gen_irq,
                       4, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 300;
    m.screen_height = 400;
    // Larger than the 300 by 400 screen, so these bounds are not screen pixels; the vector display
    // has its own coordinate range.
    m.visible_area = {0, 550, 0, 580};
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = avgdvg_multi_palette_setup;
    m.video_attributes = VIDEO_VECTOR_DISPLAY;
    // Only the start call is specific to this game; stop and update are the general AVG ones and
    // rely on the generator having been started first.
    m.vh_start = avgdvg_video_start_tempest;
    m.vh_stop = avgdvg_video_stop_avg;
    m.vh_update = avgdvg_draw_screen_avg;
    m.sound[0] = SoundSlot{SOUND_POKEY, &tempest_pokey_interface};
    m.nvram_handler = earom_nvram_handler;
    return m;
}

// All four game entries point at this one object, and it is not const, so a change made to it at
// run time would show in every set.
MachineDescription machine_tempest = make_machine();

using namespace port_templates;

// The resting value equals the mask, so an idle switch reads 1 and a pressed one 0.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, mask, type, name);
}
// The opposite sense: the bits rest at 0.
constexpr InputPortTemplate hi(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, 0, type, name);
}
// Claims no bits itself (mask 0); it carries the sensitivity and key step for the control listed
// just before it, so it must directly follow that entry.
constexpr InputPortTemplate analog(uint32_t sensitivity, uint32_t speed) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}

// A switch's setting labelled by its value.
#define V(x) choice(x, #x)

}  // namespace

// The masks within a port must not overlap and here fill all eight bits, as in the fourth port:
// 0x03, 0x0C, 0x10 and 0xE0 add up to 0xFF. The dial has only four bits, so its value wraps from
// 15 to 0.
const InputPortTemplate input_ports_tempest[] = {
    PORT_START, lo(0x01, IPT_COIN3), lo(0x02, IPT_COIN2), lo(0x04, IPT_COIN1), lo(0x08, IPT_TILT),
    label(0x10, 0x10, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x10, "Off"),
    choice(0x00, "On"), lo(0x20, IPT_SERVICE, "Diagnostic Step"), hi(0xC0, IPT_UNKNOWN),
    // Read a bit per pot through POKEY 0.
    PORT_START, bit(0x0F, 0x00, IPT_DIAL), analog(25, 20),
    label(0x10, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x10, "Cocktail"),
    lo(0xE0, IPT_UNUSED),
    // Read a bit per pot through POKEY 1.
    PORT_START, label(0x03, 0x03, "Difficulty"), V(0x00), V(0x01), V(0x02), V(0x03),
    label(0x04, 0x04, "Rating"), V(0x00), V(0x04),
    lo(0x08, IPT_BUTTON2), lo(0x10, IPT_BUTTON1), lo(0x20, IPT_START1), lo(0x40, IPT_START2),
    lo(0x80, IPT_UNUSED),
    PORT_START, label(0x03, 0x00, "Coinage"), V(0x00), V(0x01), V(0x02), V(0x03),
    label(0x0C, 0x00, "Right Coin"), V(0x00), V(0x04), V(0x08), V(0x0C),
    label(0x10, 0x00, "Left Coin"), V(0x00), V(0x10),
    label(0xE0, 0x00, "Bonus Coins"), V(0x00), V(0x20), V(0x40), V(0x60), V(0x80), V(0xA0), V(0xC0), V(0xE0),
    PORT_START, label(0x01, 0x00, "Minimum"), V(0x00), V(0x01),
    label(0x06, 0x00, "Language"), V(0x00), V(0x02), V(0x04), V(0x06),
    label(0x38, 0x00, "Bonus Life"), V(0x00), V(0x08), V(0x10), V(0x18), V(0x20), V(0x28), V(0x30), V(0x38),
    label(0xC0, 0x00, "Lives"), V(0x00), V(0x40), V(0x80), V(0xC0),
    LIST_END};

#undef V

namespace {

// Vector ROM at 0x3000-0x3FFF; 2 KB program files over 0x9000-0xDFFF, the
// last again at 0xF800.
#define TEMPEST_ROMS(n)                                                                                        \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(n ".81.0", 0x3000, 0x1000, 0),                               \
        ROM_LOAD(n ".81.1", 0x9000, 0x800, 0), ROM_LOAD(n ".81.2", 0x9800, 0x800, 0),                         \
        ROM_LOAD(n ".81.3", 0xA000, 0x800, 0), ROM_LOAD(n ".81.4", 0xA800, 0x800, 0),                         \
        ROM_LOAD(n ".81.5", 0xB000, 0x800, 0), ROM_LOAD(n ".81.6", 0xB800, 0x800, 0),                         \
        ROM_LOAD(n ".81.7", 0xC000, 0x800, 0), ROM_LOAD(n ".81.8", 0xC800, 0x800, 0),                         \
        ROM_LOAD(n ".81.9", 0xD000, 0x800, 0), ROM_LOAD(n ".81.10", 0xD800, 0x800, 0),                        \
        ROM_RELOAD(0xF800, 0x800), ROM_LIST_END()

// The macro joins its argument to each suffix as adjacent string literals, giving "tempest.81.0"
// and so on, so the argument must be a literal. The second copy of the last file puts its final
// bytes under the 6502 vectors: 0xFFFA holds the byte also found at 0xDFFA.
const RomModule rom_tempest[] = {TEMPEST_ROMS("tempest")};
// Each clone lists its complete set under its own prefix and takes no file from the parent's list.
const RomModule rom_tempest1[] = {TEMPEST_ROMS("tempest1")};
const RomModule rom_tempest2[] = {TEMPEST_ROMS("tempest2")};
const RomModule rom_temptube[] = {TEMPEST_ROMS("temptube")};

#undef TEMPEST_ROMS

}  // namespace

// A const object at namespace scope has internal linkage by default; extern lets other files refer
// to the entry.
extern const GameEntry driver_tempest = {"tempest", &driver_root, "tempest", "Tempest (rev 3)", "1980", "Atari",
                                         &machine_tempest, input_ports_tempest, nullptr, rom_tempest, 0};
// Clones name driver_tempest as parent, while the main set hangs from driver_root.
extern const GameEntry driver_tempest1 = {"tempest", &driver_tempest, "tempest1", "Tempest (rev 1)", "1980", "Atari",
                                          &machine_tempest, input_ports_tempest, nullptr, rom_tempest1, 0};
extern const GameEntry driver_tempest2 = {"tempest", &driver_tempest, "tempest2", "Tempest (rev 2)", "1980", "Atari",
                                          &machine_tempest, input_ports_tempest, nullptr, rom_tempest2, 0};
extern const GameEntry driver_temptube = {"tempest", &driver_tempest, "temptube", "Tempest Tubes", "1980", "hack",
                                          &machine_tempest, input_ports_tempest, nullptr, rom_temptube, 0};
