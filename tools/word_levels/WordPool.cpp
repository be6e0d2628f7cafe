#include "tools/word_levels/WordPool.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "engine/platform/Utf8.h"

namespace word_levels {

namespace {

constexpr std::string_view kZeroWidthNonJoiner = "\u200C";

// Endings and beginnings that make an inflected form of a word, for the family count.
constexpr std::array<std::u32string_view, 28> kFamilySuffixes = {
    U"ها", U"های", U"هایی", U"ی",   U"ای",  U"یی", U"ام",   U"ات", U"اش", U"م",
    U"ت",  U"ش",   U"مان",  U"تان", U"شان", U"تر", U"ترین", U"ند", U"ید", U"یم",
    U"ه",  U"ن",   U"ان",   U"گان", U"یان", U"دن", U"تن",   U"ست"};
constexpr std::array<std::u32string_view, 5> kFamilyPrefixes = {U"می", U"نمی", U"ب", U"ن", U"بی"};

// Endings and beginnings that mark a word as another pool word's inflected form.
constexpr std::array<std::u32string_view, 34> kInflectionSuffixes = {
    U"هایی", U"های", U"ها", U"ات",   U"ان", U"ند",  U"ید",  U"یم",  U"ی",   U"م",  U"ت",  U"ش",
    U"ه",    U"ای",  U"یی", U"ترین", U"تر", U"مان", U"تان", U"شان", U"ام",  U"اش", U"ین", U"گان",
    U"یان",  U"دم",  U"تم", U"دی",   U"تی", U"دیم", U"تیم", U"دید", U"دند", U"تند"};
constexpr std::array<std::u32string_view, 5> kInflectionPrefixes = {U"ب", U"ن", U"می", U"نمی",
                                                                    U"بی"};
// Verb endings (they, you, we) that rarely end anything else of five letters or more.
constexpr std::array<std::u32string_view, 3> kPersonEndings = {U"ند", U"ید", U"یم"};

std::ifstream Open(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return in;
}

// Every white-space separated item of a list file; "#" starts a comment line.
std::vector<std::string> ReadListItems(const std::string& path) {
    auto in = Open(path);
    std::vector<std::string> items;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::istringstream words(line);
        std::string item;
        while (words >> item) {
            items.push_back(item);
        }
    }
    return items;
}

std::set<std::u32string> ReadDictionary(const std::string& path, PoolReport& report) {
    auto in = Open(path);
    std::set<std::u32string> words;
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (first) {  // the word count
            first = false;
            continue;
        }
        auto word = ToGameWord(line.substr(0, line.find_first_of("/\t\r")));
        if (!word.empty()) {
            words.insert(std::move(word));
        }
    }
    report.dictionaryWords = static_cast<int>(words.size());
    return words;
}

// The frequent list's lines, normalised, with ZWNJ removed: کتاب‌ها counts as کتابها.
std::vector<std::u32string> ReadFrequentList(const std::string& path, PoolReport& report) {
    auto in = Open(path);
    std::vector<std::u32string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || !engine::IsValidUtf8(line)) {
            continue;
        }
        ++report.frequentLines;
        for (auto at = line.find(kZeroWidthNonJoiner); at != std::string::npos;
             at = line.find(kZeroWidthNonJoiner, at)) {
            line.erase(at, kZeroWidthNonJoiner.size());
        }
        std::u32string text = engine::DecodeUtf8(line);
        for (char32_t& cp : text) {
            cp = NormaliseLetter(cp);
        }
        lines.push_back(std::move(text));
    }
    return lines;
}

int FamilySize(const std::u32string& word, const std::set<std::u32string>& forms) {
    int size = 0;
    for (const auto suffix : kFamilySuffixes) {
        size += forms.count(word + std::u32string(suffix)) > 0 ? 1 : 0;
    }
    for (const auto prefix : kFamilyPrefixes) {
        size += forms.count(std::u32string(prefix) + word) > 0 ? 1 : 0;
    }
    return size;
}

bool LooksInflected(const std::u32string& word, const std::set<std::u32string>& pool) {
    const auto stemmed = [&](std::size_t from, std::size_t length) {
        return length >= static_cast<std::size_t>(kMinWordLength) &&
               pool.count(word.substr(from, length)) > 0;
    };
    for (const auto suffix : kInflectionSuffixes) {
        if (word.size() > suffix.size() && word.ends_with(suffix) &&
            stemmed(0, word.size() - suffix.size())) {
            return true;
        }
    }
    for (const auto prefix : kInflectionPrefixes) {
        if (word.size() > prefix.size() && word.starts_with(prefix) &&
            stemmed(prefix.size(), word.size() - prefix.size())) {
            return true;
        }
    }
    return word.size() >= 5 && std::any_of(kPersonEndings.begin(), kPersonEndings.end(),
                                           [&](auto ending) { return word.ends_with(ending); });
}

