// The Nichibutsu 68000 board of Terra Force, Kodure Ookami, Armed Formation
// and Crazy Climber 2: a 68000 at 8 MHz, a palette in RAM, three tilemap
// layers and sprites; a sound Z80 at 3.072 MHz (interrupted 128 times a
// frame) with a YM3812 and two bipolar 8-bit DACs. Game entries, machines,
// maps, graphics layouts, the ROM list of terraf and the input ports.
//
// Only terraf comes with a ROM list; the other entries are listed and refuse
// to start with a message.
#include "drivers/armedf.h"

#include <cstdio>

#include "boardvideo/armedf.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/unknown_roms.h"
#include "soundchips/ym3812.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Describes the Terra Force family of boards as static tables plus a few compile-time builders.
// make_terraf fills in a complete machine, and the other three builders copy it and replace the
// memory maps, timing, video or sound fields that differ. The CPU maps route program accesses to
// the video and input handlers and tie the shared pointers, such as spriteram and armedf_text_ram,
// to their address ranges. At the end each game entry joins a machine, an input list and, for
// terraf, a ROM list.
void dac0_bipolar_w(uint32_t, uint32_t data) { DAC_write_8bit_bipolar(0, static_cast<int32_t>(data & 0xFF)); }
// The offset is ignored because each DAC has a port of its own. The mask keeps the value within 0
// to 255 before the signed cast, and the channel number has to stay below the count of 2 given in
// the DACConfig.
void dac1_bipolar_w(uint32_t, uint32_t data) { DAC_write_8bit_bipolar(1, static_cast<int32_t>(data & 0xFF)); }

// The three lists built from this differ in where program ROM ends. The macro leaves out the
// closing empty entry, so a list can add ranges of its own before its terminator, as
// cclimbr2_readmem does.
#define TERRAF_READS(rom_end)                                                                                     \
    {0x000000, rom_end, MAP_ROM}, {0x060000, 0x063FFF, MAP_BANK1}, {0x064000, 0x064FFF, read_palette_ram_word_r}, \
        {0x068000, 0x069FFF, terraf_text_r}, {0x06A000, 0x06A9FF, MAP_BANK2}, {0x06C000, 0x06C9FF, MAP_BANK3},    \
        {0x070000, 0x070FFF, armedf_fg_r}, {0x074000, 0x074FFF, armedf_bg_r}, {0x078000, 0x07800F, armedf_input_r}

// The ROM end of 0x04FFFF agrees with rom_terraf, whose last pair of files starts at 0x40000 and
// fills 0x10000 bytes.
const ReadRange terraf_readmem[] = {TERRAF_READS(0x04FFFF), {}};
const ReadRange kodure_readmem[] = {TERRAF_READS(0x05FFFF), {}};
// The extra 512 bytes of RAM follow directly after bank 3, which ends at 0x06C9FF. They need a
// matching entry in cclimbr2_writemem.
const ReadRange cclimbr2_readmem[] = {TERRAF_READS(0x05FFFF), {0x06CA00, 0x06CBFF, MAP_RAM}, {}};
#undef TERRAF_READS

