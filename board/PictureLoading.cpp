// Bringing a picture into the board: the open dialog and the reload of the stored path.
//
// A new picture is decoded into a picture object of its own and takes the place of the
// current one only once it has loaded. A failed choice therefore leaves the picture, its
// path and size, and any dealt board exactly as they were: a later re-deal, level change or
// completion still works on the picture that the board shows.
#include <QDir>

#include "board/PuzzlePic.h"
#include "platform/Files.h"
#include "platform/ModalHost.h"

namespace {

const QString kFilter = QStringLiteral(
    "所有支持图像的格式|*.bmp;*.jpg;*.gif;*.tif|Windows位图 (*.bmp)|*.bmp|"
    "JPEG格式图像 (*.jpg)|*.jpg|GIF格式图像 (*.gif)|*.gif|TIFF格式图像 (*.tif)|*.tif|");
const QString kErrorCaption = QStringLiteral("错误");
const QString kOpenFailed = QStringLiteral("无法打开指定的图片");
const QString kReloadFailed = QStringLiteral("无法打开上一次载入的图片");

void ShowLoadError(const QString& text) {
    // The board has no window of its own, so the box has no owner.
    platform::MessageBox(nullptr, text, kErrorCaption, platform::MsgButtons::Ok,
                         platform::MsgIcon::Error);
}

}  // namespace

bool PuzzlePic::OpenPicture() {
    platform::OpenFileSpec dialog;
    dialog.filter = kFilter;
    if (m_firstOpen) {
        // Only the run's first dialog starts in Pics; a cancelled one uses that up too.
        dialog.initialDir = QDir::currentPath() + QStringLiteral("/Pics/");
        m_firstOpen = false;
    }
    const std::optional<QString> chosen = platform::ModalHost::instance().openFile(nullptr, dialog);
    if (!chosen) {
        return false;
    }
    return ReplacePicture(*chosen, kOpenFailed);
}

bool PuzzlePic::LoadPicture(const QString& path) {
    if (!platform::FileExists(path)) {
        return false;
    }
    return ReplacePicture(path, kReloadFailed);
}

bool PuzzlePic::ReplacePicture(const QString& path, const QString& failureText) {
    platform::Picture picture;
    if (!picture.load(path)) {
        ShowLoadError(failureText);
        return false;
    }
    m_image = std::move(picture);
    m_path = path;
    m_width = m_image.width();
    m_height = m_image.height();
    return true;
}
