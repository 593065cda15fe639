/*
 * Finds button texts that are hard to read by comparing pixels of a rendered screenshot. The item
 * tree supplies the shown buttons and the texts inside them, and their scene rectangles say which
 * pixels to sample. Scene coordinates index the image directly, so the screenshot must have one
 * pixel per scene unit. One pixel near a button's left edge stands for its face, and each text is
 * judged by its best pixel against that.
 */
#include "ButtonContrast.h"

#include <QColor>
#include <QMetaObject>
#include <QQuickItem>
#include <algorithm>
#include <cmath>

namespace support {

namespace {

// The button types of the application's screens, matched against every class a QML type derives from.
const QStringList buttonTypes = {QStringLiteral("ScreenButton"), QStringLiteral("UIButton"),
                                 QStringLiteral("PneumoraButton"), QStringLiteral("PneumoraMenuButton")};

// A QML type's class name carries a generated suffix, as in ScreenButton_QMLTYPE_12, while a C++
// class may carry its namespace, as in pneumora::UIButton. Walking up the superclasses also
// catches types derived from a button.
bool isButton(const QQuickItem* item) {
    for (const QMetaObject* meta = item->metaObject(); meta != nullptr; meta = meta->superClass()) {
        const QString name = QString::fromLatin1(meta->className());
        if (std::any_of(buttonTypes.begin(), buttonTypes.end(), [&name](const QString& type) {
                return name.startsWith(type + QStringLiteral("_QMLTYPE")) ||
                       name.endsWith(QStringLiteral("::") + type);
            })) {
            return true;
        }
    }
    return false;
}

// Opacity is not inherited as a value in Qt Quick, so every ancestor up to `root` has to be
// checked for zero.
bool shownUnder(const QQuickItem* item, const QQuickItem* root) {
    for (const QQuickItem* up = item; up != nullptr; up = up->parentItem()) {
        if (!up->isVisible() || up->opacity() <= 0.0) {
            return false;
        }
        if (up == root) {
            return true;
        }
    }
    return true;
}

// Undoes the sRGB curve for each channel before weighting, giving 0 for black and 1 for white.
double luminance(const QColor& colour) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The order of the colours does not matter: black and white give 1.05 / 0.05 = 21, equal colours
// give 1.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRect pixelRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
}

void collectTexts(QQuickItem* item, QList<QQuickItem*>& texts) {
    for (QQuickItem* child : item->childItems()) {
        if (child->inherits("QQuickText") && !child->property("text").toString().trimmed().isEmpty()) {
            texts.append(child);
        }
        collectTexts(child, texts);
    }
}

void collectButtons(QQuickItem* item, QList<QQuickItem*>& buttons) {
    if (isButton(item)) {
        buttons.append(item);
    }
    for (QQuickItem* child : item->childItems()) {
        collectButtons(child, buttons);
    }
}

} // namespace

QStringList lowContrastButtonTexts(QQuickItem* root, const QImage& screenshot, double minimum) {
    QStringList low;
    QList<QQuickItem*> buttons;
    collectButtons(root, buttons);
    const QRect image = screenshot.rect();
    for (QQuickItem* button : buttons) {
        if (!shownUnder(button, root)) {
            continue;
        }
        const QRect face = pixelRect(button) & image;
        if (face.width() < 8 || face.height() < 8) {
            continue;
        }
        // The sample lies three pixels in, and the text area below starts at five, so the two
        // never share a column.
        const QColor background = screenshot.pixelColor(face.left() + 3, face.center().y());
        QList<QQuickItem*> texts;
        collectTexts(button, texts);
        for (QQuickItem* text : texts) {
            if (!shownUnder(text, button)) {
                continue;
            }
            const QRect area = pixelRect(text) & face.adjusted(5, 1, -1, -1);
            // 1 is the lowest possible ratio, so a text that blends fully into the face reports
            // 1.00.
            double best = 1.0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    best = std::max(best, contrast(screenshot.pixelColor(x, y), background));
                }
            }
            // An empty area had no pixels to measure and would otherwise count as a ratio of 1.
            if (!area.isEmpty() && best < minimum) {
                low.append(QStringLiteral("%1 '%2' %3")
                               .arg(button->objectName(), text->property("text").toString())
                               .arg(best, 0, 'f', 2));
            }
        }
    }
    return low;
}

} // namespace support
