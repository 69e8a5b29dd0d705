// Big things answer: every drawing of a scene bigger than a 60-unit square that has no answer of its
// own (a ship at anchor, a rock, a crate) gets one when the level is set up: it wobbles where it
// stands with a knock that fits the scene (Wobble). Backdrops and what the art's timeline moves are
// left as they are.
#pragma once

class Level;

void GiveBigThingsAnAnswer(Level& level, int number);
