// Gradius III board (1989): two 68000s at 10 MHz and a Z80 at 3.58 MHz with
// a stereo YM2151 and a K007232. CPU A runs the game and holds CPU B in reset
// until its control write releases it; CPU B owns the 051960 sprite chip and
// its 051937 port and reads the sprite ROM directly. Both share 16 KB of RAM,
// the 052109 tile chip and 128 KB of character RAM: the 052109's characters
// come from that RAM, and the characters written since the last frame are
// decoded again before each frame is drawn. 2,048 colours in palette RAM.
// No checksums are known for these files; the loader checks names and lengths.
#include "drivers/gradius3.h"

#include <cstring>
#include <memory>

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
#include "drivers/konami_coins.h"
#include "soundchips/k007232.h"
#include "soundchips/ym2151.h"
#include "video/bitmap.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

// Implements the board's handlers and the tables that connect them to the core. CPU A's control
// write starts CPU B, and the two then meet in the shared RAM, the tile chip and the character
// RAM, all reached through the same handlers from both maps. A write that changes character RAM
// sets a flag for its character and one for the frame; gradius3_video_update decodes the flagged
// characters, has their tiles fetched again and then draws layers and sprites in the order the
// control write chose. Sound commands pass through a latch, followed by a separate interrupt
// write.
uint8_t* gradius3_sharedram = nullptr;
uint8_t* gradius3_gfxram = nullptr;
uint8_t* gradius3_dirtychar = nullptr;
// Summary of the per-character flags: while it is 0 the update skips the scan of all 4,096.
int gradius3_dirtygfx = 0;
int gradius3_priority = 0;
int gradius3_irq_a_enable = 0;
// Bits 0, 1 and 2 allow CPU B's interrupts 1, 2 and 4.
int gradius3_irq_b_mask = 0;

namespace {

constexpr uint32_t SHARED_SIZE = 0x4000;
constexpr uint32_t GFXRAM_SIZE = 0x20000;
// 4,096 characters of 32 bytes fill the 0x20000 bytes of character RAM; the dirty flags rely on
// this match.
constexpr int CHARACTERS = 4096;
// 0x4000 cells of 128 bytes fill the 0x200000-byte sprite ROM region.
constexpr int SPRITE_CELLS = 0x4000;

// Bases count in colour codes of 16 pens. The layers use codes 0-7, 32-39 and 48-55, and the
// sprites 16-31, so none overlap.
int gradius3_layer_colorbase[3] = {0, 32, 48};
int gradius3_sprite_colorbase = 16;
std::unique_ptr<uint8_t[]> dirtychar_block;

// A word write carries its data in the low 16 bits and, above them, a mask of the bits to keep. A
// byte written alone to the high half arrives as 0x00FFxx00: this returns true and low_written
// false.
bool high_written(uint32_t data) { return !(data & 0xFF000000u); }
bool low_written(uint32_t data) { return !(data & 0x00FF0000u); }

uint16_t load(const uint8_t* base, uint32_t offset) {
    uint16_t w;
    // memcpy moves a host-order word without any alignment or aliasing demands on the byte buffer.
    std::memcpy(&w, base + offset, 2);
    return w;
}
void store(uint8_t* base, uint32_t offset, uint16_t w) { std::memcpy(base + offset, &w, 2); }

constexpr GraphicsLayout make_char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = CHARACTERS;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // Pixels are 4 bits wide, and the bytes of each 16-bit word are taken in swapped order because
    // the RAM holds words in little-endian form. Pixel 0 is thus at bit 8, in byte 1, and pixel 2
    // at bit 0, in byte 0.
    constexpr uint32_t xo[8] = {8, 12, 0, 4, 24, 28, 16, 20};
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = xo[i], l.yoffset[i] = 32 * i;
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout gradius3_charlayout = make_char_layout();

constexpr GraphicsLayout make_sprite_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = SPRITE_CELLS;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    constexpr uint32_t xo[8] = {8, 12, 0, 4, 24, 28, 16, 20};
    for (uint32_t i = 0; i < 8; i++) {
        // A cell is four 8x8 blocks of 32 bytes: the right half starts 256 bits after the left,
        // and the lower half 512 bits after the upper.
        l.xoffset[i] = xo[i], l.xoffset[i + 8] = 256 + xo[i];
        l.yoffset[i] = 32 * i, l.yoffset[i + 8] = 512 + 32 * i;
    }
    l.charincrement = 1024;
    return l;
}
constexpr GraphicsLayout gradius3_spritelayout = make_sprite_layout();

