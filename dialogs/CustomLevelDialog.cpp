// The custom level dialog.
#include "dialogs/CustomLevelDialog.h"

#include <QScopedValueRollback>

#include "game/GridSizes.h"
#include "platform/ModalHost.h"
#include "res/DialogTemplates.h"
#include "res/Resources.h"

using namespace platform;
using namespace game;

namespace {

// Leading spaces centre a preset's name in its label.
constexpr int kCentredNameWidth = 5;

// A count of 0 or less (the player may type 0) gives no size at all: the label shows "--"
// in place of the number rather than dividing by it.
QString widthText(const QString& format, int boardPixels, int count) {
    if (count <= 0) return format.arg(QStringLiteral("--"));
    return format.arg(boardPixels / count);
}

}  // namespace

CustomLevelDialog::CustomLevelDialog(QWidget* parent)
    : DialogBase(res::customLevelTemplate(), parent) {}

void CustomLevelDialog::setGridSize(int rows, int columns) {
    m_rows = rows;
    m_columns = columns;
}

void CustomLevelDialog::doDataExchange(DataExchange& dx) {
    exchangeText(dx, res::IDC_ROWS_EDIT, m_rows);
    validateRange(dx, m_rows, kMinRows, kMaxRows);
    exchangeText(dx, res::IDC_COLUMNS_EDIT, m_columns);
    validateRange(dx, m_columns, kMinColumns, kMaxColumns);
}

bool CustomLevelDialog::onInitDialog() {
    // Writes the members into the edits; those changes are not validated yet, since the
    // columns edit is still empty while the rows edit is written.
    DialogBase::onInitDialog();

    setSpinBuddy(res::IDC_ROWS_SPIN, res::IDC_ROWS_EDIT);
    setSpinRange(res::IDC_ROWS_SPIN, kMinRows, kMaxRows);
    setSpinPos(res::IDC_ROWS_SPIN, m_rows);
    setSpinBuddy(res::IDC_COLUMNS_SPIN, res::IDC_COLUMNS_EDIT);
    setSpinRange(res::IDC_COLUMNS_SPIN, kMinColumns, kMaxColumns);
    setSpinPos(res::IDC_COLUMNS_SPIN, m_columns);

    // The buttons are tall and narrow: one character per line.
    setControlText(kOkButton, QStringLiteral("确\n定"));
    setControlText(kCancelButton, QStringLiteral("取\n消"));
    setControlTextColor(res::IDC_LEVEL_NAME, QColor(255, 0, 0));

    // The spins have rewritten both edits with in-range numbers; reading them now fills the
    // width labels and names a preset size as soon as the dialog opens.
    m_ready = true;
    onSizeChanged();
    return true;
}

void CustomLevelDialog::onEditChanged(int id) {
    if (!m_ready) return;
    if (id == res::IDC_ROWS_EDIT || id == res::IDC_COLUMNS_EDIT) onSizeChanged();
}

void CustomLevelDialog::onSizeChanged() {
    if (m_inSizeChanged) return;
    const QScopedValueRollback guard(m_inSizeChanged, true);
    // A failed check has shown its warning; the labels follow whatever the members hold.
    updateData(true);
    updateWidthLabels();
    updateLevelName();
}

void CustomLevelDialog::updateWidthLabels() {
    m_rowHeightLabel->setText(widthText(QStringLiteral("行宽: %1px"), kBoardHeight, m_rows));
    m_columnWidthLabel->setText(widthText(QStringLiteral("列宽: %1px"), kBoardWidth, m_columns));
}

void CustomLevelDialog::updateLevelName() {
    m_levelNameLabel->clear();
    const int level = classifyLevel(m_rows, m_columns);
    if (level == kCustomLevel) return;
    const QString name = res::levelTitle(level);
    m_levelNameLabel->setText(QString(kCentredNameWidth - name.size(), u' ') + name);
}

void CustomLevelDialog::onOk() {
    if (!updateData(true)) return;
    m_level = classifyLevel(m_rows, m_columns);
    done(Accepted);
}
