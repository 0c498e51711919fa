// What the cheat screens share: text lines, clearing, key waits, the menu
// loop, paged lists, the number entry, the one-line text editor and the help
// screens with the help file.
//
// Key waits show a frame at a time until a key comes (the game stands still
// meanwhile), so the display stays current and a key pressed twice in a row
// counts twice; a held key repeats at the interface's pace where a screen
// allows it.
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "ui/cheat.h"

// Screen and font-cell sizes that every centring, clearing and paging calculation here reads;
// cheat_metrics_note copies them from Machine.
CheatMetrics cheat_metrics;
// Shared by the general and the built-in help: each fills it, shows it and clears it again, so
// nothing is kept between two help screens.
CheatHelpLines cheat_help_lines;

namespace {

// Assumes a fixed-pitch font: each byte takes one cell of fw pixels.
int32_t text_width(const char* text) { return static_cast<int32_t>(std::strlen(text)) * cheat_metrics.fw; }

// Text wider than the screen starts at the left edge instead of at a negative x. With uw 256 and
// fw 6, ten characters give (256 - 60) / 2 = 98.
int32_t centred_x(const char* text) {
    const int32_t x = (cheat_metrics.uw - text_width(text)) / 2;
    return x < 0 ? 0 : x;
}

// The key the repeating wait last returned, while it stays down, and the
// frames it has been held since it last counted.
InputCode repeat_key = KEY_SEQ_END;
// repeat_frames counts checks since the key last counted; the key counts again once that exceeds
// repeat_delay, which is long after the first press and short afterwards.
int32_t repeat_frames = 0, repeat_delay = 0;

// Frames at the game's rate of n / 60 seconds.
int32_t frames_of(int32_t sixtieths) {
    // Without a running driver 60 frames a second is assumed. The result is cut to whole frames
    // but never falls below one: 8 sixtieths at 30 fps give 4 frames, 1 sixtieth at 30 fps gives
    // 1.
    const float fps = Machine->drv ? Machine->drv->frames_per_second : 60.0f;
    const int32_t n = static_cast<int32_t>(static_cast<float>(sixtieths) * fps / 60.0f);
    return n > 0 ? n : 1;
}

// The next key that counts, showing a frame at a time while none does. A
// held key counts again after 24/60 s and then every 8/60 s when `repeat`.
InputCode next_press(bool repeat) {
    // Each pass looks at the held key first, then for a new press, and shows a frame only if
    // neither counts. At 60 fps a held key returns on the 25th check (25 > 24), then on each 9th,
    // which leaves 24 and then 8 frames between.
    for (;;) {
        if (repeat && repeat_key != KEY_SEQ_END) {
            if (!input_code_is_pressed(repeat_key)) {
                repeat_key = KEY_SEQ_END;
            } else if (++repeat_frames > repeat_delay) {
                repeat_frames = 0;
                repeat_delay = frames_of(8);
                return repeat_key;
            }
        }
        const InputCode c = input_code_scan_new_press();
        // Shift only changes what other keys do.
        if (c == KEYCODE_LSHIFT || c == KEYCODE_RSHIFT) continue;
        if (c != KEY_SEQ_END) {
            // A new key takes over the repeat from one still held. A wait without repeat clears
            // the record, so a key held there cannot begin repeating in the next screen that
            // allows it.
            repeat_key = repeat ? c : KEY_SEQ_END;
            repeat_frames = 0;
            repeat_delay = frames_of(24);
            return c;
        }
        // The frame is what lets time pass; without it the loop would spin on the same input and
        // the display would freeze.
        host_frame_update();
    }
}

bool is_down(InputCode key) { return key == KEYCODE_DOWN || key == KEYCODE_2_PAD; }
bool is_up(InputCode key) { return key == KEYCODE_UP || key == KEYCODE_8_PAD; }
bool is_home(InputCode key) { return key == KEYCODE_HOME || key == KEYCODE_7_PAD; }
bool is_end(InputCode key) { return key == KEYCODE_END || key == KEYCODE_1_PAD; }
bool is_pgdn(InputCode key) { return key == KEYCODE_PGDN || key == KEYCODE_3_PAD; }
bool is_pgup(InputCode key) { return key == KEYCODE_PGUP || key == KEYCODE_9_PAD; }
bool is_enter(InputCode key) { return key == KEYCODE_ENTER || key == KEYCODE_ENTER_PAD; }
bool is_leave(InputCode key) { return key == KEYCODE_ESC || key == KEYCODE_TAB; }

// Steps to the next value whose two digits are both decimal, so 0x09 is followed by 0x10. No value
// above 0x99 passes the test; 0x200 is there to end the loop.
int32_t bcd_up(int32_t v) {
    do v++;
    while (!bcd_byte_is_valid(v) && v < 0x200);
    return v;
}
// Steps to the previous valid value: 0x10 goes through 0x0F to 0x0A and lands on 0x09. Zero would
// become -1, so the number entry compares with its lower bound before calling this.
int32_t bcd_down(int32_t v) {
    do v--;
    while (!bcd_byte_is_valid(v) && v > 0);
    return v;
}
// Leaves a valid value alone and otherwise moves up to the next one, 0x0A becoming 0x10.
int32_t bcd_raise(int32_t v) {
    while (!bcd_byte_is_valid(v) && v < 0x200) v++;
    return v;
}
// The downward counterpart: 0x0A becomes 0x09 and 0xFF becomes 0x99, while valid values stay as
// they are.
int32_t bcd_lower(int32_t v) {
    while (!bcd_byte_is_valid(v) && v > 0) v--;
    return v;
}

}  // namespace

