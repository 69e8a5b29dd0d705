// The progress record: one list under the key SavedData, read and written only through Game.
// Entry 0 holds the settings (reserved flag, Zibou count, quality, language, then the parents'
// settings and the play time counted so far), entries 1 to 15 four flags per level and entry 16 the
// bonus level's five flags. Every writer, the reset included, flushes at once.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/Engine.h"
#include "shell/Game.h"
#include "shell/Languages.h"
#include "shell/SoundControl.h"

using eng::Value;

namespace {

// Entry 0 had four slots before the parents' settings came; a record of that shape is read as it is,
// the new slots taking their reset values.
constexpr std::size_t kOldSettingsSlots = 4;

int slotsOf(int entry) { return entry == 0 ? Game::kSettingsSlots : entry == 16 ? 5 : 4; }

// A stored number as an int, or nothing when it is not a whole number that an int can hold.
std::optional<int> toInt(const Value& v) {
    if (!v.isNumber()) return std::nullopt;
    const double d = v.asNumber();
    if (!std::isfinite(d) || std::trunc(d) != d) return std::nullopt;
    if (d < static_cast<double>(std::numeric_limits<int>::min()) || d > static_cast<double>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(d);
}

// A count is whole and never negative; past 2^53 adding one would no longer change it.
bool isCount(const Value& v) {
    const double d = v.asNumber();
    return v.isNumber() && std::isfinite(d) && std::trunc(d) == d && d >= 0 && d <= 9007199254740992.0;
}

bool isMinuteChoice(int m) {
    return std::find(Game::kPlayTimeChoices.begin(), Game::kPlayTimeChoices.end(), m) != Game::kPlayTimeChoices.end();
}

bool isMinutes(const Value& v) {
    const std::optional<int> m = toInt(v);
    return m && isMinuteChoice(*m);
}

bool slotTypeOk(std::size_t entry, std::size_t slot, const Value& v) {
    if (entry != 0) return v.isBool();
    switch (slot) {
        case 0: return v.isBool();
        case 1: return isCount(v);
        case 2: return toInt(v).has_value();
        case 3: return v.isText();
        case Game::kSlotHint:
        case Game::kSlotPan:
        case Game::kSlotChildLock: return v.isBool();
        case Game::kSlotPlayTime: return isMinutes(v);
        case Game::kSlotPlayedMs: return isCount(v);
        case Game::kSlotPlayedAt: return v.isNumber() && std::isfinite(v.asNumber());
        default: return false;
    }
}

}  // namespace

bool Game::IsLanguageCode(std::string_view code) {
    return std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code) != kLanguageCodes.end();
}

Value::List* Game::record() {
    Value* v = _cookie ? _cookie->getMutable(kRecordKey) : nullptr;
    return v && v->isList() ? &v->list() : nullptr;
}

const Value::List* Game::record() const {
    const Value* v = _cookie ? _cookie->get(kRecordKey) : nullptr;
    return v && v->isList() ? &v->asList() : nullptr;
}

void Game::flush() {
    if (!_cookie) return;
    if (!_cookie->flush()) engine().log("écriture des datas impossible: " + _cookie->error());
    else engine().trace().event("flush", "file", Game::kStoreName);
}

eng::WriteProblem Game::SaveProblem() const { return _cookie ? _cookie->problem() : eng::WriteProblem::None; }

void Game::RetryPendingSave() {
    if (_cookie && _cookie->dirty() && _cookie->problem() != eng::WriteProblem::None) flush();
}

void Game::LoadLanguageTexts(const std::string& code) {
    // The code names a file, and a stored record may hold anything: only the game's own codes pass.
    if (!IsLanguageCode(code) || cfg_.stringsDir.empty()) return;
    const std::string file = code + "/Peekwood_" + code + ".xml";
    if (!engine().strings().loadFile(cfg_.stringsDir + "/" + file)) engine().log("textes illisibles: " + file);
}

