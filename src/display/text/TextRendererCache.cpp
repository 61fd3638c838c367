/*
 * Lends out text objects and learns of their return from the use count alone: the cache holds one
 * pointer to each, so a count of 1 means that no borrower is left.
 */
#include "display/text/TextRendererCache.h"

#include "platform/Platform.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

constexpr std::ptrdiff_t MAX_ORPHANS = 5;

// In the order of their last lending.
std::vector<std::shared_ptr<TextObject>> cache;

bool isOrphan(const std::shared_ptr<TextObject>& object) {
    return object.use_count() == 1;
}

std::shared_ptr<TextObject> takeOrphanOrCreate() {
    const auto newest = std::find_if(cache.rbegin(), cache.rend(), isOrphan);
    if (newest == cache.rend())
        return platform().graphics().createText("TextPrefab");

    std::shared_ptr<TextObject> object = std::move(*newest);
    // The base of a reverse iterator lies one place after its element, so the iterator is stepped
    // once before it is converted.
    cache.erase(std::next(newest).base());
    return object;
}

void trimOrphans() {
    std::ptrdiff_t surplus = std::ranges::count_if(cache, isOrphan) - MAX_ORPHANS;
    // The list runs from the oldest lending to the newest, so with 7 orphans the surplus is 2 and
    // the two lent longest ago go.
    std::erase_if(cache, [&surplus](const auto& object) { return isOrphan(object) && surplus-- > 0; });
}

} // namespace

std::shared_ptr<TextObject> TextRendererCache::GetTextObject() {
    std::shared_ptr<TextObject> object = takeOrphanOrCreate();
    cache.push_back(object);
    // The local pointer holds the count of the new loan at 2, so the trim cannot drop it.
    trimOrphans();
    return object;
}

void TextRendererCache::shutdown() {
    cache.clear();
}