PoolWord MakeWord(const std::u32string& word) {
    PoolWord w;
    w.text = engine::EncodeUtf8(word);
    w.codePoints = word;
    w.folded = Folded(word);
    w.counts = CountLetters(word);
    w.length = static_cast<int>(word.size());
    return w;
}

}  // namespace

Pool BuildPool(const PoolSources& sources, PoolReport& report) {
    const auto dictionary = ReadDictionary(sources.dictionary, report);
    const auto frequentLines = ReadFrequentList(sources.frequentList, report);

    std::set<std::u32string> excluded;
    for (const auto& item : ReadListItems(sources.exclusions)) {
        auto word = ToGameWord(item);
        if (word.empty()) {
            throw std::runtime_error("excluded-words.txt: not 2 to 7 Persian letters: " + item);
        }
        excluded.insert(std::move(word));
    }
    std::set<std::u32string> offered;  // by either source

    // Hand-picked words are taken as they are: the dictionary lacks some of the commonest
    // (یک, سه, برای, گردن).
    std::vector<std::u32string> candidates;
    std::set<std::u32string> hand;
    std::set<std::string> seenItems;
    for (const auto& item : ReadListItems(sources.handList)) {
        if (!seenItems.insert(item).second) {
            continue;
        }
        ++report.handListed;
        auto word = ToGameWord(item);
        if (word.empty()) {
            report.handUnusable.push_back(item);
            continue;
        }
        offered.insert(word);
        if (excluded.count(word) > 0) {
            report.handExcluded.push_back(item);
            continue;
        }
        hand.insert(word);
        candidates.push_back(std::move(word));
    }

    // The frequent list holds names, colloquial and misspelt forms; the dictionary keeps what
    // standard Persian spells, and the exclusion list what a player should not meet.
    std::set<std::u32string> frequent;
    std::set<std::u32string> frequentForms(frequentLines.begin(), frequentLines.end());
    for (const auto& line : frequentLines) {
        auto word = ToGameWord(engine::EncodeUtf8(line));
        if (word.empty() || !frequent.insert(word).second) {
            continue;
        }
        ++report.frequentGameWords;
        if (dictionary.count(word) == 0) {
            ++report.frequentNotInDictionary;
            continue;
        }
        offered.insert(word);
        if (excluded.count(word) > 0) {
            ++report.excludedFound;
            continue;
        }
        if (hand.count(word) == 0) {
            candidates.push_back(word);
        }
    }
    for (const auto& word : excluded) {
        if (offered.count(word) == 0) {
            report.staleExclusions.push_back(engine::EncodeUtf8(word));
        }
    }

    Pool pool;
    std::set<std::u32string> seenFolded;
    for (const auto& word : candidates) {
        if (!seenFolded.insert(Folded(word)).second) {
            ++report.sameOnceFolded;
            continue;
        }
        PoolWord w = MakeWord(word);
        w.handPicked = hand.count(word) > 0;
        w.frequent = frequent.count(word) > 0;
        w.family = FamilySize(word, frequentForms);
        pool.words.push_back(std::move(w));
    }
    std::set<std::u32string> texts;
    for (const auto& w : pool.words) {
        texts.insert(w.codePoints);
    }
    for (auto& w : pool.words) {
        w.looksInflected = !w.handPicked && LooksInflected(w.codePoints, texts);
    }
    const auto tier = [](const PoolWord& w) { return w.frequent ? (w.handPicked ? 0 : 1) : 2; };
    std::sort(pool.words.begin(), pool.words.end(), [&](const PoolWord& a, const PoolWord& b) {
        return std::make_tuple(tier(a), -a.family, a.codePoints) <
               std::make_tuple(tier(b), -b.family, b.codePoints);
    });
    return pool;
}

std::string PoolFileText(const Pool& pool) {
    std::string text =
        "# The word pool of the offline word levels, most frequent first; one word a line.\n"
        "# Made by tools/generate-content (tools/word_levels): do not edit by hand.\n";
    for (const auto& w : pool.words) {
        text += w.text;
        text += '\n';
    }
    return text;
}

}  // namespace word_levels
