// The coinage list of the "Coin A" and "Coin B" switches most Konami boards
// share: 15 settings in a fixed value order; only the label of the 0x00
// setting differs by game. Coin B's values are Coin A's shifted left by 4.
// For use inside an input-port template list with port_templates in scope.
#pragma once

#define KONAMI_COIN_LIST(s)                                                                                \
    choice(0x02 << s, "4 Coins/1 Credit"), choice(0x05 << s, "3 Coins/1 Credit"),                            \
        choice(0x08 << s, "2 Coins/1 Credit"), choice(0x04 << s, "3 Coins/2 Credits"),                       \
        choice(0x01 << s, "4 Coins/3 Credits"), choice(0x0F << s, "1 Coin/1 Credit"),                        \
        choice(0x03 << s, "3 Coins/4 Credits"), choice(0x07 << s, "2 Coins/3 Credits"),                      \
        choice(0x0E << s, "1 Coin/2 Credits"), choice(0x06 << s, "2 Coins/5 Credits"),                       \
        choice(0x0D << s, "1 Coin/3 Credits"), choice(0x0C << s, "1 Coin/4 Credits"),                        \
        choice(0x0B << s, "1 Coin/5 Credits"), choice(0x0A << s, "1 Coin/6 Credits"),                        \
        choice(0x09 << s, "1 Coin/7 Credits")

// The list followed by the game's 0x00 setting.
#define KONAMI_COINS(s, zero_label) KONAMI_COIN_LIST(s), choice(0x00, zero_label)
