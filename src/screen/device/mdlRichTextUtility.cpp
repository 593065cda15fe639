/*
 * Walks a tree of Qt Quick items and switches its plain texts to rich text, reaching their
 * settings by property name. GetRichTextSettings reads a text before its format changes, and
 * TextToRichText then writes part of those settings back. Alignment crosses as one number:
 * alignmentOf packs the two Qt alignments through TextAnchorToAlignment, and applyAlignment
 * unpacks them.
 */
#include "mdlRichTextUtility.h"

#include "PlatformLog.h"

#include <QFont>
#include <QQuickItem>
#include <array>
#include <vector>

namespace pneumora {

namespace {

// Indexed by row * 3 + column; each entry is a row flag plus a column flag, so entry 5 (middle
// right) is 512 + 4 = 516.
constexpr std::array<int, 9> AlignmentCodes = {257, 258, 260, 513, 514, 516, 1025, 1026, 1028};

// Qt Quick's Text alignments and formats, as the property values read them.
constexpr int PlainTextFormat = 0;
constexpr int RichTextFormat = 1;
constexpr int AlignLeft = 0x1;
constexpr int AlignRight = 0x2;
constexpr int AlignHCenter = 0x4;
constexpr int AlignTop = 0x20;
constexpr int AlignBottom = 0x40;
constexpr int AlignVCenter = 0x80;

int alignmentOf(const QQuickItem& text) {
    const int horizontal = text.property("horizontalAlignment").toInt();
    const int vertical = text.property("verticalAlignment").toInt();
    // Values that match neither test, such as justified text, count as left; the row treats top
    // the same way. Bottom centre gives 2 * 3 + 1 = 7, code 1026.
    const int column = horizontal == AlignHCenter ? 1 : (horizontal == AlignRight ? 2 : 0);
    const int row = vertical == AlignVCenter ? 1 : (vertical == AlignBottom ? 2 : 0);
    return mdlRichTextUtility::TextAnchorToAlignment(row * 3 + column);
}

void applyAlignment(QQuickItem& text, int code) {
    // Reverse of alignmentOf: 1026 holds the bits 1024 and 2, so it gives bottom and centred.
    const int horizontal = (code & 2) != 0 ? AlignHCenter : ((code & 4) != 0 ? AlignRight : AlignLeft);
    const int vertical = (code & 512) != 0 ? AlignVCenter : ((code & 1024) != 0 ? AlignBottom : AlignTop);
    text.setProperty("horizontalAlignment", horizontal);
    text.setProperty("verticalAlignment", vertical);
}

// Matches by class name, which also takes types derived from Text. A text left at Qt's default
// AutoText format does not count as plain.
bool isPlainText(const QQuickItem& item) {
    return item.inherits("QQuickText") && item.property("textFormat").toInt() == PlainTextFormat;
}

} // namespace

int mdlRichTextUtility::FontStyleToFontStyles(int style) {
    if (style >= 0 && style <= 3) {
        return style;
    }
    qCWarning(platform::platformLog).noquote() << "Unhandled font style " + QString::number(style);
    return 0;
}

int mdlRichTextUtility::TextAnchorToAlignment(int anchor) {
    if (anchor >= 0 && anchor < static_cast<int>(AlignmentCodes.size())) {
        return AlignmentCodes.at(static_cast<std::size_t>(anchor));
    }
    qCWarning(platform::platformLog).noquote() << "Unhandled text anchor " + QString::number(anchor);
    return 257;
}

RichTextSettings mdlRichTextUtility::GetRichTextSettings(const QQuickItem& text) {
    const auto font = text.property("font").value<QFont>();
    RichTextSettings settings;
    settings.Enabled = text.isEnabled();
    settings.FontStyle = FontStyleToFontStyles((font.bold() ? 1 : 0) + (font.italic() ? 2 : 0));
    settings.FontSize = font.pixelSize();
    settings.FontSizeMin = text.property("minimumPixelSize").toDouble();
    // Qt Quick's fitting only shrinks a text from its font size, so that size is also the maximum.
    settings.FontSizeMax = font.pixelSize();
    settings.LineSpacing = text.property("lineHeight").toDouble();
    settings.EnableRichText = text.property("textFormat").toInt() != PlainTextFormat;
    settings.EnableAutoSizing = text.property("fontSizeMode").toInt() != 0;
    settings.Alignment = alignmentOf(text);
    settings.WrappingEnabled = text.property("wrapMode").toInt() != 0;
    settings.OverflowMode = text.property("elide").toInt() != 0 ? 3 : 0;
    settings.Text = text.property("text").toString();
    settings.Color = text.property("color").value<QColor>();
    settings.RayCastTarget = text.acceptedMouseButtons() != Qt::NoButton || text.isEnabled();
    return settings;
}

void mdlRichTextUtility::TextToRichText(QQuickItem* root) {
    if (root == nullptr) {
        return;
    }
    std::vector<QQuickItem*> pending{root};
    while (!pending.empty()) {
        QQuickItem* item = pending.back();
        pending.pop_back();
        // Children are queued before the format check, so texts inside items that are no text
        // themselves are reached too.
        for (QQuickItem* child : item->childItems()) {
            pending.push_back(child);
        }
        if (!isPlainText(*item)) {
            continue;
        }
        const RichTextSettings settings = GetRichTextSettings(*item);
        item->setProperty("textFormat", RichTextFormat);
        item->setEnabled(settings.Enabled);
        // The font is read afresh and only bold and italic are set, so family and size stay.
        auto font = item->property("font").value<QFont>();
        font.setBold((settings.FontStyle & 1) != 0);
        font.setItalic((settings.FontStyle & 2) != 0);
        item->setProperty("font", font);
        item->setProperty("lineHeight", settings.LineSpacing);
        applyAlignment(*item, settings.Alignment);
        item->setProperty("text", settings.Text);
        item->setProperty("color", settings.Color);
        item->update();
    }
}

} // namespace pneumora
