// State files: text sections "[name.instance]" with one line per variable,
// values as fixed-width upper-case hex. Reading holds the variables of one
// section at a time; anything missing reads as zeros, and text that does not
// follow the format ends the section's reading with a line in the error log.
#include "core/state.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "core/errorlog.h"
#include "core/host.h"

// Saves named arrays of 8, 16 and 32-bit integers as sectioned text and parses them back. Writing
// goes through emit, to a host file or a memory string, with a header put out when the module or
// instance changes. Reading keeps the whole text, parses the wanted section into a linked list and
// lets the typed loaders search it by name. Both directions share the section fields, which name
// the section being written or the one now in the list. Loading sections in saved order lets each
// search go on where the last one stopped.
struct StateVariable {
    StateVariable* next = nullptr;
    std::string name;
    // Kept equal to values.size() by parse_values.
    int32_t count = 0;
    int32_t width = 0;  // bits of the values: 8, 16 or 32
    std::vector<uint32_t> values;
};

struct StateFile {
    HostFile* file = nullptr;
    // Chooses where emit puts its text; file stays null in this case, so state_close has nothing
    // to close.
    bool in_memory = false;
    std::string written;         // text written to a memory state file
    std::string text;            // the whole file, when reading
    size_t position = 0;         // start of the next line to read
    bool have_section = false;
    std::string section_name;
    int32_t section_instance = 0;
    // Owned list in file order; the struct has no destructor, so state_free_variables must run
    // before it is deleted.
    StateVariable* variables = nullptr;
};

namespace {

constexpr int32_t MAX_STATE_FILE = 16 * 1024 * 1024;
// Counted without the line end. A written row has at most 47 characters of values (16 bytes of two
// digits and 15 spaces), which leaves the rest for the name and index.
constexpr size_t MAX_LINE = 255;

bool same_name(const std::string& a, const char* b) { return state_name_compare(a.c_str(), b) == 0; }

// Must give the same text as the header written by state_write_section, such as "[z80.0]", because
// find_header compares whole lines.
std::string header_text(const char* module, int32_t instance) {
    std::string text = "[";
    text += module ? module : "";
    text += '.';
    text += std::to_string(instance);
    text += ']';
    return text;
}

bool equal_ignoring_case(const char* a, size_t alen, const std::string& b) {
    if (alen != b.size()) return false;
    for (size_t i = 0; i < alen; i++)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The line starting at pos: [pos, end) without its "\n" (or "\r\n"); next is
// the start of the following line.
void line_at(const std::string& text, size_t pos, size_t* end, size_t* next) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string::npos) {
        *end = text.size();
        *next = text.size();
    } else {
        *end = nl;
        *next = nl + 1;
    }
    // The test against pos keeps an empty line from losing a character that belongs to the line
    // before it.
    if (*end > pos && text[*end - 1] == '\r') (*end)--;
}

// Here from must be the start of a line. On success position moves past the header; on failure it
// is left alone, so the caller can search again from 0.
bool find_header(StateFile* st, const std::string& header, size_t from) {
    size_t pos = from;
    while (pos < st->text.size()) {
        size_t end, next;
        line_at(st->text, pos, &end, &next);
        if (equal_ignoring_case(st->text.data() + pos, end - pos, header)) {
            st->position = next;
            return true;
        }
        pos = next;
    }
    return false;
}

