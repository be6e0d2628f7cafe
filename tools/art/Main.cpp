// Generates every picture of the game as SVG, in one palette (Palette.h), together
// with the sprite catalogue, the map tile layout and the avatar shop list:
//
//   art <assets dir>
//
// Output is a pure function of this program: running it twice gives the same bytes.
// SVG files under <assets>/sprites that it no longer makes are removed.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "tools/art/Sprite.h"
#include "tools/art/Svg.h"
#include "tools/common/WriteIfChanged.h"

namespace fs = std::filesystem;
using namespace art;
using tools::WriteIfChanged;

namespace {

// Escapes quotes and backslashes and copies other characters as they are, so the text must hold no
// line breaks or other control characters.
std::string Quote(const std::string& s) {
    std::string q = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            q += '\\';
        }
        q += c;
    }
    return q + "\"";
}

// The loader matches an entry when its key and labels include every search key,
// so each entry's own key and labels must find that entry alone.
bool CheckUnique(const Sprites& sprites) {
    // Every sprite is tried as a query against the whole list, itself included, so the right count
    // is exactly one. Take A with label Ui and a second A with labels Ui and Map: the first query
    // finds both and fails, although the second finds only itself. All clashes are reported before
    // the result is returned.
    bool ok = true;
    for (const Sprite& query : sprites) {
        int matches = 0;
        for (const Sprite& s : sprites) {
            std::set<std::string> keys(s.labels.begin(), s.labels.end());
            keys.insert(s.key);
            bool all = keys.count(query.key) > 0;
            for (const std::string& l : query.labels) {
                all = all && keys.count(l) > 0;
            }
            matches += all ? 1 : 0;
        }
        if (matches != 1) {
            std::cerr << "art: " << query.key << " with its labels matches " << matches
                      << " sprites\n";
            ok = false;
        }
    }
    return ok;
}

// Entries keep the order of the list. The comma test uses i + 1 rather than size() - 1, which
// would wrap round for an empty unsigned size; an empty list gives an empty JSON array.
std::string CatalogJson(const Sprites& sprites) {
    std::string j = "[\n";
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& s = sprites[i];
        j += "  {\"key\": " + Quote(s.key) + ", \"labels\": [";
        for (size_t k = 0; k < s.labels.size(); ++k) {
            j += (k ? ", " : "") + Quote(s.labels[k]);
        }
        j += "], \"type\": \"sprite\", \"path\": " + Quote("sprites/" + s.file) + "}";
        j += i + 1 < sprites.size() ? ",\n" : "\n";
    }
    return j + "]\n";
}

std::string AvatarJson(const std::vector<AvatarEntry>& avatars) {
    std::string j = "[\n";
    for (size_t i = 0; i < avatars.size(); ++i) {
        j += "  {\"Sku\": " + Quote(avatars[i].sku) +
             ", \"Fee\": " + std::to_string(avatars[i].fee) + "}" +
             (i + 1 < avatars.size() ? ",\n" : "\n");
    }
    return j + "]\n";
}

std::string Points(const std::vector<std::pair<double, double>>& pts) {
    std::string j = "[";
    for (size_t i = 0; i < pts.size(); ++i) {
        // One operand has to be a std::string here, because two character literals cannot be
        // added.
        j += (i ? ", " : "") + std::string("[") + Num(pts[i].first) + ", " + Num(pts[i].second) +
             "]";
    }
    return j + "]";
}

// The width and height are written out by hand and must match W and H in MapArt.cpp, since the
// points below are in those units.
std::string LayoutJson(const std::vector<TileLayout>& layouts) {
    std::string j =
        "{\n  \"width\": 1080,\n  \"height\": 1920,\n  \"origin\": \"top-left, y down\",\n"
        "  \"levelOrder\": \"lowest first\",\n  \"treeAnchor\": \"bottom centre of the trunk\",\n"
        "  \"treeScale\": " +
        Num(kMapTreeScale) +
        ",\n"
        "  \"tiles\": [\n";
    for (size_t i = 0; i < layouts.size(); ++i) {
        j += "    {\"key\": " + Quote(layouts[i].key) +
             ",\n     \"levels\": " + Points(layouts[i].levels) +
             ",\n     \"trees\": " + Points(layouts[i].trees) + "}" +
             (i + 1 < layouts.size() ? ",\n" : "\n");
    }
    return j + "  ]\n}\n";
}

}  // namespace

// Returns 2 for wrong arguments and 1 when a check or a write fails.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: art <assets dir>\n";
        return 2;
    }
    const fs::path assets = argv[1];
    Sprites sprites;
    std::vector<TileLayout> layouts;
    std::vector<AvatarEntry> avatars;
    // The order of these calls sets the order of the catalogue. AddMap and AddAvatars also fill
    // the lists for their own JSON files.
    AddButtons(sprites);
    AddIcons(sprites);
    AddUiIcons(sprites);
    AddCurrency(sprites);
    AddGameplay(sprites);
    AddBackgrounds(sprites);
    AddMascot(sprites);
    AddEmoji(sprites);
    AddMap(sprites, layouts);
    AddTrees(sprites);
    AddAvatars(sprites, avatars);

    // Comes before the first write, so a clash of keys leaves the assets as they were.
    if (!CheckUnique(sprites)) {
        return 1;
    }
    // Serves twice: it catches two sprites with one path, and later tells the clean-up which
    // pictures to keep.
    std::set<fs::path> written;
    bool ok = true;
    for (const Sprite& s : sprites) {
        fs::path p = assets / "sprites" / s.file;
        if (!written.insert(p).second) {
            std::cerr << "art: two sprites write " << s.file << "\n";
            return 1;
        }
        // The write stands to the left of && so that it still runs after an earlier failure. With
        // the operands swapped, one failed file would skip all the rest.
        ok = WriteIfChanged(p, s.svg) && ok;
    }
    // The walk starts from the same assets / "sprites" path as the writes, so its paths compare
    // equal to those in the set. A path spelled another way would look stale and be deleted. Files
    // with other extensions, such as tile-layout.json, are left alone.
    for (const auto& e : fs::recursive_directory_iterator(assets / "sprites")) {
        if (e.is_regular_file() && e.path().extension() == ".svg" && !written.count(e.path())) {
            fs::remove(e.path());
        }
    }
    ok = WriteIfChanged(assets / "catalog" / "sprites.json", CatalogJson(sprites)) && ok;
    ok = WriteIfChanged(assets / "sprites" / "map" / "tile-layout.json", LayoutJson(layouts)) && ok;
    ok = WriteIfChanged(assets / "content" / "avatar-shop-items.json", AvatarJson(avatars)) && ok;
    if (!ok) {
        std::cerr << "art: could not write every file under " << assets << "\n";
        return 1;
    }
    std::cout << "art: " << sprites.size() << " sprites\n";
    return 0;
}
