// King of Boxer and Ring King: four Z80s at 4 MHz. The main CPU runs the
// game; the video CPU fills the background and character RAM through its
// shared RAM, the sprite CPU the sprite RAM through its own; the sound CPU
// plays an AY-3-8910 (whose port A reads the command) and a DAC on 6,000
// NMIs a second. The three game CPUs take a vblank NMI while enabled.
//
// Files of the Ring King sets not named below are named
// "<game>.<region>.<n>" and have no known CRC; the loader checks lengths.
#include "drivers/kingobox.h"

#include "boardlogic/kingobox.h"
#include "boardvideo/kingobox.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// ---- King of Boxer ----
const ReadRange main_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC3FF, MAP_RAM},
    {0xE000, 0xE7FF, kingofb_sprite_shared_r},
    {0xE800, 0xEFFF, kingofb_video_shared_r},
    {0xF000, 0xF7FF, MAP_RAM},
    {0xFC00, 0xFC00, read_input_port_0_r},
    {0xFC01, 0xFC01, read_input_port_1_r},
    {0xFC02, 0xFC02, read_input_port_2_r},
    {0xFC03, 0xFC03, read_input_port_3_r},
    {0xFC04, 0xFC04, read_input_port_4_r},
    {0xFC05, 0xFC05, read_input_port_5_r},
    {},
};
// The shared RAM windows name no base pointer here, because the write maps of the video and sprite
// CPUs supply it. Both sides meet by offset: a main CPU write to 0xE810 and a video CPU read of
// 0xA010 both have offset 0x10. Each window is 0x800 bytes on both sides, so a change of size
// belongs in both maps.
const WriteRange main_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC3FF, MAP_RAM},
    {0xE000, 0xE7FF, kingofb_sprite_shared_w},
    {0xE800, 0xEFFF, kingofb_video_shared_w},
    {0xF000, 0xF7FF, MAP_RAM},
    {0xF800, 0xF800, kingofb_control_w},
    {0xF801, 0xF801, nullptr},
    {0xF802, 0xF802, MAP_RAM, &kingofb_scroll_y},
    {0xF803, 0xF803, kingofb_scroll_interrupt_w},
    {0xF804, 0xF804, kingofb_video_cpu_trigger_w},
    {0xF807, 0xF807, kingofb_sound_command_w},
    {},
};
const ReadRange video_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA000, 0xA7FF, kingofb_video_shared_r},
    {0xC000, 0xC0FF, generic_videoram_r},
    {0xC400, 0xC4FF, generic_colorram_r},
    {0xC800, 0xCFFF, MAP_RAM},
    {},
};
// This map also binds the base pointers and sizes of the video RAM blocks. The 0x100 bytes of
// videoram fit a 16 by 16 grid of 16-pixel tiles, and the 0x400 bytes of kingofb_charram a 32 by
// 32 grid of 8-pixel characters, so either grid spans 256 by 256 pixels. Colour and attribute
// blocks have the same lengths as the blocks they go with.
const WriteRange video_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA000, 0xA7FF, kingofb_video_shared_w, &kingofb_video_shared},
    {0xC000, 0xC0FF, generic_videoram_w, &videoram, &videoram_size},
    {0xC400, 0xC4FF, generic_colorram_w, &colorram},
    {0xC800, 0xCBFF, MAP_RAM, &kingofb_charram, &kingofb_charram_size},
    {0xCC00, 0xCFFF, MAP_RAM, &kingofb_charattr},
    {},
};
const ReadRange sprite_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA000, 0xA7FF, kingofb_sprite_shared_r},
    {0xC000, 0xC3FF, generic_spriteram_r},
    {0xC400, 0xC43F, MAP_RAM},
    {},
};
// spriteram_size covers only the 0x400 bytes up to 0xC3FF. The 0x40 bytes after it are plain RAM
// without a base pointer.
const WriteRange sprite_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA000, 0xA7FF, kingofb_sprite_shared_w, &kingofb_sprite_shared},
    {0xC000, 0xC3FF, generic_spriteram_w, &spriteram, &spriteram_size},
    {0xC400, 0xC43F, MAP_RAM},
    {},
};
const ReadRange sound_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC3FF, MAP_RAM},
    {},
};
// The entry for 0x8000 overlaps the ROM range after it, so its place ahead of that range matters;
// keep the narrow entry first.
const WriteRange sound_writemem[] = {
    {0x8000, 0x8000, nullptr},
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC3FF, MAP_RAM},
    {},
};
const PortReadRange sound_readport[] = {
    {0x08, 0x08, AY8910_data_0_r},
    {},
};
// A register is selected through 0x0C before its data moves through 0x08. To fetch a command, the
// sound program selects register 14, the chip's port A, and reads port 0x08, which
// ay8910_interface connects to read_sound_latch1_r.
const PortWriteRange sound_writeport[] = {
    {0x00, 0x00, kingofb_dac_w},
    {0x08, 0x08, AY8910_data_0_w},
    {0x0C, 0x0C, AY8910_address_0_w},
    {},
};

