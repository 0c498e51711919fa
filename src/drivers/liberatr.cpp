// Liberator: one 6502 at 1.25 MHz over a 256 x 256 bitmap that it writes
// four pixels a byte or one pixel through x/y registers, a rotating planet
// drawn behind the bitmap from two planet descriptions in ROM, two POKEYs,
// a trackball and the EAROM. Set 2 maps its devices lower.
//
// No checksums are known for these files; the loader checks names and lengths.
#include "drivers/liberatr.h"

#include "boardlogic/earom.h"
#include "boardlogic/liberatr.h"
#include "boardvideo/liberatr.h"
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

// The x and y registers are the bitmap RAM's first two bytes.
const ReadRange liberatr_readmem[] = {
    {0x0002, 0x0002, liberatr_bitmap_xy_r},
    {0x0000, 0x3FFF, MAP_RAM},
    {0x4000, 0x403F, earom_data_r},
    {0x5000, 0x5000, liberatr_input_r},
    {0x5001, 0x5001, read_input_port_1_r},
    {0x7000, 0x701F, POKEY_registers_1_r},
    {0x7800, 0x781F, POKEY_registers_0_r},
    {0x8000, 0xEFFF, MAP_ROM},
    {0xFFFA, 0xFFFF, MAP_ROM},
    {},
};

// The 0x0002 row comes ahead of the wider row that also contains that address; a search from the
// top would otherwise take a pixel write for a plain bitmap byte. Rows with a pointer publish
// their RAM to the video code, which then needs no addresses of its own.
const WriteRange liberatr_writemem[] = {
    {0x0002, 0x0002, liberatr_bitmap_xy_w},
    {0x0000, 0x3FFF, liberatr_bitmap_w, &liberatr_bitmapram},
    {0x6000, 0x600F, MAP_RAM, &liberatr_base_ram},
    {0x6200, 0x621F, liberatr_colorram_w},
    {0x6400, 0x6400, MAP_NOP},
    {0x6600, 0x6600, earom_control_w},
    {0x6800, 0x6800, MAP_RAM, &liberatr_planet_frame},
    {0x6A00, 0x6A00, watchdog_kick_w},
    {0x6C00, 0x6C01, liberatr_led_w},
    {0x6C04, 0x6C04, MAP_RAM, &liberatr_control},
    {0x6C05, 0x6C06, liberatr_coin_w},
    {0x6C07, 0x6C07, MAP_RAM, &liberatr_planet_select},
    {0x6E00, 0x6E3F, earom_latch_w},
    {0x7000, 0x701F, POKEY_registers_1_w},
    {0x7800, 0x781F, POKEY_registers_0_w},
    {0x8000, 0xEFFF, MAP_ROM},
    {0xFFFA, 0xFFFF, MAP_ROM},
    {},
};

// Reads do not all move by the same amount: the inputs go from 0x5000 to 0x4000, but the EAROM
// goes from 0x4000 up to 0x4800. Program ROM starts at 0x6000 and is 24 KB long, against 28 KB in
// set 1.
const ReadRange liberat2_readmem[] = {
    {0x0002, 0x0002, liberatr_bitmap_xy_r},
    {0x0000, 0x3FFF, MAP_RAM},
    {0x4000, 0x4000, liberatr_input_r},
    {0x4001, 0x4001, read_input_port_1_r},
    {0x4800, 0x483F, earom_data_r},
    {0x5000, 0x501F, POKEY_registers_1_r},
    {0x5800, 0x581F, POKEY_registers_0_r},
    {0x6000, 0xBFFF, MAP_ROM},
    {0xFFFA, 0xFFFF, MAP_ROM},
    {},
};

