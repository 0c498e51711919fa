// Settings files through the real file layer, rooted in a temporary folder:
// round trips of the game's file and the shared defaults file, the older
// file versions, and every kind of bad file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ceshell/fileio.h"
#include "core/errorlog.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/settings.h"
#include "device/device_fs.h"
#include "input_rig.h"

namespace settings_test {

using namespace rig;

namespace {

// Builds settings files byte by byte, loads them into the machine's input lists and the shared
// default table, and compares the result with the template. The fixture gives each test its own
// root folder and freshly built lists, while the byte builder writes both the current and the
// legacy record forms. A game file is a header, the template's default list, the user's current
// list, then the meters; the first list tells the loader whether the file fits the game. Loading
// fills global state such as the coin meters and the live default table, so tests copy the values
// they need before a load or a list rebuild replaces them. Tests of kept files need a load before
// the save, since the load is what rejects the file.
constexpr InputPortTemplate port_start{0, 0, IPT_NEW_PORT, nullptr};
constexpr InputPortTemplate list_end{0, 0, IPT_LIST_END, nullptr};

// At rest the port reads 0x01 | 0x02 | 0x00 = 0x03, the sum of the button, dip switch and toggle
// defaults. The expected port values in the tests come from these bits, so a change here moves
// them too.
const InputPortTemplate game_ports[] = {
    port_start,                                                  // 0
    {0x01, 0x01, IPT_BUTTON1, IP_NAME_DEFAULT},                  // 1
    {0x06, 0x02, IPT_DIP_LABEL, "Lives"},                        // 2
    {0x00, 0x02, IPT_DIP_CHOICE, "3"},                           // 3
    {0x00, 0x04, IPT_DIP_CHOICE, "5"},                           // 4
    {0x08, 0x00, IPT_BUTTON2 | IPF_TOGGLE_ON_PRESS, "Switch"},   // 5
    list_end,
};
// Counts the entries without the list end, as the count in the file header does. It must follow
// any entry added to or removed from game_ports.
constexpr uint32_t ENTRIES = 6;

// Big-endian bytes, as the files hold them.
struct Bytes {
    // A std::string because the data holds zero bytes; each append returns the object so that
    // fields can be chained in file order.
    std::string b;
    Bytes& text(const char* t) {
        // Stops at the terminating zero of t, so the magic goes in without it and the version byte
        // is added by a separate u8 call.
        b += t;
        return *this;
    }
    Bytes& u8(uint8_t v) {
        b += static_cast<char>(v);
        return *this;
    }
    // The high byte goes first: 0x1234 is appended as 0x12, 0x34. u32 relies on this by sending
    // its upper half first.
    Bytes& u16(uint16_t v) { return u8(static_cast<uint8_t>(v >> 8)).u8(static_cast<uint8_t>(v)); }
    Bytes& u32(uint32_t v) { return u16(static_cast<uint16_t>(v >> 16)).u16(static_cast<uint16_t>(v)); }
    // Current form: count and saved codes (standard codes and markers only).
    Bytes& seq(const CodeSequence& s) {
        int n = input_seq_length(&s);
        u16(static_cast<uint16_t>(n));
        // The high bits mark a standard code in the saved form. A platform code carries another
        // mark, 0x20000000, as the version 7 test shows, so a sequence holding one can't be built
        // here.
        for (int i = 0; i < n; ++i) u32(0x10000000u | s.code[i]);
        return *this;
    }
    // Eight fixed bytes (type 4, mask 2, default 2), then a 2-byte count and 4 bytes per code. A
    // record with one code is therefore 14 bytes long; the tests that cut files depend on these
    // sizes.
    Bytes& entry(const InputPortEntry& e) { return u32(e.type).u16(e.mask).u16(e.default_value).seq(e.seq); }
    // Legacy form: n keyboard codes then n joystick codes.
    Bytes& legacy(std::initializer_list<uint16_t> keys, std::initializer_list<uint16_t> joys, int n) {
        // Each group is padded with zeros to n codes, so n = 1 gives 4 bytes and n = 8 gives 32. A
        // list longer than n is written whole and would shift everything after it.
        for (auto group : {keys, joys}) {
            int k = 0;
            for (uint16_t v : group) u16(v), ++k;
            for (; k < n; ++k) u16(0);
        }
        return *this;
    }
};

// Code 0 becomes 0xFF01. The code must stay below 0xFE, because 0xFF01 + 0xFE is 0xFFFF, the
// marker for the default.
constexpr uint16_t legacy_key(InputCode c) { return static_cast<uint16_t>(0xFF01 + c); }
// Joystick codes count from the first joystick code, so they share their numbers with the keys;
// just the group a number stands in tells the two apart.
constexpr uint16_t legacy_joy(InputCode c) { return static_cast<uint16_t>(0xFF01 + c - KEYCODE_FIRST_JOYSTICK); }
constexpr uint16_t LEGACY_DEFAULT = 0xFFFF;

// Returns a pointer into the live table, so its contents change with each load or save that
// touches the row. The result is null for a type the table lacks; callers pass types that it
// holds.
InputTypeDefault* row_of(uint32_t type) {
    for (InputTypeDefault* r = input_type_defaults; r->type != IPT_LIST_END; ++r)
        if (r->type == type) return r;
    return nullptr;
}

class Settings : public InputTest {
protected:
    std::filesystem::path root;

