// Cops'n Robbers board: a 6502 at 894,886 Hz polling the vertical blank (no
// interrupts), the picture of src/boardvideo/copsnrob.cpp, no sound. Each
// player's lever reads as one of seven positions: the one its object's
// picture shows, moved one step by the lever's up or down switch.
//
// No layouts are known for the graphics files: 1 bit a pixel, rows of 1, 4
// and 2 bytes for the 8 x 8, 32 x 32 and 16 x 32 pictures. No checksums are
// known; the loader checks names and lengths.
#include "drivers/copsnrob.h"

#include "boardvideo/copsnrob.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Describes the Cops'n Robbers board to the emulator core and works out the lever codes its
// program reads. The program polls port 0 for the vertical blank and writes each object's picture
// number to 0x0900 to 0x0903. A lever read takes that picture as the current position, moves it
// one step if a switch is held, and returns one of these codes with the second button in bit 7.
// Code i is 0x7F with bit i cleared, so bit 7 stays free for the button.
constexpr uint8_t copsnrob_lever_codes[7] = {0x7E, 0x7D, 0x7B, 0x77, 0x6F, 0x5F, 0x3F};

}  // namespace

// The offset counts from 0x1002, so players 1 to 4 sit at 0x1002, 0x1006, 0x100A and 0x100E. Other
// offsets in the range answer for player 1.
uint32_t copsnrob_lever_r(uint32_t offset) {
    const int32_t player = offset == 4 ? 1 : offset == 8 ? 2 : offset == 12 ? 3 : 0;
    // Lever ports start at 4, after the vblank, start and coin, and switch ports.
    const uint32_t port = read_input_port(4 + player) & 0xFF;
    // Picture 0 stands in while the pointer is not yet set.
    const int32_t p = copsnrob_obj_picture ? copsnrob_obj_picture[player] : 0;
    // Pictures 0 to 6 and 7 to 13 are two runs of the same seven positions, counted backwards:
    // pictures 2 and 9 both give index 4. From 14 up the index is 0, which keeps the table lookup
    // in range.
    int32_t index = p < 7 ? 6 - p : p < 14 ? 13 - p : 0;
    // The index stops at 6 and at 0. With both switches held the steps cancel, except at 6, where
    // up is skipped and down still gives 5.
    if ((port & 1) && index != 6) index++;
    if ((port & 2) && index != 0) index--;
    // Picture 2 with up and the second button held gives index 5, so 0x80 | 0x5F = 0xDF.
    return (port & 0x80) | copsnrob_lever_codes[index];
}

namespace {

// The lever range is a single entry so that the handler sees offsets 0 to 12. The ROM at 0xFFF8 is
// there for the 6502, which fetches its reset and interrupt vectors from the top of memory.
const ReadRange copsnrob_readmem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0x0800, 0x08FF, MAP_RAM},
    {0x0B00, 0x0BFF, MAP_RAM},
    {0x0C00, 0x0FFF, MAP_RAM},
    {0x1000, 0x1000, read_input_port_0_r},
    {0x1002, 0x100E, copsnrob_lever_r},
    {0x1012, 0x1012, read_input_port_3_r},
    {0x1016, 0x1016, read_input_port_1_r},
    {0x101A, 0x101A, read_input_port_2_r},
    {0x1200, 0x1FFF, MAP_ROM},
    {0xFFF8, 0xFFFF, MAP_ROM},
    {},
};

// The entry at 0x0900 names the pointer that copsnrob_lever_r reads, so the program's own writes
// there decide the next lever code.
const WriteRange copsnrob_writemem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0x0500, 0x0503, MAP_RAM},
    {0x0504, 0x0507, MAP_NOP},
    {0x0600, 0x0600, MAP_RAM, &copsnrob_centre_obj_y},
    {0x0700, 0x07FF, MAP_RAM},
    {0x0800, 0x08FF, MAP_RAM, &copsnrob_shot_ram},
    {0x0900, 0x0903, MAP_RAM, &copsnrob_obj_picture},
    {0x0A00, 0x0A03, MAP_RAM, &copsnrob_obj_y},
    {0x0B00, 0x0BFF, MAP_RAM},
    {0x0C00, 0x0FFF, generic_videoram_w, &videoram, &videoram_size},
    {0x1000, 0x1003, MAP_NOP},
    {0x1200, 0x1FFF, MAP_ROM},
    {},
};

// One bit a pixel with no padding: a row takes width bits and a picture width * height. The 64
// characters of 8 bytes fill 0x200 bytes, and the 16 pictures of 128 bytes fill 0x800.
constexpr GraphicsLayout make_layout(int32_t width, int32_t height, uint32_t total) {
    GraphicsLayout l;
    l.width = width;
    l.height = height;
    l.total = total;
    l.planes = 1;
    for (int32_t x = 0; x < width; x++) l.xoffset[x] = uint32_t(x);
    for (int32_t y = 0; y < height; y++) l.yoffset[y] = uint32_t(y * width);
    l.charincrement = uint32_t(width * height);
    return l;
}
constexpr GraphicsLayout charlayout = make_layout(8, 8, 64);
constexpr GraphicsLayout carlayout = make_layout(32, 32, 16);
constexpr GraphicsLayout truck_layout = make_layout(16, 32, 2);

