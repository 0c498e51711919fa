// The dec0 boards (1987-1990): a 68000 main CPU at 10 or 12 MHz (level 6
// once a frame), three playfields and the Data East sprite generator, a
// 1,024-colour palette in RAM, and the sound on the Data East M6502 board
// (the earlier machines) or on a HuC6280 with the same chips (Sly Spy,
// Midnight Resistance). Robocop and Hippodrome add a HuC6280 sub CPU;
// Hippodrome's shares a RAM with the 68000 and drives playfield 3. Game
// entries, machines, maps, graphics layouts, input ports and ROM lists.
//
// No file names are known for these sets: every file is named
// "<game>.<region>.<n>" and has no known CRC; the loader checks lengths.
#include "drivers/dec0.h"

#include "boardlogic/dec0.h"
#include "boardsound/decosnd.h"
#include "boardvideo/dec0.h"
#include "core/busmirror.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "cpu/h6280/h6280.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2203.h"
#include "soundchips/ym3812.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// The playfields' scroll RAM (0x242000-0x2427FF, 0x248000-0x2487FF with its
// mirror to 0x249FFF, 0x24C800-0x24CFFF) reads back whole, as the board's
// does; the video takes its scroll tables from the same bytes.
constexpr auto pf2_scroll_mirror_r = mirror_word_r_a24be<0x248000, 0x7FF>;
// A write at 0x248C10 lies 0x410 into the mirror and so lands at 0x248410, in the row scroll
// table. The base and the mask 0x7FF must match the 0x800-byte range at 0x248000 in both maps.
constexpr auto pf2_scroll_mirror_w = mirror_word_w_a24be<0x248000, 0x7FF>;

// Narrow entries stand before wider ones that cover them: 0x24C800-0x24C87F must reach its handler
// before the MAP_BANK5 entry can claim it. Reads of the scroll areas come through banks 3 to 5,
// which therefore have to point at the same memory the write handlers fill.
const ReadRange dec0_readmem[] = {
    {0x000000, 0x05FFFF, MAP_ROM},
    {0x242000, 0x243FFF, MAP_BANK3},
    {0x244000, 0x245FFF, dec0_pf1_data_r},
    {0x248000, 0x2487FF, MAP_BANK4},
    {0x248800, 0x249FFF, pf2_scroll_mirror_r},
    {0x24A000, 0x24A7FF, dec0_pf2_data_r},
    {0x24C800, 0x24C87F, dec0_pf3_colscroll_r},
    {0x24C800, 0x24CFFF, MAP_BANK5},
    {0x24D000, 0x24D7FF, dec0_pf3_data_r},
    {0x300000, 0x30001F, dec0_rotary_r},
    {0x30C000, 0x30C00B, dec0_controls_r},
    {0x310000, 0x3107FF, read_palette_ram_word_r},
    {0x314000, 0x3147FF, read_palette_ram_upper_word_r},
    {0xFF8000, 0xFFBFFF, MAP_BANK1},
    {0xFFC000, 0xFFC7FF, MAP_BANK2},
    {},
};

// The scroll handlers overlap the bank entry after them, so their order matters: placed after
// MAP_BANK3, dec0_pf1_colscroll_w would not be reached. The pointers beside entries receive the
// address of their memory, from which the handlers and the video work. The two palette areas hold
// 0x800 bytes each, that is 1,024 words, one per colour.
const WriteRange dec0_writemem[] = {
    {0x000000, 0x05FFFF, MAP_ROM},
    {0x240000, 0x240007, dec0_pf1_control_0_w},
    {0x240010, 0x240017, dec0_pf1_control_1_w},
    {0x242000, 0x24207F, dec0_pf1_colscroll_w, &dec0_pf1_colscroll},
    {0x242400, 0x2427FF, dec0_pf1_rowscroll_w, &dec0_pf1_rowscroll},
    {0x242000, 0x243FFF, MAP_BANK3},
    {0x244000, 0x245FFF, dec0_pf1_data_w, &dec0_pf1_data},
    {0x246000, 0x246007, dec0_pf2_control_0_w},
    {0x246010, 0x246017, dec0_pf2_control_1_w},
    {0x248000, 0x24807F, dec0_pf2_colscroll_w, &dec0_pf2_colscroll},
    {0x248400, 0x2487FF, dec0_pf2_rowscroll_w, &dec0_pf2_rowscroll},
    {0x248000, 0x2487FF, MAP_BANK4},
    {0x248800, 0x249FFF, pf2_scroll_mirror_w},
    {0x24A000, 0x24A7FF, dec0_pf2_data_w, &dec0_pf2_data},
    {0x24C000, 0x24C007, dec0_pf3_control_0_w},
    {0x24C010, 0x24C017, dec0_pf3_control_1_w},
    {0x24C800, 0x24C87F, dec0_pf3_colscroll_w, &dec0_pf3_colscroll},
    {0x24CC00, 0x24CFFF, dec0_pf3_rowscroll_w, &dec0_pf3_rowscroll},
    {0x24C800, 0x24CFFF, MAP_BANK5},
    {0x24D000, 0x24D7FF, dec0_pf3_data_w, &dec0_pf3_data},
    {0x30C010, 0x30C01F, dec0_control_w},
    {0x310000, 0x3107FF, dec0_palette_rg_w, &palette_ram},
    {0x314000, 0x3147FF, dec0_palette_b_w, &palette_ram_upper},
    {0xFF8000, 0xFFBFFF, MAP_BANK1, &dec0_ram},
    {0xFFC000, 0xFFC7FF, MAP_BANK2, &spriteram, &spriteram_size},
    {},
};

// Work RAM and sprite RAM move to 0x304000 and 0x308000 but keep bank numbers 1 and 2 of the dec0
// map. The controls are four words from 0x314008.
const ReadRange slyspy_readmem[] = {
    {0x000000, 0x05FFFF, MAP_ROM},
    {0x304000, 0x307FFF, MAP_BANK1},
    {0x308000, 0x3087FF, MAP_BANK2},
    {0x310000, 0x3107FF, read_palette_ram_word_r},
    {0x314008, 0x31400F, slyspy_controls_r},
    {},
};

