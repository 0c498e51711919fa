// Device models, model detection, the key map and the key operations the
// core uses.
#include <cstring>

#include "ceshell/keys.h"
#include "ceshell/registry.h"
#include "desktop_fixture.h"

namespace {

// Sized to KEY_MAP_SIZE before the call, since key_map_get fills a bare array; a vector lets a
// test compare the whole map at once.
std::vector<int32_t> key_map() {
    std::vector<int32_t> codes(KEY_MAP_SIZE);
    key_map_get(codes.data());
    return codes;
}

TEST(DeviceModels, EveryProfileIsDetectedAsItsOwnTypeAndHasAUsableScreen) {
    int32_t count = 0;
    const DeviceModelProfile* p = device_model_profiles(&count);
    ASSERT_EQ(count, 10);
    EXPECT_EQ(device_model_default(), &p[0]);
    EXPECT_EQ(p[0].device_type, 0);
    EXPECT_EQ(p[0].x_pitch, 1);
    EXPECT_EQ(p[0].y_pitch, 240);
    for (int32_t i = 0; i < count; i++) {
        EXPECT_TRUE(device_model_apply(&p[i])) << p[i].id;
        EXPECT_EQ(device_type_from_oem(p[i].oem_info), p[i].device_type) << p[i].id;
        // Comparing addresses also proves the ids distinct: with a repeated id, one of the two
        // profiles would not find itself.
        EXPECT_EQ(device_model_find(p[i].id), &p[i]);
    }
    EXPECT_EQ(device_model_find("nonesuch"), nullptr);
    // This test has no fixture to reset the model, and the loop leaves the last profile applied.
    device_model_apply(device_model_default());
}

TEST(DeviceModels, OemTextIsComparedAsAPrefix) {
    struct Case {
        const char* oem;
        int32_t type;
    };
    // The profile's whole text must begin the given text: extra words after H3600 still give type
    // 4, while H3630, which differs only in its last digits, falls back to 0.
    const Case cases[] = {
        {"Compaq iPAQ H3600 with extras", 4}, {"Compaq iPAQ H3630", 0}, {"", 0},
        {"Palm-size PC J530", 9},             {"Pocket PC J58", 0},     {"URTHERE AMIGO 2", 8},
    };
    for (const Case& c : cases) EXPECT_EQ(device_type_from_oem(c.oem), c.type) << c.oem;
    EXPECT_EQ(device_type_from_oem(nullptr), 0);
}

// DesktopTest's SetUp puts back the desktop model and the start-up key map, so remapping in one
// test does not reach the next.
class Keys : public DesktopTest {};

TEST_F(Keys, DetectionSetsTheModelsDefaultKeys) {
    struct Case {
        const char* model;
        int32_t type;
        // In key map order: entry 0 is Exit Game, 1 Coins, 5 Fire2, 6 to 8 Fire3, UI Menu and UI
        // Enter.
        std::vector<int32_t> keys;
    };
    const Case cases[] = {
        {"j530", 9, {135, 134, 194, 195, 194, 195, 196, 193, 194, 37, 39, 38, 40}},
        {"j580", 1, {193, 134, 195, 196, 195, 196, 91, 194, 195, 37, 39, 38, 40}},
        // No buttons for Fire3, UI Menu, UI Enter: Space, Tab and Enter; the
        // desktop reads Fire2 from the plain Alt code.
        {"desktop", 0, {195, 123, 123, 196, 196, 18, 32, 9, 13, 37, 39, 38, 40}},
        {"h3800", 6, {195, 123, 123, 196, 196, 123, 32, 9, 13, 37, 39, 38, 40}},
    };
    for (const Case& c : cases) {
        device_model_apply(device_model_find(c.model));
        EXPECT_EQ(detect_device_type(), c.type) << c.model;
        EXPECT_EQ(key_map(), c.keys) << c.model;
    }
}

TEST_F(Keys, LogicalKeysReadTheirMappedButtons) {
    device_model_apply(device_model_find("j530"));
    detect_device_type();
    start();
    headless_script_key(0, 134, true);  // the Coins button
    headless_script_key(0, 'A', true);
    EXPECT_EQ(host_key_is_down(133), 1);  // Coins
    EXPECT_EQ(host_key_is_down(134), 1);  // an ordinary code reads that key itself
    EXPECT_EQ(host_key_is_down(65), 1);
    EXPECT_EQ(host_key_is_down(27), 0);   // Exit Game reads 135
    // No event for 133 was scripted, so this state also comes through the map, from button 134.
    EXPECT_EQ(physical_key_state(133), 0x8000);

    int32_t codes[KEY_MAP_SIZE];
    key_map_get(codes);
    // Button 134 is still held, so the 0 read below can come only from the changed map entry.
    codes[1] = 0;  // Coins: no key
    key_map_set(codes);
    EXPECT_EQ(host_key_is_down(133), 0);
}

TEST_F(Keys, StoredCodesApplyFromStartUp) {
    device_model_apply(device_model_find("desktop"));
    ASSERT_TRUE(device_setting_set(KEY_CODES_REGISTRY_KEY, KEY_CODES_REGISTRY_VALUE,
                                   "27,53,49,50,17,18,32,9,13,37,39,38,40"));
    EXPECT_EQ(keys_startup(), 0);
    EXPECT_EQ(key_map(), (std::vector<int32_t>{27, 53, 49, 50, 17, 18, 32, 9, 13, 37, 39, 38, 40}));

    // A stored value that is not valid leaves the model's defaults.
    ASSERT_TRUE(device_setting_set(KEY_CODES_REGISTRY_KEY, KEY_CODES_REGISTRY_VALUE, "-1,5,5"));
    keys_startup();
    // 195 is the desktop's own entry 0; the 27 loaded from the earlier valid text is not kept.
    EXPECT_EQ(key_map()[0], 195);
}

TEST_F(Keys, KeyWaitReturnsTheLogicalKeyOfTheNextPress) {
    device_model_apply(device_model_find("j530"));
    detect_device_type();
    start();
    headless_script_key(5, 'Q', false);  // releases are not presses
    headless_script_key(6, 134, true);   // the Coins button, some frames ahead
    EXPECT_EQ(host_key_wait(), 133);
    headless_script_key(7, 'M', true);
    // 'M' is not a mapped button on this model, so its own code comes back.
    EXPECT_EQ(host_key_wait(), 'M');
    // Nothing more can come.
    EXPECT_EQ(host_key_wait(), 0);
    // Tells a wait that ran out of events from one ended by closing the window, which also returns
    // 0.
    EXPECT_EQ(quit_flag_get(), 0);
}

TEST_F(Keys, KeyWaitEndsWhenTheWindowCloses) {
    start();
    headless_script_quit(3);
    headless_script_key(4, 'A', true);
    // The quit at frame 3 comes before the press at frame 4, so 'A' is not returned.
    EXPECT_EQ(host_key_wait(), 0);
    EXPECT_EQ(quit_flag_get(), 1);
    // No key was pressed: after a quit, Exit Game reads as held, so code polling that key sees the
    // close.
    EXPECT_EQ(host_key_is_down(27), 1);
}

}  // namespace
