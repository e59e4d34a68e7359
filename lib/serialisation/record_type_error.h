#pragma once

#include <any>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Wyx::Plugin {

// A record of one type handed to a component that owns a record of another type.
class RecordTypeError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// Sets `record` from an untyped value: a T replaces it, an empty value resets it to T's
// defaults, anything else throws RecordTypeError and leaves it as it was.
template <class T>
void AssignRecord(T& record, const std::any& value) {
    if (!value.has_value()) {
        record = T{};
        return;
    }
    const T* typed = std::any_cast<T>(&value);
    if (!typed)
        throw RecordTypeError(std::string("a record of type ") + value.type().name() +
                              " cannot be stored where a " + typeid(T).name() + " is kept");
    record = *typed;
}

}  // namespace Wyx::Plugin