// ---- Ring King ----
const ReadRange rk_main_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC3FF, MAP_RAM},
    {0xC800, 0xCFFF, kingofb_sprite_shared_r},
    {0xD000, 0xD7FF, kingofb_video_shared_r},
    {0xE000, 0xE000, read_input_port_0_r},
    {0xE001, 0xE001, read_input_port_1_r},
    {0xE002, 0xE002, read_input_port_2_r},
    {0xE003, 0xE003, read_input_port_3_r},
    {0xE004, 0xE004, read_input_port_4_r},
    {0xE005, 0xE005, read_input_port_5_r},
    {0xF000, 0xF7FF, MAP_RAM},
    {},
};
// Program ROM runs on to 0xBFFF here, room for the three 0x4000-byte files that RK_SET loads,
// where the King of Boxer map stops at 0x7FFF for its two.
const WriteRange rk_main_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC3FF, MAP_RAM},
    {0xC800, 0xCFFF, kingofb_sprite_shared_w},
    {0xD000, 0xD7FF, kingofb_video_shared_w},
    {0xD800, 0xD800, kingofb_control_w},
    {0xD801, 0xD801, kingofb_sprite_cpu_trigger_w},
    {0xD802, 0xD802, kingofb_video_cpu_trigger_w},
    {0xD803, 0xD803, kingofb_sound_command_w},
    {0xE800, 0xE800, MAP_RAM, &kingofb_scroll_y},
    {0xF000, 0xF7FF, MAP_RAM},
    {},
};
const ReadRange rk_video_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xC000, 0xC7FF, kingofb_video_shared_r},
    {0xA800, 0xA8FF, generic_videoram_r},
    {0xAC00, 0xACFF, generic_colorram_r},
    {0xA000, 0xA7FF, MAP_RAM},
    {},
};
// None of these ranges overlap, so they need not stand in address order. kingofb_charram and
// kingofb_charattr must stay adjacent as long as the read map covers them with the single range
// 0xA000 to 0xA7FF.
const WriteRange rk_video_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xC000, 0xC7FF, kingofb_video_shared_w, &kingofb_video_shared},
    {0xA800, 0xA8FF, generic_videoram_w, &videoram, &videoram_size},
    {0xAC00, 0xACFF, generic_colorram_w, &colorram},
    {0xA000, 0xA3FF, MAP_RAM, &kingofb_charram, &kingofb_charram_size},
    {0xA400, 0xA7FF, MAP_RAM, &kingofb_charattr},
    {},
};
const ReadRange rk_sprite_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xC800, 0xCFFF, kingofb_sprite_shared_r},
    {0xA000, 0xA3FF, generic_spriteram_r},
    {0xA400, 0xA43F, MAP_RAM},
    {},
};
// On this board the sprite CPU sees its shared RAM at 0xC800, the same address as the main CPU
// does, while the video CPU sees at 0xC000 what the main CPU has at 0xD000.
const WriteRange rk_sprite_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xC800, 0xCFFF, kingofb_sprite_shared_w, &kingofb_sprite_shared},
    {0xA000, 0xA3FF, generic_spriteram_w, &spriteram, &spriteram_size},
    {0xA400, 0xA43F, MAP_RAM},
    {},
};
const PortReadRange rk_sound_readport[] = {
    {0x02, 0x02, AY8910_data_0_r},
    {},
};
const PortWriteRange rk_sound_writeport[] = {
    {0x00, 0x00, kingofb_dac_w},
    {0x02, 0x02, AY8910_data_0_w},
    {0x03, 0x03, AY8910_address_0_w},
    {},
};

