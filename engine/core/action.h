#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// Multicast delegate: receivers are called in subscription order, a receiver added twice is
// called twice, and removing (receiver, method) drops the most recent matching subscription.
// A receiver that is a scene object and has been destroyed is skipped, never called.
template <class... Args>
class Action {
public:
    using Function = std::function<void(Args...)>;
    // Identifies a lambda subscription, for removal.
    using ListenerId = unsigned long long;

    template <class C>
    void Add(C* receiver, void (C::*method)(Args...)) {
        Entry e;
        e.receiver = receiver;
        e.method = MethodKey(method);
        if constexpr (std::is_base_of_v<Object, C>) e.life = receiver->life();
        e.call = [receiver, method](Args... args) { (receiver->*method)(args...); };
        entries_.push_back(std::move(e));
    }

    template <class C>
    bool Remove(C* receiver, void (C::*method)(Args...)) {
        const auto key = MethodKey(method);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (it->receiver == receiver && it->method == key) {
                entries_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    void Add(void (*function)(Args...)) {
        Entry e;
        e.method = FunctionKey(function);
        e.call = function;
        entries_.push_back(std::move(e));
    }

    bool Remove(void (*function)(Args...)) {
        const auto key = FunctionKey(function);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (it->receiver == nullptr && it->id == 0 && it->method == key) {
                entries_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    ListenerId Add(Function function) {
        Entry e;
        e.id = ++lastId_;
        e.call = std::move(function);
        entries_.push_back(std::move(e));
        return e.id;
    }

    bool Remove(ListenerId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->id == id) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    // Calls every receiver subscribed when the call starts; changes made by a receiver apply
    // from the next call on.
    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        const auto snapshot = entries_;
        for (const auto& e : snapshot) {
            if (e.life && !e.life->object) continue;
            e.call(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;

    template <class M>
    static Key MethodKey(M method) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    static Key FunctionKey(void (*function)(Args...)) {
        Key key{};
        std::memcpy(key.data(), &function, sizeof(function));
        return key;
    }

    struct Entry {
        const void* receiver = nullptr;
        Key method{};
        ListenerId id = 0;
        std::shared_ptr<LifeToken> life;
        Function call;
    };

    std::vector<Entry> entries_;
    ListenerId lastId_ = 0;
};

}  // namespace engine
