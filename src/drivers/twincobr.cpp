// The Twin Cobra board: a 68000 at 7 MHz, a sound Z80 at 3.5 MHz with a
// YM3812 and a TMS320C10 at 3.5 MHz that works on the 68000's RAM. Twin
// Cobra, Kyukyoku Tiger, Flying Shark, Sky Shark, Hishou Zame and the Flying
// Shark bootleg; their input lists and ROM lists. The machine description of
// Wardner lives here too, beside the maps it shares.
#include "drivers/twincobr.h"

#include "boardlogic/twincobr.h"
#include "boardvideo/twincobr.h"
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

// Ties each processor's address ranges to ROM, RAM banks or handlers, then gathers those maps with
// clocks, graphics layouts and sound into one machine description. A second description starts as
// a copy of the first and swaps the processors, start-up routine, tile layouts and sound chip.
// Macros build the input and ROM lists, and the game entries at the end join a machine, an input
// list, a ROM list and an optional init routine. The parts agree by position: port handler numbers
// follow the order of PORT_START, and plane offsets follow the ROM load addresses. RAM pointers
// such as spriteram and palette_ram are bound through the write maps, so handlers share them.
const ReadRange readmem[] = {
    {0x000000, 0x02FFFF, MAP_ROM},
    {0x030000, 0x033FFF, twincobr_68k_dsp_r},
    {0x040000, 0x040FFF, MAP_BANK1},
    {0x050000, 0x050DFF, read_palette_ram_word_r},
    {0x078000, 0x078001, read_input_port_3_r},
    {0x078002, 0x078003, read_input_port_4_r},
    {0x078004, 0x078005, read_input_port_1_r},
    {0x078006, 0x078007, read_input_port_2_r},
    {0x078008, 0x078009, read_input_port_0_r},
    {0x07A000, 0x07ABFF, twincobr_sharedram_r},
    {0x07E000, 0x07E001, twincobr_text_vram_word_r},
    {0x07E002, 0x07E003, twincobr_bg_vram_word_r},
    {0x07E004, 0x07E005, twincobr_fg_vram_word_r},
    {},
};
// The fourth field binds a global pointer to the range's memory and the fifth receives its size,
// here 0x1000 bytes of sprite RAM. Palette RAM is 0xE00 bytes, which at two bytes a colour gives
// 1792 colours, the total the machine declares. Moving or resizing that range means changing the
// colour count too.
const WriteRange writemem[] = {
    {0x000000, 0x02FFFF, MAP_ROM},
    {0x030000, 0x033FFF, twincobr_68k_dsp_w, &twincobr_68k_dsp_ram},
    {0x040000, 0x040FFF, MAP_BANK1, &spriteram, &spriteram_size},
    {0x050000, 0x050DFF, palette_ram_xbgr555_word_w, &palette_ram},
    {0x060000, 0x060003, twincobr_crtc_w},
    {0x070000, 0x070003, twincobr_txscroll_w},
    {0x070004, 0x070005, twincobr_text_offset_w},
    {0x072000, 0x072003, twincobr_bgscroll_w},
    {0x072004, 0x072005, twincobr_bg_offset_w},
    {0x074000, 0x074003, twincobr_fgscroll_w},
    {0x074004, 0x074005, twincobr_fg_offset_w},
    {0x076000, 0x076003, twincobr_exscroll_w},
    {0x07800A, 0x07800B, twincobr_coin_w},
    {0x07800C, 0x07800D, twincobr_control_w},
    {0x07A000, 0x07AFFF, twincobr_sharedram_w},
    {0x07E000, 0x07E001, twincobr_text_vram_word_w},
    {0x07E002, 0x07E003, twincobr_bg_vram_word_w},
    {0x07E004, 0x07E005, twincobr_fg_vram_word_w},
    {},
};

// The sound Z80 has 0x800 bytes of RAM; its lists, like all the maps here, end with an empty entry
// that must stay last.
const ReadRange sound_readmem[] = {{0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x87FF, MAP_RAM}, {}};
// twincobr_sharedram is bound to this processor's own work RAM, so moving the range also moves
// what any user of that pointer sees.
const WriteRange sound_writemem[] = {{0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x87FF, MAP_RAM, &twincobr_sharedram}, {}};
// Port 5, with the coin and start bits of Twin Cobra, is read here and nowhere in the 68000's map,
// so on that game coins reach the 68000 by way of the sound processor. Both DIP banks, ports 3 and
// 4, are readable from either side.
const PortReadRange sound_readport[] = {
    {0x00, 0x00, YM3812_status_0_r},
    {0x10, 0x10, read_input_port_5_r},
    {0x40, 0x40, read_input_port_3_r},
    {0x50, 0x50, read_input_port_4_r},
    {},
};
// Coin outputs go to the same handler that the 68000 reaches at 0x07800A, so both processors act
// on the same coin state.
const PortWriteRange sound_writeport[] = {
    {0x00, 0x00, YM3812_address_0_w},
    {0x01, 0x01, YM3812_data_0_w},
    {0x20, 0x20, twincobr_coin_w},
    {},
};

