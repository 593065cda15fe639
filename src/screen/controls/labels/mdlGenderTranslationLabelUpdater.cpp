#include "mdlGenderTranslationLabelUpdater.h"

namespace pneumora {

namespace {

constexpr int maleText = 66;

constexpr int femaleText = 67;

void setText(QQuickItem* item, const QString& text) {
    if (item != nullptr) {
        item->setProperty("text", text);
    }
}

} // namespace

void mdlGenderTranslationLabelUpdater::Refresh() {
    if (Connector() == nullptr) {
        return;
    }
    const bool male = Connector()->GetVentilatorParameterValue(mdlVentilatorParameterType::Gender) > 0.0F;
    setText(TargetText, Connector()->GetTranslatedText(male ? maleText : femaleText));
}

} // namespace pneumora
