// TabVisibility: a browser tab hidden is a deactivated game, silent, and a tab shown again is an
// activated one, at the moment the page hides or shows it: a hidden tab gets no frame in which the
// event queue would be read.
#pragma once

namespace eng {

class Engine;
class SdlHost;

// From now on, for as long as the page lives.
void followTabVisibility(Engine& engine, SdlHost& host);

}  // namespace eng
