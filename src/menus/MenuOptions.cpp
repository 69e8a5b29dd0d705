#include "menus/MenuOptions.h"

#include "engine/Engine.h"
#include "menus/LanguageFrames.h"
#include "shell/AssetRules.h"
#include "shell/Game.h"
#include "shell/Languages.h"
#include "shell/SoundControl.h"

namespace {
const char* kOptionSound = "Menu_Button_Option";
}  // namespace

MenuOptions::MenuOptions(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addFrameScript(1, [this] {
        PickLanguageFrame(*this);
        ShowSaveProblem();
    });
}

const char* MenuOptions::SaveProblemTextId(eng::WriteProblem p) {
    switch (p) {
        case eng::WriteProblem::None: return nullptr;
        case eng::WriteProblem::DiskFull: return "IDS_SAVE_FAILED_FULL";
        case eng::WriteProblem::NotWritable: return "IDS_SAVE_FAILED_LOCKED";
        case eng::WriteProblem::Other: break;
    }
    return "IDS_SAVE_FAILED_OTHER";
}

void MenuOptions::ShowSaveProblem() {
    const Game* g = Game::Of(*this);
    const char* id = SaveProblemTextId(g ? g->SaveProblem() : eng::WriteProblem::None);
    if (!id || childByName(kSaveProblemName)) return;
    // Under the erase button, in the panel about the saved progress.
    eng::TextSpec spec;
    spec.stringId = id;
    spec.size = 17;
    spec.bold = true;
    spec.color = 0xb3261e;
    spec.width = 320;
    spec.align = eng::TextAlign::Center;
    auto line = std::make_shared<eng::TextField>(engine(), spec);
    line->setName(kSaveProblemName);
    addChild(line);
    line->setPosition(804, 662);
}

Bt_Options_Lang::Bt_Options_Lang(eng::Engine& e, const eng::Symbol* s) : BT(e, s) {
    addClassName("Bt_Options_Lang");
    // The instance name is only known once the clip is placed, so the code is read on frame 1.
    addFrameScript(1, [this] {
        if (Lang.empty()) Lang = CodeOfInstanceName(name());
        gotoAndStop(std::string_view(Lang));
        Refresh();
    });
}

std::string Bt_Options_Lang::CodeOfInstanceName(std::string_view instanceName) {
    // Instance names hold no hyphen, so the one code that has one is written with an underscore.
    std::string code(instanceName.size() > 8 ? instanceName.substr(8) : std::string_view{});
    return code == "zh_CN" ? std::string("zh-CN") : code;
}

void Bt_Options_Lang::Refresh() {
    Game* g = Game::Of(*this);
    eng::DisplayObject* cadre = childByName("Cadre");
    if (!g || !cadre || !cadre->asClip()) return;
    cadre->asClip()->gotoAndStop(g->LoadLanguage() == Lang ? 2 : 1);
}

void Bt_Options_Lang::Pressed() {
    SoundControl::PlaySound(kOptionSound);
    Game* g = Game::Of(*this);
    if (!g) return;
    // The rebuild below disposes this button, so its code is copied first.
    const std::string code = Lang;
    g->SaveLanguage(code);
    g->LoadMenuOptions();
}

Bt_Options_Quality::Bt_Options_Quality(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    // A selector flicking through its three positions ten times a second would only puzzle a parent:
    // it shows the saved quality (best unless a record says otherwise) and rests there.
    addFrameScript(1, [this] {
        if (held_) return;
        const Game* g = Game::Of(*this);
        const int q = g ? g->LoadQuality() : 3;
        Button_Move(q == 1 || q == 2 ? q : 3);
    });
}

void Bt_Options_Quality::runFrameActions(int frame) {
    Clip::runFrameActions(frame);
    if (!held_) play();
}

void Bt_Options_Quality::Button_Move(int n) {
    held_ = true;
    gotoAndStop(n);
}

void Bt_Options_Quality::ChangeQuality(int n) {
    const int q = n == 1 || n == 2 ? n : 3;
    if (Game* g = Game::Of(*this)) g->SaveQuality(q);
    engine().platform().setQuality(q);
    Button_Move(q);
}

namespace {
// The buttons sit inside their selector.
void askSelector(eng::Clip& button, int n) {
    SoundControl::PlaySound(kOptionSound);
    for (eng::DisplayObject* p = button.parent(); p; p = p->parent())
        if (auto* sel = dynamic_cast<Bt_Options_Quality*>(p)) return sel->ChangeQuality(n);
}
}  // namespace

Bt_Low::Bt_Low(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { Quality_Low(); });
}
void Bt_Low::Quality_Low() { askSelector(*this, 1); }

Bt_Medium::Bt_Medium(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { Quality_Medium(); });
}
void Bt_Medium::Quality_Medium() { askSelector(*this, 2); }

Bt_High::Bt_High(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { Quality_High(); });
}
void Bt_High::Quality_High() { askSelector(*this, 3); }

void Bt_Options_EraseDatas::Pressed() {
    SoundControl::PlaySound(kOptionSound);
    if (Game* g = Game::Of(*this)) g->LoadPopUp("PopUpResetDatas");
}

void Bt_Options_Newsletter::Pressed() {
    SoundControl::PlaySound("Menu_Button_Click");
    if (Game* g = Game::Of(*this)) g->LoadPopUp("PopUpNewsletter");
}

void RegisterOptionsClasses(eng::Registry& r) {
    r.add<MenuOptions>("MenuOptions");
    r.add<Bt_Options_Lang>("Bt_Options_Lang");
    r.add<Bt_Options_Quality>("Bt_Options_Quality");
    r.add<Bt_Low>("Bt_Low");
    r.add<Bt_Medium>("Bt_Medium");
    r.add<Bt_High>("Bt_High");
    r.add<Bt_Options_EraseDatas>("Bt_Options_EraseDatas");
    r.add<Bt_Options_Newsletter>("Bt_Options_Newsletter");
    // A language button shows the frame of its code, "en" included, and marks itself through Cadre.
    std::vector<std::string> buttonLabels = {"en"};
    for (std::string& c : FramedLanguageCodes()) buttonLabels.push_back(std::move(c));
    AddAssetRules({
        {"Bt_Options_Lang", 14, std::move(buttonLabels), {"Cadre"}},
        {"Bt_Options_Lang_Cadre", 2, {}, {}},
        {"Bt_Options_Quality", 3, {}, {"Bt_Low", "Bt_Medium", "Bt_High", "Button_Handler"}},
        {"Bt_Options_EraseDatas", 1, {}, {}},
        {"Bt_Options_Newsletter", 1, {}, {}},
    });
}
