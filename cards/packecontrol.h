#pragma once
// The deck's control on the table window: a fixed 32 x 32 pixel area that
// carries one label, "Packe", and draws no cards. The deck's cards and
// operations live in Packe (cards/packe.h), free of widgets, so the tools
// that deal without a window use the same deck.

#include <QWidget>

class QLabel;

class PackeControl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSidePixels = 32;

    explicit PackeControl(QWidget* parent = nullptr);

    // The one label, named "Packe", with the caption "Packe".
    QLabel* label() const { return label_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // Whatever size is asked for, the control keeps 32 x 32 pixels.
    void UserControl_Resize();

    QLabel* label_ = nullptr;
};
