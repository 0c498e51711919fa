// Speed Ball: a Z80 main CPU and a Z80 sound CPU sharing 1 KB of RAM, a
// YM3812 on the sound CPU's ports, and a palette RAM of 768 colours.
#include "drivers/speedbal.h"

#include "boardvideo/speedbal.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym3812.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Describes a two-CPU board as constant tables that make_machine gathers into one
// MachineDescription. The main Z80 draws by writing background, foreground, palette and sprite RAM
// in its own map, and reads controls and switches through I/O ports. The sound Z80 drives the
// YM3812 through its own ports, and the two CPUs exchange data through the RAM at 0xDC00-0xDFFF,
// which both maps send to the same pair of handlers. The game entry at the end joins the machine
// to the input list and the ROM list.
const ReadRange readmem[] = {
    {0x0000, 0xDBFF, MAP_ROM},
    {0xDC00, 0xDFFF, speedbal_sharedram_r},
    {0xE000, 0xE1FF, speedbal_background_r},
    {0xE800, 0xEFFF, speedbal_foreground_r},
    {0xF000, 0xFFFF, MAP_RAM},
    {},
};
// The palette's 0x600 bytes hold 768 colours of two bytes each, the machine's total_colors. Only
// writes need a palette handler; reads of 0xF000-0xFFFF come from plain RAM. The last 256 bytes
// are RAM too, but also give the video code spriteram and its size.
const WriteRange writemem[] = {
    {0x0000, 0xDBFF, MAP_ROM},
    {0xDC00, 0xDFFF, speedbal_sharedram_w, &speedbal_sharedram},
    {0xE000, 0xE1FF, speedbal_background_w, &speedbal_background_videoram, &speedbal_background_videoram_size},
    {0xE800, 0xEFFF, speedbal_foreground_w, &speedbal_foreground_videoram, &speedbal_foreground_videoram_size},
    {0xF000, 0xF5FF, palette_ram_rgbx_be_w, &palette_ram},
    {0xF600, 0xFEFF, MAP_RAM},
    {0xFF00, 0xFFFF, MAP_RAM, &spriteram, &spriteram_size},
    {},
};
// The port numbers step by 0x10 while the input ports count 0 to 3 in the order of the PORT_START
// groups.
const PortReadRange readport[] = {
    {0x00, 0x00, read_input_port_0_r},
    {0x10, 0x10, read_input_port_1_r},
    {0x20, 0x20, read_input_port_2_r},
    {0x30, 0x30, read_input_port_3_r},
    {},
};
const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xDC00, 0xDFFF, speedbal_sharedram_r},
    {0xF000, 0xFFFF, MAP_RAM},
    {},
};
// Names the same speedbal_sharedram pointer as the main map, at the same addresses, so the
// handlers work on one block for both CPUs.
const WriteRange sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xDC00, 0xDFFF, speedbal_sharedram_w, &speedbal_sharedram},
    {0xF000, 0xFFFF, MAP_RAM},
    {},
};
const PortReadRange sound_readport[] = {
    {0x00, 0x00, YM3812_status_0_r},
    {},
};
// The YM3812 takes a register number at port 0 and then the value for that register at port 1, so
// the order of the writes matters.
const PortWriteRange sound_writeport[] = {
    {0x00, 0x00, YM3812_address_0_w},
    {0x01, 0x01, YM3812_data_0_w},
    {},
};

constexpr GraphicsLayout make_chars() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 1024, l.planes = 4;
    // A character is 16 bytes in each half of the ROM, so 1024 of them fill 0x4000 bytes, and the
    // other two planes start at bit 131072. Within a byte the two planes of a half lie four bits
    // apart.
    l.planeoffset[0] = 131076, l.planeoffset[1] = 131072, l.planeoffset[2] = 4, l.planeoffset[3] = 0;
    // Pixels 0 to 3 come from the second byte of a row and pixels 4 to 7 from the first, both from
    // high offset to low. Row 3, pixel 0 in plane 2 is bit 4 + 11 + 48 = 63.
    const uint32_t xs[8] = {11, 10, 9, 8, 3, 2, 1, 0};
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 16 * i;
    l.charincrement = 128;
    return l;
}
constexpr GraphicsLayout make_tiles(bool sprites) {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = sprites ? 512 : 1024, l.planes = 4;
    // One byte holds two pixels, with a pair of bits for each plane, so 16 pixels take 64 bits.
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = 2 * p;
    // Background rows take byte 0 first and then bytes 7 down to 1. Pixel 2 starts at offset 56,
    // so its bit in plane 3 is 62.
    const uint32_t bg[16] = {0, 1, 56, 57, 48, 49, 40, 41, 32, 33, 24, 25, 16, 17, 8, 9};
    // Sprite rows run fully backwards, from byte 7 to byte 0 with the two pixels in each byte
    // swapped.
    const uint32_t sp[16] = {57, 56, 49, 48, 41, 40, 33, 32, 25, 24, 17, 16, 9, 8, 1, 0};
    for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = sprites ? sp[i] : bg[i], l.yoffset[i] = 64 * i;
    // 128 bytes each: 1024 tiles fill the 0x20000-byte region, and 512 sprites fill 0x10000.
    l.charincrement = 1024;
    return l;
}
constexpr GraphicsLayout charlayout = make_chars(), tilelayout = make_tiles(false), spritelayout = make_tiles(true);

// The three colour ranges do not overlap: 16 codes of 16 colours give sprites 0-255, characters
// 256-511 and tiles 512-767.
const GraphicsDecodeEntry gfxdecode[] = {
    {0x89, 0, &charlayout, 256, 16},
    {0x8A, 0, &tilelayout, 512, 16},
    {0x8B, 0, &spritelayout, 0, 16},
    {},
};

