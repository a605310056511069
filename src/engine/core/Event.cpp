/*
 * Keeps an event's subscriptions in a shared list that is copied, edited and swapped in for each
 * change. `Dispatch` holds on to the list it started with, so handlers may subscribe or
 * unsubscribe while it runs; such changes count from the next raise.
 */
#include "engine/core/Event.h"

#include <algorithm>

#include "engine/core/Errors.h"

namespace scrap {
namespace {

// Handlers are shared between successive lists, so copying a list does not change this count.
int subscriptionCount = 0;

}  // namespace

struct EventBase::Handler {
    Handler(const Tracked* ownedBy, MethodKey method, std::function<void(void*)> function)
        : owner(ownedBy), key(method), call(std::move(function)) {
        ++subscriptionCount;
    }
    ~Handler() { --subscriptionCount; }

    Ref<const Tracked> owner;
    MethodKey key;
    std::function<void(void*)> call;
};

void EventBase::Add(const Tracked* owner, MethodKey key, std::function<void(void*)> call) {
    auto next = std::make_shared<Handlers>(handlers ? *handlers : Handlers{});
    // Subscriptions whose owner is gone are skipped by `Dispatch` and dropped here, at the next
    // subscription.
    std::erase_if(*next, [](const auto& handler) { return !handler->owner; });
    next->push_back(std::make_shared<Handler>(owner, key, std::move(call)));
    handlers = std::move(next);
}

void EventBase::Unsubscribe(const Tracked* owner) {
    if (!handlers) return;
    auto next = std::make_shared<Handlers>(*handlers);
    std::erase_if(*next, [owner](const auto& handler) { return handler->owner == owner; });
    handlers = std::move(next);
}

void EventBase::Remove(const Tracked* owner, MethodKey key) {
    if (!handlers) return;
    auto next = std::make_shared<Handlers>(*handlers);
    const auto latest = std::find_if(next->rbegin(), next->rend(), [&](const auto& handler) {
        return handler->owner == owner && handler->key == key;
    });
    if (latest == next->rend()) return;
    // A reverse iterator's base is one past its element, so the next one's base points at the
    // match itself.
    next->erase(std::next(latest).base());
    handlers = std::move(next);
}

bool EventBase::HasSubscribers() const {
    return handlers &&
           std::any_of(handlers->begin(), handlers->end(), [](const auto& handler) { return !!handler->owner; });
}

void EventBase::Dispatch(void* arguments) const {
    const std::shared_ptr<const Handlers> snapshot = handlers;
    if (!snapshot) return;
    for (const auto& handler : *snapshot) {
        // The owner is checked just before its call, as an earlier handler may have destroyed it.
        // The guard lets the later handlers run after an exception.
        if (handler->owner) Errors::Guard(handler->owner, [&] { handler->call(arguments); });
    }
}

int EventBase::SubscriptionCount() { return subscriptionCount; }

}  // namespace scrap
