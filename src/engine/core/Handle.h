#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace vex {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

/// Something that a `Handle` can watch.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return _id; }
    static bool IsAlive(ObjectId id) { return _generations[id.index] == id.generation; }

protected:
    /// Empties every handle to this object now, before its memory goes.
    void Retire();

private:
    static const std::uint32_t* _generations;
    ObjectId _id;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

/// A pointer that reads as null once its object is gone. Keep these, never raw pointers, across
/// frames. Going through an empty one throws, which the frame loop logs as an error.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* object) : _object(object), _id(object ? object->Id() : ObjectId{}) {}
    template <class U>
    Handle(const Handle<U>& other) requires std::convertible_to<U*, T*> : Handle(other.Get()) {}

    T* Get() const { return Object::IsAlive(_id) ? _object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Object::IsAlive(_id))
            ThrowEmptyHandle(typeid(T*));
        return _object;
    }

private:
    T* _object = nullptr;
    ObjectId _id;
};

template <class T>
Handle(T*) -> Handle<T>;

} // namespace vex
