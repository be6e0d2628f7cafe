#pragma once

#include <optional>
#include <string_view>

namespace game {

// Sound-effect keys. A clip is looked up by the member's name, so names are clip keys and
// are kept as spelled ("ForestAbmient", "RecieveMessage", "opponentFound" and so on).
enum class ESfxKey : int {
    BtnDefault = 0,
    BuyItems = 1,
    Click = 2,
    ForestAbmient = 3,
    Gift = 4,
    HammerStoneHit = 5,
    KeyboardTyping = 6,
    LevelUp = 7,
    LockOpen = 8,
    LosingOnline = 9,
    Match = 10,
    MultiplayerOnline = 11,
    Win = 12,
    Xp = 13,
    Bubble = 14,
    RepetitiveWordFound = 15,
    ExtraWordFound = 16,
    ExtraWordReadyToPrize = 17,
    RecieveMessage = 18,
    SendMessage = 19,
    BattleNetTick = 20,
    opponentFound = 21,
    Squirrel_Haaa = 22,
    Squirrel_Happy = 23,
    Squirrel_Idle1_Singing = 24,
    Squirrel_Idle2_Singing = 25,
    Squirrel_Sad = 26,
    Squirrel_Straining = 27,
    Squirrel_WhatHappend = 28,
    Squirrel_Whistling = 29,
    Squirrel_Wondeing = 30,
    Squirrel_YaniEnghad = 31,
    Squirrel_AbarikalaInShodJavab = 32,
    Squirrel_Afarin = 33,
    Squirrel_AlafToNistima = 34,
    Squirrel_BejobDigeBachamRooGaze = 35,
    Squirrel_ChiShode = 36,
    Squirrel_Farting = 37,
    Squirrel_HannAfterFart = 38,
    Squirrel_Huuun = 39,
    Squirrel_InkeKheiliSadas = 40,
    Squirrel_KaretKheiliDoroste = 41,
    Squirrel_KheiliKhasisi = 42,
    Squirrel_KiBood = 43,
    Squirrel_MeseInkeGirKardi = 44,
    Squirrel_MidooniQuorelamMitoniBekhari = 45,
    Squirrel_SeSalBadf = 46,
    Squirrel_Strain = 47,
    Squirrel_ZoodTarJavabBedeDg = 48,
    Squirrel_AdamKhobeToZendegishAzYeChizaee = 49,
    Squirrel_AlafemonKardia = 50,
    Squirrel_AyBabaInoKeGoftiKe = 51,
    Squirrel_QuorelBedeRahnamaBegir = 52,
    Squirrel_QuorelJamKoniBehetCupNemidana = 53,
    Squirrel_QuorelKharjNemikoniNa = 54,
    Squirrel_BazamKhastiBiaPisheKhodam = 55,
    Squirrel_BebinAzizamQuorelBaraKharjKardane = 56,
    Squirrel_chiJiiing = 57,
    Squirrel_EeeZirePamDareAlafSabzMishe = 58,
    Squirrel_EnghadTekrareshNakon = 59,
    Squirrel_HameInYedoonaRoBaladan = 60,
    Squirrel_Hohohoooo = 61,
    Squirrel_HoselamSarRaft = 62,
    Squirrel_InjaNeshastamVaAzToHichBokhariBolandNemishe = 63,
    Squirrel_InjooriNemisheBayadFekKoni = 64,
    Error = 65,
};

// The member's name; empty for a value outside the enumeration.
std::string_view ToString(ESfxKey key);

// The member with exactly this name (case-sensitive, as clip keys are).
std::optional<ESfxKey> ParseESfxKey(std::string_view name);

}  // namespace game
