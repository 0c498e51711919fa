// Sega G80 vector video.
//
// Vector RAM holds a table of 10-byte symbol records: flags (bit 0 draw,
// bit 7 last), an 11-bit x and y position, the offset of the symbol's
// stroke list, a rotation (1,024 steps a turn) and a scale. A stroke is 4
// bytes: flags (bit 0 beam on, bits 1-6 colour, bit 7 last), a length and an
// angle. Positions are kept with 15 fraction bits; each stroke moves the
// beam by sine and cosine (x 32768) times scale times length over 128. The
// walk stays inside the 4 KB of vector RAM: a symbol record or a stroke that
// does not fit whole ends it, so a table without its last bits cannot run
// past the RAM.
#include "boardvideo/sega.h"

#include <cmath>
#include <memory>

#include "boardlogic/sega.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/vector.h"

namespace {

std::unique_ptr<int32_t[]> sine_table, cosine_table;
int32_t min_x = 0, max_x = 0, min_y = 0, max_y = 0;

int32_t rounded(double v) { return static_cast<int32_t>(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5)); }

}  // namespace

void sega_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    auto set = [&](int n, int r, int g, int b) {
        palette[3 * n] = static_cast<uint8_t>(r);
        palette[3 * n + 1] = static_cast<uint8_t>(g);
        palette[3 * n + 2] = static_cast<uint8_t>(b);
        colortable[n] = static_cast<uint16_t>(n);
    };
    for (int i = 0; i < 128; i += 2) set(i, ((i >> 5) & 3) * 85, ((i >> 3) & 3) * 85, ((i >> 1) & 3) * 85);
    int a = 1;
    for (int j = 0; j <= 6; j++)
        for (int k = 0; k <= 6; k++)
            for (int l = 0; l <= 6; l++) {
                if (!((j | k | l) & 1)) continue;
                if ((k == 5 || k == 6) && (l == 1 || l == 2 || j == 1 || j == 2)) continue;
                if ((k == 3 || k == 4) && (l == 1 || j == 1)) continue;
                if ((l == 6 || j == 6) && (k == 1 || k == 2)) continue;
                if ((j == 5 && l == 1) || (l == 5 && j == 1)) continue;
                if (a > 255) continue;
                set(a, j * 255 / 6, k * 255 / 6, l * 255 / 6);
                a += a < 128 ? 2 : 1;
            }
    const int greys[4] = {107, 149, 191, 233};
    for (int i = 0; i < 4; i++) {
        palette[3 * (252 + i)] = palette[3 * (252 + i) + 1] = palette[3 * (252 + i) + 2] = static_cast<uint8_t>(greys[i]);
    }
}

int32_t sega_video_start() {
    if (sega_vectorram_size == 0) return 1;
    const ClipRect v = Machine->drv->visible_area;
    min_x = v.min_x, max_x = v.max_x, min_y = v.min_y, max_y = v.max_y;
    vector_set_fraction_bits(15);
    sine_table.reset(new (std::nothrow) int32_t[1024]);
    cosine_table.reset(new (std::nothrow) int32_t[1024]);
    if (!sine_table || !cosine_table) {
        sine_table.reset();
        cosine_table.reset();
        return 1;
    }
    for (int i = 0; i < 1024; i++) {
        const double angle = i * 2.0 * M_PI / 1024.0;
        sine_table[i] = rounded(std::sin(angle) * 32768.0);
        cosine_table[i] = rounded(std::cos(angle) * 32768.0);
    }
    return vector_engine_start();
}

void sega_video_stop() {
    sine_table.reset();
    cosine_table.reset();
    vector_engine_stop();
}

int32_t sega_sine(int i) { return sine_table ? sine_table[i & 0x3FF] : 0; }
int32_t sega_cosine(int i) { return cosine_table ? cosine_table[i & 0x3FF] : 0; }

void sega_build_vector_list() {
    vector_start_new_list();
    const uint8_t* ram = sega_vectorram;
    const int32_t size = sega_vectorram_size;
    if (!ram || !sine_table) return;
    const int on = core_options.vector_translucency ? 160 : 255;
    auto word = [ram](int32_t at) { return ram[at] | ram[at + 1] << 8; };
    for (int32_t sym = 0; sym + 10 <= size; sym += 10) {
        const uint8_t flags = ram[sym];
        if (flags & 0x01) {
            const int32_t xpos = word(sym + 1) & 0x7FF, ypos = word(sym + 3) & 0x7FF;
            int32_t strokes = word(sym + 5) & 0xFFF;
            const int32_t rotation = word(sym + 7);
            const int32_t scale = ram[sym + 9];
            int32_t x = (xpos - min_x) * 32768, y = (max_y - ypos) * 32768;
            vector_list_append_point(x, y, 0, 0);
            while (strokes + 4 <= size) {
                const uint8_t sf = ram[strokes];
                const int32_t length = ram[strokes + 1];
                const int k = (word(strokes + 2) + rotation) & 0x3FF;
                // A list of full-scale strokes through the whole RAM adds
                // more than an int holds: the beam wraps.
                x = vector_wrap_add(x, (sine_table[k] * scale * length) >> 7);
                y = vector_wrap_add(y, -((cosine_table[k] * scale * length) >> 7));
                const int colour = sf & 0x7E;
                vector_list_append_point(x, y, colour, (sf & 0x01) && colour ? on : 0);
                if (sf & 0x80) break;
                strokes += 4;
            }
        }
        if (flags & 0x80) break;
    }
}

void sega_draw_screen(Bitmap* bitmap, int32_t) {
    sega_build_vector_list();
    vector_render_list(bitmap);
}
