// The setup menu's input pages (the default keys of every input type, the
// keys of this game's inputs), its dip-switch page and its analog page. They
// edit the core's live tables; the settings file keeps the game's entries
// when the game ends.
#include <cstdio>

#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/input.h"
#include "core/machine.h"
#include "ui/ui.h"
#include "ui/ui_pages.h"

namespace {

constexpr int32_t RECORDING = 0x1000;
// Item lists hold at most this many lines, "Return to Main Menu" included;
// the recording sub-state keeps the selected line in 8 bits.
constexpr int32_t MAX_LINES = 256;
// Size of each line's own text buffer, and the limit handed to input_seq_describe.
constexpr int32_t SUB_TEXT_SIZE = 96;

const char RETURN_TEXT[] = "Return to Main Menu";

// Shared by both input pages, rebuilt every frame.
char sub_texts[MAX_LINES][SUB_TEXT_SIZE];
// 1: the next recording replaces the keys; 0: it adds them after an "or".
int32_t record_mode = 1;

bool pressed(uint32_t type) { return ui_control_pressed(static_cast<int32_t>(type)) != 0; }
bool pressed_repeat(uint32_t type) { return ui_control_pressed_repeat(static_cast<int32_t>(type), 8) != 0; }

bool cheat_hidden(uint32_t type) { return (type & IPF_CHEAT_ONLY) && !core_options.cheats_enabled; }

// The selected line of a state, kept inside a list of `total` lines (a
// position remembered from another game may lie past the end).
int32_t selected_line(int32_t state, int32_t total) {
    int32_t sel = (state - 1) & 0xFF;
    if (sel >= total) sel = total - 1;
    return sel < 0 ? 0 : sel;
}

// Parallel arrays indexed by line. The items array has one element more than MAX_LINES for the
// closing nullptr. The seqs pointers lead into the live tables and have no entry for the return
// line, so check the line against count before using them.
struct InputList {
    const char* items[MAX_LINES + 1];
    const char* subs[MAX_LINES + 1];
    uint8_t highlights[MAX_LINES + 1];
    CodeSequence* seqs[MAX_LINES];
    int32_t count = 0;  // inputs, without "Return to Main Menu"
};

// `seq` is the sequence a recording will change, `shown` the one described on screen. They differ
// on the game page.
void input_list_add(InputList& list, const char* name, CodeSequence* seq, const CodeSequence* shown,
                    uint8_t highlight) {
    // The last line is kept for "Return to Main Menu", so 255 inputs fit. The next one logs and
    // sets count to 256, and later calls then fail the inner test and return silently.
    if (list.count >= MAX_LINES - 1) {
        if (list.count == MAX_LINES - 1) logerror("input page: more than %d inputs, the rest is not listed\n", MAX_LINES - 1);
        list.count = MAX_LINES;  // logged once; fixed up by input_list_end
        return;
    }
    input_seq_describe(shown, sub_texts[list.count], SUB_TEXT_SIZE);
    list.items[list.count] = name;
    list.subs[list.count] = sub_texts[list.count];
    list.highlights[list.count] = highlight;
    list.seqs[list.count] = seq;
    list.count++;
}

void input_list_end(InputList& list) {
    // Turns the overflow mark 256 back into 255 real inputs. The return line then sits at index
    // 255 and the closing nullptr at 256, the last element of items.
    if (list.count > MAX_LINES - 1) list.count = MAX_LINES - 1;
    list.items[list.count] = RETURN_TEXT;
    list.subs[list.count] = nullptr;
    list.highlights[list.count] = 0;
    list.items[list.count + 1] = nullptr;
}

// The recording sub-state and the menu, shared by both input pages;
// `cleared` is what a cancelled or empty recording leaves in the sequence.
int32_t input_page(InputList& list, int32_t state, InputCode cleared) {
    // Has to come first: it corrects the count after an overflow, and both the line total and the
    // range of seqs depend on that count.
    input_list_end(list);
    const int32_t total = list.count + 1;
    int32_t sel = selected_line(state, total);

    // If the list has become shorter, the remembered line may be clipped to the return line, which
    // has no sequence. The recording flag is then ignored, and the result below drops it.
    if ((state & RECORDING) && sel < list.count) {
        list.subs[sel] = "    ";
        ui_draw_menu(list.items, list.subs, list.highlights, sel, UI_MENU_MARK_LEFT | UI_MENU_MARK_RIGHT);
        CodeSequence* seq = list.seqs[sel];
        // Advances the recording by one frame. Negative means it is still going on, so the state
        // goes back unchanged and this branch runs again next frame.
        int32_t r = input_seq_record_step(seq, record_mode);
        if (r < 0) {
            // "UI Select" is an edge test, and the press that began the
            // recording is the last one it saw: follow the key while the
            // recording goes on, so that a press in the frame the recording
            // ends counts in the menu's next frame.
            pressed(IPT_UI_SELECT);
            return state;
        }
        // A positive result or an empty sequence puts `cleared` in place, and r = 1 makes both
        // cases count as not recorded.
        if (r > 0 || seq->code[0] == KEY_SEQ_END) {
            input_seq_set_single(seq, cleared);
            r = 1;
        }
        screen_clear_pending = 1;
        // After a successful recording the mode becomes 0, so pressing Select again on the same
        // line adds an alternative. A cleared sequence sets it to 1, and the next recording starts
        // afresh.
        record_mode = r != 0 ? 1 : 0;
        // Without RECORDING in the result, the next frame shows the normal menu on the same line.
        return sel + 1;
    }

    ui_draw_menu(list.items, list.subs, list.highlights, sel, 0);
    if (pressed_repeat(IPT_UI_DOWN)) {
        sel = (sel + 1) % total;
        // Leaving the line ends the run of alternatives: the first recording on another line
        // replaces its keys.
        record_mode = 1;
    }
    if (pressed_repeat(IPT_UI_UP)) {
        sel = (sel + total - 1) % total;
        record_mode = 1;
    }
    if (pressed(IPT_UI_SELECT)) {
        if (sel == list.count) {
            record_mode = 1;
            screen_clear_pending = 1;
            return 0;
        }
        input_seq_record_begin();
        screen_clear_pending = 1;
        // Only starts the sub-state. The first input_seq_record_step for this line comes with the
        // next frame's call.
        return (sel + 1) + RECORDING;
    }
    if (pressed(IPT_UI_CANCEL)) {
        record_mode = 1;
        screen_clear_pending = 1;
        return 0;
    }
    if (pressed(IPT_UI_CONFIGURE)) {
        record_mode = 1;
        screen_clear_pending = 1;
        return -1;
    }
    return sel + 1;
}

// The page's common "back" and "close" keys; `stay` when neither.
int32_t back_or_close(int32_t stay) {
    if (pressed(IPT_UI_CANCEL)) {
        screen_clear_pending = 1;
        return 0;
    }
    if (pressed(IPT_UI_CONFIGURE)) {
        screen_clear_pending = 1;
        return -1;
    }
    return stay;
}

}  // namespace

