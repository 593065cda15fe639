#include "mdlHeightTranslationLabelUpdater.h"

namespace pneumora {

namespace {

constexpr int heightInInchText = 489;

constexpr int heightInCmText = 507;

void setText(QQuickItem* item, const QString& text) {
    if (item != nullptr) {
        item->setProperty("text", text);
    }
}

} // namespace

void mdlHeightTranslationLabelUpdater::Refresh() {
    if (Connector() != nullptr) {
        setText(TargetText,
                Connector()->GetTranslatedText(LengthInInch() ? heightInInchText : heightInCmText));
    }
}

} // namespace pneumora
