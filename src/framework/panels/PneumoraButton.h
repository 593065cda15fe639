#pragma once

#include "DoubleClickable.h"
#include "UIElement.h"

#include <QPointer>
#include <QQmlComponent>
#include <QUrl>
#include <memory>

namespace pneumora {

class ButtonPart;

// A focusable button of the panels whose parts (icon, spacer, label, extra spacer, extra icon) exist
// only while they are needed, in that order, and whose visual state is a style class and a change
// notification ("visualStateChanged", payload [previous, new]). The state is presentation only: a
// Disabled button still reports clicks, and its owner decides what they mean.
//
// The look (PneumoraButton.qml) gives the parts their drawing through partComponent; the button lays
// them out in a row, centred.
class PneumoraButton : public platform::UIElement {
    Q_OBJECT
    QML_NAMED_ELEMENT(PneumoraButtonElement)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool showIcon READ showIcon WRITE setShowIcon NOTIFY partsChanged)
    Q_PROPERTY(bool showExtraIcon READ showExtraIcon WRITE setShowExtraIcon NOTIFY partsChanged)
    Q_PROPERTY(VisualState visualState READ value WRITE setValue NOTIFY visualStateChanged)
    Q_PROPERTY(bool focusable READ activeFocusOnTab WRITE setActiveFocusOnTab NOTIFY focusableChanged)
    Q_PROPERTY(QUrl icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(QUrl extraIcon READ extraIcon WRITE setExtraIcon NOTIFY iconChanged)
    Q_PROPERTY(QQmlComponent* partComponent READ partComponent WRITE setPartComponent NOTIFY partsChanged)
    Q_PROPERTY(double partSpacing READ partSpacing WRITE setPartSpacing NOTIFY partsChanged)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)

public:
    enum class VisualState { Enabled = 0, Selected = 1, Disabled = 2 };
    Q_ENUM(VisualState)

    static inline const QString buttonUssClassName = QStringLiteral("pneumora-button");
    static inline const QString buttonSelectedUssClassName = QStringLiteral("pneumora-button-selected");
    static inline const QString buttonDisabledUssClassName = QStringLiteral("pneumora-button-disabled");
    static inline const QString standardButtonUssClassName = QStringLiteral("button");
    static inline const QString iconUssClassName = QStringLiteral("icon");
    static inline const QString spacerUssClassName = QStringLiteral("spacer");
    static inline const QString labelUssClassName = QStringLiteral("label");
    static inline const QString extraSpacerUssClassName = QStringLiteral("extra-spacer");
    static inline const QString extraIconUssClassName = QStringLiteral("extra-icon");

    explicit PneumoraButton(QQuickItem* parent = nullptr);
    ~PneumoraButton() override;

    QString text() const { return m_Text; }
    void setText(const QString& text);
    bool showIcon() const { return m_ShowIcon; }
    void setShowIcon(bool show);
    bool showExtraIcon() const { return m_ShowExtraIcon; }
    void setShowExtraIcon(bool show);

    virtual VisualState value() const { return m_VisualState; }
    // Notifies (when attached to a window) on a real change.
    void setValue(VisualState state);
    virtual void SetValueWithoutNotify(VisualState state);

    DoubleClickable* clickable() const { return m_Clickable.get(); }
    void setClickable(std::unique_ptr<DoubleClickable> clickable);
    // The click event of the current handler; adding to it installs a handler when there is none.
    platform::Event<>& clicked();

    QUrl icon() const { return m_iconSource; }
    void setIcon(const QUrl& icon);
    QUrl extraIcon() const { return m_extraIconSource; }
    void setExtraIcon(const QUrl& icon);
    QQmlComponent* partComponent() const { return m_partComponent; }
    void setPartComponent(QQmlComponent* component);
    double partSpacing() const { return m_partSpacing; }
    void setPartSpacing(double spacing);

    // Held down by the pointer, for the look.
    bool isPressed() const { return m_pressed; }

    // The parts present, in their order.
    QList<ButtonPart*> Parts() const;

Q_SIGNALS:
    void textChanged();
    void partsChanged();
    void visualStateChanged();
    void focusableChanged();
    void iconChanged();
    void pressedChanged();

protected:
    QStringList attributeOrder() const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    virtual QString selectedClass() const { return buttonSelectedUssClassName; }
    virtual QString disabledClass() const { return buttonDisabledUssClassName; }
    void applyStateClasses(VisualState state);

    VisualState m_VisualState = VisualState::Enabled;

private:
    void LazyAlloc();
    ButtonPart* createPart(const QString& kind, int index);
    void removePart(QPointer<ButtonPart>& part);
    void layoutParts();

    QPointer<ButtonPart> m_Icon;
    QPointer<ButtonPart> m_Spacer;
    QPointer<ButtonPart> m_Label;
    QPointer<ButtonPart> m_ExtraSpacer;
    QPointer<ButtonPart> m_ExtraIcon;
    std::unique_ptr<DoubleClickable> m_Clickable;
    QString m_Text;
    bool m_ShowIcon = true;
    bool m_ShowExtraIcon = false;
    QUrl m_iconSource;
    QUrl m_extraIconSource;
    QPointer<QQmlComponent> m_partComponent;
    double m_partSpacing = 0;
    bool m_pressed = false;
};

// The side menu's button: the same button with its own classes ("pneumora-menu-button", "-selected",
// "-disabled"); the plain button's state classes are never set on it.
class PneumoraMenuButton : public PneumoraButton {
    Q_OBJECT
    QML_NAMED_ELEMENT(PneumoraMenuButtonElement)

public:
    static inline const QString menuButtonUssClassName = QStringLiteral("pneumora-menu-button");
    static inline const QString menuButtonSelectedUssClassName =
        QStringLiteral("pneumora-menu-button-selected");
    static inline const QString menuButtonDisabledUssClassName =
        QStringLiteral("pneumora-menu-button-disabled");

    explicit PneumoraMenuButton(QQuickItem* parent = nullptr);

protected:
    QString selectedClass() const override { return menuButtonSelectedUssClassName; }
    QString disabledClass() const override { return menuButtonDisabledUssClassName; }
};

} // namespace pneumora