// Entries with a third and fourth argument after the range name the pointer, and where needed the
// size, that belongs to that memory. The video code shares these variables with the map, so an
// address range changed here also changes what that code sees. Banks 1 to 3 must cover the same
// addresses as in the read list, or the program would not read back what it wrote.
const WriteRange terraf_writemem[] = {
    {0x000000, 0x04FFFF, MAP_ROM},
    {0x060000, 0x063FFF, MAP_BANK1, &spriteram, &spriteram_size},
    {0x064000, 0x064FFF, palette_ram_xrgb_word_w, &palette_ram},
    {0x068000, 0x069FFF, terraf_text_w, &armedf_text_ram, &armedf_text_ram_size},
    {0x06A000, 0x06A9FF, MAP_BANK2},
    {0x06C000, 0x06C9FF, MAP_BANK3},
    {0x070000, 0x070FFF, armedf_fg_w, &armedf_fg_ram},
    {0x074000, 0x074FFF, armedf_bg_w, &armedf_bg_ram},
    {0x07C000, 0x07C00F, armedf_io_w},
    {0x0C0000, 0x0C0001, MAP_NOP},
    {},
};
// The first 64 bytes of the text range, 0x068000 to 0x06803F, are listed twice: once for
// kodure_fg_scroll_w and again inside the range of terraf_text_w. The order of these two entries
// therefore matters, and the narrow one has to stay ahead of the wide one.
const WriteRange kodure_writemem[] = {
    {0x000000, 0x05FFFF, MAP_ROM},
    {0x060000, 0x063FFF, MAP_BANK1, &spriteram, &spriteram_size},
    {0x064000, 0x064FFF, palette_ram_xrgb_word_w, &palette_ram},
    {0x068000, 0x06803F, kodure_fg_scroll_w},
    {0x068000, 0x069FFF, terraf_text_w, &armedf_text_ram, &armedf_text_ram_size},
    {0x06A000, 0x06A9FF, MAP_BANK2},
    {0x06C000, 0x06C9FF, MAP_BANK3},
    {0x070000, 0x070FFF, armedf_fg_w, &armedf_fg_ram},
    {0x074000, 0x074FFF, armedf_bg_w, &armedf_bg_ram},
    {0x07C000, 0x07C00F, kodure_io_w},
    {0x0C0000, 0x0C0001, MAP_NOP},
    {},
};
// Apart from the longer ROM and the RAM at 0x06CA00, this map uses the same handlers as
// terraf_writemem, including armedf_io_w, but it has no entry for 0x0C0000.
const WriteRange cclimbr2_writemem[] = {
    {0x000000, 0x05FFFF, MAP_ROM},
    {0x060000, 0x063FFF, MAP_BANK1, &spriteram, &spriteram_size},
    {0x064000, 0x064FFF, palette_ram_xrgb_word_w, &palette_ram},
    {0x068000, 0x069FFF, terraf_text_w, &armedf_text_ram, &armedf_text_ram_size},
    {0x06A000, 0x06A9FF, MAP_BANK2},
    {0x06C000, 0x06C9FF, MAP_BANK3},
    {0x06CA00, 0x06CBFF, MAP_RAM},
    {0x070000, 0x070FFF, armedf_fg_w, &armedf_fg_ram},
    {0x074000, 0x074FFF, armedf_bg_w, &armedf_bg_ram},
    {0x07C000, 0x07C00F, armedf_io_w},
    {},
};

// This layout shares few addresses with the other three: the background comes before the
// foreground, and inputs are read at 0x06C000. That input window is cut out of a RAM range, so
// what the program writes to 0x06C000 to 0x06C00F lands in RAM but is not what it reads there.
const ReadRange armedf_readmem[] = {
    {0x000000, 0x05FFFF, MAP_ROM},
    {0x060000, 0x065FFF, MAP_RAM},
    {0x066000, 0x066FFF, armedf_bg_r},
    {0x067000, 0x067FFF, armedf_fg_r},
    {0x068000, 0x0682FF, MAP_RAM},
    {0x068300, 0x069FFF, armedf_text_r},
    {0x06A000, 0x06AFFF, MAP_RAM},
    {0x06B000, 0x06BFFF, MAP_RAM},
    {0x06C000, 0x06C00F, armedf_input_r},
    {0x06C010, 0x06C7FF, MAP_RAM},
    {},
};
// Only the first 0x1000 bytes at 0x060000 count as sprite RAM, against 0x4000 in the other maps;
// the rest up to 0x065FFF is plain work RAM. Both parts read back through the single RAM range in
// armedf_readmem. Palette writes go through a handler so that colours can follow each change.
const WriteRange armedf_writemem[] = {
    {0x000000, 0x05FFFF, MAP_ROM},
    {0x060000, 0x060FFF, MAP_RAM, &spriteram, &spriteram_size},
    {0x061000, 0x065FFF, MAP_RAM},
    {0x066000, 0x066FFF, armedf_bg_w, &armedf_bg_ram},
    {0x067000, 0x067FFF, armedf_fg_w, &armedf_fg_ram},
    {0x068000, 0x0682FF, MAP_RAM},
    {0x068300, 0x069FFF, armedf_text_w, &armedf_text_ram, &armedf_text_ram_size},
    {0x068D00, 0x068FFF, MAP_RAM},
    {0x06A000, 0x06AFFF, palette_ram_xrgb_word_w, &palette_ram},
    {0x06B000, 0x06BFFF, MAP_RAM},
    {0x06C000, 0x06C7FF, MAP_RAM},
    {0x06D000, 0x06D00F, armedf_io_w},
    {},
};

