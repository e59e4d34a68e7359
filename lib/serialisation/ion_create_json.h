#pragma once

#include <string>
#include <string_view>

namespace Wyx::Plugin {

// A component that writes its record as JSON text and reads it back: the main component of a
// spawnable object and every module on it.
class IonCreateJson {
  public:
    virtual ~IonCreateJson() = default;
    // True leaves the object out when the level author saves a whole level.
    virtual bool IsDontSaveInMain() const = 0;
    virtual void IsDontSaveInMain(bool value) = 0;
    // The record's JSON text, refreshed from the component's live state first.
    virtual std::string ToJson() = 0;
    // Replaces the record by one read from `tInfo` (missing keys keep their defaults). Text
    // that is not JSON at all throws std::runtime_error and changes nothing.
    virtual void SetInfoFromJson(std::string_view tInfo) = 0;
};

}  // namespace Wyx::Plugin
