#pragma once
// An up-down control: two arrow buttons that step the integer in a buddy edit within a
// range, wrapping at the ends when asked, and following the edit's arrow keys.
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
    int pos() const { return m_pos; }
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
