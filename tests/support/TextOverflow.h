#pragma once

#include <QString>
#include <QStringList>

class QQuickItem;

namespace support {

// The texts shown under `root` that do not fit their box: a text cut short (elided or cut after its last
// line), one drawn wider than its own item, or one that sticks out of the item it sits in. Each is named
// "<nearest named item>: <text>", so that a list of known faults can name it in any language.
QStringList overflowingTexts(QQuickItem* root);

} // namespace support
