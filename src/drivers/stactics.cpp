// The Space Tactics board: an 8080 at 1.93 MHz, four character planes with
// RAM-defined characters, no sound. The game entry, machine, map, graphics
// layouts, ROM list and input ports.
#include "drivers/stactics.h"

#include "boardvideo/stactics.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Lays out a board whose characters live in RAM: the program writes four pairs of a cell map and
// character data at 0xB000, 0xD000, 0xE000 and 0xF000, and those writes pass through one pair of
// handlers per plane. Control inputs come back through memory-mapped reads, two of them by way of
// the board's own functions. The tables feed make_stactics, which adds the frame interrupt and the
// video callbacks, and the game entry at the end points to the result. This first layout describes
// an 8 x 8 character of one plane, one byte a row, so 256 of them fill the 0x800 bytes of a
// plane's character data.
constexpr GraphicsLayout make_chars() {
    GraphicsLayout l;
    l.width = l.height = 8;
    l.total = 256;
    l.planes = 1;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}
// One bit plane, nine rows of one byte each, shown 16 pixels wide. An element therefore takes 9 x
// 8 = 72 bits, and elements follow each other without padding.
constexpr GraphicsLayout make_beam() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 9;
    l.total = 256;
    l.planes = 1;
    // Integer division doubles each source bit sideways: pixels 6 and 7 both read bit 3, and pixel
    // 15 reads bit 7, the last of the row's byte.
    for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = i / 2;
    for (uint32_t i = 0; i < 9; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 72;
    return l;
}
constexpr GraphicsLayout charlayout = make_chars();
constexpr GraphicsLayout beamlayout = make_beam();

// The place of a set in this array is its number. The first four have the same shape and differ in
// their colour base, which steps by 32; the fifth is the beam shape. The characters' pixels depend
// on what the program writes to character RAM at run time.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {0, 0, &charlayout, 0, 256},  {0, 0, &charlayout, 32, 256}, {0, 0, &charlayout, 64, 256},
    {0, 0, &charlayout, 96, 256}, {0, 0, &beamlayout, 0, 256},  {0, 0, &charlayout, 0, 256},
    {},
};

// Takes the writes to 0xC000 to 0xCFFF and drops them, so that the range counts as mapped although
// nothing is stored.
void nop_w(uint32_t, uint32_t) {}

// The input rows span 0x1000 bytes each because the low address bits play no part: 0x5000 and
// 0x5FFF both read port 0. Ports 2 and 3 go through the board's own functions, not the stock
// readers. Scroll RAM shares 0x8000 with port 3, so the program can write it but reads the port
// there.
const ReadRange readmem[] = {
    {0x0000, 0x2FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},
    {0x5000, 0x5FFF, read_input_port_0_r},
    {0x6000, 0x6FFF, read_input_port_1_r},
    {0x7000, 0x7FFF, stactics_port_2_r},
    {0x8000, 0x8FFF, stactics_port_3_r},
    {0x9000, 0x9FFF, stactics_vert_pos_r},
    {0xA000, 0xAFFF, stactics_horiz_pos_r},
    {0xB000, 0xB3FF, MAP_RAM},
    {0xB800, 0xBFFF, MAP_RAM},
    {0xD000, 0xD3FF, MAP_RAM},
    {0xD600, 0xD7FF, MAP_RAM},
    {0xD800, 0xDFFF, MAP_RAM},
    {0xE000, 0xE3FF, MAP_RAM},
    {0xE600, 0xE7FF, MAP_RAM},
    {0xE800, 0xEFFF, MAP_RAM},
    {0xF000, 0xF3FF, MAP_RAM},
    {0xF600, 0xF7FF, MAP_RAM},
    {0xF800, 0xFFFF, MAP_RAM},
    {},
};
// Each plane has 0x400 bytes of cell map and 0x800 bytes of character data. Only the first plane's
// row fills videoram_size; the other three maps have the same length, so one size fits them as
// long as these ranges stay equal.
const WriteRange writemem[] = {
    {0x4000, 0x47FF, MAP_RAM},
    {0x6000, 0x6001, stactics_coin_lockout_w},
    {0x6006, 0x6007, stactics_palette_w},
    {0x6016, 0x6016, MAP_RAM, &stactics_move_enable},
    {0x6030, 0x603F, stactics_speed_latch_w},
    {0x6040, 0x604F, stactics_shot_trigger_w},
    {0x6050, 0x605F, stactics_shot_flag_clear_w},
    {0x6060, 0x606F, MAP_RAM, &stactics_display_buffer},
    {0x8000, 0x8FFF, stactics_scroll_ram_w, &stactics_scroll_ram},
    {0xB000, 0xB3FF, stactics_videoram_b_w, &stactics_videoram_b, &videoram_size},
    {0xB400, 0xB7FF, MAP_RAM},
    {0xB800, 0xBFFF, stactics_chardata_b_w, &stactics_chardata_b},
    {0xC000, 0xCFFF, nop_w},
    {0xD000, 0xD3FF, stactics_videoram_d_w, &stactics_videoram_d},
    {0xD400, 0xD7FF, MAP_RAM},
    {0xD800, 0xDFFF, stactics_chardata_d_w, &stactics_chardata_d},
    {0xE000, 0xE3FF, stactics_videoram_e_w, &stactics_videoram_e},
    {0xE400, 0xE7FF, MAP_RAM},
    {0xE800, 0xEFFF, stactics_chardata_e_w, &stactics_chardata_e},
    {0xF000, 0xF3FF, stactics_videoram_f_w, &stactics_videoram_f},
    {0xF400, 0xF7FF, MAP_RAM},
    {0xF800, 0xFFFF, stactics_chardata_f_w, &stactics_chardata_f},
    {},
};

