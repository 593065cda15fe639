/*
 * Pairs four buttons with four labels by array position, so one index addresses both halves of a
 * choice. QML fills the slots and the two colours through properties, and Selected updates the
 * widgets from them.
 */
#pragma once

#include "ButtonWidget.h"
#include "Component.h"
#include "TextWidget.h"

#include <QColor>
#include <QPointer>
#include <array>

namespace pneumora {

// A chooser of the four built-in scenarios (normal, ARDS, severe ARDS, COPD): the chosen one's button is
// not interactable and its label takes the selected colour. No scene uses it.
class mdlScenarioUI : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScenarioUI)
    Q_PROPERTY(platform::ButtonWidget* normal READ button0 WRITE setButton0)
    Q_PROPERTY(platform::ButtonWidget* ards1 READ button1 WRITE setButton1)
    Q_PROPERTY(platform::ButtonWidget* ards2 READ button2 WRITE setButton2)
    Q_PROPERTY(platform::ButtonWidget* copd READ button3 WRITE setButton3)
    Q_PROPERTY(platform::TextWidget* normalLabel READ label0 WRITE setLabel0)
    Q_PROPERTY(platform::TextWidget* ards1Label READ label1 WRITE setLabel1)
    Q_PROPERTY(platform::TextWidget* ards2Label READ label2 WRITE setLabel2)
    Q_PROPERTY(platform::TextWidget* copdLabel READ label3 WRITE setLabel3)
    Q_PROPERTY(QColor normalColor MEMBER Normal)
    Q_PROPERTY(QColor selectedColor MEMBER selected)

public:
    using platform::Component::Component;

    // Changing either colour repaints nothing by itself; labels take it at the next call of
    // Selected.
    QColor Normal;
    QColor selected;

    // Takes an index from 0 to 3 in the order of the button properties. It changes only the look
    // of the widgets: no scenario is applied and no signal is emitted from here.
    Q_INVOKABLE void Selected(int num);

    platform::ButtonWidget* button0() const { return buttons_[0]; }
    platform::ButtonWidget* button1() const { return buttons_[1]; }
    platform::ButtonWidget* button2() const { return buttons_[2]; }
    platform::ButtonWidget* button3() const { return buttons_[3]; }
    void setButton0(platform::ButtonWidget* button) { buttons_[0] = button; }
    void setButton1(platform::ButtonWidget* button) { buttons_[1] = button; }
    void setButton2(platform::ButtonWidget* button) { buttons_[2] = button; }
    void setButton3(platform::ButtonWidget* button) { buttons_[3] = button; }
    platform::TextWidget* label0() const { return labels_[0]; }
    platform::TextWidget* label1() const { return labels_[1]; }
    platform::TextWidget* label2() const { return labels_[2]; }
    platform::TextWidget* label3() const { return labels_[3]; }
    // Setting a label only stores it. One that is set after onCreated keeps its own colour until
    // Selected runs.
    void setLabel0(platform::TextWidget* label) { labels_[0] = label; }
    void setLabel1(platform::TextWidget* label) { labels_[1] = label; }
    void setLabel2(platform::TextWidget* label) { labels_[2] = label; }
    void setLabel3(platform::TextWidget* label) { labels_[3] = label; }

protected:
    void onCreated() override;

private:
    // Does nothing for an empty label slot; the index must be below 4, as the array access is
    // unchecked.
    void Colour(std::size_t index, const QColor& color);

    // QPointer does not own the widgets and turns null when one is destroyed, so each use tests
    // the slot first.
    std::array<QPointer<platform::ButtonWidget>, 4> buttons_;
    std::array<QPointer<platform::TextWidget>, 4> labels_;
};

} // namespace pneumora
