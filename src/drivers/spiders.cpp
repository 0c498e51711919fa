// The Spiders board: a 6809 at 2.8 MHz, a 6845, three 6821 PIAs and a
// 3-bit bitmap in RAM; the sound board is not emulated. The game entries,
// machine, map, ROM lists and input ports.
#include "drivers/spiders.h"

#include "boardlogic/6821pia.h"
#include "boardvideo/mc6845.h"
#include "boardvideo/spiders.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"

namespace {

// Sets up a one-CPU board whose devices all sit in memory between 0xC000 and 0xC0FF, so the CPU
// slot has no port lists. The 6809 works in 48 KB of RAM and reaches the 6845 and the three PIAs
// through register handlers, while spiders_timed_irq interrupts it by time and not by frame. Two
// game entries share the machine, the input list and the flags, and differ in two program ROMs.
const ReadRange readmem[] = {
    {0x0000, 0xBFFF, MAP_RAM},
    {0xC001, 0xC001, MC6845_register_value_r},
    {0xC044, 0xC047, PIA6821_chip0_r},
    {0xC048, 0xC04B, PIA6821_chip1_r},
    {0xC050, 0xC053, PIA6821_chip2_r},
    {0xC060, 0xC060, read_input_port_2_r},
    {0xC080, 0xC080, read_input_port_3_r},
    {0xC0A0, 0xC0A0, read_input_port_4_r},
    {0xC100, 0xFFFF, MAP_ROM},
    {},
};
// The 6845 takes a register index at 0xC000 and then that register's value at 0xC001, so the index
// has to be written first. Each PIA takes four addresses, one for each register it shows the CPU.
// The three switch ports are read-only and have no entries here.
const WriteRange writemem[] = {
    {0x0000, 0xBFFF, MAP_RAM},
    {0xC000, 0xC000, MC6845_register_index_w},
    {0xC001, 0xC001, MC6845_register_value_w},
    {0xC044, 0xC047, PIA6821_chip0_w},
    {0xC048, 0xC04B, PIA6821_chip1_w},
    {0xC050, 0xC053, PIA6821_chip2_w},
    {0xC100, 0xFFFF, MAP_ROM},
    {},
};

constexpr MachineDescription make_spiders() {
    MachineDescription m;
    // The vblank slot is empty. The timed interrupt runs 25 times a second, which is every 112,000
    // cycles at 2.8 MHz.
    m.cpu[0] = CpuSlot{CPU_M6809, 2800000, readmem, writemem, nullptr, nullptr, nullptr, 0, spiders_timed_irq, 25,
                       nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 10;
    m.init_machine = spiders_machine_init;
    m.screen_width = 256;
    m.screen_height = 224;
    m.visible_area = {0, 255, 0, 223};
    // Three bits for each pixel give eight colours. The picture is a bitmap, so the machine has no
    // graphics decode list and needs no colour table.
    m.total_colors = 8;
    m.color_table_len = 0;
    m.vh_init_palette = spiders_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = spiders_vh_start;
    m.vh_stop = spiders_vh_stop;
    m.vh_update = spiders_video_update;
    return m;
}

}  // namespace

MachineDescription machine_spiders = make_spiders();

using namespace port_templates;

// The map reads ports 2, 3 and 4 at 0xC060, 0xC080 and 0xC0A0, so new groups must not shift their
// positions. Controls in the first two groups are active high. A keys entry applies to the entry
// just before it, which is how the named but unused PS inputs get a key. The adjust switches are
// plain numbers moved into place: vertical 5 is 5 * 4 = 0x14 and horizontal 3 is 3 * 32 = 0x60, so
// with an upright cabinet port 4 reads 0x76.
const InputPortTemplate input_ports_spiders[] = {
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1),
    bit(0x02, 0x00, IPT_UNUSED, "PS2 (Operator coin)"), keys(KEYCODE_4),
    bit(0x04, 0x00, IPT_UNUSED, "PS3 (Coin Counter)"), keys(KEYCODE_F1),
    bit(0x08, 0x00, IPT_BUTTON1), bit(0x10, 0x00, IPT_UNUSED), bit(0x20, 0x00, IPT_START1),
    bit(0x40, 0x00, IPT_START2), bit(0x80, 0x00, IPT_UNUSED),
    PORT_START,
    bit(0x03, 0x00, IPT_UNUSED), bit(0x04, 0x00, IPT_JOYSTICK_LEFT),
    bit(0x08, 0x00, IPT_JOYSTICK_RIGHT), bit(0xF0, 0x00, IPT_UNUSED),
    PORT_START,
    label(0x07, 0x07, "Coinage"), choice(0x01, "2 Coins/1 Credit"), choice(0x07, "1 Coin/1 Credit"),
    choice(0x06, "4 Coins/5 Credits"), choice(0x04, "1 Coin/2 Credits"), choice(0x02, "1 Coin/3 Credits"),
    choice(0x00, "Free Play"),
    bit(0xF8, 0xF8, IPT_UNUSED),
    PORT_START,
    label(0x03, 0x03, "Play mode"), choice(0x00, "A A'"), choice(0x01, "A B'"), choice(0x02, "B A'"),
    choice(0x03, "B B'"),
    label(0x0C, 0x0C, "Spiders to complete belt"), choice(0x00, "14"), choice(0x04, "20"), choice(0x08, "26"),
    choice(0x0C, "16"),
    label(0x10, 0x10, "Spare Guns"), choice(0x00, "4"), choice(0x10, "3"),
    label(0x60, 0x60, "Score for bonus gun"), choice(0x00, "NONE"), choice(0x20, "20K"), choice(0x40, "25K"),
    choice(0x60, "15K"),
    label(0x80, 0x00, "Giant Spiders"), choice(0x00, "First screen"), choice(0x80, "Every screen"),
    PORT_START,
    label(0x01, 0x00, "Flip Screen"), choice(0x00, "Off"), choice(0x01, "On"),
    label(0x02, 0x02, "Cabinet"), choice(0x02, "Upright"), choice(0x00, "Cocktail"),
    label(0x1C, 0x00, "Vertical Adjust"), choice(0x00, "0"), choice(0x04, "1"), choice(0x08, "2"), choice(0x0C, "3"),
    choice(0x10, "4"), choice(0x14, "5"), choice(0x18, "6"), choice(0x1C, "7"),
    label(0xE0, 0x00, "Horizontal Adjust"), choice(0x00, "0"), choice(0x20, "1"), choice(0x40, "2"),
    choice(0x60, "3"), choice(0x80, "4"), choice(0xA0, "5"), choice(0xC0, "6"), choice(0xE0, "7"),
    PORT_START,
    bit(0xFF, 0xFF, IPT_VBLANK),
    PORT_START,
    bit(0xFF, 0xFF, IPT_UNUSED, "PS1 (Crosshatch)"), keys(KEYCODE_F2),
    LIST_END,
};

