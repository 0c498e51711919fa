// Quantum board (quantum, quantum1, quantump): one 68000 at 6 MHz with three
// level-1 interrupts a frame, the colour analog vector generator with its
// 12-bit vectors and colour RAM, two POKEYs on one window, the trackball, and
// the 4-bit NVRAM. The colours are known to be wrong on all three entries.
//
// No checksums are known for these files; the loader checks names and lengths.
#include "drivers/quantum.h"

#include "boardlogic/nibble_nvram.h"
#include "boardlogic/quantum.h"
#include "boardvideo/avgdvg.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/pokey.h"

namespace {

// Describes the board as tables: make_machine() joins the read and write maps, the POKEY setup and
// the vector video callbacks into one machine. The three game entries share that machine and its
// input list and differ only in their ROM lists, so a change to either shared table reaches all
// three.
uint32_t read_zero(uint32_t) { return 0; }

// Bank numbers match those in the write map, so reads see what was written. At 0x978000 a read
// gives 0, while a write there goes to avgdvg_run_list_w. The empty entry ends the table.
const ReadRange quantum_readmem[] = {
    {0x000000, 0x013FFF, MAP_ROM},
    {0x018000, 0x01CFFF, MAP_BANK1},
    {0x800000, 0x801FFF, MAP_BANK2},
    {0x840000, 0x84003F, quantum_pokey_r},
    {0x900000, 0x9001FF, nibble_nvram_r},
    {0x940000, 0x940001, quantum_trackball_r},
    {0x948000, 0x948001, quantum_in0_r},
    {0x978000, 0x978001, read_zero},
    {},
};

// The vector RAM entry also hands over the addresses of vectorram and vectorram_size, so the base
// and length (0x2000 bytes) come from this range.
const WriteRange quantum_writemem[] = {
    {0x000000, 0x013FFF, MAP_ROM},
    {0x018000, 0x01CFFF, MAP_BANK1},
    {0x800000, 0x801FFF, MAP_BANK2, &vectorram, &vectorram_size},
    {0x840000, 0x84003F, quantum_pokey_w},
    {0x900000, 0x9001FF, nibble_nvram_w},
    {0x950000, 0x95001F, quantum_colorram_w},
    {0x958000, 0x958001, quantum_led_coin_w},
    {0x960000, 0x960001, MAP_NOP},
    {0x968000, 0x968001, avgdvg_halt_w},
    {0x978000, 0x978001, avgdvg_run_list_w},
    {},
};

// Each row is one pot line with a column for each chip: every line of the first chip uses
// quantum_pot0_r, every line of the second quantum_pot1_r.
const POKEYConfig quantum_pokey_interface = {
    2,
    600000,
    {50, 50},
    {{quantum_pot0_r, quantum_pot1_r},
     {quantum_pot0_r, quantum_pot1_r},
     {quantum_pot0_r, quantum_pot1_r},
     {quantum_pot0_r, quantum_pot1_r},
     {quantum_pot0_r, quantum_pot1_r},
     {quantum_pot0_r, quantum_pot1_r},
     {quantum_pot0_r, quantum_pot1_r},
     {quantum_pot0_r, quantum_pot1_r}},
    {},
    {},
    {},
    {}};

MachineDescription make_machine() {
    MachineDescription m;
    // Three interrupts in each of 60 frames make 180 a second, about 33,333 cycles apart at 6 MHz.
    m.cpu[0] = CpuSlot{CPU_M68000, 6000000, quantum_readmem, quantum_writemem, nullptr, nullptr,
                       quantum_interrupt, 3, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 300;
    m.screen_height = 400;
    // This is the range of vector coordinates, not of pixels, which is why it exceeds the 300 by
    // 400 screen.
    m.visible_area = {0, 600, 0, 900};
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = avgdvg_multi_palette_setup;
    m.video_attributes = VIDEO_VECTOR_DISPLAY;
    m.vh_start = avgdvg_video_start_quantum;
    m.vh_stop = avgdvg_video_stop_avg;
    m.vh_update = avgdvg_draw_screen_avg;
    m.sound[0] = SoundSlot{SOUND_POKEY, &quantum_pokey_interface};
    m.nvram_handler = nibble_nvram_handler;
    return m;
}

using namespace port_templates;

// The default of 0 makes the input active high: hi(0x20, IPT_COIN1) rests at 0 and reads 0x20
// while the coin switch is closed.
constexpr InputPortTemplate hi(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, 0, type, name);
}
// Gives the limits and speed of the analog input listed just before it, so the two entries must
// stay together.
constexpr InputPortTemplate analog_range(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t speed) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}

