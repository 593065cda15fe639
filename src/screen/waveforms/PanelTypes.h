#pragma once

namespace pneumora {

// What a slot of the screen's layout shows, how large it is, and the graphics it can show.
enum class mdlPanelType : int { Trends = 0, Loops = 1, Graphics = 2, Waveforms = 3 };
enum class mdlPanelSize : int { Wide = 0, Square = 1, SquareWithOneCurve = 2 };
enum class mdlGraphicsPanelType : int {
    Pulmoview = 0,
    VentStatus = 1,
    KRLGraph = 2,
    Monitoring = 3,
    Lobrel = 4
};

// "No curve" in a slot's curve choice.
inline constexpr int NoCurve = 10;

} // namespace pneumora
