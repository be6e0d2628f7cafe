/*
 * Converts sound-effect keys to their names and back through one compile-time table. ToString
 * indexes the table directly by the member's value, while ParseESfxKey searches it by text. The
 * direct indexing is right only while each row stands at the position equal to its member's value,
 * so a static_assert checks that order during the build.
 */
#include "game/core/ESfxKey.h"

#include <array>
#include <cstddef>
#include <utility>

namespace game {

namespace {

// Indexed by the member's value; the member stands beside its name so that an insertion
// in the enumeration cannot shift the names silently (see the check below).
constexpr std::array<std::pair<ESfxKey, std::string_view>, 66> kNames = {{
    {ESfxKey::BtnDefault, "BtnDefault"},
    {ESfxKey::BuyItems, "BuyItems"},
    {ESfxKey::Click, "Click"},
    {ESfxKey::ForestAbmient, "ForestAbmient"},
    {ESfxKey::Gift, "Gift"},
    {ESfxKey::HammerStoneHit, "HammerStoneHit"},
    {ESfxKey::KeyboardTyping, "KeyboardTyping"},
    {ESfxKey::LevelUp, "LevelUp"},
    {ESfxKey::LockOpen, "LockOpen"},
    {ESfxKey::LosingOnline, "LosingOnline"},
    {ESfxKey::Match, "Match"},
    {ESfxKey::MultiplayerOnline, "MultiplayerOnline"},
    {ESfxKey::Win, "Win"},
    {ESfxKey::Xp, "Xp"},
    {ESfxKey::Bubble, "Bubble"},
    {ESfxKey::RepetitiveWordFound, "RepetitiveWordFound"},
    {ESfxKey::ExtraWordFound, "ExtraWordFound"},
    {ESfxKey::ExtraWordReadyToPrize, "ExtraWordReadyToPrize"},
    {ESfxKey::RecieveMessage, "RecieveMessage"},
    {ESfxKey::SendMessage, "SendMessage"},
    {ESfxKey::BattleNetTick, "BattleNetTick"},
    {ESfxKey::opponentFound, "opponentFound"},
    {ESfxKey::Squirrel_Haaa, "Squirrel_Haaa"},
    {ESfxKey::Squirrel_Happy, "Squirrel_Happy"},
    {ESfxKey::Squirrel_Idle1_Singing, "Squirrel_Idle1_Singing"},
    {ESfxKey::Squirrel_Idle2_Singing, "Squirrel_Idle2_Singing"},
    {ESfxKey::Squirrel_Sad, "Squirrel_Sad"},
    {ESfxKey::Squirrel_Straining, "Squirrel_Straining"},
    {ESfxKey::Squirrel_WhatHappend, "Squirrel_WhatHappend"},
    {ESfxKey::Squirrel_Whistling, "Squirrel_Whistling"},
    {ESfxKey::Squirrel_Wondeing, "Squirrel_Wondeing"},
    {ESfxKey::Squirrel_YaniEnghad, "Squirrel_YaniEnghad"},
    {ESfxKey::Squirrel_AbarikalaInShodJavab, "Squirrel_AbarikalaInShodJavab"},
    {ESfxKey::Squirrel_Afarin, "Squirrel_Afarin"},
    {ESfxKey::Squirrel_AlafToNistima, "Squirrel_AlafToNistima"},
    {ESfxKey::Squirrel_BejobDigeBachamRooGaze, "Squirrel_BejobDigeBachamRooGaze"},
    {ESfxKey::Squirrel_ChiShode, "Squirrel_ChiShode"},
    {ESfxKey::Squirrel_Farting, "Squirrel_Farting"},
    {ESfxKey::Squirrel_HannAfterFart, "Squirrel_HannAfterFart"},
    {ESfxKey::Squirrel_Huuun, "Squirrel_Huuun"},
    {ESfxKey::Squirrel_InkeKheiliSadas, "Squirrel_InkeKheiliSadas"},
    {ESfxKey::Squirrel_KaretKheiliDoroste, "Squirrel_KaretKheiliDoroste"},
    {ESfxKey::Squirrel_KheiliKhasisi, "Squirrel_KheiliKhasisi"},
    {ESfxKey::Squirrel_KiBood, "Squirrel_KiBood"},
    {ESfxKey::Squirrel_MeseInkeGirKardi, "Squirrel_MeseInkeGirKardi"},
    {ESfxKey::Squirrel_MidooniQuorelamMitoniBekhari, "Squirrel_MidooniQuorelamMitoniBekhari"},
    {ESfxKey::Squirrel_SeSalBadf, "Squirrel_SeSalBadf"},
    {ESfxKey::Squirrel_Strain, "Squirrel_Strain"},
    {ESfxKey::Squirrel_ZoodTarJavabBedeDg, "Squirrel_ZoodTarJavabBedeDg"},
    {ESfxKey::Squirrel_AdamKhobeToZendegishAzYeChizaee, "Squirrel_AdamKhobeToZendegishAzYeChizaee"},
    {ESfxKey::Squirrel_AlafemonKardia, "Squirrel_AlafemonKardia"},
    {ESfxKey::Squirrel_AyBabaInoKeGoftiKe, "Squirrel_AyBabaInoKeGoftiKe"},
    {ESfxKey::Squirrel_QuorelBedeRahnamaBegir, "Squirrel_QuorelBedeRahnamaBegir"},
    {ESfxKey::Squirrel_QuorelJamKoniBehetCupNemidana, "Squirrel_QuorelJamKoniBehetCupNemidana"},
    {ESfxKey::Squirrel_QuorelKharjNemikoniNa, "Squirrel_QuorelKharjNemikoniNa"},
    {ESfxKey::Squirrel_BazamKhastiBiaPisheKhodam, "Squirrel_BazamKhastiBiaPisheKhodam"},
    {ESfxKey::Squirrel_BebinAzizamQuorelBaraKharjKardane,
     "Squirrel_BebinAzizamQuorelBaraKharjKardane"},
    {ESfxKey::Squirrel_chiJiiing, "Squirrel_chiJiiing"},
    {ESfxKey::Squirrel_EeeZirePamDareAlafSabzMishe, "Squirrel_EeeZirePamDareAlafSabzMishe"},
    {ESfxKey::Squirrel_EnghadTekrareshNakon, "Squirrel_EnghadTekrareshNakon"},
    {ESfxKey::Squirrel_HameInYedoonaRoBaladan, "Squirrel_HameInYedoonaRoBaladan"},
    {ESfxKey::Squirrel_Hohohoooo, "Squirrel_Hohohoooo"},
    {ESfxKey::Squirrel_HoselamSarRaft, "Squirrel_HoselamSarRaft"},
    {ESfxKey::Squirrel_InjaNeshastamVaAzToHichBokhariBolandNemishe,
     "Squirrel_InjaNeshastamVaAzToHichBokhariBolandNemishe"},
    {ESfxKey::Squirrel_InjooriNemisheBayadFekKoni, "Squirrel_InjooriNemisheBayadFekKoni"},
    {ESfxKey::Error, "Error"},
}};

// Compares each row's member with its position. If a new member took value 3 and ForestAbmient
// moved to 4 while its row stayed at index 3, the test 4 != 3 would return false and stop the
// build. A row left out is caught too: the array fills its tail with value-initialized pairs,
// whose member is 0 and cannot match a late index.
constexpr bool IndexedByValue() {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (static_cast<std::size_t>(kNames[i].first) != i) {
            return false;
        }
    }
    // Ties the table's length to the enumeration's end: Error is 65, so 66 rows are needed. This
    // relies on Error staying the last member; a member placed after it would not be noticed here.
    return static_cast<std::size_t>(ESfxKey::Error) + 1 == kNames.size();
}
static_assert(IndexedByValue());

}  // namespace

// The returned view points at a string literal, so it stays valid for the whole run and the caller
// need not copy it.
std::string_view ToString(ESfxKey key) {
    // The unsigned cast lets one comparison cover both ends of the range: 66 fails it directly,
    // and -1 turns into a huge index that fails as well.
    const auto index = static_cast<std::size_t>(key);
    return index < kNames.size() ? kNames[index].second : std::string_view{};
}

// Scans the rows from the start, so the cost grows with the table, up to 66 comparisons for an
// unknown name. "Xp" gives ESfxKey::Xp, while "xp" gives nothing.
std::optional<ESfxKey> ParseESfxKey(std::string_view name) {
    for (const auto& [key, keyName] : kNames) {
        if (keyName == name) {
            return key;
        }
    }
    // An empty name also ends here, since no row has an empty text; ToString's result for an
    // invalid key therefore does not parse back into a member.
    return std::nullopt;
}

}  // namespace game
