#pragma once

#include <QImage>
#include <QStringList>

class QQuickItem;

namespace support {

// The texts of the shown buttons under `root` whose rendered contrast against their button's face is
// below `minimum` (WCAG AA asks 4.5:1 for normal text), each as "name 'text' ratio". The contrast is
// measured on `screenshot` (a grab of the window that holds `root`): the face's colour at the inner left
// edge of the button against the text's pixel that stands out most from it.
QStringList lowContrastButtonTexts(QQuickItem* root, const QImage& screenshot, double minimum = 4.5);

} // namespace support
