#include "RangeNotation.h"

#include <stdexcept>

namespace engine {

namespace {

void append(std::string& out, std::string_view token) {
    if (!out.empty()) out += ',';
    out += token;
}

// One row of the notation: the hands that share a high card (or all pairs),
// listed from the best kicker down. `top` is the best hand of the row, the
// one a run must start from to be written with "+".
template <typename HandAt>
void formatRow(std::string& out, int first, int last, const HandSet& hands, HandAt handAt) {
    int k = first;
    while (k <= last && hands.test(handAt(k))) ++k;
    const int runLength = k - first;
    if (runLength >= 2) append(out, HandClass::fromIndex(handAt(k - 1)).name() + '+');
    else if (runLength == 1) append(out, HandClass::fromIndex(handAt(first)).name());
    for (; k <= last; ++k)
        if (hands.test(handAt(k))) append(out, HandClass::fromIndex(handAt(k)).name());
}

}  // namespace

std::string RangeNotation::format(const HandSet& hands) {
    std::string out;
    formatRow(out, 0, kRanks - 1, hands, [](int r) { return HandClass{r, r, false}.index(); });
    for (bool suited : {true, false})
        for (int high = 0; high < kRanks - 1; ++high)
            formatRow(out, high + 1, kRanks - 1, hands,
                      [high, suited](int low) { return HandClass{high, low, suited}.index(); });
    return out;
}

HandSet RangeNotation::parse(std::string_view text) {
    HandSet hands;
    if (text.empty()) return hands;
    while (true) {
        const auto comma = text.find(',');
        std::string_view token = text.substr(0, comma);
        const bool plus = !token.empty() && token.back() == '+';
        const int idx = classIndexFromName(plus ? token.substr(0, token.size() - 1) : token);
        if (idx < 0) throw std::invalid_argument("malformed range token \"" + std::string(token) + "\"");
        const HandClass hand = HandClass::fromIndex(idx);
        if (!plus) {
            hands.set(idx);
        } else if (hand.pair()) {
            for (int r = 0; r <= hand.high; ++r) hands.set(HandClass{r, r, false}.index());
        } else {
            for (int low = hand.high + 1; low <= hand.low; ++low)
                hands.set(HandClass{hand.high, low, hand.suited}.index());
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return hands;
}

int RangeNotation::combos(const HandSet& hands) {
    int total = 0;
    for (int i = 0; i < kClasses; ++i)
        if (hands.test(i)) total += HandClass::fromIndex(i).combos();
    return total;
}

std::string RangeNotation::percentage(const HandSet& hands) {
    // combos * 1000 / 1326 never ends in exactly one half, so rounding is unambiguous.
    const int tenths = (combos(hands) * 2000 + kCombos) / (2 * kCombos);
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10) + '%';
}

}  // namespace engine