// Ranges count bytes although the TMS320C10 works in 16-bit words: 0x1000 bytes of program are
// 2048 words, and 0x120 bytes at 0x8000 are the chip's 144 words of data RAM.
const ReadRange dsp_readmem[] = {{0x0000, 0x0FFF, MAP_ROM}, {0x8000, 0x811F, MAP_RAM}, {}};
const WriteRange dsp_writemem[] = {{0x0000, 0x0FFF, MAP_ROM}, {0x8000, 0x811F, MAP_RAM}, {}};
// Wardner's program is shorter, 0xC00 bytes or 1536 words, which equals the two 0x600-byte runs
// its ROM list loads.
const ReadRange wardner_dsp_readmem[] = {{0x0000, 0x0BFF, MAP_ROM}, {0x8000, 0x811F, MAP_RAM}, {}};
const WriteRange wardner_dsp_writemem[] = {{0x0000, 0x0BFF, MAP_ROM}, {0x8000, 0x811F, MAP_RAM}, {}};
// The second port goes to twincobr_bio_r; Wardner's list has only the first, though both boards
// use the same write ports.
const PortReadRange dsp_readport[] = {{0x01, 0x01, twincobr_dsp_r}, {0x02, 0x02, twincobr_bio_r}, {}};
const PortReadRange wardner_dsp_readport[] = {{0x01, 0x01, twincobr_dsp_r}, {}};
const PortWriteRange dsp_writeport[] = {{0x00, 0x03, twincobr_dsp_w}, {}};

// Wardner's main Z80 and sound Z80.
const ReadRange wardner_readmem[] = {
    {0x0000, 0x6FFF, MAP_ROM},
    {0x7000, 0x7FFF, wardner_sharedram_r},
    {0x8000, 0x8FFF, wardner_spriteram_r},
    {0x9000, 0x9FFF, MAP_ROM},
    {0xA000, 0xADFF, read_palette_ram_r},
    {0xAE00, 0xAFFF, MAP_BANK2},
    {0xB000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_BANK3},
    {0xC800, 0xFFFF, MAP_ROM},
    {},
};
// The Z80 writes palette RAM a byte at a time, hence the byte handler instead of the word one, but
// the size is still 0xE00 bytes for 1792 colours. Bank 3 at 0xC000 also appears in the sound Z80's
// maps at the same address, which makes it the memory the two processors have in common.
const WriteRange wardner_writemem[] = {
    {0x0000, 0x6FFF, MAP_ROM},
    {0x7000, 0x7FFF, wardner_sharedram_w, &wardner_sharedram},
    {0x8000, 0x8FFF, wardner_spriteram_w, &spriteram, &spriteram_size},
    {0x9000, 0x9FFF, MAP_ROM},
    {0xA000, 0xADFF, palette_ram_xbgr555_w, &palette_ram},
    {0xAE00, 0xAFFF, MAP_BANK2},
    {0xB000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_BANK3},
    {0xC800, 0xFFFF, MAP_ROM},
    {},
};
// The five input ports keep the numbers used in the 68000's map, only moved to I/O space, so
// Wardner's input lists must keep the same order of ports 0 to 4.
const PortReadRange wardner_readport[] = {
    {0x50, 0x50, read_input_port_3_r}, {0x52, 0x52, read_input_port_4_r}, {0x54, 0x54, read_input_port_1_r},
    {0x56, 0x56, read_input_port_2_r}, {0x58, 0x58, read_input_port_0_r}, {0x60, 0x65, wardner_videoram_r},
    {},
};
// Handlers with the twincobr prefix are shared with the 68000 board, while the scroll and layer
// registers have Wardner versions. The range at 0x5A comes after the one at 0x60; the ranges do
// not overlap, so their order does not decide which handler answers.
const PortWriteRange wardner_writeport[] = {
    {0x00, 0x02, twincobr_crtc_w},     {0x10, 0x13, wardner_txscroll_w}, {0x14, 0x15, wardner_txlayer_w},
    {0x20, 0x23, wardner_bgscroll_w},  {0x24, 0x25, wardner_bglayer_w},  {0x30, 0x33, wardner_fgscroll_w},
    {0x34, 0x35, wardner_fglayer_w},   {0x40, 0x43, twincobr_exscroll_w}, {0x60, 0x65, wardner_videoram_w},
    {0x5A, 0x5A, twincobr_coin_w},     {0x5C, 0x5C, twincobr_control_w}, {0x70, 0x70, wardner_bankswitch_w},
    {},
};
// Reads and writes use banks 3, 4 and 5 for the same ranges, so both lists have to change together
// or a value written could not be read back.
const ReadRange wardner_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x807F, MAP_BANK4}, {0xC000, 0xC7FF, MAP_BANK3}, {0xC800, 0xCFFF, MAP_BANK5},
    {},
};
const WriteRange wardner_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x807F, MAP_BANK4}, {0xC000, 0xC7FF, MAP_BANK3}, {0xC800, 0xCFFF, MAP_BANK5},
    {},
};
// The sound Z80 has the YM3812 alone on its ports; unlike on the Twin Cobra board, inputs and coin
// outputs belong to the main Z80.
const PortReadRange wardner_sound_readport[] = {{0x00, 0x00, YM3812_status_0_r}, {}};
const PortWriteRange wardner_sound_writeport[] = {{0x00, 0x00, YM3812_address_0_w}, {0x01, 0x01, YM3812_data_0_w}, {}};

