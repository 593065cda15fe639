#include "mdlVentilatorInfoPanel.h"

namespace pneumora {

namespace {

void setText(QQuickItem* item, const QString& text) {
    if (item != nullptr) {
        item->setProperty("text", text);
    }
}

} // namespace

void mdlVentilatorInfoPanel::onCreated() {
    if (!Model.isEmpty()) {
        setText(ModelText, Model);
        setText(ModelRichText, Model);
    }
}

} // namespace pneumora
