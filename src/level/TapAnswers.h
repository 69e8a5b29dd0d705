// TapAnswers: a tap that lands on nothing that answers it (sky, ground, walls, water, space) still
// gets an answer, small and in the scene's own style: a short effect at the finger (FX_Answer_<theme>,
// 0.6 s) and a soft cue of its own, well under the scenery's. At most three are alive at once, taken
// from the engine's pool, so that they cost no allocation once the level is set up; they take no
// touch, are drawn only where they cover no hiding spot and no button, and each is traced ("answer").
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clip.h"
#include "engine/Events.h"

class Level;
namespace scenery {
struct AnswerTheme;
}

class TapAnswers {
public:
    static constexpr std::size_t kAlive = 3;
    static constexpr float kRadius = 45;  // how far an answer's pieces fly from the finger

    void Start(Level& level, int number);
    // The files of the answers' cues, for the level's sounds to be decoded when it loads.
    void AddSounds(std::vector<std::string>& out) const;

private:
    void Answer(const eng::InputEvent& ev);
    bool coversSomething(eng::Point at) const;
    bool inFront() const;
    Level* level_ = nullptr;
    const scenery::AnswerTheme* theme_ = nullptr;
    std::array<std::weak_ptr<eng::Clip>, kAlive> alive_;
    std::size_t next_ = 0;
};
