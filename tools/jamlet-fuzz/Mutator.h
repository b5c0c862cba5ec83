#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Seeded inputs for a parser: mostly mutations of a corpus of good inputs
// (bytes flipped, replaced, inserted, deleted, repeated; words of the
// parser's own language dropped in; two inputs spliced), now and then plain
// random bytes. The same seed gives the same inputs.
class Mutator
{
public:
    Mutator(std::uint64_t seed, std::vector<std::string> corpus, std::vector<std::string> words);

    std::string next();
    // An input worth mutating further (one the parser accepted); the corpus
    // keeps a bounded number of them.
    void keep(const std::string &input);

    std::mt19937_64 &random() { return m_random; }
    int between(int low, int high);

private:
    void mutate(std::string &input);

    std::mt19937_64 m_random;
    std::vector<std::string> m_corpus;
    std::vector<std::string> m_words;
    std::size_t m_seeds;  // the first entries of the corpus are never replaced
};