// The first match wins, so when a section defines a name twice, the earlier definition is the one
// loaded and continued.
StateVariable* find_variable(StateFile* st, const char* name) {
    for (StateVariable* v = st->variables; v; v = v->next)
        if (same_name(v->name, name)) return v;
    return nullptr;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Parses the values after "=" into the variable. False when the text is not
// a list of hex numbers of 2, 4 or 8 digits of one width.
bool parse_values(const std::string& values, StateVariable* var) {
    size_t i = 0, n = values.size();
    // Digits of this line's first value, 0 until one is read. A line with no values is accepted
    // and leaves the variable empty.
    int digits = 0;
    while (i < n && values[i] == ' ') i++;
    while (i < n) {
        size_t start = i;
        uint32_t value = 0;
        while (i < n && values[i] != ' ') {
            int d = hex_digit(values[i]);
            if (d < 0) return false;
            // More than eight digits would push the top ones out, but the length checks below
            // refuse such a number before it is stored.
            value = (value << 4) | static_cast<uint32_t>(d);
            i++;
        }
        int len = static_cast<int>(i - start);
        if (digits == 0) {
            if (len != 2 && len != 4 && len != 8) return false;
            digits = len;
            int width = digits * 4;
            // The first value of the variable fixes its width; a continuation row must then start
            // with a value of the same width.
            if (var->width == 0) var->width = width;
            if (var->width != width) return false;
        } else if (len > digits) {
            // Later values may be shorter than the first but not longer: after 0012, a 7 is read
            // as 0007.
            return false;
        }
        var->values.push_back(value);
        var->count++;
        while (i < n && values[i] == ' ') i++;
    }
    return true;
}

// Expects position just after the header and an empty variable list, since last starts at null and
// the first variable becomes the head.
void read_section_lines(StateFile* st, const std::string& header) {
    StateVariable* last = nullptr;
    while (st->position < st->text.size()) {
        size_t pos = st->position, end, next;
        line_at(st->text, pos, &end, &next);
        // The next header is not consumed, so position stays on it and a search for that section
        // succeeds at once.
        if (st->text[pos] == '[') return;
        // Moved on before the line is checked, so after a bad line the next search starts behind
        // it.
        st->position = next;
        std::string line = st->text.substr(pos, end - pos);
        if (line.size() > MAX_LINE) {
            logerror("state_load_section: Line to long in section '%s'\n", header.c_str());
            return;
        }
        // Also passes over the blank line that state_write_section puts between sections.
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos) {
            logerror("state_load_section: Line contains no '=' character\n");
            return;
        }
        std::string name = line.substr(0, eq);
        uint32_t index = 0;
        size_t dot = name.find('.');
        // The text after the first dot is the row's index in hex, so a variable's own name cannot
        // contain a dot.
        if (dot != std::string::npos) {
            std::string index_text = name.substr(dot + 1);
            name.resize(dot);
            // Eight hex digits are the most that fit the 32-bit index.
            if (index_text.empty() || index_text.size() > 8) {
                logerror("state_load_section: Bad variable name '%s' in section '%s'\n",
                         line.substr(0, eq).c_str(), header.c_str());
                return;
            }
            for (char c : index_text) {
                int d = hex_digit(c);
                if (d < 0) {
                    logerror("state_load_section: Bad variable name '%s' in section '%s'\n",
                             line.substr(0, eq).c_str(), header.c_str());
                    return;
                }
                index = (index << 4) | static_cast<uint32_t>(d);
            }
        }
        try {
            StateVariable* var;
            // The index only tells a first row from a continuation; values are appended in file
            // order. Twenty bytes come as "name.0000=" with 16 values, which creates the variable,
            // and "name.0010=" with 4, which extends it.
            if (index != 0) {
                var = find_variable(st, name.c_str());
                if (!var) {
                    logerror("state_load_section: Invalid variable continuation found '%s.%04X'\n",
                             name.c_str(), index);
                    return;
                }
            } else {
                var = new StateVariable;
                var->name = name;
                // Linked before its values are parsed, so the list owns it even if parsing fails,
                // and the values read up to then can still be loaded.
                if (last)
                    last->next = var;
                else
                    st->variables = var;
                last = var;
            }
            if (!parse_values(line.substr(eq + 1), var)) {
                logerror("state_load_section: Bad values of '%s' in section '%s'\n", name.c_str(),
                         header.c_str());
                return;
            }
        } catch (const std::bad_alloc&) {
            logerror("state_load_section: Out of memory while reading '%s'\n", name.c_str());
            return;
        }
    }
}

// The message must take name, module and instance in that order. A null state takes the same path
// as a missing variable: a log line and zeros.
template <typename T>
void load_values(StateFile* st, const char* module, int32_t instance, const char* name, T* dest,
                 int32_t count, const char* message) {
    if (count < 0) count = 0;
    StateVariable* var = nullptr;
    if (st) {
        state_load_section(st, module, instance, name);
        // A section that was not found leaves have_section false, so the search is skipped.
        if (st->have_section) var = find_variable(st, name);
    }
    if (!var) {
        logerror(message, name, module, instance);
        if (dest)
            for (int32_t i = 0; i < count; i++) dest[i] = 0;
        return;
    }
    if (!dest) return;
    // The smaller count bounds the copy, so neither dest nor the parsed values are overrun;
    // surplus values in the file are ignored.
    int32_t n = count < var->count ? count : var->count;
    // Narrowing restores the sign that the writer masked off: FE loaded as int8_t becomes -2.
    for (int32_t i = 0; i < n; i++) dest[i] = static_cast<T>(var->values[i]);
}

