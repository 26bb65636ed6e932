/*
 * Checks that the deck widget stays 32 by 32 pixels whatever size is asked for, and that its
 * single child label fills it.
 */
#include "cards/packecontrol.h"

#include <QLabel>
#include <QSize>
#include <gtest/gtest.h>

TEST(PackeControl, KeepsThirtyTwoByThirtyTwoPixelsWithItsOneLabel) {
    PackeControl deck;
    EXPECT_EQ(deck.size(), QSize(32, 32));
    // One request is too large both ways, one too small both ways, and one wrong in height only.
    for (const QSize asked : {QSize(100, 50), QSize(10, 10), QSize(32, 64)}) {
        deck.resize(asked);
        EXPECT_EQ(deck.size(), QSize(32, 32)) << asked.width() << " x " << asked.height();
    }
    const QList<QLabel*> labels = deck.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0], deck.label());
    EXPECT_EQ(labels[0]->objectName(), QStringLiteral("Packe"));
    EXPECT_EQ(labels[0]->text(), QStringLiteral("Packe"));
    EXPECT_EQ(labels[0]->geometry(), deck.rect());
}
