// The Rygar, Silkworm and Gemini Wing boards: a main Z80 at 7.6 MHz with a
// 2 KB ROM window banked over the region above 0x10000, and a sound Z80 at
// 4 MHz driving a YM3812 and an ADPCM voice that plays address ranges of the
// sample ROM. Game entries, machines, maps, graphics layouts, ROM lists and
// input ports. No names or checksums are known for the files: each is named
// <game>.<region>.<n> and checked by its length.
#include "drivers/tecmo.h"

#include "boardlogic/capbank.h"
#include "boardvideo/tecmo.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym3812.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

// The main Z80 sends a command through sound latch 1 and an interrupt, and the sound Z80 answers
// it by writing YM3812 registers or by playing samples. A sample takes three writes: first page,
// last page, then volume, and the volume write is the one that starts the voice, so the range must
// be in place before it. One builder, make_tecmo, fills in the machine for each board from the
// sound maps, main write map, graphics list and video start it is given. The main read map, the
// chip settings and the drawing function are common to the boards. The input lists depend on that
// read map, since the order of their ports decides which address shows them.
int32_t tecmo_adpcm_begin = 0;
int32_t tecmo_adpcm_end = 0;

namespace {

// Called for main CPU writes to 0xF806. The latch is filled before CPU 1 is interrupted, so that
// the sound program finds the new command when it reads 0xC000.
void tecmo_sound_cmd_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, -2);
}

}  // namespace

// 2 KB window number data >> 3 above 0x10000; one past the region reads 0xFF.
void tecmo_rom_bank_w(uint32_t, uint32_t data) {
    // Dropping the low three bits and multiplying by 0x100 equals (data >> 3) * 0x800. Data 0x08
    // selects 0x10800, and 0xF8 selects 0x1F800, the last window of a 0x20000 region. Rygar's
    // region ends at 0x18000, so its last window is data 0x78. The first argument is the bank that
    // tecmo_readmem shows at 0xF000-0xF7FF.
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000 + (data & 0xF8) * 0x100, 0x800);
}

// The sound CPU gives the start as a 256-byte page: data 0x12 means byte 0x1200. Nothing plays
// until a volume write picks the range up.
void tecmo_adpcm_begin_w(uint32_t, uint32_t data) { tecmo_adpcm_begin = static_cast<int32_t>(data & 0xFF) << 8; }
// The page written is the last one to be played, so one is added to get an exclusive end: 0x1F
// gives 0x2000. The mask comes before the addition, which lets page 0xFF give 0x10000 rather than
// 0.
void tecmo_adpcm_last_w(uint32_t, uint32_t data) { tecmo_adpcm_end = static_cast<int32_t>((data & 0xFF) + 1) << 8; }

// A range reaching past the sample ROM is cut at its end; an empty range
// plays nothing.
void tecmo_adpcm_volume_w(uint32_t, uint32_t data) {
    // The low four bits scale to 0-255, since 15 * 17 = 255. The volume is set before the checks
    // below, so it changes even when no sample is started.
    ADPCM_setvol(0, static_cast<int32_t>(data & 15) * 17);
    // Volume 0 starts nothing, and neither does a start at or above 0x8000, which is the size of
    // the largest sample ROM listed here.
    if (!(data & 15) || tecmo_adpcm_begin >= 0x8000) return;
    int32_t end = tecmo_adpcm_end;
    const int32_t size = memory_region_size(MEMREGION_SOUND1);
    if (end > size) end = size;
    // The length is counted in 4-bit samples, two to a byte. Pages 0x12 to 0x1F give
    // 0x1200-0x2000, that is 0xE00 bytes or 0x1C00 samples. The comparison also drops a start
    // beyond a smaller ROM: with Rygar's 0x4000 bytes, a start of 0x5000 is left above the cut
    // end.
    if (end > tecmo_adpcm_begin) ADPCM_play_range(0, tecmo_adpcm_begin, (end - tecmo_adpcm_begin) * 2);
}

// Leaves the range empty, so a volume write plays nothing until a last page has been written. The
// volume of the voice and a sample already playing are not touched.
void tecmo_reset_state() {
    tecmo_adpcm_begin = 0;
    tecmo_adpcm_end = 0;
}