constexpr MachineDescription make_stactics() {
    MachineDescription m;
    // The two null maps are the I/O port maps: this 8080 reaches its hardware through memory
    // addresses alone. The interrupt function is the board's own and runs once a frame.
    m.cpu[0] = CpuSlot{CPU_8080, 1933560, readmem, writemem, nullptr, nullptr, stactics_interrupt, 1, nullptr, 0,
                       nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 0, 255};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 16;
    m.color_table_len = 512;
    m.vh_init_palette = stactics_palette_init;
    m.vh_start = stactics_vh_start;
    m.vh_stop = stactics_vh_stop;
    m.vh_update = stactics_video_update;
    return m;
}

}  // namespace

MachineDescription machine_stactics = make_stactics();

using namespace port_templates;

// The switch codes are three-bit numbers moved up by shift, whereas mask and def must be passed
// already shifted. For Coin A, with a shift of 3, 6 << 3 = 0x30 selects 1 Coin/2 Credits, and the
// default 0x38 is 7 << 3, 1 Coin/1 Credit.
#define STACTICS_COINS(name, mask, shift, def)                                                                \
    label(mask, def, name), choice(1 << shift, "4 Coins/1 Credit"), choice(5 << shift, "2 Coins/1 Credit"),   \
        choice(7 << shift, "1 Coin/1 Credit"), choice(6 << shift, "1 Coin/2 Credits"),                       \
        choice(4 << shift, "1 Coin/3 Credits"), choice(2 << shift, "1 Coin/4 Credits"),                      \
        choice(0 << shift, "1 Coin/5 Credits"), choice(3 << shift, "1 Coin/6 Credits")

// Five ports, numbered by order; the handlers in the read map depend on it. Port 4, with the up
// and down directions, has no stock reader in the map, so a port added before it would shift a
// number without any change showing there. Inputs idle at 1.
const InputPortTemplate input_ports_stactics[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON7), bit(0x02, 0x02, IPT_BUTTON6), bit(0x04, 0x04, IPT_BUTTON5),
    bit(0x08, 0x08, IPT_BUTTON4), bit(0x10, 0x10, IPT_BUTTON3), bit(0x20, 0x20, IPT_START1),
    bit(0x40, 0x40, IPT_BUTTON2), bit(0x80, 0x80, IPT_UNUSED),
    PORT_START,
    STACTICS_COINS("Coin B", 0x07, 0, 0x07),
    STACTICS_COINS("Coin A", 0x38, 3, 0x38),
    label(0x40, 0x00, "High Score Initial Entry"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x00, "Demo Sounds"), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    bit(0x0F, 0x0F, IPT_UNUSED), bit(0x10, 0x10, IPT_COIN1), bit(0x20, 0x20, IPT_COIN2),
    label(0x40, 0x40, "Free Play"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON1), bit(0x02, 0x02, IPT_UNUSED),
    label(0x04, 0x04, "Number of Barriers"), choice(0x04, "4"), choice(0x00, "6"),
    label(0x08, 0x08, "Bonus Barriers"), choice(0x08, "1"), choice(0x00, "2"),
    label(0x10, 0x00, "Extended Play"), choice(0x10, "Off"), choice(0x00, "On"),
    bit(0x20, 0x20, IPT_JOYSTICK_LEFT), bit(0x40, 0x40, IPT_JOYSTICK_RIGHT), bit(0x80, 0x80, IPT_UNUSED),
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_UP), bit(0x02, 0x02, IPT_JOYSTICK_DOWN), bit(0xFC, 0xFC, IPT_UNUSED),
    LIST_END,
};

#undef STACTICS_COINS

namespace {
// Six files of 0x800 bytes fill 0x0000 to 0x2FFF, the ROM range of the read map. The graphics
// region is exactly 0x800 + 0x800 + 3 x 0x20 = 0x1060 bytes. It is marked for disposal, while the
// PROMS region is not.
const RomModule rom_stactics[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("epr-218x", 0x0000, 0x0800, 0xb1186ad2),
    ROM_LOAD("epr-219x", 0x0800, 0x0800, 0x3b86036d),
    ROM_LOAD("epr-220x", 0x1000, 0x0800, 0xc58702da),
    ROM_LOAD("epr-221x", 0x1800, 0x0800, 0xe327639e),
    ROM_LOAD("epr-222y", 0x2000, 0x0800, 0x24dd2bcc),
    ROM_LOAD("epr-223x", 0x2800, 0x0800, 0x7fef0940),
    ROM_REGION(0x1060, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("epr-217", 0x0000, 0x0800, 0x38259f5f),
    ROM_LOAD("pr55", 0x0800, 0x0800, 0xf162673b),
    ROM_LOAD("pr65", 0x1000, 0x0020, 0xa1506b9d),
    ROM_LOAD("pr66", 0x1020, 0x0020, 0x78dcf300),
    ROM_LOAD("pr67", 0x1040, 0x0020, 0xb27874e7),
    ROM_REGION(0x0800, MEMREGION_PROMS),
    ROM_LOAD("pr54", 0x0000, 0x0800, 0x9640bd6e),
    ROM_LIST_END(),
};
}  // namespace

// GAME_SILENT agrees with make_stactics, which fills no sound slot.
extern const GameEntry driver_stactics = {"stactics", &driver_root, "stactics", "Space Tactics", "1981", "Sega",
                                          &machine_stactics, input_ports_stactics, nullptr, rom_stactics, GAME_SILENT};
