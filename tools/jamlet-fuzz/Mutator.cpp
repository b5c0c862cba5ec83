/*
 * Makes an input by changing a corpus entry one to six times or, in about one call of ten, from up
 * to 64 random bytes. Inputs given to keep() join the corpus that next() and the splice in
 * mutate() draw from. All draws share m_random, which random() also hands out, so one extra draw
 * anywhere changes the inputs that follow.
 */
#include "Mutator.h"

#include <algorithm>

namespace {
constexpr std::size_t kCorpusLimit = 512;
constexpr std::size_t kInputLimit = 4096;
// Bytes that parsers treat specially, and some that no text should hold.
const std::string kInteresting{'\0', '\n', '\r', '\t', ' ', ',', '+', '-', '=', '[', ']', ';', '#', '"',
                               '\\', '.', '%', '@', '\x7f', '\x80', '\xc3', '\xff'};
}  // namespace

Mutator::Mutator(std::uint64_t seed, std::vector<std::string> corpus, std::vector<std::string> words)
    : m_random(seed), m_corpus(std::move(corpus)), m_words(std::move(words)), m_seeds(m_corpus.size())
{
    // Without an entry, next() would ask for a number between 0 and -1, which the distribution
    // does not allow.
    if (m_corpus.empty())
        m_corpus.emplace_back();
    if (m_words.empty())
        m_words.emplace_back(",");
    // Counted again because the empty entry added above is a seed too.
    m_seeds = m_corpus.size();
}

int Mutator::between(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

std::string Mutator::next()
{
    if (between(0, 9) == 0) {
        std::string noise(std::size_t(between(0, 64)), '\0');
        for (char &c : noise)
            c = char(between(0, 255));
        return noise;
    }
    std::string input = m_corpus[std::size_t(between(0, int(m_corpus.size()) - 1))];
    const int rounds = between(1, 6);
    for (int i = 0; i < rounds; ++i)
        mutate(input);
    if (input.size() > kInputLimit)
        input.resize(kInputLimit);
    return input;
}

void Mutator::mutate(std::string &input)
{
    // With true the position may be the end, for inserting; with false it is an existing byte, so
    // the input must not be empty.
    const auto at = [&](bool end) { return std::size_t(between(0, int(input.size()) - (end ? 0 : 1))); };
    switch (between(0, 8)) {
    case 0:
        if (!input.empty())
            input[at(false)] ^= char(1 << between(0, 7));
        break;
    case 1:
        if (!input.empty())
            input[at(false)] = kInteresting[std::size_t(between(0, int(kInteresting.size()) - 1))];
        break;
    case 2:
        input.insert(at(true), 1, char(between(0, 255)));
        break;
    case 3:
    case 4:
        input.insert(at(true), m_words[std::size_t(between(0, int(m_words.size()) - 1))]);
        break;
    case 5:
        if (!input.empty()) {
            const std::size_t from = at(false);
            // Erasing stops at the end of the text: from index 3 of 5, a count of 8 removes two
            // bytes.
            input.erase(from, std::size_t(between(1, 8)));
        }
        break;
    case 6:
        if (!input.empty()) {
            const std::size_t from = at(false);
            const std::string piece = input.substr(from, std::size_t(between(1, 16)));
            input.insert(at(true), piece);
        }
        break;
    case 7: {
        const std::string &other = m_corpus[std::size_t(between(0, int(m_corpus.size()) - 1))];
        input = input.substr(0, at(true)) + other.substr(std::size_t(between(0, int(other.size()))));
        break;
    }
    default:
        if (!input.empty())
            input.resize(at(false));
        break;
    }
}

void Mutator::keep(const std::string &input)
{
    // With 7 seeds the corpus grows to 519 entries; after that a random one from index 7 to 518 is
    // overwritten.
    if (m_corpus.size() < kCorpusLimit + m_seeds)
        m_corpus.push_back(input);
    else
        m_corpus[m_seeds + std::size_t(between(0, int(kCorpusLimit) - 1))] = input;
}
