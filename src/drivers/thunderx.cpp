// Super Contra and Thunder Cross board: a Konami CPU at 3 MHz with the 052109
// tile chip and the 051960 sprite chip in one window at 0x0000, and a 2 KB
// window at 0x5800 over work RAM or the 1,024-colour palette; Thunder Cross
// adds a collision RAM that a board routine scans on the program's request.
// Super Contra picks its 8 KB ROM bank through a latch at 0x1F80, Thunder
// Cross through the CPU's set-lines output. A Z80 plays a YM2151 and, on
// Super Contra, a K007232 with banked samples. Only sprites of priority 0 and
// 2 are drawn. No checksums are known for these files; the loader checks
// their names and lengths.
#include "drivers/thunderx.h"

#include <cstdlib>

#include "boardlogic/capbank.h"
#include "boardvideo/k051960.h"
#include "boardvideo/k052109.h"
#include "boardvideo/konami_romjoin.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "cpu/konami/konami.h"
#include "drivers/konami_coins.h"
#include "soundchips/k007232.h"
#include "soundchips/ym2151.h"
#include "video/bitmap.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

// Runs two games from one set of handlers, with make_board choosing the maps, interrupt routine
// and reset routine for each. Writes by the main program set the three latches below; the window
// handlers then decide which memory answers at 0x5800, and the screen update decides which tile
// layer lies at the back. Palette RAM and collision RAM have no storage of their own: they sit in
// spare bytes at the end of the main CPU's ROM region, and the machine init routines must set
// their pointers before the window can reach them. Until then reads give 0xFF and writes are
// dropped. The video start routine hands the chips the callbacks that turn attribute bytes into
// tile codes, colours and priorities.
int thunderx_palette_selected = 0;
// The last byte Thunder Cross wrote to 0x1F80, kept whole. The window handlers test bits 0 and 4
// of it; Super Contra uses thunderx_palette_selected instead.
int thunderx_bank0_val = 0;
// Holds 0x80 or 0x08 when set, depending on the game's latch, so test it for zero or nonzero and
// not against 1.
int thunderx_priority = 0;

namespace {

// Nothing here assigns this pointer: the write map passes its address with the 0x5800 range, and
// the handlers check for null before they use it.
uint8_t* thunderx_ram = nullptr;
// Points 0x28800 bytes into the main CPU region, set by thunderx_machine_init. The 0x800 bytes
// from there end exactly at the region's end, 0x29000.
uint8_t* thunderx_pmc_ram = nullptr;
// The tile callback adds 0 to 7 to these, so layer 0 uses palettes 48-55, layer 1 uses 0-7 and
// layer 2 uses 16-23. Sprites take 32-47, so no two groups overlap.
constexpr int thunderx_layer_colorbase[3] = {48, 0, 16};
constexpr int thunderx_sprite_colorbase = 32;
// Must stay a power of two, because the handlers use WINDOW - 1 as the offset mask.
constexpr uint32_t WINDOW = 0x800;

// palette_ram is null when the region was too small at machine init; the read then gives 0xFF, the
// same value as a window with no memory.
uint32_t palette_r(uint32_t offset) { return palette_ram ? read_palette_ram_r(offset) : 0xFF; }
void palette_w(uint32_t offset, uint32_t data) {
    if (palette_ram) palette_ram_xbgr555_be_w(offset, data);
}

uint32_t scontra_bankedram_r(uint32_t offset) {
    offset &= WINDOW - 1;
    if (thunderx_palette_selected) return palette_r(offset);
    return thunderx_ram ? thunderx_ram[offset] : 0xFF;
}

// Makes the same choice as the read handler, so a byte written is read back from the same memory
// as long as the latch does not change in between.
void scontra_bankedram_w(uint32_t offset, uint32_t data) {
    offset &= WINDOW - 1;
    if (thunderx_palette_selected) palette_w(offset, data);
    else if (thunderx_ram) thunderx_ram[offset] = static_cast<uint8_t>(data);
}

// Bit 0 of the window latch wins over bit 4.
uint8_t* thunderx_window_memory() {
    // With both bits set, as in 0x11, work RAM answers and collision RAM is hidden.
    if (thunderx_bank0_val & 0x01) return thunderx_ram;
    if (thunderx_bank0_val & 0x10) return thunderx_pmc_ram;
    // The two callers have already sent the case of both bits clear to the palette, so they do not
    // get here; they can still receive null when the chosen pointer is unset.
    return nullptr;
}

// Latch 0x00 shows the palette, 0x01 work RAM and 0x10 collision RAM. The other bits have no say:
// 0x0E still shows the palette.
uint32_t thunderx_bankedram_r(uint32_t offset) {
    offset &= WINDOW - 1;
    if (!(thunderx_bank0_val & 0x11)) return palette_r(offset);
    uint8_t* m = thunderx_window_memory();
    return m ? m[offset] : 0xFF;
}

void thunderx_bankedram_w(uint32_t offset, uint32_t data) {
    offset &= WINDOW - 1;
    if (!(thunderx_bank0_val & 0x11)) {
        palette_w(offset, data);
    } else if (uint8_t* m = thunderx_window_memory()) {
        m[offset] = static_cast<uint8_t>(data);
    }
}

uint32_t chips_r(uint32_t offset) { return static_cast<uint32_t>(K052109_051960_r(static_cast<int>(offset))); }
void chips_w(uint32_t offset, uint32_t data) { K052109_051960_w(static_cast<int>(offset), static_cast<int>(data)); }

// One byte carries five settings. For 0x35 the low four bits give bank 5, at 0x10000 + 5 * 0x2000
// = 0x1A000; bit 4 is set, so the window shows work RAM; bit 5 drives coin meter 0, bit 6 leaves
// meter 1 off and bit 7 leaves the priority at 0. The highest bank, 15, ends at 0x2FFFF, just
// below the palette at 0x30000.
void scontra_bankswitch_w(uint32_t, uint32_t data) {
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000 + (data & 0x0F) * 0x2000, 0x2000);
    // Inverted, since a clear bit 4 selects the palette. The starting value 0 therefore means work
    // RAM, while writing 0 to the latch brings in the palette.
    thunderx_palette_selected = ~data & 0x10;
    coin_meter_w(0, data & 0x20);
    coin_meter_w(1, data & 0x40);
    thunderx_priority = data & 0x80;
}

