// The vector generators of the vector boards.
//
// The game writes a display list into vector RAM (subroutines may sit in
// vector ROM behind it) and strobes go. The whole list is interpreted at
// once into the vector engine's current list, and the generator reports
// itself busy for a time proportional to the work: 4.5 us per unit on the
// digital generator (type 1), 1.5 us on the analog one (types 2-8). The
// refresh only hands the last built list to the engine.
//
// Vector memory is read as words through two 8 KB bank pointers: bank 0 is
// the vector RAM, bank 1 the 8 KB behind it (or, on type 6, a switchable
// window of the CPU region). Every word read is checked against the CPU
// memory the bank pointer lies in; a word past 0x1FFF or outside that memory
// ends the list with a log line, and a list that never halts is stopped
// after 65,536 instructions, so no display list can run the generator
// outside its memory or hang the go write.
//
// Left out: the analog generators' beam timing within a list (points are
// placed at once) and the flicker of real monitors.
#include "boardvideo/avgdvg.h"

#include <algorithm>
#include <cstdlib>

#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/random.h"
#include "core/romload.h"
#include "core/timer.h"
#include "video/artwork.h"
#include "video/vector.h"

// A go write picks one of two interpreters by the stored type; both fetch through one checked word
// reader, append points in 16.16 screen coordinates and add their work to a shared counter, which
// sets how long the busy flag stays up. The vector RAM pointer and size must be filled before a
// video start, which sets up the banks, screen limits and centre that the interpreters rely on.
// Palette set-up comes before the start, because it loads the overlay whose pens the start then
// translates. Colour RAM writes change a small index table that is consulted as each point is
// appended.
uint8_t* vectorram = nullptr;
int32_t vectorram_size = 0;

namespace {

constexpr int MAX_INSTRUCTIONS = 65536;
// The interpreters test for the last slot while pushing, so seven calls can be nested: the eighth
// finds sp at 7 and ends the list.
constexpr int STACK_DEPTH = 8;

int vg_type = 1;
int byte_order_flag = 0;
int busy = 0;
Artwork* overlay = nullptr;
uint8_t* bank[2] = {nullptr, nullptr};
// The CPU memory each bank pointer lies in, [lo, hi).
const uint8_t* bank_lo[2] = {nullptr, nullptr};
const uint8_t* bank_hi[2] = {nullptr, nullptr};
int xmin = 0, xmax = 0, ymin = 0, ymax = 0;
int xcenter = 0, ycenter = 0;
// Work done by the current list, starting at 1 for each go. The digital interpreter adds the scale
// of each vector, the analog one its longer axis in whole pixels.
int run_length = 0;
// Pen for each colour index a list can select. The digital generator draws with entry 1 alone, so
// palettes meant for it must set that entry.
int vector_colours[16] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7};
int32_t vector_run_count = 0;
double last_busy_time = 0.0;

// The CPU memory (a CPU's region, or a block the core allocated for ranges
// beyond it) that holds p; false when none does.
bool memory_area_of(const uint8_t* p, const uint8_t** lo, const uint8_t** hi) {
    if (!p) return false;
    // CPU regions are tried first, so a pointer into a region gets the whole region as its limits,
    // even when the vector RAM is only a part of it.
    for (int cpu = 0; cpu < MAX_CPU; cpu++) {
        const uint8_t* base = memory_region_base(MEMREGION_CPU1 + static_cast<uint32_t>(cpu));
        const int32_t size = memory_region_size(MEMREGION_CPU1 + static_cast<uint32_t>(cpu));
        if (base && size > 0 && p >= base && p < base + size) {
            *lo = base;
            *hi = base + size;
            return true;
        }
    }
    // The vector RAM row's own block (a 24-bit bus maps it past the
    // addresses scanned below).
    if (vectorram && vectorram_size > 0 && p >= vectorram && p < vectorram + vectorram_size) {
        *lo = vectorram;
        *hi = vectorram + vectorram_size;
        return true;
    }
    // Blocks the core allocated for ranges beyond a region, of the CPUs this
    // machine has.
    for (int cpu = 0; cpu < MAX_CPU; cpu++) {
        // CPU slots are filled from the front, so the first one with type 0 ends the search.
        if (!Machine->drv || Machine->drv->cpu[cpu].cpu_type == 0) break;
        for (uint32_t a = 0; a < 0x10000; a += 0x100) {
            uint32_t first = 0, last = 0;
            const uint8_t* base = cpu_address_memory_area(cpu, a, &first, &last);
            if (!base || last < first) continue;
            // The last address is inclusive, hence the + 1: first 0x2000 and last 0x2FFF give
            // 0x1000 bytes.
            const uint8_t* end = base + (static_cast<size_t>(last) - first + 1);
            if (p >= base && p < end) {
                *lo = base;
                *hi = end;
                return true;
            }
        }
    }
    return false;
}

