#include "platform/SpinControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

#include "platform/Numbers.h"

namespace platform {

SpinControl::SpinControl(QWidget* parent, bool wrap, bool arrowKeys)
    : QWidget(parent), m_wrap(wrap), m_arrowKeys(arrowKeys) {
    m_up = new QToolButton(this);
    m_down = new QToolButton(this);
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {m_up, m_down}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setIconSize(QSize(6, 6));
    }
    connect(m_up, &QToolButton::clicked, this, [this] { step(+1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
}

void SpinControl::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

void SpinControl::setBuddy(QLineEdit* buddy) {
    if (m_buddy) m_buddy->removeEventFilter(this);
    m_buddy = buddy;
    if (m_buddy && m_arrowKeys) m_buddy->installEventFilter(this);
}

void SpinControl::setRange(int lower, int upper) {
    m_lower = lower;
    m_upper = upper;
}

void SpinControl::setPos(int pos) {
    m_pos = std::clamp(pos, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    // The buddy shows the position as a number, rewritten even when it did not change.
    if (m_buddy) m_buddy->setText(QString::number(m_pos));
}

void SpinControl::step(int delta) {
    // The buddy's text is the current value; a text without a number counts as the last
    // position the control set.
    int current = m_pos;
    if (m_buddy) {
        int parsed = 0;
        if (parseLeadingInt(m_buddy->text(), parsed)) current = parsed;
    }
    long long next = static_cast<long long>(current) + delta;
    if (next > m_upper) {
        next = m_wrap ? m_lower : m_upper;
    } else if (next < m_lower) {
        next = m_wrap ? m_upper : m_lower;
    }
    setPos(static_cast<int>(next));
}

void SpinControl::letGo() {
    for (QToolButton* b : {m_up, m_down}) {
        b->setDown(false);
        // Forgotten as a release away from the arrow would forget it: a later move with the
        // button down does not take the arrow down again, and a later release clicks nothing.
        const QPointF away(-1, -1);
        QMouseEvent release(QEvent::MouseButtonRelease, away, b->mapToGlobal(away), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(b, &release);
    }
}

void SpinControl::letGoEverywhere() {
    for (QWidget* w : QApplication::allWidgets()) {
        if (auto* spin = dynamic_cast<SpinControl*>(w)) spin->letGo();
    }
}

bool SpinControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_buddy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace platform
