#include "platform/cardtheme.h"

#include "platform/regularfile.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QSvgRenderer>

namespace platform {

namespace {
constexpr int kCards = 52;
const char* const kSuitIds[] = {"club", "diamond", "heart", "spade"};
const char* const kCourtIds[] = {"jack", "queen", "king"};
// Themes this SVG engine cannot draw report every unresolved reference; the
// theme is rejected anyway, so those warnings are held back while loading.
class SvgWarningsMuted {
public:
    SvgWarningsMuted() { previous_ = QLoggingCategory::installFilter(&filter); }
    ~SvgWarningsMuted() { QLoggingCategory::installFilter(previous_); }
    SvgWarningsMuted(const SvgWarningsMuted&) = delete;
    SvgWarningsMuted& operator=(const SvgWarningsMuted&) = delete;

private:
    static void filter(QLoggingCategory* category) {
        if (previous_) previous_(category);
        if (qstrcmp(category->categoryName(), "qt.svg") == 0) category->setEnabled(QtWarningMsg, false);
    }
    static inline QLoggingCategory::CategoryFilter previous_ = nullptr;
};

}  // namespace

CardTheme::CardTheme() = default;
CardTheme::~CardTheme() = default;

QString CardTheme::faceId(int card) {
    const int face = card / 4;
    const QString suit = QLatin1String(kSuitIds[card % 4]);
    const QString rank = face < 10 ? QString::number(face + 1) : QLatin1String(kCourtIds[face - 10]);
    return suit + u'_' + rank;
}

bool CardTheme::load(const QString& path) {
    unload();
    // Only a regular file, opened without waiting (a pipe would hold the
    // table up); the renderer reads plain and compressed themes alike.
    const FileRead theme = readRegularFile(path, -1);
    if (theme.status != FileStatus::Ok) return false;
    const SvgWarningsMuted muted;
    auto r = std::make_unique<QSvgRenderer>(theme.bytes);
    if (!r->isValid() || !hasAllElements(*r)) return false;
    renderer_ = std::move(r);
    // Some themes parse but draw blank cards with this SVG engine (their
    // references do not resolve): reject them so the plain faces are used.
    if (!drawsDistinctCards()) {
        unload();
        return false;
    }
    return true;
}

void CardTheme::unload() { renderer_.reset(); }

bool CardTheme::hasAllElements(const QSvgRenderer& r) const {
    for (int card = 0; card < kCards; ++card)
        if (!r.elementExists(faceId(card))) return false;
    return r.elementExists(backId());
}

bool CardTheme::drawsSomething(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) return true;
    return false;
}

bool CardTheme::drawsDistinctCards() const {
    const QSize probe(36, 48);
    const QImage ace = render(faceId(0), probe);       // ace of clubs
    const QImage king = render(faceId(50), probe);     // king of hearts
    const QImage back = render(backId(), probe);
    return drawsSomething(ace) && drawsSomething(king) && drawsSomething(back) && ace != king &&
           ace != back && king != back;
}

QImage CardTheme::render(const QString& elementId, QSize pixels) const {
    if (!renderer_ || pixels.isEmpty()) return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer_->render(&p, elementId, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

}  // namespace platform