// Looks up the limits once, so each later read needs only comparisons. Change a bank through this
// function: assigning the pointer alone would leave the old limits in force. When no memory holds
// p, both limits become null and every read through that bank fails.
void set_bank(int n, uint8_t* p) {
    bank[n] = p;
    if (!memory_area_of(p, &bank_lo[n], &bank_hi[n])) bank_lo[n] = bank_hi[n] = nullptr;
}

// Word n of vector memory; false (with a log line) when it lies past the two
// banks or outside the memory behind its bank pointer.
bool read_word(int n, int* value) {
    if (n < 0 || n >= 0x2000) {
        logerror("vector generator: list reached word %04x, past vector memory\n", n);
        return false;
    }
    // Bit 13 of the byte address selects the bank and the low 13 bits the place in it: word 0x1234
    // is byte 0x2468, so bank 1, offset 0x468.
    const int byte = n * 2;
    const int b = byte >> 13;
    const uint8_t* p = bank[b] + (byte & 0x1FFF);
    // A word needs two bytes, so p + 1 must also lie below the exclusive upper limit.
    if (!bank[b] || !bank_lo[b] || p < bank_lo[b] || p + 1 >= bank_hi[b]) {
        logerror("vector generator: word %04x lies outside the CPU memory of bank %d\n", n, b);
        return false;
    }
    *value = byte_order_flag ? (p[0] << 8 | p[1]) : (p[0] | p[1] << 8);
    return true;
}

bool translucent() { return vector_get_translucency() != 0; }

// Level 0 stays 0, which makes a move invisible. Otherwise levels 1 to 15 become 31 to 255, or 12
// to 180 when translucent.
int dvg_intensity(int z) {
    if (translucent()) return z * 12;
    return z == 0 ? 0 : z * 16 + 15;
}

int avg_intensity(int z, int t) {
    // Here the vector's level multiplies the 8-bit brightness of the last state word. Level 14
    // with brightness 255 gives 3570 >> 3 = 446, so the result has to be capped at 255.
    if (vg_type == AVGDVG_STARWARS) {
        z = t * z;
        z = translucent() ? z / 12 : z >> 3;
        return std::min(z, 255);
    }
    // Level 2 means "use the brightness of the last state word". With t = 5 the opaque result is
    // 0x50 | 0x1F = 95, and t = 4 gives 95 too, because bit 4 is forced on; t = 0 leaves the
    // vector invisible.
    if (z == 2) z = t;
    if (translucent()) return z * 12;
    return z == 0 ? 0 : ((z << 4) | 0x1F);
}


