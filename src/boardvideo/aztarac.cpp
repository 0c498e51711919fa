// Aztarac: sound link, palette and the vector list build.
#include "boardvideo/aztarac.h"

#include <cstring>

#include "core/cpuint.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/vector.h"

// A go write turns three parallel word arrays in vector RAM into the engine's current list, which
// the refresh then draws. The video start must come first, since it sets the screen centre that
// every point is measured from. Separately, the two CPUs pass sound commands through one latch and
// a status byte, whose bits the handlers on both sides set and clear.
uint8_t* aztarac_vectorram = nullptr;
int32_t aztarac_vectorram_size = 0;
uint8_t aztarac_sound_status = 0;
uint8_t aztarac_sound_latch = 0;

namespace {

constexpr int ENTRIES = 2048;
int32_t centre_x = 0, centre_y = 0;

// Each array fills 0x1000 bytes, so array 2, index 5 is at byte 0x200A. A word outside the RAM
// reads as 0.
uint16_t array_word(int array, int index) {
    const uint32_t at = 0x1000u * uint32_t(array) + 2u * uint32_t(index);
    if (!aztarac_vectorram || aztarac_vectorram_size <= 0 || index < 0 || index >= ENTRIES ||
        at + 2 > uint32_t(aztarac_vectorram_size))
        return 0;
    uint16_t w;
    std::memcpy(&w, aztarac_vectorram + at, 2);
    return w;
}
// Ten-bit two's complement: 0x3FF is -1 and 0x200 is -512.
int signed10(uint16_t w) {
    const int v = w & 0x3FF;
    return (v & 0x200) ? v - 0x400 : v;
}

}  // namespace

void aztarac_game_init() {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    if (!rom || memory_region_size(MEMREGION_CPU1) < 0x74) return;
    // The level-4 autovector to 0x000C02 (host-order words).
    const uint16_t words[2] = {0x0000, 0x0C02};
    std::memcpy(rom + 0x70, words, 4);
}

int32_t aztarac_interrupt() { return interrupt_gen_level4(); }

uint32_t aztarac_joystick_r(uint32_t) {
    // Each axis is centred on 15 and packed as a signed byte: ports reading 12 and 20 give -3 and
    // 5, so 0xFD05.
    return ((read_input_port(0) - 15) << 8 | ((read_input_port(1) - 15) & 0xFF)) & 0xFFFF;
}

void aztarac_sound_w(uint32_t, uint32_t data) {
    aztarac_sound_latch = static_cast<uint8_t>(data);
    // Bits 0 and 5 flip together, and reading the command clears both.
    aztarac_sound_status ^= 0x21;
    // The sound CPU takes the vector latched for it (0xFF unless changed).
    if (aztarac_sound_status & 0x20) raise_cpu_interrupt(1, interrupt_vector[1]);
}

// With sound off the answer is a constant 1, so it does not depend on the sound CPU reading its
// commands.
uint32_t aztarac_sound_r(uint32_t) { return Machine->sample_rate ? (aztarac_sound_status & 1) : 1; }

uint32_t aztarac_snd_command_r(uint32_t) {
    aztarac_sound_status &= ~0x21;
    return aztarac_sound_latch;
}

uint32_t aztarac_snd_status_r(uint32_t) { return aztarac_sound_status & ~1; }
void aztarac_snd_status_w(uint32_t, uint32_t) { aztarac_sound_status &= ~0x10; }

int32_t aztarac_snd_timed_irq() {
    const bool was_clear = !(aztarac_sound_status & 0x10);
    // The interrupt fires on calls that find bit 4 clear: every second call, unless a status write
    // clears the bit in between.
    aztarac_sound_status ^= 0x10;
    return was_clear ? interrupt_gen_irq() : interrupt_gen_none();
}

void aztarac_ubr_w(uint32_t, uint32_t data) {
    if (!(data & 1)) return;
    vector_start_new_list();
    const bool translucent = vector_get_translucency() != 0;
    auto add = [&](int x, int y, int colour, int intensity) {
        if (translucent) intensity = static_cast<int>(intensity * 0.8);
        vector_list_append_point(centre_x + x * 65536, centre_y - y * 65536, colour, intensity);
    };
    for (int i = 0; i < ENTRIES; i++) {
        const uint16_t command = array_word(0, i);
        // Bit 14 ends the object list; bit 13 skips one object.
        if (command & 0x4000) break;
        if (command & 0x2000) continue;
        const int x0 = signed10(array_word(1, i)), y0 = signed10(array_word(2, i));
        add(x0, y0, 0, 0);
        const int p = (command >> 1) & 0x7FF;
        const uint16_t header = array_word(0, p);
        // The shape's header holds its last point number, so -1 draws nothing. Points follow the
        // header, hence j starts at 1.
        const int count = signed10(array_word(2, p)) + 1;
        for (int j = 1; j <= count && p + j < ENTRIES; j++) {
            const uint16_t w = array_word(0, p + j);
            const int x = x0 + signed10(array_word(1, p + j)), y = y0 + signed10(array_word(2, p + j));
            // A non-zero header gives the whole shape one colour and intensity, and a point's high
            // byte only decides whether it is drawn or a blank move. With a zero header each point
            // carries its own.
            if (header) {
                if (w > 255) add(x, y, header & 0x3F, header >> 8);
                else add(x, y, 0, 0);
            } else {
                add(x, y, w & 0x3F, w >> 8);
            }
        }
    }
}


void aztarac_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    for (int k = 0; k < 256; k++) {
        // The top two bits dim the colour: level 3 gives 3 * 4 * 255 / 12 = 255 at n = 4 and 63 at
        // n = 1.
        const int n = 4 - (k >> 6);
        if (palette) {
            palette[3 * k] = static_cast<uint8_t>(((k >> 4) & 3) * n * 255 / 12);
            palette[3 * k + 1] = static_cast<uint8_t>(((k >> 2) & 3) * n * 255 / 12);
            palette[3 * k + 2] = static_cast<uint8_t>((k & 3) * n * 255 / 12);
        }
        if (colortable) colortable[k] = static_cast<uint16_t>(k);
    }
}

int32_t aztarac_vh_start() {
    const ClipRect& v = Machine->drv->visible_area;
    centre_x = ((v.min_x + v.max_x) / 2) << 16;
    centre_y = ((v.min_y + v.max_y) / 2) << 16;
    vector_set_fraction_bits(16);
    return vector_engine_start();
}

void aztarac_vh_stop() { vector_engine_stop(); }

void aztarac_video_update(Bitmap* bitmap, int32_t) { vector_render_list(bitmap); }

void aztarac_reset_state() {
    aztarac_sound_status = 0;
    aztarac_sound_latch = 0;
}
