/*
 * Adds selection by click to the button group: a click anywhere inside a button sets that button's
 * index as the value.
 */
#include "PneumoraRadioButtonGroup.h"

#include "PneumoraButton.h"
#include "UIEvent.h"

namespace pneumora {

PneumoraRadioButtonGroup::PneumoraRadioButtonGroup(QQuickItem* parent)
    : PneumoraButtonGroup(parent) {
    connect(this, &platform::UIElement::clicked, this, &PneumoraRadioButtonGroup::OnClicked);
}

void PneumoraRadioButtonGroup::OnClicked(platform::UIEvent* event) {
    const QList<PneumoraButton*> buttons = Buttons();
    for (qsizetype index = 0; index < buttons.size(); ++index) {
        const QQuickItem* button = buttons.at(index);
        // The click may land on an item nested in a button, so its ancestors are searched too; a
        // click in a gap matches none and keeps the value.
        for (const QQuickItem* item = event->target(); item != nullptr; item = item->parentItem()) {
            if (item == button) {
                setValue(static_cast<int>(index));
                return;
            }
        }
    }
}

} // namespace pneumora
