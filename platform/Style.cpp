// Fusion with the extension buttons' icons made when first drawn, and titled group boxes whose
// line runs through the middle of the title.
#include "platform/Style.h"

#include <qdrawutil.h>

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <optional>

namespace platform {
namespace {

// A standard icon of a style, asked of the style the first time it is drawn or measured.
class DeferredIconEngine final : public QIconEngine {
public:
    DeferredIconEngine(QStyle* style, QStyle::StandardPixmap which)
        : m_style(style), m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& icon() {
        if (!m_icon) m_icon = m_style ? m_style->standardIcon(m_which) : QIcon();
        return *m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    std::optional<QIcon> m_icon;
};

// Fusion's own frame of a group box (Qt 6's): its translucent image stretched around the box
// below the title.
constexpr char kGroupBoxFrame[] = ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";
constexpr int kGroupBoxTopMargin = 3;
constexpr QMargins kGroupBoxFrameBorder(6, 6, 6, 6);
constexpr int kGroupBoxLineRow = 1;  // the frame image's line lies on its second row

// A titled group box as the dialogs' layouts expect it: the title is one line of the box's font
// at the font's own size (its em: 12 pixels for 9 points) at the top of the box, and the frame's
// top line runs through the middle of the title, broken where the title is. The font's line box
// (half as tall again for the CJK fonts) would reach into what the layouts place a title's
// height below the box's top, and Fusion's line below it further still. Checkable and flat
// boxes stay Fusion's.
constexpr int kTitleIndent = 8;  // from the box's left edge to the title
constexpr int kTitleGap = 2;     // the line stops this far either side of the title

bool hasTitleOnLine(const QStyleOptionGroupBox& box) {
    return !box.text.isEmpty() && !(box.subControls & QStyle::SC_GroupBoxCheckBox) &&
           !(box.features & QStyleOptionFrame::Flat);
}

int titleHeight(const QStyleOptionGroupBox& box, const QWidget* widget) {
    const int em = QFontInfo(widget ? widget->font() : QApplication::font()).pixelSize();
    return std::min(em, box.fontMetrics.height());
}

class ProgramStyle final : public QProxyStyle {
public:
    explicit ProgramStyle(QStyle* base) : QProxyStyle(base) {}

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override {
        const auto* box = control == CC_GroupBox
                              ? qstyleoption_cast<const QStyleOptionGroupBox*>(option)
                              : nullptr;
        if (!box || !hasTitleOnLine(*box)) {
            return QProxyStyle::subControlRect(control, option, sub, widget);
        }
        const QRect& rect = box->rect;
        const int title = titleHeight(*box, widget);
        switch (sub) {
            case SC_GroupBoxFrame:
                return rect.adjusted(0, title / 2 - kGroupBoxLineRow, 0, 0);
            case SC_GroupBoxLabel: {
                const int width = box->fontMetrics.size(Qt::TextShowMnemonic, box->text).width();
                return QRect(rect.left() + kTitleIndent, rect.top(),
                             std::max(0, std::min(width, rect.width() - 2 * kTitleIndent)), title);
            }
            case SC_GroupBoxContents: {
                const int margin = proxy()->pixelMetric(PM_DefaultFrameWidth, box, widget);
                return rect.adjusted(margin, title + margin, -margin, -margin);
            }
            default:
                return QProxyStyle::subControlRect(control, option, sub, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* box = control == CC_GroupBox
                              ? qstyleoption_cast<const QStyleOptionGroupBox*>(option)
                              : nullptr;
        if (!box || !hasTitleOnLine(*box) || frame().isNull()) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect label = subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
        if (box->subControls & SC_GroupBoxFrame) {
            painter->save();
            painter->setClipRegion(QRegion(box->rect) - label.adjusted(-kTitleGap, 0, kTitleGap, 0),
                                   Qt::IntersectClip);
            qDrawBorderPixmap(painter, subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget),
                              kGroupBoxFrameBorder, frame());
            painter->restore();
        }
        if (box->subControls & SC_GroupBoxLabel) {
            // The text's line is centred on the title, and so on the frame's line. Its glyphs fit
            // the title's height, its line box does not: the text is not clipped to the title.
            int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip;
            if (!proxy()->styleHint(SH_UnderlineShortcut, box, widget)) {
                flags |= Qt::TextHideMnemonic;
            }
            proxy()->drawItemText(painter, label, flags, box->palette, box->state & State_Enabled,
                                  box->text, QPalette::WindowText);
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameGroupBox || !option || frame().isNull()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const int topMargin = box && !box->isCheckable() && box->title().isEmpty()
                                  ? kGroupBoxTopMargin
                                  : qMax(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight),
                                         option->fontMetrics.height()) +
                                        kGroupBoxTopMargin;
        qDrawBorderPixmap(painter, option->rect.adjusted(0, topMargin, 0, 0), kGroupBoxFrameBorder,
                          frame());
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton) {
            return QIcon(new DeferredIconEngine(baseStyle(), which));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }

private:
    const QPixmap& frame() const {
        if (!m_frame) m_frame = readPng(QLatin1String(kGroupBoxFrame));
        return *m_frame;
    }

    mutable std::optional<QPixmap> m_frame;
};

}  // namespace

QPixmap readPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QStyle* createProgramStyle() {
    return new ProgramStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

}  // namespace platform
