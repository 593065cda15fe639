#pragma once

#include "RunScenes.h"
#include "Scene.h" // SceneManager.h needs Scene complete
#include "SceneManager.h"
#include "TypeName.h"
#include "mdlSingletonBase.h"

#include <QDebug>
#include <QPointer>
#include <QQuickItem>
#include <mutex>

namespace pneumora {

// Base of scene components that exist once: T derives from mdlSingleton<T>. Instance takes the T found
// in the loaded scenes, which lives with its scene, or else creates one on a persistent object named
// "T (mdlSingleton)", which lives to the end of the run. Once the application quits, Instance answers
// none until a scene unloads.
template <typename T> class mdlSingleton : public mdlSingletonBase {
public:
    using mdlSingletonBase::mdlSingletonBase;

    static T* Instance();

protected:
    void OnApplicationQuit() override { m_ShuttingDown = RunScenes::Current(); }

private:
    // The flag belongs to the run that set it: a new run starts afresh.
    static bool IsShuttingDown() {
        return !m_ShuttingDown.isNull() && m_ShuttingDown == RunScenes::Current();
    }
    static T* Create(platform::SceneManager& scenes);

    static inline QPointer<platform::SceneManager> m_ShuttingDown;
    static inline std::mutex m_Lock;
    static inline QPointer<T> m_Instance;
};

template <typename T> T* mdlSingleton<T>::Instance() {
    if (IsShuttingDown()) {
        qWarning().noquote() << QStringLiteral("[Singleton] Instance '%1' already destroyed. Returning null.")
                                    .arg(TypeName<T>());
        return nullptr;
    }
    const std::lock_guard lock(m_Lock);
    if (m_Instance.isNull() || m_Instance->isDestroyed()) {
        m_Instance = nullptr;
        if (auto* scenes = RunScenes::Current()) {
            T* found = scenes->template find<T>();
            m_Instance = found != nullptr ? found : Create(*scenes);
        }
    }
    return m_Instance.data();
}

template <typename T> T* mdlSingleton<T>::Create(platform::SceneManager& scenes) {
    QObject* object = scenes.createObject(TypeName<T>() + QStringLiteral(" (mdlSingleton)"), true);
    QObject::connect(&scenes, &platform::SceneManager::sceneUnloaded, object,
                     [] { m_ShuttingDown = nullptr; });
    return scenes.template addComponent<T>(object);
}

} // namespace pneumora
