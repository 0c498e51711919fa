// Input codes and code sequences (see input.h).
//
// The code table maps every code to a key or joystick control of the
// platform: standard codes through the platform's key table (the first entry
// carrying that standard code wins), added codes through their platform code.
// The key state is sampled from the platform at every test.
#include "core/input.h"

#include <cstring>
#include <new>
#include <vector>

#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/profiler.h"

namespace {

// Codes added while a game runs are bounded, so that settings files full of
// unknown platform codes cannot grow the table without end.
constexpr size_t CODE_TABLE_LIMIT = 4096;

std::vector<InputCodeEntry> code_table;

// Where the key state comes from (the platform, or a test's stand-in).
InputKeySource key_source{};

// Each member of key_source is tested on its own, so a test can replace the keyboard table and
// leave the counter, for example, on the platform.
const HostKeyEntry* key_table() {
    return key_source.key_table ? key_source.key_table() : host_key_table_get();
}
int32_t key_is_down(int32_t host_code) {
    return key_source.key_is_down ? key_source.key_is_down(host_code) : host_key_is_down(host_code);
}
const HostKeyEntry* joystick_table() {
    return key_source.joystick_table ? key_source.joystick_table() : host_joystick_table_get();
}
int64_t counter_read() {
    return key_source.counter_read ? key_source.counter_read() : host_counter_read();
}

// Per-type flags of ui_control_pressed / ui_control_pressed_repeat.
int32_t ui_pressed_flag[256];
// Auto-repeat state: one counter and factor for the UI controls, one for codes.
int32_t ui_repeat_counter = 0;
// The factor stretches the wait before the first repeat. repeat_step sets it to 3 on a new press
// and to 1 after the first repeat.
int32_t ui_repeat_factor = 3;
int32_t code_repeat_counter = 0;
int32_t code_repeat_factor = 3;

// Recording state.
int32_t record_count = 0;
// Codes gathered so far by input_seq_record_step. The first record_count entries are valid, and
// the caller's sequence stays untouched until the recording is complete.
InputCode record_codes[SEQ_MAX];
int64_t record_last_time = 0;
// Longest gap after a recorded key, in counter_read() units, in which another key still joins the
// sequence.
constexpr int64_t RECORD_PAUSE_TICKS = 666;

// Platform tables end at the entry whose name is null. A null table counts as an empty one.
const HostKeyEntry* find_standard(const HostKeyEntry* table, InputCode code) {
    if (!table) return nullptr;
    for (; table->name; ++table)
        if (static_cast<InputCode>(table->standard_code) == code) return table;
    return nullptr;
}

// The entry found for each standard code, and the table it was looked up
// in: a code's entry is looked up once for as long as the table stays the
// same (platform tables are constant).
struct FoundEntry {
    const HostKeyEntry* table = nullptr;
    const HostKeyEntry* entry = nullptr;
};
// One slot per code is enough, because a code's kind ties it to either the key table or the
// joystick table, never both.
FoundEntry found_standard[STANDARD_CODE_COUNT];

const HostKeyEntry* find_standard_once(const HostKeyEntry* table, InputCode code) {
    // Codes from STANDARD_CODE_COUNT up have no slot in found_standard, so they are searched for
    // every time.
    if (code >= STANDARD_CODE_COUNT) return find_standard(table, code);
    FoundEntry& f = found_standard[code];
    // A fresh slot holds a null table, so a null table matches at once and yields a null entry
    // without a search. A failed search is remembered too, as a null entry.
    if (f.table != table) {
        f.entry = find_standard(table, code);
        f.table = table;
    }
    return f.entry;
}

// The slots compare only the table's address. They must be cleared whenever a table with other
// contents could turn up at the same address.
void forget_found_entries() {
    for (FoundEntry& f : found_standard) f = FoundEntry{};
}

// Finds a control that has no standard code. Such entries all carry KEY_SEQ_UNMATCHED, so the
// platform code is what tells them apart.
const HostKeyEntry* find_unmatched(const HostKeyEntry* table, int32_t os_code) {
    if (!table) return nullptr;
    for (; table->name; ++table)
        if (static_cast<InputCode>(table->standard_code) == KEY_SEQ_UNMATCHED && table->host_code == os_code)
            return table;
    return nullptr;
}

// Appends an added entry; KEY_SEQ_END when the table cannot grow.
InputCode append_entry(int32_t os_code, int32_t kind) {
    // The limit of 4096 also keeps every index below KEY_SEQ_END (0x8000), so an added code can
    // never be mistaken for a sequence marker.
    if (code_table.size() >= CODE_TABLE_LIMIT) return KEY_SEQ_END;
    try {
        // Growing the vector may move its entries, so no reference into code_table may be held
        // across this call. The new entry starts as not pressed.
        code_table.push_back(InputCodeEntry{0, os_code, kind});
    } catch (const std::bad_alloc&) {
        return KEY_SEQ_END;
    }
    return static_cast<InputCode>(code_table.size() - 1);
}

bool has_added_entry(int32_t os_code, int32_t kind) {
    for (size_t i = STANDARD_CODE_COUNT; i < code_table.size(); ++i)
        if (code_table[i].kind == kind && code_table[i].os_code == os_code) return true;
    return false;
}

// Turns a platform code into an input code in three steps: an entry added earlier, then a standard
// code from the table, then a newly added entry. Looking at added entries first keeps repeated
// calls from adding duplicates.
InputCode code_from_os(int32_t os_code, int32_t kind, const HostKeyEntry* table) {
    for (size_t i = STANDARD_CODE_COUNT; i < code_table.size(); ++i)
        if (code_table[i].kind == kind && code_table[i].os_code == os_code) return static_cast<InputCode>(i);
    if (table) {
        for (const HostKeyEntry* e = table; e->name; ++e)
            if (e->host_code == os_code && static_cast<InputCode>(e->standard_code) != KEY_SEQ_UNMATCHED)
                return static_cast<InputCode>(e->standard_code);
    }
    return append_entry(os_code, kind);
}

// Without a machine description the auto-repeat falls back to 60 frames per second, which makes
// its scale factor 1.
float frames_per_second() {
    return (Machine->drv != nullptr) ? Machine->drv->frames_per_second : 60.0f;
}

// The shared auto-repeat step on one pressed flag.
int32_t repeat_step(bool pressed, int32_t& flag, int32_t& counter, int32_t& factor, int32_t speed) {
    // A release only clears the flag. Counter and factor are reset by the next new press, which
    // also restarts the timing for any other control sharing them.
    if (!pressed) {
        flag = 0;
        return 0;
    }
    if (!flag) {
        flag = 1;
        factor = 3;
        counter = 0;
        return 1;
    }
    ++counter;
    // With speed 8 at 60 frames per second, the first repeat needs a counter above 8 * 3 = 24, so
    // it comes on the 25th call after the press. Later ones need more than 8 and come every 9th
    // call. At 30 frames per second the first limit is 12.
    if (static_cast<float>(counter) > static_cast<float>(speed) * static_cast<float>(factor) * frames_per_second() / 60.0f) {
        factor = 1;
        counter = 0;
        return 1;
    }
    return 0;
}

// Returns 1 on the first test that finds the code down, then 0 until a test has seen it up again.
// A release that falls between two tests goes unnoticed.
int32_t edge_test(InputCode code) {
    if (code >= code_table.size()) return 0;
    InputCodeEntry& e = code_table[code];
    if (input_code_state(code)) {
        if (e.pressed_before == 0) {
            e.pressed_before = 1;
            return 1;
        }
        return 0;
    }
    e.pressed_before = 0;
    return 0;
}

}  // namespace

