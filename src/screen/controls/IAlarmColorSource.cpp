#include "IAlarmColorSource.h"

#include "Component.h"
#include "RunScenes.h"
#include "SceneManager.h"

#include <QPointer>

namespace pneumora {

namespace {

// Every label asks on every model output, and a search of the scene tree each time was most of the
// breath engine's time at high simulation speeds. The alarm list lives with its scene, so the found one
// is kept until it is destroyed or another run's scenes are asked.
struct FoundSource {
    QPointer<platform::SceneManager> scenes;
    QPointer<platform::Component> component;
    IAlarmColorSource* source = nullptr;

    bool isValidFor(const platform::SceneManager* current) const {
        return source != nullptr && scenes == current && !component.isNull() && !component->isDestroyed();
    }
};

FoundSource& found() {
    static FoundSource kept;
    return kept;
}

} // namespace

IAlarmColorSource* IAlarmColorSource::Find() {
    platform::SceneManager* scenes = RunScenes::Current();
    if (scenes == nullptr) {
        return nullptr;
    }
    FoundSource& kept = found();
    if (kept.isValidFor(scenes)) {
        return kept.source;
    }
    kept = {};
    IAlarmColorSource* source = scenes->find<IAlarmColorSource>(platform::Inactive::Include);
    if (auto* component = dynamic_cast<platform::Component*>(source)) {
        kept = {scenes, component, source};
    }
    return source;
}

} // namespace pneumora
