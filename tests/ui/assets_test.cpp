// The compiled-in pictures: each one is present, readable both as an image
// (how image controls load them) and by the SVG renderer (how the painted
// boxes load the strips), and has the size the controls are laid out for.
// The strips are also checked for what the AND painting relies on.

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <gtest/gtest.h>

void velmoraInitAssets();

namespace {

struct Asset {
    const char* file;
    int width;
    int height;
};

// Keep in step with assets/ASSETS.md.
const Asset kAssets[] = {
    {"bid_background.svg", 222, 37},
    {"bid_background_dn.svg", 222, 37},
    {"bid_numbers_blue.svg", 370, 37},
    {"bid_numbers_black.svg", 370, 37},
    {"bid_numbers_gold_dn.svg", 370, 37},
    {"bid_numbers_black_dn.svg", 370, 37},
    {"bid_strike.svg", 37, 37},
    {"btn_about_up.svg", 37, 37},
    {"btn_about_dn.svg", 37, 37},
    {"btn_exit_up.svg", 37, 37},
    {"btn_exit_dn.svg", 37, 37},
    {"btn_suggest_up.svg", 37, 37},
    {"btn_suggest_dn.svg", 37, 37},
    {"btn_continue_up.svg", 37, 37},
    {"btn_continue_dn.svg", 37, 37},
    {"btn_replay_up.svg", 37, 37},
    {"btn_replay_dn.svg", 37, 37},
    {"btn_reload_up.svg", 37, 37},
    {"btn_reload_dn.svg", 37, 37},
    {"btn_trace_up.svg", 37, 37},
    {"btn_trace_dn.svg", 37, 37},
    {"suit_clubs_up.svg", 37, 37},
    {"suit_clubs_dn.svg", 37, 37},
    {"suit_diamonds_up.svg", 37, 37},
    {"suit_diamonds_dn.svg", 37, 37},
    {"suit_hearts_up.svg", 37, 37},
    {"suit_hearts_dn.svg", 37, 37},
    {"suit_spades_up.svg", 37, 37},
    {"suit_spades_dn.svg", 37, 37},
    {"suit_clubs_chosen.svg", 65, 65},
    {"suit_diamonds_chosen.svg", 65, 65},
    {"suit_hearts_chosen.svg", 65, 65},
    {"suit_spades_chosen.svg", 65, 65},
    {"dealer_marker.svg", 84, 116},
    {"player_0.svg", 37, 37},
    {"player_1.svg", 37, 37},
    {"player_2.svg", 37, 37},
    {"player_3.svg", 37, 37},
    {"card_back.svg", 71, 96},
    {"about_icon.svg", 64, 64},
};

constexpr int kCell = 37;

QString path(const char* file) { return QStringLiteral(":/assets/") + QLatin1String(file); }

// Rendered the way the painted boxes do it: onto white, 32-bit, at the size.
QImage renderOnWhite(const char* file, int w, int h) {
    QImage out(w, h, QImage::Format_RGB32);
    out.fill(Qt::white);
    QSvgRenderer svg(path(file));
    QPainter p(&out);
    svg.render(&p, QRectF(0, 0, w, h));
    return out;
}

bool isDark(QRgb c) { return qGray(c) < 160; }

class AssetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { velmoraInitAssets(); }
};

}  // namespace

