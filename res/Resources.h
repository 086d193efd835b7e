#pragma once
// The program's resources: dialog templates, the menu, the text table and the art.
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include "platform/DialogTemplate.h"
#include "platform/Menu.h"
#include "res/ResourceIds.h"

namespace res {

const platform::DialogTemplate& MainDialogTemplate();  // dialog 102
const platform::MenuTemplate& MainMenuTemplate();      // menu 136

// Text of the string table, or an empty text for an unknown number.
QString LoadText(int id);

// Icon 128 in all its sizes.
QIcon AppIcon();
// Cursors 150, 153, 155, 156 and 157 (hot spot 12, 1); the arrow for other numbers.
QCursor LoadAppCursor(int id);
// Bitmap 142.
QPixmap LoadBitmapResource(int id);

}  // namespace res
