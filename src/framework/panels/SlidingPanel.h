#pragma once

#include "UIElement.h"

#include <QMetaObject>

namespace pneumora {

// A slide of a sequence that slides in and out by style classes: "pneumora-sliding-panel-next" or
// "-prev" place it off to one side, neither shows it; "pneumora-sliding-panel-transition" is on while
// an animated show or hide plays. Owners set transitionType on every slide before changing slides.
class SlidingPanel : public platform::UIElement {
    Q_OBJECT
    QML_NAMED_ELEMENT(SlidingPanelElement)
    Q_PROPERTY(TransitionType transitionType READ transitionType WRITE setTransitionType NOTIFY
                   transitionTypeChanged)

public:
    enum class TransitionType { Forward = 0, Backward = 1 };
    Q_ENUM(TransitionType)

    static inline const QString ussClassName = QStringLiteral("pneumora-sliding-panel");
    static inline const QString transitionUssClassName = QStringLiteral("pneumora-sliding-panel-transition");
    static inline const QString nextSlideUssClassName = QStringLiteral("pneumora-sliding-panel-next");
    static inline const QString prevSlideUssClassName = QStringLiteral("pneumora-sliding-panel-prev");

    explicit SlidingPanel(QQuickItem* parent = nullptr);

    TransitionType transitionType() const { return m_TransitionType; }
    void setTransitionType(TransitionType type);

    Q_INVOKABLE void Show(bool instantAnimation);
    Q_INVOKABLE void Hide(bool instantAnimation);

Q_SIGNALS:
    void transitionTypeChanged();

protected:
    QStringList attributeOrder() const override { return {QStringLiteral("transition-type")}; }

private:
    void prepare(bool instantAnimation);

    TransitionType m_TransitionType = TransitionType::Forward;
    QMetaObject::Connection m_transitionEnd;
};

} // namespace pneumora