// The chip's 8-bit registers sit on the low byte of each word, so the byte offset is halved:
// offset 6 is register 3.
uint32_t k051937_word_r(uint32_t offset) { return static_cast<uint32_t>(K051937_r(static_cast<int>(offset >> 1))); }
void k051937_word_w(uint32_t offset, uint32_t data) {
    // A write to the high byte alone does not reach the chip and is dropped.
    if (low_written(data)) K051937_w(static_cast<int>(offset >> 1), static_cast<int>(data & 0xFF));
}
uint32_t k051960_word_r(uint32_t offset) { return static_cast<uint32_t>(K051960_r(static_cast<int>(offset >> 1))); }
void k051960_word_w(uint32_t offset, uint32_t data) {
    if (low_written(data)) K051960_w(static_cast<int>(offset >> 1), static_cast<int>(data & 0xFF));
}

// Every tile of the 052109's layers drawn from a character decoded again is
// fetched again; the others keep what they have, which is what they would
// fetch (the same picture as fetching every tile, at a fraction of the work).
void refetch_tiles_of(const GraphicsSet* chars, const uint8_t* decoded) {
    // Without a usable character set, pen pointers cannot be turned into character numbers, so
    // every tile is fetched again. The check also keeps a zero char_modulo out of the division
    // below.
    if (!chars || !chars->gfxdata || chars->char_modulo <= 0) {
        tilemap_invalidate_all_tiles(nullptr);
        return;
    }
    const uint8_t* first = chars->gfxdata;
    const size_t span = static_cast<size_t>(chars->total_elements) * static_cast<size_t>(chars->char_modulo);
    for (int layer = 0; layer < 3; layer++) {
        Tilemap* map = K052109_tilemap(layer);
        if (!map || !map->pendata || !map->dirty_vram) continue;
        for (int i = 0; i < map->num_tiles; i++) {
            const uint8_t* pen = map->pendata[i];
            // A tile with no pen data, or with pens outside this set, cannot show a character that
            // was just decoded.
            if (!pen || pen < first || pen >= first + span) continue;
            // The distance from the first character divided by the bytes per character gives the
            // character number.
            const size_t element = static_cast<size_t>(pen - first) / static_cast<size_t>(chars->char_modulo);
            if (element < static_cast<size_t>(CHARACTERS) && decoded[element]) map->dirty_vram[i] = 1;
        }
    }
}

// Port 5 is read beside ports 0 to 2, while 3 and 4 have their own address; the numbers follow the
// PORT_START order in input_ports_gradius3.
const ReadRange gradius3_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x040000, 0x043FFF, MAP_BANK1},
    {0x080000, 0x080FFF, read_palette_ram_word_r},
    {0x0C8000, 0x0C8001, read_input_port_0_r},
    {0x0C8002, 0x0C8003, read_input_port_1_r},
    {0x0C8004, 0x0C8005, read_input_port_2_r},
    {0x0C8006, 0x0C8007, read_input_port_5_r},
    {0x0D0000, 0x0D0001, read_input_port_3_r},
    {0x0D0002, 0x0D0003, read_input_port_4_r},
    {0x100000, 0x103FFF, gradius3_sharedram_r},
    {0x14C000, 0x153FFF, gradius3_K052109_word_r},
    {0x180000, 0x19FFFF, gradius3_gfxram_r},
    {},
};