void dvg_generate_vector_list() {
    vector_start_new_list();
    int pc = 0, sp = 0, scale = 0, x = 0, y = 0;
    int stack[STACK_DEPTH] = {};
    for (int count = 0;; count++) {
        if (count == MAX_INSTRUCTIONS) {
            logerror("vector generator: list stopped after %d instructions without halt\n", MAX_INSTRUCTIONS);
            return;
        }
        int w1 = 0, w2 = 0;
        if (!read_word(pc, &w1)) return;
        pc++;
        const int opcode = w1 >> 12;
        // Opcodes 0 to 0xA are two words long. Both are consumed before the switch, so pc already
        // points at the next instruction when a call saves it.
        if (opcode <= 0xA) {
            if (!read_word(pc, &w2)) return;
            pc++;
        }
        // Scale 9 is full size and each step down halves it: dx = 100 moves 100 pixels at s = 9
        // and 50 at s = 8. An s of -1 shifts by 10 and takes one unit off the run length. List y
        // grows upwards and screen y downwards, hence the negation.
        auto move = [&](int dx, int dy, int s, int z) {
            const int shift = 9 - s;
            run_length += s;
            x = vector_wrap_add(x, (dx * 65536) >> shift);
            y = vector_wrap_add(y, -((dy * 65536) >> shift));
            vector_list_append_point(x, y, vector_colours[1], dvg_intensity(z));
        };
        switch (opcode) {
            // Sets an absolute position from two 12-bit signed values, so 0xFFF is -1, and loads
            // the global scale from the top four bits of the second word. No point is appended
            // here; the new position reaches the list with the next vector.
            case 0xA: {
                int X = w2 & 0xFFF, Y = w1 & 0xFFF;
                if (X & 0x800) X -= 0x1000;
                if (Y & 0x800) Y -= 0x1000;
                x = (X - xmin) * 65536;
                y = (ymax - Y) * 65536;
                scale = w2 >> 12;
                break;
            }
            case 0xB: return;
            case 0xC:
                stack[sp] = pc;
                if (sp == STACK_DEPTH - 1) {
                    logerror("\n*** Vector generator stack overflow! ***\n");
                    return;
                }
                sp++;
                pc = w1 & 0xFFF;
                break;
            case 0xD:
                if (sp == 0) {
                    logerror("\n*** Vector generator stack underflow! ***\n");
                    return;
                }
                pc = stack[--sp];
                break;
            case 0xE: pc = w1 & 0xFFF; break;
            // One-word vector: two bits of length per axis, in units of 256, each with its own
            // sign bit. For 0xF879 with scale 0, dx is 256 and s is 0 + 2 + 2 + 1 = 5, so the beam
            // moves 256 / 16 = 16 pixels right at level 7.
            case 0xF: {
                int dx = (w1 & 3) * 256, dy = ((w1 >> 8) & 3) * 256;
                if (w1 & 0x004) dx = -dx;
                if (w1 & 0x400) dy = -dy;
                int s = (scale + 2 + ((w1 & 0x8) >> 2) + ((w1 >> 11) & 1)) & 15;
                if (s > 9) s = -1;
                move(dx, dy, s, (w1 >> 4) & 15);
                break;
            }
            // Opcodes 0 to 9 are long vectors, and the opcode itself is added to the global scale.
            // Lengths are sign and magnitude, not two's complement, so they can't go through
            // sign_extend.
            default: {
                int dy = w1 & 0x3FF, dx = w2 & 0x3FF;
                if (w1 & 0x400) dy = -dy;
                if (w2 & 0x400) dx = -dx;
                // The sum wraps at 16 before the range test: 8 + 9 becomes 1, a valid scale, while
                // 5 + 6 = 11 is out of range and becomes -1.
                int s = (scale + opcode) & 15;
                if (s > 9) s = -1;
                move(dx, dy, s, w2 >> 12);
                break;
            }
        }
    }
}

// Flipping the sign bit and subtracting it extends the sign: with 5 bits, 0x1F gives 15 - 16 = -1
// and 0x0F gives 31 - 16 = 15.
int sign_extend(int v, int bits) {
    const int m = 1 << (bits - 1);
    v &= (1 << bits) - 1;
    return (v ^ m) - m;
}

