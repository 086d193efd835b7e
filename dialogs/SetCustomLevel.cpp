// The custom level dialog.
#include "dialogs/SetCustomLevel.h"

#include <QScopedValueRollback>

#include "board/GridSizes.h"
#include "platform/ModalHost.h"
#include "res/DialogTemplates.h"

using namespace platform;

namespace {

constexpr int kBoardWidth = 240, kBoardHeight = 320;
constexpr ColorRef kPureRed = MakeColor(255, 0, 0);

// Names of the preset sizes, indexed by level; the leading spaces centre them in the label.
constexpr const char16_t* kPresetNames[] = {u"  入门级", u"   初级", u"   中级", u"   高级"};

// A count of 0 or less (the player may type 0) gives no size at all: the label shows "--"
// in place of the number rather than dividing by it.
QString WidthText(const QString& format, int boardPixels, int count) {
    if (count <= 0) return format.arg(QStringLiteral("--"));
    return format.arg(boardPixels / count);
}

}  // namespace

SetCustomLevel::SetCustomLevel(QWidget* parent) : DialogBase(res::CustomLevelTemplate(), parent) {}

void SetCustomLevel::DoDataExchange(DataExchange& dx) {
    DDX_Text(dx, res::IDC_ROWS_EDIT, m_rows);
    DDV_MinMaxInt(dx, m_rows, kMinRows, kMaxRows);
    DDX_Text(dx, res::IDC_COLUMNS_EDIT, m_columns);
    DDV_MinMaxInt(dx, m_columns, kMinColumns, kMaxColumns);
}

bool SetCustomLevel::OnInitDialog() {
    // Writes the members into the edits; those changes are not validated yet, since the
    // columns edit is still empty while the rows edit is written.
    DialogBase::OnInitDialog();

    setSpinBuddy(res::IDC_ROWS_SPIN, res::IDC_ROWS_EDIT);
    setSpinRange(res::IDC_ROWS_SPIN, kMinRows, kMaxRows);
    setSpinPos(res::IDC_ROWS_SPIN, m_rows);
    setSpinBuddy(res::IDC_COLUMNS_SPIN, res::IDC_COLUMNS_EDIT);
    setSpinRange(res::IDC_COLUMNS_SPIN, kMinColumns, kMaxColumns);
    setSpinPos(res::IDC_COLUMNS_SPIN, m_columns);

    // The buttons are tall and narrow: one character per line.
    setControlText(IdOk, QStringLiteral("确\n定"));
    setControlText(IdCancel, QStringLiteral("取\n消"));
    setControlTextColor(res::IDC_LEVEL_NAME, kPureRed);

    // The spins have rewritten both edits with in-range numbers; reading them now fills the
    // width labels and names a preset size as soon as the dialog opens.
    m_ready = true;
    OnSizeChanged();
    return true;
}

void SetCustomLevel::OnEditChanged(int id) {
    if (!m_ready) return;
    if (id == res::IDC_ROWS_EDIT || id == res::IDC_COLUMNS_EDIT) OnSizeChanged();
}

void SetCustomLevel::OnSizeChanged() {
    if (m_inSizeChanged) return;
    const QScopedValueRollback guard(m_inSizeChanged, true);
    // A failed check has shown its warning; the labels follow whatever the members hold.
    UpdateData(true);
    UpdateWidthLabels();
    UpdateLevelName();
}

void SetCustomLevel::UpdateWidthLabels() {
    setControlText(res::IDC_ROW_HEIGHT,
                   WidthText(QStringLiteral("行宽: %1px"), kBoardHeight, m_rows));
    setControlText(res::IDC_COLUMN_WIDTH,
                   WidthText(QStringLiteral("列宽: %1px"), kBoardWidth, m_columns));
}

void SetCustomLevel::UpdateLevelName() {
    setControlText(res::IDC_LEVEL_NAME, QString());
    const int level = ClassifyLevel(m_rows, m_columns);
    if (level != kCustomLevel)
        setControlText(res::IDC_LEVEL_NAME, QString::fromUtf16(kPresetNames[level]));
}

void SetCustomLevel::OnOK() {
    if (!UpdateData(true)) return;
    m_level = ClassifyLevel(m_rows, m_columns);
    EndDialog(IdOk);
}
