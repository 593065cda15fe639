/*
 * Wires the closed-loop screens' shared objects into the scene's injector and adapts the device's
 * sensor switches for them. The factories fetch their dependencies from the scene when they run,
 * so one may ask for a type bound further down, as HorizonPresenters does with IAutoviaSensors. A
 * single AutoviaModel stands behind its own binding and two interface bindings, which hand out
 * pointers that own nothing. The sensor adapter caches both switches and turns the device's one
 * change signal into an event for each switch that moved.
 */
#include "AutoviaComposition.h"

#include "AutoviaModel.h"
#include "CorvaneLibraryModel.h"
#include "DISimulatorManager.h"
#include "HorizonPresenters.h"
#include "Injector.h"
#include "MainStore.h"
#include "SceneTree.h"
#include "SpontModel.h"
#include "TargetGraphModels.h"
#include "mdlSensorStatus.h"
#include "mdlSimulatorConnector.h"

namespace pneumora {

DeviceAutoviaSensors::DeviceAutoviaSensors(mdlSensorStatus* device)
    : device_(device) {
    // With no device there is nothing to listen to. Both cached flags keep their default of true,
    // which agrees with what the getters answer for a null device.
    if (device_ == nullptr) {
        return;
    }
    // The cache is filled before connecting, so the first signal is compared with the real switch
    // positions and not with the defaults.
    spO2_ = SpO2SensorActive();
    co2_ = CO2SensorActive();
    // The lambda captures this and the connection has no context object, so Qt would go on calling
    // it after the adapter is gone. The destructor has to break it through the stored handle.
    connection_ = QObject::connect(device_, &mdlSensorStatus::sensorsChanged, [this] {
        const bool spO2 = SpO2SensorActive();
        const bool co2 = CO2SensorActive();
        // The signal does not say which switch moved, hence the comparison with the cache. If SpO2
        // goes off and CO2 goes on within one signal, listeners get false and then true.
        if (spO2 != spO2_) {
            spO2_ = spO2;
            SensorActiveChanged.raise(spO2);
        }
        if (co2 != co2_) {
            co2_ = co2;
            SensorActiveChanged.raise(co2);
        }
    });
}

DeviceAutoviaSensors::~DeviceAutoviaSensors() {
    QObject::disconnect(connection_);
}

// A missing device counts as a sensor that is on. The QPointer also turns null when the device is
// destroyed, so the answer becomes true from then on.
bool DeviceAutoviaSensors::SpO2SensorActive() const {
    return device_ == nullptr || device_->spO2Sensor() == mdlSensorStatus::OnOff::On;
}

bool DeviceAutoviaSensors::CO2SensorActive() const {
    return device_ == nullptr || device_->co2Sensor() == mdlSensorStatus::OnOff::On;
}

void AutoviaComposition::install(platform::Injector& injector) {
    platform::Component::install(injector);
    using Lifetime = platform::Injector::Lifetime;
    injector.bindFactory<AutoviaModel>(
        [](platform::Injector& scene) {
            // The null controller makes the model look it up through the connector itself, at once
            // or at its first use.
            return std::make_shared<AutoviaModel>(scene.get<MainStore>(), mdlSimulatorConnector::Instance(),
                                                  nullptr);
        },
        Lifetime::Scene);
    // The same model, as the switchable buttons know it.
    injector.bindFactory<IAutoviaModel>(
        [](platform::Injector& scene) {
            // An aliasing pointer built on an empty owner: it points at the scene's model but
            // holds no count. Ownership stays with the AutoviaModel binding, since a second owner
            // would delete the model twice.
            return std::shared_ptr<IAutoviaModel>(std::shared_ptr<void>(), &scene.get<AutoviaModel>());
        },
        Lifetime::Scene);
    injector.bindFactory<IClosedLoopOutputSource>(
        [](platform::Injector& scene) {
            return std::shared_ptr<IClosedLoopOutputSource>(std::shared_ptr<void>(),
                                                            &scene.get<AutoviaModel>());
        },
        Lifetime::Scene);
    // The library's tables are shared with the set-up panel, which rebuilds them while it shows.
    if (!injector.canProvide<CorvaneLibraryModel>()) {
        injector.bindFactory<CorvaneLibraryModel>(
            [](platform::Injector& scene) {
                // The set-up panel's library is preferred where the scene has a manager that holds
                // one. It is wrapped without ownership, while the fallback library is new and
                // owned by the injector's pointer.
                CorvaneLibraryModel* shared = scene.canProvide<DISimulatorManager>()
                                                  ? scene.get<DISimulatorManager>().LibraryModel()
                                                  : nullptr;
                return shared != nullptr
                           ? std::shared_ptr<CorvaneLibraryModel>(std::shared_ptr<void>(), shared)
                           : std::make_shared<CorvaneLibraryModel>();
            },
            Lifetime::Scene);
    }
    injector.bindFactory<OxygenationGraphModel>(
        [](platform::Injector& scene) {
            return std::make_shared<OxygenationGraphModel>(
                scene.get<MainStore>(), scene.get<CorvaneLibraryModel>(), scene.get<AutoviaModel>());
        },
        Lifetime::Scene);
    injector.bindFactory<CO2EliminationGraphModel>(
        [](platform::Injector& scene) {
            return std::make_shared<CO2EliminationGraphModel>(scene.get<MainStore>(),
                                                              scene.get<CorvaneLibraryModel>());
        },
        Lifetime::Scene);
    injector.bindFactory<SpontModel>(
        [](platform::Injector& scene) {
            return std::make_shared<SpontModel>(mdlSimulatorConnector::Instance(), scene.get<AutoviaModel>());
        },
        Lifetime::Scene);
    injector.bindFactory<HorizonPresenters>(
        [](platform::Injector& scene) {
            return std::make_shared<HorizonPresenters>(
                scene.get<OxygenationGraphModel>(), scene.get<CO2EliminationGraphModel>(),
                scene.get<SpontModel>(), scene.get<AutoviaModel>(), scene.get<IAutoviaSensors>());
        },
        Lifetime::Scene);
    injector.bindFactory<IAutoviaSensors>(
        [this](platform::Injector&) {
            // The property is read when the factory runs, not at install, so a value assigned in
            // between still counts. The factory captures this, so the component must still exist
            // at that point.
            mdlSensorStatus* device = sensorStatus_;
            if (device == nullptr) {
                QObject* root = sceneObject();
                // Climbs until an object has no parent, so the search below covers the whole tree,
                // inactive objects included. A null scene object skips both the climb and the
                // search.
                while (root != nullptr && platform::SceneTree::parentOf(root) != nullptr) {
                    root = platform::SceneTree::parentOf(root);
                }
                device = root != nullptr
                             ? platform::SceneTree::find<mdlSensorStatus>(root, platform::Inactive::Include)
                             : nullptr;
            }
            return std::make_shared<DeviceAutoviaSensors>(device);
        },
        Lifetime::Scene);
}

} // namespace pneumora