namespace {

// One read map serves the three main CPUs, because 0xC000-0xEFFF reads back as plain RAM whichever
// way a board divides it into text, tiles, sprites and palette. Ports 0 to 9 sit in a row from
// 0xF800, but port 10 is at 0xF80F. An input list therefore needs eleven ports in exactly this
// order.
const ReadRange tecmo_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xEFFF, MAP_RAM},
    {0xF000, 0xF7FF, MAP_BANK1},
    {0xF800, 0xF800, read_input_port_0_r},
    {0xF801, 0xF801, read_input_port_1_r},
    {0xF802, 0xF802, read_input_port_2_r},
    {0xF803, 0xF803, read_input_port_3_r},
    {0xF804, 0xF804, read_input_port_4_r},
    {0xF805, 0xF805, read_input_port_5_r},
    {0xF806, 0xF806, read_input_port_6_r},
    {0xF807, 0xF807, read_input_port_7_r},
    {0xF808, 0xF808, read_input_port_8_r},
    {0xF809, 0xF809, read_input_port_9_r},
    {0xF80F, 0xF80F, read_input_port_10_r},
    {},
};

// The rows common to the three write maps. These addresses mean something else when read: 0xF806
// takes a sound command here but shows input port 6 in tecmo_readmem. The six bytes from 0xF800
// are plain RAM that the video code reaches through tecmo_scroll.
#define TECMO_REGISTERS                                                                                       \
    {0xF000, 0xF7FF, MAP_ROM}, {0xF800, 0xF805, MAP_RAM, &tecmo_scroll}, {0xF806, 0xF806, tecmo_sound_cmd_w}, \
        {0xF807, 0xF807, MAP_NOP}, {0xF808, 0xF808, tecmo_rom_bank_w}, {0xF809, 0xF809, MAP_NOP},             \
        {0xF80B, 0xF80B, MAP_NOP}

// Rows with pointers tell the video code where its memory lies and, where a second pointer is
// given, how large it is. The 0x800 palette bytes hold two for each of the 1024 colours that
// make_tecmo declares.
const WriteRange rygar_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCFFF, MAP_RAM},
    {0xD000, 0xD3FF, MAP_RAM, &tecmo_text_codes, &tecmo_text_size},
    {0xD400, 0xD7FF, MAP_RAM, &tecmo_text_attrs},
    {0xD800, 0xD9FF, tecmo_fore_code_w, &tecmo_fore_codes},
    {0xDA00, 0xDBFF, tecmo_fore_attr_w, &tecmo_fore_attrs},
    {0xDC00, 0xDDFF, generic_videoram_w, &videoram, &videoram_size},
    {0xDE00, 0xDFFF, generic_colorram_w, &colorram},
    {0xE000, 0xE7FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xE800, 0xEFFF, palette_ram_xbrg_be_w, &palette_ram},
    TECMO_REGISTERS,
    {},
};

// The same as Rygar's map except that palette and sprite RAM trade places: the palette is at
// 0xE000 and the sprites at 0xE800. Mixing up the two maps would send sprite data into the
// palette.
const WriteRange gemini_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCFFF, MAP_RAM},
    {0xD000, 0xD3FF, MAP_RAM, &tecmo_text_codes, &tecmo_text_size},
    {0xD400, 0xD7FF, MAP_RAM, &tecmo_text_attrs},
    {0xD800, 0xD9FF, tecmo_fore_code_w, &tecmo_fore_codes},
    {0xDA00, 0xDBFF, tecmo_fore_attr_w, &tecmo_fore_attrs},
    {0xDC00, 0xDDFF, generic_videoram_w, &videoram, &videoram_size},
    {0xDE00, 0xDFFF, generic_colorram_w, &colorram},
    {0xE000, 0xE7FF, palette_ram_xbrg_be_w, &palette_ram},
    {0xE800, 0xEFFF, MAP_RAM, &spriteram, &spriteram_size},
    TECMO_REGISTERS,
    {},
};