    void SetUp() override {
        InputTest::SetUp();
        char dir[] = "/tmp/vorn-settings-XXXXXX";
        // mkdtemp replaces the X characters in place, which is why dir is a writable array and not
        // a pointer to a literal. The unique name keeps parallel runs apart.
        ASSERT_NE(mkdtemp(dir), nullptr);
        root = dir;
        ASSERT_TRUE(device_fs_set_root(root.string()));
        // The game's name is also the name of its settings file, hence "settest" in the reads and
        // writes below.
        game.name = "settest";
        // The meters are globals that outlive a test, so values from an earlier one must be
        // cleared here.
        for (int s = 0; s < COIN_COUNTERS; ++s) coin_count[s] = 0;
        dispensed_tickets = 0;
        use_ports(game_ports);
        errorlog_capture(true);
        errorlog_clear_captured();
    }
    void TearDown() override {
        InputTest::TearDown();
        std::error_code ec;
        // The error code overload keeps a failed removal from throwing out of the teardown.
        std::filesystem::remove_all(root, ec);
    }

    std::string host_path(const char* name) {
        return device_fs_host_path(file_settings_folder() + "\\" + name + ".cfg");
    }
    void write_file(const char* name, const std::string& bytes) {
        // The folder must exist first, since an output stream doesn't create one.
        device_fs_make_folder(file_settings_folder());
        // The temporary stream is closed at the end of the statement, so the bytes are on disk
        // before the next load. Earlier contents are replaced.
        std::ofstream(host_path(name), std::ios::binary) << bytes;
    }
    std::string read_file(const char* name) {
        // A file that can't be opened reads as an empty string, so a comparison with expected
        // bytes fails instead of stopping the test.
        std::ifstream in(host_path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // A version-8 game file for the game's ports with the user's changes:
    // button 1 on Q, five lives, coin meters 5 and 2, 9 tickets.
    Bytes good_game_file(bool with_coins = true) {
        const InputPortEntry* d = Machine->input_ports_default;
        Bytes f;
        // The header takes 7 + 1 + 4 = 12 bytes, the offset at which the default list starts; the
        // bad file cases use that number.
        f.text("VORNCFG").u8(8).u32(ENTRIES);
        for (uint32_t i = 0; i < ENTRIES; ++i) f.entry(d[i]);
        for (uint32_t i = 0; i < ENTRIES; ++i) {
            // Works on a copy, so the machine's own default list stays as the template made it.
            InputPortEntry e = d[i];
            if (i == 1) input_seq_set_single(&e.seq, KEYCODE_Q);
            if (i == 2) e.default_value = 0x04;
            f.entry(e);
        }
        // Four coin meters and the ticket count, 5 * 4 = 20 bytes. Without them the file ends
        // right after the current list.
        if (with_coins) f.u32(5).u32(0).u32(0).u32(2).u32(9);
        return f;
    }

    // Fresh lists, as at the next start of the game.
    void restart() {
        use_ports(game_ports);
        // A value no file here holds: a 0 seen after the load must have been written by the load,
        // not left over from the setup.
        for (int s = 0; s < COIN_COUNTERS; ++s) coin_count[s] = 77;
        dispensed_tickets = 77;
    }

    bool current_is_template_default() {
        // The bound is inclusive so that the list end is compared as well.
        for (uint32_t i = 0; i <= ENTRIES; ++i) {
            const InputPortEntry& a = Machine->input_ports[i];
            const InputPortEntry& b = Machine->input_ports_default[i];
            if (a.type != b.type || a.mask != b.mask || a.default_value != b.default_value ||
                input_seq_compare(&a.seq, &b.seq) != 0)
                return false;
        }
        return true;
    }
};

TEST_F(Settings, GameAndDefaultsRoundTrip) {
    // With no file yet the load reports 0; a later load that finds one reports 1, even when its
    // contents are refused.
    EXPECT_EQ(input_settings_load(), 0);
    // The user remaps a key, changes a dip switch, flips the toggle, and
    // changes the default key of another input; coins go in; a level moves.
    input_seq_set_single(&Machine->input_ports[1].seq, KEYCODE_Q);
    Machine->input_ports[2].default_value = 0x04;
    Machine->input_ports[5].default_value = 0x08;
    coin_count[0] = 3;
    coin_count[3] = 1;
    dispensed_tickets = 7;
    InputTypeDefault* b2 = row_of(IPT_BUTTON2);
    // Taken by value, because b2 points into the live table and the next line changes that row.
    const CodeSequence b2_before = b2->seq;
    input_seq_set_single(&b2->seq, KEYCODE_W);
    ASSERT_EQ(mixer_start(), 0);
    int32_t ch = mixer_claim_channel(50);
    ASSERT_GE(ch, 0);
    mixer_channel_level_set(ch, 80);

    // Saved while the mixer still runs and the channel still holds its changed level of 80.
    input_settings_save();
    mixer_stop();
    // The default table is back to what it was before the game.
    EXPECT_EQ(input_seq_compare(&b2->seq, &b2_before), 0);
    EXPECT_EQ(read_file("settest").substr(0, 8), std::string("VORNCFG\x08", 8));
    EXPECT_EQ(read_file("default").substr(0, 8), std::string("VORNDEF\x07", 8));

    restart();
    EXPECT_EQ(input_settings_load(), 1);
    // The cast turns the temporary sequence into something whose address can be taken; it lives
    // until the end of the statement, long enough for the comparison.
    EXPECT_EQ(input_seq_compare(&Machine->input_ports[1].seq, &(const CodeSequence&)seq({KEYCODE_Q})), 0);
    EXPECT_EQ(Machine->input_ports[2].default_value, 0x04);
    EXPECT_EQ(Machine->input_ports[5].default_value, 0x08);
    EXPECT_EQ(coin_count[0], 3u);
    EXPECT_EQ(coin_count[1], 0u);
    EXPECT_EQ(coin_count[3], 1u);
    EXPECT_EQ(dispensed_tickets, 7);
    EXPECT_EQ(input_seq_compare(&b2->seq, &(const CodeSequence&)seq({KEYCODE_W})), 0);
    // The port shows the loaded dip switch and toggle, and Q drives button 1.
    EXPECT_EQ(read_input_port(0), 0x0Du);
    press(KEYCODE_Q);
    input_ports_update();
    EXPECT_EQ(read_input_port(0), 0x0Cu);

    ASSERT_EQ(mixer_start(), 0);
    ch = mixer_claim_channel(50);
    // The claim asks for 50 again, so 80 can come only from the loaded file.
    EXPECT_EQ(mixer_channel_level_get(ch), 80);
    mixer_stop();
}

TEST_F(Settings, DefaultsRecordAppliesOnlyWhileItsDefaultHolds) {
    input_defaults_load();  // no file: the platform-adjusted table
    // The backup table has the same row order as the live one, so the row's index finds the
    // platform-adjusted default of the same input.
    const InputTypeDefault* b5 = &input_type_defaults_backup[row_of(IPT_BUTTON5) - input_type_defaults];
    Bytes f;
    f.text("VORNDEF").u8(7);
    f.u32(IPT_BUTTON1).seq(seq({KEYCODE_K})).seq(seq({KEYCODE_J}));  // made against another default
    // A record holds the type, the default it was made against and the user's sequence. This one
    // repeats the present default, so M is taken; the one above names K as its default and J is
    // left out.
    f.u32(IPT_BUTTON5).seq(b5->seq).seq(seq({KEYCODE_M}));
    write_file("default", f.b);
    const CodeSequence b1_before = row_of(IPT_BUTTON1)->seq;

    input_defaults_load();
    EXPECT_EQ(input_seq_compare(&row_of(IPT_BUTTON1)->seq, &b1_before), 0);
    EXPECT_EQ(input_seq_compare(&row_of(IPT_BUTTON5)->seq, &(const CodeSequence&)seq({KEYCODE_M})), 0);
}

TEST_F(Settings, OlderVersionsAreReadAndSavedAsCurrent) {
    // Defaults, version 4: one keyboard and one joystick code per sequence.
    Bytes d;
    d.text("VORNDEF").u8(4);
    // The first legacy pair is the default and must equal the table's own for the record to count;
    // the second is the user's choice, with 0 meaning no joystick code.
    d.u32(IPT_BUTTON5).legacy({legacy_key(KEYCODE_Z)}, {legacy_joy(JOYCODE_1_BUTTON5)}, 1)
        .legacy({legacy_key(KEYCODE_M)}, {0}, 1);
    write_file("default", d.b);

    // Game, version 7: eight keyboard and eight joystick codes.
    Bytes g;
    g.text("VORNCFG").u8(7).u32(ENTRIES);
    // Writes one whole list; the user flag puts in the changes. It runs first for the defaults and
    // then for the current list, the order in which the loader expects them.
    auto entries = [&](bool user) {
        for (uint32_t i = 0; i < ENTRIES; ++i) {
            const InputPortEntry& e = Machine->input_ports_default[i];
            g.u32(e.type).u16(e.mask).u16(user && i == 2 ? 0x04 : e.default_value);
            // A sequence that stands for the input type's default has no codes of its own, so the
            // old form needs the marker in both groups.
            bool uses_default = e.seq.code[0] == KEY_SEQ_USE_DEFAULT;
            if (user && i == 1)
                g.legacy({legacy_key(KEYCODE_Q)}, {legacy_joy(JOYCODE_1_BUTTON1)}, 8);
            else if (user && i == 5)
                g.legacy({0x0777}, {LEGACY_DEFAULT}, 8);  // a platform key without a standard code
            else if (uses_default)
                g.legacy({LEGACY_DEFAULT}, {LEGACY_DEFAULT}, 8);
            else
                g.legacy({}, {}, 8);
        }
    };
    entries(false);
    entries(true);
    g.u32(4).u32(0).u32(0).u32(0).u32(1);
    write_file("settest", g.b);

    EXPECT_EQ(input_settings_load(), 1);
    EXPECT_EQ(input_seq_compare(&row_of(IPT_BUTTON5)->seq, &(const CodeSequence&)seq({KEYCODE_M})), 0);
    // The two legacy groups are joined into one sequence, with the "either" marker between key and
    // joystick.
    EXPECT_EQ(input_seq_compare(&Machine->input_ports[1].seq,
                                &(const CodeSequence&)seq({KEYCODE_Q, KEY_SEQ_EITHER, JOYCODE_1_BUTTON1})), 0);
    // The unknown key is kept as a platform code, 0x20000000 | 0x0777, and the default marker
    // beside it adds nothing, so the sequence ends after one code.
    EXPECT_EQ(input_code_to_saved_form(Machine->input_ports[5].seq.code[0]), 0x20000777u);
    EXPECT_EQ(Machine->input_ports[5].seq.code[1], KEY_SEQ_END);
    EXPECT_EQ(Machine->input_ports[2].default_value, 0x04);
    EXPECT_EQ(coin_count[0], 4u);
    EXPECT_EQ(dispensed_tickets, 1);

    input_settings_save();
    std::string saved = read_file("settest");
    EXPECT_EQ(saved.substr(0, 8), std::string("VORNCFG\x08", 8));
    std::string defaults = read_file("default");
    EXPECT_EQ(defaults.substr(0, 8), std::string("VORNDEF\x07", 8));
}

// Files that must not be applied: the game starts with its template
// defaults and zero meters, the load still counts the file as found, a line
// goes to the error log, and the file itself is left as it was; the save at
// the end keeps it as "settest.cfg.bad" and says why.
TEST_F(Settings, BadGameFilesStartWithDefaults) {
    Bytes good = good_game_file();
    const size_t lists_end = good.b.size() - 20;
    // Halving works because both lists have the same length: the user's changes replace values but
    // add no codes. A change that lengthens one list would move this boundary.
    const size_t current_start = 12 + (lists_end - 12) / 2;
    Bytes other_dip;
    {
        // Saved before a driver change: the dip switch's template default differs.
        const InputPortEntry* d = Machine->input_ports_default;
        other_dip.text("VORNCFG").u8(8).u32(ENTRIES);
        for (uint32_t i = 0; i < ENTRIES; ++i) {
            InputPortEntry e = d[i];
            if (i == 2) e.default_value = 0x00;
            other_dip.entry(e);
        }
        // The good file's current list and meters follow the altered defaults, so the first list
        // alone is what makes the file unfit.
        other_dip.b += good.b.substr(current_start);
    }
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    const char* foreign = "not a settings file of a known version";
    const char* other_layout = "made for another input layout";
    // Each case spoils one thing in the good file. The replaced entry count needs an explicit
    // string length, since its first byte is zero and would otherwise end the literal.
    const Case cases[] = {
        {"empty", "", foreign},
        {"short magic", "VORN", foreign},
        {"wrong magic", "VORNCFX" + good.b.substr(7), foreign},
        {"unknown version", good.b.substr(0, 7) + '\x09' + good.b.substr(8), foreign},
        {"other entry count", good.b.substr(0, 8) + std::string("\0\0\0\x07", 4) + good.b.substr(12), other_layout},
        {"other template", other_dip.b, other_layout},
        {"ends in the default list", good.b.substr(0, current_start - 3), "file ends early"},
    };
    for (const Case& c : cases) {
        restart();
        // Removes the copy kept for the case before, so the check below can't pass on an old file.
        std::filesystem::remove(host_path("settest") + ".bad");
        write_file("settest", c.bytes);
        errorlog_clear_captured();
        EXPECT_EQ(input_settings_load(), 1) << c.what;
        EXPECT_TRUE(current_is_template_default()) << c.what;
        EXPECT_EQ(coin_count[0], 0u) << c.what;
        EXPECT_EQ(dispensed_tickets, 0) << c.what;
        EXPECT_FALSE(errorlog_captured().empty()) << c.what;
        EXPECT_EQ(read_file("settest"), c.bytes) << c.what;
        EXPECT_EQ(read_input_port(0), 0x03u) << c.what;

        testing::internal::CaptureStderr();
        input_settings_save();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("settest.cfg: " + std::string(c.reason) + "; kept as settest.cfg.bad, defaults used"),
                  std::string::npos)
            << c.what << ": " << err;
        std::ifstream kept(host_path("settest") + ".bad", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.bytes) << c.what;
        EXPECT_EQ(read_file("settest").substr(0, 8), std::string("VORNCFG\x08", 8)) << c.what;
    }
}

// A bad record among good ones is skipped alone.
TEST_F(Settings, BadEntriesAreSkippedAlone) {
    const InputPortEntry* d = Machine->input_ports_default;
    auto file_with = [&](auto bad_entry_1) {
        Bytes f;
        f.text("VORNCFG").u8(8).u32(ENTRIES);
        for (uint32_t i = 0; i < ENTRIES; ++i) f.entry(d[i]);
        for (uint32_t i = 0; i < ENTRIES; ++i) {
            InputPortEntry e = d[i];
            // A change placed after the bad record: seeing 0x04 later proves that the reader found
            // the start of the next entry.
            if (i == 2) e.default_value = 0x04;
            if (i == 1)
                bad_entry_1(f, e);
            else
                f.entry(e);
        }
        f.u32(5).u32(0).u32(0).u32(0).u32(0);
        return f.b;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"seventeen codes", file_with([](Bytes& f, const InputPortEntry& e) {
             f.u32(e.type).u16(e.mask).u16(e.default_value).u16(17);
             // All 17 codes are really present, so the count alone is at fault and the following
             // records begin where they should.
             for (int k = 0; k < 17; ++k) f.u32(0x10000000u | KEYCODE_Q);
         })},
        {"other type", file_with([](Bytes& f, InputPortEntry e) {
             e.type = IPT_BUTTON3;
             // Q differs from the default, so an entry applied despite its wrong type would show
             // in the sequence comparison.
             input_seq_set_single(&e.seq, KEYCODE_Q);
             f.entry(e);
         })},
        {"other mask", file_with([](Bytes& f, InputPortEntry e) {
             e.mask = 0xFF;
             input_seq_set_single(&e.seq, KEYCODE_Q);
             f.entry(e);
         })},
    };
    for (const Case& c : cases) {
        restart();
        write_file("settest", c.bytes);
        errorlog_clear_captured();
        EXPECT_EQ(input_settings_load(), 1) << c.what;
        EXPECT_EQ(Machine->input_ports[1].type, IPT_BUTTON1) << c.what;
        EXPECT_EQ(Machine->input_ports[1].mask, 0x01) << c.what;
        EXPECT_EQ(input_seq_compare(&Machine->input_ports[1].seq, &Machine->input_ports_default[1].seq), 0) << c.what;
        EXPECT_EQ(Machine->input_ports[2].default_value, 0x04) << c.what;
        EXPECT_EQ(coin_count[0], 5u) << c.what;
        EXPECT_FALSE(errorlog_captured().empty()) << c.what;
    }
}

// A dial: the analog controls page changes the reverse flag of the first
// entry and the sensitivity and key step of the second.
const InputPortTemplate dial_ports[] = {
    port_start,
    {0xFF, 0x00, IPT_DIAL, IP_NAME_DEFAULT},
    {0x00, 0x00, IPT_KEYS_FOLLOW | ipf_sensitivity(50) | ipf_key_step(10), nullptr},
    list_end,
};

TEST_F(Settings, AnalogPageChangesComeBackWithTheirEntries) {
    use_ports(dial_ports);
    InputPortEntry* p = Machine->input_ports;
    p[1].type ^= IPF_REVERSE_DIRECTION;
    p[2].type = IPT_KEYS_FOLLOW | ipf_sensitivity(60) | ipf_key_step(12);
    input_seq_set_single(&p[2].seq, KEYCODE_Q);
    // Noted now because use_ports below rebuilds the lists; for the same reason p is fetched again
    // after the load.
    const uint32_t reversed = p[1].type, second = p[2].type;
    input_settings_save();

    use_ports(dial_ports);
    errorlog_clear_captured();
    EXPECT_EQ(input_settings_load(), 1);
    p = Machine->input_ports;
    EXPECT_EQ(p[1].type, reversed);
    EXPECT_EQ(p[2].type, second);
    EXPECT_EQ(input_seq_compare(&p[2].seq, &(const CodeSequence&)seq({KEYCODE_Q})), 0);
    // An empty log shows that the changed types were accepted, not merely that the values happened
    // to match.
    EXPECT_TRUE(errorlog_captured().empty()) << errorlog_captured().front();

    // Other type bits, or a sensitivity or step of 0, still do not fit: the
    // entry keeps the game's own values.
    // A copy: every use_ports below builds the lists afresh.
    const std::vector<InputPortEntry> d(Machine->input_ports_default, Machine->input_ports_default + 4);
    struct Case {
        const char* what;
        int entry;
        uint32_t type;
    };
    const Case cases[] = {
        {"player of the first entry", 1, IPT_DIAL | IPF_PLAYER2},
        {"sensitivity 0", 2, IPT_KEYS_FOLLOW | ipf_key_step(12)},
        {"key step 0", 2, IPT_KEYS_FOLLOW | ipf_sensitivity(60)},
        {"reverse flag on the second entry", 2, d[2].type | IPF_REVERSE_DIRECTION},
    };
    for (const Case& c : cases) {
        Bytes f;
        f.text("VORNCFG").u8(8).u32(4);
        for (int i = 0; i < 4; ++i) f.entry(d[i]);
        for (int i = 0; i < 4; ++i) {
            InputPortEntry e = d[i];
            if (i == c.entry) {
                e.type = c.type;
                input_seq_set_single(&e.seq, KEYCODE_Q);
            }
            f.entry(e);
        }
        use_ports(dial_ports);
        write_file("settest", f.b);
        errorlog_clear_captured();
        EXPECT_EQ(input_settings_load(), 1) << c.what;
        EXPECT_EQ(Machine->input_ports[c.entry].type, d[c.entry].type) << c.what;
        EXPECT_EQ(input_seq_compare(&Machine->input_ports[c.entry].seq, &d[c.entry].seq), 0) << c.what;
        EXPECT_FALSE(errorlog_captured().empty()) << c.what;
    }
}

// A file cut in the current list keeps the entries read before the cut.
TEST_F(Settings, FileCutInTheCurrentListKeepsTheEntriesBeforeTheCut) {
    const InputPortEntry* d = Machine->input_ports_default;
    Bytes f;
    f.text("VORNCFG").u8(8).u32(ENTRIES);
    for (uint32_t i = 0; i < ENTRIES; ++i) f.entry(d[i]);
    for (uint32_t i = 0; i < 3; ++i) {
        InputPortEntry e = d[i];
        if (i == 1) input_seq_set_single(&e.seq, KEYCODE_Q);
        if (i == 2) e.default_value = 0x04;
        f.entry(e);
    }
    Bytes cut_record;
    cut_record.entry(d[3]);
    // Six bytes cover the type and the mask, so the record stops before its default value.
    f.b += cut_record.b.substr(0, 6);  // entry 3 cut in its sequence
    write_file("settest", f.b);
    EXPECT_EQ(input_settings_load(), 1);
    const CodeSequence q = seq({KEYCODE_Q});
    EXPECT_EQ(input_seq_compare(&Machine->input_ports[1].seq, &q), 0);
    EXPECT_EQ(Machine->input_ports[2].default_value, 0x04);
    EXPECT_EQ(Machine->input_ports[5].default_value, d[5].default_value);
    EXPECT_EQ(coin_count[0], 0u);
    EXPECT_EQ(dispensed_tickets, 0);
    // Searches every captured line, so other messages from the same load don't matter.
    EXPECT_TRUE(std::any_of(errorlog_captured().begin(), errorlog_captured().end(),
                            [](const std::string& l) { return l.find("ends early at entry 3") != std::string::npos; }));
    EXPECT_EQ(read_file("settest"), f.b);
}

TEST_F(Settings, FileEndingAfterTheListsLeavesMetersAtZero) {
    write_file("settest", good_game_file(false).b);
    // Set beforehand so that the check after the load shows the lockouts being cleared even when
    // the file has no meters.
    coin_lockout[2] = 1;
    EXPECT_EQ(input_settings_load(), 1);
    EXPECT_EQ(Machine->input_ports[2].default_value, 0x04);
    EXPECT_EQ(coin_count[0], 0u);
    EXPECT_EQ(coin_lockout[2], 0u);
    EXPECT_EQ(dispensed_tickets, 0);
}

TEST_F(Settings, BadDefaultsFilesAreIgnored) {
    input_defaults_load();
    const CodeSequence b5 = row_of(IPT_BUTTON5)->seq;
    Bytes good;
    good.text("VORNDEF").u8(7).u32(IPT_BUTTON5).seq(b5).seq(seq({KEYCODE_M}));
    Bytes long_record;
    long_record.text("VORNDEF").u8(7).u32(IPT_BUTTON5).seq(b5).u16(17);
    for (int k = 0; k < 17; ++k) long_record.u32(0x10000000u | KEYCODE_M);
    // A file that is not read at all is kept as "default.cfg.bad" by the
    // next save, which says so; one whose only record is skipped is not.
    const struct {
        std::string bytes;
        bool kept;
    } cases[] = {
        {"VORNDEF" + std::string(1, '\x08') + good.b.substr(8), true},
        {"VORNDEX" + good.b.substr(7), true},
        {long_record.b, false},
    };
    for (const auto& c : cases) {
        write_file("default", c.bytes);
        // The save in the round before may have left a kept copy, which would spoil the check for
        // the case that expects none.
        std::filesystem::remove(host_path("default") + ".bad");
        errorlog_clear_captured();
        input_defaults_load();
        EXPECT_EQ(input_seq_compare(&row_of(IPT_BUTTON5)->seq, &b5), 0);
        EXPECT_FALSE(errorlog_captured().empty());
        testing::internal::CaptureStderr();
        input_defaults_save();
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string message =
            "default.cfg: not a settings file of a known version; kept as default.cfg.bad, defaults used";
        EXPECT_EQ(err.find(message) != std::string::npos, c.kept) << err;
        // Where nothing is kept the file doesn't exist and the stream yields an empty string,
        // which is what that case compares with.
        std::ifstream kept(host_path("default") + ".bad", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.kept ? c.bytes : "");
    }
}

// A defaults file longer than any version writes is not read at all (a
// 60 MB one took seconds at every start), and the next save keeps it as
// "default.cfg.bad" and says so.
TEST_F(Settings, OversizedDefaultsFileIsIgnoredAndKeptAside) {
    input_defaults_load();
    const CodeSequence b5 = row_of(IPT_BUTTON5)->seq;
    Bytes f;
    // The header and the records added below are well formed, so size is the one reason to refuse
    // the file. If it were read, button 5 would change to M.
    f.text("VORNDEF").u8(7);
    while (f.b.size() <= 22720) f.u32(IPT_BUTTON5).seq(b5).seq(seq({KEYCODE_M}));
    write_file("default", f.b);
    errorlog_clear_captured();
    input_defaults_load();
    EXPECT_EQ(input_seq_compare(&row_of(IPT_BUTTON5)->seq, &b5), 0);
    ASSERT_EQ(errorlog_captured().size(), 1u);
    EXPECT_EQ(errorlog_captured()[0], "default settings: larger than 22720 bytes, ignored\n");
    testing::internal::CaptureStderr();
    input_defaults_save();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("default.cfg: " + std::to_string(f.b.size()) +
                       " bytes, 22720 expected; kept as default.cfg.bad, defaults used"),
              std::string::npos)
        << err;
    std::ifstream kept(host_path("default") + ".bad", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), f.b);
    EXPECT_EQ(read_file("default").substr(0, 8), std::string("VORNDEF\x07", 8));
    // Said once: the next save writes over the program's own file.
    testing::internal::CaptureStderr();
    input_defaults_save();
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("kept as"), std::string::npos);
}