void ui_input_pages_reset() { record_mode = 1; }

int32_t ui_page_input_general(int32_t state) {
    static InputList list;
    // The list is static and still holds last frame's lines, so the count must be zeroed before
    // adding.
    list.count = 0;
    for (InputTypeDefault* row = input_type_defaults; (row->type & IPT_TYPE_MASK) != IPT_LIST_END; row++) {
        const uint32_t type = row->type;
        if (!row->name || (type & IPT_TYPE_MASK) == IPT_UNKNOWN || (type & IPF_IGNORED) || cheat_hidden(type)) continue;
        // The same sequence is shown and edited, so a recording changes the default table
        // directly.
        input_list_add(list, row->name, &row->seq, &row->seq, 0);
    }
    // With nothing to list, the first call goes straight back to the main menu instead of showing
    // a lone return line.
    if (list.count == 0 && state == 1) return 0;
    return input_page(list, state, KEY_SEQ_END);
}

int32_t ui_page_input_game(int32_t state) {
    static InputList list;
    list.count = 0;
    InputPortEntry* e = Machine->input_ports;
    if (!e) return 0;
    for (; (e->type & IPT_TYPE_MASK) != IPT_LIST_END; e++) {
        const char* name = input_port_display_name(e);
        // Entries whose own sequence starts with KEY_SEQ_END are not listed. A cleared recording
        // must therefore not leave that code here, or the input would vanish from the page.
        if (!name || e->seq.code[0] == KEY_SEQ_END || (e->type & IPT_TYPE_MASK) == IPT_UNKNOWN) continue;
        // The text comes from input_port_effective_seq, but a recording writes the entry's own
        // sequence. The highlight marks entries that do not start with KEY_SEQ_USE_DEFAULT.
        input_list_add(list, name, &e->seq, input_port_effective_seq(e), e->seq.code[0] != KEY_SEQ_USE_DEFAULT);
    }
    if (list.count == 0 && state == 1) return 0;
    // Clearing puts the input back on its default keys, unlike the general page, which leaves an
    // empty sequence.
    return input_page(list, state, KEY_SEQ_USE_DEFAULT);
}

