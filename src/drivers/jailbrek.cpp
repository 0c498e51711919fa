// Jail Break board: a 6809 at 3 MHz that drives its SN76496 and VLM5030
// itself, an IRQ each frame and an NMI 500 times a second, each gated by a
// bit of the byte at 0x2044 that every reset clears, and a character field
// twice the screen's width scrolled per row. No checksums are known for
// these files; the loader checks their names and lengths.
#include "drivers/jailbrek.h"

#include "boardvideo/jailbrek.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/konami_coins.h"
#include "soundchips/sn76496.h"
#include "soundchips/vlm5030.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// One CPU runs the whole board through a pair of address tables, with reads and writes at the same
// address often reaching different devices. The write table also hands out pointers into RAM,
// among them the one declared here, and the two interrupt callbacks test that byte each time they
// are called. Machine init clears it, so neither interrupt is raised after a reset until the
// program writes the byte again. The rest describes the graphics, sound chips, inputs and ROM
// files, joined in one machine and one game entry.
uint8_t* jailbrek_int_enable = nullptr;

void jailbrek_machine_init() {
    // The pointer is null until the memory map fills it in, so this function and both interrupt
    // callbacks test it first.
    if (jailbrek_int_enable) *jailbrek_int_enable = 0;
}

int32_t jailbrek_vblank_interrupt() {
    // The conditional's test is the whole && expression, so a null pointer gives no interrupt, the
    // same as a clear bit.
    return jailbrek_int_enable && (*jailbrek_int_enable & 0x02) ? interrupt_gen_irq() : interrupt_gen_none();
}

int32_t jailbrek_timed_interrupt() {
    return jailbrek_int_enable && (*jailbrek_int_enable & 0x01) ? interrupt_gen_nmi() : interrupt_gen_none();
}

