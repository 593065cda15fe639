#pragma once

#include "SimulatorStatus.h"
#include "VentilatorData.h"

#include <QString>
#include <memory>
#include <vector>

namespace pneumora {

// The 3D environment record of the same content family as the definition data.
struct mdlEnvironmentData {
    QString EnvironmentName;
    QString Id;
    QString SceneName;
    int EnvironmentID = -1;
    int VersionNumber = 1;
};

// A loaded content bundle of definition records and where it came from.
struct VentilatorContentBundleInfo {
    enum class Source { Local = 1, Server = 2 };
    using Bundle = std::vector<std::shared_ptr<mdlVentilatorData>>;

    Bundle ContentBundle;
    QString VentilatorName;
    Source ContentBundleSource = Source::Local;

    // The source is taken, with the first record's name, only when the bundle holds a record.
    VentilatorContentBundleInfo(Bundle bundle, Source source)
        : ContentBundle(std::move(bundle)) {
        if (!ContentBundle.empty() && ContentBundle.front()) {
            VentilatorName = ContentBundle.front()->VentilatorName;
            ContentBundleSource = source;
        }
    }
};

// The base of a transition rule from one mode kind; kept with the settings model, built by nothing.
template <typename TMode> struct mdlTransitionToBase {
    TMode fromMode{};
    mdlTransitionToBase(const mdlVentilatorData&, VentStatus) {}
};

} // namespace pneumora
