// Synthesises every sound of the game and its catalogue:
//
//   sfx <assets dir>
//
// writes sounds/<key>.wav for every effect key (label "sfx"), music/menu.wav and
// music/gameplay.wav (looked up by name, label "music") and catalog/sounds.json.
// The output depends only on this program; WAV files it no longer makes are removed.
#include <filesystem>
#include <iostream>
#include <set>

#include "tools/common/WriteIfChanged.h"
#include "tools/sfx/Clips.h"

namespace fs = std::filesystem;
using tools::WriteIfChanged;

namespace sfx {

// This order is also the order of the entries in sounds.json. A key starting with "Squirrel_" is
// made by MakeVoice; any other needs a recipe in Effects.cpp. The size must be changed here and in
// Clips.h together: too small a number fails to compile, while too large a one leaves null
// pointers that main would turn into strings.
const char* const kEffectKeys[66] = {
    "BtnDefault",
    "BuyItems",
    "Click",
    "ForestAbmient",
    "Gift",
    "HammerStoneHit",
    "KeyboardTyping",
    "LevelUp",
    "LockOpen",
    "LosingOnline",
    "Match",
    "MultiplayerOnline",
    "Win",
    "Xp",
    "Bubble",
    "RepetitiveWordFound",
    "ExtraWordFound",
    "ExtraWordReadyToPrize",
    "RecieveMessage",
    "SendMessage",
    "BattleNetTick",
    "opponentFound",
    "Squirrel_Haaa",
    "Squirrel_Happy",
    "Squirrel_Idle1_Singing",
    "Squirrel_Idle2_Singing",
    "Squirrel_Sad",
    "Squirrel_Straining",
    "Squirrel_WhatHappend",
    "Squirrel_Whistling",
    "Squirrel_Wondeing",
    "Squirrel_YaniEnghad",
    "Squirrel_AbarikalaInShodJavab",
    "Squirrel_Afarin",
    "Squirrel_AlafToNistima",
    "Squirrel_BejobDigeBachamRooGaze",
    "Squirrel_ChiShode",
    "Squirrel_Farting",
    "Squirrel_HannAfterFart",
    "Squirrel_Huuun",
    "Squirrel_InkeKheiliSadas",
    "Squirrel_KaretKheiliDoroste",
    "Squirrel_KheiliKhasisi",
    "Squirrel_KiBood",
    "Squirrel_MeseInkeGirKardi",
    "Squirrel_MidooniQuorelamMitoniBekhari",
    "Squirrel_SeSalBadf",
    "Squirrel_Strain",
    "Squirrel_ZoodTarJavabBedeDg",
    "Squirrel_AdamKhobeToZendegishAzYeChizaee",
    "Squirrel_AlafemonKardia",
    "Squirrel_AyBabaInoKeGoftiKe",
    "Squirrel_QuorelBedeRahnamaBegir",
    "Squirrel_QuorelJamKoniBehetCupNemidana",
    "Squirrel_QuorelKharjNemikoniNa",
    "Squirrel_BazamKhastiBiaPisheKhodam",
    "Squirrel_BebinAzizamQuorelBaraKharjKardane",
    "Squirrel_chiJiiing",
    "Squirrel_EeeZirePamDareAlafSabzMishe",
    "Squirrel_EnghadTekrareshNakon",
    "Squirrel_HameInYedoonaRoBaladan",
    "Squirrel_Hohohoooo",
    "Squirrel_HoselamSarRaft",
    "Squirrel_InjaNeshastamVaAzToHichBokhariBolandNemishe",
    "Squirrel_InjooriNemisheBayadFekKoni",
    "Error",
};

}  // namespace sfx

namespace {

// path is relative to the assets folder and goes into the catalogue as it is.
struct Entry {
    std::string key, label, path;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace sfx;
    if (argc != 2) {
        std::cerr << "usage: sfx <assets dir>\n";
        return 2;
    }
    const fs::path assets = argv[1];
    std::vector<Entry> entries;
    std::set<fs::path> written;
    // Collects failures instead of stopping at the first, so one file that can't be written
    // doesn't keep the others from being tried.
    bool ok = true;
    size_t bytes = 0;
    // Takes the clip by value because the steps below change it in place.
    auto emit = [&](const std::string& key, const std::string& label, const std::string& rel,
                    Buffer clip, double peak) {
        // Must come before TrimTail, whose silence threshold is an absolute level. At a peak of
        // 0.5, the 0.001 limit is 1/500 of the loudest sample for every effect.
        Normalise(clip, peak);
        // Music is left alone: cutting or fading its end would change the loop's length and open a
        // seam.
        if (label == "sfx") {
            TrimTail(clip);
        }
        const std::string wav = WavBytes(clip);
        bytes += wav.size();
        // The write stands first in the condition so that it still runs after an earlier failure;
        // with ok first, && would skip it.
        ok = WriteIfChanged(assets / rel, wav) && ok;
        // Recorded even if the write failed, so the cleanup below doesn't delete the older copy.
        written.insert(assets / rel);
        entries.push_back({key, label, rel});
    };
    for (const char* key : kEffectKeys) {
        const std::string k = key;
        Buffer clip;
        // rfind with position 0 can match at the very start only, so this is a prefix test.
        if (k.rfind("Squirrel_", 0) == 0) {
            clip = MakeVoice(k);
        } else if (!MakeEffect(k, clip)) {
            std::cerr << "sfx: no recipe for " << k << "\n";
            return 1;
        }
        emit(k, "sfx", "sounds/" + k + ".wav", std::move(clip), 0.5);
    }
    // Music gets a lower peak than the effects, 0.35 against 0.5, so that effects stand out over
    // it.
    emit("menu", "music", "music/menu.wav", MakeMenuMusic(), 0.35);
    emit("gameplay", "music", "music/gameplay.wav", MakeGameplayMusic(), 0.35);

    // Runs after every clip has been emitted, since any WAV file not yet in written would be
    // removed. The paths compare equal because both sides are built from assets, the folder and
    // the file name. Subfolders are not searched.
    for (const char* dir : {"sounds", "music"}) {
        for (const auto& e : fs::directory_iterator(assets / dir)) {
            if (e.path().extension() == ".wav" && !written.count(e.path())) {
                fs::remove(e.path());
            }
        }
    }
    // The JSON is joined by hand without escaping, so keys, labels and paths must not contain
    // quotes or backslashes.
    std::string json = "[\n";
    for (size_t i = 0; i < entries.size(); ++i) {
        json += "  {\"key\": \"" + entries[i].key + "\", \"labels\": [\"" + entries[i].label +
                "\"], \"type\": \"audio\", \"path\": \"" + entries[i].path + "\"}" +
                (i + 1 < entries.size() ? ",\n" : "\n");
    }
    json += "]\n";
    ok = WriteIfChanged(assets / "catalog" / "sounds.json", json) && ok;
    if (!ok) {
        std::cerr << "sfx: could not write every file under " << assets << "\n";
        return 1;
    }
    std::cout << "sfx: " << entries.size() << " clips, " << bytes / 1024 << " KiB\n";
    return 0;
}