// The entries for shared and character RAM also set gradius3_sharedram and gradius3_gfxram, which
// the handlers of both CPUs use. CPU B's map gives no pointers of its own.
const WriteRange gradius3_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x040000, 0x043FFF, MAP_BANK1},
    {0x080000, 0x080FFF, palette_ram_xrgb555_word_w, &palette_ram},
    {0x0C0000, 0x0C0001, gradius3_cpu_a_ctrl_w},
    {0x0D8000, 0x0D8001, gradius3_cpu_b_irqtrigger_w},
    {0x0E0000, 0x0E0001, watchdog_kick_w},
    {0x0E8000, 0x0E8001, gradius3_sound_command_w},
    {0x0F0000, 0x0F0001, gradius3_sound_irq_w},
    {0x100000, 0x103FFF, gradius3_sharedram_w, &gradius3_sharedram},
    {0x14C000, 0x153FFF, gradius3_K052109_word_w},
    {0x180000, 0x19FFFF, gradius3_gfxram_w, &gradius3_gfxram},
    {},
};

// CPU B sees shared RAM, tile chip and character RAM 0x100000 above their CPU A addresses. The 2
// MB window at 0x400000 covers the whole sprite ROM region.
const ReadRange gradius3_readmem2[] = {
    {0x000000, 0x0FFFFF, MAP_ROM},
    {0x100000, 0x103FFF, MAP_BANK2},
    {0x200000, 0x203FFF, gradius3_sharedram_r},
    {0x24C000, 0x253FFF, gradius3_K052109_word_r},
    {0x280000, 0x29FFFF, gradius3_gfxram_r},
    {0x2C0000, 0x2C000F, k051937_word_r},
    {0x2C0800, 0x2C0FFF, k051960_word_r},
    {0x400000, 0x5FFFFF, gradius3_gfxrom_r},
    {},
};

const WriteRange gradius3_writemem2[] = {
    {0x000000, 0x0FFFFF, MAP_ROM},
    {0x100000, 0x103FFF, MAP_BANK2},
    {0x140000, 0x140001, gradius3_cpu_b_irqenable_w},
    {0x200000, 0x203FFF, gradius3_sharedram_w},
    {0x24C000, 0x253FFF, gradius3_K052109_word_w},
    {0x280000, 0x29FFFF, gradius3_gfxram_w},
    {0x2C0000, 0x2C000F, k051937_word_w},
    {0x2C0800, 0x2C0FFF, k051960_word_w},
    {},
};

const ReadRange gradius3_s_readmem[] = {
    {0x0000, 0xEFFF, MAP_ROM},
    {0xF010, 0xF010, read_sound_latch1_r},
    {0xF020, 0xF02D, K007232_registers_0_r},
    {0xF031, 0xF031, YM2151_status_0_r},
    {0xF800, 0xFFFF, MAP_RAM},
    {},
};

const WriteRange gradius3_s_writemem[] = {
    {0x0000, 0xEFFF, MAP_ROM},
    {0xF000, 0xF000, gradius3_sound_bank_w},
    {0xF020, 0xF02D, K007232_registers_0_w},
    {0xF030, 0xF030, YM2151_register_port_0_w},
    {0xF031, 0xF031, YM2151_data_port_0_w},
    {0xF800, 0xFFFF, MAP_RAM},
    {},
};

// Each 16-bit half holds a pan and a level: one output goes right and the other left, both at 100.
const YM2151Config gradius3_ym2151_interface = {
    1, 3579545, {(MIXER_PAN_RIGHT << 8 | 100) << 16 | (MIXER_PAN_LEFT << 8 | 100)}, {nullptr}, {nullptr}};

const K007232Config gradius3_k007232_interface = {
    1, {static_cast<int32_t>(MEMREGION_SOUND1)}, {20 << 16 | 20}, {gradius3_volume_callback}};