void input_key_source_set(const InputKeySource* source) {
    key_source = source ? *source : InputKeySource{};
    forget_found_entries();
}

// Fills the table so that a standard code is its own index: 0 to 104 are keys and 105 to 144
// joystick controls. Returns -1 with an empty table when memory runs out.
int32_t input_code_table_init() {
    try {
        code_table.assign(STANDARD_CODE_COUNT, InputCodeEntry{0, 0, CODE_KIND_STANDARD_KEY});
    } catch (const std::bad_alloc&) {
        code_table.clear();
        return -1;
    }
    forget_found_entries();
    for (InputCode c = KEYCODE_FIRST_JOYSTICK; c < STANDARD_CODE_COUNT; ++c)
        code_table[c].kind = CODE_KIND_STANDARD_JOYSTICK;
    // The UI controls' memory starts afresh with the codes' memory: a control
    // held when the last game ended is a new press in the next one.
    for (int32_t& flag : ui_pressed_flag) flag = 0;
    return 0;
}

void input_code_table_free() {
    code_table.clear();
    code_table.shrink_to_fit();
}

int32_t input_code_table_size() {
    return static_cast<int32_t>(code_table.size());
}

int32_t input_code_state(InputCode code) {
    // Markers such as KEY_SEQ_USE_DEFAULT lie beyond the table and read as released, and so does
    // every code while the table is empty.
    if (code >= code_table.size()) return 0;
    const InputCodeEntry& e = code_table[code];
    switch (e.kind) {
        case CODE_KIND_STANDARD_KEY: {
            const HostKeyEntry* k = find_standard_once(key_table(), code);
            return k ? (key_is_down(k->host_code) != 0) : 0;
        }
        // Added codes keep their platform code, which is looked up again at each test. If the
        // present table no longer lists it as unmatched, the control reads as released.
        case CODE_KIND_ADDED_KEY: {
            const HostKeyEntry* k = find_unmatched(key_table(), e.os_code);
            return k ? (key_is_down(k->host_code) != 0) : 0;
        }
        case CODE_KIND_STANDARD_JOYSTICK: {
            const HostKeyEntry* k = find_standard_once(joystick_table(), code);
            return k ? (host_joystick_is_down(k->host_code) != 0) : 0;
        }
        case CODE_KIND_ADDED_JOYSTICK: {
            const HostKeyEntry* k = find_unmatched(joystick_table(), e.os_code);
            return k ? (host_joystick_is_down(k->host_code) != 0) : 0;
        }
        default:
            return 0;
    }
}