// ---- Graphics ----
constexpr GraphicsLayout kb_chars() {
    // All layout offsets count bits, not bytes. One character takes 64 bits, or 8 bytes, so 512 of
    // them fill 0x1000 bytes; that is why kb_gfxdecode starts its second character set at 0x1000.
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 512, l.planes = 1;
    l.planeoffset[0] = 0;
    // Each row is one byte. Column 5 of row 2 in character 3 is bit 3 * 64 + 2 * 8 + 5 = 213.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}
constexpr GraphicsLayout kb_tiles(uint32_t total, uint32_t p0, uint32_t p1, uint32_t right) {
    // Each plane of a tile is stored as two strips of 8 by 16 pixels, 128 bits each, in different
    // parts of the region. The distances must therefore be multiples of total * 128 bits: 131072
    // for 1024 tiles, 65536 for 512.
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = total, l.planes = 3;
    l.planeoffset[0] = p0, l.planeoffset[1] = p1, l.planeoffset[2] = 0;
    // Despite its name, the offset in right supplies the first eight columns, and the strip at the
    // plane's own start supplies the last eight.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = right + i, l.xoffset[8 + i] = i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 128;
    return l;
}
constexpr GraphicsLayout rk_chars(uint32_t first) {
    // Two character sets share the same bytes: first = 7 takes bits 7 to 4 of each byte and first
    // = 3 takes bits 3 to 0. A value below 3 would wrap around in the unsigned subtraction.
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 512, l.planes = 1;
    l.planeoffset[0] = 0;
    // The first four pixels of a row come from one byte and the last four from the byte 32768
    // bits, or 0x1000 bytes, further on. Bits are taken in descending order.
    for (uint32_t i = 0; i < 4; i++) l.xoffset[i] = first - i, l.xoffset[4 + i] = 32768 + first - i;
    // Rows are stored bottom up: row 0 is at bit 56, the character's last byte, and row 7 at bit
    // 0.
    for (uint32_t i = 0; i < 8; i++) l.yoffset[i] = 56 - 8 * i;
    l.charincrement = 64;
    return l;
}
constexpr GraphicsLayout rk_sprites(uint32_t total, uint32_t p1, uint32_t p2) {
    // Unlike kb_tiles, both strips of a plane lie together here, so a picture advances by 256 bits
    // and the planes follow one another whole. With 1024 pictures a plane takes 262144 bits, or
    // 0x8000 bytes, which is two of the 0x4000-byte files.
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = total, l.planes = 3;
    l.planeoffset[0] = 0, l.planeoffset[1] = p1, l.planeoffset[2] = p2;
    // Columns 0 to 7 use bits 7 down to 0 of the first strip, and columns 8 to 15 use bits 135
    // down to 128, 16 bytes later in the second strip.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 7 - i, l.xoffset[8 + i] = 135 - i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout rk_tiles() {
    // The 0x8000-byte region works as four quarters of 65536 bits. Planes 1 and 2 are the two
    // nibbles of each byte in the first half of the region, and plane 0 is one nibble in the
    // second half, which is where 131072 + 4 comes from.
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 256, l.planes = 3;
    l.planeoffset[0] = 131076, l.planeoffset[1] = 0, l.planeoffset[2] = 4;
    // Each group of four columns comes from its own nibble, alternating between two quarters 65536
    // bits apart; the 128 added to some offsets selects the tile's other 16 bytes.
    const uint32_t xs[16] = {131, 130, 129, 128, 65539, 65538, 65537, 65536, 3, 2, 1, 0, 65667, 65666, 65665, 65664};
    // Rows are read bottom up. The highest bit reached is 131076 + 65667 + 120 + 255 * 256 =
    // 262143, exactly the last bit of the region, so neither the tile count nor an offset can grow
    // without a larger ROM region.
    for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 120 - 8 * i;
    l.charincrement = 256;
    return l;
}
// The constants follow the file order in the ROM lists. For kb_tiles2, 131072 bits are one
// 0x4000-byte file: the files at 0x0000, 0x4000 and 0x8000 hold planes 2, 1 and 0 for columns 8 to
// 15, and the next three hold the same planes for columns 0 to 7.
constexpr GraphicsLayout kb_charlayout = kb_chars(), kb_tiles2 = kb_tiles(1024, 262144, 131072, 393216),
                         kb_tiles3 = kb_tiles(512, 131072, 65536, 196608);
constexpr GraphicsLayout rk_chars0 = rk_chars(7), rk_chars1 = rk_chars(3), rk_sprites2 = rk_sprites(1024, 262144, 524288),
                         rk_sprites3 = rk_sprites(512, 131072, 262144), rk_tilelayout = rk_tiles();

// The last two numbers are the first colour table entry and the count of colour codes. Three-plane
// sets use 32 codes of 8 entries, 0 to 255; one-plane characters use 8 codes of 2 entries, 256 to
// 271. Together they fill the 272 entries of color_table_len.
const GraphicsDecodeEntry kb_gfxdecode[] = {
    {0x89, 0x0000, &kb_charlayout, 256, 8}, {0x89, 0x1000, &kb_charlayout, 256, 8},
    {0x8A, 0x0000, &kb_tiles2, 0, 32},      {0x8B, 0x0000, &kb_tiles3, 0, 32},
    {},
};
// Both character entries start at offset 0 because rk_chars0 and rk_chars1 already pick different
// nibbles. The first four sets keep the order of kb_gfxdecode, and the extra tile set comes last.
const GraphicsDecodeEntry rk_gfxdecode[] = {
    {0x89, 0, &rk_chars0, 256, 8}, {0x89, 0, &rk_chars1, 256, 8}, {0x8A, 0, &rk_sprites2, 0, 32},
    {0x8B, 0, &rk_sprites3, 0, 32}, {0x8C, 0, &rk_tilelayout, 0, 32}, {},
};

// The callback in the port A slot is the sound program's only route to the command latch, since
// its memory and port maps have no entry for the latch.
const AY8910Config ay8910_interface = {1, 1500000, {25}, {read_sound_latch1_r}, {}, {}, {}};
const DACConfig dac_interface = {1, {25}};

// Builds either board from one description. The game CPUs' memory maps, the sound ports, the
// graphics list, the palette and the update function depend on rk; clocks, timing, screen and
// sound chips are common, so a change to those reaches both machines.
MachineDescription make_machine(bool rk) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, rk ? rk_main_readmem : main_readmem, rk ? rk_main_writemem : main_writemem,
                       nullptr, nullptr, kingofb_interrupt, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80, 4000000, rk ? rk_video_readmem : video_readmem, rk ? rk_video_writemem : video_writemem,
                       nullptr, nullptr, kingofb_interrupt, 1, nullptr, 0, nullptr};
    m.cpu[2] = CpuSlot{CPU_Z80, 4000000, rk ? rk_sprite_readmem : sprite_readmem,
                       rk ? rk_sprite_writemem : sprite_writemem, nullptr, nullptr, kingofb_interrupt, 1, nullptr, 0,
                       nullptr};
    // The sound CPU has no vblank handler, only the timed NMI. At 4 MHz and 6,000 NMIs a second it
    // has about 667 cycles for each one. Both games share its memory maps and differ only in the
    // port numbers of the AY-3-8910.
    m.cpu[3] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, sound_readmem, sound_writemem,
                       rk ? rk_sound_readport : sound_readport, rk ? rk_sound_writeport : sound_writeport, nullptr, 0,
                       interrupt_gen_nmi, 6000, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // At 60 frames a second this makes 6,000 slices, about 667 cycles each at 4 MHz. The CPUs
    // exchange data through shared RAM and latches, so fewer slices would let one run further
    // ahead before another sees its writes.
    m.cpu_slices_per_frame = 100;
    m.screen_width = 256;
    m.screen_height = 256;
    // The bounds are inclusive, so 16 to 239 shows 224 of the 256 lines.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = rk ? rk_gfxdecode : kb_gfxdecode;
    // There are fewer colours than the 272 table entries, so some entries must share a colour.
    m.total_colors = 264;
    m.color_table_len = 272;
    m.vh_init_palette = rk ? ringking_palette_init : kingofb_palette_init;
    m.video_attributes = 0;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = rk ? ringking_video_update : kingofb_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    m.sound[1] = SoundSlot{SOUND_DAC, &dac_interface};
    return m;
}

