// SoundBank: the short sounds (cues) kept decoded, only those that the screens shown may play. When a
// screen loads, the game names the sounds it uses (want); the bank decodes the missing ones on a
// loader thread of its own, in the background, and lets go of the others. A sound asked before it is
// ready (get) goes first in line and is handed to `ready` once decoded, so that its caller can still
// play it if that is not too late; the thread that asks never waits on a decode.
//
// Where no thread can be had (the browser), nothing is decoded ahead: get decodes there and then, and
// want still lets go of what no screen uses. A sound that could not be decoded (a file not fetched
// yet) is not remembered: the next get tries again. Decoded sounds are shared: one still playing
// lives on after the bank has let it go, until its player drops it.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng {

class SoundBank {
public:
    using Sound = std::shared_ptr<void>;
    // Reads and decodes a file (nullptr when it cannot); called on the loader thread.
    using Decode = std::function<Sound(const std::string& rel)>;
    // Told of a sound asked by get once it is decoded (with nullptr when it could not be); called on
    // the loader thread, with the bank unlocked.
    using Ready = std::function<void(const std::string& rel, const Sound& sound)>;

    // `threaded` false decodes on the asking thread, as where no thread can be had.
    SoundBank(Decode decode, Ready ready, bool threaded = true);
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // The sound of `rel` when it is decoded; else asks for it before anything else and returns nullptr
    // (without a thread: decodes it now).
    Sound get(const std::string& rel);
    // The sounds the screens now shown may play: those missing are decoded ahead, the others let go
    // (sounds asked by get since the last call count as used until this one).
    void want(const std::vector<std::string>& rels);

    // For tests and measurements: how many sounds are decoded, and whether all asked are done.
    std::size_t decodedCount() const;
    bool isDecoded(const std::string& rel) const;
    void waitIdle();
    bool threaded() const { return thread_.joinable(); }

private:
    void run();

    Decode decode_;
    Ready ready_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::unordered_map<std::string, Sound> decoded_;
    std::deque<std::string> queue_;         // to decode, in order
    std::vector<std::string> asked_;         // of the queue: the ones someone waits for
    std::unordered_set<std::string> wanted_;  // the screens' set, as last given
    std::string current_;                     // being decoded
    bool busy_ = false, stop_ = false;
    std::thread thread_;
};

}  // namespace eng
