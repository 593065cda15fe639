#pragma once

namespace pneumora::shaderbake {

class ShaderHarvest;

// The scenes as a user meets them, each at one graphics quality (0 optimized, 1 maximized), with the
// shaders of every view collected on the way. False when a scene did not come up.
bool bakeRoom(int quality, ShaderHarvest& harvest);
bool bakeShowroom(int quality, ShaderHarvest& harvest);

} // namespace pneumora::shaderbake
