/*
 * Places an effect clip in the mover's parent, positioned and rotated before it joins the tree and
 * its first frame runs.
 */
#include "mechanics/Spawn.h"

#include "engine/Engine.h"

std::shared_ptr<eng::Clip> SpawnBeside(eng::Clip& mover, const char* kind, float x, float y, float rotation) {
    eng::DisplayObject* container = mover.parent();
    if (!container) return nullptr;
    std::shared_ptr<eng::Clip> fx = mover.engine().instantiate(kind);
    if (!fx) return nullptr;
    fx->setPosition(x, y);
    fx->setRotation(rotation);
    container->addChild(fx);
    fx->enterFirstFrame();
    return fx;
}
