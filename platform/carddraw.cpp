#include "platform/carddraw.h"

#include "platform/cardtheme.h"
#include "platform/plaincards.h"

#include <QCoreApplication>
#include <algorithm>
#include <QGuiApplication>
#include <QHash>
#include <QPaintDevice>
#include <QPixmap>
#include <QSet>
#include <QTimer>

namespace platform {

namespace {

constexpr int kFaces = 52;
constexpr int kBackIndex = kFaces;  // the one back design, whatever number is asked

QString defaultPath() { return QStringLiteral("/usr/share/aisleriot/cards/anglo.svgz"); }

// All rendered cards, keyed by picture, look, pixel size and pixel ratio.
class CardFaces {
public:
    static CardFaces& instance() {
        static CardFaces faces;
        return faces;
    }

    QString path = defaultPath();

    void setPath(const QString& p) {
        path = p;
        reset();
    }

    bool themeLoaded() {
        ensureLoaded();
        return theme_.loaded();
    }

    void ensureLoaded() {
        if (tried_) return;
        tried_ = true;
        theme_.load(path);
    }

    void reset() {
        cache_.clear();
        scheduled_.clear();
        theme_.unload();
        tried_ = false;
    }

    // True the first time a size is asked for in the background.
    bool schedule(QSize size, qreal dpr) {
        const quint64 k = key(0, 0, size, dpr);
        if (scheduled_.contains(k)) return false;
        scheduled_.insert(k);
        return true;
    }

    // index 0..51 a face, kBackIndex the back; look kCdtFace or kCdtInverted.
    QPixmap pixmap(int index, int look, QSize size, qreal dpr) {
        const quint64 k = key(index, look, size, dpr);
        auto it = cache_.constFind(k);
        if (it != cache_.constEnd()) return *it;
        QImage image = look == kCdtInverted ? inverted(pixmap(index, kCdtFace, size, dpr).toImage())
                                            : render(index, size, dpr);
        image.setDevicePixelRatio(dpr);
        QPixmap pm = QPixmap::fromImage(image);
        pm.setDevicePixelRatio(dpr);
        watchForExit();
        cache_.insert(k, pm);
        return pm;
    }

private:
    static quint64 key(int index, int look, QSize size, qreal dpr) {
        const quint64 ratio = quint64(qBound(1, qRound(dpr * 100), 0xFFFF));
        return quint64(index) | quint64(look & 0x3) << 8 | quint64(size.width() & 0xFFFF) << 16 |
               quint64(size.height() & 0xFFFF) << 32 | ratio << 48;
    }

    QImage render(int index, QSize size, qreal dpr) {
        ensureLoaded();
        const QSize pixels = (QSizeF(size) * dpr).toSize();
        if (theme_.loaded()) {
            const QString id = index == kBackIndex ? CardTheme::backId() : CardTheme::faceId(index);
            return theme_.render(id, pixels);
        }
        return index == kBackIndex ? plainBack(pixels) : plainFace(index, pixels);
    }

    static QImage inverted(QImage face) {
        // Invert straight (not premultiplied) colours so the edges keep their alpha.
        face = face.convertToFormat(QImage::Format_ARGB32);
        face.invertPixels(QImage::InvertRgb);
        return face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    // Pixmaps must go before the application's window system does.
    void watchForExit() {
        if (watching_) return;
        watching_ = true;
        qAddPostRoutine([] { CardFaces::instance().reset(); });
    }

    CardTheme theme_;
    bool tried_ = false;
    bool watching_ = false;
    QHash<quint64, QPixmap> cache_;
    QSet<quint64> scheduled_;
};

// Renders the faces of one size from index on, a few per pass of the event
// loop; a reset of the cache in between (another theme) ends the chain.
constexpr int kFacesPerPass = 4;
void prepareFrom(int index, QSize size, qreal dpr, quint64 generation);
quint64 generation = 0;

void prepareFrom(int index, QSize size, qreal dpr, quint64 gen) {
    if (gen != generation) return;
    CardFaces& faces = CardFaces::instance();
    const int end = std::min(index + kFacesPerPass, kBackIndex + 1);
    for (int i = index; i < end; ++i) faces.pixmap(i, kCdtFace, size, dpr);
    if (end > kBackIndex) return;
    QTimer::singleShot(0, qApp, [end, size, dpr, gen] { prepareFrom(end, size, dpr, gen); });
}

qreal deviceRatio(const QPainter& p) {
    const QPaintDevice* device = p.device();
    return device ? device->devicePixelRatio() : 1.0;
}

// The cached picture for a card and mode; false for an unknown card or mode.
// Every back design number shows the one back.
bool resolve(int card, int mode, int& index, int& look) {
    index = card;
    look = kCdtFace;
    switch (mode) {
    case kCdtFace: break;
    case kCdtInverted: look = kCdtInverted; break;
    case kCdtBack: index = kBackIndex; return true;
    default: return false;
    }
    return card >= 0 && card < kFaces;
}

bool drawCard(QPainter& p, int x, int y, QSize size, int card, int mode) {
    int index = 0;
    int look = 0;
    if (!p.isActive() || size.isEmpty() || !resolve(card, mode, index, look)) return false;
    p.drawPixmap(QPointF(x, y), CardFaces::instance().pixmap(index, look, size, deviceRatio(p)));
    return true;
}

}  // namespace

void setCardThemePath(const QString& path) {
    ++generation;
    CardFaces::instance().setPath(path);
}
QString cardThemePath() { return CardFaces::instance().path; }
QString defaultCardThemePath() { return defaultPath(); }

bool cdtInit(int& width, int& height) {
    width = kCardWidth;
    height = kCardHeight;
    return true;
}

bool cdtDraw(QPainter& p, int x, int y, int card, int mode, QRgb /*background*/) {
    return drawCard(p, x, y, QSize(kCardWidth, kCardHeight), card, mode);
}

bool cdtDrawExt(QPainter& p, int x, int y, int w, int h, int card, int mode, QRgb /*background*/) {
    return drawCard(p, x, y, QSize(w, h), card, mode);
}

// The rendered faces stay cached for the next component: rendering them again
// would cost more than the little memory they take.
void cdtTerm() {}

bool cardThemeLoaded() { return CardFaces::instance().themeLoaded(); }

void cdtPrepare(int w, int h, qreal dpr) {
    if (w <= 0 || h <= 0 || dpr <= 0) return;
    CardFaces& faces = CardFaces::instance();
    for (int index = 0; index <= kBackIndex; ++index)
        faces.pixmap(index, kCdtFace, QSize(w, h), dpr);
}

void cdtPrepareLater(int w, int h, qreal dpr) {
    if (w <= 0 || h <= 0 || dpr <= 0 || qApp == nullptr) return;
    if (!CardFaces::instance().schedule(QSize(w, h), dpr)) return;
    const QSize size(w, h);
    const quint64 gen = generation;
    QTimer::singleShot(0, qApp, [size, dpr, gen] { prepareFrom(0, size, dpr, gen); });
}

QPixmap cdtPixmap(int card, int mode, int w, int h, qreal dpr) {
    int index = 0;
    int look = 0;
    if (w <= 0 || h <= 0 || dpr <= 0 || !resolve(card, mode, index, look)) return {};
    return CardFaces::instance().pixmap(index, look, QSize(w, h), dpr);
}

}  // namespace platform