// Planar layouts: 8 x 8 or 16 x 16, planes given first-to-last from the
// pen's most significant bit.
constexpr GraphicsLayout planar(uint16_t size, uint32_t total, uint16_t planes, uint32_t plane_step) {
    // Fields not set below keep the type's defaults, which a constexpr result needs.
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = planes;
    // Offsets are in bits. For the text layout the step 0x20000 is 0x4000 bytes, so planes 0, 1
    // and 2 begin at bytes 0, 0x4000 and 0x8000, exactly where the three text ROMs are loaded.
    for (uint32_t p = 0; p < planes; p++) l.planeoffset[p] = p * plane_step;
    // Each pixel is one bit in a plane and rows follow without gaps, so row 3 of an 8-pixel tile
    // starts at bit 24 and row 3 of a 16-pixel sprite at bit 48.
    for (uint32_t i = 0; i < size; i++) {
        l.xoffset[i] = i;
        l.yoffset[i] = i * size;
    }
    // A tile takes size times size bits in each plane: 64 bits, or 8 bytes, at 8 x 8, and 256
    // bits, or 32 bytes, at 16 x 16.
    l.charincrement = uint32_t(size) * size;
    return l;
}
// The tile count has to fill one plane step: 2048 tiles of 8 bytes are 0x4000 bytes, which is
// 0x20000 bits.
constexpr GraphicsLayout textlayout = planar(8, 2048, 3, 0x20000);
// 8192 tiles of 8 bytes fill 0x10000 bytes, or 0x80000 bits, per plane. Flying Shark's ROMs are
// half that long but are loaded at the same steps, so tiles from 4096 up have no ROM data there.
constexpr GraphicsLayout fglayout = planar(8, 8192, 4, 0x80000);
constexpr GraphicsLayout wardner_fglayout = planar(8, 4096, 4, 0x40000);
constexpr GraphicsLayout bglayout = planar(8, 4096, 4, 0x40000);
// 2048 sprites of 32 bytes fill a 0x10000-byte ROM per plane, hence the same step as the
// foreground despite the smaller count.
constexpr GraphicsLayout spritelayout = planar(16, 2048, 4, 0x80000);

// Colours are split without overlap. Sprites take 64 sets of 16 pens from 0 to 1023, the
// background 16 sets from 1024, the foreground 16 sets from 1280, and text 32 sets of 8 pens from
// 1536 to 1791. The 8 comes from the text layout's three planes, so adding a plane would run past
// the last colour.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &textlayout, 1536, 32},
    {int(MEMREGION_GFX1 + 1), 0, &fglayout, 1280, 16},
    {int(MEMREGION_GFX1 + 2), 0, &bglayout, 1024, 16},
    {int(MEMREGION_GFX1 + 3), 0, &spritelayout, 0, 64},
    {},
};
// The foreground layout alone differs. Wardner's region is 0x20000 bytes, and the larger layout
// would look for its last plane at byte 0x30000, beyond the end.
const GraphicsDecodeEntry wardner_gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &textlayout, 1536, 32},
    {int(MEMREGION_GFX1 + 1), 0, &wardner_fglayout, 1280, 16},
    {int(MEMREGION_GFX1 + 2), 0, &bglayout, 1024, 16},
    {int(MEMREGION_GFX1 + 3), 0, &spritelayout, 0, 64},
    {},
};

// One chip, whose interrupt callback drives the sound Z80; that processor's slot asks for no timed
// interrupts.
const YM3812Config ym3812_interface = {1, 3500000, {100}, {twincobr_ym3812_irq}};
// The clock equals that of Wardner's sound Z80 and TMS320C10, so the three values should be
// changed together.
const YM3812Config wardner_ym3812_interface = {1, 3428571, {100}, {wardner_ym3812_irq}};

