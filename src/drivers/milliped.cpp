// Millipede and the Qwak prototype: 6502 boards of the Centipede line with
// two POKEYs, a playfield of 8x8 characters drawn straight into the screen
// bitmap, 16 motion objects and one colour register per pen. Millipede reads
// its trackball through a multiplexer shared with two switch ports and keeps
// its high scores in the EAROM; Qwak reads eight plain input ports.
//
// No checksums are known for these files; the loader checks names and lengths.
#include "drivers/milliped.h"

#include "boardlogic/earom.h"
#include "boardlogic/milliped.h"
#include "boardvideo/milliped.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/pokey.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Describes two related 6502 boards to the emulator core, each with its own address maps, graphics
// layouts, input list and ROM list. Both machine descriptions start from make_board, which fixes
// the frame rate, interrupts and screen, and then add their own timing, colours, drawing and
// sound. At run time the CPU's writes pass through the maps to the playfield, the motion objects,
// the colour registers and the two POKEYs, and the refresh function draws from what was stored.
// Ports are found by their position in the input lists, so list order and map rows must change
// together.
const ReadRange milliped_readmem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x0400, 0x040F, POKEY_registers_0_r},
    {0x0800, 0x080F, POKEY_registers_1_r},
    {0x1000, 0x13FF, MAP_RAM},
    {0x2000, 0x2000, milliped_mux0_r},
    {0x2001, 0x2001, milliped_mux1_r},
    {0x2010, 0x2010, read_input_port_2_r},
    {0x2011, 0x2011, read_input_port_3_r},
    {0x2030, 0x2030, earom_data_r},
    {0x4000, 0x7FFF, MAP_ROM},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// The playfield row spans 0x400 bytes: 960 cells, 32 by 30, then 64 bytes for 16 motion objects.
// It comes before the overlapping 0x13C0 row, so object writes also go through generic_videoram_w.
// The 32 addresses from 0x2480 match the 32 colours of the machine.
const WriteRange milliped_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x0400, 0x040F, POKEY_registers_0_w},
    {0x0800, 0x080F, POKEY_registers_1_w},
    {0x1000, 0x13FF, generic_videoram_w, &videoram, &videoram_size},
    {0x13C0, 0x13FF, MAP_RAM, &spriteram},  // only publishes the motion-object bytes
    {0x2480, 0x249F, milliped_color_register_w, &milliped_color_register_ram},
    {0x2500, 0x2502, coin_meter_w},
    {0x2503, 0x2504, milliped_led_out_w},
    {0x2505, 0x2505, milliped_mux_select_w},
    {0x2600, 0x2600, MAP_NOP},
    {0x2680, 0x2680, watchdog_kick_w},
    {0x2700, 0x2700, earom_control_w},
    {0x2780, 0x27BF, earom_latch_w},
    {0x4000, 0x73FF, MAP_ROM},
    {},
};

// Eight addresses from 0x3000 go with input ports 0 to 7, and the switch bank, port 8, has its own
// address at 0x4000. The 0xF000 row exposes the second copy of the last program file.
const ReadRange qwakprot_readmem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0x0200, 0x025F, MAP_RAM},
    {0x0300, 0x03FF, MAP_RAM},
    {0x0400, 0x07FF, MAP_RAM},
    {0x3000, 0x3007, qwakprot_input_r},
    {0x4000, 0x4000, read_input_port_8_r},
    {0x6000, 0x600F, POKEY_registers_0_r},
    {0x7000, 0x700F, POKEY_registers_1_r},
    {0x8000, 0xBFFF, MAP_ROM},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// Unlike Millipede's map, the playfield row stops at 0x07BF, so videoram_size is 0x3C0 and object
// writes go straight to RAM. The 16 colour registers publish the same pointer as Millipede's but
// have their own write handler.
const WriteRange qwakprot_writemem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0x0200, 0x025F, MAP_RAM},
    {0x0300, 0x03FF, MAP_RAM},
    {0x0400, 0x07BF, generic_videoram_w, &videoram, &videoram_size},
    {0x07C0, 0x07FF, MAP_RAM, &spriteram},
    {0x1C00, 0x1C0F, qwakprot_color_register_w, &milliped_color_register_ram},
    {0x2003, 0x2004, qwakprot_led_out_w},
    {0x6000, 0x600F, POKEY_registers_0_w},
    {0x7000, 0x700F, POKEY_registers_1_w},
    {0x8000, 0xBFFF, MAP_ROM},
    {},
};