// The sound program sees 62 KB of ROM with 2 KB of RAM on top. Read and write lists have to split
// at the same address.
const ReadRange sound_readmem[] = {{0x0000, 0xF7FF, MAP_ROM}, {0xF800, 0xFFFF, MAP_RAM}, {}};
const WriteRange sound_writemem[] = {{0x0000, 0xF7FF, MAP_ROM}, {0xF800, 0xFFFF, MAP_RAM}, {}};
// Here the split is at 0xC000, which gives the sound program 48 KB of ROM and 16 KB of RAM. The
// port lists are still the common ones.
const ReadRange cclimbr2_sound_readmem[] = {{0x0000, 0xBFFF, MAP_ROM}, {0xC000, 0xFFFF, MAP_RAM}, {}};
const WriteRange cclimbr2_sound_writemem[] = {{0x0000, 0xBFFF, MAP_ROM}, {0xC000, 0xFFFF, MAP_RAM}, {}};
// The latch is fetched at port 0x06, while the handler at port 0x04 is triggered by a read too, so
// the two accesses must stay on separate ports.
const PortReadRange sound_readport[] = {
    {0x04, 0x04, armedf_sound_latch_clear_r},
    {0x06, 0x06, read_sound_latch1_r},
    {},
};
// Each DAC port goes through its own small wrapper, because the wrapper is what fixes the channel
// number.
const PortWriteRange sound_writeport[] = {
    {0x00, 0x00, YM3812_address_0_w},
    {0x01, 0x01, YM3812_data_0_w},
    {0x02, 0x02, dac0_bipolar_w},
    {0x03, 0x03, dac1_bipolar_w},
    {},
};

// Four planes at bits 0-3; two pixels a byte, the high nibble right.
constexpr GraphicsLayout make_layout(uint16_t size, uint32_t total, uint32_t half_bits) {
    // half_bits chooses between two storage schemes. Zero means that a row's pixels lie in
    // consecutive bytes. Any other value is the bit distance between two halves of the region,
    // with pixel pairs taken from each half in turn.
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < size; i++) {
        if (half_bits) {
            const uint32_t pair = i / 2;
            // Even pairs come from the first half and odd pairs from the second, and both halves
            // advance one byte every four pixels. With half_bits 1048576, pixels 0 to 5 get
            // offsets 4, 0, 1048580, 1048576, 12 and 8. Within each byte the left pixel is at bit
            // offset 4.
            l.xoffset[i] = (pair % 2 ? half_bits : 0u) + 8 * (pair / 2) + (i % 2 ? 0 : 4);
            // A split row of 16 pixels takes 8 pixels, or 32 bits, from each half. The constant
            // holds only for size 16, so another split size would need its own stride here and in
            // charincrement.
            l.yoffset[i] = 32 * i;
        } else {
            // Pixels 0 to 3 get offsets 4, 0, 12 and 8.
            l.xoffset[i] = 8 * (i / 2) + (i % 2 ? 0 : 4);
            // A row occupies four bits per pixel: 32 bits for an 8-pixel tile and 64 bits for a
            // 16-pixel tile.
            l.yoffset[i] = 4u * size * i;
        }
    }
    // A split tile advances by 16 rows of 32 bits, which is 512, in each half. A packed tile
    // advances by its whole size: 256 bits for 8x8 and 1024 bits for 16x16.
    l.charincrement = half_bits ? 512 : 4u * size * size;
    return l;
}
// The tile counts must fit the graphics regions of the ROM list. Here 1024 tiles of 32 bytes make
// 0x8000, the size of MEMREGION_GFX1.
constexpr GraphicsLayout textlayout = make_layout(8, 1024, 0);
// 2048 tiles of 128 bytes fill the 0x40000 bytes of MEMREGION_GFX2.
constexpr GraphicsLayout fglayout = make_layout(16, 2048, 0);
constexpr GraphicsLayout bglayout = make_layout(16, 1024, 0);
// 1048576 bits are 0x20000 bytes, which is where the second sprite file is loaded. It is also 2048
// tiles times 512 bits, so each half is filled exactly.
constexpr GraphicsLayout spritelayout = make_layout(16, 2048, 1048576);

