#pragma once

#include "SafeAreaPanel.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>

namespace platform {
class UIElement;
}

namespace pneumora {

class PneumoraButton;
class PneumoraButtonGroup;
class PneumoraDropdownField;
class PneumoraSlider;
class PneumoraTextField;

// The patient panel of the UI documents. Its parts are found by element name the first time they are
// asked for and kept: the groups, sliders, condition list and blockers inside their "PatientItem..."
// containers, the labels, buttons and areas by their own names. A part the document lacks is null.
class PatientPanel : public SafeAreaPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    using SafeAreaPanel::SafeAreaPanel;

    static inline const QString TypeItem = QStringLiteral("PatientItemType");
    static inline const QString GenderItem = QStringLiteral("PatientItemGender");
    static inline const QString ActivityItem = QStringLiteral("PatientItemActivity");
    static inline const QString ConditionItem = QStringLiteral("PatientItemCondition");
    static inline const QString ResistanceItem = QStringLiteral("PatientItemResistance");
    static inline const QString ComplianceItem = QStringLiteral("PatientItemCompliance");
    static inline const QString MetabolismItem = QStringLiteral("PatientItemMetabolism");

    PneumoraButtonGroup* ButtonGroup(const QString& item);
    PneumoraSlider* Slider(const QString& item);
    PneumoraDropdownField* ConditionList();
    platform::UIElement* Blocker(const QString& item);
    QQuickItem* BlockerLabel(const QString& item);
    QQuickItem* ActivityCounter();
    QQuickItem* LimitLabel(const QString& item, bool upper);
    // A label, area, button, text field or scroll view by its own name.
    QQuickItem* Part(const QString& name);
    PneumoraButton* Button(const QString& name);
    PneumoraTextField* TextField(const QString& name);

private:
    QQuickItem* cached(const QString& key, const std::function<QQuickItem*()>& find);

    QHash<QString, QPointer<QQuickItem>> m_parts;
};

// Sets a label's text (any item with a "text" property); nothing for a missing label.
void SetLabelText(QQuickItem* label, const QString& text);
// Shows or hides an element of the document: a UI element by its display, any other item by visibility.
void SetElementVisible(QQuickItem* element, bool visible);
bool ElementVisible(const QQuickItem* element);

} // namespace pneumora