// A cut record ends the defaults file; the records before it still count.
TEST_F(Settings, DefaultsFileWithACutRecordKeepsTheRecordsBeforeIt) {
    input_defaults_load();
    const CodeSequence b5 = row_of(IPT_BUTTON5)->seq;
    const CodeSequence b6 = row_of(IPT_BUTTON6)->seq;
    Bytes f;
    f.text("VORNDEF").u8(7).u32(IPT_BUTTON5).seq(b5).seq(seq({KEYCODE_M}));
    f.u32(IPT_BUTTON6).seq(b6).seq(seq({KEYCODE_N}));
    // Removes half of the last 4-byte code, which belongs to button 6's user sequence; button 5's
    // record before it stays whole.
    f.b.resize(f.b.size() - 2);
    write_file("default", f.b);
    errorlog_clear_captured();
    input_defaults_load();
    const CodeSequence m = seq({KEYCODE_M});
    EXPECT_EQ(input_seq_compare(&row_of(IPT_BUTTON5)->seq, &m), 0);
    EXPECT_EQ(input_seq_compare(&row_of(IPT_BUTTON6)->seq, &b6), 0);
    ASSERT_EQ(errorlog_captured().size(), 1u);
    EXPECT_NE(errorlog_captured()[0].find("ends early"), std::string::npos);
    // The load leaves the cut file untouched; no save has run at this point.
    EXPECT_EQ(read_file("default"), f.b);
}

}  // namespace

}  // namespace settings_test