void avg_generate_vector_list() {
    int first = 0, second = 0;
    // These early returns come before vector_start_new_list, so the previous picture stays
    // current. The run length is still 1, which tells the go handler that nothing was done.
    if (!read_word(0, &first) || !read_word(1, &second)) return;
    if (first == 0 && second == 0) {
        logerror("VGO with zeroed vector memory\n");
        return;
    }
    if (vg_type == AVGDVG_MHAVOC && first == 0xAFE2) return;

    int pc = 0, sp = 0, scale = 0, ci = 0, t = 0;
    int x = xcenter, y = ycenter;
    int stack[STACK_DEPTH] = {};
    bool random_colour = false, mirror_x = false, clip_toggle = true;
    // With -1, meaning no state word seen yet, long vectors on the bzone type are coloured by
    // height, just as after a non-zero colour.
    int split_colour = -1;
    vector_start_new_list();
    for (int count = 0;; count++) {
        if (count == MAX_INSTRUCTIONS) {
            logerror("vector generator: list stopped after %d instructions without halt\n", MAX_INSTRUCTIONS);
            return;
        }
        int w1 = 0, w2 = 0;
        if (!read_word(pc, &w1)) return;
        pc++;
        int opcode = w1 >> 13;
        if (opcode == 0) {
            if (!read_word(pc, &w2)) return;
            pc++;
        }
        // Opcode 3 covers two instructions told apart by bit 12: 0x6000 sets colour and
        // brightness, 0x7000 sets the scale and is renumbered 8 for the switch.
        if (opcode == 3 && (w1 & 0x1000)) opcode = 8;
        // The scale is a 16.16 factor, so dx times scale is already a screen distance. Because ci
        // is captured by reference, a colour chosen here, at random or by height, stays in force
        // for later vectors until something else changes it.
        auto draw = [&](int dx, int dy, int z, bool split) {
            int dX = dx * scale, dY = dy * scale;
            if (mirror_x) dX = -dX;
            x = vector_wrap_add(x, dX);
            y = vector_wrap_add(y, -dY);
            // A vector of 300 by 40 pixels costs 300; one shorter than a pixel costs nothing.
            run_length += std::max(std::abs(dX), std::abs(dY)) >> 16;
            if (random_colour) ci = vorn_rand() & 7;
            // The end point decides the colour for the whole vector: index 4 above row 80, index 2
            // from there down. Only the two-word vectors ask for this.
            if (split && vg_type == AVGDVG_BZONE && split_colour != 0) ci = y < (80 << 16) ? 4 : 2;
            vector_list_append_point(x, y, vector_colours[ci & 15], avg_intensity(z, t));
        };
        // Masking to 13 bits keeps a target within the 0x2000 words read_word accepts.
        auto jump_target = [&](int target) { return target & 0x1FFF; };
        switch (opcode) {
            case 0: {
                // The first word holds y and the second x. The top three bits of the second word
                // become an even level from 0 to 14, so 0x2000 gives 2, the value avg_intensity
                // replaces by t.
                const int bits = vg_type == AVGDVG_QUANTUM ? 12 : 13;
                draw(sign_extend(w2, bits), sign_extend(w1, bits), (w2 >> 12) & 0xE, true);
                break;
            }
            case 1: return;
            // One-word vector with two 5-bit signed lengths, doubled to cover -32 to 30.
            case 2: draw(sign_extend(w1, 5) * 2, sign_extend(w1 >> 8, 5) * 2, (w1 >> 4) & 0xE, false); break;
            case 3:
                if (vg_type == AVGDVG_STARWARS) {
                    ci = (w1 >> 8) & 7;
                    t = w1 & 0xFF;
                    break;
                }
                ci = w1 & 15;
                t = (w1 >> 4) & 15;
                // Bit 11 has opposite senses: here a clear bit turns random colours on, while on
                // type 6 a set bit does.
                if (vg_type == AVGDVG_TEMPEST) random_colour = !(w1 & 0x800);
                if (vg_type == AVGDVG_MHAVOC) {
                    random_colour = (w1 & 0x800) != 0;
                    mirror_x = (w1 & 0x400) != 0;
                    uint8_t* region = memory_region_base(MEMREGION_CPU1);
                    // Two bits pick one of four 8 KB windows, the last ending at 0x20000, which is
                    // why the start demands a region of that size. The choice outlives the list
                    // and applies from the next word fetched.
                    if (region) set_bank(1, region + 0x18000 + ((w1 >> 8) & 3) * 0x2000);
                }
                if (vg_type == AVGDVG_BZONE) {
                    split_colour = ci;
                    // Colour 0 limits drawing to row 80 and below and draws with index 2; any
                    // other colour restores the full screen.
                    if (ci == 0) {
                        vector_list_append_clip(xmin << 16, 80 << 16, xmax << 16, ymax << 16);
                        ci = 2;
                    } else {
                        vector_list_append_clip(xmin << 16, ymin << 16, xmax << 16, ymax << 16);
                    }
                }
                break;
            case 8:
                // The low byte scales linearly and three more bits halve the result. A low byte of
                // 127 with shift 1 gives (128 << 16) >> 9 = 16384, a quarter pixel per unit; 255
                // gives 0, which stops all movement.
                scale = ((255 - (w1 & 0xFF)) << 16) >> (((w1 >> 8) & 7) + 8);
                if (vg_type == AVGDVG_MHAVOC && (w1 & 0x800)) {
                    logerror("CLIP %d\n", (w1 & 0x800) >> 11);
                    // Successive clip requests alternate between the full screen and row 72
                    // downwards, starting with the full screen in each list.
                    if (clip_toggle)
                        vector_list_append_clip(xmin << 16, ymin << 16, xmax << 16, ymax << 16);
                    else
                        vector_list_append_clip(xmin << 16, 72 << 16, xmax << 16, ymax << 16);
                    clip_toggle = !clip_toggle;
                }
                break;
            case 4:
                x = xcenter;
                y = ycenter;
                // Zero intensity makes the return to the centre invisible.
                vector_list_append_point(xcenter, ycenter, 0, 0);
                break;
            case 5: {
                const int target = jump_target(w1);
                // A call or jump to word 0 ends the list instead of restarting it.
                if (target == 0) return;
                stack[sp] = pc;
                if (sp == STACK_DEPTH - 1) {
                    logerror("\n*** Vector generator stack overflow! ***\n");
                    return;
                }
                sp++;
                pc = target;
                break;
            }
            case 6:
                if (sp == 0) {
                    logerror("\n*** Vector generator stack underflow! ***\n");
                    return;
                }
                pc = stack[--sp];
                break;
            case 7: {
                const int target = jump_target(w1);
                if (target == 0) return;
                pc = target;
                break;
            }
            default: break;
        }
    }
}