// Each entry has 32 colour sets of 16 pens, or 512 colours. Text takes 0 to 511, sprites 512 to
// 1023, foreground 1024 to 1535 and background 1536 to 2047, which together use up the 2048
// colours of the machine without overlap.
const GraphicsDecodeEntry armedf_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &textlayout, 0, 32},
    {static_cast<int>(MEMREGION_GFX2), 0, &fglayout, 1024, 32},
    {static_cast<int>(MEMREGION_GFX3), 0, &bglayout, 1536, 32},
    {static_cast<int>(MEMREGION_GFX4), 0, &spritelayout, 512, 32},
    {},
};

const YM3812Config ym3812_interface = {1, 4000000, {255}, {nullptr}};
// The count of 2 has to cover both channel numbers passed by the DAC wrappers.
const DACConfig dac_interface = {2, {100, 100}};
// Lower DAC levels, with the YM3812 setting left as it is, shift the balance between the two for
// cclimbr2.
const DACConfig cclimbr2_dac_interface = {2, {40, 40}};

// The base for the other builders: they call this and overwrite fields, so a change made here
// reaches every machine of the family that does not replace that field.
constexpr MachineDescription make_terraf() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 8000000, terraf_readmem, terraf_writemem, nullptr, nullptr, armedf_interrupt, 1,
                       nullptr, 0, nullptr};
    // 128 interrupts at 57 frames make 7296 a second, about 421 Z80 cycles apart. The machines
    // that run at 60 frames get 7680 a second, exactly 400 cycles apart, so the frame rate also
    // sets the pace of the sound program.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3072000, sound_readmem, sound_writemem, sound_readport,
                       sound_writeport, interrupt_gen_irq, 128, nullptr, 0, nullptr};
    m.frames_per_second = 57.0f;
    m.vblank_duration = 2500;
    // Splitting the frame into ten slices lets the 68000 and the sound Z80 alternate more often
    // than once a frame.
    m.cpu_slices_per_frame = 10;
    m.screen_width = 304;
    m.screen_height = 256;
    // Columns 0 to 303 and rows 8 to 247 give a picture of 304 by 240, leaving out 8 rows at the
    // top and at the bottom.
    m.visible_area = {0, 303, 8, 247};
    m.gfxdecodeinfo = armedf_gfxdecodeinfo;
    // 2048 colours correspond to the 0x1000 bytes of palette RAM at one 16-bit word per colour.
    m.total_colors = 2048;
    m.color_table_len = 2048;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = terraf_video_start;
    m.vh_stop = armedf_video_stop;
    m.vh_update = armedf_screen_refresh;
    m.sound[0] = SoundSlot{SOUND_YM3812, &ym3812_interface};
    m.sound[1] = SoundSlot{SOUND_DAC, &dac_interface};
    return m;
}
// Needs its own write map for the scroll range and the kodure_io_w handler, and its own video
// start. The stop and refresh functions are still the common ones, so they must cope with what
// kodure_video_start sets up.
constexpr MachineDescription make_kodure() {
    MachineDescription m = make_terraf();
    m.cpu[0].read_map = kodure_readmem;
    m.cpu[0].write_map = kodure_writemem;
    m.frames_per_second = 60.0f;
    m.cpu_slices_per_frame = 1;
    m.vh_start = kodure_video_start;
    return m;
}
// Keeps the 57 frames, the ten slices and the whole sound side of terraf; the different address
// layout and the video start are all that changes.
constexpr MachineDescription make_armedf() {
    MachineDescription m = make_terraf();
    m.cpu[0].read_map = armedf_readmem;
    m.cpu[0].write_map = armedf_writemem;
    m.vh_start = armedf_video_start;
    return m;
}
// Starts video through terraf_video_start as inherited, but draws with a refresh function of its
// own.
constexpr MachineDescription make_cclimbr2() {
    MachineDescription m = make_terraf();
    m.cpu[0].read_map = cclimbr2_readmem;
    m.cpu[0].write_map = cclimbr2_writemem;
    m.cpu[0].vblank_interrupt = cclimbr2_interrupt;
    m.cpu[1].read_map = cclimbr2_sound_readmem;
    m.cpu[1].write_map = cclimbr2_sound_writemem;
    m.frames_per_second = 60.0f;
    m.cpu_slices_per_frame = 1;
    // Columns 8 to 295 and rows 16 to 239 give 288 by 224. The screen buffer itself keeps the
    // inherited 304 by 256.
    m.visible_area = {8, 295, 16, 239};
    m.vh_update = cclimbr2_screen_refresh;
    m.sound[1] = SoundSlot{SOUND_DAC, &cclimbr2_dac_interface};
    return m;
}