// Each device sits 0x2000 below its place in set 1, for example colour RAM at 0x4200 instead of
// 0x6200. The same pointers are filled in, so both sets share one video implementation. Address
// 0x4800 is the planet frame on a write but EAROM data on a read.
const WriteRange liberat2_writemem[] = {
    {0x0002, 0x0002, liberatr_bitmap_xy_w},
    {0x0000, 0x3FFF, liberatr_bitmap_w, &liberatr_bitmapram},
    {0x4000, 0x400F, MAP_RAM, &liberatr_base_ram},
    {0x4200, 0x421F, liberatr_colorram_w},
    {0x4400, 0x4400, MAP_NOP},
    {0x4600, 0x4600, earom_control_w},
    {0x4800, 0x4800, MAP_RAM, &liberatr_planet_frame},
    {0x4A00, 0x4A00, watchdog_kick_w},
    {0x4C00, 0x4C01, liberatr_led_w},
    {0x4C04, 0x4C04, MAP_RAM, &liberatr_control},
    {0x4C05, 0x4C06, liberatr_coin_w},
    {0x4C07, 0x4C07, MAP_RAM, &liberatr_planet_select},
    {0x4E00, 0x4E3F, earom_latch_w},
    {0x5000, 0x501F, POKEY_registers_1_w},
    {0x5800, 0x581F, POKEY_registers_0_w},
    {0x6000, 0xBFFF, MAP_ROM},
    {0xFFFA, 0xFFFF, MAP_ROM},
    {},
};

// The switch ports are read through the POKEYs, in chip order: chip 0 returns port 3, the coin
// settings, and chip 1 returns port 2, the game settings. In both memory maps chip 1 has the lower
// address window.
const POKEYConfig liberatr_pokey_interface = {
    2, 1789790, {50, 50}, {}, {read_input_port_3_r, read_input_port_2_r}, {}, {}, {}};

// The memory maps are the one difference between the two sets' machines; everything else is fixed
// here.
constexpr MachineDescription make_machine(const ReadRange* reads, const WriteRange* writes) {
    MachineDescription m;
    // Four IRQs a frame make 240 a second, about 5,208 cycles apart at 1.25 MHz.
    m.cpu[0] = CpuSlot{CPU_M6502, 1250000, reads, writes, nullptr, nullptr, interrupt_gen_irq, 4, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Shows 240 x 232 of the 256 x 256 bitmap; both ends of each range are included.
    m.visible_area = {8, 247, 13, 244};
    // One colour for each of the 32 colour RAM bytes. The program can rewrite them while it runs,
    // hence VIDEO_MODIFIES_PALETTE below.
    m.total_colors = 32;
    m.color_table_len = 0;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = liberatr_video_start;
    m.vh_stop = liberatr_video_stop;
    m.vh_update = liberatr_video_update;
    m.sound[0] = SoundSlot{SOUND_POKEY, &liberatr_pokey_interface};
    // Lets the EAROM contents be kept between runs.
    m.nvram_handler = earom_nvram_handler;
    return m;
}

MachineDescription machine_liberatr = make_machine(liberatr_readmem, liberatr_writemem);
MachineDescription machine_liberat2 = make_machine(liberat2_readmem, liberat2_writemem);

using namespace port_templates;

// Active low: the mask is also the resting value, so a pressed input reads 0.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, mask, type, name);
}
// Carries no bits of its own. It extends the entry just before it with sensitivity and key speed,
// so it must directly follow its trackball entry.
constexpr InputPortTemplate analog(uint32_t sensitivity, uint32_t speed) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}

// A switch's setting labelled by its value.
#define V(x) choice(x, #x)

}  // namespace

