// Sky Diver board: an M6800 at 750 kHz, NMIs 8 times a frame while enabled,
// the picture of src/boardvideo/skydiver.cpp, no sound. Switches are read two
// at a time (in bits 6-7); the lamp and latch outputs take their value from
// the address, not the data.
//
// No layouts are known for the graphics files: characters 8 bytes of 8
// pixels, objects 16 rows of two bytes. No checksums are known; the loader
// checks names and lengths.
#include "drivers/skydiver.h"

#include "boardvideo/skydiver.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Describes the board to the emulator core and holds the small handlers between its program and
// the cabinet. The program turns NMIs on or off by the address it writes, which sets the flag
// below; skydiver_interrupt looks at that flag on each of its eight calls a frame. Switch reads go
// through pair, which picks two bits of an input port, and lamp writes go through lamp into
// skydiver_lamps. make_machine gathers the maps, layouts and video functions for the game entry.
int32_t skydiver_nmi_enabled = 0;
int32_t skydiver_width = 0;

// The low two offset bits choose which pair of port bits is moved up to bits 6-7; the other bits
// read as 0. With port value 0x09, offset 0 gives 0x01 << 6 = 0x40 and offset 1 gives 0x08 << 4 =
// 0x80.
uint32_t pair(int32_t port, uint32_t offset) {
    const uint32_t p = read_input_port(port) & 0xFF;
    switch (offset & 3) {
        case 0: return (p & 0x03) << 6;
        case 1: return (p & 0x0C) << 4;
        case 2: return (p & 0x30) << 2;
        // Offset 3: this pair is already in bits 6-7, so it needs no shift.
        default: return p & 0xC0;
    }
}
uint32_t skydiver_pairs0_r(uint32_t offset) { return pair(0, offset); }
uint32_t skydiver_pairs1_r(uint32_t offset) { return pair(1, offset); }
uint32_t skydiver_pairs2_r(uint32_t offset) { return pair(2, offset); }
// Mapped at two addresses only: offset 0 gives self test in bit 6 and vblank in bit 7, offset 1
// gives tilt in bit 6.
uint32_t skydiver_pairs3_r(uint32_t offset) { return pair(3, offset); }

// Bit 0 of the offset is the new state and the bits above it are the lamp's place in its group. A
// write to 0x2007 is offset 5 in group c: lamp 4 + 2 = 6 goes on; 0x2006 turns it off. The callers
// mask the offset, which keeps the index within 0-7.
void lamp(int32_t first, uint32_t offset) { skydiver_lamps[first + int32_t(offset >> 1)] = int32_t(offset & 1); }
void skydiver_lamps_a_w(uint32_t offset, uint32_t) { lamp(0, offset & 3); }
void skydiver_lamps_b_w(uint32_t offset, uint32_t) { lamp(2, offset & 3); }
void skydiver_lamps_c_w(uint32_t offset, uint32_t) { lamp(4, offset & 7); }
// 0x100C clears the flag and 0x100D sets it, whatever the data.
void skydiver_nmi_enable_w(uint32_t offset, uint32_t) { skydiver_nmi_enabled = int32_t(offset & 1); }
void skydiver_width_w(uint32_t offset, uint32_t data) {
    skydiver_width = int32_t(offset);
    logerror("width: %02x\n", unsigned(data & 0xFF));
}

const ReadRange skydiver_readmem[] = {
    {0x0000, 0x00FF, MAP_RAM},
    {0x0400, 0x077F, MAP_RAM},
    {0x1800, 0x1803, skydiver_pairs0_r},
    {0x1804, 0x1807, skydiver_pairs1_r},
    {0x1808, 0x180B, skydiver_pairs2_r},
    {0x1810, 0x1811, skydiver_pairs3_r},
    {0x2000, 0x2000, watchdog_kick_r},
    {0x2800, 0x3FFF, MAP_ROM},
    {0x7800, 0x7FFF, MAP_ROM},
    {0xF800, 0xFFFF, MAP_ROM},
    {},
};

// The sprite RAM row lies inside the range of the row after it and stands first because rows are
// taken in order. Its job is to hand over the pointer and size of those 16 bytes; both rows are
// plain RAM.
const WriteRange skydiver_writemem[] = {
    {0x0010, 0x001F, MAP_RAM, &spriteram, &spriteram_size},
    {0x0000, 0x00FF, MAP_RAM},
    {0x0400, 0x077F, generic_videoram_w, &videoram, &videoram_size},
    {0x0800, 0x0803, skydiver_lamps_a_w},
    {0x0808, 0x080B, skydiver_lamps_b_w},
    {0x100C, 0x100D, skydiver_nmi_enable_w},
    {0x100E, 0x100F, skydiver_width_w},
    {0x2002, 0x2009, skydiver_lamps_c_w},
    {0x2800, 0x3FFF, MAP_ROM},
    {},
};

constexpr GraphicsLayout make_layout(int32_t width, int32_t height, uint32_t total, int32_t row_bits, int32_t stretch) {
    GraphicsLayout l;
    l.width = width;
    l.height = height;
    l.total = total;
    l.planes = 1;
    // With a stretch of 2, neighbouring pixels share a source bit: pixels 0 and 1 both use bit 0,
    // and pixels 30 and 31 use bit 15. That makes 32 pixels out of a 16-bit row.
    for (int32_t x = 0; x < width; x++) l.xoffset[x] = uint32_t(x / stretch);
    for (int32_t y = 0; y < height; y++) l.yoffset[y] = uint32_t(y * row_bits);
    l.charincrement = uint32_t(height * row_bits);
    return l;
}
constexpr GraphicsLayout charlayout = make_layout(8, 8, 64, 8, 1);
constexpr GraphicsLayout objectlayout = make_layout(16, 16, 32, 16, 1);
// Same source bits, rows and count as objectlayout, so a given code names the same object at
// normal or double width.
constexpr GraphicsLayout widelayout = make_layout(32, 16, 32, 16, 2);