// Playfields 1 and 2 have no control or data handlers of their own here. Their MAP_NOP entries
// drop direct writes and serve to supply the table pointers, while the six slyspy_24xxxx_w windows
// between 0x240000 and 0x24FFFF take the CPU's writes. Removing such a MAP_NOP entry would leave
// its pointer without a source in this map. Playfield 3 keeps the plain handlers.
const WriteRange slyspy_writemem[] = {
    {0x000000, 0x05FFFF, MAP_ROM},
    {0x232000, 0x23207F, MAP_NOP, &dec0_pf2_colscroll},
    {0x232400, 0x2327FF, MAP_NOP, &dec0_pf2_rowscroll},
    {0x23C000, 0x23C07F, MAP_NOP, &dec0_pf1_colscroll},
    {0x23C400, 0x23C7FF, MAP_NOP, &dec0_pf1_rowscroll},
    {0x200000, 0x2007FF, MAP_NOP, &dec0_pf2_data},
    {0x202000, 0x203FFF, MAP_NOP, &dec0_pf1_data},
    {0x244000, 0x244001, MAP_NOP},
    {0x240000, 0x241FFF, slyspy_240000_w},
    {0x242000, 0x243FFF, slyspy_242000_w},
    {0x246000, 0x247FFF, slyspy_246000_w},
    {0x248000, 0x249FFF, slyspy_248000_w},
    {0x24C000, 0x24DFFF, slyspy_24c000_w},
    {0x24E000, 0x24FFFF, slyspy_24e000_w},
    {0x300000, 0x300007, dec0_pf3_control_0_w},
    {0x300010, 0x300017, dec0_pf3_control_1_w},
    {0x300800, 0x30087F, dec0_pf3_colscroll_w, &dec0_pf3_colscroll},
    {0x300C00, 0x300FFF, dec0_pf3_rowscroll_w, &dec0_pf3_rowscroll},
    {0x301000, 0x3017FF, dec0_pf3_data_w, &dec0_pf3_data},
    {0x304000, 0x307FFF, MAP_BANK1, &dec0_ram},
    {0x308000, 0x3087FF, MAP_BANK2, &spriteram, &spriteram_size},
    {0x310000, 0x3107FF, palette_ram_xbgr_word_w, &palette_ram},
    {0x314000, 0x314003, slyspy_control_w},
    {0x31C000, 0x31C00F, MAP_NOP},
    {},
};

// Playfield 1's data is the only video memory besides the sprites with a read entry; the scroll
// tables, the palette and the other playfields are mapped for writing only.
const ReadRange midres_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x100000, 0x103FFF, MAP_BANK1},
    {0x120000, 0x1207FF, MAP_BANK2},
    {0x180000, 0x18000F, midres_controls_r},
    {0x320000, 0x321FFF, dec0_pf1_data_r},
    {},
};

// dec0_pf2_data_w appears twice. The second entry, at 0x220800, carries no pointer because the
// first already supplies it, and 0x220810 and 0x220010 reach the same word. Colours are single
// words in one 0x800-byte block, instead of the two areas of the dec0 map.
const WriteRange midres_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x100000, 0x103FFF, MAP_BANK1, &dec0_ram},
    {0x120000, 0x1207FF, MAP_BANK2, &spriteram, &spriteram_size},
    {0x140000, 0x1407FF, palette_ram_xbgr_word_w, &palette_ram},
    {0x160000, 0x160001, dec0_priority_w},
    {0x180008, 0x18000F, MAP_NOP},
    {0x1A0000, 0x1A0001, midres_sound_w},
    {0x200000, 0x200007, dec0_pf2_control_0_w},
    {0x200010, 0x200017, dec0_pf2_control_1_w},
    {0x220000, 0x2207FF, dec0_pf2_data_w, &dec0_pf2_data},
    {0x220800, 0x220FFF, dec0_pf2_data_w},
    {0x240000, 0x24007F, dec0_pf2_colscroll_w, &dec0_pf2_colscroll},
    {0x240400, 0x2407FF, dec0_pf2_rowscroll_w, &dec0_pf2_rowscroll},
    {0x280000, 0x280007, dec0_pf3_control_0_w},
    {0x280010, 0x280017, dec0_pf3_control_1_w},
    {0x2A0000, 0x2A07FF, dec0_pf3_data_w, &dec0_pf3_data},
    {0x2C0000, 0x2C007F, dec0_pf3_colscroll_w, &dec0_pf3_colscroll},
    {0x2C0400, 0x2C07FF, dec0_pf3_rowscroll_w, &dec0_pf3_rowscroll},
    {0x300000, 0x300007, dec0_pf1_control_0_w},
    {0x300010, 0x300017, dec0_pf1_control_1_w},
    {0x320000, 0x321FFF, dec0_pf1_data_w, &dec0_pf1_data},
    {0x340000, 0x34007F, dec0_pf1_colscroll_w, &dec0_pf1_colscroll},
    {0x340400, 0x3407FF, dec0_pf1_rowscroll_w, &dec0_pf1_rowscroll},
    {},
};

// Sound CPUs of Sly Spy and Midnight Resistance.
const ReadRange slyspy_sound_readmem[] = {
    {0x000000, 0x00FFFF, MAP_ROM},
    {0x0A0000, 0x0A0001, MAP_NOP},
    {0x0E0000, 0x0E0001, OKIM6295_status_0_r},
    {0x0F0000, 0x0F0001, read_sound_latch1_r},
    {0x1F0000, 0x1F1FFF, MAP_BANK8},
    {},
};
// The two FM chips are only written on this board. The interrupt control at 0x1FF402 lies in the
// HuC6280's own hardware page. RAM at 0x1F0000 needs the same MAP_BANK8 in both maps, or reads
// would not see what was written.
const WriteRange slyspy_sound_writemem[] = {
    {0x000000, 0x00FFFF, MAP_ROM},
    {0x090000, 0x090001, deco_ym3812_w},
    {0x0B0000, 0x0B0001, deco_ym2203_w},
    {0x0E0000, 0x0E0001, OKIM6295_data_0_w},
    {0x1F0000, 0x1F1FFF, MAP_BANK8},
    {0x1FF402, 0x1FF403, h6280_irq_control_w},
    {},
};
const ReadRange midres_sound_readmem[] = {
    {0x000000, 0x00FFFF, MAP_ROM},
    {0x130000, 0x130001, OKIM6295_status_0_r},
    {0x138000, 0x138001, read_sound_latch1_r},
    {0x1F0000, 0x1F1FFF, MAP_BANK8},
    {},
};
const WriteRange midres_sound_writemem[] = {
    {0x000000, 0x00FFFF, MAP_ROM},
    {0x108000, 0x108001, deco_ym3812_w},
    {0x118000, 0x118001, deco_ym2203_w},
    {0x130000, 0x130001, OKIM6295_data_0_w},
    {0x1F0000, 0x1F1FFF, MAP_BANK8},
    {0x1FF402, 0x1FF403, h6280_irq_control_w},
    {},
};