// Video memory comes first here, from 0xC000, with the text layer after the two tile layers, and
// the 4 KB of plain work RAM moves up to 0xD000. Sprites and palette are where Rygar has them.
const WriteRange silkworm_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC1FF, generic_videoram_w, &videoram, &videoram_size},
    {0xC200, 0xC3FF, generic_colorram_w, &colorram},
    {0xC400, 0xC5FF, tecmo_fore_code_w, &tecmo_fore_codes},
    {0xC600, 0xC7FF, tecmo_fore_attr_w, &tecmo_fore_attrs},
    {0xC800, 0xCBFF, MAP_RAM, &tecmo_text_codes, &tecmo_text_size},
    {0xCC00, 0xCFFF, MAP_RAM, &tecmo_text_attrs},
    {0xD000, 0xDFFF, MAP_RAM},
    {0xE000, 0xE7FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xE800, 0xEFFF, palette_ram_xbrg_be_w, &palette_ram},
    TECMO_REGISTERS,
    {},
};

#undef TECMO_REGISTERS

// Rygar's sound CPU has 16 KB of ROM with its RAM directly behind it. The command latch is read at
// 0xC000, the same address at which a write sets the first sample page.
const ReadRange rygar_sound_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},
    {0xC000, 0xC000, read_sound_latch1_r},
    {},
};

// The three sample registers are 0x1000 apart, whereas tecmo_sound_writemem has them 0x400 apart.
// The handlers ignore the offset, so they fit both maps unchanged.
const WriteRange rygar_sound_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},
    {0x8000, 0x8000, YM3812_address_0_w},
    {0x8001, 0x8001, YM3812_data_0_w},
    {0xC000, 0xC000, tecmo_adpcm_begin_w},
    {0xD000, 0xD000, tecmo_adpcm_last_w},
    {0xE000, 0xE000, tecmo_adpcm_volume_w},
    {0xF000, 0xF000, MAP_NOP},
    {},
};

// Read side of the sound CPU for Silkworm and Gemini Wing, with twice Rygar's ROM and the RAM
// moved up to 0x8000 to make room for it.
const ReadRange tecmo_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xC000, 0xC000, read_sound_latch1_r},
    {},
};

// The RAM row comes before the ROM row: those ROM bytes are writable.
const WriteRange tecmo_sound_writemem[] = {
    {0x2000, 0x207F, MAP_RAM},
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA000, 0xA000, YM3812_address_0_w},
    {0xA001, 0xA001, YM3812_data_0_w},
    {0xC000, 0xC000, tecmo_adpcm_begin_w},
    {0xC400, 0xC400, tecmo_adpcm_last_w},
    {0xC800, 0xC800, tecmo_adpcm_volume_w},
    {0xCC00, 0xCC00, MAP_NOP},
    {},
};

// Nibble-packed pixels; larger elements are four of the next size down.
constexpr GraphicsLayout tecmo_layout(int size, uint32_t count) {
    // An element takes 4 * size * size bits: 256 for 8 x 8, 1024 for 16 x 16 and 4096 for 32 x 32.
    // The four planes are the four neighbouring bits of one pixel.
    GraphicsLayout l{static_cast<uint16_t>(size), static_cast<uint16_t>(size), count, 4, {0, 1, 2, 3}, {}, {},
                     static_cast<uint32_t>(4 * size * size)};
    for (int i = 0; i < size; i++) {
        // Position inside an 8 x 8 cell: 4 bits per pixel, and 32 bits per row.
        uint32_t x = 4u * (i & 7), y = 32u * (i & 7);
        // Cells are stored left to right, then top to bottom. The right cell is one cell on (256
        // bits) and the lower pair is two cells on (512 bits).
        if (i & 8) x += 256, y += 512;
        // The same order one size up, with 16 x 16 blocks of 1024 bits. In a 32 x 32 element,
        // column 27 (16 + 8 + 3) is at 12 + 256 + 1024 = 1292, and row 27 is at 96 + 512 + 2048 =
        // 2656.
        if (i & 16) x += 1024, y += 2048;
        l.xoffset[i] = x, l.yoffset[i] = y;
    }
    return l;
}