int32_t input_code_is_pressed(InputCode code) {
    profiler_section_mark(PROFILER_INPUT);
    int32_t r = input_code_state(code);
    profiler_section_mark(PROFILER_END);
    return r;
}

// Evaluates groups of codes separated by KEY_SEQ_EITHER; one satisfied group is enough. Within a
// group every code must be down, or up if KEY_SEQ_INVERT precedes it. "A not B or C" holds when A
// is down and B is up, or when C is down.
int32_t input_seq_is_pressed(const CodeSequence* seq) {
    bool satisfied = true;
    bool invert = false;
    int count = 0;
    for (int i = 0; i < SEQ_MAX; ++i) {
        InputCode c = seq->code[i];
        if (c == KEY_SEQ_END) break;
        if (c == KEY_SEQ_INVERT) {
            invert = !invert;
        } else if (c == KEY_SEQ_EITHER) {
            // A group without codes never counts as satisfied, so an empty sequence reads as not
            // pressed.
            if (satisfied && count > 0) return 1;
            satisfied = true;
            count = 0;
        } else {
            ++count;
            if (satisfied) {
                bool down = input_code_is_pressed(c) != 0;
                // A plain code fails the group when it is up (0 == 0), an inverted one when it is
                // down (1 == 1). The group's remaining codes are then no longer sampled.
                if (down == invert) satisfied = false;
            }
            invert = false;
        }
    }
    return (satisfied && count > 0) ? 1 : 0;
}

int32_t input_code_pressed_once(InputCode code) {
    profiler_section_mark(PROFILER_INPUT);
    int32_t r = edge_test(code);
    profiler_section_mark(PROFILER_END);
    return r;
}

