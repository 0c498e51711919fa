// The setup menu: its main menu of up to twelve items, the page protocol that
// runs one page at a time inside it, and the simpler pages (bookkeeping,
// joystick calibration, game history, Neo-Geo memory card).
//
// A menu position is an int: the low 12 bits are the main-menu item; from
// 0x1000 up a page is open and position >> 12 is that page's own state.
#include <cstdio>
#include <cstring>

#include "core/cpuexec.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/input.h"
#include "core/machine.h"
#include "core/neogeo_services.h"
#include "core/romload.h"
#include "core/settings.h"
#include "ui/ui.h"
#include "ui/ui_pages.h"

namespace {

// Says what a line does. Optional items shift the lines from game to game, so code must go by the
// kind and not by the line number.
enum SetupMenuItemKind : int32_t {
    MENU_DIP_SWITCHES,
    MENU_INPUT_GENERAL,
    MENU_INPUT_GAME,
    MENU_ANALOG,
    MENU_CALIBRATE,
    MENU_BOOKKEEPING,
    MENU_GAME_INFO,
    MENU_GAME_HISTORY,
    MENU_CHEAT,
    MENU_RESET,
    MENU_MEMORY_CARD,
    MENU_RETURN,
};

// Matches the twelve add_item calls in ui_main_menu_build. A further item needs a higher limit, or
// add_item drops it silently.
constexpr int32_t MENU_MAX_ITEMS = 12;
// Opens a page with page state 1, since 0x1000 >> 12 is 1. The calibration page also uses the
// value as a flag within its own state.
constexpr int32_t PAGE_OPEN = 0x1000;

struct SetupMenu {
    const char* items[MENU_MAX_ITEMS + 1] = {};
    SetupMenuItemKind kinds[MENU_MAX_ITEMS] = {};
    int32_t count = 0;
    // Position to reopen at, including any open page and its state. Rebuilding the menu leaves it
    // alone.
    int32_t remembered = 0;  // lives for the run of the program
};

SetupMenu menu;

void add_item(const char* text, SetupMenuItemKind kind) {
    if (menu.count >= MENU_MAX_ITEMS) return;
    menu.items[menu.count] = text;
    menu.kinds[menu.count] = kind;
    menu.count++;
    // Closes the list after each addition, so it can be drawn at any point. The extra element of
    // items makes room for this after the twelfth item.
    menu.items[menu.count] = nullptr;
}

// Uses the same type range and cheat test as the analog page, so the item is offered only when
// that page has something to list.
bool has_analog_input() {
    const InputPortEntry* e = Machine->input_ports;
    if (!e) return false;
    for (; (e->type & IPT_TYPE_MASK) != IPT_LIST_END; e++) {
        const uint32_t t = e->type & IPT_TYPE_MASK;
        if (t >= IPT_PADDLE && t <= IPT_PEDAL && (core_options.cheats_enabled || !(e->type & IPF_CHEAT_ONLY)))
            return true;
    }
    return false;
}

bool pressed(uint32_t type) { return ui_control_pressed(static_cast<int32_t>(type)) != 0; }
bool pressed_repeat(uint32_t type) { return ui_control_pressed_repeat(static_cast<int32_t>(type), 8) != 0; }

// Must agree with run_page: a new page needs a case in both. Without one here,
// ui_setup_menu_update never calls it.
bool is_page(SetupMenuItemKind kind) {
    switch (kind) {
        case MENU_DIP_SWITCHES:
        case MENU_INPUT_GENERAL:
        case MENU_INPUT_GAME:
        case MENU_ANALOG:
        case MENU_CALIBRATE:
        case MENU_BOOKKEEPING:
        case MENU_GAME_INFO:
        case MENU_GAME_HISTORY:
        case MENU_MEMORY_CARD:
            return true;
        default:
            return false;
    }
}

int32_t run_page(SetupMenuItemKind kind, int32_t state) {
    switch (kind) {
        case MENU_DIP_SWITCHES: return ui_page_dip_switches(state);
        case MENU_INPUT_GENERAL: return ui_page_input_general(state);
        case MENU_INPUT_GAME: return ui_page_input_game(state);
        case MENU_ANALOG: return ui_page_analog_controls(state);
        case MENU_CALIBRATE: return ui_page_calibrate_joysticks(state);
        case MENU_BOOKKEEPING: return ui_page_bookkeeping(state);
        case MENU_GAME_INFO: return ui_page_game_info(state);
        case MENU_GAME_HISTORY: return ui_page_game_history(state);
        case MENU_MEMORY_CARD: return ui_page_memory_card(state);
        // 0 means back to the main menu.
        default: return 0;
    }
}

// The common tail of the text pages: "UI Select" or "UI Cancel" back,
// "Config Menu" close, else stay.
int32_t text_page_keys(int32_t state) {
    if (pressed(IPT_UI_SELECT) || pressed(IPT_UI_CANCEL)) {
        screen_clear_pending = 1;
        return 0;
    }
    if (pressed(IPT_UI_CONFIGURE)) {
        screen_clear_pending = 1;
        return -1;
    }
    return state;
}

}  // namespace