// Linear ramp with both ends included: pens 8 to 136 from 0 to 255 put 255 * 64 / 128 = 127 in pen
// 72. Components not selected are zeroed. last must be greater than first, since their difference
// is the divisor.
void shade_fill(uint8_t* palette, int components, int first, int last, int from, int to) {
    for (int i = first; i <= last; i++) {
        const int v = from + (to - from) * (i - first) / (last - first);
        palette[3 * i] = static_cast<uint8_t>(components & 4 ? v : 0);
        palette[3 * i + 1] = static_cast<uint8_t>(components & 2 ? v : 0);
        palette[3 * i + 2] = static_cast<uint8_t>(components & 1 ? v : 0);
    }
}

constexpr int R = 4, G = 2, B = 1;

// Needs a loaded overlay; stops at the machine's colour count so it can't write past the palette.
void copy_overlay_palette(uint8_t* palette) {
    const int total = Machine->drv ? Machine->drv->total_colors : 256;
    for (int i = 0; i < overlay->num_colors && overlay->first_pen + i < total; i++)
        for (int c = 0; c < 3; c++) palette[3 * (overlay->first_pen + i) + c] = overlay->palette[3 * i + c];
}

void colortable_identity(uint16_t* colortable) {
    if (!colortable || !Machine->drv) return;
    const int n = std::min(Machine->drv->color_table_len, Machine->drv->total_colors);
    for (int i = 0; i < n; i++) colortable[i] = static_cast<uint16_t>(i);
}