MachineDescription make_gradius3() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 10000000, gradius3_readmem, gradius3_writemem, nullptr, nullptr,
                       gradius3_cpu_a_interrupt, 1, nullptr, 0, nullptr};
    // gradius3_cpu_b_interrupt is called twice a frame and tells the two calls apart by their
    // index.
    m.cpu[1] = CpuSlot{CPU_M68000, 10000000, gradius3_readmem2, gradius3_writemem2, nullptr, nullptr,
                       gradius3_cpu_b_interrupt, 2, nullptr, 0, nullptr};
    // The Z80 has no periodic interrupt; gradius3_sound_irq_w raises its interrupts.
    m.cpu[2] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, gradius3_s_readmem, gradius3_s_writemem, nullptr, nullptr,
                       interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // 100 slices keep the CPUs close enough to talk through shared RAM: a 68000 runs about 1,666
    // cycles (10,000,000 / 60 / 100) before the next CPU gets its turn.
    m.cpu_slices_per_frame = 100;
    m.init_machine = gradius3_machine_init;
    m.screen_width = 64 * 8;
    m.screen_height = 32 * 8;
    // Shows 304 by 224 pixels: columns 96 to 399 and rows 16 to 239.
    m.visible_area = {12 * 8, 50 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.total_colors = 2048;
    m.color_table_len = 2048;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = gradius3_video_start;
    m.vh_stop = gradius3_video_stop;
    m.vh_update = gradius3_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &gradius3_ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_K007232, &gradius3_k007232_interface};
    return m;
}

}  // namespace

MachineDescription machine_gradius3 = make_gradius3();

void gradius3_cpu_a_ctrl_w(uint32_t, uint32_t data) {
    // The control byte is on the high half of the bus, so a write to the low byte alone changes
    // nothing.
    if (!high_written(data)) return;
    const int d = static_cast<int>((data >> 8) & 0xFF);
    coin_meter_w(0, d & 1);
    coin_meter_w(1, d & 2);
    gradius3_priority = d & 4;
    // The bit is a run bit: 1 releases CPU B and 0 holds it in reset. A control byte of 0x28
    // starts CPU B and enables CPU A's interrupt, leaving the priority at 0.
    drive_reset_line(1, (d & 0x08) ? LINE_CLEAR : LINE_ASSERT);
    gradius3_irq_a_enable = d & 0x20;
}

void gradius3_cpu_b_irqtrigger_w(uint32_t, uint32_t data) {
    // The written value does not matter, only the write. With bit 2 of the mask clear the request
    // is logged and dropped, not kept for when the mask opens.
    if (gradius3_irq_b_mask & 4) {
        logerror("%04x trigger cpu B irq 4 %02x\n", active_cpu_pc(), data);
        raise_cpu_interrupt(1, 4);
    } else {
        logerror("%04x MISSED cpu B irq 4 %02x\n", active_cpu_pc(), data);
    }
}

void gradius3_cpu_b_irqenable_w(uint32_t, uint32_t data) {
    if (high_written(data)) gradius3_irq_b_mask = static_cast<int>((data >> 8) & 0x07);
}

void gradius3_sound_command_w(uint32_t, uint32_t data) {
    // This fills the latch without waking the Z80; gradius3_sound_irq_w does that, so the command
    // has to be written first or the Z80 reads the previous one.
    if (high_written(data)) write_sound_latch1_w(0, (data >> 8) & 0xFF);
}

void gradius3_sound_irq_w(uint32_t, uint32_t) { raise_cpu_interrupt(2, 0xFF); }

uint32_t gradius3_sharedram_r(uint32_t offset) {
    offset &= ~1u;
    // Reads as 0xFFFF while the RAM is not mapped yet or the offset is out of range.
    return gradius3_sharedram && offset < SHARED_SIZE ? load(gradius3_sharedram, offset) : 0xFFFF;
}

void gradius3_sharedram_w(uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!gradius3_sharedram || offset >= SHARED_SIZE) return;
    const uint16_t old = load(gradius3_sharedram, offset);
    // The mask keeps the bytes that were not written. With 0x1234 in RAM, a write of 0x00FFAB00
    // keeps 0x34 and stores 0xAB34.
    store(gradius3_sharedram, offset, static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF)));
}

uint32_t gradius3_gfxram_r(uint32_t offset) {
    offset &= ~1u;
    return gradius3_gfxram && offset < GFXRAM_SIZE ? load(gradius3_gfxram, offset) : 0xFFFF;
}

