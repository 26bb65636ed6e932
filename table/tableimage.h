#pragma once
// An image control of the table window: shows one compiled-in picture
// (":/assets/<name>") at its own place, either at the picture's natural size
// or stretched to the control. Until the picture exists the control simply
// shows nothing. Mouse presses and clicks are reported through callbacks so
// the table can hang its handlers (click to continue, picture buttons) on
// them; a click is a press and a release on the same control.

#include <QLabel>
#include <QString>
#include <functional>

class TableImage : public QLabel {
    Q_OBJECT
public:
    explicit TableImage(QWidget* parent = nullptr);

    // Loads ":/assets/<name>"; an empty or unknown name clears the picture.
    void setPicture(const QString& name);
    const QString& pictureName() const { return pictureName_; }
    // Stretched: the picture fills the control; otherwise it keeps its size.
    void setStretch(bool on);
    bool stretch() const { return stretch_; }

    std::function<void()> onMouseDown;
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void updatePixmap();

    QString pictureName_;
    QPixmap source_;
    bool stretch_ = false;
    bool pressed_ = false;
};
