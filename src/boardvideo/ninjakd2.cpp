// The Ninja-Kid II board: see the header.
#include "boardvideo/ninjakd2.h"

#include <memory>

#include "boardvideo/ninjakd2_layers.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Receives the CPU's writes for one board, plays its PCM samples and supplies the tile, sprite and
// foreground drawing for its frames. The video handlers store bytes and last-written values here,
// then pass changes to ninjakd2_layers, which owns the bitmaps and dirty flags. Each frame,
// ninjakd2_video_update hands that module three drawing callbacks along with the RAM pointers and
// modes. ninjakd2_vh_start has to succeed first, since it allocates those bitmaps and resets the
// stored values.
uint8_t* ninjakd2_bgvideoram = nullptr;
int32_t ninjakd2_bgvideoram_size = 0;
uint8_t* ninjakd2_fgvideoram = nullptr;
int32_t ninjakd2_fgvideoram_size = 0;
uint8_t* ninjakd2_scrollx_ram = nullptr;
uint8_t* ninjakd2_scrolly_ram = nullptr;
uint8_t* ninjakd2_background_enable_ram = nullptr;
uint8_t* ninjakd2_overdraw_ram = nullptr;
int32_t ninjakd2_bank = 0xFF, ninjakd2_background_enable = 0, ninjakd2_overdraw = 0;