// Unlike Super Contra's latch at the same address, this one does not move the ROM bank;
// thunderx_set_lines does that.
void thunderx_videobank_w(uint32_t, uint32_t data) {
    thunderx_bank0_val = static_cast<int>(data);
    coin_meter_w(0, data & 0x02);
    coin_meter_w(1, data & 0x04);
    thunderx_priority = data & 0x08;
}

// Both games map this port. The scan runs to its end inside the write, so the hit marks are in
// collision RAM before the program's next instruction. Every write with bit 1 set starts a scan,
// whatever was written before.
void thunderx_1f98_w(uint32_t, uint32_t data) {
    K052109_set_rom_readback(data & 1);
    if (data & 2) thunderx_calculate_collisions();
}

// The value written is ignored. The command itself travels through the latch at 0x1F84, so the
// program has to fill that before the Z80 answers the interrupt and reads 0xA000.
void thunderx_sh_irqtrigger_w(uint32_t, uint32_t) { raise_cpu_interrupt(1, 0xFF); }

void thunderx_video_update(Bitmap* bitmap, int32_t) {
    // The layers must be brought up to date first, because the palette steps that follow depend on
    // which colours this frame uses.
    K052109_update_layers();
    palette_reset_used_colors();
    // Has to stand between the reset and the apply: colours marked before the reset would be
    // forgotten, and those marked after the apply would come too late for this frame.
    K051960_mark_sprite_colors();
    // When the palette step reports a change, the pixels already painted for the tiles hold
    // outdated colours, so all of them are invalidated before the paint below.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    // Layers 1 and 2 trade places here, and 3 - back names the other one: priority set gives 2 at
    // the back and 1 in front, clear gives 1 and then 2. Layer 0 stays on top in both cases.
    const int back = thunderx_priority ? 2 : 1;
    // Drawn without transparency because this routine does not clear the bitmap; otherwise the
    // last frame would show through the holes.
    K052109_draw_layer(bitmap, back, TILEMAP_IGNORE_TRANSPARENCY);
    K051960_draw_sprites(bitmap, 2, 2);
    K052109_draw_layer(bitmap, 3 - back, 0);
    K051960_draw_sprites(bitmap, 0, 0);
    K052109_draw_layer(bitmap, 0, 0);
}