using namespace port_templates;

constexpr uint32_t FILLER = IPT_UNUSED | IPF_IGNORED;

}  // namespace

// The GameEntry objects below store only the addresses of these two machines. Their contents may
// be filled in during dynamic initialization, so a static initializer in another source file must
// not read them.
MachineDescription machine_kingofb = make_machine(false);
MachineDescription machine_ringking = make_machine(true);

// Idle bits are 0 here and a pressed control sets its bit. The macro opens its own port and leaves
// off the final comma, which the place of use supplies.
#define KB_PLAYER(p)                                                                                              \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_UP | (p)), bit(0x02, 0x00, IPT_JOYSTICK_DOWN | (p)),                 \
        bit(0x04, 0x00, IPT_JOYSTICK_RIGHT | (p)), bit(0x08, 0x00, IPT_JOYSTICK_LEFT | (p)),                      \
        bit(0x10, 0x00, IPT_BUTTON1 | (p)), bit(0x20, 0x00, IPT_BUTTON2 | (p)), bit(0xC0, 0x00, IPT_UNKNOWN)

// Each PORT_START opens the next port, and the six must stay in the order that the
// read_input_port_0_r to read_input_port_5_r entries expect: two switch banks, two players, coins
// and start, third buttons. The defaults in a bank add up to its resting byte, 0x01 + 0x20 = 0x21
// for the first.
const InputPortTemplate input_ports_kingofb[] = {
    PORT_START,
    label(0x03, 0x01, "Rest Up Points"), choice(0x02, "70000"), choice(0x01, "100000"), choice(0x03, "150000"),
    choice(0x00, "No"),
    label(0x04, 0x00, "Demo Sounds"), choice(0x04, "Off"), choice(0x00, "On"),
    label(0x18, 0x00, "Difficulty"), choice(0x00, "Easy"), choice(0x08, "Medium"), choice(0x10, "Hard"),
    choice(0x18, "Hardest"),
    label(0x20, 0x20, "Cabinet"), choice(0x20, "Upright"), choice(0x00, "Cocktail"),
    label(0x40, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x00, "Off"), choice(0x80, "On"),
    PORT_START,
    label(0x07, 0x00, "Coinage"), choice(0x07, "4 Coins/1 Credit"), choice(0x06, "3 Coins/1 Credit"),
    choice(0x05, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"), choice(0x01, "1 Coin/2 Credits"),
    choice(0x02, "1 Coin/3 Credits"), choice(0x03, "1 Coin/4 Credits"), choice(0x04, "1 Coin/5 Credits"),
    label(0x08, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x08, "On"),
    label(0x10, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x10, "On"),
    label(0x20, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0x40, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x00, "Freeze"), choice(0x00, "Off"), choice(0x80, "On"),
    KB_PLAYER(0),
    KB_PLAYER(IPF_PLAYER2),
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_UNKNOWN), bit(0x04, 0x00, IPT_START1), bit(0x08, 0x00, IPT_START2),
    bit(0xF0, 0x00, IPT_UNKNOWN),
    PORT_START,
    bit(0x01, 0x00, IPT_BUTTON3), bit(0x02, 0x00, IPT_BUTTON3 | IPF_PLAYER2), bit(0xFC, 0x00, IPT_UNKNOWN),
    LIST_END,
};