// Serves characters and motion objects from the same bytes. 256 characters of 8 bytes and 128
// objects of 16 bytes both come to 2048, so object 5 occupies bytes 80-95, the same as characters
// 10 and 11.
constexpr GraphicsLayout layout_2bpp(int height, uint32_t total) {
    GraphicsLayout l;
    l.width = 8;
    l.height = static_cast<uint16_t>(height);
    l.total = total;
    l.planes = 2;
    l.planeoffset[0] = 0;
    // 16384 bits is 0x800 bytes, the start of the second graphics file.
    l.planeoffset[1] = 16384;
    for (int i = 0; i < 8; i++) l.xoffset[i] = static_cast<uint32_t>(i);
    for (int i = 0; i < height; i++) l.yoffset[i] = 8u * static_cast<uint32_t>(i);
    l.charincrement = 8u * static_cast<uint32_t>(height);
    return l;
}

// Qwak: one 4 KB file per plane; the two character sets take every other
// 8-byte block, the objects the whole 16 rows.
constexpr GraphicsLayout layout_4bpp(int height) {
    GraphicsLayout l;
    l.width = 8;
    l.height = static_cast<uint16_t>(height);
    l.total = 128;
    l.planes = 4;
    // The planes run backwards through the files: these offsets are bytes 0x3000, 0x2000, 0x1000
    // and 0, so the first plane comes from the fourth file.
    l.planeoffset[0] = 98304;
    l.planeoffset[1] = 65536;
    l.planeoffset[2] = 32768;
    l.planeoffset[3] = 0;
    for (int i = 0; i < 8; i++) l.xoffset[i] = static_cast<uint32_t>(i);
    for (int i = 0; i < height; i++) l.yoffset[i] = 8u * static_cast<uint32_t>(i);
    // Stays at 16 bytes for either height. An 8-row character therefore uses 8 bytes and skips 8,
    // which the other character set uses.
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout milliped_char_layout = layout_2bpp(8, 256);
constexpr GraphicsLayout milliped_object_layout = layout_2bpp(16, 128);
constexpr GraphicsLayout qwakprot_char_layout = layout_4bpp(8);
constexpr GraphicsLayout qwakprot_object_layout = layout_4bpp(16);

// Characters take 4 colours of 4 pens, entries 0-15, so the motion objects start at 16.
const GraphicsDecodeEntry milliped_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &milliped_char_layout, 0, 4},
    {MEMREGION_GFX1, 0, &milliped_object_layout, 16, 1},
    {},
};

// Within each 4 KB plane the objects fill 0x000-0x7FF and the characters 0x800-0xFFF. The starts
// 0x800 and 0x808 pick alternate 8-byte blocks: character 1 is at 0x810 in the first set and 0x818
// in the second.
const GraphicsDecodeEntry qwakprot_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0x800, &qwakprot_char_layout, 0, 1},
    {MEMREGION_GFX1, 0x808, &qwakprot_char_layout, 0, 1},
    {MEMREGION_GFX1, 0, &qwakprot_object_layout, 0, 1},
    {},
};

// Ports 4 and 5, the two banks of eight switches, are handed to the first and second chip and so
// have no row in the memory map.
const POKEYConfig milliped_pokey_interface = {
    2, 1500000, {50, 50}, {}, {read_input_port_4_r, read_input_port_5_r}, {}, {}, {}};
// Needs no port callbacks, because this board's switches are read at 0x4000. The chips run at
// 1500000 Hz although the CPU is set to 1512000.
const POKEYConfig qwakprot_pokey_interface = {2, 1500000, {50, 50}, {}, {}, {}, {}, {}};

// Holds what the boards share. The caller still has to set the blanking time, slices, decode
// table, colour counts, update function and sound, as both callers below do.
constexpr MachineDescription make_board(int32_t clock, const ReadRange* reads, const WriteRange* writes) {
    MachineDescription m;
    // Four IRQs a frame make 240 a second; at 1500000 Hz that is one every 6250 cycles.
    m.cpu[0] = CpuSlot{CPU_M6502, clock, reads, writes, nullptr, nullptr, interrupt_gen_irq, 4, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 0, 239};
    // The palette flag is needed because the game rewrites its colour registers while it runs.
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    return m;
}