Value::List Game::freshRecord() {
    std::string code = engine().platform().deviceLanguage();
    if (code == "en" || !IsLanguageCode(code)) code = "en";
    Value::List rec;
    rec.push_back(Value::List{Value(true), Value(0), Value(3), Value(code), Value(false), Value(true), Value(0),
                              Value(false), Value(0), Value(0)});
    for (int level = 1; level <= 15; ++level) rec.push_back(Value::List(4, Value(false)));
    rec.push_back(Value::List(5, Value(false)));
    return rec;
}

void Game::CreateDatas() { _cookie->set(kRecordKey, Value(Value::List{})); }

void Game::ResetDatas() {
    Value::List rec = freshRecord();
    const std::string code = rec[0].asList()[3].asText();
    _cookie->set(kRecordKey, Value(std::move(rec)));
    SoundControl::SetPositional(true);
    LoadLanguageTexts(code);
    engine().log("les datas ont été réinitialisé!");
    // An erase is a write like any other: waiting for the game to close could lose it, or bring the
    // old progress back after a crash.
    flush();
}

Game::Mend Game::repair(const Value& stored, Value::List& out) {
    out = freshRecord();
    bool changed = !stored.isList() || stored.asList().size() != out.size();
    bool grown = false;  // only the settings that came later are missing
    const Value::List& in = stored.asList();
    for (std::size_t e = 0; e < out.size(); ++e) {
        if (e >= in.size() || !in[e].isList()) {
            changed = true;
            continue;
        }
        const Value::List& src = in[e].asList();
        Value::List& dst = out[e].list();
        const std::size_t want = static_cast<std::size_t>(slotsOf(static_cast<int>(e)));
        const bool older = e == 0 && src.size() >= kOldSettingsSlots && src.size() < want;
        if (older) grown = true;
        else if (src.size() != want) changed = true;
        for (std::size_t s = 0; s < dst.size(); ++s) {
            // A value of the slot's own type is kept; anything else takes the reset value.
            const bool ok = s < src.size() && slotTypeOk(e, s, src[s]);
            if (ok) dst[s] = src[s];
            else if (!(older && s >= src.size())) changed = true;
        }
    }
    return changed ? Mend::Damaged : grown ? Mend::Grown : Mend::Same;
}

void Game::Load() {
    eng::Engine& e = engine();
    if (!_cookie->setAside().empty()) {
        e.log("les datas étaient illisibles; fichier mis de côté: " + _cookie->setAside());
        if (_cookie->salvaged()) e.log("les entrées complètes du fichier illisible ont été reprises");
        if (_cookie->restoredBackup()) e.log("le reste vient de la copie précédente: " + _cookie->backupPath());
    }
    const Value* stored = _cookie->get(kRecordKey);
    if (!stored) {
        e.log("les datas n'existent pas !");
        CreateDatas();
        ResetDatas();
        return;
    }
    e.log("les datas existent déjà!");
    Value::List fixed;
    const Mend mend = repair(*stored, fixed);
    if (mend == Mend::Grown) {
        // A record from before the parents' settings: nothing is wrong with it, it only gains them.
        _cookie->set(kRecordKey, Value(std::move(fixed)));
        e.log("les datas reçoivent les réglages des parents");
        flush();
    } else if (mend == Mend::Damaged) {
        // Another shape would crash the readers: keep the file as it was, then mend the record.
        const std::string copy = _cookie->keepCopy("damaged");
        _cookie->set(kRecordKey, Value(std::move(fixed)));
        e.log("les datas étaient abîmées et ont été réparées" + (copy.empty() ? std::string() : "; copie: " + copy));
        flush();
    }
    LoadLanguageTexts(LoadLanguage());
}

bool Game::LoadData(int level, int slot) const {
    const Value::List* r = record();
    if (!r || level < 0 || level >= static_cast<int>(r->size())) return false;
    const Value::List& entry = (*r)[static_cast<std::size_t>(level)].asList();
    if (slot < 0 || slot >= static_cast<int>(entry.size())) return false;
    return entry[static_cast<std::size_t>(slot)].asBool();
}

