#pragma once

#include "UIElement.h"

#include <QMetaObject>

namespace pneumora {

// A panel of a UI document: it shows and hides itself by style classes, so that its look animates the
// change while "pneumora-panel-transition" is on, and is taken out of the layout when a hide has ended.
// Shown: no "pneumora-panel-hidden", display flex. Hidden: "pneumora-panel-hidden", display none.
//
// A show cancels a hide that is still playing and a hide cancels a show, so the last call decides;
// when nothing animates (the look was already there, or has no transition), the step ends at once.
class PanelBase : public platform::UIElement {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString ussClassName = QStringLiteral("pneumora-panel");
    static inline const QString transitionUssClassName = QStringLiteral("pneumora-panel-transition");
    static inline const QString hiddenUssClassName = QStringLiteral("pneumora-panel-hidden");

    explicit PanelBase(QQuickItem* parent = nullptr);

    Q_INVOKABLE virtual void Show(bool instantAnimation);
    Q_INVOKABLE virtual void Hide(bool instantAnimation);
    // The inline display is flex; a display never set counts as not displayed.
    bool IsDisplayed() const { return isDisplayed(); }
    // An animated show or hide is still playing.
    bool IsTransitioning() const { return m_pending != Pending::Nothing; }

private:
    enum class Pending { Nothing, ShowEnd, HideEnd };

    void await(Pending step);
    void cancelPending();
    void onTransitionEnded(platform::UIEvent* event);
    void finishIfNothingMoves();
    void finish();
    bool anyTransitionRunning() const;

    Pending m_pending = Pending::Nothing;
    QMetaObject::Connection m_transitionEnd;
    int m_generation = 0;
};

} // namespace pneumora
