/*
 * Builds the list of symbol requirements that the asset check reads. Rules handed to AddAssetRules
 * gather in one shared list, and GameAssetRules joins them to the fixed table of shell screens and
 * the sixteen level symbols. The result is a fresh copy made at call time, so rules added later do
 * not reach a list already returned.
 */
#include "shell/AssetRules.h"

#include <algorithm>

#include "shell/Languages.h"


namespace {
// The list is built on first use, so rules can be added even while other static objects are still
// being set up.
std::vector<AssetRule>& extraRules() {
    static std::vector<AssetRule> r;
    return r;
}
}  // namespace

void AddAssetRules(std::vector<AssetRule> rules) {
    // Registering twice (each test world does) must not double the rules.
    for (auto& x : rules) {
        // The symbol is the key: a later rule for the same symbol replaces the earlier one whole,
        // its labels and children are not merged.
        auto& all = extraRules();
        auto it = std::find_if(all.begin(), all.end(), [&](const AssetRule& a) { return a.symbol == x.symbol; });
        if (it != all.end()) *it = std::move(x);
        else all.push_back(std::move(x));
    }
}

// The three screens with spoken text take their frame labels from the framed language codes, so a
// new code there is demanded of their symbols too.
std::vector<AssetRule> GameAssetRules() {
    const std::vector<std::string> langs = FramedLanguageCodes();
    std::vector<AssetRule> r = {
        {"Cadre_Mask", 1, {}, {}},
        {"Logo", 109, {"End_Logo"}, {}},
        {"FX_Zibou_Complete", 16, {}, {}},
        {"FX_Bonus_Complete", 1, {}, {}},
        {"Bonus_Complete_Loader", 38, {}, {"Bonus"}},
        {"MainTransition", 27, {}, {}},
        {"BackToMainTransition", 18, {}, {}},
        {"LevelTransition", 36, {}, {}},
        {"NextLevelTransition", 36, {}, {}},
        {"MenuSelectionTransition", 31, {}, {}},
        {"MenuMain", 50, {}, {"Title", "Bt_Start", "Zibou", "cadre_Gold"}},
        {"MenuSelection", 2, {}, {"Bt_Level_Bonus", "ZibouCount", "CoeurCount", "TrefleCount", "ClefCount"}},
        {"MenuOptions", 14, langs, {"Bt_Lang_de", "Bt_Lang_en", "Bt_Lang_es", "Bt_Lang_fr", "Bt_Lang_hi", "Bt_Lang_it",
                                    "Bt_Lang_ja", "Bt_Lang_ko", "Bt_Lang_ms", "Bt_Lang_nl", "Bt_Lang_pt", "Bt_Lang_ru",
                                    "Bt_Lang_thai", "Bt_Lang_zh_CN", "Bt_Options_EraseDatas", "Bt_Options_Newsletter"}},
        {"PopUpQuit", 14, langs, {"zone", "Bt_Quit_YES"}},
        {"PopUpResetDatas", 14, langs, {"zone", "Bt_Quit_SupprDatas"}},
        {"PopUpNewsletter", 14, langs, {"zone", "Bt_YES_NewsLetter"}},
        {"GUI_Level", 1, {}, {"BonusCoeur", "BonusTrefle", "BonusClef", "Bt_Home"}},
        {"GUI_Level_Bonus", 1, {}, {"BonusCochon", "BonusEcureuil", "BonusLapin", "BonusRenard", "Bt_Home"}},
        {"GUI_Bt_Home", 1, {}, {"Ring"}},
        {"Level_Completed", 1, {}, {}},
        {"Level_Bonus_Completed", 1, {}, {}},
    };
    // Index 11 is the MenuSelection row, counted from 0; inserting or moving a row above it means
    // changing this number.
    for (int i = 1; i <= 15; ++i) r[11].children.push_back("Bt_Level" + std::to_string(i));
    for (int n = 1; n <= 16; ++n) r.push_back({"Level" + std::to_string(n), 1, {}, {}});
    // Added rules are compared with each other but not with the table above, so a symbol named in
    // both gives two entries.
    for (auto& x : extraRules()) r.push_back(x);
    return r;
}
