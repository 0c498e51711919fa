/*
 * Turns the key codes into comma-separated decimal text and back, and keeps that text as one
 * device setting, where a missing value and a malformed one both read as no codes.
 */
#include "ceshell/registry.h"

#include "ceshell/keys.h"
#include "device/device.h"

const char KEY_CODES_REGISTRY_KEY[] = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Apps\\Brannock's TarnCE3";
const char KEY_CODES_REGISTRY_VALUE[] = "VornKeyCodes";

// Codes collect in a local array and are copied out only once the whole text has passed, so
// "135,134,x" leaves the caller's codes as they were.
bool key_codes_parse(std::string_view text, int32_t codes[KEY_MAP_SIZE]) {
    if (text.empty() || text.size() > KEY_CODES_TEXT_MAX) return false;
    int32_t parsed[KEY_MAP_SIZE];
    int count = 0;
    size_t pos = 0;
    while (true) {
        const size_t comma = text.find(',', pos);
        const std::string_view part = text.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
        // Refuses "1,,2", a trailing comma and a fourteenth code. The limit of 3 digits keeps the
        // value at 999 or less, so it cannot overflow before the range test.
        if (part.empty() || part.size() > 3 || count == KEY_MAP_SIZE) return false;
        int32_t value = 0;
        for (char c : part) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        if (value >= DEVICE_KEY_COUNT) return false;
        parsed[count++] = value;
        if (comma == std::string_view::npos) break;
        pos = comma + 1;
    }
    // A value of fewer codes sets only the rows it gives.
    for (int i = 0; i < count; i++) codes[i] = parsed[i];
    return true;
}

std::string key_codes_format(const int32_t codes[KEY_MAP_SIZE]) {
    std::string text;
    for (int i = 0; i < KEY_MAP_SIZE; i++) {
        if (i) text += ',';
        text += std::to_string(codes[i]);
    }
    return text;
}

int32_t stored_key_text_read(std::string* text) {
    return device_setting_get(KEY_CODES_REGISTRY_KEY, KEY_CODES_REGISTRY_VALUE, text) ? 1 : 0;
}

int32_t stored_key_text_write(const std::string& text) {
    return device_setting_set(KEY_CODES_REGISTRY_KEY, KEY_CODES_REGISTRY_VALUE, text) ? 1 : 0;
}

int32_t stored_key_codes_read(int32_t codes[KEY_MAP_SIZE]) {
    std::string text;
    if (!stored_key_text_read(&text)) return 0;
    return key_codes_parse(text, codes) ? 1 : 0;
}
