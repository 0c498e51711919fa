// Cabal: inputs, sound latches, ADPCM sample table and the video.
#include "boardvideo/cabal.h"

#include <cstring>

#include "core/cpuint.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "soundchips/adpcm.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/palette.h"

// Serves the board's memory handlers and composes its picture. Writes to the background go through
// a masked store that flags the changed cell, and the video update redraws just the flagged cells
// into the temporary bitmap, copies that to the screen, then draws sprites and text over it. On
// the sound side, two latches pass bytes between the CPUs, and a sample number is looked up in a
// ROM table to start a range on one of two ADPCM voices. The coin reader keeps one flag between
// reads.
uint8_t* cabal_text_ram = nullptr;
uint8_t cabal_latch_a = 0xFF, cabal_latch_b = 0xFF;
int32_t cabal_coin_latch = 0;
int32_t cabal_last_start[2] = {-1, -1}, cabal_last_length[2] = {-1, -1};

namespace {

constexpr uint32_t TEXT_BYTES = 0x800;
constexpr uint32_t SPRITE_BYTES = 0x400;
constexpr int32_t Z80_NMI = -2;

// Reads a word in host byte order from an offset rounded down to even. A null base or an offset
// past the end gives 0, so callers can scan RAM that is not set up.
uint16_t get_word(const uint8_t* base, uint32_t size, uint32_t offset) {
    offset &= ~1u;
    if (!base || offset + 2 > size) return 0;
    uint16_t w;
    std::memcpy(&w, base + offset, 2);
    return w;
}

uint32_t videoram_bytes() { return videoram && videoram_size > 0 ? static_cast<uint32_t>(videoram_size) : 0; }

}  // namespace

uint32_t cabal_input_r(uint32_t offset) {
    switch (offset) {
        case 0: return (read_input_port(4) & 0xFF) | (read_input_port(5) & 0xFF) << 8;
        case 8: return (read_input_port(0) & 0xFF) << 8 | 0xFF;
        case 0x10: return (read_input_port(1) & 0xFF) | (read_input_port(2) & 0xFF) << 8;
        default: return 0xFFFF;
    }
}

// Bit 2 low means the input is active. The first such read returns the port unchanged and sets the
// flag; further reads while it stays low have the bit forced high, so one press counts once. With
// the port at 0xFB, successive reads give 0xFB, 0xFF, 0xFF until a read finds the bit high and
// clears the flag.
uint32_t cabal_coin_r(uint32_t) {
    const uint32_t port = read_input_port(3);
    if (port & 4) {
        cabal_coin_latch = 0;
        return port;
    }
    if (!cabal_coin_latch) {
        cabal_coin_latch = 1;
        return port;
    }
    return port | 4;
}

void cabal_sound_latch_w(uint32_t offset, uint32_t data) {
    if (offset == 0) {
        cabal_latch_a = static_cast<uint8_t>(data);
        // Latch A alone interrupts the sound CPU, and it is stored first so that the handler finds
        // the new byte.
        raise_cpu_interrupt(1, Z80_NMI);
    } else if (offset == 2) {
        cabal_latch_b = static_cast<uint8_t>(data);
    }
}

// The read offsets differ from the write offsets: the byte written at 0 is read at 10, the one
// written at 2 at 8.
uint32_t cabal_sound_latch_r(uint32_t offset) {
    if (offset == 8) return cabal_latch_b;
    if (offset == 10) return cabal_latch_a;
    return 0xFF;
}

void cabal_adpcm_w(uint32_t offset, uint32_t data) {
    if (offset == 0) cabal_play_adpcm(0, data);
    else if (offset == 2) cabal_play_adpcm(1, data);
}

void cabal_play_adpcm(int channel, uint32_t data) {
    data &= 0xFF;
    if (data == 0xFF || (data & 0x7F) == 0) return;
    const uint8_t* rom = memory_region_base(MEMREGION_SOUND1);
    const int32_t size = memory_region_size(MEMREGION_SOUND1);
    const uint32_t base = static_cast<uint32_t>(channel) * 0x10000;
    // Each channel owns a 64 KB bank with a table of low-byte-first words at 0x100. Channel 1 with
    // data 0x83 reads its entry at 0x10106; a word of 0x0200 there puts the header at 0x10200 and
    // the samples at 0x10202.
    const uint32_t entry = base + 0x100 + 2 * (data & 0x7F);
    if (!rom || size <= 0 || entry + 2 > static_cast<uint32_t>(size)) return;
    const uint32_t start = rom[entry] | rom[entry + 1] << 8;
    if (base + start + 2 > static_cast<uint32_t>(size)) return;
    // The header is stored high byte first, unlike the table, and its count is doubled: 0x0010
    // gives 32.
    const int32_t length = 2 * (rom[base + start] << 8 | rom[base + start + 1]);
    cabal_last_start[channel & 1] = static_cast<int32_t>(base + start + 2);
    cabal_last_length[channel & 1] = length;
    ADPCM_play_range(channel, static_cast<int32_t>(base + start + 2), length);
}