// Has to run before anything is laid out, and again if the screen or font size changes, since the
// other functions use only this copy.
void cheat_metrics_note() {
    cheat_metrics.uw = Machine->uiwidth;
    cheat_metrics.uh = Machine->uiheight;
    // The fallback cell of 6 by 8 keeps both sizes above zero; the help view divides by fh without
    // testing it.
    cheat_metrics.fw = Machine->uifontwidth > 0 ? Machine->uifontwidth : 6;
    cheat_metrics.fh = Machine->uifontheight > 0 ? Machine->uifontheight : 8;
}

// An x of 0 asks for centring, not for the left edge. Any x off the screen falls back to the left
// edge, and a null text draws nothing.
void cheat_text_at_color(int32_t color, int32_t x, int32_t y, const char* text) {
    if (!text) return;
    if (x == 0) x = centred_x(text);
    if (x < 0 || x > cheat_metrics.uw) x = 0;
    ui_text_span(text, text + std::strlen(text), x, y, color);
}

void cheat_text_at(int32_t cursor, int32_t x, int32_t y, const char* format, ...) {
    // Longer results are cut to 87 characters plus the terminator.
    char line[88];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(line, sizeof line, format, ap);
    va_end(ap);
    if (x == 0) x = centred_x(line);
    if (x < 0 || x > cheat_metrics.uw) x = 0;
    ui_text_span(line, line + std::strlen(line), x, y, 0);
    // The cursor is an underscore in the cell just after the text, so it moves as the text changes
    // length.
    if (cursor) ui_text_at("_", x + text_width(line), y);
}

// Does nothing while there is no screen bitmap.
void cheat_screen_clear() {
    if (Machine->scrbitmap) host_bitmap_clear(Machine->scrbitmap);
}

// Returns only after the key is up again, so one press answers one question and cannot also answer
// the next screen.
InputCode cheat_key_wait() {
    const InputCode key = next_press(false);
    cheat_key_release_wait(key);
    return key;
}

// Returns while the key may still be down, which is what allows repeats. A loop using it must wait
// for the release itself before leaving, as the number entry and the text editor do.
InputCode cheat_key_wait_repeat() { return next_press(true); }

void cheat_key_release_wait(InputCode code) {
    while (input_code_is_pressed(code)) host_frame_update();
}

int32_t cheat_shift_held() {
    return input_code_is_pressed(KEYCODE_LSHIFT) || input_code_is_pressed(KEYCODE_RSHIFT) ? 1 : 0;
}

// Erases a row by drawing spaces over it from the left edge.
void cheat_text_line_clear(int32_t y) {
    // Rounded up so that a partial cell at the right is covered as well: 256 pixels at 6 per cell
    // need 43 cells, not 42.
    const int32_t cells = cheat_metrics.fw > 0 ? (cheat_metrics.uw + cheat_metrics.fw - 1) / cheat_metrics.fw : 0;
    if (cells <= 0) return;
    std::string spaces(static_cast<size_t>(cells), ' ');
    ui_text_span(spaces.data(), spaces.data() + spaces.size(), 0, y, 0);
}

// Clears rows starting at from and below to; to itself is not the start of a cleared row. The last
// row can reach past to when the distance is not a multiple of fh.
void cheat_text_lines_clear(int32_t from, int32_t to) {
    for (int32_t y = from; y < to; y += cheat_metrics.fh) cheat_text_line_clear(y);
}

