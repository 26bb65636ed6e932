/*
 * Draws playing cards onto transparent images and judges the pixels that result. The drawing calls
 * take a card number, a mode and a colour, and use either an SVG theme or plain faces when no
 * theme can be loaded. The theme path is shared by the whole process, so tests that change it hold
 * a ThemeScope, which puts the default back. CardFacesTest runs each of its tests once with the
 * theme and once with plain faces.
 */
#include "platform/carddraw.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <set>

using namespace platform;

namespace {

const QSize kNatural(kCardWidth, kCardHeight);
constexpr QRgb kYellow = 0xFFFFFF00;

// What one draw call leaves on a transparent surface.
QImage drawn(int card, int mode, QSize size = kNatural, QSize surface = kNatural, QPoint at = {}) {
    // Starts fully transparent, so each pixel with some alpha afterwards was painted by the call.
    QImage image(surface, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // The natural size goes through cdtDraw and other sizes through cdtDrawExt, so the {71, 96}
    // case below tests the unscaled call.
    if (size == kNatural) cdtDraw(p, at.x(), at.y(), card, mode, kYellow);
    else cdtDrawExt(p, at.x(), at.y(), size.width(), size.height(), card, mode, kYellow);
    return image;
}

// Copies the pixel bytes so that images can be kept in a std::set. Pixels of 32 bits leave no
// filler at the row ends that could differ by chance.
QByteArray bits(const QImage& image) {
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

// Card -1 draws nothing, which makes its picture the blank one.
bool isBlank(const QImage& image) { return image == drawn(-1, kCdtFace); }

// Smallest rectangle around the pixels that are not fully transparent; empty if there are none.
QRect inkedArea(const QImage& image) {
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) area |= QRect(x, y, 1, 1);
    return area;
}

bool haveDefaultTheme() { return QFile::exists(defaultCardThemePath()); }

// The theme in use for a test; the default theme is restored afterwards.
class ThemeScope {
public:
    explicit ThemeScope(const QString& path) { setCardThemePath(path); }
    // Runs on an early return too, so a failed assertion does not leave its theme to later tests.
    // It sets the default path, not the one in force before.
    ~ThemeScope() { setCardThemePath(defaultCardThemePath()); }
};

enum class Look { Theme, Plain };
void PrintTo(Look l, std::ostream* os) { *os << (l == Look::Theme ? "Theme" : "Plain"); }

class CardFacesTest : public ::testing::TestWithParam<Look> {
protected:
    // The theme is chosen before cdtInit. After a skip gtest leaves out the test body but still
    // calls TearDown, so cdtTerm and the reset also have to work when nothing was set up.
    void SetUp() override {
        if (GetParam() == Look::Theme && !haveDefaultTheme()) GTEST_SKIP() << "no card theme installed";
        scope_ = std::make_unique<ThemeScope>(GetParam() == Look::Theme ? defaultCardThemePath()
                                                                        : "/no/such/theme.svgz");
        int w = 0, h = 0;
        ASSERT_TRUE(cdtInit(w, h));
        EXPECT_EQ(w, 71);
        EXPECT_EQ(h, 96);
        // Checked for both looks: a plain run with a theme loaded would test the wrong faces.
        ASSERT_EQ(cardThemeLoaded(), GetParam() == Look::Theme);
    }
    void TearDown() override {
        cdtTerm();
        scope_.reset();
    }

private:
    // A pointer, because the scope can start only in SetUp, after the skip has been decided.
    std::unique_ptr<ThemeScope> scope_;
};

}  // namespace

TEST_P(CardFacesTest, AllFacesDifferFromEachOtherAndFromTheBack) {
    std::set<QByteArray> seen;
    for (int card = 0; card < 52; ++card) {
        const QImage face = drawn(card, kCdtFace);
        ASSERT_FALSE(isBlank(face)) << card;
        // insert reports false in second when an equal picture is already in the set.
        EXPECT_TRUE(seen.insert(bits(face)).second) << "card " << card << " looks like another";
    }
    const QImage back = drawn(67, kCdtBack);
    ASSERT_FALSE(isBlank(back));
    EXPECT_TRUE(seen.insert(bits(back)).second) << "the back looks like a face";
    EXPECT_EQ(drawn(0, kCdtBack), back);  // every back design number shows the one back
}

TEST_P(CardFacesTest, InvertedLookIsTheFaceInInvertedColours) {
    for (int card = 0; card < 52; ++card) {
        // Converted from premultiplied colour, so the channels can be compared directly.
        const QImage face = drawn(card, kCdtFace).convertToFormat(QImage::Format_ARGB32);
        const QImage inverted = drawn(card, kCdtInverted).convertToFormat(QImage::Format_ARGB32);
        ASSERT_NE(face, inverted) << card;
        for (QPoint at : {QPoint(35, 48), QPoint(20, 70), QPoint(5, 5)}) {
            const QRgb f = face.pixel(at);
            const QRgb i = inverted.pixel(at);
            // Only opaque pixels are compared: there a channel of 200 must turn into 55.
            if (qAlpha(f) != 255) continue;
            EXPECT_EQ(qAlpha(i), 255);
            EXPECT_EQ(qRed(i), 255 - qRed(f)) << card;
            EXPECT_EQ(qGreen(i), 255 - qGreen(f)) << card;
            EXPECT_EQ(qBlue(i), 255 - qBlue(f)) << card;
        }
    }
}

TEST_P(CardFacesTest, ScaledFacesFillTheAskedSize) {
    const QSize sizes[] = {{53, 72}, {71, 96}, {142, 192}, {20, 27}};
    // Away from the corner, so a call that ignores its position fails. The largest card, 142 by
    // 192, ends at 149 and 201 and still fits the surface.
    const QPoint at(7, 9);
    for (QSize size : sizes) {
        for (int card : {0, 21, 51}) {
            for (int mode : {kCdtFace, kCdtInverted}) {
                const QImage image = drawn(card, mode, size, QSize(200, 240), at);
                // Exact equality rules out a gap at the edges as well as paint outside the asked
                // rectangle.
                EXPECT_EQ(inkedArea(image), QRect(at, size)) << card << " at " << size.width() << "x"
                                                             << size.height();
            }
        }
        EXPECT_EQ(cdtPixmap(5, kCdtFace, size.width(), size.height()).size(), size);
    }
    // A scaled face is drawn afresh at its size, not the natural picture stretched.
    EXPECT_NE(drawn(4, kCdtFace, {53, 72}), drawn(8, kCdtFace, {53, 72}));
}

// The last argument names the runs Theme and Plain instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Looks, CardFacesTest, ::testing::Values(Look::Theme, Look::Plain),
                         [](const auto& info) { return info.param == Look::Theme ? "Theme" : "Plain"; });

