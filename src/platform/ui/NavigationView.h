#pragma once

#include "Component.h"
#include "Event.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace platform {

class VisibilityTween;

// A named view: the scene object it sits on, shown and hidden at once or animated. Hidden means the
// object is inactive; showing activates it first (its components are enabled), then announces it.
// `visibility` runs from 0 (hidden) to 1 (shown) on the animation clock and ends exactly on 0 or 1.
// Showing a shown view or hiding a hidden one changes nothing and announces nothing, so a caller that
// shows its view every frame does not disturb those listening for shown views; an instant call still
// finishes a running animation.
//
//     Item { NavigationView { id: view; name: "HotButtonView" } }
class NavigationView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)
    Q_PROPERTY(double visibility READ visibility NOTIFY visibilityChanged)
    Q_PROPERTY(int durationMilliseconds READ durationMilliseconds WRITE setDurationMilliseconds NOTIFY
                   durationMillisecondsChanged)
    Q_PROPERTY(bool fades READ fades WRITE setFades NOTIFY fadesChanged)

public:
    explicit NavigationView(QObject* parent = nullptr);
    ~NavigationView() override;

    QString name() const { return m_name; }
    void setName(const QString& name);
    bool isShown() const { return m_shown; }
    double visibility() const { return m_visibility; }
    int durationMilliseconds() const { return m_durationMilliseconds; }
    void setDurationMilliseconds(int milliseconds);
    // When on (the default) the object's opacity follows the visibility.
    bool fades() const { return m_fades; }
    void setFades(bool fades);

    Q_INVOKABLE void show(bool instant = false);
    Q_INVOKABLE void hide(bool instant = false);
    Q_INVOKABLE void toggle(bool instant = false);

    // The view on a scene object (its first NavigationView component), or the object itself.
    static NavigationView* of(QObject* object);

    // The visibility after every change, for run-time listeners.
    Event<double> onVisibility;

    // Called by the tween.
    void setVisibility(double visibility);
    void tweenFinished();

Q_SIGNALS:
    void nameChanged();
    void shownChanged();
    void visibilityChanged(double visibility);
    void durationMillisecondsChanged();
    void fadesChanged();

protected:
    void componentComplete() override;
    void onCreated() override;
    // Derived views (the drawer) place the object from the visibility.
    virtual void applyVisibility();

private:
    void moveTo(double target, bool instant);
    void announce();
    void setObjectActive(bool active);

    QString m_name;
    bool m_shown = true;
    double m_visibility = 1.0;
    int m_durationMilliseconds = 250;
    bool m_fades = true;
    // Set by the first show or hide; until then the object's own activity says whether it is shown.
    bool m_commanded = false;
    std::unique_ptr<VisibilityTween> m_tween;
};

} // namespace platform
