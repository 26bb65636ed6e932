/*
 * Checks the font helper for two things: a face whose widths differ from Arial's is reported at
 * most once per OnceWarning object, and design point sizes become whole pixel sizes.
 */
#include "ui/tablefonts.h"

#include <QStringList>
#include <gtest/gtest.h>

TEST(TableFonts, AFaceWithOtherWidthsIsNamedOnceAndArialsOwnWidthsAreNot) {
    TableFonts::OnceWarning once;
    QStringList said;
    auto sink = [&](const QString& s) { said << s; };

    // Faces with Arial's widths say nothing and do not use up the warning.
    for (const char* same : {"Arial", "Liberation Sans", "liberation sans"}) {
        EXPECT_TRUE(TableFonts::widthWarning(QString::fromLatin1(same)).isEmpty()) << same;
        EXPECT_FALSE(once.warn(QString::fromLatin1(same), sink)) << same;
    }
    EXPECT_TRUE(said.isEmpty());

    // The first differing face uses up the warning, so both a repeat and another differing face
    // return false and add nothing to the list.
    EXPECT_TRUE(once.warn(QStringLiteral("DejaVu Sans"), sink));
    EXPECT_FALSE(once.warn(QStringLiteral("DejaVu Sans"), sink));
    EXPECT_FALSE(once.warn(QStringLiteral("Nimbus Sans"), sink));
    // A fatal assertion, since said[0] below must not be read from an empty list.
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains(QStringLiteral("\"DejaVu Sans\""))) << said[0].toStdString();
    EXPECT_TRUE(said[0].contains(QStringLiteral("fonts-liberation2"))) << said[0].toStdString();
}

TEST(TableFonts, PointSizesOfTheDesignBecomePixelsAt96PerInch) {
    // Pixels are points * 96 / 72 rounded to the nearest whole: 8.25 gives exactly 11, 8 gives
    // 10.67 and so 11, 10 gives 13.33 and so 13.
    const struct {
        double points;
        int pixels;
    } cases[] = {{8, 11}, {8.25, 11}, {9, 12}, {10, 13}, {12, 16}, {36, 48}};
    for (const auto& c : cases) {
        const QFont f = TableFonts::arial(c.points, true);
        EXPECT_EQ(f.pixelSize(), c.pixels) << c.points;
        EXPECT_TRUE(f.bold());
        EXPECT_EQ(f.family(), QStringLiteral("Arial"));
    }
    EXPECT_FALSE(TableFonts::arial(9, false).bold());
}
