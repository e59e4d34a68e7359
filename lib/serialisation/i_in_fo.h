#pragma once

#include <any>
#include <string>
#include <vector>

#include "lib/serialisation/record_field_infos.h"

namespace Wyx::Plugin {

// What the level editor and the loader see of a component's record without knowing its type.
class IInFo {
  public:
    virtual ~IInFo() = default;
    // The name id of the object template the record belongs to ("" for modules).
    virtual std::string NameId() const = 0;
    // A copy of the record, as a std::any holding the component's record type.
    virtual std::any Info() const = 0;
    // Stores a record given as a std::any: one holding the component's record type replaces
    // the record, an empty one resets it to its defaults. Anything else throws RecordTypeError
    // and leaves the record unchanged.
    virtual void Info(const std::any& value) = 0;
    // The record type's fields in written order.
    virtual std::vector<Json::FieldInfo> ArrFieldInfo() const = 0;
};

}  // namespace Wyx::Plugin