// The ports at 0x1F90-0x1F95 lie inside the chips' range 0x0000-0x3FFF and are listed ahead of it;
// keep that order, or chips_r would take them. The port numbers do not follow the addresses:
// 0x1F93 reads port 5, while 0x1F94 and 0x1F95 read ports 3 and 4.
#define THUNDERX_READS(bankedram_r)                                                                            \
    {0x1F90, 0x1F90, read_input_port_0_r}, {0x1F91, 0x1F91, read_input_port_1_r},                              \
        {0x1F92, 0x1F92, read_input_port_2_r}, {0x1F93, 0x1F93, read_input_port_5_r},                          \
        {0x1F94, 0x1F94, read_input_port_3_r}, {0x1F95, 0x1F95, read_input_port_4_r}, {0x0000, 0x3FFF, chips_r}, \
        {0x4000, 0x57FF, MAP_RAM}, {0x5800, 0x5FFF, bankedram_r}, {0x6000, 0x7FFF, MAP_BANK1},                 \
        {0x8000, 0xFFFF, MAP_ROM}, {}

// As in the read map, the latches come before the wider chip range. The game's own handler sits at
// 0x1F80, and the 0x5800 entry also passes the address of thunderx_ram.
#define THUNDERX_WRITES(bank_w, bankedram_w)                                                                   \
    {0x1F80, 0x1F80, bank_w}, {0x1F84, 0x1F84, write_sound_latch1_w}, {0x1F88, 0x1F88, thunderx_sh_irqtrigger_w}, \
        {0x1F8C, 0x1F8C, watchdog_kick_w}, {0x1F98, 0x1F98, thunderx_1f98_w}, {0x0000, 0x3FFF, chips_w},        \
        {0x4000, 0x57FF, MAP_RAM}, {0x5800, 0x5FFF, bankedram_w, &thunderx_ram}, {0x6000, 0x7FFF, MAP_ROM},    \
        {0x8000, 0xFFFF, MAP_ROM}, {}

const ReadRange scontra_readmem[] = {THUNDERX_READS(scontra_bankedram_r)};
const WriteRange scontra_writemem[] = {THUNDERX_WRITES(scontra_bankswitch_w, scontra_bankedram_w)};
const ReadRange thunderx_readmem[] = {THUNDERX_READS(thunderx_bankedram_r)};
const WriteRange thunderx_writemem[] = {THUNDERX_WRITES(thunderx_videobank_w, thunderx_bankedram_w)};

#undef THUNDERX_READS
#undef THUNDERX_WRITES

uint32_t k007232_r(uint32_t offset) { return K007232_registers_0_r(offset); }

// Address 0xC001 has two uses: a read gives the YM2151 status, a write sends data to the register
// chosen at 0xC000.
const ReadRange scontra_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x87FF, MAP_RAM},        {0xA000, 0xA000, read_sound_latch1_r},
    {0xB000, 0xB00D, k007232_r}, {0xC001, 0xC001, YM2151_status_0_r}, {},
};

const WriteRange scontra_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xB000, 0xB00D, K007232_registers_0_w},
    {0xC000, 0xC000, YM2151_register_port_0_w},
    {0xC001, 0xC001, YM2151_data_port_0_w},
    {0xF000, 0xF000, scontra_snd_bankswitch_w},
    {},
};

// Thunder Cross has the same layout without the K007232 range at 0xB000, and its write map has no
// sample bank latch at 0xF000.
const ReadRange thunderx_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA000, 0xA000, read_sound_latch1_r},
    {0xC001, 0xC001, YM2151_status_0_r},
    {},
};

const WriteRange thunderx_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xC000, 0xC000, YM2151_register_port_0_w},
    {0xC001, 0xC001, YM2151_data_port_0_w},
    {},
};

// Two 16-bit halves make up the mixer word, the right output in the upper one and the left in the
// lower. Each half is the pan in its high byte and level 100 in its low byte.
const YM2151Config thunderx_ym2151_interface = {
    1, 3579545, {(MIXER_PAN_RIGHT << 8 | 100) << 16 | (MIXER_PAN_LEFT << 8 | 100)}, {nullptr}, {nullptr}};

const K007232Config scontra_k007232_interface = {1, {MEMREGION_SOUND1}, {20 << 16 | 20}, {thunderx_volume_callback}};

