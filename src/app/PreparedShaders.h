#pragma once

namespace pneumora {

// Hands the 3D renderer the material shaders that were prepared when the application was built
// (room-shaders.rcc beside the executable), so that it draws the room and the showroom without
// generating and compiling them first. Where the file is missing, or was made for scenes that have
// changed since, the renderer generates what it does not find, as it always can.
void registerPreparedShaders();

} // namespace pneumora