// The video code picks a set by its place here, so the order matters. Six colour codes of two
// colours each use the 12 entries of the colour table.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &charlayout, 0, 6},
    {MEMREGION_GFX2, 0, &objectlayout, 0, 6},
    {MEMREGION_GFX2, 0, &widelayout, 0, 6},
    {},
};

MachineDescription make_machine() {
    MachineDescription m;
    // Eight calls a frame at 60 frames a second ask skydiver_interrupt 480 times a second.
    m.cpu[0] = CpuSlot{CPU_M6800, 750000, skydiver_readmem, skydiver_writemem, nullptr, nullptr, skydiver_interrupt, 8,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 0, 231};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 3;
    m.color_table_len = 12;
    m.vh_init_palette = skydiver_build_palette;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = skydiver_video_refresh;
    return m;
}

// The last program file appears at 0x7800 and again at 0xF800, since the M6800 reads its interrupt
// and reset vectors from 0xFFF8-0xFFFF.
const RomModule rom_skydiver[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("skydiver.81.0", 0x2800, 0x0800, 0),
    ROM_LOAD("skydiver.81.1", 0x3000, 0x0800, 0),
    ROM_LOAD("skydiver.81.2", 0x3800, 0x0800, 0),
    ROM_LOAD("skydiver.81.3", 0x7800, 0x0800, 0),
    ROM_RELOAD(0xF800, 0x0800),
    ROM_REGION(0x0400, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("skydiver.89.0", 0x0000, 0x0400, 0),
    ROM_REGION(0x0800, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("skydiver.8a.0", 0x0000, 0x0800, 0),
    ROM_LIST_END(),
};

using namespace port_templates;

// The shift must be the position of the mask's lowest bit: PAIR(0x30, 4, ...) offers 0x00, 0x10,
// 0x20 and 0x30.
#define PAIR(mask, shift, name)                                                                                \
    label(mask, 0x00, name), choice(0x00, "0"), choice(1 << shift, "1"), choice(2 << shift, "2"),             \
        choice(3 << shift, "3")

}  // namespace

// The flag is tested on each call, so a change by the program counts from the next of the eight
// calls, not from the next frame.
int32_t skydiver_interrupt() { return skydiver_nmi_enabled ? interrupt_gen_nmi() : interrupt_gen_none(); }

// These variables outlive a machine run within one process, so a test that needs a known start has
// to call this. skydiver_width keeps its value.
void skydiver_reset_for_tests() {
    skydiver_nmi_enabled = 0;
    for (int32_t& l : skydiver_lamps) l = 0;
}

// Port 0: left and right of players 1 and 2 (bits 0-3), their two buttons
// (bits 4-7); port 1: the four test keys, start 1, coin 1, start 2, coin 2;
// port 2: the five options in the order named, the first two one bit each,
// the others a pair each; port 3: self test (bit 0), vblank (bit 1), tilt
// (bit 2). Active high.
const InputPortTemplate input_ports_skydiver[] = {
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_LEFT | IPF_PLAYER1), bit(0x02, 0x00, IPT_JOYSTICK_RIGHT | IPF_PLAYER1),
    bit(0x04, 0x00, IPT_JOYSTICK_LEFT | IPF_PLAYER2), bit(0x08, 0x00, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x10, 0x00, IPT_BUTTON1 | IPF_PLAYER1), bit(0x20, 0x00, IPT_BUTTON2 | IPF_PLAYER1),
    bit(0x40, 0x00, IPT_BUTTON1 | IPF_PLAYER2), bit(0x80, 0x00, IPT_BUTTON2 | IPF_PLAYER2),
    PORT_START, bit(0x01, 0x00, IPT_BUTTON3, "(D) OPT SW NEXT TEST"), bit(0x02, 0x00, IPT_BUTTON4, "(F) OPT SW"),
    bit(0x04, 0x00, IPT_BUTTON5, "(E) OPT SW"), bit(0x08, 0x00, IPT_BUTTON6, "(H) OPT SW DIAGNOSTICS"),
    bit(0x10, 0x00, IPT_START1), bit(0x20, 0x00, IPT_COIN1), bit(0x40, 0x00, IPT_START2), bit(0x80, 0x00, IPT_COIN2),
    PORT_START, label(0x01, 0x00, "Lives"), choice(0x00, "0"), choice(0x01, "1"), label(0x02, 0x00, "Coinage"),
    choice(0x00, "0"), choice(0x02, "1"), PAIR(0x0C, 2, "Difficulty"), PAIR(0x30, 4, "Extended Play"),
    PAIR(0xC0, 6, "Language"),
    PORT_START, bit(0x01, 0x00, IPT_SERVICE, "Self Test"), bit(0x02, 0x00, IPT_VBLANK), bit(0x04, 0x00, IPT_TILT),
    bit(0xF8, 0x00, IPT_UNUSED),
    LIST_END,
};
#undef PAIR

MachineDescription machine_skydiver = make_machine();

extern const GameEntry driver_skydiver = {"skydiver", &driver_root, "skydiver", "Sky Diver", "1978", "Atari",
                                          &machine_skydiver, input_ports_skydiver, nullptr, rom_skydiver,
                                          GAME_SILENT};
