// Ping Pong board: a Z80 at 3.072 MHz that writes its SN76496 itself,
// interrupted 16 times a frame (an IRQ at the last call and an NMI at every
// second one, each gated by its own bit of the byte at 0xA000), two-bit
// characters and sprites. No checksums are known for these files; the
// loader checks their names and lengths.
#include "drivers/pingpong.h"

#include "boardvideo/pingpong.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/sn76496.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// Describes a one-CPU board to the emulator core through tables and one interrupt routine. The
// Z80's writes go through the write map to colour, video and sprite RAM, the sound chip and the
// byte this pointer is bound to, which pingpong_frame_interrupt reads to decide what to raise.
// make_pingpong gathers maps, layouts, sound and video hooks into machine_pingpong, and
// driver_pingpong ties that to the input ports and ROM list. Layouts, colour ranges and ROM
// regions have to agree in size across the tables.
uint8_t* pingpong_int_enable = nullptr;

// The call index counts down, from 15 to 0 with 16 calls, so a fully enabled frame gets eight
// NMIs, at 15, 13 and so on down to 1, then one IRQ at 0.
int32_t pingpong_frame_interrupt() {
    const int index = interrupt_loop_index();
    // Until the write map has bound the pointer there is no byte to test; the 0 used then leaves
    // both interrupts disabled.
    const uint8_t enable = pingpong_int_enable ? *pingpong_int_enable : 0;
    if (index == 0) return (enable & 0x04) ? interrupt_gen_irq() : interrupt_gen_none();
    if ((index & 1) && (enable & 0x08)) return interrupt_gen_nmi();
    return interrupt_gen_none();
}

namespace {

const ReadRange pingpong_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x9000, 0x97FF, MAP_RAM},
    {0xA800, 0xA800, read_input_port_0_r},
    {0xA880, 0xA880, read_input_port_1_r},
    {0xA900, 0xA900, read_input_port_2_r},
    {0xA980, 0xA980, read_input_port_3_r},
    {},
};

// Colour and video RAM are read as plain memory but written through handlers. The sprite bytes
// have a range of their own, 0x50 long, so that spriteram points at 0x9003; the ranges on both
// sides keep the rest writable.
const WriteRange pingpong_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x83FF, generic_colorram_w, &colorram},
    {0x8400, 0x87FF, generic_videoram_w, &videoram, &videoram_size},
    {0x9000, 0x9002, MAP_RAM},
    {0x9003, 0x9052, MAP_RAM, &spriteram, &spriteram_size},
    {0x9053, 0x97FF, MAP_RAM},
    {0xA000, 0xA000, MAP_RAM, &pingpong_int_enable},
    {0xA200, 0xA200, MAP_NOP},
    {0xA400, 0xA400, SN76496_data_0_w},
    {0xA600, 0xA600, watchdog_kick_w},
    {},
};

// Two planes in each byte's nibbles, pixels taken from the low bit up.
constexpr GraphicsLayout pingpong_layout(uint16_t size, uint32_t total) {
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = 2;
    l.planeoffset[0] = 4;
    l.planeoffset[1] = 0;
    const int groups = size / 4;
    for (int g = 0; g < groups; g++) {
        // Four pixels by eight rows fill 64 bits. Characters take these blocks in order, giving x
        // offsets 3, 2, 1, 0, 67, 66, 65, 64; sprites take them from the last, so theirs begin
        // 195, 194, 193, 192 and end 3, 2, 1, 0.
        const uint32_t base = size == 8 ? 64u * g : 64u * (groups - 1 - g);
        for (int i = 0; i < 4; i++) l.xoffset[4 * g + i] = base + 3 - i;
    }
    // A sprite's upper eight rows use four blocks of 64 bits, so row 8 starts at bit 256. The
    // character layout gets these offsets too, but its height of 8 stops short of them.
    for (int i = 0; i < 8; i++) l.yoffset[i] = 8u * i, l.yoffset[8 + i] = 256 + 8u * i;
    // Counted in bits: 512 characters of 16 bytes, like 128 sprites of 64 bytes, come to 0x2000
    // bytes, the size of their ROM region.
    l.charincrement = size == 8 ? 128 : 512;
    return l;
}

constexpr GraphicsLayout char_layout = pingpong_layout(8, 512);
constexpr GraphicsLayout sprite_layout = pingpong_layout(16, 128);

// Characters use 64 sets of 4 colours, table entries 0-255; sprites start at 64 * 4 and use
// 256-511, which makes up the 512 entries of color_table_len.
const GraphicsDecodeEntry pingpong_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 64},
    {MEMREGION_GFX2, 0, &sprite_layout, 64 * 4, 64},
    {},
};

const SN76496Config pingpong_sn76496_interface = {1, {2304000}, {100}};