// The flag picks what differs: both pairs of memory maps, the interrupt routine and its rate,
// machine init and the second sound chip. A change to any other field reaches both games.
constexpr MachineDescription make_board(bool thunder) {
    MachineDescription m;
    // The interrupt routine is called 16 times a frame for Thunder Cross and once for Super
    // Contra. thunderx_interrupt counts on the 16 to space out its two kinds of interrupt.
    m.cpu[0] = CpuSlot{CPU_KONAMI,
                       3000000,
                       thunder ? thunderx_readmem : scontra_readmem,
                       thunder ? thunderx_writemem : scontra_writemem,
                       nullptr,
                       nullptr,
                       thunder ? thunderx_interrupt : scontra_interrupt,
                       thunder ? 16 : 1,
                       nullptr,
                       0,
                       nullptr};
    // This CPU gets no timed interrupts; those it receives come from the main program's write to
    // 0x1F88.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG,
                       3579545,
                       thunder ? thunderx_sound_readmem : scontra_sound_readmem,
                       thunder ? thunderx_sound_writemem : scontra_sound_writemem,
                       nullptr,
                       nullptr,
                       interrupt_gen_none,
                       0,
                       nullptr,
                       0,
                       nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = thunder ? thunderx_machine_init : scontra_machine_init;
    m.screen_width = 64 * 8;
    m.screen_height = 32 * 8;
    // Shows x 112-399 and y 16-239, which is 288 by 224 pixels of the 512 by 256 bitmap.
    m.visible_area = {14 * 8, 50 * 8 - 1, 2 * 8, 30 * 8 - 1};
    // At two bytes a colour, 1,024 colours take 2,048 bytes and fill the 0x5800 window exactly.
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = thunderx_video_start;
    m.vh_stop = thunderx_video_stop;
    m.vh_update = thunderx_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2151, &thunderx_ym2151_interface};
    if (!thunder) m.sound[1] = SoundSlot{SOUND_K007232, &scontra_k007232_interface};
    return m;
}

using namespace port_templates;

// Inputs are active low: each bit's default is 1, and pressing pulls it to 0. Opens a port of its
// own, so each use moves the numbers of the ports after it.
#define THUNDERX_PLAYER(p)                                                                                     \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),                \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                            \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_UNUSED),         \
        bit(0x80, 0x80, IPT_UNUSED)

// Makes ports 0 to 3 in order: coins and starts, player 1, player 2, coin switches. The memory
// maps read ports by number, so a port inserted here would shift all the later ones.
#define THUNDERX_COMMON_PORTS                                                                                  \
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),             \
        bit(0x08, 0x08, IPT_START1), bit(0x10, 0x10, IPT_START2), bit(0x20, 0x20, IPT_UNKNOWN),                  \
        bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x80, IPT_UNUSED), THUNDERX_PLAYER(IPF_PLAYER1),                  \
        THUNDERX_PLAYER(IPF_PLAYER2), PORT_START, label(0x0F, 0x0F, "Coin A"), KONAMI_COINS(0, "Free Play"),     \
        label(0xF0, 0xF0, "Coin B"), KONAMI_COIN_LIST(4)

#define THUNDERX_LIVES                                                                                         \
    label(0x03, 0x02, "Lives"), choice(0x03, "2"), choice(0x02, "3"), choice(0x01, "5"), choice(0x00, "7")

#define THUNDERX_BONUS(def)                                                                                    \
    label(0x18, def, "Bonus Life"), choice(0x18, "30000 200000"), choice(0x10, "50000 300000"),                 \
        choice(0x08, "30000"), choice(0x00, "50000")

// Fills bits 5 to 7 of port 4. Lives take bits 0-1, each game's own switch bit 2 and the bonus
// bits 3-4, so the byte is complete.
#define THUNDERX_DIFFICULTY(def)                                                                               \
    label(0x60, def, "Difficulty"), choice(0x60, "Easy"), choice(0x40, "Normal"), choice(0x20, "Difficult"),    \
        choice(0x00, "Very Difficult"), label(0x80, 0x00, "Demo Sounds"), choice(0x80, "Off"), choice(0x00, "On")

// Opens port 5 but defines just bits 0 to 2; the game's list must go on with bit 3 and the unused
// upper four.
#define THUNDERX_PORT5_HEAD                                                                                    \
    PORT_START, label(0x01, 0x01, "Flip Screen"), choice(0x01, "Off"), choice(0x00, "On"),                      \
        label(0x02, 0x02, "Unknown"), choice(0x02, "Off"), choice(0x00, "On"),                                   \
        label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x04, "Off"),           \
        choice(0x00, "On")

}  // namespace

