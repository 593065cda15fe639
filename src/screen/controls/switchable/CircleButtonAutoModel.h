#pragma once

#include <QMatrix4x4>
#include <optional>

namespace pneumora {

class IClosedLoopOutputSource;

enum class CircleButtonAutoMode { FineTuning = 0, Adjusting = 1, Blocked = 2 };

// How the controller moves one setting: the sign and size of its state output give the direction and the
// speed, the change output the seconds to its next change. Without a controller both read 0.
class CircleButtonAutoModel {
public:
    CircleButtonAutoModel(float slowSpeed, float fastSpeed, int stateOutput, std::optional<int> changeOutput,
                          const IClosedLoopOutputSource* controller);

    float SlowSpeed;
    float FastSpeed;
    QMatrix4x4 CometTransformMatrix;
    CircleButtonAutoMode Mode = CircleButtonAutoMode::FineTuning;

    float StateOutParamValue() const;
    float ChangeOutParamValue() const;
    // Turns the comet by degrees about the z axis, counter-clockwise for positive degrees.
    void Rotate(float degrees);

private:
    int stateOutput_;
    std::optional<int> changeOutput_;
    const IClosedLoopOutputSource* controller_;
};

} // namespace pneumora