int32_t ui_page_dip_switches(int32_t state) {
    static const char* items[MAX_LINES + 1];
    static const char* subs[MAX_LINES + 1];
    static InputPortEntry* labels[MAX_LINES];
    InputPortEntry* e = Machine->input_ports;
    if (!e) return 0;
    int32_t count = 0;
    // Stopping at 255 switches leaves room for the return line and the closing nullptr.
    for (; (e->type & IPT_TYPE_MASK) != IPT_LIST_END && count < MAX_LINES - 1; e++) {
        if ((e->type & IPT_TYPE_MASK) != IPT_DIP_LABEL || (e->type & IPF_IGNORED) || cheat_hidden(e->type)) continue;
        const char* name = input_port_display_name(e);
        if (!name) continue;
        labels[count] = e;
        items[count] = name;
        // Stays on screen when none of the settings that follow the label has its current value.
        subs[count] = "INVALID";
        // A switch's settings are the unbroken run of IPT_DIP_CHOICE entries right after its
        // label. The label's default_value holds the value in force.
        for (const InputPortEntry* s = e + 1; (s->type & IPT_TYPE_MASK) == IPT_DIP_CHOICE; s++) {
            if (s->default_value == e->default_value) {
                const char* setting = input_port_display_name(s);
                subs[count] = setting ? setting : "";
                break;
            }
        }
        count++;
    }
    if (count == 0) return 0;
    items[count] = RETURN_TEXT;
    subs[count] = nullptr;
    items[count + 1] = nullptr;
    const int32_t total = count + 1;
    int32_t sel = selected_line(state, total);

    // The selected switch's settings run and where its value stands in it.
    InputPortEntry* label = sel < count ? labels[sel] : nullptr;
    InputPortEntry* first = label ? label + 1 : nullptr;
    int32_t settings = 0, current = -1;
    if (label) {
        while ((first[settings].type & IPT_TYPE_MASK) == IPT_DIP_CHOICE) {
            // When several settings share the value, the first one counts as current, matching the
            // text chosen above.
            if (current < 0 && first[settings].default_value == label->default_value) current = settings;
            settings++;
        }
    }
    const bool invalid = label && current < 0;
    // An invalid value shows both arrows. Otherwise an arrow needs a neighbour in the run that is
    // not cheat-hidden; a hidden neighbour is not stepped over.
    const bool has_prev = invalid || (current > 0 && !cheat_hidden(first[current - 1].type));
    const bool has_next = invalid || (current >= 0 && current + 1 < settings && !cheat_hidden(first[current + 1].type));
    uint32_t flags = 0;
    if (label) flags = (has_prev ? UI_MENU_MARK_LEFT : 0) | (has_next ? UI_MENU_MARK_RIGHT : 0);
    ui_draw_menu(items, subs, nullptr, sel, flags);

    if (pressed_repeat(IPT_UI_DOWN)) sel = (sel + 1) % total;
    if (pressed_repeat(IPT_UI_UP)) sel = (sel + total - 1) % total;
    const bool right = pressed_repeat(IPT_UI_RIGHT);
    const bool left = pressed_repeat(IPT_UI_LEFT);
    // Up or Down in the same frame may have moved to another line, while has_prev, has_next and
    // first still describe the old one. The change is then dropped.
    if (label && (right || left) && labels[0] && sel < count && labels[sel] == label) {
        if (invalid) {
            // From an invalid value, either direction goes to the first setting. Without any
            // settings, first[0] is not a choice entry and must not be used.
            if (settings > 0) label->default_value = static_cast<uint16_t>(first[0].default_value & label->mask);
        } else if (right && has_next) {
            label->default_value = static_cast<uint16_t>(first[current + 1].default_value & label->mask);
        } else if (left && has_prev) {
            label->default_value = static_cast<uint16_t>(first[current - 1].default_value & label->mask);
        }
        screen_clear_pending = 1;
    }
    if (pressed(IPT_UI_SELECT) && sel == count) {
        screen_clear_pending = 1;
        return 0;
    }
    return back_or_close(sel + 1);
}

