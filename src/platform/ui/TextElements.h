#pragma once

#include <QList>
#include <QQuickItem>

namespace platform {

// The items under root that show a text of their own, in tree order, for a localizer to translate:
// every item with a writable text (labels, buttons, text widgets), but not what the user types (text
// fields and areas). The inside of a text element (a button's own label) is not listed again.
QList<QQuickItem*> textElements(QQuickItem* root);

bool isTypedInput(const QQuickItem& item);

} // namespace platform
