// Sprint 1 and Sprint 2 video. The playfield is drawn cell by cell into the
// generic temporary bitmap as cells change, copied to the screen, and the
// four cars are drawn over it, car 0 last. Then the board's collision
// detector is modelled: for each player's car, the playfield, cars 2 and 3
// and the other player's car under the car's 16 x 8 box are drawn into small
// work bitmaps and compared with the car's own pixels.
#include "boardvideo/sprint2.h"

#include <initializer_list>

#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"

int32_t sprint2_crash_bits0 = 0;
int32_t sprint2_crash_bits1 = 0;
int32_t sprint2_shift_pos1 = 1;
int32_t sprint2_shift_pos2 = 1;
uint8_t* sprint2_car_x_ram = nullptr;
uint8_t* sprint2_car_y_ram = nullptr;

namespace {

Bitmap* sprint2_track_patch = nullptr;
Bitmap* sprint2_cars23_patch = nullptr;
Bitmap* sprint2_car0_patch = nullptr;
Bitmap* sprint2_car1_patch = nullptr;

constexpr uint8_t PALETTE[4][3] = {{0x00, 0x00, 0x00}, {0x55, 0x55, 0x55}, {0x80, 0x80, 0x80}, {0xFF, 0xFF, 0xFF}};
constexpr uint16_t COLOUR_TABLE[12] = {1, 0, 1, 3, 1, 3, 1, 0, 1, 2, 1, 2};

void free_patches() {
    for (Bitmap** b : {&sprint2_track_patch, &sprint2_cars23_patch, &sprint2_car1_patch, &sprint2_car0_patch}) {
        if (*b) host_bitmap_free(*b);
        *b = nullptr;
    }
}

int32_t car_x(int car) { return 240 - sprint2_car_x_ram[car]; }
int32_t car_y(int car) { return 248 - sprint2_car_y_ram[2 * car]; }
uint32_t car_code(int car) { return sprint2_car_y_ram[2 * car + 1] >> 3; }

void draw_car(Bitmap* dest, int car, int x, int y, int transparency, const ClipRect* clip) {
    drawgfx(dest, Machine->gfx[1], car_code(car), uint32_t(car), 0, 0, x, y, clip, transparency, 1);
}

// Sets `bits` from the car's pixels: `own` is the car's body pen, `other`
// the other player's car pen that collides.
void test_contacts(int car, Bitmap* own_patch, Bitmap* other_patch, uint32_t own, uint32_t other, int32_t& bits) {
    const ClipRect patch_clip{0, 15, 0, 7};
    const int x = car_x(car), y = car_y(car);
    for (Bitmap* b : {sprint2_track_patch, sprint2_cars23_patch, sprint2_car0_patch, sprint2_car1_patch})
        bitmap_paint_rect(b, Machine->pens[1], &patch_clip);
    // The playfield under the box: two rows of three cells. Cells outside
    // the video RAM are left as background.
    for (int r : {y / 8, (y + 8) / 8}) {
        for (int k = 0; k < 3; k++) {
            const int n = r * 32 + ((x + 8 * k) / 8) % 32;
            if (n < 0 || n >= videoram_size) continue;
            const uint8_t cell = videoram[n];
            drawgfx(sprint2_track_patch, Machine->gfx[0], cell & 0x3F, cell >> 7, 0, 0, (n % 32) * 8 - x,
                    (n / 32) * 8 - y, &patch_clip, TRANSPARENCY_OPAQUE, 0);
        }
    }
    draw_car(sprint2_cars23_patch, 2, car_x(2) - x, car_y(2) - y, TRANSPARENCY_OPAQUE, &patch_clip);
    draw_car(sprint2_cars23_patch, 3, car_x(3) - x, car_y(3) - y, TRANSPARENCY_ONE_COLOR, &patch_clip);
    const int other_car = 1 - car;
    draw_car(other_patch, other_car, car_x(other_car) - x, car_y(other_car) - y, TRANSPARENCY_OPAQUE, &patch_clip);
    draw_car(own_patch, car, 0, 0, TRANSPARENCY_OPAQUE, &patch_clip);
    const uint32_t black = Machine->pens[0], white = Machine->pens[3], grey = Machine->pens[2];
    for (int py = 0; py < 8; py++) {
        for (int px = 0; px < 16; px++) {
            if (pixel_read_current(own_patch, px, py) != Machine->pens[own]) continue;
            if (pixel_read_current(other_patch, px, py) == Machine->pens[other]) bits |= 0x40;
            if (pixel_read_current(sprint2_cars23_patch, px, py) == grey) bits |= 0x40;
            const uint32_t track = pixel_read_current(sprint2_track_patch, px, py);
            if (track == black) bits |= 0x40;
            if (track == white) bits |= 0x80;
        }
    }
}

void paint_scene(Bitmap* bitmap) {
    const ClipRect& visible = Machine->drv->visible_area;
    for (int n = videoram_size - 1; n >= 0; n--) {
        if (!video_dirty_cells[n]) continue;
        video_dirty_cells[n] = 0;
        drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[n] & 0x3F, videoram[n] >> 7, 0, 0, (n % 32) * 8,
                (n / 32) * 8, &visible, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    for (int car = 3; car >= 0; car--) draw_car(bitmap, car, car_x(car), car_y(car), TRANSPARENCY_ONE_COLOR, &visible);
    test_contacts(0, sprint2_car0_patch, sprint2_car1_patch, 3, 0, sprint2_crash_bits0);
    test_contacts(1, sprint2_car1_patch, sprint2_car0_patch, 0, 3, sprint2_crash_bits1);
}

// "GEAR", a blank and the gear's digit on line 240.
void paint_gear_text(Bitmap* bitmap, int32_t gear, int column, uint32_t colour) {
    const uint32_t codes[6] = {7, 5, 1, 18, 0, uint32_t(48 + gear)};
    for (int k = 0; k < 6; k++)
        drawgfx(bitmap, Machine->gfx[0], codes[k], colour, 0, 0, column * 8 + 8 * k, 240,
                &Machine->drv->visible_area, TRANSPARENCY_OPAQUE, 0);
}

bool ready() {
    return videoram && video_dirty_cells && video_temp_bitmap && sprint2_car_x_ram && sprint2_car_y_ram &&
           sprint2_track_patch && Machine->gfx[0] && Machine->gfx[1];
}

}  // namespace

void sprint2_build_palette(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    for (const auto& c : PALETTE)
        for (uint8_t v : c) *palette++ = v;
    for (uint16_t v : COLOUR_TABLE) *colortable++ = v;
}

int32_t sprint2_video_open() {
    if (generic_vh_start()) return 1;
    free_patches();
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : 8;
    for (Bitmap** b : {&sprint2_track_patch, &sprint2_cars23_patch, &sprint2_car1_patch, &sprint2_car0_patch}) {
        *b = host_bitmap_alloc(16, 8, depth);
        if (!*b) {
            free_patches();
            generic_vh_shutdown();
            return 1;
        }
    }
    return 0;
}

void sprint2_video_close() {
    free_patches();
    generic_vh_shutdown();
}

void sprint1_video_refresh(Bitmap* bitmap, int32_t) {
    if (!ready()) return;
    paint_scene(bitmap);
    paint_gear_text(bitmap, sprint2_shift_pos1, 12, 1);
}

void sprint2_video_refresh(Bitmap* bitmap, int32_t) {
    if (!ready()) return;
    paint_scene(bitmap);
    paint_gear_text(bitmap, sprint2_shift_pos1, 25, 1);
    paint_gear_text(bitmap, sprint2_shift_pos2, 1, 0);
}

void sprint2_video_reset_for_tests() {
    sprint2_crash_bits0 = sprint2_crash_bits1 = 0;
    sprint2_shift_pos1 = sprint2_shift_pos2 = 1;
}
