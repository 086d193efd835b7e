#include "platform/ModalHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "platform/DialogBase.h"
#include "platform/PlatformTexts.h"
#include "platform/SpinControl.h"

namespace platform {

namespace {

QWidget* asParent(const QWidget* owner) { return const_cast<QWidget*>(owner); }

// Whatever the player holds down with the mouse is let go before a box or dialog opens, shown
// or answered by a script alike.
void beforeOpening() { SpinControl::letGoEverywhere(); }

}  // namespace

QString fileFilter(const QString& label, const QStringList& patterns) {
    QStringList both;
    for (const QString& p : patterns) {
        both << p.toLower();
        if (p.toUpper() != p.toLower()) both << p.toUpper();
    }
    return QStringLiteral("%1 (%2)").arg(label, both.join(u' '));
}

ModalHost& ModalHost::instance() {
    static ModalHost host;
    return host;
}

QMessageBox::StandardButton ModalHost::messageBox(const QWidget* owner, MessageBoxSpec spec) {
    const bool question = spec.buttons.testFlag(QMessageBox::No);
    const QMessageBox::StandardButton unanswered = question ? QMessageBox::No : QMessageBox::Ok;
    if (!spec.buttons.testFlag(spec.defaultButton)) {
        spec.defaultButton = question ? QMessageBox::Yes : QMessageBox::Ok;
    }
    if (m_ending) return unanswered;
    beforeOpening();
    if (m_responder) {
        ModalRequest request;
        request.kind = ModalRequest::Message;
        request.owner = owner;
        request.message = spec;
        const QMessageBox::StandardButton button = m_responder(request).button;
        return m_ending ? unanswered : button;
    }
    QMessageBox box(spec.icon, spec.caption, spec.text, spec.buttons, asParent(owner));
    if (question) {
        // Keep the Y and N keys of the standard buttons in every language.
        box.button(QMessageBox::Yes)->setText(texts::yesButton());
        box.button(QMessageBox::No)->setText(texts::noButton());
        box.setEscapeButton(QMessageBox::No);
    }
    box.setDefaultButton(spec.defaultButton);
    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    return m_ending || !spec.buttons.testFlag(answer) ? unanswered : answer;
}

std::optional<QString> ModalHost::openFile(const QWidget* owner, const OpenFileSpec& spec) {
    if (m_ending) return std::nullopt;
    beforeOpening();
    if (m_responder) {
        ModalRequest request;
        request.kind = ModalRequest::OpenFile;
        request.owner = owner;
        request.openFile = spec;
        ModalAnswer answer = m_responder(request);
        if (answer.result != QDialog::Accepted || m_ending) return std::nullopt;
        return answer.path;
    }
    QFileDialog dialog(asParent(owner));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(spec.nameFilters);
    if (!spec.initialDir.isEmpty()) dialog.setDirectory(spec.initialDir);
    if (dialog.exec() != QDialog::Accepted || m_ending || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().first();
}

std::optional<QColor> ModalHost::chooseColor(const QWidget* owner) {
    if (m_ending) return std::nullopt;
    beforeOpening();
    if (m_responder) {
        ModalRequest request;
        request.kind = ModalRequest::ChooseColor;
        request.owner = owner;
        ModalAnswer answer = m_responder(request);
        if (answer.result != QDialog::Accepted || m_ending) return std::nullopt;
        return answer.color;
    }
    // QColorDialog keeps its custom colours for the whole run by itself.
    const QColor color = QColorDialog::getColor(Qt::black, asParent(owner));
    if (!color.isValid() || m_ending) return std::nullopt;
    return color.toRgb();
}

QDialog::DialogCode ModalHost::runDialog(DialogBase& dialog) {
    if (m_ending) return QDialog::Rejected;
    beforeOpening();
    dialog.initialize();
    if (m_responder) {
        dialog.show();
        ModalRequest request;
        request.kind = ModalRequest::Dialog;
        request.owner = dialog.parentWidget();
        request.dialog = &dialog;
        const ModalAnswer answer = m_responder(request);
        if (!dialog.ended()) dialog.done(m_ending ? QDialog::Rejected : answer.result);
        dialog.hide();
    } else {
        dialog.exec();
    }
    return m_ending ? QDialog::Rejected : static_cast<QDialog::DialogCode>(dialog.result());
}

void ModalHost::setEnding(bool ending) {
    m_ending = ending;
    if (!ending) return;
    // Each box's own loop returns as soon as control is back in it.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QDialog*>(window);
        if (box && box->isVisible() && box->isModal()) box->done(QDialog::Rejected);
    }
}

}  // namespace platform
