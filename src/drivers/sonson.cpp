// The Son Son board: two M6809s at 2 MHz. The main CPU takes an IRQ each
// frame and sends commands through a latch, then pulses the sound CPU's FIRQ
// through 3019; the sound CPU takes four IRQs a frame and drives two
// AY-3-8910s. No names or checksums are known for the files: each is named
// <game>.<region>.<n> and checked by its length.
#include "drivers/sonson.h"

#include "boardvideo/sonson.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// One byte of state remembers the last value written to the sound trigger, so that a change from 0
// to 1 raises one FIRQ and a held 1 raises no more. A command therefore takes two steps by the
// main program: the byte to the latch at 0x3010, then the pulse at 0x3019. The sound CPU reads the
// latch at 0xA000 and plays through two chips mapped into its memory. The rest describes the
// memory, graphics, inputs and ROM files, gathered into a machine record and a game entry.
uint32_t sound_irq_last = 0;

}  // namespace

// Puts the trigger back to its low state. Without this, a 1 left from an earlier run would hide
// the first rising edge of the next one.
void sonson_reset_state() { sound_irq_last = 0; }

// Works as an edge detector on the low eight bits. Writing 0, 1, 1, 0, 1 raises two FIRQs, at the
// first and the last 1.
void sonson_sound_irq_w(uint32_t, uint32_t data) {
    data &= 0xFF;
    // Both sides are compared exactly: a 1 that follows a 2 raises nothing, because the previous
    // value was not 0. The first argument is the sound CPU's slot.
    if (sound_irq_last == 0 && data == 1) raise_cpu_interrupt(1, 2);  // the M6809's FIRQ
    // Stored on every write, whether or not an interrupt was raised, so the program must write 0
    // before the next pulse can count.
    sound_irq_last = data;
}

namespace {

// Ports 0 to 4 appear in order at 0x3002-0x3006. Tile memory at 0x1000-0x17FF reads back as part
// of the RAM range, but sprite memory and the scroll register have no read entry.
const ReadRange sonson_readmem[] = {
    {0x0000, 0x17FF, MAP_RAM},
    {0x3002, 0x3002, read_input_port_0_r},
    {0x3003, 0x3003, read_input_port_1_r},
    {0x3004, 0x3004, read_input_port_2_r},
    {0x3005, 0x3005, read_input_port_3_r},
    {0x3006, 0x3006, read_input_port_4_r},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// Tile codes and colours take 0x400 bytes each, one byte for each cell of a 32 x 32 grid. Sprite
// memory is 0x60 bytes, starting at 0x2020. The scroll registers are stored as plain RAM, and
// sonson_scroll_x gives the video code its way to them.
const WriteRange sonson_writemem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1000, 0x13FF, generic_videoram_w, &videoram, &videoram_size},
    {0x1400, 0x17FF, generic_colorram_w, &colorram},
    {0x2020, 0x207F, MAP_RAM, &spriteram, &spriteram_size},
    {0x3000, 0x3000, MAP_RAM, &sonson_scroll_x},
    {0x3008, 0x3008, MAP_NOP},
    {0x3010, 0x3010, write_sound_latch1_w},
    {0x3018, 0x3018, MAP_NOP},
    {0x3019, 0x3019, sonson_sound_irq_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// The 8 KB of ROM sits at the top of the address space because the M6809 fetches its reset and
// interrupt vectors from the last bytes below 0x10000.
const ReadRange sound_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0xA000, 0xA000, read_sound_latch1_r},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

// The M6809 has no separate port space, so the sound chips are memory mapped: the even address
// chooses a register and the odd one writes its value. The register must be chosen first.
const WriteRange sound_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x2000, 0x2000, AY8910_address_0_w},
    {0x2001, 0x2001, AY8910_data_0_w},
    {0x4000, 0x4000, AY8910_address_1_w},
    {0x4001, 0x4001, AY8910_data_1_w},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

