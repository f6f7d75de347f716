#pragma once

#include "ZELVector3.h"

#include <string>

namespace r3d {
class Clump;
} // namespace r3d

// What the design model needs of the 3D view: to drop the scene it built before the ground grid
// changes shape under it, word that a design's plot has been read or that its camera object changed,
// and the models of the picture objects. The 3D view implements it and sets TheSceneLink.
class ZELSceneLink
{
public:
    virtual ~ZELSceneLink() = default;

    // The scene is built again when the 3D view is next shown.
    virtual void DropScene() = 0;
    virtual void LandscapeResized() = 0;
    // The design's camera object was made, replaced or deleted: a viewpoint the view holds for the
    // camera before is not the new one's to take.
    virtual void CameraObjectChanged() {}
    // The 3D model of a tag from the models folder, fitted to the size in the 3D layer's axes (width,
    // height, length; all -6 keeps the model's own size), stretched to it when asked,
    // for the caller to place; null, after the 3D view's own message, when there is none. A link
    // that loads no models answers null.
    virtual r3d::Clump* LoadModelByTag(const std::string& tag, const ZELVector3& size, bool stretch);

protected:
    ZELSceneLink() = default;
    ZELSceneLink(const ZELSceneLink&) = default;
    ZELSceneLink& operator=(const ZELSceneLink&) = default;
};

// Null while there is no 3D view; there is then no scene to drop.
extern ZELSceneLink* TheSceneLink;