constexpr MachineDescription make_pingpong() {
    MachineDescription m;
    // The 16 sets the range that pingpong_frame_interrupt counts down; at 60 frames a second its
    // calls come 3200 cycles apart (3072000 / 60 / 16).
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, pingpong_readmem, pingpong_writemem, nullptr, nullptr,
                       pingpong_frame_interrupt, 16, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = pingpong_gfxdecodeinfo;
    m.total_colors = 32;
    m.color_table_len = 512;
    m.vh_init_palette = pingpong_palette_setup;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = pingpong_video_update;
    m.sound[0] = SoundSlot{SOUND_SN76496, &pingpong_sn76496_interface};
    return m;
}

using namespace port_templates;

// The board's own coin order; Coin A's values are Coin B's shifted left by 4.
#define PINGPONG_COINS(s)                                                                                   \
    choice(0x04 << s, "4 Coins/1 Credit"), choice(0x0A << s, "3 Coins/1 Credit"),                             \
        choice(0x01 << s, "2 Coins/1 Credit"), choice(0x02 << s, "3 Coins/2 Credits"),                        \
        choice(0x08 << s, "4 Coins/3 Credits"), choice(0x0F << s, "1 Coin/1 Credit"),                         \
        choice(0x0C << s, "3 Coins/4 Credits"), choice(0x0E << s, "2 Coins/3 Credits"),                       \
        choice(0x07 << s, "1 Coin/2 Credits"), choice(0x06 << s, "2 Coins/5 Credits"),                        \
        choice(0x0B << s, "1 Coin/3 Credits"), choice(0x03 << s, "1 Coin/4 Credits"),                         \
        choice(0x0D << s, "1 Coin/5 Credits"), choice(0x05 << s, "1 Coin/6 Credits"),                         \
        choice(0x09 << s, "1 Coin/7 Credits"), choice(0x00, "Free Play")

#define PINGPONG_UNKNOWN(mask) label(mask, 0x00, "Unknown"), choice(mask, "Off"), choice(0x00, "On")

}  // namespace

// Buttons and coins rest at 1. The order of the groups gives the port numbers used in the read
// map. With the defaults the coin port reads 0xFF, one coin a credit in both slots, and the last
// port 0x06.
const InputPortTemplate input_ports_pingpong[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_UNKNOWN),
    bit(0x02, 0x02, IPT_UNKNOWN),
    label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    bit(0x08, 0x08, IPT_START2),
    bit(0x10, 0x10, IPT_START1),
    bit(0x20, 0x20, IPT_COIN3),
    bit(0x40, 0x40, IPT_COIN2),
    bit(0x80, 0x80, IPT_COIN1),

    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON2 | IPF_PLAYER2),
    bit(0x02, 0x02, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0x04, 0x04, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x08, 0x08, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x10, 0x10, IPT_BUTTON2 | IPF_PLAYER1),
    bit(0x20, 0x20, IPT_JOYSTICK_LEFT | IPF_PLAYER1),
    bit(0x40, 0x40, IPT_JOYSTICK_RIGHT | IPF_PLAYER1),
    bit(0x80, 0x80, IPT_BUTTON1 | IPF_PLAYER1),

    PORT_START,
    label(0x0F, 0x0F, "Coin B"),
    PINGPONG_COINS(0),
    label(0xF0, 0xF0, "Coin A"),
    PINGPONG_COINS(4),

    PORT_START,
    label(0x01, 0x00, "Demo Sounds"),
    choice(0x01, "Off"),
    choice(0x00, "On"),
    label(0x06, 0x06, "Difficulty"),
    choice(0x06, "Easy"),
    choice(0x02, "Normal"),
    choice(0x04, "Difficult"),
    choice(0x00, "Very Difficult"),
    PINGPONG_UNKNOWN(0x08),
    PINGPONG_UNKNOWN(0x10),
    PINGPONG_UNKNOWN(0x20),
    PINGPONG_UNKNOWN(0x40),
    PINGPONG_UNKNOWN(0x80),
    LIST_END,
};

#undef PINGPONG_COINS
#undef PINGPONG_UNKNOWN

MachineDescription machine_pingpong = make_pingpong();

namespace {

// The two program files fill 0x0000-0x7FFF, the range both maps call ROM. The PROMs follow one
// another without gaps, at 0, 0x20 and 0x120, up to 0x220.
const RomModule rom_pingpong[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("pp_e04.rom", 0x0000, 0x4000, 0),
    ROM_LOAD("pp_e03.rom", 0x4000, 0x4000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("pp_e01.rom", 0x0000, 0x2000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("pp_e02.rom", 0x0000, 0x2000, 0),
    ROM_REGION(0x0220, MEMREGION_PROMS),
    ROM_LOAD("pingpong.3j", 0x0000, 0x0020, 0),
    ROM_LOAD("pingpong.11j", 0x0020, 0x0100, 0),
    ROM_LOAD("pingpong.5h", 0x0120, 0x0100, 0),
    ROM_LIST_END(),
};

}  // namespace

extern const GameEntry driver_pingpong = {"pingpong", &driver_root, "pingpong", "Ping Pong", "1985", "Konami",
                                          &machine_pingpong, input_ports_pingpong, nullptr, rom_pingpong, 0};
