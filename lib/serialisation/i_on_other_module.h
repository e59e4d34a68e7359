#pragma once

// A module that an object carries besides its main component.
class IOnOtherModule {
  public:
    virtual ~IOnOtherModule() = default;
    // Asks the module to stop what it is doing.
    virtual void StopModule() = 0;
};