// Builds one centred item per text up to the null that ends the array. Blank texts get an item
// too, so an item's index equals its index in texts. The items keep pointers to the strings, which
// must outlive them.
int32_t cheat_menu_layout(const char* const* texts, std::vector<UiTextItem>& items, int32_t y) {
    items.clear();
    int32_t n = 0;
    for (const char* const* t = texts; *t; t++, n++) {
        // A blank text moves down only half a row, making a small gap. With fh 8 and y 10, "A", ""
        // and "B" land at 10, 14 and 24.
        if (n > 0) y += **t ? cheat_metrics.fh + 2 : cheat_metrics.fh / 2;
        int32_t x = (cheat_metrics.uw - text_width(*t)) / 2;
        if (x < 0) x = 0;
        items.push_back(UiTextItem{*t, 0, x, y});
    }
    return n;
}

// Draws the menu and handles one key. Moving the selection ends the call with CHEAT_OUTCOME_KEY,
// so the new highlight appears when the function is called again with the same selection.
InputCode cheat_menu_select(int32_t* selection, std::vector<UiTextItem>& items, int32_t page_keys, int32_t release,
                            int32_t min, int32_t max, int32_t* outcome) {
    // A reversed range is shown on screen, and after a key both the selection and the return value
    // are -256.
    if (max < min) {
        cheat_text_at(0, 0, 0, "SM : Mini = %d - Maxi = %d", min, max);
        cheat_key_wait();
        *outcome = CHEAT_OUTCOME_LEAVE;
        *selection = -256;
        return static_cast<InputCode>(-256);
    }
    const int32_t count = static_cast<int32_t>(items.size());
    // The range is narrowed to the items that exist. If none is left, the menu counts as left with
    // ESC and the selection is not touched.
    max = std::min(max, count - 1);
    min = std::max(min, 0);
    if (max < min) {
        *outcome = CHEAT_OUTCOME_LEAVE;
        return KEYCODE_ESC;
    }
    // Blank separators have an item but cannot be chosen; the up and down moves step over them.
    auto empty = [&](int32_t i) { return !items[static_cast<size_t>(i)].text || !*items[static_cast<size_t>(i)].text; };
    *selection = std::clamp(*selection, min, max);
    *outcome = CHEAT_OUTCOME_NONE;
    InputCode key;
    do {
        // Everything is redrawn on each pass, so the former selection loses its highlight as the
        // new one gains it.
        for (int32_t i = 0; i < count; i++) {
            UiTextItem& it = items[static_cast<size_t>(i)];
            it.color = i == *selection ? 1 : 0;
            if (it.text) ui_text_span(it.text, it.text + std::strlen(it.text), it.x, it.y, it.color);
        }
        key = next_press(false);
        if (is_down(key)) {
            // Past the end the selection wraps to min, then moves on over blanks. With "A", "",
            // "B", down from 0 tries 1, finds it blank and stops at 2; max bounds the search.
            int32_t s = *selection + 1;
            if (s > max) s = min;
            while (empty(s) && s < max) s++;
            *selection = s;
            *outcome = CHEAT_OUTCOME_KEY;
        } else if (is_up(key)) {
            // Mirrors the downward move: wrap to max, then back over blanks no further than min.
            int32_t s = *selection - 1;
            if (s < min) s = max;
            while (empty(s) && s > min) s--;
            *selection = s;
            *outcome = CHEAT_OUTCOME_KEY;
        } else if (is_home(key)) {
            // With page_keys set, Home and End are handed back with the selection unchanged, so a
            // paged list can apply them to the whole list. Otherwise they move within this menu
            // and the loop goes on.
            if (page_keys) *outcome = CHEAT_OUTCOME_KEY;
            else *selection = min;
        } else if (is_end(key)) {
            if (page_keys) *outcome = CHEAT_OUTCOME_KEY;
            else *selection = max;
        } else if (is_enter(key)) {
            *outcome = CHEAT_OUTCOME_ENTER;
        } else if (is_leave(key)) {
            *outcome = CHEAT_OUTCOME_LEAVE;
        } else {
            *outcome = CHEAT_OUTCOME_KEY;
        }
        // Only Home and End without page_keys get here, as every other key sets an outcome.
        if (*outcome == CHEAT_OUTCOME_NONE) cheat_key_release_wait(key);
    } while (*outcome == CHEAT_OUTCOME_NONE);
    // Without release the key may still be down on return.
    if (release) cheat_key_release_wait(key);
    return key;
}