void stop_common() {
    busy = 0;
    vector_start_new_list();
    vector_engine_stop();
    if (overlay) artwork_release(overlay);
    // Cleared so that a later palette set-up does not release the same artwork twice.
    overlay = nullptr;
}

}  // namespace

int32_t avgdvg_start_common(int type) {
    if (vectorram_size == 0) {
        logerror("Error: vectorram_size not initialized\n");
        return 1;
    }
    if (type < 1 || type > 8) {
        logerror("Error: unknown Atari Vector Game Type\n");
        return 1;
    }
    set_bank(0, vectorram);
    if (type == AVGDVG_MHAVOC) {
        uint8_t* region = memory_region_base(MEMREGION_CPU1);
        if (!region || memory_region_size(MEMREGION_CPU1) < 0x20000) {
            logerror("Error: vectorram_size not initialized\n");
            return 1;
        }
        set_bank(1, region + 0x18000);
    } else {
        // This may point past the vector RAM's memory. The start still succeeds, and a list that
        // reaches into bank 1 then ends at read_word.
        set_bank(1, vectorram + 0x2000);
    }
    // Stored only after the checks, so a refused start leaves the previous type in place.
    vg_type = type;
    byte_order_flag = type == AVGDVG_STARWARS ? 1 : 0;
    busy = 0;
    const ClipRect& v = Machine->drv->visible_area;
    xmin = v.min_x, xmax = v.max_x, ymin = v.min_y, ymax = v.max_y;
    xcenter = ((xmin + xmax) / 2) << 16;
    ycenter = ((ymin + ymax) / 2) << 16;
    // Must match the << 16 used for every coordinate and clip edge above.
    vector_set_fraction_bits(16);
    return vector_engine_start() != 0 ? 1 : 0;
}

int32_t avgdvg_video_start_dvg() {
    if (overlay) {
        artwork_translate_pens(overlay);
        artwork_build_blend_tables(overlay);
    }
    return avgdvg_start_common(AVGDVG_DVG);
}
int32_t avgdvg_video_start_bzone() {
    if (overlay) {
        artwork_translate_pens(overlay);
        artwork_build_blend_tables(overlay);
    }
    return avgdvg_start_common(AVGDVG_BZONE);
}
int32_t avgdvg_video_start_redbaron() { return avgdvg_start_common(AVGDVG_REDBARON); }
int32_t avgdvg_video_start_avg() { return avgdvg_start_common(AVGDVG_AVG); }
int32_t avgdvg_video_start_tempest() { return avgdvg_start_common(AVGDVG_TEMPEST); }
int32_t avgdvg_video_start_mhavoc() { return avgdvg_start_common(AVGDVG_MHAVOC); }
int32_t avgdvg_video_start_starwars() { return avgdvg_start_common(AVGDVG_STARWARS); }
int32_t avgdvg_video_start_quantum() { return avgdvg_start_common(AVGDVG_QUANTUM); }

void avgdvg_video_stop_dvg() { stop_common(); }
void avgdvg_video_stop_avg() { stop_common(); }

void avgdvg_draw_screen_dvg(Bitmap* bitmap, int32_t full_refresh) {
    if (overlay)
        vector_render_over_backdrop(bitmap, overlay, full_refresh);
    else
        vector_render_list(bitmap);
}
void avgdvg_draw_screen_avg(Bitmap* bitmap, int32_t full_refresh) { avgdvg_draw_screen_dvg(bitmap, full_refresh); }

void avgdvg_clear_busy(int32_t) { busy = 0; }