// Stands in for the real machine in the entries whose ROM list is null. Its size and visible area
// repeat those of make_terraf.
MachineDescription machine_armedf_unknown_roms = make_unknown_roms_machine(304, 256, {0, 303, 8, 247});

}  // namespace

MachineDescription machine_terraf = make_terraf();
MachineDescription machine_kodure = make_kodure();
MachineDescription machine_armedf = make_armedf();
MachineDescription machine_cclimbr2 = make_cclimbr2();

// ---------------------------------------------------------------------------
// Input ports (active low)

using namespace port_templates;

namespace {
// Combined with an input type to assign it to the second player; the first player passes 0.
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// The mask also serves as the default and as the value for "Off", so an unknown switch starts with
// its bits set.
#define DIP_UNKNOWN_OFF(mask) label(mask, mask, "Unknown"), choice(mask, "Off"), choice(0, "On")
// Every PORT_START opens the next port, so the position of a block in a list decides its port
// number. Both player macros must therefore produce exactly one port.
#define PLAYER(pl)                                                                                               \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (pl)),             \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (pl)),                  \
        bit(0x10, 0x10, IPT_BUTTON1 | (pl)), bit(0x20, 0x20, IPT_BUTTON2 | (pl)),                               \
        bit(0x40, 0x40, IPT_BUTTON3 | (pl)), bit(0x80, 0x80, IPT_UNKNOWN)
// Two sticks of four directions take all eight bits, which leaves no room for buttons.
#define CCLIMBR2_PLAYER(pl)                                                                                      \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICKLEFT_UP | (pl)), bit(0x02, 0x02, IPT_JOYSTICKLEFT_DOWN | (pl)),     \
        bit(0x04, 0x04, IPT_JOYSTICKLEFT_LEFT | (pl)), bit(0x08, 0x08, IPT_JOYSTICKLEFT_RIGHT | (pl)),          \
        bit(0x10, 0x10, IPT_JOYSTICKRIGHT_UP | (pl)), bit(0x20, 0x20, IPT_JOYSTICKRIGHT_DOWN | (pl)),           \
        bit(0x40, 0x40, IPT_JOYSTICKRIGHT_LEFT | (pl)), bit(0x80, 0x80, IPT_JOYSTICKRIGHT_RIGHT | (pl))
// Expands to two ports, not one. After the two player ports these are numbers 2 and 3, and the
// switch banks that follow become 4 and 5.
#define SYSTEM_PORTS                                                                                             \
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_COIN1),           \
        bit(0x08, 0x08, IPT_COIN2), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),                 \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),                                             \
        PORT_START, bit(0x01, 0x01, IPT_COIN3),                                                                 \
        label(0x02, 0x02, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x02, "Off"),          \
        choice(0x00, "On"), bit(0x04, 0x04, IPT_TILT), bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), \
        bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN)