std::string Game::LoadLanguage() const {
    const Value::List* r = record();
    if (!r || r->empty()) return "en";
    const Value::List& s = (*r)[0].asList();
    return s.size() > 3 ? s[3].asText() : std::string("en");
}

int Game::LoadQuality() const {
    const Value::List* r = record();
    if (!r || r->empty() || (*r)[0].asList().size() < 3) return 3;
    return toInt((*r)[0].asList()[2]).value_or(3);
}

double Game::LoadZibouCount() const {
    const Value::List* r = record();
    if (!r || r->empty() || (*r)[0].asList().size() < 2) return 0;
    return (*r)[0].asList()[1].asNumber();
}

void Game::Save(int level, int slot, bool value) {
    Value::List* r = record();
    if (!r || level < 0 || level >= static_cast<int>(r->size())) return;
    Value::List& entry = (*r)[static_cast<std::size_t>(level)].list();
    if (slot < 0 || slot >= static_cast<int>(entry.size())) return;
    entry[static_cast<std::size_t>(slot)] = Value(value);
    flush();
}

void Game::SaveLanguage(const std::string& code) {
    if (Value::List* r = record(); r && !r->empty()) {
        Value::List& s = (*r)[0].list();
        if (s.size() > 3) s[3] = Value(code);
    }
    flush();
    LoadLanguageTexts(code);
}

void Game::SaveQuality(int q) {
    if (Value::List* r = record(); r && !r->empty()) {
        Value::List& s = (*r)[0].list();
        if (s.size() > 2) s[2] = Value(q);
    }
    flush();
}

void Game::AddZibouCount() {
    if (Value::List* r = record(); r && !r->empty()) {
        Value::List& s = (*r)[0].list();
        if (s.size() > 1) s[1] = Value(LoadZibouCount() + 1);
    }
    flush();
}

const Value* Game::setting(std::size_t slot) const {
    const Value::List* r = record();
    if (!r || r->empty() || (*r)[0].asList().size() <= slot) return nullptr;
    return &(*r)[0].asList()[slot];
}

void Game::saveSetting(std::size_t slot, Value v) {
    if (Value::List* r = record(); r && !r->empty()) {
        Value::List& s = (*r)[0].list();
        if (s.size() > slot) s[slot] = std::move(v);
    }
    flush();
}

bool Game::LoadHint() const {
    const Value* v = setting(kSlotHint);
    return v && v->isBool() && v->asBool();
}

bool Game::LoadPositionalSound() const {
    const Value* v = setting(kSlotPan);
    return !v || !v->isBool() || v->asBool();
}

int Game::LoadPlayTime() const {
    const Value* v = setting(kSlotPlayTime);
    return v && isMinutes(*v) ? *toInt(*v) : 0;
}

bool Game::LoadChildLock() const {
    const Value* v = setting(kSlotChildLock);
    return v && v->isBool() && v->asBool();
}

void Game::SaveHint(bool on) { saveSetting(kSlotHint, Value(on)); }

void Game::SavePositionalSound(bool on) {
    saveSetting(kSlotPan, Value(on));
    SoundControl::SetPositional(on);
}

void Game::SavePlayTime(int minutes) {
    if (!isMinuteChoice(minutes)) minutes = 0;
    // A new choice starts a new stretch of play.
    playedMs_ = 0;
    unsavedMs_ = 0;
    if (Value::List* r = record(); r && !r->empty() && (*r)[0].asList().size() > kSlotPlayedAt)
        (*r)[0].list()[kSlotPlayedMs] = Value(0);
    saveSetting(kSlotPlayTime, Value(minutes));
}

void Game::SaveChildLock(bool on) {
    // Turning the lock off also ends the one that the command line set for this run.
    if (!on) kioskLock_ = false;
    saveSetting(kSlotChildLock, Value(on));
}

bool Game::ChildLockOn() const { return cfg_.childLockAvailable && (kioskLock_ || LoadChildLock()); }
