#pragma once

#include <QColor>
#include <QString>

class QQuickItem;

namespace pneumora {

// A development utility, called by nothing in the application: it turns every plain text below an item
// into a rich text with the same look. RichTextSettings carries one text's properties across the swap.
struct RichTextSettings {
    bool Enabled = true;
    int FontStyle = 0; // flags: bold 1, italic 2
    double FontSize = 0.0;
    double FontSizeMin = 0.0;
    double FontSizeMax = 0.0;
    double LineSpacing = 1.0;
    bool EnableRichText = false;
    bool EnableAutoSizing = false;
    int Alignment = 257; // vertical flag (256 top, 512 middle, 1024 bottom) plus horizontal (1, 2, 4)
    bool WrappingEnabled = false;
    int OverflowMode = 0; // 0 overflow, 3 truncate
    QString Text;
    QColor Color;
    bool RayCastTarget = true;
};

struct mdlRichTextUtility {
    // The plain text styles Normal 0, Bold 1, Italic 2, BoldAndItalic 3 keep their number; anything else
    // is logged and gives Normal.
    static int FontStyleToFontStyles(int style);
    // The nine anchors, upper left 0 to lower right 8, as alignment codes; anything else is logged and
    // gives the upper left code 257.
    static int TextAnchorToAlignment(int anchor);
    // Wrap (0) is wrapping.
    static bool HorizontalWrapModeToBool(int overflow) { return overflow == 0; }
    // Truncate (0) truncates (3); anything else overflows (0).
    static int VerticalWrapModeToOverflowMode(int overflow) { return overflow == 0 ? 3 : 0; }

    static RichTextSettings GetRichTextSettings(const QQuickItem& text);
    // Every plain Text at and below root takes rich text, with its settings applied again.
    static void TextToRichText(QQuickItem* root);
};

} // namespace pneumora