// Looks only at the parent and grandparent, never at the running game's own name. The walk ends
// early at a null parent or at driver_root.
int32_t ui_game_is_neogeo() {
    const GameEntry* g = Machine->gamedrv;
    if (!g) return 0;
    for (int i = 0; i < 2; i++) {
        g = g->clone_of;
        if (!g || g == &driver_root) return 0;
        if (g->name && std::strcmp(g->name, "neogeo") == 0) return 1;
    }
    return 0;
}

// The order of the calls is the order of the lines. Conditions are read only here, so a change to
// the cheat option shows up in this menu after the next build.
void ui_main_menu_build() {
    menu.count = 0;
    menu.items[0] = nullptr;
    add_item("Input (general)", MENU_INPUT_GENERAL);
    add_item("Input (this game)", MENU_INPUT_GAME);
    add_item("Dip Switches", MENU_DIP_SWITCHES);
    if (has_analog_input()) add_item("Analog Controls", MENU_ANALOG);
    if (host_joystick_calibration_wanted()) add_item("Calibrate Joysticks", MENU_CALIBRATE);
    add_item("Bookkeeping Info", MENU_BOOKKEEPING);
    add_item("Game Information", MENU_GAME_INFO);
    add_item("Game History", MENU_GAME_HISTORY);
    if (core_options.cheats_enabled) add_item("Cheat", MENU_CHEAT);
    if (ui_game_is_neogeo()) add_item("Memory Card", MENU_MEMORY_CARD);
    add_item("Reset Game", MENU_RESET);
    add_item("Return to Game", MENU_RETURN);
}

// Takes -1 to reopen at the remembered position, otherwise a position plus 1. Returns the next
// position plus 1, or 0 when the menu closes, so position 0 stays distinct from closed.
int32_t ui_setup_menu_update(int32_t state) {
    if (menu.count == 0) return 0;
    int32_t p = state == -1 ? menu.remembered : state - 1;
    // A position remembered from a longer menu may name an item that is gone. It falls back to the
    // first line, and any page it had open is dropped with it.
    if (p < 0 || (p & 0xFFF) >= menu.count) p = 0;

    if (p >= PAGE_OPEN) {
        const int32_t item = p & 0xFFF;
        const int32_t page_state = p >> 12;
        const SetupMenuItemKind kind = menu.kinds[item];
        if (is_page(kind)) {
            const int32_t r = run_page(kind, page_state);
            if (r == -1) {
                // Keeps the page state too, so reopening the menu returns to the same page and
                // line.
                menu.remembered = p;
                return 0;
            }
            // Packs the page's result above the item: item 1 with result 0x1003 gives 0x1003001,
            // plus 1. Next frame that splits into item 1 and page state 0x1003. A result of 0
            // leaves just the item, which is the main menu.
            return (item | (r << 12)) + 1;
        }
        if (kind == MENU_CHEAT) {
            // The cheat menu runs its own loop, so sound is off until it returns. The wait that
            // follows shows frames until UI Select is released, so the press that chose this item
            // is over before the cheat menu starts.
            host_audio_enable(0);
            while (input_seq_is_pressed(input_type_default_seq(IPT_UI_SELECT))) host_frame_update();
            cheat_menu_run();
            host_audio_enable(1);
            return item + 1;
        }
        return p + 1;
    }

    // Drawn before the keys are read, so a move becomes visible in the next frame.
    ui_draw_menu(menu.items, nullptr, nullptr, p, 0);
    if (pressed_repeat(IPT_UI_DOWN)) p = (p + 1) % menu.count;
    if (pressed_repeat(IPT_UI_UP)) p = (p + menu.count - 1) % menu.count;
    if (pressed(IPT_UI_SELECT)) {
        switch (menu.kinds[p]) {
            case MENU_RESET:
                request_machine_reset();
                break;
            case MENU_RETURN:
                // Leaving by this line starts the next visit at the top, whereas Cancel and Config
                // Menu keep the position.
                menu.remembered = 0;
                p = -1;
                break;
            default:
                screen_clear_pending = 1;
                // The page itself first runs in the next frame, with state 1.
                p |= PAGE_OPEN;
                break;
        }
    }
    if (pressed(IPT_UI_CANCEL) || pressed(IPT_UI_CONFIGURE)) {
        // When "Return to Game" was chosen in this same frame, p is already -1 and the remembered
        // 0 must stay.
        if (p != -1) menu.remembered = p;
        p = -1;
    }
    if (p == -1) screen_clear_pending = 1;
    return p + 1;
}