// Moves through a list of count entries shown page at a time. start is the index of the page's
// first entry and line the row on it, so the chosen entry is start + line. Both are written only
// when the key was one of the movement keys.
bool cheat_paged_key(InputCode key, int32_t count, int32_t page, int32_t* start, int32_t* line) {
    if (count <= 0 || page <= 0) return false;
    int32_t o = *start, n = *line;
    // Start of the final page, which may be short: 25 entries in pages of 10 give 20. Exactly 20
    // entries give 10, because of the count - 1.
    const int32_t last_page = page * ((count - 1) / page);
    // Rows in use on the page starting at s; for the example above, 5 at start 20.
    auto lines_on = [&](int32_t s) { return std::min(page, count - s); };
    if (is_down(key)) {
        if (n < lines_on(o) - 1) {
            n++;
        } else {
            // Leaving the bottom row goes to the top of the next page, or of the first page after
            // the last. A list that fits on one page wraps within it.
            n = 0;
            if (count > page) o = o + page > last_page ? 0 : o + page;
        }
    } else if (is_up(key)) {
        if (n > 0) {
            n--;
        } else {
            // Leaving the top row goes to the bottom of the previous page. The row is worked out
            // after the new start, since the last page may be shorter.
            if (count > page) o = o == 0 ? last_page : o - page;
            n = lines_on(o) - 1;
        }
    } else if (is_home(key)) {
        o = 0;
        n = 0;
    } else if (is_end(key)) {
        o = last_page;
        n = lines_on(o) - 1;
    } else if (is_pgdn(key)) {
        // The row is kept if an entry exists a full page further on, otherwise the last entry is
        // chosen. With 25 entries in tens, entry 13 goes to 23, but entry 17 goes to 24.
        if (o + n < count - page) {
            o += page;
        } else {
            o = last_page;
            n = (count - 1) % page;
        }
    } else if (is_pgup(key)) {
        // On the first page start + line is below page, so start never becomes negative; there the
        // move goes to the first entry.
        if (o + n > page) {
            o -= page;
        } else {
            o = 0;
            n = 0;
        }
    } else {
        return false;
    }
    // Keeps the row on an existing entry even if line came in too large for the page.
    n = std::clamp(n, 0, std::max(0, lines_on(o) - 1));
    *start = o;
    *line = n;
    return true;
}

// The upper limit 0x9A checks the high digit and the mask checks the low one, so exactly 0x00 to
// 0x99 in decimal digits pass.
bool bcd_byte_is_valid(int32_t value) { return value >= 0 && value < 0x9A && (value & 0x0F) < 10; }

