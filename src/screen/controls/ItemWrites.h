#pragma once

#include "ButtonWidget.h"

#include <QColor>
#include <QObject>
#include <QQuickItem>
#include <QString>

// The small writes the controls make to the scene items they draw through. Every item is optional in the
// scene, so each write skips an absent one.
namespace pneumora::controls {

inline platform::ButtonWidget* buttonOf(QObject* object) {
    return qobject_cast<platform::ButtonWidget*>(object);
}

inline void setColor(QObject* item, const QColor& color) {
    if (item != nullptr) {
        item->setProperty("color", color);
    }
}

inline void setText(QQuickItem* item, const QString& text) {
    if (item != nullptr) {
        item->setProperty("text", text);
    }
}

} // namespace pneumora::controls