// The opposite polarity to KB_PLAYER: idle bits are 1 and pressing a control clears its bit.
#define RK_PLAYER(p)                                                                                              \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (p)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (p)),                 \
        bit(0x04, 0x04, IPT_JOYSTICK_RIGHT | (p)), bit(0x08, 0x08, IPT_JOYSTICK_LEFT | (p)),                      \
        bit(0x10, 0x10, IPT_BUTTON1 | (p)), bit(0x20, 0x20, IPT_BUTTON2 | (p)), bit(0xC0, 0xC0, FILLER)

// In the first bank, settings shared with King of Boxer carry complemented values: 70000 is 0x02
// there and 0x01 here. The two difficulty switches are coded differently, Medium being the upper
// bit of its pair for two players and the lower bit for one, so neither can be copied from the
// other. The vblank bit, 0x20 of the fifth port, rests at 0 among inputs that rest at 1.
const InputPortTemplate input_ports_ringking[] = {
    PORT_START,
    label(0x03, 0x03, "Replay"), choice(0x01, "70000"), choice(0x02, "100000"), choice(0x00, "150000"),
    choice(0x03, "No"),
    label(0x04, 0x04, "Demo Sounds"), choice(0x00, "Off"), choice(0x04, "On"),
    label(0x18, 0x10, "Difficulty(2P)"), choice(0x18, "Easy"), choice(0x10, "Medium"), choice(0x08, "Hard"),
    choice(0x00, "Hardest"),
    label(0x20, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x20, "Cocktail"),
    bit(0x40, 0x40, FILLER),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0x03, 0x03, "Coin A"), choice(0x00, "2 Coins/1 Credit"), choice(0x03, "1 Coin/1 Credit"),
    choice(0x02, "1 Coin/2 Credits"), choice(0x01, "1 Coin/3 Credits"),
    label(0x0C, 0x0C, "Coin B"), choice(0x00, "2 Coins/1 Credit"), choice(0x0C, "1 Coin/1 Credit"),
    choice(0x08, "1 Coin/2 Credits"), choice(0x04, "1 Coin/3 Credits"),
    label(0x30, 0x10, "Difficulty(1P)"), choice(0x30, "Easy"), choice(0x10, "Medium"), choice(0x20, "Hard"),
    choice(0x00, "Hardest"),
    label(0x40, 0x40, "Boxing Match"), choice(0x40, "2 Win,End"), choice(0x00, "1 Win,End"),
    label(0x80, 0x80, "Freeze"), choice(0x80, "Off"), choice(0x00, "On"),
    RK_PLAYER(0),
    RK_PLAYER(IPF_PLAYER2),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_TILT), bit(0x04, 0x04, IPT_START1), bit(0x08, 0x08, IPT_START2),
    bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x00, IPT_VBLANK), bit(0xC0, 0xC0, FILLER),
    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON3), bit(0x02, 0x02, IPT_BUTTON3 | IPF_PLAYER2), bit(0x04, 0x04, FILLER),
    bit(0x08, 0x08, IPT_COIN2), bit(0xF0, 0xF0, FILLER),
    LIST_END,
};