// Lets the user step a number between min and max. Returns the number on Enter, -256 when left or
// when the range is reversed, and -512 on F1, so callers must test for these two before using the
// result.
int32_t cheat_value_enter(int32_t value, int32_t bcd, int32_t no_offset, int32_t wrap, int32_t show_twice, int32_t min,
                          int32_t max, const char* format, const char* title, int32_t clear, int32_t y) {
    const int32_t fh = cheat_metrics.fh;
    if (clear) cheat_screen_clear();
    if (max < min) {
        cheat_text_at(0, 0, 0, "SV : Mini = %d - Maxi = %d", min, max);
        cheat_key_wait();
        return -256;
    }
    // Bounds must themselves be valid decimal codes for stepping to land on them: a max of 0xFF
    // becomes 0x99.
    if (bcd) {
        min = bcd_lower(min);
        max = bcd_lower(max);
    }
    // A range starting at 0 is shown starting at 1 unless no_offset is set: 0 to 7 appears as 1 to
    // 8, and the one is taken off again before returning.
    const bool offset = min == 0 && !no_offset;
    int32_t lo = min, hi = max, v = value;
    if (offset) {
        lo++;
        hi++;
        v++;
        // Adding one can leave a decimal code invalid, so 0x09 becomes 0x0A and is raised to 0x10.
        if (bcd) {
            lo = bcd_raise(lo);
            hi = bcd_raise(hi);
            v = bcd_raise(v);
        }
    }
    if (title && *title) {
        // The title goes through "%s" so that a percent sign in it is printed and not read as a
        // format.
        cheat_text_at(0, 0, y, "%s", title);
        y += fh + 2;
    }
    cheat_text_at(0, 0, y, "(Arrow Keys Change Value)");
    const int32_t value_y = y + 2 * fh;
    int32_t result = 0;
    for (;;) {
        if (v < lo || v > hi) cheat_text_at(0, 0, 0, "Value is out of range !");
        else cheat_text_line_clear(0);
        // The row is cleared first because a shorter number would leave the ends of a longer one
        // standing.
        cheat_text_line_clear(value_y);
        char shown[64];
        // In decimal-code mode the format argument is not used. Otherwise it must take one int, or
        // two when show_twice is set, both receiving the same value.
        if (bcd) std::snprintf(shown, sizeof shown, v > 255 ? "%03X" : "%02X", static_cast<unsigned>(v));
        else if (show_twice) std::snprintf(shown, sizeof shown, format, v, v);
        else std::snprintf(shown, sizeof shown, format, v);
        cheat_text_at(0, 0, value_y, "%s", shown);

        const InputCode key = cheat_key_wait_repeat();
        if (key == KEYCODE_UP || key == KEYCODE_RIGHT || key == KEYCODE_8_PAD || key == KEYCODE_6_PAD) {
            // Testing for at or beyond the bound also holds a starting value that is already too
            // high; without wrap the key then does nothing.
            if (v >= hi) {
                if (wrap) v = lo;
            } else {
                v = bcd ? bcd_up(v) : v + 1;
            }
        } else if (key == KEYCODE_DOWN || key == KEYCODE_LEFT || key == KEYCODE_2_PAD || key == KEYCODE_4_PAD) {
            if (v <= lo) {
                if (wrap) v = hi;
            } else {
                v = bcd ? bcd_down(v) : v - 1;
            }
        } else if (is_home(key)) {
            // Home and End also bring a value that started out of range back into it.
            v = lo;
        } else if (is_end(key)) {
            v = hi;
        } else if (is_enter(key)) {
            cheat_key_release_wait(key);
            result = 1;
            break;
        } else if (is_leave(key)) {
            cheat_key_release_wait(key);
            result = -256;
            break;
        } else if (key == KEYCODE_F1) {
            cheat_key_release_wait(key);
            result = -512;
            break;
        } else {
            // Other keys are waited out, so holding one does not keep coming back as a repeat. The
            // arrows skip this wait so that they can repeat.
            cheat_key_release_wait(key);
        }
    }
    if (clear) cheat_screen_clear();
    if (result != 1) return result;
    if (offset) {
        // Undoes the shift made on entry: 0x10 becomes 0x0F and is lowered to 0x09, the value that
        // was shown as 10.
        v--;
        if (bcd) v = bcd_lower(v);
    }
    return v;
}

// Turns a key into the character it types, or 0 if it types none. hex_only 1 takes only
// hexadecimal digits, always upper case and regardless of shift; hex_only 2 takes everything
// except a colon.
char cheat_key_char(InputCode code, int32_t shifted, int32_t hex_only) {
    if (hex_only == 1) {
        if (code <= KEYCODE_F) return static_cast<char>('A' + code);
        if (code >= KEYCODE_0 && code <= KEYCODE_9) return static_cast<char>('0' + (code - KEYCODE_0));
        return 0;
    }
    if (code > 111) return 0;
    char c = 0;
    if (code <= KEYCODE_Z) {
        // Relies on the letter codes running from A at 0 upwards without gaps.
        c = static_cast<char>((shifted ? 'A' : 'a') + code);
    } else if (code >= KEYCODE_0 && code <= KEYCODE_9) {
        // The string is indexed by the digit, so it starts with the character above 0: shifted 0
        // gives ")" and shifted 2 gives "@".
        c = shifted ? ")!@#$%^&*("[code - KEYCODE_0] : static_cast<char>('0' + (code - KEYCODE_0));
    } else {
        switch (code) {
            case KEYCODE_TILDE: c = shifted ? '~' : '`'; break;
            case KEYCODE_MINUS: c = shifted ? '_' : '-'; break;
            case KEYCODE_EQUALS: c = shifted ? '+' : '='; break;
            case KEYCODE_OPENBRACE: c = shifted ? '{' : '['; break;
            case KEYCODE_CLOSEBRACE: c = shifted ? '}' : ']'; break;
            case KEYCODE_COLON: c = shifted ? ':' : ';'; break;
            case KEYCODE_QUOTE: c = shifted ? '"' : '\''; break;
            case KEYCODE_BACKSLASH: c = shifted ? '|' : '\\'; break;
            case KEYCODE_COMMA: c = shifted ? '<' : ','; break;
            case KEYCODE_STOP: c = shifted ? '>' : '.'; break;
            case KEYCODE_SLASH: c = shifted ? '?' : '/'; break;
            case KEYCODE_SPACE: c = ' '; break;
            case KEYCODE_SLASH_PAD: c = '/'; break;
            case KEYCODE_ASTERISK: c = '*'; break;
            case KEYCODE_MINUS_PAD: c = '-'; break;
            case KEYCODE_PLUS_PAD: c = '+'; break;
            default: c = 0;
        }
    }
    // The name editors take no ":", which would split the saved line.
    if (hex_only == 2 && c == ':') return 0;
    return c;
}