// 1024 characters of 32 bytes fill the 0x8000-byte GFX1 region exactly.
constexpr GraphicsLayout text_chars = tecmo_layout(8, 1024);
// The three sprite layouts cut the same ROM into different sizes: 4096 * 32, 1024 * 128 and 256 *
// 512 bytes are each 0x20000, the four 0x8000 files of GFX2. A changed ROM size must change all of
// these counts together.
constexpr GraphicsLayout rygar_sprites8 = tecmo_layout(8, 4096);
constexpr GraphicsLayout rygar_sprites16 = tecmo_layout(16, 1024);
constexpr GraphicsLayout rygar_sprites32 = tecmo_layout(32, 256);
constexpr GraphicsLayout rygar_tiles = tecmo_layout(16, 1024);
// These counts are twice Rygar's, because each graphics file is 0x10000 bytes instead of 0x8000.
constexpr GraphicsLayout silkworm_sprites8 = tecmo_layout(8, 8192);
constexpr GraphicsLayout silkworm_sprites16 = tecmo_layout(16, 2048);
constexpr GraphicsLayout silkworm_sprites32 = tecmo_layout(32, 512);
constexpr GraphicsLayout silkworm_tiles = tecmo_layout(16, 2048);

// Each entry has 16 sets of 16 colours. Sprites start at colour 0, text at 256, GFX3 at 512 and
// GFX4 at 768, which uses up the 1024 colours. The three sprite sizes share one base, so a colour
// set looks the same at any size.
const GraphicsDecodeEntry rygar_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &text_chars, 256, 16},      {MEMREGION_GFX2, 0, &rygar_sprites8, 0, 16},
    {MEMREGION_GFX2, 0, &rygar_sprites16, 0, 16},   {MEMREGION_GFX2, 0, &rygar_sprites32, 0, 16},
    {MEMREGION_GFX3, 0, &rygar_tiles, 512, 16},     {MEMREGION_GFX4, 0, &rygar_tiles, 768, 16},
    {},
};

// Also used by Gemini Wing. It keeps the entry order and colour bases of Rygar's list, since
// tecmo_draw_screen works with both.
const GraphicsDecodeEntry silkworm_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &text_chars, 256, 16},        {MEMREGION_GFX2, 0, &silkworm_sprites8, 0, 16},
    {MEMREGION_GFX2, 0, &silkworm_sprites16, 0, 16},  {MEMREGION_GFX2, 0, &silkworm_sprites32, 0, 16},
    {MEMREGION_GFX3, 0, &silkworm_tiles, 512, 16},    {MEMREGION_GFX4, 0, &silkworm_tiles, 768, 16},
    {},
};

// One chip, clocked at 4 MHz like the sound Z80. No callback is given; the sound CPU gets its
// regular interrupts from its slot in make_tecmo.
const YM3812Config tecmo_ym3812_interface = {1, 4000000, {255}, {nullptr}};
// One voice at 8333 samples a second, reading the region whose size tecmo_adpcm_volume_w uses as
// its limit. The 0x1C00 samples of the example there last about 0.86 seconds.
const ADPCMConfig tecmo_adpcm_interface = {1, 8333, static_cast<int32_t>(MEMREGION_SOUND1), nullptr, {255}};

// Only the parts passed as parameters differ between the boards. A change to anything else in here
// affects Rygar, Silkworm and Gemini Wing alike.
MachineDescription make_tecmo(const ReadRange* sound_read, const WriteRange* sound_write, const WriteRange* main_write,
                              const GraphicsDecodeEntry* gfx, int32_t (*video_start)()) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 7600000, tecmo_readmem, main_write, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    // Two interrupts per frame give the sound program 120 a second, against 60 for the main CPU.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, sound_read, sound_write, nullptr, nullptr,
                       interrupt_gen_irq, 2, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfx;
    // Must match the palette RAM (0x800 bytes, two per colour) and reach the end of the last
    // colour group in the graphics lists, 768 + 256.
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = video_start;
    m.vh_stop = tecmo_video_stop;
    m.vh_update = tecmo_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM3812, &tecmo_ym3812_interface};
    m.sound[1] = SoundSlot{SOUND_ADPCM, &tecmo_adpcm_interface};
    return m;
}

using namespace port_templates;

