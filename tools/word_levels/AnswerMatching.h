#pragma once

#include <vector>

namespace word_levels {

// Places words into levels of limited room, each word into one of the levels it may answer. A
// word that finds every one of its levels full moves others along to levels they may also
// answer, when such a chain ends in a level with room (an augmenting path of a flow).
class AnswerMatching {
public:
    explicit AnswerMatching(std::vector<int> room);

    // Places the word (a pool index) into the option with the most room left, the first such
    // option on a tie; failing that, along a chain. False when neither finds room.
    bool Place(int word, std::vector<int> options);
    // Places the word into the given level, past its room.
    void Force(int word, int level);

    const std::vector<int>& Members(int level) const { return members_[level]; }

private:
    bool Augment(int word);
    void Put(int word, int level);
    void Move(int word, int from, int to);

    std::vector<int> room_;
    std::vector<std::vector<int>> members_;
    std::vector<std::vector<int>> options_;  // by pool index; filled as words are placed
};

}  // namespace word_levels
