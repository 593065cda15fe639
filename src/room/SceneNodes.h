#pragma once

namespace pneumora::room {

// Makes 3D nodes scene objects: a node's children are its child nodes, a top-level node's parent is its
// View3D (once a walk from above has met the view), and a View3D's children are its child items followed
// by the nodes of its scene; a view parked out of the window stays the child of its parking. So components
// on nodes take part in the lifecycle, and searches by type, tag and name reach into the room. The
// library registers the kinds as it loads; calling this again does nothing.
void registerSceneNodes();

} // namespace pneumora::room
