/*
 * Registers the build types with Qt's meta-object system, so that mdlAppVersion can store them by
 * name.
 */
#pragma once

#include <QObject>

namespace pneumora {

namespace BuildTypes {
Q_NAMESPACE

enum class mdlBuildType : int { Development = 0, Beta = 1, Alpha = 2, Release_Candidate = 3, Release = 4 };
Q_ENUM_NS(mdlBuildType)

} // namespace BuildTypes

using mdlBuildType = BuildTypes::mdlBuildType;

} // namespace pneumora