void gradius3_gfxram_w(uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!gradius3_gfxram || offset >= GFXRAM_SIZE) return;
    const uint16_t old = load(gradius3_gfxram, offset);
    const uint16_t word = static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF));
    // Rewriting the same value is common when a game copies whole blocks, and leaving here spares
    // a needless decode.
    if (word == old) return;
    gradius3_dirtygfx = 1;
    // A character is 32 bytes, so offset 0x1234 marks character 145 and the last word, 0x1FFFE,
    // marks 4095. The flags exist only between video start and stop, hence the check.
    if (gradius3_dirtychar) gradius3_dirtychar[offset / 32] = 1;
    store(gradius3_gfxram, offset, word);
}

uint32_t gradius3_gfxrom_r(uint32_t offset) {
    const uint8_t* rom = memory_region_base(MEMREGION_GFX2);
    const uint32_t size = static_cast<uint32_t>(memory_region_size(MEMREGION_GFX2));
    offset &= ~1u;
    // Both bytes of the word must lie inside the region; otherwise the read gives 0xFFFF.
    if (!rom || offset + 1 >= size) return 0xFFFF;
    // The byte at the lower address is the low half of the word.
    return static_cast<uint32_t>(rom[offset] | rom[offset + 1] << 8);
}

uint32_t gradius3_K052109_word_r(uint32_t offset) {
    return static_cast<uint32_t>(K052109_r(static_cast<int>(offset >> 1)) & 0xFF);
}

// A full word passes its low byte; a high byte written alone is passed too.
void gradius3_K052109_word_w(uint32_t offset, uint32_t data) {
    // Either way one chip register is written, numbered by half the byte offset: 0x00FFAB00 sends
    // 0xAB to the register that a low byte would have reached.
    if (low_written(data))
        K052109_w(static_cast<int>(offset >> 1), static_cast<int>(data & 0xFF));
    else if ((data & 0x00FF0000u) == 0x00FF0000u)
        K052109_w(static_cast<int>(offset >> 1), static_cast<int>((data >> 8) & 0xFF));
}

void gradius3_sound_bank_w(uint32_t, uint32_t data) {
    const uint8_t* s = memory_region_base(MEMREGION_SOUND1);
    // The highest bank starts at 0x60000 and runs for 0x20000 bytes, so a region under 0x80000
    // could put a bank pointer past its end.
    if (!s || memory_region_size(MEMREGION_SOUND1) < 0x80000) {
        logerror("gradius3: sample ROM too short for bank %02x\n", data & 0xFF);
        return;
    }
    // Bits 0-1 pick the first channel's 128 KB bank and bits 2-3 the second's. A value of 6 gives
    // offsets 0x40000 and 0x20000.
    K007232_set_sample_banks(0, s + (data & 3) * 0x20000, s + ((data >> 2) & 3) * 0x20000);
}

void gradius3_volume_callback(int32_t v) {
    // The high nibble sets channel 0 on one output and the low nibble channel 1 on the other; 0x11
    // stretches 0-15 to 0-255. For 0xA5 the levels are 170 and 85.
    K007232_set_channel_levels(0, 0, (v >> 4) * 0x11, 0);
    K007232_set_channel_levels(0, 1, 0, (v & 0x0F) * 0x11);
}

// Returns the interrupt level to raise, with 0 for none.
int32_t gradius3_cpu_a_interrupt() { return gradius3_irq_a_enable ? 2 : 0; }

int32_t gradius3_cpu_b_interrupt() {
    // The odd call of the frame gives level 2 and the even one level 1, each if its mask bit is
    // set.
    if (interrupt_loop_index() & 1) return (gradius3_irq_b_mask & 2) ? 2 : 0;
    return (gradius3_irq_b_mask & 1) ? 1 : 0;
}

void gradius3_machine_init() {
    // CPU B must not run before CPU A has set up shared RAM, so it stays in reset until bit 3 of
    // the control byte is set. Both interrupt enables start closed for the same reason.
    drive_reset_line(1, LINE_ASSERT);
    gradius3_irq_a_enable = 0;
    gradius3_irq_b_mask = 0;
}

// Has to run before gradius3_video_start, which decodes the sprites from the joined region;
// gradius3_gfxrom_r reads the same bytes.
void gradius3_game_init() { rom_region_join_2(MEMREGION_GFX2); }