namespace {

// Ends with ROM_LIST_END, so it must come last in a list. The sound program is loaded although the
// machine has no second CPU to run it. The graphics region is not marked for disposal, so its
// seven ROMs, 0x0000-0x6FFF, stay in memory while the game runs.
#define SPIDERS_GFX                                                                                            \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("sp-ic3", 0xF800, 0x0800, 0x944d761e),                       \
        ROM_REGION(0x10000, MEMREGION_GFX1), ROM_LOAD("sp-ic33", 0x0000, 0x1000, 0xb6731baa),                  \
        ROM_LOAD("sp-ic25", 0x1000, 0x1000, 0xbaec64e7), ROM_LOAD("sp-ic24", 0x2000, 0x1000, 0xa40a5517),       \
        ROM_LOAD("sp-ic23", 0x3000, 0x1000, 0x3ca08053), ROM_LOAD("sp-ic22", 0x4000, 0x1000, 0x07ea073c),       \
        ROM_LOAD("sp-ic21", 0x5000, 0x1000, 0x41b344b4), ROM_LOAD("sp-ic20", 0x6000, 0x1000, 0x4d37da5a),       \
        ROM_LIST_END()

// The map reads ROM from 0xC100 on, so the first 0x100 bytes of sp-ic74 are hidden behind the
// device registers. The last ROM has to end at 0xFFFF, because the 6809 fetches its reset and
// interrupt vectors from the top of memory.
const RomModule rom_spiders[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("sp-ic74", 0xC000, 0x1000, 0x6a2578f6),
    ROM_LOAD("sp-ic73", 0xD000, 0x1000, 0xd69b2f21),
    ROM_LOAD("sp-ic72", 0xE000, 0x1000, 0x464125da),
    ROM_LOAD("sp-ic71", 0xF000, 0x1000, 0xa9539b18),
    SPIDERS_GFX,
};
// Shares the ROMs at 0xC000 and 0xE000 with the first set, and replaces those at 0xD000 and
// 0xF000.
const RomModule rom_spiders2[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("sp-ic74", 0xC000, 0x1000, 0x6a2578f6),
    ROM_LOAD("sp2.bin", 0xD000, 0x1000, 0xcf71d12b),
    ROM_LOAD("sp-ic72", 0xE000, 0x1000, 0x464125da),
    ROM_LOAD("sp4.bin", 0xF000, 0x1000, 0xf3d126bb),
    SPIDERS_GFX,
};
#undef SPIDERS_GFX

// Swapping the axes turns the 256 by 224 bitmap into an upright picture 224 wide and 256 high. The
// silent flag goes with a machine that fills no sound slot.
constexpr uint32_t SPIDERS_FLAGS = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y | GAME_SILENT | GAME_NO_COCKTAIL_FLIP;

}  // namespace

extern const GameEntry driver_spiders = {"spiders", &driver_root, "spiders", "Spiders (set 1)", "1981",
                                         "Sigma Ent. Inc.", &machine_spiders, input_ports_spiders, nullptr,
                                         rom_spiders, SPIDERS_FLAGS};
// Names driver_spiders as its parent, which marks it as a variant of that set.
extern const GameEntry driver_spiders2 = {"spiders", &driver_spiders, "spiders2", "Spiders (set 2)", "1981",
                                          "Sigma Ent. Inc.", &machine_spiders, input_ports_spiders, nullptr,
                                          rom_spiders2, SPIDERS_FLAGS};
