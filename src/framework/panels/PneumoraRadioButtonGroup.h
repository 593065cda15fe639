#pragma once

#include "PneumoraButtonGroup.h"

#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A button group whose click selects: the tapped button becomes the group's value (with the change
// notification), as a radio-button group of the preferences behaves. Selecting the selected one changes
// nothing.
class PneumoraRadioButtonGroup : public PneumoraButtonGroup {
    Q_OBJECT
    QML_NAMED_ELEMENT(PneumoraRadioButtonGroupElement)

public:
    explicit PneumoraRadioButtonGroup(QQuickItem* parent = nullptr);

private:
    void OnClicked(platform::UIEvent* event);
};

} // namespace pneumora
