/*
 * Copies a non-empty model name into the plain and rich text items on creation.
 */
#include "mdlVentilatorInfoPanel.h"

#include "ItemWrites.h"
namespace pneumora {

using controls::setText;

void mdlVentilatorInfoPanel::onCreated() {
    if (!Model.isEmpty()) {
        setText(ModelText, Model);
        setText(ModelRichText, Model);
    }
}

} // namespace pneumora