// Port 4 starts at 0x52 here: lives 0x02, bonus 0x10 and difficulty 0x40, with the remaining
// switches at 0.
const InputPortTemplate input_ports_scontra[] = {
    THUNDERX_COMMON_PORTS,
    PORT_START,
    THUNDERX_LIVES,
    label(0x04, 0x00, "Unknown"),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    THUNDERX_BONUS(0x10),
    THUNDERX_DIFFICULTY(0x40),
    THUNDERX_PORT5_HEAD,
    label(0x08, 0x08, "Continue Limit"),
    choice(0x08, "3"),
    choice(0x00, "5"),
    bit(0xF0, 0xF0, IPT_UNUSED),
    LIST_END,
};

// The macros are shared but the defaults are not: port 4 starts at 0x7A, from lives 0x02, bonus
// 0x18 and difficulty 0x60.
const InputPortTemplate input_ports_thunderx[] = {
    THUNDERX_COMMON_PORTS,
    PORT_START,
    THUNDERX_LIVES,
    label(0x04, 0x00, "Award Bonus Life"),
    choice(0x04, "No"),
    choice(0x00, "Yes"),
    THUNDERX_BONUS(0x18),
    THUNDERX_DIFFICULTY(0x60),
    THUNDERX_PORT5_HEAD,
    label(0x08, 0x08, "Unknown"),
    choice(0x08, "Off"),
    choice(0x00, "On"),
    bit(0xF0, 0xF0, IPT_UNUSED),
    LIST_END,
};

#undef THUNDERX_PLAYER
#undef THUNDERX_COMMON_PORTS
#undef THUNDERX_LIVES
#undef THUNDERX_BONUS
#undef THUNDERX_DIFFICULTY
#undef THUNDERX_PORT5_HEAD

MachineDescription machine_scontra = make_board(false);
MachineDescription machine_thunderx = make_board(true);

// Called once a frame; the tile chip's interrupt enable decides whether the main CPU sees it.
int32_t scontra_interrupt() { return K052109_irq_enabled() ? interrupt_gen_irq() : interrupt_gen_none(); }

// Sixteen calls a frame: an IRQ on the last, a FIRQ on every odd one.
int32_t thunderx_interrupt() {
    // The tile chip's enable gates both kinds of interrupt, so with it off all sixteen calls do
    // nothing.
    if (!K052109_irq_enabled()) return interrupt_gen_none();
    // The index counts down to 0 over the frame. Odd values 15, 13 and so on to 1 make eight
    // FIRQs, and even values other than 0 raise nothing.
    const int index = interrupt_loop_index();
    if (index == 0) return interrupt_gen_irq();
    if (index & 1) return 2;
    return interrupt_gen_none();
}

void scontra_machine_init() {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    // The ROM region is declared 0x800 bytes longer than its files need, and the palette lives in
    // that tail. The size check keeps the window from running past the end of a shorter region.
    palette_ram = rom && memory_region_size(MEMREGION_CPU1) >= 0x30800 ? rom + 0x30000 : nullptr;
}

void thunderx_machine_init() {
    // The CPU core reports its set-lines output through this hook; without it the ROM bank would
    // stay at the one chosen on the next line.
    konami_setlines_callback = thunderx_set_lines;
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000, 0x2000);
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    // 0x29000 leaves room for two blocks of 0x800 bytes behind the ROM: the palette at 0x28000 and
    // collision RAM at 0x28800.
    const bool fits = rom && memory_region_size(MEMREGION_CPU1) >= 0x29000;
    palette_ram = fits ? rom + 0x28000 : nullptr;
    thunderx_pmc_ram = fits ? rom + 0x28800 : nullptr;
}

void thunderx_set_lines(int32_t lines) {
    int64_t offs = 0x10000 + ((lines & 0x0F) ^ 0x08) * 0x2000;
    if (offs >= 0x28000) offs -= 0x20000;
    capcom_rom_bank(1, MEMREGION_CPU1, offs, 0x2000);
}