namespace {

struct PcmSample {
    int32_t start, length;
};
// The entries lie end to end, each start being the previous start plus its length, and must stay
// in step with NINJAKD2_PCM_TABLE: entry 2 starts at 2560 + 7424 = 9984, which is 0x27 * 256.
constexpr PcmSample pcm_samples[8] = {{0, 2560},     {2560, 7424},  {9984, 5888},  {15872, 5376},
                                      {21248, 2816}, {24064, 2560}, {26624, 3584}, {30208, 7680}};

// Background cell i at ((i AND 31) x 16, (i >> 5) x 16).
void background_cell(Bitmap* bitmap, int i, uint8_t b0, uint8_t b1) {
    // With b0 = 0x12 and b1 = 0xA3 this draws tile 2 * 256 + 0x12 = 530 in colour 3, flipped in x
    // only. No clip is given because the target is the off-screen background, which is later
    // scrolled as a whole.
    drawgfx(bitmap, Machine->gfx[0], (b1 >> 6) * 256u + b0, b1 & 0x0Fu, (b1 >> 5) & 1, (b1 >> 4) & 1, (i & 31) * 16,
            (i >> 5) * 16, nullptr, TRANSPARENCY_OPAQUE, 0);
}

void draw_foreground(Bitmap* bitmap) {
    if (!ninjakd2_fgvideoram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    // The second test stops before a cell whose attribute byte would lie outside a RAM shorter
    // than 2,048 bytes.
    for (int i = 0; i < 1024 && 2 * i + 1 < ninjakd2_fgvideoram_size; i++) {
        const uint8_t b0 = ninjakd2_fgvideoram[2 * i], b1 = ninjakd2_fgvideoram[2 * i + 1];
        // Only a cell with both bytes zero counts as blank; tile 0 with a nonzero attribute is
        // still drawn.
        if (!b0 && !b1) continue;
        drawgfx(bitmap, Machine->gfx[2], (b1 >> 6) * 256u + b0, b1 & 0x0Fu, (b1 >> 5) & 1, (b1 >> 4) & 1,
                (i & 31) * 8, (i >> 5) * 8, &visible, TRANSPARENCY_ONE_PEN, 15);
    }
}

void draw_sprites(Bitmap* bitmap) {
    if (!spriteram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    // Records are 16 bytes apart and their five used bytes are the last ones, 11 to 15, so a
    // 16-byte RAM still yields one sprite.
    for (int32_t o = 11; o + 4 < spriteram_size; o += 16) {
        const uint8_t* s = spriteram + o;
        const uint8_t attr = s[2];
        if (!(attr & 0x02)) continue;
        // Bit 0 moves the sprite 256 pixels left so it can enter over the left edge: a stored 250
        // becomes -6.
        const int x = (attr & 0x01) ? s[1] - 256 : s[1];
        // The flip bits are swapped compared with the two tile layers: bit 4 is the x flip here
        // and bit 5 the y flip.
        drawgfx(bitmap, Machine->gfx[1], s[3] + (attr >> 6) * 256u, s[4] & 0x0Fu, (attr >> 4) & 1, (attr >> 5) & 1,
                x, s[0], &visible, TRANSPARENCY_ONE_PEN, 15);
    }
}

}  // namespace

int32_t ninjakd2_interrupt() { return 0xD7; }  // RST 10h on the data bus

// The audio CPU fetches its opcodes from the upper half of its region.
void ninjakd2_init() {
    uint8_t* rom = memory_region_base(MEMREGION_CPU2);
    const int32_t size = memory_region_size(MEMREGION_CPU2);
    if (rom && size >= 2) set_cpu_opcode_rom(1, rom + size / 2);
}

uint32_t ninjakd2_bankselect_r(uint32_t) { return static_cast<uint32_t>(ninjakd2_bank & 0xFF); }

void ninjakd2_bankselect_w(uint32_t, uint32_t data) {
    const int32_t value = static_cast<int32_t>(data & 0xFF);
    if (value == ninjakd2_bank) return;
    ninjakd2_bank = value;
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    // Data 3 selects offset 0x10000 + 3 * 0x4000 = 0x1C000, which needs a region of at least
    // 0x20000 bytes. In a smaller region the mapping stays as it was, although the new value is
    // already stored and reads back.
    const uint32_t offset = 0x10000 + (data & 7) * 0x4000;
    if (rom && memory_region_size(MEMREGION_CPU1) >= static_cast<int32_t>(offset + 0x4000))
        set_memory_bank(1, rom + offset);
}

void ninjakd2_ym2203_irq(int32_t state) { drive_irq_line(1, 0, state ? LINE_ASSERT : LINE_CLEAR); }

// A value of the table starts its sample on channel 0; the stop code stops
// it; any other value asks for a sample the set does not hold.
void ninjakd2_pcm_play_w(uint32_t, uint32_t data) {
    // The index ends at 0 to 7 for a sample, 8 for the stop code and 9 for no match; 0x3E, for
    // instance, gives sample 3. The bound is tested first so that the table is not read past its
    // end.
    int i = 0;
    while (i < 9 && NINJAKD2_PCM_TABLE[i] != (data & 0xFF)) i++;
    if (i == 8)
        sample_stop(0);
    else
        sample_start(0, i, 0);
}

// The eight samples cut from the sample ROM (unsigned bytes made signed)
// become the machine's sample set.
int32_t ninjakd2_sound_start(const SoundSlot*) {
    const uint8_t* rom = memory_region_base(MEMREGION_SOUND1);
    const int32_t size = memory_region_size(MEMREGION_SOUND1);
    auto set = std::make_unique<SampleSet>();
    set->total = 8;
    for (const PcmSample& p : pcm_samples) {
        auto smp = std::make_unique<Sample>();
        smp->length = p.length;
        smp->frequency = 16000;
        smp->resolution = 8;
        smp->samples8 = std::unique_ptr<int8_t[]>(new (std::nothrow) int8_t[static_cast<size_t>(p.length)]);
        // Leaving here frees the partly built set through its unique_ptr, and Machine->samples
        // still holds the previous one.
        if (!smp->samples8) return 1;
        for (int32_t k = 0; k < p.length; k++) {
            const int32_t at = p.start + k;
            // Positions beyond the ROM, or a missing ROM, read as 0x80, which becomes 0 below and
            // so plays as silence.
            const uint8_t v = rom && at < size ? rom[at] : 0x80;
            // Moves the midpoint from 128 to 0: 0x00 becomes -128 and 0xFF becomes 127.
            smp->samples8[static_cast<size_t>(k)] = static_cast<int8_t>(v - 128);
        }
        set->sample.push_back(std::move(smp));
    }
    // The old set is freed before its pointer is overwritten, and release() then passes ownership
    // of the new one to Machine.
    sample_set_free(Machine->samples);
    Machine->samples = set.release();
    return 0;
}

void ninjakd2_bgvideoram_w(uint32_t offset, uint32_t data) {
    ninjakd2_layers::background_write(ninjakd2_bgvideoram, ninjakd2_bgvideoram_size, offset, data);
}

void ninjakd2_fgvideoram_w(uint32_t offset, uint32_t data) {
    ninjakd2_layers::foreground_write(ninjakd2_fgvideoram, ninjakd2_fgvideoram_size, offset, data);
}

void ninjakd2_background_enable_w(uint32_t, uint32_t data) {
    const int32_t value = static_cast<int32_t>(data & 0xFF);
    if (value == ninjakd2_background_enable) return;
    if (ninjakd2_background_enable_ram) *ninjakd2_background_enable_ram = static_cast<uint8_t>(value);
    ninjakd2_background_enable = value;
    ninjakd2_layers::background_enable_changed(value);
}

void ninjakd2_sprite_overdraw_w(uint32_t, uint32_t data) {
    const int32_t value = static_cast<int32_t>(data & 0xFF);
    // Repeating the current value must not reach overdraw_changed, which would wipe the
    // accumulated picture.
    if (value == ninjakd2_overdraw) return;
    if (ninjakd2_overdraw_ram) *ninjakd2_overdraw_ram = static_cast<uint8_t>(value);
    ninjakd2_layers::overdraw_changed();
    ninjakd2_overdraw = value;
}

int32_t ninjakd2_vh_start() {
    // The stored values restart with the machine: its bank 1 is back on the
    // CPU's own memory and its bitmaps are new.
    ninjakd2_bank = 0xFF;
    ninjakd2_background_enable = 0;
    ninjakd2_overdraw = 0;
    return ninjakd2_layers::start() ? 0 : 1;
}

void ninjakd2_vh_stop() { ninjakd2_layers::stop(); }

void ninjakd2_video_update(Bitmap* bitmap, int32_t) {
    // The order must match the members of Drawing: sprites and foreground have the same signature,
    // so swapping them would compile and reverse their stacking.
    static const ninjakd2_layers::Drawing drawing = {background_cell, draw_sprites, draw_foreground};
    ninjakd2_layers::update(bitmap, drawing, ninjakd2_bgvideoram, ninjakd2_bgvideoram_size, ninjakd2_background_enable != 0,
                            ninjakd2_overdraw != 0, ninjakd2_scrollx_ram, ninjakd2_scrolly_ram);
}