// 8 x 8, two planes 8 KB apart, a byte per row.
constexpr GraphicsLayout make_char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 1024;
    l.planes = 2;
    // Offsets are in bits, so 0x2000 * 8 is the start of the second 8 KB file. At 8 bytes a tile
    // in each plane, 1024 tiles fill a file exactly.
    l.planeoffset[0] = 0x2000 * 8;
    l.planeoffset[1] = 0;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}

// 16 x 16, three planes 16 KB apart, each row's bytes read from the right.
constexpr GraphicsLayout make_sprite_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 512;
    l.planes = 3;
    // The three planes come from the three sprite files, taken last to first. Each holds 512
    // sprites of 32 bytes, which is 0x4000 bytes.
    l.planeoffset[0] = 0x8000 * 8;
    l.planeoffset[1] = 0x4000 * 8;
    l.planeoffset[2] = 0;
    // A sprite's left half comes from its second 16 bytes and its right half from the first 16,
    // with the bits of each byte reversed. Pixel x=0 is bit 135, the last bit of byte 16; x=8 is
    // bit 7 and x=15 is bit 0. Pixel x=3, y=2 is at 132 + 16 = 148, in byte 18.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 135 - i, l.xoffset[8 + i] = 7 - i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    // Two columns of 16 bytes make 256 bits, the step to the next sprite within a plane.
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout char_layout = make_char_layout();
constexpr GraphicsLayout sprite_layout = make_sprite_layout();

// Two planes give 4 colours, so 64 tile sets fill entries 0-255. Three planes give 8, so 32 sprite
// sets fill 256-511. Together they account for the 512 entries of color_table_len.
const GraphicsDecodeEntry sonson_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 64},
    {MEMREGION_GFX2, 0, &sprite_layout, 256, 32},
    {},
};

// Two chips at 1.5 MHz with equal volumes, matching the two address pairs in the sound write map.
const AY8910Config sonson_ay8910_interface = {2, 1500000, {30, 30}, {}, {}, {}, {}};

constexpr MachineDescription make_sonson() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, 2000000, sonson_readmem, sonson_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    // Four IRQs a frame come to 240 a second, about 8,333 cycles apart. The FIRQ from
    // sonson_sound_irq_w is separate and follows the main program's commands.
    m.cpu[1] = CpuSlot{CPU_M6809 | CPU_AUDIO_FLAG, 2000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 4, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // The picture is 240 x 240: one 8-pixel tile is cut off at each edge of the 256 x 256 screen.
    m.visible_area = {8, 247, 8, 247};
    m.gfxdecodeinfo = sonson_gfxdecodeinfo;
    // There are far fewer colours than table entries: the 512 entries choose among 32 colours, so
    // different sets can share a colour.
    m.total_colors = 32;
    m.color_table_len = 512;
    // Colours come from the PROM region at start-up. The memory map has no palette writes, so this
    // machine needs no palette flag.
    m.vh_init_palette = sonson_palette_from_prom;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = sonson_draw_screen;
    m.sound[0] = SoundSlot{SOUND_AY8910, &sonson_ay8910_interface};
    return m;
}

using namespace port_templates;

// Active low: an idle port reads 0xFF and a press clears its bit. Pass a single flag constant,
// since the argument is not parenthesised.
#define SONSON_PLAYER(p)                                                                                      \
    PORT_START, bit(0x01, 0x01, IPT_BUTTON1 | p), bit(0x02, 0x02, IPT_UNKNOWN),                               \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | p), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | p),                       \
        bit(0x10, 0x10, IPT_JOYSTICK_UP | p), bit(0x20, 0x20, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN)

}  // namespace

