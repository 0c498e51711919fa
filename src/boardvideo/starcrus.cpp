// Star Cruiser video, collisions and sound triggers. Every frame the four
// objects are drawn over a cleared screen; then each pair that can collide
// is drawn opaque into two 16 x 16 bitmaps, one object at the origin and
// the other at its offset from it, and a pixel lit in both is a collision.
// The sound triggers keep their own playing flags, so they behave the same
// whether or not the samples are loaded.
#include "boardvideo/starcrus.h"

#include "core/host.h"
#include "core/machine.h"
#include "core/driver.h"
#include "core/romload.h"
#include "core/samples.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"

// Turns port writes into four object positions and shapes, then draws them and works out which
// overlap. The write handlers store fields here and start or stop samples at once;
// starcrus_video_update later reads the same fields, so a frame shows whatever was written last.
// It also rebuilds the collision register from zero, which starcrus_coll_det_r hands back
// inverted. Collision tests need the bitmaps made by starcrus_vh_start; without them the objects
// are still drawn but no collision is reported.
StarcrusState starcrus;

namespace {

// Ship 1, ship 2, projectile 1, projectile 2.
Bitmap* object_bitmap[4] = {};

// Clears each pointer after freeing, which is how starcrus_video_update knows to skip the
// collision tests after a stop or a failed start.
void free_bitmaps() {
    for (Bitmap*& b : object_bitmap) {
        host_bitmap_free(b);
        b = nullptr;
    }
}

struct Object {
    int set;
    uint32_t code;
    int flipx, flipy;
    int x, y;
};

// Bit 2 of the parameter picks one of the ship's two graphics sets, inverted bits 0-1 the shape,
// bits 3 and 4 the flips. For ship 1, 0x0D gives set 9, code 2, flipped in x only.
Object ship(int n) {
    const uint8_t parm = n == 0 ? starcrus.ship_parm_1 : starcrus.ship_parm_2;
    return {(n == 0 ? 8 : 10) + ((parm >> 2) & 1), static_cast<uint32_t>(~parm & 3), (parm >> 3) & 1, (parm >> 4) & 1,
            n == 0 ? starcrus.s1_x : starcrus.s2_x, n == 0 ? starcrus.s1_y : starcrus.s2_y};
}

// Like ship, but with four sets for each projectile and no flips. For projectile 1, 0x0E gives set
// 3, code 1.
Object projectile(int n) {
    const uint8_t parm = n == 0 ? starcrus.proj_parm_1 : starcrus.proj_parm_2;
    return {(n == 0 ? 0 : 4) + ((parm >> 2) & 3), static_cast<uint32_t>(~parm & 3), 0, 0,
            n == 0 ? starcrus.p1_x : starcrus.p2_x, n == 0 ? starcrus.p1_y : starcrus.p2_y};
}

// Bit 3 decides only whether the projectile takes part in collisions; the screen drawing does not
// ask. The same bit is also the upper half of the set number.
bool projectile_visible(int n) { return ((n == 0 ? starcrus.proj_parm_1 : starcrus.proj_parm_2) & 0x08) != 0; }

const ClipRect object_clip = {0, 15, 0, 15};

// Object o drawn opaque into private bitmap b at (dx, dy).
void draw_private(int b, const Object& o, int dx, int dy) {
    bitmap_paint_rect(object_bitmap[b], Machine->pens[0], &object_clip);
    if (Machine->gfx[o.set])
        drawgfx(object_bitmap[b], Machine->gfx[o.set], o.code, 0, o.flipx, o.flipy, dx, dy, &object_clip,
                TRANSPARENCY_OPAQUE, 0);
}

void clear_private(int b) { bitmap_paint_rect(object_bitmap[b], Machine->pens[0], &object_clip); }

// Drawing with colour 0 leaves just pens 0 and 1 in the bitmap, so comparing with pen 1 is enough.
bool lit(int b, int x, int y) { return pixel_read_current(object_bitmap[b], x, y) == Machine->pens[1]; }

// A position lit in bitmap a and in b (or c, when c >= 0).
bool overlap(int a, int b, int c = -1) {
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            if (lit(a, x, y) && (lit(b, x, y) || (c >= 0 && lit(c, x, y)))) return true;
    return false;
}

// Both ships share one looped sample on channel 0. It starts with the first engine and stops only
// when both are off; the flag keeps repeated port writes from restarting the loop.
void engine_sound() {
    if (!starcrus.engine1 && !starcrus.engine2) {
        if (starcrus.engine_playing) {
            sample_stop(0);
            starcrus.engine_playing = false;
        }
    } else if (!starcrus.engine_playing) {
        starcrus.engine_playing = true;
        sample_start(0, 0, 1);
    }
}

// Sample 1 loops on channel 1 while either explosion bit is active. When the last one ends, sample
// 2 plays once on the same channel and so takes the loop's place.
void explosion_sound() {
    if (!starcrus.explode1 && !starcrus.explode2) {
        if (starcrus.explode_playing) {
            starcrus.explode_playing = false;
            sample_start(1, 2, 0);
        }
    } else if (!starcrus.explode_playing) {
        starcrus.explode_playing = true;
        sample_start(1, 1, 1);
    }
}

// Plays once per off-to-on change. Switching off just re-arms the trigger; a sample already
// running is left to finish.
void launch_sound(bool on, bool& playing, int channel) {
    if (!on) {
        playing = false;
    } else if (!playing) {
        playing = true;
        sample_start(channel, 3, 0);
    }
}

}  // namespace

void starcrus_reset_for_test() { starcrus = StarcrusState{}; }

