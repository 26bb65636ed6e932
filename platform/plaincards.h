#pragma once
// The card layer's own plain faces, used when no card theme can be read: a
// white rounded card with the rank and suit symbol in the corners and a large
// suit symbol in the middle (red for diamonds and hearts, black otherwise),
// and a blue latticed back. Suit symbols are drawn as shapes, so the faces do
// not depend on the fonts installed.

#include <QImage>
#include <QSize>

namespace platform {

// Card n (face n / 4: A, 2 .. K; suit n % 4: clubs, diamonds, hearts, spades).
QImage plainFace(int card, QSize pixels);
QImage plainBack(QSize pixels);

}  // namespace platform