// A switch's setting labelled by its value.
#define V(x) choice(x, #x)

// Ports are numbered by their order here, from 0 (buttons) to 4 (trackball X). In port 1 the masks
// 0xC0, 0x30, 0x08 and 0x07 cover each switch bit once.
const InputPortTemplate input_ports_quantum[] = {
    PORT_START, hi(0x01, IPT_UNUSED), hi(0x02, IPT_COIN3), hi(0x04, IPT_START1), hi(0x08, IPT_START2),
    hi(0x10, IPT_COIN2), hi(0x20, IPT_COIN1), bit(0x40, 0x40, IPT_UNUSED),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START, label(0xC0, 0x00, "Coinage"), V(0x00), V(0x40), V(0x80), V(0xC0),
    label(0x30, 0x00, "Right Coin"), V(0x00), V(0x10), V(0x20), V(0x30),
    label(0x08, 0x00, "Left Coin"), V(0x00), V(0x08),
    label(0x07, 0x00, "Bonus Coins"), V(0x00), V(0x01), V(0x02), V(0x03), V(0x04), V(0x05), V(0x06), V(0x07),
    PORT_START, hi(0xFF, IPT_UNUSED),
    PORT_START, bit(0x0F, 0x00, IPT_TRACKBALL_Y), analog_range(0x00, 0x00, 10, 10),
    PORT_START, bit(0x0F, 0x00, IPT_TRACKBALL_X), analog_range(0x00, 0x00, 10, 10),
    LIST_END};

#undef V

// The two program files as one pair of even and odd bytes.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// The game name must be a string literal, as it is joined to the suffix. Two files of 0xA000 bytes
// on alternate addresses fill 0x14000 exactly, the last byte landing at 0x13FFF.
#define QUANTUM_ROMS(g)                                                                                    \
    ROM_REGION(0x14000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0xA000 | ALT, 0),                    \
        ROM_LOAD(g ".81.1", 0x00001, 0xA000 | ALT, 0), ROM_LIST_END()

const RomModule rom_quantum[] = {QUANTUM_ROMS("quantum")};
const RomModule rom_quantum1[] = {QUANTUM_ROMS("quantum1")};
const RomModule rom_quantump[] = {QUANTUM_ROMS("quantump")};

#undef QUANTUM_ROMS

}  // namespace

// The entries below take only its address, so they don't depend on make_machine() having run
// first.
MachineDescription machine_quantum = make_machine();
// The array itself is local to this file; this pointer is how other files reach it.
const InputPortTemplate* const quantum_input_list = input_ports_quantum;

extern const GameEntry driver_quantum = {"quantum", &driver_root, "quantum", "Quantum (rev 2)", "1982", "Atari",
                                         &machine_quantum, input_ports_quantum, nullptr, rom_quantum,
                                         GAME_COLOURS_WRONG};
extern const GameEntry driver_quantum1 = {"quantum", &driver_quantum, "quantum1", "Quantum (rev 1)", "1982", "Atari",
                                          &machine_quantum, input_ports_quantum, nullptr, rom_quantum1,
                                          GAME_COLOURS_WRONG};
extern const GameEntry driver_quantump = {"quantum", &driver_quantum, "quantump", "Quantum (prototype)", "1982",
                                          "Atari", &machine_quantum, input_ports_quantum, nullptr, rom_quantump,
                                          GAME_COLOURS_WRONG};