constexpr MachineDescription make_twincobr() {
    // Slot order matters: slots 0, 1 and 2 run the programs in regions CPU1, CPU2 and CPU3 of the
    // ROM lists.
    MachineDescription m;
    // The 68000 has no separate I/O space, so its port lists are null and its inputs sit in the
    // memory map. Its interrupt routine is called once a frame.
    m.cpu[0] = CpuSlot{CPU_M68000, 7000000, readmem, writemem, nullptr, nullptr, twincobr_interrupt, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80, 3500000, sound_readmem, sound_writemem, sound_readport, sound_writeport,
                       interrupt_gen_none, 0, nullptr, 0, nullptr};
    // The TMS320C10 also gets no timed interrupt; it is the third slot on both boards.
    m.cpu[2] = CpuSlot{CPU_TMS320C10, 3500000, dsp_readmem, dsp_writemem, dsp_readport, dsp_writeport,
                       interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 56.0f;
    m.vblank_duration = 2500;
    // The processors exchange data through common RAM, so each frame is cut into short turns. At
    // 56 frames a second the 68000 has 125000 cycles a frame, or 1250 in each of the 100 turns;
    // fewer turns would make one processor wait longer to see another's writes.
    m.cpu_slices_per_frame = 100;
    m.init_machine = twincobr_machine_init;
    m.screen_width = 512;
    m.screen_height = 256;
    // Limits are inclusive, so 320 x 240 pixels show out of the 512 x 256 bitmap.
    m.visible_area = {0, 319, 0, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    // This is the end of the text colours, 1536 + 32 x 8, and must cover every range in the
    // graphics tables.
    m.total_colors = 1792;
    m.color_table_len = 1792;
    // The palette flag goes with palette RAM that the program can rewrite while running; the
    // buffered sprite flag goes with the end-of-frame callback set next.
    m.video_attributes = VIDEO_MODIFIES_PALETTE | VIDEO_BUFFERED_SPRITE_RAM;
    m.vh_eof_callback = twincobr_eof_callback;
    m.vh_start = twincobr_video_start;
    m.vh_stop = twincobr_video_stop;
    m.vh_update = twincobr_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM3812, &ym3812_interface};
    return m;
}

constexpr MachineDescription make_wardner() {
    // Screen size, timing, colour count and video callbacks come from this copy, so a change to
    // them in make_twincobr changes Wardner as well.
    MachineDescription m = make_twincobr();
    // All three processor slots are replaced, because the maps copied from the first board would
    // describe a 68000 and the wrong program sizes.
    m.cpu[0] = CpuSlot{CPU_Z80, 6000000, wardner_readmem, wardner_writemem, wardner_readport, wardner_writeport,
                       wardner_interrupt, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80, 3428571, wardner_sound_readmem, wardner_sound_writemem, wardner_sound_readport,
                       wardner_sound_writeport, interrupt_gen_none, 0, nullptr, 0, nullptr};
    // The write ports are the first board's list; the read ports and the shorter program map are
    // Wardner's own.
    m.cpu[2] = CpuSlot{CPU_TMS320C10, 3428571, wardner_dsp_readmem, wardner_dsp_writemem, wardner_dsp_readport,
                       dsp_writeport, interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.init_machine = wardner_machine_init;
    m.gfxdecodeinfo = wardner_gfxdecodeinfo;
    m.sound[0] = SoundSlot{SOUND_YM3812, &wardner_ym3812_interface};
    return m;
}

}  // namespace

// Both objects only point at the maps and tables above, which therefore must have static storage,
// as they do at namespace scope.
MachineDescription machine_twincobr = make_twincobr();
MachineDescription machine_wardner = make_wardner();

// ---------------------------------------------------------------------------
// Input ports (active high)

using namespace port_templates;

namespace {
// Combined by OR with an input type to mark the second player; the first player passes 0, which
// leaves the type as it is.
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// Idle level 0, as for all the active-high inputs here.
#define UNKNOWN_BIT(m) bit(m, 0x00, IPT_UNKNOWN)
// The low six bits are the same for all games. The player flag is not added to the last two
// arguments, so a caller that passes real buttons has to include it itself.
#define PLAYER(pl, b3, b4)                                                                                    \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_UP | (pl)), bit(0x02, 0x00, IPT_JOYSTICK_DOWN | (pl)),         \
        bit(0x04, 0x00, IPT_JOYSTICK_LEFT | (pl)), bit(0x08, 0x00, IPT_JOYSTICK_RIGHT | (pl)),              \
        bit(0x10, 0x00, IPT_BUTTON1 | (pl)), bit(0x20, 0x00, IPT_BUTTON2 | (pl)), bit(0x40, 0x00, b3),       \
        bit(0x80, 0x00, b4)
#define TWIN_PLAYER(pl) PLAYER(pl, IPT_UNKNOWN, IPT_UNKNOWN)
#define WARDNER_PLAYER(pl) PLAYER(pl, IPT_BUTTON3 | (pl), IPT_BUTTON4 | (pl))
// Vertical blank sits in bit 7 of port 0, the same place FSHARK_SYSTEM gives it, so the main
// program finds it there with either list.
#define VBLANK_PORT                                                                                           \
    PORT_START, UNKNOWN_BIT(0x01), UNKNOWN_BIT(0x02), UNKNOWN_BIT(0x04), UNKNOWN_BIT(0x08), UNKNOWN_BIT(0x10), \
        UNKNOWN_BIT(0x20), UNKNOWN_BIT(0x40), bit(0x80, 0x00, IPT_VBLANK)
// Coins, starts and vertical blank share port 0, so these games need no sixth port.
#define FSHARK_SYSTEM                                                                                         \
    PORT_START, bit(0x01, 0x00, IPT_COIN3), bit(0x02, 0x00, IPT_TILT), bit(0x04, 0x00, IPT_UNUSED),          \
        bit(0x08, 0x00, IPT_COIN1), bit(0x10, 0x00, IPT_COIN2), bit(0x20, 0x00, IPT_START1),                 \
        bit(0x40, 0x00, IPT_START2), bit(0x80, 0x00, IPT_VBLANK)
// Coins and starts keep the bit positions of FSHARK_SYSTEM but stand in port 5. Bit 2 is a switch
// instead of an unused input, and bit 7 carries no vertical blank.
#define TWIN_SYSTEM                                                                                           \
    PORT_START, bit(0x01, 0x00, IPT_COIN3), bit(0x02, 0x00, IPT_TILT),                                       \
        label(0x04, 0x00, "Cross Hatch Pattern"), choice(0x00, "Off"), choice(0x04, "On"),                    \
        bit(0x08, 0x00, IPT_COIN1), bit(0x10, 0x00, IPT_COIN2), bit(0x20, 0x00, IPT_START1),                 \
        bit(0x40, 0x00, IPT_START2), UNKNOWN_BIT(0x80)
// The mask doubles as the "On" value, so this suits single-bit switches that are on when set and
// default to off.
#define OFF_ON(m, name) label(m, 0x00, name), choice(0x00, "Off"), choice(m, "On")
#define CABINET label(0x01, 0x01, "Cabinet"), choice(0x01, "Upright"), choice(0x00, "Cocktail")
// Fills bits 0 to 3 of the first DIP bank and leaves 4 to 7 to a coin macro. Bit 0 is a parameter
// because its meaning differs between games. Demo Sounds is inverted: 0x08 silences them and the
// default 0x00 plays them.
#define DIPA_LOW(first)                                                                                       \
    first, OFF_ON(0x02, "Flip Screen"), OFF_ON(0x04, "Cross Hatch Pattern"), label(0x08, 0x00, "Demo Sounds"), \
        choice(0x08, "Off"), choice(0x00, "On")
// The two slots read the same kind of two-bit field differently: 0x30 means four coins for a
// credit in A, while 0xC0 means six credits for a coin in B.
#define COINS_WORLD                                                                                           \
    label(0x30, 0x00, "Coin A"), choice(0x30, "4 Coins/1 Credit"), choice(0x20, "3 Coins/1 Credit"),         \
        choice(0x10, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"), label(0xC0, 0x00, "Coin B"),      \
        choice(0x00, "1 Coin/2 Credits"), choice(0x40, "1 Coin/3 Credits"), choice(0x80, "1 Coin/4 Credits"), \
        choice(0xC0, "1 Coin/6 Credits")
// Both slots offer the same rates, with B's values being A's shifted left by two: two coins for a
// credit is 0x20 in A and 0x80 in B.
#define COINS_US                                                                                              \
    label(0x30, 0x00, "Coin A"), choice(0x20, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),          \
        choice(0x30, "2 Coins/3 Credits"), choice(0x10, "1 Coin/2 Credits"), label(0xC0, 0x00, "Coin B"),    \
        choice(0x80, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"), choice(0xC0, "2 Coins/3 Credits"), \
        choice(0x40, "1 Coin/2 Credits")
// Only three of the four values are offered in each slot, and the codes differ from COINS_US: two
// coins for a credit is 0x10, not 0x20.
#define COINS_THREE                                                                                           \
    label(0x30, 0x00, "Coin A"), choice(0x10, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),          \
        choice(0x20, "1 Coin/2 Credits"), label(0xC0, 0x00, "Coin B"), choice(0x40, "2 Coins/1 Credit"),      \
        choice(0x00, "1 Coin/1 Credit"), choice(0x80, "1 Coin/2 Credits")
// Values do not rise with difficulty: 0x00 is Normal and 0x01 is Easy, so all switches off gives
// the default.
#define DIFFICULTY                                                                                            \
    label(0x03, 0x00, "Difficulty"), choice(0x01, "Easy"), choice(0x00, "Normal"), choice(0x02, "Hard"),      \
        choice(0x03, "Hardest")
#define TWIN_BONUS                                                                                            \
    label(0x0C, 0x00, "Bonus Life"), choice(0x00, "50K, then every 150K"), choice(0x04, "70K, then every 200K"), \
        choice(0x08, "50000"), choice(0x0C, "100000")
// Compared with TWIN_BONUS the first two values are swapped, so 0x00 means 70K first here and 50K
// first there.
#define KTIGER_BONUS                                                                                          \
    label(0x0C, 0x00, "Bonus Life"), choice(0x00, "70K, then every 200K"), choice(0x04, "50K, then every 150K"), \
        choice(0x08, "100000"), choice(0x0C, "No Extend")
#define TWIN_LIVES label(0x30, 0x00, "Lives"), choice(0x30, "2"), choice(0x00, "3"), choice(0x20, "4"), choice(0x10, "5")
// The default of three lives matches TWIN_LIVES, but 0x20 gives one life instead of four.
#define FSHARK_LIVES \
    label(0x30, 0x00, "Lives"), choice(0x20, "1"), choice(0x30, "2"), choice(0x00, "3"), choice(0x10, "5")
#define SHOW_DIPS label(0x40, 0x00, "Show DIP SW Settings"), choice(0x00, "No"), choice(0x40, "Yes")
// The default is the set bit, so an untouched second DIP bank reads 0x80 rather than 0.
#define CONTINUE_80 label(0x80, 0x80, "Allow Continue"), choice(0x00, "No"), choice(0x80, "Yes")

// The order of ports is the contract with the maps: 0 vertical blank, 1 and 2 players, 3 and 4 DIP
// banks, 5 coins and starts. Inserting a port would shift every handler number after it.
#define TWIN_PORTS(coins)                                                                                     \
    VBLANK_PORT, TWIN_PLAYER(0), TWIN_PLAYER(P2), PORT_START, DIPA_LOW(OFF_ON(0x01, "Unknown")), coins,         \
        PORT_START, DIFFICULTY, TWIN_BONUS, TWIN_LIVES, SHOW_DIPS, OFF_ON(0x80, "Unknown"), TWIN_SYSTEM, LIST_END
// Gives five ports, 0 to 4, in the same order as TWIN_PORTS but with the system inputs in port 0.
#define FSHARK_PORTS(coins)                                                                                   \
    FSHARK_SYSTEM, TWIN_PLAYER(0), TWIN_PLAYER(P2), PORT_START, DIPA_LOW(CABINET), coins, PORT_START,         \
        DIFFICULTY, TWIN_BONUS, FSHARK_LIVES, SHOW_DIPS, CONTINUE_80, LIST_END

const InputPortTemplate input_ports_twincobr[] = {TWIN_PORTS(COINS_WORLD)};
const InputPortTemplate input_ports_twincobu[] = {TWIN_PORTS(COINS_US)};
// Written out in full because it differs from TWIN_PORTS in more than coins: bit 0 of the first
// bank is the cabinet switch, the bonus table is its own, and continuing is a switch.
const InputPortTemplate input_ports_ktiger[] = {
    VBLANK_PORT, TWIN_PLAYER(0), TWIN_PLAYER(P2), PORT_START, DIPA_LOW(CABINET), COINS_US, PORT_START, DIFFICULTY,
    KTIGER_BONUS, TWIN_LIVES, SHOW_DIPS, CONTINUE_80, TWIN_SYSTEM, LIST_END,
};
const InputPortTemplate input_ports_fshark[] = {FSHARK_PORTS(COINS_WORLD)};
// Also serves the bootleg's game entry, so editing it affects two games.
const InputPortTemplate input_ports_skyshark[] = {FSHARK_PORTS(COINS_THREE)};
const InputPortTemplate input_ports_hishouza[] = {FSHARK_PORTS(COINS_US)};

// The upper two bonus choices are parameters because they vary by region; the lower two are
// common.
#define WARDNER_BONUS(b8, bc)                                                                                 \
    label(0x0C, 0x00, "Bonus Life"), choice(0x00, "30000 & 80000"), choice(0x04, "50000 & 100000"),          \
        choice(0x08, b8), choice(0x0C, bc)
// Opposite sense to CONTINUE_80, and in bit 6: the clear bit allows continuing.
#define PYROS_CONTINUE label(0x40, 0x00, "Allow Continue"), choice(0x40, "No"), choice(0x00, "Yes")
#define WARDNER_LIVES \
    label(0x30, 0x00, "Lives"), choice(0x30, "1"), choice(0x00, "3"), choice(0x10, "4"), choice(0x20, "5")
// Bit 6 of the second DIP bank is passed in whole, since one region gives it a meaning and the
// others list it as unknown. The players have four buttons here, taking the two bits that Twin
// Cobra leaves unknown.
#define WARDNER_PORTS(coins, bonus, bit6)                                                                     \
    FSHARK_SYSTEM, WARDNER_PLAYER(0), WARDNER_PLAYER(P2), PORT_START, DIPA_LOW(CABINET), coins, PORT_START,   \
        DIFFICULTY, bonus, WARDNER_LIVES, bit6, OFF_ON(0x80, "Unknown"), LIST_END

const InputPortTemplate input_ports_wardner[] = {
    WARDNER_PORTS(COINS_WORLD, WARDNER_BONUS("30000", "50000"), OFF_ON(0x40, "Unknown"))};
const InputPortTemplate input_ports_pyros[] = {
    WARDNER_PORTS(COINS_US, WARDNER_BONUS("50000", "100000"),
                  PYROS_CONTINUE)};
// Combines the coin rates of the US list with the bonus lives of the world list.
const InputPortTemplate input_ports_wardnerj[] = {
    WARDNER_PORTS(COINS_US, WARDNER_BONUS("30000", "50000"), OFF_ON(0x40, "Unknown"))};

// ---------------------------------------------------------------------------
// ROM lists: files named by region, no known CRC.

namespace {
// These flags are joined by OR to the length of a load, so a length must not reach into the flag
// bits; DISPOSE is joined to the region number instead.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
constexpr uint32_t NIB = LOADFLAG_NIBBLE;
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// The argument must be a string literal, as the compiler joins it to the suffix: "ktiger" gives
// "ktiger.89.0". Each file holds one bit plane, so its load address has to match the plane steps
// of the layouts.
#define TWIN_GFX(g)                                                                                           \
    ROM_REGION(0xC000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x4000, 0),                     \
        ROM_LOAD(g ".89.1", 0x4000, 0x4000, 0), ROM_LOAD(g ".89.2", 0x8000, 0x4000, 0),                        \
        ROM_REGION(0x40000, (MEMREGION_GFX1 + 1) | DISPOSE), ROM_LOAD(g ".8a.0", 0x00000, 0x10000, 0),        \
        ROM_LOAD(g ".8a.1", 0x10000, 0x10000, 0), ROM_LOAD(g ".8a.2", 0x20000, 0x10000, 0),                    \
        ROM_LOAD(g ".8a.3", 0x30000, 0x10000, 0), ROM_REGION(0x20000, (MEMREGION_GFX1 + 2) | DISPOSE),        \
        ROM_LOAD(g ".8b.0", 0x00000, 0x8000, 0), ROM_LOAD(g ".8b.1", 0x08000, 0x8000, 0),                      \
        ROM_LOAD(g ".8b.2", 0x10000, 0x8000, 0), ROM_LOAD(g ".8b.3", 0x18000, 0x8000, 0),                      \
        ROM_REGION(0x40000, (MEMREGION_GFX1 + 3) | DISPOSE), ROM_LOAD(g ".8c.0", 0x00000, 0x10000, 0),        \
        ROM_LOAD(g ".8c.1", 0x10000, 0x10000, 0), ROM_LOAD(g ".8c.2", 0x20000, 0x10000, 0),                    \
        ROM_LOAD(g ".8c.3", 0x30000, 0x10000, 0)

// The processor's program words are big-endian byte pairs: the file of high
// bytes fills the even bytes (an alternate load at offset 1 lands at 0).
#define DSP_PAIR(g) ROM_LOAD(g ".83.0", 0x0001, 0x800 | ALT, 0), ROM_LOAD(g ".83.1", 0x0000, 0x800 | ALT, 0)

// The colour PROM region is packed without gaps: two files of 0x100 bytes and three of 0x20 make
// 0x260.
#define TWINCOBR_ROMS(g)                                                                                      \
    ROM_REGION(0x30000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x8000 | ALT, 0),                       \
        ROM_LOAD(g ".81.1", 0x00001, 0x8000 | ALT, 0), ROM_LOAD(g ".81.2", 0x20000, 0x4000 | ALT, 0),          \
        ROM_LOAD(g ".81.3", 0x20001, 0x4000 | ALT, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                    \
        ROM_LOAD(g ".82.0", 0x0000, 0x8000, 0), ROM_REGION(0x10000, MEMREGION_CPU3),                           \
        DSP_PAIR(g), TWIN_GFX(g), \
        ROM_REGION(0x260, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0x000, 0x100, 0),                              \
        ROM_LOAD(g ".91.1", 0x100, 0x100, 0), ROM_LOAD(g ".91.2", 0x200, 0x20, 0),                              \
        ROM_LOAD(g ".91.3", 0x220, 0x20, 0), ROM_LOAD(g ".91.4", 0x240, 0x20, 0), ROM_LIST_END()

// Nibble pairs: the high nibble (alternate flag) and the low nibble of each
// byte from two PROMs.
#define NIBBLES(g, n0, n1, at, len) ROM_LOAD(g ".83." n0, at, len | NIB | ALT, 0), ROM_LOAD(g ".83." n1, at, len | NIB, 0)

// Two alternate files of 0x10000 bytes interleave to fill the 0x20000-byte program region. The
// TMS320C10 nibbles land at 0x1000 to 0x1FFF, above the 0x0000 to 0x0FFF that its map reads as
// ROM, and the games using this list name fshark_game_init in their entries.
#define FSHARK_ROMS(g)                                                                                        \
    ROM_REGION(0x20000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x10000 | ALT, 0),                      \
        ROM_LOAD(g ".81.1", 0x00001, 0x10000 | ALT, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                   \
        ROM_LOAD(g ".82.0", 0x0000, 0x8000, 0), ROM_REGION(0x10000, MEMREGION_CPU3),                           \
        NIBBLES(g, "0", "1", 0x1000, 0x400), NIBBLES(g, "2", "3", 0x1400, 0x400),                              \
        NIBBLES(g, "4", "5", 0x1800, 0x400), NIBBLES(g, "6", "7", 0x1C00, 0x400),                              \
        ROM_REGION(0xC000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x4000, 0),                  \
        ROM_LOAD(g ".89.1", 0x4000, 0x4000, 0), ROM_LOAD(g ".89.2", 0x8000, 0x4000, 0),                        \
        ROM_REGION(0x40000, (MEMREGION_GFX1 + 1) | DISPOSE), ROM_LOAD(g ".8a.0", 0x00000, 0x8000, 0),         \
        ROM_LOAD(g ".8a.1", 0x10000, 0x8000, 0), ROM_LOAD(g ".8a.2", 0x20000, 0x8000, 0),                      \
        ROM_LOAD(g ".8a.3", 0x30000, 0x8000, 0), ROM_REGION(0x20000, (MEMREGION_GFX1 + 2) | DISPOSE),         \
        ROM_LOAD(g ".8b.0", 0x00000, 0x8000, 0), ROM_LOAD(g ".8b.1", 0x08000, 0x8000, 0),                      \
        ROM_LOAD(g ".8b.2", 0x10000, 0x8000, 0), ROM_LOAD(g ".8b.3", 0x18000, 0x8000, 0),                      \
        ROM_REGION(0x40000, (MEMREGION_GFX1 + 3) | DISPOSE), ROM_LOAD(g ".8c.0", 0x00000, 0x10000, 0),        \
        ROM_LOAD(g ".8c.1", 0x10000, 0x10000, 0), ROM_LOAD(g ".8c.2", 0x20000, 0x10000, 0),                    \
        ROM_LOAD(g ".8c.3", 0x30000, 0x10000, 0), ROM_REGION(0x300, MEMREGION_PROMS),                          \
        ROM_LOAD(g ".91.0", 0x000, 0x100, 0), ROM_LOAD(g ".91.1", 0x100, 0x100, 0),                            \
        ROM_LOAD(g ".91.2", 0x200, 0x100, 0), ROM_LIST_END()

// The first program file lies at the bottom of the region, while the other three start at 0x18000
// or higher, out of a Z80's direct 64K reach, so they are seen only through banking. The TMS320C10
// nibbles make two 0x600-byte runs, at 0x1000 and 0x1800, again above its mapped ROM.
#define WARDNER_ROMS(g)                                                                                       \
    ROM_REGION(0x48000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x8000, 0),                             \
        ROM_LOAD(g ".81.1", 0x18000, 0x10000, 0), ROM_LOAD(g ".81.2", 0x28000, 0x10000, 0),                    \
        ROM_LOAD(g ".81.3", 0x40000, 0x8000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                          \
        ROM_LOAD(g ".82.0", 0x0000, 0x8000, 0), ROM_REGION(0x10000, MEMREGION_CPU3),                           \
        NIBBLES(g, "0", "1", 0x1000, 0x600), NIBBLES(g, "2", "3", 0x1800, 0x600),                              \
        ROM_REGION(0xC000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x4000, 0),                  \
        ROM_LOAD(g ".89.1", 0x4000, 0x4000, 0), ROM_LOAD(g ".89.2", 0x8000, 0x4000, 0),                        \
        ROM_REGION(0x20000, (MEMREGION_GFX1 + 1) | DISPOSE), ROM_LOAD(g ".8a.0", 0x00000, 0x8000, 0),         \
        ROM_LOAD(g ".8a.1", 0x08000, 0x8000, 0), ROM_LOAD(g ".8a.2", 0x10000, 0x8000, 0),                      \
        ROM_LOAD(g ".8a.3", 0x18000, 0x8000, 0), ROM_REGION(0x20000, (MEMREGION_GFX1 + 2) | DISPOSE),         \
        ROM_LOAD(g ".8b.0", 0x00000, 0x8000, 0), ROM_LOAD(g ".8b.1", 0x08000, 0x8000, 0),                      \
        ROM_LOAD(g ".8b.2", 0x10000, 0x8000, 0), ROM_LOAD(g ".8b.3", 0x18000, 0x8000, 0),                      \
        ROM_REGION(0x40000, (MEMREGION_GFX1 + 3) | DISPOSE), ROM_LOAD(g ".8c.0", 0x00000, 0x10000, 0),        \
        ROM_LOAD(g ".8c.1", 0x10000, 0x10000, 0), ROM_LOAD(g ".8c.2", 0x20000, 0x10000, 0),                    \
        ROM_LOAD(g ".8c.3", 0x30000, 0x10000, 0), ROM_REGION(0x260, MEMREGION_PROMS),                          \
        ROM_LOAD(g ".91.0", 0x000, 0x100, 0), ROM_LOAD(g ".91.1", 0x100, 0x100, 0),                            \
        ROM_LOAD(g ".91.2", 0x200, 0x20, 0), ROM_LOAD(g ".91.3", 0x220, 0x20, 0),                              \
        ROM_LOAD(g ".91.4", 0x240, 0x20, 0), ROM_LIST_END()

// Names must be rom_ plus the short game name, because the entry macro pastes that name together.
const RomModule rom_twincobr[] = {TWINCOBR_ROMS("twincobr")};
const RomModule rom_twincobu[] = {TWINCOBR_ROMS("twincobu")};
const RomModule rom_ktiger[] = {TWINCOBR_ROMS("ktiger")};
const RomModule rom_fshark[] = {FSHARK_ROMS("fshark")};
const RomModule rom_skyshark[] = {FSHARK_ROMS("skyshark")};
const RomModule rom_hishouza[] = {FSHARK_ROMS("hishouza")};
const RomModule rom_fsharkbt[] = {FSHARK_ROMS("fsharkbt")};
}  // namespace

// A const array at namespace scope is local to its source file by default; this earlier extern
// declaration gives the three lists external linkage so that other sources can use them.
extern const RomModule rom_wardner[], rom_pyros[], rom_wardnerj[];
const RomModule rom_wardner[] = {WARDNER_ROMS("wardner")};
const RomModule rom_pyros[] = {WARDNER_ROMS("pyros")};
const RomModule rom_wardnerj[] = {WARDNER_ROMS("wardnerj")};

// ---------------------------------------------------------------------------
// Game entries

#define VORN_GAME(parent, name, desc, maker, ports, init)                                                     \
    extern const GameEntry driver_##name = {"twincobr", parent, #name, desc, "1987", maker, &machine_twincobr,  \
                                            ports, init, rom_##name, 6};

// Parents are &driver_root and pass no clone link, while regional versions point at their parent's
// entry. The macro supplies the closing semicolon, and all entries here run on machine_twincobr. A
// null last argument means no init routine, as for the Twin Cobra sets.
VORN_GAME(&driver_root, twincobr, "Twin Cobra (World)", "[Toaplan] Taito Corporation", input_ports_twincobr, nullptr)
VORN_GAME(&driver_twincobr, twincobu, "Twin Cobra (US)", "[Toaplan] Taito America Corporation (Romstar license)",
          input_ports_twincobu, nullptr)
VORN_GAME(&driver_twincobr, ktiger, "Kyukyoku Tiger (Japan)", "[Toaplan] Taito Corporation", input_ports_ktiger,
          nullptr)
VORN_GAME(&driver_root, fshark, "Flying Shark (World)", "[Toaplan] Taito Corporation", input_ports_fshark,
          fshark_game_init)
VORN_GAME(&driver_fshark, skyshark, "Sky Shark (US)", "[Toaplan] Taito America Corporation (Romstar license)",
          input_ports_skyshark, fshark_game_init)
VORN_GAME(&driver_fshark, hishouza, "Hishou Zame (Japan)", "[Toaplan] Taito Corporation", input_ports_hishouza,
          fshark_game_init)
VORN_GAME(&driver_fshark, fsharkbt, "Flying Shark (bootleg)", "bootleg", input_ports_skyshark, fshark_game_init)

#undef VORN_GAME
