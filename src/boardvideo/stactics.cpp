// Space Tactics board: controls, the beam, the playfield offset, four
// RAM-defined character planes combined and shifted, the status row and
// the sight.
#include "boardvideo/stactics.h"

#include <array>
#include <cstring>
#include <new>

#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/random.h"
#include "core/romload.h"
#include "core/cpuint.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

// Keeps four character planes in off-screen bitmaps, redraws only cells whose code or character
// shape changed, and layers the planes into one playfield. Write handlers set dirty flags and
// character states, which stactics_video_update consumes once a frame. The same update moves the
// beam, so shot timing follows the frame rate, and the port reads report the resulting flags to
// the CPU. stactics_vh_start must succeed before the first update, because the draw loop uses the
// flag arrays and bitmaps unchecked.
uint8_t* stactics_videoram_b = nullptr;
uint8_t* stactics_videoram_d = nullptr;
uint8_t* stactics_videoram_e = nullptr;
uint8_t* stactics_videoram_f = nullptr;
uint8_t* stactics_chardata_b = nullptr;
uint8_t* stactics_chardata_d = nullptr;
uint8_t* stactics_chardata_e = nullptr;
uint8_t* stactics_chardata_f = nullptr;
uint8_t* stactics_scroll_ram = nullptr;
uint8_t* stactics_move_enable = nullptr;
uint8_t* stactics_display_buffer = nullptr;

namespace {

// These values index every per-plane array below, and also the tables in video_of and chars_of.
enum Plane { B = 0, D = 1, E = 2, F = 3 };
constexpr int PLANE_SET[4] = {0, 3, 2, 1};  // decode sets of planes B, D, E, F
// The status row can ask for any code up to 31, so the empty glyphs at the end must stay.
constexpr uint8_t FONT[32][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0x80, 0x80, 0x80, 0xF0, 0x80, 0x80, 0xF0, 0}, {0xF0, 0x80, 0x80, 0xF0, 0, 0, 0xF0, 0},
    {0x90, 0x90, 0x90, 0xF0, 0, 0, 0, 0},          {0, 0, 0, 0xF0, 0x10, 0x10, 0xF0, 0},
    {0, 0, 0, 0xF0, 0x80, 0x80, 0xF0, 0},          {0xF0, 0x90, 0x90, 0xF0, 0x10, 0x10, 0xF0, 0},
    {0xF0, 0x90, 0x90, 0xF0, 0x90, 0x90, 0xF0, 0}, {0xF0, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0},
    {0xF0, 0x80, 0x80, 0xF0, 0x90, 0x90, 0xF0, 0}, {0xF0, 0x80, 0x80, 0xF0, 0x10, 0x10, 0xF0, 0},
    {0x90, 0x90, 0x90, 0xF0, 0x10, 0x10, 0x10, 0}, {0xF0, 0x10, 0x10, 0xF0, 0x10, 0x10, 0xF0, 0},
    {0xF0, 0x10, 0x10, 0xF0, 0x80, 0x80, 0xF0, 0}, {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0},
    {0xF0, 0x90, 0x90, 0x90, 0x90, 0x90, 0xF0, 0}, {0, 0, 0, 0, 0, 0, 0, 0},
    {0x80, 0, 0, 0, 0, 0, 0, 0},                   {0x60, 0x90, 0x80, 0x60, 0x10, 0x90, 0x60, 0},
    {0x80, 0, 0x80, 0, 0, 0, 0, 0},                {0x80, 0, 0x80, 0, 0x80, 0, 0, 0},
    {0x60, 0x90, 0x80, 0x80, 0x80, 0x90, 0x60, 0}, {0xE0, 0x90, 0x90, 0xE0, 0x90, 0x90, 0xE0, 0},
    {0xE0, 0x90, 0x90, 0xE0, 0xC0, 0xA0, 0x90, 0}, {0x80, 0, 0x80, 0, 0x80, 0, 0x80, 0},
    {0, 0x60, 0x60, 0, 0x60, 0x60, 0, 0},          {0x40, 0xE0, 0x40, 0, 0, 0, 0, 0},
    {}, {}, {}, {}, {},
};