// Edits a copy and returns 1 when accepted or 2 when left, so text stays unchanged on leaving. The
// buffer needs room for max_length characters plus the terminator.
int32_t cheat_text_edit(int32_t x, int32_t y, char* text, int32_t max_length, int32_t hex_only) {
    if (!text || max_length < 0) return 2;
    std::string copy(text, strnlen(text, static_cast<size_t>(max_length)));
    size_t cursor = copy.size();
    const int32_t fw = cheat_metrics.fw;
    int32_t result = 0;
    while (!result) {
        cheat_text_line_clear(y);
        // One extra cell leaves room for the cursor behind the last character. With x 0 the line
        // is centred afresh on each pass as its length changes.
        const int32_t cells = static_cast<int32_t>(copy.size()) + 1;
        int32_t left = x != 0 ? x : (cheat_metrics.uw - cells * fw) / 2;
        if (left < 0) left = 0;
        // Runs one position past the end, drawing a blank there, so the highlighted cursor has a
        // cell even in an empty text.
        for (size_t i = 0; i <= copy.size(); i++) {
            const char c = i < copy.size() ? copy[i] : ' ';
            ui_text_span(&c, &c + 1, left + static_cast<int32_t>(i) * fw, y, i == cursor ? 1 : 0);
        }
        const InputCode key = cheat_key_wait_repeat();
        const bool short_enough = static_cast<int32_t>(copy.size()) < max_length;
        if (key == KEYCODE_INSERT || key == KEYCODE_0_PAD) {
            // Opens a gap for typing over; at the end of the text or at full length it does
            // nothing.
            if (short_enough && cursor < copy.size()) copy.insert(cursor, 1, ' ');
        } else if (is_end(key)) {
            cursor = copy.size();
        } else if (is_home(key)) {
            cursor = 0;
        } else if (key == KEYCODE_LEFT || key == KEYCODE_4_PAD) {
            if (cursor > 0) cursor--;
        } else if (key == KEYCODE_RIGHT || key == KEYCODE_6_PAD) {
            if (cursor < copy.size()) cursor++;
        } else if (key == KEYCODE_BACKSPACE) {
            if (cursor > 0) {
                copy.erase(cursor - 1, 1);
                cursor--;
            }
        } else if (key == KEYCODE_DEL || key == KEYCODE_DEL_PAD) {
            // Empties the whole line, not just the character under the cursor.
            copy.clear();
            cursor = 0;
        } else if (is_enter(key)) {
            cheat_key_release_wait(key);
            // Copies the terminator too. The starting copy and both ways of growing it are limited
            // to max_length, so this fits the buffer described above.
            std::memcpy(text, copy.c_str(), copy.size() + 1);
            result = 1;
        } else if (is_leave(key)) {
            cheat_key_release_wait(key);
            result = 2;
        } else {
            const char c = cheat_key_char(key, cheat_shift_held(), hex_only);
            // Typing replaces the character under the cursor, which is allowed at full length;
            // only adding at the end needs room.
            if (c && (cursor < copy.size() || short_enough)) {
                if (cursor < copy.size()) copy[cursor] = c;
                else copy.push_back(c);
                cursor++;
            }
        }
    }
    cheat_text_line_clear(y);
    return result;
}

// ---------------------------------------------------------------------------
// Help

void cheat_help_lines_free(CheatHelpLines& lines) { lines.clear(); }

// Copies a null-terminated array of texts, at most 999 lines of 32 characters each; the rest is
// cut off. Former lines are dropped first.
int32_t cheat_help_lines_from_texts(const char* const* texts, CheatHelpLines& lines) {
    lines.clear();
    for (const char* const* t = texts; *t && lines.size() < 999; t++) lines.emplace_back(std::string(*t).substr(0, 32));
    return static_cast<int32_t>(lines.size());
}

