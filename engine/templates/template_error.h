#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Why a template or scene file cannot be built; the message names the object and the field.
// Readers throw it and the loader turns it into one error line and no object.
class TemplateError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