constexpr MachineDescription make_milliped() {
    MachineDescription m = make_board(1500000, milliped_readmem, milliped_writemem);
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 10;
    m.gfxdecodeinfo = milliped_gfxdecodeinfo;
    m.total_colors = 32;
    m.color_table_len = 32;
    m.vh_update = milliped_video_refresh;
    m.sound[0] = SoundSlot{SOUND_POKEY, &milliped_pokey_interface};
    // Saves the EAROM contents between runs. The Qwak machine sets no such handler.
    m.nvram_handler = earom_nvram_handler;
    return m;
}

// Has 16 colours in place of 32, one for each address from 0x1C00 to 0x1C0F.
constexpr MachineDescription make_qwakprot() {
    MachineDescription m = make_board(1512000, qwakprot_readmem, qwakprot_writemem);
    m.vblank_duration = 1460;
    m.cpu_slices_per_frame = 1;
    m.gfxdecodeinfo = qwakprot_gfxdecodeinfo;
    m.total_colors = 16;
    m.color_table_len = 16;
    m.vh_update = qwakprot_video_refresh;
    m.sound[0] = SoundSlot{SOUND_POKEY, &qwakprot_pokey_interface};
    return m;
}

using namespace port_templates;

constexpr InputPortTemplate lo(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, mask, type, name);
}
// The limits take the places that hold the mask and the idle value in an ordinary entry. It has to
// come right after the analog entry it describes.
constexpr InputPortTemplate analog(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t step) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

// A switch's setting labelled by its value; one option switch, off by default.
#define V(x) choice(x, #x)
// The mask doubles as the "On" value, so m should be a single bit. Off is both the default and the
// zero setting.
#define SWITCH(m, name) label(m, 0x00, name), choice(0x00, "Off"), choice(m, "On")
#define EIGHT_SWITCHES                                                                                          \
    SWITCH(0x01, "Switch 1"), SWITCH(0x02, "Switch 2"), SWITCH(0x04, "Switch 3"), SWITCH(0x08, "Switch 4"),     \
        SWITCH(0x10, "Switch 5"), SWITCH(0x20, "Switch 6"), SWITCH(0x40, "Switch 7"), SWITCH(0x80, "Switch 8")
// Fills only bits 0 to 3; the port that uses it must describe bits 4 to 7 itself.
#define JOYSTICK(p)                                                                                             \
    lo(0x01, IPT_JOYSTICK_UP | (p)), lo(0x02, IPT_JOYSTICK_DOWN | (p)), lo(0x04, IPT_JOYSTICK_LEFT | (p)),      \
        lo(0x08, IPT_JOYSTICK_RIGHT | (p))

}  // namespace

// Ports 2 and 3 are read directly, 4 and 5 through the POKEYs, and 6 and 7 are the trackball axes.
// At rest, with blanking off, port 0 reads 0x30: fire and start are active low, and the language
// and bonus switches default to 0.
const InputPortTemplate input_ports_milliped[] = {
    PORT_START, label(0x03, 0x00, "Language"), V(0x00), V(0x01), V(0x02), V(0x03),
    label(0x0C, 0x00, "Bonus"), V(0x00), V(0x04), V(0x08), V(0x0C),
    lo(0x10, IPT_BUTTON1), lo(0x20, IPT_START1), bit(0x40, 0x00, IPT_VBLANK), bit(0x80, 0x00, IPT_UNUSED),
    PORT_START, SWITCH(0x01, "Switch 1"), SWITCH(0x02, "Switch 2"), SWITCH(0x04, "Switch 3"),
    SWITCH(0x08, "Switch 4"), lo(0x10, IPT_BUTTON1 | IPF_PLAYER2), lo(0x20, IPT_START2), bit(0xC0, 0x00, IPT_UNUSED),
    PORT_START, JOYSTICK(IPF_PLAYER1), lo(0x10, IPT_TILT), lo(0x20, IPT_COIN1), lo(0x40, IPT_COIN2),
    lo(0x80, IPT_COIN3),
    PORT_START, JOYSTICK(IPF_PLAYER2), bit(0x70, 0x00, IPT_UNUSED),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START, EIGHT_SWITCHES,
    PORT_START, EIGHT_SWITCHES,
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_X), analog(0, 0, 50, 10),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_Y), analog(0, 0, 50, 10),
    LIST_END};