// The chip's interrupt is not wired on this board.
const YM3812Config ym3812_interface = {1, 3600000, {255}, {nullptr}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, readmem, writemem, readport, nullptr, interrupt_gen_irq, 1, nullptr, 0, nullptr};
    // Eight interrupts a frame give the sound program a 480 Hz beat.
    m.cpu[1] = CpuSlot{CPU_Z80, 2660000, sound_readmem, sound_writemem, sound_readport, sound_writeport,
                       interrupt_gen_irq, 8, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfxdecode;
    m.total_colors = 768;
    m.color_table_len = 768;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = speedbal_vh_start;
    m.vh_stop = speedbal_vh_stop;
    m.vh_update = speedbal_video_update;
    m.sound[0] = SoundSlot{SOUND_YM3812, &ym3812_interface};
    return m;
}

using namespace port_templates;

}  // namespace

MachineDescription machine_speedbal = make_machine();

// The group order must match readport. Buttons, starts and coins rest at 1 and read 0 when
// pressed. In the third and fourth groups bit 2 is button 4 and bit 3 is button 3, not the other
// way round. Unlike its neighbours, the cabinet switch defaults to 0, so the second group reads
// 0xBF with default settings. Bonus Life has no choice for the value 0x02.
const InputPortTemplate input_ports_speedbal[] = {
    PORT_START,
    label(0x07, 0x07, "Bonus Life"), choice(0x06, "70000 200000 1M"), choice(0x07, "70000 200000"),
    choice(0x03, "100000 300000 1M"), choice(0x04, "100000 300000"), choice(0x01, "200000 1M"),
    choice(0x05, "200000"), choice(0x00, "None"),
    label(0x08, 0x08, "Unknown"), choice(0x08, "Off"), choice(0x00, "On"),
    label(0x30, 0x30, "Difficulty 1"), choice(0x30, "Very Easy"), choice(0x20, "Easy"), choice(0x10, "Difficult"),
    choice(0x00, "Very Difficult"),
    label(0xC0, 0xC0, "Difficulty 2"), choice(0xC0, "Very Easy"), choice(0x80, "Easy"), choice(0x40, "Difficult"),
    choice(0x00, "Very Difficult"),
    PORT_START,
    label(0x03, 0x03, "Coin B"), choice(0x03, "1 Coin/2 Credits"), choice(0x02, "1 Coin/3 Credits"),
    choice(0x01, "1 Coin/4 Credits"), choice(0x00, "1 Coin/5 Credits"),
    label(0x0C, 0x0C, "Coin A"), choice(0x00, "4 Coins/1 Credit"), choice(0x04, "3 Coins/1 Credit"),
    choice(0x08, "2 Coins/1 Credit"), choice(0x0C, "1 Coin/1 Credit"),
    label(0x30, 0x30, "Lives"), choice(0x00, "2"), choice(0x30, "3"), choice(0x20, "4"), choice(0x10, "5"),
    label(0x40, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x40, "Cocktail"),
    label(0x80, 0x80, "Demo Sounds"), choice(0x00, "Off"), choice(0x80, "On"),
    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON1), bit(0x02, 0x02, IPT_BUTTON2), bit(0x04, 0x04, IPT_BUTTON4),
    bit(0x08, 0x08, IPT_BUTTON3), bit(0x10, 0x10, IPT_START2), bit(0x20, 0x20, IPT_START1),
    bit(0x40, 0x40, IPT_COIN2), bit(0x80, 0x80, IPT_COIN1),
    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON1 | IPF_PLAYER2), bit(0x02, 0x02, IPT_BUTTON2 | IPF_PLAYER2),
    bit(0x04, 0x04, IPT_BUTTON4 | IPF_PLAYER2), bit(0x08, 0x08, IPT_BUTTON3 | IPF_PLAYER2), bit(0x10, 0x10, IPT_TILT),
    bit(0xE0, 0x00, IPT_UNKNOWN),
    LIST_END,
};

namespace {

// sb3.bin loads up to 0xFFFF, but the main map reads ROM only up to 0xDBFF; above that the CPU
// sees RAM and handlers.
const RomModule rom_speedbal[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("sb1.bin", 0x0000, 0x8000, 0x1c242e34), ROM_LOAD("sb3.bin", 0x8000, 0x8000, 0x7682326a),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("sb2.bin", 0x0000, 0x8000, 0xe6a6d9b7),
    ROM_REGION(0x8000, 0x89 | MEMREGION_DISPOSE),
    ROM_LOAD("sb10.bin", 0x0000, 0x8000, 0x36dea4bf),
    ROM_REGION(0x20000, 0x8A | MEMREGION_DISPOSE),
    ROM_LOAD("sb9.bin", 0x00000, 0x8000, 0xb567e85e), ROM_LOAD("sb5.bin", 0x08000, 0x8000, 0xb0eae4ba),
    ROM_LOAD("sb8.bin", 0x10000, 0x8000, 0xd2bfbdb6), ROM_LOAD("sb4.bin", 0x18000, 0x8000, 0x1d23a130),
    ROM_REGION(0x10000, 0x8B | MEMREGION_DISPOSE),
    ROM_LOAD("sb6.bin", 0x0000, 0x8000, 0x0e2506eb), ROM_LOAD("sb7.bin", 0x8000, 0x8000, 0x9f1b33d1),
    ROM_LIST_END(),
};

}  // namespace

// Passes speedbal_game_init as the game's init function, the field before the ROM list.
extern const GameEntry driver_speedbal = {"speedbal", &driver_root, "speedbal", "Speed Ball", "1987", "Tecfri",
                                          &machine_speedbal, input_ports_speedbal, speedbal_game_init, rom_speedbal,
                                          0x6};
