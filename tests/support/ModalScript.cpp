#include "tests/support/ModalScript.h"

using namespace platform;

ModalScript::ModalScript() {
    ModalHost::instance().setResponder([this](const ModalRequest& r) { return answer(r); });
}

ModalScript::~ModalScript() { ModalHost::instance().setResponder({}); }

ModalAnswer ModalScript::BoxAnswer(QMessageBox::StandardButton button) {
    ModalAnswer a;
    a.button = button;
    return a;
}

ModalAnswer ModalScript::DialogAnswer(QDialog::DialogCode result, const QString& path) {
    ModalAnswer a;
    a.result = result;
    a.path = path;
    return a;
}

void ModalScript::pushButton(QMessageBox::StandardButton button) {
    push([button](const ModalRequest&) { return BoxAnswer(button); });
}

void ModalScript::pushResult(QDialog::DialogCode result) {
    push([result](const ModalRequest&) { return DialogAnswer(result); });
}

void ModalScript::pushFile(const QString& path) {
    push([path](const ModalRequest&) { return DialogAnswer(QDialog::Accepted, path); });
}

void ModalScript::pushColor(const QColor& color) {
    push([color](const ModalRequest&) {
        ModalAnswer a = DialogAnswer(QDialog::Accepted);
        a.color = color;
        return a;
    });
}

ModalAnswer ModalScript::answer(const ModalRequest& request) {
    requests.push_back(request);
    if (!m_queue.empty()) {
        Handler handler = std::move(m_queue.front());
        m_queue.pop_front();
        return handler(request);
    }
    ModalAnswer a;
    switch (request.kind) {
        case ModalRequest::Message:
            a.button = request.message.buttons == QMessageBox::Ok ? QMessageBox::Ok
                                                                  : request.message.defaultButton;
            break;
        case ModalRequest::OpenFile:
            if (!fileAnswers.empty()) {
                a = fileAnswers.front();
                fileAnswers.pop_front();
            }
            break;
        case ModalRequest::Dialog:
            if (driver && request.dialog) driver(*request.dialog);
            break;
        case ModalRequest::ChooseColor:
            break;
    }
    return a;
}

std::vector<ModalRequest> ModalScript::ofKind(ModalRequest::Kind kind) const {
    std::vector<ModalRequest> out;
    for (const ModalRequest& r : requests) {
        if (r.kind == kind) out.push_back(r);
    }
    return out;
}

std::vector<ModalRequest> ModalScript::boxes() const { return ofKind(ModalRequest::Message); }

std::vector<MessageBoxSpec> ModalScript::messages() const {
    std::vector<MessageBoxSpec> out;
    for (const ModalRequest& r : boxes()) out.push_back(r.message);
    return out;
}

std::vector<ModalRequest> ModalScript::openFiles() const { return ofKind(ModalRequest::OpenFile); }