// All three sets share the same 3 colour codes of 2 entries each, which gives the color_table_len
// of 6.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &charlayout, 0, 3},
    {MEMREGION_GFX2, 0, &carlayout, 0, 3},
    {MEMREGION_GFX3, 0, &truck_layout, 0, 3},
    {},
};

MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6502, 894886, copsnrob_readmem, copsnrob_writemem, nullptr, nullptr, interrupt_gen_none, 1,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    // The program has no interrupt and waits on the vblank bit, so the blank must last long enough
    // for its polling to catch it.
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 4;
    m.color_table_len = 6;
    m.vh_init_palette = copsnrob_build_palette;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = copsnrob_video_refresh;
    return m;
}

// Seven files of 0x200 bytes fill 0x1200 to 0x1FFF. The last is loaded again at 0xFE00, which puts
// its final bytes at the 6502's vectors; without that copy the CPU would have no start address.
const RomModule rom_copsnrob[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("copsnrob.81.0", 0x1200, 0x0200, 0),
    ROM_LOAD("copsnrob.81.1", 0x1400, 0x0200, 0),
    ROM_LOAD("copsnrob.81.2", 0x1600, 0x0200, 0),
    ROM_LOAD("copsnrob.81.3", 0x1800, 0x0200, 0),
    ROM_LOAD("copsnrob.81.4", 0x1A00, 0x0200, 0),
    ROM_LOAD("copsnrob.81.5", 0x1C00, 0x0200, 0),
    ROM_LOAD("copsnrob.81.6", 0x1E00, 0x0200, 0),
    ROM_RELOAD(0xFE00, 0x0200),
    ROM_REGION(0x0200, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("copsnrob.89.0", 0x0000, 0x0200, 0),
    ROM_REGION(0x0800, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("copsnrob.8a.0", 0x0000, 0x0800, 0),
    ROM_REGION(0x0100, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("copsnrob.8b.0", 0x0000, 0x0100, 0),
    ROM_REGION(0x0060, MEMREGION_PROMS),
    ROM_LOAD("copsnrob.91.0", 0x0000, 0x0060, 0),
    ROM_LIST_END(),
};

using namespace port_templates;

// Builds a two-bit setting at the given shift: for mask 0x0C and shift 2 the choices are 0x00,
// 0x04, 0x08 and 0x0C.
#define PAIR(mask, shift, name)                                                                                \
    label(mask, 0x00, name), choice(0x00, "0"), choice(1 << shift, "1"), choice(2 << shift, "2"),             \
        choice(3 << shift, "3")
// The bit places are fixed by copsnrob_lever_r, which tests bits 0 and 1 and passes bit 7 through.
// Bits 2 to 6 never reach the program.
#define LEVER(player)                                                                                          \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_UP | player), bit(0x02, 0x00, IPT_JOYSTICK_DOWN | player),        \
        bit(0x7C, 0x00, IPT_UNUSED), bit(0x80, 0x00, IPT_BUTTON2 | player)

}  // namespace

// Port 0 vblank; ports 1 and 2 start (bit 6) and coin (bit 7) of players 1
// and 2; port 3 the coinage and time-limit pairs and the fire buttons of
// players 4, 3, 2, 1 (bits 4-7); ports 4-7 the players' levers (up bit 0,
// down bit 1) and second buttons (bit 7). Active high.
const InputPortTemplate input_ports_copsnrob[] = {
    PORT_START, bit(0xFF, 0x00, IPT_VBLANK),
    PORT_START, bit(0x3F, 0x00, IPT_UNUSED), bit(0x40, 0x00, IPT_START1), bit(0x80, 0x00, IPT_COIN1),
    PORT_START, bit(0x3F, 0x00, IPT_UNUSED), bit(0x40, 0x00, IPT_START2), bit(0x80, 0x00, IPT_COIN2),
    PORT_START, PAIR(0x03, 0, "Coinage"), PAIR(0x0C, 2, "Time Limit"), bit(0x10, 0x00, IPT_BUTTON1 | IPF_PLAYER4),
    bit(0x20, 0x00, IPT_BUTTON1 | IPF_PLAYER3), bit(0x40, 0x00, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x80, 0x00, IPT_BUTTON1 | IPF_PLAYER1),
    LEVER(IPF_PLAYER1), LEVER(IPF_PLAYER2), LEVER(IPF_PLAYER3), LEVER(IPF_PLAYER4),
    LIST_END,
};
#undef PAIR
#undef LEVER

MachineDescription machine_copsnrob = make_machine();

// GAME_SILENT goes with a machine that fills no sound slot.
extern const GameEntry driver_copsnrob = {"copsnrob", &driver_root, "copsnrob", "Cops'n Robbers", "1976", "Atari",
                                          &machine_copsnrob, input_ports_copsnrob, nullptr, rom_copsnrob,
                                          GAME_SILENT};
