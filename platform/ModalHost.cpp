#include "platform/ModalHost.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include "platform/DialogBase.h"

namespace platform {

namespace {

QWidget* Owner(const QWidget* owner) { return const_cast<QWidget*>(owner); }

QMessageBox::Icon ToQtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Error:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// "label|patterns|label|patterns|" to Qt's "label (p1 p2);;...". Patterns are offered in
// both cases, since file names on this system are case-sensitive.
QString ToQtFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) continue;
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            patterns << p.toLower();
            if (p.toUpper() != p.toLower()) patterns << p.toUpper();
        }
        entries << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(u' '));
    }
    return entries.join(QStringLiteral(";;"));
}

}  // namespace

ModalHost& ModalHost::instance() {
    static ModalHost host;
    return host;
}

int ModalHost::messageBox(const QWidget* owner, const MessageBoxSpec& spec) {
    const int unanswered = spec.buttons == MsgButtons::YesNo ? IdNo : IdOk;
    if (m_ending) return unanswered;
    if (m_responder) {
        ModalRequest request;
        request.kind = ModalRequest::Message;
        request.owner = owner;
        request.message = spec;
        const int result = m_responder(request).result;
        return m_ending ? unanswered : result;
    }
    QMessageBox box(ToQtIcon(spec.icon), spec.caption, spec.text, QMessageBox::NoButton,
                    Owner(owner));
    if (spec.buttons == MsgButtons::YesNo) {
        QPushButton* yes = box.addButton(QMessageBox::Yes);
        QPushButton* no = box.addButton(QMessageBox::No);
        // Keep the Y and N keys of the standard buttons in every language.
        yes->setText(QStringLiteral("是(&Y)"));
        no->setText(QStringLiteral("否(&N)"));
        box.setDefaultButton(spec.defaultButton == IdNo ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.addButton(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    const int answer = box.exec();
    if (m_ending) return unanswered;
    switch (answer) {
        case QMessageBox::Yes:
            return IdYes;
        case QMessageBox::No:
            return IdNo;
        default:
            return IdOk;
    }
}

std::optional<QString> ModalHost::openFile(const QWidget* owner, const OpenFileSpec& spec) {
    if (m_ending) return std::nullopt;
    if (m_responder) {
        ModalRequest request;
        request.kind = ModalRequest::OpenFile;
        request.owner = owner;
        request.openFile = spec;
        ModalAnswer answer = m_responder(request);
        if (answer.result != IdOk || m_ending) return std::nullopt;
        return answer.path;
    }
    QFileDialog dialog(Owner(owner));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(ToQtFilter(spec.filter));
    if (!spec.initialDir.isEmpty()) dialog.setDirectory(spec.initialDir);
    if (dialog.exec() != QDialog::Accepted || m_ending || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().first();
}

std::optional<QColor> ModalHost::chooseColor(const QWidget* owner) {
    if (m_ending) return std::nullopt;
    if (m_responder) {
        ModalRequest request;
        request.kind = ModalRequest::ChooseColor;
        request.owner = owner;
        ModalAnswer answer = m_responder(request);
        if (answer.result != IdOk || m_ending) return std::nullopt;
        return answer.color;
    }
    // QColorDialog keeps its custom colours for the whole run by itself.
    const QColor color = QColorDialog::getColor(Qt::black, Owner(owner));
    if (!color.isValid() || m_ending) return std::nullopt;
    return color;
}

int ModalHost::runDialog(DialogBase& dialog) {
    if (m_ending) return IdCancel;
    dialog.initialize();
    if (m_responder) {
        dialog.show();
        ModalRequest request;
        request.kind = ModalRequest::Dialog;
        request.owner = dialog.parentWidget();
        request.dialog = &dialog;
        const ModalAnswer answer = m_responder(request);
        if (!dialog.ended()) dialog.done(m_ending ? IdCancel : answer.result);
        dialog.hide();
        return m_ending ? IdCancel : dialog.result();
    }
    const int result = dialog.exec();
    return m_ending ? IdCancel : result;
}

void ModalHost::setEnding(bool ending) {
    m_ending = ending;
    if (!ending) return;
    // Each box's own loop returns as soon as control is back in it.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QDialog*>(window);
        if (!box || !box->isVisible() || !box->isModal()) continue;
        if (auto* dialog = dynamic_cast<DialogBase*>(box)) {
            dialog->endDialog(IdCancel);
        } else {
            box->done(QDialog::Rejected);
        }
    }
}

}  // namespace platform
