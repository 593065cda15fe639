/*
 * Fills the set of four model interfaces from built models or from a scene. Both ways yield plain
 * pointers; only the built way also needs storage, which travels with the result.
 */
#include "ClosedLoopTestDoubles.h"

#include "SceneTree.h"

#include <QDebug>
#include <tuple>

namespace pneumora {

using namespace Qt::StringLiterals;

namespace {
// A null root counts as nothing found, so it too logs and returns null.
template <typename T> T* standIn(QObject* sceneRoot) {
    T* found = sceneRoot != nullptr ? platform::SceneTree::find<T>(sceneRoot) : nullptr;
    if (found == nullptr) {
        // Keeps what follows the last "::", so "pneumora::SpontModelComponent" is logged as
        // "SpontModelComponent".
        const QString kind = QString::fromLatin1(T::staticMetaObject.className()).section(u"::"_s, -1);
        qWarning().noquote() << QStringLiteral("%1 not found in the scene.").arg(kind);
    }
    return found;
}
} // namespace

ClosedLoopGraphModels ClosedLoopGraphModels::FromBuilt(const Built& built) {
    using Faces = std::tuple<OxygenationGraphFace, CO2EliminationGraphFace, AutoviaReadingsFace, SpontFace>;
    auto faces = std::make_shared<Faces>(OxygenationGraphFace(built.oxygenation),
                                         CO2EliminationGraphFace(built.co2Elimination),
                                         AutoviaReadingsFace(built.autovia), SpontFace(built.spont));
    ClosedLoopGraphModels models;
    // These point into the heap tuple, so its address stays valid when the result is copied or
    // moved.
    models.oxygenation_ = &std::get<0>(*faces);
    models.co2Elimination_ = &std::get<1>(*faces);
    models.autovia_ = &std::get<2>(*faces);
    models.spont_ = &std::get<3>(*faces);
    // Ownership moves last, as the lines above still read faces.
    models.owned_ = std::move(faces);
    return models;
}

ClosedLoopGraphModels ClosedLoopGraphModels::FromScene(QObject* sceneRoot) {
    ClosedLoopGraphModels models;
    // The scene keeps ownership, so owned_ stays empty and the result must not outlive the scene.
    models.oxygenation_ = standIn<OxygenationGraphModelComponent>(sceneRoot);
    models.co2Elimination_ = standIn<CO2EliminationGraphModelComponent>(sceneRoot);
    models.autovia_ = standIn<AutoviaModelComponent>(sceneRoot);
    models.spont_ = standIn<SpontModelComponent>(sceneRoot);
    return models;
}

} // namespace pneumora