// Opens a new port with one player's four directions, which rest at 0 and so read as 1 when
// pressed. The parameter is joined with a bare |, so pass a single flag.
#define TECMO_DIRS(p)                                                                                         \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x00, IPT_JOYSTICK_RIGHT | p),               \
        bit(0x04, 0x00, IPT_JOYSTICK_DOWN | p), bit(0x08, 0x00, IPT_JOYSTICK_UP | p)

// Fills a port number that carries no input on a board. Leaving it out would shift each later port
// to the wrong address.
#define TECMO_UNKNOWN_PORT PORT_START, bit(0x0F, 0x00, IPT_UNKNOWN)

// The default is 0, so such a switch starts as Off.
#define TECMO_OFF_ON(mask, name) label(mask, 0x00, name), choice(0x00, "Off"), choice(mask, "On")

// The arguments are the switch values for a fixed order of prices, from 2 coins per credit to 3
// credits per coin.
#define TECMO_COINS(a, b, c, d)                                                                               \
    choice(a, "2 Coins/1 Credit"), choice(b, "1 Coin/1 Credit"), choice(c, "1 Coin/2 Credits"),               \
        choice(d, "1 Coin/3 Credits")

// The multiplier moves the three-bit values to the place of the switch: 1 for bits 0-2, while 8
// would give bits 3-5. It has to agree with the mask of the label before it.
#define TECMO_COINS8(m)                                                                                       \
    choice(6 * m, "2 Coins/1 Credit"), choice(0 * m, "1 Coin/1 Credit"), choice(7 * m, "2 Coins/3 Credits"),  \
        choice(1 * m, "1 Coin/2 Credits"), choice(2 * m, "1 Coin/3 Credits"), choice(3 * m, "1 Coin/4 Credits"), \
        choice(4 * m, "1 Coin/5 Credits"), choice(5 * m, "1 Coin/6 Credits")

// The values do not follow the number of lives: 0, the default, gives 3 lives, and the highest
// value, 3, gives 2.
#define TECMO_LIVES                                                                                           \
    label(0x03, 0x00, "Lives"), choice(0x03, "2"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5")

// Coin B uses Coin A's values shifted left by two bits, so 0x01 becomes 0x04 and 0x03 becomes
// 0x0C.
#define TECMO_RYGAR_COINAGE                                                                                   \
    PORT_START, label(0x03, 0x00, "Coin A"), TECMO_COINS(0x01, 0x00, 0x02, 0x03), label(0x0C, 0x00, "Coin B"), \
        TECMO_COINS(0x04, 0x00, 0x08, 0x0C)

}  // namespace

// Ports 0 to 3 are the controls, port 4 the starts and coins, and ports 6 to 9 the settings, four
// bits to each. Player 2's start and coin 2 come before those of player 1, the reverse of the
// other two lists.
const InputPortTemplate input_ports_rygar[] = {
    TECMO_DIRS(IPF_PLAYER1),
    PORT_START,
    bit(0x01, 0x00, IPT_BUTTON1 | IPF_PLAYER1),
    bit(0x02, 0x00, IPT_BUTTON2 | IPF_PLAYER1),
    bit(0x04, 0x00, IPT_COIN3),
    bit(0x08, 0x00, IPT_UNKNOWN),
    TECMO_DIRS(IPF_PLAYER2),
    PORT_START,
    bit(0x01, 0x00, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x02, 0x00, IPT_BUTTON2 | IPF_PLAYER2),
    bit(0x0C, 0x00, IPT_UNKNOWN),
    PORT_START,
    bit(0x01, 0x00, IPT_START2),
    bit(0x02, 0x00, IPT_START1),
    bit(0x04, 0x00, IPT_COIN2),
    bit(0x08, 0x00, IPT_COIN1),
    TECMO_UNKNOWN_PORT,

    TECMO_RYGAR_COINAGE,
    PORT_START,
    TECMO_LIVES,
    label(0x04, 0x04, "Cabinet"),
    choice(0x04, "Upright"),
    choice(0x00, "Cocktail"),
    TECMO_OFF_ON(0x08, "Unknown"),
    PORT_START,
    label(0x03, 0x00, "Bonus Life"),
    choice(0x00, "50000 200000 500000"),
    choice(0x01, "100000 300000 600000"),
    choice(0x02, "200000 500000"),
    choice(0x03, "100000"),
    TECMO_OFF_ON(0x04, "Unknown"),
    TECMO_OFF_ON(0x08, "Unknown"),
    PORT_START,
    label(0x03, 0x00, "Difficulty"),
    choice(0x00, "Easy"),
    choice(0x01, "Normal"),
    choice(0x02, "Hard"),
    choice(0x03, "Hardest"),
    label(0x04, 0x00, "2P Can Start Anytime"),
    choice(0x00, "No"),
    choice(0x04, "Yes"),
    label(0x08, 0x08, "Allow Continue"),
    choice(0x00, "No"),
    choice(0x08, "Yes"),
    TECMO_UNKNOWN_PORT,
    LIST_END,
};