// One flag for each of a plane's 1024 cells; set means the cell must be redrawn in its plane
// bitmap.
uint8_t* dirty[4] = {};
// One state per character: 0 is up to date, 1 is changed but not decoded, 2 is decoded during the
// current frame. State 2 makes the remaining cells with that character redraw too.
uint8_t* char_state[4] = {};
Bitmap* temp_bitmap = nullptr;
Bitmap* plane_bitmap[4] = {};
Bitmap* composite = nullptr;
int palette_select = 0;
int y_scroll_d = 0, y_scroll_e = 0, y_scroll_f = 0;
int horiz_pos = 0, vert_pos = 0;
// shot_standby is 1 while no shot is moving. shot_arrive is set when the beam passes a threshold
// and stays set until the CPU clears it.
int shot_standby = 1, shot_arrive = 0, beam_speed = 0, beam_position = 0, beam_old_position = 0;
int frame_count = 0;
// Eight segment codes for each of the 256 beam positions.
std::array<uint8_t, 256 * 8> beam_data{};
int decodes = 0;
int cells_drawn[4] = {};

uint8_t* const* video_of(int p) {
    // The table holds the addresses of the global pointers, not their values, so RAM assigned
    // after the first call is still found.
    static uint8_t* const* const v[4] = {&stactics_videoram_b, &stactics_videoram_d, &stactics_videoram_e,
                                         &stactics_videoram_f};
    return v[p];
}
uint8_t* const* chars_of(int p) {
    static uint8_t* const* const c[4] = {&stactics_chardata_b, &stactics_chardata_d, &stactics_chardata_e,
                                         &stactics_chardata_f};
    return c[p];
}

void video_w(int p, uint32_t offset, uint32_t data) {
    uint8_t* ram = *video_of(p);
    if (!ram || offset >= 0x400 || ram[offset] == static_cast<uint8_t>(data)) return;
    ram[offset] = static_cast<uint8_t>(data);
    if (dirty[p]) dirty[p][offset] = 1;
}
void chardata_w(int p, uint32_t offset, uint32_t data) {
    uint8_t* ram = *chars_of(p);
    if (!ram || offset >= 0x800 || ram[offset] == static_cast<uint8_t>(data)) return;
    ram[offset] = static_cast<uint8_t>(data);
    // Eight bytes make one character, so a write to 0x123 marks character 0x24. Cells are not
    // touched here; the update finds those that show it.
    if (char_state[p]) char_state[p][offset >> 3] = 1;
}

void mark_all_dirty() {
    for (uint8_t* d : dirty)
        if (d) std::memset(d, 1, 0x400);
}

int step_toward_zero(int v) { return v > 0 ? v - 1 : v < 0 ? v + 1 : 0; }

// Works on a half-built state as well, since each pointer is tested or may be null for delete[],
// and each is nulled afterwards. That lets stactics_vh_start call it first and on every failure.
void free_all() {
    for (Bitmap*& b : plane_bitmap)
        if (b) host_bitmap_free(b), b = nullptr;
    if (temp_bitmap) host_bitmap_free(temp_bitmap), temp_bitmap = nullptr;
    if (composite) host_bitmap_free(composite), composite = nullptr;
    for (int p = 0; p < 4; p++) {
        delete[] dirty[p];
        delete[] char_state[p];
        dirty[p] = char_state[p] = nullptr;
    }
}

}  // namespace

// The data bit is inverted: writing 0 locks the slot and 1 releases it.
void stactics_coin_lockout_w(uint32_t offset, uint32_t data) { coin_slot_lock_w(offset & 1, ~data & 1); }

void stactics_palette_w(uint32_t offset, uint32_t data) {
    // The address picks which of the two select bits the data sets or clears. Offset 1 with data 1
    // sets bit value 2, which moves the playfield colours up by 128, so every cell must be
    // redrawn.
    const int bit = (offset & 1) ? 2 : 1;
    const int v = (data & 1) ? (palette_select | bit) : (palette_select & ~bit);
    if (v == palette_select) return;
    palette_select = v;
    mark_all_dirty();
}

