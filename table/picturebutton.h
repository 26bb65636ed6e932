#pragma once
// A picture button: two images at one place, the Up image (idle look) and the
// Dn image (pressed look). A mouse press on the Up image hides it and shows
// the Dn image; the release of that same press -- wherever the pointer is by
// then, over the Dn image, elsewhere on the table or outside it -- shows the
// Up image again, hides the Dn image and then performs the action.
//
// Any pair of widgets will do (image labels, painted boxes). Typical use,
// for example the About button of the table window:
//
//     aboutButton_ = new PictureButton(ImgAboutUp, ImgAboutDn, this);
//     aboutButton_->onAction = [this] { showAboutBox(); };
//
// A component that needs its own press or release logic (a gate, a look to
// paint first) sets onMouseDown / onMouseUp instead; they replace the
// default behaviour and may call pressLook(), idleLook() and onAction
// themselves. The release still arrives exactly once per press.
//
// Why the release needs care: the toolkit drops the implicit mouse grab when
// the pressed widget is hidden, so the release of a hidden Up image would be
// lost. While a press is pending the button watches the whole application
// for the next mouse release and takes it (no other widget sees it), the way
// a captured control gets its release.
//
// press(), release() and click() do what the mouse would; the headless table
// driver and tests use them.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class PictureButton : public QObject {
    Q_OBJECT
public:
    PictureButton(QWidget* up, QWidget* dn, QObject* parent = nullptr);
    ~PictureButton() override;

    QWidget* up() const { return up_; }
    QWidget* dn() const { return dn_; }

    // The action of the default release (after the Up image is restored).
    std::function<void()> onAction;
    // Replace the default press (pressLook) and release (idleLook, then
    // onAction). Each is called once per press / per its release.
    std::function<void()> onMouseDown;
    std::function<void()> onMouseUp;

    // Looks, no action.
    void pressLook();  // Up hidden, Dn shown
    void idleLook();   // Up shown, Dn hidden
    void hideBoth();
    void showBoth();   // both visible (a round-end button is shown this way)

    // A press is pending: its release has not arrived yet.
    bool isPressed() const { return pressed_; }

    // As the user would: a press on the Up image (only while it is not
    // hidden), the release of the pending press, or both.
    void press();
    void release();
    void click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void beginPress();
    void endPress();
    void watchReleases(bool on);

    QPointer<QWidget> up_;
    QPointer<QWidget> dn_;
    bool pressed_ = false;
    bool watching_ = false;
};