// Sub CPUs.
const ReadRange robocop_sub_readmem[] = {{0x000000, 0x00FFFF, MAP_ROM}, {0x1F0000, 0x1F1FFF, MAP_BANK8}, {}};
const WriteRange robocop_sub_writemem[] = {{0x000000, 0x00FFFF, MAP_ROM}, {0x1F0000, 0x1F1FFF, MAP_BANK8}, {}};
// Port 5, read at 0x1FF402, is the vertical blank bit that the hippodrm input list puts last, so
// that list must keep it at index 5.
const ReadRange hippodrm_sub_readmem[] = {
    {0x000000, 0x00FFFF, MAP_ROM},
    {0x180000, 0x1800FF, hippodrm_shared_r},
    {0x1A1000, 0x1A17FF, hippodrm_pf3_data_r},
    {0x1F0000, 0x1F1FFF, MAP_BANK8},
    {0x1FF402, 0x1FF403, read_input_port_5_r},
    {},
};
// One handler takes 0x1A0000-0x1A001F and has to sort out by offset the control groups for which
// the 68000 map has separate handlers at 0x24C000 and 0x24C010. The entries for the 256 shared
// bytes and for playfield 3 carry no pointer, so the handlers must find that memory themselves.
const WriteRange hippodrm_sub_writemem[] = {
    {0x000000, 0x00FFFF, MAP_ROM},
    {0x180000, 0x1800FF, hippodrm_shared_w},
    {0x1A0000, 0x1A001F, hippodrm_pf3_control_w},
    {0x1A1000, 0x1A17FF, hippodrm_pf3_data_w},
    {0x1F0000, 0x1F1FFF, MAP_BANK8},
    {0x1FF402, 0x1FF403, h6280_irq_control_w},
    {},
};

// Four planes, most significant first, each a quarter of the region.
constexpr GraphicsLayout make_charlayout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    // The count comes from the loaded region: with 0x20000 bytes a plane is 0x8000 bytes, and at 8
    // bytes a character that makes 4,096.
    l.total = gfx_fraction(1, 4);
    l.planes = 4;
    // Planes 1 and 2 are read from the third and second quarters, so the order in the region is 0,
    // 2, 1, 3.
    l.planeoffset[0] = 0, l.planeoffset[1] = gfx_fraction(2, 4), l.planeoffset[2] = gfx_fraction(1, 4),
    l.planeoffset[3] = gfx_fraction(3, 4);
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}
// A 16 x 16 element keeps its right half first.
constexpr GraphicsLayout make_tilelayout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = gfx_fraction(1, 4);
    l.planes = 4;
    // Listed by quarter of the region the planes are 2, 0, 3, 1, a different order from that of
    // the characters, so the two layouts cannot share these offsets.
    l.planeoffset[0] = gfx_fraction(1, 4), l.planeoffset[1] = gfx_fraction(3, 4), l.planeoffset[2] = 0,
    l.planeoffset[3] = gfx_fraction(2, 4);
    // Pixels 0-7 take bits 128-135 and pixels 8-15 take bits 0-7, so the left half comes from the
    // second 16 bytes of the 32-byte element.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 128 + i, l.xoffset[8 + i] = i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout charlayout = make_charlayout();
constexpr GraphicsLayout tilelayout = make_tilelayout();

// Each group is 16 sets of 16 pens, 256 in all, and the four bases 0, 256, 512 and 768 divide the
// 1,024 colours without overlap. The last two numbers of an entry are this base and the number of
// sets.
const GraphicsDecodeEntry dec0_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout, 512, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &tilelayout, 768, 16},
    {static_cast<int>(MEMREGION_GFX4), 0, &tilelayout, 256, 16},
    {},
};
// The first 512 colours change hands against the dec0 table: characters start at 256 and GFX4 at
// 0.
const GraphicsDecodeEntry midres_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 256, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout, 512, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &tilelayout, 768, 16},
    {static_cast<int>(MEMREGION_GFX4), 0, &tilelayout, 0, 16},
    {},
};

// The chips of the HuC6280 sound CPU: the M6502 board's records with the
// YM3812 on IRQ2.
constexpr YM2203Config slyspy_ym2203{{1, 1500000, {(35 << 16) | 90}, {}, {}, {}, {}}, {nullptr}};
constexpr YM3812Config slyspy_ym3812{1, 3000000, {40}, {slyspy_ym3812_irq}};
constexpr OKIM6295Config slyspy_oki{1, {7757}, {static_cast<int32_t>(MEMREGION_SOUND1)}, {80}};

// Common base for every machine of this file; the drawing routine is the one part its callers pass
// in. The other builders start from this record and then replace fields, so a change here reaches
// them too unless they override it.
MachineDescription make_dec0(void (*update)(Bitmap*, int32_t)) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 10000000, dec0_readmem, dec0_writemem, nullptr, nullptr, interrupt_gen_level6, 1,
                       nullptr, 0, nullptr};
    // The call works on m in place and supplies the sound CPU and its chips, which make_slyspy
    // later overwrites in cpu[1] and sound[0] to sound[2].
    deco_install_sound_board(m, deco_m6502_board_dec0);
    m.frames_per_second = 58.0f;
    m.vblank_duration = 529;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 8, 247};
    m.gfxdecodeinfo = dec0_gfxdecodeinfo;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = dec0_video_start;
    m.vh_stop = dec0_video_stop;
    m.vh_update = update;
    return m;
}