TEST_F(AssetsTest, EveryPictureLoadsAtItsSize) {
    for (const Asset& a : kAssets) {
        SCOPED_TRACE(a.file);
        QImageReader reader(path(a.file));
        QImage img = reader.read();
        ASSERT_FALSE(img.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(img.width(), a.width);
        EXPECT_EQ(img.height(), a.height);

        QSvgRenderer svg(path(a.file));
        ASSERT_TRUE(svg.isValid());
        EXPECT_EQ(svg.defaultSize(), QSize(a.width, a.height));

        // Not an empty picture: something other than one flat colour.
        QImage flat = img.convertToFormat(QImage::Format_ARGB32);
        const QRgb first = flat.pixel(0, 0);
        bool varied = false;
        for (int y = 0; y < flat.height() && !varied; ++y)
            for (int x = 0; x < flat.width() && !varied; ++x) varied = flat.pixel(x, y) != first;
        EXPECT_TRUE(varied);
    }
}

TEST_F(AssetsTest, EveryCompiledInPictureIsListed) {
    QSet<QString> listed;
    for (const Asset& a : kAssets) listed.insert(QLatin1String(a.file));
    const QStringList present = QDir(QStringLiteral(":/assets")).entryList(QDir::Files);
    for (const QString& f : present) EXPECT_TRUE(listed.contains(f)) << f.toStdString() << " not in the list";
}

// A figure cell must be pure white outside its figure (AND keeps the face
// there) and must hold a dark figure (AND leaves it visible on the face).
TEST_F(AssetsTest, FigureStripsAreDarkOnWhiteCells) {
    const struct {
        const char* file;
        int cells;
    } strips[] = {
        {"bid_numbers_blue.svg", 10},     {"bid_numbers_black.svg", 10}, {"bid_numbers_gold_dn.svg", 10},
        {"bid_numbers_black_dn.svg", 10}, {"bid_strike.svg", 1},
    };
    for (const auto& s : strips) {
        QImage img = renderOnWhite(s.file, kCell * s.cells, kCell);
        for (int c = 0; c < s.cells; ++c) {
            SCOPED_TRACE(std::string(s.file) + " cell " + std::to_string(c));
            const int x0 = kCell * c;
            for (QPoint corner : {QPoint(x0 + 1, 1), QPoint(x0 + kCell - 2, 1)})
                EXPECT_EQ(img.pixel(corner), qRgb(255, 255, 255));
            int dark = 0;
            for (int y = 0; y < kCell; ++y)
                for (int x = x0; x < x0 + kCell; ++x) dark += isDark(img.pixel(x, y)) ? 1 : 0;
            EXPECT_GT(dark, 25);
        }
    }
}

// The figures of one strip must differ from cell to cell (each bid its own
// symbol), and a bid drawn with AND onto each face used must stay legible:
// the figure clearly darker than the face around it.
TEST_F(AssetsTest, BidFiguresAreDistinctAndLegibleOnEveryFace) {
    const QImage blue = renderOnWhite("bid_numbers_blue.svg", 10 * kCell, kCell);
    for (int a = 0; a < 10; ++a)
        for (int b = a + 1; b < 10; ++b)
            EXPECT_NE(blue.copy(a * kCell, 0, kCell, kCell), blue.copy(b * kCell, 0, kCell, kCell))
                << "cells " << a << " and " << b;

    const QImage bg = renderOnWhite("bid_background.svg", 6 * kCell, kCell);
    const QImage bgDn = renderOnWhite("bid_background_dn.svg", 6 * kCell, kCell);
    const struct {
        const QImage* face;
        int faceX;
        const char* numbers;
    } looks[] = {
        {&bg, 0, "bid_numbers_blue.svg"},          {&bg, 148, "bid_numbers_black.svg"},
        {&bgDn, 0, "bid_numbers_gold_dn.svg"},     {&bgDn, 148, "bid_numbers_black_dn.svg"},
        {&bg, 37, "bid_numbers_blue.svg"},         {&bg, 185, "bid_numbers_blue.svg"},
    };
    for (const auto& look : looks) {
        const QImage numbers = renderOnWhite(look.numbers, 10 * kCell, kCell);
        const int faceGray = qGray(look.face->pixel(look.faceX + 18, 30));
        for (int c = 0; c < 10; ++c) {
            SCOPED_TRACE(std::string(look.numbers) + " on face x " + std::to_string(look.faceX) + " cell " +
                         std::to_string(c));
            QImage cell(kCell, kCell, QImage::Format_RGB32);
            QPainter p(&cell);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(QPoint(0, 0), *look.face, QRect(look.faceX, 0, kCell, kCell));
            p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            p.drawImage(QPoint(0, 0), numbers, QRect(c * kCell, 0, kCell, kCell));
            p.end();
            int darkest = 255;
            for (int y = 6; y < kCell - 6; ++y)
                for (int x = 6; x < kCell - 6; ++x) darkest = std::min(darkest, qGray(cell.pixel(x, y)));
            EXPECT_GT(faceGray - darkest, 90);
        }
    }
}

// Pressed looks read as pressed: darker than the idle look.
TEST_F(AssetsTest, PressedLooksAreDarker) {
    auto meanGray = [](const QImage& img, QRect r) {
        long sum = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) sum += qGray(img.pixel(x, y));
        return double(sum) / (r.width() * r.height());
    };
    const QImage bg = renderOnWhite("bid_background.svg", 6 * kCell, kCell);
    const QImage bgDn = renderOnWhite("bid_background_dn.svg", 6 * kCell, kCell);
    for (int x : {0, 148}) EXPECT_LT(meanGray(bgDn, QRect(x, 0, kCell, kCell)), meanGray(bg, QRect(x, 0, kCell, kCell)));

    const char* pairs[][2] = {
        {"btn_about_up.svg", "btn_about_dn.svg"},       {"btn_exit_up.svg", "btn_exit_dn.svg"},
        {"btn_continue_up.svg", "btn_continue_dn.svg"}, {"btn_replay_up.svg", "btn_replay_dn.svg"},
        {"btn_reload_up.svg", "btn_reload_dn.svg"},     {"btn_trace_up.svg", "btn_trace_dn.svg"},
        {"suit_clubs_up.svg", "suit_clubs_dn.svg"},     {"suit_diamonds_up.svg", "suit_diamonds_dn.svg"},
        {"suit_hearts_up.svg", "suit_hearts_dn.svg"},   {"suit_spades_up.svg", "suit_spades_dn.svg"},
    };
    const QRect all(0, 0, kCell, kCell);
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair[1]);
        EXPECT_LT(meanGray(renderOnWhite(pair[1], kCell, kCell), all) + 5,
                  meanGray(renderOnWhite(pair[0], kCell, kCell), all));
    }
}
