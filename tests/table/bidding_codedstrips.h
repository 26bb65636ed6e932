#pragma once
// Bid strips whose pixels say which layers made them, so a test can read a
// painted button's look back from one pixel:
//   blue channel  -- the background cell: 0x11 normal, 0x22 suggested,
//                    0x44 pressed, 0x88 pressed suggested (0 any other cell);
//   red channel   -- the symbol strip (high nibble: 1 blue, 2 black, 4 gold
//                    pressed, 8 black pressed) and its cell (low nibble);
//   green channel -- 0x0F where the strike overlay was ANDed on, else 0xFF.
// The symbol and overlay layers are white in the channels they do not code,
// so an AND leaves those channels to the other layers.

#include "table/bidpanel.h"

#include <QImage>

namespace codedstrips {

inline QImage cells(int count, QRgb (*colour)(int cell)) {
    QImage img(37 * count, 37, QImage::Format_RGB32);
    for (int c = 0; c < count; ++c)
        for (int x = 0; x < 37; ++x)
            for (int y = 0; y < 37; ++y) img.setPixel(37 * c + x, y, colour(c));
    return img;
}

inline BidStrips make() {
    BidStrips s;
    s.PBButtonsBackground = cells(6, [](int c) { return qRgb(0xFF, 0xFF, c == 0 ? 0x11 : c == 4 ? 0x22 : 0x00); });
    s.PBButtonsBackgroundDN = cells(6, [](int c) { return qRgb(0xFF, 0xFF, c == 0 ? 0x44 : c == 4 ? 0x88 : 0x00); });
    s.PBNumbersBlue = cells(10, [](int c) { return qRgb(0x10 | c, 0xFF, 0xFF); });
    s.PBNumbersBlack = cells(10, [](int c) { return qRgb(0x20 | c, 0xFF, 0xFF); });
    s.PBNumbersGoldDN = cells(10, [](int c) { return qRgb(0x40 | c, 0xFF, 0xFF); });
    s.PBNumbersBlackDN = cells(10, [](int c) { return qRgb(0x80 | c, 0xFF, 0xFF); });
    s.PBStrike = cells(1, [](int) { return qRgb(0xFF, 0x0F, 0xFF); });
    return s;
}

// The pixel a look of button i must show.
inline QRgb expected(BidLook look, int i) {
    switch (look) {
    case BidLook::Normal: return qRgb(0x10 | i, 0xFF, 0x11);
    case BidLook::Struck: return qRgb(0x10 | i, 0x0F, 0x11);
    case BidLook::Suggested: return qRgb(0x20 | i, 0xFF, 0x22);
    case BidLook::Pressed: return qRgb(0x40 | i, 0xFF, 0x44);
    case BidLook::PressedSuggested: return qRgb(0x80 | i, 0xFF, 0x88);
    }
    return 0;
}

inline QRgb lookOf(const PaintedBox* box) { return box->image().pixel(18, 18) | 0xFF000000u; }

}  // namespace codedstrips
