#pragma once

#include <QString>
#include <QVariantMap>
#include <memory>

namespace pneumora {

// The theme of the UI documents for one language: a name and the values that a document's look reads
// (a text scale for languages whose words run long, say). Applying it writes each value into the
// document property of the same name, where the document declares one.
struct ThemeStyleSheet {
    QString Name;
    QVariantMap Values;
};

struct ThemeStyleSheetWrapper {
    std::shared_ptr<const ThemeStyleSheet> Sheet;
};

using ThemeStyleSheetWrapperPointer = std::shared_ptr<const ThemeStyleSheetWrapper>;

} // namespace pneumora
