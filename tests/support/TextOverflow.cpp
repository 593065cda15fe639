#include "TextOverflow.h"

#include <QQuickItem>

namespace support {

namespace {

// Rounding and antialiasing put a glyph's edge up to a pixel past its box.
constexpr double Slack = 1.5;

bool isText(const QQuickItem& item) {
    return item.inherits("QQuickText") || item.inherits("QQuickTextEdit") || item.inherits("QQuickTextInput");
}

QString nameOf(const QQuickItem& text) {
    for (const QQuickItem* part = &text; part != nullptr; part = part->parentItem()) {
        if (!part->objectName().isEmpty()) {
            return part->objectName();
        }
    }
    return QStringLiteral("(unnamed)");
}

// The part of its item that the text paints, by its horizontal alignment.
QRectF paintedRect(const QQuickItem& text) {
    const double width = text.property("contentWidth").toDouble();
    const double height = text.property("contentHeight").toDouble();
    const int alignment = text.property("horizontalAlignment").toInt();
    double x = 0.0;
    if ((alignment & Qt::AlignHCenter) != 0) {
        x = (text.width() - width) / 2.0;
    } else if ((alignment & Qt::AlignRight) != 0) {
        x = text.width() - width;
    }
    const int vertical = text.property("verticalAlignment").toInt();
    double y = 0.0;
    if ((vertical & Qt::AlignVCenter) != 0) {
        y = (text.height() - height) / 2.0;
    } else if ((vertical & Qt::AlignBottom) != 0) {
        y = text.height() - height;
    }
    return {x, y, width, height};
}

bool overflows(const QQuickItem& text) {
    if (text.property("truncated").toBool()) {
        return true;
    }
    const QRectF painted = paintedRect(text);
    if (painted.width() > text.width() + Slack) {
        return true;
    }
    // Out of the item it sits in, where that item has a size of its own (not a bare positioning node).
    const QQuickItem* box = text.parentItem();
    if (box == nullptr || box->width() <= 0.0 || box->height() <= 0.0) {
        return false;
    }
    // A text placed beside its item (a value label next to its bar) is placed there, not overflowing.
    const QRectF placed = text.mapRectToItem(box, QRectF(0, 0, text.width(), text.height()));
    if (placed.left() >= box->width() - Slack || placed.right() <= Slack) {
        return false;
    }
    const QRectF inBox = text.mapRectToItem(box, painted);
    return inBox.left() < -Slack || inBox.right() > box->width() + Slack;
}

// Only what shows: a hidden or transparent item hides its subtree.
void collect(QQuickItem* item, QStringList& found) {
    if (!item->isVisible() || item->opacity() <= 0.0) {
        return;
    }
    if (isText(*item)) {
        const QString shown = item->property("text").toString();
        if (!shown.trimmed().isEmpty() && overflows(*item)) {
            found.append(nameOf(*item) + QStringLiteral(": ") + shown.simplified());
        }
    }
    for (QQuickItem* child : item->childItems()) {
        collect(child, found);
    }
}

} // namespace

QStringList overflowingTexts(QQuickItem* root) {
    QStringList found;
    if (root != nullptr) {
        collect(root, found);
    }
    found.removeDuplicates();
    return found;
}

} // namespace support