// Colour bit 0 becomes code bit 8, bits 2-4 become code bits 9-11, and bits 5-7 pick the colour
// within the layer's range. For 0xB5 on layer 1 the code gains 0xB00 and the colour is 32 + 5 =
// 37.
void gradius3_tile_callback(int layer, int, int* code, int* color) {
    *code |= ((*color & 0x01) << 8) | ((*color & 0x1C) << 7);
    *color = gradius3_layer_colorbase[layer] + ((*color & 0xE0) >> 5);
}

// The colour is overwritten last because the priority and code bit 13 are taken from its old
// value. For 0x4B the priority is 2, the code gains 0x2000 and the colour is 16 + 5 = 21.
void gradius3_sprite_callback(int* code, int* color, int* priority) {
    *priority = (*color & 0x60) >> 5;
    *code |= (*color & 0x01) << 13;
    *color = gradius3_sprite_colorbase + ((*color & 0x1E) >> 1);
}

// Returns 0 on success and 1 on failure, after stopping whichever chips had already started.
int32_t gradius3_video_start() {
    gradius3_layer_colorbase[0] = 0;
    gradius3_layer_colorbase[1] = 32;
    gradius3_layer_colorbase[2] = 48;
    gradius3_sprite_colorbase = 16;
    if (K052109_vh_start(MEMREGION_GFX1, 0, 1, 2, 3, gradius3_tile_callback)) return 1;
    if (K051960_vh_start(MEMREGION_GFX2, 3, 2, 1, 0, gradius3_sprite_callback)) {
        K052109_vh_stop();
        return 1;
    }
    // The cells are decoded again with this board's own layout, replacing what the 051960 start
    // put into its graphics slot.
    GraphicsSet* sprites = Machine->gfx[K051960_gfx_slot()];
    const uint8_t* rom = memory_region_base(MEMREGION_GFX2);
    const uint32_t size = static_cast<uint32_t>(memory_region_size(MEMREGION_GFX2));
    for (int n = 0; sprites && rom && n < SPRITE_CELLS; n++)
        gfx_set_decode_element(sprites, n, rom, &gradius3_spritelayout, size);
    // The nothrow form returns null when memory runs out, so the failure can be reported through
    // the return value.
    dirtychar_block.reset(new (std::nothrow) uint8_t[CHARACTERS]);
    if (!dirtychar_block) {
        K052109_vh_stop();
        K051960_vh_stop();
        return 1;
    }
    gradius3_dirtychar = dirtychar_block.get();
    // With every character marked, the first update that finds gradius3_dirtygfx set decodes all
    // of them.
    std::memset(gradius3_dirtychar, 1, CHARACTERS);
    return 0;
}

void gradius3_video_stop() {
    K052109_vh_stop();
    K051960_vh_stop();
    // The public pointer is cleared before the block is freed, so a later gradius3_gfxram_w skips
    // the flags instead of writing to freed memory.
    gradius3_dirtychar = nullptr;
    dirtychar_block.reset();
}

