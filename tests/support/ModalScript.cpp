#include "tests/support/ModalScript.h"

using namespace platform;

ModalScript::ModalScript() {
    ModalHost::instance().setResponder([this](const ModalRequest& r) { return answer(r); });
}

ModalScript::~ModalScript() { ModalHost::instance().setResponder({}); }

void ModalScript::pushResult(int result) {
    push([result](const ModalRequest&) {
        ModalAnswer a;
        a.result = result;
        return a;
    });
}

void ModalScript::pushFile(const QString& path) {
    push([path](const ModalRequest&) {
        ModalAnswer a;
        a.result = IdOk;
        a.path = path;
        return a;
    });
}

void ModalScript::pushColor(const QColor& color) {
    push([color](const ModalRequest&) {
        ModalAnswer a;
        a.result = IdOk;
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
            a.result =
                request.message.buttons == MsgButtons::Ok ? IdOk : request.message.defaultButton;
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
