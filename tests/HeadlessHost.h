// An engine with an empty stage and a headless host on it, without sound: what the tests that draw
// or feed events through SDL stand on. `ok` is false, with `err` saying why, where SDL cannot start.
#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "platform/SdlHost.h"

struct HeadlessHost {
    eng::Engine e;
    std::shared_ptr<eng::Clip> root = std::make_shared<eng::Clip>(e, nullptr);
    eng::SdlHost host;
    std::string err;
    bool ok = false;

    // A drawing area of `w` x `h` pixels; 0 keeps the stage's size.
    explicit HeadlessHost(int w = 0, int h = 0) {
        e.setRoot(root);
        eng::HostOptions ho;
        ho.headless = true;
        ho.audio = false;
        if (w > 0 && h > 0) ho.headlessW = w, ho.headlessH = h;
        ok = host.init(e, ho, err);
    }
};