int32_t ui_page_game_history(int32_t) { return 0; }

int32_t ui_page_bookkeeping(int32_t state) {
    char text[400];
    size_t n = 0;
    // Appends at offset n. snprintf returns the full length even when it cuts the text, so n can
    // pass the buffer size. The test then skips further additions, and sizeof text - n cannot wrap
    // around.
    auto add = [&](const char* format, auto... args) {
        if (n < sizeof text) {
            const int w = std::snprintf(text + n, sizeof text - n, format, args...);
            if (w > 0) n += static_cast<size_t>(w);
        }
    };
    text[0] = 0;
    if (dispensed_tickets) add("Tickets dispensed: %d\n\n", static_cast<int>(dispensed_tickets));
    for (int i = 0; i < COIN_COUNTERS; i++) {
        add("Coin %c: ", 'A' + i);
        // A counter at zero is shown as "NA", not as 0.
        if (coin_count[i])
            add("%d", static_cast<int>(coin_count[i]));
        else
            add("%s", "NA");
        add("%s", coin_lockout[i] ? " (locked)\n" : "\n");
    }
    add("\n\t%c Return to Main Menu %c", UI_GLYPH_ARROW_RIGHT, UI_GLYPH_ARROW_LEFT);
    ui_show_text_box(text);
    return text_page_keys(state);
}

namespace {
// Set once host_joystick_calibration_begin has been called, so the call is not repeated on every
// frame.
int32_t calibrating = 0;
// Copy of the current prompt, redrawn each frame while the page waits for a key.
char calibration_prompt[256] = "";
}  // namespace

int32_t ui_page_calibrate_joysticks(int32_t state) {
    if (!calibrating) {
        host_joystick_calibration_begin();
        calibrating = 1;
        calibration_prompt[0] = 0;
    }
    // Two phases alternate. Without the flag the next prompt is fetched and shown; with it the
    // page waits for a key.
    if (!(state & PAGE_OPEN)) {
        screen_clear_pending = 1;
        const char* prompt = host_joystick_calibration_prompt();
        // No further prompt means the calibration is complete.
        if (!prompt) {
            calibrating = 0;
            host_joystick_calibration_end();
            return 0;
        }
        std::snprintf(calibration_prompt, sizeof calibration_prompt, "%s", prompt);
        ui_show_text_box(calibration_prompt);
        state |= PAGE_OPEN;
    } else {
        if (pressed(IPT_UI_CANCEL)) {
            calibrating = 0;
            state = 0;
        } else if (pressed(IPT_UI_SELECT)) {
            host_joystick_calibration_step();
            // Clears the flag, so 0x1001 becomes 1 and the next frame fetches the following
            // prompt.
            state &= 0xFF;
        }
        ui_show_text_box(calibration_prompt);
    }
    // Closing the menu here leaves `calibrating` set, so returning to the page does not begin
    // again.
    if (pressed(IPT_UI_CONFIGURE)) {
        screen_clear_pending = 1;
        return -1;
    }
    return state;
}