// Two colours: entry 0 black, entry 1 white.
void starcrus_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    palette[0] = palette[1] = palette[2] = 0;
    palette[3] = palette[4] = palette[5] = 255;
    if (colortable) colortable[0] = 0, colortable[1] = 1;
}

// Returns 1 if any of the four bitmaps cannot be had, after releasing those already made.
int32_t starcrus_vh_start() {
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    for (Bitmap*& b : object_bitmap) {
        b = host_bitmap_alloc(16, 16, depth);
        if (!b) {
            free_bitmaps();
            return 1;
        }
    }
    return 0;
}

void starcrus_vh_stop() { free_bitmaps(); }

// The ports carry positions inverted: writing 0x30 stores 0xCF, or 207.
#define POSITION_WRITER(name, field) \
    void name(uint32_t, uint32_t data) { starcrus.field = static_cast<uint8_t>(data ^ 0xFF); }
POSITION_WRITER(starcrus_s1_x_w, s1_x)
POSITION_WRITER(starcrus_s1_y_w, s1_y)
POSITION_WRITER(starcrus_s2_x_w, s2_x)
POSITION_WRITER(starcrus_s2_y_w, s2_y)
POSITION_WRITER(starcrus_p1_x_w, p1_x)
POSITION_WRITER(starcrus_p1_y_w, p1_y)
POSITION_WRITER(starcrus_p2_x_w, p2_x)
POSITION_WRITER(starcrus_p2_y_w, p2_y)
#undef POSITION_WRITER

void starcrus_ship_parm_1_w(uint32_t, uint32_t data) {
    starcrus.ship_parm_1 = data & 0x1F;
    // The engine bit is active low, and has to be stored before engine_sound, which looks at both
    // ships.
    starcrus.engine1 = !(data & 0x20);
    engine_sound();
}

void starcrus_ship_parm_2_w(uint32_t, uint32_t data) {
    starcrus.ship_parm_2 = data & 0x1F;
    // Bits 7 and 6 are active low too, driving LED 2 and coin meter 0.
    host_led_set(2, (data & 0x80) ? 0 : 1);
    coin_meter_w(0, (data & 0x40) ? 0 : 1);
    starcrus.engine2 = !(data & 0x20);
    engine_sound();
}

void starcrus_proj_parm_1_w(uint32_t, uint32_t data) {
    // The low nibble is shape and visibility; bits 5 and 4 are active-low launch and explosion.
    // Writing 0x1C stores 0x0C, turns launch on and explosion off.
    starcrus.proj_parm_1 = data & 0x0F;
    starcrus.launch1 = !(data & 0x20);
    starcrus.explode1 = !(data & 0x10);
    explosion_sound();
    launch_sound(starcrus.launch1, starcrus.launch1_playing, 2);
}

void starcrus_proj_parm_2_w(uint32_t, uint32_t data) {
    starcrus.proj_parm_2 = data & 0x0F;
    starcrus.launch2 = !(data & 0x20);
    starcrus.explode2 = !(data & 0x10);
    explosion_sound();
    launch_sound(starcrus.launch2, starcrus.launch2_playing, 3);
}

// Active low for the CPU: no collision reads 0xFF, ship against ship alone 0xF7.
uint32_t starcrus_coll_det_r(uint32_t) { return starcrus.collision_reg ^ 0xFFu; }

void starcrus_video_update(Bitmap* bitmap, int32_t) {
    if (!Machine->pens) return;
    const ClipRect& visible = Machine->drv->visible_area;
    bitmap_paint_rect(bitmap, Machine->pens[0], &visible);
    const Object objects[4] = {ship(0), ship(1), projectile(0), projectile(1)};
    for (const Object& o : objects)
        if (Machine->gfx[o.set])
            drawgfx(bitmap, Machine->gfx[o.set], o.code, 0, o.flipx, o.flipy, o.x, o.y, &visible,
                    TRANSPARENCY_ONE_PEN, 0);

    // Cleared before the early returns below, so a frame that skips tests does not keep old hits.
    starcrus.collision_reg = 0;
    for (Bitmap* b : object_bitmap)
        if (!b) return;
    // Ship against ship.
    draw_private(0, objects[0], 0, 0);
    // Ships at (100, 50) and (108, 45) give offset (8, -5). A distance of 16 or more either way
    // falls outside the clip, so nothing is lit.
    draw_private(1, objects[1], objects[1].x - objects[0].x, objects[1].y - objects[0].y);
    if (overlap(0, 1)) starcrus.collision_reg |= 0x08;
    const bool v1 = projectile_visible(0), v2 = projectile_visible(1);
    if (!v1 && !v2) return;
    // Projectile against projectile.
    const Object& base = v1 ? objects[2] : objects[3];
    if (v1) draw_private(2, objects[2], 0, 0); else clear_private(2);
    if (v2) draw_private(3, objects[3], objects[3].x - base.x, objects[3].y - base.y); else clear_private(3);
    if (v1 && v2 && overlap(2, 3)) starcrus.collision_reg |= 0x04;
    // Each ship against the projectiles.
    for (int n = 0; n < 2; n++) {
        const Object& s = objects[n];
        // Ship 2 was last drawn at its offset from ship 1, so each ship goes back to the origin
        // and the projectiles are placed again relative to it.
        draw_private(n, s, 0, 0);
        if (v1) draw_private(2, objects[2], objects[2].x - s.x, objects[2].y - s.y); else clear_private(2);
        if (v2) draw_private(3, objects[3], objects[3].x - s.x, objects[3].y - s.y); else clear_private(3);
        // Either projectile sets the same bit, so the register tells which ship was hit but not by
        // which one.
        if (overlap(n, 2, 3)) starcrus.collision_reg |= n == 0 ? 0x02 : 0x01;
    }
}