// Qwak: one control in bit 6 and one in bit 7 of ports 0-7, in this order.
const InputPortTemplate input_ports_qwakprot[] = {
    PORT_START, bit(0x3F, 0x00, IPT_UNUSED), lo(0x40, IPT_JOYSTICK_UP), lo(0x80, IPT_JOYSTICK_DOWN),
    PORT_START, bit(0x3F, 0x00, IPT_UNUSED), lo(0x40, IPT_JOYSTICK_LEFT), lo(0x80, IPT_JOYSTICK_RIGHT),
    PORT_START, bit(0x3F, 0x00, IPT_UNUSED), lo(0x40, IPT_START1), lo(0x80, IPT_START2),
    PORT_START, bit(0x3F, 0x00, IPT_UNUSED), lo(0x40, IPT_BUTTON1), lo(0x80, IPT_COIN1),
    PORT_START, bit(0x3F, 0x00, IPT_UNUSED), lo(0x40, IPT_COIN2), lo(0x80, IPT_COIN3),
    PORT_START, bit(0x3F, 0x00, IPT_UNUSED), bit(0x40, 0x00, IPT_VBLANK), bit(0x80, 0x00, IPT_VBLANK),
    PORT_START, bit(0xFF, 0x00, IPT_UNUSED),
    PORT_START, bit(0xFF, 0x00, IPT_UNUSED),
    PORT_START, EIGHT_SWITCHES,
    LIST_END};

#undef V
#undef SWITCH
#undef EIGHT_SWITCHES
#undef JOYSTICK

// Each object points at the constant tables above, which live as long as the program does.
MachineDescription machine_milliped = make_milliped();
MachineDescription machine_qwakprot = make_qwakprot();

namespace {

// Four 4 KB program files, the last again at 0xF000 for the vectors.
const RomModule rom_milliped[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("milliped.81.0", 0x4000, 0x1000, 0),
    ROM_LOAD("milliped.81.1", 0x5000, 0x1000, 0),
    ROM_LOAD("milliped.81.2", 0x6000, 0x1000, 0),
    ROM_LOAD("milliped.81.3", 0x7000, 0x1000, 0),
    ROM_RELOAD(0xF000, 0x1000),
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("milliped.89.0", 0x0000, 0x0800, 0),
    ROM_LOAD("milliped.89.1", 0x0800, 0x0800, 0),
    ROM_LIST_END(),
};

// The reload repeats the fourth file at 0xF000, so the 6502 vectors at 0xFFFA-0xFFFF come from its
// last six bytes. Each graphics file is one plane, which ties their load addresses to the offsets
// in layout_4bpp.
const RomModule rom_qwakprot[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("qwakprot.81.0", 0x8000, 0x1000, 0),
    ROM_LOAD("qwakprot.81.1", 0x9000, 0x1000, 0),
    ROM_LOAD("qwakprot.81.2", 0xA000, 0x1000, 0),
    ROM_LOAD("qwakprot.81.3", 0xB000, 0x1000, 0),
    ROM_RELOAD(0xF000, 0x1000),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("qwakprot.89.0", 0x0000, 0x1000, 0),
    ROM_LOAD("qwakprot.89.1", 0x1000, 0x1000, 0),
    ROM_LOAD("qwakprot.89.2", 0x2000, 0x1000, 0),
    ROM_LOAD("qwakprot.89.3", 0x3000, 0x1000, 0),
    ROM_LIST_END(),
};

// Swapping the axes and flipping one of them makes a quarter turn, so the 256 by 240 picture is
// shown 240 wide and 256 high.
constexpr uint32_t TURNED_LEFT = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y;

}  // namespace

extern const GameEntry driver_milliped = {"milliped", &driver_root, "milliped", "Millipede", "1982", "Atari",
                                          &machine_milliped, input_ports_milliped, nullptr, rom_milliped, TURNED_LEFT};
// Names driver_root as its parent, so it stands as a game of its own and not as a clone of
// Millipede. The cocktail flag shares one word with the orientation bits, hence the OR.
extern const GameEntry driver_qwakprot = {"qwakprot", &driver_root, "qwakprot", "Qwak (prototype)", "1982", "Atari",
                                          &machine_qwakprot, input_ports_qwakprot, nullptr, rom_qwakprot,
                                          TURNED_LEFT | GAME_NO_COCKTAIL_FLIP};