// The record is passed by value, so the changed copy has to be taken from the return value. slices
// replaces the single slice set by make_dec0. The sub CPU gets no periodic interrupt.
MachineDescription with_sub(MachineDescription m, const ReadRange* read, const WriteRange* write, int slices) {
    m.cpu[2] = CpuSlot{CPU_H6280, 1342325, read, write, nullptr, nullptr, nullptr, 0, nullptr, 0, nullptr};
    m.cpu_slices_per_frame = slices;
    return m;
}

// Takes the timing, screen size and level 6 interrupt from make_dec0, then puts in the faster
// clock, the game's own maps and the HuC6280 sound side. A field not assigned here keeps its dec0
// value, so a new difference between the boards must be added explicitly.
MachineDescription make_slyspy(const ReadRange* read, const WriteRange* write, const ReadRange* sound_read,
                               const WriteRange* sound_write, const GraphicsDecodeEntry* gfx,
                               void (*update)(Bitmap*, int32_t)) {
    MachineDescription m = make_dec0(update);
    m.cpu[0].clock = 12000000;
    m.cpu[0].read_map = read;
    m.cpu[0].write_map = write;
    // Replacing the whole slot drops the M6502's memory maps along with the CPU type; changing the
    // type alone would leave the HuC6280 with the wrong maps.
    m.cpu[1] = CpuSlot{CPU_H6280 | CPU_AUDIO_FLAG, 3000000, sound_read, sound_write, nullptr, nullptr, nullptr, 0,
                       nullptr, 0, nullptr};
    m.sound[0] = SoundSlot{SOUND_YM2203, &slyspy_ym2203};
    m.sound[1] = SoundSlot{SOUND_YM3812, &slyspy_ym3812};
    m.sound[2] = SoundSlot{SOUND_OKIM6295, &slyspy_oki};
    m.gfxdecodeinfo = gfx;
    // Start and stop change as a pair, because a stop routine has to release what its own start
    // routine set up.
    m.vh_start = slyspy_video_start;
    m.vh_stop = slyspy_video_stop;
    return m;
}

MachineDescription make_baddudes() {
    MachineDescription m = make_dec0(baddudes_draw_screen);
    // The bitmap is twice as tall as on the other machines, while visible_area still shows only
    // rows 8-247.
    m.screen_height = 512;
    return m;
}

}  // namespace

// The machine records are built at program start by ordinary function calls. The game entries
// below hold only their addresses, so they do not depend on the records being filled in first.
MachineDescription machine_hbarrel = make_dec0(hbarrel_draw_screen);
MachineDescription machine_baddudes = make_baddudes();
MachineDescription machine_birdtry = make_dec0(birdtry_draw_screen);
MachineDescription machine_robocop = with_sub(make_dec0(robocop_draw_screen), robocop_sub_readmem, robocop_sub_writemem, 1);
MachineDescription machine_robocopb = make_dec0(robocop_draw_screen);
// At 10 MHz and 58 frames a second a frame is about 172,414 cycles of the 68000, so five slices
// switch CPUs about every 34,483. The shared RAM calls for this: with one slice each side would
// wait longer for the other's writes.
MachineDescription machine_hippodrm =
    with_sub(make_dec0(hippodrm_draw_screen), hippodrm_sub_readmem, hippodrm_sub_writemem, 5);
// Boulder Dash runs on this machine as well, so a change to these maps affects both games.
MachineDescription machine_slyspy = make_slyspy(slyspy_readmem, slyspy_writemem, slyspy_sound_readmem,
                                                slyspy_sound_writemem, dec0_gfxdecodeinfo, slyspy_draw_screen);
MachineDescription machine_midres = make_slyspy(midres_readmem, midres_writemem, midres_sound_readmem,
                                                midres_sound_writemem, midres_gfxdecodeinfo, midres_draw_screen);

// ---------------------------------------------------------------------------
// Input ports (active low unless marked)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
// Offers the value only when cheats are allowed. The mask is 0 because a choice belongs to the
// label before it, which holds the mask.
constexpr InputPortTemplate cheat_choice(uint16_t value, const char* name) {
    return {0, value, IPT_DIP_CHOICE | IPF_CHEAT_ONLY, name};
}
// IPT_KEYS_FOLLOW records extend the entry directly before them, so no_keys has to stay right
// behind its cheat_choice.
constexpr InputPortTemplate no_keys{0x8000, 0x8000, IPT_KEYS_FOLLOW, nullptr};
// Packs sensitivity and key step into the type word and, like no_keys, must come straight after
// the entry it tunes.
constexpr InputPortTemplate analog(uint32_t sensitivity, uint32_t step) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}
}  // namespace

// All six are active low: the default equals the mask, so an untouched stick reads as ones. pl is
// or-ed into the input type to choose the player, with 0 for the first.
#define DIRS(pl)                                                                                      \
    bit(0x01, 0x01, IPT_JOYSTICK_UP | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (pl)),               \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (pl)),        \
        bit(0x10, 0x10, IPT_BUTTON1 | (pl)), bit(0x20, 0x20, IPT_BUTTON2 | (pl))
// T1-T4 players: bits 6-7 unused; the starts and coins in port 2.
#define PLAYERS_A                                                                                     \
    PORT_START, DIRS(0), bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x80, IPT_UNUSED),                    \
    PORT_START, DIRS(P2), bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x80, IPT_UNUSED),                   \
    PORT_START, bit(0x01, 0x01, IPT_UNUSED), bit(0x02, 0x02, IPT_UNUSED), bit(0x04, 0x04, IPT_START1), \
        bit(0x08, 0x08, IPT_START2), bit(0x10, 0x10, IPT_COIN1), bit(0x20, 0x20, IPT_COIN2),          \
        bit(0x40, 0x40, IPT_COIN3), bit(0x80, 0x00, IPT_VBLANK)
// T5-T7 players: the start on bit 7.
#define PLAYERS_B                                                                                     \
    PORT_START, DIRS(0), bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x80, IPT_START1),                    \
    PORT_START, DIRS(P2), bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x80, IPT_START2),                   \
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),   \
        bit(0x08, 0x00, IPT_VBLANK), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),      \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN)
