// Input-port settings files (see settings.h).
//
// Every file read here comes from outside: a file is parsed whole into
// staging storage and applied only once it has been read to the point where
// its input section ends, so a short or foreign file never leaves the game
// with half of another layout; a file not used at all is kept as
// "<name>.bad" by the save at the end, which tells the user why. A record
// whose sequence does not fit the 16 places, or whose type or mask differs
// from the game's own entry, is skipped on its own with a line in the error
// log. The one exception is an analog pair's type bits the user sets on the
// analog controls page (the reverse flag of the first entry, the sensitivity
// and key step of the second): they are taken from the file with the entry.
#include "core/settings.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/mixer.h"
#include "core/romload.h"

InputTypeDefault input_type_defaults_backup[INPUT_TYPE_DEFAULT_ROWS + 1];
int32_t dispensed_tickets = 0;

namespace {

constexpr char DEFAULTS_MAGIC[] = "VORNDEF";
constexpr char GAME_MAGIC[] = "VORNCFG";
constexpr uint8_t DEFAULTS_VERSION = 7;  // written; read 4-7 (sequence forms 5-8)
constexpr uint8_t GAME_VERSION = 8;      // written; read 5-8 (sequence forms 5-8)
constexpr const char* DEFAULTS_NAME = "default";
constexpr const char* NOT_SETTINGS = "not a settings file of a known version";
constexpr const char* OTHER_LAYOUT = "made for another input layout";

constexpr int TABLE_ROWS = INPUT_TYPE_DEFAULT_ROWS + 1;
// The longest default-settings file any version writes: the magic, then per
// row a type and two sequences of at most SEQ_MAX codes (a count and 4 bytes
// a code). A longer file is not read at all.
constexpr int64_t DEFAULTS_FILE_LIMIT = 8 + int64_t{TABLE_ROWS} * (4 + 2 * (2 + 4 * SEQ_MAX));

// Result of reading one record.
enum class Read { ok, bad, fail };

struct Reader {
    HostFile* file;
    // Returns the number of bytes read.
    int32_t bytes(void* out, int32_t n) { return host_file_read(file, out, n); }
    bool u16(uint16_t& v) {
        uint8_t b[2];
        if (bytes(b, 2) != 2) return false;
        v = static_cast<uint16_t>((b[0] << 8) | b[1]);
        return true;
    }
    bool u32(uint32_t& v) {
        uint8_t b[4];
        if (bytes(b, 4) != 4) return false;
        v = (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
        return true;
    }
};

struct Writer {
    std::vector<uint8_t> out;
    void u8(uint8_t v) { out.push_back(v); }
    void u16(uint16_t v) {
        out.push_back(static_cast<uint8_t>(v >> 8));
        out.push_back(static_cast<uint8_t>(v));
    }
    void u32(uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
    }
    void text(const char* t, size_t n) { out.insert(out.end(), t, t + n); }
};

// Everything after the first KEY_SEQ_END becomes KEY_SEQ_END.
void normalise(CodeSequence& seq) {
    bool ended = false;
    for (InputCode& c : seq.code) {
        if (c == KEY_SEQ_END) ended = true;
        if (ended) c = KEY_SEQ_END;
    }
}

// Form 8: a count and that many codes in the saved form.
Read read_seq_current(Reader& r, CodeSequence& seq) {
    uint16_t n;
    if (!r.u16(n)) return Read::fail;
    std::vector<uint32_t> saved(n);
    for (uint16_t i = 0; i < n; ++i)
        if (!r.u32(saved[i])) return Read::fail;
    if (n > SEQ_MAX) return Read::bad;
    input_seq_set_none(&seq);
    for (uint16_t i = 0; i < n; ++i) seq.code[i] = input_code_from_saved_form(saved[i]);
    normalise(seq);
    return Read::ok;
}

// Legacy code forms (sequence forms 5-7): false when a platform lookup fails.
bool legacy_code(uint16_t v, bool joystick, InputCode& out) {
    const uint16_t last_standard = joystick ? 0xFF28 : 0xFF66;
    if (v == 0) {
        out = KEY_SEQ_END;
    } else if (v >= 0xFF01 && v <= last_standard) {
        out = static_cast<InputCode>(v - 0xFF01) + (joystick ? KEYCODE_FIRST_JOYSTICK : 0);
    } else if (v == last_standard + 1) {
        out = KEY_SEQ_UNMATCHED;
    } else if (v == last_standard + 2) {
        out = KEY_SEQ_END;
    } else if (v == 0xFFFF) {
        out = KEY_SEQ_USE_DEFAULT;
    } else if (v == 0xFFFE) {
        out = KEY_SEQ_END;
    } else if (v == 0xFFFD) {
        out = KEY_SEQ_USE_PREVIOUS;
    } else if (v == 0xFFFC) {
        out = KEY_SEQ_INVERT;
    } else if (v == 0xFFFB) {
        out = KEY_SEQ_EITHER;
    } else {
        out = joystick ? joystick_code_from_os(v) : keyboard_code_from_os(v);
        return out != KEY_SEQ_END;
    }
    return true;
}

bool legacy_ordinary(InputCode c) {
    return c < STANDARD_CODE_COUNT || c == KEY_SEQ_INVERT;
}

// Forms 5-7: a keyboard group then a joystick group of n codes each.
Read read_seq_legacy(Reader& r, int n, CodeSequence& seq) {
    InputCode built[2 * 8 + 1];
    int len = 0;
    for (int group = 0; group < 2; ++group) {
        bool joystick = group == 1;
        uint16_t raw[8];
        for (int k = 0; k < n; ++k)
            if (!r.u16(raw[k])) return Read::fail;
        InputCode x;
        if (!legacy_code(raw[0], joystick, x)) return Read::fail;
        if (len == 1 && built[0] == KEY_SEQ_USE_DEFAULT && legacy_ordinary(x)) len = 0;
        bool keep = (len == 0 || legacy_ordinary(built[0])) && x != KEY_SEQ_END && (len == 0 || legacy_ordinary(x));
        if (!keep) continue;
        if (len > 0) built[len++] = KEY_SEQ_EITHER;
        built[len++] = x;
        for (int k = 1; k < n; ++k) {
            InputCode c;
            if (!legacy_code(raw[k], joystick, c)) return Read::fail;
            if (c == KEY_SEQ_END) break;
            built[len++] = c;
        }
    }
    if (len > SEQ_MAX) return Read::bad;
    input_seq_set_none(&seq);
    for (int i = 0; i < len; ++i) seq.code[i] = built[i];
    return Read::ok;
}

Read read_seq(Reader& r, int form, CodeSequence& seq) {
    switch (form) {
        case 8: return read_seq_current(r, seq);
        case 7: return read_seq_legacy(r, 8, seq);
        case 6: return read_seq_legacy(r, 2, seq);
        case 5: return read_seq_legacy(r, 1, seq);
        default: return Read::fail;
    }
}

void write_seq(Writer& w, const CodeSequence& seq) {
    int32_t n = input_seq_length(&seq);
    w.u16(static_cast<uint16_t>(n));
    for (int32_t i = 0; i < n; ++i) w.u32(input_code_to_saved_form(seq.code[i]));
}

struct EntryRecord {
    uint32_t type;
    uint16_t mask;
    uint16_t default_value;
    CodeSequence seq;
};

Read read_entry(Reader& r, int form, EntryRecord& e) {
    if (!r.u32(e.type) || !r.u16(e.mask) || !r.u16(e.default_value)) return Read::fail;
    return read_seq(r, form, e.seq);
}

void write_entry(Writer& w, const InputPortEntry& e) {
    w.u32(e.type);
    w.u16(e.mask);
    w.u16(e.default_value);
    write_seq(w, e.seq);
}

// Reads the 8-byte magic; returns the sequence form, or 0 when foreign.
int read_magic(Reader& r, const char* magic, int first_version, int form_offset) {
    char head[8];
    if (r.bytes(head, 8) != 8) return 0;
    if (std::memcmp(head, magic, 7) != 0) return 0;
    int version = static_cast<uint8_t>(head[7]);
    if (version < first_version || version > first_version + 3) return 0;
    return version + form_offset;
}

bool write_whole(HostFile* file, const Writer& w) {
    return host_file_write(file, w.out.data(), static_cast<int32_t>(w.out.size())) == static_cast<int32_t>(w.out.size());
}

// The type bits of entry i the user may have changed (see the top).
uint32_t user_type_bits(const InputPortEntry* defaults, int32_t i) {
    auto analog = [](uint32_t type) {
        const uint32_t t = type & IPT_TYPE_MASK;
        return t >= IPT_PADDLE && t <= IPT_PEDAL;
    };
    if (analog(defaults[i].type)) return IPF_REVERSE_DIRECTION;
    if (i > 0 && analog(defaults[i - 1].type)) return ipf_sensitivity(0xFF) | ipf_key_step(0xFF);
    return 0;
}

// The file's type for entry i when it is the game's own, or differs only in
// the bits the user sets; a sensitivity or key step of 0 (which the analog
// page never sets) does not fit.
bool type_fits(const InputPortEntry* defaults, int32_t i, uint32_t type) {
    const uint32_t own = defaults[i].type;
    const uint32_t bits = user_type_bits(defaults, i);
    if (((type ^ own) & ~bits) != 0) return false;
    if (type == own) return true;
    for (uint32_t field : {ipf_sensitivity(0xFF), ipf_key_step(0xFF)})
        if ((bits & field) && (own & field) && !(type & field)) return false;
    return true;
}

int32_t list_length(const InputPortEntry* list) {
    int32_t n = 0;
    while (list[n].type != IPT_LIST_END) ++n;
    return n;
}

// A stored settings file that is not used at all: the save at the end keeps
// it as "<name>.bad" and tells the user why, rather than writing over it.
void ignore_whole(HostFile* file, const char* what, const char* reason) {
    logerror("%s: %s, ignored\n", what, reason);
    host_file_ignored(file, reason);
}

// The game's file, opened for reading: applies it when it fits the game.
void load_game_file(HostFile* file, const char* game) {
    InputPortEntry* defaults = Machine->input_ports_default;
    InputPortEntry* current = Machine->input_ports;
    const std::string what = std::string("settings of ") + game;
    Reader r{file};
    int form = read_magic(r, GAME_MAGIC, 5, 0);
    if (form == 0) {
        ignore_whole(file, what.c_str(), NOT_SETTINGS);
        return;
    }
    int32_t n = list_length(defaults);
    uint32_t count;
    if (!r.u32(count) || count != static_cast<uint32_t>(n)) {
        ignore_whole(file, what.c_str(), OTHER_LAYOUT);
        return;
    }

    EntryRecord rec;
    for (int32_t i = 0; i < n; ++i) {
        Read res = read_entry(r, form, rec);
        if (res == Read::fail) {
            ignore_whole(file, what.c_str(), "file ends early");
            return;
        }
        const InputPortEntry& d = defaults[i];
        if (res == Read::bad || rec.type != d.type || rec.mask != d.mask || rec.default_value != d.default_value ||
            input_seq_compare(&rec.seq, &d.seq) != 0) {
            ignore_whole(file, what.c_str(), OTHER_LAYOUT);
            return;
        }
    }

    // The user's settings. A file cut short in this section keeps the
    // entries read before the cut; what follows the section is not read.
    std::vector<EntryRecord> staged(static_cast<size_t>(n));
    std::vector<bool> usable(static_cast<size_t>(n), false);
    bool whole = true;
    for (int32_t i = 0; i < n; ++i) {
        Read res = read_entry(r, form, staged[static_cast<size_t>(i)]);
        if (res == Read::fail) {
            logerror("settings of %s: file ends early at entry %d, the entries before it are applied\n", game, i);
            whole = false;
            break;
        }
        const EntryRecord& s = staged[static_cast<size_t>(i)];
        if (res == Read::bad) {
            logerror("settings of %s: entry %d has a sequence longer than %d codes, skipped\n", game, i, SEQ_MAX);
        } else if (!type_fits(defaults, i, s.type) || s.mask != defaults[i].mask) {
            logerror("settings of %s: entry %d does not match the game's input type or mask, skipped\n", game, i);
        } else {
            usable[static_cast<size_t>(i)] = true;
        }
    }
    for (int32_t i = 0; i < n; ++i) {
        if (!usable[static_cast<size_t>(i)]) continue;
        const EntryRecord& s = staged[static_cast<size_t>(i)];
        current[i].type = s.type;
        current[i].default_value = s.default_value;
        current[i].seq = s.seq;
    }
    if (!whole) return;

    for (int slot = 0; slot < COIN_COUNTERS; ++slot) {
        uint32_t v;
        if (!r.u32(v)) return;
        coin_count[slot] = v;
    }
    uint32_t tickets;
    if (!r.u32(tickets)) return;
    dispensed_tickets = static_cast<int32_t>(tickets);
    mixer_config_read(file);
}

}  // namespace

void input_defaults_load() {
    host_input_defaults_adjust(input_type_defaults);
    std::memcpy(input_type_defaults_backup, input_type_defaults, sizeof input_type_defaults);

    HostFile* file = host_file_open(DEFAULTS_NAME, DEFAULTS_NAME, HOST_FILETYPE_CONFIG, 0);
    if (!file) return;
    if (host_file_size(file) > DEFAULTS_FILE_LIMIT) {
        logerror("default settings: larger than %lld bytes, ignored\n", static_cast<long long>(DEFAULTS_FILE_LIMIT));
        host_file_ignored_for_size(file, DEFAULTS_FILE_LIMIT);
        host_file_close(file);
        return;
    }
    Reader r{file};
    int form = read_magic(r, DEFAULTS_MAGIC, 4, 1);
    if (form == 0) {
        ignore_whole(file, "default settings", NOT_SETTINGS);
        host_file_close(file);
        return;
    }

    struct Change {
        uint32_t type;
        CodeSequence from, to;
    };
    std::vector<Change> changes;
    bool whole = true;
    for (;;) {
        uint8_t b[4];
        int32_t got = r.bytes(b, 4);
        if (got == 0) break;  // the end of the records
        Change c;
        c.type = (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
        Read ra = got == 4 ? read_seq(r, form, c.from) : Read::fail;
        Read rb = ra != Read::fail ? read_seq(r, form, c.to) : Read::fail;
        if (ra == Read::fail || rb == Read::fail) {
            whole = false;
            break;
        }
        if (ra == Read::bad || rb == Read::bad) {
            logerror("default settings: record for type %08x has a sequence longer than %d codes, skipped\n", c.type, SEQ_MAX);
            continue;
        }
        changes.push_back(c);
    }
    host_file_close(file);
    // A cut record ends the file: the records before it still count.
    if (!whole) logerror("default settings: file ends early, the %zu records before the cut are applied\n", changes.size());
    for (const Change& c : changes) {
        for (int row = 0; row < INPUT_TYPE_DEFAULT_ROWS && input_type_defaults[row].type != IPT_LIST_END; ++row) {
            InputTypeDefault& d = input_type_defaults[row];
            if (d.type == c.type && input_seq_compare(&d.seq, &c.from) == 0) d.seq = c.to;
        }
    }
}

void input_defaults_save() {
    if (HostFile* file = host_file_open(DEFAULTS_NAME, DEFAULTS_NAME, HOST_FILETYPE_CONFIG, 1)) {
        Writer w;
        w.text(DEFAULTS_MAGIC, 7);
        w.u8(DEFAULTS_VERSION);
        for (int row = 0; row < TABLE_ROWS && input_type_defaults[row].type != IPT_LIST_END; ++row) {
            w.u32(input_type_defaults[row].type);
            write_seq(w, input_type_defaults_backup[row].seq);
            write_seq(w, input_type_defaults[row].seq);
        }
        write_whole(file, w);
        host_file_close(file);
    }
    std::memcpy(input_type_defaults, input_type_defaults_backup, sizeof input_type_defaults);
}

int32_t input_settings_load() {
    input_defaults_load();

    // Meters and locks belong to the game whose file is read; a game without
    // a usable file starts from zero rather than from the last game's counts.
    coin_counters_reset();
    dispensed_tickets = 0;

    int32_t opened = 0;
    const GameEntry* game = Machine->gamedrv;
    if (game && game->name && Machine->input_ports && Machine->input_ports_default) {
        if (HostFile* file = host_file_open(game->name, game->name, HOST_FILETYPE_CONFIG, 0)) {
            opened = 1;
            load_game_file(file, game->name);
            host_file_close(file);
        }
    }

    input_ports_analog_restart();
    input_ports_update();
    return opened;
}

void input_settings_save() {
    input_defaults_save();

    const GameEntry* game = Machine->gamedrv;
    InputPortEntry* defaults = Machine->input_ports_default;
    InputPortEntry* current = Machine->input_ports;
    if (!game || !game->name || !defaults || !current) return;
    HostFile* file = host_file_open(game->name, game->name, HOST_FILETYPE_CONFIG, 1);
    if (!file) return;
    int32_t n = list_length(defaults);
    Writer w;
    w.text(GAME_MAGIC, 7);
    w.u8(GAME_VERSION);
    w.u32(static_cast<uint32_t>(n));
    for (int32_t i = 0; i < n; ++i) write_entry(w, defaults[i]);
    for (int32_t i = 0; i < n; ++i) write_entry(w, current[i]);
    for (int slot = 0; slot < COIN_COUNTERS; ++slot) w.u32(coin_count[slot]);
    w.u32(static_cast<uint32_t>(dispensed_tickets));
    write_whole(file, w);
    mixer_config_write(file);
    host_file_close(file);
}