// Returns the number of lines read. A name that cannot be resolved or opened gives 0, which the
// help view shows as no help being available.
int32_t cheat_help_file_load(const char* name, CheatHelpLines& lines) {
    const int32_t fh = cheat_metrics.fh;
    lines.clear();
    const int32_t y = (cheat_metrics.uh - fh) / 2;
    cheat_text_at(0, 0, y, "Loading help...");
    char host[1024];
    const std::string device = cheat_device_path(name);
    gzFile file = nullptr;
    // zlib reads a file that is not compressed as it stands, so the help file may be either plain
    // or gzipped.
    if (!device.empty() && host_file_host_path(device.c_str(), host, sizeof host)) file = gzopen(host, "r");
    if (file) {
        // Room for 31 characters and the terminator, so longer lines continue in the next entry:
        // 40 characters become entries of 31 and 9.
        char piece[32];
        while (lines.size() < 999 && gzgets(file, piece, sizeof piece)) {
            if (piece[0] == ';') continue;
            size_t n = std::strlen(piece);
            // Only a real line end is dropped; a piece cut from a long line
            // keeps all its characters.
            while (n > 0 && (piece[n - 1] == '\n' || piece[n - 1] == '\r')) n--;
            lines.emplace_back(piece, n);
        }
        gzclose(file);
    }
    cheat_text_line_clear(y);
    return static_cast<int32_t>(lines.size());
}

void cheat_help_view(const CheatHelpLines& lines) {
    const int32_t fh = cheat_metrics.fh, uh = cheat_metrics.uh;
    char footer[32];
    std::snprintf(footer, sizeof footer, "%c Return to Main Menu %c", UI_GLYPH_ARROW_RIGHT, UI_GLYPH_ARROW_LEFT);
    const int32_t footer_y = uh - 3 * fh;
    cheat_screen_clear();
    const int32_t count = static_cast<int32_t>(lines.size());
    if (count == 0) {
        cheat_text_at(0, 0, uh / 2 - fh, "No Help Available !");
        cheat_text_at(0, 0, footer_y, "%s", footer);
        cheat_key_wait();
        cheat_screen_clear();
        return;
    }
    // Six rows are kept for the arrows, the footer and spacing: 224 pixels at 8 per row show 22
    // lines. At least one line is shown on a very low screen.
    const int32_t page = std::max(1, uh / fh - 6);
    // A short text is centred vertically: 10 lines with room for 22 start 6 rows down.
    const int32_t top = count < page ? fh * ((page - count) / 2) : 0;
    // The furthest the view scrolls, with the last line at the bottom. It is 0 if everything fits,
    // so the movement keys then change nothing.
    const int32_t last_start = std::max(0, count - page);
    int32_t first = 0;
    bool redraw = true;
    for (;;) {
        if (redraw) {
            cheat_screen_clear();
            if (first > 0) cheat_text_at(0, 0, top, "%c", UI_GLYPH_ARROW_UP);
            // The row at top is left free for the up arrow, drawn when lines lie above.
            int32_t y = top + fh;
            // Padding to 30 characters gives shorter lines the same width, so centring each of
            // them still lines up their left edges.
            for (int32_t i = first; i < count && i < first + page; i++, y += fh)
                cheat_text_at(0, 0, y, "%-30s", lines[static_cast<size_t>(i)].c_str());
            // y has already moved on to the row below the last line drawn.
            if (first + page < count) cheat_text_at(0, 0, y, "%c", UI_GLYPH_ARROW_DOWN);
            cheat_text_at(0, 0, footer_y, "%s", footer);
        }
        const InputCode key = cheat_key_wait();
        const int32_t before = first;
        if (is_down(key)) first = std::min(first + 1, last_start);
        else if (is_up(key)) first = std::max(first - 1, 0);
        else if (is_pgdn(key)) first = std::min(first + page, last_start);
        else if (is_pgup(key)) first = std::max(first - page, 0);
        else if (is_end(key)) first = last_start;
        else if (is_home(key)) first = 0;
        else if (is_leave(key) || is_enter(key)) break;
        // Keys that did not move the view cause no redraw.
        redraw = first != before;
    }
    cheat_screen_clear();
}

void cheat_help_general() {
    cheat_help_file_load("CHEAT.HLP", cheat_help_lines);
    cheat_help_view(cheat_help_lines);
    cheat_help_lines_free(cheat_help_lines);
}

