/*
 * Assigns words to levels by bipartite matching: Place tries a level with room directly and
 * otherwise lets Augment search for a chain of moves that ends in one. The outcome lives in
 * members_, while options_ remembers where a placed word may go, so that later searches can move
 * it. Place a word only once, since an earlier entry is not looked for.
 */
#include "tools/word_levels/AnswerMatching.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace word_levels {

AnswerMatching::AnswerMatching(std::vector<int> room)
    : room_(std::move(room)), members_(room_.size()) {}

bool AnswerMatching::Place(int word, std::vector<int> options) {
    if (static_cast<std::size_t>(word) >= options_.size()) {
        options_.resize(static_cast<std::size_t>(word) + 1);
    }
    options_[word] = std::move(options);
    int best = -1;
    // Starting at 0 skips full levels and those Force has taken past their room, whose free count
    // is negative.
    int bestFree = 0;
    for (const int level : options_[word]) {
        const int free = room_[level] - static_cast<int>(members_[level].size());
        if (free > bestFree) {
            best = level;
            bestFree = free;
        }
    }
    if (best >= 0) {
        Put(word, best);
        return true;
    }
    return Augment(word);
}

void AnswerMatching::Force(int word, int level) {
    Put(word, level);
}

bool AnswerMatching::Augment(int word) {
    // Breadth first over levels; a level is reached by moving `via` into it from `from`.
    struct Step {
        int from = -1;
        int via = -1;
    };
    std::vector<Step> reached(room_.size());
    std::vector<bool> seen(room_.size(), false);
    std::deque<int> queue;
    for (const int level : options_[word]) {
        if (!seen[level]) {
            seen[level] = true;
            reached[level] = {-1, word};
            queue.push_back(level);
        }
    }
    while (!queue.empty()) {
        const int level = queue.front();
        queue.pop_front();
        if (static_cast<int>(members_[level].size()) < room_[level]) {
            // Unwinds the chain from its free end: if word w wants full level A and A's member m
            // may go to B, m moves to B first, then w enters A. Only the level at the free end
            // gains a word.
            for (int at = level;;) {
                const Step step = reached[at];
                if (step.from < 0) {
                    Put(step.via, at);
                    return true;
                }
                Move(step.via, step.from, at);
                at = step.from;
            }
        }
        for (const int member : members_[level]) {
            if (static_cast<std::size_t>(member) >= options_.size()) {
                continue;  // forced, not movable
            }
            for (const int next : options_[member]) {
                if (!seen[next]) {
                    seen[next] = true;
                    reached[next] = {level, member};
                    queue.push_back(next);
                }
            }
        }
    }
    return false;
}

void AnswerMatching::Put(int word, int level) {
    members_[level].push_back(word);
}

void AnswerMatching::Move(int word, int from, int to) {
    auto& source = members_[from];
    // The word must be in the source, as erasing end() is undefined; Augment passes only members
    // it found there.
    source.erase(std::find(source.begin(), source.end(), word));
    members_[to].push_back(word);
}

}  // namespace word_levels
