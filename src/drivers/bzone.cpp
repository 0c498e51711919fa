// Battle Zone and Red Baron: one 6502 at 1.5 MHz drawing with the analog
// vector generator, the math box for the 3-D views, one POKEY and discrete
// sound circuits of each game's own. Red Baron adds the EAROM and reads its
// analog stick through the POKEY's pots, one axis at a time as its sound
// latch picks.
//
// No checksums are known for these files; the loader checks names and lengths.
#include "drivers/bzone.h"

#include "boardlogic/bwidow.h"
#include "boardlogic/bzone.h"
#include "boardlogic/earom.h"
#include "boardlogic/mathbox.h"
#include "boardsound/bzone.h"
#include "boardsound/redbaron.h"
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

// Describes two vector machines that share most of their hardware but place it at different
// addresses. The maps connect the 6502 to vector RAM, the math box, the POKEY and the sound
// latches; make_machine fills in the common part, and make_bzone and make_redbaron add palette,
// video start and sound before the game entries pick the results up. Input ports are known by
// their position in a list, and the maps and board handlers rely on those numbers. Some controls
// have no address in the maps and are reached through the POKEY's read handler.
const ReadRange bzone_readmem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x0800, 0x0800, bwidow_in0_r},
    {0x0A00, 0x0A00, read_input_port_1_r},
    {0x0C00, 0x0C00, read_input_port_2_r},
    {0x1800, 0x1800, mathbox_status_r},
    {0x1810, 0x1810, mathbox_result_lo_r},
    {0x1818, 0x1818, mathbox_result_hi_r},
    {0x1820, 0x182F, POKEY_registers_0_r},
    {0x2000, 0x2FFF, MAP_RAM},
    {0x3000, 0x3FFF, MAP_ROM},
    {0x5000, 0x7FFF, MAP_ROM},
    {0xF800, 0xFFFF, MAP_ROM},
    {},
};

// Only the 4 KB at 0x2000 is given to vectorram; the vector ROM follows directly at 0x3000. The
// math box takes commands over 32 addresses, 0x1860-0x187F, which are the same in both games even
// though its results are read elsewhere.
const WriteRange bzone_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x1000, 0x1000, coin_meter_w},
    {0x1200, 0x1200, avgdvg_run_list_w},
    {0x1400, 0x1400, watchdog_kick_w},
    {0x1600, 0x1600, avgdvg_halt_w},
    {0x1820, 0x182F, POKEY_registers_0_w},
    {0x1840, 0x1840, bzone_sound_w},
    {0x1860, 0x187F, mathbox_command_w},
    {0x2000, 0x2FFF, MAP_RAM, &vectorram, &vectorram_size},
    {0x3000, 0x3FFF, MAP_ROM},
    {0x5000, 0x7FFF, MAP_ROM},
    {},
};

// Don't carry addresses over from the other map: 0x1810 is the math box's low result there but the
// first POKEY register here, and 0x1820 is EAROM data instead of the POKEY.
const ReadRange redbaron_readmem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x0800, 0x0800, bwidow_in0_r},
    {0x0A00, 0x0A00, read_input_port_1_r},
    {0x0C00, 0x0C00, read_input_port_2_r},
    {0x1800, 0x1800, mathbox_status_r},
    {0x1802, 0x1802, read_input_port_4_r},
    {0x1804, 0x1804, mathbox_result_lo_r},
    {0x1806, 0x1806, mathbox_result_hi_r},
    {0x1810, 0x181F, POKEY_registers_0_r},
    {0x1820, 0x185F, earom_data_r},
    {0x2000, 0x2FFF, MAP_RAM},
    {0x3000, 0x3FFF, MAP_ROM},
    {0x5000, 0x7FFF, MAP_ROM},
    {0xF800, 0xFFFF, MAP_ROM},
    {},
};

