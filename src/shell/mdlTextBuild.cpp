/*
 * Fills a label from a version reader that all labels share. Both the start and the data-loaded
 * event lead to Fill, so either order of loading and starting works.
 */
#include "mdlTextBuild.h"

#include "Injector.h"

namespace pneumora {
namespace {

mdlTextBuild::VersionNumberReader& Reader() {
    // Created on first use, so a reader can be set even during static initialisation elsewhere.
    static mdlTextBuild::VersionNumberReader reader;
    return reader;
}

} // namespace

void mdlTextBuild::SetVersionNumberReader(VersionNumberReader reader) {
    Reader() = std::move(reader);
}

void mdlTextBuild::inject(platform::Injector& injector) {
    m_VentilatorEvents = &injector.get<EventManager<VentilatorEventType>>();
}

void mdlTextBuild::onEnabled() {
    m_VentilatorEvents->Subscribe(VentilatorEventType::VENTILATOR_DATA_LOADED, this,
                                  &mdlTextBuild::OnVentilatorDataLoaded);
}

void mdlTextBuild::onStarted() {
    Fill();
}

void mdlTextBuild::onDisabled() {
    m_VentilatorEvents->Unsubscribe(VentilatorEventType::VENTILATOR_DATA_LOADED, this,
                                    &mdlTextBuild::OnVentilatorDataLoaded);
}

void mdlTextBuild::OnVentilatorDataLoaded() {
    Fill();
}

void mdlTextBuild::Fill() {
    const auto& reader = Reader();
    // Calling an empty std::function would throw, so an unset reader counts as no version. The
    // text then stays as it was; version 42 gives "Build: 42".
    const std::optional<int> version = reader ? reader() : std::nullopt;
    if (version && sceneObject() != nullptr) {
        sceneObject()->setProperty("text", QStringLiteral("Build: %1").arg(*version));
    }
}

} // namespace pneumora