void avgdvg_run_list_w(uint32_t, uint32_t) {
    // A go while busy is dropped and not counted.
    if (busy) return;
    vector_run_count++;
    run_length = 1;
    busy = 1;
    if (vg_type == AVGDVG_DVG) {
        dvg_generate_vector_list();
        // Scales of -1 can pull the total below zero, hence the floor. Ten vectors at scale 9 give
        // 1 + 90 = 91 units, or 409.5 us.
        last_busy_time = std::max(run_length, 0) * 4.5e-6;
        timer_arm_once(last_busy_time, 1, avgdvg_clear_busy);
        return;
    }
    avg_generate_vector_list();
    // No whole pixel was covered, so the go is taken back: it is not counted and the generator is
    // idle at once, with no timer armed.
    if (run_length < 2) {
        vector_run_count--;
        busy = 0;
        last_busy_time = 0.0;
        return;
    }
    last_busy_time = run_length * 1.5e-6;
    timer_arm_once(last_busy_time, 1, avgdvg_clear_busy);
}

void avgdvg_halt_w(uint32_t, uint32_t) { busy = 0; }

uint32_t avgdvg_idle_r(uint32_t) { return busy ? 0 : 1; }

namespace {
void colorram_store(int index, int value) { vector_colours[index & 15] = value & 15; }
}  // namespace

void tempest_colorram_w(uint32_t offset, uint32_t data) {
    // Bit 0 of the data has no effect, as the values come in equal pairs: 2 and 3 both give 3.
    static constexpr int map[16] = {7, 7, 3, 3, 6, 6, 2, 2, 5, 5, 1, 1, 4, 4, 0, 0};
    colorram_store(static_cast<int>(offset & 15), map[data & 15]);
}

void mhavoc_colorram_w(uint32_t offset, uint32_t data) {
    // Bit 2 has no effect: 9 and 13 both select pen 2.
    static constexpr int map[16] = {7, 6, 5, 4, 7, 6, 5, 4, 3, 2, 1, 0, 3, 2, 1, 0};
    logerror("vector_colours: %02x: %02x\n", offset, data);
    colorram_store(static_cast<int>(offset & 15), map[data & 15]);
}

void quantum_colorram_w(uint32_t offset, uint32_t data) {
    static constexpr int map[16] = {7, 0, 3, 1, 2, 5, 6, 4, 7, 0, 3, 1, 2, 5, 6, 4};
    // Entries sit on even offsets, so offset 6 is entry 3. Bit 3 of the data has no effect, since
    // the table repeats after eight values.
    colorram_store(static_cast<int>((offset >> 1) & 15), map[data & 15]);
}