// Starts and coins are on port 5 here, so the unused port comes before them rather than after. The
// two buttons also have their bits exchanged compared with Rygar.
const InputPortTemplate input_ports_gemini[] = {
    TECMO_DIRS(IPF_PLAYER1),
    PORT_START,
    bit(0x01, 0x00, IPT_BUTTON2 | IPF_PLAYER1),
    bit(0x02, 0x00, IPT_BUTTON1 | IPF_PLAYER1),
    bit(0x0C, 0x00, IPT_UNKNOWN),
    TECMO_DIRS(IPF_PLAYER2),
    PORT_START,
    bit(0x01, 0x00, IPT_BUTTON2 | IPF_PLAYER2),
    bit(0x02, 0x00, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x0C, 0x00, IPT_UNKNOWN),
    TECMO_UNKNOWN_PORT,
    PORT_START,
    bit(0x01, 0x00, IPT_START1),
    bit(0x02, 0x00, IPT_START2),
    bit(0x04, 0x00, IPT_COIN1),
    bit(0x08, 0x00, IPT_COIN2),

    PORT_START,
    label(0x07, 0x00, "Coin A"),
    TECMO_COINS8(1),
    label(0x08, 0x00, "Final Round Continuation"),
    choice(0x00, "Round 6"),
    choice(0x08, "Round 7"),
    PORT_START,
    label(0x07, 0x00, "Coin B"),
    TECMO_COINS8(1),
    label(0x08, 0x00, "Buy in During Final Round"),
    choice(0x00, "No"),
    choice(0x08, "Yes"),
    PORT_START,
    TECMO_LIVES,
    label(0x0C, 0x00, "Difficulty"),
    choice(0x00, "Easy"),
    choice(0x04, "Normal"),
    choice(0x08, "Hard"),
    choice(0x0C, "Hardest"),
    PORT_START,
    label(0x07, 0x00, "Bonus Life"),
    choice(0x00, "50000 200000"),
    choice(0x01, "50000 300000"),
    choice(0x02, "100000 500000"),
    choice(0x03, "50000"),
    choice(0x04, "100000"),
    choice(0x05, "200000"),
    choice(0x06, "300000"),
    choice(0x07, "None"),
    label(0x08, 0x00, "Demo Sounds"),
    choice(0x08, "Off"),
    choice(0x00, "On"),
    TECMO_UNKNOWN_PORT,
    LIST_END,
};