void gradius3_video_update(Bitmap* bitmap, int32_t) {
    // These two registers get fixed values before each frame, overriding whatever the CPUs last
    // wrote there.
    K052109_w(0x1D80, 0x10);
    K052109_w(0x1F00, 0x32);
    if (gradius3_dirtygfx && gradius3_dirtychar && gradius3_gfxram) {
        gradius3_dirtygfx = 0;
        GraphicsSet* chars = Machine->gfx[K052109_gfx_slot()];
        // Keeps which characters were decoded in this frame, since the loop clears the shared
        // flags before refetch_tiles_of needs them.
        uint8_t decoded[CHARACTERS] = {};
        for (int i = 0; i < CHARACTERS; i++) {
            if (!gradius3_dirtychar[i]) continue;
            gradius3_dirtychar[i] = 0;
            decoded[i] = 1;
            if (chars) gfx_set_decode_element(chars, i, gradius3_gfxram, &gradius3_charlayout, GFXRAM_SIZE);
        }
        // Must come before the layers are updated and painted, or tiles already drawn would keep
        // the old shapes.
        refetch_tiles_of(chars, decoded);
    }
    K052109_update_layers();
    // Colours in use are collected afresh, then applied. If that changes the palette mapping, the
    // cached tile pixels are stale and have to be repainted, so the painting comes last.
    palette_reset_used_colors();
    K051960_mark_sprite_colors();
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);

    // Layers and sprites are drawn from back to front. The first layer ignores transparency and so
    // covers the old picture, which is why the bitmap is not cleared.
    if (gradius3_priority) {
        K052109_draw_layer(bitmap, 0, TILEMAP_IGNORE_TRANSPARENCY);
        K051960_draw_sprites(bitmap, 0, 0);
        K052109_draw_layer(bitmap, 1, 0);
        K051960_draw_sprites(bitmap, 1, 1);
        K052109_draw_layer(bitmap, 2, 0);
        K051960_draw_sprites(bitmap, 2, 2);
    } else {
        // Here layer 1 is at the back and layer 0 in front, and sprites of priority 2 go behind
        // layer 2 while those of priority 1 go over it.
        K052109_draw_layer(bitmap, 1, TILEMAP_IGNORE_TRANSPARENCY);
        K051960_draw_sprites(bitmap, 0, 0);
        K051960_draw_sprites(bitmap, 2, 2);
        K052109_draw_layer(bitmap, 2, 0);
        K051960_draw_sprites(bitmap, 1, 1);
        K052109_draw_layer(bitmap, 0, 0);
    }
}

// The RAM pointers and the dirty flags of single characters are left alone; those belong to the
// memory map and to video start and stop.
void gradius3_reset_for_tests() {
    gradius3_dirtygfx = 0;
    gradius3_priority = 0;
    gradius3_irq_a_enable = 0;
    gradius3_irq_b_mask = 0;
}

using namespace port_templates;

// Each use opens a port of its own, so the two uses below become ports 1 and 2. All bits idle at
// 1.
#define GRADIUS3_PLAYER(p)                                                                                      \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),               \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                           \
        bit(0x10, 0x10, IPT_BUTTON3 | p), bit(0x20, 0x20, IPT_BUTTON1 | p), bit(0x40, 0x40, IPT_BUTTON2 | p),  \
        bit(0x80, 0x80, IPT_UNKNOWN)

// The order fixes the port numbers used in gradius3_readmem: 0 is coins and starts, 3 to 5 are the
// switches. The default of port 4 is 0x7A: 0x02 for three lives, 0x18 for the bonus and 0x60 for
// the difficulty.
const InputPortTemplate input_ports_gradius3[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_COIN3),
    bit(0x80, 0x80, IPT_UNKNOWN),

    GRADIUS3_PLAYER(IPF_PLAYER1),
    GRADIUS3_PLAYER(IPF_PLAYER2),

    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COIN_LIST(4),

    PORT_START,
    label(0x03, 0x02, "Lives"),
    choice(0x03, "2"),
    choice(0x02, "3"),
    choice(0x01, "5"),
    choice(0x00, "7"),
    label(0x04, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x04, "Cocktail"),
    label(0x18, 0x18, "Bonus Life"),
    choice(0x18, "20000 and every 70000"),
    choice(0x10, "100000 and every 100000"),
    choice(0x08, "50000"),
    choice(0x00, "100000"),
    label(0x60, 0x60, "Difficulty"),
    choice(0x60, "Easy"),
    choice(0x40, "Normal"),
    choice(0x20, "Hard"),
    choice(0x00, "Hardest"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    label(0x01, 0x01, "Flip Screen"),
    choice(0x01, "Off"),
    choice(0x00, "On"),
    label(0x02, 0x02, "Upright Controls"),
    choice(0x02, "Single"),
    choice(0x00, "Dual"),
    label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    label(0x08, 0x08, "Unknown"),
    choice(0x08, "Off"),
    choice(0x00, "On"),
    bit(0xF0, 0xF0, IPT_UNUSED),
    LIST_END,
};

#undef GRADIUS3_PLAYER