namespace {

// Reduces the chip's busy line to bit 0; the other bits read as 0.
uint32_t jailbrek_speech_status_r(uint32_t) { return VLM5030_busy_line_r() ? 1 : 0; }

// One write sets all three lines of the speech chip, so the program must repeat the bits it wants
// kept. Data 0x06 sets the start and reset lines and clears the VCU line. The speech data byte
// itself goes through 0x5000.
void jailbrek_speech_lines_w(uint32_t, uint32_t data) {
    VLM5030_vcu_line_w(data & 1);
    VLM5030_start_line_w((data >> 1) & 1);
    VLM5030_reset_line_w((data >> 2) & 1);
}

// Port 0, the coin switches, is read at 0x3303, after ports 2 to 4, so address order is not port
// order. Reading 0x3100 or 0x3300 gives switches or controls, while writing there drives the
// SN76496 or kicks the watchdog.
const ReadRange jailbrek_readmem[] = {
    {0x0000, 0x07FF, generic_colorram_r},
    {0x0800, 0x0FFF, generic_videoram_r},
    {0x1000, 0x10BF, MAP_RAM},
    {0x10C0, 0x14FF, MAP_RAM},
    {0x1500, 0x1FFF, MAP_RAM},
    {0x2000, 0x203F, MAP_RAM},
    {0x3000, 0x307F, MAP_NOP},
    {0x3100, 0x3100, read_input_port_1_r},
    {0x3200, 0x3200, MAP_NOP},
    {0x3300, 0x3300, read_input_port_2_r},
    {0x3301, 0x3301, read_input_port_3_r},
    {0x3302, 0x3302, read_input_port_4_r},
    {0x3303, 0x3303, read_input_port_0_r},
    {0x6000, 0x6000, jailbrek_speech_status_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The pointers in these entries are how the video code and the interrupt callbacks find their RAM;
// the sizes are taken from the ranges. The field of 0x800 bytes is 64 x 32 cells, with colours in
// the first block and characters in the second.
const WriteRange jailbrek_writemem[] = {
    {0x0000, 0x07FF, generic_colorram_w, &colorram},
    {0x0800, 0x0FFF, generic_videoram_w, &videoram, &videoram_size},
    {0x1000, 0x10BF, MAP_RAM, &spriteram, &spriteram_size},
    {0x10C0, 0x14FF, MAP_RAM},
    {0x1500, 0x1FFF, MAP_RAM},
    {0x2000, 0x203F, MAP_RAM, &jailbrek_scroll_ram},
    {0x2043, 0x2043, MAP_NOP},
    {0x2044, 0x2044, MAP_RAM, &jailbrek_int_enable},
    {0x3000, 0x307F, MAP_RAM},
    {0x3100, 0x3100, SN76496_data_0_w},
    {0x3200, 0x3200, MAP_NOP},
    {0x3300, 0x3300, watchdog_kick_w},
    {0x4000, 0x4000, jailbrek_speech_lines_w},
    {0x5000, 0x5000, VLM5030_data_byte_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Four bits a pixel, two pixels a byte.
constexpr GraphicsLayout jailbrek_layout(uint16_t size, uint32_t total) {
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = 4;
    for (int p = 0; p < 4; p++) l.planeoffset[p] = static_cast<uint32_t>(p);
    for (int i = 0; i < 8; i++) {
        l.xoffset[i] = 4u * i, l.yoffset[i] = 32u * i;
        // A sprite is four 8 x 8 blocks of 256 bits: top left, top right, bottom left, bottom
        // right. Pixel x = 9, y = 10 is at 256 + 4 + 512 + 64 = bit 836.
        if (size == 16) l.xoffset[8 + i] = 256 + 4u * i, l.yoffset[8 + i] = 512 + 32u * i;
    }
    // The bits in one picture: 8 * 8 * 4 or 16 * 16 * 4. The totals of 1024 characters and 512
    // sprites then exactly fill their ROM regions of 0x8000 and 0x10000 bytes.
    l.charincrement = size == 8 ? 256 : 1024;
    return l;
}

constexpr GraphicsLayout char_layout = jailbrek_layout(8, 1024);
constexpr GraphicsLayout sprite_layout = jailbrek_layout(16, 512);

// Characters use colour table entries 0-255 and sprites 256-511, sixteen groups of sixteen each,
// which together make up the 512 entries the machine asks for.
const GraphicsDecodeEntry jailbrek_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 16},
    {MEMREGION_GFX2, 0, &sprite_layout, 16 * 16, 16},
    {},
};

const SN76496Config jailbrek_sn76496_interface = {1, {1500000}, {100}};
const VLM5030Config jailbrek_vlm5030_interface = {3580000, 100, MEMREGION_SOUND1, 0, 0, nullptr};

constexpr MachineDescription make_jailbrek() {
    MachineDescription m;
    // At 3 MHz a frame is 50,000 cycles and the 500 Hz callback comes every 6,000, about eight
    // times a frame, so the NMI is not in step with the frame interrupt.
    m.cpu[0] = CpuSlot{CPU_M6809, 3000000, jailbrek_readmem, jailbrek_writemem, nullptr, nullptr,
                       jailbrek_vblank_interrupt, 1, jailbrek_timed_interrupt, 500, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // One slice is enough, since there is no second CPU to keep in step.
    m.cpu_slices_per_frame = 1;
    m.init_machine = jailbrek_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {8, 247, 16, 239};
    m.gfxdecodeinfo = jailbrek_gfxdecodeinfo;
    m.total_colors = 32;
    m.color_table_len = 512;
    m.vh_init_palette = jailbrek_palette_setup;
    m.vh_start = jailbrek_video_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = jailbrek_video_update;
    m.sound[0] = SoundSlot{SOUND_SN76496, &jailbrek_sn76496_interface};
    m.sound[1] = SoundSlot{SOUND_VLM5030, &jailbrek_vlm5030_interface};
    return m;
}

using namespace port_templates;

// Each use opens a port of its own, and the two uses at the end of the list become ports 3 and 4.
// Bits idle at 1.
#define JAILBREK_PLAYER(p)                                                                                     \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),               \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_UNKNOWN),     \
        bit(0x80, 0x80, IPT_UNKNOWN)

// Three list entries for a switch with no known purpose. The mask is also the default, so the
// switch starts at Off.
#define JAILBREK_UNKNOWN(mask) label(mask, mask, "Unknown"), choice(mask, "Off"), choice(0x00, "On")

}  // namespace

// A port's place in this list is its number in the read table, so a new port can only go at the
// end without changing that table.
const InputPortTemplate input_ports_jailbrek[] = {
    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COINS(4, "Invalid?"),

    PORT_START,
    label(0x03, 0x01, "Lives"),
    choice(0x03, "1"),
    choice(0x02, "2"),
    choice(0x01, "3"),
    choice(0x00, "5"),
    JAILBREK_UNKNOWN(0x04),
    label(0x08, 0x08, "Bonus Life"),
    choice(0x08, "30000 70000"),
    choice(0x00, "40000 80000"),
    JAILBREK_UNKNOWN(0x10),
    JAILBREK_UNKNOWN(0x20),
    JAILBREK_UNKNOWN(0x40),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    JAILBREK_PLAYER(IPF_PLAYER1),
    JAILBREK_PLAYER(IPF_PLAYER2),
    LIST_END,
};

#undef JAILBREK_PLAYER
#undef JAILBREK_UNKNOWN

MachineDescription machine_jailbrek = make_jailbrek();

namespace {

// The four PROM files are packed end to end. The two of 0x20 bytes come first, and the two of
// 0x100 bytes add up to one byte for each of the 512 colour table entries.
const RomModule rom_jailbrek[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("jailb11d.bin", 0x8000, 0x4000, 0),
    ROM_LOAD("jailb9d.bin", 0xC000, 0x4000, 0),
    ROM_REGION(0x8000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("jailb4f.bin", 0x0000, 0x4000, 0),
    ROM_LOAD("jailb5f.bin", 0x4000, 0x4000, 0),
    ROM_REGION(0x10000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("jailb3e.bin", 0x0000, 0x4000, 0),
    ROM_LOAD("jailb4e.bin", 0x4000, 0x4000, 0),
    ROM_LOAD("jailb5e.bin", 0x8000, 0x4000, 0),
    ROM_LOAD("jailb3f.bin", 0xC000, 0x4000, 0),
    ROM_REGION(0x0240, MEMREGION_PROMS),
    ROM_LOAD("jailbbl.cl2", 0x0000, 0x0020, 0),
    ROM_LOAD("jailbbl.cl1", 0x0020, 0x0020, 0),
    ROM_LOAD("jailbbl.bp2", 0x0040, 0x0100, 0),
    ROM_LOAD("jailbbl.bp1", 0x0140, 0x0100, 0),
    ROM_REGION(0x4000, MEMREGION_SOUND1),
    ROM_LOAD("jailb8c.bin", 0x0000, 0x2000, 0),
    ROM_LIST_END(),
};

}  // namespace

// The extern gives this const object external linkage, so other files can refer to it. The
// machine, inputs and ROM list above come together only here.
extern const GameEntry driver_jailbrek = {"jailbrek", &driver_root, "jailbrek", "Jail Break", "1986", "Konami",
                                          &machine_jailbrek, input_ports_jailbrek, nullptr, rom_jailbrek,
                                          GAME_NO_COCKTAIL_FLIP};
