/*
 * Counts each click asked for and sounds it when there is a source and a sound server, creating
 * the effect at the first click that can be heard.
 */
#include "ClickPlayer.h"

#include "AlarmTonePlayer.h"
#include "SceneTree.h"

#include <QSoundEffect>

namespace pneumora {

ClickPlayer::ClickPlayer(QObject* parent)
    : platform::Component(parent) {}

ClickPlayer::~ClickPlayer() = default;

ClickPlayer* ClickPlayer::On(QObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    for (platform::Component* component : platform::SceneTree::componentsOf(object)) {
        if (auto* player = qobject_cast<ClickPlayer*>(component)) {
            return player;
        }
    }
    return nullptr;
}

void ClickPlayer::PlayOn(QPointer<ClickPlayer>& player, QObject* owner) {
    // The caller's pointer is a cache: the search is repeated while it is null, which includes the
    // time after its player was destroyed.
    if (player.isNull()) {
        player = On(owner);
    }
    if (!player.isNull()) {
        player->Play();
    }
}

void ClickPlayer::Play() {
    ++m_Clicks;
    Q_EMIT clicked();
    if (m_Effect == nullptr && !m_Source.isEmpty() && SoundServerRuns()) {
        m_Effect = std::make_unique<QSoundEffect>();
        m_Effect->setSource(m_Source);
    }
    if (m_Effect != nullptr) {
        // Set before each play, so a changed volume holds from the next click.
        m_Effect->setVolume(static_cast<float>(m_Volume));
        m_Effect->play();
    }
}

} // namespace pneumora