// The five blocks must stay in the order of addresses 0x3002-0x3006. The 16 coinage choices cover
// every value of the low four bits, from 0x00 for free play to 0x0F for one coin, one credit. Not
// all defaults are set bits: demo sounds are on at 0, so the first bank starts at 0xDF, and the
// second at 0xEB.
const InputPortTemplate input_ports_sonson[] = {
    SONSON_PLAYER(IPF_PLAYER1),
    SONSON_PLAYER(IPF_PLAYER2),

    PORT_START,
    bit(0x01, 0x01, IPT_START1),
    bit(0x02, 0x02, IPT_START2),
    bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN),
    bit(0x10, 0x10, IPT_COIN1),
    bit(0x20, 0x20, IPT_COIN2),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),

    PORT_START,
    label(0x0F, 0x0F, "Coinage"),
    choice(0x02, "4 Coins/1 Credit"),
    choice(0x05, "3 Coins/1 Credit"),
    choice(0x08, "2 Coins/1 Credit"),
    choice(0x04, "3 Coins/2 Credits"),
    choice(0x01, "4 Coins/3 Credits"),
    choice(0x0F, "1 Coin/1 Credit"),
    choice(0x03, "3 Coins/4 Credits"),
    choice(0x07, "2 Coins/3 Credits"),
    choice(0x0E, "1 Coin/2 Credits"),
    choice(0x06, "2 Coins/5 Credits"),
    choice(0x0D, "1 Coin/3 Credits"),
    choice(0x0C, "1 Coin/4 Credits"),
    choice(0x0B, "1 Coin/5 Credits"),
    choice(0x0A, "1 Coin/6 Credits"),
    choice(0x09, "1 Coin/7 Credits"),
    choice(0x00, "Free Play"),
    label(0x10, 0x10, "Coinage affects"),
    choice(0x10, "Coin A"),
    choice(0x00, "Coin B"),
    label(0x20, 0x00, "Demo Sounds"),
    choice(0x20, "Off"),
    choice(0x00, "On"),
    label(0x40, 0x40, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x40, "Off"),
    choice(0x00, "On"),
    label(0x80, 0x80, "unknown"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    label(0x03, 0x03, "Lives"),
    choice(0x03, "3"),
    choice(0x02, "4"),
    choice(0x01, "5"),
    choice(0x00, "7"),
    label(0x04, 0x00, "2 Players Game"),
    choice(0x04, "1 Credit"),
    choice(0x00, "2 Credits"),
    label(0x18, 0x08, "Bonus Life"),
    choice(0x08, "20000 80000 100000"),
    choice(0x00, "30000 90000 120000"),
    choice(0x18, "20000"),
    choice(0x10, "30000"),
    label(0x60, 0x60, "Difficulty"),
    choice(0x60, "Easy"),
    choice(0x40, "Medium"),
    choice(0x20, "Hard"),
    choice(0x00, "Hardest"),
    label(0x80, 0x80, "Freeze"),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    LIST_END,
};

#undef SONSON_PLAYER

// Has external linkage because it lies between the unnamed namespaces.
MachineDescription machine_sonson = make_sonson();

namespace {

// Program files load at the addresses where the CPUs see them, so region offsets and map addresses
// agree: three 16 KB files fill 0x4000-0xFFFF, and the sound file sits at 0xE000. The graphics
// regions are marked disposable, but the colour PROM region is not.
const RomModule rom_sonson[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("sonson.81.0", 0x4000, 0x4000, 0),
    ROM_LOAD("sonson.81.1", 0x8000, 0x4000, 0),
    ROM_LOAD("sonson.81.2", 0xC000, 0x4000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("sonson.82.0", 0xE000, 0x2000, 0),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("sonson.89.0", 0x0000, 0x2000, 0),
    ROM_LOAD("sonson.89.1", 0x2000, 0x2000, 0),
    ROM_REGION(0xC000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("sonson.8a.0", 0x0000, 0x4000, 0),
    ROM_LOAD("sonson.8a.1", 0x4000, 0x4000, 0),
    ROM_LOAD("sonson.8a.2", 0x8000, 0x4000, 0),
    ROM_REGION(0x0240, MEMREGION_PROMS),
    ROM_LOAD("sonson.91.0", 0x0000, 0x0240, 0),
    ROM_LIST_END(),
};

}  // namespace

// A const object would be local to this file without the explicit extern. The entry points to the
// machine, inputs and ROM list, so those must be defined or declared above it.
extern const GameEntry driver_sonson = {"sonson", &driver_root, "sonson", "Son Son", "1984", "Capcom",
                                        &machine_sonson, input_ports_sonson, nullptr, rom_sonson, 0};