#undef KB_PLAYER
#undef RK_PLAYER

namespace {

// Program files fill exactly the ROM ranges of the memory maps, for example three of 0x4000 bytes
// for the sound CPU's 0x0000 to 0xBFFF. In regions 0x8A and 0x8B the load order decides which
// plane and strip a file supplies, so files cannot be swapped without changing the layouts.
const RomModule rom_kingofb[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("d09_22.bin", 0x0000, 0x4000, 0x6220bfa2), ROM_LOAD("e09_23.bin", 0x4000, 0x4000, 0x5782fdd8),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("b09_21.bin", 0x0000, 0x4000, 0x3fb39489),
    ROM_REGION(0x10000, 0x83),
    ROM_LOAD("j09_dcr.bin", 0x0000, 0x2000, 0x379f4f84),
    ROM_REGION(0x10000, 0x84),
    ROM_LOAD("f05_18.bin", 0x0000, 0x4000, 0xc057e28e), ROM_LOAD("h05_19.bin", 0x4000, 0x4000, 0x060253dd),
    ROM_LOAD("j05_20.bin", 0x8000, 0x4000, 0x64c137a4),
    ROM_REGION(0x2000, 0x89 | MEMREGION_DISPOSE),
    ROM_LOAD("vd15_13.bin", 0x0000, 0x2000, 0xe36d4f4f),
    ROM_REGION(0x18000, 0x8A | MEMREGION_DISPOSE),
    ROM_LOAD("vb01_01.bin", 0x00000, 0x4000, 0xce6580af), ROM_LOAD("vb04_03.bin", 0x04000, 0x4000, 0xcf74ea50),
    ROM_LOAD("vb07_05.bin", 0x08000, 0x4000, 0xd8b53975), ROM_LOAD("vb03_02.bin", 0x0C000, 0x4000, 0x4ab506d2),
    ROM_LOAD("vb05_04.bin", 0x10000, 0x4000, 0xecf95a2c), ROM_LOAD("vb08_06.bin", 0x14000, 0x4000, 0x8200cb2b),
    ROM_REGION(0xC000, 0x8B | MEMREGION_DISPOSE),
    ROM_LOAD("vd01_07.bin", 0x0000, 0x2000, 0x3d472a22), ROM_LOAD("vd04_09.bin", 0x2000, 0x2000, 0xcc002ea9),
    ROM_LOAD("vd07_11.bin", 0x4000, 0x2000, 0x23c1b3ee), ROM_LOAD("vd03_08.bin", 0x6000, 0x2000, 0xd6b1b8fe),
    ROM_LOAD("vd05_10.bin", 0x8000, 0x2000, 0xfce71e5a), ROM_LOAD("vd08_12.bin", 0xA000, 0x2000, 0x3f68b991),
    ROM_REGION(0x300, MEMREGION_PROMS),
    ROM_LOAD("vb14_col.bin", 0x000, 0x100, 0xc58e5121), ROM_LOAD("vb15_col.bin", 0x100, 0x100, 0x5ab06f25),
    ROM_LOAD("vb16_col.bin", 0x200, 0x100, 0x1171743f),
    ROM_LIST_END(),
};

// The regions every set shares after the main program: video, sprite and
// sound programs and the three graphics regions.
#define KB_COMMON(g)                                                                                              \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x0000, 0x4000, 0), ROM_REGION(0x10000, 0x83),      \
        ROM_LOAD(g ".83.0", 0x0000, 0x2000, 0), ROM_REGION(0x10000, 0x84), ROM_LOAD(g ".84.0", 0x0000, 0x4000, 0), \
        ROM_LOAD(g ".84.1", 0x4000, 0x4000, 0), ROM_LOAD(g ".84.2", 0x8000, 0x4000, 0),                          \
        ROM_REGION(0x2000, 0x89 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x2000, 0),                     \
        ROM_REGION(0x18000, 0x8A | MEMREGION_DISPOSE), ROM_LOAD(g ".8a.0", 0x00000, 0x4000, 0),                   \
        ROM_LOAD(g ".8a.1", 0x04000, 0x4000, 0), ROM_LOAD(g ".8a.2", 0x08000, 0x4000, 0),                         \
        ROM_LOAD(g ".8a.3", 0x0C000, 0x4000, 0), ROM_LOAD(g ".8a.4", 0x10000, 0x4000, 0),                         \
        ROM_LOAD(g ".8a.5", 0x14000, 0x4000, 0), ROM_REGION(0xC000, 0x8B | MEMREGION_DISPOSE),                    \
        ROM_LOAD(g ".8b.0", 0x0000, 0x2000, 0), ROM_LOAD(g ".8b.1", 0x2000, 0x2000, 0),                           \
        ROM_LOAD(g ".8b.2", 0x4000, 0x2000, 0), ROM_LOAD(g ".8b.3", 0x6000, 0x2000, 0),                           \
        ROM_LOAD(g ".8b.4", 0x8000, 0x2000, 0), ROM_LOAD(g ".8b.5", 0xA000, 0x2000, 0)

// g must be a string literal, because the names are built by joining adjacent literals: "ringking"
// and ".81.0" give "ringking.81.0". The two PROM names leave g out, so both sets that use this
// macro name the same PROM files.
#define RK_SET(g)                                                                                                 \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x0000, 0x4000, 0),                                  \
        ROM_LOAD(g ".81.1", 0x4000, 0x4000, 0), ROM_LOAD(g ".81.2", 0x8000, 0x4000, 0), KB_COMMON(g),             \
        ROM_REGION(0x8000, 0x8C | MEMREGION_DISPOSE), ROM_LOAD(g ".8c.0", 0x0000, 0x8000, 0),                     \
        ROM_REGION(0x200, MEMREGION_PROMS), ROM_LOAD("82s135.2a", 0x000, 0x100, 0),                               \
        ROM_LOAD("82s129.1a", 0x100, 0x100, 0), ROM_LIST_END()

const RomModule rom_ringking[] = {RK_SET("ringking")};
const RomModule rom_ringkin2[] = {RK_SET("ringkin2")};
// This set has two main program files, three PROMs and no 0x8C region, which is the shape of the
// King of Boxer set, and driver_ringkin3 accordingly uses machine_kingofb.
const RomModule rom_ringkin3[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("ringkin3.81.0", 0x0000, 0x4000, 0), ROM_LOAD("ringkin3.81.1", 0x4000, 0x4000, 0),
    KB_COMMON("ringkin3"),
    ROM_REGION(0x300, MEMREGION_PROMS),
    ROM_LOAD("ringkin3.91.0", 0x000, 0x100, 0), ROM_LOAD("82s135.2a", 0x100, 0x100, 0),
    ROM_LOAD("82s129.1a", 0x200, 0x100, 0),
    ROM_LIST_END(),
};

#undef KB_COMMON
#undef RK_SET

}  // namespace

// A const object at namespace scope is local to its source file by default; extern lets other
// files link to these entries.
extern const GameEntry driver_kingofb = {"kingobox", &driver_root, "kingofb", "King of Boxer (English)", "1985",
                                         "Woodplace Inc.", &machine_kingofb, input_ports_kingofb, nullptr, rom_kingofb,
                                         0x5};
extern const GameEntry driver_ringking = {"kingobox", &driver_kingofb, "ringking", "Ring King (set 1)", "1985",
                                          "Data East USA", &machine_ringking, input_ports_ringking, nullptr,
                                          rom_ringking, 0x5};
extern const GameEntry driver_ringkin2 = {"kingobox", &driver_kingofb, "ringkin2", "Ring King (set 2)", "1985",
                                          "<unknown>", &machine_ringking, input_ports_kingofb, nullptr, rom_ringkin2,
                                          0xD};
// Set 3 pairs the King of Boxer machine and input list with its own ROM list, and is the only
// entry here with an init function.
extern const GameEntry driver_ringkin3 = {"kingobox", &driver_kingofb, "ringkin3", "Ring King (set 3)", "1985",
                                          "Data East USA", &machine_kingofb, input_ports_kingofb, ringkin3_game_init,
                                          rom_ringkin3, 0x5};