// Serves both sets. VBLANK in port 1 is active high, unlike the buttons beside it. Each trackball
// axis fills the low four bits of its own port, giving values from 0 to 15.
const InputPortTemplate input_ports_liberatr[] = {
    PORT_START, lo(0x01, IPT_COIN3), lo(0x02, IPT_COIN1), lo(0x04, IPT_COIN2), lo(0x08, IPT_TILT),
    lo(0x30, IPT_UNKNOWN),
    label(0x40, 0x40, "Cabinet"), choice(0x40, "Upright"), choice(0x00, "Cocktail"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START, lo(0x01, IPT_BUTTON2 | IPF_PLAYER2), lo(0x02, IPT_BUTTON1 | IPF_PLAYER2), lo(0x04, IPT_BUTTON2),
    lo(0x08, IPT_BUTTON1), lo(0x10, IPT_UNKNOWN), lo(0x20, IPT_START2), lo(0x40, IPT_START1),
    bit(0x80, 0x00, IPT_VBLANK),
    PORT_START, label(0x03, 0x00, "Lives"), V(0x00), V(0x01), V(0x02), V(0x03),
    label(0x0C, 0x04, "Bonus Life"), V(0x00), V(0x04), V(0x08), V(0x0C),
    label(0x30, 0x00, "Difficulty"), V(0x00), V(0x10), V(0x20), V(0x30),
    label(0x40, 0x00, "Unknown"), V(0x00), V(0x40),
    label(0x80, 0x00, "Unknown"), V(0x00), V(0x80),
    PORT_START, label(0x03, 0x02, "Coinage"), V(0x00), V(0x01), V(0x02), V(0x03),
    label(0x0C, 0x00, "Right Coin"), V(0x00), V(0x04), V(0x08), V(0x0C),
    label(0x10, 0x00, "Left Coin"), V(0x00), V(0x10),
    label(0xE0, 0x00, "Bonus Coins"), V(0x00), V(0x20), V(0x40), V(0x60), V(0x80), V(0xA0), V(0xC0), V(0xE0),
    PORT_START, bit(0x0F, 0x00, IPT_TRACKBALL_X), analog(30, 10),
    PORT_START, bit(0x0F, 0x00, IPT_TRACKBALL_Y), analog(30, 10),
    LIST_END};

#undef V

namespace {

// `n` must be a string literal, because it is joined to each file suffix at compile time. The
// macro opens a new region, so it has to come after all the program ROM rows, including the
// reload.
#define PLANET_ROMS(n)                                                                                         \
    ROM_REGION(0x4000, 0x89), ROM_LOAD(n ".89.0", 0x0000, 0x1000, 0), ROM_LOAD(n ".89.1", 0x1000, 0x1000, 0), \
        ROM_LOAD(n ".89.2", 0x2000, 0x1000, 0), ROM_LOAD(n ".89.3", 0x3000, 0x1000, 0)

// 4 KB program files over the ROM row, the last again at 0xF000 where the
// 6502 vectors are read.
const RomModule rom_liberatr[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("liberatr.81.0", 0x8000, 0x1000, 0),
    ROM_LOAD("liberatr.81.1", 0x9000, 0x1000, 0), ROM_LOAD("liberatr.81.2", 0xA000, 0x1000, 0),
    ROM_LOAD("liberatr.81.3", 0xB000, 0x1000, 0), ROM_LOAD("liberatr.81.4", 0xC000, 0x1000, 0),
    ROM_LOAD("liberatr.81.5", 0xD000, 0x1000, 0), ROM_LOAD("liberatr.81.6", 0xE000, 0x1000, 0),
    ROM_RELOAD(0xF000, 0x1000), PLANET_ROMS("liberatr"), ROM_LIST_END()};

// Six files fill 0x6000 to 0xBFFF. ROM_RELOAD repeats the file named just before it, so the
// vectors read at 0xFFFA are the bytes also found at 0xBFFA; a file added between the two would
// change them.
const RomModule rom_liberat2[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("liberat2.81.0", 0x6000, 0x1000, 0),
    ROM_LOAD("liberat2.81.1", 0x7000, 0x1000, 0), ROM_LOAD("liberat2.81.2", 0x8000, 0x1000, 0),
    ROM_LOAD("liberat2.81.3", 0x9000, 0x1000, 0), ROM_LOAD("liberat2.81.4", 0xA000, 0x1000, 0),
    ROM_LOAD("liberat2.81.5", 0xB000, 0x1000, 0), ROM_RELOAD(0xF000, 0x1000), PLANET_ROMS("liberat2"),
    ROM_LIST_END()};

#undef PLANET_ROMS

}  // namespace

// `extern` gives the const entry external linkage, so code outside this file can refer to it.
extern const GameEntry driver_liberatr = {"liberatr", &driver_root, "liberatr", "Liberator (set 1)", "1982",
                                          "Atari", &machine_liberatr, input_ports_liberatr, nullptr, rom_liberatr,
                                          GAME_NO_COCKTAIL_FLIP};
// A clone of set 1 with its own machine and ROM list but the same inputs. Maps and ROM list must
// stay paired, since program addresses differ between the sets. It is also flagged GAME_BROKEN.
extern const GameEntry driver_liberat2 = {"liberatr", &driver_liberatr, "liberat2", "Liberator (set 2)", "1982",
                                          "Atari", &machine_liberat2, input_ports_liberatr, nullptr, rom_liberat2,
                                          GAME_NO_COCKTAIL_FLIP | GAME_BROKEN};