int32_t ui_page_analog_controls(int32_t state) {
    constexpr int32_t MAX_ANALOG = 10;
    constexpr int32_t ITEM_TEXT_SIZE = 40;
    static char texts[3 * MAX_ANALOG][ITEM_TEXT_SIZE];
    static char values[3 * MAX_ANALOG][8];
    // Ten inputs with three lines each, plus the return line and the closing nullptr, make 32
    // elements.
    static const char* items[3 * MAX_ANALOG + 2];
    static const char* subs[3 * MAX_ANALOG + 2];
    static InputPortEntry* inputs[MAX_ANALOG];
    InputPortEntry* e = Machine->input_ports;
    if (!e) return 0;
    int32_t n = 0;
    for (; (e->type & IPT_TYPE_MASK) != IPT_LIST_END && n < MAX_ANALOG; e++) {
        const uint32_t t = e->type & IPT_TYPE_MASK;
        // Relies on the analog types being one contiguous range from IPT_PADDLE to IPT_PEDAL.
        if (t < IPT_PADDLE || t > IPT_PEDAL || cheat_hidden(e->type)) continue;
        const char* name = input_port_display_name(e);
        if (!name) name = "";
        // The entry after an analog input carries its numbers in the type field: speed in bits 16
        // to 23, sensitivity in bits 8 to 15. The reverse flag is in the input's own type.
        const uint32_t second = e[1].type;
        static const char* const labels[3] = {" Key/Joy Speed", " Reverse", " Sensitivity"};
        for (int k = 0; k < 3; k++) {
            const int32_t i = 3 * n + k;
            std::snprintf(texts[i], sizeof texts[i], "%s%s", name, labels[k]);
            items[i] = texts[i];
            subs[i] = values[i];
        }
        std::snprintf(values[3 * n], sizeof values[0], "%d", static_cast<int>((second >> 16) & 0xFF));
        std::snprintf(values[3 * n + 1], sizeof values[0], "%s", (e->type & IPF_REVERSE_DIRECTION) ? "On" : "Off");
        std::snprintf(values[3 * n + 2], sizeof values[0], "%3d%%", static_cast<int>((second >> 8) & 0xFF));
        inputs[n++] = e;
    }
    if (n == 0) return 0;
    const int32_t count = 3 * n;
    items[count] = RETURN_TEXT;
    subs[count] = nullptr;
    items[count + 1] = nullptr;
    const int32_t total = count + 1;
    int32_t sel = selected_line(state, total);

    ui_draw_menu(items, subs, nullptr, sel, sel < count ? UI_MENU_MARK_LEFT | UI_MENU_MARK_RIGHT : 0);
    if (pressed_repeat(IPT_UI_DOWN)) sel = (sel + 1) % total;
    if (pressed_repeat(IPT_UI_UP)) sel = (sel + total - 1) % total;

    const bool left = pressed_repeat(IPT_UI_LEFT);
    const bool right = pressed_repeat(IPT_UI_RIGHT);
    // Uses the line after any cursor move, so Down and Right in one frame change the newly
    // selected line.
    if (sel < count && (left || right)) {
        InputPortEntry* in = inputs[sel / 3];
        uint32_t& second = in[1].type;
        // Left is applied before Right. Both together cancel out, except at the lower limit, where
        // 1 stays 1 and then becomes 2.
        for (int dir : {left ? -1 : 0, right ? 1 : 0}) {
            if (dir == 0) continue;
            switch (sel % 3) {
                case 0:
                case 2: {
                    const int shift = sel % 3 == 0 ? 16 : 8;
                    int v = static_cast<int>((second >> shift) & 0xFF) + dir;
                    // The limits keep the value within its byte. At 255 another step stays at 255
                    // instead of carrying into the neighbouring bits, which the mask below
                    // preserves.
                    if (v < 1) v = 1;
                    if (v > 255) v = 255;
                    second = (second & ~(0xFFu << shift)) | (static_cast<uint32_t>(v) << shift);
                    break;
                }
                default:
                    // Either direction toggles the flag.
                    in->type ^= IPF_REVERSE_DIRECTION;
                    break;
            }
        }
    }
    if (pressed(IPT_UI_SELECT) && sel == count) {
        screen_clear_pending = 1;
        return 0;
    }
    return back_or_close(sel + 1);
}
