#pragma once
// An up-down control: two arrow buttons beside a buddy edit that step the integer in it within a
// range, wrapping at the ends when asked, and following the edit's arrow keys. QSpinBox would
// not do for the custom level dialog: there the number is the edit's own text, which the player
// may type as anything and the dialog checks and warns about (with a box) at every change, a
// step's included; the rows wrap from 10 to 3 and the columns from 3 to 8; and setting the
// position rewrites the edit even when the number is the same, which names the level as the
// dialog opens. A box opened by a step's change while an arrow is held would leave the arrow
// repeating, so every arrow is let go before any box opens.
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace platform {

class SpinControl : public QWidget {
public:
    SpinControl(QWidget* parent, bool wrap, bool arrowKeys);

    void setBuddy(QLineEdit* buddy);
    void setRange(int lower, int upper);
    void setPos(int pos);
    // One step up (+1) or down (-1), as a click on the arrows does.
    void step(int delta);
    // Lets go of an arrow held down, as releasing the mouse away from it would: its repeat
    // ends, and only a new press holds it again.
    void letGo();
    // Lets go of every arrow of the program. A box or dialog opened while one repeats takes
    // the mouse, and whether the release ever reaches the arrow depends on how the box is
    // answered; so every one opens only after this.
    static void letGoEverywhere();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* m_buddy = nullptr;
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
    int m_lower = 0;
    int m_upper = 100;
    int m_pos = 0;
    bool m_wrap;
    bool m_arrowKeys;
};

}  // namespace platform