TEST(CardDraw, UnknownCardsAndModesDrawNothing) {
    QImage image(kNatural, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Taken before the painter starts; the copy keeps the blank pixels when the image is painted
    // later.
    const QImage empty = image;
    QPainter p(&image);
    // The refused values are a card just past 51, a card below 0, a mode that does not exist and a
    // width of 0.
    EXPECT_FALSE(cdtDraw(p, 0, 0, 52, kCdtFace, kYellow));
    EXPECT_FALSE(cdtDraw(p, 0, 0, -1, kCdtInverted, kYellow));
    EXPECT_FALSE(cdtDraw(p, 0, 0, 3, 7, kYellow));
    EXPECT_FALSE(cdtDrawExt(p, 0, 0, 0, 72, 3, kCdtFace, kYellow));
    // Painting is ended before the image is compared.
    p.end();
    EXPECT_EQ(image, empty);
    EXPECT_TRUE(cdtPixmap(52, kCdtFace).isNull());

    QPainter inactive;
    EXPECT_FALSE(cdtDraw(inactive, 0, 0, 3, kCdtFace, kYellow));
}

TEST(CardDraw, UnreadableThemesFallBackToPlainFaces) {
    const QString dir = testenv::tempDir();
    QFile garbage(dir + "/garbage.svgz");
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("this is not a card theme");
    garbage.close();
    QFile partial(dir + "/partial.svg");  // a valid picture without the card elements
    ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
    partial.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                  "<rect id='club_1' width='10' height='10' fill='red'/></svg>");
    partial.close();

    // Holds the plain look while the reference ace is drawn and restores the default after the
    // loop has changed the path.
    ThemeScope plain("");
    const QImage plainAce = drawn(0, kCdtFace);
    // A missing file, one that is no SVG, one without the cards, a folder and a null string must
    // give the same plain ace.
    for (const QString& path : {QString("/no/such/theme.svgz"), dir + "/garbage.svgz",
                                dir + "/partial.svg", dir, QString()}) {
        setCardThemePath(path);
        EXPECT_FALSE(cardThemeLoaded()) << path.toStdString();
        EXPECT_EQ(drawn(0, kCdtFace), plainAce) << path.toStdString();
    }
}

TEST(CardDraw, ThemeThatDrawsBlankCardsIsRejected) {
    // This theme parses, but its cards come out blank with the SVG engine.
    const QString blank = "/usr/share/aisleriot/cards/simplistic.svgz";
    if (!QFile::exists(blank)) GTEST_SKIP() << "theme not installed";
    ThemeScope scope(blank);
    EXPECT_FALSE(cardThemeLoaded());
}

TEST(CardDraw, ChangingTheThemeRedrawsTheFaces) {
    if (!haveDefaultTheme()) GTEST_SKIP() << "no card theme installed";
    ThemeScope scope(defaultCardThemePath());
    const QImage themed = drawn(10, kCdtFace);
    ASSERT_TRUE(cardThemeLoaded());
    setCardThemePath("/no/such/theme.svgz");
    const QImage plain = drawn(10, kCdtFace);
    EXPECT_NE(themed, plain);
    setCardThemePath(defaultCardThemePath());
    // Equality with the first picture shows that no plain face was kept from the step between.
    EXPECT_EQ(drawn(10, kCdtFace), themed);
}