void stactics_speed_latch_w(uint32_t, uint32_t data) {
    int count = 0;
    // Counts the places where a set bit is followed by a clear one, with bit 7 followed by bit 0.
    // 0x55 has four, giving speed 76 / 8 = 9; 0x0F has one, giving 2; 0x00 and 0xFF give 0.
    for (int j = 0; j < 8; j++)
        if (((data >> j) & 1) && !((data >> ((j + 1) & 7)) & 1)) count++;
    beam_speed = count * 19 / 8;
}
void stactics_shot_trigger_w(uint32_t, uint32_t) { shot_standby = 0; }
void stactics_shot_flag_clear_w(uint32_t, uint32_t) { shot_arrive = 0; }

void stactics_scroll_ram_w(uint32_t offset, uint32_t data) {
    offset &= 0xFFF;
    if (!stactics_scroll_ram || stactics_scroll_ram[offset] == static_cast<uint8_t>(data)) return;
    stactics_scroll_ram[offset] = static_cast<uint8_t>(data);
    // The scroll amount is in the address, not the data: a changed byte with bit 0 set latches its
    // own offset. Writing 1 to 0x430 sets y_scroll_d to 0x30. Clearing a byte leaves the scroll as
    // it was.
    if (!(data & 1)) return;
    switch ((offset >> 8) & 7) {
        case 4: y_scroll_d = static_cast<int>(offset & 0xFF); break;
        case 5: y_scroll_e = static_cast<int>(offset & 0xFF); break;
        case 6: y_scroll_f = static_cast<int>(offset & 0xFF); break;
        default: break;
    }
}

void stactics_videoram_b_w(uint32_t offset, uint32_t data) { video_w(B, offset, data); }
void stactics_videoram_d_w(uint32_t offset, uint32_t data) { video_w(D, offset, data); }
void stactics_videoram_e_w(uint32_t offset, uint32_t data) { video_w(E, offset, data); }
void stactics_videoram_f_w(uint32_t offset, uint32_t data) { video_w(F, offset, data); }
void stactics_chardata_b_w(uint32_t offset, uint32_t data) { chardata_w(B, offset, data); }
void stactics_chardata_d_w(uint32_t offset, uint32_t data) { chardata_w(D, offset, data); }
void stactics_chardata_e_w(uint32_t offset, uint32_t data) { chardata_w(E, offset, data); }
void stactics_chardata_f_w(uint32_t offset, uint32_t data) { chardata_w(F, offset, data); }

uint32_t stactics_port_2_r(uint32_t) {
    // The three parts use separate bits, so adding them never carries. Bit 3 toggles every 8
    // frames and the low three bits are random.
    return (read_input_port(2) & 0xF0) + (static_cast<uint32_t>(frame_count) & 8) + (static_cast<uint32_t>(vorn_rand()) & 7);
}
uint32_t stactics_port_3_r(uint32_t) {
    // The mask clears bits 1 and 7 to make room for the two shot flags. Bit 7 is inverted: it
    // reads 1 until the shot arrives.
    return (read_input_port(3) & 0x7D) + 2u * static_cast<uint32_t>(shot_standby) + 128u * static_cast<uint32_t>(1 - shot_arrive);
}
// Positions are signed inside but read as a byte: vert_pos 127 gives -15, read as 241.
uint32_t stactics_vert_pos_r(uint32_t) { return static_cast<uint32_t>(112 - vert_pos) & 0xFF; }
uint32_t stactics_horiz_pos_r(uint32_t) { return static_cast<uint32_t>(horiz_pos + 128) & 0xFF; }