// The values do not run in the order of the credits: 0x03 is one coin for one credit, 0x02 one
// coin for two. Coin B uses the same codes shifted left by two bits, so 0x02 becomes 0x08.
#define COINAGE                                                                                                  \
    label(0x03, 0x03, "Coin A"), choice(0x00, "3 Coins/1 Credit"), choice(0x01, "2 Coins/1 Credit"),            \
        choice(0x03, "1 Coin/1 Credit"), choice(0x02, "1 Coin/2 Credits"), label(0x0C, 0x0C, "Coin B"),         \
        choice(0x00, "3 Coins/1 Credit"), choice(0x04, "2 Coins/1 Credit"), choice(0x0C, "1 Coin/1 Credit"),    \
        choice(0x08, "1 Coin/2 Credits")
#define OFF_ON(m, d, name) label(m, d, name), choice(m, "Off"), choice(0x00, "On")
#define DEMO_FLIP                                                                                     \
    label(0x20, 0x20, "Demo Sounds"), choice(0x00, "Off"), choice(0x20, "On"),                         \
        label(0x40, 0x40, "Flip Screen"), choice(0x40, "Off"), choice(0x00, "On")
// Coins take bits 0-3, the named switch bit 4, DEMO_FLIP bits 5-6 and an unused switch bit 7,
// which accounts for the whole byte. Each default equals its mask, so the port reads 0xFF
// untouched.
#define PORT3(bit4_name) PORT_START, COINAGE, OFF_ON(0x10, 0x10, bit4_name), DEMO_FLIP, OFF_ON(0x80, 0x80, "Unused")
// Bit 7 selects the cabinet, and its default 0x00 is Upright while the other switches default to
// ones; the untouched port reads 0x7F.
#define PORT3_CABINET                                                                                  \
    PORT_START, COINAGE, OFF_ON(0x10, 0x10, "Unused"), DEMO_FLIP, label(0x80, 0x00, "Cabinet"),         \
        choice(0x00, "Upright"), choice(0x80, "Cocktail")
#define DIALS                                                                                          \
    PORT_START, bit(0xFF, 0x00, IPT_DIAL | IPF_REVERSE_DIRECTION | IPF_PLAYER1), analog(25, 10),       \
    PORT_START, bit(0xFF, 0x00, IPT_DIAL | IPF_REVERSE_DIRECTION | IPF_PLAYER2), analog(25, 10)
#define LIVES_T1                                                                                       \
    label(0x03, 0x03, "Lives"), choice(0x01, "1"), choice(0x03, "3"), choice(0x02, "5"),                \
        cheat_choice(0x00, "Infinite"), no_keys

// Ports come out as 0 and 1 for the players, 2 for starts and coins, 3 and 4 for switches, 5 and 6
// for the dials. Port 4 reads 0xBF untouched, since Allow Continue is on with bit 6 clear. Birdie
// Try uses this list too, so a change here alters both games.
const InputPortTemplate input_ports_hbarrel[] = {
    PLAYERS_A,
    PORT3("Unused"),
    PORT_START, LIVES_T1,
    label(0x0C, 0x0C, "Difficulty"), choice(0x0C, "Easy"), choice(0x04, "Normal"), choice(0x08, "Hard"),
    choice(0x00, "Hardest"),
    label(0x30, 0x30, "Bonus Life"), choice(0x30, "30k 80k 160k"), choice(0x10, "50k 120k 190k"),
    choice(0x20, "100k 200k 300k"), choice(0x00, "150k 300k 450k"),
    label(0x40, 0x00, "Allow Continue"), choice(0x40, "No"), choice(0x00, "Yes"),
    OFF_ON(0x80, 0x80, "Unused"),
    DIALS,
    LIST_END,
};

// Two ports of plain ones stand where Heavy Barrel has its dials, so indices 5 and 6 exist and
// read 0xFF. The Lives default is 0x02, three lives, so port 4 reads 0xFE with the switches
// untouched.
const InputPortTemplate input_ports_baddudes[] = {
    PLAYERS_A,
    PORT3("Unused"),
    PORT_START,
    label(0x03, 0x02, "Lives"), choice(0x01, "1"), choice(0x03, "2"), choice(0x02, "3"),
    cheat_choice(0x00, "Infinite"), no_keys,
    label(0x0C, 0x0C, "Difficulty"), choice(0x04, "Easy"), choice(0x0C, "Normal"), choice(0x08, "Hard"),
    choice(0x00, "Hardest"),
    label(0x10, 0x10, "Allow Continue"), choice(0x00, "No"), choice(0x10, "Yes"),
    OFF_ON(0x20, 0x20, "Unused"), OFF_ON(0x40, 0x40, "Unused"), OFF_ON(0x80, 0x80, "Unused"),
    PORT_START, bit(0xFF, 0xFF, IPT_UNKNOWN),
    PORT_START, bit(0xFF, 0xFF, IPT_UNKNOWN),
    LIST_END,
};

const InputPortTemplate input_ports_robocop[] = {
    PLAYERS_A,
    PORT3_CABINET,
    PORT_START,
    label(0x03, 0x03, "Player Energy"), choice(0x01, "Low"), choice(0x03, "Medium"), choice(0x02, "High"),
    choice(0x00, "Very High"),
    label(0x0C, 0x0C, "Difficulty"), choice(0x0C, "Easy"), choice(0x04, "Normal"), choice(0x08, "Hard"),
    choice(0x00, "Hardest"),
    label(0x10, 0x10, "Allow Continue"), choice(0x00, "No"), choice(0x10, "Yes"),
    label(0x20, 0x20, "Bonus Stage Energy"), choice(0x00, "Low"), choice(0x20, "High"),
    label(0x40, 0x40, "Brink Time"), choice(0x40, "Normal"), choice(0x00, "Less"),
    OFF_ON(0x80, 0x80, "Unused"),
    LIST_END,
};

