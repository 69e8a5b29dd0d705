#include "level/ZibouLevels.h"

#include "engine/Engine.h"
#include "level/Zibou.h"
#include "mechanics/SkySpace.h"

void Level6::SetUpLevel() {
    eng::Random& r = engine().random();
    // Truncated towards zero: -3 to 3, where 0 is twice as likely as any other value.
    MoveX = static_cast<int>(r.next() * 8 - 4);
    MoveY = static_cast<int>(r.next() * 8 - 4);
    zibou_ = childByName("Space_Zibou");
    if (zibou_) {
        moving_ = true;
        engine().scheduler().everyTick(zibou_->shared_from_this(), [this] { Zibou_Move(); });
    }
    if (auto* comet = dynamic_cast<Meca_Space_Object*>(childByName("LaComete"))) {
        engine().prewarm("FX_Comete_Trail");
        engine().scheduler().everyTick(comet->shared_from_this(), [this] { Comete_FX(); });
        bringToFront(comet);
        comet->SetSpeed(10, r.next() * 20 - 10, 5);
    }
}

void Level6::Comete_FX() {
    eng::DisplayObject* comet = childByName("LaComete");
    if (!comet) return;
    eng::Engine& e = engine();
    auto trail = e.create("FX_Comete_Trail");
    if (!trail) return;
    const float tx = comet->x() + static_cast<float>(e.random().next() * 10 - 5);
    trail->setPosition(tx, comet->y() + static_cast<float>(e.random().next() * 10 - 5));
    trail->setRotation(static_cast<float>(e.random().next() * 360));
    // Just behind the comet and behind the object just behind it.
    addBehind(trail, comet);
}

void Level6::Zibou_Move() {
    if (!moving_ || !zibou_) return;
    eng::DisplayObject& z = *zibou_;
    z.setRotation(z.rotation() + 2);
    const eng::Point p = WrapInSpace(z.x() + static_cast<float>(MoveX), z.y() + static_cast<float>(MoveY));
    z.setPosition(p.x, p.y);
}

PeekLevel::PeekLevel(eng::Engine& e, const eng::Symbol* s, int number, const char* spotPrefix)
    : Level(e, s, number), prefix_(spotPrefix) {}

eng::DisplayObject* PeekLevel::Spot(int n) const { return childByName(prefix_ + "0" + std::to_string(n)); }

void PeekLevel::SetUpLevel() {
    // The delay is drawn once per level, from 2000 up to 5000: 0.5 gives 3500. The timer must
    // exist before PickRandomZibou, which resets and starts it.
    MyTime = static_cast<int>(engine().random().next() * 3000 + 2000);
    TheTimer = engine().scheduler().createTimer(shared_from_this(), MyTime, [this] { Launch_Zibou(); });
    PickRandomZibou();
}

void PeekLevel::PickRandomZibou() {
    if (found_) return;
    RandomNumber = static_cast<int>(engine().random().next() * 5 + 1);
    engine().scheduler().resetTimer(TheTimer);
    engine().scheduler().startTimer(TheTimer, engine().nowMs());
}

void PeekLevel::Launch_Zibou() {
    engine().scheduler().stopTimer(TheTimer);
    if (found_) return;
    eng::DisplayObject* spot = Spot(RandomNumber);
    if (!spot) return;
    spot->setVisible(true);
    if (eng::Clip* c = spot->asClip()) c->gotoAndPlay(std::string_view("ON"));
}

void PeekLevel::ZibouFound() {
    // A spot resting on "OFF" can be found while the timer runs for the next peek, and another spot
    // can be peeking then: both must end, or Zibou would come out again after he was found.
    found_ = true;
    engine().scheduler().stopTimer(TheTimer);
    for (int i = 1; i <= 5; ++i)
        if (auto* spot = dynamic_cast<Meca_Zibou*>(Spot(i))) spot->StopPeeking();
}