int32_t stactics_interrupt() {
    if (stactics_move_enable && (*stactics_move_enable & 1)) {
        const uint32_t p3 = read_input_port(3), p4 = read_input_port(4);
        // The inputs are active low, and the limits keep both positions within a signed byte.
        if (!(p4 & 1) && vert_pos > -128) vert_pos--;
        if (!(p4 & 2) && vert_pos < 127) vert_pos++;
        if (!(p3 & 0x20) && horiz_pos < 127) horiz_pos++;
        if (!(p3 & 0x40) && horiz_pos > -128) horiz_pos--;
    } else {
        // With movement off, or no enable byte, the offset drifts back to the centre by one step
        // per interrupt.
        horiz_pos = step_toward_zero(horiz_pos);
        vert_pos = step_toward_zero(vert_pos);
    }
    return interrupt_gen_irq();
}

void stactics_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    for (int i = 0; i < 16; i++) {
        palette[3 * i] = static_cast<uint8_t>(255 * (i & 1));
        // Bit 3 adds 52 to green, and the sum wraps at 256: entry 8 has green 52, entry 10 has 307
        // - 256 = 51.
        palette[3 * i + 1] = static_cast<uint8_t>((255 * ((i >> 1) & 1) + 52 * ((i >> 3) & 1)) % 256);
        palette[3 * i + 2] = static_cast<uint8_t>(255 * ((i >> 2) & 1));
    }
    for (int n = 0; n < 256; n++) {
        // Each colour is a pair: pen 0 as background and one pen looked up in the PROM. Palette
        // select 2 with cell colour 5 is n = 133, so k = 2, g = 0, m = 5 and the index is 533. The
        // status row and sight use group 1, the beam group 2. The highest index read is 911.
        const int k = n >> 6, g = (n >> 4) & 3, m = n & 15;
        const int at = g == 0 ? 256 * k + 16 + m : g == 1 ? 256 * k + 32 : g == 2 ? 256 * k + 64 + m : 256 * k + 128 + m;
        colortable[2 * n] = 0;
        colortable[2 * n + 1] = prom[at];
    }
}

int32_t stactics_vh_start() {
    free_all();
    const int w = Machine->drv->screen_width, h = Machine->drv->screen_height;
    // The work bitmaps take the screen's depth when it exists, since they are copied straight onto
    // it.
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    if (!(temp_bitmap = host_bitmap_alloc(w, h, depth))) return free_all(), 1;
    for (Bitmap*& b : plane_bitmap)
        if (!(b = host_bitmap_alloc(w, h, depth))) return free_all(), 1;
    if (!(composite = host_bitmap_alloc(w, h, depth))) return free_all(), 1;
    for (int p = 0; p < 4; p++) {
        dirty[p] = new (std::nothrow) uint8_t[0x400];
        char_state[p] = new (std::nothrow) uint8_t[256];
        if (!dirty[p] || !char_state[p]) return free_all(), 1;
        // Starting with everything flagged makes the first update decode each character it meets
        // and draw every cell.
        std::memset(dirty[p], 1, 0x400);
        std::memset(char_state[p], 1, 256);
    }
    y_scroll_d = y_scroll_e = y_scroll_f = 0;
    palette_select = 0;
    frame_count = 0;
    shot_standby = 1;
    shot_arrive = 0;
    beam_position = beam_old_position = 0;
    // Beam segments: bit j of element i paints a two-row block in column j.
    std::array<uint8_t, 9 * 256> seg{};
    for (int i = 0; i < 256; i++)
        for (int j = 0; j < 8; j++)
            if ((i >> j) & 1) {
                // Bit 0 reaches byte 8, which is why an element takes nine bytes. Neighbouring
                // bits share a row, so the line has no gaps.
                seg[9 * i + 7 - j] |= static_cast<uint8_t>(1 << (7 - j));
                seg[9 * i + 8 - j] |= static_cast<uint8_t>(1 << (7 - j));
            }
    for (int i = 0; i < 256; i++)
        gfx_set_decode_element(Machine->gfx[4], i, seg.data(), Machine->drv->gfxdecodeinfo[4].layout,
                               static_cast<uint32_t>(seg.size()));
    for (int c = 0; c < 32; c++)
        gfx_set_decode_element(Machine->gfx[5], c, &FONT[0][0], Machine->drv->gfxdecodeinfo[5].layout, sizeof FONT);
    const uint8_t* path = memory_region_base(MEMREGION_GFX1);
    const bool path_ok = path && memory_region_size(MEMREGION_GFX1) >= 0x800;
    for (int p = 0; p < 256; p++)
        for (int j = 0; j < 4; j++) {
            // Even codes come from the first 1024 bytes and odd ones from the second. Position 5
            // with j = 2 takes path[517] and path[1541] into beam_data[44] and beam_data[45].
            // Without a full ROM every code is 0.
            beam_data[8 * p + 2 * j] = path_ok ? path[256 * j + p] : 0;
            beam_data[8 * p + 2 * j + 1] = path_ok ? path[1024 + 256 * j + p] : 0;
        }
    if (stactics_move_enable) *stactics_move_enable = 0;
    horiz_pos = vert_pos = 0;
    return 0;
}

