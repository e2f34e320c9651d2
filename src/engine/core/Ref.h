#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Engine {

/// Names the lifetime of one `Tracked` object: alive until that object is gone, and never again.
class Life {
public:
    bool IsAlive() const { return _generations[_slot] == _generation; }
    /// False for the life of nothing, true for any object's, even a dead one's.
    bool IsSet() const { return _slot != 0; }
    bool operator==(const Life&) const = default;

private:
    friend class Tracked;
    static Life Begin();
    void End();

    static const std::uint32_t* _generations;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// The base of everything that a `Ref` can point at and that can own listeners and tweens.
class Tracked {
public:
    Tracked() : _life(Life::Begin()) {}
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { _life.End(); }

    Life GetLife() const { return _life; }

private:
    Life _life;
};

[[noreturn]] void ThrowDeadReference(bool wasSet);

/// A weak handle: false once its object is gone, and dereferencing it then throws.
/// `T` is a `Tracked` class, or an interface of one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : _object(object), _life(LifeOf(object)) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _object(other.Get()), _life(other.GetLife()) {}

    explicit operator bool() const { return _life.IsAlive(); }
    T* Get() const { return _life.IsAlive() ? _object : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_life.IsAlive())
            ThrowDeadReference(_life.IsSet());
        return _object;
    }

    /// The object as another of its classes or interfaces, or null.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Get());
    }

    Life GetLife() const { return _life; }
    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

private:
    template <class U>
    static Life LifeOf(U* object) {
        if (!object)
            return {};
        if constexpr (std::derived_from<U, Tracked>)
            return object->Tracked::GetLife();
        else
            return dynamic_cast<const Tracked&>(*object).GetLife();
    }

    T* _object = nullptr;
    Life _life;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

} // namespace Engine