// EAROM writes use the same 64 addresses, 0x1820-0x185F, as its reads. Writes to 0x1000 and
// 0x1400, the coin meter and watchdog on the other board, are accepted and ignored.
const WriteRange redbaron_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x1000, 0x1000, MAP_NOP},
    {0x1200, 0x1200, avgdvg_run_list_w},
    {0x1400, 0x1400, MAP_NOP},
    {0x1600, 0x1600, avgdvg_halt_w},
    {0x1808, 0x1808, redbaron_sound_w},
    {0x180A, 0x180A, MAP_NOP},
    {0x180C, 0x180C, earom_control_w},
    {0x1810, 0x181F, POKEY_registers_0_w},
    {0x1820, 0x185F, earom_latch_w},
    {0x1860, 0x187F, mathbox_command_w},
    {0x2000, 0x2FFF, MAP_RAM, &vectorram, &vectorram_size},
    {0x3000, 0x3FFF, MAP_ROM},
    {0x5000, 0x7FFF, MAP_ROM},
    {},
};

// The tread controls have no address in bzone_readmem; the CPU gets them by reading the POKEY,
// which calls bzone_in3_r.
const POKEYConfig bzone_pokey_interface = {1, 1500000, {100}, {}, {bzone_in3_r}, {}, {}, {}};
// The same handler slot serves the stick here, so the two games need separate setups although
// clock and volume match.
const POKEYConfig redbaron_pokey_interface = {1, 1500000, {100}, {}, {redbaron_joy_r}, {}, {}, {}};

// Builds only what the two games have in common. Palette, video start and sound are left unset, so
// a result is not usable until make_bzone or make_redbaron has completed it.
constexpr MachineDescription make_machine(const ReadRange* reads, const WriteRange* writes, int32_t per_frame,
                                          float fps, ClipRect visible) {
    MachineDescription m;
    // The interrupt rate is per_frame times fps: 6 at 40 frames gives 240 a second, and 4 at 45
    // gives 180. Changing either number alters the game's timing.
    m.cpu[0] = CpuSlot{CPU_M6502, 1500000, reads, writes, nullptr, nullptr, bzone_interrupt, per_frame, nullptr, 0,
                       nullptr};
    m.frames_per_second = fps;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 400;
    m.screen_height = 300;
    m.visible_area = visible;
    m.total_colors = 256;
    m.color_table_len = 256;
    m.video_attributes = VIDEO_VECTOR_DISPLAY;
    m.vh_stop = avgdvg_video_stop_avg;
    m.vh_update = avgdvg_draw_screen_avg;
    return m;
}

// Uses its own video start but keeps the shared stop and draw functions from make_machine, so
// those serve both start variants. Sound takes two slots, one for the POKEY and one for the
// discrete circuits.
constexpr MachineDescription make_bzone() {
    MachineDescription m = make_machine(bzone_readmem, bzone_writemem, 6, 40.0f, {0, 580, 0, 400});
    m.vh_init_palette = avgdvg_bzone_palette_setup;
    m.vh_start = avgdvg_video_start_bzone;
    m.sound[0] = SoundSlot{SOUND_POKEY, &bzone_pokey_interface};
    m.sound[1] = SoundSlot{SOUND_CUSTOM, &bzone_custom_interface};
    return m;
}

// Beyond its own palette, video start and sounds, this adds the handler that keeps the EAROM
// contents between runs; the other machine has no EAROM mapped.
constexpr MachineDescription make_redbaron() {
    MachineDescription m = make_machine(redbaron_readmem, redbaron_writemem, 4, 45.0f, {0, 520, 0, 400});
    m.vh_init_palette = avgdvg_aqua_palette_setup;
    m.vh_start = avgdvg_video_start_redbaron;
    m.sound[0] = SoundSlot{SOUND_POKEY, &redbaron_pokey_interface};
    m.sound[1] = SoundSlot{SOUND_CUSTOM, &redbaron_custom_interface};
    m.nvram_handler = earom_nvram_handler;
    return m;
}

MachineDescription machine_bzone = make_bzone();
MachineDescription machine_redbaron = make_redbaron();

using namespace port_templates;

// Rests at 1 and reads 0 when pressed. Port 0 uses it for the coin and diagnostic bits.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, mask, type, name);
}
// Rests at 0 and reads 1 when pressed. The player controls in both lists use this sense.
constexpr InputPortTemplate hi(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, 0, type, name);
}
// Must directly follow the analog control it limits. The first two fields carry the travel limits:
// 0x40 to 0xC0 allows 0x40 either side of the stick's resting value of 0x80.
constexpr InputPortTemplate analog_range(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t speed) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}

