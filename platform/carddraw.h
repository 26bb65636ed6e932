#pragma once
// Card drawing in the numbering of the game's card records: card n is face
// index n / 4 (A, 2 .. K) of suit n % 4 (clubs, diamonds, hearts, spades).
// Faces come from an SVG card theme rendered once per size and kept as
// pixmaps; when no theme can be read the layer draws plain faces of its own
// (rank and suit symbol) so the game still runs. A face is rendered when it
// is first drawn; cdtPrepareLater renders the rest of a size in the
// background (a few faces per pass of the event loop) once the first picture
// is on the screen, and cdtPrepare renders a size at once.
//
// The card's rounded corners are left transparent, so the surface shows
// through them; the background colour argument is accepted and not used.

#include <QPainter>
#include <QPixmap>
#include <QRgb>
#include <QString>

namespace platform {

// Modes of cdtDraw / cdtDrawExt.
constexpr int kCdtFace = 0;
constexpr int kCdtBack = 1;      // back design (preview only)
constexpr int kCdtInverted = 2;  // face in the inverted (highlighted) look

// Natural card size in pixels.
constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;

// Theme file used from now on (a setting; default defaultCardThemePath(),
// the anglo theme of gnome-cards-data). Drops every rendered face; the empty
// path means no theme (plain faces).
void setCardThemePath(const QString& path);
QString cardThemePath();
QString defaultCardThemePath();

// Reports the natural card size. Renders nothing: the theme is read and a
// face rendered when the first face is drawn. Returns true.
bool cdtInit(int& width, int& height);
// Draws card (or back design number for kCdtBack) at (x, y), natural size.
// False (nothing drawn) for a card outside 0..51, an unknown mode or an
// inactive painter.
bool cdtDraw(QPainter& p, int x, int y, int card, int mode, QRgb background);
// Same, scaled to w x h pixels.
bool cdtDrawExt(QPainter& p, int x, int y, int w, int h, int card, int mode, QRgb background);
// Releases the library (one call per cdtInit); rendered faces stay cached.
void cdtTerm();

// True when faces come from a theme file, false when plain faces are drawn.
bool cardThemeLoaded();

// Renders every face and the back at w x h (device pixel ratio dpr) ahead of
// painting, so the first paint at that size only copies pixmaps.
void cdtPrepare(int w, int h, qreal dpr = 1.0);
// Renders the faces and the back at w x h not yet rendered, a few at a time
// from zero-delay timers, so the window stays responsive and later draws at
// that size only copy pixmaps. Once per size and ratio; later calls return
// at once. Needs a running event loop (nothing happens without one).
void cdtPrepareLater(int w, int h, qreal dpr = 1.0);

// The cached picture cdtDrawExt would draw (logical size w x h); a null
// pixmap for an unknown card or mode.
QPixmap cdtPixmap(int card, int mode, int w = kCardWidth, int h = kCardHeight, qreal dpr = 1.0);

}  // namespace platform