// Compares 128 records of five bytes, starting 0x10 bytes into collision RAM and ending at 0x28F.
// In byte 0, bit 7 marks a record in use, bit 5 lets it take a hit mark and bit 4 is that mark;
// bytes 3 and 4 are the two coordinates.
void thunderx_calculate_collisions() {
    uint8_t* pmc = thunderx_pmc_ram;
    if (!pmc) return;
    auto rec = [pmc](int n) { return pmc + 0x10 + 5 * n; };
    for (int i = 0; i < 127; i++) {
        uint8_t* a = rec(i);
        if (!(a[0] & 0x80)) continue;
        // Starting at i + 1 visits each pair once and never tests a record against itself.
        for (int j = i + 1; j < 128; j++) {
            uint8_t* b = rec(j);
            if (!(b[0] & 0x80)) continue;
            // Both distances must be under 5: coordinates 100 and 104 touch, 100 and 105 do not.
            // The bytes widen to int first, so 2 and 254 are 252 apart and do not wrap round.
            if (std::abs(b[3] - a[3]) >= 5 || std::abs(b[4] - a[4]) >= 5) continue;
            // Only some groups can meet. Records 0-1 hit 42-127, while 2-41 hit 58-127 alone: the
            // pair 1 and 50 counts, 2 and 50 does not, 2 and 58 does.
            if (!(i < 42 && j >= 42 && (i < 2 || j >= 58))) continue;
            // Each side is marked by its own bit 5, so a hit may show on one record and not the
            // other. The mark is not cleared here and does not end the search for that record.
            if (a[0] & 0x20) a[0] |= 0x10;
            if (b[0] & 0x20) b[0] |= 0x10;
        }
    }
}

// The attribute byte is split in two: its low five bits extend the tile code and its top three
// choose the palette. The code must be built first, since the second line overwrites the
// attribute. With code 0x12, attribute 0xA3, bank 1 and layer 0, the code becomes 0x2312 and the
// colour 48 + 5 = 53.
void thunderx_tile_callback(int layer, int bank, int* code, int* color) {
    *code |= ((*color & 0x1F) << 8) | (bank << 13);
    *color = thunderx_layer_colorbase[layer] + ((*color & 0xE0) >> 5);
}

// Takes the priority before the colour is overwritten. Attribute 0x25 gives priority 2 and palette
// 32 + 5 = 37; the sprite code is left as it is.
void thunderx_sprite_callback(int*, int* color, int* priority) {
    *priority = (*color & 0x30) >> 4;
    *color = thunderx_sprite_colorbase + (*color & 0x0F);
}

void scontra_snd_bankswitch_w(uint32_t, uint32_t data) {
    const uint8_t* s = memory_region_base(MEMREGION_SOUND1);
    // Four banks of 0x20000 bytes need the full 0x80000; with less, the latch write is ignored and
    // the old banks stay.
    if (!s || memory_region_size(MEMREGION_SOUND1) < 0x80000) return;
    // Bits 0-1 choose the first bank and bits 2-3 the second: 0x09 gives offsets 0x20000 and
    // 0x40000.
    K007232_set_sample_banks(0, s + (data & 3) * 0x20000, s + ((data >> 2) & 3) * 0x20000);
}

// Multiplying a nibble by 0x11 spreads 0-15 over 0-255. A value of 0x3F sets channel 0 to 0x33 on
// its first output and channel 1 to 0xFF on its second; each channel's other output is silent.
void thunderx_volume_callback(int32_t v) {
    K007232_set_channel_levels(0, 0, ((v >> 4) & 0x0F) * 0x11, 0);
    K007232_set_channel_levels(0, 1, 0, (v & 0x0F) * 0x11);
}

void thunderx_game_init() {
    rom_region_join_2(MEMREGION_GFX1);
    rom_region_join_2(MEMREGION_GFX2);
}

int32_t thunderx_video_start() {
    if (K052109_vh_start(MEMREGION_GFX1, 0, 1, 2, 3, thunderx_tile_callback) != 0) return 1;
    if (K051960_vh_start(MEMREGION_GFX2, 0, 1, 2, 3, thunderx_sprite_callback) != 0) {
        // The tile chip is already running when the sprite chip fails, so it is stopped before the
        // failure is reported; thunderx_video_stop is for a start that succeeded.
        K052109_vh_stop();
        return 1;
    }
    return 0;
}

void thunderx_video_stop() {
    K052109_vh_stop();
    K051960_vh_stop();
}

// Clears the latches alone; the RAM pointers and the chosen ROM bank are left as they are.
void thunderx_reset_for_tests() {
    thunderx_palette_selected = 0;
    thunderx_bank0_val = 0;
    thunderx_priority = 0;
}