namespace {

// Spreads a ROM over every second byte, so a pair loaded at addresses 0 and 1 forms 16-bit words:
// two 0x20000 files fill 0x40000 bytes.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// Everything but CPU A's program is the same in both sets. The GFX1 region has no file because the
// characters are decoded from RAM.
#define GRADIUS3_COMMON                                                                                     \
    ROM_REGION(0x100000, MEMREGION_CPU2), ROM_LOAD("g3_r17.rom", 0x00000, 0x20000 | ALT, 0),               \
        ROM_LOAD("g3_n17.rom", 0x00001, 0x20000 | ALT, 0), ROM_LOAD("g3_r11.rom", 0x40000, 0x20000 | ALT, 0), \
        ROM_LOAD("g3_n11.rom", 0x40001, 0x20000 | ALT, 0), ROM_LOAD("g3_r15.rom", 0x80000, 0x20000 | ALT, 0), \
        ROM_LOAD("g3_n15.rom", 0x80001, 0x20000 | ALT, 0), ROM_LOAD("g3_r13.rom", 0xC0000, 0x20000 | ALT, 0), \
        ROM_LOAD("g3_n13.rom", 0xC0001, 0x20000 | ALT, 0), ROM_REGION(0x10000, MEMREGION_CPU3),              \
        ROM_LOAD("g3_d9.rom", 0x00000, 0x10000, 0), ROM_REGION(0x20000, MEMREGION_GFX1),                     \
        ROM_REGION(0x200000, MEMREGION_GFX2), ROM_LOAD("945a02.l3", 0x000000, 0x80000, 0),                   \
        ROM_LOAD("g3_k6.rom", 0x080001, 0x20000 | ALT, 0), ROM_LOAD("g3_m6.rom", 0x080000, 0x20000 | ALT, 0), \
        ROM_LOAD("g3_k8.rom", 0x0C0001, 0x20000 | ALT, 0), ROM_LOAD("g3_m8.rom", 0x0C0000, 0x20000 | ALT, 0), \
        ROM_LOAD("945a01.h3", 0x100000, 0x80000, 0), ROM_LOAD("g3_e6.rom", 0x180001, 0x20000 | ALT, 0),      \
        ROM_LOAD("g3_h6.rom", 0x180000, 0x20000 | ALT, 0), ROM_LOAD("g3_e8.rom", 0x1C0001, 0x20000 | ALT, 0), \
        ROM_LOAD("g3_h8.rom", 0x1C0000, 0x20000 | ALT, 0), ROM_REGION(0x100, MEMREGION_PROMS),               \
        ROM_LOAD("945l14.j28", 0x0000, 0x0100, 0), ROM_REGION(0x80000, MEMREGION_SOUND1),                    \
        ROM_LOAD("945a10.bin", 0x00000, 0x40000, 0), ROM_LOAD("g3_c18.rom", 0x40000, 0x20000, 0),            \
        ROM_LOAD("g3_c20.rom", 0x60000, 0x20000, 0)

// On the 68000 the even byte is the high half of a word, so swapping the two load addresses would
// scramble the program.
const RomModule rom_gradius3[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1),
    ROM_LOAD("945s13.f15", 0x00000, 0x20000 | ALT, 0),
    ROM_LOAD("945s12.e15", 0x00001, 0x20000 | ALT, 0),
    GRADIUS3_COMMON,
    ROM_LIST_END(),
};

const RomModule rom_grdius3a[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1),
    ROM_LOAD("g3_f15.rom", 0x00000, 0x20000 | ALT, 0),
    ROM_LOAD("g3_e15.rom", 0x00001, 0x20000 | ALT, 0),
    GRADIUS3_COMMON,
    ROM_LIST_END(),
};

#undef GRADIUS3_COMMON

}  // namespace

extern const GameEntry driver_gradius3 = {"gradius3", &driver_root, "gradius3", "Gradius III (Japan)", "1989",
                                          "Konami", &machine_gradius3, input_ports_gradius3, gradius3_game_init,
                                          rom_gradius3, 0};
// The parent entry is driver_gradius3. Machine, inputs and game init are shared, and only the two
// CPU A program files differ.
extern const GameEntry driver_grdius3a = {"gradius3", &driver_gradius3, "grdius3a", "Gradius III (Asia)", "1989",
                                          "Konami", &machine_gradius3, input_ports_gradius3, gradius3_game_init,
                                          rom_grdius3a, 0};