// The last port is read by the sub CPU at 0x1FF402; it holds just the vertical blank in bit 0 and
// must stay at index 5. The default of two lives is code 0x03, while 0x02 gives three.
const InputPortTemplate input_ports_hippodrm[] = {
    PLAYERS_A,
    PORT3("Unused"),
    PORT_START,
    label(0x03, 0x03, "Lives"), choice(0x01, "1"), choice(0x03, "2"), choice(0x02, "3"), choice(0x00, "5"),
    label(0x0C, 0x0C, "Difficulty"), choice(0x08, "Easy"), choice(0x0C, "Normal"), choice(0x04, "Difficult"),
    choice(0x00, "Very Difficult"),
    label(0x30, 0x30, "Player & Enemy Energy"), choice(0x10, "Low"), choice(0x20, "Medium"), choice(0x30, "High"),
    choice(0x00, "Very High"),
    label(0x40, 0x40, "Enemy Power on Continue"), choice(0x40, "Off"), choice(0x00, "On"),
    OFF_ON(0x80, 0x80, "Unknown"),
    PORT_START, bit(0x01, 0x00, IPT_VBLANK),
    LIST_END,
};

// PLAYERS_B puts the starts on bit 7 of the player ports and the vertical blank on bit 3 of port
// 2, where PLAYERS_A has it on bit 7, so the two groups cannot be exchanged without upsetting the
// program's reads.
const InputPortTemplate input_ports_slyspy[] = {
    PLAYERS_B,
    PORT3_CABINET,
    PORT_START,
    label(0x03, 0x03, "Energy"), choice(0x01, "Low"), choice(0x03, "Medium"), choice(0x02, "High"),
    choice(0x00, "Very High"),
    label(0x0C, 0x0C, "Difficulty"), choice(0x04, "Easy"), choice(0x0C, "Normal"), choice(0x08, "Hard"),
    choice(0x00, "Hardest"),
    label(0x10, 0x10, "Allow Continue"), choice(0x00, "No"), choice(0x10, "Yes"),
    OFF_ON(0x20, 0x20, "Unused"), OFF_ON(0x40, 0x40, "Unused"), OFF_ON(0x80, 0x80, "Unused"),
    LIST_END,
};

// Combines the player ports of Sly Spy with the dials of Heavy Barrel, which again become ports 5
// and 6. Allow Continue is on with its bit clear, the reverse of Sly Spy's switch.
const InputPortTemplate input_ports_midres[] = {
    PLAYERS_B,
    PORT3("Unknown"),
    PORT_START, LIVES_T1,
    label(0x0C, 0x0C, "Difficulty"), choice(0x04, "Easy"), choice(0x0C, "Normal"), choice(0x08, "Hard"),
    choice(0x00, "Hardest"),
    OFF_ON(0x10, 0x10, "Unknown"), OFF_ON(0x20, 0x20, "Unknown"),
    label(0x40, 0x00, "Allow Continue"), choice(0x40, "No"), choice(0x00, "Yes"),
    OFF_ON(0x80, 0x80, "Unused"),
    DIALS,
    LIST_END,
};

// The codes for lives run downwards: 0x03 is 3, 0x02 is 4, 0x01 is 5, and 0x00 goes back to 2. Bit
// 5 picks which of the two parts is played, with Part 1 as the default.
const InputPortTemplate input_ports_bouldash[] = {
    PLAYERS_B,
    PORT3_CABINET,
    PORT_START,
    label(0x03, 0x03, "Lives"), choice(0x00, "2"), choice(0x03, "3"), choice(0x02, "4"), choice(0x01, "5"),
    label(0x0C, 0x0C, "Difficulty"), choice(0x08, "Easy"), choice(0x04, "Medium"), choice(0x0C, "Hard"),
    choice(0x00, "Hardest"),
    OFF_ON(0x10, 0x10, "Unknown"),
    label(0x20, 0x20, "Game"), choice(0x20, "Part 1"), choice(0x00, "Part 2"),
    label(0x40, 0x40, "Allow Continue"), choice(0x00, "No"), choice(0x40, "Yes"),
    OFF_ON(0x80, 0x80, "Unknown"),
    LIST_END,
};

#undef DIRS
#undef PLAYERS_A
#undef PLAYERS_B
#undef COINAGE
#undef OFF_ON
#undef DEMO_FLIP
#undef PORT3
#undef PORT3_CABINET
#undef DIALS
#undef LIVES_T1

// ---------------------------------------------------------------------------
// ROM lists