int32_t input_code_pressed_repeat(InputCode code, int32_t speed) {
    // The check must come before the call below, which takes a reference to the code's table
    // entry.
    if (code >= code_table.size()) return 0;
    profiler_section_mark(PROFILER_INPUT);
    // pressed_before is the same memory edge_test uses, so a press already reported by
    // input_code_pressed_once is not a new press here.
    int32_t r = repeat_step(input_code_state(code) != 0, code_table[code].pressed_before,
                            code_repeat_counter, code_repeat_factor, speed);
    profiler_section_mark(PROFILER_END);
    return r;
}

// Reports a press once. The flag is indexed by the low byte of the type, so types differing only
// in player bits or flags share it, as does ui_control_pressed_repeat.
int32_t ui_control_pressed(int32_t input_type) {
    profiler_section_mark(PROFILER_INPUT);
    int32_t& flag = ui_pressed_flag[input_type & 0xFF];
    int32_t pressed = input_seq_is_pressed(input_type_default_seq(static_cast<uint32_t>(input_type)));
    int32_t r;
    // While the control stays down the flag stays set. In the other cases the flag simply follows
    // the control, so a release arms it again.
    if (pressed && flag) {
        r = 0;
    } else {
        flag = pressed;
        r = pressed;
    }
    profiler_section_mark(PROFILER_END);
    return r;
}

int32_t ui_control_pressed_repeat(int32_t input_type, int32_t speed) {
    profiler_section_mark(PROFILER_INPUT);
    bool pressed = input_seq_is_pressed(input_type_default_seq(static_cast<uint32_t>(input_type))) != 0;
    int32_t r = repeat_step(pressed, ui_pressed_flag[input_type & 0xFF], ui_repeat_counter, ui_repeat_factor, speed);
    profiler_section_mark(PROFILER_END);
    return r;
}

// First gives every unmatched platform control a table entry, so that it can be reported, then
// returns the lowest code that has just gone down, or KEY_SEQ_END if there is none.
InputCode input_code_scan_new_press() {
    profiler_section_mark(PROFILER_INPUT);
    for (const HostKeyEntry* e = key_table(); e && e->name; ++e)
        if (static_cast<InputCode>(e->standard_code) == KEY_SEQ_UNMATCHED && !has_added_entry(e->host_code, CODE_KIND_ADDED_KEY))
            append_entry(e->host_code, CODE_KIND_ADDED_KEY);
    for (const HostKeyEntry* e = joystick_table(); e && e->name; ++e)
        if (static_cast<InputCode>(e->standard_code) == KEY_SEQ_UNMATCHED &&
            !has_added_entry(e->host_code, CODE_KIND_ADDED_JOYSTICK))
            append_entry(e->host_code, CODE_KIND_ADDED_JOYSTICK);
    for (InputCode c = 0; c < code_table.size(); ++c) {
        // The scan stops at the first hit, leaving the memory of later codes unchanged. A second
        // key pressed at the same moment is therefore found by the next call.
        if (edge_test(c)) {
            profiler_section_mark(PROFILER_END);
            return c;
        }
    }
    profiler_section_mark(PROFILER_END);
    return KEY_SEQ_END;
}

InputCode input_code_wait_press() {
    // A platform code of 0 becomes KEY_SEQ_END, and the loop below then polls until a key or
    // joystick control goes down.
    InputCode code = keyboard_code_from_os(host_key_wait());
    while (code == KEY_SEQ_END) code = input_code_scan_new_press();
    return code;
}

void input_seq_record_begin() {
    record_count = 0;
    record_last_time = counter_read();
    // Codes already in the table count as held, so a key that is down when recording starts must
    // be seen released before it can be recorded.
    for (InputCodeEntry& e : code_table) e.pressed_before = 1;
}

