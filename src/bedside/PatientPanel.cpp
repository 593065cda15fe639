/*
 * Finds the named parts of the panel's element tree and keeps each under a string key, so that
 * later calls skip the search. The typed getters cast the kept item to their own type, and the
 * free functions at the end write text and visibility to whatever was found. Null passes through
 * the whole chain: a missing container gives a missing part, which the setters ignore.
 */
#include "PatientPanel.h"

#include "ElementQuery.h"
#include "PneumoraButton.h"
#include "PneumoraButtonGroup.h"
#include "PneumoraDropdownField.h"
#include "PneumoraSlider.h"
#include "PneumoraTextField.h"
#include "UIElement.h"
#include "UIEvent.h"

#include <QVariant>

namespace pneumora {

namespace {
const QString kBlocker = QStringLiteral("Blocker");

QQuickItem* namedIn(QQuickItem* root, const QString& name) {
    return root == nullptr ? nullptr : platform::findFirst<QQuickItem>(root, name);
}

template <typename T> T* firstIn(QQuickItem* root) {
    return root == nullptr ? nullptr : platform::findFirst<T>(root);
}
} // namespace

QQuickItem* PatientPanel::cached(const QString& key, const std::function<QQuickItem*()>& find) {
    QPointer<QQuickItem>& part = m_parts[key];
    // The pointers are weak, so a part that was destroyed, or not found last time, is searched for
    // again.
    if (part.isNull()) {
        part = find();
    }
    return part.data();
}

PneumoraButtonGroup* PatientPanel::ButtonGroup(const QString& item) {
    // The suffix keeps the parts of one item apart, as in "PatientItemActivity/group" beside
    // "PatientItemActivity/blocker".
    return qobject_cast<PneumoraButtonGroup*>(cached(item + QStringLiteral("/group"), [&]() -> QQuickItem* {
        return firstIn<PneumoraButtonGroup>(namedIn(this, item));
    }));
}

PneumoraSlider* PatientPanel::Slider(const QString& item) {
    return qobject_cast<PneumoraSlider*>(cached(item + QStringLiteral("/slider"), [&]() -> QQuickItem* {
        return firstIn<PneumoraSlider>(namedIn(this, item));
    }));
}

PneumoraDropdownField* PatientPanel::ConditionList() {
    return qobject_cast<PneumoraDropdownField*>(
        cached(QStringLiteral("condition/list"), [&]() -> QQuickItem* {
            return firstIn<PneumoraDropdownField>(namedIn(this, ConditionItem));
        }));
}

platform::UIElement* PatientPanel::Blocker(const QString& item) {
    return qobject_cast<platform::UIElement*>(cached(item + QStringLiteral("/blocker"), [&]() -> QQuickItem* {
        return namedIn(namedIn(this, item), kBlocker);
    }));
}

QQuickItem* PatientPanel::BlockerLabel(const QString& item) {
    return cached(item + QStringLiteral("/blocker-label"),
                  [&] { return namedIn(Blocker(item), QStringLiteral("LabelBlocker")); });
}

QQuickItem* PatientPanel::ActivityCounter() {
    return cached(QStringLiteral("activity/counter"),
                  [&] { return namedIn(Blocker(ActivityItem), QStringLiteral("LabelCounter")); });
}

QQuickItem* PatientPanel::LimitLabel(const QString& item, bool upper) {
    const QString name = upper ? QStringLiteral("LabelLimitMax") : QStringLiteral("LabelLimitMin");
    // Both label names recur from item to item, so the key holds the container too:
    // "PatientItemResistance/LabelLimitMax".
    return cached(item + QLatin1Char('/') + name, [&] { return namedIn(namedIn(this, item), name); });
}

QQuickItem* PatientPanel::Part(const QString& name) {
    return cached(name, [&] { return namedIn(this, name); });
}

PneumoraButton* PatientPanel::Button(const QString& name) {
    // An item of another type stays cached under its name but comes back null here.
    return qobject_cast<PneumoraButton*>(Part(name));
}

PneumoraTextField* PatientPanel::TextField(const QString& name) {
    return qobject_cast<PneumoraTextField*>(Part(name));
}

void SetLabelText(QQuickItem* label, const QString& text) {
    if (label != nullptr) {
        label->setProperty("text", text);
    }
}

void SetElementVisible(QQuickItem* element, bool visible) {
    if (element == nullptr) {
        return;
    }
    // ElementVisible has to read the same property that is written here, or the two would
    // disagree.
    if (auto* uiElement = qobject_cast<platform::UIElement*>(element)) {
        uiElement->setDisplay(visible ? platform::UIElement::Display::Flex
                                      : platform::UIElement::Display::None);
        return;
    }
    element->setVisible(visible);
}

bool ElementVisible(const QQuickItem* element) {
    if (const auto* uiElement = qobject_cast<const platform::UIElement*>(element)) {
        return uiElement->display() != platform::UIElement::Display::None;
    }
    // For a plain item isVisible is the effective state, so it is also false while a parent is
    // hidden.
    return element != nullptr && element->isVisible();
}

} // namespace pneumora