// Starts and coins are on the last port, 10, which the program reads at 0xF80F. Ports 4 and 5 are
// only there to keep the numbering. Difficulty has a three-bit mask but names just the values 0 to
// 5.
const InputPortTemplate input_ports_silkworm[] = {
    TECMO_DIRS(IPF_PLAYER1),
    PORT_START,
    bit(0x01, 0x00, IPT_BUTTON2 | IPF_PLAYER1),
    bit(0x02, 0x00, IPT_BUTTON1 | IPF_PLAYER1),
    bit(0x04, 0x00, IPT_BUTTON3 | IPF_PLAYER1),
    bit(0x08, 0x00, IPT_UNKNOWN),
    TECMO_DIRS(IPF_PLAYER2),
    PORT_START,
    bit(0x01, 0x00, IPT_BUTTON2 | IPF_PLAYER2),
    bit(0x02, 0x00, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x04, 0x00, IPT_BUTTON3 | IPF_PLAYER2),
    bit(0x08, 0x00, IPT_UNKNOWN),
    TECMO_UNKNOWN_PORT,
    TECMO_UNKNOWN_PORT,

    TECMO_RYGAR_COINAGE,
    PORT_START,
    TECMO_LIVES,
    TECMO_OFF_ON(0x04, "A 7"),
    label(0x08, 0x08, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x08, "On"),
    PORT_START,
    label(0x07, 0x00, "Bonus Life"),
    choice(0x00, "50000 200000 500000"),
    choice(0x01, "100000 300000 800000"),
    choice(0x02, "50000 200000"),
    choice(0x03, "100000 300000"),
    choice(0x04, "50000"),
    choice(0x05, "100000"),
    choice(0x06, "200000"),
    choice(0x07, "None"),
    TECMO_OFF_ON(0x08, "B 4"),
    PORT_START,
    label(0x07, 0x00, "Difficulty"),
    choice(0x00, "0"),
    choice(0x01, "1"),
    choice(0x02, "2"),
    choice(0x03, "3"),
    choice(0x04, "4"),
    choice(0x05, "5"),
    label(0x08, 0x00, "Allow Continue"),
    choice(0x08, "No"),
    choice(0x00, "Yes"),
    PORT_START,
    bit(0x01, 0x00, IPT_START1),
    bit(0x02, 0x00, IPT_START2),
    bit(0x04, 0x00, IPT_COIN1),
    bit(0x08, 0x00, IPT_COIN2),
    LIST_END,
};

#undef TECMO_DIRS
#undef TECMO_UNKNOWN_PORT
#undef TECMO_OFF_ON
#undef TECMO_COINS
#undef TECMO_COINS8
#undef TECMO_LIVES
#undef TECMO_RYGAR_COINAGE

// The only machine with Rygar's sound maps and its smaller graphics counts.
MachineDescription machine_rygar =
    make_tecmo(rygar_sound_readmem, rygar_sound_writemem, rygar_writemem, rygar_gfxdecodeinfo, rygar_video_start);
MachineDescription machine_silkworm = make_tecmo(tecmo_sound_readmem, tecmo_sound_writemem, silkworm_writemem,
                                                 silkworm_gfxdecodeinfo, silkworm_video_start);
// Gemini Wing combines Silkworm's sound maps and graphics list with its own write map and video
// start.
MachineDescription machine_gemini = make_tecmo(tecmo_sound_readmem, tecmo_sound_writemem, gemini_writemem,
                                               silkworm_gfxdecodeinfo, gemini_video_start);

namespace {

// Loads four equal files end to end. The names are built by joining adjacent string literals,
// "rygar" ".8a" ".0" becoming "rygar.8a.0", so the arguments must be literals. The dispose flag
// suits graphics, which are needed only until they are decoded; program and sample regions must
// not carry it.
#define TECMO_GFX4(region, g, n, size)                                                                         \
    ROM_REGION(4 * size, region | MEMREGION_DISPOSE), ROM_LOAD(g n ".0", 0, size, 0),                          \
        ROM_LOAD(g n ".1", size, size, 0), ROM_LOAD(g n ".2", 2 * size, size, 0),                              \
        ROM_LOAD(g n ".3", 3 * size, size, 0)

// The program, with the banked part at 0x10000.
#define RYGAR_SET(g)                                                                                          \
    ROM_REGION(0x18000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x8000, 0),                              \
        ROM_LOAD(g ".81.1", 0x08000, 0x4000, 0), ROM_LOAD(g ".81.2", 0x10000, 0x8000, 0),                      \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x0000, 0x4000, 0),                           \
        ROM_REGION(0x8000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x8000, 0),        \
        TECMO_GFX4(MEMREGION_GFX2, g, ".8a", 0x8000), TECMO_GFX4(MEMREGION_GFX3, g, ".8b", 0x8000),           \
        TECMO_GFX4(MEMREGION_GFX4, g, ".8c", 0x8000), ROM_REGION(0x4000, MEMREGION_SOUND1),                    \
        ROM_LOAD(g ".92.0", 0x0000, 0x4000, 0), ROM_LIST_END()