// To be called repeatedly after input_seq_record_begin. Returns -1 while recording goes on, 1 when
// cancelled with seq unchanged, and 0 once seq has been written.
int32_t input_seq_record_step(CodeSequence* seq, int32_t replace) {
    if (ui_control_pressed(static_cast<int32_t>(IPT_UI_CANCEL))) return 1;

    // The pause only counts after the first key, so the wait for that one has no time limit.
    // Recording ends after the pause or when SEQ_MAX codes are held.
    if (record_count < SEQ_MAX && (record_count == 0 || counter_read() - record_last_time <= RECORD_PAUSE_TICKS)) {
        InputCode code = input_code_scan_new_press();
        if (code == KEY_SEQ_END) return -1;
        // Pressing a key twice in a row means "not": A, A is stored as KEY_SEQ_INVERT, A. A third
        // A gives two inverts in a row, which input_seq_is_valid rejects at the end.
        if (record_count > 0 && code == record_codes[record_count - 1]) {
            record_codes[record_count - 1] = KEY_SEQ_INVERT;
        }
        record_codes[record_count++] = code;
        record_last_time = counter_read();
        return -1;
    }

    int32_t n = record_count;
    int32_t k = replace ? 0 : input_seq_length(seq);
    CodeSequence out;
    input_seq_set_none(&out);
    int32_t pos = 0;
    // The old sequence is kept as an alternative only if everything fits in 16 entries. With 8 old
    // codes, 7 new ones fit (8 + 1 + 7 = 16); with 8 new ones the old sequence is dropped.
    if (k + n + (k > 0 ? 1 : 0) <= SEQ_MAX) {
        for (int32_t i = 0; i < k; ++i) out.code[pos++] = seq->code[i];
        if (k > 0) out.code[pos++] = KEY_SEQ_EITHER;
    }
    for (int32_t i = 0; i < n; ++i) out.code[pos++] = record_codes[i];
    if (!input_seq_is_valid(&out)) input_seq_set_none(&out);
    *seq = out;
    return 0;
}

// Each group needs at least one code that is not inverted, so "not A" alone is invalid: it would
// hold whenever A is up.
int32_t input_seq_is_valid(const CodeSequence* seq) {
    bool last_was_code = false;
    bool positive = false;
    bool invert = false;
    for (int i = 0; i < SEQ_MAX; ++i) {
        InputCode c = seq->code[i];
        // End markers are skipped and do not stop the check, so codes placed after one are judged
        // as well.
        if (c == KEY_SEQ_END) continue;
        if (c == KEY_SEQ_INVERT) {
            if (invert) return 0;
            invert = true;
            last_was_code = false;
        } else if (c == KEY_SEQ_EITHER) {
            if (!last_was_code || !positive) return 0;
            positive = false;
            invert = false;
            last_was_code = false;
        } else {
            last_was_code = true;
            if (!invert) positive = true;
            invert = false;
        }
    }
    // Rejects an empty sequence and one that finishes on an invert or either marker.
    return (last_was_code && positive) ? 1 : 0;
}

const char* input_code_name(InputCode code) {
    if (code < code_table.size()) {
        const InputCodeEntry& e = code_table[code];
        const HostKeyEntry* k = nullptr;
        switch (e.kind) {
            case CODE_KIND_STANDARD_KEY: k = find_standard(key_table(), code); break;
            case CODE_KIND_ADDED_KEY: k = find_unmatched(key_table(), e.os_code); break;
            case CODE_KIND_STANDARD_JOYSTICK: k = find_standard(joystick_table(), code); break;
            case CODE_KIND_ADDED_JOYSTICK: k = find_unmatched(joystick_table(), e.os_code); break;
            default: break;
        }
        // A code within the table can still lack a platform control, and then has no name to show.
        return k ? k->name : "n/a";
    }
    switch (code) {
        case KEY_SEQ_END: return "None";
        case KEY_SEQ_INVERT: return "not";
        case KEY_SEQ_EITHER: return "or";
        default: return "n/a";
    }
}

