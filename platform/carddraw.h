#pragma once
// Card drawing in the numbering of the game's card records: card n is face
// index n / 4 (A, 2 .. K) of suit n % 4 (clubs, diamonds, hearts, spades).
// Faces come from an SVG card theme rendered once per size and kept as
// pixmaps; when no theme can be read the layer draws plain faces of its own
// (rank and suit symbol) so the game still runs.

#include <QPainter>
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

// Theme file used by every later cdtInit (a setting; design default anglo.svgz).
void setCardThemePath(const QString& path);
QString cardThemePath();

// Reports the natural card size; loads the theme on first use. Returns true.
bool cdtInit(int& width, int& height);
// Draws card (or back design number for kCdtBack) at (x, y), natural size.
bool cdtDraw(QPainter& p, int x, int y, int card, int mode, QRgb background);
// Same, scaled to w x h pixels.
bool cdtDrawExt(QPainter& p, int x, int y, int w, int h, int card, int mode, QRgb background);
// Releases the library (one call per cdtInit).
void cdtTerm();

// True when faces come from a theme file, false when plain faces are drawn.
bool cardThemeLoaded();

}  // namespace platform