void stactics_vh_stop() { free_all(); }

void stactics_video_update(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    decodes = 0;
    std::memset(cells_drawn, 0, sizeof cells_drawn);
    constexpr int ORDER[4] = {D, E, F, B};
    for (int i = 1023; stactics_videoram_b && i >= 0; i--) {
        // Plane B's high nibble gives the colour for the same cell in all four planes.
        const uint32_t colour = static_cast<uint32_t>(palette_select << 6) + (stactics_videoram_b[i] >> 4);
        for (int p : ORDER) {
            const uint8_t* ram = *video_of(p);
            const uint8_t* chars = *chars_of(p);
            if (!ram || !chars) continue;
            const uint8_t ch = ram[i];
            // Decoding waits until a cell shows the character, so changed characters that are not
            // on screen stay in state 1 and cost nothing.
            if (char_state[p][ch] == 1) {
                gfx_set_decode_element(Machine->gfx[PLANE_SET[p]], ch, chars, Machine->drv->gfxdecodeinfo[0].layout, 0x800);
                char_state[p][ch] = 2;
                decodes++;
            }
            // Every cell showing a character decoded this frame has to be redrawn, even though its
            // code did not change.
            if (char_state[p][ch] == 2) dirty[p][i] = 1;
            if (!dirty[p][i]) continue;
            dirty[p][i] = 0;
            cells_drawn[p]++;
            drawgfx(plane_bitmap[p], Machine->gfx[PLANE_SET[p]], ch, colour, 0, 0, 8 * (i & 31), 8 * (i >> 5),
                    &visible, TRANSPARENCY_OPAQUE, 0);
        }
    }
    // Plane D is copied opaque, which wipes the previous composite. E, F and then B go over it,
    // with colour 0 letting the lower planes show. B does not scroll.
    bitmap_blit_scrolled(composite, plane_bitmap[D], 0, nullptr, 1, &y_scroll_d, &visible, TRANSPARENCY_OPAQUE, 0);
    bitmap_blit_scrolled(composite, plane_bitmap[E], 0, nullptr, 1, &y_scroll_e, &visible, TRANSPARENCY_ONE_COLOR, 0);
    bitmap_blit_scrolled(composite, plane_bitmap[F], 0, nullptr, 1, &y_scroll_f, &visible, TRANSPARENCY_ONE_COLOR, 0);
    bitmap_blit_scrolled(composite, plane_bitmap[B], 0, nullptr, 0, nullptr, &visible, TRANSPARENCY_ONE_COLOR, 0);
    // Shifting the playfield uncovers margins, so the old picture is cleared first.
    bitmap_paint_rect(bitmap, Machine->pens[0], &visible);
    // The field ends at 240, which keeps the shifted playfield off the status row at 248.
    const ClipRect field{0, 255, 0, 240};
    bitmap_blit(bitmap, composite, 1, 0, horiz_pos, vert_pos, &field, TRANSPARENCY_OPAQUE, 0);

    // The status row.
    const auto put = [&](int ch, int colour, int x) {
        drawgfx(bitmap, Machine->gfx[5], static_cast<uint32_t>(ch), static_cast<uint32_t>(colour), 0, 0, x, 248,
                &visible, TRANSPARENCY_OPAQUE, 0);
    };
    if (const uint8_t* d = stactics_display_buffer) {
        put(18, 0, 16), put(25, 0, 22);
        for (int k = 0; k < 6; k++) put(d[1 + k] & 0x0F, 16, 28 + 6 * k);
        put(21, 0, 80), put(25, 0, 86);
        // These values are stored inverted and use glyphs 16 to 31: a low nibble of 0x0E becomes 1
        // and shows glyph 17. The six digits above use glyphs 0 to 15 directly.
        for (int k = 0; k < 2; k++) put((~d[7 + k] & 0x0F) | 0x10, 16, 92 + 2 * k);
        put(22, 0, 144), put(25, 0, 150);
        for (int k = 0; k < 3; k++) put((~d[9 + k] & 0x0F) | 0x10, 16, 156 + 2 * k);
        put(23, 0, 208), put(25, 0, 214);
        for (int k = 0; k < 4; k++) put((~d[12 + k] & 0x0F) | 0x10, 16, 220 + 2 * k);
    }

    // The beam.
    const int next = shot_standby == 0 ? (beam_position + beam_speed) & 0x1FF : beam_position;
    // Tests for crossing 139 or 202 rather than for equality, because a step can jump over them:
    // from 135 at speed 9 the beam goes to 144.
    if ((beam_position < 139 && next > 138) || (beam_position < 202 && next > 201)) shot_arrive = 1;
    beam_old_position = beam_position;
    // Running past 255 ends the shot: the position returns to 0 and standby stops it there until
    // the next trigger.
    beam_position = next > 255 ? 0 : next;
    if (next > 255) shot_standby = 1;
    int x = 15, y = 166;
    for (int m = 0; m < 8; m++) {
        const uint8_t b = beam_data[8 * beam_position + m];
        const uint32_t code = (m & 1) ? (b & 0x7Fu) : b;
        drawgfx(bitmap, Machine->gfx[4], code, 32, 0, 0, x, y, &visible, TRANSPARENCY_ONE_COLOR, 0);
        // The same code is flipped and mirrored about the screen's centre. The eighth segment
        // lands at x = 121, y = 113, and its mirror at 134, so the two beams meet in the middle.
        drawgfx(bitmap, Machine->gfx[4], code, 32, 1, 0, 255 - x, y, &visible, TRANSPARENCY_ONE_COLOR, 0);
        if (m & 1)
            x += 14, y -= 7;
        else
            x += 16, y -= 8;
    }
    if (stactics_move_enable && (*stactics_move_enable & 1))
        drawgfx(bitmap, Machine->gfx[5], 26, 16, 0, 0, 134, 112, &visible, TRANSPARENCY_ONE_COLOR, 0);

    frame_count++;
    // State 2 may last only to the end of the frame; left set, it would redraw those cells every
    // time.
    for (uint8_t* st : char_state)
        for (int c = 0; st && c < 256; c++)
            if (st[c] == 2) st[c] = 0;
}

StacticsState stactics_state() {
    StacticsState s{beam_speed, beam_position, shot_standby, shot_arrive, horiz_pos, vert_pos, decodes, {}};
    std::memcpy(s.cells_drawn, cells_drawn, sizeof cells_drawn);
    return s;
}
// The position indexes beam_data directly, so it must stay within 0 to 255.
void stactics_set_beam(int position, int speed, int standby) {
    beam_position = position;
    beam_speed = speed;
    shot_standby = standby;
}
// Bitmaps, dirty flags and plane scrolls are left alone; stactics_vh_start is what sets those up.
void stactics_reset_state() {
    palette_select = 0;
    horiz_pos = vert_pos = 0;
    shot_standby = 1;
    shot_arrive = beam_speed = beam_position = beam_old_position = 0;
    frame_count = 0;
}
