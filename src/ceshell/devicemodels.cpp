#include "ceshell/devicemodels.h"

#include <cstring>

#include "device/device.h"

namespace {

// Physical key codes of the device's buttons.
constexpr int32_t VK_BUTTON1 = 193, VK_BUTTON2 = 194, VK_BUTTON3 = 195, VK_BUTTON4 = 196;
constexpr int32_t VK_ACTION1 = 134, VK_ACTION2 = 135;
constexpr int32_t VK_F12 = 123, VK_LWIN = 91, VK_ALT = 18;
constexpr int32_t VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40;
// Models without buttons for Fire3, UI Menu and UI Enter read them from the
// keyboard's Space, Tab and Enter.
constexpr int32_t VK_SPACE = 32, VK_TAB = 9, VK_RETURN = 13;

// Rows: Exit Game, Coins, 1Player, 2Player, Fire1, Fire2, Fire3, UI Menu,
// UI Enter, Left, Right, Up, Down.
#define KEYS_TYPE9                                                                                        \
    {VK_ACTION2, VK_ACTION1, VK_BUTTON2, VK_BUTTON3, VK_BUTTON2, VK_BUTTON3, VK_BUTTON4, VK_BUTTON1, \
     VK_BUTTON2, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}
#define KEYS_TYPE1                                                                                     \
    {VK_BUTTON1, VK_ACTION1, VK_BUTTON3, VK_BUTTON4, VK_BUTTON3, VK_BUTTON4, VK_LWIN, VK_BUTTON2, \
     VK_BUTTON3, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}
#define KEYS_OTHER                                                                                  \
    {VK_BUTTON3, VK_F12, VK_F12, VK_BUTTON4, VK_BUTTON4, VK_F12, VK_SPACE, VK_TAB, VK_RETURN, VK_LEFT, \
     VK_RIGHT, VK_UP, VK_DOWN}
// The desktop window has the PC keyboard: Fire2 is read from either Alt key
// (the plain Alt code), the key the default input table gives Fire 2.
#define KEYS_DESKTOP                                                                                 \
    {VK_BUTTON3, VK_F12, VK_F12, VK_BUTTON4, VK_BUTTON4, VK_ALT, VK_SPACE, VK_TAB, VK_RETURN, VK_LEFT, \
     VK_RIGHT, VK_UP, VK_DOWN}

constexpr int32_t ROWS = DEVICE_SCREEN_WIDTH;
constexpr int32_t COLUMNS = DEVICE_SCREEN_HEIGHT;

// The panels of types 3 to 6 are mounted rotated: the memory runs in columns
// of 320 pixels from the screen's right edge. Type 6 is also drawn through
// its fixed frame-buffer address.
const DeviceModelProfile profiles[] = {
    {"desktop", 0, "VornCE3 desktop 240x320", 1, ROWS, KEYS_DESKTOP},
    {"j530", 9, "Palm-size PC J530", 1, ROWS, KEYS_TYPE9},
    {"j580", 1, "Pocket PC J580", 1, ROWS, KEYS_TYPE1},
    {"jornada540", 2, "HP, Jornada 540", 1, ROWS, KEYS_OTHER},
    {"jornada565", 7, "HP, Jornada 565", 1, ROWS, KEYS_OTHER},
    {"h3100", 3, "Compaq iPAQ H3100", -COLUMNS, 1, KEYS_OTHER},
    {"h3600", 4, "Compaq iPAQ H3600", -COLUMNS, 1, KEYS_OTHER},
    {"h3700", 5, "Compaq iPAQ H3700", -COLUMNS, 1, KEYS_OTHER},
    {"h3800", 6, "Compaq iPAQ H3800", -COLUMNS, 1, KEYS_OTHER},
    {"amigo", 8, "URTHERE AMIGO", 1, ROWS, KEYS_OTHER},
};
constexpr int32_t PROFILE_COUNT = static_cast<int32_t>(sizeof(profiles) / sizeof(profiles[0]));

}  // namespace

const DeviceModelProfile* device_model_profiles(int32_t* count) {
    if (count) *count = PROFILE_COUNT;
    return profiles;
}

const DeviceModelProfile* device_model_find(const char* id) {
    if (!id) return nullptr;
    for (const DeviceModelProfile& p : profiles)
        if (std::strcmp(p.id, id) == 0) return &p;
    return nullptr;
}

const DeviceModelProfile* device_model_default() { return &profiles[0]; }

const DeviceModelProfile* device_model_for_type(int32_t device_type) {
    for (const DeviceModelProfile& p : profiles)
        if (p.device_type == device_type) return &p;
    return nullptr;
}

bool device_model_apply(const DeviceModelProfile* profile) {
    if (!profile) return false;
    return device_model_set({profile->oem_info, profile->x_pitch, profile->y_pitch});
}
