#pragma once

#include "EventMessageBase.h"
#include "ScenarioData.h"

#include <QList>
#include <memory>

namespace pneumora {

// `SCENARIOS_LOADED` of the content-loading bus: the scenario assets of the simulator's content, in the
// order of the content loader's list.
class ScenariosLoadedEventMessage final : public EventMessageBase<ScenariosLoadedEventMessage> {
public:
    QList<std::shared_ptr<mdlScenarioData>> Scenarios;

    void Init() override {
        EventMessageBase<ScenariosLoadedEventMessage>::Init();
        Scenarios.clear();
    }

    static EventMessageHandle<ScenariosLoadedEventMessage>
    GetPooled(QList<std::shared_ptr<mdlScenarioData>> scenarios) {
        auto message = EventMessageBase<ScenariosLoadedEventMessage>::GetPooled();
        message->Scenarios = std::move(scenarios);
        return message;
    }
};

} // namespace pneumora
