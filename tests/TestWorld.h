// A small world for tests: an engine with fixture art, a plain root clip and recorded sound.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "shell/SoundControl.h"

struct TestWorld {
    eng::Engine e;
    eng::RecordingAudio audio;
    std::shared_ptr<eng::Clip> root;
    std::vector<eng::Problem> problems;

    explicit TestWorld(const std::string& artJson = R"({"symbols":{}})") {
        // Faults in the fixture art are gathered in problems and fail nothing here; a test that
        // cares must look.
        e.art().loadText(artJson, "fixture.json", problems);
        e.setAudio(&audio);
        SoundControl::Bind(&e);
        root = std::make_shared<eng::Clip>(e, nullptr);
        e.setRoot(root);
    }
    // The binding is static and outlives this world: left in place, it would point at a destroyed
    // engine in the next test.
    ~TestWorld() { SoundControl::Bind(nullptr); }

    std::shared_ptr<eng::Clip> place(const std::string& cls, const std::string& name = {}, float x = 0, float y = 0) {
        auto c = e.create(cls, name);
        if (c) {
            // A null from create is passed back unplaced, so callers can test for it.
            root->addChild(c);
            if (x != 0 || y != 0) c->setPosition(x, y);
        }
        return c;
    }
    void tap(float x, float y, int id = 0) {
        // Press and release get a tick each, so one tap moves the world on by two.
        e.input(eng::Engine::RawKind::Down, id, x, y, id == 0);
        e.tick();
        e.input(eng::Engine::RawKind::Up, id, x, y, id == 0);
        e.tick();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) e.tick();
    }
    std::vector<std::string> played() const {
        std::vector<std::string> out;
        for (auto& p : audio.played) out.push_back(p.path);
        return out;
    }
};