// The switch counts downward: lives are 6 minus the value, so 0x03 gives 3 and 0x00 gives 6.
#define LIVES label(0x03, 0x03, "Lives"), choice(0x03, "3"), choice(0x02, "4"), choice(0x01, "5"), choice(0x00, "6")
#define COIN_A label(0x03, 0x03, "Coin A"), choice(0x01, "2 Coins/1 Credit"), choice(0x03, "1 Coin/1 Credit"), \
        choice(0x02, "1 Coin/2 Credits"), choice(0x00, "Free Play")
#define TERRAF_COIN_B label(0x0C, 0x0C, "Coin B"), choice(0x04, "2 Coins/1 Credit"), choice(0x0C, "1 Coin/1 Credit"), \
        choice(0x00, "2 Coins/3 Credits"), choice(0x08, "1 Coin/2 Credits")
#define DIFFICULTY4 label(0xC0, 0xC0, "Difficulty"), choice(0xC0, "Easy"), choice(0x80, "Normal"), \
        choice(0x40, "Hard"), choice(0x00, "Very Hard")

// The order of the ports is fixed by the handlers that read them by number; new ports can only go
// at the end. The cabinet bit is set for "Upright" here, whereas the other three lists use 0 for
// it.
const InputPortTemplate input_ports_terraf[] = {
    PLAYER(0), PLAYER(P2), SYSTEM_PORTS,
    PORT_START, LIVES,
    label(0x0C, 0x0C, "Bonus Life"), choice(0x0C, "20k"), choice(0x08, "50k"), choice(0x04, "60k"),
    choice(0x00, "90k"),
    label(0x10, 0x10, "Demo Sounds"), choice(0x10, "Off"), choice(0x00, "On"),
    label(0x20, 0x20, "Cabinet"), choice(0x20, "Upright"), choice(0x00, "Cocktail"),
    DIFFICULTY4,
    PORT_START, COIN_A, TERRAF_COIN_B, DIP_UNKNOWN_OFF(0x10),
    label(0x20, 0x20, "Flip Screen"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0xC0, 0xC0, "Allow Continue"), choice(0xC0, "0"), choice(0x80, "3"), choice(0x40, "5"),
    choice(0x00, "Unlimited"),
    LIST_END,
};