namespace {

constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;
// Loads a file into every second byte. With a 0x60000 program the pair has 0x30000 bytes each:
// .81.0 fills the even addresses, the high bytes of the 68000's words, and .81.1, starting at
// 0x00001, the odd ones.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// The 68000 program as one even/odd pair, the M6502 program at 0x8000.
#define PROGRAM(g, cpu1)                                                                                  \
    ROM_REGION(cpu1, MEMREGION_CPU1), ROM_LOAD(#g ".81.0", 0x00000, ((cpu1) / 2) | ALT, 0),              \
        ROM_LOAD(#g ".81.1", 0x00001, ((cpu1) / 2) | ALT, 0)
// The M6502 fetches its vectors from 0xFFFA-0xFFFF, so the 32 KB file goes in the upper half of
// the region.
#define M6502_SOUND(g) ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(#g ".82.0", 0x08000, 0x08000, 0)
// The HuC6280 starts with its top page mapped to the first 8 KB of physical memory, so the program
// loads from 0x00000 and the reset vector lies at 0x1FFE.
#define H6280_SOUND(g) ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(#g ".82.0", 0x00000, 0x10000, 0)
// The preprocessor builds the names: #g turns hbarrel into a string that joins .89.0 to make
// hbarrel.89.0. Each size serves both the region and its file, so each region is filled exactly.
// The sound region lacks DISPOSE because its samples are still needed during play.
#define GFX(g, gfx1, gfx2, gfx3, gfx4, sound1)                                                            \
    ROM_REGION(gfx1, MEMREGION_GFX1 | DISPOSE), ROM_LOAD(#g ".89.0", 0x00000, gfx1, 0),                  \
        ROM_REGION(gfx2, MEMREGION_GFX2 | DISPOSE), ROM_LOAD(#g ".8a.0", 0x00000, gfx2, 0),              \
        ROM_REGION(gfx3, MEMREGION_GFX3 | DISPOSE), ROM_LOAD(#g ".8b.0", 0x00000, gfx3, 0),              \
        ROM_REGION(gfx4, MEMREGION_GFX4 | DISPOSE), ROM_LOAD(#g ".8c.0", 0x00000, gfx4, 0),              \
        ROM_REGION(sound1, MEMREGION_SOUND1), ROM_LOAD(#g ".92.0", 0x00000, sound1, 0)
// Character ROMs stored with their halves exchanged.
#define GFX_SWAPPED(g, gfx1, gfx2, gfx3, gfx4, sound1)                                                    \
    ROM_REGION(gfx1, MEMREGION_GFX1 | DISPOSE), ROM_LOAD(#g ".89.0", (gfx1) / 2, (gfx1) / 2, 0),         \
        ROM_CONTINUE(0x00000, (gfx1) / 2), ROM_REGION(gfx2, MEMREGION_GFX2 | DISPOSE),                   \
        ROM_LOAD(#g ".8a.0", 0x00000, gfx2, 0), ROM_REGION(gfx3, MEMREGION_GFX3 | DISPOSE),              \
        ROM_LOAD(#g ".8b.0", 0x00000, gfx3, 0), ROM_REGION(gfx4, MEMREGION_GFX4 | DISPOSE),              \
        ROM_LOAD(#g ".8c.0", 0x00000, gfx4, 0), ROM_REGION(sound1, MEMREGION_SOUND1),                    \
        ROM_LOAD(#g ".92.0", 0x00000, sound1, 0)

// The region sizes set the element counts through the layouts' fractions: 0x20000 gives 4,096
// characters, 0x80000 gives 4,096 tiles and 0x40000 gives 2,048.
#define HBARREL_ROMS(g)                                                                                     \
    const RomModule rom_##g[] = {PROGRAM(g, 0x60000), M6502_SOUND(g),                                        \
                                 GFX(g, 0x20000, 0x80000, 0x40000, 0x80000, 0x10000), ROM_LIST_END()};
// The characters take 0x10000 bytes, which makes 2,048, half of Heavy Barrel's. A wrong size here
// would fail the length check and also shift the plane offsets.
#define BADDUDES_ROMS(g)                                                                                    \
    const RomModule rom_##g[] = {PROGRAM(g, 0x60000), M6502_SOUND(g),                                        \
                                 GFX(g, 0x10000, 0x40000, 0x20000, 0x80000, 0x10000), ROM_LIST_END()};
#define ROBOCOP_ROMS(g)                                                                                  \
    const RomModule rom_##g[] = {PROGRAM(g, 0x40000), M6502_SOUND(g), ROM_REGION(0x10000, MEMREGION_CPU3), \
                                 GFX(g, 0x20000, 0x40000, 0x20000, 0x80000, 0x10000), ROM_LIST_END()};
#define HIPPODRM_ROMS(g)                                                                                  \
    const RomModule rom_##g[] = {PROGRAM(g, 0x40000), M6502_SOUND(g), ROM_REGION(0x10000, MEMREGION_CPU3), \
                                 ROM_LOAD(#g ".83.0", 0x00000, 0x10000, 0),                                \
                                 GFX(g, 0x20000, 0x20000, 0x20000, 0x80000, 0x10000), ROM_LIST_END()};
// With 0x10000 bytes of characters, GFX_SWAPPED puts the file's first 0x8000 bytes at 0x8000 and
// the rest at 0. A straight load would exchange planes 0 and 1, and planes 2 and 3, so the
// characters would show wrong colours.
#define SLYSPY_ROMS(g)                                                                                      \
    const RomModule rom_##g[] = {PROGRAM(g, 0x60000), H6280_SOUND(g),                                        \
                                 GFX_SWAPPED(g, 0x10000, 0x20000, 0x40000, 0x80000, 0x20000), ROM_LIST_END()};
#define MIDRES_ROMS(g)                                                                                      \
    const RomModule rom_##g[] = {PROGRAM(g, 0x80000), H6280_SOUND(g),                                        \
                                 GFX_SWAPPED(g, 0x20000, 0x80000, 0x40000, 0x80000, 0x20000), ROM_LIST_END()};

// Each call defines its own list, here rom_hbarrel, because a clone's files carry the clone's name
// even where the sizes agree with the parent's.
HBARREL_ROMS(hbarrel)
HBARREL_ROMS(hbarrelw)
BADDUDES_ROMS(baddudes)
BADDUDES_ROMS(drgninja)
const RomModule rom_birdtry[] = {PROGRAM(birdtry, 0x60000), M6502_SOUND(birdtry),
                                 GFX(birdtry, 0x10000, 0x80000, 0x10000, 0x80000, 0x10000), ROM_LIST_END()};
ROBOCOP_ROMS(robocop)
ROBOCOP_ROMS(robocopu)
ROBOCOP_ROMS(robocpu0)
const RomModule rom_robocopb[] = {PROGRAM(robocopb, 0x40000), M6502_SOUND(robocopb),
                                  GFX(robocopb, 0x20000, 0x40000, 0x20000, 0x80000, 0x10000), ROM_LIST_END()};
HIPPODRM_ROMS(hippodrm)
HIPPODRM_ROMS(ffantasy)
SLYSPY_ROMS(slyspy)
SLYSPY_ROMS(slyspy2)
SLYSPY_ROMS(secretag)
SLYSPY_ROMS(secretab)
MIDRES_ROMS(midres)
MIDRES_ROMS(midresu)
MIDRES_ROMS(midresj)
const RomModule rom_bouldash[] = {PROGRAM(bouldash, 0x60000), H6280_SOUND(bouldash),
                                  GFX_SWAPPED(bouldash, 0x20000, 0x20000, 0x40000, 0x40000, 0x20000), ROM_LIST_END()};

#undef PROGRAM
#undef M6502_SOUND
#undef H6280_SOUND
#undef GFX
#undef GFX_SWAPPED
#undef HBARREL_ROMS
#undef BADDUDES_ROMS
#undef ROBOCOP_ROMS
#undef HIPPODRM_ROMS
#undef SLYSPY_ROMS
#undef MIDRES_ROMS

constexpr uint32_t ROT270 = 6;  // turned left
constexpr uint32_t NO_FLIP = GAME_NO_COCKTAIL_FLIP;

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_hbarrel = {"dec0", &driver_root, "hbarrel", "Heavy Barrel (US)", "1987",
                                         "Data East USA", &machine_hbarrel, input_ports_hbarrel, dec0_game_init,
                                         rom_hbarrel, ROT270 | NO_FLIP};
// A clone names its parent in the second field and here reuses the parent's machine, inputs and
// start routine; the names, maker and ROM list change. The parent must be declared above it, since
// its address is taken here.
extern const GameEntry driver_hbarrelw = {"dec0", &driver_hbarrel, "hbarrelw", "Heavy Barrel (World)", "1987",
                                          "Data East Corporation", &machine_hbarrel, input_ports_hbarrel,
                                          dec0_game_init, rom_hbarrelw, ROT270 | NO_FLIP};
extern const GameEntry driver_baddudes = {"dec0", &driver_root, "baddudes", "Bad Dudes vs. Dragonninja (US)", "1988",
                                          "Data East USA", &machine_baddudes, input_ports_baddudes, dec0_game_init,
                                          rom_baddudes, NO_FLIP};
extern const GameEntry driver_drgninja = {"dec0", &driver_baddudes, "drgninja", "Dragonninja (Japan)", "1988",
                                          "Data East Corporation", &machine_baddudes, input_ports_baddudes,
                                          dec0_game_init, rom_drgninja, NO_FLIP};
extern const GameEntry driver_birdtry = {"dec0", &driver_root, "birdtry", "Birdie Try (Japan)", "1988",
                                         "Data East Corporation", &machine_birdtry, input_ports_hbarrel,
                                         dec0_game_init, rom_birdtry, ROT270 | GAME_BROKEN | NO_FLIP};
extern const GameEntry driver_robocop = {"dec0", &driver_root, "robocop", "Robocop (World revision 3)", "1988",
                                         "Data East Corporation", &machine_robocop, input_ports_robocop,
                                         dec0_game_init, rom_robocop, GAME_BROKEN | NO_FLIP};
extern const GameEntry driver_robocopu = {"dec0", &driver_robocop, "robocopu", "Robocop (US revision 1)", "1988",
                                          "Data East USA", &machine_robocop, input_ports_robocop, dec0_game_init,
                                          rom_robocopu, GAME_BROKEN | NO_FLIP};
extern const GameEntry driver_robocpu0 = {"dec0", &driver_robocop, "robocpu0", "Robocop (US revision 0)", "1988",
                                          "Data East USA", &machine_robocop, input_ports_robocop, dec0_game_init,
                                          rom_robocpu0, GAME_BROKEN | NO_FLIP};
// Points to the machine without the sub CPU, unlike the other three Robocop sets, whose entries
// also carry GAME_BROKEN.
extern const GameEntry driver_robocopb = {"dec0", &driver_robocop, "robocopb", "Robocop (World bootleg)", "1988",
                                          "bootleg", &machine_robocopb, input_ports_robocop, dec0_game_init,
                                          rom_robocopb, NO_FLIP};
extern const GameEntry driver_hippodrm = {"dec0", &driver_root, "hippodrm", "Hippodrome (US)", "1989",
                                          "Data East USA", &machine_hippodrm, input_ports_hippodrm,
                                          hippodrm_game_init, rom_hippodrm, NO_FLIP};
extern const GameEntry driver_ffantasy = {"dec0", &driver_hippodrm, "ffantasy", "Fighting Fantasy (Japan)", "1989",
                                          "Data East Corporation", &machine_hippodrm, input_ports_hippodrm,
                                          hippodrm_game_init, rom_ffantasy, NO_FLIP};
extern const GameEntry driver_slyspy = {"dec0", &driver_root, "slyspy", "Sly Spy (US revision 3)", "1989",
                                        "Data East USA", &machine_slyspy, input_ports_slyspy, slyspy_game_init,
                                        rom_slyspy, NO_FLIP};
extern const GameEntry driver_slyspy2 = {"dec0", &driver_slyspy, "slyspy2", "Sly Spy (US revision 2)", "1989",
                                         "Data East USA", &machine_slyspy, input_ports_slyspy, slyspy_game_init,
                                         rom_slyspy2, NO_FLIP};
extern const GameEntry driver_secretag = {"dec0", &driver_slyspy, "secretag", "Secret Agent (World)", "1989",
                                          "Data East Corporation", &machine_slyspy, input_ports_slyspy,
                                          slyspy_game_init, rom_secretag, NO_FLIP};
// The other three sets of this family start through slyspy_game_init and this one through
// dec0_game_init, so sharing a machine does not mean sharing the start routine.
extern const GameEntry driver_secretab = {"dec0", &driver_slyspy, "secretab", "Sly Spy (revision 2)", "1989",
                                          "Data East USA", &machine_slyspy, input_ports_slyspy, dec0_game_init,
                                          rom_secretab, NO_FLIP};
extern const GameEntry driver_midres = {"dec0", &driver_root, "midres", "Midnight Resistance (World)", "1989",
                                        "Data East Corporation", &machine_midres, input_ports_midres, dec0_game_init,
                                        rom_midres, NO_FLIP};
extern const GameEntry driver_midresu = {"dec0", &driver_midres, "midresu", "Midnight Resistance (US)", "1989",
                                         "Data East USA", &machine_midres, input_ports_midres, dec0_game_init,
                                         rom_midresu, NO_FLIP};
extern const GameEntry driver_midresj = {"dec0", &driver_midres, "midresj", "Midnight Resistance (Japan)", "1989",
                                         "Data East Corporation", &machine_midres, input_ports_midres, dec0_game_init,
                                         rom_midresj, NO_FLIP};
// Runs on machine_slyspy with inputs of its own, and its parent is driver_root, so it counts as a
// separate game. Its graphics regions differ in size from Sly Spy's, which works because the
// layouts take their counts from the regions.
extern const GameEntry driver_bouldash = {"dec0", &driver_root, "bouldash",
                                          "Boulder Dash / Boulder Dash Part 2 (World)", "1990",
                                          "Data East Corporation (licensed from First Star)", &machine_slyspy,
                                          input_ports_bouldash, slyspy_game_init, rom_bouldash, NO_FLIP};
