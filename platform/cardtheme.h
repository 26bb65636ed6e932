#pragma once
// One SVG card theme (a gnome-cards-data style file, plain or gzipped), drawn
// by element id: "club_1" .. "club_10", "club_jack", "club_queen",
// "club_king", likewise "diamond_", "heart_", "spade_", and "back".

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

class QSvgRenderer;

namespace platform {

class CardTheme {
public:
    CardTheme();
    ~CardTheme();
    CardTheme(const CardTheme&) = delete;
    CardTheme& operator=(const CardTheme&) = delete;

    // Reads the theme; false (and nothing loaded) when the file cannot be
    // read, lacks one of the 53 elements or draws blank cards.
    bool load(const QString& path);
    bool loaded() const { return renderer_ != nullptr; }
    void unload();

    // The element id of card n (face n / 4, suit n % 4), or of the back.
    static QString faceId(int card);
    static QString backId() { return QStringLiteral("back"); }

    // The element drawn to fill an image of the given pixel size; a null
    // image when no theme is loaded.
    QImage render(const QString& elementId, QSize pixels) const;

private:
    bool hasAllElements(const QSvgRenderer& r) const;
    bool drawsDistinctCards() const;
    static bool drawsSomething(const QImage& image);

    std::unique_ptr<QSvgRenderer> renderer_;
};

}  // namespace platform