void input_seq_describe(const CodeSequence* seq, char* buffer, int32_t size) {
    if (!buffer || size <= 0) return;
    int32_t used = 0;
    buffer[0] = 0;
    for (int i = 0; i < SEQ_MAX && seq->code[i] != KEY_SEQ_END; ++i) {
        if (i > 0 && size - used > 1) {
            buffer[used++] = ' ';
            buffer[used] = 0;
        }
        const char* name = input_code_name(seq->code[i]);
        int32_t len = static_cast<int32_t>(std::strlen(name));
        // A name is copied only if it fits whole with its terminator, so the text is never cut in
        // the middle of a name.
        if (used + len + 1 <= size) {
            std::memcpy(buffer + used, name, static_cast<size_t>(len) + 1);
            used += len;
        }
    }
    // "None" takes 5 bytes with its terminator; a smaller buffer stays an empty string.
    if (used == 0 && size > 4) {
        std::memcpy(buffer, "None", 5);
        return;
    }
    buffer[used < size ? used : size - 1] = 0;
}

void input_seq_set_none(CodeSequence* seq) {
    for (InputCode& c : seq->code) c = KEY_SEQ_END;
}

void input_seq_set_single(CodeSequence* seq, InputCode code) {
    input_seq_set_none(seq);
    seq->code[0] = code;
}

void input_seq_set_2(CodeSequence* seq, InputCode a, InputCode b) {
    input_seq_set_none(seq);
    seq->code[0] = a;
    seq->code[1] = b;
}

void input_seq_set_3(CodeSequence* seq, InputCode a, InputCode b, InputCode c) {
    input_seq_set_none(seq);
    seq->code[0] = a;
    seq->code[1] = b;
    seq->code[2] = c;
}

void input_seq_copy(CodeSequence* dest, const CodeSequence* src) {
    *dest = *src;
}

// Compares all 16 entries, including those after the end marker. This relies on the rule that the
// unused tail is filled with KEY_SEQ_END.
int32_t input_seq_compare(const CodeSequence* a, const CodeSequence* b) {
    for (int i = 0; i < SEQ_MAX; ++i)
        if (a->code[i] != b->code[i]) return -1;
    return 0;
}

int32_t input_seq_length(const CodeSequence* seq) {
    int32_t n = 0;
    while (n < SEQ_MAX && seq->code[n] != KEY_SEQ_END) ++n;
    return n;
}

InputCode keyboard_code_from_os(int32_t os_code) {
    // Zero means no key here; the joystick version below passes zero on as an ordinary platform
    // code.
    if (os_code == 0) return KEY_SEQ_END;
    return code_from_os(os_code, CODE_KIND_ADDED_KEY, key_table());
}

InputCode joystick_code_from_os(int32_t os_code) {
    return code_from_os(os_code, CODE_KIND_ADDED_JOYSTICK, joystick_table());
}

// The top four bits tell the form: 1 for a plain code, 2 for an added key, 3 for an added joystick
// control. Added codes are saved by platform code because their index depends on the order they
// were added in. KEY_SEQ_END becomes 0x10008000.
uint32_t input_code_to_saved_form(InputCode code) {
    if (code >= STANDARD_CODE_COUNT && code < code_table.size()) {
        const InputCodeEntry& e = code_table[code];
        if (e.kind == CODE_KIND_ADDED_KEY) return 0x20000000u | (static_cast<uint32_t>(e.os_code) & 0x0FFFFFFFu);
        if (e.kind == CODE_KIND_ADDED_JOYSTICK) return 0x30000000u | (static_cast<uint32_t>(e.os_code) & 0x0FFFFFFFu);
    }
    return 0x10000000u | code;
}

// Reading an added control may append it to the code table, so the table must be set up before
// settings are read. An unknown form yields KEY_SEQ_END.
InputCode input_code_from_saved_form(uint32_t saved) {
    uint32_t value = saved & 0x0FFFFFFFu;
    switch (saved >> 28) {
        case 0x1: return value;
        case 0x2: return keyboard_code_from_os(static_cast<int32_t>(value));
        case 0x3: return joystick_code_from_os(static_cast<int32_t>(value));
        default: return KEY_SEQ_END;
    }
}