void avgdvg_palette_setup(int type, uint8_t* palette) {
    // Pens 0 to 7 are the on/off mixes of red (4), green (2) and blue (1); the index table reset
    // below refers to these.
    for (int i = 0; i < 8; i++) {
        palette[3 * i] = (i & 4) ? 255 : 0;
        palette[3 * i + 1] = (i & 2) ? 255 : 0;
        palette[3 * i + 2] = (i & 1) ? 255 : 0;
    }
    for (int i = 0; i < 16; i++) vector_colours[i] = i & 7;
    const int total = Machine->drv ? Machine->drv->total_colors : 256;
    switch (type) {
        case 1:
            shade_fill(palette, R | G | B, 8, 136, 0, 255);
            vector_colours[1] = 7;
            break;
        case 2:
            shade_fill(palette, G | B, 8, 136, 1, 254);
            vector_colours[0] = 3;
            break;
        case 3:
            shade_fill(palette, R, 8, 23, 1, 254);
            shade_fill(palette, G, 24, 31, 1, 254);
            shade_fill(palette, R | G | B, 32, 47, 1, 254);
            if (overlay) artwork_release(overlay);
            // The overlay gets the pens from 48 up, directly behind the three ramps. A previous
            // one is released first, as set-up may run again.
            overlay = artwork_read_png_fullscreen("bzone.png", 48, total - 48);
            if (overlay) copy_overlay_palette(palette);
            break;
        case 4:
        case 5: {
            shade_fill(palette, R, 8, 47, 10, 250);
            shade_fill(palette, B, 48, 87, 10, 250);
            shade_fill(palette, R | B, 88, 127, 10, 250);
            shade_fill(palette, G, 128, 147, 10, 250);
            shade_fill(palette, R | G, 148, 167, 10, 250);
            shade_fill(palette, G | B, 168, 181, 10, 250);
            shade_fill(palette, R | G | B, 182, 194, 10, 250);
            // (P, Q) component indexes: 0 red, 1 green, 2 blue.
            static constexpr int pq[6][2] = {{0, 1}, {0, 2}, {2, 0}, {2, 1}, {1, 0}, {1, 2}};
            for (int j = 0; j < 6; j++)
                for (int k = 7; k <= 16; k++) {
                    // Six two-colour ramps of ten pens fill 195 to 254. The first component is
                    // about twice the second: k = 16 gives 255 and 127, k = 7 gives 111 and 55.
                    uint8_t* pen = palette + 3 * (195 + 10 * j + k - 7);
                    pen[0] = pen[1] = pen[2] = 0;
                    pen[pq[j][0]] = static_cast<uint8_t>(16 * k - 1);
                    pen[pq[j][1]] = static_cast<uint8_t>(8 * k - 1);
                }
            break;
        }
        case 6:
            if (overlay) artwork_release(overlay);
            overlay = artwork_read_png_fullscreen("astdelux.png", 32, total - 32);
            if (overlay) {
                shade_fill(palette, G | B, 8, 23, 1, 254);
                shade_fill(palette, G | B, 24, 31, 1, 254);
                // Adds a fixed red part to the upper aqua ramp. Without an overlay its pens are
                // free, so one longer ramp is used instead.
                for (int i = 24; i <= 31; i++) palette[3 * i] = 80;
                copy_overlay_palette(palette);
            } else {
                shade_fill(palette, G | B, 8, 136, 1, 254);
            }
            vector_colours[1] = 3;
            break;
        default: logerror("Wrong palette type in avgdvg.c\n"); break;
    }
}

void avgdvg_white_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    colortable_identity(colortable);
    avgdvg_palette_setup(1, palette);
}
void avgdvg_aqua_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    colortable_identity(colortable);
    avgdvg_palette_setup(2, palette);
}
void avgdvg_bzone_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    colortable_identity(colortable);
    avgdvg_palette_setup(3, palette);
}
void avgdvg_multi_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    colortable_identity(colortable);
    avgdvg_palette_setup(4, palette);
}
void avgdvg_starwars_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    colortable_identity(colortable);
    avgdvg_palette_setup(5, palette);
}
void avgdvg_astdelux_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    colortable_identity(colortable);
    avgdvg_palette_setup(6, palette);
}

int32_t avgdvg_take_run_count() {
    const int32_t n = vector_run_count;
    vector_run_count = 0;
    return n;
}

int avgdvg_busy() { return busy; }
double avgdvg_last_busy_time() { return last_busy_time; }
int avgdvg_type() { return vg_type; }
int avgdvg_colorram(int index) { return vector_colours[index & 15]; }
const Artwork* avgdvg_overlay() { return overlay; }

// Leaves the overlay and the vector RAM pointer alone. The banks are null afterwards, so a video
// start is needed before a list can be read.
void avgdvg_reset_for_tests() {
    vg_type = 1;
    byte_order_flag = 0;
    busy = 0;
    bank[0] = bank[1] = nullptr;
    bank_lo[0] = bank_lo[1] = bank_hi[0] = bank_hi[1] = nullptr;
    run_length = 0;
    for (int i = 0; i < 16; i++) vector_colours[i] = i & 7;
    vector_run_count = 0;
    last_busy_time = 0.0;
}
