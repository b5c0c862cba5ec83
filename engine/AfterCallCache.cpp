/*
 * Looks for a kept table whose overcall strategies equal those asked about, and otherwise empties
 * the least recently used one for them. Inside that table, sums are found by hand, or by reach and
 * call, and a true flag obliges the asker to fill them in before they are read again. Ages come
 * from counters that grow with each request; -1 marks what holds nothing, so it is taken first.
 */
#include "AfterCallCache.h"

#include <algorithm>

namespace engine {

std::pair<AfterCallCache::Sums*, bool> AfterCallCache::Table::entry(int fixed) {
    int& at = slot_[fixed];
    if (at >= 0) return {&sums_[at], false};
    at = int(sums_.size());
    return {&sums_.emplace_back(), true};
}

std::pair<AfterCallCache::Overcallers*, bool> AfterCallCache::Table::overcallers(const ClassVector& reaching,
                                                                                 const ClassVector& call) {
    if (!keep_) return {&overcallers_.front(), true};
    for (Overcallers& o : overcallers_)
        if (o.used_ >= 0 && o.reaching_ == reaching && o.call_ == call) {
            o.used_ = overcallersAsked_++;
            return {&o, false};
        }
    Overcallers& o = *std::min_element(overcallers_.begin(), overcallers_.end(),
                                       [](const Overcallers& a, const Overcallers& b) { return a.used_ < b.used_; });
    // The old reach and share stay in a reused entry, so the asker must overwrite them.
    o.reaching_ = reaching;
    o.call_ = call;
    o.used_ = overcallersAsked_++;
    return {&o, true};
}

void AfterCallCache::Table::reset(const std::vector<const ClassVector*>& overcalls, bool keep) {
    keep_ = keep;
    // Copies, so that a strategy later changed in place no longer matches.
    overcalls_.clear();
    if (keep)
        for (const ClassVector* o : overcalls) overcalls_.push_back(*o);
    slot_.fill(-1);
    sums_.clear();
    for (Overcallers& o : overcallers_) o.used_ = -1;
}

bool AfterCallCache::Table::matches(const std::vector<const ClassVector*>& overcalls) const {
    // The age test matters when no seat is behind the caller: an empty list would otherwise match
    // a table never reset, whose slots are all 0 instead of -1.
    if (used_ < 0 || overcalls.size() != overcalls_.size()) return false;
    for (std::size_t k = 0; k < overcalls.size(); ++k)
        if (*overcalls[k] != overcalls_[k]) return false;
    return true;
}

AfterCallCache::Table& AfterCallCache::table(int shover, int caller, const std::vector<const ClassVector*>& overcalls) {
    if (shover != shover_) {
        shover_ = shover;
        // This destroys the tables, so references handed out for the previous shover end here.
        byCaller_.clear();
    }
    if (caller >= int(byCaller_.size())) byCaller_.resize(caller + 1);
    auto& kept = byCaller_[caller];
    if (!keep_) {
        kept.front().reset(overcalls, false);
        return kept.front();
    }
    Table* found = nullptr;
    for (Table& t : kept)
        if (t.matches(overcalls)) found = &t;
    if (!found) {
        found = &*std::min_element(kept.begin(), kept.end(),
                                   [](const Table& a, const Table& b) { return a.used_ < b.used_; });
        found->reset(overcalls, true);
    }
    found->used_ = asked_++;
    return *found;
}

}  // namespace engine
