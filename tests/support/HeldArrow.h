#pragma once
// Holding a spin control's arrow in a test: the up arrow made to repeat at every pass of the
// event loop, a few such passes, and the pointer moving over the arrow with the button down.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QToolButton>

// The up arrow of a spin control, repeating with no delay; nullptr when there is none.
inline QToolButton* quickUpArrow(QWidget* spin) {
    for (QToolButton* b : spin->findChildren<QToolButton*>()) {
        if (b->arrowType() != Qt::UpArrow) continue;
        b->setAutoRepeatDelay(0);
        b->setAutoRepeatInterval(0);
        return b;
    }
    return nullptr;
}

// Enough passes of the event loop for a held quick arrow to step several times.
inline void runPasses() {
    for (int pass = 0; pass < 5; ++pass) QCoreApplication::processEvents();
}

// A move over the arrow with the left button down as far as the toolkit knows, though no
// press reached the arrow since it was let go.
inline void moveWithButtonDown(QToolButton* arrow, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, arrow->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(arrow, &move);
}