// Demo sounds and cabinet default to 0 instead of the set bit used by most switches, which selects
// "On" and "Upright".
const InputPortTemplate input_ports_kodure[] = {
    PLAYER(0), PLAYER(P2), SYSTEM_PORTS,
    PORT_START, LIVES,
    label(0x04, 0x04, "1st Bonus Life"), choice(0x04, "None"), choice(0x00, "50k"),
    label(0x08, 0x08, "2nd Bonus Life"), choice(0x08, "60k"), choice(0x00, "90k"),
    label(0x10, 0x00, "Demo Sounds"), choice(0x10, "Off"), choice(0x00, "On"),
    label(0x20, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x20, "Cocktail"),
    label(0x40, 0x40, "Difficulty"), choice(0x40, "Easy"), choice(0x00, "Hard"),
    DIP_UNKNOWN_OFF(0x80),
    PORT_START, COIN_A,
    label(0x0C, 0x0C, "Coin B"), choice(0x00, "3 Coins/1 Credit"), choice(0x04, "2 Coins/3 Credits"),
    choice(0x0C, "1 Coin/3 Credits"), choice(0x08, "1 Coin/6 Credits"),
    DIP_UNKNOWN_OFF(0x10),
    label(0x20, 0x20, "Flip Screen"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x40, "Allow Continue"), choice(0x00, "No"), choice(0x40, "Yes"),
    DIP_UNKNOWN_OFF(0x80),
    LIST_END,
};

// Demo sounds have the opposite sense to the terraf list: a set bit means "On", so the choices
// cannot be shared in a macro.
const InputPortTemplate input_ports_armedf[] = {
    PLAYER(0), PLAYER(P2), SYSTEM_PORTS,
    PORT_START, LIVES,
    label(0x04, 0x04, "First Bonus"), choice(0x04, "20k"), choice(0x00, "40k"),
    label(0x08, 0x08, "Second Bonus"), choice(0x08, "60k"), choice(0x00, "80k"),
    label(0x10, 0x10, "Demo Sounds"), choice(0x00, "Off"), choice(0x10, "On"),
    label(0x20, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x20, "Cocktail"),
    DIFFICULTY4,
    PORT_START, COIN_A, TERRAF_COIN_B, DIP_UNKNOWN_OFF(0x10),
    label(0x20, 0x20, "Allow Continue"), choice(0x20, "No"), choice(0x00, "Yes"),
    label(0x40, 0x40, "Flip Screen ?"), choice(0x40, "Off"), choice(0x00, "On"),
    DIP_UNKNOWN_OFF(0x80),
    LIST_END,
};

// Uses the two-stick player ports but keeps the port numbering of the other lists, because each
// player still takes one port.
const InputPortTemplate input_ports_cclimbr2[] = {
    CCLIMBR2_PLAYER(0), CCLIMBR2_PLAYER(P2), SYSTEM_PORTS,
    PORT_START, LIVES,
    label(0x04, 0x04, "First Bonus"), choice(0x04, "30k"), choice(0x00, "60k"),
    label(0x08, 0x08, "Second Bonus"), choice(0x08, "70k Only"), choice(0x00, "Nothing"),
    label(0x10, 0x10, "Demo Sounds"), choice(0x00, "Off"), choice(0x10, "On"),
    label(0x20, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x20, "Cocktail"),
    label(0x40, 0x40, "Difficulty"), choice(0x40, "Easy"), choice(0x00, "Hard"),
    PORT_START, COIN_A, TERRAF_COIN_B,
    label(0x10, 0x10, "Continue Play"), choice(0x10, "3"), choice(0x00, "0"),
    label(0x40, 0x40, "Invulnerability", IPF_CHEAT_ONLY), choice(0x40, "Off"), choice(0x00, "On"),
    LIST_END,
};

#undef DIP_UNKNOWN_OFF
#undef PLAYER
#undef CCLIMBR2_PLAYER
#undef SYSTEM_PORTS
#undef LIVES
#undef COIN_A
#undef TERRAF_COIN_B
#undef DIFFICULTY4

// ---------------------------------------------------------------------------
// ROM list