namespace {

// These texts must end with a null pointer, which stops the copying loop; an empty string gives a
// blank line. Lines need to stay within the 32 characters that loop keeps.
const char* const help_search_speed[] = {
    "   Select Search Speed Help", "",
    "Slow search:", "  Scans all memory; much memory", "  may be needed.", "",
    "Normal search:", "  Scans the areas of RAM and", "  BANK1 to BANK8.", "",
    "Fastest search:", "  Scans the useful memory area,", "  for NEOGEO games and games", "  with TM34010 CPU(s).", "",
    "Select Memory Area:", "  Scans the areas you select.", "",
    "Help (F10):", "  Display this help", nullptr};

const char* const help_watch[] = {
    "      Choose Watch Help", "",
    "Delete:", "  Disables the selected watch.", "",
    "Copy (Enter):", "  Copies the previous watch", "  into the selected one.", "",
    "Notes:", "  Arrows change the address;", "  <1> ... <8> add 1 to a digit;", "  <9> and <0> change the CPU;",
    "  <I><J><K><L> move the watches.", "",
    "Save (F1):", "  Adds the watch to the list.", "",
    "Edit (F3):", "  Edits the address as text.", "",
    "Far Copy (F4):", "  Copies the watch into the", "  first free watch.", "",
    "Save All (F6):", "  Adds every watch to the list.", "",
    "Del All (F7):", "  Disables every watch.", "",
    "Help (F10):", "  Display this help", nullptr};

const char* const help_edit[] = {
    "      Edit Cheat Help", "",
    "Name:", "  ENTER edits the name,", "  limited to 29 characters.", "  Shift gives one upper-case",
    "  character at a time.", "",
    "CPU:", "  The CPU the cheat acts on.", "",
    "Address:", "  The address in that CPU.", "",
    "Value:", "  The byte the cheat writes.", "",
    "Type:", "  What the cheat does; see the", "  general help.", "",
    "More:", "  The extra description.", "",
    "Notes:", "  Arrows step values or choose", "  predefined names;", "  <1> ... <8> add 1 to a digit.",
    nullptr};

const char* const help_search[] = {
    "    Cheat Search Help", "",
    "Lives Or Some Other Value:", "  Searches a value you know,", "  or that value less one.", "",
    "Timers:", "  Searches by how much a value", "  has changed.", "",
    "Energy:", "  Searches a value that became", "  less, equal or greater.", "",
    "Status:", "  Searches bits that stayed the", "  same or became opposite.", "",
    "Slow But Sure:", "  Searches memory that stayed", "  the same or changed.", "",
    "Select Search Speed:", "  Chooses the memory scanned.", nullptr};

// Kept apart from the full list help because it leaves out the keys that act on a selected cheat.
const char* const help_list_empty[] = {
    "       Cheat List Help", "",
    "Add:", "  Adds a new cheat.", "",
    "Load (F5):", "  Loads a cheat file.", "",
    "Reload (F8):", "  Reloads the cheat database.", "",
    "Rename (F9):", "  Renames the cheat file.", "",
    "Help (F10):", "  Display this help", "",
    "Sologame ON/OFF (F11):", "  When ON only player 1 cheats", "  are loaded.", nullptr};

const char* const help_list[] = {
    "        Cheat List Help", "",
    "Delete:", "  Deletes the cheat from the", "  list", "  (Not from the Cheat File!)", "",
    "Add:", "  Adds a new cheat.", "",
    "Save (F1):", "  Saves the cheat to the file.", "",
    "Watch (F2):", "  Watches the cheat's address.", "",
    "Edit (F3):", "  Edits the cheat.", "",
    "Copy (F4):", "  Copies the cheat to the end.", "",
    "Load (F5):", "  Loads a cheat file.", "",
    "Save All (F6):", "  Saves every cheat to the file.", "",
    "Del All (F7):", "  Switches every cheat off.", "",
    "Reload (F8):", "  Reloads the cheat database.", "",
    "Rename (F9):", "  Renames the cheat file.", "",
    "Help (F10):", "  Display this help", "",
    "Sologame ON/OFF (F11):", "  When ON only player 1 cheats", "  are loaded.", "",
    "Info (F12):", "  Shows the cheat's address,", "  value and type.", "",
    "More info (+):", "  Shows the extra description.", "",
    "Add from file (Shift+F5):", "  Adds the cheats of a file", "  (Only In Memory !)", nullptr};

}  // namespace

void cheat_help_show(CheatHelp which) {
    // Starting from the list help leaves texts valid even for a value that matches no case.
    const char* const* texts = help_list;
    switch (which) {
        case CheatHelp::search_speed: texts = help_search_speed; break;
        case CheatHelp::watch: texts = help_watch; break;
        case CheatHelp::edit: texts = help_edit; break;
        case CheatHelp::search: texts = help_search; break;
        case CheatHelp::list_empty: texts = help_list_empty; break;
        case CheatHelp::list: texts = help_list; break;
    }
    // The built-in texts are copied into the shared lines so that one viewer serves both them and
    // the help file.
    cheat_help_lines_from_texts(texts, cheat_help_lines);
    cheat_help_view(cheat_help_lines);
    cheat_help_lines_free(cheat_help_lines);
}