// A switch's setting labelled by its value.
#define V(x) choice(x, #x)
// Sixteen settings 0xh0-0xhF.
#define V16(h)                                                                                                 \
    V(0x##h##0), V(0x##h##1), V(0x##h##2), V(0x##h##3), V(0x##h##4), V(0x##h##5), V(0x##h##6), V(0x##h##7),   \
        V(0x##h##8), V(0x##h##9), V(0x##h##A), V(0x##h##B), V(0x##h##C), V(0x##h##D), V(0x##h##E), V(0x##h##F)

// Both maps read this port through bwidow_in0_r, a handler shared with the Black Widow boards, so
// the bit layout has to match BWIDOW_PORT0. At rest it holds 0x33.
#define BZONE_PORT0                                                                                          \
    PORT_START, lo(0x01, IPT_COIN1), lo(0x02, IPT_COIN2), hi(0x0C, IPT_UNUSED),                              \
        label(0x10, 0x10, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x10, "Off"),       \
        choice(0x00, "On"), lo(0x20, IPT_SERVICE, "Diagnostic Step"), hi(0xC0, IPT_UNKNOWN)

// Marks every control of the one-stick port as a cheat input, because the cabinet's own controls
// are the two treads in port 3.
constexpr uint32_t CHEAT = IPF_CHEAT_ONLY;

}  // namespace

// The defaults make port 1 0x15 (0x01, 0x04 and 0x10) and port 2 0x02. In port 3 the low bit pair
// is the right tread and the next pair the left.
const InputPortTemplate input_ports_bzone[] = {
    BZONE_PORT0,
    PORT_START, label(0x03, 0x01, "Lives"), V(0x00), V(0x01), V(0x02), V(0x03),
    label(0x0C, 0x04, "Missile appears at"), V(0x00), V(0x04), V(0x08), V(0x0C),
    label(0x30, 0x10, "Bonus Life"), V(0x00), V(0x10), V(0x20), V(0x30),
    label(0xC0, 0x00, "Language"), V(0x00), V(0x40), V(0x80), V(0xC0),
    PORT_START, label(0x03, 0x02, "Coinage"), V(0x00), V(0x01), V(0x02), V(0x03),
    label(0x0C, 0x00, "Coin B"), V(0x00), V(0x04), V(0x08), V(0x0C),
    label(0x10, 0x00, "Coin A"), V(0x00), V(0x10),
    label(0xE0, 0x00, "Bonus Coins"), V(0x00), V(0x20), V(0x40), V(0x60), V(0x80), V(0xA0), V(0xC0), V(0xE0),
    PORT_START, hi(0x01, IPT_JOYSTICKRIGHT_DOWN), hi(0x02, IPT_JOYSTICKRIGHT_UP), hi(0x04, IPT_JOYSTICKLEFT_DOWN),
    hi(0x08, IPT_JOYSTICKLEFT_UP), hi(0x10, IPT_BUTTON3), hi(0x20, IPT_START1), hi(0x40, IPT_START2),
    hi(0x80, IPT_UNUSED),
    // The one-stick control, translated into the two treads on read.
    PORT_START, hi(0x01, IPT_JOYSTICK_UP | CHEAT), hi(0x02, IPT_JOYSTICK_DOWN | CHEAT),
    hi(0x04, IPT_JOYSTICK_LEFT | CHEAT), hi(0x08, IPT_JOYSTICK_RIGHT | CHEAT), hi(0x10, IPT_BUTTON1 | CHEAT),
    hi(0xE0, IPT_UNUSED),
    LIST_END};

// Port 1 is a single eight-bit switch, so it needs all 256 settings; V16(F), for example, produces
// 0xF0 to 0xFF. The unread stick keeps its place as port 3 because later ports count from it:
// without it, read_input_port_4_r at 0x1802 would return the X axis instead of start and fire.
// Port 2 defaults to 0xE7.
const InputPortTemplate input_ports_redbaron[] = {
    BZONE_PORT0,
    PORT_START, label(0xFF, 0xFD, "Coinage"), V16(0), V16(1), V16(2), V16(3), V16(4), V16(5), V16(6), V16(7),
    V16(8), V16(9), V16(A), V16(B), V16(C), V16(D), V16(E), V16(F),
    PORT_START, label(0x03, 0x03, "Language"), V(0x00), V(0x01), V(0x02), V(0x03),
    label(0x0C, 0x04, "Bonus Life"), V(0x00), V(0x04), V(0x08), V(0x0C),
    label(0x30, 0x20, "Lives"), V(0x00), V(0x10), V(0x20), V(0x30),
    label(0x40, 0x40, "One Play Minimum"), V(0x00), V(0x40),
    label(0x80, 0x80, "Self Adjust Diff"), V(0x00), V(0x80),
    // A four-way stick no handler reads.
    PORT_START, hi(0x01, IPT_JOYSTICK_LEFT), hi(0x02, IPT_JOYSTICK_RIGHT), hi(0x04, IPT_JOYSTICK_UP),
    hi(0x08, IPT_JOYSTICK_DOWN), hi(0xF0, IPT_UNUSED),
    PORT_START, hi(0x3F, IPT_UNUSED), hi(0x40, IPT_START1), hi(0x80, IPT_BUTTON1),
    PORT_START, bit(0xFF, 0x80, IPT_AD_STICK_X), analog_range(0x40, 0xC0, 25, 10),
    PORT_START, bit(0xFF, 0x80, IPT_AD_STICK_Y), analog_range(0x40, 0xC0, 25, 10),
    LIST_END};

#undef V
#undef V16
#undef BZONE_PORT0

namespace {

// Vector ROM at 0x3000-0x3FFF; 2 KB program files over 0x5000-0x7FFF, the
// last again at 0xF800.
#define BZONE_ROMS(n)                                                                                          \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(n ".81.0", 0x3000, 0x1000, 0),                               \
        ROM_LOAD(n ".81.1", 0x5000, 0x800, 0), ROM_LOAD(n ".81.2", 0x5800, 0x800, 0),                         \
        ROM_LOAD(n ".81.3", 0x6000, 0x800, 0), ROM_LOAD(n ".81.4", 0x6800, 0x800, 0),                         \
        ROM_LOAD(n ".81.5", 0x7000, 0x800, 0), ROM_LOAD(n ".81.6", 0x7800, 0x800, 0), ROM_RELOAD(0xF800, 0x800), \
        ROM_LIST_END()

// Six program files of 0x800 bytes run from 0x5000 to 0x7FFF. The 6502 takes its vectors from
// 0xFFFA-0xFFFF, so the last file is repeated at 0xF800, where its offset 0x7FA supplies the first
// vector byte.
const RomModule rom_bzone[] = {BZONE_ROMS("bzone")};
const RomModule rom_bzone2[] = {BZONE_ROMS("bzone2")};
// The macro places these files exactly as for Battle Zone, so a change to its layout affects all
// three sets.
const RomModule rom_redbaron[] = {BZONE_ROMS("redbaron")};

#undef BZONE_ROMS

}  // namespace

extern const GameEntry driver_bzone = {"bzone", &driver_root, "bzone", "Battle Zone (set 1)", "1980", "Atari",
                                       &machine_bzone, input_ports_bzone, nullptr, rom_bzone, 0};
// A clone of driver_bzone that shares its machine and input list; the program and vector files
// come from its own ROM list.
extern const GameEntry driver_bzone2 = {"bzone", &driver_bzone, "bzone2", "Battle Zone (set 2)", "1980", "Atari",
                                        &machine_bzone, input_ports_bzone, nullptr, rom_bzone2, 0};
// Has driver_root as parent, not driver_bzone: the boards are related, but machine, inputs and
// ROMs are its own.
extern const GameEntry driver_redbaron = {"bzone", &driver_root, "redbaron", "Red Baron", "1980", "Atari",
                                          &machine_redbaron, input_ports_redbaron, nullptr, rom_redbaron, 0};