namespace {
// Combined with the length of a file, this places its bytes at every second address. Two files
// with start addresses one apart then make up the 16-bit words of the 68000, the even file holding
// the high bytes.
constexpr uint32_t ODD_EVEN = LOADFLAG_ALTERNATE;
// Each pair of 0x10000-byte files fills 0x20000 bytes of program space. The sound file is 64 KB,
// but the sound map shows only its first 0xF800 bytes as ROM, with RAM above. The second sprite
// file must start at 0x20000 to match the half distance in spritelayout. Regions used by the
// graphics decode list carry the dispose flag; the last two regions do not.
const RomModule rom_terraf[] = {
    ROM_REGION(0x80000, MEMREGION_CPU1),
    ROM_LOAD("terrafor.014", 0x00000, 0x10000 | ODD_EVEN, 0x8E5F557F),
    ROM_LOAD("terrafor.011", 0x00001, 0x10000 | ODD_EVEN, 0x5320162A),
    ROM_LOAD("terrafor.013", 0x20000, 0x10000 | ODD_EVEN, 0xA86951E0),
    ROM_LOAD("terrafor.010", 0x20001, 0x10000 | ODD_EVEN, 0x58B5F43B),
    ROM_LOAD("terrafor.012", 0x40000, 0x08000 | ODD_EVEN, 0x4F0E1D76),
    ROM_LOAD("terrafor.009", 0x40001, 0x08000 | ODD_EVEN, 0xD1014280),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("terrafor.001", 0x00000, 0x10000, 0xEB6B4138),
    ROM_REGION(0x08000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("terrafor.008", 0x00000, 0x08000, 0xBC6F7CBC),
    ROM_REGION(0x40000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("terrafor.006", 0x00000, 0x20000, 0x25D23DFD),
    ROM_LOAD("terrafor.007", 0x20000, 0x20000, 0xB9B0FE27),
    ROM_REGION(0x20000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("terrafor.004", 0x00000, 0x10000, 0x2144D8E0),
    ROM_LOAD("terrafor.005", 0x10000, 0x10000, 0x744F5C9E),
    ROM_REGION(0x40000, MEMREGION_GFX4 | MEMREGION_DISPOSE),
    ROM_LOAD("terrafor.003", 0x00000, 0x20000, 0xD74085A1),
    ROM_LOAD("terrafor.002", 0x20000, 0x20000, 0x148AA0C5),
    ROM_REGION(0x4000, MEMREGION_GFX5),
    ROM_LOAD("tf.10", 0x0000, 0x4000, 0xAC705812),
    ROM_REGION(0x0100, MEMREGION_PROMS),
    ROM_LOAD("tf.clr", 0x0000, 0x0100, 0x81244757),
    ROM_LIST_END(),
};
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

#define VORN_GAME(parent, name, desc, year, maker, machine, ports, rom, flags)                                  \
    extern const GameEntry driver_##name = {"armedf", parent, #name, desc, year, maker, &machine, ports, nullptr, \
                                            rom, flags};

// The name is used both as text and as part of the identifier, so this line defines driver_terraf.
// A parent has to be defined before its clones, because they take its address.
VORN_GAME(&driver_root, terraf, "Terra Force", "1987", "Nichibutsu", machine_terraf, input_ports_terraf, rom_terraf,
          GAME_NO_COCKTAIL_FLIP)
VORN_GAME(&driver_terraf, terrafu, "Terra Force (US)", "1987", "Nichibutsu USA", machine_armedf_unknown_roms,
          input_ports_terraf, nullptr, GAME_NO_COCKTAIL_FLIP)
VORN_GAME(&driver_root, kodure, "Kodure Ookami (Japan)", "1987", "Nichibutsu", machine_armedf_unknown_roms,
          input_ports_kodure, nullptr, GAME_NO_COCKTAIL_FLIP)
VORN_GAME(&driver_root, armedf, "Armed Formation", "1988", "Nichibutsu", machine_armedf_unknown_roms,
          input_ports_armedf, nullptr, GAME_NO_COCKTAIL_FLIP | 6)
VORN_GAME(&driver_root, cclimbr2, "Crazy Climber 2 (Japan)", "1988", "Nichibutsu", machine_armedf_unknown_roms,
          input_ports_cclimbr2, nullptr, GAME_NO_COCKTAIL_FLIP)

#undef VORN_GAME