template <typename T>
void write_values(StateFile* st, const char* module, int32_t instance, const char* name,
                  const T* values, int32_t count, int digits, int per_line) {
    if (!st) return;
    if (count < 0) count = 0;
    state_write_section(st, module, instance);
    // Cuts the sign extension, which would print more digits than the width: -2 as int8_t widens
    // to FFFFFFFE and is written as FE. Eight digits need their own case because shifting a 32-bit
    // value by 32 is undefined.
    uint32_t mask = digits == 8 ? 0xFFFFFFFFu : (1u << (digits * 4)) - 1;
    // Up to one row goes out without an index; a count of 0 still writes "name=", which reads back
    // as a variable with no values.
    if (count <= per_line) {
        emit(st, "%s=", name);
        for (int32_t i = 0; i < count; i++) {
            emit(st, "%0*X", digits, static_cast<uint32_t>(values[i]) & mask);
            if (i < count - 1) emit(st, " ");
        }
        emit(st, "\n");
        return;
    }
    for (int32_t i = 0; i < count; i++) {
        // The index is that of the row's first element, not a row number.
        if (i % per_line == 0) emit(st, "%s.%04X=", name, static_cast<unsigned>(i));
        emit(st, "%0*X", digits, static_cast<uint32_t>(values[i]) & mask);
        emit(st, "%s", (i % per_line == per_line - 1) ? "\n" : " ");
    }
    // A full last row has already ended its line; a partial one ends in a space, which
    // parse_values skips.
    if (count % per_line) emit(st, "\n");
}

}  // namespace

// ---------------------------------------------------------------------------

StateFile* state_create(const char* name) {
    HostFile* file = host_file_open(name, name, HOST_FILETYPE_STATE, 1);
    if (!file) return nullptr;
    StateFile* st = new StateFile;
    st->file = file;
    return st;
}

StateFile* state_open(const char* name) {
    HostFile* file = host_file_open(name, name, HOST_FILETYPE_STATE, 0);
    if (!file) return nullptr;
    StateFile* st = new StateFile;
    st->file = file;
    int32_t size = host_file_size(file);
    // An oversized file still gives a state, but with empty text, so every load from it logs an
    // error and yields zeros.
    if (size > MAX_STATE_FILE) {
        logerror("state_open: state '%s' is too large\n", name);
        size = 0;
    }
    if (size > 0) {
        st->text.resize(static_cast<size_t>(size));
        int32_t got = host_file_read(file, st->text.data(), size);
        // Shrinks the text to what was really read, so a short read leaves no zero bytes at the
        // end.
        st->text.resize(got > 0 ? static_cast<size_t>(got) : 0);
    }
    return st;
}

StateFile* state_create_memory() {
    StateFile* st = new StateFile;
    st->in_memory = true;
    return st;
}

StateFile* state_open_memory(const char* text, int32_t length) {
    StateFile* st = new StateFile;
    st->in_memory = true;
    if (text && length > 0) st->text.assign(text, static_cast<size_t>(length));
    return st;
}

// The pointer is good only until the next write to this state or its closing.
const char* state_memory_text(StateFile* st) { return st ? st->written.c_str() : ""; }

void state_close(StateFile* st) {
    if (!st) return;
    state_free_variables(st);
    if (st->file) host_file_close(st->file);
    delete st;
}

// Does not touch have_section: a caller that goes on reading must clear it, as state_load_section
// does, or the same section will not be parsed again.
void state_free_variables(StateFile* st) {
    if (!st) return;
    StateVariable* v = st->variables;
    while (v) {
        StateVariable* next = v->next;
        delete v;
        v = next;
    }
    st->variables = nullptr;
}

// Ignores case and orders a prefix first: "AY" against "ay1" gives 0 minus '1', a negative result.
int state_name_compare(const char* a, const char* b) {
    for (;; a++, b++) {
        int ca = std::tolower(static_cast<unsigned char>(*a));
        int cb = std::tolower(static_cast<unsigned char>(*b));
        if (ca != cb) return ca - cb;
        if (!ca) return 0;
    }
}

void emit(StateFile* st, const char* format, ...) {
    if (!st) return;
    // One call puts out at most 135 characters. Rows are emitted value by value, so their total
    // length is not bound by this.
    char text[136];
    va_list ap;
    va_start(ap, format);
    int len = std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    if (len < 0) return;
    // vsnprintf returns the length the whole text would have had, not what was stored, so it is
    // cut to the buffer before being used as a size.
    if (len > static_cast<int>(sizeof text) - 1) len = sizeof text - 1;
    int32_t written = len;
    if (st->in_memory)
        st->written.append(text, static_cast<size_t>(len));
    else
        written = host_file_write(st->file, text, len);
    if (written < len) logerror("emit: Error while saving state '%s'\n", text);
}