namespace {

// ORed into a file's length, it places the bytes at every second address, so files come in pairs,
// one starting at an odd address and one at the even address below.
constexpr uint32_t LA = LOADFLAG_ALTERNATE;

// The p2 file is split: its first 32 KB become banks 0-3 at 0x10000, the rest the fixed ROM at
// 0x8000. The p3 file supplies banks 8-15 at 0x20000.
#define SCONTRA_SET(p2, p3)                                                                                    \
    ROM_REGION(0x30800, MEMREGION_CPU1), ROM_LOAD(p2, 0x10000, 0x8000, 0), ROM_CONTINUE(0x8000, 0x8000),        \
        ROM_LOAD(p3, 0x20000, 0x10000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                                 \
        ROM_LOAD("775-c01.bin", 0x0000, 0x8000, 0), ROM_REGION(0x100000, MEMREGION_GFX1),                       \
        ROM_LOAD("775-a07a.bin", 0x00001, 0x20000 | LA, 0), ROM_LOAD("775-a07e.bin", 0x00000, 0x20000 | LA, 0), \
        ROM_LOAD("775-f07c.bin", 0x40001, 0x10000 | LA, 0), ROM_LOAD("775-f07g.bin", 0x40000, 0x10000 | LA, 0), \
        ROM_LOAD("775-f07d.bin", 0x60001, 0x10000 | LA, 0), ROM_LOAD("775-f07h.bin", 0x60000, 0x10000 | LA, 0), \
        ROM_LOAD("775-a08a.bin", 0x80001, 0x20000 | LA, 0), ROM_LOAD("775-a08e.bin", 0x80000, 0x20000 | LA, 0), \
        ROM_LOAD("775-f08c.bin", 0xC0001, 0x10000 | LA, 0), ROM_LOAD("775-f08g.bin", 0xC0000, 0x10000 | LA, 0), \
        ROM_LOAD("775-f08d.bin", 0xE0001, 0x10000 | LA, 0), ROM_LOAD("775-f08h.bin", 0xE0000, 0x10000 | LA, 0), \
        ROM_REGION(0x100000, MEMREGION_GFX2), ROM_LOAD("775-a05a.bin", 0x00001, 0x10000 | LA, 0),               \
        ROM_LOAD("775-a05e.bin", 0x00000, 0x10000 | LA, 0), ROM_LOAD("775-a05b.bin", 0x20001, 0x10000 | LA, 0), \
        ROM_LOAD("775-a05f.bin", 0x20000, 0x10000 | LA, 0), ROM_LOAD("775-f05c.bin", 0x40001, 0x10000 | LA, 0), \
        ROM_LOAD("775-f05g.bin", 0x40000, 0x10000 | LA, 0), ROM_LOAD("775-f05d.bin", 0x60001, 0x10000 | LA, 0), \
        ROM_LOAD("775-f05h.bin", 0x60000, 0x10000 | LA, 0), ROM_LOAD("775-a06a.bin", 0x80001, 0x10000 | LA, 0), \
        ROM_LOAD("775-a06e.bin", 0x80000, 0x10000 | LA, 0), ROM_LOAD("775-a06b.bin", 0xA0001, 0x10000 | LA, 0), \
        ROM_LOAD("775-a06f.bin", 0xA0000, 0x10000 | LA, 0), ROM_LOAD("775-f06c.bin", 0xC0001, 0x10000 | LA, 0), \
        ROM_LOAD("775-f06g.bin", 0xC0000, 0x10000 | LA, 0), ROM_LOAD("775-f06d.bin", 0xE0001, 0x10000 | LA, 0), \
        ROM_LOAD("775-f06h.bin", 0xE0000, 0x10000 | LA, 0), ROM_REGION(0x80000, MEMREGION_SOUND1),              \
        ROM_LOAD("775-a04a.bin", 0x00000, 0x10000, 0), ROM_LOAD("775-a04b.bin", 0x10000, 0x10000, 0),           \
        ROM_LOAD("775-a04c.bin", 0x20000, 0x10000, 0), ROM_LOAD("775-a04d.bin", 0x30000, 0x10000, 0),           \
        ROM_LOAD("775-f04e.bin", 0x40000, 0x10000, 0), ROM_LOAD("775-f04f.bin", 0x50000, 0x10000, 0),           \
        ROM_LOAD("775-f04g.bin", 0x60000, 0x10000, 0), ROM_LOAD("775-f04h.bin", 0x70000, 0x10000, 0),           \
        ROM_REGION(0x0100, MEMREGION_PROMS), ROM_LOAD("775a09.b19", 0x0000, 0x0100, 0)

// Takes p3 before p2, the reverse of SCONTRA_SET. Here p3 fills banks 0-7, and p2 gives banks 8-11
// and then the fixed ROM at 0x8000, onto which thunderx_set_lines folds the top four banks.
#define THUNDERX_SET(p3, p2, snd)                                                                              \
    ROM_REGION(0x29000, MEMREGION_CPU1), ROM_LOAD(p3, 0x10000, 0x10000, 0), ROM_LOAD(p2, 0x20000, 0x8000, 0),   \
        ROM_CONTINUE(0x8000, 0x8000), ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(snd, 0x0000, 0x8000, 0),    \
        ROM_REGION(0x80000, MEMREGION_GFX1), ROM_LOAD("873c06a.f6", 0x00001, 0x10000 | LA, 0),                  \
        ROM_LOAD("873c06c.f5", 0x00000, 0x10000 | LA, 0), ROM_LOAD("873c06b.e6", 0x20001, 0x10000 | LA, 0),     \
        ROM_LOAD("873c06d.e5", 0x20000, 0x10000 | LA, 0), ROM_LOAD("873c07a.f4", 0x40001, 0x10000 | LA, 0),     \
        ROM_LOAD("873c07c.f3", 0x40000, 0x10000 | LA, 0), ROM_LOAD("873c07b.e4", 0x60001, 0x10000 | LA, 0),     \
        ROM_LOAD("873c07d.e3", 0x60000, 0x10000 | LA, 0), ROM_REGION(0x80000, MEMREGION_GFX2),                  \
        ROM_LOAD("873c04a.f11", 0x00001, 0x10000 | LA, 0), ROM_LOAD("873c04c.f10", 0x00000, 0x10000 | LA, 0),   \
        ROM_LOAD("873c04b.e11", 0x20001, 0x10000 | LA, 0), ROM_LOAD("873c04d.e10", 0x20000, 0x10000 | LA, 0),   \
        ROM_LOAD("873c05a.f9", 0x40001, 0x10000 | LA, 0), ROM_LOAD("873c05c.f8", 0x40000, 0x10000 | LA, 0),     \
        ROM_LOAD("873c05b.e9", 0x60001, 0x10000 | LA, 0), ROM_LOAD("873c05d.e8", 0x60000, 0x10000 | LA, 0),     \
        ROM_REGION(0x0100, MEMREGION_PROMS), ROM_LOAD("873a08.f20", 0x0000, 0x0100, 0)

const RomModule rom_scontra[] = {SCONTRA_SET("e02.k11", "e03.k13"), ROM_LIST_END()};
const RomModule rom_scontraj[] = {SCONTRA_SET("775-f02.bin", "775-f03.bin"), ROM_LIST_END()};
const RomModule rom_thunderx[] = {THUNDERX_SET("873k03.k15", "873k02.k13", "873h01.f8"), ROM_LIST_END()};
const RomModule rom_thnderxj[] = {THUNDERX_SET("873-n03.k15", "873-n02.k13", "873-f01.f8"), ROM_LIST_END()};

#undef SCONTRA_SET
#undef THUNDERX_SET

}  // namespace

extern const GameEntry driver_scontra = {"thunderx", &driver_root, "scontra", "Super Contra", "1988", "Konami",
                                         &machine_scontra, input_ports_scontra, thunderx_game_init, rom_scontra, 5};
// The Japanese set names its parent and shares its machine, inputs and init; the ROM list is what
// makes it a different game.
extern const GameEntry driver_scontraj = {"thunderx", &driver_scontra, "scontraj", "Super Contra (Japan)", "1988",
                                          "Konami", &machine_scontra, input_ports_scontra, thunderx_game_init,
                                          rom_scontraj, 5};
extern const GameEntry driver_thunderx = {"thunderx", &driver_root, "thunderx", "Thunder Cross", "1988", "Konami",
                                          &machine_thunderx, input_ports_thunderx, thunderx_game_init, rom_thunderx,
                                          GAME_BROKEN};
extern const GameEntry driver_thnderxj = {"thunderx", &driver_thunderx, "thnderxj", "Thunder Cross (Japan)", "1988",
                                          "Konami", &machine_thunderx, input_ports_thunderx, thunderx_game_init,
                                          rom_thnderxj, GAME_BROKEN};
