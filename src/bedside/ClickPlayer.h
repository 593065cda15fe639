#pragma once

#include "Component.h"

#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QSoundEffect;

namespace pneumora {

// The short click of the patient's keyboard shortcuts, a component of the object whose shortcuts use it.
// Without a sound server it stays silent; either way it counts the clicks asked for.
class ClickPlayer : public platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source MEMBER m_Source NOTIFY sourceChanged)
    Q_PROPERTY(double volume MEMBER m_Volume NOTIFY sourceChanged)
    Q_PROPERTY(int clicks READ clicks NOTIFY clicked)

public:
    explicit ClickPlayer(QObject* parent = nullptr);
    ~ClickPlayer() override;

    // The first click player among the components of `object`, or null.
    static ClickPlayer* On(QObject* object);
    // Plays `player`, taking the first click player of `owner` when it is not set yet.
    static void PlayOn(QPointer<ClickPlayer>& player, QObject* owner);

    Q_INVOKABLE void Play();
    int clicks() const { return m_Clicks; }

Q_SIGNALS:
    void sourceChanged();
    void clicked();

private:
    QUrl m_Source;
    double m_Volume = 0.5;
    int m_Clicks = 0;
    std::unique_ptr<QSoundEffect> m_Effect;
};

} // namespace pneumora