void cabal_sound_init() { cabal_latch_a = cabal_latch_b = 0xFF; }

uint32_t cabal_background_r(uint32_t offset) { return get_word(videoram, videoram_bytes(), offset); }

void cabal_background_w(uint32_t offset, uint32_t data) {
    offset &= ~1u;
    const uint32_t size = videoram_bytes();
    if (offset + 2 > size) return;
    uint16_t old;
    std::memcpy(&old, videoram + offset, 2);
    // The upper half of data masks the bits to keep. With old 0x1234 and data 0xFF000056 the
    // result is 0x1256.
    const uint16_t now = static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF));
    if (now == old) return;
    std::memcpy(videoram + offset, &now, 2);
    if (video_dirty_cells) video_dirty_cells[offset / 2] = 1;
}

void cabal_video_update(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    // The temporary bitmap holds pixels drawn with the earlier palette, so a remap must redraw all
    // its cells.
    if (palette_apply_changes()) generic_mark_all_dirty();
    const GraphicsSet* tiles = Machine->gfx[1];
    const uint32_t size = videoram_bytes();
    if (video_temp_bitmap && video_dirty_cells && tiles && tiles->total_elements > 0) {
        for (uint32_t n = 0; n < 256 && 2 * n + 2 <= size; n++) {
            if (!video_dirty_cells[n]) continue;
            video_dirty_cells[n] = 0;
            const uint16_t w = get_word(videoram, size, 2 * n);
            drawgfx(video_temp_bitmap, tiles, (w & 0xFFFu) % uint32_t(tiles->total_elements), w >> 12, 0, 0,
                    16 * int(n % 16), 16 * int(n / 16), nullptr, TRANSPARENCY_OPAQUE, 0);
        }
        bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    const GraphicsSet* sprites = Machine->gfx[2];
    const uint32_t sprite_bytes = spriteram && spriteram_size > 0 ? static_cast<uint32_t>(spriteram_size) : 0;
    if (sprites && sprites->total_elements > 0) {
        // Runs from the last entry down, so lower-numbered sprites end up on top.
        for (int e = 127; e >= 0; e--) {
            const uint32_t at = 8u * static_cast<uint32_t>(e);
            if (at + 6 > sprite_bytes || at + 6 > SPRITE_BYTES) continue;
            const uint16_t w0 = get_word(spriteram, sprite_bytes, at), w1 = get_word(spriteram, sprite_bytes, at + 2),
                           w2 = get_word(spriteram, sprite_bytes, at + 4);
            if (!(w0 & 0x100)) continue;
            int x = w2 & 0x1FF;
            // Turns a 9-bit x above 256 negative for sprites entering at the left: 504 becomes -8.
            if (x > 256) x -= 512;
            drawgfx(bitmap, sprites, (w1 & 0xFFFu) % uint32_t(sprites->total_elements), (w2 >> 11) & 0x0F,
                    (w2 >> 10) & 1, 0, x, w0 & 0xFF, &visible, TRANSPARENCY_ONE_PEN, 15);
        }
    }
    const GraphicsSet* text = Machine->gfx[0];
    if (text && text->total_elements > 0) {
        for (int n = 0; n < 1024; n++) {
            const uint16_t w = get_word(cabal_text_ram, TEXT_BYTES, 2u * n);
            // Code 13 is skipped, whatever its colour, leaving the layers below visible.
            if ((w & 0x3FF) == 13) continue;
            drawgfx(bitmap, text, (w & 0x3FFu) % uint32_t(text->total_elements), w >> 10, 0, 0, 8 * (n % 32),
                    8 * (n / 32), &visible, TRANSPARENCY_ONE_PEN, 3);
        }
    }
}

void cabal_reset_state() {
    cabal_coin_latch = 0;
    cabal_latch_a = cabal_latch_b = 0xFF;
    cabal_last_start[0] = cabal_last_start[1] = -1;
    cabal_last_length[0] = cabal_last_length[1] = -1;
}