namespace {
// Index into status_texts; 0 means no message, and the page shows its menu.
int32_t card_status = 0;
// Card number from 0 to 999, chosen with Left and Right.
int32_t card_number = 0;
}  // namespace

void ui_pages_reset() {
    menu.remembered = 0;
    card_status = 0;
    card_number = 0;
    calibrating = 0;
    ui_input_pages_reset();
    ui_sliders_reset();
}

int32_t ui_page_memory_card(int32_t state) {
    static const char* const status_texts[] = {
        "",
        "\nFailed To Load Memory Card!\n\n",
        "\nLoad OK!\n\n",
        "\nMemory Card Ejected!\n\n",
        "\nMemory Card Created OK!\n\n",
        "\nFailed To Create Memory Card!\n(It already exists ?)\n\n",
    };
    // While a message is up, only UI Select is read. The state is returned unchanged, so the menu
    // comes back on the same line.
    if (card_status != 0) {
        ui_show_text_box(status_texts[card_status]);
        if (pressed(IPT_UI_SELECT)) {
            card_status = 0;
            screen_clear_pending = 1;
        }
        return state;
    }

    constexpr int32_t ITEMS = 5;
    char load_text[32];
    std::snprintf(load_text, sizeof load_text, "Load Memory Card %03d", static_cast<int>(card_number));
    const char* const items[ITEMS + 1] = {load_text, "Eject Memory Card", "Create Memory Card",
                                          "Call Memory Card Manager (RESET)", "Return to Main Menu", nullptr};
    int32_t sel = state - 1;
    if (sel < 0 || sel >= ITEMS) sel = 0;
    ui_draw_menu(items, nullptr, nullptr, sel, 0);

    if (pressed_repeat(IPT_UI_RIGHT)) card_number = (card_number + 1) % 1000;
    // Adding 999 steps back by one modulo 1000: 0 becomes 999 and 5 becomes 4. Left and Right work
    // on every line, and the new number shows in the next frame.
    if (pressed_repeat(IPT_UI_LEFT)) card_number = (card_number + 999) % 1000;
    if (pressed_repeat(IPT_UI_DOWN)) sel = (sel + 1) % ITEMS;
    if (pressed_repeat(IPT_UI_UP)) sel = (sel + ITEMS - 1) % ITEMS;

    if (pressed(IPT_UI_SELECT)) {
        screen_clear_pending = 1;
        switch (sel) {
            case 0:
                // The current card is ejected before the load is tried. A missing load service
                // counts as a failed load.
                if (neogeo_services.memory_card_eject) neogeo_services.memory_card_eject();
                if (neogeo_services.memory_card_load && neogeo_services.memory_card_load(card_number)) {
                    neogeo_memory_card_inserted = 1;
                    // The inserted flag and current number are updated only after a successful
                    // load.
                    neogeo_memory_card_current = card_number;
                    card_status = 2;
                } else {
                    card_status = 1;
                }
                break;
            case 1:
                if (neogeo_services.memory_card_eject) neogeo_services.memory_card_eject();
                card_status = 3;
                break;
            case 2:
                // A missing create service gives the same message as a failed creation.
                card_status = neogeo_services.memory_card_create && neogeo_services.memory_card_create(card_number)
                                  ? 4
                                  : 5;
                break;
            case 3:
                neogeo_memory_card_manager = 1;
                request_machine_reset();
                // Closes the whole menu along with the reset request, and ui_setup_menu_update
                // remembers this page as the place to reopen.
                return -1;
            default:
                return 0;
        }
    }
    if (pressed(IPT_UI_CANCEL)) {
        screen_clear_pending = 1;
        return 0;
    }
    if (pressed(IPT_UI_CONFIGURE)) {
        screen_clear_pending = 1;
        return -1;
    }
    return sel + 1;
}