void state_write_section(StateFile* st, const char* module, int32_t instance) {
    if (!st) return;
    // Further variables of the current section go under the header already written; names
    // differing only in case count as the same section.
    if (st->have_section && same_name(st->section_name, module ? module : "") &&
        st->section_instance == instance)
        return;
    if (st->have_section) emit(st, "\n");
    st->have_section = true;
    st->section_name = module ? module : "";
    st->section_instance = instance;
    emit(st, "[%s.%d]\n", st->section_name.c_str(), instance);
}

// The unnamed last parameter is unused: the whole section is parsed whichever variable is asked
// for.
void state_load_section(StateFile* st, const char* module, int32_t instance, const char*) {
    if (!st) return;
    if (!module) module = "";
    if (st->have_section && same_name(st->section_name, module) && st->section_instance == instance)
        return;
    state_free_variables(st);
    // Cleared before the search, so a failure does not leave the old section's name standing over
    // an emptied list.
    st->have_section = false;

    std::string header = header_text(module, instance);
    bool found = find_header(st, header, st->position);
    if (!found) {
        if (st->text.empty()) {
            logerror("state_load_section: Truncated state while loading state '%s'\n", header.c_str());
            return;
        }
        // Wraps round to the start for sections asked for out of file order.
        found = find_header(st, header, 0);
        if (!found) {
            logerror("state_load_section: Section '%s' not found\n", header.c_str());
            return;
        }
    }
    // Set before the lines are read, so a section with a bad line counts as loaded and is not
    // parsed again for each variable.
    st->have_section = true;
    st->section_name = module;
    st->section_instance = instance;
    read_section_lines(st, header);
}

// In all six writers, digits and values per row are matched so that a full row covers 16 bytes: 4
// of 32 bits, 8 of 16 or 16 of 8.
void state_write_UINT32(StateFile* s, const char* m, int32_t i, const char* n, const uint32_t* v, int32_t c) { write_values(s, m, i, n, v, c, 8, 4); }
void state_write_INT32(StateFile* s, const char* m, int32_t i, const char* n, const int32_t* v, int32_t c) { write_values(s, m, i, n, v, c, 8, 4); }
void state_write_UINT16(StateFile* s, const char* m, int32_t i, const char* n, const uint16_t* v, int32_t c) { write_values(s, m, i, n, v, c, 4, 8); }
void state_write_INT16(StateFile* s, const char* m, int32_t i, const char* n, const int16_t* v, int32_t c) { write_values(s, m, i, n, v, c, 4, 8); }
void state_write_UINT8(StateFile* s, const char* m, int32_t i, const char* n, const uint8_t* v, int32_t c) { write_values(s, m, i, n, v, c, 2, 16); }
void state_write_INT8(StateFile* s, const char* m, int32_t i, const char* n, const int8_t* v, int32_t c) { write_values(s, m, i, n, v, c, 2, 16); }

// The stored width is not compared with the type asked for; a wider value keeps its low bits.
void state_load_INT32(StateFile* s, const char* m, int32_t i, const char* n, int32_t* v, int32_t c) {
    load_values(s, m, i, n, v, c, "state_load_INT32: variable'%s' not found in section [%s.%d]\n");
}
void state_load_UINT32(StateFile* s, const char* m, int32_t i, const char* n, uint32_t* v, int32_t c) {
    load_values(s, m, i, n, v, c, "state_load_UINT32: variable'%s' not found in section [%s.%d]\n");
}
void state_load_INT16(StateFile* s, const char* m, int32_t i, const char* n, int16_t* v, int32_t c) {
    load_values(s, m, i, n, v, c, "state_load_INT16: variable '%s' not found in section [%s.%d]\n");
}
void state_load_UINT16(StateFile* s, const char* m, int32_t i, const char* n, uint16_t* v, int32_t c) {
    load_values(s, m, i, n, v, c, "state_load_UINT16: variable '%s' not found in section [%s.%d]\n");
}
void state_load_INT8(StateFile* s, const char* m, int32_t i, const char* n, int8_t* v, int32_t c) {
    load_values(s, m, i, n, v, c, "state_load_INT8: variable '%s' not found in section [%s.%d]\n");
}
void state_load_UINT8(StateFile* s, const char* m, int32_t i, const char* n, uint8_t* v, int32_t c) {
    load_values(s, m, i, n, v, c, "state_load_UINT8: variable '%s' not found in section [%s.%d]\n");
}
