#include "IAlarmColorSource.h"

#include "RunScenes.h"
#include "SceneManager.h"

namespace pneumora {

IAlarmColorSource* IAlarmColorSource::Find() {
    platform::SceneManager* scenes = RunScenes::Current();
    return scenes != nullptr ? scenes->find<IAlarmColorSource>(platform::Inactive::Include) : nullptr;
}

} // namespace pneumora
