// The picture-button convention, with mouse events routed by the toolkit the
// way a real pointer's are: the press hides the Up image, and its release
// acts wherever the pointer is let go.
#include "table/picturebutton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// A widget that counts the mouse events it is given.
class Counter : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0;
    int releases = 0;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        ++presses;
        // An accepted event stops here; an ignored one would travel on to the parent widget.
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        ++releases;
        e->accept();
    }
};

class PictureButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        table.resize(300, 200);
        up = new Counter(&table);
        dn = new Counter(&table);
        other = new Counter(&table);
        up->setGeometry(10, 10, 37, 37);
        // Both images cover the same area, so one point, such as (20, 20), hits whichever of them
        // is showing.
        dn->setGeometry(10, 10, 37, 37);
        other->setGeometry(200, 100, 50, 50);
        dn->hide();
        // The table has to be shown before any mouse() call, because a widget has no window handle
        // until its native window exists.
        table.show();
        button = new PictureButton(up, dn, &table);
        button->onAction = [this] {
            ++actions;
            // Taken inside the callback, since a check after the release could not show whether
            // the Up image came back before or after the action.
            upVisibleAtAction = up->isVisible();
        };
    }

    // Through the window, as the platform delivers a pointer event.
    void mouse(QEvent::Type type, QPoint pos) {
        // On a release the button let go no longer counts as held.
        Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(type, QPointF(pos), QPointF(pos), QPointF(table.mapToGlobal(pos)), Qt::LeftButton, held,
                      Qt::NoModifier);
        QApplication::sendEvent(table.windowHandle(), &e);
    }

    QWidget table;
    // The table is the parent of these three and deletes them, so the fixture keeps plain
    // pointers.
    Counter* up = nullptr;
    Counter* dn = nullptr;
    Counter* other = nullptr;
    PictureButton* button = nullptr;
    int actions = 0;
    bool upVisibleAtAction = false;
};

// Each case presses at (20, 20) and lets go elsewhere. The point (220, 120) lies inside the other
// control, which starts at (200, 100) and is 50 pixels wide, yet that control must not see the
// release.
TEST_F(PictureButtonTest, ReleaseActsOnceWhereverThePointerIsLetGo) {
    const struct {
        const char* where;
        QPoint at;
    } cases[] = {{"over the pressed look", {20, 20}},
                 {"over another control", {220, 120}},
                 {"over the bare table", {150, 20}},
                 {"outside the window", {-40, 500}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // The fixture lives through all four cases, so the counts start again for each; otherwise
        // the second case would already find two actions.
        actions = 0;
        other->releases = 0;
        mouse(QEvent::MouseButtonPress, {20, 20});
        EXPECT_TRUE(up->isHidden());
        EXPECT_TRUE(dn->isVisible());
        EXPECT_EQ(actions, 0);
        EXPECT_TRUE(button->isPressed());

        mouse(QEvent::MouseButtonRelease, c.at);
        EXPECT_EQ(actions, 1);
        EXPECT_TRUE(upVisibleAtAction) << "the Up image is back before the action runs";
        EXPECT_TRUE(up->isVisible());
        EXPECT_TRUE(dn->isHidden());
        EXPECT_EQ(other->releases, 0) << "the release belongs to the pressed button";
        EXPECT_FALSE(button->isPressed());
    }
}

// An action needs a press that began on the visible Up image. A press on another control, a
// release with nothing pending and a click on a hidden button all fall short of that.
TEST_F(PictureButtonTest, OtherPressesAndStrayReleasesDoNothing) {
    mouse(QEvent::MouseButtonPress, {220, 120});
    // Although let go over the button, this release belongs to the control that took the press.
    mouse(QEvent::MouseButtonRelease, {20, 20});
    EXPECT_EQ(other->presses, 1);
    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(up->isVisible());

    button->release();  // no press pending
    EXPECT_EQ(actions, 0);

    up->hide();  // a hidden button cannot be pressed
    button->click();
    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(dn->isHidden());
}

// Setting onMouseDown and onMouseUp replaces the whole default behaviour: the images are not
// swapped and onAction does not run, so a handler must do both itself if it wants them.
TEST_F(PictureButtonTest, OwnHandlersReplaceTheDefaultLooks) {
    int downs = 0;
    int ups = 0;
    button->onMouseDown = [&] { ++downs; };
    button->onMouseUp = [&] { ++ups; };
    mouse(QEvent::MouseButtonPress, {20, 20});
    EXPECT_TRUE(up->isVisible()) << "the own handler decides the look";
    mouse(QEvent::MouseButtonRelease, {20, 20});
    // A second release with no press before it; ups staying at 1 shows that own handlers are also
    // shielded from stray releases.
    mouse(QEvent::MouseButtonRelease, {20, 20});
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(actions, 0);
}

// Calling press() and release() directly gives the same looks and the same single action as
// pointer events, without going through the window.
TEST_F(PictureButtonTest, PressAndReleaseByCallAsTheDriverDoes) {
    button->press();
    EXPECT_TRUE(up->isHidden());
    EXPECT_TRUE(dn->isVisible());
    button->release();
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(up->isVisible());
    EXPECT_TRUE(dn->isHidden());
}

}  // namespace
