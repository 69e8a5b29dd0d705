// Level: the base of the sixteen scenes. A scene is an illustrated clip whose art places every object
// by instance name. On its frame 1 it draws the hiding spots, one random number per candidate list,
// in the order of its level's table; the level's own set-up follows.
#pragma once

#include <string>
#include <vector>

#include "engine/Clip.h"
#include "level/Hint.h"
#include "level/TapAnswers.h"
#include "mechanics/TouchBehaviours.h"

// One candidate list of a level: paths of instance names from the scene, in draw order.
struct CandidateList {
    enum Thing { Key, Heart, Clover, Zibou, Pig, Squirrel, Rabbit, Fox } thing;
    std::vector<std::string> paths;
};

struct LevelTable {
    int level = 0;
    std::vector<CandidateList> draws;  // in the order the level makes them
};

// Every level's candidate lists.
const LevelTable& LevelTableOf(int level);

class Level : public eng::Clip {
public:
    Level(eng::Engine& e, const eng::Symbol* s, int number);

    int Number() const { return number_; }
    void soundsItMayPlay(std::vector<std::string>& out) const override { answers_.AddSounds(out); }
    // The draw: hide every candidate in list order, then show the one at floor(r * n).
    void SetZibou(const std::vector<eng::DisplayObject*>& list) { Draw(list); }
    void SetBonus(const std::vector<eng::DisplayObject*>& list) { Draw(list); }

    // Calls from the movers and the peeking Zibou; the levels that need them give them a body.
    virtual void PickRandomZibou() {}
    virtual void Delete_Zibou_Move() {}
    // A Zibou of the scene itself has just been found: whatever would show him again ends here.
    virtual void ZibouFound() {}

    // The scene objects a list names; a path the art lacks is left out and logged.
    std::vector<eng::DisplayObject*> Resolve(const std::vector<std::string>& paths);

    // What the hint speaks for, nullptr once there is nothing left to find: in levels 1 to 15 the
    // Zibou drawn for this visit until he is found; in the bonus level the swimmer not found yet
    // that stands nearest the middle of the screen. `cue` is its giggle.
    eng::DisplayObject* HintTarget(std::string_view& cue);
    const HintClock& Hint() const { return hint_; }

protected:
    // Runs once per scene, after its first frame's actions: the draws, then SetUpLevel.
    void onFirstFrame() override { SetUp(); }
    void SetUp();
    virtual void SetUpLevel() {}
    // The child clip of `parent` named `name`, or nullptr when the art lacks it.
    static eng::Clip* ClipNamed(eng::DisplayObject& parent, const std::string& name);
    // Frame ceil(r * n), one of 1 to n (an r of exactly 0 gives frame 1).
    int RandomFrame(int n);
    // A random start 1..n (jump and play) and a random still 1..n of a named child: shown stopped
    // there, silent, since the actions of its frames are what a touch plays through.
    void RandomStart(eng::DisplayObject& parent, const std::string& name, int n);
    void RandomStill(eng::DisplayObject& parent, const std::string& name, int n);

private:
    void Draw(const std::vector<eng::DisplayObject*>& list);
    // One tick of the hint: it counts while the parents' switch is on, the game is in front and no
    // pop-up is open.
    void HintTick();
    int number_;
    HintClock hint_;
    TapAnswers answers_;
};