// The second program file fills all 32 windows of the bank, where Rygar's 0x8000 bytes fill 16.
// The size of the sound CPU's region is a parameter, though the file in it is 0x8000 bytes in
// either case.
#define SILKWORM_SET(g, cpu2)                                                                                 \
    ROM_REGION(0x20000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x10000, 0),                             \
        ROM_LOAD(g ".81.1", 0x10000, 0x10000, 0), ROM_REGION(cpu2, MEMREGION_CPU2),                            \
        ROM_LOAD(g ".82.0", 0x0000, 0x8000, 0), ROM_REGION(0x8000, MEMREGION_GFX1 | MEMREGION_DISPOSE),        \
        ROM_LOAD(g ".89.0", 0x0000, 0x8000, 0), TECMO_GFX4(MEMREGION_GFX2, g, ".8a", 0x10000),                 \
        TECMO_GFX4(MEMREGION_GFX3, g, ".8b", 0x10000), TECMO_GFX4(MEMREGION_GFX4, g, ".8c", 0x10000),          \
        ROM_REGION(0x8000, MEMREGION_SOUND1), ROM_LOAD(g ".92.0", 0x0000, 0x8000, 0), ROM_LIST_END()

const RomModule rom_rygar[] = {RYGAR_SET("rygar")};
const RomModule rom_rygar2[] = {RYGAR_SET("rygar2")};
const RomModule rom_rygarj[] = {RYGAR_SET("rygarj")};
const RomModule rom_gemini[] = {SILKWORM_SET("gemini", 0x10000)};
const RomModule rom_silkworm[] = {SILKWORM_SET("silkworm", 0x20000)};
const RomModule rom_silkwrm2[] = {SILKWORM_SET("silkwrm2", 0x20000)};

#undef TECMO_GFX4
#undef RYGAR_SET
#undef SILKWORM_SET

// Swapping the axes and then mirroring X makes a quarter turn; only Gemini Wing uses it.
constexpr uint32_t TURNED_RIGHT = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X;

}  // namespace

// A const object at namespace scope is private to its source file by default, so extern is needed
// for other files to link to these entries.
extern const GameEntry driver_rygar = {"tecmo", &driver_root, "rygar", "Rygar (US set 1)", "1986", "Tecmo",
                                       &machine_rygar, input_ports_rygar, nullptr, rom_rygar, GAME_NO_COCKTAIL_FLIP};
// An alternative set names driver_rygar as its parent instead of the root and shares its machine
// and inputs; only the ROM list and the names differ.
extern const GameEntry driver_rygar2 = {"tecmo", &driver_rygar, "rygar2", "Rygar (US set 2)", "1986", "Tecmo",
                                        &machine_rygar, input_ports_rygar, nullptr, rom_rygar2,
                                        GAME_NO_COCKTAIL_FLIP};
extern const GameEntry driver_rygarj = {"tecmo", &driver_rygar, "rygarj", "Argus no Senshi (Japan)", "1986",
                                        "Tecmo", &machine_rygar, input_ports_rygar, nullptr, rom_rygarj,
                                        GAME_NO_COCKTAIL_FLIP};
extern const GameEntry driver_gemini = {"tecmo", &driver_root, "gemini", "Gemini Wing", "1987", "Tecmo",
                                        &machine_gemini, input_ports_gemini, nullptr, rom_gemini,
                                        TURNED_RIGHT | GAME_NO_COCKTAIL_FLIP};
extern const GameEntry driver_silkworm = {"tecmo", &driver_root, "silkworm", "Silkworm (set 1)", "1988", "Tecmo",
                                          &machine_silkworm, input_ports_silkworm, nullptr, rom_silkworm,
                                          GAME_NO_COCKTAIL_FLIP};
extern const GameEntry driver_silkwrm2 = {"tecmo", &driver_silkworm, "silkwrm2", "Silkworm (set 2)", "1988",
                                          "Tecmo", &machine_silkworm, input_ports_silkworm, nullptr, rom_silkwrm2,
                                          GAME_NO_COCKTAIL_FLIP};
